#include "GameModel/encounters/npcs/qenRole.h"

#include "BaseKit/config/qenStringID.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRole, GameModel, IG_CONCRETE)
void qenRole::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roleName).def("");
  IG_F(roleNameID).def(0u).transient();
}

void qenRole::initRole() { _roleNameID = makeStringID(_roleName.c_str()); }

}  // namespace Zez::Qen
