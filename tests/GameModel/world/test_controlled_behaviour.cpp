// What a controlled object does: who it is (with and without a captain), what it targets, its
// combat state and logout checks, its pools, effects and forced movement, and the detection
// throttle of players.
#include <cmath>
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "ControlledTestSupport.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/rules/qenProcManager.h"

using namespace Zez;
using namespace Zez::Qen;

namespace controlledBehaviourTest {

using ControlledBehaviour = ControlledTest;

TEST_F(ControlledBehaviour, ADerelictAnswersTheFallbacksAndACaptainAnswersForItsObject) {
  auto derelict = probe();
  EXPECT_STREQ(derelict->getCaptainName(), "Derelict");
  EXPECT_STREQ(derelict->getName(), "Derelict");
  EXPECT_STREQ(derelict->getDisplayName(), "Derelict");
  EXPECT_STREQ(derelict->getCaptainMarkedUpName(), "");
  EXPECT_EQ(derelict->getCaptainId(), -1);
  EXPECT_EQ(derelict->getSideId(), 0u);
  EXPECT_EQ(derelict->getCaptainNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(derelict->getCaptainCareer(), qenEnums::CAREER_UNKNOWN);
  EXPECT_EQ(derelict->getCaptainLevel(), 0);
  EXPECT_EQ(derelict->getCaptainGroup(), -1);
  EXPECT_EQ(derelict->getGroupId(), -1);
  EXPECT_EQ(derelict->getCaptainSocietyID(), -1);
  EXPECT_STREQ(derelict->getCaptainSocietyName(), "");
  EXPECT_STREQ(derelict->getCaptainFactionName(), "");
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  derelict->populateNameDesc(desc.get());
  EXPECT_STREQ(desc->getFormat(), "Derelict");
  EXPECT_TRUE(desc->getIsKey());

  auto captained = probe({}, 4, 77);
  qenCaptainInfo* captain = captained->getCaptainInfo();
  captain->setFullName("Anne Bonny");
  captain->setCaptainID(9001);
  captain->setNation(qenEnums::PIRATE);
  captain->setCareer(qenEnums::CAREER_PRIVATEER);
  captain->setLevel(31);
  captain->setOrgID(qenEnums::ORG_SOCIETY, 55);
  captain->setOrgName(qenEnums::ORG_SOCIETY, "Brethren");
  EXPECT_STREQ(captained->getName(), "Anne Bonny");
  EXPECT_EQ(captained->getCaptainId(), 9001);
  EXPECT_EQ(captained->getSideId(), 4u);
  EXPECT_EQ(captained->getCaptainNation(), qenEnums::PIRATE);
  EXPECT_EQ(captained->getCaptainCareer(), qenEnums::CAREER_PRIVATEER);
  EXPECT_EQ(captained->getCaptainLevel(), 31);
  EXPECT_EQ(captained->getCaptainGroup(), 77);
  EXPECT_EQ(captained->getCaptainSocietyID(), 55);
  EXPECT_STREQ(captained->getCaptainSocietyName(), "Brethren");
}

TEST_F(ControlledBehaviour, TargetsOnlyDetectedObjectsOrItselfAndMarksDirtyOncePerChange) {
  auto hunter = probe();
  auto seen = probe({10, 0, 0});
  auto unseen = probe({20, 0, 0});
  inRoom({hunter.get(), seen.get(), unseen.get()});
  hunter->forceDetect(seen.get());
  clean(hunter.get());

  EXPECT_FALSE(hunter->setTarget(unseen.get()));
  EXPECT_EQ(hunter->getTarget(), nullptr);
  EXPECT_FALSE(dirty(hunter.get()));

  EXPECT_TRUE(hunter->setTarget(seen.get()));
  EXPECT_EQ(hunter->getTarget(), seen.get());
  EXPECT_TRUE(dirty(hunter.get()));
  clean(hunter.get());
  EXPECT_TRUE(hunter->setTarget(seen.get()));
  EXPECT_FALSE(dirty(hunter.get())) << "the same target again changes nothing";

  EXPECT_TRUE(hunter->setTarget(hunter.get())) << "an object may always target itself";
  EXPECT_EQ(hunter->getTarget(), hunter.get());
  EXPECT_TRUE(hunter->setTarget(nullptr));
  EXPECT_EQ(hunter->getTarget(), nullptr);

  // Losing sight of the target clears it and leaves the object clean.
  hunter->setTarget(seen.get());
  hunter->forceDisregard(seen.get());
  EXPECT_EQ(hunter->getTarget(), nullptr);
  EXPECT_FALSE(dirty(hunter.get()));
}

TEST_F(ControlledBehaviour, LogoutChecksComeInTheirOrder) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> blocks;
    bool moving, alive;
    qenEnums::ACTOR_TYPE type;
    Error expected;
  };
  const Case cases[] = {
      {"blocked and moving", {"Logout"}, true, true, qenEnums::ACTOR_SHIP, ErrorCode::InCombat},
      {"moving", {}, true, true, qenEnums::ACTOR_SHIP, ErrorCode::SpeedTooHigh},
      {"dead avatar", {"ImmediateLogout"}, false, false, qenEnums::ACTOR_AVATAR, ErrorCode::Dead},
      {"dead ship", {}, false, false, qenEnums::ACTOR_SHIP, ErrorCode::Sinking},
      {"needs its timer", {"ImmediateLogout"}, false, true, qenEnums::ACTOR_SHIP, ErrorCode::TimerRequired},
      {"free to go", {}, false, true, qenEnums::ACTOR_AVATAR, ErrorCode::None},
  };
  for (const Case& c : cases) {
    auto object = probe();
    block(object.get(), c.blocks);
    object->moving = c.moving;
    object->alive = c.alive;
    object->controlType = c.type;
    EXPECT_EQ(object->checkLogout(), c.expected) << c.name;
  }
}

