#pragma once
// What a kind of container is (its description) and who may change one (its permissions).
#include <cstdint>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "NetBase/logger/Errors.h"

namespace Zez::Qen {

class qenInventoryType;
class qenRuleParameters;

// Who may change a container: the owning character's local id and the three rights.
// Built ahead of its owner (docs/ARCHITECTURE.md).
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

  // The right the operation needs: add, remove or use; InvalidOperation without it, None for any
  // other operation.
  Error checkOperation(qenEnums::CONTAINER_OP operation) const;
  // ContainerNotOwned unless the context's character is the owner; then the right it needs.
  virtual Error checkOperation(const qenRuleParameters* parameters, qenEnums::CONTAINER_OP operation) const;
};

// The named description of a kind of container.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenContainerDescription : public qenNamedStatic {
  IG_DECLARE_CLASS(qenContainerDescription, qenNamedStatic)

 public:
  virtual bool typeIsAllowed(const qenInventoryType* type) const;

  // The equip slots: the location of each, by slot number.
  int getLocationCount() const { return static_cast<int>(_locations.size()); }
  // The slot's location; LOC_UNKNOWN outside 0 .. count-1.
  qenEnums::EQUIP_LOCATION getLocationType(int slot) const;
  // The lowest slot of the location, or -1.
  int findFirstLocation(qenEnums::EQUIP_LOCATION location) const;
  // Whether the slot takes items of the location; a temporary avatar slot takes either hand's.
  bool canEquip(int slot, qenEnums::EQUIP_LOCATION location) const;
  // Adds a slot of the location after the others.
  void appendLocation(qenEnums::EQUIP_LOCATION location) { _locations.push_back(location); }
  // Whether one of its slots takes items of the location.
  bool canEquip(qenEnums::EQUIP_LOCATION location) const { return findFirstLocation(location) != -1; }
  // How many stacks a container of this kind holds; -1 for no limit.
  int getMaxStacks() const { return _maxStacks; }
  void setMaxStacks(int count) { _maxStacks = count; }

 private:
  // A plain member until the item subsystem registers the description's fields.
  std::vector<qenEnums::EQUIP_LOCATION> _locations;
  int _maxStacks = -1;
};

}  // namespace Zez::Qen
