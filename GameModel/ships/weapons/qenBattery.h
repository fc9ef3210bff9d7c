#pragma once
// One group of guns of a ship at sea: here the mount it stands at and the ammunition loaded from
// the hold (none: the cannon type's free ammunition). The reload cycle and the firing side
// come with the battery's own subsystem.
#include "GameModel/ships/constants/qenBatteryPosition.h"
#include "GameModel/ships/weapons/qenCannonType.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenCombatPoolHandler.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenBattery : public qenCombatPoolHandler {
  IG_DECLARE_CLASS(qenBattery, qenCombatPoolHandler)

 public:
  IG_FIELD(igSmartPointer<qenBatteryPosition>, position);  // set on each side, never stored
  IG_FIELD(igSmartPointer<qenCannonShotType>, ammoType);

  qenBatteryPosition* getPosition() const { return _position.get(); }
  void setPosition(qenBatteryPosition* position) { _position = position; }
  qenCannonShotType* getAmmoType() const { return _ammoType.get(); }
  void setAmmoType(qenCannonShotType* type) { _ammoType = type; }

  // Attack modifiers of range (with the ship's own short, mid and long range addends), of the aim
  // phase and of tracking; neutral until the battery's reload and aim cycle exists.
  virtual int getRangeAttackMod(float /*range*/, int /*shortMod*/, int /*midMod*/, int /*longMod*/) const { return 0; }
  virtual int getAimAttackMod() const { return 0; }
  virtual int getTrackingAttackMod() const { return 0; }
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenBatteryList : public qenSharedObjectList<qenBattery> {
  IG_DECLARE_CLASS(qenBatteryList, qenSharedObjectList<qenBattery>)
};

}  // namespace Zez::Qen
