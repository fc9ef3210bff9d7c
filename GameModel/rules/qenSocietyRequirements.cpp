#include "GameModel/rules/qenSocietyRequirements.h"

#include <cstring>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenSoftEnum.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/rules/qenRuleText.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

namespace societyRequirements {

using ruleText::textOf;

constexpr const char* kFeaturesEnum = "SocietyFeatures";
constexpr const char* kSoftEnumFolder = "data\\shared\\soft_enums";

const qenCharacter* characterOf(const qenRuleParameters* parameters) {
  return parameters ? parameters->getCharacter() : nullptr;
}

const qenCaptainInfo* captainOf(const qenRuleParameters* parameters) {
  const qenCharacter* character = characterOf(parameters);
  return character ? character->getCaptainInfo() : nullptr;
}

bool isOrganisation(qenEnums::OrgType type) { return type == qenEnums::ORG_GROUP || type == qenEnums::ORG_SOCIETY; }

// What membership and leadership need: a real organisation type and the captain information.
Error validateOrganisation(qenEnums::OrgType type, const qenRuleParameters* parameters) {
  return isOrganisation(type) && captainOf(parameters) != nullptr ? ErrorCode::None : ErrorCode::RequirementInvalid;
}

const char* orgTypeName(qenEnums::OrgType type) {
  igMetaEnum* meta = qenEnums::getOrgTypeMetaEnum();
  return textOf(meta ? meta->getEnumName(type) : nullptr);
}

}  // namespace societyRequirements

namespace societyReq = societyRequirements;

// --- membership and leadership -------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqInOrganization, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqInOrganization)

Error qenReqInOrganization::validate(const qenRuleParameters* parameters) {
  return societyReq::validateOrganisation(getOrgType(), parameters);
}

Error qenReqInOrganization::testInternal(const qenRuleParameters* parameters) {
  // Called without what validation demands, it answers as validation would.
  const qenCaptainInfo* captain = societyReq::captainOf(parameters);
  if (!societyReq::isOrganisation(getOrgType()) || captain == nullptr) return ErrorCode::RequirementInvalid;
  return captain->getOrgID(getOrgType()) == -1 ? ErrorCode::OrgNotMember : ErrorCode::None;
}

igStringRef qenReqInOrganization::getDescriptionInternal() {
  return ruleText::text(qenString::format("Is member of organization type %s", societyReq::orgTypeName(getOrgType())));
}

IG_IMPLEMENT_CLASS(qenReqInSociety, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqInSociety)

IG_IMPLEMENT_CLASS(qenReqOrganizationLeader, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqOrganizationLeader)

Error qenReqOrganizationLeader::validate(const qenRuleParameters* parameters) {
  return societyReq::validateOrganisation(getOrgType(), parameters);
}

Error qenReqOrganizationLeader::testInternal(const qenRuleParameters* parameters) {
  const qenCaptainInfo* captain = societyReq::captainOf(parameters);
  if (!societyReq::isOrganisation(getOrgType()) || captain == nullptr) return ErrorCode::RequirementInvalid;
  return captain->getOrgLeader(getOrgType()) ? ErrorCode::None : ErrorCode::OrgNotLeader;
}

igStringRef qenReqOrganizationLeader::getDescriptionInternal() {
  return ruleText::text(
      qenString::format("Is a leader of organization type %s", societyReq::orgTypeName(getOrgType())));
}

IG_IMPLEMENT_CLASS(qenReqSocietyLeader, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqSocietyLeader)

// --- features ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqOrganizationFeature, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenReqOrganizationFeature)

Error qenReqOrganizationFeature::validate(const qenRuleParameters* parameters) {
  const char* feature = getFeature();
  if (!societyReq::isOrganisation(getOrgType()) || feature == nullptr || feature[0] == '\0')
    return ErrorCode::RequirementInvalid;
  return societyReq::characterOf(parameters) ? ErrorCode::None : ErrorCode::NoCharacter;
}

