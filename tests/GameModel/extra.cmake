# The call-table helpers the RPCs tests use also check the game model's own calls.
target_sources(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/RPCs/RpcCallTestSupport.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/tests/RPCs)
