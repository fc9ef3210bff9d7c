#include "GameModel/rules/qenAIResults.h"

#include "BaseKit/text/qenString.h"
#include "GameModel/encounters/qenFollowerAISpawnConfig.h"
#include "GameModel/rules/qenResultListResult.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

namespace aiResults {

igStringRef ref(const qenString& formatted) { return igStringRef(static_cast<const char*>(formatted)); }

const char* text(const igStringRef& value) { return value.c_str() ? value.c_str() : ""; }

const char* text(const char* value) { return value ? value : ""; }

}  // namespace aiResults

IG_IMPLEMENT_CLASS(qenResSpawnFollowerAI, GameModel, IG_CONCRETE, IG_DEPENDS(qenFollowerAISpawnConfig))
void qenResSpawnFollowerAI::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaName).def("");
  IG_F(spawnConfig).construct();
}

igStringRef qenResSpawnFollowerAI::getDescription() {
  return aiResults::ref(qenString::format("Spawn a follower AI with persona %s", aiResults::text(_personaName)));
}

IG_IMPLEMENT_CLASS(qenResDespawnAI, GameModel, IG_CONCRETE)
void qenResDespawnAI::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(leaveDerelict).def(false);
}

igStringRef qenResDespawnAI::getDescription() {
  return aiResults::ref(qenString::format("Despawn an AI, %s a derelict.", _leaveDerelict ? "leaving" : "not leaving"));
}

IG_IMPLEMENT_CLASS(qenResPushAIState, GameModel, IG_CONCRETE)
void qenResPushAIState::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(aiState).def(qenEnums::AI_STATE_UNKNOWN);
}

igStringRef qenResPushAIState::getDescription() {
  return aiResults::ref(qenString::format("Push state %s onto the AIs state stack.",
                                          aiResults::text(qenEnums::getAIStateTypeMetaEnum()->getEnumName(_aiState))));
}

IG_IMPLEMENT_CLASS(qenResPopAIState, GameModel, IG_CONCRETE)
void qenResPopAIState::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(aiState).def(qenEnums::AI_STATE_UNKNOWN);
}

igStringRef qenResPopAIState::getDescription() {
  return aiResults::ref(qenString::format("Pop state %s from the AIs state stack.",
                                          aiResults::text(qenEnums::getAIStateTypeMetaEnum()->getEnumName(_aiState))));
}

IG_IMPLEMENT_CLASS(qenResSetPersonality, GameModel, IG_CONCRETE)
void qenResSetPersonality::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personality).def("");
  IG_F(controlType).def(qenEnums::ACTOR_SHIP);
}

igStringRef qenResSetPersonality::getDescription() {
  return aiResults::ref(qenString::format("Set personality for %s to %s",
                                          aiResults::text(qenEnums::getACTOR_TYPEMetaEnum()->getEnumName(_controlType)),
                                          aiResults::text(_personality)));
}

IG_IMPLEMENT_CLASS(qenResForceAIAttackPartcipant, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResForceAIAttackPartcipant)

IG_IMPLEMENT_CLASS(qenResRotateTowardsTarget, GameModel, IG_CONCRETE)
void qenResRotateTowardsTarget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(rotationOffset).def(0);
  IG_F(placerName).def("");
}

igStringRef qenResRotateTowardsTarget::getDescription() {
  return aiResults::ref(
      qenString::format("Rotate %d degrees relative to placer: %s", _rotationOffset, aiResults::text(_placerName)));
}

IG_IMPLEMENT_CLASS(qenResLeaveCurrentAgentState, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResLeaveCurrentAgentState)

IG_IMPLEMENT_CLASS(qenResEscort, GameModel, IG_CONCRETE)
void qenResEscort::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(baseEscortValue).def(0.0f);
  IG_F(scrambleTargets).def(false);
}

igStringRef qenResEscort::getDescription() {
  return aiResults::ref(qenString::format("Set base escort value to %f, scramble = %s.",
                                          static_cast<double>(_baseEscortValue), _scrambleTargets ? "true" : "false"));
}

IG_IMPLEMENT_CLASS(qenResClearEscorts, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResClearEscorts)

IG_IMPLEMENT_CLASS(qenResTargetList, GameModel, IG_CONCRETE, IG_DEPENDS(qenResultList))
void qenResTargetList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(resultList).construct();
}

void qenResTargetList::pack(CPackedData* data) const {
  if (data == nullptr) return;
  qenResultListResult::packList(_resultList.get(), data);
  qenResult::pack(data);
}

void qenResTargetList::unpack(CPackedData* data) {
  if (data == nullptr) return;
  qenResultListResult::unpackList(_resultList, data);
  if (data->getReadErrorFlag()) return;
  qenResult::unpack(data);
}

bool qenResTargetList::postObjectsInit() {
  if (_resultList) _resultList->callPostObjectsInit();
  return true;
}

}  // namespace Zez::Qen
