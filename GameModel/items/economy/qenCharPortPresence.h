#pragma once
// What a character keeps in a port: its storage and its economic structures there.
#include <cstdint>

#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/economy/qenEconStructure.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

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

}  // namespace Zez::Qen
