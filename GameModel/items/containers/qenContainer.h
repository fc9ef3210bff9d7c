#pragma once
// A container: the replicated holder of inventory units, itself a unit so that one container can
// sit in another. Its capacity rules (stacks, weight, categories, unique contents), the operations
// that put units in, take them out, move, split and merge them, and the repairs after a load.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/items/containers/qenContainerDescription.h"
#include "GameModel/items/containers/qenContainerFlogHelper.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "GameModel/items/lists/qenInventoryUnitUnsharedList.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenRuleParameters;
class qenModifierList;
class qenInventoryUnitUnsharedList;
class IInventoryNotification;
class qenCharacter;

class qenContainer : public qenInventoryUnit {
  IG_DECLARE_CLASS(qenContainer, qenInventoryUnit)

 public:
  IG_FIELD(igSmartPointer<qenInventoryUnitList>, items);
  IG_FIELD(int32_t, maxWeight);
  IG_FIELD(igSmartPointer<qenContainerDescription>, containerDescription);
  IG_FIELD(igSmartPointer<qenContainerPermissions>, containerPermissions);
  IG_FIELD(int64_t, parentId);
  IG_FIELD(int64_t, changeTime);

  // --- queries --------------------------------------------------------------------------------
  qenInventoryUnitList* getItems() const { return _items.get(); }
  int getItemCount() const { return _items ? _items->getCount() : 0; }
  // Null outside 0 .. count-1.
  qenInventoryUnit* getItem(int index) const;
  // The sum of every stack's amount.
  int getTotalItemCount() const;
  // The sum of the stacks' weights, each rounded by its type; trading units left out when asked.
  int getTotalWeight(bool excludeTrading) const;
  using qenInventoryUnit::getTotalWeight;
  bool containsItem(const qenInventoryUnit* unit) const;
  // The amount of the type held in units that are neither locked nor trading and, unless asked,
  // neither equipped nor bound.
  int containsItemCount(int64_t typeId, bool includeEquippedAndBound) const;
  int containsItemCount(const qenInventoryType* type, bool includeEquippedAndBound) const;
  // Every unit of the type, in container order, trading ones included.
  igSmartPointer<qenInventoryUnitUnsharedList> getItems(const qenInventoryType* type) const;
  // The first unit of the type that is not trading, or null.
  qenInventoryUnit* findByType(const qenInventoryType* type) const;
  // The units of the type that are not trading, smallest amount first.
  igSmartPointer<qenInventoryUnitUnsharedList> findAllByType(const qenInventoryType& type) const;
  // The first non-trading unit whose type has the name's local id; containers inside are searched
  // where they stand.
  qenInventoryUnit* findByTypeName(const char* name) const;
  // The first unit whose type is replaced by the name (letter case aside).
  qenInventoryUnit* findByReplacedName(const char* name) const;
  // The unit of the newest type along the name's chain of replacements.
  qenInventoryUnit* findBestByTypeName(const char* name) const;
  // The owning character's local id: the permissions' owner, -1 without permissions.
  int32_t getOwnerID() const;
  // The top-level database object this container belongs to, or null.
  qenSharedObject* findOwner() const;
  // The character this container belongs to, or null.
  qenCharacter* findOwningCharacter() const;
  // The description's name, or "".
  const char* getDescriptionName() const;
  const char* getDisplayNameKey() const { return getDescriptionName(); }
  // The description's stack limit and auction flag; callers check for a description first.
  int getMaxCount() const { return _containerDescription->getMaxCount(); }
  bool allowAuction() const { return _containerDescription->getAllowAuction(); }
  // Whether the description lets the type in; false without description.
  bool isTypeAllowed(const qenInventoryType* type) const;
  int32_t getMaxWeight() const { return _maxWeight; }
  void setMaxWeight(int32_t weight) { _maxWeight = weight; }
  int64_t getParentId() const { return _parentId; }
  void setParentId(int64_t id) { _parentId = id; }
  int64_t getChangeTime() const { return _changeTime; }

