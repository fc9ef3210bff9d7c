// Shared timers: the manager's order and look-ups, cycles counted to their goal and the cancel
// event, encounter timers posting their events, the display categories file, and what a client
// receives of a timer.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/rooms/qenSharedTimer.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// Records the events it hears and how often it was told of an update.
class qenTestTimerListener : public qenObjectListener {
  IG_DECLARE_CLASS(qenTestTimerListener, qenObjectListener)
 public:
  std::vector<Event> events;
  int updates = 0;
  void event(qenSharedObject*, Event value) override { events.push_back(value); }
  void update(qenSharedObject*) override { ++updates; }
};
IG_IMPLEMENT_CLASS(qenTestTimerListener, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestTimerListener)

// An encounter that answers rule parameters for any object and records what it was asked.
class qenTestTimerEncounter : public qenEncounter {
  IG_DECLARE_CLASS(qenTestTimerEncounter, qenEncounter)
 public:
  struct Post {
    std::vector<std::string> names;
    qenRuleParameters* parameters;
  };
  std::vector<Post> posts;
  std::vector<qenControlledZoneObject*> askedFor;
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();

  void postEventList(igStringRefList* names, qenEncounterEvent*, qenRuleParameters* given, float) override {
    Post post{{}, given};
    for (int i = 0; names != nullptr && i < names->getCount(); ++i) post.names.emplace_back(names->get(i));
    posts.push_back(post);
  }
  igSmartPointer<qenRuleParameters> buildRuleParam(qenControlledZoneObject* object) override {
    askedFor.push_back(object);
    return parameters;
  }
};
IG_IMPLEMENT_CLASS(qenTestTimerEncounter, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestTimerEncounter)

}  // namespace Zez::Qen

namespace sharedTimerTest {

int countTimerLines(const std::string& text) {
  return static_cast<int>(std::count_if(LogCapture::lines().begin(), LogCapture::lines().end(),
                                        [&](const CapturedLine& l) { return l.text == text; }));
}

// A pulse manager, an empty soft-enum list and no timer manager; all put back afterwards.
class SharedTimerTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    savedPulse = qenPulseManager::s_instance;
    qenPulseManager::init();
    savedEnums = qenSoftEnum::getSoftEnumList();
    qenSoftEnum::init(false);
    savedTimers = qenSharedTimerMgr::getInstance();
    qenSharedTimerMgr::setInstance(nullptr);
    savedEncounter = qenEncounter::s_encounter;
  }
  void TearDown() override {
    qenEncounter::s_encounter = savedEncounter;
    qenSharedTimerMgr::setInstance(savedTimers.get());
    qenSoftEnum::setSoftEnumList(savedEnums.get());
    qenPulseManager::cleanup();
    qenPulseManager::s_instance = savedPulse;
    GameModelTest::TearDown();
  }

  static igSmartPointer<qenSharedTimer> makeTimer(uint32_t id, const char* name = "") {
    igSmartPointer<qenSharedTimer> timer = qenSharedTimer::_instantiateRef();
    timer->setTimerStringID(id);
    timer->setTimerName(name);
    return timer;
  }
  static igSmartPointer<qenSharedTimer> makeNamedTimer(const char* name, int goal, float cycle) {
    igSmartPointer<qenSharedTimer> timer = makeTimer(makeStringID(name), name);
    timer->setCycleGoal(goal);
    timer->setTimePerCycle(cycle);
    return timer;
  }
  // A manager of our own as the process's manager.
  static qenSharedTimerMgr* installManager() {
    igSmartPointer<qenSharedTimerMgr> made = qenSharedTimerMgr::_instantiateRef();
    qenSharedTimerMgr::setInstance(made.get());
    return made.get();
  }
  static std::vector<uint32_t> heldIds(const qenSharedTimerMgr* manager) {
    std::vector<uint32_t> ids;
    for (int i = 0; i < manager->getTimerMap()->getCount(); ++i)
      ids.push_back(manager->getTimerMap()->get(i)->getTimerStringID());
    return ids;
  }
  // Moves the frozen clock to `seconds` and runs the pulse manager's frame there.
  void frameAt(double seconds) {
    setClock(static_cast<int64_t>(seconds * 1000.0));
    qenPulseManager::getInstance()->pulse(seconds, nullptr);
  }

  igSmartPointer<qenPulseManager> savedPulse;
  igSmartPointer<qenSoftEnumList> savedEnums;
  igSmartPointer<qenSharedTimerMgr> savedTimers;
  igSmartPointer<qenEncounter> savedEncounter;
};

