# The floors of the code: each folder is a library that may include only its own headers and
# those of the floors it declares (and theirs). A floor is declared after the floors it depends
# on, so the floors cannot form a circle.
#
# ql_floor(<target> <folder> [STATIC|OBJECT|HEADERS] [FOLDERS <folder>...] [DEPENDS <floor>...]
#          [SOURCES <file>...])
#   makes the library <target> (STATIC unless told; HEADERS for a folder of headers only) for the
#   files of <folder> (relative to the current source folder; FOLDERS for a floor that has more),
#   links it to its floors and adds <folder>/CMakeLists.txt when there is one, which lists the
#   library's sources. A floor holds the files right in its folders; a folder inside one is a
#   floor of its own.
#
# ql_floor_check(<target> [DEPENDS <floor>...])
#   holds the own sources of any other target (an exe that is no floor) to the same rule.
#
# The rule is kept by a build step of each library, not by its include paths: every include of
# ours names its header from the source root ("config/LaunchEntry.h"), and giving each floor a
# root of its own would mean copies or links of the headers in the build. The step
# (CheckFloor.cmake) reads the library's sources and its folder's headers before any of them is
# compiled, runs again when one of them changes, and fails the build with the file, the include
# and the floors it may include.

set(QL_FLOOR_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckFloor.cmake)

# Each floor remembers its folder and every floor below it, so that a floor above sees them all.
define_property(TARGET PROPERTY QL_FLOOR_FOLDERS BRIEF_DOCS "A floor's folders, from the source root")
define_property(TARGET PROPERTY QL_FLOOR_BELOW BRIEF_DOCS "The floors a floor may include, itself first")

function(ql_floor target folder)
  cmake_parse_arguments(FLOOR "STATIC;OBJECT;HEADERS" "" "FOLDERS;DEPENDS;SOURCES" ${ARGN})
  set(folders)
  set(relativeFolders)
  foreach(each IN ITEMS ${folder} ${FLOOR_FOLDERS})
    get_filename_component(each ${each} ABSOLUTE)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${each})
    list(APPEND folders ${each})
    list(APPEND relativeFolders "${relative}")
  endforeach()
  get_filename_component(folder ${folder} ABSOLUTE)
  if(FLOOR_HEADERS)
    add_library(${target} INTERFACE)
    set(usage INTERFACE)
  else()
    if(FLOOR_OBJECT)
      add_library(${target} OBJECT ${FLOOR_SOURCES})
    else()
      add_library(${target} STATIC ${FLOOR_SOURCES})
    endif()
    set(usage PUBLIC)
    ql_strict_warnings(${target})
    if(QL_FUZZ)
      # The fuzz targets link the floors they reach; their code is instrumented like the targets'.
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                               -fno-sanitize-recover=all -g)
      target_link_options(${target} INTERFACE -fsanitize=address,undefined)
    endif()
  endif()
  target_include_directories(${target} ${usage} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} ${usage} ${FLOOR_DEPENDS})
  set_target_properties(${target} PROPERTIES QL_FLOOR_FOLDERS "${relativeFolders}")
  _ql_floors_below(below ${target} ${FLOOR_DEPENDS})
  set_target_properties(${target} PROPERTIES QL_FLOOR_BELOW "${below}")
  if(EXISTS ${folder}/CMakeLists.txt AND NOT folder STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    add_subdirectory(${folder})
  endif()
  # Checked once the folder's list has added the sources.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _ql_add_floor_check ${target} [[${folders}]])")
endfunction()

function(ql_floor_check target)
  cmake_parse_arguments(FLOOR "" "" "DEPENDS" ${ARGN})
  _ql_floors_below(below "" ${FLOOR_DEPENDS})
  set_target_properties(${target} PROPERTIES QL_FLOOR_BELOW "${below}")
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _ql_add_floor_check ${target} \"\")")
endfunction()

# <target> followed by every floor under <floors>, each once.
function(_ql_floors_below result target)
  set(below ${target})  # none for a target that is no floor
  foreach(floor IN LISTS ARGN)
    get_target_property(floorBelow ${floor} QL_FLOOR_BELOW)
    if(NOT floorBelow)
      message(FATAL_ERROR "${target} depends on ${floor}, which is no floor declared before it")
    endif()
    list(APPEND below ${floorBelow})
  endforeach()
  list(REMOVE_DUPLICATES below)
  set(${result} "${below}" PARENT_SCOPE)
endfunction()

function(_ql_add_floor_check target ownFolders)
  # The files to read: the target's sources of the source tree, and its folder's headers.
  get_target_property(sourceDir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(files)
  foreach(source IN LISTS sources)
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${sourceDir})
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${source} NORMALIZE ours)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} NORMALIZE generated)
    if(source MATCHES "\\.(c|cc|cpp|h|hpp|rc)$" AND ours AND NOT generated)
      list(APPEND files ${source})
    endif()
  endforeach()
  foreach(folder IN LISTS ownFolders)
    file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
    list(APPEND files ${headers})
  endforeach()
  list(REMOVE_DUPLICATES files)
  # The folders it may include from, and the names of their floors for the message.
  get_target_property(below ${target} QL_FLOOR_BELOW)
  set(folders)
  foreach(floor IN LISTS below)
    get_target_property(floorFolders ${floor} QL_FLOOR_FOLDERS)
    list(APPEND folders "${floorFolders}")
  endforeach()
  set(floorName ${target})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/floors/${target}.checked)
  set(listFile ${CMAKE_CURRENT_BINARY_DIR}/floors/${target}.cmake)
  file(CONFIGURE OUTPUT ${listFile} CONTENT [[
set(floor "@floorName@")
set(floors "@below@")
set(folders "@folders@")
set(files "@files@")
]] @ONLY)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -DLIST=${listFile} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp}
                             -P ${QL_FLOOR_SCRIPT}
                     DEPENDS ${files} ${listFile} ${QL_FLOOR_SCRIPT}
                     COMMENT "Checking the includes of ${target}"
                     VERBATIM)
  add_custom_target(${target}_floor DEPENDS ${stamp})
  add_dependencies(${target} ${target}_floor)
endfunction()
