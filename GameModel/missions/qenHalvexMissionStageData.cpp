#include "GameModel/missions/qenHalvexMissionStageData.h"

#include "GameModel/encounters/qenEncounterStage.h"
#include "GameModel/missions/qenDeliveryStage.h"
#include "GameModel/missions/qenMissionStageKinds.h"
#include "GameModel/world/qenZoneAlias.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace halvexMissionStageData {

// A text the source sets replaces the record's; an unset one leaves it.
void copyIfSet(igStringRef* field, const char* value) {
  if (isSet(value)) *field = value;
}

}  // namespace halvexMissionStageData

IG_IMPLEMENT_CLASS(qenHalvexMissionStageData, GameModel, IG_CONCRETE,
                   IG_DEPENDS(igStringRefList, qenZoneAliasCriteriaList))
void qenHalvexMissionStageData::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionType);
  IG_F(missionName);
  IG_F(missionNameSTK);
  IG_F(storyArcName);
  IG_F(summaryText);
  IG_F(underwayText);
  IG_F(fullText);
  IG_F(completionText);
  IG_F(acceptanceText);
  IG_F(nonOwnerSummaryText);
  IG_F(nonOwnerFullText);
  IG_F(failureSummaryText);
  IG_F(failureFullText);
  IG_F(failureCompletionText);
  IG_F(failurePatronGreeting);
  IG_F(failurePlayerPrompt);
  IG_F(failurePatronResponse);
  IG_F(exitSuccess);
  IG_F(exitFailure);
  IG_F(encounterHUDSuccess);
  IG_F(encounterHUDFailure);
  IG_F(allRewards).construct();
  IG_F(anyRewards).construct();
  IG_F(rewardXPMult).def(1.0f);
  IG_F(zoneAliasCriteria);
  IG_F(waypointDestination);
  IG_F(waypointNextTarget);
  IG_F(personaTargetGreeting);
  IG_F(personaPlayerPrompt);
  IG_F(personaTargetResponse);
  IG_F(deliveryRecipientGreeting);
  IG_F(deliveryRecipientNothing);
  IG_F(deliveryRecipientNoPartial);
  IG_F(deliveryRecipientPartial);
  IG_F(deliveryRecipientComplete);
  IG_F(missionLevelStatic).def(1);
  IG_F(missionLevelDynamic).def(0);
  IG_F(sequelStageName);
  IG_F(failureStageName);
  IG_F(locus).def("");
}

void qenHalvexMissionStageData::setZoneAliasCriteria(qenZoneAliasCriteriaList* list) { _zoneAliasCriteria = list; }

void qenHalvexMissionStageData::initFromMST(qenMissionStageTemplate* source) {
  if (source == nullptr) return;
  namespace data = halvexMissionStageData;
  _missionName = source->getName();
  // Every kind records its base class name.
  _missionType = qenMissionStageTemplate::getClassTypeSafe()->getName();
  _missionNameSTK = source->getMissionName() ? source->getMissionName() : "";
  _missionLevelStatic = source->getMissionLevelStatic();
  _missionLevelDynamic = source->getMissionLevelDynamic();
  data::copyIfSet(&_sequelStageName, source->getSequelStageName());
  data::copyIfSet(&_failureStageName, source->getFailureStageName());
  data::copyIfSet(&_storyArcName, source->getStoryArcName());
  data::copyIfSet(&_summaryText, source->getSummaryText());
  data::copyIfSet(&_underwayText, source->getUnderwayText());
  data::copyIfSet(&_fullText, source->getFullText());
  data::copyIfSet(&_completionText, source->getCompletionText());
  data::copyIfSet(&_acceptanceText, source->getAcceptanceText());
  data::copyIfSet(&_nonOwnerSummaryText, source->getNonOwnerSummaryText());
  data::copyIfSet(&_nonOwnerFullText, source->getNonOwnerFullText());
  data::copyIfSet(&_failureSummaryText, source->getFailureSummaryText());
  data::copyIfSet(&_failureFullText, source->getFailureFullText());
  data::copyIfSet(&_failureCompletionText, source->getFailureCompletionText());
  data::copyIfSet(&_failurePatronGreeting, source->getFailurePatronGreeting());
  data::copyIfSet(&_failurePlayerPrompt, source->getFailurePlayerPrompt());
  data::copyIfSet(&_failurePatronResponse, source->getFailurePatronResponse());
  if (const qenEncounterCapsule* capsule = source->getTweakerInfo()) {
    data::copyIfSet(&_exitSuccess, capsule->getExitTextOverride());
    data::copyIfSet(&_exitFailure, capsule->getExitFailOverride());
  }
  _allRewards = source->getAllRewards();
  _anyRewards = source->getAnyRewards();
  _zoneAliasCriteria = source->getAliasCriteria();
  _rewardXPMult = source->getRewardXPMult();
  if (const auto* waypoint = qenWaypointStageTemplate::dynamicCast(source)) {
    data::copyIfSet(&_waypointDestination, waypoint->getDescOverride());
    data::copyIfSet(&_waypointNextTarget, waypoint->getWaypointDisplayName());
  } else if (const auto* persona = qenPersonaStageTemplate::dynamicCast(source)) {
    data::copyIfSet(&_personaTargetGreeting, persona->getPatronGreeting());
    data::copyIfSet(&_personaPlayerPrompt, persona->getPlayerPrompt());
    data::copyIfSet(&_personaTargetResponse, persona->getPatronResponse());
  } else if (const auto* delivery = qenDeliveryStageTemplate::dynamicCast(source)) {
    data::copyIfSet(&_deliveryRecipientGreeting, delivery->getDeliveryUnderway());
    data::copyIfSet(&_deliveryRecipientNothing, delivery->getDeliveryNothing());
    data::copyIfSet(&_deliveryRecipientNoPartial, delivery->getDeliveryNoPartial());
    data::copyIfSet(&_deliveryRecipientPartial, delivery->getDeliveryPartial());
    data::copyIfSet(&_deliveryRecipientComplete, delivery->getDeliveryComplete());
  } else if (const auto* encounter = qenEncounterStageTemplate::dynamicCast(source)) {
    data::copyIfSet(&_encounterHUDSuccess, encounter->getSuccessHudText());
    data::copyIfSet(&_encounterHUDFailure, encounter->getFailureHudText());
  }
}

IG_IMPLEMENT_CLASS(qenHalvexMissionStageDataList, GameModel, IG_CONCRETE | IG_ELEMENT(qenHalvexMissionStageData))
IG_NO_FIELDS(qenHalvexMissionStageDataList)

IG_IMPLEMENT_CLASS(qenHalvexMissionStageInfo, GameModel, IG_CONCRETE, IG_DEPENDS(qenHalvexMissionStageDataList))
void qenHalvexMissionStageInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionStageDataList).construct();
}

}  // namespace Zez::Qen
