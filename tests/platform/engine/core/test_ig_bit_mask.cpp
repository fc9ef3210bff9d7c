// The bit mask: word layout, resizing that keeps bits, raw words and the two counts.
#include <gtest/gtest.h>

#include "platform/engine/core/igBitMask.h"

namespace bitMaskTest {

using namespace Zez;

TEST(igBitMaskTest, BitsLiveInThirtyTwoBitWordsAndResizingKeepsThem) {
  igSmartPointer<igBitMask> mask = igBitMask::_instantiateRef();
  EXPECT_EQ(mask->getWordCount(), 0);
  mask->setBit(0, true);  // no words yet: nothing changes
  EXPECT_FALSE(mask->getBit(0));

  mask->setBitCount(33);
  EXPECT_EQ(mask->getWordCount(), 2);
  for (int bit : {0, 31, 32}) mask->setBit(bit, true);
  ASSERT_NE(mask->getWords(), nullptr);
  EXPECT_EQ(mask->getWords()[0], 0x80000001u);
  EXPECT_EQ(mask->getWords()[1], 0x00000001u);

  mask->setBitCount(70);  // grows: the set bits stay, the new word is clear
  EXPECT_EQ(mask->getWordCount(), 3);
  EXPECT_TRUE(mask->getBit(0) && mask->getBit(31) && mask->getBit(32));
  EXPECT_FALSE(mask->getBit(69));
  mask->setBit(64, true);
  EXPECT_EQ(mask->countSetBits(), 4);

  mask->setBitCount(32);  // shrinks to one word: the bits left in range stay
  EXPECT_EQ(mask->getWordCount(), 1);
  EXPECT_TRUE(mask->getBit(31));
  EXPECT_FALSE(mask->getBit(32)) << "past the words";
  mask->setBit(40, true);
  EXPECT_EQ(mask->countSetBits(), 2);
  mask->setBit(31, false);
  EXPECT_EQ(mask->getWords()[0], 1u);
  mask->setBit(-1, true);
  EXPECT_FALSE(mask->getBit(-1));
}

TEST(igBitMaskTest, RawWordsReplaceTheContentAndCountsDifferOnlyPastTheBitCount) {
  igSmartPointer<igBitMask> mask = igBitMask::_instantiateRef();
  mask->setBitCount(4);
  const uint32_t words[] = {0x10u, 0x3u};
  mask->setWords(words, 2);
  EXPECT_EQ(mask->getBitCount(), 4) << "the words do not change the bit count";
  EXPECT_EQ(mask->getWordCount(), 2);
  EXPECT_EQ(mask->countSetBits(), 3) << "every word counts";
  EXPECT_FALSE(mask->anySet()) << "bit 4 and bits 32, 33 lie past the four meant";
  mask->setBit(3, true);
  EXPECT_TRUE(mask->anySet());
  mask->clearAll();
  EXPECT_EQ(mask->countSetBits(), 0);
  EXPECT_EQ(mask->getWordCount(), 2);
  mask->setWords(nullptr, 0);
  EXPECT_EQ(mask->getWordCount(), 0);
  EXPECT_EQ(mask->getWords(), nullptr);
}

}  // namespace bitMaskTest
