// Colour palettes: images made here (row order, alpha, refused formats), the tolerance of the
// colour test, and the manager that loads every image of "data\palettes".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/appearance/qenAvatarMesh.h"
#include "GameModel/character/appearance/qenColorPalette.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/support/LogCapture.h"
#include "tests/BaseKit/TempDir.h"

using namespace Zez;
using namespace Zez::Qen;

namespace colorPaletteTest {

struct Pixel {
  uint8_t r, g, b;
};

// An uncompressed true-colour image whose rows are given top first and stored bottom-up.
std::string tga(int16_t width, std::vector<std::vector<Pixel>> topFirst, uint8_t bits = 24, uint8_t type = 2,
                uint8_t colourMap = 0) {
  const auto height = static_cast<int16_t>(topFirst.size());
  std::string bytes(18, '\0');
  bytes[1] = static_cast<char>(colourMap);
  bytes[2] = static_cast<char>(type);
  bytes[12] = static_cast<char>(width & 0xFF);
  bytes[13] = static_cast<char>(width >> 8);
  bytes[14] = static_cast<char>(height & 0xFF);
  bytes[15] = static_cast<char>(height >> 8);
  bytes[16] = static_cast<char>(bits);
  for (auto row = topFirst.rbegin(); row != topFirst.rend(); ++row) {
    for (const Pixel& p : *row) {
      bytes += static_cast<char>(p.b);
      bytes += static_cast<char>(p.g);
      bytes += static_cast<char>(p.r);
      if (bits == 32) bytes += static_cast<char>(0x5A);  // alpha, never read
    }
  }
  return bytes;
}

std::vector<igVec3f> coloursOf(const qenColorPalette& palette) {
  std::vector<igVec3f> out;
  for (int32_t i = 0; i < palette.getCount(); ++i) out.push_back(palette.getColor(i));
  return out;
}

const Pixel kRedPixel{255, 0, 0}, kGreenPixel{0, 255, 0}, kBluePixel{0, 0, 255}, kWhitePixel{255, 255, 255};

}  // namespace colorPaletteTest

using namespace colorPaletteTest;

TEST(ColorPalette, ReadsRowsFromTheLastStoredToTheFirst) {
  libGameModel_arkRegister();
  LogCapture log;
  TempDir dir;
  const std::vector<igVec3f> expected = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
  for (const uint8_t bits : {uint8_t{24}, uint8_t{32}}) {
    SCOPED_TRACE(bits);
    const std::string path =
        dir.write("Skin Tones.tga", tga(2, {{kRedPixel, kGreenPixel}, {kBluePixel, kWhitePixel}}, bits));
    igSmartPointer<qenColorPalette> palette = qenColorPalette::_instantiateRef();
    ASSERT_TRUE(palette->init(path.c_str()));
    EXPECT_STREQ(palette->getName(), "Skin Tones");
    EXPECT_EQ(coloursOf(*palette), expected);
  }
  // A 3-pixel row with a repeated colour keeps both.
  igSmartPointer<qenColorPalette> row = qenColorPalette::_instantiateRef();
  ASSERT_TRUE(row->init(dir.write("row.tga", tga(3, {{kRedPixel, kRedPixel, Pixel{0, 128, 255}}})).c_str()));
  ASSERT_EQ(row->getCount(), 3);
  EXPECT_EQ(row->getColor(0), row->getColor(1));
  EXPECT_EQ(row->getColor(2), (igVec3f{0, 128 / 255.0f, 1}));
  EXPECT_EQ(row->getPackedColor(2), 0xFF0080FFu);
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << LogCapture::dump();
}

TEST(ColorPalette, RefusesOtherFormatsAndShortImages) {
  LogCapture log;
  TempDir dir;
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string shortImage = tga(2, {{kRedPixel, kGreenPixel}, {kBluePixel, kWhitePixel}});
  shortImage.pop_back();
  std::string negative = tga(2, {{kRedPixel, kGreenPixel}});
  negative[15] = static_cast<char>(0x80);  // height -32768
  const Case cases[] = {
      {"run-length encoded", tga(1, {{kRedPixel}}, 24, 10)}, {"colour-mapped", tga(1, {{kRedPixel}}, 24, 2, 1)},
      {"16 bits per pixel", tga(1, {{kRedPixel}}, 16)},      {"pixels cut short", shortImage},
      {"header cut short", std::string(17, '\0')},           {"negative height", negative},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture::lines().clear();
    const std::string path = dir.write("bad.tga", c.bytes);
    igSmartPointer<qenColorPalette> palette = qenColorPalette::_instantiateRef();
    EXPECT_FALSE(palette->init(path.c_str()));
    EXPECT_TRUE(LogCapture::contains("Palette image file '" + path + "' is in an invalide format"))
        << LogCapture::dump();
    EXPECT_EQ(palette->getCount(), 0);
  }
  igSmartPointer<qenColorPalette> missing = qenColorPalette::_instantiateRef();
  EXPECT_FALSE(missing->init("nowhere\\none.tga"));
  EXPECT_TRUE(LogCapture::contains("Could not load palette image file 'nowhere\\none.tga'"));
}

