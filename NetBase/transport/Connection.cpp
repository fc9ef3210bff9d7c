#include "NetBase/transport/Connection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#include "NetBase/transport/ConnectionLog.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/PerfCounter.h"
#include "NetBase/util/SharedTools.h"
#include "platform/os/Clock.h"
#include "platform/os/SocketError.h"

uint16_t CConnection::s_pulseRate = 1800;
uint16_t CConnection::s_maxLag = 500;
uint16_t CConnection::s_absurdLag = 5000;
uint64_t CConnection::s_timerFreq = 0;
uint16_t CConnection::s_maxUDPPacketSize = 1024;
int32_t CConnection::s_outboundBundleSize = 10000;
int32_t CConnection::s_outboundSizeWarning = 80000;
int32_t CConnection::s_outboundTimeout = 180;
float CConnection::s_outboundTimerOffFactor = 0.5f;
int32_t CConnection::s_outboundSizeLimit = 8388608;
uint32_t CConnection::s_maxInboundMessageSize = 8388608;

namespace cConnection {

uint16_t readU16(const char* p) {
  uint16_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

uint32_t readU32(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The error a socket holds (a failed connect, a reset), as a Winsock number.
int pendingSocketError(int socket) {
  int err = 0;
  socklen_t len = sizeof err;
  if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return qplat::lastSocketError();
  return qplat::winsockErrorFromErrno(err);
}

sockaddr_in makeAddress(uint32_t address, uint16_t port) {
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_addr.s_addr = htonl(address);
  sa.sin_port = htons(port);
  return sa;
}

}  // namespace cConnection

// ---- life -----------------------------------------------------------------------------------

CConnection::CConnection() : m_inbound(kInboundBufferSize, 0) {
  m_outbound.setConn(this);
  if (s_timerFreq == 0) s_timerFreq = static_cast<uint64_t>(qplat::queryPerformanceFrequency()) / 1000;
}

CConnection::~CConnection() { Cleanup(); }

const char* CConnection::GetHandlerName() const { return m_handler ? m_handler->GetHandlerName() : "Unhandled"; }

void CConnection::closeSocket() {
  if (m_socket >= 0) ::close(m_socket);
  m_socket = -1;
}

// A connection being opened again over a socket it still holds closes the old one rather than
// leaking it.
void CConnection::replaceOpenSocket(const char* kind) {
  if (m_socket < 0) return;
  CONN_LOG(LogSevError, Log::Connections, "Overwriting open socket %d in state %d with %s", m_socket,
           static_cast<int>(m_state), kind);
  ::close(m_socket);
  m_socket = -1;
}

int CConnection::openBoundSocket(int type, uint16_t port, const char* where, bool addressInUseIsInfo) {
  const int s = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
  if (s < 0) {
    SetError(qplat::lastSocketError(), "socket", where, true);
    return -1;
  }
  if (!SetSocketBlockingFlag(static_cast<unsigned>(s), false)) {
    ::close(s);
    SetError(10045, "SetSocketBlockingFlag", where, true);
    return -1;
  }
  sockaddr_in local = cConnection::makeAddress(INADDR_ANY, port);
  if (::bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
    const int code = qplat::lastSocketError();
    ::close(s);
    SetError(code, "bind", where, !(addressInUseIsInfo && code == qplat::kWSAEADDRINUSE));
    return -1;
  }
  if (port != 0) {
    m_localPort = port;
    return s;
  }
  socklen_t len = sizeof local;
  if (::getsockname(s, reinterpret_cast<sockaddr*>(&local), &len) != 0) {
    const int code = qplat::lastSocketError();
    ::close(s);
    SetError(code, "getsockname", where, true);
    return -1;
  }
  m_localPort = ntohs(local.sin_port);
  return s;
}

void CConnection::InitStream(uint32_t address, uint16_t port) {
  static const char* const kWhere = "CConnection::InitStream";
  const int s = openBoundSocket(SOCK_STREAM, 0, kWhere, false);
  if (s < 0) return;
  sockaddr_in remote = cConnection::makeAddress(address, port);
  if (::connect(s, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
    const int code = qplat::lastSocketError();
    if (code != qplat::kWSAEWOULDBLOCK) {
      SetError(code, "connect", kWhere, true);
      ::close(s);
      return;
    }
  }
  // The event is the descriptor itself: nothing to create or select.
  replaceOpenSocket("stream socket");
  CONN_LOG(LogSevInfo, Log::Connections, "Setting socket to %d in CConnection::InitStream", s);
  m_socket = s;
  m_remotePort = port;
  m_remoteAddress = address;
  m_state = Connecting;
}

void CConnection::InitStream(const std::string& address) {
  uint32_t host = 0;
  uint16_t port = 0;
  if (!ConvertAddressString(address, &host, &port)) {
    SetError(qplat::kWSAEADDRNOTAVAIL, "ConvertAddressString", "CConnection::InitStream", true);
    return;
  }
  InitStream(host, port);
}

void CConnection::InitAccepted(int socket, uint32_t address, uint16_t port) {
  m_remoteAddress = address;
  m_remotePort = port;
  // Accepted sockets do not inherit non-blocking mode here; the pump must never block.
  if (socket >= 0 && !SetSocketBlockingFlag(static_cast<unsigned>(socket), false))
    NETBASE_LOG(LogSevError, Log::Network, "Unable to create connection event: %d", qplat::lastSocketError());
  if (m_socket != socket) replaceOpenSocket("accepted socket");
  CONN_LOG(LogSevInfo, Log::Connections, "Setting socket to %d in CConnection::InitAccepted", socket);
  m_state = Stream;
  m_socket = socket;
  m_connectTime = GetSecondsSinceEpoch();
}

void CConnection::OnConnect(bool connected) {
  if (m_handler) {
    m_handler->OnConnectResult(this, connected);
    return;
  }
  CONN_LOG(LogSevInfo, Log::Network, "Unable to handle connect because there is no message handler.");
}

void CConnection::Cleanup() {
  CONN_LOG(LogSevInfo, Log::Connections, "Cleanup() on connection (socket %d) while in state %d", m_socket,
           static_cast<int>(m_state));
  // A socket left open by an error (a failed datagram read keeps it) is closed too.
  if (m_socket >= 0) {
    CONN_LOG(LogSevInfo, Log::Connections, "Shutting down and closing socket %d in CConnection::Cleanup()", m_socket);
    ::shutdown(m_socket, SHUT_RDWR);
    closeSocket();
  }
  m_state = Idle;
  m_inboundCount = 0;
  m_inboundReadPos = 0;
  m_outbound.clear();
  m_udpPacket.reset();
  ++m_cleanupCount;
}

void CConnection::SetError(int code, const char* operation, const char* location, bool isError) {
  CONN_LOG(isError ? LogSevError : LogSevInfo, Log::Network, "%s failed with error code %d in %s", operation, code,
           location);
  m_error = code;
  m_state = Error;
}

// ---- addresses ------------------------------------------------------------------------------

bool CConnection::ConvertAddressString(const std::string& text, uint32_t* address, uint16_t* port) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
  *port = static_cast<uint16_t>(std::atoi(text.c_str() + colon + 1));
  return ConvertAddress(text.substr(0, colon), address);
}

bool CConnection::ConvertAddress(const std::string& host, uint32_t* address) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* result = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &result) != 0 || !result) return false;
  bool ok = false;
  if (result->ai_family == AF_INET && result->ai_addrlen == sizeof(sockaddr_in)) {
    *address = ntohl(reinterpret_cast<const sockaddr_in*>(result->ai_addr)->sin_addr.s_addr);
    ok = true;
  }
  ::freeaddrinfo(result);
  return ok;
}

