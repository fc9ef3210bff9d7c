// Triggers: defaults of every kind, what a file keeps, the event map, prefixing, placer matching,
// visibility, notification arguments and encounter events.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BaseKit/config/qenPreferences.h"
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/triggers/qenExit.h"
#include "GameModel/triggers/qenSpawnTrigger.h"
#include "GameModel/triggers/qenTriggerKinds.h"
#include "TriggerTestSupport.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// Rule parameters of a server context, with a room prefix.
class qenTestPrefixParameters : public qenRuleParameters {
  IG_DECLARE_CLASS(qenTestPrefixParameters, qenRuleParameters)
 public:
  std::string prefix;
  const char* getRoomPrefix() const override { return prefix.c_str(); }
};
IG_IMPLEMENT_CLASS(qenTestPrefixParameters, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestPrefixParameters)

}  // namespace Zez::Qen

namespace triggerTest {

igSmartPointer<qenTrigger> make(igMetaGetterFn meta) {
  igSmartPointer<qenTrigger> made(qenTrigger::dynamicCast(meta()->createInstance()));
  if (made) made->release();  // createInstance hands over its reference
  return made;
}

TEST_F(TriggerTest, EveryKindStartsWithItsDefaultsAndMarker) {
  struct Case {
    igMetaGetterFn meta;
    qenTrigger::MarkerType marker;
    float radius;  // visible and un-visible
  } cases[] = {
      {&qenTrigger::getClassMetaSafe, qenTrigger::MARKER_DEFAULT, 0.0f},
      {&qenSpawnTrigger::getClassMetaSafe, qenTrigger::MARKER_SPAWN, 0.0f},
      {&qenAvatarRespawnTrigger::getClassMetaSafe, qenTrigger::MARKER_DEFAULT, 0.0f},
      {&qenExit::getClassMetaSafe, qenTrigger::MARKER_EXIT, 1.0e9f},
      {&qenScoreTrigger::getClassMetaSafe, qenTrigger::MARKER_DEFAULT, 0.0f},
      {&qenMissionHookTrigger::getClassMetaSafe, qenTrigger::MARKER_DEFAULT, 0.0f},
      {&qenQualifierTrigger::getClassMetaSafe, qenTrigger::MARKER_DEFAULT, 0.0f},
      {&qenStationTrigger::getClassMetaSafe, qenTrigger::MARKER_STATION, 0.0f},
      {&qenProximityTrigger::getClassMetaSafe, qenTrigger::MARKER_DEFAULT, 0.0f},
      {&qenChannelingTrigger::getClassMetaSafe, qenTrigger::MARKER_DEFAULT, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meta()->getName());
    igSmartPointer<qenTrigger> t = make(c.meta);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getMarkerType(), c.marker);
    EXPECT_EQ(t->getVisibleRadius(), c.radius);
    EXPECT_EQ(t->getUnVisibleRadius(), c.radius);
    EXPECT_EQ(t->getActivationType(), qenEnums::ACTIVATION_CLICK);
    EXPECT_EQ(t->getState(), qenTrigger::TRIGGER_INACTIVE);
    EXPECT_STREQ(t->getCursor(), "ACTION");
    EXPECT_EQ(t->getMaxFireCount(), 0);
    EXPECT_EQ(t->getActivationRadius(), 0.0f);
    EXPECT_EQ(t->getDelayMin() + t->getDelayMax() + t->getInteractionRange(), 0.0f);
    EXPECT_EQ(t->getPlacerRoomID(), 0u);
    const void* made[] = {t->getActivateEvents(),     t->getDeactivateEvents(),       t->getFireEvents(),
                          t->getSendEvents(),         t->getVisibilityRequirements(), t->getRequirements(),
                          t->getTargetRequirements(), t->getActivationRequirements(), t->getResults()};
    for (const void* list : made) EXPECT_NE(list, nullptr);
    ASSERT_NE(t->getClientNotify(), nullptr);
    EXPECT_EQ(t->getClientNotify()->getDestination(), qenTriggeredEvent::EVENT_DEST_PARTICIPANT);
    EXPECT_EQ(t->getPlacer(), nullptr);
    EXPECT_EQ(t->getOverrideBounds(), nullptr);
  }

