#include "GameModel/rooms/qenRoomPlacer.h"

#include <algorithm>
#include <cmath>

#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/navigation/qenNavMesh.h"
#include "GameModel/navigation/qenPathEngine.h"
#include "GameModel/rooms/qenRoom.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRoomPlacer, GameModel, IG_CONCRETE, IG_DEPENDS(igVolume))
void qenRoomPlacer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(activeByDefault).def(false);
  IG_F(matrix).def(igMatrix44f::identity());
  IG_F(spawn);
  IG_F(boundingVolume);
  IG_F(collideable).def(false);
  IG_F(actorID).def(-1);
  IG_F(ID).def(0u).transient();
  IG_F(navPosition).transient();
  IG_F(active).def(false).transient();
  IG_F(navAgent);
  IG_F(volumeRadius).def(0.0f).transient();
  IG_F(useNavPosition).def(true).transient();
  IG_F(corners).transient();
}

IG_IMPLEMENT_CLASS(qenRoomPlacerList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRoomPlacer))
IG_NO_FIELDS(qenRoomPlacerList)

namespace roomPlacer {

const char* nameOf(const igNamedObject* object) {
  const char* name = object ? object->getName() : nullptr;
  return name ? name : "";
}

const char* roomNameOf(qenRoom* room) { return room ? room->getEntryName() : ""; }

qenNavMesh* meshOf(qenRoom* room) { return room ? room->getNavMesh() : nullptr; }

// The eight corners of a box: bit 0 picks the x bound, bit 1 the y bound, bit 2 the z bound.
void boxCorners(const igAABox& box, igVec3f* out) {
  const igVec3f lo = box.getMin(), hi = box.getMax();
  for (int i = 0; i < 8; ++i) out[i] = igVec3f{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
}

}  // namespace roomPlacer

// --- geometry ------------------------------------------------------------------------------------

std::vector<igVec2f> qenPlacerConvexHull(const std::vector<igVec2f>& points) {
  const size_t n = points.size();
  if (n < 4 || n % 2 != 0) {
    NETBASE_LOG(LogSevAssert, Log::Room, "makeconvex got an invalid number of points");
    return {};
  }
  size_t start = 0;
  for (size_t i = 1; i < n; ++i)
    if (points[i].y < points[start].y || (points[i].y == points[start].y && points[i].x > points[start].x)) start = i;
  std::vector<bool> used(n, false);
  std::vector<size_t> hull{start};
  used[start] = true;
  igVec2f reference{1.0f, 0.0f};
  // Each step adds a new point or ends, so the walk ends within n steps.
  for (size_t step = 0; step <= n; ++step) {
    const igVec2f last = points[hull.back()];
    const bool hasPrevious = hull.size() > 1;
    const igVec2f previous = hasPrevious ? points[hull[hull.size() - 2]] : last;
    float bestAngle = 25.132742f;
    int64_t best = -1;
    for (size_t i = 0; i < n; ++i) {
      const igVec2f p = points[i];
      if (p == last || (hasPrevious && p == previous)) continue;
      const float cosine = (p - last).normalized().dot(reference.normalized());
      const float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f));
      if (angle < bestAngle) {
        bestAngle = angle;
        best = static_cast<int64_t>(i);
      }
    }
    if (best < 0) {
      NETBASE_LOG(LogSevError, Log::Room, "hmm got an index of -1 - why?");
      return {};
    }
    if (used[static_cast<size_t>(best)]) {
      std::vector<igVec2f> out;
      for (size_t index : hull) out.push_back(points[index]);
      return out;
    }
    used[static_cast<size_t>(best)] = true;
    reference = points[static_cast<size_t>(best)] - last;
    hull.push_back(static_cast<size_t>(best));
  }
  return {};
}

