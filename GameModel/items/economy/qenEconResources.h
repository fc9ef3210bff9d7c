#pragma once
// Economic resources: the items of a reward or a cost.
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

// The items of a reward; `validateItems` drops empty entries.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEconResources : public igObject {
  IG_DECLARE_CLASS(qenEconResources, igObject)

 public:
  IG_FIELD(igSmartPointer<igObjectList>, items);
  IG_GET(items, Items)

  // The number of entries removed.
  int validateItems();
};

}  // namespace Zez::Qen
