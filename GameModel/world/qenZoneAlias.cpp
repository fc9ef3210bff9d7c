#include "GameModel/world/qenZoneAlias.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "GameModel/missions/qenMissionStageTemplate.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenZoneAlias, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenSharedStringList, qenSharedSpawnMappingList, qenTweaker))
void qenZoneAlias::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionNameID).def(0u);
  IG_F(encounter).def("");
  IG_F(prevEncounterInst).def(-1);
  IG_F(encounterInst).def(-1);
  IG_F(locus).def("");
  IG_F(propOverride).def("");
  IG_F(aliasName).def("");
  IG_F(description).def("");
  IG_F(displayName).def("");
  IG_F(public).def(true);
  IG_F(persistent).def(false);
  IG_F(enteredInst).def(false);
  IG_F(suppressWhenInactive).def(true);
  IG_F(tweakerEvents).construct();
  IG_F(roleMapping).construct();
  IG_F(personaMapping).construct();
  IG_F(personaToRoleMapping).construct();
  IG_F(spawnMappings).construct();
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(tweaker).transient();
  IG_F(trackingName).def("").transient();
}

IG_IMPLEMENT_CLASS(qenZoneAliasList, GameModel, IG_CONCRETE, IG_DEPENDS(qenZoneAlias))
IG_NO_FIELDS(qenZoneAliasList)

IG_IMPLEMENT_CLASS(qenZACNationOverride, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList, qenSpawnMappingList))
void qenZACNationOverride::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(flags).def(uint64_t{0});
  IG_F(encounter).def("");
  IG_F(description).def("");
  IG_F(customLocus).def("");
  IG_F(placerOverride).def("");
  IG_F(customDestination).def("");
  IG_F(customTweakerEvents).construct();
  IG_F(spawnMappings).construct();
}

IG_IMPLEMENT_CLASS(qenZoneAliasCriteria, GameModel, IG_CONCRETE,
                   IG_DEPENDS(igStringRefList, qenPersonaMappingList, qenPersonaToRoleMappingList, qenSpawnMappingList,
                              qenZACNationOverride))
void qenZoneAliasCriteria::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(aliasName).def("");
  IG_F(encounter).def("");
  IG_F(customLocus).def("");
  IG_F(propOverride).def("");
  IG_F(customDestination).def("");
  IG_F(description).def("");
  IG_F(displayName).def("");
  IG_F(tweakerEvents).construct();
  IG_F(roleMapping).construct();
  IG_F(personaMapping).construct();
  IG_F(personaToRoleMapping).construct();
  IG_F(spawnMappings).construct();
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(persistent).def(true);
  IG_F(public).def(true);
  IG_F(suppressWhenInactive).def(true);
  IG_F(useCurrentLandmarkAsCustomDestination).def(false);
  IG_F(englishOverride);
  IG_F(frenchOverride);
  IG_F(spanishOverride);
  IG_F(pirateOverride);
}

IG_IMPLEMENT_CLASS(qenZoneAliasCriteriaList, GameModel, IG_CONCRETE, IG_DEPENDS(qenZoneAliasCriteria))
IG_NO_FIELDS(qenZoneAliasCriteriaList)

IG_IMPLEMENT_CLASS(qenZoneIDTracker, GameModel, IG_CONCRETE)
void qenZoneIDTracker::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(lastZoneInstID).def(0);
}

