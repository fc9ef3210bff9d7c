#pragma once
// An economic inventory stack: an amount of one item type, and whether a character owns it.
#include <cstdint>

#include "GameModel/items/containers/qenContainer.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenRuleParameters;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEconInventoryStack : public qenSharedObject {
  IG_DECLARE_CLASS(qenEconInventoryStack, qenSharedObject)

 public:
  IG_FIELD(int32_t, amount);
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);
  IG_GETSET(amount, Amount)
  qenInventoryType* getCargoType() const { return _cargoType.get(); }
  void setCargoType(qenInventoryType* type) { _cargoType = type; }

  // None when the character of the parameters holds the amount times the parameters' count;
  // InsufficientGoods otherwise (and without a character).
  Error owns(const qenRuleParameters* parameters, qenStringKeyDescList* descriptions, igBoolList* met) const;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEconInventoryStackList : public qenSharedObjectList<qenEconInventoryStack> {
  IG_DECLARE_CLASS(qenEconInventoryStackList, qenSharedObjectList<qenEconInventoryStack>)
};

}  // namespace Zez::Qen
