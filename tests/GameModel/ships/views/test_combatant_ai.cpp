// What a vessel answers the AI: how far it detects others (their visibility, the blocks that blind
// it), when it lets them go, and its potential fields for hostile guns, defence as a target,
// boarding, escorting, avoiding neutrals and land.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "GameModel/ai/qenAPFParameters.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "SeaTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;
using seaTest::Gun;

namespace combatantAITest {

qenDynamicMotionConstants* motionOf(qenCombatantView* view) {
  return view->getMyCombatantConstants()->getMotionConsts();
}

igSmartPointer<qenAPFParameters> noWeights() {
  igSmartPointer<qenAPFParameters> p = qenAPFParameters::_instantiateRef();
  for (auto set : {&qenAPFParameters::setHostileYawWeight, &qenAPFParameters::setHostileDistanceWeight,
                   &qenAPFParameters::setHostileDirWeight, &qenAPFParameters::setHostileTargetDirWeight,
                   &qenAPFParameters::setBoardingDistanceWeight, &qenAPFParameters::setBoardingHeadingWeight,
                   &qenAPFParameters::setBoardingMatchHeadingWeight, &qenAPFParameters::setBoardingMatchSpeedWeight,
                   &qenAPFParameters::setEscortGoalHeadingWeight, &qenAPFParameters::setEscortAllyHeadingWeight,
                   &qenAPFParameters::setEscortDistanceWeight, &qenAPFParameters::setIdealTargetRangeMultBuffer,
                   &qenAPFParameters::setMaxCareDistM})
    (p.get()->*set)(0.0f);
  p->setBowChaserMult(1.0f);
  p->setSternChaserMult(1.0f);
  p->setWindCostMult(1.0f);
  p->setIdealMinTargetRangeMult(0.0f);
  p->setIdealMaxTargetRangeMult(1.0f);
  p->setInIdealRange(false);
  p->setAiState(qenEnums::AI_STATE_ATTACKING);
  return p;
}

igVec3f headingAt(float degrees) {
  const float r = degrees * 0.0174532923847f;
  return {std::sin(r), 0.0f, std::cos(r)};
}

}  // namespace combatantAITest

using namespace combatantAITest;

TEST_F(SeaTest, AVesselDetectsOthersByItsRangeScaledByHowVisibleTheyAre) {
  igSmartPointer<qenTestSeaView> view = makeView(makeConstants({}).get());
  motionOf(view.get())->_detectionRange = 50000.0f;
  igSmartPointer<qenTestSeaView> other = makeView(makeConstants({}).get());
  igSmartPointer<qenTestZoneObject> buoy = qenTestZoneObject::_instantiateRef();
  const struct {
    const char* what;
    qenEnums::ACTOR_TYPE type;
    float mult, mod;
    float expected;
  } cases[] = {
      {"a ship", qenEnums::ACTOR_SHIP, 2.0f, 100.0f, 100100.0f},
      {"a fort", qenEnums::ACTOR_FORT, 0.5f, 0.0f, 25000.0f},
      {"a vessel on the sailing map", qenEnums::ACTOR_SAILINGMAP, 1.0f, -50000.0f, 0.0f},
      {"a hidden ship", qenEnums::ACTOR_SHIP, 0.0f, -5.0f, 0.0f},
      {"an avatar is seen as it is", qenEnums::ACTOR_AVATAR, 2.0f, 100.0f, 50000.0f},
  };
  for (const auto& c : cases) {
    other->controlType = c.type;
    motionOf(other.get())->_detectingRangeMult = c.mult;
    motionOf(other.get())->_detectingRangeMod = c.mod;
    EXPECT_FLOAT_EQ(view->getDetectRange(other.get()), c.expected) << c.what;
  }
  EXPECT_FLOAT_EQ(view->getDetectRange(buoy.get()), 50000.0f);

  // Blinded: vessels and avatars vanish, other objects do not.
  block(view.get(), "CombatantDetection");
  for (qenEnums::ACTOR_TYPE type :
       {qenEnums::ACTOR_SHIP, qenEnums::ACTOR_FORT, qenEnums::ACTOR_SAILINGMAP, qenEnums::ACTOR_AVATAR}) {
    other->controlType = type;
    EXPECT_EQ(view->getDetectRange(other.get()), 0.0f) << type;
  }
  EXPECT_FLOAT_EQ(view->getDetectRange(buoy.get()), 50000.0f);

  {
    LogCapture log;
    EXPECT_EQ(view->getDetectRange(nullptr), 0.0f);
    EXPECT_TRUE(log.contains("We should not be calling qenCombatantView::getDetectRange with a NULL value anymore."));
  }
  igSmartPointer<qenTestSeaView> npc = makeView(makeConstants({}).get());
  motionOf(npc.get())->_detectionRange = 50000.0f;
  npc->npc = true;
  other->npc = true;
  other->controlType = qenEnums::ACTOR_SHIP;
  motionOf(other.get())->_detectingRangeMult = 1.0f;
  motionOf(other.get())->_detectingRangeMod = 0.0f;
  EXPECT_FLOAT_EQ(npc->getDetectRange(other.get()), 50000.0f);
  npc->controlType = qenEnums::ACTOR_SAILINGMAP;  // NPCs ignore each other on the sailing map
  EXPECT_EQ(npc->getDetectRange(other.get()), 0.0f);
  other->npc = false;
  EXPECT_FLOAT_EQ(npc->getDetectRange(other.get()), 50000.0f);
  npc->setState(qenCombatantView::SINKING);
  EXPECT_EQ(npc->getDetectRange(other.get()), 0.0f);
}

