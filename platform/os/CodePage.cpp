#include "platform/os/CodePage.h"

namespace qplat {

namespace codePage {
#include "platform/os/CodePageTables.inc"

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// Decodes one code point starting at s[i], advancing i. A malformed sequence yields
// kReplacement and consumes its maximal valid prefix (at least one byte), so the next call
// starts at the byte that broke it.
char32_t decodeOne(std::string_view s, size_t& i) {
  const uint8_t b0 = static_cast<uint8_t>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  size_t length;
  char32_t cp;
  uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0)
      lo = 0xA0;  // overlong
    else if (b0 == 0xED)
      hi = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0)
      lo = 0x90;  // overlong
    else if (b0 == 0xF4)
      hi = 0x8F;  // above U+10FFFF
  } else {
    ++i;
    return kReplacement;
  }
  size_t j = i + 1;
  for (size_t k = 1; k < length; ++k, ++j) {
    if (j >= s.size()) {
      i = j;
      return kReplacement;
    }
    const uint8_t b = static_cast<uint8_t>(s[j]);
    const bool ok = k == 1 ? (b >= lo && b <= hi) : isContinuation(b);
    if (!ok) {
      i = j;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i = j;
  return cp;
}

template <typename Table>
int reverseLookup(const Table& table, char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  for (int k = 0; k < 128; ++k)
    if (table[k] == cp) return 0x80 + k;
  return -1;
}
}  // namespace codePage

void appendUtf8(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = codePage::kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::u16string utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const char32_t cp = codePage::decodeOne(utf8, i);
    if (cp >= 0x10000) {
      const char32_t v = cp - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 | (v >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 | (v & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char16_t u = utf16[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      const char32_t cp = 0x10000 + ((static_cast<char32_t>(u - 0xD800) << 10) | (utf16[i + 1] - 0xDC00));
      appendUtf8(out, cp);
      ++i;
    } else {
      appendUtf8(out, u);  // a lone surrogate becomes U+FFFD there
    }
  }
  return out;
}

char32_t cp1252ToUnicode(uint8_t byte) { return byte < 0x80 ? byte : codePage::kCp1252High[byte - 0x80]; }

int unicodeToCp1252(char32_t cp) { return codePage::reverseLookup(codePage::kCp1252High, cp); }

char32_t cp1251ToUnicode(uint8_t byte) { return byte < 0x80 ? byte : codePage::kCp1251High[byte - 0x80]; }

int unicodeToCp1251(char32_t cp) { return codePage::reverseLookup(codePage::kCp1251High, cp); }

}  // namespace qplat
