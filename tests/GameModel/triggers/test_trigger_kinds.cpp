// Trigger kinds: the spawn trigger's start placer, respawn validity, the result lists exits and
// channeling triggers add, and channeling participants.
#include <map>
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/skills/effects/qenChannelingEffect.h"
#include "GameModel/triggers/qenExit.h"
#include "GameModel/triggers/qenSpawnTrigger.h"
#include "GameModel/triggers/qenTriggerKinds.h"
#include "TriggerTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

TEST_F(TriggerTest, ASpawnStartsAtItsPlacerOrAtARandomOneOfItsList) {
  igSmartPointer<qenSpawnTrigger> spawn = qenSpawnTrigger::_instantiateRef();
  spawn->setPlacerName("main");
  for (int i = 0; i < 20; ++i) EXPECT_STREQ(spawn->getStartPlacerName(), "main");
  spawn->getPlacerList()->append("gate2");
  for (int i = 0; i < 20; ++i) EXPECT_STREQ(spawn->getStartPlacerName(), "gate2");
  spawn->getPlacerList()->append("gate3");
  spawn->getPlacerList()->append("gate4");
  spawn->setPlacerSelection(qenSpawnTrigger::SEQUENTIAL);  // does not change the choice
  std::map<std::string, int> seen;
  const int draws = 3000;
  for (int i = 0; i < draws; ++i) ++seen[spawn->getStartPlacerName()];
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [name, count] : seen) {
    EXPECT_GT(count, draws / 3 - 200) << name;
    EXPECT_LT(count, draws / 3 + 200) << name;
  }
}

TEST_F(TriggerTest, ARespawnPointIsValidWhenActiveInTheParticipantsRoomAndItsRequirementsPass) {
  igSmartPointer<qenTestWorldRoom> room = qenTestWorldRoom::_instantiateRef();
  room->setName("Quarterdeck");
  igSmartPointer<qenTestWorldRoom> other = qenTestWorldRoom::_instantiateRef();
  other->setName("Hold");
  igSmartPointer<qenTestControlledObject> avatar = qenTestControlledObject::_instantiateRef();
  igSmartPointer<qenRuleParameters> participant = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(participant->getRoomID(), qenRuleParameters::kNoRoom);
  avatar->setRoom(room.get());
  participant->setControlledObj(avatar.get());

  igSmartPointer<qenTestTriggerRequirement> requirement = qenTestTriggerRequirement::_instantiateRef();
  requirement->type = REQ_MISSION;  // every type counts here
  struct Case {
    const char* label;
    qenTrigger::TriggerState state;
    qenTestWorldRoom* participantRoom;
    Error verdict;
    bool valid;
    int tested;
  } cases[] = {
      {"active in the room", qenTrigger::TRIGGER_ACTIVE, room.get(), ErrorCode::None, true, 1},
      {"firing", qenTrigger::TRIGGER_FIRE, room.get(), ErrorCode::None, false, 0},
      {"inactive", qenTrigger::TRIGGER_INACTIVE, room.get(), ErrorCode::None, false, 0},
      {"another room", qenTrigger::TRIGGER_ACTIVE, other.get(), ErrorCode::None, false, 0},
      {"requirements fail", qenTrigger::TRIGGER_ACTIVE, room.get(), ErrorCode::WrongNation, false, 1},
  };
  for (igMetaGetterFn meta : {&qenAvatarRespawnTrigger::getClassMetaSafe, &qenExit::getClassMetaSafe}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(meta()->getName()) + ": " + c.label);
      igSmartPointer<qenRespawnTrigger> point(qenRespawnTrigger::dynamicCast(meta()->createInstance()));
      point->release();
      point->setPlacerRoom("quarterdeck");
      point->getRequirements()->append(requirement.get());
      EXPECT_FALSE(point->isValidRespawn(participant.get()));  // not initialised: no room id yet
      point->initTrigger();
      point->setState(c.state);
      avatar->setRoom(c.participantRoom);
      participant->setControlledObj(avatar.get());
      requirement->verdict = c.verdict;
      requirement->tests = 0;
      EXPECT_EQ(point->isValidRespawn(participant.get()), c.valid);
      EXPECT_EQ(requirement->tests, c.tested);
      EXPECT_FALSE(point->isValidRespawn(nullptr));
    }
  }
  // An object that left its room leaves the parameters' room id as it was.
  avatar->setRoom(nullptr);
  participant->setControlledObj(avatar.get());
  EXPECT_EQ(participant->getRoomID(), makeStringID("Quarterdeck"));
  EXPECT_EQ(participant->getControlledObj(), avatar.get());
  // A participant without a room never matches, even a trigger whose room id was forced to it.
  igSmartPointer<qenAvatarRespawnTrigger> forced = qenAvatarRespawnTrigger::_instantiateRef();
  forced->setState(qenTrigger::TRIGGER_ACTIVE);
  forced->_placerRoomID = qenRuleParameters::kNoRoom;
  igSmartPointer<qenRuleParameters> roomless = qenRuleParameters::_instantiateRef();
  EXPECT_FALSE(forced->isValidRespawn(roomless.get()));
  avatar->setRoom(nullptr);

  igSmartPointer<qenAvatarRespawnList> list = qenAvatarRespawnList::_instantiateRef();
  list->append(forced.get());
  EXPECT_EQ(list->get(0), forced.get());
  EXPECT_EQ(list->getElementType(), qenAvatarRespawnTrigger::getClassMeta());
}

