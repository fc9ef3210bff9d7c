#include "GameModel/encounters/qenTweaker.h"

#include <type_traits>
#include <utility>

#include "BaseKit/data/qenPackedObject.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTweaker, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenLandmarkInfo, qenSailColorOverrides, qenRoleMappingList, qenSideMappingList,
                              qenPersonaMappingList, qenPersonaToRoleMappingList, qenSpawnMappingList, igStringRefList,
                              qenSTKMappingList, qenTweakerRuleList, qenSkirmishParameters,
                              qenSkirmishEntryRestrictions, qenPlayerLocationMappingList, qenAISpawnList))
void qenTweaker::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(originator).def(int64_t{-1});
  IG_F(underwayID).def(int64_t{-1});
  IG_F(missionNameID).def(0u);
  IG_F(groupMissionNameID).def(0u);
  IG_F(battleID).def(int64_t{-1});
  IG_F(level).def(1);
  IG_F(timeOfDay).def(qenEnums::TIME_UNKNOWN);
  IG_F(subencounterRoomSuffix).def("");
  IG_F(roomInfoFileName).def("");
  IG_F(persistentEncounter).def(false);
  IG_F(encounterStartTime).def(int64_t{-1});
  IG_F(PvP).def(false);
  IG_F(initialAttackerId).def(int64_t{-1});
  IG_F(initialDefenderId).def(int64_t{-1});
  IG_F(areaName).def("");
  IG_F(landmarkInfo).construct();
  IG_F(exitTextOverride).def("");
  IG_F(exitFailOverride).def("");
  IG_F(ownerShipOverride).def("");
  IG_F(groupShipOverride).def("");
  IG_F(ownerFlagOverride).def("");
  IG_F(pcGroupFlagOverride).def("");
  IG_F(sideFlagOverride).def("");
  IG_F(sailColorOverrides).construct();
  IG_F(roleMapping).construct().transient();
  IG_F(sideMapping).construct().transient();
  IG_F(personaMapping).construct().transient();
  IG_F(personaToRoleMapping).construct().transient();
  IG_F(spawnMappings).construct().transient();
  IG_F(events).construct().transient();
  IG_F(ruleNames).construct().transient();
  IG_F(stkMapping).construct().transient();
  IG_F(rules).construct().transient();
  IG_F(skirmishParams).construct();
  IG_F(skirmishEntryRestrictions).construct();
  IG_F(locationMapping).construct().transient();
  IG_F(AISpawns).construct().transient();
  IG_F(difficulty).def(0);
  IG_F(zonePosition).def(igVec3f{0.0f, 0.0f, 0.0f});
  IG_F(nearestFriendlyPorts).construct();
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(missionStageName).def(nullptr);
  IG_F(battleName).def(nullptr);
  IG_F(userSurveyContext).def(nullptr);
  IG_F(musicTheme).def("");
  IG_F(locationKey).def("");
  IG_F(windRadians).def(0.0f);
  IG_F(windSpeed).def(0.0f);
  IG_F(rvrRank).def(RANK_DEFAULT);
}

namespace tweaker {

bool isPlayerNation(qenEnums::Nation nation) {
  return nation >= qenEnums::PLAYER_NATION_FIRST && nation <= qenEnums::PLAYER_NATION_LAST;
}

// A part a setter emptied travels as an empty one, so the packet keeps its shape.
template <class T>
void packPart(const igSmartPointer<T>& part, CPackedData* data) {
  igSmartPointer<T> held = part ? part : T::_instantiateRef();
  if constexpr (std::is_same_v<T, igStringRefList>) {
    packOdlStringRefList(held.get(), data);
  } else {
    held->pack(data);
  }
}

template <class T>
void unpackPart(igSmartPointer<T>& part, CPackedData* data) {
  if (!part) part = T::_instantiateRef();
  if constexpr (std::is_same_v<T, igStringRefList>) {
    parseOdlStringRefList(part.get(), data);
  } else {
    part->unpack(data);
  }
}

}  // namespace tweaker

RvRRank qenTweaker::getRvRRank(qenEnums::Nation nation) const {
  return tweaker::isPlayerNation(nation) ? static_cast<RvRRank>(_rvrRank[nation]) : RANK_DEFAULT;
}

