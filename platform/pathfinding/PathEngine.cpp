// The library's objects behind the interfaces of iPathEngine.h, and its exported entry.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "platform/pathfinding/Geometry.h"
#include "platform/pathfinding/Ground.h"
#include "platform/pathfinding/Preprocess.h"
#include "platform/pathfinding/iPathEngine.h"

namespace qpath {

class Engine;
class Mesh;
class Agent;
class Context;

// Reports go to the handler the caller gave when it asked for the library.
iErrorHandler* g_errorHandler = nullptr;

void reportError(const char* type, const char* description, const char* name = nullptr, const char* value = nullptr) {
  if (g_errorHandler == nullptr) return;
  const char* attributes[] = {name, value, nullptr, nullptr};
  g_errorHandler->handle(type, description, name != nullptr ? attributes : nullptr);
}

class Shape final : public iShape {
 public:
  explicit Shape(std::vector<Point> vertices) : _vertices(std::move(vertices)) {}
  void destroy() override { delete this; }
  int32_t size() const override { return static_cast<int32_t>(_vertices.size()); }
  void vertex(int32_t index, int32_t& x, int32_t& y) const override {
    if (index < 0 || index >= size()) {
      x = y = 0;
      return;
    }
    x = static_cast<int32_t>(_vertices[static_cast<size_t>(index)].x);
    y = static_cast<int32_t>(_vertices[static_cast<size_t>(index)].y);
  }
  const std::vector<Point>& vertices() const { return _vertices; }

 private:
  std::vector<Point> _vertices;
};

std::vector<Point> verticesOf(const iShape* shape) {
  std::vector<Point> vertices;
  if (shape == nullptr) return vertices;
  for (int32_t i = 0; i < shape->size(); ++i) {
    int32_t x = 0, y = 0;
    shape->vertex(i, x, y);
    vertices.push_back(Point{x, y});
  }
  return vertices;
}

// Everything a mesh knows, shared with the agents and contexts made on it so each can be
// destroyed in any order.
struct MeshState {
  Ground ground;
  std::map<const iShape*, std::unique_ptr<CollisionPreprocess>> collision;
  std::map<const iShape*, std::unique_ptr<PathfindPreprocess>> pathfind;

  // Preprocess is kept by shape handle; a handle that was destroyed and reused for other
  // vertices does not inherit it.
  template <class P>
  static bool heldFor(const std::map<const iShape*, std::unique_ptr<P>>& table, const iShape* shape) {
    auto it = table.find(shape);
    return it != table.end() && it->second->shape == verticesOf(shape);
  }

  const CollisionPreprocess& collisionFor(const iShape* shape) { return collisionFor(shape, verticesOf(shape)); }
  const CollisionPreprocess& collisionFor(const iShape* shape, const std::vector<Point>& vertices) {
    auto& slot = collision[shape];
    if (!slot || slot->shape != vertices) {
      // Asked before it was made: made now, so queries never answer from nothing.
      slot = std::make_unique<CollisionPreprocess>();
      slot->generate(ground, vertices);
    }
    return *slot;
  }
};

class CollisionInfo final : public iCollisionInfo {
 public:
  CollisionInfo(const Segment& line, iAgent* agent) : _line(line), _agent(agent) {}
  void destroy() override { delete this; }
  void getCollidingLine(int32_t* coords) const override {
    coords[0] = _line.x0;
    coords[1] = _line.y0;
    coords[2] = _line.x1;
    coords[3] = _line.y1;
  }
  iAgent* getCollidingAgent() const override { return _agent; }

 private:
  Segment _line;
  iAgent* _agent;
};

class Path final : public iPath {
 public:
  Path(std::vector<cPosition> positions, std::vector<int32_t> connections)
      : _positions(std::move(positions)), _connections(std::move(connections)) {}
  void destroy() override { delete this; }
  int32_t size() const override { return static_cast<int32_t>(_positions.size()); }
  cPosition position(int32_t index) const override {
    return index >= 0 && index < size() ? _positions[static_cast<size_t>(index)] : cPosition{};
  }
  const cPosition* getPositionArray() const override { return _positions.empty() ? nullptr : _positions.data(); }
  const int32_t* getConnectionIndexArray() const override {
    return _connections.empty() ? nullptr : _connections.data();
  }
  uint32_t getLength() const override {
    double length = 0.0;
    for (size_t i = 1; i < _positions.size(); ++i)
      length +=
          std::hypot(double(_positions[i].x) - _positions[i - 1].x, double(_positions[i].y) - _positions[i - 1].y);
    return static_cast<uint32_t>(length);
  }

