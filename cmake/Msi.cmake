# The administrators' package: QLauncher-<version>-win32.msi for silent installs, built with
# wixl (Debian package wixl, from msitools) from packaging/QLauncher.wxs and the very files the
# zip holds: the install tree, staged with cmake --install.
# The product is 32-bit: a 64-bit build by hand makes none.
if(NOT QL_PACKAGE_ARCH STREQUAL win32)
  return()
endif()
find_program(QL_WIXL wixl)
find_program(QL_WIXL_HEAT wixl-heat)
if(NOT QL_WIXL OR NOT QL_WIXL_HEAT)
  if(CMAKE_HOST_WIN32)
    message(STATUS "wixl not found: no MSI package")
    return()
  endif()
  message(FATAL_ERROR "The MSI package needs wixl and wixl-heat: apt-get install wixl")
endif()

# Fixed for every version: this is how a newer package finds the older one it replaces.
set(QL_MSI_UPGRADE_CODE 6B1D3C52-8F0A-4E77-9C2B-5A4E1F0D7C31)
set(QL_MSI_FILE ${PROJECT_BINARY_DIR}/package/QLauncher-${PROJECT_VERSION}-${QL_PACKAGE_ARCH}.msi)
file(GLOB QL_MSI_INPUTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/images/*.bmp ${PROJECT_SOURCE_DIR}/examples/images/*.png)
list(APPEND QL_MSI_INPUTS ${PROJECT_SOURCE_DIR}/packaging/QLauncher.wxs ${PROJECT_SOURCE_DIR}/cmake/BuildMsi.cmake
     ${QL_PACKAGE_TEXT}/OPERATOR-GUIDE.txt ${QL_PACKAGE_TEXT}/menu.txt)

# ql_add_msi(<target> <version> <output> [LAUNCHER <exe target>]): the package as <version>,
# built with the default target. LAUNCHER puts another build of QLauncher.exe in (the upgrade
# test's older package carries a launcher whose version block says that older version).
function(ql_add_msi target version output)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "LAUNCHER" "")
  string(UUID product_code NAMESPACE ${QL_MSI_UPGRADE_CODE} NAME ${version} TYPE SHA1 UPPER)
  set(stage ${PROJECT_BINARY_DIR}/msi-stage/${target})
  set(replace_launcher "")
  set(depends QLauncher qlcheck ${QL_MSI_INPUTS})
  if(arg_LAUNCHER)
    set(replace_launcher COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${arg_LAUNCHER}> ${stage}/QLauncher.exe)
    list(APPEND depends ${arg_LAUNCHER})
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${stage}
    ${replace_launcher}
    COMMAND ${CMAKE_COMMAND} -DWIXL=${QL_WIXL} -DWIXL_HEAT=${QL_WIXL_HEAT}
            -DSOURCE=${PROJECT_SOURCE_DIR}/packaging/QLauncher.wxs -DSTAGE=${stage} -DVERSION=${version}
            -DPRODUCT_CODE=${product_code} -DUPGRADE_CODE=${QL_MSI_UPGRADE_CODE}
            "-DVENDOR=${CPACK_PACKAGE_VENDOR}" -DOUTPUT=${output} -P ${PROJECT_SOURCE_DIR}/cmake/BuildMsi.cmake
    DEPENDS ${depends}
    COMMENT "Building ${output}" VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()

ql_add_msi(msi ${PROJECT_VERSION} ${QL_MSI_FILE})
