// The client's auction view: fees, access to a port's house by standing, region and capability,
// the window tests with their step order, storage fees and the merging of buy-order pickups.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/items/auction/qenClientAuction.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/containers/qenContainerFlogHelper.h"
#include "GameModel/items/economy/qenCharPortPresence.h"
#include "GameModel/ports/qenLandmark.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "NetBase/util/SharedTools.h"
#include "tests/GameModel/character/CharacterTestSupport.h"
#include "tests/GameModel/character/FactionTestSupport.h"
#include "tests/GameModel/items/ItemTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace clientAuctionTest {

class ClientAuctionTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    libGameModel_arkRegister();
    addClass(470, qenLandmarkTemplate::getClassMetaSafe(), true);
    addClass(471, qenLandmark::getClassMetaSafe(), true);
    addClass(472, qenAuctionDescription::getClassMetaSafe(), true);
    addClass(473, qenInventoryType::getClassMetaSafe(), true);
    addClass(474, qenInventoryUnit::getClassMetaSafe());
    addClass(476, qenAuctionCharListing::getClassMetaSafe());
    addClass(477, qenAuctionCharBuyOrder::getClassMetaSafe());
    previousEconomy = qenEconomyConfig::getInstanceNonConst();
    economy = qenEconomyConfig::_instantiateRef();
    economy->_auctionGlobalListingLimit = 2;
    economy->_auctionGlobalPickupLimit = 3;
    economy->_auctionListingUnitPriceMax = 1000;
    economy->_auctionListingQuantityMax = 50;
    economy->_auctionOfferUnitPriceMax = 2000;
    economy->_auctionOfferQuantityMax = 80;
    economy->_auctionStorageFeePerUnit = 0.3f;
    economy->_auctionStorageFeeTime = 3600;
    economy->_auctionStorageExpiration = 86400;
    qenEconomyConfig::initialize(economy.get());
    factions = std::make_unique<FactionScope>();
    factions->config->setFrFaction("French Crown");
    factions->config->setBrFaction("Royal Navy");
    crown = factions->addFaction("French Crown", qenEnums::FRANCE, false);
    navy = factions->addFaction("Royal Navy", qenEnums::ENGLAND, false);

    kingstonHouse = house("KingstonHouse", 0.01f);
    tortugaHouse = house("TortugaHouse", 0.05f);
    kingston = port("Kingston", "Jamaica", "KingstonHouse", "kingstonAuction", qenEnums::ENGLAND);
    montego = port("Montego", "Jamaica", "MontegoHouse", "", qenEnums::ENGLAND);  // no such description
    tortuga = port("Tortuga", "Hispaniola", "TortugaHouse", "", qenEnums::FRANCE);
    cayman = port("Cayman", "Jamaica", "", "", qenEnums::ENGLAND);  // no house
    villa = portTemplate("Villa", "Jamaica", "KingstonHouse", "");  // a template whose port is not loaded

    character = makeCharacter();
    character->setLocalId(7);
    character->_shipMoney = 100000;
    parameters = qenRuleParameters::_instantiateRef();
    parameters->setCharacter(character.get());
    rum = itemType("Rum");
    hold = character->getPersonalContainer();
    hold->setContainerDescription(auctionable.get());
    hold->setContainerPermissions(qenContainerPermissions::create(7, true).get());
    hold->setMaxWeight(-1);
    auctionable->setAllowAuction(true);
    view = qenClientAuction::_instantiateRef();
    enterPort("Kingston", qenEnums::ENGLAND);
    view->init(kingstonHouse.get());
  }
  void TearDown() override {
    qenRoomMgrBase::setInstance(nullptr);
    rooms = nullptr;
    view = nullptr;
    parameters = nullptr;
    character = nullptr;
    hold = nullptr;
    auctionable = nullptr;
    villa = nullptr;
    kingstonHouse = tortugaHouse = nullptr;
    crown = navy = nullptr;
    factions.reset();
    qenEconomyConfig::initialize(previousEconomy.get());
    previousEconomy = economy = nullptr;
    CharacterTest::TearDown();
  }

  template <class T>
  igSmartPointer<T> known(const char* name) {
    igSmartPointer<T> object = T::_instantiateRef();
    object->setName(name);
    object->setLocalId(qenNamedStatic::getLocalIdFromName(name));
    object->addToManager(false);
    keptStatics.push_back(object);
    return object;
  }
  igSmartPointer<qenAuctionDescription> house(const char* name, float mult) {
    igSmartPointer<qenAuctionDescription> made = known<qenAuctionDescription>(name);
    made->_listingFeeMult = mult;
    return made;
  }
  igSmartPointer<qenLandmarkTemplate> portTemplate(const char* name, const char* area, const char* house,
                                                   const char* nameKey) {
    igSmartPointer<qenLandmarkTemplate> made = known<qenLandmarkTemplate>(name);
    made->setAreaName(area);
    made->setAuctionDescName(house);
    made->setAuctionNameKey(nameKey);
    return made;
  }
  int32_t port(const char* name, const char* area, const char* house, const char* nameKey, qenEnums::Nation owner) {
    igSmartPointer<qenLandmark> landmark = qenLandmark::_instantiateRef();
    landmark->setTemplate(portTemplate(name, area, house, nameKey).get());
    landmark->setOwner(owner);
    landmark->setLocalId(qenNamedStatic::getLocalIdFromName(name));
    landmark->addToManager(false);
    keptStatics.push_back(landmark);
    return landmark->getLocalId();
  }
  qenInventoryType* itemType(const char* name) {
    igSmartPointer<qenInventoryType> type = known<qenInventoryType>(name);
    type->_tradable = true;
    type->_canAuction = true;
    type->_maxPerStack = 1000;
    type->setCategory(qenEnums::PERSONAL);  // held in the personal container
    return type.get();
  }
  void enterPort(const char* name, qenEnums::Nation owner) {
    rooms = qenTestCharacterRoomMgr::_instantiateRef();
    igSmartPointer<qenEncounterInfo> info = qenEncounterInfo::_instantiateRef();
    info->setLandmarkName(name);
    info->setLandmarkOwner(owner);
    rooms->setInfo(info.get());
    qenRoomMgrBase::setInstance(rooms.get());
  }
  void standWith(qenFaction* faction, float points) {
    qenFactionStanding* standing = character->getFactionStanding(faction->getName());
    if (standing == nullptr) standing = character->addFactionStanding(faction);
    standing->setPoints(points, character.get());
  }
  void stockHold(qenInventoryType* type, int32_t amount) {
    igSmartPointer<qenInventoryUnit> unit = type->createUnit(amount, -1);
    hold->addItem(CContainerFlogHelper("test"), unit.get(), false, false, false);
  }
  igSmartPointer<qenAuctionCharListing> listingAt(int32_t portId, int32_t price, int32_t count) {
    igSmartPointer<qenAuctionCharListing> listing = qenAuctionCharListing::_instantiateRef();
    listing->init(7, portId, rum->getId(), count, price, 0, false);
    return listing;
  }
  void fillListings(int count) {
    igSmartPointer<qenAuctionDBListingList> rows = qenAuctionDBListingList::_instantiateRef();
    for (int i = 0; i < count; ++i) {
      igSmartPointer<qenAuctionDBListing> row = qenAuctionDBListing::_instantiateRef();
      row->setId(100 + i);
      rows->append(row.get());
    }
    view->getListings()->updateListings(rows.get());
  }

  igSmartPointer<qenEconomyConfig> previousEconomy;
  igSmartPointer<qenEconomyConfig> economy;
  std::unique_ptr<FactionScope> factions;
  igSmartPointer<qenFaction> crown;
  igSmartPointer<qenFaction> navy;
  igSmartPointer<qenAuctionDescription> kingstonHouse;
  igSmartPointer<qenAuctionDescription> tortugaHouse;
  int32_t kingston = -1;
  int32_t montego = -1;
  int32_t tortuga = -1;
  int32_t cayman = -1;
  igSmartPointer<qenLandmarkTemplate> villa;
  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenRuleParameters> parameters;
  qenInventoryType* rum = nullptr;
  igSmartPointer<qenContainer> hold;
  igSmartPointer<qenContainerDescription> auctionable = itemTest::openDescription();
  igSmartPointer<qenTestCharacterRoomMgr> rooms;
  igSmartPointer<qenClientAuction> view;
};

