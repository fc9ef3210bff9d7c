#pragma once
// A point on a navigation mesh: two mesh coordinates and the mesh cell holding them (-1 when the
// point is off the mesh). Mesh coordinates are world coordinates times the mesh's scale, cut
// toward zero; the height is not kept, it is asked of the mesh.
#include <cstdint>

#include "platform/engine/math/igMath.h"
#include "platform/pathfinding/iPathEngine.h"

namespace Zez::Qen {

class qenNavMesh;

struct cNavPosition {
  int32_t x = 0;
  int32_t y = 0;
  int32_t cell = -1;

  constexpr cNavPosition() = default;
  constexpr cNavPosition(int32_t x_, int32_t y_, int32_t cell_) : x(x_), y(y_), cell(cell_) {}
  constexpr cNavPosition(const cPosition& p) : x(p.x), y(p.y), cell(p.cell) {}
  constexpr operator cPosition() const { return cPosition{x, y, cell}; }

  constexpr bool operator==(const cNavPosition&) const = default;

  bool isValid() const { return cell != -1; }
  int32_t getCell() const { return cell; }

  // Every conversion takes the mesh whose scale applies; a null mesh means scale 1.
  igVec3f getPosition(const qenNavMesh* mesh) const;
  igVec2f getPosition2D(const qenNavMesh* mesh) const;
  // These two ask the mesh for the height and need one.
  igVec3f getPositionWithHeight(qenNavMesh* mesh) const;
  igVec3f getPositionWithPrecisionAndHeight(qenNavMesh* mesh, const igVec2f& precision) const;

  // The cell is left as it was.
  void setPosition(const igVec3f& p, const qenNavMesh* mesh);
  void setPosition(const igVec2f& p, const qenNavMesh* mesh);
  // Returns what the truncation cut off, in mesh units.
  igVec2f setPositionGetPrecision(const igVec2f& p, const qenNavMesh* mesh);

  // Moves by a world offset (x and z). The offset is divided by the scale here, where
  // setPosition multiplies; the cell becomes the one at the end of the line, asked from the old
  // position (-1 when the line leaves the mesh).
  void add(const igVec3f& offset, qenNavMesh* mesh);

  // Squared distance in world units, truncated.
  int64_t distance2(const qenNavMesh* mesh, const cNavPosition& o) const;
  // Square root of the truncated squared distance, in single precision, truncated.
  int64_t distance(const qenNavMesh* mesh, const cNavPosition& o) const;
};

static_assert(sizeof(cNavPosition) == sizeof(cPosition));

}  // namespace Zez::Qen
