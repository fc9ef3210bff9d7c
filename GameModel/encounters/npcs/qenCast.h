#pragma once
// Which persona plays which role for one character, and whether that persona is one of the
// character's patrons: the cast members and the replicated cast that lists them.
#include <cstdint>

#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/encounters/npcs/qenRole.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenRoleMappingList;

// The member keeps its persona and role alive: the persona manager may drop or replace either
// while a cast still names it. The persona travels by id and is stored only by its name, so a
// member read from the database finds it again by name; the role neither travels nor is stored.
class qenCastMember : public qenSharedObject {
  IG_DECLARE_CLASS(qenCastMember, qenSharedObject)

 public:
  IG_FIELD(int64_t, characterID);
  IG_FIELD(igStringRef, personaName);
  IG_FIELD(igSmartPointer<qenPersona>, persona);
  IG_FIELD(bool, isPatron);
  IG_FIELD(igStringRef, roleName);
  IG_FIELD(igSmartPointer<qenRole>, role);

  IG_GETSET(characterID, CharacterID)
  IG_GETSET(personaName, PersonaName)
  qenPersona* getPersona() const { return _persona.get(); }
  void setPersona(qenPersona* persona) { _persona = persona; }
  IG_GETSET(isPatron, IsPatron)
  IG_GETSET(roleName, RoleName)
  qenRole* getRole() const { return _role.get(); }
  void setRole(qenRole* role) { _role = role; }

  void preAddToDatabase() override { qenSharedObject::preAddToDatabase(); }
  void fillFieldList(qenSharedMeta* classData) override;
  // Finds the persona again by its name when the record left it unset.
  void postReadFromDatabase() override;
};

// Every look-up walks the members in order and answers the first match, or null; an element of
// another class is logged and skipped.
class qenCast : public qenSharedObjectList<qenCastMember> {
  IG_DECLARE_CLASS(qenCast, qenSharedObjectList<qenCastMember>)

 public:
  // A new member for the character, registered with the object manager (which gives it its id)
  // and added to the cast. Persona and role must not be null.
  qenCastMember* createCastMember(qenPersona* persona, qenRole* role, int64_t characterID, bool isPatron);
  // False, and an assert line, for a null member.
  bool addCastMember(igSmartPointer<qenCastMember> member);
  // Appends one role mapping per member, in cast order, after what the list holds; no check for
  // a role already mapped.
  void compileRoles(qenRoleMappingList* list) const;

  // By the role's name id: a member whose role is unset, or never had its id made, is skipped.
  qenCastMember* findCastMemberByRole(const char* roleName);
  const qenCastMember* findCastMemberByRole(const char* roleName) const;
  // By `_roleName`, ignoring ASCII case.
  qenCastMember* findCastMemberSlow(const char* roleName) const;
  // The member holding that very persona.
  qenCastMember* findCastMemberByPersona(const qenPersona* persona) const;
  // By the local id a named persona of that name has; the name text is not compared.
  qenCastMember* findCastMemberByPersona(const char* personaName) const;

 private:
  qenCastMember* findCastMemberByRoleHelper(const char* roleName) const;
};

}  // namespace Zez::Qen
