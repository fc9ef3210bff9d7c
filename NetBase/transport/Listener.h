#pragma once
// The accepting side of the TCP protocol: a non-blocking listening socket that, when pumped,
// accepts every waiting connection and hands each to its handler as a CConnection already in
// state Stream. Like the connection it creates no thread.
#include <cstdint>

class CConnection;
class CListener;

class CListenHandler {
 public:
  virtual ~CListenHandler() = default;
  // The handler takes ownership of the connection.
  virtual void OnAccept(CListener* listener, CConnection* connection) = 0;
  // Accepting failed with this Winsock error; the listener is already closed.
  virtual void OnListenError(CListener* listener, int error) = 0;
};

class CListener {
 public:
  static constexpr int kBacklog = 100;
  static constexpr int kPortAttempts = 1000;

  CListener() = default;
  virtual ~CListener();
  CListener(const CListener&) = delete;
  CListener& operator=(const CListener&) = delete;

  // 0 on success, otherwise a Winsock error code. With `searchPort`, a busy port makes it try
  // the following ones (1000 ports in all).
  int Init(CListenHandler* handler, uint32_t address, uint16_t port, bool searchPort);
  void Pulse();
  void HandleEvent();
  void Cleanup();
  void Reset() { Cleanup(); }

  uint32_t GetAddress() const { return m_address; }
  uint16_t GetPort() const { return m_port; }
  int GetEventHandle() const { return m_socket; }
  uint32_t GetAcceptedCount() const { return m_acceptedCount; }

 private:
  int m_socket = -1;
  CListenHandler* m_handler = nullptr;
  uint32_t m_address = 0;
  uint16_t m_port = 0;
  uint32_t m_acceptedCount = 0;
};
