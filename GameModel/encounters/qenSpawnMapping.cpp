#include "GameModel/encounters/qenSpawnMapping.h"

#include <string>

#include "GameModel/ports/factions/qenFactionManager.h"
#include "GameModel/triggers/qenSpawnTrigger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace spawnMapping {

const char* text(const char* s) { return s != nullptr ? s : ""; }

bool sameText(const char* a, const char* b) { return qplat::_stricmp(text(a), text(b)) == 0; }

// Calls `use` with `other` seen as Kind or as its twin Twin; false when it is exactly neither.
template <class Kind, class Twin, class Use>
bool asKindOrTwin(const igObject* other, Use use) {
  if (other == nullptr) return false;
  if (other->isExactly(Kind::getClassTypeSafe())) return use(*static_cast<const Kind*>(other)), true;
  if (other->isExactly(Twin::getClassTypeSafe())) return use(*static_cast<const Twin*>(other)), true;
  return false;
}

template <class Kind, class Twin>
igSmartPointer<qenSpawnMappingBase> copyAs(const igObject* source) {
  if (!source->isExactly(Kind::getClassTypeSafe()) && !source->isExactly(Twin::getClassTypeSafe())) return nullptr;
  igSmartPointer<Kind> mapping = Kind::_instantiateRef();
  mapping->copy(source);
  return mapping;
}

template <class List, class Source>
void addCopies(qenSpawnMappingList& list, const List* source, bool skipMatching, Source entryOf) {
  if (source == nullptr) return;
  const int held = list.getCount();
  const int count = source->getCount();  // the list may be its own source
  for (int i = 0; i < count; ++i) {
    const igObject* entry = entryOf(i);
    if (entry == nullptr) continue;
    bool matched = false;
    for (int j = 0; skipMatching && !matched && j < held; ++j)
      matched = list.get(j) != nullptr && list.get(j)->matches(entry);
    if (matched) continue;
    if (igSmartPointer<qenSpawnMappingBase> copy = qenSpawnMappingList::createCopy(entry)) list.append(copy.get());
  }
}

// The first persona that an entry of exactly Kind for which `applies` holds supplies.
template <class Kind, class Applies, class Persona>
bool remap(const qenSpawnMappingList& list, qenSpawnTrigger* trigger, Applies applies, Persona personaOf) {
  if (trigger == nullptr) return false;
  for (int i = 0; i < list.getCount(); ++i) {
    const igObject* entry = list.getUntyped(i);
    if (entry == nullptr || !entry->isExactly(Kind::getClassTypeSafe())) continue;
    const Kind& mapping = *static_cast<const Kind*>(entry);
    if (!applies(mapping)) continue;
    const igStringRef persona = personaOf(mapping);
    if (persona.isEmpty()) continue;
    trigger->setDefaultPersona(persona);
    return true;
  }
  return false;
}

bool tagAgrees(const qenSpawnTrigger* trigger, const qenSpawnMappingBase& mapping) {
  return text(trigger->getMappingTag())[0] != '\0' && sameText(trigger->getMappingTag(), mapping.getTag());
}

}  // namespace spawnMapping

using spawnMapping::asKindOrTwin;
using spawnMapping::sameText;
using spawnMapping::text;

IG_IMPLEMENT_CLASS(qenSpawnMappingBase, GameModel, IG_CONCRETE)
void qenSpawnMappingBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(tag).def("");
}

IG_IMPLEMENT_CLASS(qenSpawnPersonaMapping, GameModel, IG_CONCRETE, IG_DEPENDS(qenSharedSpawnPersonaMapping))
void qenSpawnPersonaMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(persona).def("");
}

IG_IMPLEMENT_CLASS(qenSpawnRoleMapping, GameModel, IG_CONCRETE, IG_DEPENDS(qenSharedSpawnRoleMapping))
void qenSpawnRoleMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(role).def("");
  IG_F(persona).def("");
}

IG_IMPLEMENT_CLASS(qenSpawnFactionMapping, GameModel, IG_CONCRETE, IG_DEPENDS(qenSharedSpawnFactionMapping))
void qenSpawnFactionMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(faction).def("");
}

IG_IMPLEMENT_CLASS(qenSpawnFactionRoleMapping, GameModel, IG_CONCRETE, IG_DEPENDS(qenSharedSpawnFactionRoleMapping))
void qenSpawnFactionRoleMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(factionRole).def("");
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
}

IG_IMPLEMENT_CLASS(qenSpawnMappingList, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenSpawnMappingBase, qenSpawnPersonaMapping, qenSpawnRoleMapping, qenSpawnFactionMapping,
                              qenSpawnFactionRoleMapping))
IG_NO_FIELDS(qenSpawnMappingList)

IG_IMPLEMENT_CLASS(qenSharedSpawnMappingBase, GameModel, IG_CONCRETE)
void qenSharedSpawnMappingBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(tag).def("");
}

IG_IMPLEMENT_CLASS(qenSharedSpawnPersonaMapping, GameModel, IG_CONCRETE)
void qenSharedSpawnPersonaMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(persona).def("");
}