TEST_F(SeaTest, AVesselLetsOthersGoBeyondItsDisregardRangeButNeverItsGroup) {
  shipConfig->_disregardRangeMult = 1.5f;
  shipConfig->_maxSpottingRangeM = 300.0f;
  igSmartPointer<qenTestSeaView> view = makeView(makeConstants({}).get());
  motionOf(view.get())->_detectionRange = 40000.0f;
  motionOf(view.get())->_detectingRangeMult = 1.5f;
  motionOf(view.get())->_detectingRangeMod = -1000.0f;
  igSmartPointer<qenTestSeaView> other = makeView(makeConstants({}).get());
  motionOf(other.get())->_detectingRangeMult = 1.0f;

  EXPECT_FLOAT_EQ(view->getMaxDetectingRange(), 44000.0f);
  EXPECT_FLOAT_EQ(view->getDisregardRange(other.get()), 60000.0f);
  EXPECT_FLOAT_EQ(view->getExitRange(other.get()), 60000.0f);
  EXPECT_EQ(view->getEnterRange(other.get()), 0.0f);
  view->group.insert(other.get());
  block(view.get(), "CombatantDetection");
  EXPECT_FLOAT_EQ(view->getDisregardRange(other.get()), 100000000.0f);
  EXPECT_FLOAT_EQ(view->getExitRange(other.get()), 100000000.0f);

  motionOf(view.get())->_detectingRangeMod = -50000.0f;
  EXPECT_EQ(view->getMaxDetectingRange(), 0.0f);
  g_pShipConfig = nullptr;  // the default multiplier
  view->group.clear();
  igSmartPointer<qenTestZoneObject> buoy = qenTestZoneObject::_instantiateRef();
  EXPECT_FLOAT_EQ(view->getDisregardRange(buoy.get()), 44000.0f);
  g_pShipConfig = shipConfig;
}

