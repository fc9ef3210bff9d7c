// The bounty requirements on a defeated opponent: shapes, defaults and descriptions, validation
// without a victory parameter, the adjective search over a sorted list, and each kind's test.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/missions/qenVictoryParameter.h"
#include "GameModel/rules/qenBountyRequirements.h"
#include "RuleTestSupport.h"
#include "platform/engine/core/igStringRefList.h"

using namespace Zez;
using namespace Zez::Qen;

namespace bountyRequirementsTest {

TEST(BountyRequirements, EveryKindIsAMissionRequirementWithItsFieldsDefaultsAndDescription) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenReqBountyAdjective::getClassMetaSafe,
       "qenReqBountyAdjective",
       "qenRequirement",
       false,
       {"_adjective:igStringMetaField"}},
      {&qenReqBountyFaction::getClassMetaSafe,
       "qenReqBountyFaction",
       "qenRequirement",
       false,
       {"_factionName:igStringMetaField"}},
      {&qenReqBountyNation::getClassMetaSafe,
       "qenReqBountyNation",
       "qenRequirement",
       false,
       {"_nation:igEnumMetaField"}},
      {&qenReqBountyPlayer::getClassMetaSafe, "qenReqBountyPlayer", "qenRequirement", false, {}},
      {&qenReqBountyActorType::getClassMetaSafe,
       "qenReqBountyActorType",
       "qenRequirement",
       false,
       {"_controlType:igEnumMetaField"}},
      {&qenReqBountyPlayerLevel::getClassMetaSafe,
       "qenReqBountyPlayerLevel",
       "qenNumericRequirement",
       false,
       {"_level:igIntMetaField"}},
      {&qenReqBountyShipLevel::getClassMetaSafe,
       "qenReqBountyShipLevel",
       "qenNumericRequirement",
       false,
       {"_level:igIntMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  // Made by class name as static data makes them: defaults and the fixed English description.
  const struct {
    const char* name;
    const char* description;
  } rows[] = {
      {"qenReqBountyAdjective", "Adj="},
      {"qenReqBountyFaction", "Faction="},
      {"qenReqBountyNation", "Nation=UNKNOWN_NATION"},
      {"qenReqBountyPlayer", "Player"},
      {"qenReqBountyActorType", "ControlType=ACTOR_NONE"},
      {"qenReqBountyPlayerLevel", "Player level >= 1"},
      {"qenReqBountyShipLevel", "Ship level >= 1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    igMetaObject* meta = igMetaObject::findByName(row.name);
    ASSERT_NE(meta, nullptr);
    igSmartPointer<qenRequirement> made =
        igSmartPointer<qenRequirement>::adopt(qenRequirement::dynamicCast(meta->createInstance()));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getRequirementType(), REQ_MISSION);
    EXPECT_STREQ(made->getDescription().c_str(), row.description);
  }
}

class BountyRequirementTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
  }
  // The context a kill of this opponent builds.
  static igSmartPointer<qenRuleParameters> contextOf(qenVictoryParameter* victory) { return victory->buildRuleParam(); }
};

