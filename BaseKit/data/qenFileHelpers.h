#pragma once
// Files, folders and string lists through the engine's file and folder classes, so that
// archived files are seen when archives are mounted; engine object archives; a C-style file
// interface for libraries that take file callbacks; whole-object copies and text dumps.
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/engine/core/igCoreFwd.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez {
inline namespace Core {
class igFile;
class igInfo;
class igMemoryPoolContext;
class igStringMetaField;
class igStringRefList;
}  // namespace Core

namespace Qen {

// The text after the last '.' equals `ext` ignoring case; false for null or no '.'. The
// transport library's game paths already have it; this namespace names the same function.
using ::hasExtension;
// Reads one line into buf (emptied first); true when a line was read.
bool qenfgets(char* buf, int size, igFile* file);
// The same for UTF-16 (little-endian) lines on a C stream.
bool qenfgetws(uint16_t* buf, int size, FILE* file);
// The file's lines, trimmed, without empty lines and lines beginning with ';'; null when the
// file cannot be opened.
igSmartPointer<igStringRefList> readFileOfStrings(const char* path);
// File names of the folder beginning with `prefix` ignoring case (all for ""); null when none
// matches or the folder cannot be listed.
igSmartPointer<igStringRefList> getFileList(const char* folder, const char* prefix);
igSmartPointer<igStringRefList> getFolderList(const char* folder);
// The folder's file names in listing order (empty for an empty folder); null when the folder
// cannot be listed.
igSmartPointer<igStringRefList> getFolderFiles(const char* folder);
// The folder's file names, then those of each sub-folder in listing order, recursively.
igSmartPointer<igStringRefList> getDirectoryTreeFiles(const char* folder);

// The first info object of an engine object archive, or null.
igSmartPointer<igInfo> loadInfoFromFile(const char* path, igMemoryPoolContext* pools);
// Writes an object archive holding that one info; true when written.
bool saveToIgb(igInfo* info, const char* path);

// C-style file interface over engine files; the handle is the engine file.
void* qenFileOpen(const char* path, const char* mode);
bool qenFileClose(void* handle);
int qenFileSeek(void* handle, long offset, int origin);
int qenFileRead(void* handle, int count, void* buffer);
int qenFileWrite(void* handle, int count, void* buffer);

// File dialogs: there is no GUI file chooser here, so both answer "" (as a cancel would).
std::string getOpenFileName(const char* description, const char* extension);
std::string getSaveFileName(const char* description, const char* extension);

// Replaces the path held in the string field by its full path under the game path.
void MakeGlobalPath(igObject* object, igStringMetaField* field);
// A new object graph equal to the object's, made by writing it as XML and reading it back.
igSmartPointer<igObject> copyDeepViaFile(igObject* object);
// Writes "<class>(0x<address>)" and the object's fields to the file; false when it cannot be
// opened.
bool dumpText(igObject* object, const char* path);

// Appends each string of `other` that `list` does not hold yet.
void appendStringsToListUnique(igStringRefList* list, const igStringRefList* other);
// Prefixes every non-empty entry that does not begin with `skip` (every one when skip is 0).
void prefixStringsInList(const char* prefix, igStringRefList* list, char skip);

}  // namespace Qen
}  // namespace Zez