TEST_F(TriggerTest, ExitsAndChannelingTriggersVisitEveryListOfTheirs) {
  struct Case {
    igMetaGetterFn meta;
    std::vector<qenResultList* (*)(qenTrigger*)> lists;
  } cases[] = {
      {&qenExit::getClassMetaSafe,
       {[](qenTrigger* t) { return t->getResults(); },
        [](qenTrigger* t) { return qenExit::dynamicCast(t)->getPreExitResults(); },
        [](qenTrigger* t) { return qenExit::dynamicCast(t)->getPostExitResults(); }}},
      {&qenChannelingTrigger::getClassMetaSafe,
       {[](qenTrigger* t) { return t->getResults(); },
        [](qenTrigger* t) { return qenChannelingTrigger::dynamicCast(t)->getStartResults(); },
        [](qenTrigger* t) { return qenChannelingTrigger::dynamicCast(t)->getInterruptResults(); },
        [](qenTrigger* t) { return qenChannelingTrigger::dynamicCast(t)->getFinishResults(); }}},
  };
  igSmartPointer<qenEncounter> encounter = qenEncounter::_instantiateRef();
  for (const Case& c : cases) {
    for (size_t failing = 0; failing <= c.lists.size(); ++failing) {
      SCOPED_TRACE(std::string(c.meta()->getName()) + " failing list " + std::to_string(failing));
      igSmartPointer<qenTrigger> t(qenTrigger::dynamicCast(c.meta()->createInstance()));
      t->release();
      std::vector<igSmartPointer<qenTestTriggerResult>> results;
      for (size_t i = 0; i < c.lists.size(); ++i) {
        results.emplace_back(qenTestTriggerResult::_instantiateRef());
        results.back()->initAnswer = results.back()->loadAnswer = i != failing;
        c.lists[i](t.get())->append(results.back().get());
      }
      const bool allPass = failing == c.lists.size();
      EXPECT_EQ(t->initTrigger(), allPass);
      EXPECT_EQ(t->postLoadEncounter(encounter.get()), allPass);
      for (const auto& r : results) {
        EXPECT_EQ(r->inits, 1);
        EXPECT_EQ(r->loads, 1);
      }
    }
  }
  // Other kinds hand the encounter to their results only.
  igSmartPointer<qenTrigger> plain = qenTrigger::_instantiateRef();
  igSmartPointer<qenTestTriggerResult> refusing = qenTestTriggerResult::_instantiateRef();
  EXPECT_TRUE(plain->postLoadEncounter(encounter.get()));
  refusing->loadAnswer = false;
  plain->getResults()->append(refusing.get());
  EXPECT_FALSE(plain->postLoadEncounter(encounter.get()));
}

namespace triggerKindsTest {

// Three channeling objects, as a test needs them.
struct Channel {
  igSmartPointer<qenChannelingTrigger> trigger = qenChannelingTrigger::_instantiateRef();
  igSmartPointer<qenTestControlledObject> a = qenTestControlledObject::_instantiateRef();
  igSmartPointer<qenTestControlledObject> b = qenTestControlledObject::_instantiateRef();
  igSmartPointer<qenTestControlledObject> c = qenTestControlledObject::_instantiateRef();

