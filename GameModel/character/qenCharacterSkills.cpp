// Learning skills, linking running effects back to them after a load, and dropping the skills a
// character may no longer have.
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenAdvancement.h"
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
  _skills->addItem(CSkillContainerFlogHelper(), unit.get(), 1);
  if (!isPlayer() || type->getAddToToolbar() == -1) return;
  const std::string arguments = std::to_string(type->getAddToToolbar()) + " /use " + type->getName();
  DoCommand{igSmartPointer<qenSharedObject>(this)}("addToToolbar", arguments.c_str());
}

void qenCharacter::relinkSkills() {
  if (!_skills || !_masterEffects) return;
  std::vector<igSmartPointer<qenGameEffect>> unlinked;
  for (int i = 0; i < _masterEffects->getEffectCount(); ++i) unlinked.emplace_back(_masterEffects->getEffect(i));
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
      while (found != unlinked.end() && std::string((*found)->getName()) != effectName) ++found;
      if (found != unlinked.end()) {
        NETBASE_LOG(LogSevInfo, Log::GameEffects, "Linking effect %s to skill %s on %s", effectName, type->getName(),
                    name.c_str());
        unit->getSelfEffects()->append(found->get());
        unlinked.erase(found);
      } else {
        NETBASE_LOG(type->isPassive() ? LogSevInfo : LogSevError, Log::GameEffects,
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

namespace characterSkills {

// Brings an available balance to `target` with the funds operations; answers the balance after.
int32_t settlePoints(qenCharacter* character, qenEnums::CURRENCY_TYPE currency, int target) {
  const int64_t current = character->getAvailableFunds(currency);
  if (target > current) character->addFunds(target - current, currency, "respec");
  if (target < current) character->removeFunds(current - target, currency, "respec");
  return static_cast<int32_t>(character->getAvailableFunds(currency));
}

}  // namespace characterSkills

void qenCharacter::respec(qenRuleParameters* parameters, qenEnums::RespecType type) {
  if (!_skills) return;
  _skills->turnOffActiveSkills(parameters);
  const bool avatar = type == qenEnums::RT_Swashbuckling || type == qenEnums::RT_All;
  const bool career = type == qenEnums::RT_Career || type == qenEnums::RT_All;
  int64_t refund = 0;
  for (int i = _skills->getItemCount() - 1; i >= 0; --i) {
    qenInventoryUnit* unit = _skills->getItem(i);
    const auto* skill = dynamic_cast<qenSkillUnit*>(unit);
    const qenSkillType* skillType = skill ? skill->getSkillType() : nullptr;
    if (skillType == nullptr || skillType->getNoRespec()) continue;
    if (!(skillType->getAvatarSkill() ? avatar : career)) continue;
    if (skillType->_priceGold > 0) refund += skillType->_priceGold;
    _skills->removeItem(CSkillContainerFlogHelper(), unit);
  }
  if (refund != 0) addFunds(refund, qenEnums::GOLD, "respec");

  int levelAvatarPoints = 0;
  int levelCareerPoints = 0;
  if (qenAdvancementManager::sm_instance)
    qenAdvancementManager::sm_instance->getSkillPointsForLevel(_level, &levelAvatarPoints, &levelCareerPoints);
  const int32_t avatarPoints =
      avatar ? characterSkills::settlePoints(this, qenEnums::AVATAR_SKILL_POINTS, levelAvatarPoints)
             : static_cast<int32_t>(getAvailableFunds(qenEnums::AVATAR_SKILL_POINTS));
  const int32_t careerPoints = career
                                   ? characterSkills::settlePoints(this, qenEnums::SHIP_SKILL_POINTS, levelCareerPoints)
                                   : static_cast<int32_t>(getAvailableFunds(qenEnums::SHIP_SKILL_POINTS));
  if (qenAdvancementManager::sm_instance)
    qenAdvancementManager::sm_instance->takeFreeSkills(parameters, nullptr, nullptr);

  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  desc->addFormattedString("AVATAR_POINTS", "%d", avatarPoints);
  desc->addFormattedString("CAREER_POINTS", "%d", careerPoints);
  const char* key = type == qenEnums::RT_Swashbuckling ? "RespecAvatarSkillPointsGained"
                    : type == qenEnums::RT_Career      ? "RespecShipSkillPointsGained"
                                                       : "RespecBothSkillPointsGained";
  ShowClientNotification{igSmartPointer<qenSharedObject>(this)}(key, desc.get(), nullptr);
  if (_skillCapabilities) _skillCapabilities->removeStrings();
  makeClean(false);
}

}  // namespace Zez::Qen
