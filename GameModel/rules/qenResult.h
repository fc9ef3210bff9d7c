#pragma once
// Rule-engine results as other game-model classes already carry them: an abstract result that
// packs itself, a list of mixed results, the parameters a rule runs with, and requirement lists
// with their test. The rule engine adds the requirement and result kinds and applying them.
#include "BaseKit/data/qenPackedContainers.h"
#include "NetBase/logger/Errors.h"

namespace Zez::Qen {

class qenResult : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenResult, qenCustomPackObject)
};

// Results of mixed kinds, each packed after the string id of its class name.
class qenResultList : public qenTPolyPackObjectList<qenResult> {
  IG_DECLARE_CLASS(qenResultList, qenTPolyPackObjectList<qenResult>)
};

class qenRuleParameters : public igObject {
  IG_DECLARE_CLASS(qenRuleParameters, igObject)
};

// Which server decides a requirement; REQ_UNKNOWN as a filter takes every requirement.
enum REQUIREMENT_TYPE : int32_t { REQ_UNKNOWN = -1, REQ_MISSION = 0, REQ_ZONE = 1 };

// One condition: None when it holds for the parameters.
class qenRequirement : public igObject {
  IG_DECLARE_CLASS(qenRequirement, igObject)

 public:
  virtual REQUIREMENT_TYPE getRequirementType() const = 0;
  // Whether the parameters hold what the test needs.
  virtual Error validate(const qenRuleParameters* parameters) const = 0;
  virtual Error testInternal(const qenRuleParameters* parameters) const = 0;

  Error test(const qenRuleParameters* parameters) const { return testInternal(parameters); }
  Error validateAndTest(const qenRuleParameters* parameters) const;
};

// Conditions in data order.
class qenRequirementList : public igTObjectList<qenRequirement> {
  IG_DECLARE_CLASS(qenRequirementList, igTObjectList<qenRequirement>)

 public:
  // The error of the first requirement of that type (REQ_UNKNOWN: any) that fails, else None.
  Error test(const qenRuleParameters* parameters, REQUIREMENT_TYPE type) const;
};

}  // namespace Zez::Qen
