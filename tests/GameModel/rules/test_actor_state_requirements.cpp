// Requirements on the actor's state and its relation to the target: combat in shop and help
// pages, holding a target, facing over a table of arcs and flags, PvP targets and states, avatar
// motion, being stuck and the visible-agent count that is always 0 here.
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/rules/qenActorStateRequirements.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "GameModel/ships/views/qenBattleMarker.h"
#include "tests/GameModel/ships/combat/DamageTestSupport.h"
#include "tests/GameModel/world/CombatRuleTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace actorStateRequirementsTest {

template <class T>
igSmartPointer<T> made() {
  return T::_instantiateRef();
}

TEST(ActorStateRequirementsRegistration, EachClassHasItsBaseFieldsAndDefaults) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenReqInCombat::getClassMetaSafe, "qenReqInCombat", "qenRequirement", false, {}},
      {&qenReqHasTarget::getClassMetaSafe, "qenReqHasTarget", "qenRequirement", false, {}},
      {&qenReqTargetFacing::getClassMetaSafe,
       "qenReqTargetFacing",
       "qenRequirement",
       false,
       {"_port:igBoolMetaField", "_starboard:igBoolMetaField", "_bow:igBoolMetaField", "_stern:igBoolMetaField"}},
      {&qenReqFacing::getClassMetaSafe, "qenReqFacing", "qenReqTargetFacing", false, {}},
      {&qenReqValidPvPTarget::getClassMetaSafe, "qenReqValidPvPTarget", "qenRequirement", false, {}},
      {&qenReqPVPPlusAny::getClassMetaSafe, "qenReqPVPPlusAny", "qenRequirement", false, {}},
      {&qenReqAvatarMotionState::getClassMetaSafe,
       "qenReqAvatarMotionState",
       "qenRequirement",
       false,
       {"_motionState:igEnumMetaField"}},
      {&qenReqStuck::getClassMetaSafe, "qenReqStuck", "qenRequirement", false, {"_stuckTimeSeconds:igFloatMetaField"}},
      {&qenReqVisibleAgents::getClassMetaSafe,
       "qenReqVisibleAgents",
       "qenNumericRequirement",
       false,
       {"_agentCategory:igEnumMetaField", "_agentCount:igIntMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  EXPECT_EQ(made<qenReqAvatarMotionState>()->getMotionState(), qenEnums::AVATAR_MOTION_UNKNOWN);
  EXPECT_EQ(made<qenReqStuck>()->_stuckTimeSeconds, 5.0f);
  EXPECT_EQ(made<qenReqStuck>()->getDisplaySetting(), REQ_FAILURE_DISPLAY);
  EXPECT_EQ(made<qenReqVisibleAgents>()->getAgentCategory(), qenEnums::AGENT_CATEGORY_UNKNOWN);
  EXPECT_EQ(made<qenReqVisibleAgents>()->getOperation(), OP_UNKNOWN);
  EXPECT_EQ(made<qenReqInCombat>()->getRequirementType(), REQ_ZONE);
}

class ActorStateRequirements : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    ship = qenTestCombatRuleShip::_instantiateRef();
    other = qenTestCombatRuleShip::_instantiateRef();
    parameters = qenRuleParametersCache::createContext();
    parameters->setControlledObj(ship.get());
  }
  void TearDown() override {
    parameters = nullptr;
    other = nullptr;
    ship = nullptr;
    GameModelTest::TearDown();
  }

  igSmartPointer<qenTestCombatRuleShip> ship;
  igSmartPointer<qenTestCombatRuleShip> other;
  igSmartPointer<qenRuleParameters> parameters;
};

