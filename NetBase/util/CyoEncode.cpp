#include "NetBase/util/CyoEncode.h"

#include <stdexcept>

namespace CyoEncode {

const char kBase16[] = "0123456789ABCDEF";
const char kBase32[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567=";  // index 32 pads
const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

void checkBuffers(const void* dest, const void* src) {
  if (!dest || !src) throw std::runtime_error("Invalid parameter");
}

uint32_t Base16EncodeGetLength(uint32_t srcSize) { return srcSize * 2; }
uint32_t Base32EncodeGetLength(uint32_t srcSize) { return (srcSize + 4) / 5 * 8; }
uint32_t Base64EncodeGetLength(uint32_t srcSize) { return (srcSize + 2) / 3 * 4; }

uint32_t Base16Encode(void* dest, const void* src, uint32_t srcSize) {
  checkBuffers(dest, src);
  auto* out = static_cast<char*>(dest);
  const auto* in = static_cast<const uint8_t*>(src);
  for (uint32_t i = 0; i < srcSize; ++i) {
    *out++ = kBase16[in[i] >> 4];
    *out++ = kBase16[in[i] & 0x0F];
  }
  return srcSize * 2;
}

uint32_t Base32Encode(void* dest, const void* src, uint32_t srcSize) {
  checkBuffers(dest, src);
  auto* out = static_cast<char*>(dest);
  const auto* in = static_cast<const uint8_t*>(src);
  uint32_t written = 0;
  for (uint32_t i = 0; i < srcSize; i += 5) {
    const uint32_t take = srcSize - i < 5 ? srcSize - i : 5;
    uint8_t block[5] = {};
    for (uint32_t k = 0; k < take; ++k) block[k] = in[i + k];
    uint8_t v[8];
    v[0] = block[0] >> 3;
    v[1] = ((block[0] & 0x07) << 2) | (block[1] >> 6);
    v[2] = (block[1] >> 1) & 0x1F;
    v[3] = ((block[1] & 0x01) << 4) | (block[2] >> 4);
    v[4] = ((block[2] & 0x0F) << 1) | (block[3] >> 7);
    v[5] = (block[3] >> 2) & 0x1F;
    v[6] = ((block[3] & 0x03) << 3) | (block[4] >> 5);
    v[7] = block[4] & 0x1F;
    // Characters that carry data for 1, 2, 3, 4 or 5 bytes; the rest are padding.
    static const int kUsed[6] = {0, 2, 4, 5, 7, 8};
    for (int k = 0; k < 8; ++k) out[written + k] = k < kUsed[take] ? kBase32[v[k]] : kBase32[32];
    written += 8;
  }
  return written;
}

uint32_t Base64Encode(void* dest, const void* src, uint32_t srcSize) {
  checkBuffers(dest, src);
  auto* out = static_cast<char*>(dest);
  const auto* in = static_cast<const uint8_t*>(src);
  uint32_t written = 0;
  for (uint32_t i = 0; i < srcSize; i += 3) {
    const uint32_t take = srcSize - i < 3 ? srcSize - i : 3;
    const uint8_t b0 = in[i];
    const uint8_t b1 = take > 1 ? in[i + 1] : 0;
    const uint8_t b2 = take > 2 ? in[i + 2] : 0;
    out[written++] = kBase64[b0 >> 2];
    out[written++] = kBase64[((b0 & 0x03) << 4) | (b1 >> 4)];
    out[written++] = take > 1 ? kBase64[((b1 & 0x0F) << 2) | (b2 >> 6)] : kBase64[64];
    out[written++] = take > 2 ? kBase64[b2 & 0x3F] : kBase64[64];
  }
  return written;
}

}  // namespace CyoEncode
