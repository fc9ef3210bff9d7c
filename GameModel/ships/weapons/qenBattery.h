#pragma once
// One group of guns of a ship at sea: the mount it stands at, the ammunition loaded from the hold
// (none: the cannon type's free ammunition) and the reload cycle, which is the battery's one
// combat pool counting down through the single-gun reload, the reload of the other guns and the
// aim. Everything else (state, ready guns, ranges, modifiers) is worked out from the pool's
// time-based value when asked.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/ships/combat/qenCombatPoolSummary.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/ships/constants/qenBatteryPosition.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/weapons/qenCannonType.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenCombatPoolHandler.h"

namespace Zez::Qen {

class qenContainer;
class qenInventoryUnit;

class qenBattery : public qenCombatPoolHandler {
  IG_DECLARE_CLASS(qenBattery, qenCombatPoolHandler)

 public:
  IG_FIELD(igSmartPointer<qenBatteryPosition>, position);  // set on each side, never stored
  IG_FIELD(igSmartPointer<qenCannonShotType>, ammoType);   // sent as a reference
  IG_FIELD(igSmartPointer<qenCombatPool>, reloadPool);
  // Local to each side: never sent.
  IG_FIELD(igSmartPointer<qenContainer>, ammoSupply);
  IG_FIELD(igSmartPointer<qenCombatantDamageSummary>, damageSummary);
  IG_FIELD(igSmartPointer<qenMyCombatantConstants>, combatantConstants);

  qenBatteryPosition* getPosition() const { return _position.get(); }
  void setPosition(qenBatteryPosition* position) { _position = position; }
  qenCombatPool* getReloadPool() const { return _reloadPool.get(); }
  qenContainer* getAmmoSupply() const { return _ammoSupply.get(); }
  qenCombatantDamageSummary* getDamageSummary() const { return _damageSummary.get(); }
  qenMyCombatantConstants* getCombatantConstants() const { return _combatantConstants.get(); }

  // --- set-up and identity -------------------------------------------------------------------------
  // Binds the hold, the ship's damage summary and constants, and starts the reload pool at 0:
  // a new battery is ready at once.
  void init(qenContainer* supply, qenCombatantDamageSummary* damageSummary, qenMyCombatantConstants* constants);
  // "Unnamed Battery" without a position.
  const char* getName() const override;
  // The position's cannon type; none (with an assert line) without a position.
  qenCannonType* getType() const;
  int getMaxCannonCount() const;
  // The working cannons: the damage summary's integrity of this battery, rounded up.
  int getCannonCount() const;

  // --- reload pool (one pool: the index is ignored) -------------------------------------------------
  float getCombatPoolStartValue(int) const override { return 0.0f; }
  float getCombatPoolValue(int) const override;
  float getCombatPoolValuePct(int, bool full) const override;
  float getCombatPoolMaxValue(int, bool full) const override;
  float getCombatPoolRecoveryRate(int) const override { return -getReloadMult(); }
  void setCombatPoolValue(int, float value) override;
  float adjustCombatPoolValue(int, float delta) override;
  void reCalibrateCombatPools() override;
  // 0 restarts the whole cycle, 1 makes the battery ready.
  void forceReload(float fractionDone);

  // --- reload state -----------------------------------------------------------------------------------
  float getSingleReloadTimeRemaining() const;
  float getLastReloadTimeRemaining() const;
  float getAimTimeRemaining() const;
  float getSingleGunPercent() const;
  float getLastGunPercent() const;
  float getAimPercent() const;
  float getOverallPercent() const;
  qenEnums::CANNON_STATE getState() const;
  int getReadyCount() const;
  // 0 without ammunition, which freezes the cycle.
  float getReloadMult() const;

  // --- ammunition -------------------------------------------------------------------------------------
  // The loaded shot, else the cannon type's free ammunition, else none.
  qenCannonShotType* getAmmoType() const;
  // The loaded shot itself (none: the free ammunition).
  qenCannonShotType* getLoadedAmmoType() const { return _ammoType.get(); }
  // A shot that cannot be loaded, or the free one, loads the free ammunition; `reset` restarts the
  // cycle (from the top during the single-gun reload, else after it).
  void setAmmoType(qenCannonShotType* shot, bool reset);
  // The hold's first unit of the shot type of that id when the battery's gun style takes it.
  const qenInventoryUnit* findAmmo(int8_t shotTypeId) const;
  // -1 (the free ammunition) always loads.
  bool canLoadAmmo(int8_t shotTypeId) const;
  int countAmmoAvailable() const;
  bool ammoLoadAvailable(int count) const;
  // Fires the ready guns: takes their rounds from the hold when `consume` and the shot is used up,
  // falls back to the free ammunition (setting `outOfAmmo`) when too few rounds stay for every
  // working cannon. Answers the shots fired.
  int consumeAmmo(bool& outOfAmmo, bool consume);

  // --- ranges and modifiers (world units: 100 per metre) ----------------------------------------------
  float calculateMinRange() const;
  float calculateMidRange() const;
  float calculateMaxRange() const;
  // The ship's own short, mid and long range modifiers are added to the cannon's and the shot's.
  virtual int getRangeAttackMod(float range, int shortMod, int midMod, int longMod) const;
  virtual int getAimAttackMod() const;
  virtual int getTrackingAttackMod() const;
  void getDamageRange(float& high, float& low) const;
  float getThrowWeight() const;

  void postCreate() override;
  void fillFieldList(qenSharedMeta* classData) override;

 private:
  // The cycle's phase lengths from the cannon type (all 0 without one).
  void phases(float& single, float& last, float& aim) const;
  float poolValue() const;
};

class qenBatteryList : public qenSharedObjectList<qenBattery> {
  IG_DECLARE_CLASS(qenBatteryList, qenSharedObjectList<qenBattery>)
};

}  // namespace Zez::Qen