TEST_F(SharedTimerTest, TimersAreHeldInUnsignedIdOrderAndFoundByBisection) {
  qenSharedTimerMgr* manager = installManager();
  const uint32_t high = 0x80000007u;  // negative as a signed number
  for (uint32_t id : {30u, high, 10u, 7u, 20u}) EXPECT_TRUE(manager->addTimer(makeTimer(id).get())) << id;
  EXPECT_EQ(heldIds(manager), (std::vector<uint32_t>{7, 10, 20, 30, high}));
  for (uint32_t id : {7u, 10u, 20u, 30u, high}) {
    ASSERT_NE(manager->findTimer(id), nullptr) << id;
    EXPECT_EQ(manager->findTimer(id)->getTimerStringID(), id);
  }
  EXPECT_EQ(manager->getTimerMap()->findIndexByKey(20u), 2);
  EXPECT_EQ(manager->findTimer(8u), nullptr);
  EXPECT_EQ(manager->findTimer(0x80000008u), nullptr);

  // One timer per id: a second one is refused and the first stays.
  qenSharedTimer* first = manager->findTimer(20u);
  EXPECT_FALSE(manager->addTimer(makeTimer(20u).get()));
  EXPECT_EQ(manager->findTimer(20u), first);

  // Taking out what is not there changes nothing.
  EXPECT_EQ(manager->getTimerMap()->removeByKey(21u), 1);
  EXPECT_FALSE(manager->removeTimer(21u));
  EXPECT_EQ(heldIds(manager).size(), 5u);
  EXPECT_TRUE(manager->removeTimer(high));
  EXPECT_EQ(heldIds(manager), (std::vector<uint32_t>{7, 10, 20, 30}));
  EXPECT_EQ(manager->getTimerMap()->removeByKey(7u), 0);
  EXPECT_EQ(heldIds(manager), (std::vector<uint32_t>{10, 20, 30}));
}

TEST_F(SharedTimerTest, NamesFindTheirTimerButAnotherNameWithTheSameIdIsACollision) {
  qenSharedTimerMgr* manager = installManager();
  igSmartPointer<qenSharedTimer> watch = makeNamedTimer("Harbour Watch", 1, 5.0f);
  ASSERT_TRUE(manager->addTimer(watch.get()));
  // The id ignores letter case, and so does the name.
  EXPECT_EQ(manager->findTimer("HARBOUR WATCH"), watch.get());

  // Only the first 63 bytes make the id: these two long names share one.
  const std::string stem(63, 'x');
  const std::string heldName = stem + "-north";
  const std::string otherName = stem + "-south";
  ASSERT_EQ(makeStringID(heldName.c_str()), makeStringID(otherName.c_str()));
  igSmartPointer<qenSharedTimer> north = makeNamedTimer(heldName.c_str(), 1, 5.0f);
  ASSERT_TRUE(manager->addTimer(north.get()));
  const std::string collision = "Shared timer name " + otherName + " has the string id 0x" + [&] {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", makeStringID(heldName.c_str()));
    return std::string(hex);
  }() + " of the timer " + heldName;

  igSmartPointer<qenSharedTimer> south = makeNamedTimer(otherName.c_str(), 1, 5.0f);
  EXPECT_FALSE(manager->addTimer(south.get()));
  EXPECT_EQ(countTimerLines(collision), 1) << LogCapture::dump();
  EXPECT_EQ(manager->findTimer(otherName.c_str()), nullptr);
  EXPECT_FALSE(manager->removeTimer(otherName.c_str()));
  EXPECT_EQ(countTimerLines(collision), 3);
  EXPECT_EQ(manager->findTimer(heldName.c_str()), north.get());
  EXPECT_TRUE(manager->removeTimer(heldName.c_str()));
  EXPECT_EQ(manager->findTimer(heldName.c_str()), nullptr);
}

