// The ship motion pulse: 500 ships in a room, each integrating one 0.1-second frame of its motion
// model under full sail in a fresh wind with the rudder over (sub-steps, drag, turning, the
// body's placement and the dirty marking of the motion), as the ship motion interval runs them.
#include <benchmark/benchmark.h>

#include <vector>

#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/navigation/qenNavMesh.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/ships/views/qenShipView.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// A room manager that only carries the encounter information (the wind).
class qenBenchShipRoomMgr : public qenRoomMgrBase {
  IG_DECLARE_CLASS(qenBenchShipRoomMgr, qenRoomMgrBase)
};
IG_LIBRARY(BenchShips)
IG_IMPLEMENT_CLASS(qenBenchShipRoomMgr, BenchShips, IG_CONCRETE)
IG_NO_FIELDS(qenBenchShipRoomMgr)

}  // namespace Zez::Qen

namespace benchShips {

void BM_ShipMotionPulseFiveHundredShips(benchmark::State& state) {
  libGameModel_arkRegister();
  libBenchShips_arkRegister();
  initTools(7);
  SharedObjectManager manager;
  SharedObjectManager* previous = g_pObjectManager;
  g_pObjectManager = &manager;
  const uint8_t savedMotion = qenShipTypeConstants::PulseShipMotion;
  qenShipTypeConstants::PulseShipMotion = 1;

  g_pShipConfig = qenShipConfiguration::_instantiateRef();
  g_pShipConfig->_motionInterval = 0.05f;
  g_pShipConfig->_maxFrame = 0.5f;
  g_pShipConfig->_speedMult = 1.0f;
  for (int i = 0; i < 6; ++i) g_pShipConfig->_shipWindSpeeds[i] = 1000.0f * static_cast<float>(i);
  g_pShipConfig->_turningRateSpeedIndicies[0] = 100.0f;
  g_pShipConfig->_turningRateSpeedIndicies[1] = 200.0f;
  igSmartPointer<qenBenchShipRoomMgr> rooms = qenBenchShipRoomMgr::_instantiateRef();
  igSmartPointer<qenEncounterInfo> info = qenEncounterInfo::_instantiateRef();
  info->setWind(igVec2f{0.6f, -0.8f} * 1500.0f);
  rooms->setInfo(info.get());
  qenRoomMgrBase::setInstance(rooms.get());

  igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
  type->setName("Sloop");
  qenDynamicMotionConstants* motion = type->getDynamicMotionConstants();
  for (int i = 0; i < 6; ++i) {
    motion->_shipSpeedsPerWind[i] = 100.0f * static_cast<float>(i);
    motion->_shipDirections[i] = 1.0f - 0.4f * static_cast<float>(i);
    motion->_shipSpeedDirectionMultipliers[i] = 0.5f + 0.1f * static_cast<float>(i);
  }
  motion->_maxAcceleration = 100.0f;
  motion->_decelerationMult = 2.0f;
  motion->_minDeceleration = 50.0f;
  for (float& rate : motion->_angularVelocitiesForSpeed) rate = 0.2f;
  motion->_maxAngularAcceleration = 0.1f;
  motion->_angularDecelMult = 2.0f;
  motion->_minAngularDecleration = 0.05f;
  type->getStaticConstants()->_backwardDragMult = 2.0f;
  type->getStaticConstants()->_sidewaysDragMult = 4.0f;
  igSmartPointer<qenMyCombatantConstants> constants = qenMyCombatantConstants::_instantiateRef();
  constants->init(type.get(), "Sloop_deed", "", false);

  igSmartPointer<qenRoom> room = qenRoom::_instantiateRef();
  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  room->setNavMesh(mesh.get());
  std::vector<igSmartPointer<qenShipView>> ships;
  for (int i = 0; i < 500; ++i) {
    igSmartPointer<qenShipView> ship = qenShipView::_instantiateRef();
    ship->setMyCombatantConstants(constants.get());
    ship->setRoom(room.get());
    qenShipMotionData* m = ship->getMotionData();
    m->position = {100.0f * static_cast<float>(i % 25), 100.0f * static_cast<float>(i / 25)};
    m->velocity = {0.0f, 200.0f};
    m->efficiency = 1.0f;
    m->rudder = (i % 3 - 1) * 0.5f;
    ships.push_back(ship);
  }

  for (auto _ : state) {
    for (const igSmartPointer<qenShipView>& ship : ships) ship->pulse(0.1f, qenShipTypeConstants::PulseShipMotion);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ships.size()));

  for (const igSmartPointer<qenShipView>& ship : ships) ship->setRoom(nullptr);
  ships.clear();
  qenRoomMgrBase::setInstance(nullptr);
  g_pShipConfig = nullptr;
  qenShipTypeConstants::PulseShipMotion = savedMotion;
  manager.forceDestroyAll();
  g_pObjectManager = previous;
  cleanupTools();
}

}  // namespace benchShips

using namespace benchShips;

BENCHMARK(BM_ShipMotionPulseFiveHundredShips)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
