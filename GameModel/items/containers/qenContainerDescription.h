#pragma once
// What kind a container is and who may change it. A description is static data read from the
// container files: stack and weight limits, the item categories it takes, its equip slots.
// A permissions record names the owning character and the rights it has; a port warehouse's
// also names the port where alone it may be used.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/ships/weapons/qenEquipLocation.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "NetBase/logger/Errors.h"

namespace Zez::Qen {

class qenInventoryType;
class qenRuleParameters;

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
  // Whether a player owns the container: only such containers keep audit records and trade.
  bool isOnPlayer() const { return _onPlayer; }
  int32_t getOwnerID() const { return _characterLocalID; }

  // A record with that owner and every right.
  static igSmartPointer<qenContainerPermissions> create(int32_t characterLocalId, bool onPlayer);
  // Takes the other record's owner and flags.
  void copy(const qenContainerPermissions* other);

  // The right the operation needs: add, remove or use; InvalidOperation without it, None for any
  // other operation.
  Error checkOperation(qenEnums::CONTAINER_OP operation) const;
  // ContainerNotOwned unless the context's character is the owner; then the right it needs.
  virtual Error checkOperation(const qenRuleParameters* parameters, qenEnums::CONTAINER_OP operation) const;
};

// A port warehouse's rights: besides the owner's, the owner must be on foot in that port.
class qenPortContainerPermissions : public qenContainerPermissions {
  IG_DECLARE_CLASS(qenPortContainerPermissions, qenContainerPermissions)

 public:
  IG_FIELD(igStringRef, portName);

  const char* getPortName() const { return _portName; }
  void setPortName(const char* name) { _portName = name; }

  using qenContainerPermissions::checkOperation;
  // The owner's rights first; then PresenceNotInPort unless the zone is the port (letter case
  // aside) and the context controls an avatar.
  Error checkOperation(const qenRuleParameters* parameters, qenEnums::CONTAINER_OP operation) const override;
};

// The named description of a kind of container.
class qenContainerDescription : public qenNamedStatic {
  IG_DECLARE_CLASS(qenContainerDescription, qenNamedStatic)

 public:
  // CARGO .. RMT: one allowed flag each.
  static constexpr int kCategoryCount = 8;

  IG_FIELD(int32_t, maxCount);   // stacks; -1 no limit
  IG_FIELD(int32_t, maxWeight);  // copied into each container of the kind; -1 no limit
  IG_FIELD(igSmartPointer<qenSharedIntList>, locations);
  IG_FIELD(igSmartPointer<qenEquipLocationList>, locationSummary);
  IG_FIELD_ARRAY(bool, allowedTypes, kCategoryCount);
  IG_FIELD(bool, uniqueContents);
  IG_FIELD(bool, allowAuction);

  IG_GETSET(maxCount, MaxCount)
  IG_GETSET(maxWeight, MaxWeight)
  IG_GETSET(uniqueContents, UniqueContents)
  IG_GETSET(allowAuction, AllowAuction)
  qenSharedIntList* getLocations() const { return _locations.get(); }
  qenEquipLocationList* getLocationSummary() const { return _locationSummary.get(); }
  // Outside 0 .. 7 nothing changes.
  void setCategoryAllowed(qenEnums::InventoryCategory category, bool allowed);

  // False for no type; else whether its category is allowed.
  virtual bool typeIsAllowed(const qenInventoryType* type) const;
  // False outside 0 .. 7.
  virtual bool categoryIsAllowed(qenEnums::InventoryCategory category) const;
  // Whether some category is allowed by both.
  bool hasCommonAllowedType(const qenContainerDescription* other) const;

  // The equip slots: the location of each, by slot number.
  int getLocationCount() const { return _locations ? _locations->getCount() : 0; }
  // The slot's location; LOC_UNKNOWN outside 0 .. count-1.
  qenEnums::EQUIP_LOCATION getLocationType(int slot) const;
  // The lowest slot of the location, or -1.
  int findFirstLocation(qenEnums::EQUIP_LOCATION location) const;
  // Whether the slot takes items of the location; a temporary avatar slot takes either hand's.
  bool canEquip(int slot, qenEnums::EQUIP_LOCATION location) const;
  // Whether one of its slots takes items of the location.
  bool canEquip(qenEnums::EQUIP_LOCATION location) const;
  // Adds a slot of the location after the others.
  void appendLocation(qenEnums::EQUIP_LOCATION location);

  // Spells the summary out into one location per slot, unless the file listed the slots.
  void preAddToDatabase() override;
};

}  // namespace Zez::Qen
