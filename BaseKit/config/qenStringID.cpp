#include "BaseKit/config/qenStringID.h"

#include <array>

#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {
namespace stringID {

// Case and accent folding of single bytes, Windows-1252 letters to their ASCII base.
constexpr std::array<uint8_t, 256> makeFoldTable() {
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>(i);
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<uint8_t>(c - 'a' + 'A');
  auto range = [&t](int from, int to, char v) {
    for (int i = from; i <= to; ++i) t[i] = static_cast<uint8_t>(v);
  };
  range(0x8A, 0x8A, 'S');
  range(0x8E, 0x8E, 'Z');
  range(0x9A, 0x9A, 's');
  range(0x9E, 0x9E, 'z');
  range(0x9F, 0x9F, 'Y');
  range(0xA5, 0xA5, 'Y');
  range(0xC0, 0xC6, 'A');
  range(0xC7, 0xC7, 'C');
  range(0xC8, 0xCB, 'E');
  range(0xCC, 0xCF, 'I');
  range(0xD0, 0xD0, 'D');
  range(0xD1, 0xD1, 'N');
  range(0xD2, 0xD6, 'O');
  range(0xD7, 0xD7, 'x');
  range(0xD8, 0xD8, 'O');
  range(0xD9, 0xDC, 'U');
  range(0xDD, 0xDD, 'Y');
  range(0xDF, 0xDF, 'B');
  range(0xE0, 0xE5, 'A');
  range(0xE7, 0xE7, 'C');
  range(0xE8, 0xEB, 'E');
  range(0xEC, 0xEF, 'I');
  range(0xF0, 0xF0, 'O');
  range(0xF1, 0xF1, 'N');
  range(0xF2, 0xF6, 'O');
  range(0xF8, 0xF8, 'O');
  range(0xF9, 0xFC, 'U');
  range(0xFD, 0xFD, 'Y');
  range(0xFF, 0xFF, 'Y');
  return t;
}

constexpr std::array<uint8_t, 256> kFold = makeFoldTable();
constexpr uint32_t kMaxIdBytes = 63;

}  // namespace stringID

uint32_t hashData(const char* text, uint32_t length) {
  if (text == nullptr) return 0;
  if (length == 0) {
    while (text[length] != '\0') ++length;
  }
  const bool odd = (length & 1u) != 0;
  uint32_t h = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    // Bytes enter sign-extended whatever the platform's char signedness.
    const uint32_t c = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
    if (odd) {
      h ^= ~((h << 11) ^ (h >> 5) ^ c);
    } else {
      h ^= (h << 7) ^ (h >> 3) ^ c;
    }
  }
  return h & 0x7FFFFFFFu;
}

uint32_t makeStringID(const char* name) {
  if (name == nullptr || name[0] == '\0') return 0;
  char folded[stringID::kMaxIdBytes + 1];
  uint32_t n = 0;
  while (n < stringID::kMaxIdBytes && name[n] != '\0') {
    folded[n] = static_cast<char>(stringID::kFold[static_cast<uint8_t>(name[n])]);
    ++n;
  }
  folded[n] = '\0';
  return hashData(folded, n);
}

bool isSameFoldedName(const char* a, const char* b) {
  if (a == nullptr) a = "";
  if (b == nullptr) b = "";
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (stringID::kFold[static_cast<uint8_t>(*a)] != stringID::kFold[static_cast<uint8_t>(*b)]) return false;
  return *a == *b;
}

uint32_t getTypeHash(const igMetaObject* meta) {
  if (meta == nullptr) return 0;
  return makeStringID(meta->getName());
}

}  // namespace Zez::Qen
