#pragma once
// The ship configuration record, held in g_pShipConfig once loaded: the physics values.
#include "BaseKit/config/qenCommandLine.h"

namespace Zez::Qen {

class qenShipConfiguration : public qenConfiguration {
  IG_DECLARE_CLASS(qenShipConfiguration, qenConfiguration)

 public:
  IG_FIELD(float, staticFriction);
  IG_FIELD(float, dynamicFriction);
  IG_FIELD(float, restitution);
  IG_FIELD(float, physicsFrameRate);
};

// None until the ship configuration is loaded.
extern qenShipConfiguration* g_pShipConfig;

}  // namespace Zez::Qen
