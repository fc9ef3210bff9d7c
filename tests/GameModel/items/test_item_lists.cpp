// The list classes of items, inventory and the economy: each registers under its template with its
// element class, adopts (or, for shop tabs and warehouses, leaves alone) what it holds, refuses
// to hand out an element of another class, and reads its element count unsigned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/lists/qenAuctionListingList.h"
#include "GameModel/items/lists/qenEconUnrestItemList.h"
#include "GameModel/items/lists/qenInfoServiceList.h"
#include "GameModel/items/lists/qenInventoryUnitUnsharedList.h"
#include "GameModel/items/lists/qenLootStackList.h"
#include "GameModel/items/loot/qenLootBox.h"
#include "GameModel/items/lists/qenPriceList.h"
#include "GameModel/items/lists/qenShopRmtItemList.h"
#include "GameModel/items/lists/qenSocietyPortContainerList.h"
#include "GameModel/items/lists/qenUserBenefitDescList.h"
#include "GameModel/items/auction/qenAuctionPickup.h"
#include "GameModel/items/economy/qenCharPortPresence.h"
#include "GameModel/items/economy/qenEconStructure.h"
#include "GameModel/items/loot/qenRewardPackage.h"
#include "GameModel/items/economy/qenEconInventoryStack.h"
#include "GameModel/items/qenShop.h"
#include "GameModel/ships/weapons/qenEquipLocation.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/GameModelTestSupport.h"

