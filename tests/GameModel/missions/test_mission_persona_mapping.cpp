// Which persona offers a mission: one record per mission name, found in any letter case.
#include <string>

#include "GameModel/encounters/npcs/qenMissionPersonaMappingList.h"
#include "GameModel/missions/qenMissionPersonaMapping.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace missionPersonaMappingTest {

TEST(MissionPersonaMapping, ANewRecordHasAnEmptyPersonaName) {
  igSmartPointer<qenMissionPersonaMapping> mapping = qenMissionPersonaMapping::_instantiateRef();
  EXPECT_STREQ(mapping->getPersonaName(), "");
}

TEST(MissionPersonaMapping, TheListKeepsOneRecordPerMissionInNameOrderIgnoringCase) {
  igSmartPointer<qenMissionPersonaMappingList> list = qenMissionPersonaMappingList::_instantiateRef();
  EXPECT_FALSE(list->getDirty());
  list->addMapping("smuggle_rum", "Gideon");
  list->addMapping("Chart_Coast", "Marisol");
  list->addMapping("SMUGGLE_RUM", "Someone Else");
  EXPECT_TRUE(list->getDirty());
  ASSERT_EQ(list->getCount(), 2);
  EXPECT_STREQ(list->get(0)->getName(), "Chart_Coast");
  EXPECT_STREQ(list->get(1)->getName(), "smuggle_rum");
  const qenMissionPersonaMapping* found = list->findByName("Smuggle_Rum");
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->getPersonaName(), "Gideon");
  EXPECT_EQ(list->findByName("smuggle"), nullptr);
}

}  // namespace missionPersonaMappingTest
