// The garage's slots: parking up to the slot count, taking ships out where they lie, replacing a
// slot's ship, and which ships and items are usable at the current port; the holds' rights by
// zone and port, scuttling with insurance, the skirmish slot and ships made from deeds.
#include <gtest/gtest.h>

#include <string>

#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "tests/GameModel/character/CharacterTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace garageTest {

class GarageSlots : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    owner = makeCharacter();
    garage = owner->getGarage();
    garage->setCurrentLocation("Tortuga");
  }
  void TearDown() override {
    owner = nullptr;
    CharacterTest::TearDown();
  }
  igSmartPointer<qenCombatant> ship(const char* type) {
    igSmartPointer<qenCombatant> s = qenCombatant::_instantiateRef();
    s->setConstantsName(type);
    return s;
  }
  igSmartPointer<qenCharacter> owner;
  qenGarage* garage = nullptr;
};

TEST_F(GarageSlots, AFullGarageRefusesAShipUnlessToldToIgnoreIt) {
  for (const char* type : {"Brig", "Sloop", "Frigate"})
    EXPECT_TRUE(garage->parkCombatant(ship(type).get(), owner.get(), "Tortuga", false));
  EXPECT_TRUE(garage->isFull());
  igSmartPointer<qenCombatant> fourth = ship("Galleon");
  EXPECT_FALSE(garage->parkCombatant(fourth.get(), owner.get(), "Tortuga", false));
  EXPECT_EQ(garage->getCombatantCount(), 3);
  EXPECT_TRUE(garage->parkCombatant(fourth.get(), owner.get(), "Tortuga", true));
  EXPECT_EQ(garage->findCombatant(fourth.get()), 3);
  EXPECT_FALSE(garage->parkCombatant(ship("Junk").get(), nullptr, "Tortuga", true));
}

TEST_F(GarageSlots, TakingAShipOutMovesTheLaterSlotsUpAndOnlyWhereItLies) {
  igSmartPointer<qenCombatant> a = ship("Brig"), b = ship("Sloop"), c = ship("Frigate");
  garage->parkCombatant(a.get(), owner.get(), "Tortuga", false);
  garage->parkCombatant(b.get(), owner.get(), "Havana", false);
  garage->parkCombatant(c.get(), owner.get(), "tortuga", false);
  EXPECT_EQ(garage->findLocalCombatant(), 0);
  EXPECT_FALSE(garage->matchesGarageLocation(1));
  EXPECT_FALSE(garage->matchesGarageLocation(5));                   // out of range, logged
  EXPECT_EQ(garage->removeCombatant(1, owner.get(), ""), nullptr);  // lies in Havana
  EXPECT_EQ(garage->removeCombatant(0, owner.get(), "").get(), a.get());
  EXPECT_TRUE(a->_garageLocation.isEmpty());
  EXPECT_EQ(garage->peekCombatant(0), b.get());
  EXPECT_EQ(garage->peekCombatant(1), c.get());
  EXPECT_EQ(garage->peekCombatant(2), nullptr);
  EXPECT_EQ(garage->findLocalCombatant(), 1);
}

TEST_F(GarageSlots, ReplacingWithEqualLocationsClearsTheOldShipsLocation) {
  struct Case {
    const char* newLocation;
    const char* oldLocation;
    const char* oldShipKeeps;
  };
  const Case cases[] = {{"Tortuga", "TORTUGA", nullptr}, {"Havana", "Tortuga", "Tortuga"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newLocation);
    garage->getCombatantList()->removeAll(false);
    igSmartPointer<qenCombatant> old = ship("Brig"), replacement = ship("Sloop");
    garage->parkCombatant(old.get(), owner.get(), "Tortuga", false);
    igSmartPointer<qenCombatant> out =
        garage->replaceCombatant(0, replacement.get(), owner.get(), c.newLocation, c.oldLocation, true);
    EXPECT_EQ(out, old);
    EXPECT_EQ(garage->peekCombatant(0), replacement.get());
    EXPECT_STREQ(replacement->getGarageLocation(), c.newLocation);
    if (c.oldShipKeeps)
      EXPECT_STREQ(old->getGarageLocation(), c.oldShipKeeps);
    else
      EXPECT_TRUE(old->_garageLocation.isEmpty());
  }
}

TEST_F(GarageSlots, ItemsAreFoundOnlyInTheHoldsOfShipsAtThisPort) {
  igSmartPointer<qenInventoryType> rum = qenInventoryType::_instantiateRef();
  igSmartPointer<qenCombatant> away = ship("Brig"), here = ship("Sloop");
  garage->parkCombatant(away.get(), owner.get(), "Havana", false);
  garage->parkCombatant(here.get(), owner.get(), "Tortuga", false);
  igSmartPointer<qenInventoryUnit> awayRum = qenInventoryUnit::_instantiateRef();
  awayRum->setCargoType(rum.get());
  away->getInventory()->addItem(CContainerFlogHelper("test"), awayRum.get(), 1);
  qenContainer* where = nullptr;
  EXPECT_EQ(garage->findLocalItem(rum.get(), &where), nullptr);
  igSmartPointer<qenInventoryUnit> hereRum = qenInventoryUnit::_instantiateRef();
  hereRum->setCargoType(rum.get());
  here->getInventory()->addItem(CContainerFlogHelper("test"), hereRum.get(), 1);
  EXPECT_EQ(garage->findLocalItem(rum.get(), &where), hereRum.get());
  EXPECT_EQ(where, here->getInventory());
}