igStringRef qenReqOrganizationFeature::getDescriptionInternal() {
  return ruleText::text(qenString::format("Organization of type %s has feature %s",
                                          societyReq::orgTypeName(getOrgType()), ruleText::textOf(getFeature())));
}

IG_IMPLEMENT_CLASS(qenReqSocietyFeature, GameModel, IG_CONCRETE, IG_DEPENDS(qenSoftEnum))
void qenReqSocietyFeature::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(societyFeature).def("");
  IG_F(featuresEnum).transient();
}

qenSoftEnum* qenReqSocietyFeature::findFeaturesEnum(const char* caller) {
  qenSoftEnum* features = qenSoftEnum::findEnum(societyReq::kFeaturesEnum);
  if (features == nullptr) {
    const std::string file = std::string(societyReq::kFeaturesEnum) + ".txt";
    const std::string path = MakeFullPath(societyReq::kSoftEnumFolder, file.c_str());
    NETBASE_LOG(LogSevError, Log::Requirement, "%s: Could not find society features enum file %s.",
                ruleText::textOf(caller), path.c_str());
  }
  return features;
}

bool qenReqSocietyFeature::postObjectsInit() {
  _featuresEnum = findFeaturesEnum("qenReqSocietyFeature::postObjectsInit");
  return _featuresEnum != nullptr;
}

Error qenReqSocietyFeature::validate(const qenRuleParameters* parameters) {
  const Error base = qenReqOrganizationFeature::validate(parameters);
  if (base != ErrorCode::None) return base;
  if (!_featuresEnum) return ErrorCode::RequirementInvalid;
  return _featuresEnum->getEnumValue(_societyFeature.c_str()) == -1 ? ErrorCode::UnknownFeature : ErrorCode::None;
}

Error qenReqSocietyFeature::testInternal(const qenRuleParameters* parameters) {
  const qenCharacter* character = societyReq::characterOf(parameters);
  if (character == nullptr) return ErrorCode::NoCharacter;
  const qenStringRefList* features = character->getSocietyFeatures();
  if (features == nullptr) return ErrorCode::RequirementInvalid;
  // The character's list holds the names in lower case.
  qenString wanted(ruleText::textOf(getFeature()));
  wanted.toLower();
  for (int32_t i = 0; i < features->getCount(); ++i) {
    const char* held = features->get(i);
    if (held != nullptr && std::strcmp(held, wanted.get()) == 0) return ErrorCode::None;
  }
  return ErrorCode::OrgNoFeature;
}

void qenReqSocietyFeature::addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters*) const {
  if (description == nullptr) return;
  const char* feature = _societyFeature.c_str() ? _societyFeature.c_str() : "NULL";
  description->addStringKey("FEATURE", qenString::format("societyFeatures_%s", feature).get());
}

igStringRef qenReqSocietyFeature::getDescriptionInternal() {
  return ruleText::text(qenString::format("Character's society has feature %s", ruleText::textOf(getFeature())));
}

// --- governors -----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenReqIsAGovernor, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqIsAGovernor)

Error qenReqIsAGovernor::validate(const qenRuleParameters* parameters) {
  return societyReq::characterOf(parameters) ? ErrorCode::None : ErrorCode::NoCharacter;
}

Error qenReqIsAGovernor::testInternal(const qenRuleParameters* parameters) {
  const qenCharacter* character = societyReq::characterOf(parameters);
  if (character == nullptr) return ErrorCode::NoCharacter;
  const char* governed = character->getLandmarkGoverned();
  return governed != nullptr && governed[0] != '\0' ? ErrorCode::None : ErrorCode::NotGovernor;
}

IG_IMPLEMENT_CLASS(qenReqLandmarkHasGovernor, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqLandmarkHasGovernor)

IG_IMPLEMENT_CLASS(qenReqGovernorOfCurrentLandmark, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenReqGovernorOfCurrentLandmark)

}  // namespace Zez::Qen
