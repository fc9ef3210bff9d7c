#pragma once
// Which of a ship's batteries are chosen: bit i stands for battery index i (0 to 31).
#include <cstdint>

#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenBatterySelection : public igObject {
  IG_DECLARE_CLASS(qenBatterySelection, igObject)

 public:
  IG_FIELD(uint32_t, selectedBatteries);
  IG_FIELD(bool, showSyslogs);

  IG_GETSET(selectedBatteries, SelectedBatteries)
  IG_GETSET(showSyslogs, ShowSyslogs)

  // An index outside 0 to 31 is never selected and changes nothing.
  bool getSelected(int32_t index) const;
  void setSelected(int32_t index, bool selected);
};

}  // namespace Zez::Qen
