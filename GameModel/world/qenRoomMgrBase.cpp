#include "GameModel/world/qenRoomMgrBase.h"

#include <strings.h>

#include <new>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "GameModel/world/qenLocus.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRoomMgrBaseConfig, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenRoomMgrBaseConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(forceLoadRooms).def(false);
}

void qenRoomStlMap_construct_(void* where) {
  if (where != nullptr) new (where) qenRoomStlMap();
}

void qenRoomStlMap_destruct_(void* where) {
  if (where != nullptr) static_cast<qenRoomStlMap*>(where)->~qenRoomStlMap();
}

void qenRoomInfoStlMap_construct_(void* where) {
  if (where != nullptr) new (where) qenRoomInfoStlMap();
}

void qenRoomInfoStlMap_destruct_(void* where) {
  if (where != nullptr) static_cast<qenRoomInfoStlMap*>(where)->~qenRoomInfoStlMap();
}

IG_IMPLEMENT_CLASS(qenRoomMgrBase, GameModel, IG_ABSTRACT | IG_NOT_PERSISTABLE,
                   IG_DEPENDS(qenRoomMgrBaseConfig, qenSideInfoMap, qenRoom, qenEncounterInfo))
void qenRoomMgrBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(baseConfig).construct();
  IG_F(rooms);
  IG_F(roomInfoMap);
  IG_F(sideInfoMap).construct();
  IG_F(zoneName).def("");
  IG_F(zoneInstance).def(-1);
  IG_F(currentRoomID).def(0u);
  IG_F(currentRoom);
  IG_F(info).construct();
}

igSmartPointer<qenRoomMgrBase> qenRoomMgrBase::s_instance;

namespace roomMgrBase {

const char* text(const char* value) { return value != nullptr ? value : ""; }

bool sameText(const char* a, const char* b) { return strcasecmp(text(a), text(b)) == 0; }

// "OutOfCombat" blocked while alive, and the encounter not yet where the restriction wants it.
bool inCombat(const qenControlledZoneObject* object, const qenGameEffectContainer* effects, bool done) {
  return object->isAlive() && effects->isBlocked("OutOfCombat") && !done;
}

}  // namespace roomMgrBase

// --- rooms and records ------------------------------------------------------------------------------

void qenRoomMgrBase::init(igRegistry* registry) {
  if (_baseConfig && registry != nullptr) _baseConfig->readFromRegistry(registry, "RoomManagerBase", true, true);
}

void qenRoomMgrBase::cleanup() {
  clearAllRooms();
  clearAllSides();
}

igSmartPointer<qenRoom> qenRoomMgrBase::readRoomFile(const char* roomPath, const char* roomInfoPath) {
  return qenRoom::readFromFile(roomPath, roomInfoPath);
}

void qenRoomMgrBase::storeRoomInfo(qenRoomInfo* info) {
  if (info != nullptr) _roomInfoMap[info->getRoomStringID()] = info;
}

std::string qenRoomMgrBase::roomFileOf(const qenRoomInfo* info) const {
  return MakeFullRoomPath(roomMgrBase::text(info->getRoomFile())) + getRoomFileExtension();
}

std::string qenRoomMgrBase::roomInfoFileOf(const qenRoomInfo* info) {
  const char* room = roomMgrBase::text(info->getRoomFile());
  if (isSet(info->getRoomInfoFile()))
    return MakeFullPath("data\\World\\Rooms", room) + "\\" + info->getRoomInfoFile() + ".rminfo";
  return MakeFullRoomPath(room) + ".rminfo";
}

