#include "platform/fonts/igTextLayout.h"

namespace Zez {
inline namespace Core {

namespace igTextLayout {

bool isBlank(uint32_t c) { return c == ' ' || c == '\t'; }
bool isBreak(uint16_t c) { return c == '\n' || c == '\r'; }

struct Breaker {
  const uint16_t* text;
  igAdvanceFn advance;
  void* user;
  std::vector<igTextLine>& lines;

  int32_t widthOf(int32_t from, int32_t to) const {
    int32_t width = 0;
    for (int32_t i = from, units = 1; i < to; i += units) width += advance(user, igDecodeUtf16(text, to, i, units));
    return width;
  }

  // One line for the whole paragraph.
  void single(int32_t start, int32_t end) { lines.push_back({start, end, widthOf(start, end)}); }

  void wrapped(int32_t start, int32_t end, int32_t maxWidth) {
    int32_t lineStart = start, x = 0;           // x: width from the line's start to pos
    int32_t wordEnd = start, wordEndWidth = 0;  // after the line's last non-blank character
    int32_t breakEnd = -1, breakWidth = 0;      // where the line may end: before its last blank run
    for (int32_t pos = start; pos < end;) {
      int32_t units = 1;
      const uint32_t c = igDecodeUtf16(text, end, pos, units);
      const int32_t width = advance(user, c);
      if (isBlank(c)) {
        if (wordEnd == pos && wordEnd > lineStart) {
          breakEnd = pos;
          breakWidth = x;
        }
        x += width;  // blanks never start a new line
        pos += units;
        continue;
      }
      if (x + width > maxWidth && pos > lineStart) {
        if (breakEnd > lineStart) {
          lines.push_back({lineStart, breakEnd, breakWidth});
          // Only the blanks of the break and the word being placed lie between it and pos.
          lineStart = breakEnd;
          while (lineStart < pos && isBlank(text[lineStart])) ++lineStart;
          x = widthOf(lineStart, pos);
        } else {  // one word fills the line: break it here
          lines.push_back({lineStart, pos, x});
          lineStart = pos;
          x = 0;
        }
        wordEnd = x > 0 ? pos : lineStart;
        wordEndWidth = x;
        breakEnd = -1;
        continue;  // the character is placed on the new line
      }
      x += width;
      pos += units;
      wordEnd = pos;
      wordEndWidth = x;
    }
    lines.push_back({lineStart, wordEnd, wordEndWidth});
  }
};

}  // namespace igTextLayout

uint32_t igDecodeUtf16(const uint16_t* text, int32_t count, int32_t index, int32_t& units) {
  const uint16_t c = text[index];
  units = 1;
  if (c >= 0xD800 && c <= 0xDBFF) {
    if (index + 1 < count && text[index + 1] >= 0xDC00 && text[index + 1] <= 0xDFFF) {
      units = 2;
      return 0x10000u + ((uint32_t(c) - 0xD800u) << 10) + (uint32_t(text[index + 1]) - 0xDC00u);
    }
    return kUnpairedSurrogate;
  }
  if (c >= 0xDC00 && c <= 0xDFFF) return kUnpairedSurrogate;
  return c;
}

int32_t igTextLength(const uint16_t* text, int32_t count) {
  if (text == nullptr) return 0;
  int32_t n = 0;
  if (count < 0) {
    while (text[n] != 0) ++n;
    return n;
  }
  while (n < count && text[n] != 0) ++n;
  return n;
}

void igBreakLines(const uint16_t* text, int32_t count, int32_t maxWidth, bool wordBreak, igAdvanceFn advance,
                  void* user, std::vector<igTextLine>& lines) {
  lines.clear();
  if (text == nullptr || count <= 0) return;
  igTextLayout::Breaker breaker{text, advance, user, lines};
  int32_t i = 0;
  while (true) {
    int32_t end = i;
    while (end < count && !igTextLayout::isBreak(text[end])) ++end;
    if (wordBreak && maxWidth > 0)
      breaker.wrapped(i, end, maxWidth);
    else
      breaker.single(i, end);
    if (end >= count) break;
    i = end + ((text[end] == '\r' && end + 1 < count && text[end + 1] == '\n') ? 2 : 1);
  }
}

}  // namespace Core
}  // namespace Zez