  igSmartPointer<qenExit> exit = qenExit::_instantiateRef();
  EXPECT_TRUE(exit->getExitIsInternal());
  EXPECT_EQ(exit->getExitType(), qenExit::ExitGeneric);
  EXPECT_EQ(exit->getTargetRoomInst(), -1);
  EXPECT_EQ(exit->getTargetZoneInst(), -1);
  EXPECT_NE(exit->getPreExitResults(), nullptr);
  EXPECT_NE(exit->getPostExitResults(), nullptr);
  EXPECT_NE(qenRespawnTrigger::dynamicCast(exit.get()), nullptr);
  EXPECT_NE(qenTrigger::dynamicCast(exit.get()), nullptr);
  EXPECT_EQ(qenRespawnTrigger::getClassMetaSafe()->createInstance(), nullptr);  // abstract

  igSmartPointer<qenStationTrigger> station = qenStationTrigger::_instantiateRef();
  EXPECT_STREQ(station->getStationTypeFile(), "All");
  EXPECT_TRUE(station->getEnforceRotation());
  EXPECT_EQ(station->getRotationOverride(), -1.0f);
  igSmartPointer<qenScoreTrigger> score = qenScoreTrigger::_instantiateRef();
  EXPECT_EQ(score->getGoal(), -1);
  EXPECT_EQ(score->getScoreInc(), 1);
  EXPECT_EQ(score->getScore(), 0);
  EXPECT_FALSE(score->isReportQualifier());
  score->_qualifier = "Sunk";
  EXPECT_TRUE(score->isReportQualifier());
  igSmartPointer<qenSpawnTrigger> spawn = qenSpawnTrigger::_instantiateRef();
  EXPECT_EQ(spawn->getLevelAdjustmentMax(), -1);
  EXPECT_EQ(spawn->getRotationOverride(), -1.0f);
  EXPECT_EQ(spawn->getPlacerSelection(), qenSpawnTrigger::RANDOM);
  EXPECT_TRUE(spawn->getVerifyNavMesh());
  igSmartPointer<qenChannelingTrigger> channel = qenChannelingTrigger::_instantiateRef();
  EXPECT_EQ(channel->getMaxConcurrentChannels(), 1);
  EXPECT_TRUE(channel->getInterruptOnComplete());
  EXPECT_NE(channel->getParticipants(), nullptr);
  igSmartPointer<qenProximityTrigger> proximity = qenProximityTrigger::_instantiateRef();
  ASSERT_NE(proximity->getTemplate(), nullptr);
  EXPECT_NE(proximity->getTemplate()->getEnterResults(), nullptr);
  // Each proximity trigger has a template of its own.
  igSmartPointer<qenProximityTrigger> second = qenProximityTrigger::_instantiateRef();
  EXPECT_NE(second->getTemplate(), proximity->getTemplate());
}

