#include "GameModel/rules/qenNumericRequirement.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/avatar/qenAvatarConfig.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/rules/qenRuleParameters.h"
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
    case OP_EQUALS:
      holds = value == constant;
      break;
    case OP_NOTEQUALS:
      holds = value != constant;
      break;
    case OP_LESS:
      holds = value < constant;
      break;
    case OP_LESSEQUALS:
      holds = value <= constant;
      break;
    case OP_GREATER:
      holds = value > constant;
      break;
    case OP_GREATEREQUALS:
      holds = value >= constant;
      break;
    default:
      return ErrorCode::Generic;
  }
  return holds ? Error(ErrorCode::None) : getFailureCode();
}

OPERATION qenNumericRequirement::getRealOperation() const {
  if (!_negated) return _operation;
  switch (_operation) {
    case OP_EQUALS:
      return OP_NOTEQUALS;
    case OP_NOTEQUALS:
      return OP_EQUALS;
    case OP_LESS:
      return OP_GREATEREQUALS;
    case OP_LESSEQUALS:
      return OP_GREATER;
    case OP_GREATER:
      return OP_LESSEQUALS;
    case OP_GREATEREQUALS:
      return OP_LESS;
    default:
      return _operation;
  }
}

igStringRef qenNumericRequirement::getKeyModifier() {
  switch (getRealOperation()) {
    case OP_EQUALS:
      return igStringRef("_EQ");
    case OP_NOTEQUALS:
      return igStringRef("_NE");
    case OP_LESS:
      return igStringRef("_LT");
    case OP_LESSEQUALS:
      return igStringRef("_LE");
    case OP_GREATER:
      return igStringRef("_GT");
    case OP_GREATEREQUALS:
      return igStringRef("_GE");
    default:
      return igStringRef("");
  }
}

void qenNumericRequirement::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const {
  if (description != nullptr) description->addFormattedString("REQVALUE", "%g", getCompareConstant(parameters));
}

const char* qenNumericRequirement::getOperationString(OPERATION operation) {
  static const char* const texts[] = {"Unknown", "==", "!=", "<", "<=", ">", ">="};
  const int32_t index = static_cast<int32_t>(operation) + 1;
  // Not an operation: answered as unknown rather than read past the table.
  return index >= 0 && index < 7 ? texts[index] : "Unknown";
}

IG_IMPLEMENT_CLASS(qenReqAvatarCombatPoolValue, GameModel, IG_CONCRETE)
void qenReqAvatarCombatPoolValue::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(poolType).def(static_cast<qenEnums::AvatarCombatPoolType>(0));
  IG_F(poolValue).def(0.0f);
  IG_F(checkBehind).def(false);
}

namespace reqAvatarCombatPoolValue {

bool isSet(qenEnums::AvatarCombatPoolType type) {
  return type >= qenEnums::FIRST_AVATAR_POOL_INDEX && type < qenEnums::AVATAR_POOL_COUNT;
}

// Whether the target stands more than half the front arc (degrees) off the avatar's facing, in
// three dimensions and single precision.
bool isBehind(const qenZoneObject* avatar, const qenZoneObject* target, float forwardArcDegrees) {
  const igVec3f facing = avatar->getDirection();
  const igVec3f from = avatar->getPosition();
  const igVec3f to = target->getPosition();
  const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
  const float facingLength = std::sqrt(facing.x * facing.x + facing.y * facing.y + facing.z * facing.z);
  const float toLength = std::sqrt(dx * dx + dy * dy + dz * dz);
  const float lengths = facingLength * toLength;
  if (!(lengths > 0.0f)) return false;
  const float dot = facing.x * dx + facing.y * dy + facing.z * dz;
  const float cosine = std::fmax(-1.0f, std::fmin(1.0f, dot / lengths));
  return forwardArcDegrees / 2.0f * 0.017453292f < std::acos(cosine);
}

}  // namespace reqAvatarCombatPoolValue

Error qenReqAvatarCombatPoolValue::validate(const qenRuleParameters* parameters) {
  if (!reqAvatarCombatPoolValue::isSet(_poolType)) return ErrorCode::InvalidArguments;
  const qenControlledZoneObject* controlled = parameters ? parameters->getControlledObj() : nullptr;
  if (controlled == nullptr || qenAvatar::dynamicCast(const_cast<qenControlledZoneObject*>(controlled)) == nullptr)
    return ErrorCode::NoAvatar;
  return ErrorCode::None;
}

double qenReqAvatarCombatPoolValue::getNumericValue(const qenRuleParameters* parameters) const {
  qenControlledZoneObject* controlled = parameters ? parameters->getControlledObj() : nullptr;
  if (controlled == nullptr) return 0.0;
  const qenZoneObject* target = parameters->getTargetObj();
  const qenAvatarCombatConfig* config = g_pAvatarCombatConfig.get();
  if (_checkBehind && _poolType == qenEnums::AVATAR_POOL_BALANCE && target != nullptr && config != nullptr) {
    if (reqAvatarCombatPoolValue::isBehind(controlled, target, config->getForwardArc()))
      return config->getRearBalanceValue();
  }
  return controlled->getCombatPoolValue(_poolType);
}

void qenReqAvatarCombatPoolValue::addLocalizedArgs(qenStringKeyDesc* description,
                                                   const qenRuleParameters* parameters) const {
  qenNumericRequirement::addLocalizedArgs(description, parameters);
  const char* name = qenEnums::getAvatarCombatPoolTypeMetaEnum()->getEnumName(_poolType);
  if (description != nullptr) description->addFormattedString("REQPOOL", "%s", name ? name : "");
}

igStringRef qenReqAvatarCombatPoolValue::getDescriptionInternal() {
  const char* name = qenEnums::getAvatarCombatPoolTypeMetaEnum()->getEnumName(_poolType);
  char text[160];
  const char* operation = getOPERATIONMetaEnum()->getEnumName(_operation);
  std::snprintf(text, sizeof text, "Avatar combat pool %s %s than %.2f", name ? name : "", operation ? operation : "",
                static_cast<double>(_poolValue));
  return igStringRef(text);
}

}  // namespace Zez::Qen
