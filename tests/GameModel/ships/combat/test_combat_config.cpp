// The combat configuration: reading a section, its arrays and the two GSR tables; the look-ups;
// the packed form; and the ratio tables from their text.
#include <cstring>
#include <filesystem>
#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/text/qenSoftEnum.h"
#include "CombatTestSupport.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"

using namespace Zez;
using namespace Zez::Qen;

namespace combatConfigTest {

std::string aimArrays(const char* skip = nullptr) {
  std::string text = "[CombatConfigArrays]\n";
  igMetaEnum* errors = qenEnums::getAIM_ERRORMetaEnum();
  for (int v = qenEnums::AIM_SUCCESS; v < qenEnums::AIM_ERROR_MAX; ++v) {
    const std::string name = errors->getEnumName(v);
    if (skip != nullptr && name == skip) continue;
    text += "aimErrorPriority_" + name + " = " + std::to_string(v * 2) + "\n";
  }
  return text;
}

class CombatConfigTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    saved = g_pCombatConfig;
    std::filesystem::create_directories(dir.path() + "/data/server/numericTables");
    writeTables("; open sea\n10,2.0\n\n30, 1.5\n20,1.75\n", "5,3.0\n");
  }
  void TearDown() override {
    g_pCombatConfig = saved;
    CombatTest::TearDown();
  }
  void writeTables(const std::string& openSea, const std::string& adhoc) {
    dir.write("data/server/numericTables/openSeaEngageGSR.csv", openSea);
    dir.write("data/server/numericTables/adhocReinforcementGSR.csv", adhoc);
  }
  bool read(const std::string& ini, igSmartPointer<qenCombatConfig>& config) {
    igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
    EXPECT_TRUE(registry->load(dir.write("combat.ini", ini).c_str()));
    config = qenCombatConfig::_instantiateRef();
    GamePathScope scope{dir.path()};
    return config->initFromRegistry(registry.get(), "CombatConfig");
  }

  TempDir dir;
  igSmartPointer<qenCombatConfig> saved;
};

const char* kSection =
    "[CombatConfig]\ninCombatSearchRadiusM = 20\nreloadMult = 1.5\nbattleMarkerMaxNations = 7\n"
    "battleStartTimerDuration = 90\nmod_Size_05m = 1\nmod_Size_10m = 2\nmod_Size_60m = 12\nmod_Size_Huge = 13\n"
    "inCombatSearchRadius2 = 5\n";

TEST_F(CombatConfigTest, ReadsTheSectionTheArraysAndBothTables) {
  igSmartPointer<qenCombatConfig> config;
  ASSERT_TRUE(read(std::string(kSection) + aimArrays(), config)) << LogCapture::dump();
  EXPECT_STREQ(config->getName(), "CombatConfig");
  EXPECT_FLOAT_EQ(config->getReloadMult(), 1.5f);
  EXPECT_EQ(config->getBattleMarkerMaxNations(), 7);
  EXPECT_EQ(config->getBattleStartTimerDuration(), 90);
  EXPECT_FLOAT_EQ(config->getInCombatSearchRadius2(), 2000.0f * 2000.0f) << "derived, never read";
  EXPECT_EQ(config->getAimErrorPriority()[qenEnums::AIM_NO_CREW_DAMAGE], 50);
  EXPECT_FLOAT_EQ(config->getCannonDelayMult(), 1.0f) << "a missing key keeps its default";

  // Steps of the largest key not above the strength, from a file given out of order.
  const struct {
    int strength;
    float ratio;
  } reads[] = {{35, 1.5f}, {30, 1.5f}, {25, 1.75f}, {19, 2.0f}, {10, 2.0f}, {9, 1.0f}};
  for (const auto& r : reads) EXPECT_FLOAT_EQ(config->getOpenSeaEngageMaxGSR(r.strength), r.ratio) << r.strength;
  EXPECT_TRUE(LogCapture::contains(
      "qenGroupStrengthRatioBucketList::getGroupStrengthRatio: Could not find GSR bucket for group strength value 9, "
      "returning 1.0"));
  EXPECT_FLOAT_EQ(config->getAdhocReinforcementMaxGSR(5), 3.0f);
}