TEST_F(TriggerTest, AFileKeepsTheStoredFieldsAndDropsTheRunTimeState) {
  TempDir dir;
  igSmartPointer<qenScoreTrigger> score = qenScoreTrigger::_instantiateRef();
  score->setTriggerName("Tally");
  score->setPlacerRoom("Harbor");
  score->_goal = 5;
  score->_cursor = "TALK";
  fill(score->getActivateEvents(), {"open", "!global"});
  igSmartPointer<qenTestTriggerResult> result = qenTestTriggerResult::_instantiateRef();
  result->_tag = "gold";
  result->_amount = 12;
  score->getResults()->append(result.get());
  ASSERT_TRUE(score->initTrigger());
  score->setState(qenTrigger::TRIGGER_FIRE);
  score->setScore(7);
  igSmartPointer<igSphere> bounds = igSphere::_instantiateRef();
  score->setOverrideBounds(bounds.get());
  ASSERT_EQ(score->getTriggerEventMap().size(), 2u);

  const std::string path = dir.file("tally.xml");
  ASSERT_EQ(score->saveTrigger(path.c_str()), 0);
  igSmartPointer<igObject> read = qenTrigger::loadTrigger(path.c_str());
  auto* back = qenScoreTrigger::dynamicCast(read.get());
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(back->getTriggerName(), "Tally");
  EXPECT_EQ(back->getGoal(), 5);
  EXPECT_STREQ(back->getCursor(), "TALK");
  EXPECT_EQ(namesOf(back->getActivateEvents()), (std::vector<std::string>{"open", "!global"}));
  ASSERT_EQ(back->getResults()->getCount(), 1);
  auto* readResult = qenTestTriggerResult::dynamicCast(back->getResults()->get(0));
  ASSERT_NE(readResult, nullptr);
  EXPECT_STREQ(readResult->_tag.c_str(), "gold");
  EXPECT_EQ(readResult->_amount, 12);
  // Run-time state starts over.
  EXPECT_EQ(back->getState(), qenTrigger::TRIGGER_INACTIVE);
  EXPECT_TRUE(back->getTriggerEventMap().empty());
  EXPECT_EQ(back->getScore(), 0);
  EXPECT_EQ(back->getPlacerRoomID(), 0u);
  EXPECT_EQ(back->getOverrideBounds(), nullptr);

  // An exit keeps its own radius default, and a radius its data sets.
  igSmartPointer<qenExit> exit = qenExit::_instantiateRef();
  exit->setUnVisibleRadius(50.0f);
  const std::string exitPath = dir.file("exit.xml");
  ASSERT_EQ(exit->saveTrigger(exitPath.c_str()), 0);
  igSmartPointer<igObject> exitBack = qenTrigger::loadTrigger(exitPath.c_str());
  ASSERT_NE(qenExit::dynamicCast(exitBack.get()), nullptr);
  EXPECT_EQ(qenExit::dynamicCast(exitBack.get())->getVisibleRadius(), 1.0e9f);
  EXPECT_EQ(qenExit::dynamicCast(exitBack.get())->getUnVisibleRadius(), 50.0f);

  EXPECT_EQ(qenTrigger::loadTrigger(dir.file("missing.xml").c_str()), nullptr);
  EXPECT_EQ(score->saveTrigger(dir.file("no/such/folder/x.xml").c_str()), -1);
}

TEST_F(TriggerTest, AnEventInTwoListsIsLoggedOnceAndTheLaterStateWins) {
  igSmartPointer<qenTrigger> t = qenTrigger::_instantiateRef();
  t->setTriggerName("door");
  t->setPlacerRoom("Harbor");
  fill(t->getActivateEvents(), {"open", "shared"});
  fill(t->getDeactivateEvents(), {"close"});
  fill(t->getFireEvents(), {"SHARED", "boom"});
  fill(t->getSendEvents(), {"ping"});
  EXPECT_FALSE(t->initTrigger());
  const std::string duplicate = "Duplicate event SHARED being initialized in trigger door";
  EXPECT_EQ(std::count_if(LogCapture::lines().begin(), LogCapture::lines().end(),
                          [&](const CapturedLine& l) { return l.text == duplicate && l.severity == LogSevError; }),
            1);
  EXPECT_EQ(t->findTriggerEvent(makeStringID("shared")), qenTrigger::TRIGGER_FIRE);
  EXPECT_EQ(t->findTriggerEvent(makeStringID("open")), qenTrigger::TRIGGER_ACTIVE);
  EXPECT_EQ(t->findTriggerEvent(makeStringID("close")), qenTrigger::TRIGGER_INACTIVE);
  EXPECT_EQ(t->findTriggerEvent(makeStringID("ping")), -1);  // sent, never received
  EXPECT_EQ(t->getTriggerEventMap().size(), 4u);
  EXPECT_EQ(t->getPlacerRoomID(), makeStringID("Harbor"));

  // A second start re-enters everything, and so finds every event a duplicate.
  LogCapture::lines().clear();
  EXPECT_FALSE(t->initTrigger());
  EXPECT_EQ(LogCapture::count(LogSevError), 5);
}

