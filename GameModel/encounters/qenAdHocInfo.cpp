#include "GameModel/encounters/qenAdHocInfo.h"

#include <strings.h>

#include <algorithm>
#include <cinttypes>
#include <cstring>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/data/qenPackedObject.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/logging/qenFlogger.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/combat/qenGroupStrength.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAdHocInfo, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenBattleSideList, qenSharedInt64List, qenAdHocRespawnDesc, qenTweaker))
void qenAdHocInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(encounter);
  IG_F(room);
  IG_F(flashPoint);
  IG_F(windRadians).def(0.0f);
  IG_F(windSpeed).def(0.0f);
  IG_F(originRoomID).def(0u);
  IG_F(sides).construct();
  IG_F(encounterInst).def(-1).transient();
  IG_F(underwayID).def(int64_t{-1});
  IG_F(startTime).def(int64_t{-1});
  IG_F(lockTime).def(int64_t{-1});
  IG_F(tweaker);
  IG_F(removedList).construct();
  IG_F(pvp).def(false);
  IG_F(1v1).def(false);
  IG_F(attacker).def(qenEnums::UNKNOWN_NATION);
  IG_F(defender).def(qenEnums::UNKNOWN_NATION);
  IG_F(defenderOutnumbered).def(false);
  IG_F(respawnInfo).construct();
  IG_F(autoJoinUniqueID).def(-1);
  IG_F(spawnPointNames).construct();
  IG_F(reinforcementSpawnPointNames).construct();
  IG_F(initialGSLimit).def(0);
  IG_F(finalGSLimit).def(0);
}

IG_IMPLEMENT_CLASS(qenAdHocInfoList, GameModel, IG_CONCRETE, IG_DEPENDS(qenAdHocInfo))
IG_NO_FIELDS(qenAdHocInfoList)

namespace adHocInfo {

constexpr int kMaxPackedSides = 255;
constexpr int kMaxPackedRemoved = 65535;
constexpr int64_t kDefaultStartTimerSeconds = 45;

// The running combat configuration, else a fresh one with its defaults.
igSmartPointer<qenCombatConfig> configOrDefault() {
  if (qenCombatConfig* running = qenCombatConfig::getInstance()) return running;
  return qenCombatConfig::_instantiateRef();
}

// Times come from peers: a sum past the range stays at its end instead of wrapping.
int64_t saturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? INT64_MAX : INT64_MIN;
}

// The packed fields: the battle's own value fields, strings and the two placer-name lists, in
// declaration order; the shared object's fields and every other reference stay out.
template <class Visit>
void forEachPackedField(const qenAdHocInfo* battle, Visit visit) {
  const igMetaObject* meta = battle->getMeta();
  const int32_t first = qenSharedObject::getClassMetaSafe()->getMetaFieldCount();
  for (int32_t i = first; i < meta->getMetaFieldCount(); ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    if (field == nullptr || !field->isPersistent()) continue;
    if (field->getKind() == igFieldKind::ObjectRef) {
      const char* name = field->getName();
      const bool nameList = name != nullptr && (std::strcmp(name, "_spawnPointNames") == 0 ||
                                                std::strcmp(name, "_reinforcementSpawnPointNames") == 0);
      if (!nameList) continue;
    }
    visit(field);
  }
}

bool sameText(const char* a, const char* b) { return strcasecmp(a ? a : "", b ? b : "") == 0; }

// The index of the first mapping of that character in `list`, or -1.
int indexOf(const qenPlayerLocationMappingList* list, int64_t characterId) {
  for (int i = 0; list != nullptr && i < list->getCount(); ++i) {
    const qenPlayerLocationMapping* mapping = list->get(i);
    if (mapping != nullptr && mapping->getCharacterID() == characterId) return i;
  }
  return -1;
}

}  // namespace adHocInfo

// --- packed form ---------------------------------------------------------------------------------

