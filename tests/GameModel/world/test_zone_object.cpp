// Neighbour tracking of zone objects: the sweep, the on-demand evaluation of newcomers, the
// detection limits, rooms, listeners, area queries and the geometry helpers.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/missions/qenSOMadlibParameters.h"
#include "WorldTestSupport.h"
#include "platform/engine/math/igVolume.h"

using namespace Zez;
using namespace Zez::Qen;

using WorldNames = std::vector<std::string>;

TEST_F(WorldTest, AFreshZoneObjectIsOffTheMapWithItsDefaults) {
  auto object = makeObject("fresh", igVec3f{});
  EXPECT_EQ(object->getCellX(), -1);
  EXPECT_EQ(object->getCellY(), -1);
  EXPECT_EQ(object->getClientID(), -1);
  EXPECT_EQ(object->getConnectionID(), -1);
  EXPECT_FALSE(object->isOnMap());
  EXPECT_EQ(object->getRoomId(), 0u);
  EXPECT_EQ(object->getMaxDetectedObjects(), 2147483647);
  EXPECT_EQ(object->qenZoneObject::getMaxDetectedObjects(), 2147483647);
  EXPECT_EQ(object->qenZoneObject::getMaxDetectedObjectsWithBuffer(), 2147483647);
  EXPECT_EQ(object->getControlType(), -1);
  EXPECT_EQ(object->getInteractionType(), qenEnums::INTERACTION_NONE);
  EXPECT_STREQ(object->getMapIconName(), "");
  EXPECT_EQ(object->getDetectedCount(), 0);
  EXPECT_EQ(object->getDetected(0), nullptr);
  EXPECT_FALSE(object->hasDetected(object.get()));
  EXPECT_FALSE(object->isRangeBiggerThanMap(1e30f));
}

TEST_F(WorldTest, PlayersAndNPCsFollowTheInteractionType) {
  struct Case {
    qenEnums::INTERACTION_TYPE type;
    bool player, npc;
  };
  const Case cases[] = {{qenEnums::INTERACTION_NONE, false, false},
                        {qenEnums::INTERACTION_PLAYER, true, false},
                        {qenEnums::INTERACTION_HIDDEN, false, false},
                        {qenEnums::INTERACTION_AI, false, true},
                        {qenEnums::INTERACTION_EXITSERVICE, false, true}};
  auto object = makeObject("kind", igVec3f{});
  for (const Case& c : cases) {
    object->setInteractionType(c.type);
    EXPECT_EQ(object->isPlayer(), c.player) << c.type;
    EXPECT_EQ(object->isNPC(), c.npc) << c.type;
  }
}

