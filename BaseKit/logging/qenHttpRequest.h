#pragma once
// One HTTP request of the asynchronous client and the responses it hands to its caller. The
// transfer runs on the session's network thread; everything else (sending, delivery, retries,
// cancellation) belongs to the main thread.
#include <atomic>
#include <cstdint>

#include "BaseKit/text/qenString.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenHttpResponse;
class qenHttpTransfer;

// Called on the main thread with the response and the caller's object.
using qenHttpResponseCallback = void (*)(qenHttpResponse* response, void* callbackObject);

class qenHttpResponse : public igObject {
  IG_DECLARE_CLASS(qenHttpResponse, igObject)
};

// The reply bytes; they belong to the request and are valid only during the callback.
class qenHttpResponseRawData : public qenHttpResponse {
  IG_DECLARE_CLASS(qenHttpResponseRawData, qenHttpResponse)

 public:
  IG_FIELD_RAW(void*, data);
  IG_FIELD(int32_t, size);
  IG_FIELD(bool, error);

  virtual void set(void* data, int size, bool error);
  void* getData() const { return _data; }
  int32_t getSize() const { return _size; }
  bool getError() const { return _error; }
};

class qenHttpResponseStringData : public qenHttpResponse {
  IG_DECLARE_CLASS(qenHttpResponseStringData, qenHttpResponse)

 public:
  IG_FIELD(igStringRef, data);
  IG_FIELD(bool, error);

  // Keeps its own copy of the text.
  virtual void set(const char* text, bool error);
  const char* getData() const { return _data.c_str(); }
  bool getError() const { return _error; }
};

class qenHttpRequest : public igObject {
  IG_DECLARE_CLASS(qenHttpRequest, igObject)

 public:
  IG_FIELD_RAW(qenHttpTransfer*, openRequest);
  IG_FIELD(int32_t, timeout);
  IG_FIELD_RAW(uint8_t*, tempBuffer);
  IG_FIELD_RAW(qenHttpResponseCallback, callbackFunctionPtr);
  IG_FIELD_RAW(void*, callbackObject);
  IG_FIELD(qenStringBuffer, sendXmlRpc);
  IG_FIELD(igStringRef, url);
  IG_FIELD(bool, completed);
  IG_FIELD(bool, cancelled);
  IG_FIELD(int32_t, resendCount);
  IG_FIELD(igSmartPointer<igUnsignedCharList>, buffer);
  IG_FIELD(bool, error);

  static igSmartPointer<qenHttpRequest> createRequest(qenHttpResponseCallback callback, void* callbackObject);

  // XML-RPC call: builds the body and posts it to `url` on `connect`.
  void send(const char* methodName, const char** params, int count, void* connect, const char* url,
            unsigned int timeoutSec);
  void send(const qenStringBuffer& body, void* connect, const char* url, unsigned int timeoutSec);
  void sendGet(const char* url, void* connect, unsigned int timeoutSec);
  void resend(void* connect, const char* url, unsigned int timeoutSec);
  void resendGet(void* connect, unsigned int timeoutSec);

  // Stops the transfer, if any; once it returns the network thread no longer touches this
  // request.
  void close();
  void respond(qenHttpResponse* response);

  // The response handed to the callback; none for a plain request.
  virtual igSmartPointer<qenHttpResponse> onComplete();

  uint8_t* createTempBuffer(unsigned int size);
  void clearTempBuffer();

  igUnsignedCharList* getBuffer() const { return _buffer; }
  int32_t getResendCount() const { return _resendCount; }
  // The completion flag is published after the reply and the error flag, so a request seen
  // completed is seen with all its bytes.
  bool getCompleted() const { return std::atomic_ref<const bool>(_completed).load(std::memory_order_acquire); }
  void setCompleted(bool value) { std::atomic_ref<bool>(_completed).store(value, std::memory_order_release); }
  bool getError() const { return _error; }
  void setError(bool value) { _error = value; }
  bool getCancelled() const { return _cancelled; }
  void setCancelled(bool value) { _cancelled = value; }
  void* getCallbackObject() const { return _callbackObject; }

  // The XML-RPC body: declaration, method name and untyped escaped values, all on one line.
  static void buildXmlRpcBody(qenStringBuffer& out, const char* methodName, const char** params, int count);

  void userRelease() override;

 protected:
  void configureCallback(qenHttpResponseCallback callback, void* callbackObject);

 private:
  friend class qenHttpTransfer;
  // Opens the transfer; a failure marks the request failed and completed at once.
  void startTransfer(void* connect, const char* method, const char* url, unsigned int timeoutSec);
  void failToOpen(const char* what);
};

class qenHttpRequestRawData : public qenHttpRequest {
  IG_DECLARE_CLASS(qenHttpRequestRawData, qenHttpRequest)

 public:
  void setup(qenHttpResponseCallback callback, void* callbackObject) { configureCallback(callback, callbackObject); }
  igSmartPointer<qenHttpResponse> onComplete() override;
};

class qenHttpRequestStringData : public qenHttpRequestRawData {
  IG_DECLARE_CLASS(qenHttpRequestStringData, qenHttpRequestRawData)

 public:
  static igSmartPointer<qenHttpRequestStringData> createRequest(qenHttpResponseCallback callback, void* callbackObject);
  igSmartPointer<qenHttpResponse> onComplete() override;
};

class qenHttpRequestList : public igTObjectList<qenHttpRequest> {
  IG_DECLARE_CLASS(qenHttpRequestList, igTObjectList<qenHttpRequest>)
};

}  // namespace Zez::Qen
