// The log-in challenge: bcrypt against published vectors, the HMAC answer against Botan
// computed here, and the refusal of salts a client must not run.
#include <gtest/gtest.h>

#include <botan/bcrypt.h>
#include <botan/hmac.h>
#include <botan/sha2_32.h>

#include <string>

#include "ModelBase/login/qenBcrypt.h"
#include "ModelBase/login/qenChallenger.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace challengerTest {

std::string challengerTextOf(const qenBuffer* buffer) {
  return std::string(reinterpret_cast<const char*>(buffer->getArray()), buffer->getCount());
}

igSmartPointer<qenBuffer> challengerBufferOf(const std::string& bytes) {
  igSmartPointer<qenBuffer> buffer = qenBuffer::_instantiateRef();
  buffer->setArray(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  return buffer;
}

// The public OpenBSD vectors (password, complete bcrypt string; the salt is its first 29 characters).
TEST(Bcrypt, MatchesThePublishedVectors) {
  struct Vector {
    const char* password;
    const char* hash;
  };
  const Vector vectors[] = {
      {"", "$2a$06$DCq7YPn5Rq63x1Lad4cll.TV4S6ytwfsfvkgY8jIucDrjc8deX1s."},
      {"", "$2a$08$HqWuK6/Ng6sg9gQzbLrgb.Tl.ZHfXLhvt/SgVyWhQqgqcZ7ZuUtye"},
      {"a", "$2a$06$m0CrhHm10qJ3lXRY.5zDGO3rS2KdeeWLuGmsfGlMfOxih58VYVfxe"},
      {"abc", "$2a$06$If6bvum7DFjUnE9p2uDeDu0YHzrHM6tf.iqN8.yx.jNN1ILEf7h0i"},
      {"abcdefghijklmnopqrstuvwxyz", "$2a$06$.rCVZVOThsIa97pEDOxvGuRRgzG64bvtJ0938xuqzv18d3ZpQhstC"},
      {"~!@#$%^&*()      ~!@#$%^&*()PNBFRD", "$2a$06$fPIsBO8qRqkjj273rfaOI.HtSV9jLDpTbZn782DC6/t7qT67P6FfO"},
      {"U*U", "$2a$05$CCCCCCCCCCCCCCCCCCCCC.E5YPO9kmyuRGyh0XouQYb4YMJKvyOeW"},
  };
  for (const Vector& v : vectors) {
    const std::string salt = std::string(v.hash).substr(0, qenBcrypt::kSaltTextLength);
    std::string made;
    ASSERT_TRUE(qenBcrypt::hash(v.password, salt.c_str(), made)) << salt;
    EXPECT_EQ(made, v.hash) << v.password;
    EXPECT_TRUE(Botan::check_bcrypt(v.password, made)) << v.password;
  }
}

TEST(Bcrypt, LongPasswordsUseTheirFirstSeventyTwoBytes) {
  const std::string base(72, 'x');
  std::string a, b, c;
  ASSERT_TRUE(qenBcrypt::hash(base.c_str(), "$2a$04$CCCCCCCCCCCCCCCCCCCCC.", a));
  ASSERT_TRUE(qenBcrypt::hash((base + "tail").c_str(), "$2a$04$CCCCCCCCCCCCCCCCCCCCC.", b));
  ASSERT_TRUE(qenBcrypt::hash(std::string(71, 'x').c_str(), "$2a$04$CCCCCCCCCCCCCCCCCCCCC.", c));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_TRUE(Botan::check_bcrypt(base, a));
}

TEST(Bcrypt, RefusesSaltsThatAreMalformedOrTooCostly) {
  const char* refused[] = {
      nullptr,
      "",
      "$2a$31$CCCCCCCCCCCCCCCCCCCCC.",  // hours of work
      "$2a$17$CCCCCCCCCCCCCCCCCCCCC.",
      "$2a$03$CCCCCCCCCCCCCCCCCCCCC.",
      "$2a$-1$CCCCCCCCCCCCCCCCCCCCC.",
      "$2a$1$CCCCCCCCCCCCCCCCCCCCCC.",
      "$2x$06$CCCCCCCCCCCCCCCCCCCCC.",
      "$2a$06$CCCCCCCCCCCCCCCCCCCCC",    // one character short
      "$2a$06$CCCCCCCCCCCCCCCCCCCCC.X",  // one too many
      "$2a$06$CCCCCCCCCCCCCCCCCCC*CC.",  // outside the alphabet
      "$2a$06+CCCCCCCCCCCCCCCCCCCCC.",
  };
  for (const char* salt : refused) {
    std::string out = "stale";
    EXPECT_FALSE(qenBcrypt::hash("pw", salt, out)) << (salt ? salt : "(null)");
    EXPECT_TRUE(out.empty());
  }
  std::string out;
  EXPECT_TRUE(qenBcrypt::hash("pw", "$2a$04$CCCCCCCCCCCCCCCCCCCCC.", out));
}

TEST(Bcrypt, Base64RoundTripsAndRejectsForeignText) {
  const uint8_t bytes[] = {0x00, 0xFF, 0x10, 0x80, 0x7F};
  for (int n = 0; n <= 5; ++n) {
    const std::string text = qenBcrypt::encodeBase64(bytes, n);
    uint8_t back[5] = {};
    ASSERT_TRUE(qenBcrypt::decodeBase64(text.c_str(), static_cast<int>(text.size()), back, n)) << n;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(back), n),
              std::string(reinterpret_cast<const char*>(bytes), n));
  }
  uint8_t out[2];
  EXPECT_FALSE(qenBcrypt::decodeBase64("a=b", 3, out, 2));
  EXPECT_FALSE(qenBcrypt::decodeBase64("ab", 2, out, 2)) << "two bytes need three characters";
}

