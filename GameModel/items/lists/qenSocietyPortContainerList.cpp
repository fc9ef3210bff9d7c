#include "GameModel/items/lists/qenSocietyPortContainerList.h"

#include "ModelBase/config/qenChatConfig.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSocietyPortContainerListType, GameModel, IG_CONCRETE | IG_ELEMENT(qenSocietyPortContainer),
                   IG_DEPENDS(qenSocietyPortContainer, igIntMetaField))
IG_NO_FIELDS(qenSocietyPortContainerListType)

IG_IMPLEMENT_CLASS(qenSocietyPortContainerList, GameModel, IG_CONCRETE | IG_ELEMENT(qenSocietyPortContainer),
                   IG_DEPENDS(qenSocietyPortContainer, igIntMetaField))
void qenSocietyPortContainerList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(listenToChildren).def(false);
}

IG_IMPLEMENT_CLASS(qenSocietyPortContainerListList, GameModel, IG_CONCRETE | IG_ELEMENT(qenSocietyPortContainerList),
                   IG_DEPENDS(qenSocietyPortContainerList))
IG_NO_FIELDS(qenSocietyPortContainerListList)

IG_IMPLEMENT_CLASS(qenSocietyPortContainerOverridesList, GameModel,
                   IG_CONCRETE | IG_ELEMENT(qenSocietyPortContainerOverrides),
                   IG_DEPENDS(qenSocietyPortContainerOverrides))
void qenSocietyPortContainerOverridesList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(memberOverrides).construct();
}

IG_IMPLEMENT_CLASS(qenSocietyPortContainerOverridesUnsharedList, GameModel,
                   IG_CONCRETE | IG_ELEMENT(qenSocietyPortContainerOverrides),
                   IG_DEPENDS(qenSocietyPortContainerOverrides))
void qenSocietyPortContainerOverridesUnsharedList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(memberOverrides).construct();
}

namespace societyPortContainerOverridesList {

using societyPortContainerOverrides::accessName;
using societyPortContainerOverrides::idBits;

// Role indexes come from players' calls: a list may grow only to the configured number of
// society roles (the configuration's default when there is none), never to any index asked for.
bool mayGrowTo(int role) {
  static const int32_t s_defaultLimit = [] {
    const igSmartPointer<qenChatConfig> defaults = qenChatConfig::_instantiateRef();
    return defaults->getSocietyRoleMaxCount();
  }();
  const igSmartPointer<qenChatConfig> config = qenChatConfig::getInstance();
  return role < (config ? config->getSocietyRoleMaxCount() : s_defaultLimit);
}

// What the replicated and the plain list answer alike; `entry` is the role's overrides (null
// for an untracked role, which `tracked` tells apart from a null entry).
qenEnums::CONTAINER_ACCESS accessOf(int role, bool tracked, const qenSocietyPortContainerOverrides* entry,
                                    int containerId, qenEnums::CONTAINER_ACCESS defaultAccess) {
  if (role < -1) {
    NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::getAccess: Invalid role index %d when getting override "
                "access for container %#X, returning default access %s.",
                role, idBits(containerId), accessName(defaultAccess));
    return defaultAccess;
  }
  if (!tracked) {
    NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::getAccess: Getting access override for container %#X with "
                "role index %d which is not tracked in overrides list, returning default access %s.",
                idBits(containerId), role, accessName(defaultAccess));
    return defaultAccess;
  }
  if (entry == nullptr) {
    NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::getAccess: Got NULL qenSocietyPortContainerOverrides for role "
                "index %d when getting override access for container %#X, returning default access %s.",
                role, idBits(containerId), accessName(defaultAccess));
    return defaultAccess;
  }
  return entry->getAccess(containerId, defaultAccess);
}

}  // namespace societyPortContainerOverridesList

using societyPortContainerOverrides::accessName;
using societyPortContainerOverrides::idBits;
using societyPortContainerOverridesList::mayGrowTo;

// --- the warehouse list ---------------------------------------------------------------------------

igIntMetaField* qenSocietyPortContainerList::getKeyField() const {
  qenSharedObject::getClassTypeSafe();
  return qenSharedObject::getk_id();
}

