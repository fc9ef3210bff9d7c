#pragma once
// An open-sea ship for the combat rule tests whose arc, stuck state and kind are plain members a
// test sets; its group strength is its own field.
#include "GameModel/ships/views/qenOSShipView.h"

namespace Zez::Qen {

class qenTestCombatRuleShip : public qenOSShipView {
  IG_DECLARE_CLASS(qenTestCombatRuleShip, qenOSShipView)

 public:
  qenEnums::FIRING_ARC arc = qenEnums::NO_ARC;  // the side of any other ship on which this one lies
  bool stuck = false;
  bool player = false;
  bool npc = false;

  void setGroupStrength(int strength) { _groupStrength = strength; }
  qenEnums::FIRING_ARC getTargetArc(const qenCombatantView*) const override { return arc; }
  bool isStuck(float) override { return stuck; }
  bool isNPC() const override { return npc; }
  qenEnums::INTERACTION_TYPE getInteractionType() const override {
    return player ? qenEnums::INTERACTION_PLAYER : qenEnums::INTERACTION_NONE;
  }
};

}  // namespace Zez::Qen
