#pragma once
// Abstract shared objects with common interfaces and no data: a holder of combat pools, and a
// pool holder with a position in the world.
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenCombatPoolHandler : public qenSharedObject {
  IG_DECLARE_CLASS(qenCombatPoolHandler, qenSharedObject)

 public:
  virtual float getCombatPoolStartValue(int) const { return 0.0f; }
  virtual float getCombatPoolValue(int) const { return 0.0f; }
  virtual float getCombatPoolValuePct(int, bool) const { return 0.0f; }
  virtual float getCombatPoolMaxValue(int, bool) const { return 0.0f; }
  virtual float getCombatPoolRecoveryRate(int) const { return 0.0f; }
  virtual void setCombatPoolValue(int, float) {}
  virtual float adjustCombatPoolValue(int, float) { return 0.0f; }
  virtual void reCalibrateCombatPools() {}
};

class qenPositionedObject : public qenCombatPoolHandler {
  IG_DECLARE_CLASS(qenPositionedObject, qenCombatPoolHandler)

 public:
  virtual igVec3f getPosition() const = 0;
};

}  // namespace Zez::Qen
