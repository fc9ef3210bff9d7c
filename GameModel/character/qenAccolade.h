#pragma once
// Accolades: the item type whose units a captain earns and may choose to display.
#include "GameModel/items/qenContainer.h"

namespace Zez::Qen {

class qenAccoladeType : public qenInventoryType {
  IG_DECLARE_CLASS(qenAccoladeType, qenInventoryType)
};

}  // namespace Zez::Qen