void qenAdHocInfo::pack(CPackedData* data) const {
  if (data == nullptr) return;
  adHocInfo::forEachPackedField(this, [&](igMetaField* field) {
    if (field->getKind() == igFieldKind::String) {
      packOdlStringField(this, static_cast<igStringMetaField*>(field), data);
    } else if (field->getKind() == igFieldKind::ObjectRef) {
      const igStringRefList* names = igStringRefList::dynamicCast(static_cast<igObjectRefMetaField*>(field)->get(this));
      if (names != nullptr) {
        packOdlStringRefList(names, data);
      } else {
        const igSmartPointer<igStringRefList> none = igStringRefList::_instantiateRef();
        packOdlStringRefList(none.get(), data);
      }
    } else {
      packOdlField(this, field, data);
    }
  });

  int sideCount = _sides ? _sides->getCount() : 0;
  if (sideCount > adHocInfo::kMaxPackedSides) {
    NETBASE_LOG(LogSevAssert, Log::AI, "Too many sides in qenAdHocInfo; will be truncated");
    sideCount = adHocInfo::kMaxPackedSides;
  }
  data->PutUint8(static_cast<uint8_t>(sideCount));
  for (int i = 0; i < sideCount; ++i) {
    if (const qenBattleSide* side = _sides->get(i)) {
      side->pack(data);
    } else {
      // A slot that holds no side still travels as one, so that the count stays true.
      const igSmartPointer<qenBattleSide> empty = qenBattleSide::_instantiateRef();
      empty->pack(data);
    }
  }

  if (_respawnInfo) {
    _respawnInfo->pack(data);
  } else {
    const igSmartPointer<qenAdHocRespawnDesc> none = qenAdHocRespawnDesc::_instantiateRef();
    none->pack(data);
  }

  int removedCount = _removedList ? _removedList->getCount() : 0;
  if (removedCount > adHocInfo::kMaxPackedRemoved) {
    NETBASE_LOG(LogSevAssert, Log::AI, "Too many removed players in qenAdHocInfo; will be truncated");
    removedCount = adHocInfo::kMaxPackedRemoved;
  }
  data->PutUint16(static_cast<uint16_t>(removedCount));
  for (int i = 0; i < removedCount; ++i) data->PutInt64(_removedList->get(i));
}

void qenAdHocInfo::unpack(CPackedData* data) {
  if (data == nullptr) return;
  adHocInfo::forEachPackedField(this, [&](igMetaField* field) {
    if (field->getKind() == igFieldKind::String) {
      parseOdlStringField(this, static_cast<igStringMetaField*>(field), data, true);
    } else if (field->getKind() == igFieldKind::ObjectRef) {
      auto* ref = static_cast<igObjectRefMetaField*>(field);
      igStringRefList* names = igStringRefList::dynamicCast(ref->get(this));
      if (names == nullptr) {
        igSmartPointer<igStringRefList> made = igStringRefList::_instantiateRef();
        ref->set(this, made.get());
        names = made.get();
      }
      parseOdlStringRefList(names, data);
    } else {
      parseOdlField(this, field, field->getSize(), data, true);
    }
  });

  const int sideCount = data->GetUint8();
  for (int i = 0; i < sideCount && !data->getReadErrorFlag(); ++i) {
    igSmartPointer<qenBattleSide> side = qenBattleSide::_instantiateRef();
    side->unpack(data);
    appendSide(side.get());
  }

  if (!_respawnInfo) _respawnInfo = qenAdHocRespawnDesc::_instantiateRef();
  _respawnInfo->unpack(data);

  if (!_removedList) _removedList = qenSharedInt64List::_instantiateRef();
  const int removedCount = data->GetUint16();
  for (int i = 0; i < removedCount && !data->getReadErrorFlag(); ++i) {
    const int64_t id = data->GetInt64();
    if (data->getReadErrorFlag()) break;
    _removedList->append(id);
  }
}

// --- sides and members ------------------------------------------------------------------------

qenBattleSide* qenAdHocInfo::getSide(qenEnums::Nation nation) const {
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    qenBattleSide* side = _sides->get(i);
    if (side != nullptr && side->getNation() == nation) return side;
  }
  return nullptr;
}

void qenAdHocInfo::appendSide(qenBattleSide* side) {
  if (!_sides) _sides = qenBattleSideList::_instantiateRef();
  _sides->append(side, false);
  _sides->markDirty();
}

qenBattleSide* qenAdHocInfo::getOrCreateSide(qenEnums::Nation nation) {
  if (qenBattleSide* side = getSide(nation)) return side;
  igSmartPointer<qenBattleSide> side = qenBattleSide::_instantiateRef();
  side->addToDatabase(-1);
  side->setNation(nation);
  appendSide(side.get());
  qenFlogger::flogf("adhoc_numsides", "%i", _sides->getCount());
  return side.get();
}

