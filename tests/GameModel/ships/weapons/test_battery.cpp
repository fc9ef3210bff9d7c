// Batteries: the reload cycle on a frozen clock, ready guns, loading and using ammunition from the
// hold, ranges and the range, aim and tracking modifiers, damage ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/ships/weapons/qenBattery.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/GameModelTestSupport.h"

namespace Zez::Qen {
// The ship summary with working guns per battery index set by the test.
class qenTestGunSummary : public qenCombatantDamageSummary {
  IG_DECLARE_CLASS(qenTestGunSummary, qenCombatantDamageSummary)

 public:
  std::map<int, float> guns;
  float getIntegrity(qenEnums::DamageArea area, int index) const override {
    if (area != qenEnums::DAMAGE_AREA_BATTERIES) return 0.0f;
    const auto found = guns.find(index);
    return found == guns.end() ? 0.0f : found->second;
  }
  float getMaxIntegrity(qenEnums::DamageArea, int) const override { return 0.0f; }
};
IG_IMPLEMENT_CLASS(qenTestGunSummary, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestGunSummary)
}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace batteryTest {

// One battery of a standard cannon type (10 s single reload, 10 s reload of the rest, 10 s aim;
// 10 m, 50 m and 100 m ranges) at position 2, with a hold and working guns the test sets.
class BatteryTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    savedConfig = g_pCombatConfig;
    savedMods = qenModManager::s_pInstance;
    g_pCombatConfig = qenCombatConfig::_instantiateRef();
    qenModManager::s_pInstance = qenModManager::_instantiateRef();
    qenModManager::getInstance()->setShotTypes(shots);

    freeShot = shot(qenEnums::CANNON, -1, "Free");
    for (int8_t id = 0; id < 4; ++id) shots->append(shot(qenEnums::CANNON, id, "Filler"), true);
    round = shot(qenEnums::CANNON, 4, "Round");
    chain = shot(qenEnums::CANNON, 5, "Chain");
    grape = shot(qenEnums::SWIVEL, 6, "Grape");
    for (qenCannonShotType* s : {round.get(), chain.get(), grape.get()}) shots->append(s, true);

    cannon->setName("Long Nine");
    cannon->_category = qenCannonType::Standard;
    cannon->setMagicShot(freeShot);
    cannon->_minRangeM = 10;
    cannon->_midRangeM = 50;
    cannon->_maxRangeM = 100;
    cannon->_minRangeAttackMod = 10;
    cannon->_midRangeAttackMod = 0;
    cannon->_maxRangeAttackMod = -10;
    position->setPosition(2);
    position->setDisplayName("Port Battery");
    position->setMaxCannonCount(12);
    position->_cannonType = cannon;
    battery->setPosition(position);
    summary->guns[2] = 5.0f;
    addClass(130, qenBattery::getClassMetaSafe());
    addClass(131, qenCombatPool::getClassMetaSafe());
    battery->addToDatabase(-1);
    battery->init(hold, summary, nullptr);
  }
  void TearDown() override {
    battery = nullptr;
    summary = nullptr;
    hold = nullptr;
    g_pCombatConfig = savedConfig;
    qenModManager::s_pInstance = savedMods;
    GameModelTest::TearDown();
  }
  static igSmartPointer<qenCannonShotType> shot(qenEnums::GUNSTYLE style, int8_t id, const char* name) {
    igSmartPointer<qenCannonShotType> made = qenCannonShotType::_instantiateRef();
    made->_gunStyle = style;
    made->setShotTypeId(id);
    made->setName(name);
    return made;
  }
  void stock(qenCannonShotType* type, int count) {
    igSmartPointer<qenInventoryUnit> unit = qenInventoryUnit::_instantiateRef();
    unit->setCargoType(type);
    hold->addItem(CContainerFlogHelper("test"), unit.get(), count);
  }
  static bool dirty(const qenSharedObject* object) { return object->getFlag(SO_UpdateDirty); }

  igSmartPointer<qenCombatConfig> savedConfig;
  igSmartPointer<qenModManager> savedMods;
  igSmartPointer<qenCannonShotTypeList> shots = qenCannonShotTypeList::_instantiateRef();
  igSmartPointer<qenCannonShotType> freeShot, round, chain, grape;
  igSmartPointer<qenCannonType> cannon = qenCannonType::_instantiateRef();
  igSmartPointer<qenBatteryPosition> position = qenBatteryPosition::_instantiateRef();
  igSmartPointer<qenContainer> hold = qenContainer::_instantiateRef();
  igSmartPointer<qenTestGunSummary> summary = qenTestGunSummary::_instantiateRef();
  igSmartPointer<qenBattery> battery = qenBattery::_instantiateRef();
};

