#include "GameModel/rules/qenCharacterRewards.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/text/qenSoftEnum.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/missions/qenMissionStage.h"
#include "GameModel/rules/qenCharacterRequirements.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combat/qenCooldownTracker.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/rules/qenRuleText.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

namespace characterRewards {

using ruleText::text;
using ruleText::textOf;

qenCharacter* characterOf(const qenRuleParameters* parameters) {
  return parameters ? parameters->getCharacter() : nullptr;
}

Error needsCharacter(const qenRuleParameters* parameters, Error invalid) {
  return characterOf(parameters) ? ErrorCode::None : invalid;
}

// Tells the character's client about gold; "AMOUNT" as a decimal number.
void notifyMoney(qenCharacter* character, const char* event, int32_t amount) {
  igSmartPointer<qenStringKeyDesc> description = qenStringKeyDesc::_instantiateRef();
  description->addFormattedString("AMOUNT", "%d", amount);
  ShowClientNotification{igSmartPointer<qenSharedObject>(character)}(event, description.get(), nullptr);
}

// The category's index among the cooldown categories, or -1.
int cooldownIndex(const igStringRef& name) {
  const qenSoftEnum* categories = qenAdvancementManager::s_cooldownCategories.get();
  return categories ? categories->getEnumValue(textOf(name)) : -1;
}

Error validCooldown(const qenRuleParameters* parameters, const igStringRef& name) {
  return characterOf(parameters) && textOf(name)[0] != '\0' ? ErrorCode::None : ErrorCode::Generic;
}

}  // namespace characterRewards

namespace charRes = characterRewards;

// --- gold --------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResAwardMoney, GameModel, IG_CONCRETE)
void qenResAwardMoney::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(amount).def(1);
}

Error qenResAwardMoney::validate(const qenRuleParameters* parameters) {
  return charRes::needsCharacter(parameters, ErrorCode::RequirementInvalid);
}

int64_t qenResAwardMoney::getRewardAmount(float multiplier) const {
  // Single precision, as the reward multiplier is kept: a hundredth or more rounds up.
  const float amount = multiplier * static_cast<float>(_amount) + 0.99f;
  return static_cast<int64_t>(amount);
}

Error qenResAwardMoney::apply(qenRuleParameters* parameters) {
  qenCharacter* character = charRes::characterOf(parameters);
  if (character == nullptr) return ErrorCode::RequirementInvalid;
  const int64_t amount = getRewardAmount(character->getDbRewardMult());
  character->addFunds(amount, qenEnums::GOLD, "mission");
  charRes::notifyMoney(character, "MoneyAwarded", static_cast<int32_t>(amount));
  return ErrorCode::None;
}

igStringRef qenResAwardMoney::getDescription() {
  return describeWithTail(qenString::format("Award %d money", _amount));
}

IG_IMPLEMENT_CLASS(qenResRemoveMoney, GameModel, IG_CONCRETE)
void qenResRemoveMoney::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(amount).def(0);
}

Error qenResRemoveMoney::validate(const qenRuleParameters* parameters) {
  return charRes::needsCharacter(parameters, ErrorCode::RequirementInvalid);
}

Error qenResRemoveMoney::apply(qenRuleParameters* parameters) {
  qenCharacter* character = charRes::characterOf(parameters);
  if (character == nullptr) return ErrorCode::RequirementInvalid;
  // In 64 bits: the magnitude of the most negative 32-bit amount does not fit 32.
  character->removeFunds(std::llabs(static_cast<int64_t>(_amount)), qenEnums::GOLD, "Mission");
  charRes::notifyMoney(character, "MoneyRemoved", _amount);
  return ErrorCode::None;
}

igSmartPointer<qenRequirement> qenResRemoveMoney::getIntrinsicRequirement() {
  igSmartPointer<qenReqMoney> money = qenReqMoney::_instantiateRef();
  const int64_t magnitude = std::llabs(static_cast<int64_t>(_amount));
  money->setAmount(static_cast<int32_t>(std::min<int64_t>(magnitude, std::numeric_limits<int32_t>::max())));
  return igSmartPointer<qenRequirement>(money.get());
}

igStringRef qenResRemoveMoney::getDescription() {
  return describeWithTail(qenString::format("Remove %d money", _amount));
}

// --- experience and skills ---------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResAwardXP, GameModel, IG_CONCRETE)
void qenResAwardXP::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(amount).def(1);
}

Error qenResAwardXP::validate(const qenRuleParameters* parameters) {
  return charRes::needsCharacter(parameters, ErrorCode::RequirementInvalid);
}

Error qenResAwardXP::apply(qenRuleParameters* parameters) {
  qenCharacter* character = charRes::characterOf(parameters);
  if (character == nullptr) return ErrorCode::RequirementInvalid;
  if (qenAdvancementManager* advancement = qenAdvancementManager::getInstance())
    advancement->addXP(character, parameters->getControlledObj(), _amount, qenEnums::XP_SOURCE_RESULT, nullptr);
  return ErrorCode::None;
}

