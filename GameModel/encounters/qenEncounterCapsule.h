#pragma once
// A reusable, named and tagged package of encounter settings that static definitions hold: which
// encounter to run, a level modifier, the cast and spawn re-mappings, the tweaker events and
// rules, string-key mappings, text, ship and flag overrides, the time of day, the room suffix and
// room information file, and the music theme. A mission stage template keeps one (a nation's copy
// of the template may replace parts of it); a landmark battle template keeps a list, looked up by
// tag.
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/encounters/qenRoleMapping.h"
#include "GameModel/encounters/qenSpawnMapping.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

// A copy (copyShallow) takes the values and shares the lists with its source.
class qenEncounterCapsule : public igObject {
  IG_DECLARE_CLASS(qenEncounterCapsule, igObject)

 public:
  IG_FIELD(igStringRef, encounterName);
  IG_FIELD(igStringRef, encounterTag);  // the look-up key
  IG_FIELD(int32_t, levelMod);
  IG_FIELD(igSmartPointer<igStringRefList>, roleMapping);
  IG_FIELD(igSmartPointer<qenPersonaMappingList>, personaMapping);
  IG_FIELD(igSmartPointer<qenPersonaToRoleMappingList>, personaToRoleMapping);
  IG_FIELD(igSmartPointer<qenSpawnMappingList>, spawnMappings);
  IG_FIELD(igSmartPointer<igStringRefList>, tweakerEvents);
  IG_FIELD(igSmartPointer<igStringRefList>, tweakerRules);
  IG_FIELD(igSmartPointer<qenSTKMappingList>, stkMapping);
  IG_FIELD(igStringRef, exitTextOverride);
  IG_FIELD(igStringRef, exitFailOverride);
  IG_FIELD(igStringRef, ownerShipOverride);
  IG_FIELD(igStringRef, groupShipOverride);
  IG_FIELD(igStringRef, ownerFlagOverride);
  IG_FIELD(igStringRef, pcGroupFlagOverride);
  IG_FIELD(igStringRef, sideFlagOverride);
  IG_FIELD(qenEnums::TIMEOFDAY, timeOfDay);
  IG_FIELD(igStringRef, subencounterRoomSuffix);
  IG_FIELD(igStringRef, roomInfoFileName);
  IG_FIELD(igStringRef, musicTheme);

  IG_GETSET(encounterName, EncounterName)
  IG_GETSET(encounterTag, EncounterTag)
  IG_GETSET(levelMod, LevelMod)
  IG_GET(roleMapping, RoleMapping)
  IG_GET(personaMapping, PersonaMapping)
  IG_GET(personaToRoleMapping, PersonaToRoleMapping)
  IG_GET(spawnMappings, SpawnMappings)
  IG_GET(tweakerEvents, TweakerEvents)
  IG_GET(tweakerRules, TweakerRules)
  IG_GET(stkMapping, StkMapping)
  IG_GETSET(exitTextOverride, ExitTextOverride)
  IG_GETSET(exitFailOverride, ExitFailOverride)
  IG_GETSET(ownerShipOverride, OwnerShipOverride)
  IG_GETSET(groupShipOverride, GroupShipOverride)
  IG_GETSET(ownerFlagOverride, OwnerFlagOverride)
  IG_GETSET(pcGroupFlagOverride, PcGroupFlagOverride)
  IG_GETSET(sideFlagOverride, SideFlagOverride)
  IG_GETSET(timeOfDay, TimeOfDay)
  IG_GETSET(subencounterRoomSuffix, SubencounterRoomSuffix)
  IG_GETSET(roomInfoFileName, RoomInfoFileName)
  IG_GETSET(musicTheme, MusicTheme)
};

// Capsules in the order of their definition.
class qenEncounterCapsuleList : public igTObjectList<qenEncounterCapsule> {
  IG_DECLARE_CLASS(qenEncounterCapsuleList, igTObjectList<qenEncounterCapsule>)

 public:
  // The first capsule whose tag (or encounter name) equals `text` ignoring case, or null.
  qenEncounterCapsule* findByTag(const char* text) const;
  qenEncounterCapsule* findByName(const char* text) const;
  // The first entry, or one drawn uniformly from the seeded generator; null when the list is
  // empty or the entry is not a capsule.
  qenEncounterCapsule* chooseFirstCapsule() const;
  qenEncounterCapsule* chooseRandomCapsule() const;
};

}  // namespace Zez::Qen
