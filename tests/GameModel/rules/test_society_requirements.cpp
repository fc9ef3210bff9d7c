// Society and governor requirements: membership and leadership read from the captain
// information, society features checked against "SocietyFeatures" and the character's list, and
// governing a port.
#include <string>

#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/rules/qenSocietyRequirements.h"
#include "NetBase/util/GamePaths.h"
#include "PortRuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace societyRequirementsTest {

igSmartPointer<qenStringRefList> featureList(std::initializer_list<const char*> names) {
  igSmartPointer<qenStringRefList> list = qenStringRefList::_instantiateRef();
  for (const char* name : names) list->append(name);
  return list;
}

class SocietyRequirements : public PortRuleTest {
 protected:
  // The character's society (-1: none) and whether it leads it.
  void joinSociety(int64_t id, bool leader) {
    character->getCaptainInfo()->setOrgID(qenEnums::ORG_SOCIETY, id);
    character->getCaptainInfo()->setOrgLeader(qenEnums::ORG_SOCIETY, leader);
  }
  igSmartPointer<qenReqSocietyFeature> feature(const char* name) {
    igSmartPointer<qenReqSocietyFeature> made = qenReqSocietyFeature::_instantiateRef();
    made->setSocietyFeature(name);
    return made;
  }
};

TEST_F(SocietyRequirements, MembershipAndLeadershipReadTheCaptainInformation) {
  ASSERT_NE(character->getCaptainInfo(), nullptr);
  struct Case {
    int64_t society;
    bool leader;
    bool negated;
    Error member;
    Error leads;
  } cases[] = {
      {-1, false, false, ErrorCode::OrgNotMember, ErrorCode::OrgNotLeader},
      {-1, false, true, ErrorCode::None, ErrorCode::None},
      {42, false, false, ErrorCode::None, ErrorCode::OrgNotLeader},
      {42, false, true, ErrorCode::OrgAlreadyMember, ErrorCode::None},
      {42, true, false, ErrorCode::None, ErrorCode::None},
      {42, true, true, ErrorCode::OrgAlreadyMember, ErrorCode::OrgAlreadyLeader},
      {-1, true, false, ErrorCode::OrgNotMember, ErrorCode::None},  // only the flag counts
  };
  igSmartPointer<qenReqInSociety> member = qenReqInSociety::_instantiateRef();
  igSmartPointer<qenReqSocietyLeader> leads = qenReqSocietyLeader::_instantiateRef();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.society) + (c.leader ? " leader" : "") + (c.negated ? " negated" : ""));
    joinSociety(c.society, c.leader);
    member->setNegated(c.negated);
    leads->setNegated(c.negated);
    EXPECT_EQ(member->validateAndTest(context.get()), c.member);
    EXPECT_EQ(leads->validateAndTest(context.get()), c.leads);
  }

  // Only the society kinds name an organisation type; without captain information nothing validates.
  igSmartPointer<qenReqInOrganization> anyMember = qenReqInOrganization::_instantiateRef();
  igSmartPointer<qenReqOrganizationLeader> anyLeader = qenReqOrganizationLeader::_instantiateRef();
  EXPECT_EQ(anyMember->validate(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(anyLeader->validate(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(anyMember->test(context.get()), ErrorCode::RequirementInvalid) << "tested without validation";
  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(member->validate(nobody.get()), ErrorCode::RequirementInvalid);
  character->setCaptainInfo(nullptr);
  EXPECT_EQ(member->validate(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(leads->validate(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(leads->test(context.get()), ErrorCode::RequirementInvalid);

  member->setNegated(true);
  leads->setNegated(true);
  EXPECT_STREQ(anyMember->getDescription(), "Is member of organization type ORG_UNKNOWN");
  EXPECT_STREQ(anyLeader->getDescription(), "Is a leader of organization type ORG_UNKNOWN");
  EXPECT_STREQ(member->getDescription(), "NOT Is member of a society");
  EXPECT_STREQ(leads->getTextKey(), "requirements^qenReqSocietyLeader_NOT");
  EXPECT_EQ(member->getRequirementType(), REQ_UNKNOWN);
}

TEST_F(SocietyRequirements, AFeatureWrittenInCapitalsMatchesTheLowerCaseList) {
  SoftEnumScope::add("SocietyFeatures", {"warehouse", "banner", "harbour"});
  joinSociety(42, false);
  character->setSocietyFeatures(featureList({"harbour", "warehouse"}).get());
  struct Case {
    const char* feature;
    Error validated;
    Error tested;
  } cases[] = {
      {"Warehouse", ErrorCode::None, ErrorCode::None},
      {"warehouse", ErrorCode::None, ErrorCode::None},
      {"BANNER", ErrorCode::None, ErrorCode::OrgNoFeature},
      {"fleet", ErrorCode::UnknownFeature, ErrorCode::OrgNoFeature},
      {"", ErrorCode::RequirementInvalid, ErrorCode::OrgNoFeature},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature);
    igSmartPointer<qenReqSocietyFeature> requirement = feature(c.feature);
    ASSERT_TRUE(requirement->postObjectsInit());
    EXPECT_EQ(requirement->validate(context.get()), c.validated);
    EXPECT_EQ(requirement->test(context.get()), c.tested);
  }
  igSmartPointer<qenReqSocietyFeature> requirement = feature("Warehouse");
  ASSERT_TRUE(requirement->postObjectsInit());
  requirement->setNegated(true);
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::OrgHasFeature);
  // The text argument keeps the name as written.
  igSmartPointer<qenStringKeyDesc> text = requirement->getLocalizedDescription(context.get(), ErrorCode::None, "");
  EXPECT_STREQ(text->getFormat(), "requirements^qenReqSocietyFeature_NOT");
  ASSERT_NE(text->findByName("FEATURE"), nullptr);
  EXPECT_STREQ(text->findByName("FEATURE")->getFormat(), "societyFeatures_Warehouse");
  EXPECT_STREQ(requirement->getDescription(), "NOT Character's society has feature Warehouse");
  EXPECT_EQ(requirement->getRequirementType(), REQ_ZONE);

  // A character without a feature list cannot be judged; one without a character at all is refused.
  requirement->setNegated(false);
  character->setSocietyFeatures(nullptr);
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::RequirementInvalid);
  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(requirement->validate(nobody.get()), ErrorCode::NoCharacter);
  EXPECT_EQ(requirement->test(nobody.get()), ErrorCode::NoCharacter);
}

TEST_F(SocietyRequirements, WithoutTheFeaturesFileEveryFeatureStaysInvalidWithOneErrorEach) {
  character->setSocietyFeatures(featureList({"warehouse"}).get());
  for (const char* name : {"warehouse", "banner"}) {
    igSmartPointer<qenReqSocietyFeature> requirement = feature(name);
    EXPECT_FALSE(requirement->postObjectsInit());
    EXPECT_EQ(requirement->validate(context.get()), ErrorCode::RequirementInvalid) << name;
  }
  EXPECT_EQ(LogCapture::count("qenReqSocietyFeature::postObjectsInit: Could not find society features enum file "), 2);
  const CapturedLine* line = LogCapture::line("Could not find society features enum file");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->severity, LogSevError);
  EXPECT_EQ(line->category, Log::Requirement);
  // The full path of the file the enumeration would come from.
  EXPECT_EQ(line->text, "qenReqSocietyFeature::postObjectsInit: Could not find society features enum file " +
                            MakeFullPath("data\\shared\\soft_enums", "SocietyFeatures.txt") + ".");
  EXPECT_NE(line->text.find("\\data\\shared\\soft_enums\\SocietyFeatures.txt."), std::string::npos);

  // The abstract kind never validates: it names no organisation type.
  EXPECT_TRUE(qenReqOrganizationFeature::getClassMetaSafe()->isAbstract());
}

TEST_F(SocietyRequirements, AGovernorOfAnyPortPassesAndTheServersKindsNeverDo) {
  igSmartPointer<qenReqIsAGovernor> governor = qenReqIsAGovernor::_instantiateRef();
  igSmartPointer<qenReqLandmarkHasGovernor> hasGovernor = qenReqLandmarkHasGovernor::_instantiateRef();
  igSmartPointer<qenReqGovernorOfCurrentLandmark> governsHere = qenReqGovernorOfCurrentLandmark::_instantiateRef();
  EXPECT_EQ(governor->validateAndTest(context.get()), ErrorCode::NotGovernor);
  character->setLandmarkGoverned("Havana");
  enterZone("Nassau");
  EXPECT_EQ(governor->validateAndTest(context.get()), ErrorCode::None) << "wherever it is";
  governor->setNegated(true);
  EXPECT_EQ(governor->validateAndTest(context.get()), ErrorCode::Generic);
  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(governor->validate(nobody.get()), ErrorCode::NoCharacter);
  EXPECT_EQ(governor->test(nobody.get()), ErrorCode::None) << "negated, a failing test passes";
  governor->setNegated(false);
  EXPECT_EQ(governor->test(nobody.get()), ErrorCode::NoCharacter);

  for (qenRequirement* kind :
       {static_cast<qenRequirement*>(hasGovernor.get()), static_cast<qenRequirement*>(governsHere.get())}) {
    SCOPED_TRACE(kind->getMeta()->getName());
    EXPECT_EQ(kind->validateAndTest(nobody.get()), ErrorCode::Generic);
    kind->setNegated(true);
    EXPECT_EQ(kind->validateAndTest(nobody.get()), ErrorCode::None);
  }
  EXPECT_STREQ(governor->getDescription(), "Is Governor of Any Landmark");
  EXPECT_STREQ(hasGovernor->getDescription(), "NOT Current Landmark has a Governor");
  EXPECT_STREQ(governsHere->getDescription(), "NOT Is Governor of Current Landmark");
}

}  // namespace societyRequirementsTest
