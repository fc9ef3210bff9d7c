#include "GameModel/encounters/npcs/qenPersona.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/os/Crt.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igMetaEnum* qenPersona::getStringKeyTypeMetaEnum() {
  static const int32_t values[] = {FIRSTNAME, LASTNAME,   NICKNAME, TITLE,       INTRO,
                                   ONGOING,   BACKGROUND, SHIPNAME, STRINGKEYMAX};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "StringKeyType", "FIRSTNAME, LASTNAME, NICKNAME, TITLE, INTRO, ONGOING, BACKGROUND, SHIPNAME, STRINGKEYMAX",
      values, static_cast<int32_t>(std::size(values)));
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenPersona, GameModel, IG_CONCRETE,
                   IG_DEPENDS(igStringRefList, qenAvatarDesc, qenShipCustomizationNP, qenInfoServiceList,
                              qenAdHocSpawnList, qenFaction, qenResultList, qenPersonaGreetingList))
void qenPersona::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(citizenship).def(qenEnums::UNKNOWN_NATION);
  IG_F(factionName).def("");
  IG_F(shipSpawnTable).def("");
  IG_F(avatarSpawnTable).def("");
  IG_F(shipPackage).def("");
  IG_F(aiPersonalityShip).def("default");
  IG_F(aiPersonalityFort).def("fort");
  IG_F(aiPersonalityAvatar).def("avatar");
  IG_F(aiPersonalitySailingMap).def("sailingMap");
  IG_F(aiSkillFileOverrideShip).def("");
  IG_F(aiSkillFileOverrideFort).def("");
  IG_F(aiSkillFileOverrideAvatar).def("");
  IG_F(aiSkillFileOverrideSailingMap).def("");
  IG_F(randomName).def(false);
  IG_F(allowInteraction).def(false);
  IG_F(alwaysDetectable).def(false);
  IG_F(roles).construct();
  IG_F(missionSeeds).construct();
  IG_F(shops).construct();
  IG_F(avatarDesc).construct();
  IG_F(lootTable).def("");
  IG_F(shipCustomization).construct();
  IG_F(infoServices).construct();
  IG_F(adhocSpawns).construct();
  IG_F(gender).def(qenEnums::MALE);
  IG_F(randomMissionCount).def(0);
  IG_F(randomMissionSeeds).construct();
  IG_F(randomMissionChoices).construct();
  IG_F(honor).def(qenEnums::HONOR_NORMAL);
  IG_F(characterType).def(qenEnums::CT_HUMAN);
  IG_F(age).def(35);
  IG_F(locus).def("");
  IG_F(personaAdjectives).construct();
  IG_F(faction).transient();
  IG_F(career).def(qenEnums::CAREER_NAVY);
  IG_F(level).def(-1);
  IG_F(defaultStationType).def("");
  IG_F(animationSuffix).def("");
  IG_F(particleSuffix).def("");
  IG_F(audioSuffix).def("");
  IG_F(boardingEncounter).def("");
  IG_F(boardingCaptain).def("");
  IG_F(boardingParty).def("");
  IG_F(flagStrings).construct();
  IG_F(spawnResults).construct();
  IG_F(interactResults).construct();
  IG_F(pieceTagsAll).construct();
  IG_F(pieceTagsOne).construct();
  IG_F(greetingOverrides).construct();
  IG_F(emoteTablePrefix).def("");
  IG_F(allowFollowers).def(true);
}

namespace persona {

const char* text(const char* s) { return s != nullptr ? s : ""; }

// Byte order (strcmp), as the mission tables expect the seeds.
void sortByBytes(igStringRefList* list) {
  if (list == nullptr || list->getCount() < 2) return;
  std::vector<igStringRef> sorted;
  for (int32_t i = 0; i < list->getCount(); ++i) sorted.push_back(list->getRef(i));
  std::sort(sorted.begin(), sorted.end(), [](const igStringRef& a, const igStringRef& b) {
    return std::strcmp(text(a.c_str()), text(b.c_str())) < 0;
  });
  for (int32_t i = 0; i < list->getCount(); ++i) list->set(i, sorted[i].c_str());
}

const char* keySuffix(qenPersona::StringKeyType type) {
  switch (type) {
    case qenPersona::FIRSTNAME:
      return "_FirstName";
    case qenPersona::LASTNAME:
      return "_LastName";
    case qenPersona::NICKNAME:
      return "_Nickname";
    case qenPersona::TITLE:
      return "_Title";
    case qenPersona::INTRO:
      return "_GreetIntro";
    case qenPersona::ONGOING:
      return "_GreetOngoing";
    case qenPersona::BACKGROUND:
      return "_Background";
    case qenPersona::SHIPNAME:
      return "_ShipName";
    case qenPersona::STRINGKEYMAX:
      break;
  }
  return "Unknown";
}

}  // namespace persona

igStringRef qenPersona::getStringKeyHelper(const char* personaName, StringKeyType type) {
  char key[kKeyBufferSize];
  std::snprintf(key, sizeof(key), "personas^%s%s", personaName ? personaName : "", persona::keySuffix(type));
  return igStringRef(key);
}

