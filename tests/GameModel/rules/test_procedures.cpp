// Named procedures: run only on an installed manager, the faction award's arguments, its
// validation against the faction manager on every call, and the proc result's description.
#include <string>
#include <vector>

#include "GameModel/character/qenCharacter.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "GameModel/rules/qenProcManager.h"
#include "ResultFamilyTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// Keeps what each procedure was run with.
class qenRecordingProcs : public qenProcManagerBase {
  IG_DECLARE_CLASS(qenRecordingProcs, qenProcManagerBase)
 public:
  std::vector<std::string> names;
  std::vector<igSmartPointer<qenProcArguments>> arguments;
  bool answer = true;
  bool runProc(const char* name, qenProcArguments* args) override {
    names.emplace_back(name);
    arguments.emplace_back(args);
    return answer;
  }
};
IG_IMPLEMENT_CLASS(qenRecordingProcs, GameModelTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenRecordingProcs)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace proceduresTest {

// A manager with one faction, found by name search (no object manager); both restored after.
class Procedures : public ::testing::Test {
 protected:
  void SetUp() override {
    previousFactions = qenFactionManager::sm_manager;
    qenFactionManager::sm_manager = qenFactionManager::_instantiateRef();
    faction = qenFaction::_instantiateRef();
    faction->setName("Brethren");
    qenFactionManager::sm_manager->getFactions()->append(faction.get());
    procs = qenRecordingProcs::_instantiateRef();
    qenProcManagerBase::setInstance(procs.get());
    context = qenRuleParameters::_instantiateRef();
    character = qenCharacter::_instantiateRef();
    listener = qenTestEventListener::_instantiateRef();
    character->_objectListener = listener.get();
    context->setCharacter(character.get());
  }
  void TearDown() override {
    qenProcManagerBase::setInstance(nullptr);
    qenFactionManager::sm_manager = previousFactions;
  }

  igSmartPointer<qenResAwardFaction> award(const char* name, float points) {
    igSmartPointer<qenResAwardFaction> made = qenResAwardFaction::_instantiateRef();
    made->setFactionName(name);
    made->setPoints(points);
    return made;
  }

  LogCapture log;
  ObjectManagerScope noObjectManager{nullptr};
  igSmartPointer<qenFactionManager> previousFactions;
  igSmartPointer<qenFaction> faction;
  igSmartPointer<qenRecordingProcs> procs;
  igSmartPointer<qenRuleParameters> context;
  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenTestEventListener> listener;
};

TEST_F(Procedures, AProcedureRunsOnlyOnAnInstalledManager) {
  igSmartPointer<qenProcArguments> arguments = qenProcArguments::_instantiateRef();
  procs->answer = false;
  EXPECT_FALSE(qenProcManagerBase::runProcSafe("EnterTrigger", arguments.get()));
  procs->answer = true;
  EXPECT_TRUE(qenProcManagerBase::runProcSafe("ExitTrigger", arguments.get()));
  EXPECT_EQ(procs->names, (std::vector<std::string>{"EnterTrigger", "ExitTrigger"}));
  qenProcManagerBase::setInstance(nullptr);
  EXPECT_FALSE(qenProcManagerBase::runProcSafe("EnterTrigger", arguments.get()));
  // The base manager accepts every procedure.
  igSmartPointer<qenProcManagerBase> base = qenProcManagerBase::_instantiateRef();
  qenProcManagerBase::setInstance(base.get());
  EXPECT_TRUE(qenProcManagerBase::runProcSafe("Anything", arguments.get()));
}

TEST_F(Procedures, TheAwardPassesTheCountTimesThePointsToTheCharactersListener) {
  struct Case {
    float points;
    int32_t count;
    bool ownerOnly;
    float passed;
  } cases[] = {{2.5f, 4, false, 10.0f}, {1.0f, 1, true, 1.0f}, {0.1f, 3, false, 3 * 0.1f}, {-2.0f, 0, true, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    procs->names.clear();
    procs->arguments.clear();
    igSmartPointer<qenResAwardFaction> result = award("Brethren", c.points);
    result->setOwnerOnly(c.ownerOnly);
    context->setCount(c.count);
    ASSERT_EQ(result->validate(context.get()), ErrorCode::None);
    procs->answer = false;  // never passed on
    EXPECT_EQ(result->apply(context.get()), ErrorCode::None);
    ASSERT_EQ(procs->names, std::vector<std::string>{"AwardFaction"});
    auto* arguments = qenAwardFactionProcArgs::dynamicCast(procs->arguments[0].get());
    ASSERT_NE(arguments, nullptr);
    EXPECT_EQ(arguments->getActorNom(), listener.get());
    EXPECT_EQ(arguments->getFaction(), faction.get());
    EXPECT_EQ(arguments->getPoints(), c.passed);
    EXPECT_EQ(arguments->getApplyToGroup(), !c.ownerOnly);
  }
}

TEST_F(Procedures, TheFactionIsLookedUpAgainOnEveryValidation) {
  igSmartPointer<qenResAwardFaction> result = award("brethren", 1.0f);
  EXPECT_EQ(result->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(result->getFaction(), faction.get()) << "names ignore case without an object manager";
  qenFactionManager::sm_manager->getFactions()->removeAll();
  EXPECT_EQ(result->validate(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(result->getFaction(), nullptr);
  qenFactionManager::sm_manager->getFactions()->append(faction.get());
  EXPECT_EQ(result->validate(nullptr), ErrorCode::RequirementInvalid) << "no character";
  context->setCharacter(nullptr);
  EXPECT_EQ(result->validate(context.get()), ErrorCode::RequirementInvalid);
  qenFactionManager::sm_manager = nullptr;
  EXPECT_EQ(award("Brethren", 1.0f)->validate(nullptr), ErrorCode::RequirementInvalid);
  // A list holding an award that does not validate awards nothing.
  qenFactionManager::sm_manager = qenFactionManager::_instantiateRef();
  igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
  list->append(award("Nobody", 1.0f).get());
  EXPECT_EQ(list->apply(context.get(), RES_UNKNOWN), ErrorCode::RequirementInvalid);
  EXPECT_TRUE(procs->names.empty());
}

TEST_F(Procedures, AwardAndProcResultsDescribeThemselves) {
  igSmartPointer<qenResAwardFaction> result = award("Brethren", 2.5f);
  result->setQualifier("Bold");
  EXPECT_EQ(ruleText(result->getDescription()),
            "Award 2.50 Faction Points for Brethren. Group, Any Completion, Bold, Pri 1");
  EXPECT_EQ(result->getResultType(), RES_ZONE);

  struct Case {
    ProcType type;
    float chance;
    bool self;
    bool list;
    const char* text;
  } cases[] = {
      {OnHitSelfPerShot, 0.25f, true, true, "25.00% chance on getting hit (per shot) of running on self: Recorded 3"},
      {OnHitTarget, 1.0f, false, true, "100.00% chance on hit of running on target: Recorded 3"},
      {OnHitTargetPerShot, 0.5f, false, false, "50.00% chance on hit (per shot) of running on target: NO RESULT"},
      {OnHitSelf, 0.0f, true, true, "0.00% chance on getting hit of running on self: Recorded 3"},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenProcResult> proc = qenProcResult::_instantiateRef();
    proc->_procType = c.type;
    proc->_applyChance = c.chance;
    proc->_runOnSelf = c.self;
    if (c.list) {
      proc->getResults()->append(makeRecordingResult(3, nullptr).get());
    } else {
      proc->setResults(nullptr);
    }
    EXPECT_EQ(ruleText(proc->getDescription()), c.text);
  }
  EXPECT_STREQ(getProcTypeMetaEnum()->getEnumName(OnHitSelfPerShot), "OnHitSelfPerShot");
}

}  // namespace proceduresTest
