# Run as a build step of a floor (see Floors.cmake): every include of ours in the floor's files
# must name a header in the floor's own folder or in the folder of a floor below it.
#   cmake -DLIST=<the floor's list> -DROOT=<source root> -DSTAMP=<file touched on success> -P CheckFloor.cmake
cmake_minimum_required(VERSION 3.20)
include(${LIST})

set(faults)
foreach(file IN LISTS files)
  file(RELATIVE_PATH shownFile ${ROOT} ${file})
  get_filename_component(fileDir ${file} DIRECTORY)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
      continue()
    endif()
    set(header ${CMAKE_MATCH_2})
    # Found as the compiler finds it: a quoted name first beside the including file, then from
    # the root. A header found in neither is the system's or the build's, and no floor's.
    if(CMAKE_MATCH_1 STREQUAL "\"" AND EXISTS ${fileDir}/${header})
      get_filename_component(found ${fileDir}/${header} ABSOLUTE)
    elseif(EXISTS ${ROOT}/${header})
      get_filename_component(found ${ROOT}/${header} ABSOLUTE)
    else()
      continue()
    endif()
    file(RELATIVE_PATH foundFromRoot ${ROOT} ${found})
    get_filename_component(foundFolder ${foundFromRoot} DIRECTORY)
    if(NOT foundFolder IN_LIST folders)
      list(APPEND faults "${shownFile} includes \"${header}\"")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " faultText)
  list(JOIN floors ", " floorText)
  list(JOIN folders "/, " folderText)
  message(FATAL_ERROR "An include runs sideways or back up:\n  ${faultText}\n"
                      "${floor} may include only the floors ${floorText} (the folders ${folderText}/).")
endif()
file(TOUCH ${STAMP})
