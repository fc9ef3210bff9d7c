// The battle marker: how far it is seen, and its start and joinable timers run through the pulse
// manager, with the announcements captured by a recording server peer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/missions/qenEOWaypoint.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/views/qenBattleMarker.h"
#include "NetBase/util/SharedTools.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/RPCs/RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace battleMarkerTest {

constexpr uint32_t kStartCall = 0x7774C666;
constexpr uint32_t kJoinableCall = 0xF50BF56E;

// A pulse manager of its own, the running combat configuration and the recording peer; all put
// back afterwards.
class BattleMarkerTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    savedPulse = qenPulseManager::s_instance;
    qenPulseManager::init();
    savedCombat = g_pCombatConfig;
    g_pCombatConfig = qenCombatConfig::_instantiateRef();
    peer = qenRpcTestServerPeer::_instantiateRef();
    setClock(0);
  }
  void TearDown() override {
    g_pCombatConfig = savedCombat;
    qenPulseManager::cleanup();
    qenPulseManager::s_instance = savedPulse;
    GameModelTest::TearDown();
  }

  // A battle that started `secondsAgo` seconds ago (wall clock), between players or not.
  static igSmartPointer<qenAdHocInfo> battle(int64_t secondsAgo, bool pvp) {
    igSmartPointer<qenAdHocInfo> made = qenAdHocInfo::_instantiateRef();
    made->setStartTime(GetSecondsSinceEpoch() - secondsAgo);
    made->setPvp(pvp);
    return made;
  }
  igSmartPointer<qenBattleMarker> markerFor(qenAdHocInfo* info) {
    igSmartPointer<qenBattleMarker> marker = qenBattleMarker::_instantiateRef();
    qenRpcTestServerPeer* to = peer.get();
    marker->init(info, [to]() -> qenContextObj* { return to; });
    return marker;
  }
  // Moves the frozen global clock to `seconds` and runs the pulse manager's frame there.
  void frameAt(double seconds) {
    setClock(static_cast<int64_t>(seconds * 1000.0));
    qenPulseManager::getInstance()->pulse(seconds, nullptr);
  }
  // The function ids of the calls sent so far, in order.
  std::vector<std::string> announced() const {
    std::vector<std::string> calls;
    for (const std::string& packet : peer->packets) {
      const std::string hex = rpctest::hexBytes(packet);
      if (hex.rfind(rpctest::callHeader(kStartCall), 0) == 0) {
        calls.push_back("start");
      } else if (hex.rfind(rpctest::callHeader(kJoinableCall), 0) == 0) {
        calls.push_back("joinable");
      } else {
        calls.push_back(hex);
      }
    }
    return calls;
  }

  igSmartPointer<qenPulseManager> savedPulse;
  igSmartPointer<qenCombatConfig> savedCombat;
  igSmartPointer<qenRpcTestServerPeer> peer;
};

TEST_F(BattleMarkerTest, FreshMarkerDescribesItself) {
  igSmartPointer<qenBattleMarker> marker = qenBattleMarker::_instantiateRef();
  EXPECT_TRUE(marker->getInhibitClicks());
  EXPECT_STREQ(marker->getName(), "Battle_in_progress");
  EXPECT_STREQ(marker->getMapIconName(), "mapicon_battle_marker");
  EXPECT_EQ(marker->getInteractionType(), qenEnums::INTERACTION_AI_PASSIVE);
  EXPECT_EQ(marker->getControlType(), qenEnums::ACTOR_NONE);
  EXPECT_EQ(marker->getSpawnRange(), 100.0f);
  EXPECT_EQ(marker->getExitRange(nullptr), 0.0f);
  EXPECT_EQ(marker->getDirectionRadians(), 0.0f);
}

// Non-player characters never see it; others from the visibility setting (metres × 100), and it
// is dropped 100 further for everyone; without a running configuration the defaults hold.
TEST_F(BattleMarkerTest, RangesDependOnTheObserver) {
  igSmartPointer<qenBattleMarker> marker = qenBattleMarker::_instantiateRef();
  igSmartPointer<qenEOWaypointSensor> player = qenEOWaypointSensor::_instantiateRef();
  player->setInteractionType(qenEnums::INTERACTION_PLAYER);
  igSmartPointer<qenEOWaypointSensor> npc = qenEOWaypointSensor::_instantiateRef();
  npc->setInteractionType(qenEnums::INTERACTION_AI);

  EXPECT_EQ(marker->getDetectRange(npc.get()), 0.0f);
  EXPECT_EQ(marker->getDetectRange(player.get()), 500000.0f);
  EXPECT_EQ(marker->getDetectRange(nullptr), 500000.0f);
  EXPECT_EQ(marker->getDisregardRange(npc.get()), 500100.0f);
  EXPECT_EQ(marker->getDisregardRange(player.get()), 500100.0f);

  g_pCombatConfig = nullptr;
  EXPECT_EQ(marker->getDetectRange(player.get()), 500000.0f);
  EXPECT_EQ(marker->getDisregardRange(npc.get()), 500100.0f);
}

