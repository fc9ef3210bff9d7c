#include "GameModel/ships/constants/qenBatteryPosition.h"

#include "GameModel/ships/weapons/qenCannonType.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBatteryPosition, GameModel, IG_CONCRETE, IG_DEPENDS(qenCannonType))

void qenBatteryPosition::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(position).def(uint8_t{0});
  IG_F(displayName).def("");
  IG_F(gunPath).def("");
  IG_F(light).def("");
  IG_F(gunScale).def(1.0f);
  IG_F(arc).def(qenEnums::PORT);
  IG_F(gunstyle).def(qenEnums::CANNON);
  IG_F(maxFiringYaw).def(10.0f);
  IG_F(cannonTypeName).def("");
  IG_F(cannonType);
  IG_F(maxCannonCount).def(uint8_t{0});
  IG_F(deck).def(qenEnums::TOPDECK);
}

void qenBatteryPosition::init(const qenStaticCombatantConstants*) {
  qenCannonTypeManager* manager = qenCannonTypeManager::getInstance();
  qenCannonType* type = manager ? manager->findTypeByName(_cannonTypeName) : nullptr;
  if (type == nullptr) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "Unable to find cannon type %s for battery",
                _cannonTypeName ? _cannonTypeName.c_str() : "");
    type = manager ? manager->getType(0) : nullptr;
  }
  _cannonType = type;
}

igVec3f qenBatteryPosition::getFiringArcFacing3(qenEnums::FIRING_ARC arc) {
  switch (arc) {
    case qenEnums::PORT:
      return {1.0f, 0.0f, 0.0f};
    case qenEnums::STARBOARD:
      return {-1.0f, 0.0f, 0.0f};
    case qenEnums::FORE:
      return {0.0f, 0.0f, 1.0f};
    case qenEnums::AFT:
      return {0.0f, 0.0f, -1.0f};
    default:
      return {0.0f, 1.0f, 0.0f};
  }
}

igVec3f qenBatteryPosition::getFiringArcRight3(qenEnums::FIRING_ARC arc) {
  switch (arc) {
    case qenEnums::PORT:
      return {0.0f, 0.0f, 1.0f};
    case qenEnums::STARBOARD:
      return {0.0f, 0.0f, -1.0f};
    case qenEnums::FORE:
      return {-1.0f, 0.0f, 0.0f};
    case qenEnums::AFT:
      return {1.0f, 0.0f, 0.0f};
    default:
      return {0.0f, 1.0f, 0.0f};
  }
}

IG_IMPLEMENT_CLASS(qenBatteryPositionList, GameModel, IG_CONCRETE | IG_ELEMENT(qenBatteryPosition))
IG_NO_FIELDS(qenBatteryPositionList)

}  // namespace Zez::Qen
