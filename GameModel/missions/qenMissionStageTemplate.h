#pragma once
// Mission stage templates: the static definition of one stage of a mission (its texts, links to
// the next stage on success and on failure, who may take it, what it grants), the per-nation
// overrides a mission author writes, the stage template list that holds a whole mission, and the
// map of templates by name id. Mission servers prepare one copy of every template per player
// nation and publish them as named statics; a client receives a template with the first stage
// that refers to it, and reads it.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "GameModel/encounters/qenEncounterCapsule.h"
#include "GameModel/encounters/qenRoleMapping.h"
#include "GameModel/encounters/qenSpawnMapping.h"
#include "GameModel/missions/qenBountyCategoryTemplate.h"
#include "GameModel/missions/qenDeliveryCatTemplate.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/world/qenZoneAlias.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenMissionStage;
class qenSubstRequirementList;

QEN_ENUM(MSTMissionType, MISSIONTYPE_NONE = 0, MISSIONTYPE_TUTORIAL = 1, MISSIONTYPE_TUTORIALPATRON = 2,
         MISSIONTYPE_SOLOONLY = 3, MISSIONTYPE_GROUP = 4, MISSIONTYPE_ROLEPLAY = 5, MISSIONTYPE_DUNGEON = 6)
QEN_ENUM(MSTShareableOverride, SHARE_DEFAULT = 0, SHARE_YES = 1, SHARE_NO = 2)
QEN_ENUM(MSTStringKeyType, MISSIONNAME = 0, SUMMARY = 1, NONOWNERSUMMARY = 2, UNDERWAY = 3, FULL = 4, NONOWNERFULL = 5,
         COMPLETION = 6, ACCEPTANCE = 7, DESTINATION = 8, FAILURESUMMARY = 9, FAILUREFULL = 10, FAILURECOMPLETION = 11,
         FAILUREPATRONGREETING = 12, FAILUREPLAYERPROMPT = 13, FAILUREPATRONRESPONSE = 14, EXITDIALOGSUCCESS = 15,
         EXITDIALOGFAILURE = 16, ENCOUNTERHUDSUCCESS = 17, ENCOUNTERHUDFAILURE = 18, WAYPOINTDEST = 19,
         WAYPOINTNEXTTARGET = 20, PERSONATARGETGREETING = 21, PERSONAPLAYERPROMPT = 22, PERSONATARGETRESPONSE = 23,
         PERSONANEXTTARGET = 24, DELIVERTYRECIPIENTGREETING = 25, DELIVERTYRECIPIENTNOTHING = 26,
         DELIVERTYRECIPIENTNOPARTIAL = 27, DELIVERTYRECIPIENTPARTIAL = 28, DELIVERTYRECIPIENTCOMPLETE = 29,
         MSTSTRINGKEYMAX = 30)
QEN_ENUM(CANCELOPTIONS, ALL_CAN_CANCEL = 0, NONE_CAN_CANCEL = 1, SOME_CAN_CANCEL = 2, CANCEL_OPTION_MAX = 3)

// The one of four per-nation values that belongs to a player nation; `other` for any other nation.
template <class T>
T byPlayerNation(qenEnums::Nation nation, T england, T spain, T france, T pirate, T other = T{}) {
  switch (nation) {
    case qenEnums::ENGLAND:
      return england;
    case qenEnums::SPAIN:
      return spain;
    case qenEnums::FRANCE:
      return france;
    case qenEnums::PIRATE:
      return pirate;
    default:
      return other;
  }
}

// What one nation's copy of a template changes; each bit of `_flags` applies one field.
class qenMSTNationOverride : public igObject {
  IG_DECLARE_CLASS(qenMSTNationOverride, igObject)

 public:
  enum : uint64_t {
    OverrideRequirements = 0x1,
    OverrideResults = 0x2,
    OverrideStartResults = 0x4,
    OverrideCancelResults = 0x10,
    OverrideRoleMapping = 0x20,
    OverridePersonaMapping = 0x40,
    OverridePersonaToRoleMapping = 0x80,
    OverrideTweakerEvents = 0x100,
    OverrideTweakerRules = 0x200,
    OverrideLocus = 0x400,
    OverrideZoneByName = 0x800,
    OverrideTargetPersona = 0x2000,
    OverrideDeliveryTemplates = 0x4000,
    OverrideBountyTemplates = 0x8000,
    OverrideRequiredRoles = 0x10000,
    OverrideSTKMapping = 0x20000,
    OverrideOwnerFlag = 0x40000,
    OverridePCGroupFlag = 0x80000,
    OverrideSideFlag = 0x100000,
    OverrideSpawnMappings = 0x200000,
    OverrideTimeOfDay = 0x400000,
    OverrideRoomInfoFile = 0x800000,
  };

