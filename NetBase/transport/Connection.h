#pragma once
// One peer of the game-server protocol: a non-blocking TCP stream or a bound UDP socket. It
// frames outgoing bodies into its outbound queue, cuts incoming bytes into messages for its
// handler, measures lag with its own ping and limits how long one frame may spend reading.
// It creates no thread: its owner pumps it once per frame, either with Pulse() or by waiting on
// GetEventHandle() (a descriptor to poll) and calling HandleEvent().
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "NetBase/logger/Errors.h"
#include "NetBase/transport/FifoBuffer.h"

class CPackedData;
class CConnection;

class CCharVector : public std::vector<char> {
 public:
  using std::vector<char>::vector;
};

class CCharVectorList : public std::list<CCharVector> {
 public:
  using std::list<CCharVector>::list;
};

// The receiver the owner attaches to a connection.
class CMessageHandler {
 public:
  virtual ~CMessageHandler() = default;
  // One complete incoming message body.
  virtual void OnMessage(CConnection* connection, const char* data, uint32_t length) = 0;
  // true when the connection became usable, false when it failed or closed.
  virtual void OnConnectResult(CConnection* connection, bool connected) = 0;
  // Asked with the framed size before a message is buffered.
  virtual bool CheckMessageSize(uint32_t size) {
    (void)size;
    return true;
  }
  // An outbound failure: ConnectWriteQueueLimit with the queued bytes, or ConnectWriteTimeout
  // with the seconds waited.
  virtual void OnConnectionError(CConnection* connection, Error error, int value) = 0;
  virtual const char* GetHandlerName() { return ""; }
};

// The socket's network events, as the pump sees them: bits of the mask and an error code per
// event bit (Winsock numbers).
enum : int32_t {
  kFD_READ = 1 << 0,
  kFD_WRITE = 1 << 1,
  kFD_OOB = 1 << 2,
  kFD_ACCEPT = 1 << 3,
  kFD_CONNECT = 1 << 4,
  kFD_CLOSE = 1 << 5,
  kFD_QOS = 1 << 6,
  kFD_GROUP_QOS = 1 << 7,
  kFD_ROUTING_INTERFACE_CHANGE = 1 << 8,
  kFD_ADDRESS_LIST_CHANGE = 1 << 9,
  kFD_MAX_EVENTS = 10,
};

struct NetworkEvents {
  int32_t networkEvents = 0;
  int32_t errorCode[kFD_MAX_EVENTS] = {};
};

class CConnection {
 public:
  enum State { Idle = 0, Connecting = 1, Stream = 2, Datagram = 3, Error = 4 };

  static constexpr uint32_t kInboundBufferSize = 20000;
  static constexpr uint32_t kWarningPeriod = 10;
  static constexpr int kMaxDatagramsPerPass = 200;
  static constexpr int kProcessedDatagramsPerPass = 50;
  static constexpr uint16_t kPingSend = 0xFFFF;
  static constexpr uint16_t kPingReply = 0xFFFE;
  static constexpr uint16_t kLongFrame = 0xFFFD;
  static constexpr uint32_t kLongFrameThreshold = 65533;

  CConnection();
  virtual ~CConnection();
  CConnection(const CConnection&) = delete;
  CConnection& operator=(const CConnection&) = delete;

  // ---- opening and closing ----
  void InitStream(uint32_t address, uint16_t port);
  // "host:port".
  void InitStream(const std::string& address);
  // Adopts a socket accepted by a listener; the connection is usable at once.
  void InitAccepted(int socket, uint32_t address, uint16_t port);
  void InitDatagramListen(uint16_t port);
  // Tries port, port + 1, ... until one binds, at most retries + 1 times.
  void InitDatagramListen(uint16_t port, uint32_t retries);
  void Cleanup();
  void Reset() { Cleanup(); }
  void SetError(int code, const char* operation, const char* location, bool isError);
  void OnConnect(bool connected);

  // ---- addresses (IPv4, host byte order) ----
  static bool ConvertAddressString(const std::string& text, uint32_t* address, uint16_t* port);
  static bool ConvertAddress(const std::string& host, uint32_t* address);
  std::string GetIpAsString() const { return GetIpAsString(m_remoteAddress); }
  static std::string GetIpAsString(uint32_t address);
  static void GetAllLocalIPAddresses(uint32_t* out, uint8_t max);
  static uint32_t GetLocalIPAddress(uint32_t subnet, uint32_t mask);
  // Where SendMsg sends on a datagram connection; a datagram connection with a peer only
  // accepts datagrams from that peer.
  void SetRemoteAddress(uint32_t address, uint16_t port);

