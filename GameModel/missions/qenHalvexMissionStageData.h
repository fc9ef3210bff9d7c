#pragma once
// A flat record of everything a player can read about one mission stage (names, texts for the
// owner, others and failure, the texts of its kind, levels, rewards, zone-alias criteria), filled
// from a stage template with its text keys as they stand; the list of such records and the info
// object that holds one. Plain engine objects: neither replicated nor stored in the database.
#include <cstdint>

#include "platform/engine/core/igInfo.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenMissionStageTemplate;
class qenZoneAliasCriteriaList;

class qenHalvexMissionStageData : public igObject {
  IG_DECLARE_CLASS(qenHalvexMissionStageData, igObject)

 public:
  IG_FIELD(igStringRef, missionType);
  IG_FIELD(igStringRef, missionName);
  IG_FIELD(igStringRef, missionNameSTK);
  IG_FIELD(igStringRef, storyArcName);
  IG_FIELD(igStringRef, summaryText);
  IG_FIELD(igStringRef, underwayText);
  IG_FIELD(igStringRef, fullText);
  IG_FIELD(igStringRef, completionText);
  IG_FIELD(igStringRef, acceptanceText);
  IG_FIELD(igStringRef, nonOwnerSummaryText);
  IG_FIELD(igStringRef, nonOwnerFullText);
  IG_FIELD(igStringRef, failureSummaryText);
  IG_FIELD(igStringRef, failureFullText);
  IG_FIELD(igStringRef, failureCompletionText);
  IG_FIELD(igStringRef, failurePatronGreeting);
  IG_FIELD(igStringRef, failurePlayerPrompt);
  IG_FIELD(igStringRef, failurePatronResponse);
  IG_FIELD(igStringRef, exitSuccess);
  IG_FIELD(igStringRef, exitFailure);
  IG_FIELD(igStringRef, encounterHUDSuccess);
  IG_FIELD(igStringRef, encounterHUDFailure);
  IG_FIELD(igSmartPointer<igStringRefList>, allRewards);
  IG_FIELD(igSmartPointer<igStringRefList>, anyRewards);
  IG_FIELD(float, rewardXPMult);
  IG_FIELD(igSmartPointer<qenZoneAliasCriteriaList>, zoneAliasCriteria);
  IG_FIELD(igStringRef, waypointDestination);
  IG_FIELD(igStringRef, waypointNextTarget);
  IG_FIELD(igStringRef, personaTargetGreeting);
  IG_FIELD(igStringRef, personaPlayerPrompt);
  IG_FIELD(igStringRef, personaTargetResponse);
  IG_FIELD(igStringRef, deliveryRecipientGreeting);
  IG_FIELD(igStringRef, deliveryRecipientNothing);
  IG_FIELD(igStringRef, deliveryRecipientNoPartial);
  IG_FIELD(igStringRef, deliveryRecipientPartial);
  IG_FIELD(igStringRef, deliveryRecipientComplete);
  IG_FIELD(int32_t, missionLevelStatic);
  IG_FIELD(int32_t, missionLevelDynamic);
  IG_FIELD(igStringRef, sequelStageName);
  IG_FIELD(igStringRef, failureStageName);
  IG_FIELD(igStringRef, locus);

  IG_GETSET(missionType, MissionType)
  IG_GETSET(missionName, MissionName)
  IG_GETSET(missionNameSTK, MissionNameSTK)
  IG_GETSET(storyArcName, StoryArcName)
  IG_GETSET(summaryText, SummaryText)
  IG_GETSET(underwayText, UnderwayText)
  IG_GETSET(fullText, FullText)
  IG_GETSET(completionText, CompletionText)
  IG_GETSET(acceptanceText, AcceptanceText)
  IG_GETSET(nonOwnerSummaryText, NonOwnerSummaryText)
  IG_GETSET(nonOwnerFullText, NonOwnerFullText)
  IG_GETSET(failureSummaryText, FailureSummaryText)
  IG_GETSET(failureFullText, FailureFullText)
  IG_GETSET(failureCompletionText, FailureCompletionText)
  IG_GETSET(failurePatronGreeting, FailurePatronGreeting)
  IG_GETSET(failurePlayerPrompt, FailurePlayerPrompt)
  IG_GETSET(failurePatronResponse, FailurePatronResponse)
  IG_GETSET(exitSuccess, ExitSuccess)
  IG_GETSET(exitFailure, ExitFailure)
  IG_GETSET(encounterHUDSuccess, EncounterHUDSuccess)
  IG_GETSET(encounterHUDFailure, EncounterHUDFailure)
  igStringRefList* getAllRewards() const { return _allRewards.get(); }
  void setAllRewards(igStringRefList* list) { _allRewards = list; }
  igStringRefList* getAnyRewards() const { return _anyRewards.get(); }
  void setAnyRewards(igStringRefList* list) { _anyRewards = list; }
  IG_GETSET(rewardXPMult, RewardXPMult)
  qenZoneAliasCriteriaList* getZoneAliasCriteria() const { return _zoneAliasCriteria.get(); }
  void setZoneAliasCriteria(qenZoneAliasCriteriaList* list);
  IG_GETSET(waypointDestination, WaypointDestination)
  IG_GETSET(waypointNextTarget, WaypointNextTarget)
  IG_GETSET(personaTargetGreeting, PersonaTargetGreeting)
  IG_GETSET(personaPlayerPrompt, PersonaPlayerPrompt)
  IG_GETSET(personaTargetResponse, PersonaTargetResponse)
  IG_GETSET(deliveryRecipientGreeting, DeliveryRecipientGreeting)
  IG_GETSET(deliveryRecipientNothing, DeliveryRecipientNothing)
  IG_GETSET(deliveryRecipientNoPartial, DeliveryRecipientNoPartial)
  IG_GETSET(deliveryRecipientPartial, DeliveryRecipientPartial)
  IG_GETSET(deliveryRecipientComplete, DeliveryRecipientComplete)
  IG_GETSET(missionLevelStatic, MissionLevelStatic)
  IG_GETSET(missionLevelDynamic, MissionLevelDynamic)
  IG_GETSET(sequelStageName, SequelStageName)
  IG_GETSET(failureStageName, FailureStageName)
  IG_GETSET(locus, Locus)

  // Copies the template's names, levels, links, rewards and criteria (lists shared), and each of
  // its texts and its kind's texts that is set; a text the template leaves unset keeps the
  // record's value.
  void initFromMST(qenMissionStageTemplate* source);
};

class qenHalvexMissionStageDataList : public igTObjectList<qenHalvexMissionStageData> {
  IG_DECLARE_CLASS(qenHalvexMissionStageDataList, igTObjectList<qenHalvexMissionStageData>)
};

class qenHalvexMissionStageInfo : public igInfo {
  IG_DECLARE_CLASS(qenHalvexMissionStageInfo, igInfo)

 public:
  IG_FIELD(igSmartPointer<qenHalvexMissionStageDataList>, missionStageDataList);

  qenHalvexMissionStageDataList* getMissionStageDataList() const { return _missionStageDataList.get(); }
};

}  // namespace Zez::Qen
