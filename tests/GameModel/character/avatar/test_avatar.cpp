// The avatar zone object: its registration and replication flags, speed validation of players,
// the throttling of motion updates, reported motion states, life and respawn, its pools, its
// constants and the messages it posts.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/ai/qenAPFParameters.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/character/qenSharedPref.h"
#include "GameModel/rooms/qenRoom.h"
#include "tests/GameModel/navigation/NavigationTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// Counts the avatar messages it receives and notes the leave time the avatar had by then.
class qenAvatarMessageCounter : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenAvatarMessageCounter, qenMessageReceiver)

 public:
  int killed = 0;
  int bails = 0;
  int overwhelming = 0;
  int64_t leaveTimeSeen = 0;
  void messageHandler(qenMessage* message) override {
    if (auto* k = qenMsgAvatarKilled::dynamicCast(message)) {
      ++killed;
      EXPECT_TRUE(k->getAvatar()->isDead());
    }
    if (qenMsgUpdateOverwhelmingAttackEffect::dynamicCast(message) != nullptr) ++overwhelming;
    if (auto* b = qenMsgAvatarBail::dynamicCast(message)) {
      ++bails;
      leaveTimeSeen = b->getAvatar()->getLeaveEncounterTime();
    }
  }
};
IG_IMPLEMENT_CLASS(qenAvatarMessageCounter, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenAvatarMessageCounter)

}  // namespace Zez::Qen

namespace avatarTest {

int64_t g_epochNow = 0;
int64_t fixedEpoch() { return g_epochNow; }

class Avatar : public NavigationTest {
 protected:
  void SetUp() override {
    NavigationTest::SetUp();
    addClass(70, qenAvatarMotionConstants::getClassMetaSafe());
    addClass(71, qenAvatarConstants::getClassMetaSafe());
    motion = qenAvatarMotionConstants::_instantiateRef();
    motion->setName("Normal");
    motion->setMaxForwardSpeed(100.0f);
    motion->setMaxStrafeSpeed(50.0f);
    motion->setMaxTurnSpeed(2.0f);
    ASSERT_EQ(motion->addToDatabase(-1), ErrorCode::None);
    player = makeConstants("Player", 100.0f);
    g_pAvatarConstants = qenAvatarConfig::_instantiateRef();
    previousEpoch = qenAvatar::s_epochClock;
    qenAvatar::s_epochClock = &fixedEpoch;

    mesh = initialisedMesh();
    room = qenRoom::_instantiateRef();
    room->setNavMesh(mesh.get());
    avatar = qenAvatar::_instantiateRef();
    avatar->postCreate();
    avatar->setInteractionType(qenEnums::INTERACTION_PLAYER);
    avatar->hookUpConstants("Player", nullptr, 1, "owner");
  }

  void TearDown() override {
    if (avatar->getRoom() != nullptr) avatar->exitRoom();
    avatar = nullptr;
    room = nullptr;
    mesh = nullptr;
    player = nullptr;
    motion = nullptr;
    qenAvatar::s_epochClock = previousEpoch;
    NavigationTest::TearDown();
  }

  igSmartPointer<qenAvatarConstants> makeConstants(const char* name, float maxLife) {
    igSmartPointer<qenAvatarConstants> constants = qenAvatarConstants::_instantiateRef();
    constants->setName(name);
    igSmartPointer<qenDynamicAvatarCombatConstants> base = qenDynamicAvatarCombatConstants::_instantiateRef();
    base->_maxAvatarLife = maxLife;
    base->_movementSpeedMult = 1.0f;
    for (int i = 0; i < 4; ++i) {
      base->_poolStartValue[i] = 10.0f * static_cast<float>(i + 1);
      base->_poolMaxValue[i] = 100.0f;
      base->_poolMaxPenaltyPercent[i] = 0.25f;
      base->_poolRecoveryRate[i] = 3.0f;
    }
    constants->_baseDynamic = base;
    EXPECT_EQ(constants->addToDatabase(-1), ErrorCode::None);
    return constants;
  }

  void enterAt(int32_t x, int32_t y) { avatar->enterRoom(NavPosition{0.0f, cNavPosition{x, y, 1}, {}, room.get()}); }

  // Puts the avatar where a player's own update would have put it.
  void moveTo(int32_t x, int32_t y) {
    CAvatarMotionData data = *avatar->getMotionData();
    data.setCurrentState(cNavPosition{x, y, 1}, mesh.get(), 0.0f);
    avatar->getMotionData()->clientCopy(data);
  }

