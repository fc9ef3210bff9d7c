#include "GameModel/ports/skirmish/qenSkirmishInfo.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSkirmishInfo, GameModel, IG_CONCRETE, IG_DEPENDS(qenSkirmishBattleSideList, qenTweaker))
void qenSkirmishInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(encounter);
  IG_F(skirmishSides).construct().transient();
  IG_F(encounterInst).def(-1).transient();
  IG_F(underwayID).def(int64_t{-1});
  IG_F(tweaker).transient();
  IG_F(active).def(false);
}

bool qenSkirmishInfo::findPlayer(int64_t characterId) const {
  for (int i = 0; _skirmishSides && i < _skirmishSides->getCount(); ++i) {
    const qenSkirmishBattleSide* side = _skirmishSides->get(i);
    if (side != nullptr && side->findPlayer(characterId) != nullptr) return true;
  }
  return false;
}

}  // namespace Zez::Qen
