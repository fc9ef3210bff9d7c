#pragma once
// Respawn points and exits. A respawn trigger marks where a defeated object may come back; the
// encounter keeps its exits (which also lead out of a room to a placer, room or zone) in its
// respawn list, and avatars come back at the avatar respawn triggers of their lists.
#include <cstdint>

#include "GameModel/triggers/qenTrigger.h"

namespace Zez::Qen {

class qenRespawnTrigger : public qenTrigger {
  IG_DECLARE_CLASS(qenRespawnTrigger, qenTrigger)

 public:
  // Active, in the participant's room (a room id is never the no-room value), and the
  // requirements pass for the participant; tested in that order.
  bool isValidRespawn(qenRuleParameters* participant) const;
};

class qenAvatarRespawnTrigger : public qenRespawnTrigger {
  IG_DECLARE_CLASS(qenAvatarRespawnTrigger, qenRespawnTrigger)
};

class qenAvatarRespawnList : public igTObjectList<qenAvatarRespawnTrigger> {
  IG_DECLARE_CLASS(qenAvatarRespawnList, igTObjectList<qenAvatarRespawnTrigger>)
};

class qenExit : public qenRespawnTrigger {
  IG_DECLARE_CLASS(qenExit, qenRespawnTrigger)

 public:
  enum ExitType : int32_t { ExitGeneric = 0, ExitRespawn = 1, ExitReturnAddress = 2, ExitZoneAlias = 3 };
  static igMetaEnum* getExitTypeMetaEnum();
  friend igMetaEnum* igMetaEnumOf(ExitType*) { return getExitTypeMetaEnum(); }

  // Exits are seen from any distance unless their data says otherwise.
  IG_FIELD_REDECLARE(float, visibleRadius);
  IG_FIELD_REDECLARE(float, unVisibleRadius);

  IG_FIELD(ExitType, exitType);
  IG_FIELD(bool, exitIsInternal);
  IG_FIELD(bool, hideOnReqsFail);
  IG_FIELD(igStringRef, targetPlacerName);
  IG_FIELD(igStringRef, targetRoom);
  IG_FIELD(int32_t, targetRoomInst);
  IG_FIELD(igStringRef, targetZone);
  IG_FIELD(int32_t, targetZoneInst);
  IG_FIELD(igStringRef, exitDesc);
  IG_FIELD(igStringRef, exitError);
  IG_FIELD(igSmartPointer<qenRoomPlacer>, destPlacer);
  IG_FIELD(igStringRef, landmarkName);
  IG_FIELD(igStringRef, doorPropFile);
  IG_FIELD(igSmartPointer<qenResultList>, preExitResults);
  IG_FIELD(igSmartPointer<qenResultList>, postExitResults);
  IG_FIELD(bool, randomRespawn);

  IG_GETSET(exitType, ExitType)
  IG_GETSET(exitIsInternal, ExitIsInternal)
  IG_GETSET(hideOnReqsFail, HideOnReqsFail)
  IG_GETSET(targetPlacerName, TargetPlacerName)
  IG_GETSET(targetRoom, TargetRoom)
  IG_GETSET(targetRoomInst, TargetRoomInst)
  IG_GETSET(targetZone, TargetZone)
  IG_GETSET(targetZoneInst, TargetZoneInst)
  IG_GETSET(exitDesc, ExitDesc)
  IG_GETSET(exitError, ExitError)
  qenRoomPlacer* getDestPlacer() const { return _destPlacer.get(); }
  void setDestPlacer(qenRoomPlacer* placer);
  IG_GETSET(landmarkName, LandmarkName)
  IG_GETSET(doorPropFile, DoorPropFile)
  qenResultList* getPreExitResults() const { return _preExitResults.get(); }
  qenResultList* getPostExitResults() const { return _postExitResults.get(); }
  void setPreExitResults(qenResultList* list) { _preExitResults = list; }
  void setPostExitResults(qenResultList* list) { _postExitResults = list; }
  bool isRandomRespawn() const { return _randomRespawn; }
  IG_GETSET(randomRespawn, RandomRespawn)

  bool initTrigger() override;
  MarkerType getMarkerType() const override { return MARKER_EXIT; }
  // Its own placer, or the placer it leads to in its target room.
  bool checkTriggerForPlacer(const char* roomName, qenRoomPlacer* placer) override;
  bool postLoadEncounter(qenEncounter* encounter) override;
};

class qenExitList : public igTObjectList<qenExit> {
  IG_DECLARE_CLASS(qenExitList, igTObjectList<qenExit>)
};

}  // namespace Zez::Qen
