#include "ModelBase/login/qenBcrypt.h"

#include <botan/blowfish.h>

#include <cstring>
#include <vector>

namespace Zez::Qen::qenBcrypt {

namespace bcrypt {

constexpr char kBcryptAlphabet[] = "./ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The text every bcrypt encrypts 64 times under the password's key schedule.
constexpr char kBcryptMagic[] = "OrpheanBeholderScryDoubt";
// Blowfish's key schedule reads 18 words (72 bytes) of the key stream.
constexpr size_t kBcryptMaxKeyBytes = 72;

int bcryptDigit(char c) {
  const char* at = std::strchr(kBcryptAlphabet, c);
  return (c != '\0' && at != nullptr) ? static_cast<int>(at - kBcryptAlphabet) : -1;
}

}  // namespace bcrypt

std::string encodeBase64(const uint8_t* bytes, int count) {
  std::string text;
  uint32_t bits = 0;
  int held = 0;
  for (int i = 0; i < count; ++i) {
    bits = (bits << 8) | bytes[i];
    held += 8;
    while (held >= 6) {
      held -= 6;
      text += bcrypt::kBcryptAlphabet[(bits >> held) & 0x3F];
    }
  }
  if (held > 0) text += bcrypt::kBcryptAlphabet[(bits << (6 - held)) & 0x3F];
  return text;
}

bool decodeBase64(const char* text, int length, uint8_t* out, int outCount) {
  if (text == nullptr || length < 0 || outCount < 0) return false;
  if ((outCount * 8 + 5) / 6 != length) return false;
  uint32_t bits = 0;
  int held = 0;
  int written = 0;
  for (int i = 0; i < length; ++i) {
    const int digit = bcrypt::bcryptDigit(text[i]);
    if (digit < 0) return false;
    bits = (bits << 6) | static_cast<uint32_t>(digit);
    held += 6;
    if (held >= 8) {
      held -= 8;
      if (written < outCount) out[written++] = static_cast<uint8_t>((bits >> held) & 0xFF);
    }
  }
  return written == outCount;
}

bool parseSalt(const char* salt, int& cost, uint8_t bytes[16]) {
  if (salt == nullptr || std::strlen(salt) != kSaltTextLength) return false;
  if (std::strncmp(salt, "$2a$", 4) != 0 || salt[6] != '$') return false;
  if (salt[4] < '0' || salt[4] > '9' || salt[5] < '0' || salt[5] > '9') return false;
  const int value = (salt[4] - '0') * 10 + (salt[5] - '0');
  if (value < kMinCost || value > kMaxCost) return false;
  if (!decodeBase64(salt + 7, 22, bytes, 16)) return false;
  cost = value;
  return true;
}

bool hash(const char* password, const char* salt, std::string& out) {
  out.clear();
  int cost = 0;
  uint8_t saltBytes[16];
  if (!parseSalt(salt, cost, saltBytes)) return false;

  // The key is the password with its terminating NUL, cut to what the schedule reads.
  const char* pass = password ? password : "";
  std::vector<uint8_t> key(reinterpret_cast<const uint8_t*>(pass),
                           reinterpret_cast<const uint8_t*>(pass) + std::strlen(pass) + 1);
  if (key.size() > bcrypt::kBcryptMaxKeyBytes) key.resize(bcrypt::kBcryptMaxKeyBytes);

  Botan::Blowfish blowfish;
  blowfish.salted_set_key(key.data(), key.size(), saltBytes, sizeof saltBytes, static_cast<size_t>(cost));
  std::memset(key.data(), 0, key.size());

  uint8_t text[24];
  std::memcpy(text, bcrypt::kBcryptMagic, sizeof text);
  for (int i = 0; i < 64; ++i) blowfish.encrypt_n(text, text, 3);

  char head[8];
  std::memcpy(head, "$2a$", 4);
  head[4] = static_cast<char>('0' + cost / 10);
  head[5] = static_cast<char>('0' + cost % 10);
  head[6] = '$';
  head[7] = '\0';
  // The last byte of the result is not part of the string, as in every bcrypt.
  out = std::string(head) + encodeBase64(saltBytes, 16) + encodeBase64(text, 23);
  return true;
}

}  // namespace Zez::Qen::qenBcrypt