igSmartPointer<igObjectList> qenSocietyPortContainerList::allocListClass() {
  igSmartPointer<qenSocietyPortContainerListType> storage = qenSocietyPortContainerListType::_instantiateRef();
  return igSmartPointer<igObjectList>(storage.get());
}

void qenSocietyPortContainerList::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  SortedList::fillFieldList(classData);
  if (qenSharedMetaField* listen = classData->getField(k_listenToChildren)) {
    listen->setSendInPackets(false);
    listen->setStoreInDb(false);
  }
}

// --- one society's overrides ------------------------------------------------------------------------

qenSocietyPortContainerOverrides* qenSocietyPortContainerOverridesList::roleEntry(int role) const {
  return role == -1 ? _memberOverrides.get() : get(role);
}

void qenSocietyPortContainerOverridesList::growTo(int count) {
  while (getCount() < count) {
    igSmartPointer<qenSocietyPortContainerOverrides> filler = qenSocietyPortContainerOverrides::_instantiateRef();
    filler->addToDatabase(-1);
    append(filler.get(), false);
  }
}

igSmartPointer<qenSocietyPortContainerOverrides> qenSocietyPortContainerOverridesList::getRoleOverrides(int role) {
  if (role < -1) {
    NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::getRoleOverrides: Invalid role index %d when requesting "
                "overrides for specific role, returning empty overrides.",
                role);
    return qenSocietyPortContainerOverrides::_instantiateRef();
  }
  if (role >= getCount()) {
    NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::getRoleOverrides: Getting overrides for role %d which is not "
                "tracked in overrides list, returning empty overrides.",
                role);
    return qenSocietyPortContainerOverrides::_instantiateRef();
  }
  return roleEntry(role);
}

igSmartPointer<const qenSocietyPortContainerOverrides> qenSocietyPortContainerOverridesList::getRoleOverrides(
    int role) const {
  return const_cast<qenSocietyPortContainerOverridesList*>(this)->getRoleOverrides(role);
}

void qenSocietyPortContainerOverridesList::setRoleOverrides(int role, qenSocietyPortContainerOverrides* overrides) {
  if (role < -1 || (role >= getCount() && !mayGrowTo(role))) {
    NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::setRoleOverrides: Invalid role index %d when setting "
                "overrides for specific role, ignoring.",
                role);
    return;
  }
  if (role == -1) {
    _memberOverrides = overrides;
    markDirty();
    return;
  }
  if (role < getCount()) {
    set(role, overrides, false, false);
    return;
  }
  NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
              "qenSocietyPortContainerOverridesList::setRoleOverrides: Setting overrides for role %d which is not "
              "tracked in overrides list, adding role to overrides list.",
              role);
  reserve(role + 1);
  growTo(role);
  append(overrides, false);
}

void qenSocietyPortContainerOverridesList::setOverride(int role, int containerId, qenEnums::CONTAINER_ACCESS access) {
  if (role < -1 || (role >= getCount() && !mayGrowTo(role))) {
    NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::setOverride: Invalid role index %d when setting override "
                "access for container %#X, ignoring.",
                role, idBits(containerId));
    return;
  }
  if (role >= getCount()) {
    NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::setOverride: Increasing size of overrides list to include role "
                "index %d when setting override access for container %#X.",
                role, idBits(containerId));
    reserve(role + 1);
    growTo(role + 1);
  }
  qenSocietyPortContainerOverrides* entry = roleEntry(role);
  if (entry == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::setOverride: Got NULL qenSocietyPortContainerOverrides for "
                "role index %d when setting override access for container %#X, ignoring.",
                role, idBits(containerId));
    return;
  }
  entry->setOverride(containerId, access);
}

void qenSocietyPortContainerOverridesList::removeOverride(int role, int containerId) {
  // Removing never grows the list: a role past the end is as invalid as one below -1.
  if (role < -1 || role >= getCount()) {
    NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::removeOverride: Invalid role index %d when removing override "
                "access for container %#X, ignoring.",
                role, idBits(containerId));
    return;
  }
  qenSocietyPortContainerOverrides* entry = roleEntry(role);
  if (entry == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::removeOverride: Got NULL qenSocietyPortContainerOverrides for "
                "role index %d when removing override access for container %#X, ignoring.",
                role, idBits(containerId));
    return;
  }
  entry->removeOverride(containerId);
}

