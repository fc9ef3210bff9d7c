#pragma once
// A named part in a character's missions that a persona is cast to play.
#include <cstdint>

#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRole : public igObject {
  IG_DECLARE_CLASS(qenRole, igObject)

 public:
  IG_FIELD(igStringRef, roleName);
  IG_FIELD(uint32_t, roleNameID);  // set by initRole; never in a role file

  IG_GETSET(roleName, RoleName)
  IG_GETSET(roleNameID, RoleNameID)

  // The name id from the name; run after loading or renaming, before any look-up by id.
  void initRole();
};

}  // namespace Zez::Qen
