#include "GameModel/rules/qenCombatCapabilityRequirements.h"

#include <string>

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/views/qenSurrenderBlock.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace combatCapabilityRequirements {

const char* textOf(const igStringRef& text) { return text.c_str() ? text.c_str() : ""; }

bool isSet(const igStringRef& text) { return text.c_str() != nullptr && text.c_str()[0] != '\0'; }

const char* nameOf(igMetaEnum* meta, int32_t value) {
  const char* name = meta ? meta->getEnumName(value) : nullptr;
  return name ? name : "";
}

// The explanation of one cause: the base key, "_" and the error's name.
igSmartPointer<qenStringKeyDesc> causeDescription(qenRequirement& requirement, Error error) {
  const std::string key = std::string(textOf(requirement.getBaseKey())) + "_" + Error_ValueToName(error);
  return qenStringKeyDesc::create(key.c_str(), true, false);
}

bool isBrowsing(const qenRuleParameters* parameters) {
  return parameters != nullptr &&
         (parameters->getReqContext() == SHOP_CONTEXT || parameters->getReqContext() == HELPDOC_CONTEXT);
}

}  // namespace combatCapabilityRequirements

// --- firing ------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqCanFire, GameModel, IG_CONCRETE)
void qenReqCanFire::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(gunStyle).def(qenEnums::NO_GUNSTYLE);
  IG_F(aimTarget).def(qenEnums::AIMLESS);
  IG_F(cannonState).def(qenEnums::CANNON_RELOAD_ALL);
  IG_F(navAttack).def(false);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqCanFire::testInternal(const qenRuleParameters* parameters) {
  qenCombatantView* vessel = parameters != nullptr ? parameters->getControlledCombatantView() : nullptr;
  if (vessel == nullptr) return ErrorCode::WrongControlType;
  qenEnums::AIM_ERROR aim = qenEnums::AIM_SUCCESS;
  if (_navAttack && vessel->getControlType() == qenEnums::ACTOR_SAILINGMAP)
    aim = vessel->canNavAttackWithRangeCheck(parameters->getTargetObj());
  else
    aim = vessel->canHitTarget(parameters->getTargetCombatantView(), parameters->getBatterySelection(), _gunStyle,
                               _aimTarget, getCannonState());
  return static_cast<Error>(qenCombatConfig::getAimErrorCode(aim));
}

igSmartPointer<qenStringKeyDesc> qenReqCanFire::getLocalizedDescription(const qenRuleParameters* parameters,
                                                                        Error error, const char*) {
  igSmartPointer<qenStringKeyDesc> description = combatCapabilityRequirements::causeDescription(*this, error);
  addLocalizedArgs(description.get(), parameters);
  return description;
}

void qenReqCanFire::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description != nullptr)
    description->addStringKey("AIM_TARGET",
                              combatCapabilityRequirements::nameOf(qenEnums::getAIM_TARGETMetaEnum(), _aimTarget));
}

igStringRef qenReqCanFire::getDescriptionInternal() {
  if (_gunStyle == qenEnums::NO_GUNSTYLE) return igStringRef("Can player fire any of the selected guns at the target");
  return igStringRef(static_cast<const char*>(
      qenString::format("Can player fire any selected guns of type %s at the target",
                        combatCapabilityRequirements::nameOf(qenEnums::getGUNSTYLEMetaEnum(), _gunStyle))));
}

igStringRef qenReqCanFire::getBaseKey() { return igStringRef("requirements^qenReqCanFire"); }

// --- capture -----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqCanCapture, GameModel, IG_CONCRETE)
void qenReqCanCapture::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqCanCapture::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getCharacter() != nullptr ? ErrorCode::None : ErrorCode::NoCharacter;
}