TEST_F(ControlledBehaviour, CombatStatusFollowsWhatBlocksLeavingCombat) {
  auto object = probe();
  EXPECT_EQ(object->getCombatStatus(), qenEnums::OUT_OF_COMBAT);
  EXPECT_TRUE(object->isRepairing());
  block(object.get(), {"OutOfCloseCombat"});
  EXPECT_EQ(object->getCombatStatus(), qenEnums::OUT_OF_COMBAT) << "close combat alone does not count";
  block(object.get(), {"OutOfCombat"});
  EXPECT_EQ(object->getCombatStatus(), qenEnums::IN_CLOSE_COMBAT);
  auto other = probe();
  block(other.get(), {"OutOfCombat", "PriorityTarget"});
  EXPECT_EQ(other->getCombatStatus(), qenEnums::IN_COMBAT);
  EXPECT_TRUE(other->isInCombat());
  EXPECT_FALSE(other->isRepairing());
  EXPECT_TRUE(other->hasTargetingPriority());
  EXPECT_FALSE(object->hasTargetingPriority());
}

TEST_F(ControlledBehaviour, EffectsNeedLifeExceptAlwaysAndAnswerFromAnInitialisedContainer) {
  auto object = probe();
  EXPECT_FALSE(object->hasEffect("Rest"));
  object->alive = false;
  EXPECT_EQ(object->addEffect("Rest"), nullptr);
  EXPECT_EQ(object->getGameEffectCount(), 0);
  qenGameEffect* rest = object->addEffectAlways("Rest");
  ASSERT_NE(rest, nullptr);
  EXPECT_TRUE(object->hasEffect("Rest"));
  EXPECT_TRUE(object->isResting());
  EXPECT_TRUE(object->_effectContainerInited);
  object->alive = true;
  object->putInCombat();
  EXPECT_TRUE(object->hasEffect("InCombat"));
  EXPECT_EQ(object->getGameEffectCount(), 2);
  EXPECT_EQ(object->getGameEffect(0), rest);
  EXPECT_TRUE(object->removeEffect(rest));
  EXPECT_FALSE(object->isResting());
  // Removal by string id goes by who added the effect.
  EXPECT_FALSE(object->removeEffectsByStringID(makeStringID("Gunner")));
  object->getGameEffect(0)->setCreatorStringID(makeStringID("Gunner"));
  EXPECT_TRUE(object->removeEffectsByStringID(makeStringID("Gunner")));
  EXPECT_EQ(object->getGameEffectCount(), 0);
  EXPECT_FALSE(object->removeEffectsByName("InCombat"));
}

