#pragma once
// Rule kinds for the rule engine's tests: a requirement whose side, validation and verdict the
// test sets (with a field of its own, so packing shows a kind's fields), a library substitute of
// it, and a result that counts its applications.
#include <string>
#include <vector>

#include "GameModel/rules/qenNumericRequirement.h"
#include "GameModel/rules/qenReqCompound.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/views/qenFortView.h"
#include "GameModel/ships/views/qenOSShipView.h"
#include "tests/GameModel/GameModelTestSupport.h"

namespace Zez::Qen {

class qenTestRuleRequirement : public qenRequirement {
  IG_DECLARE_CLASS(qenTestRuleRequirement, qenRequirement)
 public:
  IG_FIELD(int32_t, amount);
  REQUIREMENT_TYPE type = REQ_ZONE;
  Error verdict = ErrorCode::None;
  Error validity = ErrorCode::None;
  bool helpDoc = true;
  bool omitted = false;
  int tests = 0;
  bool omitFromShortList() const override { return omitted; }
  REQUIREMENT_TYPE getRequirementType() const override { return type; }
  bool getHelpDoc() const override { return helpDoc; }
  Error validate(const qenRuleParameters*) override { return validity; }
  Error testInternal(const qenRuleParameters*) override {
    ++tests;
    return verdict;
  }
  igStringRef getDescriptionInternal() override { return igStringRef(("Test " + std::to_string(_amount)).c_str()); }
};

// Compares the value the test sets with its constant; counts what is asked of it.
class qenTestNumericRequirement : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenTestNumericRequirement, qenNumericRequirement)
 public:
  double value = 0.0;
  double constant = 0.0;
  Error failure = ErrorCode::Generic;
  mutable std::vector<std::string> asked;
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescriptionInternal() override { return igStringRef("Numeric"); }
  double getNumericValue(const qenRuleParameters*) const override {
    asked.push_back("value");
    return value;
  }
  double getCompareConstant(const qenRuleParameters*) const override {
    asked.push_back("constant");
    return constant;
  }
  Error getFailureCode() override { return failure; }
};

// What a library registers in place of the shared test requirement.
class qenTestRuleSubstitute : public qenTestRuleRequirement {
  IG_DECLARE_CLASS(qenTestRuleSubstitute, qenTestRuleRequirement)
};

class qenTestRuleResult : public qenResult {
  IG_DECLARE_CLASS(qenTestRuleResult, qenResult)
 public:
  IG_FIELD(int32_t, amount);
  RESULT_TYPE type = RES_ZONE;
  Error validity = ErrorCode::None;
  int applied = 0;
  igSmartPointer<qenRequirement> intrinsic;
  RESULT_TYPE getResultType() const override { return type; }
  Error validate(const qenRuleParameters*) override { return validity; }
  Error apply(qenRuleParameters*) override {
    ++applied;
    return ErrorCode::None;
  }
  igSmartPointer<qenRequirement> getIntrinsicRequirement() override { return intrinsic; }
  igStringRef getDescription() override { return igStringRef(("Result " + std::to_string(_amount)).c_str()); }
};

// A sailing-map ship showing the combatant the test gives it.
class qenTestRuleShip : public qenOSShipView {
  IG_DECLARE_CLASS(qenTestRuleShip, qenOSShipView)
 public:
  igSmartPointer<qenCombatant> shown;
  igVec3f getPosition() const override { return {}; }
  igVec3f getDirection() const override { return {0.0f, 0.0f, 1.0f}; }
  float getDirectionRadians() const override { return 0.0f; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
  qenEnums::INTERACTION_TYPE getInteractionType() const override { return qenEnums::INTERACTION_NONE; }
  qenCombatant* getCombatantData() const override { return shown.get(); }
};

// An interned text as a std::string (empty for null).
inline std::string ruleText(const igStringRef& ref) { return ref.c_str() ? ref.c_str() : ""; }

// A requirement of the test kind with its verdict, side and priority.
igSmartPointer<qenTestRuleRequirement> makeTestRequirement(Error verdict, REQUIREMENT_TYPE type = REQ_ZONE,
                                                           int32_t amount = 0);

}  // namespace Zez::Qen
