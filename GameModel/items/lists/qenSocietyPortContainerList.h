#pragma once
// The lists of society warehouses: one society's warehouses in a port kept in id order, plain
// lists of such lists, and the per-role access overrides (replicated and plain).
//
// Role indexes: -1 is the member role (the society's plain members, kept apart from its role
// list), 0 to n-1 the society's roles in the order of its role list. An index below -1 is
// invalid; one at or past the end is not tracked (queries answer an empty map, the default or
// UNKNOWN; setting grows the list to reach it, up to the configured role limit).
#include <cstdint>

#include "GameModel/items/warehouses/qenSocietyPortContainer.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/collections/qenSortedSharedObjectList.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

// The storage of a warehouse list: ascending by id, compared signed.
class qenSocietyPortContainerListType : public qenTKeyObjectList<qenSocietyPortContainer, int, igIntMetaField> {
  using KeyedList = qenTKeyObjectList<qenSocietyPortContainer, int, igIntMetaField>;
  IG_DECLARE_CLASS(qenSocietyPortContainerListType, KeyedList)

 public:
  bool isLessThan(const int& a, const int& b) const override { return a < b; }
};

class qenSocietyPortContainerList : public qenSortedSharedObjectList<qenSocietyPortContainer, int, igIntMetaField> {
  using SortedList = qenSortedSharedObjectList<qenSocietyPortContainer, int, igIntMetaField>;
  IG_DECLARE_CLASS(qenSocietyPortContainerList, SortedList)

 public:
  // Local to each process: neither sent nor stored.
  IG_FIELD(bool, listenToChildren);

  void setListenToChildren(bool listen) { _listenToChildren = listen; }

  // Warehouses are keyed by their shared-object id.
  igIntMetaField* getKeyField() const override;
  igSmartPointer<igObjectList> allocListClass() override;
  // A warehouse belongs to its society, not to the port's list showing it.
  bool shouldSetParent() const override { return false; }
  bool listenToChildren() const override { return _listenToChildren; }
  void fillFieldList(qenSharedMeta* classData) override;
};

class qenSocietyPortContainerListList : public igTObjectList<qenSocietyPortContainerList> {
  IG_DECLARE_CLASS(qenSocietyPortContainerListList, igTObjectList<qenSocietyPortContainerList>)
};

// One society's overrides: entry i belongs to role i, the member role's are held apart.
class qenSocietyPortContainerOverridesList : public qenSharedObjectList<qenSocietyPortContainerOverrides> {
  IG_DECLARE_CLASS(qenSocietyPortContainerOverridesList, qenSharedObjectList<qenSocietyPortContainerOverrides>)

 public:
  IG_FIELD(igSmartPointer<qenSocietyPortContainerOverrides>, memberOverrides);

  qenSocietyPortContainerOverrides* getMemberOverrides() const { return _memberOverrides.get(); }

  // The role's overrides (for -1 the member overrides, which may be null); for an invalid or
  // untracked role a new empty object that belongs to nothing, so changes to it are not kept.
  igSmartPointer<qenSocietyPortContainerOverrides> getRoleOverrides(int role);
  igSmartPointer<const qenSocietyPortContainerOverrides> getRoleOverrides(int role) const;
  // Replaces the role's overrides; an untracked role grows the list with empty overrides (each
  // added to the database) up to it. `overrides` itself is added to the database by the caller.
  void setRoleOverrides(int role, qenSocietyPortContainerOverrides* overrides);
  qenEnums::CONTAINER_ACCESS getAccess(int role, int containerId, qenEnums::CONTAINER_ACCESS defaultAccess) const;
  qenEnums::CONTAINER_ACCESS getMaximumAccess(int role) const;
  // Grows the list, as setRoleOverrides does, when the role is not tracked yet.
  void setOverride(int role, int containerId, qenEnums::CONTAINER_ACCESS access);
  void removeOverride(int role, int containerId);
  // Removes entry `role` (not from the database); the later roles' entries move down with their
  // roles. The member role cannot be removed.
  void removeRole(int role);
  // A warehouse that went away leaves every role's map and the member map.
  void removeContainer(int containerId);

  void userRelease() override;

 private:
  // The role's entry (the member overrides for -1); the caller has checked the index.
  qenSocietyPortContainerOverrides* roleEntry(int role) const;
  // Appends new empty overrides, each added to the database, until the list has `count` entries.
  void growTo(int count);
};

// The same organisation, not replicated: nothing is marked dirty or stored, and the entries
// added in between stay null.
class qenSocietyPortContainerOverridesUnsharedList : public igTObjectList<qenSocietyPortContainerOverrides> {
  IG_DECLARE_CLASS(qenSocietyPortContainerOverridesUnsharedList, igTObjectList<qenSocietyPortContainerOverrides>)

 public:
  IG_FIELD(igSmartPointer<qenSocietyPortContainerOverrides>, memberOverrides);

  qenSocietyPortContainerOverrides* getMemberOverrides() const { return _memberOverrides.get(); }

  void setOverrides(int role, qenSocietyPortContainerOverrides* overrides);
  qenEnums::CONTAINER_ACCESS getAccess(int role, int containerId, qenEnums::CONTAINER_ACCESS defaultAccess) const;
};

}  // namespace Zez::Qen