  Channel() {
    trigger->_effectName = "Praying";
    for (qenControlledZoneObject* o : {a.get(), b.get(), c.get()}) trigger->addParticipant(o);
  }
  std::vector<qenControlledZoneObject*> participants() const {
    std::vector<qenControlledZoneObject*> out;
    for (int i = 0; i < trigger->getParticipants()->getCount(); ++i) out.push_back(trigger->getParticipants()->get(i));
    return out;
  }
};

TEST_F(TriggerTest, AChannelerLeavingAloneOrEndingTheChannelForEveryone) {
  {
    Channel channel;
    EXPECT_EQ(channel.trigger->getUseCount(), 3);
    channel.trigger->removeParticipant(channel.b.get(), false);
    EXPECT_EQ(channel.participants(), (std::vector<qenControlledZoneObject*>{channel.a.get(), channel.c.get()}));
    EXPECT_EQ(channel.trigger->getUseCount(), 2);
    // Leaving twice, or leaving without having come, changes nothing.
    channel.trigger->removeParticipant(channel.b.get(), false);
    channel.trigger->removeParticipant(nullptr, true);
    EXPECT_EQ(channel.trigger->getUseCount(), 2);
    EXPECT_EQ(channel.participants().size(), 2u);
  }
  {
    Channel channel;
    const int32_t held = channel.a->getRefCount();
    channel.trigger->removeParticipant(channel.b.get(), true);
    EXPECT_TRUE(channel.participants().empty());
    EXPECT_EQ(channel.trigger->getUseCount(), 0);
    EXPECT_EQ(channel.a->getRefCount(), held - 1);  // the trigger let go of the others
  }
  {
    Channel channel;
    channel.trigger->_interruptOnComplete = false;
    channel.trigger->removeParticipant(channel.b.get(), true);
    EXPECT_EQ(channel.participants(), (std::vector<qenControlledZoneObject*>{channel.a.get(), channel.c.get()}));
    EXPECT_EQ(channel.trigger->getUseCount(), 2);
  }
  Channel twice;
  twice.trigger->addParticipant(twice.a.get());  // no limit here: the same object twice
  EXPECT_EQ(twice.trigger->getUseCount(), 4);
  twice.trigger->removeParticipant(twice.a.get(), false);
  EXPECT_EQ(twice.participants(), (std::vector<qenControlledZoneObject*>{twice.b.get(), twice.c.get(), twice.a.get()}));
  twice.trigger->addParticipant(nullptr);
  EXPECT_EQ(twice.trigger->getUseCount(), 3);
}

TEST_F(TriggerTest, AChannelingEffectJoinsItsTriggerAndAppliesItsResultsThroughTheEncounter) {
  igSmartPointer<qenChannelingTrigger> trigger = qenChannelingTrigger::_instantiateRef();
  igSmartPointer<qenTestTriggerResult> start = qenTestTriggerResult::_instantiateRef();
  igSmartPointer<qenTestTriggerResult> interrupt = qenTestTriggerResult::_instantiateRef();
  igSmartPointer<qenTestTriggerResult> finish = qenTestTriggerResult::_instantiateRef();
  start->type = RES_MISSION;  // every type applies
  trigger->getStartResults()->append(start.get());
  trigger->getInterruptResults()->append(interrupt.get());
  trigger->getFinishResults()->append(finish.get());
  igSmartPointer<qenChannelingEffect> effect = qenChannelingEffect::_instantiateRef();
  effect->setTrigger(trigger.get());
  igSmartPointer<qenTestControlledObject> monk = qenTestControlledObject::_instantiateRef();
  igSmartPointer<qenTestControlledObject> nun = qenTestControlledObject::_instantiateRef();

  effect->channelStarted(monk.get());  // no encounter: no parameters, nothing happens
  EXPECT_EQ(trigger->getUseCount(), 0);
  EXPECT_EQ(start->applied, 0);

  igSmartPointer<qenTestTriggerEncounter> encounter = qenTestTriggerEncounter::_instantiateRef();
  qenEncounter::s_encounter = encounter;
  effect->channelStarted(monk.get());
  effect->channelStarted(nun.get());
  EXPECT_EQ(trigger->getUseCount(), 2);
  EXPECT_EQ(start->applied, 2);

  effect->channelFinished(nun.get(), false);
  EXPECT_EQ(trigger->getUseCount(), 1);
  EXPECT_EQ(interrupt->applied, 1);
  EXPECT_EQ(finish->applied, 0);
  effect->channelStarted(nun.get());
  effect->channelFinished(monk.get(), true);  // completing interrupts the others
  EXPECT_EQ(trigger->getUseCount(), 0);
  EXPECT_EQ(trigger->getParticipants()->getCount(), 0);
  EXPECT_EQ(finish->applied, 1);
  EXPECT_EQ(interrupt->applied, 1);
}

}  // namespace triggerKindsTest