TEST(ColorPalette, ColoursMatchWithinATolerancePerComponent) {
  igSmartPointer<qenColorPalette> palette = qenColorPalette::_instantiateRef();
  const std::string bytes = tga(3, {{Pixel{0, 0, 0}, Pixel{51, 102, 153}, Pixel{51, 102, 153}}});
  ASSERT_TRUE(palette->initFromImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "mem"));
  const igVec3f base{0.2f, 0.4f, 0.6f};
  struct Case {
    igVec3f colour;
    int32_t index;
  };
  const Case cases[] = {
      {base, 1},
      {base + igVec3f{0.0009f, 0, 0}, 1},
      {base - igVec3f{0, 0, 0.0009f}, 1},
      {base + igVec3f{0, 0.002f, 0}, -1},
      {base - igVec3f{0.002f, 0, 0}, -1},
      {{0.0009f, 0.0009f, 0.0009f}, 0},
      {{1, 1, 1}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(palette->getColorIndex(c.colour), c.index) << c.colour.x << " " << c.colour.y << " " << c.colour.z;
    EXPECT_EQ(palette->isColorInPalette(c.colour), c.index != -1);
  }
  // A descriptor's packed colour from the palette is found; one byte step off is not.
  const uint32_t packed = qenAvatarTexture::getPackedColor(base);
  EXPECT_EQ(palette->getColorIndex(packed), 1);
  EXPECT_FALSE(palette->isColorInPalette(packed + 1));
  for (int i = 0; i < 20; ++i) EXPECT_NE(palette->getColorIndex(palette->getRandomColor()), -1);
  igSmartPointer<qenColorPalette> empty = qenColorPalette::_instantiateRef();
  EXPECT_EQ(empty->getRandomColor(), igVec3f{});
}

TEST(ColorPaletteManager, LoadsEveryImageOfTheFolderAndEndsWithTheEmptyPalette) {
  LogCapture log;
  TempDir dir;
  std::filesystem::create_directories(dir.file("data/palettes"));
  dir.write("data/palettes/Hair.tga", tga(1, {{kRedPixel}, {kGreenPixel}}));
  dir.write("data/palettes/broken.tga", "not an image at all");
  dir.write("data/palettes/empty.tga", tga(1, {{kBluePixel}}));
  GamePathScope scope(dir.path());
  EXPECT_FALSE(qenColorPaletteManager::isLoaded());

  ASSERT_TRUE(qenColorPaletteManager::init());
  qenColorPaletteManager* manager = qenColorPaletteManager::getInstance();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(qenColorPaletteManager::isLoaded());
  std::vector<std::string> names;
  for (int32_t i = 0; i < manager->getPalettes()->getCount(); ++i)
    names.push_back(manager->getPalettes()->get(i)->getName());
  EXPECT_EQ(names, (std::vector<std::string>{"empty", "Hair", "empty"}));
  EXPECT_EQ(manager->findPalette("HAIR")->getCount(), 2);
  // The file named "empty" comes first in the list and is found first.
  EXPECT_EQ(manager->findPalette("EMPTY")->getCount(), 1);
  EXPECT_EQ(manager->findPalette("nothing"), nullptr);
  EXPECT_TRUE(LogCapture::contains("Palette image file '" + std::string(GetGamePath()) +
                                   "\\data\\palettes\\broken.tga' is in an invalide format"))
      << LogCapture::dump();

  // Each init replaces the manager; palettes held elsewhere stay valid.
  igSmartPointer<qenColorPalette> held = manager->findPalette("Hair");
  std::filesystem::remove(dir.file("data/palettes/Hair.tga"));
  ASSERT_TRUE(qenColorPaletteManager::init());
  EXPECT_NE(qenColorPaletteManager::getInstance(), manager);
  EXPECT_EQ(qenColorPaletteManager::getInstance()->findPalette("Hair"), nullptr);
  EXPECT_EQ(held->getCount(), 2);

  qenColorPaletteManager::cleanup();
  EXPECT_EQ(qenColorPaletteManager::getInstance(), nullptr);
  EXPECT_FALSE(qenColorPaletteManager::isLoaded());
}

TEST(ColorPaletteManager, AnEmptyFolderGivesOnlyTheEmptyPaletteAndNoFolderFails) {
  LogCapture log;
  TempDir dir;
  std::filesystem::create_directories(dir.file("data/palettes"));
  GamePathScope scope(dir.path());
  ASSERT_TRUE(qenColorPaletteManager::init());
  ASSERT_EQ(qenColorPaletteManager::getInstance()->getPalettes()->getCount(), 1);
  EXPECT_EQ(qenColorPaletteManager::getInstance()->findPalette("Empty")->getCount(), 0);

  std::filesystem::remove(dir.file("data/palettes"));
  EXPECT_FALSE(qenColorPaletteManager::init());
  ASSERT_NE(qenColorPaletteManager::getInstance(), nullptr);
  EXPECT_EQ(qenColorPaletteManager::getInstance()->getPalettes()->getCount(), 0);
  EXPECT_TRUE(LogCapture::contains("Unable to load any palette image files from from " + std::string(GetGamePath()) +
                                   "\\data\\palettes"))
      << LogCapture::dump();
  qenColorPaletteManager::cleanup();
}