 private:
  std::vector<cPosition> _positions;
  std::vector<int32_t> _connections;
};

class Context final : public iCollisionContext {
 public:
  explicit Context(std::shared_ptr<MeshState> state) : _state(std::move(state)) {}
  void destroy() override;
  void addAgent(iAgent* agent) override;
  void removeAgent(iAgent* agent) override;
  bool includes(const iAgent* agent) const override;
  int32_t getNumberOfAgents() const override { return static_cast<int32_t>(_agents.size()); }
  // The regions the moving shape may not enter because of the context's agents but one.
  void obstructions(const std::vector<Point>& moving, const iAgent* except, std::vector<Polygon>& out,
                    std::vector<Agent*>& owners) const;
  void forget(Agent* agent) { _agents.erase(std::remove(_agents.begin(), _agents.end(), agent), _agents.end()); }

 private:
  std::shared_ptr<MeshState> _state;
  std::vector<Agent*> _agents;
};

class Agent final : public iAgent {
 public:
  Agent(std::shared_ptr<MeshState> state, iShape* shape, const cPosition& position)
      : _state(std::move(state)), _shape(shape), _shapeVertices(verticesOf(shape)), _position(position) {}
  void destroy() override {
    for (Context* context : _contexts) context->forget(this);
    delete this;
  }
  iShape* getShape() const override { return _shape; }
  cPosition getPosition() const override { return _position; }
  void moveTo(const cPosition& position) override { _position = position; }
  iCollisionInfo* firstCollisionTo(iCollisionContext* context, int32_t x, int32_t y, int32_t& cell) const override;
  const std::vector<Point>& shapeVertices() const { return _shapeVertices; }
  void joined(Context* context) { _contexts.push_back(context); }
  void left(Context* context) {
    _contexts.erase(std::remove(_contexts.begin(), _contexts.end(), context), _contexts.end());
  }

 private:
  std::shared_ptr<MeshState> _state;
  iShape* _shape;
  std::vector<Point> _shapeVertices;
  cPosition _position;
  std::vector<Context*> _contexts;
};

bool Context::includes(const iAgent* agent) const {
  for (const Agent* a : _agents)
    if (static_cast<const iAgent*>(a) == agent) return true;
  return false;
}

void Context::destroy() {
  for (Agent* agent : _agents) agent->left(this);
  delete this;
}

void Context::addAgent(iAgent* agent) {
  auto* a = static_cast<Agent*>(agent);
  if (a == nullptr || includes(a)) return;
  _agents.push_back(a);
  a->joined(this);
}

void Context::removeAgent(iAgent* agent) {
  auto* a = static_cast<Agent*>(agent);
  if (a == nullptr || !includes(a)) return;
  forget(a);
  a->left(this);
}

void Context::obstructions(const std::vector<Point>& movingVertices, const iAgent* except, std::vector<Polygon>& out,
                           std::vector<Agent*>& owners) const {
  for (Agent* agent : _agents) {
    if (static_cast<const iAgent*>(agent) == except) continue;
    const cPosition p = agent->getPosition();
    out.push_back(expandAgent(Point{p.x, p.y}, agent->shapeVertices(), movingVertices));
    owners.push_back(agent);
  }
}

// The first obstruction of a move, with the line and the agent that was hit.
iCollisionInfo* firstCollisionOf(MeshState& state, const iShape* shape, const std::vector<Point>& vertices,
                                 iCollisionContext* context, const iAgent* except, const cPosition& from, int32_t x,
                                 int32_t y) {
  std::vector<Polygon> extra;
  std::vector<Agent*> owners;
  if (context != nullptr) static_cast<const Context*>(context)->obstructions(vertices, except, extra, owners);
  const CollisionPreprocess& collision = state.collisionFor(shape, vertices);
  Hit hit;
  if (!collision.firstHit(Point{from.x, from.y}, Point{x, y}, extra, hit)) return nullptr;
  const size_t walls = collision.walls.size();
  iAgent* agent =
      hit.obstruction >= static_cast<int32_t>(walls) ? owners[static_cast<size_t>(hit.obstruction) - walls] : nullptr;
  return new CollisionInfo(hit.line, agent);
}

iCollisionInfo* Agent::firstCollisionTo(iCollisionContext* context, int32_t x, int32_t y, int32_t& cell) const {
  cell = _state->ground.cellForEndOfLine(_position.cell, _position.x, _position.y, x, y);
  return firstCollisionOf(*_state, _shape, _shapeVertices, context, this, _position, x, y);
}

class Mesh final : public iMesh {
 public:
  explicit Mesh(Ground ground) : _state(std::make_shared<MeshState>()) { _state->ground = std::move(ground); }
  void destroy() override { delete this; }

