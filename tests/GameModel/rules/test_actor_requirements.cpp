// Requirements on the acting object and its target: alive and doomed, range at and beyond its
// limit and with height alone, target kinds over a table of targets, NPC targets, line of sight
// without a room, block types with the caller's key, and energy.
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/rules/qenActorRequirements.h"
#include "GameModel/rules/qenCombatRequirements.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/views/qenBattleMarker.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/encounters/EncounterTestSupport.h"
#include "tests/GameModel/character/CharacterTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

namespace Zez::Qen {

// An actor or target whose side, kind, group and life the test sets.
class qenReqTestActor : public qenTestControlledObject {
  IG_DECLARE_CLASS(qenReqTestActor, qenTestControlledObject)

 public:
  igVec3f position;
  uint32_t side = 0;
  bool npc = false;
  bool player = false;
  bool alive = true;
  bool doomed = false;
  const qenControlledZoneObject* groupedWith = nullptr;

  igVec3f getPosition() const override { return position; }
  uint32_t getSideId() const override { return side; }
  bool isNPC() const override { return npc; }
  qenEnums::INTERACTION_TYPE getInteractionType() const override {
    return player ? qenEnums::INTERACTION_PLAYER : qenEnums::INTERACTION_NONE;
  }
  bool isAlive() const override { return alive; }
  bool isDoomed() const override { return doomed; }
  bool isSameGroup(const qenControlledZoneObject* other) const override { return other == groupedWith; }
};
IG_IMPLEMENT_CLASS(qenReqTestActor, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenReqTestActor)

// A ship whose grapple check answers as the test says.
class qenReqTestGrappler : public qenShipView {
  IG_DECLARE_CLASS(qenReqTestGrappler, qenShipView)