TEST_F(BatteryTest, TheCyclePassesThroughItsPhasesAndReadiesGunsInTurn) {
  EXPECT_EQ(battery->getState(), qenEnums::CANNON_READY) << "a new battery is ready at once";
  EXPECT_FLOAT_EQ(battery->getCombatPoolMaxValue(0, true), 30.0f);
  const struct {
    float value;
    qenEnums::CANNON_STATE state;
    float single, last, aim;  // time remaining per phase
    float overall;
    int ready;  // of 5 working guns
  } cases[] = {
      {30.0f, qenEnums::CANNON_RELOAD_SINGLE, 10.0f, 10.0f, 10.0f, 0.0f, 0},
      {25.0f, qenEnums::CANNON_RELOAD_SINGLE, 5.0f, 10.0f, 10.0f, 1.0f / 6.0f, 0},
      {20.0f, qenEnums::CANNON_RELOAD_ALL, 0.0f, 10.0f, 10.0f, 1.0f / 3.0f, 1},
      {15.0f, qenEnums::CANNON_RELOAD_ALL, 0.0f, 5.0f, 10.0f, 0.5f, 3},
      {10.5f, qenEnums::CANNON_RELOAD_ALL, 0.0f, 0.5f, 10.0f, 0.65f, 4},
      {5.0f, qenEnums::CANNON_AIM, 0.0f, 0.0f, 5.0f, 5.0f / 6.0f, 5},
      {0.0f, qenEnums::CANNON_READY, 0.0f, 0.0f, 0.0f, 1.0f, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    battery->setCombatPoolValue(0, c.value);
    EXPECT_EQ(battery->getState(), c.state);
    EXPECT_FLOAT_EQ(battery->getSingleReloadTimeRemaining(), c.single);
    EXPECT_FLOAT_EQ(battery->getLastReloadTimeRemaining(), c.last);
    EXPECT_FLOAT_EQ(battery->getAimTimeRemaining(), c.aim);
    EXPECT_NEAR(battery->getOverallPercent(), c.overall, 1e-6);
    EXPECT_EQ(battery->getReadyCount(), c.ready);
  }
  EXPECT_EQ(log.count(LogSevAssert), 0);
}

TEST_F(BatteryTest, TheCycleRunsOnTheClockAtTheShipsShotsAndConfigurationsRate) {
  setClock(100000);
  battery->forceReload(0.0f);
  EXPECT_FLOAT_EQ(battery->getCombatPoolValue(0), 30.0f);
  setClock(112500);
  EXPECT_FLOAT_EQ(battery->getCombatPoolValue(0), 17.5f);
  EXPECT_EQ(battery->getState(), qenEnums::CANNON_RELOAD_ALL);

  // A slower shot and a faster configuration: the rate is the product, taken when the pool is set.
  stock(round, 10);
  round->_reloadTimeMult = 0.5f;
  g_pCombatConfig->setReloadMult(4.0f);
  battery->setAmmoType(round, false);
  EXPECT_FLOAT_EQ(battery->getReloadMult(), 2.0f);
  battery->forceReload(0.0f);
  setClock(120000);
  EXPECT_FLOAT_EQ(battery->getCombatPoolValue(0), 15.0f);
  setClock(200000);
  EXPECT_EQ(battery->getState(), qenEnums::CANNON_READY);
  EXPECT_FLOAT_EQ(battery->getCombatPoolValue(0), 0.0f) << "the pool stays at 0";

  // Without a combat configuration the rate falls back to 1, with a warning.
  g_pCombatConfig = nullptr;
  EXPECT_FLOAT_EQ(battery->getReloadMult(), 1.0f);
  EXPECT_TRUE(log.contains("Battery trying to calculate reload multiplier with invalid combat config"));
}

TEST_F(BatteryTest, WithoutAnyAmmunitionTheCycleFreezesAndTheGunsDoNothing) {
  cannon->setMagicShot(nullptr);
  EXPECT_EQ(battery->getAmmoType(), nullptr);
  EXPECT_FLOAT_EQ(battery->getReloadMult(), 0.0f);
  setClock(10000);
  battery->forceReload(0.0f);
  setClock(60000);
  EXPECT_FLOAT_EQ(battery->getCombatPoolValue(0), 30.0f);
  EXPECT_EQ(battery->getRangeAttackMod(3000.0f, 0, 0, 0), 0);
  float high = -1.0f, low = -1.0f;
  battery->getDamageRange(high, low);
  EXPECT_FLOAT_EQ(high, 0.0f);
  EXPECT_FLOAT_EQ(low, 0.0f);
}

TEST_F(BatteryTest, ReadyGunsFollowTheWorkingCannons) {
  const struct {
    float guns;  // the damage summary's integrity of this battery
    float value;
    int ready;
  } cases[] = {
      {0.0f, 0.0f, 0},   {0.0f, 5.0f, 0},   {0.0f, 15.0f, 0}, {0.4f, 0.0f, 1},
      {10.0f, 15.0f, 5}, {10.0f, 19.9f, 1}, {1.0f, 15.0f, 1}, {2.5f, 5.0f, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.guns << " guns at " << c.value);
    summary->guns[2] = c.guns;
    battery->setCombatPoolValue(0, c.value);
    EXPECT_EQ(battery->getReadyCount(), c.ready);
  }
  EXPECT_EQ(battery->getCannonCount(), 3) << "a damaged gun still counts: integrity rounds up";
  EXPECT_EQ(battery->getMaxCannonCount(), 12);
  cannon->_shotWeight = 9.0f;
  EXPECT_FLOAT_EQ(battery->getThrowWeight(), 27.0f);
}

TEST_F(BatteryTest, APhaseWithoutLengthCountsAsDoneAndAZeroWidthBandGivesTheNearModifier) {
  cannon->_lastGunReload = 0.0f;
  summary->guns[2] = 4.0f;
  battery->setCombatPoolValue(0, 0.0f);
  EXPECT_FLOAT_EQ(battery->getLastGunPercent(), 1.0f);
  EXPECT_EQ(battery->getReadyCount(), 4);
  EXPECT_TRUE(log.contains("last gun reload for Long Nine is invalid: 0.000000"));

  cannon->_singleGunReload = 0.0f;
  cannon->_aimTime = 0.0f;
  battery->forceReload(0.0f);
  EXPECT_FLOAT_EQ(battery->getOverallPercent(), 1.0f);
  EXPECT_EQ(battery->getState(), qenEnums::CANNON_READY);

  cannon->_minRangeM = 50;
  cannon->_midRangeM = 50;
  cannon->_maxRangeM = 50;
  for (float range : {0.0f, 5000.0f, 9000.0f}) EXPECT_EQ(battery->getRangeAttackMod(range, 2, 1, 0), 12);
}

TEST_F(BatteryTest, LoadingAmmunitionChecksTheHoldAndTheGunStyle) {
  stock(round, 20);
  stock(grape, 20);
  battery->makeClean(false);

  battery->setAmmoType(chain, false);  // none in the hold
  EXPECT_EQ(battery->getLoadedAmmoType(), nullptr);
  EXPECT_EQ(battery->getAmmoType(), freeShot.get());
  EXPECT_FALSE(dirty(battery)) << "free ammunition was already loaded";
  battery->setAmmoType(grape, false);  // a swivel shot
  EXPECT_EQ(battery->getLoadedAmmoType(), nullptr);
  battery->setAmmoType(freeShot, false);
  EXPECT_EQ(battery->getLoadedAmmoType(), nullptr);
  EXPECT_FALSE(dirty(battery));

  battery->setAmmoType(round, false);
  EXPECT_EQ(battery->getAmmoType(), round.get());
  EXPECT_TRUE(dirty(battery));
  EXPECT_TRUE(log.contains("qenBattery 0 (position 2): Setting ammo to: Round"));
  battery->makeClean(false);
  battery->setCombatPoolValue(0, 7.0f);
  battery->setAmmoType(round, true);
  EXPECT_FALSE(dirty(battery)) << "the same shot again changes nothing";
  EXPECT_FLOAT_EQ(battery->getCombatPoolValue(0), 7.0f);

  EXPECT_TRUE(battery->canLoadAmmo(-1));
  EXPECT_TRUE(battery->canLoadAmmo(4));
  EXPECT_FALSE(battery->canLoadAmmo(5));
  EXPECT_FALSE(battery->canLoadAmmo(6));
  EXPECT_FALSE(battery->canLoadAmmo(99));
  EXPECT_EQ(battery->findAmmo(4), hold->findByType(round));
}

TEST_F(BatteryTest, ChangingAmmunitionWithResetRestartsTheCycleAsFarAsItHadGone) {
  stock(round, 20);
  stock(chain, 20);
  const struct {
    float before;
    float after;
  } cases[] = {{0.0f, 20.0f}, {5.0f, 20.0f}, {15.0f, 20.0f}, {25.0f, 30.0f}, {30.0f, 30.0f}};
  bool useRound = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    battery->setCombatPoolValue(0, c.before);
    battery->setAmmoType(useRound ? round.get() : chain.get(), true);
    useRound = !useRound;
    EXPECT_FLOAT_EQ(battery->getCombatPoolValue(0), c.after);
  }
}

