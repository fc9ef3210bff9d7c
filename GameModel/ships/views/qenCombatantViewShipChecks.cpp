// The ship's own answers to the gunnery modifiers and the grapple check, neutral until the
// gunnery checks are built; the gunnery file replaces this one.
#include "GameModel/ships/views/qenCombatantView.h"

namespace Zez::Qen {

int qenCombatantView::getShipSourceMovementAttackMod() const { return 0; }

qenEnums::AIM_ERROR qenCombatantView::canGrappleTargetAsShip(qenCombatantView* target) {
  return target == nullptr ? qenEnums::AIM_NO_TARGET : qenEnums::AIM_IN_INVALID_COMBATANT;
}

}  // namespace Zez::Qen