  const Ground& ground() const { return _state->ground; }

  int32_t getNumberOf3DFaces() const override { return ground().triangleCount(); }
  void get3DFaceVertex(int32_t face, int32_t corner, int32_t& x, int32_t& y, float& height) const override {
    x = y = 0;
    height = 0.0f;
    if (!ground().validCell(face) || corner < 0 || corner > 2) return;
    const Vertex& v = ground().vertices[static_cast<size_t>(ground().triangles[static_cast<size_t>(face)].v[corner])];
    x = v.x;
    y = v.y;
    height = static_cast<float>(v.z);
  }
  int32_t get3DFaceAttribute(int32_t face, int32_t attribute) const override {
    if (!ground().validCell(face) || attribute != 0) return -1;
    return ground().triangles[static_cast<size_t>(face)].surfaceType;
  }

  cPosition positionFor3DPoint(const int32_t* point) const override {
    return cPosition{point[0], point[1], ground().locate(point[0], point[1], point[2])};
  }
  cPosition positionNear3DPoint(const int32_t* point, int32_t horizontalRange, int32_t verticalRange) const override;
  bool positionIsValid(const cPosition& position) const override {
    return ground().contains(position.cell, position.x, position.y);
  }
  float heightAtPositionF(const cPosition& position) const override {
    return static_cast<float>(ground().heightAt(position.cell, position.x, position.y));
  }
  float heightAtPositionWithPrecision(const cPosition& position, float precisionX, float precisionY) const override {
    return static_cast<float>(
        ground().heightAt(position.cell, double(position.x) + precisionX, double(position.y) + precisionY));
  }
  int32_t getSurfaceType(const cPosition& position) const override {
    return ground().validCell(position.cell) ? ground().triangles[static_cast<size_t>(position.cell)].surfaceType : -1;
  }
  int32_t getCellForEndOfLine(const cPosition& start, int32_t endX, int32_t endY) const override {
    return ground().cellForEndOfLine(start.cell, start.x, start.y, endX, endY);
  }

