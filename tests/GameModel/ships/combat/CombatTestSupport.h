#pragma once
// A pool handler whose start value, maximum and rate the test sets, and the combat fixture.
#include <vector>

#include "GameModel/ships/combat/qenCombatPoolSummary.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "ModelBase/shared/qenObjectListener.h"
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

// A ship at sea whose group strength the test sets.
class qenGroupTestView : public qenCombatantView {
  IG_DECLARE_CLASS(qenGroupTestView, qenCombatantView)

 public:
  int groupStrength = 0;
  int getGroupStrength() const override { return groupStrength; }
  igVec3f getPosition() const override { return {}; }
  bool isMobile() const override { return true; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
};

// Keeps what each update it hears shows of a boarding info.
class qenTestUpdateListener : public qenObjectListener {
  IG_DECLARE_CLASS(qenTestUpdateListener, qenObjectListener)

 public:
  std::vector<std::vector<int>> seen;  // waves, total waves, boarders at each update
  void update(qenSharedObject* object, qenSharedObject*) override { update(object); }
  void update(qenSharedObject* object) override;
};

}  // namespace Zez::Qen

class CombatTest : public GameModelTest {
 protected:
  static void setSeconds(double seconds) { setClock(static_cast<int64_t>(seconds * 1000.0)); }
  static bool dirty(const Zez::Qen::qenSharedObject* object) { return object->getFlag(Zez::Qen::SO_UpdateDirty); }
};
