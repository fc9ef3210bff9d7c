#include "GameModel/ships/qenShipConfiguration.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenShipConfiguration, GameModel, IG_CONCRETE)
void qenShipConfiguration::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(staticFriction).def(0.1f);
  IG_F(dynamicFriction).def(0.1f);
  IG_F(restitution).def(0.75f);
  IG_F(physicsFrameRate).def(30.0f);
}

qenShipConfiguration* g_pShipConfig = nullptr;

}  // namespace Zez::Qen
