#include "GameModel/rules/qenPortResults.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/text/qenSoftEnum.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/missions/qenMissionCharacter.h"
#include "GameModel/ports/qenLandmark.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/rules/qenRuleText.h"
#include "GameModel/rules/qenSocietyRequirements.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace portResults {

using ruleText::textOf;

const qenCharacter* characterOf(const qenRuleParameters* parameters) {
  return parameters ? parameters->getCharacter() : nullptr;
}

// The port a treasury result pays into: its own name, else the context's.
const char* treasuryPortName(const igStringRef& own, const qenRuleParameters* parameters) {
  if (ruleText::isSet(own)) return own.c_str();
  return parameters ? textOf(parameters->getLandmarkName()) : "";
}

// The id of the character's mission-side record: that class's number and the character's id.
int64_t missionSideId(const qenCharacter* character) {
  const qenSharedMeta* classData = qenSharedObject::getClassSharedMeta(qenMissionCharacter::getClassMetaSafe());
  return qenSharedObject::makeId(classData ? classData->getDbId() : 0, character->getLocalId());
}

}  // namespace portResults

namespace portRes = portResults;

// --- treasury ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResAddTreasury, GameModel, IG_CONCRETE)
void qenResAddTreasury::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(amount).def(0);
  IG_F(landmarkName).def("");
}

Error qenResAddTreasury::validate(const qenRuleParameters* parameters) {
  return portRes::treasuryPortName(_landmarkName, parameters)[0] != '\0' ? ErrorCode::None
                                                                         : ErrorCode::RequirementInvalid;
}

Error qenResAddTreasury::apply(qenRuleParameters* parameters) {
  const char* name = portRes::treasuryPortName(_landmarkName, parameters);
  qenLandmark* port = qenLandmark::findLandmark(name);
  if (port == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Landmark, "Didn't find a landmark %s in qenResAddTreasury. Skipping.", name);
    return ErrorCode::None;
  }
  qenPurse* treasury = port->getTreasury();
  if (treasury == nullptr) {
    NETBASE_LOG(LogSevError, Log::Landmark, "Somehow don't have a treasury for landmark %s in qenResAddTreasury.",
                name);
    return ErrorCode::Generic;
  }
  // The audit names the mission character when the context has one, -1 otherwise.
  const qenMissionCharacter* payer = parameters ? parameters->getMissionCharacter() : nullptr;
  const qenString detail =
      qenString::format("%d, %d, %d", port->getLocalId(), _amount, payer ? payer->getLocalId() : -1);
  treasury->deposit(static_cast<double>(_amount), "treasury_money_gained_result", detail.get(), -1);
  return ErrorCode::None;
}

igStringRef qenResAddTreasury::getDescription() {
  const char* port = ruleText::isSet(_landmarkName) ? _landmarkName.c_str() : "the current landmark";
  return describeWithTail(qenString::format("Add %d to %s's treasury.", _amount, port));
}

// --- influence -----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResAddPersonalInfluence, GameModel, IG_CONCRETE)
void qenResAddPersonalInfluence::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(influence).def(0);
}

Error qenResAddPersonalInfluence::validate(const qenRuleParameters* parameters) {
  if (portRes::characterOf(parameters) != nullptr) return ErrorCode::None;
  NETBASE_LOG(LogSevAssert, Log::Influence, "qenResAddPersonalInfluence called on a character with no purse.");
  return ErrorCode::NoCharacter;
}

Error qenResAddPersonalInfluence::apply(qenRuleParameters* parameters) {
  const qenCharacter* character = portRes::characterOf(parameters);
  if (character == nullptr) return ErrorCode::NoCharacter;  // what validation answers
  const float influence = static_cast<float>(_influence);
  const char* reason = influence >= 0.0f ? "influence_gained_personal_result" : "influence_lost_personal_result";
  RefundInfluence{portRes::missionSideId(character)}(-1, static_cast<double>(_influence), reason);
  NETBASE_LOG(LogSevInfo, Log::Influence, "Adding %g to %s's personal influence.", static_cast<double>(influence),
              portRes::textOf(character->getDisplayName()));
  return ErrorCode::None;
}

igStringRef qenResAddPersonalInfluence::getDescription() {
  return describeWithTail(
      qenString::format("Give the participant %g personal influence", static_cast<double>(_influence)));
}

// --- carried for the servers ---------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResAddSocietyInfluence, GameModel, IG_CONCRETE)
void qenResAddSocietyInfluence::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(influence).def(0.0f);
}

igStringRef qenResAddSocietyInfluence::getDescription() {
  return describeWithTail(
      qenString::format("Give the participant's society %g influence", static_cast<double>(_influence)));
}

IG_IMPLEMENT_CLASS(qenResApplyUnrest, GameModel, IG_CONCRETE)
void qenResApplyUnrest::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(unrestAmount).def(0.0f);
  IG_F(landmark).def("");
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
}

igStringRef qenResApplyUnrest::getDescription() {
  return describeWithTail(qenString::format("Apply unrest: %.2f", static_cast<double>(_unrestAmount)));
}

IG_IMPLEMENT_CLASS(qenResRvRPoints, GameModel, IG_CONCRETE)
void qenResRvRPoints::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(points).def(0.0f);
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
}

igStringRef qenResRvRPoints::getDescription() {
  return describeWithTail(qenString::format("Add RvR points: %.1f", static_cast<double>(_points)));
}

// --- society features ----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenResSocietyFeatureBase, GameModel, IG_ABSTRACT, IG_DEPENDS(qenSoftEnum))
void qenResSocietyFeatureBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(societyFeature).def("");
  IG_F(featuresEnum).transient();
}

bool qenResSocietyFeatureBase::postObjectsInit() {
  _featuresEnum = qenReqSocietyFeature::findFeaturesEnum("qenResSocietyFeatureBase::postObjectsInit");
  return _featuresEnum != nullptr;
}

Error qenResSocietyFeatureBase::validate(const qenRuleParameters* parameters) {
  if (!ruleText::isSet(_societyFeature)) return ErrorCode::RequirementInvalid;
  const qenCharacter* character = portRes::characterOf(parameters);
  const qenCaptainInfo* captain = character ? character->getCaptainInfo() : nullptr;
  if (captain == nullptr) return ErrorCode::NoCharacter;
  if (captain->getOrgID(qenEnums::ORG_SOCIETY) == -1) return ErrorCode::OrgNotMember;
  if (!_featuresEnum) return ErrorCode::RequirementInvalid;
  return _featuresEnum->getEnumValue(_societyFeature.c_str()) == -1 ? ErrorCode::UnknownFeature : ErrorCode::None;
}

IG_IMPLEMENT_CLASS(qenResAddSocietyFeature, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResAddSocietyFeature)

igStringRef qenResAddSocietyFeature::getDescription() {
  return describeWithTail(
      qenString::format("Add feature %s to character's society", portRes::textOf(getSocietyFeature())));
}

IG_IMPLEMENT_CLASS(qenResRemoveSocietyFeature, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenResRemoveSocietyFeature)

igStringRef qenResRemoveSocietyFeature::getDescription() {
  return describeWithTail(
      qenString::format("Remove feature %s from character's society", portRes::textOf(getSocietyFeature())));
}

}  // namespace Zez::Qen
