#include "BaseKit/logging/qenHttpRequest.h"

#include <cstring>
#include <string>
#include <vector>

#include "BaseKit/data/qenTextHelpers.h"
#include "BaseKit/logging/qenHttpSession.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenHttpResponse, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenHttpResponse)

IG_IMPLEMENT_CLASS(qenHttpResponseRawData, BaseKit, IG_CONCRETE)
void qenHttpResponseRawData::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(data);
  IG_F(size).def(0);
  IG_F(error).def(false);
}

IG_IMPLEMENT_CLASS(qenHttpResponseStringData, BaseKit, IG_CONCRETE)
void qenHttpResponseStringData::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(data).def("");
  IG_F(error).def(false);
}

IG_IMPLEMENT_CLASS(qenHttpRequest, BaseKit, IG_CONCRETE, IG_DEPENDS(igUnsignedCharList))
void qenHttpRequest::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(openRequest);
  IG_F(timeout).def(5000);
  IG_F(tempBuffer);
  IG_F(callbackFunctionPtr);
  IG_F(callbackObject);
  IG_F(sendXmlRpc).transient();
  IG_F(url).def("");
  IG_F(completed).def(false);
  IG_F(cancelled).def(false);
  IG_F(resendCount).def(0);
  IG_F(buffer).construct();
  IG_F(error).def(false);
}

IG_IMPLEMENT_CLASS(qenHttpRequestRawData, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenHttpRequestRawData)

IG_IMPLEMENT_CLASS(qenHttpRequestStringData, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenHttpRequestStringData)

IG_IMPLEMENT_CLASS(qenHttpRequestList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenHttpRequest))
IG_NO_FIELDS(qenHttpRequestList)

// ---------------------------------------------------------------------------------------------

void qenHttpResponseRawData::set(void* data, int size, bool error) {
  _data = data;
  _size = size;
  _error = error;
}

void qenHttpResponseStringData::set(const char* text, bool error) {
  _data = text ? text : "";
  _error = error;
}

// ---------------------------------------------------------------------------------------------

igSmartPointer<qenHttpRequest> qenHttpRequest::createRequest(qenHttpResponseCallback callback, void* callbackObject) {
  igSmartPointer<qenHttpRequest> request = qenHttpRequest::_instantiateRef();
  request->configureCallback(callback, callbackObject);
  return request;
}

igSmartPointer<qenHttpRequestStringData> qenHttpRequestStringData::createRequest(qenHttpResponseCallback callback,
                                                                                 void* callbackObject) {
  igSmartPointer<qenHttpRequestStringData> request = qenHttpRequestStringData::_instantiateRef();
  request->configureCallback(callback, callbackObject);
  return request;
}

void qenHttpRequest::configureCallback(qenHttpResponseCallback callback, void* callbackObject) {
  _callbackFunctionPtr = callback;
  _callbackObject = callbackObject;
}

void qenHttpRequest::buildXmlRpcBody(qenStringBuffer& out, const char* methodName, const char** params, int count) {
  out.removeAll();
  out.append("<?xml version=\"1.0\"?>");
  out.append("<methodCall>");
  out.append("<methodName>");
  if (methodName != nullptr) out.append(methodName);
  out.append("</methodName>");
  if (count > 0) {
    out.append("<params>");
    std::vector<char> escaped;
    for (int i = 0; i < count; ++i) {
      const char* param = params != nullptr && params[i] != nullptr ? params[i] : "";
      const size_t length = std::strlen(param);
      escaped.resize(length * 6 + 1);
      escapeXMLString(escaped.data(), param, static_cast<int>(length));
      out.append("<param>");
      out.append("<value>");
      out.append(escaped.data());
      out.append("</value>");
      out.append("</param>");
    }
    out.append("</params>");
  }
  out.append("</methodCall>");
}

void qenHttpRequest::send(const char* methodName, const char** params, int count, void* connect, const char* url,
                          unsigned int timeoutSec) {
  qenStringBuffer body;
  buildXmlRpcBody(body, methodName, params, count);
  send(body, connect, url, timeoutSec);
}

