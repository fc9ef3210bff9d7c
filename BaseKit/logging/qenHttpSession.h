#pragma once
// The network side of the HTTP client: a session runs its transfers on one background thread;
// a server target names the host they go to. The main thread opens and closes transfers; a
// close waits until the thread has let go of the transfer, so its request may then be freed.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Zez::Qen {

class qenHttpRequest;
class qenHttpTransfer;

class qenHttpSession {
 public:
  // Null when the network library refuses a new session.
  static qenHttpSession* open(const char* userAgent);
  // Stops the thread and detaches every transfer still open; deletes the session.
  static void close(qenHttpSession* session);

  const std::string& getUserAgent() const { return _userAgent; }

  // Hands the transfer to the thread; false when the session is closing.
  bool start(qenHttpTransfer* transfer);
  // Takes the transfer back; when it returns the thread no longer uses it.
  void stop(qenHttpTransfer* transfer);

  // How many sessions were opened in this process (for tests and diagnostics).
  static int getOpenedCount();

 private:
  qenHttpSession() = default;
  ~qenHttpSession();
  void run();
  void applyCommands();
  void finishDone();

  struct Command {
    qenHttpTransfer* transfer;
    bool add;
  };

  void* _multi = nullptr;
  std::string _userAgent;
  std::thread _thread;
  std::mutex _lock;
  std::condition_variable _acknowledged;
  std::vector<Command> _commands;
  uint64_t _commandsPosted = 0;
  uint64_t _commandsApplied = 0;
  bool _stopping = false;
  std::set<qenHttpTransfer*> _live;  // transfers handed to the thread and not taken back
};

// What a connection handle stands for: the session and the server of its requests.
struct qenHttpServer {
  qenHttpSession* session = nullptr;
  std::string host;
  uint16_t port = 0;
  // "http://host[:port]" followed by `path` (a leading slash is added when missing).
  std::string makeUrl(const char* path) const;
};

// One transfer of one request; owned by the request, used by the session's thread while
// started.
class qenHttpTransfer {
 public:
  // A transfer already handed to the server's session; null when the library refuses one or
  // there is no session.
  static qenHttpTransfer* create(qenHttpRequest* request, const qenHttpServer& server, const char* method,
                                 const char* path, const char* body, size_t bodyLength, unsigned int timeoutSec);
  // A transfer with no network handle, fed through the callbacks below by hand (a recorded
  // reply played back).
  static qenHttpTransfer* createDetached(qenHttpRequest* request);
  ~qenHttpTransfer();

  void* getHandle() const { return _easy; }
  qenHttpRequest* getRequest() const { return _request; }
  qenHttpSession* getSession() const { return _session; }
  void detach() { _session = nullptr; }

  // The thread's part: bytes and headers arrive, then the end of the transfer.
  size_t onHeaderLine(const char* data, size_t size);
  size_t onBody(const char* data, size_t size);
  void onDone(int result);

  // Whether the status line of this reply is one the client accepts: it begins with "HTTP/"
  // and the first "200 OK" stands at offset 9.
  static bool isAcceptedReplyHeader(const char* header, size_t length);

 private:
  qenHttpTransfer() = default;
  // Checks the last header block once; false when the reply is refused.
  bool checkHeaders();

  void* _easy = nullptr;
  void* _headerList = nullptr;
  qenHttpRequest* _request = nullptr;
  qenHttpSession* _session = nullptr;
  std::string _headers;  // the headers of the latest response, lines ending in CRLF
  bool _headersChecked = false;
  bool _refused = false;
};

}  // namespace Zez::Qen
