#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/core/igObjectList.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/fonts/igFontFace.h"
#include "tools/fontbake/qenFontBake.h"
#include "UI/UILibrary.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fontBakeTest {

const std::string kFontsDir = std::string(VEXIL_SOURCE_DIR) + "/data/data/fonts";

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The committed sample fonts load as bitmap fonts: sorted 40-byte glyph records with the
// password and stand-in characters, whose texture rectangles find their pixels in the atlas.
TEST(FontBake, TheSampleFontsLoadAsBitmapFontsWithTheirAtlases) {
  uilib_arkRegister();
  for (const qenFontRecipe& recipe : qenSampleFonts()) {
    SCOPED_TRACE(recipe.name);
    igSmartPointer<igObjectList> roots = igIGBFile::read((kFontsDir + "/" + qenFontFileName(recipe)).c_str());
    ASSERT_NE(roots, nullptr);
    ASSERT_GE(roots->getCount(), 1);
    auto* font = qenFont::dynamicCast(roots->get(0));
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(font->getName(), recipe.name);
    EXPECT_GT(font->getHeight(), float(recipe.pixels));  // ascent and descent of a character height
    EXPECT_GT(font->getBaseLine(), 0.0f);
    EXPECT_LT(font->getBaseLine(), font->getHeight());
    EXPECT_EQ(font->getVertexFlags(), 0x10001u);

    auto atlas = igSmartPointer<igImage>::adopt(igImage::_instantiate());
    ASSERT_TRUE(atlas->load((kFontsDir + "/" + font->getImageName()).c_str())) << font->getImageName();
    const float w = float(atlas->getWidth()), h = float(atlas->getHeight());

    const qenGlyphList* glyphs = font->getGlyphList();
    ASSERT_EQ(glyphs->elementSize(), 40u);
    bool password = false, standIn = false;
    for (int32_t i = 0; i < glyphs->getCount(); ++i) {
      const qenGlyph g = glyphs->get(i);
      SCOPED_TRACE(g.charNumber);
      if (i > 0) ASSERT_LT(glyphs->get(i - 1).charNumber, g.charNumber);
      password |= g.charNumber == 149;
      standIn |= g.charNumber == 174;
      EXPECT_GT(g.step, 0.0f);
      if (g.size.x == 0.0f) continue;
      // The texture rectangle is the quad's size in atlas pixels, V = 1 at the top row.
      EXPECT_FLOAT_EQ((g.texCoordMax.x - g.texCoordMin.x) * w, g.size.x);
      EXPECT_FLOAT_EQ((g.texCoordMin.y - g.texCoordMax.y) * h, g.size.y);
      const int32_t x0 = int32_t(std::lround(g.texCoordMin.x * w)),
                    y0 = int32_t(std::lround((1 - g.texCoordMin.y) * h));
      int32_t covered = 0;
      for (int32_t y = 0; y < int32_t(g.size.y); ++y)
        for (int32_t x = 0; x < int32_t(g.size.x); ++x) {
          uint8_t bgra[4] = {};
          ASSERT_TRUE(atlas->getPixel(x0 + x, y0 + y, bgra));
          covered += bgra[3] > 0;
        }
      EXPECT_GT(covered, 0);
    }
    EXPECT_TRUE(password);
    EXPECT_TRUE(standIn);
  }
}

// Baking again from the same faces gives the committed bytes of every font file and atlas.
TEST(FontBake, RegeneratingGivesTheCommittedFiles) {
  uilib_arkRegister();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("fontbake_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (const qenFontRecipe& recipe : qenSampleFonts()) {
    SCOPED_TRACE(recipe.name);
    qenBakedFont baked;
    std::string error;
    if (!qenBakeFont(recipe, baked, error)) GTEST_SKIP() << error << " (scripts/setup installs it)";
    EXPECT_TRUE(qenFontFileBytes(baked) == readBytes(kFontsDir + "/" + qenFontFileName(recipe)));
    const std::string image = (folder / qenFontImageName(recipe)).string();
    ASSERT_TRUE(baked.atlas->saveAsPNG(image.c_str()));
    EXPECT_TRUE(readBytes(image) == readBytes(kFontsDir + "/" + qenFontImageName(recipe)));
  }
  std::filesystem::remove_all(folder);
}

TEST(FontBake, AMissingFamilyIsNotReplacedBySomeOtherFace) {
  qenBakedFont baked;
  std::string error;
  EXPECT_FALSE(qenBakeFont({"none12", "NoSuchFace", 12, false}, baked, error));
  EXPECT_NE(error.find("NoSuchFace"), std::string::npos);
  EXPECT_EQ(baked.font, nullptr);
}

}  // namespace fontBakeTest