Error qenReqCanCapture::testInternal(const qenRuleParameters* parameters) {
  const qenCombatantView* vessel = parameters != nullptr ? parameters->getControlledCombatantView() : nullptr;
  if (vessel == nullptr) return ErrorCode::ShipNotOwned;
  const qenCombatantView* target = parameters->getTargetCombatantView();
  if (target == nullptr) return ErrorCode::AimNoTarget;
  // A ship without a deed has nothing to capture.
  const qenCombatantDeed* deed = target->getDeed();
  if (deed == nullptr || !deed->getCaptureDeedExists()) return ErrorCode::ShipCaptureRestricted;
  if (qenBlockingEffect::isBlockingEffectTarget(target, "SameSideCapture", static_cast<int64_t>(vessel->getSideId())))
    return ErrorCode::WrongSide;
  if (qenBlockingEffect::isBlockingEffect(*target, "CaptureResistant")) return ErrorCode::AlreadyCaptured;
  return ErrorCode::None;
}

igSmartPointer<qenStringKeyDesc> qenReqCanCapture::getLocalizedDescription(const qenRuleParameters*, Error error,
                                                                           const char*) {
  return combatCapabilityRequirements::causeDescription(*this, error);
}

igStringRef qenReqCanCapture::getDescriptionInternal() { return igStringRef("Can player capture the target"); }

IG_IMPLEMENT_CLASS(qenReqCanSeizeShipAsDeed, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqCanSeizeShipAsDeed)

igStringRef qenReqCanSeizeShipAsDeed::getDescriptionInternal() {
  return igStringRef("Can player seize the target as a deed");
}

IG_IMPLEMENT_CLASS(qenReqCanTakeCommandOfShip, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqCanTakeCommandOfShip)

Error qenReqCanTakeCommandOfShip::testInternal(const qenRuleParameters* parameters) {
  const Error captured = qenReqCanCapture::testInternal(parameters);
  if (captured != ErrorCode::None) return captured;
  // The character is what the validation asks for.
  const qenCharacter* character = parameters->getCharacter();
  if (character == nullptr) return ErrorCode::NoCharacter;
  const qenCombatantDeed* deed = parameters->getTargetCombatantView()->getDeed();
  if (deed->getLevel() > character->getLevel()) return ErrorCode::LevelTooLow;
  const qenGarage* garage = character->getGarage();
  if (garage != nullptr && garage->isFull()) return ErrorCode::GarageFull;
  return ErrorCode::None;
}

igStringRef qenReqCanTakeCommandOfShip::getDescriptionInternal() {
  return igStringRef("Can player take command of the target");
}

// --- surrender ---------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqCanSurrender, GameModel, IG_CONCRETE)
void qenReqCanSurrender::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqCanSurrender::validate(const qenRuleParameters* parameters) {
  const bool both = parameters != nullptr && parameters->getControlledCombatantView() != nullptr &&
                    parameters->getTargetCombatantView() != nullptr;
  return both ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqCanSurrender::testInternal(const qenRuleParameters* parameters) {
  const Error invalid = validate(parameters);
  if (invalid != ErrorCode::None) return invalid;
  qenCombatantView* vessel = parameters->getControlledCombatantView();
  const qenCombatantView* target = parameters->getTargetCombatantView();
  if (target->getCaptainInfo() == nullptr) return ErrorCode::TargetMustBeEnemy;
  const qenSurrenderBlockList* blocks = target->getSurrenderBlockList();
  const qenSurrenderBlock* block = blocks != nullptr ? blocks->findBlock(vessel) : nullptr;
  const bool offerPending = block != nullptr && block->getOffer() != qenEnums::SURRENDER_OFFER_UNKNOWN;
  if (!vessel->canSurrender(target) || offerPending) return ErrorCode::SurrenderBlocked;
  return ErrorCode::None;
}

igStringRef qenReqCanSurrender::getDescriptionInternal() {
  return igStringRef("Can the target surrender to the player");
}

// --- ships a character may sail, boarding ------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqCombatantValid, GameModel, IG_CONCRETE)
void qenReqCombatantValid::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(deedName).def("");
}

