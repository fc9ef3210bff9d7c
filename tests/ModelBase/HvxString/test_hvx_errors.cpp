#include <gtest/gtest.h>

#include "HvxTestSupport.h"
#include "ModelBase/HvxString/HvxErrors.h"

TEST(HvxErrors, EveryCodeHasItsTextAndOthersAreUndocumented) {
  struct Row {
    int32_t code;
    const char* text;
  } rows[] = {
      {1, "Operation was true, no error detected"},
      {0, "No error detected"},
      {-1, "Requested match not found"},
      {-2, "Input argument did not pass sanity check"},
      {-3, "Buffer was too short to satisfy the request"},
      {-4, "Buffer was NULL making the request impossible"},
      {-5, "Overwrote a NULL terminator"},
      {-6, "A limitation parameter has been exceeded"},
      {-7, "An error occurred while reading from a file"},
      {-8, "An error occurred while writing to a file"},
      {-9, "A non-specific internal software error occurred"},
      {-10, "Class contents are invalid, corrupted somewhere"},
      {-11, "Requested operation was not permitted"},
      {-12, "Did not have resize permission on the object"},
      {-13, "Requested operation not supported on that input"},
      {-14, "Did not have write permission for that operation"},
      {-15, "A memory allocation failed"},
      {-16, "Object was not properly initialized"},
      {7, "Undocumented error"},
      {-17, "Undocumented error"},
      {2, "Undocumented error"},
  };
  for (const Row& row : rows) EXPECT_STREQ(hvxErrorText(row.code), row.text) << row.code;
  EXPECT_STREQ(kHvxVersion, "1.3.12");
}

TEST(HvxErrors, PrintErrorWritesTheCodeLine) {
  char* text = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&text, &size);
  int written = hvxPrintError(-12, f);
  hvxPrintError(7, f);
  std::fclose(f);
  std::string out(text, size);
  std::free(text);
  EXPECT_EQ(out,
            "HvxErrors code (-12): Did not have resize permission on the object.\n"
            "HvxErrors code (7): Undocumented error.\n");
  EXPECT_EQ(written, static_cast<int>(out.find('\n') + 1));
}

TEST(HvxErrors, ReportAndLogLineWriteOnlyWhileAStreamIsSet) {
  EXPECT_EQ(hvxReport(-3), -3);  // no stream: silent, result unchanged
  EXPECT_EQ(hvxLogLine("nobody hears this"), 0);
  {
    ErrorCapture capture;
    EXPECT_EQ(hvxReport(-3), -3);
    EXPECT_EQ(hvxReport(0), 0);  // success never writes
    EXPECT_EQ(hvxLogLine("HvxBuffer::x - y"), 0);
    EXPECT_EQ(capture.take(), codeLine(-3) + "HvxBuffer::x - y\n");
  }
  EXPECT_EQ(hvxErrorStream(), nullptr);
}
