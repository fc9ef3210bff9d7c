#pragma once
// What a society calls each of its warehouses in one port: the description of a warehouse (its
// given name and the deed it was built from), the map of one port's descriptions keyed by
// warehouse id, and the event that tells a society's members that a port's warehouses changed.
#include <cstdint>

#include "ModelBase/collections/qenSharedMap.h"
#include "ModelBase/shared/qenObjectListener.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenInventoryType;
class qenPackedIntList;
class qenStringKeyDesc;

class qenSocietyPortContainerDescription : public qenSharedObject {
  IG_DECLARE_CLASS(qenSocietyPortContainerDescription, qenSharedObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(int64_t, deedID);

  // The setters only assign: the caller marks the description.
  const char* getName() const override { return _name.c_str(); }
  void setName(const char* name) { _name = name; }
  IG_GETSET(deedID, DeedID)

  // The name shown: the given name as it stands, or without one the default name key of the
  // deed type the warehouse was built from. Made afresh on each call.
  igSmartPointer<qenStringKeyDesc> getNameDesc() const;
  // "societyWarehouse_DefaultName", or that key with "_" and the deed type's name when the
  // language data has such a key.
  static igStringRef getDefaultNameKey(const qenInventoryType* deedType);
};

using qenSocietyPortContainerDescriptionMapBase = qenSharedMap<int32_t, qenSocietyPortContainerDescription>;

// The descriptions of one port's warehouses, keyed by warehouse id (the warehouse's local id),
// ascending as signed numbers. The non-const look-ups mark the map dirty, the const ones do not.
class qenSocietyPortContainerDescriptionMap : public qenSocietyPortContainerDescriptionMapBase {
  IG_DECLARE_CLASS(qenSocietyPortContainerDescriptionMap, qenSocietyPortContainerDescriptionMapBase)

 public:
  // A new description, stored in the database and announced to the map's listeners; a warehouse
  // id already there keeps its description, which takes the new name and deed (with an error
  // line).
  void addDescription(int containerId, const char* name, int64_t deedId);
  // An unknown id is logged and changes nothing.
  void removeDescription(int containerId);
  // Null, with an error line, for an unknown id.
  qenSocietyPortContainerDescription* getDescription(int containerId);
  const qenSocietyPortContainerDescription* getDescription(int containerId) const;
  // The description at a position of the map; null at its end.
  qenSocietyPortContainerDescription* getDescription(iterator at);
  const qenSocietyPortContainerDescription* getDescription(const_iterator at) const;
  // Every warehouse id of the map, ascending.
  igSmartPointer<qenPackedIntList> getPortContainerIDList() const;
  bool hasDescription(int containerId) const { return find(containerId) != end(); }
};

class qenSocietyPortContainersEvent : public qenSharedEvent {
  IG_DECLARE_CLASS(qenSocietyPortContainersEvent, qenSharedEvent)

 public:
  IG_FIELD(int32_t, landmarkID);

  IG_GETSET(landmarkID, LandmarkID)

  // A SocietyPortContainersChange event for the port.
  static igSmartPointer<qenSocietyPortContainersEvent> create(int landmarkId);
};

}  // namespace Zez::Qen