TEST_F(ClientAuctionTest, TheNameComesFromThePortOrElseFromTheHouse) {
  EXPECT_STREQ(view->getNameKey(), "kingstonAuction");
  EXPECT_EQ(view->getDescription(), kingstonHouse.get());
  EXPECT_EQ(view->getExpiration(), 259200);
  enterPort("Tortuga", qenEnums::FRANCE);
  view->init(tortugaHouse.get());
  EXPECT_STREQ(view->getNameKey(), "auctionName");
  EXPECT_EQ(view->getDescription(), tortugaHouse.get());
  EXPECT_STREQ(qenClientAuction::getNameForLandmarkID(tortuga), "Tortuga");
  EXPECT_STREQ(qenClientAuction::getNameForLandmarkID(12345), "");
}

TEST_F(ClientAuctionTest, ExtendingCostsTheListingFeeOfTheHouseWhereTheListingStands) {
  EXPECT_EQ(view->calcListingFee(101, 100), 101) << "0.01 as a float is a little less than a hundredth";
  EXPECT_EQ(view->calcExtendFee(listingAt(tortuga, 101, 100).get()), 505) << "0.05 at Tortuga";
  EXPECT_EQ(view->calcExtendFee(listingAt(kingston, 1000000, 1000000).get()), 9999999777) << "64-bit product";

  EXPECT_EQ(view->calcExtendFee(listingAt(12345, 10, 10).get()), 2147483647);
  const CapturedLine* unknown = LogCapture::line("calcExtendFee: Unknown landmark ID 12345");
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->severity, LogSevError);
  EXPECT_EQ(unknown->category, Log::Auction);
  EXPECT_EQ(view->calcExtendFee(listingAt(montego, 10, 10).get()), 2147483647);
  EXPECT_TRUE(LogCapture::has("calcExtendFee: No auction description at Montego"));
  EXPECT_EQ(view->calcExtendFee(listingAt(cayman, 10, 10).get()), 2147483647);

  character->_shipMoney = 1000000000;
  EXPECT_EQ(view->canExtendListing(parameters.get(), listingAt(montego, 10, 10).get()), ErrorCode::InsufficientFunds);
  EXPECT_EQ(view->canExtendListing(parameters.get(), listingAt(kingston, 10, 10).get()), ErrorCode::None);
  character->_shipMoney = 0;
  EXPECT_EQ(view->canExtendListing(parameters.get(), listingAt(kingston, 10, 10).get()), ErrorCode::InsufficientFunds);
  parameters->setCharacter(nullptr);
  EXPECT_EQ(view->canExtendListing(parameters.get(), listingAt(kingston, 10, 10).get()), ErrorCode::NoCharacter);
  EXPECT_EQ(view->canDiscardListing(parameters.get(), nullptr), ErrorCode::None);
}