// A garage whose character stands in a zone: the encounter (by its name's zone type) and the
// room manager's port are set per test and restored afterwards.
class GarageRights : public GarageSlots {
 protected:
  void SetUp() override {
    GarageSlots::SetUp();
    savedEncounter = qenEncounter::s_encounter;
    encounter = qenEncounter::_instantiateRef();
    qenEncounter::s_encounter = encounter;
    owner->setPid(4);
    owner->setLocalId(77);
  }
  void TearDown() override {
    qenEncounter::s_encounter = savedEncounter;
    GarageSlots::TearDown();
  }
  static std::string rights(const qenCombatant* ship) {
    const qenContainerPermissions* p = ship->getInventory()->getContainerPermissions();
    return std::string(p->getAdd() ? "a" : "-") + (p->getRemove() ? "r" : "-") + (p->getUse() ? "u" : "-") +
           (p->getOnPlayer() ? " player " : " npc ") + std::to_string(p->getCharacterLocalID());
  }
  igSmartPointer<qenEncounter> savedEncounter;
  igSmartPointer<qenEncounter> encounter;
};

TEST_F(GarageRights, AHoldIsUsableOnlyInItsOwnPortOfAPersistentZone) {
  struct Case {
    const char* zone;
    const char* parkedAt;
    const char* expected;
  } cases[] = {
      {"PCaribbean", "Tortuga", "aru player 77"}, {"PCaribbean", "tortuga", "aru player 77"},
      {"PCaribbean", "Havana", "--- player 77"},  {"AdHoc_3", "Tortuga", "--- player 77"},
      {nullptr, "Tortuga", "--- player 77"},  // no encounter at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone ? c.zone : "none") + " " + c.parkedAt);
    garage->removeAllCombatants();
    qenEncounter::s_encounter = c.zone ? encounter : nullptr;
    encounter->setName(c.zone);
    igSmartPointer<qenCombatant> parked = ship("Brig");
    ASSERT_TRUE(garage->parkCombatant(parked.get(), owner.get(), c.parkedAt, false));
    EXPECT_EQ(rights(parked.get()), c.expected);
  }
}

TEST_F(GarageRights, EnteringAnotherPortMovesTheRightsWithIt) {
  encounter->setName("PCaribbean");
  igSmartPointer<qenCombatant> here = ship("Brig"), there = ship("Sloop");
  garage->parkCombatant(here.get(), owner.get(), "Tortuga", false);
  garage->parkCombatant(there.get(), owner.get(), "Havana", false);
  igSmartPointer<qenRoomMgrBase> saved = qenRoomMgrBase::getInstance();
  igSmartPointer<qenTestCharacterRoomMgr> rooms = qenTestCharacterRoomMgr::_instantiateRef();
  igSmartPointer<qenEncounterInfo> info = qenEncounterInfo::_instantiateRef();
  info->setLandmarkName("Havana");
  rooms->setInfo(info.get());
  qenRoomMgrBase::setInstance(rooms.get());
  garage->init(owner.get());
  qenRoomMgrBase::setInstance(saved.get());
  EXPECT_STREQ(garage->getCurrentLocation(), "Havana");
  EXPECT_EQ(rights(here.get()), "--- player 77");
  EXPECT_EQ(rights(there.get()), "aru player 77");
}

