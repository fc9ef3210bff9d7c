// Measuring a 500-character paragraph of TrueType text with word break in a 300-pixel column
// (what a chat line or a tooltip costs each time its size is asked). Target: under 0.2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/device/igVisualContext.h"
#include "platform/fonts/ID3DXFont.h"

namespace benchFonts {

using namespace Zez;

void BM_MeasureWordBroken500Characters(benchmark::State& state) {
  auto context = igSmartPointer<igDx9VisualContext>::adopt(igDx9VisualContext::_instantiate());
  ID3DXFont* font = nullptr;
  if (FAILED(D3DXCreateFontA(context.get(), 14, 0, FW_NORMAL, 1, false, DEFAULT_CHARSET, 0, 0, 0, "Arial", &font))) {
    state.SkipWithError("no face for Arial");
    return;
  }
  std::u16string text;
  const std::u16string words[] = {u"The ", u"harbour ", u"master ",   u"raised ",    u"the ",   u"tariff ",
                                  u"on ",  u"rum; ",    u"captains ", u"grumbled, ", u"paid, ", u"sailed. "};
  for (size_t i = 0; text.size() < 500; ++i) text += words[i % std::size(words)];
  text.resize(500);
  const auto* units = reinterpret_cast<const uint16_t*>(text.c_str());
  int32_t height = 0;
  for (auto _ : state) {
    RECT r{0, 0, 300, 0};
    height = font->DrawTextW(nullptr, units, -1, &r, DT_CALCRECT | DT_WORDBREAK, 0);
    benchmark::DoNotOptimize(r);
  }
  state.counters["lines"] = height / font->getLineHeight();
  font->Release();
}
BENCHMARK(BM_MeasureWordBroken500Characters);

}  // namespace benchFonts
