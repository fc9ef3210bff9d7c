#pragma once
// How a client proves its password without sending it: random challenge bytes, a bcrypt key
// of the password for the server's salt, and an HMAC-SHA-256 of that key under the challenge.
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/data/qenPackedContainers.h"

namespace Zez::Qen {

class qenChallenger : public igObject {
  IG_DECLARE_CLASS(qenChallenger, igObject)

 public:
  // `length` bytes from the system's cryptographic generator (none for 0 or less).
  static void createChunk(int length, qenBuffer* out);
  static igSmartPointer<qenBuffer> createChunk(int length);

  // The bcrypt string of the password for the salt, without terminator. False (out emptied)
  // when the salt is not well formed or asks for a cost outside the accepted range.
  static bool createKey(const char* password, const char* salt, qenBuffer* out);
  // Null when the salt is refused.
  static igSmartPointer<qenBuffer> createKey(const char* password, const char* salt);

  // HMAC-SHA-256 keyed with the challenge over the key: 32 bytes.
  static void encryptChunk(const qenBuffer* chunk, const qenBuffer* key, qenBuffer* out);
  static igSmartPointer<qenBuffer> encryptChunk(const qenBuffer* chunk, const qenBuffer* key);

  // The response and the account name (with its NUL) of the authentication-server mode. False,
  // both buffers untouched, for any other mode or a refused salt (logged).
  static bool fillLoginBuffers(qenBuffer* response, qenBuffer* name, qenEnums::LOGIN_MODE mode, const char* accountName,
                               const char* password, const char* salt, qenBuffer* challenge);
};

}  // namespace Zez::Qen
