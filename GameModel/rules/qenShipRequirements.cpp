#include "GameModel/rules/qenShipRequirements.h"

#include <cfloat>
#include <string>

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/combatant/qenCrew.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/views/qenShipMotion.h"
#include "GameModel/ships/views/qenShipView.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace shipRequirements {

// Internal speeds in cm/s to the knots players are shown.
constexpr float kKnotsPerCmPerSecond = 0.01943846f;

const char* nameOf(igMetaEnum* meta, int32_t value) {
  const char* name = meta ? meta->getEnumName(value) : nullptr;
  return name ? name : "";
}

// A debug description in the C locale.
template <class... Args>
igStringRef text(const char* format, Args... arguments) {
  return igStringRef(static_cast<const char*>(qenString::format(format, arguments...)));
}

// Avatars and vessels are told apart: exactly one of "the actor is an avatar" and "the data asks
// for an avatar" is a mismatch.
Error integrityValidity(const qenRuleParameters* parameters, qenEnums::ACTOR_TYPE wanted) {
  const qenControlledZoneObject* actor = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  if (actor == nullptr) return ErrorCode::NoControlledObject;
  const bool isAvatar = actor->getControlType() == qenEnums::ACTOR_AVATAR;
  if (isAvatar != (wanted == qenEnums::ACTOR_AVATAR)) return ErrorCode::WrongControlType;
  return ErrorCode::None;
}

Error speedFailure(OPERATION operation) {
  return operation == OP_GREATER || operation == OP_GREATEREQUALS ? ErrorCode::SpeedTooLow : ErrorCode::SpeedTooHigh;
}

const qenEncounterInfo* zoneInfo() {
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  return rooms != nullptr ? rooms->getInfo() : nullptr;
}

double outfitSizeOf(const qenCombatantDeed* deed) {
  return deed != nullptr ? static_cast<double>(deed->getOutfitSize()) : 0.0;
}

double targetOutfitSize(const qenRuleParameters* parameters) {
  const qenCombatantView* target = parameters != nullptr ? parameters->getTargetCombatantView() : nullptr;
  return target != nullptr ? outfitSizeOf(target->getDeed()) : 0.0;
}

// The numeric test, once the validation holds; its error otherwise.
Error testValidated(qenNumericRequirement& requirement, const qenRuleParameters* parameters) {
  const Error invalid = requirement.validate(parameters);
  return invalid != ErrorCode::None ? invalid : requirement.qenNumericRequirement::testInternal(parameters);
}

}  // namespace shipRequirements

// --- integrity -------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqIntegrityAmount, GameModel, IG_CONCRETE)
void qenReqIntegrityAmount::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(controlType).def(qenEnums::ACTOR_SHIP);
  IG_F(damageArea).def(qenEnums::DAMAGE_AREA_UNKNOWN);
  IG_F(minIntegrity).def(0.0f);
  f.redeclare("_operation", k_operation).def(OP_GREATER);
}

Error qenReqIntegrityAmount::validate(const qenRuleParameters* parameters) {
  if (_controlType == qenEnums::ACTOR_NONE) return ErrorCode::InvalidArguments;
  return shipRequirements::integrityValidity(parameters, _controlType);
}

Error qenReqIntegrityAmount::testInternal(const qenRuleParameters* parameters) {
  return shipRequirements::testValidated(*this, parameters);
}

double qenReqIntegrityAmount::getNumericValue(const qenRuleParameters* parameters) const {
  const qenControlledZoneObject* actor = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  return actor != nullptr ? actor->getIntegrity(_damageArea, 0) : 0.0;
}

igStringRef qenReqIntegrityAmount::getDescriptionInternal() {
  return shipRequirements::text("Integrity of %s is %s %.2f",
                                shipRequirements::nameOf(qenEnums::getDamageAreaMetaEnum(), _damageArea),
                                getOperationString(), static_cast<double>(_minIntegrity));
}

IG_IMPLEMENT_CLASS(qenReqIntegrityPercent, GameModel, IG_CONCRETE)
void qenReqIntegrityPercent::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(controlType).def(qenEnums::ACTOR_SHIP);
  IG_F(damageArea).def(qenEnums::DAMAGE_AREA_UNKNOWN);
  IG_F(percent).def(0.0f);
  f.redeclare("_operation", k_operation).def(OP_GREATER);
}

Error qenReqIntegrityPercent::validate(const qenRuleParameters* parameters) {
  return shipRequirements::integrityValidity(parameters, _controlType);
}