  bool shapeCanCollide(const iShape* shape) const override { return MeshState::heldFor(_state->collision, shape); }
  bool shapeCanPathfind(const iShape* shape) const override { return MeshState::heldFor(_state->pathfind, shape); }
  void generateCollisionPreprocessFor(iShape* shape, const char* const*) override {
    if (shape == nullptr) return;
    auto preprocess = std::make_unique<CollisionPreprocess>();
    preprocess->generate(ground(), verticesOf(shape));
    _state->collision[shape] = std::move(preprocess);
  }
  void generatePathfindPreprocessFor(iShape* shape, const char* const*) override {
    if (shape == nullptr) return;
    auto preprocess = std::make_unique<PathfindPreprocess>();
    preprocess->generate(ground(), _state->collisionFor(shape));
    _state->pathfind[shape] = std::move(preprocess);
  }
  void releaseAllPreprocessFor(iShape* shape) override {
    _state->collision.erase(shape);
    _state->pathfind.erase(shape);
  }
  void saveCollisionPreprocessFor(iShape* shape, iOutputStream* stream) const override {
    auto it = _state->collision.find(shape);
    if (it == _state->collision.end() || stream == nullptr) return;
    const std::string bytes = it->second->save();
    stream->put(bytes.data(), static_cast<uint32_t>(bytes.size()));
  }
  void savePathfindPreprocessFor(iShape* shape, iOutputStream* stream) const override {
    auto it = _state->pathfind.find(shape);
    if (it == _state->pathfind.end() || stream == nullptr) return;
    const std::string bytes = it->second->save();
    stream->put(bytes.data(), static_cast<uint32_t>(bytes.size()));
  }
  bool loadCollisionPreprocessFor(iShape* shape, const char* data, uint32_t size) override {
    auto preprocess = std::make_unique<CollisionPreprocess>();
    if (shape == nullptr || !preprocess->load(data, size, verticesOf(shape))) {
      reportError("NonFatal", "collision preprocess could not be loaded", "bytes", std::to_string(size).c_str());
      return false;
    }
    _state->collision[shape] = std::move(preprocess);
    return true;
  }
  bool loadPathfindPreprocessFor(iShape* shape, const char* data, uint32_t size) override {
    auto preprocess = std::make_unique<PathfindPreprocess>();
    if (shape == nullptr || !shapeCanCollide(shape) || !preprocess->load(data, size, verticesOf(shape))) {
      reportError("NonFatal", "pathfind preprocess could not be loaded", "bytes", std::to_string(size).c_str());
      return false;
    }
    _state->pathfind[shape] = std::move(preprocess);
    return true;
  }
  void saveGround(const char* format, bool, iOutputStream* stream) const override {
    if (stream == nullptr || format == nullptr) return;
    const std::string bytes = std::strcmp(format, "xml") == 0 ? ground().writeXml() : ground().writeTok();
    stream->put(bytes.data(), static_cast<uint32_t>(bytes.size()));
  }

  iCollisionContext* newContext() override { return new Context(_state); }
  iAgent* placeAgent(iShape* shape, const cPosition& position) override {
    return shape != nullptr ? new Agent(_state, shape, position) : nullptr;
  }

  bool testPointCollision(iShape* shape, iCollisionContext* context, const cPosition& position) const override {
    if (!positionIsValid(position)) return true;
    std::vector<Polygon> extra;
    std::vector<Agent*> owners;
    if (context != nullptr)
      static_cast<const Context*>(context)->obstructions(verticesOf(shape), nullptr, extra, owners);
    return _state->collisionFor(shape).pointCollides(Point{position.x, position.y}, extra);
  }
  bool testLineCollision(iShape* shape, iCollisionContext* context, const cPosition& from,
                         const cPosition& to) const override {
    iCollisionInfo* info = firstCollisionOf(*_state, shape, verticesOf(shape), context, nullptr, from, to.x, to.y);
    if (info == nullptr) return false;
    info->destroy();
    return true;
  }
  iCollisionInfo* firstCollision(iShape* shape, iCollisionContext* context, const cPosition& from, int32_t x, int32_t y,
                                 int32_t& cell) const override {
    cell = getCellForEndOfLine(from, x, y);
    return firstCollisionOf(*_state, shape, verticesOf(shape), context, nullptr, from, x, y);
  }
  iPath* findShortestPath(iShape* shape, iCollisionContext* context, const cPosition& from,
                          const cPosition& to) const override;
  iPath* generateCurvedPath(iShape* shape, iPath* basePath, iCollisionContext* context, int32_t startVectorX,
                            int32_t startVectorY, int32_t sectionLength, float turnRatio1,
                            float turnRatio2) const override;
  iPath* constructPath(const cPosition* positions, const int32_t* connectionIndices, int32_t count) const override {
    if (positions == nullptr || count <= 0) return nullptr;
    std::vector<cPosition> copy(positions, positions + count);
    std::vector<int32_t> connections;
    if (connectionIndices != nullptr) connections.assign(connectionIndices, connectionIndices + count);
    return new Path(std::move(copy), std::move(connections));
  }
  iPath* findPathAway(iShape* shape, iCollisionContext* context, const cPosition& start, const cPosition& awayFrom,
                      int32_t distance) const override;
  cPosition findClosestUnobstructedPosition(iShape* shape, iCollisionContext* context, const cPosition& position,
                                            int32_t maximumDistance) const override;