TEST_F(GarageRights, ScuttlingNeedsAnEmptyHoldAndPaysForEveryLifeAndTheOutfittingOnce) {
  igSmartPointer<qenTestCharacterListener> listener = qenTestCharacterListener::_instantiateRef();
  owner->addListener(listener);
  igSmartPointer<qenCombatant> kept = ship("Sloop"), sunk = ship("Brig");
  garage->parkCombatant(kept.get(), owner.get(), "Tortuga", false);
  garage->parkCombatant(sunk.get(), owner.get(), "Tortuga", false);
  garage->setSkirmishOverrideSlot(1, owner.get());

  igSmartPointer<qenCombatant> stranger = ship("Junk");
  EXPECT_FALSE(garage->scuttleCombatant(stranger.get(), owner.get()));
  EXPECT_TRUE(loggedAt("tried to scuttle a Junk that is not in the garage.", LogSevAssert)) << log.dump();

  // Cargo aboard: refused.
  igSmartPointer<qenInventoryType> rum = qenInventoryType::_instantiateRef();
  igSmartPointer<qenInventoryUnit> barrels = rum->createUnit(3, 1);
  sunk->getInventory()->addItem(CContainerFlogHelper("test"), barrels.get(), 3);
  EXPECT_FALSE(garage->scuttleCombatant(sunk.get(), owner.get()));
  EXPECT_TRUE(
      loggedAt("tried to scuttle a combatant that did not have an empty inventory.  The client should not "
               "allow this.",
               LogSevWarning))
      << log.dump();
  sunk->getInventory()->removeItem(CContainerFlogHelper("test"), barrels.get());

  // Equipped permanent outfitting may stay aboard and is insured once.
  igSmartPointer<qenEconomyConfig> economy = qenEconomyConfig::_instantiateRef();
  qenEconomyConfig::initialize(economy.get());
  igSmartPointer<qenModType> hull = qenModType::_instantiateRef();
  hull->_permanent = true;
  hull->setMinProductionCost(100);  // insured at 0.9 x 100
  igSmartPointer<qenInventoryUnit> planks = hull->createUnit(1, 1);
  sunk->getInventory()->addItem(CContainerFlogHelper("test"), planks.get(), 1);
  planks->setEquipSlot(0);
  sunk->setLives(3);

  const int64_t before = owner->getShipMoney();
  EXPECT_TRUE(garage->scuttleCombatant(sunk.get(), owner.get()));
  qenEconomyConfig::cleanup();
  EXPECT_EQ(garage->findCombatant(sunk.get()), -1);
  EXPECT_EQ(garage->getSkirmishOverrideSlot(), -1) << "the chosen ship is gone";
  // No ship constants: the ship itself is worth nothing, whatever its lives.
  EXPECT_EQ(owner->getShipMoney() - before, 90);
  auto heard = [&](const std::string& text) {
    for (const std::string& p : listener->packets)
      if (p.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(heard("NotifyShipScuttled"));
  EXPECT_TRUE(heard("InsurancePaidScuttled"));
  EXPECT_TRUE(heard("90"));
  EXPECT_TRUE(loggedAt(
      "Scuttling " + std::string(static_cast<const char*>(owner->getDisplayName())) + "'s Brig in slot 1", LogSevInfo))
      << log.dump();
}

TEST_F(GarageRights, TheSkirmishSlotMustExistAndFollowsItsShip) {
  igSmartPointer<qenCombatant> a = ship("Brig"), b = ship("Sloop"), c = ship("Frigate");
  for (qenCombatant* s : {a.get(), b.get(), c.get()}) garage->parkCombatant(s, owner.get(), "Tortuga", false);
  c->setCombatantName("Swift");
  c->setDeedName("Frigate_deed");

  garage->makeClean(true);
  log.clear();
  garage->setSkirmishOverrideSlot(-1, owner.get());  // already none: nothing at all
  EXPECT_TRUE(LogCapture::lines().empty()) << log.dump();
  for (int refused : {3, -2}) {
    garage->setSkirmishOverrideSlot(refused, owner.get());
    EXPECT_EQ(garage->getSkirmishOverrideSlot(), -1) << refused;
  }
  garage->setSkirmishOverrideSlot(2, owner.get());
  EXPECT_TRUE(loggedAt(std::string(static_cast<const char*>(owner->getDisplayName())) +
                           " - Setting skirmish override slot from -1 - none (none) to 2 - Swift (Frigate_deed)",
                       LogSevInfo))
      << log.dump();
  EXPECT_TRUE(garage->isSkirmishCombatant(c.get()));

  // Slots are positions: removing an earlier ship moves the choice with its ship.
  garage->removeCombatant(0, owner.get(), "");
  EXPECT_EQ(garage->getSkirmishOverrideSlot(), 1);
  EXPECT_TRUE(garage->isSkirmishCombatant(c.get()));
  garage->removeCombatant(1, owner.get(), "");
  EXPECT_EQ(garage->getSkirmishOverrideSlot(), -1);

  EXPECT_EQ(garage->findClosestCombatant(igVec3f{5.0F, 0.0F, 9.0F}), 0);
  garage->removeAllCombatants();
  EXPECT_EQ(garage->getCombatantCount(), 0);
  EXPECT_EQ(garage->findClosestCombatant(igVec3f{}), -1);
}

TEST_F(GarageRights, ParkingByDeedMakesTheShipWithTheNextContainerNumber) {
  EXPECT_FALSE(garage->parkCombatant("", owner.get(), "Tortuga"));
  EXPECT_FALSE(garage->parkCombatant("Ghost_deed", owner.get(), "Tortuga"));
  publishShipTypes({"Sloop"});
  igSmartPointer<qenCombatantDeed> deed = addStatic<qenCombatantDeed>(391, "Sloop_deed");
  deed->setCombatantType("Sloop");
  const unsigned next = owner->getNextContainerID();
  ASSERT_TRUE(garage->parkCombatant("Sloop_deed", owner.get(), "Tortuga")) << log.dump();
  const qenCombatant* made = garage->peekCombatant(0);
  EXPECT_EQ(made->getContainerID(), static_cast<int32_t>(next));
  EXPECT_STREQ(made->getGarageLocation(), "Tortuga");
  EXPECT_TRUE(made->getInventory()->getContainerPermissions()->getOnPlayer());
  garage->removeAllCombatants();
}

}  // namespace garageTest
