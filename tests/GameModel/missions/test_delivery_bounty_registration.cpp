// The delivery and bounty kinds (templates, categories, counts, stages), the victory parameter and
// the publisher's flat stage records: base, abstract flag and declared fields in order, what is
// created with its owner, and the replicated fields of each shared class.
#include "GameModel/GameModelLibrary.h"
#include "GameModel/missions/qenBountyStage.h"
#include "GameModel/missions/qenDeliveryStage.h"
#include "GameModel/missions/qenHalvexMissionStageData.h"
#include "GameModel/missions/qenVictoryParameter.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace deliveryBountyRegistrationTest {

std::string s(const char* name) { return std::string(name) + ":igStringMetaField"; }
std::string b(const char* name) { return std::string(name) + ":igBoolMetaField"; }
std::string i(const char* name) { return std::string(name) + ":igIntMetaField"; }
std::string l(const char* name) { return std::string(name) + ":igLongMetaField"; }
std::string r(const char* name) { return std::string(name) + ":igObjectRefMetaField"; }
std::string e(const char* name) { return std::string(name) + ":igEnumMetaField"; }
std::string f(const char* name) { return std::string(name) + ":igFloatMetaField"; }

TEST(DeliveryBountyRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  std::vector<std::string> stageData;
  for (const char* name : {"_missionType",
                           "_missionName",
                           "_missionNameSTK",
                           "_storyArcName",
                           "_summaryText",
                           "_underwayText",
                           "_fullText",
                           "_completionText",
                           "_acceptanceText",
                           "_nonOwnerSummaryText",
                           "_nonOwnerFullText",
                           "_failureSummaryText",
                           "_failureFullText",
                           "_failureCompletionText",
                           "_failurePatronGreeting",
                           "_failurePlayerPrompt",
                           "_failurePatronResponse",
                           "_exitSuccess",
                           "_exitFailure",
                           "_encounterHUDSuccess",
                           "_encounterHUDFailure"})
    stageData.push_back(s(name));
  stageData.insert(stageData.end(), {r("_allRewards"), r("_anyRewards"), f("_rewardXPMult"), r("_zoneAliasCriteria")});
  for (const char* name :
       {"_waypointDestination", "_waypointNextTarget", "_personaTargetGreeting", "_personaPlayerPrompt",
        "_personaTargetResponse", "_deliveryRecipientGreeting", "_deliveryRecipientNothing",
        "_deliveryRecipientNoPartial", "_deliveryRecipientPartial", "_deliveryRecipientComplete"})
    stageData.push_back(s(name));
  stageData.insert(stageData.end(), {i("_missionLevelStatic"), i("_missionLevelDynamic"), s("_sequelStageName"),
                                     s("_failureStageName"), s("_locus")});

  const std::vector<ClassShape> shapes = {
      {&qenDeliveryCatTemplate::getClassMetaSafe,
       "qenDeliveryCatTemplate",
       "qenSharedObject",
       false,
       {s("_name"), s("_displayName"), s("_deliveryText"), i("_deliveryTarget"), s("_inventoryType")}},
      {&qenDeliveryCatTemplateList::getClassMetaSafe,
       "qenDeliveryCatTemplateList",
       "qenSharedStupidObjectList",
       false,
       {}},
      {&qenDeliveryStageTemplate::getClassMetaSafe,
       "qenDeliveryStageTemplate",
       "qenMissionStageTemplate",
       false,
       {s("_persona"), s("_role"), r("_categoryTemplates"), b("_allowPartial"), b("_deliverToPatron"), s("_locus"),
        s("_zoneAlias"), s("_deliveryUnderway"), s("_deliveryNothing"), s("_deliveryPartial"), s("_deliveryNoPartial"),
        s("_deliveryComplete")}},
      {&qenDeliveryCategoryList::getClassMetaSafe, "qenDeliveryCategoryList", "qenSharedIntList", false, {}},
      {&qenDeliveryStage::getClassMetaSafe,
       "qenDeliveryStage",
       "qenMissionStage",
       false,
       {s("_targetPersona"), r("_categoryCounts"), l("_lastZoneObjID")}},
      {&qenBountyCategoryTemplate::getClassMetaSafe,
       "qenBountyCategoryTemplate",
       "qenSharedObject",
       false,
       {s("_name"), s("_displayName"), i("_bountyTarget"), r("_personaAdjectives"), r("_requirements")}},
      {&qenBountyCategoryTemplateList::getClassMetaSafe,
       "qenBountyCategoryTemplateList",
       "qenSharedStupidObjectList",
       false,
       {}},
      {&qenBountyStageTemplate::getClassMetaSafe,
       "qenBountyStageTemplate",
       "qenMissionStageTemplate",
       false,
       {r("_categoryTemplates")}},
      {&qenBountyCategoryList::getClassMetaSafe, "qenBountyCategoryList", "qenSharedIntList", false, {}},
      {&qenBountyStage::getClassMetaSafe, "qenBountyStage", "qenMissionStage", false, {r("_categoryCounts")}},
      {&qenVictoryParameter::getClassMetaSafe,
       "qenVictoryParameter",
       "qenCustomPackObject",
       false,
       {r("_personaAdjectives"), s("_personaName"), i("_level"), i("_shipLevel"), e("_nation"), b("_isPlayer"),
        e("_controlType"), i("_xpAwarded"), b("_makeUnrest")}},
      {&qenHalvexMissionStageData::getClassMetaSafe, "qenHalvexMissionStageData", "igObject", false, stageData},
      {&qenHalvexMissionStageDataList::getClassMetaSafe, "qenHalvexMissionStageDataList", "igObjectList", false, {}},
      {&qenHalvexMissionStageInfo::getClassMetaSafe,
       "qenHalvexMissionStageInfo",
       "igInfo",
       false,
       {r("_missionStageDataList")}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(DeliveryBountyRegistration, ListsAreCreatedWithTheirOwnerButTheCriteriaAreNot) {
  libGameModel_arkRegister();
  struct Case {
    igMetaGetterFn meta;
    const char* field;
    bool created;
  };
  const Case cases[] = {
      {&qenDeliveryStageTemplate::getClassMetaSafe, "_categoryTemplates", true},
      {&qenDeliveryStage::getClassMetaSafe, "_categoryCounts", true},
      {&qenBountyCategoryTemplate::getClassMetaSafe, "_personaAdjectives", true},
      {&qenBountyCategoryTemplate::getClassMetaSafe, "_requirements", true},
      {&qenBountyStageTemplate::getClassMetaSafe, "_categoryTemplates", true},
      {&qenBountyStage::getClassMetaSafe, "_categoryCounts", true},
      {&qenVictoryParameter::getClassMetaSafe, "_personaAdjectives", true},
      {&qenHalvexMissionStageData::getClassMetaSafe, "_allRewards", true},
      {&qenHalvexMissionStageData::getClassMetaSafe, "_anyRewards", true},
      {&qenHalvexMissionStageData::getClassMetaSafe, "_zoneAliasCriteria", false},
      {&qenHalvexMissionStageInfo::getClassMetaSafe, "_missionStageDataList", true},
  };
  for (const Case& c : cases) {
    auto* field = igObjectRefMetaField::dynamicCast(c.meta()->getMetaField(c.field));
    ASSERT_NE(field, nullptr) << c.field;
    EXPECT_TRUE(field->getRefCounted()) << c.field;
    EXPECT_EQ(field->getConstruct(), c.created) << c.meta()->getName() << c.field;
  }
}

class DeliveryBountyReplication : public GameModelTest {};

TEST_F(DeliveryBountyReplication, EachClassReplicatesItsFieldsAndTheServersZoneObjectStaysHome) {
  struct Case {
    int dbId;
    igMetaGetterFn meta;
    std::vector<std::string> ownFields;  // the replicated fields after the base's
  };
  const Case cases[] = {
      {210,
       &qenDeliveryCatTemplate::getClassMetaSafe,
       {"_name 1 1 1", "_displayName 1 1 1", "_deliveryText 1 1 1", "_deliveryTarget 1 1 1", "_inventoryType 1 1 1"}},
      {211, &qenBountyCategoryTemplate::getClassMetaSafe, {"_name 1 1 1", "_displayName 1 1 1", "_bountyTarget 1 1 1"}},
      {212,
       &qenDeliveryStageTemplate::getClassMetaSafe,
       {"_persona 1 1 1", "_role 1 1 1", "_categoryTemplates 1 1 1", "_allowPartial 1 1 1", "_deliverToPatron 1 1 1",
        "_locus 1 1 1", "_zoneAlias 1 1 1", "_deliveryUnderway 1 1 1", "_deliveryNothing 1 1 1",
        "_deliveryPartial 1 1 1", "_deliveryNoPartial 1 1 1", "_deliveryComplete 1 1 1"}},
      {213, &qenBountyStageTemplate::getClassMetaSafe, {"_categoryTemplates 1 1 1"}},
      {214, &qenDeliveryStage::getClassMetaSafe, {"_template 1 1 0", "_targetPersona 1 1 1", "_categoryCounts 1 1 1"}},
      {215, &qenBountyStage::getClassMetaSafe, {"_template 1 1 0", "_categoryCounts 1 1 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meta()->getName());
    expectReplicatedFieldsEndWith(addClass(c.dbId, c.meta()), c.ownFields);
  }
}

}  // namespace deliveryBountyRegistrationTest
