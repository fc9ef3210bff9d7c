#pragma once
// One kind of goods in a nation's unrest stockpile at a port.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEconUnrestLandmarkItem : public qenSharedObject {
  IG_DECLARE_CLASS(qenEconUnrestLandmarkItem, qenSharedObject)
};

}  // namespace Zez::Qen