  igSmartPointer<qenAvatarMotionConstants> motion;
  igSmartPointer<qenAvatarConstants> player;
  igSmartPointer<qenNavMesh> mesh;
  igSmartPointer<qenRoom> room;
  igSmartPointer<qenAvatar> avatar;
  qenAvatar::Clock previousEpoch = nullptr;
};

TEST(AvatarRegistration, BaseFieldsInOrderAndReplicationFlags) {
  libGameModel_arkRegister();
  const std::string ref = ":igObjectRefMetaField";
  const std::string text = ":igStringMetaField";
  expectClassShape({&qenAvatar::getClassMetaSafe,
                    "qenAvatar",
                    "qenControlledZoneObject",
                    false,
                    {"_state:igEnumMetaField",
                     "_leaveEncounterTime:igLongMetaField",
                     "_motion" + ref,
                     "_lastMotionUpdateTime:igLongMetaField",
                     "_lastMotionUpdateSent:igLongMetaField",
                     "_motionChanged:igBoolMetaField",
                     "_pathSpeed:igFloatMetaField",
                     "_previousValidationNavPosition:igStructMetaField",
                     "_failedValidationTime:igFloatMetaField",
                     "_idleAnimation" + text,
                     "_animationSuffix" + text,
                     "_particleSuffix" + text,
                     "_audioSuffix" + text,
                     "_attachments" + ref,
                     "_attackSlotBitmask" + ref,
                     "_avatarDamageSummary" + ref,
                     "_attackHistory" + ref,
                     "_respawnDelay:igIntMetaField",
                     "_respawnDelayed:igBoolMetaField",
                     "_respawnEnabled:igBoolMetaField",
                     "_constants" + ref,
                     "_combatConstants" + ref,
                     "_alwaysDetectable:igBoolMetaField",
                     "_showBlob:igBoolMetaField",
                     "_maxVisibleAvatars:igUnsignedIntMetaField",
                     "_forcedVisibleAvatars" + ref,
                     "_defensiveManeuverTime:igDoubleArrayMetaField",
                     "_hasStation:igBoolMetaField"}});
  expectClassShape(
      {&qenMsgAvatarKilled::getClassMetaSafe, "qenMsgAvatarKilled", "qenMessage", false, {"_avatar" + ref}});
  expectClassShape({&qenMsgUpdateOverwhelmingAttackEffect::getClassMetaSafe,
                    "qenMsgUpdateOverwhelmingAttackEffect",
                    "qenMessage",
                    false,
                    {"_avatar" + ref}});
  expectClassShape({&qenMsgAvatarBail::getClassMetaSafe, "qenMsgAvatarBail", "qenMessage", false, {"_avatar" + ref}});
  expectClassShape(
      {&qenAvatarDamageSummary::getClassMetaSafe, "qenAvatarDamageSummary", "qenDamageSummary", false, {}});
}

TEST_F(Avatar, ReplicatesLifeLooksAndRespawnAndSendsItsRecordsOnlyOnCreation) {
  qenSharedMeta* classData = addClass(80, qenAvatar::getClassMetaSafe());
  ASSERT_NE(classData, nullptr);
  const std::vector<std::string> controlled = {"_clientID 1 1 1",
                                               "_connectionID 1 1 1",
                                               "_interactionType 1 1 0",
                                               "_mapIconName 1 1 1",
                                               "_suppressMapIcon 1 1 1",
                                               "_roomId 1 1 0",
                                               "_inhibitClicks 1 1 1",
                                               "_target 1 1 0",
                                               "_AIStatus 1 1 1",
                                               "_forceMovement 1 1 1",
                                               "_forcedPosition 1 1 1",
                                               "_forcedSpeed 1 1 1",
                                               "_forcedDirection 1 1 1",
                                               "_forcedRotationalSpeed 1 1 1",
                                               "_captainInfo 1 1 1",
                                               "_myCombatantConstants 1 1 1",
                                               "_combatPoolSummary 1 0 1",
                                               "_skillMaintenance 0 1 1",
                                               "_spawnPlacerName 1 0 1",
                                               "_soundEffectName 1 1 1",
                                               "_soundEffectPlaying 1 1 1",
                                               "_effectContainer 1 0 1",
                                               "_effectContainerInited 1 0 1",
                                               "_IFFColorOverride 1 1 1"};
  std::vector<std::string> expected = controlled;
  for (const char* own :
       {"_state 1 1 1", "_motion 1 0 1", "_idleAnimation 1 1 1", "_animationSuffix 1 1 1", "_particleSuffix 1 1 1",
        "_audioSuffix 1 1 1", "_attachments 1 0 1", "_avatarDamageSummary 1 0 1", "_respawnDelay 1 1 1",
        "_respawnEnabled 1 1 1", "_constants 1 0 1", "_combatConstants 1 0 1", "_showBlob 1 0 1", "_hasStation 1 1 1"})
    expected.push_back(own);
  EXPECT_EQ(replicatedFieldsOf(classData), expected);
  auto* constants = qenSharedObjectRefField::dynamicCast(classData->getField(qenAvatar::k_constants));
  ASSERT_NE(constants, nullptr);
  EXPECT_TRUE(constants->getIsChild());
}

TEST_F(Avatar, WithoutACaptainItIsAMysteriousPirateAndItsDefaultsHold) {
  igSmartPointer<qenAvatar> fresh = qenAvatar::_instantiateRef();
  EXPECT_STREQ(fresh->getName(), "MysteriousAvatar");
  EXPECT_EQ(fresh->getCaptainNation(), qenEnums::PIRATE);
  EXPECT_TRUE(fresh->isAlive());
  EXPECT_EQ(fresh->getLeaveEncounterTime(), -1);
  EXPECT_STREQ(fresh->getIdleAnimation(), "idle");
  EXPECT_TRUE(fresh->getShowBlob());
  EXPECT_EQ(fresh->getMaxVisibleAvatars(), 1000000u);
  EXPECT_EQ(fresh->getControlType(), qenEnums::ACTOR_AVATAR);
  EXPECT_NE(fresh->getMotion(), nullptr);
  EXPECT_NE(fresh->getDamageSummary(), nullptr);
  EXPECT_EQ(fresh->getConstants(), nullptr);
}

// A player moving 100 cm/s top speed, validated every half second: limit 50, lower 75, upper 200.
TEST_F(Avatar, SpeedValidationAcceptsToleratesAndRejectsAroundBothTolerances) {
  struct Step {
    const char* name;
    int32_t x;           // reported position (y stays 0)
    float failedAfter;   // seconds above the lower tolerance afterwards
    int32_t validatedX;  // last validated position afterwards
    int32_t avatarX;     // where the avatar stands afterwards
    bool rejected;
  };
  const Step steps[] = {
      {"exactly at the lower tolerance is accepted", 75, 0.0f, 75, 75, false},
      {"between the tolerances is tolerated", 175, 0.5f, 175, 175, false},
      {"standing still decays the failed time", 175, 0.0f, 175, 175, false},
      {"tolerated again", 275, 0.5f, 275, 275, false},
      {"a second above the lower tolerance is rejected", 375, 1.0f, 275, 275, true},
      {"after the reset, standing still decays", 275, 0.5f, 275, 275, false},
      {"just past the upper tolerance is rejected at once", 476, 1.0f, 275, 275, true},
  };
  enterAt(0, 0);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const uint8_t idBefore = avatar->getMotionData()->getUpdateID();
    moveTo(step.x, 0);
    avatar->validateSpeed(0.5f);
    EXPECT_FLOAT_EQ(avatar->getFailedValidationTime(), step.failedAfter);
    EXPECT_EQ(avatar->getPreviousValidationNavPosition().x, step.validatedX);
    EXPECT_EQ(avatar->getMotionData()->getNavPosition().x, step.avatarX);
    EXPECT_EQ(avatar->getMotionData()->getUpdateID(), static_cast<uint8_t>(idBefore + (step.rejected ? 1 : 0)));
  }
}

