#pragma once
// A ship's or fort's presence in a room. Here: its batteries, one per battery position of its
// type, in position order. Life state, crew, damage and the rest come with the view's own
// subsystem.
#include <cstdint>

#include "GameModel/ships/weapons/qenBattery.h"
#include "GameModel/world/qenControlledZoneObject.h"

namespace Zez::Qen {

class qenCombatantView : public qenControlledZoneObject {
  IG_DECLARE_CLASS(qenCombatantView, qenControlledZoneObject)

 public:
  IG_FIELD(igSmartPointer<qenBatteryList>, batteries);
  IG_GET(batteries, Batteries)

  int32_t getBatteryCount() const { return _batteries ? _batteries->getCount() : 0; }
  // None for an index outside the list.
  qenBattery* getBattery(int32_t index) const;
};

}  // namespace Zez::Qen
