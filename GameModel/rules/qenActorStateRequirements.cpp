#include "GameModel/rules/qenActorStateRequirements.h"

#include <string>

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace actorStateRequirements {
// Shop lists and help pages describe a requirement without an actor to test.
bool isBrowsing(const qenRuleParameters* parameters) {
  const REQ_CONTEXT context = parameters->getReqContext();
  return context == SHOP_CONTEXT || context == HELPDOC_CONTEXT;
}

const char* nameOf(igMetaEnum* meta, int32_t value) {
  const char* name = meta != nullptr ? meta->getEnumName(value) : nullptr;
  return name != nullptr ? name : "";
}

igStringRef ref(const qenString& formatted) { return igStringRef(static_cast<const char*>(formatted)); }
}  // namespace actorStateRequirements

// --- in combat -------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqInCombat, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqInCombat)

Error qenReqInCombat::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getControlledObj() != nullptr ? ErrorCode::None
                                                                            : ErrorCode::RequirementInvalid;
}

Error qenReqInCombat::testInternal(const qenRuleParameters* parameters) {
  if (parameters == nullptr) return ErrorCode::NotInCombat;
  if (actorStateRequirements::isBrowsing(parameters)) return ErrorCode::None;
  const qenControlledZoneObject* actor = parameters->getControlledObj();
  return actor != nullptr && actor->isInCombat() ? ErrorCode::None : ErrorCode::NotInCombat;
}

Error qenReqInCombat::testNegatedInternal(const qenRuleParameters* parameters) {
  if (parameters != nullptr && actorStateRequirements::isBrowsing(parameters)) return ErrorCode::None;
  return qenRequirement::testNegatedInternal(parameters);
}

// --- has target ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqHasTarget, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqHasTarget)

Error qenReqHasTarget::testInternal(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getTargetObj() != nullptr ? ErrorCode::None : ErrorCode::AimNoTarget;
}

// --- facing ----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqTargetFacing, GameModel, IG_CONCRETE)
void qenReqTargetFacing::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(port).def(false);
  IG_F(starboard).def(false);
  IG_F(bow).def(false);
  IG_F(stern).def(false);
}

Error qenReqTargetFacing::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getControlledCombatantView() != nullptr ? ErrorCode::None
                                                                                      : ErrorCode::InvalidArguments;
}

Error qenReqTargetFacing::testInternal(const qenRuleParameters* parameters) {
  if (parameters == nullptr) return ErrorCode::InvalidArguments;
  return testFacing(parameters->getControlledCombatantView(), parameters->getTargetCombatantView());
}

Error qenReqTargetFacing::testFacing(const qenCombatantView* view, const qenCombatantView* other) const {
  if (view == nullptr) return ErrorCode::InvalidArguments;
  if (other == nullptr) return ErrorCode::AimNoTarget;
  bool faces = false;
  switch (view->getTargetArc(other)) {
    case qenEnums::PORT:
      faces = _port;
      break;
    case qenEnums::STARBOARD:
      faces = _starboard;
      break;
    case qenEnums::FORE:
      faces = _bow;
      break;
    case qenEnums::AFT:
      faces = _stern;
      break;
    default:
      break;
  }
  return faces ? ErrorCode::None : ErrorCode::WrongFacingAngle;
}

igStringRef qenReqTargetFacing::getKeyModifier() {
  // Negated, the letters name the sides that must not face.
  const bool want = !_negated;
  std::string modifier = "_";
  if (_port == want) modifier += 'P';
  if (_starboard == want) modifier += 'S';
  if (_bow == want) modifier += 'B';
  if (_stern == want) modifier += 'A';
  return igStringRef(modifier.c_str());
}

std::string qenReqTargetFacing::sidePhrases() const {
  std::string phrases;
  if (_port) phrases += "port side, ";
  if (_starboard) phrases += "starboard side, ";
  if (_bow) phrases += "bow, ";
  if (_stern) phrases += "stern";
  return phrases;
}

igStringRef qenReqTargetFacing::getDescriptionInternal() {
  return igStringRef(("Local controlled object is facing target's " + sidePhrases()).c_str());
}

IG_IMPLEMENT_CLASS(qenReqFacing, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqFacing)

Error qenReqFacing::testInternal(const qenRuleParameters* parameters) {
  if (parameters == nullptr) return ErrorCode::InvalidArguments;
  return testFacing(parameters->getTargetCombatantView(), parameters->getControlledCombatantView());
}

