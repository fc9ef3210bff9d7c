#pragma once
// Conditions on ports and the player economy: the actor's structures, free structure slots and
// port storage in the current port, what the current port offers (resources, qualifiers, being
// conquerable), and conditions on a named port. The economy kinds answer at once in shop and help
// contexts, where nobody stands in a port. The owner, attacker, defender and unrest kinds are
// decided by the servers: here they never validate.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/ports/qenLandmark.h"
#include "GameModel/rules/qenNumericRequirement.h"
#include "GameModel/rules/qenRequirement.h"

namespace Zez::Qen {

// Holds when one of the actor's structures in the current port provides the category.
class qenReqEconStructure : public qenRequirement {
  IG_DECLARE_CLASS(qenReqEconStructure, qenRequirement)

 public:
  IG_FIELD(igStringRef, structureCategory);
  IG_GETSET(structureCategory, StructureCategory)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  bool getHelpDoc() const override { return false; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  // Shop and help contexts pass negated too.
  Error testNegatedInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::StructureNotPresent; }
  igStringRef getBaseKey() override { return igStringRef("structures^qenReqEconStructure"); }
  // "REQVALUE": "structures^cat_" and the category, as a string key.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  igStringRef getDescriptionInternal() override;
};

// The number of the actor's structures, over all its ports, that provide the category.
class qenReqEconStructureCount : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqEconStructureCount, qenNumericRequirement)

 public:
  IG_FIELD(int32_t, count);
  IG_FIELD(igStringRef, category);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(count, Count)
  IG_GETSET(category, Category)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _count; }
  Error getFailureCode() override { return ErrorCode::StructureMaxCount; }
  igStringRef getBaseKey() override { return igStringRef("structures^qenReqStructureCount"); }
  igStringRef getDescriptionInternal() override;
};

// The actor's free structure slots.
class qenReqOpenStructureSlots : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqOpenStructureSlots, qenNumericRequirement)

 public:
  IG_FIELD(int8_t, openSlots);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(openSlots, OpenSlots)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _openSlots; }
  Error getFailureCode() override { return ErrorCode::StructureNotEnoughSlots; }
  igStringRef getBaseKey() override { return igStringRef("structures^qenReqOpenStructureSlots"); }
  igStringRef getDescriptionInternal() override;
};

// Holds when the actor's storage in the current port takes that many more stacks and weight.
class qenReqPortStorageSpace : public qenRequirement {
  IG_DECLARE_CLASS(qenReqPortStorageSpace, qenRequirement)

 public:
  IG_FIELD(int32_t, stackCount);
  IG_FIELD(int32_t, weight);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(stackCount, StackCount)
  IG_GETSET(weight, Weight)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::InsufficientSpace; }
  igStringRef getBaseKey() override { return igStringRef("structures^qenReqPortStorageSpace"); }
  igStringRef getDescriptionInternal() override;
};

// Holds when the current port's template lists the resource.
class qenReqPortResource : public qenRequirement {
  IG_DECLARE_CLASS(qenReqPortResource, qenRequirement)

 public:
  IG_FIELD(igStringRef, resource);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);
  IG_GETSET(resource, Resource)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  bool getHelpDoc() const override { return false; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::PortResourceNotPresent; }
  igStringRef getBaseKey() override { return igStringRef("structures^qenReqPortResource"); }
  // "REQVALUE": "structures^portres_" and the resource, as a string key.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  igStringRef getDescriptionInternal() override;
};

class qenReqPortConquerable : public qenRequirement {
  IG_DECLARE_CLASS(qenReqPortConquerable, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  bool getHelpDoc() const override { return true; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::PortConquerable; }
  igStringRef getDescriptionInternal() override { return igStringRef("Port is conquerable"); }
};

// Holds when the current port's template lists the qualifier.
class qenReqPortQualifier : public qenRequirement {
  IG_DECLARE_CLASS(qenReqPortQualifier, qenRequirement)

 public:
  IG_FIELD(igStringRef, qualifier);
  IG_GETSET(qualifier, Qualifier)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  bool getHelpDoc() const override { return false; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::PortQualifierPresent; }
  igStringRef getDescriptionInternal() override;
};

// Holds when the context's port has the name, in any letter case.
class qenReqLandmarkName : public qenRequirement {
  IG_DECLARE_CLASS(qenReqLandmarkName, qenRequirement)

 public:
  IG_FIELD(igStringRef, landmarkName);
  IG_GETSET(landmarkName, LandmarkName)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

class qenReqLandmarkOwner : public qenRequirement {
  IG_DECLARE_CLASS(qenReqLandmarkOwner, qenRequirement)

 public:
  IG_FIELD(qenEnums::Nation, nation);
  IG_GETSET(nation, Nation)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_UNKNOWN; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  igStringRef getDescriptionInternal() override;
};

class qenReqLandmarkAttacker : public qenRequirement {
  IG_DECLARE_CLASS(qenReqLandmarkAttacker, qenRequirement)

 public:
  IG_FIELD(qenEnums::Nation, nation);
  IG_GETSET(nation, Nation)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  igStringRef getDescriptionInternal() override;
};

class qenReqLandmarkDefender : public qenRequirement {
  IG_DECLARE_CLASS(qenReqLandmarkDefender, qenRequirement)

 public:
  IG_FIELD(qenEnums::Nation, nation);
  IG_GETSET(nation, Nation)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  igStringRef getDescriptionInternal() override;
};

// Holds when the zone's port is in the state.
class qenReqLandmarkState : public qenRequirement {
  IG_DECLARE_CLASS(qenReqLandmarkState, qenRequirement)

 public:
  IG_FIELD(LandmarkState, state);
  IG_GETSET(state, State)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

// A port's unrest for a nation; the servers keep unrest, so the value here is always 0.
class qenReqLandmarkUnrest : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqLandmarkUnrest, qenNumericRequirement)

 public:
  IG_FIELD(igStringRef, landmarkName);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(float, unrestAmount);
  IG_FIELD_REDECLARE(OPERATION, operation);
  IG_GETSET(landmarkName, LandmarkName)
  IG_GETSET(nation, Nation)
  IG_GETSET(unrestAmount, UnrestAmount)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  double getNumericValue(const qenRuleParameters*) const override { return 0.0; }
  double getCompareConstant(const qenRuleParameters*) const override { return _unrestAmount; }
  igStringRef getDescriptionInternal() override;
};

}  // namespace Zez::Qen
