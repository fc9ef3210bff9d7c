#include "GameModel/ships/qenGarage.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCombatantList, GameModel, IG_CONCRETE, IG_DEPENDS(qenCombatant))
IG_NO_FIELDS(qenCombatantList)

IG_IMPLEMENT_CLASS(qenGarage, GameModel, IG_CONCRETE, IG_DEPENDS(qenCombatantList))
void qenGarage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(combatantList).construct();
}

qenInventoryUnit* qenGarage::findLocalItem(const qenInventoryType*, qenContainer** where) const {
  if (where) *where = nullptr;
  return nullptr;
}

IG_IMPLEMENT_CLASS(qenDrydock, GameModel, IG_CONCRETE, IG_DEPENDS(qenCombatantList))
void qenDrydock::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(combatantList).construct();
}

IG_IMPLEMENT_CLASS(qenCooldownTracker, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenCooldownTracker)

}  // namespace Zez::Qen
