// The hit and grapple chances a character computes: every contribution of the attack modifier,
// movement that only lowers it, the defence of the aimed-at area and the clamp to 0..100; the
// grapple chance from both ships' grappling values, the heading factor between two players and
// the bounds that turn it into 0 or 100.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CharacterTestSupport.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/combat/qenCombatPoolSummary.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/views/qenFortView.h"
#include "GameModel/ships/views/qenOSShipView.h"
#include "GameModel/ships/weapons/qenBattery.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// A ship at a chosen place and heading whose modifiers are set by the test.
class qenTestChanceShip : public qenShipView {
  IG_DECLARE_CLASS(qenTestChanceShip, qenShipView)

 public:
  igVec3f position;
  igVec3f heading{0.0f, 0.0f, 1.0f};
  bool player = true;
  qenEnums::FIRING_ARC arc = qenEnums::PORT;
  qenEnums::SAIL_TYPE sail = qenEnums::FULL_SAIL;
  int sizeMod = 0, sourceMovement = 0, targetMovement = 0;
  int defenderMovement = 0, relativeSpeed = 0, massRatio = 0;

  igVec3f getPosition() const override { return position; }
  igVec3f getDirection() const override { return heading; }
  igVec2f getDirection2d() const override { return {heading.x, heading.z}; }
  float getDirectionRadians() const override { return 0.0f; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
  qenEnums::INTERACTION_TYPE getInteractionType() const override {
    return player ? qenEnums::INTERACTION_PLAYER : qenEnums::INTERACTION_NONE;
  }
  qenEnums::FIRING_ARC getTargetArc(const qenCombatantView*) const override { return arc; }
  qenEnums::SAIL_TYPE getSailConstant() const override { return sail; }
  int getSizeAttackMod() const override { return sizeMod; }
  int getSourceMovementAttackMod() const override { return sourceMovement; }
  int getTargetMovementAttackMod(const qenCombatantView*, int, float) const override { return targetMovement; }
  int getDefenderMovementGrapplingMod() const override { return defenderMovement; }
  int getRelativeMovementGrapplingMod(const qenCombatantView*) const override { return relativeSpeed; }
  int getMassRatioGrapplingMod(const qenCombatantView*) const override { return massRatio; }
};
IG_IMPLEMENT_CLASS(qenTestChanceShip, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestChanceShip)

// A fort: a combatant view that is not a ship.
class qenTestChanceFort : public qenCombatantView {
  IG_DECLARE_CLASS(qenTestChanceFort, qenCombatantView)

 public:
  igVec3f heading{1.0f, 0.0f, 0.0f};
  igVec3f getPosition() const override { return {}; }
  igVec3f getDirection() const override { return heading; }
  bool isMobile() const override { return false; }
  float getDirectionRadians() const override { return 0.0f; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
  qenEnums::INTERACTION_TYPE getInteractionType() const override { return qenEnums::INTERACTION_PLAYER; }
};
IG_IMPLEMENT_CLASS(qenTestChanceFort, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestChanceFort)

// A battery whose modifiers are set by the test; it keeps the range arguments it was given.
class qenTestChanceBattery : public qenBattery {
  IG_DECLARE_CLASS(qenTestChanceBattery, qenBattery)

