#pragma once
// Conditions on what the acting object may do in combat: grappling, the blocks it carries and the
// energy it has.
#include "GameModel/rules/qenNumericRequirement.h"
#include "GameModel/rules/qenRequirement.h"

namespace Zez::Qen {

// Holds while the acting object carries a blocking effect of the block type; negated, while it
// carries none.
class qenReqBlockType : public qenRequirement {
  IG_DECLARE_CLASS(qenReqBlockType, qenRequirement)

 public:
  IG_FIELD(igStringRef, blockType);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(blockType, BlockType)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  // The key is the base key, "_" and the caller's prefix; no arguments.
  igSmartPointer<qenStringKeyDesc> getLocalizedDescription(const qenRuleParameters* parameters, Error error,
                                                           const char* prefix) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::HasBlockType; }
  igStringRef getDescriptionInternal() override;
  igStringRef getBaseKey() override;
};

// Holds when the acting ship may grapple its target now and its grapple chance reaches the
// combat configuration's requirement; every aim failure keeps its own code.
class qenReqCanGrapple : public qenRequirement {
  IG_DECLARE_CLASS(qenReqCanGrapple, qenRequirement)

 public:
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  // The key is the base key, "_" and the failure's name; no arguments.
  igSmartPointer<qenStringKeyDesc> getLocalizedDescription(const qenRuleParameters* parameters, Error error,
                                                           const char* prefix) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  igStringRef getBaseKey() override;
};

// The acting object's energy compared with `_energy`.
class qenReqEnergy : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqEnergy, qenNumericRequirement)

 public:
  IG_FIELD(float, energy);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(energy, Energy)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _energy; }
  Error getFailureCode() override { return ErrorCode::NotEnoughEnergy; }
};

}  // namespace Zez::Qen
