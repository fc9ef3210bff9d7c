#pragma once
// A package of loot in a loot box. Here only the class, which the combat messages name; its gold,
// stacks and claims come with the loot code.
#include <vector>

#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenInventoryType;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenLootPackage : public qenSharedObject {
  IG_DECLARE_CLASS(qenLootPackage, qenSharedObject)

 public:
  struct Stack {
    qenInventoryType* type;
    int count;
  };
  // Adds a stack of `count` items of the type.
  void addStack(qenInventoryType* type, int count, bool flag);
  const std::vector<Stack>& getStacks() const { return _stacks; }

 private:
  std::vector<Stack> _stacks;
};

}  // namespace Zez::Qen
