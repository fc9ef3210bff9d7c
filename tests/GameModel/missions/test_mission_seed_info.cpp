// Mission seed sets: names held once and found in any letter case, their packed bytes with and
// without tags, and reading that replaces what was held.
#include <string>
#include <vector>

#include "GameModel/missions/qenMissionSeedInfo.h"
#include "NetBase/transport/PackedData.h"
#include "tests/BaseKit/data/PackedBytes.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace missionSeedInfoTest {

std::string seedsOf(const qenMissionSeedInfo* info) {
  std::string out;
  const igStringRefList* seeds = info->getMissionSeeds();
  for (int i = 0; seeds != nullptr && i < seeds->getCount(); ++i)
    out += std::string(i ? "," : "") + (seeds->get(i) ? seeds->get(i) : "");
  return out;
}

igSmartPointer<qenMissionSeedInfo> seedSet(const std::vector<const char*>& names) {
  igSmartPointer<qenMissionSeedInfo> info = qenMissionSeedInfo::_instantiateRef();
  for (const char* name : names) info->addSeed(name);
  return info;
}

TEST(MissionSeedInfo, ANameIsHeldOnceAndFoundIgnoringLetterCase) {
  igSmartPointer<qenMissionSeedInfo> info = seedSet({"Smuggler", "Cartographer", "Smuggler"});
  EXPECT_EQ(seedsOf(info.get()), "Smuggler,Cartographer");
  EXPECT_TRUE(info->findMissionSeed("sMUGGLER"));
  EXPECT_TRUE(info->findMissionSeed("cartographer"));
  EXPECT_FALSE(info->findMissionSeed("Smuggle"));
  EXPECT_FALSE(info->findMissionSeed(nullptr));
}

TEST(MissionSeedInfo, ItPacksACountAndTheNamesInOrder) {
  const struct {
    const char* label;
    std::vector<const char*> names;
    bool tagged;
    const char* bytes;  // after the header byte
  } cases[] = {
      {"empty", {}, false, "00 00"},
      {"empty, tagged", {}, true, "64 00 00"},
      {"one- and two-byte names", {"a", "bc"}, false, "02 00 01 00 61 02 00 62 63"},
      {"tagged", {"a", "bc"}, true, "64 02 00 69 01 00 61 69 02 00 62 63"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CPackedData packed;
    packed.setDebug(c.tagged);
    seedSet(c.names)->pack(&packed);
    const PackedBytes bytes = ::bytesOf(packed);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(hexOf(bytes.data() + 1, bytes.size() - 1), c.bytes);

    CPackedData in = readerOf(bytes);
    igSmartPointer<qenMissionSeedInfo> back = seedSet({"Stale"});
    back->unpack(&in);
    std::string expected;
    for (size_t i = 0; i < c.names.size(); ++i) expected += std::string(i ? "," : "") + c.names[i];
    EXPECT_EQ(seedsOf(back.get()), expected);
    EXPECT_FALSE(in.getReadErrorFlag());
  }
}

TEST(MissionSeedInfo, ReadingKeepsDuplicatesAndStopsAtTheEndOfAShortBody) {
  // Two equal names (a peer may send them), then a count that promises more than the body holds.
  CPackedData packed;
  packed.PutUint16(2);
  packed.PutString("Hook");
  packed.PutString("Hook");
  CPackedData in = readerOf(::bytesOf(packed));
  igSmartPointer<qenMissionSeedInfo> info = qenMissionSeedInfo::_instantiateRef();
  info->unpack(&in);
  EXPECT_EQ(seedsOf(info.get()), "Hook,Hook");

  CPackedData cut;
  cut.PutUint16(65535);
  cut.PutString("Only");
  CPackedData shortIn = readerOf(::bytesOf(cut));
  info->unpack(&shortIn);
  EXPECT_EQ(seedsOf(info.get()), "Only");
  EXPECT_GT(shortIn.GetGetIndex(), shortIn.size());
}

}  // namespace missionSeedInfoTest
