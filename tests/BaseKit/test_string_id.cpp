#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/config/qenVectorHelpers.h"

using namespace Zez;
using namespace Zez::Qen;

namespace stringIdTest {

// Straight transcription of the mixing steps, used to show which inputs reach the hash.
uint32_t referenceHash(const std::string& bytes, bool odd) {
  uint32_t h = 0;
  for (unsigned char b : bytes) {
    const uint32_t c = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(b)));
    h ^= odd ? ~((h << 11) ^ (h >> 5) ^ c) : ((h << 7) ^ (h >> 3) ^ c);
  }
  return h & 0x7FFFFFFFu;
}

TEST(MakeStringID, KnownValuesAreStable) {
  EXPECT_EQ(makeStringID("abc"), 272764989u);
  EXPECT_EQ(makeStringID("ABC"), 272764989u);
  EXPECT_EQ(makeStringID("a"), 2147483582u);
  EXPECT_EQ(makeStringID(nullptr), 0u);
  EXPECT_EQ(makeStringID(""), 0u);
}

TEST(MakeStringID, IgnoresCaseAndWindows1252Accents) {
  const uint32_t id = makeStringID("qenString");
  EXPECT_EQ(makeStringID("QENSTRING"), id);
  EXPECT_EQ(makeStringID("qenstring"), id);
  // 0xE9 is e-acute in Windows-1252.
  EXPECT_EQ(makeStringID("caf\xE9"), makeStringID("CAFE"));
  // 0x9A folds to a lower-case s, which therefore differs from S.
  EXPECT_EQ(makeStringID("\x9A"), referenceHash("s", true));
  EXPECT_NE(makeStringID("\x9A"), makeStringID("S"));
  // Bytes the table leaves alone.
  for (unsigned char b : {0xDEu, 0xE6u, 0xF7u, 0xFEu}) {
    const std::string s(1, static_cast<char>(b));
    EXPECT_EQ(makeStringID(s.c_str()), referenceHash(s, true)) << static_cast<int>(b);
  }
}

TEST(MakeStringID, FoldsUtf8ByteByByte) {
  // U+00E9 in UTF-8 is C3 A9: C3 folds to A, A9 stays.
  EXPECT_EQ(makeStringID("\xC3\xA9"), referenceHash("A\xA9", false));
}

TEST(MakeStringID, OnlyTheFirst63BytesCount) {
  const std::string base(63, 'x');
  EXPECT_EQ(makeStringID((base + "tail").c_str()), makeStringID(base.c_str()));
  EXPECT_NE(makeStringID(base.substr(0, 62).c_str()), makeStringID(base.c_str()));
}

TEST(HashData, HighBytesEnterSignExtended) {
  const std::string text = "\x80\xFE\x7F";
  uint32_t unsignedVersion = 0;
  for (unsigned char b : text) unsignedVersion ^= ~((unsignedVersion << 11) ^ (unsignedVersion >> 5) ^ b);
  unsignedVersion &= 0x7FFFFFFFu;
  EXPECT_EQ(hashData(text.c_str(), 0), referenceHash(text, true));
  EXPECT_NE(hashData(text.c_str(), 0), unsignedVersion);
}

TEST(HashData, LengthOnlySelectsParityNotExtent) {
  // The whole text is hashed; an even length argument picks the other mixing step.
  EXPECT_EQ(hashData("abc", 2), referenceHash("abc", false));
  EXPECT_EQ(hashData("abc", 3), hashData("abc", 0));
  EXPECT_EQ(hashData(nullptr, 0), 0u);
}

TEST(VectorHelpers, ConversionsAndColour) {
  const igVec4f c = makeVec4fColor(255, 0, 128, 255);
  EXPECT_FLOAT_EQ(c.x, 1.0f);
  EXPECT_FLOAT_EQ(c.y, 0.0f);
  EXPECT_NEAR(c.z, 0.50196f, 1e-5f);
  EXPECT_FLOAT_EQ(c.w, 1.0f);
  EXPECT_FLOAT_EQ(makeVec4fColor(510, -255, 0, 0).x, 2.0f);
  EXPECT_FLOAT_EQ(makeVec4fColor(510, -255, 0, 0).y, -1.0f);

  EXPECT_EQ(make4f(igVec3f{1, 2, 3}, 4), (igVec4f{1, 2, 3, 4}));
  EXPECT_EQ(make4f(igVec2f{1, 2}, 3, 4), (igVec4f{1, 2, 3, 4}));
  EXPECT_EQ(make3f(igVec4f{1, 2, 3, 4}), (igVec3f{1, 2, 3}));
  EXPECT_EQ(make3f(igVec2f{1, 2}, 5), (igVec3f{1, 2, 5}));
  EXPECT_EQ(make2f(igVec3f{1, 2, 3}), (igVec2f{1, 2}));
  EXPECT_EQ(make2f(igVec4f{1, 2, 3, 4}), (igVec2f{1, 2}));
  EXPECT_EQ((igVec4f{2, 4, 6, 8} / 2.0f), (igVec4f{1, 2, 3, 4}));
  EXPECT_EQ((3.0f * igVec2f{1, 2}), (igVec2f{3, 6}));
  EXPECT_FLOAT_EQ(square(-3.0f), 9.0f);
}

TEST(VectorHelpers, AlmostEqual) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(almostEqual({1, 2, 3}, {1, 2, 3}, 0.0f));
  EXPECT_FALSE(almostEqual({1, 2, 3}, {1, 2, 3.0001f}, 0.0f));
  EXPECT_TRUE(almostEqual({1, 2, 3}, {1.5f, 2, 2.5f}, 0.5f));
  EXPECT_FALSE(almostEqual({1, 2, 3}, {1.5f, 2, 2.4f}, 0.5f));
  EXPECT_FALSE(almostEqual({nan, 2, 3}, {nan, 2, 3}, 0.0f));
  EXPECT_FALSE(almostEqual({1, 2, 3}, {1, nan, 3}, 1e9f));
}

}  // namespace stringIdTest
