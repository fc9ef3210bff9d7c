#include "GameModel/ships/views/qenCombatantView.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igMetaEnum* getCombatantLifeStateMetaEnum() {
  static const int32_t values[] = {FLOATING, DOOMED, BOARDED, SINKING, SUNK};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "CombatantLifeState", "FLOATING, DOOMED, BOARDED, SINKING, SUNK", values, 5);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenCombatantView, GameModel, IG_ABSTRACT, IG_DEPENDS(qenBatteryList))

void qenCombatantView::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(batteries).construct();
}

qenBattery* qenCombatantView::getBattery(int32_t index) const {
  if (!_batteries || index < 0 || index >= _batteries->getCount()) return nullptr;
  return _batteries->get(index);
}

IG_IMPLEMENT_CLASS(qenShipView, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenShipView)

}  // namespace Zez::Qen
