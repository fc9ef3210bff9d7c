#include "BaseKit/data/qenPigManager.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BaseKit/data/qenFileHelpers.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMemoryPool.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

namespace pigManager {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The path without the game path and the one separator after it, when it begins with the game
// path. Letter case and the kind of separator do not matter: on this system the game path is
// written with slashes while stored names use backslashes.
std::string stripGamePath(std::string path) {
  const char* game = GetGamePath();
  const size_t n = game ? std::strlen(game) : 0;
  if (n == 0 || path.size() < n) return path;
  for (size_t i = 0; i < n; ++i) {
    const char a = path[i], b = game[i];
    const bool same = (isSeparator(a) && isSeparator(b)) ||
                      std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    if (!same) return path;
  }
  if (path.size() == n) return std::string();
  if (!isSeparator(path[n])) return path;
  return path.substr(n + 1);
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string backslashes(std::string text) {
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

}  // namespace pigManager

// --- configuration -----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPigManagerConfig, BaseKit, IG_CONCRETE)

void qenPigManagerConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(usePigs).def(false);
  IG_F(verifyChecksums).def(false);
}

// --- the manager -------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPigManager, BaseKit, IG_CONCRETE)

void qenPigManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(config).construct().transient();
  IG_F(pigFiles).construct().transient();
  IG_F(index).construct().transient();
}

void qenPigManager::showCorruptionError(const char* path) {
  if (s_errorHandler) s_errorHandler(path);
}

void qenPigManager::endAfterCorruption() {
  // The handler has told the user; nothing can be served from a damaged archive.
  if (theLogger) theLogger->flush();
  std::exit(EXIT_FAILURE);
}

bool qenPigManager::initFromNugget(igRegistry* registry) {
  s_instance = this;
  if (!registry) return true;
  _config->readFromRegistry(registry, "PigManager", true, true);
  return _config->_usePigs ? initPigs() : true;
}

bool qenPigManager::initPigs() {
  const std::string folder = GetFullPath("piggs");
  igSmartPointer<igStringRefList> names = getFileList(folder.c_str(), "");
  if (!names || names->getCount() == 0) {
    NETBASE_LOG(LogSevFatal, Log::Pig, "Attempted to use pig files but no pig directory was found.");
    return false;
  }
  qenPigFileInterface::setVerifyChecksums(_config->_verifyChecksums);
  unsigned total = 0;
  for (int32_t i = 0; i < names->getCount(); ++i) {
    const char* name = names->get(i);
    if (!hasExtension(name, "pig")) {
      NETBASE_LOG(LogSevWarning, Log::Pig, "Extra file in pig directory %s, ignoring", name);
      continue;
    }
    const std::string path = MakeFullPath("piggs", name);
    igSmartPointer<qenPigFileInterface> archive = qenPigFileInterface::createFromFile(path.c_str());
    if (!archive) {
      NETBASE_LOG(LogSevWarning, Log::Pig, "Failed to load pig file %s", name);
      showCorruptionError(name);
      endAfterCorruption();
    }
    NETBASE_LOG(LogSevInfo, Log::Pig, "Opened pig file %s", name);
    total += archive->getFileCount();
    _pigFiles->append(archive.get());
  }
  initIndex(total);
  redirectEngine(true);
  return true;
}

bool qenPigManager::initWithPig(qenPigFileInterface* archive) {
  if (!archive) return false;
  _config->_usePigs = true;
  _pigFiles->append(archive);
  initIndex(archive->getFileCount());
  redirectEngine(true);
  return true;
}

bool qenPigManager::initIndex(unsigned expected) {
  _index->startBatch(expected);
  for (int32_t a = 0; a < _pigFiles->getCount(); ++a) {
    qenPigFileInterface* archive = _pigFiles->get(a);
    const unsigned count = archive->getFileCount();
    for (unsigned i = 0; i < count; ++i) {
      const char* name = archive->getFileName(i);
      if (name && *name) _index->batchEntry(name, archive, i);
    }
  }
  _index->endBatch();
  return true;
}

void qenPigManager::redirectEngine(bool toArchives) {
  if (toArchives) {
    igFile::getClassMetaSafe()->setAbstractProxy(&qenPigWrapper::getClassMetaSafe);
    igFolder::getClassMetaSafe()->setAbstractProxy(&qenPigFolder::getClassMetaSafe);
  } else {
    igFile::getClassMetaSafe()->setAbstractProxy(nullptr);
    igFolder::getClassMetaSafe()->setAbstractProxy(&igWin32Folder::getClassMetaSafe);
  }
}

