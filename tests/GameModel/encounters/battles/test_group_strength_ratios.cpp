// Group-strength ratio tables: steps by the largest key not above a strength, whatever the
// order the pairs came in; the bytes of a table, plain and tagged; and the reader of its lines.
#include <string>
#include <utility>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "platform/engine/core/igStringRefList.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace groupStrengthRatiosTest {

igSmartPointer<qenGroupStrengthRatioBucketList> tableOf(std::vector<std::pair<int, float>> pairs) {
  libGameModel_arkRegister();
  igSmartPointer<igIntList> keys = igIntList::_instantiateRef();
  igSmartPointer<igFloatList> values = igFloatList::_instantiateRef();
  for (auto [key, value] : pairs) {
    keys->append(key);
    values->append(value);
  }
  return qenGroupStrengthRatioBucketList::create(keys.get(), values.get());
}

std::vector<int> keysOf(const qenGroupStrengthRatioBucketList* table) {
  std::vector<int> out;
  for (int i = 0; i < table->getBucketKeys()->getCount(); ++i) out.push_back(table->getBucketKeys()->get(i));
  return out;
}

std::string packed(const qenGroupStrengthRatioBucketList* table, bool tagged) {
  CPackedData packet;
  packet.setDebug(tagged);
  table->pack(&packet);
  // After the packet's own header byte.
  return std::string(packet.data(), packet.size()).substr(1);
}

igSmartPointer<igStringRefList> linesOf(std::vector<const char*> texts) {
  igSmartPointer<igStringRefList> lines = igStringRefList::_instantiateRef();
  for (const char* text : texts) lines->append(text);
  return lines;
}

class GroupStrengthRatios : public GameModelTest {};

TEST_F(GroupStrengthRatios, LookupsStepDownFromTheLargestKeyNotAboveTheStrength) {
  for (auto order : {std::vector<std::pair<int, float>>{{0, 3.0f}, {20, 2.0f}, {40, 1.5f}},
                     std::vector<std::pair<int, float>>{{40, 1.5f}, {0, 3.0f}, {20, 2.0f}}}) {
    igSmartPointer<qenGroupStrengthRatioBucketList> table = tableOf(order);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(keysOf(table.get()), (std::vector<int>{40, 20, 0})) << "the input order does not matter";
    const std::pair<int, float> reads[] = {{1000, 1.5f}, {40, 1.5f}, {39, 2.0f}, {20, 2.0f},
                                           {19, 3.0f},   {0, 3.0f},  {-1, 1.0f}};
    for (auto [strength, ratio] : reads) EXPECT_FLOAT_EQ(table->getGroupStrengthRatio(strength), ratio) << strength;
  }
  EXPECT_EQ(LogCapture::count(LogSevError), 2) << "one message per look-up below every key";
  EXPECT_TRUE(
      LogCapture::contains("qenGroupStrengthRatioBucketList::getGroupStrengthRatio: Could not find GSR "
                           "bucket for group strength value -1, returning 1.0"));

  igSmartPointer<qenGroupStrengthRatioBucketList> equal = tableOf({{10, 2.0f}, {10, 4.0f}, {30, 1.0f}});
  ASSERT_NE(equal, nullptr);
  EXPECT_EQ(keysOf(equal.get()), (std::vector<int>{30, 10, 10})) << "equal keys are both kept";
  const float first = equal->getGroupStrengthRatio(15);
  EXPECT_TRUE(first == 2.0f || first == 4.0f);

  igSmartPointer<qenGroupStrengthRatioBucketList> empty = tableOf({});
  ASSERT_NE(empty, nullptr) << "two empty lists make an empty table";
  EXPECT_FLOAT_EQ(empty->getGroupStrengthRatio(0), 1.0f);
}

TEST_F(GroupStrengthRatios, ATableTravelsAsTwoDataListsPlainOrTagged) {
  igSmartPointer<qenGroupStrengthRatioBucketList> table = tableOf({{0, 3.0f}, {40, 1.5f}});
  const std::string keys("\x28\x00\x00\x00\x00\x00\x00\x00", 8);
  const std::string values("\x00\x00\xc0\x3f\x00\x00\x40\x40", 8);
  const std::string count("\x02\x00", 2);
  EXPECT_EQ(packed(table.get(), false), count + keys + count + values);
  // Tagged: each count behind 'd', each list's elements as one block behind 'h' and its length.
  const std::string block("h\x08\x00\x00\x00", 5);
  EXPECT_EQ(packed(table.get(), true), "d" + count + block + keys + "d" + count + block + values);
  EXPECT_EQ(packed(tableOf({}).get(), false), std::string("\x00\x00\x00\x00", 4)) << "no blocks for empty lists";

  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged);
    CPackedData packet;
    packet.setDebug(tagged);
    table->pack(&packet);
    CPackedData reader(packet.data(), static_cast<int>(packet.size()));
    reader.setDebug(tagged);
    igSmartPointer<qenGroupStrengthRatioBucketList> copy = tableOf({{7, 9.0f}, {8, 9.0f}, {9, 9.0f}});
    copy->unpack(&reader);
    EXPECT_EQ(keysOf(copy.get()), (std::vector<int>{40, 0})) << "what the copy held is replaced";
    EXPECT_FLOAT_EQ(copy->getGroupStrengthRatio(45), 1.5f);
    EXPECT_FLOAT_EQ(copy->getGroupStrengthRatio(5), 3.0f);
  }
}

TEST_F(GroupStrengthRatios, TheLineReaderTakesPairsAndKeepsWhatCameBeforeAFailure) {
  igSmartPointer<igIntList> keys = igIntList::_instantiateRef();
  igSmartPointer<igFloatList> values = igFloatList::_instantiateRef();
  EXPECT_TRUE(parseGroupStrengthRatioLines(linesOf({"40,1.5", "0,3"}).get(), keys.get(), values.get()));
  ASSERT_EQ(keys->getCount(), 2);
  EXPECT_EQ(keys->get(0), 40);
  EXPECT_FLOAT_EQ(values->get(1), 3.0f);

  EXPECT_TRUE(parseGroupStrengthRatioLines(linesOf({}).get(), keys.get(), values.get())) << "no lines";
  EXPECT_EQ(keys->getCount(), 2) << "appended to, never emptied";

  // Either list may be left out: the other still fills.
  igSmartPointer<igFloatList> only = igFloatList::_instantiateRef();
  EXPECT_TRUE(parseGroupStrengthRatioLines(linesOf({"20,2"}).get(), nullptr, only.get()));
  EXPECT_EQ(only->getCount(), 1);
  EXPECT_TRUE(parseGroupStrengthRatioLines(linesOf({"20,2"}).get(), nullptr, nullptr));

  for (const char* bad : {"20;2", "20,2,1", "twenty,2", "20,", ",2", "20.5,2", "99999999999,2"}) {
    SCOPED_TRACE(bad);
    keys->setCount(0);
    values->setCount(0);
    EXPECT_FALSE(parseGroupStrengthRatioLines(linesOf({"10,4", bad, "30,1"}).get(), keys.get(), values.get()));
    ASSERT_EQ(keys->getCount(), 1) << "the line before the failure stays, none after it";
    EXPECT_EQ(values->getCount(), 1);
    EXPECT_EQ(keys->get(0), 10);
  }
  EXPECT_FALSE(parseGroupStrengthRatioLines(nullptr, keys.get(), values.get()));
}

}  // namespace groupStrengthRatiosTest
