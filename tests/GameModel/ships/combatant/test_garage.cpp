// The garage's slots: parking up to the slot count, taking ships out where they lie, replacing a
// slot's ship, and which ships and items are usable at the current port.
#include <gtest/gtest.h>

#include "GameModel/ships/combatant/qenGarage.h"
#include "tests/GameModel/character/CharacterTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace {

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

}  // namespace