void qenAdHocInfo::addPlayer(qenPlayerLocationMapping* mapping, qenEnums::Nation nation,
                             const qenCombatConfig& config) {
  if (mapping == nullptr) return;
  qenBattleSide* side = getOrCreateSide(nation);
  side->getPlayers()->append(mapping);
  side->updateGroupStrength();
  side->markDirty();
  updateAdHocProperties(config);
}

void qenAdHocInfo::addReinforcement(qenPlayerLocationMapping* mapping, qenEnums::Nation nation) {
  if (mapping == nullptr) return;
  qenBattleSide* side = getOrCreateSide(nation);
  side->getReinforcements()->append(mapping);
  side->updateGroupStrength();
  side->markDirty();
}

void qenAdHocInfo::addAI(qenAISpawn* spawn, qenEnums::Nation nation) {
  if (spawn == nullptr) return;
  qenBattleSide* side = getOrCreateSide(nation);
  side->getAIs()->append(spawn);
  side->updateGroupStrength();
  side->markDirty();
  _defenderOutnumbered = false;
  markDirty();
}

qenPlayerLocationMapping* qenAdHocInfo::findPlayerMapping(int64_t characterId) const {
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    const qenBattleSide* side = _sides->get(i);
    if (side == nullptr || !side->getPlayers()) continue;
    if (qenPlayerLocationMapping* mapping = side->getPlayers()->findMapping(characterId)) return mapping;
  }
  return nullptr;
}

qenPlayerLocationMapping* qenAdHocInfo::findReinforcementMapping(int64_t characterId) const {
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    const qenBattleSide* side = _sides->get(i);
    if (side == nullptr || !side->getReinforcements()) continue;
    if (qenPlayerLocationMapping* mapping = side->getReinforcements()->findMapping(characterId)) return mapping;
  }
  return nullptr;
}

igSmartPointer<qenPlayerLocationMapping> qenAdHocInfo::removeReinforcementMapping(int64_t characterId) {
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    qenBattleSide* side = _sides->get(i);
    qenPlayerLocationMappingList* list = side ? side->getReinforcements() : nullptr;
    const int at = adHocInfo::indexOf(list, characterId);
    if (at < 0) continue;
    igSmartPointer<qenPlayerLocationMapping> mapping = list->get(at);
    list->remove(at);
    NETBASE_LOG(LogSevInfo, Log::AdHoc, "Removing reinforcement mapping for player %" PRId64, characterId);
    return mapping;
  }
  return qenPlayerLocationMapping::_instantiateRef();
}

igSmartPointer<qenPlayerLocationMapping> qenAdHocInfo::bringInReinforcement(int64_t characterId,
                                                                            qenEnums::Nation nation, int level,
                                                                            int shipLevel, int64_t groupId,
                                                                            const qenCombatConfig& config) {
  if (findPlayerMapping(characterId) != nullptr) {
    NETBASE_LOG(LogSevWarning, Log::AdHoc, "Player %" PRId64 " already in ad hoc, can't join as reinforcement.",
                characterId);
    return nullptr;
  }
  igSmartPointer<qenPlayerLocationMapping> mapping = removeReinforcementMapping(characterId);
  if (const qenBattleSide* side = getSide(nation)) {
    mapping->setHeading(side->getInitialHeading());
  } else {
    getOrCreateSide(nation);
  }
  mapping->setCharacterID(characterId);
  mapping->setPlacerName(getSidePlacerName(nation, config.getBattleStartTimerDuration()));
  mapping->setLevel(level);
  if (shipLevel > 0) mapping->setShipLevel(shipLevel);
  mapping->setGroupID(groupId);
  addPlayer(mapping.get(), nation, config);
  return mapping;
}

bool qenAdHocInfo::removePlayer(int64_t characterId) {
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    qenBattleSide* side = _sides->get(i);
    qenPlayerLocationMappingList* players = side ? side->getPlayers() : nullptr;
    const int at = adHocInfo::indexOf(players, characterId);
    if (at < 0) continue;
    if (!_removedList) _removedList = qenSharedInt64List::_instantiateRef();
    _removedList->append(characterId);
    markDirty();
    players->remove(at);
    side->markDirty();
    return true;
  }
  return false;
}

