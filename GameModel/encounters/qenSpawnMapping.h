#pragma once
// Spawn mappings: records that change which persona a spawn point brings up, kept in an ordered
// list of mixed kinds, and their replicated twins that zone aliases hold. Only the bases are here
// (they describe, match and copy nothing); the mapping kinds come with the encounter runtime.
#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

class qenSharedSpawnMappingBase;
class qenSharedSpawnMappingList;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSpawnMappingBase : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenSpawnMappingBase, qenCustomPackObject)

 public:
  IG_FIELD(igStringRef, tag);
  IG_GETSET(tag, Tag)

  virtual igSmartPointer<qenSharedSpawnMappingBase> toSharedMapping() const { return nullptr; }
  virtual igStringRef getDescription() const { return igStringRef(); }
  virtual bool matches(const igObject*) const { return false; }
  virtual void copy(const igObject*) {}
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSpawnMappingList : public qenTPolyPackObjectList<qenSpawnMappingBase> {
  IG_DECLARE_CLASS(qenSpawnMappingList, qenTPolyPackObjectList<qenSpawnMappingBase>)

 public:
  // Each entry's replicated twin, appended in order; entries without one are left out.
  igSmartPointer<qenSharedSpawnMappingList> toSharedSpawnMappingList() const;
  // Copies of the replicated mappings, skipping (when asked) those that match an entry held
  // before the call.
  void appendSharedCopies(const qenSharedSpawnMappingList* shared, bool skipMatching);
  // Appends a copy of each mapping of `other` in order; with `unique`, a mapping that an entry
  // already here matches is skipped. Entries that are no spawn mappings count as absent.
  void mergeSpawnMappings(const qenSpawnMappingList* other, bool unique);
  // A new mapping of the kind of `source`; none until the mapping kinds exist.
  static igSmartPointer<qenSpawnMappingBase> createCopy(const igObject* source);
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSharedSpawnMappingBase : public qenSharedObject {
  IG_DECLARE_CLASS(qenSharedSpawnMappingBase, qenSharedObject)

 public:
  IG_FIELD(igStringRef, tag);
  IG_GETSET(tag, Tag)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSharedSpawnMappingList : public qenSharedObjectList<qenSharedSpawnMappingBase> {
  IG_DECLARE_CLASS(qenSharedSpawnMappingList, qenSharedObjectList<qenSharedSpawnMappingBase>)
};

}  // namespace Zez::Qen
