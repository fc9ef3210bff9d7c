#pragma once
// Base16, Base32 and Base64 encoding (RFC 4648 alphabets, "=" padding, no line breaks) into
// caller buffers. A null buffer throws std::runtime_error("Invalid parameter").
#include <cstdint>

namespace CyoEncode {

// Characters written for `srcSize` bytes (no terminator).
uint32_t Base16EncodeGetLength(uint32_t srcSize);
uint32_t Base32EncodeGetLength(uint32_t srcSize);
uint32_t Base64EncodeGetLength(uint32_t srcSize);

// Return the characters written; no terminating zero.
uint32_t Base16Encode(void* dest, const void* src, uint32_t srcSize);
uint32_t Base32Encode(void* dest, const void* src, uint32_t srcSize);
uint32_t Base64Encode(void* dest, const void* src, uint32_t srcSize);

}  // namespace CyoEncode
