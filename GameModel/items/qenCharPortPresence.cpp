#include "GameModel/items/qenCharPortPresence.h"

#include "GameModel/rules/qenRequirement.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEconStructureDeedType, GameModel, IG_CONCRETE)
void qenEconStructureDeedType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(structureNameKey).def("");
}

IG_IMPLEMENT_CLASS(qenEconStructure, GameModel, IG_CONCRETE, IG_DEPENDS(qenEconStructureDeedType))
void qenEconStructure::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(deedType);
  IG_F(constructionDeadline).def(int64_t{0});
}

IG_IMPLEMENT_CLASS(qenEconStructureList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEconStructure),
                   IG_DEPENDS(qenEconStructure))
IG_NO_FIELDS(qenEconStructureList)

IG_IMPLEMENT_CLASS(qenCharPortPresence, GameModel, IG_CONCRETE, IG_DEPENDS(qenContainer, qenEconStructureList))
void qenCharPortPresence::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(portName).def(nullptr);
  IG_F(portStorage).construct();
  IG_F(containerID).def(-1);
  IG_F(structureList).construct();
  IG_F(nextEconStructureID).def(0);
}

bool qenEconStructureDeedType::matchesCategory(const char* category) const {
  if (category == nullptr) return false;
  for (const std::string& held : _structureCategories)
    if (qplat::_stricmp(held.c_str(), category) == 0) return true;
  return false;
}

bool qenEconStructure::matchesCategory(const char* category) const {
  return _deedType && _deedType->matchesCategory(category);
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

void qenCharPortPresence::initPermissions(int32_t characterLocalId) {
  if (_portStorage) _portStorage->setContainerPermissions(qenContainerPermissions::create(characterLocalId, true));
}

void qenCharPortPresence::appendStructure(qenEconStructure* structure) {
  if (structure == nullptr || !_structureList) return;
  _structureList->append(structure, false);
  markDirty();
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

IG_IMPLEMENT_CLASS(qenLootBox, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenLootBox)

IG_IMPLEMENT_CLASS(qenEconResources, GameModel, IG_CONCRETE)
void qenEconResources::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(items).construct();
}

int qenEconResources::validateItems() {
  if (!_items) return 0;
  int removed = 0;
  for (int i = _items->getCount() - 1; i >= 0; --i) {
    if (_items->get(i) == nullptr) {
      _items->remove(i);
      ++removed;
    }
  }
  return removed;
}

IG_IMPLEMENT_CLASS(qenRewardPackage, GameModel, IG_CONCRETE, IG_DEPENDS(qenEconResources))
void qenRewardPackage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(anyRewards).construct();
  IG_F(allRewards).construct();
}

IG_IMPLEMENT_CLASS(qenRewardBox, GameModel, IG_CONCRETE | IG_ELEMENT(qenRewardPackage), IG_DEPENDS(qenRewardPackage))
IG_NO_FIELDS(qenRewardBox)

IG_IMPLEMENT_CLASS(qenRewardPackageList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRewardPackage))
IG_NO_FIELDS(qenRewardPackageList)

IG_IMPLEMENT_CLASS(qenAuctionPickup, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenAuctionPickup::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cargoType);
  IG_F(count).def(0);
  IG_F(creationDate).def(int64_t{0});
  IG_F(location).def("");
}

IG_IMPLEMENT_CLASS(qenAuctionPickupList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAuctionPickup),
                   IG_DEPENDS(qenAuctionPickup))
IG_NO_FIELDS(qenAuctionPickupList)

}  // namespace Zez::Qen
