#pragma once
// Items and the containers that hold them: what other game-model classes already rely on. The
// item subsystem adds the inventory rules, slots and stacks.
#include <cstdint>
#include <string>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/items/containers/qenContainerDescription.h"
#include "GameModel/items/containers/qenContainerFlogHelper.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenRuleParameters;
class qenModifierList;
class qenInventoryUnitUnsharedList;
class IInventoryNotification;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenContainer : public qenSharedObject {
  IG_DECLARE_CLASS(qenContainer, qenSharedObject)

 public:
  // The ordinary container rules; until the item subsystem supplies them every request passes.
  virtual Error canAddItem(qenInventoryUnit* unit, bool flag);
  virtual Error canMove(const qenRuleParameters* parameters, const qenContainer* target);
  virtual int canAddHowMany(const qenInventoryType* type) const;
  virtual Error canAddAllItems(const qenContainer* destination, bool flag) const;
  // The top-level database object this container belongs to, or null.
  qenSharedObject* findOwner() const;
  // The owning character's local id: the permissions' owner, -1 without permissions.
  int32_t getOwnerID() const;
  // Whether the context may do the operation here; ContainerNotOwned without permissions.
  virtual Error checkOperation(const qenRuleParameters* parameters, qenEnums::CONTAINER_OP operation) const;
  // Whether a unit held here may be destroyed as far as the container goes: its take-out right.
  virtual Error canDestroy(const qenRuleParameters* parameters, bool ignorePvP) const;
  // Whether the description lets the type in; false without description.
  bool isTypeAllowed(const qenInventoryType* type) const;
  // Whether two or more stacks of the type could be merged into fewer.
  bool canCombineAllStacks(const qenInventoryType* type) const;
  // Hooks of a saved outfitting change, for the servers; empty here.
  virtual void onEquip(Error) {}
  virtual void onUnequip(Error) {}

  // The items, in the order they were added; the container is their parent.
  int getItemCount() const { return static_cast<int>(_items.size()); }
  // Null outside 0 .. count-1.
  qenInventoryUnit* getItem(int index) const;
  // Appends the unit with `count` as its count; a unit already held is not added twice.
  bool addItem(const CContainerFlogHelper& context, qenInventoryUnit* unit, int32_t count);
  bool removeItem(const CContainerFlogHelper& context, qenInventoryUnit* unit);
  // Takes `count` items off the unit's stack, the whole unit when none stay; false when the unit
  // is not here or holds fewer.
  bool removeItem(const CContainerFlogHelper& context, qenInventoryUnit* unit, int32_t count);
  // Moves every item into `destination`; false when any item stayed behind.
  bool moveAllItems(const CContainerFlogHelper& context, qenContainer* destination);
  // The first unit of the type, or null.
  qenInventoryUnit* findByType(const qenInventoryType* type) const;
  // The units of the type, in the container's order.
  igSmartPointer<qenInventoryUnitList> getItems(const qenInventoryType* type) const;
  // Whether `count` more stacks fit the description's stack limit (-1, or no description: any).
  bool canAddStacks(int count) const;
  // Whether `weight` more fits under the weight limit (-1: no limit).
  bool canAddWeight(int weight) const;
  // The items' weight: count times the type's weight per unit.
  float getTotalWeight(bool flag) const;
  // The sum of the counts of the type's units.
  int containsItemCount(const qenInventoryType* type, int flags) const;
  // Takes up to `count` items of the type from its units in order, equipped ones only when
  // allowed; answers how many were taken.
  int removeItemCount(const CContainerFlogHelper& context, const qenInventoryType* type, int count,
                      bool includeEquippedAndBound);
  // The first unit whose type has that name (letter case aside), or null.
  qenInventoryUnit* findByTypeName(const char* name) const;
  // The weight the container takes; a plain member until the item subsystem registers it.
  int32_t getMaxWeight() const { return _maxWeight; }
  void setMaxWeight(int32_t weight) { _maxWeight = weight; }
  // The id of the object the container was made for; a plain member for now.
  int64_t getParentId() const { return _parentId; }
  void setParentId(int64_t id) { _parentId = id; }

  // Equipment and item locks -----------------------------------------------------------------------
  // The slots are the description's locations; an unequipped unit has slot -1.
  // The first unit, in container order, equipped in the slot, or null.
  qenInventoryUnit* findItemAtLocation(int slot) const;
  // The unit in the first slot of the location, or null.
  qenInventoryUnit* findFirstEquippedItem(qenEnums::EQUIP_LOCATION location) const;
  // The first equipped unit whose type has that equip category (letter case aside), or null.
  qenInventoryUnit* getEquippedByCategory(const char* category) const;
  // A unit already in a slot keeps it; otherwise the first free slot that suits the unit, else
  // the first suitable one whose occupant is not permanent; -1 when there is none.
  int findBestSlot(const qenInventoryUnit* unit) const;
  // Whether the unit may go into the slot (-1: the best slot); an occupant that is not permanent
  // does not stand in the way.
  Error canEquip(const qenInventoryUnit* unit, int slot) const;
  // Puts the unit into the slot, taking out the slot's occupant; refusals are logged.
  Error equip(qenInventoryUnit* unit, int slot);
  // Takes the unit out of its slot; it stays in the container. InvalidItem for a foreign unit.
  Error unequip(qenInventoryUnit* unit);
  // Equips every unit that has a free slot and may be used; true when any was equipped.
  bool autoEquip(qenRuleParameters* parameters);
  // Takes off every unit its owner may no longer use; true when any was taken off.
  bool autoUnequip(qenRuleParameters* parameters);
  // What the equipped units' types add.
  virtual void collectModifiers(qenModifierList* list) const;
  // True when every unit is equipped permanent outfitting (an empty container included).
  bool isDisposable() const;
  // Unsaved outfitting changes: found, checked, saved (with their records) or discarded.
  bool hasPendingChanges() const;
  Error validatePendingChanges(qenRuleParameters* parameters) const;
  void commitChanges();
  void revertChanges();
  // Repairs broken slot data; answers the number of repairs (none without a notification).
  int fixEquipment(IInventoryNotification* notification);
  // Reserves whole free stacks of the type until at least `count` items are locked.
  igSmartPointer<qenInventoryUnitUnsharedList> lockItems(qenInventoryType* type, int count);
  void unlockItems(igSmartPointer<qenInventoryUnitUnsharedList> list);

 protected:
  bool autoEquipItem(qenInventoryUnit* unit, qenRuleParameters* parameters);
  bool autoUnequipItem(qenInventoryUnit* unit, qenRuleParameters* parameters);

 public:
  // --------------------------------------------------------------------------------------------------
  qenContainerPermissions* getContainerPermissions() const { return _permissions.get(); }
  void setContainerPermissions(qenContainerPermissions* permissions) { _permissions = permissions; }
  qenContainerDescription* getContainerDescription() const { return _containerDescription.get(); }
  void setContainerDescription(qenContainerDescription* description);
  // The description's name, or "".
  const char* getDisplayNameKey() const;

  void userRelease() override;

 private:
  // Plain members until the item subsystem registers the container's fields.
  std::vector<igSmartPointer<qenInventoryUnit>> _items;
  igSmartPointer<qenContainerPermissions> _permissions;
  igSmartPointer<qenContainerDescription> _containerDescription;
  int32_t _maxWeight = 0;
  int64_t _parentId = -1;
};

// A plain list of containers.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenContainerList : public igTObjectList<qenContainer> {
  IG_DECLARE_CLASS(qenContainerList, igTObjectList<qenContainer>)
};

}  // namespace Zez::Qen
