// The salt text of the server's log-in request: parsed for every input, and hashed when it is
// accepted with a cost low enough to keep the run fast.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ModelBase/login/qenBcrypt.h"
#include "ModelBase/login/qenChallenger.h"
#include "NetBase/logger/Logger.h"

using namespace Zez;
using namespace Zez::Qen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  theLogger = nullptr;
  const std::string salt(reinterpret_cast<const char*>(data), size);
  int cost = 0;
  uint8_t bytes[16];
  if (qenBcrypt::parseSalt(salt.c_str(), cost, bytes)) {
    if (cost < qenBcrypt::kMinCost || cost > qenBcrypt::kMaxCost) __builtin_trap();
    if (cost <= 5) {
      igSmartPointer<qenBuffer> key = qenChallenger::createKey("password", salt.c_str());
      if (!key || key->getCount() != 60) __builtin_trap();
    }
  }
  uint8_t decoded[64];
  const int length = static_cast<int>(size < 86 ? size : 86);
  qenBcrypt::decodeBase64(salt.c_str(), length, decoded, (length * 6) / 8);
  return 0;
}
