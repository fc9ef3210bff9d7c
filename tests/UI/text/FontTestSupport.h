#pragma once
// A bitmap font of fixed steps made in memory, for tests of measuring, wrapping and text nodes.
#include <cstdint>

#include "UI/UILibrary.h"
#include "UI/text/qenFont.h"

namespace fontTestSupport {

constexpr float kHeight = 16.5f;  // the line height; truncated where lines are counted in pixels
constexpr float kBaseLine = 12.0f;

inline const uint16_t* w(const char16_t* text) { return reinterpret_cast<const uint16_t*>(text); }

// A glyph whose quad sits at (1, -9) from the pen, 8 by 11, with texture coordinates that
// tell the characters apart.
inline Zez::Qen::qenGlyph glyphOf(uint16_t code, float step) {
  Zez::Qen::qenGlyph g;
  g.charNumber = code;
  g.step = step;
  g.offset = {1.0f, -9.0f};
  g.size = {8.0f, 11.0f};
  g.texCoordMin = {float(code) / 256.0f, 1.0f};
  g.texCoordMax = {float(code) / 256.0f + 0.01f, 0.9f};
  return g;
}

// Every printable ASCII character advances 10 pixels, 'W' 12.5; the fallback character 7. No
// tab glyph. Appended out of order, so the font must sort them. With its draw attributes and
// text vertex format, as a font file holds them.
inline Zez::igSmartPointer<Zez::Qen::qenFont> fixedStepFont(const char* name = "fixed10", bool withFallback = true) {
  using Zez::Qen::qenFont;
  Zez::Qen::uilib_arkRegister();
  auto font = Zez::igSmartPointer<qenFont>::adopt(qenFont::_instantiate());
  font->userResetFields(true);
  font->setName(name);
  font->setHeight(kHeight);
  font->setBaseLine(kBaseLine);
  for (uint16_t c = 126; c >= 32; --c) font->appendGlyph(glyphOf(c, c == 'W' ? 12.5f : 10.0f));
  if (withFallback) font->appendGlyph(glyphOf(qenFont::kFallbackChar, 7.0f));
  return font;
}

}  // namespace fontTestSupport

namespace fontTestSupport {

// The process's font manager for one test, holding the given fonts; the one before it (usually
// none) comes back afterwards.
class FontManagerScope {
 public:
  FontManagerScope() : _previous(Zez::Qen::qenFontManager::s_pInstance) {
    Zez::Qen::uilib_arkRegister();
    Zez::Qen::qenFontManager::s_pInstance = Zez::Qen::qenFontManager::_instantiate();
  }
  ~FontManagerScope() {
    Zez::Qen::qenFontManager::cleanup();
    Zez::Qen::qenFontManager::s_pInstance = _previous;
  }
  FontManagerScope(const FontManagerScope&) = delete;
  FontManagerScope& operator=(const FontManagerScope&) = delete;
  Zez::Qen::qenFontManager* operator->() const { return Zez::Qen::qenFontManager::s_pInstance; }
  void add(Zez::Qen::qenFont* font) { Zez::Qen::qenFontManager::s_pInstance->getChildren()->append(font); }

 private:
  Zez::Qen::qenFontManager* _previous;
};

}  // namespace fontTestSupport
