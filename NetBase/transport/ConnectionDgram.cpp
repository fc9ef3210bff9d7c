// The datagram side of CConnection: several bodies per datagram, each behind a 16-bit length.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "NetBase/transport/Connection.h"
#include "NetBase/transport/ConnectionLog.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/SharedTools.h"
#include "platform/os/SocketError.h"

void CConnection::InitDatagramListen(uint16_t port) {
  static const char* const kWhere = "CConnection::InitDatagramListen";
  const int s = openBoundSocket(SOCK_DGRAM, port, kWhere, true);
  if (s < 0) return;
  replaceOpenSocket("listening dgram socket");
  CONN_LOG(LogSevInfo, Log::Connections, "Setting socket to %d in CConnection::InitDatagramListen", s);
  m_socket = s;
  m_state = Datagram;
  m_connectTime = GetSecondsSinceEpoch();
}

void CConnection::InitDatagramListen(uint16_t port, uint32_t retries) {
  for (uint64_t attempt = 0; attempt <= retries; ++attempt) {
    InitDatagramListen(static_cast<uint16_t>(port + attempt));
    if (m_state == Datagram) return;
  }
}

void CConnection::SendMsg(const CPackedData& body, uint32_t address, uint16_t port) {
  if (body.size() >= 65536) {
    NETBASE_LOG(LogSevAssert, Log::Network, "Tried to send too much data, ignoring: %d bytes",
                static_cast<int>(body.size()));
    return;
  }
  SendMsg(static_cast<uint16_t>(body.size()), body.readData(), address, port);
}

void CConnection::SendMsg(uint16_t length, const char* data, uint32_t address, uint16_t port) {
  initUDPPacketBuffer();
  if (AddDataToDgramPacket(length, data)) {
    SendDgramMessageRaw(m_udpPacket.get(), address, port);
    ++m_messagesSent;
    return;
  }
  NETBASE_LOG(LogSevWarning, Log::Network, "Tried to send a UDP packet that was %ud bytes. Dropped.",
              static_cast<unsigned>(length) + 2);
}

bool CConnection::SendMultiMsg(CCharVectorList* messages, uint32_t address, uint16_t port) {
  if (!messages || messages->empty()) return false;
  initUDPPacketBuffer();
  auto it = messages->begin();
  bool stoppedEarly = false;
  for (; it != messages->end(); ++it) {
    if (it->size() + 2 > s_maxUDPPacketSize) {
      NETBASE_LOG(LogSevWarning, Log::Network, "Tried to send a UDP packet that was %ud bytes. Dropped.",
                  static_cast<unsigned>(it->size() + 2));
      continue;
    }
    if (!AddDataToDgramPacket(static_cast<uint16_t>(it->size()), it->data())) {
      stoppedEarly = true;
      break;
    }
  }
  SendDgramMessageRaw(m_udpPacket.get(), address, port);
  messages->erase(messages->begin(), it);
  return stoppedEarly;
}

bool CConnection::AddDataToDgramPacket(uint16_t length, const char* data) {
  if (!m_udpPacket) initUDPPacketBuffer();
  if (m_udpPacket->size() + 2 + length > s_maxUDPPacketSize) return false;
  const char word[2] = {static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)};
  m_udpPacket->insert(m_udpPacket->end(), word, word + 2);
  m_udpPacket->insert(m_udpPacket->end(), data, data + length);
  return true;
}

void CConnection::SendDgramMessageRaw(CCharVector* packet, uint32_t address, uint16_t port) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = htonl(address);
  to.sin_port = htons(port);
  NETBASE_LOG(LogSevInfo, Log::Network, "Sending %d bytes over UDP", static_cast<int>(packet->size()));
  if (::sendto(m_socket, packet->data(), packet->size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to),
               sizeof to) < 0)
    NETBASE_LOG(LogSevError, Log::Network, "Unable to send DGram: %d", qplat::lastSocketError());
  m_bytesSent += static_cast<uint32_t>(packet->size());
}

