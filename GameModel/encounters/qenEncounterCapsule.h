#pragma once
// A reusable package of encounter settings that a mission stage template holds: the cast and
// spawn re-mappings, the tweaker events and rules, string-key mappings, exit texts, flag
// overrides, the time of day and the room information file. A nation's copy of a template may
// replace parts of it.
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/encounters/qenRoleMapping.h"
#include "GameModel/encounters/qenSpawnMapping.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEncounterCapsule : public igObject {
  IG_DECLARE_CLASS(qenEncounterCapsule, igObject)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, roleMapping);
  IG_FIELD(igSmartPointer<qenPersonaMappingList>, personaMapping);
  IG_FIELD(igSmartPointer<qenPersonaToRoleMappingList>, personaToRoleMapping);
  IG_FIELD(igSmartPointer<qenSpawnMappingList>, spawnMappings);
  IG_FIELD(igSmartPointer<igStringRefList>, tweakerEvents);
  IG_FIELD(igSmartPointer<igStringRefList>, tweakerRules);
  IG_FIELD(igSmartPointer<qenSTKMappingList>, stkMapping);
  IG_FIELD(igStringRef, exitTextOverride);
  IG_FIELD(igStringRef, exitFailOverride);
  IG_FIELD(igStringRef, ownerFlagOverride);
  IG_FIELD(igStringRef, pcGroupFlagOverride);
  IG_FIELD(igStringRef, sideFlagOverride);
  IG_FIELD(qenEnums::TIMEOFDAY, timeOfDay);
  IG_FIELD(igStringRef, roomInfoFileName);

  IG_GET(roleMapping, RoleMapping)
  IG_GET(personaMapping, PersonaMapping)
  IG_GET(personaToRoleMapping, PersonaToRoleMapping)
  IG_GET(spawnMappings, SpawnMappings)
  IG_GET(tweakerEvents, TweakerEvents)
  IG_GET(tweakerRules, TweakerRules)
  IG_GET(stkMapping, StkMapping)
  IG_GETSET(exitTextOverride, ExitTextOverride)
  IG_GETSET(exitFailOverride, ExitFailOverride)
  IG_GETSET(ownerFlagOverride, OwnerFlagOverride)
  IG_GETSET(pcGroupFlagOverride, PcGroupFlagOverride)
  IG_GETSET(sideFlagOverride, SideFlagOverride)
  IG_GETSET(timeOfDay, TimeOfDay)
  IG_GETSET(roomInfoFileName, RoomInfoFileName)
};

}  // namespace Zez::Qen