 private:
  std::shared_ptr<MeshState> _state;
};

cPosition Mesh::positionNear3DPoint(const int32_t* point, int32_t horizontalRange, int32_t verticalRange) const {
  const int64_t x = point[0], y = point[1];
  const double z = point[2];
  const double vertical = std::max(0, verticalRange);
  int32_t best = -1;
  double bestGap = std::numeric_limits<double>::infinity();
  ground().forTrianglesIn(x, y, x, y, [&](int32_t t) {
    if (!ground().contains(t, x, y)) return;
    const double gap = std::fabs(ground().heightAt(t, double(x), double(y)) - z);
    if (gap <= vertical && (gap < bestGap || (gap == bestGap && t < best))) {
      bestGap = gap;
      best = t;
    }
  });
  if (best >= 0 || horizontalRange <= 0) return cPosition{point[0], point[1], best};
  // Nothing right here: the nearest point of a triangle within the horizontal range.
  const int64_t h = horizontalRange;
  double bestDistance = std::numeric_limits<double>::infinity();
  cPosition found{point[0], point[1], -1};
  ground().forTrianglesIn(x - h, y - h, x + h, y + h, [&](int32_t t) {
    double cx = 0, cy = 0;
    ground().closestPoint(t, double(x), double(y), cx, cy);
    const double distance = std::hypot(cx - double(x), cy - double(y));
    if (distance > double(h) || distance >= bestDistance) return;
    if (std::fabs(ground().heightAt(t, cx, cy) - z) > vertical) return;
    // The nearest whole point that lies in the triangle.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int64_t px = std::llround(cx) + dx, py = std::llround(cy) + dy;
        if (!ground().contains(t, px, py)) continue;
        const double d = std::hypot(double(px - x), double(py - y));
        if (d < bestDistance) {
          bestDistance = d;
          found = cPosition{static_cast<int32_t>(px), static_cast<int32_t>(py), t};
        }
      }
  });
  return found;
}

