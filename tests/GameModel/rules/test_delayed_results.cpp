// Delayed result lists: run on the first frame at or after their time (the pulse manager driven
// by hand from the timer's own expiry), once per application, on the very context given, which
// the pool keeps back meanwhile; not at all for a character that has gone, and let go when the
// pulse manager is cleaned up first.
#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenDelayedResult.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "ResultFamilyTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace delayedResultsTest {

class DelayedResults : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    previous = qenPulseManager::s_instance;
    qenPulseManager::init();
  }
  void TearDown() override {
    qenPulseManager::cleanup();
    qenPulseManager::s_instance = previous;
    GameModelTest::TearDown();
  }

  igSmartPointer<qenDelayedResultListResult> delayed(int seconds) {
    igSmartPointer<qenDelayedResultListResult> made = qenDelayedResultListResult::_instantiateRef();
    made->setDelayTime(seconds);
    made->setResults(makeRecordingList(1, &record).get());
    return made;
  }
  // When the newest timer is due, as the pulse manager holds it.
  static float dueTime() {
    qenPulseManager* pulse = qenPulseManager::getInstance();
    qenTimerList* pending = pulse->getTimersToAdd();
    if (pending->getCount() > 0) return pending->get(pending->getCount() - 1)->_timeout;
    return pulse->getTimers()->get(0)->_timeout;
  }
  static void frame(double now) { qenPulseManager::getInstance()->pulse(now, nullptr); }

  igSmartPointer<qenPulseManager> previous;
  std::vector<int> record;
};

TEST_F(DelayedResults, TheListRunsOnTheFirstFrameAtOrAfterItsTime) {
  igSmartPointer<qenDelayedResultListResult> result = delayed(5);
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  const double before = getLocalTime();
  EXPECT_EQ(result->apply(context.get()), ErrorCode::None);
  EXPECT_TRUE(record.empty());
  ASSERT_EQ(result->getTimerList()->getCount(), 1);
  qenDelayedResultTimer* timer = result->getTimerList()->get(0);
  EXPECT_EQ(timer->getParams(), context.get());
  const float due = dueTime();
  EXPECT_NEAR(due, static_cast<float>(before) + 5.0f, 0.5f);

  frame(due - 0.25f);
  EXPECT_TRUE(record.empty());
  EXPECT_EQ(result->getTimerList()->getCount(), 1);
  frame(due);
  EXPECT_EQ(record, std::vector<int>{0});
  EXPECT_EQ(result->getTimerList()->getCount(), 0);
  frame(due + 10.0f);
  EXPECT_EQ(record.size(), 1u) << "a timer fires once";
  EXPECT_FALSE(log.contains("Couldn't find timer in timerList?"));
}

TEST_F(DelayedResults, EachApplicationHasItsOwnTimerAndContext) {
  igSmartPointer<qenDelayedResultListResult> result = delayed(2);
  igSmartPointer<qenRuleParameters> first = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenRuleParameters> second = qenRuleParameters::_instantiateRef();
  result->apply(first.get());
  result->apply(second.get());
  ASSERT_EQ(result->getTimerList()->getCount(), 2);
  EXPECT_EQ(result->getTimerList()->get(0)->getParams(), first.get());
  EXPECT_EQ(result->getTimerList()->get(1)->getParams(), second.get());
  frame(dueTime() + 1.0f);
  EXPECT_EQ(record.size(), 2u);
  EXPECT_EQ(result->getTimerList()->getCount(), 0);
  EXPECT_EQ(first->getRefCount(), 1) << "the timer let go of its context";
  EXPECT_EQ(second->getRefCount(), 1);
}

