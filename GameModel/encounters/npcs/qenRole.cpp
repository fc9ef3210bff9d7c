#include "GameModel/encounters/npcs/qenRole.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igMetaEnum* qenRole::getRoleRequirementMetaEnum() {
  static const int32_t values[] = {
      ROLE_REQUIREMENT_NONE, ROLE_NATION_SAME, ROLE_NATION_DIFFERENT, ROLE_NATION_ANY,    ROLE_GENDER_SAME,
      ROLE_GENDER_DIFFERENT, ROLE_GENDER_ANY,  ROLE_GENDER_MALE,      ROLE_GENDER_FEMALE, ROLE_REQUIREMENT_MAX};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "RoleRequirement",
      "ROLE_REQUIREMENT_NONE, ROLE_NATION_SAME, ROLE_NATION_DIFFERENT, ROLE_NATION_ANY, ROLE_GENDER_SAME, "
      "ROLE_GENDER_DIFFERENT, ROLE_GENDER_ANY, ROLE_GENDER_MALE, ROLE_GENDER_FEMALE, ROLE_REQUIREMENT_MAX",
      values, static_cast<int32_t>(std::size(values)));
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenRole, GameModel, IG_CONCRETE)
void qenRole::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roleName).def("");
  IG_F(roleNameID).def(0u).transient();
  IG_F(isGeneric).def(false);
  IG_F(nationReq).def(ROLE_REQUIREMENT_NONE);
  IG_F(genderReq).def(ROLE_REQUIREMENT_NONE);
  IG_F(missionSeeds).construct();
}

void qenRole::initRole() { _roleNameID = makeStringID(_roleName.c_str()); }

int32_t qenRole::saveRole(const char* path) { return writeObjectToXML(this, path) ? 0 : -1; }

igSmartPointer<qenRole> qenRole::loadRole(const char* path) {
  igSmartPointer<igObject> read = readObjectFromXML(path, false);
  return igSmartPointer<qenRole>(qenRole::dynamicCast(read.get()));
}

bool qenRole::checkNation(qenEnums::Nation first, qenEnums::Nation second) const {
  switch (_nationReq) {
    case ROLE_NATION_ANY:
      return true;
    case ROLE_NATION_DIFFERENT:
      return first != second;
    case ROLE_NATION_SAME:
      return first == second;
    default:
      return true;
  }
}

bool qenRole::checkGender(qenEnums::GENDER first, qenEnums::GENDER second) const {
  switch (_genderReq) {
    case ROLE_GENDER_ANY:
      return true;
    case ROLE_GENDER_MALE:
      return second == qenEnums::MALE;
    case ROLE_GENDER_FEMALE:
      return second == qenEnums::FEMALE;
    case ROLE_GENDER_DIFFERENT:
      return second != first;
    case ROLE_GENDER_SAME:
      return second == first;
    default:
      return true;
  }
}

IG_IMPLEMENT_CLASS(qenRoleList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRole))
IG_NO_FIELDS(qenRoleList)

IG_IMPLEMENT_CLASS(qenRoleMap, GameModel, IG_CONCRETE, IG_DEPENDS(qenRole, igUnsignedIntMetaField))
IG_NO_FIELDS(qenRoleMap)

}  // namespace Zez::Qen
