#include "Parley/societies/qenSocietyPortContainerDescription.h"

#include <string>

#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/warehouses/qenSocietyPortContainer.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSocietyPortContainerDescription, Parley, IG_CONCRETE)
void qenSocietyPortContainerDescription::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(deedID).def(int64_t{-1});
}

IG_IMPLEMENT_CLASS(qenSocietyPortContainerDescriptionMap, Parley, IG_CONCRETE,
                   IG_DEPENDS(qenSocietyPortContainerDescription))
IG_NO_FIELDS(qenSocietyPortContainerDescriptionMap)

IG_IMPLEMENT_CLASS(qenSocietyPortContainersEvent, Parley, IG_CONCRETE)
void qenSocietyPortContainersEvent::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(landmarkID).def(-1);
}

namespace societyPortContainerDescription {

constexpr const char* kDefaultNameKey = "societyWarehouse_DefaultName";

}  // namespace societyPortContainerDescription

using societyPortContainerOverrides::idBits;

// --- the description -------------------------------------------------------------------------------

igStringRef qenSocietyPortContainerDescription::getDefaultNameKey(const qenInventoryType* deedType) {
  using societyPortContainerDescription::kDefaultNameKey;
  if (deedType == nullptr) return igStringRef(kDefaultNameKey);
  const char* typeName = deedType->getName();
  const std::string key = std::string(kDefaultNameKey) + "_" + (typeName ? typeName : "");
  return igStringRef(qenStringKeyDesc::keyExists(key.c_str()) ? key.c_str() : kDefaultNameKey);
}

igSmartPointer<qenStringKeyDesc> qenSocietyPortContainerDescription::getNameDesc() const {
  const char* name = _name.c_str();
  if (name != nullptr && name[0] != '\0') return qenStringKeyDesc::create(name, false, false);
  const qenInventoryType* deedType = nullptr;
  igSmartPointer<qenSharedObject> deed;
  if (g_pObjectManager != nullptr) deed = g_pObjectManager->find(_deedID);
  if (deed) deedType = qenInventoryType::dynamicCast(deed.get());
  return qenStringKeyDesc::create(getDefaultNameKey(deedType).c_str(), true, false);
}

// --- the description map ---------------------------------------------------------------------------

void qenSocietyPortContainerDescriptionMap::addDescription(int containerId, const char* name, int64_t deedId) {
  iterator at = find(containerId);
  if (at != end()) {
    qenSocietyPortContainerDescription* present = at->second.get();
    const char* presentName = present != nullptr ? present->getName() : nullptr;
    NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
                "qenSocietyPortContainerDescriptionMap::addDescription: Attempting to add container ID %#X with name "
                "'%s', which is already tracked in the container description map, replacing prior description '%s'.",
                idBits(containerId), name ? name : "", present != nullptr && presentName ? presentName : "NULL");
    if (present != nullptr) {
      present->setName(name);
      present->setDeedID(deedId);
      present->markDirty();
      return;
    }
  }
  igSmartPointer<qenSocietyPortContainerDescription> description =
      qenSocietyPortContainerDescription::_instantiateRef();
  description->setParent(this);
  description->setName(name);
  description->setDeedID(deedId);
  description->addToDatabase(-1);
  description->createAllListeners(this);
  (*this)[containerId] = description;
}

void qenSocietyPortContainerDescriptionMap::removeDescription(int containerId) {
  iterator at = find(containerId);
  if (at == end()) {
    NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
                "qenSocietyPortContainerDescriptionMap::removeDescription: Could not find container ID %#X to remove, "
                "ignoring.",
                idBits(containerId));
    return;
  }
  // The map's stored record carries its descriptions: nothing to remove from the database.
  erase(at);
}

namespace societyPortContainerDescription {

template <class Description>
Description* reportMissing(Description* description, int containerId) {
  if (description == nullptr)
    NETBASE_LOG(LogSevError, Log::SocietyWarehouse,
                "qenSocietyPortContainerDescriptionMap::getDescription: Could not find container ID %#X, returning a "
                "NULL society container decription.",
                idBits(containerId));
  return description;
}

}  // namespace societyPortContainerDescription

qenSocietyPortContainerDescription* qenSocietyPortContainerDescriptionMap::getDescription(int containerId) {
  return societyPortContainerDescription::reportMissing(getDescription(find(containerId)), containerId);
}

const qenSocietyPortContainerDescription* qenSocietyPortContainerDescriptionMap::getDescription(int containerId) const {
  return societyPortContainerDescription::reportMissing(getDescription(find(containerId)), containerId);
}

qenSocietyPortContainerDescription* qenSocietyPortContainerDescriptionMap::getDescription(iterator at) {
  return at == end() ? nullptr : at->second.get();
}

const qenSocietyPortContainerDescription* qenSocietyPortContainerDescriptionMap::getDescription(
    const_iterator at) const {
  return at == end() ? nullptr : at->second.get();
}

igSmartPointer<qenPackedIntList> qenSocietyPortContainerDescriptionMap::getPortContainerIDList() const {
  igSmartPointer<qenPackedIntList> ids = qenPackedIntList::_instantiateRef();
  for (const_iterator it = begin(); it != end(); ++it) ids->append(it->first);
  return ids;
}

// --- the event ---------------------------------------------------------------------------------------

igSmartPointer<qenSocietyPortContainersEvent> qenSocietyPortContainersEvent::create(int landmarkId) {
  igSmartPointer<qenSocietyPortContainersEvent> event = _instantiateRef();
  event->setEvent(EventKind::SocietyPortContainersChange);
  event->_landmarkID = landmarkId;
  return event;
}

}  // namespace Zez::Qen
