#include "GameModel/encounters/npcs/qenRolePersonaMappingTable.h"

#include <cstdio>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "GameModel/encounters/npcs/PersonaCacheFiles.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igStringObj.h"
#include "platform/os/Crt.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPersonaInfo, GameModel, IG_CONCRETE)
void qenPersonaInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(persona).def("");
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(gender).def(qenEnums::GENDER_UNKNOWN);
  IG_F(port).def("");
}

IG_IMPLEMENT_CLASS(qenRolePersonaMappings, GameModel, IG_CONCRETE | IG_ELEMENT(qenPersonaInfo))
void qenRolePersonaMappings::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(roleName).def("");
}

IG_IMPLEMENT_CLASS(qenRolePersonaMappingTable, GameModel, IG_CONCRETE | IG_ELEMENT(qenRolePersonaMappings),
                   IG_DEPENDS(qenRolePersonaMappings))
void qenRolePersonaMappingTable::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(dirty).def(false);
}

namespace rolePersonaMappingTable {

constexpr int kMinimumFields = 3;

igStringMetaField* roleNameField() {
  qenRolePersonaMappings::getClassTypeSafe();
  return qenRolePersonaMappings::getk_roleName();
}

}  // namespace rolePersonaMappingTable

void qenRolePersonaMappings::addPersona(const char* persona, qenEnums::Nation nation, qenEnums::GENDER gender,
                                        const char* port) {
  igSmartPointer<qenPersonaInfo> info = qenPersonaInfo::_instantiateRef();
  info->setPersona(persona);
  info->setNation(nation);
  info->setGender(gender);
  info->setPort(port);
  igTObjectList<qenPersonaInfo>::append(info.get());
}

qenRolePersonaMappings* qenRolePersonaMappingTable::findByName(const char* roleName) const {
  return findByKey(rolePersonaMappingTable::roleNameField(), roleName);
}

int32_t qenRolePersonaMappingTable::insertByName(qenRolePersonaMappings* group) {
  return insertByKey(rolePersonaMappingTable::roleNameField(), group);
}

int32_t qenRolePersonaMappingTable::removeByName(const char* roleName) {
  const int32_t index = findIndexByKey(rolePersonaMappingTable::roleNameField(), roleName);
  if (index < 0) return 1;
  remove(index);
  return 0;
}

void qenRolePersonaMappingTable::addMapping(const char* role, const char* persona, qenEnums::Nation nation,
                                            qenEnums::GENDER gender, const char* port) {
  _dirty = true;
  qenRolePersonaMappings* group = findByName(role);
  if (group == nullptr) {
    igSmartPointer<qenRolePersonaMappings> made = qenRolePersonaMappings::_instantiateRef();
    made->setRoleName(role);
    insertByName(made.get());
    group = made.get();
  }
  group->addPersona(persona, nation, gender, port);
}

void qenRolePersonaMappingTable::addMappings(qenPersona* persona) {
  if (persona == nullptr) return;
  const igStringRefList* roles = persona->getRoles();
  for (int32_t i = 0; roles != nullptr && i < roles->getCount(); ++i) {
    addMapping(roles->get(i), persona->getName(), persona->getCitizenship(), persona->getGender(), persona->getLocus());
  }
}

void qenRolePersonaMappingTable::refreshMappings(qenPersona* persona) {
  if (persona == nullptr) return;
  const char* name = personaCacheFiles::textOf(persona->getName());
  for (int32_t g = getCount() - 1; g >= 0; --g) {
    qenRolePersonaMappings* group = get(g);
    if (group == nullptr) continue;
    for (int32_t i = group->getCount() - 1; i >= 0; --i) {
      const qenPersonaInfo* info = group->get(i);
      if (info == nullptr || qplat::_stricmp(personaCacheFiles::textOf(info->getPersona()), name) != 0) continue;
      group->remove(i);
      _dirty = true;
      break;
    }
    if (group->getCount() == 0) remove(g);
  }
  addMappings(persona);
}

