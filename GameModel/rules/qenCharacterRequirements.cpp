#include "GameModel/rules/qenCharacterRequirements.h"

#include <cstdlib>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/text/qenSoftEnum.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "GameModel/ports/factions/qenFactionStanding.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combat/qenCooldownTracker.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/skills/qenSkillContainer.h"
#include "GameModel/skills/qenSkillType.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "NetBase/logger/Logger.h"
#include "GameModel/rules/qenRuleText.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace characterRequirements {

using ruleText::text;
using ruleText::textOf;

const qenCharacter* characterOf(const qenRuleParameters* parameters) {
  return parameters ? parameters->getCharacter() : nullptr;
}

const char* enumName(igMetaEnum* meta, int value) { return textOf(meta ? meta->getEnumName(value) : nullptr); }

// "requirements^" and the value's enumeration name, as a string key.
void addEnumKey(qenStringKeyDesc* description, igMetaEnum* meta, int value) {
  if (description == nullptr) return;
  description->addStringKey("REQVALUE", (std::string("requirements^") + enumName(meta, value)).c_str());
}

// The nation owning the zone's port; unknown outside a zone.
qenEnums::Nation portOwner() {
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const qenEncounterInfo* info = rooms ? rooms->getInfo() : nullptr;
  return info ? info->getLandmarkOwner() : qenEnums::UNKNOWN_NATION;
}

int32_t captainLevel(const qenCaptainInfo* captain) { return captain ? captain->getLevel() : 0; }

}  // namespace characterRequirements

namespace charReq = characterRequirements;

qenFaction* findRuleFaction(const char* name) {
  const qenFactionManager* manager = qenFactionManager::sm_manager.get();
  const qenFactionList* factions = manager ? manager->getFactions() : nullptr;
  if (factions == nullptr || name == nullptr || name[0] == '\0') return nullptr;
  const int id = qenNamedStatic::getLocalIdFromName(name);
  for (int i = 0; i < factions->getCount(); ++i) {
    qenFaction* faction = factions->get(i);
    if (faction && qenNamedStatic::getLocalIdFromName(faction->getName()) == id) return faction;
  }
  return nullptr;
}

// --- nation ------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqNationMember, GameModel, IG_CONCRETE)
void qenReqNationMember::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
}

Error qenReqNationMember::validate(const qenRuleParameters* parameters) {
  return parameters && parameters->getNation() != qenEnums::UNKNOWN_NATION ? ErrorCode::None
                                                                           : ErrorCode::RequirementInvalid;
}

Error qenReqNationMember::testInternal(const qenRuleParameters* parameters) {
  const qenEnums::Nation nation = parameters ? parameters->getNation() : qenEnums::UNKNOWN_NATION;
  if (nation == qenEnums::UNKNOWN_NATION) return ErrorCode::RequirementInvalid;
  return nation == _nation ? ErrorCode::None : ErrorCode::WrongNation;
}

igStringRef qenReqNationMember::getDescriptionInternal() {
  return charReq::text(qenString::format("Citizen of %s", charReq::enumName(qenEnums::getNationMetaEnum(), _nation)));
}

void qenReqNationMember::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  charReq::addEnumKey(description, qenEnums::getNationMetaEnum(), _nation);
}

IG_IMPLEMENT_CLASS(qenReqMatchingNation, GameModel, IG_CONCRETE)
void qenReqMatchingNation::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
}

IG_IMPLEMENT_CLASS(qenReqSameNationAsPort, GameModel, IG_CONCRETE)
void qenReqSameNationAsPort::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
}

Error qenReqSameNationAsPort::validate(const qenRuleParameters* parameters) {
  return parameters && parameters->getNation() != qenEnums::UNKNOWN_NATION ? ErrorCode::None
                                                                           : ErrorCode::RequirementInvalid;
}

Error qenReqSameNationAsPort::testInternal(const qenRuleParameters* parameters) {
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  if (rooms == nullptr || rooms->getInfo() == nullptr || parameters == nullptr) return ErrorCode::WrongNation;
  return charReq::portOwner() == parameters->getNation() ? ErrorCode::None : ErrorCode::WrongNation;
}

