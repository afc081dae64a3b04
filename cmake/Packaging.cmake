# The operator's package: QLauncher-<version>-win32.zip with the launcher, qlcheck, the example
# menu and its pictures, and the operator's guide. The version is the project's, the same
# that feeds the exe's version block.
install(TARGETS QLauncher qlcheck RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/examples/menu.txt DESTINATION examples)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/images DESTINATION examples FILES_MATCHING PATTERN "*.bmp")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/OPERATOR-GUIDE.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME QLauncher)
set(CPACK_PACKAGE_VENDOR "QLauncher developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(QL_PACKAGE_ARCH win64)
else()
  set(QL_PACKAGE_ARCH win32)
endif()
set(CPACK_PACKAGE_FILE_NAME "QLauncher-${PROJECT_VERSION}-${QL_PACKAGE_ARCH}")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
