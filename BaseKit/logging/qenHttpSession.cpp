#include "BaseKit/logging/qenHttpSession.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "BaseKit/logging/qenHttpRequest.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

namespace httpSession {

std::atomic<int> s_openedCount{0};

void globalInit() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

const char* className(const qenHttpRequest* request) {
  const igMetaObject* meta = request ? request->getMeta() : nullptr;
  return meta ? meta->getName() : "qenHttpRequest";
}

unsigned int shortAddress(const void* p) { return static_cast<unsigned int>(reinterpret_cast<uintptr_t>(p)); }

// The error numbers and failing calls the log has always reported for transport failures.
int errorNumberFor(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return 12002;
    case CURLE_URL_MALFORMAT:
      return 12005;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return 12007;
    case CURLE_UNSUPPORTED_PROTOCOL:
      return 12006;
    case CURLE_COULDNT_CONNECT:
      return 12029;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
      return 12030;
    case CURLE_WEIRD_SERVER_REPLY:
      return 12152;
    case CURLE_TOO_MANY_REDIRECTS:
      return 12156;
    default:
      return 12004;
  }
}

const char* failedCallFor(CURLcode code, bool headersSeen) {
  if (headersSeen) return "API_READ_DATA";
  switch (code) {
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_OPERATION_TIMEDOUT:
      return "API_RECEIVE_RESPONSE";
    default:
      return "API_SEND_REQUEST";
  }
}

size_t headerCallback(char* data, size_t size, size_t count, void* user) {
  return static_cast<qenHttpTransfer*>(user)->onHeaderLine(data, size * count);
}

size_t bodyCallback(char* data, size_t size, size_t count, void* user) {
  return static_cast<qenHttpTransfer*>(user)->onBody(data, size * count);
}

}  // namespace httpSession

// ---------------------------------------------------------------------------------------------

qenHttpSession* qenHttpSession::open(const char* userAgent) {
  httpSession::globalInit();
  CURLM* multi = curl_multi_init();
  if (multi == nullptr) return nullptr;
  auto* session = new qenHttpSession();
  session->_multi = multi;
  session->_userAgent = userAgent ? userAgent : "";
  try {
    session->_thread = std::thread([session] { session->run(); });
  } catch (...) {
    curl_multi_cleanup(multi);
    session->_multi = nullptr;
    delete session;
    return nullptr;
  }
  httpSession::s_openedCount.fetch_add(1, std::memory_order_relaxed);
  return session;
}

void qenHttpSession::close(qenHttpSession* session) {
  if (session == nullptr) return;
  {
    std::lock_guard<std::mutex> hold(session->_lock);
    session->_stopping = true;
  }
  curl_multi_wakeup(static_cast<CURLM*>(session->_multi));
  if (session->_thread.joinable()) session->_thread.join();
  // The thread is gone: transfers still open are taken out here and left to their requests.
  for (qenHttpTransfer* transfer : session->_live) {
    curl_multi_remove_handle(static_cast<CURLM*>(session->_multi), static_cast<CURL*>(transfer->getHandle()));
    transfer->detach();
  }
  session->_live.clear();
  delete session;
}

qenHttpSession::~qenHttpSession() {
  if (_multi != nullptr) curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

int qenHttpSession::getOpenedCount() { return httpSession::s_openedCount.load(std::memory_order_relaxed); }

bool qenHttpSession::start(qenHttpTransfer* transfer) {
  {
    std::lock_guard<std::mutex> hold(_lock);
    if (_stopping) return false;
    _live.insert(transfer);
    _commands.push_back({transfer, true});
    ++_commandsPosted;
  }
  curl_multi_wakeup(static_cast<CURLM*>(_multi));
  return true;
}

void qenHttpSession::stop(qenHttpTransfer* transfer) {
  std::unique_lock<std::mutex> hold(_lock);
  if (_live.erase(transfer) == 0) return;
  _commands.push_back({transfer, false});
  const uint64_t ticket = ++_commandsPosted;
  hold.unlock();
  curl_multi_wakeup(static_cast<CURLM*>(_multi));
  hold.lock();
  _acknowledged.wait(hold, [&] { return _commandsApplied >= ticket; });
}

void qenHttpSession::applyCommands() {
  std::vector<Command> commands;
  {
    std::lock_guard<std::mutex> hold(_lock);
    commands.swap(_commands);
  }
  CURLM* multi = static_cast<CURLM*>(_multi);
  for (const Command& c : commands) {
    CURL* easy = static_cast<CURL*>(c.transfer->getHandle());
    if (c.add) {
      curl_multi_add_handle(multi, easy);
    } else {
      curl_multi_remove_handle(multi, easy);  // harmless when it already finished
    }
  }
  if (!commands.empty()) {
    std::lock_guard<std::mutex> hold(_lock);
    _commandsApplied += commands.size();
  }
  _acknowledged.notify_all();
}

void qenHttpSession::finishDone() {
  CURLM* multi = static_cast<CURLM*>(_multi);
  int waiting = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &waiting)) {
    if (message->msg != CURLMSG_DONE) continue;
    char* privateData = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
    auto* transfer = reinterpret_cast<qenHttpTransfer*>(privateData);
    const CURLcode result = message->data.result;
    curl_multi_remove_handle(multi, message->easy_handle);
    if (transfer != nullptr) transfer->onDone(static_cast<int>(result));
  }
}

