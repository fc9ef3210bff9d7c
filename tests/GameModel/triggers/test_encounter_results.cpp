// Encounter results: their descriptions, the stubs that only a zone server runs, and creating and
// cancelling encounter timers through the timer manager.
#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenSoftEnum.h"
#include "GameModel/rooms/qenSharedTimer.h"
#include "GameModel/triggers/qenEncounterResults.h"
#include "TriggerTestSupport.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace encounterResultsTest {

std::string describe(qenResult* result) {
  igStringRef text = result->getDescription();
  return text.c_str() ? text.c_str() : "";
}

TEST(EncounterResults, EachDescribesItselfForDesigners) {
  igSmartPointer<qenResTriggeredNotification> notify = qenResTriggeredNotification::_instantiateRef();
  notify->_destination = qenTriggeredEvent::EVENT_DEST_NAMED_SIDE;
  notify->_destinationSide = "Blue";
  notify->_clientEventName = "Ambush";
  notify->_hudOverride = "h";
  notify->_chatOverride = "c";
  notify->_bubbleOverride = "b";
  notify->_popupOverride = "p";
  notify->_popupCancelOverride = "x";
  notify->_audioOverride = "a";
  notify->_musicOverride = "m";
  notify->setPriority(4);
  igSmartPointer<qenResSubscribeEncTimer> subscribeTimer = qenResSubscribeEncTimer::_instantiateRef();
  subscribeTimer->_timerName = "Siege";
  subscribeTimer->_destination = qenTriggeredEvent::EVENT_DEST_ALL;
  igSmartPointer<qenResCancelEncTimer> cancelTimer = qenResCancelEncTimer::_instantiateRef();
  cancelTimer->_timerName = "Siege";
  igSmartPointer<qenResCreateEncTimer> createTimer = qenResCreateEncTimer::_instantiateRef();
  createTimer->_timerName = "Siege";
  createTimer->setPriority(0);
  igSmartPointer<qenResSubscribeEndlessQuest> subscribeQuest = qenResSubscribeEndlessQuest::_instantiateRef();
  subscribeQuest->_endlessQuestName = "Hunt";
  subscribeQuest->_destination = qenTriggeredEvent::EVENT_DEST_PARTICIPANT_SIDE;
  igSmartPointer<qenResCancelEndlessQuest> cancelQuest = qenResCancelEndlessQuest::_instantiateRef();
  igSmartPointer<qenResCancelEndlessQuest> cancelNamed = qenResCancelEndlessQuest::_instantiateRef();
  cancelNamed->_endlessQuestName = "Hunt";
  igSmartPointer<qenResCreateEndlessQuest> createQuest = qenResCreateEndlessQuest::_instantiateRef();
  createQuest->_endlessQuestName = "Hunt";
  createQuest->_chapterName = "One";
  igSmartPointer<qenResNewEQuestPage> page = qenResNewEQuestPage::_instantiateRef();
  page->_page = 3;
  igSmartPointer<qenResRefreshIndicators> refresh = qenResRefreshIndicators::_instantiateRef();
  igSmartPointer<qenResAdvanceMission> advance = qenResAdvanceMission::_instantiateRef();
  advance->_missionStage = "Stage2";
  advance->setOwnerOnly(true);
  advance->setStatus(STATUS_FAILURE);
  advance->setQualifier("Fast");

  struct Case {
    qenResult* result;
    const char* text;
  } cases[] = {
      {notify.get(),
       "Notify clients [Encounter side Blue] with event Ambush : hud=h, chat=c, bubble=b, popup=p, cancel=x, "
       "audio=a, Pri=4"},
      {subscribeTimer.get(), "Subscribe clients [Everyone in the zone] to encounter timer Siege, Pri 1"},
      {cancelTimer.get(), "Cancel timer Siege, Pri 1"},
      {createTimer.get(), "Create timer Siege, Pri 0"},
      {subscribeQuest.get(), "Subscribe clients [Participant's side] to endless quest Hunt, Pri 1"},
      {cancelQuest.get(), "Cancel endless quest [current endless quest], Pri 1"},
      {cancelNamed.get(), "Cancel endless quest Hunt, Pri 1"},
      {createQuest.get(), "Create endless quest Hunt using chapter One, Pri 1"},
      {page.get(), "Change endless quest [current endless quest] to page 3, Pri 1"},
      {refresh.get(), "Forces a refresh of the interact indicators for a player, Pri 1"},
      {advance.get(), "Advance Mission Stage 'Stage2'. Owner Only, Failure, Fast, Pri 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result->getMeta()->getName());
    EXPECT_EQ(describe(c.result), c.text);
    EXPECT_EQ(c.result->getResultType(), RES_ZONE);
  }

  struct Destination {
    int32_t value;
    const char* text;
  } destinations[] = {{0, "[Participant]"},       {1, "[Participant's side]"},   {2, "[Encounter side Blue]"},
                      {3, "[Everyone in range]"}, {4, "[Everyone in the zone]"}, {7, ""}};
  for (const Destination& d : destinations) {
    notify->_destination = static_cast<qenTriggeredEvent::EVENT_DESTINATION>(d.value);
    EXPECT_STREQ(notify->getDestDescription().c_str(), d.text) << d.value;
  }
  notify->_destination = static_cast<qenTriggeredEvent::EVENT_DESTINATION>(7);
  EXPECT_EQ(describe(notify.get()).rfind("Notify clients  with event Ambush", 0), 0u);
}

TEST(EncounterResults, ZoneServerResultsFailHereAndNotificationsTakeTheSidePrefix) {
  std::vector<igSmartPointer<qenResult>> stubs;
  for (igMetaGetterFn meta :
       {&qenResTriggeredNotification::getClassMetaSafe, &qenResSubscribeEncTimer::getClassMetaSafe,
        &qenResSubscribeEndlessQuest::getClassMetaSafe, &qenResCancelEndlessQuest::getClassMetaSafe,
        &qenResCreateEndlessQuest::getClassMetaSafe, &qenResNewEQuestPage::getClassMetaSafe,
        &qenResRefreshIndicators::getClassMetaSafe, &qenResAdvanceMission::getClassMetaSafe}) {
    stubs.emplace_back(qenResult::dynamicCast(meta()->createInstance()));
    stubs.back()->release();  // createInstance hands over its reference
  }
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  for (const auto& stub : stubs) {
    SCOPED_TRACE(stub->getMeta()->getName());
    EXPECT_EQ(stub->apply(parameters.get()), ErrorCode::Generic);
    EXPECT_EQ(stub->validate(parameters.get()), ErrorCode::RequirementInvalid);
  }
  // A rule list holding one of them is refused whole.
  igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
  igSmartPointer<qenTestTriggerResult> other = qenTestTriggerResult::_instantiateRef();
  list->append(other.get());
  list->append(stubs[0].get());
  EXPECT_EQ(list->apply(parameters.get(), RES_UNKNOWN), ErrorCode::RequirementInvalid);
  EXPECT_EQ(other->applied, 0);

  igSmartPointer<qenResSubscribeEncTimer> subscribe = qenResSubscribeEncTimer::_instantiateRef();
  subscribe->prefixNames("I7_");
  EXPECT_STREQ(subscribe->getDestinationSide(), "I7_");
  subscribe->prefixNames("I8_");
  EXPECT_STREQ(subscribe->getDestinationSide(), "I8_I7_");
  igSmartPointer<qenResCancelEncTimer> cancel = qenResCancelEncTimer::_instantiateRef();
  cancel->_timerName = "Siege";
  cancel->prefixNames("I7_");  // only notifications carry a side
  EXPECT_STREQ(cancel->_timerName.c_str(), "Siege");
}

// A timer manager with the categories Quest and Battle, a pulse manager and the class table
// entry of encounter timers; all put back afterwards.
class EncounterTimerTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    savedPulse = qenPulseManager::s_instance;
    qenPulseManager::init();
    savedEnums = qenSoftEnum::getSoftEnumList();
    qenSoftEnum::init(false);
    savedTimers = qenSharedTimerMgr::getInstance();
    qenSharedTimerMgr::setInstance(nullptr);
    std::filesystem::create_directories(dir.file("data/sharedTimers"));
    dir.write("data/sharedTimers/timerDisplayTypes.ini", "Quest\r\nBattle\r\n");
    ASSERT_TRUE(qenSharedTimerMgr::init());
    addClass(63, qenEncounterTimer::getClassMetaSafe());
  }
  void TearDown() override {
    qenSharedTimerMgr::setInstance(nullptr);
    qenSharedTimerMgr::setInstance(savedTimers.get());
    qenSoftEnum::setSoftEnumList(savedEnums.get());
    qenPulseManager::cleanup();
    qenPulseManager::s_instance = savedPulse;
    GameModelTest::TearDown();
  }

  static igSmartPointer<qenResCreateEncTimer> creator(const char* name, const char* displayType) {
    igSmartPointer<qenResCreateEncTimer> result = qenResCreateEncTimer::_instantiateRef();
    result->_timerName = name;
    result->_displayType = displayType;
    result->_cycleGoal = 3;
    result->_timePerCycle = 30.0f;
    result->_timerTextKey = "timer_siege";
    result->getEvents()->append("Bombard");
    return result;
  }

  TempDir dir;
  GamePathScope scope{dir.path()};
  igSmartPointer<qenPulseManager> savedPulse;
  igSmartPointer<qenSoftEnumList> savedEnums;
  igSmartPointer<qenSharedTimerMgr> savedTimers;
};