std::string CConnection::GetIpAsString(uint32_t address) {
  in_addr a{};
  a.s_addr = htonl(address);
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &a, text, sizeof text);
  return text;
}

void CConnection::GetAllLocalIPAddresses(uint32_t* out, uint8_t max) {
  for (uint8_t i = 0; i < max; ++i) out[i] = 0;
  char name[1024] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;  // one entry per address, not one per socket type
  addrinfo* result = nullptr;
  if (::getaddrinfo(name, nullptr, &hints, &result) != 0) return;
  uint8_t n = 0;
  for (addrinfo* ai = result; ai && n < max; ai = ai->ai_next) {
    if (ai->ai_family != AF_INET) continue;
    out[n++] = ntohl(reinterpret_cast<const sockaddr_in*>(ai->ai_addr)->sin_addr.s_addr);
  }
  ::freeaddrinfo(result);
}

uint32_t CConnection::GetLocalIPAddress(uint32_t subnet, uint32_t mask) {
  uint32_t addresses[10];
  GetAllLocalIPAddresses(addresses, 10);
  for (uint32_t a : addresses)
    if ((a & mask) == subnet) return a;
  return 0;
}

void CConnection::SetRemoteAddress(uint32_t address, uint16_t port) {
  m_remoteAddress = address;
  m_remotePort = port;
}

