#pragma once
// Requirements that compare a number taken from the evaluation context with a number of their
// own by one of six operators. Here the comparison and the localised value argument; the text
// keys and the hash come with the rule engine.
#include <cstdint>
#include <string>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenRequirement.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

class qenStringKeyDesc;

enum OPERATION : int32_t {
  OP_UNKNOWN = -1, OP_EQUALS = 0, OP_NOTEQUALS = 1, OP_LESS = 2, OP_LESSEQUALS = 3, OP_GREATER = 4,
  OP_GREATEREQUALS = 5, OP_MAX = 6
};
igMetaEnum* getOPERATIONMetaEnum();
IG_META_ENUM_OF(OPERATION, getOPERATIONMetaEnum)

class qenNumericRequirement : public qenRequirement {
  IG_DECLARE_CLASS(qenNumericRequirement, qenRequirement)

 public:
  IG_FIELD(OPERATION, operation);
  IG_GETSET(operation, Operation)

  // The comparison of the context's value with the constant; an operator that was never set
  // fails with Generic.
  Error testInternal(const qenRuleParameters* parameters) override;
  // "REQVALUE": the constant, in the shortest "%g" form.
  virtual void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const;

  virtual double getNumericValue(const qenRuleParameters* parameters) const = 0;
  // Must accept a missing context.
  virtual double getCompareConstant(const qenRuleParameters* parameters) const = 0;
  virtual Error getFailureCode() const { return ErrorCode::Generic; }

  const char* getOperationString() const { return getOperationString(_operation); }
  static const char* getOperationString(OPERATION operation);
};

// An avatar's combat pool compared with a constant. With `_checkBehind`, the balance pool of an
// avatar whose target stands behind it (outside the front arc of the avatar combat configuration)
// reads as that configuration's rear balance value.
class qenReqAvatarCombatPoolValue : public qenNumericRequirement {
  IG_DECLARE_CLASS(qenReqAvatarCombatPoolValue, qenNumericRequirement)

 public:
  IG_FIELD(qenEnums::AvatarCombatPoolType, poolType);  // unset (0) until the data names one
  IG_FIELD(float, poolValue);
  IG_FIELD(bool, checkBehind);
  IG_GETSET(poolType, PoolType)
  IG_GETSET(poolValue, PoolValue)
  IG_GETSET(checkBehind, CheckBehind)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  double getNumericValue(const qenRuleParameters* parameters) const override;
  double getCompareConstant(const qenRuleParameters*) const override { return _poolValue; }
  Error getFailureCode() const override { return ErrorCode::WrongCombatPoolValue; }
  // The numeric arguments and "REQPOOL", the pool's name.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  std::string getDescription() const;
};

}  // namespace Zez::Qen
