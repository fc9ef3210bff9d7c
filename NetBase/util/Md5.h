#pragma once
// MD5 message digest (RFC 1321), fed incrementally.
#include <cstdint>

struct md5_state_s {
  uint32_t count[2];  // message length in bits, low word first
  uint32_t abcd[4];   // chaining words
  uint8_t buf[64];    // block being filled
};

void md5_init(md5_state_s* state);
// Nothing happens for a length below 1.
void md5_append(md5_state_s* state, const unsigned char* data, int length);
void md5_finish(md5_state_s* state, unsigned char digest[16]);