void CConnection::SetSendBufferSize(int size) { ::setsockopt(m_socket, SOL_SOCKET, SO_SNDBUF, &size, sizeof size); }

void CConnection::SetRecvBufferSize(int size) { ::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size); }

// ---- settings -------------------------------------------------------------------------------

void CConnection::setAllowedProcessingTime(float seconds) {
  m_allowedProcessingTime =
      static_cast<int64_t>(static_cast<double>(seconds) * static_cast<double>(qplat::queryPerformanceFrequency()));
}

void CConnection::resetTimers() {
  m_processTime = 0;
  m_readTime = 0;
  m_totalReadTime = 0;
  m_writeTime = 0;
  m_maxReadEventsPerFrame = 0;
}

// ---- pumping --------------------------------------------------------------------------------

void CConnection::HandleConnectEvent(int error) {
  if (error == 0) {
    m_state = Stream;
    OnConnect(true);
    m_connectTime = GetSecondsSinceEpoch();
    return;
  }
  CONN_LOG(LogSevError, Log::Network, "received a connect event with error %d", error);
  Cleanup();
  OnConnect(false);
}

void CConnection::Pulse() {
  ++m_pulseCounter;
  if (m_delay != 0 && m_pulseCounter % m_delay != 0) return;
  switch (m_state) {
    case Connecting: {
      pollfd p{m_socket, POLLOUT, 0};
      const int n = ::poll(&p, 1, 0);
      if (n < 0) {
        SetError(qplat::lastSocketError(), "select", "CConnection::Pulse", true);
        CONN_LOG(LogSevInfo, Log::Connections, "Shutting down and closing socket %d in CConnection::Pulse()", m_socket);
        ::shutdown(m_socket, SHUT_RDWR);
        closeSocket();
        OnConnect(false);
        break;
      }
      if (n == 0) break;
      // Linux reports a failed connect as writable too; the socket's error tells them apart.
      const int error = cConnection::pendingSocketError(m_socket);
      if ((p.revents & POLLOUT) && error == 0 && !(p.revents & (POLLERR | POLLHUP)))
        HandleConnectEvent(0);
      else if (p.revents & (POLLERR | POLLHUP | POLLOUT))
        HandleConnectEvent(-1);
      break;
    }
    case Stream:
      HandleStreamReadEvent(0);
      if (m_state == Stream) HandleWriteEvent(0);
      if ((m_state == Stream || m_state == Datagram) && m_updateLag && m_pulseCounter > s_pulseRate &&
          m_pingSentAt == 0) {
        m_pulseCounter = 0;
        const char ping[2] = {'\xFF', '\xFF'};
        m_outbound.append(ping, 2);
        m_pingSentAt = qplat::queryPerformanceCounter();
      }
      break;
    case Datagram:
      HandleDgramReadEvent(0);
      break;
    default:
      break;
  }
}

int CConnection::Preprocess(bool* readPending) {
  if (!ShouldHandleEvents()) return -1;
  HandleWriteEvent(0);
  if (ShouldHandleEvents() && m_failedReadFrames != 0) {
    ProcessInboundData();
    if (readPending) *readPending = true;
  }
  return GetEventHandle();
}

