#include "GameModel/encounters/npcs/qenPersonaGreeting.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPersonaGreeting, GameModel, IG_CONCRETE, IG_DEPENDS(qenRequirementList))
void qenPersonaGreeting::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stringKey).def(nullptr);
  IG_F(requirements).construct();
}

IG_IMPLEMENT_CLASS(qenPersonaGreetingList, GameModel, IG_CONCRETE, IG_DEPENDS(qenPersonaGreeting))
IG_NO_FIELDS(qenPersonaGreetingList)

}  // namespace Zez::Qen