TEST_F(ActorStateRequirements, CombatPassesInShopAndHelpPagesEitherWay) {
  // In combat is an effect that blocks leaving combat.
  igSmartPointer<qenDamageTestView> fighter = makeDamageTestView({1}, {10, 10, 10, 10, 10, 10, 10, 10, 10});
  igSmartPointer<qenDamageTestView> idle = makeDamageTestView({1}, {10, 10, 10, 10, 10, 10, 10, 10, 10});
  addDamageTestBlock(fighter.get(), "OutOfCombat");
  struct Case {
    REQ_CONTEXT context;
    qenControlledZoneObject* actor;
    bool negated;
    Error expected;
  };
  const Case cases[] = {
      {NORMAL_CONTEXT, fighter.get(), false, ErrorCode::None},
      {NORMAL_CONTEXT, idle.get(), false, ErrorCode::NotInCombat},
      {NORMAL_CONTEXT, fighter.get(), true, ErrorCode::InCombat},
      {NORMAL_CONTEXT, idle.get(), true, ErrorCode::None},
      {SHOP_CONTEXT, idle.get(), false, ErrorCode::None},
      {SHOP_CONTEXT, fighter.get(), true, ErrorCode::None},
      {HELPDOC_CONTEXT, idle.get(), false, ErrorCode::None},
      {HELPDOC_CONTEXT, fighter.get(), true, ErrorCode::None},
      {NORMAL_CONTEXT, nullptr, false, ErrorCode::RequirementInvalid},
  };
  igSmartPointer<qenReqInCombat> combat = qenReqInCombat::_instantiateRef();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.context << " negated " << c.negated << " actor " << (c.actor != nullptr));
    parameters->setReqContext(c.context);
    parameters->setControlledObj(c.actor);
    combat->setNegated(c.negated);
    EXPECT_EQ(combat->validateAndTest(parameters.get()), c.expected);
  }
}

TEST_F(ActorStateRequirements, HasTargetAndItsNegation) {
  igSmartPointer<qenReqHasTarget> has = qenReqHasTarget::_instantiateRef();
  EXPECT_EQ(has->validateAndTest(parameters.get()), ErrorCode::AimNoTarget);
  has->setNegated(true);
  EXPECT_EQ(has->validateAndTest(parameters.get()), ErrorCode::None);
  parameters->setTargetObj(other.get());
  EXPECT_EQ(has->validateAndTest(parameters.get()), ErrorCode::AimHasTarget);
  has->setNegated(false);
  EXPECT_EQ(has->validateAndTest(parameters.get()), ErrorCode::None);
}

TEST_F(ActorStateRequirements, FacingComparesTheArcWithTheSideFlags) {
  igSmartPointer<qenReqTargetFacing> facing = qenReqTargetFacing::_instantiateRef();
  igSmartPointer<qenReqFacing> own = qenReqFacing::_instantiateRef();
  parameters->setTargetObj(other.get());
  struct Case {
    bool port, starboard, bow, stern;
    qenEnums::FIRING_ARC arc;
    Error expected;
  };
  const Case cases[] = {
      {true, false, false, false, qenEnums::PORT, ErrorCode::None},
      {false, true, false, false, qenEnums::STARBOARD, ErrorCode::None},
      {false, false, true, false, qenEnums::FORE, ErrorCode::None},
      {false, false, false, true, qenEnums::AFT, ErrorCode::None},
      {true, true, true, false, qenEnums::AFT, ErrorCode::WrongFacingAngle},
      {true, true, true, true, qenEnums::NO_ARC, ErrorCode::WrongFacingAngle},
      {false, false, false, false, qenEnums::PORT, ErrorCode::WrongFacingAngle},
      {false, false, false, false, qenEnums::FORE, ErrorCode::WrongFacingAngle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.port << c.starboard << c.bow << c.stern << " arc " << c.arc);
    for (qenReqTargetFacing* requirement : {facing.get(), static_cast<qenReqTargetFacing*>(own.get())}) {
      requirement->setPort(c.port);
      requirement->setStarboard(c.starboard);
      requirement->setBow(c.bow);
      requirement->setStern(c.stern);
    }
    // The target's side is asked of the actor; the actor's own side of the target.
    ship->arc = c.arc;
    other->arc = qenEnums::NO_ARC;
    EXPECT_EQ(facing->validateAndTest(parameters.get()), c.expected);
    other->arc = c.arc;
    ship->arc = qenEnums::NO_ARC;
    EXPECT_EQ(own->validateAndTest(parameters.get()), c.expected);
  }

  // Without a target: the target's side is unknown, and the target has no view to ask.
  parameters->setTargetObj(nullptr);
  EXPECT_EQ(facing->validateAndTest(parameters.get()), ErrorCode::AimNoTarget);
  EXPECT_EQ(own->validateAndTest(parameters.get()), ErrorCode::InvalidArguments);
  igSmartPointer<qenTestControlledObject> plain = qenTestControlledObject::_instantiateRef();
  parameters->setControlledObj(plain.get());
  EXPECT_EQ(facing->validate(parameters.get()), ErrorCode::InvalidArguments);
  EXPECT_EQ(facing->test(parameters.get()), ErrorCode::InvalidArguments);
}

