#include "BaseKit/frame/qenNugget.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/PerfCounter.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/io/igFolder.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenNugget, BaseKit, IG_ABSTRACT)
void qenNugget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(param).def("");
}

IG_IMPLEMENT_CLASS(qenNuggetList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenNugget))
IG_NO_FIELDS(qenNuggetList)

IG_IMPLEMENT_CLASS(qenDirectoryOfFilesNugget, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenDirectoryOfFilesNugget)

IG_IMPLEMENT_CLASS(qenNamedFloat, BaseKit, IG_CONCRETE)
void qenNamedFloat::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(value).def(0.0f);
}

IG_IMPLEMENT_CLASS(qenNamedFloatList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenNamedFloat))
IG_NO_FIELDS(qenNamedFloatList)

namespace nugget {
constexpr const char* kServerInstance = "ServerInstance";

int section(igRegistry* registry) { return registry ? registry->findSection(kServerInstance) : -1; }

// The key's value in the section, or the default without the section.
template <class T>
T instanceValue(igRegistry* registry, const char* key, T defaultValue) {
  T value = defaultValue;
  const int s = section(registry);
  if (s >= 0) registry->getValue(s, key, value, defaultValue);
  return value;
}
}  // namespace nugget

bool qenNugget::postBuildInitFromNugget(igRegistry* registry) { return initFromNugget(registry); }

bool qenNugget::finalInit(igRegistry*) { return true; }

void qenNugget::cleanup() {}

bool qenNugget::isOptional() { return false; }

bool qenNugget::getInstanceBool(igRegistry* registry, const char* key, bool defaultValue) {
  return nugget::instanceValue(registry, key, defaultValue);
}

int qenNugget::getInstanceInt(igRegistry* registry, const char* key, int defaultValue) {
  return nugget::instanceValue<int32_t>(registry, key, defaultValue);
}

float qenNugget::getInstanceFloat(igRegistry* registry, const char* key, float defaultValue) {
  return nugget::instanceValue(registry, key, defaultValue);
}

igStringRef qenNugget::getInstanceString(igRegistry* registry, const char* key, const char* defaultValue) {
  return igStringRef(nugget::instanceValue(registry, key, defaultValue));
}

int64_t qenNugget::getInstanceLong(igRegistry* registry, const char* key, int64_t defaultValue) {
  const char* text = nugget::instanceValue<const char*>(registry, key, nullptr);
  return text ? std::strtoll(text, nullptr, 10) : defaultValue;
}

bool qenNugget::buildProfile(igRegistry* registry) {
  const std::string name = std::string("BuildNugget: ") + getMeta()->getName();
  PerfLogCounter timer(name.c_str(), Log::ManagerPerf, 0);
  return buildNuggetFromXML(registry);
}

bool qenNugget::initProfile(igRegistry* registry) {
  const std::string name = std::string("InitNugget: ") + getMeta()->getName();
  PerfLogCounter timer(name.c_str(), Log::ManagerPerf, 0);
  return initFromNugget(registry);
}

bool qenDirectoryOfFilesNugget::buildNuggetFromXML(igRegistry*) {
  const char* configured = getFilePath();
  const std::string folderPath = GetFullPath(configured);
  auto folder = igSmartPointer<igFolder>::adopt(static_cast<igFolder*>(igFolder::getClassMetaSafe()->createInstance()));
  igSmartPointer<igStringRefList> files;
  if (folder) {
    folder->setName(folderPath.c_str());
    files = folder->getFiles();
  }
  if (!files) {
    NETBASE_LOG(LogSevError, Log::Startup, "Unable to load any nugget files from from %s",
                configured ? configured : "");
    return false;
  }
  bool result = true;
  for (int32_t i = 0; i < files->getCount(); ++i)
    if (!processFile(files->get(i))) result = false;
  return result;
}

bool qenNamedFloatList::readFromRegistry(igRegistry* registry, int section) {
  if (registry == nullptr) return false;
  bool result = true;
  for (int key = 0; key < registry->getKeyCount(section); ++key) {
    const char* name = registry->getKeyName(section, key);
    if (name == nullptr) {
      NETBASE_LOG(LogSevError, Log::Generic, "qenNamedFloatList could not read name for item %d", key);
      result = false;
      continue;
    }
    const char* text = nullptr;
    char* end = nullptr;
    float value = 0.0f;
    if (registry->getValue(section, name, text, nullptr) && text != nullptr) {
      errno = 0;
      value = std::strtof(text, &end);
    }
    if (text == nullptr || end == text || errno == ERANGE) {
      NETBASE_LOG(LogSevError, Log::Generic, "qenNamedFloatList could not read float for name %s", name);
      result = false;
      continue;
    }
    igSmartPointer<qenNamedFloat> entry = qenNamedFloat::_instantiateRef();
    entry->setName(name);
    entry->setValue(value);
    insertByName(entry);
  }
  return result;
}

float qenNamedFloatList::findByName(const char* name) const {
  const qenNamedFloat* entry = qenTNamedObjectList<qenNamedFloat>::findByName(name);
  return entry ? entry->getValue() : 0.0f;
}

}  // namespace Zez::Qen
