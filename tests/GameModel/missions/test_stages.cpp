// Mission stages and their kinds: made from templates, texts, multi-stage hand-over, points of
// interest compiled for a zone, the report, and the madlibs in packets.
#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/text/qenString.h"
#include "GameModel/missions/qenMissionStageKinds.h"
#include "NetBase/util/SharedTools.h"
#include "tests/GameModel/missions/MissionTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using missionTest::makeTemplate;
using missionTest::MissionStrings;
using missionTest::MissionTest;
using missionTest::ServerClock;

namespace stageTest {

class StageTest : public MissionTest {};

TEST_F(StageTest, EachKindMakesItsStageTiedToItsTemplate) {
  addClass(150, qenMissionStageTemplate::getClassMetaSafe(), true);
  addClass(151, qenPersonaStageTemplate::getClassMetaSafe(), true);
  addClass(152, qenWaypointStageTemplate::getClassMetaSafe(), true);
  addClass(153, qenTrivialStageTemplate::getClassMetaSafe(), true);
  struct Case {
    igSmartPointer<qenMissionStageTemplate> made;
    igMetaObject* stageClass;
    const char* server;
  };
  const Case cases[] = {
      {makeTemplate<qenTrivialStageTemplate>("T").get(), qenTrivialStage::getClassMetaSafe(),
       "qenServerTrivialMission"},
      {makeTemplate<qenPersonaStageTemplate>("P").get(), qenPersonaStage::getClassMetaSafe(),
       "qenServerPersonaMission"},
      {makeTemplate<qenWaypointStageTemplate>("W").get(), qenWaypointStage::getClassMetaSafe(),
       "qenServerWaypointMission"},
  };
  unsigned char checksum[16] = {};
  checksum[15] = 0xAB;
  ServerClock clock(1700000000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server);
    ASSERT_EQ(c.made->addToDatabase(-1), ErrorCode::None);
    c.made->setTemplateChecksum(checksum);
    igSmartPointer<qenMissionStage> stage = c.made->makeMissionStage();
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->isExactly(c.stageClass));
    EXPECT_STREQ(c.made->getServerClassName(), c.server);
    EXPECT_EQ(stage->getTemplate(), c.made.get());
    EXPECT_EQ(stage->getTemplateLocalID(), c.made->getLocalId());
    EXPECT_EQ(stage->getTemplateLocalID(), qenNamedStatic::getLocalIdFromName(c.made->getName()));
    EXPECT_TRUE(c.made->checkTemplateChecksumMatch(stage.get()));
    EXPECT_FALSE(stage->hasEmptyTemplateChecksum());
    EXPECT_GE(stage->getAcceptedDate(), 1700000000);
    EXPECT_LE(stage->getAcceptedDate(), 1700000001);
    EXPECT_TRUE(stage->getTemplateMeta()->isOfType(qenMissionStageTemplate::getClassMetaSafe()));
    EXPECT_TRUE(c.made->isOfType(stage->getTemplateMeta()));
    // The checksum differs in a single byte: no match.
    checksum[3] ^= 1;
    c.made->setTemplateChecksum(checksum);
    EXPECT_FALSE(c.made->checkTemplateChecksumMatch(stage.get()));
    checksum[3] ^= 1;
  }
  EXPECT_EQ(qenMissionStage::getClassMetaSafe()->isAbstract(), true);
  EXPECT_EQ(cases[1].made->isComplete(), false);

  // The base template makes no stage of its own.
  igSmartPointer<qenMissionStageTemplate> plain = makeTemplate("Plain");
  EXPECT_FALSE(plain->makeMissionStage());
  EXPECT_TRUE(log.contains("qenMissionStageTemplate::makeStage: Plain makes no stage of its own")) << log.dump();
}

