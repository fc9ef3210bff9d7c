// Mission, persona and zone requirements, and the mission, role, interaction and skirmish
// results: what they need of the context, what they decide here and what they leave to the
// servers.
#include <string>

#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/rules/qenMissionRequirements.h"
#include "GameModel/rules/qenMissionResults.h"
#include "CharacterRuleTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// The context's zone name, as a server's context gives it.
class qenTestZonedParameters : public qenRuleParameters {
  IG_DECLARE_CLASS(qenTestZonedParameters, qenRuleParameters)

 public:
  std::string zone;
  const char* getZoneName() const override { return zone.c_str(); }
};
IG_IMPLEMENT_CLASS(qenTestZonedParameters, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestZonedParameters)

}  // namespace Zez::Qen

namespace missionRulesTest {

class MissionRules : public CharacterRuleTest {
 protected:
  void SetUp() override {
    CharacterRuleTest::SetUp();
    addClass(430, qenTestControlledObject::getClassMetaSafe());
    ship = qenTestControlledObject::_instantiateRef();
    ship->setLocalId(31);
    ship->addToManager(false);
    ship->initEffectContainer();
  }
  void TearDown() override {
    ship = nullptr;
    CharacterRuleTest::TearDown();
  }
  // A context whose controlled object is the test's ship.
  igSmartPointer<qenRuleParameters> onShip() {
    igSmartPointer<qenRuleParameters> made = qenRuleParameters::_instantiateRef();
    made->setControlledObj(ship.get());
    return made;
  }
  igSmartPointer<qenTestControlledObject> ship;
};

TEST_F(MissionRules, MissionPvPIsEitherMissionPvPEffect) {
  struct Case {
    const char* effect;  // on the object, or none
    bool flag;
    Error expected;
  } cases[] = {
      {nullptr, false, ErrorCode::None},
      {"PVPMissionPlus", false, ErrorCode::Generic},
      {"PVPTimedMissionPlus", false, ErrorCode::Generic},
      {nullptr, true, ErrorCode::Generic},
      {"PVPTimedMissionPlus", true, ErrorCode::None},
      {"PVPMissionPlus", true, ErrorCode::None},
      {"PVPForcedMissionPlus", true, ErrorCode::Generic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.effect ? c.effect : "none") + (c.flag ? " / true" : " / false"));
    for (const char* name : {"PVPMissionPlus", "PVPTimedMissionPlus", "PVPForcedMissionPlus"})
      ship->getEffectContainer()->removeEffectsByName(name);
    if (c.effect) ASSERT_NE(ship->getEffectContainer()->addEffect(c.effect), nullptr);
    igSmartPointer<qenReqMissionPVP> requirement = qenReqMissionPVP::_instantiateRef();
    requirement->setPvpFlag(c.flag);
    EXPECT_EQ(requirement->validateAndTest(onShip().get()), c.expected);
  }
  igSmartPointer<qenReqMissionPVP> requirement = qenReqMissionPVP::_instantiateRef();
  EXPECT_EQ(requirement->validate(context.get()), ErrorCode::RequirementInvalid);  // no controlled object
  requirement->setPvpFlag(true);
  EXPECT_STREQ(requirement->getDescription(), "Has persistent pvp flag set to true");
}

