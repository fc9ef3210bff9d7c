#include "GameModel/missions/qenSOMadlibParameters.h"

#include "GameModel/world/qenZoneObject.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSOMadlibParameters, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSOMadlibParameters)

void qenSOMadlibParameters::calculateParameters(qenZoneObject* object) {
  if (object == nullptr) return;
  _stringDesc = object->buildNameDesc();
}

void qenSOMadlibParameters::calculateParameters(const qenCharacter*) {}

}  // namespace Zez::Qen