  IG_FIELD(uint64_t, flags);
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);
  IG_FIELD(igSmartPointer<qenResultList>, results);
  IG_FIELD(igSmartPointer<qenResultList>, startResults);
  IG_FIELD(igSmartPointer<qenResultList>, cancelResults);
  IG_FIELD(igSmartPointer<igStringRefList>, requiredRoles);
  IG_FIELD(igSmartPointer<igStringRefList>, roleMapping);
  IG_FIELD(igSmartPointer<qenPersonaMappingList>, personaMapping);
  IG_FIELD(igSmartPointer<qenPersonaToRoleMappingList>, personaToRoleMapping);
  IG_FIELD(igSmartPointer<qenSpawnMappingList>, spawnMappings);
  IG_FIELD(igSmartPointer<qenSideMappingList>, sideMapping);
  IG_FIELD(igSmartPointer<igStringRefList>, tweakerEvents);
  IG_FIELD(igSmartPointer<igStringRefList>, tweakerRules);
  IG_FIELD(igSmartPointer<qenSTKMappingList>, stkMapping);
  IG_FIELD(igStringRef, ownerFlagOverride);
  IG_FIELD(igStringRef, pcGroupFlagOverride);
  IG_FIELD(igStringRef, sideFlagOverride);
  IG_FIELD(qenEnums::TIMEOFDAY, timeOfDay);
  IG_FIELD(igStringRef, roomInfoFileOverride);
  IG_FIELD(igStringRef, locus);
  IG_FIELD(igStringRef, zoneAlias);
  IG_FIELD(igStringRef, zoneByName);
  IG_FIELD(igStringRef, targetPersona);
  IG_FIELD(igSmartPointer<qenDeliveryCatTemplateList>, deliveryTemplates);
  IG_FIELD(igSmartPointer<qenBountyCategoryTemplateList>, bountyTemplates);

  IG_GETSET(flags, Flags)
  IG_GET(requirements, Requirements)
  IG_GET(results, Results)
  IG_GET(startResults, StartResults)
  IG_GET(cancelResults, CancelResults)
  IG_GET(requiredRoles, RequiredRoles)
  IG_GET(roleMapping, RoleMapping)
  IG_GET(personaMapping, PersonaMapping)
  IG_GET(personaToRoleMapping, PersonaToRoleMapping)
  IG_GET(spawnMappings, SpawnMappings)
  IG_GET(sideMapping, SideMapping)
  IG_GET(tweakerEvents, TweakerEvents)
  IG_GET(tweakerRules, TweakerRules)
  IG_GET(stkMapping, StkMapping)
  IG_GETSET(ownerFlagOverride, OwnerFlagOverride)
  IG_GETSET(pcGroupFlagOverride, PcGroupFlagOverride)
  IG_GETSET(sideFlagOverride, SideFlagOverride)
  IG_GETSET(timeOfDay, TimeOfDay)
  IG_GETSET(roomInfoFileOverride, RoomInfoFileOverride)
  IG_GETSET(locus, Locus)
  IG_GETSET(zoneAlias, ZoneAlias)
  IG_GETSET(zoneByName, ZoneByName)
  IG_GETSET(targetPersona, TargetPersona)
  IG_GET(deliveryTemplates, DeliveryTemplates)
  IG_GET(bountyTemplates, BountyTemplates)
};

// What one nation's copies of a whole mission grant in place of the list's rewards.
class qenMSTListNationOverride : public igObject {
  IG_DECLARE_CLASS(qenMSTListNationOverride, igObject)

 public:
  enum : uint64_t { OverrideAllRewards = 0x1, OverrideAnyRewards = 0x2 };

  IG_FIELD(uint64_t, flags);
  IG_FIELD(igSmartPointer<igStringRefList>, allRewards);
  IG_FIELD(igSmartPointer<igStringRefList>, anyRewards);

  IG_GETSET(flags, Flags)
  IG_GET(allRewards, AllRewards)
  IG_GET(anyRewards, AnyRewards)
  void setAllRewards(igStringRefList* list) { _allRewards = list; }
  void setAnyRewards(igStringRefList* list) { _anyRewards = list; }
};

