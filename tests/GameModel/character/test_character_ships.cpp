// The character's ships: switching with the garage, the encounter ship and its storage, the lives
// check on entering a port (kept ship, captured ship, garage ship, free ship, nothing at all) and
// refilling lives from a deed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CharacterTestSupport.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "ModelBase/calls/qenContextObj.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// Keeps every message sent over it.
class qenTestShipsContext : public qenContextObj {
  IG_DECLARE_CLASS(qenTestShipsContext, qenContextObj)

 public:
  std::vector<std::string> packets;
  void sendPacket(qenSharedObject*, CPackedData* data, bool, qenEnums::ProcessType) override {
    packets.emplace_back(data->data(), data->size());
  }
};
IG_IMPLEMENT_CLASS(qenTestShipsContext, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestShipsContext)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace characterShipsTest {

bool anyHolds(const std::vector<std::string>& packets, const std::string& text) {
  return std::any_of(packets.begin(), packets.end(),
                     [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

// Whether a captured line holds `part`, at `severity` when one is given.
bool shipLogged(const std::string& part, int severity = -1) {
  return std::any_of(LogCapture::lines().begin(), LogCapture::lines().end(), [&](const CapturedLine& l) {
    return (severity < 0 || l.severity == severity) && l.text.find(part) != std::string::npos;
  });
}

class CharacterShips : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    savedAdvancement = qenAdvancementManager::sm_instance;
    savedRooms = qenRoomMgrBase::getInstance();
    qenAdvancementManager::sm_instance = nullptr;
    rooms = qenTestCharacterRoomMgr::_instantiateRef();
    info = qenEncounterInfo::_instantiateRef();
    info->setLandmarkName("Tortuga");
    info->setIsTown(true);
    rooms->setInfo(info.get());
    qenRoomMgrBase::setInstance(rooms.get());
    character = makeCharacter();
    character->setPid(7);
    character->getGarage()->init(character.get());
    listener = qenTestCharacterListener::_instantiateRef();
    character->addListener(listener);
    context = qenTestShipsContext::_instantiateRef();
  }
  void TearDown() override {
    qenAdvancementManager::sm_instance = savedAdvancement;
    qenRoomMgrBase::setInstance(savedRooms.get());
    // Ships hold their deeds; both go before the object manager does.
    character = nullptr;
    listener = nullptr;
    context = nullptr;
    deeds.clear();
    CharacterTest::TearDown();
  }
  qenCombatantDeed* addDeed(const char* name, const char* shipType, int maxLives, bool transfer = true) {
    igSmartPointer<qenCombatantDeed> deed = addStatic<qenCombatantDeed>(391, name);
    deed->setCombatantType(shipType);
    deed->setMaxLives(maxLives);
    deed->setAllowDurabilityTransfer(transfer);
    deeds.push_back(deed);
    return deed.get();
  }
  static igSmartPointer<qenCombatant> makeShip(const char* type, int lives, const char* location) {
    igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
    ship->setConstantsName(type);
    ship->setLives(lives);
    ship->setGarageLocation(location, nullptr);
    return ship;
  }
  void park(qenCombatant* ship, const char* location) {
    ASSERT_TRUE(character->getGarage()->parkCombatant(ship, character.get(), location, true));
  }
  static igSmartPointer<qenInventoryUnit> addItem(qenContainer* hold, const char* typeName, bool secured, int count) {
    igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
    type->setName(typeName);
    type->_secured = secured;
    igSmartPointer<qenInventoryUnit> unit = qenInventoryUnit::_instantiateRef();
    unit->setCargoType(type.get());
    hold->addItem(CContainerFlogHelper("test"), unit.get(), count);
    return unit;
  }
  // A manager whose navy career starts in the ship of this deed.
  void offerFreeShip(const char* deedName) {
    qenAdvancementManager::sm_instance = qenAdvancementManager::_instantiateRef();
    igSmartPointer<igStringRefList> ships = igStringRefList::_instantiateRef();
    ships->append(deedName);
    qenAdvancementManager::sm_instance->_startingShips[qenEnums::CAREER_NAVY] = ships;
    character->setCareer(qenEnums::CAREER_NAVY);
  }
  bool told(const char* key) const { return anyHolds(context->packets, key); }
  bool notified(const char* key) const { return anyHolds(listener->packets, key); }

  igSmartPointer<qenAdvancementManager> savedAdvancement;
  igSmartPointer<qenRoomMgrBase> savedRooms;
  igSmartPointer<qenTestCharacterRoomMgr> rooms;
  igSmartPointer<qenEncounterInfo> info;
  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenTestCharacterListener> listener;
  igSmartPointer<qenTestShipsContext> context;
  std::vector<igSmartPointer<qenCombatantDeed>> deeds;
};

TEST_F(CharacterShips, AHealthyShipThatBelongsHereIsKept) {
  igSmartPointer<qenCombatant> ship = makeShip("Brig", 2, "tortuga");
  character->assignCombatant(ship);
  EXPECT_FALSE(character->checkCombatantLives("Tortuga", context.get()));
  EXPECT_EQ(character->getCombatant(), ship.get());
  EXPECT_EQ(ship->getLives(), 2);
  EXPECT_EQ(character->getGarage()->getCombatantCount(), 0);
  EXPECT_TRUE(context->packets.empty());
}

TEST_F(CharacterShips, ACapturedDeedBecomesTheCurrentShipWithTheOldCargo) {
  publishShipTypes({"Frigate"});
  addDeed("Frigate_capture", "Frigate", 3);
  igSmartPointer<qenCombatant> ship = makeShip("Brig", 2, "");
  ship->getShipCustomization()->setFlagPattern("skull");
  addItem(ship->getInventory(), "Rum", false, 4);
  addItem(ship->getInventory(), "Gold", true, 1);
  character->assignCombatant(ship);
  character->setCapturedDeed("Frigate_capture");

  EXPECT_TRUE(character->checkCombatantLives("Tortuga", context.get())) << log.dump();
  qenCombatant* captured = character->getCombatant();
  ASSERT_NE(captured, ship.get());
  EXPECT_STREQ(captured->getConstantsName(), "Frigate");
  EXPECT_STREQ(captured->getDeedName(), "Frigate_capture");
  EXPECT_EQ(captured->getLives(), 3);
  EXPECT_STREQ(captured->getShipCustomization()->getFlagPattern(), "skull");
  EXPECT_EQ(captured->getInventory()->getItemCount(), 2);
  EXPECT_EQ(ship->getInventory()->getItemCount(), 0);
  EXPECT_TRUE(character->_capturedDeed.isEmpty());
  EXPECT_EQ(captured->getParent(), character.get());
}

TEST_F(CharacterShips, ACaptureThatCannotBeMadeLeavesTheHealthyShip) {
  igSmartPointer<qenCombatant> ship = makeShip("Brig", 2, "");
  character->assignCombatant(ship);
  character->setCapturedDeed("Unknown_capture");
  EXPECT_FALSE(character->checkCombatantLives("Tortuga", context.get()));
  EXPECT_EQ(character->getCombatant(), ship.get());
  EXPECT_EQ(ship->getLives(), 2);
  EXPECT_TRUE(character->_capturedDeed.isEmpty());
  EXPECT_FALSE(shipLogged("run out of lives")) << log.dump();
}

TEST_F(CharacterShips, AShipWithoutLivesIsReplacedByTheGarageShipOfThisPort) {
  igSmartPointer<qenCombatant> elsewhere = makeShip("Sloop", 1, "");
  igSmartPointer<qenCombatant> local = makeShip("Frigate", 2, "");
  park(elsewhere.get(), "Havana");
  park(local.get(), "Tortuga");
  igSmartPointer<qenCombatant> lost = makeShip("Brig", 0, "");
  igSmartPointer<qenInventoryUnit> gold = addItem(lost->getInventory(), "Gold", true, 5);
  addItem(lost->getInventory(), "Rum", false, 2);
  character->assignCombatant(lost);
  character->setCapturedDeed("Frigate_capture");

  EXPECT_TRUE(character->checkCombatantLives("Tortuga", context.get()));
  EXPECT_EQ(character->getCombatant(), local.get());
  EXPECT_TRUE(local->_garageLocation.isEmpty());
  EXPECT_EQ(character->getGarage()->getCombatantCount(), 1);
  EXPECT_EQ(character->getGarage()->peekCombatant(0), elsewhere.get());
  EXPECT_EQ(gold->findContainer(), local->getInventory());  // secured cargo goes along
  EXPECT_EQ(lost->getInventory()->getItemCount(), 1);       // the rest goes down with the ship
  EXPECT_TRUE(character->_capturedDeed.isEmpty());
  EXPECT_TRUE(told("Garage_Ship_Taken"));
  EXPECT_TRUE(told("shipnames^Brig"));
  EXPECT_TRUE(told("shipnames^Frigate"));
  EXPECT_TRUE(told("Secured_Cargo_Moved"));
  EXPECT_FALSE(told("Free_Ship_Taken"));
}

TEST_F(CharacterShips, SecuredCargoThatCannotMoveKeepsTheOldShipParkedWithOneLife) {
  igSmartPointer<qenCombatant> local = makeShip("Frigate", 2, "");
  local->setInventory(nullptr);  // nowhere to put the cargo
  park(local.get(), "Tortuga");
  igSmartPointer<qenCombatant> lost = makeShip("Brig", 0, "");
  addItem(lost->getInventory(), "Gold", true, 5);
  character->assignCombatant(lost);

  EXPECT_TRUE(character->checkCombatantLives("Tortuga", context.get()));
  EXPECT_EQ(character->getCombatant(), local.get());
  EXPECT_EQ(lost->getLives(), 1);
  EXPECT_EQ(character->getGarage()->findCombatant(lost.get()), 0);
  EXPECT_STREQ(lost->getGarageLocation(), "Tortuga");
  EXPECT_EQ(lost->getParent(), character->getGarage()->getCombatantList());
  EXPECT_FALSE(told("Garage_Ship_Taken"));
}

TEST_F(CharacterShips, WithoutAGarageShipAFreeShipOfTheCareerIsTaken) {
  publishShipTypes({"Sloop"});
  addDeed("Sloop_deed", "Sloop", 1);
  offerFreeShip("Sloop_deed");
  igSmartPointer<qenCombatant> lost = makeShip("Brig", 0, "");
  character->assignCombatant(lost);

  EXPECT_TRUE(character->checkCombatantLives("Tortuga", context.get()));
  qenCombatant* free = character->getCombatant();
  ASSERT_NE(free, nullptr);
  EXPECT_STREQ(free->getConstantsName(), "Sloop");
  EXPECT_TRUE(free->getIsFallbackShip());
  EXPECT_TRUE(told("Free_Ship_Taken"));
  EXPECT_EQ(free->getContainerID(), 1000);  // the character's next container number
  EXPECT_EQ(character->getNextContainerID(), 1001);
}

TEST_F(CharacterShips, ALostShipWithNoReplacementKeepsOneLife) {
  igSmartPointer<qenCombatant> lost = makeShip("Brig", 0, "");
  character->assignCombatant(lost);
  EXPECT_FALSE(character->checkCombatantLives("Tortuga", context.get()));
  EXPECT_EQ(character->getCombatant(), lost.get());
  EXPECT_EQ(lost->getLives(), 1);
  EXPECT_TRUE(shipLogged("'s () has run out of lives and is being removed.", LogSevInfo)) << log.dump();
  EXPECT_TRUE(shipLogged("is unable to create free ship  in checkCombatantLives.", LogSevError)) << log.dump();
}

TEST_F(CharacterShips, NoShipAndNothingToTakeLeavesTheCharacterWithoutOne) {
  EXPECT_TRUE(character->checkCombatantLives("Tortuga", context.get()));
  EXPECT_EQ(character->getCombatant(), nullptr);
  for (const char* part : {"is somehow zoning in without a combatant.", "in checkCombatantLives.",
                           "is leaving checkCombatantLives without a combatant.  This is horrible."}) {
    EXPECT_TRUE(shipLogged(part, LogSevError)) << part << "\n" << log.dump();
  }
}

TEST_F(CharacterShips, AShipOfAnotherPortIsParkedThere) {
  igSmartPointer<qenCombatant> ship = makeShip("Brig", 2, "Havana");
  character->assignCombatant(ship);
  EXPECT_TRUE(character->checkCombatantLives("Tortuga", context.get()));
  EXPECT_EQ(character->getGarage()->findCombatant(ship.get()), 0);
  EXPECT_STREQ(ship->getGarageLocation(), "Havana");
  EXPECT_EQ(character->getCombatant(), nullptr);  // no ship here and no free ship to give
  EXPECT_EQ(LogCapture::count(LogSevWarning), 1) << log.dump();
}

TEST_F(CharacterShips, TheSkirmishShipIsNotParkedWhereverItBelongs) {
  igSmartPointer<qenCombatant> ship = makeShip("Brig", 2, "Havana");
  park(ship.get(), "Havana");
  character->getGarage()->setSkirmishOverrideSlot(0);
  character->assignCombatant(ship);
  EXPECT_FALSE(character->checkCombatantLives("Tortuga", context.get()));
  EXPECT_EQ(character->getCombatant(), ship.get());
}

TEST_F(CharacterShips, SwitchingExchangesTheCurrentShipWithTheGarageSlot) {
  igSmartPointer<qenCombatant> current = makeShip("Brig", 2, "");
  character->assignCombatant(current);
  EXPECT_EQ(character->switchCombatant(0, "Tortuga", "Tortuga"), nullptr);
  EXPECT_TRUE(log.contains("Tried to switch to a combatant that doesn't exist in your garage."));
  EXPECT_EQ(character->getCombatant(), current.get());

  igSmartPointer<qenCombatant> parked = makeShip("Frigate", 1, "");
  park(parked.get(), "Tortuga");
  igSmartPointer<qenCombatant> next = character->switchCombatant(0, "Tortuga", "Tortuga");
  EXPECT_EQ(next, parked);
  EXPECT_EQ(character->getCombatant(), nullptr);  // the caller assigns it
  EXPECT_EQ(character->getGarage()->peekCombatant(0), current.get());
  EXPECT_STREQ(current->getGarageLocation(), "Tortuga");
  EXPECT_TRUE(notified("NotifyShipParked"));
}

TEST_F(CharacterShips, AnEncounterShipKeepsTheOwnShipInStorageUntilItIsGivenBack) {
  igSmartPointer<qenCombatant> own = makeShip("Brig", 2, "");
  igSmartPointer<qenCombatant> loaned = makeShip("Galleon", 1, "");
  character->assignCombatant(own);
  EXPECT_FALSE(character->hasEncounterCombatant());
  character->removeEncounterCombatant();  // nothing stored: nothing happens
  EXPECT_EQ(character->getCombatant(), own.get());

  character->setEncounterCombatant(loaned);
  character->assignCombatant(loaned);
  EXPECT_TRUE(character->hasEncounterCombatant());
  EXPECT_EQ(character->getGarage()->getValetCombatant(), own.get());
  EXPECT_TRUE(notified("NotifyEncounterShipCreated"));
  EXPECT_TRUE(notified("SHIPTYPE_OLD"));

  character->removeEncounterCombatant();
  EXPECT_FALSE(character->hasEncounterCombatant());
  EXPECT_EQ(character->getCombatant(), own.get());
  EXPECT_EQ(loaned->getParent(), nullptr);
  EXPECT_TRUE(notified("NotifyEncounterShipLost"));
}

TEST_F(CharacterShips, RefillingLivesNeedsATownTheShipHereAndADeedThatAllowsIt) {
  qenCombatantDeed* brig = addDeed("Brig_deed", "Brig", 3);
  qenCombatantDeed* locked = addDeed("Locked_deed", "Sloop", 2, false);
  igSmartPointer<qenCombatant> current = makeShip("Brig", 1, "");
  current->setDeed(brig);
  character->assignCombatant(current);
  igSmartPointer<qenCombatant> away = makeShip("Brig", 1, "");
  away->setDeed(brig);
  park(away.get(), "Havana");
  igSmartPointer<qenCombatant> storage = makeShip("Frigate", 1, "");
  park(storage.get(), "Tortuga");
  igSmartPointer<qenCombatant> noTransfer = makeShip("Sloop", 1, "");
  noTransfer->setDeed(locked);
  park(noTransfer.get(), "Tortuga");
  igSmartPointer<qenCombatant> stranger = makeShip("Brig", 1, "");
  stranger->setDeed(brig);

  EXPECT_EQ(character->canRefillCombatantLife(current.get()), ErrorCode::MissingDeed);
  igSmartPointer<qenInventoryUnit> deedItem = qenInventoryUnit::_instantiateRef();
  deedItem->setCargoType(brig);
  storage->getInventory()->addItem(CContainerFlogHelper("test"), deedItem.get(), 2);

  struct Case {
    qenCombatant* ship;
    Error expected;
  };
  const Case cases[] = {{current.get(), ErrorCode::None},
                        {away.get(), ErrorCode::ShipDoesNotMatchLocation},
                        {stranger.get(), ErrorCode::Generic},
                        {noTransfer.get(), ErrorCode::NoDurabilityTransfer}};
  for (const Case& c : cases) EXPECT_EQ(character->canRefillCombatantLife(c.ship), c.expected);

  EXPECT_EQ(character->refillCombatantLife(away.get()), 0);
  EXPECT_EQ(character->refillCombatantLife(current.get()), 3);
  EXPECT_EQ(current->getLives(), 4);
  EXPECT_EQ(deedItem->getCount(), 1);
  EXPECT_EQ(character->refillCombatantLife(current.get()), 3);
  EXPECT_EQ(storage->getInventory()->getItemCount(), 0);
  EXPECT_EQ(character->canRefillCombatantLife(current.get()), ErrorCode::MissingDeed);

  info->setIsTown(false);  // outside a town nothing else is looked at
  EXPECT_EQ(character->canRefillCombatantLife(nullptr), ErrorCode::NoLandmark);
  EXPECT_EQ(character->canRefillCombatantLife(current.get()), ErrorCode::NoLandmark);
}

TEST_F(CharacterShips, ValidShipsAndTheFreeShipComeFromTheAdvancementTables) {
  EXPECT_TRUE(character->isValidCombatant(nullptr));
  EXPECT_TRUE(shipLogged("isValidCombatant passed a null string for ", LogSevError));
  EXPECT_TRUE(character->isValidCombatant("Galleon"));  // no tables: nothing is forbidden
  EXPECT_EQ(character->getFreeShip(), nullptr);

  offerFreeShip("Sloop_deed");
  qenAdvancementManager* tables = qenAdvancementManager::sm_instance.get();
  for (int i = 0; i < kAdvancementNationLists; ++i)
    tables->_invalidCombatantListsNation[i] = igStringRefList::_instantiateRef();
  for (int i = 0; i < kAdvancementCareerLists; ++i)
    tables->_invalidCombatantListsCareer[i] = igStringRefList::_instantiateRef();
  tables->_invalidCombatantListsNation[qenEnums::SPAIN]->append("Galleon");
  tables->_invalidCombatantListsCareer[qenEnums::CAREER_NAVY]->append("Junk");
  character->getCaptainInfo()->setCareer(qenEnums::CAREER_NAVY);
  character->setDbNation(qenEnums::SPAIN);
  EXPECT_FALSE(character->isValidCombatant("galleon"));
  EXPECT_FALSE(character->isValidCombatant("Junk"));
  EXPECT_TRUE(character->isValidCombatant("Frigate"));
  character->setDbNation(qenEnums::DUTCH);  // not a player nation: anything goes
  EXPECT_TRUE(character->isValidCombatant("Galleon"));
  EXPECT_STREQ(character->getFreeShip(), "Sloop_deed");
}

}  // namespace characterShipsTest
