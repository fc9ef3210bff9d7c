#include <gtest/gtest.h>

#include <vector>

#include "NetBase/util/BitField.h"

namespace bitFieldTest {

std::vector<int> setBits(const BitField& bits) {
  std::vector<int> out;
  for (int i = 0; i < bits.Size(); ++i)
    if (bits.Get(i)) out.push_back(i);
  return out;
}

TEST(BitField, SettingBeyondTheSizeNeedsGrowAndNewBitsReadZero) {
  BitField bits(40);
  EXPECT_FALSE(bits.Set(70, true, false));
  EXPECT_EQ(bits.Size(), 40);
  EXPECT_FALSE(bits.Get(70));

  EXPECT_FALSE(bits.Set(70, true, true));
  EXPECT_EQ(bits.Size(), 71);
  EXPECT_EQ(setBits(bits), std::vector<int>{70});

  EXPECT_TRUE(bits.Set(70, false, false));  // previous value
  EXPECT_FALSE(bits.Set(-1, true, true));
  EXPECT_FALSE(bits.Get(-1));
  EXPECT_FALSE(bits.Get(71));
}

// Bits hidden by shrinking must not come back when the set grows again, whether it grows
// within its words or beyond them.
TEST(BitField, ShrinkingThenGrowingNeverRevivesOldBits) {
  BitField within(40);
  within.Set(35, true, false);
  within.Resize(30);
  EXPECT_EQ(within.Size(), 30);
  within.Resize(40);
  EXPECT_FALSE(within.Get(35));

  BitField beyond(40);
  beyond.Set(38, true, false);
  beyond.Set(5, true, false);
  beyond.Resize(36);
  beyond.Resize(100);
  EXPECT_EQ(setBits(beyond), std::vector<int>{5});

  beyond.Resize(0);
  EXPECT_EQ(beyond.Size(), 0);
  beyond.Resize(10);
  EXPECT_EQ(beyond.Size(), 10);
  EXPECT_TRUE(setBits(beyond).empty());
}

TEST(BitField, CountsAndSearches) {
  BitField bits(40);
  bits.Set(3, true, false);
  bits.Set(10, true, false);
  EXPECT_EQ(bits.GetCountOfBits(true), 2);
  EXPECT_EQ(bits.GetCountOfBits(false), 38);
  EXPECT_EQ(bits.GetIndexOfNthBitSet(0), 3);
  EXPECT_EQ(bits.GetIndexOfNthBitSet(1), 10);
  EXPECT_EQ(bits.GetIndexOfNthBitSet(2), -1);
  EXPECT_EQ(bits.GetIndexOfNthBitSet(-1), -1);

  const struct {
    int start, end, expected;
  } finds[] = {{0, -1, 3}, {4, -1, 10}, {0, 3, -1}, {11, -1, -1}, {0, 1000, 3}, {-5, 4, 3}};
  for (const auto& f : finds) EXPECT_EQ(bits.FindSetBit(f.start, f.end), f.expected) << f.start << "," << f.end;

  // Round robin over bits 3 and 10.
  std::vector<int> found;
  for (int i = 0; i < 5; ++i) found.push_back(bits.FindSetBitAfterStartBit());
  EXPECT_EQ(found, (std::vector<int>{3, 10, 3, 10, 3}));
  bits.resetStartBit();
  EXPECT_EQ(bits.getStartBit(), 0);

  // All ones counts only the bits inside the size.
  bits.SetAll();
  EXPECT_EQ(bits.GetCountOfBits(true), 40);
  EXPECT_EQ(bits.GetCountOfBits(false), 0);
  bits.Clear();
  EXPECT_EQ(bits.FindSetBitAfterStartBit(), -1);
  EXPECT_EQ(bits.getStartBit(), 0);

  // A found bit at the very end wraps the start bit to 0.
  bits.Set(39, true, false);
  EXPECT_EQ(bits.FindSetBitAfterStartBit(), 39);
  EXPECT_EQ(bits.getStartBit(), 0);
}

TEST(BitField, CopiesOwnTheirWords) {
  BitField original(40);
  original.Set(7, true, false);
  BitField copy(original);
  BitField assigned;
  assigned = original;
  original.Set(7, false, false);
  original.Set(8, true, false);
  EXPECT_EQ(setBits(copy), std::vector<int>{7});
  EXPECT_EQ(setBits(assigned), std::vector<int>{7});
  EXPECT_EQ(assigned.Size(), 40);

  BitField empty;
  EXPECT_EQ(empty.Size(), 0);
  EXPECT_EQ(empty.FindSetBit(0, -1), -1);
  EXPECT_EQ(empty.FindSetBitAfterStartBit(), -1);
  EXPECT_EQ(empty.GetCountOfBits(false), 0);
}

}  // namespace bitFieldTest
