#include "BaseKit/logging/qenFileDumper.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BaseKit/text/qenString.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenFileDumperConfig, BaseKit, IG_CONCRETE)
void qenFileDumperConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(interval).def(5.0f);
}

IG_IMPLEMENT_CLASS(qenFileDumperStreamConfig, BaseKit, IG_CONCRETE)
void qenFileDumperStreamConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(enabled).def(true);
  IG_F(maxLines).def(1000);
  IG_F(maxTime).def(300.0f);
  IG_F(folder).def("Misc");
  IG_F(fileExtension).def("sql");
  IG_F(lineSuffix).def("");
}

IG_IMPLEMENT_CLASS(qenFileDumperStream, BaseKit, IG_CONCRETE,
                   IG_DEPENDS(qenFileDumperStreamConfig, igStringRefList, igFile))
void qenFileDumperStream::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name);
  IG_F(config).construct();
  IG_F(elapsed).def(0.0f);
  IG_F(lines).construct();
  IG_F(fileIndex).def(0);
  IG_F(baseFilename).def("Startup");
  IG_F(path).def("");
  IG_F(file).construct();
}

IG_IMPLEMENT_CLASS(qenFileDumperStreamList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenFileDumperStream))
IG_NO_FIELDS(qenFileDumperStreamList)

IG_IMPLEMENT_CLASS(qenFileDumper, BaseKit, IG_CONCRETE, IG_DEPENDS(qenFileDumperStreamList, qenFileDumperConfig))
void qenFileDumper::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(streams).construct().transient();
  IG_F(config).construct().transient();
}

namespace fileDumper {

igSmartPointer<qenFileDumper>& instance() {
  static igSmartPointer<qenFileDumper> dumper;
  return dumper;
}

}  // namespace fileDumper

// ---------------------------------------------------------------------------------------------

bool qenFileDumperStream::fullInit(const char* name, const char* baseFilename, igRegistry* registry) {
  if (registry != nullptr) {
    const std::string section = std::string("FileDumper_") + (name ? name : "");
    _config->readFromRegistry(registry, section.c_str(), true, true);
  }
  if (!isEnabled()) return true;
  const std::string folder = GetOutputPath(_config->_folder.isNull() ? "" : _config->getFolder());
  if (!ensureDirectoryExists(folder.c_str())) return false;
  return init(name, folder.c_str(), baseFilename);
}

bool qenFileDumperStream::init(const char* name, const char* path, const char* baseFilename) {
  _name = name;
  _path = path;
  _baseFilename = baseFilename;
  _fileIndex = firstFreeFileIndex();
  return true;
}

int32_t qenFileDumperStream::firstFreeFileIndex() const {
  const std::string prefix = std::string(_baseFilename.isNull() ? "" : _baseFilename.c_str()) + "_";
  const std::string suffix = std::string(".") + (_config->_fileExtension.isNull() ? "" : _config->getFileExtension());
  int32_t next = 0;
  for (const std::string& entry : qplat::listDirectory(_path.isNull() ? "" : _path.c_str())) {
    if (entry.size() <= prefix.size() + suffix.size()) continue;
    if (qplat::_strnicmp(entry.c_str(), prefix.c_str(), prefix.size()) != 0) continue;
    if (qplat::_stricmp(entry.c_str() + entry.size() - suffix.size(), suffix.c_str()) != 0) continue;
    const std::string digits = entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const long number = std::strtol(digits.c_str(), nullptr, 10);
    if (number >= next && number < INT32_MAX) next = static_cast<int32_t>(number) + 1;
  }
  return next;
}

bool qenFileDumperStream::dumpString(const char* text) {
  if (!isEnabled()) return true;
  if (_lines->getCount() == 0) _elapsed = 0.0f;  // a batch ages from its first line
  _lines->append(text ? text : "");
  return true;
}

void qenFileDumperStream::pulse(float elapsedSeconds, unsigned char) {
  if (isFlushed()) return;
  _elapsed += elapsedSeconds;
  const int32_t count = _lines->getCount();
  const int32_t maxLines = _config->getMaxLines();
  const float maxTime = _config->getMaxTime();
  if (maxLines > 0 && count >= maxLines) {
    NETBASE_LOG(LogSevInfo, Log::FileDumper, "Dumping %s because %d lines >= config %d lines", getName(), count,
                maxLines);
    flush();
  } else if (maxTime > 0.0f && _elapsed >= maxTime) {
    NETBASE_LOG(LogSevInfo, Log::FileDumper, "Dumping %s because %g seconds >= config %g seconds", getName(),
                static_cast<double>(_elapsed), static_cast<double>(maxTime));
    flush();
  }
}