igStringRef qenResAwardXP::getDescription() {
  return describeWithTail(qenString::format("Add %d experience", _amount));
}

IG_IMPLEMENT_CLASS(qenResPercentXP, GameModel, IG_CONCRETE)
void qenResPercentXP::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(missionLevel).def(-1);
  IG_F(useMissionLevel).def(true);
  IG_F(multiplier).def(1.0f);
}

Error qenResPercentXP::copyRuleParams(qenRuleParameters* parameters) {
  const qenMissionStage* mission = parameters ? parameters->getActiveMission() : nullptr;
  if (mission == nullptr) return ErrorCode::Generic;
  _missionLevel = mission->getMissionLevel();
  return ErrorCode::None;
}

Error qenResPercentXP::validate(const qenRuleParameters* parameters) {
  return charRes::needsCharacter(parameters, ErrorCode::RequirementInvalid);
}

Error qenResPercentXP::apply(qenRuleParameters* parameters) {
  qenCharacter* character = charRes::characterOf(parameters);
  if (character == nullptr) return ErrorCode::RequirementInvalid;
  if (qenAdvancementManager* advancement = qenAdvancementManager::getInstance())
    advancement->addPercentXP(character, parameters->getCombatantView(), _multiplier,
                              qenEnums::XP_SOURCE_PERCENT_RESULT, _useMissionLevel ? _missionLevel : -1);
  return ErrorCode::None;
}

igStringRef qenResPercentXP::getDescription() {
  return describeWithTail(qenString::format("Add percent XP * %.2f", static_cast<double>(_multiplier)));
}

IG_IMPLEMENT_CLASS(qenResAwardSkillPoints, GameModel, IG_CONCRETE)
void qenResAwardSkillPoints::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(numShipSkillPoints).def(0);
  IG_F(numAvatarSkillPoints).def(0);
}

Error qenResAwardSkillPoints::validate(const qenRuleParameters* parameters) {
  return charRes::needsCharacter(parameters, ErrorCode::ResultInvalid);
}

Error qenResAwardSkillPoints::apply(qenRuleParameters* parameters) {
  qenCharacter* character = charRes::characterOf(parameters);
  if (character == nullptr) return ErrorCode::ResultInvalid;
  const std::pair<int32_t, qenEnums::CURRENCY_TYPE> awards[] = {{_numShipSkillPoints, qenEnums::SHIP_SKILL_POINTS},
                                                                {_numAvatarSkillPoints, qenEnums::AVATAR_SKILL_POINTS}};
  for (const auto& [points, currency] : awards) {
    if (points > 0) character->addFunds(points, currency, "result");
    if (points < 0) character->removeFunds(-static_cast<int64_t>(points), currency, "result");
  }
  character->makeClean(false);
  return ErrorCode::None;
}

igStringRef qenResAwardSkillPoints::getDescription() {
  return describeWithTail(qenString::format("Award %d ship skill points and %d avatar skill points",
                                            _numShipSkillPoints, _numAvatarSkillPoints));
}

IG_IMPLEMENT_CLASS(qenResAwardFreeSkills, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResAwardFreeSkills)

Error qenResAwardFreeSkills::validate(const qenRuleParameters* parameters) {
  return charRes::needsCharacter(parameters, ErrorCode::RequirementInvalid);
}

Error qenResAwardFreeSkills::apply(qenRuleParameters* parameters) {
  if (charRes::characterOf(parameters) == nullptr) return ErrorCode::RequirementInvalid;
  if (qenAdvancementManager* advancement = qenAdvancementManager::getInstance())
    advancement->takeFreeSkills(parameters, nullptr, nullptr);
  return ErrorCode::None;
}

igStringRef qenResAwardFreeSkills::getDescription() { return describeWithTail("Reward free skills"); }

IG_IMPLEMENT_CLASS(qenResRespec, GameModel, IG_CONCRETE)
void qenResRespec::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(respecType).def(qenEnums::RT_All);
}

Error qenResRespec::validate(const qenRuleParameters* parameters) {
  return charRes::needsCharacter(parameters, ErrorCode::Generic);
}

Error qenResRespec::apply(qenRuleParameters* parameters) {
  qenCharacter* character = charRes::characterOf(parameters);
  if (character == nullptr) return ErrorCode::Generic;
  character->respec(parameters, _respecType);
  return ErrorCode::None;
}

igStringRef qenResRespec::getDescription() {
  const char* name = qenEnums::getRespecTypeMetaEnum()->getEnumName(_respecType);
  return describeWithTail(qenString::format("Preform a %s Respec", name ? name : ""));
}

IG_IMPLEMENT_CLASS(qenResSetSkillList, GameModel, IG_CONCRETE)
void qenResSetSkillList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(skillListFile);
  IG_F(controlType).def(qenEnums::ACTOR_AVATAR);
}

