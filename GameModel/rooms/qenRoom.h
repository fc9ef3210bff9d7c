#pragma once
// A room of a zone: one connected area its zone objects stand in, read from an engine scene
// file. It holds its map extent, placers, patrol routes and navigation mesh, the stored data of
// two physics scenes (ships, and camera and picking) that it builds on first use, and the
// modification read with it. A room kind that tracks neighbours owns a world map and answers it
// from getWorldMap; this base keeps none.
#include <cstdint>

#include "GameModel/navigation/qenNavMesh.h"
#include "GameModel/physics/qenNxScene.h"
#include "GameModel/rooms/qenPatrolRoute.h"
#include "GameModel/rooms/qenPlacerMod.h"
#include "GameModel/rooms/qenRoomPlacer.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igInfo.h"
#include "platform/engine/math/igMath.h"

class CPackedData;

namespace Zez::Qen {

class qenEncounter;
class qenNxActor;
class qenRoom;
class qenWorldMap;
class qenZoneObject;

// The changes a room's modification file makes to it.
class qenRoomMod : public igObject {
  IG_DECLARE_CLASS(qenRoomMod, igObject)

 public:
  IG_FIELD(igSmartPointer<qenPlacerModList>, modList);
  IG_FIELD(igSmartPointer<qenExtraPlacerList>, extraPlacers);
  IG_FIELD(igSmartPointer<qenSoundModList>, soundModList);
  IG_FIELD(igSmartPointer<qenParticleModList>, particleModList);
  IG_FIELD(igSmartPointer<qenAttachPropModList>, attachPropList);  // kept in file order

  IG_GET(modList, ModList)
  IG_GET(extraPlacers, ExtraPlacers)
  IG_GET(soundModList, SoundModList)
  IG_GET(particleModList, ParticleModList)
  IG_GET(attachPropList, AttachPropList)

  // Each list's application to the room; false when one of its entries failed.
  bool addExtraPlacers(qenRoom* room, bool flag);
  bool modifyPlacers(qenRoom* room);
  bool modifySounds(qenRoom* room);
  bool modifyParticles(qenRoom* room);
  bool modifyProps(qenRoom* room);
  // Records the placer indices of the sound and particle mods again.
  void fixPlacerIDs(qenRoom* room);
};

class qenRoom : public igInfo {
  IG_DECLARE_CLASS(qenRoom, igInfo)

 public:
  IG_FIELD(float, mapWidth);
  IG_FIELD(float, mapHeight);
  IG_FIELD(float, mapOriginX);
  IG_FIELD(float, mapOriginZ);
  IG_FIELD(igSmartPointer<qenRoomPlacerList>, placers);
  IG_FIELD(igSmartPointer<qenPatrolRouteList>, patrolRoutes);
  IG_FIELD(igSmartPointer<qenNavMesh>, navMesh);
  IG_FIELD(igSmartPointer<igCharList>, physicsData);  // the ship scene's stored objects
  IG_FIELD(igSmartPointer<qenNxScene>, physicsInfo);  // the ship scene, made on first use
  IG_FIELD(igSmartPointer<qenRoomMod>, roomMod);
  IG_FIELD(igSmartPointer<igCharList>, physicsCameraData);
  IG_FIELD(igSmartPointer<qenNxScene>, physicsCameraInfo);  // the camera scene, made on first use
  IG_FIELD(int32_t, playerCount);
  IG_FIELD(bool, shipsCollide);
  IG_FIELD(uint32_t, roomId);
  IG_FIELD(igStringRef, musicThemeOverride);

  IG_GET(mapWidth, MapWidth)
  IG_GET(mapHeight, MapHeight)
  IG_GET(mapOriginX, MapOriginX)
  IG_GET(mapOriginZ, MapOriginZ)
  IG_GET(placers, Placers)
  IG_GET(patrolRoutes, PatrolRoutes)
  qenNavMesh* getNavMesh() const { return _navMesh.get(); }
  void setNavMesh(qenNavMesh* mesh) { _navMesh = mesh; }
  IG_GET(physicsData, PhysicsData)
  void setPhysicsData(igCharList* data) { _physicsData = data; }
  IG_GET(physicsInfo, PhysicsInfo)
  IG_GET(physicsCameraData, PhysicsCameraData)
  void setPhysicsCameraData(igCharList* data) { _physicsCameraData = data; }
  IG_GET(physicsCameraInfo, PhysicsCameraInfo)
  qenRoomMod* getRoomMod() const { return _roomMod.get(); }
  void setRoomMod(qenRoomMod* mod) { _roomMod = mod; }
  IG_GET(playerCount, PlayerCount)
  IG_GET(shipsCollide, ShipsCollide)
  IG_GETSET(roomId, RoomId)
  IG_GETSET(musicThemeOverride, MusicThemeOverride)

