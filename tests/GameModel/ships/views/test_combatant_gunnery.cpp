// Whether a vessel may fire a battery or a broadside, engage from the sailing map or grapple: the
// rule that picks one error among several, range ends, firing arcs and the hull segment, the
// selection a broadside leaves, the line of fire, the arc of the target that faces the shooter,
// turning through the wind, and the movement, size and mass modifiers of the rolls.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/ships/views/qenBattleMarker.h"
#include "GameModel/ships/weapons/qenBatterySelection.h"
#include "SeaTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;
using seaTest::Gun;

namespace gunneryTest {

using E = qenEnums::AIM_ERROR;

const char* name(E error) { return qenEnums::getAIM_ERRORMetaEnum()->getEnumName(error); }

igSmartPointer<qenBatterySelection> selectionOf(uint32_t mask) {
  igSmartPointer<qenBatterySelection> selection = qenBatterySelection::_instantiateRef();
  selection->setSelectedBatteries(mask);
  return selection;
}

}  // namespace gunneryTest

using namespace gunneryTest;

TEST_F(SeaTest, TheMostImportantErrorWinsAndOfEqualRanksTheFirstOfferedStays) {
  struct Case {
    const char* what;
    std::vector<int> ranks;  // by error value; the rest keep their own value
    std::vector<E> offered;
    E expected;
  } cases[] = {
      {"success is never a candidate", {}, {qenEnums::AIM_SUCCESS}, qenEnums::AIM_SUCCESS},
      {"the lower rank wins", {}, {qenEnums::AIM_OUT_OF_ANGLE, qenEnums::AIM_UNLOADED}, qenEnums::AIM_UNLOADED},
      {"a later higher rank loses", {}, {qenEnums::AIM_UNLOADED, qenEnums::AIM_NO_GUNS}, qenEnums::AIM_UNLOADED},
      {"equal ranks keep the first",
       {0, 3, 3, 3, 3, 3, 3},
       {qenEnums::AIM_OUT_OF_ANGLE, qenEnums::AIM_UNLOADED},
       qenEnums::AIM_OUT_OF_ANGLE},
      {"the top rank is never reported", {0, INT_MAX}, {qenEnums::AIM_UNLOADED}, qenEnums::AIM_SUCCESS},
      {"outside the table", {}, {qenEnums::AIM_UNKNOWN, qenEnums::AIM_ERROR_MAX}, qenEnums::AIM_SUCCESS},
  };
  for (const Case& c : cases) {
    rankByValue();
    for (size_t v = 0; v < c.ranks.size(); ++v) combat->_aimErrorPriority[v] = c.ranks[v];
    E best = qenEnums::AIM_SUCCESS;
    int priority = INT_MAX;
    for (E candidate : c.offered) qenCombatantView::updateAimErrorPriority(candidate, &best, &priority);
    EXPECT_EQ(best, c.expected) << c.what << ": got " << name(best);
  }

  // Without a combat configuration every error ranks alike.
  g_pCombatConfig = nullptr;
  E best = qenEnums::AIM_SUCCESS;
  int priority = INT_MAX;
  qenCombatantView::updateAimErrorPriority(qenEnums::AIM_OUT_OF_ANGLE, &best, &priority);
  qenCombatantView::updateAimErrorPriority(qenEnums::AIM_UNLOADED, &best, &priority);
  EXPECT_EQ(best, qenEnums::AIM_OUT_OF_ANGLE);
}

