#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NetBase/transport/PackedData.h"
#include "NetBase/util/Md5.h"
#include "tests/support/LogCapture.h"
#include "transport/NetTestSupport.h"

namespace packedDataTest {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const CPackedData& p) {
  const auto* d = reinterpret_cast<const uint8_t*>(p.readData());
  return Bytes(d, d + p.size());
}

CPackedData wrap(const Bytes& b) { return CPackedData(b.data(), static_cast<int>(b.size())); }

struct ImageCase {
  const char* name;
  bool debug;
  std::function<void(CPackedData&)> write;
  Bytes expected;
};

TEST(PackedData, WritesTheExactByteImagesOfEachValueKind) {
  const std::string text = "abc";
  const uint8_t block[3] = {9, 8, 7};
  const std::vector<ImageCase> cases = {
      {"uint8", false, [](CPackedData& p) { p.PutUint8(1); }, {0x00, 0x01}},
      {"uint8 tagged", true, [](CPackedData& p) { p.PutUint8(1); }, {0x01, 0x62, 0x01}},
      {"bool", true, [](CPackedData& p) { p.PutBool(true); }, {0x01, 0x61, 0x01}},
      {"int8", true, [](CPackedData& p) { p.PutInt8(-1); }, {0x01, 0x63, 0xFF}},
      {"int16 and uint16 share a tag",
       true,
       [](CPackedData& p) {
         p.PutInt16(-2);
         p.PutUint16(0x1234);
       },
       {0x01, 0x64, 0xFE, 0xFF, 0x64, 0x34, 0x12}},
      {"int32 and uint32 share a tag",
       true,
       [](CPackedData& p) {
         p.PutInt32(1);
         p.PutUint32(0xA0B0C0D0u);
       },
       {0x01, 0x65, 1, 0, 0, 0, 0x65, 0xD0, 0xC0, 0xB0, 0xA0}},
      {"int64 low word first",
       true,
       [](CPackedData& p) { p.PutInt64(0x0102030405060708LL); },
       {0x01, 0x66, 8, 7, 6, 5, 4, 3, 2, 1}},
      {"float", true, [](CPackedData& p) { p.PutFloat(1.0f); }, {0x01, 0x67, 0, 0, 0x80, 0x3F}},
      {"double", true, [](CPackedData& p) { p.PutDouble(1.0); }, {0x01, 0x71, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
      {"magic", true, [](CPackedData& p) { p.PutMagic(); }, {0x01, 0x70, 0x02, 0x3C}},
      {"string", false, [&](CPackedData& p) { p.PutString(text); }, {0x00, 3, 0, 'a', 'b', 'c'}},
      {"string tagged", true, [&](CPackedData& p) { p.PutString("abc"); }, {0x01, 0x69, 3, 0, 'a', 'b', 'c'}},
      {"null string", false, [](CPackedData& p) { p.PutString(static_cast<const char*>(nullptr)); }, {0x00, 0, 0}},
      {"std::string stops at its first zero",
       false,
       [](CPackedData& p) { p.PutString(std::string("ab\0cd", 5)); },
       {0x00, 2, 0, 'a', 'b'}},
      {"data without tags has no length", false, [&](CPackedData& p) { p.PutData(block, 3); }, {0x00, 9, 8, 7}},
      {"data tagged carries its length",
       true,
       [&](CPackedData& p) { p.PutData(block, 3); },
       {0x01, 0x68, 3, 0, 0, 0, 9, 8, 7}},
      {"empty data tagged", true, [&](CPackedData& p) { p.PutData(block, 0); }, {0x01, 0x68, 0, 0, 0, 0}},
      {"empty data untagged writes only the header", false, [&](CPackedData& p) { p.PutData(block, 0); }, {0x00}},
  };
  for (const ImageCase& c : cases) {
    CPackedData p;
    p.setDebug(c.debug);
    c.write(p);
    EXPECT_EQ(bytesOf(p), c.expected) << c.name;
    EXPECT_EQ(p.GetPutIndex(), p.size()) << c.name;
  }
}

TEST(PackedData, HeaderCarriesTheFlagsChosenBeforeTheFirstPut) {
  CPackedData p;
  p.useMD5Checksum(true);
  p.setDebug(true);
  p.PutUint8(1);
  EXPECT_EQ(static_cast<uint8_t>(p.readData()[0]), 3);

  // Flags changed after the first put no longer reach the header.
  CPackedData late;
  late.PutUint8(1);
  late.setDebug(true);
  late.PutUint8(2);
  EXPECT_EQ(bytesOf(late), (Bytes{0x00, 0x01, 0x62, 0x02}));

  // empty() clears the debug flag, so the next header is 0 again.
  p.empty();
  p.PutUint8(1);
  EXPECT_EQ(bytesOf(p), (Bytes{0x00, 0x01}));
}

class PackedRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(PackedRoundTrip, ReadsBackEveryValueInOrder) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  CPackedData out;
  out.setDebug(GetParam());
  const uint8_t block[4] = {1, 2, 3, 4};
  out.PutBool(true);
  out.PutUint8(200);
  out.PutInt8(-5);
  out.PutInt16(-300);
  out.PutUint16(60000);
  out.PutInt32(-70000);
  out.PutUint32(4000000000u);
  out.PutInt64(-1234567890123LL);
  out.PutFloat(2.5f);
  out.PutDouble(-0.125);
  out.PutString("hello");
  out.PutData(block, 4);
  out.PutMagic();

  CPackedData in(out.readData(), static_cast<int>(out.size()));
  EXPECT_TRUE(in.GetBool());
  EXPECT_EQ(in.GetUint8(), 200);
  EXPECT_EQ(in.GetInt8(), -5);
  EXPECT_EQ(in.GetInt16(), -300);
  EXPECT_EQ(in.GetUint16(), 60000);
  EXPECT_EQ(in.GetInt32(), -70000);
  EXPECT_EQ(in.GetUint32(), 4000000000u);
  EXPECT_EQ(in.GetInt64(), -1234567890123LL);
  EXPECT_EQ(in.GetFloat(), 2.5f);
  EXPECT_EQ(in.GetDouble(), -0.125);
  EXPECT_EQ(in.GetString(), "hello");
  uint8_t got[4] = {};
  in.GetData(got, 4);
  EXPECT_EQ(Bytes(got, got + 4), Bytes(block, block + 4));
  EXPECT_TRUE(in.GetMagic());
  EXPECT_EQ(in.GetGetIndex(), in.size());
  EXPECT_EQ(in.isDebug(), GetParam());
  EXPECT_FALSE(in.getReadErrorFlag());
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

INSTANTIATE_TEST_SUITE_P(TaggedAndUntagged, PackedRoundTrip, ::testing::Bool());

TEST(PackedData, SignedAndUnsignedSixteenBitReadEachOthersBytes) {
  CPackedData out;
  out.setDebug(true);
  out.PutInt16(-2);
  CPackedData in(out.readData(), static_cast<int>(out.size()));
  EXPECT_EQ(in.GetUint16(), 0xFFFE);
  EXPECT_FALSE(in.getReadErrorFlag());
}

TEST(PackedData, ReadPastTheEndYieldsZeroAndStillAdvances) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  CPackedData empty(static_cast<const void*>(""), 0);
  EXPECT_EQ(empty.GetInt32(), 0);
  EXPECT_EQ(empty.GetGetIndex(), 5u);  // header byte plus the four value bytes
  EXPECT_EQ(empty.GetInt64(), 0);
  EXPECT_EQ(empty.GetDouble(), 0.0);
  EXPECT_EQ(empty.GetGetIndex(), 21u);
  EXPECT_FALSE(empty.getReadErrorFlag());
  EXPECT_TRUE(log.lines().empty());

  const Bytes twoBytes = {0x00, 0x05};
  CPackedData shortBody = wrap(twoBytes);
  EXPECT_EQ(shortBody.GetUint8(), 5);
  EXPECT_EQ(shortBody.GetUint32(), 0u);
  EXPECT_EQ(shortBody.GetUint8(), 0);
}

TEST(PackedData, CutTextsReadEmptyAndRunPastTheEndWhileCutBlocksStopAfterTheirLength) {
  // A text cut by the end counts as read past the end, as a cut fixed-width value does, so
  // readers that test the get index against the size see a short body.
  const Bytes body = {0x00, 10, 0, 'a', 'b', 'c', 'd'};
  CPackedData in = wrap(body);
  EXPECT_EQ(in.GetString(), "");
  EXPECT_EQ(in.GetGetIndex(), 13u);
  EXPECT_GT(in.GetGetIndex(), in.size());
  EXPECT_EQ(in.GetUint8(), 0);  // nothing of the cut text is read as the next value

  const Bytes negative = {0x00, 0xFF, 0xFF, 'x'};
  CPackedData in2 = wrap(negative);
  EXPECT_EQ(in2.GetString(), "");
  EXPECT_EQ(in2.GetGetIndex(), 3u);

  const Bytes withZero = {0x00, 4, 0, 'a', 0, 'b', 'c', 7};
  CPackedData in3 = wrap(withZero);
  EXPECT_EQ(in3.GetString(), "a");
  EXPECT_EQ(in3.GetUint8(), 7);  // the whole counted text was consumed

  const Bytes tagged = {0x01, 0x68, 9, 0, 0, 0, 1, 2};
  CPackedData in4 = wrap(tagged);
  uint8_t out[9] = {0xEE, 0xEE};
  in4.GetData(out, 9);
  EXPECT_EQ(out[0], 0xEE);           // nothing copied
  EXPECT_EQ(in4.GetGetIndex(), 6u);  // tag and length skipped, block not
}

TEST(PackedData, OverlongStringsSendTheLongestWholeCharacterPrefixThatFits) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  struct Case {
    std::string text;
    size_t expectedLength;
  };
  // "é" is two bytes; 16,384 of them put the 32,767-byte limit inside a character.
  std::string accents;
  for (int i = 0; i < 16384; ++i) accents += "\xC3\xA9";
  const std::vector<Case> cases = {
      {std::string(32767, 'a'), 32767},
      {std::string(40000, 'b'), 32767},
      {std::string(70000, 'c'), 32767},
      {accents, 32766},
  };
  for (const Case& c : cases) {
    log.clear();
    CPackedData out;
    out.PutString(c.text);
    CPackedData in(out.readData(), static_cast<int>(out.size()));
    const std::string back = in.GetString();
    EXPECT_EQ(back.size(), c.expectedLength);
    EXPECT_EQ(back, c.text.substr(0, c.expectedLength));
    EXPECT_EQ(in.GetGetIndex(), in.size());
    EXPECT_EQ(log.has("too long"), c.text.size() > 32767) << c.text.size();
  }
}

