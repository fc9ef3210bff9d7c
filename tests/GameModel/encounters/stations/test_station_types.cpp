// Station types: handlers, roles, events, inheritance from parent types and the events file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/encounters/stations/StationTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;
using stationTest::makeHandler;
using stationTest::makeType;

TEST(StationEventHandler, InitBuildsOneAlternativePerAnimationWithItsPriority) {
  libGameModel_arkRegister();
  LogCapture log;
  const struct {
    bool looping;
    bool baseAnimation;
    uint8_t priority;
  } cases[] = {{false, false, 49}, {true, true, 50}};
  for (const auto& c : cases) {
    igSmartPointer<qenStationEventHandler> handler = makeHandler("CannonFiring", {"fire_a", "", "fire_b"}, c.looping);
    handler->setNextEvent("cannonloading");
    handler->init();
    EXPECT_EQ(handler->getEventId(), makeStringID("CANNONFIRING"));
    EXPECT_EQ(handler->getNextEventId(), makeStringID("CannonLoading"));
    const qenAvatarActionListList* alternatives = handler->getRandomActionLists();
    ASSERT_EQ(alternatives->getCount(), 3) << c.looping;
    EXPECT_EQ(alternatives->get(1)->getCount(), 0);  // the empty name
    for (int i : {0, 2}) {
      const qenAvatarAction* action = alternatives->get(i)->get(0);
      EXPECT_EQ(qenAASetBaseAnimation::dynamicCast(action) != nullptr, c.baseAnimation);
      EXPECT_EQ(action->getPriority(), c.priority);
      EXPECT_EQ(alternatives->get(i)->getWeight(), 1);
    }
    for (int draw = 0; draw < 20; ++draw) EXPECT_NE(handler->chooseActions(), nullptr);
  }
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << LogCapture::dump();
}

TEST(StationEventHandler, BadHandlersAreReportedAndKept) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenStationEventHandler> unnamed = makeHandler("", {"a"});
  unnamed->init();
  EXPECT_EQ(unnamed->getEventId(), kStationNoEvent);
  EXPECT_TRUE(LogCapture::contains(
      "There is a station event handler with no name.  It should be removed from the station types file."));

  igSmartPointer<qenStationEventHandler> both = makeHandler("CrewHit", {"flinch"}, true, true);
  both->setNextEvent("Default");
  both->init();
  EXPECT_TRUE(LogCapture::contains("The CrewHit handler is looping and interrupting.  This is not allowed."));
  EXPECT_TRUE(LogCapture::contains("The CrewHit handler is interrupting and has a next event.  This is not allowed."));
  EXPECT_EQ(both->getRandomActionLists()->getCount(), 1);
  EXPECT_TRUE(both->getIsLooping());
  for (const CapturedLine& line : LogCapture::lines()) EXPECT_EQ(line.category, Log::Animatronics);

  igSmartPointer<qenStationEventHandlerList> list = qenStationEventHandlerList::_instantiateRef();
  list->append(both.get());
  list->append(makeHandler("Fidget", {}).get());
  EXPECT_STREQ(list->getDescription().c_str(), "CrewHit\r\nFidget");
}