igStringRef qenPersona::getStringFileKeyHelper(const char* personaName, StringKeyType type) {
  char key[kKeyBufferSize];
  std::snprintf(key, sizeof(key), "%s%s", personaName ? personaName : "", persona::keySuffix(type));
  return igStringRef(key);
}

// --- locus ----------------------------------------------------------------------------------------

namespace persona {

// The locus up to its first '|' plus `suffix`; a locus without one comes back whole.
igStringRef locusKey(const char* locus, const char* suffix) {
  if (locus == nullptr || locus[0] == '\0') return igStringRef("");
  const char* bar = std::strchr(locus, '|');
  if (bar == nullptr) return igStringRef(locus);
  return igStringRef((std::string(locus, bar) + suffix).c_str());
}

}  // namespace persona

igStringRef qenPersona::getLocationDesc() const { return persona::locusKey(_locus.c_str(), ""); }
igStringRef qenPersona::getPort() const { return persona::locusKey(_locus.c_str(), "_PORT"); }
igStringRef qenPersona::getIsland() const { return persona::locusKey(_locus.c_str(), "_ISLAND"); }

// --- texts ----------------------------------------------------------------------------------------

void qenPersona::fillStringArgListHelper(qenStringKeyDesc* desc, const char* personaName) {
  if (desc == nullptr) return;
  desc->addNames(getStringKeyHelper(personaName, FIRSTNAME).c_str(), getStringKeyHelper(personaName, LASTNAME).c_str(),
                 true);
}

void qenPersona::fillStringArgList(qenStringKeyDesc* desc) const {
  if (desc == nullptr) return;
  fillStringArgListHelper(desc, getName());
  desc->addStringKey("TITLE", getTitle().c_str());
  desc->addStringKey("NICKNAME", getNickName().c_str());
  desc->addStringKey("LOCATION_DESC", getLocationDesc().c_str());
  desc->addStringKey("PORT", getPort().c_str());
  desc->addStringKey("ISLAND", getIsland().c_str());
  desc->addStringKey("SHIP", getShipName().c_str());
  desc->addStringKey("FACTION", _factionName.c_str());
  desc->addStringKey("CAREER", qenEnums::getEnumName("CAREER", _career));
  desc->addFormattedString("LEVEL", "%d", _level);
}

const char* qenPersona::getAISkillFileOverride(qenEnums::ACTOR_TYPE type) const {
  switch (type) {
    case qenEnums::ACTOR_SHIP:
      return persona::text(_aiSkillFileOverrideShip.c_str());
    case qenEnums::ACTOR_FORT:
      return persona::text(_aiSkillFileOverrideFort.c_str());
    case qenEnums::ACTOR_AVATAR:
      return persona::text(_aiSkillFileOverrideAvatar.c_str());
    case qenEnums::ACTOR_SAILINGMAP:
      return persona::text(_aiSkillFileOverrideSailingMap.c_str());
    default:
      break;
  }
  const char* typeName = qenEnums::getACTOR_TYPEMetaEnum()->getEnumName(type);
  NETBASE_LOG(LogSevAssert, Log::Persona, "Passed in unknown control type %s to getAISkillFileOverride",
              typeName ? typeName : "");
  return "";
}

// --- loading ----------------------------------------------------------------------------------------

bool qenPersona::init() {
  if (isSet(_factionName.c_str())) {
    qenFactionManager* factions = qenFactionManager::sm_manager.get();
    qenFaction* found = factions != nullptr ? factions->findFaction(_factionName.c_str()) : nullptr;
    if (found == nullptr) {
      NETBASE_LOG(LogSevError, Log::Persona, "Persona %s has a faction specified (%s), but this is not a valid faction",
                  persona::text(getName()), _factionName.c_str());
      return false;
    }
    _faction = found;
  }
  if (_shipCustomization && _shipCustomization->getSailPattern() == nullptr) _shipCustomization->setToDefaults();

  for (int32_t i = 0; _infoServices && i < _infoServices->getCount(); ++i) {
    // An element of another class is logged by the typed read and named all the same.
    _infoServices->get(i);
    auto* service = qenNamedStatic::dynamicCast(_infoServices->getUntyped(i));
    if (service == nullptr) continue;
    char name[kKeyBufferSize];
    std::snprintf(name, sizeof(name), "%s:%d", persona::text(getName()), i);
    service->setName(name);
  }

  if (qenModManager::getInstance() != nullptr) {
    if (_interactResults) _interactResults->callPostObjectsInit();
    if (_spawnResults) _spawnResults->callPostObjectsInit();
  }
  if (_avatarDesc) _avatarDesc->setGender(_gender);
  if (_randomMissionCount > 0) {
    persona::sortByBytes(_randomMissionSeeds.get());
    chooseRandomMissions();
  }
  return true;
}

igSmartPointer<qenPersona> qenPersona::loadPersona(const char* path) {
  igSmartPointer<igObject> read = readObjectFromXML(path, false);
  igSmartPointer<qenPersona> loaded(qenPersona::dynamicCast(read.get()));
  if (!loaded) {
    NETBASE_LOG(LogSevError, Log::Persona, "Unable to read persona %s", persona::text(path));
    return nullptr;
  }
  if (!loaded->init()) {
    NETBASE_LOG(LogSevError, Log::Persona, "Persona %s is invalid", persona::text(loaded->getName()));
    return nullptr;
  }
  return loaded;
}

