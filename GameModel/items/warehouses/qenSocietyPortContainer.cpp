#include "GameModel/items/warehouses/qenSocietyPortContainer.h"

#include <algorithm>

#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSocietyPortContainer, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSocietyPortContainer)

IG_IMPLEMENT_CLASS(qenSocietyPortContainerPermissions, GameModel, IG_CONCRETE)
void qenSocietyPortContainerPermissions::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(societyID).def(int64_t{-1});
}

IG_IMPLEMENT_CLASS(qenServerSocietyPortContainerPermissions, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenServerSocietyPortContainerPermissions)

IG_IMPLEMENT_CLASS(qenSocietyPortContainerOverrides, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSocietyPortContainerOverrides)

namespace societyPortContainerOverrides {

const char* accessName(qenEnums::CONTAINER_ACCESS access) {
  const char* name = qenEnums::getCONTAINER_ACCESSMetaEnum()->getEnumName(access);
  return name != nullptr ? name : "";
}

}  // namespace societyPortContainerOverrides

using societyPortContainerOverrides::accessName;
using societyPortContainerOverrides::idBits;

// --- permissions ----------------------------------------------------------------------------------

Error qenSocietyPortContainerPermissions::checkOperation(const qenRuleParameters* parameters,
                                                         qenEnums::CONTAINER_OP operation) const {
  if (parameters == nullptr || parameters->getCharacter() == nullptr) return ErrorCode::ContainerNotOwned;
  if (parameters->getSocietyID() != _societyID) return ErrorCode::ContainerNotOwned;
  // Warehouses are reached on foot in the port, never from a ship or a fort.
  const qenControlledZoneObject* controlled = parameters->getControlledObj();
  if (controlled == nullptr || controlled->getControlType() != qenEnums::ACTOR_AVATAR)
    return ErrorCode::PresenceNotInPort;
  return checkOperation(operation);
}

// --- one role's overrides ---------------------------------------------------------------------------

qenEnums::CONTAINER_ACCESS qenSocietyPortContainerOverrides::getAccess(int containerId,
                                                                       qenEnums::CONTAINER_ACCESS defaultAccess) const {
  const auto it = find(containerId);
  if (it == end()) {
    NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverrides::getAccess: Could not find override for container ID %#X, "
                "returning default access %s.",
                idBits(containerId), accessName(defaultAccess));
    return defaultAccess;
  }
  return it->second != qenEnums::CONTAINER_ACCESS_UNKNOWN ? it->second : defaultAccess;
}

qenEnums::CONTAINER_ACCESS qenSocietyPortContainerOverrides::getMaximumAccess() const {
  const qenSocietyPortContainerOverrides* self = this;  // the constant walk leaves the map clean
  qenEnums::CONTAINER_ACCESS best = qenEnums::CONTAINER_ACCESS_UNKNOWN;
  for (auto it = self->begin(); it != self->end(); ++it) best = std::max(best, it->second);
  return best;
}

void qenSocietyPortContainerOverrides::setOverride(int containerId, qenEnums::CONTAINER_ACCESS access) {
  if (find(containerId) == end())
    NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverrides::setOverride: Creating new override forcontainer ID %#X, with "
                "value %s.",
                idBits(containerId), accessName(access));
  (*this)[containerId] = access;
}

void qenSocietyPortContainerOverrides::removeOverride(int containerId) {
  const auto it = find(containerId);  // marks the map even when there is nothing to remove
  if (it == end()) {
    NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverride::removeOverride: Could not find override for container ID %#X, "
                "ignoring.",
                idBits(containerId));
    return;
  }
  erase(it);
}

void qenSocietyPortContainerOverrides::update(const qenSocietyPortContainerOverrides* other) {
  if (other == nullptr || other->size() == 0) return;
  for (auto it = other->begin(); it != other->end(); ++it) (*this)[it->first] = it->second;
}

}  // namespace Zez::Qen
