#pragma once
// The per-instance set-up of an encounter: what one running instance changes of its file (who
// started it, its battle, level, nation, weather and music, text, ship and flag overrides, the
// lists that re-cast roles, personas, sides and spawns, its events and rules, skirmish settings,
// player places, AI spawns, the port it concerns and the realm standings). Plain data that
// crosses between servers whole; holders share it by reference, and zone aliases merge their
// set-up into it.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/encounters/qenBattleParticipants.h"
#include "GameModel/encounters/qenRoleMapping.h"
#include "GameModel/encounters/qenSpawnMapping.h"
#include "GameModel/encounters/setup/qenLandmarkInfo.h"
#include "GameModel/encounters/setup/qenTweakerRule.h"
#include "GameModel/ports/qenLandmarkRvRState.h"
#include "GameModel/ports/skirmish/qenSkirmishEntryRestrictions.h"
#include "GameModel/ports/skirmish/qenSkirmishParameters.h"
#include "GameModel/ships/config/qenSailColorOverrides.h"
#include "ModelBase/calls/RpcWords.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/math/igMath.h"

class CPackedData;

namespace Zez::Qen {

class qenTweaker : public igObject {
  IG_DECLARE_CLASS(qenTweaker, igObject)

 public:
  static constexpr int kRvRRankCount = qenEnums::PLAYER_NATION_MAX;

  IG_FIELD(int64_t, originator);
  IG_FIELD(int64_t, underwayID);
  IG_FIELD(uint32_t, missionNameID);
  IG_FIELD(uint32_t, groupMissionNameID);
  IG_FIELD(int64_t, battleID);
  IG_FIELD(int32_t, level);
  IG_FIELD(qenEnums::TIMEOFDAY, timeOfDay);
  IG_FIELD(igStringRef, subencounterRoomSuffix);
  IG_FIELD(igStringRef, roomInfoFileName);
  IG_FIELD(bool, persistentEncounter);
  IG_FIELD(int64_t, encounterStartTime);
  IG_FIELD(bool, PvP);
  IG_FIELD(int64_t, initialAttackerId);
  IG_FIELD(int64_t, initialDefenderId);
  IG_FIELD(igStringRef, areaName);
  IG_FIELD(igSmartPointer<qenLandmarkInfo>, landmarkInfo);
  IG_FIELD(igStringRef, exitTextOverride);
  IG_FIELD(igStringRef, exitFailOverride);
  IG_FIELD(igStringRef, ownerShipOverride);
  IG_FIELD(igStringRef, groupShipOverride);
  IG_FIELD(igStringRef, ownerFlagOverride);
  IG_FIELD(igStringRef, pcGroupFlagOverride);
  IG_FIELD(igStringRef, sideFlagOverride);
  IG_FIELD(igSmartPointer<qenSailColorOverrides>, sailColorOverrides);
  // From here to `_AISpawns` the tweaker packs each object itself, after its plain fields.
  IG_FIELD(igSmartPointer<qenRoleMappingList>, roleMapping);
  IG_FIELD(igSmartPointer<qenSideMappingList>, sideMapping);
  IG_FIELD(igSmartPointer<qenPersonaMappingList>, personaMapping);
  IG_FIELD(igSmartPointer<qenPersonaToRoleMappingList>, personaToRoleMapping);
  IG_FIELD(igSmartPointer<qenSpawnMappingList>, spawnMappings);
  IG_FIELD(igSmartPointer<igStringRefList>, events);
  IG_FIELD(igSmartPointer<igStringRefList>, ruleNames);
  IG_FIELD(igSmartPointer<qenSTKMappingList>, stkMapping);
  IG_FIELD(igSmartPointer<qenTweakerRuleList>, rules);  // never packed: only the names travel
  IG_FIELD(igSmartPointer<qenSkirmishParameters>, skirmishParams);
  IG_FIELD(igSmartPointer<qenSkirmishEntryRestrictions>, skirmishEntryRestrictions);
  IG_FIELD(igSmartPointer<qenPlayerLocationMappingList>, locationMapping);
  IG_FIELD(igSmartPointer<qenAISpawnList>, AISpawns);
  IG_FIELD(int32_t, difficulty);
  IG_FIELD(igVec3f, zonePosition);
  IG_FIELD(igSmartPointer<igStringRefList>, nearestFriendlyPorts);  // by nation, filled in nation order
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(igStringRef, missionStageName);
  IG_FIELD(igStringRef, battleName);
  IG_FIELD(igStringRef, userSurveyContext);
  IG_FIELD(igStringRef, musicTheme);
  IG_FIELD(igStringRef, locationKey);
  IG_FIELD(float, windRadians);
  IG_FIELD(float, windSpeed);
  IG_FIELD_ARRAY(int32_t, rvrRank, kRvRRankCount);  // an RvRRank per player nation

  qenTweaker() = default;
  // Copies every value and shares every object with `other`: a list changed through one shows in
  // the other.
  qenTweaker(const qenTweaker& other) = default;
  qenTweaker& operator=(const qenTweaker&) = delete;

