#pragma once
// A delivery category of a mission stage (one inventory type and how many units to bring) and
// the replicated list of them that stage templates and their nation overrides hold.
#include <cstdint>

#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenDeliveryCatTemplate : public qenSharedObject {
  IG_DECLARE_CLASS(qenDeliveryCatTemplate, qenSharedObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(igStringRef, deliveryText);
  IG_FIELD(int32_t, deliveryTarget);
  IG_FIELD(igStringRef, inventoryType);

  void setName(const char* name) { _name = name; }
  IG_GETSET(displayName, DisplayName)
  IG_GETSET(deliveryText, DeliveryText)
  IG_GETSET(deliveryTarget, DeliveryTarget)
  IG_GETSET(inventoryType, InventoryType)

  const char* getName() const override { return _name.c_str(); }
  // "<target> of <inventory type name>".
  virtual igStringRef getDescription() const;
};

class qenDeliveryCatTemplateList : public qenSharedObjectList<qenDeliveryCatTemplate> {
  IG_DECLARE_CLASS(qenDeliveryCatTemplateList, qenSharedObjectList<qenDeliveryCatTemplate>)

 public:
  // The elements' descriptions joined by CRLF, nothing after the last; "" when empty.
  virtual igStringRef getDescription() const;
};

}  // namespace Zez::Qen