// Stands in for the socket's event record: a zero-timeout poll whose result is read as the
// network events the state expects.
bool CConnection::fetchNetworkEvents(NetworkEvents* events) {
  *events = NetworkEvents();
  if (m_socket < 0) return true;
  pollfd p{m_socket, POLLIN | POLLOUT, 0};
  if (::poll(&p, 1, 0) < 0) return false;
  if (p.revents & POLLNVAL) {
    errno = ENOTSOCK;
    return false;
  }
  auto set = [&](int32_t bit, int index, int error) {
    events->networkEvents |= bit;
    events->errorCode[index] = error;
  };
  switch (m_state) {
    case Connecting:
      if (p.revents & (POLLOUT | POLLERR | POLLHUP)) {
        const int error = cConnection::pendingSocketError(m_socket);
        set(kFD_CONNECT, 4, error);
        if (error == 0 && (p.revents & POLLOUT)) set(kFD_WRITE, 1, 0);
        if (error == 0 && (p.revents & POLLIN)) set(kFD_READ, 0, 0);
      }
      break;
    case Stream:
      if (p.revents & (POLLERR | POLLHUP)) set(kFD_CLOSE, 5, cConnection::pendingSocketError(m_socket));
      if (p.revents & POLLIN) set(kFD_READ, 0, 0);
      if (p.revents & POLLOUT) set(kFD_WRITE, 1, 0);
      break;
    default:
      if (p.revents & (POLLIN | POLLERR)) set(kFD_READ, 0, 0);
      if (p.revents & POLLOUT) set(kFD_WRITE, 1, 0);
      break;
  }
  return true;
}

void CConnection::HandleEvent() {
  NetworkEvents events;
  if (!fetchNetworkEvents(&events)) LogSocketEventError(events);
  const int32_t mask = events.networkEvents;
  CONN_LOG(LogSevDetail, Log::Network, "Handling event mask 0x%X in state %d", static_cast<unsigned>(mask),
           static_cast<int>(m_state));
  switch (m_state) {
    case Idle:
      CONN_LOG(LogSevInfo, Log::Network, "HandleEvent (0x%X) called on a CConnection in Idle",
               static_cast<unsigned>(mask));
      break;
    case Connecting:
      CONN_LOG(LogSevInfo, Log::Network, "HandleEvent (0x%X) called on a CConnection in Connecting state",
               static_cast<unsigned>(mask));
      if (mask & kFD_CLOSE) {
        Cleanup();
        OnConnect(false);
        break;
      }
      if (mask & kFD_CONNECT) HandleConnectEvent(events.errorCode[4]);
      if (m_state == Stream) {
        if (mask & kFD_READ) HandleStreamReadEvent(events.errorCode[0]);
        if (m_state == Stream && (mask & kFD_WRITE)) HandleWriteEvent(events.errorCode[1]);
      }
      break;
    case Stream:
      if (mask & kFD_CLOSE) {
        Cleanup();
        OnConnect(false);
        break;
      }
      if (mask & kFD_READ) HandleStreamReadEvent(events.errorCode[0]);
      if (m_state == Stream && (mask & kFD_WRITE)) HandleWriteEvent(events.errorCode[1]);
      break;
    case Datagram:
      if (mask & kFD_READ) HandleDgramReadEvent(events.errorCode[0]);
      break;
    case Error:
      CONN_LOG(LogSevWarning, Log::Network, "HandleEvent (0x%X) called on a CConnection in Error state",
               static_cast<unsigned>(mask));
      break;
    default:
      NETBASE_LOG(LogSevAssert, Log::Network, "Received event(s) while in unhandled state %d",
                  static_cast<int>(m_state));
      break;
  }
}

