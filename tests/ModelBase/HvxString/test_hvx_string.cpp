#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HvxTestSupport.h"
#include "ModelBase/HvxString/HvxStrItr.h"
#include "ModelBase/HvxString/HvxString.h"

namespace hvxStringTest {

struct ConstString : HvxString {
  explicit ConstString(const char* t) : HvxString(t, false) { _sizeFlags |= FLAG_FIXED; }
};

// Output of a FILE* writer, kept in memory.
struct MemoryFile {
  char* bytes = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&bytes, &size);
  ~MemoryFile() {
    if (f) std::fclose(f);
    std::free(bytes);
  }
  std::string contents() {
    std::fflush(f);
    return std::string(bytes, size);
  }
};

// Input of a FILE* reader.
struct ReadFile {
  std::string bytes;
  FILE* f;
  explicit ReadFile(std::string b) : bytes(std::move(b)), f(fmemopen(bytes.data(), bytes.size(), "rb")) {}
  ~ReadFile() { std::fclose(f); }
};

// Refuses every block.
struct RefusingHeap : HvxHeap {
  void* allocate(uint32_t) override { return nullptr; }
  void handOver(HvxHeap*) override {}
  int32_t release(void*) override { return 1; }
};

struct NoHeapAllowed : HvxHeap {
  int allocated = 0;
  void* allocate(uint32_t size) override {
    ++allocated;
    return new char[size];
  }
  void handOver(HvxHeap*) override {}
  int32_t release(void* p) override {
    delete[] static_cast<char*>(p);
    return 0;
  }
};

// ---- Characters and bytes -------------------------------------------------------------------

TEST(HvxStringChars, PositionsAreCharactersAndTheLengthIsBytes) {
  HvxString s(kANB);
  EXPECT_EQ(s.byteLength(), 4);
  EXPECT_EQ(s.charCount(), 3);
  EXPECT_EQ(s[0], 'a');
  EXPECT_EQ(s[1], 0xF1);
  EXPECT_EQ(s[2], 'b');
  EXPECT_EQ(s.getUnsafe(2), s.data() + 3);
  EXPECT_EQ(*s.getUnsafe(2), 'b');
  EXPECT_EQ(s.getUnsafe(3), s.data() + 4);
  EXPECT_EQ(s.getUnsafe(4), nullptr);
  EXPECT_TRUE(s.isValidUtf8());

  char out[16];
  EXPECT_EQ(s.copyChars(out, 1, 5), 2);
  EXPECT_STREQ(out,
               "\xC3\xB1"
               "b");
  EXPECT_EQ(s.copyChars(out, 0, 2), 2);
  EXPECT_STREQ(out, "a\xC3\xB1");
  EXPECT_EQ(s.copyChars(out, 4, 1), 0);
  EXPECT_STREQ(out, "");
  EXPECT_STREQ(s.getSafe(out, 1, 1), "\xC3\xB1");
  EXPECT_EQ(s.getSafe(nullptr, 1, 1), nullptr);

  ErrorCapture capture;
  HvxString none;
  EXPECT_EQ(none[0], 0);
  EXPECT_EQ(s[-1], 0);
  EXPECT_EQ(s[4], 0);
  EXPECT_EQ(s[3], 0);  // the end: a seek that lands on it succeeds
  EXPECT_EQ(capture.take(),
            "HvxString::operator[] - internal buffer was NULL\n"
            "HvxString::operator[] - request for negative index\n"
            "HvxString::operator[] - failed seek to index (too large?)\n");
  EXPECT_EQ(s.codePointAt(9), 0);
  EXPECT_STREQ(none.getUnsafe(0), "");
  EXPECT_FALSE(HvxString("a\xC3(").isValidUtf8());
}

TEST(HvxStringChars, LentStoreWithAKnownTextLength) {
  char store[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};  // no NUL anywhere
  HvxString s(store, sizeof store, 3, false);
  EXPECT_EQ(s.byteLength(), 3);
  EXPECT_EQ(s.charCount(), 3);
  EXPECT_EQ(s[2], 'c');
  EXPECT_EQ(s[3], 0);
  EXPECT_EQ(s.put("xy"), 0);
  EXPECT_EQ(text(s), "xy");
  EXPECT_EQ(s.data(), store);
}

