// The targeting question asked every frame: may side a attack side b? The room manager finds a's
// side info by id and asks it. 16 sides as a client receives them (packed and read back), each
// hostile to the eight after it; one item is one question, over all 256 pairs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

class qenBenchSidesRoomMgr : public qenRoomMgrBase {
  IG_DECLARE_CLASS(qenBenchSidesRoomMgr, qenRoomMgrBase)
};
IG_LIBRARY(BenchEncounters)
IG_IMPLEMENT_CLASS(qenBenchSidesRoomMgr, BenchEncounters, IG_CONCRETE)
IG_NO_FIELDS(qenBenchSidesRoomMgr)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace benchEncounters {

constexpr int kSides = 16;

uint32_t sideId(int i) { return makeStringID(("Side" + std::to_string(i)).c_str()); }

// The sides as the encounter-info call delivers them.
igSmartPointer<qenSideInfoList> receivedSides() {
  igSmartPointer<qenSideInfoList> sent = qenSideInfoList::_instantiateRef();
  for (int i = 0; i < kSides; ++i) {
    igSmartPointer<qenSideInfo> side = qenSideInfo::_instantiateRef();
    side->setSideNameID(sideId(i));
    for (int k = 1; k <= kSides / 2; ++k) {
      igSmartPointer<qenCoup> coup = qenCoup::_instantiateRef();
      coup->setTargetNameID(sideId((i + k) % kSides));
      side->getAttackList()->append(coup.get());
    }
    sent->append(side.get());
  }
  CPackedData packet;
  sent->pack(&packet);
  CPackedData reader(packet.data(), static_cast<int>(packet.size()));
  igSmartPointer<qenSideInfoList> received = qenSideInfoList::_instantiateRef();
  received->unpack(&reader);
  return received;
}

void BM_SideLookupAndAttackTestSixteenSides(benchmark::State& state) {
  libGameModel_arkRegister();
  libBenchEncounters_arkRegister();
  igSmartPointer<qenBenchSidesRoomMgr> rooms = qenBenchSidesRoomMgr::_instantiateRef();
  rooms->registerAllSides(receivedSides().get());
  uint32_t ids[kSides];
  for (int i = 0; i < kSides; ++i) ids[i] = sideId(i);

  for (auto _ : state) {
    int attackable = 0;
    for (uint32_t a : ids)
      for (uint32_t b : ids) attackable += rooms->isAttackable(a, b) ? 1 : 0;
    benchmark::DoNotOptimize(attackable);
  }
  state.SetItemsProcessed(state.iterations() * kSides * kSides);
  rooms->clearAllSides();
}

}  // namespace benchEncounters

using namespace benchEncounters;

BENCHMARK(BM_SideLookupAndAttackTestSixteenSides);

BENCHMARK_MAIN();