IG_IMPLEMENT_CLASS(qenSharedSpawnRoleMapping, GameModel, IG_CONCRETE)
void qenSharedSpawnRoleMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(role).def("");
  IG_F(persona).def("");
}

IG_IMPLEMENT_CLASS(qenSharedSpawnFactionMapping, GameModel, IG_CONCRETE)
void qenSharedSpawnFactionMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(faction).def("");
}

IG_IMPLEMENT_CLASS(qenSharedSpawnFactionRoleMapping, GameModel, IG_CONCRETE)
void qenSharedSpawnFactionRoleMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(factionRole).def("");
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
}

IG_IMPLEMENT_CLASS(qenSharedSpawnMappingList, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenSharedSpawnMappingBase, qenSharedSpawnPersonaMapping, qenSharedSpawnRoleMapping,
                              qenSharedSpawnFactionMapping, qenSharedSpawnFactionRoleMapping))
IG_NO_FIELDS(qenSharedSpawnMappingList)

// --- persona ------------------------------------------------------------------------------------

igSmartPointer<qenSharedSpawnMappingBase> qenSpawnPersonaMapping::toSharedMapping() const {
  igSmartPointer<qenSharedSpawnPersonaMapping> twin = qenSharedSpawnPersonaMapping::_instantiateRef();
  twin->setTag(_tag);
  twin->setPersona(_persona);
  return twin;
}

igStringRef qenSpawnPersonaMapping::getDescription() const {
  return igStringRef(std::string("Persona Map: Tag = ") + text(_tag) + ", Persona = " + text(_persona));
}

bool qenSpawnPersonaMapping::matches(const igObject* other) const {
  bool same = false;
  asKindOrTwin<qenSpawnPersonaMapping, qenSharedSpawnPersonaMapping>(
      other, [&](const auto& o) { same = sameText(o.getTag(), _tag) && sameText(o.getPersona(), _persona); });
  return same;
}

void qenSpawnPersonaMapping::copy(const igObject* source) {
  asKindOrTwin<qenSpawnPersonaMapping, qenSharedSpawnPersonaMapping>(source, [&](const auto& o) {
    _tag = o.getTag();
    _persona = o.getPersona();
  });
}

// --- role ---------------------------------------------------------------------------------------

igSmartPointer<qenSharedSpawnMappingBase> qenSpawnRoleMapping::toSharedMapping() const {
  igSmartPointer<qenSharedSpawnRoleMapping> twin = qenSharedSpawnRoleMapping::_instantiateRef();
  twin->setTag(_tag);
  twin->setRole(_role);
  twin->setPersona(_persona);
  return twin;
}

igStringRef qenSpawnRoleMapping::getDescription() const {
  const char* tag = _tag.isEmpty() ? "[Match All]" : _tag.c_str();
  return igStringRef(std::string("Role Map: Tag = ") + tag + ", Role = " + text(_role));
}

bool qenSpawnRoleMapping::matches(const igObject* other) const {
  bool same = false;
  asKindOrTwin<qenSpawnRoleMapping, qenSharedSpawnRoleMapping>(
      other, [&](const auto& o) { same = sameText(o.getTag(), _tag) && sameText(o.getRole(), _role); });
  return same;
}

void qenSpawnRoleMapping::copy(const igObject* source) {
  asKindOrTwin<qenSpawnRoleMapping, qenSharedSpawnRoleMapping>(source, [&](const auto& o) {
    _tag = o.getTag();
    _role = o.getRole();
    _persona = o.getPersona();
  });
}

// --- faction ------------------------------------------------------------------------------------

igSmartPointer<qenSharedSpawnMappingBase> qenSpawnFactionMapping::toSharedMapping() const {
  igSmartPointer<qenSharedSpawnFactionMapping> twin = qenSharedSpawnFactionMapping::_instantiateRef();
  twin->setTag(_tag);
  twin->setFaction(_faction);
  return twin;
}

igStringRef qenSpawnFactionMapping::getDescription() const {
  return igStringRef(std::string("Faction Map: Tag = ") + text(_tag) + ", Faction = " + text(_faction));
}

bool qenSpawnFactionMapping::matches(const igObject* other) const {
  bool same = false;
  asKindOrTwin<qenSpawnFactionMapping, qenSharedSpawnFactionMapping>(
      other, [&](const auto& o) { same = sameText(o.getTag(), _tag) && sameText(o.getFaction(), _faction); });
  return same;
}

void qenSpawnFactionMapping::copy(const igObject* source) {
  asKindOrTwin<qenSpawnFactionMapping, qenSharedSpawnFactionMapping>(source, [&](const auto& o) {
    _tag = o.getTag();
    _faction = o.getFaction();
  });
}

// --- faction role -------------------------------------------------------------------------------

igSmartPointer<qenSharedSpawnMappingBase> qenSpawnFactionRoleMapping::toSharedMapping() const {
  igSmartPointer<qenSharedSpawnFactionRoleMapping> twin = qenSharedSpawnFactionRoleMapping::_instantiateRef();
  twin->setTag(_tag);
  twin->setFactionRole(_factionRole);
  twin->setNation(_nation);
  return twin;
}