TEST_F(ControlledBehaviour, OnlyNPCsArePausedAndUnpaused) {
  auto npc = probe();
  npc->setInteractionType(qenEnums::INTERACTION_AI);
  EXPECT_TRUE(npc->pauseNPC());
  npc->pauseNPC();
  EXPECT_TRUE(npc->hasEffect("Paused"));
  EXPECT_TRUE(npc->unpauseNPC());
  EXPECT_FALSE(npc->hasEffect("Paused")) << "every Paused effect goes";

  auto player = probe();
  player->setInteractionType(qenEnums::INTERACTION_PLAYER);
  EXPECT_FALSE(player->pauseNPC());
  EXPECT_FALSE(player->hasEffect("Paused"));
  EXPECT_FALSE(player->unpauseNPC());
}

TEST_F(ControlledBehaviour, FightingSchoolIsTheFirstEffectFoundByKind) {
  struct Case {
    qenEnums::INTERACTION_TYPE type;
    std::vector<const char*> effects;
    const char* expected;
  };
  const Case cases[] = {
      {qenEnums::INTERACTION_PLAYER, {}, "Untrained"},
      {qenEnums::INTERACTION_PLAYER, {"Fencing", "DirtyFighting"}, "DirtyFighting"},
      {qenEnums::INTERACTION_PLAYER, {"Boss", "Florentine"}, "Florentine"},
      {qenEnums::INTERACTION_AI, {"Fencing"}, "Grunt"},
      {qenEnums::INTERACTION_AI, {"Boss", "Lieutenant"}, "Lieutenant"},
      {qenEnums::INTERACTION_AI, {"Boss"}, "Boss"},
  };
  for (const Case& c : cases) {
    auto object = probe();
    object->setInteractionType(c.type);
    for (const char* effect : c.effects) object->addEffect(effect);
    EXPECT_STREQ(object->getFightingSchoolName(), c.expected);
  }
}

TEST_F(ControlledBehaviour, TheEnergyPoolReadsTheDamageSummaryAndOtherPoolsAreRefused) {
  g_pCombatConfig = qenCombatConfig::_instantiateRef();
  g_pCombatConfig->setMaxEnergy(80.0f);
  g_pCombatConfig->setEnergyRecoveryRate(4.0f);
  g_pCombatConfig->setInCombatSearchRadius2(2500.0f);
  auto object = probe();
  igSmartPointer<qenProbeDamageSummary> damage = qenProbeDamageSummary::_instantiateRef();
  object->damage = damage.get();
  object->damage->setEnergyRecoveryRateMult(1.5f);
  object->setSkillMaintenance(2.0f);

  object->initializeCombatPools(1, false);
  EXPECT_FLOAT_EQ(object->damage->getMaxEnergy(), 80.0f) << "the configured maximum is installed first";
  EXPECT_FLOAT_EQ(object->getEnergy(), 80.0f);
  object->deductEnergy(30.0f);
  EXPECT_FLOAT_EQ(object->getEnergy(), 50.0f);
  EXPECT_FLOAT_EQ(object->getCombatPoolValuePct(0, false), 50.0f / 80.0f);
  object->assignEnergy(500.0f);
  EXPECT_FLOAT_EQ(object->getEnergy(), 80.0f) << "a pool never exceeds its maximum";
  object->assignEnergy(5.0f);
  object->refillCombatPools();
  EXPECT_FLOAT_EQ(object->getEnergy(), 80.0f);
  EXPECT_FLOAT_EQ(object->getCombatPoolRecoveryRate(0), 4.0f * 1.5f - 2.0f);
  EXPECT_FLOAT_EQ(object->getInCombatSearchRadius2(), 2500.0f);

  EXPECT_EQ(object->getCombatPoolStartValue(1), 0.0f);
  EXPECT_EQ(object->getCombatPoolMaxValue(2, true), 0.0f);
  EXPECT_EQ(object->getCombatPoolRecoveryRate(3), 0.0f);
  EXPECT_TRUE(log.contains("Trying to get start value for unknown pool type 1."));
  EXPECT_TRUE(log.contains("Trying to get max value for unknown pool type 2."));
  EXPECT_TRUE(log.contains("Trying to get recovery rate value for unknown pool type 3."));
  object->refillCombatPools(2, 1);
  EXPECT_EQ(LogCapture::count(LogSevAssert), 3) << "first above last refills nothing";

  EXPECT_FLOAT_EQ(object->getIntegrity(qenEnums::DamageArea{}, 2), 12.0f);
  EXPECT_FLOAT_EQ(object->getMaxIntegrity(qenEnums::DamageArea{}, 2), 50.0f);
}

