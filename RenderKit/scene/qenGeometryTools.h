#pragma once
// Building and inspecting geometry, bounding boxes and their outlines, and reading, writing and
// dumping scene files. Used by the client's loaders, map and camera code, developer commands
// and the level-of-detail merging. The shared box maker lives in qenVisualContext.h.
#include <cstdint>
#include <ostream>

#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"

namespace Zez {
inline namespace Core {
class igAABox;
class igAttr;
class igAttrSet;
class igGeometry;
class igGeometryAttr;
class igGroup;
class igNode;
class igNodeList;
class igSceneInfo;
class igVertexArray;
}  // namespace Core

namespace Qen {

// Prints attributes before the dump's own printing is tried.
class IAttrPrinter {
 public:
  virtual ~IAttrPrinter() = default;
  // True when it wrote the attribute.
  virtual bool printAttr(std::ostream& out, igAttr* attr) = 0;
};

// --- geometry ------------------------------------------------------------------------------------
// One geometry attribute over an empty vertex array of the format and an index array of the count.
igSmartPointer<igGeometry> createGeometry(uint32_t vertexFormat, int32_t indexCount);
// Every position of every geometry attribute under the node, in order.
igSmartPointer<igVertexArray> getVerticesFromNode(igNode* node);
igStringRef prettyVertexFormatString(uint32_t vertexFormat);
// Two triangles making a ribbon of the width from a to b, flat against `up`; false (six copies
// of a) when a equals b.
bool convertLineToTriangles(igVec3f corners[6], const igVec3f& a, const igVec3f& b, float width, const igVec3f& up);
// Averages tangents and binormals over vertices sharing position and normal.
void smoothTangentsAndBinormals(igGeometryAttr* attr);
igVec2f computePointUVs(const igVec3f& point, int32_t primitive, igGeometryAttr* attr, int32_t set);
// The vertex whose coordinate in the set is nearest; -1 for an empty array.
int32_t findClosestUVMatch(igVertexArray* vertices, int32_t set, const igVec2f& uv);
igSmartPointer<igGeometryAttr> recolorGeometryWithUvAsColor(igGeometryAttr* attr, int32_t set);
igSmartPointer<igGeometryAttr> recolorGeometryWithOrderAsColor(igGeometryAttr* attr);
bool saveGeometryToIgbWithUvAsColor(igGeometryAttr* attr, int32_t set, const char* fileName);

// --- bounding boxes ------------------------------------------------------------------------------
void removeBoxes(igNode* node);
void computeBoundingBox(igAABox* box, igNodeList* nodes);
void computeBoundingBox(igAABox* box, igNode* node);
// An attribute set drawing the box's twelve edges in the colour (0xAABBGGRR, alpha ignored).
igSmartPointer<igAttrSet> geometryFromBoundingBox(igAABox* box, uint32_t color);
void updateGeometryFromBoundingBox(igSmartPointer<igAttrSet>& set, igAABox* box, uint32_t color);
float getBoxIntersectVolume(const igAABox* a, const igAABox* b);
int32_t boxOnScreen(const igVec3f& min, const igVec3f& max, const igMatrix44f& matrix);
// A cone from a light behind the box (seen along `direction`) that encloses it.
void computeLightCone(float& angle, igVec3f& position, float& farDistance, float& nearDistance, const igAABox* box,
                      const igVec3f& direction, float distanceFactor);

// --- files -----------------------------------------------------------------------------------------
bool saveToIgb(igNode* node, const char* fileName);
igSmartPointer<igSceneInfo> loadFirstSceneInfoFromFile(const char* fileName);
igSmartPointer<igGroup> loadRootFromFile(const char* fileName);
igSmartPointer<igGeometry> getGeometryOutOfFile(const char* fileName);
void unloadGeometry(igNode* node);
bool dumpSceneGraphToFile(igNode* node, const char* fileName, IAttrPrinter* printer);

}  // namespace Qen
}  // namespace Zez
