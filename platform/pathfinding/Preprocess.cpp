#include "platform/pathfinding/Preprocess.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace qpath {

namespace preprocess {
constexpr char kCollisionMagic[4] = {'Q', 'P', 'C', 'P'};
constexpr char kPathfindMagic[4] = {'Q', 'P', 'P', 'F'};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kMaxPolygonPoints = 1024;
constexpr int64_t kMaxPointCoordinate = int64_t{Ground::kMaxCoordinate} * 2;

void putU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void putPoint(std::string& out, const Point& p) {
  putU32(out, static_cast<uint32_t>(static_cast<int32_t>(p.x)));
  putU32(out, static_cast<uint32_t>(static_cast<int32_t>(p.y)));
}
void putPoints(std::string& out, const std::vector<Point>& points) {
  putU32(out, static_cast<uint32_t>(points.size()));
  for (const Point& p : points) putPoint(out, p);
}

struct Reader {
  const unsigned char* data;
  size_t size;
  size_t pos = 0;
  size_t left() const { return size - pos; }
  bool u32(uint32_t& v) {
    if (left() < 4) return false;
    v = static_cast<uint32_t>(data[pos]) | static_cast<uint32_t>(data[pos + 1]) << 8 |
        static_cast<uint32_t>(data[pos + 2]) << 16 | static_cast<uint32_t>(data[pos + 3]) << 24;
    pos += 4;
    return true;
  }
  bool points(std::vector<Point>& out, uint32_t limit) {
    uint32_t count = 0;
    if (!u32(count) || count > limit || left() / 8 < count) return false;
    out.resize(count);
    for (Point& p : out) {
      uint32_t x = 0, y = 0;
      u32(x);
      u32(y);
      p = Point{static_cast<int32_t>(x), static_cast<int32_t>(y)};
      // Keeps every product of coordinate differences inside 64 bits.
      if (std::llabs(p.x) > kMaxPointCoordinate || std::llabs(p.y) > kMaxPointCoordinate) return false;
    }
    return true;
  }
};

bool header(Reader& r, const char* magic) {
  uint32_t version = 0;
  if (r.size < 8 || std::memcmp(r.data, magic, 4) != 0) return false;
  r.pos = 4;
  return r.u32(version) && version == kVersion;
}
}  // namespace preprocess

// --- collision -------------------------------------------------------------------------------------------

void CollisionPreprocess::generate(const Ground& ground, const std::vector<Point>& shapeVertices) {
  shape = shapeVertices;
  walls.clear();
  for (const Segment& wall : ground.boundary()) walls.push_back(expandSegment(wall, shape));
  buildGrid();
}

std::string CollisionPreprocess::save() const {
  std::string out(preprocess::kCollisionMagic, 4);
  preprocess::putU32(out, preprocess::kVersion);
  preprocess::putPoints(out, shape);
  preprocess::putU32(out, static_cast<uint32_t>(walls.size()));
  for (const Polygon& wall : walls) preprocess::putPoints(out, wall.points);
  return out;
}

bool CollisionPreprocess::load(const char* data, size_t size, const std::vector<Point>& shapeVertices) {
  preprocess::Reader r{reinterpret_cast<const unsigned char*>(data), data ? size : 0};
  std::vector<Point> savedShape;
  uint32_t count = 0;
  if (!preprocess::header(r, preprocess::kCollisionMagic) || !r.points(savedShape, preprocess::kMaxPolygonPoints) ||
      savedShape != shapeVertices || !r.u32(count) || r.left() / 4 < count)
    return false;
  std::vector<Polygon> loaded(count);
  for (Polygon& wall : loaded) {
    // A wall grown by a shape always has an area.
    if (!r.points(wall.points, preprocess::kMaxPolygonPoints) || wall.points.size() < 3) return false;
    wall.updateBounds();
  }
  if (r.left() != 0) return false;
  shape = std::move(savedShape);
  walls = std::move(loaded);
  buildGrid();
  return true;
}

