#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "BaseKit/text/qenString.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igStringRefList.h"

using namespace Zez;
using namespace Zez::Qen;

namespace stringTest {

std::string repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST(QenString, FixedStoreKeepsWholeCharactersThatFit) {
  qenString s;
  EXPECT_EQ(s.getMaxBytes(), 1024u);
  s.set(std::string(1500, 'a'));
  EXPECT_EQ(s.getLength(), 1024u);
  EXPECT_EQ(s.getRemainingChars(), 0);
  s.append("b");
  EXPECT_EQ(s.getLength(), 1024u);
  EXPECT_EQ(s.get()[1023], 'a');

  // A new long text replaces the old one whatever the old length was.
  s.set("short");
  s.set(repeat("\xC3\xA9", 600));  // 1200 bytes of two-byte characters
  EXPECT_EQ(s.getLength(), 1024u);
  EXPECT_EQ(s.getCharCount(), 512);

  // An odd room cuts before the character that would straddle it.
  s.set(std::string(1023, 'x'));
  s.append("\xC3\xA9");
  EXPECT_EQ(s.getLength(), 1023u);
}

TEST(QenString, AppendingTwoByteCharactersIntoThreeFreeBytesAddsOne) {
  qenString s;
  s.set(std::string(1021, 'x'));
  ASSERT_EQ(s.getRemainingChars(), 3);
  s.append("\xC3\xA9\xC3\xA9\xC3\xA9");
  EXPECT_EQ(s.getLength(), 1023u);
  EXPECT_EQ(s.getChar(1021), 0xE9u);
}

TEST(QenString, CallerStoreIsZeroedAndBounded) {
  unsigned char store[10];
  std::memset(store, 0x5A, sizeof store);
  qenStringBase s(store, sizeof store);
  for (unsigned char b : store) EXPECT_EQ(b, 0);
  EXPECT_EQ(s.getMaxBytes(), 8u);
  EXPECT_EQ(s.getMaxAppendBytes(), 8u);
  s.set("abcdefghijkl");
  EXPECT_STREQ(s.get(), "abcdefgh");
  s.removeAll();
  EXPECT_TRUE(s.isEmpty());
  EXPECT_EQ(s.getRemainingChars(), 8);
  EXPECT_EQ(s.printf("%d-%d", 12345, 67890), 8);
  EXPECT_STREQ(s.get(), "12345-67");
}

TEST(QenString, SetAndAppendForms) {
  qenString s("abc", 0u);
  EXPECT_STREQ(s.get(), "abc");
  s.set("\xC3\xA9t\xC3\xA9", 2u);
  EXPECT_STREQ(s.get(), "\xC3\xA9t");
  s.appendChars("xyz", 0);
  EXPECT_STREQ(s.get(), "\xC3\xA9t");
  s.appendChars("xyz", 2);
  s.appendChars("123", -1);
  EXPECT_STREQ(s.get(), "\xC3\xA9txy123");
  s.set(static_cast<const char*>(nullptr));
  EXPECT_TRUE(s.isEmpty());
  s.set("a", nullptr, "c");
  EXPECT_STREQ(s.get(), "ac");
  s.append(3, "1", nullptr, "3");
  EXPECT_STREQ(s.get(), "ac13");
  s.append(0x20ACu);
  EXPECT_STREQ(s.get(), "ac13\xE2\x82\xAC");
  s.set(s.get() + 1);  // overlapping source
  EXPECT_STREQ(s.get(), "c13\xE2\x82\xAC");
  s.truncateChars(2);
  EXPECT_STREQ(s.get(), "c1");
  s.truncateChars(10);
  EXPECT_STREQ(s.get(), "c1");
}

TEST(QenString, PrependIsWholeOrNothing) {
  qenString s;
  s.set(std::string(1023, 'x'));
  s.prepend("ab");
  EXPECT_EQ(s.getLength(), 1023u);
  s.prepend("a");
  EXPECT_EQ(s.getLength(), 1024u);
  EXPECT_EQ(s.get()[0], 'a');
  s.prepend(static_cast<unsigned>('z'));
  EXPECT_EQ(s.get()[0], 'a');

  qenString t("bc");
  t.prepend(0xE9u);
  EXPECT_STREQ(t.get(),
               "\xC3\xA9"
               "bc");
}

TEST(QenString, PrintfCutsAtTheFormattingLimit) {
  const std::string big(1100, 'q');
  qenString s;
  EXPECT_EQ(s.printf("%s", big.c_str()), 1024);
  EXPECT_EQ(s.getLength(), 1024u);

  qenStringBuffer b;
  EXPECT_EQ(b.printf("%s", big.c_str()), 1024);
  EXPECT_EQ(b.getLength(), 1024u);
  EXPECT_EQ(b.getRemainingChars(), -1);

  b.set(big);  // a growing string takes the whole text
  EXPECT_EQ(b.getLength(), 1100u);
  EXPECT_EQ(b.appendPrintf("%d", 42), 2);
  EXPECT_EQ(b.getLength(), 1102u);

  qenString f = qenStringBase::format("%s=%d", "k", 7);
  EXPECT_STREQ(f.get(), "k=7");

  qenString8k big8;
  EXPECT_EQ(big8.printf("%s", std::string(9000, 'w').c_str()), 8192);

  // The cut never leaves half of a two-byte character behind.
  const std::string straddling = std::string(1023, 'x') + "\xC3\xA9";
  EXPECT_EQ(s.printf("%s", straddling.c_str()), 1023);
  EXPECT_EQ(s.getLength(), 1023u);
  s.removeAll();
  EXPECT_EQ(s.appendPrintf("%s", straddling.c_str()), 1023);
  EXPECT_EQ(s.getLength(), 1023u);
}

TEST(QenString, TokenizeKeepsEmptyPieces) {
  igSmartPointer<igStringRefList> out = igStringRefList::_instantiateRef();
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"a,,b,", {"a", "", "b", ""}},
      {"", {}},
      {"abc", {"abc"}},
      {",x", {"", "x"}},
  };
  for (const auto& c : cases) {
    qenString s(c.text);
    out->append("stale");
    s.tokenize(',', out);
    ASSERT_EQ(out->getCount(), static_cast<int>(c.pieces.size())) << c.text;
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      EXPECT_STREQ(out->get(static_cast<int>(i)), c.pieces[i].c_str()) << c.text;
    }
  }
}