int32_t qenPersona::savePersona(const char* path) { return writeObjectToXML(this, path) ? 0 : -1; }

void qenPersona::initAppearanceToDefault(qenEnums::GENDER gender) {
  igSmartPointer<igObject> read = readObjectFromXML(qenAvatarDesc::getDefaultAppearanceFileName(gender), false);
  // An unreadable default keeps the looks the persona has: packing relies on a descriptor.
  if (auto* looks = qenAvatarDesc::dynamicCast(read.get())) _avatarDesc = looks;
}

// --- playing and talking ------------------------------------------------------------------------------

void qenPersona::configureCharacter(qenCharacter* character) {
  if (character == nullptr) return;
  character->setName("", "");
  character->setNation(_citizenship);
  character->setGender(_gender);
  if (qenCaptainInfo* captain = character->getCaptainInfo()) {
    captain->setPersonaName(getName());
    captain->setGender(_gender);
    captain->setCharacterType(_characterType);
    captain->setHonor(_honor);
    captain->setAge(_age);
  }
  if (_faction) character->representFaction(_faction.get());
  character->markDirty();
  character->makeClean(false);
}

bool qenPersona::canTalk() const {
  for (const igStringRefList* list : {_missionSeeds.get(), _randomMissionChoices.get(), _shops.get()})
    if (list != nullptr && list->getCount() > 0) return true;
  return _allowInteraction;
}

bool qenPersona::hasRole(const char* name) const {
  if (name == nullptr || !_roles) return false;
  for (int32_t i = 0; i < _roles->getCount(); ++i) {
    const char* role = _roles->get(i);
    if (role != nullptr && qplat::_stricmp(role, name) == 0) return true;
  }
  return false;
}

void qenPersona::chooseRandomMissions() {
  if (_randomMissionCount < 1) return;
  NETBASE_LOG(LogSevInfo, Log::Persona, "Choosing random mission seeds for persona %s", persona::text(getName()));
  _randomMissionChoices->removeAll();
  igSmartPointer<igStringRefList> pool = igStringRefList::_instantiateRef();
  if (_randomMissionSeeds)
    for (int32_t i = 0; i < _randomMissionSeeds->getCount(); ++i) pool->append(_randomMissionSeeds->getRef(i));
  while (pool->getCount() > 0) {
    const igStringRef picked = pool->getRef(irand(0, pool->getCount() - 1));
    _randomMissionChoices->append(picked);
    if (_randomMissionChoices->getCount() == _randomMissionCount) break;
    // A seed listed twice is likelier to be drawn, never drawn twice.
    for (int32_t i = pool->getCount() - 1; i >= 0; --i)
      if (std::strcmp(persona::text(pool->get(i)), persona::text(picked.c_str())) == 0) pool->remove(i);
  }
  if (_randomMissionChoices->getCount() < _randomMissionCount)
    NETBASE_LOG(LogSevWarning, Log::Persona,
                "Persona %s wanted more random missions than there were seeds to choose from!",
                persona::text(getName()));
}

// --- shared object --------------------------------------------------------------------------------------

void qenPersona::userResetFields(bool full) {
  qenNamedStatic::userResetFields(full);
  if (_shipCustomization) _shipCustomization->setToDefaults();
}

void qenPersona::preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) {
  qenNamedStatic::preBuildPacket(data, type, listener);
  if (data == nullptr || type != qenEnums::PACKET_CREATE) return;
  if (!_avatarDesc) _avatarDesc = qenAvatarDesc::_instantiateRef();
  _avatarDesc->pack(data);
}

bool qenPersona::preParsePacket(CPackedData* data, qenEnums::PacketType type) {
  const bool result = qenNamedStatic::preParsePacket(data, type);
  if (data == nullptr || type != qenEnums::PACKET_CREATE) return result;
  if (!_avatarDesc) _avatarDesc = qenAvatarDesc::_instantiateRef();
  _avatarDesc->unpack(data, true);
  return result;
}

void qenPersona::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenNamedStatic::fillFieldList(classData);
  // What the spawning servers read stays with them.
  for (igMetaField* field :
       {static_cast<igMetaField*>(k_shipPackage), static_cast<igMetaField*>(k_shipSpawnTable),
        static_cast<igMetaField*>(k_avatarSpawnTable), static_cast<igMetaField*>(k_aiPersonalityShip),
        static_cast<igMetaField*>(k_aiPersonalityAvatar)})
    if (qenSharedMetaField* shared = classData->getField(field)) shared->setSendInPackets(false);
  classData->removeField(k_spawnResults);
  classData->removeField(k_interactResults);
  classData->removeField(k_faction);
}

void qenPersona::postReadFromDatabase() {
  if (_avatarDesc) _avatarDesc->setGender(_gender);
  qenNamedStatic::postReadFromDatabase();
}

}  // namespace Zez::Qen