TEST_F(StageTest, TextsComeFromTheTemplateWhenItsKeysExist) {
  MissionStrings strings;
  igSmartPointer<qenPersonaStageTemplate> t = makeTemplate<qenPersonaStageTemplate>("Foo");
  t->setSummaryText("MissionTest^Foo_br_Summary");
  t->setMissionName("MissionTest^Foo_MissionName");
  t->setDisplayDestination("template^destination");
  igSmartPointer<qenPersonaStage> stage = qenPersonaStage::_instantiateRef();
  stage->setTemplate(t.get());
  stage->setSummaryText("own^summary");
  stage->setNonOwnerSummaryText("MissionTest^Foo_NonOwnerSummary");
  stage->setCurrentStageTitle("Current");
  EXPECT_STREQ(stage->getMissionSummaryText(false), "MissionTest^Foo_NonOwnerSummary");
  EXPECT_STREQ(stage->getMissionSummaryText(true), "MissionTest^Foo_br_Summary");
  stage->setNonOwnerSummaryText("MissionTest^Missing");
  EXPECT_STREQ(stage->getMissionSummaryText(false), "MissionTest^Foo_br_Summary");
  t->setSummaryText("MissionTest^Missing");
  EXPECT_STREQ(stage->getMissionSummaryText(true), "own^summary");
  EXPECT_STREQ(stage->getMissionTitle(), "MissionTest^Foo_MissionName");
  t->setMissionName("MissionTest^Missing");
  EXPECT_STREQ(stage->getMissionTitle(), "Current");
  EXPECT_STREQ(stage->getDestinationDesc(), "template^destination");
  stage->setDisplayDestination("own^destination");
  EXPECT_STREQ(stage->getDestinationDesc(), "own^destination");

  // Shareable only while it can be cancelled and is not complete.
  t->setMissionType(MISSIONTYPE_GROUP);
  EXPECT_TRUE(stage->isShareable());
  t->setPersonaGivesRewards(true);
  EXPECT_TRUE(stage->isComplete());
  EXPECT_FALSE(stage->isShareable());
  t->setPersonaGivesRewards(false);
  t->setCanCancelMission(false);
  EXPECT_FALSE(stage->isShareable());

  // Without a template the guarded answers are false or 0.
  igSmartPointer<qenTrivialStage> bare = qenTrivialStage::_instantiateRef();
  EXPECT_FALSE(bare->isShareable());
  EXPECT_FALSE(bare->isGroupable());
  EXPECT_FALSE(bare->isComplete());
  EXPECT_EQ(bare->getMissionStringID(), 0u);
  EXPECT_FALSE(bare->getIsSharedPOIs());
  EXPECT_TRUE(bare->hasEmptyTemplateChecksum());
  EXPECT_TRUE(bare->calcMissionSuccess());
}

TEST_F(StageTest, PersonaLinesFallBackToTheTemplateAndNeedAPersonaTemplate) {
  igSmartPointer<qenPersonaStageTemplate> t = makeTemplate<qenPersonaStageTemplate>("Foo");
  t->setPatronGreeting("template^greeting");
  t->setPlayerPrompt("template^prompt");
  t->setPatronResponse("template^response");
  igSmartPointer<qenPersonaStage> stage = qenPersonaStage::_instantiateRef();
  EXPECT_EQ(stage->getPatronGreeting(), nullptr) << "no persona template";
  stage->setTemplate(makeTemplate<qenWaypointStageTemplate>("W").get());
  EXPECT_EQ(stage->getPersonaTemplate(), nullptr);
  EXPECT_EQ(stage->getPlayerPrompt(), nullptr);
  stage->setTemplate(t.get());
  EXPECT_STREQ(stage->getPatronGreeting(), "template^greeting");
  stage->setPatronGreeting("own^greeting");
  EXPECT_STREQ(stage->getPatronGreeting(), "own^greeting");
  EXPECT_STREQ(stage->getPlayerPrompt(), "template^prompt");
  EXPECT_STREQ(stage->getPatronResponse(), "template^response");
}

