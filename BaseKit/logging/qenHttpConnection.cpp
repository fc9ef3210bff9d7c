#include "BaseKit/logging/qenHttpConnection.h"

#include <string>

#include "BaseKit/logging/qenHttpSession.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenHttpConfig, BaseKit, IG_CONCRETE)
void qenHttpConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(server).def(nullptr);
  IG_F(phpSite).def(nullptr);
  IG_F(prefix).def("");
  IG_F(port).def(static_cast<uint16_t>(0));
  IG_F(timeoutSec).def(60u);
  IG_F(failedRequestRetryInterval).def(5.0f);
  IG_F(failedRequestRetryCount).def(1000);
}

IG_IMPLEMENT_CLASS(qenHttpConnection, BaseKit, IG_CONCRETE, IG_DEPENDS(qenHttpRequestList, qenHttpConfig))
void qenHttpConnection::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(session);
  IG_F(failedRequests).construct();
  IG_F(failedRequestRetryPulse).def(qenPulseObject::InvalidInterval);
  IG_F(config).construct();
  IG_F(connect);
  IG_F(connected).def(false);
  IG_F(requests).construct();
}

IG_IMPLEMENT_CLASS(qenSimpleHttpConnection, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenSimpleHttpConnection)

const char* const qenHttpConnection::kUserAgent = "Vexil Game Client/1.0";

// ---------------------------------------------------------------------------------------------

bool qenHttpConnection::startup(igRegistry* registry, const char* section) {
  if (_config == nullptr || !_config->readFromRegistry(registry, section, false, true)) {
    return false;
  }
  setupPulse();
  return true;
}

bool qenHttpConnection::startup(qenHttpConfig* config) {
  if (config == nullptr) return false;
  _config = config;
  setupPulse();
  return true;
}

void qenHttpConnection::cleanup() {
  if (qenPulseManager* manager = qenPulseManager::getInstance()) manager->unregisterObject(this);
  disconnect();
}

void qenHttpConnection::userRelease() {
  disconnect();
  qenPulseObject::userRelease();
}

void qenHttpConnection::setupPulse() {
  _failedRequestRetryPulse =
      qenPulseManager::createNewInterval(_config->getFailedRequestRetryInterval(), "HttpFailRequest");
  if (qenPulseManager* manager = qenPulseManager::getInstance()) {
    manager->registerPulse(this, _failedRequestRetryPulse);
    manager->registerPulse(this, 0);
  }
}

void qenHttpConnection::connect() {
  disconnect();
  _session = qenHttpSession::open(kUserAgent);
  // Without a server name there is nothing to connect to; requests then fail and are retried.
  if (_session != nullptr && !_config->_server.isEmpty()) {
    _connect = new qenHttpServer{_session, _config->getServer(), _config->getPort()};
  }
  _connected = true;
}

void qenHttpConnection::disconnect() {
  if (_requests != nullptr) {
    for (int32_t i = 0; i < _requests->getCount(); ++i) _requests->get(i)->close();
    _requests->removeAll();
  }
  delete _connect;
  _connect = nullptr;
  qenHttpSession::close(_session);
  _session = nullptr;
  _connected = false;
}

bool qenHttpConnection::removeRequest(qenHttpRequest* request) {
  if (request == nullptr) return false;
  request->close();
  const int32_t index = _requests->find(request);
  if (index < 0) return false;
  _requests->remove(index);
  if (_requests->getCount() == 0) disconnect();
  return true;
}

void qenHttpConnection::request(igSmartPointer<qenHttpRequest> request, const char* methodName, const char** params,
                                int count) {
  if (request == nullptr) return;
  openIfNeeded();
  request->send(methodName, params, count, _connect, _config->getPhpSite(), _config->getTimeoutSec());
  _requests->append(request);
}

void qenHttpConnection::request(igSmartPointer<qenHttpRequest> request, const char* methodName, const char* param) {
  const char* params[] = {param};
  this->request(std::move(request), methodName, params, 1);
}

void qenHttpConnection::request(igSmartPointer<qenHttpRequest> request, const char* methodName, const char* param1,
                                const char* param2) {
  const char* params[] = {param1, param2};
  this->request(std::move(request), methodName, params, 2);
}

void qenHttpConnection::cancelRequests(const void* callbackObject) {
  for (int32_t i = 0; i < _requests->getCount(); ++i) {
    qenHttpRequest* request = _requests->get(i);
    if (request->getCallbackObject() == callbackObject) request->setCancelled(true);
  }
  // Requests waiting for a retry would otherwise reach an owner that has gone.
  for (int32_t i = _failedRequests->getCount() - 1; i >= 0; --i) {
    qenHttpRequest* request = _failedRequests->get(i);
    if (request->getCallbackObject() == callbackObject) {
      request->setCancelled(true);
      _failedRequests->remove(i);
    }
  }
}

void qenHttpConnection::pulse(float, unsigned char intervalId) {
  if (intervalId == 0) {
    for (int32_t i = 0; i < _requests->getCount(); ++i) {
      igSmartPointer<qenHttpRequest> request = _requests->get(i);
      if (!request || !request->getCompleted()) continue;
      if (!request->getCancelled()) {
        if (request->getError() && request->getResendCount() < _config->getFailedRequestRetryCount()) {
          _failedRequests->append(request);
        } else {
          igSmartPointer<qenHttpResponse> response = request->onComplete();
          request->respond(response);
        }
      }
      removeRequest(request);
      --i;
    }
  }
  if (intervalId == _failedRequestRetryPulse) {
    while (_failedRequests->getCount() > 0) {
      igSmartPointer<qenHttpRequest> request = _failedRequests->get(0);
      retryRequest(request);
      _failedRequests->remove(0);
    }
  }
}

void qenHttpConnection::retryRequest(igSmartPointer<qenHttpRequest> request) {
  removeRequest(request);
  openIfNeeded();
  request->resend(_connect, _config->getPhpSite(), _config->getTimeoutSec());
  _requests->append(request);
}

// ---------------------------------------------------------------------------------------------

void qenSimpleHttpConnection::requestWithParams(igSmartPointer<qenHttpRequest> request, const char* page,
                                                const char* params) {
  if (request == nullptr) return;
  openIfNeeded();
  std::string path = _config->_prefix.isNull() ? "" : _config->getPrefix();
  if (page != nullptr) path += page;
  if (isSet(params)) {
    path += '?';
    path += params;
  }
  request->sendGet(path.c_str(), _connect, _config->getTimeoutSec());
  _requests->append(request);
}

void qenSimpleHttpConnection::requestWithParams(igSmartPointer<qenHttpRequest> request, const char* params) {
  requestWithParams(std::move(request), _config->getPhpSite(), params);
}

void qenSimpleHttpConnection::request(igSmartPointer<qenHttpRequest> request, const char* page) {
  requestWithParams(std::move(request), page, "");
}

void qenSimpleHttpConnection::request(igSmartPointer<qenHttpRequest> request) {
  requestWithParams(std::move(request), _config->getPhpSite(), "");
}

void qenSimpleHttpConnection::request(const char* page, qenHttpResponseCallback callback, void* callbackObject) {
  igSmartPointer<qenHttpRequestRawData> raw = qenHttpRequestRawData::_instantiateRef();
  raw->setup(callback, callbackObject);
  request(igSmartPointer<qenHttpRequest>(raw), page);
}

void qenSimpleHttpConnection::retryRequest(igSmartPointer<qenHttpRequest> request) {
  removeRequest(request);
  openIfNeeded();
  request->resendGet(_connect, _config->getTimeoutSec());
  _requests->append(request);
}

}  // namespace Zez::Qen
