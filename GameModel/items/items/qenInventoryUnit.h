#pragma once
// One held stack of one inventory type: its amount, lock, equip slot and equip state, and the
// bound and trading flags; the checks run before a unit is destroyed, traded, split, combined,
// dragged, moved, equipped or unequipped; and the equip states through which an outfitting
// change is made, saved or undone.
#include <cstdint>

#include "GameModel/items/items/qenInventoryType.h"
#include "ModelBase/calls/RpcWords.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenRuleParameters;
class qenContainer;
class qenStringKeyDesc;
class qenStringKeyDescList;

class qenInventoryUnit : public qenSharedObject {
  IG_DECLARE_CLASS(qenInventoryUnit, qenSharedObject)

 public:
  enum EQUIP_STATE : int32_t {
    UNKNOWN = -1,
    INVENTORY = 0,       // not equipped
    EQUIPPED = 1,        // equipped and saved
    TEMP_EQUIPPED = 2,   // put in a slot by an unsaved outfitting change
    SAVED_EQUIPPED = 3,  // taken out of its slot by an unsaved outfitting change
  };
  // Bit 0 of _flags.
  static constexpr uint8_t kBound = 0x01;
  // Bit 0 of _npFlags.
  static constexpr uint8_t kTrading = 0x01;

  IG_FIELD(int32_t, amount);
  IG_FIELD(bool, locked);
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);
  IG_FIELD(int32_t, equipSlot);
  IG_FIELD(uint8_t, flags);
  IG_FIELD(uint8_t, npFlags);
  IG_FIELD(int32_t, cachedEquipSlot);
  IG_FIELD(EQUIP_STATE, equipState);

  // --- fields and flags (nothing marked dirty but by the bound and trading setters) -----------
  IG_GETSET(amount, Amount)
  IG_GETSET(locked, Locked)
  qenInventoryType* getCargoType() const { return _cargoType.get(); }
  void setCargoType(qenInventoryType* type) { _cargoType = type; }
  IG_GET(equipSlot, EquipSlot)
  IG_GET(cachedEquipSlot, CachedEquipSlot)
  IG_GETSET(equipState, EquipState)
  // The amount under the name other subsystems use for it.
  int32_t getCount() const { return _amount; }
  void setCount(int32_t count) { _amount = count; }
  bool getBound() const { return (_flags & kBound) != 0; }
  void setBound(bool bound);
  bool getTrading() const { return (_npFlags & kTrading) != 0; }
  void setTrading(bool trading);
  bool isEquipped() const { return _equipSlot != -1; }
  bool isEquippedOrTemporary() const { return _equipState > INVENTORY; }

  // --- place ----------------------------------------------------------------------------------
  // The first container up the parent chain, or null; for a container, the one that holds it.
  qenContainer* findContainer() const;
  // The holding container's owner id; -1 without container.
  int32_t getItemOwnerId() const;
  // Whether the holding container is on the player; false without container or permissions.
  bool ownedByPlayer() const;

  // --- through the type -----------------------------------------------------------------------
  const char* getName() const override;
  const char* getNameKey() const;
  igSmartPointer<qenStringKeyDesc> getNameDesc() const;
  const char* getDescriptionKey() const;
  qenInventoryType::InventoryUseType getUseType() const;
  float getUseProgress(const qenRuleParameters* parameters) const;
  igSmartPointer<qenStringKeyDesc> getDisplayStatus() const;
  // The use label of one item, or of the whole stack when it holds more.
  const char* getUseName() const;
  int use(qenRuleParameters* parameters);
  // A locked or typeless unit is refused before its type is asked.
  Error checkUse(qenRuleParameters* parameters, qenStringKeyDescList* descriptions, igBoolList* met) const;
  Error canUse(qenRuleParameters* parameters) const { return checkUse(parameters, nullptr, nullptr); }
  bool canUseFromContextMenu(const qenRuleParameters* parameters) const;
  // The stack's weight by its type's rule.
  int32_t getTotalWeight() const { return getWeight(_amount); }

  // --- checks, in the slots' order --------------------------------------------------------------
  virtual Error canDestroy(const qenRuleParameters* parameters, bool ignorePvP) const;
  virtual bool canTrade(const qenRuleParameters* parameters) const;
  virtual Error canSplit(const qenRuleParameters* parameters) const;
  virtual Error canCombineAll(const qenRuleParameters* parameters) const;
  virtual Error canDrag(const qenRuleParameters* parameters) const;
  virtual Error canEquip(qenRuleParameters* parameters, int32_t slot, qenContainer* container) const;
  virtual Error canUnequip(const qenRuleParameters* parameters) const;
  virtual Error canMove(const qenRuleParameters* parameters, const qenContainer* destination) const;
  virtual bool getSecured() const;
  virtual igSmartPointer<qenStringKeyDesc> getDescriptionDesc() const;
  // False for a bound, trading, locked or (even temporarily) equipped unit, or an untradable type.
  virtual bool getTradable() const;
  virtual void copyFrom(const qenInventoryUnit* other);
  Error canAuction() const;
  // Whether the outfitting of the unit's slot may change in the context's situation.
  Error checkChangeOutfitting(const qenRuleParameters* parameters) const;

  // --- equip state: the container's equip, unequip and move operations drive it ----------------
  // Puts the unit in `slot`, or takes it out with -1, through the states of an unsaved change.
  void setEquipSlot(int32_t slot);
  // Discards the unsaved change: back to the slot held before it.
  void revert();
  // Saves the change; an item put in or taken out is recorded.
  void commit();
  // Not equipped, nothing cached; marks nothing (the container's move reports it).
  void clearEquipState();

  // --- copy and merge -------------------------------------------------------------------------
  // Another unit of the same class and type, neither of them equipped.
  bool isEquivalent(const qenInventoryUnit* other) const;
  // Takes the other's amount when the two are equivalent and the other is not locked.
  bool stack(qenInventoryUnit* other, bool removeFromDatabase);
  // The engine's copy, outside any list; in the database under a new id when asked.
  igSmartPointer<qenInventoryUnit> makeCopy(bool addToDatabase) const;

  void fillFieldList(qenSharedMeta* classData) override;

 private:
  int32_t getWeight(int32_t amount) const;
  // The equip record of a committed change.
  void writeEquipRecord(const char* event, int32_t slot) const;
};
igMetaEnum* getEQUIP_STATEMetaEnum();
IG_META_ENUM_OF(qenInventoryUnit::EQUIP_STATE, getEQUIP_STATEMetaEnum)
using w_qenInventoryUnitRef = qenRpcById<qenInventoryUnit, "qenInventoryUnitRef">;

// A container's units, replicated with it; also the units an outfitting text makes.
class qenInventoryUnitList : public qenSharedObjectList<qenInventoryUnit> {
  IG_DECLARE_CLASS(qenInventoryUnitList, qenSharedObjectList<qenInventoryUnit>)

 public:
  using qenSharedObjectList<qenInventoryUnit>::append;
  // Appended as a child, with the list's listeners.
  void append(qenInventoryUnit* unit) { append(unit, false); }
};

}  // namespace Zez::Qen