bool qenAdHocInfo::removeAI(const char* sideName, int shipLevel) {
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    qenBattleSide* side = _sides->get(i);
    qenAISpawnList* spawns = side ? side->getAIs() : nullptr;
    for (int j = 0; spawns && j < spawns->getCount(); ++j) {
      const qenAISpawn* spawn = spawns->get(j);
      if (spawn == nullptr || spawn->getShipLevel() != shipLevel || !adHocInfo::sameText(spawn->getSide(), sideName))
        continue;
      spawns->remove(j);
      side->markDirty();
      return true;
    }
  }
  return false;
}

void qenAdHocInfo::removePlayerGSC(int64_t characterId) {
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    qenBattleSide* side = _sides->get(i);
    if (side == nullptr) continue;
    if (const qenPlayerLocationMapping* mapping = side->findPlayer(characterId)) {
      side->removePlayerGSC(mapping);
      return;
    }
  }
  NETBASE_LOG(LogSevError, Log::AdHoc,
              "qenAdHocInfo::removePlayerGSC: Got request to remove group strength contribution for character %" PRId64
              " from Adhoc %" PRId64 ", but could not find that player on any side.",
              characterId, _underwayID);
}

void qenAdHocInfo::setPlayerGroupID(int64_t characterId, int64_t groupId) {
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    qenBattleSide* side = _sides->get(i);
    qenPlayerLocationMapping* mapping = side ? side->findPlayer(characterId) : nullptr;
    if (mapping == nullptr) continue;
    mapping->setGroupID(groupId);
    side->markDirty();
    markDirty();
    return;
  }
  NETBASE_LOG(LogSevAssert, Log::AdHoc,
              "Unable to find a player mapping for character %" PRId64 " in AdHoc Underway ID %" PRId64, characterId,
              _underwayID);
}

void qenAdHocInfo::setAutoJoinPromptActive(int64_t characterId, bool active) {
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    qenBattleSide* side = _sides->get(i);
    qenPlayerLocationMapping* mapping =
        side && side->getReinforcements() ? side->getReinforcements()->findMapping(characterId) : nullptr;
    if (mapping == nullptr) continue;
    mapping->setAutoJoinPromptActive(active);
    side->markDirty();
    markDirty();
    updateAdHocProperties(*adHocInfo::configOrDefault());
    return;
  }
  NETBASE_LOG(LogSevAssert, Log::AdHoc,
              "Unable to find a reinforcement mapping for character %" PRId64 " in AdHoc Underway ID %" PRId64
              " in setAutoJoinPromptActive()",
              characterId, _underwayID);
}

bool qenAdHocInfo::hasGroup(int64_t groupId) const {
  if (groupId == -1) return false;
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    const qenBattleSide* side = _sides->get(i);
    const qenPlayerLocationMappingList* players = side ? side->getPlayers() : nullptr;
    for (int j = 0; players && j < players->getCount(); ++j) {
      const qenPlayerLocationMapping* mapping = players->get(j);
      if (mapping != nullptr && mapping->getGroupID() == groupId) return true;
    }
  }
  return false;
}

bool qenAdHocInfo::playerRemoved(int64_t characterId) const {
  return _removedList && _removedList->find(characterId) >= 0;
}

int qenAdHocInfo::getPlayerCount() const {
  int count = 0;
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    const qenBattleSide* side = _sides->get(i);
    if (side != nullptr && side->getPlayers()) count += side->getPlayers()->getCount();
  }
  return count;
}

// --- times ---------------------------------------------------------------------------------

bool qenAdHocInfo::battleStartTimerExpired(int64_t duration) const {
  return GetSecondsSinceEpoch() >= adHocInfo::saturatingAdd(_startTime, duration);
}

bool qenAdHocInfo::battleStartTimerExpired() const {
  if (const qenCombatConfig* config = qenCombatConfig::getInstance())
    return battleStartTimerExpired(config->getBattleStartTimerDuration());
  if (qenGameEffectManager* effects = qenGameEffectManager::getInstance()) {
    if (const qenGameEffectTemplate* timer = effects->findTemplate("BattleStartTimer"))
      return battleStartTimerExpired(static_cast<int64_t>(timer->getBaseDuration()));
  }
  return battleStartTimerExpired(adHocInfo::kDefaultStartTimerSeconds);
}