 public:
  int rangeMod = 0, aimMod = 0, trackingMod = 0;
  mutable float seenRange = -1.0f;
  mutable int seenShort = 0, seenMid = 0, seenLong = 0;
  int getRangeAttackMod(float range, int shortMod, int midMod, int longMod) const override {
    seenRange = range;
    seenShort = shortMod;
    seenMid = midMod;
    seenLong = longMod;
    return rangeMod;
  }
  int getAimAttackMod() const override { return aimMod; }
  int getTrackingAttackMod() const override { return trackingMod; }
};
IG_IMPLEMENT_CLASS(qenTestChanceBattery, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestChanceBattery)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace characterCombatChancesTest {

class CombatChances : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    savedConfig = g_pCombatConfig;
    savedEncounter = qenEncounter::s_encounter;
    g_pCombatConfig = qenCombatConfig::_instantiateRef();
    qenEncounter::s_encounter = nullptr;
    character = makeCharacter();
    attacker = makeShip();
    target = makeShip();
    target->position = {0.0f, 0.0f, 25000.0f};  // 250 metres ahead
    battery = qenTestChanceBattery::_instantiateRef();
    shot = qenCannonShotType::_instantiateRef();
    shot->_aimTarget = qenEnums::AIM_HULL;
    battery->setAmmoType(shot.get(), false);
    attacker->getBatteries()->append(battery.get(), true);
  }
  void TearDown() override {
    g_pCombatConfig = savedConfig;
    qenEncounter::s_encounter = savedEncounter;
    CharacterTest::TearDown();
  }
  static igSmartPointer<qenTestChanceShip> makeShip() {
    igSmartPointer<qenTestChanceShip> ship = qenTestChanceShip::_instantiateRef();
    ship->_myCombatantConstants = qenMyCombatantConstants::_instantiateRef();
    return ship;
  }
  static qenDynamicCombatConstants* combat(qenCombatantView* ship) {
    return ship->getMyCombatantConstants()->getCombatConsts();
  }
  // Gives every contribution of the attack modifier a distinct value; they add up to 44 with an
  // encounter (2 + 3 character, 4 encounter, 5 range, 6 aim, 7 ship aim, 8 ship, 9 size).
  void setContributions() {
    character->_baseAttackMod = 2;
    character->_hullAttackMod = 3;
    battery->rangeMod = 5;
    battery->aimMod = 6;
    qenDynamicCombatConstants* own = combat(attacker.get());
    own->setAccuracyAimMod(qenEnums::AIM_HULL, 7.9f);
    own->setAttackMod(8);
    own->setAccuracyShortRangeMod(1.9f);
    own->setAccuracyMidRangeMod(-2.7f);
    own->setAccuracyLongRangeMod(3.2f);
    target->sizeMod = 9;
  }
  void startEncounter(int attackMod) {
    qenEncounter::s_encounter = qenEncounter::_instantiateRef();
    qenEncounter::s_encounter->getConfig()->setEncounterAttackMod(attackMod);
  }

