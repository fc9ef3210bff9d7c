// Every class of the auction house: base, abstract flag and declared fields in order, the
// replicated field lists with their flags, and the references that travel as ids.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/auction/qenAuctionBrowse.h"
#include "GameModel/items/auction/qenClientAuction.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace auctionRegistrationTest {

TEST(AuctionRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenAuctionDescription::getClassMetaSafe,
       "qenAuctionDescription",
       "qenNamedStatic",
       false,
       {"_expiration:igIntMetaField", "_expireDeleteTime:igIntMetaField", "_portStorage:igBoolMetaField",
        "_listingFeeMult:igFloatMetaField", "_nameKey:igStringMetaField", "_listingLimit:igIntMetaField",
        "_listingLimitWithBuildings:igIntMetaField", "_listingUnitPriceMax:igIntMetaField",
        "_listingQuantityMax:igIntMetaField", "_freetraderInitialSellXP:igIntMetaField"}},
      {&qenAuctionDBListing::getClassMetaSafe,
       "qenAuctionDBListing",
       "igObject",
       false,
       {"_id:igIntMetaField", "_charID:igIntMetaField", "_location:igIntMetaField", "_typeID:igLongMetaField",
        "_type:igObjectRefMetaField", "_count:igIntMetaField", "_price:igIntMetaField",
        "_expirationDate:igLongMetaField", "_buyOrder:igBoolMetaField"}},
      {&qenAuctionDBListingList::getClassMetaSafe, "qenAuctionDBListingList", "igObjectList", false, {}},
      {&qenAuctionCharListing::getClassMetaSafe,
       "qenAuctionCharListing",
       "qenSharedObject",
       false,
       {"_charID:igIntMetaField", "_location:igIntMetaField", "_cargoType:igObjectRefMetaField",
        "_count:igIntMetaField", "_price:igIntMetaField", "_expirationDate:igLongMetaField",
        "_buyOrder:igBoolMetaField"}},
      {&qenAuctionCharBuyOrder::getClassMetaSafe, "qenAuctionCharBuyOrder", "qenAuctionCharListing", false, {}},
      {&qenAuctionCharListingList::getClassMetaSafe,
       "qenAuctionCharListingList",
       "qenSharedStupidObjectList",
       false,
       {}},
      {&qenClientAuction::getClassMetaSafe,
       "qenClientAuction",
       "qenSharedObject",
       false,
       {"_description:igObjectRefMetaField", "_nameKey:igStringMetaField", "_listings:igObjectRefMetaField",
        "_buyOrders:igObjectRefMetaField"}},
      {&qenAuctionPickup::getClassMetaSafe,
       "qenAuctionPickup",
       "qenSharedObject",
       false,
       {"_cargoType:igObjectRefMetaField", "_count:igIntMetaField", "_creationDate:igLongMetaField",
        "_location:igIntMetaField", "_buyOrder:igBoolMetaField"}},
      {&qenAuctionPickupList::getClassMetaSafe, "qenAuctionPickupList", "qenSharedStupidObjectList", false, {}},
      {&qenAuctionBrowseItem::getClassMetaSafe,
       "qenAuctionBrowseItem",
       "qenCustomPackObject",
       false,
       {"_location:igIntMetaField", "_typeID:igLongMetaField", "_count:igIntMetaField", "_price:igIntMetaField",
        "_buyOrder:igBoolMetaField"}},
      {&qenAuctionBrowseList::getClassMetaSafe, "qenAuctionBrowseList", "qenCustomPackObjectList", false, {}},
      {&qenAuctionItemTypeList::getClassMetaSafe, "qenAuctionItemTypeList", "igLongList", false, {}},
      {&qenAuctionItemDetails::getClassMetaSafe,
       "qenAuctionItemDetails",
       "qenCustomPackObject",
       false,
       {"_typeID:igLongMetaField", "_location:igIntMetaField", "_portAveragePrice:igIntMetaField",
        "_regionAveragePrice:igIntMetaField", "_worldAveragePrice:igIntMetaField", "_transactionCount:igIntMetaField",
        "_dateArray:igLongArrayMetaField", "_amountArray:igIntArrayMetaField", "_unitPriceArray:igIntArrayMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(AuctionRegistration, DefaultsAndTheViewsListsComeWithTheObject) {
  libGameModel_arkRegister();
  igSmartPointer<qenAuctionDescription> house = qenAuctionDescription::_instantiateRef();
  EXPECT_EQ(house->getExpiration(), 259200);
  EXPECT_EQ(house->getExpireDeleteTime(), 2419200);
  EXPECT_FALSE(house->getPortStorage());
  EXPECT_FLOAT_EQ(house->getListingFeeMult(), 0.01f);
  EXPECT_STREQ(house->getNameKey(), "auctionName");
  EXPECT_EQ(house->getListingLimit(), 3);
  EXPECT_EQ(house->getListingLimitWithBuildings(), 10);
  EXPECT_EQ(house->getListingUnitPriceMax(), 100000000);
  EXPECT_EQ(house->getListingQuantityMax(), 100000000);
  EXPECT_EQ(house->getFreetraderInitialSellXP(), 0);

  igSmartPointer<qenAuctionDBListing> row = qenAuctionDBListing::_instantiateRef();
  EXPECT_EQ(row->getCharID(), -1);
  EXPECT_EQ(row->getTypeID(), -1);
  EXPECT_EQ(row->getExpirationDate(), -1);
  igSmartPointer<qenAuctionBrowseItem> offer = qenAuctionBrowseItem::_instantiateRef();
  EXPECT_EQ(offer->getLocation(), -1);
  EXPECT_EQ(offer->getTypeID(), -1);
  igSmartPointer<qenAuctionItemDetails> details = qenAuctionItemDetails::_instantiateRef();
  EXPECT_EQ(details->getTypeID(), -1);
  EXPECT_EQ(details->getMaxTransactionCount(), 10);

  igSmartPointer<qenClientAuction> view = qenClientAuction::_instantiateRef();
  EXPECT_NE(view->getListings(), nullptr);
  EXPECT_NE(view->getBuyOrders(), nullptr);
  EXPECT_NE(view->getListings(), view->getBuyOrders());

  const igMetaEnum* reasons = getBrowseReasonMetaEnum();
  ASSERT_NE(reasons, nullptr);
  EXPECT_STREQ(reasons->getName(), "BrowseReason");
  const std::vector<std::pair<const char*, int>> entries = {
      {"Browsing", 0}, {"Selling", 1}, {"Buying", 2}, {"MyListings", 3}};
  for (const auto& [name, value] : entries) EXPECT_STREQ(reasons->getEnumName(value), name) << value;
}

class AuctionReplication : public GameModelTest {};

// Every declared field travels and is stored; the item type and the description go as references
// to the local named statics, never as objects of their own.
TEST_F(AuctionReplication, ReplicatedFieldListsAndFlags) {
  libGameModel_arkRegister();
  struct Shape {
    igMetaGetterFn meta;
    std::vector<std::string> fields;
    const char* reference;  // the field that is not a child
  };
  const std::vector<Shape> shapes = {
      {&qenAuctionCharListing::getClassMetaSafe,
       {"_charID 1 1 1", "_location 1 1 1", "_cargoType 1 1 1", "_count 1 1 1", "_price 1 1 1", "_expirationDate 1 1 1",
        "_buyOrder 1 1 1"},
       "_cargoType"},
      {&qenAuctionCharBuyOrder::getClassMetaSafe,
       {"_charID 1 1 1", "_location 1 1 1", "_cargoType 1 1 1", "_count 1 1 1", "_price 1 1 1", "_expirationDate 1 1 1",
        "_buyOrder 1 1 1"},
       "_cargoType"},
      {&qenAuctionPickup::getClassMetaSafe,
       {"_cargoType 1 1 1", "_count 1 1 1", "_creationDate 1 1 1", "_location 1 1 1", "_buyOrder 1 1 1"},
       "_cargoType"},
      {&qenClientAuction::getClassMetaSafe,
       {"_description 1 1 1", "_nameKey 1 1 1", "_listings 1 1 1", "_buyOrders 1 1 1"},
       "_description"},
  };
  int dbId = 460;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.meta()->getName());
    qenSharedMeta* classData = addClass(dbId++, shape.meta());
    ASSERT_NE(classData, nullptr);
    expectReplicatedFieldsEndWith(classData, shape.fields);
    auto* reference =
        qenSharedObjectRefField::dynamicCast(classData->getField(shape.meta()->getMetaField(shape.reference)));
    ASSERT_NE(reference, nullptr);
    EXPECT_FALSE(reference->getIsChild());
  }
}

}  // namespace auctionRegistrationTest
