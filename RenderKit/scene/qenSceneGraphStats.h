#pragma once
// What a loaded scene costs (primitives, vertices, indices, draw calls, memory), counting shared
// buffers and textures once; statistics objects can share what they have counted so several
// scenes are measured without double counting. Locators: the transforms of a model as a flat
// list of named matrices, sorted by name ignoring case.
#include <cstdint>

#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igVertexArray.h"

namespace Zez {
inline namespace Core {
class igGroup;
class igNode;
class igTextureAttr;
}  // namespace Core

namespace Qen {

class qenIndexArrayList : public igTObjectList<igIndexArray> {
  IG_DECLARE_CLASS(qenIndexArrayList, igTObjectList<igIndexArray>)
};

class qenSceneGraphStats : public igObject {
  IG_DECLARE_CLASS(qenSceneGraphStats, igObject)

 public:
  IG_FIELD(uint32_t, polyCount);
  IG_FIELD(uint32_t, vertexCount);
  IG_FIELD(uint32_t, vertexMemory);
  IG_FIELD(uint32_t, indexCount);
  IG_FIELD(uint32_t, indexMemory);
  IG_FIELD(uint32_t, textureMemory);
  IG_FIELD(uint32_t, textureCount);
  IG_FIELD(uint32_t, drawCallCount);
  IG_FIELD(igSmartPointer<igVertexArrayList>, traversedVertexArrays);
  IG_FIELD(igSmartPointer<qenIndexArrayList>, traversedIndexArrays);
  IG_FIELD(igSmartPointer<igGeometryAttrList>, traversedGeometryAttrs);
  IG_FIELD(igSmartPointer<igObjectList>, traversedTextureAttrs);

  uint32_t getPolyCount() const { return _polyCount; }
  uint32_t getVertexCount() const { return _vertexCount; }
  uint32_t getIndexCount() const { return _indexCount; }
  uint32_t getVertexMemory() const { return _vertexMemory; }
  uint32_t getIndexMemory() const { return _indexMemory; }
  uint32_t getTextureMemory() const { return _textureMemory; }
  uint32_t getTextureCount() const { return _textureCount; }
  uint32_t getDrawCallCount() const { return _drawCallCount; }
  uint32_t getTotalMemory() const { return _vertexMemory + _indexMemory + _textureMemory; }

  virtual void traverse(igNode* node);
  virtual void traverseTextureAttr(igTextureAttr* texture);
  virtual void zero();
  virtual void add(qenSceneGraphStats* other);
  // Shares the other's lists of counted buffers and textures.
  void useTraversedListsFrom(qenSceneGraphStats* other);
  // Bytes a vertex of the format takes.
  static uint32_t getVertexSize(uint32_t format);
};

class qenLocator : public igNamedObject {
  IG_DECLARE_CLASS(qenLocator, igNamedObject)

 public:
  IG_FIELD(igMatrix44f, transform);
  const igMatrix44f& getTransform() const { return _transform; }
  void setTransform(const igMatrix44f& m) { _transform = m; }
  igVec3f getPosition() const { return _transform.getTranslation(); }
};

class qenSortedLocatorList : public qenTNamedObjectList<qenLocator> {
  IG_DECLARE_CLASS(qenSortedLocatorList, qenTNamedObjectList<qenLocator>)

 public:
  // A locator per transform under the group, named by its path below the prefix.
  void fillLocatorList(const char* prefix, igGroup* group);
};

class qenLocatorList : public igTObjectList<qenLocator> {
  IG_DECLARE_CLASS(qenLocatorList, igTObjectList<qenLocator>)

 public:
  void fillLocatorList(const char* prefix, igGroup* group);
};

}  // namespace Qen
}  // namespace Zez
