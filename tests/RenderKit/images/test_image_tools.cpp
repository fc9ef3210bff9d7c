#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RenderKit/images/qenCubeMapImage.h"
#include "RenderKit/images/qenImageTools.h"
#include "platform/engine/image/igImage.h"

using namespace Zez;
using namespace Zez::Qen;

namespace imageToolsTest {

igSmartPointer<igImage> makeImage(int32_t format, int32_t width, int32_t height) {
  igSmartPointer<igImage> image = igImage::_instantiateRef();
  image->setFormat(format);
  image->setWidth(width);
  image->setHeight(height);
  EXPECT_TRUE(image->allocateMemory(1));
  return image;
}

// Bytes of a 3-byte pixel as blue, green, red.
std::vector<int> bytes3(igImage* image, int32_t x, int32_t y) {
  const unsigned char* p = image->getPixel(x, y);
  return {p[0], p[1], p[2]};
}

void fill(igImage* image, const igVec4f& color) {
  for (int32_t y = 0; y < image->getHeight(); ++y)
    for (int32_t x = 0; x < image->getWidth(); ++x) setImagePixelRGBA(image, x, y, color);
}

TEST(qenImageToolsTest, PixelsKeepRedInByteTwoAndClampWhatIsWritten) {
  igSmartPointer<igImage> image = makeImage(IG_IMAGE_FORMAT_RGBA_8888, 2, 2);
  setImagePixelRGBA(image.get(), 1, 0, igVec4f{1.0f, 0.5f, 0.0f, 0.25f});
  const unsigned char* p = image->getPixel(1, 0);
  EXPECT_EQ(p[2], 255);  // red
  EXPECT_EQ(p[1], 127);  // 127.5 truncated
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[3], 63);
  const igVec4f read = getImagePixelRGBA(image.get(), 1, 0);
  EXPECT_FLOAT_EQ(read.x, 1.0f);
  EXPECT_NEAR(read.y, 127.0f / 255.0f, 1e-6);

  setImagePixelRGBA(image.get(), 0, 1, igVec4f{2.0f, -1.0f, NAN, 1.0f});
  p = image->getPixel(0, 1);
  EXPECT_EQ(p[2], 255);
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(p[0], 0);

  EXPECT_NEAR(computeColorLuminance(igVec3f{1.0f, 1.0f, 1.0f}), 1.0f, 1e-6);
  EXPECT_NEAR(computeColorLuminance(igVec4f{0.0f, 1.0f, 0.0f, 0.0f}), 0.59f, 1e-6);
}

TEST(qenImageToolsTest, BilinearReadWeighsTheFourNeighbours) {
  igSmartPointer<igImage> image = makeImage(IG_IMAGE_FORMAT_RGBA_8888, 3, 2);
  setImagePixelRGBA(image.get(), 0, 0, igVec4f{0.0f, 0.0f, 0.0f, 1.0f});
  setImagePixelRGBA(image.get(), 1, 0, igVec4f{1.0f, 0.0f, 0.0f, 1.0f});
  setImagePixelRGBA(image.get(), 0, 1, igVec4f{0.0f, 1.0f, 0.0f, 1.0f});
  setImagePixelRGBA(image.get(), 1, 1, igVec4f{1.0f, 1.0f, 0.0f, 1.0f});
  const igVec4f middle = getImagePixelRGBABilinear(image.get(), 0.25f, 0.5f);
  EXPECT_NEAR(middle.x, 0.5f, 1e-6);
  EXPECT_NEAR(middle.y, 0.5f, 1e-6);
  // Outside 0..1 and NaN are clamped: no read past the edge.
  EXPECT_NEAR(getImagePixelRGBABilinear(image.get(), 7.0f, -3.0f).x, 0.0f, 1e-6);
  EXPECT_NEAR(getImagePixelRGBABilinear(image.get(), NAN, NAN).x, 0.0f, 1e-6);
}

