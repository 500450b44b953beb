# Project-wide build helpers: one static library per folder (shared with VEXO_SHARED), one test binary per test folder,
# one executable per apps/ folder, one benchmark per bench/ file, one fuzzer per fuzz/ file.
#
# Every library and program declares what it uses (DEPS) and links only that. A library's DEPS
# may name only libraries declared before it, so the order of the declarations in CMakeLists.txt
# is the order of the layers. The declarations are also written to <build>/layers.cmake, from
# which cmake/CheckLayers.cmake (the CTest test Layers.Includes) rejects any include of a library
# that its includer does not declare.
#
# Every main calls the composition roots (Install) of the libraries it uses; the tests' main is
# tests/common/TestMain.cpp, which calls the root of the library the test folder tests.

set_property(GLOBAL PROPERTY VEXO_DECLARED "")
set_property(GLOBAL PROPERTY VEXO_LIBRARIES "")
set_property(GLOBAL PROPERTY VEXO_PROGRAMS "")

function(vexo_compile_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -fwrapv)
  target_compile_features(${target} PUBLIC cxx_std_20)
  if(VEXO_SHARED)
    # One code model for libraries and programs alike, so a precompiled header fits both.
    target_compile_options(${target} PRIVATE -fPIC)
  endif()
  if(VEXO_DEV_LOG)
    target_compile_definitions(${target} PUBLIC VEXO_DEV_LOG=1)
  endif()
  if(VEXO_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      # clang's function-type check (which g++ has not) misreads a coroutine's resume through its
      # frame as a call through a pointer of the wrong type.
      target_compile_options(${target} PUBLIC -fno-sanitize=function)
    endif()
  endif()
  if(VEXO_FUZZ)
    # Coverage instrumentation everywhere, so the fuzzer sees inside the libraries it drives.
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link)
    target_link_options(${target} PUBLIC -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# The data the programs read: `cmake --install` puts it in <prefix>/share/vexo-guild/data beside
# <prefix>/bin. The file that looks for it (`source`) learns the installed folder relative to the
# programs' folder and the source tree's data folder, the one a build tree reads.
set(VEXO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vexo-guild/data)
function(vexo_data_location source)
  file(RELATIVE_PATH from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/vexo-guild/data)
  set_property(SOURCE ${PROJECT_SOURCE_DIR}/${source} APPEND PROPERTY COMPILE_DEFINITIONS
    VEXO_INSTALLED_DATA_FROM_BIN="${from_bin}" VEXO_SOURCE_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${VEXO_INSTALL_DATADIR})
endfunction()

# The sport module of a library folder ("engine/sports/<sport>"), or empty; engine/sports/common is
# the frame below the sports, no sport.
function(vexo_sport_of dir out)
  if(dir MATCHES "^engine/sports/([^/]+)$" AND NOT CMAKE_MATCH_1 STREQUAL "common")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Precompiled headers, one per family of targets with the same flags: the first target of a family
# compiles its PCH and the others reuse it (REUSE_FROM), so a family costs one PCH in each build
# tree (release, clang, asan). Only headers from outside the tree go in: touching one of ours never
# rebuilds a PCH. JSON and XML stay out: each is included by a handful of files (the record core
# keeps them out of headers), so every other file would pay to load them.
#   std    every library, app and benchmark: the standard headers most of the tree includes
#   tests  every test binary: the standard headers, GoogleTest and GoogleMock, the tests' main
#   bench  every benchmark: the standard headers and Google Benchmark
set(VEXO_PCH_std
  <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <deque> <exception> <filesystem> <functional> <future> <limits> <map> <memory> <mutex>
  <optional> <set> <span> <stdexcept> <string> <string_view> <type_traits> <unordered_map>
  <unordered_set> <utility> <vector>)
set(VEXO_PCH_tests ${VEXO_PCH_std} <fstream> <iostream> <sstream> <gtest/gtest.h> <gmock/gmock.h>
  ${PROJECT_SOURCE_DIR}/tests/common/TestRoot.h)
set(VEXO_PCH_bench ${VEXO_PCH_std} <benchmark/benchmark.h>)

function(vexo_pch target family)
  if(NOT VEXO_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY VEXO_PCH_OWNER_${family})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${VEXO_PCH_${family}})
    set_property(GLOBAL PROPERTY VEXO_PCH_OWNER_${family} ${target})
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports its known false positives inside std::string (memcpy bounds after inlining)
    # when the standard headers come from a PCH, where they lose their system-header quiet.
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endfunction()

