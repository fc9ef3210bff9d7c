#pragma once
// A plain engine list of shared objects holding a reference on each; not replicated.
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenSimpleSharedObjectList : public igTObjectList<qenSharedObject> {
  IG_DECLARE_CLASS(qenSimpleSharedObjectList, igTObjectList<qenSharedObject>)
};

}  // namespace Zez::Qen
