// Blocking, suffix, boarding and channeling effects: what they block, which suffix wins, and how
// a channel ends completed or interrupted.
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/skills/effects/qenChannelingEffect.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/triggers/qenTriggerKinds.h"
#include "tests/GameModel/skills/effects/EffectTestSupport.h"
#include "tests/GameModel/triggers/TriggerTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace effectKindsTest {

class EffectKinds : public TriggerTest {
 protected:
  void SetUp() override {
    TriggerTest::SetUp();
    qenGameEffectManager::init();
  }
  void TearDown() override {
    qenGameEffectManager::cleanup();
    TriggerTest::TearDown();
  }
  template <class T>
  static T* addTemplate(const char* name) {
    igSmartPointer<T> made = T::_instantiateRef();
    made->setEffectType(name);
    made->setMasterEffect(false);
    qenGameEffectManager::getInstance()->getEffectTemplates()->append(made.get());
    return made.get();
  }
};

TEST_F(EffectKinds, ABlockingEffectBlocksEachListedTypeAndATargetTypeOnlyThroughTheTargetTests) {
  auto* general = addTemplate<qenBlockingEffectTemplate>("Anchored");
  general->setBlockType("  Move,Turn ");
  auto* aimed = addTemplate<qenBlockingEffectTemplate>("Truce");
  aimed->setBlockType("FireCannons");
  aimed->setIsTargetType(true);
  igSmartPointer<qenTestControlledObject> ship = qenTestControlledObject::_instantiateRef();
  qenGameEffectContainer* container = ship->getEffectContainer();
  ASSERT_NE(container->addEffect("Anchored"), nullptr);
  auto* truce = static_cast<qenBlockingEffect*>(container->addEffect("Truce"));
  ASSERT_NE(truce, nullptr);
  EXPECT_EQ(truce->getTargetID(), -1);
  truce->setTargetID(42);

  struct Case {
    const char* blockType;
    bool general;
  } cases[] = {{"Move", true}, {"turn", true}, {"Trade", false}, {"FireCannons", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blockType);
    EXPECT_EQ(qenBlockingEffect::isBlockingEffect(*ship, c.blockType), c.general);
  }
  EXPECT_TRUE(qenBlockingEffect::isBlockingEffectTarget(ship.get(), "FireCannons", int64_t{42}));
  EXPECT_FALSE(qenBlockingEffect::isBlockingEffectTarget(ship.get(), "FireCannons", int64_t{7}));
  EXPECT_TRUE(qenBlockingEffect::isBlockingEffectNotTarget(ship.get(), "FireCannons", int64_t{7}));
  EXPECT_FALSE(qenBlockingEffect::isBlockingEffectNotTarget(ship.get(), "FireCannons", int64_t{42}));
  EXPECT_FALSE(qenBlockingEffect::isBlockingEffectTarget(ship.get(), "Move", int64_t{42}));
  EXPECT_FALSE(qenBlockingEffect::isBlockingEffectTarget(nullptr, "FireCannons", int64_t{42}));

  // A master container's blocks count; removing the effect lifts its blocks.
  igSmartPointer<qenGameEffectContainer> master = qenGameEffectContainer::_instantiateRef();
  master->setIsMasterContainer(true);
  auto* logout = addTemplate<qenBlockingEffectTemplate>("NoLogout");
  logout->setBlockType("Logout");
  logout->setMasterEffect(true);
  container->assignMasterContainer(master.get());
  ASSERT_NE(container->addEffect("NoLogout"), nullptr);
  EXPECT_TRUE(qenBlockingEffect::isBlockingEffect(*ship, "Logout"));
  EXPECT_TRUE(container->removeEffectsByName("Anchored"));
  EXPECT_FALSE(qenBlockingEffect::isBlockingEffect(*ship, "Move"));
}