// Standing at least neutral with the owner, the same region unless the character may auction
// everywhere, and a house at the port; the current port asks only the standing.
TEST_F(ClientAuctionTest, PortAccessByStandingRegionCapabilityAndHouse) {
  const struct {
    const char* name;
    float crownPoints;
    bool everywhere;
    int32_t portId;
    bool access;
  } cases[] = {
      {"the current port", 0, false, kingston, true},
      {"another port of the region", 0, false, montego, true},
      {"a port of the region without a house", 0, false, cayman, false},
      {"another region, neutral", 0, false, tortuga, false},
      {"another region with the capability", 0, true, tortuga, true},
      {"the capability, disliked by the owner", -400, true, tortuga, false},
      {"the capability, liked by the owner", 400, true, tortuga, true},
      {"a template without a loaded port: region alone", -900, false, villa->getLocalId(), true},
      {"an unknown port", 0, true, 12345, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    standWith(crown.get(), c.crownPoints);
    character->getSkillCapabilities()->removeStrings();
    if (c.everywhere) character->getSkillCapabilities()->addString("auctionEverywhere");
    EXPECT_EQ(qenClientAuction::hasPortAccess(parameters.get(), c.portId), c.access);
  }

  standWith(navy.get(), 0);
  EXPECT_TRUE(qenClientAuction::hasCurrentPortAccess(parameters.get()));
  enterPort("Cayman", qenEnums::ENGLAND);
  EXPECT_TRUE(qenClientAuction::hasCurrentPortAccess(parameters.get())) << "neither house nor region counts";
  standWith(navy.get(), -400);
  EXPECT_FALSE(qenClientAuction::hasCurrentPortAccess(parameters.get()));
  qenRoomMgrBase::setInstance(nullptr);
  EXPECT_FALSE(qenClientAuction::hasCurrentPortAccess(parameters.get()));
  EXPECT_FALSE(qenClientAuction::hasPortAccess(parameters.get(), static_cast<const qenLandmark*>(nullptr)));
  parameters->setCharacter(nullptr);
  EXPECT_FALSE(qenClientAuction::hasPortAccess(parameters.get(), kingston));
}

TEST_F(ClientAuctionTest, ListingStepsInOrder) {
  stockHold(rum, 20);
  igSmartPointer<qenInventoryType> bound = itemType("Cursed Idol");
  bound->_canAuction = false;
  igSmartPointer<qenContainer> stranger = qenContainer::_instantiateRef();
  stranger->setContainerDescription(auctionable.get());
  stranger->setContainerPermissions(qenContainerPermissions::create(99, true).get());
  qenInventoryType* tea = itemType("Tea");

  EXPECT_EQ(view->canList(parameters.get(), hold.get(), rum), ErrorCode::None);
  EXPECT_EQ(view->canList(parameters.get(), hold.get(), bound.get()), ErrorCode::AuctionInvalidItem);
  EXPECT_EQ(view->canList(parameters.get(), stranger.get(), rum), ErrorCode::ContainerNotOwned);
  EXPECT_EQ(view->canList(parameters.get(), nullptr, rum), ErrorCode::ContainerNotOwned);
  EXPECT_EQ(view->canList(parameters.get(), hold.get(), tea), ErrorCode::InsufficientGoods);
  standWith(navy.get(), -400);  // disliked by the current port's owner
  EXPECT_EQ(view->canList(parameters.get(), hold.get(), rum), ErrorCode::AuctionPortNoAccess);
  fillListings(2);
  EXPECT_EQ(view->canList(parameters.get(), hold.get(), rum), ErrorCode::AuctionListingLimit) << "before access";
  auctionable->setAllowAuction(false);
  EXPECT_EQ(view->canList(parameters.get(), hold.get(), rum), ErrorCode::ContainerNotOwned);
  parameters->setCharacter(nullptr);
  EXPECT_EQ(view->canList(parameters.get(), hold.get(), bound.get()), ErrorCode::NoCharacter);
}

TEST_F(ClientAuctionTest, AUnitIsListedThroughItsContainerWithItsOwnAnswerFirst) {
  igSmartPointer<qenInventoryUnit> unit = rum->createUnit(5, -1);
  hold->addItem(CContainerFlogHelper("test"), unit.get(), false, false, false);
  qenInventoryUnit* held = hold->getItem(0);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(view->canList(parameters.get(), held), ErrorCode::None);
  held->setBound(true);
  EXPECT_EQ(view->canList(parameters.get(), held), ErrorCode::NotTradable) << "a bound unit is not tradable";
  held->setBound(false);
  rum->_canAuction = false;
  EXPECT_EQ(view->canList(parameters.get(), held), ErrorCode::CannotAuction) << "the unit's own answer";
}

TEST_F(ClientAuctionTest, CreatingAListingBoundsPriceAndCountThenAsksFundsAndGoods) {
  stockHold(rum, 20);
  const struct {
    int32_t price;
    int32_t count;
    int64_t funds;
    Error expected;
  } cases[] = {
      {0, 5, 100000, ErrorCode::AuctionUnitPriceTooLow},
      {1001, 5, 100000, ErrorCode::AuctionUnitPriceTooHigh},
      {1000, 0, 100000, ErrorCode::AuctionQuantityTooLow},
      {1000, 51, 100000, ErrorCode::AuctionQuantityTooHigh},
      {1000, 20, 100000, ErrorCode::None},
      {1000, 21, 100000, ErrorCode::InsufficientGoods},
      {1000, 20, 200, ErrorCode::None},  // fee 0.01 of 20000
      {1000, 20, 199, ErrorCode::InsufficientFunds},
      {1000, 21, 199, ErrorCode::InsufficientFunds},  // funds before goods
  };
  for (const auto& c : cases) {
    character->_shipMoney = c.funds;
    EXPECT_EQ(view->canCreateListing(parameters.get(), hold.get(), rum, c.price, c.count), c.expected)
        << c.price << " x " << c.count << " with " << c.funds;
  }
  EXPECT_EQ(view->canCreateListing(parameters.get(), hold.get(), itemType("Tea"), 10, 1), ErrorCode::InsufficientGoods)
      << "the listing test's answer";
}

TEST_F(ClientAuctionTest, RemovingFromAnotherPortOnlyIntoPickupsAndBuyOrdersNever) {
  const struct {
    const char* name;
    int32_t portId;
    qenEnums::INV_DESTINATION destination;
    int pickups;
    Error listing;
  } cases[] = {
      {"here, into the hold", kingston, qenEnums::INV_SELF, 0, ErrorCode::None},
      {"elsewhere, into the hold", tortuga, qenEnums::INV_SELF, 0, ErrorCode::AuctionNoRemote},
      {"elsewhere, into pickups", tortuga, qenEnums::INV_PICKUP, 0, ErrorCode::None},
      {"elsewhere, pickups full", tortuga, qenEnums::INV_PICKUP, 3, ErrorCode::InsufficientSpace},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    character->getAuctionPickups()->removeAll(false);
    for (int i = 0; i < c.pickups; ++i) {
      igSmartPointer<qenAuctionPickup> waiting = qenAuctionPickup::_instantiateRef();
      character->getAuctionPickups()->append(waiting.get(), true);
    }
    EXPECT_EQ(view->canRemoveListing(parameters.get(), listingAt(c.portId, 10, 5).get(), c.destination), c.listing);
  }
  EXPECT_EQ(view->canRemoveBuyOrder(parameters.get(), listingAt(kingston, 10, 5).get()), ErrorCode::None);
  EXPECT_EQ(view->canRemoveBuyOrder(parameters.get(), listingAt(tortuga, 10, 5).get()), ErrorCode::AuctionNoRemote);
}

TEST_F(ClientAuctionTest, PurchasesRemoteOnlyIntoPickupsAndBuyOrdersNeedUnitsAndFee) {
  character->getSkillCapabilities()->addString("auctionEverywhere");
  const struct {
    const char* name;
    int32_t portId;
    int32_t price;
    int32_t count;
    qenEnums::INV_DESTINATION destination;
    int64_t funds;
    Error expected;
  } cases[] = {
      {"price 0", kingston, 0, 1, qenEnums::INV_SELF, 100000, ErrorCode::AuctionUnitPriceTooLow},
      {"price above the offer maximum", kingston, 2001, 1, qenEnums::INV_SELF, 100000,
       ErrorCode::AuctionUnitPriceTooHigh},
      {"count 0", kingston, 10, 0, qenEnums::INV_SELF, 100000, ErrorCode::AuctionQuantityTooLow},
      {"count above the offer maximum", kingston, 10, 81, qenEnums::INV_SELF, 100000,
       ErrorCode::AuctionQuantityTooHigh},
      {"short of money", kingston, 2000, 80, qenEnums::INV_SELF, 159999, ErrorCode::InsufficientFunds},
      {"here", kingston, 2000, 80, qenEnums::INV_SELF, 160000, ErrorCode::None},
      {"elsewhere, into the hold", tortuga, 10, 5, qenEnums::INV_SELF, 100000, ErrorCode::AuctionNoRemote},
      {"elsewhere, into pickups", tortuga, 10, 5, qenEnums::INV_PICKUP, 100000, ErrorCode::None},
      {"a port without a house", cayman, 10, 5, qenEnums::INV_PICKUP, 100000, ErrorCode::AuctionPortNoAccess},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    character->_shipMoney = c.funds;
    EXPECT_EQ(view->canPurchase(parameters.get(), c.portId, rum, c.price, c.count, c.destination), c.expected);
  }

  // Ten units at 100 with a fee of 10 need 1010.
  character->_shipMoney = 1009;
  EXPECT_EQ(view->calcListingFee(100, 10), 10);
  EXPECT_EQ(view->canPurchase(parameters.get(), kingston, rum, 100, 10, qenEnums::INV_PICKUP), ErrorCode::None);
  EXPECT_EQ(view->canCreateBuyOrder(parameters.get(), rum, 100, 10), ErrorCode::InsufficientFunds);
  character->_shipMoney = 1010;
  EXPECT_EQ(view->canCreateBuyOrder(parameters.get(), rum, 100, 10), ErrorCode::None);
  rum->_canAuction = false;
  EXPECT_EQ(view->canCreateBuyOrder(parameters.get(), rum, 0, 10), ErrorCode::AuctionInvalidItem) << "before prices";
  parameters->setCharacter(nullptr);
  EXPECT_EQ(view->canCreateBuyOrder(parameters.get(), rum, 0, 10), ErrorCode::NoCharacter);
}

TEST_F(ClientAuctionTest, FillingABuyOrderWantsTheGoodsAtThatPort) {
  stockHold(rum, 20);
  character->getSkillCapabilities()->addString("auctionEverywhere");
  igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
  igSmartPointer<qenContainer> shipHold = qenContainer::_instantiateRef();
  ship->setInventory(shipHold.get());
  ship->_garageLocation = "TORTUGA";
  character->getGarage()->getCombatantList()->append(ship.get(), true);
  igSmartPointer<qenInventoryUnit> cargo = rum->createUnit(30, -1);
  shipHold->setContainerDescription(auctionable.get());
  shipHold->addItem(CContainerFlogHelper("test"), cargo.get(), false, false, false);
  igSmartPointer<qenContainer> elsewhere = qenContainer::_instantiateRef();

  EXPECT_TRUE(view->validateContainerLocation(parameters.get(), hold.get(), kingston));
  EXPECT_FALSE(view->validateContainerLocation(parameters.get(), hold.get(), tortuga));
  EXPECT_TRUE(view->validateContainerLocation(parameters.get(), shipHold.get(), tortuga)) << "case aside";
  EXPECT_FALSE(view->validateContainerLocation(parameters.get(), shipHold.get(), kingston));
  EXPECT_FALSE(view->validateContainerLocation(parameters.get(), elsewhere.get(), kingston));

  // Port storage lies at its own port only; an unknown port is no port, not the current one.
  igSmartPointer<qenContainer> storage = qenContainer::_instantiateRef();
  for (const char* portName : {"Kingston", "tortuga"}) {
    igSmartPointer<qenCharPortPresence> presence = qenCharPortPresence::_instantiateRef();
    presence->setPortName(portName);
    presence->setPortStorage(portName[0] == 'K' ? storage.get() : elsewhere.get());
    character->getPortPresenceList()->append(presence.get(), true);
  }
  EXPECT_TRUE(view->validateContainerLocation(parameters.get(), storage.get(), kingston));
  EXPECT_TRUE(view->validateContainerLocation(parameters.get(), elsewhere.get(), tortuga)) << "case aside";
  EXPECT_FALSE(view->validateContainerLocation(parameters.get(), storage.get(), tortuga));
  EXPECT_FALSE(view->validateContainerLocation(parameters.get(), storage.get(), 12345));

  const struct {
    const char* name;
    const qenContainer* container;
    int32_t portId;
    int32_t price;
    int32_t count;
    Error expected;
  } cases[] = {
      {"price above the listing maximum", hold.get(), kingston, 1001, 1, ErrorCode::AuctionUnitPriceTooHigh},
      {"count above the listing maximum", hold.get(), kingston, 10, 51, ErrorCode::AuctionQuantityTooHigh},
      {"the hold here", hold.get(), kingston, 10, 20, ErrorCode::None},
      {"more than the hold has", hold.get(), kingston, 10, 21, ErrorCode::InsufficientGoods},
      {"no container", nullptr, kingston, 10, 1, ErrorCode::BuyOrderNoSource},
      {"the hold at another port", hold.get(), tortuga, 10, 1, ErrorCode::AuctionPortNoAccess},
      {"a ship parked there", shipHold.get(), tortuga, 10, 30, ErrorCode::None},
      {"a port without a house", shipHold.get(), cayman, 10, 1, ErrorCode::AuctionPortNoAccess},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(view->canFillBuyOrder(parameters.get(), c.container, c.portId, rum, c.price, c.count), c.expected);
  }
}

TEST_F(ClientAuctionTest, StorageFeesGrowPerWholePeriod) {
  igSmartPointer<qenAuctionPickup> pickup = qenAuctionPickup::_instantiateRef();
  pickup->setCount(5);
  pickup->setCreationDate(1000000);
  const struct {
    int32_t count;
    int64_t elapsed;
    int64_t fee;
  } cases[] = {
      {5, 0, 0}, {5, 3599, 0}, {5, 3600, 2}, {5, 7 * 3600, 14}, {1, 7 * 3600, 7}, {5, -3601, -2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pickup->calcStorageFee(c.count, 1000000 + c.elapsed), c.fee) << c.count << " after " << c.elapsed;
  EXPECT_EQ(pickup->calcTotalStorageFee(1000000 + 7 * 3600), 14);

  // No time given: the present time, server offset included.
  SetSecondsSinceEpoch(1000000 + 2 * 3600 + 10);
  EXPECT_EQ(pickup->calcTotalStorageFee(0), 4);
  SetSecondsSinceEpoch(static_cast<int64_t>(std::time(nullptr)));

  for (int32_t period : {0, -60}) {
    LogCapture::clear();
    economy->_auctionStorageFeeTime = period;
    EXPECT_EQ(pickup->calcStorageFee(5, 1000000 + 7 * 3600), 0) << period;
    EXPECT_EQ(LogCapture::count(LogSevError), 1) << period;
  }
}

TEST_F(ClientAuctionTest, PickupsAreTakenHereForTheirFeeAndWithRoom) {
  igSmartPointer<qenAuctionPickup> pickup = qenAuctionPickup::_instantiateRef();
  pickup->setCargoType(rum);
  pickup->setCount(5);
  pickup->setLocation(kingston);
  pickup->setCreationDate(GetSecondsSinceEpoch() - 7 * 3600 - 60);
  character->_shipMoney = 14;
  EXPECT_EQ(view->canPickup(parameters.get(), pickup.get(), 0, qenEnums::INV_SELF), ErrorCode::InvalidOperation);
  EXPECT_EQ(view->canPickup(parameters.get(), pickup.get(), 6, qenEnums::INV_SELF),
            ErrorCode::AuctionPickupCountTooHigh);
  EXPECT_EQ(view->canPickup(parameters.get(), pickup.get(), 5, qenEnums::INV_SELF), ErrorCode::None);
  character->_shipMoney = 13;
  EXPECT_EQ(view->canPickup(parameters.get(), pickup.get(), 5, qenEnums::INV_SELF), ErrorCode::InsufficientFunds);
  EXPECT_EQ(view->canPickup(parameters.get(), pickup.get(), 1, qenEnums::INV_SELF), ErrorCode::None);
  pickup->setLocation(tortuga);
  EXPECT_EQ(view->canPickup(parameters.get(), pickup.get(), 1, qenEnums::INV_PICKUP), ErrorCode::AuctionNoRemote);
  parameters->setCharacter(nullptr);
  EXPECT_EQ(view->canPickup(parameters.get(), pickup.get(), 1, qenEnums::INV_SELF), ErrorCode::NoCharacter);
}

TEST_F(ClientAuctionTest, BuyOrderFillsOfOneTypeAtOnePortShareAStack) {
  addClass(475, qenAuctionPickup::getClassMetaSafe());
  qenAuctionPickupList* pickups = character->getAuctionPickups();
  igSmartPointer<qenAuctionPickup> plain = qenAuctionPickup::_instantiateRef();
  plain->setCargoType(rum);
  plain->setLocation(kingston);
  plain->setCount(1);
  pickups->append(plain.get(), true);

  pickups->addBuyOrderPickup(rum, 4, 1000, kingston);
  ASSERT_EQ(pickups->getCount(), 2) << "a plain pickup of the same type stays apart";
  qenAuctionPickup* stack = pickups->get(1);
  EXPECT_TRUE(stack->getBuyOrder());
  EXPECT_EQ(stack->getParent(), pickups);
  EXPECT_GE(stack->getLocalId(), 0);
  stack->makeClean(true);

  pickups->addBuyOrderPickup(rum, 6, 2000, kingston);
  ASSERT_EQ(pickups->getCount(), 2);
  EXPECT_EQ(stack->getCount(), 10);
  EXPECT_EQ(stack->getCreationDate(), 2000) << "the storage clock starts again";
  EXPECT_TRUE(stack->getFlag(SO_UpdateDirty) || stack->getFlag(SO_DBDirty));
  EXPECT_EQ(plain->getCount(), 1);

  pickups->addBuyOrderPickup(rum, 2, 3000, tortuga);
  pickups->addBuyOrderPickup(itemType("Tea"), 2, 3000, kingston);
  ASSERT_EQ(pickups->getCount(), 4);
  EXPECT_EQ(pickups->get(2)->getLocation(), tortuga);
  EXPECT_EQ(stack->getCount(), 10);
}

}  // namespace clientAuctionTest