TEST_F(ControlledBehaviour, AnObjectWithoutADamageSummaryAnswersZeroIntegrityAndEnergy) {
  auto object = probe();
  EXPECT_EQ(object->getIntegrity(qenEnums::DamageArea{}, 0), 0.0f);
  EXPECT_EQ(object->getMaxIntegrity(qenEnums::DamageArea{}, 0), 0.0f);
  EXPECT_EQ(LogCapture::count(LogSevAssert), 2);
  object->initializeCombatPools(1, false);
  EXPECT_EQ(object->getEnergy(), 0.0f);
}

TEST_F(ControlledBehaviour, DirtyOnlyWhenAStateChanges) {
  auto object = probe();
  clean(object.get());
  object->setAIStatus(object->getAIStatus());
  object->setIFFColorOverride(object->getIFFColorOverride());
  EXPECT_FALSE(dirty(object.get()));
  object->setIFFColorOverride(qenEnums::IFF_COLOR_TYPE(1));
  EXPECT_EQ(object->getIFFColorOverride(), qenEnums::IFF_COLOR_TYPE(1));
  EXPECT_TRUE(dirty(object.get()));
  clean(object.get());
  object->setAIStatus(qenEnums::AI_STATUS(1));
  EXPECT_EQ(object->getAIStatus(), qenEnums::AI_STATUS(1));
  EXPECT_TRUE(dirty(object.get()));
}

TEST_F(ControlledBehaviour, CombatantConstantsBecomeTheObjectsChild) {
  auto object = probe();
  igSmartPointer<qenMyCombatantConstants> first = qenMyCombatantConstants::_instantiateRef();
  igSmartPointer<qenMyCombatantConstants> second = qenMyCombatantConstants::_instantiateRef();
  clean(object.get());
  object->setMyCombatantConstants(nullptr);
  EXPECT_FALSE(dirty(object.get()));
  object->setMyCombatantConstants(first.get());
  EXPECT_EQ(object->getMyCombatantConstants(), first.get());
  EXPECT_EQ(first->getParent(), object.get());
  EXPECT_TRUE(dirty(object.get()));
  clean(object.get());
  object->setMyCombatantConstants(first.get());
  EXPECT_FALSE(dirty(object.get()));
  object->setMyCombatantConstants(second.get());
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(second->getParent(), object.get());
}