  igSmartPointer<qenCombatConfig> savedConfig;
  igSmartPointer<qenEncounter> savedEncounter;
  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenTestChanceShip> attacker, target;
  igSmartPointer<qenTestChanceBattery> battery;
  igSmartPointer<qenCannonShotType> shot;
};

TEST_F(CombatChances, AttackModifierAddsEveryContributionAndReportsTheShot) {
  setContributions();
  startEncounter(4);
  qenEnums::DamageArea area = qenEnums::DAMAGE_AREA_UNKNOWN;
  qenEnums::FIRING_ARC arc = qenEnums::NO_ARC;
  float range = 0.0f;
  EXPECT_EQ(character->calculateAttackMod(attacker.get(), target.get(), 0, &area, &arc, &range), 44);
  EXPECT_EQ(area, qenEnums::DAMAGE_AREA_HULL_PORT);
  EXPECT_EQ(arc, qenEnums::PORT);
  EXPECT_FLOAT_EQ(range, 25000.0f);
  // The ship's range addends reach the battery truncated toward zero.
  EXPECT_FLOAT_EQ(battery->seenRange, 25000.0f);
  EXPECT_EQ(battery->seenShort, 1);
  EXPECT_EQ(battery->seenMid, -2);
  EXPECT_EQ(battery->seenLong, 3);
  EXPECT_TRUE(log.contains("5 (Character Mod)")) << log.dump();
  EXPECT_TRUE(log.contains("4 (Encounter Mod)"));
  EXPECT_TRUE(log.contains("0 (Visibility Mod)"));
  EXPECT_TRUE(log.contains("5 (Range Mod)"));
  EXPECT_TRUE(log.contains("6 (Aim Mod)"));
  EXPECT_TRUE(log.contains("7 (Ship Aim Type Mod)"));
  EXPECT_TRUE(log.contains("8 (Attacking Ship Mod)"));
  EXPECT_TRUE(log.contains("9 (Target Size Mod)"));
  EXPECT_TRUE(log.contains("0 (Sail State Mod)"));
  EXPECT_TRUE(log.contains("Total Attack Mod: 44"));
  const bool reported = std::any_of(LogCapture::lines().begin(), LogCapture::lines().end(), [](const CapturedLine& l) {
    return l.text.find("using battery") != std::string::npos &&
           l.text.find("(0), firing at AIM_HULL (PORT) at a range of 250.00 meters.") != std::string::npos;
  });
  EXPECT_TRUE(reported) << log.dump();
}

TEST_F(CombatChances, WithoutAnEncounterItsModifiersAreUnknownAndAddNothing) {
  setContributions();
  EXPECT_EQ(character->calculateAttackMod(attacker.get(), target.get(), 0, nullptr, nullptr, nullptr), 40);
  EXPECT_TRUE(log.contains("??? (Encounter Mod)"));
  EXPECT_TRUE(log.contains("??? (Visibility Mod)"));
}

TEST_F(CombatChances, MovementOnlyLowersTheAttackModifier) {
  struct Case {
    int source, target, tracking, added;
  };
  const Case cases[] = {{10, 5, -3, 0}, {-4, -2, -1, -7}, {5, -5, 0, 0}, {-10, 2, 1, -7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    LogCapture::lines().clear();
    attacker->sourceMovement = c.source;
    attacker->targetMovement = c.target;
    battery->trackingMod = c.tracking;
    EXPECT_EQ(character->calculateAttackMod(attacker.get(), target.get(), 0, nullptr, nullptr, nullptr), c.added);
    EXPECT_TRUE(log.contains(std::to_string(c.added) + " (Total Movement Mod)")) << log.dump();
    EXPECT_TRUE(log.contains("-- " + std::to_string(c.source) + " (Attacker Movement Mod)"));
    EXPECT_TRUE(log.contains("-- " + std::to_string(c.target) + " (Target Movement Mod)"));
    EXPECT_TRUE(log.contains("-- " + std::to_string(c.tracking) + " (Tracking Movement Mod)"));
  }
}

TEST_F(CombatChances, CharacterModifierFollowsTheAim) {
  character->_baseAttackMod = 1;
  character->_hullAttackMod = 10;
  character->_crewAttackMod = 20;
  character->_sailAttackMod = 30;
  EXPECT_EQ(character->getCharacterAttackMod(qenEnums::AIM_HULL), 11);
  EXPECT_EQ(character->getCharacterAttackMod(qenEnums::AIM_CREW), 21);
  EXPECT_EQ(character->getCharacterAttackMod(qenEnums::AIM_SAILS), 31);
  EXPECT_EQ(character->getCharacterAttackMod(qenEnums::AIMLESS), 1);
}

TEST_F(CombatChances, SailStateModifierAppliesToSailShotsOnly) {
  g_pCombatConfig->setMod_Sails_Furled(12);
  g_pCombatConfig->setMod_Sails_Battle(-6);
  struct Case {
    qenEnums::AIM_TARGET aim;
    qenEnums::SAIL_TYPE sail;
    int expected;
  };
  const Case cases[] = {{qenEnums::AIM_SAILS, qenEnums::NO_SAIL, 12},
                        {qenEnums::AIM_SAILS, qenEnums::BATTLE_SAIL, -6},
                        {qenEnums::AIM_SAILS, qenEnums::FULL_SAIL, 0},
                        {qenEnums::AIM_HULL, qenEnums::NO_SAIL, 0}};
  for (const Case& c : cases) {
    shot->_aimTarget = c.aim;
    target->sail = c.sail;
    EXPECT_EQ(character->calculateAttackMod(attacker.get(), target.get(), 0, nullptr, nullptr, nullptr), c.expected)
        << c.aim << " " << c.sail;
  }
}

TEST_F(CombatChances, HitChanceSetsTheAttackAgainstTheAimedAreasDefenceWithinZeroToHundred) {
  g_pCombatConfig->setBaseDefenseSide(30);
  g_pCombatConfig->setBaseDefenseBow(50);
  g_pCombatConfig->setBaseDefenseCrew(10);
  combat(target.get())->setDefenseModSide(5);
  combat(target.get())->setDefenseModBow(-5);
  combat(target.get())->setDefenseModCrew(2);
  struct Case {
    qenEnums::AIM_TARGET aim;
    qenEnums::FIRING_ARC arc;
    int attack, expected;
  };
  const Case cases[] = {
      {qenEnums::AIM_HULL, qenEnums::PORT, 0, 65},         // 100 - 30 - 5
      {qenEnums::AIM_HULL, qenEnums::FORE, 10, 65},        // 10 + 100 - 50 + 5
      {qenEnums::AIM_CREW, qenEnums::PORT, -3, 85},        // crew whatever the arc
      {qenEnums::AIM_HULL, qenEnums::PORT, -65, 0},        // exactly 0
      {qenEnums::AIM_HULL, qenEnums::PORT, -90, 0},        // below 0
      {qenEnums::AIM_HULL, qenEnums::STARBOARD, 65, 100},  // 130 is held at 100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack);
    shot->_aimTarget = c.aim;
    target->arc = c.arc;
    attacker->arc = c.arc;
    character->_baseAttackMod = c.attack;
    EXPECT_EQ(character->getHitChance(attacker.get(), target.get(), 0), c.expected);
  }
  // No battery at the index: nothing to hit with.
  EXPECT_EQ(character->getHitChance(attacker.get(), target.get(), 3), 0);
}

TEST_F(CombatChances, AnAimlessShotHasNoAreaAndNoDefence) {
  g_pCombatConfig->setBaseDefenseSide(30);
  combat(target.get())->setDefenseModSide(5);
  combat(attacker.get())->setAccuracyAimMod(qenEnums::AIM_HULL, 9.0f);
  shot->_aimTarget = qenEnums::AIMLESS;
  character->_baseAttackMod = -20;
  EXPECT_EQ(character->getHitChance(attacker.get(), target.get(), 0), 80);
  EXPECT_TRUE(log.contains("Invalid target type in qenDynamicCombatConstants::getAccuracyAimMult())"));
  EXPECT_EQ(std::count_if(LogCapture::lines().begin(), LogCapture::lines().end(),
                          [](const CapturedLine& l) {
                            return l.severity == LogSevError &&
                                   l.text ==
                                       "Trying to get a defense value for an invalid target - DAMAGE_AREA_UNKNOWN.";
                          }),
            2)
      << log.dump();
  EXPECT_TRUE(log.contains("Defense Value: 0"));
  EXPECT_TRUE(log.contains("Defense Mod: 0"));
}

TEST_F(CombatChances, GrapplingModifiersAddTheShipsValuesAndMovement) {
  combat(attacker.get())->setGrapplingAttackMod(7);
  attacker->relativeSpeed = -3;
  attacker->massRatio = 4;
  combat(target.get())->setGrapplingDefenseMod(6);
  target->defenderMovement = 2;
  EXPECT_EQ(character->calculateOffensiveGrapplingMod(attacker.get(), target.get()), 8);
  EXPECT_EQ(character->calculateDefensiveGrapplingMod(attacker.get(), target.get()), 8);
  for (const char* line : {"7 (Offensive Ship Mod)", "-3 (Relative Speed Mod)", "4 (Relative Mass Mod)",
                           "6 (Defensive Ship Mod)", "2 (Defensive Movement Mod)"})
    EXPECT_TRUE(log.contains(line)) << line;
}

TEST_F(CombatChances, GrappleChanceBetweenPlayersKeepsTheHeadingFactorOfTheirAngle) {
  // A base chance of 50: offence 0, defence 50.
  combat(target.get())->setGrapplingDefenseMod(50);
  struct Case {
    igVec3f a, b;
    int expected;
  };
  const Case cases[] = {
      {{0, 0, 1}, {0, 0, 1}, 50},    // parallel
      {{0, 0, 1}, {0, 0, -1}, 50},   // opposite counts as parallel
      {{0, 0, 1}, {1, 0, 0}, 11},    // right angles: 50 x 0.217 = 10.85
      {{0, 0, 1}, {1, 0, 1}, 39},    // 45 degrees: 50 x 0.7705
      {{0, 0, 1}, {-1, 0, -1}, 39},  // 135 degrees counts as 45
      {{0, 0, 0}, {1, 0, 0}, 50},    // a zero heading has no angle
      {{0, 0, 0}, {0, 0, 0}, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.b.x << "," << c.b.z << " vs " << c.a.x << "," << c.a.z);
    attacker->heading = c.a;
    target->heading = c.b;
    EXPECT_EQ(character->getGrappleChance(attacker.get(), target.get()), c.expected);
  }
}

TEST_F(CombatChances, GrappleChanceBoundsTurnItIntoZeroOrHundred) {
  g_pCombatConfig->setGrappling_RequiredChancePVP(20);
  g_pCombatConfig->setGrappling_AlwaysSucceedChancePVP(80);
  g_pCombatConfig->setGrappling_RequiredChance(40);
  g_pCombatConfig->setGrappling_AlwaysSucceedChance(60);
  struct Case {
    bool targetIsPlayer;
    int defence, expected;
  };
  const Case cases[] = {
      {true, 80, 20},  {true, 81, 0},  {true, 20, 80},  {true, 19, 100},  {true, -50, 100},
      {false, 60, 40}, {false, 61, 0}, {false, 40, 60}, {false, 39, 100}, {true, 150, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.targetIsPlayer << " " << c.defence);
    target->player = c.targetIsPlayer;
    combat(target.get())->setGrapplingDefenseMod(c.defence);
    EXPECT_EQ(character->getGrappleChance(attacker.get(), target.get()), c.expected);
  }
}

TEST_F(CombatChances, GrapplingAComputerShipOrAFortTakesNoHeadingFactor) {
  combat(target.get())->setGrapplingDefenseMod(50);
  target->heading = {1, 0, 0};  // right angles to the attacker
  target->player = false;
  EXPECT_EQ(character->getGrappleChance(attacker.get(), target.get()), 50);

  igSmartPointer<qenTestChanceFort> fort = qenTestChanceFort::_instantiateRef();
  fort->_myCombatantConstants = qenMyCombatantConstants::_instantiateRef();
  combat(fort.get())->setGrapplingDefenseMod(50);
  EXPECT_EQ(character->getGrappleChance(attacker.get(), fort.get()), 50);
}

}  // namespace characterCombatChancesTest
