#pragma once
// One kind of goods that a port's unrest turn-in list accepts: how many items one pickup takes
// and how much unrest a full pickup makes. A cycle has four pickups.
#include <cstdint>

#include "GameModel/items/items/qenInventoryType.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igDataList.h"

namespace Zez::Qen {

class qenEconUnrestTurnInItem : public qenSharedObject {
  IG_DECLARE_CLASS(qenEconUnrestTurnInItem, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);  // resolved from the key by finalInit
  IG_FIELD(igStringRef, cargoTypeKey);
  IG_FIELD(int32_t, itemLimitPerPickup);
  IG_FIELD(int32_t, maxUnrestPerPickup);

  qenInventoryType* getCargoType() const { return _cargoType.get(); }
  void setCargoType(qenInventoryType* type) { _cargoType = type; }
  // Never null: an unset key reads as "".
  const char* getCargoTypeKey() const { return _cargoTypeKey.isNull() ? "" : _cargoTypeKey.c_str(); }
  void setCargoTypeKey(const char* key) { _cargoTypeKey = key; }
  IG_GETSET(itemLimitPerPickup, ItemLimitPerPickup)
  IG_GETSET(maxUnrestPerPickup, MaxUnrestPerPickup)

  static constexpr int getPickupCountPerCycle() { return 4; }
  // The most items of this kind a stockpile holds: a whole cycle's pickups.
  int getMaxTurnInCount() const { return _itemLimitPerPickup * getPickupCountPerCycle(); }
  // Unrest of one item; 1 (and an assert) for a limit of 0.
  float getUnrestPerItem() const;
  // How many of `count` stockpiled items the pickup numbered `pickup` takes (0: the next one).
  int getPickupCount(int pickup, int count) const;
  int getNextPickupCount(int count) const { return getPickupCount(0, count); }
  // The unrest that pickup makes from this item.
  int getPickupUnrest(int pickup, int count) const;
  int getNextPickupUnrest(int count) const { return getPickupUnrest(0, count); }
  // Adds this item's unrest of every pickup of `count` items, times `scale`, to the entries.
  void addToUnrestProgress(int count, igFloatList* progress, float scale) const;

  // Resolves the goods from the key; false (and an error) when the key names no item type.
  bool finalInit();

  void fillFieldList(qenSharedMeta* classData) override;
};

}  // namespace Zez::Qen
