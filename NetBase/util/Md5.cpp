#include "NetBase/util/Md5.h"

#include <cstring>

namespace md5 {

constexpr uint32_t kT[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int kShift[64] = {
    7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21,
};

uint32_t rotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

void processBlock(md5_state_s* state, const uint8_t* block) {
  uint32_t x[16];
  for (int i = 0; i < 16; ++i)
    x[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 | uint32_t(block[i * 4 + 2]) << 16 |
           uint32_t(block[i * 4 + 3]) << 24;

  uint32_t a = state->abcd[0], b = state->abcd[1], c = state->abcd[2], d = state->abcd[3];
  for (int i = 0; i < 64; ++i) {
    uint32_t f;
    int g;
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (b & d) | (c & ~d);
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    const uint32_t next = b + rotateLeft(a + f + kT[i] + x[g], kShift[i]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  state->abcd[0] += a;
  state->abcd[1] += b;
  state->abcd[2] += c;
  state->abcd[3] += d;
}

}  // namespace md5

void md5_init(md5_state_s* state) {
  state->count[0] = state->count[1] = 0;
  state->abcd[0] = 0x67452301;
  state->abcd[1] = 0xefcdab89;
  state->abcd[2] = 0x98badcfe;
  state->abcd[3] = 0x10325476;
  std::memset(state->buf, 0, sizeof state->buf);
}

void md5_append(md5_state_s* state, const unsigned char* data, int length) {
  if (length < 1 || !data) return;
  const uint32_t bytes = static_cast<uint32_t>(length);
  size_t offset = (state->count[0] >> 3) & 63;

  const uint32_t bits = bytes << 3;
  state->count[1] += bytes >> 29;
  state->count[0] += bits;
  if (state->count[0] < bits) ++state->count[1];

  size_t left = bytes;
  if (offset) {
    const size_t take = left < 64 - offset ? left : 64 - offset;
    std::memcpy(state->buf + offset, data, take);
    data += take;
    left -= take;
    if (offset + take < 64) return;
    md5::processBlock(state, state->buf);
  }
  for (; left >= 64; data += 64, left -= 64) md5::processBlock(state, data);
  if (left) std::memcpy(state->buf, data, left);
}

void md5_finish(md5_state_s* state, unsigned char digest[16]) {
  static const unsigned char kPad[64] = {0x80};
  unsigned char length[8];
  for (int i = 0; i < 8; ++i) length[i] = static_cast<unsigned char>(state->count[i >> 2] >> ((i & 3) << 3));
  // Pad to 56 bytes mod 64, then the bit length.
  const int offset = static_cast<int>((state->count[0] >> 3) & 63);
  md5_append(state, kPad, ((55 - offset) & 63) + 1);
  md5_append(state, length, 8);
  for (int i = 0; i < 16; ++i) digest[i] = static_cast<unsigned char>(state->abcd[i >> 2] >> ((i & 3) << 3));
}