Error qenReqCombatantValid::validate(const qenRuleParameters* parameters) {
  const bool ready =
      combatCapabilityRequirements::isSet(_deedName) && parameters != nullptr && parameters->getCharacter() != nullptr;
  return ready ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqCombatantValid::testInternal(const qenRuleParameters* parameters) {
  const Error invalid = validate(parameters);
  if (invalid != ErrorCode::None) return invalid;
  return parameters->getCharacter()->isValidCombatant(_deedName.c_str()) ? ErrorCode::None
                                                                         : ErrorCode::InvalidCombatant;
}

igStringRef qenReqCombatantValid::getDescriptionInternal() {
  return igStringRef(static_cast<const char*>(
      qenString::format("%s is a deed for a valid combatant", combatCapabilityRequirements::textOf(_deedName))));
}

IG_IMPLEMENT_CLASS(qenReqBoardingWaves, GameModel, IG_CONCRETE)
void qenReqBoardingWaves::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(waveCount).def(0);
}

Error qenReqBoardingWaves::validate(const qenRuleParameters*) {
  return _waveCount < 0 ? ErrorCode::RequirementInvalid : ErrorCode::None;
}

igStringRef qenReqBoardingWaves::getDescriptionInternal() {
  return igStringRef(
      static_cast<const char*>(qenString::format("boarding waves %s %d", getOperationString(), _waveCount)));
}

IG_IMPLEMENT_CLASS(qenReqCurrentBoarders, GameModel, IG_CONCRETE)
void qenReqCurrentBoarders::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(boarderCount).def(0);
}

Error qenReqCurrentBoarders::validate(const qenRuleParameters*) {
  return _boarderCount < 0 ? ErrorCode::RequirementInvalid : ErrorCode::None;
}

igStringRef qenReqCurrentBoarders::getDescriptionInternal() {
  return igStringRef(
      static_cast<const char*>(qenString::format("boarder count %s %d", getOperationString(), _boarderCount)));
}

// --- the avatar's manoeuvres and weapons ---------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqACDefensiveStatus, GameModel, IG_CONCRETE)
void qenReqACDefensiveStatus::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maneuverResultType).def(qenEnums::MANEUVER_RESULT_UNKNOWN);
  IG_F(maxElapsedTime).def(4.0f);
}

Error qenReqACDefensiveStatus::validate(const qenRuleParameters*) {
  const bool known = _maneuverResultType != qenEnums::MANEUVER_RESULT_UNKNOWN && _maxElapsedTime > 0.0f;
  return known ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqACDefensiveStatus::testInternal(const qenRuleParameters* parameters) {
  return testInternal(parameters, getLocalTime());
}

Error qenReqACDefensiveStatus::testInternal(const qenRuleParameters* parameters, double now) {
  const qenAvatar* avatar = parameters != nullptr ? parameters->getAvatar() : nullptr;
  if (avatar == nullptr) return ErrorCode::NoAvatar;
  const double at = avatar->getDefensiveManeuverTime(_maneuverResultType);
  if (at <= 0.0) return ErrorCode::ManeuverResultExpired;
  const float elapsed = static_cast<float>(now - at);
  return elapsed > _maxElapsedTime ? ErrorCode::ManeuverResultExpired : ErrorCode::None;
}

igStringRef qenReqACDefensiveStatus::getDescriptionInternal() {
  return igStringRef(static_cast<const char*>(qenString::format(
      "Avatar's last %s maneuver was at most %.2f seconds ago",
      combatCapabilityRequirements::nameOf(qenEnums::getManeuverResultMetaEnum(), _maneuverResultType),
      static_cast<double>(_maxElapsedTime))));
}

IG_IMPLEMENT_CLASS(qenReqWeaponEquipped, GameModel, IG_CONCRETE)
void qenReqWeaponEquipped::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(weaponLocation).def(qenEnums::LOC_UNKNOWN);
  IG_F(weaponType).def(qenEnums::WEAPON_TYPE_ANY);
  IG_F(weaponSubType).def(qenEnums::WEAPON_SUB_TYPE_ANY);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqWeaponEquipped::validate(const qenRuleParameters* parameters) {
  if (parameters == nullptr || parameters->getCharacter() == nullptr) return ErrorCode::NoCharacter;
  switch (_weaponLocation) {
    case qenEnums::LOC_AVATAR_MAINHAND:
    case qenEnums::LOC_AVATAR_OFFHAND:
    case qenEnums::LOC_AVATAR_THROWN:
      return ErrorCode::None;
    default:
      return ErrorCode::InvalidArguments;
  }
}

Error qenReqWeaponEquipped::testInternal(const qenRuleParameters* parameters) {
  const Error invalid = validate(parameters);
  if (invalid != ErrorCode::None) return invalid;
  const qenAvatarModType* weapon = parameters->getCharacter()->getActiveWeapon(_weaponLocation);
  if (weapon == nullptr)
    return _weaponType == qenEnums::WEAPON_TYPE_NONE ? ErrorCode::None : ErrorCode::NoWeaponEquipped;
  if (_weaponType == qenEnums::WEAPON_TYPE_ANY) return ErrorCode::None;
  if (_weaponType == qenEnums::WEAPON_TYPE_NONE || _weaponType != weapon->_weaponType)
    return ErrorCode::WrongWeaponEquipped;
  const bool subTypeFits = _weaponSubType == qenEnums::WEAPON_SUB_TYPE_ANY || _weaponSubType == weapon->_weaponSubType;
  return subTypeFits ? ErrorCode::None : ErrorCode::WrongWeaponEquipped;
}

igStringRef qenReqWeaponEquipped::getDescriptionInternal() {
  return igStringRef(static_cast<const char*>(qenString::format(
      "Weapon at %s is %s of sub type %s",
      combatCapabilityRequirements::nameOf(qenEnums::getEQUIP_LOCATIONMetaEnum(), _weaponLocation),
      combatCapabilityRequirements::nameOf(qenEnums::getAVATAR_WEAPON_TYPEMetaEnum(), _weaponType),
      combatCapabilityRequirements::nameOf(qenEnums::getAVATAR_WEAPON_SUB_TYPEMetaEnum(), _weaponSubType))));
}

// --- game effects ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqEffect, GameModel, IG_CONCRETE)
void qenReqEffect::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(effectName).def("");
}

