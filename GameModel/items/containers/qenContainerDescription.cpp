#include "GameModel/items/containers/qenContainerDescription.h"

#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenContainerPermissions, GameModel, IG_CONCRETE)
void qenContainerPermissions::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(characterLocalID).def(-1);
  IG_F(remove).def(true);
  IG_F(add).def(true);
  IG_F(use).def(true);
  IG_F(onPlayer).def(false);
}

igSmartPointer<qenContainerPermissions> qenContainerPermissions::create(int32_t characterLocalId, bool onPlayer) {
  igSmartPointer<qenContainerPermissions> permissions = _instantiateRef();
  permissions->_characterLocalID = characterLocalId;
  permissions->_onPlayer = onPlayer;
  return permissions;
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

IG_IMPLEMENT_CLASS(qenContainerDescription, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenContainerDescription)

bool qenContainerDescription::typeIsAllowed(const qenInventoryType*) const { return true; }

qenEnums::EQUIP_LOCATION qenContainerDescription::getLocationType(int slot) const {
  if (slot < 0 || slot >= getLocationCount()) return qenEnums::LOC_UNKNOWN;
  return _locations[static_cast<size_t>(slot)];
}

int qenContainerDescription::findFirstLocation(qenEnums::EQUIP_LOCATION location) const {
  for (int slot = 0; slot < getLocationCount(); ++slot)
    if (_locations[static_cast<size_t>(slot)] == location) return slot;
  return -1;
}

bool qenContainerDescription::canEquip(int slot, qenEnums::EQUIP_LOCATION location) const {
  if (location == qenEnums::LOC_UNKNOWN) return false;
  const qenEnums::EQUIP_LOCATION held = getLocationType(slot);
  if (held == location) return true;
  return held == qenEnums::LOC_AVATAR_TEMP &&
         (location == qenEnums::LOC_AVATAR_MAINHAND || location == qenEnums::LOC_AVATAR_OFFHAND);
}

}  // namespace Zez::Qen
