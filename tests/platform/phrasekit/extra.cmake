# The layer takes HvxString from its host; the test program is the host here.
target_link_libraries(${TEST_TARGET} PRIVATE HvxString)