namespace zoneObjectTest {

struct WorldCountingListener : qenObjectListener {
  int events = 0;
  std::vector<qenSharedObject*> sent;
  void event(qenSharedObject*, Event) override { ++events; }
  void send(qenSharedObject* object) override { sent.push_back(object); }
};

TEST_F(WorldTest, ChangingTheInteractionTypeTellsTheListenersOnce) {
  auto object = makeObject("kind", igVec3f{});
  igSmartPointer<WorldCountingListener> listener(new WorldCountingListener);
  object->addListener(igSmartPointer<qenObjectListener>(listener.get()));
  object->setInteractionType(qenEnums::INTERACTION_AI);
  object->setInteractionType(qenEnums::INTERACTION_AI);
  EXPECT_EQ(listener->events, 1);
  object->removeAllListeners();
}

TEST_F(WorldTest, GeometryHelpers) {
  auto object = makeObject("shape", igVec3f{10, 2, 20});
  object->velocity = igVec3f{4e-7f, 5.0f, 0.0f};  // vertical speed is ignored
  EXPECT_EQ(object->getVelocityMagnitude(), 0.0f);
  object->velocity = igVec3f{3, 9, 4};
  EXPECT_FLOAT_EQ(object->getVelocityMagnitude(), 5.0f);

  object->direction = igVec3f{0.6f, 0.0f, 0.8f};
  const igMatrix44f toWorld = object->getObjectToWorldTransform();
  const float expected[4][4] = {{0.8f, 0, -0.6f, 0}, {0, 1, 0, 0}, {0.6f, 0, 0.8f, 0}, {10, 2, 20, 1}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(toWorld.m[r][c], expected[r][c]) << r << "," << c;
  // The two transforms undo each other.
  const igVec3f local{1, 2, 3};
  const igVec3f back = object->getWorldToObjectTransform().transformPoint(toWorld.transformPoint(local));
  EXPECT_NEAR(back.x, 1, 1e-4);
  EXPECT_NEAR(back.y, 2, 1e-4);
  EXPECT_NEAR(back.z, 3, 1e-4);

  auto other = makeObject("other", igVec3f{13, 50, 24});
  EXPECT_FLOAT_EQ(object->getDistance2d(other.get()), 5.0f);
  EXPECT_FLOAT_EQ(object->getDistance2d2(other.get()), 25.0f);
  EXPECT_FLOAT_EQ(object->getDistance2(other.get()), 25.0f + 48.0f * 48.0f);
  EXPECT_FLOAT_EQ(object->getDistanceToPosition2(igVec2f{13, 24}), 25.0f);
  EXPECT_FLOAT_EQ(object->getDistanceToPosition2(igVec3f{13, 2, 24}), 25.0f);
  EXPECT_FALSE(object->hasLineOfSightTo(igVec3f{}));  // not in a room
}

TEST_F(WorldTest, AnObjectExactlyAtItsRangeIsTakenByTheSweepButNotOnDemand) {
  auto room = makeRoom(4, 4, 100.0f);
  auto watcher = makeObject("watcher", igVec3f{100, 0, 100}, 50.0f, true);
  enter(watcher.get(), room.get());
  auto edge = makeObject("edge", igVec3f{200, 0, 100}, 100.0f);
  edge->enterRange = 100.0f;
  auto inside = makeObject("inside", igVec3f{199, 0, 100}, 100.0f);
  inside->enterRange = 100.0f;
  enter(edge.get(), room.get());
  enter(inside.get(), room.get());
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"inside"}));
  EXPECT_EQ(enteredLabels(watcher.get()), (WorldNames{"inside"}));
  EXPECT_TRUE(LogCapture::contains("qenTestZoneObject -1 evaluating qenTestZoneObject -1 at range 100 on demand"));

  // The watcher's own sweep reaches 50 plus a cell of margin, and takes the one at the edge.
  watcher->updateNearbyObjects(false, true);
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"edge", "inside"}));
  EXPECT_EQ(enteredLabels(watcher.get()), (WorldNames{"edge", "inside"}));
  EXPECT_EQ(edge->getTrackingCount(), 1);
  EXPECT_EQ(edge->getTracking(0), watcher.get());
  EXPECT_TRUE(watcher->hasDetected(edge.get()));

  // Statics never sweep.
  edge->detectRange = 500.0f;
  inside->updateNearbyObjects(true, true);
  EXPECT_EQ(inside->getDetectedCount(), 0);

  // Leaving range is inclusive the other way: strictly beyond it.
  edge->position = igVec3f{201, 0, 100};
  edge->detectRange = 100.0f;
  watcher->updateNearbyObjects(false, true);
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"inside"}));
  EXPECT_EQ(enteredLabels(watcher.get()), (WorldNames{"inside"}));
  EXPECT_EQ(edge->getTrackingCount(), 0);
}

