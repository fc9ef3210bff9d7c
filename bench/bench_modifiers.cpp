// One modifier computation of a ship: 40 modifiers over the bundled attribute table
// ("data\modifications\characteristics.xml"), in every stacking category, applied from the ship
// type's blocks to the ship's own (reset the stacks, apply, write every attribute).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/core/igMetaObject.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/skills/modifiers/qenAttributeManager.h"
#include "GameModel/skills/modifiers/qenModifier.h"
#include "GameModel/skills/modifiers/qenModifierParams.h"
#include "NetBase/util/GamePaths.h"

using namespace Zez;
using namespace Zez::Qen;

namespace benchModifiers {

struct BenchShip {
  BenchShip() {
    libGameModel_arkRegister();
    qenMetaMap::init();
    InitRemotePath(VEXIL_SOURCE_DIR "/data");
    nugget = qenAttributeNugget::_instantiateRef();
    loaded = nugget->buildNuggetFromXML(nullptr);
    type = qenShipTypeConstants::_instantiateRef();
    type->getDynamicCombatConstants()->_maxCrew = 120;
    type->getDynamicCombatConstants()->_cargoCapacity = 400.0f;
    type->getDynamicMotionConstants()->_maxAcceleration = 100.0f;
    for (int i = 0; i < 6; ++i) type->getDynamicMotionConstants()->_shipSpeedsPerWind[i] = 400.0f + 50.0f * i;
    mine = qenMyCombatantConstants::_instantiateRef();
    mine->init(type.get(), "BenchDeed", "", false);
    params = qenModifierParams::_instantiateRef();
    params->setObject(qenAttributeMapEntry::AS_SHIP_CONSTANTS_BASE_MOTION, type->getDynamicMotionConstants());
    params->setObject(qenAttributeMapEntry::AS_SHIP_CONSTANTS_BASE_SAILINGMAP,
                      type->getDynamicSailingMapMotionConstants());
    params->setObject(qenAttributeMapEntry::AS_SHIP_CONSTANTS_BASE_COMBAT, type->getDynamicCombatConstants());
    params->setObject(qenAttributeMapEntry::AS_SHIP_CONSTANTS_DYN_MOTION, mine->getMyZoneConsts());
    params->setObject(qenAttributeMapEntry::AS_SHIP_CONSTANTS_DYN_SAILINGMAP, mine->getMySailingMapConsts());
    params->setObject(qenAttributeMapEntry::AS_SHIP_CONSTANTS_DYN_COMBAT, mine->getCombatConsts());
    list = qenModifierList::_instantiateRef();
    if (!loaded) return;
    qenAttributeManager* manager = qenAttributeManager::getInstance();
    // 10 modifiers in each of the four categories (the two groups count once per member).
    const char* texts[4] = {
        "Speed = 1, MaxCrew = 4, CargoCapacity = 5%, DetectionRange = 10, MaxAcceleration = 2%",
        "Armor = 2%, SpeedWind2 = 0.5, TurnAcceleration = 3%, MaxCrew = 3, CargoCapacity = 2%, SpeedWind3 = 1%, "
        "MapDetectionRange = 2",
        "MaxCrew = 2, CargoCapacity = -3%, GrapplingAttack = 1, MapDetectionRange = 5%, SpeedWind1 = 2%, "
        "SpeedWind4 = -1, DetectionRange = 7%, MaxAcceleration = -1, TurnAcceleration = 2, CargoCapacity = 20",
        "MaxCrew = 1, MaxCrew = 1, GrapplingAttack = 2, SpeedWind0 = 1%, SpeedWind0 = 1%, DamageReductionBow = 1%, "
        "DamageReductionBow = 2%, CargoCapacity = 3, CargoCapacity = 3, DetectionRange = 4"};
    const char* categories[4] = {"Deed", "Outfitting", "Effect", "Skill"};
    for (int i = 0; i < 4; ++i) list->parseModifierString(texts[i], manager->findStackingCategory(categories[i]));
  }
  igSmartPointer<qenAttributeNugget> nugget;
  bool loaded = false;
  igSmartPointer<qenShipTypeConstants> type;
  igSmartPointer<qenMyCombatantConstants> mine;
  igSmartPointer<qenModifierParams> params;
  igSmartPointer<qenModifierList> list;
};

void BM_ComputeShipModifiers(benchmark::State& state) {
  static BenchShip ship;
  if (!ship.loaded || ship.list->getCount() != 40) {
    state.SkipWithError(("the bundled attribute table did not load, or the texts did not give 40 modifiers: " +
                         std::to_string(ship.list->getCount()))
                            .c_str());
    return;
  }
  for (auto _ : state) {
    ship.list->computeModifiers(ship.params.get());
    benchmark::DoNotOptimize(ship.mine->getCombatConsts()->_maxCrew);
  }
}
BENCHMARK(BM_ComputeShipModifiers);

}  // namespace benchModifiers

using namespace benchModifiers;