TEST_F(ActorStateRequirements, FacingTextsNameTheSides) {
  igSmartPointer<qenReqTargetFacing> facing = qenReqTargetFacing::_instantiateRef();
  struct Case {
    bool port, starboard, bow, stern, negated;
    const char* modifier;
  };
  const Case cases[] = {
      {false, false, false, false, false, "_"}, {false, false, false, false, true, "_PSBA"},
      {true, false, false, true, false, "_PA"}, {false, false, true, false, true, "_PSA"},
      {true, true, true, true, false, "_PSBA"}, {true, true, true, true, true, "_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modifier);
    facing->setPort(c.port);
    facing->setStarboard(c.starboard);
    facing->setBow(c.bow);
    facing->setStern(c.stern);
    facing->setNegated(c.negated);
    EXPECT_STREQ(facing->getKeyModifier().c_str(), c.modifier);
  }
  facing->setBow(false);
  EXPECT_STREQ(facing->getDescriptionInternal().c_str(),
               "Local controlled object is facing target's port side, starboard side, stern");
  igSmartPointer<qenReqFacing> own = qenReqFacing::_instantiateRef();
  own->setStarboard(true);
  own->setNegated(true);
  EXPECT_STREQ(own->getKeyModifier().c_str(), "_PBA");
  EXPECT_STREQ(own->getDescriptionInternal().c_str(), "My ship's starboard side,  is facing the target");
}

TEST_F(ActorStateRequirements, PvPTargetsKeepTheAimFailureAndNameItInTheKey) {
  igSmartPointer<qenReqValidPvPTarget> pvp = qenReqValidPvPTarget::_instantiateRef();
  EXPECT_EQ(pvp->validateAndTest(parameters.get()), ErrorCode::AimNoTarget);
  igSmartPointer<qenTestZoneObject> rock = qenTestZoneObject::_instantiateRef();
  parameters->setTargetObj(rock.get());
  EXPECT_EQ(pvp->validateAndTest(parameters.get()), ErrorCode::AimInvalidTarget);
  igSmartPointer<qenStringKeyDesc> text =
      pvp->getLocalizedDescription(parameters.get(), ErrorCode::AimInvalidTarget, "activation");
  EXPECT_STREQ(text->getFormat(), "requirements^qenReqValidPvPTarget_AimInvalidTarget");
  EXPECT_EQ(text->getCount(), 0);

  igSmartPointer<qenTestControlledObject> plain = qenTestControlledObject::_instantiateRef();
  parameters->setControlledObj(plain.get());
  EXPECT_EQ(pvp->validate(parameters.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(pvp->test(parameters.get()), ErrorCode::WrongControlType);
}

TEST_F(ActorStateRequirements, APvPStateIsReadFromTheContextsShip) {
  igSmartPointer<qenReqPVPPlusAny> pvp = qenReqPVPPlusAny::_instantiateRef();
  ship->npc = true;
  EXPECT_EQ(pvp->validateAndTest(parameters.get()), ErrorCode::None) << "an NPC may always attack players";
  ship->npc = false;
  EXPECT_EQ(pvp->validateAndTest(parameters.get()), ErrorCode::AttackNoPvP);
  parameters->setControlledObj(nullptr);
  EXPECT_EQ(pvp->validate(parameters.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(pvp->test(parameters.get()), ErrorCode::RequirementInvalid);
}

TEST_F(ActorStateRequirements, AvatarMotionNeedsAStateAndAnAvatar) {
  igSmartPointer<qenReqAvatarMotionState> motion = qenReqAvatarMotionState::_instantiateRef();
  EXPECT_EQ(motion->validateAndTest(parameters.get()), ErrorCode::RequirementInvalid) << "no state named";
  motion->setMotionState(qenEnums::AVATAR_MOTION_STOPPED);
  EXPECT_EQ(motion->validateAndTest(parameters.get()), ErrorCode::NoAvatar) << "a ship is no avatar";
  igSmartPointer<qenAvatar> avatar = qenAvatar::_instantiateRef();
  parameters->setControlledObj(avatar.get());
  EXPECT_EQ(motion->validateAndTest(parameters.get()), ErrorCode::None) << "an avatar without motion stands";
  motion->setMotionState(qenEnums::AVATAR_MOTION_FORWARD_RUN);
  EXPECT_EQ(motion->validateAndTest(parameters.get()), ErrorCode::WrongMotionType);
  EXPECT_STREQ(motion->getDescriptionInternal().c_str(),
               "The agent's current motion status must be AVATAR_MOTION_FORWARD_RUN.");
}

TEST_F(ActorStateRequirements, StuckAndVisibleAgents) {
  igSmartPointer<qenReqStuck> stuck = qenReqStuck::_instantiateRef();
  EXPECT_EQ(stuck->validateAndTest(parameters.get()), ErrorCode::NotStuck);
  ship->stuck = true;
  EXPECT_EQ(stuck->validateAndTest(parameters.get()), ErrorCode::None);
  parameters->setControlledObj(nullptr);
  EXPECT_EQ(stuck->validate(parameters.get()), ErrorCode::Generic);
  EXPECT_EQ(stuck->test(parameters.get()), ErrorCode::Generic);

  igSmartPointer<qenReqVisibleAgents> agents = qenReqVisibleAgents::_instantiateRef();
  struct Case {
    qenEnums::AGENT_CATEGORIES category;
    int32_t count;
    OPERATION operation;
    Error expected;
  };
  const Case cases[] = {
      {qenEnums::AGENT_CATEGORY_UNKNOWN, 0, OP_EQUALS, ErrorCode::RequirementInvalid},
      {qenEnums::AGENT_CATEGORY_ENEMY, -1, OP_EQUALS, ErrorCode::RequirementInvalid},
      {qenEnums::AGENT_CATEGORY_ENEMY, 0, OP_EQUALS, ErrorCode::None},
      {qenEnums::AGENT_CATEGORY_ALL, 0, OP_GREATER, ErrorCode::WrongVisibleAgentCount},
      {qenEnums::AGENT_CATEGORY_ALLY, 3, OP_LESS, ErrorCode::None},
      {qenEnums::AGENT_CATEGORY_ALLY, 3, OP_UNKNOWN, ErrorCode::Generic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category << " " << c.count << " op " << c.operation);
    agents->setAgentCategory(c.category);
    agents->setAgentCount(c.count);
    agents->setOperation(c.operation);
    EXPECT_EQ(agents->validateAndTest(parameters.get()), c.expected);
  }
  agents->setOperation(OP_GREATEREQUALS);
  EXPECT_STREQ(agents->getDescriptionInternal().c_str(), "visible AGENT_CATEGORY_ALLY agents >= 3");
}

}  // namespace actorStateRequirementsTest
