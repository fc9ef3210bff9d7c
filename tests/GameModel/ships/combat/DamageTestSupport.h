#pragma once
// A ship at sea whose own damage summary works over constants the test sets: four-way masts, hull and
// structure maxima, and battery positions with their gun counts.
#include <vector>

#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/views/qenCombatantView.h"

namespace Zez::Qen {

class qenDamageTestView : public qenCombatantView {
  IG_DECLARE_CLASS(qenDamageTestView, qenCombatantView)

 public:
  qenCombatantDamageSummary* summary = nullptr;  // the view's own
  igSmartPointer<qenCombatant> combatant;
  bool npc = true;
  bool alive = true;
  float maxCrew = 100.0f;  // pool 1, the crew
  qenEnums::ACTOR_TYPE controlType = qenEnums::ACTOR_NONE;

  qenCombatant* getCombatantData() const override { return combatant.get(); }
  bool isNPC() const override { return npc; }
  qenEnums::ACTOR_TYPE getControlType() const override { return controlType; }
  bool isAlive() const override { return alive; }
  float getCombatPoolStartValue(int pool) const override {
    return pool == 1 ? maxCrew : qenCombatantView::getCombatPoolStartValue(pool);
  }
  float getCombatPoolMaxValue(int pool, bool full) const override {
    return pool == 1 ? maxCrew : qenCombatantView::getCombatPoolMaxValue(pool, full);
  }
  bool isMobile() const override { return true; }
  igVec3f getPosition() const override { return {}; }
  float getDirectionRadians() const override { return 0.0f; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
};

// Constants of a ship type with the given guns per battery and maxima for areas 0..8; every
// receive multiplier 1.
igSmartPointer<qenMyCombatantConstants> makeDamageTestConstants(const std::vector<int>& guns,
                                                                const std::vector<float>& maxima);
// A view holding a summary initialised from those constants, with one battery per position.
igSmartPointer<qenDamageTestView> makeDamageTestView(const std::vector<int>& guns, const std::vector<float>& maxima);
// Makes the blocking effects' cache of the view's container hold the block type.
void addDamageTestBlock(qenDamageTestView* view, const char* blockType);

}  // namespace Zez::Qen