namespace zoneAlias {

const char* text(const char* value) { return value != nullptr ? value : ""; }

std::string joined(const igStringRefList* list) {
  std::string out;
  for (int32_t i = 0; list != nullptr && i < list->getCount(); ++i) {
    if (i > 0) out += ',';
    out += text(list->get(i));
  }
  return out;
}

std::string format(const char* pattern, std::initializer_list<const char*> values) {
  std::string out;
  auto value = values.begin();
  for (const char* p = pattern; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == 's' && value != values.end()) {
      out += text(*value++);
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

// The custom locus, or the custom destination when there is no locus.
const char* place(const char* locus, const char* destination) { return isSet(locus) ? locus : text(destination); }

}  // namespace zoneAlias

// --- aliases ----------------------------------------------------------------------------------------

void qenZoneAlias::setTweakerEvents(const igStringRefList* events) {
  if (!_tweakerEvents) return;
  _tweakerEvents->removeAll();
  for (int32_t i = 0; events != nullptr && i < events->getCount(); ++i)
    _tweakerEvents->append(igStringRef(events->get(i)));
  _tweakerEvents->markDirty();
}

void qenZoneAlias::setRoleMapping(const qenRoleMappingList* mapping) {
  if (mapping != nullptr) _roleMapping = mapping->toSharedStringList();
}

void qenZoneAlias::setPersonaMapping(const qenPersonaMappingList* mapping) {
  if (mapping != nullptr) _personaMapping = mapping->toSharedStringList();
}

void qenZoneAlias::setPersonaToRoleMapping(const qenPersonaToRoleMappingList* mapping) {
  if (mapping != nullptr) _personaToRoleMapping = mapping->toSharedStringList();
}

void qenZoneAlias::setSpawnMappings(const qenSpawnMappingList* mappings) {
  if (mappings != nullptr) _spawnMappings = mappings->toSharedSpawnMappingList();
}

void qenZoneAlias::setTweaker(qenTweaker* tweaker) {
  _tweaker = tweaker;
  if (tweaker == nullptr) return;
  if (igStringRefList* events = tweaker->getEvents()) {
    for (int i = 0; _tweakerEvents && i < _tweakerEvents->getCount(); ++i) {
      const igStringRef event = _tweakerEvents->get(i);
      bool present = false;
      for (int32_t j = 0; !present && j < events->getCount(); ++j)
        present = std::strcmp(zoneAlias::text(events->get(j)), zoneAlias::text(event.c_str())) == 0;
      if (!present) events->append(event);
    }
  }
  if (tweaker->getPersonaMapping()) tweaker->getPersonaMapping()->addPersonaMappingList(_personaMapping.get());
  if (tweaker->getRoleMapping()) tweaker->getRoleMapping()->addRoleMappingList(_roleMapping.get());
  if (tweaker->getPersonaToRoleMapping())
    tweaker->getPersonaToRoleMapping()->addPersonaToRoleMappingList(_personaToRoleMapping.get());
  if (tweaker->getSpawnMappings()) tweaker->getSpawnMappings()->appendSharedCopies(_spawnMappings.get(), true);
  tweaker->setNation(_nation);
  tweaker->setPersistentEncounter(_persistent);
}

void qenZoneAlias::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  classData->setSendInPackets(false);
}

// --- alias lists ------------------------------------------------------------------------------------

const qenZoneAlias* qenZoneAliasList::findEntry(const char* aliasName) const {
  for (int i = 0; i < getCount(); ++i) {
    const qenZoneAlias* alias = get(i);
    if (alias != nullptr && strcasecmp(zoneAlias::text(alias->getAliasName()), zoneAlias::text(aliasName)) == 0)
      return alias;
  }
  return nullptr;
}

qenZoneAlias* qenZoneAliasList::findEntry(const char* aliasName) {
  return const_cast<qenZoneAlias*>(static_cast<const qenZoneAliasList*>(this)->findEntry(aliasName));
}

qenZoneAlias* qenZoneAliasList::findEntryByZone(const char* encounter, int32_t instance) const {
  for (int i = 0; i < getCount(); ++i) {
    qenZoneAlias* alias = get(i);
    if (alias == nullptr || strcasecmp(zoneAlias::text(alias->getEncounter()), zoneAlias::text(encounter)) != 0)
      continue;
    if (instance == kAnyInstance || alias->getEncounterInst() == instance) return alias;
  }
  return nullptr;
}

bool qenZoneAliasList::addAlias(qenZoneAlias* alias) {
  if (alias == nullptr || findEntry(alias->getAliasName()) != nullptr) return false;
  append(alias, false);
  return true;
}

bool qenZoneAliasList::removeAlias(qenZoneAlias* alias) {
  if (alias == nullptr || findEntry(alias->getAliasName()) == nullptr) return false;
  remove(alias, true);
  return true;
}

void qenZoneAliasList::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedStupidObjectList::fillFieldList(classData);
  classData->setSendInPackets(false);
}

// --- criteria ---------------------------------------------------------------------------------------

namespace zoneAlias {

const char* suffixOf(qenEnums::Nation nation) {
  switch (nation) {
    case qenEnums::ENGLAND:
      return "_br";
    case qenEnums::SPAIN:
      return "_sp";
    case qenEnums::FRANCE:
      return "_fr";
    case qenEnums::PIRATE:
      return "_pi";
    default:
      return "";
  }
}

}  // namespace zoneAlias

qenZACNationOverride* qenZoneAliasCriteria::getNationOverride(qenEnums::Nation nation) const {
  switch (nation) {
    case qenEnums::ENGLAND:
      return _englishOverride.get();
    case qenEnums::SPAIN:
      return _spanishOverride.get();
    case qenEnums::FRANCE:
      return _frenchOverride.get();
    case qenEnums::PIRATE:
      return _pirateOverride.get();
    default:
      return nullptr;
  }
}