// --- levels ------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqLevel, GameModel, IG_CONCRETE)
void qenReqLevel::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(level).def(-1);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
}

Error qenReqLevel::validate(const qenRuleParameters* parameters) {
  return charReq::characterOf(parameters) ? ErrorCode::None : ErrorCode::NoCharacter;
}

Error qenReqLevel::testInternal(const qenRuleParameters* parameters) {
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  return qenNumericRequirement::testInternal(parameters);
}

double qenReqLevel::getNumericValue(const qenRuleParameters* parameters) const {
  const qenCharacter* character = charReq::characterOf(parameters);
  return character ? character->getLevel() : 0;
}

Error qenReqLevel::getFailureCode() {
  switch (_operation) {
    case OP_EQUALS:
      return ErrorCode::LevelNotEqual;
    case OP_LESS:
    case OP_LESSEQUALS:
      return ErrorCode::LevelTooHigh;
    case OP_GREATER:
    case OP_GREATEREQUALS:
      return ErrorCode::LevelTooLow;
    default:
      return static_cast<Error>(-1);
  }
}

igStringRef qenReqLevel::getDescriptionInternal() {
  return charReq::text(qenString::format("Level %s %d", getOperationString(), _level));
}

IG_IMPLEMENT_CLASS(qenReqLevelDiff, GameModel, IG_CONCRETE)
void qenReqLevelDiff::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(levelDiff).def(-1);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
  f.redeclare("_operation", k_operation).def(OP_LESSEQUALS);
}

bool qenReqLevelDiff::getLevels(const qenRuleParameters* parameters, int32_t* own, int32_t* target) const {
  const qenCharacter* character = charReq::characterOf(parameters);
  const qenControlledZoneObject* other = parameters ? parameters->getTargetControlledObject() : nullptr;
  const qenCaptainInfo* mine = character ? character->getCaptainInfo() : nullptr;
  const qenCaptainInfo* theirs = other ? other->getCaptainInfo() : nullptr;
  *own = charReq::captainLevel(mine);
  *target = charReq::captainLevel(theirs);
  return mine != nullptr && theirs != nullptr;
}

Error qenReqLevelDiff::validate(const qenRuleParameters* parameters) {
  const qenCharacter* character = charReq::characterOf(parameters);
  if (character == nullptr || character->getCaptainInfo() == nullptr) return ErrorCode::NoCharacter;
  const qenControlledZoneObject* other = parameters->getTargetControlledObject();
  if (other == nullptr || other->getCaptainInfo() == nullptr) return ErrorCode::AimNoTarget;
  return ErrorCode::None;
}

Error qenReqLevelDiff::testInternal(const qenRuleParameters* parameters) {
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  return qenNumericRequirement::testInternal(parameters);
}

double qenReqLevelDiff::getNumericValue(const qenRuleParameters* parameters) const {
  int32_t own = 0, target = 0;
  getLevels(parameters, &own, &target);
  return std::abs(static_cast<double>(own) - static_cast<double>(target));
}

Error qenReqLevelDiff::getFailureCode() {
  switch (_operation) {
    case OP_EQUALS:
      return ErrorCode::LevelTooLow;
    case OP_LESS:
    case OP_LESSEQUALS:
      return ErrorCode::LevelTooFar;
    case OP_GREATER:
    case OP_GREATEREQUALS:
      return ErrorCode::LevelTooClose;
    default:
      return static_cast<Error>(-1);
  }
}

igStringRef qenReqLevelDiff::getDescriptionInternal() {
  return charReq::text(qenString::format("Target level difference %s %d", getOperationString(), _levelDiff));
}

IG_IMPLEMENT_CLASS(qenReqLevelDiffAbove, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqLevelDiffAbove)

double qenReqLevelDiffAbove::getNumericValue(const qenRuleParameters* parameters) const {
  int32_t own = 0, target = 0;
  getLevels(parameters, &own, &target);
  return static_cast<double>(target) - static_cast<double>(own);
}