TEST_F(SharedTimerTest, CyclesRunToTheGoalAndTheEndIsAnnouncedWithTheCancelEvent) {
  struct Case {
    int goal;
    int firesBeforeRemoval;  // 0: never removed within the frames run
    int iterationsAfterFiveFrames;
  } cases[] = {{0, 1, 1}, {3, 3, 3}, {-1, 0, 0}};
  addClass(63, qenSharedTimer::getClassMetaSafe());  // a timer tells its listeners through its class data
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goal);
    setClock(0);
    qenSharedTimerMgr* manager = installManager();
    igSmartPointer<qenSharedTimer> timer = makeNamedTimer("Tide", c.goal, 2.0f);
    ASSERT_TRUE(manager->addTimer(timer.get()));
    igSmartPointer<qenTestTimerListener> listener = qenTestTimerListener::_instantiateRef();
    timer->addListener(listener);
    timer->preAddToDatabase();  // the server's add starts the first cycle
    EXPECT_FLOAT_EQ(timer->getTimeTarget(), 2.0f);
    EXPECT_TRUE(timer->isTimerRegistered());

    int fires = 0;
    for (int frame = 1; frame <= 5; ++frame) {
      frameAt(2.0 * frame);
      if (manager->findTimer("Tide") == nullptr) break;
      ++fires;
      // A cycle that is not the last starts the next one and tells the listeners at once.
      EXPECT_FLOAT_EQ(timer->getTimeTarget(), 2.0f * static_cast<float>(frame + 1));
      EXPECT_EQ(listener->updates, fires);
    }
    EXPECT_EQ(timer->getCycleIteration(), c.iterationsAfterFiveFrames);
    if (c.firesBeforeRemoval == 0) {
      EXPECT_EQ(fires, 5);
      EXPECT_FALSE(timer->getRemove());
      EXPECT_TRUE(listener->events.empty());
      EXPECT_TRUE(manager->removeTimer("Tide"));  // the only way it ends
    } else {
      EXPECT_EQ(fires, c.firesBeforeRemoval - 1);
      EXPECT_TRUE(timer->getRemove());
    }
    EXPECT_EQ(listener->events, (std::vector<Event>{EventKind::SharedTimerCancel}));
    EXPECT_EQ(manager->getTimerMap()->getCount(), 0);
    EXPECT_FALSE(timer->isTimerRegistered());
    // The listeners were dropped: nothing more reaches them.
    timer->eventAllListeners(EventKind::SharedTimerCancel);
    EXPECT_EQ(listener->events.size(), 1u);
  }
}

TEST_F(SharedTimerTest, EndedTimersAreDroppedOnlyOnTheEveryFrameInterval) {
  qenSharedTimerMgr* manager = installManager();
  igSmartPointer<qenSharedTimer> ended = makeNamedTimer("Ended", 1, 5.0f);
  igSmartPointer<qenSharedTimer> running = makeNamedTimer("Running", 1, 5.0f);
  ASSERT_TRUE(manager->addTimer(ended.get()));
  ASSERT_TRUE(manager->addTimer(running.get()));
  igSmartPointer<qenTestTimerListener> listener = qenTestTimerListener::_instantiateRef();
  ended->addListener(listener);
  ended->setRemove(true);

  manager->pulse(0.1f, 3);
  EXPECT_EQ(manager->findTimer("Ended"), ended.get());
  EXPECT_TRUE(listener->events.empty());
  manager->pulse(0.1f, 0);
  EXPECT_EQ(manager->findTimer("Ended"), nullptr);
  EXPECT_EQ(manager->findTimer("Running"), running.get());
  EXPECT_EQ(listener->events, (std::vector<Event>{EventKind::SharedTimerCancel}));
}

TEST_F(SharedTimerTest, ACycleWithoutLengthEndsOnTheNextFrameInsteadOfAtOnce) {
  qenSharedTimerMgr* manager = installManager();
  igSmartPointer<qenSharedTimer> timer = makeNamedTimer("Instant", -1, 0.0f);
  ASSERT_TRUE(manager->addTimer(timer.get()));
  timer->registerSharedTimer();
  EXPECT_EQ(timer->getCycleIteration(), 0);  // a goal below 0 does not count, but nothing ran
  EXPECT_TRUE(timer->isTimerRegistered());
  frameAt(0.5);
  frameAt(1.0);
  EXPECT_TRUE(timer->isTimerRegistered());
  EXPECT_TRUE(manager->removeTimer("Instant"));
}

