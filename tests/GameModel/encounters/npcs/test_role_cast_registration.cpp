// Roles, casts and persona points of interest as registered: bases, field order and kinds, links
// made with their owner or counted, and the fields each replicated class sends and stores.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/npcs/qenCast.h"
#include "GameModel/encounters/npcs/qenPersonaPOI.h"
#include "GameModel/encounters/npcs/qenRole.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace roleCastRegistrationTest {

TEST(RoleCastRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenRole::getClassMetaSafe,
       "qenRole",
       "igObject",
       false,
       {"_roleName:igStringMetaField", "_roleNameID:igUnsignedIntMetaField", "_isGeneric:igBoolMetaField",
        "_nationReq:igEnumMetaField", "_genderReq:igEnumMetaField", "_missionSeeds:igObjectRefMetaField"}},
      {&qenRoleList::getClassMetaSafe, "qenRoleList", "igObjectList", false, {}},
      {&qenRoleMap::getClassMetaSafe, "qenRoleMap", "igObjectList", false, {}},
      {&qenCastMember::getClassMetaSafe,
       "qenCastMember",
       "qenSharedObject",
       false,
       {"_characterID:igLongMetaField", "_personaName:igStringMetaField", "_persona:igObjectRefMetaField",
        "_isPatron:igBoolMetaField", "_roleName:igStringMetaField", "_role:igObjectRefMetaField"}},
      {&qenCast::getClassMetaSafe, "qenCast", "qenSharedStupidObjectList", false, {}},
      {&qenPersonaPOI::getClassMetaSafe,
       "qenPersonaPOI",
       "qenMissionPOI",
       false,
       {"_mode:igEnumMetaField", "_personaRoomNameID:igUnsignedIntMetaField", "_personaZoneInstance:igIntMetaField",
        "_personaZoneNameID:igUnsignedIntMetaField", "_personaName:igStringMetaField", "_zoneObjectID:igLongMetaField",
        "_exitValid:igBoolMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(RoleCastRegistration, LinksAreCountedPersistentOrMadeWithTheirOwnerAsTheClassesNeed) {
  libGameModel_arkRegister();
  auto ref = [](igMetaObject* meta, const char* name) {
    return igObjectRefMetaField::dynamicCast(meta->getMetaField(name));
  };
  igObjectRefMetaField* seeds = ref(qenRole::getClassMetaSafe(), "_missionSeeds");
  ASSERT_NE(seeds, nullptr);
  EXPECT_TRUE(seeds->getConstruct());
  EXPECT_TRUE(seeds->getRefCounted());
  // A member keeps its persona and role alive, and neither is in its files.
  for (const char* name : {"_persona", "_role"}) {
    igObjectRefMetaField* link = ref(qenCastMember::getClassMetaSafe(), name);
    ASSERT_NE(link, nullptr) << name;
    EXPECT_TRUE(link->getRefCounted()) << name;
    EXPECT_FALSE(link->getConstruct()) << name;
    EXPECT_FALSE(link->isPersistent()) << name;
  }
  EXPECT_FALSE(qenRole::getClassMetaSafe()->getMetaField("_roleNameID")->isPersistent());
  EXPECT_EQ(qenRoleList::getClassMetaSafe()->getElementType(), qenRole::getClassMetaSafe());
  EXPECT_FALSE(qenPersonaPOI::getClassMetaSafe()->getPersistable());
  for (const char* name : {"_nationReq", "_genderReq"}) {
    const auto* requirement = igEnumMetaField::dynamicCast(qenRole::getClassMetaSafe()->getMetaField(name));
    ASSERT_NE(requirement, nullptr) << name;
    EXPECT_EQ(requirement->getMetaEnum(), qenRole::getRoleRequirementMetaEnum()) << name;
  }
}

class RoleCastReplication : public GameModelTest {};

TEST_F(RoleCastReplication, ACastMemberSendsItsPersonaByIdStoresItByNameAndNeverItsRole) {
  qenSharedMeta* classData = addClass(250, qenCastMember::getClassMetaSafe(), true);
  ASSERT_NE(classData, nullptr);
  const std::vector<std::string> expected = {"_characterID 1 1 1", "_personaName 1 1 1", "_persona 1 1 0",
                                             "_isPatron 1 1 1", "_roleName 1 1 1"};
  EXPECT_EQ(replicatedFieldsOf(classData), expected);
  const auto* persona = qenSharedObjectRefField::dynamicCast(classData->getField(qenCastMember::k_persona));
  ASSERT_NE(persona, nullptr);
  EXPECT_FALSE(persona->getIsChild());
}

TEST_F(RoleCastReplication, APersonaPointSendsEveryFieldItAdds) {
  qenSharedMeta* classData = addClass(251, qenPersonaPOI::getClassMetaSafe());
  ASSERT_NE(classData, nullptr);
  expectReplicatedFieldsEndWith(
      classData, {"_mode 1 1 1", "_personaRoomNameID 1 1 1", "_personaZoneInstance 1 1 1", "_personaZoneNameID 1 1 1",
                  "_personaName 1 1 1", "_zoneObjectID 1 1 1", "_exitValid 1 1 1"});
}

}  // namespace roleCastRegistrationTest