// One world of observers and statics, swept, moved and swept again; each step's relation events
// sorted (identity order differs between worlds, so the order of the walks may too).
std::vector<WorldNames> sweepSteps(LogCapture& log, bool publishReach) {
  // Without the detail trace the sweep passes over objects beyond their published reach.
  log.logger().SetConditional(Log::ZoneObject, publishReach ? LogSevInfo : LogSevDetail);
  auto room = WorldTest::makeRoom(6, 6, 100.0f);
  std::vector<igSmartPointer<qenTestZoneObject>> objects;
  WorldNames events;
  const auto record = [&events](qenTestZoneObject* object, qenZoneObject* by, const char* what) {
    events.push_back(by->getName() + std::string(" ") + what + " " + object->label);
  };
  // Ranges that reach exactly to a neighbour on the grid below (multiples of 50) sit on the
  // inclusive edge of the sweep's tests.
  const float detects[] = {0.0f, 50.0f, 100.0f, 150.0f, 250.0f};
  const float enters[] = {0.0f, 0.0f, 50.0f, 100.0f};
  uint32_t seed = 7;
  const auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int i = 0; i < 40; ++i) {
    const igVec3f at{static_cast<float>(next(12) * 50), 0.0f, static_cast<float>(next(12) * 50)};
    auto object = WorldTest::makeObject("o" + std::to_string(i), at, detects[next(5)], next(3) == 0);
    object->enterRange = enters[next(4)];
    object->onEvent = record;
    if (publishReach) object->setSweepReach(std::max(object->detectRange, object->enterRange));
    objects.push_back(object);
  }
  std::vector<WorldNames> steps;
  const auto step = [&] {
    std::sort(events.begin(), events.end());
    steps.push_back(events);
    events.clear();
  };
  for (auto& object : objects) WorldTest::enter(object.get(), room.get());
  step();
  // Moves within a cell and across cells, a range that grows with its bound, then sweeps.
  for (size_t i = 0; i < objects.size(); i += 3) {
    objects[i]->position.x += i % 2 ? 30.0f : 120.0f;
    objects[i]->updatePositionOnMap();
  }
  objects[1]->detectRange = 400.0f;
  if (publishReach) objects[1]->setSweepReach(400.0f);
  for (auto& object : objects) object->updateNearbyObjects(false, true);
  step();
  for (auto& object : objects) object->exitRoom();
  step();
  return steps;
}

TEST_F(WorldTest, PublishedReachesLeaveEverySweepDecisionUnchanged) {
  const std::vector<WorldNames> asked = sweepSteps(log, false);
  const std::vector<WorldNames> skipped = sweepSteps(log, true);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_GT(asked[0].size(), 20u) << "the layout makes relations";
  EXPECT_GT(asked[1].size(), 5u) << "the moves change relations";
  EXPECT_EQ(skipped, asked);
}

TEST_F(WorldTest, ASweepPassesOverObjectsBeyondTheirPublishedReachUnlessTracing) {
  auto room = makeRoom(4, 4, 100.0f);
  auto watcher = makeObject("watcher", igVec3f{100, 0, 100}, 0.0f, true);
  watcher->detectRange = 300.0f;  // its own sweep radius
  enter(watcher.get(), room.get());
  // A range above the published bound breaks the promise: the sweep believes the bound.
  auto far = makeObject("far", igVec3f{250, 0, 100}, 200.0f);
  far->setSweepReach(100.0f);
  enter(far.get(), room.get());
  watcher->disregardObject(far.get());
  log.logger().SetConditional(Log::ZoneObject, LogSevInfo);
  watcher->updateNearbyObjects(false, true);
  EXPECT_TRUE(detectedLabels(watcher.get()).empty());
  // Traced sweeps evaluate (and log) every candidate.
  log.logger().SetConditional(Log::ZoneObject, LogSevDetail);
  watcher->updateNearbyObjects(false, true);
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"far"}));
  watcher->disregardObject(far.get());
  // A bound published while on the map takes effect at once.
  log.logger().SetConditional(Log::ZoneObject, LogSevInfo);
  far->setSweepReach(200.0f);
  watcher->updateNearbyObjects(false, true);
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"far"}));
}