void CollisionPreprocess::buildGrid() {
  _gridW = _gridH = 0;
  _cellStart.assign(1, 0);
  _cellItems.clear();
  _stamp.assign(walls.size(), 0);
  _query = 0;
  if (std::none_of(walls.begin(), walls.end(), [](const Polygon& w) { return !w.points.empty(); })) return;
  int64_t minX = std::numeric_limits<int64_t>::max(), minY = minX;
  int64_t maxX = std::numeric_limits<int64_t>::min(), maxY = maxX;
  for (const Polygon& wall : walls) {
    if (wall.points.empty()) continue;
    minX = std::min(minX, wall.minX);
    minY = std::min(minY, wall.minY);
    maxX = std::max(maxX, wall.maxX);
    maxY = std::max(maxY, wall.maxY);
  }
  const int64_t side =
      std::clamp<int64_t>(static_cast<int64_t>(std::sqrt(static_cast<double>(walls.size()))) * 2, 1, 1024);
  _originX = minX;
  _originY = minY;
  _cellSize = std::max<int64_t>(1, (std::max(maxX - minX, maxY - minY) + side) / side);
  _gridW = static_cast<int32_t>((maxX - minX) / _cellSize + 1);
  _gridH = static_cast<int32_t>((maxY - minY) / _cellSize + 1);
  std::vector<int32_t> counts(static_cast<size_t>(_gridW) * _gridH + 1, 0);
  auto each = [&](const Polygon& wall, auto&& f) {
    if (wall.points.empty()) return;
    for (int64_t gy = (wall.minY - _originY) / _cellSize; gy <= (wall.maxY - _originY) / _cellSize; ++gy)
      for (int64_t gx = (wall.minX - _originX) / _cellSize; gx <= (wall.maxX - _originX) / _cellSize; ++gx)
        f(static_cast<int32_t>(gy * _gridW + gx));
  };
  for (const Polygon& wall : walls) each(wall, [&](int32_t c) { ++counts[c]; });
  _cellStart.assign(counts.size(), 0);
  for (size_t c = 1; c < counts.size(); ++c) _cellStart[c] = _cellStart[c - 1] + counts[c - 1];
  _cellItems.assign(static_cast<size_t>(_cellStart.back()), 0);
  std::vector<int32_t> fill(_cellStart.begin(), _cellStart.end() - 1);
  for (int32_t i = 0; i < static_cast<int32_t>(walls.size()); ++i)
    each(walls[i], [&](int32_t c) { _cellItems[fill[c]++] = i; });
}

bool CollisionPreprocess::pointCollides(const Point& p, const std::vector<Polygon>& extra) const {
  for (const Polygon& other : extra)
    if (other.containsStrictly(p.x, p.y)) return true;
  if (_gridW == 0) return false;
  const int64_t gx = (p.x - _originX) / _cellSize, gy = (p.y - _originY) / _cellSize;
  if (p.x < _originX || p.y < _originY || gx >= _gridW || gy >= _gridH) return false;
  const int32_t c = static_cast<int32_t>(gy * _gridW + gx);
  for (int32_t i = _cellStart[c]; i < _cellStart[c + 1]; ++i)
    if (walls[_cellItems[i]].containsStrictly(p.x, p.y)) return true;
  return false;
}

bool CollisionPreprocess::firstHit(const Point& from, const Point& to, const std::vector<Polygon>& extra,
                                   Hit& hit) const {
  const Point delta{to.x - from.x, to.y - from.y};
  bool found = false;
  auto consider = [&](const Polygon& polygon, int32_t index) {
    if (std::max(from.x, to.x) < polygon.minX || std::min(from.x, to.x) > polygon.maxX ||
        std::max(from.y, to.y) < polygon.minY || std::min(from.y, to.y) > polygon.maxY)
      return;
    double t = 0.0;
    int32_t edge = -1;
    if (!firstEntry(polygon, from, delta, t, edge) || (found && t >= hit.t)) return;
    const Point& a = polygon.points[static_cast<size_t>(edge)];
    const Point& b = polygon.points[(static_cast<size_t>(edge) + 1) % polygon.points.size()];
    hit = Hit{t,
              Segment{static_cast<int32_t>(a.x), static_cast<int32_t>(a.y), static_cast<int32_t>(b.x),
                      static_cast<int32_t>(b.y)},
              index};
    found = true;
  };
  if (_gridW > 0) {
    if (++_query == 0) {
      std::fill(_stamp.begin(), _stamp.end(), 0);
      _query = 1;
    }
    const int64_t x0 = std::clamp<int64_t>((std::min(from.x, to.x) - _originX) / _cellSize, 0, _gridW - 1);
    const int64_t x1 = std::clamp<int64_t>((std::max(from.x, to.x) - _originX) / _cellSize, 0, _gridW - 1);
    const int64_t y0 = std::clamp<int64_t>((std::min(from.y, to.y) - _originY) / _cellSize, 0, _gridH - 1);
    const int64_t y1 = std::clamp<int64_t>((std::max(from.y, to.y) - _originY) / _cellSize, 0, _gridH - 1);
    for (int64_t gy = y0; gy <= y1; ++gy)
      for (int64_t gx = x0; gx <= x1; ++gx) {
        const int32_t c = static_cast<int32_t>(gy * _gridW + gx);
        for (int32_t i = _cellStart[c]; i < _cellStart[c + 1]; ++i) {
          const int32_t wall = _cellItems[i];
          if (_stamp[wall] == _query) continue;
          _stamp[wall] = _query;
          consider(walls[wall], wall);
        }
      }
  }
  for (size_t i = 0; i < extra.size(); ++i) consider(extra[i], static_cast<int32_t>(walls.size() + i));
  return found;
}