void qenRoomPlacer::initCorners() {
  const auto* box = igAABox::dynamicCast(_boundingVolume.get());
  if (box == nullptr) return;
  igVec3f corners[8];
  roomPlacer::boxCorners(*box, corners);
  const igMatrix44f inverse = _matrix.inverse();
  for (int i = 0; i < 8; ++i) _corners[i] = inverse.transformPoint(corners[i]);
}

void qenRoomPlacer::computeNavPosition(qenRoom* room) {
  qenNavMesh* mesh = roomPlacer::meshOf(room);
  if (mesh == nullptr) return;
  cNavPosition position;
  mesh->getPosition(_matrix.getTranslation(), position, nullptr, 200, 100);
  _navPosition = position;
  if (_navPosition.cell == -1)
    NETBASE_LOG(LogSevDetail, Log::NavMesh, "Placer %s in room %s does not have a valid nav position.",
                roomPlacer::nameOf(this), roomPlacer::roomNameOf(room));
}

void qenRoomPlacer::initNavPosition(qenRoom* room) {
  if (_useNavPosition) computeNavPosition(room);
}

void qenRoomPlacer::fixNavPosition(qenRoom* room) {
  if (room != nullptr) computeNavPosition(room);
}

float qenRoomPlacer::getRotation() const { return getYRotation(_matrix); }

void qenRoomPlacer::getUnOffsetTransformMatrix(igMatrix44f* out) const {
  if (out != nullptr) *out = _matrix;
}

void qenRoomPlacer::setTransform(const igMatrix44f* matrix, qenRoom* room) {
  if (matrix != nullptr) _matrix = *matrix;
  fixNavPosition(room);
  if (_active) {
    deactivate(room);
    activate(room);
  }
}

void qenRoomPlacer::clearNavAgent() {
  if (_navAgent == nullptr) return;
  // The agent borrows its shape; the shape goes with it.
  iShape* shape = _navAgent->getShape();
  const bool loaded = qenPathEngine::getInterface() != nullptr;
  qenPathEngine::deleteAgent(_navAgent);
  if (shape != nullptr && loaded) shape->destroy();
}

void qenRoomPlacer::userRelease() {
  clearNavAgent();
  igInfo::userRelease();
}

// --- activity ------------------------------------------------------------------------------------

bool qenRoomPlacer::init(qenRoom* room) {
  _volumeRadius = 0.0f;
  if (_boundingVolume) {
    igVec3f centre;
    _boundingVolume->getBoundingSphere(centre, _volumeRadius);
  }
  if (_activeByDefault)
    activate(room);
  else if (_actorID != -1 && room != nullptr)
    room->activatePhysicsActor(_actorID, false);
  return true;
}

iShape* qenRoomPlacer::makeFootprint(qenRoom* room, igVec3f& point, cNavPosition& nav) {
  qenNavMesh* mesh = roomPlacer::meshOf(room);
  if (const auto* sphere = igSphere::dynamicCast(_boundingVolume.get())) {
    iShape* shape = qenPathEngine::createRegularShape(8, static_cast<int32_t>(sphere->getRadius()));
    point = sphere->getCenter();
    if (mesh != nullptr) mesh->getPosition(point, nav, nullptr, 100, 1000);
    return shape;
  }
  if (_boundingVolume == nullptr || !_boundingVolume->isExactly(igAABox::getClassTypeSafe())) return nullptr;

  igMatrix44f toRoom;
  getUnOffsetTransformMatrix(&toRoom);
  std::vector<igVec2f> footprint;
  float sumX = 0.0f, sumZ = 0.0f, lowest = 0.0f;
  for (int i = 0; i < 8; ++i) {
    const igVec3f corner = toRoom.transformPoint(_corners[i]);
    sumX += corner.x;
    sumZ += corner.z;
    lowest = i == 0 ? corner.y : std::min(lowest, corner.y);
    footprint.push_back(igVec2f{corner.x, corner.z});
  }
  point = igVec3f{sumX / 8.0f, lowest, sumZ / 8.0f};
  if (mesh != nullptr) mesh->getPosition(point, nav, nullptr, 100, 1000);
  if (nav.cell == -1) return nullptr;

  const std::vector<igVec2f> hull = qenPlacerConvexHull(footprint);
  if (hull.empty()) return nullptr;
  // The library wants the outline the other way round, relative to the placed point.
  std::vector<int32_t> coordinates;
  for (auto it = hull.rbegin(); it != hull.rend(); ++it) {
    coordinates.push_back(static_cast<int32_t>(it->x - point.x));
    coordinates.push_back(static_cast<int32_t>(it->y - point.z));
  }
  iShape* shape = qenPathEngine::newShape(static_cast<int32_t>(hull.size()), coordinates.data());
  if (shape == nullptr)
    NETBASE_LOG(LogSevError, Log::Room,
                "Unable to create shape for collidable placer %s.  Make sure the shape is valid and no two points on "
                "the shape are greater than 8191 units apart",
                roomPlacer::nameOf(this));
  return shape;
}

