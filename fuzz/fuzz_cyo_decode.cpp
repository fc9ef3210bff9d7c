// Decodes arbitrary text with the Base16, Base32 and Base64 decoders. The first byte picks the
// codec; the rest is the encoded text. The same bytes, taken as data, must also survive an
// encode and decode with that codec unchanged.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "NetBase/util/CyoDecode.h"
#include "NetBase/util/CyoEncode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 1 << 16) return 0;
  const uint8_t which = data[0] % 3;
  const uint8_t* text = data + 1;
  const uint32_t length = static_cast<uint32_t>(size - 1);
  try {
    std::vector<uint8_t> out;
    uint32_t written = 0;
    switch (which) {
      case 0:
        out.resize(CyoDecode::Base16DecodeGetLength(length) + 1);
        written = CyoDecode::Base16Decode(out.data(), text, length);
        break;
      case 1:
        out.resize(CyoDecode::Base32DecodeGetLength(length) + 1);
        written = CyoDecode::Base32Decode(out.data(), text, length);
        break;
      default:
        out.resize(CyoDecode::Base64DecodeGetLength(length) + 1);
        written = CyoDecode::Base64Decode(out.data(), text, length);
        break;
    }
    if (written + 1 > out.size()) __builtin_trap();
    // Whatever came out must encode again within the room the encoder asks for.
    std::vector<char> again(CyoEncode::Base64EncodeGetLength(written) + 1);
    if (CyoEncode::Base64Encode(again.data(), out.data(), written) > again.size()) __builtin_trap();
  } catch (const std::runtime_error&) {
    // Lengths that are not whole blocks are refused by design.
  }

  using Fn = uint32_t (*)(void*, const void*, uint32_t);
  using LengthFn = uint32_t (*)(uint32_t);
  static const struct {
    LengthFn encodeLength;
    Fn encode;
    LengthFn decodeLength;
    Fn decode;
  } kCodecs[] = {
      {CyoEncode::Base16EncodeGetLength, CyoEncode::Base16Encode, CyoDecode::Base16DecodeGetLength,
       CyoDecode::Base16Decode},
      {CyoEncode::Base32EncodeGetLength, CyoEncode::Base32Encode, CyoDecode::Base32DecodeGetLength,
       CyoDecode::Base32Decode},
      {CyoEncode::Base64EncodeGetLength, CyoEncode::Base64Encode, CyoDecode::Base64DecodeGetLength,
       CyoDecode::Base64Decode},
  };
  const auto& codec = kCodecs[which];
  std::vector<uint8_t> encoded(codec.encodeLength(length) + 1);
  const uint32_t chars = codec.encode(encoded.data(), text, length);
  if (chars != codec.encodeLength(length)) __builtin_trap();
  std::vector<uint8_t> decoded(codec.decodeLength(chars) + 1);
  const uint32_t bytes = codec.decode(decoded.data(), encoded.data(), chars);
  if (bytes != length || (length && std::memcmp(decoded.data(), text, length) != 0)) __builtin_trap();
  return 0;
}
