// The effect container: the category rule, add-once, events coalesced until the clean, the pulse
// on a driven clock, the master container and the database read.
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModelTestSupport.h"
#include "ModelBase/shared/qenObjectListener.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace effectContainerTest {

class EffectContainer : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    qenGameEffectManager::init();
    previousInterval = qenGameEffectContainer::s_iEffectPulseInterval;
    qenGameEffectContainer::s_iEffectPulseInterval = kInterval;
    owner = qenGameEffect::_instantiateRef();
    listener = qenTestEventListener::_instantiateRef();
    owner->addListener(igSmartPointer<qenObjectListener>(listener.get()));
    container = qenGameEffectContainer::_instantiateRef();
    container->setParent(igSmartPointer<qenSharedObject>(owner.get()));
  }
  void TearDown() override {
    container = nullptr;
    owner = nullptr;
    qenGameEffectContainer::s_iEffectPulseInterval = previousInterval;
    qenGameEffectManager::cleanup();
    GameModelTest::TearDown();
  }

  static qenGameEffectTemplate* addTemplate(const char* name, float duration, const char* category = nullptr,
                                            int priority = 0) {
    igSmartPointer<qenGameEffectTemplate> made = qenGameEffectTemplate::_instantiateRef();
    made->setEffectType(name);
    made->setBaseDuration(duration);
    made->setPriority(priority);
    made->setMasterEffect(false);
    if (category != nullptr) made->getCategories()->append(category);
    qenGameEffectManager::getInstance()->getEffectTemplates()->append(made.get());
    return made.get();
  }
  // As the pulse manager does it.
  void pulse() {
    container->pulse(0.1f, kInterval);
    container->postPulse(kInterval);
  }
  std::vector<Event> cleanEvents() {
    listener->events.clear();
    container->makeClean(false);
    return listener->events;
  }

  static constexpr uint8_t kInterval = 7;
  uint8_t previousInterval = 0;
  igSmartPointer<qenGameEffect> owner;
  igSmartPointer<qenTestEventListener> listener;
  igSmartPointer<qenGameEffectContainer> container;
};

