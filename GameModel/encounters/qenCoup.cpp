#include "GameModel/encounters/qenCoup.h"

#include "BaseKit/config/qenStringID.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCoup, GameModel, IG_CONCRETE)
void qenCoup::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(targetName).def("");
  IG_F(targetNameID).def(0u);
  IG_F(targetValue).def(0);
  IG_F(targetPtr).transient();
}

IG_IMPLEMENT_CLASS(qenCoupMap, GameModel, IG_CONCRETE, IG_DEPENDS(qenCoup, igUnsignedIntMetaField))
IG_NO_FIELDS(qenCoupMap)

void qenCoupMap::addCoup(qenCoup* coup) {
  qenCoup::getClassTypeSafe();
  insertByKey(qenCoup::getk_targetNameID(), coup);
}

qenCoup* qenCoupMap::findCoup(uint32_t id) const {
  qenCoup::getClassTypeSafe();
  return findByKey(qenCoup::getk_targetNameID(), id);
}

qenCoup* qenCoupMap::findCoup(const char* name) const { return findCoup(makeStringID(name)); }

IG_IMPLEMENT_CLASS(qenCoupPacketList, GameModel, IG_CONCRETE, IG_DEPENDS(qenCoup))
IG_NO_FIELDS(qenCoupPacketList)

}  // namespace Zez::Qen