void qenHttpSession::run() {
  CURLM* multi = static_cast<CURLM*>(_multi);
  for (;;) {
    applyCommands();
    {
      std::lock_guard<std::mutex> hold(_lock);
      if (_stopping) break;
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    finishDone();
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  applyCommands();
}

// ---------------------------------------------------------------------------------------------

std::string qenHttpServer::makeUrl(const char* path) const {
  std::string url = "http://" + host;
  if (port != 0) url += ":" + std::to_string(port);
  if (path == nullptr || path[0] != '/') url += '/';
  if (path != nullptr) url += path;
  return url;
}

qenHttpTransfer* qenHttpTransfer::create(qenHttpRequest* request, const qenHttpServer& server, const char* method,
                                         const char* path, const char* body, size_t bodyLength,
                                         unsigned int timeoutSec) {
  httpSession::globalInit();
  CURL* easy = curl_easy_init();
  if (easy == nullptr) return nullptr;
  auto* transfer = new qenHttpTransfer();
  transfer->_easy = easy;
  transfer->_request = request;

  const std::string url = server.makeUrl(path);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
  if (server.session != nullptr) {
    curl_easy_setopt(easy, CURLOPT_USERAGENT, server.session->getUserAgent().c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &httpSession::headerCallback);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &httpSession::bodyCallback);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
  // The request carries no header of our own: drop the ones the library would add.
  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, "Content-Type:");
  headers = curl_slist_append(headers, "Expect:");
  headers = curl_slist_append(headers, "Accept:");
  transfer->_headerList = headers;
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  if (std::strcmp(method, "POST") == 0) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bodyLength));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body);
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  // Resolve and connect within the time-out, and give up on a reply that stalls as long.
  const long ms = static_cast<long>(timeoutSec) * 1000L;
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeoutSec));
  if (server.session == nullptr || !server.session->start(transfer)) {
    delete transfer;
    return nullptr;
  }
  transfer->_session = server.session;
  return transfer;
}

qenHttpTransfer* qenHttpTransfer::createDetached(qenHttpRequest* request) {
  auto* transfer = new qenHttpTransfer();
  transfer->_request = request;
  return transfer;
}

qenHttpTransfer::~qenHttpTransfer() {
  if (_session != nullptr) _session->stop(this);
  if (_easy != nullptr) curl_easy_cleanup(static_cast<CURL*>(_easy));
  if (_headerList != nullptr) curl_slist_free_all(static_cast<curl_slist*>(_headerList));
}

bool qenHttpTransfer::isAcceptedReplyHeader(const char* header, size_t length) {
  const std::string_view text(header ? header : "", header ? length : 0);
  if (text.substr(0, 5) != "HTTP/") return false;
  return text.find("200 OK") == 9;
}

size_t qenHttpTransfer::onHeaderLine(const char* data, size_t size) {
  const std::string_view line(data, size);
  // Every response (interim, redirect or final) starts a new block; the last one counts.
  if (line.substr(0, 5) == "HTTP/") _headers.clear();
  _headers.append(line);
  return size;
}

bool qenHttpTransfer::checkHeaders() {
  if (_headersChecked) return !_refused;
  _headersChecked = true;
  if (_headers.empty()) return true;  // nothing to check
  if (isAcceptedReplyHeader(_headers.data(), _headers.size())) return true;
  _refused = true;
  std::string first = _headers.substr(0, _headers.find('\n'));
  if (!first.empty() && first.back() == '\r') first.pop_back();
  NETBASE_LOG(LogSevError, Log::Http, "Invalid header for %s http request (0x%08X): %s",
              httpSession::className(_request), httpSession::shortAddress(_request), first.c_str());
  return false;
}

size_t qenHttpTransfer::onBody(const char* data, size_t size) {
  if (!checkHeaders()) return CURL_WRITEFUNC_ERROR;  // nothing more is read
  igUnsignedCharList* buffer = _request->getBuffer();
  if (buffer == nullptr || size == 0) return size;
  const int32_t old = buffer->getCount();
  if (!buffer->setCount(old + static_cast<int32_t>(size))) return CURL_WRITEFUNC_ERROR;
  std::memcpy(buffer->getData() + old, data, size);
  return size;
}

void qenHttpTransfer::onDone(int resultCode) {
  const CURLcode result = static_cast<CURLcode>(resultCode);
  qenHttpRequest* request = _request;
  igUnsignedCharList* buffer = request->getBuffer();
  if (result == CURLE_OK && checkHeaders()) {
    const int32_t total = buffer ? buffer->getCount() : 0;
    NETBASE_LOG(LogSevInfo, Log::Http, "Received %s http response (0x%08X): %d bytes", httpSession::className(request),
                httpSession::shortAddress(request), total);
    if (theLogger && theLogger->CheckConditional(Log::Http, LogSevDetail)) {
      const std::string shown(reinterpret_cast<const char*>(buffer ? buffer->getData() : nullptr),
                              static_cast<size_t>(std::min<int32_t>(total, 1024)));
      NETBASE_LOG(LogSevDetail, Log::Http, "Response data:\n%s", shown.c_str());
    }
  } else {
    if (!_refused) {
      const bool headersSeen = !_headers.empty();
      NETBASE_LOG(LogSevError, Log::Http, "Error %i occurred during a call to %s", httpSession::errorNumberFor(result),
                  httpSession::failedCallFor(result, headersSeen));
    }
    if (buffer) buffer->removeAll();
    request->setError(true);
  }
  request->setCompleted(true);
}

}  // namespace Zez::Qen
