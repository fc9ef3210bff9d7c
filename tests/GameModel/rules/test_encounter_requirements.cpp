// Requirements on the encounter: sides found through the current encounter and kept, prefixes
// that rename them, agent counts compared, the actor's side, ad hoc battles, difficulty, age,
// encounter-specific ships and the two kinds decided only by the servers.
#include <cstring>
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/rules/qenEncounterRequirements.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "NetBase/transport/PackedData.h"
#include "CharacterRuleTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// An encounter with the sides the test gives it; counts its side look-ups.
class qenTestSidedEncounter : public qenEncounter {
  IG_DECLARE_CLASS(qenTestSidedEncounter, qenEncounter)

 public:
  std::vector<igSmartPointer<qenEncounterSide>> sides;
  int lookups = 0;
  qenEncounterSide* findEncounterSide(const char* name) override {
    ++lookups;
    for (const auto& side : sides)
      if (std::strcmp(side->getSideName(), name ? name : "") == 0) return side.get();
    return nullptr;
  }
};
IG_IMPLEMENT_CLASS(qenTestSidedEncounter, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestSidedEncounter)

}  // namespace Zez::Qen

namespace encounterRequirementsTest {

class EncounterRequirements : public CharacterRuleTest {
 protected:
  void SetUp() override {
    CharacterRuleTest::SetUp();
    saved = qenEncounter::s_encounter;
    qenEncounter::s_encounter = nullptr;
  }
  void TearDown() override {
    qenEncounter::s_encounter = saved;
    CharacterRuleTest::TearDown();
  }

  // A side named `name` with `agents` agents on it.
  static igSmartPointer<qenEncounterSide> side(const char* name, int agents) {
    igSmartPointer<qenEncounterSide> made = qenEncounterSide::_instantiateRef();
    made->setSideName(name);
    made->setSideNameID(makeStringID(name));
    for (int k = 0; k < agents; ++k)
      made->getAgents()->append(igSmartPointer<qenContextObj>(qenContextObj::_instantiateRef()).get());
    return made;
  }

  // The current encounter, with these sides.
  qenTestSidedEncounter* begin(std::vector<igSmartPointer<qenEncounterSide>> sides) {
    igSmartPointer<qenTestSidedEncounter> encounter = qenTestSidedEncounter::_instantiateRef();
    encounter->sides = std::move(sides);
    qenEncounter::s_encounter = encounter.get();
    return encounter.get();
  }

  // The zone's name and its encounter information.
  qenEncounterInfo* zone(const char* name) {
    enterPortOf(qenEnums::ENGLAND);
    rooms->setZoneName(name);
    return rooms->getInfo();
  }

  static igSmartPointer<qenStringKeyDesc> explain(qenRequirement* requirement) {
    return requirement->getLocalizedDescription(nullptr, ErrorCode::None, nullptr);
  }

