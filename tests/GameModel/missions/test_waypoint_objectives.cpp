// Waypoint objectives and their sensor: template defaults, what the sensor copies and answers,
// its enter range under the template's requirements (failing, no encounter, no context, no
// objective), entering with and without a handler that counts the object, and what a client
// receives of a sensor.
#include <cfloat>
#include <string>
#include <vector>

#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/missions/qenEORequirements.h"
#include "GameModel/missions/qenEOWaypoint.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ObjectiveTestSupport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

namespace Zez::Qen {

// Builds the context the test sets for every object, noting whom it was asked for.
class qenTestWaypointEncounter : public qenEncounter {
  IG_DECLARE_CLASS(qenTestWaypointEncounter, qenEncounter)
 public:
  igSmartPointer<qenRuleParameters> parameters;
  std::vector<qenControlledZoneObject*> askedFor;
  igSmartPointer<qenRuleParameters> buildRuleParam(qenControlledZoneObject* object) override {
    askedFor.push_back(object);
    return parameters;
  }
};
IG_IMPLEMENT_CLASS(qenTestWaypointEncounter, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestWaypointEncounter)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace waypointObjectivesTest {

using Journal = std::vector<std::string>;

class WaypointTest : public ObjectiveTest {
 protected:
  void SetUp() override {
    ObjectiveTest::SetUp();
    savedEncounter = qenEncounter::s_encounter;
    qenEncounter::s_encounter = nullptr;
    waypointTemplate = qenEOWaypointTemplate::_instantiateRef();
    waypointTemplate->setName("Reach the Cape");
    waypointTemplate->setDisplayName("mission^cape");
    waypointTemplate->setActivationRadius(250.0f);
    tracker->names = waypointTemplate.get();
  }
  void TearDown() override {
    qenEncounter::s_encounter = savedEncounter;
    ObjectiveTest::TearDown();
  }

  // A waypoint objective in the tracked list, with a test handler when asked.
  igSmartPointer<qenEOWaypoint> makeWaypoint(bool withHandler) {
    igSmartPointer<qenEOWaypoint> objective = qenEOWaypoint::_instantiateRef();
    objective->setTemplate(waypointTemplate.get());
    objective->setTarget(waypointTemplate->getTarget());
    if (withHandler) {
      igSmartPointer<qenTestEOHandler> handler = qenTestEOHandler::_instantiateRef();
      handler->journal = &journal;
      handler->init(objective.get());
    }
    list->append(objective.get(), false);
    igSmartPointer<qenTestEOListener> listener = qenTestEOListener::_instantiateRef();
    listener->journal = &journal;
    objective->addListener(igSmartPointer<qenObjectListener>(listener.get()));
    return objective;
  }
  igSmartPointer<qenEOWaypointSensor> makeSensor(qenEOWaypoint* objective) {
    igSmartPointer<qenEOWaypointSensor> sensor = qenEOWaypointSensor::_instantiateRef();
    sensor->init(objective, {10.0f, 0.0f, -4.0f});
    return sensor;
  }
  qenTestWaypointEncounter* installEncounter(bool buildsContext) {
    igSmartPointer<qenTestWaypointEncounter> encounter = qenTestWaypointEncounter::_instantiateRef();
    if (buildsContext) encounter->parameters = qenRuleParameters::_instantiateRef();
    qenEncounter::s_encounter = encounter.get();
    return encounter.get();
  }

  igSmartPointer<qenEncounter> savedEncounter;
  igSmartPointer<qenEOWaypointTemplate> waypointTemplate;
};

TEST_F(WaypointTest, FreshTemplatesAndTheSensorsTheyInitialise) {
  igSmartPointer<qenEOWaypointTemplate> fresh = qenEOWaypointTemplate::_instantiateRef();
  EXPECT_STREQ(fresh->getMapIcon(), "mapicon_waypoint");
  EXPECT_EQ(fresh->getActivationRadius(), 1000.0f);
  ASSERT_NE(fresh->getRequirements(), nullptr);
  EXPECT_EQ(fresh->getRequirements()->getCount(), 0);
  EXPECT_STREQ(fresh->getEOMeta()->getName(), "qenEOWaypoint");
  igSmartPointer<qenEOEscortTemplate> escort = qenEOEscortTemplate::_instantiateRef();
  EXPECT_FALSE(escort->getTargetAll());
  EXPECT_STREQ(escort->getMapIcon(), "mapicon_waypoint");
  EXPECT_STREQ(escort->getEOMeta()->getName(), "qenEOEscort");

  igSmartPointer<qenEOWaypoint> objective = qenEOWaypoint::_instantiateRef();
  objective->setTemplate(fresh.get());
  fresh->setDisplayName("mission^harbour");
  igSmartPointer<qenEOWaypointSensor> sensor = makeSensor(objective.get());
  EXPECT_EQ(sensor->getEo(), objective.get());
  EXPECT_EQ(sensor->getRadius(), 1000.0f);
  EXPECT_STREQ(sensor->getMapIconName(), "mapicon_waypoint");
  EXPECT_STREQ(sensor->getName(), "mission^harbour");
  EXPECT_EQ(sensor->getPosition().x, 10.0f);
  EXPECT_EQ(sensor->getPosition().z, -4.0f);
  EXPECT_EQ(sensor->getControlType(), qenEnums::ACTOR_NONE);
  EXPECT_FALSE(sensor->canObserve());
  EXPECT_EQ(sensor->getSpawnRange(), 0.0f);
  EXPECT_EQ(sensor->getDirectionRadians(), 0.0f);
  EXPECT_EQ(sensor->getDetectRange(nullptr), 0.0f);
  EXPECT_EQ(sensor->getDisregardRange(nullptr), 1.0e9f);
  EXPECT_EQ(sensor->getExitRange(nullptr), FLT_MAX);
  EXPECT_EQ(sensor->getEnterRange(nullptr), 1000.0f);
}

TEST_F(WaypointTest, EnterRangeFollowsTheRequirementsInTheEncountersContext) {
  struct Row {
    const char* name;
    int requirements;  // 0 none, 1 passing, 2 failing
    int encounter;     // 0 none, 1 builds a context, 2 builds none
    float range;
  };
  const Row rows[] = {
      {"no requirements", 0, 1, 250.0f},  {"requirements pass", 1, 1, 250.0f},    {"a requirement fails", 2, 1, 0.0f},
      {"no context built", 2, 2, 250.0f}, {"no current encounter", 2, 0, 250.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    waypointTemplate->getRequirements()->removeAll();
    if (row.requirements > 0) {
      waypointTemplate->getRequirements()->append(makeTestRequirement(ErrorCode::None).get());
      waypointTemplate->getRequirements()->append(
          makeTestRequirement(row.requirements == 2 ? ErrorCode::Generic : ErrorCode::None).get());
    }
    qenEncounter::s_encounter = nullptr;
    qenTestWaypointEncounter* encounter = row.encounter ? installEncounter(row.encounter == 1) : nullptr;
    igSmartPointer<qenEOWaypoint> objective = makeWaypoint(false);
    igSmartPointer<qenEOWaypointSensor> sensor = makeSensor(objective.get());
    igSmartPointer<qenTestControlledObject> ship = qenTestControlledObject::_instantiateRef();
    EXPECT_EQ(sensor->getEnterRange(ship.get()), row.range);
    if (encounter != nullptr && row.requirements > 0) {
      ASSERT_EQ(encounter->askedFor.size(), 1u);
      EXPECT_EQ(encounter->askedFor[0], ship.get());
    }
    list->removeAll(false);
  }
}

TEST_F(WaypointTest, ObjectsThatAreNoControlledObjectsAreAskedForWithNone) {
  waypointTemplate->getRequirements()->append(makeTestRequirement(ErrorCode::Generic).get());
  qenTestWaypointEncounter* encounter = installEncounter(true);
  igSmartPointer<qenEOWaypoint> objective = makeWaypoint(false);
  igSmartPointer<qenEOWaypointSensor> sensor = makeSensor(objective.get());
  igSmartPointer<qenTestZoneObject> buoy = qenTestZoneObject::_instantiateRef();
  EXPECT_EQ(sensor->getEnterRange(buoy.get()), 0.0f);
  ASSERT_EQ(encounter->askedFor.size(), 1u);
  EXPECT_EQ(encounter->askedFor[0], nullptr);
}

TEST_F(WaypointTest, EnteringAdvancesAnActiveObjectiveForObjectsTheHandlerCounts) {
  const std::string ignored = "Sloop entered waypoint sensor and was ignored.";
  const std::string setOff = "Sloop entered waypoint sensor and set it off.";
  struct Row {
    const char* name;
    bool handler;
    bool relevant;
    bool activate;
    int32_t target;
    qenEO::EOState state;
    int32_t progress;
    Journal journal;
    std::string line;
  };
  const Row rows[] = {
      {"no handler", false, true, true, 3, qenEO::Active, 0, {}, ignored},
      {"not counted", true, false, true, 3, qenEO::Active, 0, {}, ignored},
      {"counted",
       true,
       true,
       true,
       3,
       qenEO::Active,
       1,
       {"results:increment", "onIncrement", "runTargetResults", "update"},
       setOff},
      {"one short of the goal",
       true,
       true,
       true,
       1,
       qenEO::Complete,
       1,
       {"results:increment", "results:completion", "onComplete", "onSuccess", "update", "onIncrement",
        "runTargetResults"},
       setOff},
      {"inactive", true, true, false, 3, qenEO::Inactive, 0, {"runTargetResults"}, setOff},
  };
  igSmartPointer<qenTestZoneObject> sloop = qenTestZoneObject::_instantiateRef();
  sloop->label = "Sloop";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    waypointTemplate->setTarget(row.target);
    igSmartPointer<qenEOWaypoint> objective = makeWaypoint(row.handler);
    if (row.handler) static_cast<qenTestEOHandler*>(objective->getHandler())->relevant = row.relevant;
    if (row.activate) objective->setActive();
    igSmartPointer<qenEOWaypointSensor> sensor = makeSensor(objective.get());
    journal.clear();
    LogCapture::clear();
    sensor->onEnter(sloop.get());
    EXPECT_EQ(objective->getState(), row.state);
    EXPECT_EQ(objective->getProgress(), row.progress);
    EXPECT_EQ(journal, row.journal);
    const CapturedLine* line = LogCapture::line(row.line);
    ASSERT_NE(line, nullptr) << LogCapture::dump();
    EXPECT_EQ(line->severity, LogSevInfo);
    list->removeAll(false);
  }
}

TEST_F(WaypointTest, ASensorWhoseObjectiveIsGoneReadsNoneAndIgnoresEntries) {
  waypointTemplate->getRequirements()->append(makeTestRequirement(ErrorCode::Generic).get());
  installEncounter(true);
  igSmartPointer<qenEOWaypoint> objective = makeWaypoint(true);
  igSmartPointer<qenEOWaypointSensor> sensor = makeSensor(objective.get());
  list->removeAll(false);
  objective = nullptr;
  EXPECT_EQ(sensor->getEo(), nullptr);
  igSmartPointer<qenTestZoneObject> sloop = qenTestZoneObject::_instantiateRef();
  sloop->label = "Sloop";
  EXPECT_EQ(sensor->getEnterRange(sloop.get()), 250.0f);
  sensor->onEnter(sloop.get());
  EXPECT_TRUE(LogCapture::contains("Sloop entered waypoint sensor and was ignored."));
}

TEST_F(WaypointTest, AClientReceivesTheSensorWithoutItsObjective) {
  qenSharedMeta* classData = qenSharedObject::getClassSharedMeta(qenEOWaypointSensor::getClassMetaSafe());
  ASSERT_NE(classData, nullptr);
  for (const std::string& field : replicatedFieldsOf(classData)) EXPECT_NE(field.rfind("_eo ", 0), 0u) << field;
  const std::vector<std::string> fields = replicatedFieldsOf(classData);
  const std::vector<std::string> own(fields.end() - 4, fields.end());
  EXPECT_EQ(own,
            (std::vector<std::string>{"_position 1 1 1", "_radius 1 1 1", "_mapIcon 1 1 1", "_displayName 1 1 1"}));

  igSmartPointer<qenEOWaypoint> objective = makeWaypoint(false);
  igSmartPointer<qenEOWaypointSensor> sender = makeSensor(objective.get());
  sender->setLocalId(7);
  std::vector<char> bytes;
  auto create = receive(*sender->buildCreatePacket(nullptr), bytes);
  sender->setLocalId(8);  // the received one takes id 7
  igSmartPointer<qenEOWaypointSensor> received(
      qenEOWaypointSensor::dynamicCast(qenSharedObject::createFromPacket(create.get())));
  ASSERT_TRUE(received);
  EXPECT_EQ(received->getEo(), nullptr);
  EXPECT_STREQ(received->getMapIconName(), "mapicon_waypoint");
  EXPECT_STREQ(received->getName(), "mission^cape");
  EXPECT_EQ(received->getRadius(), 250.0f);
  EXPECT_EQ(received->getPosition().x, 10.0f);
  EXPECT_EQ(received->getEnterRange(nullptr), 250.0f);
}

TEST_F(WaypointTest, PrefixingTheTemplatePassesThePrefixToItsRequirements) {
  igSmartPointer<qenReqCheckEOState> requirement = qenReqCheckEOState::_instantiateRef();
  requirement->setTemplateName("Buoy");
  waypointTemplate->getRequirements()->append(requirement.get());
  igSmartPointer<qenEOEscortTemplate> escort = qenEOEscortTemplate::_instantiateRef();
  escort->setName("Guard");
  for (const char* unset : {"", static_cast<const char*>(nullptr)}) {
    waypointTemplate->prefixNames(unset);
    escort->prefixNames(unset);
  }
  EXPECT_STREQ(waypointTemplate->getName(), "Reach the Cape");
  EXPECT_STREQ(requirement->getTemplateName(), "Buoy");
  waypointTemplate->prefixNames("E2_");
  escort->prefixNames("E2_");
  EXPECT_STREQ(waypointTemplate->getName(), "E2_Reach the Cape");
  EXPECT_STREQ(escort->getName(), "E2_Guard");
  EXPECT_STREQ(requirement->getTemplateName(), "E2_Buoy");
}

}  // namespace waypointObjectivesTest