igStringRef qenResSetSkillList::getDescription() {
  return charRes::text(qenString::format("Set skill list to %s", charRes::textOf(_skillListFile)));
}

// --- standing, sides, PvP ----------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResAdjustFactionStanding, GameModel, IG_CONCRETE)
void qenResAdjustFactionStanding::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(factionName);
  IG_F(factionPoints).def(0.0f);
}

Error qenResAdjustFactionStanding::validate(const qenRuleParameters* parameters) {
  if (charRes::characterOf(parameters) == nullptr || findRuleFaction(charRes::textOf(_factionName)) == nullptr)
    return ErrorCode::RequirementInvalid;
  return ErrorCode::None;
}

Error qenResAdjustFactionStanding::apply(qenRuleParameters* parameters) {
  qenCharacter* character = charRes::characterOf(parameters);
  if (character == nullptr) return ErrorCode::RequirementInvalid;
  character->awardResultFactionPoints(charRes::textOf(_factionName), _factionPoints);
  return ErrorCode::None;
}

igStringRef qenResAdjustFactionStanding::getDescription() {
  return describeWithTail(qenString::format("Add %.2f faction points", static_cast<double>(_factionPoints)));
}

IG_IMPLEMENT_CLASS(qenResTurncoat, GameModel, IG_CONCRETE)
void qenResTurncoat::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sideName);
  IG_F(side).transient();
}

igStringRef qenResTurncoat::getDescription() {
  return charRes::text(qenString::format("Join side %s", charRes::textOf(_sideName)));
}

void qenResTurncoat::prefixNames(const char* prefix) {
  _sideName = (std::string(prefix ? prefix : "") + charRes::textOf(_sideName)).c_str();
}

IG_IMPLEMENT_CLASS(qenResAdjustPVP, GameModel, IG_CONCRETE)
void qenResAdjustPVP::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pvpState).def(qenEnums::PVP_MINUS);
  IG_F(increment).def(true);
}

Error qenResAdjustPVP::validate(const qenRuleParameters* parameters) {
  if (parameters == nullptr || parameters->getControlledCombatantView() == nullptr)
    return ErrorCode::RequirementInvalid;
  if (_pvpState < qenEnums::PVP_PIRATE_PLUS || _pvpState > qenEnums::PVP_MISSION_PLUS)
    return ErrorCode::RequirementInvalid;
  return ErrorCode::None;
}

Error qenResAdjustPVP::apply(qenRuleParameters* parameters) {
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  qenCombatantView* view = parameters->getControlledCombatantView();
  if (_increment) {
    view->incrementPVPState(_pvpState);
  } else {
    view->decrementPVPState(_pvpState);
  }
  return ErrorCode::None;
}

igStringRef qenResAdjustPVP::getDescription() {
  const char* name = qenEnums::getPVPStateMetaEnum()->getEnumName(_pvpState);
  return charRes::text(
      qenString::format("%s PvP state %s", _increment ? "Incrementing" : "Decrementing", name ? name : ""));
}

// --- cooldowns ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResSetCooldownTime, GameModel, IG_CONCRETE)
void qenResSetCooldownTime::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cooldownCategory);
  IG_F(cooldownTime).def(0.0f);
}

Error qenResSetCooldownTime::validate(const qenRuleParameters* parameters) {
  return charRes::validCooldown(parameters, _cooldownCategory);
}

Error qenResSetCooldownTime::apply(qenRuleParameters* parameters) {
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  const int index = charRes::cooldownIndex(_cooldownCategory);
  if (index == -1) return ErrorCode::Generic;
  if (qenCooldownTracker* cooldowns = parameters->getCharacter()->getCooldowns())
    cooldowns->resetCategory(index, _cooldownTime);
  return ErrorCode::None;
}

igStringRef qenResSetCooldownTime::getDescription() {
  return charRes::text(qenString::format("Set cooldown category %s to %.2f seconds.",
                                         charRes::textOf(_cooldownCategory), static_cast<double>(_cooldownTime)));
}

IG_IMPLEMENT_CLASS(qenResClearCooldown, GameModel, IG_CONCRETE)
void qenResClearCooldown::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cooldownCategory);
}

Error qenResClearCooldown::validate(const qenRuleParameters* parameters) {
  return charRes::validCooldown(parameters, _cooldownCategory);
}

Error qenResClearCooldown::apply(qenRuleParameters* parameters) {
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  const int index = charRes::cooldownIndex(_cooldownCategory);
  if (index == -1) return ErrorCode::Generic;
  if (qenCooldownTracker* cooldowns = parameters->getCharacter()->getCooldowns()) cooldowns->clearCategory(index);
  return ErrorCode::None;
}

igStringRef qenResClearCooldown::getDescription() {
  return charRes::text(qenString::format("Clears cooldown category %s.", charRes::textOf(_cooldownCategory)));
}

}  // namespace Zez::Qen
