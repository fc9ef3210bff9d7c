#include "GameModel/skills/qenSkillContainer.h"

#include "GameModel/skills/qenSkillType.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSkillContainer, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSkillContainer)

namespace skillContainer {
// Each skill unit with its type, in item order.
template <class Visit>
void forEachSkill(const qenSkillContainer& container, Visit visit) {
  for (int i = 0; i < container.getItemCount(); ++i) {
    auto* unit = dynamic_cast<qenSkillUnit*>(container.getItem(i));
    qenSkillType* type = unit != nullptr ? unit->getSkillType() : nullptr;
    if (type != nullptr) visit(unit, type);
  }
}
}  // namespace skillContainer

void qenSkillContainer::resetAllSkills() {
  for (int i = 0; i < getItemCount(); ++i)
    if (auto* unit = dynamic_cast<qenSkillUnit*>(getItem(i))) unit->setResetTime(0.0);
}

void qenSkillContainer::pulseSkills(qenRuleParameters* parameters, float seconds) {
  skillContainer::forEachSkill(*this,
                               [&](qenSkillUnit* unit, qenSkillType* type) { type->pulse(unit, parameters, seconds); });
}

void qenSkillContainer::turnOffToggles(uint32_t cooldownCategoryHash, qenRuleParameters* parameters) {
  if (cooldownCategoryHash == 0) return;
  skillContainer::forEachSkill(*this, [&](qenSkillUnit* unit, qenSkillType* type) {
    if (unit->getActive() && type->getDuration() == qenEnums::DURATION_TOGGLE &&
        type->_cooldownCategoryHash == cooldownCategoryHash && type->getHandler() != nullptr)
      type->getHandler()->onDeactivate(unit, parameters);
  });
}

void qenSkillContainer::turnOffActiveSkills(qenRuleParameters* parameters) {
  skillContainer::forEachSkill(*this, [&](qenSkillUnit* unit, qenSkillType* type) {
    if (unit->getActive() && type->getHandler() != nullptr) type->getHandler()->onDeactivate(unit, parameters);
  });
}

}  // namespace Zez::Qen
