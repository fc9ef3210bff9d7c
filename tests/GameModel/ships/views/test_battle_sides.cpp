// Battle sides and the players on them: average level and open join prompts, group strength that
// only rises, the packed form of a side (its fields, then its three lists) and of the player
// list the reinforcements call carries, and the lists travelling whole in create and update
// messages. Skirmish teams name themselves by their enumerator.
#include <limits>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/views/qenBattleSide.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace battleSidesTest {

igSmartPointer<qenPlayerLocationMapping> player(int64_t characterId, int level, int shipLevel = 0,
                                                bool promptOpen = false) {
  igSmartPointer<qenPlayerLocationMapping> mapping = qenPlayerLocationMapping::_instantiateRef();
  mapping->setCharacterID(characterId);
  mapping->setLevel(level);
  mapping->setShipLevel(shipLevel);
  mapping->setAutoJoinPromptActive(promptOpen);
  return mapping;
}

igSmartPointer<qenAISpawn> aiShip(int shipLevel) {
  igSmartPointer<qenAISpawn> spawn = qenAISpawn::_instantiateRef();
  spawn->setShipLevel(shipLevel);
  return spawn;
}

// Runs with a combat configuration whose AI multiplier is 1.5; puts back the one before.
class BattleSidesTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    _saved = g_pCombatConfig;
    g_pCombatConfig = qenCombatConfig::_instantiateRef();
    g_pCombatConfig->setAiGroupStrengthMult(1.5f);
  }
  void TearDown() override {
    g_pCombatConfig = _saved;
    GameModelTest::TearDown();
  }

 private:
  igSmartPointer<qenCombatConfig> _saved;
};

