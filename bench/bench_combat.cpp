// One damage pulse over 200 ships at sea, each with damage-control work to do and a
// damage-over-time effect paying its pulse.
#include <benchmark/benchmark.h>

#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenBatteryPosition.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/skills/effects/qenDOTEffect.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// The simplest ship at sea: it holds its damage summary and its ship record.
class qenBenchCombatView : public qenCombatantView {
  IG_DECLARE_CLASS(qenBenchCombatView, qenCombatantView)

 public:
  qenCombatantDamageSummary* summary = nullptr;  // the view's own
  igSmartPointer<qenCombatant> combatant;
  qenCombatant* getCombatantData() const override { return combatant.get(); }
  bool isMobile() const override { return true; }
  igVec3f getPosition() const override { return {}; }
  float getDirectionRadians() const override { return 0.0f; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
};

IG_LIBRARY(BenchCombat)
IG_IMPLEMENT_CLASS(qenBenchCombatView, BenchCombat, IG_CONCRETE)
IG_NO_FIELDS(qenBenchCombatView)

}  // namespace Zez::Qen

namespace benchCombat {

void BM_DamagePulseTwoHundredViews(benchmark::State& state) {
  libGameModel_arkRegister();
  libBenchCombat_arkRegister();
  initTools(7);
  SharedObjectManager manager;
  SharedObjectManager* previous = g_pObjectManager;
  g_pObjectManager = &manager;

  g_pShipConfig = qenShipConfiguration::_instantiateRef();
  for (int a = 0; a < qenShipConfiguration::kDamageAreas; ++a)
    g_pShipConfig->_damageAreaRepairType[a] = qenEnums::REPAIR_AREA_NONE;
  for (int a = 0; a <= 3; ++a) g_pShipConfig->_damageAreaRepairType[a] = qenEnums::REPAIR_AREA_HULL;
  for (int a = 5; a <= 8; ++a) g_pShipConfig->_damageAreaRepairType[a] = qenEnums::REPAIR_AREA_SAILS;
  g_pShipConfig->_damageAreaRepairType[qenEnums::DAMAGE_AREA_BATTERIES] = qenEnums::REPAIR_AREA_BATTERIES;
  g_pRepairConfig = qenRepairConfiguration::_instantiateRef();
  g_pRepairConfig->_repairZeroCrewMult = 0.5f;
  g_pRepairConfig->_outOfCombatRepairCrewPercent = 0.5f;

  igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
  qenStaticCombatantConstants* statics = type->getStaticConstants();
  if (!statics->_batteries) statics->_batteries = qenBatteryPositionList::_instantiateRef();
  for (int b = 0; b < 6; ++b) {
    igSmartPointer<qenBatteryPosition> position = qenBatteryPosition::_instantiateRef();
    position->setMaxCannonCount(8);
    statics->_batteries->append(position.get());
  }
  igSmartPointer<qenDynamicCombatConstants> combat = qenDynamicCombatConstants::_instantiateRef();
  for (int a = 0; a < 9; ++a) combat->_maxIntegrity[a] = 1000.0f;
  for (float& mult : combat->_areaReceiveDamageMult) mult = 1.0f;
  for (float& mult : combat->_typeReceiveDamageMult) mult = 1.0f;
  combat->_maxCrew = 200;
  combat->_repairEfficiency = 1.0f;
  combat->_repairTime[qenEnums::REPAIR_OUT_OF_COMBAT] = 60.0f;
  igSmartPointer<qenMyCombatantConstants> constants = qenMyCombatantConstants::_instantiateRef();
  constants->setShipConstants(type.get());
  constants->setCombatConsts(combat.get());

  igSmartPointer<qenDOTEffectTemplate> fire = qenDOTEffectTemplate::_instantiateRef();
  fire->setEffectType("Fire");
  fire->setBaseDuration(-1.0f);
  fire->setDamage(qenEnums::DAMAGE_AREA_HULL_PORT, 0.001f);
  fire->setDamage(qenEnums::DAMAGE_AREA_MAST_MAINMAST, 0.001f);

  std::vector<igSmartPointer<qenBenchCombatView>> views;
  std::vector<igSmartPointer<qenGameEffect>> effects;
  igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
  for (int i = 0; i < 200; ++i) {
    igSmartPointer<qenBenchCombatView> view = qenBenchCombatView::_instantiateRef();
    view->setMyCombatantConstants(constants.get());
    view->combatant = ship;
    view->summary = view->getCombatantDamageSummary();
    view->summary->initialize(constants.get());
    view->summary->setIntegrity(qenEnums::DAMAGE_AREA_HULL_PORT, 0, 10.0f);
    view->summary->setIntegrity(qenEnums::DAMAGE_AREA_MAST_MAINMAST, 0, 10.0f);
    igSmartPointer<qenGameEffect> effect = fire->createEffect();
    fire->onStart(view.get(), effect.get());
    views.push_back(view);
    effects.push_back(effect);
  }
  for (auto _ : state) {
    for (size_t i = 0; i < views.size(); ++i) {
      views[i]->summary->applyDamageControlWork(views[i].get(), 0.001f);
      fire->updateInternal(views[i].get(), static_cast<qenDOTEffect*>(effects[i].get()), 1.0f);
    }
  }
  effects.clear();
  views.clear();
  g_pShipConfig = nullptr;
  g_pRepairConfig = nullptr;
  manager.forceDestroyAll();
  g_pObjectManager = previous;
  cleanupTools();
}

}  // namespace benchCombat

using namespace benchCombat;

BENCHMARK(BM_DamagePulseTwoHundredViews)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
