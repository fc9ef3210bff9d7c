#pragma once
// Which personas can play a role, with the nation, gender and locus each would bring: one group
// per role name (ignoring letter case), kept by the persona manager and cached in
// "cache\RolePersonaMap.csv" under the game path.
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenPersona;

// One persona that can play a role.
class qenPersonaInfo : public igObject {
  IG_DECLARE_CLASS(qenPersonaInfo, igObject)

 public:
  IG_FIELD(igStringRef, persona);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(qenEnums::GENDER, gender);
  // The persona's whole locus; null when a cached row had no port.
  IG_FIELD(igStringRef, port);

  IG_GETSET(persona, Persona)
  IG_GETSET(nation, Nation)
  IG_GETSET(gender, Gender)
  IG_GETSET(port, Port)
};

// The personas of one role in the order they were added (a persona may appear twice).
class qenRolePersonaMappings : public igTObjectList<qenPersonaInfo> {
  IG_DECLARE_CLASS(qenRolePersonaMappings, igTObjectList<qenPersonaInfo>)

 public:
  IG_FIELD(igStringRef, roleName);
  IG_GETSET(roleName, RoleName)

  void addPersona(const char* persona, qenEnums::Nation nation, qenEnums::GENDER gender, const char* port);
};

class qenRolePersonaMappingTable : public qenTStringKeyObjectList<qenRolePersonaMappings> {
  IG_DECLARE_CLASS(qenRolePersonaMappingTable, qenTStringKeyObjectList<qenRolePersonaMappings>)

 public:
  // Set by every change; cleared by loading and by a save that reached the file.
  IG_FIELD(bool, dirty);
  IG_GETSET(dirty, Dirty)

  static constexpr const char* kFileName = "cache\\RolePersonaMap.csv";

  qenRolePersonaMappings* findByName(const char* roleName) const;
  int32_t insertByName(qenRolePersonaMappings* group);
  int32_t append(qenRolePersonaMappings* group) { return insertByName(group); }
  int32_t removeByName(const char* roleName);

  // Adds the persona to the role's group, making the group when the role is new.
  void addMapping(const char* role, const char* persona, qenEnums::Nation nation, qenEnums::GENDER gender,
                  const char* port);
  // One entry for each role the persona plays, in the order of its roles.
  void addMappings(qenPersona* persona);
  // Drops the persona's earlier entries (one per group; emptied groups go) and adds its current ones.
  void refreshMappings(qenPersona* persona);

  // Empties the table and reads the cache file; true when at least one entry was read.
  bool loadFromCSV();
  // Writes the cache file when the table holds unsaved changes; true when nothing needed writing
  // or the whole file was written.
  bool saveToCSV();
};

}  // namespace Zez::Qen
