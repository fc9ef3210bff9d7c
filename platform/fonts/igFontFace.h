#pragma once
// Faces of TrueType (and OpenType) font files: found by family and style through fontconfig,
// loaded with FreeType once per file, size and style, and kept until shutdown.
//
// Finding a face never takes fontconfig's substitute for a family: the match is accepted only
// when its family is the one asked for or one of our aliases of it ("Arial" is the
// metric-compatible "Liberation Sans", else "DejaVu Sans"). A family with no such face is not
// found, so that callers can fall back to a family of their own choice.
//
// Sizes are cell heights in pixels, as font creation takes them: a positive height is the
// face's ascent plus descent, a negative one the character height (em size) without the
// internal leading. A style the file lacks is made from the regular face (emboldened outlines,
// slanted outlines).
//
// Everything here runs on the thread that first used it (the main thread); a call from another
// thread is refused with an error report.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zez {
inline namespace Core {

// A face file that can draw a family in a style.
struct igFontFaceFile {
  std::string path;
  int32_t index = 0;   // face within the file
  std::string family;  // the family the file names
  bool bold = false;   // the file's own style: false where the style has to be made
  bool italic = false;
};

// Finds the file of a family (ignoring case) in a style; false when fontconfig knows no face of
// the family or of our aliases of it.
bool igFindFontFace(const char* family, bool bold, bool italic, igFontFaceFile& out);
// Our aliases of a family, in the order they are tried after the family itself (empty for none).
std::vector<std::string> igFontFamilyAliases(const char* family);

// One glyph's coverage: rows top first, one byte per pixel, 255 inside the outline.
struct igGlyphBitmap {
  int32_t left = 0;  // of the bitmap from the pen
  int32_t top = 0;   // rows of the bitmap above the base line
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> coverage;
};

// A face at one size and style.
class igSizedFace {
 public:
  // The face for a file, cell height and style, made once and kept until shutdown; null when
  // the file cannot be read or the height is 0.
  static std::shared_ptr<igSizedFace> get(const igFontFaceFile& file, int32_t height, bool bold, bool italic);
  // Releases every face no font holds any more, and the library with the last of them.
  static void releaseUnused();
  static int32_t getLoadedCount();

  ~igSizedFace();
  igSizedFace(const igSizedFace&) = delete;
  igSizedFace& operator=(const igSizedFace&) = delete;

  // Pixels from the top of a line to its base line, and from one line's top to the next.
  int32_t getAscent() const { return _ascent; }
  int32_t getLineHeight() const { return _lineHeight; }
  // Whole-pixel advance of a code point (a missing one advances as the face's missing glyph).
  int32_t getAdvance(uint32_t codePoint);
  // Whether the face has a glyph of its own for the code point.
  bool hasGlyph(uint32_t codePoint) const;
  // Rasterises a code point (the missing glyph for one the face lacks); false on a FreeType
  // failure.
  bool render(uint32_t codePoint, igGlyphBitmap& out);

 private:
  struct Impl;
  explicit igSizedFace(std::unique_ptr<Impl> impl);
  bool load(uint32_t codePoint);
  std::unique_ptr<Impl> m;
  int32_t _ascent = 0;
  int32_t _lineHeight = 0;
  static constexpr uint32_t kDirectAdvances = 0x800;
  std::vector<int32_t> _advances = std::vector<int32_t>(kDirectAdvances, -1);
  std::unordered_map<uint32_t, int32_t> _otherAdvances;
};

// Whether the calling thread may use fonts (the first thread that did); reports an error when
// it may not.
bool igFontThreadCheck();

}  // namespace Core
}  // namespace Zez
