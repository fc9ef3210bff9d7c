// The port, economy, society, time and debug rule classes: base, abstract flag and own fields
// in order, as the engine registers them, and the defaults a fresh one starts with.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/rules/qenPortRequirements.h"
#include "GameModel/rules/qenPortResults.h"
#include "GameModel/rules/qenSocietyRequirements.h"
#include "GameModel/rules/qenTimeRequirements.h"
#include "RuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace portRulesRegistration {

const std::string kInt = ":igIntMetaField", kText = ":igStringMetaField", kEnum = ":igEnumMetaField",
                  kFloat = ":igFloatMetaField", kRef = ":igObjectRefMetaField", kChar = ":igCharMetaField";

std::vector<std::string> fields(std::initializer_list<std::pair<const char*, const std::string*>> list) {
  std::vector<std::string> out;
  for (const auto& [name, kind] : list) out.push_back(std::string(name) + *kind);
  return out;
}

TEST(PortRulesRegistration, EveryClassHasItsBaseAndFieldsInOrder) {
  libGameModel_arkRegister();
  const auto nation = fields({{"_nation", &kEnum}});
  const std::vector<ClassShape> shapes = {
      {&qenReqEconStructure::getClassMetaSafe, "qenReqEconStructure", "qenRequirement", false,
       fields({{"_structureCategory", &kText}})},
      {&qenReqEconStructureCount::getClassMetaSafe, "qenReqEconStructureCount", "qenNumericRequirement", false,
       fields({{"_count", &kInt}, {"_category", &kText}})},
      {&qenReqOpenStructureSlots::getClassMetaSafe, "qenReqOpenStructureSlots", "qenNumericRequirement", false,
       fields({{"_openSlots", &kChar}})},
      {&qenReqPortStorageSpace::getClassMetaSafe, "qenReqPortStorageSpace", "qenRequirement", false,
       fields({{"_stackCount", &kInt}, {"_weight", &kInt}})},
      {&qenReqPortResource::getClassMetaSafe, "qenReqPortResource", "qenRequirement", false,
       fields({{"_resource", &kText}})},
      {&qenReqPortConquerable::getClassMetaSafe, "qenReqPortConquerable", "qenRequirement", false, {}},
      {&qenReqPortQualifier::getClassMetaSafe, "qenReqPortQualifier", "qenRequirement", false,
       fields({{"_qualifier", &kText}})},
      {&qenReqLandmarkName::getClassMetaSafe, "qenReqLandmarkName", "qenRequirement", false,
       fields({{"_landmarkName", &kText}})},
      {&qenReqLandmarkOwner::getClassMetaSafe, "qenReqLandmarkOwner", "qenRequirement", false, nation},
      {&qenReqLandmarkAttacker::getClassMetaSafe, "qenReqLandmarkAttacker", "qenRequirement", false, nation},
      {&qenReqLandmarkDefender::getClassMetaSafe, "qenReqLandmarkDefender", "qenRequirement", false, nation},
      {&qenReqLandmarkState::getClassMetaSafe, "qenReqLandmarkState", "qenRequirement", false,
       fields({{"_state", &kEnum}})},
      {&qenReqLandmarkUnrest::getClassMetaSafe, "qenReqLandmarkUnrest", "qenNumericRequirement", false,
       fields({{"_landmarkName", &kText}, {"_nation", &kEnum}, {"_unrestAmount", &kFloat}})},
      {&qenReqInOrganization::getClassMetaSafe, "qenReqInOrganization", "qenRequirement", false, {}},
      {&qenReqInSociety::getClassMetaSafe, "qenReqInSociety", "qenReqInOrganization", false, {}},
      {&qenReqOrganizationLeader::getClassMetaSafe, "qenReqOrganizationLeader", "qenRequirement", false, {}},
      {&qenReqSocietyLeader::getClassMetaSafe, "qenReqSocietyLeader", "qenReqOrganizationLeader", false, {}},
      {&qenReqOrganizationFeature::getClassMetaSafe, "qenReqOrganizationFeature", "qenRequirement", true, {}},
      {&qenReqSocietyFeature::getClassMetaSafe, "qenReqSocietyFeature", "qenReqOrganizationFeature", false,
       fields({{"_societyFeature", &kText}, {"_featuresEnum", &kRef}})},
      {&qenReqIsAGovernor::getClassMetaSafe, "qenReqIsAGovernor", "qenRequirement", false, {}},
      {&qenReqLandmarkHasGovernor::getClassMetaSafe, "qenReqLandmarkHasGovernor", "qenRequirement", false, {}},
      {&qenReqGovernorOfCurrentLandmark::getClassMetaSafe,
       "qenReqGovernorOfCurrentLandmark",
       "qenRequirement",
       false,
       {}},
      {&qenResAddTreasury::getClassMetaSafe, "qenResAddTreasury", "qenResult", false,
       fields({{"_amount", &kInt}, {"_landmarkName", &kText}})},
      {&qenResAddPersonalInfluence::getClassMetaSafe, "qenResAddPersonalInfluence", "qenResult", false,
       fields({{"_influence", &kInt}})},
      {&qenResAddSocietyInfluence::getClassMetaSafe, "qenResAddSocietyInfluence", "qenResult", false,
       fields({{"_influence", &kFloat}})},
      {&qenResApplyUnrest::getClassMetaSafe, "qenResApplyUnrest", "qenResult", false,
       fields({{"_unrestAmount", &kFloat}, {"_landmark", &kText}, {"_nation", &kEnum}})},
      {&qenResRvRPoints::getClassMetaSafe, "qenResRvRPoints", "qenResult", false,
       fields({{"_points", &kFloat}, {"_nation", &kEnum}})},
      {&qenResSocietyFeatureBase::getClassMetaSafe, "qenResSocietyFeatureBase", "qenResult", true,
       fields({{"_societyFeature", &kText}, {"_featuresEnum", &kRef}})},
      {&qenResAddSocietyFeature::getClassMetaSafe, "qenResAddSocietyFeature", "qenResSocietyFeatureBase", false, {}},
      {&qenResRemoveSocietyFeature::getClassMetaSafe,
       "qenResRemoveSocietyFeature",
       "qenResSocietyFeatureBase",
       false,
       {}},
      {&qenReqDateRange::getClassMetaSafe, "qenReqDateRange", "qenRequirement", false,
       fields({{"_startDate", &kText}, {"_endDate", &kText}})},
      {&qenReqTimeOfDay::getClassMetaSafe, "qenReqTimeOfDay", "qenRequirement", false, fields({{"_time", &kEnum}})},
      {&qenReqIsOriginator::getClassMetaSafe, "qenReqIsOriginator", "qenRequirement", false, {}},
      {&qenReqDebugMission::getClassMetaSafe, "qenReqDebugMission", "qenRequirement", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(PortRulesRegistration, FreshKindsStartAtTheirDefaults) {
  libGameModel_arkRegister();
  struct Row {
    igMetaGetterFn meta;
    REQUIREMENT_DISPLAY display;
    bool helpDoc;
  } rows[] = {
      {&qenReqEconStructure::getClassMetaSafe, REQ_PURCHASE_DISPLAY_ONLY, false},
      {&qenReqEconStructureCount::getClassMetaSafe, REQ_FAILURE_DISPLAY, true},
      {&qenReqOpenStructureSlots::getClassMetaSafe, REQ_FAILURE_DISPLAY, true},
      {&qenReqPortStorageSpace::getClassMetaSafe, REQ_FAILURE_DISPLAY, true},
      {&qenReqPortResource::getClassMetaSafe, REQ_PURCHASE, false},
      {&qenReqPortConquerable::getClassMetaSafe, REQ_PURCHASE_DISPLAY_ONLY, true},
      {&qenReqPortQualifier::getClassMetaSafe, REQ_PURCHASE_DISPLAY_ONLY, false},
      {&qenReqLandmarkName::getClassMetaSafe, REQ_PURCHASE_DISPLAY_ONLY, true},
      {&qenReqLandmarkUnrest::getClassMetaSafe, REQ_PURCHASE_DISPLAY_ONLY, true},
      {&qenReqTimeOfDay::getClassMetaSafe, REQ_FAILURE_DISPLAY, true},
      {&qenReqSocietyFeature::getClassMetaSafe, REQ_PURCHASE_DISPLAY_ONLY, true},
  };
  for (const Row& r : rows) {
    igSmartPointer<qenRequirement> made =
        igSmartPointer<qenRequirement>::adopt(qenRequirement::dynamicCast(r.meta()->createInstance()));
    ASSERT_NE(made, nullptr);
    SCOPED_TRACE(made->getMeta()->getName());
    EXPECT_EQ(made->getDisplaySetting(), r.display);
    EXPECT_EQ(made->getHelpDoc(), r.helpDoc);
  }
  igSmartPointer<qenReqEconStructureCount> count = qenReqEconStructureCount::_instantiateRef();
  EXPECT_EQ(count->getCount(), 1);
  EXPECT_EQ(count->getOperation(), OP_UNKNOWN);
  igSmartPointer<qenReqLandmarkState> state = qenReqLandmarkState::_instantiateRef();
  EXPECT_EQ(state->getState(), LM_UNKNOWN);
  EXPECT_EQ(igSmartPointer<qenReqLandmarkOwner>(qenReqLandmarkOwner::_instantiateRef())->getNation(),
            qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(igSmartPointer<qenResApplyUnrest>(qenResApplyUnrest::_instantiateRef())->getNation(),
            qenEnums::UNKNOWN_NATION);
}

}  // namespace portRulesRegistration