  igSmartPointer<qenEncounter> saved;
};

TEST_F(EncounterRequirements, SidesAreFoundOnceAnEncounterHasThemAndKept) {
  igSmartPointer<qenReqEncounterSideCompare> compare = qenReqEncounterSideCompare::_instantiateRef();
  compare->setSideNameA("Blue");
  compare->setSideNameB("Red");
  compare->setOperation(OP_EQUALS);
  igSmartPointer<qenReqEncounterSideCount> count = qenReqEncounterSideCount::_instantiateRef();
  count->setSideName("Blue");
  count->setSideCount(2);
  igSmartPointer<qenReqEncounterSide> onSide = qenReqEncounterSide::_instantiateRef();
  onSide->setSideName("Blue");
  const std::vector<qenRequirement*> all = {compare.get(), count.get(), onSide.get()};

  // No encounter yet: every side requirement is invalid.
  for (qenRequirement* requirement : all) {
    EXPECT_EQ(requirement->validate(context.get()), ErrorCode::RequirementInvalid) << requirement->getMeta()->getName();
  }
  // An encounter without a Red side still leaves the comparison invalid.
  qenTestSidedEncounter* first = begin({side("Blue", 2)});
  EXPECT_EQ(compare->validate(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(count->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(onSide->validate(context.get()), ErrorCode::None);
  const igSmartPointer<qenEncounterSide> firstBlue = first->sides[0];
  EXPECT_EQ(compare->getSideA(), firstBlue.get());
  EXPECT_EQ(compare->getSideB(), nullptr);

  // A later encounter is asked only for what was not found.
  qenTestSidedEncounter* second = begin({side("Blue", 9), side("Red", 2)});
  EXPECT_EQ(compare->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(second->lookups, 1);
  EXPECT_EQ(compare->getSideA(), firstBlue.get());
  EXPECT_EQ(compare->getSideB(), second->sides[1].get());
  EXPECT_EQ(compare->validateAndTest(context.get()), ErrorCode::None);  // 2 == 2
  EXPECT_EQ(count->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(count->getSide(), firstBlue.get());
}

TEST_F(EncounterRequirements, APrefixRenamesTheSidesAndDropsTheKeptOnes) {
  begin({side("Blue", 1), side("Red", 1), side("I7_Blue", 3), side("I7_", 4)});
  struct Case {
    const char* prefix;
    const char* nameA;
    const char* nameB;
    bool kept;  // the sides found before are still held
    int countA;
  } cases[] = {
      {nullptr, "Blue", "Red", true, 1},
      {"", "Blue", "Red", true, 1},
      {"I7_", "I7_Blue", "I7_Red", false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix ? c.prefix : "(null)");
    igSmartPointer<qenReqEncounterSideCompare> compare = qenReqEncounterSideCompare::_instantiateRef();
    compare->setSideNameA("Blue");
    compare->setSideNameB("Red");
    ASSERT_EQ(compare->validate(context.get()), ErrorCode::None);
    qenEncounterSide* before = compare->getSideA();
    compare->prefixNames(c.prefix);
    EXPECT_STREQ(compare->getSideNameA(), c.nameA);
    EXPECT_STREQ(compare->getSideNameB(), c.nameB);
    EXPECT_EQ(compare->getSideA() == before, c.kept);
    ASSERT_NE(compare->getSideA(), nullptr);  // found again at once
    EXPECT_EQ(compare->getSideA()->countSideAgents(nullptr), c.countA);
  }
  // An empty name takes the prefix alone; the one-side kinds rename the same way.
  igSmartPointer<qenReqEncounterSideCount> count = qenReqEncounterSideCount::_instantiateRef();
  count->setSideCount(4);
  count->setOperation(OP_EQUALS);
  count->prefixNames("I7_");
  EXPECT_STREQ(count->getSideName(), "I7_");
  EXPECT_EQ(count->validateAndTest(context.get()), ErrorCode::None);
  igSmartPointer<qenReqEncounterSide> onSide = qenReqEncounterSide::_instantiateRef();
  onSide->setSideName("Red");
  EXPECT_EQ(onSide->validate(context.get()), ErrorCode::None);
  onSide->prefixNames("I7_");
  EXPECT_STREQ(onSide->getSideName(), "I7_Red");
  EXPECT_EQ(onSide->getSide(), nullptr);  // no such side: dropped, not found
  EXPECT_EQ(onSide->validate(context.get()), ErrorCode::RequirementInvalid);
}

TEST_F(EncounterRequirements, AKeptSideNeverTravelsWithTheRequirement) {
  begin({side("Blue", 2)});
  igSmartPointer<qenReqEncounterSideCount> count = qenReqEncounterSideCount::_instantiateRef();
  count->setSideName("Blue");
  count->setSideCount(2);
  count->setOperation(OP_EQUALS);
  ASSERT_EQ(count->validate(context.get()), ErrorCode::None);
  igSmartPointer<qenRequirementList> sent = qenRequirementList::_instantiateRef();
  sent->append(count.get());
  CPackedData packet;
  sent->pack(&packet);
  CPackedData reader(packet.data(), packet.size());
  igSmartPointer<qenRequirementList> received = qenRequirementList::_instantiateRef();
  received->unpack(&reader);
  EXPECT_FALSE(reader.getReadErrorFlag());
  ASSERT_EQ(received->getCount(), 1);
  auto* read = qenReqEncounterSideCount::dynamicCast(received->get(0));
  ASSERT_NE(read, nullptr);
  EXPECT_STREQ(read->getSideName(), "Blue");
  EXPECT_EQ(read->getSideCount(), 2);
  EXPECT_EQ(read->getSide(), nullptr);
  EXPECT_EQ(received->test(context.get(), REQ_UNKNOWN), ErrorCode::None);  // found again here
}

TEST_F(EncounterRequirements, SideCountsCompareUnderEveryOperation) {
  begin({side("Blue", 2), side("Red", 2), side("Green", 3)});
  struct Case {
    OPERATION operation;
    Error equal;  // Blue against Red (2, 2)
    Error fewer;  // Blue against Green (2, 3)
  } cases[] = {
      {OP_EQUALS, ErrorCode::None, ErrorCode::WrongSideCount},
      {OP_NOTEQUALS, ErrorCode::WrongSideCount, ErrorCode::None},
      {OP_LESS, ErrorCode::WrongSideCount, ErrorCode::None},
      {OP_LESSEQUALS, ErrorCode::None, ErrorCode::None},
      {OP_GREATER, ErrorCode::WrongSideCount, ErrorCode::WrongSideCount},
      {OP_GREATEREQUALS, ErrorCode::None, ErrorCode::WrongSideCount},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(qenNumericRequirement::getOperationString(c.operation));
    for (const char* other : {"Red", "Green"}) {
      igSmartPointer<qenReqEncounterSideCompare> compare = qenReqEncounterSideCompare::_instantiateRef();
      compare->setSideNameA("Blue");
      compare->setSideNameB(other);
      compare->setOperation(c.operation);
      EXPECT_EQ(compare->validateAndTest(context.get()), std::strcmp(other, "Red") == 0 ? c.equal : c.fewer);
    }
    igSmartPointer<qenReqEncounterSideCount> count = qenReqEncounterSideCount::_instantiateRef();
    count->setSideName("Blue");
    count->setSideCount(3);
    count->setOperation(c.operation);
    EXPECT_EQ(count->validateAndTest(context.get()), c.fewer);
    count->setSideCount(-1);  // unset: invalid whatever the operation
    EXPECT_EQ(count->validateAndTest(context.get()), ErrorCode::RequirementInvalid);
  }
  igSmartPointer<qenReqEncounterSideCompare> described = qenReqEncounterSideCompare::_instantiateRef();
  described->setSideNameA("Blue");
  described->setSideNameB("Green");
  described->setOperation(OP_LESS);
  EXPECT_STREQ(described->getDescription(), "Encounter side Blue < Green");
  EXPECT_STREQ(described->getTextKey(), "requirements^qenReqEncounterSideCompare_LT");
  ASSERT_EQ(described->validate(context.get()), ErrorCode::None);
  EXPECT_STREQ(explain(described.get())->findByName("REQVALUE")->getFormat(), "3");
  igSmartPointer<qenReqEncounterSideCount> counted = qenReqEncounterSideCount::_instantiateRef();
  counted->setSideName("Red");
  counted->setSideCount(5);
  counted->setOperation(OP_EQUALS);
  EXPECT_STREQ(counted->getDescription(), "Encounter side Red == 5");
}

TEST_F(EncounterRequirements, TheActorMustFightOnTheSideOfItsCaptain) {
  begin({side("Blue", 1), side("Red", 1)});
  igSmartPointer<qenReqEncounterSide> onBlue = qenReqEncounterSide::_instantiateRef();
  onBlue->setSideName("Blue");
  ASSERT_NE(character->getCaptainInfo(), nullptr);
  character->getCaptainInfo()->setSideId(makeStringID("Blue"));
  EXPECT_EQ(onBlue->validateAndTest(context.get()), ErrorCode::None);
  character->getCaptainInfo()->setSideId(makeStringID("Red"));
  EXPECT_EQ(onBlue->validateAndTest(context.get()), ErrorCode::WrongSide);
  EXPECT_STREQ(onBlue->getDescription(), "Is on encounter side Blue");

  // What validation demands is checked by the test too when it is called alone.
  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(onBlue->validate(nobody.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(onBlue->test(nobody.get()), ErrorCode::RequirementInvalid);
  character->setCaptainInfo(nullptr);
  EXPECT_EQ(onBlue->test(context.get()), ErrorCode::RequirementInvalid);
  igSmartPointer<qenReqEncounterSide> unresolved = qenReqEncounterSide::_instantiateRef();
  unresolved->setSideName("Green");
  EXPECT_EQ(unresolved->test(context.get()), ErrorCode::RequirementInvalid);
  igSmartPointer<qenReqEncounterSideCompare> compare = qenReqEncounterSideCompare::_instantiateRef();
  EXPECT_EQ(compare->test(context.get()), ErrorCode::RequirementInvalid);
  igSmartPointer<qenReqEncounterSideCount> count = qenReqEncounterSideCount::_instantiateRef();
  count->setNegated(true);
  EXPECT_EQ(count->test(context.get()), ErrorCode::None) << "negated, an invalid test counts as failed";
}

TEST_F(EncounterRequirements, AdHocTypeChecksTheZoneBeforeThePvPFlag) {
  struct Case {
    const char* zone;
    bool pvp;
    ADHOC_TYPE type;
    Error expected;
  } cases[] = {
      {"AdHoc_3", false, ADHOC_PVE, ErrorCode::None},
      {"AdHoc_3", true, ADHOC_PVE, ErrorCode::EncounterInvalidType},
      {"AdHoc_3", true, ADHOC_PVP, ErrorCode::None},
      {"AdHoc_3", false, ADHOC_PVP, ErrorCode::EncounterInvalidType},
      {"Mission_3", false, ADHOC_PVE, ErrorCode::EncounterInvalidType},
      {"AdHoc_3", false, ADHOC_UNKNOWN, ErrorCode::RequirementInvalid},
  };
  igSmartPointer<qenReqAdHocType> requirement = qenReqAdHocType::_instantiateRef();
  EXPECT_EQ(requirement->getType(), qenEnums::ZONE_ADHOC);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + (c.pvp ? " pvp" : " pve"));
    zone(c.zone)->setPvP(c.pvp);
    requirement->setAdhocType(c.type);
    EXPECT_EQ(requirement->validateAndTest(context.get()), c.expected);
  }
  requirement->setAdhocType(ADHOC_PVE);
  EXPECT_STREQ(requirement->getDescription(), "Ah-hoc type is ADHOC_PVE");
  igSmartPointer<qenStringKeyDesc> description = explain(requirement.get());
  ASSERT_NE(description->findByName("ZONE_TYPE"), nullptr);
  EXPECT_STREQ(description->findByName("ZONE_TYPE")->getFormat(), "Location_ADHOC_PVE");
  requirement->setType(qenEnums::ZONE_UNKNOWN);
  EXPECT_EQ(requirement->validate(context.get()), ErrorCode::RequirementInvalid);
}

TEST_F(EncounterRequirements, DifficultyIsInvalidUntilSetAndShownCountedFromOne) {
  igSmartPointer<qenReqEncounterDifficulty> requirement = qenReqEncounterDifficulty::_instantiateRef();
  requirement->setDifficulty(1);
  requirement->setOperation(OP_GREATEREQUALS);
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::RequirementInvalid);  // no information
  EXPECT_EQ(requirement->test(context.get()), ErrorCode::RequirementInvalid);
  qenEncounterInfo* info = zone("Mission_1");
  EXPECT_EQ(info->getDifficulty(), -1);
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::RequirementInvalid);
  info->setDifficulty(0);
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::Generic);
  igSmartPointer<qenStringKeyDesc> description = explain(requirement.get());
  ASSERT_NE(description->findByName("Difficulty"), nullptr);
  EXPECT_STREQ(description->findByName("Difficulty")->getFormat(), "W_Mission_Difficulty_Level1");
  EXPECT_TRUE(description->findByName("Difficulty")->getIsKey());
  EXPECT_STREQ(description->findByName("REQVALUE")->getFormat(), "1");
  info->setDifficulty(2);
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::None);
  EXPECT_STREQ(requirement->getDescription(), "Difficulty >= 1");
}

TEST_F(EncounterRequirements, AgeIsTheGlobalTimeSinceTheStartShownInWholeSeconds) {
  igSmartPointer<qenReqEncounterAge> requirement = qenReqEncounterAge::_instantiateRef();
  requirement->setAge(90.7f);
  requirement->setOperation(OP_LESSEQUALS);
  zone("");
  EXPECT_EQ(requirement->validate(context.get()), ErrorCode::RequirementInvalid);  // zone type unknown
  qenEncounterInfo* info = zone("PCaribbean");
  info->setStartTime(1000.0f);
  struct Case {
    int64_t nowMs;
    Error expected;
  } cases[] = {{1000000, ErrorCode::None}, {1090600, ErrorCode::None}, {1090800, ErrorCode::EncounterInvalidAge}};
  for (const Case& c : cases) {
    setClock(c.nowMs);
    EXPECT_EQ(requirement->validateAndTest(context.get()), c.expected) << c.nowMs;
  }
  EXPECT_STREQ(requirement->getDescription(), "Encounter is no more than 90.7 second old");
  igSmartPointer<qenStringKeyDesc> description = explain(requirement.get());
  const qenStringKeyDesc* period = description->findByName("REQVALUE");
  ASSERT_NE(period, nullptr);
  EXPECT_STREQ(period->getFormat(), "dhm_format_MIN_exact1");  // 90 s, seconds not shown
  ASSERT_NE(period->findByName("_SEC"), nullptr);
  EXPECT_STREQ(period->findByName("_SEC")->getFormat(), "30");
}

TEST_F(EncounterRequirements, AnEncounterShipCountsOnlyOutsideASkirmish) {
  igSmartPointer<qenReqEncounterCombatant> requirement = qenReqEncounterCombatant::_instantiateRef();
  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(requirement->validate(nobody.get()), ErrorCode::Generic);
  EXPECT_EQ(requirement->test(nobody.get()), ErrorCode::Generic);
  zone("PCaribbean")->setEncounterName("PCaribbean");
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::Generic);  // no such ship
  ASSERT_NE(character->getGarage(), nullptr);
  character->getGarage()->setValetCombatant(igSmartPointer<qenCombatant>(qenCombatant::_instantiateRef()).get());
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::None);
  rooms->getInfo()->setEncounterName("Skirmish_1");
  EXPECT_EQ(requirement->validateAndTest(context.get()), ErrorCode::Generic);
}

TEST_F(EncounterRequirements, RankAndRespawnAreLeftToTheServers) {
  igSmartPointer<qenReqVictoryRank> rank = qenReqVictoryRank::_instantiateRef();
  rank->setNation(qenEnums::FRANCE);
  rank->setRank(RANK_SECOND);
  EXPECT_EQ(rank->getOperation(), OP_GREATEREQUALS);
  EXPECT_EQ(rank->validateAndTest(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(rank->test(context.get()), ErrorCode::Generic);  // the value is always 0
  EXPECT_STREQ(rank->getDescription(), "rank(nation:FRANCE) >= 2");
  igSmartPointer<qenReqCanRespawn> respawn = qenReqCanRespawn::_instantiateRef();
  EXPECT_EQ(respawn->validateAndTest(context.get()), ErrorCode::Generic);
}

}  // namespace encounterRequirementsTest
