// The text library's character-addressed hot paths on a 1 KB string that mixes scripts (ASCII,
// accented Latin, Greek, Cyrillic, CJK, emoji): substring search, case-insensitive comparison and
// seeking a character by index.
#include <benchmark/benchmark.h>

#include <string>

#include "ModelBase/HvxString/HvxString.h"

namespace benchHvxstring {

// Just over 1 KB of whole characters; the needle sits only at the very end.
std::string mixedText() {
  const std::string phrase =
      "Harbour caf\xC3\xA9 \xC3\x80 bient\xC3\xB4t \xCE\x98\xCE\xAC\xCE\xBB\xCE\xB1\xCF\x83\xCF\x83\xCE\xB1 "
      "\xD0\x9C\xD0\xBE\xD1\x80\xD0\xB5 \xE6\xB5\xB7\xE3\x81\xAE\xE6\x97\x85 \xE2\x9B\xB5\xF0\x9F\x8C\x8A ";
  std::string text;
  while (text.size() + phrase.size() < 1024) text += phrase;
  return text + "\xE7\xB5\x82\xE3\x82\x8F\xE3\x82\x8A";  // 終わり
}

void BM_FindString(benchmark::State& state) {
  HvxString s(mixedText().c_str());
  for (auto _ : state) benchmark::DoNotOptimize(s.findString("\xE7\xB5\x82\xE3\x82\x8F\xE3\x82\x8A", 0));
  state.SetLabel(std::to_string(s.byteLength()) + " bytes, " + std::to_string(s.charCount()) + " chars");
}
BENCHMARK(BM_FindString);

void BM_CompareNoCase(benchmark::State& state) {
  HvxString a(mixedText().c_str());
  HvxString b(mixedText().c_str());
  b.toUpper();
  for (auto _ : state) benchmark::DoNotOptimize(a.compareNoCase(&b));
}
BENCHMARK(BM_CompareNoCase);

// Character i by seeking from the start: linear in the index.
void BM_CharIndex(benchmark::State& state) {
  HvxString s(mixedText().c_str());
  int32_t count = s.charCount();
  int32_t at = state.range(0) == 0 ? count / 2 : count - 1;
  for (auto _ : state) benchmark::DoNotOptimize(s[at]);
  state.SetLabel(state.range(0) == 0 ? "middle" : "last");
}
BENCHMARK(BM_CharIndex)->Arg(0)->Arg(1);

}  // namespace benchHvxstring

using namespace benchHvxstring;