TEST(qenImageToolsTest, RegionFillActsOnlyOnThreeByteImagesWithinTheImage) {
  igSmartPointer<igImage> image = makeImage(IG_IMAGE_FORMAT_RGB_888, 4, 3);
  setImageRegionToColor(image.get(), -2, 1, 3, -1, 0x00112233u);
  EXPECT_EQ(bytes3(image.get(), 0, 1), (std::vector<int>{0x11, 0x22, 0x33}));
  EXPECT_EQ(bytes3(image.get(), 0, 2), (std::vector<int>{0x11, 0x22, 0x33}));
  EXPECT_EQ(bytes3(image.get(), 2, 2), (std::vector<int>{0x11, 0x22, 0x33}));  // starts at 0, still 3 wide
  EXPECT_EQ(bytes3(image.get(), 3, 2), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(bytes3(image.get(), 0, 0), (std::vector<int>{0, 0, 0}));

  setImageRegionToColor(image.get(), 3, 0, 100, 100, igVec3f{1.0f, 0.5f, 0.0f});
  EXPECT_EQ(bytes3(image.get(), 3, 2), (std::vector<int>{0, 127, 255}));

  igSmartPointer<igImage> wide = makeImage(IG_IMAGE_FORMAT_RGBA_8888, 2, 2);
  setImageRegionToColor(wide.get(), 0, 0, -1, -1, 0x00FFFFFFu);
  EXPECT_EQ(wide->getPixel(0, 0)[0], 0);
}

TEST(qenImageToolsTest, TransparentCopySkipsTheKeyAndStaysInsideBothImages) {
  igSmartPointer<igImage> source = makeImage(IG_IMAGE_FORMAT_RGB_888, 3, 3);
  setImageRegionToColor(source.get(), 0, 0, -1, -1, 0x000000FFu);  // key: red
  setImageRegionToColor(source.get(), 1, 1, 1, 1, 0x0000FF00u);    // one green pixel
  setImageRegionToColor(source.get(), 2, 2, 1, 1, 0x00FF0000u);    // one blue pixel
  igSmartPointer<igImage> target = makeImage(IG_IMAGE_FORMAT_RGB_888, 2, 2);
  setImageRegionToColor(target.get(), 0, 0, -1, -1, 0x00010101u);

  const CRect all{0, 0, 3, 3};
  qenTransparentBlt(source.get(), &all, target.get(), -1, -1, 0x000000FFu);
  EXPECT_EQ(bytes3(target.get(), 0, 0), (std::vector<int>{0, 0xFF, 0}));
  EXPECT_EQ(bytes3(target.get(), 1, 1), (std::vector<int>{0xFF, 0, 0}));
  EXPECT_EQ(bytes3(target.get(), 1, 0), (std::vector<int>{1, 1, 1}));  // key left out

  // Rectangles hanging off either image are cut, never read or written outside.
  const CRect hanging{-5, -5, 50, 50};
  qenTransparentBlt(source.get(), &hanging, target.get(), -4, -4, 0x00000000u);  // source (0, 0) at (1, 1)
  EXPECT_EQ(bytes3(target.get(), 1, 1), (std::vector<int>{0, 0, 0xFF}));
  qenTransparentBlt(source.get(), &hanging, target.get(), 10, 10, 0u);
  igSmartPointer<igImage> rgba = makeImage(IG_IMAGE_FORMAT_RGBA_8888, 2, 2);
  qenTransparentBlt(source.get(), &all, rgba.get(), 0, 0, 0u);
  EXPECT_EQ(rgba->getPixel(0, 0)[2], 0);
}

TEST(qenImageToolsTest, ColoursInterpolatePerByte) {
  EXPECT_EQ(interpolateColor(0x000000FFu, 0x0000FF00u, 0.5), 0x00007F7Fu);
  EXPECT_EQ(interpolateColor(0xFF000000u, 0x00000000u, 0.25), 0xBF000000u);
  EXPECT_EQ(interpolateColor(0x12345678u, 0x9ABCDEF0u, 0.0), 0x12345678u);
  EXPECT_EQ(interpolateColor(0x12345678u, 0x9ABCDEF0u, 1.0), 0x9ABCDEF0u);
}

TEST(qenCubeMapImageTest, DirectionsSampleTheirSidesCentre) {
  igSmartPointer<qenCubeMapImage> cube = qenCubeMapImage::_instantiateRef();
  EXPECT_FLOAT_EQ(cube->computeAverageLuminance(), 0.0f);
  for (int32_t side = 0; side < qenCubeMapImage::kSides; ++side) {
    igImage* image = cube->getSide(side);
    image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
    image->setWidth(3);
    image->setHeight(3);
    ASSERT_TRUE(image->allocateMemory(1));
    fill(image, igVec4f{side / 10.0f, 0.0f, 0.0f, 1.0f});
    setImagePixelRGBA(image, 1, 1, igVec4f{side / 10.0f, 1.0f, 0.0f, 1.0f});  // the centre is marked
  }
  EXPECT_EQ(cube->getSides()->getCount(), 6);
  const struct {
    igVec3f direction;
    int32_t side;
  } cases[] = {{{1, 0, 0}, 5}, {{-2, 0, 0}, 0}, {{0, 0, -1}, 1}, {{0, 0, 3}, 2}, {{0, -1, 0}, 3}, {{0, 1, 0}, 4}};
  for (const auto& c : cases) {
    const igVec4f sampled = cube->sample(c.direction);
    EXPECT_NEAR(sampled.x, c.side / 10.0f, 0.003f) << c.side;
    EXPECT_NEAR(sampled.y, 1.0f, 1e-6) << c.side;
  }
  // A corner direction: the later test wins (+Z over +X and +Y).
  EXPECT_NEAR(cube->sample(igVec3f{1, 1, 1}).x, 0.2f, 0.003f);
  const igVec4f none = cube->sample(igVec3f{0, 0, 0});
  EXPECT_EQ(none.x, 0.0f);
  EXPECT_EQ(none.w, 0.0f);
}

TEST(qenCubeMapImageTest, UniformMapsGiveOnlyTheConstantCoefficient) {
  struct Case {
    float grey;
  } cases[] = {{0.5f}, {0.1f}, {0.0f}};
  for (const Case& c : cases) {
    igSmartPointer<qenCubeMapImage> cube = qenCubeMapImage::_instantiateRef();
    for (int32_t side = 0; side < qenCubeMapImage::kSides; ++side) {
      igImage* image = cube->getSide(side);
      image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
      image->setWidth(4);
      image->setHeight(4);
      ASSERT_TRUE(image->allocateMemory(1));
      fill(image, igVec4f{c.grey, c.grey, c.grey, 1.0f});
    }
    const std::vector<igVec3f> sh = cube->generateDiffuseLightingSHCoeffs(400);
    ASSERT_EQ(sh.size(), 9u);
    for (const igVec3f& k : sh) {
      EXPECT_FALSE(std::isnan(k.x) || std::isnan(k.y) || std::isnan(k.z)) << c.grey;
    }
    if (c.grey == 0.0f) {
      EXPECT_EQ(sh[0].x, 0.0f);  // black stays black, without a division by zero
      continue;
    }
    // Normalised so that the constant term has luminance 1.25, grey stays grey.
    EXPECT_NEAR(sh[0].x, 1.25f, 0.01f) << c.grey;
    EXPECT_NEAR(sh[0].y, sh[0].x, 1e-4) << c.grey;
    // The higher bands are small: the grid's error, scaled up at most four times.
    for (int k = 1; k < 9; ++k) EXPECT_NEAR(sh[k].x, 0.0f, 0.8f) << c.grey << " " << k;
  }
}

TEST(qenCubeMapImageTest, TheConstantTermOfARedMapWeighsExactlyNByNSamples) {
  // Every sample of a red map is (0.65, 0.15, 0.15) after the pull toward grey, so the constant
  // term is 4π · 0.282095 times that when the grid has n² points of weight 4π/n²; normalising
  // it to luminance 1.25 then desaturates it by (1.25/L0 − 1)/2. A grid with an extra row would
  // weigh more, need no desaturation and keep the ratio 0.65 : 0.15.
  for (int32_t samples : {10, 16, 50}) {
    igSmartPointer<qenCubeMapImage> cube = qenCubeMapImage::_instantiateRef();
    for (int32_t side = 0; side < qenCubeMapImage::kSides; ++side) {
      igImage* image = cube->getSide(side);
      image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
      image->setWidth(2);
      image->setHeight(2);
      ASSERT_TRUE(image->allocateMemory(1));
      fill(image, igVec4f{1.0f, 0.0f, 0.0f, 1.0f});
    }
    const std::vector<igVec3f> sh = cube->generateDiffuseLightingSHCoeffs(samples);
    EXPECT_NEAR(sh[0].x, 2.58044f, 1e-3) << samples;
    EXPECT_NEAR(sh[0].y, 0.67981f, 1e-3) << samples;
    EXPECT_NEAR(sh[0].z, 0.67981f, 1e-3) << samples;
  }
}

TEST(qenCubeMapImageTest, TheSphereViewShowsBothHalvesOnWhite) {
  igSmartPointer<qenCubeMapImage> cube = qenCubeMapImage::_instantiateRef();
  for (int32_t side = 0; side < qenCubeMapImage::kSides; ++side) {
    igImage* image = cube->getSide(side);
    image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
    image->setWidth(2);
    image->setHeight(2);
    ASSERT_TRUE(image->allocateMemory(1));
    // +Z (front) green, -Z (back) blue, the rest black.
    fill(image, igVec4f{0.0f, side == 2 ? 1.0f : 0.0f, side == 1 ? 1.0f : 0.0f, 1.0f});
  }
  igSmartPointer<igImage> view = makeImage(IG_IMAGE_FORMAT_RGBA_8888, 18, 9);
  cube->debugRenderSphereImage(view.get(), 9, 0, true);
  cube->debugRenderSphereImage(view.get(), 9, 9, false);
  const igVec4f corner = getImagePixelRGBA(view.get(), 0, 0);
  EXPECT_FLOAT_EQ(corner.x, 1.0f);                                   // outside the disc: white
  EXPECT_FLOAT_EQ(getImagePixelRGBA(view.get(), 4, 4).y, 1.0f);      // the front's centre looks at +Z
  EXPECT_FLOAT_EQ(getImagePixelRGBA(view.get(), 9 + 4, 4).z, 1.0f);  // the back's at -Z
  EXPECT_FALSE(cube->debugRenderAsSphere(1, "unused.png"));
}

}  // namespace imageToolsTest