igStringRef qenReqFacing::getDescriptionInternal() {
  return igStringRef(("My ship's " + sidePhrases() + " is facing the target").c_str());
}

// --- valid PvP target ------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqValidPvPTarget, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqValidPvPTarget)

Error qenReqValidPvPTarget::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getControlledCombatantView() != nullptr ? ErrorCode::None
                                                                                      : ErrorCode::RequirementInvalid;
}

Error qenReqValidPvPTarget::testInternal(const qenRuleParameters* parameters) {
  qenCombatantView* view = parameters != nullptr ? parameters->getControlledCombatantView() : nullptr;
  if (view == nullptr) return ErrorCode::WrongControlType;
  return static_cast<Error>(qenCombatConfig::getAimErrorCode(view->canNavAttack(parameters->getTargetObj())));
}

igSmartPointer<qenStringKeyDesc> qenReqValidPvPTarget::getLocalizedDescription(const qenRuleParameters*, Error error,
                                                                               const char*) {
  const std::string key = std::string(getBaseKey().c_str()) + "_" + Error_ValueToName(error);
  return qenStringKeyDesc::create(key.c_str(), true, false);
}

// --- PvP state -------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqPVPPlusAny, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqPVPPlusAny)

Error qenReqPVPPlusAny::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getCombatantView() != nullptr ? ErrorCode::None
                                                                            : ErrorCode::RequirementInvalid;
}

Error qenReqPVPPlusAny::testInternal(const qenRuleParameters* parameters) {
  const qenCombatantView* view = parameters != nullptr ? parameters->getCombatantView() : nullptr;
  if (view == nullptr) return ErrorCode::RequirementInvalid;
  return view->canAttackPlayers() ? ErrorCode::None : ErrorCode::AttackNoPvP;
}

// --- avatar motion ---------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqAvatarMotionState, GameModel, IG_CONCRETE)
void qenReqAvatarMotionState::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(motionState).def(qenEnums::AVATAR_MOTION_UNKNOWN);
}

Error qenReqAvatarMotionState::validate(const qenRuleParameters*) {
  return _motionState == qenEnums::AVATAR_MOTION_UNKNOWN ? ErrorCode::RequirementInvalid : ErrorCode::None;
}

Error qenReqAvatarMotionState::testInternal(const qenRuleParameters* parameters) {
  const qenAvatar* avatar = parameters != nullptr ? parameters->getAvatar() : nullptr;
  if (avatar == nullptr) return ErrorCode::NoAvatar;
  return static_cast<int32_t>(avatar->getCurrentMotionType()) == static_cast<int32_t>(_motionState)
             ? ErrorCode::None
             : ErrorCode::WrongMotionType;
}

igStringRef qenReqAvatarMotionState::getDescriptionInternal() {
  return actorStateRequirements::ref(
      qenString::format("The agent's current motion status must be %s.",
                        actorStateRequirements::nameOf(qenEnums::getAvatarMotionTypeMetaEnum(), _motionState)));
}

// --- stuck -----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqStuck, GameModel, IG_CONCRETE)
void qenReqStuck::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stuckTimeSeconds).def(5.0f);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqStuck::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getControlledObj() != nullptr ? ErrorCode::None : ErrorCode::Generic;
}

Error qenReqStuck::testInternal(const qenRuleParameters* parameters) {
  qenControlledZoneObject* actor = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  if (actor == nullptr) return ErrorCode::Generic;
  return actor->isStuck(_stuckTimeSeconds) ? ErrorCode::None : ErrorCode::NotStuck;
}

// --- visible agents --------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqVisibleAgents, GameModel, IG_CONCRETE)
void qenReqVisibleAgents::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(agentCategory).def(qenEnums::AGENT_CATEGORY_UNKNOWN);
  IG_F(agentCount).def(0);
}

Error qenReqVisibleAgents::validate(const qenRuleParameters*) {
  return _agentCategory == qenEnums::AGENT_CATEGORY_UNKNOWN || _agentCount < 0 ? ErrorCode::RequirementInvalid
                                                                               : ErrorCode::None;
}

igStringRef qenReqVisibleAgents::getDescriptionInternal() {
  return actorStateRequirements::ref(
      qenString::format("visible %s agents %s %d",
                        actorStateRequirements::nameOf(qenEnums::getAGENT_CATEGORIESMetaEnum(), _agentCategory),
                        getOperationString(), _agentCount));
}

}  // namespace Zez::Qen