TEST_F(BatteryTest, AVolleyTakesItsRoundsAndFallsBackToFreeShotWhenTooFewStay) {
  summary->guns[2] = 10.0f;
  stock(round, 4);
  battery->setAmmoType(round, false);
  bool outOfAmmo = false;
  EXPECT_EQ(battery->consumeAmmo(outOfAmmo, false), 10) << "nothing is taken unless asked";
  EXPECT_EQ(battery->countAmmoAvailable(), 4);
  EXPECT_FALSE(outOfAmmo);

  EXPECT_EQ(battery->consumeAmmo(outOfAmmo, true), 4);
  EXPECT_EQ(hold->containsItemCount(round, 0), 0);
  EXPECT_TRUE(outOfAmmo);
  EXPECT_EQ(battery->getLoadedAmmoType(), nullptr);
  EXPECT_EQ(battery->getAmmoType(), freeShot.get());
  EXPECT_EQ(battery->consumeAmmo(outOfAmmo, true), 10) << "free shot costs nothing";
  EXPECT_FALSE(outOfAmmo);

  stock(chain, 25);
  battery->setAmmoType(chain, false);
  EXPECT_EQ(battery->consumeAmmo(outOfAmmo, true), 10);
  EXPECT_EQ(battery->countAmmoAvailable(), 15);
  EXPECT_FALSE(outOfAmmo);
  EXPECT_TRUE(battery->ammoLoadAvailable(15));
  EXPECT_FALSE(battery->ammoLoadAvailable(16));

  battery->setCombatPoolValue(0, 25.0f);
  EXPECT_EQ(battery->consumeAmmo(outOfAmmo, true), 0) << "no gun is ready during the single-gun reload";

  igSmartPointer<qenBattery> loose = qenBattery::_instantiateRef();
  EXPECT_EQ(loose->consumeAmmo(outOfAmmo, true), 0);
  EXPECT_EQ(loose->countAmmoAvailable(), 0);
  EXPECT_TRUE(log.contains("No ship parent in qenBattery::consumeAmmo"));
  EXPECT_TRUE(log.contains("qenBattery::ammoLoadAvailable(): _ammoSupply is NULL"));
}

