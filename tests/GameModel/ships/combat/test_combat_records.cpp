// The crew's whole sailors, battery masks, boarding counters as listeners hear them, the combat
// messages' references, and group strength from levels, ships, players and AI spawns to the
// open-sea and ad hoc decisions.
#include <limits>

#include "CombatTestSupport.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/encounters/qenAdHocInfo.h"
#include "GameModel/encounters/qenBattleParticipants.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/combat/qenCombatMessages.h"
#include "GameModel/ships/combat/qenGroupStrength.h"
#include "GameModel/ships/combatant/qenCrew.h"
#include "GameModel/ships/weapons/qenBatterySelection.h"
#include "GameModel/ships/weapons/qenBoardingInfo.h"
#include "NetBase/util/SharedTools.h"

using namespace Zez;
using namespace Zez::Qen;

namespace combatRecordsTest {

// A crew over a summary whose pool 1 sits at `value` of at most 100, not recovering.
struct CrewFixture {
  igSmartPointer<qenTestPoolHandler> handler = qenTestPoolHandler::_instantiateRef();
  igSmartPointer<qenCombatPoolSummary> summary = qenCombatPoolSummary::_instantiateRef();
  igSmartPointer<qenCrew> crew = qenCrew::_instantiateRef();
  explicit CrewFixture(float value) {
    summary->initialize(handler.get(), 2, false);
    crew->initialize(summary.get());
    crew->setHealthy(value);
  }
};

TEST_F(CombatTest, CrewCountsWholeSailorsRoundedUp) {
  CrewFixture f(10.2f);
  EXPECT_EQ(f.crew->getHealthy(), 11);
  EXPECT_FLOAT_EQ(f.crew->getMaxCrew(), 100);

  f.crew->setHealthy(10.0f);
  EXPECT_EQ(f.crew->injureCrew(0.5f), 0) << "9.5 still counts as 10";
  EXPECT_FLOAT_EQ(f.crew->getValue(), 9.5f);
  EXPECT_EQ(f.crew->injureCrew(0.5f), 1);
  EXPECT_EQ(f.crew->getHealthy(), 9);
  for (float none : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_EQ(f.crew->healCrew(none), 0);
    EXPECT_EQ(f.crew->injureCrew(none), 0);
  }
  EXPECT_FLOAT_EQ(f.crew->getValue(), 9.0f);
  EXPECT_EQ(f.crew->healCrew(95.0f), 91) << "the maximum bounds the heal";
  EXPECT_EQ(f.crew->injureCrew(250.0f), 100) << "zero bounds the injury";

  igSmartPointer<qenCrew> unbound = qenCrew::_instantiateRef();
  EXPECT_EQ(unbound->getHealthy(), 0);
  EXPECT_EQ(unbound->getMaxCrew(), 0.0f);
  EXPECT_TRUE(LogCapture::contains("Called qenCrew::getValue before crew was initialized."));
  EXPECT_TRUE(LogCapture::contains("Called qenCrew::getMaxCrew before crew was initialized."));
}

TEST_F(CombatTest, BatteryMaskAtBothEndsAndOutsideIt) {
  igSmartPointer<qenBatterySelection> selection = qenBatterySelection::_instantiateRef();
  selection->setSelected(3, true);
  EXPECT_EQ(selection->getSelectedBatteries(), 0x8u);
  selection->setSelected(3, false);
  EXPECT_EQ(selection->getSelectedBatteries(), 0u);
  selection->setSelected(0, true);
  selection->setSelected(31, true);
  EXPECT_EQ(selection->getSelectedBatteries(), 0x80000001u);
  EXPECT_TRUE(selection->getSelected(31));
  EXPECT_FALSE(selection->getSelected(30));

  for (int outside : {-1, 32, 40}) {
    selection->setSelected(outside, true);
    EXPECT_FALSE(selection->getSelected(outside));
  }
  EXPECT_EQ(selection->getSelectedBatteries(), 0x80000001u) << "an index outside 0-31 changes nothing";
  EXPECT_TRUE(LogCapture::contains("Invalid battery id, 32, in qenRuleParameters::setBatterSelected"));
  EXPECT_TRUE(LogCapture::contains("Invalid battery id, -1, in qenRuleParameters::getBatterySelected"));

  LogCapture::lines().clear();
  selection->setShowSyslogs(true);
  selection->setSelected(2, true);
  selection->setSelectedBatteries(0x10);
  EXPECT_TRUE(LogCapture::contains("Setting battery 2 to selected, mask = 80000005.")) << LogCapture::dump();
  EXPECT_TRUE(LogCapture::contains("Setting battery selection mask to 10."));
}

TEST_F(CombatTest, BoardingCountersSendAtOnceAndPlainSettersDoNot) {
  addClass(96, qenBoardingInfo::getClassMeta());
  igSmartPointer<qenBoardingInfo> info = qenBoardingInfo::_instantiateRef();
  igSmartPointer<qenTestUpdateListener> listener = qenTestUpdateListener::_instantiateRef();
  info->addListener(listener);

  info->setWaves(1);
  info->setTotalBoarders(6);
  info->setSideID(2);
  EXPECT_TRUE(listener->seen.empty()) << "plain setters neither mark nor send";

  info->useWave(4);
  ASSERT_EQ(listener->seen.size(), 1u) << "one update for the wave and its boarders";
  EXPECT_EQ(listener->seen.back(), (std::vector<int>{0, 0, 4}));

  info->addWaves(2);
  info->removeWaves(5);
  EXPECT_EQ(listener->seen.back(), (std::vector<int>{0, 2, 4}));
  const size_t before = listener->seen.size();
  info->setBoarderCount(4);
  EXPECT_EQ(listener->seen.size(), before) << "an unchanged count sends nothing";
  info->setBoarderCount(5);
  EXPECT_EQ(listener->seen.back(), (std::vector<int>{0, 2, 5}));
  info->removeListener(listener);
}

TEST_F(CombatTest, MessagesHoldTheirReferencesForTheirLifetime) {
  igSmartPointer<qenGroupTestView> ship = qenGroupTestView::_instantiateRef();
  const int before = ship->getRefCount();
  {
    igSmartPointer<qenMsgBoarded> boarded = qenMsgBoarded::_instantiateRef();
    boarded->setVictor(ship.get());
    boarded->setLoser(ship.get());
    EXPECT_EQ(ship->getRefCount(), before + 2);
    igSmartPointer<qenMsgBeginSink> sink = qenMsgBeginSink::_instantiateRef();
    sink->setShip(ship.get());
    EXPECT_EQ(sink->getShip(), ship.get());
  }
  EXPECT_EQ(ship->getRefCount(), before);
}

// --- group strength --------------------------------------------------------------------------

class GroupStrengthTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    saved = g_pCombatConfig;
    g_pCombatConfig = nullptr;
  }
  void TearDown() override {
    g_pCombatConfig = saved;
    CombatTest::TearDown();
  }
  static igSmartPointer<qenGroupTestView> ship(int strength, bool player, int shipLevel, int captainLevel,
                                               qenEnums::Nation nation) {
    igSmartPointer<qenGroupTestView> view = qenGroupTestView::_instantiateRef();
    view->groupStrength = strength;
    if (player) view->setInteractionType(qenEnums::INTERACTION_PLAYER);
    igSmartPointer<qenCombatantDeed> deed = qenCombatantDeed::_instantiateRef();
    deed->_level = shipLevel;
    view->setDeed(deed.get());
    igSmartPointer<qenCaptainInfo> captain = qenCaptainInfo::_instantiateRef();
    captain->setLevel(captainLevel);
    captain->setNation(nation);
    view->setCaptainInfo(captain.get());
    return view;
  }
  static void runningTables(float openSeaAt10, float adhocAt10) {
    g_pCombatConfig = qenCombatConfig::_instantiateRef();
    for (auto [table, ratio] : {std::pair{g_pCombatConfig->getOpenSeaEngageGSRBucketList(), openSeaAt10},
                                {g_pCombatConfig->getAdhocReinforcementGSRBucketList(), adhocAt10}}) {
      table->getBucketKeys()->append(10);
      table->getBucketValues()->append(ratio);
    }
  }
  static igSmartPointer<qenAdHocInfo> battle(bool pvp, int englandStrength, int spainStrength) {
    igSmartPointer<qenAdHocInfo> info = qenAdHocInfo::_instantiateRef();
    info->setPvp(pvp);
    for (auto [nation, strength] : {std::pair{qenEnums::ENGLAND, englandStrength}, {qenEnums::SPAIN, spainStrength}}) {
      igSmartPointer<qenBattleSide> side = qenBattleSide::_instantiateRef();
      side->setNation(nation);
      side->setGroupStrength(strength);
      info->getSides()->append(side.get(), true);
    }
    return info;
  }

  igSmartPointer<qenCombatConfig> saved;
};

