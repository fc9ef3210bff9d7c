// The XML adapter on arbitrary bytes; a parsed document is walked completely.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/xml/igXmlDocument.h"

namespace fuzzXml {

size_t walk(const Zez::igXmlNode* first) {
  size_t total = 0;
  std::vector<const Zez::igXmlNode*> pending;
  for (const Zez::igXmlNode* n = first; n; n = n->nextSibling()) pending.push_back(n);
  while (!pending.empty()) {
    const Zez::igXmlNode* n = pending.back();
    pending.pop_back();
    total += n->text().size() + std::string_view(n->name()).size() + static_cast<size_t>(n->type());
    for (const Zez::igXmlNode* c = n->firstChild(); c; c = c->nextSibling()) pending.push_back(c);
  }
  return total;
}

}  // namespace fuzzXml

using namespace fuzzXml;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Zez::igXmlDocument doc;
  if (doc.parse(std::string_view(reinterpret_cast<const char*>(data), size))) {
    walk(doc.firstChild());
  } else {
    if (doc.errorLine() <= 0 || doc.firstChild()) __builtin_trap();
    (void)std::string_view(doc.errorSource()).size();
  }
  return 0;
}
