#include "GameModel/items/economy/qenEconResources.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEconResources, GameModel, IG_CONCRETE)
void qenEconResources::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(items).construct();
}

int qenEconResources::validateItems() {
  if (!_items) return 0;
  int removed = 0;
  for (int i = _items->getCount() - 1; i >= 0; --i) {
    if (_items->get(i) == nullptr) {
      _items->remove(i);
      ++removed;
    }
  }
  return removed;
}

}  // namespace Zez::Qen