TEST_F(EncounterTimerTest, CreatingATimerTwiceUnderOneNameMakesOneTimer) {
  qenSharedTimerMgr* manager = qenSharedTimerMgr::getInstance();
  igSmartPointer<qenResCreateEncTimer> result = creator("Siege", "Battle");
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(result->validate(parameters.get()), ErrorCode::None);
  ASSERT_EQ(result->apply(parameters.get()), ErrorCode::None);
  auto* timer = qenEncounterTimer::dynamicCast(manager->findTimer("Siege"));
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->getTimerStringID(), makeStringID("Siege"));
  EXPECT_EQ(timer->getCycleGoal(), 3);
  EXPECT_EQ(timer->getTimePerCycle(), 30.0f);
  EXPECT_EQ(timer->getDisplayType(), 1);
  EXPECT_STREQ(timer->getTimerTextKey(), "timer_siege");
  EXPECT_EQ(timer->getEvents(), result->getEvents());  // the same list, shared
  EXPECT_EQ(timer->getCreatedById(), -1);              // no controlled object in the parameters
  EXPECT_NE(timer->getId(), -1);                       // in the database
  EXPECT_EQ(qenSharedObject::findObject(timer->getId()), timer);

  EXPECT_EQ(result->apply(parameters.get()), ErrorCode::Generic);
  EXPECT_EQ(manager->getTimerMap()->getCount(), 1);
  EXPECT_EQ(manager->findTimer("Siege"), timer);
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << LogCapture::dump();

  // Created for an object: the timer names its creator.
  addClass(64, qenTestControlledObject::getClassMetaSafe());
  igSmartPointer<qenTestControlledObject> captain = qenTestControlledObject::_instantiateRef();
  captain->setLocalId(9);
  captain->addToManager(false);
  parameters->setControlledObj(captain.get());
  igSmartPointer<qenResCreateEncTimer> watch = creator("Watch", "Quest");
  ASSERT_EQ(watch->apply(parameters.get()), ErrorCode::None);
  auto* watchTimer = qenEncounterTimer::dynamicCast(manager->findTimer("Watch"));
  ASSERT_NE(watchTimer, nullptr);
  EXPECT_EQ(watchTimer->getCreatedById(), captain->getId());
  EXPECT_EQ(watchTimer->getDisplayType(), 0);
}