TEST_F(CombatConfigTest, FailsOnAMissingSectionArrayKeyOrBadTableLine) {
  igSmartPointer<qenCombatConfig> config;
  EXPECT_FALSE(read(aimArrays(), config));
  EXPECT_TRUE(LogCapture::contains("qenCombatConfig failed to find its section"));
  EXPECT_FALSE(read(kSection, config));
  EXPECT_TRUE(LogCapture::contains("qenCombatConfig failed to find the dynamic arrays section"));
  EXPECT_FALSE(read(std::string(kSection) + aimArrays("AIM_NO_PVP"), config));
  EXPECT_TRUE(LogCapture::contains("couldn't init qenCombatConfig because of aim error priority."));

  for (const char* bad : {"10,2.0,3\n", "key,ratio\n10,2.0\n", "10;2.0\n", "10,two\n", "10.5,2\n", ",\n"}) {
    SCOPED_TRACE(bad);
    writeTables(bad, "5,3.0\n");
    LogCapture::lines().clear();
    EXPECT_FALSE(read(std::string(kSection) + aimArrays(), config));
    EXPECT_EQ(LogCapture::count(LogSevError), 1) << LogCapture::dump();
  }
  writeTables("10,2.0\n", "5,3.0,1\n");
  EXPECT_FALSE(read(std::string(kSection) + aimArrays(), config));
  EXPECT_FLOAT_EQ(config->getOpenSeaEngageMaxGSR(10), 2.0f) << "the open-sea table stays set";
}

TEST_F(CombatConfigTest, TablesKeepKeysDescendingAndRefuseUnequalLists) {
  igSmartPointer<igIntList> keys = igIntList::_instantiateRef();
  igSmartPointer<igFloatList> values = igFloatList::_instantiateRef();
  for (auto [k, v] : {std::pair{10, 2.0f}, {30, 1.5f}, {20, 1.75f}, {40, 1.25f}, {5, 4.0f}}) {
    keys->append(k);
    values->append(v);
  }
  igSmartPointer<qenGroupStrengthRatioBucketList> table =
      qenGroupStrengthRatioBucketList::create(keys.get(), values.get());
  ASSERT_NE(table, nullptr);
  const int expected[] = {40, 30, 20, 10, 5};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(table->getBucketKeys()->get(i), expected[i]);
  EXPECT_FLOAT_EQ(table->getBucketValues()->get(0), 1.25f);
  EXPECT_FLOAT_EQ(table->getBucketValues()->get(4), 4.0f);

  values->append(9.0f);
  EXPECT_EQ(qenGroupStrengthRatioBucketList::create(keys.get(), values.get()), nullptr);
  EXPECT_EQ(qenGroupStrengthRatioBucketList::create(nullptr, values.get()), nullptr);
  EXPECT_EQ(LogCapture::count(LogSevAssert), 1);
  igSmartPointer<qenGroupStrengthRatioBucketList> empty = qenGroupStrengthRatioBucketList::_instantiateRef();
  EXPECT_FLOAT_EQ(empty->getGroupStrengthRatio(50), 1.0f);
}

TEST_F(CombatConfigTest, PacksTheGenericFieldsThenBothTables) {
  igSmartPointer<qenCombatConfig> config;
  ASSERT_TRUE(read(std::string(kSection) + aimArrays(), config));
  CPackedData packed;
  config->pack(&packed);

  igSmartPointer<qenCombatConfig> copy = qenCombatConfig::_instantiateRef();
  CPackedData reader(packed.data(), static_cast<int>(packed.size()));
  copy->unpack(&reader);
  EXPECT_EQ(reader.GetGetIndex(), reader.size()) << "nothing left over";
  EXPECT_EQ(copy->getInCombatSearchRadius2(), 0.0f) << "the derived radius never travels";
  EXPECT_FLOAT_EQ(copy->getInCombatSearchRadiusM(), 20.0f);
  EXPECT_EQ(copy->getBattleMarkerMaxNations(), 7);
  EXPECT_EQ(copy->getBattleStartTimerDuration(), 90);
  EXPECT_EQ(copy->getAimErrorPriority()[qenEnums::AIM_OUT_OF_RANGE], 10);
  EXPECT_FLOAT_EQ(copy->getOpenSeaEngageMaxGSR(25), 1.75f);
  EXPECT_FLOAT_EQ(copy->getAdhocReinforcementMaxGSR(6), 3.0f);
  CPackedData again;
  copy->pack(&again);
  EXPECT_EQ(bytesOf(again), bytesOf(packed)) << "pack, unpack and pack again give the same bytes";

  // The name, then one block per field: 88 of 4 bytes, two Longs, the 2-byte nation count and
  // the 104 bytes of aim error priorities; then the tables of 28 and 12 bytes.
  CPackedData name;
  name.PutString(config->getName());
  const std::string bytes = bytesOf(packed);
  EXPECT_EQ(bytes.size(), name.size() + 88 * 4 + 2 * 8 + 2 + 104 + 28 + 12);
  // The tables close the message: counts of 16 bits, keys, then values, each 4 bytes.
  const std::string adhoc = bytes.substr(bytes.size() - 12);
  uint16_t keyCount = 0, valueCount = 0;
  int32_t key = 0;
  float value = 0;
  std::memcpy(&keyCount, adhoc.data(), 2);
  std::memcpy(&key, adhoc.data() + 2, 4);
  std::memcpy(&valueCount, adhoc.data() + 6, 2);
  std::memcpy(&value, adhoc.data() + 8, 4);
  EXPECT_EQ(keyCount, 1);
  EXPECT_EQ(key, 5);
  EXPECT_EQ(valueCount, 1);
  EXPECT_EQ(value, 3.0f);
}