 public:
  qenEnums::AIM_ERROR answer = qenEnums::AIM_SUCCESS;
  qenEnums::AIM_ERROR canGrappleTarget(qenCombatantView*) override { return answer; }
};
IG_IMPLEMENT_CLASS(qenReqTestGrappler, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenReqTestGrappler)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace actorRequirementsTest {

template <class T>
igSmartPointer<T> made() {
  return T::_instantiateRef();
}

TEST(ActorRequirementsRegistration, EachClassHasItsBaseAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenReqAlive::getClassMetaSafe, "qenReqAlive", "qenRequirement", false, {"_allowDoomed:igBoolMetaField"}},
      {&qenReqTargetRange::getClassMetaSafe,
       "qenReqTargetRange",
       "qenNumericRequirement",
       false,
       {"_range:igFloatMetaField"}},
      {&qenReqTargetType::getClassMetaSafe,
       "qenReqTargetType",
       "qenRequirement",
       false,
       {"_targetType:igEnumMetaField", "_includeFriendlyNpcs:igBoolMetaField"}},
      {&qenReqTargetNPC::getClassMetaSafe, "qenReqTargetNPC", "qenRequirement", false, {}},
      {&qenReqLineOfSight::getClassMetaSafe, "qenReqLineOfSight", "qenRequirement", false, {}},
      {&qenReqBlockType::getClassMetaSafe,
       "qenReqBlockType",
       "qenRequirement",
       false,
       {"_blockType:igStringMetaField"}},
      {&qenReqCanGrapple::getClassMetaSafe, "qenReqCanGrapple", "qenRequirement", false, {}},
      {&qenReqEnergy::getClassMetaSafe, "qenReqEnergy", "qenNumericRequirement", false, {"_energy:igFloatMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  // The changed defaults.
  EXPECT_EQ(made<qenReqAlive>()->getDisplaySetting(), REQ_FAILURE_DISPLAY);
  EXPECT_TRUE(made<qenReqAlive>()->_allowDoomed);
  EXPECT_EQ(made<qenReqTargetRange>()->getOperation(), OP_LESSEQUALS);
  EXPECT_EQ(made<qenReqTargetType>()->getTargetType(), qenEnums::TARGET_MAX);
  EXPECT_EQ(made<qenReqBlockType>()->getDisplaySetting(), REQ_FAILURE_DISPLAY);
  EXPECT_EQ(made<qenReqEnergy>()->getOperation(), OP_GREATEREQUALS);
}

class ActorRequirements : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    actor = qenReqTestActor::_instantiateRef();
    parameters = qenRuleParametersCache::createContext();
    parameters->setControlledObj(actor.get());
  }
  void TearDown() override {
    parameters = nullptr;
    actor = nullptr;
    CharacterTest::TearDown();
  }
  igSmartPointer<qenReqTestActor> target(uint32_t side = 0) {
    igSmartPointer<qenReqTestActor> made = qenReqTestActor::_instantiateRef();
    made->side = side;
    return made;
  }

  igSmartPointer<qenReqTestActor> actor;
  igSmartPointer<qenRuleParameters> parameters;
};

TEST_F(ActorRequirements, AliveAcceptsADoomedActorUnlessToldNot) {
  igSmartPointer<qenReqAlive> alive = qenReqAlive::_instantiateRef();
  EXPECT_EQ(alive->test(parameters.get()), ErrorCode::None);
  actor->doomed = true;
  EXPECT_EQ(alive->test(parameters.get()), ErrorCode::None);
  alive->setAllowDoomed(false);
  EXPECT_EQ(alive->test(parameters.get()), ErrorCode::Dead);
  actor->alive = false;
  alive->setAllowDoomed(true);
  EXPECT_EQ(alive->test(parameters.get()), ErrorCode::Dead);
  parameters->setControlledObj(nullptr);
  EXPECT_EQ(alive->test(parameters.get()), ErrorCode::Dead);

  // The explanation's key takes the caller's prefix and the modifier, nothing else.
  alive->setNegated(true);
  alive->setDisplayKey("ignored");
  igSmartPointer<qenStringKeyDesc> text = alive->getLocalizedDescription(parameters.get(), ErrorCode::Dead, "target");
  EXPECT_STREQ(text->getFormat(), "requirements^qenReqAlive_target_NOT");
}

TEST_F(ActorRequirements, RangeIsHorizontalAndHoldsAtItsLimit) {
  igSmartPointer<qenReqTargetRange> range = qenReqTargetRange::_instantiateRef();
  range->setRange(1000.0f);  // 10 metres
  EXPECT_EQ(range->validateAndTest(parameters.get()), ErrorCode::AimNoTarget);
  EXPECT_EQ(range->test(parameters.get()), ErrorCode::AimNoTarget) << "tested without its validation";
  igSmartPointer<qenReqTestActor> other = target();
  parameters->setTargetObj(other.get());
  const struct {
    igVec3f at;
    Error expected;
  } cases[] = {{{1000.0f, 0.0f, 0.0f}, ErrorCode::None},
               {{600.0f, 0.0f, 800.0f}, ErrorCode::None},
               {{1001.0f, 0.0f, 0.0f}, ErrorCode::AimOutOfRange},
               {{0.0f, 5000.0f, 0.0f}, ErrorCode::None}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << "," << c.at.z);
    other->position = c.at;
    EXPECT_EQ(range->validateAndTest(parameters.get()), c.expected);
  }
  EXPECT_STREQ(range->getDescriptionInternal().c_str(),
               "Distance from controlled obj to target obj <= 1000.000000 meters");
  igSmartPointer<qenStringKeyDesc> text = qenStringKeyDesc::_instantiateRef();
  range->addLocalizedArgs(text.get(), parameters.get());
  ASSERT_EQ(text->getCount(), 1);
}