TEST_F(SharedTimerTest, AnEncounterTimerPostsItsEventsWithItsCreatorsParametersWhileTheCreatorExists) {
  igSmartPointer<qenEncounterTimer> fresh = qenEncounterTimer::_instantiateRef();
  EXPECT_EQ(fresh->getCreatedById(), -1);
  ASSERT_NE(fresh->getEvents(), nullptr);
  EXPECT_EQ(fresh->getEvents()->getCount(), 0);

  igSmartPointer<qenTestTimerEncounter> encounter = qenTestTimerEncounter::_instantiateRef();
  qenEncounter::s_encounter = encounter;
  qenSharedTimerMgr* timers = installManager();
  addClass(61, qenTestControlledObject::getClassMetaSafe());
  igSmartPointer<qenTestControlledObject> creator = qenTestControlledObject::_instantiateRef();
  creator->setLocalId(4);
  creator->addToManager(false);
  ASSERT_EQ(qenSharedObject::findObject(creator->getId()), creator.get());

  igSmartPointer<qenEncounterTimer> timer = qenEncounterTimer::_instantiateRef();
  timer->setTimerName("Siege");
  timer->setTimerStringID(makeStringID("Siege"));
  timer->setCycleGoal(2);
  timer->setTimePerCycle(1.0f);
  timer->getEvents()->append("Bombard");
  timer->getEvents()->append("!Reinforce");
  timer->setCreatedById(creator->getId());
  ASSERT_TRUE(timers->addTimer(timer.get()));

  timer->timerExpired(1.0f);
  ASSERT_EQ(encounter->posts.size(), 1u);
  EXPECT_EQ(encounter->posts[0].names, (std::vector<std::string>{"Bombard", "!Reinforce"}));
  EXPECT_EQ(encounter->posts[0].parameters, encounter->parameters.get());
  EXPECT_EQ(encounter->askedFor, (std::vector<qenControlledZoneObject*>{creator.get()}));

  // The creator is gone: the events go out without parameters, and it is forgotten.
  const int64_t creatorId = creator->getId();
  manager.remove(creatorId);
  ASSERT_EQ(qenSharedObject::findObject(creatorId), nullptr);
  timer->timerExpired(1.0f);
  ASSERT_EQ(encounter->posts.size(), 2u);
  EXPECT_EQ(encounter->posts[1].parameters, nullptr);
  EXPECT_EQ(timer->getCreatedById(), -1);
  EXPECT_EQ(encounter->askedFor.size(), 1u);
  // The second cycle was the goal.
  EXPECT_EQ(timers->findTimer("Siege"), nullptr);
}

// --- display categories -----------------------------------------------------------------------------------

class TimerDisplayTypesTest : public SharedTimerTest {
 protected:
  void writeDisplayTypes(const std::string& text) {
    std::filesystem::create_directories(dir.file("data/sharedTimers"));
    dir.write("data/sharedTimers/timerDisplayTypes.ini", text);
  }
  TempDir dir;
  GamePathScope scope{dir.path()};
};

TEST_F(TimerDisplayTypesTest, LinesAreTrimmedCommentsSkippedAndDuplicatesLogged) {
  writeDisplayTypes("; the kinds of timers\r\n\r\nQuest\r\n   Quest \t\r\n\tBattle  \r\n");
  ASSERT_TRUE(qenSharedTimerMgr::init());
  qenSoftEnum* categories = qenSharedTimerMgr::getDisplayCategories();
  ASSERT_NE(categories, nullptr);
  EXPECT_STREQ(categories->getName(), "DisplayCategories");
  EXPECT_EQ(categories->getEnumCount(), 2);
  EXPECT_EQ(categories->getEnumValue("Quest"), 0);
  EXPECT_EQ(categories->getEnumValue("Battle"), 1);
  const std::string duplicate = "Duplicate value Quest found in enum DisplayCategories.  Skipping duplicate";
  EXPECT_EQ(countTimerLines(duplicate), 1) << LogCapture::dump();
  ASSERT_NE(qenSharedTimerMgr::getInstance(), nullptr);
  EXPECT_EQ(qenSharedTimerMgr::getInstance()->getTimerMap()->getCount(), 0);

  // A second start keeps the categories and the manager it made.
  qenSharedTimerMgr* first = qenSharedTimerMgr::getInstance();
  EXPECT_TRUE(qenSharedTimerMgr::init());
  EXPECT_EQ(qenSharedTimerMgr::getDisplayCategories(), categories);
  EXPECT_EQ(qenSharedTimerMgr::getInstance(), first);
  EXPECT_EQ(countTimerLines(duplicate), 1);
  EXPECT_FALSE(LogCapture::contains("Attempt to create duplicate of enum DisplayCategories"));

  // The manager's clean-up forgets both.
  first->cleanup();
  EXPECT_EQ(qenSharedTimerMgr::getInstance(), nullptr);
  EXPECT_EQ(qenSharedTimerMgr::getDisplayCategories(), nullptr);
}

