# The operator's package: QLauncher-<version>-win32.zip (-win64 for the 64-bit build) with the
# launcher, qlcheck, the example menu and its pictures, and the operator's guide, all in one
# top-level folder of the same name. The version is the project's, the same that feeds the
# exe's version block.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(QL_PACKAGE_ARCH win64)
else()
  set(QL_PACKAGE_ARCH win32)
endif()
set(QL_PACKAGE_NAME "QLauncher-${PROJECT_VERSION}-${QL_PACKAGE_ARCH}")
# Where `--target package` puts the zip; the end-to-end test of the package reads it there.
set(QL_PACKAGE_FILE ${PROJECT_BINARY_DIR}/package/${QL_PACKAGE_NAME}.zip)

# The text files go out with CR LF line ends, which every Windows editor shows as lines.
set(QL_PACKAGE_TEXT ${PROJECT_BINARY_DIR}/package-text)
configure_file(${PROJECT_SOURCE_DIR}/packaging/OPERATOR-GUIDE.txt.in ${QL_PACKAGE_TEXT}/OPERATOR-GUIDE.txt
               @ONLY NEWLINE_STYLE CRLF)
# The menu is copied byte for byte apart from its line ends (configure_file would replace @...@).
set(QL_EXAMPLE_MENU ${PROJECT_SOURCE_DIR}/examples/menu.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QL_EXAMPLE_MENU})
file(READ ${QL_EXAMPLE_MENU} QL_MENU_TEXT)
string(REPLACE "\r\n" "\n" QL_MENU_TEXT "${QL_MENU_TEXT}")
string(REPLACE "\n" "\r\n" QL_MENU_TEXT "${QL_MENU_TEXT}")
file(WRITE ${QL_PACKAGE_TEXT}/menu.txt "${QL_MENU_TEXT}")

install(TARGETS QLauncher qlcheck RUNTIME DESTINATION .)
install(FILES ${QL_PACKAGE_TEXT}/menu.txt DESTINATION examples)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/images DESTINATION examples FILES_MATCHING PATTERN "*.bmp" PATTERN "*.png")
install(FILES ${QL_PACKAGE_TEXT}/OPERATOR-GUIDE.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME QLauncher)
set(CPACK_PACKAGE_VENDOR "QLauncher developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${QL_PACKAGE_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
# No stripping here: the release exes are linked without symbols, and stripping again would
# stamp a new time into each, so that the zip and the MSI would carry different bytes.
set(CPACK_STRIP_FILES OFF)
include(CPack)
