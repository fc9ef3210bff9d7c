#pragma once
// A small HTTP/1.1 server on loopback for the HTTP client's tests: it answers each request
// with the next scripted reply (the last one repeats), records what it received, closes every
// connection after its reply, and stops after a bounded number of requests or at destruction.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HttpTestServer {
 public:
  struct Reply {
    std::string statusLine;  // "HTTP/1.1 200 OK"
    std::string body;
  };
  using Replies = std::vector<Reply>;
  struct Received {
    std::string requestLine;
    std::string headers;  // header lines after the request line, CRLF-separated
    std::string body;
  };

  explicit HttpTestServer(std::vector<Reply> replies, int maxRequests = 16)
      : _replies(std::move(replies)), _maxRequests(maxRequests) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(_listener, 8);
    socklen_t length = sizeof(address);
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { run(); });
  }
  ~HttpTestServer() {
    _stop = true;
    if (_thread.joinable()) _thread.join();
    ::close(_listener);
  }

  uint16_t port() const { return _port; }
  int requestCount() const { return _count.load(); }
  std::vector<Received> received() const {
    std::lock_guard<std::mutex> hold(_lock);
    return _received;
  }

 private:
  // Waits up to 50 ms for the socket; false when the server is stopping or nothing came.
  bool waitReadable(int fd) const {
    pollfd p{fd, POLLIN, 0};
    return !_stop && ::poll(&p, 1, 50) > 0;
  }

  void run() {
    while (!_stop && _count.load() < _maxRequests) {
      if (!waitReadable(_listener)) continue;
      const int client = ::accept(_listener, nullptr, nullptr);
      if (client < 0) continue;
      serve(client);
      ::close(client);
    }
  }

  void serve(int client) {
    std::string data;
    size_t headerEnd = std::string::npos;
    size_t wanted = 0;
    for (int idle = 0; idle < 100;) {  // at most about 5 s of silence
      if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + wanted) break;
      if (!waitReadable(client)) {
        ++idle;
        if (_stop) return;
        continue;
      }
      char chunk[4096];
      const ssize_t n = ::recv(client, chunk, sizeof(chunk), 0);
      if (n <= 0) return;
      data.append(chunk, static_cast<size_t>(n));
      if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
        const std::string lower = lowered(data.substr(0, headerEnd));
        const size_t at = lower.find("\r\ncontent-length:");
        if (at != std::string::npos) wanted = std::stoul(lower.substr(at + 17));
      }
    }
    if (headerEnd == std::string::npos) return;
    Received r;
    const size_t lineEnd = data.find("\r\n");
    r.requestLine = data.substr(0, lineEnd);
    r.headers = data.substr(lineEnd + 2, headerEnd - lineEnd - 2);
    r.body = data.substr(headerEnd + 4);
    const int index = _count.load();
    {
      std::lock_guard<std::mutex> hold(_lock);
      _received.push_back(r);
    }
    const Reply& reply = _replies[std::min<size_t>(index, _replies.size() - 1)];
    const std::string out = reply.statusLine + "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + reply.body;
    _count.fetch_add(1);
    ::send(client, out.data(), out.size(), MSG_NOSIGNAL);
  }

  static std::string lowered(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }

  std::vector<Reply> _replies;
  int _maxRequests;
  int _listener = -1;
  uint16_t _port = 0;
  std::atomic<bool> _stop{false};
  std::atomic<int> _count{0};
  mutable std::mutex _lock;
  std::vector<Received> _received;
  std::thread _thread;
};