TEST_F(ActorRequirements, TargetKindsFollowTheSidesOfTheRoomManager) {
  igSmartPointer<qenTestCharacterRoomMgr> rooms = qenTestCharacterRoomMgr::_instantiateRef();
  igSmartPointer<qenRoomMgrBase> previousRooms(qenRoomMgrBase::getInstance());
  qenRoomMgrBase::setInstance(rooms.get());
  igSmartPointer<qenSideInfoList> sides = hostileSides({1u, 2u});
  ASSERT_TRUE(rooms->registerAllSides(sides.get()));
  actor->side = 1;

  igSmartPointer<qenReqTestActor> friendNpc = target(1);
  friendNpc->npc = true;
  igSmartPointer<qenReqTestActor> groupMate = target(1);
  actor->groupedWith = groupMate.get();
  igSmartPointer<qenReqTestActor> enemy = target(2);
  igSmartPointer<qenBattleMarker> marker = qenBattleMarker::_instantiateRef();
  struct Case {
    const char* name;
    qenEnums::SKILL_TARGET kind;
    bool friendlyNpcs;
    qenZoneObject* target;
    Error expected;
  };
  const Case cases[] = {
      {"self", qenEnums::TARGET_ENEMY, false, actor.get(), ErrorCode::AimSelfTarget},
      {"none", qenEnums::TARGET_ENEMY, false, nullptr, ErrorCode::AimNoTarget},
      {"default kind", qenEnums::TARGET_MAX, false, enemy.get(), ErrorCode::AimInvalidTarget},
      {"marker as enemy", qenEnums::TARGET_ENEMY, false, marker.get(), ErrorCode::None},
      {"marker as area enemy", qenEnums::TARGET_ALL_ENEMY, false, marker.get(), ErrorCode::AimInvalidTarget},
      {"enemy", qenEnums::TARGET_ALL_ENEMY, false, enemy.get(), ErrorCode::None},
      {"ally as enemy", qenEnums::TARGET_ENEMY, false, friendNpc.get(), ErrorCode::TargetMustBeEnemy},
      {"ally", qenEnums::TARGET_ALLY, false, friendNpc.get(), ErrorCode::None},
      {"enemy as ally", qenEnums::TARGET_ALL_ALLY, false, enemy.get(), ErrorCode::TargetMustBeAlly},
      {"group mate", qenEnums::TARGET_GROUP_MEMBER, false, groupMate.get(), ErrorCode::None},
      {"allied NPC outside the group", qenEnums::TARGET_GROUP_MEMBER, false, friendNpc.get(),
       ErrorCode::TargetMustBeGroup},
      {"allied NPC counted in", qenEnums::TARGET_GROUP_MEMBER, true, friendNpc.get(), ErrorCode::None},
      {"derelict", qenEnums::TARGET_DERELICT, false, enemy.get(), ErrorCode::None},
      {"area of the group", qenEnums::TARGET_ALL_GROUP, false, groupMate.get(), ErrorCode::AimInvalidTarget},
  };
  igSmartPointer<qenReqTargetType> kind = qenReqTargetType::_instantiateRef();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kind->setTargetType(c.kind);
    kind->setIncludeFriendlyNpcs(c.friendlyNpcs);
    parameters->setTargetObj(c.target);
    EXPECT_EQ(kind->validateAndTest(parameters.get()), c.expected);
  }
  parameters->setControlledObj(nullptr);
  parameters->setTargetObj(nullptr);
  EXPECT_EQ(kind->test(parameters.get()), ErrorCode::AimSelfTarget) << "neither object";
  kind->setTargetType(qenEnums::TARGET_ENEMY);
  EXPECT_STREQ(kind->getDescriptionInternal().c_str(), "Currently selected target is TARGET_ENEMY");
  qenRoomMgrBase::setInstance(previousRooms.get());
}

TEST_F(ActorRequirements, NPCTargetsAndTheirNegation) {
  igSmartPointer<qenReqTargetNPC> npcTarget = qenReqTargetNPC::_instantiateRef();
  igSmartPointer<qenReqTestActor> other = target();
  const struct {
    bool npc, player, negated, hasTarget;
    Error expected;
  } cases[] = {
      {true, false, false, true, ErrorCode::None},          {false, false, false, true, ErrorCode::TargetNotNPC},
      {false, false, true, true, ErrorCode::TargetNotPC},   {false, true, true, true, ErrorCode::None},
      {false, false, false, false, ErrorCode::AimNoTarget}, {false, false, true, false, ErrorCode::AimNoTarget},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.npc << c.player << c.negated << c.hasTarget);
    other->npc = c.npc;
    other->player = c.player;
    npcTarget->setNegated(c.negated);
    parameters->setTargetObj(c.hasTarget ? other.get() : nullptr);
    EXPECT_EQ(npcTarget->validateAndTest(parameters.get()), c.expected);
  }
}

TEST_F(ActorRequirements, LineOfSightNeedsAnActorATargetAndARoom) {
  igSmartPointer<qenReqLineOfSight> sight = qenReqLineOfSight::_instantiateRef();
  EXPECT_EQ(sight->validateAndTest(parameters.get()), ErrorCode::AimNoTarget);
  igSmartPointer<qenReqTestActor> other = target();
  parameters->setTargetObj(other.get());
  igSmartPointer<qenRoomMgrBase> previousRooms(qenRoomMgrBase::getInstance());
  qenRoomMgrBase::setInstance(nullptr);
  EXPECT_EQ(sight->validateAndTest(parameters.get()), ErrorCode::Generic) << "no room to look in";
  parameters->setControlledObj(nullptr);
  EXPECT_EQ(sight->validateAndTest(parameters.get()), ErrorCode::NoControlledObject);
  qenRoomMgrBase::setInstance(previousRooms.get());
}

