// Kill XP: the group share among victors near the kill, the blocks that take a victor out, the
// victim's scalar, the ship's level and mission factor, the cap above the average, and the
// group level; the encounter event of a level-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/views/qenShipView.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/world/qenZoneObject.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/character/CharacterTestSupport.h"

namespace Zez::Qen {

// A ship placed where the test puts it.
class qenKillXPTestShip : public qenShipView {
  IG_DECLARE_CLASS(qenKillXPTestShip, qenShipView)

 public:
  igVec3f position;
  igVec3f getPosition() const override { return position; }
};
IG_IMPLEMENT_CLASS(qenKillXPTestShip, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenKillXPTestShip)

// An encounter that builds plain parameters and keeps the events posted to it.
class qenKillXPTestEncounter : public qenEncounter {
  IG_DECLARE_CLASS(qenKillXPTestEncounter, qenEncounter)

 public:
  std::vector<std::pair<std::string, float>> posted;
  igSmartPointer<qenRuleParameters> buildRuleParam(qenControlledZoneObject* object) override {
    igSmartPointer<qenRuleParameters> parameters = qenRuleParametersCache::createContext();
    parameters->setControlledObj(object);
    return parameters;
  }
  void postEventHelper(const char* name, qenZoneAgent*, float delay, qenEncounterEvent*) override {
    posted.emplace_back(name, delay);
  }
};
IG_IMPLEMENT_CLASS(qenKillXPTestEncounter, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenKillXPTestEncounter)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace killXPTest {

class KillXPTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    previous = qenAdvancementManager::sm_instance;
    qenAdvancementManager::sm_instance = qenAdvancementManager::_instantiateRef();
    manager = qenAdvancementManager::sm_instance.get();
    igSmartPointer<qenAdvancementNugget> nugget = qenAdvancementNugget::_instantiateRef();
    // Levels 0..9 need 1000 each; rewards by victim minus victor: 3 -> 10, 4 -> 20, 5 and up -> 40.
    ASSERT_TRUE(
        nugget->readLevelTable("0,0\n1,1000\n2,1000\n3,1000\n4,1000\n5,1000\n6,1000\n7,1000\n8,1000\n"
                               "9,1000\n"));
    ASSERT_TRUE(nugget->readRewardTable("3,10\n4,20\n5,40\n"));
    nugget->copyDataToManager(manager);
    manager->getConfig()->_groupRewardIncrement = 0.2f;
    manager->getConfig()->_PvPReward = 0.5f;
    manager->_maxDistance2 = 100000.0f * 100000.0f;  // 1000 metres
    qenGameEffectManager::init();
    igSmartPointer<qenBlockingEffectTemplate> noXP = qenBlockingEffectTemplate::_instantiateRef();
    noXP->setEffectType("NoXP");
    noXP->setMasterEffect(false);
    noXP->setBlockType("ReceiveXP");
    qenGameEffectManager::getInstance()->getEffectTemplates()->append(noXP.get());
    igSmartPointer<qenBlockingEffectTemplate> noPvP = qenBlockingEffectTemplate::_instantiateRef();
    noPvP->setEffectType("NoPvPXP");
    noPvP->setMasterEffect(false);
    noPvP->setBlockType("ReceivePvPXP");
    qenGameEffectManager::getInstance()->getEffectTemplates()->append(noPvP.get());
    victim = character(5, false);
    victors = qenCharacterUnsharedList::_instantiateRef();
    objects = qenZoneObjectList::_instantiateRef();
  }
  void TearDown() override {
    victors = nullptr;
    objects = nullptr;
    victim = nullptr;
    qenGameEffectManager::cleanup();
    qenAdvancementManager::sm_instance = previous;
    CharacterTest::TearDown();
  }

  igSmartPointer<qenCharacter> character(int level, bool player) {
    igSmartPointer<qenCharacter> made = makeCharacter();
    made->assignNewLevel(level);
    made->setPid(player ? 7 : -1);
    return made;
  }
  igSmartPointer<qenAvatar> avatar() { return qenAvatar::_instantiateRef(); }
  // A ship `metres` from the kill whose deed is of `deedLevel` (none for 0).
  igSmartPointer<qenKillXPTestShip> ship(float metres, int deedLevel = 0) {
    igSmartPointer<qenKillXPTestShip> made = qenKillXPTestShip::_instantiateRef();
    made->position = {metres * 100.0f, 0.0f, 0.0f};
    if (deedLevel > 0) {
      igSmartPointer<qenCombatantDeed> deed = qenCombatantDeed::_instantiateRef();
      deed->_level = deedLevel;
      made->setDeed(deed.get());
    }
    return made;
  }
  void addVictor(qenCharacter* victor, qenZoneObject* object) {
    victors->append(victor);
    objects->append(object);
  }
  void award(qenZoneObject* victimObject = nullptr, int levelAdjust = 0,
             qenEnums::ZONE_TYPE zone = qenEnums::ZONE_PERSISTENT) {
    manager->awardKillXP(victim.get(), victimObject, igVec3f{}, victors.get(), objects.get(), levelAdjust, zone);
  }

