#include "GameModel/rules/qenActorRequirements.h"

#include <string>

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/views/qenBattleMarker.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace actorRequirements {
const char* targetName(qenEnums::SKILL_TARGET target) {
  const char* name = qenEnums::getSKILL_TARGETMetaEnum()->getEnumName(target);
  return name != nullptr ? name : "";
}
}  // namespace actorRequirements

// --- alive ---------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqAlive, GameModel, IG_CONCRETE)
void qenReqAlive::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(allowDoomed).def(true);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqAlive::testInternal(const qenRuleParameters* parameters) {
  const qenControlledZoneObject* actor = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  if (actor == nullptr || !actor->isAlive()) return ErrorCode::Dead;
  if (_allowDoomed) return ErrorCode::None;
  return actor->isDoomed() ? ErrorCode::Dead : ErrorCode::None;
}

igSmartPointer<qenStringKeyDesc> qenReqAlive::getLocalizedDescription(const qenRuleParameters*, Error,
                                                                      const char* prefix) {
  const std::string key = std::string(getBaseKey().c_str()) + "_" + (prefix != nullptr ? prefix : "") +
                          (getKeyModifier().c_str() != nullptr ? getKeyModifier().c_str() : "");
  return qenStringKeyDesc::create(key.c_str(), true, false);
}

igStringRef qenReqAlive::getDescriptionInternal() { return igStringRef("The target is alive."); }

igStringRef qenReqAlive::getBaseKey() { return igStringRef("requirements^qenReqAlive"); }

// --- target range ----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqTargetRange, GameModel, IG_CONCRETE)
void qenReqTargetRange::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(range).def(0.0f);
  f.redeclare("_operation", k_operation).def(OP_LESSEQUALS);
}

Error qenReqTargetRange::validate(const qenRuleParameters* parameters) {
  const bool both =
      parameters != nullptr && parameters->getControlledObj() != nullptr && parameters->getTargetObj() != nullptr;
  return both ? ErrorCode::None : ErrorCode::AimNoTarget;
}

Error qenReqTargetRange::testInternal(const qenRuleParameters* parameters) {
  if (validate(parameters) != ErrorCode::None) return ErrorCode::AimNoTarget;
  return qenNumericRequirement::testInternal(parameters);
}

double qenReqTargetRange::getNumericValue(const qenRuleParameters* parameters) const {
  const qenControlledZoneObject* actor = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  const qenZoneObject* target = parameters != nullptr ? parameters->getTargetObj() : nullptr;
  return actor != nullptr && target != nullptr ? actor->getDistance2d2(target) : 0.0;
}

igStringRef qenReqTargetRange::getDescriptionInternal() {
  return igStringRef(static_cast<const char*>(qenString::format(
      "Distance from controlled obj to target obj %s %f meters", getOperationString(), static_cast<double>(_range))));
}

void qenReqTargetRange::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description != nullptr) description->addFormattedString("REQVALUE", "%g", static_cast<double>(_range / 100.0f));
}

// --- target type -----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqTargetType, GameModel, IG_CONCRETE)
void qenReqTargetType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(targetType).def(qenEnums::TARGET_MAX);
  IG_F(includeFriendlyNpcs).def(false);
  f.redeclare("_displaySetting", k_displaySetting).def(REQ_FAILURE_DISPLAY);
}

Error qenReqTargetType::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getControlledObj() != nullptr ? ErrorCode::None
                                                                            : ErrorCode::InvalidArguments;
}