TEST_F(EncounterTimerTest, AnUnknownDisplayTypeIsLoggedAndCreatesNothing) {
  const std::string line = "Unable to create encounter timer because enum Parade doesn't exist";
  igSmartPointer<qenResCreateEncTimer> result = creator("Siege", "Parade");
  EXPECT_EQ(result->validate(nullptr), ErrorCode::Generic);
  EXPECT_TRUE(LogCapture::contains(line));
  LogCapture::lines().clear();
  EXPECT_EQ(result->apply(nullptr), ErrorCode::Generic);
  EXPECT_TRUE(LogCapture::contains(line));
  EXPECT_EQ(qenSharedTimerMgr::getInstance()->findTimer("Siege"), nullptr);
  ASSERT_FALSE(LogCapture::lines().empty());
  EXPECT_EQ(LogCapture::lines()[0].severity, LogSevError);
  // Without a timer manager nothing can be made.
  qenSharedTimerMgr::setInstance(nullptr);
  EXPECT_EQ(creator("Siege", "Battle")->apply(nullptr), ErrorCode::Generic);
}

TEST_F(EncounterTimerTest, CancellingRemovesOnlyATimerThatExists) {
  qenSharedTimerMgr* manager = qenSharedTimerMgr::getInstance();
  ASSERT_EQ(creator("Siege", "Battle")->apply(nullptr), ErrorCode::None);
  igSmartPointer<qenResCancelEncTimer> cancel = qenResCancelEncTimer::_instantiateRef();
  cancel->_timerName = "Siege";
  EXPECT_EQ(cancel->validate(nullptr), ErrorCode::None);
  EXPECT_EQ(cancel->apply(nullptr), ErrorCode::None);
  EXPECT_EQ(manager->findTimer("Siege"), nullptr);
  LogCapture::lines().clear();
  EXPECT_EQ(cancel->apply(nullptr), ErrorCode::Generic);
  EXPECT_EQ(LogCapture::count(LogSevError) + LogCapture::count(LogSevWarning), 0) << LogCapture::dump();
}

}  // namespace encounterResultsTest