TEST_F(EffectContainer, TheCategoryRuleReplacesEqualRefusesStrongerAndKeepsWeakerOnesRemoved) {
  struct Case {
    std::vector<int> present;
    int incoming;
    bool added;
    std::vector<int> left;  // priorities left, in order
  } cases[] = {
      {{5}, 5, true, {5}}, {{6}, 5, false, {6}}, {{3, 6}, 5, false, {6}}, {{3}, 5, true, {5}}, {{}, 1, true, {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.incoming);
    qenGameEffectManager::init();
    container = qenGameEffectContainer::_instantiateRef();
    for (int p : c.present) {
      ASSERT_NE(
          container->addEffect(addTemplate(("Armour" + std::to_string(p)).c_str(), -1, "Armour", p)->getEffectType()),
          nullptr);
    }
    qenGameEffect* made = container->addEffect(addTemplate("Incoming", -1, "armour", c.incoming)->getEffectType());
    EXPECT_EQ(made != nullptr, c.added);
    std::vector<int> left;
    for (int i = 0; i < container->getEffectCount(); ++i) left.push_back(container->getEffect(i)->getPriority());
    EXPECT_EQ(left, c.left);
  }
}

TEST_F(EffectContainer, OneCleanRaisesEachEventOnceOnTheOwnerInOrder) {
  qenGameEffectTemplate* weak = addTemplate("Weak", -1, "Sail", 1);
  qenGameEffectTemplate* strong = addTemplate("Strong", -1, "Sail", 2);
  strong->setInteractionEffect(true);
  container->addEffect("Weak");
  container->addEffect("Strong");  // replaces Weak
  addTemplate("Other", -1);
  container->addEffect("Other");
  EXPECT_EQ(cleanEvents(),
            (std::vector<Event>{EventKind::EffectAdded, EventKind::EffectRemoved, EventKind::InteractionEffectAdded}));
  EXPECT_TRUE(cleanEvents().empty()) << "the flags are cleared";
  EXPECT_TRUE(container->removeEffectsByName("strong"));
  EXPECT_EQ(cleanEvents(), (std::vector<Event>{EventKind::EffectRemoved, EventKind::InteractionEffectRemoved}));
  (void)weak;
}

TEST_F(EffectContainer, AddOnceRefreshesTheExpiryOnlyAndAnUntimedOneChangesNothing) {
  setClock(10000);
  qenGameEffectTemplate* timed = addTemplate("Alert", 20.0f);
  timed->setAddOnce(true);
  qenGameEffectTemplate* untimed = addTemplate("Flag", -1.0f);
  untimed->setAddOnce(true);
  qenGameEffect* first = container->addEffect("Alert");
  ASSERT_NE(first, nullptr);
  first->setDurationMult(2.0f);
  container->addEffect("Flag");
  cleanEvents();
  setClock(15000);
  EXPECT_EQ(container->addEffect("Alert"), first);
  EXPECT_FLOAT_EQ(first->getExpireTargetShared(), 55.0f);
  igSmartPointer<qenGameEffect> fresh = untimed->createEffect();
  container->addEffect(fresh);
  EXPECT_EQ(container->getEffectCount(), 2);
  EXPECT_TRUE(cleanEvents().empty()) << "a refresh raises nothing";
  EXPECT_EQ(container->getTimedEffects(), 1);
}

TEST_F(EffectContainer, ThePulseStartsDelayedEffectsAndRemovesExpiredOnesRunningTheirFinish) {
  setClock(0);
  qenGameEffectTemplate* zero = addTemplate("Spark", 5.0f);
  zero->setFinishEvent(EventKind::CombatLeft);
  qenGameEffectTemplate* delayed = addTemplate("Fuse", 0.5f);
  delayed->setDelayInit(true);
  delayed->setDelayTime(1.0f);
  addTemplate("Mark", -1.0f);
  igSmartPointer<qenGameEffect> spark = zero->createEffect();
  spark->setDurationMult(0.0f);
  container->addEffect(spark);
  EXPECT_TRUE(spark->getHasExpired()) << "a zero duration expires at start";
  qenGameEffect* fuse = container->addEffect("Fuse");
  container->addEffect("Mark");
  EXPECT_EQ(container->getTimedEffects(), 2);
  listener->events.clear();
  pulse();
  EXPECT_EQ(container->findEffect("Spark"), nullptr);
  EXPECT_EQ(listener->events, std::vector<Event>{EventKind::CombatLeft});
  EXPECT_EQ(cleanEvents(), (std::vector<Event>{EventKind::EffectAdded, EventKind::EffectRemoved}))
      << "the pulse leaves the events to the owner's clean";
  EXPECT_EQ(container->getTimedEffects(), 1);
  setClock(2000);  // the delay is over and so would be the duration
  pulse();
  EXPECT_TRUE(fuse->getHasInitialized());
  EXPECT_EQ(container->findEffect("Fuse"), fuse) << "not tested for expiry in its starting pulse";
  setClock(2600);
  container->pulse(0.1f, kInterval + 1);
  EXPECT_EQ(container->findEffect("Fuse"), fuse) << "another interval does nothing";
  pulse();
  EXPECT_EQ(container->findEffect("Fuse"), nullptr);
  EXPECT_NE(container->findEffect("Mark"), nullptr) << "untimed effects stay";
}

TEST_F(EffectContainer, MasterEffectsLandInTheMasterAndAreSeenThroughTheSlave) {
  qenGameEffectTemplate* master = addTemplate("Blessing", -1.0f);
  master->setMasterEffect(true);
  addTemplate("Local", -1.0f);
  igSmartPointer<qenGameEffectContainer> masterContainer = qenGameEffectContainer::_instantiateRef();
  masterContainer->setIsMasterContainer(true);
  container->assignMasterContainer(masterContainer.get());
  EXPECT_EQ(masterContainer->getParent(), container.get());
  container->addEffect("Local");
  qenGameEffect* blessing = container->addEffect("Blessing");
  ASSERT_NE(blessing, nullptr);
  EXPECT_EQ(masterContainer->getCount(), 1);
  EXPECT_EQ(container->getCount(), 1);
  EXPECT_EQ(container->getEffectCount(), 2);
  EXPECT_EQ(container->getEffect(1), blessing);
  EXPECT_EQ(container->getEffect(2), nullptr);
  EXPECT_EQ(container->getEffect(-1), nullptr);
  EXPECT_TRUE(container->hasEffect("Blessing"));
  EXPECT_TRUE(container->removeEffect(blessing));
  EXPECT_EQ(masterContainer->getCount(), 0);
  EXPECT_FALSE(container->removeEffect(blessing)) << "in neither container";

  // Without a master, a master effect goes where it is put, with a warning.
  igSmartPointer<qenGameEffectContainer> alone = qenGameEffectContainer::_instantiateRef();
  EXPECT_NE(alone->addEffect("Blessing"), nullptr);
  EXPECT_TRUE(log.contains("Trying to add effect Blessing (master = true) to the wrong container."));
}

TEST_F(EffectContainer, RemovalByCategoryCreatorAndCancelEvent) {
  qenGameEffectTemplate* cancelled = addTemplate("Hidden", -1.0f, "Stealth", 4);
  cancelled->getCancelEvents()->append(static_cast<int32_t>(makeStringID("Attack")));
  cancelled->getCancelEvents()->append(static_cast<int32_t>(makeStringID("Move")));
  addTemplate("Watch", -1.0f);
  for (const char* event : {"attack", "Move"}) {
    SCOPED_TRACE(event);
    ASSERT_NE(container->addEffect("Hidden"), nullptr);
    EXPECT_FALSE(container->removeEffectsByEventName("Trade"));
    EXPECT_TRUE(container->removeEffectsByEventName(event));
    EXPECT_FALSE(container->hasEffect("Hidden"));
  }
  container->addEffect("Hidden");
  EXPECT_FALSE(container->removeEffectsByCat("Stealth", 3, nullptr));
  EXPECT_TRUE(container->removeEffectsByCat("stealth", qenGameEffectContainer::kWholeCategory, nullptr));
  qenGameEffect* watch = container->addEffect("Watch");
  watch->setCreatorStringID(makeStringID("Lookout"));
  container->addEffect("Watch");
  EXPECT_TRUE(container->removeEffectsByStringID(makeStringID("Lookout")));
  EXPECT_EQ(container->getEffectCount(), 1);
  EXPECT_TRUE(container->removeAllEffects());
  EXPECT_EQ(container->getEffectCount(), 0);
}

TEST_F(EffectContainer, ADatabaseReadDropsEffectsThatAreNotPersistent) {
  qenGameEffectTemplate* passing = addTemplate("Passing", -1.0f);
  passing->setPersistent(false);
  addTemplate("Lasting", -1.0f);
  container->addEffect("Passing");
  container->addEffect("Lasting");
  igSmartPointer<qenGameEffect> orphan = qenGameEffect::_instantiateRef();
  container->append(orphan.get(), true);
  container->postReadFromDatabase();
  ASSERT_EQ(container->getEffectCount(), 1);
  EXPECT_TRUE(container->hasEffect("Lasting"));
}

TEST_F(EffectContainer, DurationRemainingRoundsTheFullDurationAndLogsAnUnknownName) {
  addTemplate("Ward", 9.6f);
  container->addEffect("Ward");
  EXPECT_EQ(container->durationRemaining("Ward"), 10);
  EXPECT_EQ(container->durationRemaining("Nothing"), 0);
  EXPECT_TRUE(log.contains("No effect template for Nothing."));
  EXPECT_EQ(container->addEffect("Nothing"), nullptr);
}

TEST_F(EffectContainer, ABoardingModEffectTellsTheOwnerItsModificationsChangedAtStartAndEnd) {
  igSmartPointer<qenBoardingModEffectTemplate> made = qenBoardingModEffectTemplate::_instantiateRef();
  made->setEffectType("Boarders");
  made->setMasterEffect(false);
  made->setStartEvent(EventKind::CloseCombatEntered);
  made->setFinishEvent(EventKind::CloseCombatLeft);
  qenGameEffectManager::getInstance()->getEffectTemplates()->append(made.get());
  listener->events.clear();
  ASSERT_NE(container->addEffect("Boarders"), nullptr);
  EXPECT_EQ(listener->events, (std::vector<Event>{EventKind::ModificationChange, EventKind::CloseCombatEntered}));
  listener->events.clear();
  EXPECT_TRUE(container->removeEffectsByName("Boarders"));
  EXPECT_EQ(listener->events, (std::vector<Event>{EventKind::CloseCombatLeft, EventKind::ModificationChange}));
}

}  // namespace effectContainerTest