  // --- checks ---------------------------------------------------------------------------------
  // ContainerNotOwned without permissions, else the permissions' answer.
  virtual Error checkOperation(const qenRuleParameters* parameters, qenEnums::CONTAINER_OP operation) const;
  // True when a destination takes moves over itself (a trade).
  virtual bool getDoMove() const { return false; }
  // Server hooks; nothing here uses them.
  virtual bool writeOnOperation(qenEnums::CONTAINER_OP) { return false; }
  virtual void onAddItem(bool) {}
  virtual void onAddItems(int) {}
  virtual void onRemoveItem(bool) {}
  virtual void onRemoveItems(int) {}
  virtual void onUseItem(bool) {}
  virtual void onUseItems(int) {}
  virtual void onMoveItem(bool, qenContainer*, qenContainer*) {}
  virtual void onMoveItems(int, qenContainer*, bool) {}
  virtual void onEquip(Error) {}
  virtual void onUnequip(Error) {}
  virtual void onCombineStacks() {}

  // Refuses an equipped unit, then applies the capacity rule.
  virtual Error canAddItem(qenInventoryUnit* unit, bool combine);
  // How many units of the type still fit.
  virtual int canAddHowMany(const qenInventoryType* type) const;
  // Moving this container: take-out right here, put-in right there, a category both take.
  Error canMove(const qenRuleParameters* parameters, const qenContainer* destination) const override;
  // The take-out right, then the rule that forbids destroying in a PvP fight one cannot leave.
  Error canDestroy(const qenRuleParameters* parameters, bool ignorePvP) const override;
  Error canAddStack(const qenRuleParameters* parameters, const qenInventoryType* type, int amount) const;
  Error canPurchaseStack(qenRuleParameters* parameters, const qenInventoryType* type, int amount) const;
  Error canAddUnit(const qenRuleParameters* parameters, const qenInventoryUnit* unit) const;
  Error canPurchaseUnit(qenRuleParameters* parameters, const qenInventoryUnit* unit) const;
  // Whether `weight` more fits under the weight limit (-1: no limit).
  bool canAddWeight(int weight) const;
  // Whether `count` more stacks fit the description's stack limit (-1, or no description: any).
  bool canAddStacks(int count) const;
  // Whether everything here would fit into the destination.
  Error canAddAllItems(const qenContainer* destination, bool excludeTrading) const;
  // The weight and stack count after the listed units came in; Overweight or InsufficientSpace.
  Error calcAddUnitsChange(const qenInventoryUnitUnsharedList* units, int& weight, int& count) const;
  // The weight and stack count after the listed units went.
  void calcDestroyUnitsChange(const qenInventoryUnitUnsharedList* units, int& weight, int& count) const;
  Error canMoveUnits(const qenInventoryUnitUnsharedList* units, const qenRuleParameters* parameters,
                     qenContainer* destination) const;
  Error canDestroyUnits(const qenInventoryUnitUnsharedList* units, const qenRuleParameters* parameters) const;
  // Whether two or more stacks of the type could be merged into fewer.
  bool canCombineAllStacks(const qenInventoryType* type) const;
  // Whether more of the type may be stacked onto the unit here.
  static bool canStackOnto(const qenInventoryUnit* unit, const qenInventoryType* type);