TEST_F(StageTest, PersonaAndWaypointKindsPrepareTheirOwnFields) {
  igSmartPointer<qenPersonaStageTemplate> persona = makeTemplate<qenPersonaStageTemplate>("Talk");
  EXPECT_STREQ(persona->getPersonaIcon(), "mapicon_persona");
  persona->setZoneAlias("Tortuga");
  persona->setLocus("own|locus");
  persona->setTargetPersona("Marlowe");
  persona->getFrenchOverride()->setFlags(0x400);
  persona->getFrenchOverride()->setLocus("french|locus");
  persona->getFrenchOverride()->setTargetPersona("Other");
  persona->initForNation("File", qenEnums::FRANCE, nullptr, nullptr);
  EXPECT_STREQ(persona->getZoneAlias(), "Tortuga_fr");
  EXPECT_STREQ(persona->getLocus(), "french|locus");
  EXPECT_STREQ(persona->getTargetPersona(), "Marlowe");
  // Without string tables no key exists, so the generic ones are taken.
  EXPECT_STREQ(persona->getPatronGreeting(), "File^Talk_PersonaTargetGreeting");
  EXPECT_STREQ(persona->getPlayerPrompt(), "File^Talk_PersonaPlayerPrompt");
  EXPECT_STREQ(persona->getPatronResponse(), "File^Talk_PersonaTargetResponse");
  EXPECT_STREQ(persona->getPersonaDisplayName(), "File^Talk_PersonaNextTarget");

  igSmartPointer<qenPersonaStageTemplate> unaliased = makeTemplate<qenPersonaStageTemplate>("Quiet");
  unaliased->getSpanishOverride()->setFlags(0x2000);
  unaliased->getSpanishOverride()->setTargetPersona("Stand-in");
  unaliased->initForNation("File", qenEnums::SPAIN, nullptr, nullptr);
  EXPECT_STREQ(unaliased->getZoneAlias(), "");
  EXPECT_STREQ(unaliased->getTargetPersona(), "Stand-in");

  // Another nation: the base's empty suffix, then the persona kind's line and nothing of its own.
  igSmartPointer<qenPersonaStageTemplate> bogus = makeTemplate<qenPersonaStageTemplate>("Odd");
  bogus->setZoneAlias("Nassau");
  bogus->initForNation("File", qenEnums::DUTCH, nullptr, nullptr);
  EXPECT_STREQ(bogus->getName(), "Odd");
  EXPECT_STREQ(bogus->getZoneAlias(), "Nassau");
  EXPECT_STREQ(bogus->getPatronGreeting(), "");
  EXPECT_TRUE(log.contains("Trying to nationalize to bogus nation 4")) << log.dump();

  igSmartPointer<qenWaypointStageTemplate> waypoint = makeTemplate<qenWaypointStageTemplate>("Go");
  EXPECT_STREQ(waypoint->getIconName(), "mapicon_waypoint");
  EXPECT_EQ(waypoint->getWaypointType(), qenEnums::WAYPOINT_UNKNOWN);
  waypoint->getPirateOverride()->setFlags(0x800);
  waypoint->getPirateOverride()->setZoneByName("Cove");
  waypoint->initForNation("File", qenEnums::PIRATE, nullptr, nullptr);
  EXPECT_STREQ(waypoint->getZoneByName(), "Cove");
  EXPECT_STREQ(waypoint->getDescOverride(), "File^Go_WaypointDestination");
  EXPECT_STREQ(waypoint->getWaypointDisplayName(), "File^Go_WaypointNextTarget");
  const int bogusLines = log.count("bogus nation");
  igSmartPointer<qenWaypointStageTemplate> silent = makeTemplate<qenWaypointStageTemplate>("Still");
  silent->initForNation("File", qenEnums::DUTCH, nullptr, nullptr);
  EXPECT_STREQ(silent->getDescOverride(), "");
  EXPECT_EQ(log.count("bogus nation"), bogusLines);

  igSmartPointer<qenWaypointStage> stage = qenWaypointStage::_instantiateRef();
  EXPECT_TRUE(stage->canParticipate(12345));
  EXPECT_FALSE(fresh<qenTrivialStage>()->canParticipate(12345));
}