Error qenReqIntegrityPercent::testInternal(const qenRuleParameters* parameters) {
  return shipRequirements::testValidated(*this, parameters);
}

double qenReqIntegrityPercent::getNumericValue(const qenRuleParameters* parameters) const {
  const qenControlledZoneObject* actor = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  if (actor == nullptr) return 0.0;
  const float maximum = actor->getMaxIntegrity(_damageArea, 0);
  // An area without a maximum has nothing left; dividing would make NaN, which passes "!=" only.
  if (!(maximum > 0.0f)) return 0.0;
  const float current = actor->getIntegrity(_damageArea, 0);
  return static_cast<double>(current) / static_cast<double>(maximum);
}

igStringRef qenReqIntegrityPercent::getDescriptionInternal() {
  return shipRequirements::text("Integrity of %s is %s %.2f percent",
                                shipRequirements::nameOf(qenEnums::getDamageAreaMetaEnum(), _damageArea),
                                getOperationString(), static_cast<double>(_percent));
}

void qenReqIntegrityPercent::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description != nullptr) description->addFormattedString("REQVALUE", "%g", static_cast<double>(_percent * 100.0f));
}

// --- sails, speed and wind ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqSailState, GameModel, IG_CONCRETE)
void qenReqSailState::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sailState).def(qenEnums::UNKNOWN_SAIL);
  f.redeclare("_operation", k_operation).def(OP_EQUALS);
}

Error qenReqSailState::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getControlledCombatantView() != nullptr ? ErrorCode::None
                                                                                      : ErrorCode::InvalidArguments;
}

double qenReqSailState::getNumericValue(const qenRuleParameters* parameters) const {
  const qenShipView* ship = parameters != nullptr ? parameters->getControlledShipView() : nullptr;
  return ship != nullptr ? static_cast<double>(ship->getSailConstant()) : -1.0;
}

igStringRef qenReqSailState::getDescriptionInternal() {
  return shipRequirements::text("Sail state %s %s", getOperationString(),
                                shipRequirements::nameOf(qenEnums::getSAIL_TYPEMetaEnum(), _sailState));
}

void qenReqSailState::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  const std::string key =
      std::string("requirements^") + shipRequirements::nameOf(qenEnums::getSAIL_TYPEMetaEnum(), _sailState);
  description->addStringKey("REQVALUE", key.c_str());
}

IG_IMPLEMENT_CLASS(qenReqSpeed, GameModel, IG_CONCRETE)
void qenReqSpeed::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(speed).def(0.0f);
  f.redeclare("_operation", k_operation).def(OP_GREATEREQUALS);
}

Error qenReqSpeed::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getControlledObj() != nullptr ? ErrorCode::None
                                                                            : ErrorCode::InvalidArguments;
}

double qenReqSpeed::getNumericValue(const qenRuleParameters* parameters) const {
  if (parameters == nullptr) return -1.0;
  if (const qenCombatantView* vessel = parameters->getControlledCombatantView())
    return vessel->getFakeSpeed() * shipRequirements::kKnotsPerCmPerSecond;
  if (const qenControlledZoneObject* actor = parameters->getControlledObj())
    return actor->getVelocityMagnitude() * 100.0f;
  return -1.0;
}

Error qenReqSpeed::getFailureCode() { return shipRequirements::speedFailure(_operation); }

igStringRef qenReqSpeed::getDescriptionInternal() {
  return shipRequirements::text("Displayed speed of controlled ship is %s %f knots", getOperationString(),
                                static_cast<double>(_speed));
}

IG_IMPLEMENT_CLASS(qenReqWindDirection, GameModel, IG_CONCRETE)
void qenReqWindDirection::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(direction).def(qenEnums::UPWIND);
  f.redeclare("_operation", k_operation).def(OP_LESSEQUALS);
}

Error qenReqWindDirection::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getControlledCombatantView() != nullptr ? ErrorCode::None
                                                                                      : ErrorCode::InvalidArguments;
}

double qenReqWindDirection::getNumericValue(const qenRuleParameters* parameters) const {
  const qenShipView* ship = parameters != nullptr ? parameters->getControlledShipView() : nullptr;
  if (ship == nullptr) return 0.0;
  const qenEncounterInfo* info = shipRequirements::zoneInfo();
  if (info == nullptr) return 0.0;
  const igVec2f wind = info->getWindDirection();
  // A ship without motion yet heads along +z, as new motion data does.
  const qenShipMotionData* motion = ship->getMotionData();
  const igVec2f heading = motion != nullptr ? motion->direction : igVec2f{0.0f, 1.0f};
  const float against = (-heading.x) * wind.x + (-heading.y) * wind.y;
  return -against;
}

