// The drydock: its refusals in order, the capital found once by the owner's nation, storing with
// the hold locked, withdrawing and scuttling, each written to the event log.
#include <gtest/gtest.h>

#include <string>

#include "GameModel/ports/qenLandmark.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "tests/GameModel/EventLogScope.h"
#include "tests/GameModel/character/CharacterTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace drydockTest {

class Drydock : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    owner = makeCharacter();
    owner->setLocalId(31);
    owner->setPid(2);
    owner->setNation(qenEnums::SPAIN);
    drydock = owner->getDrydock();
    deed = addStatic<qenCombatantDeed>(391, "Brig_deed");
  }
  void TearDown() override {
    owner = nullptr;
    deed = nullptr;
    ports.clear();
    CharacterTest::TearDown();
  }
  void addPort(const char* name, qenEnums::Nation owner, std::vector<std::string> qualifiers) {
    igSmartPointer<qenLandmarkTemplate> port = addStatic<qenLandmarkTemplate>(396, name);
    port->setDefaultOwner(owner);
    port->setQualifiers(std::move(qualifiers));
    ports.push_back(port);
  }
  igSmartPointer<qenCombatant> ship(const char* parkedAt) {
    igSmartPointer<qenCombatant> s = qenCombatant::_instantiateRef();
    s->setConstantsName("Brig");
    s->setDeed(deed.get());
    s->setGarageLocation(parkedAt, nullptr);
    return s;
  }
  igSmartPointer<qenCharacter> owner;
  qenDrydock* drydock = nullptr;
  igSmartPointer<qenCombatantDeed> deed;
  std::vector<igSmartPointer<qenLandmarkTemplate>> ports;
};

TEST_F(Drydock, TheChecksRunInOrderAndPortNamesCountLetterCase) {
  addPort("Havana", qenEnums::SPAIN, {"Port"});
  addPort("PortA", qenEnums::SPAIN, {"Port", "Capital"});
  addPort("London", qenEnums::ENGLAND, {"Capital"});
  igSmartPointer<qenCombatant> stored = ship("PortA");
  ASSERT_EQ(drydock->storeShip(stored, *owner, 5), ErrorCode::None);

  igSmartPointer<qenCombatant> sailing = ship("Nowhere");
  igSmartPointer<qenInventoryType> rum = qenInventoryType::_instantiateRef();
  igSmartPointer<qenInventoryUnit> barrels = rum->createUnit(2, 1);
  sailing->getInventory()->addItem(CContainerFlogHelper("test"), barrels.get(), 2);
  owner->assignCombatant(sailing);
  igSmartPointer<qenCombatant> loaded = ship("Nowhere");
  loaded->getInventory()->addItem(CContainerFlogHelper("test"), rum->createUnit(1, 1).get(), 1);

  igSmartPointer<qenCombatant> elsewhere = ship("Havana"), otherCase = ship("porta"), inCapital = ship("PortA"),
                               unparked = ship("");
  struct Case {
    const char* label;
    qenCombatant* candidate;
    unsigned maxShips;
    Error expected;
  } cases[] = {
      {"full before all else", sailing.get(), 1, ErrorCode::DrydockFull},
      {"the ship being sailed", sailing.get(), 5, ErrorCode::DrydockCurrentShip},
      {"cargo aboard", loaded.get(), 5, ErrorCode::DrydockInventoryNotEmpty},
      {"parked elsewhere", elsewhere.get(), 5, ErrorCode::DrydockShipNotPresent},
      {"the capital in other letter case", otherCase.get(), 5, ErrorCode::DrydockShipNotPresent},
      {"parked in the capital", inCapital.get(), 5, ErrorCode::None},
      {"not parked anywhere", unparked.get(), 5, ErrorCode::None},
  };
  for (const Case& c : cases) EXPECT_EQ(drydock->canStoreShip(*c.candidate, *owner, c.maxShips), c.expected) << c.label;
  EXPECT_STREQ(drydock->getLocation(), "PortA");
}

