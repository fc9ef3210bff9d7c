// The classes of a character's missions, the mission server's records, and the casts, roles and
// persona services they use: base, abstract flag and declared fields in order, and the replicated
// fields of each shared class with their send, update and store flags.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/missions/qenMissionCharacter.h"
#include "GameModel/missions/qenMissionPlayerInfo.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace missionsRegistrationTest {

std::string s(const char* name) { return std::string(name) + ":igStringMetaField"; }
std::string b(const char* name) { return std::string(name) + ":igBoolMetaField"; }
std::string i(const char* name) { return std::string(name) + ":igIntMetaField"; }
std::string u(const char* name) { return std::string(name) + ":igUnsignedIntMetaField"; }
std::string l(const char* name) { return std::string(name) + ":igLongMetaField"; }
std::string r(const char* name) { return std::string(name) + ":igObjectRefMetaField"; }

TEST(MissionsRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenActiveMissionList::getClassMetaSafe,
       "qenActiveMissionList",
       "qenSharedStupidObjectList",
       false,
       {l("_missionOwnerID"), s("_missionOwnerName"), i("_missionOwnerDifficulty"), i("_missionGroupDifficulty")}},
      {&qenDisabledMissionList::getClassMetaSafe,
       "qenDisabledMissionList",
       "qenSharedObject",
       false,
       {r("_missionNames"), r("_missionNameIDs")}},
      {&qenMissionOpsState::getClassMetaSafe, "qenMissionOpsState", "qenSharedObject", false, {r("_disabledMissions")}},
      {&qenMissionPlayerInfo::getClassMetaSafe,
       "qenMissionPlayerInfo",
       "qenCustomPackObject",
       false,
       {s("_name"), i("_charId"), i("_playerId"), s("_accountName"), b("_imposter"), i("_parentId"), s("_zoneName"),
        i("_zoneId"), u("_ipValue"), i("_groupId"), i("_relog")}},
      {&qenMPlayerContextInfo::getClassMetaSafe,
       "qenMPlayerContextInfo",
       "qenCustomPackObject",
       false,
       {u("_contextId"), "_connServerId:igShortMetaField", i("_playerId"), s("_accountName"), i("_connState"),
        i("_socket"), u("_remoteIPAddr"), i("_remotePort"), i("_localPort")}},
      {&qenMissionPlayerInfoList::getClassMetaSafe, "qenMissionPlayerInfoList", "qenCustomPackObjectList", false, {}},
      {&qenMPlayerContextInfoList::getClassMetaSafe, "qenMPlayerContextInfoList", "qenCustomPackObjectList", false, {}},
      {&qenMissionCharacter::getClassMetaSafe,
       "qenMissionCharacter",
       "qenSharedObject",
       false,
       {r("_missionRegistry"), r("_conquestRegistry"), r("_zoneAliasList"), r("_missionContainer"), r("_cast"),
        r("_nationalCast"), "_creationTime:igUnsignedLongMetaField", r("_patronList"),
        r("_mpListIdToIdLastRuleChecked"), i("_missionDifficulty"), i("_generalContentionPoints"),
        "_dbCharStatus:igEnumMetaField", r("_missionStats"), i("_portBattlesFought"), r("_influencePurse"),
        l("_lastInfluenceTradeTime"), i("_biddingForGovernorshipOfLandmark")}},
      {&qenPatronList::getClassMetaSafe, "qenPatronList", "qenSharedStupidObjectList", false, {}},
      {&qenPersonaManager::getClassMetaSafe,
       "qenPersonaManager",
       "igObject",
       false,
       {r("_personaList"), r("_missionPersonaMappings"), r("_rolePersonaMappings")}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(MissionsRegistration, ReferencesMadeWithTheOwnerAndLinksThatAreNot) {
  libGameModel_arkRegister();
  struct Case {
    igMetaGetterFn meta;
    const char* field;
    bool created;
  };
  const Case cases[] = {
      {&qenMissionCharacter::getClassMetaSafe, "_missionContainer", true},
      {&qenMissionCharacter::getClassMetaSafe, "_cast", true},
      {&qenMissionCharacter::getClassMetaSafe, "_nationalCast", false},
      {&qenMissionCharacter::getClassMetaSafe, "_patronList", true},
      {&qenMissionCharacter::getClassMetaSafe, "_mpListIdToIdLastRuleChecked", true},
      {&qenMissionCharacter::getClassMetaSafe, "_influencePurse", true},
      {&qenDisabledMissionList::getClassMetaSafe, "_missionNameIDs", true},
      {&qenMissionOpsState::getClassMetaSafe, "_disabledMissions", true},
  };
  for (const Case& c : cases) {
    auto* field = igObjectRefMetaField::dynamicCast(c.meta()->getMetaField(c.field));
    ASSERT_NE(field, nullptr) << c.field;
    EXPECT_EQ(field->getConstruct(), c.created) << c.meta()->getName() << "::" << c.field;
  }
  EXPECT_FALSE(qenActiveMissionList::getClassMetaSafe()->getPersistable());
  EXPECT_TRUE(qenMissionContainer::getClassMetaSafe()->getPersistable());
}

class MissionsReplication : public GameModelTest {};

TEST_F(MissionsReplication, TheMissionCharacterKeepsServerPartsOffPacketsAndSharedPartsOutOfTheDatabase) {
  qenSharedMeta* classData = addClass(190, qenMissionCharacter::getClassMetaSafe(), true);
  ASSERT_NE(classData, nullptr);
  const std::vector<std::string> expected = {
      "_missionRegistry 0 1 1",
      "_conquestRegistry 1 1 1",
      "_zoneAliasList 0 1 1",
      "_missionContainer 0 1 1",
      "_cast 1 1 1",
      "_nationalCast 1 1 0",
      "_creationTime 1 1 1",
      "_patronList 1 1 0",
      "_mpListIdToIdLastRuleChecked 0 1 1",
      "_missionDifficulty 1 1 1",
      "_generalContentionPoints 1 1 1",
      "_dbCharStatus 1 1 1",
      "_missionStats 1 1 1",
      "_portBattlesFought 1 1 1",
      "_influencePurse 1 1 1",
      "_lastInfluenceTradeTime 1 1 1",
      "_biddingForGovernorshipOfLandmark 1 1 1",
  };
  EXPECT_EQ(replicatedFieldsOf(classData), expected);
}

TEST_F(MissionsReplication, TheListsAndRecordsReplicateEveryDeclaredField) {
  struct Case {
    int dbId;
    igMetaGetterFn meta;
    std::vector<std::string> ownFields;
  };
  const Case cases[] = {
      {192,
       &qenActiveMissionList::getClassMetaSafe,
       {"_missionOwnerID 1 1 1", "_missionOwnerName 1 1 1", "_missionOwnerDifficulty 1 1 1",
        "_missionGroupDifficulty 1 1 1"}},
      {193, &qenDisabledMissionList::getClassMetaSafe, {"_missionNames 1 1 1", "_missionNameIDs 1 1 1"}},
      {194, &qenMissionOpsState::getClassMetaSafe, {"_disabledMissions 1 1 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meta()->getName());
    expectReplicatedFieldsEndWith(addClass(c.dbId, c.meta()), c.ownFields);
  }
}

}  // namespace missionsRegistrationTest
