#pragma once
// Meta enumerations: an ordered table of (name, value) entries that converts between the names
// files store and the 32-bit values code and packets use. Several names may share a value
// (aliases); a value answers with its first declared name. Every enumeration created is kept
// in a process-wide registry searchable by name ignoring case.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

class igMetaEnum : public igObject {
  IG_DECLARE_CLASS(igMetaEnum, igObject)

 public:
  // A new enumeration from `count` names and values (copied), added to the registry. Never
  // freed.
  static igMetaEnum* createMetaEnum(const char* name, const char* const* names, const int32_t* values, int32_t count);
  // Registry look-up ignoring ASCII case; the first created of that name.
  static igMetaEnum* findMetaEnum(const char* name);
  static int32_t getMetaEnumCount();
  static igMetaEnum* getMetaEnumByIndex(int32_t index);

  const char* getName() const { return _name.c_str(); }
  // 0 when `name` (compared exactly) is an entry, its value stored in *value; -1 otherwise.
  int32_t getEnumValue(const char* name, int32_t* value) const;
  int32_t getEnumValue(const char* name, int32_t& value) const { return getEnumValue(name, &value); }
  // The first declared name of `value`, or null.
  const char* getEnumName(int32_t value) const;
  int32_t getEnumCount() const { return static_cast<int32_t>(_entries.size()); }
  const char* getIndexedEnumName(int32_t index) const;
  int32_t getIndexedEnumValue(int32_t index) const;

 private:
  struct Entry {
    std::string name;
    int32_t value;
  };
  std::string _name;
  std::vector<Entry> _entries;
};

}  // namespace Core
}  // namespace Zez