TEST_F(TriggerTest, InitLetsTheListsResolveAndRunsEveryStepAfterAFailure) {
  igSmartPointer<qenTrigger> t = qenTrigger::_instantiateRef();
  t->setPlacerRoom("Keep");
  fill(t->getActivateEvents(), {"a"});
  igSmartPointer<qenTestTriggerResult> failing = qenTestTriggerResult::_instantiateRef();
  failing->initAnswer = false;
  t->getResults()->append(failing.get());
  std::vector<igSmartPointer<qenTestTriggerRequirement>> requirements;
  for (int i = 0; i < 4; ++i) requirements.emplace_back(qenTestTriggerRequirement::_instantiateRef());
  t->_visibilityRequirements->append(requirements[0].get());
  t->_requirements->append(requirements[1].get());
  t->_targetRequirements->append(requirements[2].get());
  t->_activationRequirements->append(requirements[3].get());

  EXPECT_FALSE(t->initTrigger());
  EXPECT_EQ(failing->inits, 1);
  EXPECT_EQ(requirements[0]->inits, 0);  // visibility requirements are not among them
  for (int i = 1; i < 4; ++i) EXPECT_EQ(requirements[i]->inits, 1) << i;
  EXPECT_EQ(t->findTriggerEvent(makeStringID("a")), qenTrigger::TRIGGER_ACTIVE);
  EXPECT_EQ(t->getPlacerRoomID(), makeStringID("Keep"));
  EXPECT_TRUE(LogCapture::lines().empty()) << LogCapture::dump();

  failing->initAnswer = true;
  t->getTriggerEventMap().clear();
  EXPECT_TRUE(t->initTrigger());
}

TEST_F(TriggerTest, CollectingEventIdsMergesIntoASortedListWithoutDuplicates) {
  igSmartPointer<qenTrigger> t = qenTrigger::_instantiateRef();
  for (uint32_t id : {12u, 3u, 5u}) t->getTriggerEventMap()[id] = qenTrigger::TRIGGER_ACTIVE;
  igSmartPointer<igUnsignedIntList> ids = igUnsignedIntList::_instantiateRef();
  ids->append(5u);
  ids->append(9u);
  t->collectEventIDs(ids.get());
  std::vector<uint32_t> got(ids->getData(), ids->getData() + ids->getCount());
  EXPECT_EQ(got, (std::vector<uint32_t>{3, 5, 9, 12}));
  // Ids above the signed range sort as unsigned.
  t->getTriggerEventMap()[0x80000001u] = qenTrigger::TRIGGER_FIRE;
  t->collectEventIDs(ids.get());
  EXPECT_EQ(ids->getCount(), 5);
  EXPECT_EQ(ids->get(4), 0x80000001u);
  t->collectEventIDs(nullptr);
}

TEST_F(TriggerTest, PrefixingGivesTheInstanceItsOwnNamesAndLeavesTheRest) {
  igSmartPointer<qenTrigger> t = qenTrigger::_instantiateRef();
  t->setTriggerName("door");
  t->setPlacerRoom("Harbor");
  t->setPlacerName("gate");
  fill(t->getActivateEvents(), {"open", "!global", ""});
  fill(t->getDeactivateEvents(), {"close"});
  fill(t->getFireEvents(), {"boom"});
  fill(t->getSendEvents(), {"ping", "!pong"});
  igSmartPointer<qenTestTriggerResult> result = qenTestTriggerResult::_instantiateRef();
  result->_tag = "r";
  t->getResults()->append(result.get());
  std::vector<igSmartPointer<qenTestTriggerRequirement>> requirements;
  for (int i = 0; i < 4; ++i) {
    requirements.emplace_back(qenTestTriggerRequirement::_instantiateRef());
    requirements.back()->_tag = "q";
  }
  t->_visibilityRequirements->append(requirements[0].get());
  t->_requirements->append(requirements[1].get());
  t->_targetRequirements->append(requirements[2].get());
  t->_activationRequirements->append(requirements[3].get());

  for (const char* nothing : {static_cast<const char*>(nullptr), ""}) {
    t->prefixNames(nothing);
    EXPECT_STREQ(t->getTriggerName(), "door");
    EXPECT_STREQ(t->getClientNotify()->getDestinationSide(), nullptr);
  }
  t->prefixNames("A_");
  EXPECT_STREQ(t->getTriggerName(), "A_door");
  EXPECT_STREQ(t->getPlacerRoom(), "A_Harbor");
  EXPECT_STREQ(t->getPlacerName(), "gate");
  EXPECT_EQ(namesOf(t->getActivateEvents()), (std::vector<std::string>{"A_open", "!global", ""}));
  EXPECT_EQ(namesOf(t->getDeactivateEvents()), (std::vector<std::string>{"A_close"}));
  EXPECT_EQ(namesOf(t->getFireEvents()), (std::vector<std::string>{"A_boom"}));
  EXPECT_EQ(namesOf(t->getSendEvents()), (std::vector<std::string>{"A_ping", "!pong"}));
  EXPECT_STREQ(t->getClientNotify()->getDestinationSide(), "A_");  // an empty side becomes the prefix
  EXPECT_STREQ(result->_tag.c_str(), "A_r");
  const char* expected[] = {"q", "A_q", "A_q", "q"};  // visibility and activation keep theirs
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(requirements[i]->_tag.c_str(), expected[i]) << i;
  // The map holds the names as they stood at init.
  EXPECT_TRUE(t->initTrigger());
  EXPECT_EQ(t->findTriggerEvent(makeStringID("A_open")), qenTrigger::TRIGGER_ACTIVE);
  EXPECT_EQ(t->findTriggerEvent(makeStringID("open")), -1);
}

