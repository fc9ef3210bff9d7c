// UTF-8 decoding, classification and case mapping over arbitrary bytes: the character functions
// on a NUL-terminated copy, and the string and its iterator over a store that the text fills to
// the last byte (no NUL to stop a walk that ignores the string's length).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ModelBase/HvxString/HvxStrItr.h"
#include "ModelBase/HvxString/HvxString.h"
#include "ModelBase/HvxString/HvxUtf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  std::vector<char> text(data, data + size);
  text.push_back('\0');
  const char* begin = text.data();
  const char* end = begin + std::strlen(begin);

  // Character functions on the NUL-terminated text.
  int64_t sink = 0;
  int32_t steps = 0;
  for (const char* p = begin; *p;) {
    const char* q = p;
    int32_t cp = hvxDecodeNext(&q);
    if (q <= p || q > end) std::abort();
    sink += hvxIsAlnum(cp) + hvxIsGraph(cp) + hvxIsPrint(cp) + hvxFoldToAscii(cp);
    sink += static_cast<int64_t>(hvxNumericValue(cp));
    char out[4];
    int32_t upper = hvxToUpper(cp), lower = hvxToLower(cp);
    if (hvxEncodeUtf8(upper, out) < 0 || hvxEncodeUtf8(lower, out) < 0) std::abort();
    if (!hvxEqualsNoCase(cp, cp)) std::abort();
    const char* a = p;
    const char* b = p;
    hvxSameCharNoCase(&a, &b);
    if (a != b) std::abort();
    sink += hvxCharLengthAt(p);
    p = q;
    ++steps;
  }
  if (hvxSeek(begin, end, steps) != end) std::abort();
  if (steps > 0 && hvxSeekBack(end, begin, 1) == nullptr) std::abort();
  hvxCountChars(begin, -1);

  std::vector<char16_t> wide(size + 1);
  int32_t units = hvxUtf8ToUtf16(wide.data(), static_cast<int32_t>(wide.size()), begin);
  std::vector<char> narrow(3 * static_cast<size_t>(units) + 1);
  if (hvxUtf16ToUtf8(narrow.data(), static_cast<int32_t>(narrow.size()), wide.data()) < 0) std::abort();

  // The string over a full store, case mapping and edits included.
  std::vector<char> store(data, data + size);
  if (store.empty()) return 0;
  HvxString full(store.data(), static_cast<uint32_t>(store.size()), static_cast<uint32_t>(store.size()), true);
  int32_t count = full.charCount();
  sink += full[count / 2];
  full.isValidUtf8();
  full.findString("a");
  full.findLastCodePoint(0xE9);
  full.endsLike("E");
  HvxString copy(begin, true);
  full.compareNoCase(&copy);
  full.isLikeAt(&copy, 0);
  {
    HvxStrItr it(&full);
    while (!it.isAtEnd()) {
      it.isAlpha();
      it.next();
    }
    it.move(-count);
    it.skipSpace();
    it.toUpperCurrent();
  }
  full.toUpper();
  full.toLower();
  full.trim();
  full.snipTail(1);
  full.snipHead(1);
  if (full.byteLength() > static_cast<int32_t>(full.size())) std::abort();

  HvxString latin;
  latin.appendCodePage1252(reinterpret_cast<const unsigned char*>(data), static_cast<uint32_t>(size), data[0] & 1);
  if (!latin.isValidUtf8()) std::abort();
  (void)sink;
  return 0;
}
