#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Clipboard.h"
#include "platform/os/FileTimes.h"
#include "platform/os/Shell.h"

namespace clipboardShellFileTests {

std::u16string wideOf(const std::vector<uint8_t>& bytes) {
  std::u16string s(bytes.size() / 2, u'\0');
  std::memcpy(s.data(), bytes.data(), s.size() * 2);
  return s;
}

TEST(Clipboard, TextRoundTripsAcrossFormatsAndTheDesktopWithoutLineEndChanges) {
  std::optional<std::string> desktop;
  qplat::setClipboardBackend({[&](const std::string& t) {
                                desktop = t;
                                return true;
                              },
                              [&] { return desktop; }});
  const std::u16string text = u"Gr\u00fc\u00dfe\r\n\u6d77\U0001F6A2";
  ASSERT_TRUE(qplat::OpenClipboard(nullptr));
  EXPECT_FALSE(qplat::OpenClipboard(nullptr));  // already open
  ASSERT_TRUE(qplat::EmptyClipboard());
  ASSERT_TRUE(qplat::SetClipboardData(qplat::CF_UNICODETEXT, text.c_str(), (text.size() + 1) * 2));
  const uint8_t custom[] = {1, 2, 3};
  ASSERT_TRUE(qplat::SetClipboardData(49000, custom, sizeof custom));
  ASSERT_TRUE(qplat::CloseClipboard());
  EXPECT_EQ(desktop, std::string("Gr\xC3\xBC\xC3\x9F"
                                 "e\r\n\xE6\xB5\xB7\xF0\x9F\x9A\xA2"));

  ASSERT_TRUE(qplat::OpenClipboard(nullptr));
  auto narrow = qplat::GetClipboardData(qplat::CF_TEXT);
  ASSERT_TRUE(narrow);
  EXPECT_STREQ(reinterpret_cast<const char*>(narrow->data()), desktop->c_str());
  auto wide = qplat::GetClipboardData(qplat::CF_UNICODETEXT);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wideOf(*wide), text + u'\0');
  EXPECT_EQ(qplat::GetClipboardData(49000), std::vector<uint8_t>(custom, custom + 3));
  qplat::CloseClipboard();

  // Another program's text replaces ours, in both text formats; the private format goes.
  desktop = "fr\xC3\xA5n annan";
  ASSERT_TRUE(qplat::OpenClipboard(nullptr));
  wide = qplat::GetClipboardData(qplat::CF_UNICODETEXT);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wideOf(*wide), std::u16string(u"fr\u00e5n annan") + u'\0');
  EXPECT_FALSE(qplat::IsClipboardFormatAvailable(49000));
  qplat::CloseClipboard();
  EXPECT_FALSE(qplat::GetClipboardData(qplat::CF_TEXT));  // closed
  qplat::setClipboardBackend({});
}

TEST(ShellOpen, OnlyWebAddressesReachTheRecorderAsOneArgument) {
  std::vector<std::string> opened;
  qplat::setShellOpenRecorder([&](const std::string& a) { opened.push_back(a); });
  const struct {
    const char* address;
    intptr_t result;
  } cases[] = {{"http://example.org/a?b=c&d", qplat::kShellOpened},
               {"HTTPS://example.org/", qplat::kShellOpened},
               {"file:///etc/passwd", qplat::SE_ERR_ACCESSDENIED},
               {"/usr/bin/xterm", qplat::SE_ERR_ACCESSDENIED},
               {"https://x.org/ --help", qplat::SE_ERR_ACCESSDENIED},
               {"https://x.org/\n;rm", qplat::SE_ERR_ACCESSDENIED},
               {"http://", qplat::SE_ERR_ACCESSDENIED},
               {"javascript:alert(1)", qplat::SE_ERR_ACCESSDENIED}};
  for (const auto& c : cases)
    EXPECT_EQ(qplat::ShellExecuteA(nullptr, "open", c.address, nullptr, nullptr, 1), c.result) << c.address;
  EXPECT_EQ(qplat::ShellExecuteA(nullptr, "print", "http://example.org/", nullptr, nullptr, 1), qplat::SE_ERR_NOASSOC);
  EXPECT_EQ(opened, (std::vector<std::string>{"http://example.org/a?b=c&d", "HTTPS://example.org/"}));
  qplat::setShellOpenRecorder(nullptr);
}

class FileTimesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/filetimesXXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    dir = tmpl;
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  void touch(const std::string& name, time_t access, time_t modify) {
    std::ofstream(dir + "/" + name) << "x";
    const struct timespec t[2] = {{access, 0}, {modify, 0}};
    utimensat(AT_FDCWD, (dir + "/" + name).c_str(), t, 0);
  }
  std::string dir;
};

TEST_F(FileTimesTest, TimesAreLocalFileTimesAndCreationFallsBackToModification) {
  touch("a.bmp", 1000000000, 1200000000);
  const auto times = qplat::getLocalFileTimes(dir + "\\a.bmp");
  ASSERT_TRUE(times);
  const auto local = [](time_t t) {
    return qplat::fileTimeValue(qplat::FileTimeToLocalFileTime(qplat::makeFileTime(qplat::unixToFileTime(t, 0))));
  };
  EXPECT_EQ(qplat::fileTimeValue(times->lastAccess), local(1000000000));
  EXPECT_EQ(qplat::fileTimeValue(times->lastWrite), local(1200000000));
  if (!times->creationIsBirthTime)
    EXPECT_EQ(qplat::fileTimeValue(times->creation), local(1200000000));
  else
    EXPECT_GT(qplat::fileTimeValue(times->creation), local(1200000000));  // born now, after the set mtime
  // 1970 is 11,644,473,600 s after 1601.
  EXPECT_EQ(qplat::unixToFileTime(0, 0), 116444736000000000ULL);
  const qplat::FILETIME early = qplat::makeFileTime(1), late = qplat::makeFileTime(uint64_t{1} << 40);
  EXPECT_EQ(qplat::CompareFileTime(&early, &late), -1);
  EXPECT_EQ(qplat::CompareFileTime(&late, &early), 1);
  EXPECT_EQ(qplat::CompareFileTime(&late, &late), 0);
  EXPECT_FALSE(qplat::getLocalFileTimes(dir + "/missing"));
}

TEST_F(FileTimesTest, ListingMatchesThePatternIgnoringCase) {
  touch("one.BMP", 1, 1);
  touch("two.bmp", 1, 1);
  touch("three.png", 1, 1);
  touch("bmp", 1, 1);
  mkdir((dir + "/sub.bmp").c_str(), 0700);
  std::vector<std::string> names;
  for (const auto& f : qplat::listFiles(dir + "\\*.bmp")) names.push_back(f.name + (f.isFolder ? "/" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"one.BMP", "sub.bmp/", "two.bmp"}));
  EXPECT_EQ(qplat::listFiles(dir + "/*.*").size(), 5u);
  EXPECT_TRUE(qplat::listFiles(dir + "/nowhere/*.bmp").empty());
  const struct {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {{"a.bmp", "*.bmp", true}, {"a.bmp.txt", "*.bmp", false}, {"abc", "a?c", true},  {"ac", "a?c", false},
               {"x", "*", true},         {"aXbXc", "a*b*c", true},      {"ab", "a*b*c", false}};
  for (const auto& c : cases) EXPECT_EQ(qplat::matchesFilePattern(c.name, c.pattern), c.match) << c.name;
}

}  // namespace clipboardShellFileTests