TEST_F(ActorRequirements, BlockTypesAndEnergy) {
  qenGameEffectManager::init();
  igSmartPointer<qenBlockingEffectTemplate> anchored = qenBlockingEffectTemplate::_instantiateRef();
  anchored->setEffectType("Anchored");
  anchored->setMasterEffect(false);
  anchored->setBlockType("Move");
  qenGameEffectManager::getInstance()->getEffectTemplates()->append(anchored.get());

  igSmartPointer<qenReqBlockType> block = qenReqBlockType::_instantiateRef();
  EXPECT_EQ(block->validateAndTest(parameters.get()), ErrorCode::RequirementInvalid) << "no block type";
  block->setBlockType("Move");
  EXPECT_EQ(block->validateAndTest(parameters.get()), ErrorCode::MissingBlockType);
  block->setNegated(true);
  EXPECT_EQ(block->validateAndTest(parameters.get()), ErrorCode::None);
  ASSERT_NE(actor->getEffectContainer()->addEffect("Anchored"), nullptr);
  EXPECT_EQ(block->validateAndTest(parameters.get()), ErrorCode::HasBlockType);
  block->setNegated(false);
  EXPECT_EQ(block->validateAndTest(parameters.get()), ErrorCode::None);
  igSmartPointer<qenStringKeyDesc> text =
      block->getLocalizedDescription(parameters.get(), ErrorCode::HasBlockType, "activation");
  EXPECT_STREQ(text->getFormat(), "requirements^qenReqBlockType_activation");
  EXPECT_EQ(text->getCount(), 0) << "no arguments";
  EXPECT_STREQ(block->getDescriptionInternal().c_str(), "Has block type: Move");

  igSmartPointer<qenReqEnergy> energy = qenReqEnergy::_instantiateRef();
  energy->setEnergy(5.0f);
  EXPECT_EQ(energy->validateAndTest(parameters.get()), ErrorCode::NotEnoughEnergy) << "no energy at all";
  EXPECT_STREQ(energy->getDescriptionInternal().c_str(), "Controlled object has energy level >= 5 ");
  parameters->setControlledObj(nullptr);
  EXPECT_EQ(energy->validateAndTest(parameters.get()), ErrorCode::AimNoTarget);
  qenGameEffectManager::cleanup();
}

TEST_F(ActorRequirements, GrapplingKeepsEachAimFailureAndNeedsTheRequiredChance) {
  igSmartPointer<qenReqCanGrapple> grapple = qenReqCanGrapple::_instantiateRef();
  EXPECT_EQ(grapple->validateAndTest(parameters.get()), ErrorCode::RequirementInvalid) << "not a ship";
  igSmartPointer<qenReqTestGrappler> ship = qenReqTestGrappler::_instantiateRef();
  igSmartPointer<qenReqTestGrappler> prize = qenReqTestGrappler::_instantiateRef();
  igSmartPointer<qenCharacter> captain = makeCharacter();
  parameters->setCharacter(captain.get());
  parameters->setControlledObj(ship.get());
  parameters->setTargetObj(prize.get());

  ship->answer = qenEnums::AIM_OUT_OF_RANGE;
  EXPECT_EQ(grapple->validateAndTest(parameters.get()), ErrorCode::AimOutOfRange);
  igSmartPointer<qenStringKeyDesc> text =
      grapple->getLocalizedDescription(parameters.get(), ErrorCode::AimOutOfRange, "activation");
  EXPECT_STREQ(text->getFormat(), "requirements^qenReqCanGrapple_AimOutOfRange");

  ship->answer = qenEnums::AIM_SUCCESS;
  igSmartPointer<qenCombatConfig> previousConfig = g_pCombatConfig;
  g_pCombatConfig = nullptr;
  EXPECT_EQ(grapple->validateAndTest(parameters.get()), ErrorCode::None) << "neutral ships: a certain grapple";
  g_pCombatConfig = qenCombatConfig::_instantiateRef();
  g_pCombatConfig->_grappling_RequiredChance = 101;
  g_pCombatConfig->_grappling_AlwaysSucceedChance = 100;
  EXPECT_EQ(grapple->validateAndTest(parameters.get()), ErrorCode::AimChanceTooLow);
  g_pCombatConfig = previousConfig;
  parameters->setControlledObj(nullptr);
  parameters->setTargetObj(nullptr);
}

}  // namespace actorRequirementsTest
