#pragma once
// The container of the skills a character has learnt, with the operations on all of them.
#include <cstdint>

#include "GameModel/items/containers/qenContainer.h"

namespace Zez::Qen {

class qenRuleParameters;

class qenSkillContainer : public qenContainer {
  IG_DECLARE_CLASS(qenSkillContainer, qenContainer)

 public:
  // Ends every skill's own reset timer.
  void resetAllSkills();
  // Each skill type's pulse for its unit.
  void pulseSkills(qenRuleParameters* parameters, float seconds);
  // The handler's deactivation for every active toggle of that cooldown category (none for 0).
  void turnOffToggles(uint32_t cooldownCategoryHash, qenRuleParameters* parameters);
  // The handler's deactivation for every active skill.
  void turnOffActiveSkills(qenRuleParameters* parameters);
};

}  // namespace Zez::Qen