double qenReqWindDirection::getCompareConstant(const qenRuleParameters* parameters) const {
  const qenCombatantView* vessel = parameters != nullptr ? parameters->getControlledCombatantView() : nullptr;
  const qenMyCombatantConstants* constants = vessel != nullptr ? vessel->getMyCombatantConstants() : nullptr;
  const qenDynamicMotionConstants* motion = constants != nullptr ? constants->getMotionConsts() : nullptr;
  if (motion == nullptr) return 0.0;
  // LAST_POINT and beyond are bad data; the table has one entry per point of sail.
  if (_direction < qenEnums::UPWIND || _direction > qenEnums::RUNNING) return 0.0;
  return -motion->_shipDirections[static_cast<size_t>(_direction)];
}

Error qenReqWindDirection::getFailureCode() {
  return _operation == OP_LESS || _operation == OP_LESSEQUALS ? ErrorCode::WindDirectionTooFar
                                                              : ErrorCode::WindDirectionTooClose;
}

igStringRef qenReqWindDirection::getDescriptionInternal() {
  return shipRequirements::text("Ship's relation to the wind is %s %s", getOperationString(),
                                shipRequirements::nameOf(qenEnums::getSAILPOINTSMetaEnum(), _direction));
}

void qenReqWindDirection::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  const std::string key =
      std::string("requirements^") + shipRequirements::nameOf(qenEnums::getSAILPOINTSMetaEnum(), _direction);
  description->addStringKey("REQVALUE", key.c_str());
}

IG_IMPLEMENT_CLASS(qenReqWindSpeed, GameModel, IG_CONCRETE)
void qenReqWindSpeed::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(windSpeed).def(0.0f);
  f.redeclare("_operation", k_operation).def(OP_GREATEREQUALS);
}

Error qenReqWindSpeed::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getControlledCombatantView() != nullptr ? ErrorCode::None
                                                                                      : ErrorCode::InvalidArguments;
}

Error qenReqWindSpeed::testInternal(const qenRuleParameters* parameters) {
  return shipRequirements::testValidated(*this, parameters);
}

double qenReqWindSpeed::getNumericValue(const qenRuleParameters*) const {
  const qenEncounterInfo* info = shipRequirements::zoneInfo();
  return info != nullptr ? info->getWindSpeedKnots() : 0.0;
}

Error qenReqWindSpeed::getFailureCode() { return shipRequirements::speedFailure(_operation); }

igStringRef qenReqWindSpeed::getDescriptionInternal() {
  return shipRequirements::text("Displayed wind speed is %s %f knots", getOperationString(),
                                static_cast<double>(_windSpeed));
}

// --- depth and weight --------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqOceanDepth, GameModel, IG_CONCRETE)
void qenReqOceanDepth::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(depth).def(0.0f);
}

Error qenReqOceanDepth::validate(const qenRuleParameters* parameters) {
  const qenCombatantView* vessel = parameters != nullptr ? parameters->getControlledCombatantView() : nullptr;
  return vessel != nullptr && vessel->isAlive() ? ErrorCode::None : ErrorCode::NoShip;
}

double qenReqOceanDepth::getNumericValue(const qenRuleParameters* parameters) const {
  const qenCombatantView* vessel = parameters != nullptr ? parameters->getControlledCombatantView() : nullptr;
  if (vessel == nullptr) return 0.0;
  NavPosition position;
  vessel->getFullNavPosition(position);
  qenNavMesh* mesh = position.room != nullptr ? position.room->getNavMesh() : nullptr;
  return mesh != nullptr ? mesh->heightAtPositionF(position.navPosition) : 0.0;
}

igStringRef qenReqOceanDepth::getDescriptionInternal() {
  return shipRequirements::text("Ocean depth under controlled ship %s %d", getOperationString(),
                                static_cast<int>(_depth));
}

IG_IMPLEMENT_CLASS(qenReqHullWeight, GameModel, IG_CONCRETE)
void qenReqHullWeight::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(hullWeight).def(0.0f);
  f.redeclare("_operation", k_operation).def(OP_GREATEREQUALS);
}