bool qenRoomMgrBase::loadRoom(qenRoomInfo* info) {
  if (info == nullptr) {
    NETBASE_LOG(LogSevError, Log::Encounter, "NULL room info provided in loadRoom()");
    return false;
  }
  igSmartPointer<qenRoom> room = readRoomFile(roomFileOf(info).c_str(), roomInfoFileOf(info).c_str());
  if (!room) {
    NETBASE_LOG(LogSevError, Log::Encounter, "Failure to load client room %s", roomMgrBase::text(info->getRoomFile()));
    return false;
  }
  room->setRoomId(info->getRoomStringID());
  room->setShipsCollide(_info ? _info->getCollideShips() : true);
  room->setMusicThemeOverride(info->getMusicThemeOverride());
  if (const qenExtraPlacerPacketList* adds = info->getPlacerAdds()) {
    for (int32_t i = 0; i < adds->getCount(); ++i)
      if (!room->addExtraPlacer(adds->get(i), true)) return false;
  }
  if (const qenPlacerDeltaList* deltas = info->getPlacerDeltas()) {
    for (int32_t i = 0; i < deltas->getCount(); ++i) {
      if (const qenPlacerDelta* delta = deltas->get(i))
        togglePlacer(room.get(), delta->getPlacerID(), delta->getActive());
    }
  }
  if (const qenSoundDeltaList* sounds = info->getSoundDeltas()) {
    for (int32_t i = 0; i < sounds->getCount(); ++i) {
      const qenSoundDelta* delta = sounds->get(i);
      if (delta != nullptr && !addSoundToPlacer(room.get(), delta->getPlacerID(), delta->getSoundName())) return false;
    }
  }
  if (const qenParticleDeltaList* particles = info->getParticleDeltas()) {
    for (int32_t i = 0; i < particles->getCount(); ++i) {
      const qenParticleDelta* delta = particles->get(i);
      if (delta != nullptr && !addParticleToPlacer(room.get(), delta->getPlacerID(), delta->getParticleName()))
        return false;
    }
  }
  _rooms[info->getRoomStringID()] = room;
  storeRoomInfo(info);
  return true;
}

bool qenRoomMgrBase::loadAllRooms(qenRoomInfoList* list) {
  if (list == nullptr) return true;
  const bool force = _baseConfig && _baseConfig->getForceLoadRooms();
  for (int32_t i = 0; i < list->getCount(); ++i) {
    qenRoomInfo* info = list->get(i);
    if (force)
      loadRoom(info);
    else
      storeRoomInfo(info);
  }
  return true;
}

qenRoom* qenRoomMgrBase::findRoom(uint32_t id) {
  if (const auto loaded = _rooms.find(id); loaded != _rooms.end()) return loaded->second.get();
  if (const auto record = _roomInfoMap.find(id); record != _roomInfoMap.end()) {
    // The record is held while it loads: loading stores it again.
    igSmartPointer<qenRoomInfo> info = record->second;
    if (!loadRoom(info.get())) return nullptr;
    const auto loaded = _rooms.find(id);
    return loaded != _rooms.end() ? loaded->second.get() : nullptr;
  }
  NETBASE_LOG(LogSevError, Log::Room, "find room recieved an invalid id of %ld", static_cast<long>(id));
  return nullptr;
}

qenRoomInfo* qenRoomMgrBase::findRoomInfo(uint32_t id) const {
  const auto found = _roomInfoMap.find(id);
  return found != _roomInfoMap.end() ? found->second.get() : nullptr;
}

const char* qenRoomMgrBase::findRoomName(uint32_t id) const {
  const qenRoomInfo* info = findRoomInfo(id);
  return info != nullptr ? roomMgrBase::text(info->getRoomName()) : "";
}

const char* qenRoomMgrBase::findRoomTitle(uint32_t id) const {
  const qenRoomInfo* info = findRoomInfo(id);
  return info != nullptr ? roomMgrBase::text(info->getRoomTitle()) : "";
}

qenRoomInfo* qenRoomMgrBase::findRoomInfoFromRoomFilename(const char* name) const {
  for (const auto& [id, info] : _roomInfoMap)
    if (info && roomMgrBase::sameText(info->getRoomFile(), name)) return info.get();
  return nullptr;
}

uint32_t qenRoomMgrBase::findRoomIDFromRoomFilename(const char* name) const {
  const qenRoomInfo* info = findRoomInfoFromRoomFilename(name);
  return info != nullptr ? info->getRoomStringID() : 0xFFFFFFFFu;
}

void qenRoomMgrBase::unloadRoomInfos(qenRoomInfoList* list) {
  if (list == nullptr) return;
  for (int32_t i = 0; i < list->getCount(); ++i)
    if (const qenRoomInfo* info = list->get(i)) _roomInfoMap.erase(info->getRoomStringID());
}

