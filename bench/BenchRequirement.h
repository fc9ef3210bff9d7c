#pragma once
// A requirement for the rule benchmarks: it holds when the context's count is at least its own.
// Defined once in bench_requirement.cpp, which the benchmark programs that use it list.
#include "GameModel/rules/qenRequirement.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

class qenBenchRequirement : public qenRequirement {
  IG_DECLARE_CLASS(qenBenchRequirement, qenRequirement)
 public:
  IG_FIELD(int32_t, least);
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override {
    return parameters != nullptr ? Error(ErrorCode::None) : Error(ErrorCode::RequirementInvalid);
  }
  Error testInternal(const qenRuleParameters* parameters) override {
    return parameters->getCount() >= _least ? Error(ErrorCode::None) : Error(ErrorCode::Generic);
  }
  igStringRef getDescriptionInternal() override { return igStringRef("Bench"); }
};

// Registers the benchmarks' own classes, after the product libraries.
void libBenchRequirements_arkRegister();

}  // namespace Zez::Qen
