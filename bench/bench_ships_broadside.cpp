// A broadside check: a ship with 10 batteries (four to each side, a bow and a stern chaser) asks
// whether it may fire all of them at each of 50 targets around it, the selection pruned each
// time, the line of fire answered by a stand-in room.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/constants/qenBatteryPosition.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/weapons/qenBatterySelection.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

class qenBenchGunView : public qenCombatantView {
  IG_DECLARE_CLASS(qenBenchGunView, qenCombatantView)

 public:
  igVec3f position;
  igVec3f heading{0.0f, 0.0f, 1.0f};
  igVec3f getPosition() const override { return position; }
  igVec3f getDirection() const override { return heading; }
  bool isMobile() const override { return true; }
  bool isOnAttackableSide(const qenControlledZoneObject*) const override { return true; }
};
IG_IMPLEMENT_CLASS(qenBenchGunView, BenchShips, IG_CONCRETE)
IG_NO_FIELDS(qenBenchGunView)

// The line of fire meets whatever the benchmark says it meets.
class qenBenchFireRoom : public qenRoom {
  IG_DECLARE_CLASS(qenBenchFireRoom, qenRoom)

 public:
  qenZoneObject* answer = nullptr;
  qenZoneObject* findObjectCollision(const igVec3f&, const igVec3f&, bool) override { return answer; }
};
IG_IMPLEMENT_CLASS(qenBenchFireRoom, BenchShips, IG_CONCRETE)
IG_NO_FIELDS(qenBenchFireRoom)

// Registers the classes of this program (bench_ships.cpp).
void libBenchShips_arkRegister();

}  // namespace Zez::Qen

namespace benchShipsBroadside {

igSmartPointer<qenMyCombatantConstants> makeFrigate() {
  igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
  qenStaticCombatantConstants* statics = type->getStaticConstants();
  statics->_hullLength = 4000.0f;
  statics->_hullBeam = 1000.0f;
  if (!statics->_batteries) statics->_batteries = qenBatteryPositionList::_instantiateRef();
  const qenEnums::FIRING_ARC arcs[10] = {
      qenEnums::PORT,      qenEnums::PORT,      qenEnums::PORT,      qenEnums::PORT, qenEnums::STARBOARD,
      qenEnums::STARBOARD, qenEnums::STARBOARD, qenEnums::STARBOARD, qenEnums::FORE, qenEnums::AFT};
  for (int i = 0; i < 10; ++i) {
    igSmartPointer<qenCannonType> cannon = qenCannonType::_instantiateRef();
    cannon->_category = qenCannonType::Standard;
    cannon->_minRangeM = 5;
    cannon->_maxRangeM = 150 + 10 * i;
    cannon->_maxYaw = 35.0f;
    cannon->_shotWeight = 12.0f;
    igSmartPointer<qenCannonShotType> shot = qenCannonShotType::_instantiateRef();
    shot->_gunStyle = qenEnums::CANNON;
    cannon->setMagicShot(shot);
    igSmartPointer<qenBatteryPosition> position = qenBatteryPosition::_instantiateRef();
    position->setPosition(static_cast<uint8_t>(i));
    position->setArc(arcs[i]);
    position->setGunstyle(qenEnums::CANNON);
    position->setMaxCannonCount(8);
    position->_maxFiringYaw = 45.0f;
    position->_cannonType = cannon;
    statics->_batteries->append(position.get());
  }
  igSmartPointer<qenDynamicCombatConstants> combat = qenDynamicCombatConstants::_instantiateRef();
  igSmartPointer<qenMyCombatantConstants> constants = qenMyCombatantConstants::_instantiateRef();
  constants->setShipConstants(type.get());
  constants->setCombatConsts(combat.get());
  return constants;
}

void BM_BroadsideTenBatteriesFiftyTargets(benchmark::State& state) {
  libGameModel_arkRegister();
  libBenchShips_arkRegister();
  initTools(7);
  SharedObjectManager manager;
  SharedObjectManager* previous = g_pObjectManager;
  g_pObjectManager = &manager;
  g_pCombatConfig = qenCombatConfig::_instantiateRef();
  for (int v = 0; v < qenCombatConfig::kAimErrorCount; ++v) g_pCombatConfig->_aimErrorPriority[v] = v;

  {
    igSmartPointer<qenMyCombatantConstants> frigate = makeFrigate();
    igSmartPointer<qenBenchFireRoom> room = qenBenchFireRoom::_instantiateRef();
    igSmartPointer<qenBenchGunView> shooter = qenBenchGunView::_instantiateRef();
    shooter->setMyCombatantConstants(frigate.get());
    shooter->getCombatantDamageSummary()->initialize(frigate.get());
    shooter->fixBatteryList();
    shooter->setBatteryPositions();
    shooter->setRoom(room.get());
    // Targets on rings of 30 to 250 m, all round the compass.
    std::vector<igSmartPointer<qenBenchGunView>> targets;
    for (int i = 0; i < 50; ++i) {
      igSmartPointer<qenBenchGunView> target = qenBenchGunView::_instantiateRef();
      const float angle = 0.7f * static_cast<float>(i);
      const float distance = 3000.0f + 450.0f * static_cast<float>(i);
      target->position = {distance * std::sin(angle), 0.0f, distance * std::cos(angle)};
      targets.push_back(target);
    }
    igSmartPointer<qenBatterySelection> selection = qenBatterySelection::_instantiateRef();
    int firable = 0;
    for (auto _ : state) {
      for (const auto& target : targets) {
        selection->setSelectedBatteries(0x3FF);
        room->answer = target.get();
        if (shooter->canHitTarget(target.get(), selection.get(), qenEnums::NO_GUNSTYLE, qenEnums::AIMLESS,
                                  qenEnums::CANNON_READY) == qenEnums::AIM_SUCCESS)
          ++firable;
      }
      benchmark::DoNotOptimize(firable);
    }
    // Targets some battery can fire at, per pass.
    state.counters["firable"] = static_cast<double>(firable) / static_cast<double>(state.iterations());
  }
  g_pCombatConfig = nullptr;
  manager.forceDestroyAll();
  g_pObjectManager = previous;
  cleanupTools();
}

}  // namespace benchShipsBroadside

using namespace benchShipsBroadside;

BENCHMARK(BM_BroadsideTenBatteriesFiftyTargets)->Unit(benchmark::kMicrosecond);
