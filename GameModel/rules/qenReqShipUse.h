#pragma once
// The conditions that keep a new ship's deed in bounds: room in the garage, the right kind of
// actor, the right kind of zone.
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenRequirement.h"

namespace Zez::Qen {

// Holds while the character's garage has a free slot; shop and help pages always pass.
class qenReqOpenGarageSlot : public qenRequirement {
  IG_DECLARE_CLASS(qenReqOpenGarageSlot, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

// Holds when the acting object is of the control type (or the second one, when set); shop and
// help pages pass unless negated.
class qenReqControlType : public qenRequirement {
  IG_DECLARE_CLASS(qenReqControlType, qenRequirement)

 public:
  IG_FIELD(qenEnums::ACTOR_TYPE, controlType);
  IG_FIELD(qenEnums::ACTOR_TYPE, controlType2);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(controlType, ControlType)
  IG_GETSET(controlType2, ControlType2)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::WrongControlType; }
  igStringRef getDescriptionInternal() override;
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// Holds when the zone this process runs is of the type.
class qenReqEncounterType : public qenRequirement {
  IG_DECLARE_CLASS(qenReqEncounterType, qenRequirement)

 public:
  IG_FIELD(qenEnums::ZONE_TYPE, type);
  IG_GETSET(type, Type)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

}  // namespace Zez::Qen