TEST_F(GroupStrengthTest, ContributionsOfLevelsShipsPlayersAndSpawns) {
  EXPECT_EQ(qenGroupStrength::groupStrengthContribution(7, 5), 12);
  EXPECT_EQ(qenGroupStrength::groupStrengthContribution(ship(0, true, 4, 9, qenEnums::ENGLAND).get()), 13);
  igSmartPointer<qenGroupTestView> noCaptain = ship(0, true, 4, 9, qenEnums::ENGLAND);
  noCaptain->setCaptainInfo(nullptr);
  EXPECT_EQ(qenGroupStrength::groupStrengthContribution(noCaptain.get()), 4) << "ship level only";

  igSmartPointer<qenPlayerLocationMapping> player = qenPlayerLocationMapping::_instantiateRef();
  player->setLevel(20);
  player->setShipLevel(6);
  EXPECT_EQ(qenGroupStrength::groupStrengthContribution(player.get()), 26);

  igSmartPointer<qenAISpawn> spawn = qenAISpawn::_instantiateRef();
  spawn->setShipLevel(7);
  EXPECT_EQ(qenGroupStrength::groupStrengthContribution(spawn.get()), 7) << "a default configuration, logged";
  EXPECT_TRUE(LogCapture::contains(
      "qenGroupStrength::groupStrengthContribution: Could not find combat config, using default value."));
  g_pCombatConfig = qenCombatConfig::_instantiateRef();
  g_pCombatConfig->setAiGroupStrengthMult(1.5f);
  EXPECT_EQ(qenGroupStrength::groupStrengthContribution(spawn.get()), 10) << "10.5 truncated";

  EXPECT_EQ(qenGroupStrength::groupStrengthContribution(static_cast<const qenZoneObject*>(nullptr)), -10000);
  EXPECT_EQ(qenGroupStrength::groupStrengthContribution(static_cast<const qenPlayerLocationMapping*>(nullptr)), -10000);
  EXPECT_EQ(qenGroupStrength::groupStrengthContribution(static_cast<const qenAISpawn*>(nullptr)), -10000);
  EXPECT_EQ(LogCapture::count(LogSevAssert), 3);
}