bool qenRolePersonaMappingTable::loadFromCSV() {
  removeAll();
  const std::string path = GetFullPath(kFileName);
  FILE* file = qplat::openFile(path, "rt");
  if (file == nullptr) {
    NETBASE_LOG(LogSevError, Log::Persona, "loadFromCSV: Unable to load the role to persona table %s", path.c_str());
    return false;
  }
  igMetaEnum* nations = qenEnums::getNationMetaEnum();
  igMetaEnum* genders = qenEnums::getGENDERMetaEnum();
  igSmartPointer<igStringObj> splitter = igStringObj::_instantiateRef();
  std::string line;
  std::string role;
  bool haveRole = false;
  int lineNumber = 0;
  int entries = 0;
  while (personaCacheFiles::readLine(file, line)) {
    ++lineNumber;
    if (personaCacheFiles::isSkipped(line)) continue;
    if (line.find(',') == std::string::npos) {
      role = line;
      haveRole = true;
      continue;
    }
    if (!haveRole) {
      NETBASE_LOG(LogSevError, Log::Persona, "loadFromCSV: No role specified for persona entry on line %d", lineNumber);
      continue;
    }
    splitter->setString(line.c_str());
    igSmartPointer<igStringRefList> fields = splitter->tokenize(',');
    if (fields == nullptr || fields->getCount() < rolePersonaMappingTable::kMinimumFields) {
      NETBASE_LOG(LogSevError, Log::Persona, "loadFromCSV: Expected at least %d parameters on line %d",
                  rolePersonaMappingTable::kMinimumFields, lineNumber);
      continue;
    }
    int32_t nation = 0;
    if (nations == nullptr || nations->getEnumValue(fields->get(1), &nation) != 0) {
      NETBASE_LOG(LogSevError, Log::Persona, "loadFromCSV: Malformed nation enum on line %d", lineNumber);
      continue;
    }
    int32_t gender = 0;
    if (genders == nullptr || genders->getEnumValue(fields->get(2), &gender) != 0) {
      NETBASE_LOG(LogSevError, Log::Persona, "loadFromCSV: Malformed gender enum on line %d", lineNumber);
      continue;
    }
    const char* port = fields->getCount() > rolePersonaMappingTable::kMinimumFields ? fields->get(3) : nullptr;
    addMapping(role.c_str(), fields->get(0), static_cast<qenEnums::Nation>(nation),
               static_cast<qenEnums::GENDER>(gender), port);
    ++entries;
  }
  std::fclose(file);
  _dirty = false;
  return entries > 0;
}

bool qenRolePersonaMappingTable::saveToCSV() {
  if (!_dirty) return true;
  if (getCount() == 0) {
    _dirty = false;
    NETBASE_LOG(LogSevError, Log::Persona, "saveToCSV: No role -> persona mappings to save out.");
    return false;
  }
  FILE* file = personaCacheFiles::openForWriting(kFileName);
  if (file == nullptr) {
    NETBASE_LOG(LogSevError, Log::Persona, "saveToCSV: Unable to save the role to persona table %s", kFileName);
    return false;
  }
  std::fputs("; Mapping from Role to Persona (and associated info).\n", file);
  std::fputs("; This file is auto-generated, please do not edit!\n", file);
  std::fputs(";\n", file);
  igMetaEnum* nations = qenEnums::getNationMetaEnum();
  igMetaEnum* genders = qenEnums::getGENDERMetaEnum();
  for (int32_t g = 0; g < getCount(); ++g) {
    const qenRolePersonaMappings* group = get(g);
    if (group == nullptr) continue;
    if (group->getCount() == 0) {
      NETBASE_LOG(LogSevError, Log::Persona, "saveToCSV: Found role group with no mappings %s",
                  personaCacheFiles::textOf(group->getRoleName()));
      continue;
    }
    std::fprintf(file, "%s\n", personaCacheFiles::textOf(group->getRoleName()));
    for (int32_t i = 0; i < group->getCount(); ++i) {
      const qenPersonaInfo* info = group->get(i);
      if (info == nullptr) continue;
      std::fprintf(file, "%s,%s,%s,%s\n", personaCacheFiles::textOf(info->getPersona()),
                   personaCacheFiles::textOf(nations->getEnumName(info->getNation())),
                   personaCacheFiles::textOf(genders->getEnumName(info->getGender())),
                   personaCacheFiles::textOf(info->getPort()));
    }
  }
  const bool written = std::ferror(file) == 0;
  if (std::fclose(file) != 0 || !written) return false;
  _dirty = false;
  return true;
}

}  // namespace Zez::Qen