class qenMissionStageTemplate : public qenNamedStatic {
  IG_DECLARE_CLASS(qenMissionStageTemplate, qenNamedStatic)

 public:
  static constexpr int kChecksumBytes = 16;
  // Composed keys are cut to fit a buffer of this size (terminator included).
  static constexpr int kKeyBytes = 256;

  IG_FIELD_ARRAY(uint8_t, templateChecksum, kChecksumBytes);
  IG_FIELD(igStringRef, genericName);
  IG_FIELD(igStringRef, comment);
  IG_FIELD(igStringRef, summaryText);
  IG_FIELD(igStringRef, underwayText);
  IG_FIELD(igStringRef, fullText);
  IG_FIELD(igStringRef, completionText);
  IG_FIELD(igStringRef, acceptanceText);
  IG_FIELD(igStringRef, nonOwnerSummaryText);
  IG_FIELD(igStringRef, nonOwnerFullText);
  IG_FIELD(igStringRef, missionName);
  IG_FIELD(igStringRef, failureSummaryText);
  IG_FIELD(igStringRef, failureFullText);
  IG_FIELD(igStringRef, failureCompletionText);
  IG_FIELD(igStringRef, failurePatronGreeting);
  IG_FIELD(igStringRef, failurePlayerPrompt);
  IG_FIELD(igStringRef, failurePatronResponse);
  IG_FIELD(int32_t, deadlineTime);
  IG_FIELD(igStringRef, sequelStageName);
  IG_FIELD(igStringRef, failureStageName);
  IG_FIELD(bool, isVisibleStage);
  IG_FIELD(igStringRef, storyArcName);
  IG_FIELD(int32_t, chapterNumber);
  IG_FIELD(int32_t, missionPart);
  IG_FIELD(bool, canCancelMission);
  IG_FIELD(int32_t, missionLevelStatic);
  IG_FIELD(int32_t, missionLevelDynamic);
  IG_FIELD(igStringRef, displayDestination);
  IG_FIELD(bool, showSourcePatron);
  IG_FIELD(bool, isSharedPOIs);
  IG_FIELD(bool, isSharedCompletion);
  IG_FIELD(bool, isLocationHidden);
  IG_FIELD(igSmartPointer<qenRequirementList>, doorRequirements);
  IG_FIELD(bool, isFallbackMission);
  IG_FIELD(bool, hudCompletion);
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);
  IG_FIELD(igSmartPointer<qenResultList>, results);
  IG_FIELD(igSmartPointer<qenResultList>, startResults);
  IG_FIELD(igSmartPointer<qenResultList>, cancelResults);
  IG_FIELD(igSmartPointer<qenZoneAliasCriteriaList>, aliasCriteria);
  IG_FIELD(igSmartPointer<igStringRefList>, requiredRoles);
  IG_FIELD(igSmartPointer<qenEncounterCapsule>, tweakerInfo);
  IG_FIELD(igSmartPointer<qenMSTNationOverride>, englishOverride);
  IG_FIELD(igSmartPointer<qenMSTNationOverride>, frenchOverride);
  IG_FIELD(igSmartPointer<qenMSTNationOverride>, spanishOverride);
  IG_FIELD(igSmartPointer<qenMSTNationOverride>, pirateOverride);
  IG_FIELD(uint32_t, missionStringID);
  IG_FIELD(igSmartPointer<qenMissionStageTemplate>, sequelStage);
  IG_FIELD(igSmartPointer<igStringRefList>, allRewards);
  IG_FIELD(igSmartPointer<igStringRefList>, anyRewards);
  IG_FIELD(float, rewardXPMult);
  IG_FIELD(MSTMissionType, missionType);
  IG_FIELD(MSTShareableOverride, missionShareableOverride);

  const uint8_t* getTemplateChecksum() const { return _templateChecksum; }
  void setTemplateChecksum(const unsigned char checksum[kChecksumBytes]);
  IG_GETSET(genericName, GenericName)
  IG_GETSET(comment, Comment)
  IG_GETSET(summaryText, SummaryText)
  IG_GETSET(underwayText, UnderwayText)
  IG_GETSET(fullText, FullText)
  IG_GETSET(completionText, CompletionText)
  IG_GETSET(acceptanceText, AcceptanceText)
  IG_GETSET(nonOwnerSummaryText, NonOwnerSummaryText)
  IG_GETSET(nonOwnerFullText, NonOwnerFullText)
  IG_GETSET(missionName, MissionName)
  IG_GETSET(failureSummaryText, FailureSummaryText)
  IG_GETSET(failureFullText, FailureFullText)
  IG_GETSET(failureCompletionText, FailureCompletionText)
  IG_GETSET(failurePatronGreeting, FailurePatronGreeting)
  IG_GETSET(failurePlayerPrompt, FailurePlayerPrompt)
  IG_GETSET(failurePatronResponse, FailurePatronResponse)
  IG_GETSET(deadlineTime, DeadlineTime)
  IG_GETSET(sequelStageName, SequelStageName)
  IG_GETSET(failureStageName, FailureStageName)
  IG_GETSET(isVisibleStage, IsVisibleStage)
  IG_GETSET(storyArcName, StoryArcName)
  IG_GETSET(chapterNumber, ChapterNumber)
  IG_GETSET(missionPart, MissionPart)
  IG_GETSET(canCancelMission, CanCancelMission)
  IG_GETSET(missionLevelStatic, MissionLevelStatic)
  IG_GETSET(missionLevelDynamic, MissionLevelDynamic)
  IG_GETSET(displayDestination, DisplayDestination)
  IG_GETSET(showSourcePatron, ShowSourcePatron)
  IG_GETSET(isSharedPOIs, IsSharedPOIs)
  IG_GETSET(isSharedCompletion, IsSharedCompletion)
  IG_GETSET(isLocationHidden, IsLocationHidden)
  IG_GET(doorRequirements, DoorRequirements)
  IG_GETSET(isFallbackMission, IsFallbackMission)
  IG_GETSET(hudCompletion, HudCompletion)
  IG_GET(requirements, Requirements)
  IG_GET(results, Results)
  IG_GET(startResults, StartResults)
  IG_GET(cancelResults, CancelResults)
  IG_GET(aliasCriteria, AliasCriteria)
  IG_GET(requiredRoles, RequiredRoles)
  IG_GET(tweakerInfo, TweakerInfo)
  IG_GET(englishOverride, EnglishOverride)
  IG_GET(frenchOverride, FrenchOverride)
  IG_GET(spanishOverride, SpanishOverride)
  IG_GET(pirateOverride, PirateOverride)
  IG_GETSET(missionStringID, MissionStringID)
  IG_GET(sequelStage, SequelStage)
  IG_GET(allRewards, AllRewards)
  IG_GET(anyRewards, AnyRewards)
  IG_GETSET(rewardXPMult, RewardXPMult)
  IG_GETSET(missionType, MissionType)
  IG_GETSET(missionShareableOverride, MissionShareableOverride)

  // A new stage of this kind tied to this template.
  igSmartPointer<qenMissionStage> makeMissionStage();
  // Ties the stage to this template: reference, local id, checksum and the acceptance time.
  void configureStage(qenMissionStage* stage);
  bool checkTemplateChecksumMatch(const qenMissionStage* stage) const;
  bool isGroupable() const;
  bool isShareable() const;
  int determineMissionLevel(int playerLevel) const;
  // The override of one of the four player nations; null for any other.
  qenMSTNationOverride* getNationOverride(qenEnums::Nation nation) const;
  // "_br", "_sp", "_fr", "_pi" for the four player nations; "" for any other.
  static const char* getNationExtension(qenEnums::Nation nation);
  // The text kind's key suffix; "" outside the table.
  static const char* getSTKExtension(MSTStringKeyType type);
  // "prefix^name<suffix>", with the generic name, or with the nation suffix before the kind's.
  igStringRef getStringKey(MSTStringKeyType type, const char* keyPrefix) const;
  igStringRef getGenericStringKey(MSTStringKeyType type, const char* keyPrefix) const;
  igStringRef getStringKeyComplete(MSTStringKeyType type, const char* keyPrefix, qenEnums::Nation nation) const;
  igStringRef getStringFileKeyComplete(MSTStringKeyType type, qenEnums::Nation nation) const;
  // The field takes the nation's own key when it exists or when the generic one does not either;
  // else the generic key. It always takes one of the two.
  void CheckForSTKOverride(MSTStringKeyType type, const char* keyPrefix, igStringRef* field) const;
  // Resolves the sequel key into the published template it names.
  void fixSequelPointer();

  // --- overrides in slot order ----------------------------------------------------------------
  void preAddToDatabase() override;
  void fillFieldList(qenSharedMeta* classData) override;
  // --- the template's own slots ---------------------------------------------------------------
  // Prepares this copy for one player nation (renamed, keys chosen, override applied, criteria
  // and requirements adapted). `previous` is the template prepared before it in its list.
  virtual void initForNation(const char* keyPrefix, qenEnums::Nation nation, qenSubstRequirementList* substitutions,
                             qenMissionStageTemplate* previous);
  // Drops the four nation overrides.
  virtual void postInitForNation();
  virtual const char* getServerClassName() const { return "qenServerMission"; }
  virtual void addIntrinsicRequirements();
  virtual bool isComplete() const { return false; }

 private:
  // A new stage of the kind, not configured; null (with an error line) here: stages are only
  // made by the kinds.
  virtual igSmartPointer<qenMissionStage> makeStage();
};

