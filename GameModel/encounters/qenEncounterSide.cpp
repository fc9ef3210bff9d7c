#include "GameModel/encounters/qenEncounterSide.h"

#include <string>

#include "BaseKit/config/qenStringID.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEncounterSide, GameModel, IG_CONCRETE, IG_DEPENDS(qenContextObjList))
void qenEncounterSide::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sideName).def("");
  IG_F(sideNameID);
  IG_F(agents).construct();
}

void qenEncounterSide::prefixNames(const char* prefix) {
  if (prefix == nullptr || *prefix == '\0') return;
  _sideName = (std::string(prefix) + (_sideName.c_str() ? _sideName.c_str() : "")).c_str();
  _sideNameID = makeStringID(_sideName.c_str());
}

int32_t qenEncounterSide::countSideAgents(const qenContextObj* agent) const {
  if (!_agents) return 0;
  int32_t count = _agents->getCount();
  if (agent == nullptr) return count;
  for (int32_t i = 0; i < _agents->getCount(); ++i) {
    if (_agents->get(i) == agent) return count - 1;
  }
  return count;
}

}  // namespace Zez::Qen
