// Station instances turning events into actions, and the manager offering and routing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/stations/qenStationManager.h"
#include "tests/GameModel/encounters/stations/StationTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;
using stationTest::makeHandler;
using stationTest::makeStation;
using stationTest::makeType;

namespace stationManagerTest {

using Strings = std::vector<std::string>;

uint32_t id(const char* name) { return makeStringID(name); }

// A gun station: "Default" activates it and loops "stand"; "CannonFiring" plays "fire" once;
// "CrewHit" interrupts with "flinch"; "ShipDestroyed" both activates and deactivates (and plays
// "abandon"); "Fidget" plays nothing.
igSmartPointer<qenStationType> gunType(int priority = 100) {
  igSmartPointer<qenStationType> type = makeType("Gun", nullptr, priority);
  type->getActivateEvents()->append("Default");
  type->getActivateEvents()->append("ShipDestroyed");
  type->getDeactivateEvents()->append("ShipDestroyed");
  type->getEventHandlers()->append(makeHandler("Default", {"stand"}, true).get());
  type->getEventHandlers()->append(makeHandler("CannonFiring", {"fire"}).get());
  type->getEventHandlers()->append(makeHandler("CrewHit", {"flinch"}, false, true).get());
  type->getEventHandlers()->append(makeHandler("ShipDestroyed", {"abandon"}).get());
  type->getEventHandlers()->append(makeHandler("Fidget", {}).get());
  type->getIdleAnimations()->append("idle");
  return type;
}

}  // namespace stationManagerTest

using stationManagerTest::id;
using stationManagerTest::Strings;

TEST(StationInstance, AnEventCanActivateBeHandledAndDeactivateInOneCall) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenStationType> type = stationManagerTest::gunType();
  stationTest::StationTypesScope scope({type});
  igSmartPointer<qenTestStationInstance> station = makeStation(type.get(), 2, 1);
  // Inactive stations hear only their activate events.
  EXPECT_FALSE(station->processEvent(id("CannonFiring"), nullptr));
  EXPECT_TRUE(station->queued.empty());

  EXPECT_TRUE(station->processEvent(id("ShipDestroyed"), nullptr));
  EXPECT_FALSE(station->getActive());
  ASSERT_EQ(station->queued.size(), 1u);
  EXPECT_EQ(station->queued[0].animations, Strings{"abandon"});
  EXPECT_EQ(station->removals, std::vector<bool>{true});
  EXPECT_TRUE(LogCapture::contains("Gun station (battery id 2, cannon id 1) is activating."));
  EXPECT_TRUE(LogCapture::contains("Gun station (battery id 2, cannon id 1) is deactivating."));
  EXPECT_TRUE(LogCapture::contains("Station: Gun is handling event ShipDestroyed with 1 actions."));
}

TEST(StationInstance, TheCurrentEventAgainOnlyMovesTheLocation) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenStationType> type = stationManagerTest::gunType();
  stationTest::StationTypesScope scope({type});
  igSmartPointer<qenTestStationInstance> station = makeStation(type.get());
  EXPECT_TRUE(station->processEvent(id("Default"), nullptr));
  ASSERT_EQ(station->queued.size(), 1u);
  EXPECT_EQ(station->queued[0].animations, Strings{"stand"});
  EXPECT_FALSE(station->queued[0].idle);
  igVec3f there{1, 2, 3};
  EXPECT_FALSE(station->processEvent(id("Default"), &there));
  EXPECT_EQ(station->queued.size(), 1u);
  EXPECT_TRUE(station->_hasEventLocation);
  EXPECT_EQ(station->_eventLocation.z, 3.0f);
  // A handler without actions falls back to an idle.
  EXPECT_TRUE(station->processEvent(id("Fidget"), nullptr));
  ASSERT_EQ(station->queued.size(), 2u);
  EXPECT_EQ(station->queued[1].animations, Strings{"idle"});
  EXPECT_TRUE(station->queued[1].idle);
  EXPECT_EQ(station->queued[1].attachments, type->getAttachments());
  EXPECT_TRUE(station->getIsLooping());
  EXPECT_FALSE(station->processEvent(id("MissionSuccess"), nullptr));
}