// A mission: its stage templates in order with what all of them share.
class qenMissionStageTemplateList : public qenNamedStaticList {
  IG_DECLARE_CLASS(qenMissionStageTemplateList, qenNamedStaticList)

 public:
  IG_FIELD_ARRAY(bool, validForNation, 4);
  IG_FIELD(igStringRef, storyArcName);
  IG_FIELD(int32_t, chapterNumber);
  IG_FIELD(CANCELOPTIONS, missionCancelOption);
  IG_FIELD(igSmartPointer<igStringRefList>, allRewards);
  IG_FIELD(igSmartPointer<igStringRefList>, anyRewards);
  IG_FIELD(float, rewardXPMult);
  IG_FIELD(MSTMissionType, missionType);
  IG_FIELD(MSTShareableOverride, missionShareableOverride);
  IG_FIELD(igSmartPointer<qenMSTListNationOverride>, englishOverride);
  IG_FIELD(igSmartPointer<qenMSTListNationOverride>, frenchOverride);
  IG_FIELD(igSmartPointer<qenMSTListNationOverride>, spanishOverride);
  IG_FIELD(igSmartPointer<qenMSTListNationOverride>, pirateOverride);
  IG_FIELD(igStringRef, owner);

  IG_GETSET(storyArcName, StoryArcName)
  IG_GETSET(chapterNumber, ChapterNumber)
  IG_GETSET(missionCancelOption, MissionCancelOption)
  IG_GET(allRewards, AllRewards)
  IG_GET(anyRewards, AnyRewards)
  void setAllRewards(igStringRefList* list) { _allRewards = list; }
  void setAnyRewards(igStringRefList* list) { _anyRewards = list; }
  IG_GETSET(rewardXPMult, RewardXPMult)
  IG_GETSET(missionType, MissionType)
  IG_GETSET(missionShareableOverride, MissionShareableOverride)
  IG_GET(englishOverride, EnglishOverride)
  IG_GET(frenchOverride, FrenchOverride)
  IG_GET(spanishOverride, SpanishOverride)
  IG_GET(pirateOverride, PirateOverride)
  IG_GETSET(owner, Owner)

