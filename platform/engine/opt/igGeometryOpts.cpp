#include "platform/engine/opt/igGeometryOpts.h"

#include <algorithm>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/opt/igMeshTools.h"
#include "platform/engine/scene/igSceneNodes.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igStripTriangles, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
void igStripTriangles::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cacheSize).def(24);
  IG_F(stitchStrips).def(false);
  IG_F(keepOrder).def(false);
}

igMetaObject* igStripTriangles::getVisitedObjectMeta() { return igGeometryAttr::getClassMetaSafe(); }
bool igStripTriangles::visitor(igObject*) { return true; }

IG_IMPLEMENT_CLASS(igSplitGeometries, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
void igSplitGeometries::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxIndexCount).def(kMaxSixteenBit);
}

igMetaObject* igSplitGeometries::getVisitedObjectMeta() { return igGeometry::getClassMetaSafe(); }

bool igSplitGeometries::configure(int32_t) {
  // Pieces of fewer than one triangle, or past 16 bits, cannot be made.
  _maxIndexCount = std::clamp(_maxIndexCount, 3, kMaxSixteenBit);
  return true;
}

namespace splitGeometries {

// One piece: the faces [firstFace, endFace) of the mesh over their own vertices.
igSmartPointer<igGeometryAttr> makePiece(const igGeometryAttr* original, const igTriangleMesh& mesh, int32_t firstFace,
                                         int32_t endFace) {
  igTriangleMesh piece;
  piece.vertices = mesh.vertices;
  piece.indices.assign(mesh.indices.begin() + 3 * firstFace, mesh.indices.begin() + 3 * endFace);
  if (!igMeshTools::optimizeInplace(piece, igMeshTools::kOptimizeCompact, nullptr)) return {};
  auto copy = igSmartPointer<igGeometryAttr>(igGeometryAttr::dynamicCast(original->copyShallow().get()));
  if (!copy || !igMeshTools::toGeometryAttr(piece, copy.get())) return {};
  return copy;
}

}  // namespace splitGeometries

bool igSplitGeometries::visitor(igObject* object) {
  igGeometry* geometry = igGeometry::dynamicCast(object);
  if (!geometry || !geometry->getAttributes()) return true;
  const int32_t maxCorners = std::clamp(_maxIndexCount, 3, kMaxSixteenBit) / 3 * 3;
  bool changed = false;
  bool all = true;
  auto rebuilt = igSmartPointer<igAttrList>::adopt(igAttrList::_instantiate());
  for (int32_t a = 0; a < geometry->getAttrCount(); ++a) {
    igAttr* attr = geometry->getAttr(a);
    igGeometryAttr* ga = igGeometryAttr::dynamicCast(attr);
    const igVertexArray* va = ga ? ga->getVertexArray() : nullptr;
    const int64_t corners =
        ga ? static_cast<int64_t>(igGeometryAttr::getVertexCountFor(ga->getPrimitiveType(), ga->getPrimitiveCount()))
           : 0;
    const bool tooBig = va && (corners > maxCorners || va->getVertexCount() > kMaxSixteenBit);
    if (!tooBig) {
      rebuilt->append(attr);
      continue;
    }
    igTriangleMesh mesh;
    const char* failure = nullptr;
    if (!igMeshTools::fromGeometryAttr(ga, mesh, &failure)) {
      printf("igSplitGeometries: geometry %s not split: %s\n", geometry->getName() ? geometry->getName() : "", failure);
      rebuilt->append(attr);
      all = false;
      continue;
    }
    // Faces go into the current piece until its corners or distinct vertices would pass the limits.
    // Pieces keep both counts below 65535, so their index arrays are 16-bit.
    const int32_t pieceCorners = std::min(maxCorners, kMaxSixteenBit - 1) / 3 * 3;
    const int32_t keptBefore = rebuilt->getCount();
    std::vector<int32_t> seenIn(static_cast<size_t>(mesh.getVertexCount()), -1);
    int32_t pieceStart = 0, pieceNumber = 0, pieceVertices = 0;
    const int32_t faces = mesh.getFaceCount();
    for (int32_t f = 0; f <= faces; ++f) {
      bool close = f == faces;
      if (!close) {
        int32_t added = 0;
        for (int k = 0; k < 3; ++k)
          if (seenIn[mesh.indices[3 * f + k]] != pieceNumber) ++added;
        close = 3 * (f - pieceStart + 1) > pieceCorners || pieceVertices + added > kMaxSixteenBit - 1;
      }
      if (close && f > pieceStart) {
        auto piece = splitGeometries::makePiece(ga, mesh, pieceStart, f);
        if (!piece) {
          // Keep the original rather than half of it.
          rebuilt->setCount(keptBefore);
          rebuilt->append(attr);
          all = false;
          break;
        }
        rebuilt->append(piece.get());
        pieceStart = f;
        ++pieceNumber;
        pieceVertices = 0;
      }
      if (f == faces) break;
      for (int k = 0; k < 3; ++k) {
        int32_t& mark = seenIn[mesh.indices[3 * f + k]];
        if (mark != pieceNumber) {
          mark = pieceNumber;
          ++pieceVertices;
        }
      }
    }
    changed = true;
  }
  if (changed) geometry->setAttrs(rebuilt.get());
  return all;
}

}  // namespace Core
}  // namespace Zez
