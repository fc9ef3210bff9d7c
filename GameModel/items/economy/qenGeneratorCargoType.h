#pragma once
// A generator item: used, it asks the server for units of another item type.
#include <cstdint>

#include "GameModel/items/items/qenInventoryType.h"

namespace Zez::Qen {

class qenGeneratorCargoType : public qenInventoryType {
  IG_DECLARE_CLASS(qenGeneratorCargoType, qenInventoryType)

 public:
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(igStringRef, useNameKey);
  IG_FIELD_REDECLARE(igStringRef, useAllNameKey);
  IG_FIELD_REDECLARE(igStringRef, UIFilter);
  IG_FIELD_REDECLARE(bool, alwaysConsume);
  IG_FIELD(igStringRef, generates);
  IG_FIELD(int32_t, generateCount);
  // Resolved from `_generates` after loading.
  IG_FIELD(igSmartPointer<qenInventoryType>, generatesType);

  IG_GETSET(generates, Generates)
  IG_GETSET(generateCount, GenerateCount)
  qenInventoryType* getGeneratesType() const { return _generatesType.get(); }

  InventoryUseType getUseType() const override { return InventoryUse; }
  // Sends UseInventoryGenerator once the item's own use passes.
  int use(const qenInventoryUnit* unit, qenRuleParameters* parameters) override;
  // Adds the requirement that the produced units fit, and resolves the produced type.
  bool postObjectsInit() override;
};

}  // namespace Zez::Qen
