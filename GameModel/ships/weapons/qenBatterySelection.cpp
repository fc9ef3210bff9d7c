#include "GameModel/ships/weapons/qenBatterySelection.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBatterySelection, GameModel, IG_CONCRETE)

void qenBatterySelection::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(selectedBatteries).def(0u);
  IG_F(showSyslogs).def(false);
}

bool qenBatterySelection::getSelected(int32_t index) const {
  return index >= 0 && index < 32 && ((_selectedBatteries >> index) & 1u) != 0;
}

void qenBatterySelection::setSelected(int32_t index, bool selected) {
  if (index < 0 || index >= 32) return;
  const uint32_t bit = 1u << index;
  _selectedBatteries = selected ? (_selectedBatteries | bit) : (_selectedBatteries & ~bit);
}

}  // namespace Zez::Qen
