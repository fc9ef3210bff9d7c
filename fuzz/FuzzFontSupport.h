#pragma once
// The bitmap font of the UI text targets: steps of 0 to 12 pixels, some characters without a
// glyph (they fall back to 174), and a few above 0x7FFF so codes are compared unsigned.
#include <cstdint>

#include "UI/text/qenFont.h"

namespace fuzzFont {

inline Zez::igSmartPointer<Zez::Qen::qenFont> makeFont() {
  using namespace Zez::Qen;
  auto font = Zez::igSmartPointer<qenFont>::adopt(qenFont::_instantiate());
  font->setName("fuzz");
  font->setHeight(13.5f);
  font->setBaseLine(10.0f);
  for (uint16_t c = 32; c < 127; ++c) {
    if (c % 11 == 0) continue;
    qenGlyph g;
    g.charNumber = c;
    g.step = float(c % 13);
    g.size = {g.step, 12.0f};
    font->appendGlyph(g);
  }
  for (uint16_t c : {uint16_t(qenFont::kFallbackChar), uint16_t(0x416), uint16_t(0x8000), uint16_t(0xFFFF)}) {
    qenGlyph g;
    g.charNumber = c;
    g.step = 6.5f;
    font->appendGlyph(g);
  }
  return font;
}

}  // namespace fuzzFont
