#include "GameModel/rules/qenNumericRequirement.h"

#include <cstring>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUMS_META_ENUM(OPERATION, OP_UNKNOWN, OP_EQUALS, OP_NOTEQUALS, OP_LESS, OP_LESSEQUALS, OP_GREATER,
                    OP_GREATEREQUALS, OP_MAX)

IG_IMPLEMENT_CLASS(qenNumericRequirement, GameModel, IG_ABSTRACT)
void qenNumericRequirement::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(operation).def(OP_UNKNOWN);
}

uint32_t qenNumericRequirement::getHash() const {
  const double constant = getCompareConstant(nullptr);
  uint64_t bits = 0;
  std::memcpy(&bits, &constant, sizeof bits);
  return qenRequirement::getHash() ^ static_cast<uint32_t>(_operation) ^ static_cast<uint32_t>(bits >> 32) ^
         static_cast<uint32_t>(bits);
}

Error qenNumericRequirement::testInternal(const qenRuleParameters* parameters) {
  const double value = getNumericValue(parameters);
  const double constant = getCompareConstant(parameters);
  bool holds = false;
  switch (_operation) {
    case OP_EQUALS: holds = value == constant; break;
    case OP_NOTEQUALS: holds = value != constant; break;
    case OP_LESS: holds = value < constant; break;
    case OP_LESSEQUALS: holds = value <= constant; break;
    case OP_GREATER: holds = value > constant; break;
    case OP_GREATEREQUALS: holds = value >= constant; break;
    default: return ErrorCode::Generic;
  }
  return holds ? Error(ErrorCode::None) : getFailureCode();
}

OPERATION qenNumericRequirement::getRealOperation() const {
  if (!_negated) return _operation;
  switch (_operation) {
    case OP_EQUALS: return OP_NOTEQUALS;
    case OP_NOTEQUALS: return OP_EQUALS;
    case OP_LESS: return OP_GREATEREQUALS;
    case OP_LESSEQUALS: return OP_GREATER;
    case OP_GREATER: return OP_LESSEQUALS;
    case OP_GREATEREQUALS: return OP_LESS;
    default: return _operation;
  }
}

igStringRef qenNumericRequirement::getKeyModifier() {
  switch (getRealOperation()) {
    case OP_EQUALS: return igStringRef("_EQ");
    case OP_NOTEQUALS: return igStringRef("_NE");
    case OP_LESS: return igStringRef("_LT");
    case OP_LESSEQUALS: return igStringRef("_LE");
    case OP_GREATER: return igStringRef("_GT");
    case OP_GREATEREQUALS: return igStringRef("_GE");
    default: return igStringRef("");
  }
}

void qenNumericRequirement::addLocalizedArgs(qenStringKeyDesc* description,
                                             const qenRuleParameters* parameters) const {
  if (description != nullptr) description->addFormattedString("REQVALUE", "%g", getCompareConstant(parameters));
}

const char* qenNumericRequirement::getOperationString(OPERATION operation) {
  static const char* const texts[] = {"Unknown", "==", "!=", "<", "<=", ">", ">="};
  const int32_t index = static_cast<int32_t>(operation) + 1;
  // Not an operation: answered as unknown rather than read past the table.
  return index >= 0 && index < 7 ? texts[index] : "Unknown";
}

}  // namespace Zez::Qen