TEST_F(StageTest, TheNextStageTakesTheMissionWideDataAndOnlyMultiStageQualifiers) {
  igSmartPointer<qenMissionStageTemplate> nextTemplate = makeTemplate<qenTrivialStageTemplate>("Next");
  nextTemplate->setNonOwnerSummaryText("next^nonOwnerSummary");
  igSmartPointer<qenTrivialStage> from = qenTrivialStage::_instantiateRef();
  igSmartPointer<qenTrivialStage> next = qenTrivialStage::_instantiateRef();
  next->setTemplate(nextTemplate.get());
  from->setCurrentStageTitle("Title");
  from->setNonOwnerSummaryText("from^nonOwnerSummary");
  from->setNonOwnerFullMissionText("from^nonOwnerFull");
  from->setUnderwayText("from^underway");
  from->setPatronGreeting("from^greeting");
  next->setPatronComplete("next^complete");
  from->setStartStageName("Start");
  from->setStartStageNameID(77);
  from->setStartStagePatron("Patron");
  from->setStartStageZoneName("Zone");
  from->setSourcePatron("");
  next->setSourcePatron("NextPatron");
  from->setMissionLevel(9);
  for (const char* name : {"kept", "moved", "stays", "carried"}) {
    igSmartPointer<qenMissionQualifier> q = qenMissionQualifier::_instantiateRef();
    q->setQualifierName(name);
    q->setIsMultiStage(std::strcmp(name, "moved") == 0 || std::strcmp(name, "carried") == 0);
    q->initQualifier();
    from->getQualifiers()->addQualifier(q);
  }

  from->copyMultistageDataTo(next.get());
  EXPECT_STREQ(next->getCurrentStageTitle(), "Title");
  EXPECT_STREQ(next->getNonOwnerSummaryText(), "next^nonOwnerSummary");
  EXPECT_STREQ(next->getNonOwnerFullMissionText(), "from^nonOwnerFull");
  EXPECT_STREQ(next->getUnderwayText(), "from^underway");
  EXPECT_STREQ(next->getPatronGreeting(), "from^greeting");
  EXPECT_STREQ(next->getPatronComplete(), "next^complete") << "copied only when set";
  EXPECT_STREQ(next->getStartStageName(), "Start");
  EXPECT_EQ(next->getStartStageNameID(), 77);
  EXPECT_STREQ(next->getStartStagePatron(), "Patron");
  EXPECT_STREQ(next->getStartStageZoneName(), "Zone");
  EXPECT_STREQ(next->getSourcePatron(), "NextPatron");
  EXPECT_EQ(next->getMissionLevel(), 9);
  ASSERT_EQ(from->getQualifiers()->getCount(), 2);
  EXPECT_TRUE(from->getQualifiers()->checkQualifier("kept"));
  EXPECT_TRUE(from->getQualifiers()->checkQualifier("stays"));
  ASSERT_EQ(next->getQualifiers()->getCount(), 2);
  EXPECT_TRUE(next->getQualifiers()->checkQualifier("moved"));
  EXPECT_TRUE(next->getQualifiers()->checkQualifier("carried"));

  // A stage with its own underway text keeps it.
  igSmartPointer<qenTrivialStage> own = qenTrivialStage::_instantiateRef();
  own->setUnderwayText("own^underway");
  from->copyMultistageDataTo(own.get());
  EXPECT_STREQ(own->getUnderwayText(), "own^underway");
}

igSmartPointer<qenMissionPOIInfo> location(const char* alias, const char* zone, int instance) {
  igSmartPointer<qenMissionPOIInfo> info = qenMissionPOIInfo::_instantiateRef();
  info->setZoneAlias(alias);
  info->setZoneName(zone);
  info->setZoneNameID(zone ? makeStringID(zone) : 0);
  info->setZoneInstance(instance);
  return info;
}