TEST_F(WorldTest, RelationsAreTrackedFromBothSidesAndLeaveWithTheRoom) {
  auto room = makeRoom(4, 4, 100.0f);
  auto a = makeObject("a", igVec3f{50, 0, 50}, 100.0f, true);
  auto b = makeObject("b", igVec3f{80, 0, 50}, 100.0f, true);
  a->enterRange = b->enterRange = 40.0f;
  std::vector<std::string> events;
  auto record = [&](qenTestZoneObject* self, qenZoneObject* by, const char* what) {
    events.push_back(std::string(by->getName()) + " " + what + " " + self->label);
  };
  a->onEvent = record;
  b->onEvent = record;
  enter(a.get(), room.get());
  enter(b.get(), room.get());
  EXPECT_EQ(detectedLabels(a.get()), (WorldNames{"b"}));
  EXPECT_EQ(detectedLabels(b.get()), (WorldNames{"a"}));
  EXPECT_EQ(enteredLabels(a.get()), (WorldNames{"b"}));
  EXPECT_EQ(enteredLabels(b.get()), (WorldNames{"a"}));
  EXPECT_EQ(a->getTrackingCount(), 1);
  EXPECT_EQ(b->getTrackingCount(), 1);

  events.clear();
  b->exitRoom();
  EXPECT_EQ(a->getDetectedCount(), 0);
  EXPECT_EQ(a->getEnteredCount(), 0);
  EXPECT_EQ(a->getTrackingCount(), 0);
  EXPECT_EQ(b->getDetectedCount(), 0);
  EXPECT_EQ(b->getTrackingCount(), 0);
  EXPECT_EQ(b->getRoomId(), 0u);
  EXPECT_FALSE(b->isOnMap());
  EXPECT_EQ(events, (WorldNames{"b exit a", "b disregard a", "a exit b", "a disregard b"}));
  EXPECT_TRUE(LogCapture::contains("qenTestZoneObject:-1 is exiting room 7"));
}

TEST_F(WorldTest, EnteringARoomWhileInOneChangesNothing) {
  auto room = makeRoom(2, 2, 100.0f, 7);
  auto other = makeRoom(2, 2, 100.0f, 9);
  auto player = makeObject("player", igVec3f{10, 0, 10}, 10.0f, true);
  player->setInteractionType(qenEnums::INTERACTION_PLAYER);
  enter(player.get(), room.get());
  EXPECT_TRUE(LogCapture::contains("qenTestZoneObject:-1 is entering room 7, from room 0")) << LogCapture::dump();
  EXPECT_EQ(room->getPlayerCount(), 1);
  EXPECT_EQ(player->getRoomId(), 7u);

  enter(player.get(), other.get());
  EXPECT_TRUE(LogCapture::contains("attempting to add a zone object to a room while it still thinks it's in one"));
  EXPECT_EQ(player->getRoom(), room.get());
  EXPECT_EQ(player->getRoomId(), 7u);
  EXPECT_EQ(other->getPlayerCount(), 0);
  EXPECT_EQ(other->map->getCell(0, 0)->getObserverCount(), 0);

  player->exitRoom();
  EXPECT_EQ(room->getPlayerCount(), 0);
  LogCapture::lines().clear();
  player->exitRoom();  // not in a room: only the log
  EXPECT_TRUE(LogCapture::contains("qenTestZoneObject:-1 is exiting room 0"));
  EXPECT_EQ(room->getPlayerCount(), 0);
}

TEST_F(WorldTest, ACallbackThatRemovesCandidatesDuringTheSweepIsSafe) {
  auto room = makeRoom(4, 4, 100.0f);
  auto near = makeObject("near", igVec3f{110, 0, 100}, 100.0f);
  auto far = makeObject("far", igVec3f{150, 0, 100}, 100.0f);
  enter(near.get(), room.get());
  enter(far.get(), room.get());
  // When "near" is detected it takes "far" out of the room and drops the last outside reference.
  qenTestZoneObject* farObject = far.get();
  near->onEvent = [&](qenTestZoneObject*, qenZoneObject*, const char* what) {
    if (std::string(what) != "detect" || !far) return;
    farObject->exitRoom();
    far = nullptr;
  };
  auto watcher = makeObject("watcher", igVec3f{100, 0, 100}, 300.0f, true);
  enter(watcher.get(), room.get());
  EXPECT_EQ(far, nullptr);
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"near"}));
  EXPECT_TRUE(
      LogCapture::contains("can't detect object with a NULL room. [qenTestZoneObject,-1 in ] detecting "
                           "[qenTestZoneObject,-1]"))
      << LogCapture::dump();

  // A callback that takes the observer itself out stops its sweep.
  auto second = makeObject("second", igVec3f{120, 0, 100}, 100.0f);
  enter(second.get(), room.get());
  watcher->disregardObject(near.get());
  watcher->disregardObject(second.get());
  near->onEvent = [&](qenTestZoneObject*, qenZoneObject* by, const char* what) {
    if (std::string(what) == "detect") by->exitRoom();
  };
  watcher->updateNearbyObjects(false, true);
  EXPECT_FALSE(watcher->isOnMap());
  EXPECT_EQ(watcher->getDetectedCount(), 0);
  EXPECT_EQ(near->getTrackingCount(), 0);
  EXPECT_EQ(second->getTrackingCount(), 0);
}

