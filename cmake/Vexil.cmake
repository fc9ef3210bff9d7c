# Helpers that declare the deliverables, the platform layers and their tests.
#
# Sources are found by globbing the target's folder, so adding a file needs no CMake edit.
# Headers live beside their sources; the include root is the repository's top folder, so a
# header is named with its folder: #include "NetBase/logger/Logger.h".
#
# Every target these helpers make is a unity build (sources compiled in batches of
# VEXIL_UNITY_BATCH per translation unit) with a precompiled header chosen by
# vexil_compile_settings below: the one place that decides how the tree compiles. A source
# that must stand alone is excluded with
#   set_source_files_properties(<file> PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON) # <reason>
# in its folder's CMakeLists.txt.

option(VEXIL_UNITY "Compile each target in unity batches" ON)
set(VEXIL_UNITY_BATCH 16 CACHE STRING "Source files per unity translation unit")
option(VEXIL_PCH "Precompile the standard, engine and test framework headers" ON)
set(VEXIL_TEST_SHARDS 3 CACHE STRING "CTest entries per test program (GoogleTest shards)")

# Standard headers nearly every file of the tree includes.
set(VEXIL_PCH_STD
  <algorithm> <atomic> <cstdarg> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <functional>
  <map> <memory> <mutex> <string> <string_view> <type_traits> <unordered_map> <utility> <vector>)
# The engine's object model, seen by every class declaration of the game deliverables.
set(VEXIL_PCH_ENGINE
  \"platform/engine/core/igObject.h\" \"platform/engine/core/igMetaObject.h\"
  \"platform/engine/core/igMetaField.h\" \"platform/engine/core/igClassBuilder.h\"
  \"platform/engine/core/igObjectList.h\")
set(VEXIL_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# vexil_compile_settings(<target> <role> [ENGINE <bool>] [OWN_PCH]): unity batches and the
# precompiled header. role: product (libraries), program, tests (GoogleTest programs), fuzz
# (libFuzzer targets) or single (benchmarks: no header is worth precompiling for one file).
# ENGINE ON adds the engine's core headers, for products that use the engine layer, which the
# transport and text libraries never do; test programs and fuzz targets always get them. Targets of one kind share one precompiled header: the
# first target of the kind builds it and the others reuse it, so the compile flags of a kind stay
# identical (no per-target definitions; OWN_PCH for a target that adds its own).
function(vexil_compile_settings target role)
  cmake_parse_arguments(A "OWN_PCH" "ENGINE" "" ${ARGN})
  # The fuzzers' coverage feedback needs only the code they link: the libraries and the targets
  # themselves. Instrumenting the test programs as well cost a quarter of their compile time.
  if(VEXIL_FUZZ AND role MATCHES "^(product|fuzz)$")
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  if(VEXIL_UNITY)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${VEXIL_UNITY_BATCH})
    # g++ takes a source inside a unity file for a header and warns of every test fixture in
    # an anonymous namespace; the warning means nothing for a source file.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  if(NOT VEXIL_PCH OR role STREQUAL "single")
    return()
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Without the time stamp in the precompiled header, ccache can cache the files that use it.
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  set(headers ${VEXIL_PCH_STD})
  set(kind ${role})
  if(role STREQUAL "tests")
    list(APPEND headers ${VEXIL_PCH_ENGINE} ${VEXIL_PCH_TEST})
  elseif(role STREQUAL "fuzz")
    list(APPEND headers ${VEXIL_PCH_ENGINE})
  elseif(A_ENGINE)
    list(APPEND headers ${VEXIL_PCH_ENGINE})
    set(kind ${role}_engine)
  endif()
  get_property(owner GLOBAL PROPERTY VEXIL_PCH_OWNER_${kind})
  if(A_OWN_PCH)
    target_precompile_headers(${target} PRIVATE ${headers})
  elseif(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY VEXIL_PCH_OWNER_${kind} ${target})
  endif()
endfunction()

# A target uses the engine layer when it is the engine or links a target that does; the answer
# is kept on the target so that its dependants inherit it.
function(vexil_uses_engine out)
  set(result OFF)
  foreach(dep IN LISTS ARGN)
    if(dep STREQUAL "platform_engine")
      set(result ON)
    elseif(TARGET ${dep})
      get_target_property(flag ${dep} VEXIL_USES_ENGINE)
      if(flag)
        set(result ON)
      endif()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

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
  vexil_uses_engine(engine ${name} ${A_DEPS} ${A_PRIVATE_DEPS})
  if(srcs)
    add_library(${name} SHARED ${srcs})
    # No <name>_EXPORTS definition: every symbol is exported anyway, and equal flags let the
    # libraries share one precompiled header.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
    vexil_compile_settings(${name} product ENGINE ${engine})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
  set_target_properties(${name} PROPERTIES VEXIL_USES_ENGINE ${engine})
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
    vexil_uses_engine(engine ${A_DEPS})
    vexil_compile_settings(${name} product ENGINE ${engine})
    set_target_properties(${name} PROPERTIES VEXIL_USES_ENGINE ${engine})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
  endif()
  if(A_TESTDIR)
    vexil_tests(${name} ${PROJECT_SOURCE_DIR}/${A_TESTDIR})
  endif()
endfunction()

# vexil_program(<name> [NO_TESTS] [EXCLUDE <subdir>...] [DEPS <t>...])
# NO_TESTS: the program's tests belong to a library target that holds its code.
function(vexil_program name)
  cmake_parse_arguments(A "NO_TESTS" "" "DEPS;EXCLUDE" ${ARGN})
  vexil_sources(srcs ${CMAKE_CURRENT_SOURCE_DIR} EXCLUDE ${A_EXCLUDE})
  if(srcs)
    add_executable(${name} ${srcs})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${A_DEPS})
    vexil_uses_engine(engine ${A_DEPS})
    vexil_compile_settings(${name} program ENGINE ${engine})
    set_target_properties(${name} PROPERTIES VEXIL_USES_ENGINE ${engine})
  else()
    add_library(${name} INTERFACE)
  endif()
  if(NOT A_NO_TESTS)
    vexil_tests(${name} ${PROJECT_SOURCE_DIR}/tests/${name})
  endif()