TEST(StationInstance, AnEmptyStationRemembersLoopingEventsOnly) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenStationType> type = stationManagerTest::gunType();
  stationTest::StationTypesScope scope({type});
  igSmartPointer<qenTestStationInstance> station = makeStation(type.get());
  station->occupied = false;
  station->activate();
  EXPECT_TRUE(station->processEvent(id("CannonFiring"), nullptr));
  EXPECT_EQ(station->getCurrentHandler(), nullptr);
  EXPECT_TRUE(station->processEvent(id("Default"), nullptr));
  ASSERT_NE(station->getCurrentHandler(), nullptr);
  EXPECT_STREQ(station->getCurrentHandler()->getEventName(), "Default");
  EXPECT_EQ(stationTest::animationsOf(station->getCurrentActions()), Strings{"stand"});
  EXPECT_TRUE(station->queued.empty());
  // The occupant arrives and replays what is current.
  station->occupied = true;
  station->replayAnimation();
  ASSERT_EQ(station->queued.size(), 1u);
  EXPECT_EQ(station->queued[0].animations, Strings{"stand"});
}

TEST(StationInstance, AnInterruptionResumesTheInterruptedEventOfThatStationOnly) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenStationType> type = stationManagerTest::gunType();
  stationTest::StationTypesScope scope({type});
  igSmartPointer<qenTestStationInstance> first = makeStation(type.get());
  igSmartPointer<qenTestStationInstance> second = makeStation(type.get());
  first->processEvent(id("Default"), nullptr);
  second->processEvent(id("Default"), nullptr);
  second->processEvent(id("CannonFiring"), nullptr);

  igVec3f hit{5, 0, 0};
  EXPECT_TRUE(first->processEvent(id("CrewHit"), &hit));
  EXPECT_EQ(first->queued.back().animations, Strings{"flinch"});
  // The occupant's animation ends: back to the looping event, at the stored location.
  EXPECT_TRUE(first->processNextEvent());
  EXPECT_STREQ(first->getCurrentHandler()->getEventName(), "Default");
  EXPECT_EQ(first->queued.back().animations, Strings{"stand"});
  EXPECT_TRUE(first->_hasEventLocation);

  // The handler all Gun stations share keeps its own (empty) follow-up.
  qenStationEventHandler* crewHit = nullptr;
  ASSERT_TRUE(type->isActionEvent(id("CrewHit"), &crewHit));
  EXPECT_EQ(crewHit->getNextEventId(), kStationNoEvent);
  // Another station interrupted while idle has nothing to resume.
  second->playNewIdleAnimation();
  EXPECT_TRUE(second->processEvent(id("CrewHit"), nullptr));
  EXPECT_FALSE(second->processNextEvent());
  // The first station, idle now, still resumes its own interrupted event.
  first->playNewIdleAnimation();
  EXPECT_TRUE(first->processEvent(id("CrewHit"), nullptr));
  EXPECT_TRUE(first->processNextEvent());
  EXPECT_STREQ(first->getCurrentHandler()->getEventName(), "Default");
}

TEST(StationInstance, HeadingFacesTheEventOrTheLocatorAndResultsNeedAHandler) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenStationType> type = stationManagerTest::gunType();
  igSmartPointer<qenStationEventHandler> turn = makeHandler("IncomingFire", {"duck"});
  turn->setTurnTowardEvent(true);
  type->getEventHandlers()->append(turn.get());
  stationTest::StationTypesScope scope({type});
  igSmartPointer<qenTestStationInstance> station = makeStation(type.get());
  igMatrix44f locator = igMatrix44f::identity();
  locator.makeRotation(igVec3f{0, 1, 0}, 0.5f);
  station->getPosition()->setLocator(locator);
  station->activate();

  // The locator's own forward axis, on the horizontal plane.
  const igVec3f axis = locator.transformVector(igVec3f{0, 0, 1});
  const igVec3f forward = station->getHeading(igVec3f{9, 9, 9});
  EXPECT_NEAR(forward.x, axis.x, 1e-5f);
  EXPECT_EQ(forward.y, 0.0f);
  EXPECT_NEAR(forward.z, axis.z, 1e-5f);
  EXPECT_NE(forward.x, 0.0f);
  EXPECT_EQ(station->getEventLocation(), nullptr);
  igVec3f source{0, 3, 4};
  station->processEvent(id("IncomingFire"), &source);
  ASSERT_NE(station->getEventLocation(), nullptr);
  const igVec3f toward = station->getHeading(igVec3f{});
  EXPECT_NEAR(toward.y, 0.6f, 1e-6f);
  EXPECT_NEAR(toward.z, 0.8f, 1e-6f);

  EXPECT_FALSE(station->hasResults());
  station->clearEvent();
  EXPECT_EQ(station->applyResults(nullptr), Error::Generic);
  station->setPosition(nullptr);
  const igVec3f fallback = station->getHeading(igVec3f{});
  EXPECT_EQ(fallback.x, 1.0f);
  EXPECT_TRUE(LogCapture::contains("An NPC is trying to get the heading of station Gun, which has no position."));
}

