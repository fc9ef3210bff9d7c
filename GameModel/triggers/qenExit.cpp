#include "GameModel/triggers/qenExit.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "GameModel/rooms/qenRoomPlacer.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRespawnTrigger, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenRespawnTrigger)

bool qenRespawnTrigger::isValidRespawn(qenRuleParameters* participant) const {
  if (_state != TRIGGER_ACTIVE) return false;
  if (participant == nullptr || _placerRoomID == qenRuleParameters::kNoRoom ||
      _placerRoomID != participant->getRoomID())
    return false;
  return !_requirements || _requirements->test(participant, REQ_UNKNOWN) == ErrorCode::None;
}

IG_IMPLEMENT_CLASS(qenAvatarRespawnTrigger, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAvatarRespawnTrigger)

IG_IMPLEMENT_CLASS(qenAvatarRespawnList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAvatarRespawnTrigger))
IG_NO_FIELDS(qenAvatarRespawnList)

igMetaEnum* qenExit::getExitTypeMetaEnum() {
  using enum ExitType;
  static const int32_t values[] = {ExitGeneric, ExitRespawn, ExitReturnAddress, ExitZoneAlias};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "ExitType", "ExitGeneric, ExitRespawn, ExitReturnAddress, ExitZoneAlias", values, 4);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenExit, GameModel, IG_CONCRETE, IG_DEPENDS(qenResultList, qenRoomPlacer))
void qenExit::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_visibleRadius", k_visibleRadius).def(1.0e9f);
  f.redeclare("_unVisibleRadius", k_unVisibleRadius).def(1.0e9f);
  IG_F(exitType).def(ExitGeneric);
  IG_F(exitIsInternal).def(true);
  IG_F(hideOnReqsFail).def(false);
  IG_F(targetPlacerName);
  IG_F(targetRoom);
  IG_F(targetRoomInst).def(-1);
  IG_F(targetZone);
  IG_F(targetZoneInst).def(-1);
  IG_F(exitDesc);
  IG_F(exitError);
  IG_F(destPlacer);
  IG_F(landmarkName);
  IG_F(doorPropFile);
  IG_F(preExitResults).construct();
  IG_F(postExitResults).construct();
  IG_F(randomRespawn).def(false);
}

void qenExit::setDestPlacer(qenRoomPlacer* placer) { _destPlacer = placer; }

bool qenExit::initTrigger() {
  bool ok = qenTrigger::initTrigger();
  for (qenResultList* list : {_preExitResults.get(), _postExitResults.get()})
    if (list != nullptr) ok = list->callPostObjectsInit() && ok;
  return ok;
}

bool qenExit::checkTriggerForPlacer(const char* roomName, qenRoomPlacer* placer) {
  if (qenTrigger::checkTriggerForPlacer(roomName, placer)) return true;
  return sameName(roomName, _targetRoom.c_str()) && sameName(placerNameOf(placer), _targetPlacerName.c_str());
}

bool qenExit::postLoadEncounter(qenEncounter* encounter) {
  bool ok = qenTrigger::postLoadEncounter(encounter);
  for (qenResultList* list : {_preExitResults.get(), _postExitResults.get()})
    if (list != nullptr) ok = list->postLoadEncounter(encounter) && ok;
  return ok;
}

IG_IMPLEMENT_CLASS(qenExitList, GameModel, IG_CONCRETE | IG_ELEMENT(qenExit))
IG_NO_FIELDS(qenExitList)

}  // namespace Zez::Qen
