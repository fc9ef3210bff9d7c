#pragma once
// The one object-to-packet form: the persistent meta fields of any engine object written into
// a CPackedData body in field order, and read back. Both ends must hold the same meta objects;
// the body carries no field names or counts.
//
// Field forms: strings as PutString ('i', 16-bit length, bytes); fixed string arrays as one
// such string per element; a reference declared exactly igStringRefList as a 16-bit count and
// its strings; other references nothing; every other value field one PutData block of its raw
// bytes.
#include <cstdint>

class CPackedData;

namespace Zez {
inline namespace Core {
class igObject;
class igMetaObject;
class igMetaField;
class igStringMetaField;
class igStringRefList;
class igDataList;
}  // namespace Core

namespace Qen {

// Most entries a packed list can carry: counts travel as unsigned 16-bit values.
constexpr int32_t kQenMaxPackedListCount = 65535;
// False, with an assert in the log naming `what`, when `count` entries cannot travel.
bool packedCountFits(int32_t count, const char* what);

// `meta` null: the object's own meta object; a base class's meta object writes its fields only.
void packOdlObject(const igObject* obj, CPackedData* data, igMetaObject* meta);
void parseOdlObject(igObject* obj, CPackedData* data, igMetaObject* meta);

// One value field as a data block.
void packOdlField(const igObject* obj, igMetaField* field, CPackedData* data);
// Reads one block of `size` bytes; `apply` false only consumes it.
void parseOdlField(igObject* obj, igMetaField* field, int size, CPackedData* data, bool apply);

void packOdlStringField(const igObject* obj, igStringMetaField* field, CPackedData* data);
void parseOdlStringField(igObject* obj, igStringMetaField* field, CPackedData* data, bool apply);

// Appends to the entries already present.
void packOdlStringRefList(const igStringRefList* list, CPackedData* data);
void parseOdlStringRefList(igStringRefList* list, CPackedData* data);

// Count and one raw block of the elements; parsing replaces the contents.
void packDataList(const igDataList* list, CPackedData* data);
void parseDataList(igDataList* list, CPackedData* data);

}  // namespace Qen
}  // namespace Zez
