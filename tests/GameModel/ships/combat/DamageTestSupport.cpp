#include "DamageTestSupport.h"

#include "BaseKit/config/qenStringID.h"
#include "GameModel/ships/constants/qenBatteryPosition.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenDamageTestView, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenDamageTestView)

igSmartPointer<qenMyCombatantConstants> makeDamageTestConstants(const std::vector<int>& guns,
                                                                const std::vector<float>& maxima) {
  igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
  qenStaticCombatantConstants* statics = type->getStaticConstants();
  if (!statics->_batteries) statics->_batteries = qenBatteryPositionList::_instantiateRef();
  for (int count : guns) {
    igSmartPointer<qenBatteryPosition> position = qenBatteryPosition::_instantiateRef();
    position->setMaxCannonCount(static_cast<uint8_t>(count));
    statics->_batteries->append(position.get());
  }
  igSmartPointer<qenDynamicCombatConstants> combat = qenDynamicCombatConstants::_instantiateRef();
  for (size_t i = 0; i < maxima.size() && i < 9; ++i) combat->_maxIntegrity[i] = maxima[i];
  for (float& mult : combat->_areaReceiveDamageMult) mult = 1.0f;
  for (float& mult : combat->_typeReceiveDamageMult) mult = 1.0f;
  igSmartPointer<qenMyCombatantConstants> constants = qenMyCombatantConstants::_instantiateRef();
  constants->setShipConstants(type.get());
  constants->setCombatConsts(combat.get());
  return constants;
}

igSmartPointer<qenDamageTestView> makeDamageTestView(const std::vector<int>& guns, const std::vector<float>& maxima) {
  igSmartPointer<qenDamageTestView> view = qenDamageTestView::_instantiateRef();
  igSmartPointer<qenMyCombatantConstants> constants = makeDamageTestConstants(guns, maxima);
  view->setMyCombatantConstants(constants.get());
  view->summary = view->getCombatantDamageSummary();
  view->summary->initialize(constants.get());
  for (size_t i = 0; i < guns.size(); ++i) {
    igSmartPointer<qenBattery> battery = qenBattery::_instantiateRef();
    view->getBatteries()->append(battery.get(), true);
  }
  view->initializeCombatPools(2, false);
  view->getCrew()->initialize(view->getCombatPoolSummary());
  return view;
}

void addDamageTestBlock(qenDamageTestView* view, const char* blockType) {
  qenGameEffectContainer* container = view->validateEffectContainer();
  if (!container->_blockTypes) container->_blockTypes = igUnsignedIntList::_instantiateRef();
  igUnsignedIntList* types = container->_blockTypes.get();
  const uint32_t id = makeStringID(blockType);
  int32_t at = 0;
  while (at < types->getCount() && types->get(at) < id) ++at;
  types->insert(at, id);
}

}  // namespace Zez::Qen