TEST_F(StageTest, PointsOfInterestAreCompiledForOneZoneWithoutDuplicates) {
  igSmartPointer<qenTrivialStage> stage = qenTrivialStage::_instantiateRef();
  qenMissionPOIInfoList* pois = stage->getPoiList();
  pois->append(location("a", "Havana", -1).get());
  pois->append(location("b", "Havana", 2).get());
  pois->append(location("c", "Havana", 3).get());
  pois->append(location("d", "Nassau", -1).get());
  pois->append(location("e", nullptr, -1).get());
  igSmartPointer<qenPersonaPOIInfo> persona = qenPersonaPOIInfo::_instantiateRef();
  persona->setPersonaName("Marlowe");
  pois->append(persona.get());

  igSmartPointer<qenMissionPOIInfoList> out = qenMissionPOIInfoList::_instantiateRef();
  out->append(location("a", "elsewhere", -1).get());  // already there
  EXPECT_EQ(stage->compilePOIs(out.get(), "HAVANA", 2), 2);
  ASSERT_EQ(out->getCount(), 3);
  EXPECT_STREQ(qenMissionPOIInfo::dynamicCast(out->get(1))->getZoneAlias(), "b");
  EXPECT_EQ(out->get(2), persona.get());

  igSmartPointer<qenMissionPOIInfoList> noZone = qenMissionPOIInfoList::_instantiateRef();
  EXPECT_EQ(stage->compilePOIs(noZone.get(), nullptr, 0), 2) << "unlocated entries and zone id 0 only";
  EXPECT_STREQ(qenMissionPOIInfo::dynamicCast(noZone->get(0))->getZoneAlias(), "e");

  igSmartPointer<qenWaypointStage> waypoint = qenWaypointStage::_instantiateRef();
  waypoint->getPoiList()->append(location("w", nullptr, -1).get());
  igSmartPointer<qenMissionPOIInfoList> before = qenMissionPOIInfoList::_instantiateRef();
  EXPECT_EQ(waypoint->compilePOIs(before.get(), nullptr, 0), 1);
  waypoint->setWasVisited(true);
  igSmartPointer<qenMissionPOIInfoList> after = qenMissionPOIInfoList::_instantiateRef();
  EXPECT_EQ(waypoint->compilePOIs(after.get(), nullptr, 0), 0);
  EXPECT_EQ(after->getCount(), 0);
}

TEST_F(StageTest, TheReportListsTheStageLineByLine) {
  igSmartPointer<qenPersonaStage> stage = qenPersonaStage::_instantiateRef();
  stage->setCurrentStageTitle("The Long Haul");
  stage->setMissionLevel(14);
  stage->setCharacterID((int64_t{5} << 32) | 1234);
  stage->setStartStageName("Start_br");
  stage->setStartStageNameID(-56);
  stage->setTemplateLocalID(99);
  const int64_t accepted = 1700000000;
  stage->setAcceptedDate(accepted);
  char date[32];
  const std::time_t t = static_cast<std::time_t>(accepted);
  std::strftime(date, sizeof date, "%a %b %e %H:%M:%S %Y", std::localtime(&t));
  std::string expected = std::string("  -------------\n") + "  Mission Name: The Long Haul\n" +
                         "  Mission Type: qenPersonaStage\n" + "  Mission Level: 14\n" + "  Character ID: 1234\n" +
                         "  Accepted Date: " + date + "\n" + "  Start Stage Name: Start_br\n" +
                         "  Start Stage Name ID: -56\n" + "  Template ID: 99\n" + "  Template Checksum: ";
  for (int i = 0; i < 16; ++i) expected += "00 ";
  expected += "\n";
  EXPECT_EQ(std::strlen(date), 24u);
  qenStringBuffer out;
  stage->appendMissionToReport(out, "  ");
  EXPECT_EQ(std::string(out.get()), expected);

  // A time that cannot be converted prints "-"; checksum bytes print as upper-case pairs.
  stage->setAcceptedDate(INT64_MAX);
  unsigned char checksum[16] = {0xAB, 0x01};
  stage->setTemplateChecksum(checksum);
  qenStringBuffer odd;
  stage->appendMissionToReport(odd, "");
  const std::string text = odd.get();
  EXPECT_NE(text.find("Accepted Date: -\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Template Checksum: AB 01 00 "), std::string::npos) << text;
}