void qenHttpRequest::send(const qenStringBuffer& body, void* connect, const char* url, unsigned int timeoutSec) {
  close();
  if (&body != &_sendXmlRpc) _sendXmlRpc.set(body);
  startTransfer(connect, "POST", url, timeoutSec);
}

void qenHttpRequest::sendGet(const char* url, void* connect, unsigned int timeoutSec) {
  close();
  _url = url ? url : "";
  startTransfer(connect, "GET", _url.c_str(), timeoutSec);
}

void qenHttpRequest::resend(void* connect, const char* url, unsigned int timeoutSec) {
  ++_resendCount;
  send(_sendXmlRpc, connect, url, timeoutSec);
}

void qenHttpRequest::resendGet(void* connect, unsigned int timeoutSec) {
  ++_resendCount;
  close();
  startTransfer(connect, "GET", _url.c_str(), timeoutSec);
}

void qenHttpRequest::failToOpen(const char* what) {
  // Treated like a failed transfer, so the connection retries it and finally delivers it.
  NETBASE_LOG(LogSevError, Log::Http, "Unable to open the %s for %s http request (0x%08X)", what, getMeta()->getName(),
              static_cast<unsigned int>(reinterpret_cast<uintptr_t>(this)));
  setError(true);
  setCompleted(true);
}

void qenHttpRequest::startTransfer(void* connect, const char* method, const char* url, unsigned int timeoutSec) {
  setCompleted(false);
  _error = false;
  if (_buffer != nullptr) _buffer->removeAll();
  const bool post = std::strcmp(method, "POST") == 0;
  if (connect == nullptr) {
    failToOpen("connection");
    return;
  }
  const auto* server = static_cast<const qenHttpServer*>(connect);
  const unsigned int ptr = static_cast<unsigned int>(reinterpret_cast<uintptr_t>(this));
  NETBASE_LOG(LogSevInfo, Log::Http,
              post ? "Sending %s http post request (0x%08X)" : "Sending %s http get request (0x%08X)",
              getMeta()->getName(), ptr);
  NETBASE_LOG(LogSevDetail, Log::Http, "Request URL: %s", url ? url : "");
  if (post) NETBASE_LOG(LogSevDetail, Log::Http, "Request Post Data:\n%s", _sendXmlRpc.get());
  _openRequest = qenHttpTransfer::create(this, *server, method, url, _sendXmlRpc.get(),
                                         post ? _sendXmlRpc.getLength() : 0, timeoutSec);
  if (_openRequest == nullptr) failToOpen("request");
}

void qenHttpRequest::close() {
  // Deleting the transfer waits until the network thread has let go of it.
  delete _openRequest;
  _openRequest = nullptr;
}

void qenHttpRequest::respond(qenHttpResponse* response) {
  if (_callbackFunctionPtr != nullptr && response != nullptr) {
    _callbackFunctionPtr(response, _callbackObject);
  }
}

igSmartPointer<qenHttpResponse> qenHttpRequest::onComplete() { return nullptr; }

uint8_t* qenHttpRequest::createTempBuffer(unsigned int size) {
  clearTempBuffer();
  _tempBuffer = new uint8_t[size];
  return _tempBuffer;
}

void qenHttpRequest::clearTempBuffer() {
  delete[] _tempBuffer;
  _tempBuffer = nullptr;
}

void qenHttpRequest::userRelease() {
  close();
  clearTempBuffer();
  igObject::userRelease();
}

igSmartPointer<qenHttpResponse> qenHttpRequestRawData::onComplete() {
  igSmartPointer<qenHttpResponseRawData> response = qenHttpResponseRawData::_instantiateRef();
  igUnsignedCharList* buffer = getBuffer();
  response->set(buffer ? buffer->getData() : nullptr, buffer ? buffer->getCount() : 0, getError());
  return response;
}

igSmartPointer<qenHttpResponse> qenHttpRequestStringData::onComplete() {
  igUnsignedCharList* buffer = getBuffer();
  if (buffer != nullptr) buffer->append(0);
  igSmartPointer<qenHttpResponseStringData> response = qenHttpResponseStringData::_instantiateRef();
  response->set(buffer ? reinterpret_cast<const char*>(buffer->getData()) : "", getError());
  return response;
}

}  // namespace Zez::Qen
