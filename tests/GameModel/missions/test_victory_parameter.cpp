// Victory parameters: their adjectives, their packed bytes and read-back, and the evaluation
// context they build for bounty rules.
#include <string>

#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/missions/qenVictoryParameter.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igStringRefList.h"
#include "tests/GameModel/missions/MissionTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using missionTest::MissionTest;

namespace victoryParameterTest {

class VictoryParameterTest : public MissionTest {};

std::string listOf(const igStringRefList* list) {
  std::string out;
  for (int i = 0; list && i < list->getCount(); ++i) out += std::string(i ? "," : "") + list->get(i);
  return out;
}

TEST_F(VictoryParameterTest, AdjectivesAreHeldOnceAndFoundInAnyLetterCase) {
  igSmartPointer<qenVictoryParameter> victory = qenVictoryParameter::_instantiateRef();
  victory->addAdjective("Cruel");
  victory->addAdjective("Rich");
  victory->addAdjective("Cruel");
  EXPECT_EQ(listOf(victory->getPersonaAdjectives()), "Cruel,Rich");
  EXPECT_TRUE(victory->findPersonaAdjective("cRUEL"));
  EXPECT_TRUE(victory->findPersonaAdjective("rich"));
  EXPECT_FALSE(victory->findPersonaAdjective("Cruelest"));
  EXPECT_FALSE(victory->findPersonaAdjective(nullptr));
}

TEST_F(VictoryParameterTest, ItPacksItsNineFieldsInOrderAndReadsThemBack) {
  igSmartPointer<qenVictoryParameter> fresh = qenVictoryParameter::_instantiateRef();
  CPackedData packedFresh;
  fresh->pack(&packedFresh);
  const int32_t minusOne = -1;
  CPackedData expectedFresh;
  expectedFresh.PutUint16(0);  // no adjectives
  expectedFresh.PutString("");
  for (int32_t value : {0, 0, minusOne}) expectedFresh.PutData(&value, 4);  // levels, nation
  const uint8_t no = 0, yes = 1;
  expectedFresh.PutData(&no, 1);
  for (int32_t value : {minusOne, 0}) expectedFresh.PutData(&value, 4);  // control type, experience
  expectedFresh.PutData(&yes, 1);                                        // makes unrest
  EXPECT_EQ(GameModelTest::bytesOf(packedFresh), GameModelTest::bytesOf(expectedFresh));

  igSmartPointer<qenVictoryParameter> kill = qenVictoryParameter::_instantiateRef();
  kill->addAdjective("brave");
  kill->addAdjective("old");
  kill->setPersonaName("Kidd");
  kill->setLevel(12);
  kill->setShipLevel(3);
  kill->setNation(qenEnums::PIRATE);
  kill->setIsPlayer(true);
  kill->setControlType(qenEnums::ACTOR_SHIP);
  kill->setXpAwarded(250);
  kill->setMakeUnrest(false);
  CPackedData packed;
  kill->pack(&packed);
  CPackedData expected;
  expected.PutUint16(2);
  expected.PutString("brave");
  expected.PutString("old");
  expected.PutString("Kidd");
  for (int32_t value : {12, 3, 3}) expected.PutData(&value, 4);
  expected.PutData(&yes, 1);
  for (int32_t value : {0, 250}) expected.PutData(&value, 4);
  expected.PutData(&no, 1);
  EXPECT_EQ(GameModelTest::bytesOf(packed), GameModelTest::bytesOf(expected));

  CPackedData reader(packed.data(), static_cast<int>(packed.size()));
  igSmartPointer<qenVictoryParameter> read = qenVictoryParameter::_instantiateRef();
  read->unpack(&reader);
  EXPECT_FALSE(reader.getReadErrorFlag());
  EXPECT_EQ(listOf(read->getPersonaAdjectives()), "brave,old");
  EXPECT_STREQ(read->getPersonaName(), "Kidd");
  EXPECT_EQ(read->getLevel(), 12);
  EXPECT_EQ(read->getShipLevel(), 3);
  EXPECT_EQ(read->getNation(), qenEnums::PIRATE);
  EXPECT_TRUE(read->getIsPlayer());
  EXPECT_EQ(read->getControlType(), qenEnums::ACTOR_SHIP);
  EXPECT_EQ(read->getXpAwarded(), 250);
  EXPECT_FALSE(read->getMakeUnrest());
}

TEST_F(VictoryParameterTest, TheContextHoldsThePersonaAndBothAdjectiveListsSortedWithoutDuplicates) {
  addClass(217, qenPersona::getClassMetaSafe(), true);
  igSmartPointer<qenPersona> blackbeard = qenPersona::_instantiateRef();
  blackbeard->setName("Blackbeard");
  for (const char* adjective : {"pirate", "cruel"}) blackbeard->getPersonaAdjectives()->append(adjective);
  ASSERT_EQ(blackbeard->addToDatabase(-1), ErrorCode::None);

  igSmartPointer<qenVictoryParameter> victory = qenVictoryParameter::_instantiateRef();
  victory->setPersonaName("Blackbeard");
  for (const char* adjective : {"rich", "cruel", "Zealous"}) victory->addAdjective(adjective);
  igSmartPointer<qenRuleParameters> context = victory->buildRuleParam();
  ASSERT_TRUE(context);
  EXPECT_EQ(context->getPersona(), blackbeard.get());
  EXPECT_EQ(context->getVictoryParam(), victory.get());
  // Byte order: capitals before small letters.
  EXPECT_EQ(listOf(context->getAdjectives()), "Zealous,cruel,pirate,rich");

  // A name the persona manager does not know: no persona, only the parameter's own adjectives.
  igSmartPointer<qenVictoryParameter> stranger = qenVictoryParameter::_instantiateRef();
  stranger->setPersonaName("Nobody");
  stranger->addAdjective("navy");
  igSmartPointer<qenRuleParameters> other = stranger->buildRuleParam();
  ASSERT_TRUE(other);
  EXPECT_EQ(other->getPersona(), nullptr);
  EXPECT_EQ(listOf(other->getAdjectives()), "navy");
  EXPECT_EQ(other->getVictoryParam(), stranger.get());
  blackbeard->removeFromDatabase();
}

}  // namespace victoryParameterTest