TEST(QenString, SplitAndRemoveSub) {
  qenString key("key=");
  qenString rest("old");
  EXPECT_TRUE(key.split('=', rest));
  EXPECT_STREQ(key.get(), "key");
  EXPECT_STREQ(rest.get(), "");

  qenString plain("key");
  rest.set("keep");
  EXPECT_FALSE(plain.split('=', rest));
  EXPECT_STREQ(plain.get(), "key");
  EXPECT_STREQ(rest.get(), "keep");

  struct Case {
    int start, count;
    const char* expected;
  } cases[] = {{-1, 2,
                "a\xC3\xA9"
                "cdef"},
               {1, 0,
                "a\xC3\xA9"
                "cdef"},
               {6, 1,
                "a\xC3\xA9"
                "cdef"},
               {1, 2, "adef"},
               {4, 9,
                "a\xC3\xA9"
                "cd"}};
  for (const auto& c : cases) {
    qenString s(
        "a\xC3\xA9"
        "cdef");
    s.removeSub(c.start, c.count);
    EXPECT_STREQ(s.get(), c.expected) << c.start << "," << c.count;
  }
}

TEST(QenString, Conversions) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {{"12", true, 12}, {"12x", false, -1}, {"", true, 0}, {" 7", true, 7}, {"-3", true, -3}};
  for (const auto& c : cases) {
    int v = -1;
    EXPECT_EQ(qenString(c.text).asInt(v), c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
  float f = -1.0f;
  EXPECT_TRUE(qenString("2.5").asFloat(f));
  EXPECT_FLOAT_EQ(f, 2.5f);
  EXPECT_FALSE(qenString("2.5f").convert(f));
  EXPECT_FLOAT_EQ(f, 2.5f);
}

TEST(QenString, Comparisons) {
  EXPECT_EQ(qenStringBase::compare(nullptr, ""), 0);
  EXPECT_EQ(qenStringBase::compare("b", "a"), 1);
  EXPECT_EQ(qenStringBase::compare("a", "ab"), -1);
  EXPECT_EQ(qenStringBase::compareNoCase("ABC", "abc"), 0);
  EXPECT_EQ(qenStringBase::compareNoCase("\xC3\x89"
                                         "a",
                                         "\xC3\xA9"
                                         "A"),
            0);  // E-acute
  EXPECT_TRUE(qenString("Abc").isEqualNoCase("aBC"));
  EXPECT_FALSE(qenString("Abc").isEqualExactly("aBC"));
  // Code points, not bytes, decide the order.
  EXPECT_EQ(qenStringBase::compare("\xE2\x82\xAC", "\xC3\xA9"), 1);
}

TEST(QenString, SearchAndEdit) {
  qenString s("a/b\\c/d");
  EXPECT_EQ(s.findFirst('/'), 1);
  EXPECT_EQ(s.findNext('/', 2), 5);
  EXPECT_EQ(s.findLast('/'), 5);
  EXPECT_EQ(s.findLastSlash(), 5);
  EXPECT_EQ(s.findSubstring("c/"), 4);
  EXPECT_EQ(s.findFirst('x'), -1);
  EXPECT_EQ(qenString("\xC3\xA9xy").findSubstring("y"), 2);

  qenString r("a/b/c");
  r.replaceChar('/', 0);
  EXPECT_STREQ(r.get(), "a");
  r.set("a/b/c");
  r.replaceChar('/', 0xE9);
  EXPECT_STREQ(r.get(),
               "a\xC3\xA9"
               "b\xC3\xA9"
               "c");

  qenString n("  a \t b  ");
  n.trimAndNormalizeSpace();
  EXPECT_STREQ(n.get(), "a b");
  qenString t("  x y  ");
  t.trimSpace();
  EXPECT_STREQ(t.get(), "x y");

  qenString u("abc\xC3\xA9");
  u.toUpper();
  EXPECT_STREQ(u.get(), "ABC\xC3\x89");
  u.toLower();
  EXPECT_STREQ(u.get(), "abc\xC3\xA9");

  struct Strip {
    const char* text;
    const char* rest;
    int removed;
  } strips[] = {{"Guard12", "Guard", 2}, {"123", "", 3}, {"", "", 0}, {"a1b", "a1b", 0}};
  for (const auto& c : strips) {
    qenString g(c.text);
    EXPECT_EQ(g.StripSuffixNumbers(), c.removed) << c.text;
    EXPECT_STREQ(g.get(), c.rest) << c.text;
  }
}

TEST(QenString, FileNameOperations) {
  EXPECT_TRUE(qenString("ui.xml").checkFileExtension(".XML"));
  EXPECT_FALSE(qenString("ui.xmlx").checkFileExtension(".xml"));

  struct Case {
    const char* text;
    bool hasExt;
    const char* withoutExt;
    const char* extOnly;
    const char* noPath;
    const char* pathOnly;
  } cases[] = {
      {"dir.old\\file", false, "dir.old\\file", "", "file", "dir.old"},
      {"a\\b", false, "a\\b", "", "b", "a"},
      {"map.xml", true, "map", ".xml", "map.xml", "map.xml"},
      {"data/ui/x.tar.gz", true, "data/ui/x.tar", ".gz", "x.tar.gz", "data/ui"},
      {"..", false, ".", ".", "..", ".."},  // ".." has no extension, yet loses its last dot
  };
  for (const auto& c : cases) {
    qenString s(c.text);
    EXPECT_EQ(s.hasFileExtension(), c.hasExt) << c.text;
    s.removeFileExtension();
    EXPECT_STREQ(s.get(), c.withoutExt) << c.text;
    s.set(c.text);
    s.keepFileExtension();
    EXPECT_STREQ(s.get(), c.extOnly) << c.text;
    s.set(c.text);
    s.stripPath();
    EXPECT_STREQ(s.get(), c.noPath) << c.text;
    s.set(c.text);
    s.keepPathFromFileName();
    EXPECT_STREQ(s.get(), c.pathOnly) << c.text;
  }

  qenString m("map.xml");
  m.appendToFilename("_old");
  EXPECT_STREQ(m.get(), "map_old.xml");
  qenString plain("readme");
  plain.appendToFilename("_old");
  EXPECT_STREQ(plain.get(), "readme_old");

  qenString e("file");
  e.appendFileExtension("txt");
  EXPECT_STREQ(e.get(), "file.txt");
  e.appendFileExtension(".TXT");
  EXPECT_STREQ(e.get(), "file.txt");
  e.appendFileExtension(".log");
  EXPECT_STREQ(e.get(), "file.txt.log");

  struct Q {
    const char* in;
    const char* out;
  } quals[] = {{"data/ui", "data/ui/"}, {"data\\ui", "data\\ui\\"}, {"", ""}, {"x/", "x/"}};
  for (const auto& q : quals) {
    qenString s(q.in);
    s.qualifyPath();
    EXPECT_STREQ(s.get(), q.out) << q.in;
  }
}

TEST(QenString, PathBuilders) {
  const std::string game = GetGamePath();
  qenString s;
  s.MakeFullRoomPath("Port");
  EXPECT_EQ(std::string(s.get()), game + "\\data\\World\\Rooms\\Port\\Port");
  s.GetFullPath("C:\\x");
  EXPECT_STREQ(s.get(), "C:\\x");
  s.GetFullPath("data\\a.ini");
  EXPECT_EQ(std::string(s.get()), game + "\\data\\a.ini");
  s.set("b.txt");
  s.MakeFullPath("dir");
  EXPECT_EQ(std::string(s.get()), game + "\\dir\\b.txt");
  s.MakeFullPath(nullptr, "f");
  EXPECT_EQ(std::string(s.get()), game + "\\f");

  const std::string out = GetGameOutputPath();
  s.set("D:\\keep");
  s.GetOutputPath(nullptr);
  EXPECT_STREQ(s.get(), "D:\\keep");
  s.set("log.txt");
  s.GetOutputPath(nullptr);
  EXPECT_EQ(std::string(s.get()), out + "\\log.txt");
  s.GetOutputPath("E:\\z");
  EXPECT_STREQ(s.get(), "E:\\z");

  // Each temporary name is new and its file already exists, private to this user.
  s.MakeTempFilename("t.bin");
  const std::string temp = s.get();
  qenString again;
  again.MakeTempFilename("t.bin");
  const std::string temp2 = again.get();
  struct stat st {};
  ASSERT_EQ(::stat(temp.c_str(), &st), 0) << temp;
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_NE(temp, temp2);
  ASSERT_GE(temp.size(), 14u);
  EXPECT_EQ(temp.substr(temp.size() - 4), ".bin");
  EXPECT_NE(temp.find("/t_"), std::string::npos);
  std::remove(temp.c_str());
  std::remove(temp2.c_str());
}

TEST(QenString, UnicodeBuffers) {
  qenString s("h\xC3\xA9\xF0\x9F\x98\x80");
  const uint16_t* w = s.getUnicode();
  EXPECT_EQ(w[0], u'h');
  EXPECT_EQ(w[1], 0xE9);
  EXPECT_EQ(w[2], 0xD83D);
  EXPECT_EQ(w[3], 0xDE00);
  EXPECT_EQ(w[4], 0);

  qenString back;
  back.set(w);
  EXPECT_STREQ(back.get(), s.get());
  back.append(w);
  EXPECT_EQ(back.getLength(), 2 * s.getLength());
  EXPECT_STREQ(qenUnicodeToMBCS(w), s.get());

  // Long texts are cut at a whole character inside the 4096-unit buffer.
  const std::string longText = std::string(4094, 'a') + "\xF0\x9F\x98\x80";
  const uint16_t* cut = qenMBCSToUnicode(longText.c_str());
  size_t n = 0;
  while (cut[n] != 0) ++n;
  EXPECT_EQ(n, 4094u);
}

TEST(QenString, CopiesAndBuffersInPlace) {
  qenString a("one");
  qenString b(a);
  b.append("two");
  EXPECT_STREQ(a.get(), "one");
  EXPECT_STREQ(b.get(), "onetwo");
  a = b;
  EXPECT_STREQ(a.get(), "onetwo");

  qenString8k k1("x", "y", "z");
  qenString8k k2(k1);
  EXPECT_STREQ(k2.get(), "xyz");

  alignas(qenStringBuffer) unsigned char raw[sizeof(qenStringBuffer)];
  qenStringBuffer_construct_(raw);
  auto* buf = reinterpret_cast<qenStringBuffer*>(raw);
  EXPECT_TRUE(buf->isEmpty());
  buf->set(std::string(5000, 'g'));
  EXPECT_EQ(buf->getLength(), 5000u);
  qenStringBuffer_destruct_(raw);
}

}  // namespace stringTest
