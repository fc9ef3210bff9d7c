#include "GameModel/items/auction/qenAuctionBrowse.h"

#include "BaseKit/data/qenPackedObject.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAuctionBrowseItem, GameModel, IG_CONCRETE)
void qenAuctionBrowseItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(location).def(-1);
  IG_F(typeID).def(int64_t{-1});
  IG_F(count).def(0);
  IG_F(price).def(0);
  IG_F(buyOrder).def(false);
}

IG_IMPLEMENT_CLASS(qenAuctionBrowseList, GameModel, IG_CONCRETE, IG_DEPENDS(qenAuctionBrowseItem))
IG_NO_FIELDS(qenAuctionBrowseList)

IG_IMPLEMENT_CLASS(qenAuctionItemTypeList, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAuctionItemTypeList)

void qenAuctionItemTypeList::pack(CPackedData* data) const { packDataList(this, data); }
void qenAuctionItemTypeList::unpack(CPackedData* data) { parseDataList(this, data); }

IG_IMPLEMENT_CLASS(qenAuctionItemDetails, GameModel, IG_CONCRETE)
void qenAuctionItemDetails::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(typeID).def(int64_t{-1});
  IG_F(location).def(0);
  IG_F(portAveragePrice).def(0);
  IG_F(regionAveragePrice).def(0);
  IG_F(worldAveragePrice).def(0);
  IG_F(transactionCount).def(0);
  IG_F(dateArray);
  IG_F(amountArray);
  IG_F(unitPriceArray);
}

void qenAuctionItemDetails::appendTransaction(int64_t date, int32_t amount, int32_t unitPrice) {
  if (_transactionCount < 0 || _transactionCount >= kMaxTransactions) {
    NETBASE_LOG(LogSevAssert, Log::Auction, "qenAuctionItemDetails: No more room for transactions");
    return;
  }
  _dateArray[_transactionCount] = date;
  _amountArray[_transactionCount] = amount;
  _unitPriceArray[_transactionCount] = unitPrice;
  ++_transactionCount;
}

void qenAuctionItemDetails::getTransaction(int32_t index, int64_t* date, int32_t* amount, int32_t* unitPrice) const {
  // A count read from a peer may exceed the arrays: the capacity bounds the index as well.
  if (index < 0 || index >= _transactionCount || index >= kMaxTransactions) {
    NETBASE_LOG(LogSevAssert, Log::Auction, "qenAuctionItemDetails: index=%d larger than array %d", index,
                _transactionCount);
    return;
  }
  if (date != nullptr) *date = _dateArray[index];
  if (amount != nullptr) *amount = _amountArray[index];
  if (unitPrice != nullptr) *unitPrice = _unitPriceArray[index];
}

}  // namespace Zez::Qen