TEST(PackedData, WrongTagIsLoggedEveryTimeButDumpedOnce) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  CPackedData out;
  out.setDebug(true);
  out.PutUint8(1);
  out.PutUint8(2);
  out.PutUint8(3);
  CPackedData in(out.readData(), static_cast<int>(out.size()));
  EXPECT_EQ(in.GetInt32(), 0x62026201);  // read anyway, at the place after the tag
  in.setGetIndex(1);
  in.GetBool();
  EXPECT_TRUE(in.getReadErrorFlag());
  EXPECT_EQ(log.count("Parse error reading packet at GetIndex=2 (Expected 65, got 62)"), 1);
  EXPECT_EQ(log.count("Parse error reading packet at GetIndex=2 (Expected 61, got 62)"), 1);
  EXPECT_EQ(log.count("CPackedData - "), 1);
}

TEST(PackedData, MalformedHeaderAndMagicMismatchAreReported) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  const Bytes badHeader = {0x07, 0x01};
  CPackedData in = wrap(badHeader);
  EXPECT_EQ(in.GetUint8(), 1);
  EXPECT_FALSE(in.isDebug());
  EXPECT_TRUE(log.has("Malformed header in packet"));
  EXPECT_TRUE(in.getReadErrorFlag());

  log.clear();
  const Bytes badMagic = {0x00, 0x03, 0x3C};
  CPackedData in2 = wrap(badMagic);
  EXPECT_FALSE(in2.GetMagic());
  EXPECT_TRUE(log.has("Magic error reading packet at GetIndex=3"));
}

