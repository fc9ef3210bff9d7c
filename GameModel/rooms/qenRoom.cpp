#include "GameModel/rooms/qenRoom.h"

#include <cstring>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/physics/qenNxActor.h"
#include "GameModel/physics/qenNxPhysics.h"
#include "GameModel/rooms/qenRoomEntry.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/PerfCounter.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace room {

const char* text(const char* s) { return s ? s : ""; }

bool sameName(const char* a, const char* b) { return qplat::_stricmp(text(a), text(b)) == 0; }

// The path with the extension of its file name (not of a folder) replaced by ".modinfo".
std::string modInfoPath(const char* path) {
  std::string name(path);
  const size_t separator = name.find_last_of("\\/");
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && (separator == std::string::npos || dot > separator)) name.resize(dot);
  return name + ".modinfo";
}

// The file name after the last separator.
std::string withoutPath(const char* path) {
  const std::string name = text(path);
  const size_t separator = name.find_last_of("\\/");
  return separator == std::string::npos ? name : name.substr(separator + 1);
}

}  // namespace room

// --- the room modification -----------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenRoomMod, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenPlacerModList, qenExtraPlacerList, qenSoundModList, qenParticleModList,
                              qenAttachPropModList))
void qenRoomMod::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(modList).construct();
  IG_F(extraPlacers).construct();
  IG_F(soundModList).construct();
  IG_F(particleModList).construct();
  IG_F(attachPropList).construct();
}

bool qenRoomMod::addExtraPlacers(qenRoom* room, bool flag) {
  return _extraPlacers ? _extraPlacers->addExtraPlacers(room, flag) : true;
}

bool qenRoomMod::modifyPlacers(qenRoom* room) { return _modList ? _modList->modifyPlacers(room) : true; }

bool qenRoomMod::modifySounds(qenRoom* room) { return _soundModList ? _soundModList->modifyPlacers(room) : true; }

bool qenRoomMod::modifyParticles(qenRoom* room) {
  return _particleModList ? _particleModList->modifyPlacers(room) : true;
}

bool qenRoomMod::modifyProps(qenRoom* room) { return _attachPropList ? _attachPropList->modifyPlacers(room) : true; }

void qenRoomMod::fixPlacerIDs(qenRoom* room) {
  if (_soundModList) _soundModList->fixPlacerIDs(room);
  if (_particleModList) _particleModList->fixPlacerIDs(room);
}

// --- the room ------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenRoom, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenRoomPlacerList, qenPatrolRouteList, qenNavMesh, igCharList, qenNxScene, qenRoomMod))
void qenRoom::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(mapWidth).def(100.0f);
  IG_F(mapHeight).def(100.0f);
  IG_F(mapOriginX).def(0.0f);
  IG_F(mapOriginZ).def(0.0f);
  IG_F(placers).construct();
  IG_F(patrolRoutes).construct();
  IG_F(navMesh);
  IG_F(physicsData);
  IG_F(physicsInfo).transient();
  IG_F(roomMod).transient();
  IG_F(physicsCameraData);
  IG_F(physicsCameraInfo).transient();
  IG_F(playerCount).def(0).transient();
  IG_F(shipsCollide).def(true);
  IG_F(roomId).def(0u);
  IG_F(musicThemeOverride).def("");
}

const char* qenRoom::getEntryName() const { return room::text(_name.c_str()); }

igSmartPointer<qenRoom> qenRoom::readFromFile(const char* roomPath, const char* modPath) {
  igSmartPointer<igInfo> info = loadInfoFromFile(roomPath, nullptr);
  igSmartPointer<qenRoom> loaded(qenRoom::dynamicCast(info.get()));
  if (loaded) loaded->loadRoomMod(modPath);
  return loaded;
}

