// A character's listings follow the rows the servers read with the fewest changes: survivors keep
// their object and only their count and expiry, rows become listings or buy orders in id order.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/lists/qenAuctionListingList.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace auctionListingsTest {

struct Row {
  int32_t id;
  int32_t count;
  int64_t expiry;
  bool buyOrder;
};

class AuctionListingsTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    addClass(460, qenInventoryType::getClassMetaSafe(), true);
    addClass(461, qenAuctionCharListing::getClassMetaSafe());
    addClass(462, qenAuctionCharBuyOrder::getClassMetaSafe());
    addClass(463, qenAuctionCharListingList::getClassMetaSafe());
    rum = qenInventoryType::_instantiateRef();
    rum->setName("Rum");
    ASSERT_EQ(rum->addToDatabase(-1), ErrorCode::None);
    listings = qenAuctionCharListingList::_instantiateRef();
  }
  void TearDown() override {
    listings = nullptr;
    rum = nullptr;
    GameModelTest::TearDown();
  }

  igSmartPointer<qenAuctionDBListingList> rowsOf(const std::vector<Row>& wanted) const {
    igSmartPointer<qenAuctionDBListingList> rows = qenAuctionDBListingList::_instantiateRef();
    for (const Row& w : wanted) {
      igSmartPointer<qenAuctionDBListing> row = qenAuctionDBListing::_instantiateRef();
      row->setId(w.id);
      row->setCharID(7);
      row->setLocation(40 + w.id);
      row->setTypeID(rum->getId());
      row->setCount(w.count);
      row->setPrice(100 * w.id);
      row->setExpirationDate(w.expiry);
      row->setBuyOrder(w.buyOrder);
      rows->append(row.get());
    }
    return rows;
  }
  std::vector<int> ids() const {
    std::vector<int> out;
    for (int i = 0; i < listings->getCount(); ++i) out.push_back(listings->get(i)->getLocalId());
    return out;
  }
  static bool dirty(const qenSharedObject* object) {
    return object->getFlag(SO_DBDirty) || object->getFlag(SO_UpdateDirty);
  }

  igSmartPointer<qenInventoryType> rum;
  igSmartPointer<qenAuctionCharListingList> listings;
};

TEST_F(AuctionListingsTest, MergingRowsSortsThemAndKeepsTheSurvivorsObject) {
  listings->updateListings(rowsOf({{5, 1, 500, false}, {1, 1, 100, false}, {3, 1, 300, false}}).get());
  ASSERT_EQ(ids(), (std::vector<int>{1, 3, 5}));
  igSmartPointer<qenAuctionCharListing> three = listings->get(1);

  igSmartPointer<qenAuctionDBListingList> rows = rowsOf({{6, 6, 600, false}, {3, 2, 333, false}, {4, 4, 400, true}});
  listings->updateListings(rows.get());
  EXPECT_EQ(ids(), (std::vector<int>{3, 4, 6}));
  EXPECT_EQ(rows->get(0)->getId(), 3) << "the rows are sorted in place";
  EXPECT_EQ(rows->get(2)->getId(), 6);
  EXPECT_EQ(listings->get(0), three.get()) << "a survivor keeps its object";
  EXPECT_EQ(three->getCount(), 2);
  EXPECT_EQ(three->getExpirationDate(), 333);
  EXPECT_EQ(three->getLocation(), 43);
  EXPECT_EQ(three->getPrice(), 300);

  const qenAuctionCharListing* four = listings->get(1);
  EXPECT_TRUE(four->isOfType(qenAuctionCharBuyOrder::getClassMetaSafe()));
  EXPECT_TRUE(four->getBuyOrder());
  EXPECT_FALSE(listings->get(2)->isOfType(qenAuctionCharBuyOrder::getClassMetaSafe()));
  for (int i = 0; i < listings->getCount(); ++i) {
    const qenAuctionCharListing* listing = listings->get(i);
    EXPECT_EQ(listing->getParent(), listings.get());
    EXPECT_EQ(listing->getCargoType(), rum.get());
    EXPECT_EQ(listing->getCharID(), 7);
  }
  EXPECT_EQ(four->getLocation(), 44);
  EXPECT_EQ(four->getPrice(), 400);
  EXPECT_EQ(four->getCount(), 4);
  EXPECT_EQ(four->getExpirationDate(), 400);

  EXPECT_EQ(listings->findListingIndex(6), 2);
  EXPECT_EQ(listings->findListingIndex(5), -1);
}

TEST_F(AuctionListingsTest, EmptyRowsRemoveEveryEntryAndAnEmptyListTakesEveryRow) {
  listings->updateListings(rowsOf({{9, 1, 0, false}, {-2, 1, 0, false}, {4, 1, 0, true}}).get());
  EXPECT_EQ(ids(), (std::vector<int>{-2, 4, 9})) << "appended in signed id order";
  listings->updateListings(rowsOf({}).get());
  EXPECT_EQ(ids(), std::vector<int>{});
  listings->updateListings(rowsOf({{2, 1, 0, false}}).get());
  EXPECT_EQ(ids(), std::vector<int>{2});
}

TEST_F(AuctionListingsTest, TheSameCountAndExpiryLeaveEveryEntryClean) {
  const std::vector<Row> wanted = {{1, 5, 100, false}, {2, 6, 200, true}};
  listings->updateListings(rowsOf(wanted).get());
  for (int i = 0; i < listings->getCount(); ++i) listings->get(i)->makeClean(true);
  listings->updateListings(rowsOf(wanted).get());
  for (int i = 0; i < listings->getCount(); ++i) EXPECT_FALSE(dirty(listings->get(i))) << i;

  listings->updateListings(rowsOf({{1, 4, 100, false}, {2, 6, 250, true}}).get());
  EXPECT_TRUE(dirty(listings->get(0))) << "a partial sale";
  EXPECT_TRUE(dirty(listings->get(1))) << "an extension";
}

TEST_F(AuctionListingsTest, ARowOfAnUnknownTypeStillBecomesAListing) {
  igSmartPointer<qenAuctionDBListingList> rows = rowsOf({{8, 1, 0, false}});
  rows->get(0)->setTypeID(qenSharedObject::makeId(460, 12345));
  listings->updateListings(rows.get());
  ASSERT_EQ(ids(), std::vector<int>{8});
  EXPECT_EQ(listings->get(0)->getCargoType(), nullptr);
}

}  // namespace auctionListingsTest