  IG_GETSET(originator, Originator)
  IG_GETSET(underwayID, UnderwayID)
  IG_GETSET(missionNameID, MissionNameID)
  IG_GETSET(groupMissionNameID, GroupMissionNameID)
  IG_GETSET(battleID, BattleID)
  IG_GETSET(level, Level)
  IG_GETSET(timeOfDay, TimeOfDay)
  IG_GETSET(subencounterRoomSuffix, SubencounterRoomSuffix)
  IG_GETSET(roomInfoFileName, RoomInfoFileName)
  IG_GETSET(persistentEncounter, PersistentEncounter)
  IG_GETSET(encounterStartTime, EncounterStartTime)
  IG_GETSET(PvP, PvP)
  IG_GETSET(initialAttackerId, InitialAttackerId)
  IG_GETSET(initialDefenderId, InitialDefenderId)
  IG_GETSET(areaName, AreaName)
  IG_GETSET(exitTextOverride, ExitTextOverride)
  IG_GETSET(exitFailOverride, ExitFailOverride)
  IG_GETSET(ownerShipOverride, OwnerShipOverride)
  IG_GETSET(groupShipOverride, GroupShipOverride)
  IG_GETSET(ownerFlagOverride, OwnerFlagOverride)
  IG_GETSET(pcGroupFlagOverride, PcGroupFlagOverride)
  IG_GETSET(sideFlagOverride, SideFlagOverride)
  IG_GETSET(difficulty, Difficulty)
  const igVec3f& getZonePosition() const { return _zonePosition; }
  void setZonePosition(const igVec3f& position) { _zonePosition = position; }
  IG_GETSET(nation, Nation)
  IG_GETSET(missionStageName, MissionStageName)
  IG_GETSET(battleName, BattleName)
  IG_GETSET(userSurveyContext, UserSurveyContext)
  IG_GETSET(musicTheme, MusicTheme)
  IG_GETSET(locationKey, LocationKey)
  IG_GETSET(windRadians, WindRadians)
  IG_GETSET(windSpeed, WindSpeed)

  IG_GET(landmarkInfo, LandmarkInfo)
  IG_GET(sailColorOverrides, SailColorOverrides)
  IG_GET(roleMapping, RoleMapping)
  IG_GET(sideMapping, SideMapping)
  IG_GET(personaMapping, PersonaMapping)
  IG_GET(personaToRoleMapping, PersonaToRoleMapping)
  IG_GET(spawnMappings, SpawnMappings)
  IG_GET(events, Events)
  IG_GET(ruleNames, RuleNames)
  IG_GETSET(stkMapping, StkMapping)
  IG_GET(rules, Rules)
  const qenSkirmishParameters* getSkirmishParams() const { return _skirmishParams.get(); }
  void setSkirmishParams(qenSkirmishParameters* params) { _skirmishParams = params; }
  const qenSkirmishEntryRestrictions* getSkirmishEntryRestrictions() const { return _skirmishEntryRestrictions.get(); }
  void setSkirmishEntryRestrictions(qenSkirmishEntryRestrictions* restrictions) {
    _skirmishEntryRestrictions = restrictions;
  }
  IG_GETSET(locationMapping, LocationMapping)
  IG_GETSET(AISpawns, AISpawns)
  IG_GET(nearestFriendlyPorts, NearestFriendlyPorts)

  // Player nations only: any other nation reads RANK_DEFAULT, and a write to it is logged and
  // dropped.
  RvRRank getRvRRank(qenEnums::Nation nation) const;
  void setRvRRank(qenEnums::Nation nation, RvRRank rank);

  // Replaces the nation's entry, or appends it when the nation is the next one; any other nation
  // changes nothing, so the list fills in nation order only.
  void setNearestFriendlyPort(qenEnums::Nation nation, const igStringRef& name);
  // Null for a nation without an entry.
  igStringRef getNearestFriendlyPort(qenEnums::Nation nation) const;

  // One reference taken; no test for duplicates.
  void addRule(qenTweakerRuleBase* rule);

  // False (the mapping dropped) when a mapping of that tag is already held.
  bool addRoleMapping(igSmartPointer<qenRoleMapping> mapping);
  bool addRoleMapping(const char* role, const char* persona);
  bool addPersonaMapping(igSmartPointer<qenPersonaMapping> mapping);
  bool addPersonaMapping(const char* personaToRemap, const char* persona);
  // Mappings already held win over the list's.
  void addPersonaMappingList(const qenPersonaMappingList* mappings);

  // The plain fields, then each object in a fixed order. Rules travel by name only.
  void pack(CPackedData* data) const;
  // Object lists are emptied before they are read; the string lists and the spawn mappings are
  // appended to.
  void unpack(CPackedData* data);
};
using w_qenTweakerRef = qenRpcByContents<qenTweaker, "qenTweakerRef">;

}  // namespace Zez::Qen
