#pragma once
// Rules over the character's inventory: owning items, room for an item or for cargo, an empty
// loot box; awarding an item (forced or not), consuming items, and the loot and claim results
// that servers carry out. Item types are named by their shared-object key.
#include <cstdint>

#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenCharacter;
class qenContainer;
class qenContainerList;
class qenInventoryType;

// The character's containers that may hold the type: its container for the type, then with
// `span` the current ship's hold, the holds of the garage's ships in garage order and the port
// storages in presence order. Absent ones are left out.
igSmartPointer<qenContainerList> gatherItemContainers(const qenCharacter* character, const qenInventoryType* type,
                                                      bool span);

class qenReqOwnsItem : public qenRequirement {
  IG_DECLARE_CLASS(qenReqOwnsItem, qenRequirement)

 public:
  IG_FIELD(igStringRef, itemKey);
  IG_FIELD(int32_t, itemCount);
  IG_FIELD(igStringRef, itemNameKey);  // the type's name key once objects are loaded
  IG_FIELD(bool, spanContainers);
  IG_FIELD(bool, includeEquipped);
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);

  IG_GETSET(itemKey, ItemKey)
  IG_GETSET(itemCount, ItemCount)
  IG_GET(itemNameKey, ItemNameKey)
  IG_GETSET(spanContainers, SpanContainers)
  IG_GETSET(includeEquipped, IncludeEquipped)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  bool postObjectsInit() override;
  Error testInternal(const qenRuleParameters* parameters) override;
  Error getNegatedError() override { return ErrorCode::AlreadyOwned; }
  igStringRef getDescriptionInternal() override;
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// Room for `_count` units of the type in the character's container for it.
class qenReqFitItem : public qenRequirement {
  IG_DECLARE_CLASS(qenReqFitItem, qenRequirement)

 public:
  IG_FIELD(int32_t, count);
  IG_FIELD(igStringRef, objectKey);
  IG_FIELD(igSmartPointer<qenInventoryType>, objectType);  // resolved from the key, never stored
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);

  IG_GETSET(count, Count)
  IG_GETSET(objectKey, ObjectKey)
  qenInventoryType* getObjectType() const { return _objectType.get(); }
  // Looks the type up by key when it is not known yet.
  void cacheObjectType();

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  bool postObjectsInit() override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
  void addLocalizedArgs(qenStringKeyDesc* description, const qenRuleParameters* parameters) const override;
};

// Free stacks and weight in the personal container or the ship's hold.
class qenReqCargoSpace : public qenRequirement {
  IG_DECLARE_CLASS(qenReqCargoSpace, qenRequirement)

 public:
  IG_FIELD(bool, personal);
  IG_FIELD(int32_t, stackCount);
  IG_FIELD(int32_t, weight);

  IG_GETSET(personal, Personal)
  IG_GETSET(stackCount, StackCount)
  IG_GETSET(weight, Weight)

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override;
};

class qenReqLootBoxEmpty : public qenRequirement {
  IG_DECLARE_CLASS(qenReqLootBoxEmpty, qenRequirement)

 public:
  IG_FIELD_REDECLARE(REQUIREMENT_DISPLAY, displaySetting);

  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error testInternal(const qenRuleParameters* parameters) override;
  igStringRef getDescriptionInternal() override { return igStringRef("The player's loot box must be empty."); }
};

// Gives the character `_count` units of the type. A unit of a type the container keeps once and
// already holds is skipped without an error; a refusal for any other reason stops the award
// unless `_force` is set.
class qenResItem : public qenResult {
  IG_DECLARE_CLASS(qenResItem, qenResult)

 public:
  IG_FIELD(int32_t, count);
  IG_FIELD(igStringRef, objectKey);
  IG_FIELD(bool, force);
  IG_FIELD(igStringRef, intrinsicDescriptionOverride);
  IG_FIELD(igSmartPointer<qenInventoryType>, objectType);  // resolved from the key, never stored
  IG_FIELD(bool, notifyClient);

  IG_GETSET(count, Count)
  IG_GETSET(objectKey, ObjectKey)
  IG_GETSET(force, Force)
  IG_GETSET(intrinsicDescriptionOverride, IntrinsicDescriptionOverride)
  IG_GETSET(notifyClient, NotifyClient)
  qenInventoryType* getObjectType() const { return _objectType.get(); }
  void cacheObjectType();

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  // Room for the whole count (none when forced).
  igSmartPointer<qenRequirement> getIntrinsicRequirement() override;
  bool postObjectsInit() override;
  igStringRef getDescription() override;
  Error apply(qenRuleParameters* parameters) override;
};

class qenResItemForce : public qenResItem {
  IG_DECLARE_CLASS(qenResItemForce, qenResItem)

 public:
  IG_FIELD_REDECLARE(bool, force);
};

// Takes counts of item types from the character's containers; "-1" takes every unit.
class qenResConsumeItems : public qenResult {
  IG_DECLARE_CLASS(qenResConsumeItems, qenResult)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, itemKeys);    // created with the object
  IG_FIELD(igSmartPointer<igStringRefList>, itemCounts);  // decimal texts, one per key
  IG_FIELD(bool, spanContainers);
  IG_FIELD(bool, forceRemove);

  igStringRefList* getItemKeys() const { return _itemKeys.get(); }
  void setItemKeys(igStringRefList* keys) { _itemKeys = keys; }
  igStringRefList* getItemCounts() const { return _itemCounts.get(); }
  void setItemCounts(igStringRefList* counts) { _itemCounts = counts; }
  IG_GETSET(spanContainers, SpanContainers)
  IG_GETSET(forceRemove, ForceRemove)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  // The lists must pair up and every count must be a whole decimal number.
  Error validate(const qenRuleParameters* parameters) override;
  // A shortfall is not reported.
  Error apply(qenRuleParameters* parameters) override;
  igStringRef getDescription() override;
  // Removes up to `count` (-1: all) destroyable units of the type; answers what remains to take.
  int32_t removeItems(const qenRuleParameters* parameters, qenContainer* container, const qenInventoryType* type,
                      int32_t count);
};

// A loot table award: the servers' to carry out.
class qenResLootTable : public qenResult {
  IG_DECLARE_CLASS(qenResLootTable, qenResult)

 public:
  IG_FIELD(igStringRef, tableName);
  IG_FIELD(int32_t, level);
  IG_FIELD(int32_t, combatLevel);
  IG_FIELD(bool, groupLoot);

  IG_GETSET(tableName, TableName)
  IG_GETSET(level, Level)
  IG_GETSET(combatLevel, CombatLevel)
  IG_GET(groupLoot, GroupLoot)

  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters*) override { return ErrorCode::Generic; }
  igStringRef getDescription() override;
};

// A claim attempt: the servers' to carry out.
class qenResAttemptToClaim : public qenResult {
  IG_DECLARE_CLASS(qenResAttemptToClaim, qenResult)

 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  Error validate(const qenRuleParameters* parameters) override;
  Error apply(qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescription() override { return igStringRef("Attempt to claim."); }
};

}  // namespace Zez::Qen
