#include "GameModel/missions/qenEOSideList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEOSideList, GameModel, IG_CONCRETE, IG_DEPENDS(qenEOList))
void qenEOSideList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name);
  IG_F(prefix);
  IG_F(objectives).construct();
}

IG_IMPLEMENT_CLASS(qenEOSideListList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEOSideList), IG_DEPENDS(qenEOSideList))
IG_NO_FIELDS(qenEOSideListList)

int32_t qenEOSideListList::findIndexByName(const char* name) const {
  return findIndexByKey(qenEOSideList::getk_name(), name);
}

qenEOSideList* qenEOSideListList::findByName(const char* name) const {
  return findByKey(qenEOSideList::getk_name(), name);
}

int32_t qenEOSideListList::insertByName(qenEOSideList* sideList) {
  return insertByKey(qenEOSideList::getk_name(), sideList);
}

qenEOList* qenEOSideListList::findOrCreateByName(const char* name, const char* prefix) {
  if (qenEOSideList* found = findByName(name)) return found->getObjectives();
  igSmartPointer<qenEOSideList> made = qenEOSideList::_instantiateRef();
  made->setName(name);
  made->setPrefix(prefix);
  // A list the manager refuses is still the side's list.
  made->getObjectives()->addToDatabase(-1);
  insertByName(made.get());
  return made->getObjectives();
}

void qenEOSideListList::removeByName(const char* name) { removeByKey(qenEOSideList::getk_name(), name); }

}  // namespace Zez::Qen
