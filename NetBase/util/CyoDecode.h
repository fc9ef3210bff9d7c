#pragma once
// Base16, Base32 and Base64 decoding into caller buffers. A null buffer throws
// std::runtime_error("Invalid parameter"); a length that is not a whole number of blocks throws
// std::runtime_error("Invalid source, size is not a multiple of <block>"). Characters outside
// the alphabet are not detected.
#include <cstdint>

namespace CyoDecode {

// Room the decoder needs, before padding is taken off.
uint32_t Base16DecodeGetLength(uint32_t srcSize);
uint32_t Base32DecodeGetLength(uint32_t srcSize);
uint32_t Base64DecodeGetLength(uint32_t srcSize);

// Write whole blocks into `dest` and return the number of bytes that carry data.
uint32_t Base16Decode(void* dest, const void* src, uint32_t srcSize);
uint32_t Base32Decode(void* dest, const void* src, uint32_t srcSize);
uint32_t Base64Decode(void* dest, const void* src, uint32_t srcSize);

}  // namespace CyoDecode