TEST_F(SeaTest, ABatteryReachesFromItsMinimumToItsMaximumRangeWithinItsArcOrAlongsideTheHull) {
  // Heading +Z, so the port battery faces +X. Hull 30 m: the bow end stands at z = 1500. The
  // battery yaws 30 degrees (the cannon's limit is below the mount's 45).
  igSmartPointer<qenTestSeaView> shooter = makeView(makeConstants({Gun{}}).get());
  igSmartPointer<qenTestSeaView> target = makeView(makeConstants({}).get());
  const float tan26 = 0.5f, tan35 = 0.7f;
  struct Case {
    const char* what;
    igVec3f at;
    E expected;
  } cases[] = {
      {"abeam at maximum range", {10000.0f, 0.0f, 0.0f}, qenEnums::AIM_SUCCESS},
      {"abeam just beyond maximum range", {10001.0f, 0.0f, 0.0f}, qenEnums::AIM_OUT_OF_RANGE},
      {"abeam at minimum range", {1000.0f, 0.0f, 0.0f}, qenEnums::AIM_SUCCESS},
      {"abeam just inside minimum range", {999.0f, 0.0f, 0.0f}, qenEnums::AIM_OUT_OF_RANGE},
      {"height does not count", {6000.0f, 8000.0f, 0.0f}, qenEnums::AIM_SUCCESS},
      {"alongside the hull far off the battery's axis", {2000.0f, 0.0f, 1400.0f}, qenEnums::AIM_SUCCESS},
      {"ahead of the bow within the yaw", {5000.0f, 0.0f, 1500.0f + 5000.0f * tan26}, qenEnums::AIM_SUCCESS},
      {"ahead of the bow beyond the yaw", {5000.0f, 0.0f, 1500.0f + 5000.0f * tan35}, qenEnums::AIM_OUT_OF_ANGLE},
      {"dead ahead: the arc is square to it, the yaw decides", {0.0f, 0.0f, 5000.0f}, qenEnums::AIM_OUT_OF_ANGLE},
      {"to starboard", {-5000.0f, 0.0f, 0.0f}, qenEnums::AIM_UNSUITABLE_BATTERY},
      {"on top of the shooter, within the hull", {0.0f, 0.0f, 0.0f}, qenEnums::AIM_OUT_OF_RANGE},
  };
  for (const Case& c : cases) {
    target->position = c.at;
    const E got = shooter->canHitTarget(target.get(), 0, qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS,
                                        qenEnums::CANNON_READY, nullptr);
    EXPECT_EQ(got, c.expected) << c.what << ": got " << name(got);
  }

  // Turned to head +X, the port battery faces -Z.
  shooter->heading = {1.0f, 0.0f, 0.0f};
  target->position = {0.0f, 0.0f, -5000.0f};
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), 0, qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS, qenEnums::CANNON_READY, nullptr),
      qenEnums::AIM_SUCCESS);
  target->position = {0.0f, 0.0f, 5000.0f};
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), 0, qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS, qenEnums::CANNON_READY, nullptr),
      qenEnums::AIM_UNSUITABLE_BATTERY);
}

TEST_F(SeaTest, ABatteryAnswersItsOwnReasonsInTestOrderUnderTheRanks) {
  igSmartPointer<qenTestSeaView> shooter = makeView(makeConstants({Gun{}}).get());
  igSmartPointer<qenTestSeaView> target = makeView(makeConstants({}).get(), {5000.0f, 0.0f, 0.0f});
  qenBattery* battery = shooter->getBattery(0);

  // No target, no battery: answered at once, the gun share cleared.
  float share = 0.5f;
  EXPECT_EQ(shooter->canHitTarget(nullptr, 0, qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS, qenEnums::CANNON_READY, &share),
            qenEnums::AIM_NO_TARGET);
  EXPECT_EQ(share, 0.0f);
  share = 0.5f;
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), 3, qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS, qenEnums::CANNON_READY, &share),
      qenEnums::AIM_INVALID_BATTERY);
  EXPECT_EQ(share, 0.0f);

  // Reloading: not ready for a ready request, ready enough to reload; the share is the battery's.
  battery->forceReload(0.0f);
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), 0, qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS, qenEnums::CANNON_READY, &share),
      qenEnums::AIM_UNLOADED);
  EXPECT_EQ(share, battery->getSingleGunPercent());
  EXPECT_EQ(shooter->canHitTarget(target.get(), 0, qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS,
                                  qenEnums::CANNON_RELOAD_SINGLE, nullptr),
            qenEnums::AIM_SUCCESS);
  battery->forceReload(1.0f);

  EXPECT_EQ(
      shooter->canHitTarget(target.get(), 0, qenEnums::SWIVEL, qenEnums::AIMLESS, qenEnums::CANNON_READY, nullptr),
      qenEnums::AIM_UNSUITABLE_BATTERY);
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), 0, qenEnums::CANNON, qenEnums::AIM_SAILS, qenEnums::CANNON_READY, nullptr),
      qenEnums::AIM_INVALID_AIM_POINT);
  battery->getAmmoType()->_aimTarget = qenEnums::AIM_CREW;
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), 0, qenEnums::CANNON, qenEnums::AIM_CREW, qenEnums::CANNON_READY, nullptr),
      qenEnums::AIM_SUCCESS);
  block(target.get(), "DamageCrew");
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), 0, qenEnums::CANNON, qenEnums::AIM_CREW, qenEnums::CANNON_READY, nullptr),
      qenEnums::AIM_NO_CREW_DAMAGE);

  // Several reasons at once: ranked by value the unsuitable gun style (13) loses to range (5); with
  // every rank equal, the gun style, tested first, is reported.
  target->position = {20000.0f, 0.0f, 0.0f};
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), 0, qenEnums::SWIVEL, qenEnums::AIMLESS, qenEnums::CANNON_READY, nullptr),
      qenEnums::AIM_OUT_OF_RANGE);
  for (int v = 0; v < qenCombatConfig::kAimErrorCount; ++v) combat->_aimErrorPriority[v] = 1;
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), 0, qenEnums::SWIVEL, qenEnums::AIMLESS, qenEnums::CANNON_READY, nullptr),
      qenEnums::AIM_UNSUITABLE_BATTERY);
}

