#pragma once
// The engine's ini registry: named sections of ordered keys with text values, each section
// reached by an index. The text form and look-up rules are those of igIniTable.

#include <cstdint>

#include "platform/engine/core/igObject.h"
#include "platform/engine/io/igFile.h"
#include "platform/engine/io/igIniTable.h"

namespace Zez {
inline namespace Core {

class igRegistry : public igObject {
  IG_DECLARE_CLASS(igRegistry, igObject)

 public:
  // The file the registry was loaded from (closed; it carries the name). Not persistent.
  IG_FIELD(igSmartPointer<igFile>, registryFile)
  IG_GETSET(registryFile, RegistryFile)

  // Section and key look-ups (and merges) ignore ASCII case when on; stored names keep theirs.
  void setCaseInsensitive(bool on) { _table.setCaseInsensitive(on); }
  bool isCaseInsensitive() const { return _table.isCaseInsensitive(); }

  // Replaces the contents with the file's. A relative path is taken inside `directory` when
  // that is given and not "."; the path layer resolves separators and letter case. False,
  // with the contents unchanged, when the file cannot be read. Lines that cannot be placed
  // are reported (warning) and skipped.
  bool load(const char* path, const char* directory = ".");
  // Merges another file: its keys are set or added in the first section of the same name,
  // its other sections are appended. With `overwrite` false existing keys keep their values.
  // A file that cannot be read changes nothing and gives false.
  bool merge(const char* path, bool overwrite);

  int getSectionCount() const { return _table.getSectionCount(); }
  const char* getSectionName(int section) const { return _table.getSectionName(section); }
  int findSection(const char* name) const { return name ? _table.findSection(name) : -1; }
  int getKeyCount(int section) const { return _table.getKeyCount(section); }
  const char* getKeyName(int section, int key) const { return _table.getKeyName(section, key); }

  // True when the section has the key and its text converts to the type; otherwise `out`
  // becomes the default and the result is false.
  bool getValue(int section, const char* key, const char*& out, const char* defaultValue) const;
  bool getValue(int section, const char* key, int32_t& out, int32_t defaultValue) const;
  bool getValue(int section, const char* key, float& out, float defaultValue) const;
  bool getValue(int section, const char* key, bool& out, bool defaultValue) const;

  const igIniTable& getTable() const { return _table; }

  void userCopyFrom(const igObject* source, igCopyMap* map) override;

 private:
  bool readFile(const char* path, igIniTable& into, igSmartPointer<igFile>* file) const;

  igIniTable _table;
};

}  // namespace Core
}  // namespace Zez
