#pragma once
// The path-finding library's interfaces, as its callers see them. The library is a shared
// object loaded at run time ("PathEngine", entry DllExport_GetIPathEngine); callers include only
// this header and never link against it.
//
// Units: positions are integer mesh units; a position's cell is the mesh face it lies on (-1 for
// none). Objects are released with their own destroy(), never with delete.
#include <cstdint>

// A position on a mesh; laid out like the game's own navigation position so the two copy.
struct cPosition {
  int32_t x = 0;
  int32_t y = 0;
  int32_t cell = -1;
};

class iMesh;
class iAgent;
class iCollisionContext;

// Receives the bytes the library saves, chunk by chunk.
class iOutputStream {
 public:
  virtual void put(const char* data, uint32_t size) = 0;

 protected:
  ~iOutputStream() = default;
};

// Receives the library's error reports. `attributes` are name/value pairs ending with a null
// name (null when there are none). Answer 0 to continue.
class iErrorHandler {
 public:
  virtual int32_t handle(const char* type, const char* description, const char* const* attributes) = 0;

 protected:
  ~iErrorHandler() = default;
};

// A convex agent shape: integer vertices around the agent's origin.
class iShape {
 public:
  virtual void destroy() = 0;
  virtual int32_t size() const = 0;
  virtual void vertex(int32_t index, int32_t& x, int32_t& y) const = 0;

 protected:
  ~iShape() = default;
};

// The first obstruction met along a line: the boundary line that was hit (x0, y0, x1, y1) and
// the agent that was hit, if any.
class iCollisionInfo {
 public:
  virtual void destroy() = 0;
  virtual void getCollidingLine(int32_t* coords) const = 0;
  virtual iAgent* getCollidingAgent() const = 0;

 protected:
  ~iCollisionInfo() = default;
};

class iPath {
 public:
  virtual void destroy() = 0;
  virtual int32_t size() const = 0;
  virtual cPosition position(int32_t index) const = 0;
  virtual const cPosition* getPositionArray() const = 0;
  // Null when the path was built without them.
  virtual const int32_t* getConnectionIndexArray() const = 0;
  virtual uint32_t getLength() const = 0;

 protected:
  ~iPath() = default;
};

class iAgent {
 public:
  virtual void destroy() = 0;
  virtual iShape* getShape() const = 0;
  virtual cPosition getPosition() const = 0;
  virtual void moveTo(const cPosition& position) = 0;
  // The first collision on the way to (x, y) against the mesh and the context's other agents;
  // the cell of (x, y) is written to `cell`.
  virtual iCollisionInfo* firstCollisionTo(iCollisionContext* context, int32_t x, int32_t y, int32_t& cell) const = 0;

 protected:
  ~iAgent() = default;
};

class iCollisionContext {
 public:
  virtual void destroy() = 0;
  virtual void addAgent(iAgent* agent) = 0;
  virtual void removeAgent(iAgent* agent) = 0;
  virtual bool includes(const iAgent* agent) const = 0;
  virtual int32_t getNumberOfAgents() const = 0;

 protected:
  ~iCollisionContext() = default;
};

class iMesh {
 public:
  virtual void destroy() = 0;

  // Faces: three corners each, with integer x, y and a float height; attribute 0 is the
  // face's surface type.
  virtual int32_t getNumberOf3DFaces() const = 0;
  virtual void get3DFaceVertex(int32_t face, int32_t corner, int32_t& x, int32_t& y, float& height) const = 0;
  virtual int32_t get3DFaceAttribute(int32_t face, int32_t attribute) const = 0;

  // point = x, y, height.
  virtual cPosition positionFor3DPoint(const int32_t* point) const = 0;
  virtual cPosition positionNear3DPoint(const int32_t* point, int32_t horizontalRange, int32_t verticalRange) const = 0;
  virtual bool positionIsValid(const cPosition& position) const = 0;
  virtual float heightAtPositionF(const cPosition& position) const = 0;
  virtual float heightAtPositionWithPrecision(const cPosition& position, float precisionX, float precisionY) const = 0;
  virtual int32_t getSurfaceType(const cPosition& position) const = 0;
  // The cell at the end of a straight line from start, -1 when the line leaves the mesh.
  virtual int32_t getCellForEndOfLine(const cPosition& start, int32_t endX, int32_t endY) const = 0;

