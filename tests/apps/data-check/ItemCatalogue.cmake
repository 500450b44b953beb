# data-check item ACTION ID on a copy of the data folder (-DCHECK=<data-check> -DDATA=<data folder>):
# a copy lands in the catalogue file and the whole folder still checks; an unknown id or action
# fails and leaves the file as it was.
set(work "${CMAKE_CURRENT_BINARY_DIR}/data-check-items")
file(REMOVE_RECURSE "${work}")
file(COPY "${DATA}/" DESTINATION "${work}/data")
set(catalogue "${work}/data/Data/Scriptables/MyPlayer/MyPlayerItems.json")
function(fail what)
  message(FATAL_ERROR "data-check item: ${what}")
endfunction()

execute_process(COMMAND "${CHECK}" --data "${work}/data" item copy frost_runners
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("copy: exit ${rc}, '${out}' '${err}'")
endif()
file(READ "${catalogue}" text)
if(NOT text MATCHES "\"Frostwell runners - copy\"")
  fail("copy: the catalogue has no copy: ${out}")
endif()
execute_process(COMMAND "${CHECK}" --data "${work}/data" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("the folder with the copy does not check: ${err}")
endif()

execute_process(COMMAND "${CHECK}" --data "${work}/data" item copy-id frost_runners
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "frost_runners\n")
  fail("copy-id: exit ${rc}, '${out}'")
endif()

foreach(bad "copy;no_such_item" "rename;frost_runners" "copy")
  execute_process(COMMAND "${CHECK}" --data "${work}/data" item ${bad}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    fail("'${bad}' succeeded")
  endif()
  file(READ "${catalogue}" after)
  if(NOT after STREQUAL text)
    fail("'${bad}' changed the catalogue")
  endif()
endforeach()

# A catalogue that does not read is left alone.
file(WRITE "${catalogue}" "{ \"ListItems\": [ ")
execute_process(COMMAND "${CHECK}" --data "${work}/data" item copy frost_runners
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${catalogue}" after)
if(rc EQUAL 0 OR NOT after STREQUAL "{ \"ListItems\": [ ")
  fail("a broken catalogue: exit ${rc}, file '${after}'")
endif()
