#include "GameModel/encounters/qenRoleMapping.h"

#include <strings.h>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRoleMapping, GameModel, IG_CONCRETE)
void qenRoleMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roleToRemap).def("");
  IG_F(persona).def("");
}

IG_IMPLEMENT_CLASS(qenPersonaMapping, GameModel, IG_CONCRETE)
void qenPersonaMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaToRemap).def("");
  IG_F(persona).def("");
}

IG_IMPLEMENT_CLASS(qenPersonaToRoleMapping, GameModel, IG_CONCRETE)
void qenPersonaToRoleMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaToRemap).def("");
  IG_F(role).def("");
}

IG_IMPLEMENT_CLASS(qenSideMapping, GameModel, IG_CONCRETE)
void qenSideMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(characterID).def(-1);
  IG_F(sideID).def(0u);
}

IG_IMPLEMENT_CLASS(qenSideMappingList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSideMapping))
IG_NO_FIELDS(qenSideMappingList)

IG_IMPLEMENT_CLASS(qenRoleMappingList, GameModel, IG_CONCRETE, IG_DEPENDS(qenRoleMapping))
IG_NO_FIELDS(qenRoleMappingList)
IG_IMPLEMENT_CLASS(qenPersonaMappingList, GameModel, IG_CONCRETE, IG_DEPENDS(qenPersonaMapping))
IG_NO_FIELDS(qenPersonaMappingList)
IG_IMPLEMENT_CLASS(qenPersonaToRoleMappingList, GameModel, IG_CONCRETE, IG_DEPENDS(qenPersonaToRoleMapping))
IG_NO_FIELDS(qenPersonaToRoleMappingList)

namespace roleMapping {

const char* text(const char* value) { return value != nullptr ? value : ""; }

// The three lists differ only in their record's key and value fields, named by `Fields`.
template <class List, class Record, class Fields>
bool add(List* list, igSmartPointer<Record> mapping) {
  if (!mapping) return false;
  for (int i = 0; i < list->getCount(); ++i) {
    const Record* held = list->get(i);
    if (held != nullptr && strcasecmp(text(Fields::key(held)), text(Fields::key(mapping.get()))) == 0) return false;
  }
  list->append(mapping.get());
  return true;
}

template <class List, class Record, class Fields>
void addPairs(List* list, const qenSharedStringList* pairs) {
  if (pairs == nullptr || pairs->getCount() % 2 != 0) return;
  for (int i = 0; i + 1 < pairs->getCount(); i += 2) {
    igSmartPointer<Record> mapping = Record::_instantiateRef();
    Fields::set(mapping.get(), pairs->get(i).c_str(), pairs->get(i + 1).c_str());
    add<List, Record, Fields>(list, mapping);
  }
}

template <class List, class Fields>
igSmartPointer<qenSharedStringList> toStrings(const List* list) {
  igSmartPointer<qenSharedStringList> strings = qenSharedStringList::_instantiateRef();
  for (int i = 0; i < list->getCount(); ++i) {
    if (const auto* mapping = list->get(i)) {
      strings->append(igStringRef(Fields::key(mapping)));
      strings->append(igStringRef(Fields::value(mapping)));
    }
  }
  return strings;
}

struct RoleFields {
  static const char* key(const qenRoleMapping* m) { return m->getRoleToRemap(); }
  static const char* value(const qenRoleMapping* m) { return m->getPersona(); }
  static void set(qenRoleMapping* m, const char* k, const char* v) {
    m->setRoleToRemap(k);
    m->setPersona(v);
  }
};

struct PersonaFields {
  static const char* key(const qenPersonaMapping* m) { return m->getPersonaToRemap(); }
  static const char* value(const qenPersonaMapping* m) { return m->getPersona(); }
  static void set(qenPersonaMapping* m, const char* k, const char* v) {
    m->setPersonaToRemap(k);
    m->setPersona(v);
  }
};

struct PersonaToRoleFields {
  static const char* key(const qenPersonaToRoleMapping* m) { return m->getPersonaToRemap(); }
  static const char* value(const qenPersonaToRoleMapping* m) { return m->getRole(); }
  static void set(qenPersonaToRoleMapping* m, const char* k, const char* v) {
    m->setPersonaToRemap(k);
    m->setRole(v);
  }
};

}  // namespace roleMapping

bool qenRoleMappingList::addRoleMapping(igSmartPointer<qenRoleMapping> mapping) {
  return roleMapping::add<qenRoleMappingList, qenRoleMapping, roleMapping::RoleFields>(this, mapping);
}

void qenRoleMappingList::addRoleMappingList(const qenRoleMappingList* other) {
  for (int i = 0; other != nullptr && i < other->getCount(); ++i) addRoleMapping(other->get(i));
}

void qenRoleMappingList::addRoleMappingList(const qenSharedStringList* pairs) {
  roleMapping::addPairs<qenRoleMappingList, qenRoleMapping, roleMapping::RoleFields>(this, pairs);
}

igSmartPointer<qenSharedStringList> qenRoleMappingList::toSharedStringList() const {
  return roleMapping::toStrings<qenRoleMappingList, roleMapping::RoleFields>(this);
}

bool qenPersonaMappingList::addPersonaMapping(igSmartPointer<qenPersonaMapping> mapping) {
  return roleMapping::add<qenPersonaMappingList, qenPersonaMapping, roleMapping::PersonaFields>(this, mapping);
}

void qenPersonaMappingList::addPersonaMappingList(const qenPersonaMappingList* other) {
  for (int i = 0; other != nullptr && i < other->getCount(); ++i) addPersonaMapping(other->get(i));
}

void qenPersonaMappingList::addPersonaMappingList(const qenSharedStringList* pairs) {
  roleMapping::addPairs<qenPersonaMappingList, qenPersonaMapping, roleMapping::PersonaFields>(this, pairs);
}

igSmartPointer<qenSharedStringList> qenPersonaMappingList::toSharedStringList() const {
  return roleMapping::toStrings<qenPersonaMappingList, roleMapping::PersonaFields>(this);
}

bool qenPersonaToRoleMappingList::addPersonaToRoleMapping(igSmartPointer<qenPersonaToRoleMapping> mapping) {
  return roleMapping::add<qenPersonaToRoleMappingList, qenPersonaToRoleMapping, roleMapping::PersonaToRoleFields>(
      this, mapping);
}

void qenPersonaToRoleMappingList::addPersonaToRoleMappingList(const qenPersonaToRoleMappingList* other) {
  for (int i = 0; other != nullptr && i < other->getCount(); ++i) addPersonaToRoleMapping(other->get(i));
}

void qenPersonaToRoleMappingList::addPersonaToRoleMappingList(const qenSharedStringList* pairs) {
  roleMapping::addPairs<qenPersonaToRoleMappingList, qenPersonaToRoleMapping, roleMapping::PersonaToRoleFields>(this,
                                                                                                                pairs);
}

igSmartPointer<qenSharedStringList> qenPersonaToRoleMappingList::toSharedStringList() const {
  return roleMapping::toStrings<qenPersonaToRoleMappingList, roleMapping::PersonaToRoleFields>(this);
}

qenSideMapping* qenSideMappingList::findMapping(int64_t characterId) const {
  for (int i = 0; i < getCount(); ++i) {
    qenSideMapping* mapping = get(i);
    if (mapping != nullptr && mapping->getCharacterID() == characterId) return mapping;
  }
  return nullptr;
}

}  // namespace Zez::Qen
