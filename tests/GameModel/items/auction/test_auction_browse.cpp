// The values of an auction search: browse rows and lists, the searched type ids and one item's
// price history, byte for byte, with the history's cap of ten transactions.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/auction/qenAuctionBrowse.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace auctionBrowseTest {

class AuctionBrowseTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
  }
  static igSmartPointer<qenAuctionBrowseItem> offer(int32_t port, int64_t type, int32_t count, int32_t price) {
    igSmartPointer<qenAuctionBrowseItem> item = qenAuctionBrowseItem::_instantiateRef();
    item->setLocation(port);
    item->setTypeID(type);
    item->setCount(count);
    item->setPrice(price);
    item->setBuyOrder(true);
    return item;
  }
  template <class T>
  static void block(CPackedData& data, T value) {
    data.PutData(&value, sizeof value);
  }
};

TEST_F(AuctionBrowseTest, ABrowseListIsItsRowsFieldByFieldAndUnpackingReplacesTheRows) {
  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged);
    igSmartPointer<qenAuctionBrowseList> list = qenAuctionBrowseList::_instantiateRef();
    list->append(offer(12, 0x0000004500000009LL, -1, 250).get());
    list->append(offer(13, 7, 40, 3).get());
    CPackedData packet;
    packet.setDebug(tagged);
    list->pack(&packet);

    CPackedData expected;
    expected.setDebug(tagged);
    expected.PutUint16(2);
    for (const auto& [port, type, count, price] : std::vector<std::tuple<int32_t, int64_t, int32_t, int32_t>>{
             {12, 0x0000004500000009LL, -1, 250}, {13, 7, 40, 3}}) {
      block(expected, port);
      block(expected, type);
      block(expected, count);
      block(expected, price);
      block(expected, uint8_t{1});
    }
    EXPECT_EQ(bytesOf(packet), bytesOf(expected));

    igSmartPointer<qenAuctionBrowseList> copy = qenAuctionBrowseList::_instantiateRef();
    copy->append(offer(99, 99, 99, 99).get());
    CPackedData received(packet.data(), static_cast<int>(packet.size()));
    copy->unpack(&received);
    EXPECT_FALSE(received.getReadErrorFlag());
    ASSERT_EQ(copy->getCount(), 2) << "the rows held before are gone";
    EXPECT_EQ(copy->get(0)->getTypeID(), 0x0000004500000009LL);
    EXPECT_EQ(copy->get(0)->getCount(), -1);
    EXPECT_EQ(copy->get(1)->getLocation(), 13);
    EXPECT_EQ(copy->get(1)->getPrice(), 3);
    EXPECT_TRUE(copy->get(1)->getBuyOrder());
    EXPECT_TRUE(copy->get(1)->isOfType(qenAuctionBrowseItem::getClassMetaSafe()));
  }
}

TEST_F(AuctionBrowseTest, TheTypeListIsACountAndOneBlockOfIds) {
  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged);
    igSmartPointer<qenAuctionItemTypeList> types = qenAuctionItemTypeList::_instantiateRef();
    CPackedData empty;
    empty.setDebug(tagged);
    types->pack(&empty);
    CPackedData expectedEmpty;
    expectedEmpty.setDebug(tagged);
    expectedEmpty.PutUint16(0);
    EXPECT_EQ(bytesOf(empty), bytesOf(expectedEmpty)) << "no block";

    const std::vector<int64_t> ids = {0x0000019A00000001LL, -1, 5};
    for (int64_t id : ids) types->append(id);
    CPackedData packet;
    packet.setDebug(tagged);
    types->pack(&packet);
    CPackedData expected;
    expected.setDebug(tagged);
    expected.PutUint16(3);
    expected.PutData(ids.data(), 24);
    EXPECT_EQ(bytesOf(packet), bytesOf(expected));

    igSmartPointer<qenAuctionItemTypeList> copy = qenAuctionItemTypeList::_instantiateRef();
    copy->append(77);
    CPackedData received(packet.data(), static_cast<int>(packet.size()));
    copy->unpack(&received);
    ASSERT_EQ(copy->getCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(copy->get(i), ids[static_cast<size_t>(i)]);
  }
}

