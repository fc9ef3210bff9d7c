// Decodes arbitrary text with the Base16, Base32 and Base64 decoders. The first byte picks the
// decoder; the rest is the encoded text.
#include <cstddef>
#include <cstdint>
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
    return 0;
}