void qenRoomPlacer::activate(qenRoom* room) {
  if (_active) {
    NETBASE_LOG(LogSevWarning, Log::Room, "Placer %s is already active in room %s", roomPlacer::nameOf(this),
                roomPlacer::roomNameOf(room));
    return;
  }
  initNavPosition(room);
  if (_collideable) {
    qenNavMesh* mesh = roomPlacer::meshOf(room);
    if (_navAgent == nullptr) {
      igVec3f point{};
      cNavPosition nav;
      if (iShape* shape = makeFootprint(room, point, nav)) {
        if (nav.cell != -1 && mesh != nullptr) {
          _navAgent = mesh->placeAgent(shape, nav);
        } else {
          NETBASE_LOG(LogSevError, Log::Room, "Invalid nav position for collidable placer %s at (%.0f %.0f %.0f)",
                      roomPlacer::nameOf(this), point.x, point.y, point.z);
        }
        // A shape no agent took would be lost.
        if (_navAgent == nullptr) shape->destroy();
      }
    }
    if (_navAgent != nullptr && mesh != nullptr) mesh->addAgent(_navAgent);
  }
  if (_actorID != -1 && room != nullptr) room->activatePhysicsActor(_actorID, true);
  _active = true;
  NETBASE_LOG(LogSevInfo, Log::Room, "Activating placer %s in room %s", roomPlacer::nameOf(this),
              roomPlacer::roomNameOf(room));
}

void qenRoomPlacer::deactivate(qenRoom* room) {
  if (!_active) {
    NETBASE_LOG(LogSevWarning, Log::Room, "Tried to deactivate placer %s in room %s, which is not active.",
                roomPlacer::nameOf(this), roomPlacer::roomNameOf(room));
    return;
  }
  if (_collideable && _navAgent != nullptr) {
    if (qenNavMesh* mesh = roomPlacer::meshOf(room)) mesh->removeAgent(_navAgent);
  }
  if (_actorID != -1 && room != nullptr) room->activatePhysicsActor(_actorID, false);
  _active = false;
  NETBASE_LOG(LogSevInfo, Log::Room, "Deactivating placer %s in room %s.", roomPlacer::nameOf(this),
              roomPlacer::roomNameOf(room));
}

// --- files ---------------------------------------------------------------------------------------

igSmartPointer<qenRoomPlacer> qenRoomPlacer::readFromFile(const char* path, const char* name,
                                                          const igMatrix44f* transform) {
  igSmartPointer<igInfo> info = loadInfoFromFile(path, nullptr);
  igSmartPointer<qenRoomPlacer> placer(qenRoomPlacer::dynamicCast(info.get()));
  if (!placer) return nullptr;
  placer->initCorners();
  if (transform != nullptr) {
    placer->_matrix = placer->_matrix * *transform;
    if (placer->_boundingVolume) placer->_boundingVolume->transform(*transform);
  }
  if (name != nullptr && name[0] != '\0') placer->setName(name);
  return placer;
}

}  // namespace Zez::Qen