  virtual bool shapeCanCollide(const iShape* shape) const = 0;
  virtual bool shapeCanPathfind(const iShape* shape) const = 0;
  virtual void generateCollisionPreprocessFor(iShape* shape, const char* const* options) = 0;
  virtual void generatePathfindPreprocessFor(iShape* shape, const char* const* options) = 0;
  virtual void releaseAllPreprocessFor(iShape* shape) = 0;
  virtual void saveCollisionPreprocessFor(iShape* shape, iOutputStream* stream) const = 0;
  virtual void savePathfindPreprocessFor(iShape* shape, iOutputStream* stream) const = 0;
  // False (nothing kept) when the bytes are damaged or were made for another shape; path-finding
  // preprocess needs the shape's collision preprocess first.
  virtual bool loadCollisionPreprocessFor(iShape* shape, const char* data, uint32_t size) = 0;
  virtual bool loadPathfindPreprocessFor(iShape* shape, const char* data, uint32_t size) = 0;
  // format "tok" or "xml"; `includeMapping` is accepted for both.
  virtual void saveGround(const char* format, bool includeMapping, iOutputStream* stream) const = 0;

  virtual iCollisionContext* newContext() = 0;
  virtual iAgent* placeAgent(iShape* shape, const cPosition& position) = 0;

  virtual bool testPointCollision(iShape* shape, iCollisionContext* context, const cPosition& position) const = 0;
  virtual bool testLineCollision(iShape* shape, iCollisionContext* context, const cPosition& from,
                                 const cPosition& to) const = 0;
  virtual iCollisionInfo* firstCollision(iShape* shape, iCollisionContext* context, const cPosition& from, int32_t x,
                                         int32_t y, int32_t& cell) const = 0;
  virtual iPath* findShortestPath(iShape* shape, iCollisionContext* context, const cPosition& from,
                                  const cPosition& to) const = 0;
  virtual iPath* generateCurvedPath(iShape* shape, iPath* basePath, iCollisionContext* context, int32_t startVectorX,
                                    int32_t startVectorY, int32_t sectionLength, float turnRatio1,
                                    float turnRatio2) const = 0;
  virtual iPath* constructPath(const cPosition* positions, const int32_t* connectionIndices, int32_t count) const = 0;
  virtual iPath* findPathAway(iShape* shape, iCollisionContext* context, const cPosition& start,
                              const cPosition& awayFrom, int32_t distance) const = 0;
  virtual cPosition findClosestUnobstructedPosition(iShape* shape, iCollisionContext* context,
                                                    const cPosition& position, int32_t maximumDistance) const = 0;

 protected:
  ~iMesh() = default;
};

class iPathEngine {
 public:
  // Name/value pairs ending with a null name.
  virtual const char* const* getVersionAttributes() const = 0;
  // `count` vertex pairs; null when they make no convex shape around the origin.
  virtual iShape* newShape(int32_t count, const int32_t* coordinates) = 0;
  virtual bool shapeIsValid(int32_t count, const int32_t* coordinates) = 0;
  // format "tok" or "xml"; null when the bytes are no mesh.
  virtual iMesh* loadMeshFromBuffer(const char* format, const char* data, uint32_t size,
                                    const char* const* options) = 0;
  // Shuts the library down: it reports no more errors. Objects already made stay valid until
  // destroyed.
  virtual void deleteAllObjects() = 0;

 protected:
  ~iPathEngine() = default;
};

// The entry the library exports, and the name callers ask for.
using GetIPathEngineFn = iPathEngine* (*)(iErrorHandler* handler);
inline constexpr const char* kPathEngineLibraryName = "PathEngine";
inline constexpr const char* kPathEngineEntryName = "_DllExport_GetIPathEngine@4";
