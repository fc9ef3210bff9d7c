#pragma once
// The collections of a character's missions: the container of every stage the character holds
// (stored with the mission character, never sent), the active list a client sees of one
// character's missions (never stored), and the operators' list of switched-off missions.
#include <cstdint>

#include "GameModel/missions/qenMissionStage.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"

namespace Zez::Qen {

// Every search walks from the last stage to the first, so of several matches the one added
// last wins.
class qenMissionContainer : public qenSharedObjectList<qenMissionStage> {
  IG_DECLARE_CLASS(qenMissionContainer, qenSharedObjectList<qenMissionStage>)

 public:
  // Stages have parents of their own; the container never takes that place.
  bool shouldSetParent() const override { return false; }

  // False, with nothing changed, when a stage of the same id is already held.
  bool addMissionStage(igSmartPointer<qenMissionStage> stage);
  // The stage's database record goes first, held or not; always true.
  bool removeMissionStage(qenMissionStage* stage);

  // By the template's mission string id; a stage without template counts as 0.
  qenMissionStage* findMissionStage(uint32_t missionStringID) const;
  qenMissionStage* findMissionStage(const char* stageTemplateName) const;
  qenMissionStage* findMissionStage(int64_t id) const;
  qenMissionStage* findMissionByStartStageNameID(uint32_t id) const;
  qenMissionStage* findMissionStageByAliasID(int64_t aliasID) const;
  bool anyStartStage(const char* startStageName) const;

 private:
  template <class Match>
  qenMissionStage* findLast(Match match) const;
};

// What a client sees of one character's missions; the setters leave the list clean.
class qenActiveMissionList : public qenSharedObjectList<qenMissionStage> {
  IG_DECLARE_CLASS(qenActiveMissionList, qenSharedObjectList<qenMissionStage>)

 public:
  IG_FIELD(int64_t, missionOwnerID);
  IG_FIELD(igStringRef, missionOwnerName);
  IG_FIELD(int32_t, missionOwnerDifficulty);
  IG_FIELD(int32_t, missionGroupDifficulty);

  IG_GETSET(missionOwnerID, MissionOwnerID)
  IG_GETSET(missionOwnerName, MissionOwnerName)
  IG_GETSET(missionOwnerDifficulty, MissionOwnerDifficulty)
  IG_GETSET(missionGroupDifficulty, MissionGroupDifficulty)

  int getMissionCount() const { return getCount(); }
  // Null outside 0 … count − 1 and for an empty slot.
  qenMissionStage* getMissionStage(int index) const;
};

// Parallel lists of the names and ids of switched-off missions; an id is listed once.
class qenDisabledMissionList : public qenSharedObject {
  IG_DECLARE_CLASS(qenDisabledMissionList, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenSharedStringList>, missionNames);
  IG_FIELD(igSmartPointer<qenSharedIntList>, missionNameIDs);

  // Ignored when the id is already listed (the name is not updated).
  void addMission(const char* name, uint32_t missionID);
  void removeMissionID(uint32_t missionID);
  bool containsMissionID(uint32_t missionID) const;
  // Null outside 0 … count − 1.
  const char* getMissionName(int index) const;
  int getMissionCount() const { return _missionNames ? _missionNames->getCount() : 0; }
  const qenSharedStringList* getMissionNames() const { return _missionNames.get(); }
  const qenSharedIntList* getMissionNameIDs() const { return _missionNameIDs.get(); }
};

}  // namespace Zez::Qen
