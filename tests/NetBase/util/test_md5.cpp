#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "NetBase/util/Md5.h"

namespace md5Test {

std::string hex(const unsigned char digest[16]) {
  char out[33];
  for (int i = 0; i < 16; ++i) std::snprintf(out + i * 2, 3, "%02x", digest[i]);
  return out;
}

std::string md5Chunked(const std::string& text, size_t chunk) {
  md5_state_s state;
  md5_init(&state);
  for (size_t i = 0; i < text.size(); i += chunk) {
    const size_t n = std::min(chunk, text.size() - i);
    md5_append(&state, reinterpret_cast<const unsigned char*>(text.data() + i), static_cast<int>(n));
  }
  unsigned char digest[16];
  md5_finish(&state, digest);
  return hex(digest);
}

// The test suite of RFC 1321, fed whole and in awkward pieces that straddle the 64-byte blocks.
TEST(Md5, MatchesTheReferenceSuiteWholeAndInPieces) {
  const struct {
    const char* text;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    for (size_t chunk : {size_t(1), size_t(7), size_t(63), size_t(64), size_t(1000)})
      EXPECT_EQ(md5Chunked(c.text, chunk), c.digest) << "chunk " << chunk;
  }
}

TEST(Md5, LengthsBelowOneAddNothing) {
  md5_state_s state;
  md5_init(&state);
  const unsigned char byte = 'a';
  md5_append(&state, &byte, 0);
  md5_append(&state, &byte, -5);
  md5_append(&state, &byte, 1);
  unsigned char digest[16];
  md5_finish(&state, digest);
  EXPECT_EQ(hex(digest), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Md5, LongInputCountsItsLengthAcrossTheLowWord) {
  // One million 'a's: the classic long vector.
  const std::string text(1000000, 'a');
  EXPECT_EQ(md5Chunked(text, 4096), "7707d6ae4e027c70eea2a935c2296f21");
}

}  // namespace md5Test
