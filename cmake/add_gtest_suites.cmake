# Run after a GoogleTest binary is built: lists its tests and writes a CTest
# script that registers each test suite as one CTest test, run in one process.
#
# Inputs (-D): EXECUTABLE, EMULATOR (a list with '|' for ';', may be empty),
# PREFIX, LABEL, ENVIRONMENT, WORKING_DIRECTORY, OUTPUT.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(
    COMMAND ${emulator} "${EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${WORKING_DIRECTORY}"
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result
    TIMEOUT 120)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${EXECUTABLE} failed (${result}):\n${listing}\n${errors}")
endif()

# A suite's line starts at the first column and ends with '.', perhaps with a
# comment on its type parameter after it; its tests' lines are indented.
# CTest starts the suites with the most tests first (its COST), so that a
# long one does not start last while the other core has nothing left to do.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        set(suite "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
        set(tests_in_${suite} 0)
    elseif(line MATCHES "^  [^ ]" AND suites)
        math(EXPR tests_in_${suite} "${tests_in_${suite}} + 1")
    endif()
endforeach()
if(NOT suites)
    message(FATAL_ERROR "${EXECUTABLE} lists no tests:\n${listing}")
endif()

set(command "")
foreach(word IN LISTS emulator ITEMS "${EXECUTABLE}")
    string(APPEND command " [==[${word}]==]")
endforeach()
set(script "")
foreach(suite IN LISTS suites)
    set(name "${PREFIX}${suite}")
    string(APPEND script
        "add_test([==[${name}]==]${command} [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
        " LABELS [==[${LABEL}]==] ENVIRONMENT [==[${ENVIRONMENT}]==] COST ${tests_in_${suite}})\n")
endforeach()
file(WRITE "${OUTPUT}" "${script}")