TEST_F(WorldTest, TheDetectionLimitTakesLowerPriorityNumbersThenNearerOnes) {
  auto room = makeRoom(4, 4, 100.0f);
  std::vector<igSmartPointer<qenTestZoneObject>> held;
  auto place = [&](const char* name, float x, int priority) {
    auto object = makeObject(name, igVec3f{x, 0, 10}, 300.0f);
    object->priority = priority;
    object->throttlable = true;
    enter(object.get(), room.get());
    held.push_back(object);
    return object.get();
  };
  place("vip", 290, 0);
  qenTestZoneObject* close = place("close", 20, 1);
  place("middle", 60, 1);
  place("remote", 200, 1);
  auto watcher = makeObject("watcher", igVec3f{10, 0, 10}, 300.0f, true);
  watcher->maxDetected = 2;
  enter(watcher.get(), room.get());
  // Its entry sweep took the two first in order; a second sweep from a clean slate agrees.
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"close", "vip"}));
  for (int i = watcher->getDetectedCount() - 1; i >= 0; --i) watcher->disregardObject(watcher->getDetected(i));
  watcher->updateNearbyObjects(false, true);
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"close", "vip"}));

  // Above the buffered limit, detected objects of priority 1 or more are dropped; the priority
  // 0 one stays whatever the count.
  watcher->maxDetected = 0;
  watcher->maxDetectedWithBuffer = 0;
  watcher->updateNearbyObjects(false, true);
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"vip"}));
  EXPECT_TRUE(LogCapture::contains("qenTestZoneObject -1 has detected 1 out of 0 objects"));

  // Throttled sweeps ask canDetectThisFrame; an enter that was pending happens anyway.
  watcher->maxDetected = INT_MAX;
  watcher->maxDetectedWithBuffer = INT_MAX;
  watcher->detectsThisFrame = false;
  close->enterRange = 50.0f;
  watcher->updateNearbyObjects(false, true);
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"vip"}));
  EXPECT_EQ(enteredLabels(watcher.get()), (WorldNames{"close"}));
  watcher->updateNearbyObjects(false, false);
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"close", "middle", "remote", "vip"}));
  EXPECT_EQ(watcher->getDetectedObjectsThisFrame(), 3);
}

