// Sailing values read from a ship type's sections and the formulas over them; the combat
// values of one avatar.
#include <cmath>

#include "BaseKit/config/qenIniRegistry.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/GameModel/navigation/NavigationTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace motionConstantsTest {
constexpr float kPi = 3.1415927f;

const char* const kSloopSections =
    "[Dynamic]\nmaxAcceleration = 2\nminDeceleration = 1\nmaxAngularAcceleration = 180\n"
    "minAngularDecleration = 90\ndetectionRange = 30\ncapturedShipLives = 3\nmaxRudderDrag = 0.25\n"
    "decelerationMult = 0.5\n"
    "[DynamicArrays]\n"
    "shipSpeedsPerWind_ZERO = 0\nshipSpeedsPerWind_LOWBEST = 10\nshipSpeedsPerWind_BEST = 12\n"
    "shipSpeedsPerWind_HIGHBEST = 11\nshipSpeedsPerWind_STORM = 6\nshipSpeedsPerWind_HURRICANE = 2\n"
    "shipDirections_UPWIND = 0\nshipDirections_LUFFING = 30\nshipDirections_CLOSE_HAUL = 45\n"
    "shipDirections_BEAM_REACH = 90\nshipDirections_BROAD_REACH = 135\nshipDirections_RUNNING = 180\n"
    "shipSpeedDirectionMultipliers_UPWIND = 0\nshipSpeedDirectionMultipliers_LUFFING = 0.2\n"
    "shipSpeedDirectionMultipliers_CLOSE_HAUL = 0.6\nshipSpeedDirectionMultipliers_BEAM_REACH = 1\n"
    "shipSpeedDirectionMultipliers_BROAD_REACH = 0.9\nshipSpeedDirectionMultipliers_RUNNING = 0.7\n"
    "angularVelocitiesForSpeed_STOPPED = 10\nangularVelocitiesForSpeed_SLOW = 20\nangularVelocitiesForSpeed_FAST = 30\n"
    "[Broken]\nmaxAcceleration = 4\n";

class SailingValues : public NavigationTest {
 protected:
  void SetUp() override {
    NavigationTest::SetUp();
    previousShipConfig = g_pShipConfig;
    g_pShipConfig = qenShipConfiguration::_instantiateRef();
    const float winds[6] = {0, 100, 200, 300, 400, 500};
    std::copy(winds, winds + 6, g_pShipConfig->_shipWindSpeeds);
    g_pShipConfig->_turningRateSpeedIndicies[0] = 0.0f;
    g_pShipConfig->_turningRateSpeedIndicies[1] = 100.0f;
    g_pShipConfig->_speedMult = 2.0f;
    withDataFile("sloop.ini", kSloopSections, [&] {
      registry = createInsensitiveRegistry();
      ASSERT_TRUE(registry->load("sloop.ini"));
    });
    sloop = qenDynamicMotionConstants::_instantiateRef();
  }
  void TearDown() override {
    g_pShipConfig = previousShipConfig;
    NavigationTest::TearDown();
  }
  igSmartPointer<qenShipConfiguration> previousShipConfig;
  igSmartPointer<igRegistry> registry;
  igSmartPointer<qenDynamicMotionConstants> sloop;
};

