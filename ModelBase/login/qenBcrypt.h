#pragma once
// bcrypt of a password for a salt the authentication server chose. The salt is the text
// "$2a$", a two-digit cost, "$" and 22 characters of bcrypt's base64 (16 bytes); the result is
// the usual 60-character bcrypt string. The cost comes from the server, so only a bounded
// range is accepted: one step more doubles the work.
#include <cstdint>
#include <string>

namespace Zez::Qen::qenBcrypt {

constexpr int kMinCost = 4;
constexpr int kMaxCost = 16;
constexpr int kSaltTextLength = 29;

// The cost and the 16 salt bytes of a well-formed salt text with a cost in range.
bool parseSalt(const char* salt, int& cost, uint8_t bytes[16]);
// The bcrypt string; false (out emptied) when the salt is refused.
bool hash(const char* password, const char* salt, std::string& out);

// bcrypt's base64 ("./A-Za-z0-9", no padding).
std::string encodeBase64(const uint8_t* bytes, int count);
// False on a character outside the alphabet or a length that cannot come from encodeBase64.
bool decodeBase64(const char* text, int length, uint8_t* out, int outCount);

}  // namespace Zez::Qen::qenBcrypt