namespace Zez::Qen {

// A shared object that is no list's element class.
class qenTestStrayRecord : public qenSharedObject {
  IG_DECLARE_CLASS(qenTestStrayRecord, qenSharedObject)
};
IG_IMPLEMENT_CLASS(qenTestStrayRecord, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestStrayRecord)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace itemListsTest {

const char kReplicated[] = "qenSharedStupidObjectList";
const char kEngine[] = "igObjectList";

// One list class: the class it registers under and its element class.
struct ListRow {
  igMetaGetterFn list;
  const char* name;
  const char* base;
  igMetaGetterFn element;
};

#define ITEM_LIST_ROW(List, base, Element) \
  { &List::getClassMetaSafe, #List, base, &Element::getClassMetaSafe }

const std::vector<ListRow>& listRows() {
  static const std::vector<ListRow> rows = {
      // (The warehouse lists, which have fields of their own, are checked with the warehouses.)
      ITEM_LIST_ROW(qenAuctionCharListingList, kReplicated, qenAuctionCharListing),
      ITEM_LIST_ROW(qenAuctionPickupList, kReplicated, qenAuctionPickup),
      ITEM_LIST_ROW(qenCharPortPresenceList, kReplicated, qenCharPortPresence),
      ITEM_LIST_ROW(qenEconInventoryStackList, kReplicated, qenEconInventoryStack),
      ITEM_LIST_ROW(qenEconStructureList, kReplicated, qenEconStructure),
      ITEM_LIST_ROW(qenEconUnrestLandmarkItemList, kReplicated, qenEconUnrestLandmarkItem),
      ITEM_LIST_ROW(qenEconUnrestTurnInItemList, kReplicated, qenEconUnrestTurnInItem),
      ITEM_LIST_ROW(qenExchangeItemList, kReplicated, qenExchangeItem),
      ITEM_LIST_ROW(qenInfoServiceList, kReplicated, qenInfoService),
      ITEM_LIST_ROW(qenLootClaimList, kReplicated, qenLootClaim),
      ITEM_LIST_ROW(qenLootPackageList, kReplicated, qenLootPackage),
      ITEM_LIST_ROW(qenLootStackList, kReplicated, qenLootStack),
      ITEM_LIST_ROW(qenPriceList, kReplicated, qenPriceEntry),
      ITEM_LIST_ROW(qenRewardBox, kReplicated, qenRewardPackage),
      ITEM_LIST_ROW(qenRmtShopCategoryList, kReplicated, qenRmtShopCategory),
      ITEM_LIST_ROW(qenRmtShopTransactionDescriptorList, kReplicated, qenRmtShopTransactionDescriptor),
      ITEM_LIST_ROW(qenShopRmtItemList, kReplicated, qenShopRmtItem),
      ITEM_LIST_ROW(qenShopTabList, kReplicated, qenShopTab),
      ITEM_LIST_ROW(qenAuctionDBListingList, kEngine, qenAuctionDBListing),
      ITEM_LIST_ROW(qenClaimableItemDescList, kEngine, qenClaimableItemDesc),
      ITEM_LIST_ROW(qenContainerList, kEngine, qenContainer),
      ITEM_LIST_ROW(qenDiscountList, kEngine, qenDiscount),
      ITEM_LIST_ROW(qenEquipLocationList, kEngine, qenEquipLocation),
      ITEM_LIST_ROW(qenInventoryTypeList, kEngine, qenInventoryType),
      ITEM_LIST_ROW(qenInventoryUnitUnsharedList, kEngine, qenInventoryUnit),
      ITEM_LIST_ROW(qenRewardPackageList, kEngine, qenRewardPackage),
      ITEM_LIST_ROW(qenShopTabSimpleList, kEngine, qenShopTab),
      ITEM_LIST_ROW(qenSocietyPortContainerListList, kEngine, qenSocietyPortContainerList),
      ITEM_LIST_ROW(qenUserBenefitDescList, kEngine, qenUserBenefitDesc),
  };
  return rows;
}

#undef ITEM_LIST_ROW

TEST(ItemListRegistration, EveryListRegistersUnderItsTemplateWithItsElementClass) {
  libGameModel_arkRegister();
  for (const ListRow& row : listRows()) {
    expectClassShape({row.list, row.name, row.base, false, {}});
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.list()->getElementType(), row.element());
  }
}

TEST(ItemListRegistration, ElementClassesSitOnTheirBases) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenInfoService::getClassMetaSafe, "qenInfoService", "qenInteractService", false, {}},
      {&qenPriceEntry::getClassMetaSafe, "qenPriceEntry", "qenSharedObject", false, {}},
      {&qenShopTab::getClassMetaSafe, "qenShopTab", "qenSharedObject", false, {}},
      {&qenExchangeItem::getClassMetaSafe, "qenExchangeItem", "qenSharedObject", false, {}},
      {&qenDiscount::getClassMetaSafe, "qenDiscount", "qenNamedStatic", false, {}},
      {&qenShopRmtItem::getClassMetaSafe, "qenShopRmtItem", "qenSharedObject", false, {}},
      {&qenRmtShopCategory::getClassMetaSafe, "qenRmtShopCategory", "qenSharedObject", false, {}},
      {&qenRmtShopTransactionDescriptor::getClassMetaSafe,
       "qenRmtShopTransactionDescriptor",
       "qenSharedObject",
       false,
       {}},
      {&qenSocietyPortContainer::getClassMetaSafe, "qenSocietyPortContainer", "qenSharedContainer", false, {}},
      {&qenSocietyPortContainerOverrides::getClassMetaSafe,
       "qenSocietyPortContainerOverrides",
       "qenSharedObject",
       false,
       {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

class ItemLists : public GameModelTest {
 protected:
  // Appends an element of T (which already has another parent) and a stray record, then takes
  // the element out again: the list adopts the element only when `adopts`, hands out the stray
  // only untyped, and logs the stray's class once read as a T.
  template <class L, class T>
  void expectMembership(bool adopts) {
    SCOPED_TRACE(L::getClassTypeSafe()->getName());
    igSmartPointer<L> list = L::_instantiateRef();
    igSmartPointer<T> element = T::_instantiateRef();
    igSmartPointer<qenTestStrayRecord> earlier = qenTestStrayRecord::_instantiateRef();
    element->setParent(earlier.get());
    list->append(element.get(), false);
    ASSERT_EQ(list->getCount(), 1);
    EXPECT_EQ(list->get(0), element.get());
    const qenSharedObject* expectedParent = adopts ? static_cast<qenSharedObject*>(list.get()) : earlier.get();
    EXPECT_EQ(element->getParent(), expectedParent);

    igSmartPointer<qenTestStrayRecord> stray = qenTestStrayRecord::_instantiateRef();
    list->appendObject(stray.get());
    ASSERT_EQ(list->getCount(), 2);
    EXPECT_EQ(list->getObject(1), stray.get());
    const std::string line =
        std::string("assertCast: Object is of type qenTestStrayRecord instead of ") + T::getClassTypeSafe()->getName();
    EXPECT_EQ(list->get(1), nullptr);
    EXPECT_EQ(list->getLast(), nullptr);
    EXPECT_TRUE(log.has(line)) << log.dump();

    list->remove(element.get(), false);
    EXPECT_EQ(list->getCount(), 1);
    EXPECT_EQ(element->getParent(), adopts ? nullptr : earlier.get());
    list->clearRows();
  }
};

TEST_F(ItemLists, ReplicatedListsAdoptTheirElementsButShopTabsAndWarehousesKeepTheirs) {
  expectMembership<qenAuctionCharListingList, qenAuctionCharListing>(true);
  expectMembership<qenAuctionPickupList, qenAuctionPickup>(true);
  expectMembership<qenCharPortPresenceList, qenCharPortPresence>(true);
  expectMembership<qenEconInventoryStackList, qenEconInventoryStack>(true);
  expectMembership<qenEconStructureList, qenEconStructure>(true);
  expectMembership<qenEconUnrestLandmarkItemList, qenEconUnrestLandmarkItem>(true);
  expectMembership<qenEconUnrestTurnInItemList, qenEconUnrestTurnInItem>(true);
  expectMembership<qenExchangeItemList, qenExchangeItem>(true);
  expectMembership<qenInfoServiceList, qenInfoService>(true);
  expectMembership<qenLootClaimList, qenLootClaim>(true);
  expectMembership<qenLootPackageList, qenLootPackage>(true);
  expectMembership<qenLootStackList, qenLootStack>(true);
  expectMembership<qenPriceList, qenPriceEntry>(true);
  expectMembership<qenRewardBox, qenRewardPackage>(true);
  expectMembership<qenRmtShopCategoryList, qenRmtShopCategory>(true);
  expectMembership<qenRmtShopTransactionDescriptorList, qenRmtShopTransactionDescriptor>(true);
  expectMembership<qenShopRmtItemList, qenShopRmtItem>(true);
  expectMembership<qenSocietyPortContainerOverridesList, qenSocietyPortContainerOverrides>(true);
  expectMembership<qenShopTabList, qenShopTab>(false);
  expectMembership<qenSocietyPortContainerList, qenSocietyPortContainer>(false);
}

TEST_F(ItemLists, InfoServiceListNamesItsElementClass) {
  igSmartPointer<qenInfoServiceList> list = qenInfoServiceList::_instantiateRef();
  EXPECT_EQ(list->getObjectMeta(), qenInfoService::getClassMeta());
}

TEST_F(ItemLists, WarehousesAreKeyedByTheirId) {
  igSmartPointer<qenSocietyPortContainerList> list = qenSocietyPortContainerList::_instantiateRef();
  std::vector<igSmartPointer<qenSocietyPortContainer>> held;
  for (int id : {9, -4, 5}) {
    held.push_back(qenSocietyPortContainer::_instantiateRef());
    held.back()->setLocalId(id);
    list->append(held.back().get(), true);
  }
  ASSERT_EQ(list->getCount(), 3);
  EXPECT_EQ(list->get(0)->getLocalId(), -4) << "ids compare signed";
  EXPECT_EQ(list->get(1)->getLocalId(), 5);
  EXPECT_EQ(list->get(2)->getLocalId(), 9);
  EXPECT_EQ(list->findByKey(5), held[2].get());
  EXPECT_EQ(list->findIndexByKey(6), -1);
  list->clearRows();
}

TEST_F(ItemLists, APacketCountAboveTheSignedRangeStillReadsItsElements) {
  addClass(40, qenLootStack::getClassMeta());
  std::vector<igSmartPointer<qenLootStack>> known;
  for (int localId : {1, 2}) {
    known.push_back(qenLootStack::_instantiateRef());
    known.back()->setLocalId(localId);
    known.back()->addToManager(false);
  }
  // Three ids of which the receiver knows two: the unknown one is logged and left out, the
  // others keep packet order. The count's top bit is set: as a signed number it would be negative.
  CPackedData out;
  out.PutUint16(0x8003);
  out.PutInt64(known[1]->getId());
  out.PutInt64(qenSharedObject::makeId(40, 77));
  out.PutInt64(known[0]->getId());
  const std::string bytes = bytesOf(out);

  igSmartPointer<qenLootStackList> list = qenLootStackList::_instantiateRef();
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_TRUE(list->preParsePacket(&in, qenEnums::PACKET_UPDATE));
  ASSERT_EQ(list->getCount(), 2);
  EXPECT_EQ(list->get(0), known[1].get());
  EXPECT_EQ(list->get(1), known[0].get());
  EXPECT_EQ(known[0]->getParent(), list.get());
  EXPECT_EQ(log.count("Invalid object Id 280000004D from packet nearly resulted in NULL in object list"), 1)
      << log.dump();
  list->clearRows();
}

}  // namespace itemListsTest
