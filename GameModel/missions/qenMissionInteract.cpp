#include "GameModel/missions/qenMissionInteract.h"

#include <string>

#include "BaseKit/data/qenPackedObject.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/missions/qenDeliveryInteract.h"
#include "GameModel/missions/qenMissionStage.h"
#include "GameModel/missions/qenMissionStageKinds.h"
#include "GameModel/missions/qenMissionStageTemplate.h"
#include "GameModel/rules/qenRequirement.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace missionInteract {

void appendNames(qenStringRefList* target, const igStringRefList* source) {
  if (target == nullptr || source == nullptr) return;
  for (int i = 0; i < source->getCount(); ++i) target->append(source->get(i));
}

}  // namespace missionInteract

IG_IMPLEMENT_CLASS(qenMissionInteractBase, GameModel, IG_CONCRETE)
void qenMissionInteractBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(displayName).def("");
  IG_F(fullText).def("");
  IG_F(missionName).def("");
}

void qenMissionInteractBase::pack(CPackedData* data) const { packOdlObject(this, data, nullptr); }
void qenMissionInteractBase::unpack(CPackedData* data) { parseOdlObject(this, data, nullptr); }

IG_IMPLEMENT_CLASS(qenRequirementInteract, GameModel, IG_CONCRETE, IG_DEPENDS(qenRequirementList))
void qenRequirementInteract::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(zoneReqs).construct();
}

void qenRequirementInteract::pack(CPackedData* data) const {
  if (data == nullptr) return;
  qenMissionInteractBase::pack(data);
  _zoneReqs->pack(data);
}

void qenRequirementInteract::unpack(CPackedData* data) {
  if (data == nullptr) return;
  qenMissionInteractBase::unpack(data);
  _zoneReqs->unpack(data);
}

void qenRequirementInteract::appendZoneRequirements(const qenMissionStageTemplate* stageTemplate) {
  const qenRequirementList* requirements = stageTemplate != nullptr ? stageTemplate->getRequirements() : nullptr;
  if (requirements != nullptr) requirements->copyMatching(_zoneReqs.get(), REQ_ZONE);
}

IG_IMPLEMENT_CLASS(qenMissionInteract, GameModel, IG_CONCRETE, IG_DEPENDS(qenStringRefList))
void qenMissionInteract::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(zoneObjID).def(int64_t{-1});
  IG_F(missionLevel).def(-1);
  IG_F(rewardXPMult).def(1.0f);
  IG_F(exceedsMaxMission).def(false);
  IG_F(allRewards).construct();
  IG_F(anyRewards).construct();
}

void qenMissionInteract::compileFromMission(const qenMissionStageTemplate* stageTemplate) {
  if (stageTemplate == nullptr) return;
  setDisplayName(stageTemplate->getMissionName());
  setMissionName(stageTemplate->getName());
  setFullText(stageTemplate->getFullText());
  missionInteract::appendNames(_allRewards.get(), stageTemplate->getAllRewards());
  missionInteract::appendNames(_anyRewards.get(), stageTemplate->getAnyRewards());
  _rewardXPMult = stageTemplate->getRewardXPMult();
  appendZoneRequirements(stageTemplate);
}

void qenMissionInteract::pack(CPackedData* data) const {
  if (data == nullptr) return;
  qenRequirementInteract::pack(data);
  _allRewards->pack(data);
  _anyRewards->pack(data);
}

void qenMissionInteract::unpack(CPackedData* data) {
  if (data == nullptr) return;
  qenRequirementInteract::unpack(data);
  _allRewards->unpack(data);
  _anyRewards->unpack(data);
}

IG_IMPLEMENT_CLASS(qenPersonaInteract, GameModel, IG_CONCRETE)
void qenPersonaInteract::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaName).def("");
  IG_F(playerPrompt).def("");
  IG_F(missionNameID).def(0u);
  IG_F(startStageName).def("");
  IG_F(isRewardStage).def(false);
}

void qenPersonaInteract::compileFromMission(const qenMissionStage& stage, const char* fullText,
                                            const char* playerPrompt, const char* personaName) {
  setDisplayName(stage.getMissionTitle());
  setMissionName(stage.getMissionName());
  setStartStageName(stage.getStartStageName());
  setFullText(fullText);
  setPlayerPrompt(playerPrompt);
  setPersonaName(personaName);
  _missionNameID = stage.getMissionStringID();
  const auto* personaTemplate = qenPersonaStageTemplate::dynamicCast(stage.getTemplate());
  _isRewardStage = personaTemplate != nullptr && personaTemplate->getPersonaGivesRewards();
  appendZoneRequirements(stage.getTemplate());
}

IG_IMPLEMENT_CLASS(qenMissionInteractList, GameModel, IG_CONCRETE | IG_ELEMENT(qenMissionInteractBase),
                   IG_DEPENDS(qenMissionInteractBase, qenRequirementInteract, qenMissionInteract, qenPersonaInteract,
                              qenDeliveryMissionInteract))
IG_NO_FIELDS(qenMissionInteractList)

void qenMissionInteractList::pack(CPackedData* data) const {
  if (data == nullptr) return;
  int32_t count = 0;
  for (int32_t i = 0; i < getCount(); ++i) count += get(i) != nullptr ? 1 : 0;
  if (!packedCountFits(count, "qenMissionInteractList")) return;
  data->PutInt16(static_cast<int16_t>(static_cast<uint16_t>(count)));
  for (int32_t i = 0; i < getCount(); ++i) {
    const qenMissionInteractBase* record = get(i);
    if (record == nullptr) continue;
    data->PutString(record->getMeta()->getName());
    record->pack(data);
  }
}

void qenMissionInteractList::unpack(CPackedData* data) {
  if (data == nullptr) return;
  igMetaObject* interactMeta = qenMissionInteractBase::getClassMetaSafe();
  const int32_t count = data->GetUint16();
  for (int32_t i = 0; i < count && !data->getReadErrorFlag(); ++i) {
    const std::string className = data->GetString();
    igMetaObject* meta = qenMetaMap::findMeta(className.c_str());
    // A record's length is not on the wire, so one that cannot be read leaves the rest out of
    // step; and a peer must not get to build objects of other classes.
    if (data->getReadErrorFlag() || meta == nullptr || !meta->isOfType(interactMeta)) {
      NETBASE_LOG(LogSevError, Log::Mission,
                  "Mission interact list names %s, not a mission interact; the packet is dropped", className.c_str());
      data->setReadErrorFlag();
      return;
    }
    igSmartPointer<igObject> made = igSmartPointer<igObject>::adopt(meta->createInstance());
    qenMissionInteractBase* record = qenMissionInteractBase::dynamicCast(made.get());
    if (record == nullptr) {
      NETBASE_LOG(LogSevError, Log::Mission, "Cannot create mission interact %s; the packet is dropped",
                  className.c_str());
      data->setReadErrorFlag();
      return;
    }
    record->unpack(data);
    append(record);
  }
}

}  // namespace Zez::Qen