TEST_F(Avatar, SpeedValidationLeavesNPCsAlone) {
  enterAt(0, 0);
  avatar->setInteractionType(qenEnums::INTERACTION_NONE);
  moveTo(10000, 0);
  avatar->validateSpeed(0.5f);
  EXPECT_EQ(avatar->getMotionData()->getNavPosition().x, 10000);
  EXPECT_EQ(avatar->getPreviousValidationNavPosition().x, 0);
}

TEST_F(Avatar, UnforcedMotionUpdatesWaitStrictlyLongerThanTheSliceWhileForcedOnesGoAtOnce) {
  enterAt(0, 0);  // a forced send, which fixes the slice
  const int64_t slice = qenAvatar::getMotionUpdateInterval();
  ASSERT_GT(slice, 0);
  const int64_t sent = avatar->getLastMotionUpdateSent();
  struct Send {
    const char* name;
    bool forced;
    bool changed;
    int64_t at;  // after the first send
    bool goesOut;
  };
  const Send sends[] = {
      {"unforced exactly one slice later is skipped", false, true, slice, false},
      {"unforced without a change is skipped", false, false, slice + 1, false},
      {"unforced just past the slice goes", false, true, slice + 1, true},
      {"forced at once goes", true, false, slice + 2, true},
  };
  for (const Send& s : sends) {
    SCOPED_TRACE(s.name);
    const int64_t before = avatar->getLastMotionUpdateSent();
    avatar->getMotion()->setNextUpdateGuaranteed(false);
    // The motion pulse collects changes into this flag; here it is set directly.
    avatar->_motionChanged = s.changed;
    avatar->sendMotionUpdate(s.forced, sent + s.at);
    EXPECT_EQ(avatar->getLastMotionUpdateSent(), s.goesOut ? sent + s.at : before);
    EXPECT_EQ(avatar->getMotion()->getNextUpdateGuaranteed(), s.goesOut && s.forced);
    if (s.goesOut) {
      EXPECT_FALSE(avatar->getMotionChanged());
    }
  }
}

