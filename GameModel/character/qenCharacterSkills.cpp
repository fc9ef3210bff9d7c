// Learning skills, linking running effects back to them after a load, and dropping the skills a
// character may no longer have.
#include <string>
#include <vector>

#include "GameModel/character/qenCharacter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/skills/qenSkillType.h"
#include "NetBase/logger/Logger.h"

namespace Zez::Qen {

void qenCharacter::addSkill(qenSkillType* type) {
  if (type == nullptr || !_skills) return;
  igSmartPointer<qenInventoryUnit> made = type->createUnit(1, 1);
  igSmartPointer<qenSkillUnit> unit(dynamic_cast<qenSkillUnit*>(made.get()));
  if (!unit) return;
  _skills->addItem(CSkillContainerFlogHelper(""), unit.get(), 1);
  if (!isPlayer() || type->getAddToToolbar() == -1) return;
  const std::string arguments = std::to_string(type->getAddToToolbar()) + " /use " + type->getName();
  DoCommand{igSmartPointer<qenSharedObject>(this)}("addToToolbar", arguments.c_str());
}

void qenCharacter::relinkSkills() {
  if (!_skills || !_masterEffects) return;
  std::vector<igSmartPointer<qenGameEffect>> unlinked = _masterEffects->getEffects();
  const std::string name = getDisplayName().c_str();
  for (int i = 0; i < _skills->getItemCount(); ++i) {
    auto* unit = dynamic_cast<qenSkillUnit*>(_skills->getItem(i));
    qenSkillType* type = unit ? unit->getSkillType() : nullptr;
    if (type == nullptr || !unit->getActive() || !type->getSelfEffects()) continue;
    const igStringRefList* effects = type->getSelfEffects();
    for (int e = 0; e < effects->getCount(); ++e) {
      const char* effectName = effects->get(e);
      if (effectName == nullptr) continue;
      auto found = unlinked.begin();
      while (found != unlinked.end() && std::string((*found)->getEffectName()) != effectName) ++found;
      if (found != unlinked.end()) {
        NETBASE_LOG(LogSevInfo, Log::GameEffects, "Linking effect %s to skill %s on %s", effectName,
                    type->getName(), name.c_str());
        unit->_selfEffects.push_back(*found);
        unlinked.erase(found);
      } else {
        NETBASE_LOG(type->getDuration() == 0.0F ? LogSevInfo : LogSevError, Log::GameEffects,
                    "Unable to relink skill %s to effect %s, on %s.", type->getName(), effectName, name.c_str());
      }
    }
  }
}

void qenCharacter::validateSkills(qenRuleParameters* parameters) {
  if (!_skills) return;
  for (int i = _skills->getItemCount() - 1; i >= 0; --i) {
    auto* unit = dynamic_cast<qenSkillUnit*>(_skills->getItem(i));
    qenSkillType* type = unit ? unit->getSkillType() : nullptr;
    if (type == nullptr || type->canPurchase(parameters) == ErrorCode::None) continue;
    NETBASE_LOG(LogSevWarning, Log::Skills, "Removing %s from %s, as they do not pass purchase requirements.",
                type->getName(), getDisplayName().c_str());
    _skills->removeItem(CContainerFlogHelper("invalid_skill"), unit);
  }
}

}  // namespace Zez::Qen
