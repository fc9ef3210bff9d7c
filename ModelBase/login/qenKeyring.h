#pragma once
// One RSA key pair, held in memory only: the client signs the server's challenge with it in
// launcher log-in, and the receiving side checks the signature with the public half it was
// sent as PEM text.
#include "BaseKit/data/qenPackedContainers.h"

namespace Botan {
class Private_Key;
class Public_Key;
}  // namespace Botan

namespace Zez::Qen {

class qenKeyring : public igObject {
  IG_DECLARE_CLASS(qenKeyring, igObject)

 public:
  IG_FIELD_RAW(Botan::Private_Key*, privateKey);
  IG_FIELD_RAW(Botan::Public_Key*, publicKey);
  IG_FIELD(igStringRef, publicX509);

  ~qenKeyring() override;

  static void initLibrary();
  static void cleanupLibrary();
  static bool isLibraryInitialized();
  // `length` bytes from the system's cryptographic generator.
  static void createTicket(qenBuffer* out, int length);

  // A fresh 512-bit pair (exponent 65537); the launcher peer expects this size.
  void generate();
  // The public key as X.509 PEM, computed once per key; "" without a public key.
  const char* getPublicX509() const;
  // Drops both keys, then loads the public half; a text that yields no key is logged and
  // leaves the ring empty.
  void loadPublicKey(const char* pem);
  // EMSA4(SHA-1) in the IEEE 1363 form (64 bytes). False without a private key.
  bool sign(const qenBuffer* data, qenBuffer* signature) const;
  // False without a public key or for a signature that does not match.
  bool validate(const qenBuffer* data, const qenBuffer* signature) const;

  bool hasPrivateKey() const { return _privateKey != nullptr; }
  bool hasPublicKey() const { return _publicKey != nullptr; }

  void userRelease() override;

 private:
  void cleanup();
};

}  // namespace Zez::Qen
