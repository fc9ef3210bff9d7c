#pragma once
// Accolades: the item type whose units a captain earns and may choose to display, and the
// earned unit with the time it was earned.
#include <cstdint>

#include "GameModel/items/containers/qenContainer.h"

namespace Zez::Qen {

class qenAccoladeType : public qenInventoryType {
  IG_DECLARE_CLASS(qenAccoladeType, qenInventoryType)

 public:
  // Inherited fields with the defaults of an accolade.
  IG_FIELD_REDECLARE(float, weightPerUnit);
  IG_FIELD_REDECLARE(int32_t, maxPerStack);
  IG_FIELD_REDECLARE(igStringRef, displayCategoryKey);
  IG_FIELD_REDECLARE(bool, tradable);
  IG_FIELD_REDECLARE(bool, canAuction);
  IG_FIELD_REDECLARE(bool, autostack);
  IG_FIELD_REDECLARE(bool, consumedOnUse);
  IG_FIELD_REDECLARE(bool, canDestroy);
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(qenEnums::InventoryCategory, category);
  IG_FIELD_REDECLARE(bool, helpDoc);
  IG_FIELD_REDECLARE(igStringRef, icon);

  IG_FIELD(igStringRef, sourceKey);
  IG_FIELD(int32_t, sortOrder);
  IG_FIELD(igStringRef, finalSourceKey);

  qenEnums::EQUIP_LOCATION getEquipLocation() const override { return qenEnums::LOC_ACCOLADE; }
  const char* getHoverTextName() const override { return "accolade"; }
  IG_GET(sourceKey, SourceKey)
  void setSourceKey(const char* key) { _sourceKey = key; }
  IG_GETSET(sortOrder, SortOrder)
  // The source text key: the data's, else the name key followed by "_source"; cached.
  const char* getFinalSourceKey();
  // One accolade, earned now, whatever the amount asked.
  igSmartPointer<qenInventoryUnit> createUnit(int32_t count, int32_t depth) override;
  void fillFieldList(qenSharedMeta* classData) override;
};

class qenAccoladeUnit : public qenInventoryUnit {
  IG_DECLARE_CLASS(qenAccoladeUnit, qenInventoryUnit)

 public:
  IG_FIELD(uint32_t, earnDate);

  uint64_t getEarnDate() const { return _earnDate; }
  // Keeps the low 32 bits and marks the unit dirty.
  void setEarnDate(uint64_t seconds);
  void copyFrom(const qenInventoryUnit* other) override;
};

using w_qenAccoladeTypeRef = qenRpcById<qenAccoladeType, "qenAccoladeTypeRef">;

}  // namespace Zez::Qen