TEST_F(WorldTest, MakingRoomDropsTheLeastImportantFarthestObject) {
  auto room = makeRoom(1, 1, 1000.0f);
  std::vector<igSmartPointer<qenTestZoneObject>> held;
  auto watcher = makeObject("watcher", igVec3f{0, 0, 0}, 0.0f, true);
  enter(watcher.get(), room.get());
  auto place = [&](const char* name, float x, int priority) {
    auto object = makeObject(name, igVec3f{x, 0, 0});  // no range: only forced detections
    object->priority = priority;
    held.push_back(object);
    enter(object.get(), room.get());
    return object.get();
  };
  struct Case {
    std::vector<std::pair<float, int>> detected;  // distance, priority
    float newcomerDistance;
    int newcomerPriority;
    int dropped;  // index into detected, -1 for none
  };
  const Case cases[] = {
      {{{10, 2}, {20, 3}, {30, 3}}, 5, 1, 2},  // highest number, then farthest
      {{{30, 2}, {20, 2}}, 5, 1, 0},           // equals: the farther one
      {{{10, 0}, {20, 0}}, 5, 0, -1},          // nothing of priority 1 or more
      {{{10, 1}}, 50, 1, -1},                  // the newcomer itself is the worst
      {{{10, 1}, {50, 1}}, 50, 1, -1},         // a tie with the newcomer keeps the newcomer worst
  };
  int caseIndex = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(caseIndex++);
    watcher->maxDetected = INT_MAX;
    std::vector<qenTestZoneObject*> detected;
    for (auto [distance, priority] : c.detected) {
      auto* object = place(("d" + std::to_string(detected.size())).c_str(), distance, priority);
      watcher->forceDetect(object);
      detected.push_back(object);
    }
    qenTestZoneObject* newcomer = place("newcomer", c.newcomerDistance, c.newcomerPriority);
    LogCapture::lines().clear();
    const bool made = watcher->disregardMostSuitableObject(newcomer);
    EXPECT_EQ(made, c.dropped >= 0);
    for (size_t i = 0; i < detected.size(); ++i)
      EXPECT_EQ(watcher->hasDetected(detected[i]), static_cast<int>(i) != c.dropped) << i;
    if (!made) {
      EXPECT_TRUE(LogCapture::contains("qenTestZoneObject -1 couldn't find an object to disregard. " +
                                       std::to_string(detected.size()) + "/2147483647 objects are currently detected"));
    }
    for (auto& object : held) object->exitRoom();
    held.clear();
  }
}

TEST_F(WorldTest, OnDemandEvaluationAtTheLimitMakesRoomOrRefuses) {
  auto room = makeRoom(1, 1, 1000.0f);
  auto watcher = makeObject("watcher", igVec3f{}, 0.0f, true);
  watcher->maxDetected = 1;
  enter(watcher.get(), room.get());
  auto first = makeObject("first", igVec3f{10, 0, 0}, 100.0f);
  first->priority = 1;
  enter(first.get(), room.get());
  auto second = makeObject("second", igVec3f{5, 0, 0}, 100.0f);
  second->priority = 1;
  enter(second.get(), room.get());  // full, and the newcomer is the nearer: room is made
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"second"}));
  auto third = makeObject("third", igVec3f{50, 0, 0}, 100.0f);
  third->priority = 1;
  enter(third.get(), room.get());  // the newcomer is the worst: refused
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"second"}));
  auto vip = makeObject("vip", igVec3f{60, 0, 0}, 100.0f);
  vip->priority = 0;
  enter(vip.get(), room.get());  // priority below 1 always gets in
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"second", "vip"}));
  auto blocked = makeObject("blocked", igVec3f{1, 0, 0}, 100.0f);
  blocked->priority = 0;
  watcher->detectsThisFrame = false;
  enter(blocked.get(), room.get());
  EXPECT_FALSE(watcher->hasDetected(blocked.get()));
}

TEST_F(WorldTest, ABoundingVolumeDecidesTheSweepsExitOnly) {
  auto room = makeRoom(1, 1, 1000.0f);
  auto zone = makeObject("zone", igVec3f{0, 0, 0});
  zone->enterRange = 100.0f;
  zone->exitRange = 500.0f;
  igSmartPointer<igAABox> box = igAABox::_instantiateRef();
  box->setMin(igVec3f{-20, -20, -20});
  box->setMax(igVec3f{20, 20, 20});
  zone->bounds = box.get();
  enter(zone.get(), room.get());

  auto visitor = makeObject("visitor", igVec3f{50, 0, 0}, 0.0f, true);
  visitor->detectRange = 10.0f;
  enter(visitor.get(), room.get());
  EXPECT_EQ(visitor->getEnteredCount(), 0);  // within the enter range but outside the volume
  visitor->position = igVec3f{10, 0, 0};
  visitor->updateNearbyObjects(false, true);
  EXPECT_EQ(enteredLabels(visitor.get()), (WorldNames{"zone"}));

  // On demand, only the exit range counts: still inside it.
  visitor->position = igVec3f{60, 0, 0};
  zone->updateNearbyObject(visitor.get());
  EXPECT_EQ(enteredLabels(visitor.get()), (WorldNames{"zone"}));
  // The sweep leaves as soon as the volume does not hold the observer.
  visitor->updateNearbyObjects(false, true);
  EXPECT_EQ(visitor->getEnteredCount(), 0);
}