TEST_F(TimerDisplayTypesTest, AFileWithoutNamesOrNoFileGivesNoCategoriesAndNoManager) {
  for (const char* text : {static_cast<const char*>(nullptr), "; only a comment\n\n"}) {
    SCOPED_TRACE(text ? "comments only" : "missing");
    if (text != nullptr) writeDisplayTypes(text);
    EXPECT_FALSE(qenSharedTimerMgr::init());
    EXPECT_EQ(qenSharedTimerMgr::getDisplayCategories(), nullptr);
    EXPECT_EQ(qenSharedTimerMgr::getInstance(), nullptr);
    EXPECT_TRUE(LogCapture::contains("Unable to load timer display types INI file"));
  }
}

// --- replication ------------------------------------------------------------------------------------------

TEST_F(SharedTimerTest, AClientKeepsItsOwnGoalCycleLengthAndCount) {
  addClass(62, qenEncounterTimer::getClassMetaSafe());
  igSmartPointer<qenEncounterTimer> sender = qenEncounterTimer::_instantiateRef();
  sender->setLocalId(9);
  sender->setTimerName("Siege");
  sender->setTimerStringID(makeStringID("Siege"));
  sender->setCycleGoal(4);
  sender->setTimePerCycle(30.0f);
  sender->setCycleIteration(2);
  sender->setPaused(true);
  sender->setDisplayType(1);
  sender->setTimerTextKey("timers^siege");
  sender->setTimeTarget(95.5f);
  sender->getEvents()->append("Bombard");
  sender->setCreatedById(77);

  std::vector<char> bytes;
  auto create = receive(*sender->buildCreatePacket(nullptr), bytes);
  auto* received = qenEncounterTimer::dynamicCast(qenSharedObject::createFromPacket(create.get()));
  ASSERT_NE(received, nullptr);
  EXPECT_STREQ(received->getTimerName(), "Siege");
  EXPECT_EQ(received->getTimerStringID(), makeStringID("Siege"));
  EXPECT_TRUE(received->getPaused());
  EXPECT_EQ(received->getDisplayType(), 1);
  EXPECT_STREQ(received->getTimerTextKey(), "timers^siege");
  EXPECT_FLOAT_EQ(received->getTimeTarget(), 95.5f);
  EXPECT_EQ(received->getCreatedById(), 77);
  EXPECT_EQ(received->getCycleGoal(), 0);
  EXPECT_FLOAT_EQ(received->getTimePerCycle(), 0.0f);
  EXPECT_EQ(received->getCycleIteration(), 0);
  // The local id follows the name.
  EXPECT_EQ(sender->getSuggestedLocalId(), qenNamedStatic::getLocalIdFromName("Siege"));
}

TEST_F(SharedTimerTest, ACopyCarriesEveryFieldAndSharesTheEventList) {
  igSmartPointer<qenEncounterTimer> original = qenEncounterTimer::_instantiateRef();
  original->setTimerName("Siege");
  original->setCycleGoal(4);
  original->setTimePerCycle(30.0f);
  original->setCycleIteration(2);
  original->setRemove(true);
  original->setCreatedById(77);
  igSmartPointer<igObject> copied = original->copyShallow();
  auto* copy = qenEncounterTimer::dynamicCast(copied.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->getTimerName(), "Siege");
  EXPECT_EQ(copy->getCycleGoal(), 4);
  EXPECT_FLOAT_EQ(copy->getTimePerCycle(), 30.0f);
  EXPECT_EQ(copy->getCycleIteration(), 2);
  EXPECT_TRUE(copy->getRemove());
  EXPECT_EQ(copy->getCreatedById(), 77);
  EXPECT_EQ(copy->getEvents(), original->getEvents());
}

}  // namespace sharedTimerTest
