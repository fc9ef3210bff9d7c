// HTTP replies as the client receives them: the status-line check, then header lines, body
// bytes in pieces and the end of the transfer, and the text and raw responses built from them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "BaseKit/logging/qenHttpRequest.h"
#include "BaseKit/logging/qenHttpSession.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fuzzHttpReply {

bool referenceAccepts(std::string_view header) {
  if (header.substr(0, 5) != "HTTP/") return false;
  const size_t at = header.find("200 OK");
  return at == 9;
}

void replay(qenHttpRequest* request, const uint8_t* data, size_t size) {
  qenHttpTransfer* transfer = qenHttpTransfer::createDetached(request);
  const char* text = reinterpret_cast<const char*>(data);
  size_t at = 1;
  // Header lines up to the first empty one.
  while (at < size) {
    const void* newline = std::memchr(text + at, '\n', size - at);
    const size_t end = newline ? static_cast<size_t>(static_cast<const char*>(newline) - text) + 1 : size;
    transfer->onHeaderLine(text + at, end - at);
    const bool blank = end - at <= 2;
    at = end;
    if (blank) break;
  }
  // The body in pieces whose sizes the first byte picks.
  const size_t piece = 1 + (data[0] & 0x3F);
  bool refused = false;
  while (at < size && !refused) {
    const size_t n = size - at < piece ? size - at : piece;
    refused = transfer->onBody(text + at, n) != n;
    at += n;
  }
  transfer->onDone((data[0] & 0x80) ? 28 : 0);
  delete transfer;
  if (!request->getCompleted()) std::abort();
}

}  // namespace fuzzHttpReply

using namespace fuzzHttpReply;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  if (qenHttpTransfer::isAcceptedReplyHeader(all.data(), all.size()) != referenceAccepts(all)) {
    std::abort();
  }
  if (size == 0) return 0;

  igSmartPointer<qenHttpRequestStringData> textRequest = qenHttpRequestStringData::createRequest(nullptr, nullptr);
  replay(textRequest, data, size);
  const int32_t received = textRequest->getBuffer()->getCount();
  igSmartPointer<qenHttpResponse> textResponse = textRequest->onComplete();
  auto* text = qenHttpResponseStringData::dynamicCast(textResponse.get());
  if (text == nullptr || std::strlen(text->getData()) > static_cast<size_t>(received)) std::abort();
  if (text->getError() && text->getData()[0] != '\0') std::abort();

  igSmartPointer<qenHttpRequestRawData> rawRequest = qenHttpRequestRawData::_instantiateRef();
  replay(rawRequest, data, size);
  igSmartPointer<qenHttpResponse> rawResponse = rawRequest->onComplete();
  auto* raw = qenHttpResponseRawData::dynamicCast(rawResponse.get());
  if (raw == nullptr || raw->getSize() != rawRequest->getBuffer()->getCount()) std::abort();
  if (raw->getError() && raw->getSize() != 0) std::abort();
  return 0;
}
