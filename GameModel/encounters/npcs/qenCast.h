#pragma once
// Which persona plays which role for one character, and whether that persona is one of the
// character's patrons: the cast members and the replicated cast that lists them.
#include <cstdint>

#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/encounters/npcs/qenRole.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// Neither the persona nor the role is owned: both must outlive the member. The persona travels
// by id and is stored only by its name; the role neither travels nor is stored.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenCastMember : public qenSharedObject {
  IG_DECLARE_CLASS(qenCastMember, qenSharedObject)

 public:
  IG_FIELD(int64_t, characterID);
  IG_FIELD(igStringRef, personaName);
  IG_FIELD(qenPersona*, persona);
  IG_FIELD(bool, isPatron);
  IG_FIELD(igStringRef, roleName);
  IG_FIELD(qenRole*, role);

  IG_GETSET(characterID, CharacterID)
  IG_GETSET(personaName, PersonaName)
  qenPersona* getPersona() const { return _persona; }
  void setPersona(qenPersona* persona);
  IG_GETSET(isPatron, IsPatron)
  IG_GETSET(roleName, RoleName)
  qenRole* getRole() const { return _role; }
  void setRole(qenRole* role) { _role = role; }

  void fillFieldList(qenSharedMeta* classData) override;
};

// Every look-up walks the members in order and answers the first match, or null.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenCast : public qenSharedObjectList<qenCastMember> {
  IG_DECLARE_CLASS(qenCast, qenSharedObjectList<qenCastMember>)

 public:
  // By the role's name id: a member whose role is unset, or never had its id made, is skipped.
  qenCastMember* findCastMemberByRole(const char* roleName);
  const qenCastMember* findCastMemberByRole(const char* roleName) const;
  // By `_roleName`, ignoring ASCII case.
  qenCastMember* findCastMemberSlow(const char* roleName) const;
  // By the local id a named persona of that name has; the name text is not compared.
  qenCastMember* findCastMemberByPersona(const char* personaName) const;

 private:
  qenCastMember* findCastMemberByRoleHelper(const char* roleName) const;
};

}  // namespace Zez::Qen
