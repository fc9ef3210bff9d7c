#include "GameModel/ships/qenShipConfiguration.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igSmartPointer<qenShipConfiguration> g_pShipConfig;

IG_IMPLEMENT_CLASS(qenShipConfiguration, GameModel, IG_CONCRETE)

void qenShipConfiguration::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(speedMult).def(6.0f);
  IG_F(draftPercentageSlowStart).def(1.0f);
  IG_F(draftPercentageSlowEnd).def(2.0f);
  IG_F(draftEndSpeedMult).def(0.1f);
  IG_F(shipWindSpeeds);
  IG_F(turningRateSpeedIndicies);
  IG_F(staticFriction).def(0.1f);
  IG_F(dynamicFriction).def(0.1f);
  IG_F(restitution).def(0.75f);
  IG_F(physicsFrameRate).def(30.0f);
}

}  // namespace Zez::Qen
