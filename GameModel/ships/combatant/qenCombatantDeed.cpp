#include "GameModel/ships/combatant/qenCombatantDeed.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCombatantDeed, GameModel, IG_CONCRETE)

void qenCombatantDeed::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(combatantType);
  IG_F(maxLives).def(1);
  IG_F(modifierString);
}

qenCombatantDeed* qenCombatantDeed::findCombatantDeed(const char* name) {
  igSmartPointer<qenSharedObject> found = findByName(getClassMetaSafe(), name);
  // The object manager holds the deed, so the plain pointer stays valid.
  return qenCombatantDeed::dynamicCast(found.get());
}

}  // namespace Zez::Qen