// --- path finding ------------------------------------------------------------------------------------------

std::vector<Point> cornersAround(const Polygon& polygon) {
  std::vector<Point> corners;
  const size_t n = polygon.points.size();
  if (n < 3) return corners;
  for (size_t i = 0; i < n; ++i) {
    const Point& prev = polygon.points[(i + n - 1) % n];
    const Point& p = polygon.points[i];
    const Point& next = polygon.points[(i + 1) % n];
    // Outward normals of the two edges at the corner (the polygon runs counter-clockwise).
    double ax = double(p.y - prev.y), ay = -double(p.x - prev.x);
    double bx = double(next.y - p.y), by = -double(next.x - p.x);
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la == 0 || lb == 0) continue;
    double dx = ax / la + bx / lb, dy = ay / la + by / lb;
    const double l = std::hypot(dx, dy);
    if (l == 0) continue;
    dx /= l;
    dy /= l;
    corners.push_back(Point{p.x + static_cast<int64_t>(std::llround(dx * 3.0)) + (dx > 0) - (dx < 0),
                            p.y + static_cast<int64_t>(std::llround(dy * 3.0)) + (dy > 0) - (dy < 0)});
  }
  return corners;
}

void PathfindPreprocess::generate(const Ground& ground, const CollisionPreprocess& collision) {
  shape = collision.shape;
  nodes.clear();
  const std::vector<Polygon> none;
  for (const Polygon& wall : collision.walls)
    for (const Point& corner : cornersAround(wall)) {
      if (ground.locate2D(corner.x, corner.y) < 0 || collision.pointCollides(corner, none)) continue;
      if (std::find(nodes.begin(), nodes.end(), corner) == nodes.end()) nodes.push_back(corner);
    }
  links.assign(nodes.size(), {});
  Hit hit;
  for (size_t a = 0; a < nodes.size(); ++a)
    for (size_t b = a + 1; b < nodes.size(); ++b)
      if (!collision.firstHit(nodes[a], nodes[b], none, hit)) {
        links[a].push_back(static_cast<int32_t>(b));
        links[b].push_back(static_cast<int32_t>(a));
      }
}

std::string PathfindPreprocess::save() const {
  std::string out(preprocess::kPathfindMagic, 4);
  preprocess::putU32(out, preprocess::kVersion);
  preprocess::putPoints(out, shape);
  preprocess::putPoints(out, nodes);
  uint32_t count = 0;
  for (size_t a = 0; a < links.size(); ++a)
    for (int32_t b : links[a]) count += static_cast<size_t>(b) > a;
  preprocess::putU32(out, count);
  for (size_t a = 0; a < links.size(); ++a)
    for (int32_t b : links[a])
      if (static_cast<size_t>(b) > a) {
        preprocess::putU32(out, static_cast<uint32_t>(a));
        preprocess::putU32(out, static_cast<uint32_t>(b));
      }
  return out;
}

bool PathfindPreprocess::load(const char* data, size_t size, const std::vector<Point>& shapeVertices) {
  preprocess::Reader r{reinterpret_cast<const unsigned char*>(data), data ? size : 0};
  std::vector<Point> savedShape, savedNodes;
  uint32_t count = 0;
  if (!preprocess::header(r, preprocess::kPathfindMagic) || !r.points(savedShape, preprocess::kMaxPolygonPoints) ||
      savedShape != shapeVertices || !r.points(savedNodes, 1u << 24) || !r.u32(count) || r.left() / 8 < count)
    return false;
  std::vector<std::vector<int32_t>> savedLinks(savedNodes.size());
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t a = 0, b = 0;
    r.u32(a);
    r.u32(b);
    if (a >= savedNodes.size() || b >= savedNodes.size() || a == b) return false;
    savedLinks[a].push_back(static_cast<int32_t>(b));
    savedLinks[b].push_back(static_cast<int32_t>(a));
  }
  if (r.left() != 0) return false;
  shape = std::move(savedShape);
  nodes = std::move(savedNodes);
  links = std::move(savedLinks);
  return true;
}

}  // namespace qpath
