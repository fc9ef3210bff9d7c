#include "GameModel/missions/qenDestinationManager.h"

#include <string>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace destinationManager {

constexpr const char* kFolder = "data\\server\\destinations";

}  // namespace destinationManager

IG_IMPLEMENT_CLASS(qenDestinationEntry, GameModel, IG_CONCRETE)
void qenDestinationEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(destinationName).def("");
  IG_F(locus).def("");
  IG_F(description).def("");
  IG_F(entryNameID).def(0u).transient();
}

void qenDestinationEntry::init() { _entryNameID = makeStringID(_destinationName.c_str()); }

igSmartPointer<qenDestinationEntry> qenDestinationEntry::loadDestination(const char* path) {
  igSmartPointer<igObject> read = readObjectFromXML(path, false);
  // Anything else the file holds is not handed out as an entry.
  return igSmartPointer<qenDestinationEntry>(qenDestinationEntry::dynamicCast(read.get()));
}

int qenDestinationEntry::saveDestination(const char* path) { return writeObjectToXML(this, path) ? 0 : -1; }

IG_IMPLEMENT_CLASS(qenDestinationList, GameModel, IG_CONCRETE | IG_ELEMENT(qenDestinationEntry))
IG_NO_FIELDS(qenDestinationList)

IG_IMPLEMENT_CLASS(qenDestinationEntryMap, GameModel, IG_CONCRETE | IG_ELEMENT(qenDestinationEntry),
                   IG_DEPENDS(qenDestinationEntry, igUnsignedIntMetaField))
IG_NO_FIELDS(qenDestinationEntryMap)

IG_IMPLEMENT_CLASS(qenDestinationManager, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenDestinationList, qenDestinationEntryMap))
void qenDestinationManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(destinationList).construct();
  IG_F(entryMap).construct();
  IG_F(lastFileLoaded).def("");
}

igSmartPointer<qenDestinationManager> qenDestinationManager::s_manager;

bool qenDestinationManager::init() {
  s_manager = qenDestinationManager::_instantiateRef();
  qenDestinationEntry::getClassMetaSafe();
  if (s_manager->loadDestinations() < 0) {
    NETBASE_LOG(LogSevError, Log::Mission, "Error loading destinations");
    return false;
  }
  return true;
}

void qenDestinationManager::cleanup() { s_manager = nullptr; }

int qenDestinationManager::loadDestinations() {
  _destinationList->removeAll();
  const std::string folder = GetFullPath(destinationManager::kFolder);
  const int read =
      readAllXMLFromDirectory(folder.c_str(), qenDestinationList::getClassMetaSafe(), _destinationList.get());
  if (read < 0) return read;
  buildEntryMap();
  return 0;
}

int qenDestinationManager::loadDestinationFile(const char* fileName) {
  if (fileName != nullptr && _lastFileLoaded.c_str() != nullptr &&
      qplat::_stricmp(fileName, _lastFileLoaded.c_str()) == 0)
    return 0;
  // The name is joined into the folder's path: one that could leave the folder is refused.
  if (!isPlainFileName(fileName)) {
    NETBASE_LOG(LogSevError, Log::Mission, "Refusing destination file name %s: it must name a file of %s",
                fileName ? fileName : "(null)", destinationManager::kFolder);
    return -1;
  }
  _lastFileLoaded = fileName;
  _destinationList->removeAll();
  const std::string path = MakeFullPath(destinationManager::kFolder, fileName);
  igSmartPointer<igObject> read = readObjectFromXML(path.c_str(), false);
  if (!read) {
    NETBASE_LOG(LogSevWarning, Log::XML, "Unable to read XML file %s for class %s", path.c_str(), "qenDestinationList");
    return -1;
  }
  if (auto* list = qenDestinationList::dynamicCast(read.get())) {
    NETBASE_LOG(LogSevInfo, Log::XML, "Reading XML file %s (%d objects in list)", path.c_str(), list->getCount());
    _destinationList->concatenate(list);
  } else {
    NETBASE_LOG(LogSevWarning, Log::XML, "XML file %s contained object of type %s (not %s) which is being ignored",
                path.c_str(), read->getMeta()->getName(), "qenDestinationList");
  }
  buildEntryMap();
  return 0;
}

void qenDestinationManager::buildEntryMap() {
  _entryMap->removeAll();
  for (int32_t i = 0; i < _destinationList->getCount(); ++i) {
    qenDestinationEntry* entry = _destinationList->get(i);
    if (entry == nullptr) continue;
    entry->init();
    if (findDestination(entry->getDestinationName()) != nullptr) {
      NETBASE_LOG(LogSevError, Log::Mission, "Attempting to add duplciate destination %s", entry->getDestinationName());
      continue;
    }
    _entryMap->insertEntry(entry);
  }
}

qenDestinationEntry* qenDestinationManager::findDestination(const char* name) const {
  return _entryMap->findById(makeStringID(name));
}

}  // namespace Zez::Qen
