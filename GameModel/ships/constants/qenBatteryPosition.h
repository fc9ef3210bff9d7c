#pragma once
// Where a battery of guns stands on a ship type: side, deck, gun style, how many cannons and
// which cannon type by default; and the directions each firing arc faces in the ship's frame
// (X to port, Y up, Z to the bow).
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenCannonType;
class qenStaticCombatantConstants;

class qenBatteryPosition : public igObject {
  IG_DECLARE_CLASS(qenBatteryPosition, igObject)

 public:
  IG_FIELD(uint8_t, position);
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(igStringRef, gunPath);
  IG_FIELD(igStringRef, light);
  IG_FIELD(float, gunScale);
  IG_FIELD(qenEnums::FIRING_ARC, arc);
  IG_FIELD(qenEnums::GUNSTYLE, gunstyle);
  IG_FIELD(float, maxFiringYaw);
  IG_FIELD(igStringRef, cannonTypeName);
  IG_FIELD(igSmartPointer<qenCannonType>, cannonType);
  IG_FIELD(uint8_t, maxCannonCount);
  IG_FIELD(qenEnums::DECK, deck);

  IG_GETSET(position, Position)
  IG_GETSET(displayName, DisplayName)
  IG_GETSET(gunPath, GunPath)
  IG_GET(light, Light)
  IG_GET(gunScale, GunScale)
  IG_GETSET(arc, Arc)
  IG_GETSET(gunstyle, Gunstyle)
  IG_GET(maxFiringYaw, MaxFiringYaw)
  IG_GET(cannonTypeName, CannonTypeName)
  qenCannonType* getCannonType() const { return _cannonType.get(); }
  IG_GETSET(maxCannonCount, MaxCannonCount)
  IG_GETSET(deck, Deck)

  // Binds the cannon type named by the position; an unknown name takes the manager's first
  // type, with an error line.
  void init(const qenStaticCombatantConstants* staticConstants);

  static igVec3f getFiringArcFacing3(qenEnums::FIRING_ARC arc);
  // The facing crossed with up.
  static igVec3f getFiringArcRight3(qenEnums::FIRING_ARC arc);
};

class qenBatteryPositionList : public igTObjectList<qenBatteryPosition> {
  IG_DECLARE_CLASS(qenBatteryPositionList, igTObjectList<qenBatteryPosition>)
};

}  // namespace Zez::Qen