void CConnection::LogSocketEventError(const NetworkEvents& events) {
  const int code = qplat::lastSocketError();
  if (code != 0) {
    const char* text = nullptr;
    switch (code) {
      case 10022:
        text =
            "WSAEnumNetworkEvents() returned Err = WSAEINVAL (Indicates that one of the specified parameters was "
            "invalid) ";
        break;
      case 10036:
        text =
            "WSAEnumNetworkEvents() returned Err = WSAEINPROGRESS (A blocking Windows Sockets 1.1 call is in progress, "
            "or the service provider is still processing a callback function) ";
        break;
      case 10038:
        text = "WSAEnumNetworkEvents() returned Err = WSAENOTSOCK (The descriptor is not a socket) ";
        break;
      case 10050:
        text = "WSAEnumNetworkEvents() returned Err = WSAENETDOWN (The network subsystem has failed) ";
        break;
      case 10053:
        text = "WSAEnumNetworkEvents() returned Err = WSAECONNABORTED (Software caused connection abort) ";
        break;
      case 10093:
        text =
            "WSAEnumNetworkEvents() returned Err = WSANOTINITIALISED (successful WSAStartup call must occur before "
            "using this function) ";
        break;
      case 10014:
        text =
            "WSAEnumNetworkEvents() returned Err = WSAEFAULT (The lpNetworkEvents parameter is not a valid part of the "
            "user address space) ";
        break;
      case 10054:
        text = "WSAEnumNetworkEvents() returned Err = WSAECONNRESET (Connection reset by peer) ";
        break;
      default:
        break;
    }
    if (text)
      NETBASE_LOG(LogSevError, Log::Network, "%s", text);
    else
      NETBASE_LOG(LogSevError, Log::Network, "WSAEnumNetworkEvents() returned unknown error code %d", code);
  }
  static const char* const kNames[kFD_MAX_EVENTS] = {"FD_READ",
                                                     "FD_WRITE",
                                                     "FD_OOB",
                                                     "FD_ACCEPT",
                                                     "FD_CONNECT",
                                                     "FD_CLOSE",
                                                     "FD_QOS",
                                                     "FD_GROUP_QOS",
                                                     "FD_ROUTING_INTERFACE_CHANGE",
                                                     "FD_ADDRESS_LIST_CHANGE"};
  for (int i = 0; i < kFD_MAX_EVENTS; ++i) {
    if (events.errorCode[i] != 0)
      NETBASE_LOG(LogSevError, Log::Network, "WSAEnumNetworkEvents() - return error code 0x%X for event %s",
                  static_cast<unsigned>(events.errorCode[i]), kNames[i]);
  }
}

// ---- reading --------------------------------------------------------------------------------

void CConnection::HandleStreamReadEvent(int) {
  PrecisionPerfCounter totalTimer(m_totalReadTime);
  const uint32_t free = static_cast<uint32_t>(m_inbound.size()) - m_inboundReadPos - m_inboundCount;
  if (free != 0) {
    ssize_t got;
    {
      PrecisionPerfCounter readTimer(m_readTime);
      got = ::recv(m_socket, m_inbound.data() + m_inboundReadPos + m_inboundCount, free, 0);
    }
    if (got >= 0)
      NETBASE_LOG(LogSevDetail, Log::Network, "Attempting to read up to %d and read %d", static_cast<int>(free),
                  static_cast<int>(got));
    if (got > 0) {
      m_inboundCount += static_cast<uint32_t>(got);
      NETBASE_LOG(LogSevDetail, Log::Network, "Read %d bytes into buffer", static_cast<int>(got));
    } else if (got == 0) {
      NETBASE_LOG(LogSevInfo, Log::Network, "Closing connection gracefully attempting to read %d",
                  static_cast<int>(free));
      Cleanup();
      OnConnect(false);
      return;
    } else {
      const int code = qplat::lastSocketError();
      if (code != qplat::kWSAEWOULDBLOCK) {
        NETBASE_LOG(LogSevInfo, Log::Network, "Closing connection because of error %d attempting to read %d", code,
                    static_cast<int>(free));
        Cleanup();
        SetError(code, "recv", "CConnection::HandleStreamReadEvent", true);
        OnConnect(false);
        return;
      }
    }
  }
  ProcessInboundData();
}

void CConnection::packInboundBuffer() {
  NETBASE_LOG(LogSevInfo, Log::Network, "Packing inbound buffer");
  if (m_inboundReadPos == 0) return;
  std::memmove(m_inbound.data(), m_inbound.data() + m_inboundReadPos, m_inboundCount);
  NETBASE_LOG(LogSevDetail, Log::Network,
              "inbound data has too much data to handle, moving from %ld bytes, processed %ld",
              static_cast<long>(m_inboundCount), static_cast<long>(m_inboundReadPos));
  m_inboundReadPos = 0;
}