TEST_F(BattleSidesTest, SidesTeamsAndPlayerMappingsHaveTheirFieldsInOrder) {
  const std::vector<ClassShape> shapes = {
      {&qenSkirmishBattleSide::getClassMetaSafe,
       "qenSkirmishBattleSide",
       "qenBattleSide",
       false,
       {"_skirmishSide:igEnumMetaField"}},
      {&qenSkirmishBattleSideList::getClassMetaSafe,
       "qenSkirmishBattleSideList",
       "qenSharedStupidObjectList",
       false,
       {}},
      // The mapping's own fields are checked with the combat classes.
      {&qenPlayerLocationMappingList::getClassMetaSafe,
       "qenPlayerLocationMappingList",
       "qenPacketObjectList",
       false,
       {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  igSmartPointer<qenPlayerLocationMapping> mapping = qenPlayerLocationMapping::_instantiateRef();
  EXPECT_EQ(mapping->getCharacterID(), -1);
  EXPECT_EQ(mapping->getGroupID(), -1);
  EXPECT_STREQ(mapping->getPlacerName(), "");
  igSmartPointer<qenSkirmishBattleSide> team = qenSkirmishBattleSide::_instantiateRef();
  EXPECT_EQ(team->getSkirmishSide(), SKIRMISH_SIDE_NONE);
}

TEST_F(BattleSidesTest, AverageLevelCountsPlayersAIShipsAndReinforcementsWithAnOpenPrompt) {
  struct Reinforcement {
    int level;
    bool promptOpen;
  };
  struct Case {
    const char* name;
    std::vector<int> playerLevels;
    std::vector<int> aiShipLevels;
    std::vector<Reinforcement> reinforcements;
    int average;
    int openPrompts;
  };
  const std::vector<Case> cases = {
      {"an empty side", {}, {}, {}, 0, 0},
      {"a half rounds up", {10, 11}, {}, {}, 11, 0},
      {"below a half rounds down", {10, 10, 11}, {}, {}, 10, 0},
      {"AI ships count by ship level", {10}, {20}, {}, 15, 0},
      {"a closed prompt counts nowhere", {10}, {}, {{40, false}}, 10, 0},
      {"an open prompt counts in both", {10}, {}, {{40, true}, {90, false}}, 25, 1},
      {"reinforcements alone", {}, {}, {{7, true}, {8, true}}, 8, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenBattleSide> side = qenBattleSide::_instantiateRef();
    int64_t id = 1;
    for (int level : c.playerLevels) side->getPlayers()->append(player(id++, level).get());
    for (int level : c.aiShipLevels) side->getAIs()->append(aiShip(level).get());
    for (const Reinforcement& r : c.reinforcements)
      side->getReinforcements()->append(player(id++, r.level, 0, r.promptOpen).get());
    EXPECT_EQ(side->getAverageLevel(), c.average);
    EXPECT_EQ(side->getNumActiveAutoJoinPrompts(), c.openPrompts);
  }
}

TEST_F(BattleSidesTest, GroupStrengthOnlyRisesUntilAPlayersContributionIsRemoved) {
  ASSERT_NE(addClass(62, qenBattleSide::getClassMetaSafe()), nullptr);  // so that changes mark it dirty
  igSmartPointer<qenBattleSide> side = qenBattleSide::_instantiateRef();
  side->updateGroupStrength();
  EXPECT_EQ(side->getGroupStrength(), 0) << "an empty side's sum 0 is not greater";
  EXPECT_FALSE(side->getFlag(SO_UpdateDirty));

  igSmartPointer<qenPlayerLocationMapping> captain = player(5, 20, 6);
  side->getPlayers()->append(captain.get());
  side->getAIs()->append(aiShip(7).get());                           // 7 × 1.5 = 10.5, truncated
  side->getReinforcements()->append(player(6, 50, 50, true).get());  // never counts
  side->updateGroupStrength();
  EXPECT_EQ(side->getGroupStrength(), 26 + 10);
  EXPECT_TRUE(side->getFlag(SO_UpdateDirty));

  side->getPlayers()->removeByValue(captain.get());
  side->updateGroupStrength();
  EXPECT_EQ(side->getGroupStrength(), 36) << "a player leaving lowers nothing by itself";
  side->removePlayerGSC(captain.get());
  EXPECT_EQ(side->getGroupStrength(), 10);
  side->updateGroupStrength();
  EXPECT_EQ(side->getGroupStrength(), 10) << "the recomputed sum is not greater";
}

TEST_F(BattleSidesTest, LevelsFromAPeerSaturateInsteadOfOverflowing) {
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  constexpr int kMin = std::numeric_limits<int32_t>::min();
  igSmartPointer<qenBattleSide> side = qenBattleSide::_instantiateRef();
  igSmartPointer<qenPlayerLocationMapping> strong = player(1, kMax, kMax);
  side->getPlayers()->append(strong.get());
  side->getPlayers()->append(player(2, kMax, kMax).get());
  side->getAIs()->append(aiShip(kMax).get());
  side->updateGroupStrength();
  EXPECT_EQ(side->getGroupStrength(), kMax);
  EXPECT_EQ(side->getAverageLevel(), kMax);
  side->setGroupStrength(-2000000000);
  side->removePlayerGSC(strong.get());
  EXPECT_EQ(side->getGroupStrength(), kMin);
}

TEST_F(BattleSidesTest, PlayersAreFoundByCharacterFirstEntryFirst) {
  igSmartPointer<qenBattleSide> side = qenBattleSide::_instantiateRef();
  EXPECT_EQ(side->findPlayer(-1), nullptr);
  igSmartPointer<qenPlayerLocationMapping> first = player(9, 1);
  side->getPlayers()->append(player(4, 1).get());
  side->getPlayers()->append(first.get());
  side->getPlayers()->append(player(9, 2).get());
  side->getReinforcements()->append(player(12, 1).get());
  EXPECT_EQ(side->findPlayer(9), first.get());
  EXPECT_EQ(side->getPlayers()->findMapping(9), first.get());
  EXPECT_EQ(side->findPlayer(12), nullptr) << "reinforcements are not players";
  EXPECT_EQ(side->getReinforcements()->findMapping(12)->getCharacterID(), 12);
}

// Expected bytes of one player mapping: every field a data block, the placer name a string.
void putPlayer(CPackedData& out, const qenPlayerLocationMapping* p) {
  const auto block = [&out](auto value) { out.PutData(&value, sizeof value); };
  block(p->getCharacterID());
  out.PutString(p->getPlacerName());
  const igVec3f position = p->getPosition();
  out.PutData(&position, sizeof position);
  block(p->getHeading());
  block(p->getLevel());
  block(p->getShipLevel());
  block(p->getGroupID());
  block(static_cast<uint8_t>(p->getPostAdHocPvPFlag()));
  block(static_cast<uint8_t>(p->getAutoJoin()));
  block(static_cast<uint8_t>(p->getAutoJoinPromptActive()));
}

igSmartPointer<qenPlayerLocationMapping> placedPlayer() {
  igSmartPointer<qenPlayerLocationMapping> p = player(0x0102030405060708, 31, 4, true);
  p->setPlacerName("NorthEntry");
  p->setPosition(igVec3f{1.0f, -2.0f, 3.5f});
  p->setHeading(1.25f);
  p->setGroupID(77);
  p->setAutoJoin(true);
  return p;
}

TEST_F(BattleSidesTest, ASidePacksItsOwnFieldsThenItsThreeLists) {
  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged);
    igSmartPointer<qenSkirmishBattleSide> team = qenSkirmishBattleSide::_instantiateRef();
    team->setLocalId(44);  // the shared object's own part is not in the packed form
    team->setNation(qenEnums::SPAIN);
    team->setInitialHeading(0.5f);
    team->setDistressedTime(123456789);
    team->setIndex(3);
    team->setGroupStrength(41);
    team->setSkirmishSide(SKIRMISH_SIDE_BLUE);
    igSmartPointer<qenPlayerLocationMapping> placed = placedPlayer();
    team->getReinforcements()->append(placed.get());
    team->getAIs()->append(aiShip(9).get());

    CPackedData packet;
    packet.setDebug(tagged);
    team->pack(&packet);

    CPackedData expected;
    expected.setDebug(tagged);
    const auto block = [&expected](auto value) { expected.PutData(&value, sizeof value); };
    block(int32_t{qenEnums::SPAIN});
    block(0.5f);
    block(int64_t{123456789});
    block(uint16_t{3});
    block(int32_t{41});
    block(int32_t{SKIRMISH_SIDE_BLUE});
    expected.PutUint16(0);  // players
    expected.PutUint16(1);  // reinforcements
    putPlayer(expected, placed.get());
    CPackedData spawns;
    spawns.setDebug(tagged);
    team->getAIs()->pack(&spawns);
    const std::string head = bytesOf(expected);
    ASSERT_EQ(bytesOf(packet).substr(0, head.size()), head);
    EXPECT_EQ(bytesOf(packet).substr(head.size()), bytesOf(spawns).substr(1)) << "the AI ships last";

    // Read into a team that held other entries: each list is replaced.
    igSmartPointer<qenSkirmishBattleSide> copy = qenSkirmishBattleSide::_instantiateRef();
    copy->getPlayers()->append(player(1, 1).get());
    copy->getReinforcements()->append(player(2, 2).get());
    CPackedData received(packet.data(), static_cast<int>(packet.size()));
    copy->unpack(&received);
    EXPECT_FALSE(received.getReadErrorFlag());
    EXPECT_EQ(received.GetGetIndex(), packet.size());
    EXPECT_EQ(copy->getLocalId(), -1);
    EXPECT_EQ(copy->getNation(), qenEnums::SPAIN);
    EXPECT_EQ(copy->getDistressedTime(), 123456789);
    EXPECT_EQ(copy->getIndex(), 3);
    EXPECT_EQ(copy->getGroupStrength(), 41);
    EXPECT_EQ(copy->getSkirmishSide(), SKIRMISH_SIDE_BLUE);
    EXPECT_EQ(copy->getPlayers()->getCount(), 0);
    ASSERT_EQ(copy->getReinforcements()->getCount(), 1);
    const qenPlayerLocationMapping* read = copy->getReinforcements()->get(0);
    EXPECT_TRUE(read->isAlikeDeep(placed.get()));
    ASSERT_EQ(copy->getAIs()->getCount(), 1);
    EXPECT_EQ(copy->getAIs()->get(0)->getShipLevel(), 9);
  }
}

TEST_F(BattleSidesTest, TheReinforcementsListTravelsByContents) {
  igSmartPointer<qenPlayerLocationMappingList> list = qenPlayerLocationMappingList::_instantiateRef();
  igSmartPointer<qenPlayerLocationMapping> placed = placedPlayer();
  list->append(placed.get());
  list->append(player(8, 2).get());
  CPackedData packet;
  w_qenPlayerLocationMappingListRef::put(packet, list.get());
  CPackedData expected;
  expected.PutUint16(2);
  putPlayer(expected, placed.get());
  putPlayer(expected, list->get(1));
  EXPECT_EQ(bytesOf(packet), bytesOf(expected));

  CPackedData received(packet.data(), static_cast<int>(packet.size()));
  bool malformed = false;
  igSmartPointer<qenPlayerLocationMappingList> copy = w_qenPlayerLocationMappingListRef::get(received, malformed);
  EXPECT_FALSE(malformed);
  ASSERT_EQ(copy->getCount(), 2);
  EXPECT_TRUE(copy->get(0)->isAlikeDeep(placed.get()));
  EXPECT_EQ(copy->findMapping(8), copy->get(1));
  EXPECT_EQ(w_qenPlayerLocationMappingListRef::text, "qenPlayerLocationMappingListRef");
}

TEST_F(BattleSidesTest, CreateAndUpdateMessagesCarryTheListsWhole) {
  ASSERT_NE(addClass(62, qenBattleSide::getClassMetaSafe()), nullptr);
  igSmartPointer<qenBattleSide> sender = qenBattleSide::_instantiateRef();
  sender->setLocalId(7);
  sender->setNation(qenEnums::FRANCE);
  sender->getPlayers()->append(player(1, 10, 2).get());
  sender->getPlayers()->append(player(2, 12, 3).get());
  sender->getReinforcements()->append(player(3, 5, 1, true).get());
  sender->getAIs()->append(aiShip(4).get());

  std::vector<char> createBytes;
  auto create = receive(*sender->buildCreatePacket(nullptr), createBytes);
  auto* receiver = static_cast<qenBattleSide*>(qenSharedObject::createFromPacket(create.get()));
  ASSERT_NE(receiver, nullptr);
  EXPECT_EQ(create->GetGetIndex(), createBytes.size());
  EXPECT_EQ(receiver->getNation(), qenEnums::FRANCE);
  EXPECT_EQ(receiver->getPlayers()->getCount(), 2);
  EXPECT_EQ(receiver->getNumActiveAutoJoinPrompts(), 1);
  EXPECT_EQ(receiver->getAIs()->getCount(), 1);
  EXPECT_EQ(receiver->getAverageLevel(), 8);  // 10, 12, 5 and the AI ship's 4

  // The server empties its reinforcements and replaces a player.
  sender->getReinforcements()->removeAll();
  sender->getPlayers()->remove(0);
  sender->getPlayers()->append(player(9, 30).get());
  sender->setGroupStrength(55);
  sender->markNetworkDirty();
  std::vector<char> updateBytes;
  auto update = receive(*sender->buildUpdatePacket(nullptr), updateBytes);
  EXPECT_EQ(qenSharedObject::updateFromPacket(update.get()), receiver);
  EXPECT_EQ(update->GetGetIndex(), updateBytes.size());
  EXPECT_EQ(receiver->getGroupStrength(), 55);
  EXPECT_EQ(receiver->getReinforcements()->getCount(), 0) << "an emptied list arrives empty";
  ASSERT_EQ(receiver->getPlayers()->getCount(), 2);
  EXPECT_EQ(receiver->getPlayers()->get(0)->getCharacterID(), 2);
  EXPECT_EQ(receiver->findPlayer(9)->getLevel(), 30);
  EXPECT_EQ(receiver->findPlayer(1), nullptr);
}

TEST_F(BattleSidesTest, ATeamIsNamedByItsFirstEnumerator) {
  const struct {
    qenSkirmishSide side;
    const char* name;
  } cases[] = {
      {SKIRMISH_SIDE_NONE, "SKIRMISH_SIDE_NONE"}, {SKIRMISH_SIDE_FIRST, "SKIRMISH_SIDE_RED"},
      {SKIRMISH_SIDE_BLUE, "SKIRMISH_SIDE_BLUE"}, {SKIRMISH_SIDE_YELLOW, "SKIRMISH_SIDE_YELLOW"},
      {SKIRMISH_SIDE_MAX, "SKIRMISH_SIDE_MAX"},   {static_cast<qenSkirmishSide>(9), nullptr},
  };
  igSmartPointer<qenSkirmishBattleSide> team = qenSkirmishBattleSide::_instantiateRef();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    team->setSkirmishSide(c.side);
    const igStringRef name = team->getSideName();
    if (c.name == nullptr) {
      EXPECT_TRUE(name.isNull());
    } else {
      EXPECT_STREQ(name.c_str(), c.name);
    }
  }
  EXPECT_STREQ(getqenSkirmishSideMetaEnum()->getName(), "qenSkirmishSide");
}

}  // namespace battleSidesTest
