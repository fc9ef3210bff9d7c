#include "GameModel/items/containers/qenContainerDescription.h"

#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

// --- permissions -----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenContainerPermissions, GameModel, IG_CONCRETE)
void qenContainerPermissions::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(characterLocalID).def(0);
  IG_F(remove).def(true);
  IG_F(add).def(true);
  IG_F(use).def(true);
  IG_F(onPlayer).def(true);
}

igSmartPointer<qenContainerPermissions> qenContainerPermissions::create(int32_t characterLocalId, bool onPlayer) {
  igSmartPointer<qenContainerPermissions> permissions = _instantiateRef();
  permissions->_characterLocalID = characterLocalId;
  permissions->_onPlayer = onPlayer;
  return permissions;
}

void qenContainerPermissions::copy(const qenContainerPermissions* other) {
  if (other == nullptr) return;
  _characterLocalID = other->_characterLocalID;
  _remove = other->_remove;
  _add = other->_add;
  _use = other->_use;
  _onPlayer = other->_onPlayer;
  markDirty();
}

Error qenContainerPermissions::checkOperation(qenEnums::CONTAINER_OP operation) const {
  switch (operation) {
    case qenEnums::CONTOP_ADDITEM:
      return _add ? ErrorCode::None : ErrorCode::InvalidOperation;
    case qenEnums::CONTOP_REMOVEITEM:
      return _remove ? ErrorCode::None : ErrorCode::InvalidOperation;
    case qenEnums::CONTOP_USEITEM:
      return _use ? ErrorCode::None : ErrorCode::InvalidOperation;
    default:
      return ErrorCode::None;
  }
}

Error qenContainerPermissions::checkOperation(const qenRuleParameters* parameters,
                                              qenEnums::CONTAINER_OP operation) const {
  const qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  if (character == nullptr || character->getLocalId() != _characterLocalID) return ErrorCode::ContainerNotOwned;
  return checkOperation(operation);
}

IG_IMPLEMENT_CLASS(qenPortContainerPermissions, GameModel, IG_CONCRETE)
void qenPortContainerPermissions::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(portName);
}

Error qenPortContainerPermissions::checkOperation(const qenRuleParameters* parameters,
                                                  qenEnums::CONTAINER_OP operation) const {
  if (const Error owner = qenContainerPermissions::checkOperation(parameters, operation); owner != ErrorCode::None)
    return owner;
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const qenEncounterInfo* info = rooms != nullptr ? rooms->getInfo() : nullptr;
  const char* here = info != nullptr ? static_cast<const char*>(info->getLandmarkName()) : nullptr;
  const char* port = _portName;
  const bool inPort = here != nullptr && port != nullptr && qplat::_stricmp(here, port) == 0;
  const qenControlledZoneObject* controlled = parameters->getControlledObj();
  if (!inPort || controlled == nullptr || controlled->getControlType() != qenEnums::ACTOR_AVATAR)
    return ErrorCode::PresenceNotInPort;
  return ErrorCode::None;
}

// --- description -----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenContainerDescription, GameModel, IG_CONCRETE, IG_DEPENDS(qenSharedIntList, qenEquipLocationList))
void qenContainerDescription::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxCount).def(0);
  IG_F(maxWeight).def(0);
  IG_F(locations).construct();
  IG_F(locationSummary).construct();
  IG_F(allowedTypes).def(false);
  IG_F(uniqueContents).def(false);
  IG_F(allowAuction).def(false);
}

void qenContainerDescription::setCategoryAllowed(qenEnums::InventoryCategory category, bool allowed) {
  if (category < 0 || category >= kCategoryCount) return;
  _allowedTypes[category] = allowed;
}

bool qenContainerDescription::typeIsAllowed(const qenInventoryType* type) const {
  return type != nullptr && categoryIsAllowed(type->getCategory());
}

bool qenContainerDescription::categoryIsAllowed(qenEnums::InventoryCategory category) const {
  return category >= 0 && category < kCategoryCount && _allowedTypes[category];
}

bool qenContainerDescription::hasCommonAllowedType(const qenContainerDescription* other) const {
  if (other == nullptr) return false;
  for (int category = 0; category < kCategoryCount; ++category)
    if (_allowedTypes[category] && other->_allowedTypes[category]) return true;
  return false;
}

qenEnums::EQUIP_LOCATION qenContainerDescription::getLocationType(int slot) const {
  if (slot < 0 || slot >= getLocationCount()) return qenEnums::LOC_UNKNOWN;
  return static_cast<qenEnums::EQUIP_LOCATION>(_locations->get(slot));
}

int qenContainerDescription::findFirstLocation(qenEnums::EQUIP_LOCATION location) const {
  for (int slot = 0; slot < getLocationCount(); ++slot)
    if (getLocationType(slot) == location) return slot;
  return -1;
}

bool qenContainerDescription::canEquip(int slot, qenEnums::EQUIP_LOCATION location) const {
  if (location == qenEnums::LOC_UNKNOWN) return false;
  const qenEnums::EQUIP_LOCATION held = getLocationType(slot);
  if (held == location) return true;
  return held == qenEnums::LOC_AVATAR_TEMP &&
         (location == qenEnums::LOC_AVATAR_MAINHAND || location == qenEnums::LOC_AVATAR_OFFHAND);
}

bool qenContainerDescription::canEquip(qenEnums::EQUIP_LOCATION location) const {
  for (int slot = 0; slot < getLocationCount(); ++slot)
    if (canEquip(slot, location)) return true;
  return false;
}

void qenContainerDescription::appendLocation(qenEnums::EQUIP_LOCATION location) {
  if (_locations) _locations->append(location);
}

void qenContainerDescription::preAddToDatabase() {
  qenNamedStatic::preAddToDatabase();
  if (!_locations || !_locationSummary || _locations->getCount() > 0) return;
  for (int i = 0; i < _locationSummary->getCount(); ++i) {
    const qenEquipLocation* entry = _locationSummary->get(i);
    if (entry == nullptr) continue;
    for (int n = 0; n < entry->getCount(); ++n) _locations->append(entry->getLocationType());
  }
  _locations->markDirty();
}

}  // namespace Zez::Qen
