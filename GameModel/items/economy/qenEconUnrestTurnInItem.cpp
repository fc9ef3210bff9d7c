#include "GameModel/items/economy/qenEconUnrestTurnInItem.h"

#include <algorithm>

#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEconUnrestTurnInItem, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenEconUnrestTurnInItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cargoType).transient();
  IG_F(cargoTypeKey);
  IG_F(itemLimitPerPickup).def(0);
  IG_F(maxUnrestPerPickup).def(0);
}

void qenEconUnrestTurnInItem::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  // Peers know the goods by the resolved type; the type is static data, never the item's child.
  if (qenSharedMetaField* key = classData->getField(k_cargoTypeKey)) key->setSendInPackets(false);
  if (classData->getField(k_cargoType) != nullptr) classData->setFieldAsChild(k_cargoType, false);
}

float qenEconUnrestTurnInItem::getUnrestPerItem() const {
  if (_itemLimitPerPickup == 0) {
    NETBASE_LOG(LogSevAssert, Log::EconUnrest, "qenEconUnrestTurnInItem: itemLimitPerPickup cannot be 0");
    return 1.0f;
  }
  return static_cast<float>(static_cast<double>(_maxUnrestPerPickup) / static_cast<double>(_itemLimitPerPickup));
}

int qenEconUnrestTurnInItem::getPickupCount(int pickup, int count) const {
  // Wrapping 32-bit arithmetic, as the counts travel.
  const int32_t earlier =
      static_cast<int32_t>(static_cast<uint32_t>(_itemLimitPerPickup) * static_cast<uint32_t>(pickup));
  const int32_t left = static_cast<int32_t>(static_cast<uint32_t>(count) - static_cast<uint32_t>(earlier));
  if (left <= 0) return 0;
  return std::min(left, _itemLimitPerPickup);
}

int qenEconUnrestTurnInItem::getPickupUnrest(int pickup, int count) const {
  // The 0.05 brings a full pickup up to the maximum although the per-item float is inexact.
  const double unrest = static_cast<double>(getUnrestPerItem()) * getPickupCount(pickup, count) + 0.05;
  return static_cast<int32_t>(unrest);
}

void qenEconUnrestTurnInItem::addToUnrestProgress(int count, igFloatList* progress, float scale) const {
  if (progress == nullptr || progress->getCount() == 0) return;
  int left = count;
  for (int i = 0; i < progress->getCount(); ++i) {
    const int take = std::min(_itemLimitPerPickup, left);
    if (take <= 0) break;
    const float added = static_cast<float>(getNextPickupUnrest(left)) * scale;
    progress->set(i, progress->get(i) + added);
    left -= take;
  }
}

bool qenEconUnrestTurnInItem::finalInit() {
  qenInventoryType* type = qenInventoryType::dynamicCast(getObjectFromKey(getCargoTypeKey()));
  _cargoType = type;
  if (type != nullptr) return true;
  NETBASE_LOG(LogSevError, Log::Inventory, "qenEconUnrestTurnInItem references invalid cargo type %s",
              getCargoTypeKey());
  return false;
}

}  // namespace Zez::Qen