  void SetSendBufferSize(int size);
  void SetRecvBufferSize(int size);

  // ---- pumping ----
  void Pulse();
  // Runs a write pass and any input left over from a pass cut short; returns the
  // descriptor to wait on, or -1 when the connection needs no events.
  int Preprocess(bool* readPending);
  void HandleEvent();

  // ---- sending ----
  void SendMsg(const CPackedData& body);
  void SendMsg(uint32_t length, const char* data);
  void FillBufferDangerous(uint32_t length, const char* data);
  void WriteOutboundData() { HandleWriteEvent(0); }

  // ---- datagrams ----
  void SendMsg(const CPackedData& body, uint32_t address, uint16_t port);
  void SendMsg(uint16_t length, const char* data, uint32_t address, uint16_t port);
  // Sends as many messages from the front of the list as fit into one datagram and removes
  // them; true when messages remain that did not fit.
  bool SendMultiMsg(CCharVectorList* messages, uint32_t address, uint16_t port);
  bool AddDataToDgramPacket(uint16_t length, const char* data);
  void SendDgramMessageRaw(CCharVector* packet, uint32_t address, uint16_t port);
  void initUDPPacketBuffer();
  void HandleDgramReadEvent(int error);
  // Walks one received datagram and hands its bodies to the handler; false when the handler
  // closed the connection meanwhile.
  bool ProcessDgramPacket(const char* datagram, uint32_t size, uint32_t senderIp, uint16_t senderPort);
  static void setMaxUDPPacketSize(uint16_t size) { s_maxUDPPacketSize = size; }
  static uint16_t getMaxUDPPacketSize() { return s_maxUDPPacketSize; }
  // The most messages found in one datagram since the last call.
  uint32_t getMessagesPerPacket() {
    const uint32_t n = m_messagesPerPacket;
    m_messagesPerPacket = 0;
    return n;
  }
  uint32_t GetSourceUdpIp() const { return m_sourceUdpIp; }
  uint16_t GetSourceUdpPort() const { return m_sourceUdpPort; }

  // ---- settings ----
  void SetMessageHandler(CMessageHandler* handler) { m_handler = handler; }
  const char* GetHandlerName() const;
  void SetUpdateLag() {
    m_updateLag = true;
    m_pulseCounter = 0;
  }
  void setAllowedProcessingTime(float seconds);
  void setDelay(int delay) { m_delay = delay; }
  void IgnorePackets() { m_ignorePackets = true; }
  bool GetIgnorePackets() const { return m_ignorePackets; }
  void resetTimers();

  static void setOutBufferExpandSize(int size) { s_outboundBundleSize = size; }
  static void setOutboundSizeWarning(int size) { s_outboundSizeWarning = size; }
  static void setOutboundTimeout(int seconds) { s_outboundTimeout = seconds; }
  static void setOutboundTimerOffFactor(float factor) { s_outboundTimerOffFactor = factor; }
  static void setOutboundSizeLimit(int size) { s_outboundSizeLimit = size; }
  // Incoming frames larger than this are refused even when the handler would take them.
  static void setMaxInboundMessageSize(uint32_t size) { s_maxInboundMessageSize = size; }
  static uint32_t getMaxInboundMessageSize() { return s_maxInboundMessageSize; }

