#include "GameModel/encounters/npcs/qenCast.h"

#include <strings.h>

#include "BaseKit/config/qenStringID.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCastMember, GameModel, IG_CONCRETE, IG_DEPENDS(qenPersona, qenRole))
void qenCastMember::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(characterID).def(int64_t{-1});
  IG_F(personaName).def("");
  IG_F(persona).transient();
  IG_F(isPatron).def(false);
  IG_F(roleName).def("");
  IG_F(role).transient();
}

IG_IMPLEMENT_CLASS(qenCast, GameModel, IG_CONCRETE | IG_ELEMENT(qenCastMember))
IG_NO_FIELDS(qenCast)

void qenCastMember::setPersona(qenPersona* persona) { storeReference(this, k_persona, persona); }

void qenCastMember::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  // The database keeps the persona by its name only.
  classData->setFieldAsChild(k_persona, false);
  if (qenSharedMetaField* field = classData->getField(k_persona)) field->setStoreInDb(false);
  classData->removeField(k_role);
}

qenCastMember* qenCast::findCastMemberByRoleHelper(const char* roleName) const {
  const uint32_t id = makeStringID(roleName);
  for (int i = 0; i < getCount(); ++i) {
    qenCastMember* member = get(i);
    if (member != nullptr && member->getRole() != nullptr && member->getRole()->getRoleNameID() == id) return member;
  }
  return nullptr;
}

qenCastMember* qenCast::findCastMemberByRole(const char* roleName) { return findCastMemberByRoleHelper(roleName); }

const qenCastMember* qenCast::findCastMemberByRole(const char* roleName) const {
  return findCastMemberByRoleHelper(roleName);
}

qenCastMember* qenCast::findCastMemberSlow(const char* roleName) const {
  const char* wanted = roleName != nullptr ? roleName : "";
  for (int i = 0; i < getCount(); ++i) {
    qenCastMember* member = get(i);
    if (member == nullptr) continue;
    const char* name = member->getRoleName();
    if (strcasecmp(name != nullptr ? name : "", wanted) == 0) return member;
  }
  return nullptr;
}

qenCastMember* qenCast::findCastMemberByPersona(const char* personaName) const {
  const int localId = qenNamedStatic::getLocalIdFromName(personaName);
  for (int i = 0; i < getCount(); ++i) {
    qenCastMember* member = get(i);
    if (member != nullptr && member->getPersona() != nullptr && member->getPersona()->getLocalId() == localId)
      return member;
  }
  return nullptr;
}

}  // namespace Zez::Qen