# Resolves the DEPS of `owner`: the tree's libraries it may use (each with everything below it)
# into `out_closure`, what to link into `out_link`. A name that is neither a library declared
# above nor a package target is an error: a library reaches only down.
function(vexo_resolve_deps owner owner_dir out_closure out_link)
  get_property(declared GLOBAL PROPERTY VEXO_DECLARED)
  vexo_sport_of("${owner_dir}" owner_sport)
  set(closure "")
  set(link "")
  foreach(dep ${ARGN})
    if(dep IN_LIST declared)
      get_property(dep_closure GLOBAL PROPERTY VEXO_LIB_${dep}_CLOSURE)
      get_property(dep_link GLOBAL PROPERTY VEXO_LIB_${dep}_LINK)
      get_property(dep_dir GLOBAL PROPERTY VEXO_LIB_${dep}_DIR)
      vexo_sport_of("${dep_dir}" dep_sport)
      if(owner_sport AND dep_sport AND NOT owner_sport STREQUAL dep_sport)
        message(FATAL_ERROR "${owner}: sport modules do not use one another (${owner_sport} -> "
                            "${dep_sport}); what they share belongs in engine/sports/common")
      endif()
      list(APPEND closure ${dep_closure})
      list(APPEND link ${dep_link})
    elseif(TARGET ${dep})
      list(APPEND link ${dep})
    else()
      message(FATAL_ERROR "${owner}: DEPS ${dep} is neither a library declared above it nor a package "
                          "target. A library uses only the layers below it, declared before it.")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES closure)
  list(REMOVE_DUPLICATES link)
  set(${out_closure} "${closure}" PARENT_SCOPE)
  set(${out_link} "${link}" PARENT_SCOPE)
endfunction()

# vexo_library(<target> <dir> [ROOT <function>] [DEPS <library or package>...])
# Every .cpp and .h under <dir>. ROOT is the composition root declared in <dir>/Install.h. A
# folder with no files yet builds nothing; declaring it still passes its DEPS on to its users.
function(vexo_library target dir)
  cmake_parse_arguments(V "" "ROOT" "DEPS" ${ARGN})
  vexo_resolve_deps(${target} "${dir}" closure link ${V_DEPS})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.h)
  set_property(GLOBAL APPEND PROPERTY VEXO_DECLARED ${target})
  set_property(GLOBAL PROPERTY VEXO_LIB_${target}_DIR ${dir})
  set_property(GLOBAL PROPERTY VEXO_LIB_${target}_ROOT "${V_ROOT}")
  if(NOT srcs AND NOT hdrs)
    set_property(GLOBAL PROPERTY VEXO_LIB_${target}_CLOSURE "${closure}")
    set_property(GLOBAL PROPERTY VEXO_LIB_${target}_LINK "${link}")
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY VEXO_LIBRARIES ${target})
  set_property(GLOBAL PROPERTY VEXO_LIB_${target}_CLOSURE ${target} ${closure})
  set_property(GLOBAL PROPERTY VEXO_LIB_${target}_LINK ${target})
  if(srcs)
    if(VEXO_SHARED)
      add_library(${target} SHARED ${srcs} ${hdrs})
      # No <target>_EXPORTS define: nothing reads it, and it would keep the PCH from other targets.
      set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib DEFINE_SYMBOL "")
    else()
      add_library(${target} STATIC ${srcs} ${hdrs})
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE ${hdrs})
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    set(scope INTERFACE)
  endif()
  target_link_libraries(${target} ${scope} ${link} nlohmann_json::nlohmann_json)
  if(srcs)
    vexo_compile_options(${target})
    vexo_pch(${target} std)
    if(VEXO_UNITY_LIBS)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VEXO_UNITY_BATCH})
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # As in the test folders: a file-local type held by a file's own class is fine in its file;
        # in a unit that includes the file, g++ takes the class for a header's and warns.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
      endif()
    endif()
  endif()
