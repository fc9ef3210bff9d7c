// What a character does with its capabilities and its standing with the factions: the capability
// words, the per-list bookkeeping of the load rules, faction awards for kills, missions, results and
// game masters, and the player-versus-player flags that follow from a player's own reputation.
#include <cmath>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/logging/qenFlogger.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "ModelBase/config/qenChatConfig.h"
#include "ModelBase/config/qenNationalFactionSharedConfig.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "NetBase/logger/Logger.h"

namespace Zez::Qen {

namespace characterStanding {

const char* truth(bool value) { return value ? "true" : "false"; }

const char* factionName(const qenFaction* faction) {
  const char* name = faction ? faction->getName() : nullptr;
  return name ? name : "";
}

// The award's size as the player reads it.
const char* amountKey(float points) {
  const qenFactionManagerConfig* config = qenFactionManager::currentConfig();
  const float size = std::fabs(points);
  if (config != nullptr && size >= config->getFpLargeAmount()) return "factions^faction_large_amount";
  if (config != nullptr && size >= config->getFpModerateAmount()) return "factions^faction_moderate_amount";
  return "factions^faction_small_amount";
}

}  // namespace characterStanding

// --- capabilities --------------------------------------------------------------------------------

bool qenCharacter::canAuctionEverywhere() const {
  return _skillCapabilities && _skillCapabilities->contains("auctionEverywhere");
}

bool qenCharacter::canUnderstandChat(qenEnums::Nation speaker) const {
  igSmartPointer<qenChatConfig> chat = qenChatConfig::getInstance();
  if (!chat || !chat->getLanguageRestrictions()) return true;
  if (speaker == _dbNation) return true;
  const char* nation = qenEnums::getNationMetaEnum()->getEnumName(speaker);
  return nation != nullptr && _skillCapabilities && _skillCapabilities->contains("lang", nation);
}

// --- load-rule bookkeeping -----------------------------------------------------------------------

int qenCharacter::getIdListCount() const {
  return _mpListIdToIdLastRuleChecked ? _mpListIdToIdLastRuleChecked->getCount() : 0;
}

int qenCharacter::getIdLastRuleChecked(int index, bool flag) {
  if (index < 0 || !_mpListIdToIdLastRuleChecked) return 0;
  if (index < getIdListCount()) return _mpListIdToIdLastRuleChecked->get(index);
  const int fill = flag ? -2 : -1;
  while (getIdListCount() <= index) _mpListIdToIdLastRuleChecked->append(fill);
  return fill;
}

void qenCharacter::setIdLastRuleChecked(int index, int value) {
  if (index < 0 || !_mpListIdToIdLastRuleChecked) return;
  _mpListIdToIdLastRuleChecked->setCount(index + 1, -1);
  _mpListIdToIdLastRuleChecked->set(index, value);
}

// --- faction standing ----------------------------------------------------------------------------

qenFactionStanding* qenCharacter::getFactionStanding(const char* name) const {
  return _factionStandings ? _factionStandings->findFactionStanding(name) : nullptr;
}

float qenCharacter::getFactionPoints(const qenFactionStanding* standing) const {
  if (standing == nullptr) return 0.0F;
  const qenFaction* faction = standing->getFaction();
  return standing->getPoints() + (faction ? faction->getNationReputation(this) : 0.0F);
}

float qenCharacter::getFactionPoints(const char* name) const { return getFactionPoints(getFactionStanding(name)); }

int qenCharacter::getActiveFactionCount() const { return _factionStandings ? _factionStandings->getCount() : 0; }

qenFactionStanding* qenCharacter::addFactionStanding(qenFaction* faction) {
  if (!_factionStandings) return nullptr;
  igSmartPointer<qenFactionStanding> standing = qenFactionStanding::_instantiateRef();
  standing->setFaction(faction);
  standing->addToDatabase(-1);
  standing->markDirty();
  _factionStandings->append(standing.get(), false);
  _factionStandings->markDirty();
  return standing.get();
}

void qenCharacter::initializeFactionStandings() {
  if (!_factionStandings) return;
  for (int i = _factionStandings->getCount() - 1; i >= 0; --i) {
    qenFactionStanding* standing = _factionStandings->get(i);
    if (standing != nullptr && standing->getFaction()) continue;
    _factionStandings->remove(standing, true);
  }
  const qenFactionManager* manager = qenFactionManager::sm_manager.get();
  if (manager == nullptr || !manager->getFactions()) return;
  const qenFactionList* factions = manager->getFactions();
  for (int i = 0; i < factions->getCount(); ++i) {
    qenFaction* faction = factions->get(i);
    if (faction == nullptr || getFactionStanding(faction->getName()) != nullptr) continue;
    addFactionStanding(faction);
  }
}

void qenCharacter::awardFactionPoints(qenFactionStanding* standing, float points, bool notify, const char* reason) {
  qenFaction* faction = standing ? standing->getFaction() : nullptr;
  if (faction == nullptr) {
    NETBASE_LOG(LogSevError, Log::Faction,
                "Should never have a NULL faction standing, inside qenCharacter::awardFactionPoints()");
    return;
  }
  if (!faction->getUpdateStanding() || points == 0.0F ||
      (faction->getIsNationalFaction() && faction->getNation() != getNation())) {
    NETBASE_LOG(LogSevInfo, Log::Faction, "Character '%s' is NOT being awarded %.2f FP for faction '%s'",
                getDisplayName().c_str(), static_cast<double>(points), characterStanding::factionName(faction));
    return;
  }
  NETBASE_LOG(LogSevInfo, Log::Faction, "Character is being given %.2f FP in faction %s", static_cast<double>(points),
              faction->getFullName());
  standing->addFactionPoints(points, this);
  standing->makeClean(false);
  if (g_pObjectManager == nullptr) return;

  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  desc->addStringLiteral("FACTION", faction->getFullName());
  desc->addStringKey("AMOUNT", characterStanding::amountKey(points));
  if (notify) {
    ShowClientNotification{igSmartPointer<qenSharedObject>(this)}(
        points > 0.0F ? "FactionPointsAwarded" : "FactionPointsLost", desc.get(), nullptr);
  }
  if (_nationalFactionFunctor != nullptr) (*_nationalFactionFunctor)(this, reason);
  const qenEnums::FACTION_REP reputation = getPlayerFactionReputation();
  if (const qenNationalFactionSharedConfig* national = qenNationalFactionSharedConfig::getInstance()) {
    setForcedPersistentPvP(!national->dontForcePvpFlag(reputation));
    setHatedIFFEffect(!national->dontForceHatedIFF(reputation));
  }
}

void qenCharacter::awardKillFactionPoints(qenCharacter* victim, bool lossesOnly) {
  if (victim == nullptr || !_factionStandings) return;
  if (g_pObjectManager != nullptr) {
    const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
    const qenEncounterInfo* info = rooms ? rooms->getInfo() : nullptr;
    if (info != nullptr && !info->getAllowFactionChanges()) return;
  }
  const qenCaptainInfo* captain = victim->getCaptainInfo();
  const qenFaction* represented = captain ? captain->getRepresentedFaction() : nullptr;
  if (represented == nullptr) return;
  for (int i = 0; i < _factionStandings->getCount(); ++i) {
    qenFactionStanding* standing = _factionStandings->get(i);
    const qenFaction* faction = standing ? standing->getFaction() : nullptr;
    if (faction == nullptr) continue;
    if (faction->getIsNationalFaction() && faction->getNation() != getNation()) continue;
    float change = faction->getFactionRelationAwardMult(characterStanding::factionName(represented)) *
                   static_cast<float>(victim->_level);
    if (change < 0.0F) change *= victim->_fpLossKillMult;
    if (change > 0.0F) change *= _fpKillMult;
    const float award = change + _fpKillMod;
    if (award == 0.0F || (award > 0.0F && lossesOnly)) continue;
    awardFactionPoints(standing, award, true, "Kill");
    if (isPlayer() && g_pObjectManager != nullptr) {
      qenFlogger::flogf(award > 0.0F ? "faction_points_gained" : "faction_points_lost", _id, "%i, '%s', %f",
                        faction->getLocalId(), "Kill", static_cast<double>(std::fabs(award)));
    }
  }
}

void qenCharacter::awardMissionFactionPoints(const char* mission, qenFaction* faction, float points) {
  if (faction == nullptr) return;
  if (points > 0.0F) points *= _fpRewardMult;
  awardFactionPoints(getFactionStanding(faction->getName()), points, true, "Misson");
  if (isPlayer() && g_pObjectManager != nullptr) {
    igSmartPointer<igStringObj> name = qenFlogger::prepareText(mission ? mission : "");
    qenFlogger::flogf(points > 0.0F ? "faction_points_gained" : "faction_points_lost", _id, "%i, '%s', %f",
                      faction->getLocalId(), name ? name->getString() : "", static_cast<double>(std::fabs(points)));
  }
}

void qenCharacter::awardResultFactionPoints(const char* name, float points) {
  if (points > 0.0F) points *= _fpRewardMult;
  awardFactionPoints(getFactionStanding(name), points, false, "Result");
}

void qenCharacter::setFactionPointsGM(qenFactionStanding* standing, float value) {
  if (standing == nullptr) return;
  awardFactionPoints(standing, value - getFactionPoints(standing), false, "SetFactionPoints(GM)");
}

qenEnums::FACTION_REP qenCharacter::getPlayerFactionReputation() const {
  const qenFactionManagerConfig* config = qenFactionManager::currentConfig();
  if (config == nullptr) {
    NETBASE_LOG(LogSevError, Log::Faction,
                "qenCharacter::getPlayerFactionReputation couldn't find faction manager config; assuming character %s "
                "has indifferent rep",
                getDisplayName().c_str());
    return qenEnums::FR_NEUTRAL;
  }
  return config->getRepFromPoints(getFactionPoints(config->getPlayerRepFaction(getNation())));
}

// --- player-versus-player flags ------------------------------------------------------------------

namespace characterStanding {

// Switches one flag effect; false when it already had the wanted state.
bool switchEffect(qenGameEffectContainer* effects, const char* name, bool on) {
  if (effects == nullptr) return false;
  if (effects->hasEffect(name) == on) return false;
  if (on)
    effects->addEffect(name);
  else
    effects->removeEffectsByName(name);
  return true;
}

}  // namespace characterStanding

void qenCharacter::setVoluntaryPersistentPvP(bool on) {
  if (!characterStanding::switchEffect(_masterEffects.get(), "PVPMissionPlus", on)) {
    NETBASE_LOG(LogSevInfo, Log::Result,
                "Ignoring qenCharacter::setVoluntaryPersistentPvP %s. Flag already set to that value.",
                characterStanding::truth(on));
    return;
  }
  qenFlogger::flog(on ? "mission_pvp_on" : "mission_pvp_off", _id, "");
}

void qenCharacter::setForcedPersistentPvP(bool on) {
  if (!characterStanding::switchEffect(_masterEffects.get(), "PVPForcedMissionPlus", on)) {
    NETBASE_LOG(LogSevInfo, Log::Result,
                "Ignoring qenCharacter::setForcedPersistentPvP %s. Flag already set to that value.",
                characterStanding::truth(on));
    return;
  }
  qenFlogger::flog(on ? "mission_pvp_on" : "mission_pvp_off", _id, "");
}

bool qenCharacter::getPvPFlag() const {
  if (!_masterEffects) return false;
  return _masterEffects->hasEffect("PVPMissionPlus") || _masterEffects->hasEffect("PVPTimedMissionPlus") ||
         _masterEffects->hasEffect("PVPForcedMissionPlus");
}

void qenCharacter::setHatedIFFEffect(bool on) {
  if (!characterStanding::switchEffect(_masterEffects.get(), "HatedColorOverride", on)) {
    NETBASE_LOG(LogSevInfo, Log::Result,
                "Ignoring qenCharacter::setHatedIFFEffect(%s). Flag already set to that value.",
                characterStanding::truth(on));
  }
}

}  // namespace Zez::Qen
