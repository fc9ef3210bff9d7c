#include "GameModel/items/lists/qenSocietyPortContainerList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSocietyPortContainerList, GameModel, IG_CONCRETE | IG_ELEMENT(qenSocietyPortContainer),
                   IG_DEPENDS(qenSocietyPortContainer, igIntMetaField))
IG_NO_FIELDS(qenSocietyPortContainerList)

igIntMetaField* qenSocietyPortContainerList::getKeyField() const {
  qenSharedObject::getClassTypeSafe();
  return qenSharedObject::getk_id();
}

IG_IMPLEMENT_CLASS(qenSocietyPortContainerListList, GameModel, IG_CONCRETE | IG_ELEMENT(qenSocietyPortContainerList),
                   IG_DEPENDS(qenSocietyPortContainerList))
IG_NO_FIELDS(qenSocietyPortContainerListList)

IG_IMPLEMENT_CLASS(qenSocietyPortContainerOverridesList, GameModel,
                   IG_CONCRETE | IG_ELEMENT(qenSocietyPortContainerOverrides),
                   IG_DEPENDS(qenSocietyPortContainerOverrides))
IG_NO_FIELDS(qenSocietyPortContainerOverridesList)

IG_IMPLEMENT_CLASS(qenSocietyPortContainerOverridesUnsharedList, GameModel,
                   IG_CONCRETE | IG_ELEMENT(qenSocietyPortContainerOverrides),
                   IG_DEPENDS(qenSocietyPortContainerOverrides))
IG_NO_FIELDS(qenSocietyPortContainerOverridesUnsharedList)

}  // namespace Zez::Qen
