// The controlled object's geometric services: area queries by side, group and cone, line of
// sight through a room, waypoint clearance, the predicted-course cache and the potentials.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ControlledTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace controlledGeometryTest {

class ControlledGeometry : public ControlledTest {
 protected:
  // A labelled probe in the fixture's room.
  igSmartPointer<qenProbeControlled> placed(const char* label, igVec3f at, uint32_t side, int64_t group,
                                            qenEnums::INTERACTION_TYPE type = qenEnums::INTERACTION_PLAYER) {
    igSmartPointer<qenProbeControlled> object = probe(at, side, group);
    object->getCaptainInfo()->setFullName(label);
    object->setInteractionType(type);
    enter(object.get(), room.get());
    return object;
  }

  static std::vector<std::string> sortedNames(const qenZoneObjectList* list) {
    std::vector<std::string> names;
    for (int i = 0; i < list->getCount(); ++i) names.emplace_back(list->get(i)->getName());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(ControlledGeometry, AreaQueriesSelectBySideGroupAndCone) {
  installSides();
  manager->getSideInfoMap()->findSideInfo(1)->setGroupedWithFriendlyPlayer(true);
  // The source faces +Z from the middle of the room.
  auto source = placed("S", {400, 0, 400}, 1, 5);
  placed("A", {400, 0, 410}, 1, 5);                             // ahead, same group
  placed("B", {410, 0, 401}, 1, -1);                            // just ahead of abeam, ungrouped ally
  placed("C", {400, 0, 390}, 3, 6);                             // behind, enemy side
  placed("D", {390, 0, 399}, 1, -1, qenEnums::INTERACTION_AI);  // just behind abeam, allied NPC
  auto far = placed("F", {400, 0, 700}, 1, 5);                  // out of range

  constexpr float kPi = 3.1415927f;
  struct Case {
    const char* name;
    qenEnums::SKILL_TARGET type;
    bool includeSelf;
    int sideId;
    float cone, offset;
    bool groupedNPCs;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"group with self", qenEnums::TARGET_ALL_GROUP, true, -1, 0, 0, false, {"A", "S"}},
      {"group without self", qenEnums::TARGET_ALL_GROUP, false, -1, 0, 0, false, {"A"}},
      {"group with allied NPCs", qenEnums::TARGET_ALL_GROUP, true, -1, 0, 0, true, {"A", "D", "S"}},
      {"allies of the own side", qenEnums::TARGET_ALL_ALLY, true, -1, 0, 0, false, {"A", "B", "D", "S"}},
      {"allies of a side given", qenEnums::TARGET_ALL_ALLY, true, 3, 0, 0, false, {"C"}},
      {"enemies", qenEnums::TARGET_ALL_ENEMY, true, -1, 0, 0, false, {"C"}},
      {"everyone but self", qenEnums::TARGET_EVERYONE, false, -1, 0, 0, false, {"A", "B", "C", "D"}},
      {"a half-circle ahead", qenEnums::TARGET_EVERYONE, false, -1, kPi, 0, false, {"A", "B"}},
      {"a half-circle behind", qenEnums::TARGET_EVERYONE, false, -1, kPi, kPi, false, {"C", "D"}},
      {"a narrow cone", qenEnums::TARGET_EVERYONE, false, -1, 0.1f, 0, false, {"A"}},
      {"a single target type", qenEnums::TARGET_ENEMY, true, -1, 0, 0, false, {}},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenZoneObjectList> out = qenZoneObjectList::_instantiateRef();
    source->getObjectsInRange(c.type, 50.0f, out.get(), false, source.get(), c.includeSelf, c.sideId, -1, c.cone,
                              c.offset, c.groupedNPCs);
    EXPECT_EQ(sortedNames(out.get()), c.expected) << c.name;
  }
  (void)far;
}

TEST_F(ControlledGeometry, AnUngroupedObjectIsAGroupOfOneAndSightIsAskedOfTheSource) {
  installSides();
  auto loner = placed("L", {400, 0, 400}, 1, -1);
  auto neighbour = placed("N", {400, 0, 410}, 1, -1);
  igSmartPointer<qenZoneObjectList> out = qenZoneObjectList::_instantiateRef();
  loner->getObjectsInRange(qenEnums::TARGET_ALL_GROUP, 50.0f, out.get(), false, loner.get(), true, -1, -1, 0, 0, false);
  EXPECT_EQ(sortedNames(out.get()), std::vector<std::string>{"L"});
  out->removeAll();
  loner->getObjectsInRange(qenEnums::TARGET_ALL_GROUP, 50.0f, out.get(), false, loner.get(), false, -1, -1, 0, 0,
                           false);
  EXPECT_EQ(out->getCount(), 0);

  // A candidate without a group is never a group member, even asked for group -1.
  EXPECT_FALSE(neighbour->validateAOETarget(loner.get(), loner.get(), qenEnums::TARGET_ALL_GROUP, false, true, 1, -1, 0,
                                            0, false));

  loner->hidden.push_back(neighbour.get());
  loner->getObjectsInRange(qenEnums::TARGET_ALL_ALLY, 50.0f, out.get(), true, loner.get(), true, -1, -1, 0, 0, false);
  EXPECT_EQ(sortedNames(out.get()), std::vector<std::string>{"L"});
  out->removeAll();
  loner->getObjectsInRange(qenEnums::TARGET_ALL_ALLY, 50.0f, out.get(), false, loner.get(), true, -1, -1, 0, 0, false);
  EXPECT_EQ(sortedNames(out.get()), (std::vector<std::string>{"L", "N"}));
}

TEST_F(ControlledGeometry, LineOfSightRunsBetweenTheRaisedPositions) {
  igSmartPointer<qenSightRoom> sight = qenSightRoom::_instantiateRef();
  auto a = probe({1, 2, 3});
  a->losHeight = 10.0f;
  auto b = probe({4, 5, 6});
  b->losHeight = 20.0f;
  EXPECT_TRUE(a->checkLineOfSight(sight.get(), b.get()));
  ASSERT_EQ(sight->segments.size(), 1u);
  EXPECT_EQ(sight->segments[0].first, (igVec3f{1, 12, 3}));
  EXPECT_EQ(sight->segments[0].second, (igVec3f{4, 25, 6}));
  sight->blocked = true;
  EXPECT_FALSE(a->checkLineOfSight(sight.get(), b.get()));
}

TEST_F(ControlledGeometry, WaypointsClearByRadiusOrByBeingPassed) {
  auto mover = probe();
  const igVec3f along{0, 0, 1};
  struct Case {
    const char* name;
    cNavPosition waypoint;  // scale 1: mesh units are world units
    float clearRadius, passRadius;
    igVec3f heading;
    bool skipPass, expected;
    float lateral, distance;
  };
  const Case cases[] = {
      {"at the position", {0, 0, 0}, 1, 0, along, false, true, 0, 0},
      {"at the position, no radius", {0, 0, 0}, 0, 5, along, false, false, 0, 0},
      {"within the clear radius", {3, 4, 0}, 6, 0, along, false, true, 3, 5},
      {"passed behind", {3, -4, 0}, 1, 6, along, false, true, 3, 5},
      {"passed, test skipped", {3, -4, 0}, 1, 6, along, true, false, 3, 5},
      {"passed but too far aside", {3, -4, 0}, 1, 5, along, false, false, 3, 5},
      {"behind while heading back", {3, -4, 0}, 1, 6, -along, false, false, 3, 5},
      {"ahead", {0, 4, 0}, 1, 6, along, false, false, 0, 4},
  };
  for (const Case& c : cases) {
    float lateral = -1, distance = -1;
    EXPECT_EQ(mover->willClearWaypoint(c.clearRadius, c.passRadius, igVec3f{}, c.heading, c.waypoint, along, c.skipPass,
                                       &lateral, &distance, nullptr),
              c.expected)
        << c.name;
    EXPECT_FLOAT_EQ(lateral, c.lateral) << c.name;
    EXPECT_FLOAT_EQ(distance, c.distance) << c.name;
  }
}

TEST_F(ControlledGeometry, ThePredictedCourseIsCachedByEqualControlsAndAge) {
  g_pAIConfig = qenAIConfig::_instantiateRef();
  g_pAIConfig->setMaxCachedFuturePositionAge(0.5f);
  setClock(10000);
  auto ship = probe({7, 0, 9});
  ship->velocity = {1, 0, 0};

  auto ask = [&](float forward, float seconds) {
    igSmartPointer<qenFutureCourse> course = qenFutureCourse::_instantiateRef();
    course->setControlsForward(forward);
    ship->setFutureCourseControls(course.get(), seconds);
    const bool answer = ship->getFutureCourse(course.get(), seconds, true);
    return std::make_pair(answer, course);
  };
  auto [first, course] = ask(1.0f, 2.0f);
  EXPECT_TRUE(first);
  EXPECT_FLOAT_EQ(course->getFutureTime(), 12.0f);
  EXPECT_EQ(course->getPosition(), (igVec3f{7, 0, 9}));
  EXPECT_EQ(course->getVelocity(), (igVec3f{1, 0, 0}));
  EXPECT_EQ(ship->predictions, 1);

  auto [cached, again] = ask(1.0f, 2.5f);
  EXPECT_FALSE(cached) << "a cache hit answers false";
  EXPECT_EQ(ship->predictions, 1);
  EXPECT_FLOAT_EQ(again->getFutureTime(), 12.0f) << "the cached course is handed back";
  EXPECT_TRUE(log.contains("Derelict has retrieved the future position at 12.000 seconds."));

  ask(0.5f, 2.0f);
  EXPECT_EQ(ship->predictions, 2) << "other controls";
  ask(0.5f, 2.6f);
  EXPECT_EQ(ship->predictions, 3) << "too far apart in time";
  ask(0.5f, 2.6f);
  EXPECT_EQ(ship->predictions, 3);
  igSmartPointer<qenFutureCourse> uncached = qenFutureCourse::_instantiateRef();
  uncached->setControlsForward(0.5f);
  ship->setFutureCourseControls(uncached.get(), 2.6f);
  EXPECT_TRUE(ship->getFutureCourse(uncached.get(), 2.6f, false));
  EXPECT_EQ(ship->predictions, 4) << "without the cache every call predicts";
}

TEST_F(ControlledGeometry, TheFriendlyPotentialActsOnlyBeyondTheFriendlyRange) {
  auto ally = probe({0, 0, 0});
  igSmartPointer<qenAPFParameters> p = qenAPFParameters::_instantiateRef();
  p->setMaxFriendlyDistM(10.0f);    // 1000 units
  p->setFriendlyDistBufferM(2.0f);  // 800 units outside the ideal range
  p->setMaxCareDistM(20.0f);        // 2000 units
  p->setAllyDistanceWeight(0.5f);
  p->setAllyHeadingWeight(0.5f);
  const igVec3f north{0, 0, 1};
  struct Case {
    float distance;  // from the evaluated point, south of the ally
    bool inIdealRange;
    float expected;
  };
  const Case cases[] = {
      {500, false, 0.0f},    {900, true, 0.0f},   {900, false, -0.5f + 0.5f * (2 * 900 / 2000.0f - 1)},
      {1500, false, -0.25f}, {2000, false, 0.0f}, {3000, false, 0.0f},
  };
  for (const Case& c : cases) {
    p->setInIdealRange(c.inIdealRange);
    EXPECT_NEAR(ally->getFriendlyPotential(igVec3f{0, 0, -c.distance}, north, p.get()), c.expected, 1e-6f)
        << c.distance;
  }
  // Beyond the care distance the distance term is the whole weight; facing away adds the heading term.
  EXPECT_NEAR(ally->getFriendlyPotential(igVec3f{0, 0, -3000}, -north, p.get()), 1.0f, 1e-6f);
  EXPECT_EQ(ally->getFriendlyPotential(igVec3f{}, north, p.get()), 0.0f) << "no distance, no potential";
  EXPECT_TRUE(log.contains("Friendly potential: goal heading 0.500000 + dist 0.500000."));
  EXPECT_TRUE(log.contains("Friendly potential: 1.000000"));
}

TEST_F(ControlledGeometry, HostileAndOffensivePotentialsSetTheRecordAndAskTheRightObject) {
  auto self = probe({1, 0, 2});
  self->direction = {1, 0, 0};
  self->hostileAnswer = 3.0f;
  igSmartPointer<qenAPFParameters> p = qenAPFParameters::_instantiateRef();
  p->setIdealMinTargetRangeMult(4);
  p->setHostileTargetDirWeight(4);
  p->setBowChaserMult(4);
  EXPECT_FLOAT_EQ(self->getHostilePotential(igVec3f{5, 0, 5}, igVec3f{0, 0, 1}, p.get()), 3.0f);
  EXPECT_EQ(self->hostileArguments, (std::vector<igVec3f>{{1, 0, 2}, {1, 0, 0}, {5, 0, 5}, {0, 0, 1}}));
  EXPECT_EQ(p->getIdealMinTargetRangeMult(), 0.0f);
  EXPECT_EQ(p->getIdealMaxTargetRangeMult(), 0.0f);
  EXPECT_EQ(p->getHostileTargetDirWeight(), 0.0f);
  EXPECT_EQ(p->getBowChaserMult(), 1.0f);
  EXPECT_EQ(p->getSternChaserMult(), 1.0f);

  auto target = probe({50, 0, 50});
  target->hostileAnswer = 2.0f;
  p->setTargetOffensiveYawWeight(0.1f);
  p->setTargetOffensiveDistanceWeight(0.2f);
  p->setTargetOffensiveDirWeight(0.3f);
  p->setHostileDirWeight(9.0f);
  EXPECT_FLOAT_EQ(self->getTargetOffensivePotential(igVec3f{5, 0, 5}, igVec3f{0, 0, 1}, target.get(), 1.0f, p.get()),
                  -2.0f);
  // The target is asked about this object's predicted course.
  EXPECT_EQ(target->hostileArguments, (std::vector<igVec3f>{{5, 0, 5}, {0, 0, 1}, {1, 0, 2}, {1, 0, 0}}));
  EXPECT_EQ(self->predictions, 1);
  EXPECT_FLOAT_EQ(p->getHostileYawWeight(), 0.1f);
  EXPECT_FLOAT_EQ(p->getHostileDistanceWeight(), 0.2f);
  EXPECT_EQ(p->getHostileDirWeight(), 0.0f);
  EXPECT_FLOAT_EQ(p->getHostileTargetDirWeight(), 0.3f);
  EXPECT_FLOAT_EQ(p->getBowChaserMult(), 0.05f);
  EXPECT_EQ(p->getSternChaserMult(), 0.0f);
}

}  // namespace controlledGeometryTest
