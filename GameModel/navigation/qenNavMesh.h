#pragma once
// One navigation mesh over the path-finding library: the mesh's bytes, the library's collision
// and path-finding preprocess for the agent shapes (kept as bytes so it is computed once and
// stored with the mesh), two collision contexts, and the queries rooms, avatars and ships ask.
// World to mesh units multiplies by the scale and truncates toward zero; back divides.
#include <cstdint>
#include <cstdio>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/navigation/cNavPosition.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igInfo.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"
#include "platform/pathfinding/iPathEngine.h"

namespace Zez::Qen {

class qenSurfaceType;
class qenShipTypeConstants;
class qenZoneObject;

// Feeds a library save into an open C file.
class qenFileOutputStream : public iOutputStream {
 public:
  explicit qenFileOutputStream(FILE* file) : _file(file) {}
  void put(const char* data, uint32_t size) override;

 private:
  FILE* _file;
};

// Feeds a library save onto the end of a byte list.
class qenCharListOutputStream : public iOutputStream {
 public:
  explicit qenCharListOutputStream(igCharList* list) : _list(list) {}
  void put(const char* data, uint32_t size) override;

 private:
  igCharList* _list;
};

// The saved preprocess of one ship-sized pair of shapes.
class qenShipShapeData : public igObject {
  IG_DECLARE_CLASS(qenShipShapeData, igObject)

 public:
  IG_FIELD(int32_t, radius);
  IG_FIELD(igSmartPointer<igCharList>, collisionData);
  IG_FIELD(igSmartPointer<igCharList>, pathingCollisionData);
  IG_FIELD(igSmartPointer<igCharList>, pathingData);
  IG_FIELD(int32_t, pathingRadius);

  IG_GETSET(radius, Radius)
  IG_GETSET(pathingRadius, PathingRadius)
  IG_GET(collisionData, CollisionData)
  IG_GET(pathingCollisionData, PathingCollisionData)
  IG_GET(pathingData, PathingData)
};

class qenShipShapeDataList : public igTObjectList<qenShipShapeData> {
  IG_DECLARE_CLASS(qenShipShapeDataList, igTObjectList<qenShipShapeData>)
};

// Navigation positions in a list; searches and sorts take a compare function.
class qenNavPositionList : public igTDataList<cNavPosition> {
  IG_DECLARE_CLASS(qenNavPositionList, igTDataList<cNavPosition>)
};

class qenNavMesh : public igObject {
  IG_DECLARE_CLASS(qenNavMesh, igObject)

 public:
  IG_FIELD(igSmartPointer<igCharList>, meshData);
  IG_FIELD(igSmartPointer<igCharList>, collisionShapeData);
  IG_FIELD(igSmartPointer<igCharList>, pathingCollisionShapeData);
  IG_FIELD(igSmartPointer<igCharList>, pathingShapeData);
  IG_FIELD(igSmartPointer<qenShipShapeDataList>, shipShapeData);
  IG_FIELD_RAW(iMesh*, mesh);
  IG_FIELD_RAW(iCollisionContext*, collisionContext);
  IG_FIELD_RAW(iCollisionContext*, cameraCollisionContext);
  IG_FIELD(igSmartPointer<igUnsignedIntList>, surfaceTypesUsed);
  IG_FIELD(float, scale);

  IG_GET(meshData, MeshData)
  IG_GET(collisionShapeData, CollisionShapeData)
  IG_GET(pathingCollisionShapeData, PathingCollisionShapeData)
  IG_GET(pathingShapeData, PathingShapeData)
  IG_GET(shipShapeData, ShipShapeData)
  IG_GET(surfaceTypesUsed, SurfaceTypesUsed)
  IG_GETSET(scale, Scale)
  iMesh* getMesh() const { return _mesh; }
  iCollisionContext* getCollisionContext() const { return _collisionContext; }
  iCollisionContext* getCameraCollisionContext() const { return _cameraCollisionContext; }
  void setMeshData(igCharList* data) { _meshData = data; }
  bool getInitialized() const { return _mesh != nullptr; }

  // --- operations in slot order -----------------------------------------------------------------
  virtual qenSurfaceType* getSurfaceTypeAtPosition(const cNavPosition& position);
  virtual bool positionIsValid(const cNavPosition& position, bool atOrBelowZero);
  virtual void getPosition(const igVec3f& world, cNavPosition& out, igVec2f* fraction, int32_t horizontalRange,
                           int32_t verticalRange);