void qenPigManager::cleanupPigs() {
  _index->removeAll();
  _pigFiles->removeAll();
  redirectEngine(false);
}

void qenPigManager::cleanup() {
  if (_config->_usePigs) cleanupPigs();
  if (s_instance == this) s_instance = nullptr;
}

bool qenPigManager::findFile(const char* path, qenPigFileInterface** archive, unsigned* index) const {
  if (!path) return false;
  const std::string name = pigManager::stripGamePath(pigManager::lower(path));
  const void* data = nullptr;
  unsigned size = 0;
  if (!_index->findEntry(name.c_str(), &data, &size)) return false;
  if (archive) *archive = static_cast<qenPigFileInterface*>(const_cast<void*>(data));
  if (index) *index = size;
  return true;
}

bool qenPigManager::findFirstPrefixMatch(const char* prefix, int* first, int* count) const {
  if (!prefix) return false;
  const std::string text = pigManager::lower(pigManager::stripGamePath(prefix));
  return _index->findFirstPrefixMatch(text.c_str(), first, count);
}

bool fileExists(const char* path) {
  const qenPigManager* manager = qenPigManager::getInstance();
  if (manager && manager->usesPigs() && manager->fileExists(path)) return true;
  return path && qplat::fileExists(GetFullPath(path));
}

// --- files -----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPigWrapper, BaseKit, IG_CONCRETE)

void qenPigWrapper::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(realFile);
  IG_F(fileMemory);
}

void qenPigWrapper::releaseMemory() {
  if (_fileMemory) igMemory::igFree(_fileMemory);
  _fileMemory = nullptr;
}

void qenPigWrapper::userRelease() {
  _realFile = nullptr;
  _fileHandle = nullptr;
  releaseMemory();
  Base::userRelease();
}

igFile* qenPigWrapper::fopen(const char* name, const char* mode) {
  _fileName = name;
  const int32_t engineMode = modeFromText(mode);
  if (engineMode < 0) {
    NETBASE_LOG(LogSevAssert, Log::Pig, "File mode %s is not supported for qenPigWrapper files.", mode ? mode : "");
    return nullptr;
  }
  return open(engineMode) == kSuccess ? this : nullptr;
}

int qenPigWrapper::openDiskFile(int32_t mode) {
  auto disk = igSmartPointer<igFile>::adopt(static_cast<igFile*>(igFile::getClassMetaSafe()->createInstanceNoProxy()));
  if (!disk) return kFailure;
  disk->setFileName(_fileName.c_str());
  if (disk->open(mode) != kSuccess) return kFailure;
  _realFile = disk;
  _fileHandle = disk->getFileHandle();
  return kSuccess;
}

int qenPigWrapper::open(int32_t mode) {
  if (_realFile && _realFile->isOpen()) return kSuccess;
  if (mode == kStoredMode) mode = _openMode;
  _openMode = mode;
  if (mode == kWrite || mode == kAppend || mode == kWriteBinary || mode == kAppendBinary) return openDiskFile(mode);

  const qenPigManager* manager = qenPigManager::getInstance();
  const std::string name = pigManager::backslashes(_fileName.c_str());
  qenPigFileInterface* archive = nullptr;
  unsigned index = 0;
  if (!manager || !manager->findFile(name.c_str(), &archive, &index)) return openDiskFile(mode);

  releaseMemory();
  const unsigned size = archive->getFileSize(index);
  _fileMemory = igMemory::igMalloc(size);
  if (!_fileMemory) {
    NETBASE_LOG(LogSevError, Log::Pig, "Unable to allocate %d bytes for %s", static_cast<int>(size), _fileName.c_str());
    return kFailure;
  }
  if (!archive->getFile(_fileMemory, size, index)) {
    NETBASE_LOG(LogSevError, Log::Pig, "Unable to read %s from pig file", _fileName.c_str());
    releaseMemory();
    qenPigManager::showCorruptionError(_fileName.c_str());
    qenPigManager::endAfterCorruption();
  }
  auto memory = igSmartPointer<qenMemoryFile>::adopt(qenMemoryFile::_instantiate());
  memory->setFileName(_fileName.c_str());
  memory->init(_fileMemory, static_cast<int>(size));
  _realFile = memory;
  const int result = memory->open(mode);
  _fileHandle = memory->getFileHandle();
  return result;
}

