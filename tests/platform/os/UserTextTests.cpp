#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/os/UserText.h"

TEST(UserText, PrintableTextEscapesWhatCouldSteerATerminalAndKeepsText) {
  const struct {
    std::string in;
    size_t max;
    std::string out;
  } cases[] = {
      {"plain key = value", 200, "plain key = value"},
      {"\x1b[2J\x07tab\there\r", 200, "\\x1B[2J\\x07tab\\x09here\\x0D"},
      {std::string("nul\0del\x7f", 8), 200, "nul\\x00del\\x7F"},
      {"C:\\games", 200, "C:\\\\games"},
      {"Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80", 200, "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"\xC2\x9B"
       "31m",
       200, "\\xC2\\x9B31m"},                          // a C1 control, as UTF-8
      {"\xC3(\xE2\x82", 200, "\\xC3(\\xE2\\x82"},      // cut or broken sequences
      {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80", 200,  // overlong, surrogate, too high
       "\\xC0\\xAF \\xED\\xA0\\x80 \\xF4\\x90\\x80\\x80"},
      {std::string(10, 'v'), 4, "vvvv\xE2\x80\xA6"},
      {std::string(4, 'v'), 4, "vvvv"},
      {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", 4, "\xE2\x82\xAC\xE2\x82\xAC\xE2\x80\xA6"},  // never inside a character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(qplat::printableText(c.in, c.max), c.out);
  }
}

TEST(UserText, AReportIsOneLineNamedAfterTheProgram) {
  testing::internal::CaptureStderr();
  qplat::reportToStandardError("cannot read %s in %s", "corsa.ini", "/games");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string(program_invocation_short_name) + ": cannot read corsa.ini in /games\n");
}