iPath* Mesh::findShortestPath(iShape* shape, iCollisionContext* context, const cPosition& from,
                              const cPosition& to) const {
  if (shape == nullptr || !positionIsValid(from) || !positionIsValid(to)) return nullptr;
  std::vector<Polygon> extra;
  std::vector<Agent*> owners;
  if (context != nullptr) static_cast<const Context*>(context)->obstructions(verticesOf(shape), nullptr, extra, owners);
  const CollisionPreprocess& collision = _state->collisionFor(shape);
  const Point start{from.x, from.y}, goal{to.x, to.y};
  if (collision.pointCollides(start, extra) || collision.pointCollides(goal, extra)) return nullptr;
  Hit hit;
  if (!collision.firstHit(start, goal, extra, hit))
    return new Path({from, cPosition{to.x, to.y, ground().cellForEndOfLine(from.cell, from.x, from.y, to.x, to.y)}},
                    {});

  auto& slot = _state->pathfind[shape];
  if (!slot || slot->shape != collision.shape) {
    slot = std::make_unique<PathfindPreprocess>();
    slot->generate(ground(), collision);
  }
  const PathfindPreprocess& graph = *slot;
  // Nodes: the stored corners, the corners round the context's agents, then start and goal.
  std::vector<Point> nodes = graph.nodes;
  const size_t stored = nodes.size();
  for (const Polygon& polygon : extra)
    for (const Point& corner : cornersAround(polygon))
      if (ground().locate2D(corner.x, corner.y) >= 0 && !collision.pointCollides(corner, extra))
        nodes.push_back(corner);
  const size_t startNode = nodes.size(), goalNode = nodes.size() + 1;
  nodes.push_back(start);
  nodes.push_back(goal);
  auto visible = [&](size_t a, size_t b) { return !collision.firstHit(nodes[a], nodes[b], extra, hit); };
  auto distance = [&](size_t a, size_t b) {
    return std::hypot(double(nodes[a].x - nodes[b].x), double(nodes[a].y - nodes[b].y));
  };
  std::vector<double> cost(nodes.size(), std::numeric_limits<double>::infinity());
  std::vector<size_t> previous(nodes.size(), SIZE_MAX);
  std::vector<char> done(nodes.size(), 0);
  using Entry = std::pair<double, size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  cost[startNode] = 0;
  open.push({distance(startNode, goalNode), startNode});
  while (!open.empty()) {
    const size_t node = open.top().second;
    open.pop();
    if (done[node]) continue;
    done[node] = 1;
    if (node == goalNode) break;
    auto relax = [&](size_t next) {
      if (done[next]) return;
      const double c = cost[node] + distance(node, next);
      if (c >= cost[next]) return;
      // Stored links were checked against the walls; agents may stand in the way now.
      if ((node >= stored || next >= stored || !extra.empty()) && !visible(node, next)) return;
      cost[next] = c;
      previous[next] = node;
      open.push({c + distance(next, goalNode), next});
    };
    if (node < stored) {
      for (int32_t next : graph.links[node]) relax(static_cast<size_t>(next));
      for (size_t next = stored; next < nodes.size(); ++next) relax(next);
    } else {
      for (size_t next = 0; next < nodes.size(); ++next)
        if (next != node) relax(next);
    }
  }
  if (!done[goalNode]) return nullptr;
  std::vector<size_t> order;
  for (size_t n = goalNode; n != SIZE_MAX; n = previous[n]) order.push_back(n);
  std::reverse(order.begin(), order.end());
  std::vector<cPosition> positions;
  positions.push_back(from);
  for (size_t i = 1; i < order.size(); ++i) {
    const cPosition& last = positions.back();
    const Point& p = nodes[order[i]];
    positions.push_back(cPosition{static_cast<int32_t>(p.x), static_cast<int32_t>(p.y),
                                  ground().cellForEndOfLine(last.cell, last.x, last.y, p.x, p.y)});
  }
  return new Path(std::move(positions), {});
}

iPath* Mesh::generateCurvedPath(iShape*, iPath* basePath, iCollisionContext*, int32_t, int32_t, int32_t sectionLength,
                                float, float) const {
  // Sections no longer than the given length along the base path; the corners stay as they are.
  if (basePath == nullptr || basePath->size() < 1) return nullptr;
  std::vector<cPosition> positions;
  positions.push_back(basePath->position(0));
  for (int32_t i = 1; i < basePath->size(); ++i) {
    const cPosition a = basePath->position(i - 1), b = basePath->position(i);
    const double length = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
    const int32_t pieces =
        sectionLength > 0 ? static_cast<int32_t>(std::min(1024.0, std::ceil(length / sectionLength))) : 1;
    for (int32_t k = 1; k < pieces; ++k) {
      const int32_t x = a.x + static_cast<int32_t>((double(b.x) - a.x) * k / pieces);
      const int32_t y = a.y + static_cast<int32_t>((double(b.y) - a.y) * k / pieces);
      const cPosition& last = positions.back();
      positions.push_back(cPosition{x, y, ground().cellForEndOfLine(last.cell, last.x, last.y, x, y)});
    }
    positions.push_back(b);
  }
  return new Path(std::move(positions), {});
}