TEST_F(ControlledBehaviour, ForcedMovementTurnsTheNearWayRoundAtTheRightSpeeds) {
  constexpr float kDegree = 3.1415927f / 180.0f;
  struct Case {
    const char* name;
    float degrees;  // of the ordered direction from the current heading, towards +X
    bool reversed;
    float turn;  // expected rotational speed in degrees per second over 2 s: a turn towards +X is negative
  };
  const Case cases[] = {
      {"sixty degrees to starboard", 60.0f, false, -30.0f},
      {"sixty degrees to port", -60.0f, false, 30.0f},
      {"beyond a right angle", 120.0f, true, 30.0f},
      {"beyond a right angle to port", -120.0f, true, -30.0f},
  };
  for (const Case& c : cases) {
    auto object = probe({0, 0, 0});
    const float a = c.degrees * kDegree;
    const igVec3f ordered{std::sin(a), 0.0f, std::cos(a)};
    object->forceTargetPosition(igVec3f{30.0f, 0.0f, 40.0f}, ordered, 2.0f);
    EXPECT_TRUE(object->getForceMovement()) << c.name;
    EXPECT_FLOAT_EQ(object->getForcedSpeed(), 25.0f) << c.name;
    const igVec3f stored = object->getForcedDirection();
    const igVec3f expected = c.reversed ? -ordered : ordered;
    EXPECT_NEAR(stored.x, expected.x, 1e-6f) << c.name;
    EXPECT_NEAR(stored.z, expected.z, 1e-6f) << c.name;
    EXPECT_NEAR(object->getForcedRotationalSpeed(), c.turn * kDegree, 1e-5f) << c.name;
  }

  auto still = probe();
  clean(still.get());
  still->forceTargetPosition(igVec3f{1, 0, 0}, igVec3f{1, 0, 0}, 0.0f);
  EXPECT_FALSE(still->getForceMovement());
  EXPECT_FALSE(dirty(still.get()));
  still->forceTargetPosition(igVec3f{1, 0, 0}, igVec3f{1, 0, 0}, 1.0f);
  still->releaseTargetPosition();
  EXPECT_FALSE(still->getForceMovement());
  EXPECT_EQ(still->getForcedPosition(), (igVec3f{1, 0, 0})) << "the other orders stay";
}

TEST_F(ControlledBehaviour, GroupsCountOwnersAndTheirGroups) {
  auto a = probe({}, 1, 7);
  auto b = probe({}, 1, 7);
  EXPECT_TRUE(a->isSameGroup(b.get()));
  auto ungrouped = probe({}, 1, -1);
  auto alsoUngrouped = probe({}, 1, -1);
  EXPECT_FALSE(ungrouped->isSameGroup(alsoUngrouped.get()));
  EXPECT_FALSE(probe()->isSameGroup(probe().get())) << "derelicts";

  // An escort owned by a captain is grouped with that captain's object and with the owner's group.
  addClass(900, qenCaptainInfo::getClassMetaSafe());
  auto owner = probe({}, 1, 12);
  owner->getCaptainInfo()->setLocalId(3);
  owner->getCaptainInfo()->addToManager(false);
  auto escort = probe({}, 1, -1);
  escort->getCaptainInfo()->setOwnerId(owner->getCaptainInfo()->getId());
  auto groupmate = probe({}, 1, 12);
  auto stranger = probe({}, 1, 13);
  EXPECT_TRUE(escort->isSameGroup(owner.get()));
  EXPECT_TRUE(owner->isSameGroup(escort.get()));
  EXPECT_TRUE(escort->isSameGroup(groupmate.get()));
  EXPECT_TRUE(groupmate->isSameGroup(escort.get()));
  EXPECT_FALSE(escort->isSameGroup(stranger.get()));
  EXPECT_FALSE(stranger->isSameGroup(escort.get()));
}

TEST_F(ControlledBehaviour, SidesComeFromTheRoomManagerAndTheClosestHostileWinsTiesInListOrder) {
  auto self = probe({}, 1);
  auto enemy = probe({}, 3);
  EXPECT_FALSE(self->isOnAttackableSide(enemy.get())) << "no room manager";
  EXPECT_FALSE(self->isAlly(self.get()));
  installSides();
  EXPECT_TRUE(self->isOnAttackableSide(enemy.get()));
  EXPECT_FALSE(self->isAlly(enemy.get()));
  EXPECT_TRUE(self->isAlly(probe({}, 1).get()));

  auto friendA = probe({1, 0, 0}, 1);
  auto farEnemy = probe({0, 0, 50}, 3);
  auto deadEnemy = probe({0, 0, 1}, 3);
  deadEnemy->alive = false;
  auto tieA = probe({0, 0, 10}, 2);
  auto tieB = probe({10, 0, 0}, 3);
  inRoom({self.get(), friendA.get(), farEnemy.get(), deadEnemy.get(), tieA.get(), tieB.get()});
  for (auto* o : {friendA.get(), farEnemy.get(), deadEnemy.get(), tieA.get(), tieB.get()}) self->forceDetect(o);
  ASSERT_EQ(self->getDetectedCount(), 5);
  qenControlledZoneObject* expected = nullptr;
  for (int i = 0; i < self->getDetectedCount() && expected == nullptr; ++i)
    if (self->getDetected(i) == tieA.get() || self->getDetected(i) == tieB.get())
      expected = static_cast<qenControlledZoneObject*>(self->getDetected(i));
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(self->getClosestDetectedHostileObject(), expected);
  tieA->alive = tieB->alive = false;
  EXPECT_EQ(self->getClosestDetectedHostileObject(), farEnemy.get());
}

