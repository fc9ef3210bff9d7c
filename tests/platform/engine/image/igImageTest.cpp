#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "io/igTestTempDir.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/io/igFile.h"

using namespace Zez;

namespace imageTest {

using Bgra = std::array<uint8_t, 4>;

igSmartPointer<igImage> imageOf(int32_t format, int32_t w, int32_t h, const std::vector<uint8_t>& bytes) {
  auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  image->setFormat(format);
  image->setWidth(w);
  image->setHeight(h);
  EXPECT_TRUE(image->allocateMemory());
  EXPECT_EQ(image->getDataSize(), bytes.size());
  std::memcpy(image->getData(), bytes.data(), bytes.size());
  return image;
}

Bgra pixel(const igImage* image, int32_t x, int32_t y) {
  Bgra p{};
  EXPECT_TRUE(image->getPixel(x, y, p.data()));
  return p;
}

void put16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(uint8_t(x));
  v.push_back(uint8_t(x >> 8));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
}

// A colour block: two 5:6:5 end points and texel indices 0, 1, 2, 3 for texels 0..3.
std::vector<uint8_t> colorBlock(uint16_t c0, uint16_t c1) {
  std::vector<uint8_t> b;
  put16(b, c0);
  put16(b, c1);
  put32(b, 0u | (1u << 2) | (2u << 4) | (3u << 6));
  return b;
}

// A DDS file of DXT1 levels, each level's blocks all alike and coloured by `levelColors`.
std::string ddsFile(int32_t w, int32_t h, const std::vector<uint16_t>& levelColors, size_t cut = 0) {
  std::vector<uint8_t> f = {'D', 'D', 'S', ' '};
  put32(f, 124);
  put32(f, 0x1007 | 0x20000);  // caps, height, width, pixel format, mip count
  put32(f, uint32_t(h));
  put32(f, uint32_t(w));
  put32(f, 0);
  put32(f, 0);
  put32(f, uint32_t(levelColors.size()));
  for (int i = 0; i < 11; ++i) put32(f, 0);
  put32(f, 32);
  put32(f, 0x4);
  f.insert(f.end(), {'D', 'X', 'T', '1'});
  for (int i = 0; i < 5; ++i) put32(f, 0);
  for (int i = 0; i < 5; ++i) put32(f, 0);
  for (size_t l = 0; l < levelColors.size(); ++l) {
    const int32_t lw = std::max(1, w >> l), lh = std::max(1, h >> l);
    const int32_t blocks = ((lw + 3) / 4) * ((lh + 3) / 4);
    for (int32_t b = 0; b < blocks; ++b) {
      put16(f, levelColors[l]);
      put16(f, 0);
      put32(f, 0);  // every texel takes end point 0
    }
  }
  f.resize(f.size() - cut);
  return std::string(f.begin(), f.end());
}

