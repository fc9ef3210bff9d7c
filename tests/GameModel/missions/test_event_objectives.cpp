// Event objectives: each kind's default event name and handler class, the event id computed once
// and kept, and prefixing of names, lists and further event names.
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/missions/qenEOEvent.h"
#include "GameModel/missions/qenEORequirements.h"
#include "ObjectiveTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace eventObjectivesTest {

template <class T>
igSmartPointer<qenEOTemplate> made() {
  igSmartPointer<T> instance = T::_instantiateRef();
  return igSmartPointer<qenEOTemplate>(instance.get());
}

TEST_F(ObjectiveTest, EachEventKindHasItsDefaultEventNameObjectiveClassAndHandler) {
  struct Row {
    igSmartPointer<qenEOTemplate> eoTemplate;
    const char* eventName;
    const char* objectiveClass;
    const char* handlerClass;
  };
  const Row rows[] = {
      {made<qenEOKillTemplate>(), "Eliminated", "qenEOKill", "qenEOEventHandler"},
      {made<qenEOCaptureTemplate>(), "Boarded", "qenEOCapture", "qenEOEventHandler"},
      {made<qenEODestroyTemplate>(), "Destroyed", "qenEODestroy", "qenEOEventHandler"},
      {made<qenEOPvPDeathTemplate>(), "PreDeparted", "qenEOPvPDeath", "qenEOPvPDeathEventHandler"},
      {made<qenEOPortBattleTemplate>(), "PreDeparted", "qenEOPortBattle", "qenEOPortBattleEventHandler"},
      {made<qenEOAvatarKillTemplate>(), "AvatarKilled", "qenEOAvatarKill", "qenEOEventHandler"},
      {made<qenEOInteractTemplate>(), "Interact", "qenEOInteract", "qenEOEventHandler"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.objectiveClass);
    auto* eventTemplate = qenEOEventTemplate::dynamicCast(row.eoTemplate.get());
    ASSERT_NE(eventTemplate, nullptr);
    EXPECT_STREQ(eventTemplate->getEventName(), row.eventName);
    EXPECT_STREQ(row.eoTemplate->getEOMeta()->getName(), row.objectiveClass);
    EXPECT_TRUE(row.eoTemplate->getEOMeta()->isOfType(qenEOEvent::getClassMetaSafe()));
    EXPECT_STREQ(row.eoTemplate->getHandlerClass(), row.handlerClass);
    EXPECT_EQ(eventTemplate->getEventNameID(), makeStringID(row.eventName));
  }
  // The base keeps no default of its own and is never made from data.
  EXPECT_TRUE(qenEOEventTemplate::getClassMetaSafe()->isAbstract());
  EXPECT_FALSE(qenEOEvent::getClassMetaSafe()->isAbstract());
  igSmartPointer<qenEOInertTemplate> inert = qenEOInertTemplate::_instantiateRef();
  EXPECT_STREQ(inert->getEOMeta()->getName(), "qenEOInert");
  EXPECT_STREQ(inert->getHandlerClass(), "qenEOServerHandler");
  EXPECT_EQ(qenEOInertTemplate::getClassMetaSafe()->getMetaField("_eventName"), nullptr);
}

TEST_F(ObjectiveTest, EventIdIsComputedWhenZeroAndKeptOnceSet) {
  igSmartPointer<qenEOKillTemplate> kill = qenEOKillTemplate::_instantiateRef();
  kill->setEventName(nullptr);
  EXPECT_EQ(kill->getEventNameID(), 0u);
  kill->setEventName("ShipSunk");
  EXPECT_EQ(kill->getEventNameID(), makeStringID("ShipSunk"));
  kill->setEventName("Renamed");  // the id stays until prefixing renames the event
  EXPECT_EQ(kill->getEventNameID(), makeStringID("ShipSunk"));
}

TEST_F(ObjectiveTest, PrefixingEventTemplatesKeepsBangNamesAndParticipantRequirements) {
  struct Row {
    const char* prefix;
    const char* eventName;
    const char* name;
    const char* renamedEvent;
    std::vector<std::string> further;
    const char* requirementTemplate;
    bool idRecomputed;
  };
  const Row rows[] = {
      {"E1_", "Eliminated", "E1_Hunt", "E1_Eliminated", {"E1_Spotted", "!Global"}, "E1_Prey", true},
      {"E1_", "!Eliminated", "E1_Hunt", "!Eliminated", {"E1_Spotted", "!Global"}, "E1_Prey", false},
      {"", "Eliminated", "Hunt", "Eliminated", {"Spotted", "!Global"}, "Prey", false},
      {nullptr, "Eliminated", "Hunt", "Eliminated", {"Spotted", "!Global"}, "Prey", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.prefix ? row.prefix : "null") + " " + row.eventName);
    igSmartPointer<qenEOKillTemplate> kill = qenEOKillTemplate::_instantiateRef();
    kill->setName("Hunt");
    kill->setEventName(row.eventName);
    const uint32_t oldId = kill->getEventNameID();
    kill->getIncrementTargetEvents()->append("Spotted");
    kill->getIncrementTargetEvents()->append("!Global");
    igSmartPointer<qenReqCheckEOState> requirement = qenReqCheckEOState::_instantiateRef();
    requirement->setTemplateName("Prey");
    kill->getRequirements()->append(requirement.get());
    igSmartPointer<qenReqCheckEOState> participant = qenReqCheckEOState::_instantiateRef();
    participant->setTemplateName("Prey");
    kill->getParticipantRequirements()->append(participant.get());

    kill->prefixNames(row.prefix);
    EXPECT_STREQ(kill->getName(), row.name);
    EXPECT_STREQ(kill->getEventName(), row.renamedEvent);
    EXPECT_EQ(kill->getEventNameID(), row.idRecomputed ? makeStringID(row.renamedEvent) : oldId);
    std::vector<std::string> further;
    for (int i = 0; i < kill->getIncrementTargetEvents()->getCount(); ++i)
      further.emplace_back(kill->getIncrementTargetEvents()->get(i));
    EXPECT_EQ(further, row.further);
    EXPECT_STREQ(requirement->getTemplateName(), row.requirementTemplate);
    EXPECT_STREQ(participant->getTemplateName(), "Prey");
  }
}

}  // namespace eventObjectivesTest
