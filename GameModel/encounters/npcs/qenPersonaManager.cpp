#include "GameModel/encounters/npcs/qenPersonaManager.h"

#include <cctype>
#include <string>

#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/PerfCounter.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPersonaManager, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenNamedStaticList, qenMissionPersonaMappingList, qenRolePersonaMappingTable))
void qenPersonaManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaList).construct();
  IG_F(missionPersonaMappings).construct();
  IG_F(rolePersonaMappings).construct();
}

IG_IMPLEMENT_CLASS(qenPatronList, GameModel, IG_CONCRETE | IG_ELEMENT(qenPersona))
IG_NO_FIELDS(qenPatronList)

IG_IMPLEMENT_CLASS(qenSortedPersonaList, GameModel, IG_CONCRETE | IG_ELEMENT(qenPersona), IG_DEPENDS(qenPersona))
IG_NO_FIELDS(qenSortedPersonaList)

igSmartPointer<qenPersonaManager> qenPersonaManager::s_manager;

namespace personaManager {

constexpr const char* kFolder = "data\\personas";

// Persona names reach this manager from peers and game-master commands, and become a file name
// inside the personas folder: only plain name characters, and never "..".
bool isSafePersonaName(const char* name) {
  for (const char* c = name; *c != '\0'; ++c) {
    const unsigned char u = static_cast<unsigned char>(*c);
    if (std::isalnum(u) == 0 && u != '_' && u != '-' && u != ' ' && u != '.') return false;
  }
  return std::string(name).find("..") == std::string::npos;
}

// The path of the persona's file, or empty (logged) for a name that cannot be one.
std::string personaPath(const char* name) {
  if (!isSafePersonaName(name)) {
    NETBASE_LOG(LogSevError, Log::Persona, "Refusing persona name %s: not a plain file name", name);
    return {};
  }
  return MakeFullPath(kFolder, (std::string(name) + ".per").c_str());
}

igStringMetaField* nameField() {
  qenNamedStatic::getClassTypeSafe();
  return qenNamedStatic::getk_name();
}

}  // namespace personaManager

bool qenPersonaManager::init() {
  PerfLogCounter counter("qenPersonaManager::init()", Log::ManagerPerf, 0);
  s_manager = qenPersonaManager::_instantiateRef();
  return true;
}

void qenPersonaManager::cleanup() { s_manager = nullptr; }

qenPersona* qenPersonaManager::findPersona(const char* name) {
  if (!isSet(name)) return nullptr;
  if (qenPersona* known = findPersona(qenNamedStatic::getLocalIdFromName(name))) return known;
  const std::string path = personaManager::personaPath(name);
  if (path.empty()) return nullptr;
  igSmartPointer<qenPersona> persona = qenPersona::loadPersona(path.c_str());
  if (!persona) return nullptr;
  persona->addToDatabase(-1);
  if (_personaList) _personaList->append(persona.get());
  return persona.get();
}

qenPersona* qenPersonaManager::findPersona(int localId) {
  if (g_pObjectManager == nullptr) return nullptr;
  const qenSharedMeta* classData = qenSharedObject::getClassSharedMeta(qenPersona::getClassMetaSafe());
  if (classData == nullptr) return nullptr;
  igSmartPointer<qenSharedObject> found =
      g_pObjectManager->find(qenSharedObject::makeId(classData->getDbId(), localId));
  return qenPersona::dynamicCast(found.get());
}

bool qenPersonaManager::hasPersona(const char* name) {
  if (!isSet(name)) return false;
  if (findPersona(qenNamedStatic::getLocalIdFromName(name)) != nullptr) return true;
  const std::string path = personaManager::personaPath(name);
  return !path.empty() && qplat::fileExists(path);
}

const char* qenPersonaManager::findMissionOfferPersona(const char* stageName) const {
  if (!isSet(stageName) || !_missionPersonaMappings) return nullptr;
  const qenMissionPersonaMapping* mapping = _missionPersonaMappings->findByName(stageName);
  return mapping != nullptr ? mapping->getPersonaName() : nullptr;
}

qenRolePersonaMappings* qenPersonaManager::findPersonasForRole(const char* role) const {
  if (!isSet(role) || !_rolePersonaMappings) return nullptr;
  return _rolePersonaMappings->findByName(role);
}

qenPersona* qenPatronList::getPatron(int32_t index) const {
  if (index < 0 || index >= getCount()) return nullptr;
  return get(index);
}

qenPersona* qenSortedPersonaList::findByName(const char* name) const {
  return findByKey(personaManager::nameField(), name);
}

int32_t qenSortedPersonaList::insertByName(qenPersona* persona) {
  return insertByKey(personaManager::nameField(), persona);
}

int32_t qenSortedPersonaList::removeByName(const char* name) {
  const int32_t index = findIndexByKey(personaManager::nameField(), name);
  if (index < 0) return 1;
  remove(index);
  return 0;
}

}  // namespace Zez::Qen