bool qenFileDumperStream::flush() {
  if (isFlushed()) return true;
  std::string fileName;
  // Never write over a batch that is already there (another process of the same id, or one
  // created since start-up).
  do {
    char name[64];
    std::snprintf(name, sizeof(name), "_%d.", _fileIndex);
    fileName = std::string(_path.c_str() ? _path.c_str() : "") + "\\" +
               (_baseFilename.c_str() ? _baseFilename.c_str() : "") + name +
               (_config->_fileExtension.isNull() ? "" : _config->getFileExtension());
    ++_fileIndex;
  } while (qplat::fileExists(fileName) && _fileIndex < INT32_MAX);
  return flushToFile(fileName.c_str());
}

bool qenFileDumperStream::flushToFile(const char* fileName) {
  if (_file == nullptr || _file->fopen(fileName, "w") == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::FileDumper, "Unable to open %s file %s", getName(), fileName);
    return false;
  }
  const char* suffix = _config->getLineSuffix();
  for (int32_t i = 0; i < _lines->getCount(); ++i) {
    // Lines of any length are written whole.
    _file->fputs(_lines->get(i));
    if (suffix != nullptr && suffix[0] != '\0') _file->fputs(suffix);
    _file->fputc('\n');
  }
  _file->fclose();
  _lines->removeAll();
  return true;
}

bool qenFileDumperStream::cleanup() {
  if (!isEnabled()) return true;
  if (!flush()) return false;
  if (qenPulseManager* manager = qenPulseManager::getInstance()) manager->unregisterObject(this);
  return true;
}

// ---------------------------------------------------------------------------------------------

qenFileDumper* qenFileDumper::getInstance() { return fileDumper::instance(); }

qenFileDumperStream* qenFileDumper::getStream(int streamId) const {
  return _streams != nullptr ? _streams->get(streamId) : nullptr;
}

int qenFileDumper::getStreamId(const char* name) {
  const qenFileDumper* dumper = getInstance();
  if (dumper == nullptr || name == nullptr) return -1;
  for (int32_t i = 0; i < dumper->_streams->getCount(); ++i) {
    const qenFileDumperStream* stream = dumper->_streams->get(i);
    if (stream->getConfig()->getEnabled() && !stream->_name.isNull() && qplat::_stricmp(stream->getName(), name) == 0) {
      return i;
    }
  }
  return -1;
}

bool qenFileDumper::dumpString(int streamId, const char* text) {
  const qenFileDumper* dumper = getInstance();
  qenFileDumperStream* stream = dumper != nullptr ? dumper->getStream(streamId) : nullptr;
  return stream != nullptr && stream->dumpString(text);
}

bool qenFileDumper::dumpString(const char* streamName, const char* text) {
  const int id = getStreamId(streamName);
  if (id < 0) {
    NETBASE_LOG(LogSevWarning, Log::FileDumper, "Attempt to dump to stream %s, which was not found: %s",
                streamName ? streamName : "", text ? text : "");
    return false;
  }
  return dumpString(id, text);
}

bool qenFileDumper::initFromNugget(igRegistry* registry) {
  if (registry != nullptr) _config->readFromRegistry(registry, "FileDumper", true, true);

  igSmartPointer<igStringRefList> names = igStringRefList::_instantiateRef();
  qenString(_param.isNull() ? "" : _param.c_str()).tokenize(',', names);
  if (names->getCount() == 0) {
    NETBASE_LOG(LogSevFatal, Log::FileDumper,
                "Nugget qenFileDumper must be given a list of streams to initialize as a parameter");
    return false;
  }
  const igStringRef puid = getInstanceString(registry, "puid", "");
  if (puid.isEmpty()) {
    NETBASE_LOG(LogSevFatal, Log::FileDumper, "qenFileDumper nugget can't be used on a server with no puid.");
    return false;
  }
  bool allStarted = true;
  for (int32_t i = 0; i < names->getCount(); ++i) {
    igSmartPointer<qenFileDumperStream> stream = qenFileDumperStream::_instantiateRef();
    if (stream->fullInit(names->get(i), puid.c_str(), registry)) {
      _streams->append(stream);
    } else {
      NETBASE_LOG(LogSevError, Log::FileDumper, "Unable to init file dumper %s", names->get(i));
      allStarted = false;
    }
  }
  if (!allStarted) return false;
  fileDumper::instance() = this;
  return true;
}

bool qenFileDumper::finalInit(igRegistry*) {
  const uint8_t interval = qenPulseManager::createNewInterval(_config->getInterval(), "FileDumper");
  if (qenPulseManager* manager = qenPulseManager::getInstance()) {
    for (int32_t i = 0; i < _streams->getCount(); ++i) {
      qenFileDumperStream* stream = _streams->get(i);
      if (stream->getConfig()->getEnabled()) manager->registerPulse(stream, interval);
    }
  }
  return true;
}

void qenFileDumper::cleanup() {
  for (int32_t i = 0; i < _streams->getCount(); ++i) _streams->get(i)->cleanup();
  _streams->removeAll();
  if (fileDumper::instance() == this) fileDumper::instance() = nullptr;
}

}  // namespace Zez::Qen
