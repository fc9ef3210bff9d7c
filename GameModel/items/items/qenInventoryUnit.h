#pragma once
// One item: a unit of an inventory type standing for a number of items.
#include <cstdint>

#include "GameModel/items/items/qenInventoryType.h"
#include "ModelBase/calls/RpcWords.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenRuleParameters;
class qenContainer;

// One item.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenInventoryUnit : public qenSharedObject {
  IG_DECLARE_CLASS(qenInventoryUnit, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);

  qenInventoryType* getCargoType() const { return _cargoType.get(); }
  void setCargoType(qenInventoryType* type) { _cargoType = type; }
  // The type's flag; false without a type.
  virtual bool getTradable() const { return _cargoType && _cargoType->getTradable(); }
  // The nearest container on the parent chain, or null.
  qenContainer* findContainer() const;

  // How many items the unit stands for: a plain member until the item subsystem registers the
  // unit's fields.
  int32_t getCount() const { return _count; }
  void setCount(int32_t count) { _count = count; }
  // The container slot the unit is equipped in; -1 when it is not equipped.
  int32_t getEquipSlot() const { return _equipSlot; }
  bool isEquipped() const { return _equipSlot != -1; }
  void setEquipSlot(int32_t slot);

  // Whether the outfitting may change now; every change passes until the item subsystem says.
  virtual Error checkChangeOutfitting(qenRuleParameters*) const { return ErrorCode::None; }
  // None when the unit may be destroyed: by its type's flag until the item subsystem says more.
  virtual Error canDestroy(const qenRuleParameters* parameters, bool flag) const;

 private:
  int32_t _count = 1;
  int32_t _equipSlot = -1;
};
using w_qenInventoryUnitRef = qenRpcById<qenInventoryUnit, "qenInventoryUnitRef">;

// Items in order (an engine list, not a shared object).
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenInventoryUnitList : public igTObjectList<qenInventoryUnit> {
  IG_DECLARE_CLASS(qenInventoryUnitList, igTObjectList<qenInventoryUnit>)
};

}  // namespace Zez::Qen
