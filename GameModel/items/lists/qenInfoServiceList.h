#pragma once
// The information services a persona offers, replicated with it.
#include "GameModel/items/interaction/qenInfoService.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

class qenInfoServiceList : public qenSharedObjectList<qenInfoService> {
  IG_DECLARE_CLASS(qenInfoServiceList, qenSharedObjectList<qenInfoService>)

 public:
  // The class of the elements, for readers that make them.
  virtual igMetaObject* getObjectMeta() const { return qenInfoService::getClassTypeSafe(); }
};

}  // namespace Zez::Qen
