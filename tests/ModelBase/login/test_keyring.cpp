// The key ring: signing with one ring and checking with another that loaded its PEM text.
#include <gtest/gtest.h>

#include <string>

#include "ModelBase/login/qenKeyring.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace keyringTest {

igSmartPointer<qenBuffer> keyringBufferOf(const std::string& bytes) {
  igSmartPointer<qenBuffer> buffer = qenBuffer::_instantiateRef();
  buffer->setArray(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  return buffer;
}

// One generated ring for the suite: making keys is the slow part.
qenKeyring* sharedSigningRing() {
  // Kept for the life of the process.
  static qenKeyring* ring = [] {
    qenKeyring* made = qenKeyring::_instantiate();
    made->generate();
    return made;
  }();
  return ring;
}

TEST(Keyring, PublicTextIsEmptyUntilGeneratedThenCached) {
  igSmartPointer<qenKeyring> fresh = qenKeyring::_instantiateRef();
  EXPECT_STREQ(fresh->getPublicX509(), "");

  qenKeyring* ring = sharedSigningRing();
  ASSERT_TRUE(ring->hasPrivateKey());
  const char* pem = ring->getPublicX509();
  const std::string text = pem;
  EXPECT_EQ(text.rfind("-----BEGIN PUBLIC KEY-----", 0), 0u) << text;
  EXPECT_NE(text.find("-----END PUBLIC KEY-----"), std::string::npos);
  EXPECT_EQ(ring->getPublicX509(), pem) << "the same cached text";
}

TEST(Keyring, SignatureValidatesOnASecondRingAndFailsOnChangedData) {
  qenKeyring* signer = sharedSigningRing();
  igSmartPointer<qenKeyring> checker = qenKeyring::_instantiateRef();
  checker->loadPublicKey(signer->getPublicX509());
  ASSERT_TRUE(checker->hasPublicKey());
  EXPECT_FALSE(checker->hasPrivateKey());

  const std::string message("challenge\x00\xFF bytes", 17);
  igSmartPointer<qenBuffer> data = keyringBufferOf(message);
  igSmartPointer<qenBuffer> first = qenBuffer::_instantiateRef();
  igSmartPointer<qenBuffer> second = qenBuffer::_instantiateRef();
  ASSERT_TRUE(signer->sign(data, first));
  ASSERT_TRUE(signer->sign(data, second));
  EXPECT_EQ(first->getCount(), 64) << "the modulus is 512 bits";
  EXPECT_NE(std::string(reinterpret_cast<const char*>(first->getArray()), 64),
            std::string(reinterpret_cast<const char*>(second->getArray()), 64))
      << "the padding is randomised";
  EXPECT_TRUE(checker->validate(data, first));
  EXPECT_TRUE(checker->validate(data, second));
  EXPECT_TRUE(signer->validate(data, first));

  for (size_t i : {size_t{0}, size_t{9}, message.size() - 1}) {
    std::string changed = message;
    changed[i] = static_cast<char>(changed[i] ^ 0x01);
    EXPECT_FALSE(checker->validate(keyringBufferOf(changed), first)) << i;
  }
  std::string badSignature(reinterpret_cast<const char*>(first->getArray()), 64);
  badSignature[10] ^= 0x40;
  EXPECT_FALSE(checker->validate(data, keyringBufferOf(badSignature)));
  EXPECT_FALSE(checker->validate(data, keyringBufferOf(badSignature.substr(0, 20))));
  EXPECT_FALSE(checker->validate(data, keyringBufferOf(std::string(200, 'x'))));
}

TEST(Keyring, RingsWithoutTheNeededKeyAnswerFalse) {
  igSmartPointer<qenBuffer> data = keyringBufferOf("x");
  igSmartPointer<qenBuffer> signature = keyringBufferOf("untouched");
  igSmartPointer<qenKeyring> empty = qenKeyring::_instantiateRef();
  EXPECT_FALSE(empty->sign(data, signature));
  EXPECT_EQ(signature->getCount(), 9);
  EXPECT_FALSE(empty->validate(data, signature));

  igSmartPointer<qenKeyring> publicOnly = qenKeyring::_instantiateRef();
  publicOnly->loadPublicKey(sharedSigningRing()->getPublicX509());
  EXPECT_FALSE(publicOnly->sign(data, signature));
}

TEST(Keyring, UnusableKeyTextLeavesAnEmptyRing) {
  LogCapture log;
  for (const char* pem : {"", "not a key", "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"}) {
    igSmartPointer<qenKeyring> ring = qenKeyring::_instantiateRef();
    ring->loadPublicKey(sharedSigningRing()->getPublicX509());
    ring->loadPublicKey(pem);
    EXPECT_FALSE(ring->hasPublicKey()) << pem;
    EXPECT_STREQ(ring->getPublicX509(), "");
    EXPECT_FALSE(ring->validate(keyringBufferOf("x"), keyringBufferOf(std::string(64, 'x'))));
  }
  EXPECT_EQ(LogCapture::count(LogSevWarning), 3);
  EXPECT_TRUE(LogCapture::contains("qenKeyring::loadPublicKey got an invalid key, ignoring.")) << LogCapture::dump();
}

TEST(Keyring, LibraryOpensOnceAndClosesOnlyWhenOpen) {
  const bool wasOpen = qenKeyring::isLibraryInitialized();
  qenKeyring::cleanupLibrary();
  qenKeyring::cleanupLibrary();
  EXPECT_FALSE(qenKeyring::isLibraryInitialized());
  qenKeyring::initLibrary();
  qenKeyring::initLibrary();
  EXPECT_TRUE(qenKeyring::isLibraryInitialized());
  qenKeyring::cleanupLibrary();
  EXPECT_FALSE(qenKeyring::isLibraryInitialized());
  if (wasOpen) qenKeyring::initLibrary();
}

TEST(Keyring, TicketsHaveTheAskedLength) {
  igSmartPointer<qenBuffer> ticket = keyringBufferOf("old");
  qenKeyring::createTicket(ticket, 24);
  EXPECT_EQ(ticket->getCount(), 24);
  qenKeyring::createTicket(ticket, 0);
  EXPECT_EQ(ticket->getCount(), 0);
}

}  // namespace keyringTest