iPath* Mesh::findPathAway(iShape* shape, iCollisionContext* context, const cPosition& start, const cPosition& awayFrom,
                          int32_t distance) const {
  double dx = double(start.x) - awayFrom.x, dy = double(start.y) - awayFrom.y;
  const double length = std::hypot(dx, dy);
  if (length == 0.0) {
    dx = 1.0;
    dy = 0.0;
  } else {
    dx /= length;
    dy /= length;
  }
  // Straight away first, then turning further and further to either side.
  for (int step = 0; step < 16; ++step) {
    const double angle = (step % 2 == 0 ? 1 : -1) * ((step + 1) / 2) * (3.14159265358979 / 8.0);
    const double rx = dx * std::cos(angle) - dy * std::sin(angle), ry = dx * std::sin(angle) + dy * std::cos(angle);
    const int64_t x = start.x + std::llround(rx * distance), y = start.y + std::llround(ry * distance);
    if (std::llabs(x) > Ground::kMaxCoordinate || std::llabs(y) > Ground::kMaxCoordinate) continue;
    const int32_t cell = ground().locate2D(x, y);
    if (cell < 0) continue;
    if (iPath* path = findShortestPath(shape, context, start, cPosition{int32_t(x), int32_t(y), cell})) return path;
  }
  return nullptr;
}

cPosition Mesh::findClosestUnobstructedPosition(iShape* shape, iCollisionContext* context, const cPosition& position,
                                                int32_t maximumDistance) const {
  if (positionIsValid(position) && !testPointCollision(shape, context, position)) return position;
  const int32_t step = std::max(1, maximumDistance / 16);
  for (int32_t radius = step; radius <= maximumDistance; radius += step)
    for (int k = 0; k < 16; ++k) {
      const double angle = k * (3.14159265358979 / 8.0);
      const int64_t x = position.x + std::llround(std::cos(angle) * radius);
      const int64_t y = position.y + std::llround(std::sin(angle) * radius);
      if (std::llabs(x) > Ground::kMaxCoordinate || std::llabs(y) > Ground::kMaxCoordinate) continue;
      const cPosition candidate{static_cast<int32_t>(x), static_cast<int32_t>(y), ground().locate2D(x, y)};
      if (candidate.cell >= 0 && !testPointCollision(shape, context, candidate)) return candidate;
    }
  return cPosition{position.x, position.y, -1};
}

class Engine final : public iPathEngine {
 public:
  const char* const* getVersionAttributes() const override {
    static const char* const attributes[] = {"name", "qpath", "version", "1.0", "formats", "tok xml", nullptr, nullptr};
    return attributes;
  }
  iShape* newShape(int32_t count, const int32_t* coordinates) override {
    if (!shapeIsValid(count, coordinates)) {
      reportError("NonFatal", "shape is not convex round its origin");
      return nullptr;
    }
    std::vector<Point> vertices;
    for (int32_t i = 0; i < count; ++i) vertices.push_back(Point{coordinates[2 * i], coordinates[2 * i + 1]});
    return new Shape(std::move(vertices));
  }
  bool shapeIsValid(int32_t count, const int32_t* coordinates) override {
    if (coordinates == nullptr || count < 3 || count > 1024) return false;
    std::vector<Point> vertices;
    for (int32_t i = 0; i < count; ++i) {
      if (std::abs(int64_t{coordinates[2 * i]}) > (1 << 20) || std::abs(int64_t{coordinates[2 * i + 1]}) > (1 << 20))
        return false;
      vertices.push_back(Point{coordinates[2 * i], coordinates[2 * i + 1]});
    }
    return isConvexAroundOrigin(vertices);
  }
  iMesh* loadMeshFromBuffer(const char* format, const char* data, uint32_t size, const char* const*) override {
    Ground ground;
    std::string error = "unknown format";
    bool loaded = false;
    if (format != nullptr && std::strcmp(format, "xml") == 0)
      loaded = Ground::readXml(data, size, ground, error);
    else if (format != nullptr && std::strcmp(format, "tok") == 0)
      loaded = Ground::readTok(data, size, ground, error);
    if (!loaded) {
      reportError("NonFatal", "mesh could not be loaded", "reason", error.c_str());
      return nullptr;
    }
    return new Mesh(std::move(ground));
  }
  void deleteAllObjects() override { g_errorHandler = nullptr; }
};

}  // namespace qpath

extern "C" __attribute__((visibility("default"))) iPathEngine* DllExport_GetIPathEngine(iErrorHandler* handler) {
  static qpath::Engine engine;
  qpath::g_errorHandler = handler;
  return &engine;
}