void qenRoomMgrBase::clearAllRooms() {
  if (_currentRoom) exitRoom();
  _rooms.clear();
  _roomInfoMap.clear();
}

// --- current room, zone -----------------------------------------------------------------------------

void qenRoomMgrBase::setCurrentRoom(qenRoom* room, uint32_t id) {
  if (room == nullptr || room == _currentRoom.get()) return;
  exitRoom();
  _currentRoomID = id;
  _currentRoom = room;
}

void qenRoomMgrBase::exitRoom() {
  if (!_currentRoom) return;
  _currentRoom = nullptr;
  _currentRoomID = 0;
}

void qenRoomMgrBase::setCurrentRoomByID(uint32_t id) {
  if (qenRoom* room = findRoom(id))
    setCurrentRoom(room, id);
  else
    NETBASE_LOG(LogSevAssert, Log::Room, "Unable to find room for id %d in qenRoomMgrBase::setCurrentRoomByID",
                static_cast<int>(id));
}

bool qenRoomMgrBase::isSameZone(const char* name, int32_t instance) const {
  return roomMgrBase::sameText(name, _zoneName.c_str()) && instance == _zoneInstance;
}

const char* qenRoomMgrBase::getAreaName() const { return _info ? roomMgrBase::text(_info->getAreaName()) : ""; }

igStringRef qenRoomMgrBase::getCurrentLocus() {
  const char* room = _currentRoom ? findRoomName(_currentRoomID) : "";
  return qenLocus::buildLocus(_zoneName.c_str(), room, "");
}

igStringRef qenRoomMgrBase::getLocationKey() {
  const qenEnums::ZONE_TYPE type = qenEnums::determineZoneType(_zoneName.c_str());
  switch (type) {
    case qenEnums::ZONE_PERSISTENT:
      return _zoneName;
    case qenEnums::ZONE_LANDMARKBATTLE:
      return igStringRef(_info ? roomMgrBase::text(_info->getLandmarkName()) : "");
    case qenEnums::ZONE_SINGLEROOM:
      if (const qenRoomInfo* record = findRoomInfo(_currentRoomID))
        return igStringRef(isSet(record->getRoomInfoFile()) ? record->getRoomInfoFile()
                                                            : roomMgrBase::text(record->getRoomFile()));
      break;
    default:
      break;
  }
  if (_info && isSet(_info->getLocationKey())) return igStringRef(_info->getLocationKey());
  const char* name = qenEnums::getZONE_TYPEMetaEnum()->getEnumName(type);
  return igStringRef(("Location_" + std::string(roomMgrBase::text(name))).c_str());
}

bool qenRoomMgrBase::canLeaveEncounter(const qenRuleParameters* parameters, igStringRef& reason) {
  const qenControlledZoneObject* object = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  if (object == nullptr) return true;
  const qenGameEffectContainer* effects = parameters->getEffectContainer();
  if (effects == nullptr) {
    NETBASE_LOG(LogSevError, Log::Encounter, "There is no game effect container in canLeaveEncounter().");
    return true;
  }
  if (effects->isBlocked("BailOut")) {
    reason = "bailOut_Blocked";
    return false;
  }
  if (effects->hasEffect("EnableBailout") || effects->isBlocked("EnableBailout")) return true;
  const qenEnums::EXITRESTRICTION restriction = _info ? _info->getExitRestriction() : qenEnums::EXITRESTRICTION_UNKNOWN;
  switch (restriction) {
    case qenEnums::EXITRESTRICTION_SUCCESS_OR_OOC:
    case qenEnums::EXITRESTRICTION_RESOLVED_OR_OOC: {
      const bool done = restriction == qenEnums::EXITRESTRICTION_SUCCESS_OR_OOC ? _info->getEncounterSuccess()
                                                                                : _info->getEncounterResolved();
      if (roomMgrBase::inCombat(object, effects, done)) {
        reason = "bailOut_InCombat";
        return false;
      }
      return true;
    }
    case qenEnums::EXITRESTRICTION_NEVER:
      if (object->isAlive()) {
        reason = "bailOut_Blocked";
        return false;
      }
      return true;
    default:
      NETBASE_LOG(LogSevError, Log::Encounter, "Unknown exit restriction.");
      return true;
  }
}