TEST_F(DelayedResults, NoDelayRunsTheListInsideApplyAndNoManagerRunsNothing) {
  for (int seconds : {0, -1}) {
    record.clear();
    igSmartPointer<qenDelayedResultListResult> result = delayed(seconds);
    EXPECT_EQ(result->apply(nullptr), ErrorCode::None);
    EXPECT_EQ(record, std::vector<int>{0});
    EXPECT_EQ(result->getTimerList()->getCount(), 0);
  }
  EXPECT_FALSE(log.contains("Couldn't find timer in timerList?"));

  // A received delayed result has no delay.
  EXPECT_EQ(make<qenDelayedResultListResult>()->getDelayTime(), -1);

  qenPulseManager::cleanup();
  record.clear();
  igSmartPointer<qenDelayedResultListResult> result = delayed(5);
  EXPECT_EQ(result->apply(nullptr), ErrorCode::Generic);
  EXPECT_TRUE(log.contains("No pulse manager for delayed result timer!"));
  EXPECT_TRUE(log.contains("qenDelayedResultListResult: Failed to start timer, returning!"));
  EXPECT_TRUE(record.empty());
  EXPECT_EQ(result->getTimerList()->getCount(), 0);
}

TEST_F(DelayedResults, AtExpiryTheListIsValidatedAgainstTheContextAsItIsThen) {
  igSmartPointer<qenDelayedResultListResult> result = delayed(3);
  result->apply(nullptr);
  qenRecordingResult::dynamicCast(result->getResults()->get(0))->validity = ErrorCode::NoCharacter;
  frame(dueTime());
  EXPECT_TRUE(record.empty());
  EXPECT_EQ(result->getTimerList()->getCount(), 0);
}

TEST_F(DelayedResults, APendingTimerKeepsItsContextOutOfThePool) {
  igSmartPointer<qenRuleParametersCache> pool = qenRuleParametersCache::_instantiateRef();
  igSmartPointer<qenRuleParameters> context = pool->createObject();
  qenRuleParameters* held = context.get();
  held->setCount(6);
  delayed(4)->apply(held);
  context = nullptr;
  pool->recycle();
  EXPECT_EQ(pool->_freeList->getCount(), 0);
  EXPECT_EQ(held->getCount(), 6) << "not cleared while the timer holds it";
  igSmartPointer<qenRuleParameters> other = pool->createObject();
  EXPECT_NE(other.get(), held);
  other = nullptr;
  frame(dueTime());
  pool->recycle();
  EXPECT_EQ(pool->_freeList->getCount(), 2);
}

TEST_F(DelayedResults, AContextWhoseCharacterLeftTheObjectManagerIsSkipped) {
  addClass(40, qenCharacter::getClassMetaSafe(), true);
  igSmartPointer<qenCharacter> character = qenCharacter::_instantiateRef();
  ASSERT_EQ(character->addToDatabase(-1), ErrorCode::None);
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  context->setCharacter(character.get());

  // Still there at expiry: the list runs.
  igSmartPointer<qenDelayedResultListResult> result = delayed(1);
  result->apply(context.get());
  frame(dueTime());
  EXPECT_EQ(record.size(), 1u);

  result->apply(context.get());
  character->removeFromManager();
  frame(dueTime());
  EXPECT_EQ(record.size(), 1u);
  EXPECT_EQ(result->getTimerList()->getCount(), 0);
  EXPECT_TRUE(log.contains("Delayed results not applied: the character or controlled object they were for is gone"))
      << log.dump();
}

TEST_F(DelayedResults, CleaningUpThePulseManagerReleasesPendingTimers) {
  igSmartPointer<qenDelayedResultListResult> result = delayed(60);
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  result->apply(context.get());
  frame(dueTime() - 30.0f);  // one timer registered, one still queued
  result->apply(context.get());
  ASSERT_EQ(result->getTimerList()->getCount(), 2);
  igSmartPointer<qenDelayedResultTimer> timer = result->getTimerList()->get(0);
  qenPulseManager::cleanup();
  EXPECT_EQ(result->getTimerList()->getCount(), 0);
  EXPECT_EQ(context->getRefCount(), 1);
  EXPECT_EQ(timer->getResultList(), nullptr);
  EXPECT_FALSE(timer->isTimerRegistered());
  EXPECT_EQ(result->getRefCount(), 1) << "no cycle keeps the result alive";
  EXPECT_TRUE(record.empty());
}

}  // namespace delayedResultsTest