TEST_F(CombatConfigTest, LookUpsBySizeAreaVisibilityMovementAndAimError) {
  g_pCombatConfig = qenCombatConfig::_instantiateRef();
  qenCombatConfig* config = g_pCombatConfig.get();
  config->setMod_Size_05m(1);
  config->setMod_Size_10m(2);
  config->setMod_Size_60m(12);
  config->setMod_Size_Huge(13);
  const struct {
    float size;
    int mod;
  } sizes[] = {{0.0f, 1}, {5.0f, 1}, {5.01f, 2}, {10.0f, 2}, {60.0f, 12}, {61.0f, 13}};
  for (const auto& s : sizes) EXPECT_EQ(qenCombatConfig::getSizeMod(s.size), s.mod) << s.size;

  config->setZeroDefenderMovementModDistanceM(10);
  config->setMaxDefenderMovementModDistanceM(30);
  config->setMod_DefenderMovement(20);
  const struct { float distance, mod; } moves[] = {{0, 0}, {500, 0}, {1000, 0}, {2000, 10}, {3000, 20}, {5000, 20}};
  for (const auto& m : moves) EXPECT_FLOAT_EQ(config->getDefenderRelativeMovementMod(m.distance), m.mod) << m.distance;

  config->setMod_Visibility_Night(-7);
  EXPECT_EQ(config->getVisibilityMod(qenEnums::TIME_NIGHT), -7);
  EXPECT_EQ(config->getVisibilityMod(qenEnums::TIME_UNKNOWN), 0);
  EXPECT_EQ(qenCombatConfig::getAimErrorCode(qenEnums::AIM_SUCCESS), 0);
  EXPECT_EQ(qenCombatConfig::getAimErrorCode(qenEnums::AIM_OUT_OF_RANGE), 305);
  EXPECT_EQ(qenCombatConfig::getAimErrorCode(qenEnums::AIM_NO_CREW_DAMAGE), 325);

  config->setBaseDefenseCrew(4);
  LogCapture::lines().clear();
  EXPECT_EQ(config->getDefenseValue(qenEnums::DAMAGE_AREA_CREW), 4);
  EXPECT_EQ(config->getDefenseValue(qenEnums::DAMAGE_AREA_AVATAR_LIFE), 0);
  EXPECT_EQ(LogCapture::count(LogSevInfo), 2) << "every call logs its value";
  EXPECT_EQ(LogCapture::count(LogSevError), 1);
}

TEST_F(CombatConfigTest, SampleTablesAndCooldownCategoriesReadCleanly) {
  for (const char* name : {"openSeaEngageGSR.csv", "adhocReinforcementGSR.csv"}) {
    SCOPED_TRACE(name);
    igSmartPointer<igIntList> keys = igIntList::_instantiateRef();
    igSmartPointer<igFloatList> values = igFloatList::_instantiateRef();
    const std::string path = std::string(VEXIL_SOURCE_DIR "/data/data/server/numericTables/") + name;
    ASSERT_TRUE(qenGroupStrengthRatioBucketList::readTableFile(path.c_str(), keys.get(), values.get()));
    auto table = qenGroupStrengthRatioBucketList::create(keys.get(), values.get());
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->getBucketKeys()->getCount(), 3);
    EXPECT_EQ(table->getBucketKeys()->get(table->getBucketKeys()->getCount() - 1), 0) << "every strength has a step";
  }
  igSmartPointer<qenSoftEnumList> previous = qenSoftEnum::getSoftEnumList();
  qenSoftEnum::init(false);
  const qenSoftEnum* categories = qenSoftEnum::createFromFile(
      "CooldownCategories", VEXIL_SOURCE_DIR "/data/data/shared/soft_enums/CooldownCategories.txt");
  ASSERT_NE(categories, nullptr);
  EXPECT_EQ(categories->getEnumCount(), 8);
  qenSoftEnum::setSoftEnumList(previous.get());
  EXPECT_EQ(LogCapture::count(LogSevError) + LogCapture::count(LogSevWarning), 0) << LogCapture::dump();
}

}  // namespace combatConfigTest
