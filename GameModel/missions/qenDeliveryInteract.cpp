#include "GameModel/missions/qenDeliveryInteract.h"

#include "BaseKit/data/qenPackedObject.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenDeliveryInteractInfo, GameModel, IG_CONCRETE)
void qenDeliveryInteractInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(itemNameSTK).def("");
  IG_F(inventoryType).def("");
  IG_F(deliveredCount).def(0);
  IG_F(targetCount).def(0);
}

void qenDeliveryInteractInfo::copyDelivery(const qenDeliveryInteractInfo* other) {
  if (other == nullptr) return;
  _itemNameSTK = other->_itemNameSTK;
  _inventoryType = other->_inventoryType;
  _deliveredCount = other->_deliveredCount;
  _targetCount = other->_targetCount;
}

IG_IMPLEMENT_CLASS(qenDeliveryItem, GameModel, IG_CONCRETE)
void qenDeliveryItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(inventoryCount).def(0);
  IG_F(itemIcon).def("");
}

IG_IMPLEMENT_CLASS(qenDeliveryInteractInfoList, GameModel, IG_CONCRETE | IG_ELEMENT(qenDeliveryInteractInfo))
IG_NO_FIELDS(qenDeliveryInteractInfoList)

IG_IMPLEMENT_CLASS(qenDeliveryItemList, GameModel, IG_CONCRETE | IG_ELEMENT(qenDeliveryItem))
IG_NO_FIELDS(qenDeliveryItemList)

IG_IMPLEMENT_CLASS(qenDeliveryMissionInteract, GameModel, IG_CONCRETE, IG_DEPENDS(qenDeliveryInteractInfoList))
void qenDeliveryMissionInteract::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionNameID).def(0u);
  IG_F(allowPartial).def(true);
  IG_F(deliveryNothing).def("");
  IG_F(deliveryNoPartial).def("");
  IG_F(deliveryInfos).construct();
}

void qenDeliveryMissionInteract::pack(CPackedData* data) const {
  qenMissionInteractBase::pack(data);
  _deliveryInfos->pack(data);
}

void qenDeliveryMissionInteract::unpack(CPackedData* data) {
  qenMissionInteractBase::unpack(data);
  _deliveryInfos->unpack(data);
}

IG_IMPLEMENT_CLASS(qenDeliveryMissionHyperlink, GameModel, IG_CONCRETE, IG_DEPENDS(qenDeliveryItemList))
void qenDeliveryMissionHyperlink::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(deliveryItems).construct();
}

void qenDeliveryMissionHyperlink::setDeliveryItems(qenDeliveryItemList* items) {
  // The list is never absent: a null one is an empty one.
  _deliveryItems =
      items != nullptr ? igSmartPointer<qenDeliveryItemList>(items) : qenDeliveryItemList::_instantiateRef();
}

void qenDeliveryMissionHyperlink::pack(CPackedData* data) const {
  qenOptionHyperlink::pack(data);
  _deliveryItems->pack(data);
}

void qenDeliveryMissionHyperlink::unpack(CPackedData* data) {
  qenOptionHyperlink::unpack(data);
  _deliveryItems->unpack(data);
}

}  // namespace Zez::Qen