Error qenReqTargetType::testInternal(const qenRuleParameters* parameters) {
  if (parameters == nullptr) return ErrorCode::InvalidArguments;
  const qenControlledZoneObject* actor = parameters->getControlledObj();
  const qenZoneObject* target = parameters->getTargetObj();
  if (static_cast<const qenZoneObject*>(actor) == target) return ErrorCode::AimSelfTarget;
  if (target == nullptr) return ErrorCode::AimNoTarget;
  if (_targetType == qenEnums::TARGET_ENEMY && qenBattleMarker::dynamicCast(target) != nullptr) return ErrorCode::None;
  const qenControlledZoneObject* other = qenControlledZoneObject::dynamicCast(target);
  if (other == nullptr) return ErrorCode::AimInvalidTarget;
  // The sides' relations need the acting object, which the validation asks for.
  if (actor == nullptr) return ErrorCode::InvalidArguments;
  const uint32_t mySide = actor->getSideId();
  const uint32_t theirSide = other->getSideId();
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const bool ally = rooms != nullptr && rooms->isAlly(mySide, theirSide);
  switch (_targetType) {
    case qenEnums::TARGET_GROUP_MEMBER:
      if (actor->isSameGroup(other)) return ErrorCode::None;
      return _includeFriendlyNpcs && ally && other->isNPC() ? ErrorCode::None : ErrorCode::TargetMustBeGroup;
    case qenEnums::TARGET_ALLY:
    case qenEnums::TARGET_ALL_ALLY:
      return ally ? ErrorCode::None : ErrorCode::TargetMustBeAlly;
    case qenEnums::TARGET_ENEMY:
    case qenEnums::TARGET_ALL_ENEMY:
      return rooms != nullptr && rooms->isAttackable(mySide, theirSide) ? ErrorCode::None
                                                                        : ErrorCode::TargetMustBeEnemy;
    case qenEnums::TARGET_DERELICT:
      return other->getCaptainId() == -1 ? ErrorCode::None : ErrorCode::TargetMustBeDerelict;
    default:
      return ErrorCode::AimInvalidTarget;
  }
}

igStringRef qenReqTargetType::getDescriptionInternal() {
  return igStringRef(static_cast<const char*>(
      qenString::format("Currently selected target is %s", actorRequirements::targetName(_targetType))));
}

void qenReqTargetType::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  const std::string key = std::string("requirements^") + actorRequirements::targetName(_targetType);
  description->addStringKey("REQVALUE", key.c_str());
}

// --- NPC target ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqTargetNPC, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqTargetNPC)

Error qenReqTargetNPC::testInternal(const qenRuleParameters* parameters) {
  const qenZoneObject* target = parameters != nullptr ? parameters->getTargetObj() : nullptr;
  if (target == nullptr) return ErrorCode::AimNoTarget;
  return target->isNPC() ? ErrorCode::None : ErrorCode::TargetNotNPC;
}

Error qenReqTargetNPC::testNegatedInternal(const qenRuleParameters* parameters) {
  const qenZoneObject* target = parameters != nullptr ? parameters->getTargetObj() : nullptr;
  if (target == nullptr) return ErrorCode::AimNoTarget;
  return target->isPlayer() ? ErrorCode::None : ErrorCode::TargetNotPC;
}

igStringRef qenReqTargetNPC::getDescriptionInternal() { return igStringRef("Currently selected target is an NPC"); }

// --- line of sight ---------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqLineOfSight, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqLineOfSight)

Error qenReqLineOfSight::validate(const qenRuleParameters* parameters) {
  if (parameters == nullptr || parameters->getControlledObj() == nullptr) return ErrorCode::NoControlledObject;
  return parameters->getTargetControlledObject() != nullptr ? ErrorCode::None : ErrorCode::AimNoTarget;
}

qenRoom* qenReqLineOfSight::getRoom(const qenRuleParameters* parameters) {
  const qenControlledZoneObject* actor = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  if (actor == nullptr) return nullptr;
  if (actor->getRoom() != nullptr) return actor->getRoom();
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  return rooms != nullptr ? rooms->getCurrentRoom() : nullptr;
}

Error qenReqLineOfSight::testInternal(const qenRuleParameters* parameters) {
  const qenRoom* room = getRoom(parameters);
  if (room == nullptr) return ErrorCode::Generic;
  qenControlledZoneObject* target = parameters->getTargetControlledObject();
  if (target == nullptr) return ErrorCode::AimNoTarget;
  return parameters->getControlledObj()->checkLineOfSight(room, target) ? ErrorCode::None : ErrorCode::NoLineOfSight;
}

igStringRef qenReqLineOfSight::getDescriptionInternal() { return igStringRef("Line of sight is open to the target"); }

}  // namespace Zez::Qen