void qenRoom::loadRoomMod(const char* path) {
  if (path == nullptr || path[0] == '\0') return;
  const std::string name = room::modInfoPath(path);
  igSmartPointer<igObject> object = readObjectFromXML(name.c_str(), true);
  qenRoomMod* mod = qenRoomMod::dynamicCast(object.get());
  if (mod != nullptr) {
    // Looked up by name later; props are attached in the order the file gives.
    if (mod->getModList()) mod->getModList()->sort();
    if (mod->getExtraPlacers()) mod->getExtraPlacers()->sort();
    if (mod->getSoundModList()) mod->getSoundModList()->sort();
    if (mod->getParticleModList()) mod->getParticleModList()->sort();
  }
  _roomMod = mod;
}

bool qenRoom::init() {
  bool meshReady = true;
  {
    PerfLogCounter timing("navMesh Init", Log::Room, 0);
    if (_navMesh) meshReady = _navMesh->init(true);
  }
  bool placersReady;
  {
    PerfLogCounter timing("placerInit", Log::Room, 0);
    placersReady = initPlacers();
  }
  initPatrolRoutes();
  return meshReady && placersReady;
}

bool qenRoom::initPlacers() {
  if (!_placers) return true;
  bool ok = true;
  for (int32_t i = 0; i < _placers->getCount(); ++i) {
    qenRoomPlacer* placer = _placers->get(i);
    if (placer == nullptr) continue;
    placer->initCorners();
    // Once one placer failed, the later ones keep their defaults.
    if (ok) ok = placer->init(this);
    placer->setID(static_cast<uint32_t>(i));
  }
  return ok;
}

bool qenRoom::initPatrolRoutes() {
  if (!_patrolRoutes) return true;
  bool ok = true;
  for (int32_t i = 0; i < _patrolRoutes->getCount() && ok; ++i) {
    if (qenPatrolRoute* route = _patrolRoutes->get(i)) ok = route->init(this);
  }
  return ok;
}

void qenRoom::releaseIntermediateData() {
  if (_navMesh) _navMesh->setMeshData(nullptr);
}

void qenRoom::userRelease() {
  if (_placers) {
    for (int32_t i = 0; i < _placers->getCount(); ++i)
      if (qenRoomPlacer* placer = _placers->get(i)) placer->clearNavAgent();
  }
  igInfo::userRelease();
}

// --- placers and routes --------------------------------------------------------------------------

void qenRoom::addPlacer(qenRoomPlacer* placer) {
  if (placer == nullptr) return;
  if (!_placers) _placers = qenRoomPlacerList::_instantiateRef();
  placer->setID(static_cast<uint32_t>(_placers->getCount()));
  _placers->append(placer);
}

void qenRoom::removePlacer(qenRoomPlacer* placer) {
  if (_placers) _placers->removeByValue(placer);
}

igSmartPointer<qenRoomPlacer> qenRoom::addExtraPlacer(qenExtraPlacer* extra, bool) {
  if (extra == nullptr) return nullptr;
  const std::string path = MakeFullPath("data\\World\\Placers", extra->getFileName()) + ".placer";
  igSmartPointer<qenRoomPlacer> placer =
      qenRoomPlacer::readFromFile(path.c_str(), extra->getPlacerName(), &extra->getMatrix());
  if (placer)
    addPlacer(placer.get());
  else
    NETBASE_LOG(LogSevError, Log::Room, "couldn't find extra placer with name %s", path.c_str());
  return placer;
}

qenRoomPlacer* qenRoom::getPlacer(const char* name) const {
  if (!_placers) return nullptr;
  for (int32_t i = 0; i < _placers->getCount(); ++i) {
    qenRoomPlacer* placer = _placers->get(i);
    if (placer != nullptr && room::sameName(placer->getName(), name)) return placer;
  }
  return nullptr;
}

qenRoomPlacer* qenRoom::getPlacer(int index) const {
  if (!_placers || index < 0 || index >= _placers->getCount()) return nullptr;
  return _placers->get(index);
}

qenExtraPlacer* qenRoom::findExtraPlacer(const char* name) const {
  if (!_roomMod || !_roomMod->getExtraPlacers()) return nullptr;
  return _roomMod->getExtraPlacers()->findExtraPlacer(name);
}

