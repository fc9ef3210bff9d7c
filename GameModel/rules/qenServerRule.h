#pragma once
// Rules whose decision or effect belongs to a game server: this library keeps their data,
// validation form, packing and texts, and answers fixed codes. A kind derives from the mixin
// over its real base; the mixin is a template, so it adds no meta-object level (the kind
// registers under Base):
//
//   class qenResLootTable : public qenTServerResult<qenResult, ErrorCode::None, ErrorCode::Generic> {
//     IG_DECLARE_CLASS(qenResLootTable, qenResult)   // the meta base is the real base
//     ...
//   };
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"

namespace Zez::Qen {

// A requirement decided by a server: fixed validation and test answers.
template <class Base, Error kValidate, Error kTest>
class qenTServerRequirement : public Base {
 public:
  Error validate(const qenRuleParameters*) override { return kValidate; }
  Error testInternal(const qenRuleParameters*) override { return kTest; }
};

// A result carried out by a server: fixed validation and application answers; nothing happens.
template <class Base, Error kValidate, Error kApply>
class qenTServerResult : public Base {
 public:
  Error validate(const qenRuleParameters*) override { return kValidate; }
  Error apply(qenRuleParameters*) override { return kApply; }
};

}  // namespace Zez::Qen
