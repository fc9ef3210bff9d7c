#pragma once
// The container of the skills a character has learnt.
#include "GameModel/items/qenContainer.h"

namespace Zez::Qen {

class qenRuleParameters;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSkillContainer : public qenContainer {
  IG_DECLARE_CLASS(qenSkillContainer, qenContainer)

 public:
  // Switches every active skill off.
  void turnOffActiveSkills(qenRuleParameters* parameters);
};

}  // namespace Zez::Qen