TEST_F(WorldTest, ObserverListenersFollowWhatIsDetected) {
  auto room = makeRoom(2, 2, 100.0f);
  auto watcher = makeObject("watcher", igVec3f{10, 0, 10}, 0.0f, true);
  auto seen = makeObject("seen", igVec3f{20, 0, 10}, 50.0f);
  igSmartPointer<WorldCountingListener> listener(new WorldCountingListener);
  watcher->addObserver(listener.get());
  EXPECT_EQ(watcher->_listeners.get(), nullptr);  // not in a room yet
  enter(seen.get(), room.get());
  enter(watcher.get(), room.get());
  ASSERT_TRUE(watcher->hasDetected(seen.get()));
  ASSERT_NE(seen->_listeners.get(), nullptr);
  EXPECT_EQ(seen->_listeners.get()->find(listener.get()), 0);
  ASSERT_NE(watcher->_listeners.get(), nullptr);
  EXPECT_EQ(watcher->_listeners.get()->find(listener.get()), 0);

  watcher->removeObserver(listener.get());
  EXPECT_EQ(seen->_listeners.get() ? seen->_listeners.get()->find(listener.get()) : -1, -1);
  watcher->addObserver(listener.get());
  watcher->disregardObject(seen.get());
  EXPECT_EQ(seen->_listeners.get() ? seen->_listeners.get()->find(listener.get()) : -1, -1);
  watcher->exitRoom();
  EXPECT_TRUE(watcher->_listeners.get() == nullptr || watcher->_listeners.get()->getCount() == 0);
}

}  // namespace zoneObjectTest

namespace Zez::Qen {

// Accepts as an area target any object whose label starts with "ok".
class qenTestAreaTarget : public qenTestZoneObject {
  IG_DECLARE_CLASS(qenTestAreaTarget, qenTestZoneObject)

 public:
  bool validateAOETarget(qenZoneObject* source, const qenZoneObject* centre, qenEnums::SKILL_TARGET, bool, bool, int,
                         int64_t d, float, float, bool) const override {
    lastSource = source;
    lastCentre = centre;
    lastLong = d;
    return label.rfind("ok", 0) == 0;
  }
  // What the last question passed in (the question itself changes nothing).
  mutable qenZoneObject* lastSource = nullptr;
  mutable const qenZoneObject* lastCentre = nullptr;
  mutable int64_t lastLong = 0;
};
IG_IMPLEMENT_CLASS(qenTestAreaTarget, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestAreaTarget)

}  // namespace Zez::Qen

