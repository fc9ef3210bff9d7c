#pragma once
// What the library keeps per agent shape on a mesh. Collision: the region where the shape's
// origin may not go because of each outer edge. Path finding: the corners round those regions
// that a path may bend at, and which of them see each other. Both save to versioned bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pathfinding/Geometry.h"
#include "platform/pathfinding/Ground.h"

namespace qpath {

// A hit: fraction of the move, the crossed line, and the obstruction's index (walls first, then
// whatever the caller added).
struct Hit {
  double t = 0.0;
  Segment line{0, 0, 0, 0};
  int32_t obstruction = -1;
};

class CollisionPreprocess {
 public:
  std::vector<Point> shape;
  std::vector<Polygon> walls;

  void generate(const Ground& ground, const std::vector<Point>& shapeVertices);
  std::string save() const;
  // False on damaged bytes or bytes made for other shape vertices.
  bool load(const char* data, size_t size, const std::vector<Point>& shapeVertices);

  bool pointCollides(const Point& p, const std::vector<Polygon>& extra) const;
  // The first obstruction on the move from `from` to `to`, if any.
  bool firstHit(const Point& from, const Point& to, const std::vector<Polygon>& extra, Hit& hit) const;

 private:
  int64_t _originX = 0, _originY = 0, _cellSize = 1;
  int32_t _gridW = 0, _gridH = 0;
  std::vector<int32_t> _cellStart, _cellItems;
  mutable std::vector<uint32_t> _stamp;
  mutable uint32_t _query = 0;

  void buildGrid();
};

class PathfindPreprocess {
 public:
  std::vector<Point> shape;
  std::vector<Point> nodes;
  std::vector<std::vector<int32_t>> links;

  void generate(const Ground& ground, const CollisionPreprocess& collision);
  std::string save() const;
  bool load(const char* data, size_t size, const std::vector<Point>& shapeVertices);
};

// Corner points just outside a convex polygon, one per vertex.
std::vector<Point> cornersAround(const Polygon& polygon);

}  // namespace qpath
