#include "ModelBase/login/qenChallenger.h"

#include <botan/hmac.h>
#include <botan/sha2_32.h>
#include <botan/system_rng.h>

#include <string>

#include "ModelBase/login/qenBcrypt.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenChallenger, ModelBase, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenChallenger)

void qenChallenger::createChunk(int length, qenBuffer* out) {
  if (out == nullptr) return;
  out->empty();
  if (length <= 0) return;
  unsigned char* bytes = out->getBufferToAppend(length);
  if (bytes == nullptr) return;
  Botan::system_rng().randomize(bytes, static_cast<size_t>(length));
}

igSmartPointer<qenBuffer> qenChallenger::createChunk(int length) {
  igSmartPointer<qenBuffer> out = qenBuffer::_instantiateRef();
  createChunk(length, out.get());
  return out;
}

bool qenChallenger::createKey(const char* password, const char* salt, qenBuffer* out) {
  if (out == nullptr) return false;
  std::string bcrypt;
  const bool made = qenBcrypt::hash(password, salt, bcrypt);
  out->setArray(reinterpret_cast<const unsigned char*>(bcrypt.data()), static_cast<int>(bcrypt.size()));
  return made;
}

igSmartPointer<qenBuffer> qenChallenger::createKey(const char* password, const char* salt) {
  igSmartPointer<qenBuffer> out = qenBuffer::_instantiateRef();
  if (!createKey(password, salt, out.get())) return nullptr;
  return out;
}

void qenChallenger::encryptChunk(const qenBuffer* chunk, const qenBuffer* key, qenBuffer* out) {
  if (out == nullptr) return;
  Botan::HMAC hmac(new Botan::SHA_256);
  static const uint8_t s_noChallengeBytes[1] = {0};
  const int chunkCount = chunk ? chunk->getCount() : 0;
  hmac.set_key(chunkCount > 0 ? chunk->getArray() : s_noChallengeBytes, static_cast<size_t>(chunkCount));
  const int keyCount = key ? key->getCount() : 0;
  if (keyCount > 0) hmac.update(key->getArray(), static_cast<size_t>(keyCount));
  const Botan::secure_vector<uint8_t> mac = hmac.final();
  out->setArray(mac.data(), static_cast<int>(mac.size()));
}

igSmartPointer<qenBuffer> qenChallenger::encryptChunk(const qenBuffer* chunk, const qenBuffer* key) {
  igSmartPointer<qenBuffer> out = qenBuffer::_instantiateRef();
  encryptChunk(chunk, key, out.get());
  return out;
}

bool qenChallenger::fillLoginBuffers(qenBuffer* response, qenBuffer* name, qenEnums::LOGIN_MODE mode,
                                     const char* accountName, const char* password, const char* salt,
                                     qenBuffer* challenge) {
  if (mode != qenEnums::LOGIN_MODE_AUTH_SERVER || response == nullptr || name == nullptr) return false;
  igSmartPointer<qenBuffer> key = createKey(password, salt);
  if (!key) {
    NETBASE_LOG(LogSevError, Log::Login,
                "qenChallenger: the server's salt is not a bcrypt salt with a cost from %d to %d; "
                "logging in is refused.",
                qenBcrypt::kMinCost, qenBcrypt::kMaxCost);
    return false;
  }
  encryptChunk(challenge, key.get(), response);
  name->setString(accountName ? accountName : "");
  return true;
}

}  // namespace Zez::Qen
