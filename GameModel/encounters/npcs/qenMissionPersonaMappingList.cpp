#include "GameModel/encounters/npcs/qenMissionPersonaMappingList.h"

#include <cstdio>
#include <string>

#include "GameModel/encounters/npcs/PersonaCacheFiles.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMissionPersonaMappingList, GameModel, IG_CONCRETE | IG_ELEMENT(qenMissionPersonaMapping))
void qenMissionPersonaMappingList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(dirty).def(false);
}

qenMissionPersonaMapping* qenMissionPersonaMappingList::addMapping(const char* missionName, const char* personaName) {
  _dirty = true;
  if (qenMissionPersonaMapping* held = findByName(missionName)) return held;
  igSmartPointer<qenMissionPersonaMapping> mapping = qenMissionPersonaMapping::_instantiateRef();
  mapping->setName(missionName);
  mapping->setPersonaName(personaName);
  insertByName(mapping.get());
  return mapping.get();
}

void qenMissionPersonaMappingList::addMappings(qenPersona* persona) {
  if (persona == nullptr) return;
  for (const igStringRefList* stages : {persona->getMissionSeeds(), persona->getRandomMissionChoices()}) {
    for (int32_t i = 0; stages != nullptr && i < stages->getCount(); ++i) {
      if (findByName(stages->get(i)) == nullptr) addMapping(stages->get(i), persona->getName());
    }
  }
}

void qenMissionPersonaMappingList::refreshMappings(qenPersona* persona) {
  if (persona == nullptr) return;
  const char* name = persona->getName();
  for (int32_t i = getCount() - 1; i >= 0; --i) {
    const qenMissionPersonaMapping* mapping = get(i);
    if (mapping == nullptr ||
        qplat::_stricmp(personaCacheFiles::textOf(mapping->getPersonaName()), personaCacheFiles::textOf(name)) != 0)
      continue;
    remove(i);
    _dirty = true;
  }
  addMappings(persona);
}

bool qenMissionPersonaMappingList::loadFromCSV() {
  _dirty = false;
  const std::string path = GetFullPath(kFileName);
  FILE* file = qplat::openFile(path, "rt");
  if (file == nullptr) {
    NETBASE_LOG(LogSevError, Log::Persona, "loadFromCSV: Unable to load persona to mission table %s", path.c_str());
    return false;
  }
  std::string line;
  int lineNumber = 0;
  while (personaCacheFiles::readLine(file, line)) {
    ++lineNumber;
    if (personaCacheFiles::isSkipped(line)) continue;
    const size_t comma = line.find(',');
    if (comma == std::string::npos || comma == 0 || comma + 1 == line.size()) {
      NETBASE_LOG(LogSevError, Log::Persona, "loadFromCSV: Malformed entry on line %d", lineNumber);
      continue;
    }
    const std::string stage = personaCacheFiles::trimmed(line.substr(0, comma));
    const std::string persona = personaCacheFiles::trimmed(line.substr(comma + 1));
    addMapping(stage.c_str(), persona.c_str());
  }
  std::fclose(file);
  return true;
}

bool qenMissionPersonaMappingList::saveToCSV() {
  if (!_dirty) return true;
  if (getCount() == 0) {
    _dirty = false;
    NETBASE_LOG(LogSevError, Log::Persona, "saveToCSV: No mission -> persona mappings to save out.");
    return false;
  }
  FILE* file = personaCacheFiles::openForWriting(kFileName);
  if (file == nullptr) {
    NETBASE_LOG(LogSevError, Log::Persona, "saveToCSV: Unable to save the mission to persona table %s", kFileName);
    return false;
  }
  std::fputs("; Mapping from Mission Stage to Persona.\n", file);
  std::fputs("; This file is auto-generated, please do not edit!\n", file);
  std::fputs(";\n", file);
  for (int32_t i = 0; i < getCount(); ++i) {
    const qenMissionPersonaMapping* mapping = get(i);
    if (mapping == nullptr) continue;
    std::fprintf(file, "%s,%s\n", personaCacheFiles::textOf(mapping->getName()),
                 personaCacheFiles::textOf(mapping->getPersonaName()));
  }
  const bool written = std::ferror(file) == 0;
  if (std::fclose(file) != 0 || !written) return false;
  _dirty = false;
  return true;
}

}  // namespace Zez::Qen
