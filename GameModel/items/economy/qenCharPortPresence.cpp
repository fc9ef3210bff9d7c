#include "GameModel/items/economy/qenCharPortPresence.h"

#include "GameModel/items/containers/qenContainerDescription.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCharPortPresence, GameModel, IG_CONCRETE, IG_DEPENDS(qenContainer, qenEconStructureList))
void qenCharPortPresence::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(portName).def(nullptr);
  IG_F(portStorage).construct();
  IG_F(containerID).def(-1);
  IG_F(structureList).construct();
  IG_F(nextEconStructureID).def(0);
}

void qenCharPortPresence::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  qenSharedObject::fillFieldList(classData);
  // Both numbers are the owning character's bookkeeping in the database.
  for (igMetaField* field :
       {static_cast<igMetaField*>(k_containerID), static_cast<igMetaField*>(k_nextEconStructureID)})
    if (qenSharedMetaField* shared = classData->getField(field)) shared->setSendInPackets(false);
}

namespace charPortPresence {
const char kWarehouseCategory[] = "WAREHOUSE";
}  // namespace charPortPresence

int qenCharPortPresence::getStructureCount(const char* category) const {
  int count = 0;
  if (!_structureList) return 0;
  for (int i = 0; i < _structureList->getCount(); ++i) {
    const qenEconStructure* structure = _structureList->get(i);
    if (structure != nullptr && structure->matchesCategory(category)) ++count;
  }
  return count;
}

void qenCharPortPresence::validateStructureIDs() {
  for (int i = 0; _structureList && i < _structureList->getCount(); ++i) {
    qenEconStructure* structure = _structureList->get(i);
    if (structure == nullptr || structure->getStructureID() != -1) continue;
    structure->setStructureID(postIncrementNextEconStructureID());
    structure->markDBDirty();
  }
}

void qenCharPortPresence::initPermissions(int32_t characterLocalId) {
  if (!_portStorage) return;
  igSmartPointer<qenPortContainerPermissions> permissions = qenPortContainerPermissions::_instantiateRef();
  permissions->setCharacterLocalID(characterLocalId);
  permissions->setPortName(_portName);
  _portStorage->setContainerPermissions(permissions.get());
}

void qenCharPortPresence::appendStructure(qenEconStructure* structure) {
  if (structure == nullptr || !_structureList) return;
  structure->setStructureID(postIncrementNextEconStructureID());
  structure->markDBDirty();
  _structureList->append(structure, false);
  _structureList->markDirty();
}

bool qenCharPortPresence::hasWarehouse() const { return getStructureCount(charPortPresence::kWarehouseCategory) > 0; }

int32_t qenCharPortPresence::postIncrementNextEconStructureID() {
  markDBDirty();
  return _nextEconStructureID++;
}

IG_IMPLEMENT_CLASS(qenCharPortPresenceList, GameModel, IG_CONCRETE | IG_ELEMENT(qenCharPortPresence),
                   IG_DEPENDS(qenCharPortPresence))
IG_NO_FIELDS(qenCharPortPresenceList)

void qenCharPortPresenceList::initPermissions(int32_t characterLocalId) {
  for (int i = 0; i < getCount(); ++i)
    if (qenCharPortPresence* presence = get(i)) presence->initPermissions(characterLocalId);
}

}  // namespace Zez::Qen
