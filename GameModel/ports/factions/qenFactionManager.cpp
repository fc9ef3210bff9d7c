#include "GameModel/ports/factions/qenFactionManager.h"

#include "GameModel/character/qenCharacter.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenFactionManagerConfig, GameModel, IG_CONCRETE)
void qenFactionManagerConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(minFP).def(0.0F);
  IG_F(maxFP).def(0.0F);
  IG_F(fpModerateAmount).def(0.0F);
  IG_F(fpLargeAmount).def(0.0F);
  IG_F(factionRepCelebrated).def(0.0F);
  IG_F(factionRepLoved).def(0.0F);
  IG_F(factionRepLiked).def(0.0F);
  IG_F(factionRepNeutral).def(0.0F);
  IG_F(factionRepDisliked).def(0.0F);
  IG_F(factionRepLoathed).def(0.0F);
  IG_F(brNationalFaction).def("");
  IG_F(spNationalFaction).def("");
  IG_F(frNationalFaction).def("");
  IG_F(piNationalFaction).def("");
  IG_F(brFaction).def("");
  IG_F(spFaction).def("");
  IG_F(frFaction).def("");
  IG_F(piFaction).def("");
  IG_F(duFaction).def("");
}

void qenFactionManagerConfig::setRepThresholds(float celebrated, float loved, float liked, float neutral,
                                               float disliked, float loathed) {
  _factionRepCelebrated = celebrated;
  _factionRepLoved = loved;
  _factionRepLiked = liked;
  _factionRepNeutral = neutral;
  _factionRepDisliked = disliked;
  _factionRepLoathed = loathed;
}

qenEnums::FACTION_REP qenFactionManagerConfig::getRepFromPoints(float points) const {
  if (points >= _factionRepCelebrated) return qenEnums::FR_CELEBRATED;
  if (points >= _factionRepLoved) return qenEnums::FR_LOVED;
  if (points >= _factionRepLiked) return qenEnums::FR_LIKED;
  if (points >= _factionRepNeutral) return qenEnums::FR_NEUTRAL;
  if (points >= _factionRepDisliked) return qenEnums::FR_DISLIKED;
  if (points >= _factionRepLoathed) return qenEnums::FR_LOATHED;
  return qenEnums::FR_HATED;
}

const char* qenFactionManagerConfig::getPlayerRepFaction(qenEnums::Nation nation) const {
  switch (nation) {
    case qenEnums::ENGLAND:
      return _brNationalFaction.c_str();
    case qenEnums::SPAIN:
      return _spNationalFaction.c_str();
    case qenEnums::FRANCE:
      return _frNationalFaction.c_str();
    case qenEnums::PIRATE:
      return _piNationalFaction.c_str();
    default:
      return "";
  }
}

IG_IMPLEMENT_CLASS(qenFactionList, GameModel, IG_CONCRETE, IG_DEPENDS(qenFaction))
IG_NO_FIELDS(qenFactionList)

IG_IMPLEMENT_CLASS(qenFactionManager, GameModel, IG_CONCRETE, IG_DEPENDS(qenFactionList, qenFactionManagerConfig))
void qenFactionManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(factions).construct();
  IG_F(config);
}

igSmartPointer<qenFactionManager> qenFactionManager::sm_manager;

qenFaction* qenFactionManager::findFaction(const char* name) const {
  if (name == nullptr || name[0] == '\0') return nullptr;
  if (g_pObjectManager != nullptr) {
    const igSmartPointer<qenSharedObject> found = qenNamedStatic::findByName(qenFaction::getClassMetaSafe(), name);
    return qenFaction::dynamicCast(found.get());
  }
  for (int32_t i = 0; _factions && i < _factions->getCount(); ++i) {
    qenFaction* faction = _factions->get(i);
    const char* factionName = faction != nullptr ? faction->getName() : nullptr;
    if (factionName != nullptr && qplat::_stricmp(factionName, name) == 0) return faction;
  }
  return nullptr;
}

igStringRef qenFactionManager::remapFactionPersona(const char* faction, const char* persona) const {
  if (findFaction(faction) == nullptr) {
    NETBASE_LOG(LogSevInfo, Log::Faction, "Can't remap persona %s, unknown factions %s given", persona ? persona : "",
                faction ? faction : "");
    return nullptr;
  }
  NETBASE_LOG(LogSevInfo, Log::Faction, "Unable to find faction persona mapping for persona %s in faction %s",
              persona ? persona : "", faction ? faction : "");
  return nullptr;
}

igStringRef qenFactionManager::remapFactionRole(const char* role, qenEnums::Nation, const char*) const {
  NETBASE_LOG(LogSevInfo, Log::Faction, "Unable to find faction role mapping for role %s", role ? role : "");
  return nullptr;
}

qenEnums::FACTION_REP qenFactionManager::getRep(qenEnums::Nation nation, const qenCharacter* character) const {
  if (character == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Faction, "qenFactionManager::getRep without a character.");
    return qenEnums::FR_UNKNOWN;
  }
  if (!_config) return qenEnums::FR_UNKNOWN;
  const char* faction = _config->getNationFactions(nation);
  if (faction[0] == '\0') return qenEnums::FR_UNKNOWN;
  return _config->getRepFromPoints(character->getFactionPoints(faction));
}

const char* qenFactionManagerConfig::getNationFactions(qenEnums::Nation nation) const {
  const igStringRef* names[] = {&_brFaction, &_spFaction, &_frFaction, &_piFaction, &_duFaction};
  if (nation < qenEnums::ENGLAND || nation > qenEnums::DUTCH) return "";
  const char* name = names[nation]->c_str();
  return name ? name : "";
}

}  // namespace Zez::Qen
