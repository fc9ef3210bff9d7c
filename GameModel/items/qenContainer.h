#pragma once
// Items and the containers that hold them: what other game-model classes already rely on. The
// item subsystem adds the inventory rules, slots and stacks.
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenRuleParameters;
class qenRequirementList;
class qenStringKeyDescList;
class qenInventoryUnit;

// A kind of item, known by name.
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
  IG_GET(category, Category)
  IG_GET(level, Level)
  IG_GET(consumedOnUse, ConsumedOnUse)
  IG_GET(useNameKey, UseNameKey)
  IG_GET(UIFilter, UIFilter)
  IG_GET(activationRequirements, ActivationRequirements)
  void appendActivationRequirement(class qenRequirement* requirement);

  virtual InventoryUseType getUseType() const { return InventoryEquip; }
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
  void fillFieldList(qenSharedMeta* classData) override;
};

// One item.
class qenInventoryUnit : public qenSharedObject {
  IG_DECLARE_CLASS(qenInventoryUnit, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);

  qenInventoryType* getCargoType() const { return _cargoType.get(); }
  void setCargoType(qenInventoryType* type) { _cargoType = type; }
  // The type's flag; false without a type.
  virtual bool getTradable() const { return _cargoType && _cargoType->getTradable(); }
  // The nearest container on the parent chain, or null.
  class qenContainer* findContainer() const;
};

// Items in order (an engine list, not a shared object).
class qenInventoryUnitList : public igTObjectList<qenInventoryUnit> {
  IG_DECLARE_CLASS(qenInventoryUnitList, igTObjectList<qenInventoryUnit>)
};

class qenContainer : public qenSharedObject {
  IG_DECLARE_CLASS(qenContainer, qenSharedObject)

 public:
  // The ordinary container rules; until the item subsystem supplies them every request passes.
  virtual Error canAddItem(qenInventoryUnit* unit, bool flag);
  virtual Error canMove(const qenRuleParameters* parameters, const qenContainer* target);
  virtual int canAddHowMany(const qenInventoryType* type) const;
  // The top-level database object this container belongs to, or null.
  qenSharedObject* findOwner() const;
};

// The named description of a kind of container.
class qenContainerDescription : public qenNamedStatic {
  IG_DECLARE_CLASS(qenContainerDescription, qenNamedStatic)

 public:
  virtual bool typeIsAllowed(const qenInventoryType* type) const;
};

}  // namespace Zez::Qen