Error qenReqLevelDiffAbove::getFailureCode() {
  switch (_operation) {
    case OP_EQUALS:
      return ErrorCode::LevelTooLow;
    case OP_LESS:
    case OP_LESSEQUALS:
      return ErrorCode::TheirLevelTooHigh;
    case OP_GREATER:
    case OP_GREATEREQUALS:
      return ErrorCode::TheirLevelTooLow;
    default:
      return static_cast<Error>(-1);
  }
}

igStringRef qenReqLevelDiffAbove::getDescriptionInternal() {
  return charReq::text(
      qenString::format("Target level above character level by %s %d", getOperationString(), _levelDiff));
}

IG_IMPLEMENT_CLASS(qenReqLevelDiffBelow, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqLevelDiffBelow)

double qenReqLevelDiffBelow::getNumericValue(const qenRuleParameters* parameters) const {
  int32_t own = 0, target = 0;
  getLevels(parameters, &own, &target);
  return static_cast<double>(own) - static_cast<double>(target);
}

Error qenReqLevelDiffBelow::getFailureCode() {
  switch (_operation) {
    case OP_EQUALS:
      return ErrorCode::LevelTooLow;
    case OP_LESS:
    case OP_LESSEQUALS:
      return ErrorCode::TheirLevelTooLow;
    case OP_GREATER:
    case OP_GREATEREQUALS:
      return ErrorCode::TheirLevelTooHigh;
    default:
      return static_cast<Error>(-1);
  }
}

igStringRef qenReqLevelDiffBelow::getDescriptionInternal() {
  return charReq::text(
      qenString::format("Target level below character level by %s %d", getOperationString(), _levelDiff));
}

// --- career, gender, archetype -----------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqCareer, GameModel, IG_CONCRETE)
void qenReqCareer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(career).def(qenEnums::CAREER_UNKNOWN);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
}

Error qenReqCareer::validate(const qenRuleParameters* parameters) {
  const qenCharacter* character = charReq::characterOf(parameters);
  return character && character->getCaptainInfo() ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqCareer::testInternal(const qenRuleParameters* parameters) {
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  return parameters->getCharacter()->getCaptainInfo()->getCareer() == _career ? ErrorCode::None
                                                                              : ErrorCode::WrongCareer;
}

igStringRef qenReqCareer::getDescriptionInternal() {
  return charReq::text(qenString::format("Career is %s", charReq::enumName(qenEnums::getCAREERMetaEnum(), _career)));
}

void qenReqCareer::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  charReq::addEnumKey(description, qenEnums::getCAREERMetaEnum(), _career);
}

IG_IMPLEMENT_CLASS(qenReqGender, GameModel, IG_CONCRETE)
void qenReqGender::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(gender).def(qenEnums::GENDER_UNKNOWN);
}

Error qenReqGender::validate(const qenRuleParameters* parameters) {
  if (charReq::characterOf(parameters) == nullptr) return ErrorCode::NoCharacter;
  if (_gender != qenEnums::MALE && _gender != qenEnums::FEMALE) return ErrorCode::RequirementInvalid;
  return ErrorCode::None;
}

Error qenReqGender::testInternal(const qenRuleParameters* parameters) {
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  return parameters->getCharacter()->getGender() == _gender ? ErrorCode::None : ErrorCode::WrongGender;
}

igStringRef qenReqGender::getDescriptionInternal() {
  return charReq::text(qenString::format("Has gender %s", charReq::enumName(qenEnums::getGENDERMetaEnum(), _gender)));
}

IG_IMPLEMENT_CLASS(qenReqArchetype, GameModel, IG_CONCRETE)
void qenReqArchetype::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(archetype).def(qenEnums::ARCH_UNKNOWN);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
}

Error qenReqArchetype::validate(const qenRuleParameters* parameters) {
  return parameters && parameters->getControlledCombatantView() ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqArchetype::testInternal(const qenRuleParameters* parameters) {
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  const qenMyCombatantConstants* constants = parameters->getControlledCombatantView()->getMyCombatantConstants();
  const qenShipTypeConstants* type = constants ? constants->getShipConstants() : nullptr;
  const qenEnums::ARCHETYPE archetype = type ? type->getArchetype() : qenEnums::ARCH_UNKNOWN;
  return archetype == _archetype ? ErrorCode::None : ErrorCode::WrongArchetype;
}

igStringRef qenReqArchetype::getDescriptionInternal() {
  return charReq::text(
      qenString::format("Archetype is %s", charReq::enumName(qenEnums::getARCHETYPEMetaEnum(), _archetype)));
}

void qenReqArchetype::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  charReq::addEnumKey(description, qenEnums::getARCHETYPEMetaEnum(), _archetype);
}

