#include <gtest/gtest.h>

#include <string>

#include "BaseKit/text/qenWordFilter.h"
#include "tests/support/LogCapture.h"
#include "TempDir.h"
#include "platform/os/CodePage.h"

using namespace Zez::Qen;
using Zez::Core::igSmartPointer;
using Zez::Core::igStringRef;

namespace wordFilterTest {

// A word list as the game stores it: UTF-16 little-endian with a byte-order mark.
std::string filterWordList(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

template <class Filter = qenProfanityFilter>
igSmartPointer<Filter> loadedFilter(const TempDir& dir, const std::u16string& lines) {
  auto filter = igSmartPointer<Filter>::adopt(Filter::_instantiate());
  const std::string path = dir.write("words.txt", filterWordList(lines));
  EXPECT_TRUE(filter->appendEntriesFromFile(path.c_str()));
  return filter;
}

std::string substitutedText(qenWordFilterNugget& filter, const char* text) {
  igStringRef out;
  filter.substitute(text, &out);
  return out.c_str();
}

TEST(WordFilter, LatinAlphabetFoldsLookAlikes) {
  auto latin = igSmartPointer<qenProfanityFilter>::adopt(qenProfanityFilter::_instantiate());
  struct Case {
    char16_t unit;
    int symbol;
  } cases[] = {{0, 0},      {u' ', 2},   {u'.', 1},   {u'7', 11},  {u'8', 12},  {u'4', 15},  {u'@', 15},  {u'a', 15},
               {0xC5, 15},  {0x430, 15}, {u'6', 16},  {0xDF, 16},  {0xE7, 17},  {0xD0, 18},  {u'3', 19},  {0x453, 19},
               {u'9', 21},  {0x43D, 22}, {u'1', 23},  {0x457, 23}, {0x458, 24}, {0x43A, 25}, {u'L', 26},  {0x43C, 27},
               {0x439, 28}, {u'0', 29},  {0xF0, 29},  {0xF7, 1},   {0x440, 30}, {u'q', 31},  {0x44F, 32}, {u'$', 33},
               {u'5', 33},  {0x455, 33}, {0x442, 34}, {0xFC, 35},  {u'v', 36},  {u'W', 37},  {0x445, 38}, {0xFF, 39},
               {0x443, 39}, {u'2', 40},  {u'!', 41},  {0x49F, 1},  {0x4A0, 1},  {0x3042, 1}, {0x416, 1},  {u'Z', 40}};
  for (const Case& c : cases)
    EXPECT_EQ(latin->mapUnicodeToFSMValue(c.unit), c.symbol) << std::hex << static_cast<int>(c.unit);
  EXPECT_EQ(latin->getFSMAlphabetSize(), 48u);
  EXPECT_FALSE(latin->isFSMAlpha(14));
  EXPECT_TRUE(latin->isFSMAlpha(15));
  EXPECT_TRUE(latin->isFSMAlpha(40));
  EXPECT_FALSE(latin->isFSMAlpha(41));
}

TEST(WordFilter, CyrillicAlphabetFoldsLookAlikes) {
  auto cyr = igSmartPointer<qenProfanityFilterCyrillic>::adopt(qenProfanityFilterCyrillic::_instantiate());
  struct Case {
    char16_t unit;
    int symbol;
  } cases[] = {{u'$', 3},   {u'0', 4},   {u'9', 13},  {u'!', 14},  {0x401, 14}, {0x451, 14}, {0x402, 15}, {0x452, 15},
               {0x406, 19}, {0xCD, 19},  {0xEF, 19},  {0x40F, 28}, {0x45F, 28}, {u'A', 29},  {0xE6, 29},  {0x430, 29},
               {u'a', 1},   {0x431, 30}, {u'B', 31},  {0x433, 32}, {0x434, 33}, {0xE9, 34},  {0x435, 34}, {0x416, 35},
               {0x43C, 41}, {u'H', 42},  {0xF6, 43},  {0x43F, 44}, {u'p', 45},  {u'P', 1},   {u'c', 46},  {0x441, 46},
               {u't', 47},  {0x423, 48}, {0x44F, 60}, {0x491, 61}, {0x490, 61}, {u' ', 2},   {0, 0},      {0x500, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(cyr->mapUnicodeToFSMValue(c.unit), c.symbol) << std::hex << static_cast<int>(c.unit);
  EXPECT_EQ(cyr->getFSMAlphabetSize(), 64u);
  EXPECT_TRUE(cyr->isFSMAlpha(14));
  EXPECT_TRUE(cyr->isFSMAlpha(61));
  EXPECT_FALSE(cyr->isFSMAlpha(13));
  EXPECT_FALSE(cyr->isFSMAlpha(62));
}

TEST(WordFilter, PhraseWithoutRulesMatchesAnywhereAndThroughLookAlikes) {
  LogCapture log;
  TempDir dir;
  auto filter = loadedFilter(dir, u"bad\r\n");
  EXPECT_EQ(substitutedText(*filter, "a bad day"), "a *** day");
  EXPECT_EQ(substitutedText(*filter, "b4d"), "***");
  EXPECT_EQ(substitutedText(*filter,
                            "B\xC3\x84"
                            "D"),
            "***");
  EXPECT_EQ(substitutedText(*filter, "sinbadge bad"), "sin***ge ***");
  EXPECT_TRUE(filter->hasMatch("xxBADxx"));
  EXPECT_FALSE(filter->hasMatch("ba d"));
  EXPECT_FALSE(filter->hasMatch(""));
  igStringRef out("untouched");
  EXPECT_FALSE(filter->substitute("good", &out));
  EXPECT_STREQ(out.c_str(), "good");
}

TEST(WordFilter, PositionRulesDecideWhichMatchesCount) {
  LogCapture log;
  struct Case {
    const char16_t* line;
    const char* text;
    bool match;
  } cases[] = {
      {u"bad;SEP", "bad", true},       {u"bad;SEP", "a bad day", true},  {u"bad;SEP", "badge", false},
      {u"bad;SEP", "sinbad", false},   {u"bad;SEP", "bad!", true},       {u"bad;PRE", "badge", true},
      {u"bad;PRE", "sinbad", false},   {u"bad;SUF", "sinbad", true},     {u"bad;SUF", "badge", false},
      {u"bad;EXACT", "bad", true},     {u"bad;EXACT", "bad day", false}, {u"bad;EXACT", "a bad", false},
      {u"bad;PRE;SUF", "badge", true}, {u"bad;pre;suf", "sinbad", true}, {u"bad;PRE;SUF", "sinbadge", false},
      {u"bad;SEP", "4bad", false},     {u"bad;SEP", "sinbad bad", true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    auto filter = loadedFilter(dir, c.line);
    EXPECT_EQ(filter->hasMatch(c.text), c.match) << c.text;
  }
}

TEST(WordFilter, EarliestStartThenShortestPhraseWins) {
  LogCapture log;
  TempDir dir;
  auto filter = loadedFilter(dir, u"abc\nab\nbcd\n");
  EXPECT_EQ(substitutedText(*filter, "abc"), "**c");
  EXPECT_EQ(substitutedText(*filter, "xbcd"), "x***");
  EXPECT_EQ(substitutedText(*filter, "abcd"), "**cd") << "once ab is replaced, bcd is gone";
}

TEST(WordFilter, WordListLinesCommentsModifiersAndDuplicates) {
  LogCapture log;
  TempDir dir;
  auto filter = loadedFilter(dir, u"; comment\r\n\r\n   \r\n\t bad;FOO\r\nbad;SEP\r\n\xFEFFgood;SEP\r\n");
  EXPECT_TRUE(LogCapture::contains("Unknown modifier in word list " + dir.file("words.txt") + ".  Line=4. Mod=FOO"))
      << LogCapture::dump();
  EXPECT_TRUE(LogCapture::contains("Trying to add duplicate string from line 5 in file " + dir.file("words.txt") +
                                   " to FSM. Ignoring."));
  EXPECT_TRUE(filter->hasMatch("badge")) << "the first line's rules hold";
  EXPECT_FALSE(filter->hasMatch("goodness"));
  EXPECT_TRUE(filter->hasMatch("so good"));
  ASSERT_TRUE(filter->_modifiers);
  EXPECT_EQ(filter->_modifiers->getCount(), 3);
  EXPECT_EQ(filter->_stateMaxAlloc, filter->_stateMaxUsed + 1);
  EXPECT_EQ(static_cast<uint32_t>(filter->_fsm->getCount()), (filter->_stateMaxUsed + 1) * 48 * 4);
}

TEST(WordFilter, OverlongPhrasesAreSkippedAndEmptyListsBuildNothing) {
  LogCapture log;
  TempDir dir;
  auto filter = loadedFilter(dir, std::u16string(300, u'x') + u"\nok\n");
  EXPECT_FALSE(filter->hasMatch("xxxx"));
  EXPECT_TRUE(filter->hasMatch("ok"));

  auto empty = loadedFilter(dir, u"; nothing\n");
  EXPECT_TRUE(LogCapture::contains("No entries added to word filter from " + dir.file("words.txt")));
  EXPECT_FALSE(empty->hasMatch("anything"));
  igStringRef out("kept");
  EXPECT_FALSE(empty->substitute("anything", &out));
  EXPECT_STREQ(out.c_str(), "kept");

  auto missing = igSmartPointer<qenProfanityFilter>::adopt(qenProfanityFilter::_instantiate());
  EXPECT_FALSE(missing->appendEntriesFromFile(dir.file("none.txt").c_str()));
}

TEST(WordFilter, SubstitutionCharacterAndCleanup) {
  LogCapture log;
  TempDir dir;
  auto filter = loadedFilter(dir, u"bad\n");
  filter->setSubstitutionChar(u'#');
  filter->setSubstitutionChar(0);
  EXPECT_EQ(substitutedText(*filter, "bad"), "###");
  filter->_substitutionChar = 0;
  igStringRef out("kept");
  EXPECT_FALSE(filter->substitute("bad", &out));
  EXPECT_STREQ(out.c_str(), "kept");
  filter->cleanup();
  EXPECT_FALSE(filter->hasMatch("bad"));
}

TEST(WordFilter, PhraseOfPunctuationOnlyIsReplacedOnce) {
  LogCapture log;
  TempDir dir;
  auto filter = loadedFilter(dir, u"..\n");
  EXPECT_EQ(substitutedText(*filter, "a...b"), "a***b");
}

TEST(WordFilter, InstancePointerFollowsInitAndCleanup) {
  LogCapture log;
  TempDir dir;
  auto filter = loadedFilter<qenReservedNameFilterCyrillic>(dir, u"\x0416\x0423\x041A\n");
  EXPECT_TRUE(filter->initFromNugget(nullptr));
  EXPECT_EQ(qenReservedNameFilterCyrillic::getReservedNameFilter(), filter.get());
  EXPECT_TRUE(qenReservedNameFilterCyrillic::getReservedNameFilterNonConst()->hasMatch("\xD0\xB6\xD1\x83\xD0\xBA"));
  filter->cleanup();
  EXPECT_EQ(qenReservedNameFilterCyrillic::getReservedNameFilter(), nullptr);
}

}  // namespace wordFilterTest