TEST_F(Drydock, WithoutACapitalOnlyShipsThatAreNotParkedCanBeStored) {
  addPort("London", qenEnums::ENGLAND, {"Capital"});
  EXPECT_EQ(drydock->canStoreShip(*ship("London"), *owner, 5), ErrorCode::DrydockShipNotPresent);
  EXPECT_TRUE(loggedAt("qenDrydock::getLocation() failed to find capital for nation SPAIN.", LogSevAssert))
      << log.dump();
  EXPECT_EQ(drydock->canStoreShip(*ship(""), *owner, 5), ErrorCode::None);
}

TEST_F(Drydock, TheConfiguredSlotCountLimitsTheDrydock) {
  igSmartPointer<qenShipConfiguration> saved = g_pShipConfig;
  g_pShipConfig = qenShipConfiguration::_instantiateRef();
  g_pShipConfig->setMaxDrydockSlots(1);
  drydock->setLocation("PortA");
  EXPECT_EQ(drydock->storeShip(ship("PortA"), *owner), ErrorCode::None);
  EXPECT_EQ(drydock->storeShip(ship("PortA"), *owner), ErrorCode::DrydockFull);
  EXPECT_TRUE(loggedAt("qenDryDock::storeShip() failed to store ship '' for character '", LogSevError)) << log.dump();
  EXPECT_TRUE(loggedAt("' due to error: DrydockFull (", LogSevError)) << log.dump();
  g_pShipConfig = saved;
}

TEST_F(Drydock, StoringLocksTheHoldAndEveryMoveIsAnEvent) {
  EventLogScope events({"drydock_store", "drydock_withdraw", "ship_scuttled"});
  drydock->setLocation("PortA");
  deed->setLocalId(9);
  igSmartPointer<qenCombatant> laidUp = ship("PortA");
  ASSERT_EQ(drydock->storeShip(laidUp, *owner, 3), ErrorCode::None);
  EXPECT_EQ(laidUp->getParent(), drydock->getShips());
  const qenContainerPermissions* rights = laidUp->getInventory()->getContainerPermissions();
  EXPECT_EQ(rights->getCharacterLocalID(), 31);
  EXPECT_TRUE(rights->getOnPlayer());
  EXPECT_FALSE(rights->getAdd() || rights->getRemove() || rights->getUse());
  EXPECT_STREQ(laidUp->getGarageLocation(), "PortA") << "kept for parking it again";

  igSmartPointer<qenCombatant> stranger = ship("PortA");
  EXPECT_EQ(drydock->withdrawShip(*stranger, *owner), ErrorCode::ItemNotOwned);
  EXPECT_FALSE(drydock->scuttleShip(*stranger, *owner));
  EXPECT_TRUE(loggedAt("qenDrydock::scuttleShip() failed for ", LogSevWarning)) << log.dump();
  EXPECT_TRUE(loggedAt(" with error ItemNotOwned (", LogSevWarning)) << log.dump();

  EXPECT_EQ(drydock->withdrawShip(*laidUp, *owner), ErrorCode::None);
  EXPECT_EQ(drydock->getShips()->getCount(), 0);
  ASSERT_EQ(drydock->storeShip(laidUp, *owner, 3), ErrorCode::None);
  EXPECT_TRUE(drydock->scuttleShip(*laidUp, *owner));
  EXPECT_EQ(drydock->getShips()->getCount(), 0);

  const std::string deedId = std::to_string(deed->getId());
  EXPECT_EQ(events.events(31), (std::vector<std::string>{
                                   "EXEC Flog_drydock_store, 31, " + deedId,
                                   "EXEC Flog_drydock_withdraw, 31, " + deedId,
                                   "EXEC Flog_drydock_store, 31, " + deedId,
                                   "EXEC Flog_drydock_withdraw, 31, " + deedId,
                                   "EXEC Flog_ship_scuttled, 31, " + deedId,
                               }));
}

}  // namespace drydockTest
