// Laying out a chat line: a wrapped text node of 2,000 characters rebuilt with a bitmap font
// (measuring, line breaking and two triangles a character; target under 0.5 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "UI/UILibrary.h"
#include "UI/text/qenFont.h"
#include "UI/text/qenUIText.h"

namespace benchUIText {

using namespace Zez;
using namespace Zez::Qen;

// Printable ASCII with steps of 5 to 11 pixels, as a small proportional font has.
igSmartPointer<qenFont> makeFont() {
  auto font = igSmartPointer<qenFont>::adopt(qenFont::_instantiate());
  font->userResetFields(true);
  font->setName("chat");
  font->setHeight(15.0f);
  font->setBaseLine(11.0f);
  for (uint16_t c = 32; c < 127; ++c) {
    qenGlyph g;
    g.charNumber = c;
    g.step = float(5 + c % 7);
    g.offset = {0.0f, -10.0f};
    g.size = {g.step, 12.0f};
    font->appendGlyph(g);
  }
  return font;
}

// Words of 2 to 9 letters with some punctuation, as chat is written.
std::u16string chatLine(size_t length) {
  static const char16_t* const kWords[] = {u"ahoy",  u"captain", u"the",    u"frigate", u"is",  u"sighted", u"off",
                                           u"port;", u"ready",   u"the",    u"guns!",   u"we",  u"sail",    u"at",
                                           u"dawn,", u"mates",   u"broad-", u"side",    u"now", u"?"};
  std::u16string text;
  for (size_t i = 0; text.size() < length; ++i) {
    text += kWords[(i * 7) % (sizeof kWords / sizeof kWords[0])];
    text += u' ';
  }
  text.resize(length);
  return text;
}

void BM_ChatLineLayout(benchmark::State& state) {
  uilib_arkRegister();
  igSmartPointer<qenFont> font = makeFont();
  auto node = igSmartPointer<qenUIText>::adopt(qenUIText::_instantiate());
  node->setFontObject(font.get());
  node->setMultiline(true);
  node->setHAlign(LEFT);
  node->setVAlign(TOP);
  node->resize(400, 300);
  const std::u16string text = chatLine(2000);
  node->setNonlocalizedText(reinterpret_cast<const uint16_t*>(text.c_str()));
  for (auto _ : state) node->updateAppearance(0);
  state.counters["chars"] = double(text.size());
  state.counters["lines"] = double(node->getTextHeight()) / 15.0;
}
BENCHMARK(BM_ChatLineLayout)->Unit(benchmark::kMicrosecond);

}  // namespace benchUIText