int qenPigWrapper::close() {
  if (!_realFile) return kFailure;
  const int result = _realFile->close();
  _realFile = nullptr;
  _fileHandle = nullptr;
  return result;
}

int qenPigWrapper::fclose() {
  if (!_realFile) return EOF;
  const int result = _realFile->fclose();
  _realFile = nullptr;
  _fileHandle = nullptr;
  return result;
}

int qenPigWrapper::fread(void* destination, size_t elementSize, size_t count) {
  return _realFile ? _realFile->fread(destination, elementSize, count) : -1;
}
int qenPigWrapper::fwrite(const void* source, size_t elementSize, size_t count) {
  return _realFile ? _realFile->fwrite(source, elementSize, count) : -1;
}
int qenPigWrapper::fprintf(const char* format, ...) {
  if (!_realFile) return -1;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  if (length < 0) return -1;
  return _realFile->fwrite(text.data(), text.size(), 1);
}
int qenPigWrapper::fflush() { return _realFile ? _realFile->fflush() : -1; }
int qenPigWrapper::fgetc() { return _realFile ? _realFile->fgetc() : -1; }
int qenPigWrapper::ungetc(int c) { return _realFile ? _realFile->ungetc(c) : -1; }
int qenPigWrapper::fputc(int c) { return _realFile ? _realFile->fputc(c) : -1; }
char* qenPigWrapper::fgets(char* destination, int count) {
  return _realFile ? _realFile->fgets(destination, count) : nullptr;
}
int qenPigWrapper::fputs(const char* text) { return _realFile ? _realFile->fputs(text) : -1; }
int qenPigWrapper::fputws(const char16_t* text) { return _realFile ? _realFile->fputws(text) : -1; }
int qenPigWrapper::fseek(int64_t offset, int origin) { return _realFile ? _realFile->fseek(offset, origin) : -1; }
int64_t qenPigWrapper::ftell() { return _realFile ? _realFile->ftell() : -1; }

// --- folders ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenPigFolder, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenPigFolder)

igSmartPointer<igStringRefList> qenPigFolder::list(bool files, bool folders) {
  const qenPigManager* manager = qenPigManager::getInstance();
  std::string prefix =
      pigManager::lower(pigManager::backslashes(pigManager::stripGamePath(getName() ? getName() : "")));
  if (prefix.empty() || prefix.back() != '\\') prefix += '\\';
  int first = 0, count = 0;
  if (!manager || !manager->findFirstPrefixMatch(prefix.c_str(), &first, &count)) {
    NETBASE_LOG(LogSevInfo, Log::Pig, "missing folder %s", prefix.c_str());
    if (files && folders) return igWin32Folder::getFilesAndSubFolders();
    return files ? igWin32Folder::getFiles() : igWin32Folder::getSubFolders();
  }
  const size_t p = prefix.size();
  auto out = igSmartPointer<igStringRefList>::adopt(igStringRefList::_instantiate());
  if (folders) {
    std::vector<std::string> subFolders;
    for (int i = first; i < first + count; ++i) {
      const char* rest = manager->getIndexName(i) + p;
      const char* slash = std::strchr(rest, '\\');
      if (!slash) continue;
      std::string name(rest, slash);
      auto at = std::lower_bound(subFolders.begin(), subFolders.end(), name);
      if (at == subFolders.end() || *at != name) subFolders.insert(at, name);
    }
    for (const std::string& name : subFolders) out->append(name.c_str());
  }
  if (files) {
    for (int i = first; i < first + count; ++i) {
      const char* rest = manager->getIndexName(i) + p;
      if (!std::strchr(rest, '\\')) out->append(rest);
    }
  }
  return out;
}

igSmartPointer<igStringRefList> qenPigFolder::getFiles() { return list(true, false); }
igSmartPointer<igStringRefList> qenPigFolder::getSubFolders() { return list(false, true); }
igSmartPointer<igStringRefList> qenPigFolder::getFilesAndSubFolders() { return list(true, true); }

}  // namespace Zez::Qen