void qenTweaker::setRvRRank(qenEnums::Nation nation, RvRRank rank) {
  if (!tweaker::isPlayerNation(nation)) {
    NETBASE_LOG(LogSevWarning, Log::Encounter, "qenTweaker::setRvRRank(%i) ignored for nation %i, not a player nation",
                static_cast<int>(rank), static_cast<int>(nation));
    return;
  }
  _rvrRank[nation] = rank;
}

void qenTweaker::setNearestFriendlyPort(qenEnums::Nation nation, const igStringRef& name) {
  if (!_nearestFriendlyPorts) _nearestFriendlyPorts = igStringRefList::_instantiateRef();
  const int32_t count = _nearestFriendlyPorts->getCount();
  if (nation >= 0 && nation < count) {
    _nearestFriendlyPorts->set(nation, name.c_str());
  } else if (nation == count) {
    _nearestFriendlyPorts->append(name);
  }
}

igStringRef qenTweaker::getNearestFriendlyPort(qenEnums::Nation nation) const {
  if (!_nearestFriendlyPorts || nation < 0 || nation >= _nearestFriendlyPorts->getCount()) return igStringRef();
  return _nearestFriendlyPorts->getRef(nation);
}

void qenTweaker::addRule(qenTweakerRuleBase* rule) {
  if (rule == nullptr) return;
  if (!_rules) _rules = qenTweakerRuleList::_instantiateRef();
  _rules->append(rule);
}

bool qenTweaker::addRoleMapping(igSmartPointer<qenRoleMapping> mapping) {
  return _roleMapping && _roleMapping->addRoleMapping(std::move(mapping));
}

bool qenTweaker::addRoleMapping(const char* role, const char* persona) {
  igSmartPointer<qenRoleMapping> mapping = qenRoleMapping::_instantiateRef();
  mapping->setRoleToRemap(role);
  mapping->setPersona(persona);
  return addRoleMapping(std::move(mapping));
}

bool qenTweaker::addPersonaMapping(igSmartPointer<qenPersonaMapping> mapping) {
  return _personaMapping && _personaMapping->addPersonaMapping(std::move(mapping));
}

bool qenTweaker::addPersonaMapping(const char* personaToRemap, const char* persona) {
  igSmartPointer<qenPersonaMapping> mapping = qenPersonaMapping::_instantiateRef();
  mapping->setPersonaToRemap(personaToRemap);
  mapping->setPersona(persona);
  return addPersonaMapping(std::move(mapping));
}

void qenTweaker::addPersonaMappingList(const qenPersonaMappingList* mappings) {
  if (_personaMapping && mappings != nullptr) _personaMapping->addPersonaMappingList(mappings);
}

void qenTweaker::pack(CPackedData* data) const {
  if (data == nullptr) return;
  using tweaker::packPart;
  packOdlObject(this, data, nullptr);
  packPart(_landmarkInfo, data);
  packPart(_skirmishParams, data);
  packPart(_skirmishEntryRestrictions, data);
  packPart(_sailColorOverrides, data);
  packPart(_events, data);
  packPart(_ruleNames, data);
  packPart(_roleMapping, data);
  packPart(_sideMapping, data);
  packPart(_personaMapping, data);
  packPart(_personaToRoleMapping, data);
  packPart(_spawnMappings, data);
  packPart(_stkMapping, data);
  packPart(_locationMapping, data);
  packPart(_AISpawns, data);
}

void qenTweaker::unpack(CPackedData* data) {
  if (data == nullptr) return;
  using tweaker::unpackPart;
  parseOdlObject(this, data, nullptr);
  unpackPart(_landmarkInfo, data);
  unpackPart(_skirmishParams, data);
  unpackPart(_skirmishEntryRestrictions, data);
  unpackPart(_sailColorOverrides, data);
  unpackPart(_events, data);
  unpackPart(_ruleNames, data);
  unpackPart(_roleMapping, data);
  unpackPart(_sideMapping, data);
  unpackPart(_personaMapping, data);
  unpackPart(_personaToRoleMapping, data);
  unpackPart(_spawnMappings, data);
  unpackPart(_stkMapping, data);
  unpackPart(_locationMapping, data);
  unpackPart(_AISpawns, data);
}

}  // namespace Zez::Qen
