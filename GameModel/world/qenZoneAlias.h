#pragma once
// Zone aliases: named, per-character stand-ins for one encounter instance (which encounter and
// instance, where in it, which props to override, and how its tweaker is to be set up), the
// alias lists with their look-ups by name and by zone, the criteria mission stages make aliases
// from with their per-nation overrides, and the tracker that hands out alias ids.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/encounters/qenTweaker.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenMissionStageTemplate;

class qenZoneAlias : public qenSharedObject {
  IG_DECLARE_CLASS(qenZoneAlias, qenSharedObject)

 public:
  IG_FIELD(uint32_t, missionNameID);
  IG_FIELD(igStringRef, encounter);
  IG_FIELD(int32_t, prevEncounterInst);
  IG_FIELD(int32_t, encounterInst);
  IG_FIELD(igStringRef, locus);
  IG_FIELD(igStringRef, propOverride);
  IG_FIELD(igStringRef, aliasName);  // unique in a list, letter case aside
  IG_FIELD(igStringRef, description);
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(bool, public);
  IG_FIELD(bool, persistent);
  IG_FIELD(bool, enteredInst);
  IG_FIELD(bool, suppressWhenInactive);
  IG_FIELD(igSmartPointer<qenSharedStringList>, tweakerEvents);
  IG_FIELD(igSmartPointer<qenSharedStringList>, roleMapping);
  IG_FIELD(igSmartPointer<qenSharedStringList>, personaMapping);
  IG_FIELD(igSmartPointer<qenSharedStringList>, personaToRoleMapping);
  IG_FIELD(igSmartPointer<qenSharedSpawnMappingList>, spawnMappings);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(igSmartPointer<qenTweaker>, tweaker);  // not stored
  IG_FIELD(igStringRef, trackingName);            // not stored

  IG_GETSET(missionNameID, MissionNameID)
  IG_GETSET(encounter, Encounter)
  IG_GETSET(prevEncounterInst, PrevEncounterInst)
  IG_GETSET(encounterInst, EncounterInst)
  IG_GETSET(locus, Locus)
  IG_GETSET(propOverride, PropOverride)
  IG_GETSET(aliasName, AliasName)
  IG_GETSET(description, Description)
  IG_GETSET(displayName, DisplayName)
  bool getPublic() const { return _public; }
  void setPublic(bool value) { _public = value; }
  IG_GETSET(persistent, Persistent)
  IG_GETSET(enteredInst, EnteredInst)
  IG_GETSET(suppressWhenInactive, SuppressWhenInactive)
  IG_GET(tweakerEvents, TweakerEvents)
  IG_GET(roleMapping, RoleMapping)
  IG_GET(personaMapping, PersonaMapping)
  IG_GET(personaToRoleMapping, PersonaToRoleMapping)
  IG_GET(spawnMappings, SpawnMappings)
  IG_GETSET(nation, Nation)
  IG_GET(tweaker, Tweaker)
  IG_GETSET(trackingName, TrackingName)

  // Replaces the trigger events with copies of the given names, in order.
  void setTweakerEvents(const igStringRefList* events);
  // Each stores the list's replicated string form.
  void setRoleMapping(const qenRoleMappingList* mapping);
  void setPersonaMapping(const qenPersonaMappingList* mapping);
  void setPersonaToRoleMapping(const qenPersonaToRoleMappingList* mapping);
  void setSpawnMappings(const qenSpawnMappingList* mappings);
  // Keeps the tweaker and hands it this alias's set-up.
  void setTweaker(qenTweaker* tweaker);

  void fillFieldList(qenSharedMeta* classData) override;
  void preAddToDatabase() override { qenSharedObject::preAddToDatabase(); }
  void postReadFromDatabase() override { qenSharedObject::postReadFromDatabase(); }
};

class qenZoneAliasList : public qenSharedObjectList<qenZoneAlias> {
  IG_DECLARE_CLASS(qenZoneAliasList, qenSharedObjectList<qenZoneAlias>)

 public:
  // Any instance of the encounter.
  static constexpr int32_t kAnyInstance = 2147483647;

  const qenZoneAlias* findEntry(const char* aliasName) const;
  qenZoneAlias* findEntry(const char* aliasName);
  qenZoneAlias* findEntryByZone(const char* encounter, int32_t instance) const;
  // False when an alias of that name is already listed.
  bool addAlias(qenZoneAlias* alias);
  // False when no alias of that name is listed; otherwise the alias leaves the database and the
  // list.
  bool removeAlias(qenZoneAlias* alias);

  void fillFieldList(qenSharedMeta* classData) override;
};

// What a nation's version of alias criteria replaces, by the bits of `_flags`.
class qenZACNationOverride : public igObject {
  IG_DECLARE_CLASS(qenZACNationOverride, igObject)

 public:
  enum : uint64_t {
    OverrideEncounter = 1,
    OverrideDescription = 2,
    OverrideLocus = 4,  // the custom locus and the custom destination together
    OverrideTweakerEvents = 8,
    OverrideSpawnMappings = 16,
  };