TEST_F(BatteryTest, TheRangeModifierFallsFromTheNearBandThroughTheMidPointMeasuredFromZero) {
  // minMod 10 + 2, midMod 0 + 1, maxMod -10 + 0; the mid point is 50 of 100 m (0.5), not of 90.
  const struct {
    float range;
    int mod;
  } cases[] = {
      {0.0f, 12},   {1000.0f, 12}, {3000.0f, 7},    {5000.0f, 2},
      {5500.0f, 1}, {8000.0f, -5}, {10000.0f, -10}, {20000.0f, -10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.range);
    EXPECT_EQ(battery->getRangeAttackMod(c.range, 2, 1, 0), c.mod);
  }
  EXPECT_EQ(log.count(LogSevAssert), 0);

  // With no minimum range the mid range gives the mid modifier exactly.
  cannon->_minRangeM = 0;
  EXPECT_EQ(battery->getRangeAttackMod(5000.0f, 2, 1, 0), 1);
  EXPECT_EQ(battery->getRangeAttackMod(2500.0f, 2, 1, 0), 7);

  // Modifiers that grow with range are logged and used.
  EXPECT_EQ(battery->getRangeAttackMod(10000.0f, -20, 1, 30), 20);
  EXPECT_TRUE(log.contains("Mid range attack mod is out of bounds!!"));
}

