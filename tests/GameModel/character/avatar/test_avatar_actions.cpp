// Avatar actions applied to a recording avatar, action lists (appending, priorities, flushing,
// descriptions, packed form) and the weighted choice among lists.
#include <string>
#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/character/avatar/qenAvatarAction.h"
#include "GameModel/character/qenAvatarActionInterface.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// Writes every call it receives as one line.
class qenRecordingAvatar : public qenAvatarActionInterface {
  IG_DECLARE_CLASS(qenRecordingAvatar, qenAvatarActionInterface)

 public:
  std::vector<std::string> calls;
  bool animationsStart = true;

  bool startAnimation(const char* name, int priority) override {
    calls.push_back(std::string("startAnimation ") + name + " " + std::to_string(priority));
    return animationsStart;
  }
  bool setBaseAnimation(const char* name) override {
    calls.push_back(std::string("setBaseAnimation ") + name);
    return animationsStart;
  }
  void addAttachment(const char* socket, const char* prop) override {
    calls.push_back(std::string("addAttachment ") + socket + " " + prop);
  }
  void removeAttachment(const char* socket) override { calls.push_back(std::string("removeAttachment ") + socket); }
  bool isCurrentAnimationComplete() const override { return true; }
  void startSound(const char* sound, bool warn) override {
    calls.push_back(std::string("startSound ") + sound + (warn ? " warn" : " quiet"));
  }
  void stopSound(const char* sound, bool warn) override {
    calls.push_back(std::string("stopSound ") + sound + (warn ? " warn" : " quiet"));
  }
  void startLocatorParticle(const char* particle, const char* socket, const char* locator, float end) override {
    calls.push_back(std::string("startLocatorParticle ") + particle + " " + socket + " " + locator + " " +
                    std::to_string(end));
  }
  void stopLocatorParticle(const char* particle, const char* socket) override {
    calls.push_back(std::string("stopLocatorParticle ") + particle + " " + socket);
  }
  void startLocatorScene(const char* scene, const char* socket, const char* locator, bool lit) override {
    calls.push_back(std::string("startLocatorScene ") + scene + " " + socket + " " + locator +
                    (lit ? " lit" : " unlit"));
  }
  void setAppearanceState(qenEnums::AVATAR_APPEARANCE_STATE state) override {
    calls.push_back("setAppearanceState " + std::to_string(state));
  }
};

IG_IMPLEMENT_CLASS(qenRecordingAvatar, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenRecordingAvatar)

}  // namespace Zez::Qen