TEST_F(SailingValues, ReadingConvertsKnotsDegreesAndMetres) {
  ASSERT_TRUE(sloop->initFromRegistry(registry.get(), "Dynamic"));
  EXPECT_NEAR(sloop->_shipSpeedsPerWind[qenEnums::LOWBEST], 514.444f, 1e-3f);
  EXPECT_NEAR(sloop->_shipSpeedsPerWind[qenEnums::BEST], 12 * 51.4444f, 1e-3f);
  EXPECT_FLOAT_EQ(sloop->getWindDirection(qenEnums::UPWIND), 1.0f);
  EXPECT_NEAR(sloop->getCloseHauledDirection(), std::cos(45.0f * kPi / 180.0f), 1e-6f);
  EXPECT_NEAR(sloop->getWindDirection(qenEnums::RUNNING), -1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(sloop->getShipSpeedDirectionMultiplier(qenEnums::BEAM_REACH), 1.0f);
  EXPECT_NEAR(sloop->getSlowSpeedAngularVelocity(), 20.0f * kPi / 180.0f, 1e-6f);
  EXPECT_NEAR(sloop->getMaxAcceleration(), 102.8888f, 1e-3f);
  EXPECT_NEAR(sloop->getMinDeceleration(), 51.4444f, 1e-3f);
  EXPECT_NEAR(sloop->getMaxAngularAcceleration(), kPi, 1e-5f);
  EXPECT_NEAR(sloop->getMinAngularDecleration(), kPi / 2, 1e-5f);
  EXPECT_FLOAT_EQ(sloop->getDetectionRange(), 3000.0f);
  EXPECT_FLOAT_EQ(sloop->getDecelerationMult(), 0.5f);
  EXPECT_EQ(sloop->getCapturedShipLives(), 3);
  // Points of sail outside the table.
  EXPECT_EQ(sloop->getWindDirection(qenEnums::LAST_POINT), 0.0f);
  EXPECT_EQ(sloop->getShipSpeedDirectionMultiplier(static_cast<qenEnums::SAILPOINTS>(-1)), 0.0f);
}

TEST_F(SailingValues, MissingSectionsFailWithTheirMessages) {
  EXPECT_FALSE(sloop->initFromRegistry(registry.get(), "Nowhere"));
  EXPECT_TRUE(log.contains("qenDynamicMotionConstants::initFromRegistry failed to init Nowhere"));
  EXPECT_FALSE(sloop->initFromRegistry(registry.get(), "Broken"));
  EXPECT_TRUE(log.contains("Ship init failed to find the dynamic arrays section"));
  // What was read so far stays.
  EXPECT_FLOAT_EQ(sloop->_maxAcceleration, 4.0f);
}

TEST_F(SailingValues, SpeedForTheWindAngleUsesTheSquareRootWeighting) {
  ASSERT_TRUE(sloop->initFromRegistry(registry.get(), "Dynamic"));
  const float closeHauled = sloop->getCloseHauledDirection();
  const float beam = sloop->getWindDirection(qenEnums::BEAM_REACH);
  struct Case {
    float cosine;
    float multiplier;
  } cases[] = {
      {2.0f, 0.0f},                                               // above the first direction: upwind
      {-2.0f, 0.7f},                                              // below all: running
      {(closeHauled + beam) / 2, 0.6f + 0.4f * std::sqrt(0.5f)},  // halfway in cosine: about 71%
      {beam, 1.0f},                                               // on a direction: its multiplier
  };
  for (const Case& c : cases) EXPECT_NEAR(sloop->getSpeedForWindAngle(c.cosine), c.multiplier, 1e-4f) << c.cosine;
  EXPECT_FLOAT_EQ(sloop->getMaxSpeedForWindAngle(), 1.0f);
}

TEST_F(SailingValues, TopSpeedInterpolatesOverTheWindTableAndClampsAtItsEnds) {
  ASSERT_TRUE(sloop->initFromRegistry(registry.get(), "Dynamic"));
  const float knots = 51.4444f;
  struct Case {
    float wind;
    float speed;  // before the speed factor
  } cases[] = {{-10.0f, 0.0f},          {0.0f, 0.0f},           {150.0f, 11.0f * knots},
               {200.0f, 12.0f * knots}, {450.0f, 4.0f * knots}, {900.0f, 2.0f * knots}};
  for (const Case& c : cases)
    EXPECT_NEAR(sloop->getMaxVelocityForWind(c.wind, 1.0f, 0.0f, 10.0f, 10.0f), c.speed * 2.0f, 1e-2f) << c.wind;
  // Rudder drag and the caller's multiplier.
  EXPECT_NEAR(sloop->getMaxVelocityForWind(200.0f, 0.5f, -1.0f, 10.0f, 10.0f), 12.0f * knots * 2.0f * 0.75f * 0.5f,
              1e-2f);
  EXPECT_NEAR(sloop->getMaxVelocityEver(), 12.0f * knots * 2.0f, 1e-2f);
  EXPECT_FLOAT_EQ(sloop->getMaxWindForHeel(), 200.0f);
}

TEST_F(SailingValues, ALoadedShipSlowsBetweenTheDraftLimits) {
  ASSERT_TRUE(sloop->initFromRegistry(registry.get(), "Dynamic"));
  g_pShipConfig->_draftPercentageSlowStart = 1.0f;
  g_pShipConfig->_draftPercentageSlowEnd = 0.5f;
  g_pShipConfig->_draftEndSpeedMult = 0.1f;
  const float full = sloop->getMaxVelocityForWind(200.0f, 1.0f, 0.0f, 100.0f, 100.0f);
  struct Case {
    float value;
    float factor;
  } cases[] = {{150.0f, 1.0f}, {100.0f, 1.0f}, {75.0f, 0.55f}, {50.0f, 0.1f}, {10.0f, 0.1f}};
  for (const Case& c : cases)
    EXPECT_NEAR(sloop->getMaxVelocityForWind(200.0f, 1.0f, 0.0f, c.value, 100.0f), full * c.factor, 1e-2f) << c.value;
}

TEST_F(SailingValues, TurningRatesFollowTheSpeedAndGiveTheDragCoefficients) {
  ASSERT_TRUE(sloop->initFromRegistry(registry.get(), "Dynamic"));
  const float degree = kPi / 180.0f;
  EXPECT_NEAR(sloop->getMaxAngularVelocity(), 30.0f * degree, 1e-6f);
  EXPECT_NEAR(sloop->getMaxAngularVelocity(50.0f), 15.0f * degree, 1e-5f);
  EXPECT_NEAR(sloop->getMaxAngularVelocity(1e6f), 30.0f * degree, 1e-6f);
  EXPECT_NEAR(sloop->getAngularDragCoeff(), -kPi / std::pow(30.0f * degree, 2.0f), 1e-3f);
  const float top = sloop->getMaxVelocityEver();
  EXPECT_NEAR(sloop->getForwardDragCoeff(), -sloop->getMaxAcceleration() / (top * top), 1e-9f);
  // A ship that cannot move or turn has no drag.
  igSmartPointer<qenDynamicMotionConstants> still = qenDynamicMotionConstants::_instantiateRef();
  EXPECT_EQ(still->getAngularDragCoeff(), 0.0f);
  EXPECT_EQ(still->getForwardDragCoeff(), 0.0f);
}

TEST(SailingTables, InterpolationAndMaximumCoverTheirEdges) {
  const float x[3] = {0.0f, 10.0f, 20.0f}, y[3] = {5.0f, 15.0f, -5.0f};
  EXPECT_EQ(qenDynamicMotionConstants::interpolate(x, y, 0, 3.0f), 0.0f);
  EXPECT_EQ(qenDynamicMotionConstants::interpolate(x, y, 3, -1.0f), 5.0f);
  EXPECT_EQ(qenDynamicMotionConstants::interpolate(x, y, 3, 15.0f), 5.0f);
  EXPECT_EQ(qenDynamicMotionConstants::interpolate(x, y, 3, 99.0f), -5.0f);
  const float negative[2] = {-3.0f, -1.0f};
  EXPECT_EQ(qenDynamicMotionConstants::tableMaximum(negative, 2), 0.0f);
  EXPECT_EQ(qenDynamicMotionConstants::tableMaximum(y, 3), 15.0f);
}

TEST(SailingReset, ResetCopiesEveryValueButTheMarker) {
  igSmartPointer<qenDynamicMotionConstants> a = qenDynamicMotionConstants::_instantiateRef();
  igSmartPointer<qenDynamicMotionConstants> b = qenDynamicMotionConstants::_instantiateRef();
  b->_shipDirections[5] = -1.0f;
  b->_capturedShipLives = 9;
  b->_interactRangeMod = 4.0f;
  b->_dummyLastVariable = true;
  a->reset(b.get());
  EXPECT_EQ(a->_shipDirections[5], -1.0f);
  EXPECT_EQ(a->getCapturedShipLives(), 9);
  EXPECT_EQ(a->getInteractRangeMod(), 4.0f);
  EXPECT_FALSE(a->_dummyLastVariable);
}

TEST(AvatarCombatConstants, ResetCopiesTheValuesBetweenTheMarkers) {
  igSmartPointer<qenDynamicAvatarCombatConstants> a = qenDynamicAvatarCombatConstants::_instantiateRef();
  igSmartPointer<qenDynamicAvatarCombatConstants> b = qenDynamicAvatarCombatConstants::_instantiateRef();
  EXPECT_EQ(a->getMaxAvatarLife(), 100.0f);
  EXPECT_EQ(a->getMissionDetectRange(), 1000000.0f);
  EXPECT_FLOAT_EQ(a->getDisregardRangeMult(), 1.2f);
  b->_dummyFirstVariable = true;
  b->_dummyLastVariable = true;
  b->_maxAvatarLife = 250.0f;
  b->_maxInitiativeDamage[3] = 8.0f;
  b->_aggroHateMod = -2.0f;
  a->reset(b.get());
  EXPECT_EQ(a->getMaxAvatarLife(), 250.0f);
  EXPECT_EQ(a->getMaxDamage(qenEnums::WEAPON_TYPE_FIST, qenEnums::AC_DAMAGE_TYPE_INITIATIVE), 8.0f);
  EXPECT_EQ(a->getAggroHateMod(), -2.0f);
  EXPECT_FALSE(a->_dummyFirstVariable);
  EXPECT_FALSE(a->_dummyLastVariable);
}

TEST(AvatarCombatConstants, DamageByTypeAndOutOfRangeIndexesAnswerZero) {
  LogCapture log;
  igSmartPointer<qenDynamicAvatarCombatConstants> c = qenDynamicAvatarCombatConstants::_instantiateRef();
  c->_minDamage[1] = 1.0f;
  c->_minBalanceDamage[1] = 2.0f;
  c->_minInitiativeDamage[1] = 3.0f;
  c->_maxBalanceDamage[2] = 7.0f;
  c->_poolRecoveryRate[3] = 0.5f;
  c->_offensiveBonus[0] = 0.25f;
  EXPECT_EQ(c->getMinDamage(qenEnums::WEAPON_TYPE_SWORD, qenEnums::AC_DAMAGE_TYPE_LIFE), 1.0f);
  EXPECT_EQ(c->getMinDamage(qenEnums::WEAPON_TYPE_SWORD, qenEnums::AC_DAMAGE_TYPE_BALANCE), 2.0f);
  EXPECT_EQ(c->getMinDamage(qenEnums::WEAPON_TYPE_SWORD, qenEnums::AC_DAMAGE_TYPE_INITIATIVE), 3.0f);
  EXPECT_EQ(c->getMaxDamage(qenEnums::WEAPON_TYPE_PISTOL, qenEnums::AC_DAMAGE_TYPE_BALANCE), 7.0f);
  EXPECT_EQ(c->getPoolRecoveryRate(3), 0.5f);
  EXPECT_EQ(c->getOffensiveBonus(qenEnums::WEAPON_TYPE_NONE), 0.25f);

  EXPECT_EQ(c->getMinDamage(qenEnums::WEAPON_TYPE_SWORD, qenEnums::AC_DAMAGE_TYPE_COUNT), 0.0f);
  EXPECT_TRUE(log.contains("Trying to call getMinDamage with unknown AC_DAMAGE_TYPE 3"));
  EXPECT_EQ(c->getMaxDamage(qenEnums::WEAPON_TYPE_SWORD, qenEnums::AC_DAMAGE_TYPE_UNKNOWN), 0.0f);
  EXPECT_TRUE(log.contains("Trying to call getMaxDamage with unknown AC_DAMAGE_TYPE -1"));
  const int before = log.count(LogSevError);
  EXPECT_EQ(c->getOffensiveBonus(qenEnums::WEAPON_TYPE_ANY), 0.0f);
  EXPECT_EQ(c->getMinDamage(qenEnums::WEAPON_TYPE_COUNT, qenEnums::AC_DAMAGE_TYPE_LIFE), 0.0f);
  EXPECT_EQ(c->getPoolStartValue(4), 0.0f);
  EXPECT_EQ(c->getPoolMaxValue(-1), 0.0f);
  EXPECT_EQ(log.count(LogSevError), before + 4);
}

}  // namespace motionConstantsTest
