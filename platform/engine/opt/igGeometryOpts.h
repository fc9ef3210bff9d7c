#pragma once
// The engine's own geometry passes.
//  - igStripTriangles: kept for the settings that name it; the device draws triangle lists as
//    fast as strips, so geometry is left as it is.
//  - igSplitGeometries: a triangle list that needs more than 16-bit indices (more corners than
//    _maxIndexCount, or more vertices than a 16-bit index reaches) becomes several, each over
//    its own vertices with a 16-bit index array, in the place of the original.
#include <cstdint>

#include "platform/engine/opt/igOptBase.h"

namespace Zez {
inline namespace Core {

class igStripTriangles : public igOptVisitObject {
  IG_DECLARE_CLASS(igStripTriangles, igOptVisitObject)

 public:
  IG_FIELD(int32_t, cacheSize);  // vertex-cache size strips would be built for
  IG_FIELD(bool, stitchStrips);  // join strips with degenerate triangles
  IG_FIELD(bool, keepOrder);     // keep the triangles' order
  IG_GETSET(cacheSize, CacheSize)
  IG_GETSET(stitchStrips, StitchStrips)
  IG_GETSET(keepOrder, KeepOrder)

  igMetaObject* getVisitedObjectMeta() override;
  bool visitor(igObject* object) override;
};

class igSplitGeometries : public igOptVisitObject {
  IG_DECLARE_CLASS(igSplitGeometries, igOptVisitObject)

 public:
  static constexpr int32_t kMaxSixteenBit = 65535;

  IG_FIELD(int32_t, maxIndexCount);  // corners per piece, at most 65535
  IG_GETSET(maxIndexCount, MaxIndexCount)

  igMetaObject* getVisitedObjectMeta() override;
  // Splits the geometry's attributes that need it; false when one could not be split.
  bool visitor(igObject* object) override;
  bool configure(int32_t which) override;
};

}  // namespace Core
}  // namespace Zez
