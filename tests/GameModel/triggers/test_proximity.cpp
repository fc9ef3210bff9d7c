// Proximity objects: ranges over the observers that ask, the reactions and what stops them, the
// enter callback's ownership, and the template file and its look-ups.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "ProximityTestSupport.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"

using namespace Zez;
using namespace Zez::Qen;

namespace proximityTest {

using Journal = std::vector<std::string>;

struct RangeSet {
  float detect, disregard, enter, exit;
  bool operator==(const RangeSet&) const = default;
};

RangeSet rangesFor(qenZoneObject* object, qenZoneObject* observer) {
  return {object->getDetectRange(observer), object->getDisregardRange(observer), object->getEnterRange(observer),
          object->getExitRange(observer)};
}

void PrintTo(const RangeSet& r, std::ostream* os) {
  *os << r.detect << "/" << r.disregard << "/" << r.enter << "/" << r.exit;
}

igSmartPointer<qenRangedProximityZoneObject> makeRanged() {
  igSmartPointer<qenRangedProximityZoneObject> object = qenRangedProximityZoneObject::_instantiateRef();
  object->setDetectRange(300.0f);
  object->setDisregardRange(400.0f);
  object->setEnterRange(100.0f);
  object->setExitRange(150.0f);
  return object;
}

TEST_F(ProximityTest, RangesDependOnTheObserver) {
  igSmartPointer<qenTestProximityEncounter> encounter = qenTestProximityEncounter::_instantiateRef();
  qenEncounter::s_encounter = encounter;
  auto player = makeObserver(qenEnums::INTERACTION_PLAYER);
  auto npc = makeObserver(qenEnums::INTERACTION_AI);
  auto plain = makeObject("buoy", igVec3f{});  // not a controlled object
  const RangeSet full{300.0f, 400.0f, 100.0f, 150.0f};
  const RangeSet npcRanges{0.0f, 400.0f, 100.0f, 150.0f};
  const RangeSet none{0.0f, 0.0f, 0.0f, 0.0f};

  enum class Requirement { Absent, Empty, Passes, Fails };
  struct Case {
    const char* label;
    qenZoneObject* observer;
    Requirement requirement;
    bool encounterAnswers;
    RangeSet expected;
  } cases[] = {
      {"player", player.get(), Requirement::Absent, true, full},
      {"npc never detects but enters", npc.get(), Requirement::Absent, true, npcRanges},
      {"no observer", nullptr, Requirement::Fails, true, full},
      {"player passing", player.get(), Requirement::Passes, true, full},
      {"empty requirements", player.get(), Requirement::Empty, true, full},
      {"player failing", player.get(), Requirement::Fails, true, none},
      {"npc failing", npc.get(), Requirement::Fails, true, none},
      // The encounter is asked with no object for an observer that is not controlled.
      {"plain observer failing", plain.get(), Requirement::Fails, true, none},
      // No rule parameters (always so in this library): requirements are not tested.
      {"no parameters", player.get(), Requirement::Fails, false, full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto object = makeRanged();
    keep(object.get());
    if (c.requirement != Requirement::Absent) {
      igSmartPointer<qenRequirementList> requirements = qenRequirementList::_instantiateRef();
      if (c.requirement != Requirement::Empty) {
        igSmartPointer<qenTestProximityRequirement> requirement = qenTestProximityRequirement::_instantiateRef();
        requirement->verdict = c.requirement == Requirement::Fails ? ErrorCode::WrongNation : ErrorCode::None;
        requirements->append(requirement.get());
      }
      object->setRequirements(requirements.get());
    }
    encounter->answers = c.encounterAnswers;
    EXPECT_EQ(rangesFor(object.get(), c.observer), c.expected);
    // The largest ranges are those for no observer: no requirement test.
    EXPECT_FLOAT_EQ(object->getMaxDetectingRange(), 300.0f);
    EXPECT_FLOAT_EQ(object->getMaxEnteringRange(), 100.0f);
  }
}

TEST_F(ProximityTest, EachReactionAppliesItsListAndEnteringAlsoCallsBack) {
  igSmartPointer<qenTestProximityEncounter> encounter = qenTestProximityEncounter::_instantiateRef();
  qenEncounter::s_encounter = encounter;
  auto object = makeRanged();
  keep(object.get());
  object->initialize(makeTemplate("Reef").get());
  int calls = 0;
  int freed = 0;
  object->setEnterCallback(new TestEnterCallback(&calls, &freed));
  auto player = makeObserver(qenEnums::INTERACTION_PLAYER);
  auto blocked = makeObserver(qenEnums::INTERACTION_PLAYER);
  blocked->getEffectContainer()->_blockTypes->append(makeStringID("ProximityTrigger"));
  auto plain = makeObject("buoy", igVec3f{});

  struct Case {
    const char* label;
    qenZoneObject* observer;
    bool encounterAnswers;
    Journal applied;  // after detect, disregard, enter, exit
    int callbacks;
  } cases[] = {
      {"player", player.get(), true, {"Reef:detect", "Reef:disregard", "Reef:enter", "Reef:exit"}, 1},
      {"blocked", blocked.get(), true, {}, 0},
      {"not controlled", plain.get(), true, {}, 1},
      {"no observer", nullptr, true, {}, 1},
      {"no parameters", player.get(), false, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    qenTestProximityResult::journal().clear();
    calls = 0;
    encounter->answers = c.encounterAnswers;
    object->onDetect(c.observer);
    object->onDisregard(c.observer);
    object->onEnter(c.observer);
    object->onExit(c.observer);
    EXPECT_EQ(qenTestProximityResult::journal(), c.applied);
    EXPECT_EQ(calls, c.callbacks);
  }
  EXPECT_EQ(freed, 0);
}

TEST_F(ProximityTest, AListThatFailsToApplyIsLoggedAndTheCallbackStillRuns) {
  qenEncounter::s_encounter = igSmartPointer<qenTestProximityEncounter>(qenTestProximityEncounter::_instantiateRef());
  auto object = makeRanged();
  keep(object.get());
  igSmartPointer<qenProximityZoneObjectTemplate> reef = makeTemplate("Reef");
  static_cast<qenTestProximityResult*>(reef->getEnterResults()->get(0))->validity = ErrorCode::ResultInvalid;
  object->initialize(reef.get());
  int calls = 0;
  int freed = 0;
  object->setEnterCallback(new TestEnterCallback(&calls, &freed));
  object->onEnter(makeObserver(qenEnums::INTERACTION_PLAYER).get());
  EXPECT_TRUE(qenTestProximityResult::journal().empty());
  EXPECT_TRUE(LogCapture::contains("qenProximityZoneObject unable to apply result list due to error ResultInvalid."))
      << LogCapture::dump();
  EXPECT_EQ(calls, 1);

  // Without a template nothing is applied; the callback still runs.
  object->initialize(static_cast<qenProximityZoneObjectTemplate*>(nullptr));
  object->onEnter(makeObserver(qenEnums::INTERACTION_PLAYER).get());
  EXPECT_EQ(calls, 2);
}

TEST_F(ProximityTest, TheCallbackIsFreedOnceByItsOwnerAndACopyGetsNone) {
  int calls = 0;
  int freed = 0;
  igSmartPointer<qenProximityZoneObjectTemplate> reef = makeTemplate("Reef");
  igSmartPointer<qenRequirementList> requirements = qenRequirementList::_instantiateRef();
  igSmartPointer<igObject> copied;
  {
    auto original = makeRanged();
    original->initialize(reef.get());
    original->setRequirements(requirements.get());
    original->setEnterCallback(new TestEnterCallback(&calls, &freed));
    // Replacing the callback frees the one before.
    original->setEnterCallback(new TestEnterCallback(&calls, &freed));
    EXPECT_EQ(freed, 1);
    copied = original->copyShallow();
    auto* copy = qenRangedProximityZoneObject::dynamicCast(copied.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getEnterCallback(), nullptr);
    EXPECT_EQ(copy->getTemplate(), reef.get());
    EXPECT_EQ(copy->getRequirements(), requirements.get());
    EXPECT_FLOAT_EQ(copy->getDetectRange(), 300.0f);
  }
  EXPECT_EQ(freed, 2);
  copied = nullptr;
  EXPECT_EQ(freed, 2);
  EXPECT_EQ(calls, 0);
}

TEST_F(ProximityTest, AProximityObjectObservesNothingAndStaysStill) {
  auto object = makeRanged();
  keep(object.get());
  object->setPosition(igVec3f{1.0f, 2.0f, 3.0f});
  EXPECT_EQ(object->getPosition(), (igVec3f{1.0f, 2.0f, 3.0f}));
  EXPECT_FALSE(object->canObserve());
  EXPECT_EQ(object->getControlType(), qenEnums::ACTOR_NONE);
  EXPECT_FLOAT_EQ(object->getSpawnRange(), 0.0f);
  EXPECT_FLOAT_EQ(object->getDirectionRadians(), 0.0f);
  EXPECT_EQ(object->getBounds(), nullptr);
  EXPECT_TRUE(qenProximityZoneObject::getClassMetaSafe()->isAbstract());
}

// Sweeps pass over a ranged object beyond the larger of its detect and enter ranges; each change
// of those ranges or of its position while on the map must reach the map, or the sweep would
// miss the object.
TEST_F(ProximityTest, SweepsSeeARangedObjectFollowItsRangesAndPositionOnTheMap) {
  auto room = makeRoom(8, 8, 100.0f);
  auto watcher = makeObject("watcher", igVec3f{100, 0, 100}, 0.0f, true);
  watcher->detectRange = 700.0f;  // its own sweep radius
  enter(watcher.get(), room.get());
  igSmartPointer<qenRangedProximityZoneObject> object = qenRangedProximityZoneObject::_instantiateRef();
  keep(object.get());
  // As read from a file: fields set without the setters.
  object->_position = igVec3f{400, 0, 100};
  object->_detectRange = -120.0f;  // its square is what counts
  object->_enterRange = 50.0f;
  enter(object.get(), room.get());
  EXPECT_FLOAT_EQ(object->getSweepReach(), 120.0f);

  struct Step {
    const char* label;
    std::function<void()> change;
    bool detected, entered;
  } steps[] = {
      {"out of range", [] {}, false, false},
      {"detect range raised", [&] { object->setDetectRange(350.0f); }, true, false},
      {"moved away",
       [&] {
         object->setPosition(igVec3f{100, 0, 600});
       },
       false, false},
      {"moved back beside",
       [&] {
         object->setPosition(igVec3f{100, 0, 140});
       },
       true, true},
      {"moved off again",
       [&] {
         object->setPosition(igVec3f{100, 0, 500});
       },
       false, false},
      {"enter range alone reaches",
       [&] {
         object->setDetectRange(0.0f);
         object->setEnterRange(450.0f);
       },
       false, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    step.change();
    watcher->updateNearbyObjects(false, true);
    EXPECT_EQ(watcher->hasDetected(object.get()), step.detected);
    EXPECT_EQ(watcher->hasEntered(object.get()), step.entered);
  }
  EXPECT_FLOAT_EQ(object->getSweepReach(), 450.0f);
}

// --- the template file --------------------------------------------------------------------------------------

class ProximityTemplateFileTest : public ProximityTest {
 protected:
  void writeRoot(igObject* root) {
    std::filesystem::create_directories(dir.file("data/server"));
    ASSERT_TRUE(writeObjectToXML(root, dir.file("data/server/ProximityZoneObjects.xml").c_str()));
  }
  TempDir dir;
  GamePathScope scope{dir.path()};
};

TEST_F(ProximityTemplateFileTest, TemplatesAreFoundByTheirExactName) {
  igSmartPointer<qenProximityZoneObjectTemplateList> list = qenProximityZoneObjectTemplateList::_instantiateRef();
  for (const char* name : {"NormalHotspot", "ContentionHotspot", "NormalHotspot"}) {
    igSmartPointer<qenProximityZoneObjectTemplate> t = qenProximityZoneObjectTemplate::_instantiateRef();
    t->setName(name);
    t->setMaxEntered(list->getCount() + 1);
    list->append(t.get());
  }
  writeRoot(list.get());
  ASSERT_TRUE(qenProximityZoneObjectMgr::init());
  qenProximityZoneObjectMgr* manager = qenProximityZoneObjectMgr::getInstance();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(LogCapture::contains("Could not read qenProximityZoneObject templates")) << LogCapture::dump();

  struct Case {
    const char* name;
    int maxEntered;  // 0: not found
  } cases[] = {{"NormalHotspot", 1}, {"ContentionHotspot", 2}, {"normalhotspot", 0},
               {"NORMALHOTSPOT", 0}, {"PiracyHotspot", 0},     {"", 0},
               {nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "null");
    qenProximityZoneObjectTemplate* found = manager->findTemplate(c.name);
    EXPECT_EQ(found ? found->getMaxEntered() : 0, c.maxEntered);
  }
  // Binding by name goes through the process's manager.
  auto object = makeRanged();
  keep(object.get());
  object->initialize("ContentionHotspot");
  ASSERT_NE(object->getTemplate(), nullptr);
  EXPECT_EQ(object->getTemplate()->getMaxEntered(), 2);
  qenProximityZoneObjectMgr::cleanup();
  object->initialize("ContentionHotspot");
  EXPECT_EQ(object->getTemplate(), nullptr);
}

TEST_F(ProximityTemplateFileTest, AFileWithoutATemplateListCountsAsUnreadable) {
  igSmartPointer<qenProximityZoneObjectTemplate> single = qenProximityZoneObjectTemplate::_instantiateRef();
  single->setName("NormalHotspot");
  struct Case {
    const char* label;
    igObject* root;  // null: no file
  } cases[] = {{"a single template", single.get()}, {"no file", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LogCapture::lines().clear();
    std::filesystem::remove(dir.file("data/server/ProximityZoneObjects.xml"));
    if (c.root != nullptr) writeRoot(c.root);
    EXPECT_TRUE(qenProximityZoneObjectMgr::init());
    const bool fatal = std::any_of(LogCapture::lines().begin(), LogCapture::lines().end(), [](const CapturedLine& l) {
      return l.text == "Could not read qenProximityZoneObject templates" && l.severity == LogSevFatal;
    });
    EXPECT_TRUE(fatal) << LogCapture::dump();
    ASSERT_NE(qenProximityZoneObjectMgr::getInstance(), nullptr);
    EXPECT_EQ(qenProximityZoneObjectMgr::getInstance()->findTemplate("NormalHotspot"), nullptr);
  }
}

}  // namespace proximityTest