// --- money and skills --------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqMoney, GameModel, IG_CONCRETE)
void qenReqMoney::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(amount).def(0);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
  f.redeclare("_operation", k_operation).def(OP_GREATEREQUALS);
}

Error qenReqMoney::validate(const qenRuleParameters* parameters) {
  return charReq::characterOf(parameters) ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqMoney::testInternal(const qenRuleParameters* parameters) {
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  return qenNumericRequirement::testInternal(parameters);
}

double qenReqMoney::getNumericValue(const qenRuleParameters* parameters) const {
  const qenCharacter* character = charReq::characterOf(parameters);
  return character ? static_cast<double>(character->getAvailableFunds(qenEnums::GOLD)) : 0.0;
}

igStringRef qenReqMoney::getDescriptionInternal() {
  return charReq::text(qenString::format("Has %d doubloons", _amount));
}

IG_IMPLEMENT_CLASS(qenReqHasSkills, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenReqHasSkills::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(skills).construct();
  IG_F(ignoreNPCs).def(true);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
}

void qenReqHasSkills::appendSkill(const char* name) {
  if (!_skills) _skills = igSmartPointer<igStringRefList>::adopt(igStringRefList::_instantiate());
  _skills->append(name);
}

Error qenReqHasSkills::validate(const qenRuleParameters* parameters) {
  return charReq::characterOf(parameters) ? ErrorCode::None : ErrorCode::NoCharacter;
}

Error qenReqHasSkills::testInternal(const qenRuleParameters* parameters) {
  if (_ignoreNPCs && parameters && parameters->getIsAI()) return ErrorCode::None;
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  const qenSkillContainer* owned = parameters->getCharacter()->getSkills();
  for (int i = 0; _skills && i < _skills->getCount(); ++i) {
    const qenSkillType* type = qenSkillType::findSkillType(_skills->get(i));
    if (type == nullptr) return ErrorCode::Generic;
    if (owned == nullptr || owned->findByType(type) == nullptr) return ErrorCode::MissingSkill;
  }
  return ErrorCode::None;
}

igStringRef qenReqHasSkills::getDescriptionInternal() {
  std::string text = "Has the following skills: ";
  for (int i = 0; _skills && i < _skills->getCount(); ++i) {
    if (i > 0) text += ", ";
    text += charReq::textOf(_skills->get(i));
  }
  return igStringRef(text.c_str());
}

void qenReqHasSkills::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  igSmartPointer<qenStringKeyDesc> list = qenStringKeyDesc::_instantiateRef();
  int found = 0;
  for (int i = 0; _skills && i < _skills->getCount(); ++i) {
    const char* name = _skills->get(i);
    const qenSkillType* type = qenSkillType::findSkillType(name);
    if (type == nullptr) {
      // The name comes from static data; a bad one must not stop the process.
      NETBASE_LOG_DATA(LogSevAssert, Log::Inventory, "qenReqHasSkills: cannot find skill type %s",
                       charReq::textOf(name));
      continue;
    }
    list->addStringKey(qenString::format("_E%d", ++found), type->getNameKey());
  }
  list->setFormat(qenString::format("commaList%d", found), true, false);
  description->addDesc("REQVALUE", list.get());
}

IG_IMPLEMENT_CLASS(qenReqSkillPointsSpent, GameModel, IG_CONCRETE)
void qenReqSkillPointsSpent::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(archetype).def(qenEnums::ARCH_UNKNOWN);
  IG_F(points).def(-1);
  f.redeclare("_operation", k_operation).def(OP_GREATEREQUALS);
}

Error qenReqSkillPointsSpent::validate(const qenRuleParameters* parameters) {
  return charReq::characterOf(parameters) ? ErrorCode::None : ErrorCode::NoCharacter;
}

