#include "ModelBase/statics/qenNamedStatic.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igFolder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenNamedStatic, ModelBase, IG_ABSTRACT)
void qenNamedStatic::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def(nullptr);
}

IG_IMPLEMENT_CLASS(qenNamedStaticList, ModelBase, IG_CONCRETE | IG_ELEMENT(qenNamedStatic))
IG_NO_FIELDS(qenNamedStaticList)

IG_IMPLEMENT_CLASS(qenNamedStaticListList, ModelBase, IG_CONCRETE | IG_ELEMENT(qenNamedStaticList))
IG_NO_FIELDS(qenNamedStaticListList)

IG_IMPLEMENT_CLASS(qenNamedStaticSharedList, ModelBase, IG_CONCRETE, IG_DEPENDS(qenNamedStatic))
IG_NO_FIELDS(qenNamedStaticSharedList)

int qenNamedStatic::getLocalIdFromName(const char* name) { return std::abs(static_cast<int>(makeStringID(name))); }

igSmartPointer<qenSharedObject> qenNamedStatic::findByName(igMetaObject* meta, const char* name) {
  if (meta == nullptr || g_pObjectManager == nullptr) return nullptr;
  const qenSharedMeta* classData = getClassSharedMeta(meta);
  if (classData == nullptr) return nullptr;
  return g_pObjectManager->find(makeId(classData->getDbId(), getLocalIdFromName(name)));
}

int qenNamedStatic::getSuggestedLocalId() const {
  const char* name = getName();
  return name == nullptr ? -1 : getLocalIdFromName(name);
}

bool qenNamedStaticList::addAllToDatabase() {
  bool allAdded = true;
  for (int32_t i = 0; i < getCount(); ++i) {
    igSmartPointer<qenNamedStatic> element = get(i);
    if (!element || element->addToDatabase(-1) != ErrorCode::None) allAdded = false;
  }
  return allAdded;
}

void qenNamedStaticList::addToSharedObjectList() {
  if (g_pObjectManager == nullptr) return;
  for (int32_t i = 0; i < getCount(); ++i)
    if (qenNamedStatic* element = get(i)) g_pObjectManager->addToObjectList(element);
}

namespace namedStatic {

// The text after the file name's last dot; "" without one.
std::string extensionOf(const char* fileName) {
  const char* dot = fileName ? std::strrchr(fileName, '.') : nullptr;
  return dot ? std::string(dot + 1) : std::string();
}

}  // namespace namedStatic

igSmartPointer<qenNamedStaticList> qenNamedStaticList::readAllFromDirectory(const char* directory,
                                                                            const char* extension, bool addToDatabase) {
  const std::string resolved = GetFullPath(directory ? directory : "");
  auto folder = igSmartPointer<igFolder>::adopt(static_cast<igFolder*>(igFolder::getClassMetaSafe()->createInstance()));
  igSmartPointer<igStringRefList> files;
  if (folder) {
    folder->setName(resolved.c_str());
    files = folder->getFiles();
  }
  if (!files) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "Unable to load any XML files from from %s", resolved.c_str());
    return nullptr;
  }
  const bool filtered = extension != nullptr && extension[0] != '\0';
  igSmartPointer<qenNamedStaticList> result = qenNamedStaticList::_instantiateRef();
  bool failed = false;
  for (int32_t i = 0; i < files->getCount(); ++i) {
    const char* fileName = files->get(i);
    if (filtered && qplat::_stricmp(namedStatic::extensionOf(fileName).c_str(), extension) != 0) continue;
    const std::string path = resolved + "\\" + fileName;
    igSmartPointer<igObject> object = readObjectFromXML(path.c_str(), false);
    if (!object) {
      NETBASE_LOG(LogSevError, Log::SharedObject, "Unable to read Named Static XML file %s", path.c_str());
      failed = true;
    } else if (auto* list = qenNamedStaticList::dynamicCast(object.get())) {
      NETBASE_LOG(LogSevInfo, Log::SharedObject, "Reading Named Static XML file %s (%d objects in list)", path.c_str(),
                  list->getCount());
      result->concatenate(list);
    } else if (auto* single = qenNamedStatic::dynamicCast(object.get())) {
      NETBASE_LOG(LogSevInfo, Log::SharedObject, "Reading Named Static XML file %s (single object)", path.c_str());
      result->append(single);
    } else {
      NETBASE_LOG(LogSevError, Log::SharedObject, "XML file %s contained object of type %s which is being ignored",
                  path.c_str(), object->getMeta()->getName());
      failed = true;
    }
  }
  if (failed) return nullptr;
  if (addToDatabase && !result->addAllToDatabase()) return nullptr;
  return result;
}

}  // namespace Zez::Qen
