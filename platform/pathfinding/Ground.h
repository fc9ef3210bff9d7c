#pragma once
// The ground of a mesh: integer vertices and triangles, each with a surface type and a
// connection per edge (-1 for an outer edge). A cell is a triangle's index. Locating points
// goes through a uniform grid over the triangles' 2D bounds.
#include <cstdint>
#include <string>
#include <vector>

namespace qpath {

struct Vertex {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
};

struct Triangle {
  int32_t v[3] = {0, 0, 0};
  int32_t surfaceType = 0;
  int32_t connection[3] = {-1, -1, -1};
};

struct Segment {
  int32_t x0, y0, x1, y1;
};

class Ground {
 public:
  // Limits that keep a damaged file from asking for absurd amounts of memory.
  static constexpr uint32_t kMaxVertices = 1u << 22;
  static constexpr uint32_t kMaxTriangles = 1u << 22;
  static constexpr int32_t kMaxCoordinate = 1 << 28;

  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;

  // Checks the indices, completes one-sided connections and builds the look-up grid. False
  // (with the reason) when the data is no usable ground.
  bool build(std::string& error);

  // Readers: false with the reason on damaged input.
  static bool readXml(const char* data, size_t size, Ground& out, std::string& error);
  static bool readTok(const char* data, size_t size, Ground& out, std::string& error);
  // The text names each connection once, on the later of the two triangles.
  std::string writeXml() const;
  std::string writeTok() const;

  int32_t triangleCount() const { return static_cast<int32_t>(triangles.size()); }
  bool validCell(int32_t cell) const { return cell >= 0 && cell < triangleCount(); }
  // Inside or on the edge of the triangle in 2D (degenerate triangles hold nothing).
  bool contains(int32_t cell, int64_t x, int64_t y) const;
  // Height of the triangle's plane at (x, y).
  double heightAt(int32_t cell, double x, double y) const;
  // Calls f(cell) for every triangle whose grid cells overlap the box; a triangle may come more
  // than once.
  template <class F>
  void forTrianglesIn(int64_t minX, int64_t minY, int64_t maxX, int64_t maxY, F&& f) const;
  // The triangle holding (x, y) whose height is nearest z, or -1.
  int32_t locate(int64_t x, int64_t y, double z) const;
  // Any triangle holding (x, y), or -1.
  int32_t locate2D(int64_t x, int64_t y) const;
  // The cell at the end of a straight walk from start; -1 when the walk leaves the ground.
  int32_t cellForEndOfLine(int32_t startCell, int64_t sx, int64_t sy, int64_t ex, int64_t ey) const;
  // Outer edges of the ground.
  const std::vector<Segment>& boundary() const { return _boundary; }
  // Closest point of the triangle to (x, y) in 2D.
  void closestPoint(int32_t cell, double x, double y, double& cx, double& cy) const;

  int64_t minX() const { return _minX; }
  int64_t minY() const { return _minY; }

 private:
  int64_t _minX = 0, _minY = 0, _maxX = 0, _maxY = 0;
  int64_t _cellSize = 1;
  int32_t _gridW = 0, _gridH = 0;
  std::vector<int32_t> _cellStart;
  std::vector<int32_t> _cellItems;
  std::vector<int8_t> _orientation;  // sign of each triangle's 2D area
  std::vector<Segment> _boundary;

  void gridRange(int64_t minX, int64_t minY, int64_t maxX, int64_t maxY, int32_t& gx0, int32_t& gy0, int32_t& gx1,
                 int32_t& gy1) const;
};

template <class F>
void Ground::forTrianglesIn(int64_t minX, int64_t minY, int64_t maxX, int64_t maxY, F&& f) const {
  if (_gridW == 0 || maxX < _minX || maxY < _minY || minX > _maxX || minY > _maxY) return;
  int32_t gx0, gy0, gx1, gy1;
  gridRange(minX, minY, maxX, maxY, gx0, gy0, gx1, gy1);
  for (int32_t gy = gy0; gy <= gy1; ++gy)
    for (int32_t gx = gx0; gx <= gx1; ++gx) {
      const int32_t c = gy * _gridW + gx;
      for (int32_t i = _cellStart[c]; i < _cellStart[c + 1]; ++i) f(_cellItems[i]);
    }
}

}  // namespace qpath
