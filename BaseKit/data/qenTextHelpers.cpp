#include "BaseKit/data/qenTextHelpers.h"

#include <arpa/inet.h>

#include <cstring>
#include <string>

#include "BaseKit/text/qenString.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/io/igFile.h"

namespace Zez::Qen {

namespace qenTextHelpers {

// Input bytes per piece of the text forms: the XML worst case (6 per byte) of a piece fits
// the 4096-byte scratch area.
constexpr int kPieceBytes = 682;
constexpr int kScratchBytes = 4096;

const char* dbReplacement(unsigned char c) {
  switch (c) {
    case 0:
      return "\\0";
    case 8:
      return "\\b";
    case 9:
      return "\\t";
    case 10:
      return "\\n";
    case 13:
      return "\\r";
    case 26:
      return "^Z";
    case 34:
      return "\"\"";
    case 39:
      return "''";
    case 92:
      return "\\\\";
    default:
      return nullptr;
  }
}

const char* xmlReplacement(unsigned char c) {
  switch (c) {
    case 34:
      return "&quot;";
    case 38:
      return "&amp;";
    case 39:
      return "&apos;";
    case 60:
      return "&lt;";
    case 62:
      return "&gt;";
    default:
      return nullptr;
  }
}

bool urlEscaped(unsigned char c) {
  switch (c) {
    case 32:
    case 35:
    case 36:
    case 37:
    case 58:
    case 59:
    case 60:
    case 62:
    case 64:
    case 91:
    case 92:
    case 93:
    case 94:
    case 96:
    case 123:
    case 124:
    case 125:
    case 126:
      return true;
    default:
      return false;
  }
}

int escapeWith(char* out, const char* text, int len, const char* (*rule)(unsigned char)) {
  if (out == nullptr) return 0;
  if (text == nullptr || len <= 0) {
    out[0] = '\0';
    return 0;
  }
  int n = 0;
  for (int i = 0; i < len; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (const char* r = rule(c)) {
      const size_t l = std::strlen(r);
      std::memcpy(out + n, r, l);
      n += static_cast<int>(l);
    } else {
      out[n++] = static_cast<char>(c);
    }
  }
  out[n] = '\0';
  return n;
}

void escapeInPieces(qenStringBase& out, const char* text, const char* (*rule)(unsigned char)) {
  out.set("");
  if (text == nullptr) return;
  char scratch[kScratchBytes];
  int left = static_cast<int>(std::strlen(text));
  while (left > 0) {
    const int piece = left < kPieceBytes ? left : kPieceBytes;
    escapeWith(scratch, text, piece, rule);
    out.append(scratch);
    text += piece;
    left -= piece;
  }
}

std::string escapedUrl(const char* url) {
  if (url == nullptr) return {};
  std::string result;
  const char* rest = url;
  if (const char* colon = std::strchr(url, ':')) {
    result.assign(url, colon);
    result += "://";
    rest = colon + 1;
    while (*rest == '/' || *rest == '\\') ++rest;
  }
  static const char kHex[] = "0123456789ABCDEF";
  for (const char* p = rest; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (urlEscaped(c)) {
      result += '%';
      result += kHex[c >> 4];
      result += kHex[c & 15];
    } else {
      result += static_cast<char>(c);
    }
  }
  return result;
}

inline void mix(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d, uint32_t& e, uint32_t& f, uint32_t& g,
                uint32_t& h) {
  a ^= b << 11;
  d += a;
  b += c;
  b ^= c >> 2;
  e += b;
  c += d;
  c ^= d << 8;
  f += c;
  d += e;
  d ^= e >> 16;
  g += d;
  e += f;
  e ^= f << 10;
  h += e;
  f += g;
  f ^= g >> 4;
  a += f;
  g += h;
  g ^= h << 8;
  b += g;
  h += a;
  h ^= a >> 9;
  c += h;
  a += b;
}

}  // namespace qenTextHelpers

int escapeDbString(char* out, const char* text, int len) {
  return qenTextHelpers::escapeWith(out, text, len, &qenTextHelpers::dbReplacement);
}

int escapeXMLString(char* out, const char* text, int len) {
  return qenTextHelpers::escapeWith(out, text, len, &qenTextHelpers::xmlReplacement);
}

void escapeDbString(qenStringBase& out, const char* text) {
  qenTextHelpers::escapeInPieces(out, text, &qenTextHelpers::dbReplacement);
}

void escapeXMLString(qenStringBase& out, const char* text) {
  qenTextHelpers::escapeInPieces(out, text, &qenTextHelpers::xmlReplacement);
}

void escapeURLString(qenStringBase& out, const char* url) { out.set(qenTextHelpers::escapedUrl(url)); }

int escapeURLString(char* out, const char* url, int size) {
  const std::string result = qenTextHelpers::escapedUrl(url);
  if (out != nullptr && size > 0) {
    const size_t n = result.size() < static_cast<size_t>(size - 1) ? result.size() : size - 1;
    std::memcpy(out, result.data(), n);
    out[n] = '\0';
  }
  return static_cast<int>(result.size());
}

igSmartPointer<igUnsignedShortList> qenMakeUSLFromConstPtr(const uint16_t* utf16) {
  igSmartPointer<igUnsignedShortList> list = igUnsignedShortList::_instantiateRef();
  if (utf16 != nullptr)
    for (const uint16_t* p = utf16; *p; ++p) list->append(*p);
  list->append(0);
  return list;
}

const char* qenIPAddrToString(int address) {
  static thread_local char text[INET_ADDRSTRLEN];
  in_addr a{};
  a.s_addr = htonl(static_cast<uint32_t>(address));
  if (inet_ntop(AF_INET, &a, text, sizeof text) == nullptr) return "-";
  return text;
}

void hashData(const char* data, int32_t len, uint32_t* state) {
  if (state == nullptr) return;
  uint32_t s[8];
  std::memcpy(s, state, sizeof s);
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  int32_t left = (data != nullptr && len > 0) ? len : 0;
  while (left >= 32) {
    for (int w = 0; w < 8; ++w)
      s[w] += static_cast<uint32_t>(bytes[4 * w]) | static_cast<uint32_t>(bytes[4 * w + 1]) << 8 |
              static_cast<uint32_t>(bytes[4 * w + 2]) << 16 | static_cast<uint32_t>(bytes[4 * w + 3]) << 24;
    for (int r = 0; r < 4; ++r) qenTextHelpers::mix(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
    bytes += 32;
    left -= 32;
  }
  s[7] += static_cast<uint32_t>(len);
  // Remainder bytes count as signed and are sign-extended before their shift.
  const auto signedByte = [&](int i) {
    return static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(bytes[i])));
  };
  for (int i = 0; i < left; ++i) {
    if (i < 28)
      s[i / 4] += signedByte(i) << (8 * (i % 4));
    else
      s[7] += signedByte(i) << (8 * (i - 27));
  }
  for (int r = 0; r < 4; ++r) qenTextHelpers::mix(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
  std::memcpy(state, s, sizeof s);
}

uint32_t hashFile(const char* path) {
  const std::string full = GetFullPath(path);
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || file->fopen(full.c_str(), "r") == nullptr) {
    NETBASE_LOG(LogSevError, Log::Generic, "couldn't open file %s", full.c_str());
    return 0;
  }
  uint32_t state[8] = {};
  char chunk[4096];
  for (;;) {
    const int n = file->fread(chunk, 1, sizeof chunk);
    if (n <= 0) break;
    hashData(chunk, n, state);
  }
  file->fclose();
  uint32_t sum = 0;
  for (uint32_t w : state) sum += w;
  return sum;
}

}  // namespace Zez::Qen