void CConnection::ResizeInboundBuffer(uint32_t size) {
  NETBASE_LOG(LogSevInfo, Log::Network, "Resizing inbound buffer from %d to %d", static_cast<int>(m_inbound.size()),
              static_cast<int>(size));
  if (size <= m_inbound.size()) return;
  packInboundBuffer();
  m_inbound.resize(size, 0);
}

void CConnection::HandleMessage(const char* data, uint32_t length) {
  if (m_ignorePackets) return;
  PrecisionPerfCounter timer(m_processTime);
  if (m_handler) m_handler->OnMessage(this, data, length);
}

void CConnection::ProcessInboundData() {
  const int64_t start = qplat::queryPerformanceCounter();
  uint32_t handled = 0;
  const uint32_t cleanups = m_cleanupCount;
  for (;;) {
    if (m_inboundCount < 2) {
      m_failedReadFrames = 0;
      break;
    }
    const char* at = m_inbound.data() + m_inboundReadPos;
    const uint16_t word = cConnection::readU16(at);
    if (word == kPingSend) {
      NETBASE_LOG(LogSevInfo, Log::Network, "Received MSG_PingSend");
      const char reply[2] = {'\xFE', '\xFF'};
      m_outbound.append(reply, 2);
      m_inboundReadPos += 2;
      m_inboundCount -= 2;
      continue;
    }
    if (word == kPingReply) {
      NETBASE_LOG(LogSevInfo, Log::Network, "Received MSG_PingRecieved");
      if (m_pingSentAt == 0) {
        // Measuring from time 0 would report an absurd lag for a reply we never asked for.
        NETBASE_LOG(LogSevInfo, Log::Network, "Ignoring ping reply with no ping outstanding");
      } else {
        const int64_t now = qplat::queryPerformanceCounter();
        const uint64_t perMs = s_timerFreq ? s_timerFreq : 1;
        const uint64_t lag = static_cast<uint64_t>(now - m_pingSentAt) / (2 * perMs);
        m_lag = lag > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(lag);
        if (m_lag > s_absurdLag)
          NETBASE_LOG(LogSevWarning, Log::Network, "connection %s has a ginormous lag of %ld", GetIpAsString().c_str(),
                      static_cast<long>(m_lag));
        if (m_lag > s_maxLag) m_lag = s_maxLag;
      }
      m_inboundReadPos += 2;
      m_inboundCount -= 2;
      m_pingSentAt = 0;
      continue;
    }

    uint64_t body;
    uint32_t header;
    if (word == kLongFrame) {
      header = 6;
      // Until the real length has arrived, assume a frame just past the short form.
      body = m_inboundCount < 6 ? 65536 : cConnection::readU32(at + 2);
    } else {
      header = 2;
      body = word;
    }
    const uint64_t framed = body + header;
    bool accepted = framed <= UINT32_MAX && (!m_handler || m_handler->CheckMessageSize(static_cast<uint32_t>(framed)));
    if (accepted && framed > s_maxInboundMessageSize) {
      NETBASE_LOG(LogSevWarning, Log::Network, "%s to %s:%d: Refusing %llu byte message, above the limit of %u bytes",
                  GetHandlerName(), GetIpAsString().c_str(), static_cast<int>(m_remotePort),
                  static_cast<unsigned long long>(framed), s_maxInboundMessageSize);
      accepted = false;
    }
    if (m_cleanupCount != cleanups) return;  // the handler closed the connection
    if (!accepted) {
      m_inboundCount = 0;
      m_inboundReadPos = 0;
      m_failedReadFrames = 0;
      break;
    }
    const uint32_t frame = static_cast<uint32_t>(framed);
    if (frame > m_inboundCount) {
      NETBASE_LOG(LogSevInfo, Log::Network, "Want to process %d byte message, but only have %d bytes after size",
                  static_cast<int>(frame), static_cast<int>(m_inboundCount));
      if (frame <= m_inbound.size()) {
        if (m_inboundReadPos + frame > m_inbound.size()) packInboundBuffer();
      } else {
        try {
          ResizeInboundBuffer(frame);
        } catch (const std::bad_alloc&) {
          CONN_LOG(LogSevError, Log::Network, "Unable to grow the inbound buffer to %u bytes; closing", frame);
          Cleanup();
          OnConnect(false);
          return;
        }
      }
      m_failedReadFrames = 0;
      break;
    }
    NETBASE_LOG(LogSevDetail, Log::Network, "Processing %d byte message", static_cast<int>(body));
    HandleMessage(at + header, static_cast<uint32_t>(body));
    // A handler that closed the connection has emptied the buffer under us.
    if (m_cleanupCount != cleanups) return;
    m_inboundReadPos += frame;
    m_inboundCount -= frame;
    m_bytesReceived += frame;
    ++m_messagesReceived;
    ++handled;
    const int64_t used = qplat::queryPerformanceCounter() - start;
    if (used > m_allowedProcessingTime) {
      NETBASE_LOG(LogSevInfo, Log::Network,
                  "we've used %lld which is more than our alotted time of %lld while reading network frames",
                  static_cast<long long>(used), static_cast<long long>(m_allowedProcessingTime));
      ++m_failedReadFrames;
      break;
    }
  }
  if (m_failedReadFrames != 0 && m_failedReadFrames % m_warningPeriod == 0)
    NETBASE_LOG(LogSevWarning, Log::Network, "we've failed to finishing processing reads for the past %ld frames",
                static_cast<long>(m_failedReadFrames));
  if (handled > m_maxReadEventsPerFrame) m_maxReadEventsPerFrame = handled;
  if (m_inboundCount > 0 && m_inboundCount < 2) packInboundBuffer();
  if (m_inboundCount == 0) {
    m_inboundReadPos = 0;
    if (handled) NETBASE_LOG(LogSevDetail, Log::Network, "Ran out of information in buffer");
  }
}

