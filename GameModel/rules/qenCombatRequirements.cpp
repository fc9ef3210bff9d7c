#include "GameModel/rules/qenCombatRequirements.h"

#include <string>

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// --- block type ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqBlockType, GameModel, IG_CONCRETE)
void qenReqBlockType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(blockType).def("");
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqBlockType::validate(const qenRuleParameters* parameters) {
  const bool set = _blockType.c_str() != nullptr && _blockType.c_str()[0] != '\0';
  return parameters != nullptr && parameters->getControlledObj() != nullptr && set ? ErrorCode::None
                                                                                   : ErrorCode::RequirementInvalid;
}

Error qenReqBlockType::testInternal(const qenRuleParameters* parameters) {
  // The test needs what the validation asks for.
  if (validate(parameters) != ErrorCode::None) return ErrorCode::RequirementInvalid;
  return qenBlockingEffect::isBlockingEffect(*parameters->getControlledObj(), _blockType.c_str())
             ? ErrorCode::None
             : ErrorCode::MissingBlockType;
}

igSmartPointer<qenStringKeyDesc> qenReqBlockType::getLocalizedDescription(const qenRuleParameters*, Error,
                                                                          const char* prefix) {
  const std::string key = std::string(getBaseKey().c_str()) + "_" + (prefix != nullptr ? prefix : "");
  return qenStringKeyDesc::create(key.c_str(), true, false);
}

igStringRef qenReqBlockType::getDescriptionInternal() {
  return igStringRef((std::string("Has block type: ") + (_blockType.c_str() ? _blockType.c_str() : "")).c_str());
}

igStringRef qenReqBlockType::getBaseKey() { return igStringRef("requirements^qenReqBlockType"); }

// --- grappling -------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqCanGrapple, GameModel, IG_CONCRETE)
void qenReqCanGrapple::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqCanGrapple::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getControlledCombatantView() != nullptr ? ErrorCode::None
                                                                                      : ErrorCode::RequirementInvalid;
}

Error qenReqCanGrapple::testInternal(const qenRuleParameters* parameters) {
  qenCombatantView* view = parameters != nullptr ? parameters->getControlledCombatantView() : nullptr;
  // The test needs what the validation asks for.
  if (view == nullptr) return ErrorCode::RequirementInvalid;
  qenCombatantView* target = parameters->getTargetCombatantView();
  qenEnums::AIM_ERROR aim = view->canGrappleTarget(target);
  if (aim == qenEnums::AIM_SUCCESS) {
    const qenCharacter* character = parameters->getCharacter();
    const int chance = character != nullptr ? character->getGrappleChance(view, target) : 0;
    const int required = g_pCombatConfig ? g_pCombatConfig->_grappling_RequiredChance : 0;
    if (chance < required) aim = qenEnums::AIM_CHANCE_TOO_LOW;
  }
  return static_cast<Error>(qenCombatConfig::getAimErrorCode(aim));
}

igSmartPointer<qenStringKeyDesc> qenReqCanGrapple::getLocalizedDescription(const qenRuleParameters*, Error error,
                                                                           const char*) {
  const std::string key = std::string(getBaseKey().c_str()) + "_" + Error_ValueToName(error);
  return qenStringKeyDesc::create(key.c_str(), true, false);
}

igStringRef qenReqCanGrapple::getDescriptionInternal() { return igStringRef("Can player grapple the target"); }

igStringRef qenReqCanGrapple::getBaseKey() { return igStringRef("requirements^qenReqCanGrapple"); }

// --- energy ----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqEnergy, GameModel, IG_CONCRETE)
void qenReqEnergy::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(energy).def(0.0f);
  f.redeclare("_operation", k_operation).def(OP_GREATEREQUALS);
}

Error qenReqEnergy::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getControlledObj() != nullptr ? ErrorCode::None : ErrorCode::AimNoTarget;
}

double qenReqEnergy::getNumericValue(const qenRuleParameters* parameters) const {
  const qenControlledZoneObject* actor = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  return actor != nullptr ? actor->getEnergy() : 0.0;
}

igStringRef qenReqEnergy::getDescriptionInternal() {
  return igStringRef(static_cast<const char*>(
      qenString::format("Controlled object has energy level %s %d ", getOperationString(), static_cast<int>(_energy))));
}

}  // namespace Zez::Qen
