#include "NetBase/transport/Listener.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "NetBase/logger/Logger.h"
#include "NetBase/transport/Connection.h"
#include "NetBase/util/SharedTools.h"
#include "platform/os/SocketError.h"

CListener::~CListener() { Cleanup(); }

int CListener::Init(CListenHandler* handler, uint32_t address, uint16_t port, bool searchPort) {
  m_handler = handler;
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) {
    const int code = qplat::lastSocketError();
    NETBASE_LOG(LogSevError, Log::Network, "Unable to create socket in CListener::Init: %d", code);
    return code;
  }
  if (!SetSocketBlockingFlag(static_cast<unsigned>(s), false)) {
    ::close(s);
    NETBASE_LOG(LogSevError, Log::Network, "Unable to set nonblocking socket in CListener::Init");
    return 10045;
  }
  // Without it a port in TIME_WAIT from an earlier run could not be bound again at once.
  const int reuse = 1;
  ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);

  uint32_t tryPort = port;
  int code = 0;
  for (int attempt = 0;; ++attempt) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(address);
    sa.sin_port = htons(static_cast<uint16_t>(tryPort));
    if (::bind(s, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0) {
      code = 0;
      break;
    }
    code = qplat::lastSocketError();
    if (!searchPort || attempt + 1 >= kPortAttempts || tryPort >= 0xFFFF) break;
    ++tryPort;
  }
  if (code != 0) {
    ::close(s);
    NETBASE_LOG(LogSevError, Log::Network, "Unable to bind socket on %s:%d in CListener::Init: %d",
                CConnection::GetIpAsString(address).c_str(), static_cast<int>(tryPort), code);
    return code;
  }
  if (::listen(s, kBacklog) != 0) {
    code = qplat::lastSocketError();
    ::close(s);
    NETBASE_LOG(LogSevError, Log::Network, "Unable to listen on socket in CListener::Init: %d", code);
    return code;
  }
  char hostName[1024] = {};
  if (::gethostname(hostName, sizeof hostName - 1) != 0) {
    code = qplat::lastSocketError();
    ::close(s);
    NETBASE_LOG(LogSevError, Log::Network, "Unable to gethostname in CListener::Init: %d", code);
    return code;
  }
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* hosts = nullptr;
  const int resolved = ::getaddrinfo(hostName, nullptr, &hints, &hosts);
  if (resolved != 0) {
    code = resolved == EAI_SYSTEM ? qplat::lastSocketError() : qplat::kWSAHOST_NOT_FOUND;
    ::close(s);
    NETBASE_LOG(LogSevError, Log::Network, "Unable to gethostbyname in CListener::Init: %d", code);
    return code;
  }
  if (!hosts) {
    ::close(s);
    NETBASE_LOG(LogSevError, Log::Network, "Invalid addr in CListener::Init: %d", 0);
    return qplat::kWSAHOST_NOT_FOUND;
  }
  const uint32_t hostAddress = ntohl(reinterpret_cast<const sockaddr_in*>(hosts->ai_addr)->sin_addr.s_addr);
  ::freeaddrinfo(hosts);

  sockaddr_in bound{};
  socklen_t len = sizeof bound;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&bound), &len);
  m_port = ntohs(bound.sin_port);
  m_address = hostAddress;
  // Initialised again while listening: the old socket is closed rather than leaked, and the
  // count starts again with the new socket.
  if (m_socket >= 0) {
    ::close(m_socket);
    m_acceptedCount = 0;
  }
  m_socket = s;
  // The event is the descriptor itself; there is nothing to create.
  return 0;
}

void CListener::Pulse() {
  if (!m_handler || m_socket < 0) return;
  for (;;) {
    sockaddr_in peer{};
    socklen_t len = sizeof peer;
    const int accepted = ::accept4(m_socket, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (accepted < 0) {
      const int err = errno;
      // A peer that gave up between its connect and our accept is not the listener's
      // failure; Linux reports it here while Windows never shows it.
      if (err == ECONNABORTED || err == EPROTO || err == EINTR) continue;
      const int code = qplat::winsockErrorFromErrno(err);
      if (code == qplat::kWSAEWOULDBLOCK) return;
      Cleanup();
      m_handler->OnListenError(this, code);
      return;
    }
    auto* connection = new CConnection();
    connection->InitAccepted(accepted, ntohl(peer.sin_addr.s_addr), ntohs(peer.sin_port));
    m_handler->OnAccept(this, connection);
    ++m_acceptedCount;
  }
}

void CListener::HandleEvent() {
  // The event record says only "accept"; Pulse finds out what is waiting.
  if (m_socket >= 0) {
    pollfd p{m_socket, POLLIN, 0};
    ::poll(&p, 1, 0);
  }
  Pulse();
}

void CListener::Cleanup() {
  if (m_socket >= 0) ::close(m_socket);
  m_socket = -1;
  m_acceptedCount = 0;
}
