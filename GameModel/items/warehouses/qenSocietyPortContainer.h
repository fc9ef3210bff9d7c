#pragma once
// A society's warehouse in a port, and one society role's access overrides per warehouse.
#include "BaseKit/config/qenEnums.h"
#include "GameModel/frame/qenSharedContainer.h"
#include "ModelBase/collections/qenSharedMap.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSocietyPortContainer : public qenSharedContainer {
  IG_DECLARE_CLASS(qenSocietyPortContainer, qenSharedContainer)
};

using qenContainerAccessMap = qenSharedMap<int, qenEnums::CONTAINER_ACCESS>;

// Warehouse id to access level, for one role.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSocietyPortContainerOverrides : public qenContainerAccessMap {
  IG_DECLARE_CLASS(qenSocietyPortContainerOverrides, qenContainerAccessMap)
};

}  // namespace Zez::Qen
