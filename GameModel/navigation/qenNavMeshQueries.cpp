// The queries of a loaded navigation mesh: positions from world points, heights, collisions,
// paths, surface types, slides and spawn grid points.
#include <cmath>

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/navigation/qenNavMesh.h"
#include "GameModel/navigation/qenPathEngine.h"
#include "GameModel/navigation/qenSurfaceType.h"
#include "GameModel/world/qenZoneObject.h"
#include "NetBase/logger/Logger.h"

namespace Zez::Qen {

namespace navMeshQueries {
// A world distance in mesh units, at least 1.
int32_t atLeastOne(float worldDistance, float scale) {
  const float d = worldDistance * scale;
  return d < 1.0f ? 1 : static_cast<int32_t>(d);
}
}  // namespace navMeshQueries

void qenNavMesh::toMeshPoint(const igVec3f& world, int32_t* point) const {
  point[0] = static_cast<int32_t>(world.x * _scale);
  point[1] = static_cast<int32_t>(world.z * _scale);
  point[2] = static_cast<int32_t>(world.y * _scale);
}

iAgent* qenNavMesh::placeAgent(iShape* shape, const cNavPosition& position) {
  return _mesh != nullptr ? _mesh->placeAgent(shape, position) : nullptr;
}

void qenNavMesh::moveAgent(iAgent* agent, const cNavPosition& position) {
  if (agent != nullptr) agent->moveTo(position);
}

void qenNavMesh::addAgent(iAgent* agent) {
  if (_collisionContext != nullptr && agent != nullptr) _collisionContext->addAgent(agent);
}

void qenNavMesh::removeAgent(iAgent* agent) {
  if (_collisionContext != nullptr && agent != nullptr) _collisionContext->removeAgent(agent);
}

bool qenNavMesh::testPointCollision(iShape* shape, const cNavPosition& position) {
  return _mesh != nullptr && _mesh->testPointCollision(shape, _collisionContext, position);
}

iCollisionContext* qenNavMesh::testLineCollision(iShape* shape, const cNavPosition& from, const cNavPosition& to) {
  if (_mesh == nullptr) return nullptr;
  return _mesh->testLineCollision(shape, _collisionContext, from, to) ? _collisionContext : nullptr;
}

iCollisionInfo* qenNavMesh::firstCollision(iShape* shape, iCollisionContext* context, const cNavPosition& from,
                                           cNavPosition& to) {
  if (_mesh == nullptr) return nullptr;
  return _mesh->firstCollision(shape, context, from, to.x, to.y, to.cell);
}

iCollisionInfo* qenNavMesh::firstCollisionTo(iAgent* agent, cNavPosition& to) {
  if (_collisionContext == nullptr || agent == nullptr) return nullptr;
  return agent->firstCollisionTo(_collisionContext, to.x, to.y, to.cell);
}

bool qenNavMesh::shapeCanCollide(iShape* shape) { return _mesh != nullptr && _mesh->shapeCanCollide(shape); }

bool qenNavMesh::shapeCanPathfind(iShape* shape) { return _mesh != nullptr && _mesh->shapeCanPathfind(shape); }

int32_t qenNavMesh::getCellForEndOfLine(const cNavPosition& start, float endX, float endY) {
  if (_mesh == nullptr) return -1;
  return _mesh->getCellForEndOfLine(start, toMeshUnits(endX), toMeshUnits(endY));
}

int32_t qenNavMesh::getCellForEndOfLine(const cNavPosition& start, cNavPosition& end) {
  end.cell = _mesh != nullptr ? _mesh->getCellForEndOfLine(start, end.x, end.y) : -1;
  return end.cell;
}

iPath* qenNavMesh::findShortestPath(iShape* shape, const cNavPosition& from, const cNavPosition& to) {
  return _mesh != nullptr ? _mesh->findShortestPath(shape, _collisionContext, from, to) : nullptr;
}

iPath* qenNavMesh::generateCurvedPath(iShape* shape, iPath* path, int32_t startX, int32_t startY, float sectionLength,
                                      float turnRatio1, float turnRatio2) {
  if (_mesh == nullptr) return nullptr;
  return _mesh->generateCurvedPath(shape, path, _collisionContext, startX, startY, toMeshUnits(sectionLength),
                                   turnRatio1, turnRatio2);
}

iPath* qenNavMesh::copyPath(iPath* path) {
  if (_mesh == nullptr || path == nullptr || path->size() < 1) return nullptr;
  return _mesh->constructPath(path->getPositionArray(), nullptr, path->size());
}

iPath* qenNavMesh::findPathAway(iShape* shape, const cNavPosition& start, const cNavPosition& awayFrom,
                                float distance) {
  if (_mesh == nullptr) return nullptr;
  return _mesh->findPathAway(shape, _collisionContext, start, awayFrom, navMeshQueries::atLeastOne(distance, _scale));
}

cNavPosition qenNavMesh::findClosestUnobstructedPoint(iShape* shape, const cNavPosition& position, float maxDistance) {
  if (_mesh == nullptr) return cNavPosition{};
  return _mesh->findClosestUnobstructedPosition(shape, _collisionContext, position,
                                                navMeshQueries::atLeastOne(maxDistance, _scale));
}

cNavPosition qenNavMesh::positionFor3DPoint(const igVec3f& world) {
  if (_mesh == nullptr) return cNavPosition{};
  int32_t point[3];
  toMeshPoint(world, point);
  return _mesh->positionFor3DPoint(point);
}

cNavPosition qenNavMesh::positionNear3DPoint(const igVec3f& world, float horizontalRange, float verticalRange) {
  if (_mesh == nullptr) return cNavPosition{};
  int32_t point[3];
  toMeshPoint(world, point);
  return _mesh->positionNear3DPoint(point, toMeshUnits(horizontalRange), toMeshUnits(verticalRange));
}

igVec3f qenNavMesh::getPosFromNav(const cNavPosition& position) {
  const float height = _mesh != nullptr ? _mesh->heightAtPositionF(position) : 0.0f;
  return igVec3f{static_cast<float>(position.x) / _scale, height / _scale, static_cast<float>(position.y) / _scale};
}

float qenNavMesh::heightAtPositionF(const cNavPosition& position) {
  if (_mesh == nullptr) return 0.0f;
  if (_mesh->positionIsValid(position)) return _mesh->heightAtPositionF(position) / _scale;
  const igVec2f world = position.getPosition2D(this);
  NETBASE_LOG(LogSevError, Log::NavMesh,
              "Nav position (%.0f, %.0f) (cell %ld) in heightAtPositionF is invalid for the current mesh.", world.x,
              world.y, static_cast<long>(position.cell));
  const int32_t point[3] = {position.x, position.y, position.cell};
  const cPosition found = _mesh->positionFor3DPoint(point);
  return found.cell == -1 ? 0.0f : _mesh->heightAtPositionF(found) / _scale;
}

float qenNavMesh::heightAtPositionF(iAgent* agent) {
  return agent != nullptr ? heightAtPositionF(cNavPosition(agent->getPosition())) : 0.0f;
}

float qenNavMesh::heightAtPositionWithPrecision(const cNavPosition& position, float precisionX, float precisionY) {
  if (_mesh == nullptr) return 0.0f;
  if (_mesh->positionIsValid(position))
    return _mesh->heightAtPositionWithPrecision(position, precisionX, precisionY) / _scale;
  const igVec2f world = position.getPosition2D(this);
  NETBASE_LOG(LogSevError, Log::NavMesh,
              "Nav position (%.0f, %.0f) (cell %ld) in heightAtPositionWithPrecision is invalid for the current mesh.",
              world.x, world.y, static_cast<long>(position.cell));
  const int32_t point[3] = {position.x, position.y, position.cell};
  const cPosition found = _mesh->positionFor3DPoint(point);
  return found.cell == -1 ? 0.0f : _mesh->heightAtPositionWithPrecision(found, precisionX, precisionY) / _scale;
}

bool qenNavMesh::positionIsValid(const cNavPosition& position, bool atOrBelowZero) {
  if (_mesh == nullptr || !_mesh->positionIsValid(position)) return false;
  if (!atOrBelowZero) return true;
  const float height = _mesh->heightAtPositionF(position);
  return height <= 0.0f;  // false for NaN as well
}

void qenNavMesh::getPosition(const igVec3f& world, cNavPosition& out, igVec2f* fraction, int32_t horizontalRange,
                             int32_t verticalRange) {
  if (_mesh == nullptr) return;
  int32_t point[3];
  toMeshPoint(world, point);
  const int32_t h = static_cast<int32_t>(static_cast<float>(horizontalRange) * _scale);
  const int32_t v = static_cast<int32_t>(static_cast<float>(verticalRange) * _scale);
  if (fraction != nullptr)
    *fraction = igVec2f{world.x - static_cast<float>(point[0]), world.z - static_cast<float>(point[1])};
  const int32_t n = v > 0 ? static_cast<int32_t>(std::ceil(std::log10(static_cast<double>(v)))) : 0;
  int64_t power = 10;
  for (int32_t i = 2; i <= n; ++i) {
    power = power * 10 > v ? v : power * 10;
    out = _mesh->positionNear3DPoint(point, h, static_cast<int32_t>(power));
    if (_mesh->positionIsValid(out)) return;
  }
  out = _mesh->positionFor3DPoint(point);
  if (_mesh->positionIsValid(out))
    NETBASE_LOG(LogSevInfo, Log::NavMesh, "Found a position near %.2f %.2f %.2f with invalid vertical range.", world.x,
                world.y, world.z);
  else
    NETBASE_LOG(LogSevInfo, Log::NavMesh, "Never found a position near %.2f %.2f %.2f", world.x, world.y, world.z);
}

qenSurfaceType* qenNavMesh::getSurfaceTypeAtPosition(const cNavPosition& position) {
  if (_mesh == nullptr || !_mesh->positionIsValid(position)) {
    NETBASE_LOG(LogSevError, Log::NavMesh, "location is invalid for this nav mesh");
    return nullptr;
  }
  qenSurfaceTypeManager* manager = qenSurfaceTypeManager::getInstance();
  return manager != nullptr ? manager->getSurfaceTypeByID(_mesh->getSurfaceType(position)) : nullptr;
}

qenSurfaceType* qenNavMesh::getSurfaceTypeAtPosition(const igVec3f& world) {
  cNavPosition position(0, 0, -1);
  getPosition(world, position, nullptr, 100, 1000);
  return getSurfaceTypeAtPosition(position);
}

bool qenNavMesh::checkSurfaceType(const cNavPosition& position, qenZoneObject* zoneObject) {
  const qenSurfaceType* type = getSurfaceTypeAtPosition(position);
  if (type == nullptr) return false;
  if (zoneObject == nullptr) return type->checkControlType(qenEnums::ACTOR_NONE);
  if (zoneObject->isPlayer() && !type->getValidForPlayers()) return false;
  return type->checkControlType(zoneObject->getControlType());
}

igVec2f qenNavMesh::slideAgainst(iCollisionInfo* info, const cNavPosition& from, cNavPosition& to, float& outDX,
                                 float& outDY) {
  int32_t line[4] = {};
  if (info != nullptr) info->getCollidingLine(line);
  float dx = static_cast<float>(to.x - from.x);
  float dy = static_cast<float>(to.y - from.y);
  qenPathEngine::slideAgainst(line, from.x, from.y, dx, dy);
  const float ex = static_cast<float>(from.x) + dx;
  const float ey = static_cast<float>(from.y) + dy;
  to.x = static_cast<int32_t>(ex);
  to.y = static_cast<int32_t>(ey);
  outDX = dx / _scale;
  outDY = dy / _scale;
  to.cell = _mesh != nullptr ? _mesh->getCellForEndOfLine(from, to.x, to.y) : -1;
  return igVec2f{ex - static_cast<float>(to.x), ey - static_cast<float>(to.y)};
}

bool qenNavMesh::generateGridPoints(float stepX, float stepZ, igVec3fList* points, int32_t maxPoints) {
  if (_mesh == nullptr || points == nullptr || !(stepX > 0.0f) || !(stepZ > 0.0f)) return true;
  qenSurfaceTypeManager* manager = qenSurfaceTypeManager::getInstance();
  const int32_t faces = _mesh->getNumberOf3DFaces();
  for (int32_t face = 0; face < faces; ++face) {
    const qenSurfaceType* type = manager ? manager->getSurfaceTypeByID(_mesh->get3DFaceAttribute(face, 0)) : nullptr;
    if (type == nullptr || type->getSpawnType() != qenEnums::ACTOR_AVATAR || !type->getValidForPlayers()) continue;
    igVec3f corner[3];
    for (int32_t c = 0; c < 3; ++c) {
      int32_t x = 0, y = 0;
      float height = 0.0f;
      _mesh->get3DFaceVertex(face, c, x, y, height);
      corner[c] = igVec3f{static_cast<float>(x) / _scale, height / _scale, static_cast<float>(y) / _scale};
    }
    const float minX = std::min({corner[0].x, corner[1].x, corner[2].x});
    const float maxX = std::max({corner[0].x, corner[1].x, corner[2].x});
    const float minZ = std::min({corner[0].z, corner[1].z, corner[2].z});
    const float maxZ = std::max({corner[0].z, corner[1].z, corner[2].z});
    const float maxY = std::max({corner[0].y, corner[1].y, corner[2].y});
    for (float x = stepX * std::ceil(minX / stepX); x < maxX; x += stepX) {
      for (float z = stepZ * std::ceil(minZ / stepZ); z < maxZ; z += stepZ) {
        igVec3f hit;
        if (rayTriangleIntersection(igVec3f{x, maxY + 100.0f, z}, igVec3f{0.0f, -1.0f, 0.0f}, corner[0], corner[1],
                                    corner[2], hit))
          points->append(hit);
        if (points->getCount() > maxPoints) {
          points->remove(points->getCount() - 1);
          return false;
        }
      }
    }
  }
  return true;
}

}  // namespace Zez::Qen