TEST_F(ControlledBehaviour, SkirmishZonesAreKnownByTheEncounterName) {
  EXPECT_FALSE(qenControlledZoneObject::inSkirmish());
  installSides();
  manager->getInfo()->setEncounterName("Mission_Kingston");
  EXPECT_FALSE(qenControlledZoneObject::inSkirmish());
  manager->getInfo()->setEncounterName("Skirmish_Isla");
  EXPECT_TRUE(qenControlledZoneObject::inSkirmish());
}

TEST_F(ControlledBehaviour, ControlledObjectsAreFoundByIdOnlyWhenTheyAreControlled) {
  addClass(902, qenCaptainInfo::getClassMetaSafe());
  auto object = probe();
  object->setLocalId(5);
  object->addToManager(false);
  igSmartPointer<qenCaptainInfo> captain = qenCaptainInfo::_instantiateRef();
  captain->setLocalId(6);
  captain->addToManager(false);
  EXPECT_EQ(qenControlledZoneObject::findControlledObject(object->getId()), object.get());
  EXPECT_EQ(qenControlledZoneObject::findControlledObject(captain->getId()), nullptr);
  EXPECT_EQ(qenControlledZoneObject::findControlledObject(12345), nullptr);
}

TEST_F(ControlledBehaviour, OnlyPlayersDetectionsOfActorsAreThrottled) {
  room->map->getConfig()->setMaxDetectsPerFrame(2);
  auto player = probe({50, 0, 50});
  player->setInteractionType(qenEnums::INTERACTION_PLAYER);
  auto actor = probe({60, 0, 60});
  auto prop = makeObject("prop", {70, 0, 70});
  EXPECT_TRUE(player->canDetectThisFrame(actor.get())) << "not in a room";
  enter(player.get(), room.get());
  struct Case {
    int madeThisFrame;
    bool expected;
  };
  for (const Case c : {Case{2, true}, Case{3, false}}) {
    player->_detectedObjectsThisFrame = c.madeThisFrame;
    EXPECT_EQ(player->canDetectThisFrame(actor.get()), c.expected) << c.madeThisFrame;
    EXPECT_TRUE(player->canDetectThisFrame(prop.get())) << "objects that are not actors always pass";
  }
  EXPECT_TRUE(log.contains("stalling a detection for unnamed"));
  player->setInteractionType(qenEnums::INTERACTION_AI);
  EXPECT_TRUE(player->canDetectThisFrame(actor.get()));
}

TEST_F(ControlledBehaviour, ProcResultListsAreEmptiedInPlaceOrMade) {
  auto object = probe();
  igSmartPointer<qenContainer> inventory = qenContainer::_instantiateRef();
  object->compileProcResults(inventory.get());
  ASSERT_NE(object->getSelfProcResults(), nullptr);
  ASSERT_NE(object->getTargetProcResults(), nullptr);
  qenResultList* self = object->getSelfProcResults();
  igSmartPointer<qenProcResult> proc = qenProcResult::_instantiateRef();
  self->append(proc.get());
  object->compileProcResults(inventory.get());
  EXPECT_EQ(object->getSelfProcResults(), self) << "the same list stays";
  EXPECT_EQ(self->getCount(), 0);
}

TEST_F(ControlledBehaviour, TestBuilderLineNamesTheObjectTwice) {
  auto object = probe();
  object->logTestInfo();
  EXPECT_TRUE(log.contains(
      "\n\t<MoveToObject>\n\t\t<name>Derelict</name>\n\t</MoveToObject>\n\t<InteractObject>\n\t\t<name>Derelict"
      "</name>\n\t</InteractObject>"));
}

}  // namespace controlledBehaviourTest
