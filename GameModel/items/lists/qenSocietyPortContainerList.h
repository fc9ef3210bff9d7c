#pragma once
// The lists of society warehouses: one society's warehouses in a port kept in id order, plain
// lists of such lists, and the per-role access overrides (replicated and plain).
#include "GameModel/items/warehouses/qenSocietyPortContainer.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/collections/qenSortedSharedObjectList.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSocietyPortContainerList : public qenSortedSharedObjectList<qenSocietyPortContainer, int, igIntMetaField> {
  using SortedList = qenSortedSharedObjectList<qenSocietyPortContainer, int, igIntMetaField>;
  IG_DECLARE_CLASS(qenSocietyPortContainerList, SortedList)

 public:
  // Warehouses are keyed by their shared-object id.
  igIntMetaField* getKeyField() const override;
  // A warehouse belongs to its society, not to the port's list showing it.
  bool shouldSetParent() const override { return false; }
};

class qenSocietyPortContainerListList : public igTObjectList<qenSocietyPortContainerList> {
  IG_DECLARE_CLASS(qenSocietyPortContainerListList, igTObjectList<qenSocietyPortContainerList>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSocietyPortContainerOverridesList : public qenSharedObjectList<qenSocietyPortContainerOverrides> {
  IG_DECLARE_CLASS(qenSocietyPortContainerOverridesList, qenSharedObjectList<qenSocietyPortContainerOverrides>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSocietyPortContainerOverridesUnsharedList : public igTObjectList<qenSocietyPortContainerOverrides> {
  IG_DECLARE_CLASS(qenSocietyPortContainerOverridesUnsharedList, igTObjectList<qenSocietyPortContainerOverrides>)
};

}  // namespace Zez::Qen