TEST(igImageTest, PixelReadsDecodeEveryFormat) {
  std::vector<uint8_t> dxt3 = {0x8F, 0, 0, 0, 0, 0, 0, 0};
  const auto dxt3Colors = colorBlock(0x001F, 0xF800);  // three-colour order is ignored here
  dxt3.insert(dxt3.end(), dxt3Colors.begin(), dxt3Colors.end());
  std::vector<uint8_t> dxt5 = {255, 0, 0 | (1 << 3) | (2 << 6), 0, 0, 0, 0, 0};
  const auto dxt5Colors = colorBlock(0xF800, 0x001F);
  dxt5.insert(dxt5.end(), dxt5Colors.begin(), dxt5Colors.end());
  struct Case {
    const char* what;
    int32_t format, w, h;
    std::vector<uint8_t> bytes;
    int32_t x, y;
    Bgra expected;
  };
  const Case cases[] = {
      {"rgb", IG_IMAGE_FORMAT_RGB_888, 2, 1, {1, 2, 3, 4, 5, 6}, 1, 0, {4, 5, 6, 255}},
      {"rgba", IG_IMAGE_FORMAT_RGBA_8888, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8}, 0, 1, {5, 6, 7, 8}},
      {"dxt1 end point", IG_IMAGE_FORMAT_DXT1, 4, 4, colorBlock(0xF800, 0x001F), 0, 0, {0, 0, 255, 255}},
      {"dxt1 second", IG_IMAGE_FORMAT_DXT1, 4, 4, colorBlock(0xF800, 0x001F), 1, 0, {255, 0, 0, 255}},
      {"dxt1 two thirds", IG_IMAGE_FORMAT_DXT1, 4, 4, colorBlock(0xF800, 0x001F), 2, 0, {85, 0, 170, 255}},
      {"dxt1 alpha hole", IG_IMAGE_FORMAT_DXT1_ALPHA, 4, 4, colorBlock(0x001F, 0xF800), 3, 0, {0, 0, 0, 0}},
      {"dxt1 opaque hole", IG_IMAGE_FORMAT_DXT1, 4, 4, colorBlock(0x001F, 0xF800), 3, 0, {0, 0, 0, 255}},
      {"dxt3 alpha", IG_IMAGE_FORMAT_DXT3, 4, 4, dxt3, 1, 0, {0, 0, 255, 136}},
      {"dxt3 four colours", IG_IMAGE_FORMAT_DXT3, 4, 4, dxt3, 3, 0, {85, 0, 170, 0}},
      {"dxt5 endpoint alpha", IG_IMAGE_FORMAT_DXT5, 4, 4, dxt5, 1, 0, {255, 0, 0, 0}},
      {"dxt5 blended alpha", IG_IMAGE_FORMAT_DXT5, 4, 4, dxt5, 2, 0, {85, 0, 170, 218}},
  };
  for (const Case& c : cases) {
    auto image = imageOf(c.format, c.w, c.h, c.bytes);
    EXPECT_EQ(pixel(image.get(), c.x, c.y), c.expected) << c.what;
  }
  auto image = imageOf(IG_IMAGE_FORMAT_RGB_888, 2, 1, {1, 2, 3, 4, 5, 6});
  Bgra outside{};
  EXPECT_FALSE(image->getPixel(2, 0, outside.data()));
  EXPECT_FALSE(image->getPixel(0, -1, outside.data()));
}

TEST(igImageTest, DdsAtAMinimumMipLevelKeepsTheSmallerLevels) {
  const std::string file = ddsFile(8, 8, {0xF800, 0x07E0, 0x001F, 0xFFFF});
  struct Case {
    int32_t minimum, width, levels, mipCount;
    Bgra first;
  };
  const Case cases[] = {
      {0, 8, 4, 4, {0, 0, 255, 255}},
      {2, 2, 2, 2, {255, 0, 0, 255}},
      {9, 1, 1, 0, {255, 255, 255, 255}},  // the smallest level always stays
  };
  for (const Case& c : cases) {
    igImage::setMinimumMipLevel(c.minimum);
    auto image = igSmartPointer<igDxImage>::adopt(igDxImage::_instantiate());
    ASSERT_TRUE(image->loadFromMemory(file.data(), file.size())) << c.minimum;
    EXPECT_EQ(image->getWidth(), c.width);
    EXPECT_EQ(image->getHeight(), c.width);
    EXPECT_EQ(image->getMipLevelCount(), c.levels);
    EXPECT_EQ(image->getDxMipCount(), c.mipCount);
    EXPECT_EQ(pixel(image.get(), 0, 0), c.first);
  }
  igImage::setMinimumMipLevel(0);
  // A file cut inside its third level keeps the two whole ones; one cut inside the first is refused.
  const std::string cut = ddsFile(8, 8, {0xF800, 0x07E0, 0x001F, 0xFFFF}, 12);
  auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  ASSERT_TRUE(image->loadFromMemory(cut.data(), cut.size()));
  EXPECT_EQ(image->getMipLevelCount(), 2);
  const std::string head = ddsFile(8, 8, {0xF800}, 20);
  EXPECT_FALSE(image->loadFromMemory(head.data(), head.size()));
  EXPECT_EQ(image->getMipLevelCount(), 2);  // unchanged
}