  // --- loading and saving -----------------------------------------------------------------------
  // Loads the mesh from its bytes and the cached preprocess; with generateMissing, makes and
  // stores what is missing. True when the mesh is (already) loaded.
  bool init(bool generateMissing);
  bool readXML(const char* path);
  bool writeXML(const char* path);
  bool writeToFile(const char* path);
  static igSmartPointer<qenNavMesh> readFromFile(const char* path);

  void loadCollisionInfo(igCharList* bytes, iShape* shape, igCharList* pathBytes, bool warn);
  void saveCollisionInfo(igCharList* bytes, iShape* shape, igCharList* pathBytes);
  void storeShapeData();
  void storeShipShapeData(qenShipTypeConstants* entry, int32_t radius, int32_t pathingRadius,
                          qenEnums::ACTOR_TYPE type);
  qenShipShapeData* findShipShape(int32_t radius, int32_t pathingRadius) const;
  void processShape(qenEnums::ACTOR_TYPE type, iShape* collisionShape, iShape* pathingShape);
  void releaseShapeData();

  void userRelease() override;
  // A copy shares the byte lists and the scale but not the library's mesh and contexts, which
  // only their first owner destroys.
  void userCopyFrom(const igObject* source, igCopyMap* map) override;

  // --- queries ----------------------------------------------------------------------------------
  iAgent* placeAgent(iShape* shape, const cNavPosition& position);
  void moveAgent(iAgent* agent, const cNavPosition& position);
  void addAgent(iAgent* agent);
  void removeAgent(iAgent* agent);
  bool testPointCollision(iShape* shape, const cNavPosition& position);
  iCollisionContext* testLineCollision(iShape* shape, const cNavPosition& from, const cNavPosition& to);
  iCollisionInfo* firstCollision(iShape* shape, iCollisionContext* context, const cNavPosition& from, cNavPosition& to);
  iCollisionInfo* firstCollisionTo(iAgent* agent, cNavPosition& to);
  bool shapeCanCollide(iShape* shape);
  bool shapeCanPathfind(iShape* shape);
  // The end given in world units.
  int32_t getCellForEndOfLine(const cNavPosition& start, float endX, float endY);
  // The end given in mesh units; its cell is stored into it.
  int32_t getCellForEndOfLine(const cNavPosition& start, cNavPosition& end);
  iPath* findShortestPath(iShape* shape, const cNavPosition& from, const cNavPosition& to);
  iPath* generateCurvedPath(iShape* shape, iPath* path, int32_t startX, int32_t startY, float sectionLength,
                            float turnRatio1, float turnRatio2);
  iPath* copyPath(iPath* path);
  iPath* findPathAway(iShape* shape, const cNavPosition& start, const cNavPosition& awayFrom, float distance);
  cNavPosition findClosestUnobstructedPoint(iShape* shape, const cNavPosition& position, float maxDistance);
  cNavPosition positionFor3DPoint(const igVec3f& world);
  cNavPosition positionNear3DPoint(const igVec3f& world, float horizontalRange, float verticalRange);
  igVec3f getPosFromNav(const cNavPosition& position);
  float heightAtPositionF(const cNavPosition& position);
  float heightAtPositionF(iAgent* agent);
  float heightAtPositionWithPrecision(const cNavPosition& position, float precisionX, float precisionY);
  qenSurfaceType* getSurfaceTypeAtPosition(const igVec3f& world);
  bool checkSurfaceType(const cNavPosition& position, qenZoneObject* zoneObject);
  igVec2f slideAgainst(iCollisionInfo* info, const cNavPosition& from, cNavPosition& to, float& outDX, float& outDY);
  bool generateGridPoints(float stepX, float stepZ, igVec3fList* points, int32_t maxPoints);

 private:
  // The mesh point of a world point: (x, z, y) times the scale, truncated.
  void toMeshPoint(const igVec3f& world, int32_t* point) const;
  int32_t toMeshUnits(float worldDistance) const { return static_cast<int32_t>(worldDistance * _scale); }
};

// What a navigation mesh file holds: a named entry with the mesh.
class qenNavMeshInfo : public igInfo {
  IG_DECLARE_CLASS(qenNavMeshInfo, igInfo)

 public:
  IG_FIELD(igSmartPointer<qenNavMesh>, navMesh);

  qenNavMesh* getNavMesh() const { return _navMesh.get(); }
  void setNavMesh(qenNavMesh* mesh) { _navMesh = mesh; }
};

}  // namespace Zez::Qen
