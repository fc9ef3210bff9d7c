#pragma once
// Loot waiting to be taken.
#include "GameModel/items/containers/qenContainer.h"

namespace Zez::Qen {

// Loot waiting to be taken.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenLootBox : public qenContainer {
  IG_DECLARE_CLASS(qenLootBox, qenContainer)

 public:
  // No package waits in it.
  bool isEmpty() const { return getItemCount() == 0; }
};

}  // namespace Zez::Qen