// Set up at the battle's start: the start after about 45 seconds, the end of the joinable period
// 300 seconds after set-up, and the final limit fixed from the strongest side.
TEST_F(BattleMarkerTest, PlayerBattleAnnouncesStartThenJoinablePeriod) {
  g_pCombatConfig->setBattleStartTimerDuration(45);
  g_pCombatConfig->_battleMarkerJoinableDuration = 300;
  igSmartPointer<qenAdHocInfo> info = battle(0, true);
  for (int strength : {3, 9, 5}) {
    igSmartPointer<qenBattleSide> side = qenBattleSide::_instantiateRef();
    side->setGroupStrength(strength);
    info->getSides()->append(side.get(), true);
  }
  setClock(1500);
  igSmartPointer<qenBattleMarker> marker = markerFor(info.get());
  EXPECT_EQ(marker->getCreateTime(), 1500000000);
  EXPECT_TRUE(marker->isTimerRegistered());

  frameAt(40.0);
  EXPECT_TRUE(announced().empty());
  // The start is fixed after the wall clock passed it.
  info->setStartTime(info->getStartTime() - 46);
  frameAt(47.0);
  EXPECT_EQ(announced(), (std::vector<std::string>{"start"}));
  EXPECT_EQ(info->getFinalGSLimit(), 9);

  // Set up at 1.5 s, started at 47 after 45.5 s: 300 − 45 more seconds.
  frameAt(301.9);
  EXPECT_EQ(announced().size(), 1u);
  frameAt(302.1);
  EXPECT_EQ(announced(), (std::vector<std::string>{"start", "joinable"}));
  frameAt(2000.0);
  EXPECT_EQ(announced().size(), 2u) << "idle after the joinable period";
}

// One-against-one and battles against AI ships get no second timer; a battle whose start period
// is over when the marker is set up gets no timer at all.
TEST_F(BattleMarkerTest, OnlyOpenPlayerBattlesGetTheJoinablePeriod) {
  g_pCombatConfig->_battleMarkerJoinableDuration = 300;
  const struct {
    const char* name;
    int64_t startedAgo;
    bool pvp;
    bool oneOnOne;
    std::vector<std::string> calls;
  } cases[] = {
      {"against AI ships", 0, false, false, {"start"}},
      {"one against one", 0, true, true, {"start"}},
      {"start already over", 45, true, false, {}},
      {"long over", 1000, true, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    peer->packets.clear();
    qenPulseManager::cleanup();
    qenPulseManager::init();
    setClock(0);
    igSmartPointer<qenAdHocInfo> info = battle(c.startedAgo, c.pvp);
    info->_1v1 = c.oneOnOne;
    igSmartPointer<qenBattleMarker> marker = markerFor(info.get());
    for (double t : {46.0, 301.0, 1000.0}) frameAt(t);
    EXPECT_EQ(announced(), c.calls);
  }
}

// The elapsed time tells the timers apart: below the start duration plus 5 it is the start.
TEST_F(BattleMarkerTest, ElapsedTimeTellsTheTimersApart) {
  g_pCombatConfig->setBattleStartTimerDuration(45);
  g_pCombatConfig->_battleMarkerJoinableDuration = -1;
  for (const auto& [elapsed, expected] :
       std::vector<std::pair<float, const char*>>{{49.9f, "start"}, {50.0f, "joinable"}}) {
    peer->packets.clear();
    igSmartPointer<qenBattleMarker> marker = markerFor(battle(0, true).get());
    qenPulseManager::unregisterTimer(marker.get());
    marker->timerExpired(elapsed);
    EXPECT_EQ(announced(), (std::vector<std::string>{expected})) << elapsed;
  }
}

// A joinable period shorter than the start slack still ends as the joinable period, announced
// once, instead of a second start.
TEST_F(BattleMarkerTest, ShortJoinablePeriodIsNotASecondStart) {
  g_pCombatConfig->setBattleStartTimerDuration(45);
  g_pCombatConfig->_battleMarkerJoinableDuration = 60;
  igSmartPointer<qenAdHocInfo> info = battle(0, true);
  igSmartPointer<qenBattleMarker> marker = markerFor(info.get());
  frameAt(46.0);
  frameAt(61.0);
  EXPECT_EQ(announced(), (std::vector<std::string>{"start", "joinable"}));
}

// Without a running configuration the defaults apply: 45 seconds, no joinable period.
TEST_F(BattleMarkerTest, DefaultConfigurationWhenNoneRuns) {
  g_pCombatConfig = nullptr;
  igSmartPointer<qenBattleMarker> marker = markerFor(battle(0, true).get());
  frameAt(44.0);
  EXPECT_TRUE(announced().empty());
  frameAt(46.0);
  frameAt(1000.0);
  EXPECT_EQ(announced(), (std::vector<std::string>{"start"}));
}

}  // namespace battleMarkerTest
