#pragma once
// Vertex and index arrays. A vertex array's format word says which components its vertices
// carry: bit 0 position, 1 normal, 2 colour, bits 4-7 blend-weight count, 8-11 blend-index
// count, 16-19 texture-coordinate set count, 20-21 point-sprite coordinate count, 22 binormal,
// 23 tangent, 24 sprite radians. Each component lives in its own list (texture coordinates
// and the multi-valued components set by set: set s of vertex i at s * count + i), so scene
// files keep them as raw blocks and a component can be edited in place.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"

namespace Zez {
inline namespace Core {

enum igVertexFormatBits : uint32_t {
  IG_VERTEX_POSITION = 1u << 0,
  IG_VERTEX_NORMAL = 1u << 1,
  IG_VERTEX_COLOR = 1u << 2,
  IG_VERTEX_BLEND_WEIGHT_SHIFT = 4,
  IG_VERTEX_BLEND_WEIGHT_MASK = 0xFu << 4,
  IG_VERTEX_BLEND_INDEX_SHIFT = 8,
  IG_VERTEX_BLEND_INDEX_MASK = 0xFu << 8,
  IG_VERTEX_TEXCOORD_SHIFT = 16,
  IG_VERTEX_TEXCOORD_MASK = 0xFu << 16,
  IG_VERTEX_POINT_SPRITE_SHIFT = 20,
  IG_VERTEX_POINT_SPRITE_MASK = 0x3u << 20,
  IG_VERTEX_BINORMAL = 1u << 22,
  IG_VERTEX_TANGENT = 1u << 23,
  IG_VERTEX_SPRITE_RADIANS = 1u << 24,
};

// Which component a component edit opens.
enum igVertexComponent : int32_t {
  IG_VERTEX_COMPONENT_POSITION,
  IG_VERTEX_COMPONENT_NORMAL,
  IG_VERTEX_COMPONENT_COLOR,
  IG_VERTEX_COMPONENT_TEXCOORD,
  IG_VERTEX_COMPONENT_BLEND_WEIGHT,
  IG_VERTEX_COMPONENT_BLEND_INDEX,
  IG_VERTEX_COMPONENT_BINORMAL,
  IG_VERTEX_COMPONENT_TANGENT,
  IG_VERTEX_COMPONENT_POINT_SPRITE,
  IG_VERTEX_COMPONENT_SPRITE_RADIANS
};

// An open component: `data` points at `count` elements of `elementSize` bytes, vertex
// `first` first (texture coordinates: of set `unit`).
struct igComponentEditInfo {
  igVertexComponent component = IG_VERTEX_COMPONENT_POSITION;
  int32_t unit = 0;
  int32_t first = 0;
  int32_t count = 0;
  void* data = nullptr;
  uint32_t elementSize = 0;
};

class igVertexArray : public igObject {
  IG_DECLARE_CLASS(igVertexArray, igObject)

 public:
  // The format of a new array: positions only.
  static constexpr uint32_t kDefaultFormat = IG_VERTEX_POSITION;
  // Largest vertex count an array takes (a file asking for more is refused).
  static constexpr int32_t kMaxVertices = 1 << 24;

  IG_FIELD(uint32_t, vertexFormat);
  IG_FIELD(int32_t, vertexCount);
  IG_FIELD(igSmartPointer<igVec3fList>, positions);
  IG_FIELD(igSmartPointer<igVec3fList>, normals);
  IG_FIELD(igSmartPointer<igUnsignedIntList>, colors);  // packed 0xAARRGGBB
  IG_FIELD(igSmartPointer<igVec2fList>, texCoords);
  IG_FIELD(igSmartPointer<igFloatList>, blendWeights);
  IG_FIELD(igSmartPointer<igUnsignedCharList>, blendIndices);
  IG_FIELD(igSmartPointer<igVec3fList>, binormals);
  IG_FIELD(igSmartPointer<igVec3fList>, tangents);
  IG_FIELD(igSmartPointer<igFloatList>, pointSpriteCoords);
  IG_FIELD(igSmartPointer<igFloatList>, spriteRadians);

  static int32_t getTextureCoordCount(uint32_t format) {
    return (format & IG_VERTEX_TEXCOORD_MASK) >> IG_VERTEX_TEXCOORD_SHIFT;
  }
  static int32_t getBlendWeightCount(uint32_t format) {
    return (format & IG_VERTEX_BLEND_WEIGHT_MASK) >> IG_VERTEX_BLEND_WEIGHT_SHIFT;
  }
  static int32_t getBlendIndexCount(uint32_t format) {
    return (format & IG_VERTEX_BLEND_INDEX_MASK) >> IG_VERTEX_BLEND_INDEX_SHIFT;
  }
  static int32_t getPointSpriteCount(uint32_t format) {
    return (format & IG_VERTEX_POINT_SPRITE_MASK) >> IG_VERTEX_POINT_SPRITE_SHIFT;
  }
  // Bytes a vertex of the format takes on the device.
  static uint32_t getVertexSize(uint32_t format);

  uint32_t getVertexFormat() const { return _vertexFormat; }
  int32_t getVertexCount() const { return _vertexCount; }
  // Makes the array `count` vertices of `format`, every component zero (colours opaque white).
  bool configure(uint32_t format, int32_t count);
  // New vertex count; existing vertices keep their values, new ones are zero.
  bool resize(int32_t count);
  // New format; components both formats have are kept (texture sets and blend values as far
  // as both have them), new ones start at zero.
  bool setVertexFormat(uint32_t format);

  igVec3f getPosition(int32_t i) const;
  void setPosition(int32_t i, const igVec3f& v);
  igVec3f getNormal(int32_t i) const;
  void setNormal(int32_t i, const igVec3f& v);
  uint32_t getColor(int32_t i) const;
  void setColor(int32_t i, uint32_t argb);
  igVec2f getTextureCoord(int32_t set, int32_t i) const;
  void setTextureCoord(int32_t set, int32_t i, const igVec2f& v);
  float getBlendWeight(int32_t i, int32_t k) const;
  void setBlendWeight(int32_t i, int32_t k, float w);
  uint8_t getBlendIndex(int32_t i, int32_t k) const;
  void setBlendIndex(int32_t i, int32_t k, uint8_t index);
  igVec3f getBinormal(int32_t i) const;
  void setBinormal(int32_t i, const igVec3f& v);
  igVec3f getTangent(int32_t i) const;
  void setTangent(int32_t i, const igVec3f& v);

  // Copies one vertex between arrays (or within one): every component of `format` that the
  // target has takes the source's value, or zero where the source lacks it. False for an
  // index out of range.
  static bool copyVertex(igVertexArray* target, int32_t targetIndex, const igVertexArray* source, int32_t sourceIndex,
                         uint32_t format);

  // Opens a component for editing in place; false when the array lacks it or the range is
  // outside the array.
  bool beginEditComponent(igComponentEditInfo& info);
  void endEditComponent(igComponentEditInfo& info);

  // A count the lists cannot hold (a damaged file) is cut to what they hold.
  void postFileRead() override;

 private:
  bool fitLists();
};

class igVertexArrayList : public igTObjectList<igVertexArray> {
  IG_DECLARE_CLASS(igVertexArrayList, igTObjectList<igVertexArray>)
};

// 16- or 32-bit indices.
class igIndexArray : public igObject {
  IG_DECLARE_CLASS(igIndexArray, igObject)

 public:
  static constexpr int32_t kMaxIndices = 1 << 26;

  IG_FIELD(bool, indices32);
  IG_FIELD(igSmartPointer<igUnsignedShortList>, data16);
  IG_FIELD(igSmartPointer<igUnsignedIntList>, data32);

  // `count` zero indices of 16 or 32 bits.
  bool configure(int32_t count, bool use32Bits = false);
  bool is32Bit() const { return _indices32; }
  int32_t getIndexCount() const;
  uint32_t getIndexSize() const { return _indices32 ? 4 : 2; }
  // New count; existing indices are kept.
  bool resize(int32_t count);
  uint32_t getIndex(int32_t i) const;
  // 16-bit arrays keep the low 16 bits.
  void setIndex(int32_t i, uint32_t value);
  void* getData();
};

}  // namespace Core
}  // namespace Zez