TEST_F(EffectKinds, TheFirstOfEqualSuffixPrioritiesWinsUntilAStrictlySmallerOneComes) {
  auto* first = addTemplate<qenSuffixEffectTemplate>("Limp");
  first->setSuffix("_limp");
  first->setSuffixPriority(3);
  auto* second = addTemplate<qenSuffixEffectTemplate>("Drunk");
  second->setSuffix("_drunk");
  second->setSuffixPriority(3);
  auto* strong = addTemplate<qenSuffixEffectTemplate>("Hurt");
  strong->setSuffix("_hurt");
  strong->setSuffixPriority(2);
  igSmartPointer<qenTestControlledObject> avatar = qenTestControlledObject::_instantiateRef();
  qenGameEffectContainer* container = avatar->getEffectContainer();
  EXPECT_STREQ(qenSuffixEffect::getSuffix(avatar.get()), "");
  container->addEffect("Limp");
  container->addEffect("Drunk");
  EXPECT_STREQ(qenSuffixEffect::getSuffix(avatar.get()), "_limp");
  container->addEffect("Hurt");
  EXPECT_STREQ(qenSuffixEffect::getSuffix(avatar.get()), "_hurt");
  container->removeEffectsByName("Hurt");
  EXPECT_STREQ(qenSuffixEffect::getSuffix(avatar.get()), "_limp");
  igSmartPointer<qenTestZoneObject> bare = qenTestZoneObject::_instantiateRef();
  EXPECT_EQ(qenSuffixEffect::getSuffix(bare.get()), nullptr);
}

TEST_F(EffectKinds, ATriggerLocksAtItsMaximumUnlessTheMaximumIsNegative) {
  igSmartPointer<qenChannelingTrigger> trigger = qenChannelingTrigger::_instantiateRef();
  EXPECT_FALSE(trigger->locked());
  trigger->incrementUseCount();
  EXPECT_TRUE(trigger->locked());
  trigger->_maxConcurrentChannels = -1;
  trigger->incrementUseCount();
  EXPECT_FALSE(trigger->locked());
  trigger->decrementUseCount();
  EXPECT_EQ(trigger->getUseCount(), 1);
}

TEST_F(EffectKinds, AChannelRemovedAtItsExpiryCompletesAndOneRemovedEarlierIsInterrupted) {
  auto* channel = addTemplate<qenChannelingEffectTemplate>("Pray");
  channel->setBaseDuration(30.0f);
  igSmartPointer<qenTestCompiledResults> interrupted = qenTestCompiledResults::_instantiateRef();
  channel->setInterruptedResults(interrupted.get());
  igSmartPointer<qenChannelingTrigger> trigger = qenChannelingTrigger::_instantiateRef();
  trigger->_baseDuration = 10;
  trigger->_floatyName = "PRAYING";
  trigger->_maxConcurrentChannels = -1;
  trigger->_interruptOnComplete = false;
  igSmartPointer<qenTestTriggerResult> finish = qenTestTriggerResult::_instantiateRef();
  igSmartPointer<qenTestTriggerResult> interrupt = qenTestTriggerResult::_instantiateRef();
  trigger->getFinishResults()->append(finish.get());
  trigger->getInterruptResults()->append(interrupt.get());
  igSmartPointer<qenTestTriggerEncounter> encounter = qenTestTriggerEncounter::_instantiateRef();
  qenEncounter::s_encounter = encounter;

  struct Case {
    int64_t removedAtMs;
    bool completed;
  } cases[] = {{110000, true}, {109900, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removedAtMs);
    finish->applied = interrupt->applied = interrupted->applied = 0;
    setClock(100000);
    igSmartPointer<qenTestControlledObject> monk = qenTestControlledObject::_instantiateRef();
    qenGameEffectContainer* container = monk->getEffectContainer();
    container->setParent(igSmartPointer<qenSharedObject>(monk.get()));
    igSmartPointer<qenGameEffect> made = channel->createEffect();
    auto* effect = static_cast<qenChannelingEffect*>(made.get());
    effect->setTrigger(trigger.get());
    EXPECT_FLOAT_EQ(effect->getBaseCalcDuration(), 10.0f);
    EXPECT_STREQ(effect->getFloatyName(), "PRAYING");
    container->addEffect(made);
    EXPECT_FALSE(effect->getHasExpired());
    EXPECT_EQ(trigger->getUseCount(), 1);
    setClock(c.removedAtMs);
    EXPECT_TRUE(container->removeEffect(effect));
    EXPECT_EQ(trigger->getUseCount(), 0);
    EXPECT_EQ(finish->applied, c.completed ? 1 : 0);
    EXPECT_EQ(interrupt->applied, c.completed ? 0 : 1);
    EXPECT_EQ(interrupted->applied, c.completed ? 0 : 1);
    if (!c.completed) EXPECT_EQ(interrupted->lastOwner, monk.get()) << "applied to the owner itself";
  }

  // Without a trigger the start fails at once and is removed at the next pulse's end.
  igSmartPointer<qenGameEffect> lone = channel->createEffect();
  EXPECT_TRUE(lone->onStart(nullptr));
  EXPECT_TRUE(log.contains("Pray: onStart() called, but trigger was null, returning!"));
}

}  // namespace effectKindsTest