TEST_F(TriggerTest, KindsPrefixTheirOwnNames) {
  igSmartPointer<qenSpawnTrigger> spawn = qenSpawnTrigger::_instantiateRef();
  spawn->setPlacerName("main");
  spawn->setSide("Red");
  fill(spawn->getPlacerList(), {"p1", "!p2", ""});
  fill(spawn->getEliminatedEvents(), {"dead", "!dead"});
  fill(spawn->getInteractEvents(), {"talk"});
  spawn->prefixNames("B_");
  EXPECT_STREQ(spawn->getSide(), "B_Red");
  EXPECT_STREQ(spawn->getGoal(), nullptr);  // an empty goal stays empty
  EXPECT_STREQ(spawn->getPlacerName(), "main");
  EXPECT_EQ(namesOf(spawn->getPlacerList()), (std::vector<std::string>{"B_p1", "B_!p2", ""}));
  EXPECT_EQ(namesOf(spawn->getEliminatedEvents()), (std::vector<std::string>{"B_dead", "!dead"}));
  EXPECT_EQ(namesOf(spawn->getInteractEvents()), (std::vector<std::string>{"B_talk"}));
  igSmartPointer<qenSpawnTrigger> unsided = qenSpawnTrigger::_instantiateRef();
  unsided->setGoal("Escort");
  unsided->prefixNames("B_");
  EXPECT_STREQ(unsided->getSide(), "B_");
  EXPECT_STREQ(unsided->getGoal(), "B_Escort");
  unsided->prefixNames("");
  EXPECT_STREQ(unsided->getSide(), "B_");

  igSmartPointer<qenProximityTrigger> proximity = qenProximityTrigger::_instantiateRef();
  qenProximityZoneObjectTemplate* made = proximity->getTemplate();
  std::vector<igSmartPointer<qenTestTriggerResult>> results;
  for (qenResultList* list :
       {made->getDetectResults(), made->getDisregardResults(), made->getEnterResults(), made->getExitResults()}) {
    results.emplace_back(qenTestTriggerResult::_instantiateRef());
    results.back()->_tag = "r";
    list->append(results.back().get());
  }
  proximity->prefixNames("C_");
  for (const auto& r : results) EXPECT_STREQ(r->_tag.c_str(), "C_r");

  // An exit's target is not the instance's own.
  igSmartPointer<qenExit> exit = qenExit::_instantiateRef();
  exit->_targetRoom = "Deck";
  exit->setPlacerRoom("Hold");
  exit->prefixNames("D_");
  EXPECT_STREQ(exit->getTargetRoom(), "Deck");
  EXPECT_STREQ(exit->getPlacerRoom(), "D_Hold");
}