endfunction()

# vexo_unity_skip_sources(<file under the tree>...): library sources kept out of their library's
# unity units (VEXO_UNITY_LIBS), each for a file-local name that another file of its library uses too.
function(vexo_unity_skip_sources)
  foreach(f ${ARGN})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${f})
      message(FATAL_ERROR "vexo_unity_skip_sources: ${f} does not exist")
    endif()
    set_source_files_properties(${PROJECT_SOURCE_DIR}/${f} DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# Records a program for the layer check: its sources (absolute), the folders it adds to the
# include path (relative to the tree) and what it may use. Sets `out_link` to what it links.
function(vexo_record_program target out_link)
  cmake_parse_arguments(V "" "" "SOURCES;INCLUDES;DEPS" ${ARGN})
  vexo_resolve_deps(${target} "" closure link ${V_DEPS})
  set(rel_srcs "")
  foreach(src ${V_SOURCES})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    list(APPEND rel_srcs ${rel})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VEXO_PROGRAMS ${target})
  set_property(GLOBAL PROPERTY VEXO_PROG_${target}_SOURCES "${rel_srcs}")
  set_property(GLOBAL PROPERTY VEXO_PROG_${target}_INCLUDES "${V_INCLUDES}")
  set_property(GLOBAL PROPERTY VEXO_PROG_${target}_MAY_USE "${closure}")
  set(${out_link} "${link}" PARENT_SCOPE)
endfunction()