qenZACNationOverride* qenZoneAliasCriteria::setNationOverride(qenZACNationOverride* nationOverride,
                                                              qenEnums::Nation nation) {
  switch (nation) {
    case qenEnums::ENGLAND:
      _englishOverride = nationOverride;
      break;
    case qenEnums::SPAIN:
      _spanishOverride = nationOverride;
      break;
    case qenEnums::FRANCE:
      _frenchOverride = nationOverride;
      break;
    case qenEnums::PIRATE:
      _pirateOverride = nationOverride;
      break;
    default:
      break;
  }
  return nationOverride;
}

void qenZoneAliasCriteria::initForNation(const qenMissionStageTemplate* stage, qenEnums::Nation nation) {
  _aliasName = (std::string(zoneAlias::text(_aliasName.c_str())) + zoneAlias::suffixOf(nation)).c_str();
  if (!isSet(_displayName.c_str()) && stage != nullptr) _displayName = stage->getMissionName();
  // Held while it is applied: clearing the slots below may drop the last reference.
  igSmartPointer<qenZACNationOverride> o = getNationOverride(nation);
  if (o && o->getFlags() != 0) {
    const uint64_t flags = o->getFlags();
    if (flags & qenZACNationOverride::OverrideEncounter) _encounter = o->getEncounter();
    if (flags & qenZACNationOverride::OverrideDescription) _description = o->getDescription();
    if (flags & qenZACNationOverride::OverrideLocus) {
      _customLocus = o->getCustomLocus();
      _customDestination = o->getCustomDestination();
    }
    if (flags & qenZACNationOverride::OverrideTweakerEvents) _tweakerEvents = o->getCustomTweakerEvents();
    if (flags & qenZACNationOverride::OverrideSpawnMappings) _spawnMappings = o->getSpawnMappings();
  }
  _englishOverride = nullptr;
  _frenchOverride = nullptr;
  _spanishOverride = nullptr;
  _pirateOverride = nullptr;
  _nation = nation;
}

igStringRef qenZoneAliasCriteria::getZACDescription() const {
  const std::string events = zoneAlias::joined(_tweakerEvents.get());
  return igStringRef(
      zoneAlias::format(
          "Nm: %s;Enc: %s;%s;%s Persistent, %s Public;Trigger Events: %s;Desc: %s",
          {_aliasName.c_str(), _encounter.c_str(), zoneAlias::place(_customLocus.c_str(), _customDestination.c_str()),
           _persistent ? "" : "Not", _public ? "" : "Not", events.c_str(), _description.c_str()})
          .c_str());
}

igStringRef qenZACNationOverride::getZACDescription(const char* prefix) const {
  const std::string events = zoneAlias::joined(_customTweakerEvents.get());
  std::string spawns;
  for (int i = 0; _spawnMappings && i < _spawnMappings->getCount(); ++i) {
    if (i > 0) spawns += ',';
    if (const qenSpawnMappingBase* mapping = _spawnMappings->get(i))
      spawns += zoneAlias::text(mapping->getDescription().c_str());
  }
  return igStringRef(
      zoneAlias::format("    %s Enc: %s;%s;Trigger Events %s;Spawn Maps: %s;Desc: %s",
                        {prefix, _encounter.c_str(), zoneAlias::place(_customLocus.c_str(), _customDestination.c_str()),
                         events.c_str(), spawns.c_str(), _description.c_str()})
          .c_str());
}

void qenZoneAliasCriteriaList::initForNation(const qenMissionStageTemplate* stage, qenEnums::Nation nation) {
  for (int32_t i = 0; i < getCount(); ++i)
    if (qenZoneAliasCriteria* criteria = get(i)) criteria->initForNation(stage, nation);
}

// --- alias ids --------------------------------------------------------------------------------------

void qenZoneIDTracker::initBaseAliasID() {
  if (qenSharedMeta* aliases = qenSharedObject::getClassSharedMeta(qenZoneAlias::getClassMetaSafe()))
    aliases->reserveId(_lastZoneInstID);
}

int qenZoneIDTracker::reserveNextAliasID() {
  qenSharedMeta* aliases = qenSharedObject::getClassSharedMeta(qenZoneAlias::getClassMetaSafe());
  if (aliases == nullptr) return -1;
  _lastZoneInstID = aliases->reserveNextId();
  markDirty();
  return _lastZoneInstID;
}

}  // namespace Zez::Qen
