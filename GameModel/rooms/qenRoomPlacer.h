#pragma once
// A placer: a named, placed thing of a room (a transform, an optional volume, whether it starts
// active) and, while its room is loaded, its index in the room's placer list, its navigation
// position, its physics actor and, for a collideable placer, the path-finding agent of its
// footprint that makes it an obstacle. The hooks through which triggers, mods and props tell the
// placer about themselves do nothing here; the client's placer draws and dresses itself in them.
#include <cstdint>
#include <vector>

#include "GameModel/navigation/cNavPosition.h"
#include "GameModel/triggers/qenTrigger.h"
#include "platform/engine/core/igInfo.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"
#include "platform/engine/math/igVolume.h"
#include "platform/pathfinding/iPathEngine.h"

namespace Zez::Qen {

class qenRoom;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRoomPlacer : public igInfo {
  IG_DECLARE_CLASS(qenRoomPlacer, igInfo)

 public:
  IG_FIELD(bool, activeByDefault);
  IG_FIELD(igMatrix44f, matrix);
  IG_FIELD(igVec3f, spawn);
  IG_FIELD(igSmartPointer<igVolume>, boundingVolume);  // room space
  IG_FIELD(bool, collideable);
  IG_FIELD(int32_t, actorID);  // index in the room's ship scene; -1 none
  IG_FIELD(uint32_t, ID);      // index in the room's placer list
  IG_FIELD(cNavPosition, navPosition);
  IG_FIELD(bool, active);
  IG_FIELD_RAW(iAgent*, navAgent);  // the footprint agent, made on first activation
  IG_FIELD(float, volumeRadius);
  IG_FIELD(bool, useNavPosition);
  IG_FIELD_ARRAY(igVec3f, corners, 8);  // the box corners in the placer's own frame

  IG_GETSET(activeByDefault, ActiveByDefault)
  igMatrix44f& getMatrix() { return _matrix; }
  const igMatrix44f& getMatrix() const { return _matrix; }
  const igVec3f& getSpawn() const { return _spawn; }
  igVolume* getBoundingVolume() const { return _boundingVolume.get(); }
  void setBoundingVolume(igVolume* volume) { _boundingVolume = volume; }
  IG_GETSET(collideable, Collideable)
  IG_GETSET(actorID, ActorID)
  IG_GETSET(ID, ID)
  cNavPosition getNavPosition() const { return _navPosition; }
  IG_GET(active, Active)
  iAgent* getNavAgent() const { return _navAgent; }
  IG_GETSET(volumeRadius, VolumeRadius)
  IG_GETSET(useNavPosition, UseNavPosition)
  const igVec3f& getCorner(int index) const { return _corners[index]; }
  float getPosX() const { return _matrix.m[3][0]; }
  float getPosY() const { return _matrix.m[3][1]; }
  float getPosZ() const { return _matrix.m[3][2]; }

  // --- operations in slot order -----------------------------------------------------------------
  virtual igVec3f getPosition() const { return _matrix.getTranslation(); }
  virtual void addTriggerName(const char*) {}
  virtual void addTriggerMarker(qenTrigger::MarkerType) {}
  virtual void addTriggerRadius(float) {}
  virtual void setPropFilename(const char*) {}
  // Moves the placer; an active one is switched off and on again at its new place.
  virtual void setTransform(const igMatrix44f* matrix, qenRoom* room);
  virtual void getUnOffsetTransformMatrix(igMatrix44f* out) const;
  // Sizes the enclosing sphere, then activates the placer or switches its actor off.
  virtual bool init(qenRoom* room);
  virtual void show(qenRoom*) {}
  virtual void hide(qenRoom*) {}

  // --- activity ---------------------------------------------------------------------------------
  void activate(qenRoom* room);
  void deactivate(qenRoom* room);

  // --- geometry ---------------------------------------------------------------------------------
  void initNavPosition(qenRoom* room);
  void fixNavPosition(qenRoom* room);
  void initCorners();
  void clearNavAgent();
  float getRotation() const;

  // The first placer of an engine scene file, its corners computed, then moved by `transform`
  // and renamed `name` when those are given; none when the file holds no placer first.
  static igSmartPointer<qenRoomPlacer> readFromFile(const char* path, const char* name, const igMatrix44f* transform);

  void userRelease() override;

 private:
  // The agent's shape, made on the first activation of a collideable placer; none when the
  // volume gives no footprint.
  iShape* makeFootprint(qenRoom* room, igVec3f& point, cNavPosition& nav);
  void computeNavPosition(qenRoom* room);
};

class qenRoomPlacerList : public igTObjectList<qenRoomPlacer> {
  IG_DECLARE_CLASS(qenRoomPlacerList, igTObjectList<qenRoomPlacer>)
};

// The convex hull of an even number (at least 4) of points by gift wrapping: from the lowest
// point (the rightmost among equals), counter-clockwise, each step taking the point at the
// smallest angle from the last edge. Empty when the count is refused or a step finds no point.
std::vector<igVec2f> qenPlacerConvexHull(const std::vector<igVec2f>& points);

}  // namespace Zez::Qen
