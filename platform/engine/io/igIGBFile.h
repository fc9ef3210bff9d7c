#pragma once
// Engine object archives: a graph of engine objects in one binary file, standing where the
// engine's scene files stood (data caches, saved infos).
//
// Layout, all integers little endian:
//   "QIGB", u32 format version (1)
//   u32 string count, then per string: u32 length, bytes
//   u32 object count, then per object:
//     u32 class name (string index)
//     u32 field count, then per field: u32 name (string index), u8 kind, u32 payload length,
//       payload: value kinds their raw bytes; strings a string index; string arrays one string
//       index per element; object references an object index (0xFFFFFFFF for none), arrays of
//       them one index per element
//     u8 list contents: 0 none; 1 raw elements (u32 element size, u32 count, bytes);
//       2 strings (u32 count, string indexes); 3 objects (u32 count, object indexes)
//   u32 root count, then the root objects' indexes
// Only persistent fields of persistable classes are written. Reading creates each object by
// class name (defaults applied) and sets fields by name, so fields added to a class since the
// file was written keep their defaults, and names or kinds the class no longer has are
// reported and skipped. A counted reference that would close a cycle (which could never be
// freed) is cut and reported. A reference past the object table, an object of the wrong class
// for its field or list, or none in a field its class always fills marks the archive damaged:
// it is reported as an error naming the archive and nothing is read. Once everything is set,
// each object's postFileRead runs in file order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/core/igCoreFwd.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez {
inline namespace Core {

class igObjectList;

class igIGBFile {
 public:
  static constexpr uint32_t kFormatVersion = 1;
  static constexpr uint32_t kNone = 0xFFFFFFFFu;

  // Writes the graph reachable from the roots; the number of objects written, or 0 when the
  // file cannot be written.
  static int32_t write(const char* path, igObjectList* roots);
  // The roots of the archive, or null when the file cannot be read or is not an archive.
  static igSmartPointer<igObjectList> read(const char* path);

  // The same on memory.
  static std::string writeToMemory(igObjectList* roots);
  static igSmartPointer<igObjectList> readFromMemory(const void* data, size_t size);
  // The file `read` is reading on this thread (null outside a read, and for memory reads).
  static const char* getReadingPath();
};

}  // namespace Core
}  // namespace Zez
