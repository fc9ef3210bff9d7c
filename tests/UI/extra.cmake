# The screenshot test reads what a window shows from the X server (X11's headers, kept out of
# unity batches; the library is found on the system's path).
set_source_files_properties(${TEST_DIR}/drawing/test_ui_screenshot.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_link_libraries(${TEST_TARGET} PRIVATE X11)