TEST_F(StageTest, MadlibsTravelInCreateAndUpdatePacketsButNotInTheDatabase) {
  addClass(156, qenTrivialStage::getClassMetaSafe(), true);
  igSmartPointer<qenTrivialStage> sender = qenTrivialStage::_instantiateRef();
  sender->setLocalId(7);
  sender->setMissionLevel(3);
  sender->getMadlibs()->getStringDesc()->addStringLiteral("SHIP", "Marigold");
  std::vector<char> createBytes;
  auto create = receive(*sender->buildCreatePacket(nullptr), createBytes);
  sender->setLocalId(8);  // the received one takes id 7
  igSmartPointer<qenTrivialStage> received(
      qenTrivialStage::dynamicCast(qenSharedObject::createFromPacket(create.get())));
  ASSERT_TRUE(received);
  ASSERT_NE(received->getMadlibs()->getStringDesc()->findByName("SHIP"), nullptr);
  EXPECT_EQ(received->getMissionLevel(), 3);

  sender->setLocalId(7);
  sender->getMadlibs()->getStringDesc()->addStringLiteral("PORT", "Havana");
  sender->setMissionLevel(4);
  sender->markNetworkDirty();
  std::vector<char> updateBytes;
  auto update = receive(*sender->buildUpdatePacket(nullptr), updateBytes);
  EXPECT_EQ(qenSharedObject::updateFromPacket(update.get()), received.get());
  EXPECT_NE(received->getMadlibs()->getStringDesc()->findByName("PORT"), nullptr);
  EXPECT_EQ(received->getMissionLevel(), 4);
  EXPECT_EQ(update->GetGetIndex(), static_cast<int>(updateBytes.size())) << "nothing of the packet is left over";

  CPackedData database;
  sender->buildDatabasePacket(&database, true);
  const std::string stored(database.data(), database.size());
  EXPECT_EQ(stored.find("Marigold"), std::string::npos);
  EXPECT_NE(std::string(updateBytes.begin(), updateBytes.end()).find("Havana"), std::string::npos);
  sender->setLocalId(9);
}

struct SentRecorder : qenObjectListener {
  std::vector<qenSharedObject*> sent;
  void send(qenSharedObject* object) override { sent.push_back(object); }
};

TEST_F(StageTest, TheFirstCreatePacketOfAStageHandsItsTemplateToTheListener) {
  addClass(150, qenMissionStageTemplate::getClassMetaSafe(), true);
  addClass(153, qenTrivialStageTemplate::getClassMetaSafe(), true);
  addClass(156, qenTrivialStage::getClassMetaSafe(), true);
  igSmartPointer<qenTrivialStageTemplate> t = makeTemplate<qenTrivialStageTemplate>("Errand_br");
  ASSERT_EQ(t->addToDatabase(-1), ErrorCode::None);
  igSmartPointer<qenMissionStage> stage = t->makeMissionStage();
  ASSERT_TRUE(stage);
  stage->setLocalId(4);
  igSmartPointer<SentRecorder> listener(new SentRecorder);
  ASSERT_NE(stage->buildCreatePacket(listener.get()), nullptr);
  EXPECT_NE(std::find(listener->sent.begin(), listener->sent.end(), t.get()), listener->sent.end());
  EXPECT_EQ(stage->getTemplateDBID(), 153);
  EXPECT_EQ(stage->getMissionStringID(), makeStringID("Errand_br"));
}

}  // namespace stageTest
