#pragma once
// What a character keeps in a port: its storage and its economic structures there.
#include <cstdint>

#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/economy/qenEconStructure.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

// A character's storage and structures in one port.
class qenCharPortPresence : public qenSharedObject {
  IG_DECLARE_CLASS(qenCharPortPresence, qenSharedObject)

 public:
  IG_FIELD(igStringRef, portName);
  IG_FIELD(igSmartPointer<qenContainer>, portStorage);
  IG_FIELD(int32_t, containerID);  // never sent
  IG_FIELD(igSmartPointer<qenEconStructureList>, structureList);
  IG_FIELD(int32_t, nextEconStructureID);  // never sent

  IG_GETSET(portName, PortName)
  IG_GETSET(portStorage, PortStorage)
  IG_GETSET(containerID, ContainerID)
  IG_GET(structureList, StructureList)
  IG_GET(nextEconStructureID, NextEconStructureID)

  // Structures whose deed type provides the category (letter case ignored).
  int getStructureCount(const char* category) const;
  // Numbers the structures that have none (-1) yet.
  void validateStructureIDs();
  // The storage's permissions: the owning character's, on foot in this port.
  void initPermissions(int32_t characterLocalId);
  // Numbers the structure and appends it to the list, which becomes its parent.
  void appendStructure(qenEconStructure* structure);
  // Whether a structure of the category "WAREHOUSE" stands here.
  bool hasWarehouse() const;

  void fillFieldList(qenSharedMeta* classData) override;

 private:
  // The next structure number; the presence is marked for the database only.
  int32_t postIncrementNextEconStructureID();
};

class qenCharPortPresenceList : public qenSharedObjectList<qenCharPortPresence> {
  IG_DECLARE_CLASS(qenCharPortPresenceList, qenSharedObjectList<qenCharPortPresence>)

 public:
  void initPermissions(int32_t characterLocalId);
};

}  // namespace Zez::Qen
