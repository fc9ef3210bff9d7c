#pragma once
// Conditions on an AI actor's state (its AI state, whether it is armed, its will to grapple, the
// target's reputation) and on group strength: the actor ship's own, and whether it and its target
// or the open-sea battle the target marks are close enough in strength to engage or join.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenNumericRequirement.h"
#include "GameModel/rules/qenRequirement.h"

namespace Zez::Qen {

// Holds while the AI is in `_aiState`.
class qenReqAIState : public qenRequirement {
  IG_DECLARE_CLASS(qenReqAIState, qenRequirement)

 public:
  IG_FIELD(qenEnums::AIStateType, aiState);
  IG_GETSET(aiState, AiState)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::AIWrongState; }
  igStringRef getDescriptionInternal() override;
};

// Holds while the AI is armed.
class qenReqAIArmed : public qenRequirement {
  IG_DECLARE_CLASS(qenReqAIArmed, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::AIWrongState; }
  igStringRef getDescriptionInternal() override { return igStringRef("AI armed"); }
};

// The AI's personality decides on the zone server; here the requirement never holds.
class qenReqAICanGrapple : public qenRequirement {
  IG_DECLARE_CLASS(qenReqAICanGrapple, qenRequirement)

 public:
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescriptionInternal() override {
    return igStringRef("The AI is willing to grapple its target based on the AI's personality.");
  }
};

// The AI's minimum attack reputation is the zone server's; here the requirement never holds.
class qenReqAITargetRep : public qenRequirement {
  IG_DECLARE_CLASS(qenReqAITargetRep, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescriptionInternal() override {
    return igStringRef("The target has worse reputation than the AI's minimum attack reputation.");
  }
};

// The acting open-sea ship's group strength (0 for any other actor) compared with
// `_groupStrength`.
class qenReqGroupStrength : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqGroupStrength, qenNumericRequirement)

 public:
  IG_FIELD(int32_t, groupStrength);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(groupStrength, GroupStrength)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _groupStrength; }
  igStringRef getDescriptionInternal() override;
};

// Holds when the acting ship may engage the target ship, or join the battle the target marks,
// under the group-strength ratio limits.
class qenReqGroupStrengthRatio : public qenRequirement {
  IG_DECLARE_CLASS(qenReqGroupStrengthRatio, qenRequirement)

 public:
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::GroupStrengthTooClose; }
  // None for a context the requirement cannot judge.
  igSmartPointer<qenStringKeyDesc> getLocalizedDescription(const qenRuleParameters* parameters, Error error,
                                                           const char* prefix) override;
  // The format key by whose strength is lower or the battle, and "LIMIT", the ratio in percent.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  igStringRef getDescriptionInternal() override {
    return igStringRef("Target must be attackable according to group strength ratio rules.");
  }
};

}  // namespace Zez::Qen