  igSmartPointer<qenAdvancementManager> previous;
  qenAdvancementManager* manager = nullptr;
  igSmartPointer<qenCharacter> victim;
  igSmartPointer<qenCharacterUnsharedList> victors;
  igSmartPointer<qenZoneObjectList> objects;
};

TEST_F(KillXPTest, VictorsInRangeShareTheRewardWithTheGroupBonusAndOthersGetNothing) {
  igSmartPointer<qenCharacter> near1 = character(1, false);
  igSmartPointer<qenCharacter> near2 = character(1, false);
  igSmartPointer<qenCharacter> far = character(1, false);
  igSmartPointer<qenCharacter> blocked = character(1, false);
  igSmartPointer<qenAvatar> blockedAvatar = avatar();
  ASSERT_NE(blockedAvatar->getEffectContainer()->addEffect("NoXP"), nullptr);
  igSmartPointer<qenAvatar> a1 = avatar();
  igSmartPointer<qenAvatar> a2 = avatar();
  igSmartPointer<qenKillXPTestShip> distant = ship(2000.0f);
  addVictor(near1.get(), a1.get());
  addVictor(near2.get(), a2.get());
  addVictor(far.get(), distant.get());
  addVictor(blocked.get(), blockedAvatar.get());
  award();
  // Two eligible victors: G = 1.2; A = 1, R = reward(5 - 1) = 20; each 20 x 1.2 / 2.
  EXPECT_EQ(near1->getXP(), 12);
  EXPECT_EQ(near2->getXP(), 12);
  EXPECT_EQ(far->getXP(), 0) << "beyond the reward radius";
  EXPECT_EQ(blocked->getXP(), 0) << "blocked from receiving XP";
}

TEST_F(KillXPTest, ALoneVictorMustBeAPlayerAndAPlayerVictimIsWorthThePvPFactor) {
  igSmartPointer<qenCharacter> npc = character(1, false);
  igSmartPointer<qenAvatar> a = avatar();
  addVictor(npc.get(), a.get());
  award();
  EXPECT_EQ(npc->getXP(), 0);

  igSmartPointer<qenCharacter> player = character(1, true);
  victors->set(0, player.get());
  award();
  EXPECT_EQ(player->getXP(), 20) << "G = 1 for one victor";
  victim->setPid(9);
  award();
  EXPECT_EQ(player->getXP(), 30) << "a player victim is worth half here";
}

TEST_F(KillXPTest, TheShipLevelTheVictimScalarAndTheMissionFactorShapeTheReward) {
  igSmartPointer<qenCharacter> player = character(1, true);
  // A deed of level 2 sails at level 3: A = floor((3 + 1) / 2 + 0.5) = 2, R = reward(3) = 10.
  igSmartPointer<qenKillXPTestShip> sloop = ship(10.0f, 2);
  addVictor(player.get(), sloop.get());
  igSmartPointer<qenAvatar> victimAvatar = avatar();
  victimAvatar->getCombatConstants()->_xpGainedScalar = 2.0f;
  award(victimAvatar.get());
  EXPECT_EQ(player->getXP(), 20) << "10 x the victim's scalar 2";

  igSmartPointer<qenMyCombatantConstants> constants = qenMyCombatantConstants::_instantiateRef();
  igSmartPointer<qenDynamicCombatConstants> combat = qenDynamicCombatConstants::_instantiateRef();
  combat->_shipMissionXpMult = 1.5f;
  constants->setCombatConsts(combat.get());
  sloop->setMyCombatantConstants(constants.get());
  award(victimAvatar.get());
  EXPECT_EQ(player->getXP(), 40) << "the mission factor counts only in a mission zone";
  award(victimAvatar.get(), 0, qenEnums::ZONE_MISSION);
  EXPECT_EQ(player->getXP(), 70) << "10 x 2 x 1.5";

  // A victim too far below the level adjustment gives no reward at all.
  const int before = player->getXP();
  award(victimAvatar.get(), 3);
  EXPECT_EQ(player->getXP(), before);
}

