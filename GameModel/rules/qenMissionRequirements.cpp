#include "GameModel/rules/qenMissionRequirements.h"

#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/rules/qenRuleText.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace missionRequirements {

constexpr const char* kMissionPvP = "PVPMissionPlus";
constexpr const char* kTimedMissionPvP = "PVPTimedMissionPlus";

Error presentOrInvalid(bool present) { return present ? ErrorCode::None : ErrorCode::RequirementInvalid; }

igStringRef describe(const char* format, const igStringRef& name) {
  return ruleText::text(qenString::format(format, ruleText::textOf(name)));
}

}  // namespace missionRequirements

using missionRequirements::describe;
using missionRequirements::presentOrInvalid;

IG_IMPLEMENT_CLASS(qenReqMissionPVP, GameModel, IG_CONCRETE)
void qenReqMissionPVP::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pvpFlag).def(false);
}

Error qenReqMissionPVP::validate(const qenRuleParameters* parameters) {
  return presentOrInvalid(parameters != nullptr && parameters->getControlledObj() != nullptr);
}

Error qenReqMissionPVP::testInternal(const qenRuleParameters* parameters) {
  const qenControlledZoneObject* object = parameters ? parameters->getControlledObj() : nullptr;
  if (object == nullptr) return ErrorCode::RequirementInvalid;
  const bool inMissionPvP =
      object->hasEffect(missionRequirements::kMissionPvP) || object->hasEffect(missionRequirements::kTimedMissionPvP);
  return inMissionPvP == _pvpFlag ? ErrorCode::None : ErrorCode::Generic;
}

igStringRef qenReqMissionPVP::getDescriptionInternal() {
  return ruleText::text(qenString::format("Has persistent pvp flag set to %s", _pvpFlag ? "true" : "false"));
}

IG_IMPLEMENT_CLASS(qenReqPersona, GameModel, IG_CONCRETE)
void qenReqPersona::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaName).def("");
}

Error qenReqPersona::validate(const qenRuleParameters* parameters) {
  return presentOrInvalid(parameters != nullptr && parameters->getPersona() != nullptr);
}

igStringRef qenReqPersona::getDescriptionInternal() { return describe("Persona identifies as %s", _personaName); }

IG_IMPLEMENT_CLASS(qenReqDefaultPersona, GameModel, IG_CONCRETE)
void qenReqDefaultPersona::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaName).def("");
}

Error qenReqDefaultPersona::validate(const qenRuleParameters* parameters) {
  return presentOrInvalid(parameters != nullptr && parameters->getSpawnTrigger() != nullptr);
}

igStringRef qenReqDefaultPersona::getDescriptionInternal() {
  return describe("Spawn has default persona %s", _personaName);
}

IG_IMPLEMENT_CLASS(qenReqDefaultRole, GameModel, IG_CONCRETE)
void qenReqDefaultRole::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roleName).def("");
}

Error qenReqDefaultRole::validate(const qenRuleParameters* parameters) {
  return presentOrInvalid(parameters != nullptr && parameters->getSpawnTrigger() != nullptr);
}

igStringRef qenReqDefaultRole::getDescriptionInternal() { return describe("Spawn has default role %s", _roleName); }

IG_IMPLEMENT_CLASS(qenReqMissionOwner, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqMissionOwner)

Error qenReqMissionOwner::validate(const qenRuleParameters* parameters) {
  const qenCharacter* character = parameters ? parameters->getCharacter() : nullptr;
  return presentOrInvalid(character != nullptr && character->getCaptainInfo() != nullptr);
}

igStringRef qenReqMissionOwner::getDescriptionInternal() { return igStringRef("Actor is mission owner"); }

IG_IMPLEMENT_CLASS(qenReqTriggerActive, GameModel, IG_CONCRETE)
void qenReqTriggerActive::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(triggerName).def("");
}

Error qenReqTriggerActive::validate(const qenRuleParameters*) {
  return presentOrInvalid(ruleText::isSet(_triggerName));
}

igStringRef qenReqTriggerActive::getDescriptionInternal() { return describe("Trigger %s is active.", _triggerName); }

IG_IMPLEMENT_CLASS(qenReqZoneName, GameModel, IG_CONCRETE)
void qenReqZoneName::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(zoneName).def("");
}

Error qenReqZoneName::validate(const qenRuleParameters*) { return presentOrInvalid(ruleText::isSet(_zoneName)); }

Error qenReqZoneName::testInternal(const qenRuleParameters* parameters) {
  const char* zone = parameters ? ruleText::textOf(parameters->getZoneName()) : "";
  return qplat::_stricmp(ruleText::textOf(_zoneName), zone) == 0 ? ErrorCode::None : ErrorCode::Generic;
}

igStringRef qenReqZoneName::getDescriptionInternal() { return describe("Actor is in zone %s", _zoneName); }

}  // namespace Zez::Qen