Error qenReqHullWeight::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getControlledCombatantView() != nullptr ? ErrorCode::None
                                                                                      : ErrorCode::InvalidArguments;
}

double qenReqHullWeight::getNumericValue(const qenRuleParameters* parameters) const {
  const qenCombatantView* vessel = parameters != nullptr ? parameters->getControlledCombatantView() : nullptr;
  const qenMyCombatantConstants* constants = vessel != nullptr ? vessel->getMyCombatantConstants() : nullptr;
  const qenShipTypeConstants* type = constants != nullptr ? constants->getShipConstants() : nullptr;
  const qenStaticCombatantConstants* fixed = type != nullptr ? type->getStaticConstants() : nullptr;
  return fixed != nullptr ? fixed->getHullWeight() : -1.0;
}

Error qenReqHullWeight::getFailureCode() {
  return _operation == OP_GREATER || _operation == OP_GREATEREQUALS ? ErrorCode::HullWeightTooLow
                                                                    : ErrorCode::HullWeightTooHigh;
}

igStringRef qenReqHullWeight::getDescriptionInternal() {
  return shipRequirements::text("Displayed weight of controlled ship is %s %f", getOperationString(),
                                static_cast<double>(_hullWeight));
}

// --- ship sizes and crews ----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqShipSize, GameModel, IG_CONCRETE)
void qenReqShipSize::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(shipSize).def(qenEnums::SMALL);
}

Error qenReqShipSize::validate(const qenRuleParameters* parameters) {
  const bool known = parameters != nullptr &&
                     (parameters->getControlledCombatantView() != nullptr || parameters->getCombatant() != nullptr);
  return known ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

double qenReqShipSize::getNumericValue(const qenRuleParameters* parameters) const {
  if (parameters == nullptr) return 0.0;
  if (const qenCombatant* ship = parameters->getCombatant()) return shipRequirements::outfitSizeOf(ship->getDeed());
  const qenCombatantView* vessel = parameters->getControlledCombatantView();
  return vessel != nullptr ? shipRequirements::outfitSizeOf(vessel->getDeed()) : 0.0;
}

igStringRef qenReqShipSize::getDescriptionInternal() {
  return shipRequirements::text("Player's ship size %s %s", getOperationString(),
                                shipRequirements::nameOf(qenEnums::getOutfitSizeMetaEnum(), _shipSize));
}

IG_IMPLEMENT_CLASS(qenReqTargetShipSize, GameModel, IG_CONCRETE)
void qenReqTargetShipSize::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(shipSize).def(qenEnums::SMALL);
}

Error qenReqTargetShipSize::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getTargetCombatantView() != nullptr ? ErrorCode::None
                                                                                  : ErrorCode::RequirementInvalid;
}

double qenReqTargetShipSize::getNumericValue(const qenRuleParameters* parameters) const {
  return shipRequirements::targetOutfitSize(parameters);
}

igStringRef qenReqTargetShipSize::getDescriptionInternal() {
  return shipRequirements::text("Target's ship size %s %s", getOperationString(),
                                shipRequirements::nameOf(qenEnums::getOutfitSizeMetaEnum(), _shipSize));
}

IG_IMPLEMENT_CLASS(qenReqTargetShipSizeRelative, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqTargetShipSizeRelative)

Error qenReqTargetShipSizeRelative::validate(const qenRuleParameters* parameters) {
  const bool both = parameters != nullptr && parameters->getControlledCombatantView() != nullptr &&
                    parameters->getTargetCombatantView() != nullptr;
  return both ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

double qenReqTargetShipSizeRelative::getNumericValue(const qenRuleParameters* parameters) const {
  return shipRequirements::targetOutfitSize(parameters);
}

double qenReqTargetShipSizeRelative::getCompareConstant(const qenRuleParameters* parameters) const {
  const qenCombatantView* vessel = parameters != nullptr ? parameters->getControlledCombatantView() : nullptr;
  return vessel != nullptr ? shipRequirements::outfitSizeOf(vessel->getDeed()) : 0.0;
}

igStringRef qenReqTargetShipSizeRelative::getDescriptionInternal() {
  return shipRequirements::text("Target's ship size %s Player's ship size", getOperationString());
}

IG_IMPLEMENT_CLASS(qenReqTargetCrewRatio, GameModel, IG_CONCRETE)
void qenReqTargetCrewRatio::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ratio).def(0.5f);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_PURCHASE);
}