  qenMissionStageTemplate* getTemplate(int32_t index) const { return qenMissionStageTemplate::dynamicCast(get(index)); }
  // False for any nation but the four player nations.
  bool getValidForNation(qenEnums::Nation nation) const;
  void setValidForNation(qenEnums::Nation nation, bool valid);
  qenMSTListNationOverride* getNationOverride(qenEnums::Nation nation) const;
  // Prepares every template, in order, for one nation: checksum, the mission-wide data, part
  // numbers (trivial stages share the next one), the first template's rewards.
  void initForNation(const char* keyPrefix, qenEnums::Nation nation, qenSubstRequirementList* substitutions,
                     const unsigned char checksum[qenMissionStageTemplate::kChecksumBytes]);
};

// Templates sorted by the string id of their names (the key field the caller passes).
class qenMissionTemplateMap : public qenTKeyObjectList<qenMissionStageTemplate, uint32_t, igUnsignedIntMetaField> {
  using KeyedList = qenTKeyObjectList<qenMissionStageTemplate, uint32_t, igUnsignedIntMetaField>;
  IG_DECLARE_CLASS(qenMissionTemplateMap, KeyedList)

 public:
  bool isLessThan(const uint32_t& a, const uint32_t& b) const override { return a < b; }
};

}  // namespace Zez::Qen
