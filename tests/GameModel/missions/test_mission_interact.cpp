// Mission interacts and delivery interactions: compiling from templates and stages, packed forms
// and round trips, lists of mixed classes and the list reader's refusals, and the delivery records.
#include <string>

#include "GameModel/missions/qenDeliveryInteract.h"
#include "GameModel/missions/qenMissionInteract.h"
#include "GameModel/missions/qenMissionStage.h"
#include "GameModel/missions/qenMissionStageKinds.h"
#include "GameModel/rules/qenBountyRequirements.h"
#include "GameModel/rules/qenPropertyRules.h"
#include "tests/GameModel/missions/MissionTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using missionTest::makeTemplate;

namespace missionInteractTest {

template <class T>
igSmartPointer<T> readBack(const T& sent, std::string* bytes = nullptr) {
  CPackedData out;
  sent.pack(&out);
  CPackedData reader(out.data(), static_cast<int>(out.size()));
  igSmartPointer<T> back = fresh<T>();
  back->unpack(&reader);
  EXPECT_FALSE(reader.getReadErrorFlag());
  EXPECT_EQ(reader.GetGetIndex(), out.size());
  if (bytes != nullptr) bytes->assign(out.data(), out.size());
  return back;
}

std::string namesOf(const qenStringRefList* list) {
  std::string out;
  for (int i = 0; i < list->getCount(); ++i) out += std::string(list->get(i)) + ";";
  return out;
}

// A template with two zone-server requirements and one mission-server requirement.
igSmartPointer<qenMissionStageTemplate> offeredTemplate() {
  igSmartPointer<qenMissionStageTemplate> stageTemplate = makeTemplate("rescue_br");
  stageTemplate->setMissionName("rescue_title");
  stageTemplate->setFullText("rescue_full");
  stageTemplate->setRewardXPMult(1.5f);
  stageTemplate->getAllRewards()->append("gold");
  stageTemplate->getAnyRewards()->append("rum");
  stageTemplate->getAnyRewards()->append("sword");
  igSmartPointer<qenReqZoneProperty> first = fresh<qenReqZoneProperty>();
  first->setProperty("harbour");
  igSmartPointer<qenReqBountyAdjective> missionSide = fresh<qenReqBountyAdjective>();
  igSmartPointer<qenReqZoneProperty> second = fresh<qenReqZoneProperty>();
  second->setProperty("fort");
  stageTemplate->getRequirements()->append(first.get());
  stageTemplate->getRequirements()->append(missionSide.get());
  stageTemplate->getRequirements()->append(second.get());
  return stageTemplate;
}

}  // namespace missionInteractTest

using namespace missionInteractTest;

class MissionInteract : public missionTest::MissionTest {};

TEST_F(MissionInteract, CompilingTakesZoneRequirementsAsTheSameObjectsAndAppendsRewards) {
  igSmartPointer<qenMissionStageTemplate> stageTemplate = offeredTemplate();
  igSmartPointer<qenMissionInteract> record = fresh<qenMissionInteract>();
  EXPECT_EQ(record->getZoneObjID(), -1);
  EXPECT_EQ(record->getMissionLevel(), -1);
  EXPECT_FLOAT_EQ(record->getRewardXPMult(), 1.0f);

  record->compileFromMission(stageTemplate.get());
  EXPECT_STREQ(record->getDisplayName(), "rescue_title");
  EXPECT_STREQ(record->getMissionName(), "rescue_br");
  EXPECT_STREQ(record->getFullText(), "rescue_full");
  EXPECT_FLOAT_EQ(record->getRewardXPMult(), 1.5f);
  ASSERT_EQ(record->getZoneReqs()->getCount(), 2);
  EXPECT_EQ(record->getZoneReqs()->get(0), stageTemplate->getRequirements()->get(0));
  EXPECT_EQ(record->getZoneReqs()->get(1), stageTemplate->getRequirements()->get(2));
  EXPECT_EQ(record->getZoneObjID(), -1);  // the caller's

  record->compileFromMission(stageTemplate.get());
  EXPECT_EQ(namesOf(record->getAllRewards()), "gold;gold;");
  EXPECT_EQ(namesOf(record->getAnyRewards()), "rum;sword;rum;sword;");
  EXPECT_STREQ(record->getDisplayName(), "rescue_title");
}

