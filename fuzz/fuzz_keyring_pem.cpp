// A public key text as a peer sends it: loaded into a key ring, which then checks a signature.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ModelBase/login/qenKeyring.h"
#include "NetBase/logger/Logger.h"

using namespace Zez;
using namespace Zez::Qen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  theLogger = nullptr;
  const std::string pem(reinterpret_cast<const char*>(data), size);
  igSmartPointer<qenKeyring> ring = qenKeyring::_instantiateRef();
  ring->loadPublicKey(pem.c_str());
  igSmartPointer<qenBuffer> message = qenBuffer::_instantiateRef();
  message->setString("challenge");
  igSmartPointer<qenBuffer> signature = qenBuffer::_instantiateRef();
  signature->setArray(data, static_cast<int>(size < 64 ? size : 64));
  ring->validate(message, signature);
  ring->getPublicX509();
  return 0;
}
