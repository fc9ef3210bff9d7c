#include "GameModel/encounters/npcs/qenCast.h"

#include <strings.h>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/encounters/npcs/qenPersonaManager.h"
#include "GameModel/encounters/qenRoleMapping.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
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

void qenCastMember::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  // The database keeps the persona by its name only.
  classData->setFieldAsChild(k_persona, false);
  if (qenSharedMetaField* field = classData->getField(k_persona)) field->setStoreInDb(false);
  classData->removeField(k_role);
}

void qenCastMember::postReadFromDatabase() {
  qenSharedObject::postReadFromDatabase();
  if (_persona || !isSet(_personaName.c_str())) return;
  if (qenPersonaManager* manager = qenPersonaManager::getInstance())
    _persona = manager->findPersona(_personaName.c_str());
}

qenCastMember* qenCast::createCastMember(qenPersona* persona, qenRole* role, int64_t characterID, bool isPatron) {
  igSmartPointer<qenCastMember> member = qenCastMember::_instantiateRef();
  member->setCharacterID(characterID);
  member->setPersonaName(persona->getName());
  member->setPersona(persona);
  member->setIsPatron(isPatron);
  member->setRoleName(role->getRoleName());
  member->setRole(role);
  member->addToDatabase(-1);
  addCastMember(member);
  return member.get();
}

bool qenCast::addCastMember(igSmartPointer<qenCastMember> member) {
  if (!member) {
    NETBASE_LOG(LogSevAssert, Log::Mission, "Tried to add NULL cast member");
    return false;
  }
  append(member.get(), false);
  return true;
}

void qenCast::compileRoles(qenRoleMappingList* list) const {
  if (list == nullptr) return;
  for (int i = 0; i < getCount(); ++i) {
    const qenCastMember* member = get(i);
    if (member == nullptr) continue;
    igSmartPointer<qenRoleMapping> mapping = qenRoleMapping::_instantiateRef();
    mapping->setRoleToRemap(member->getRoleName());
    mapping->setPersona(member->getPersonaName());
    list->append(mapping.get());
  }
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

qenCastMember* qenCast::findCastMemberByPersona(const qenPersona* persona) const {
  if (persona == nullptr) return nullptr;
  for (int i = 0; i < getCount(); ++i) {
    qenCastMember* member = get(i);
    if (member != nullptr && member->getPersona() == persona) return member;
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
