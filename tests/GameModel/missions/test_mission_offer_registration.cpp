// The classes of mission offers: seed sets, destinations and persona mappings, with their bases,
// abstract flags and declared fields in order.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/npcs/qenMissionPersonaMappingList.h"
#include "GameModel/missions/qenDestinationManager.h"
#include "GameModel/missions/qenMissionSeedInfo.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace missionOfferRegistrationTest {

std::string s(const char* name) { return std::string(name) + ":igStringMetaField"; }
std::string r(const char* name) { return std::string(name) + ":igObjectRefMetaField"; }

TEST(MissionOfferRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenMissionSeedInfo::getClassMetaSafe, "qenMissionSeedInfo", "igObject", false, {r("_missionSeeds")}},
      {&qenDestinationEntry::getClassMetaSafe,
       "qenDestinationEntry",
       "igObject",
       false,
       {s("_destinationName"), s("_locus"), s("_description"), "_entryNameID:igUnsignedIntMetaField"}},
      {&qenDestinationList::getClassMetaSafe, "qenDestinationList", "igObjectList", false, {}},
      {&qenDestinationEntryMap::getClassMetaSafe, "qenDestinationEntryMap", "igObjectList", false, {}},
      {&qenDestinationManager::getClassMetaSafe,
       "qenDestinationManager",
       "igObject",
       false,
       {r("_destinationList"), r("_entryMap"), s("_lastFileLoaded")}},
      {&qenMissionPersonaMapping::getClassMetaSafe,
       "qenMissionPersonaMapping",
       "igNamedObject",
       false,
       {s("_personaName")}},
      {&qenMissionPersonaMappingList::getClassMetaSafe,
       "qenMissionPersonaMappingList",
       "igObjectList",
       false,
       {"_dirty:igBoolMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

}  // namespace missionOfferRegistrationTest
