#include "GameModel/ships/weapons/qenEquipLocation.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEquipLocation, GameModel, IG_CONCRETE)
void qenEquipLocation::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(locationType).def(qenEnums::LOC_GUNS);
  IG_F(count).def(int8_t{1});
}

IG_IMPLEMENT_CLASS(qenEquipLocationList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEquipLocation),
                   IG_DEPENDS(qenEquipLocation))
IG_NO_FIELDS(qenEquipLocationList)

}  // namespace Zez::Qen