TEST_F(SeaTest, ABatteryWithNoAmmunitionAtAllIsUnloadedAndNeverAskedAboutItsShot) {
  Gun dry;
  dry.freeShot = false;
  igSmartPointer<qenTestSeaView> shooter = makeView(makeConstants({dry}).get());
  igSmartPointer<qenTestSeaView> target = makeView(makeConstants({}).get(), {5000.0f, 0.0f, 0.0f});
  ASSERT_EQ(shooter->getBattery(0)->getAmmoType(), nullptr);
  block(target.get(), "DamageCrew");
  // The aim point would outrank the unloaded state; it is not tested without a shot.
  combat->_aimErrorPriority[qenEnums::AIM_INVALID_AIM_POINT] = -1;
  EXPECT_EQ(shooter->canHitTarget(target.get(), 0, qenEnums::NO_GUNSTYLE, qenEnums::AIM_CREW, qenEnums::CANNON_UNKNOWN,
                                  nullptr),
            qenEnums::AIM_UNLOADED);
}

TEST_F(SeaTest, ABroadsideKeepsOnlyTheBatteriesThatCanFireAndThenAsksTheLineOfFire) {
  Gun port, starboard, bow;
  starboard.arc = qenEnums::STARBOARD;
  bow.arc = qenEnums::FORE;
  igSmartPointer<qenTestSeaView> shooter = makeView(makeConstants({port, starboard, bow}).get());
  igSmartPointer<qenTestSeaView> target = makeView(makeConstants({}).get(), {5000.0f, 0.0f, 0.0f});
  join(shooter.get());
  join(target.get());
  NxShape* targetShape = pickShapeOf(target.get());
  fake::Scene& picking = fakeOf(room()->getPhysicsCameraInfo());
  picking.rayShape = targetShape;

  igSmartPointer<qenBatterySelection> all = selectionOf(0x7);
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), all.get(), qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS, qenEnums::CANNON_READY),
      qenEnums::AIM_SUCCESS);
  EXPECT_EQ(all->getSelectedBatteries(), 0x1u);

  // Nothing selected can fire: the best of the batteries' reasons.
  igSmartPointer<qenBatterySelection> away = selectionOf(0x2);
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), away.get(), qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS, qenEnums::CANNON_READY),
      qenEnums::AIM_UNSUITABLE_BATTERY);
  EXPECT_EQ(away->getSelectedBatteries(), 0u);

  // A vessel-wide reason deselects even the batteries that could fire.
  shooter->controlType = qenEnums::ACTOR_SAILINGMAP;
  igSmartPointer<qenBatterySelection> again = selectionOf(0x1);
  EXPECT_EQ(shooter->canHitTarget(target.get(), again.get(), qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS,
                                  qenEnums::CANNON_READY),
            qenEnums::AIM_IN_SAILING_MAP);
  EXPECT_EQ(again->getSelectedBatteries(), 0u);
  shooter->controlType = qenEnums::ACTOR_SHIP;

  // Bits beyond the battery list select nothing.
  igSmartPointer<qenBatterySelection> beyond = selectionOf(0x20);
  EXPECT_EQ(shooter->canHitTarget(target.get(), beyond.get(), qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS,
                                  qenEnums::CANNON_READY),
            qenEnums::AIM_NO_GUNS);

  // The line of fire has the last word once a battery can fire.
  picking.rayShape = nullptr;
  igSmartPointer<qenBatterySelection> blocked = selectionOf(0x1);
  EXPECT_EQ(shooter->canHitTarget(target.get(), blocked.get(), qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS,
                                  qenEnums::CANNON_READY),
            qenEnums::AIM_BLOCKED_LAND);
  EXPECT_EQ(blocked->getSelectedBatteries(), 0x1u);

  block(shooter.get(), "FireCannons");
  igSmartPointer<qenBatterySelection> held = selectionOf(0x1);
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), held.get(), qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS, qenEnums::CANNON_READY),
      qenEnums::AIM_SELF_EFFECT);
}