TEST(StationType, RolesAndEventsMatchIgnoringCase) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenStationType> open = makeType("Deck");
  igSmartPointer<qenStationType> gunners = makeType("Gun");
  for (const char* role : {"gunner", "Powder Monkey", "bosun"}) gunners->getRoles()->append(role);
  gunners->getActivateEvents()->append("combatbegin");
  gunners->getDeactivateEvents()->append("CombatEnd");
  stationTest::StationTypesScope scope({open, gunners});

  igSmartPointer<igStringRefList> none = igStringRefList::_instantiateRef();
  igSmartPointer<igStringRefList> sailors = igStringRefList::_instantiateRef();
  sailors->append("Sailor");
  sailors->append("POWDER MONKEY");
  const struct {
    qenStationType* type;
    const char* role;
    igStringRefList* roles;
    bool accepted;
  } cases[] = {
      {open.get(), "anyone", nullptr, true},       {open.get(), nullptr, none.get(), true},
      {gunners.get(), "GUNNER", nullptr, true},    {gunners.get(), "Sailor", nullptr, false},
      {gunners.get(), nullptr, none.get(), false}, {gunners.get(), nullptr, sailors.get(), true},
  };
  for (const auto& c : cases) {
    const bool accepted = c.roles ? c.type->acceptsRole(c.roles) : c.type->acceptsRole(c.role);
    EXPECT_EQ(accepted, c.accepted) << c.type->getStationName() << " " << (c.role ? c.role : "(list)");
  }
  EXPECT_TRUE(gunners->isActivateEvent(makeStringID("CombatBegin")));
  EXPECT_FALSE(gunners->isActivateEvent(makeStringID("CombatEnd")));
  EXPECT_TRUE(gunners->isDeactivateEvent(makeStringID("COMBATEND")));
  EXPECT_EQ(open->getIdleAction(), nullptr);
}

TEST(StationType, ChildrenInheritTheirParentsListsButNotItsNumbers) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenStationType> base = makeType("Base", nullptr, 10);
  base->getEventHandlers()->append(makeHandler("CannonFiring", {"base_fire"}).get());
  igSmartPointer<qenStationEventHandler> reload = makeHandler("CannonLoading", {"base_load"});
  base->getEventHandlers()->append(reload.get());
  base->getRoles()->append("Gunner");
  base->getIdleAnimations()->append("base_idle");
  base->_fidgetChance = 0.5f;
  base->_showShadow = false;
  igSmartPointer<qenStationType> child = makeType("Child", "BASE", 20);
  igSmartPointer<qenStationEventHandler> own = makeHandler("cannonfiring", {"child_fire"});
  child->getEventHandlers()->append(own.get());
  child->getIdleAnimations()->append("child_idle");
  // The grandchild stands before its parent in "All" and still reaches the grandparent.
  igSmartPointer<qenStationType> grandchild = makeType("Grandchild", "Child");
  igSmartPointer<qenStationType> late = makeType("Late", "Base");
  late->getIdleAnimations()->append("late_idle");
  stationTest::StationTypesScope scope({grandchild, base, child, late});

  qenStationEventHandler* found = nullptr;
  ASSERT_TRUE(child->isActionEvent(makeStringID("CannonFiring"), &found));
  EXPECT_EQ(found, own.get());
  ASSERT_TRUE(child->isActionEvent(makeStringID("CannonLoading"), &found));
  EXPECT_EQ(found, reload.get());
  ASSERT_TRUE(grandchild->isActionEvent(makeStringID("CannonLoading"), &found));
  EXPECT_EQ(found, reload.get());
  EXPECT_FALSE(child->isActionEvent(makeStringID("Fidget"), &found));
  EXPECT_TRUE(child->getCopiedFromParent());
  EXPECT_TRUE(grandchild->acceptsRole("gunner"));
  EXPECT_FALSE(grandchild->acceptsRole("sailor"));
  // Numbers stay each type's own.
  EXPECT_EQ(child->getPriority(), 20);
  EXPECT_EQ(child->getFidgetChance(), 0.0f);
  EXPECT_TRUE(child->getShowShadow());
  // Child copied its parent before the parent was prepared; Late after, so the parent's idle
  // action and its idle name both reach Late: base_idle weighs double there.
  EXPECT_EQ(stationTest::animationsOf(child->getIdleActions()), (std::vector<std::string>{"child_idle", "base_idle"}));
  EXPECT_EQ(stationTest::animationsOf(late->getIdleActions()),
            (std::vector<std::string>{"base_idle", "late_idle", "base_idle"}));
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << LogCapture::dump();
}

