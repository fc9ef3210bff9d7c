#include "Parley/societies/qenSocietyPortPresence.h"

#include "BaseKit/data/qenPackedContainers.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSocietyPortPresence, Parley, IG_CONCRETE, IG_DEPENDS(qenSocietyPortContainerDescriptionMap))
void qenSocietyPortPresence::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(descriptions).construct();
}

IG_IMPLEMENT_CLASS(qenSocietyPortPresenceMap, Parley, IG_CONCRETE,
                   IG_DEPENDS(qenSocietyPortPresence, qenSocietyPortContainerOverridesList))
void qenSocietyPortPresenceMap::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(overrides).construct();
}

namespace societyPortPresence {

igSmartPointer<qenPackedIntList> emptyIdList() { return qenPackedIntList::_instantiateRef(); }

}  // namespace societyPortPresence

using societyPortContainerOverrides::idBits;

// --- one port -----------------------------------------------------------------------------------------

igSmartPointer<qenPackedIntList> qenSocietyPortPresence::getPortContainerIDList() const {
  const qenSocietyPortContainerDescriptionMap* descriptions = _descriptions.get();
  return descriptions != nullptr ? descriptions->getPortContainerIDList() : societyPortPresence::emptyIdList();
}

bool qenSocietyPortPresence::hasContainer(int containerId) const {
  const qenSocietyPortContainerDescriptionMap* descriptions = _descriptions.get();
  return descriptions != nullptr && descriptions->hasDescription(containerId);
}

qenSocietyPortContainerDescription* qenSocietyPortPresence::getDescription(int containerId) {
  return _descriptions ? _descriptions->getDescription(containerId) : nullptr;
}

const qenSocietyPortContainerDescription* qenSocietyPortPresence::getDescription(int containerId) const {
  const qenSocietyPortContainerDescriptionMap* descriptions = _descriptions.get();
  return descriptions != nullptr ? descriptions->getDescription(containerId) : nullptr;
}

void qenSocietyPortPresence::addContainer(int containerId, const char* name, int64_t deedId) {
  if (_descriptions) _descriptions->addDescription(containerId, name, deedId);
}

void qenSocietyPortPresence::removeContainer(int containerId) {
  if (_descriptions) _descriptions->removeDescription(containerId);
}

void qenSocietyPortPresence::buildContainerMap(qenSocietyPortContainerMap& out) {
  if (!_descriptions) return;
  qenSocietyPortContainerDescriptionMap& descriptions = *_descriptions;
  for (auto it = descriptions.begin(); it != descriptions.end(); ++it)
    if (it->second) out[it->first] = it->second;
}

void qenSocietyPortPresence::buildContainerMap(qenSocietyPortContainerMap& out) const {
  const qenSocietyPortContainerDescriptionMap* descriptions = _descriptions.get();
  if (descriptions == nullptr) return;
  for (auto it = descriptions->begin(); it != descriptions->end(); ++it)
    if (it->second) out[it->first] = it->second;
}

// --- the society's ports -----------------------------------------------------------------------------

qenSocietyPortPresence* qenSocietyPortPresenceMap::findPortPresence(int landmarkId) {
  iterator at = find(landmarkId);
  return at != end() ? at->second.get() : nullptr;
}

const qenSocietyPortPresence* qenSocietyPortPresenceMap::findPortPresence(int landmarkId) const {
  const_iterator at = find(landmarkId);
  return at != end() ? at->second.get() : nullptr;
}

igSmartPointer<qenPackedIntList> qenSocietyPortPresenceMap::getPortContainerIDList(int landmarkId) const {
  const qenSocietyPortPresence* presence = findPortPresence(landmarkId);
  return presence != nullptr ? presence->getPortContainerIDList() : societyPortPresence::emptyIdList();
}

namespace societyPortPresence {

void logMissingPresence(int landmarkId, int containerId) {
  NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
              "qenSocietyPortPresenceMap::getDescription: Could not find port presence for landmark ID %#X when "
              "getting description for society container ID %#X.",
              idBits(landmarkId), idBits(containerId));
}

}  // namespace societyPortPresence

qenSocietyPortContainerDescription* qenSocietyPortPresenceMap::getDescription(int landmarkId, int containerId) {
  qenSocietyPortPresence* presence = findPortPresence(landmarkId);
  if (presence == nullptr) {
    societyPortPresence::logMissingPresence(landmarkId, containerId);
    return nullptr;
  }
  return presence->getDescription(containerId);
}

const qenSocietyPortContainerDescription* qenSocietyPortPresenceMap::getDescription(int landmarkId,
                                                                                    int containerId) const {
  const qenSocietyPortPresence* presence = findPortPresence(landmarkId);
  if (presence == nullptr) {
    societyPortPresence::logMissingPresence(landmarkId, containerId);
    return nullptr;
  }
  return presence->getDescription(containerId);
}

int qenSocietyPortPresenceMap::getContainerLandmark(int containerId) const {
  if (containerId == -1) return -1;
  for (const_iterator it = begin(); it != end(); ++it)
    if (it->second && it->second->hasContainer(containerId)) return it->first;
  return -1;
}

void qenSocietyPortPresenceMap::buildContainerMap(qenSocietyPortContainerMap& out) {
  for (iterator it = begin(); it != end(); ++it)
    if (it->second) it->second->buildContainerMap(out);
}

