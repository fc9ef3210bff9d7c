// The datagram splitter: one received datagram walked into its length-prefixed bodies. The first
// byte picks the maximum datagram size (the 32-bit length form exists only above 65,533).
#include <cstddef>
#include <cstdint>

#include "NetBase/transport/Connection.h"
#include "NetBase/transport/PackedData.h"
#include "fuzz/FuzzNetSupport.h"

namespace fuzzUdp {

class Handler : public CMessageHandler {
 public:
  void OnMessage(CConnection*, const char* data, uint32_t length) override {
    const CPackedData body(data, static_cast<int>(length));
    body.GetUint8();
    body.GetInt64();
  }
  void OnConnectResult(CConnection*, bool) override {}
  void OnConnectionError(CConnection*, Error, int) override {}
};

}  // namespace fuzzUdp

using namespace fuzzUdp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  theLogger = quietLogger();
  if (size < 1) return 0;
  static const uint16_t kMaxima[4] = {1024, 512, 65534, 65535};
  CConnection::setMaxUDPPacketSize(kMaxima[data[0] % 4]);
  // A datagram arrives in the 20,000-byte receive buffer; longer ones are cut by the read.
  const size_t length = size - 1 > CConnection::kInboundBufferSize ? CConnection::kInboundBufferSize : size - 1;
  Handler handler;
  CConnection conn;
  conn.SetMessageHandler(&handler);
  conn.ProcessDgramPacket(reinterpret_cast<const char*>(data + 1), static_cast<uint32_t>(length), 0x7F000001, 5000);
  return 0;
}
