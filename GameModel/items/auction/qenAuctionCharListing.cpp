#include "GameModel/items/auction/qenAuctionCharListing.h"

#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAuctionDBListing, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenAuctionDBListing::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(id).def(0);
  IG_F(charID).def(-1);
  IG_F(location).def(0);
  IG_F(typeID).def(int64_t{-1});
  IG_F(type);
  IG_F(count).def(0);
  IG_F(price).def(0);
  IG_F(expirationDate).def(int64_t{-1});
  IG_F(buyOrder).def(false);
}

IG_IMPLEMENT_CLASS(qenAuctionCharListing, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenAuctionCharListing::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(charID).def(-1);
  IG_F(location).def(0);
  IG_F(cargoType);
  IG_F(count).def(0);
  IG_F(price).def(0);
  IG_F(expirationDate).def(int64_t{-1});
  IG_F(buyOrder).def(false);
}

void qenAuctionCharListing::init(int32_t charID, int32_t location, int64_t typeID, int32_t count, int32_t price,
                                 int64_t expirationDate, bool buyOrder) {
  _charID = charID;
  _location = location;
  _cargoType = qenInventoryType::dynamicCast(findObject(typeID).get());
  _count = count;
  _price = price;
  _expirationDate = expirationDate;
  _buyOrder = buyOrder;
}

void qenAuctionCharListing::setCount(int32_t count) {
  if (count == _count) return;
  _count = count;
  markDirty();
}

void qenAuctionCharListing::setExpirationDate(int64_t expirationDate) {
  if (expirationDate == _expirationDate) return;
  _expirationDate = expirationDate;
  markDirty();
}

void qenAuctionCharListing::fillFieldList(qenSharedMeta* classData) {
  qenSharedObject::fillFieldList(classData);
  // The type is a named static: it travels as a reference, never as an object of its own.
  classData->setFieldAsChild(k_cargoType, false);
}

IG_IMPLEMENT_CLASS(qenAuctionCharBuyOrder, GameModel, IG_CONCRETE, IG_DEPENDS(qenAuctionCharListing))
IG_NO_FIELDS(qenAuctionCharBuyOrder)

}  // namespace Zez::Qen
