#pragma once
// Descriptions of the places that matter to a mission stage (a location in a zone, a persona to
// visit, an exit leading to a waypoint), packed between the mission and zone servers; and the
// mixed list of them a stage compiles for one zone without duplicates.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "GameModel/rules/qenRequirement.h"

namespace Zez::Qen {

class qenMissionPOI;
class qenMissionPOIInfoList;
class qenMissionPOIList;

class qenMissionPOIInfoBase : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenMissionPOIInfoBase, qenCustomPackObject)

 public:
  IG_FIELD(uint32_t, missionNameID);
  IG_FIELD(igStringRef, iconName);
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(bool, isNextTarget);
  IG_FIELD(bool, isLocationHidden);
  IG_FIELD(igStringRef, propOverride);

  IG_GETSET(missionNameID, MissionNameID)
  IG_GETSET(iconName, IconName)
  IG_GETSET(displayName, DisplayName)
  IG_GETSET(isNextTarget, IsNextTarget)
  IG_GETSET(isLocationHidden, IsLocationHidden)
  IG_GETSET(propOverride, PropOverride)

  // The placed point this description stands for; none here (the placing process converts).
  virtual igSmartPointer<qenMissionPOI> createMissionPOI();
  // Whether the list already holds a description equivalent to this one.
  virtual bool checkMatchingPOIs(qenMissionPOIInfoList*) { return false; }
  virtual bool checkMatchingPOIs(qenMissionPOIList*) { return false; }
};

// A location in a zone. The zone's name, id and instance stay in the process that compiled it.
class qenMissionPOIInfo : public qenMissionPOIInfoBase {
  IG_DECLARE_CLASS(qenMissionPOIInfo, qenMissionPOIInfoBase)

 public:
  IG_FIELD(qenEnums::INTERACTION_TYPE, interactionType);
  IG_FIELD(igStringRef, zoneName);
  IG_FIELD(uint32_t, zoneNameID);
  IG_FIELD(int32_t, zoneInstance);
  IG_FIELD(int64_t, zoneAliasID);
  IG_FIELD(int32_t, ownerLocalID);
  IG_FIELD(bool, isPersistent);
  IG_FIELD(igStringRef, zoneAlias);
  IG_FIELD(igStringRef, targetZoneName);
  IG_FIELD(int32_t, targetZoneInst);
  IG_FIELD(igStringRef, roomName);
  IG_FIELD(int32_t, roomInstance);
  IG_FIELD(igStringRef, placerName);
  IG_FIELD(float, range);
  IG_FIELD(igStringRef, description);
  IG_FIELD(qenEnums::TIMEOFDAY, timeOfDay);
  IG_FIELD(bool, suppressWhenInactive);
  IG_FIELD(bool, active);
  IG_FIELD(igStringRef, roomInfoFileName);
  IG_FIELD(bool, locationHidden);
  IG_FIELD(igSmartPointer<qenRequirementList>, doorRequirements);

  IG_GETSET(interactionType, InteractionType)
  IG_GETSET(zoneName, ZoneName)
  IG_GETSET(zoneNameID, ZoneNameID)
  IG_GETSET(zoneInstance, ZoneInstance)
  IG_GETSET(zoneAliasID, ZoneAliasID)
  IG_GETSET(ownerLocalID, OwnerLocalID)
  IG_GETSET(isPersistent, IsPersistent)
  IG_GETSET(zoneAlias, ZoneAlias)
  IG_GETSET(targetZoneName, TargetZoneName)
  IG_GETSET(targetZoneInst, TargetZoneInst)
  IG_GETSET(roomName, RoomName)
  IG_GETSET(roomInstance, RoomInstance)
  IG_GETSET(placerName, PlacerName)
  IG_GETSET(range, Range)
  IG_GETSET(description, Description)
  IG_GETSET(timeOfDay, TimeOfDay)
  IG_GETSET(suppressWhenInactive, SuppressWhenInactive)
  IG_GETSET(active, Active)
  IG_GETSET(roomInfoFileName, RoomInfoFileName)
  IG_GETSET(locationHidden, LocationHidden)
  IG_GET(doorRequirements, DoorRequirements)
  void setDoorRequirements(qenRequirementList* requirements);

  // The packed fields, then the door requirements.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  // Any location with the same zone alias, letter case included.
  bool checkMatchingPOIs(qenMissionPOIInfoList* list) override;
};

class qenPersonaPOIInfo : public qenMissionPOIInfoBase {
  IG_DECLARE_CLASS(qenPersonaPOIInfo, qenMissionPOIInfoBase)

 public:
  IG_FIELD(igStringRef, personaName);
  IG_GETSET(personaName, PersonaName)

  // Any persona of the same name (letter case aside) for the same mission.
  bool checkMatchingPOIs(qenMissionPOIInfoList* list) override;
};

// Never matches anything: a stage always adds it.
class qenExitToWaypointPOIInfo : public qenMissionPOIInfoBase {
  IG_DECLARE_CLASS(qenExitToWaypointPOIInfo, qenMissionPOIInfoBase)

 public:
  IG_FIELD(igStringRef, waypointRoom);
  IG_FIELD(igStringRef, waypointZone);
  IG_FIELD(int32_t, roomInstance);
  IG_FIELD(int32_t, zoneInstance);

  IG_GETSET(waypointRoom, WaypointRoom)
  IG_GETSET(waypointZone, WaypointZone)
  IG_GETSET(roomInstance, RoomInstance)
  IG_GETSET(zoneInstance, ZoneInstance)
};

// Mixed descriptions, each packed after the string id of its class name; a reader builds only
// description classes.
class qenMissionPOIInfoList : public qenTPolyPackObjectList<qenMissionPOIInfoBase> {
  IG_DECLARE_CLASS(qenMissionPOIInfoList, qenTPolyPackObjectList<qenMissionPOIInfoBase>)
};

}  // namespace Zez::Qen
