#include "ModelBase/login/qenKeyring.h"

#include <botan/auto_rng.h>
#include <botan/bigint.h>
#include <botan/data_src.h>
#include <botan/numthry.h>
#include <botan/pkcs8.h>
#include <botan/pubkey.h>
#include <botan/rsa.h>
#include <botan/system_rng.h>
#include <botan/x509_key.h>

#include <cstring>
#include <memory>
#include <string>

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenKeyring, ModelBase, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenKeyring::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(privateKey);
  IG_F(publicKey);
  IG_F(publicX509).def("");
}

namespace keyring {

constexpr size_t kKeyringModulusBits = 512;
constexpr uint32_t kKeyringExponent = 65537;
constexpr char kKeyringPadding[] = "EMSA4(SHA-1)";

// Botan keeps its state itself; the flag only answers whether the library was opened.
bool s_keyringLibraryOpen = false;

Botan::secure_vector<uint8_t> keyringBytesOf(const qenBuffer* buffer) {
  const int count = buffer ? buffer->getCount() : 0;
  if (count <= 0) return {};
  return Botan::secure_vector<uint8_t>(buffer->getArray(), buffer->getArray() + count);
}

// Botan makes no RSA key under 1024 bits itself, so the pair is built from two primes of half
// the size, each with p - 1 coprime to the exponent, until the modulus has the full size.
std::unique_ptr<Botan::RSA_PrivateKey> keyringMakeKey(Botan::RandomNumberGenerator& rng) {
  const Botan::BigInt exponent(kKeyringExponent);
  for (;;) {
    const Botan::BigInt p = Botan::random_prime(rng, kKeyringModulusBits / 2, exponent);
    const Botan::BigInt q = Botan::random_prime(rng, kKeyringModulusBits / 2, exponent);
    if (p == q) continue;
    if ((p * q).bits() != kKeyringModulusBits) continue;
    return std::make_unique<Botan::RSA_PrivateKey>(p, q, exponent);
  }
}

}  // namespace keyring

qenKeyring::~qenKeyring() { cleanup(); }

void qenKeyring::userRelease() {
  cleanup();
  igObject::userRelease();
}

void qenKeyring::initLibrary() { keyring::s_keyringLibraryOpen = true; }

void qenKeyring::cleanupLibrary() { keyring::s_keyringLibraryOpen = false; }

bool qenKeyring::isLibraryInitialized() { return keyring::s_keyringLibraryOpen; }

void qenKeyring::createTicket(qenBuffer* out, int length) {
  if (out == nullptr) return;
  out->empty();
  if (length <= 0) return;
  unsigned char* bytes = out->getBufferToAppend(length);
  if (bytes == nullptr) return;
  Botan::system_rng().randomize(bytes, static_cast<size_t>(length));
}

void qenKeyring::cleanup() {
  delete _publicKey;
  _publicKey = nullptr;
  delete _privateKey;
  _privateKey = nullptr;
  _publicX509 = "";
}

void qenKeyring::generate() {
  cleanup();
  try {
    Botan::AutoSeeded_RNG rng;
    std::unique_ptr<Botan::RSA_PrivateKey> made = keyring::keyringMakeKey(rng);
    Botan::RSA_PublicKey publicHalf(made->algorithm_identifier(), made->public_key_bits());
    _privateKey = Botan::PKCS8::copy_key(*made).release();
    _publicKey = Botan::X509::copy_key(publicHalf);
  } catch (const std::exception& e) {
    cleanup();
    NETBASE_LOG(LogSevError, Log::Login, "qenKeyring::generate failed: %s", e.what());
  }
}

const char* qenKeyring::getPublicX509() const {
  if (_publicKey == nullptr || !_publicX509.isEmpty()) return _publicX509.c_str() ? _publicX509.c_str() : "";
  const std::string pem = Botan::X509::PEM_encode(*_publicKey);
  // The text is computed once per key; the cache field is filled from this const getter.
  const_cast<igStringRef&>(_publicX509) = pem.c_str();
  return _publicX509.c_str();
}

void qenKeyring::loadPublicKey(const char* pem) {
  cleanup();
  try {
    if (pem != nullptr) {
      Botan::DataSource_Memory source{std::string(pem)};
      _publicKey = Botan::X509::load_key(source);
    }
  } catch (const std::exception&) {
    _publicKey = nullptr;
  }
  if (_publicKey == nullptr)
    NETBASE_LOG(LogSevWarning, Log::Login, "qenKeyring::loadPublicKey got an invalid key, ignoring.");
}

bool qenKeyring::sign(const qenBuffer* data, qenBuffer* signature) const {
  if (_privateKey == nullptr || signature == nullptr) return false;
  try {
    const Botan::secure_vector<uint8_t> message = keyring::keyringBytesOf(data);
    Botan::AutoSeeded_RNG rng;
    Botan::PK_Signer signer(*_privateKey, rng, keyring::kKeyringPadding, Botan::IEEE_1363);
    const std::vector<uint8_t> made = signer.sign_message(message, rng);
    signature->setArray(made.data(), static_cast<int>(made.size()));
    return true;
  } catch (const std::exception& e) {
    NETBASE_LOG(LogSevError, Log::Login, "qenKeyring::sign failed: %s", e.what());
    return false;
  }
}

bool qenKeyring::validate(const qenBuffer* data, const qenBuffer* signature) const {
  if (_publicKey == nullptr) return false;
  try {
    const Botan::secure_vector<uint8_t> message = keyring::keyringBytesOf(data);
    const Botan::secure_vector<uint8_t> given = keyring::keyringBytesOf(signature);
    Botan::PK_Verifier verifier(*_publicKey, keyring::kKeyringPadding, Botan::IEEE_1363);
    return verifier.verify_message(message, given);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Zez::Qen