  // --- operations in slot order -----------------------------------------------------------------
  virtual qenWorldMap* getWorldMap() { return nullptr; }
  // The placer's index becomes the number of placers before it.
  virtual void addPlacer(qenRoomPlacer* placer);
  // The other placers keep their indices.
  virtual void removePlacer(qenRoomPlacer* placer);
  // Loads the extra placer's file and adds the placer; none (logged) when the file has none.
  virtual igSmartPointer<qenRoomPlacer> addExtraPlacer(qenExtraPlacer* extra, bool flag);
  // The room's engine name, or "" when it has none.
  virtual const char* getEntryName() const;
  // True when the segment hits the room's camera geometry (hit point written).
  virtual bool findCameraCollision(const igVec3f& from, const igVec3f& to, igVec3f& hit);
  // The zone object whose clickable actor the segment meets first; `all` also takes static ones.
  virtual qenZoneObject* findObjectCollision(const igVec3f& from, const igVec3f& to, bool all);
  virtual bool canPauseWhenNoPlayers() { return true; }

  // --- loading ----------------------------------------------------------------------------------
  // The room the engine file holds first, with its modification read; none for anything else.
  static igSmartPointer<qenRoom> readFromFile(const char* roomPath, const char* modPath);
  // Reads the modification file beside `path` (its extension replaced by ".modinfo").
  void loadRoomMod(const char* path);
  bool init();
  bool initPlacers();
  bool initPatrolRoutes();
  // Drops the mesh's raw bytes once the mesh is built.
  void releaseIntermediateData();

  // --- placers and routes -----------------------------------------------------------------------
  qenRoomPlacer* getPlacer(const char* name) const;
  qenRoomPlacer* getPlacer(int index) const;
  qenExtraPlacer* findExtraPlacer(const char* name) const;
  qenPatrolRoute* getPatrolRoute(const char* name) const;
  igVec3f getPosFromNav(const cNavPosition& position);
  // Each placer's actor is the scene's actor named "Placer_" and the placer's name.
  void fixUpPlacerActors(qenNxScene* scene);

  // --- physics ----------------------------------------------------------------------------------
  void initPhysics();
  void initCameraCollisions();
  // Kept for the ship scene, which gets it now if it exists, else when it is made.
  void setShipsCollide(bool on);
  // True when nothing is in the way, and while there is no ship scene.
  bool canAddToPhysics(const igAABox* box, const igMatrix44f& matrix);
  bool canAddSphere(float radius, const igMatrix44f& matrix);
  bool findCollision(const igVec3f& from, const igVec3f& to, igVec3f& hit);
  static bool findCollision(qenNxScene* scene, const igVec3f& from, const igVec3f& to, igVec3f& hit);
  bool addClickableBox(qenNxActor* actor, const igAABox* box);
  bool addClickableHull(qenNxActor* actor, CPackedData* packet);
  bool addClickableHull(qenNxActor* actor, uint64_t meshId);
  bool addClickableCapsule(qenNxActor* actor, const igVec3f& size);
  // Takes a clickable shape out of the camera scene; false when it was not there.
  bool removeClickable(qenNxActor* actor);
  void activatePhysicsActor(int32_t index, bool on);
  void activateCameraActor(int32_t index, bool on);

  // --- players ----------------------------------------------------------------------------------
  // The first player in resumes the scenes; the last one out pauses them where the room allows.
  void incrementPlayerCount();
  void decrementPlayerCount();

  void userRelease() override;

 private:
  // Builds a scene from its stored data; none when the library gives no scene.
  igSmartPointer<qenNxScene> buildScene(const char* suffix, igSmartPointer<igCharList>& data, bool ships);
  qenNxScene* shipScene();
  qenNxScene* cameraScene();
};

class qenRoomList : public igTObjectList<qenRoom> {
  IG_DECLARE_CLASS(qenRoomList, igTObjectList<qenRoom>)
};

// One room of an encounter as a server caches it: the lists are the room's own, not copies.
class qenRoomDataCache : public igObject {
  IG_DECLARE_CLASS(qenRoomDataCache, igObject)

 public:
  IG_FIELD(igStringRef, name);  // the room entry's name
  IG_FIELD(igSmartPointer<qenRoomPlacerList>, placers);
  IG_FIELD(igSmartPointer<qenExtraPlacerList>, extraPlacers);
  IG_FIELD(igSmartPointer<qenPatrolRouteList>, patrolRoutes);

  IG_GETSET(name, Name)
  qenRoomPlacerList* getPlacers() const { return _placers.get(); }
  void setPlacers(qenRoomPlacerList* list) { _placers = list; }
  qenExtraPlacerList* getExtraPlacers() const { return _extraPlacers.get(); }
  void setExtraPlacers(qenExtraPlacerList* list) { _extraPlacers = list; }
  qenPatrolRouteList* getPatrolRoutes() const { return _patrolRoutes.get(); }
  void setPatrolRoutes(qenPatrolRouteList* list) { _patrolRoutes = list; }
};

class qenRoomDataCacheList : public igTObjectList<qenRoomDataCache> {
  IG_DECLARE_CLASS(qenRoomDataCacheList, igTObjectList<qenRoomDataCache>)

 public:
  // None for a missing or empty name; else the first cache of that name, ignoring case.
  qenRoomDataCache* getRoomDataCache(const char* name) const;
  // Reads the room and its modification and caches them under `name`; nothing when the room
  // cannot be read.
  void cacheRoomData(const char* roomFile, const char* name, const char* roomInfoFile);
  // One cache per room entry of the encounter, the old ones dropped first.
  void initRoomCache(qenEncounter* encounter);
};

}  // namespace Zez::Qen