TEST(StationManager, FindOpenStationTakesTheBestEligibleGroupAndOnlyBetterOnesLater) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenStationType> good = stationManagerTest::gunType(10);
  igSmartPointer<qenStationType> poor = stationManagerTest::gunType(50);
  poor->getRoles()->append("Gunner");
  stationTest::StationTypesScope scope({good, poor});
  igSmartPointer<qenStationManager> manager = qenStationManager::_instantiateRef();
  EXPECT_EQ(manager->findOpenStation("Gunner", nullptr, nullptr), nullptr);

  igSmartPointer<qenTestStationInstance> low = makeStation(poor.get());
  igSmartPointer<qenTestStationInstance> highA = makeStation(good.get());
  igSmartPointer<qenTestStationInstance> highB = makeStation(good.get());
  for (qenStationInstance* s : {low.get(), highA.get(), highB.get()}) {
    manager->addStation(s);
    s->activate();
  }
  EXPECT_EQ(manager->getStations()->get(2), low.get());
  highA->reserved = highB->reserved = true;
  EXPECT_EQ(manager->findOpenStation("gunner", nullptr, nullptr), low.get());
  EXPECT_EQ(manager->getRoleList()->getCount(), 0);
  EXPECT_EQ(manager->findOpenStation("Gunner", low.get(), nullptr), nullptr);
  // A role the poor group refuses finds nothing there.
  EXPECT_EQ(manager->findOpenStation("Sailor", nullptr, nullptr), nullptr);
  // Ties within a group are drawn at random.
  highA->reserved = highB->reserved = false;
  seedRand(7);
  bool sawA = false, sawB = false;
  for (int i = 0; i < 40; ++i) {
    qenStationInstance* found = manager->findOpenStation("Gunner", low.get(), nullptr);
    sawA |= found == highA.get();
    sawB |= found == highB.get();
  }
  EXPECT_TRUE(sawA && sawB);
  // Inactive stations are not offered.
  highA->deactivate(false);
  highB->deactivate(false);
  EXPECT_EQ(manager->findOpenStation("Gunner", nullptr, nullptr), low.get());
}

TEST(StationManager, EventsReachTheStationsOfTheirBatteryAndCannon) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenStationType> type = stationManagerTest::gunType();
  stationTest::StationTypesScope scope({type});
  igSmartPointer<qenStationManager> manager = qenStationManager::_instantiateRef();
  std::vector<igSmartPointer<qenTestStationInstance>> stations = {
      makeStation(type.get(), 1, 0), makeStation(type.get(), 2, 0), makeStation(type.get(), 2, 1),
      makeStation(type.get(), -1, -1)};
  for (const auto& s : stations) manager->addStation(s.get());
  const struct {
    int battery;
    int cannon;
    std::vector<bool> reached;
  } cases[] = {
      {-1, -1, {true, true, true, true}}, {2, -1, {false, true, true, false}}, {2, 1, {false, false, true, false}}};
  for (const auto& c : cases) {
    for (const auto& s : stations) s->setActive(false);
    manager->processEvent(id("Default"), nullptr, c.battery, c.cannon);
    for (size_t i = 0; i < stations.size(); ++i) EXPECT_EQ(stations[i]->getActive(), c.reached[i]) << i;
  }
  for (const auto& s : stations) s->setActive(false);
  manager->processEventRandomly(id("Default"), nullptr);
  int active = 0;
  for (const auto& s : stations) active += s->getActive() ? 1 : 0;
  EXPECT_EQ(active, 1);
}