TEST_F(SeaTest, ABroadsideWithoutASelectionChecksNoBattery) {
  igSmartPointer<qenTestSeaView> shooter = makeView(makeConstants({Gun{}}).get());
  // Far out of range and astern: every battery check would fail.
  igSmartPointer<qenTestSeaView> target = makeView(makeConstants({}).get(), {0.0f, 0.0f, -90000.0f});
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), nullptr, qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS, qenEnums::CANNON_READY),
      qenEnums::AIM_SUCCESS);  // no room: nothing blocks
  shooter->group.insert(target.get());
  EXPECT_EQ(
      shooter->canHitTarget(target.get(), nullptr, qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS, qenEnums::CANNON_READY),
      qenEnums::AIM_INVALID_IS_GROUP);

  EXPECT_EQ(shooter->canHitTarget(nullptr, nullptr, qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS, qenEnums::CANNON_READY),
            qenEnums::AIM_NO_TARGET);
  igSmartPointer<qenTestSeaView> unarmed = makeView(makeConstants({}).get());
  EXPECT_EQ(
      unarmed->canHitTarget(target.get(), nullptr, qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS, qenEnums::CANNON_READY),
      qenEnums::AIM_NO_GUNS);
}

TEST_F(SeaTest, TheBasicTargetChecksAnswerTheFirstReason) {
  igSmartPointer<qenTestSeaView> shooter = makeView(makeConstants({}).get());
  igSmartPointer<qenTestSeaView> target = makeView(makeConstants({}).get());
  EXPECT_EQ(shooter->canHitBasic(*shooter), qenEnums::AIM_SELF_TARGET);
  EXPECT_EQ(shooter->canHitBasic(*target), qenEnums::AIM_SUCCESS);
  block(target.get(), "BeAttacked");
  EXPECT_EQ(shooter->canHitBasic(*target), qenEnums::AIM_TARGET_INVULNERABLE);
  shooter->attackable = false;
  EXPECT_EQ(shooter->canHitBasic(*target), qenEnums::AIM_INVALID_SIDE);
  shooter->group.insert(target.get());
  EXPECT_EQ(shooter->canHitBasic(*target), qenEnums::AIM_INVALID_IS_GROUP);
  target->setState(qenCombatantView::SINKING);
  EXPECT_EQ(shooter->canHitBasic(*target), qenEnums::AIM_NO_TARGET);
}

TEST_F(SeaTest, TheLineOfFireIsBlockedByAnyOtherObjectOrByLand) {
  igSmartPointer<qenTestSeaView> shooter = makeView(makeConstants({}).get(), {0.0f, 300.0f, 0.0f});
  igSmartPointer<qenTestSeaView> target = makeView(makeConstants({}).get(), {5000.0f, -40.0f, 0.0f});
  igSmartPointer<qenTestSeaView> third = makeView(makeConstants({}).get());
  {
    LogCapture log;
    EXPECT_EQ(shooter->isAimBlocked(target.get()), qenEnums::AIM_SUCCESS);
    EXPECT_TRUE(log.contains("no current room in isAimBlocked"));
  }
  join(shooter.get());
  EXPECT_EQ(shooter->isAimBlocked(shooter.get()), qenEnums::AIM_SUCCESS);
  fake::Scene& picking = fakeOf(room()->getPhysicsCameraInfo());
  const struct {
    NxShape* hit;
    E expected;
  } cases[] = {
      {pickShapeOf(target.get()), qenEnums::AIM_SUCCESS},
      {pickShapeOf(third.get()), qenEnums::AIM_BLOCKED_SHIP},
      {nullptr, qenEnums::AIM_BLOCKED_LAND},
  };
  for (const auto& c : cases) {
    picking.rayShape = c.hit;
    EXPECT_EQ(shooter->isAimBlocked(target.get()), c.expected) << name(c.expected);
  }
  // Both ends at height 10; static actors count between ships, not when a fort takes part.
  EXPECT_FLOAT_EQ(picking.lastRay.orig.y, 10.0f);
  EXPECT_FLOAT_EQ(picking.lastRay.dir.y, 0.0f);
  EXPECT_EQ(fake::calls().back(), "raycast kinds 3 groups fffffff7 max 5000.00");
  target->controlType = qenEnums::ACTOR_FORT;
  shooter->isAimBlocked(target.get());
  EXPECT_EQ(fake::calls().back().rfind("raycast kinds 2 ", 0), 0u) << fake::calls().back();
}

