# Helpers that declare the deliverables, the platform layers and their tests.
#
# Sources are found by globbing the target's folder, so adding a file needs no CMake edit.
# Headers live beside their sources; the include root is the repository's top folder, so a
# header is named with its folder: #include "NetBase/logger/Logger.h".

# vexil_sources(<out-var> <dir> [EXCLUDE <subdir>...])
function(vexil_sources out dir)
  cmake_parse_arguments(A "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  foreach(ex IN LISTS A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${dir}/${ex}/")
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# vexil_library(<name> [TESTDIR <dir>] [EXCLUDE <subdir>...] [DEPS <t>...] [PRIVATE_DEPS <t>...])
# A SHARED library of every source under the current folder; while the folder holds no source
# it is an INTERFACE target, so dependants can already name it. Its tests are every source
# under TESTDIR (default tests/<name>), built into <name>_tests.
function(vexil_library name)
  cmake_parse_arguments(A "" "TESTDIR" "EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  vexil_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR} EXCLUDE ${A_EXCLUDE})
  if(srcs)
    add_library(${name} SHARED ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
  if(NOT A_TESTDIR)
    set(A_TESTDIR tests/${name})
  endif()
  # Tests mirror the code's folders: an excluded code folder's tests belong to its own target.
  vexil_tests(${name} ${PROJECT_SOURCE_DIR}/${A_TESTDIR} EXCLUDE ${A_EXCLUDE})
endfunction()

# vexil_object_library(<name> <dir> [TESTDIR <dir>] [DEPS <t>...])
# Sources compiled once and linked into every deliverable that names the target.
function(vexil_object_library name dir)
  cmake_parse_arguments(A "" "TESTDIR" "DEPS" ${ARGN})
  vexil_sources(srcs ${dir})
  if(srcs)
    add_library(${name} OBJECT ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
  if(A_TESTDIR)
    vexil_tests(${name} ${PROJECT_SOURCE_DIR}/${A_TESTDIR})
  endif()
endfunction()

# vexil_program(<name> [DEPS <t>...])
function(vexil_program name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  vexil_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR})
  if(srcs)
    add_executable(${name} ${srcs})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
  endif()
  vexil_tests(${name} ${PROJECT_SOURCE_DIR}/tests/${name})
endfunction()

# vexil_tests(<target> <dir> [EXCLUDE <subdir>...]): one GoogleTest program per deliverable or
# layer, every test registered with CTest. A file extra.cmake in the folder may add helper
# targets; it sees TEST_TARGET (the test program) and TEST_DIR.
function(vexil_tests target dir)
  cmake_parse_arguments(A "" "" "EXCLUDE" ${ARGN})
  if(NOT VEXIL_TESTS OR NOT IS_DIRECTORY ${dir})
    return()
  endif()
  vexil_sources(srcs ${dir} EXCLUDE ${A_EXCLUDE})
  if(NOT srcs)
    return()
  endif()
  set(TEST_TARGET ${target}_tests)
  set(TEST_DIR ${dir})
  add_executable(${TEST_TARGET} ${srcs})
  target_link_libraries(${TEST_TARGET} PRIVATE ${target} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR} ${dir})
  target_compile_definitions(${TEST_TARGET} PRIVATE
    VEXIL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VEXIL_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  if(EXISTS ${dir}/extra.cmake)
    include(${dir}/extra.cmake)
  endif()
  gtest_discover_tests(${TEST_TARGET}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES TIMEOUT 120)
endfunction()

# vexil_fuzz(<name> SOURCES <file>... DEPS <t>...): a libFuzzer program bin/fuzz/fuzz_<name>;
# its seeds are fuzz/corpus/<name>/.
function(vexil_fuzz name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(fuzz_${name} ${A_SOURCES})
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(fuzz_${name} PRIVATE ${A_DEPS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/fuzz)
endfunction()

# vexil_bench(<name> SOURCES <file>... DEPS <t>...): a Google Benchmark program bin/bench/bench_<name>.
function(vexil_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(bench_${name} ${A_SOURCES})
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(bench_${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/bench)
endfunction()