TEST_F(BatteryTest, RangesTakeTheShotsAndTheShipsMultipliers) {
  EXPECT_FLOAT_EQ(battery->calculateMinRange(), 1000.0f);
  EXPECT_FLOAT_EQ(battery->calculateMidRange(), 5000.0f);
  EXPECT_FLOAT_EQ(battery->calculateMaxRange(), 10000.0f);

  stock(round, 5);
  round->_minRangeMult = 2.0f;
  round->_midRangeMult = 0.5f;
  round->_maxRangeMult = 1.5f;
  battery->setAmmoType(round, false);
  igSmartPointer<qenMyCombatantConstants> constants = qenMyCombatantConstants::_instantiateRef();
  constants->getCombatConsts()->_cannonMaxRangeMod = 20.0f;  // metres
  constants->getCombatConsts()->_cannonMaxRangeMult = 2.0f;
  constants->getCombatConsts()->_trackingAttackMod = 3;
  cannon->_trackingAttackMod = -1;
  battery->init(hold, summary, constants);
  EXPECT_FLOAT_EQ(battery->calculateMinRange(), 2000.0f);
  EXPECT_FLOAT_EQ(battery->calculateMidRange(), 2500.0f);
  EXPECT_FLOAT_EQ(battery->calculateMaxRange(), (10000.0f + 2000.0f) * 1.5f * 2.0f);
  EXPECT_EQ(battery->getTrackingAttackMod(), 2);

  // The aim bonus grows as the aim phase completes.
  battery->setCombatPoolValue(0, 5.0f);
  EXPECT_EQ(battery->getAimAttackMod(), 5);
  battery->setCombatPoolValue(0, 10.0f);
  EXPECT_EQ(battery->getAimAttackMod(), 0);
}

TEST_F(BatteryTest, DamageRangesTakeTheMultipliersOfWhatTheShotAimsAt) {
  cannon->_damage = 10.0f;
  freeShot->_minArmorMult = 0.5f;
  freeShot->_maxArmorMult = 2.0f;
  freeShot->_minCrewMult = 0.25f;
  freeShot->_maxCrewMult = 3.0f;
  freeShot->_minMastMult = 0.1f;
  freeShot->_maxMastMult = 4.0f;
  const struct {
    qenEnums::AIM_TARGET aim;
    float high, low;
  } cases[] = {{qenEnums::AIM_HULL, 20.0f, 5.0f},
               {qenEnums::AIM_CREW, 30.0f, 2.5f},
               {qenEnums::AIM_SAILS, 40.0f, 1.0f},
               {qenEnums::AIMLESS, 10.0f, 10.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aim);
    freeShot->_aimTarget = c.aim;
    float high = 0.0f, low = 0.0f;
    battery->getDamageRange(high, low);
    EXPECT_FLOAT_EQ(high, c.high);
    EXPECT_FLOAT_EQ(low, c.low);
  }
}

TEST_F(BatteryTest, ABatteryWithoutAPositionIsUnnamedAndNeutral) {
  EXPECT_STREQ(battery->getName(), "Port Battery");
  igSmartPointer<qenBattery> loose = qenBattery::_instantiateRef();
  EXPECT_STREQ(loose->getName(), "Unnamed Battery");
  EXPECT_EQ(loose->getType(), nullptr);
  EXPECT_TRUE(log.contains("Tried to get type from a battery without a position."));
  EXPECT_FLOAT_EQ(loose->getCombatPoolMaxValue(0, true), 0.0f);
  EXPECT_FLOAT_EQ(loose->getSingleGunPercent(), 0.0f);
  EXPECT_FLOAT_EQ(loose->calculateMaxRange(), 0.0f);
  EXPECT_EQ(loose->getCannonCount(), 0);
  EXPECT_EQ(loose->getState(), qenEnums::CANNON_READY);
}

TEST_F(BatteryTest, AReceivedBatteryWiresItsPoolWithoutChangingItsValue) {
  setClock(50000);
  battery->setCombatPoolValue(0, 12.0f);
  qenCombatPool* pool = battery->getReloadPool();
  igSmartPointer<qenBattery> copy = qenBattery::_instantiateRef();
  copy->getReloadPool()->setHandler(0, nullptr);
  copy->setPosition(position);
  copy->_reloadPool = pool;
  copy->postCreate();
  EXPECT_EQ(pool->getHandler(), copy.get());
  EXPECT_FLOAT_EQ(copy->getCombatPoolValue(0), 12.0f);
}

}  // namespace batteryTest
