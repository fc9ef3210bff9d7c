// The open-sea battle record: its shape, its packed form, who may join it and how its sides,
// members, limits and timers change.
#include <cinttypes>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/encounters/qenAdHocInfo.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "BaseKit/data/qenPackedObject.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/EpochSource.h"
#include "NetBase/util/SharedTools.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/ships/combat/CombatTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace adHocInfoTest {

constexpr int64_t kNow = 1'700'000'000;
int64_t fixedSeconds() { return kNow; }

class AdHocInfoTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    savedConfig = g_pCombatConfig;
    g_pCombatConfig = qenCombatConfig::_instantiateRef();
    setSecondsSinceEpochSource(&fixedSeconds);
    now = GetSecondsSinceEpoch();
  }
  void TearDown() override {
    setSecondsSinceEpochSource(nullptr);
    g_pCombatConfig = savedConfig;
    GameModelTest::TearDown();
  }

  static igSmartPointer<qenPlayerLocationMapping> mapping(int64_t id, int level = 1, int shipLevel = 1,
                                                          int64_t group = -1) {
    igSmartPointer<qenPlayerLocationMapping> m = qenPlayerLocationMapping::_instantiateRef();
    m->setCharacterID(id);
    m->setLevel(level);
    m->setShipLevel(shipLevel);
    m->setGroupID(group);
    return m;
  }
  static igSmartPointer<qenGroupTestView> captain(int64_t id, qenEnums::Nation nation, int64_t group = -1) {
    igSmartPointer<qenGroupTestView> view = qenGroupTestView::_instantiateRef();
    view->setInteractionType(qenEnums::INTERACTION_PLAYER);
    igSmartPointer<qenCaptainInfo> info = qenCaptainInfo::_instantiateRef();
    info->setCaptainID(id);
    info->setNation(nation);
    info->setOrgID(qenEnums::ORG_GROUP, group);
    view->setCaptainInfo(info.get());
    return view;
  }
  // A battle started `ago` seconds before now between England (attacker) and Spain.
  igSmartPointer<qenAdHocInfo> battle(int64_t ago = 0) {
    igSmartPointer<qenAdHocInfo> b = qenAdHocInfo::_instantiateRef();
    b->setAttacker(qenEnums::ENGLAND);
    b->setDefender(qenEnums::SPAIN);
    b->setStartTime(now - ago, -1);
    return b;
  }

  igSmartPointer<qenCombatConfig> savedConfig;
  int64_t now = 0;
};

