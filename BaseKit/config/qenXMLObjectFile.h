#pragma once
// Engine objects as XML files: the element names are the class name and the field names
// without their leading underscore, the texts are the field values in their text form, list
// items are elements named "e" (or object elements). Files are UTF-8, tab-indented, one
// element per line, without declaration or byte-order mark; fields equal to their defaults
// and empty lists are left out. The object resolver may name, find and serialise objects of
// its own.
#include <cstdint>

#include "platform/engine/core/igCoreFwd.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez {
inline namespace Core {
class igFile;
class igObjectList;
class igXmlNode;
}  // namespace Core

namespace Qen {

// True when written; false when the file cannot be opened, or for a null object (the file is
// then created empty).
bool writeObjectToXML(igObject* object, const char* path);
// Writes the object at `indent`, with or without its own tag lines.
bool writeObjectToXMLFile(igObject* object, igFile* file, const char* indent, bool withTag);

// The object built from the file, or null.
igSmartPointer<igObject> readObjectFromXML(const char* path, bool quietIfMissing);
// The object built from UTF-8 XML text, or null.
igSmartPointer<igObject> readObjectFromXMLString(const char* text);
// True when an object was built (or a reference resolved) into `out`.
bool readObjectFromXMLNode(const igXmlNode* node, igSmartPointer<igObject>& out, bool warnUnknownClass);
// True when the node was applied to a field of the object (comments count as applied).
bool readObjectField(igObject* object, const igXmlNode* node, bool warnUnknownField);
// Reads every file of the folder into `list`: lists of the list's class are merged, single
// objects of `elementClass` appended. 0, or -1 when the folder gives no files.
int readAllXMLFromDirectory(const char* directory, igMetaObject* elementClass, igObjectList* list);

}  // namespace Qen
}  // namespace Zez
