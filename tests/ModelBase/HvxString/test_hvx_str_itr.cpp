#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HvxTestSupport.h"
#include "ModelBase/HvxString/HvxStrItr.h"
#include "ModelBase/HvxString/HvxString.h"

namespace hvxStrItrTest {

int32_t offsetOf(HvxStrItr& it) { return static_cast<int32_t>(it.pointer() - it.string()->data()); }

TEST(HvxStrItrWalk, MovesByCharacters) {
  HvxString s(kANB);
  HvxStrItr it(&s);
  EXPECT_EQ(it.current(), 'a');
  EXPECT_EQ(it.next(), 0xF1);
  EXPECT_EQ(offsetOf(it), 1);
  EXPECT_EQ(it.next(), 'b');
  EXPECT_EQ(offsetOf(it), 3);
  EXPECT_EQ(it.next(), 0);
  EXPECT_TRUE(it.isAtEnd());
  EXPECT_EQ(it.next(), 0);  // not past the end
  EXPECT_EQ(it.index(), 3);
  EXPECT_EQ(it.previous(), 'b');
  EXPECT_EQ(it.previous(), 0xF1);
  EXPECT_EQ(it.peek(1), 'b');
  EXPECT_EQ(it.peek(-1), 'a');
  EXPECT_EQ(it.peek(5), 0);
  EXPECT_EQ(it.index(), 1);
  EXPECT_EQ(it--, 0xF1);
  EXPECT_EQ(it.index(), 0);
  EXPECT_EQ(it--, 'a');  // at index 0: the first character, and no move
  EXPECT_EQ(it.index(), 0);
  EXPECT_EQ(it.previous(), 'a');
  EXPECT_EQ(it++, 'a');
  EXPECT_EQ(it.index(), 1);
}

TEST(HvxStrItrWalk, MovePastEitherEndGivesZero) {
  HvxString s(kANB);
  HvxStrItr it(&s);
  EXPECT_EQ(it.move(2), 'b');
  EXPECT_EQ(it.index(), 2);
  EXPECT_EQ(offsetOf(it), 3);
  EXPECT_EQ(it.move(5), 0);
  EXPECT_EQ(it.index(), 3);
  it.seekTo(1);
  EXPECT_EQ(it.move(-3), 0);
  EXPECT_EQ(it.index(), 0);
  EXPECT_EQ(it.move(-1), 0);
  EXPECT_EQ(it.move(1), 0xF1);
  EXPECT_EQ(it.seekTo(9), 1);  // returns the previous index; the text is shorter
  EXPECT_EQ(it.index(), 3);
}

TEST(HvxStrItrCoherence, TruncationBehindTheIteratorMovesItToTheEnd) {
  HvxString s("0123456789");
  HvxStrItr it(&s);
  it.seekTo(5);
  EXPECT_EQ(it.current(), '5');
  s.truncate(3);
  EXPECT_EQ(it.index(), 3);
  EXPECT_EQ(it.current(), 0);
  EXPECT_TRUE(it.isAtEnd());
}

TEST(HvxStrItrCoherence, SetIndexBeyondTheEndSettlesAtTheEnd) {
  HvxString s("0123456789");
  HvxStrItr it(&s);
  it.setIndex(20);
  EXPECT_EQ(it.setChar('x'), 0);  // a recorded index beyond the text only syncs
  EXPECT_EQ(text(s), "0123456789");
  it.setIndex(20);
  EXPECT_EQ(it.current(), 0);
  EXPECT_EQ(it.index(), 10);
  it.setIndex(4);
  EXPECT_EQ(it.current(), '4');
}

TEST(HvxStrItrCoherence, EditsKeepCharacterIndexesAndRederiveOffsets) {
  HvxString s(
      "x"
      "a\xC3\xB1"
      "b");  // x a ñ b
  HvxStrItr first(&s), second(&s);
  first.seekTo(1);
  second.seekTo(3);
  EXPECT_EQ(offsetOf(second), 4);
  // 'a' becomes a three-byte character through the first iterator.
  EXPECT_EQ(first.setChar(0x20AC), 'a');
  EXPECT_EQ(text(s),
            "x\xE2\x82\xAC\xC3\xB1"
            "b");
  EXPECT_EQ(second.index(), 3);
  EXPECT_EQ(second.current(), 'b');
  EXPECT_EQ(offsetOf(second), 6);
  EXPECT_EQ(first.current(), 0x20AC);

  s.prepend(">>");  // an edit in front: the index holds, the character under it changes
  EXPECT_EQ(second.index(), 3);
  EXPECT_EQ(second.current(), 0x20AC);
}

TEST(HvxStrItrCoherence, CuttingThroughAnIteratorSendsNoNoticeButOthersStayInBounds) {
  HvxString s("abcdef");
  HvxStrItr cutter(&s), beyond(&s);
  cutter.seekTo(2);
  beyond.seekTo(5);
  EXPECT_EQ(cutter.setChar(0), 'c');
  EXPECT_EQ(text(s), "ab");
  EXPECT_EQ(s.byteLength(), 2);
  EXPECT_EQ(beyond.current(), 0);
  EXPECT_EQ(beyond.index(), 2);
  EXPECT_TRUE(beyond.isAtEnd());
}

TEST(HvxStrItrCoherence, CaseOfTheCurrentCharacter) {
  HvxString s(
      "\xC5\xBF"
      "a\xC3\x89");  // ſ a É
  HvxStrItr it(&s);
  EXPECT_EQ(it.toUpperCurrent(), 0);
  EXPECT_EQ(text(s), "Sa\xC3\x89");
  EXPECT_EQ(it.index(), 0);
  it.seekTo(2);
  EXPECT_EQ(it.toUpperCurrent(), 0);  // already upper case
  EXPECT_EQ(it.toLowerCurrent(), 0);
  EXPECT_EQ(text(s), "Sa\xC3\xA9");
  EXPECT_EQ(it.toUpper(), 0xC9);
  EXPECT_EQ(it.toLower(), 0xE9);
  HvxStrItr detached;
  EXPECT_EQ(detached.toUpperCurrent(), -4);
}

TEST(HvxStrItrClasses, TestsAndSkipsAtTheIterator) {
  HvxString s(
      "  \xE3\x80\x80"
      "abc123,.x");
  HvxStrItr it(&s);
  EXPECT_TRUE(it.isSpace());
  EXPECT_EQ(it.skipSpace(), 3);
  EXPECT_TRUE(it.isAlpha());
  EXPECT_TRUE(it.isLower());
  EXPECT_EQ(it.skipAlpha(), 3);
  EXPECT_TRUE(it.isDigit());
  EXPECT_DOUBLE_EQ(it.numericValue(), 1.0);
  EXPECT_EQ(it.skipDigit(), 3);
  EXPECT_EQ(it.skipPunct(), 2);
  EXPECT_TRUE(it.equals('x'));
  EXPECT_TRUE(it.equalsNoCase('X'));
  EXPECT_EQ(it.skipAlnum(), 1);
  EXPECT_TRUE(it.isAtEnd());
  EXPECT_TRUE(it.equals(0));
  EXPECT_FALSE(it.isCntrl());
  EXPECT_FALSE(it.isPrint());
  EXPECT_TRUE(it.isValid());
  EXPECT_EQ(it.skipGraph(), 0);

  HvxStrItr detached;
  EXPECT_EQ(detached.skipSpace(), -4);
  EXPECT_DOUBLE_EQ(detached.numericValue(), 0.0);
  EXPECT_FALSE(detached.isAlpha());
  EXPECT_EQ(detached.seekTo(1), -4);
}

TEST(HvxStrItrSearch, SearchesAndCopiesFromTheIterator) {
  HvxString s(
      "a\xC3\xB1"
      "b 42 \xC3\xB1"
      "b");
  HvxStrItr it(&s);
  it.seekTo(1);
  EXPECT_EQ(it.findString("\xC3\xB1"
                          "b"),
            1);
  it.seekTo(2);
  EXPECT_EQ(it.findString("\xC3\xB1"
                          "b"),
            7);
  HvxString nb(
      "\xC3\xB1"
      "B");
  EXPECT_EQ(it.findString(&nb), -1);
  EXPECT_EQ(it.findCodePoint(0xF1), 7);
  EXPECT_EQ(it.findCodePoint(-1), -2);
  it.seekTo(4);
  EXPECT_EQ(it.atol(), 42);
  it.seekTo(7);
  EXPECT_TRUE(it.isLike(&nb));
  EXPECT_TRUE(
      it.isLike("\xC3\x91"
                "B"));
  HvxString exact(
      "\xC3\xB1"
      "b");
  EXPECT_TRUE(it.isSame(&exact));
  EXPECT_FALSE(it.isNotSame(&exact));
  EXPECT_FALSE(it.isSame(nullptr));
  EXPECT_FALSE(it.isLike(static_cast<const char*>(nullptr)));

  char out[16];
  it.seekTo(1);
  EXPECT_EQ(it.copy(out, 2), 2);
  EXPECT_STREQ(out,
               "\xC3\xB1"
               "b");
  HvxString target("old");
  EXPECT_EQ(it.copyTo(&target, 3), 3);
  EXPECT_EQ(text(target),
            "\xC3\xB1"
            "b ");
  EXPECT_EQ(it.copyTo(&target, -1), 8);
  EXPECT_EQ(it.copyTo(nullptr, 1), 0);

  HvxStrItr detached;
  EXPECT_EQ(detached.findString("a"), -1);
  EXPECT_EQ(detached.atol(), static_cast<int32_t>(0x80000000u));
  EXPECT_EQ(detached.copy(out, 3), 0);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(detached.copyTo(&target, 3), 0);
  EXPECT_TRUE(target.isEmpty());
}

TEST(HvxStrItrLife, OwnedStringsAndAssignment) {
  auto owner = std::make_unique<HvxStrItr>("own text");
  ASSERT_NE(owner->string(), nullptr);
  EXPECT_EQ(owner->current(), 'o');

  HvxString shared("shared");
  HvxStrItr a(&shared), b(&shared);
  b.seekTo(3);
  a = b;  // same string: position only
  EXPECT_EQ(a.index(), 3);
  EXPECT_EQ(a.current(), 'r');

  HvxStrItr c(*owner);  // connects to the owner's string, owns nothing
  EXPECT_EQ(c.string(), owner->string());
  owner->seekTo(2);
  c = *owner;
  EXPECT_EQ(c.current(), 'n');
  *owner = a;  // the owner leaves (and destroys) its own string
  EXPECT_EQ(owner->string(), &shared);
  EXPECT_EQ(c.string(), nullptr);  // detached by that string's destruction
  EXPECT_TRUE(c.isAtEnd());
  owner.reset();  // does not destroy the shared string it merely walks

  HvxStrItr d;
  EXPECT_EQ(d.string(), nullptr);
  d = a;
  EXPECT_EQ(d.current(), 'r');
  HvxStrItr e(d);
  EXPECT_EQ(e.index(), 3);
  d = HvxStrItr();
  EXPECT_EQ(d.string(), nullptr);
  EXPECT_EQ(text(shared), "shared");
}

TEST(HvxStrItrLife, NullStringLeavesTheIteratorDetached) {
  HvxStrItr it(static_cast<HvxString*>(nullptr));
  EXPECT_EQ(it.string(), nullptr);
  EXPECT_TRUE(it.isAtEnd());
  EXPECT_EQ(it.current(), 0);
  EXPECT_EQ(it.next(), 0);
  EXPECT_EQ(it.pointer(), nullptr);
  EXPECT_EQ(it.setChar('x'), 0);
}

}  // namespace hvxStrItrTest
