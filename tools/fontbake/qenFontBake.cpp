#include "tools/fontbake/qenFontBake.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/engine/core/igObjectList.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/fonts/igFontFace.h"
#include "UI/UILibrary.h"

namespace Zez::Qen {

namespace fontBake {

constexpr int32_t kAtlasWidth = 256;
constexpr uint16_t kPasswordChar = 149;
constexpr uint32_t kBullet = 0x2022;

// The character a code is drawn as: the password code is a bullet.
uint32_t drawnAs(uint16_t code) { return code == kPasswordChar ? kBullet : code; }

// A glyph record with its padding bytes zero, so the file's bytes depend on the glyph only.
qenGlyph zeroedGlyph() {
  qenGlyph g;
  std::memset(static_cast<void*>(&g), 0, sizeof g);
  return g;
}

}  // namespace fontBake

const std::vector<qenFontRecipe>& qenSampleFonts() {
  // "arial" fonts come from the metric-compatible sans face, "garamond" ones from the free
  // serif face.
  static const std::vector<qenFontRecipe> s_fonts = {
      {"arial10", "Liberation Sans", 10, false},     {"arial12", "Liberation Sans", 12, false},
      {"garamond12", "Liberation Serif", 12, false}, {"garamond15", "Liberation Serif", 15, false},
      {"garamond17", "Liberation Serif", 17, false},
  };
  return s_fonts;
}

std::vector<uint16_t> qenBakedCharacters() {
  std::vector<uint16_t> codes;
  for (uint16_t c = 32; c <= 126; ++c) codes.push_back(c);
  codes.push_back(fontBake::kPasswordChar);
  for (uint16_t c = 160; c <= 255; ++c) codes.push_back(c);
  for (uint16_t c = 0x400; c <= 0x45F; ++c) codes.push_back(c);  // Cyrillic
  for (uint16_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2122})
    codes.push_back(c);
  return codes;
}

std::string qenFontImageName(const qenFontRecipe& recipe) { return std::string(recipe.name) + ".png"; }
std::string qenFontFileName(const qenFontRecipe& recipe) { return std::string(recipe.name) + ".igb"; }

bool qenBakeFont(const qenFontRecipe& recipe, qenBakedFont& out, std::string& error) {
  igFontFaceFile file;
  if (!igFindFontFace(recipe.family, recipe.bold, false, file) || file.family != recipe.family) {
    error = std::string("no face of the family ") + recipe.family;
    return false;
  }
  // The character height is the font's size; lines are as tall as the face's ascent and descent.
  std::shared_ptr<igSizedFace> face = igSizedFace::get(file, -recipe.pixels, recipe.bold, false);
  if (!face) {
    error = "cannot load " + file.path;
    return false;
  }

  const std::vector<uint16_t> codes = qenBakedCharacters();
  std::vector<igGlyphBitmap> bitmaps(codes.size());
  struct Place {
    int32_t x, y;
  };
  std::vector<Place> places(codes.size(), {0, 0});
  int32_t x = 0, y = 0, shelf = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (!face->render(fontBake::drawnAs(codes[i]), bitmaps[i])) {
      error = "cannot rasterise character " + std::to_string(codes[i]);
      return false;
    }
    const igGlyphBitmap& b = bitmaps[i];
    if (b.width == 0 || b.height == 0) continue;
    if (x + b.width + 1 > fontBake::kAtlasWidth) {
      y += shelf;
      x = shelf = 0;
    }
    places[i] = {x, y};
    x += b.width + 1;  // a blank column and row between glyphs
    shelf = std::max(shelf, b.height + 1);
  }
  int32_t height = 16;
  while (height < y + shelf) height *= 2;

  out.atlas = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  igImage& atlas = *out.atlas;
  atlas.setFormat(IG_IMAGE_FORMAT_RGBA_8888);
  atlas.setWidth(fontBake::kAtlasWidth);
  atlas.setHeight(height);
  atlas.allocateMemory();
  unsigned char* pixels = atlas.getData();
  for (size_t p = 0; p < size_t(fontBake::kAtlasWidth) * size_t(height); ++p)
    pixels[p * 4] = pixels[p * 4 + 1] = pixels[p * 4 + 2] = 255, pixels[p * 4 + 3] = 0;

  out.font = igSmartPointer<qenFont>::adopt(qenFont::_instantiate());
  qenFont& font = *out.font;
  // A new font's full reset: its draw attributes (the texture bind the font manager fills,
  // blending, texturing) go into the file with it.
  font.userResetFields(true);
  font.setName(recipe.name);
  font.setHeight(static_cast<float>(face->getLineHeight()));
  font.setBaseLine(static_cast<float>(face->getAscent()));
  font.setImageName(qenFontImageName(recipe).c_str());
  qenGlyphList* glyphs = font.getGlyphList();
  const float w = static_cast<float>(fontBake::kAtlasWidth), h = static_cast<float>(height);
  for (size_t i = 0; i < codes.size(); ++i) {
    const igGlyphBitmap& b = bitmaps[i];
    const Place at = places[i];
    for (int32_t row = 0; row < b.height; ++row)
      for (int32_t col = 0; col < b.width; ++col)
        pixels[(size_t(at.y + row) * size_t(fontBake::kAtlasWidth) + size_t(at.x + col)) * 4 + 3] =
            b.coverage[size_t(row) * size_t(b.width) + size_t(col)];
    qenGlyph g = fontBake::zeroedGlyph();
    g.charNumber = codes[i];
    g.step = static_cast<float>(face->getAdvance(fontBake::drawnAs(codes[i])));
    // The pen is on the base line and y grows downwards: the quad starts `top` rows above it.
    g.offset = {static_cast<float>(b.left), static_cast<float>(-b.top)};
    g.size = {static_cast<float>(b.width), static_cast<float>(b.height)};
    // V = 1 is the atlas's top row.
    g.texCoordMin = {float(at.x) / w, 1.0f - float(at.y) / h};
    g.texCoordMax = {float(at.x + b.width) / w, 1.0f - float(at.y + b.height) / h};
    glyphs->append(g);
    std::memcpy(static_cast<void*>(&glyphs->getData()[glyphs->getCount() - 1]), &g, sizeof g);
  }
  return true;
}

std::string qenFontFileBytes(const qenBakedFont& baked) {
  auto roots = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
  roots->append(baked.font.get());
  return igIGBFile::writeToMemory(roots.get());
}

int fontBakeMain(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fontbake <folder>\n");
    return 2;
  }
  uilib_arkRegister();
  const std::string folder = argv[1];
  for (const qenFontRecipe& recipe : qenSampleFonts()) {
    qenBakedFont baked;
    std::string error;
    if (!qenBakeFont(recipe, baked, error)) {
      std::fprintf(stderr, "fontbake: %s: %s\n", recipe.name, error.c_str());
      return 1;
    }
    const std::string bytes = qenFontFileBytes(baked);
    const std::string fontPath = folder + "/" + qenFontFileName(recipe);
    std::ofstream(fontPath, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    const std::string imagePath = folder + "/" + qenFontImageName(recipe);
    if (!baked.atlas->saveAsPNG(imagePath.c_str())) {
      std::fprintf(stderr, "fontbake: cannot write %s\n", imagePath.c_str());
      return 1;
    }
    std::printf("%s: %d glyphs, atlas %dx%d\n", recipe.name, baked.font->getGlyphList()->getCount(),
                baked.atlas->getWidth(), baked.atlas->getHeight());
  }
  return 0;
}

}  // namespace Zez::Qen