// --- placers ----------------------------------------------------------------------------------------

void qenRoomMgrBase::togglePlacer(qenRoom* room, uint32_t placerIndex, bool active) {
  qenRoomPlacer* placer = room != nullptr ? room->getPlacer(static_cast<int>(placerIndex)) : nullptr;
  if (placer == nullptr) {
    NETBASE_LOG(LogSevError, Log::Encounter, "Unable to find placer in togglePlacer()");
    return;
  }
  if (placer->getActive() && !active)
    placer->deactivate(room);
  else if (!placer->getActive() && active)
    placer->activate(room);
}

void qenRoomMgrBase::updatePlacer(uint32_t roomId, uint32_t placerIndex, bool active) {
  if (qenRoom* room = findRoom(roomId))
    togglePlacer(room, placerIndex, active);
  else
    NETBASE_LOG(LogSevError, Log::Encounter, "Unable to find desired room in updatePlacer()");
}

qenRoomPlacer* qenRoomMgrBase::findPlacer(uint32_t placerIndex, uint32_t roomId) {
  qenRoom* room = findRoom(roomId);
  return room != nullptr ? room->getPlacer(static_cast<int>(placerIndex)) : nullptr;
}

qenRoomPlacer* qenRoomMgrBase::findPlacer(const qenLocus* locus) {
  if (locus == nullptr || !locus->isValid() || !roomMgrBase::sameText(locus->getZone(), _zoneName.c_str()))
    return nullptr;
  qenRoom* room = findRoom(makeStringID(locus->getRoom()));
  return room != nullptr ? room->getPlacer(locus->getPlacer()) : nullptr;
}

igVec3f qenRoomMgrBase::findPlacerPosition(const qenLocus* locus) {
  const qenRoomPlacer* placer = findPlacer(locus);
  return placer != nullptr ? placer->getPosition() : igVec3f{};
}

// --- sides ------------------------------------------------------------------------------------------

bool qenRoomMgrBase::registerAllSides(qenSideInfoList* sides) {
  if (sides != nullptr && _sideInfoMap)
    for (int32_t i = 0; i < sides->getCount(); ++i) _sideInfoMap->addSideInfo(sides->get(i));
  return true;
}

void qenRoomMgrBase::initCoupMaps() {
  if (!_sideInfoMap) return;
  for (int32_t i = 0; i < _sideInfoMap->getCount(); ++i)
    if (qenSideInfo* side = _sideInfoMap->get(i)) side->initCoupMaps();
}

void qenRoomMgrBase::clearAllSides() {
  if (_sideInfoMap) _sideInfoMap->clearSideInfo();
}

const char* qenRoomMgrBase::determineSide(const qenZoneObject* object) const {
  if (object == nullptr || !_sideInfoMap) return nullptr;
  const qenSideInfo* side = _sideInfoMap->findSideInfo(object->getSideId());
  return side != nullptr ? side->getDisplayName() : nullptr;
}

bool qenRoomMgrBase::isAttackable(uint32_t side, uint32_t otherSide) const {
  if (side == 0) return false;
  const qenSideInfo* info = _sideInfoMap ? _sideInfoMap->findSideInfo(side) : nullptr;
  if (info == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Encounter, "NULL side requested in isAttackable()");
    return true;
  }
  if (otherSide == 0) return true;
  return info->isAttackable(otherSide);
}

bool qenRoomMgrBase::isAlly(uint32_t side, uint32_t otherSide) const {
  const qenSideInfo* info = _sideInfoMap ? _sideInfoMap->findSideInfo(side) : nullptr;
  if (info == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Encounter, "NULL side requested in isAlly()");
    return false;
  }
  return info->isAlly(otherSide);
}

bool qenRoomMgrBase::isGroupedWithPlayer(uint32_t side) const {
  const qenSideInfo* info = _sideInfoMap ? _sideInfoMap->findSideInfo(side) : nullptr;
  if (info == nullptr) {
    NETBASE_LOG(LogSevWarning, Log::Encounter, "NULL side requested in isGroupedWithPlayer()");
    return false;
  }
  return info->getGroupedWithFriendlyPlayer();
}

// --- colour palettes --------------------------------------------------------------------------------

}  // namespace Zez::Qen
