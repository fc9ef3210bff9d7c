#include "GameModel/rules/qenMissionResults.h"

#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/rules/qenRuleText.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace missionResults {

const char* interactionTypeName(qenEnums::INTERACTION_TYPE type) {
  const char* name = qenEnums::getINTERACTION_TYPEMetaEnum()->getEnumName(type);
  return name ? name : "";
}

}  // namespace missionResults

using ruleText::textOf;

// --- interaction type ------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResSetInteractType, GameModel, IG_CONCRETE)
void qenResSetInteractType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(interactionType).def(qenEnums::INTERACTION_NONE);
}

Error qenResSetInteractType::validate(const qenRuleParameters* parameters) {
  if (parameters == nullptr || parameters->getControlledObj() == nullptr) return ErrorCode::RequirementInvalid;
  if (_interactionType < 0 || _interactionType >= qenEnums::INTERACTION_MAX ||
      _interactionType == qenEnums::INTERACTION_PLAYER) {
    return ErrorCode::RequirementInvalid;
  }
  return ErrorCode::None;
}

Error qenResSetInteractType::apply(qenRuleParameters* parameters) {
  qenControlledZoneObject* object = parameters ? parameters->getControlledObj() : nullptr;
  if (object == nullptr) return ErrorCode::RequirementInvalid;
  if (object->isPlayer()) {
    NETBASE_LOG(LogSevAssert, Log::ZoneObject, "Trying to change the interaction type of a player character!");
  }
  object->setInteractionType(_interactionType);
  // Marked dirty even when the type did not change, so the listeners get the object's state.
  object->markDirty();
  object->makeClean(false);
  return ErrorCode::None;
}

igStringRef qenResSetInteractType::getDescription() {
  return ruleText::text(
      qenString::format("Set the interaction type: %s", missionResults::interactionTypeName(_interactionType)));
}

// --- mission PvP -------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResSetMissionPVP, GameModel, IG_CONCRETE)
void qenResSetMissionPVP::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pvpFlag).def(true);
}

Error qenResSetMissionPVP::validate(const qenRuleParameters* parameters) {
  return parameters != nullptr && parameters->getCharacter() != nullptr ? ErrorCode::None : ErrorCode::Generic;
}

Error qenResSetMissionPVP::apply(qenRuleParameters* parameters) {
  qenCharacter* character = parameters ? parameters->getCharacter() : nullptr;
  if (character == nullptr) return ErrorCode::Generic;
  character->setVoluntaryPersistentPvP(_pvpFlag);
  return ErrorCode::None;
}

igStringRef qenResSetMissionPVP::getDescription() {
  return ruleText::text(qenString::format("Set Mission PvP state to %s", _pvpFlag ? "true" : "false"));
}

// --- carried for the servers -------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResSetMissionDifficulty, GameModel, IG_CONCRETE)
void qenResSetMissionDifficulty::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(difficulty).def(0);
}

igStringRef qenResSetMissionDifficulty::getDescription() {
  return ruleText::text(qenString::format("Set mission difficulty: %d", _difficulty));
}

IG_IMPLEMENT_CLASS(qenResAssignRole, GameModel, IG_CONCRETE)
void qenResAssignRole::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roleName).def("");
  IG_F(personaName).def("");
  IG_F(isPatron).def(true);
  IG_F(forceAssign).def(false);
}

igStringRef qenResAssignRole::getDescription() {
  return ruleText::text(qenString::format("Assign persona %s to role %s, %s, %s, %s, Pri %d", textOf(_personaName),
                                          textOf(_roleName), getOwnerOnlyString(), getStatusString(),
                                          textOf(_qualifier), _priority));
}

IG_IMPLEMENT_CLASS(qenResRewriteRole, GameModel, IG_CONCRETE)
void qenResRewriteRole::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sourceRole).def("");
  IG_F(destinationRole).def("");
}

igStringRef qenResRewriteRole::getDescription() {
  return ruleText::text(qenString::format("Remap persona from role %s to role %s, %s, %s, %s, Pri %d",
                                          textOf(_sourceRole), textOf(_destinationRole), getOwnerOnlyString(),
                                          getStatusString(), textOf(_qualifier), _priority));
}

IG_IMPLEMENT_CLASS(qenResForceInteraction, GameModel, IG_CONCRETE, IG_DEPENDS(qenRequirementList))
void qenResForceInteraction::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(requirements).construct();
}

igStringRef qenResForceInteraction::getDescription() {
  const igStringRef listed = _requirements ? _requirements->getDescription(true) : igStringRef("");
  return ruleText::text(qenString::format("Force interaction using: %s", textOf(listed)));
}

IG_IMPLEMENT_CLASS(qenResEndSkirmish, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResEndSkirmish)

igStringRef qenResEndSkirmish::getDescription() {
  return igStringRef("End a skirmish battle (e.g. due to the time limit running out).");
}

IG_IMPLEMENT_CLASS(qenResOfferSkirmishRespawn, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResOfferSkirmishRespawn)

igStringRef qenResOfferSkirmishRespawn::getDescription() {
  return igStringRef("Attempt to show the skirmish respawn dialog.");
}

IG_IMPLEMENT_CLASS(qenResNotifySkirmishRespawnDelayed, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResNotifySkirmishRespawnDelayed)

igStringRef qenResNotifySkirmishRespawnDelayed::getDescription() {
  return igStringRef("Attempt to show the skirmish respawn delay dialog.");
}

IG_IMPLEMENT_CLASS(qenResDecrementRespawns, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResDecrementRespawns)

igStringRef qenResDecrementRespawns::getDescription() {
  return igStringRef("Decrement respawn count for skirmish player or side.");
}

}  // namespace Zez::Qen
