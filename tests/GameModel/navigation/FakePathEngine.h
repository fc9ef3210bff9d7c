#pragma once
// A recording stand-in for the path-finding library: every call is written to a shared log
// and every answer is a plain member a test sets.
#include <algorithm>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "platform/pathfinding/iPathEngine.h"

namespace Zez::Qen::fakePath {

struct Log {
  std::vector<std::string> calls;
  void add(std::string call) { calls.push_back(std::move(call)); }
  bool has(const std::string& call) const;
  int count(const std::string& prefix) const;
};

class Shape final : public iShape {
 public:
  Shape(Log& log, std::vector<int32_t> coordinates) : log(log), coordinates(std::move(coordinates)) {}
  void destroy() override { log.add("shape.destroy"); }
  int32_t size() const override { return static_cast<int32_t>(coordinates.size() / 2); }
  void vertex(int32_t i, int32_t& x, int32_t& y) const override {
    x = coordinates[static_cast<size_t>(2 * i)];
    y = coordinates[static_cast<size_t>(2 * i + 1)];
  }
  Log& log;
  std::vector<int32_t> coordinates;
};

class CollisionInfo final : public iCollisionInfo {
 public:
  CollisionInfo(Log& log, const int32_t* l) : log(log) { std::copy(l, l + 4, line); }
  void destroy() override {
    log.add("info.destroy");
    delete this;
  }
  void getCollidingLine(int32_t* coords) const override { std::copy(line, line + 4, coords); }
  iAgent* getCollidingAgent() const override { return nullptr; }
  Log& log;
  int32_t line[4];
};

class Path final : public iPath {
 public:
  explicit Path(std::vector<cPosition> positions) : positions(std::move(positions)) {}
  void destroy() override { delete this; }
  int32_t size() const override { return static_cast<int32_t>(positions.size()); }
  cPosition position(int32_t i) const override { return positions[static_cast<size_t>(i)]; }
  const cPosition* getPositionArray() const override { return positions.data(); }
  const int32_t* getConnectionIndexArray() const override { return nullptr; }
  uint32_t getLength() const override { return 0; }
  std::vector<cPosition> positions;
};

class Context final : public iCollisionContext {
 public:
  Context(Log& log, std::string name) : log(log), name(std::move(name)) {}
  void destroy() override { log.add(name + ".destroy"); }
  void addAgent(iAgent*) override { log.add(name + ".addAgent"); }
  void removeAgent(iAgent*) override { log.add(name + ".removeAgent"); }
  bool includes(const iAgent*) const override { return false; }
  int32_t getNumberOfAgents() const override { return 0; }
  Log& log;
  std::string name;
};

class Agent final : public iAgent {
 public:
  explicit Agent(Log& log) : log(log) {}
  void destroy() override { log.add("agent.destroy"); }
  iShape* getShape() const override { return nullptr; }
  cPosition getPosition() const override { return position; }
  void moveTo(const cPosition& p) override { position = p; }
  iCollisionInfo* firstCollisionTo(iCollisionContext*, int32_t, int32_t, int32_t& cell) const override {
    cell = 7;
    return nullptr;
  }
  Log& log;
  cPosition position;
};

struct Face {
  int32_t x[3], y[3];
  float height[3];
  int32_t surfaceType;
};

class Mesh final : public iMesh {
 public:
  explicit Mesh(Log& log) : log(log), context1(log, "context1"), context2(log, "context2") {}
  void destroy() override { log.add("mesh.destroy"); }

  int32_t getNumberOf3DFaces() const override { return static_cast<int32_t>(faces.size()); }
  void get3DFaceVertex(int32_t f, int32_t c, int32_t& x, int32_t& y, float& h) const override {
    x = faces[f].x[c];
    y = faces[f].y[c];
    h = faces[f].height[c];
  }
  int32_t get3DFaceAttribute(int32_t f, int32_t) const override { return faces[f].surfaceType; }

  cPosition positionFor3DPoint(const int32_t* p) const override;
  cPosition positionNear3DPoint(const int32_t* p, int32_t h, int32_t v) const override;
  bool positionIsValid(const cPosition& p) const override { return valid ? valid(p) : p.cell >= 0; }
  float heightAtPositionF(const cPosition& p) const override;
  float heightAtPositionWithPrecision(const cPosition& p, float px, float py) const override;
  int32_t getSurfaceType(const cPosition& p) const override {
    return surfaceOfCell.count(p.cell) ? surfaceOfCell.at(p.cell) : -1;
  }
  int32_t getCellForEndOfLine(const cPosition& s, int32_t x, int32_t y) const override;

