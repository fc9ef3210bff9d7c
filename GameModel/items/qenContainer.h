#pragma once
// Items and the containers that hold them: what other game-model classes already rely on. The
// item subsystem adds the inventory rules, slots and stacks.
#include <cstdint>
#include <string>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "ModelBase/calls/RpcWords.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenRuleParameters;
class qenModifierList;

// A kind of item, known by name.
class qenInventoryType : public qenNamedStatic {
  IG_DECLARE_CLASS(qenInventoryType, qenNamedStatic)

 public:
  IG_FIELD(bool, tradable);
  IG_FIELD(qenEnums::InventoryCategory, category);

  bool getTradable() const { return _tradable; }
  void setTradable(bool value) { _tradable = value; }
  IG_GETSET(category, Category)

  // A new unit of this type standing for `count` items.
  virtual igSmartPointer<class qenInventoryUnit> createUnit(int32_t count, int32_t flag);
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

  // How many items the unit stands for: a plain member until the item subsystem registers the
  // unit's fields.
  int32_t getCount() const { return m_count; }
  void setCount(int32_t count) { m_count = count; }

 private:
  int32_t m_count = 1;
};
using w_qenInventoryUnitRef = qenRpcById<qenInventoryUnit, "qenInventoryUnitRef">;

// Who may change a container: the owning character's local id and the three rights.
class qenContainerPermissions : public qenSharedObject {
  IG_DECLARE_CLASS(qenContainerPermissions, qenSharedObject)

 public:
  IG_FIELD(int32_t, characterLocalID);
  IG_FIELD(bool, remove);
  IG_FIELD(bool, add);
  IG_FIELD(bool, use);
  IG_FIELD(bool, onPlayer);

  IG_GETSET(characterLocalID, CharacterLocalID)
  IG_GETSET(remove, Remove)
  IG_GETSET(add, Add)
  IG_GETSET(use, Use)
  IG_GETSET(onPlayer, OnPlayer)

  static igSmartPointer<qenContainerPermissions> create(int32_t characterLocalId, bool onPlayer);
};

class qenContainerDescription;

// The audit context of a container change: why it happened.
class CContainerFlogHelper {
 public:
  explicit CContainerFlogHelper(const char* reason) : m_reason(reason ? reason : "") {}
  virtual ~CContainerFlogHelper() = default;
  const char* getReason() const { return m_reason.c_str(); }

 private:
  std::string m_reason;
};
class CSkillContainerFlogHelper : public CContainerFlogHelper {
 public:
  using CContainerFlogHelper::CContainerFlogHelper;
};
class CHiddenContainerFlogHelper : public CContainerFlogHelper {
 public:
  using CContainerFlogHelper::CContainerFlogHelper;
};
class CNPCContainerFlogHelper : public CContainerFlogHelper {
 public:
  using CContainerFlogHelper::CContainerFlogHelper;
};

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

  // The items, in the order they were added; the container is their parent.
  int getItemCount() const { return static_cast<int>(m_items.size()); }
  // Null outside 0 .. count-1.
  qenInventoryUnit* getItem(int index) const;
  // Appends the unit with `count` as its count; a unit already held is not added twice.
  bool addItem(const CContainerFlogHelper& context, qenInventoryUnit* unit, int32_t count);
  bool removeItem(const CContainerFlogHelper& context, qenInventoryUnit* unit);
  // The first unit of the type, or null.
  qenInventoryUnit* findByType(const qenInventoryType* type) const;
  // The sum of the counts of the type's units.
  int containsItemCount(const qenInventoryType* type, int flags) const;
  // The equipment's modifiers; items carry none yet.
  void collectModifiers(qenModifierList* list) const;

  qenContainerPermissions* getContainerPermissions() const { return m_permissions.get(); }
  void setContainerPermissions(qenContainerPermissions* permissions) { m_permissions = permissions; }
  qenContainerDescription* getContainerDescription() const { return m_containerDescription.get(); }
  void setContainerDescription(qenContainerDescription* description);
  // The description's name, or "".
  const char* getDisplayNameKey() const;

  void userRelease() override;

 private:
  // Plain members until the item subsystem registers the container's fields.
  std::vector<igSmartPointer<qenInventoryUnit>> m_items;
  igSmartPointer<qenContainerPermissions> m_permissions;
  igSmartPointer<qenContainerDescription> m_containerDescription;
};

// A plain list of containers.
class qenContainerList : public igTObjectList<qenContainer> {
  IG_DECLARE_CLASS(qenContainerList, igTObjectList<qenContainer>)
};

// The named description of a kind of container.
class qenContainerDescription : public qenNamedStatic {
  IG_DECLARE_CLASS(qenContainerDescription, qenNamedStatic)

 public:
  virtual bool typeIsAllowed(const qenInventoryType* type) const;
};

}  // namespace Zez::Qen