TEST(PackedData, DumpListsTaggedValuesOneLineEach) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  CPackedData out;
  out.setDebug(true);
  out.PutBool(false);
  out.PutUint8(7);
  out.PutInt16(-3);
  out.PutString("hi");
  out.PutMagic();
  out.PutInt64(5);
  out.PutType(0x7A);  // an unknown tag
  out.dump();
  const std::vector<std::string> expected = {
      "CPackedData - 128 bytes avail; 26 bytes used; GetFrom 0; PutTo 26",
      "    3 (bool): false",
      "    5 (byte): 7",
      "    8 (word): -3",
      "   13 (string): hi",
      "   16 (magic): 3c02 (3c02 expected)",
      "   25 (int64): 5",
      "   26 (Unknown: 122): CPackedData is probably corrupt",
  };
  ASSERT_EQ(log.lines().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log.lines()[i].text, expected[i]);
  EXPECT_EQ(out.GetGetIndex(), 0u);  // the walk restores the read position
}

TEST(PackedData, MD5TrailerCoversTheHeaderAndDetectsChanges) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  CPackedData out;
  out.useMD5Checksum(true);
  out.PutInt32(42);
  out.PutString("body");
  const uint32_t n = out.size();
  ASSERT_TRUE(out.GenerateMD5Checksum());
  ASSERT_EQ(out.size(), n + 16);

  unsigned char digest[16];
  md5_state_s state;
  md5_init(&state);
  md5_append(&state, reinterpret_cast<const unsigned char*>(out.readData()), static_cast<int>(n));
  md5_finish(&state, digest);
  EXPECT_EQ(Bytes(out.readData() + n, out.readData() + n + 16), Bytes(digest, digest + 16));

  CPackedData copy(out);
  copy.ReadHeader();
  EXPECT_TRUE(copy.ValidateMD5Checksum());
  EXPECT_EQ(copy.GetInt32(), 42);

  char fromPacket[16];
  ASSERT_TRUE(CPackedData::GetPacketChecksum(out.readData(), static_cast<int>(out.size()), fromPacket));
  EXPECT_EQ(std::memcmp(fromPacket, digest, 16), 0);

  for (uint32_t i = 0; i < n; ++i) {
    Bytes tampered = bytesOf(out);
    tampered[i] ^= 0x40;
    CPackedData in = wrap(tampered);
    in.ReadHeader();
    if (in.hasMD5Checksum()) {
      EXPECT_FALSE(in.ValidateMD5Checksum()) << "byte " << i;
    }
  }
}