Error qenReqSkillPointsSpent::testInternal(const qenRuleParameters* parameters) {
  if (Error invalid = validate(parameters); invalid != ErrorCode::None) return invalid;
  return qenNumericRequirement::testInternal(parameters);
}

double qenReqSkillPointsSpent::getNumericValue(const qenRuleParameters* parameters) const {
  const qenCharacter* character = charReq::characterOf(parameters);
  const qenSkillContainer* owned = character ? character->getSkills() : nullptr;
  double total = 0.0;
  for (int i = 0; owned && i < owned->getItemCount(); ++i) {
    const qenInventoryUnit* unit = owned->getItem(i);
    const qenSkillType* type = unit ? qenSkillType::dynamicCast(unit->getCargoType()) : nullptr;
    if (type) total += static_cast<double>(type->_priceAvatarSkill) + static_cast<double>(type->_priceShipSkill);
  }
  return total;
}

igStringRef qenReqSkillPointsSpent::getDescriptionInternal() {
  return charReq::text(qenString::format("Skill points spent on archetype %s %s %d",
                                         charReq::enumName(qenEnums::getARCHETYPEMetaEnum(), _archetype),
                                         getOperationString(), _points));
}

// --- privilege, player, cooldown ---------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqPrivilege, GameModel, IG_CONCRETE)
void qenReqPrivilege::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(privilege);
}

Error qenReqPrivilege::validate(const qenRuleParameters*) {
  return charReq::textOf(_privilege)[0] != '\0' ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqPrivilege::testInternal(const qenRuleParameters* parameters) {
  auto* context = const_cast<qenRuleParameters*>(parameters);
  return context && context->hasPrivilege(charReq::textOf(_privilege)) ? ErrorCode::None
                                                                       : ErrorCode::DoesNotHavePrivilege;
}

igStringRef qenReqPrivilege::getDescriptionInternal() {
  return charReq::text(qenString::format("Character has privilege %s.", charReq::textOf(_privilege)));
}

IG_IMPLEMENT_CLASS(qenReqPlayer, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqPlayer)

Error qenReqPlayer::validate(const qenRuleParameters* parameters) {
  if (parameters == nullptr || (parameters->getCharacter() == nullptr && parameters->getControlledObj() == nullptr))
    return ErrorCode::NoControlledObject;
  return ErrorCode::None;
}

Error qenReqPlayer::testInternal(const qenRuleParameters* parameters) {
  if (parameters == nullptr) return ErrorCode::NoControlledObject;
  const qenControlledZoneObject* controlled = parameters->getControlledObj();
  if (controlled != nullptr && !controlled->isPlayer()) return ErrorCode::NotAPlayer;
  const qenCharacter* character = parameters->getCharacter();
  if (character != nullptr && character->getPid() == -1) return ErrorCode::NotAPlayer;
  return ErrorCode::None;
}

IG_IMPLEMENT_CLASS(qenReqCooldown, GameModel, IG_CONCRETE)
void qenReqCooldown::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(categoryIndex).def(-1);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqCooldown::validate(const qenRuleParameters* parameters) {
  return charReq::characterOf(parameters) ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqCooldown::testInternal(const qenRuleParameters* parameters) {
  if (parameters && parameters->isShopContext()) return ErrorCode::None;
  const qenCharacter* character = charReq::characterOf(parameters);
  if (character == nullptr) return ErrorCode::RequirementInvalid;
  const qenCooldownTracker* cooldowns = character->getCooldowns();
  return cooldowns && cooldowns->isAvailable(_categoryIndex) ? ErrorCode::None : ErrorCode::CooldownTimeNotOver;
}

namespace characterRequirements {
const char* cooldownName(int index) {
  const qenSoftEnum* categories = qenAdvancementManager::s_cooldownCategories.get();
  return textOf(categories ? categories->getEnumName(index) : nullptr);
}
}  // namespace characterRequirements

igStringRef qenReqCooldown::getDescriptionInternal() {
  return charReq::text(qenString::format("Cooldown time is up for category %s", charReq::cooldownName(_categoryIndex)));
}

void qenReqCooldown::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description != nullptr)
    description->addStringKey("REQVALUE",
                              (std::string("requirements^cooldown_") + charReq::cooldownName(_categoryIndex)).c_str());
}