TEST_F(TriggerTest, PlacersMatchByRoomAndNameIgnoringCase) {
  igSmartPointer<qenTrigger> plain = qenTrigger::_instantiateRef();
  plain->setPlacerRoom("harbor");
  plain->setPlacerName("GATE1");
  igSmartPointer<qenTrigger> unnamed = qenTrigger::_instantiateRef();
  unnamed->setPlacerRoom("harbor");
  igSmartPointer<qenSpawnTrigger> spawn = qenSpawnTrigger::_instantiateRef();
  spawn->setPlacerRoom("Fort");
  spawn->setPlacerName("main");
  fill(spawn->getPlacerList(), {"east", "West"});
  igSmartPointer<qenExit> exit = qenExit::_instantiateRef();
  exit->setPlacerRoom("A");
  exit->setPlacerName("p1");
  exit->_targetRoom = "B";
  exit->_targetPlacerName = "p2";

  struct Case {
    qenTrigger* trigger;
    const char* room;
    const char* placer;  // null: a placer without a name
    bool matches;
  } cases[] = {
      {plain.get(), "Harbor", "gate1", true},
      {plain.get(), "Harbor", "gate2", false},
      {plain.get(), "Dock", "gate1", false},
      {plain.get(), "Harbor", nullptr, false},
      {unnamed.get(), "HARBOR", nullptr, true},
      {unnamed.get(), "harbor", "gate1", false},
      {spawn.get(), "fort", "WEST", true},
      {spawn.get(), "fort", "Main", true},
      {spawn.get(), "Keep", "east", false},
      {spawn.get(), "fort", "north", false},
      {exit.get(), "A", "p1", true},
      {exit.get(), "b", "P2", true},
      {exit.get(), "A", "p2", false},
      {exit.get(), "B", "p1", false},
      {exit.get(), "C", "p1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.trigger->getMeta()->getName()) + " " + c.room + " " + (c.placer ? c.placer : "(none)"));
    igSmartPointer<qenTestTriggerPlacer> placer = makePlacer(c.placer);
    EXPECT_EQ(c.trigger->checkTriggerForPlacer(c.room, placer.get()), c.matches);
    c.trigger->addNameAndMarkerForPlacer(c.room, placer.get());
    EXPECT_EQ(placer->calls.size(), c.matches ? 2u : 0u);
  }
}

TEST_F(TriggerTest, AMatchingPlacerHearsTheNameTheMarkerAndOnlyAPositiveRadius) {
  struct Case {
    igMetaGetterFn meta;
    float radius;
    std::vector<std::string> calls;
  } cases[] = {
      {&qenTrigger::getClassMetaSafe, 0.0f, {"name T", "marker 0"}},
      {&qenTrigger::getClassMetaSafe, -3.0f, {"name T", "marker 0"}},
      {&qenStationTrigger::getClassMetaSafe, 250.0f, {"name T", "marker 3", "radius 250"}},
      {&qenSpawnTrigger::getClassMetaSafe, 0.0f, {"name T", "marker 1"}},
      {&qenExit::getClassMetaSafe, 5.0f, {"name T", "marker 2", "radius 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meta()->getName());
    igSmartPointer<qenTrigger> t = make(c.meta);
    t->setTriggerName("T");
    t->setPlacerRoom("R");
    t->setPlacerName("P");
    t->setActivationRadius(c.radius);
    igSmartPointer<qenTestTriggerPlacer> placer = makePlacer("p");
    t->addNameAndMarkerForPlacer("r", placer.get());
    EXPECT_EQ(placer->calls, c.calls);
  }
}

TEST_F(TriggerTest, EventsAndRoomsAreCheckedOnlyAgainstABoundPlacer) {
  igSmartPointer<qenTrigger> t = qenTrigger::_instantiateRef();
  t->setPlacerRoom("Harbor");
  t->initTrigger();
  igSmartPointer<qenEncounterEvent> event = qenEncounterEvent::_instantiateRef();
  event->assignEventSubName("gate");
  EXPECT_TRUE(t->validatePlacer(event.get()));
  EXPECT_TRUE(t->validateRoom(makeStringID("Dock")));

  igSmartPointer<qenTestTriggerPlacer> placer = makePlacer("gate", makeStringID("gate"));
  t->setPlacer(placer.get());
  EXPECT_TRUE(t->validatePlacer(event.get()));
  event->assignEventSubName("tower");
  EXPECT_FALSE(t->validatePlacer(event.get()));
  EXPECT_FALSE(t->validatePlacer(nullptr));
  EXPECT_TRUE(t->validateRoom(makeStringID("harbor")));
  EXPECT_TRUE(t->validateRoom(0));
  EXPECT_FALSE(t->validateRoom(makeStringID("Dock")));
}

TEST_F(TriggerTest, VisibilityRequirementsDecideForControlledObjectsThroughTheEncounter) {
  igSmartPointer<qenTrigger> t = qenTrigger::_instantiateRef();
  igSmartPointer<qenTestControlledObject> avatar = qenTestControlledObject::_instantiateRef();
  igSmartPointer<qenTestZoneObject> rock = qenTestZoneObject::_instantiateRef();
  EXPECT_TRUE(t->isVisible(nullptr));
  EXPECT_TRUE(t->isVisible(avatar.get()));  // no requirements

  igSmartPointer<qenTestTriggerRequirement> zone = qenTestTriggerRequirement::_instantiateRef();
  igSmartPointer<qenTestTriggerRequirement> mission = qenTestTriggerRequirement::_instantiateRef();
  mission->type = REQ_MISSION;
  mission->verdict = ErrorCode::WrongNation;
  t->_visibilityRequirements->append(zone.get());
  t->_visibilityRequirements->append(mission.get());
  EXPECT_TRUE(t->isVisible(rock.get()));     // not a controlled object
  EXPECT_FALSE(t->isVisible(avatar.get()));  // no encounter to build parameters

  igSmartPointer<qenTestTriggerEncounter> encounter = qenTestTriggerEncounter::_instantiateRef();
  qenEncounter::s_encounter = encounter;
  encounter->answers = false;
  EXPECT_FALSE(t->isVisible(avatar.get()));
  encounter->answers = true;
  EXPECT_TRUE(t->isVisible(avatar.get()));  // the failing mission requirement is not asked
  EXPECT_EQ(mission->tests, 0);
  zone->verdict = ErrorCode::LevelTooLow;
  EXPECT_FALSE(t->isVisible(avatar.get()));
  // The library's own encounter builds no parameters: such a trigger is seen by nobody.
  qenEncounter::s_encounter = qenEncounter::_instantiateRef();
  zone->verdict = ErrorCode::None;
  EXPECT_FALSE(t->isVisible(avatar.get()));
}

TEST_F(TriggerTest, NotificationArgumentsAndOverridesTakeOnlyWhatIsSet) {
  igSmartPointer<qenTrigger> t = qenTrigger::_instantiateRef();
  igSmartPointer<qenStringKeyDesc> args = qenStringKeyDesc::_instantiateRef();
  igSmartPointer<qenClientNotificationOverride> record = qenClientNotificationOverride::_instantiateRef();
  record->setHudOverride("hud0");
  record->setBubbleOverride("bubble0");
  record->setChatOverride("chat0");
  record->setPopupCancelOverride("cancel0");
  t->configureNotifyArgs(args.get(), record.get());
  EXPECT_TRUE(args->getList() == nullptr || args->getList()->getCount() == 0);
  EXPECT_STREQ(record->getHudOverride(), "hud0");  // all five empty: nothing changes

  t->_displayName = "door_name";
  t->_description = "door_desc";
  qenTriggeredEvent* notify = t->getClientNotify();
  notify->_hudOverride = "hud1";
  notify->_musicOverride = "music1";
  t->configureNotifyArgs(args.get(), record.get());
  ASSERT_NE(args->getList(), nullptr);
  ASSERT_EQ(args->getList()->getCount(), 2);
  EXPECT_STREQ(args->getList()->get(0)->getName(), "TRIGGER_NAME");
  EXPECT_STREQ(args->getList()->get(0)->getFormat(), "door_name");
  EXPECT_TRUE(args->getList()->get(0)->getIsKey());
  EXPECT_STREQ(args->getList()->get(1)->getName(), "TRIGGER_DESCRIPTION");
  EXPECT_STREQ(record->getHudOverride(), "hud1");
  EXPECT_STREQ(record->getMusicOverride(), "music1");
  EXPECT_STREQ(record->getBubbleOverride(), "bubble0");
  EXPECT_STREQ(record->getPopupCancelOverride(), "cancel0");
  EXPECT_STREQ(record->getChatOverride(), "chat0");

  EXPECT_FALSE(notify->notify());
  notify->_clientEventName = "DoorOpened";
  EXPECT_TRUE(notify->notify());
}

TEST_F(TriggerTest, EncounterEventsTakeTheParticipantsRoomAndItsPrefixUnlessExempt) {
  igSmartPointer<qenTestWorldRoom> room = qenTestWorldRoom::_instantiateRef();
  room->setName("Gundeck");
  igSmartPointer<qenTestControlledObject> avatar = qenTestControlledObject::_instantiateRef();
  avatar->setRoom(room.get());
  igSmartPointer<qenTestPrefixParameters> participant = qenTestPrefixParameters::_instantiateRef();
  participant->setControlledObj(avatar.get());
  EXPECT_EQ(participant->getRoomID(), makeStringID("Gundeck"));
  igSmartPointer<qenBaseServerEvent> parent = qenBaseServerEvent::_instantiateRef();

  struct Case {
    const char* name;
    bool prefixWithRoom;
    const char* roomPrefix;
    const char* expected;
  } cases[] = {
      {"Alarm", true, "R1_", "R1_Alarm"},
      {"Alarm", false, "R1_", "Alarm"},
      {"!Alarm", true, "R1_", "!Alarm"},
      {"Alarm", true, "", "Alarm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.prefixWithRoom ? " prefixed " : " plain ") + c.roomPrefix);
    participant->prefix = c.roomPrefix;
    igSmartPointer<qenEncounterEvent> event =
        qenEncounterEvent::createEvent(c.name, parent.get(), participant.get(), 2.5f, c.prefixWithRoom);
    EXPECT_STREQ(event->getEventName(), c.expected);
    EXPECT_EQ(event->getEventNameID(), qenBaseServerEvent::nameToId(c.expected));
    EXPECT_EQ(event->getRoomID(), makeStringID("Gundeck"));
    EXPECT_EQ(event->getParticipant(), participant.get());
    EXPECT_EQ(event->getParentEvent(), parent.get());
    EXPECT_EQ(event->getTrigger(), nullptr);
    EXPECT_EQ(event->getValue(), 2.5f);
  }
  igSmartPointer<qenEncounterEvent> alone = qenEncounterEvent::createEvent("Alarm", nullptr, nullptr, 0.0f, true);
  EXPECT_STREQ(alone->getEventName(), "Alarm");
  EXPECT_EQ(alone->getRoomID(), 0u);
  avatar->setRoom(nullptr);
}

TEST_F(TriggerTest, CopiesShareTheirListsButNotTheirEventMapAndAPlacerIsHeldOnce) {
  igSmartPointer<qenTrigger> t = qenTrigger::_instantiateRef();
  t->getTriggerEventMap()[1] = qenTrigger::TRIGGER_ACTIVE;
  igSmartPointer<igObject> copied = t->copyShallow();
  igSmartPointer<qenTrigger> copy(qenTrigger::dynamicCast(copied.get()));
  ASSERT_NE(copy, nullptr);
  copy->getActivateEvents()->append("open");
  EXPECT_EQ(namesOf(t->getActivateEvents()), (std::vector<std::string>{"open"}));
  EXPECT_EQ(copy->findTriggerEvent(1), qenTrigger::TRIGGER_ACTIVE);
  copy->getTriggerEventMap()[2] = qenTrigger::TRIGGER_FIRE;
  EXPECT_EQ(t->findTriggerEvent(2), -1);

  igSmartPointer<qenTestTriggerPlacer> placer = makePlacer("gate");
  const int32_t alone = placer->getRefCount();
  t->setPlacer(placer.get());
  t->setPlacer(placer.get());
  EXPECT_EQ(placer->getRefCount(), alone + 1);
  t->setPlacer(nullptr);
  EXPECT_EQ(placer->getRefCount(), alone);
}

}  // namespace triggerTest
