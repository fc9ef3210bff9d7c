#include "GameModel/ships/weapons/qenBatterySelection.h"

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBatterySelection, GameModel, IG_CONCRETE)

void qenBatterySelection::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(selectedBatteries).def(0u);
  IG_F(showSyslogs).def(false);
}

void qenBatterySelection::setSelectedBatteries(uint32_t mask) {
  if (_showSyslogs) NETBASE_LOG(LogSevDetail, Log::Batteries, "Setting battery selection mask to %x.", mask);
  _selectedBatteries = mask;
}

bool qenBatterySelection::getSelected(int32_t index) const {
  if (index < 0 || index >= 32) {
    // A shift by such an index is undefined: the battery counts as not selected.
    NETBASE_LOG(LogSevAssert, Log::Batteries, "Invalid battery id, %d, in qenRuleParameters::getBatterySelected",
                index);
    return false;
  }
  return ((_selectedBatteries >> index) & 1u) != 0;
}

void qenBatterySelection::setSelected(int32_t index, bool selected) {
  if (index < 0 || index >= 32) {
    NETBASE_LOG(LogSevAssert, Log::Batteries, "Invalid battery id, %d, in qenRuleParameters::setBatterSelected", index);
    return;
  }
  const uint32_t bit = 1u << index;
  _selectedBatteries = selected ? (_selectedBatteries | bit) : (_selectedBatteries & ~bit);
  if (_showSyslogs) {
    NETBASE_LOG(LogSevDetail, Log::Batteries, "Setting battery %d to %s, mask = %x.", index,
                selected ? "selected" : "unselected", _selectedBatteries);
  }
}

}  // namespace Zez::Qen