TEST_F(SeaTest, HostileGunsThreatenAPointByRangeBandAndByHowWellTheyBearOnIt) {
  // One port battery reaching 100 m; the point 50 m to port.
  igSmartPointer<qenTestSeaView> hostile = makeView(makeConstants({Gun{}}).get());
  const igVec3f point{5000.0f, 0.0f, 0.0f};
  const igVec3f pointHeading{0.0f, 0.0f, 1.0f};

  igSmartPointer<qenAPFParameters> yaw = noWeights();
  yaw->setHostileYawWeight(1.0f);
  // Off by exactly the cannon's 30 degrees it counts half; each further 30 halves it again.
  for (const auto& c : {std::pair{0.0f, 1.0f}, std::pair{30.0f, 0.5f}, std::pair{60.0f, 0.25f}})
    EXPECT_NEAR(hostile->getHostilePotential({}, headingAt(c.first), point, pointHeading, yaw.get()), c.second, 1e-5f)
        << c.first;
  // Beyond the ideal band's far edge the guns do not count for bearing.
  yaw->setIdealMaxTargetRangeMult(0.4f);
  EXPECT_EQ(hostile->getHostilePotential({}, headingAt(0.0f), point, pointHeading, yaw.get()), 0.0f);

  // The band is 50 to 80 m; outside it the threat falls off over the battery's reach.
  igSmartPointer<qenAPFParameters> band = noWeights();
  band->setHostileDistanceWeight(2.0f);
  band->setIdealMinTargetRangeMult(0.5f);
  band->setIdealMaxTargetRangeMult(0.8f);
  const struct {
    float distance;
    bool inIdealRange;
    float expected;
  } cases[] = {
      {6000.0f, false, 2.0f}, {9000.0f, false, 1.8f}, {2000.0f, false, 1.4f}, {90000.0f, false, 0.0f},
      {9000.0f, true, 2.0f},  {3500.0f, true, 2.0f},  {10500.0f, true, 1.5f},
  };
  band->setIdealTargetRangeMultBuffer(0.2f);  // counts only once in the ideal range
  for (const auto& c : cases) {
    band->setInIdealRange(c.inIdealRange);
    EXPECT_NEAR(hostile->getHostilePotential({}, headingAt(0.0f), {c.distance, 0.0f, 0.0f}, pointHeading, band.get()),
                c.expected, 1e-5f)
        << c.distance << (c.inIdealRange ? " in range" : "");
  }
}

TEST_F(SeaTest, ChaserMultipliersWeighBowAndSternGunsAndSwivelsDropOutBesideCannons) {
  Gun port, bow, swivel;
  bow.arc = qenEnums::FORE;
  swivel.swivel = true;
  igSmartPointer<qenTestSeaView> hostile = makeView(makeConstants({port, bow}).get());
  igSmartPointer<qenAPFParameters> p = noWeights();
  p->setHostileYawWeight(1.0f);
  const igVec3f point{5000.0f, 0.0f, 0.0f};
  // The bow gun is off by 90 degrees: an eighth.
  EXPECT_NEAR(hostile->getHostilePotential({}, headingAt(0.0f), point, {}, p.get()), (1.0f + 0.125f) / 2.0f, 1e-5f);
  p->setBowChaserMult(0.0f);
  EXPECT_NEAR(hostile->getHostilePotential({}, headingAt(0.0f), point, {}, p.get()), 1.0f, 1e-5f);

  igSmartPointer<qenTestSeaView> swivels = makeView(makeConstants({swivel, swivel}).get());
  EXPECT_NEAR(swivels->getHostilePotential({}, headingAt(0.0f), point, {}, p.get()), 1.0f, 1e-5f);
  swivels->_hasCannons = true;
  EXPECT_EQ(swivels->getHostilePotential({}, headingAt(0.0f), point, {}, p.get()), 0.0f);

  igSmartPointer<qenTestSeaView> unarmed = makeView(makeConstants({}).get());
  LogCapture log;
  EXPECT_EQ(unarmed->getHostilePotential({}, headingAt(0.0f), point, {}, p.get()), 0.0f);
  EXPECT_TRUE(log.has("Combatant has no batteries."));
}

