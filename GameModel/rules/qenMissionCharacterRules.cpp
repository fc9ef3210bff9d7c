#include "GameModel/rules/qenMissionCharacterRules.h"

#include <string>

#include "BaseKit/text/qenString.h"
#include "GameModel/missions/qenMissionCharacter.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/world/qenZoneAlias.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenReqHasAlias, GameModel, IG_CONCRETE)
void qenReqHasAlias::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(aliasName).def("");
}

IG_IMPLEMENT_CLASS(qenResAddAlias, GameModel, IG_CONCRETE, IG_DEPENDS(qenZoneAliasCriteria))
void qenResAddAlias::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(aliasCriteria).construct();
}

IG_IMPLEMENT_CLASS(qenResModifyAlias, GameModel, IG_CONCRETE, IG_DEPENDS(qenZoneAliasCriteria))
void qenResModifyAlias::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(aliasCriteria).construct();
}

IG_IMPLEMENT_CLASS(qenResRemoveAlias, GameModel, IG_CONCRETE)
void qenResRemoveAlias::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(aliasName).def("");
}

IG_IMPLEMENT_CLASS(qenReqPatronFlag, GameModel, IG_CONCRETE)
void qenReqPatronFlag::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roleName).def("");
  IG_F(isPatron).def(true);
}

IG_IMPLEMENT_CLASS(qenResSetPatronFlag, GameModel, IG_CONCRETE)
void qenResSetPatronFlag::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roleName).def("");
  IG_F(isPatron).def(true);
}

IG_IMPLEMENT_CLASS(qenResPatronGreeting, GameModel, IG_CONCRETE)
void qenResPatronGreeting::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(patronGreeting).def("");
  IG_F(patronComplete).def("");
}

IG_IMPLEMENT_CLASS(qenKeySubstitutionPair, GameModel, IG_CONCRETE)
void qenKeySubstitutionPair::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(key).def(nullptr);
  IG_F(substitution).def(nullptr);
  IG_F(literal).def(false);
}

IG_IMPLEMENT_CLASS(qenKeySubstitutionPairList, GameModel, IG_CONCRETE, IG_DEPENDS(qenKeySubstitutionPair))
IG_NO_FIELDS(qenKeySubstitutionPairList)

namespace missionCharacterRules {

const char* text(const igStringRef& value) { return value.c_str() ? value.c_str() : ""; }

// `verb` is "Add" or "Modify"; no criteria describe as empty.
igStringRef aliasDescription(const char* verb, const qenZoneAliasCriteria* criteria) {
  const igStringRef described = criteria ? criteria->getZACDescription() : igStringRef("");
  return igStringRef(static_cast<const char*>(qenString::format("%s zone alias: %s", verb, text(described))));
}

}  // namespace missionCharacterRules

// --- aliases --------------------------------------------------------------------------------------------

Error qenReqHasAlias::validate(const qenRuleParameters* parameters) {
  if (parameters == nullptr || parameters->getZoneAliases() == nullptr) return ErrorCode::RequirementInvalid;
  return ErrorCode::None;
}

Error qenReqHasAlias::testInternal(const qenRuleParameters* parameters) {
  const qenZoneAliasList* aliases = parameters ? parameters->getZoneAliases() : nullptr;
  if (aliases == nullptr) return ErrorCode::RequirementInvalid;
  return aliases->findEntry(_aliasName.c_str()) != nullptr ? ErrorCode::None : ErrorCode::Generic;
}

igStringRef qenReqHasAlias::getDescriptionInternal() {
  return igStringRef(static_cast<const char*>(
      qenString::format("Actor has the zone alias %s", missionCharacterRules::text(_aliasName))));
}

igStringRef qenResAddAlias::getDescription() {
  return missionCharacterRules::aliasDescription("Add", _aliasCriteria.get());
}

igStringRef qenResModifyAlias::getDescription() {
  return missionCharacterRules::aliasDescription("Modify", _aliasCriteria.get());
}

igStringRef qenResRemoveAlias::getDescription() {
  return igStringRef(
      static_cast<const char*>(qenString::format("Remove zone alias: %s", missionCharacterRules::text(_aliasName))));
}

// --- patrons --------------------------------------------------------------------------------------------

Error qenReqPatronFlag::validate(const qenRuleParameters* parameters) {
  if (parameters == nullptr || parameters->getMissionCharacter() == nullptr) return ErrorCode::RequirementInvalid;
  return ErrorCode::None;
}

double qenReqPatronFlag::getNumericValue(const qenRuleParameters* parameters) const {
  const qenMissionCharacter* character = parameters ? parameters->getMissionCharacter() : nullptr;
  const qenCastMember* member = character ? character->findCastMemberByRole(_roleName.c_str()) : nullptr;
  return member != nullptr && member->getIsPatron() ? 1.0 : 0.0;
}

igStringRef qenReqPatronFlag::getDescriptionInternal() {
  return igStringRef(static_cast<const char*>(
      qenString::format("%s %s %d", missionCharacterRules::text(_roleName), getOperationString(), _isPatron ? 1 : 0)));
}

Error qenResSetPatronFlag::validate(const qenRuleParameters* parameters) {
  if (parameters == nullptr || parameters->getMissionCharacter() == nullptr) return ErrorCode::RequirementInvalid;
  return ErrorCode::None;
}

Error qenResSetPatronFlag::apply(qenRuleParameters* parameters) {
  qenMissionCharacter* character = parameters ? parameters->getMissionCharacter() : nullptr;
  if (character == nullptr) return ErrorCode::RequirementInvalid;
  qenCastMember* member = character->findCastMemberByRole(_roleName.c_str());
  if (member == nullptr) return ErrorCode::Generic;
  member->setIsPatron(_isPatron);
  member->markDirty();
  if (qenPersona* persona = member->getPersona()) {
    if (_isPatron) {
      character->addPatron(persona);
    } else {
      character->removePatron(persona);
    }
  }
  character->markDirty();
  return ErrorCode::None;
}

igStringRef qenResSetPatronFlag::getDescription() {
  const std::string head = static_cast<const char*>(
      qenString::format("Set Patron Flag %s to %d", missionCharacterRules::text(_roleName), _isPatron ? 1 : 0));
  return describeWithTail(head.c_str());
}

igStringRef qenResPatronGreeting::getDescription() {
  return igStringRef(static_cast<const char*>(qenString::format("Change patron greeting to %s and complete to %s",
                                                                missionCharacterRules::text(_patronGreeting),
                                                                missionCharacterRules::text(_patronComplete))));
}

}  // namespace Zez::Qen
