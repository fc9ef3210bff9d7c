#pragma once
// Requirements that name one objective by its template's name and ask about its state, its
// owning list, its progress or what remains of it. Every one is the zone server's to decide:
// here the state and ownership checks pass and the numeric checks compare 0 with their value.
#include "GameModel/missions/qenEO.h"
#include "GameModel/rules/qenNumericRequirement.h"
#include "GameModel/rules/qenServerRule.h"

namespace Zez::Qen {

class qenEOReqBase : public qenRequirement {
  IG_DECLARE_CLASS(qenEOReqBase, qenRequirement)

 public:
  IG_FIELD(igStringRef, templateName);
  IG_FIELD(qenEO::EOOwnership, list);
  IG_FIELD(igStringRef, sideName);

  IG_GETSET(templateName, TemplateName)
  IG_GETSET(list, List)
  IG_GETSET(sideName, SideName)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  // For a set prefix both names take it; an empty name becomes the prefix alone.
  void prefixNames(const char* prefix) override;
  // The template of that name, or null.
  virtual igSmartPointer<qenEOTemplate> getTemplate() const;
};

class qenEONumericReqBase : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenEONumericReqBase, qenNumericRequirement)

 public:
  IG_FIELD(igStringRef, templateName);
  IG_FIELD(qenEO::EOOwnership, list);
  IG_FIELD(igStringRef, sideName);

  IG_GETSET(templateName, TemplateName)
  IG_GETSET(list, List)
  IG_GETSET(sideName, SideName)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  void prefixNames(const char* prefix) override;
  // No objective is looked at here.
  double getNumericValue(const qenRuleParameters*) const override { return 0.0; }
  virtual igSmartPointer<qenEOTemplate> getTemplate() const;
};

class qenReqCheckEOState : public qenTServerRequirement<qenEOReqBase, ErrorCode::None, ErrorCode::None> {
  IG_DECLARE_CLASS(qenReqCheckEOState, qenEOReqBase)

 public:
  IG_FIELD(qenEO::EOState, state);
  IG_GETSET(state, State)
  igStringRef getDescriptionInternal() override;
};

class qenReqCheckEOOwnership : public qenTServerRequirement<qenEOReqBase, ErrorCode::None, ErrorCode::None> {
  IG_DECLARE_CLASS(qenReqCheckEOOwnership, qenEOReqBase)

 public:
  igStringRef getDescriptionInternal() override;
};

class qenReqCheckEOProgressByConstant : public qenEONumericReqBase {
  IG_DECLARE_CLASS(qenReqCheckEOProgressByConstant, qenEONumericReqBase)

 public:
  IG_FIELD(int32_t, constant);
  IG_GETSET(constant, Constant)
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  double getCompareConstant(const qenRuleParameters*) const override { return _constant; }
  igStringRef getDescriptionInternal() override;
};

class qenReqCheckEORemainingByConstant : public qenEONumericReqBase {
  IG_DECLARE_CLASS(qenReqCheckEORemainingByConstant, qenEONumericReqBase)

 public:
  IG_FIELD(int32_t, constant);
  IG_GETSET(constant, Constant)
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  double getCompareConstant(const qenRuleParameters*) const override { return _constant; }
  igStringRef getDescriptionInternal() override;
};

class qenReqCheckEOProgressByVariable : public qenEONumericReqBase {
  IG_DECLARE_CLASS(qenReqCheckEOProgressByVariable, qenEONumericReqBase)

 public:
  IG_FIELD(igStringRef, variable);
  IG_FIELD(qenEnums::PROPREG_TYPE, registryType);
  IG_GETSET(variable, Variable)
  IG_GETSET(registryType, RegistryType)
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  // The registry entry's value through single precision; 0 without a context or registry.
  double getCompareConstant(const qenRuleParameters* parameters) const override;
  igStringRef getDescriptionInternal() override;
};

class qenReqCheckEORemainingByVariable : public qenEONumericReqBase {
  IG_DECLARE_CLASS(qenReqCheckEORemainingByVariable, qenEONumericReqBase)

 public:
  IG_FIELD(igStringRef, variable);
  IG_FIELD(qenEnums::PROPREG_TYPE, registryType);
  IG_GETSET(variable, Variable)
  IG_GETSET(registryType, RegistryType)
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  double getCompareConstant(const qenRuleParameters* parameters) const override;
  igStringRef getDescriptionInternal() override;
};

}  // namespace Zez::Qen