TEST_F(Avatar, AnUnforcedUpdateWaitsForTheDestinationTime) {
  enterAt(0, 0);
  const int64_t sent = avatar->getLastMotionUpdateSent();
  const int64_t later = sent + qenAvatar::getMotionUpdateInterval() + 10;
  ASSERT_TRUE(avatar->getMotionData()->setDestination(cNavPosition{5, 5, 1}, later));
  avatar->_motionChanged = true;
  avatar->sendMotionUpdate(false, later);
  EXPECT_EQ(avatar->getLastMotionUpdateSent(), sent) << "not strictly later than the destination time";
  avatar->sendMotionUpdate(false, later + 1);
  EXPECT_EQ(avatar->getLastMotionUpdateSent(), later + 1);
}

TEST_F(Avatar, AReportedStateIsIgnoredWhenStaleOrNotFiniteAndCopiedWithoutItsAgent) {
  avatar->getMotionData()->setUpdateID(4);
  CAvatarMotionData stale;
  stale.setUpdateID(3);
  stale.setSpeeds(7.0f, 0.0f, 0.0f);
  EXPECT_TRUE(avatar->setNewMotionState(stale));
  EXPECT_FLOAT_EQ(avatar->getMotionData()->getForwardSpeed(), 0.0f);

  const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
  for (float value : bad) {
    CAvatarMotionData broken;
    broken.setUpdateID(4);
    broken.setSpeeds(value, 0.0f, 0.0f);
    EXPECT_TRUE(avatar->setNewMotionState(broken));
    EXPECT_FLOAT_EQ(avatar->getMotionData()->getForwardSpeed(), 0.0f);
  }

  CAvatarMotionData good;
  good.setUpdateID(4);
  good.setSpeeds(7.0f, 1.0f, 0.5f);
  EXPECT_TRUE(avatar->setNewMotionState(good));
  EXPECT_FLOAT_EQ(avatar->getMotionData()->getForwardSpeed(), 7.0f);
  EXPECT_EQ(avatar->getMotionData()->getPathAgent(), nullptr);
}

TEST_F(Avatar, DyingPostsOnceStopsPoolRecoveryAndRevivingRestoresLife) {
  igSmartPointer<qenMessenger> messenger = qenMessenger::_instantiateRef();
  igSmartPointer<qenMessenger> previous = qenGetMessenger();
  qenRegisterMessenger(messenger);
  igSmartPointer<qenAvatarMessageCounter> counter = qenAvatarMessageCounter::_instantiateRef();
  messenger->registerReceiver(counter, qenMsgAvatarKilled::getClassMetaSafe());
  messenger->registerReceiver(counter, qenMsgUpdateOverwhelmingAttackEffect::getClassMetaSafe());
  avatar->updateOverwhelmingAttackEffect();
  EXPECT_EQ(counter->overwhelming, 1);

  EXPECT_FLOAT_EQ(avatar->getCombatPoolRecoveryRate(qenEnums::AVATAR_POOL_AIM), 3.0f);
  avatar->die(true);
  avatar->die(true);
  EXPECT_EQ(counter->killed, 1);
  EXPECT_TRUE(avatar->isDead());
  EXPECT_FALSE(avatar->getRespawnDelayed());
  for (int pool = qenEnums::AVATAR_POOL_BALANCE; pool <= qenEnums::AVATAR_POOL_AIM; ++pool)
    EXPECT_FLOAT_EQ(avatar->getCombatPoolRecoveryRate(pool), 0.0f) << pool;

  avatar->setLeaveEncounterTime(5);
  avatar->revive(0.5f);
  EXPECT_TRUE(avatar->isAlive());
  EXPECT_EQ(avatar->getLeaveEncounterTime(), -1);
  EXPECT_FLOAT_EQ(avatar->getDamageSummary()->getIntegrity(qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0), 50.0f);
  EXPECT_STREQ(avatar->getIdleAnimation(), "idle");

  messenger->unregisterReceiver(counter);
  qenRegisterMessenger(previous);
}