TEST_F(KillXPTest, XPAboveTheAverageLimitIsCutBackToTheLargerOfTheLimitAndTheReward) {
  igSmartPointer<qenAvatar> victimAvatar = avatar();
  victimAvatar->getCombatConstants()->_xpGainedScalar = 2.0f;  // 20 x 2 = 40 before the cap
  const struct {
    int limit;
    int expected;
  } cases[] = {{100, 40}, {30, 30}, {5, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    manager->getConfig()->_aboveAverageXPLimit = c.limit;
    igSmartPointer<qenCharacter> player = character(1, true);
    igSmartPointer<qenAvatar> a = avatar();
    victors->removeAll();
    objects->removeAll();
    addVictor(player.get(), a.get());
    award(victimAvatar.get());
    EXPECT_EQ(player->getXP(), c.expected);
  }
}

TEST_F(KillXPTest, PlayerShipsBlockedFromPvPXPGetNoneFromAPlayerShip) {
  victim->setPid(9);
  igSmartPointer<qenKillXPTestShip> victimShip = ship(0.0f);
  igSmartPointer<qenCharacter> blocked = character(1, true);
  igSmartPointer<qenCharacter> free = character(1, true);
  igSmartPointer<qenKillXPTestShip> blockedShip = ship(5.0f);
  ASSERT_NE(blockedShip->getEffectContainer()->addEffect("NoPvPXP"), nullptr);
  igSmartPointer<qenKillXPTestShip> freeShip = ship(5.0f);
  addVictor(blocked.get(), blockedShip.get());
  addVictor(free.get(), freeShip.get());
  award(victimShip.get());
  EXPECT_EQ(blocked->getXP(), 0);
  EXPECT_EQ(free->getXP(), 6) << "20 x 0.5 x 1.2 / 2: the blocked ship still counts in the group";
  // Against an avatar the PvP block does not apply.
  award(avatar().get());
  EXPECT_EQ(blocked->getXP(), 6);
}

TEST_F(KillXPTest, ListsOfDifferentLengthsAreRefused) {
  igSmartPointer<qenCharacter> player = character(1, true);
  victors->append(player.get());
  award();
  EXPECT_EQ(player->getXP(), 0);
  EXPECT_TRUE(loggedAt("list of victor character and victor zone objects are different lengths", LogSevAssert));
}

TEST_F(KillXPTest, TheGroupLevelIsTheHighestShipElseTheHighestCharacter) {
  igSmartPointer<qenCharacter> low = character(2, true);
  igSmartPointer<qenCharacter> high = character(6, true);
  victors->append(low.get());
  victors->append(high.get());
  igSmartPointer<qenAvatar> a = avatar();
  objects->append(a.get());
  EXPECT_EQ(manager->findMaxGroupLevel(victors.get(), objects.get()), 6) << "no ships: the characters' levels";
  igSmartPointer<qenKillXPTestShip> brig = ship(0.0f, 3);
  objects->append(brig.get());
  EXPECT_EQ(manager->findMaxGroupLevel(victors.get(), objects.get()), 4) << "the deed's level plus one";
  EXPECT_EQ(manager->findMaxGroupLevel(nullptr, nullptr), 0);
}

TEST_F(KillXPTest, ALevelUpPostsTheLevelUpEventThroughTheEncounter) {
  igSmartPointer<qenEncounter> previousEncounter = qenEncounter::s_encounter;
  igSmartPointer<qenKillXPTestEncounter> encounter = qenKillXPTestEncounter::_instantiateRef();
  qenEncounter::s_encounter = encounter;
  igSmartPointer<qenCharacter> player = character(1, true);
  igSmartPointer<qenAvatar> a = avatar();
  manager->setLevel(player.get(), a.get(), 1);
  EXPECT_TRUE(encounter->posted.empty()) << "no event without a rise";
  manager->setLevel(player.get(), a.get(), 2);
  ASSERT_EQ(encounter->posted.size(), 1u);
  EXPECT_EQ(encounter->posted[0].first, "LevelUp");
  EXPECT_EQ(encounter->posted[0].second, 0.0f);
  qenEncounter::s_encounter = previousEncounter;
}

}  // namespace killXPTest
