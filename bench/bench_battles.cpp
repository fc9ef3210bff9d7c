// The join question that battle-marker windows and the join prompt ask: may this captain join an
// open-sea battle of 5 sides with 20 players each? A battle against AI ships, the captain in no
// group of the battle and not distressed, so every side's players are walked.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/encounters/qenAdHocInfo.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenBenchCaptainObject : public qenControlledZoneObject {
  IG_DECLARE_CLASS(qenBenchCaptainObject, qenControlledZoneObject)

 public:
  igVec3f getPosition() const override { return {}; }
  float getDirectionRadians() const override { return 0.0f; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
};
IG_LIBRARY(BenchBattles)
IG_IMPLEMENT_CLASS(qenBenchCaptainObject, BenchBattles, IG_CONCRETE)
IG_NO_FIELDS(qenBenchCaptainObject)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace benchBattles {

constexpr int kSides = 5;
constexpr int kPlayersPerSide = 20;

void BM_PlayerCanJoinFiveSidesOfTwenty(benchmark::State& state) {
  libGameModel_arkRegister();
  libBenchBattles_arkRegister();
  igSmartPointer<qenCombatConfig> saved = g_pCombatConfig;
  g_pCombatConfig = qenCombatConfig::_instantiateRef();
  g_pCombatConfig->setBattleStartTimerDuration(1'000'000);

  igSmartPointer<qenAdHocInfo> battle = qenAdHocInfo::_instantiateRef();
  battle->setStartTime(0, -1);
  for (int s = 0; s < kSides; ++s) {
    for (int p = 0; p < kPlayersPerSide; ++p) {
      igSmartPointer<qenPlayerLocationMapping> player = qenPlayerLocationMapping::_instantiateRef();
      player->setCharacterID(s * 1000 + p);
      player->setGroupID(s * 1000 + p);
      battle->addReinforcement(player.get(), static_cast<qenEnums::Nation>(s));
      battle->getSide(static_cast<qenEnums::Nation>(s))->getPlayers()->append(player.get());
    }
  }
  igSmartPointer<qenBenchCaptainObject> joiner = qenBenchCaptainObject::_instantiateRef();
  igSmartPointer<qenCaptainInfo> captain = qenCaptainInfo::_instantiateRef();
  captain->setCaptainID(99'999);
  captain->setNation(qenEnums::SPAIN);
  captain->setOrgID(qenEnums::ORG_GROUP, 77);
  joiner->setCaptainInfo(captain.get());

  for (auto _ : state) benchmark::DoNotOptimize(battle->playerCanJoin(joiner.get(), -1));
  state.SetItemsProcessed(state.iterations());
  g_pCombatConfig = saved;
}

}  // namespace benchBattles

using namespace benchBattles;

BENCHMARK(BM_PlayerCanJoinFiveSidesOfTwenty);