void qenSocietyPortPresenceMap::buildContainerMap(qenSocietyPortContainerMap& out) const {
  for (const_iterator it = begin(); it != end(); ++it)
    if (it->second) static_cast<const qenSocietyPortPresence*>(it->second.get())->buildContainerMap(out);
}

qenSocietyPortPresence* qenSocietyPortPresenceMap::addPortPresence(int landmarkId) {
  iterator at = find(landmarkId);
  if (at != end()) {
    if (at->second) {
      NETBASE_LOG(LogSevWarning, Log::SocietyWarehouse,
                  "qenSocietyPortPresenceMap::addPortPresence: Port presence map already has port presence for "
                  "landmark ID %#X, using this value.",
                  idBits(landmarkId));
      return at->second.get();
    }
    NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
                "qenSocietyPortPresenceMap::addPortPresence: Port presence map has key for landmark ID %#X, but value "
                "is NULL, creating.",
                idBits(landmarkId));
  }
  igSmartPointer<qenSocietyPortPresence> presence = qenSocietyPortPresence::_instantiateRef();
  presence->setParent(this);
  presence->addToDatabase(-1);
  presence->createAllListeners(this);
  (*this)[landmarkId] = presence;
  return presence.get();
}

void qenSocietyPortPresenceMap::addContainer(int landmarkId, int containerId, const char* name, int64_t deedId) {
  NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
              "qenSocietyPortPresenceMap::addContainer: Creating new society container named '%s' at landmark ID %#X.",
              name ? name : "", idBits(landmarkId));
  qenSocietyPortPresence* presence = findPortPresence(landmarkId);
  if (presence == nullptr) {
    NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
                "qenSocietyPortPresenceMap::addContainer: Creating new port presence for landmark ID %#X.",
                idBits(landmarkId));
    presence = addPortPresence(landmarkId);
  }
  presence->addContainer(containerId, name, deedId);
}

void qenSocietyPortPresenceMap::removeContainer(int landmarkId, int containerId) {
  NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
              "qenSocietyPortPresenceMap::removeContainer: Removing society container ID %#X at landmark ID %#X.",
              idBits(containerId), idBits(landmarkId));
  qenSocietyPortPresence* presence = findPortPresence(landmarkId);
  if (presence == nullptr) {
    NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
                "qenSocietyPortPresenceMap::removeContainer: Could not find port presence for landmark ID %#X when "
                "removing society container ID %#X, ignoring.",
                idBits(landmarkId), idBits(containerId));
    return;
  }
  presence->removeContainer(containerId);
  if (_overrides) _overrides->removeContainer(containerId);
}

// --- overrides ------------------------------------------------------------------------------------------

igSmartPointer<qenSocietyPortContainerOverrides> qenSocietyPortPresenceMap::getRoleOverrides(int roleIndex) {
  return _overrides ? _overrides->getRoleOverrides(roleIndex) : nullptr;
}

igSmartPointer<const qenSocietyPortContainerOverrides> qenSocietyPortPresenceMap::getRoleOverrides(
    int roleIndex) const {
  const qenSocietyPortContainerOverridesList* overrides = _overrides.get();
  return overrides != nullptr ? overrides->getRoleOverrides(roleIndex) : nullptr;
}

void qenSocietyPortPresenceMap::setRoleOverrides(int roleIndex, qenSocietyPortContainerOverrides* overrides) {
  NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
              "qenSocietyPortPresenceMap::setOverrides: Setting access overrides for role index %d.", roleIndex);
  if (_overrides) _overrides->setRoleOverrides(roleIndex, overrides);
}

qenEnums::CONTAINER_ACCESS qenSocietyPortPresenceMap::getAccess(int roleIndex, int containerId,
                                                                qenEnums::CONTAINER_ACCESS defaultAccess) const {
  const qenSocietyPortContainerOverridesList* overrides = _overrides.get();
  return overrides != nullptr ? overrides->getAccess(roleIndex, containerId, defaultAccess) : defaultAccess;
}

qenEnums::CONTAINER_ACCESS qenSocietyPortPresenceMap::getMaximumOverride(int roleIndex) const {
  const qenSocietyPortContainerOverridesList* overrides = _overrides.get();
  return overrides != nullptr ? overrides->getMaximumAccess(roleIndex) : qenEnums::CONTAINER_ACCESS_UNKNOWN;
}

void qenSocietyPortPresenceMap::setOverride(int roleIndex, int containerId, qenEnums::CONTAINER_ACCESS access) {
  NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
              "qenSocietyPortPresenceMap::setOverride: Setting access override for role index %d on container ID %#X "
              "to %s.",
              roleIndex, idBits(containerId), societyPortContainerOverrides::accessName(access));
  if (_overrides) _overrides->setOverride(roleIndex, containerId, access);
}

void qenSocietyPortPresenceMap::removeOverride(int roleIndex, int containerId) {
  NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
              "qenSocietyPortPresenceMap::removeOverride: Removing access override for role index %d on container ID "
              "%#X.",
              roleIndex, idBits(containerId));
  if (_overrides) _overrides->removeOverride(roleIndex, containerId);
}

void qenSocietyPortPresenceMap::removeRole(int roleIndex) {
  if (_overrides) _overrides->removeRole(roleIndex);
}

}  // namespace Zez::Qen
