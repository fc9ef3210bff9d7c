#include "GameModel/rules/qenAIRequirements.h"

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combat/qenGroupStrength.h"
#include "GameModel/ships/views/qenBattleMarker.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/views/qenOSShipView.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace aIRequirements {
// Every AI requirement judges a context that describes an AI.
Error aiOnly(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getIsAI() ? ErrorCode::None : ErrorCode::RequirementInvalid;
}
}  // namespace aIRequirements

// --- AI state --------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqAIState, GameModel, IG_CONCRETE)
void qenReqAIState::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(aiState).def(qenEnums::AI_STATE_UNKNOWN);
}

Error qenReqAIState::validate(const qenRuleParameters* parameters) { return aIRequirements::aiOnly(parameters); }

Error qenReqAIState::testInternal(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getAiState() == _aiState ? ErrorCode::None : ErrorCode::AIWrongState;
}

igStringRef qenReqAIState::getDescriptionInternal() {
  const char* name = qenEnums::getAIStateTypeMetaEnum()->getEnumName(_aiState);
  return igStringRef(static_cast<const char*>(qenString::format("AI state %s", name != nullptr ? name : "")));
}

// --- armed -----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqAIArmed, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqAIArmed)

Error qenReqAIArmed::validate(const qenRuleParameters* parameters) { return aIRequirements::aiOnly(parameters); }

Error qenReqAIArmed::testInternal(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getAiArmed() ? ErrorCode::None : ErrorCode::AINotArmed;
}

// --- the zone server's decisions -------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqAICanGrapple, GameModel, IG_CONCRETE)
void qenReqAICanGrapple::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqAICanGrapple::validate(const qenRuleParameters* parameters) { return aIRequirements::aiOnly(parameters); }

IG_IMPLEMENT_CLASS(qenReqAITargetRep, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqAITargetRep)

Error qenReqAITargetRep::validate(const qenRuleParameters* parameters) { return aIRequirements::aiOnly(parameters); }

// --- group strength --------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqGroupStrength, GameModel, IG_CONCRETE)
void qenReqGroupStrength::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(groupStrength).def(-1);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
  f.redeclare("_operation", k_operation).def(OP_GREATER);
}

double qenReqGroupStrength::getNumericValue(const qenRuleParameters* parameters) const {
  const qenOSShipView* ship = parameters != nullptr ? parameters->getControlledOSShipView() : nullptr;
  return ship != nullptr ? ship->getGroupStrength() : 0;
}

igStringRef qenReqGroupStrength::getDescriptionInternal() {
  return igStringRef(static_cast<const char*>(
      qenString::format("Group strength must be %s than %d", getOperationString(), _groupStrength)));
}

// --- group strength ratio --------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqGroupStrengthRatio, GameModel, IG_CONCRETE)
void qenReqGroupStrengthRatio::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqGroupStrengthRatio::validate(const qenRuleParameters* parameters) {
  if (parameters == nullptr || parameters->getControlledCombatantView() == nullptr)
    return ErrorCode::RequirementInvalid;
  const qenZoneObject* target = parameters->getTargetObj();
  const bool judged =
      qenCombatantView::dynamicCast(target) != nullptr || qenBattleMarker::dynamicCast(target) != nullptr;
  return judged ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

Error qenReqGroupStrengthRatio::testInternal(const qenRuleParameters* parameters) {
  const qenCombatantView* own = parameters != nullptr ? parameters->getControlledCombatantView() : nullptr;
  qenZoneObject* target = parameters != nullptr ? parameters->getTargetObj() : nullptr;
  if (own == nullptr || target == nullptr) return ErrorCode::RequirementInvalid;
  if (const qenCombatantView* ship = qenCombatantView::dynamicCast(target))
    return qenGroupStrength::canOpenSeaEngage(own, ship) ? ErrorCode::None : ErrorCode::GroupStrengthTooFar;
  if (const qenBattleMarker* marker = qenBattleMarker::dynamicCast(target))
    return qenGroupStrength::canAdhocReinforce(own, marker->getAdHocInfo()) ? ErrorCode::None
                                                                            : ErrorCode::GroupStrengthTooFar;
  return ErrorCode::RequirementInvalid;
}

igSmartPointer<qenStringKeyDesc> qenReqGroupStrengthRatio::getLocalizedDescription(const qenRuleParameters* parameters,
                                                                                   Error error, const char* prefix) {
  if (error == ErrorCode::RequirementInvalid) return igSmartPointer<qenStringKeyDesc>();
  return qenRequirement::getLocalizedDescription(parameters, error, prefix);
}

void qenReqGroupStrengthRatio::addLocalizedArgs(qenStringKeyDesc* description,
                                                const qenRuleParameters* parameters) const {
  const qenCombatantView* own = parameters != nullptr ? parameters->getControlledCombatantView() : nullptr;
  const qenZoneObject* target = parameters != nullptr ? parameters->getTargetObj() : nullptr;
  if (description == nullptr || own == nullptr || target == nullptr) return;
  float limit = 0.0f;
  if (const qenCombatantView* ship = qenCombatantView::dynamicCast(target)) {
    // The text speaks of the weaker side.
    description->setFormat(own->getGroupStrength() < ship->getGroupStrength()
                               ? "requirements^qenReqGroupStrengthRatio_self"
                               : "requirements^qenReqGroupStrengthRatio_target",
                           true, false);
    limit = qenGroupStrength::openSeaEngageMaxGSR(own, ship);
  } else if (const qenBattleMarker* marker = qenBattleMarker::dynamicCast(target)) {
    description->setFormat("requirements^qenReqGroupStrengthRatio_battle", true, false);
    limit = qenGroupStrength::adhocReinforceMaxGSR(own, marker->getAdHocInfo());
  } else {
    return;
  }
  description->addFormattedString("LIMIT", "%.5g%%", static_cast<double>(limit * 100.0f));
}

}  // namespace Zez::Qen
