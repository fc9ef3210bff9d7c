#include "platform/engine/io/igRegistry.h"

#include <string>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/system/igReport.h"
#include "platform/os/UserText.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igRegistry, igCore, IG_CONCRETE, IG_DEPENDS(igFile))

void igRegistry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(registryFile).transient();
}

namespace registry {

bool isAbsolute(const char* path) {
  if (path[0] == '/' || path[0] == '\\') return true;
  return path[0] != '\0' && path[1] == ':';
}

}  // namespace registry

bool igRegistry::readFile(const char* path, igIniTable& into, igSmartPointer<igFile>* fileOut) const {
  if (!path || !*path) return false;
  // Created through the meta object, so a replacement file class (archives) serves it too.
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || !file->fopen(path, "rb")) return false;

  const std::string text = file->readToEnd();
  file->fclose();

  into.setCaseInsensitive(_table.isCaseInsensitive());
  // The file's own bytes reach the terminal: control bytes are shown escaped and a long line
  // is cut, so a damaged file can neither steer the terminal nor flood it.
  const std::string shownPath = qplat::printableText(path);
  into.parse(text, [&shownPath](int line, std::string_view content, const char* reason) {
    igReport(kReportWarning, "%s(%d): %s: %s", shownPath.c_str(), line, reason,
             qplat::printableText(content, 120).c_str());
  });
  if (fileOut) *fileOut = file;
  return true;
}

bool igRegistry::load(const char* path, const char* directory) {
  if (!path) return false;
  std::string full = path;
  if (directory && *directory && std::string_view(directory) != "." && !registry::isAbsolute(path)) {
    full = directory;
    if (full.back() != '/' && full.back() != '\\') full += '/';
    full += path;
  }
  igIniTable table;
  igSmartPointer<igFile> file;
  if (!readFile(full.c_str(), table, &file)) return false;
  _table = std::move(table);
  _registryFile = file;
  return true;
}

bool igRegistry::merge(const char* path, bool overwrite) {
  igIniTable other;
  if (!readFile(path, other, nullptr)) return false;
  _table.merge(other, overwrite);
  return true;
}

bool igRegistry::getValue(int section, const char* key, const char*& out, const char* defaultValue) const {
  const char* v = key ? _table.findValue(section, key) : nullptr;
  out = v ? v : defaultValue;
  return v != nullptr;
}

bool igRegistry::getValue(int section, const char* key, int32_t& out, int32_t defaultValue) const {
  const char* v = key ? _table.findValue(section, key) : nullptr;
  if (v && igIniParseInt(v, out)) return true;
  out = defaultValue;
  return false;
}

bool igRegistry::getValue(int section, const char* key, float& out, float defaultValue) const {
  const char* v = key ? _table.findValue(section, key) : nullptr;
  if (v && igIniParseFloat(v, out)) return true;
  out = defaultValue;
  return false;
}

bool igRegistry::getValue(int section, const char* key, bool& out, bool defaultValue) const {
  const char* v = key ? _table.findValue(section, key) : nullptr;
  if (v && igIniParseBool(v, out)) return true;
  out = defaultValue;
  return false;
}

void igRegistry::userCopyFrom(const igObject* source, igCopyMap* map) {
  Base::userCopyFrom(source, map);
  if (const igRegistry* other = dynamicCast(source)) _table = other->_table;
}

}  // namespace Core
}  // namespace Zez