endfunction()

# vexil_tests(<target> <dir> [EXCLUDE <subdir>...]): one GoogleTest program per deliverable or
# layer. CTest runs it as VEXIL_TEST_SHARDS entries <target>_tests.<i> (GoogleTest's sharding),
# so its cases share a process per shard while CTest still spreads the work over the cores.
# A file extra.cmake in the folder may add helper targets; it sees TEST_TARGET (the test
# program) and TEST_DIR.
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
  get_target_property(common_definitions ${TEST_TARGET} COMPILE_DEFINITIONS)
  if(EXISTS ${dir}/extra.cmake)
    include(${dir}/extra.cmake)
  endif()
  # Definitions of a folder's own (from extra.cmake) need a precompiled header of their own.
  get_target_property(definitions ${TEST_TARGET} COMPILE_DEFINITIONS)
  set(own_pch)
  if(NOT definitions STREQUAL common_definitions)
    set(own_pch OWN_PCH)
  endif()
  vexil_compile_settings(${TEST_TARGET} tests ${own_pch})
  math(EXPR last "${VEXIL_TEST_SHARDS} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${TEST_TARGET}.${i} COMMAND ${TEST_TARGET} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${TEST_TARGET}.${i} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${VEXIL_TEST_SHARDS};GTEST_SHARD_INDEX=${i}"
      TIMEOUT 900)
  endforeach()
endfunction()

# vexil_fuzz(<name> SOURCES <file>... DEPS <t>...): a libFuzzer program bin/fuzz/fuzz_<name>;
# its seeds are fuzz/corpus/<name>/.
function(vexil_fuzz name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(fuzz_${name} ${A_SOURCES})
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(fuzz_${name} PRIVATE ${A_DEPS})
  vexil_compile_settings(fuzz_${name} fuzz)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/fuzz)
endfunction()

# vexil_bench(<name> SOURCES <file>... DEPS <t>...): a Google Benchmark program bin/bench/bench_<name>.
function(vexil_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(bench_${name} ${A_SOURCES})
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(bench_${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
  vexil_compile_settings(bench_${name} single)
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/bench)
endfunction()

# vexil_rpc_tables(<target> INCLUDES <header>...): the call tables of a library. Every
# <Name>Calls.def under the target's folder is a table; adding one is adding its file. For each
# table a header <folder>/<Name>Calls.h (declaring its calls and checking its ids) is generated
# into the build's include folder, including the INCLUDES (the headers of the record classes
# whose argument words the tables use); RpcTableHeaders.inc and RpcTableDefs.inc in the target's
# own generated folder list every table, in file-name order, for the library's registration
# file (see RPCs/RpcRegistration.cpp).
function(vexil_rpc_tables target)
  cmake_parse_arguments(A "" "" "INCLUDES" ${ARGN})
  file(GLOB_RECURSE tables CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*Calls.def)
  list(SORT tables)
  set(gen ${CMAKE_BINARY_DIR}/generated)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(includes "")
  foreach(h IN LISTS A_INCLUDES)
    string(APPEND includes "#include \"${h}\"\n")
  endforeach()
  set(headers "")
  set(defs "")
  foreach(table IN LISTS tables)
    get_filename_component(name ${table} NAME_WE)
    get_filename_component(dir ${table} DIRECTORY)
    set(header ${dir}/${name}.h)
    string(REGEX REPLACE "Calls$" "" base ${name})
    file(CONFIGURE OUTPUT ${gen}/${header} @ONLY CONTENT [[
#pragma once
// Generated by vexil_rpc_tables (cmake/Vexil.cmake) from @table@: one class per line of the
// table, with its handler slot fptr_<Call> and its shared-object sender <Call>SO.
@includes@#include "ModelBase/calls/RpcRecordWords.h"
#include "ModelBase/calls/TGeneratedRpc.h"

namespace Zez::Qen {

#define QEN_RPC_TABLE "@table@"
#define QEN_RPC_TABLE_IDS k@base@CallIds
#include "ModelBase/calls/RpcTableDeclare.inc"

}  // namespace Zez::Qen
]])
    string(APPEND headers "#include \"${header}\"\n")
    string(APPEND defs "#include \"${table}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${gen}/${folder}/RpcTableHeaders.inc @ONLY CONTENT
       "// Generated by vexil_rpc_tables: the header of every call table of @folder@.\n@headers@")
  file(CONFIGURE OUTPUT ${gen}/${folder}/RpcTableDefs.inc @ONLY CONTENT
       "// Generated by vexil_rpc_tables: every call table of @folder@; no include guard.\n@defs@")
  target_include_directories(${target} PUBLIC ${gen})
endfunction()
