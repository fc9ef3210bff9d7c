#pragma once
// Items and the containers that hold them: what other game-model classes already rely on. The
// item subsystem adds the inventory rules, slots and stacks.
#include "ModelBase/shared/qenSharedObject.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "NetBase/logger/Errors.h"

namespace Zez::Qen {

class qenRuleParameters;

// A kind of item, known by name.
class qenInventoryType : public qenNamedStatic {
  IG_DECLARE_CLASS(qenInventoryType, qenNamedStatic)

 public:
  // The fields item kinds (accolades among them) give defaults of their own, in their order.
  IG_FIELD(float, weightPerUnit);
  IG_FIELD(int32_t, maxPerStack);
  IG_FIELD(igStringRef, displayCategoryKey);
  IG_FIELD(bool, tradable);
  IG_FIELD(bool, canAuction);
  IG_FIELD(bool, autostack);
  IG_FIELD(bool, consumedOnUse);
  IG_FIELD(bool, canDestroy);
  IG_FIELD(igStringRef, keyTable);
  IG_FIELD(qenEnums::InventoryCategory, category);
  IG_FIELD(bool, helpDoc);
  IG_FIELD(igStringRef, icon);

  bool getTradable() const { return _tradable; }
  void setTradable(bool value) { _tradable = value; }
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
