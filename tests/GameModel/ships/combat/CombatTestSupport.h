#pragma once
// A pool handler whose start value, maximum and rate the test sets, and the combat fixture.
#include <vector>

#include "GameModel/ships/combat/qenCombatPoolSummary.h"
#include "tests/GameModel/GameModelTestSupport.h"

namespace Zez::Qen {

class qenTestPoolHandler : public qenCombatPoolHandler {
  IG_DECLARE_CLASS(qenTestPoolHandler, qenCombatPoolHandler)

 public:
  float start = 0.0f;
  float maximum = 100.0f;
  float fullMaximum = 100.0f;
  float rate = 0.0f;

  float getCombatPoolStartValue(int) const override { return start; }
  float getCombatPoolMaxValue(int, bool full) const override { return full ? fullMaximum : maximum; }
  float getCombatPoolRecoveryRate(int) const override { return rate; }
};

}  // namespace Zez::Qen

class CombatTest : public GameModelTest {
 protected:
  static void setSeconds(double seconds) { setClock(static_cast<int64_t>(seconds * 1000.0)); }
  static bool dirty(const Zez::Qen::qenSharedObject* object) { return object->getFlag(Zez::Qen::SO_UpdateDirty); }
};