# vexo_app(<name> [TARGET <target>] DEPS <library>...): apps/<name>/ as the executable bin/<name>.
# TARGET names the CMake target when <name> is taken (the game "guild" and the library "guild").
function(vexo_app name)
  cmake_parse_arguments(V "" "TARGET" "DEPS" ${ARGN})
  set(target ${name})
  if(V_TARGET)
    set(target ${V_TARGET})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/apps/${name}/*.cpp)
  if(NOT srcs)
    message(FATAL_ERROR "vexo_app(${name}): apps/${name} has no sources")
  endif()
  vexo_record_program(${target} link SOURCES ${srcs} DEPS ${V_DEPS})
  set_property(GLOBAL APPEND PROPERTY VEXO_APP_FOLDERS ${name})
  set_property(GLOBAL PROPERTY VEXO_APP_${name}_TARGET ${target})
  # VEXO_APPS: ON builds every program, OFF none, or a list of the programs to build.
  if(NOT VEXO_APPS)
    return()
  elseif(NOT VEXO_APPS MATCHES "^(ON|on|On|TRUE|true|YES|yes|Y|1)$" AND NOT name IN_LIST VEXO_APPS)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${link})
  vexo_compile_options(${target})
  vexo_pch(${target} std)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin OUTPUT_NAME ${name})
  # A program of a VEXO_SHARED build needs the tree's libraries: only the static build installs.
  if(NOT VEXO_SHARED)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endfunction()

# Test support shared by the tests, the benchmarks and the fuzz targets (tests/common): fixture
# records and the sweep over record types, on the record core only. Linked into a program whose
# layers include the record core.
function(vexo_test_support)
  if(TARGET vexo_test_support)
    return()
  endif()
  add_library(vexo_test_support STATIC
    ${PROJECT_SOURCE_DIR}/tests/common/FixtureRecords.cpp
    ${PROJECT_SOURCE_DIR}/tests/common/RecordSweep.cpp)
  target_include_directories(vexo_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(vexo_test_support PUBLIC platform_serialization)
  vexo_compile_options(vexo_test_support)
  vexo_pch(vexo_test_support std)
endfunction()

function(vexo_link_test_support target)
  get_property(may GLOBAL PROPERTY VEXO_PROG_${target}_MAY_USE)
  if(platform_serialization IN_LIST may)
    vexo_test_support()
    target_link_libraries(${target} PRIVATE vexo_test_support)
  endif()
endfunction()

# vexo_bench(<name> DEPS <library>...): bench/<name>.cpp as bench/bench_<name>, built when
# VEXO_BENCH is on and Google Benchmark is installed.
function(vexo_bench name)
  cmake_parse_arguments(V "" "" "DEPS" ${ARGN})
  set(src ${PROJECT_SOURCE_DIR}/bench/${name}.cpp)
  vexo_record_program(bench_${name} link SOURCES ${src} INCLUDES tests DEPS ${V_DEPS})
  if(NOT VEXO_BENCH)
    return()
  endif()
  find_package(benchmark QUIET)
  if(NOT TARGET benchmark::benchmark)
    get_property(told GLOBAL PROPERTY VEXO_BENCH_MISSING_TOLD)
    if(NOT told)
      message(STATUS "Google Benchmark not found: benchmarks skipped")
      set_property(GLOBAL PROPERTY VEXO_BENCH_MISSING_TOLD ON)
    endif()
    return()
  endif()
  add_executable(bench_${name} ${src})
  target_link_libraries(bench_${name} PRIVATE ${link} benchmark::benchmark)
  vexo_link_test_support(bench_${name})
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  vexo_compile_options(bench_${name})
  vexo_pch(bench_${name} bench)
  target_compile_definitions(bench_${name} PRIVATE VEXO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

# vexo_fuzz(<name> DEPS <library>...): fuzz/<name>.cpp as the libFuzzer binary fuzz/fuzz_<name>,
# built when VEXO_FUZZ is on (clang only).
function(vexo_fuzz name)
  cmake_parse_arguments(V "" "" "DEPS" ${ARGN})
  set(src ${PROJECT_SOURCE_DIR}/fuzz/${name}.cpp)
  vexo_record_program(fuzz_${name} link SOURCES ${src} INCLUDES tests DEPS ${V_DEPS})
  if(NOT VEXO_FUZZ)
    return()
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    get_property(told GLOBAL PROPERTY VEXO_FUZZ_CLANG_TOLD)
    if(NOT told)
      message(WARNING "VEXO_FUZZ needs clang; fuzz targets skipped")
      set_property(GLOBAL PROPERTY VEXO_FUZZ_CLANG_TOLD ON)
    endif()
    return()
  endif()
  add_executable(fuzz_${name} ${src})
  target_link_libraries(fuzz_${name} PRIVATE ${link})
  vexo_link_test_support(fuzz_${name})
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  vexo_compile_options(fuzz_${name})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
endfunction()

# A test's own sources compile at -O1 in the optimised builds: most of a test file's compile time
# is the optimiser working on expanded assertions, and the libraries under test keep the build's
# flags. Debug and a configure without a build type keep theirs.
function(vexo_test_optimisation target)
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()

# vexo_test_folder(<folder under tests/> <library>...): the libraries a test folder tests, for a
# folder whose path names none (tests/engine/text/feed tests vexo_text without being declared here)
# or one that tests several (a contract every sport joins); its main calls each one's root.
function(vexo_test_folder folder library)
  set_property(GLOBAL PROPERTY VEXO_TEST_FOLDER_${folder} ${library} ${ARGN})
endfunction()

# vexo_unity_skip(<file under tests/>...): test files kept out of their folder's unity units.
function(vexo_unity_skip)
  foreach(f ${ARGN})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/tests/${f})
      message(FATAL_ERROR "vexo_unity_skip: tests/${f} does not exist")
    endif()
    set_property(GLOBAL APPEND PROPERTY VEXO_UNITY_SKIP ${PROJECT_SOURCE_DIR}/tests/${f})
  endforeach()
endfunction()

# The library tests/<rel> tests: declared with vexo_test_folder, or the library of the longest
# folder that the path starts with.
function(vexo_library_of_test_folder rel out)
  get_property(lib GLOBAL PROPERTY VEXO_TEST_FOLDER_${rel})
  if(lib)
    set(${out} ${lib} PARENT_SCOPE)
    return()
  endif()
  get_property(libs GLOBAL PROPERTY VEXO_LIBRARIES)
  set(best "")
  set(best_len -1)
  foreach(l ${libs})
    get_property(dir GLOBAL PROPERTY VEXO_LIB_${l}_DIR)
    string(LENGTH "${dir}" len)
    if((rel STREQUAL dir OR rel MATCHES "^${dir}/") AND len GREATER best_len)
      set(best ${l})
      set(best_len ${len})
    endif()
  endforeach()
  if(best STREQUAL "")
    message(FATAL_ERROR "tests/${rel}: its path names no library; declare the one it tests with "
                        "vexo_test_folder(${rel} <library>) in CMakeLists.txt")
  endif()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

# Writes the source of VexoTest::InstallRoot() for a test folder: the roots of its libraries.
function(vexo_test_root_source rel name libraries out_var)
  set(includes "")
  set(calls "")
  foreach(library ${libraries})
    get_property(dir GLOBAL PROPERTY VEXO_LIB_${library}_DIR)
    get_property(root GLOBAL PROPERTY VEXO_LIB_${library}_ROOT)
    if(NOT root)
      message(FATAL_ERROR "tests/${rel} tests ${library}, which declares no ROOT")
    endif()
    string(APPEND includes "#include \"${dir}/Install.h\"\n")
    string(APPEND calls " ${root}();")
  endforeach()
  set(file ${PROJECT_BINARY_DIR}/test_roots/${name}.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT
"// Generated by cmake/Vexo.cmake: the composition root of tests/${rel}.
#include \"common/TestRoot.h\"
${includes}
void VexoTest::InstallRoot() {${calls} }
")
  set(${out_var} ${file} PARENT_SCOPE)
endfunction()

# One test binary per folder under tests/ that holds .cpp files (tests/common is their shared
# support, tests/cmake tests the build's own scripts). Each links the library its folder tests.
function(vexo_tests)
  set(main_src ${PROJECT_SOURCE_DIR}/tests/common/TestMain.cpp)
  vexo_record_program(vexo_test_main main_link SOURCES ${main_src} INCLUDES tests DEPS platform_system)
  file(GLOB_RECURSE test_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*.cpp)
  set(dirs "")
  foreach(src ${test_srcs})
    get_filename_component(d ${src} DIRECTORY)
    if(NOT d MATCHES "^${PROJECT_SOURCE_DIR}/tests/(common|cmake)(/|$)")
      list(APPEND dirs ${d})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  set(tests "")
  foreach(d ${dirs})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${d})
    string(REPLACE "/" "_" name "test_${rel}")
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
    vexo_library_of_test_folder(${rel} library)
    vexo_record_program(${name} link SOURCES ${srcs} INCLUDES tests DEPS ${library})
    list(APPEND tests ${name})
    set_property(GLOBAL PROPERTY VEXO_TEST_${name}_REL ${rel})
    set_property(GLOBAL PROPERTY VEXO_TEST_${name}_LIBRARIES ${library})
    set_property(GLOBAL PROPERTY VEXO_TEST_${name}_LINK ${link})
  endforeach()
  if(NOT VEXO_TESTS)
    return()
  endif()

  find_package(GTest REQUIRED)
  include(GoogleTest)
  # One main for every test binary: the folder's root, then the tests.
  add_library(vexo_test_main OBJECT ${main_src})
  target_include_directories(vexo_test_main PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(vexo_test_main PRIVATE GTest::gtest GTest::gmock ${main_link})
  vexo_compile_options(vexo_test_main)
  target_compile_definitions(vexo_test_main PRIVATE VEXO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  vexo_test_optimisation(vexo_test_main)
  vexo_pch(vexo_test_main tests)
  foreach(name ${tests})
    get_property(rel GLOBAL PROPERTY VEXO_TEST_${name}_REL)
    get_property(libraries GLOBAL PROPERTY VEXO_TEST_${name}_LIBRARIES)
    get_property(link GLOBAL PROPERTY VEXO_TEST_${name}_LINK)
    set(d ${PROJECT_SOURCE_DIR}/tests/${rel})
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
    vexo_test_root_source(${rel} ${name} "${libraries}" root_src)
    add_executable(${name} ${srcs} ${root_src})
    target_link_libraries(${name} PRIVATE ${link} vexo_test_main GTest::gtest GTest::gmock)
    vexo_link_test_support(${name})
    vexo_compile_options(${name})
    vexo_test_optimisation(${name})
    vexo_pch(${name} tests)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE VEXO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    if(VEXO_UNITY_TESTS)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VEXO_UNITY_BATCH})
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # A fixture in an anonymous namespace is fine in its own file; in a unit that includes the
        # file, g++ takes it for a header's and warns.
        target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
      endif()
      get_property(skip GLOBAL PROPERTY VEXO_UNITY_SKIP)
      foreach(src ${srcs})
        if(src IN_LIST skip)
          set_source_files_properties(${src} TARGET_DIRECTORY ${name} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "VEXO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endforeach()
endfunction()

# After every declaration: every app, benchmark and fuzzer must have declared what it uses; the
# declarations go to <build>/layers.cmake, and the tests run the layer check on them.
function(vexo_layers)
  get_property(programs GLOBAL PROPERTY VEXO_PROGRAMS)
  get_property(app_folders GLOBAL PROPERTY VEXO_APP_FOLDERS)
  file(GLOB app_dirs LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/apps/*)
  foreach(d ${app_dirs})
    get_filename_component(name ${d} NAME)
    file(GLOB_RECURSE srcs ${d}/*.cpp)
    if(IS_DIRECTORY ${d} AND srcs AND NOT name IN_LIST app_folders)
      message(FATAL_ERROR "apps/${name}: declare what it links with vexo_app(${name} DEPS ...)")
    endif()
  endforeach()
  foreach(kind bench fuzz)
    file(GLOB srcs ${PROJECT_SOURCE_DIR}/${kind}/*.cpp)
    foreach(src ${srcs})
      get_filename_component(name ${src} NAME_WE)
      if(NOT ${kind}_${name} IN_LIST programs)
        message(FATAL_ERROR "${kind}/${name}.cpp: declare what it links with vexo_${kind}(${name} DEPS ...)")
      endif()
    endforeach()
  endforeach()

  get_property(libs GLOBAL PROPERTY VEXO_LIBRARIES)
  set(text "# Generated by cmake/Vexo.cmake from the declarations of CMakeLists.txt; read by\n")
  string(APPEND text "# cmake/CheckLayers.cmake. MAY_USE: the libraries a unit declares, with everything below them.\n")
  string(APPEND text "set(VEXO_LAYERS_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")\n")
  string(APPEND text "set(VEXO_LAYERS_LIBRARIES \"${libs}\")\n")
  foreach(l ${libs})
    get_property(dir GLOBAL PROPERTY VEXO_LIB_${l}_DIR)
    get_property(closure GLOBAL PROPERTY VEXO_LIB_${l}_CLOSURE)
    string(APPEND text "set(VEXO_LAYERS_LIB_${l}_DIR \"${dir}\")\n")
    string(APPEND text "set(VEXO_LAYERS_LIB_${l}_MAY_USE \"${closure}\")\n")
  endforeach()
  string(APPEND text "set(VEXO_LAYERS_PROGRAMS \"${programs}\")\n")
  foreach(p ${programs})
    foreach(field SOURCES INCLUDES MAY_USE)
      get_property(value GLOBAL PROPERTY VEXO_PROG_${p}_${field})
      string(APPEND text "set(VEXO_LAYERS_PROG_${p}_${field} \"${value}\")\n")
    endforeach()
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/layers.cmake "${text}")

  if(VEXO_TESTS)
    add_test(NAME Layers.Includes
      COMMAND ${CMAKE_COMMAND} -DLAYERS=${PROJECT_BINARY_DIR}/layers.cmake -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
    add_test(NAME Layers.CheckerFixture
      COMMAND ${CMAKE_COMMAND} -DWORK_DIR=${PROJECT_BINARY_DIR}/layers-fixture -P ${PROJECT_SOURCE_DIR}/tests/cmake/CheckLayersTests.cmake)
    # Every program that parses through platform_cli: its usage errors exit 2 with one line.
    foreach(name ${app_folders})
      get_property(target GLOBAL PROPERTY VEXO_APP_${name}_TARGET)
      get_property(may GLOBAL PROPERTY VEXO_PROG_${target}_MAY_USE)
      if(TARGET ${target} AND platform_cli IN_LIST may)
        add_test(NAME Usage.${name}
          COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DNAME=${name} -P ${PROJECT_SOURCE_DIR}/tests/cmake/UsageErrors.cmake)
      endif()
    endforeach()
  endif()
endfunction()
