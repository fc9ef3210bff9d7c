#pragma once
// Numeric identifiers of names. The identifiers travel on the wire and name classes, so client
// and servers must compute exactly the same value for the same bytes.
#include <cstdint>

namespace Zez {
inline namespace Core {
class igMetaObject;
}

namespace Qen {

// 31-bit identifier of a name that ignores letter case and the accents of Windows-1252 Latin
// letters; 0 for a null or empty name. Only the first 63 bytes count.
uint32_t makeStringID(const char* name);

// Whether two names are the same name under the folding of makeStringID, over their whole
// length (null reads as empty): names with equal ids that are not are distinct names.
bool isSameFoldedName(const char* a, const char* b);

// 31-bit hash of a NUL-terminated text. `length` (0: the text's own length) only chooses which
// of the two mixing steps is used; the loop always runs to the terminator.
uint32_t hashData(const char* text, uint32_t length);

// makeStringID of the class's registered name (0 for a null meta object).
uint32_t getTypeHash(const igMetaObject* meta);

}  // namespace Qen
}  // namespace Zez
