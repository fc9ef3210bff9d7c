#include "NetBase/util/CyoDecode.h"

#include <array>
#include <stdexcept>

namespace CyoDecode {

constexpr uint8_t kInvalid = 0xFF;

// Character to value over the 7-bit range: alphabet characters give their index, the padding
// character its marker (its index in the alphabet), anything else 255.
constexpr std::array<uint8_t, 128> makeTable(const char* alphabet, bool foldLower) {
  std::array<uint8_t, 128> table{};
  for (auto& entry : table) entry = kInvalid;
  for (int i = 0; alphabet[i]; ++i) {
    const char c = alphabet[i];
    table[static_cast<uint8_t>(c)] = static_cast<uint8_t>(i);
    if (foldLower && c >= 'A' && c <= 'Z') table[static_cast<uint8_t>(c - 'A' + 'a')] = static_cast<uint8_t>(i);
  }
  return table;
}

constexpr auto kBase16 = makeTable("0123456789ABCDEF", true);
constexpr auto kBase32 = makeTable("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567=", true);
constexpr auto kBase64 = makeTable("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=", false);
constexpr uint8_t kPad32 = 32;
constexpr uint8_t kPad64 = 64;

uint8_t lookup(const std::array<uint8_t, 128>& table, uint8_t c) { return c < 128 ? table[c] : kInvalid; }

void checkBuffers(const void* dest, const void* src) {
  if (!dest || !src) throw std::runtime_error("Invalid parameter");
}

void checkMultiple(uint32_t srcSize, uint32_t block) {
  if (srcSize % block != 0)
    throw std::runtime_error("Invalid source, size is not a multiple of " + std::to_string(block));
}

uint32_t Base16DecodeGetLength(uint32_t srcSize) {
  checkMultiple(srcSize, 2);
  return srcSize / 2;
}

uint32_t Base32DecodeGetLength(uint32_t srcSize) {
  checkMultiple(srcSize, 8);
  return srcSize / 8 * 5;
}

uint32_t Base64DecodeGetLength(uint32_t srcSize) {
  checkMultiple(srcSize, 4);
  return srcSize / 4 * 3;
}

uint32_t Base16Decode(void* dest, const void* src, uint32_t srcSize) {
  checkBuffers(dest, src);
  checkMultiple(srcSize, 2);
  auto* out = static_cast<uint8_t*>(dest);
  const auto* in = static_cast<const uint8_t*>(src);
  for (uint32_t i = 0; i < srcSize; i += 2)
    *out++ = static_cast<uint8_t>((lookup(kBase16, in[i]) << 4) | lookup(kBase16, in[i + 1]));
  return srcSize / 2;
}

uint32_t Base32Decode(void* dest, const void* src, uint32_t srcSize) {
  checkBuffers(dest, src);
  checkMultiple(srcSize, 8);
  auto* out = static_cast<uint8_t*>(dest);
  const auto* in = static_cast<const uint8_t*>(src);
  uint32_t count = 0;
  for (uint32_t i = 0; i < srcSize; i += 8) {
    uint8_t n[8];
    for (int k = 0; k < 8; ++k) n[k] = lookup(kBase32, in[i + k]);
    *out++ = static_cast<uint8_t>((n[0] << 3) | (n[1] >> 2));
    *out++ = static_cast<uint8_t>((n[1] << 6) | (n[2] << 1) | (n[3] >> 4));
    *out++ = static_cast<uint8_t>((n[3] << 4) | (n[4] >> 1));
    *out++ = static_cast<uint8_t>((n[4] << 7) | (n[5] << 2) | (n[6] >> 3));
    *out++ = static_cast<uint8_t>((n[6] << 5) | n[7]);
    uint32_t bytes = 5;
    if (n[7] == kPad32) {
      --bytes;
      if (n[5] == kPad32) {
        --bytes;
        if (n[4] == kPad32) {
          --bytes;
          if (n[2] == kPad32) --bytes;
        }
      }
    }
    count += bytes;
  }
  return count;
}

uint32_t Base64Decode(void* dest, const void* src, uint32_t srcSize) {
  checkBuffers(dest, src);
  checkMultiple(srcSize, 4);
  auto* out = static_cast<uint8_t*>(dest);
  const auto* in = static_cast<const uint8_t*>(src);
  uint32_t count = 0;
  for (uint32_t i = 0; i < srcSize; i += 4) {
    uint8_t n[4];
    for (int k = 0; k < 4; ++k) n[k] = lookup(kBase64, in[i + k]);
    *out++ = static_cast<uint8_t>((n[0] << 2) | (n[1] >> 4));
    *out++ = static_cast<uint8_t>((n[1] << 4) | (n[2] >> 2));
    *out++ = static_cast<uint8_t>((n[2] << 6) | n[3]);
    uint32_t bytes = 3;
    if (n[3] == kPad64) {
      --bytes;
      if (n[2] == kPad64) --bytes;
    }
    count += bytes;
  }
  return count;
}

}  // namespace CyoDecode