  // --- changes --------------------------------------------------------------------------------
  // Tops up stacks of the type (with `combine`) and appends the rest in full stacks, the unit
  // itself last; no capacity check. A unit wholly absorbed stays outside with amount 0.
  bool addItem(const CContainerFlogHelper& flog, qenInventoryUnit* unit, bool addToDatabase, bool combine, bool force);
  // Sets the unit's amount to `count` and appends it without combining; a unit already held is
  // not added twice.
  bool addItem(const CContainerFlogHelper& flog, qenInventoryUnit* unit, int32_t count);
  // Takes `amount` off the unit; a unit at 0 or below leaves the container (unequipped first).
  bool removeItem(const CContainerFlogHelper& flog, qenInventoryUnit* unit, int amount, bool removeFromDatabase);
  // The whole unit.
  bool removeItem(const CContainerFlogHelper& flog, qenInventoryUnit* unit);
  // Takes `count` off the unit's stack; false when the unit is not here or holds fewer.
  bool removeItem(const CContainerFlogHelper& flog, qenInventoryUnit* unit, int32_t count);
  // Takes up to `amount` of the type, smallest stacks first; answers how many were taken.
  int removeItemCount(const CContainerFlogHelper& flog, const qenInventoryType& type, int amount,
                      bool includeEquippedAndBound);
  int removeItemCount(const CContainerFlogHelper& flog, const qenInventoryType* type, int amount,
                      bool includeEquippedAndBound);
  void removeAllItems(const CContainerFlogHelper& flog);
  bool moveItem(const CContainerFlogHelper& flog, qenContainer* destination, qenInventoryUnit* unit, bool database,
                bool combine, bool force);
  // From the last unit to the first; true only when every move succeeded.
  bool moveAllItems(const CContainerFlogHelper& flog, qenContainer* destination, bool database, bool combine,
                    bool force, bool includeEquipped);
  // Every unit, equipped ones included, without combining.
  bool moveAllItems(const CContainerFlogHelper& flog, qenContainer* destination);
  Error moveUnits(const CContainerFlogHelper& flog, const qenInventoryUnitUnsharedList* units,
                  const qenRuleParameters* parameters, qenContainer* destination);
  Error destroyUnits(const CContainerFlogHelper& flog, const qenInventoryUnitUnsharedList* units,
                     const qenRuleParameters* parameters);
  // Divides one stack into `keep` and a new last stack of `split`.
  Error splitItem(qenInventoryUnit* unit, int keep, int split);
  // Merges the stackable units of the type into full stacks and one remainder.
  void combineAllStacks(const qenInventoryType* type);

  // --- shared-object hooks --------------------------------------------------------------------
  void updateChangeTime() override;
  bool shouldBeCrawled(int64_t since) const override;
  void postReadFromDatabase() override;
  void fillFieldList(qenSharedMeta* classData) override;
  void userInstantiate(bool full) override;

  // Equipment and item locks -----------------------------------------------------------------------
  // The slots are the description's locations; an unequipped unit has slot -1.
  using qenInventoryUnit::canEquip;
  // The first unit equipped in the slot, or null.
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

  qenContainerPermissions* getContainerPermissions() const { return _containerPermissions.get(); }
  // Detaches the old record; the new one becomes the container's child.
  void setContainerPermissions(qenContainerPermissions* permissions);
  qenContainerDescription* getContainerDescription() const { return _containerDescription.get(); }
  // Also takes the description's weight limit.
  void setContainerDescription(qenContainerDescription* description);

  void userRelease() override;

 protected:
  bool autoEquipItem(qenInventoryUnit* unit, qenRuleParameters* parameters);
  bool autoUnequipItem(qenInventoryUnit* unit, qenRuleParameters* parameters);
  // The destination's own move, for containers whose getDoMove answers true.
  virtual bool internalMoveFrom(const CContainerFlogHelper& flog, qenContainer* source, qenInventoryUnit* unit,
                                bool database, bool combine, bool force);
  Error canAddStackInternal(const qenInventoryUnit* unit, bool combine) const;
  // The capacity rule; a weight of -1 is the type's stack weight for the amount.
  Error canAddStackInternal(const qenInventoryType* type, int amount, int weight, bool combine) const;

 private:
  // The list element, class-checked.
  qenInventoryUnit* unitAt(int index) const { return _items ? _items->get(index) : nullptr; }
  // Appends with parent and listeners; listeners only when the container has a local id.
  void appendUnit(qenInventoryUnit* unit, bool addToDatabase);
};

// A plain list of containers, to hand a set of them around.
class qenContainerList : public igTObjectList<qenContainer> {
  IG_DECLARE_CLASS(qenContainerList, igTObjectList<qenContainer>)
};

}  // namespace Zez::Qen