Error qenReqTargetCrewRatio::validate(const qenRuleParameters* parameters) {
  if (parameters == nullptr || parameters->getControlledCombatantView() == nullptr) return ErrorCode::NoCombatant;
  if (parameters->getTargetCombatantView() == nullptr) return ErrorCode::AimInvalidTarget;
  return ErrorCode::None;
}

Error qenReqTargetCrewRatio::testInternal(const qenRuleParameters* parameters) {
  return shipRequirements::testValidated(*this, parameters);
}

double qenReqTargetCrewRatio::getNumericValue(const qenRuleParameters* parameters) const {
  const qenCombatantView* own = parameters != nullptr ? parameters->getControlledCombatantView() : nullptr;
  const qenCombatantView* target = parameters != nullptr ? parameters->getTargetCombatantView() : nullptr;
  const qenCrew* ownCrew = own != nullptr ? own->getCrew() : nullptr;
  const qenCrew* targetCrew = target != nullptr ? target->getCrew() : nullptr;
  const int healthy = ownCrew != nullptr ? ownCrew->getHealthy() : 0;
  const int against = targetCrew != nullptr ? targetCrew->getHealthy() : 0;
  if (healthy == 0) return 0.0;
  if (against == 0) return DBL_MAX;
  return static_cast<double>(healthy) / static_cast<double>(against);
}

Error qenReqTargetCrewRatio::getFailureCode() {
  switch (_operation) {
    case OP_EQUALS:
      return ErrorCode::CrewRatioNotEqual;
    case OP_LESS:
    case OP_LESSEQUALS:
      return ErrorCode::CrewRatioTooHigh;
    case OP_GREATER:
    case OP_GREATEREQUALS:
      return ErrorCode::CrewRatioTooLow;
    default:
      return static_cast<Error>(-1);
  }
}

igStringRef qenReqTargetCrewRatio::getDescriptionInternal() {
  return shipRequirements::text("PlayerHealthyCrew/TargetHealthyCrew %s %d", getOperationString(),
                                static_cast<int>(_ratio));
}

// --- controls and garage -----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqControlsTurn, GameModel, IG_CONCRETE)
void qenReqControlsTurn::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(controlsTurn).def(0.0f);
  f.redeclare("_operation", k_operation).def(OP_NOTEQUALS);
}

Error qenReqControlsTurn::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getControlledObj() != nullptr ? ErrorCode::None
                                                                            : ErrorCode::NoControlledObject;
}

double qenReqControlsTurn::getNumericValue(const qenRuleParameters* parameters) const {
  const qenControlledZoneObject* actor = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  return actor != nullptr ? actor->getControlsTurn() : 0.0;
}

igStringRef qenReqControlsTurn::getDescriptionInternal() {
  return shipRequirements::text("Controlled object has a turn value %s %d ", getOperationString(),
                                static_cast<int>(_controlsTurn));
}

IG_IMPLEMENT_CLASS(qenReqCompareShipsToInitialSlots, GameModel, IG_CONCRETE)
void qenReqCompareShipsToInitialSlots::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqCompareShipsToInitialSlots::validate(const qenRuleParameters* parameters) {
  if (parameters == nullptr) return ErrorCode::NoCharacter;
  if (parameters->getIsAI()) return ErrorCode::NotAPlayer;
  return parameters->getCharacter() != nullptr ? ErrorCode::None : ErrorCode::NoCharacter;
}

Error qenReqCompareShipsToInitialSlots::testInternal(const qenRuleParameters* parameters) {
  return shipRequirements::testValidated(*this, parameters);
}

double qenReqCompareShipsToInitialSlots::getNumericValue(const qenRuleParameters* parameters) const {
  const qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  const qenGarage* garage = character != nullptr ? character->getGarage() : nullptr;
  return garage != nullptr ? garage->getCombatantCount() : 0.0;
}

double qenReqCompareShipsToInitialSlots::getCompareConstant(const qenRuleParameters*) const {
  return g_pShipConfig ? static_cast<float>(g_pShipConfig->getInitialGarageSlots()) : 0.0;
}

igStringRef qenReqCompareShipsToInitialSlots::getDescriptionInternal() {
  return shipRequirements::text("Ships in garage %s initial garage slots", getOperationString());
}

void qenReqCompareShipsToInitialSlots::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  description->addFormattedString("LIMIT", "%d", g_pShipConfig ? g_pShipConfig->getInitialGarageSlots() : 0);
}

}  // namespace Zez::Qen