TEST_F(MissionInteract, PersonaRecordCompilesFromARunningStage) {
  igSmartPointer<qenPersonaStageTemplate> stageTemplate = makeTemplate<qenPersonaStageTemplate>("visit_fr");
  stageTemplate->setPersonaGivesRewards(true);
  igSmartPointer<qenReqZoneProperty> zone = fresh<qenReqZoneProperty>();
  stageTemplate->getRequirements()->append(zone.get());
  stageTemplate->getRequirements()->append(fresh<qenReqBountyAdjective>().get());
  igSmartPointer<qenPersonaStage> stage = fresh<qenPersonaStage>();
  stage->setTemplate(stageTemplate.get());
  stage->setStartStageName("visit_start");
  stage->setCurrentStageTitle("visit_title");

  igSmartPointer<qenPersonaInteract> record = fresh<qenPersonaInteract>();
  record->compileFromMission(*stage, "full_key", "prompt_key", "Ada");
  EXPECT_STREQ(record->getDisplayName(), "visit_title");
  EXPECT_STREQ(record->getMissionName(), "visit_fr");
  EXPECT_STREQ(record->getStartStageName(), "visit_start");
  EXPECT_STREQ(record->getFullText(), "full_key");
  EXPECT_STREQ(record->getPlayerPrompt(), "prompt_key");
  EXPECT_STREQ(record->getPersonaName(), "Ada");
  EXPECT_EQ(record->getMissionNameID(), stage->getMissionStringID());
  EXPECT_TRUE(record->getIsRewardStage());
  ASSERT_EQ(record->getZoneReqs()->getCount(), 1);
  EXPECT_EQ(record->getZoneReqs()->get(0), zone.get());
}

TEST_F(MissionInteract, RecordsRoundTripWithTheirRequirementsAndRewards) {
  igSmartPointer<qenMissionInteract> record = fresh<qenMissionInteract>();
  record->compileFromMission(offeredTemplate().get());
  record->setZoneObjID(int64_t{0x123456789});
  record->setMissionLevel(14);
  record->setExceedsMaxMission(true);
  igSmartPointer<qenMissionInteract> back = readBack(*record);
  EXPECT_STREQ(back->getDisplayName(), "rescue_title");
  EXPECT_STREQ(back->getMissionName(), "rescue_br");
  EXPECT_STREQ(back->getFullText(), "rescue_full");
  EXPECT_EQ(back->getZoneObjID(), int64_t{0x123456789});
  EXPECT_EQ(back->getMissionLevel(), 14);
  EXPECT_FLOAT_EQ(back->getRewardXPMult(), 1.5f);
  EXPECT_TRUE(back->getExceedsMaxMission());
  ASSERT_EQ(back->getZoneReqs()->getCount(), 2);
  ASSERT_NE(qenReqZoneProperty::dynamicCast(back->getZoneReqs()->get(1)), nullptr);
  EXPECT_STREQ(qenReqZoneProperty::dynamicCast(back->getZoneReqs()->get(1))->getProperty(), "fort");
  EXPECT_EQ(namesOf(back->getAllRewards()), "gold;");
  EXPECT_EQ(namesOf(back->getAnyRewards()), "rum;sword;");

  // Unset fields read back at their defaults.
  igSmartPointer<qenMissionInteract> blank = readBack(*fresh<qenMissionInteract>());
  EXPECT_EQ(blank->getZoneObjID(), -1);
  EXPECT_EQ(blank->getMissionLevel(), -1);
  EXPECT_FLOAT_EQ(blank->getRewardXPMult(), 1.0f);

  igSmartPointer<qenPersonaInteract> persona = fresh<qenPersonaInteract>();
  persona->setDisplayName("d");
  persona->setPersonaName("Ada");
  persona->setMissionNameID(0xF00D);
  persona->setIsRewardStage(true);
  persona->getZoneReqs()->append(fresh<qenReqZoneProperty>().get());
  igSmartPointer<qenPersonaInteract> personaBack = readBack(*persona);
  EXPECT_STREQ(personaBack->getDisplayName(), "d");
  EXPECT_STREQ(personaBack->getPersonaName(), "Ada");
  EXPECT_EQ(personaBack->getMissionNameID(), 0xF00Du);
  EXPECT_TRUE(personaBack->getIsRewardStage());
  EXPECT_EQ(personaBack->getZoneReqs()->getCount(), 1);
}

TEST_F(MissionInteract, ListsCarryMixedClassesInOrder) {
  igSmartPointer<qenMissionInteractList> list = fresh<qenMissionInteractList>();
  igSmartPointer<qenMissionInteract> mission = fresh<qenMissionInteract>();
  mission->setMissionName("m");
  igSmartPointer<qenPersonaInteract> persona = fresh<qenPersonaInteract>();
  persona->setPersonaName("p");
  igSmartPointer<qenDeliveryMissionInteract> delivery = fresh<qenDeliveryMissionInteract>();
  delivery->setAllowPartial(false);
  list->append(mission.get());
  list->append(persona.get());
  list->append(delivery.get());

  std::string packet;
  igSmartPointer<qenMissionInteractList> back = readBack(*list, &packet);
  ASSERT_EQ(back->getCount(), 3);
  EXPECT_STREQ(qenMissionInteract::dynamicCast(back->get(0))->getMissionName(), "m");
  EXPECT_STREQ(qenPersonaInteract::dynamicCast(back->get(1))->getPersonaName(), "p");
  ASSERT_NE(qenDeliveryMissionInteract::dynamicCast(back->get(2)), nullptr);
  EXPECT_FALSE(qenDeliveryMissionInteract::dynamicCast(back->get(2))->getAllowPartial());
  // Classes travel by name.
  CPackedData reader(packet.data(), static_cast<int>(packet.size()));
  EXPECT_EQ(reader.GetUint16(), 3);
  EXPECT_EQ(reader.GetString(), "qenMissionInteract");

  // An empty list is its count alone; reading appends to what is held.
  CPackedData empty;
  fresh<qenMissionInteractList>()->pack(&empty);
  EXPECT_EQ(std::string(empty.data(), empty.size()), std::string("\0\0\0", 3));
  CPackedData emptyReader(empty.data(), static_cast<int>(empty.size()));
  back->unpack(&emptyReader);
  EXPECT_EQ(back->getCount(), 3);
  EXPECT_FALSE(emptyReader.getReadErrorFlag());
}