void qenAdHocInfo::setStartTime(int64_t start, int64_t joinableDuration) {
  _startTime = start;
  if (const qenCombatConfig* config = qenCombatConfig::getInstance(); config && joinableDuration < 0)
    joinableDuration = config->getBattleMarkerJoinableDuration();
  if (joinableDuration >= 0) _lockTime = adHocInfo::saturatingAdd(start, joinableDuration);
}

bool qenAdHocInfo::isLocked() const { return _lockTime > 0 && GetSecondsSinceEpoch() >= _lockTime; }

void qenAdHocInfo::setDistressed(qenEnums::Nation nation) {
  qenBattleSide* side = getSide(nation);
  if (side == nullptr) return;
  side->setDistressedTime(getGlobalTimeAsLong());
  side->markDirty();
}

float qenAdHocInfo::distressDuration() const { return adHocInfo::configOrDefault()->getBattleMarkerDistressTime(); }

bool qenAdHocInfo::getDistressed(qenEnums::Nation nation) const {
  const qenBattleSide* side = getSide(nation);
  if (side == nullptr || side->getDistressedTime() < 0) return false;
  const double elapsed = static_cast<double>(getGlobalTimeAsLong()) - static_cast<double>(side->getDistressedTime());
  return !(static_cast<float>(elapsed / 1e9) > distressDuration());
}

// --- participant limits and the join test ---------------------------------------------------

int qenAdHocInfo::getParticipantCount(qenEnums::Nation nation, bool includeAIs) const {
  const qenBattleSide* side = getSide(nation);
  if (side == nullptr) return 0;
  int count = (side->getPlayers() ? side->getPlayers()->getCount() : 0) + side->getNumActiveAutoJoinPrompts();
  if (includeAIs && side->getAIs()) count += side->getAIs()->getCount();
  return count;
}

int qenAdHocInfo::participantMax(qenEnums::Nation nation) const {
  const qenCombatConfig* config = qenCombatConfig::getInstance();
  return config ? participantMax(nation, *config) : 0;
}

int qenAdHocInfo::participantMax(qenEnums::Nation nation, const qenCombatConfig& config) const {
  if (nation == _defender && _defenderOutnumbered) return config.getBattleMarkerMaxWhenOutnumbered();
  return config.getBattleMarkerMaxPerNation();
}

bool qenAdHocInfo::sideCanJoin(qenEnums::Nation nation, int maxSides) const {
  if (maxSides < 0) maxSides = adHocInfo::configOrDefault()->getBattleMarkerMaxNations();
  if (getSide(nation) != nullptr) return true;
  return (_sides ? _sides->getCount() : 0) < maxSides;
}

int qenAdHocInfo::getCanJoinCount(qenEnums::Nation nation) const {
  if (!getDistressed(nation) && isLocked()) return 0;
  if (_1v1 && battleStartTimerExpired()) return 0;
  return std::max(0, participantMax(nation) - getParticipantCount(nation, false));
}

bool qenAdHocInfo::playerCanJoin(const qenZoneObject* object, int maxSides) const {
  if (_1v1 && battleStartTimerExpired()) return false;
  const auto* controlled = object ? qenControlledZoneObject::dynamicCast(const_cast<qenZoneObject*>(object)) : nullptr;
  const qenCaptainInfo* captain = controlled ? controlled->getCaptainInfo() : nullptr;
  if (captain == nullptr) return false;
  const int64_t id = captain->getCaptainID();
  const qenEnums::Nation nation = captain->getNation();
  const int64_t group = captain->getOrgID(qenEnums::ORG_GROUP);

  if (findPlayerMapping(id) != nullptr) return false;
  if (qenBlockingEffect::isBlockingEffect(*object, "AdHoc")) return false;

  int count = getParticipantCount(nation, false);
  // The player's own open prompt does not count against him.
  if (const qenPlayerLocationMapping* prompt = findReinforcementMapping(id);
      prompt && prompt->getAutoJoinPromptActive())
    count = std::max(0, count - 1);
  if (count >= participantMax(nation)) return false;

  const bool locked = isLocked();
  if (isPvP()) {
    if (locked) return false;
    if (qenBlockingEffect::isBlockingEffect(*object, "PvPAttack")) return false;
    if (playerRemoved(id)) return false;
    const auto* view = qenCombatantView::dynamicCast(const_cast<qenZoneObject*>(object));
    if (!qenGroupStrength::canAdhocReinforce(view, this)) return false;
    return sideCanJoin(nation, maxSides);
  }
  // Against AI ships a distress call opens a locked battle to the nation.
  if (!locked && hasGroup(group)) return true;
  return getDistressed(nation);
}

