#pragma once
// What a model may cost at each viewing distance (triangles and draw calls), and the check of
// loaded scene graphs against it, written as a CSV-style table of one line per distance band.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igNamedObject.h"

namespace Zez {
inline namespace Core {
class igNode;
class igNodeList;
}  // namespace Core

namespace Qen {

class qenGraphicsBudget : public igNamedObject {
  IG_DECLARE_CLASS(qenGraphicsBudget, igNamedObject)

 public:
  IG_FIELD(igSmartPointer<igFloatList>, rRanges);  // lower band boundaries, plain distances
  IG_FIELD(igSmartPointer<igIntList>, rMaxTriangles);
  IG_FIELD(igSmartPointer<igIntList>, rMaxDrawCalls);
  IG_GETSET(rRanges, RRanges)
  IG_GETSET(rMaxTriangles, RMaxTriangles)
  IG_GETSET(rMaxDrawCalls, RMaxDrawCalls)

  // The band of the distance; -1 below the first boundary.
  virtual int32_t getRangeIndex(float distance);
  // The budget at the distance; -1 for none.
  virtual int32_t getMaxTriangles(float distance);
  virtual int32_t getMaxDrawCalls(float distance);
  // True when every band is within budget; logs one line per band.
  virtual bool checkGraphicsPerformance(igNode* node);
  virtual bool checkGraphicsPerformance(igNodeList* scenes);

 private:
  int32_t lookup(const igIntList* list, float distance);
};

}  // namespace Qen
}  // namespace Zez
