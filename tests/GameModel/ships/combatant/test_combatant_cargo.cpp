// What a ship's hold gives up: the surrender lists for a fraction, handing them over, and the
// lives that scale the insurance.
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/items/loot/qenLootPackage.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace combatantCargoTest {

class CombatantCargo : public GameModelTest {
 protected:
  qenInventoryType* type(const char* name, bool tradable, bool secured = false, float weight = 1.0F) {
    igSmartPointer<qenInventoryType> t = qenInventoryType::_instantiateRef();
    t->setName(name);
    t->setTradable(tradable);
    t->_secured = secured;
    t->_weightPerUnit = weight;
    types.push_back(t);
    return t.get();
  }
  void stock(qenInventoryType* t, int count) {
    igSmartPointer<qenInventoryUnit> unit = qenInventoryUnit::_instantiateRef();
    unit->setCargoType(t);
    ship->getInventory()->addItem(CContainerFlogHelper("test"), unit.get(), count);
  }
  static std::map<std::string, int> tally(const qenInventoryTypeList* list) {
    std::map<std::string, int> out;
    for (int i = 0; i < list->getCount(); ++i) ++out[list->get(i)->getName()];
    return out;
  }
  igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
  std::vector<igSmartPointer<qenInventoryType>> types;
};

TEST_F(CombatantCargo, SurrenderListsTakeTheTruncatedShareAndDrawTheScarceTypes) {
  struct Case {
    float fraction;
    std::map<std::string, int> surrendered;
    std::map<std::string, int> destroyed;
  } cases[] = {
      // Nothing whole at 0, and every leftover is removed again.
      {0.0F, {}, {}},
      // 10 rum at a quarter: 2.5 truncated; 3 silk all go to the draw, which keeps one.
      {0.25F, {{"rum", 2}, {"silk", 1}}, {{"orders", 1}}},
      {1.0F, {{"rum", 10}, {"silk", 3}}, {{"orders", 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fraction);
    ship = qenCombatant::_instantiateRef();
    types.clear();
    stock(type("rum", true), 10);
    stock(type("silk", true), 3);
    stock(type("orders", false), 4);
    stock(type("gold", true, true), 50);  // secured: never surrendered
    seedRand(7);
    const float weight = ship->calcSurrenderItemList(c.fraction);
    EXPECT_EQ(tally(ship->getSurrenderItemList()), c.surrendered);
    EXPECT_EQ(tally(ship->getDestroyItemList()), c.destroyed);
    int listed = 0;
    for (const auto& [name, count] : c.surrendered) listed += count;
    EXPECT_EQ(weight, static_cast<float>(listed));
    // Entries of one type stand together.
    const qenInventoryTypeList* list = ship->getSurrenderItemList();
    for (int i = 2; i < list->getCount(); ++i)
      if (list->get(i) == list->get(i - 2)) EXPECT_EQ(list->get(i - 1), list->get(i));
  }
}

TEST_F(CombatantCargo, TheDrawRemovesRoundedShareOfTheLeftovers) {
  stock(type("silk", true), 3);
  // 3 silk at a quarter: roundf(0.75 * 3) = 2 removed, one stays, whatever the seed.
  for (unsigned seed : {1U, 2U, 3U, 99U}) {
    seedRand(seed);
    ship->calcSurrenderItemList(0.25F);
    EXPECT_EQ(ship->getSurrenderItemList()->getCount(), 1) << seed;
  }
}

TEST_F(CombatantCargo, SurrenderHandsOverWhatLeftTheHoldAndDestroysTheRest) {
  qenInventoryType* rum = type("rum", true);
  qenInventoryType* orders = type("orders", false);
  qenInventoryType* gold = type("gold", true, true);
  stock(rum, 10);
  stock(orders, 8);
  stock(gold, 5);
  igSmartPointer<qenLootPackage> package = qenLootPackage::_instantiateRef();
  ship->surrenderCargo(package.get(), 0.5F, "surrender");
  ASSERT_EQ(package->getStackCount(), 1);
  EXPECT_EQ(package->getStack(0)->getCargoType(), rum);
  EXPECT_EQ(package->getStack(0)->getAmount(), 5);
  qenContainer* hold = ship->getInventory();
  EXPECT_EQ(hold->containsItemCount(rum, 0), 5);
  EXPECT_EQ(hold->containsItemCount(orders, 0), 4);
  EXPECT_EQ(hold->containsItemCount(gold, 0), 5);
  EXPECT_EQ(ship->getSurrenderItemList()->getCount(), 0);
  EXPECT_EQ(ship->getSurrenderItemPercent(), 0.0F);
}

TEST_F(CombatantCargo, ListsForTheSameFractionAreReusedAndAnotherOrNaNRecomputes) {
  qenInventoryType* rum = type("rum", true);
  stock(rum, 10);
  ship->calcSurrenderItemList(0.5F);
  // The hold changes after the lists were made: the same fraction still hands over the old list.
  stock(type("silk", true), 10);
  igSmartPointer<qenLootPackage> same = qenLootPackage::_instantiateRef();
  ship->surrenderCargo(same.get(), 0.5F, "surrender");
  EXPECT_EQ(same->getStackCount(), 1);

  ship->calcSurrenderItemList(std::numeric_limits<float>::quiet_NaN());
  igSmartPointer<qenLootPackage> other = qenLootPackage::_instantiateRef();
  ship->surrenderCargo(other.get(), 0.5F, "surrender");
  EXPECT_EQ(other->getStackCount(), 2) << "a NaN fraction never matches";
}

TEST_F(CombatantCargo, LivesNeverFallBelowZero) {
  ship->setLives(2);
  ship->adjustLives(-5);
  EXPECT_EQ(ship->getLives(), 0);
  ship->adjustLives(3);
  EXPECT_EQ(ship->getLives(), 3);
}

}  // namespace combatantCargoTest
