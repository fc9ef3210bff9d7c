#include "FakePathEngine.h"

#include <algorithm>

namespace Zez::Qen::fakePath {

namespace fakePathEngine {
std::string positionText(const cPosition& p) {
  return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.cell);
}
void put(iOutputStream* out, const std::string& text) { out->put(text.data(), static_cast<uint32_t>(text.size())); }
}  // namespace fakePathEngine

using namespace fakePathEngine;

bool Log::has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

int Log::count(const std::string& prefix) const {
  return static_cast<int>(
      std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

std::string verticesOf(const iShape* shape) {
  std::string text;
  for (int32_t i = 0; i < shape->size(); ++i) {
    int32_t x = 0, y = 0;
    shape->vertex(i, x, y);
    if (!text.empty()) text += ' ';
    text += std::to_string(x) + "," + std::to_string(y);
  }
  return text;
}

cPosition Mesh::positionFor3DPoint(const int32_t* p) const {
  constLog->add("at " + std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]));
  return at ? at(p) : cPosition{p[0], p[1], -1};
}

cPosition Mesh::positionNear3DPoint(const int32_t* p, int32_t h, int32_t v) const {
  constLog->add("near " + std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + " h" +
                std::to_string(h) + " v" + std::to_string(v));
  return near ? near(p, h, v) : cPosition{p[0], p[1], -1};
}

float Mesh::heightAtPositionF(const cPosition& p) const {
  return heightOfCell.count(p.cell) ? heightOfCell.at(p.cell) : 0.0f;
}

float Mesh::heightAtPositionWithPrecision(const cPosition& p, float px, float py) const {
  constLog->add("precision " + std::to_string(px) + "," + std::to_string(py));
  return heightAtPositionF(p);
}

int32_t Mesh::getCellForEndOfLine(const cPosition& s, int32_t x, int32_t y) const {
  constLog->add("endOfLine " + positionText(s) + " to " + std::to_string(x) + "," + std::to_string(y));
  return endCell;
}

void Mesh::generateCollisionPreprocessFor(iShape* s, const char* const*) {
  log.add("generateCollision " + verticesOf(s));
  collide[s] = 1;
}

void Mesh::generatePathfindPreprocessFor(iShape* s, const char* const*) {
  log.add("generatePathfind " + verticesOf(s));
  pathfind[s] = 1;
}

void Mesh::releaseAllPreprocessFor(iShape* s) {
  log.add("release " + verticesOf(s));
  collide.erase(s);
  pathfind.erase(s);
}

void Mesh::saveCollisionPreprocessFor(iShape* s, iOutputStream* out) const {
  constLog->add("saveCollision " + verticesOf(s));
  put(out, "C[" + verticesOf(s) + "]");
}

void Mesh::savePathfindPreprocessFor(iShape* s, iOutputStream* out) const {
  constLog->add("savePathfind " + verticesOf(s));
  put(out, "P[" + verticesOf(s) + "]");
}

bool Mesh::loadCollisionPreprocessFor(iShape* s, const char* d, uint32_t n) {
  log.add("loadCollision " + verticesOf(s) + " " + std::string(d, n));
  collide[s] = 1;
  loadedCollision[s] = std::string(d, n);
  return true;
}

bool Mesh::loadPathfindPreprocessFor(iShape* s, const char* d, uint32_t n) {
  log.add("loadPathfind " + verticesOf(s) + " " + std::string(d, n));
  pathfind[s] = 1;
  loadedPathfind[s] = std::string(d, n);
  return true;
}

void Mesh::saveGround(const char* format, bool mapping, iOutputStream* out) const {
  constLog->add(std::string("saveGround ") + format + (mapping ? " true" : " false"));
  put(out, std::string("ground:") + format);
}

iCollisionContext* Mesh::newContext() {
  log.add("newContext");
  return ++contexts == 1 ? &context1 : &context2;
}

iAgent* Mesh::placeAgent(iShape*, const cPosition& p) {
  log.add("placeAgent " + positionText(p));
  agent.position = p;
  return &agent;
}

iCollisionInfo* Mesh::firstCollision(iShape*, iCollisionContext* c, const cPosition& from, int32_t x, int32_t y,
                                     int32_t& cell) const {
  constLog->add("firstCollision " +
                std::string(c == &context1 ? "context1 "
                            : c            ? "other "
                                           : "none ") +
                positionText(from) + " to " + std::to_string(x) + "," + std::to_string(y));
  cell = endCell;
  return hasCollision ? new CollisionInfo(log, collisionLine) : nullptr;
}

iPath* Mesh::generateCurvedPath(iShape*, iPath*, iCollisionContext*, int32_t sx, int32_t sy, int32_t section, float r1,
                                float r2) const {
  constLog->add("curved " + std::to_string(sx) + "," + std::to_string(sy) + " " + std::to_string(section) + " " +
                std::to_string(r1) + " " + std::to_string(r2));
  return nullptr;
}

iPath* Mesh::constructPath(const cPosition* p, const int32_t* connections, int32_t n) const {
  constLog->add("construct " + std::to_string(n) + (connections ? " with connections" : " without connections"));
  return new Path(std::vector<cPosition>(p, p + n));
}

iPath* Mesh::findPathAway(iShape*, iCollisionContext*, const cPosition&, const cPosition&, int32_t distance) const {
  constLog->add("away " + std::to_string(distance));
  return nullptr;
}

cPosition Mesh::findClosestUnobstructedPosition(iShape*, iCollisionContext*, const cPosition& p,
                                                int32_t maximum) const {
  constLog->add("closest " + std::to_string(maximum));
  return closest ? closest(p) : p;
}

const char* const* Engine::getVersionAttributes() const {
  static const char* const attributes[] = {"build", "7", "", nullptr};
  return attributes;
}

iShape* Engine::newShape(int32_t count, const int32_t* coordinates) {
  shapes.push_back(std::make_unique<Shape>(log, std::vector<int32_t>(coordinates, coordinates + 2 * count)));
  log.add("newShape " + verticesOf(shapes.back().get()));
  return shapes.back().get();
}

iMesh* Engine::loadMeshFromBuffer(const char* format, const char* data, uint32_t size, const char* const*) {
  lastLoaded = std::string(format) + ":" + std::string(data ? data : "", data ? size : 0);
  log.add(std::string("load ") + format);
  if (failLoad) return nullptr;
  meshes.push_back(std::make_unique<Mesh>(log));
  return meshes.back().get();
}

}  // namespace Zez::Qen::fakePath
