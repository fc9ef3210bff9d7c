# The log-in tests compute their expected answers with Botan directly.
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::BOTAN)