TEST(igImageTest, TgaRowsComeOutTopFirstPlainOrRunLength) {
  // 2 x 2, 24 bits, stored bottom row first: bottom row (1,1,1) (2,2,2), top row (3,3,3) (4,4,4).
  std::vector<uint8_t> plain = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 24, 0};
  for (uint8_t v : {1, 2, 3, 4}) plain.insert(plain.end(), {v, v, v});
  auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  ASSERT_TRUE(image->loadFromMemory(plain.data(), plain.size()));
  EXPECT_EQ(image->getFormat(), IG_IMAGE_FORMAT_RGB_888);
  EXPECT_EQ(pixel(image.get(), 0, 0), (Bgra{3, 3, 3, 255}));
  EXPECT_EQ(pixel(image.get(), 1, 1), (Bgra{2, 2, 2, 255}));
  // 3 x 1, 32 bits, top first, one run of two and one raw pixel.
  std::vector<uint8_t> rle = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 0, 32, 0x28};
  rle.insert(rle.end(), {0x81, 10, 20, 30, 40, 0x00, 50, 60, 70, 80});
  ASSERT_TRUE(image->loadFromMemory(rle.data(), rle.size()));
  EXPECT_EQ(image->getFormat(), IG_IMAGE_FORMAT_RGBA_8888);
  EXPECT_EQ(pixel(image.get(), 1, 0), (Bgra{10, 20, 30, 40}));
  EXPECT_EQ(pixel(image.get(), 2, 0), (Bgra{50, 60, 70, 80}));
  // A run past the image's end, and pixels missing from the file, are refused.
  std::vector<uint8_t> overrun = rle;
  overrun[18] = 0x83;
  EXPECT_FALSE(image->loadFromMemory(overrun.data(), overrun.size()));
  plain.pop_back();
  EXPECT_FALSE(image->loadFromMemory(plain.data(), plain.size()));
}

TEST(igImageTest, PngRoundTripsAndIsFoundAlongTheSearchPath) {
  igTestTempDir dir;
  auto rgba = imageOf(IG_IMAGE_FORMAT_RGBA_8888, 2, 1, {1, 2, 3, 4, 250, 251, 252, 0});
  ASSERT_TRUE(rgba->saveAsPNG((dir / "a.png").c_str()));
  auto rgb = imageOf(IG_IMAGE_FORMAT_RGB_888, 1, 2, {9, 8, 7, 6, 5, 4});
  ASSERT_TRUE(rgb->saveAsPNG((dir / "b.png").c_str()));
  igFile::addSearchPath(dir.path().c_str());
  auto back = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  const bool foundA = back->load("a.png");
  const Bgra a1 = foundA ? pixel(back.get(), 1, 0) : Bgra{};
  const int32_t aFormat = back->getFormat();
  const bool foundB = back->load("b.png");
  igFile::removeAllSearchPaths();
  ASSERT_TRUE(foundA);
  EXPECT_EQ(aFormat, IG_IMAGE_FORMAT_RGBA_8888);
  EXPECT_EQ(a1, (Bgra{250, 251, 252, 0}));
  ASSERT_TRUE(foundB);
  EXPECT_EQ(back->getFormat(), IG_IMAGE_FORMAT_RGB_888);
  EXPECT_EQ(pixel(back.get(), 0, 1), (Bgra{6, 5, 4, 255}));
  EXPECT_STREQ(back->getFileName(), "b.png");
  EXPECT_FALSE(back->load("b.png"));  // the search path is gone
  const std::string junk = "\x89PNG\r\n\x1a\nnot really";
  EXPECT_FALSE(back->loadFromMemory(junk.data(), junk.size()));
}

}  // namespace imageTest
