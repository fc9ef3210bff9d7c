#pragma once
// What a traversal writes for drawing: drawables (geometry over vertex and index arrays) and
// display lists (attributes and draws in the order they are executed).
// Primitive types: 0 points, 1 lines, 2 line strips, 3 triangles, 4 triangle strips,
// 5 triangle fans.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/render/igAttr.h"
#include "platform/engine/scene/igVertexArray.h"

namespace Zez {
inline namespace Core {

enum igPrimitiveType : int32_t {
  IG_PRIMITIVE_POINTS = 0,
  IG_PRIMITIVE_LINES = 1,
  IG_PRIMITIVE_LINE_STRIP = 2,
  IG_PRIMITIVE_TRIANGLES = 3,
  IG_PRIMITIVE_TRIANGLE_STRIP = 4,
  IG_PRIMITIVE_TRIANGLE_FAN = 5
};

class igDrawableAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igDrawableAttr, igVisualAttribute)
};

class igGeometryAttr : public igDrawableAttr {
  IG_DECLARE_CLASS(igGeometryAttr, igDrawableAttr)

 public:
  IG_FIELD(igSmartPointer<igVertexArray>, vertexArray);
  IG_FIELD(igSmartPointer<igIndexArray>, indexArray);
  IG_FIELD(int32_t, primitiveType);
  IG_FIELD(int32_t, primitiveCount);
  IG_FIELD(int32_t, offset);  // first vertex (or index) drawn
  IG_FIELD(int32_t, vertexRangeStart);
  IG_FIELD(int32_t, vertexRangeCount);
  IG_FIELD(igSmartPointer<igIntList>, primitiveLengths);  // per strip or fan, when several
  IG_FIELD(bool, deviceBound);                            // arrays copied to a device
  IG_GETSET(vertexArray, VertexArray)
  IG_GETSET(indexArray, IndexArray)
  IG_GETSET(primitiveType, PrimitiveType)
  IG_GETSET(primitiveCount, PrimitiveCount)
  IG_GETSET(offset, Offset)
  IG_GETSET(primitiveLengths, PrimitiveLengths)
  IG_GET(deviceBound, DeviceBound)

  void setPrimitives(int32_t type, int32_t count, int32_t offset);
  void setVertexRange(int32_t start, int32_t count);
  // Vertices (or indices) the primitives use.
  static int32_t getVertexCountFor(int32_t type, int32_t primitives);
  // Drops device copies of the arrays.
  void reset() { _deviceBound = false; }
  void bindToContext() { _deviceBound = true; }
  // Draws with the context's current state.
  void apply(igVisualContext* context) override;
};

class igGeometryAttrList : public igTObjectList<igGeometryAttr> {
  IG_DECLARE_CLASS(igGeometryAttrList, igTObjectList<igGeometryAttr>)
};

class igDisplayListAttr : public igVisualAttribute {
  IG_DECLARE_CLASS(igDisplayListAttr, igVisualAttribute)

 public:
  IG_FIELD(igSmartPointer<igAttrList>, attrList);
  igAttrList* getAttrList() const { return _attrList.get(); }
  int32_t getCount() const { return _attrList ? _attrList->getCount() : 0; }
  void append(igAttr* attr);
  void removeAll();
  // Executes the list on the context.
  void apply(igVisualContext* context) override;
};

// Edits over whole geometry.
class igVertexArrayHelper {
 public:
  // Turns a plain triangle list into an indexed one: equal vertices become one, and a 16-bit
  // (32-bit past 65,535 vertices) index array is attached. False when the attribute is not a
  // triangle list without indices.
  static bool reindexTriangles(igGeometryAttr* geometry);
  // Gives the vertex array normals (format bit 1) averaged over the triangles each vertex
  // belongs to; false without positions or triangles.
  static bool createNormals(igGeometryAttr* geometry);
};

}  // namespace Core
}  // namespace Zez
