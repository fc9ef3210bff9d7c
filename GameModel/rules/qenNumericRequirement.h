#pragma once
// Requirements that compare a number taken from the evaluation context with a number of their
// own. A kind supplies the two numbers (the constant must be answerable without a context: the
// hash asks for it so), its validation and description; comparison, texts and hash are shared.
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/rules/qenRequirement.h"

namespace Zez::Qen {

// The comparison; OP_MAX is a bound, not an operator.
enum OPERATION : int32_t {
  OP_UNKNOWN = -1,
  OP_EQUALS = 0,
  OP_NOTEQUALS = 1,
  OP_LESS = 2,
  OP_LESSEQUALS = 3,
  OP_GREATER = 4,
  OP_GREATEREQUALS = 5,
  OP_MAX = 6
};
igMetaEnum* getOPERATIONMetaEnum();
IG_META_ENUM_OF(OPERATION, getOPERATIONMetaEnum)

class qenNumericRequirement : public qenRequirement {
  IG_DECLARE_CLASS(qenNumericRequirement, qenRequirement)

 public:
  IG_FIELD(OPERATION, operation);

  IG_GETSET(operation, Operation)

  // The base hash, the operation and both halves of the constant; negation stays out.
  uint32_t getHash() const override;
  // By the operation as set (negation wraps this test): exact double comparison, where a NaN
  // operand fails every operator but "!="; an operation outside the six fails with Generic.
  Error testInternal(const qenRuleParameters* parameters) override;
  // "_EQ" … "_GE" for the real operation; never "_NOT".
  igStringRef getKeyModifier() override;
  // "REQVALUE": the constant in the shortest "%g" form.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;

  virtual double getNumericValue(const qenRuleParameters* parameters) const = 0;
  virtual double getCompareConstant(const qenRuleParameters* parameters) const = 0;
  virtual Error getFailureCode() { return ErrorCode::Generic; }

  // The operation as a negated requirement means it: the complement when negated.
  OPERATION getRealOperation() const;
  // The text of the operation as set.
  const char* getOperationString() const { return getOperationString(_operation); }
  // "Unknown", "==", "!=", "<", "<=", ">", ">="; OP_MAX and beyond are not operations.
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
  Error getFailureCode() override { return ErrorCode::WrongCombatPoolValue; }
  // The numeric arguments and "REQPOOL", the pool's name.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  igStringRef getDescriptionInternal() override;
};

}  // namespace Zez::Qen
