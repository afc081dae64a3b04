# cmake -P BuildMsi.cmake: one MSI from packaging/QLauncher.wxs and an install tree.
#   WIXL, WIXL_HEAT  the msitools programs
#   SOURCE           QLauncher.wxs
#   STAGE            the install tree (cmake --install): exactly the files the package installs
#   VERSION, PRODUCT_CODE, UPGRADE_CODE, VENDOR   see QLauncher.wxs
#   OUTPUT           the .msi to write
foreach(required WIXL WIXL_HEAT SOURCE STAGE VERSION PRODUCT_CODE UPGRADE_CODE VENDOR OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "BuildMsi.cmake needs -D${required}=...")
  endif()
endforeach()

# wixl takes only relative Source paths: it runs in the tree, which is the variable Stage.
# The file list: one component per file under INSTALLDIR, in the tree's own folders.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${STAGE}/*")
list(SORT files)
list(JOIN files "\n" file_list)
file(WRITE ${STAGE}.files "${file_list}\n")
execute_process(COMMAND ${WIXL_HEAT} -p ${STAGE}/ --directory-ref INSTALLDIR --component-group Payload
                        --var var.Stage
                INPUT_FILE ${STAGE}.files OUTPUT_FILE ${STAGE}.payload.wxs
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wixl-heat failed (${status})")
endif()

get_filename_component(output_folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_folder})
execute_process(COMMAND ${WIXL} --arch x86 -o ${OUTPUT}
                        -D Version=${VERSION} -D ProductCode=${PRODUCT_CODE} -D UpgradeCode=${UPGRADE_CODE}
                        -D Vendor=${VENDOR} -D Stage=.
                        ${SOURCE} ${STAGE}.payload.wxs
                WORKING_DIRECTORY ${STAGE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "wixl failed (${status})")
endif()
