#pragma once
// Mission interacts: compact records of a mission as an NPC or the zone offers it (texts,
// internal name, the zone server's requirements, and by kind the rewards or the persona's start
// stage), compiled by the mission server and sent to the zone server, which builds the menus.
// They travel between servers only, in mixed lists that name each record's class.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "platform/engine/core/igObjectList.h"

class CPackedData;

namespace Zez::Qen {

class qenMissionStage;
class qenMissionStageTemplate;
class qenRequirementList;

class qenMissionInteractBase : public igObject {
  IG_DECLARE_CLASS(qenMissionInteractBase, igObject)

 public:
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(igStringRef, fullText);
  IG_FIELD(igStringRef, missionName);

  IG_GETSET(displayName, DisplayName)
  IG_GETSET(fullText, FullText)
  IG_GETSET(missionName, MissionName)

  // The value fields of the record's own class, in field order; reading fills this record.
  virtual void pack(CPackedData* data) const;
  virtual void unpack(CPackedData* data);
};

class qenRequirementInteract : public qenMissionInteractBase {
  IG_DECLARE_CLASS(qenRequirementInteract, qenMissionInteractBase)

 public:
  IG_FIELD(igSmartPointer<qenRequirementList>, zoneReqs);

  qenRequirementList* getZoneReqs() const { return _zoneReqs.get(); }

  // The fields, then the zone requirements.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;

 protected:
  // Appends the template's zone-server requirements, the same objects.
  void appendZoneRequirements(const qenMissionStageTemplate* stageTemplate);
};

class qenMissionInteract : public qenRequirementInteract {
  IG_DECLARE_CLASS(qenMissionInteract, qenRequirementInteract)

 public:
  IG_FIELD(int64_t, zoneObjID);
  IG_FIELD(int32_t, missionLevel);
  IG_FIELD(float, rewardXPMult);
  IG_FIELD(bool, exceedsMaxMission);
  IG_FIELD(igSmartPointer<qenStringRefList>, allRewards);
  IG_FIELD(igSmartPointer<qenStringRefList>, anyRewards);

  IG_GETSET(zoneObjID, ZoneObjID)
  IG_GETSET(missionLevel, MissionLevel)
  IG_GETSET(rewardXPMult, RewardXPMult)
  IG_GETSET(exceedsMaxMission, ExceedsMaxMission)
  qenStringRefList* getAllRewards() const { return _allRewards.get(); }
  qenStringRefList* getAnyRewards() const { return _anyRewards.get(); }

  // Texts, multiplier and zone requirements from the template; its reward names are appended
  // to those held. The zone object, level and limit flag are the caller's.
  void compileFromMission(const qenMissionStageTemplate* stageTemplate);

  // The requirement record's form, then all-rewards and any-rewards.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

class qenPersonaInteract : public qenRequirementInteract {
  IG_DECLARE_CLASS(qenPersonaInteract, qenRequirementInteract)

 public:
  IG_FIELD(igStringRef, personaName);
  IG_FIELD(igStringRef, playerPrompt);
  IG_FIELD(uint32_t, missionNameID);
  IG_FIELD(igStringRef, startStageName);
  IG_FIELD(bool, isRewardStage);

  IG_GETSET(personaName, PersonaName)
  IG_GETSET(playerPrompt, PlayerPrompt)
  IG_GETSET(missionNameID, MissionNameID)
  IG_GETSET(startStageName, StartStageName)
  IG_GETSET(isRewardStage, IsRewardStage)

  // From a running stage; callers compile only stages that have a template.
  void compileFromMission(const qenMissionStage& stage, const char* fullText, const char* playerPrompt,
                          const char* personaName);
};

// Records of any interact kind, each packed after its class name.
class qenMissionInteractList : public igTObjectList<qenMissionInteractBase> {
  IG_DECLARE_CLASS(qenMissionInteractList, igTObjectList<qenMissionInteractBase>)

 public:
  virtual void pack(CPackedData* data) const;
  // Appends to what the list holds. A name that is no interact class, or a body that ends
  // early, stops the read and marks the body bad: the rest cannot be read in step.
  virtual void unpack(CPackedData* data);
};

}  // namespace Zez::Qen