TEST(PackedData, MD5TrailerByteImagesIncludeTheHeaderInTheDigest) {
  // Digests worked out independently of this code base.
  struct Case {
    bool debug;
    Bytes expected;
  };
  const Case cases[] = {
      {false,
       {0x02, 0x01, 0x05, 0x0D, 0x14, 0x41, 0x72, 0xD9, 0x16, 0xD0, 0x84, 0x6F, 0x83, 0x9E, 0x04, 0x12, 0xE9, 0x29}},
      {true,
       {0x03, 0x62, 0x01, 0x98, 0x94, 0xCF, 0x2A, 0x06, 0xB6, 0xD8, 0x60, 0x97, 0x81, 0xEE, 0xFB, 0x9F, 0xFD, 0x07,
        0x86}},
  };
  for (const Case& c : cases) {
    CPackedData out;
    out.useMD5Checksum(true);
    out.setDebug(c.debug);
    out.PutUint8(1);
    ASSERT_TRUE(out.GenerateMD5Checksum());
    EXPECT_EQ(bytesOf(out), c.expected) << c.debug;
    EXPECT_EQ(out.GetPutIndex(), out.size());

    CPackedData in = wrap(c.expected);
    EXPECT_EQ(in.GetUint8(), 1);
    EXPECT_TRUE(in.hasMD5Checksum());
    EXPECT_TRUE(in.ValidateMD5Checksum());
    EXPECT_FALSE(in.getReadErrorFlag());
  }
}

TEST(PackedData, MD5OperationsRefuseWhatCannotCarryATrailer) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  CPackedData plain;
  plain.PutUint8(1);
  EXPECT_FALSE(plain.GenerateMD5Checksum());
  EXPECT_TRUE(log.has("Called GenerateMD5Checksum() when hasMD5Checksum() = false"));
  EXPECT_FALSE(plain.ValidateMD5Checksum());
  EXPECT_TRUE(log.has("Called ValidateMD5Checksum() when hasMD5Checksum() = false"));

  Bytes sixteen(16, 0);
  sixteen[0] = 0x02;
  CPackedData small = wrap(sixteen);
  small.ReadHeader();
  EXPECT_FALSE(small.ValidateMD5Checksum());
  EXPECT_TRUE(log.has("packet is too small (16 bytes) to contain a checksum"));

  char digest[16] = {1};
  EXPECT_FALSE(CPackedData::GetPacketChecksum(nullptr, 5, digest));
  EXPECT_TRUE(log.has("GetPacketChecksum() - Empty packet"));
  EXPECT_EQ(digest[0], 0);
  const Bytes noTrailer = {0x00, 1, 2, 3};
  EXPECT_FALSE(CPackedData::GetPacketChecksum(noTrailer.data(), 4, digest));
  EXPECT_TRUE(log.has("GetPacketChecksum() - Packet has no checksum"));
  EXPECT_FALSE(CPackedData::GetPacketChecksum(sixteen.data(), 16, digest));
  EXPECT_TRUE(log.has("GetPacketChecksum() - packet is too small (16 bytes)"));
}