TEST(Challenger, AnswerIsTheHmacOfTheBcryptStringKeyedWithTheChallenge) {
  const char* salt = "$2a$05$CCCCCCCCCCCCCCCCCCCCC.";
  igSmartPointer<qenBuffer> key = qenChallenger::createKey("U*U", salt);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(challengerTextOf(key), "$2a$05$CCCCCCCCCCCCCCCCCCCCC.E5YPO9kmyuRGyh0XouQYb4YMJKvyOeW");

  const std::string challengeBytes("\x01\x02\x00\xFE\x7F\x80", 6);
  igSmartPointer<qenBuffer> challenge = challengerBufferOf(challengeBytes);
  igSmartPointer<qenBuffer> response = qenBuffer::_instantiateRef();
  igSmartPointer<qenBuffer> name = qenBuffer::_instantiateRef();
  ASSERT_TRUE(
      qenChallenger::fillLoginBuffers(response, name, qenEnums::LOGIN_MODE_AUTH_SERVER, "abc", "U*U", salt, challenge));

  Botan::HMAC expected(new Botan::SHA_256);
  expected.set_key(reinterpret_cast<const uint8_t*>(challengeBytes.data()), challengeBytes.size());
  expected.update(std::string("$2a$05$CCCCCCCCCCCCCCCCCCCCC.E5YPO9kmyuRGyh0XouQYb4YMJKvyOeW"));
  const Botan::secure_vector<uint8_t> mac = expected.final();
  ASSERT_EQ(response->getCount(), 32);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(response->getArray()), 32),
            std::string(reinterpret_cast<const char*>(mac.data()), mac.size()));
  EXPECT_EQ(challengerTextOf(name), std::string("abc\0", 4));

  // Reproducible; one changed challenge byte changes the answer.
  igSmartPointer<qenBuffer> again = qenChallenger::encryptChunk(challenge, key);
  EXPECT_EQ(challengerTextOf(again), challengerTextOf(response));
  std::string changed = challengeBytes;
  changed[2] = 1;
  EXPECT_NE(challengerTextOf(qenChallenger::encryptChunk(challengerBufferOf(changed), key)),
            challengerTextOf(response));
  // Any challenge length gives 32 bytes.
  EXPECT_EQ(qenChallenger::encryptChunk(challengerBufferOf(""), key)->getCount(), 32);
  EXPECT_EQ(qenChallenger::encryptChunk(challengerBufferOf(std::string(300, 'c')), key)->getCount(), 32);
}

TEST(Challenger, OtherModesAndRefusedSaltsFillNothing) {
  LogCapture log;
  igSmartPointer<qenBuffer> challenge = qenChallenger::createChunk(16);
  for (qenEnums::LOGIN_MODE mode :
       {qenEnums::LOGIN_MODE_INTERNAL, qenEnums::LOGIN_MODE_MARQUEE, qenEnums::LOGIN_MODE_UNKNOWN}) {
    igSmartPointer<qenBuffer> response = qenBuffer::_instantiateRef();
    igSmartPointer<qenBuffer> name = qenBuffer::_instantiateRef();
    EXPECT_FALSE(
        qenChallenger::fillLoginBuffers(response, name, mode, "abc", "pw", "$2a$04$CCCCCCCCCCCCCCCCCCCCC.", challenge));
    EXPECT_EQ(response->getCount(), 0);
    EXPECT_EQ(name->getCount(), 0);
  }
  igSmartPointer<qenBuffer> response = qenBuffer::_instantiateRef();
  igSmartPointer<qenBuffer> name = qenBuffer::_instantiateRef();
  EXPECT_FALSE(qenChallenger::fillLoginBuffers(response, name, qenEnums::LOGIN_MODE_AUTH_SERVER, "abc", "pw",
                                               "$2a$31$CCCCCCCCCCCCCCCCCCCCC.", challenge));
  EXPECT_EQ(response->getCount(), 0);
  EXPECT_EQ(name->getCount(), 0);
  EXPECT_EQ(LogCapture::count(LogSevError), 1) << LogCapture::dump();
  EXPECT_EQ(qenChallenger::createKey("pw", "not a salt"), nullptr);
}

TEST(Challenger, ChunksHaveTheAskedLengthAndDiffer) {
  EXPECT_EQ(qenChallenger::createChunk(16)->getCount(), 16);
  EXPECT_EQ(qenChallenger::createChunk(0)->getCount(), 0);
  EXPECT_EQ(qenChallenger::createChunk(-4)->getCount(), 0);
  // 32 random bytes twice alike, or all zero, would mean no generator at all.
  const std::string a = challengerTextOf(qenChallenger::createChunk(32));
  const std::string b = challengerTextOf(qenChallenger::createChunk(32));
  EXPECT_NE(a, b);
  EXPECT_NE(a, std::string(32, '\0'));
}

}  // namespace challengerTest