  IG_FIELD(uint64_t, flags);
  IG_FIELD(igStringRef, encounter);
  IG_FIELD(igStringRef, description);
  IG_FIELD(igStringRef, customLocus);
  IG_FIELD(igStringRef, placerOverride);
  IG_FIELD(igStringRef, customDestination);
  IG_FIELD(igSmartPointer<igStringRefList>, customTweakerEvents);
  IG_FIELD(igSmartPointer<qenSpawnMappingList>, spawnMappings);

  IG_GETSET(flags, Flags)
  IG_GETSET(encounter, Encounter)
  IG_GETSET(description, Description)
  IG_GETSET(customLocus, CustomLocus)
  IG_GETSET(placerOverride, PlacerOverride)
  IG_GETSET(customDestination, CustomDestination)
  IG_GET(customTweakerEvents, CustomTweakerEvents)
  IG_GET(spawnMappings, SpawnMappings)

  igStringRef getZACDescription(const char* prefix) const;
};

class qenZoneAliasCriteria : public igObject {
  IG_DECLARE_CLASS(qenZoneAliasCriteria, igObject)

 public:
  IG_FIELD(igStringRef, aliasName);
  IG_FIELD(igStringRef, encounter);
  IG_FIELD(igStringRef, customLocus);
  IG_FIELD(igStringRef, propOverride);
  IG_FIELD(igStringRef, customDestination);
  IG_FIELD(igStringRef, description);
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(igSmartPointer<igStringRefList>, tweakerEvents);
  IG_FIELD(igSmartPointer<igStringRefList>, roleMapping);
  IG_FIELD(igSmartPointer<qenPersonaMappingList>, personaMapping);
  IG_FIELD(igSmartPointer<qenPersonaToRoleMappingList>, personaToRoleMapping);
  IG_FIELD(igSmartPointer<qenSpawnMappingList>, spawnMappings);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(bool, persistent);
  IG_FIELD(bool, public);
  IG_FIELD(bool, suppressWhenInactive);
  IG_FIELD(bool, useCurrentLandmarkAsCustomDestination);
  IG_FIELD(igSmartPointer<qenZACNationOverride>, englishOverride);
  IG_FIELD(igSmartPointer<qenZACNationOverride>, frenchOverride);
  IG_FIELD(igSmartPointer<qenZACNationOverride>, spanishOverride);
  IG_FIELD(igSmartPointer<qenZACNationOverride>, pirateOverride);

  IG_GETSET(aliasName, AliasName)
  IG_GETSET(encounter, Encounter)
  IG_GETSET(customLocus, CustomLocus)
  IG_GETSET(propOverride, PropOverride)
  IG_GETSET(customDestination, CustomDestination)
  IG_GETSET(description, Description)
  IG_GETSET(displayName, DisplayName)
  IG_GET(tweakerEvents, TweakerEvents)
  IG_GET(roleMapping, RoleMapping)
  IG_GET(personaMapping, PersonaMapping)
  IG_GET(personaToRoleMapping, PersonaToRoleMapping)
  IG_GET(spawnMappings, SpawnMappings)
  IG_GETSET(nation, Nation)
  IG_GETSET(persistent, Persistent)
  bool getPublic() const { return _public; }
  void setPublic(bool value) { _public = value; }
  IG_GETSET(suppressWhenInactive, SuppressWhenInactive)
  IG_GETSET(useCurrentLandmarkAsCustomDestination, UseCurrentLandmarkAsCustomDestination)

  // The override of one of the four player nations; none for any other.
  qenZACNationOverride* getNationOverride(qenEnums::Nation nation) const;
  qenZACNationOverride* setNationOverride(qenZACNationOverride* nationOverride, qenEnums::Nation nation);
  // Specialises the criteria for the nation once: the name takes the nation's suffix, an unset
  // display name the mission's name, the nation's override what its bits say; every override
  // is then dropped.
  void initForNation(const qenMissionStageTemplate* stage, qenEnums::Nation nation);
  igStringRef getZACDescription() const;
};

class qenZoneAliasCriteriaList : public igTObjectList<qenZoneAliasCriteria> {
  IG_DECLARE_CLASS(qenZoneAliasCriteriaList, igTObjectList<qenZoneAliasCriteria>)

 public:
  void initForNation(const qenMissionStageTemplate* stage, qenEnums::Nation nation);
};

// The one record of the last alias id handed out.
class qenZoneIDTracker : public qenSharedObject {
  IG_DECLARE_CLASS(qenZoneIDTracker, qenSharedObject)

 public:
  IG_FIELD(int32_t, lastZoneInstID);
  IG_GET(lastZoneInstID, LastZoneInstID)

  int getSuggestedLocalId() const override { return 1; }
  // Tells the alias class that the last id handed out is taken.
  void initBaseAliasID();
  int reserveNextAliasID();
};

}  // namespace Zez::Qen