// --- factions ----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqFactionStanding, GameModel, IG_CONCRETE)
void qenReqFactionStanding::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(factionName);
  IG_F(factionPoints).def(0.0f);
}

Error qenReqFactionStanding::validate(const qenRuleParameters* parameters) {
  if (charReq::characterOf(parameters) == nullptr || findRuleFaction(charReq::textOf(_factionName)) == nullptr)
    return ErrorCode::RequirementInvalid;
  return ErrorCode::None;
}

double qenReqFactionStanding::getNumericValue(const qenRuleParameters* parameters) const {
  const qenCharacter* character = charReq::characterOf(parameters);
  if (character == nullptr) return 0.0;
  return character->getFactionPoints(character->getFactionStanding(charReq::textOf(_factionName)));
}

igStringRef qenReqFactionStanding::getDescriptionInternal() {
  return charReq::text(qenString::format("Standing of %s", charReq::textOf(_factionName)));
}

IG_IMPLEMENT_CLASS(qenReqFactionStandingRep, GameModel, IG_CONCRETE)
void qenReqFactionStandingRep::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(factionName);
  IG_F(factionRep).def(qenEnums::FR_UNKNOWN);
}

namespace characterRequirements {
bool isLandmark(const char* name) { return qplat::_stricmp(textOf(name), "landmark") == 0; }
}  // namespace characterRequirements

const char* qenReqFactionStandingRep::getTrueFactionName() const {
  const char* name = charReq::textOf(_factionName);
  if (!charReq::isLandmark(name)) return name;
  if (qenRoomMgrBase::getInstance() == nullptr) return "";
  const qenEnums::Nation owner = charReq::portOwner();
  const qenFactionManagerConfig* config = qenFactionManager::currentConfig();
  // Only the player nations have a faction standing for them as a port's owner.
  if (config == nullptr || owner < qenEnums::PLAYER_NATION_FIRST || owner > qenEnums::PLAYER_NATION_LAST) return "";
  return charReq::textOf(config->getNationFactions(owner));
}

Error qenReqFactionStandingRep::validate(const qenRuleParameters* parameters) {
  if (charReq::characterOf(parameters) == nullptr) return ErrorCode::RequirementInvalid;
  const char* name = charReq::textOf(_factionName);
  if (!charReq::isLandmark(name) && findRuleFaction(name) == nullptr) return ErrorCode::RequirementInvalid;
  return ErrorCode::None;
}

Error qenReqFactionStandingRep::testInternal(const qenRuleParameters* parameters) {
  if (charReq::characterOf(parameters) == nullptr) return ErrorCode::RequirementInvalid;
  return qenNumericRequirement::testInternal(parameters);
}

double qenReqFactionStandingRep::getNumericValue(const qenRuleParameters* parameters) const {
  const char* name = getTrueFactionName();
  if (name[0] == '\0') return _factionRep;
  const qenCharacter* character = charReq::characterOf(parameters);
  const qenFactionManagerConfig* config = qenFactionManager::currentConfig();
  const float points = character ? character->getFactionPoints(character->getFactionStanding(name)) : 0.0f;
  return config ? config->getRepFromPoints(points) : qenEnums::FR_UNKNOWN;
}

igStringRef qenReqFactionStandingRep::getDescriptionInternal() {
  return charReq::text(qenString::format("Standing of %s", charReq::textOf(_factionName)));
}

void qenReqFactionStandingRep::addLocalizedArgs(qenStringKeyDesc* description,
                                                const qenRuleParameters* parameters) const {
  qenNumericRequirement::addLocalizedArgs(description, parameters);
  if (description == nullptr) return;
  const qenFaction* faction = findRuleFaction(getTrueFactionName());
  description->addStringKey("FACTION",
                            faction ? charReq::textOf(faction->getShortName()) : "factions^Generic_ShortName");
  description->addStringKey("REPUTATION", charReq::enumName(qenEnums::getFACTION_REPMetaEnum(), _factionRep));
}

}  // namespace Zez::Qen
