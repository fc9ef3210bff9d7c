#include "GameModel/encounters/qenEncounter.h"

#include <cmath>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/text/qenString.h"
#include "GameModel/missions/qenInteractService.h"
#include "GameModel/rooms/qenPlacerMod.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/NetUtil.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(ENCOUNTER_TYPE)

// --- configuration ------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEncounterConfig, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenEncounterConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(levelAdjustment).def(0);
  IG_F(windSpeed).def(0.0f);
  IG_F(windDirection).def(igVec2f{0.0f, 0.0f});
  IG_F(windDirectionDeg).def(-1.0f);
  IG_F(timeOfDay).def(qenEnums::TIME_DAY);
  IG_F(subencounterRoomSuffix).def("");
  IG_F(encounterAttackMod).def(0);
  IG_F(shipsCollide).def(true);
  IG_F(musicTheme).def("");
  IG_F(extraTweakerRules).construct();
  IG_F(loadLandmarks).def(false);
  IG_F(trackUI).def(false);
  IG_F(pauseRoomAIOnLastPlayerOut).def(true);
  IG_F(npcTagsOverwritten).def(true);
  IG_F(winnerSurvey).def(nullptr);
  IG_F(loserSurvey).def(nullptr);
  IG_F(exitRestriction).def(qenEnums::EXITRESTRICTION_SUCCESS_OR_OOC);
  IG_F(showEOStageHeader).def(true);
  IG_F(allowFactionChanges).def(false);
  IG_F(boardingPartySize).def(6);
  IG_F(maxBoardingSlots).def(3);
  IG_F(distUnits).def(qenEnums::DistanceUnits_YardMeters);
  IG_F(timedShutdownOverride).def(0.0f);
  IG_F(avatarDeathTimeout).def(-1);
  IG_F(shipDeathTimeout).def(-1);
  IG_F(shipRespawnTimeout).def(-1);
  IG_F(skirmishDeathTimeout).def(-1);
  IG_F(logoutControl).def(qenEnums::LOGOUT_CONTROL_UNKNOWN);
  IG_F(sendEventOnSkillUse).def(false);
  IG_F(sendEventOnItemUse).def(false);
}

namespace encounterConfig {

// Scales the vector to unit length in floats; false (and unchanged) for a zero vector, whose
// direction is undefined.
bool normalise(igVec2f& v) {
  const float lengthSquared = v.x * v.x + v.y * v.y;
  if (!(lengthSquared > 0.0f)) return false;
  const float inverse = 1.0f / std::sqrt(lengthSquared);
  v.x *= inverse;
  v.y *= inverse;
  return true;
}

}  // namespace encounterConfig

void qenEncounterConfig::initWindDirection() {
  const float radians = _windDirectionDeg * 0.017453292f;
  _windDirection = igVec2f{std::sin(radians), std::cos(radians)};
  encounterConfig::normalise(_windDirection);
}

void qenEncounterConfig::initWindDirectionDeg() {
  if (!encounterConfig::normalise(_windDirection)) {
    _windDirectionDeg = 0.0f;
    return;
  }
  float degrees = std::atan2(_windDirection.x, _windDirection.y) * 57.29578f;
  if (degrees < 0.0f) degrees += 360.0f;
  _windDirectionDeg = degrees;
}

// --- the encounter -------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEncounter, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenEncounterConfig, qenTriggerList, qenEncounterSideList, qenRoomEntryList, qenExitList,
                              qenEndlessQuestChapterList, qenEOTemplateList))
void qenEncounter::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(encounterName).def("").transient();
  IG_F(config).construct();
  IG_F(comment).def("");
  IG_F(encounterType).def(ENCOUNTER_TYPE_UNKNOWN);
  IG_F(startTime).def(int64_t{-1}).transient();
  IG_F(exitTextOverride).def("");
  IG_F(exitFailOverride).def("");
  IG_F(triggers).construct();
  IG_F(sides).construct();
  IG_F(roomEntries).construct();
  IG_F(respawns).construct();
  IG_F(defaultSide).def("");
  IG_F(endlessQuestChapters).construct();
  IG_F(objectives).construct();
}

