#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "NetBase/util/CyoDecode.h"
#include "NetBase/util/CyoEncode.h"

namespace cyoCodecsTest {

using EncodeFn = uint32_t (*)(void*, const void*, uint32_t);
using LengthFn = uint32_t (*)(uint32_t);

struct Codec {
  const char* name;
  EncodeFn encode;
  LengthFn encodeLength;
  EncodeFn decode;
  LengthFn decodeLength;
};

const Codec kBase16{"Base16", CyoEncode::Base16Encode, CyoEncode::Base16EncodeGetLength, CyoDecode::Base16Decode,
                    CyoDecode::Base16DecodeGetLength};
const Codec kBase32{"Base32", CyoEncode::Base32Encode, CyoEncode::Base32EncodeGetLength, CyoDecode::Base32Decode,
                    CyoDecode::Base32DecodeGetLength};
const Codec kBase64{"Base64", CyoEncode::Base64Encode, CyoEncode::Base64EncodeGetLength, CyoDecode::Base64Decode,
                    CyoDecode::Base64DecodeGetLength};

std::string encode(const Codec& codec, const std::string& bytes) {
  std::string out(codec.encodeLength(static_cast<uint32_t>(bytes.size())), '?');
  const uint32_t n = codec.encode(out.data(), bytes.data(), static_cast<uint32_t>(bytes.size()));
  EXPECT_EQ(n, out.size());
  return out;
}

std::string decode(const Codec& codec, const std::string& text) {
  std::string out(codec.decodeLength(static_cast<uint32_t>(text.size())), '?');
  const uint32_t n = codec.decode(out.data(), text.data(), static_cast<uint32_t>(text.size()));
  return out.substr(0, n);
}

// The test vectors of RFC 4648, section 10, both ways.
TEST(CyoCodecs, RfcTestVectorsEncodeAndDecode) {
  const struct {
    const Codec* codec;
    const char* plain;
    const char* encoded;
  } cases[] = {
      {&kBase16, "", ""},
      {&kBase16, "f", "66"},
      {&kBase16, "fo", "666F"},
      {&kBase16, "foo", "666F6F"},
      {&kBase16, "foobar", "666F6F626172"},
      {&kBase32, "", ""},
      {&kBase32, "f", "MY======"},
      {&kBase32, "fo", "MZXQ===="},
      {&kBase32, "foo", "MZXW6==="},
      {&kBase32, "foob", "MZXW6YQ="},
      {&kBase32, "fooba", "MZXW6YTB"},
      {&kBase32, "foobar", "MZXW6YTBOI======"},
      {&kBase64, "", ""},
      {&kBase64, "f", "Zg=="},
      {&kBase64, "fo", "Zm8="},
      {&kBase64, "foo", "Zm9v"},
      {&kBase64, "foob", "Zm9vYg=="},
      {&kBase64, "fooba", "Zm9vYmE="},
      {&kBase64, "foobar", "Zm9vYmFy"},
      {&kBase64, "abc", "YWJj"},
      {&kBase64, "a", "YQ=="},
      {&kBase32, "a", "ME======"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.codec->name) + " " + c.plain);
    EXPECT_EQ(encode(*c.codec, c.plain), c.encoded);
    EXPECT_EQ(decode(*c.codec, c.encoded), c.plain);
  }
}

TEST(CyoCodecs, AllByteValuesRoundTrip) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  for (const Codec* codec : {&kBase16, &kBase32, &kBase64})
    for (size_t length : {254u, 255u, 256u}) {
      const std::string part = bytes.substr(0, length);
      EXPECT_EQ(decode(*codec, encode(*codec, part)), part) << codec->name << " " << length;
    }
}

TEST(CyoCodecs, LengthsAreWholeBlocks) {
  EXPECT_EQ(CyoEncode::Base64EncodeGetLength(1), 4u);
  EXPECT_EQ(CyoEncode::Base64EncodeGetLength(3), 4u);
  EXPECT_EQ(CyoEncode::Base64EncodeGetLength(4), 8u);
  EXPECT_EQ(CyoEncode::Base32EncodeGetLength(6), 16u);
  EXPECT_EQ(CyoEncode::Base16EncodeGetLength(7), 14u);
  EXPECT_EQ(CyoDecode::Base64DecodeGetLength(8), 6u);
  EXPECT_EQ(CyoDecode::Base32DecodeGetLength(16), 10u);
  EXPECT_EQ(CyoDecode::Base16DecodeGetLength(0), 0u);
}

TEST(CyoCodecs, DecodersAcceptLowerCaseWhereTheAlphabetHasNone) {
  EXPECT_EQ(decode(kBase16, "ab"), "\xAB");
  EXPECT_EQ(decode(kBase16, "AB"), "\xAB");
  EXPECT_EQ(decode(kBase32, "mzxw6ytb"), "fooba");
}

TEST(CyoCodecs, PaddedBlocksWriteWholeBlocksButCountOnlyDataBytes) {
  unsigned char out[3] = {0xEE, 0xEE, 0xEE};
  EXPECT_EQ(CyoDecode::Base64Decode(out, "YQ==", 4), 1u);
  EXPECT_EQ(out[0], 'a');
  EXPECT_NE(out[1], 0xEE);  // the block was written in full
  EXPECT_NE(out[2], 0xEE);
}

TEST(CyoCodecs, InvalidArgumentsThrowWithTheirTexts) {
  char buffer[16];
  const auto message = [](auto&& call) -> std::string {
    try {
      call();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "no exception";
  };
  const std::string invalid = "Invalid parameter";
  EXPECT_EQ(message([&] { CyoEncode::Base64Encode(nullptr, "a", 1); }), invalid);
  EXPECT_EQ(message([&] { CyoEncode::Base32Encode(buffer, nullptr, 1); }), invalid);
  EXPECT_EQ(message([&] { CyoEncode::Base16Encode(nullptr, nullptr, 0); }), invalid);
  EXPECT_EQ(message([&] { CyoDecode::Base64Decode(nullptr, "YWJj", 4); }), invalid);
  EXPECT_EQ(message([&] { CyoDecode::Base16Decode(buffer, nullptr, 2); }), invalid);
  EXPECT_EQ(message([&] { CyoDecode::Base64DecodeGetLength(5); }), "Invalid source, size is not a multiple of 4");
  EXPECT_EQ(message([&] { CyoDecode::Base32DecodeGetLength(12); }), "Invalid source, size is not a multiple of 8");
  EXPECT_EQ(message([&] { CyoDecode::Base16DecodeGetLength(3); }), "Invalid source, size is not a multiple of 2");
  EXPECT_EQ(message([&] { CyoDecode::Base64Decode(buffer, "YWJjY", 5); }),
            "Invalid source, size is not a multiple of 4");
  EXPECT_EQ(message([&] { CyoEncode::Base64Encode(buffer, "", 0); }), "no exception");
}

}  // namespace cyoCodecsTest
