#pragma once
// Line breaking of wide text for TrueType drawing and measuring.
//
// Text is UTF-16 (`uint16_t` units); a surrogate pair is one character, an unpaired surrogate
// is a character no face has (it draws as the missing glyph). A 0 unit ends the text early.
//
// Rules:
//   - Line feed, carriage return and the pair CR LF end a line, always; a text that ends with
//     one ends with an empty line. An empty text has no line.
//   - Without word breaking (or with a width of 0 or less) every other character stays on its
//     line, blanks included in the width.
//   - With word breaking, blanks are spaces and tabs. A line ends at the last blank run before
//     the first character that would cross the width; the blanks at the break belong to
//     neither line, and a line's trailing blanks do not count in its width. Blanks before the
//     first word of a paragraph are kept. A word wider than the whole width is broken between
//     characters, keeping as many as fit (always at least one per line).
#include <cstdint>
#include <vector>

namespace Zez {
inline namespace Core {

struct igTextLine {
  int32_t start = 0;  // first code unit
  int32_t end = 0;    // one past the last code unit drawn
  int32_t width = 0;  // pixels
};

// Whole-pixel advance of a code point.
using igAdvanceFn = int32_t (*)(void* user, uint32_t codePoint);

// The code point at `index` of `text` (of `count` units) and how many units it takes.
uint32_t igDecodeUtf16(const uint16_t* text, int32_t count, int32_t index, int32_t& units);
// Code point given to faces for an unpaired surrogate: no face has a glyph for it.
constexpr uint32_t kUnpairedSurrogate = 0x110000u;

// Length of the text: `count` units, or up to the terminating 0 when count is negative (and up
// to an earlier 0 either way).
int32_t igTextLength(const uint16_t* text, int32_t count);

// Breaks `count` units of text into lines (see the rules above).
void igBreakLines(const uint16_t* text, int32_t count, int32_t maxWidth, bool wordBreak, igAdvanceFn advance,
                  void* user, std::vector<igTextLine>& lines);

}  // namespace Core
}  // namespace Zez
