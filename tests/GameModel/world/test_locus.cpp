// Loci: parsing, building and comparing their text, the best exit towards one and the next step
// with its fallbacks.
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/rooms/qenDynamicPlacer.h"
#include "GameModel/world/qenLocus.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

class qenLocusTestRoomMgr : public qenRoomMgrBase {
  IG_DECLARE_CLASS(qenLocusTestRoomMgr, qenRoomMgrBase)
};

// An exit service: it always leads to the navigation zone and spawns at its own placer.
class qenTestExitService : public qenTestZoneObject {
  IG_DECLARE_CLASS(qenTestExitService, qenTestZoneObject)

 public:
  const char* getSpawnPlacerName() const override { return "dock_spawn"; }
};

IG_IMPLEMENT_CLASS(qenLocusTestRoomMgr, GameModelTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenLocusTestRoomMgr)
IG_IMPLEMENT_CLASS(qenTestExitService, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestExitService)

}  // namespace Zez::Qen

namespace locusTest {

class Locus : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    saved = qenRoomMgrBase::getInstance();
    qenRoomMgrBase::setInstance(nullptr);
    exits = qenZoneObjectList::_instantiateRef();
  }
  void TearDown() override {
    qenRoomMgrBase::setInstance(saved.get());
    saved = nullptr;
    GameModelTest::TearDown();
  }

  static igSmartPointer<qenLocus> locus(const char* text) {
    igSmartPointer<qenLocus> l = qenLocus::_instantiateRef();
    l->set(text);
    return l;
  }
  // An exit standing on the placer `placerName` and leading to `destination`.
  qenDynamicPlacer* exitTo(const char* destination, const char* placerName, const char* landmark = nullptr) {
    igSmartPointer<qenDynamicPlacer> exit = qenDynamicPlacer::_instantiateRef();
    igSmartPointer<qenRoomPlacer> placer = qenRoomPlacer::_instantiateRef();
    placer->setName(placerName);
    exit->setPlacer(placer.get());
    exit->setName(placerName);
    exit->setDestLocus(destination);
    if (landmark != nullptr) exit->setLandmarkNameID(makeStringID(landmark));
    exits->append(exit.get());
    return exit.get();
  }
  qenTestExitService* exitService() {
    igSmartPointer<qenTestExitService> service = qenTestExitService::_instantiateRef();
    service->setInteractionType(qenEnums::INTERACTION_EXITSERVICE);
    service->label = "ferry";
    exits->append(service.get());
    return service.get();
  }
  igSmartPointer<qenLocusTestRoomMgr> installManager() {
    igSmartPointer<qenLocusTestRoomMgr> manager = qenLocusTestRoomMgr::_instantiateRef();
    qenRoomMgrBase::setInstance(manager.get());
    return manager;
  }

  igSmartPointer<qenRoomMgrBase> saved;
  igSmartPointer<qenZoneObjectList> exits;
};