TEST_F(AuctionBrowseTest, TooManyTypeIdsAreNotWrittenAtAll) {
  igSmartPointer<qenAuctionItemTypeList> types = qenAuctionItemTypeList::_instantiateRef();
  types->setCount(65536);
  CPackedData packet;
  types->pack(&packet);
  EXPECT_EQ(packet.size(), 0u);
  EXPECT_TRUE(LogCapture::has("Too many items in igDataList (have 65536, max 65535)"));
}

TEST_F(AuctionBrowseTest, DetailsCarryTheirWholeArraysAndRoundTrip) {
  igSmartPointer<qenAuctionItemDetails> details = qenAuctionItemDetails::_instantiateRef();
  details->setTypeID(0x0000019A00000002LL);
  details->setLocation(12);
  details->setPortAveragePrice(100);
  details->setRegionAveragePrice(110);
  details->setWorldAveragePrice(120);
  details->appendTransaction(1700000000, 5, 99);
  details->appendTransaction(1700000100, 6, 101);
  CPackedData packet;
  details->pack(&packet);

  CPackedData expected;
  block(expected, int64_t{0x0000019A00000002LL});
  for (int32_t value : {12, 100, 110, 120, 2}) block(expected, value);
  int64_t dates[10] = {1700000000, 1700000100};
  int32_t amounts[10] = {5, 6};
  int32_t prices[10] = {99, 101};
  expected.PutData(dates, sizeof dates);
  expected.PutData(amounts, sizeof amounts);
  expected.PutData(prices, sizeof prices);
  EXPECT_EQ(bytesOf(packet), bytesOf(expected));

  igSmartPointer<qenAuctionItemDetails> copy = qenAuctionItemDetails::_instantiateRef();
  CPackedData received(packet.data(), static_cast<int>(packet.size()));
  copy->unpack(&received);
  EXPECT_FALSE(received.getReadErrorFlag());
  EXPECT_EQ(copy->getTransactionCount(), 2);
  EXPECT_EQ(copy->getWorldAveragePrice(), 120);
  int64_t date = 0;
  int32_t amount = 0;
  int32_t price = 0;
  copy->getTransaction(1, &date, &amount, &price);
  EXPECT_EQ(date, 1700000100);
  EXPECT_EQ(amount, 6);
  EXPECT_EQ(price, 101);
}

TEST_F(AuctionBrowseTest, TheHistoryHoldsTenAndAReadPastTheCountLeavesTheOutputs) {
  igSmartPointer<qenAuctionItemDetails> details = qenAuctionItemDetails::_instantiateRef();
  for (int k = 0; k < 3; ++k) details->appendTransaction(1000 + k, 10 + k, 100 + k);
  int64_t date = -7;
  int32_t amount = -7;
  int32_t price = -7;
  details->getTransaction(3, &date, &amount, &price);
  EXPECT_EQ(date, -7);
  EXPECT_EQ(amount, -7);
  EXPECT_EQ(price, -7);
  const CapturedLine* line = LogCapture::line("qenAuctionItemDetails: index=3 larger than array 3");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->severity, LogSevAssert);
  EXPECT_EQ(line->category, Log::Auction);
  details->getTransaction(2, &date, &amount, &price);
  EXPECT_EQ(date, 1002);
  EXPECT_EQ(amount, 12);
  EXPECT_EQ(price, 102);

  for (int k = 3; k < 10; ++k) details->appendTransaction(1000 + k, 10 + k, 100 + k);
  EXPECT_EQ(details->getTransactionCount(), 10);
  EXPECT_FALSE(LogCapture::has("No more room"));
  details->appendTransaction(5000, 50, 500);
  EXPECT_EQ(details->getTransactionCount(), 10);
  EXPECT_TRUE(LogCapture::has("qenAuctionItemDetails: No more room for transactions"));
  details->getTransaction(9, &date, &amount, &price);
  EXPECT_EQ(date, 1009) << "the first ten stay";

  // A count that came from a peer beyond the capacity reads nothing past the arrays.
  details->_transactionCount = 40;
  date = -7;
  details->getTransaction(25, &date, &amount, &price);
  EXPECT_EQ(date, -7);
}

}  // namespace auctionBrowseTest
