// The packed-data reader on received bodies: tagged, untagged and with an MD5 trailer. The
// first byte picks the read sequence; the rest is the body as it came off the wire.
#include <cstddef>
#include <cstdint>
#include <string>

#include "NetBase/transport/PackedData.h"
#include "fuzz/FuzzNetSupport.h"

namespace fuzzPacked {

void readOne(const CPackedData& p, uint8_t op) {
  switch (op % 16) {
    case 0:
      p.GetBool();
      break;
    case 1:
      p.GetUint8();
      break;
    case 2:
      p.GetInt8();
      break;
    case 3:
      p.GetInt16();
      break;
    case 4:
      p.GetUint32();
      break;
    case 5:
      p.GetInt64();
      break;
    case 6:
      p.GetFloat();
      break;
    case 7:
      p.GetDouble();
      break;
    case 8:
      p.GetString();
      break;
    case 9:
      p.GetMagic();
      break;
    case 10: {
      char block[64];
      p.GetData(block, op / 16 * 4);
      break;
    }
    case 11:
      p.SkipData(op / 16);
      break;
    case 12:
      p.GetStringNoDebug();
      break;
    case 13:
      p.peekInt64();
      p.peekType();
      break;
    case 14: {
      CPackedData target(1);
      p.GetData(target, op / 16);
      target.GetUint8();
      break;
    }
    default:
      p.GetType();
      break;
  }
}

}  // namespace fuzzPacked

using namespace fuzzPacked;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  theLogger = quietLogger();
  if (size < 1) return 0;
  const uint8_t script = data[0];
  const CPackedData body(data + 1, static_cast<int>(size - 1));

  body.ReadHeader();
  if (body.hasMD5Checksum()) body.ValidateMD5Checksum();
  char digest[16];
  CPackedData::GetPacketChecksum(data + 1, static_cast<int>(size - 1), digest);

  // Read values until the body is used up, with the script choosing their kinds.
  CPackedData reader(body);
  const size_t n = size - 1;
  uint32_t step = 0;
  while (reader.GetGetIndex() <= reader.size() && step < 4096) {
    const uint8_t op = n ? static_cast<uint8_t>(data[1 + step % n] ^ script) : script;
    readOne(reader, op);
    ++step;
  }
  body.dump();

  // A reading copy behaves like the original.
  CPackedData copy(body);
  copy.GetUint8();
  return 0;
}