TEST_F(BountyRequirementTest, NothingValidatesWithoutAVictoryParameterOrWithItsFieldUnset) {
  igSmartPointer<qenRuleParameters> none = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenVictoryParameter> victory = qenVictoryParameter::_instantiateRef();
  igSmartPointer<qenRuleParameters> kill = contextOf(victory.get());

  igSmartPointer<qenReqBountyAdjective> adjective = qenReqBountyAdjective::_instantiateRef();
  igSmartPointer<qenReqBountyFaction> faction = qenReqBountyFaction::_instantiateRef();
  igSmartPointer<qenReqBountyNation> nation = qenReqBountyNation::_instantiateRef();
  igSmartPointer<qenReqBountyPlayer> player = qenReqBountyPlayer::_instantiateRef();
  igSmartPointer<qenReqBountyActorType> actor = qenReqBountyActorType::_instantiateRef();
  igSmartPointer<qenReqBountyPlayerLevel> level = qenReqBountyPlayerLevel::_instantiateRef();
  igSmartPointer<qenReqBountyShipLevel> ship = qenReqBountyShipLevel::_instantiateRef();
  struct Row {
    qenRequirement* requirement;
    Error unset;  // with a victory parameter and the requirement's own field at its default
  };
  const Row rows[] = {
      {adjective.get(), ErrorCode::RequirementInvalid},
      {faction.get(), ErrorCode::RequirementInvalid},
      {nation.get(), ErrorCode::RequirementInvalid},
      {player.get(), ErrorCode::None},
      {actor.get(), ErrorCode::None},
      {level.get(), ErrorCode::None},
      {ship.get(), ErrorCode::None},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.requirement->getMeta()->getName());
    EXPECT_EQ(row.requirement->validate(none.get()), ErrorCode::RequirementInvalid);
    EXPECT_EQ(row.requirement->validate(nullptr), ErrorCode::RequirementInvalid);
    EXPECT_EQ(row.requirement->validate(kill.get()), row.unset);
  }
  adjective->setAdjective("brave");
  faction->setFactionName("Navy");
  nation->setNation(qenEnums::SPAIN);
  for (qenRequirement* set : {static_cast<qenRequirement*>(adjective.get()),
                              static_cast<qenRequirement*>(faction.get()), static_cast<qenRequirement*>(nation.get())})
    EXPECT_EQ(set->validate(kill.get()), ErrorCode::None);
  level->setLevel(0);
  ship->setLevel(0);
  EXPECT_EQ(level->validate(kill.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(ship->validate(kill.get()), ErrorCode::RequirementInvalid);
}

TEST_F(BountyRequirementTest, AnAdjectiveIsFoundAtEveryPlaceOfASortedListOfAnyLength) {
  const std::vector<std::string> all = {"bold", "cruel", "dread", "grim", "mad", "old", "rich"};
  igSmartPointer<qenReqBountyAdjective> requirement = qenReqBountyAdjective::_instantiateRef();
  for (size_t n = 0; n <= all.size(); ++n) {
    igSmartPointer<qenVictoryParameter> victory = qenVictoryParameter::_instantiateRef();
    // Added backwards: the context sorts them.
    for (size_t i = n; i-- > 0;) victory->addAdjective(all[i].c_str());
    igSmartPointer<qenRuleParameters> kill = contextOf(victory.get());
    for (size_t i = 0; i < n; ++i) {
      requirement->setAdjective(all[i].c_str());
      EXPECT_EQ(requirement->test(kill.get()), ErrorCode::None) << all[i] << " of " << n;
    }
    // Before the first, between two, after the last.
    for (const char* absent : {"able", "dark", "zany", "rich!"}) {
      requirement->setAdjective(absent);
      EXPECT_EQ(requirement->test(kill.get()), ErrorCode::Generic) << absent << " of " << n;
    }
  }
  // The search trusts the order: a list filled without sorting can hide what it holds.
  igSmartPointer<qenRuleParameters> unsorted = qenRuleParameters::_instantiateRef();
  for (const char* adjective : {"zeta", "alpha", "mid"}) unsorted->getAdjectives()->append(adjective);
  requirement->setAdjective("zeta");
  EXPECT_EQ(requirement->test(unsorted.get()), ErrorCode::Generic);
  requirement->setAdjective("alpha");
  EXPECT_EQ(requirement->test(unsorted.get()), ErrorCode::None);
  EXPECT_STREQ(requirement->getDescription().c_str(), "Adj=alpha");
}

TEST_F(BountyRequirementTest, TheFactionIsThePersonasIgnoringLetterCase) {
  addClass(218, qenPersona::getClassMetaSafe(), true);
  igSmartPointer<qenPersona> admiral = qenPersona::_instantiateRef();
  admiral->setName("Admiral");
  admiral->setFactionName("Royal Navy");
  ASSERT_EQ(admiral->addToDatabase(-1), ErrorCode::None);
  igSmartPointer<qenVictoryParameter> known = qenVictoryParameter::_instantiateRef();
  known->setPersonaName("Admiral");
  igSmartPointer<qenVictoryParameter> unknown = qenVictoryParameter::_instantiateRef();
  unknown->setPersonaName("Deckhand");
  igSmartPointer<qenRuleParameters> withPersona = contextOf(known.get());
  igSmartPointer<qenRuleParameters> withoutPersona = contextOf(unknown.get());

  igSmartPointer<qenReqBountyFaction> faction = qenReqBountyFaction::_instantiateRef();
  faction->setFactionName("ROYAL navy");
  EXPECT_EQ(faction->validateAndTest(withPersona.get()), ErrorCode::None);
  EXPECT_EQ(faction->validateAndTest(withoutPersona.get()), ErrorCode::Generic);
  faction->setFactionName("Royal");
  EXPECT_EQ(faction->validateAndTest(withPersona.get()), ErrorCode::Generic);
  EXPECT_STREQ(faction->getDescription().c_str(), "Faction=Royal");
  admiral->removeFromDatabase();
}

TEST_F(BountyRequirementTest, NationPlayerActorAndLevelsCompareTheVictoryParameter) {
  igSmartPointer<qenVictoryParameter> victory = qenVictoryParameter::_instantiateRef();
  igSmartPointer<qenRuleParameters> kill = contextOf(victory.get());
  igSmartPointer<qenReqBountyNation> nation = qenReqBountyNation::_instantiateRef();
  nation->setNation(qenEnums::FRANCE);
  igSmartPointer<qenReqBountyPlayer> player = qenReqBountyPlayer::_instantiateRef();
  igSmartPointer<qenReqBountyActorType> actor = qenReqBountyActorType::_instantiateRef();
  igSmartPointer<qenReqBountyPlayerLevel> level = qenReqBountyPlayerLevel::_instantiateRef();
  igSmartPointer<qenReqBountyShipLevel> ship = qenReqBountyShipLevel::_instantiateRef();
  ship->setLevel(10);
  ship->setOperation(OP_LESS);
  struct Case {
    qenEnums::Nation nation;
    bool isPlayer;
    qenEnums::ACTOR_TYPE actor;
    int32_t level, shipLevel;
    bool nationPasses, playerPasses, actorPasses, levelPasses, shipPasses;
  };
  const Case cases[] = {
      // The defaults: an unknown opponent; the actor requirement left at "none" takes only "none".
      {qenEnums::UNKNOWN_NATION, false, qenEnums::ACTOR_NONE, 0, 0, false, false, true, false, true},
      {qenEnums::FRANCE, true, qenEnums::ACTOR_SHIP, 1, 9, true, true, false, true, true},
      {qenEnums::SPAIN, false, qenEnums::ACTOR_FORT, 40, 10, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    victory->setNation(c.nation);
    victory->setIsPlayer(c.isPlayer);
    victory->setControlType(c.actor);
    victory->setLevel(c.level);
    victory->setShipLevel(c.shipLevel);
    auto passes = [&](qenRequirement* r) { return r->validateAndTest(kill.get()) == ErrorCode::None; };
    EXPECT_EQ(passes(nation.get()), c.nationPasses);
    EXPECT_EQ(passes(player.get()), c.playerPasses);
    EXPECT_EQ(passes(actor.get()), c.actorPasses);
    EXPECT_EQ(passes(level.get()), c.levelPasses);
    EXPECT_EQ(passes(ship.get()), c.shipPasses);
  }
  EXPECT_STREQ(nation->getDescription().c_str(), "Nation=FRANCE");
  EXPECT_STREQ(ship->getDescription().c_str(), "Ship level < 10");
  // Negated, the last kill (not a player's) passes.
  player->setNegated(true);
  EXPECT_EQ(player->validateAndTest(kill.get()), ErrorCode::None);
}

TEST_F(BountyRequirementTest, TheyTravelInARequirementListWithTheirFields) {
  igSmartPointer<qenReqBountyAdjective> adjective = qenReqBountyAdjective::_instantiateRef();
  adjective->setAdjective("cursed");
  igSmartPointer<qenReqBountyShipLevel> ship = qenReqBountyShipLevel::_instantiateRef();
  ship->setLevel(7);
  ship->setOperation(OP_EQUALS);
  igSmartPointer<qenRequirementList> list = qenRequirementList::_instantiateRef();
  list->append(adjective.get());
  list->append(ship.get());
  CPackedData packed;
  list->pack(&packed);
  igSmartPointer<qenRequirementList> read = qenRequirementList::_instantiateRef();
  CPackedData in(packed.data(), static_cast<int>(packed.size()));
  read->unpack(&in);
  ASSERT_EQ(read->getCount(), 2);
  auto* adjectiveRead = qenReqBountyAdjective::dynamicCast(read->get(0));
  auto* shipRead = qenReqBountyShipLevel::dynamicCast(read->get(1));
  ASSERT_TRUE(adjectiveRead && shipRead);
  EXPECT_STREQ(adjectiveRead->getAdjective(), "cursed");
  EXPECT_EQ(shipRead->getLevel(), 7);
  EXPECT_EQ(shipRead->getOperation(), OP_EQUALS);
}

}  // namespace bountyRequirementsTest
