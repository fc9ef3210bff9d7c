// TrueType text measured and drawn on the null device with random UTF-16 text, rectangles and
// flag words: a measured rectangle starts where it was and is a whole number of lines high,
// clipped glyphs stay inside the rectangle, no text draws more than two triangles a unit, and
// the context gets back the state the draw changed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/fonts/ID3DXFont.h"

namespace fuzzTrueTypeText {

using namespace Zez;

void requireAt(bool ok, int line) {
  if (ok) return;
  std::fprintf(stderr, "check of line %d failed\n", line);
  std::abort();
}

struct Fonts {
  igSmartPointer<igDx9VisualContext> context =
      igSmartPointer<igDx9VisualContext>::adopt(igDx9VisualContext::_instantiate());
  ID3DXFont* fonts[3] = {};
  Fonts() {
    context->setViewport(0, 0, 320, 240);
    const int32_t heights[3] = {12, -9, 30};
    for (int i = 0; i < 3; ++i)
      D3DXCreateFontA(context.get(), heights[i], 0, i == 2 ? FW_BOLD : FW_NORMAL, 1, i == 1, DEFAULT_CHARSET, 0, 0, 0,
                      "Arial", &fonts[i]);
  }
  ~Fonts() {
    for (ID3DXFont* f : fonts)
      if (f) f->Release();
  }
};

int16_t read16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

}  // namespace fuzzTrueTypeText

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzTrueTypeText;
  static Fonts s_fonts;
  if (size < 12) return 0;
  ID3DXFont* font = s_fonts.fonts[data[0] % 3];
  if (font == nullptr) return 0;
  igDx9VisualContext& context = *s_fonts.context;
  const uint32_t flags = (data[1] | (data[2] << 8)) & 0x51F;
  const RECT box{read16(data + 3), read16(data + 5), read16(data + 7), read16(data + 9)};
  const int32_t count = (data[11] & 1) ? -1 : int32_t((size - 12) / 2);
  std::vector<uint16_t> text((size - 12) / 2 + 1, 0);
  std::memcpy(text.data(), data + 12, (size - 12) / 2 * 2);
  int32_t length = 0;
  while (length < int32_t(text.size()) - 1 && text[length] != 0) ++length;

  RECT measured = box;
  const int32_t height = font->DrawTextW(nullptr, text.data(), count, &measured, flags | DT_CALCRECT, 0);
  requireAt(measured.left == box.left && measured.top == box.top, __LINE__);
  requireAt(height >= 0 && height % font->getLineHeight() == 0 && measured.bottom - measured.top == height, __LINE__);
  requireAt(measured.right >= measured.left, __LINE__);

  context.clearRecords();
  context.setColor(0xFF010203u);
  context.setState(IG_STATE_BLEND, 0);
  RECT drawn = box;
  font->DrawTextW(nullptr, text.data(), count, &drawn, flags & ~DT_CALCRECT, 0x80FFFFFFu);
  requireAt(context.getColor() == 0xFF010203u && context.getState(IG_STATE_BLEND) == 0, __LINE__);
  requireAt(context.getCurrentTexture(0) == nullptr, __LINE__);
  for (const igDrawRecord& draw : context.getDrawRecords()) {
    requireAt(draw.primitiveCount > 0 && draw.primitiveCount <= 2 * length, __LINE__);
    if (flags & DT_NOCLIP) continue;
    const igVertexArray* va = draw.geometry->getVertexArray();
    for (int32_t i = 0; i < draw.primitiveCount * 3; ++i) {
      const igVec3f p = va->getPosition(i);
      requireAt(p.x + 0.5f >= float(box.left) && p.x + 0.5f <= float(box.right), __LINE__);
      requireAt(p.y + 0.5f >= float(box.top) && p.y + 0.5f <= float(box.bottom), __LINE__);
    }
  }
  return 0;
}
