// The shared timers' classes: base, abstract flag and declared fields in order, defaults, and
// which fields a timer sends.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/rooms/qenSharedTimer.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(TimerRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenSharedTimer::getClassMetaSafe,
       "qenSharedTimer",
       "qenSharedObject",
       false,
       {"_timerStringID:igUnsignedIntMetaField", "_timerName:igStringMetaField", "_cycleGoal:igIntMetaField",
        "_timePerCycle:igFloatMetaField", "_paused:igBoolMetaField", "_displayType:igIntMetaField",
        "_timerTextKey:igStringMetaField", "_cycleIteration:igIntMetaField", "_timeTarget:igFloatMetaField",
        "_remove:igBoolMetaField"}},
      {&qenEncounterTimer::getClassMetaSafe,
       "qenEncounterTimer",
       "qenSharedTimer",
       false,
       {"_events:igObjectRefMetaField", "_createdById:igLongMetaField"}},
      {&qenSharedTimerMap::getClassMetaSafe, "qenSharedTimerMap", "igObjectList", false, {}},
      {&qenSharedTimerMgr::getClassMetaSafe,
       "qenSharedTimerMgr",
       "qenMsgInfoManager",
       false,
       {"_timerMap:igObjectRefMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  igSmartPointer<qenEncounterTimer> timer = qenEncounterTimer::_instantiateRef();
  EXPECT_EQ(timer->getTimerStringID(), 0u);
  EXPECT_EQ(timer->getCycleGoal(), 0);
  EXPECT_FALSE(timer->getRemove());
  EXPECT_EQ(timer->getCreatedById(), -1);
  EXPECT_NE(timer->getEvents(), nullptr);
  igSmartPointer<qenSharedTimerMgr> manager = qenSharedTimerMgr::_instantiateRef();
  ASSERT_NE(manager->getTimerMap(), nullptr);
  EXPECT_EQ(manager->getTimerMap()->getCount(), 0);
}

TEST_F(GameModelTest, TimersKeepTheirGoalCycleLengthAndCountOutOfPackets) {
  const std::vector<std::string> timerFields = {
      "_timerStringID 1 1 1", "_timerName 1 1 1",    "_cycleGoal 0 1 1",      "_timePerCycle 0 1 1", "_paused 1 1 1",
      "_displayType 1 1 1",   "_timerTextKey 1 1 1", "_cycleIteration 0 1 1", "_timeTarget 1 1 1",   "_remove 1 1 1"};
  EXPECT_EQ(replicatedFieldsOf(addClass(70, qenSharedTimer::getClassMetaSafe())), timerFields);
  std::vector<std::string> encounterFields = timerFields;
  encounterFields.push_back("_createdById 1 1 1");
  EXPECT_EQ(replicatedFieldsOf(addClass(71, qenEncounterTimer::getClassMetaSafe())), encounterFields);
}