igSmartPointer<qenEncounter> qenEncounter::loadEncounter(const char* path) {
  if (path == nullptr) return nullptr;
  igSmartPointer<igObject> read = readObjectFromXML(path, false);
  igSmartPointer<qenEncounter> encounter(qenEncounter::dynamicCast(read.get()));
  if (!encounter) return nullptr;
  if (!encounter->_config) encounter->_config = qenEncounterConfig::_instantiateRef();
  qenEncounterConfig* config = encounter->_config.get();

  if (config->_levelAdjustment > qenEncounterConfig::kMaxLevelAdjustment) {
    NETBASE_LOG(LogSevWarning, Log::Encounter, "Level adjustment (%d) is  greater than max (%d). Setting to 0.",
                static_cast<int>(config->_levelAdjustment), static_cast<int>(qenEncounterConfig::kMaxLevelAdjustment));
    config->_levelAdjustment = 0;
  }
  if (config->_windDirectionDeg < 0.0f) {
    config->initWindDirectionDeg();
  } else {
    config->initWindDirection();
  }
  if (!s_encounter) s_encounter = encounter;

  qenString name(path);
  name.removeFileExtension();
  name.removePathFromFileName();
  encounter->setEncounterName(name.get());
  encounter->_startTime = GetSecondsSinceEpoch();

  // Placers are looked up by name later; attached props keep the order the file gives.
  if (qenRoomEntryList* entries = encounter->_roomEntries.get()) {
    for (int32_t i = 0; i < entries->getCount(); ++i) {
      qenRoomEntry* entry = entries->get(i);
      qenRoomMod* mod = entry ? entry->getRoomMod() : nullptr;
      if (mod == nullptr) continue;
      if (mod->getModList()) mod->getModList()->sort();
      if (mod->getExtraPlacers()) mod->getExtraPlacers()->sort();
      if (mod->getSoundModList()) mod->getSoundModList()->sort();
      if (mod->getParticleModList()) mod->getParticleModList()->sort();
    }
  }
  return encounter;
}

int qenEncounter::saveEncounter(const char* path) {
  if (path == nullptr) return -1;
  PerforceCheckoutFile(path);
  if (!writeObjectToXML(this, path)) return -1;
  PerforceAddFile(path);
  return 0;
}

void qenEncounter::cleanup() {
  // Dropping the current encounter may drop this one; keep it alive to the end.
  igSmartPointer<qenEncounter> self(this);
  if (_triggers) _triggers->removeAll();
  if (_respawns) _respawns->removeAll();
  if (g_pObjectManager != nullptr) qenInteractService::cleanup();
  s_encounter = nullptr;
}

qenEncounterSide* qenEncounter::findEncounterSide(unsigned int) { return nullptr; }

qenEncounterSide* qenEncounter::findEncounterSide(const char*) { return nullptr; }

void qenEncounter::postEvent(igSmartPointer<qenEncounterEvent>) {}

void qenEncounter::postEventByName(const char*, qenEncounterEvent*, qenRuleParameters*, float) {}

void qenEncounter::postEventHelper(const char*, qenZoneAgent*, float, qenEncounterEvent*) {}

void qenEncounter::postEventHelper(const char*, qenEncounterEvent*, float) {}

void qenEncounter::postEventHelperWithTarget(const char*, qenZoneAgent*, qenZoneObject*, float, qenEncounterEvent*) {}

void qenEncounter::postEventHelperWithTarget(const char*, qenZoneAgent*, qenZoneAgent*, float, qenEncounterEvent*) {}

void qenEncounter::postEventList(igStringRefList*, qenEncounterEvent*, float) {}

void qenEncounter::postEventList(igStringRefList*, qenEncounterEvent*, qenRuleParameters*, float) {}

igSmartPointer<qenRuleParameters> qenEncounter::buildRuleParam(qenControlledZoneObject*) { return nullptr; }

