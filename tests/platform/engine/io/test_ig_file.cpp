#include "platform/engine/io/igFile.h"

#include <gtest/gtest.h>

#include <string>

#include "io/igTestTempDir.h"

using namespace Zez;

namespace fileTest {

igSmartPointer<igFile> newFile() { return igSmartPointer<igFile>::adopt(igFile::_instantiate()); }

std::string readAllWithFgetc(igFile& f) {
  std::string out;
  for (int c; (c = f.fgetc()) != -1;) out += static_cast<char>(c);
  return out;
}

const std::string kWindowsText = std::string(
    "one\r\ntwo\rthree\r\n\r\nlast\x1A"
    "after the end\r\n");

TEST(igFile, ModeTextsMapToEngineModes) {
  const struct {
    const char* text;
    int32_t mode;
  } cases[] = {{"r", 0},  {"rt", 0},  {"rb", 4},  {"a", 2},   {"ab", 6}, {"w", 1},     {"wt", 1},
               {"wb", 5}, {"wb+", 5}, {"r+", -1}, {"RB", -1}, {"", -1},  {nullptr, -1}};
  for (const auto& c : cases) EXPECT_EQ(igFile::modeFromText(c.text), c.mode) << (c.text ? c.text : "null");

  igTestTempDir dir;
  dir.write("f.txt", "x");
  auto f = newFile();
  EXPECT_EQ(f->fopen((dir / "f.txt").c_str(), "r+"), nullptr);
  EXPECT_FALSE(f->isOpen());
  EXPECT_EQ(f->fopen((dir / "f.txt").c_str(), "rb"), f.get());
  EXPECT_EQ(f->getOpenMode(), igFile::kReadBinary);
  EXPECT_STREQ(f->getFileName(), (dir / "f.txt").c_str());
  EXPECT_EQ(f->open(igFile::kRead), igFile::kSuccess);  // already open
  EXPECT_EQ(f->fclose(), 0);

  // Mode 8 reopens with the stored mode.
  EXPECT_EQ(f->open(igFile::kStoredMode), igFile::kSuccess);
  EXPECT_EQ(f->getOpenMode(), igFile::kReadBinary);
  f->close();
  EXPECT_EQ(f->open(3), igFile::kFailure);
  EXPECT_EQ(f->fopen((dir / "missing.txt").c_str(), "r"), nullptr);
}

TEST(igFile, TextReadsTurnCrlfIntoLfAndStopAtCtrlZ) {
  igTestTempDir dir;
  dir.write("win.txt", kWindowsText);
  const std::string expectedText = "one\ntwo\rthree\n\nlast";

  auto f = newFile();
  ASSERT_NE(f->fopen((dir / "win.txt").c_str(), "rt"), nullptr);
  EXPECT_EQ(readAllWithFgetc(*f), expectedText);

  ASSERT_EQ(f->fseek(0, 0), 0);
  char line[64];
  std::string lines;
  while (f->fgets(line, sizeof line)) lines += std::string("[") + line + "]";
  EXPECT_EQ(lines, "[one\n][two\rthree\n][\n][last]");

  ASSERT_EQ(f->fseek(0, 0), 0);
  char buf[64] = {};
  EXPECT_EQ(f->fread(buf, 1, sizeof buf), static_cast<int>(expectedText.size()));
  EXPECT_EQ(std::string(buf), expectedText);
  // Whole elements only: 20 bytes of text make two elements of 8.
  ASSERT_EQ(f->fseek(0, 0), 0);
  EXPECT_EQ(f->fread(buf, 8, 4), 2);
  f->fclose();

  // Binary reads see every byte.
  ASSERT_NE(f->fopen((dir / "win.txt").c_str(), "rb"), nullptr);
  EXPECT_EQ(readAllWithFgetc(*f), kWindowsText);
}

TEST(igFile, FgetsStopsAtTheBufferAndUngetcGivesOneByteBack) {
  igTestTempDir dir;
  dir.write("t.txt", "abcdef\r\ngh");
  auto f = newFile();
  ASSERT_NE(f->fopen((dir / "t.txt").c_str(), "r"), nullptr);
  char small[4];
  ASSERT_EQ(f->fgets(small, sizeof small), small);
  EXPECT_STREQ(small, "abc");
  EXPECT_EQ(f->fgetc(), 'd');
  EXPECT_EQ(f->ftell(), 4);
  EXPECT_EQ(f->ungetc('d'), 'd');
  EXPECT_EQ(f->ftell(), 3);
  EXPECT_EQ(f->ungetc('x'), -1);  // one byte of room
  char rest[16];
  ASSERT_NE(f->fgets(rest, sizeof rest), nullptr);
  EXPECT_STREQ(rest, "def\n");
  ASSERT_NE(f->fgets(rest, sizeof rest), nullptr);
  EXPECT_STREQ(rest, "gh");
  EXPECT_EQ(f->fgets(rest, sizeof rest), nullptr);
  EXPECT_EQ(f->fseek(-2, 2), 0);
  EXPECT_EQ(f->fgetc(), 'g');
  EXPECT_EQ(f->fseek(0, 7), -1);
}

TEST(igFile, WritesGoThroughThePathLayerUntranslated) {
  igTestTempDir dir;
  dir.write("Data/Logs/keep.txt", "");
  auto f = newFile();
  // Existing folders are found whatever their case; the new file keeps the name given.
  const std::string name = dir.path() + "/data\\logs\\New.TXT";
  ASSERT_NE(f->fopen(name.c_str(), "w"), nullptr);
  EXPECT_GE(f->fputs("line\r\n"), 0);
  EXPECT_EQ(f->fprintf("%d-%s\n", 42, "x"), 5);
  EXPECT_EQ(f->fputc('!'), '!');
  EXPECT_EQ(f->fwrite("ab", 1, 2), 2);
  EXPECT_GE(f->fputws(u"\u00e9"), 0);
  EXPECT_TRUE(f->hasNoError());
  f->fclose();
  EXPECT_EQ(dir.read("Data/Logs/New.TXT"), "line\r\n42-x\n!ab\xC3\xA9");

  ASSERT_NE(f->fopen(name.c_str(), "a"), nullptr);
  EXPECT_EQ(f->getOpenMode(), igFile::kAppend);
  f->fputs("+");
  f->fclose();
  EXPECT_EQ(dir.read("Data/Logs/New.TXT"), "line\r\n42-x\n!ab\xC3\xA9+");
}

TEST(igFile, OperationsOnAClosedFileFail) {
  auto f = newFile();
  char buf[8];
  EXPECT_EQ(f->fread(buf, 1, 8), -1);
  EXPECT_EQ(f->fwrite(buf, 1, 8), -1);
  EXPECT_EQ(f->fgetc(), -1);
  EXPECT_EQ(f->fputc('a'), -1);
  EXPECT_EQ(f->fgets(buf, 8), nullptr);
  EXPECT_EQ(f->fseek(0, 0), -1);
  EXPECT_EQ(f->ftell(), -1);
  EXPECT_EQ(f->fprintf("x"), -1);
  EXPECT_FALSE(f->hasNoError());
  EXPECT_EQ(f->open(igFile::kRead), igFile::kFailure);  // no name
  EXPECT_EQ(f->close(), igFile::kFailure);
}

}  // namespace fileTest