void CConnection::initUDPPacketBuffer() {
  if (!m_udpPacket) {
    m_udpPacket = std::make_unique<CCharVector>();
    m_udpPacket->reserve(s_maxUDPPacketSize);
  } else {
    m_udpPacket->clear();
  }
}

void CConnection::HandleDgramReadEvent(int) {
  int read = 0;
  for (int pass = 0; pass < kMaxDatagramsPerPass; ++pass) {
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    const ssize_t got =
        ::recvfrom(m_socket, m_inbound.data(), m_inbound.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (got < 0) {
      const int code = qplat::lastSocketError();
      if (code != qplat::kWSAEWOULDBLOCK && code != qplat::kWSAECONNRESET)
        SetError(code, "recvfrom", "CConnection::HandleDgramReadEvent", true);
      break;
    }
    ++read;
    if (got == 0 || read > kProcessedDatagramsPerPass) continue;

    const uint32_t senderIp = ntohl(from.sin_addr.s_addr);
    const uint16_t senderPort = ntohs(from.sin_port);
    // A connection with a peer takes datagrams from that peer only.
    if (m_remoteAddress != 0 && (senderIp != m_remoteAddress || (m_remotePort != 0 && senderPort != m_remotePort))) {
      NETBASE_LOG(LogSevInfo, Log::Network, "Dropping UDP packet from %s:%d, not from our peer %s:%d",
                  GetIpAsString(senderIp).c_str(), static_cast<int>(senderPort), GetIpAsString().c_str(),
                  static_cast<int>(m_remotePort));
      continue;
    }
    if (!ProcessDgramPacket(m_inbound.data(), static_cast<uint32_t>(got), senderIp, senderPort))
      return;  // the handler closed the connection
  }
  if (read > kProcessedDatagramsPerPass)
    NETBASE_LOG(LogSevInfo, Log::Network, "Dropping %ld UDP packets",
                static_cast<long>(read - kProcessedDatagramsPerPass));
}

bool CConnection::ProcessDgramPacket(const char* datagram, uint32_t size, uint32_t senderIp, uint16_t senderPort) {
  const uint32_t cleanups = m_cleanupCount;
  m_sourceUdpIp = senderIp;
  m_sourceUdpPort = senderPort;
  uint32_t offset = 0;
  uint32_t messages = 0;
  while (offset < size) {
    uint64_t length = 0;
    uint32_t header = 2;
    bool bad = offset + 2 > size;
    if (!bad) {
      uint16_t word;
      std::memcpy(&word, datagram + offset, 2);
      length = word;
      bad = word == 0 || word >= s_maxUDPPacketSize;
      if (!bad && word == kLongFrame) {
        header = 6;
        if (offset + 6 > size) {
          bad = true;
        } else {
          uint32_t longLength;
          std::memcpy(&longLength, datagram + offset + 2, 4);
          length = longLength;
        }
      }
      if (!bad && offset + header + length > size) bad = true;
    }
    if (bad) {
      NETBASE_LOG(LogSevWarning, Log::Network, "Received bad UDP packet from %s (size %d, max %d), dropping.",
                  GetIpAsString(senderIp).c_str(), static_cast<int>(length), static_cast<int>(s_maxUDPPacketSize));
      break;
    }
    HandleMessage(datagram + offset + header, static_cast<uint32_t>(length));
    if (m_cleanupCount != cleanups) return false;
    m_bytesReceived += static_cast<uint32_t>(length);
    ++m_messagesReceived;
    ++messages;
    offset += header + static_cast<uint32_t>(length);
  }
  NETBASE_LOG(LogSevInfo, Log::Network, "Processed %d messages (%d bytes) over UDP from %s:%d",
              static_cast<int>(messages), static_cast<int>(size), GetIpAsString(senderIp).c_str(),
              static_cast<int>(senderPort));
  if (messages > m_messagesPerPacket) m_messagesPerPacket = messages;
  return true;
}
