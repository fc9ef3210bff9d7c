#pragma once
// Requirements that name one objective by its template's name and ask about its state, its
// owning list, its progress or what remains of it. Every one is the zone server's to decide:
// here the state and ownership checks pass and the numeric checks compare 0 with their value.
#include "GameModel/missions/qenEORules.h"
#include "GameModel/rules/qenNumericRequirement.h"
#include "GameModel/rules/qenServerRule.h"

namespace Zez::Qen {

class qenEOReqBase : public qenTEONamed<qenRequirement> {
  IG_DECLARE_CLASS(qenEOReqBase, qenTEONamed<qenRequirement>)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
};

class qenEONumericReqBase : public qenTEONamed<qenNumericRequirement> {
  IG_DECLARE_CLASS(qenEONumericReqBase, qenTEONamed<qenNumericRequirement>)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  // No objective is looked at here.
  double getNumericValue(const qenRuleParameters*) const override { return 0.0; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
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
  double getCompareConstant(const qenRuleParameters*) const override { return _constant; }
  igStringRef getDescriptionInternal() override;
};

class qenReqCheckEORemainingByConstant : public qenEONumericReqBase {
  IG_DECLARE_CLASS(qenReqCheckEORemainingByConstant, qenEONumericReqBase)

 public:
  IG_FIELD(int32_t, constant);
  IG_GETSET(constant, Constant)
  double getCompareConstant(const qenRuleParameters*) const override { return _constant; }
  igStringRef getDescriptionInternal() override;
};

class qenReqCheckEOProgressByVariable : public qenTEOVariable<qenEONumericReqBase> {
  IG_DECLARE_CLASS(qenReqCheckEOProgressByVariable, qenTEOVariable<qenEONumericReqBase>)

 public:
  double getCompareConstant(const qenRuleParameters* parameters) const override { return getVariableValue(parameters); }
  igStringRef getDescriptionInternal() override;
};

class qenReqCheckEORemainingByVariable : public qenTEOVariable<qenEONumericReqBase> {
  IG_DECLARE_CLASS(qenReqCheckEORemainingByVariable, qenTEOVariable<qenEONumericReqBase>)

 public:
  double getCompareConstant(const qenRuleParameters* parameters) const override { return getVariableValue(parameters); }
  igStringRef getDescriptionInternal() override;
};

}  // namespace Zez::Qen
