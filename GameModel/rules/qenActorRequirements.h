#pragma once
// Conditions on the acting object and its target: alive, in range, the right kind of target, an
// NPC target, an open line of sight.
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenNumericRequirement.h"
#include "GameModel/rules/qenRequirement.h"

namespace Zez::Qen {

class qenRoom;

// Holds while the acting object lives; a doomed one counts as alive unless `_allowDoomed` is
// cleared.
class qenReqAlive : public qenRequirement {
  IG_DECLARE_CLASS(qenReqAlive, qenRequirement)

 public:
  IG_FIELD(bool, allowDoomed);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  void setAllowDoomed(bool allow) { _allowDoomed = allow; }

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  // The key is the base key, "_", the caller's prefix and the modifier; no arguments.
  igSmartPointer<qenStringKeyDesc> getLocalizedDescription(const qenRuleParameters* parameters, Error error,
                                                           const char* prefix) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  igStringRef getBaseKey() override;
};

// The horizontal distance from the acting object to its target compared with `_range`
// (centimetres, as skills store it); height never counts.
class qenReqTargetRange : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqTargetRange, qenNumericRequirement)

 public:
  IG_FIELD(float, range);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(range, Range)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  // Without both objects: AimNoTarget, as the validation says.
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  // "REQVALUE": the range in metres.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  // Both squared: the distance is compared without a root.
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override {
    return static_cast<double>(_range) * static_cast<double>(_range);
  }
  Error getFailureCode() override { return ErrorCode::AimOutOfRange; }
};

// Holds when the target is of the kind a skill aims at: a group member, an ally, an enemy or a
// derelict, judged by the sides' relations in the room manager.
class qenReqTargetType : public qenRequirement {
  IG_DECLARE_CLASS(qenReqTargetType, qenRequirement)

 public:
  IG_FIELD(qenEnums::SKILL_TARGET, targetType);
  IG_FIELD(bool, includeFriendlyNpcs);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(targetType, TargetType)
  IG_GETSET(includeFriendlyNpcs, IncludeFriendlyNpcs)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// Holds for a target that is an NPC; negated, for a target that is a player.
class qenReqTargetNPC : public qenRequirement {
  IG_DECLARE_CLASS(qenReqTargetNPC, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  Error testInternal(const qenRuleParameters* parameters) override;
  Error testNegatedInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::TargetNotPC; }
  igStringRef getDescriptionInternal() override;
};

// Holds when the acting object sees its target in its room (or the current room).
class qenReqLineOfSight : public qenRequirement {
  IG_DECLARE_CLASS(qenReqLineOfSight, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  // The acting object's room, else the room manager's current room; none without an actor.
  static qenRoom* getRoom(const qenRuleParameters* parameters);
};

}  // namespace Zez::Qen
