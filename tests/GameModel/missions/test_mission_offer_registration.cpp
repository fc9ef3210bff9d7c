// The classes of mission offers: seed sets, destinations, persona mappings and interaction
// services, with their bases, abstract flags and declared fields in order, and what a service
// replicates.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/npcs/qenMissionPersonaMappingList.h"
#include "GameModel/items/qenShop.h"
#include "GameModel/missions/qenInteractService.h"
#include "GameModel/missions/qenDestinationManager.h"
#include "GameModel/missions/qenMissionSeedInfo.h"
#include "GameModel/rules/qenRunResultService.h"
#include "ModelBase/shared/qenSharedMeta.h"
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
      {&qenInteractService::getClassMetaSafe, "qenInteractService", "qenNamedStatic", true, {r("_requirements")}},
      {&qenAuctionService::getClassMetaSafe, "qenAuctionService", "qenInteractService", false, {}},
      {&qenExitService::getClassMetaSafe, "qenExitService", "qenInteractService", false, {r("_externalExits")}},
      {&qenEnterExitServiceArgs::getClassMetaSafe,
       "qenEnterExitServiceArgs",
       "qenProcArguments",
       false,
       {r("_externalExits")}},
      {&qenRunResultService::getClassMetaSafe,
       "qenRunResultService",
       "qenInteractService",
       false,
       {s("_serviceDesc"), s("_optionDetail"), "_optionType:igEnumMetaField", "_optionCategory:igEnumMetaField",
        "_optionBehavior:igEnumMetaField", r("_result")}},
      {&qenShop::getClassMetaSafe, "qenShop", "qenInteractService", false, {}},
      {&qenRmtStore::getClassMetaSafe, "qenRmtStore", "qenShop", false, {}},
      {&qenDiscountList::getClassMetaSafe, "qenDiscountList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

class MissionOfferReplication : public GameModelTest {};

// The requirements stay with the server; the auction and exit services are never stored.
TEST_F(MissionOfferReplication, AServiceNeverSendsItsRequirements) {
  qenSharedMeta* exits = addClass(277, qenExitService::getClassMetaSafe());
  ASSERT_NE(exits, nullptr);
  expectReplicatedFieldsEndWith(exits, {"_name 1 1 1", "_requirements 0 1 1"});
  EXPECT_FALSE(qenAuctionService::getClassMetaSafe()->getPersistable());
  EXPECT_FALSE(qenExitService::getClassMetaSafe()->getPersistable());
  EXPECT_TRUE(qenShop::getClassMetaSafe()->getPersistable());
}

}  // namespace missionOfferRegistrationTest
