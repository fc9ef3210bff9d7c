#pragma once
// Spawn mappings: records that change which persona a spawn point brings up, kept in an ordered
// list of mixed kinds, and their replicated twins that zone aliases hold. The bases describe,
// match and copy nothing; each of the four kinds does, and treats its twin as itself.
#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/config/qenEnums.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

class qenSharedSpawnMappingBase;
class qenSharedSpawnMappingList;
class qenSpawnTrigger;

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

// Kind tests are exact: a subclass of a kind is none of the four. `matches` compares the tag and
// the key field ignoring case, never the payload; `copy` takes every field of the kind or its twin.
class qenSpawnPersonaMapping : public qenSpawnMappingBase {
  IG_DECLARE_CLASS(qenSpawnPersonaMapping, qenSpawnMappingBase)

 public:
  IG_FIELD(igStringRef, persona);  // the key
  IG_GETSET(persona, Persona)

  igSmartPointer<qenSharedSpawnMappingBase> toSharedMapping() const override;
  igStringRef getDescription() const override;
  bool matches(const igObject* other) const override;
  void copy(const igObject* source) override;
};

class qenSpawnRoleMapping : public qenSpawnMappingBase {
  IG_DECLARE_CLASS(qenSpawnRoleMapping, qenSpawnMappingBase)

 public:
  IG_FIELD(igStringRef, role);  // the key
  IG_FIELD(igStringRef, persona);
  IG_GETSET(role, Role)
  IG_GETSET(persona, Persona)

  igSmartPointer<qenSharedSpawnMappingBase> toSharedMapping() const override;
  igStringRef getDescription() const override;
  bool matches(const igObject* other) const override;
  void copy(const igObject* source) override;
};

class qenSpawnFactionMapping : public qenSpawnMappingBase {
  IG_DECLARE_CLASS(qenSpawnFactionMapping, qenSpawnMappingBase)

 public:
  IG_FIELD(igStringRef, faction);  // the key
  IG_GETSET(faction, Faction)

  igSmartPointer<qenSharedSpawnMappingBase> toSharedMapping() const override;
  igStringRef getDescription() const override;
  bool matches(const igObject* other) const override;
  void copy(const igObject* source) override;
};

class qenSpawnFactionRoleMapping : public qenSpawnMappingBase {
  IG_DECLARE_CLASS(qenSpawnFactionRoleMapping, qenSpawnMappingBase)

 public:
  IG_FIELD(igStringRef, factionRole);  // the key
  IG_FIELD(qenEnums::Nation, nation);
  IG_GETSET(factionRole, FactionRole)
  IG_GETSET(nation, Nation)

  igSmartPointer<qenSharedSpawnMappingBase> toSharedMapping() const override;
  igStringRef getDescription() const override;
  bool matches(const igObject* other) const override;
  void copy(const igObject* source) override;
};

class qenSpawnMappingList : public qenTPolyPackObjectList<qenSpawnMappingBase> {
  IG_DECLARE_CLASS(qenSpawnMappingList, qenTPolyPackObjectList<qenSpawnMappingBase>)

 public:
  // Each entry's replicated twin, appended in order; entries without one are left out.
  igSmartPointer<qenSharedSpawnMappingList> toSharedSpawnMappingList() const;
  // Appends a copy of each mapping of `source` in order. With `skipMatching`, a mapping that one
  // of the entries held before the call matches is skipped; the appended ones are not compared
  // with each other. Entries of no mapping kind are left out.
  void addSpawnMappingList(const qenSpawnMappingList* source, bool skipMatching);
  void addSpawnMappingList(const qenSharedSpawnMappingList* source, bool skipMatching);
  // The older names of the two merges above.
  void appendSharedCopies(const qenSharedSpawnMappingList* shared, bool skipMatching) {
    addSpawnMappingList(shared, skipMatching);
  }
  void mergeSpawnMappings(const qenSpawnMappingList* other, bool unique) { addSpawnMappingList(other, unique); }
  // A new mapping of the kind of `source` (or of the kind whose twin it is) holding its values;
  // null for null or anything else, a bare base included.
  static igSmartPointer<qenSpawnMappingBase> createCopy(const igObject* source);

  // Each replaces the trigger's default persona with the first persona an entry of one kind
  // supplies (true), passing over entries that supply none; false leaves the trigger alone.
  // Untagged role mappings, by the trigger's default role:
  bool remapByDefaultRole(qenSpawnTrigger* trigger) const;
  // The others need the trigger's mapping tag to equal the entry's.
  bool remapByPersona(qenSpawnTrigger* trigger) const;
  bool remapByRole(qenSpawnTrigger* trigger) const;
  // Through the faction manager's tables; nothing without a faction manager.
  bool remapByFaction(qenSpawnTrigger* trigger) const;
  bool remapByFactionRole(qenSpawnTrigger* trigger) const;
};

class qenSharedSpawnMappingBase : public qenSharedObject {
  IG_DECLARE_CLASS(qenSharedSpawnMappingBase, qenSharedObject)

 public:
  IG_FIELD(igStringRef, tag);
  IG_GETSET(tag, Tag)
};

// The replicated twins: the same fields, no behaviour.
class qenSharedSpawnPersonaMapping : public qenSharedSpawnMappingBase {
  IG_DECLARE_CLASS(qenSharedSpawnPersonaMapping, qenSharedSpawnMappingBase)

 public:
  IG_FIELD(igStringRef, persona);
  IG_GETSET(persona, Persona)
};

class qenSharedSpawnRoleMapping : public qenSharedSpawnMappingBase {
  IG_DECLARE_CLASS(qenSharedSpawnRoleMapping, qenSharedSpawnMappingBase)

 public:
  IG_FIELD(igStringRef, role);
  IG_FIELD(igStringRef, persona);
  IG_GETSET(role, Role)
  IG_GETSET(persona, Persona)
};

class qenSharedSpawnFactionMapping : public qenSharedSpawnMappingBase {
  IG_DECLARE_CLASS(qenSharedSpawnFactionMapping, qenSharedSpawnMappingBase)

 public:
  IG_FIELD(igStringRef, faction);
  IG_GETSET(faction, Faction)
};

class qenSharedSpawnFactionRoleMapping : public qenSharedSpawnMappingBase {
  IG_DECLARE_CLASS(qenSharedSpawnFactionRoleMapping, qenSharedSpawnMappingBase)

 public:
  IG_FIELD(igStringRef, factionRole);
  IG_FIELD(qenEnums::Nation, nation);
  IG_GETSET(factionRole, FactionRole)
  IG_GETSET(nation, Nation)
};

class qenSharedSpawnMappingList : public qenSharedObjectList<qenSharedSpawnMappingBase> {
  IG_DECLARE_CLASS(qenSharedSpawnMappingList, qenSharedObjectList<qenSharedSpawnMappingBase>)
};

}  // namespace Zez::Qen