TEST_F(GroupStrengthTest, OpenSeaEngagementByTheRatioOfTheWeakerShip) {
  const struct {
    float ratio;
    bool secondPlayer;
    bool engage;
  } cases[] = {{2.0f, true, false}, {3.0f, true, true}, {2.0f, false, true}};
  for (const auto& c : cases) {
    runningTables(c.ratio, 1.0f);
    auto a = ship(10, true, 1, 1, qenEnums::ENGLAND);
    auto b = ship(30, c.secondPlayer, 1, 1, qenEnums::SPAIN);
    EXPECT_EQ(qenGroupStrength::canOpenSeaEngage(a.get(), b.get()), c.engage) << c.ratio << " " << c.secondPlayer;
  }
  auto weak = ship(0, true, 1, 1, qenEnums::ENGLAND);
  auto strong = ship(30, true, 1, 1, qenEnums::SPAIN);
  EXPECT_FALSE(qenGroupStrength::canOpenSeaEngage(weak.get(), strong.get())) << "a strength of 0 never engages";
  auto alsoWeak = ship(0, true, 1, 1, qenEnums::SPAIN);
  EXPECT_FALSE(qenGroupStrength::canOpenSeaEngage(weak.get(), alsoWeak.get())) << "nor do two strengths of 0";

  g_pCombatConfig = nullptr;
  EXPECT_FLOAT_EQ(qenGroupStrength::openSeaEngageMaxGSR(weak.get(), strong.get()), 1.0f);
  EXPECT_TRUE(LogCapture::contains(
      "qenGroupStrength::openSeaEngageMaxGSR: Could not find combat config, using default value."));
}

TEST_F(GroupStrengthTest, AdhocReinforcementBySideStrengthsLimitsAndTimer) {
  runningTables(1.0f, 1.5f);
  auto joiner = ship(0, true, 5, 5, qenEnums::ENGLAND);  // contributes 10
  auto info = battle(true, 20, 20);
  EXPECT_FLOAT_EQ(qenGroupStrength::adhocReinforceGSR(joiner.get(), info.get()), 1.5f);
  EXPECT_FLOAT_EQ(qenGroupStrength::adhocReinforceMaxGSR(joiner.get(), info.get()), 1.5f);
  auto stranger = ship(0, true, 5, 5, qenEnums::FRANCE);
  EXPECT_EQ(qenGroupStrength::adhocReinforceGSR(stranger.get(), info.get()), -10000.0f);
  EXPECT_EQ(qenGroupStrength::adhocReinforceGSR(nullptr, info.get()), -10000.0f);

  const int64_t now = GetSecondsSinceEpoch();
  struct Case {
    const char* name;
    bool pvp;
    int64_t startedAgo;
    int initialLimit, finalLimit;
    int england;
    bool allowed;
  };
  const Case cases[] = {
      {"not player versus player", false, 0, 0, 0, 20, true},
      {"within the initial limit", true, 0, 30, 0, 20, true},
      {"over it, ratio allowed", true, 0, 25, 0, 20, true},
      {"over it, ratio refused", true, 0, 25, 0, 30, false},
      {"timer over, within the final limit", true, 1000, 0, 30, 20, true},
      {"timer over, beyond the final limit", true, 1000, 100, 29, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = battle(c.pvp, c.england, 20);
    b->setStartTime(now - c.startedAgo);
    b->setInitialGSLimit(c.initialLimit);
    b->setFinalGSLimit(c.finalLimit);
    EXPECT_EQ(qenGroupStrength::canAdhocReinforce(joiner.get(), b.get()), c.allowed);
  }
  EXPECT_TRUE(qenGroupStrength::canAdhocReinforce(stranger.get(), battle(true, 20, 20).get())) << "no side yet";
  EXPECT_FALSE(qenGroupStrength::canAdhocReinforce(nullptr, info.get()));
}

}  // namespace combatRecordsTest
