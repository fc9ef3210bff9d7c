// The publisher's flat stage records filled from stage templates: what is always copied, what
// only when set, the texts of each kind, and the lists shared with the template.
#include <string>

#include "GameModel/encounters/qenEncounterStage.h"
#include "GameModel/missions/qenBountyStage.h"
#include "GameModel/missions/qenDeliveryStage.h"
#include "GameModel/missions/qenHalvexMissionStageData.h"
#include "GameModel/missions/qenMissionStageKinds.h"
#include "tests/GameModel/missions/MissionTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using missionTest::makeTemplate;
using missionTest::MissionTest;

namespace publisherStageDataTest {

class PublisherStageDataTest : public MissionTest {};

// The record's text, "<none>" for the null string.
std::string text(const char* value) { return value ? value : "<none>"; }

TEST_F(PublisherStageDataTest, AFreshRecordTakesNamesLevelsAndSetTextsOnly) {
  igSmartPointer<qenHalvexMissionStageData> data = qenHalvexMissionStageData::_instantiateRef();
  EXPECT_EQ(text(data->getMissionName()), "<none>");
  EXPECT_EQ(data->getMissionLevelStatic(), 1);
  EXPECT_FLOAT_EQ(data->getRewardXPMult(), 1.0f);
  EXPECT_EQ(data->getZoneAliasCriteria(), nullptr);

  igSmartPointer<qenTrivialStageTemplate> t = makeTemplate<qenTrivialStageTemplate>("Errand_br");
  t->setMissionName("File^Errand_MissionName");
  t->setSummaryText("File^Errand_Summary");
  t->setSequelStageName("Next_br");
  t->setRewardXPMult(2.5f);
  data->initFromMST(t.get());
  EXPECT_EQ(text(data->getMissionType()), "qenMissionStageTemplate");
  EXPECT_EQ(text(data->getMissionName()), "Errand_br");
  EXPECT_EQ(text(data->getMissionNameSTK()), "File^Errand_MissionName");
  EXPECT_EQ(text(data->getSummaryText()), "File^Errand_Summary");
  EXPECT_EQ(text(data->getSequelStageName()), "Next_br");
  EXPECT_EQ(data->getMissionLevelStatic(), -1);
  EXPECT_EQ(data->getMissionLevelDynamic(), 0);
  EXPECT_FLOAT_EQ(data->getRewardXPMult(), 2.5f);
  // Empty texts of the template leave the record's as they were.
  for (const char* left : {data->getFailureSummaryText(), data->getFailureFullText(), data->getFailurePatronGreeting(),
                           data->getFailureStageName(), data->getExitSuccess(), data->getDeliveryRecipientGreeting()})
    EXPECT_EQ(text(left), "<none>");
  EXPECT_EQ(text(data->getLocus()), "");

  // The lists are the template's own objects.
  EXPECT_EQ(data->getAllRewards(), t->getAllRewards());
  EXPECT_EQ(data->getAnyRewards(), t->getAnyRewards());
  EXPECT_EQ(data->getZoneAliasCriteria(), t->getAliasCriteria());
  t->getAllRewards()->append("Rum");
  EXPECT_STREQ(data->getAllRewards()->get(0), "Rum");

  // A second template overwrites what it sets and what is always copied, and leaves the rest.
  igSmartPointer<qenTrivialStageTemplate> second = makeTemplate<qenTrivialStageTemplate>("Other_br");
  second->setFailureSummaryText("File^Other_FailSummary");
  data->initFromMST(second.get());
  EXPECT_EQ(text(data->getMissionName()), "Other_br");
  EXPECT_EQ(text(data->getMissionNameSTK()), "") << "copied even when empty";
  EXPECT_EQ(text(data->getSummaryText()), "File^Errand_Summary");
  EXPECT_EQ(text(data->getSequelStageName()), "Next_br");
  EXPECT_EQ(text(data->getFailureSummaryText()), "File^Other_FailSummary");
  EXPECT_EQ(data->getAllRewards(), second->getAllRewards());
}

TEST_F(PublisherStageDataTest, EachKindAddsItsOwnTextsAndNoOther) {
  igSmartPointer<qenDeliveryStageTemplate> delivery = makeTemplate<qenDeliveryStageTemplate>("Deliver");
  delivery->setDeliveryUnderway("K_Underway");
  delivery->setDeliveryNothing("K_Nothing");
  delivery->setDeliveryNoPartial("K_NoPartial");
  delivery->setDeliveryPartial("K_Partial");
  delivery->setDeliveryComplete("K_Complete");
  igSmartPointer<qenPersonaStageTemplate> persona = makeTemplate<qenPersonaStageTemplate>("Talk");
  persona->setPatronGreeting("K_Greeting");
  persona->setPlayerPrompt("K_Prompt");
  persona->setPatronResponse("K_Response");
  igSmartPointer<qenWaypointStageTemplate> waypoint = makeTemplate<qenWaypointStageTemplate>("Sail");
  waypoint->setDescOverride("K_Destination");
  waypoint->setWaypointDisplayName("K_Next");
  igSmartPointer<qenEncounterStageTemplate> encounter = makeTemplate<qenEncounterStageTemplate>("Fight");
  encounter->setSuccessHudText("K_Won");
  encounter->setFailureHudText("K_Lost");
  encounter->getTweakerInfo()->setExitTextOverride("K_ExitWon");
  igSmartPointer<qenBountyStageTemplate> bounty = makeTemplate<qenBountyStageTemplate>("Hunt");

  auto kindTexts = [](const qenHalvexMissionStageData* d) {
    std::string out;
    for (const char* value :
         {d->getDeliveryRecipientGreeting(), d->getDeliveryRecipientNothing(), d->getDeliveryRecipientNoPartial(),
          d->getDeliveryRecipientPartial(), d->getDeliveryRecipientComplete(), d->getPersonaTargetGreeting(),
          d->getPersonaPlayerPrompt(), d->getPersonaTargetResponse(), d->getWaypointDestination(),
          d->getWaypointNextTarget(), d->getEncounterHUDSuccess(), d->getEncounterHUDFailure(), d->getExitSuccess(),
          d->getExitFailure()})
      if (value) out += std::string(out.empty() ? "" : " ") + value;
    return out;
  };
  const struct {
    qenMissionStageTemplate* source;
    const char* texts;
  } cases[] = {
      {delivery.get(), "K_Underway K_Nothing K_NoPartial K_Partial K_Complete"},
      {persona.get(), "K_Greeting K_Prompt K_Response"},
      {waypoint.get(), "K_Destination K_Next"},
      {encounter.get(), "K_Won K_Lost K_ExitWon"},
      {bounty.get(), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source->getName());
    igSmartPointer<qenHalvexMissionStageData> data = qenHalvexMissionStageData::_instantiateRef();
    data->initFromMST(c.source);
    EXPECT_EQ(kindTexts(data.get()), c.texts);
    EXPECT_STREQ(data->getMissionType(), "qenMissionStageTemplate");
  }
}

TEST_F(PublisherStageDataTest, TheInfoHoldsAListOfRecordsMadeWithIt) {
  igSmartPointer<qenHalvexMissionStageInfo> info = qenHalvexMissionStageInfo::_instantiateRef();
  ASSERT_NE(info->getMissionStageDataList(), nullptr);
  igSmartPointer<qenHalvexMissionStageData> record = qenHalvexMissionStageData::_instantiateRef();
  info->getMissionStageDataList()->append(record.get());
  EXPECT_EQ(info->getMissionStageDataList()->getCount(), 1);
  // Created by class name through the meta-object system.
  igMetaObject* meta = igMetaObject::findByName("qenHalvexMissionStageData");
  ASSERT_NE(meta, nullptr);
  igSmartPointer<igObject> made = igSmartPointer<igObject>::adopt(meta->createInstance());
  EXPECT_NE(qenHalvexMissionStageData::dynamicCast(made.get()), nullptr);
}

}  // namespace publisherStageDataTest
