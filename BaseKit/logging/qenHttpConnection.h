#pragma once
// The asynchronous HTTP client's connection: XML-RPC calls posted to one page of a configured
// server, or plain GET requests, delivered to their callbacks from the every-frame pulse.
// Failed requests are sent again on a slower interval until the retry count is reached.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/logging/qenHttpRequest.h"
#include "platform/engine/core/igClassMacros.h"

namespace Zez::Qen {

class qenHttpSession;
struct qenHttpServer;

class qenHttpConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenHttpConfig, qenCommandLine)

 public:
  IG_FIELD(igStringRef, server);
  IG_FIELD(igStringRef, phpSite);
  IG_FIELD(igStringRef, prefix);
  IG_FIELD(uint16_t, port);
  IG_FIELD(uint32_t, timeoutSec);
  IG_FIELD(float, failedRequestRetryInterval);
  IG_FIELD(int32_t, failedRequestRetryCount);

  IG_GETSET(server, Server)
  IG_GETSET(phpSite, PhpSite)
  IG_GETSET(prefix, Prefix)
  IG_GETSET(port, Port)
  IG_GETSET(timeoutSec, TimeoutSec)
  IG_GETSET(failedRequestRetryInterval, FailedRequestRetryInterval)
  IG_GETSET(failedRequestRetryCount, FailedRequestRetryCount)
};

class qenHttpConnection : public qenPulseObject {
  IG_DECLARE_CLASS(qenHttpConnection, qenPulseObject)

 public:
  IG_FIELD_RAW(qenHttpSession*, session);
  IG_FIELD(igSmartPointer<qenHttpRequestList>, failedRequests);
  IG_FIELD(uint8_t, failedRequestRetryPulse);
  IG_FIELD(igSmartPointer<qenHttpConfig>, config);
  IG_FIELD_RAW(qenHttpServer*, connect);
  IG_FIELD(bool, connected);
  IG_FIELD(igSmartPointer<qenHttpRequestList>, requests);

  // The product string every session sends as its user agent.
  static const char* const kUserAgent;

  // Reads the settings from the section; false (and nothing set up) when it is missing.
  bool startup(igRegistry* registry, const char* section);
  bool startup(qenHttpConfig* config);
  void cleanup();

  void request(igSmartPointer<qenHttpRequest> request, const char* methodName, const char** params, int count);
  void request(igSmartPointer<qenHttpRequest> request, const char* methodName, const char* param);
  void request(igSmartPointer<qenHttpRequest> request, const char* methodName, const char* param1, const char* param2);

  // Requests of this callback object are never delivered, in flight or waiting for a retry.
  void cancelRequests(const void* callbackObject);

  qenHttpConfig* getConfig() const { return _config; }

  void pulse(float elapsedSeconds, unsigned char intervalId) override;
  void timerExpired(float) override {}
  void postPulse(unsigned char) override {}

  void userRelease() override;

 protected:
  virtual void retryRequest(igSmartPointer<qenHttpRequest> request);
  void connect();
  void disconnect();
  bool removeRequest(qenHttpRequest* request);
  void setupPulse();
  void openIfNeeded() {
    if (!_connected) connect();
  }
};

class qenSimpleHttpConnection : public qenHttpConnection {
  IG_DECLARE_CLASS(qenSimpleHttpConnection, qenHttpConnection)

 public:
  // GET of prefix + page, with "?" and the parameters when there are any.
  void requestWithParams(igSmartPointer<qenHttpRequest> request, const char* page, const char* params);
  void requestWithParams(igSmartPointer<qenHttpRequest> request, const char* params);
  void request(igSmartPointer<qenHttpRequest> request, const char* page);
  void request(igSmartPointer<qenHttpRequest> request);
  void request(const char* page, qenHttpResponseCallback callback, void* callbackObject);

 protected:
  void retryRequest(igSmartPointer<qenHttpRequest> request) override;
};

}  // namespace Zez::Qen