TEST(HvxStringChars, NumbersAtACharacter) {
  ErrorCapture capture;
  EXPECT_EQ(HvxString("12x").atol(0), 12);
  EXPECT_EQ(HvxString("x-34").atol(1), -34);
  EXPECT_DOUBLE_EQ(HvxString("\xC3\xB1"
                             "3.5")
                       .atof(1),
                   3.5);
  EXPECT_EQ(capture.take(), "");
  struct Row {
    const char* text;
    int32_t at;
    std::string line;
  } rows[] = {
      {"\xC3\xB1"
       "1",
       0, "HvxString::atol - not a Unicode set number\n"},
      {"\xC2\xB2", 0, "HvxString::atol - non-ASCII numbers not currently supported\n"},
      {"12", 5, "HvxString::atol - unable to seek to index (too large?)\n"},
      {"", 0, "HvxString::atol - internal buffer empty or NULL\n"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(HvxString(row.text).atol(row.at), static_cast<int32_t>(0x80000000u)) << row.text;
    EXPECT_EQ(capture.take(), row.line);
    EXPECT_DOUBLE_EQ(HvxString(row.text).atof(row.at), -1.0) << row.text;
    capture.take();
  }
}

// ---- Comparison -----------------------------------------------------------------------------

TEST(HvxStringCompare, CodePointOrder) {
  struct Row {
    const char* a;
    const char* b;
    int32_t exact, noCase;
  } rows[] = {
      {"abc", "abd", -1, -1},
      {"abd", "abc", 1, 1},
      {"ab", "abc", -1, -1},
      {"abc", "ab", 1, 1},
      {"", "", 0, 0},
      {"abc", "abc", 0, 0},
      {"abc", "ABC", 1, 0},
      {"Stra\xC3\x9F"
       "e",
       "STRASSE", 1, 1},  // ß has no upper form and stays above S
      {"h\xC3\xA9llo", "H\xC3\x89LLO", 1, 0},
      {"\xC3\xA9", "f", 1, 1},  // code points, not bytes
      {"\xEF\xBD\x81", "\xF0\x9F\x98\x80", -1, -1},
  };
  for (const Row& row : rows) {
    HvxString a(row.a), b(row.b);
    EXPECT_EQ(a.compare(&b), row.exact) << row.a << " / " << row.b;
    EXPECT_EQ(a.compare(row.b), row.exact) << row.a << " / " << row.b;
    EXPECT_EQ(a.compareNoCase(&b), row.noCase) << row.a << " / " << row.b;
    EXPECT_EQ(a < b, row.exact < 0);
    EXPECT_EQ(a > b, row.exact > 0);
  }
  EXPECT_EQ(HvxString("a").compare(static_cast<const char*>(nullptr)), -1);
  EXPECT_EQ(HvxString().compare(""), 0);
}

TEST(HvxStringCompare, EqualityAndItsRefusals) {
  ErrorCapture capture;
  HvxString a(kANB), b(kANB), c("a");
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a != c);
  EXPECT_TRUE(a == kANB);
  EXPECT_TRUE(HvxString() == "");
  EXPECT_FALSE(a.equals(static_cast<const HvxString*>(nullptr)));
  EXPECT_FALSE(a.equals(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(a.notEquals(static_cast<const char*>(nullptr)));
  EXPECT_EQ(capture.take(),
            "HvxString::equals - can not compare to NULL HvxString\n"
            "HvxString::equals - can not compare to NULL string\n"
            "HvxString::equals - can not compare to NULL string\n");
}

TEST(HvxStringCompare, LikeAndSameAtCharacters) {
  ErrorCapture capture;
  HvxString s("x\xC3\x89t\xC3\xA9 ok");  // xÉté ok
  EXPECT_TRUE(s.isLikeAt("\xC3\xA9T\xC3\x89", 1));
  EXPECT_FALSE(s.isLikeAt("\xC3\xA9T\xC3\x89", 2));
  EXPECT_TRUE(s.startsLike("X"));
  EXPECT_FALSE(s.isLikeAt("", 0));
  EXPECT_FALSE(s.isLikeAt("x", 40));
  EXPECT_FALSE(s.isLikeAt(" okay", 4));  // runs past the end
  HvxString tail("OK");
  EXPECT_TRUE(s.endsLike(&tail));
  EXPECT_TRUE(s.endsLike(" OK"));
  EXPECT_FALSE(s.endsSame("OK"));
  EXPECT_TRUE(s.endsSame(" ok"));
  HvxString sub("t\xC3\xA9");
  EXPECT_TRUE(s.isSameAt(&sub, 2));
  EXPECT_FALSE(s.isSameAt(&sub, 1));
  EXPECT_TRUE(s.isSameAt("\xC3\x89", 1));
  EXPECT_TRUE(s.startsSame("x"));
  EXPECT_TRUE(s.charEquals(0xC9, 1));
  EXPECT_TRUE(s.charEqualsNoCase(0xE9, 1));
  EXPECT_FALSE(s.charEquals('x', 40));
  EXPECT_EQ(capture.take(), "");

  HvxString longer("far too long to be a suffix");
  EXPECT_FALSE(s.endsLike(static_cast<const HvxString*>(nullptr)));
  EXPECT_FALSE(s.endsLike(&longer));
  EXPECT_FALSE(s.endsLike(static_cast<const char*>(nullptr)));
  EXPECT_FALSE(s.endsLike("far too long to be a suffix"));
  EXPECT_FALSE(s.endsSame(&longer));
  EXPECT_FALSE(s.endsSame(static_cast<const char*>(nullptr)));
  EXPECT_FALSE(s.endsSame("far too long to be a suffix"));
  EXPECT_EQ(capture.take(),
            "HvxString::endsLike - can't compare to NULL HvxString\n"
            "HvxString::endsLike - we aren't big enough to compare\n"
            "HvxString::endsLike - can't compare to NULL string\n"
            "HvxString::endsLike - we are too small to compare\n"
            "HvxString::endsSame - we aren't big enough to compare\n"
            "HvxString::endsSame - can't compare to NULL string\n"
            "HvxString::endsSame - we are too small to compare\n");
}

// ---- Search ---------------------------------------------------------------------------------

TEST(HvxStringSearch, ResultsAreCharacterIndexes) {
  ErrorCapture capture;
  HvxString s(
      "a\xC3\xB1"
      "b\xE2\x82\xAC"
      "b");  // a ñ b € b
  EXPECT_EQ(s.findString("b"), 2);
  EXPECT_EQ(s.findString("b", 3), 4);
  EXPECT_EQ(s.findString("\xE2\x82\xAC"), 3);
  EXPECT_EQ(s.findString("z"), -1);
  EXPECT_EQ(s.findString("a", 9), -1);
  EXPECT_EQ(s.findCodePoint(0x20AC), 3);
  EXPECT_EQ(s.findCodePoint(0x200000), -2);
  HvxString needle("b");
  EXPECT_EQ(s.findString(&needle, 3), 4);
  EXPECT_EQ(s.findLast(&needle), 4);
  EXPECT_EQ(s.findLast("b", 0), 4);
  EXPECT_EQ(s.findLast("b\xE2\x82\xAC", 0), 2);
  EXPECT_EQ(s.findLast("b", 5), -1);
  EXPECT_EQ(s.findLast("too many characters", 0), -1);
  EXPECT_EQ(s.findLastCodePoint(0xF1), 1);
  EXPECT_EQ(s.findChar('b'), 2);
  EXPECT_EQ(s.findLastOf('b'), 4);
  EXPECT_EQ(s.findChar(static_cast<char>(0xF1)), -1);  // only ASCII bytes can match
  EXPECT_EQ(s.findFirstOf("xb"), 2);
  EXPECT_EQ(s.findFirstOf("\xF1"), 1);  // a byte value equal to the code point
  HvxString set(
      "\xE2\x82\xAC"
      "q");
  EXPECT_EQ(s.findFirstOf(&set), 3);
  EXPECT_EQ(s.findFirstOf(set), 3);
  EXPECT_EQ(s.findFirstOf(static_cast<const char*>(nullptr)), -1);
  EXPECT_EQ(capture.take(), "");

  EXPECT_EQ(s.findString(static_cast<const char*>(nullptr)), -1);
  EXPECT_EQ(s.findString(static_cast<const HvxString*>(nullptr)), -1);
  EXPECT_EQ(s.findString("\xB1"), -1);
  EXPECT_EQ(capture.take(),
            "HvxString::findString - can not find a NULL string\n"
            "HvxString::findString - can not find a NULL HvxString\n"
            "HvxString::findString - input not on a valid initial byte\n");

  HvxString digits("1234abc");
  EXPECT_EQ(digits.span("0123456789"), 4);
  EXPECT_EQ(digits.span("4321cba"), 7);
  EXPECT_EQ(digits.span(static_cast<const char*>(nullptr)), -1);
}

// ---- Modification ---------------------------------------------------------------------------

TEST(HvxStringEdit, PutAppendPrependCountCharacters) {
  HvxString s;
  EXPECT_EQ(s.put(kANB, 2), 0);
  EXPECT_EQ(text(s), "a\xC3\xB1");
  EXPECT_EQ(s.byteLength(), 3);
  EXPECT_EQ(s.put(kANB, 0), 0);  // 0 means all of it
  EXPECT_EQ(text(s), kANB);
  EXPECT_EQ(s.put(kANB, 9), 0);
  EXPECT_EQ(text(s), kANB);
  EXPECT_EQ(s.append("xyz", 0), 0);
  EXPECT_EQ(text(s), kANB);
  EXPECT_EQ(s.append("\xE2\x82\xAC"
                     "yz",
                     2),
            0);
  EXPECT_EQ(text(s), std::string(kANB) +
                         "\xE2\x82\xAC"
                         "y");
  EXPECT_EQ(s.prepend("\xC3\xA9"
                      "ab",
                      1),
            0);
  EXPECT_EQ(s.charCount(), 6);
  EXPECT_EQ(s[0], 0xE9);
  EXPECT_EQ(s.appendCodePoint(0x1F600), 0);
  EXPECT_EQ(s.appendCodePoint(0x200000), 0);
  EXPECT_EQ(s.prependCodePoint('>'), 0);
  EXPECT_EQ(s.append('!'), 0);
  EXPECT_EQ(text(s), ">\xC3\xA9" + std::string(kANB) +
                         "\xE2\x82\xAC"
                         "y\xF0\x9F\x98\x80!");
  HvxString other("<<");
  EXPECT_EQ(s.prepend(&other), 0);
  s += "#";
  EXPECT_EQ(s[0], '<');
  EXPECT_TRUE(s.endsSame("!#"));

  ErrorCapture capture;
  EXPECT_EQ(s.put(static_cast<const char*>(nullptr)), -2);
  EXPECT_EQ(s.append(static_cast<const char*>(nullptr)), -2);
  EXPECT_EQ(s.prepend(static_cast<const char*>(nullptr)), -2);
  EXPECT_EQ(capture.take(), codeLine(-2) + "HvxString::append - NULL pointer input\n" + codeLine(-2) + codeLine(-2));

  HvxString grown(8, "abcdef", true);
  EXPECT_EQ(grown.prepend("xyz"), 0);  // grows by the minimum step
  EXPECT_EQ(grown.size(), 41u);
  EXPECT_EQ(text(grown), "xyzabcdef");
}

TEST(HvxStringEdit, GrowthFailureChangesNothing) {
  ErrorCapture capture;
  char store[6] = "abc";
  HvxString s(store, sizeof store, false);
  EXPECT_EQ(s.append("def"), -12);
  EXPECT_EQ(text(s), "abc");
  EXPECT_EQ(capture.take(),
            "HvxBuffer::ensure - attempt to resize/extend not allowed\n"
            "HvxString::append - could not increase buffer to accommodate\n" +
                codeLine(-12));
  EXPECT_EQ(s.prepend("xyz"), -12);
  EXPECT_EQ(text(s), "abc");
  EXPECT_EQ(capture.take(),
            "HvxBuffer::ensure - attempt to resize/extend not allowed\n"
            "HvxString::prepend - memory allocation error\n" +
                codeLine(-12));
  EXPECT_EQ(s.append("de"), 0);
  EXPECT_EQ(text(s), "abcde");
}

// Every string write that first needs its own copy of the text, named as its refusal line names it.
struct WriteRow {
  const char* name;
  std::function<int32_t()> op;
};
std::vector<WriteRow> stringWrites(HvxString& s) {
  return {
      {"put", [&] { return s.put("x"); }},         {"append", [&] { return s.append("x"); }},
      {"prepend", [&] { return s.prepend("x"); }}, {"replace", [&] { return s.replace("x", 0, 1); }},
      {"snipHead", [&] { return s.snipHead(1); }}, {"snipTail", [&] { return s.snipTail(1); }},
      {"trimHead", [&] { return s.trimHead(); }},  {"trimTail", [&] { return s.trimTail(); }},
      {"trim", [&] { return s.trim(); }},          {"truncate", [&] { return s.truncate(1); }},
  };
}

TEST(HvxStringEdit, ConstStringRefusals) {
  ErrorCapture capture;
  ConstString s("c\xC3\xA9 ");
  for (const WriteRow& row : stringWrites(s)) {
    EXPECT_EQ(row.op(), -14) << row.name;
    EXPECT_EQ(capture.take(),
              std::string("HvxString::") + row.name + " - attempted write to const string\n" + codeLine(-14));
    EXPECT_EQ(text(s), "c\xC3\xA9 ");
  }
  EXPECT_EQ(s.toUpper(), -14);
  EXPECT_EQ(s.getUnsafe(1), nullptr);
  EXPECT_EQ(capture.take(), codeLine(-14) + "HvxString::getUnsafe - attempted exposure to const string\n");
  // A refused clear leaves the text readable: its length stays with it.
  EXPECT_EQ(s.clear(), -14);
  EXPECT_EQ(capture.take(), "HvxBuffer::clear - attempted clear of const\n");
  EXPECT_EQ(s.byteLength(), 4);
  EXPECT_EQ(s.charCount(), 3);
  EXPECT_TRUE(s == "c\xC3\xA9 ");

  const char* lent = "abc";
  HvxString borrowed(lent, false);
  EXPECT_EQ(borrowed.append("d"), 0);
  EXPECT_STREQ(lent, "abc");
  EXPECT_EQ(text(borrowed), "abcd");
}

TEST(HvxStringEdit, AFailedCopyOfABorrowedTextRefusesTheWriteWithTheOperationsLine) {
  RefusingHeap heap;
  SettingsGuard guard;
  ErrorCapture capture;
  const char* lent = "c\xC3\xA9 ";
  HvxString s(lent, false);
  HvxBuffer::setHeap(&heap);
  const std::string copyFailed =
      "HvxBuffer::alloc - failed allocating 5 bytes\n"
      "HvxBuffer::convert - failed to allocate fresh buffer\n";
  for (const WriteRow& row : stringWrites(s)) {
    EXPECT_EQ(row.op(), -14) << row.name;
    EXPECT_EQ(capture.take(),
              copyFailed + "HvxString::" + row.name + " - failed to convert const string\n" + codeLine(-14));
    EXPECT_EQ(s.data(), lent) << row.name;
    EXPECT_EQ(text(s), lent) << row.name;
  }
  EXPECT_EQ(s.getUnsafe(1), nullptr);
  EXPECT_EQ(capture.take(), copyFailed + "HvxString::getUnsafe - failed to convert const string\n");
}

TEST(HvxStringEdit, ReplaceCountsCharacters) {
  struct Row {
    const char* start;
    std::function<int32_t(HvxString&)> op;
    int32_t code;
    const char* result;
  } rows[] = {
      {kANB, [](HvxString& s) { return s.replace("XY", 1, 1); }, 0, "aXYb"},
      {kANB, [](HvxString& s) { return s.replace("\xE2\x82\xAC", 0, -1); }, 0, "\xE2\x82\xAC"},
      {kANB, [](HvxString& s) { return s.replace("!", 2, 40); }, 0, "a\xC3\xB1!"},
      {kANB, [](HvxString& s) { return s.replace("!", 3, 1); }, 0,
       "a\xC3\xB1"
       "b!"},
      {kANB, [](HvxString& s) { return s.replace("!", 4, 1); }, -3, kANB},
      {"", [](HvxString& s) { return s.replace("new", 3, 1); }, 0, "new"},
      {kANB, [](HvxString& s) { return s.setCodePoint(0x20AC, 0); }, 0,
       "\xE2\x82\xAC\xC3\xB1"
       "b"},
      {kANB, [](HvxString& s) { return s.setCodePoint('n', 1); }, 0, "anb"},
      {kANB, [](HvxString& s) { return s.replaceCodePoint('z', 3, 1); }, 0,
       "a\xC3\xB1"
       "bz"},
      {kANB, [](HvxString& s) { return s.replaceCodePoint('z', 4, 1); }, 0,
       "a\xC3\xB1"
       "bz"},
      {kANB, [](HvxString& s) { return s.replaceCodePoint('z', 5, 1); }, -3, kANB},
  };
  for (const Row& row : rows) {
    HvxString s(row.start);
    EXPECT_EQ(row.op(s), row.code) << row.start;
    EXPECT_EQ(text(s), row.result) << row.start;
  }
  ErrorCapture capture;
  HvxString s(kANB);
  s.replaceCodePoint('z', 5, 1);
  EXPECT_EQ(capture.take(), "HvxString::replace - location is beyond our string\n" + codeLine(-3));
}

TEST(HvxStringEdit, SnipAndTruncateByCharacters) {
  struct Row {
    const char* start;
    std::function<int32_t(HvxString&)> op;
    int32_t code;
    const char* result;
  } rows[] = {
      {kANB, [](HvxString& s) { return s.snipHead(2); }, 0, "b"},
      {kANB, [](HvxString& s) { return s.snipHead(5); }, 0, ""},
      {kANB, [](HvxString& s) { return s.snipTail(2); }, 0, "a"},
      {kANB, [](HvxString& s) { return s.snipTail(3); }, 0, ""},
      {kANB, [](HvxString& s) { return s.snipTail(7); }, 0, ""},
      {kANB, [](HvxString& s) { return s.truncate(2); }, 0, "a\xC3\xB1"},
      {kANB, [](HvxString& s) { return s.truncate(3); }, 0, kANB},
      {kANB, [](HvxString& s) { return s.truncate(9); }, 0, kANB},
      {kANB, [](HvxString& s) { return s.truncate(0); }, 0, ""},
      // The rest starts with a continuation byte: the change stands and is reported.
      {"\xC3\xA9\xA9x", [](HvxString& s) { return s.snipHead(1); }, -10, "\xA9x"},
  };
  for (const Row& row : rows) {
    HvxString s(row.start);
    EXPECT_EQ(row.op(s), row.code) << row.start;
    EXPECT_EQ(text(s), row.result) << row.start;
  }
  HvxString none;
  EXPECT_EQ(none.truncate(0), -4);
}

TEST(HvxStringEdit, TrimUsesUnicodeSpaces) {
  const std::string ideo = "\xE3\x80\x80";  // U+3000
  struct Row {
    std::string start;
    int32_t (HvxString::*op)();
    std::string result;
  } rows[] = {
      {"  ", &HvxString::trimTail, " "},
      {"  ", &HvxString::trim, ""},
      {" ", &HvxString::trimTail, " "},
      {" " + ideo + "x", &HvxString::trimHead, "x"},
      {"x " + ideo, &HvxString::trimTail, "x"},
      {ideo + ideo, &HvxString::trimTail, ideo},
      {ideo, &HvxString::trimTail, ideo},
      {" \xC2\xA0 x \xC2\xA0", &HvxString::trim, "x"},
      {"", &HvxString::trim, ""},
  };
  for (const Row& row : rows) {
    HvxString s(row.start.c_str());
    EXPECT_EQ((s.*row.op)(), 0) << row.start;
    EXPECT_EQ(text(s), row.result) << '"' << row.start << '"';
  }
}

TEST(HvxStringEdit, CaseConversionRebuildsWhenALengthChanges) {
  struct Row {
    const char* start;
    bool upper;
    const char* result;
  } rows[] = {
      {"\xC5\xBF"
       "a",
       true, "SA"},               // long s: two bytes become one
      {"a\xC5\xBF", true, "AS"},  // the change comes late; the rebuild starts over
      {"\xC4\xB1"
       "a",
       true,
       "\xC4\xB0"
       "A"},  // dotless i, in place
      {"\xC4\xB0"
       "A",
       false,
       "\xC4\xB1"
       "a"},
      {"stra\xC3\x9F"
       "e",
       true,
       "STRA\xC3\x9F"
       "E"},
      {"\xC3\x80\xC3\x89 Z", false, "\xC3\xA0\xC3\xA9 z"},
      {"\xC5\xBF\xFF"
       "a",
       true,
       "S\xFF"
       "A"},  // malformed bytes are kept
      {"", true, ""},
  };
  for (const Row& row : rows) {
    HvxString s(row.start);
    EXPECT_EQ(row.upper ? s.toUpper() : s.toLower(), 0) << row.start;
    EXPECT_EQ(text(s), row.result) << row.start;
  }
}

TEST(HvxStringEdit, SetFromInt) {
  struct Row {
    int32_t value, second;
    const char* result;
  } rows[] = {
      {-45, 0, "-45"}, {0, 0, "0"}, {7, -1, "old"}, {INT32_MIN, 3, "-2147483648"}, {2147483647, 0, "2147483647"}};
  for (const Row& row : rows) {
    HvxString s("old");
    s.setFromInt(row.value, row.second);
    EXPECT_EQ(text(s), row.result);
  }
}

TEST(HvxStringEdit, CodePage1252AndFolding) {
  const unsigned char bytes[] = {0x80, 'a', 0x85, 0x00, 0x91};
  HvxString plain, ascii;
  EXPECT_EQ(plain.appendCodePage1252(bytes, sizeof bytes, 0), 3);
  EXPECT_EQ(text(plain),
            "\xE2\x82\xAC"
            "a\xE2\x80\xA6\xE2\x80\x98");
  EXPECT_EQ(ascii.appendCodePage1252(bytes, sizeof bytes, 1), 3);
  EXPECT_EQ(text(ascii),
            "\xE2\x82\xAC"
            "a...'");
  EXPECT_EQ(plain.appendCodePage1252(nullptr, 3, 0), -1);

  HvxString source(
      "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
      "e \xD0\xB6\xC2\xB2");  // Crème brûlée ж²
  HvxString target(">");
  EXPECT_TRUE(HvxString::foldToAscii(&source, &target));
  EXPECT_EQ(text(target), ">Creme brulee \xC2\xB2");
  EXPECT_FALSE(HvxString::foldToAscii(nullptr, &target));
  EXPECT_FALSE(HvxString().foldToAscii(&target));
  EXPECT_TRUE(source.foldToAscii(&target));
}

// ---- Serialised form ------------------------------------------------------------------------

TEST(HvxStringSerial, WritesLengthColonBytesAndNul) {
  struct Row {
    const char* text;
    std::string form;
  } rows[] = {
      {"abc", std::string("3:abc", 6)},
      {"", std::string("0:", 3)},
      {"a b", std::string("3:a b", 6)},
      {kANB, std::string("4:a\xC3\xB1"
                         "b",
                         7)},
  };
  for (const Row& row : rows) {
    HvxString s(row.text);
    MemoryFile out;
    EXPECT_EQ(s.serialize(out.f), static_cast<int32_t>(row.form.size()));
    EXPECT_EQ(out.contents(), row.form);

    char buffer[32];
    char* cursor = buffer;
    EXPECT_EQ(s.serialize(&cursor, buffer + sizeof buffer), static_cast<int32_t>(row.form.size()));
    EXPECT_EQ(std::string(buffer, cursor), row.form);

    ReadFile in(row.form + row.form);
    for (int copy = 0; copy < 2; ++copy) {
      std::unique_ptr<HvxString> back(HvxString::deserialize(in.f));
      ASSERT_TRUE(back) << row.text;
      EXPECT_EQ(text(*back), row.text);
      EXPECT_EQ(back->byteLength(), s.byteLength());
    }
    const char* read = buffer;
    char* readCursor = const_cast<char*>(read);
    std::unique_ptr<HvxString> back(HvxString::deserialize(&readCursor, cursor));
    ASSERT_TRUE(back);
    EXPECT_EQ(text(*back), row.text);
    EXPECT_EQ(readCursor, cursor);
  }
}

TEST(HvxStringSerial, CursorWriteNeedsRoomForTheWholeForm) {
  HvxString s("abc");
  char buffer[6];
  char* cursor = buffer;
  EXPECT_EQ(s.serialize(&cursor, buffer + 5), -3);
  EXPECT_EQ(cursor, buffer);
  EXPECT_EQ(s.serialize(&cursor, buffer + 6), 6);
  EXPECT_EQ(s.serialize(&cursor, buffer + 6), -3);
  EXPECT_EQ(s.serialize(nullptr, buffer + 6), -4);
  char* none = nullptr;
  EXPECT_EQ(s.serialize(&none, nullptr), -4);
  EXPECT_EQ(s.serialize(static_cast<FILE*>(nullptr)), -2);
}

TEST(HvxStringSerial, CursorReadRefusals) {
  ErrorCapture capture;
  struct Row {
    std::string bytes;
    bool bounded;
    std::string line;
  } rows[] = {
      {std::string("", 1), true, "HvxString::deserialize - NULL or empty buffer"},
      {std::string("abc", 4), true, "HvxString::deserialize - failed buffer scan"},
      {std::string("-3:abc", 7), true, "HvxString::deserialize - scanned invalid string length"},
      {std::string("3abc", 5), true, "HvxString::deserialize - no colon in the buffer"},
      {std::string("5:abc", 6), true, "HvxString::deserialize - refusing to read beyond end"},
      {std::string("3:abc", 5), true, "HvxString::deserialize - refusing to read beyond end"},
      {std::string("2147483647:x", 13), true, "HvxString::deserialize - refusing to read beyond end"},
      // Without an end the text must hold the announced bytes before its NUL.
      {std::string("5:abc", 6), false, "HvxString::deserialize - refusing to read beyond end"},
      {std::string("999999999999:x", 15), false, "HvxString::deserialize - refusing to read beyond end"},
  };
  for (const Row& row : rows) {
    std::string bytes = row.bytes;
    char* cursor = bytes.data();
    char* end = row.bounded ? bytes.data() + bytes.size() : nullptr;
    EXPECT_EQ(HvxString::deserialize(&cursor, end), nullptr) << row.bytes;
    EXPECT_EQ(cursor, bytes.data());
    EXPECT_EQ(capture.take(), row.line + "\n") << row.bytes;
  }
  char buffer[4] = "1:a";
  char* cursor = buffer + 4;
  EXPECT_EQ(HvxString::deserialize(&cursor, buffer + 4), nullptr);
  EXPECT_EQ(HvxString::deserialize(nullptr, nullptr), nullptr);
  EXPECT_EQ(capture.take(),
            "HvxString::deserialize - beyond buffer end\n"
            "HvxString::deserialize - NULL or empty buffer\n");

  // An unbounded read of a well-formed text stops behind its NUL.
  std::string two(
      "2:ab\0"
      "1:c\0",
      10);
  char* p = two.data();
  std::unique_ptr<HvxString> first(HvxString::deserialize(&p, nullptr));
  std::unique_ptr<HvxString> second(HvxString::deserialize(&p, nullptr));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(text(*first), "ab");
  EXPECT_EQ(text(*second), "c");
  EXPECT_EQ(p, two.data() + 9);
}

TEST(HvxStringSerial, FileReadRefusals) {
  ErrorCapture capture;
  struct Row {
    std::string bytes;
    std::string line;
  } rows[] = {
      {"abc", "HvxString::deserialize - file formatting error"},
      {"3abc", "HvxString::deserialize - file formatting error"},
      {"-3:abc", "HvxString::deserialize - negative string length"},
      {"5:ab", "HvxString::deserialize - bad file format, failed string read"},
      {"99999999999:abc", "HvxString::deserialize - bad file format, failed string read"},
  };
  for (const Row& row : rows) {
    ReadFile in(row.bytes);
    EXPECT_EQ(HvxString::deserialize(in.f), nullptr) << row.bytes;
    EXPECT_EQ(capture.take(), row.line + "\n") << row.bytes;
  }
  EXPECT_EQ(HvxString::deserialize(static_cast<FILE*>(nullptr)), nullptr);
  EXPECT_EQ(capture.take(), "HvxString::deserialize - can not read from NULL file\n");
}

TEST(HvxStringSerial, FailedCreationOfTheReadStringIsReported) {
  RefusingHeap heap;
  SettingsGuard guard;
  ErrorCapture capture;
  HvxBuffer::setHeap(&heap);
  const std::string sizeFailed =
      "HvxBuffer::alloc - failed allocating 4 bytes\n"
      "HvxBuffer::setSize - could not allocate to satisfy request\n"
      "HvxBuffer default constructor - could not allocate size\n" +
      codeLine(-15);
  ReadFile in(std::string("3:abc", 6));
  EXPECT_EQ(HvxString::deserialize(in.f), nullptr);
  EXPECT_EQ(capture.take(), sizeFailed + "HvxString::deserialize - memory allocation error\n");
  std::string bytes("3:abc", 6);
  char* cursor = bytes.data();
  EXPECT_EQ(HvxString::deserialize(&cursor, bytes.data() + bytes.size()), nullptr);
  EXPECT_EQ(cursor, bytes.data());
  EXPECT_EQ(capture.take(), sizeFailed + "HvxString::deserialize(char**,char*) - object creation error\n");
}

TEST(HvxStringSerial, AnnouncedLengthAboveTheMaximumIsRefusedBeforeAnyAllocation) {
  NoHeapAllowed heap;
  SettingsGuard guard;
  HvxBuffer::setMaximumSize(1000);
  HvxBuffer::setHeap(&heap);
  ReadFile in("1001:" + std::string(1001, 'x') + '\0');
  EXPECT_EQ(HvxString::deserialize(in.f), nullptr);
  std::string bytes = "1001:" + std::string(1001, 'x') + '\0';
  char* cursor = bytes.data();
  EXPECT_EQ(HvxString::deserialize(&cursor, bytes.data() + bytes.size()), nullptr);
  EXPECT_EQ(HvxString::deserialize(&cursor, nullptr), nullptr);
  EXPECT_EQ(heap.allocated, 0);

  ReadFile fits("999:" + std::string(999, 'x') + '\0');
  std::unique_ptr<HvxString> s(HvxString::deserialize(fits.f));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->byteLength(), 999);
}

// ---- Printing and iterators -----------------------------------------------------------------

TEST(HvxStringPrint, ListsCodePointsTenPerLine) {
  MemoryFile out;
  HvxString(
      "a\xC3\xA9\x01"
      "bcdefghij")
      .print(out.f);
  HvxString().print(out.f);
  EXPECT_EQ(out.contents(),
            "\n\tHvxString contents:\n\t\tUnicodes\t12\n\t\tString len\t13\n\t\tBuffer size\t14\n"
            "\t\tText:\n\n"
            "\t\t      'a' 00E9 0001  'b'  'c'  'd'  'e'  'f'  'g'  'h'\n"
            "\t\t      'i'  'j'\n\n\n"
            "\n\tHvxString contents:\n\t\tUnicodes\t0\n\t\tString len\t0\n\t\tBuffer size\t0\n"
            "\t\tText\t\t(empty)\n\n");
}

TEST(HvxStringIterators, DestroyingTheStringDetachesEveryIterator) {
  auto s = std::make_unique<HvxString>("abc");
  HvxStrItr first(s.get()), second(*s);
  EXPECT_EQ(first.string(), s.get());
  second.next();
  s.reset();
  EXPECT_EQ(first.string(), nullptr);
  EXPECT_EQ(second.string(), nullptr);
  EXPECT_TRUE(first.isAtEnd());
  EXPECT_EQ(second.current(), 0);
  EXPECT_EQ(second.index(), 0);
}

TEST(HvxStringIterators, ARefusedConnectLeavesTheIteratorDetached) {
  RefusingHeap heap;
  SettingsGuard guard;
  ErrorCapture capture;
  HvxString s("abc", false);
  HvxBuffer::setHeap(&heap);
  HvxStrItr it(&s);
  EXPECT_EQ(it.string(), nullptr);
  EXPECT_TRUE(it.isAtEnd());
  EXPECT_EQ(capture.take(), "HvxBuffer::alloc - failed allocating " + std::to_string(2 * sizeof(void*)) +
                                " bytes\nHvxString::connect - memory allocation error\n" + codeLine(-15));
}

TEST(HvxStringIterators, DisconnectWithoutIteratorsIsRefused) {
  ErrorCapture capture;
  HvxString s("x");
  HvxStrItr other;
  EXPECT_EQ(s.disconnect(&other), -1);
  EXPECT_EQ(capture.take(), "HvxString::disconnect - no connected iterators\n" + codeLine(-1));
}

}  // namespace hvxStringTest
