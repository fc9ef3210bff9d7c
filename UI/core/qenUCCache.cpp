#include "UI/core/qenUCCache.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "NetBase/logger/LogCategories.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"
#include "platform/os/FileTimes.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

namespace ucCacheManager {

// One hour in file-time units (100 ns).
constexpr uint64_t kHour = 36000000000ull;

uint64_t systemClock() { return qplat::fileTimeValue(qplat::localFileTimeNow()); }
qenUCCacheManager::Clock g_clock = &systemClock;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

std::string withoutExtension(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of("\\/");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

// The name relative to the output folder when it lies in it (any case), else unchanged.
std::string relativeToOutput(const std::string& path) {
  const std::string root = GetGameOutputPath();
  if (root.empty() || path.size() <= root.size() || qplat::_strnicmp(path.c_str(), root.c_str(), root.size()) != 0)
    return path;
  size_t start = root.size();
  while (start < path.size() && isSeparator(path[start])) ++start;
  return path.substr(start);
}

// Whether the real path of `path` lies inside the output folder.
bool staysInOutput(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path root = std::filesystem::weakly_canonical(qplat::resolvePath(GetOutputPath(""), true), ec);
  if (ec) return false;
  const std::filesystem::path full = std::filesystem::weakly_canonical(qplat::resolvePath(path, true), ec);
  if (ec) return false;
  const std::filesystem::path inside = full.lexically_relative(root);
  return !inside.empty() && *inside.begin() != ".." && inside.is_relative();
}

bool deleteFile(const std::string& path) {
  std::error_code ec;
  const bool removed = std::filesystem::remove(qplat::resolvePath(path), ec);
  qplat::invalidatePathCache();
  return removed && !ec;
}

// Creates the folder part of the path (with its parents); false when it cannot be made.
bool makeFolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return false;
  std::error_code ec;
  const std::string folder = qplat::resolvePath(path.substr(0, slash), true);
  const bool made = std::filesystem::create_directories(folder, ec);
  qplat::invalidatePathCache();
  return made && !ec;
}

enum class Which { Creation, LastAccess };

uint64_t fileTime(const char* name, Which which) {
  const std::string path = qenUCCacheManager::getFullOutputPath(name);
  FILE* file = qplat::openFile(path, "rb");
  if (!file) {
    NETBASE_LOG(LogSevError, Log::Texture, "Could not open file at %s", path.c_str());
    return 0;
  }
  std::fclose(file);
  const std::optional<qplat::FileTimes> times = qplat::getLocalFileTimes(qplat::resolvePath(path));
  if (!times) {
    if (which == Which::Creation)
      NETBASE_LOG(LogSevError, Log::Texture, "Could not read the file's creation time, for file %s", path.c_str());
    else
      NETBASE_LOG(LogSevError, Log::Texture, "Could not read the file's last access time, for file %s", path.c_str());
    return 0;
  }
  return qplat::fileTimeValue(which == Which::Creation ? times->creation : times->lastAccess);
}

}  // namespace ucCacheManager

IG_IMPLEMENT_CLASS(qenUCCacheManagerConfig, UI, IG_CONCRETE)
void qenUCCacheManagerConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxFiles).def(0);
  IG_F(maxHours).def(0);
  IG_F(useCreationTime).def(false);
}

IG_IMPLEMENT_CLASS(qenUCCacheEntry, UI, IG_CONCRETE)
void qenUCCacheEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(filename);
  IG_F(time).def(uint64_t{0});
}

std::string qenUCCacheEntry::getFullFilename() const {
  return qenUCCacheManager::getFullOutputPath(_filename ? _filename.c_str() : "") + ".dds";
}

IG_IMPLEMENT_CLASS(qenUCCacheEntryList, UI, IG_CONCRETE | IG_ELEMENT(qenUCCacheEntry))
IG_NO_FIELDS(qenUCCacheEntryList)

IG_IMPLEMENT_CLASS(qenUCCacheManager, UI, IG_CONCRETE, IG_DEPENDS(qenUCCacheManagerConfig, qenUCCacheEntryList))
void qenUCCacheManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(config).construct();
  IG_F(entries).construct();
}

void qenUCCacheManager::setClock(Clock clock) {
  ucCacheManager::g_clock = clock ? clock : &ucCacheManager::systemClock;
}

std::string qenUCCacheManager::getFullOutputPath(const char* name) {
  if (!name) name = "";
  if (name[0] != 0 && name[1] == ':') return name;
  return GetOutputPath(name);
}

uint64_t qenUCCacheManager::getFileCreationTime(const char* name) {
  return ucCacheManager::fileTime(name, ucCacheManager::Which::Creation);
}

uint64_t qenUCCacheManager::getFileLastAccessTime(const char* name) {
  return ucCacheManager::fileTime(name, ucCacheManager::Which::LastAccess);
}