TEST_F(AdHocInfoTest, ClassShapeAndDefaults) {
  const std::string ref = ":igObjectRefMetaField";
  expectClassShape({&qenAdHocInfo::getClassMetaSafe,
                    "qenAdHocInfo",
                    "qenSharedObject",
                    false,
                    {"_encounter:igStringMetaField",
                     "_room:igStringMetaField",
                     "_flashPoint:igVec3fMetaField",
                     "_windRadians:igFloatMetaField",
                     "_windSpeed:igFloatMetaField",
                     "_originRoomID:igUnsignedIntMetaField",
                     "_sides" + ref,
                     "_encounterInst:igIntMetaField",
                     "_underwayID:igLongMetaField",
                     "_startTime:igLongMetaField",
                     "_lockTime:igLongMetaField",
                     "_tweaker" + ref,
                     "_removedList" + ref,
                     "_pvp:igBoolMetaField",
                     "_1v1:igBoolMetaField",
                     "_attacker:igEnumMetaField",
                     "_defender:igEnumMetaField",
                     "_defenderOutnumbered:igBoolMetaField",
                     "_respawnInfo" + ref,
                     "_autoJoinUniqueID:igIntMetaField",
                     "_spawnPointNames" + ref,
                     "_reinforcementSpawnPointNames" + ref,
                     "_initialGSLimit:igIntMetaField",
                     "_finalGSLimit:igIntMetaField"}});
  igSmartPointer<qenAdHocInfo> b = qenAdHocInfo::_instantiateRef();
  EXPECT_EQ(b->getEncounterInst(), -1);
  EXPECT_EQ(b->getUnderwayID(), -1);
  EXPECT_EQ(b->getLockTime(), -1);
  EXPECT_EQ(b->getAttacker(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(b->getAutoJoinUniqueID(), -1);
  EXPECT_NE(b->getSides(), nullptr);
  EXPECT_NE(b->getRemovedList(), nullptr);
  EXPECT_NE(b->getRespawnInfo(), nullptr);
  EXPECT_EQ(b->getTweaker(), nullptr);
}

TEST_F(AdHocInfoTest, AFreshBattlePacksItsFieldsThenEmptyCounts) {
  igSmartPointer<qenAdHocInfo> b = qenAdHocInfo::_instantiateRef();
  b->setEncounterInst(7);  // not packed
  CPackedData packet;
  b->pack(&packet);

  CPackedData expected;
  expected.PutString("");
  expected.PutString("");
  const float zeros[3] = {0, 0, 0};
  expected.PutData(zeros, sizeof zeros);
  const float zero = 0.0f;
  expected.PutData(&zero, 4);
  expected.PutData(&zero, 4);
  const uint32_t roomId = 0;
  expected.PutData(&roomId, 4);
  const int64_t none = -1;
  for (int i = 0; i < 3; ++i) expected.PutData(&none, 8);  // underway, start, lock
  const bool no = false;
  expected.PutData(&no, 1);
  expected.PutData(&no, 1);
  const int32_t noNation = -1;
  expected.PutData(&noNation, 4);
  expected.PutData(&noNation, 4);
  expected.PutData(&no, 1);
  expected.PutData(&noNation, 4);  // auto-join id
  igSmartPointer<igStringRefList> empty = igStringRefList::_instantiateRef();
  packOdlStringRefList(empty.get(), &expected);
  packOdlStringRefList(empty.get(), &expected);
  const int32_t limit = 0;
  expected.PutData(&limit, 4);
  expected.PutData(&limit, 4);
  expected.PutUint8(0);
  igSmartPointer<qenAdHocRespawnDesc> respawn = qenAdHocRespawnDesc::_instantiateRef();
  respawn->pack(&expected);
  expected.PutUint16(0);
  EXPECT_EQ(bytesOf(packet), bytesOf(expected));
}

TEST_F(AdHocInfoTest, AFilledBattleTravelsWholeAndUnpackAppends) {
  igSmartPointer<qenAdHocInfo> b = battle();
  b->setEncounter("Ambush");
  b->setRoom("Caribbean");
  b->setFlashPoint({1, 2, 3});
  b->setUnderwayID(int64_t{1} << 40);
  b->setPvp(true);
  b->assignSpawnPoints(qenEnums::SPAIN, "SpainStart", "SpainLate");
  b->addPlayer(mapping(101, 10, 5).get(), qenEnums::ENGLAND, *g_pCombatConfig);
  b->addPlayer(mapping(202, 12, 6).get(), qenEnums::SPAIN, *g_pCombatConfig);
  b->addReinforcement(mapping(303).get(), qenEnums::SPAIN);
  b->getRespawnInfo()->setShipLevel(9);
  EXPECT_TRUE(b->removePlayer(101));
  b->setEncounterInst(4);

  CPackedData packet;
  b->pack(&packet);
  CPackedData received(packet.data(), static_cast<int>(packet.size()));
  igSmartPointer<qenAdHocInfo> copy = qenAdHocInfo::_instantiateRef();
  copy->unpack(&received);
  EXPECT_FALSE(received.getReadErrorFlag());
  EXPECT_EQ(received.GetGetIndex(), packet.size());
  EXPECT_STREQ(copy->getRoom(), "Caribbean");
  EXPECT_EQ(copy->getUnderwayID(), int64_t{1} << 40);
  EXPECT_EQ(copy->getEncounterInst(), -1) << "not packed";
  EXPECT_TRUE(copy->get1v1() == b->get1v1());
  ASSERT_EQ(copy->getSides()->getCount(), 2);
  EXPECT_EQ(copy->getSide(qenEnums::SPAIN)->getReinforcements()->getCount(), 1);
  EXPECT_STREQ(copy->getSpawnPointNames()->get(qenEnums::SPAIN), "SpainStart");
  EXPECT_EQ(copy->getRespawnInfo()->getShipLevel(), 9);
  ASSERT_EQ(copy->getRemovedList()->getCount(), 1);
  EXPECT_EQ(copy->getRemovedList()->get(0), 101);

  CPackedData again(packet.data(), static_cast<int>(packet.size()));
  copy->unpack(&again);
  EXPECT_EQ(copy->getSides()->getCount(), 4) << "sides are appended";
  EXPECT_EQ(copy->getRemovedList()->getCount(), 2);
}

TEST_F(AdHocInfoTest, MoreSidesOrRemovedIdsThanTheCountsHoldAreCutWithAnAssert) {
  igSmartPointer<qenAdHocInfo> b = qenAdHocInfo::_instantiateRef();
  for (int i = 0; i < 256; ++i) {
    igSmartPointer<qenBattleSide> side = qenBattleSide::_instantiateRef();
    b->getSides()->append(side.get(), true);
  }
  CPackedData packet;
  b->pack(&packet);
  EXPECT_TRUE(LogCapture::contains("Too many sides in qenAdHocInfo; will be truncated"));
  CPackedData received(packet.data(), static_cast<int>(packet.size()));
  igSmartPointer<qenAdHocInfo> copy = qenAdHocInfo::_instantiateRef();
  copy->unpack(&received);
  EXPECT_FALSE(received.getReadErrorFlag());
  EXPECT_EQ(copy->getSides()->getCount(), 255);

  igSmartPointer<qenAdHocInfo> crowded = qenAdHocInfo::_instantiateRef();
  for (int64_t id = 0; id <= 65535; ++id) crowded->getRemovedList()->append(id);
  CPackedData ids;
  crowded->pack(&ids);
  EXPECT_TRUE(LogCapture::contains("Too many removed players in qenAdHocInfo; will be truncated"));
  CPackedData idsReceived(ids.data(), static_cast<int>(ids.size()));
  igSmartPointer<qenAdHocInfo> idsCopy = qenAdHocInfo::_instantiateRef();
  idsCopy->unpack(&idsReceived);
  EXPECT_FALSE(idsReceived.getReadErrorFlag());
  ASSERT_EQ(idsCopy->getRemovedList()->getCount(), 65535);
  EXPECT_EQ(idsCopy->getRemovedList()->get(65534), 65534);
}

TEST_F(AdHocInfoTest, TimersLockAndDistress) {
  igSmartPointer<qenAdHocInfo> b = qenAdHocInfo::_instantiateRef();
  EXPECT_TRUE(b->battleStartTimerExpired(0)) << "a start of -1 has expired";
  b->setStartTime(now - 10, 10);
  EXPECT_TRUE(b->battleStartTimerExpired(10));
  EXPECT_FALSE(b->battleStartTimerExpired(11));
  EXPECT_EQ(b->getLockTime(), now);
  EXPECT_TRUE(b->isLocked()) << "a lock time equal to now locks";
  b->setStartTime(now, -1);  // the configuration's joinable duration is -1: the lock time stays
  EXPECT_EQ(b->getLockTime(), now);
  for (int64_t never : {int64_t{0}, int64_t{-1}}) {
    b->setStartTime(never, 0);
    EXPECT_FALSE(b->isLocked()) << never;
  }

  g_pCombatConfig->setBattleStartTimerDuration(100);
  b->setStartTime(now - 50, 0);
  EXPECT_FALSE(b->battleStartTimerExpired());
  g_pCombatConfig = nullptr;
  EXPECT_TRUE(b->battleStartTimerExpired()) << "45 seconds without a configuration";
  g_pCombatConfig = qenCombatConfig::_instantiateRef();

  b = battle();
  b->addPlayer(mapping(1).get(), qenEnums::ENGLAND, *g_pCombatConfig);
  EXPECT_FALSE(b->getDistressed(qenEnums::ENGLAND));
  setClock(1000);
  b->setDistressed(qenEnums::ENGLAND);
  b->setDistressed(qenEnums::FRANCE);  // no side: nothing
  setClock(1000 + 120'000);
  EXPECT_TRUE(b->getDistressed(qenEnums::ENGLAND)) << "exactly the distress time ago still counts";
  setClock(1000 + 120'001);
  EXPECT_FALSE(b->getDistressed(qenEnums::ENGLAND));
}

TEST_F(AdHocInfoTest, JoinCountsAndTheOwnPrompt) {
  g_pCombatConfig = nullptr;
  igSmartPointer<qenAdHocInfo> b = battle();
  const igSmartPointer<qenCombatConfig> defaults = qenCombatConfig::_instantiateRef();
  EXPECT_EQ(b->getCanJoinCount(qenEnums::ENGLAND), 0) << "no configuration: no places";
  g_pCombatConfig = defaults;
  for (int64_t id = 1; id <= 5; ++id) b->addPlayer(mapping(id).get(), qenEnums::ENGLAND, *defaults);
  EXPECT_EQ(b->getCanJoinCount(qenEnums::ENGLAND), 1);
  EXPECT_EQ(b->getCanJoinCount(qenEnums::SPAIN), 10) << "the defender is outnumbered";
  b->addReinforcement(mapping(9).get(), qenEnums::ENGLAND);
  b->setAutoJoinPromptActive(9, true);
  EXPECT_EQ(b->getParticipantCount(qenEnums::ENGLAND, false), 6);
  EXPECT_EQ(b->getCanJoinCount(qenEnums::ENGLAND), 0) << "never below 0";

  auto prompted = captain(9, qenEnums::ENGLAND);
  auto other = captain(10, qenEnums::ENGLAND);
  b->setPvp(true);
  b->setInitialGSLimit(1000);
  EXPECT_TRUE(b->playerCanJoin(prompted.get(), -1)) << "his own prompt does not count against him";
  EXPECT_FALSE(b->playerCanJoin(other.get(), -1));
  b->setAutoJoinPromptActive(77, true);
  EXPECT_TRUE(
      LogCapture::contains("Unable to find a reinforcement mapping for character 77 in AdHoc Underway ID -1 "
                           "in setAutoJoinPromptActive()"));
}

TEST_F(AdHocInfoTest, TheJoinTestInOrder) {
  struct Case {
    const char* name;
    bool pvp;
    int64_t lockAgo;  // -1: never locks
    bool distressed;
    bool sameGroup;
    bool removed;
    int sides;  // sides before the joiner's (France) own
    bool allowed;
  };
  const Case cases[] = {
      {"against AI, his group fights", false, -1, false, true, false, 2, true},
      {"against AI, no group of his", false, -1, false, false, false, 2, false},
      {"against AI, locked", false, 0, false, true, false, 2, false},
      {"against AI, locked but distressed", false, 0, true, false, false, 2, true},
      {"player versus player, open", true, -1, false, false, false, 2, true},
      {"player versus player, locked", true, 0, true, false, false, 2, false},
      {"player versus player, removed before", true, -1, false, false, true, 2, false},
      {"player versus player, too many nations", true, -1, false, false, false, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenAdHocInfo> b = battle();
    b->setPvp(c.pvp);
    if (c.lockAgo >= 0) b->setStartTime(now - c.lockAgo, 0);
    const qenEnums::Nation nations[] = {qenEnums::ENGLAND, qenEnums::SPAIN, qenEnums::PIRATE, qenEnums::DUTCH,
                                        qenEnums::CARIB};
    for (int i = 0; i < c.sides; ++i) b->addPlayer(mapping(100 + i, 1, 1, 55).get(), nations[i], *g_pCombatConfig);
    if (c.distressed || c.removed) {
      b->addPlayer(mapping(42).get(), qenEnums::FRANCE, *g_pCombatConfig);
      if (c.distressed) b->setDistressed(qenEnums::FRANCE);
      if (c.removed) b->removePlayer(7);
    }
    if (c.removed) {
      b->addPlayer(mapping(7).get(), qenEnums::FRANCE, *g_pCombatConfig);
      b->removePlayer(7);
    }
    auto joiner = captain(7, qenEnums::FRANCE, c.sameGroup ? 55 : 56);
    EXPECT_EQ(b->playerCanJoin(joiner.get(), -1), c.allowed);
  }
  igSmartPointer<qenAdHocInfo> b = battle();
  b->addPlayer(mapping(7).get(), qenEnums::FRANCE, *g_pCombatConfig);
  EXPECT_FALSE(b->playerCanJoin(captain(7, qenEnums::FRANCE).get(), -1)) << "already fighting";
  auto noCaptain = captain(8, qenEnums::FRANCE);
  noCaptain->setCaptainInfo(nullptr);
  EXPECT_FALSE(b->playerCanJoin(noCaptain.get(), -1));
  EXPECT_FALSE(b->playerCanJoin(nullptr, -1));
}

TEST_F(AdHocInfoTest, OneAgainstOneAndTheOutnumberedDefender) {
  g_pCombatConfig->setBattleStartTimerDuration(100);
  igSmartPointer<qenAdHocInfo> b = battle();
  b->addPlayer(mapping(1).get(), qenEnums::ENGLAND, *g_pCombatConfig);
  b->addPlayer(mapping(2).get(), qenEnums::SPAIN, *g_pCombatConfig);
  EXPECT_TRUE(b->get1v1());
  b->addPlayer(mapping(3).get(), qenEnums::ENGLAND, *g_pCombatConfig);
  EXPECT_FALSE(b->get1v1()) << "a second player clears it while the timer runs";
  EXPECT_FALSE(b->defenderOutnumbered());
  b->addPlayer(mapping(4).get(), qenEnums::ENGLAND, *g_pCombatConfig);
  EXPECT_TRUE(b->defenderOutnumbered()) << "three against one";
  igSmartPointer<qenAISpawn> spawn = qenAISpawn::_instantiateRef();
  b->addAI(spawn.get(), qenEnums::FRANCE);
  EXPECT_FALSE(b->defenderOutnumbered()) << "any AI ship clears it";

  igSmartPointer<qenAdHocInfo> duel = battle(200);
  duel->addPlayer(mapping(1).get(), qenEnums::ENGLAND, *g_pCombatConfig);
  duel->addPlayer(mapping(2).get(), qenEnums::SPAIN, *g_pCombatConfig);
  EXPECT_FALSE(duel->get1v1()) << "after the start timer nothing is recomputed";
  igSmartPointer<qenAdHocInfo> early = battle();
  early->addPlayer(mapping(1).get(), qenEnums::ENGLAND, *g_pCombatConfig);
  early->addPlayer(mapping(2).get(), qenEnums::SPAIN, *g_pCombatConfig);
  early->setStartTime(now - 200, -1);
  EXPECT_TRUE(early->get1v1());
  EXPECT_EQ(early->getCanJoinCount(qenEnums::ENGLAND), 0) << "a duel whose timer ran out takes nobody";
  EXPECT_FALSE(early->playerCanJoin(captain(5, qenEnums::ENGLAND).get(), -1));
}

TEST_F(AdHocInfoTest, ReinforcementsRemovalsAndGroupStrength) {
  igSmartPointer<qenAdHocInfo> b = battle();
  b->assignSpawnPoints(qenEnums::ENGLAND, "EnglandStart", "EnglandLate");
  b->addPlayer(mapping(1, 10, 10).get(), qenEnums::ENGLAND, *g_pCombatConfig);
  b->getSide(qenEnums::ENGLAND)->setInitialHeading(1.5f);
  b->addReinforcement(mapping(2, 3, 4).get(), qenEnums::ENGLAND);

  EXPECT_EQ(b->bringInReinforcement(1, qenEnums::ENGLAND, 5, 5, -1, *g_pCombatConfig), nullptr);
  EXPECT_TRUE(LogCapture::contains("Player 1 already in ad hoc, can't join as reinforcement."));

  igSmartPointer<qenPlayerLocationMapping> joined =
      b->bringInReinforcement(2, qenEnums::ENGLAND, 8, 0, 66, *g_pCombatConfig);
  ASSERT_NE(joined, nullptr);
  EXPECT_TRUE(LogCapture::contains("Removing reinforcement mapping for player 2"));
  EXPECT_EQ(joined->getShipLevel(), 4) << "a ship level of 0 keeps the mapping's";
  EXPECT_EQ(joined->getHeading(), 1.5f);
  EXPECT_STREQ(joined->getPlacerName(), "EnglandStart");
  EXPECT_EQ(b->getSide(qenEnums::ENGLAND)->getReinforcements()->getCount(), 0);
  EXPECT_EQ(b->getSide(qenEnums::ENGLAND)->getGroupStrength(), 32);
  EXPECT_TRUE(b->hasGroup(66));
  EXPECT_FALSE(b->hasGroup(-1)) << "even though player 1 has no group";

  igSmartPointer<qenPlayerLocationMapping> fresh =
      b->bringInReinforcement(3, qenEnums::FRANCE, 2, 2, -1, *g_pCombatConfig);
  ASSERT_NE(fresh, nullptr) << "no reinforcement mapping: a fresh one";
  EXPECT_EQ(fresh->getPlacerName(), nullptr) << "France has no spawn point";
  EXPECT_EQ(b->getPlayerCount(), 3);

  EXPECT_TRUE(b->removePlayer(1));
  EXPECT_FALSE(b->removePlayer(1));
  EXPECT_EQ(b->getSide(qenEnums::ENGLAND)->getGroupStrength(), 32) << "removal keeps the strength";
  b->removePlayerGSC(2);
  EXPECT_EQ(b->getSide(qenEnums::ENGLAND)->getGroupStrength(), 20);
  const int64_t big = int64_t{1} << 33;
  b->setUnderwayID(big);
  b->removePlayerGSC(big);
  EXPECT_TRUE(LogCapture::has("for character 8589934592 from Adhoc 8589934592, but could not find"));
  b->setPlayerGroupID(big, 1);
  EXPECT_TRUE(
      LogCapture::contains("Unable to find a player mapping for character 8589934592 in AdHoc Underway ID 8589934592"));

  igSmartPointer<qenAISpawn> spawn = qenAISpawn::_instantiateRef();
  spawn->setSide("Navy");
  spawn->setShipLevel(7);
  b->addAI(spawn.get(), qenEnums::SPAIN);
  EXPECT_FALSE(b->removeAI("navy", 6));
  EXPECT_TRUE(b->removeAI("NAVY", 7));
  EXPECT_EQ(b->getSide(qenEnums::SPAIN)->getAIs()->getCount(), 0);
}

TEST_F(AdHocInfoTest, GroupStrengthLimitsAndPlacement) {
  const struct {
    std::vector<int> strengths;
    int lowest;
  } cases[] = {{{0, 7}, 7}, {{7, 0}, 0}, {{5, 9}, 5}, {{}, 0}};
  for (const auto& c : cases) {
    igSmartPointer<qenAdHocInfo> b = qenAdHocInfo::_instantiateRef();
    for (int s : c.strengths) {
      igSmartPointer<qenBattleSide> side = qenBattleSide::_instantiateRef();
      side->setGroupStrength(s);
      b->getSides()->append(side.get(), true);
    }
    EXPECT_EQ(b->getLowestGroupStrength(), c.lowest);
  }

  auto small = captain(1, qenEnums::ENGLAND);
  small->groupStrength = 12;
  auto large = captain(2, qenEnums::SPAIN);
  large->groupStrength = 30;
  igSmartPointer<qenAdHocInfo> b = battle();
  b->setInitialGSLimit(small.get(), nullptr);
  EXPECT_EQ(b->getInitialGSLimit(), 12);
  b->setInitialGSLimit(small.get(), large.get());
  EXPECT_EQ(b->getInitialGSLimit(), 30);

  b->addPlayer(mapping(1, 10, 10).get(), qenEnums::ENGLAND, *g_pCombatConfig);
  b->addPlayer(mapping(2, 20, 20).get(), qenEnums::SPAIN, *g_pCombatConfig);
  b->setFinalGSLimit();
  EXPECT_EQ(b->getFinalGSLimit(), 0) << "the start timer still runs";
  b->setStartTime(now - 100, -1);
  b->setFinalGSLimit();
  EXPECT_EQ(b->getFinalGSLimit(), 40);

  b->setPvp(true);
  b->assignSpawnPoints(qenEnums::SPAIN, "Early", "Late");
  b->addReinforcement(mapping(3).get(), qenEnums::SPAIN);
  EXPECT_STREQ(b->bringInReinforcement(3, qenEnums::SPAIN, 1, 1, -1, *g_pCombatConfig)->getPlacerName(), "Late");
  EXPECT_EQ(b->getSpawnPointNames()->getCount(), qenEnums::SPAIN + 1);
  EXPECT_EQ(b->getSpawnPointNames()->get(qenEnums::ENGLAND), nullptr);
}

TEST_F(AdHocInfoTest, TheListKeepsOneBattlePerEncounterInstance) {
  igSmartPointer<qenAdHocInfoList> list = qenAdHocInfoList::_instantiateRef();
  auto make = [](const char* encounter, int inst) {
    igSmartPointer<qenAdHocInfo> b = qenAdHocInfo::_instantiateRef();
    b->setEncounter(encounter);
    b->setEncounterInst(inst);
    return b;
  };
  igSmartPointer<qenAdHocInfo> first = make("Ambush", 1);
  EXPECT_EQ(list->addAdHoc(first), first);
  EXPECT_EQ(list->addAdHoc(make("Ambush", 1)), first);
  EXPECT_NE(list->addAdHoc(make("ambush", 1)), first) << "names compare exactly";
  EXPECT_NE(list->addAdHoc(make("Ambush", 2)), first);
  EXPECT_EQ(list->getCount(), 3);
}

// Every field replicates but the references to objects that are not shared (tweaker, respawn
// description, placer-name lists), which have no replicated form.
TEST_F(AdHocInfoTest, ReplicatedFieldsAreTheValuesAndSharedLists) {
  qenSharedMeta* classData = addClass(390, qenAdHocInfo::getClassMetaSafe());
  std::vector<std::string> expected;
  for (const char* name : {"_encounter",
                           "_room",
                           "_flashPoint",
                           "_windRadians",
                           "_windSpeed",
                           "_originRoomID",
                           "_sides",
                           "_encounterInst",
                           "_underwayID",
                           "_startTime",
                           "_lockTime",
                           "_removedList",
                           "_pvp",
                           "_1v1",
                           "_attacker",
                           "_defender",
                           "_defenderOutnumbered",
                           "_autoJoinUniqueID",
                           "_initialGSLimit",
                           "_finalGSLimit"})
    expected.push_back(std::string(name) + " 1 1 1");
  EXPECT_EQ(replicatedFieldsOf(classData), expected);
}

}  // namespace adHocInfoTest