  bool shapeCanCollide(const iShape* s) const override { return collide.count(s) != 0; }
  bool shapeCanPathfind(const iShape* s) const override { return pathfind.count(s) != 0; }
  void generateCollisionPreprocessFor(iShape* s, const char* const*) override;
  void generatePathfindPreprocessFor(iShape* s, const char* const*) override;
  void releaseAllPreprocessFor(iShape* s) override;
  void saveCollisionPreprocessFor(iShape* s, iOutputStream* out) const override;
  void savePathfindPreprocessFor(iShape* s, iOutputStream* out) const override;
  bool loadCollisionPreprocessFor(iShape* s, const char* d, uint32_t n) override;
  bool loadPathfindPreprocessFor(iShape* s, const char* d, uint32_t n) override;
  void saveGround(const char* format, bool mapping, iOutputStream* out) const override;

  iCollisionContext* newContext() override;
  iAgent* placeAgent(iShape*, const cPosition& p) override;
  bool testPointCollision(iShape*, iCollisionContext*, const cPosition&) const override { return pointCollides; }
  bool testLineCollision(iShape*, iCollisionContext*, const cPosition& from, const cPosition& to) const override {
    return lineTest ? lineTest(from, to) : lineCollides;
  }
  iCollisionInfo* firstCollision(iShape*, iCollisionContext* c, const cPosition& from, int32_t x, int32_t y,
                                 int32_t& cell) const override;
  iPath* findShortestPath(iShape*, iCollisionContext*, const cPosition&, const cPosition&) const override {
    return nullptr;
  }
  iPath* generateCurvedPath(iShape*, iPath*, iCollisionContext*, int32_t sx, int32_t sy, int32_t section, float r1,
                            float r2) const override;
  iPath* constructPath(const cPosition* p, const int32_t* connections, int32_t n) const override;
  iPath* findPathAway(iShape*, iCollisionContext*, const cPosition&, const cPosition&, int32_t distance) const override;
  cPosition findClosestUnobstructedPosition(iShape*, iCollisionContext*, const cPosition& p,
                                            int32_t maximum) const override;

  Log& log;
  mutable Log* constLog = &log;
  std::function<bool(const cPosition&)> valid;
  std::function<cPosition(const int32_t*, int32_t, int32_t)> near;   // answers positionNear3DPoint
  std::function<cPosition(const int32_t*)> at;                       // answers positionFor3DPoint
  std::function<bool(const cPosition&, const cPosition&)> lineTest;  // answers testLineCollision
  std::function<cPosition(const cPosition&)> closest;                // answers findClosestUnobstructedPosition
  std::map<int32_t, float> heightOfCell;
  std::map<int32_t, int32_t> surfaceOfCell;
  int32_t endCell = 3;
  bool pointCollides = false;
  bool lineCollides = false;
  bool hasCollision = false;
  int32_t collisionLine[4] = {0, 0, 0, 0};
  std::map<const iShape*, int> collide, pathfind;
  std::map<const iShape*, std::string> loadedCollision, loadedPathfind;
  std::vector<Face> faces;
  Context context1, context2;
  int contexts = 0;
  Agent agent{log};
};

class Engine final : public iPathEngine {
 public:
  const char* const* getVersionAttributes() const override;
  iShape* newShape(int32_t count, const int32_t* coordinates) override;
  bool shapeIsValid(int32_t, const int32_t*) override { return true; }
  iMesh* loadMeshFromBuffer(const char* format, const char* data, uint32_t size, const char* const*) override;
  void deleteAllObjects() override { log.add("engine.deleteAllObjects"); }

  Log log;
  bool failLoad = false;
  std::vector<std::unique_ptr<Shape>> shapes;
  std::vector<std::unique_ptr<Mesh>> meshes;
  std::string lastLoaded;  // "format:bytes"
};

// Vertices as "x,y x,y ...".
std::string verticesOf(const iShape* shape);

}  // namespace Zez::Qen::fakePath