Error qenReqEffect::validate(const qenRuleParameters* parameters) {
  const bool ready = parameters != nullptr && parameters->getEffectContainer() != nullptr &&
                     combatCapabilityRequirements::isSet(_effectName);
  return ready ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqEffect::testInternal(const qenRuleParameters* parameters) {
  if (combatCapabilityRequirements::isBrowsing(parameters)) return ErrorCode::None;
  const qenGameEffectContainer* effects = parameters != nullptr ? parameters->getEffectContainer() : nullptr;
  if (effects == nullptr) return ErrorCode::RequirementInvalid;
  return effects->hasEffect(_effectName.c_str()) ? ErrorCode::None : ErrorCode::MissingEffect;
}

Error qenReqEffect::testNegatedInternal(const qenRuleParameters* parameters) {
  if (combatCapabilityRequirements::isBrowsing(parameters)) return ErrorCode::None;
  return qenRequirement::testNegatedInternal(parameters);
}

igStringRef qenReqEffect::getDescriptionInternal() {
  return igStringRef((std::string("Has effect: ") + combatCapabilityRequirements::textOf(_effectName)).c_str());
}

void qenReqEffect::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  const std::string key = std::string("effects^effectName_") + combatCapabilityRequirements::textOf(_effectName);
  description->addStringKey("EFFECTNAME", key.c_str());
}

IG_IMPLEMENT_CLASS(qenReqTargetEffect, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqTargetEffect)

Error qenReqTargetEffect::validate(const qenRuleParameters*) {
  return combatCapabilityRequirements::isSet(_effectName) ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqTargetEffect::testInternal(const qenRuleParameters* parameters) {
  qenZoneObject* target = parameters != nullptr ? parameters->getTargetObj() : nullptr;
  if (target == nullptr) return ErrorCode::AimNoTarget;
  const qenControlledZoneObject* controlled = qenControlledZoneObject::dynamicCast(target);
  if (controlled == nullptr) return ErrorCode::AimInvalidTarget;
  return controlled->hasEffect(_effectName.c_str()) ? ErrorCode::None : ErrorCode::TargetMissingEffect;
}

igStringRef qenReqTargetEffect::getDescriptionInternal() {
  return igStringRef((std::string("Target has effect: ") + combatCapabilityRequirements::textOf(_effectName)).c_str());
}

}  // namespace Zez::Qen
