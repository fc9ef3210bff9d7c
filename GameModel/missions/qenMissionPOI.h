#pragma once
// Mission points of interest: zone objects a zone server places at room placers for a mission (a
// door, a place to reach, an exit). A point replicates like other zone objects; on the server an
// object coming within its range runs the procedure "MissionPOIProximity". The waypoint exit is
// the point placed for an exit leading to a waypoint stage's target.
#include <cstdint>

#include "GameModel/rooms/qenDynamicPlacer.h"
#include "GameModel/rules/qenRequirement.h"
#include "ModelBase/calls/qenContextObj.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenMissionPOI : public qenDynamicPlacer {
  IG_DECLARE_CLASS(qenMissionPOI, qenDynamicPlacer)

 public:
  IG_FIELD(uint32_t, missionNameID);
  IG_FIELD(bool, isExpired);
  IG_FIELD(float, tagRange);
  IG_FIELD(igStringRef, targetZoneName);
  IG_FIELD(igStringRef, targetZoneAlias);
  IG_FIELD(int64_t, targetZoneAliasID);
  IG_FIELD(int32_t, targetZoneInst);
  IG_FIELD(igStringRef, landmark);
  IG_FIELD(igStringRef, description);
  IG_FIELD(qenEnums::TIMEOFDAY, timeOfDay);
  IG_FIELD(bool, active);
  IG_FIELD(igStringRef, roomInfoFileName);
  IG_FIELD(igSmartPointer<qenContextObj>, zonePlayer);
  IG_FIELD(int32_t, ownerLocalID);
  IG_FIELD(bool, isPersistent);
  IG_FIELD(bool, freeTracking);
  IG_FIELD(igSmartPointer<qenRequirementList>, doorRequirements);

  IG_GETSET(missionNameID, MissionNameID)
  IG_GETSET(isExpired, IsExpired)
  IG_GETSET(tagRange, TagRange)
  IG_GETSET(targetZoneName, TargetZoneName)
  IG_GETSET(targetZoneAlias, TargetZoneAlias)
  IG_GETSET(targetZoneAliasID, TargetZoneAliasID)
  IG_GETSET(targetZoneInst, TargetZoneInst)
  IG_GETSET(landmark, Landmark)
  IG_GETSET(description, Description)
  IG_GETSET(timeOfDay, TimeOfDay)
  IG_GETSET(active, Active)
  IG_GETSET(roomInfoFileName, RoomInfoFileName)
  IG_GET(zonePlayer, ZonePlayer)
  void setZonePlayer(qenContextObj* player) { _zonePlayer = player; }
  IG_GETSET(ownerLocalID, OwnerLocalID)
  IG_GETSET(isPersistent, IsPersistent)
  IG_GETSET(freeTracking, FreeTracking)
  IG_GET(doorRequirements, DoorRequirements)
  void setDoorRequirements(qenRequirementList* requirements);

  void markExpired() { _isExpired = true; }
  // Binds the point to a room placer (ignored when null) and marks it for replication.
  void configurePlacer(qenRoomPlacer* placer, bool controlsPlacer);

  // --- overrides in slot order ----------------------------------------------------------------
  void userRelease() override;
  void fillFieldList(qenSharedMeta* classData) override;
  void logTestInfo() override;
  // The placer's name, but an inactive exit shows as locked.
  void populateNameDesc(qenStringKeyDesc* desc) override;
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
  float getDisregardRange(qenZoneObject*) override { return 1.0e7f; }
  float getEnterRange(qenZoneObject*) override { return _tagRange; }
  float getExitRange(qenZoneObject*) override { return _tagRange; }
  float getSpawnRange() const override { return 0.0f; }
  // Runs "MissionPOIProximity" for the point's player, the object that came in range and the
  // point.
  void onEnter(qenZoneObject* other) override;
  void onExit(qenZoneObject*) override {}
  // No volume while a range is set, so only the range counts.
  igVolume* getBounds() override;

  // --- the point's own slots ------------------------------------------------------------------
  virtual bool isMapPOI() const { return true; }
  virtual bool isInRoom(uint32_t roomNameID) const { return roomNameID == _roomNameID; }
  virtual void updateRoom(uint32_t) {}
  virtual bool isExitPOI() const { return false; }
  virtual uint32_t getExitRoomNameID() const { return 0; }
  virtual uint32_t getExitZoneNameID() const { return 0; }
  virtual int32_t getExitZoneInstance() const { return -1; }
  virtual void setExitValid(bool) {}
};

class qenMissionPOIList : public igTObjectList<qenMissionPOI> {
  IG_DECLARE_CLASS(qenMissionPOIList, igTObjectList<qenMissionPOI>)

 public:
  // Marks every element that is a point; others are left alone.
  void markAllExpired();
};

class qenWaypointExitPOI : public qenMissionPOI {
  IG_DECLARE_CLASS(qenWaypointExitPOI, qenMissionPOI)

 public:
  IG_FIELD(uint32_t, exitRoomNameID);
  IG_FIELD(int32_t, exitZoneInstance);
  IG_FIELD(uint32_t, exitZoneNameID);
  IG_FIELD(bool, exitValid);

  void setExitRoomNameID(uint32_t id) { _exitRoomNameID = id; }
  void setExitZoneInstance(int32_t instance) { _exitZoneInstance = instance; }
  void setExitZoneNameID(uint32_t id) { _exitZoneNameID = id; }
  bool getExitValid() const { return _exitValid; }

  void fillFieldList(qenSharedMeta* classData) override { qenMissionPOI::fillFieldList(classData); }
  bool isMapPOI() const override { return true; }
  bool isExitPOI() const override { return true; }
  uint32_t getExitRoomNameID() const override { return _exitRoomNameID; }
  uint32_t getExitZoneNameID() const override { return _exitZoneNameID; }
  int32_t getExitZoneInstance() const override { return _exitZoneInstance; }
  void setExitValid(bool valid) override { _exitValid = valid; }
};

}  // namespace Zez::Qen