igVec2f qenEncounter::getWindDirection() const { return _config ? _config->_windDirection : igVec2f{}; }

float qenEncounter::getWindSpeed() const { return _config ? _config->_windSpeed : 0.0f; }

void qenEncounter::setWind(const igVec2f& direction, float speed) {
  if (!_config) _config = qenEncounterConfig::_instantiateRef();
  _config->_windDirection = direction;
  _config->_windSpeed = speed;
}

int qenEncounter::getVisibilityAttackMod() const {
  if (!g_pCombatConfig || !_config) return 0;
  return g_pCombatConfig->getVisibilityMod(_config->_timeOfDay);
}

bool qenEncounter::isEnemy(qenControlledZoneObject* a, qenControlledZoneObject* b) const {
  if (a == nullptr || b == nullptr) return false;
  return a->isOnAttackableSide(b);
}

bool qenEncounter::isAlly(qenControlledZoneObject* a, qenControlledZoneObject* b) const {
  if (a == nullptr || b == nullptr) return false;
  return a->isAlly(b);
}

bool qenEncounter::canAttack(qenControlledZoneObject* a, qenControlledZoneObject* b) const {
  if (a == nullptr || b == nullptr || a->getRoom() != b->getRoom()) return false;
  const int64_t group = a->getCaptainGroup();
  if (group != -1 && group == b->getCaptainGroup()) return false;
  return isEnemy(a, b);
}

// --- players -------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEncounterPlayer, GameModel, IG_CONCRETE)
void qenEncounterPlayer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(characterID).def(int64_t{-1});
  IG_F(roomName).def("");
  IG_F(loc).def(igVec3f{0.0f, 0.0f, 0.0f});
  IG_F(yRotation).def(0.0f);
}

void qenEncounterPlayer::updatePos(const char* roomName, const igVec3f& loc, float yRotation) {
  _roomName = roomName;
  _loc = loc;
  _yRotation = yRotation;
}

IG_IMPLEMENT_CLASS(qenEncounterPlayerList, GameModel, IG_CONCRETE, IG_DEPENDS(qenEncounterPlayer))
IG_NO_FIELDS(qenEncounterPlayerList)

int qenEncounterPlayerList::find(int64_t characterID) const {
  for (int i = 0; i < getCount(); ++i) {
    const qenEncounterPlayer* player = get(i);
    if (player != nullptr && player->getCharacterID() == characterID) return i;
  }
  return -1;
}

void qenEncounterPlayerList::registerPlayer(int64_t characterID) {
  if (find(characterID) >= 0) return;
  igSmartPointer<qenEncounterPlayer> player = qenEncounterPlayer::_instantiateRef();
  player->initialize(characterID);
  qenPacketObjectList::append(player.get());
}

void qenEncounterPlayerList::updatePlayerPos(int64_t characterID, const char* roomName, const igVec3f& loc,
                                             float yRotation) {
  const int index = find(characterID);
  if (index < 0) {
    NETBASE_LOG(LogSevError, Log::Encounter, "Character id %lld missing from client entry list in encounter",
                static_cast<long long>(characterID));
    return;
  }
  get(index)->updatePos(roomName, loc, yRotation);
}

// --- sorted by name ------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenSortedEncounterList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEncounter), IG_DEPENDS(qenEncounter))
IG_NO_FIELDS(qenSortedEncounterList)

int32_t qenSortedEncounterList::insertByName(qenEncounter* encounter) {
  qenEncounter::getClassTypeSafe();
  return insertByKey(qenEncounter::getk_encounterName(), encounter);
}

qenEncounter* qenSortedEncounterList::findByName(const char* name) const {
  qenEncounter::getClassTypeSafe();
  return findByKey(qenEncounter::getk_encounterName(), name);
}

void qenSortedEncounterList::removeByName(const char* name) {
  qenEncounter::getClassTypeSafe();
  removeByKey(qenEncounter::getk_encounterName(), name);
}

}  // namespace Zez::Qen