TEST_F(MissionRules, TheNpcRequirementsCheckTheirInputsAndLeaveTheVerdictToTheServers) {
  igSmartPointer<qenReqPersona> persona = qenReqPersona::_instantiateRef();
  persona->setPersonaName("Harbourmaster");
  EXPECT_EQ(persona->validate(context.get()), ErrorCode::RequirementInvalid);
  igSmartPointer<qenPersona> spoken = qenPersona::_instantiateRef();
  context->setPersona(spoken.get());
  EXPECT_EQ(persona->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(persona->validateAndTest(context.get()), ErrorCode::Generic);
  EXPECT_STREQ(persona->getDescription(), "Persona identifies as Harbourmaster");

  // This library's contexts have no spawn trigger.
  igSmartPointer<qenReqDefaultPersona> defaultPersona = qenReqDefaultPersona::_instantiateRef();
  defaultPersona->setPersonaName("Smuggler");
  igSmartPointer<qenReqDefaultRole> role = qenReqDefaultRole::_instantiateRef();
  role->setRoleName("Informant");
  EXPECT_EQ(defaultPersona->validate(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(role->validate(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_STREQ(defaultPersona->getDescription(), "Spawn has default persona Smuggler");
  EXPECT_STREQ(role->getDescription(), "Spawn has default role Informant");

  igSmartPointer<qenReqMissionOwner> owner = qenReqMissionOwner::_instantiateRef();
  EXPECT_EQ(owner->validateAndTest(context.get()), ErrorCode::Generic);
  character->setCaptainInfo(nullptr);
  EXPECT_EQ(owner->validate(context.get()), ErrorCode::RequirementInvalid);

  igSmartPointer<qenReqTriggerActive> trigger = qenReqTriggerActive::_instantiateRef();
  EXPECT_EQ(trigger->validate(context.get()), ErrorCode::RequirementInvalid);
  trigger->setTriggerName("GateOpen");
  EXPECT_EQ(trigger->validateAndTest(context.get()), ErrorCode::Generic);
  trigger->setNegated(true);
  EXPECT_EQ(trigger->validateAndTest(context.get()), ErrorCode::None);
  EXPECT_EQ(trigger->getNegatedError(), ErrorCode::TriggerIsActive);
  EXPECT_STREQ(trigger->getDescription(), "NOT Trigger GateOpen is active.");
  EXPECT_STREQ(trigger->getTextKey(), "requirements^qenReqTriggerActive_NOT");
}

TEST_F(MissionRules, TheZoneNameMatchesInAnyLetterCase) {
  igSmartPointer<qenReqZoneName> requirement = qenReqZoneName::_instantiateRef();
  EXPECT_EQ(requirement->getRequirementType(), REQ_MISSION);
  EXPECT_EQ(requirement->validate(context.get()), ErrorCode::RequirementInvalid);
  requirement->setZoneName("PCaribbean");
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::Generic);  // here the zone name is empty
  igSmartPointer<qenTestZonedParameters> zoned = qenTestZonedParameters::_instantiateRef();
  struct Case {
    const char* zone;
    Error expected;
  } cases[] = {{"PCaribbean", ErrorCode::None},
               {"pcaribbean", ErrorCode::None},
               {"PCARIBBEAN", ErrorCode::None},
               {"PCaribbean2", ErrorCode::Generic},
               {"", ErrorCode::Generic}};
  for (const Case& c : cases) {
    zoned->zone = c.zone;
    EXPECT_EQ(requirement->validateAndTest(zoned.get()), c.expected) << c.zone;
  }
  EXPECT_STREQ(requirement->getDescription(), "Actor is in zone PCaribbean");
}

TEST_F(MissionRules, TheInteractionTypeValidatesOnlyATypeOtherThanThePlayers) {
  struct Case {
    int type;
    Error expected;
  } cases[] = {{qenEnums::INTERACTION_NONE, ErrorCode::None},
               {qenEnums::INTERACTION_AI, ErrorCode::None},
               {qenEnums::INTERACTION_HIDDEN, ErrorCode::None},
               {qenEnums::INTERACTION_PLAYER, ErrorCode::RequirementInvalid},
               {qenEnums::INTERACTION_MAX, ErrorCode::RequirementInvalid},
               {-1, ErrorCode::RequirementInvalid}};
  igSmartPointer<qenResSetInteractType> result = qenResSetInteractType::_instantiateRef();
  for (const Case& c : cases) {
    result->setInteractionType(static_cast<qenEnums::INTERACTION_TYPE>(c.type));
    EXPECT_EQ(result->validate(onShip().get()), c.expected) << c.type;
  }
  result->setInteractionType(qenEnums::INTERACTION_SHOP);
  EXPECT_EQ(result->validate(context.get()), ErrorCode::RequirementInvalid);  // no controlled object
  EXPECT_EQ(result->apply(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_STREQ(result->getDescription(), "Set the interaction type: INTERACTION_SHOP");
}

TEST_F(MissionRules, SettingTheInteractionTypeTellsAChangeOnceAndSendsEveryTime) {
  igSmartPointer<qenTestCharacterListener> updates = qenTestCharacterListener::_instantiateRef();
  igSmartPointer<qenTestEventListener> events = qenTestEventListener::_instantiateRef();
  ship->addListener(updates);
  ship->addListener(events);
  igSmartPointer<qenResSetInteractType> result = qenResSetInteractType::_instantiateRef();
  result->setInteractionType(qenEnums::INTERACTION_SHOP);
  igSmartPointer<qenRuleParameters> parameters = onShip();
  ASSERT_EQ(result->apply(parameters.get()), ErrorCode::None);
  EXPECT_EQ(ship->getInteractionType(), qenEnums::INTERACTION_SHOP);
  EXPECT_EQ(events->events.size(), 1u);
  EXPECT_EQ(updates->updates, 1);
  ASSERT_EQ(result->apply(parameters.get()), ErrorCode::None);
  EXPECT_EQ(events->events.size(), 1u) << "the type did not change";
  EXPECT_EQ(updates->updates, 2) << "but the object is sent again";
  EXPECT_EQ(LogCapture::count(LogSevAssert), 0);

  // A player's object: logged, and changed all the same.
  ship->setInteractionType(qenEnums::INTERACTION_PLAYER);
  ASSERT_EQ(result->apply(parameters.get()), ErrorCode::None);
  EXPECT_EQ(LogCapture::count(LogSevAssert), 1);
  EXPECT_TRUE(LogCapture::contains("Trying to change the interaction type of a player character!"));
  EXPECT_EQ(ship->getInteractionType(), qenEnums::INTERACTION_SHOP);
}

TEST_F(MissionRules, MissionPvPResultSwitchesTheCharactersEffect) {
  igSmartPointer<qenResSetMissionPVP> result = qenResSetMissionPVP::_instantiateRef();
  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(result->validate(nobody.get()), ErrorCode::Generic);
  EXPECT_EQ(result->apply(nobody.get()), ErrorCode::Generic);
  qenGameEffectContainer* effects = character->getMasterEffects();
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(result->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(result->apply(context.get()), ErrorCode::None);
  EXPECT_TRUE(effects->hasEffect("PVPMissionPlus"));
  const int count = effects->getEffectCount();
  EXPECT_EQ(result->apply(context.get()), ErrorCode::None) << "already on: nothing changes";
  EXPECT_EQ(effects->getEffectCount(), count);
  result->setPvpFlag(false);
  EXPECT_EQ(result->apply(context.get()), ErrorCode::None);
  EXPECT_FALSE(effects->hasEffect("PVPMissionPlus"));
  EXPECT_STREQ(result->getDescription(), "Set Mission PvP state to false");
}

TEST_F(MissionRules, RoleAndForcedInteractionResultsDescribeTheirData) {
  igSmartPointer<qenResAssignRole> assign = qenResAssignRole::_instantiateRef();
  assign->setPersonaName("Harbourmaster");
  assign->setRoleName("Patron");
  assign->setOwnerOnly(true);
  assign->setStatus(STATUS_SUCCESS);
  assign->setQualifier("Brave");
  assign->setPriority(4);
  EXPECT_STREQ(assign->getDescription(),
               "Assign persona Harbourmaster to role Patron, Owner Only, Success, Brave, Pri 4");
  igSmartPointer<qenResRewriteRole> rewrite = qenResRewriteRole::_instantiateRef();
  rewrite->setSourceRole("Patron");
  rewrite->setDestinationRole("Rival");
  EXPECT_STREQ(rewrite->getDescription(),
               "Remap persona from role Patron to role Rival, Group, Any Completion, , Pri 1");

  igSmartPointer<qenResForceInteraction> force = qenResForceInteraction::_instantiateRef();
  igSmartPointer<qenReqPersona> next = qenReqPersona::_instantiateRef();
  next->setPersonaName("Smuggler");
  force->getRequirements()->append(next.get());
  EXPECT_STREQ(force->getDescription(), "Force interaction using: Persona identifies as Smuggler");
  igSmartPointer<qenResForceInteraction> copy = qenResForceInteraction::_instantiateRef();
  copy->setRequirements(force->getRequirements());
  EXPECT_EQ(copy->getRequirements(), force->getRequirements());
}

}  // namespace missionRulesTest
