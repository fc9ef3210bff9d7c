#include "platform/pathfinding/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qpath {

namespace geometry {
int64_t cross(const Point& o, const Point& a, const Point& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
}  // namespace geometry

void Polygon::updateBounds() {
  minX = minY = std::numeric_limits<int64_t>::max();
  maxX = maxY = std::numeric_limits<int64_t>::min();
  for (const Point& p : points) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
}

bool Polygon::containsStrictly(int64_t x, int64_t y) const {
  if (points.size() < 3 || x <= minX || x >= maxX || y <= minY || y >= maxY) return false;
  const Point p{x, y};
  for (size_t i = 0; i < points.size(); ++i)
    if (geometry::cross(points[i], points[(i + 1) % points.size()], p) <= 0) return false;
  return true;
}

Polygon convexHull(std::vector<Point> points) {
  std::sort(points.begin(), points.end(),
            [](const Point& a, const Point& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  Polygon hull;
  if (points.size() < 3) {
    hull.points = points;
    hull.updateBounds();
    return hull;
  }
  std::vector<Point> h(points.size() * 2);
  size_t k = 0;
  for (const Point& p : points) {
    while (k >= 2 && geometry::cross(h[k - 2], h[k - 1], p) <= 0) --k;
    h[k++] = p;
  }
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && geometry::cross(h[k - 2], h[k - 1], points[i]) <= 0) --k;
    h[k++] = points[i];
  }
  h.resize(k - 1);
  hull.points = std::move(h);
  hull.updateBounds();
  return hull;
}

bool isConvexAroundOrigin(const std::vector<Point>& vertices) {
  const size_t n = vertices.size();
  if (n < 3) return false;
  int sign = 0;
  const Point origin{0, 0};
  for (size_t i = 0; i < n; ++i) {
    const Point& a = vertices[i];
    const Point& b = vertices[(i + 1) % n];
    const Point& c = vertices[(i + 2) % n];
    const int64_t turn = geometry::cross(a, b, c);
    const int64_t side = geometry::cross(a, b, origin);
    if (turn == 0 || side == 0) return false;
    const int s = turn > 0 ? 1 : -1;
    if ((side > 0 ? 1 : -1) != s) return false;
    if (sign == 0) sign = s;
    if (s != sign) return false;
  }
  return true;
}

Polygon expandSegment(const Segment& wall, const std::vector<Point>& shape) {
  std::vector<Point> points;
  points.reserve(shape.size() * 2);
  for (const Point& s : shape) {
    points.push_back(Point{wall.x0 - s.x, wall.y0 - s.y});
    points.push_back(Point{wall.x1 - s.x, wall.y1 - s.y});
  }
  return convexHull(std::move(points));
}

Polygon expandAgent(const Point& position, const std::vector<Point>& standing, const std::vector<Point>& moving) {
  std::vector<Point> points;
  points.reserve(standing.size() * moving.size());
  for (const Point& a : standing)
    for (const Point& m : moving) points.push_back(Point{position.x + a.x - m.x, position.y + a.y - m.y});
  return convexHull(std::move(points));
}

bool firstEntry(const Polygon& polygon, const Point& from, const Point& delta, double& t, int32_t& edge) {
  const size_t n = polygon.points.size();
  if (n < 3) return false;
  double enter = 0.0, leave = 1.0;
  int32_t enterEdge = -1;
  int32_t nearestEdge = -1;
  double nearestDepth = -std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < n; ++i) {
    const Point& a = polygon.points[i];
    const Point& b = polygon.points[(i + 1) % n];
    const double ex = double(b.x - a.x), ey = double(b.y - a.y);
    // Inside is to the left of every edge: side > 0.
    const double side = ex * double(from.y - a.y) - ey * double(from.x - a.x);
    const double rate = ex * double(delta.y) - ey * double(delta.x);
    const double length = std::sqrt(ex * ex + ey * ey);
    if (length > 0 && -side / length > nearestDepth) {
      nearestDepth = -side / length;
      nearestEdge = static_cast<int32_t>(i);
    }
    if (rate == 0.0) {
      if (side <= 0.0) return false;
      continue;
    }
    const double crossing = -side / rate;
    if (rate > 0.0) {
      if (crossing > enter || (crossing == enter && side <= 0.0)) {
        enter = crossing;
        enterEdge = static_cast<int32_t>(i);
      }
    } else if (crossing < leave) {
      leave = crossing;
    }
  }
  if (enter >= leave) return false;
  t = enter;
  edge = enterEdge >= 0 ? enterEdge : nearestEdge;
  return true;
}

}  // namespace qpath
