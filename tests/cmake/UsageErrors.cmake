# Runs one program (-DPROGRAM=<path> -DNAME=<folder under apps/>) on the usage errors below: each
# must exit 2 with one line on stderr naming the flag, and print nothing on stdout; --help exits 0.
# A case is "<the text the line must name> <arguments...>".
set(cases_guild
  "--bogus --bogus"
  "--seed --seed -5"
  "--seed --seed 18446744073709551616"
  "--seed --seed 9223372036854775808"
  "--frames --frames 0"
  "--frames --frames 100001")
set(cases_guild-sim
  "--bogus show --save unused --bogus"
  "--bogus season --save unused --bogus"
  "--seed new --save unused --seed -5"
  "--seed season --save unused --seed 18446744073709551616"
  "--seed sandbox --seed 1e3"
  "--turns sandbox --turns 0"
  "--turns sandbox --turns 100001"
  "--count quests --save unused --count 0"
  "--dungeon-party quests --save unused --count 1 --dungeon-party 9"
  "--seasons season --save unused --seasons 10001"
  "--gender new --save unused --gender 2"
  "--save new"
  "--data sandbox --data /nonexistent-folder-of-the-usage-test")
set(cases_save-dump
  "--bogus unused.binary --bogus"
  "file"
  "--max-elements unused.binary --max-elements -1")
set(cases_data-check
  "--bogus --bogus"
  "--data --data /nonexistent-folder-of-the-usage-test")
set(cases_screen-tour
  "--out"
  "--bogus --out unused --bogus"
  "--seed --out unused --seed -5"
  "--width --out unused --width 0"
  "--height --out unused --height 8193")
set(cases_ui-preview
  "--bogus --bogus"
  "--frames --frames 0"
  "--width --width 8193")
set(cases_vexo-sim
  "--bogus basketball games --count 1 --bogus"
  "--count basketball games --count 0"
  "--count baseball games --count 10000001"
  "--seed baseball games --count 1 --seed -5"
  "--seed basketball games --count 1 --seed 18446744073709551616")
set(cases_make-art
  "--bogus --bogus"
  "--data --data /nonexistent-folder-of-the-usage-test")

if(NOT DEFINED cases_${NAME})
  message(FATAL_ERROR "tests/cmake/UsageErrors.cmake: no cases for ${NAME}")
endif()
set(work "${CMAKE_CURRENT_BINARY_DIR}/usage-${NAME}")
file(MAKE_DIRECTORY "${work}")
set(failures 0)
foreach(case IN LISTS cases_${NAME})
  separate_arguments(args UNIX_COMMAND "${case}")
  list(POP_FRONT args named)
  execute_process(COMMAND "${PROGRAM}" ${args} WORKING_DIRECTORY "${work}" RESULT_VARIABLE rc
    OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  string(REGEX REPLACE "\n$" "" line "${err}")
  string(FIND "${line}" "\n" newline)
  string(FIND "${line}" "${named}" at)
  if(NOT rc EQUAL 2 OR NOT newline EQUAL -1 OR at EQUAL -1 OR NOT out STREQUAL "")
    message(SEND_ERROR "${NAME} ${args}: exit ${rc}, stderr \"${err}\", stdout \"${out}\" "
                       "(expected exit 2 and one line naming ${named})")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
execute_process(COMMAND "${PROGRAM}" --help WORKING_DIRECTORY "${work}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
  ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0 OR out STREQUAL "")
  message(SEND_ERROR "${NAME} --help: exit ${rc}, stderr \"${err}\"")
endif()
file(REMOVE_RECURSE "${work}")
