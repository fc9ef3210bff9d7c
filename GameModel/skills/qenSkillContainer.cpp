#include "GameModel/skills/qenSkillContainer.h"

#include "GameModel/skills/qenSkillType.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSkillContainer, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSkillContainer)

void qenSkillContainer::turnOffActiveSkills(qenRuleParameters*) {
  for (int i = 0; i < getItemCount(); ++i) {
    auto* unit = dynamic_cast<qenSkillUnit*>(getItem(i));
    if (unit != nullptr && unit->getActive()) {
      unit->setActive(false);
      unit->markDirty();
    }
  }
}

}  // namespace Zez::Qen