TEST_F(Locus, TextsParseIntoAtMostThreeParts) {
  const std::string longest(255, 'z');
  const std::string tooLong(256, 'z');
  struct Case {
    std::string text;
    const char* zone;
    const char* room;
    const char* placer;
  };
  const Case cases[] = {
      {"p_Tortuga", "p_Tortuga", "", ""},
      {"p_Tortuga|harbour", "p_Tortuga", "harbour", ""},
      {"p_Tortuga|harbour|door", "p_Tortuga", "harbour", "door"},
      {"p_Tortuga|harbour|door|cellar|x", "p_Tortuga", "harbour", "door"},
      {"|harbour", "", "harbour", ""},
      {"p_Tortuga||door", "p_Tortuga", "", "door"},
      {"", "", "", ""},
      {longest, longest.c_str(), "", ""},
      {tooLong, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    qenString zone, room, placer;
    bool hasZone = true, hasRoom = true, hasPlacer = true;
    qenLocus::parseLocus(c.text.c_str(), zone, room, placer, &hasZone, &hasRoom, &hasPlacer);
    EXPECT_STREQ(zone.get(), c.zone);
    EXPECT_STREQ(room.get(), c.room);
    EXPECT_STREQ(placer.get(), c.placer);
    EXPECT_EQ(hasZone, *c.zone != '\0');
    EXPECT_EQ(hasRoom, *c.room != '\0');
    EXPECT_EQ(hasPlacer, *c.placer != '\0');
    // set keeps the whole text, even one too long to parse.
    igSmartPointer<qenLocus> l = locus(c.text.c_str());
    EXPECT_EQ(l->getLocus(), c.text);
    EXPECT_STREQ(l->getZone(), c.zone);
    EXPECT_STREQ(l->getRoom(), c.room);
    EXPECT_STREQ(l->getPlacer(), c.placer);
    EXPECT_EQ(l->isValid(), !c.text.empty());
  }
  qenString zone, room, placer;
  qenLocus::parseLocus(nullptr, zone, room, placer);
  EXPECT_STREQ(zone.get(), "");
}

TEST_F(Locus, TheZonePartOfALandmarkLocusIsTheLandmark) {
  struct Case {
    const char* text;
    const char* zone;
  };
  const Case cases[] = {{"LANDMARK|FortRoyal", "FortRoyal"},
                        {"landmark|FortRoyal", "landmark"},
                        {"p_Tortuga|harbour", "p_Tortuga"},
                        {"LANDMARK", ""}};
  for (const Case& c : cases) {
    qenString zone;
    qenLocus::parseLocusZone(c.text, zone);
    EXPECT_STREQ(zone.get(), c.zone) << c.text;
  }
}

TEST_F(Locus, BuildingDropsAPlacerWithoutARoom) {
  struct Case {
    const char* zone;
    const char* room;
    const char* placer;
    const char* expected;
  };
  const Case cases[] = {{"p_Tortuga", "", "door", "p_Tortuga"},
                        {"p_Tortuga", "harbour", "", "p_Tortuga|harbour"},
                        {"p_Tortuga", "harbour", "door", "p_Tortuga|harbour|door"},
                        {"p_Tortuga", nullptr, nullptr, "p_Tortuga"},
                        {nullptr, "harbour", "door", "|harbour|door"}};
  for (const Case& c : cases) {
    EXPECT_STREQ(qenLocus::buildLocus(c.zone, c.room, c.placer).c_str(), c.expected) << c.expected;
  }
  // The parts stay as given.
  igSmartPointer<qenLocus> l = qenLocus::_instantiateRef();
  l->set("p_Tortuga", "", "door");
  EXPECT_STREQ(l->getLocus(), "p_Tortuga");
  EXPECT_STREQ(l->getPlacer(), "door");
  EXPECT_FALSE(l->isRoomValid());
  EXPECT_TRUE(l->isPlacerValid());
}

TEST_F(Locus, ComparingIgnoresCaseAndCountsTheAgreeingParts) {
  struct Case {
    const char* left;
    const char* right;
    qenLocus::MatchType match;
  };
  const Case cases[] = {
      {"p_Tortuga|harbour", "P_TORTUGA|HARBOUR|door", qenLocus::MatchRoom},
      {"p_Tortuga|harbour|door", "P_TORTUGA|Harbour|DOOR", qenLocus::MatchPlacer},
      {"p_Tortuga|harbour|door", "p_Tortuga|harbour|gate", qenLocus::MatchRoom},
      {"p_Tortuga|harbour", "p_Tortuga|fort", qenLocus::MatchZone},
      {"p_Tortuga", "p_Tortuga|fort", qenLocus::MatchZone},
      {"p_Tortuga|harbour", "p_Havana|harbour", qenLocus::MatchNone},
      {"", "", qenLocus::MatchNone},
      {"|harbour", "|harbour", qenLocus::MatchNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(locus(c.left)->compareTo(locus(c.right).get()), c.match) << c.left << " / " << c.right;
    EXPECT_EQ(locus(c.right)->compareTo(locus(c.left).get()), c.match) << c.right << " / " << c.left;
  }
}

TEST_F(Locus, TheBestExitMatchesMostAndKeepsTheFirstOfEqualOnes) {
  exitTo("", "blank");
  qenDynamicPlacer* zoneOnly = exitTo("p_Tortuga|fort", "to_fort");
  qenDynamicPlacer* first = exitTo("p_Tortuga|harbour", "to_harbour");
  exitTo("P_TORTUGA|HARBOUR|gate", "to_harbour_too");
  exitTo("p_Havana", "to_havana");
  igSmartPointer<qenTestZoneObject> other = qenTestZoneObject::_instantiateRef();
  exits->append(other.get());

  igSmartPointer<qenLocus> target = locus("p_Tortuga|harbour|door");
  EXPECT_EQ(target->findBestExit(exits.get(), qenLocus::MatchRoom), first);
  EXPECT_EQ(target->findBestExit(exits.get(), qenLocus::MatchZone), first);
  EXPECT_EQ(target->findBestExit(exits.get(), qenLocus::MatchPlacer), nullptr);
  EXPECT_EQ(locus("p_Tortuga|cellar")->findBestExit(exits.get(), qenLocus::MatchZone), zoneOnly);
  EXPECT_EQ(locus("p_Tortuga|cellar")->findBestExit(exits.get(), qenLocus::MatchRoom), nullptr);
  EXPECT_EQ(locus("p_Tortuga")->findBestExit(nullptr, qenLocus::MatchNone), nullptr);
}

TEST_F(Locus, ALandmarkTargetTakesTheFirstExitToThatLandmark) {
  exitTo("LANDMARK|FortRoyal", "text_match");
  qenDynamicPlacer* door = exitTo("b_Siege|yard", "landmark_door", "FortRoyal");
  exitTo("b_Siege|yard", "second_door", "FortRoyal");
  EXPECT_EQ(locus("LANDMARK|FortRoyal")->findBestExit(exits.get(), qenLocus::MatchRoom), door);
  EXPECT_EQ(locus("LANDMARK|Elsewhere")->findBestExit(exits.get(), qenLocus::MatchNone), nullptr);
  // Only the capitalised zone marks a landmark.
  EXPECT_EQ(locus("Landmark|FortRoyal")->findBestExit(exits.get(), qenLocus::MatchRoom), exits->get(0));

  // An exit service leads to the current encounter's landmark, and only with a room manager.
  exits->removeAll();
  qenTestExitService* service = exitService();
  EXPECT_EQ(locus("LANDMARK|FortRoyal")->findBestExit(exits.get(), qenLocus::MatchNone), nullptr);
  igSmartPointer<qenLocusTestRoomMgr> manager = installManager();
  manager->getInfo()->setLandmarkName("FortRoyal");
  EXPECT_EQ(locus("LANDMARK|FortRoyal")->findBestExit(exits.get(), qenLocus::MatchNone), service);
  EXPECT_EQ(locus("p_navzone|main|FortRoyal")->findBestExit(exits.get(), qenLocus::MatchPlacer), service);
}

TEST_F(Locus, TheNextStepInTheSameZoneIsTheExitsOwnPlacer) {
  exitTo("p_Tortuga|fort|gate", "harbour_to_fort");
  exitTo("p_Tortuga|Main", "harbour_to_main");
  igSmartPointer<qenLocus> from = locus("p_Tortuga|harbour|quay");
  struct Case {
    const char* target;
    const char* nextStep;
    const char* exit;  // null: none
  };
  const Case cases[] = {
      {"p_Tortuga|harbour|door", "p_Tortuga|harbour|door", nullptr},
      {"P_TORTUGA|HARBOUR|QUAY", "", nullptr},
      {"p_Tortuga|fort|tower", "p_Tortuga|harbour|harbour_to_fort", "harbour_to_fort"},
      {"p_Tortuga|cellar", "p_Tortuga|harbour|harbour_to_main", "harbour_to_main"},
      {"p_Havana|plaza", "p_Tortuga|harbour|harbour_to_main", "harbour_to_main"},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenLocus> next = qenLocus::_instantiateRef();
    qenZoneObject* exit = next->computeNextStep(from.get(), locus(c.target).get(), exits.get());
    EXPECT_STREQ(next->getLocus(), c.nextStep) << c.target;
    EXPECT_STREQ(exit ? exit->getName() : nullptr, c.exit) << c.target;
  }
  EXPECT_TRUE(log.contains("  Unable to find exit to that room, trying exit to main room")) << log.dump();
  EXPECT_TRUE(log.contains("  Found next exit harbour_to_fort to p_Tortuga|fort|gate")) << log.dump();
  EXPECT_TRUE(log.contains("computeNextStep from p_Tortuga|harbour|quay to p_Tortuga|fort|tower")) << log.dump();
  // No exit at all leads anywhere.
  igSmartPointer<qenLocus> next = locus("p_Tortuga|somewhere");
  igSmartPointer<qenZoneObjectList> none = qenZoneObjectList::_instantiateRef();
  EXPECT_EQ(next->computeNextStep(from.get(), locus("p_Tortuga|fort").get(), none.get()), nullptr);
  EXPECT_STREQ(next->getLocus(), "");
  EXPECT_TRUE(log.contains("  Unable to find anywhere to go")) << log.dump();
}

TEST_F(Locus, TheNextStepToAnotherZoneFallsBackToTheNavZoneThenTheMainRoom) {
  igSmartPointer<qenLocus> from = locus("p_Tortuga|harbour");
  igSmartPointer<qenLocus> next = qenLocus::_instantiateRef();

  exitTo("p_Tortuga|Main", "to_main");
  EXPECT_STREQ(next->computeNextStep(from.get(), locus("p_Havana|plaza").get(), exits.get())->getName(), "to_main");
  EXPECT_TRUE(log.contains("  Unable to find exit to correct zone, trying exit to nav zone"));
  EXPECT_TRUE(log.contains("  Unable to find exit to nav zone, trying exit to main room"));
  EXPECT_STREQ(next->getLocus(), "p_Tortuga|harbour|to_main");

  exitTo("P_NavZone|open_sea", "to_sea");
  EXPECT_STREQ(next->computeNextStep(from.get(), locus("p_Havana|plaza").get(), exits.get())->getName(), "to_sea");
  exitTo("p_Havana|docks", "to_havana");
  EXPECT_STREQ(next->computeNextStep(from.get(), locus("p_Havana|plaza").get(), exits.get())->getName(), "to_havana");

  // An exit service puts the next step at its spawn placer in the current room.
  exits->removeAll();
  qenTestExitService* service = exitService();
  igSmartPointer<qenLocusTestRoomMgr> manager = installManager();
  manager->setZoneName("p_Tortuga");
  igSmartPointer<qenRoom> room = qenRoom::_instantiateRef();
  room->setName("harbour");
  manager->setCurrentRoom(room.get(), 4);
  EXPECT_EQ(next->computeNextStep(from.get(), locus("p_Havana|plaza").get(), exits.get()), service);
  EXPECT_STREQ(next->getLocus(), "p_Tortuga|harbour|dock_spawn");
  EXPECT_TRUE(log.contains("  Found exit service ferry to navzone"));
}

}  // namespace locusTest
