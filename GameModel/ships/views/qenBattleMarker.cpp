#include "GameModel/ships/views/qenBattleMarker.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBattleMarker, GameModel, IG_CONCRETE, IG_DEPENDS(qenAdHocInfo))
void qenBattleMarker::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(adHocInfo);
  IG_F(position);
  IG_F(createTime).def(0);
  f.redeclare("_inhibitClicks", k_inhibitClicks).def(true);
}

IG_IMPLEMENT_CLASS(qenBattleMarkerList, GameModel, IG_CONCRETE, IG_DEPENDS(qenBattleMarker))
IG_NO_FIELDS(qenBattleMarkerList)

}  // namespace Zez::Qen