bool qenUCCacheManager::fileExists(const char* name) {
  FILE* file = qplat::openFile(getFullOutputPath(name), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

bool qenUCCacheManager::isSafeName(const char* name) {
  if (!name || !*name) return false;
  int32_t separators = 0;
  bool partHasOther = false;  // the current part holds something besides dots
  size_t partLength = 0;
  for (const char* c = name;; ++c) {
    if (*c == 0 || ucCacheManager::isSeparator(*c)) {
      if (partLength == 0 || !partHasOther) return false;
      if (*c == 0) return true;
      if (++separators > 1) return false;
      partLength = 0;
      partHasOther = false;
      continue;
    }
    const unsigned char u = static_cast<unsigned char>(*c);
    if (!std::isalnum(u) && u != '_' && u != '.' && u != '-') return false;
    if (u != '.') partHasOther = true;
    ++partLength;
  }
}

uint64_t qenUCCacheManager::entryTime(const char* name) const {
  return _config->getUseCreationTime() ? getFileCreationTime(name) : getFileLastAccessTime(name);
}

std::string qenUCCacheManager::pathOf(const qenUCCacheEntry* entry) const {
  return getFullOutputPath(entry->getFilename() ? entry->getFilename() : "") + _extension;
}

void qenUCCacheManager::init(igRegistry* registry, const char* sectionName, const char* subFolder,
                             const char* extension) {
  _extension = extension ? extension : "";
  const std::string folder = getFullOutputPath(subFolder);
  if (registry) _config->readFromRegistry(registry, sectionName, false, true);
  for (const qplat::FoundFile& found : qplat::listFiles(folder + "*" + _extension)) {
    if (found.isFolder) continue;
    const std::string path = folder + found.name;
    if (_entries->getCount() < _config->getMaxFiles()) {
      igSmartPointer<qenUCCacheEntry> entry = qenUCCacheEntry::_instantiateRef();
      entry->setTime(entryTime(path.c_str()));
      entry->setFilename(ucCacheManager::withoutExtension(ucCacheManager::relativeToOutput(path)).c_str());
      _entries->append(entry.get());
    } else if (!ucCacheManager::deleteFile(path)) {
      NETBASE_LOG(LogSevInfo, Log::Texture, "Could not delete cached file %s", path.c_str());
    }
  }
  removeExpiredEntries();
}

qenUCCacheEntry* qenUCCacheManager::add(const char* name, const void* data, uint32_t size) {
  // Names come from downloaded items: they must name a file inside the cache and nothing else.
  if (!isSafeName(name) || !ucCacheManager::staysInOutput(getFullOutputPath(name))) {
    NETBASE_LOG(LogSevError, Log::Texture, "Refusing cached file name %s", name ? name : "(null)");
    return nullptr;
  }
  while (_entries->getCount() >= _config->getMaxFiles()) {
    const int32_t victim = findVictim();
    if (victim < 0) break;
    if (!remove(victim)) return nullptr;
  }
  const int32_t at = find(name);
  if (at >= 0) return _entries->get(at);

  igSmartPointer<qenUCCacheEntry> entry = qenUCCacheEntry::_instantiateRef();
  entry->setFilename(name);
  _entries->append(entry.get());
  const std::string path = pathOf(entry.get());
  FILE* file = qplat::openFile(path, "wb");
  if (!file && ucCacheManager::makeFolderOf(path)) file = qplat::openFile(path, "wb");
  if (!file) {
    NETBASE_LOG(LogSevError, Log::Texture, "Could not open file stream at %s", path.c_str());
    return nullptr;
  }
  const bool written = size > 0 && data && std::fwrite(data, size, 1, file) == 1;
  if (!written) {
    NETBASE_LOG(LogSevError, Log::Texture, "Could not save file %s", path.c_str());
    std::fclose(file);
    return nullptr;
  }
  std::fclose(file);
  qplat::invalidatePathCache();
  const std::string timed = getFullOutputPath(name) + _extension;
  entry->setTime(entryTime(timed.c_str()));
  return entry.get();
}

int32_t qenUCCacheManager::find(const char* name) {
  if (!name) return -1;
  for (int32_t i = 0; i < _entries->getCount(); ++i) {
    const qenUCCacheEntry* entry = _entries->get(i);
    const char* own = entry ? entry->getFilename() : nullptr;
    if (!own || qplat::_stricmp(own, name) != 0) continue;
    if (fileExists(pathOf(entry).c_str())) return i;
    _entries->remove(i);
    return -1;
  }
  return -1;
}

bool qenUCCacheManager::remove(const char* name) {
  if (!name) return false;
  return remove(find(name));
}

bool qenUCCacheManager::remove(int32_t index) {
  if (index < 0 || index >= _entries->getCount()) return false;
  if (const qenUCCacheEntry* entry = _entries->get(index)) {
    const std::string path = pathOf(entry);
    // Only files inside the output folder are ever deleted, whatever the entry names.
    if (ucCacheManager::staysInOutput(path)) ucCacheManager::deleteFile(path);
  }
  _entries->remove(index);
  return true;
}

bool qenUCCacheManager::removeAll() {
  while (_entries->getCount() > 0) {
    if (!remove(0)) return false;
  }
  return true;
}

int32_t qenUCCacheManager::findVictim() const {
  int32_t victim = -1;
  for (int32_t i = 0; i < _entries->getCount(); ++i) {
    const qenUCCacheEntry* entry = _entries->get(i);
    if (!entry) continue;
    if (victim < 0 || entry->compareTime(_entries->get(victim)->getTime()) < 0) victim = i;
  }
  return victim;
}

bool qenUCCacheManager::removeExpiredEntries() {
  const uint64_t now = ucCacheManager::g_clock();
  // Unsigned: a negative limit keeps everything.
  const uint64_t limit = static_cast<uint32_t>(_config->getMaxHours());
  bool removed = false;
  for (int32_t i = 0; i < _entries->getCount();) {
    const qenUCCacheEntry* entry = _entries->get(i);
    const uint64_t age = entry ? (now - entry->getTime()) / ucCacheManager::kHour : 0;
    if (entry && age > limit && remove(i)) {
      removed = true;
      continue;
    }
    ++i;
  }
  return removed;
}

}  // namespace Zez::Qen
