#pragma once
// What the room manager keeps of the current encounter: its description for the client and its
// sides. The encounter runtime fills them; the world side only reads them.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/ports/qenLandmark.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEncounterInfo : public igObject {
  IG_DECLARE_CLASS(qenEncounterInfo, igObject)

 public:
  IG_FIELD(igStringRef, encounterName);
  IG_FIELD(igStringRef, areaName);
  IG_FIELD(bool, collideShips);
  IG_FIELD(bool, encounterSuccess);
  IG_FIELD(bool, encounterResolved);
  IG_FIELD(qenEnums::EXITRESTRICTION, exitRestriction);
  IG_FIELD(igStringRef, landmarkName);
  IG_FIELD(igStringRef, locationKey);
  IG_FIELD(bool, isTown);
  IG_FIELD(bool, allowFactionChanges);
  IG_FIELD(qenEnums::Nation, landmarkOwner);  // the nation owning the zone's port
  IG_FIELD(float, startTime);                 // global time, in seconds, at which the encounter began
  IG_FIELD(int32_t, difficulty);              // counted from 0; negative while unset
  IG_FIELD(bool, PvP);
  IG_FIELD(igVec2f, windDirection);  // unit vector (x, z) the wind blows along
  IG_FIELD(float, windSpeed);        // cm/s
  IG_FIELD(qenEnums::TIMEOFDAY, timeOfDay);
  IG_FIELD(LandmarkState, landmarkState);  // the state of the zone's port

  IG_GETSET(encounterName, EncounterName)
  IG_GETSET(areaName, AreaName)
  IG_GETSET(collideShips, CollideShips)
  IG_GETSET(encounterSuccess, EncounterSuccess)
  IG_GETSET(encounterResolved, EncounterResolved)
  IG_GETSET(exitRestriction, ExitRestriction)
  IG_GETSET(landmarkName, LandmarkName)
  IG_GETSET(locationKey, LocationKey)
  IG_GETSET(isTown, IsTown)
  IG_GETSET(allowFactionChanges, AllowFactionChanges)
  IG_GETSET(landmarkOwner, LandmarkOwner)
  IG_GETSET(startTime, StartTime)
  IG_GETSET(difficulty, Difficulty)
  IG_GETSET(PvP, PvP)
  IG_GET(windDirection, WindDirection)
  IG_GET(windSpeed, WindSpeed)
  IG_GETSET(timeOfDay, TimeOfDay)
  IG_GETSET(landmarkState, LandmarkState)
  void setWind(const igVec2f& direction, float speed) {
    _windDirection = direction;
    _windSpeed = speed;
  }
  // The wind speed players are shown, in knots.
  float getWindSpeedKnots() const { return _windSpeed * 0.01943846f; }
};

// One side of an encounter. Until the encounter runtime gives sides their relations, a side is
// allied only to itself and may attack every other side.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSideInfo : public igObject {
  IG_DECLARE_CLASS(qenSideInfo, igObject)

 public:
  IG_FIELD(uint32_t, sideID);
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(bool, groupedWithFriendlyPlayer);

  IG_GETSET(sideID, SideID)
  IG_GETSET(displayName, DisplayName)
  IG_GETSET(groupedWithFriendlyPlayer, GroupedWithFriendlyPlayer)

  virtual bool isAttackable(uint32_t otherSide) const { return !isAlly(otherSide); }
  virtual bool isAlly(uint32_t otherSide) const { return otherSide == _sideID; }
  virtual void initCoupMaps() {}
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSideInfoList : public igTObjectList<qenSideInfo> {
  IG_DECLARE_CLASS(qenSideInfoList, igTObjectList<qenSideInfo>)
};

// The sides of the current encounter by id; a side added under an id already held replaces it.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSideInfoMap : public igTObjectList<qenSideInfo> {
  IG_DECLARE_CLASS(qenSideInfoMap, igTObjectList<qenSideInfo>)

 public:
  void addSideInfo(qenSideInfo* side);
  qenSideInfo* findSideInfo(uint32_t sideId) const;
  void clearSideInfo() { removeAll(); }
};

}  // namespace Zez::Qen
