#pragma once
// Bakes bitmap fonts from free TrueType faces: every glyph of a fixed character set rasterised
// into one atlas image (white, coverage in alpha) and described by a glyph record, sorted by
// code, with the line height and base line of the face. The output depends only on the face
// files and the rasteriser, so the committed sample fonts regenerate byte for byte.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/image/igImage.h"
#include "UI/text/qenFont.h"

namespace Zez::Qen {

// One bitmap font to bake: its name, the face family (taken only itself, never a substitute),
// the character height in pixels and the style.
struct qenFontRecipe {
  const char* name;
  const char* family;
  int32_t pixels;
  bool bold;
};

// The fonts the sample data holds.
const std::vector<qenFontRecipe>& qenSampleFonts();
// The character codes every baked font holds, ascending. Code 149 is the password character
// (drawn as a bullet) and 174 the glyph that stands in for characters a font lacks.
std::vector<uint16_t> qenBakedCharacters();

struct qenBakedFont {
  igSmartPointer<qenFont> font;
  igSmartPointer<igImage> atlas;
};

// Bakes one font; false, with the reason, when its face is missing.
bool qenBakeFont(const qenFontRecipe& recipe, qenBakedFont& out, std::string& error);
// The font file's bytes (an object archive holding the font) and the atlas's file name.
std::string qenFontFileBytes(const qenBakedFont& baked);
std::string qenFontImageName(const qenFontRecipe& recipe);
std::string qenFontFileName(const qenFontRecipe& recipe);

// Writes every sample font into the folder; 0 on success.
int fontBakeMain(int argc, char** argv);

}  // namespace Zez::Qen