// ---- sending --------------------------------------------------------------------------------

void CConnection::SendMsg(const CPackedData& body) { SendMsg(body.size(), body.readData()); }

void CConnection::SendMsg(uint32_t length, const char* data) {
  if (m_ignorePackets) {
    CONN_LOG(LogSevInfo, Log::Network, "Refusing message because of IgnorePackets().");
    return;
  }
  const uint32_t startTick = qplat::getTickCount();
  NETBASE_LOG(LogSevDetail, Log::Network, "Queuing %d bytes for %s", static_cast<int>(length),
              m_state == Stream ? "TCP" : "UDP");
  if (m_state == Stream) {
    if (length >= kLongFrameThreshold) {
      char header[6];
      const uint16_t escape = kLongFrame;
      std::memcpy(header, &escape, 2);
      std::memcpy(header + 2, &length, 4);
      m_outbound.append(header, 6);
      m_outbound.append(data, static_cast<int>(length));
      m_bytesSent += length + 6;
    } else {
      const uint16_t word = static_cast<uint16_t>(length);
      m_outbound.append(&word, 2);
      m_outbound.append(data, static_cast<int>(length));
      m_bytesSent += length + 2;
    }
    ++m_messagesSent;
  } else if (m_state == Datagram) {
    if (length > 0xFFFF) {
      // The datagram length field is 16 bits; a cut body would arrive corrupted.
      NETBASE_LOG(LogSevAssert, Log::Network, "Tried to send too much data, ignoring: %d bytes",
                  static_cast<int>(length));
    } else {
      SendMsg(static_cast<uint16_t>(length), data, m_remoteAddress, m_remotePort);
    }
  }
  m_writeTime += qplat::getTickCount() - startTick;
}

void CConnection::FillBufferDangerous(uint32_t length, const char* data) {
  if (m_state != Stream) return;
  m_outbound.append(data, static_cast<int>(length));
  ++m_messagesSent;
  m_bytesSent += length;
  NETBASE_LOG(LogSevInfo, Log::Network, "Queuing %d bytes dangerously", static_cast<int>(length));
}