TEST(StationType, MissingAndCircularParentsAreReportedAndLoadingEnds) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenStationType> orphan = makeType("Orphan", "Nobody");
  orphan->getEventHandlers()->append(makeHandler("Default", {"stand"}).get());
  igSmartPointer<qenStationType> a = makeType("A", "B");
  a->getRoles()->append("Sailor");
  igSmartPointer<qenStationType> b = makeType("B", "A");
  b->getRoles()->append("Bosun");
  igSmartPointer<qenStationType> self = makeType("Self", "self");
  stationTest::StationTypesScope scope({orphan, a, b, self});

  EXPECT_TRUE(LogCapture::contains("Station Orphan has bogus parent Nobody"));
  EXPECT_FALSE(orphan->getCopiedFromParent());
  EXPECT_TRUE(orphan->isActionEvent(makeStringID("Default"), nullptr));
  EXPECT_TRUE(LogCapture::contains("Station B has bogus parent A")) << LogCapture::dump();
  EXPECT_TRUE(LogCapture::contains("Station Self has bogus parent self")) << LogCapture::dump();
  EXPECT_TRUE(a->acceptsRole("Bosun"));
  EXPECT_TRUE(a->acceptsRole("Sailor"));
}

TEST(StationType, LookupsGoThroughTheListAllIgnoringCase) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenStationType> first = makeType("Helm");
  igSmartPointer<qenStationType> second = makeType("HELM");
  {
    stationTest::StationTypesScope scope({first, second});
    EXPECT_EQ(qenStationType::getStationType("helm"), first.get());
    EXPECT_EQ(qenStationType::getStationType("Rigging"), nullptr);
    igSmartPointer<qenStationType> types[] = {second, first};
    EXPECT_EQ(qenStationType::compareStationNames(&types[0], &types[1], nullptr), 0);
  }
  EXPECT_EQ(qenStationType::getStationTypeListMap(), nullptr);
  EXPECT_EQ(qenStationType::getStationType("Helm"), nullptr);
  EXPECT_TRUE(LogCapture::contains("Failed to find station type list 'All' in getStationType"));
}

TEST(StationType, TheEventsFileGivesRangesAndWarnsOfBadLines) {
  libGameModel_arkRegister();
  LogCapture log;
  TempDir dir;
  std::filesystem::create_directories(dir.file("data/avatar"));
  dir.write("data/avatar/stationEvents.csv",
            "; event,range\n"
            "CannonFiring,120\n"
            "ShipDestroyed\n"
            "\n"
            "   IncomingFire , 30.5\r\n"
            ",5\n"
            "CrewHit,\n"
            "a,b,c\n"
            "cannonfiring,80\n");
  GamePathScope scope(dir.path());
  qenStationType::loadStationEvents();
  const std::string path = std::string(GetGamePath()) + "\\data\\avatar\\stationEvents.csv";
  EXPECT_EQ(qenStationType::getStationEventRange("CANNONFIRING"), 80.0f);
  EXPECT_EQ(qenStationType::getStationEventRange("IncomingFire "), 30.5f);
  EXPECT_EQ(qenStationType::getStationEventRange("ShipDestroyed"), -1.0f);
  EXPECT_EQ(qenStationType::getStationEventRange("CrewHit"), -1.0f);
  std::vector<std::string> warnings;
  for (const CapturedLine& line : LogCapture::lines())
    if (line.severity == LogSevWarning) warnings.push_back(line.text);
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "Badly formatted line 3 in " + path + ".  There should be 2 fields per line.",
                          "Badly formatted line 6 in " + path + ".  Event name is not specified.",
                          "Badly formatted line 7 in " + path + ".  Event range is not specified.",
                          "Badly formatted line 8 in " + path + ".  There should be 2 fields per line.",
                      }));

  std::filesystem::remove(dir.file("data/avatar/stationEvents.csv"));
  qenStationType::cleanup();
  LogCapture::clear();
  qenStationType::loadStationEvents();
  EXPECT_EQ(qenStationType::getStationEventRange("CannonFiring"), -1.0f);
  EXPECT_EQ(LogCapture::count(LogSevError), 1);
  EXPECT_TRUE(LogCapture::contains("Unable to open station events file " + path));
}
