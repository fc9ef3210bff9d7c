#pragma once
// Registration's access to the process-wide class table kept in qenSharedMeta.cpp.
#include <cstddef>

namespace Zez {
inline namespace Core {
class igMetaObject;
}
namespace Qen {
class qenSharedMeta;

namespace qenSharedMetaTable {
// Appends the class data and returns its class index.
int appendClass(qenSharedMeta* classData);
// Stores the class data at its number, growing the array with null entries.
void storeByDbId(int dbId, qenSharedMeta* classData);
// The entry at `dbId` (null for a hole); `inRange` says whether the array reaches it.
qenSharedMeta* entryByDbId(int dbId, bool& inRange);
size_t byDbIdLength();
// Remembers a proxy class whose index slot points at a registered class.
void noteProxyClass(igMetaObject* proxyClass);
// Empties the table and resets every index slot it set.
void clearAll();
}  // namespace qenSharedMetaTable

}  // namespace Qen
}  // namespace Zez
