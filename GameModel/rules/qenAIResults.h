#pragma once
// Results that steer the zone's AI actors: spawning and despawning followers, the AI state
// stack, personalities, forced attacks, turning, escorts, and a list run on the target. The AI
// runs on the zone servers: here they carry data, travel, describe themselves and answer fixed
// codes (a list holding any of them but the turn fails validation).
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenServerRule.h"

namespace Zez::Qen {

class qenFollowerAISpawnConfig;

// The AI kinds with no effect here: zone-side, invalid in this library, apply answers None.
using qenAIServerResult = qenTServerResult<qenResult, ErrorCode::RequirementInvalid, ErrorCode::None>;

class qenResSpawnFollowerAI : public qenAIServerResult {
  IG_DECLARE_CLASS(qenResSpawnFollowerAI, qenResult)

 public:
  IG_FIELD(igStringRef, personaName);
  IG_FIELD(igSmartPointer<qenFollowerAISpawnConfig>, spawnConfig);
  IG_GETSET(personaName, PersonaName)
  qenFollowerAISpawnConfig* getSpawnConfig() const { return _spawnConfig.get(); }

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResDespawnAI : public qenAIServerResult {
  IG_DECLARE_CLASS(qenResDespawnAI, qenResult)

 public:
  IG_FIELD(bool, leaveDerelict);
  IG_GETSET(leaveDerelict, LeaveDerelict)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResPushAIState : public qenAIServerResult {
  IG_DECLARE_CLASS(qenResPushAIState, qenResult)

 public:
  IG_FIELD(qenEnums::AIStateType, aiState);
  IG_GETSET(aiState, AiState)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResPopAIState : public qenAIServerResult {
  IG_DECLARE_CLASS(qenResPopAIState, qenResult)

 public:
  IG_FIELD(qenEnums::AIStateType, aiState);
  IG_GETSET(aiState, AiState)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResSetPersonality : public qenAIServerResult {
  IG_DECLARE_CLASS(qenResSetPersonality, qenResult)

 public:
  IG_FIELD(igStringRef, personality);
  IG_FIELD(qenEnums::ACTOR_TYPE, controlType);
  IG_GETSET(personality, Personality)
  IG_GETSET(controlType, ControlType)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResForceAIAttackPartcipant : public qenAIServerResult {
  IG_DECLARE_CLASS(qenResForceAIAttackPartcipant, qenResult)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override { return igStringRef("Forces AI to attack player."); }
};

// The one AI kind that validates; its application answers Generic.
class qenResRotateTowardsTarget : public qenTServerResult<qenResult, ErrorCode::None, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenResRotateTowardsTarget, qenResult)

 public:
  IG_FIELD(int32_t, rotationOffset);  // degrees
  IG_FIELD(igStringRef, placerName);
  IG_GETSET(rotationOffset, RotationOffset)
  IG_GETSET(placerName, PlacerName)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResLeaveCurrentAgentState : public qenAIServerResult {
  IG_DECLARE_CLASS(qenResLeaveCurrentAgentState, qenResult)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override { return igStringRef("Leave our current agent state"); }
};

class qenResEscort : public qenAIServerResult {
  IG_DECLARE_CLASS(qenResEscort, qenResult)

 public:
  IG_FIELD(float, baseEscortValue);
  IG_FIELD(bool, scrambleTargets);
  IG_GETSET(baseEscortValue, BaseEscortValue)
  IG_GETSET(scrambleTargets, ScrambleTargets)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override;
};

class qenResClearEscorts : public qenAIServerResult {
  IG_DECLARE_CLASS(qenResClearEscorts, qenResult)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override { return igStringRef("Clear AI escort list"); }
};

// On the wire: the list first, then the base result fields.
class qenResTargetList : public qenAIServerResult {
  IG_DECLARE_CLASS(qenResTargetList, qenResult)

 public:
  IG_FIELD(igSmartPointer<qenResultList>, resultList);
  qenResultList* getResultList() const { return _resultList.get(); }
  void setResultList(qenResultList* list) { _resultList = list; }

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  bool postObjectsInit() override;
  igStringRef getDescription() override { return igStringRef("Results to apply to target"); }
};

}  // namespace Zez::Qen
