#pragma once
// TrueType fonts made on a device and the wide text they measure and draw, with the names,
// numbers and flag words the UI's code passes to its font creation and text drawing.
//
// A font is a face found by family and style (platform/fonts/igFontFace.h) at a cell height in
// pixels. Drawing puts one quad per visible glyph into a vertex array and draws it through the
// visual context with the glyphs' atlas texture bound, blending on and the colour given; the
// context's transforms, states and texture are put back afterwards. Coordinates are pixels of
// the viewport with y down, so the rectangle is where the text appears whatever transform the
// caller has in force. On the null device the draw is recorded like any other.
//
// Flag words (bits may be combined):
//   DT_CENTER, DT_RIGHT (else left); DT_VCENTER, DT_BOTTOM (else top): where the text block sits
//     in the rectangle, line by line horizontally and as a whole vertically;
//   DT_WORDBREAK: lines wrap within the rectangle's width (platform/fonts/igTextLayout.h gives
//     the rules; a rectangle of width 0 or less does not wrap);
//   DT_NOCLIP: glyphs may draw outside the rectangle (else they are cut at its edges);
//   DT_CALCRECT: nothing is drawn; the rectangle's right and bottom are set to bound the text
//     (right = left + the widest line, bottom = top + lines × line height).
// Drawing returns the height of the text in pixels (from the rectangle's top to the bottom of
// the last line when aligned down), or 0 when there is nothing to measure or draw.
//
// Fonts are counted: D3DXCreateFontA hands out one reference, which Release drops. Fonts are
// made and used on the main thread only.
#include <cstdint>
#include <memory>

#include "platform/engine/core/igSmartPointer.h"
#include "platform/os/Win32Types.h"

namespace Zez {
inline namespace Core {

class igVisualContext;
class igSizedFace;
struct igFontFaceFile;

using HRESULT = int32_t;
constexpr HRESULT D3D_OK = 0;
constexpr HRESULT D3DERR_INVALIDCALL = static_cast<HRESULT>(0x8876086Cu);
constexpr HRESULT D3DXERR_INVALIDDATA = static_cast<HRESULT>(0x88760B59u);  // no face of that family
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

constexpr uint32_t FW_NORMAL = 400;
constexpr uint32_t FW_BOLD = 700;
constexpr uint32_t DEFAULT_CHARSET = 1;

constexpr uint32_t DT_TOP = 0x0;
constexpr uint32_t DT_LEFT = 0x0;
constexpr uint32_t DT_CENTER = 0x1;
constexpr uint32_t DT_RIGHT = 0x2;
constexpr uint32_t DT_VCENTER = 0x4;
constexpr uint32_t DT_BOTTOM = 0x8;
constexpr uint32_t DT_WORDBREAK = 0x10;
constexpr uint32_t DT_NOCLIP = 0x100;
constexpr uint32_t DT_CALCRECT = 0x400;

using RECT = qplat::RECT;
using LPRECT = RECT*;

class ID3DXFont {
 public:
  ~ID3DXFont();
  ID3DXFont(const ID3DXFont&) = delete;
  ID3DXFont& operator=(const ID3DXFont&) = delete;

  uint32_t AddRef();
  // Drops a reference; the font goes with the last. Returns the references left.
  uint32_t Release();

  // Measures (DT_CALCRECT) or draws `count` units of UTF-16 text (all of it up to its 0 when
  // count is negative) in the rectangle with the flags and an ARGB colour (0xAARRGGBB).
  // `sprite` must be null: fonts draw their own quads.
  int32_t DrawTextW(void* sprite, const uint16_t* text, int32_t count, LPRECT rect, uint32_t format, uint32_t color);

  // What the font was made from.
  const char* getFaceName() const;
  const igFontFaceFile& getFaceFile() const;
  int32_t getHeight() const;  // the height asked for
  uint32_t getWeight() const;
  bool getItalic() const;
  // Pixels from one line's top to the next, and from a line's top to its base line.
  int32_t getLineHeight() const;
  int32_t getAscent() const;
  igVisualContext* getDevice() const;
  // Glyphs held in the font's atlas (tests).
  int32_t getAtlasGlyphCount() const;

 private:
  friend HRESULT D3DXCreateFontA(igVisualContext*, int32_t, uint32_t, uint32_t, uint32_t, bool, uint32_t, uint32_t,
                                 uint32_t, uint32_t, const char*, ID3DXFont**);
  struct Impl;
  ID3DXFont();
  std::unique_ptr<Impl> m;
  uint32_t _references = 1;
};
using LPD3DXFONT = ID3DXFont*;

// Makes a font of the face family `faceName` on the device: `height` in pixels (a cell height;
// negative: the character height), weight FW_BOLD (700 or above) or normal, italic or not. The
// width, mip levels, character set, precision, quality and pitch are taken and not used.
// D3DXERR_INVALIDDATA when no face of the family (or of our aliases of it) exists,
// D3DERR_INVALIDCALL for a null device, face name or result pointer, or a height of 0.
HRESULT D3DXCreateFontA(igVisualContext* device, int32_t height, uint32_t width, uint32_t weight, uint32_t mipLevels,
                        bool italic, uint32_t charSet, uint32_t outputPrecision, uint32_t quality,
                        uint32_t pitchAndFamily, const char* faceName, ID3DXFont** font);

}  // namespace Core
}  // namespace Zez