TEST(PackedData, PutSizeAtOffsetStoresTheCountOfBytesAfterTheSizeField) {
  for (const bool debug : {false, true}) {
    CPackedData out;
    out.setDebug(debug);
    out.PutUint8(9);
    const uint32_t at = out.GetPutIndex();
    out.PutUint32(0);
    out.PutInt32(1);
    out.PutString("xyz");
    const uint32_t end = out.GetPutIndex();
    out.putSizeAtOffset(at);
    EXPECT_EQ(out.GetPutIndex(), end);
    EXPECT_EQ(out.size(), end);

    CPackedData in(out.readData(), static_cast<int>(out.size()));
    in.GetUint8();
    const uint32_t size = in.GetSize();
    EXPECT_EQ(size, in.size() - in.GetGetIndex()) << "debug " << debug;
  }
}

TEST(PackedData, GrowsInFixedStepsOrByTheBlockSizeNeverDoubling) {
  CPackedData p(128);
  for (int i = 0; i < 200; ++i) p.PutUint8(static_cast<uint8_t>(i));
  EXPECT_EQ(p.Buffer::size(), 128u + 1024u);
  for (int i = 0; i < 1000; ++i) p.PutUint8(0);
  EXPECT_EQ(p.Buffer::size(), 128u + 2048u);
  const std::vector<char> block(5000, 'z');
  p.PutData(block.data(), 5000);
  EXPECT_EQ(p.Buffer::size(), 128u + 2048u + 5000u);
  EXPECT_EQ(p.size(), 1u + 1200u + 5000u);
}

TEST(PackedData, WrappedPacketsAreNeverWritten) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  Bytes body = {0x00, 0x01, 0x02};
  const Bytes original = body;
  CPackedData in(body.data(), static_cast<int>(body.size()));
  in.PutUint32(0xFFFFFFFF);
  in.PutString("x");
  in.PutType(0x61);
  in.putSizeAtOffset(0);
  EXPECT_EQ(body, original);
  EXPECT_EQ(log.count("Attempt to write to read-only packet packet at PutIndex=0"), 3);
}

TEST(PackedData, CopiesAreReadingCopiesOfTheValidBytes) {
  CPackedData out(4);
  out.setDebug(true);
  out.PutString("copy me");
  CPackedData copy(out);
  EXPECT_FALSE(copy.isDebug());
  EXPECT_EQ(copy.GetGetIndex(), 0u);
  EXPECT_EQ(copy.size(), out.size());
  EXPECT_EQ(copy.GetString(), "copy me");
  EXPECT_TRUE(copy.isDebug());  // taken from the copied header

  const int live = CPackedData::getPacketCount();
  {
    CPackedData a, b;
    EXPECT_EQ(CPackedData::getPacketCount(), live + 2);
  }
  EXPECT_EQ(CPackedData::getPacketCount(), live);
}

TEST(PackedData, GetDataIntoAnotherPacketTakesOnlyBytesThatArrived) {
  CPackedData out;
  out.PutUint8(1);
  out.PutUint16(0xBEEF);
  CPackedData in(out.readData(), static_cast<int>(out.size()));
  EXPECT_EQ(in.GetUint8(), 1);
  CPackedData target(1);
  in.GetData(target, 2);
  EXPECT_EQ(bytesOf(target), (Bytes{0xEF, 0xBE}));

  // A source too short leaves the target as it was instead of exposing unread storage.
  CPackedData shortIn(out.readData(), 2);
  CPackedData target2(64);
  shortIn.GetData(target2, 3);
  EXPECT_EQ(target2.size(), 0u);
}

TEST(PackedData, PeeksShowTheNextValueWithoutMovingAnything) {
  CPackedData out;
  out.setDebug(true);
  out.PutUint8(1);
  out.PutInt32(-9);
  CPackedData in(out.readData(), static_cast<int>(out.size()));
  EXPECT_EQ(in.peekUint8(), 1);
  EXPECT_EQ(in.GetGetIndex(), 0u);
  EXPECT_EQ(in.GetUint8(), 1);
  EXPECT_EQ(in.peekType(), 'e');
  EXPECT_EQ(in.peekInt32(), -9);
  EXPECT_EQ(in.GetInt32(), -9);
  EXPECT_EQ(in.peekInt64(), 0);  // too few bytes remain
  EXPECT_EQ(in.GetType(), 0);
  EXPECT_EQ(in.GetGetIndex(), out.size() + 1);
}

}  // namespace packedDataTest
