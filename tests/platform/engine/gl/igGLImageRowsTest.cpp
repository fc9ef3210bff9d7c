#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/engine/gl/igGLImageRows.h"
#include "platform/engine/image/igImage.h"

using namespace Zez;

namespace igGLImageRowsTest {

// Any bytes decode to some picture: turning the level over must turn that picture over, pixel
// for pixel (compressed blocks included), in every format and for short and tall levels.
TEST(igGLImageRowsTest, ATurnedLevelDecodesToTheSamePictureUpsideDown) {
  struct Case {
    int32_t format, width, height;
  };
  const Case cases[] = {
      {IG_IMAGE_FORMAT_RGB_888, 3, 5},     {IG_IMAGE_FORMAT_RGBA_8888, 4, 4}, {IG_IMAGE_FORMAT_DXT1, 8, 8},
      {IG_IMAGE_FORMAT_DXT1_ALPHA, 4, 12}, {IG_IMAGE_FORMAT_DXT3, 8, 4},      {IG_IMAGE_FORMAT_DXT5, 4, 8},
      {IG_IMAGE_FORMAT_DXT5, 8, 2},        {IG_IMAGE_FORMAT_DXT3, 4, 3},      {IG_IMAGE_FORMAT_DXT1, 4, 1}};
  std::mt19937 random(87);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << c.format << ", " << c.width << "x" << c.height);
    auto original = igSmartPointer<igImage>::adopt(igImage::_instantiate());
    original->setFormat(c.format);
    original->setWidth(c.width);
    original->setHeight(c.height);
    ASSERT_TRUE(original->allocateMemory());
    const size_t size = original->getLevelSize(0);
    for (size_t i = 0; i < size; ++i) original->getData()[i] = static_cast<uint8_t>(random());
    auto turned = igSmartPointer<igImage>::adopt(igImage::_instantiate());
    turned->setFormat(c.format);
    turned->setWidth(c.width);
    turned->setHeight(c.height);
    ASSERT_TRUE(turned->allocateMemory());
    ASSERT_TRUE(igGLImageRows::flipLevel(c.format, c.width, c.height, original->getData(), size, turned->getData()));
    for (int32_t y = 0; y < c.height; ++y)
      for (int32_t x = 0; x < c.width; ++x) {
        uint8_t a[4], b[4];
        ASSERT_TRUE(original->getPixel(x, y, a));
        ASSERT_TRUE(turned->getPixel(x, c.height - 1 - y, b));
        ASSERT_EQ(std::vector<uint8_t>(a, a + 4), std::vector<uint8_t>(b, b + 4)) << "pixel " << x << "," << y;
      }
  }
}

TEST(igGLImageRowsTest, LevelsItCannotTurnAreRefused) {
  std::vector<uint8_t> in(64), out(64);
  // A compressed level taller than a block whose height is no multiple of four.
  EXPECT_FALSE(igGLImageRows::flipLevel(IG_IMAGE_FORMAT_DXT1, 4, 6, in.data(),
                                        igImage::levelSize(IG_IMAGE_FORMAT_DXT1, 4, 6), out.data()));
  // A size that does not match the level.
  EXPECT_FALSE(igGLImageRows::flipLevel(IG_IMAGE_FORMAT_RGBA_8888, 4, 4, in.data(), 60, out.data()));
  EXPECT_FALSE(igGLImageRows::flipLevel(IG_IMAGE_FORMAT_INVALID, 4, 4, in.data(), 64, out.data()));
}

}  // namespace igGLImageRowsTest
