// Bitmap-font text on arbitrary input: the first 12 bytes choose the width, height, caret
// index, point and switches, the rest is UTF-16 text (at most 1024 units) measured, wrapped,
// searched and drawn into a vertex array of a chosen size. Answers must stay within the text
// and the array, and line breaking must always move on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzFontSupport.h"
#include "UI/UILibrary.h"
#include "UI/text/qenFont.h"
#include "platform/engine/scene/igVertexArray.h"

namespace fuzzUIFontText {

int16_t read16(const uint8_t* p) { return int16_t(uint16_t(p[0]) | uint16_t(p[1]) << 8); }

void check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace fuzzUIFontText

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez::Qen;
  using namespace fuzzUIFontText;
  static const bool registered = [] {
    uilib_arkRegister();
    return true;
  }();
  (void)registered;
  static const Zez::igSmartPointer<qenFont> font = fuzzFont::makeFont();
  if (size < 12) return 0;

  const int32_t width = read16(data) % 2000;
  const int32_t height = read16(data + 2) % 2000;
  const int32_t caret = read16(data + 4);
  const int32_t x = read16(data + 6), y = read16(data + 8);
  const bool wrap = data[10] & 1, overflow = data[10] & 2, withArray = data[10] & 4;
  const int32_t vertices = int32_t(data[11]) * 6 + (data[10] >> 3);
  std::vector<uint16_t> text((size - 12) / 2 > 1024 ? 1024 : (size - 12) / 2);
  if (!text.empty()) std::memcpy(text.data(), data + 12, text.size() * 2);
  text.push_back(0);
  const int32_t length = qenWideLength(text.data());

  const Zez::igVec2f dims = font->getStringDims(text.data(), float(width), float(height), overflow, wrap);
  check(std::isfinite(dims.x) && std::isfinite(dims.y) && dims.y >= font->getHeight());

  // Every line moves on; lines cover the text.
  int32_t lines = 0;
  for (const uint16_t* p = text.data(); p;) {
    Zez::igVec2f line;
    const uint16_t* next = font->getNextLine(p, float(width), line);
    check(!next || (next > p && next <= text.data() + length));
    p = next;
    check(++lines <= length + 2);
  }

  const int32_t nearest = font->getNearestChar(text.data(), width, height, false, wrap, x, y);
  check(nearest >= 0 && nearest <= length);

  Zez::igSmartPointer<Zez::igVertexArray> va;
  if (withArray) {
    va = Zez::igSmartPointer<Zez::igVertexArray>::adopt(Zez::igVertexArray::_instantiate());
    va->configure(qenFont::kTextVertexFormat, vertices);
  }
  const Zez::igVec2f end = font->rasterize(va.get(), text.data(), width, height, overflow, wrap, caret);
  check(std::isfinite(end.x) && std::isfinite(end.y));
  return 0;
}
