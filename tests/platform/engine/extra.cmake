# Two small shared libraries for the engine core tests: each interns texts on its own (the
# pool must still be one per process), and library A declares an engine class with its
# library object, which the tests reach through dlsym. Their sources end in .cc so the test
# program's own glob does not compile them a second time.
add_library(core_test_lib_a SHARED ${TEST_DIR}/core/helpers/coreTestLibA.cc)
add_library(core_test_lib_b SHARED ${TEST_DIR}/core/helpers/coreTestLibB.cc)
foreach(lib core_test_lib_a core_test_lib_b)
  target_include_directories(${lib} PRIVATE ${PROJECT_SOURCE_DIR} ${TEST_DIR}/core)
  target_link_libraries(${lib} PRIVATE platform_engine)
endforeach()
target_link_libraries(${TEST_TARGET} PRIVATE core_test_lib_a core_test_lib_b ${CMAKE_DL_LIBS})
target_include_directories(${TEST_TARGET} PRIVATE ${TEST_DIR}/core)
target_compile_definitions(${TEST_TARGET} PRIVATE
  CORE_TEST_LIB_A_PATH="$<TARGET_FILE:core_test_lib_a>")
