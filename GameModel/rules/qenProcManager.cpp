#include "GameModel/rules/qenProcManager.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenProcArguments, GameModel, IG_CONCRETE, IG_DEPENDS(qenZoneObject))
void qenProcArguments::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(actorNom);
  IG_F(actorAcc);
}

IG_IMPLEMENT_CLASS(qenProcManagerBase, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenProcManagerBase)

}  // namespace Zez::Qen