namespace zoneObjectTest {

TEST_F(WorldTest, AreaQueriesListValidatedObserversInHorizontalRange) {
  auto room = makeRoom(4, 4, 100.0f);
  auto centre = makeObject("centre", igVec3f{100, 0, 100}, 0.0f, true);
  std::vector<igSmartPointer<qenTestAreaTarget>> held;
  auto place = [&](const char* name, igVec3f at, bool observes) {
    igSmartPointer<qenTestAreaTarget> object = qenTestAreaTarget::_instantiateRef();
    object->label = name;
    object->position = at;
    object->observes = observes;
    keep(object.get());
    enter(object.get(), room.get());
    held.push_back(object);
  };
  igSmartPointer<qenZoneObjectList> out = qenZoneObjectList::_instantiateRef();
  centre->getObjectsInRange(qenEnums::TARGET_ALL_ENEMY, 50.0f, out.get(), false, centre.get(), false, 0, 0, 0, 0,
                            false);
  EXPECT_TRUE(LogCapture::contains("GetObjectsInRange called on an object that wasn't in a room"));
  enter(centre.get(), room.get());
  place("ok-near", {140, 300, 100}, true);
  place("refused", {110, 0, 100}, true);
  place("ok-static", {100, 0, 110}, false);
  place("ok-far", {151, 0, 100}, true);

  centre->getObjectsInRange(qenEnums::TARGET_ENEMY, 50.0f, out.get(), false, centre.get(), false, 0, 0, 0, 0, false);
  EXPECT_TRUE(LogCapture::contains("GetObjectsInRange called with an invalid target type"));
  EXPECT_EQ(out->getCount(), 0);
  for (auto target :
       {qenEnums::TARGET_ALL_GROUP, qenEnums::TARGET_ALL_ALLY, qenEnums::TARGET_ALL_ENEMY, qenEnums::TARGET_EVERYONE}) {
    out->removeAll();
    centre->getObjectsInRange(target, 50.0f, out.get(), false, held[1].get(), false, 0, 77, 0, 0, false);
    EXPECT_EQ(labels(out.get()), (WorldNames{"ok-near"})) << target;
  }
  EXPECT_EQ(held[0]->lastSource, held[1].get());
  EXPECT_EQ(held[0]->lastCentre, centre.get());
  EXPECT_EQ(held[0]->lastLong, 77);
}

TEST_F(WorldTest, TheUpdatePulseRunsTheSweep) {
  auto room = makeRoom(2, 2, 100.0f);
  auto watcher = makeObject("watcher", igVec3f{10, 0, 10}, 50.0f, true);
  enter(watcher.get(), room.get());
  auto late = makeObject("late", igVec3f{20, 0, 10}, 50.0f);
  late->setRoom(room.get());  // in the room, found by the sweep once filed in a cell
  room->map->getCell(0, 0)->addObject(late.get());
  qenWorldMap::setZoneObjectUpdateInterval(3);
  watcher->pulse(1.0f, 4);
  EXPECT_EQ(watcher->getDetectedCount(), 0);
  watcher->pulse(1.0f, 3);
  EXPECT_EQ(detectedLabels(watcher.get()), (WorldNames{"late"}));
  room->map->getCell(0, 0)->removeObject(late.get());
  watcher->exitRoom();
  late->setRoom(nullptr);
}

TEST_F(WorldTest, NameDescriptorsCarryTheNameAsAKeyAndTheParameters) {
  auto named = makeObject("SHIP_NAME", igVec3f{});
  igSmartPointer<qenStringKeyDesc> desc = named->buildNameDesc();
  EXPECT_STREQ(desc->_format.c_str(), "SHIP_NAME");
  EXPECT_TRUE(desc->_isKey);
  EXPECT_FALSE(desc->_isFinal);
  EXPECT_STREQ(named->getDisplayName(), "SHIP_NAME");

  auto unnamed = makeObject("", igVec3f{});
  igSmartPointer<qenStringKeyDesc> empty = unnamed->buildNameDesc();
  EXPECT_TRUE(empty->_format.c_str() == nullptr || *empty->_format.c_str() == '\0');

  igSmartPointer<qenStringKeyDesc> withParameters = named->buildParameterDesc("target");
  EXPECT_STREQ(withParameters->_format.c_str(), "SHIP_NAME");
  ASSERT_NE(withParameters->getMadlibList(), nullptr);
  qenMadlibParameters* parameters = withParameters->getMadlibList()->findMadlib("target");
  ASSERT_NE(parameters, nullptr);
  // A zone object that nobody steers has no captain: its parameter set keeps its defaults.
  ASSERT_NE(parameters->getStringDesc(), nullptr);
  qenStringKeyDescArgumentList* arguments = parameters->getStringDesc()->getList();
  EXPECT_TRUE(arguments == nullptr || arguments->getCount() == 0);
  EXPECT_EQ(static_cast<qenSOMadlibParameters*>(parameters)->getAge(), 30);
}

}  // namespace zoneObjectTest