igStringRef qenSpawnFactionRoleMapping::getDescription() const {
  return igStringRef(std::string("Faction Role Map: Tag = ") + text(_tag) + ", Faction Role = " + text(_factionRole));
}

bool qenSpawnFactionRoleMapping::matches(const igObject* other) const {
  bool same = false;
  asKindOrTwin<qenSpawnFactionRoleMapping, qenSharedSpawnFactionRoleMapping>(
      other, [&](const auto& o) { same = sameText(o.getTag(), _tag) && sameText(o.getFactionRole(), _factionRole); });
  return same;
}

void qenSpawnFactionRoleMapping::copy(const igObject* source) {
  asKindOrTwin<qenSpawnFactionRoleMapping, qenSharedSpawnFactionRoleMapping>(source, [&](const auto& o) {
    _tag = o.getTag();
    _factionRole = o.getFactionRole();
    _nation = o.getNation();
  });
}

// --- the list -----------------------------------------------------------------------------------

igSmartPointer<qenSharedSpawnMappingList> qenSpawnMappingList::toSharedSpawnMappingList() const {
  igSmartPointer<qenSharedSpawnMappingList> shared = qenSharedSpawnMappingList::_instantiateRef();
  for (int i = 0; i < getCount(); ++i) {
    const qenSpawnMappingBase* mapping = get(i);
    if (mapping == nullptr) continue;
    if (igSmartPointer<qenSharedSpawnMappingBase> twin = mapping->toSharedMapping()) shared->append(twin.get(), false);
  }
  return shared;
}

void qenSpawnMappingList::addSpawnMappingList(const qenSpawnMappingList* source, bool skipMatching) {
  spawnMapping::addCopies(*this, source, skipMatching, [&](int i) { return source->get(i); });
}

void qenSpawnMappingList::addSpawnMappingList(const qenSharedSpawnMappingList* source, bool skipMatching) {
  spawnMapping::addCopies(*this, source, skipMatching, [&](int i) { return source->get(i); });
}

igSmartPointer<qenSpawnMappingBase> qenSpawnMappingList::createCopy(const igObject* source) {
  using namespace spawnMapping;
  if (source == nullptr) return nullptr;
  if (auto copy = copyAs<qenSpawnPersonaMapping, qenSharedSpawnPersonaMapping>(source)) return copy;
  if (auto copy = copyAs<qenSpawnRoleMapping, qenSharedSpawnRoleMapping>(source)) return copy;
  if (auto copy = copyAs<qenSpawnFactionRoleMapping, qenSharedSpawnFactionRoleMapping>(source)) return copy;
  return copyAs<qenSpawnFactionMapping, qenSharedSpawnFactionMapping>(source);
}

bool qenSpawnMappingList::remapByDefaultRole(qenSpawnTrigger* trigger) const {
  return spawnMapping::remap<qenSpawnRoleMapping>(
      *this, trigger,
      [&](const qenSpawnRoleMapping& m) {
        return text(m.getTag())[0] == '\0' && sameText(m.getRole(), trigger->getDefaultRole());
      },
      [](const qenSpawnRoleMapping& m) { return m.getPersona(); });
}

bool qenSpawnMappingList::remapByPersona(qenSpawnTrigger* trigger) const {
  return spawnMapping::remap<qenSpawnPersonaMapping>(
      *this, trigger, [&](const qenSpawnPersonaMapping& m) { return spawnMapping::tagAgrees(trigger, m); },
      [](const qenSpawnPersonaMapping& m) { return m.getPersona(); });
}

bool qenSpawnMappingList::remapByRole(qenSpawnTrigger* trigger) const {
  return spawnMapping::remap<qenSpawnRoleMapping>(
      *this, trigger, [&](const qenSpawnRoleMapping& m) { return spawnMapping::tagAgrees(trigger, m); },
      [](const qenSpawnRoleMapping& m) { return m.getPersona(); });
}

bool qenSpawnMappingList::remapByFaction(qenSpawnTrigger* trigger) const {
  const qenFactionManager* factions = qenFactionManager::sm_manager.get();
  if (factions == nullptr) return false;
  return spawnMapping::remap<qenSpawnFactionMapping>(
      *this, trigger, [&](const qenSpawnFactionMapping& m) { return spawnMapping::tagAgrees(trigger, m); },
      [&](const qenSpawnFactionMapping& m) {
        return factions->remapFactionPersona(m.getFaction(), trigger->getDefaultPersona());
      });
}

bool qenSpawnMappingList::remapByFactionRole(qenSpawnTrigger* trigger) const {
  const qenFactionManager* factions = qenFactionManager::sm_manager.get();
  if (factions == nullptr) return false;
  return spawnMapping::remap<qenSpawnFactionRoleMapping>(
      *this, trigger, [&](const qenSpawnFactionRoleMapping& m) { return spawnMapping::tagAgrees(trigger, m); },
      [&](const qenSpawnFactionRoleMapping& m) {
        return factions->remapFactionRole(m.getFactionRole(), m.getNation(), trigger->getDefaultPersona());
      });
}

}  // namespace Zez::Qen
