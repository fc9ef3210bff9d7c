#pragma once
// A named part in a character's missions that a persona is cast to play: its name and the id made
// from it, the requirements that compare the nation and the gender of two parties, and the mission
// seeds attached to it. Roles are plain engine objects kept one per XML file, gathered in a plain
// list or in a map sorted by name id.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenRole : public igObject {
  IG_DECLARE_CLASS(qenRole, igObject)

 public:
  // One enumeration serves both requirements: the nation values are read by checkNation, the
  // gender values by checkGender; a value of the other kind reads as no requirement.
  enum RoleRequirement : int32_t {
    ROLE_REQUIREMENT_NONE = 0,
    ROLE_NATION_SAME = 1,
    ROLE_NATION_DIFFERENT = 2,
    ROLE_NATION_ANY = 3,
    ROLE_GENDER_SAME = 4,
    ROLE_GENDER_DIFFERENT = 5,
    ROLE_GENDER_ANY = 6,
    ROLE_GENDER_MALE = 7,
    ROLE_GENDER_FEMALE = 8,
    ROLE_REQUIREMENT_MAX = 9,
  };
  static igMetaEnum* getRoleRequirementMetaEnum();
  friend igMetaEnum* igMetaEnumOf(RoleRequirement*) { return getRoleRequirementMetaEnum(); }

  IG_FIELD(igStringRef, roleName);
  IG_FIELD(uint32_t, roleNameID);  // set by initRole; never in a role file
  IG_FIELD(bool, isGeneric);       // kept and copied only
  IG_FIELD(RoleRequirement, nationReq);
  IG_FIELD(RoleRequirement, genderReq);
  IG_FIELD(igSmartPointer<igStringRefList>, missionSeeds);

  IG_GETSET(roleName, RoleName)
  IG_GETSET(roleNameID, RoleNameID)
  IG_GETSET(isGeneric, IsGeneric)
  IG_GETSET(nationReq, NationReq)
  IG_GETSET(genderReq, GenderReq)
  igStringRefList* getMissionSeeds() const { return _missionSeeds.get(); }

  // The name id from the name; run after loading or renaming, before any look-up by id.
  void initRole();
  // 0 when the file was written, -1 when it could not be.
  int32_t saveRole(const char* path);
  // The role the file holds; null when it cannot be read or holds another class. The name id is
  // the caller's to make (initRole).
  static igSmartPointer<qenRole> loadRole(const char* path);

  // Whether two parties meet the nation requirement.
  bool checkNation(qenEnums::Nation first, qenEnums::Nation second) const;
  // Whether two parties meet the gender requirement; a fixed gender is asked of the second only.
  bool checkGender(qenEnums::GENDER first, qenEnums::GENDER second) const;
};

class qenRoleList : public igTObjectList<qenRole> {
  IG_DECLARE_CLASS(qenRoleList, igTObjectList<qenRole>)
};

using qenRoleKeyedList = qenTKeyObjectList<qenRole, uint32_t, igUnsignedIntMetaField>;

// Roles in ascending order of their name ids (found, inserted and removed by the keyed-list
// operations with qenRole::getk_roleNameID()); roles whose names differ only in letter case share
// one id.
class qenRoleMap : public qenRoleKeyedList {
  IG_DECLARE_CLASS(qenRoleMap, qenRoleKeyedList)
};

}  // namespace Zez::Qen
