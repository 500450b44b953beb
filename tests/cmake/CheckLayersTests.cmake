# Tests of the layer check (cmake/CheckLayers.cmake) on the small tree in tests/cmake/layers: the
# tree passes as it is; each case adds one include to one file of a fresh copy and expects the
# check to fail naming that file, or to pass for what the declarations allow.
#   cmake -DWORK_DIR=<scratch folder> -P tests/cmake/CheckLayersTests.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT WORK_DIR)
  message(FATAL_ERROR "usage: cmake -DWORK_DIR=<scratch folder> -P CheckLayersTests.cmake")
endif()
set(fixture "${CMAKE_CURRENT_LIST_DIR}/layers")
set(checker "${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckLayers.cmake")
set(failures 0)

# Copies the tree, appends `line` to `file` (none when `file` is empty), runs the check and
# expects it to pass (`expected` PASS) or to fail with output matching `expected`.
function(check_case name file line expected)
  set(tree "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${tree}")
  file(COPY "${fixture}/" DESTINATION "${tree}")
  if(file)
    file(APPEND "${tree}/${file}" "${line}\n")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DLAYERS=${tree}/layers.cmake -P "${checker}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(out "${out}${err}")
  set(ok OFF)
  if(expected STREQUAL "PASS")
    if(rc EQUAL 0)
      set(ok ON)
    endif()
  elseif(NOT rc EQUAL 0 AND out MATCHES "${expected}")
    set(ok ON)
  endif()
  if(ok)
    message("ok    ${name}")
  else()
    message("FAIL  ${name}: exit ${rc}, expected ${expected}\n${out}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
  endif()
endfunction()

check_case("the tree as declared" "" "" PASS)
check_case("a sport on the frame below the sports" "sports/soccer/Soccer.h" "#include \"sports/common/Log5.h\"" PASS)
check_case("a relative include within the library" "mid/Mid.h" "#include \"../mid/Mid.h\"" PASS)
check_case("a header found nowhere in the tree" "low/Low.h" "#include \"nlohmann/json.hpp\"" PASS)
check_case("up a layer" "low/Low.h" "#include \"mid/Mid.h\""
           "low/Low.h: #include \"mid/Mid.h\" reaches mid \\(mid/\\), which low does not declare")
check_case("up a layer with angle brackets" "mid/Mid.h" "#include <top/Top.h>"
           "mid/Mid.h: #include <top/Top.h> reaches top")
check_case("up a layer by a relative path" "low/Low.cpp" "#include \"../top/Top.h\""
           "low/Low.cpp: #include \"../top/Top.h\" reaches top")
check_case("across sport modules" "sports/hockey/Hockey.h" "#include \"sports/baseball/Baseball.h\""
           "sports/hockey/Hockey.h: #include \"sports/baseball/Baseball.h\" reaches baseball")
check_case("the frame up into a sport" "sports/common/Log5.h" "#include \"sports/basketball/Basketball.h\""
           "sports/common/Log5.h: #include \"sports/basketball/Basketball.h\" reaches basketball")
check_case("a library into test code" "mid/Mid.h" "#include \"tests/common/Common.h\""
           "mid/Mid.h: #include \"tests/common/Common.h\" reaches tests/common/Common.h, outside the libraries")
check_case("a test beyond what its folder links" "tests/mid/MidTests.cpp" "#include \"top/Top.h\""
           "tests/mid/MidTests.cpp: #include \"top/Top.h\" reaches top \\(top/\\), which test_mid does not declare")
check_case("shared test support beyond what its user links" "tests/common/Common.h" "#include \"top/Top.h\""
           "tests/common/Common.h \\(included from tests/mid/MidTests.cpp\\): #include \"top/Top.h\" reaches top")
check_case("an app beyond what it declares" "apps/tool/main.cpp" "#include \"sports/hockey/Hockey.h\""
           "apps/tool/main.cpp: #include \"sports/hockey/Hockey.h\" reaches hockey")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layer check case(s) failed")
endif()