  // ---- state and statistics ----
  State GetState() const { return m_state; }
  int GetError() const { return m_error; }
  bool IsConnected() const { return m_state == Stream || m_state == Datagram; }
  bool ShouldHandleEvents() const { return m_state != Idle && m_state != Error && !m_ignorePackets; }
  int GetSocket() const { return m_socket; }
  int GetEventHandle() const { return m_socket; }
  uint32_t GetConnectedIp() const { return m_remoteAddress; }
  uint32_t GetRemoteAddress() const { return m_remoteAddress; }
  uint16_t GetRemotePort() const { return m_remotePort; }
  uint16_t GetLocalPort() const { return m_localPort; }
  uint32_t GetLag() const { return m_lag; }
  uint32_t getBytesReceived() const { return m_bytesReceived; }
  uint32_t getBytesSent() const { return m_bytesSent; }
  uint32_t getMessagesReceived() const { return m_messagesReceived; }
  uint32_t getMessagesSent() const { return m_messagesSent; }
  int64_t getConnectTime() const { return m_connectTime; }
  uint32_t getProcessTime() const { return m_processTime; }
  uint32_t getReadTime() const { return m_readTime; }
  uint32_t getTotalReadTime() const { return m_totalReadTime; }
  uint32_t getWriteTime() const { return m_writeTime; }
  uint32_t getMaxReadEventsPerFrame() const { return m_maxReadEventsPerFrame; }
  uint32_t getFailedFrameCounter() const { return m_failedReadFrames; }
  uint32_t getFailedWriteFrames() const { return m_failedWriteFrames; }

  // ---- the steps of the pump ----
  void HandleConnectEvent(int error);
  void HandleStreamReadEvent(int error);
  void HandleWriteEvent(int error);
  void ProcessInboundData();
  void HandleMessage(const char* data, uint32_t length);
  void ResizeInboundBuffer(uint32_t size);
  void LogSocketEventError(const NetworkEvents& events);

  // Process-wide settings.
  static uint16_t s_pulseRate;
  static uint16_t s_maxLag;
  static uint16_t s_absurdLag;
  static uint64_t s_timerFreq;  // high-resolution counter ticks per millisecond
  static uint16_t s_maxUDPPacketSize;
  static int32_t s_outboundBundleSize;
  static int32_t s_outboundSizeWarning;
  static int32_t s_outboundTimeout;
  static float s_outboundTimerOffFactor;
  static int32_t s_outboundSizeLimit;
  static uint32_t s_maxInboundMessageSize;

 protected:
  void packInboundBuffer();
  bool fetchNetworkEvents(NetworkEvents* events);
  void replaceOpenSocket(const char* kind);
  // A non-blocking socket of `type` bound to `port` on every local address, with m_localPort
  // set; -1 (error recorded) on failure. A port already in use is only Info when
  // `addressInUseIsInfo`, since the retrying datagram form searches past it.
  int openBoundSocket(int type, uint16_t port, const char* where, bool addressInUseIsInfo);
  void closeSocket();

  State m_state = Idle;
  int32_t m_error = 0;
  bool m_writeBlocked = false;
  uint32_t m_inboundReadPos = 0;
  uint32_t m_inboundCount = 0;
  int m_socket = -1;
  uint32_t m_remoteAddress = 0;
  uint16_t m_remotePort = 0;
  uint16_t m_localPort = 0;
  uint32_t m_bytesReceived = 0;
  uint32_t m_bytesSent = 0;
  uint32_t m_messagesReceived = 0;
  uint32_t m_messagesSent = 0;
  uint32_t m_messagesPerPacket = 0;
  int64_t m_connectTime = 0;
  CMessageHandler* m_handler = nullptr;
  CConnFifoBuffer m_outbound;
  std::vector<char> m_inbound;
  uint32_t m_sourceUdpIp = 0;
  uint16_t m_sourceUdpPort = 0;
  uint16_t m_pulseCounter = 0;
  bool m_updateLag = false;
  int64_t m_pingSentAt = 0;
  uint32_t m_processTime = 0;
  uint32_t m_readTime = 0;
  uint32_t m_totalReadTime = 0;
  uint32_t m_writeTime = 0;
  uint32_t m_maxReadEventsPerFrame = 0;
  uint32_t m_lag = 0;
  int32_t m_delay = 0;
  int64_t m_blockedSince = 0;
  int32_t m_sizeAtBlock = 0;
  int64_t m_bytesWrittenWhileBlocked = 0;
  int64_t m_allowedProcessingTime = INT64_MAX;
  uint32_t m_failedReadFrames = 0;
  uint32_t m_failedWriteFrames = 0;
  uint32_t m_warningPeriod = kWarningPeriod;
  bool m_ignorePackets = false;
  std::unique_ptr<CCharVector> m_udpPacket;
  // Raised by every Cleanup, so a pass can tell that a handler callback closed the
  // connection under it and stop touching the buffers.
  uint32_t m_cleanupCount = 0;
};