TEST_F(Avatar, TheBailOutIsPostedOnceWithTheLeaveTimeAlreadyCleared) {
  igSmartPointer<qenMessenger> messenger = qenMessenger::_instantiateRef();
  igSmartPointer<qenMessenger> previous = qenGetMessenger();
  qenRegisterMessenger(messenger);
  igSmartPointer<qenAvatarMessageCounter> counter = qenAvatarMessageCounter::_instantiateRef();
  messenger->registerReceiver(counter, qenMsgAvatarBail::getClassMetaSafe());
  const uint8_t previousInterval = qenAvatar::s_UpdateInterval;
  qenAvatar::s_UpdateInterval = 7;

  avatar->setLeaveEncounterTime(100);
  g_epochNow = 100;
  avatar->pulse(0.5f, 7);
  EXPECT_EQ(counter->bails, 0) << "the time must have strictly passed";
  g_epochNow = 101;
  avatar->pulse(0.5f, 7);
  avatar->pulse(0.5f, 7);
  EXPECT_EQ(counter->bails, 1);
  EXPECT_EQ(counter->leaveTimeSeen, -1);

  qenAvatar::s_UpdateInterval = previousInterval;
  messenger->unregisterReceiver(counter);
  qenRegisterMessenger(previous);
}

TEST_F(Avatar, PoolsReadTheCombatConstantsAtPoolMinusOne) {
  EXPECT_FLOAT_EQ(avatar->getCombatPoolStartValue(qenEnums::AVATAR_POOL_BALANCE), 10.0f);
  EXPECT_FLOAT_EQ(avatar->getCombatPoolStartValue(qenEnums::AVATAR_POOL_AIM), 40.0f);
  EXPECT_FLOAT_EQ(avatar->getCombatPoolMaxValue(qenEnums::AVATAR_POOL_INITIATIVE, true), 100.0f);
  EXPECT_FLOAT_EQ(avatar->getCombatPoolMaxValue(qenEnums::AVATAR_POOL_INITIATIVE, false), 75.0f);
}

TEST_F(Avatar, ConstantsAreReplacedOnlyByOnesThatExist) {
  igSmartPointer<qenAvatarConstants> brute = makeConstants("Brute", 300.0f);
  EXPECT_EQ(avatar->getConstants(), player.get());
  EXPECT_FLOAT_EQ(avatar->getDamageSummary()->getMaxIntegrity(qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0), 100.0f);

  avatar->hookUpConstants("brute", nullptr, 1, "owner");
  EXPECT_EQ(avatar->getConstants(), brute.get());
  EXPECT_FLOAT_EQ(avatar->getDamageSummary()->getMaxIntegrity(qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0), 300.0f);

  avatar->hookUpConstants("Nobody", nullptr, 1, "owner");
  EXPECT_EQ(avatar->getConstants(), player.get()) << "an unknown name falls back to the default constants";

  g_pAvatarConstants->_defaultConstantsName = "Missing";
  avatar->hookUpConstants("Nobody", nullptr, 1, "owner");
  EXPECT_EQ(avatar->getConstants(), player.get()) << "with no default either, the present constants stay";
  EXPECT_FLOAT_EQ(avatar->getMaxForwardSpeed(), 100.0f);
}