TEST_F(SeaTest, TheTargetsArcFacingTheShooterHasAStrictBowAndAnInclusiveStern) {
  igSmartPointer<qenTestSeaView> shooter = makeView(makeConstants({}).get());
  const igVec3f quarter = igVec3f{4000.0f, 0.0f, 3000.0f}.normalized();
  seaTest::Hull hull;
  hull.bowArcCos = quarter.z;  // exactly the cosine of a shooter on the bow quarter
  hull.sternArcCos = quarter.z;
  igSmartPointer<qenTestSeaView> target = makeView(makeConstants({}, hull).get());  // at the origin, heading +Z
  struct Case {
    const char* what;
    igVec3f shooterAt;
    qenEnums::FIRING_ARC expected;
  } cases[] = {
      {"dead ahead", {0.0f, 0.0f, 5000.0f}, qenEnums::FORE},
      {"on the bow limit", {4000.0f, 0.0f, 3000.0f}, qenEnums::PORT},
      {"on the stern limit", {-4000.0f, 0.0f, -3000.0f}, qenEnums::AFT},
      {"dead astern", {0.0f, 0.0f, -5000.0f}, qenEnums::AFT},
      {"to port", {5000.0f, 0.0f, 0.0f}, qenEnums::PORT},
      {"to starboard", {-5000.0f, 0.0f, 0.0f}, qenEnums::STARBOARD},
  };
  for (const Case& c : cases) {
    shooter->position = c.shooterAt;
    EXPECT_EQ(shooter->getTargetArc(target.get()), c.expected) << c.what;
  }
  EXPECT_EQ(shooter->getTargetArc(shooter.get()), qenEnums::NO_ARC);
  shooter->attackable = false;
  EXPECT_EQ(shooter->getTargetArc(target.get()), qenEnums::NO_ARC);
  shooter->attackable = true;
  shooter->getCaptainInfo()->setCaptainID(-1);
  EXPECT_EQ(shooter->getTargetArc(target.get()), qenEnums::NO_ARC);
}

