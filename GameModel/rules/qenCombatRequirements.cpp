#include "GameModel/rules/qenCombatRequirements.h"

#include <string>

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/world/qenControlledZoneObject.h"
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
