#pragma once
// What a character keeps in ports and what it is owed: its storage and economic structures per
// port, loot and rewards waiting to be taken, and goods bought at auction waiting for pick-up.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "GameModel/items/containers/qenContainer.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

// A deed that builds an economic structure; an item type of its own.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEconStructureDeedType : public qenInventoryType {
  IG_DECLARE_CLASS(qenEconStructureDeedType, qenInventoryType)

 public:
  IG_FIELD(igStringRef, structureNameKey);
  IG_GETSET(structureNameKey, StructureNameKey)

  // The categories a structure of this deed provides ("WAREHOUSE" …); they travel in the deed's
  // packet hooks, so they are a plain member until the economy writes those.
  const std::vector<std::string>& getStructureCategories() const { return _structureCategories; }
  void setStructureCategories(std::vector<std::string> categories) { _structureCategories = std::move(categories); }
  // Whether the categories hold `category`, letter case ignored.
  bool matchesCategory(const char* category) const;

 private:
  std::vector<std::string> _structureCategories;
};

// A building a character owns in a port.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEconStructure : public qenSharedObject {
  IG_DECLARE_CLASS(qenEconStructure, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenEconStructureDeedType>, deedType);
  IG_FIELD(int64_t, constructionDeadline);

  IG_GETSET(deedType, DeedType)
  IG_GETSET(constructionDeadline, ConstructionDeadline)
  // The structure slots it takes; one until the economy gives structures their sizes.
  virtual int getSlotsUsed() const { return 1; }
  // Whether its deed type provides the category (letter case ignored); false without a deed.
  bool matchesCategory(const char* category) const;
};
using w_qenEconStructureRef = qenRpcById<qenEconStructure, "qenEconStructureRef">;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEconStructureList : public qenSharedObjectList<qenEconStructure> {
  IG_DECLARE_CLASS(qenEconStructureList, qenSharedObjectList<qenEconStructure>)
};

// A character's storage and structures in one port.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenCharPortPresence : public qenSharedObject {
  IG_DECLARE_CLASS(qenCharPortPresence, qenSharedObject)

 public:
  IG_FIELD(igStringRef, portName);
  IG_FIELD(igSmartPointer<qenContainer>, portStorage);
  IG_FIELD(int32_t, containerID);
  IG_FIELD(igSmartPointer<qenEconStructureList>, structureList);
  IG_FIELD(int32_t, nextEconStructureID);

  IG_GETSET(portName, PortName)
  IG_GETSET(portStorage, PortStorage)
  IG_GETSET(containerID, ContainerID)
  IG_GET(structureList, StructureList)
  IG_GET(nextEconStructureID, NextEconStructureID)

  // Structures whose deed type provides the category (letter case ignored).
  int getStructureCount(const char* category) const;
  // Structures carry no ids of their own yet: nothing to hand out.
  void validateStructureIDs() {}
  // The storage's permissions for the owning character.
  void initPermissions(int32_t characterLocalId);
  void appendStructure(qenEconStructure* structure);
  // Whether a structure of the category "WAREHOUSE" stands here.
  bool hasWarehouse() const;
  int32_t postIncrementNextEconStructureID();
};

class qenCharPortPresenceList : public qenSharedObjectList<qenCharPortPresence> {
  IG_DECLARE_CLASS(qenCharPortPresenceList, qenSharedObjectList<qenCharPortPresence>)

 public:
  void initPermissions(int32_t characterLocalId);
};

// Loot waiting to be taken.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenLootBox : public qenContainer {
  IG_DECLARE_CLASS(qenLootBox, qenContainer)

 public:
  // No package waits in it.
  bool isEmpty() const { return getItemCount() == 0; }
};

// The items of a reward; `validateItems` drops empty entries.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEconResources : public igObject {
  IG_DECLARE_CLASS(qenEconResources, igObject)

 public:
  IG_FIELD(igSmartPointer<igObjectList>, items);
  IG_GET(items, Items)

  // The number of entries removed.
  int validateItems();
};

// One reward waiting to be chosen: any one of `_anyRewards`, and all of `_allRewards`.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRewardPackage : public qenSharedObject {
  IG_DECLARE_CLASS(qenRewardPackage, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenEconResources>, anyRewards);
  IG_FIELD(igSmartPointer<qenEconResources>, allRewards);
  IG_GET(anyRewards, AnyRewards)
  IG_GET(allRewards, AllRewards)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRewardBox : public qenSharedObjectList<qenRewardPackage> {
  IG_DECLARE_CLASS(qenRewardBox, qenSharedObjectList<qenRewardPackage>)
};

// Reward packages held outside replication (an interaction menu's mission offer).
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRewardPackageList : public igTObjectList<qenRewardPackage> {
  IG_DECLARE_CLASS(qenRewardPackageList, igTObjectList<qenRewardPackage>)
};

// Goods bought at auction and not yet picked up.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAuctionPickup : public qenSharedObject {
  IG_DECLARE_CLASS(qenAuctionPickup, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);
  IG_FIELD(int32_t, count);
  IG_FIELD(int64_t, creationDate);
  IG_FIELD(igStringRef, location);

  IG_GETSET(cargoType, CargoType)
  IG_GETSET(count, Count)
  IG_GETSET(creationDate, CreationDate)
  IG_GETSET(location, Location)
};

class qenAuctionPickupList : public qenSharedObjectList<qenAuctionPickup> {
  IG_DECLARE_CLASS(qenAuctionPickupList, qenSharedObjectList<qenAuctionPickup>)
};

}  // namespace Zez::Qen