TEST_F(SeaTest, TurningThroughTheWindCostsMoreAndCanMakeTheLongWayRoundCheaper) {
  const igVec3f from = igVec3f{1.0f, 0.0f, -0.2f}.normalized();
  const igVec3f to = igVec3f{-1.0f, 0.0f, -0.2f}.normalized();
  const float A = std::acos(from.dot(to));
  // No encounter, no wind.
  EXPECT_NEAR(qenCombatantView::getSmallestEffectiveAngle(from, to, 10.0f), A, 1e-5f);

  // Wind blowing towards +Z: the short way from one quarter to the other passes through upwind.
  igSmartPointer<qenEncounter> encounter = qenEncounter::_instantiateRef();
  encounter->setWind({0.0f, 1.0f}, 500.0f);
  qenEncounter::s_encounter = encounter;
  const struct {
    igVec3f from, to;
    float windCostMult, expected;
  } cases[] = {
      {from, to, 1.0f, A},                        // the wind costs nothing extra
      {from, to, 10.0f, 6.28318548f - A},         // the long way round, downwind
      {-from, -to, 10.0f, A},                     // the same turn downwind stays short
      {{0, 0, 1}, {1, 0, 0}, 10.0f, 1.5707964f},  // a quarter turn away from the wind
      {{0, 0, 1}, {0, 0, -1}, 10.0f, 3.1415927f},
      {{0, 0, 1}, {0, 0, 1}, 10.0f, 0.0f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(qenCombatantView::getSmallestEffectiveAngle(c.from, c.to, c.windCostMult), c.expected, 1e-5f)
        << c.windCostMult;
}

TEST_F(SeaTest, EngagingFromTheSailingMapNeedsAnAttackableVesselOrAnOpenBattleWithinReach) {
  igSmartPointer<qenTestSeaView> attacker = makeView(makeConstants({}).get());
  attacker->controlType = qenEnums::ACTOR_SAILINGMAP;
  igSmartPointer<qenTestSeaView> other = makeView(makeConstants({}).get(), {1000.0f, 0.0f, 0.0f});
  other->controlType = qenEnums::ACTOR_SAILINGMAP;
  other->npc = true;
  EXPECT_EQ(attacker->canNavAttack(nullptr), qenEnums::AIM_NO_TARGET);
  EXPECT_EQ(attacker->canNavAttack(other.get()), qenEnums::AIM_SUCCESS);
  other->npc = false;  // two players without PvP
  EXPECT_EQ(attacker->canNavAttack(other.get()), qenEnums::AIM_NO_PVP);
  other->npc = true;
  block(other.get(), "AdHoc");
  EXPECT_EQ(attacker->canNavAttack(other.get()), qenEnums::AIM_TARGET_INVULNERABLE);
  attacker->npc = true;
  other->npc = true;
  EXPECT_EQ(attacker->canNavAttack(other.get()), qenEnums::AIM_INVALID_TARGET);
  attacker->controlType = qenEnums::ACTOR_SHIP;
  EXPECT_EQ(attacker->canNavAttack(other.get()), qenEnums::AIM_INVALID_TARGET);  // 9 outranks 21
  attacker->npc = false;
  other->npc = true;
  EXPECT_EQ(attacker->canNavAttack(other.get()), qenEnums::AIM_TARGET_INVULNERABLE);  // 14 outranks 21
  attacker->controlType = qenEnums::ACTOR_SAILINGMAP;

  igSmartPointer<qenBattleMarker> marker = qenBattleMarker::_instantiateRef();
  igSmartPointer<qenTestAdHocInfo> battle = qenTestAdHocInfo::_instantiateRef();
  EXPECT_EQ(attacker->canNavAttack(marker.get()), qenEnums::AIM_BATTLE_LOCKED);  // no battle
  marker->setAdHocInfo(battle.get());
  EXPECT_EQ(attacker->canNavAttack(marker.get()), qenEnums::AIM_SUCCESS);
  battle->joinable = false;
  EXPECT_EQ(attacker->canNavAttack(marker.get()), qenEnums::AIM_BATTLE_LOCKED);
  igSmartPointer<qenTestZoneObject> rock = qenTestZoneObject::_instantiateRef();
  EXPECT_EQ(attacker->canNavAttack(rock.get()), qenEnums::AIM_INVALID_TARGET);
  block(attacker.get(), "AdHoc");
  EXPECT_EQ(attacker->canNavAttack(rock.get()), qenEnums::AIM_INVALID_TARGET);  // 9 outranks 16
  EXPECT_EQ(attacker->canNavAttack(marker.get()), qenEnums::AIM_SELF_EFFECT);

  // Reach: 20 m × 1.5 + 500 cm = 3500 cm, measured in three dimensions.
  combat->_maxAttackDistanceM = 20.0f;
  igSmartPointer<qenTestSeaView> reacher = makeView(makeConstants({}).get());
  reacher->controlType = qenEnums::ACTOR_SAILINGMAP;
  reacher->npc = true;
  reacher->getMyCombatantConstants()->getCombatConsts()->_navZoneMaxAttackDistMult = 1.5f;
  reacher->getMyCombatantConstants()->getCombatConsts()->_navZoneMaxAttackDistMod = 500.0f;
  igSmartPointer<qenTestSeaView> prey = makeView(makeConstants({}).get());
  const struct {
    igVec3f at;
    E expected;
  } reach[] = {
      {{3500.0f, 0.0f, 0.0f}, qenEnums::AIM_SUCCESS},
      {{2100.0f, 2800.0f, 0.0f}, qenEnums::AIM_SUCCESS},
      {{2100.0f, 2801.0f, 0.0f}, qenEnums::AIM_OUT_OF_RANGE},
  };
  for (const auto& r : reach) {
    prey->position = r.at;
    EXPECT_EQ(reacher->canNavAttackWithRangeCheck(prey.get()), r.expected) << r.at.y;
  }
  prey->setState(qenCombatantView::SUNK);
  EXPECT_EQ(reacher->canNavAttackWithRangeCheck(prey.get()), qenEnums::AIM_OUT_OF_RANGE);  // 5 outranks 7
  EXPECT_EQ(reacher->canNavAttackWithRangeCheck(nullptr), qenEnums::AIM_NO_TARGET);
}

TEST_F(SeaTest, MovementLowersTheAttackRollOnlyDownToItsFloor) {
  shipConfig->_speedMult = 2.0f;
  combat->_mod_AttackerMovement = -2;
  combat->_maxAttackerMovementMod = -5;
  combat->_mod_DefenderMovement = -10;
  combat->_zeroDefenderMovementModDistanceM = 0.0f;
  combat->_maxDefenderMovementModDistanceM = 100.0f;
  combat->_maxDefenderMovementMod = -4;
  igSmartPointer<qenTestSeaView> shooter = makeView(makeConstants({Gun{}}).get());
  shooter->velocity = {300.0f, 0.0f, 400.0f};
  EXPECT_FLOAT_EQ(shooter->getFakeSpeed(), 250.0f);
  // 250 cm/s shown is 4.86 knots: -9.7 rounds to -10, held at -5.
  EXPECT_EQ(shooter->getSourceMovementAttackMod(), -5);
  shooter->velocity = {0.0f, 0.0f, 103.0f};  // 1.0 knot shown: -2
  EXPECT_EQ(shooter->getSourceMovementAttackMod(), -2);
  shooter->ship = false;
  EXPECT_EQ(shooter->getSourceMovementAttackMod(), 0);

  // The port battery's right is the bow: a target abeam crossing ahead at 100 cm/s, 100 m off,
  // moves 0.573 degrees a second across the line of fire.
  shooter->velocity = {};
  igSmartPointer<qenTestSeaView> target = makeView(makeConstants({}).get(), {10000.0f, 0.0f, 0.0f});
  target->velocity = {0.0f, 0.0f, 100.0f};
  EXPECT_EQ(shooter->getTargetMovementAttackMod(target.get(), 0, 5000.0f), -3);   // 0.573 × -5
  EXPECT_EQ(shooter->getTargetMovementAttackMod(target.get(), 0, 20000.0f), -4);  // -5.7, held at -4
  target->velocity = {300.0f, 0.0f, 0.0f};                                        // along the line of fire
  EXPECT_EQ(shooter->getTargetMovementAttackMod(target.get(), 0, 20000.0f), 0);
  EXPECT_EQ(shooter->getTargetMovementAttackMod(target.get(), 4, 20000.0f), 0);

  g_pShipConfig = nullptr;
  EXPECT_EQ(shooter->getFakeSpeed(), 0.0f);
  g_pShipConfig = shipConfig;

  combat->_mod_Size_30m = 3;
  combat->_mod_Size_Huge = 9;
  EXPECT_EQ(shooter->getSizeAttackMod(), 3);  // a 30 m hull
}

TEST_F(SeaTest, AShipGrapplesAFloatingCaptainedEnemyWithinBoardingRangeWithCrewToSpare) {
  combat->_boarding_MinRangeM = 50.0f;
  igSmartPointer<qenTestSeaView> ship = makeView(makeConstants({}).get());
  igSmartPointer<qenTestSeaView> target = makeView(makeConstants({}).get(), {3000.0f, 0.0f, 4000.0f});
  ship->setHealthyCrew(10.0f);
  EXPECT_EQ(ship->canGrappleTarget(target.get()), qenEnums::AIM_SUCCESS);  // exactly at range; no room
  target->position = {3000.0f, 0.0f, 4001.0f};
  EXPECT_EQ(ship->canGrappleTarget(target.get()), qenEnums::AIM_OUT_OF_RANGE);
  target->getMyCombatantConstants()->getCombatConsts()->_boardingRangeMult = 2.0f;
  EXPECT_EQ(ship->canGrappleTarget(target.get()), qenEnums::AIM_SUCCESS);

  // The line of fire is asked only when nothing else stands in the way.
  join(ship.get());
  fakeOf(room()->getPhysicsCameraInfo()).rayShape = pickShapeOf(makeView(makeConstants({}).get()).get());
  EXPECT_EQ(ship->canGrappleTarget(target.get()), qenEnums::AIM_BLOCKED_SHIP);
  ship->setHealthyCrew(0.0f);
  EXPECT_EQ(ship->canGrappleTarget(target.get()), qenEnums::AIM_CHANCE_TOO_LOW);
  target->setCaptainInfo(nullptr);
  EXPECT_EQ(ship->canGrappleTarget(target.get()), qenEnums::AIM_CHANCE_TOO_LOW);  // 17 outranks 19
  block(ship.get(), "Grapple");
  EXPECT_EQ(ship->canGrappleTarget(target.get()), qenEnums::AIM_SELF_EFFECT);
  block(target.get(), "BeGrappled");
  EXPECT_EQ(ship->canGrappleTarget(target.get()), qenEnums::AIM_TARGET_INVULNERABLE);
  EXPECT_EQ(ship->canGrappleTarget(ship.get()), qenEnums::AIM_SELF_TARGET);
  EXPECT_EQ(ship->canGrappleTarget(nullptr), qenEnums::AIM_NO_TARGET);

  ship->ship = false;  // a fort
  EXPECT_EQ(ship->canGrappleTarget(target.get()), qenEnums::AIM_IN_INVALID_COMBATANT);
}

TEST_F(SeaTest, GrapplingModifiersFollowTheDefendersSpeedTheRelativeSpeedAndTheMassRatio) {
  shipConfig->_speedMult = 1.0f;
  combat->_grappling_Defender_MinSpeed = 2.0f;
  combat->_grappling_Defender_MaxSpeed = 6.0f;
  combat->_grappling_Defender_MinSpeed_Mod = -2.0f;
  combat->_grappling_Defender_MaxSpeed_Mod = -10.0f;
  igSmartPointer<qenTestSeaView> defender = makeView(makeConstants({}).get());
  const float knot = 1.0f / 0.0194384604692f;
  const struct {
    float knots;
    int expected;
  } speeds[] = {{1.9f, 0}, {4.0f, -6}, {5.0f, -8}, {9.0f, -10}};
  for (const auto& s : speeds) {
    defender->velocity = {0.0f, 0.0f, s.knots * knot};
    EXPECT_EQ(defender->getDefenderMovementGrapplingMod(), s.expected) << s.knots;
  }
  // Exactly at the bounds, and a hair below the lower one.
  defender->velocity = {0.0f, 0.0f, 300.0f};
  const float knots = defender->getFakeSpeed() * 0.0194384604692f;
  combat->_grappling_Defender_MinSpeed = knots;
  EXPECT_EQ(defender->getDefenderMovementGrapplingMod(), -2);
  combat->_grappling_Defender_MinSpeed = std::nextafter(knots, 10.0f);
  EXPECT_EQ(defender->getDefenderMovementGrapplingMod(), 0);
  combat->_grappling_Defender_MinSpeed = 2.0f;
  combat->_grappling_Defender_MaxSpeed = knots;
  EXPECT_EQ(defender->getDefenderMovementGrapplingMod(), -10);

  combat->_grappling_Attacker_RelativeSpeedMult = -1.5f;
  igSmartPointer<qenTestSeaView> attacker = makeView(makeConstants({}).get());
  attacker->velocity = {0.0f, 0.0f, -3.0f * knot};
  defender->velocity = {0.0f, 0.0f, 1.0f * knot};
  EXPECT_EQ(attacker->getRelativeMovementGrapplingMod(defender.get()), -6);

  combat->_grappling_Attacker_MinMassRatio = 0.5f;
  combat->_grappling_Attacker_MaxMassRatio = 2.0f;
  combat->_grappling_Attacker_MinMassRatio_Mod = 1.0f;
  combat->_grappling_Attacker_MaxMassRatio_Mod = -5.0f;
  seaTest::Hull heavy;
  const struct {
    float weight;
    int expected;
  } masses[] = {{40.0f, 0}, {50.0f, 1}, {125.0f, -2}, {200.0f, -5}, {400.0f, -5}};
  for (const auto& m : masses) {
    heavy.weight = m.weight;
    igSmartPointer<qenTestSeaView> other = makeView(makeConstants({}, heavy).get());
    EXPECT_EQ(attacker->getMassRatioGrapplingMod(other.get()), m.expected) << m.weight;
  }
  heavy.weight = 0.0f;
  igSmartPointer<qenTestSeaView> weightless = makeView(makeConstants({}, heavy).get());
  LogCapture log;
  EXPECT_EQ(weightless->getMassRatioGrapplingMod(attacker.get()), 0);
  EXPECT_TRUE(log.contains("Tried to grapple with ship type Sloop, which has no weight."));
}

TEST_F(SeaTest, TheClosestLivingOtherVesselOnACannonballsPathIsHit) {
  seaTest::Hull small;
  small.length = 1000.0f;  // a circle of 5 m
  igSmartPointer<qenTestSeaView> shooter = makeView(makeConstants({}, small).get());
  igSmartPointer<qenTestSeaView> near = makeView(makeConstants({}, small).get(), {0.0f, 0.0f, 3000.0f});
  igSmartPointer<qenTestSeaView> far = makeView(makeConstants({}, small).get(), {100.0f, 0.0f, 6000.0f});
  igSmartPointer<qenZoneObjectList> candidates = qenZoneObjectList::_instantiateRef();
  for (qenZoneObject* object : {static_cast<qenZoneObject*>(shooter.get()), static_cast<qenZoneObject*>(far.get()),
                                static_cast<qenZoneObject*>(near.get())})
    candidates->append(object);
  // Origin and direction are flattened first.
  EXPECT_FLOAT_EQ(near->getCannonIntersectionDist({0.0f, 500.0f, 0.0f}, {0.0f, 1.0f, 1.0f}), 3000.0f);
  EXPECT_EQ(near->getCannonIntersectionDist({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}), -1.0f);
  EXPECT_EQ(shooter->getClosestCombatantIntersection({}, {0.0f, 0.0f, 1.0f}, candidates.get()), near.get());
  near->setState(qenCombatantView::SINKING);
  EXPECT_EQ(shooter->getClosestCombatantIntersection({}, {0.0f, 0.0f, 1.0f}, candidates.get()), far.get());
  EXPECT_EQ(shooter->getClosestCombatantIntersection({}, {1.0f, 0.0f, 0.0f}, candidates.get()), nullptr);
}