void qenSocietyPortContainerOverridesList::removeRole(int role) {
  if (role < 0) {
    NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::removeRole: Invalid role index %d when removing role from "
                "overrides list, ignoring.",
                role);
    return;
  }
  if (role >= getCount()) {
    NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::removeRole: Removing role index %d which is not tracked in "
                "overrides list, ignoring.",
                role);
    return;
  }
  remove(role, false);
}

void qenSocietyPortContainerOverridesList::removeContainer(int containerId) {
  for (int role = 0; role < getCount(); ++role) {
    qenSocietyPortContainerOverrides* entry = get(role);
    if (entry == nullptr) {
      NETBASE_LOG(LogSevAssert, Log::SocietyWarehouse,
                  "qenSocietyPortContainerOverridesList::removeContainer: Got NULL qenSocietyPortContainerOverrides "
                  "for role index %d when removing container %#X, skipping.",
                  role, idBits(containerId));
      continue;
    }
    entry->removeOverride(containerId);
  }
  if (_memberOverrides) _memberOverrides->removeOverride(containerId);
}

qenEnums::CONTAINER_ACCESS qenSocietyPortContainerOverridesList::getMaximumAccess(int role) const {
  if (role < -1) {
    NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::getMaximumAccess: Invalid role index %d when getting maximum "
                "override access for role, returning unknown access.",
                role);
    return qenEnums::CONTAINER_ACCESS_UNKNOWN;
  }
  if (role >= getCount()) {
    NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::getMaximumAccess: Getting maximum access override for role "
                "index %d which is not tracked in overrides list, returning unknown access.",
                role);
    return qenEnums::CONTAINER_ACCESS_UNKNOWN;
  }
  const qenSocietyPortContainerOverrides* entry = roleEntry(role);
  if (entry == nullptr) {
    NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesList::getMaximumAccess: Got NULL qenSocietyPortContainerOverrides "
                "for role index %d when getting maximum override access, returning unknown access.",
                role);
    return qenEnums::CONTAINER_ACCESS_UNKNOWN;
  }
  return entry->getMaximumAccess();
}

qenEnums::CONTAINER_ACCESS qenSocietyPortContainerOverridesList::getAccess(
    int role, int containerId, qenEnums::CONTAINER_ACCESS defaultAccess) const {
  const bool tracked = role >= -1 && role < getCount();
  return societyPortContainerOverridesList::accessOf(role, tracked, tracked ? roleEntry(role) : nullptr, containerId,
                                                     defaultAccess);
}

void qenSocietyPortContainerOverridesList::userRelease() {
  qenSharedObjectList<qenSocietyPortContainerOverrides>::userRelease();
  if (_memberOverrides && _memberOverrides->getParent() == this) _memberOverrides->setParent(nullptr);
}

// --- the plain twin ------------------------------------------------------------------------------------

void qenSocietyPortContainerOverridesUnsharedList::setOverrides(int role, qenSocietyPortContainerOverrides* overrides) {
  if (role < -1 || (role >= getCount() && !mayGrowTo(role))) {
    NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesUnsharedList::setOverride: Invalid role index %d when setting "
                "overrides, ignoring.",
                role);
    return;
  }
  if (role >= getCount()) {
    NETBASE_LOG(LogSevDetail, Log::SocietyWarehouse,
                "qenSocietyPortContainerOverridesUnsharedList::setOverride: Increasing size of overrides list to "
                "include role index %d when setting overrides.",
                role);
    if (getCapacity() < role + 1) setCapacity(role + 1);
    while (getCount() < role + 1) append(nullptr);
  }
  if (role == -1) {
    _memberOverrides = overrides;
  } else {
    set(role, overrides);
  }
}

qenEnums::CONTAINER_ACCESS qenSocietyPortContainerOverridesUnsharedList::getAccess(
    int role, int containerId, qenEnums::CONTAINER_ACCESS defaultAccess) const {
  const bool tracked = role >= -1 && role < getCount();
  const qenSocietyPortContainerOverrides* entry = nullptr;
  if (tracked) entry = role == -1 ? _memberOverrides.get() : get(role);
  return societyPortContainerOverridesList::accessOf(role, tracked, entry, containerId, defaultAccess);
}

}  // namespace Zez::Qen