// --- balance and placement ----------------------------------------------------------------

void qenAdHocInfo::updateAdHocProperties(const qenCombatConfig& config) {
  const qenBattleSide* defender = getSide(_defender);
  if (defender != nullptr && defender->getAIs() && defender->getAIs()->getCount() > 0) {
    _defenderOutnumbered = false;
    markDirty();
    return;
  }
  if (battleStartTimerExpired(config.getBattleStartTimerDuration())) return;
  const int attackers = getParticipantCount(_attacker, false);
  const int defenders = getParticipantCount(_defender, false);
  _1v1 = attackers == 1 && defenders == 1 && _sides && _sides->getCount() == 2;
  if (config.getBattleMarkerMaxWhenOutnumbered() > config.getBattleMarkerMaxPerNation())
    _defenderOutnumbered =
        attackers - defenders >= config.getMinAttackerAdvantageForDefenderToBeConsideredOutnumbered();
  markDirty();
}

void qenAdHocInfo::setInitialGSLimit(const qenCombatantView* first, const qenCombatantView* second) {
  _initialGSLimit = std::max(first ? first->getGroupStrength() : 0, second ? second->getGroupStrength() : 0);
}

void qenAdHocInfo::setFinalGSLimit() {
  if (!battleStartTimerExpired()) return;
  int strongest = 0;
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    const qenBattleSide* side = _sides->get(i);
    if (side == nullptr) continue;
    strongest = i == 0 ? side->getGroupStrength() : std::max(strongest, side->getGroupStrength());
  }
  _finalGSLimit = strongest;
  markDirty();
}

int qenAdHocInfo::getLowestGroupStrength() const {
  int lowest = 0;
  for (int i = 0; _sides && i < _sides->getCount(); ++i) {
    const qenBattleSide* side = _sides->get(i);
    if (side == nullptr) continue;
    lowest = lowest == 0 ? side->getGroupStrength() : std::min(lowest, side->getGroupStrength());
  }
  return lowest;
}

void qenAdHocInfo::assignSpawnPoints(qenEnums::Nation nation, const char* spawnPoint,
                                     const char* reinforcementSpawnPoint) {
  if (nation < 0) return;
  if (!_spawnPointNames) _spawnPointNames = igStringRefList::_instantiateRef();
  if (!_reinforcementSpawnPointNames) _reinforcementSpawnPointNames = igStringRefList::_instantiateRef();
  for (igStringRefList* names : {_spawnPointNames.get(), _reinforcementSpawnPointNames.get()})
    while (names->getCount() <= nation) names->append(igStringRef());
  _spawnPointNames->set(nation, spawnPoint);
  _reinforcementSpawnPointNames->set(nation, reinforcementSpawnPoint);
}

igStringRef qenAdHocInfo::getSidePlacerName(qenEnums::Nation nation, int64_t startTimerDuration) const {
  const igStringRefList* names = _pvp && battleStartTimerExpired(startTimerDuration)
                                     ? _reinforcementSpawnPointNames.get()
                                     : _spawnPointNames.get();
  if (names == nullptr || nation < 0 || nation >= names->getCount()) {
    NETBASE_LOG(LogSevError, Log::AdHoc, "qenAdHocInfo::getSidePlacerName: no spawn point for nation %d",
                static_cast<int>(nation));
    return igStringRef();
  }
  return names->getRef(nation);
}

// --- the list ------------------------------------------------------------------------------

igSmartPointer<qenAdHocInfo> qenAdHocInfoList::addAdHoc(const igSmartPointer<qenAdHocInfo>& battle) {
  if (!battle) return battle;
  const char* encounter = battle->getEncounter();
  for (int i = 0; i < getCount(); ++i) {
    qenAdHocInfo* held = get(i);
    if (held == nullptr || held->getEncounterInst() != battle->getEncounterInst()) continue;
    const char* heldEncounter = held->getEncounter();
    if (std::strcmp(heldEncounter ? heldEncounter : "", encounter ? encounter : "") == 0) return held;
  }
  append(battle.get());
  return battle;
}

}  // namespace Zez::Qen
