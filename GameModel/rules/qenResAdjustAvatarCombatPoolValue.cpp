#include "GameModel/rules/qenResAdjustAvatarCombatPoolValue.h"

#include <cstdio>

#include "GameModel/world/qenControlledZoneObject.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenResAdjustAvatarCombatPoolValue, GameModel, IG_CONCRETE)
void qenResAdjustAvatarCombatPoolValue::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(poolType).def(static_cast<qenEnums::AvatarCombatPoolType>(-1));
  IG_F(adjustmentAmount).def(0.0f);
}

Error qenResAdjustAvatarCombatPoolValue::validate(const qenRuleParameters* parameters) {
  if (_poolType < qenEnums::FIRST_AVATAR_POOL_INDEX || _poolType >= qenEnums::AVATAR_POOL_COUNT)
    return ErrorCode::InvalidArguments;
  if (parameters == nullptr || parameters->getControlledObj() == nullptr) return ErrorCode::NoControlledObject;
  return ErrorCode::None;
}

Error qenResAdjustAvatarCombatPoolValue::apply(qenRuleParameters* parameters) {
  if (qenControlledZoneObject* controlled = parameters ? parameters->getControlledObj() : nullptr)
    controlled->adjustCombatPoolValue(_poolType, _adjustmentAmount);
  return ErrorCode::None;
}

igStringRef qenResAdjustAvatarCombatPoolValue::getDescription() {
  const char* name = qenEnums::getAvatarCombatPoolTypeMetaEnum()->getEnumName(_poolType);
  char text[128];
  std::snprintf(text, sizeof text, "Adjusting avatar combat pool %s by %.02f.", name ? name : "",
                static_cast<double>(_adjustmentAmount));
  return igStringRef(text);
}

}  // namespace Zez::Qen
