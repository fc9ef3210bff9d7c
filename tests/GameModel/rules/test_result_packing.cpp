// Results as the rule engine's base gives them: their texts, the chance they are applied with,
// and the packed form of a result list (count, class name, the result's own fields).
#include <random>
#include <string>
#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/triggers/TriggerTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(ResultBase, OwnerAndStatusTextsAndTheFieldsDefaults) {
  igSmartPointer<qenTestTriggerResult> result = qenTestTriggerResult::_instantiateRef();
  EXPECT_EQ(result->getPriority(), 1);
  EXPECT_EQ(result->getApplyChance(), 1.0f);
  EXPECT_EQ(result->getStatus(), STATUS_ANY);
  EXPECT_STREQ(result->getOwnerOnlyString(), "Group");
  result->setOwnerOnly(true);
  EXPECT_STREQ(result->getOwnerOnlyString(), "Owner Only");
  const std::pair<RESULT_STATUS, const char*> statuses[] = {
      {STATUS_ANY, "Any Completion"}, {STATUS_SUCCESS, "Success"}, {STATUS_FAILURE, "Failure"}};
  for (const auto& [status, text] : statuses) {
    result->setStatus(status);
    EXPECT_STREQ(result->getStatusString(), text);
  }
  EXPECT_STREQ(getRESULT_STATUSMetaEnum()->getEnumName(STATUS_FAILURE), "STATUS_FAILURE");
  EXPECT_STREQ(getRESULT_TYPEMetaEnum()->getEnumName(RES_UNKNOWN), "RES_UNKNOWN");
}

TEST(ResultBase, EveryCallDrawsOnceAndAppliesWithTheChance) {
  seedRand(1234);
  std::vector<float> draws;
  for (int i = 0; i < 41; ++i) draws.push_back(frand());
  struct Case {
    float chance;
    int calls;
    int expected;  // -1: count the draws below the chance
  } cases[] = {{0.0f, 40, 40}, {-1.0f, 40, 40}, {2.0f, 40, 40}, {1.0f, 40, 40}, {0.5f, 40, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance);
    seedRand(1234);
    igSmartPointer<qenTestTriggerResult> result = qenTestTriggerResult::_instantiateRef();
    result->_applyChance = c.chance;
    for (int i = 0; i < c.calls; ++i) EXPECT_EQ(result->checkApply(nullptr), ErrorCode::None);
    int expected = c.expected;
    if (expected < 0) {
      expected = 0;
      for (int i = 0; i < c.calls; ++i) expected += c.chance > draws[i] ? 1 : 0;
      EXPECT_GT(expected, 5);
      EXPECT_LT(expected, 35);
    }
    EXPECT_EQ(result->applied, expected);
    EXPECT_EQ(frand(), draws[c.calls]);  // exactly one draw per call
  }
  seedRand(std::random_device{}());
}

namespace resultPackingTest {

// The meta map finds a peer's class names.
class ResultListPacking : public GameModelTest {};

igSmartPointer<qenTestTriggerResult> tagged(const char* tag, int amount) {
  igSmartPointer<qenTestTriggerResult> result = qenTestTriggerResult::_instantiateRef();
  result->_tag = tag;
  result->_amount = amount;
  return result;
}

TEST_F(ResultListPacking, CountThenEachResultsClassNameAndFields) {
  for (bool tags : {false, true}) {
    SCOPED_TRACE(tags ? "tagged" : "untagged");
    igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
    igSmartPointer<qenTestTriggerResult> first = tagged("a", 3);
    first->setPriority(7);
    first->setQualifier("Fast");
    first->_cppDebugMode = true;
    list->append(first.get());
    list->append(tagged("b", -2).get());

    CPackedData packed;
    packed.setDebug(tags);
    list->pack(&packed);
    CPackedData expected;
    expected.setDebug(tags);
    expected.PutUint16(2);
    for (int i = 0; i < 2; ++i) {
      expected.PutString("qenTestTriggerResult");
      list->get(i)->pack(&expected);
    }
    EXPECT_EQ(std::string(packed.data(), packed.size()), std::string(expected.data(), expected.size()));

    // Read into a list that holds a result already: the new ones are appended.
    CPackedData reader(packed.data(), packed.size());
    reader.setDebug(tags);
    igSmartPointer<qenResultList> back = qenResultList::_instantiateRef();
    back->append(tagged("old", 0).get());
    back->unpack(&reader);
    ASSERT_EQ(back->getCount(), 3);
    auto* read = qenTestTriggerResult::dynamicCast(back->get(1));
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read->_tag.c_str(), "a");
    EXPECT_EQ(read->_amount, 3);
    EXPECT_EQ(read->getPriority(), 7);
    EXPECT_STREQ(read->getQualifier(), "Fast");
    EXPECT_FALSE(read->getCppDebugMode());  // never travels
    EXPECT_EQ(qenTestTriggerResult::dynamicCast(back->get(2))->_amount, -2);
  }
}

TEST_F(ResultListPacking, OnlyResultsAreBuiltFromAPeersClassNames) {
  // The first name that is not a result ends the reading: its fields (if any) cannot be skipped.
  CPackedData packed;
  packed.PutUint16(2);
  packed.PutString("qenTestTriggerResult");
  tagged("kept", 5)->pack(&packed);
  packed.PutString("qenTrigger");  // a real class, but not a result
  packed.PutString("qenTestTriggerResult");
  tagged("never", 6)->pack(&packed);
  CPackedData reader(packed.data(), packed.size());
  igSmartPointer<qenResultList> back = qenResultList::_instantiateRef();
  back->unpack(&reader);
  ASSERT_EQ(back->getCount(), 1);
  EXPECT_EQ(qenTestTriggerResult::dynamicCast(back->get(0))->_amount, 5);
  EXPECT_TRUE(reader.getReadErrorFlag());
}

}  // namespace resultPackingTest
