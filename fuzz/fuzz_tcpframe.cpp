// The TCP frame cutter: received stream bytes, delivered in pieces, cut into frames, pings and
// ping replies. The first byte sets the piece size; each message is read as a packed body.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NetBase/transport/Connection.h"
#include "NetBase/transport/PackedData.h"
#include "fuzz/FuzzNetSupport.h"

namespace fuzzTcpframe {

class Handler : public CMessageHandler {
 public:
  void OnMessage(CConnection*, const char* data, uint32_t length) override {
    const CPackedData body(data, static_cast<int>(length));
    body.GetUint8();
    body.GetUint32();
    body.GetString();
  }
  void OnConnectResult(CConnection*, bool) override {}
  void OnConnectionError(CConnection*, Error, int) override {}
  const char* GetHandlerName() override { return "fuzz"; }
};

// Feeds bytes into the inbound buffer as reads would.
class FuzzConnection : public CConnection {
 public:
  void receive(const uint8_t* data, size_t size) {
    while (size > 0) {
      const uint32_t free = static_cast<uint32_t>(m_inbound.size()) - m_inboundReadPos - m_inboundCount;
      if (free == 0) break;  // a pass always makes room; never spin if it did not
      const size_t n = free < size ? free : size;
      std::memcpy(m_inbound.data() + m_inboundReadPos + m_inboundCount, data, n);
      m_inboundCount += static_cast<uint32_t>(n);
      data += n;
      size -= n;
      ProcessInboundData();
    }
  }
};

}  // namespace fuzzTcpframe

using namespace fuzzTcpframe;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  theLogger = quietLogger();
  // Keep a hostile length from growing the buffer past what a fuzz run may allocate.
  CConnection::setMaxInboundMessageSize(1 << 20);
  if (size < 1) return 0;
  const size_t piece = static_cast<size_t>(data[0]) * 16 + 1;
  Handler handler;
  FuzzConnection conn;
  conn.SetMessageHandler(&handler);
  for (size_t at = 1; at < size; at += piece) {
    const size_t n = size - at < piece ? size - at : piece;
    conn.receive(data + at, n);
  }
  return 0;
}
