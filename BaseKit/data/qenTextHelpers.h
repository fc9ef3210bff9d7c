#pragma once
// Escaping text for SQL, XML and URLs; small text conversions; hashing data and files.
#include <cstdint>

#include "platform/engine/core/igCoreFwd.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez {
inline namespace Core {
class igUnsignedShortList;
}

namespace Qen {

class qenStringBase;

// Escapes exactly `len` bytes of `text` (zero bytes included) into `out` and terminates it;
// returns the bytes written before the terminator. `out` needs room for the worst case:
// 2 * len + 1 for the database rule, 6 * len + 1 for XML.
int escapeDbString(char* out, const char* text, int len);
int escapeXMLString(char* out, const char* text, int len);
// `out` becomes the escaped form of the zero-terminated text (empty for null or empty).
void escapeDbString(qenStringBase& out, const char* text);
void escapeXMLString(qenStringBase& out, const char* text);
// "scheme:" + anything becomes "scheme://" + the rest without its leading slashes and
// backslashes, escaped; a text without ':' is escaped whole.
void escapeURLString(qenStringBase& out, const char* url);
// Writes at most size - 1 bytes and a terminator; returns the result's full length.
int escapeURLString(char* out, const char* url, int size);

// A new list of the UTF-16 units followed by one 0.
igSmartPointer<igUnsignedShortList> qenMakeUSLFromConstPtr(const uint16_t* utf16);
// Dotted quad of an IPv4 address in host byte order; "-" when there is no text for it.
const char* qenIPAddrToString(int address);

// Mixes `len` bytes into the caller's eight-word state.
void hashData(const char* data, int32_t len, uint32_t* state);
// Sum of the state words after hashing the file under the game path; 0 when it cannot be opened.
uint32_t hashFile(const char* path);

}  // namespace Qen
}  // namespace Zez