TEST_F(SeaTest, HostileDirectionTermsRewardFacingTheThreatAndTurningToTheIdealRange) {
  igSmartPointer<qenTestSeaView> hostile = makeView(makeConstants({Gun{}}).get());
  igSmartPointer<qenAPFParameters> p = noWeights();
  p->setHostileDirWeight(1.0f);
  p->setMaxCareDistM(100.0f);
  const igVec3f point{5000.0f, 0.0f, 0.0f};
  EXPECT_NEAR(hostile->getHostilePotential({}, headingAt(0.0f), point, {1.0f, 0.0f, 0.0f}, p.get()), 1.0f, 1e-5f);
  EXPECT_NEAR(hostile->getHostilePotential({}, headingAt(0.0f), point, {-1.0f, 0.0f, 0.0f}, p.get()), 0.5f, 1e-5f);
  EXPECT_NEAR(hostile->getHostilePotential({}, headingAt(0.0f), {20000.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, p.get()),
              0.0f, 1e-5f);  // beyond the care distance

  // Too close (ideal 60 to 80 m): the hostile wants to open the range, heading away from the point.
  igSmartPointer<qenAPFParameters> q = noWeights();
  q->setHostileTargetDirWeight(1.0f);
  q->setIdealMinTargetRangeMult(0.6f);
  q->setIdealMaxTargetRangeMult(0.8f);
  EXPECT_NEAR(hostile->getHostilePotential({}, {-1.0f, 0.0f, 0.0f}, point, {}, q.get()), 1.0f, 1e-5f);
  EXPECT_NEAR(hostile->getHostilePotential({}, {1.0f, 0.0f, 0.0f}, point, {}, q.get()), 0.5f, 1e-5f);
  EXPECT_NEAR(hostile->getHostilePotential({}, {1.0f, 0.0f, 0.0f}, {9000.0f, 0.0f, 0.0f}, {}, q.get()), 1.0f, 1e-5f);
  EXPECT_NEAR(hostile->getHostilePotential({}, {1.0f, 0.0f, 0.0f}, {7000.0f, 0.0f, 0.0f}, {}, q.get()), 0.0f, 1e-5f);
}

TEST_F(SeaTest, OnTheSailingMapTheThreatIsDistanceAndHeadingWithoutGuns) {
  igSmartPointer<qenTestSeaView> hostile = makeView(makeConstants({}).get());
  hostile->controlType = qenEnums::ACTOR_SAILINGMAP;
  igSmartPointer<qenAPFParameters> p = noWeights();
  p->setHostileDistanceWeight(1.0f);
  p->setHostileDirWeight(1.0f);
  p->setMaxCareDistM(100.0f);
  // 25 m off: three quarters of the distance weight; heading square to the threat: half of the
  // direction weight.
  EXPECT_NEAR(hostile->getHostilePotential({}, {}, {2500.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, p.get()), 1.25f, 1e-5f);
  EXPECT_NEAR(hostile->getHostilePotential({}, {}, {2500.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, p.get()), 1.75f, 1e-5f);
  EXPECT_NEAR(hostile->getHostilePotential({}, {}, {20000.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, p.get()), 0.0f, 1e-5f);
  p->setHostileTargetDirWeight(2.0f);
  EXPECT_NEAR(hostile->getHostilePotential({}, {1.0f, 0.0f, 0.0f}, {20000.0f, 0.0f, 0.0f}, {}, p.get()), 2.0f, 1e-5f);
  p->setMaxCareDistM(-1.0f);
  EXPECT_EQ(hostile->getHostilePotential({}, {1.0f, 0.0f, 0.0f}, {2500.0f, 0.0f, 0.0f}, {}, p.get()), 0.0f);
}

TEST_F(SeaTest, TheDefensivePotentialRewritesTheCallersWeightsAndUsesThePredictedCourse) {
  igSmartPointer<qenTestSeaView> target = makeView(makeConstants({Gun{}}).get(), {1000.0f, 0.0f, 0.0f});
  igSmartPointer<qenAPFParameters> p = noWeights();
  p->setTargetDefensiveYawWeight(0.3f);
  p->setTargetDefensiveDistanceWeight(0.7f);
  p->setHostileDirWeight(5.0f);
  p->setIdealMinTargetRangeMult(0.5f);
  p->setIdealTargetRangeMultBuffer(0.5f);
  // The point is 50 m off the predicted (here: present) position; with the ideal band at 0 the
  // point is 50 m outside it, half the battery's reach: half the distance weight.
  EXPECT_NEAR(target->getTargetDefensivePotential({6000.0f, 0.0f, 0.0f}, {}, 5.0f, p.get()), 0.35f, 1e-5f);
  EXPECT_EQ(p->getHostileYawWeight(), 0.3f);
  EXPECT_EQ(p->getHostileDistanceWeight(), 0.7f);
  EXPECT_EQ(p->getHostileDirWeight(), 0.0f);
  EXPECT_EQ(p->getIdealMinTargetRangeMult(), 0.0f);
  EXPECT_EQ(p->getIdealMaxTargetRangeMult(), 0.0f);
  EXPECT_EQ(p->getIdealTargetRangeMultBuffer(), 0.0f);
  ASSERT_NE(target->getCachedFutureCourse(), nullptr);  // the prediction is shared through the cache
}

TEST_F(SeaTest, BoardingPrefersCloseMatchedApproachesAndUsesTheMatchTermsFromTheInnerBound) {
  igSmartPointer<qenTestSeaView> prize = makeView(makeConstants({}).get());
  prize->velocity = {0.0f, 0.0f, 200.0f};
  igSmartPointer<qenAPFParameters> p = noWeights();
  p->_minBoardingDistanceM = 10.0f;
  p->_maxBoardingDistanceM = 50.0f;
  p->setMaxCareSpeedKnots(10.0f);
  for (auto set : {&qenAPFParameters::setBoardingDistanceWeight, &qenAPFParameters::setBoardingHeadingWeight,
                   &qenAPFParameters::setBoardingMatchHeadingWeight, &qenAPFParameters::setBoardingMatchSpeedWeight})
    (p.get()->*set)(1.0f);
  const struct {
    const char* what;
    igVec3f point, heading;
    float speed, expected;
  } cases[] = {
      // At the inner bound: matched heading and speed, not the heading towards the prize.
      {"alongside, matched", {-1000.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 200.0f, -3.0f},
      {"alongside, faster, turned", {-1000.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 200.0f + 257.222f, -1.5f},
      {"at the outer bound heading in", {-5000.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.0f, 0.0f},
      {"between, crossing", {-3000.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 0.0f, -0.5f},
      {"far, heading away", {-90000.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 0.0f, 1.0f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(prize->getBoardingTargetPotential(c.point, c.heading, c.speed, p.get()), c.expected, 1e-4f) << c.what;

  // Equal bounds leave no band: nothing to say.
  p->_maxBoardingDistanceM = 10.0f;
  EXPECT_EQ(prize->getBoardingTargetPotential({-3000.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 0.0f, p.get()), 0.0f);
}

TEST_F(SeaTest, AnEscortAimsForTheOffsetTurnedWithTheEscortedShipsHeading) {
  aiConfig->_goodEscortDistanceMult = 1.0f;
  // Heading +X, so the escort's place to port lies at -Z, one hull length (30 m) off.
  igSmartPointer<qenTestSeaView> leader = makeView(makeConstants({}).get(), {}, {1.0f, 0.0f, 0.0f});
  igSmartPointer<qenAPFParameters> p = noWeights();
  p->setEscortOffset({1.0f, 0.0f, 0.0f});
  p->setIdealEscortDistMult(1.0f);
  p->setMaxCareDistM(100.0f);
  for (auto set : {&qenAPFParameters::setEscortDistanceWeight, &qenAPFParameters::setEscortAllyHeadingWeight,
                   &qenAPFParameters::setEscortGoalHeadingWeight})
    (p.get()->*set)(1.0f);
  const struct {
    const char* what;
    igVec3f point, heading;
    float expected;
  } cases[] = {
      {"on station, same heading", {0.0f, 0.0f, -3000.0f}, {1.0f, 0.0f, 0.0f}, -2.0f},
      {"on station, opposite heading", {0.0f, 0.0f, -3000.0f}, {-1.0f, 0.0f, 0.0f}, 0.0f},
      {"50 m off, heading for the station", {0.0f, 0.0f, -8000.0f}, {0.0f, 0.0f, 1.0f}, -1.0f},
      {"50 m off, heading away", {0.0f, 0.0f, -8000.0f}, {0.0f, 0.0f, -1.0f}, 1.0f},
      {"beyond the care distance", {0.0f, 0.0f, -93000.0f}, {1.0f, 0.0f, 0.0f}, 1.0f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(leader->getEscortTargetPotential(c.point, c.heading, 0.0f, 2.0f, p.get()), c.expected, 1e-4f) << c.what;
  // A longer escort keeps a wider station.
  EXPECT_NEAR(leader->getEscortTargetPotential({0.0f, 0.0f, -6000.0f}, {1.0f, 0.0f, 0.0f}, 3000.0f, 2.0f, p.get()),
              -2.0f, 1e-4f);
}

TEST_F(SeaTest, ANeutralRepelsWithinItsRadiusUnlessItLiesBehindAShipThatIsNotEscorting) {
  igSmartPointer<qenTestSeaView> neutral = makeView(makeConstants({}).get());  // 30 m hull at the origin
  igSmartPointer<qenAPFParameters> p = noWeights();
  p->setMinNeutralAvoidanceDistMult(1.0f);
  const igVec3f ahead{0.0f, 0.0f, 1.0f}, away{0.0f, 0.0f, -1.0f};
  const struct {
    const char* what;
    igVec3f point, heading;
    qenEnums::AIStateType state;
    float expected;
  } cases[] = {
      {"on it", {}, ahead, qenEnums::AI_STATE_ATTACKING, 1.0f},
      {"half the radius off, heading for it", {0.0f, 0.0f, -2000.0f}, ahead, qenEnums::AI_STATE_ATTACKING, 1.0f / 3.0f},
      {"half the radius off, past it", {0.0f, 0.0f, -2000.0f}, away, qenEnums::AI_STATE_ATTACKING, 0.0f},
      {"past it while escorting", {0.0f, 0.0f, -2000.0f}, away, qenEnums::AI_STATE_ESCORTING, 1.0f / 3.0f},
      {"at the radius", {0.0f, 0.0f, -4000.0f}, ahead, qenEnums::AI_STATE_ATTACKING, 0.0f},
      {"far", {0.0f, 0.0f, -9000.0f}, ahead, qenEnums::AI_STATE_ATTACKING, 0.0f},
  };
  for (const auto& c : cases) {
    p->setAiState(c.state);
    EXPECT_NEAR(neutral->getNeutralPotential(c.point, c.heading, 1000.0f, 1.0f, p.get()), c.expected, 1e-5f) << c.what;
  }
  // Without any extent there is nothing to avoid.
  seaTest::Hull none;
  none.length = 0.0f;
  igSmartPointer<qenTestSeaView> point = makeView(makeConstants({}, none).get());
  EXPECT_EQ(point->getNeutralPotential({}, ahead, 0.0f, 1.0f, p.get()), 0.0f);
}

TEST_F(SeaTest, LandAheadAndAbeamRepelsByItsDistanceAlongTheProbes) {
  aiConfig->_minIslandDistMult = 2.0f;          // 60 m ahead
  aiConfig->_minIslandParallelDistMult = 1.0f;  // 30 m each side
  igSmartPointer<qenTestSeaView> ship = makeView(makeConstants({}).get());
  const igVec3f point{100.0f, 0.0f, 100.0f}, heading{0.0f, 0.0f, 1.0f};
  EXPECT_EQ(ship->getObstructionPotential(point, heading), 0.0f);  // no room
  join(ship.get());

  // Land stands this far from the point along +X, -X and +Z; 0 for none.
  float east = 0.0f, west = 0.0f, north = 0.0f;
  NxShape* land = landShape();
  fakeOf(room()->getPhysicsInfo()).rayAnswer = [&](const NxRay& ray, NxShapesType kinds, NxReal maxDist,
                                                   NxVec3& impact) -> NxShape* {
    EXPECT_EQ(kinds, kNxStaticShapes);
    const float along = ray.dir.x > 0.5f ? east : ray.dir.x < -0.5f ? west : ray.dir.z > 0.5f ? north : 0.0f;
    if (along <= 0.0f || along > maxDist) return nullptr;
    impact = {ray.orig.x + ray.dir.x * along, ray.orig.y + ray.dir.y * along, ray.orig.z + ray.dir.z * along};
    return land;
  };
  const struct {
    float east, west, north;
    float ahead, abeam;
  } cases[] = {
      {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},       {0.0f, 0.0f, 3000.0f, 1.0f / 3.0f, 0.0f}, {750.0f, 0.0f, 0.0f, 0.0f, 0.75f},
      {2000.0f, 750.0f, 0.0f, 0.0f, 0.75f}, {0.0f, 3000.0f, 0.0f, 0.0f, 0.0f},        {0.0f, 0.0f, 9000.0f, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    east = c.east;
    west = c.west;
    north = c.north;
    EXPECT_NEAR(ship->getObstructionPotential(point, heading), c.ahead, 1e-5f)
        << c.east << " " << c.west << " " << c.north;
    EXPECT_NEAR(ship->getParallelObstructionPotential(point, heading), c.abeam, 1e-5f)
        << c.east << " " << c.west << " " << c.north;
  }
}
