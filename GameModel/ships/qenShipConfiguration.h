#pragma once
// The tuning values of ship play that are the same for every ship, held process-wide.
#include "BaseKit/config/qenCommandLine.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez::Qen {

class qenShipConfiguration : public qenConfiguration {
  IG_DECLARE_CLASS(qenShipConfiguration, qenConfiguration)

 public:
  IG_FIELD(float, speedMult);
  IG_FIELD(float, draftPercentageSlowStart);
  IG_FIELD(float, draftPercentageSlowEnd);
  IG_FIELD(float, draftEndSpeedMult);
  IG_FIELD_ARRAY(float, shipWindSpeeds, 6);
  IG_FIELD_ARRAY(float, turningRateSpeedIndicies, 2);
  IG_FIELD(float, staticFriction);
  IG_FIELD(float, dynamicFriction);
  IG_FIELD(float, restitution);
  IG_FIELD(float, physicsFrameRate);

  IG_GET(speedMult, SpeedMult)
  IG_GET(draftPercentageSlowStart, DraftPercentageSlowStart)
  IG_GET(draftPercentageSlowEnd, DraftPercentageSlowEnd)
  IG_GET(draftEndSpeedMult, DraftEndSpeedMult)
};

// None until a configuration is installed.
extern igSmartPointer<qenShipConfiguration> g_pShipConfig;

}  // namespace Zez::Qen