qenPatrolRoute* qenRoom::getPatrolRoute(const char* name) const {
  if (!_patrolRoutes) return nullptr;
  for (int32_t i = 0; i < _patrolRoutes->getCount(); ++i) {
    qenPatrolRoute* route = _patrolRoutes->get(i);
    if (route != nullptr && room::sameName(route->getName(), name)) return route;
  }
  return nullptr;
}

igVec3f qenRoom::getPosFromNav(const cNavPosition& position) {
  return _navMesh ? _navMesh->getPosFromNav(position) : igVec3f{};
}

void qenRoom::fixUpPlacerActors(qenNxScene* scene) {
  if (scene == nullptr || !_placers) return;
  for (int32_t i = 0; i < _placers->getCount(); ++i) {
    qenRoomPlacer* placer = _placers->get(i);
    if (placer == nullptr) continue;
    const std::string actorName = std::string("Placer_") + room::text(placer->getName());
    placer->setActorID(scene->findActorByName(actorName.c_str()));
  }
}

// --- physics -------------------------------------------------------------------------------------

igSmartPointer<qenNxScene> qenRoom::buildScene(const char* suffix, igSmartPointer<igCharList>& data, bool ships) {
  const std::string name = room::withoutPath(getEntryName()) + suffix;
  igSmartPointer<qenNxScene> scene = qenNxPhysics::loadScene();
  if (!scene) return nullptr;
  scene->setDebugName(name.c_str());
  if (ships) scene->setShipsCollide(_shipsCollide);
  scene->activate();
  if (data) {
    CPackedData packet(data->getData(), data->getCount());
    scene->addObjectFromPacket(&packet);
    // The stored objects are only needed again while the mesh may be rebuilt from its bytes.
    if (_navMesh && !_navMesh->getMeshData()) data = nullptr;
  }
  return scene;
}

void qenRoom::initPhysics() {
  if (_physicsInfo) return;
  _physicsInfo = buildScene(" ship physics", _physicsData, true);
}

void qenRoom::initCameraCollisions() {
  if (_physicsCameraInfo) return;
  _physicsCameraInfo = buildScene(" camera physics", _physicsCameraData, false);
}

qenNxScene* qenRoom::shipScene() {
  if (!_physicsInfo) initPhysics();
  return _physicsInfo.get();
}

qenNxScene* qenRoom::cameraScene() {
  if (!_physicsCameraInfo) initCameraCollisions();
  return _physicsCameraInfo.get();
}

void qenRoom::setShipsCollide(bool on) {
  _shipsCollide = on;
  if (_physicsInfo) _physicsInfo->setShipsCollide(on);
}

bool qenRoom::canAddToPhysics(const igAABox* box, const igMatrix44f& matrix) {
  qenNxScene* scene = shipScene();
  return scene ? scene->canAdd(box, matrix) : true;
}

bool qenRoom::canAddSphere(float radius, const igMatrix44f& matrix) {
  qenNxScene* scene = shipScene();
  return scene ? scene->canAddSphere(radius, matrix) : true;
}

bool qenRoom::findCollision(const igVec3f& from, const igVec3f& to, igVec3f& hit) {
  return findCollision(shipScene(), from, to, hit);
}

bool qenRoom::findCollision(qenNxScene* scene, const igVec3f& from, const igVec3f& to, igVec3f& hit) {
  return scene ? scene->findCollision(from, to, hit, true) : false;
}

bool qenRoom::findCameraCollision(const igVec3f& from, const igVec3f& to, igVec3f& hit) {
  return findCollision(cameraScene(), from, to, hit);
}

bool qenRoom::addClickableBox(qenNxActor* actor, const igAABox* box) {
  qenNxScene* scene = cameraScene();
  return scene ? scene->addClickableBox(actor, box) : false;
}

bool qenRoom::addClickableHull(qenNxActor* actor, CPackedData* packet) {
  qenNxScene* scene = cameraScene();
  return scene ? scene->addClickableHull(actor, packet) : false;
}

bool qenRoom::addClickableHull(qenNxActor* actor, uint64_t meshId) {
  qenNxScene* scene = cameraScene();
  return scene ? scene->addClickableHull(actor, meshId) : false;
}

