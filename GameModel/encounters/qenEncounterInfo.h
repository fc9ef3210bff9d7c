#pragma once
// What a client learns of the encounter it is in: the encounter's description (wind, port and its
// state, town and PvP flags, death prompts, exit rule) and its sides with their relations. Both
// travel as arguments of the encounter calls and are kept by the room manager.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "GameModel/encounters/qenCoup.h"
#include "GameModel/ports/qenLandmark.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenEncounterSide;

class qenEncounterInfo : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenEncounterInfo, qenCustomPackObject)

 public:
  // Knots per game unit per second (one knot is 51.4444 units per second).
  static constexpr double kKnotsPerUnit = 0.01943846046924591;

  IG_FIELD(igStringRef, encounterName);  // null until set
  IG_FIELD(qenEnums::TIMEOFDAY, timeOfDay);
  IG_FIELD(float, startTime);  // global time, in seconds, at which the encounter began
  IG_FIELD(bool, showEOStageHeader);
  IG_FIELD(igStringRef, missionStageName);
  IG_FIELD(LandmarkState, landmarkState);
  IG_FIELD(igStringRef, landmarkName);
  IG_FIELD(qenEnums::Nation, landmarkOwner);  // the nation owning the zone's port
  IG_FIELD(qenEnums::Nation, landmarkAttacker);
  IG_FIELD(bool, isTown);
  IG_FIELD(igStringRef, areaName);
  IG_FIELD(bool, collideShips);
  IG_FIELD(bool, encounterSuccess);
  IG_FIELD(bool, encounterResolved);
  IG_FIELD(qenEnums::EXITRESTRICTION, exitRestriction);
  IG_FIELD(igStringRef, musicTheme);
  IG_FIELD(igStringRef, locationKey);
  IG_FIELD(igVec2f, windDirection);  // unit vector (x, z) the wind blows along once set
  IG_FIELD(float, windSpeed);        // game units (cm) per second
  IG_FIELD(bool, allowFactionChanges);
  IG_FIELD(bool, trackUI);
  IG_FIELD(int32_t, postage);
  IG_FIELD(qenEnums::DistanceUnits, distUnits);
  IG_FIELD(int32_t, avatarDeathTimeout);  // 0 no prompt, negative an untimed one
  IG_FIELD(int32_t, shipDeathTimeout);
  IG_FIELD(int32_t, skirmishDeathTimeout);
  IG_FIELD(int32_t, difficulty);  // counted from 0; negative while unset
  IG_FIELD(bool, PvP);
  IG_FIELD(int64_t, underwayID);
  IG_FIELD(int32_t, landmarkID);  // the local id of _landmarkName; -1 while not worked out

  IG_GETSET(encounterName, EncounterName)
  IG_GETSET(timeOfDay, TimeOfDay)
  IG_GETSET(startTime, StartTime)
  IG_GETSET(showEOStageHeader, ShowEOStageHeader)
  IG_GETSET(missionStageName, MissionStageName)
  IG_GETSET(landmarkState, LandmarkState)
  IG_GET(landmarkName, LandmarkName)
  IG_GETSET(landmarkOwner, LandmarkOwner)
  IG_GETSET(landmarkAttacker, LandmarkAttacker)
  IG_GETSET(isTown, IsTown)
  IG_GETSET(areaName, AreaName)
  IG_GETSET(collideShips, CollideShips)
  IG_GETSET(encounterSuccess, EncounterSuccess)
  IG_GETSET(encounterResolved, EncounterResolved)
  IG_GETSET(exitRestriction, ExitRestriction)
  IG_GETSET(musicTheme, MusicTheme)
  IG_GETSET(locationKey, LocationKey)
  IG_GETSET(allowFactionChanges, AllowFactionChanges)
  IG_GETSET(trackUI, TrackUI)
  IG_GETSET(postage, Postage)
  IG_GETSET(distUnits, DistUnits)
  IG_GETSET(avatarDeathTimeout, AvatarDeathTimeout)
  IG_GETSET(shipDeathTimeout, ShipDeathTimeout)
  IG_GETSET(skirmishDeathTimeout, SkirmishDeathTimeout)
  IG_GETSET(difficulty, Difficulty)
  IG_GETSET(PvP, PvP)
  IG_GETSET(underwayID, UnderwayID)

  // The port's name; a new name is worked out into an id again on the next getLandmarkID.
  void setLandmarkName(const char* name);
  // The local id of the port's name, worked out once per name; -1 while no name is set.
  int32_t getLandmarkID();

  // The wind as the server sends it: a vector whose length is the speed. A vector too short to
  // give a direction leaves the direction as it came, with no speed.
  void setWind(const igVec2f& wind);
  const igVec2f& getWindDirection() const { return _windDirection; }
  float getWindSpeed() const { return _windSpeed; }
  // The angle of the direction from +y towards +x, in (-pi, pi].
  float getWindDirectionRadians() const;
  float getWindSpeedKnots() const;
};

// What every participant needs of one side to tell friend from foe. Built on the server from a
// side with initialize, then packed with its relation lists; a side info read from the wire keeps
// only the maps built from them.
class qenSideInfo : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenSideInfo, qenCustomPackObject)

 public:
  IG_FIELD(uint32_t, sideNameID);
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(igSmartPointer<qenCoupPacketList>, allyList);
  IG_FIELD(igSmartPointer<qenCoupPacketList>, attackList);
  IG_FIELD(igSmartPointer<qenCoupMap>, allyMap);
  IG_FIELD(igSmartPointer<qenCoupMap>, attackMap);
  IG_FIELD(bool, groupedWithFriendlyPlayer);

  IG_GETSET(sideNameID, SideNameID)
  IG_GETSET(displayName, DisplayName)
  IG_GETSET(groupedWithFriendlyPlayer, GroupedWithFriendlyPlayer)
  qenCoupPacketList* getAllyList() const { return _allyList.get(); }
  qenCoupPacketList* getAttackList() const { return _attackList.get(); }
  qenCoupMap* getAllyMap() const { return _allyMap.get(); }
  qenCoupMap* getAttackMap() const { return _attackMap.get(); }

  // Takes the side's id, shown name and grouping, and its resolved relations into the lists.
  void initialize(const qenEncounterSide* side);
  // Builds the maps from the lists.
  void initCoupMaps();

  void pack(CPackedData* data) const override;
  // Reads the lists, builds the maps from them and lets the lists go.
  void unpack(CPackedData* data) override;

  bool isAttackable(uint32_t sideId) const;
  // A side is its own ally unless it lists itself as attackable.
  bool isAlly(uint32_t sideId) const;
};

class qenSideInfoList : public qenTCustomPackObjectList<qenSideInfo> {
  IG_DECLARE_CLASS(qenSideInfoList, qenTCustomPackObjectList<qenSideInfo>)
};

using qenSideInfoKeyedList = qenTKeyObjectList<qenSideInfo, uint32_t, igUnsignedIntMetaField>;

// The sides of the current zone sorted by side id. A second side info under an id already held is
// kept beside the first.
class qenSideInfoMap : public qenSideInfoKeyedList {
  IG_DECLARE_CLASS(qenSideInfoMap, qenSideInfoKeyedList)

 public:
  void addSideInfo(qenSideInfo* side);
  qenSideInfo* findSideInfo(uint32_t sideId) const;
  void clearSideInfo() { this->removeAll(); }
};

}  // namespace Zez::Qen