TEST_F(MissionInteract, ListReaderRefusesClassesThatAreNoInteractAndCutBodies) {
  struct Case {
    const char* name;
    const char* secondClass;  // after one good record
    int count;
    int kept;
  };
  const Case cases[] = {
      {"a menu option", "qenMissionHyperlink", 2, 1},
      {"a requirement list", "qenRequirementList", 2, 1},
      {"an unknown class", "qenNoSuchInteract", 2, 1},
      {"a body cut before its count", nullptr, 2, 1},
  };
  for (const Case& c : cases) {
    CPackedData packet;
    packet.PutUint16(static_cast<uint16_t>(c.count));
    packet.PutString("qenMissionInteractBase");
    fresh<qenMissionInteractBase>()->pack(&packet);
    if (c.secondClass != nullptr) {
      packet.PutString(c.secondClass);
      packet.PutString("body the reader must not touch");
    }
    CPackedData reader(packet.data(), static_cast<int>(packet.size()));
    igSmartPointer<qenMissionInteractList> list = fresh<qenMissionInteractList>();
    list->unpack(&reader);
    EXPECT_EQ(list->getCount(), c.kept) << c.name;
    EXPECT_TRUE(reader.getReadErrorFlag()) << c.name;
  }
}

TEST_F(MissionInteract, DeliveryRecordsCopyDefaultAndPack) {
  igSmartPointer<qenDeliveryInteractInfo> info = fresh<qenDeliveryInteractInfo>();
  info->setItemNameSTK("rum_key");
  info->setInventoryType("Rum");
  info->setDeliveredCount(2);
  info->setTargetCount(5);
  igSmartPointer<qenDeliveryItem> item = fresh<qenDeliveryItem>();
  item->setInventoryCount(7);
  item->setItemIcon("rum_icon");
  item->copyDelivery(info.get());
  EXPECT_STREQ(item->getItemNameSTK(), "rum_key");
  EXPECT_STREQ(item->getInventoryType(), "Rum");
  EXPECT_EQ(item->getDeliveredCount(), 2);
  EXPECT_EQ(item->getTargetCount(), 5);
  EXPECT_EQ(item->getInventoryCount(), 7);
  EXPECT_STREQ(item->getItemIcon(), "rum_icon");

  igSmartPointer<qenDeliveryMissionInteract> interact = fresh<qenDeliveryMissionInteract>();
  EXPECT_TRUE(interact->getAllowPartial());
  ASSERT_NE(interact->getDeliveryInfos(), nullptr);
  EXPECT_EQ(interact->getDeliveryInfos()->getCount(), 0);
  interact->setMissionName("deliver_sp");
  interact->setMissionNameID(0xABCDEF01);
  interact->setDeliveryNothing("nothing_key");
  interact->getDeliveryInfos()->append(info.get());
  igSmartPointer<qenDeliveryMissionInteract> back = readBack(*interact);
  EXPECT_STREQ(back->getMissionName(), "deliver_sp");
  EXPECT_EQ(back->getMissionNameID(), 0xABCDEF01u);
  EXPECT_STREQ(back->getDeliveryNothing(), "nothing_key");
  ASSERT_EQ(back->getDeliveryInfos()->getCount(), 1);
  EXPECT_EQ(back->getDeliveryInfos()->get(0)->getTargetCount(), 5);

  // A hyperlink without items: its option fields, then a count of 0.
  igSmartPointer<qenDeliveryMissionHyperlink> link = fresh<qenDeliveryMissionHyperlink>();
  link->setOptionName("n");
  CPackedData packed;
  link->pack(&packed);
  CPackedData optionOnly;
  link->qenOptionHyperlink::pack(&optionOnly);
  EXPECT_EQ(std::string(packed.data(), packed.size()),
            std::string(optionOnly.data(), optionOnly.size()) + std::string("\0\0", 2));
  igSmartPointer<qenDeliveryMissionHyperlink> linkBack = readBack(*link);
  EXPECT_EQ(linkBack->getDeliveryItems()->getCount(), 0);
  // Without a list the hyperlink still holds an empty one.
  link->setDeliveryItems(nullptr);
  ASSERT_NE(link->getDeliveryItems(), nullptr);
}