TEST_F(Avatar, TheVisibleAvatarsPreferenceTakesOnlyANonZeroLeadingNumber) {
  struct Case {
    const char* value;
    uint32_t expected;
  };
  const Case cases[] = {{"25", 25}, {"40 avatars", 40}, {"0", 1000000}, {"many", 1000000}, {"", 1000000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    igSmartPointer<qenCharacter> character = qenCharacter::_instantiateRef();
    character->setAvatarConstantsType("Player");
    igSmartPointer<qenSharedPref> pref = qenSharedPref::_instantiateRef();
    pref->_name = "maxvisibleavatars";
    pref->_value = c.value;
    character->getPrefs()->append(pref.get(), true);
    igSmartPointer<qenAvatar> fresh = qenAvatar::_instantiateRef();
    fresh->init(character.get(), nullptr);
    EXPECT_EQ(fresh->getMaxVisibleAvatars(), c.expected);
    EXPECT_EQ(fresh->getAttackSlotBitmask()->getCount(), 12);
  }
}

TEST_F(Avatar, DefensiveManeuverTimesOutsideTheResultsAreIgnored) {
  avatar->setDefensiveManeuverTime(qenEnums::MANEUVER_RESULT_PARRY, 12.5);
  avatar->setDefensiveManeuverTime(qenEnums::MANEUVER_RESULT_UNKNOWN, 99.0);
  avatar->setDefensiveManeuverTime(qenEnums::MANEUVER_RESULT_COUNT, 99.0);
  EXPECT_DOUBLE_EQ(avatar->getDefensiveManeuverTime(qenEnums::MANEUVER_RESULT_PARRY), 12.5);
  EXPECT_DOUBLE_EQ(avatar->getDefensiveManeuverTime(qenEnums::MANEUVER_RESULT_UNKNOWN), 0.0);
  EXPECT_DOUBLE_EQ(avatar->getDefensiveManeuverTime(qenEnums::MANEUVER_RESULT_DEATH), 0.0);
  EXPECT_TRUE(LogCapture::contains("owner: maneuver result -1 out of range") || LogCapture::count(LogSevError) >= 2);
}

TEST_F(Avatar, MotionTypesFollowTheSpeedRatios) {
  struct Case {
    float forward, strafe;
    AvatarMotionType expected;
  };
  const Case cases[] = {
      {50.0f, 0.0f, AVATAR_MOTION_FORWARD_RUN},   {40.0f, 0.0f, AVATAR_MOTION_FORWARD_WALK},
      {-41.0f, 0.0f, AVATAR_MOTION_BACKWARD_RUN}, {-10.0f, 0.0f, AVATAR_MOTION_BACKWARD_WALK},
      {0.0f, -26.0f, AVATAR_MOTION_STRAFE_FAST},  {0.0f, 25.0f, AVATAR_MOTION_STRAFE_SLOW},
      {0.0f, 0.0f, AVATAR_MOTION_STOPPED},
  };
  for (const Case& c : cases) {
    avatar->getMotionData()->setSpeeds(c.forward, c.strafe, 0.0f);
    EXPECT_EQ(avatar->getCurrentMotionType(), c.expected) << c.forward << " " << c.strafe;
  }
}

igSmartPointer<qenCaptainInfo> captain(qenEnums::Nation nation, int64_t society) {
  igSmartPointer<qenCaptainInfo> info = qenCaptainInfo::_instantiateRef();
  info->setNation(nation);
  info->_orgIDs[qenEnums::ORG_SOCIETY] = society;
  return info;
}

TEST_F(Avatar, PlayersGradeTheirNeighboursForDetection) {
  avatar->setCaptainInfo(captain(qenEnums::ENGLAND, 7));
  struct Case {
    const char* name;
    bool otherPlayer;
    qenEnums::Nation nation;
    int64_t society;
    bool withCaptain;
    bool alwaysDetectable;
    bool forcedVisible;
    bool targetsUs;
    int expected;
  };
  const Case cases[] = {
      {"always detectable", true, qenEnums::FRANCE, -1, true, true, false, false, 0},
      {"forced visible", true, qenEnums::FRANCE, -1, true, false, true, false, 0},
      {"targets this avatar", true, qenEnums::FRANCE, -1, true, false, false, true, 0},
      {"same society", true, qenEnums::FRANCE, 7, true, false, false, false, 2},
      {"same nation, other society", true, qenEnums::ENGLAND, 8, true, false, false, false, 3},
      {"other nation and society", true, qenEnums::FRANCE, 8, true, false, false, false, 4},
      {"an NPC avatar", false, qenEnums::ENGLAND, 7, true, false, false, false, 4},
      {"no captain", true, qenEnums::ENGLAND, 7, false, false, false, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenAvatar> other = qenAvatar::_instantiateRef();
    if (c.otherPlayer) other->setInteractionType(qenEnums::INTERACTION_PLAYER);
    if (c.withCaptain) other->setCaptainInfo(captain(c.nation, c.society));
    other->setAlwaysDetectable(c.alwaysDetectable);
    if (c.forcedVisible) avatar->getForcedVisibleAvatars()->append(other.get());
    if (c.targetsUs) other->_target = avatar.get();
    EXPECT_EQ(avatar->getDetectionPriority(other.get()), c.expected);
    avatar->getForcedVisibleAvatars()->setCount(0);
    other->_target = nullptr;
  }
  // Both societies unknown counts as no shared society.
  avatar->setCaptainInfo(captain(qenEnums::ENGLAND, -1));
  igSmartPointer<qenAvatar> other = qenAvatar::_instantiateRef();
  other->setInteractionType(qenEnums::INTERACTION_PLAYER);
  other->setCaptainInfo(captain(qenEnums::ENGLAND, -1));
  EXPECT_EQ(avatar->getDetectionPriority(other.get()), 3);
  other->setCaptainInfo(captain(qenEnums::FRANCE, -1));
  EXPECT_EQ(avatar->getDetectionPriority(other.get()), 4);
  EXPECT_EQ(avatar->getDetectionPriority(nullptr), 2147483647);

  avatar->setInteractionType(qenEnums::INTERACTION_NONE);
  EXPECT_EQ(avatar->getDetectionPriority(other.get()), 0) << "only players grade";
}

TEST_F(Avatar, DetectRangesComeFromTheCombatConstants) {
  avatar->getCombatConstants()->setDetectRange(1000.0f);
  avatar->getCombatConstants()->setMissionDetectRange(5000.0f);
  avatar->getCombatConstants()->setDisregardRangeMult(1.5f);
  igSmartPointer<qenAvatar> other = qenAvatar::_instantiateRef();
  EXPECT_FLOAT_EQ(avatar->getDetectRange(other.get()), 1000.0f);
  EXPECT_FLOAT_EQ(avatar->getDisregardRange(other.get()), 1500.0f);
  EXPECT_FLOAT_EQ(avatar->getMaxDetectingRange(), 5000.0f);
  avatar->setAlwaysDetectable(true);
  EXPECT_FLOAT_EQ(avatar->getDetectRange(other.get()), 5000.0f);
  EXPECT_FLOAT_EQ(avatar->getDetectRange(nullptr), 0.0f);
}

TEST_F(Avatar, AttackSlotsAreClaimedCountedAndCappedByOccupants) {
  g_pAIConfig = qenAIConfig::_instantiateRef();
  g_pAIConfig->setMaxAttackSlotOccupants(2);
  avatar->initializeAttackSlots(4);
  EXPECT_TRUE(avatar->isAttackSlotOpen(3));
  EXPECT_FALSE(avatar->isAttackSlotOpen(4)) << "beyond the slots";
  avatar->claimAttackSlot(1);
  avatar->claimAttackSlot(9);
  EXPECT_EQ(avatar->countClaimedAttackSlots(), 1u);
  EXPECT_FALSE(avatar->isAttackSlotOpen(1));
  avatar->claimAttackSlot(2);
  igSmartPointer<qenAvatar> attacker = qenAvatar::_instantiateRef();
  EXPECT_EQ(avatar->getNearestAttackSlot(attacker.get()), -1) << "open slots remain, but the occupants are full";
  avatar->releaseAttackSlot(2);
  EXPECT_EQ(avatar->countClaimedAttackSlots(), 1u);
}

TEST_F(Avatar, TheAttackCountForgetsOnlyAttacksOlderThanTheWindow) {
  igSmartPointer<qenAvatarCombatConfig> previous = g_pAvatarCombatConfig;
  g_pAvatarCombatConfig = qenAvatarCombatConfig::_instantiateRef();
  g_pAvatarCombatConfig->_overwhelmingAttackWindow = 100.0f;
  const double now = getLocalTime();
  for (double age : {500.0, 200.0, 50.0, 1.0}) avatar->getAttackHistory()->append(now - age);
  EXPECT_EQ(avatar->calcAttackedCount(), 2);
  EXPECT_DOUBLE_EQ(avatar->getAttackHistory()->get(0), now - 50.0);
  avatar->onAttacked();
  EXPECT_EQ(avatar->calcAttackedCount(), 3) << "every entry inside the window stays";
  g_pAvatarCombatConfig = previous;
}

TEST_F(Avatar, SteeringPotentialsForEscortsAndNeutrals) {
  enterAt(0, 0);
  const igVec3f own = avatar->getPosition();
  igSmartPointer<qenAPFParameters> parameters = qenAPFParameters::_instantiateRef();
  parameters->setIdealEscortDistMult(1.0f);  // a goal 100 behind an avatar of radius 50
  parameters->setEscortAllyHeadingWeight(2.0f);
  parameters->setEscortGoalHeadingWeight(4.0f);
  parameters->setEscortDistanceWeight(3.0f);
  parameters->setMaxCareDistM(10.0f);
  struct Escort {
    const char* name;
    igVec3f p, v;
    float expected;
  };
  const Escort escorts[] = {
      {"at the goal, heading along", {own.x, own.y, own.z - 100.0f}, {0, 0, 1}, -2.0f - 3.0f},
      {"far ahead, heading back to the goal", {own.x, own.y, own.z + 900.0f}, {0, 0, -1}, -4.0f + 2.0f + 3.0f},
  };
  for (const Escort& e : escorts)
    EXPECT_NEAR(avatar->getEscortTargetPotential(e.p, e.v, 50.0f, 1.0f, parameters.get()), e.expected, 1e-4f) << e.name;

  parameters->setMinNeutralAvoidanceDistMult(1.0f);  // a = 100²
  const igVec3f still{0, 0, 1};
  EXPECT_FLOAT_EQ(avatar->getNeutralPotential({own.x + 200.0f, own.y, own.z}, still, 50.0f, 1.0f, parameters.get()),
                  -1.0f);
  EXPECT_NEAR(avatar->getNeutralPotential(own, still, 50.0f, 1.0f, parameters.get()), 0.0f, 1e-4f);
  EXPECT_NEAR(avatar->getNeutralPotential({own.x + 50.0f, own.y, own.z}, still, 50.0f, 1.0f, parameters.get()), -0.25f,
              1e-4f);
}

TEST_F(Avatar, ARespawnDelayHoldsThePermissionUntilTheTimerFires) {
  avatar->setRespawnDelay(5);
  avatar->die(false);
  EXPECT_TRUE(avatar->getRespawnDelayed());
  avatar->timerExpired(5.0f);
  EXPECT_FALSE(avatar->getRespawnDelayed());
  EXPECT_TRUE(avatar->isDead());
}

struct Notice {
  qenObjectListener* context;
  std::string key;
  std::string arguments;
};
std::vector<Notice> g_notices;

void recordNotice(qenObjectListener* context, const char* key, qenStringKeyDesc* desc, qenAvatar*, qenAvatar*) {
  std::string arguments;
  for (const char* name : {"AMOUNT", "DAMAGE", "DAMAGE_TYPE", "MANEUVER_RESULT"})
    if (desc->findByName(name) != nullptr) arguments += std::string(name) + ";";
  g_notices.push_back({context, key, arguments});
}

TEST_F(Avatar, CombatNoticesPickTheirKeyByResultAndGoOnceToEachContext) {
  const qenAvatar::CombatNotificationSender previous = qenAvatar::s_combatNotificationSender;
  qenAvatar::s_combatNotificationSender = &recordNotice;
  igSmartPointer<qenObjectListener> attacker = qenObjectListener::_instantiateRef();
  igSmartPointer<qenObjectListener> target = qenObjectListener::_instantiateRef();
  struct Case {
    const char* name;
    bool chat;
    qenEnums::ManeuverResult result;
    qenEnums::AC_DAMAGE_TYPE type;
    float amount;
    const char* key;  // none: nothing is sent
    const char* arguments;
  };
  const Case cases[] = {
      {"floating hit", false, qenEnums::MANEUVER_RESULT_SUCCESS, qenEnums::AC_DAMAGE_TYPE_BALANCE, 12.6f,
       "DamageReportAvatar_Balance", "AMOUNT;"},
      {"floating hit of nothing", false, qenEnums::MANEUVER_RESULT_SUCCESS, qenEnums::AC_DAMAGE_TYPE_LIFE, 0.0f,
       nullptr, ""},
      {"floating death reads as a hit", false, qenEnums::MANEUVER_RESULT_DEATH, qenEnums::AC_DAMAGE_TYPE_LIFE, 3.0f,
       "DamageReportAvatar", "AMOUNT;"},
      {"floating parry", false, qenEnums::MANEUVER_RESULT_PARRY, qenEnums::AC_DAMAGE_TYPE_LIFE, 3.0f,
       "DamageReportAvatarParry", ""},
      {"floating failure", false, qenEnums::MANEUVER_RESULT_FAILURE, qenEnums::AC_DAMAGE_TYPE_LIFE, 3.0f, nullptr, ""},
      {"chat death of life", true, qenEnums::MANEUVER_RESULT_DEATH, qenEnums::AC_DAMAGE_TYPE_LIFE, 3.0f,
       "AC_AvatarDied", "DAMAGE;DAMAGE_TYPE;MANEUVER_RESULT;"},
      {"chat death of balance", true, qenEnums::MANEUVER_RESULT_DEATH, qenEnums::AC_DAMAGE_TYPE_BALANCE, 3.0f, nullptr,
       ""},
      {"chat dodge", true, qenEnums::MANEUVER_RESULT_DODGE, qenEnums::AC_DAMAGE_TYPE_LIFE, 0.0f, "AC_AttackMissReport",
       "DAMAGE;DAMAGE_TYPE;MANEUVER_RESULT;"},
      {"chat unknown result", true, qenEnums::MANEUVER_RESULT_UNKNOWN, qenEnums::AC_DAMAGE_TYPE_LIFE, 3.0f, nullptr,
       ""},
  };
  igSmartPointer<qenAvatar> other = qenAvatar::_instantiateRef();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_notices.clear();
    if (c.chat)
      avatar->showChatCombatResults(attacker.get(), c.result, c.type, other.get(), target.get(), c.amount);
    else
      avatar->showFloatingCombatResults(attacker.get(), c.result, c.type, other.get(), target.get(), c.amount);
    if (c.key == nullptr) {
      EXPECT_TRUE(g_notices.empty());
      continue;
    }
    ASSERT_EQ(g_notices.size(), 2u);
    EXPECT_EQ(g_notices[0].context, attacker.get());
    EXPECT_EQ(g_notices[1].context, target.get());
    EXPECT_EQ(g_notices[0].key, c.key);
    EXPECT_EQ(g_notices[0].arguments, c.arguments);
  }
  g_notices.clear();
  avatar->showFloatingCombatResults(nullptr, qenEnums::MANEUVER_RESULT_DODGE, qenEnums::AC_DAMAGE_TYPE_LIFE,
                                    other.get(), nullptr, 1.0f);
  EXPECT_TRUE(g_notices.empty()) << "no context, no notice";
  qenAvatar::s_combatNotificationSender = previous;
}

}  // namespace avatarTest
