#include "GameModel/ships/qenCombatant.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace combatant {
igSmartPointer<qenShipTypeConstantsList>& catalogue() {
  static igSmartPointer<qenShipTypeConstantsList> list;
  return list;
}
}  // namespace combatant

IG_IMPLEMENT_CLASS(qenCombatant, GameModel, IG_CONCRETE, IG_DEPENDS(qenShipTypeConstantsList, qenContainer))
void qenCombatant::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(inventory).construct();
  IG_F(containerID).def(-1);
}

int32_t qenCombatant::getConstantsCount() {
  const auto& list = combatant::catalogue();
  return list ? list->getCount() : 0;
}

qenShipTypeConstants* qenCombatant::getConstantsByIndex(int32_t index) {
  const auto& list = combatant::catalogue();
  if (!list || index < 0 || index >= list->getCount()) return nullptr;
  return list->get(index);
}

void qenCombatant::setConstantsList(qenShipTypeConstantsList* list) { combatant::catalogue() = list; }

void qenCombatant::cleanupShipData() {
  auto& list = combatant::catalogue();
  if (list) list->removeAll();
  list = nullptr;
}

}  // namespace Zez::Qen
