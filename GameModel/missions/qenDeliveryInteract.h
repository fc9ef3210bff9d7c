#pragma once
// What speaking to the recipient of a delivery shows: per delivery category the item, the
// counts delivered and required (and, on the menu's hyperlink, the units carried and an icon).
// The interact travels between servers in mission interact lists; the hyperlink reaches the
// client inside the interaction menu and opens its delivery window.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "GameModel/missions/qenInteractMenu.h"
#include "GameModel/missions/qenMissionInteract.h"

namespace Zez::Qen {

class qenDeliveryInteractInfo : public igObject {
  IG_DECLARE_CLASS(qenDeliveryInteractInfo, igObject)

 public:
  IG_FIELD(igStringRef, itemNameSTK);
  IG_FIELD(igStringRef, inventoryType);
  IG_FIELD(int32_t, deliveredCount);
  IG_FIELD(int32_t, targetCount);

  IG_GETSET(itemNameSTK, ItemNameSTK)
  IG_GETSET(inventoryType, InventoryType)
  IG_GETSET(deliveredCount, DeliveredCount)
  IG_GETSET(targetCount, TargetCount)

  // The four fields of another info; a delivery item keeps its own two.
  void copyDelivery(const qenDeliveryInteractInfo* other);
};

class qenDeliveryItem : public qenDeliveryInteractInfo {
  IG_DECLARE_CLASS(qenDeliveryItem, qenDeliveryInteractInfo)

 public:
  IG_FIELD(int32_t, inventoryCount);
  IG_FIELD(igStringRef, itemIcon);

  IG_GETSET(inventoryCount, InventoryCount)
  IG_GETSET(itemIcon, ItemIcon)
};

class qenDeliveryInteractInfoList : public qenTPacketObjectList<qenDeliveryInteractInfo> {
  IG_DECLARE_CLASS(qenDeliveryInteractInfoList, qenTPacketObjectList<qenDeliveryInteractInfo>)
};

class qenDeliveryItemList : public qenTPacketObjectList<qenDeliveryItem> {
  IG_DECLARE_CLASS(qenDeliveryItemList, qenTPacketObjectList<qenDeliveryItem>)
};

class qenDeliveryMissionInteract : public qenMissionInteractBase {
  IG_DECLARE_CLASS(qenDeliveryMissionInteract, qenMissionInteractBase)

 public:
  IG_FIELD(uint32_t, missionNameID);
  IG_FIELD(bool, allowPartial);
  IG_FIELD(igStringRef, deliveryNothing);
  IG_FIELD(igStringRef, deliveryNoPartial);
  IG_FIELD(igSmartPointer<qenDeliveryInteractInfoList>, deliveryInfos);

  IG_GETSET(missionNameID, MissionNameID)
  IG_GETSET(allowPartial, AllowPartial)
  IG_GETSET(deliveryNothing, DeliveryNothing)
  IG_GETSET(deliveryNoPartial, DeliveryNoPartial)
  qenDeliveryInteractInfoList* getDeliveryInfos() const { return _deliveryInfos.get(); }

  // The fields, then the infos; reading replaces the infos.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
};

// Name key, under-way text key and mission name id live in the hyperlink's name, detail and
// value.
class qenDeliveryMissionHyperlink : public qenOptionHyperlink {
  IG_DECLARE_CLASS(qenDeliveryMissionHyperlink, qenOptionHyperlink)

 public:
  IG_FIELD(igSmartPointer<qenDeliveryItemList>, deliveryItems);

  const char* getDeliveryMissionNameSTK() const { return _optionName.c_str(); }
  const char* getDeliveryUnderwaySTK() const { return _optionDetail.c_str(); }
  int32_t getMissionNameID() const { return _optionValue; }
  qenDeliveryItemList* getDeliveryItems() const { return _deliveryItems.get(); }
  void setDeliveryItems(qenDeliveryItemList* items);

  // The option's fields, then the items; reading replaces the items.
  void pack(CPackedData* data) const override;
  void unpack(CPackedData* data) override;
  bool isCancelOption() const override { return false; }
};

}  // namespace Zez::Qen
