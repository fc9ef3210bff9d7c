#pragma once
// A connection whose buffers tests can reach, a handler that records what it is told, and
// socket helpers for loopback tests.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NetBase/transport/Connection.h"
#include "NetBase/transport/Listener.h"
#include "platform/os/Clock.h"

namespace n2test {

// Keeps every connection a listener accepts and every error it reports.
struct Acceptor : CListenHandler {
  void OnAccept(CListener*, CConnection* connection) override { accepted.emplace_back(connection); }
  void OnListenError(CListener*, int error) override { errors.push_back(error); }
  std::vector<std::unique_ptr<CConnection>> accepted;
  std::vector<int> errors;
};

constexpr uint32_t kLoopback = 0x7F000001;

class TestConnection : public CConnection {
 public:
  // Puts bytes into the inbound buffer as a read would, then cuts frames.
  void feed(const std::string& bytes) {
    const uint32_t end = m_inboundReadPos + m_inboundCount;
    if (end + bytes.size() > m_inbound.size()) m_inbound.resize(end + bytes.size());
    std::copy(bytes.begin(), bytes.end(), m_inbound.begin() + end);
    m_inboundCount += static_cast<uint32_t>(bytes.size());
    ProcessInboundData();
  }
  // Takes the queued outbound bytes, in order, without sending them.
  std::string takeQueued() {
    std::string out;
    for (;;) {
      const char* data = nullptr;
      int length = 0;
      m_outbound.getFirstBundle(&data, &length);
      if (!data) break;
      out.append(data, static_cast<size_t>(length));
      m_outbound.clearBytes(length);
    }
    return out;
  }
  CConnFifoBuffer& outbound() { return m_outbound; }
  size_t inboundSize() const { return m_inbound.size(); }
  uint32_t inboundCount() const { return m_inboundCount; }
  void setPingSentAt(int64_t ticks) { m_pingSentAt = ticks; }
  int64_t pingSentAt() const { return m_pingSentAt; }
  bool writeBlocked() const { return m_writeBlocked; }
};

class RecordingHandler : public CMessageHandler {
 public:
  void OnMessage(CConnection* c, const char* data, uint32_t length) override {
    messages.emplace_back(data, length);
    if (onMessage) onMessage(c, data, length);
  }
  void OnConnectResult(CConnection*, bool connected) override { connects.push_back(connected); }
  bool CheckMessageSize(uint32_t size) override {
    sizesAsked.push_back(size);
    return size <= acceptUpTo;
  }
  void OnConnectionError(CConnection*, Error error, int value) override { errors.emplace_back(error, value); }
  const char* GetHandlerName() override { return "Test"; }

  std::vector<std::string> messages;
  std::vector<bool> connects;
  std::vector<uint32_t> sizesAsked;
  std::vector<std::pair<Error, int>> errors;
  uint32_t acceptUpTo = UINT32_MAX;
  std::function<void(CConnection*, const char*, uint32_t)> onMessage;
};

// A framed stream message as the wire carries it.
inline std::string frame(const std::string& body) {
  std::string out;
  if (body.size() >= 65533) {
    const uint32_t n = static_cast<uint32_t>(body.size());
    out = std::string("\xFD\xFF", 2) + std::string(reinterpret_cast<const char*>(&n), 4);
  } else {
    const uint16_t n = static_cast<uint16_t>(body.size());
    out = std::string(reinterpret_cast<const char*>(&n), 2);
  }
  return out + body;
}

inline std::string pattern(size_t n, int seed = 0) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 31 + static_cast<size_t>(seed)) & 0xFF);
  return s;
}

// A connected pair of local stream sockets: [0] for the connection, [1] for the test.
struct SocketPair {
  SocketPair() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fd) != 0) fd[0] = fd[1] = -1;
  }
  ~SocketPair() {
    if (fd[1] >= 0) ::close(fd[1]);
  }
  void closePeer() {
    if (fd[1] >= 0) ::close(fd[1]);
    fd[1] = -1;
  }
  void write(const std::string& bytes) const {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::send(fd[1], bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
  }
  // What the connection sent that has arrived, without waiting.
  std::string readAvailable() const {
    std::string out;
    char buf[65536];
    for (;;) {
      const ssize_t n = ::recv(fd[1], buf, sizeof buf, MSG_DONTWAIT);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    return out;
  }
  int fd[2];
};

// A UDP socket bound to the loopback address on an ephemeral port.
struct UdpSocket {
  UdpSocket() {
    fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(kLoopback);
    ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    socklen_t len = sizeof sa;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    port = ntohs(sa.sin_port);
  }
  ~UdpSocket() { ::close(fd); }
  void sendTo(uint16_t toPort, const std::string& bytes) const {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(kLoopback);
    to.sin_port = htons(toPort);
    ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
  }
  // One datagram, waiting at most `timeoutMs`; empty when none came.
  std::string receive(uint32_t timeoutMs = 2000) const {
    const int64_t deadline = qplat::monotonicNanoseconds() + int64_t(timeoutMs) * 1000000;
    char buf[70000];
    while (qplat::monotonicNanoseconds() < deadline) {
      const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
      if (n >= 0) return std::string(buf, static_cast<size_t>(n));
      qplat::sleepMilliseconds(1);
    }
    return std::string();
  }
  int fd;
  uint16_t port = 0;
};

}  // namespace n2test