namespace avatarActionsTest {

class AvatarActions : public GameModelTest {
 protected:
  template <class T>
  static igSmartPointer<T> make(uint8_t priority = 255) {
    igSmartPointer<T> action = T::_instantiateRef();
    action->setPriority(priority);
    return action;
  }
};

TEST_F(AvatarActions, EachActionAsksTheAvatarAndSaysWhetherToGoOn) {
  igSmartPointer<qenRecordingAvatar> avatar = qenRecordingAvatar::_instantiateRef();
  auto play = make<qenAAPlayAnimation>(7);
  play->setAnimation("Salute");
  auto base = make<qenAASetBaseAnimation>();
  base->setAnimation("Idle");
  auto attach = make<qenAAAttachProp>();
  attach->setSocket("hand_r");
  attach->setProp("cutlass");
  auto detach = make<qenAADetachProp>();
  detach->setSocket("hand_l");
  auto sound = make<qenAAPlaySound>();
  sound->setSound("cheer");
  auto particle = make<qenAAPlayLocatorParticle>();
  particle->setParticleName("smoke");
  particle->setSocketName("pistol");
  particle->setLocatorName("muzzle");
  particle->setEndTime(1.5f);
  auto stop = make<qenAAStopLocatorParticle>();
  stop->setParticleName("smoke");
  stop->setSocketName("pistol");
  auto scene = make<qenAAPlayLocatorScene>();
  scene->setSceneName("flash");
  scene->setSocketName("pistol");
  scene->setLocatorName("muzzle");
  auto state = make<qenAASetAppearanceState>();
  state->setState(qenEnums::APPEARANCE_STATE_ANIM_LOCKED);

  // An animation that starts makes the performer wait; one that fails lets it go on.
  EXPECT_FALSE(play->apply(avatar.get()));
  EXPECT_FALSE(base->apply(avatar.get()));
  avatar->animationsStart = false;
  EXPECT_TRUE(play->apply(avatar.get()));
  for (const qenAvatarAction* action : std::initializer_list<const qenAvatarAction*>{
           attach.get(), detach.get(), sound.get(), particle.get(), stop.get(), scene.get(), state.get()})
    EXPECT_TRUE(action->apply(avatar.get())) << action->getDesc().c_str();
  for (const qenAvatarAction* action : std::initializer_list<const qenAvatarAction*>{
           play.get(), attach.get(), detach.get(), sound.get(), particle.get()})
    action->undo(avatar.get());
  EXPECT_EQ(avatar->calls, (std::vector<std::string>{
                               "startAnimation Salute 7", "setBaseAnimation Idle", "startAnimation Salute 7",
                               "addAttachment hand_r cutlass", "removeAttachment hand_l", "startSound cheer warn",
                               "startLocatorParticle smoke pistol muzzle 1.500000", "stopLocatorParticle smoke pistol",
                               "startLocatorScene flash pistol muzzle unlit", "setAppearanceState 1",
                               "removeAttachment hand_r", "stopSound cheer warn", "stopLocatorParticle smoke pistol"}));
}

TEST_F(AvatarActions, DefaultsCategoriesSlownessAndDescriptions) {
  struct Case {
    igSmartPointer<qenAvatarAction> action;
    ActionCategory category;
    bool slow;
    std::string desc;
  };
  auto attach = make<qenAAAttachProp>();
  attach->setSocket("back");
  attach->setProp("musket");
  auto particle = make<qenAAPlayLocatorParticle>(4);
  particle->setParticleName("sparks");
  particle->setSocketName("torch");
  particle->setLocatorName("tip");
  particle->setGroup(2);
  auto scene = make<qenAAPlayLocatorScene>(9);
  scene->setSceneName("glow");
  scene->setSocketName("lamp");
  scene->setLocatorName("wick");
  auto play = make<qenAAPlayAnimation>(3);
  play->setAnimation("Bow");
  auto state = make<qenAASetAppearanceState>();
  const Case cases[] = {
      {play, AC_Unknown, true, "playAnim(Bow, AC_Unknown, -1, 3)"},
      {make<qenAASetBaseAnimation>(), AC_Unknown, false, "setBaseAnim(, AC_Unknown, -1, 255)"},
      {attach, AC_Attach, false, "attachProp(back=musket, AC_Attach, -1, 255)"},
      {make<qenAADetachProp>(), AC_Detach, false, "detachProp(, AC_Detach, -1, 255)"},
      {make<qenAAPlaySound>(), AC_Unknown, false, "playSound(, AC_Unknown, -1, 255)"},
      {particle, AC_Unknown, false, "playLocatorParticle(sparks on torch.tip, AC_Unknown, 2, 4 0.000000)"},
      {make<qenAAStopLocatorParticle>(), AC_Unknown, false, "stopLocatorParticle( on , AC_Unknown, -1, 255)"},
      {scene, AC_Unknown, true, "playLocatorScene(glow (unlit) on lamp.wick, AC_Unknown, -1, 9)"},
      {state, AC_Unknown, false, "setAppearanceState(APPEARANCE_STATE_NORMAL)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.action->getCategory(), c.category) << c.desc;
    EXPECT_EQ(c.action->isSlow(), c.slow) << c.desc;
    EXPECT_EQ(c.action->getPlayChance(), 100) << c.desc;
    EXPECT_STREQ(c.action->getDesc().c_str(), c.desc.c_str());
  }
  igSmartPointer<qenAAPlaySound> sound = qenAAPlaySound::_instantiateRef();
  EXPECT_TRUE(sound->getWarnOnMissing());
}

TEST_F(AvatarActions, AppendingMakesActionsAndIgnoresEmptyNames) {
  igSmartPointer<qenAvatarActionList> list = qenAvatarActionList::_instantiateRef();
  EXPECT_EQ(list->getWeight(), 1);
  list->playAnimationOnce("Wave", AC_PreAttach, 3, 12);
  list->setBaseAnimation("Sit", AC_PostAttach, 4);
  list->playSound("Hail", AC_Detach, 5);
  list->playAnimationOnce("", AC_Unknown, 0, 0);
  list->setBaseAnimation(nullptr, AC_Unknown, 0);
  list->playSound("", AC_Unknown, 0);
  EXPECT_STREQ(list->getDesc().c_str(),
               "Wt (1):playAnim(Wave, AC_PreAttach, 3, 12); setBaseAnim(Sit, AC_PostAttach, 4, 255); "
               "playSound(Hail, AC_Detach, 5, 255)");
  EXPECT_TRUE(qenAAPlaySound::dynamicCast(list->getLast())->getWarnOnMissing());
  igSmartPointer<qenAvatarActionList> empty = qenAvatarActionList::_instantiateRef();
  EXPECT_STREQ(empty->getDesc().c_str(), "Wt (1):empty");
}

TEST_F(AvatarActions, BestPrioritiesAndFlushingConsiderSlowActions) {
  igSmartPointer<qenAvatarActionList> list = qenAvatarActionList::_instantiateRef();
  EXPECT_EQ(list->getBestPriorityIndex(true), -1);
  EXPECT_EQ(list->getBestPriority(true), 255);
  list->setBaseAnimation("Stand", AC_Unknown, 0);  // fast, 255
  list->append(make<qenAAAttachProp>(1).get());    // fast, 1
  EXPECT_EQ(list->getBestPriorityIndex(false), -1) << "no slow actions";
  EXPECT_EQ(list->getBestPriority(false), 255);
  EXPECT_EQ(list->getBestPriorityIndex(true), 1);
  EXPECT_EQ(list->getBestAnimationAction(), 0);
  list->playAnimationOnce("A", AC_Unknown, 0, 5);       // 2
  list->playAnimationOnce("B", AC_Unknown, 0, 3);       // 3
  list->playAnimationOnce("C", AC_Unknown, 0, 3);       // 4
  list->append(make<qenAAPlayLocatorScene>(11).get());  // 5
  list->append(make<qenAAPlayLocatorScene>(10).get());  // 6
  EXPECT_EQ(list->getBestPriorityIndex(false), 3) << "the first of the equal best";
  EXPECT_EQ(list->getBestPriority(false), 3);
  EXPECT_EQ(list->getBestAnimationAction(), 3);

  EXPECT_EQ(list->flushSlowActions(10), 1);
  EXPECT_EQ(list->getCount(), 6);
  EXPECT_EQ(list->flushSlowActions(3), 2) << "priorities 5 and 10 go; 3 stays";
  EXPECT_STREQ(list->getDesc().c_str(),
               "Wt (1):setBaseAnim(Stand, AC_Unknown, 0, 255); attachProp(=, AC_Attach, -1, 1); "
               "playAnim(B, AC_Unknown, 0, 3); playAnim(C, AC_Unknown, 0, 3)");
  EXPECT_TRUE(log.contains("Flushing below priority 3"));
  EXPECT_TRUE(log.contains("    Removing: playAnim(A, AC_Unknown, 0, 5)"));
}

TEST_F(AvatarActions, ListsPackTheirWeightAndEachActionsClassAndReadBack) {
  igSmartPointer<qenAvatarActionList> list = qenAvatarActionList::_instantiateRef();
  list->setWeight(6);
  list->playAnimationOnce("Dance", AC_Unknown, 1, 2);
  auto attach = make<qenAAAttachProp>(8);
  attach->setSocket("hip");
  attach->setProp("sword");
  list->append(attach.get());
  auto state = make<qenAASetAppearanceState>();
  state->setState(qenEnums::APPEARANCE_STATE_ANIM_LOCKED);
  list->append(state.get());

  CPackedData packed;
  list->pack(&packed);
  igSmartPointer<qenAvatarActionList> read = qenAvatarActionList::_instantiateRef();
  read->unpack(&packed);
  EXPECT_FALSE(packed.getReadErrorFlag());
  EXPECT_EQ(packed.GetGetIndex(), packed.size()) << "everything read";
  EXPECT_EQ(read->getWeight(), 6);
  EXPECT_STREQ(read->getDesc().c_str(), list->getDesc().c_str());
  ASSERT_EQ(read->getCount(), 3);
  EXPECT_NE(qenAASetAppearanceState::dynamicCast(read->get(2)), nullptr);
  EXPECT_EQ(qenAASetAppearanceState::dynamicCast(read->get(2))->getState(), qenEnums::APPEARANCE_STATE_ANIM_LOCKED);
}

TEST_F(AvatarActions, ListsAreChosenByWeight) {
  igSmartPointer<qenAvatarActionListList> lists = qenAvatarActionListList::_instantiateRef();
  EXPECT_EQ(lists->getRandomList(), nullptr);
  std::vector<igSmartPointer<qenAvatarActionList>> made;
  for (uint8_t weight : {1, 0, 3}) {
    made.push_back(qenAvatarActionList::_instantiateRef());
    made.back()->setWeight(weight);
    lists->append(made.back().get());
  }
  EXPECT_STREQ(lists->getDesc().c_str(), "3 lists");
  // Draw every r from 0 to 3: r 0 picks the first list, 1 to 3 the third.
  int first = 0, third = 0;
  for (int i = 0; i < 400; ++i) {
    qenAvatarActionList* chosen = lists->getRandomList();
    first += chosen == made[0].get();
    third += chosen == made[2].get();
  }
  EXPECT_EQ(lists->getTotalWeight(), 4);
  EXPECT_EQ(first + third, 400) << "a list of weight 0 is never drawn";
  EXPECT_GT(first, 60);
  EXPECT_GT(third, 3 * first / 2);

  // A stale total that is too large falls through to the last list.
  made[2]->setWeight(0);
  EXPECT_EQ(lists->getTotalWeight(), 4);
  bool fellThrough = false;
  for (int i = 0; i < 50 && !fellThrough; ++i) fellThrough = lists->getRandomList() == made[2].get();
  EXPECT_TRUE(fellThrough);
  EXPECT_TRUE(log.contains("Total weight in qenAvatarActionListList doesn't match the sum"));

  made[0]->setWeight(0);
  lists->calcTotalWeight();
  EXPECT_EQ(lists->getTotalWeight(), 0);
  EXPECT_NE(lists->getRandomList(), nullptr) << "all weights zero: still a list";
  EXPECT_TRUE(log.contains("0 total weight in qenAvatarActionListList"));
}

}  // namespace avatarActionsTest
