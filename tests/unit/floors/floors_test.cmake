# Builds the fixture's floors with one include added, and checks that the build accepts
# it or fails naming it:
#   cmake -DCASE=<name> -DFIXTURE=<folder> -DWORK=<folder> -DFLOORS_CMAKE=<Floors.cmake>
#         -DGENERATOR=<generator> -DCXX=<compiler> -P floors_test.cmake
# A case is the file the include goes into, the include, and the fault the build must name
# ("-" where it must build); "later" builds first and adds the include to the built tree.
cmake_minimum_required(VERSION 3.20)
#          case                  file            include               the fault named
set(cases "down                  side/Side.cpp   ground/Ground.h       -"
          "down_two_floors       top/Top.cpp     ground/Ground.h       -"
          "sideways              side/Side.cpp   middle/Middle.h       side/Side.cpp includes \"middle/Middle.h\""
          "sideways_relative     side/Side.cpp   ../middle/Middle.h    side/Side.cpp includes \"../middle/Middle.h\""
          "back_up_from_headers  ground/Ground.h middle/Middle.h       ground/Ground.h includes \"middle/Middle.h\""
          "later                 side/Side.cpp   middle/Middle.h       side/Side.cpp includes \"middle/Middle.h\"")
set(file "")
foreach(row IN LISTS cases)
  if(row MATCHES "^${CASE} +([^ ]+) +([^ ]+) +(.+)$")
    set(file ${CMAKE_MATCH_1})
    set(header ${CMAKE_MATCH_2})
    set(fault ${CMAKE_MATCH_3})
  endif()
endforeach()
if(NOT file)
  message(FATAL_ERROR "No case ${CASE}")
endif()

set(source ${WORK}/${CASE}/source)
set(binary ${WORK}/${CASE}/build)
file(REMOVE_RECURSE ${WORK}/${CASE})
file(COPY ${FIXTURE}/ DESTINATION ${source})

function(build result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${binary} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                          -DQL_FLOORS_CMAKE=${FLOORS_CMAKE}
                  RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "The fixture does not configure:\n${out}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${binary} RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${built} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "later")
  build(built out)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "The fixture as it is does not build:\n${out}")
  endif()
endif()
file(APPEND ${source}/${file} "#include \"${header}\"\n")
build(built out)
if(fault STREQUAL "-")
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "${file} including ${header} does not build:\n${out}")
  endif()
else()
  if(built EQUAL 0)
    message(FATAL_ERROR "${file} including ${header} builds")
  endif()
  string(FIND "${out}" "${fault}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The failed build does not say '${fault}':\n${out}")
  endif()
endif()
