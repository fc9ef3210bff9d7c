#pragma once
// Rule-engine requirements as other game-model classes already test them: the abstract
// requirement with its test, and the ordered list tested member by member. The rule engine adds
// the requirement kinds, negation, descriptions and the packed forms.
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenRuleParameters;

// Which server decides a requirement; REQ_UNKNOWN as a filter takes every one.
enum REQUIREMENT_TYPE : int32_t { REQ_UNKNOWN = -1, REQ_MISSION = 0, REQ_ZONE = 1 };

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRequirement : public igObject {
  IG_DECLARE_CLASS(qenRequirement, igObject)

 public:
  virtual REQUIREMENT_TYPE getRequirementType() const = 0;
  // Whether the parameters hold what the test needs.
  virtual Error validate(const qenRuleParameters* parameters) = 0;
  // The test proper: None when the requirement holds.
  virtual Error testInternal(const qenRuleParameters* parameters) = 0;

  virtual bool postObjectsInit() { return true; }
  virtual void prefixNames(const char*) {}

  Error test(const qenRuleParameters* parameters) { return testInternal(parameters); }
  // The validation first; the test only runs when it passed.
  Error validateAndTest(const qenRuleParameters* parameters);
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRequirementList : public igTObjectList<qenRequirement> {
  IG_DECLARE_CLASS(qenRequirementList, igTObjectList<qenRequirement>)

 public:
  // The first failure of the members of that type, in order; None when all pass (an empty list
  // passes).
  Error test(const qenRuleParameters* parameters, REQUIREMENT_TYPE type);
  // Stops at the first requirement that fails.
  bool callPostObjectsInit();
  void prefixNames(const char* prefix);
};

}  // namespace Zez::Qen
