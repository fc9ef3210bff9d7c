#include "GameModel/ships/weapons/qenBattery.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBattery, GameModel, IG_CONCRETE, IG_DEPENDS(qenBatteryPosition, qenCannonShotType))

void qenBattery::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(position).transient();
  IG_F(ammoType);
}

IG_IMPLEMENT_CLASS(qenBatteryList, GameModel, IG_CONCRETE, IG_DEPENDS(qenBattery))
IG_NO_FIELDS(qenBatteryList)

}  // namespace Zez::Qen
