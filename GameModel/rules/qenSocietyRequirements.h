#pragma once
// Conditions on the actor's organisations and on port governors: membership and leadership of a
// group or society (read from the captain information), a feature of the character's society
// (named by the data-defined enumeration "SocietyFeatures"), and governing a port. Only the
// society kinds name an organisation type, so only they ever validate; whether a port has a
// governor is the servers' to say.
#include "BaseKit/config/qenEnums.h"
#include "GameModel/rules/qenRequirement.h"

namespace Zez::Qen {

class qenSoftEnum;

class qenReqInOrganization : public qenRequirement {
  IG_DECLARE_CLASS(qenReqInOrganization, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_UNKNOWN; }
  // A known organisation type and a character with its captain information.
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::OrgAlreadyMember; }
  igStringRef getDescriptionInternal() override;
  virtual qenEnums::OrgType getOrgType() const { return qenEnums::ORG_UNKNOWN; }
};

class qenReqInSociety : public qenReqInOrganization {
  IG_DECLARE_CLASS(qenReqInSociety, qenReqInOrganization)

 public:
  igStringRef getDescriptionInternal() override { return igStringRef("Is member of a society"); }
  qenEnums::OrgType getOrgType() const override { return qenEnums::ORG_SOCIETY; }
};

// Holds on the leader flag alone; membership is not looked at.
class qenReqOrganizationLeader : public qenRequirement {
  IG_DECLARE_CLASS(qenReqOrganizationLeader, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_UNKNOWN; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::OrgAlreadyLeader; }
  igStringRef getDescriptionInternal() override;
  virtual qenEnums::OrgType getOrgType() const { return qenEnums::ORG_UNKNOWN; }
};

class qenReqSocietyLeader : public qenReqOrganizationLeader {
  IG_DECLARE_CLASS(qenReqSocietyLeader, qenReqOrganizationLeader)

 public:
  igStringRef getDescriptionInternal() override { return igStringRef("Is a leader of a society"); }
  qenEnums::OrgType getOrgType() const override { return qenEnums::ORG_SOCIETY; }
};

class qenReqOrganizationFeature : public qenRequirement {
  IG_DECLARE_CLASS(qenReqOrganizationFeature, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_UNKNOWN; }
  // A group or society type, a feature and a character.
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::RequirementInvalid; }
  Error getNegatedError() override { return ErrorCode::OrgHasFeature; }
  igStringRef getDescriptionInternal() override;
  virtual qenEnums::OrgType getOrgType() const { return qenEnums::ORG_UNKNOWN; }
  virtual const char* getFeature() const { return ""; }
};

// Holds when the character's society has the feature (in any letter case). The feature must be
// a name of "SocietyFeatures", found once the static data has loaded.
class qenReqSocietyFeature : public qenReqOrganizationFeature {
  IG_DECLARE_CLASS(qenReqSocietyFeature, qenReqOrganizationFeature)

 public:
  IG_FIELD(igStringRef, societyFeature);
  IG_FIELD(igSmartPointer<qenSoftEnum>, featuresEnum);  // never packed
  IG_GETSET(societyFeature, SocietyFeature)
  IG_GET(featuresEnum, FeaturesEnum)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  // Finds "SocietyFeatures"; without it the requirement stays invalid for the run.
  bool postObjectsInit() override;
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  // "FEATURE": "societyFeatures_" and the feature as written, as a string key.
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
  igStringRef getDescriptionInternal() override;
  qenEnums::OrgType getOrgType() const override { return qenEnums::ORG_SOCIETY; }
  const char* getFeature() const override { return _societyFeature.c_str(); }

  // "SocietyFeatures", or none after an error line naming `caller` and the file's full path.
  static qenSoftEnum* findFeaturesEnum(const char* caller);
};

// Holds when the character governs any port.
class qenReqIsAGovernor : public qenRequirement {
  IG_DECLARE_CLASS(qenReqIsAGovernor, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override { return igStringRef("Is Governor of Any Landmark"); }
};

class qenReqLandmarkHasGovernor : public qenRequirement {
  IG_DECLARE_CLASS(qenReqLandmarkHasGovernor, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescriptionInternal() override { return igStringRef("Current Landmark has a Governor"); }
};

class qenReqGovernorOfCurrentLandmark : public qenRequirement {
  IG_DECLARE_CLASS(qenReqGovernorOfCurrentLandmark, qenRequirement)

 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  Error testInternal(const qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescriptionInternal() override { return igStringRef("Is Governor of Current Landmark"); }
};

}  // namespace Zez::Qen
