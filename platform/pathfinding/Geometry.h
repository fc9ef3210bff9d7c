#pragma once
// Plane geometry in integer mesh units for agent shapes and their obstructions: convex hulls,
// Minkowski sums with a shape, and the first entry of a moving point into a convex polygon.
#include <cstdint>
#include <vector>

#include "platform/pathfinding/Ground.h"

namespace qpath {

struct Point {
  int64_t x = 0;
  int64_t y = 0;
  bool operator==(const Point&) const = default;
};

// A convex polygon, counter-clockwise, with its bounding box.
struct Polygon {
  std::vector<Point> points;
  int64_t minX = 0, minY = 0, maxX = 0, maxY = 0;
  void updateBounds();
  // Strictly inside (touching the outline is not inside).
  bool containsStrictly(int64_t x, int64_t y) const;
};

// Counter-clockwise hull without collinear points.
Polygon convexHull(std::vector<Point> points);
// True when the vertices make a convex polygon with the origin strictly inside.
bool isConvexAroundOrigin(const std::vector<Point>& vertices);
// Where a shape's origin may not go because the shape would overlap the wall.
Polygon expandSegment(const Segment& wall, const std::vector<Point>& shape);
// Where a moving shape's origin may not go because it would overlap a standing one.
Polygon expandAgent(const Point& position, const std::vector<Point>& standing, const std::vector<Point>& moving);

// The first entry of the move from `from` by `delta` into the polygon's interior, as a fraction
// of the move in [0, 1], with the polygon edge that was crossed. A start already inside enters at
// 0 through the edge nearest to it. False when the move never enters.
bool firstEntry(const Polygon& polygon, const Point& from, const Point& delta, double& t, int32_t& edge);

}  // namespace qpath
