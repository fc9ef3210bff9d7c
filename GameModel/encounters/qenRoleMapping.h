#pragma once
// The mapping records an encounter instance re-casts its characters with: which persona plays a
// role, which persona stands in for another, which role a persona takes, and on which side a
// character fights. A string-keyed list keeps the first
// record of each key (letter case aside) and converts to and from a replicated list of strings
// holding key and value pairs.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"

namespace Zez::Qen {

class qenRoleMapping : public igObject {
  IG_DECLARE_CLASS(qenRoleMapping, igObject)

 public:
  IG_FIELD(igStringRef, roleToRemap);  // the key
  IG_FIELD(igStringRef, persona);
  IG_GETSET(roleToRemap, RoleToRemap)
  IG_GETSET(persona, Persona)
};

class qenPersonaMapping : public igObject {
  IG_DECLARE_CLASS(qenPersonaMapping, igObject)

 public:
  IG_FIELD(igStringRef, personaToRemap);  // the key
  IG_FIELD(igStringRef, persona);
  IG_GETSET(personaToRemap, PersonaToRemap)
  IG_GETSET(persona, Persona)
};

class qenPersonaToRoleMapping : public igObject {
  IG_DECLARE_CLASS(qenPersonaToRoleMapping, igObject)

 public:
  IG_FIELD(igStringRef, personaToRemap);  // the key
  IG_FIELD(igStringRef, role);
  IG_GETSET(personaToRemap, PersonaToRemap)
  IG_GETSET(role, Role)
};

// On which encounter side a character fights.
class qenSideMapping : public igObject {
  IG_DECLARE_CLASS(qenSideMapping, igObject)

 public:
  IG_FIELD(int64_t, characterID);  // the key
  IG_FIELD(uint32_t, sideID);
  IG_GETSET(characterID, CharacterID)
  IG_GETSET(sideID, SideID)
};

class qenRoleMappingList : public qenTPacketObjectList<qenRoleMapping> {
  IG_DECLARE_CLASS(qenRoleMappingList, qenTPacketObjectList<qenRoleMapping>)

 public:
  // False (the record dropped) when a record of that key is already there.
  bool addRoleMapping(igSmartPointer<qenRoleMapping> mapping);
  void addRoleMappingList(const qenRoleMappingList* other);
  // Pairs of key and value; an odd count adds nothing.
  void addRoleMappingList(const qenSharedStringList* pairs);
  igSmartPointer<qenSharedStringList> toSharedStringList() const;
};

class qenPersonaMappingList : public qenTPacketObjectList<qenPersonaMapping> {
  IG_DECLARE_CLASS(qenPersonaMappingList, qenTPacketObjectList<qenPersonaMapping>)

 public:
  bool addPersonaMapping(igSmartPointer<qenPersonaMapping> mapping);
  void addPersonaMappingList(const qenPersonaMappingList* other);
  void addPersonaMappingList(const qenSharedStringList* pairs);
  igSmartPointer<qenSharedStringList> toSharedStringList() const;
};

class qenPersonaToRoleMappingList : public qenTPacketObjectList<qenPersonaToRoleMapping> {
  IG_DECLARE_CLASS(qenPersonaToRoleMappingList, qenTPacketObjectList<qenPersonaToRoleMapping>)

 public:
  bool addPersonaToRoleMapping(igSmartPointer<qenPersonaToRoleMapping> mapping);
  void addPersonaToRoleMappingList(const qenPersonaToRoleMappingList* other);
  void addPersonaToRoleMappingList(const qenSharedStringList* pairs);
  igSmartPointer<qenSharedStringList> toSharedStringList() const;
};

class qenSideMappingList : public qenTPacketObjectList<qenSideMapping> {
  IG_DECLARE_CLASS(qenSideMappingList, qenTPacketObjectList<qenSideMapping>)

 public:
  // The first record of that character, or null.
  qenSideMapping* findMapping(int64_t characterId) const;
};

}  // namespace Zez::Qen