bool qenRoom::addClickableCapsule(qenNxActor* actor, const igVec3f& size) {
  qenNxScene* scene = cameraScene();
  return scene ? scene->addClickableCapsule(actor, size) : false;
}

bool qenRoom::removeClickable(qenNxActor* actor) {
  qenNxScene* scene = cameraScene();
  return scene && actor ? scene->removeActor(actor) : false;
}

qenZoneObject* qenRoom::findObjectCollision(const igVec3f& from, const igVec3f& to, bool all) {
  qenNxScene* scene = cameraScene();
  if (scene == nullptr) return nullptr;
  const auto* actor = qenNxZoneActor::dynamicCast(scene->findClosestActor(from, to, !all, false));
  return actor ? actor->getZoneObject() : nullptr;
}

void qenRoom::activatePhysicsActor(int32_t index, bool on) {
  if (qenNxScene* scene = shipScene()) scene->activateActor(index, on);
}

void qenRoom::activateCameraActor(int32_t index, bool on) {
  if (qenNxScene* scene = cameraScene()) scene->activateActor(index, on);
}

// --- players -------------------------------------------------------------------------------------

void qenRoom::incrementPlayerCount() {
  if (++_playerCount != 1) return;
  if (_physicsInfo) _physicsInfo->setPaused(false);
  if (_physicsCameraInfo) _physicsCameraInfo->setPaused(false);
}

void qenRoom::decrementPlayerCount() {
  --_playerCount;
  if (_playerCount == 0 && canPauseWhenNoPlayers()) {
    if (_physicsInfo) _physicsInfo->setPaused(true);
    if (_physicsCameraInfo) _physicsCameraInfo->setPaused(true);
  } else if (_playerCount < 0) {
    NETBASE_LOG(LogSevError, Log::Room, "player count went negative :(");
    // A count left below zero would keep the next player from resuming the scenes.
    _playerCount = 0;
  }
}

IG_IMPLEMENT_CLASS(qenRoomList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRoom))
IG_NO_FIELDS(qenRoomList)

// --- the room data cache -------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenRoomDataCache, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenRoomPlacerList, qenExtraPlacerList, qenPatrolRouteList))
void qenRoomDataCache::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(placers);
  IG_F(extraPlacers);
  IG_F(patrolRoutes);
}

IG_IMPLEMENT_CLASS(qenRoomDataCacheList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRoomDataCache))
IG_NO_FIELDS(qenRoomDataCacheList)

qenRoomDataCache* qenRoomDataCacheList::getRoomDataCache(const char* name) const {
  if (name == nullptr || name[0] == '\0') return nullptr;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenRoomDataCache* cache = get(i);
    if (cache != nullptr && room::sameName(cache->getName(), name)) return cache;
  }
  return nullptr;
}

void qenRoomDataCacheList::cacheRoomData(const char* roomFile, const char* name, const char* roomInfoFile) {
  const std::string roomPath = MakeFullRoomPath(roomFile) + ".Room";
  const std::string modPath = MakeFullPath("data\\World\\Rooms", roomFile) + "\\" + room::text(roomInfoFile);
  igSmartPointer<qenRoom> loaded = qenRoom::readFromFile(roomPath.c_str(), modPath.c_str());
  if (!loaded) return;
  igSmartPointer<qenRoomDataCache> cache = qenRoomDataCache::_instantiateRef();
  cache->setName(name);
  cache->setPlacers(loaded->getPlacers());
  cache->setPatrolRoutes(loaded->getPatrolRoutes());
  if (qenRoomMod* mod = loaded->getRoomMod()) cache->setExtraPlacers(mod->getExtraPlacers());
  append(cache.get());
}

void qenRoomDataCacheList::initRoomCache(qenEncounter* encounter) {
  removeAll();
  qenRoomEntryList* entries = encounter ? encounter->getRoomEntries() : nullptr;
  if (entries == nullptr) return;
  for (int32_t i = 0; i < entries->getCount(); ++i) {
    if (qenRoomEntry* entry = entries->get(i))
      cacheRoomData(entry->getRoomFile(), entry->getName(), entry->getRoomInfoFile());
  }
}

}  // namespace Zez::Qen
