#pragma once
// A kind of item: what it costs, weighs and needs, and how its units are used.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenRuleParameters;
class qenRequirementList;
class qenStringKeyDescList;
class qenInventoryUnit;
class qenInventoryUnitList;

// A kind of item, known by name.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenInventoryType : public qenNamedStatic {
  IG_DECLARE_CLASS(qenInventoryType, qenNamedStatic)

 public:
  enum InventoryUseType : int32_t { InventoryEquip = 0, InventoryUse = 1 };

  IG_FIELD(igStringRef, description);
  IG_FIELD(qenEnums::InventoryCategory, category);
  IG_FIELD(igStringRef, displayCategoryKey);
  IG_FIELD(int32_t, priceGold);
  IG_FIELD(int32_t, priceAvatarSkill);
  IG_FIELD(int32_t, priceShipSkill);
  IG_FIELD(int32_t, priceFaction);
  IG_FIELD(bool, tradable);
  IG_FIELD(bool, canAuction);
  IG_FIELD(int32_t, maxPerStack);
  IG_FIELD(bool, autostack);
  IG_FIELD(bool, consumedOnUse);
  IG_FIELD(float, weightPerUnit);
  IG_FIELD(bool, canDestroy);
  IG_FIELD(bool, secured);
  IG_FIELD(qenEnums::ACTOR_TYPE, addToToolbar);
  IG_FIELD(igSmartPointer<qenRequirementList>, activationRequirements);
  IG_FIELD(igSmartPointer<qenRequirementList>, purchaseRequirements);
  IG_FIELD(igStringRef, icon);
  IG_FIELD(igStringRef, keyTable);
  IG_FIELD(igStringRef, useNameKey);
  IG_FIELD(igStringRef, UIFilter);
  IG_FIELD(bool, helpDoc);
  IG_FIELD(igStringRef, displayBgImage);
  IG_FIELD(qenEnums::CAREER, career);
  IG_FIELD(int32_t, level);
  IG_FIELD(igSmartPointer<igStringRefList>, prerequisiteSkills);
  IG_FIELD(igStringRef, cooldownTime);
  IG_FIELD(igStringRef, cooldownCategory);
  IG_FIELD(float, cooldownTimeSec);
  IG_FIELD(uint32_t, cooldownCategoryHash);
  IG_FIELD(int32_t, cooldownCategoryIndex);
  IG_FIELD(igSmartPointer<qenInventoryType>, replacementType);  // resolved at start-up, never stored

  bool getTradable() const { return _tradable; }
  void setTradable(bool value) { _tradable = value; }
  IG_GETSET(category, Category)
  IG_GET(level, Level)
  IG_GET(consumedOnUse, ConsumedOnUse)
  IG_GET(useNameKey, UseNameKey)
  IG_GET(UIFilter, UIFilter)
  IG_GET(activationRequirements, ActivationRequirements)
  void appendActivationRequirement(class qenRequirement* requirement);

  virtual InventoryUseType getUseType() const { return InventoryEquip; }
  // Item kinds that outfit a ship or an avatar override these; plain items have neither.
  virtual bool getPermanent() const { return false; }
  // At most one equipped item per category; "" for none.
  virtual const char* getEquipCategory() const { return ""; }
  // Here the same as canUse, as a number; the kinds that send a use request override it.
  virtual int use(const qenInventoryUnit* unit, qenRuleParameters* parameters);
  virtual void handleUseFailure(qenInventoryUnit*, Error, qenRuleParameters*) {}
  // The activation requirements, then the unit's container: a unit outside any container is
  // not the user's. Descriptions and flags are filled once the rule lists write them.
  virtual Error checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit,
                         qenStringKeyDescList* descriptions, igBoolList* met);
  Error canUse(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
    return checkUse(parameters, unit, nullptr, nullptr);
  }
  // A new unit of this type standing for `count` items.
  virtual igSmartPointer<qenInventoryUnit> createUnit(int32_t count, int32_t flag);
  // The slot kind the type is equipped in; LOC_UNKNOWN for a type that is never equipped.
  virtual qenEnums::EQUIP_LOCATION getEquipLocation() const { return qenEnums::LOC_UNKNOWN; }
  void fillFieldList(qenSharedMeta* classData) override;

  // Outfitting text, "key,amount|key,amount": units are made (and appended) only on a server;
  // elsewhere the entries are only read. `ownerName` names the owner in the messages.
  static void parseInventory(const char* text, qenInventoryUnitList* list, const char* ownerName);

  // Consumed even where a blocking effect spares consumables: a plain member until the item
  // subsystem registers the field.
  bool getAlwaysConsume() const { return _alwaysConsume; }
  void setAlwaysConsume(bool value) { _alwaysConsume = value; }

 private:
  bool _alwaysConsume = false;
};

// Item types in order (an engine list, not a shared object).
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenInventoryTypeList : public igTObjectList<qenInventoryType> {
  IG_DECLARE_CLASS(qenInventoryTypeList, igTObjectList<qenInventoryType>)
};

}  // namespace Zez::Qen
