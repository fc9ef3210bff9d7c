#pragma once
// The item kinds with a use of their own: instant-use goods checked when bought, activatable
// items, items that apply results, mission items and items that open a dialog on the client.
// Using one runs its check and then asks the zone server, or for the dialog kind raises a local
// message; the server applies the effect.
#include <cstdint>

#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenResultList;

// Bought and applied at once: its results' own conditions are purchase conditions.
class qenInstaUseCargoType : public qenInventoryType {
  IG_DECLARE_CLASS(qenInstaUseCargoType, qenInventoryType)

 public:
  IG_FIELD_REDECLARE(qenEnums::InventoryCategory, category);
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(igStringRef, UIFilter);
  IG_FIELD_REDECLARE(bool, helpDoc);
  IG_FIELD(igSmartPointer<qenResultList>, results);
  IG_FIELD(int32_t, clientEventCount);
  IG_FIELD(igStringRef, clientEventKey);

  qenResultList* getResults() const { return _results.get(); }
  IG_GET(clientEventCount, ClientEventCount)
  IG_GET(clientEventKey, ClientEventKey)

  // The type's own set-up, then the results' intrinsic requirements join the purchase list.
  bool postObjectsInit() override;
};

// Used to put its game effects on the user.
class qenActivatableCargoType : public qenInventoryType {
  IG_DECLARE_CLASS(qenActivatableCargoType, qenInventoryType)

 public:
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(igStringRef, useNameKey);
  IG_FIELD_REDECLARE(igStringRef, UIFilter);
  IG_FIELD(igSmartPointer<igStringRefList>, selfEffects);

  igStringRefList* getSelfEffects() const { return _selfEffects.get(); }

  // Effect names the effect manager does not know are logged.
  void preAddToDatabase() override;
  InventoryUseType getUseType() const override { return InventoryUse; }
  // Sends ActivateInventoryUnit once the use check passes.
  int use(const qenInventoryUnit* unit, qenRuleParameters* parameters) override;
};

// Used to apply its results; their intrinsic requirements are use conditions.
class qenResultsCargoType : public qenInventoryType {
  IG_DECLARE_CLASS(qenResultsCargoType, qenInventoryType)

 public:
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(igStringRef, useNameKey);
  IG_FIELD_REDECLARE(igStringRef, UIFilter);
  IG_FIELD(igSmartPointer<qenResultList>, results);

  qenResultList* getResults() const { return _results.get(); }

  // The type's own set-up, then the results' intrinsic requirements join the activation list.
  bool postObjectsInit() override;
  InventoryUseType getUseType() const override { return InventoryUse; }
  // Sends UseResultsInventory once the use check passes.
  int use(const qenInventoryUnit* unit, qenRuleParameters* parameters) override;
};

// Used to start one of its mission seeds.
class qenMissionCargoType : public qenInventoryType {
  IG_DECLARE_CLASS(qenMissionCargoType, qenInventoryType)

 public:
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(igStringRef, useNameKey);
  IG_FIELD_REDECLARE(bool, helpDoc);
  IG_FIELD(igSmartPointer<igStringRefList>, seedList);

  igStringRefList* getSeedList() const { return _seedList.get(); }

  // An item without seeds is logged; it still loads.
  void preAddToDatabase() override;
  InventoryUseType getUseType() const override { return InventoryUse; }
  // Sends UseMissionInventory once the use check passes.
  int use(const qenInventoryUnit* unit, qenRuleParameters* parameters) override;
};

// Used to open a client dialog, named by its handler class.
class qenDialogCargoType : public qenInventoryType {
  IG_DECLARE_CLASS(qenDialogCargoType, qenInventoryType)

 public:
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(igStringRef, useNameKey);
  IG_FIELD_REDECLARE(igStringRef, UIFilter);
  IG_FIELD(igStringRef, dialog);

  IG_GET(dialog, Dialog)

  // An item without dialog is logged; it still loads.
  void preAddToDatabase() override;
  InventoryUseType getUseType() const override { return InventoryUse; }
  // Raises qenMsgCreateCargoDialog once the use check passes; InvalidArguments without dialog.
  int use(const qenInventoryUnit* unit, qenRuleParameters* parameters) override;
};

}  // namespace Zez::Qen
