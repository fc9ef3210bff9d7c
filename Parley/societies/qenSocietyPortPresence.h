#pragma once
// A society's index of its warehouses: per port (by landmark id) a presence holding the
// descriptions of the society's warehouses there, and the per-role access overrides of all its
// warehouses. The warehouses' contents and rights belong to the economy's containers.
//
// The non-const look-ups mark the map they walk dirty; the const ones mark nothing, so a read
// on a server sends no update.
#include <cstdint>
#include <map>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/items/lists/qenSocietyPortContainerList.h"
#include "ModelBase/collections/qenSharedMap.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "Parley/societies/qenSocietyPortContainerDescription.h"

namespace Zez::Qen {

class qenPackedIntList;

// Warehouse id to description, as the society window and the warehouse chooser list them.
using qenSocietyPortContainerMap = std::map<int32_t, igSmartPointer<qenSocietyPortContainerDescription>>;

class qenSocietyPortPresence : public qenSharedObject {
  IG_DECLARE_CLASS(qenSocietyPortPresence, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenSocietyPortContainerDescriptionMap>, descriptions);

  qenSocietyPortContainerDescriptionMap* getDescriptions() const { return _descriptions.get(); }

  igSmartPointer<qenPackedIntList> getPortContainerIDList() const;
  bool hasContainer(int containerId) const;
  qenSocietyPortContainerDescription* getDescription(int containerId);
  const qenSocietyPortContainerDescription* getDescription(int containerId) const;
  void addContainer(int containerId, const char* name, int64_t deedId);
  void removeContainer(int containerId);
  // Sets the entry of `out` of each warehouse here that has a description.
  void buildContainerMap(qenSocietyPortContainerMap& out);
  void buildContainerMap(qenSocietyPortContainerMap& out) const;
};

using qenSocietyPortPresenceMapBase = qenSharedMap<int32_t, qenSocietyPortPresence>;

class qenSocietyPortPresenceMap : public qenSocietyPortPresenceMapBase {
  IG_DECLARE_CLASS(qenSocietyPortPresenceMap, qenSocietyPortPresenceMapBase)

 public:
  IG_FIELD(igSmartPointer<qenSocietyPortContainerOverridesList>, overrides);

  qenSocietyPortContainerOverridesList* getOverrides() const { return _overrides.get(); }

  // The presence in the port, or null.
  qenSocietyPortPresence* findPortPresence(int landmarkId);
  const qenSocietyPortPresence* findPortPresence(int landmarkId) const;
  // The warehouse ids in the port, ascending; empty (never null) without a presence there.
  igSmartPointer<qenPackedIntList> getPortContainerIDList(int landmarkId) const;
  // Null, with an error line, for a port without a presence or an unknown warehouse.
  qenSocietyPortContainerDescription* getDescription(int landmarkId, int containerId);
  const qenSocietyPortContainerDescription* getDescription(int landmarkId, int containerId) const;
  // The port that holds the warehouse, or -1.
  int getContainerLandmark(int containerId) const;
  // Every warehouse of every port; a warehouse id in two ports ends with the later port's.
  void buildContainerMap(qenSocietyPortContainerMap& out);
  void buildContainerMap(qenSocietyPortContainerMap& out) const;

  // Records a warehouse, making the port's presence when it has none; a warehouse id already
  // there takes the new name and deed.
  void addContainer(int landmarkId, int containerId, const char* name, int64_t deedId);
  // Forgets a warehouse and every role's override of it. The port's presence stays, even empty.
  void removeContainer(int landmarkId, int containerId);

  // --- the overrides, as the overrides list answers them ------------------------------------------
  igSmartPointer<qenSocietyPortContainerOverrides> getRoleOverrides(int roleIndex);
  igSmartPointer<const qenSocietyPortContainerOverrides> getRoleOverrides(int roleIndex) const;
  void setRoleOverrides(int roleIndex, qenSocietyPortContainerOverrides* overrides);
  qenEnums::CONTAINER_ACCESS getAccess(int roleIndex, int containerId, qenEnums::CONTAINER_ACCESS defaultAccess) const;
  // The highest override the role has on any warehouse.
  qenEnums::CONTAINER_ACCESS getMaximumOverride(int roleIndex) const;
  void setOverride(int roleIndex, int containerId, qenEnums::CONTAINER_ACCESS access);
  void removeOverride(int roleIndex, int containerId);
  void removeRole(int roleIndex);

 private:
  // The port's presence, made (stored in the database and announced) when there is none.
  qenSocietyPortPresence* addPortPresence(int landmarkId);
};

}  // namespace Zez::Qen
