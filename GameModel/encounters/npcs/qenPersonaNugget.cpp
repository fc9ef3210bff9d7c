#include "GameModel/encounters/npcs/qenPersonaNugget.h"

#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/encounters/npcs/qenPersonaManager.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/system/igReport.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPersonaNugget, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenNamedStaticList, qenMissionPersonaMappingList, qenRolePersonaMappingTable))
void qenPersonaNugget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaList).construct();
  IG_F(missionPersonaMappings).construct();
  IG_F(rolePersonaMappings).construct();
}

IG_IMPLEMENT_CLASS(qenZonePersonaNugget, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenZonePersonaNugget)

namespace personaNugget {

constexpr const char* kFolder = "data\\personas";

}  // namespace personaNugget

bool qenPersonaNugget::buildNuggetFromXML(igRegistry* registry) {
  if (!qenFactionManager::sm_manager) {
    igReport(kReportError, "Must init qenFactionNugget before qenPersonaNugget");
    return false;
  }
  if (!_missionPersonaMappings) _missionPersonaMappings = qenMissionPersonaMappingList::_instantiateRef();
  if (!_rolePersonaMappings) _rolePersonaMappings = qenRolePersonaMappingTable::_instantiateRef();
  if (getInstanceBool(registry, "useDeferredLoading", false)) {
    NETBASE_LOG(LogSevInfo, Log::Persona, "qenPersonaNugget::buildNuggetFromXML - Using deferred persona loading");
    if (_missionPersonaMappings->loadFromCSV() && _rolePersonaMappings->loadFromCSV()) return true;
    NETBASE_LOG(LogSevAssert, Log::Persona,
                "qenPersonaNugget::buildNuggetFromXML - Error with deferred load. Loading all personas from XML");
    // Nothing of a half-read cache is worth saving again.
    _missionPersonaMappings->removeAll();
    _missionPersonaMappings->setDirty(false);
    _rolePersonaMappings->removeAll();
    _rolePersonaMappings->setDirty(false);
  } else {
    NETBASE_LOG(LogSevInfo, Log::Persona, "qenPersonaNugget::buildNuggetFromXML - Loading all personas from XML");
  }
  return loadPersonas();
}

bool qenPersonaNugget::loadPersonas() {
  igSmartPointer<qenNamedStaticList> list =
      qenNamedStaticList::readAllFromDirectory(personaNugget::kFolder, "per", false);
  if (!list) return false;
  _personaList = list;
  if (!_missionPersonaMappings) _missionPersonaMappings = qenMissionPersonaMappingList::_instantiateRef();
  if (!_rolePersonaMappings) _rolePersonaMappings = qenRolePersonaMappingTable::_instantiateRef();
  // Backwards, so that dropping an entry leaves the ones still to visit where they are.
  bool dropped = false;
  for (int32_t i = list->getCount() - 1; i >= 0; --i) {
    qenNamedStatic* entry = list->get(i);
    qenPersona* persona = qenPersona::dynamicCast(entry);
    if (persona != nullptr && persona->init()) {
      _missionPersonaMappings->addMappings(persona);
      _rolePersonaMappings->addMappings(persona);
      continue;
    }
    if (persona != nullptr) {
      NETBASE_LOG(LogSevError, Log::Persona, "Persona %s is invalid", persona->getName());
    } else if (entry != nullptr) {
      NETBASE_LOG(LogSevError, Log::Persona, "Object %s is not a persona but was read from a mission file (it is %s)",
                  entry->getName(), entry->getMeta() ? entry->getMeta()->getName() : "");
    }
    list->remove(i);
    dropped = true;
  }
  list->addAllToDatabase();
  const bool missionsSaved = _missionPersonaMappings->saveToCSV();
  const bool rolesSaved = _rolePersonaMappings->saveToCSV();
  return !dropped && missionsSaved && rolesSaved;
}

void qenPersonaNugget::copyToPersonaManager() {
  if (!qenPersonaManager::init()) {
    NETBASE_LOG(LogSevError, Log::Nuggets, "Error initing persona manager");
    return;
  }
  qenPersonaManager* manager = qenPersonaManager::getInstance();
  manager->setPersonaList(_personaList.get());
  manager->setMissionPersonaMappings(_missionPersonaMappings.get());
  manager->setRolePersonaMappings(_rolePersonaMappings.get());
}

bool qenPersonaNugget::postBuildInitFromNugget(igRegistry*) {
  copyToPersonaManager();
  return true;
}

bool qenPersonaNugget::initFromNugget(igRegistry*) {
  copyToPersonaManager();
  for (int32_t i = 0; _personaList && i < _personaList->getCount(); ++i) {
    if (qenNamedStatic* persona = _personaList->get(i)) persona->addToDatabase(-1);
  }
  return true;
}

void qenPersonaNugget::cleanup() { qenPersonaManager::cleanup(); }

}  // namespace Zez::Qen
