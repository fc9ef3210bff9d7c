#include "RenderKit/scene/qenSceneGraphStats.h"

#include <string>

#include "NetBase/logger/Logger.h"
#include "RenderKit/scene/qenSceneTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace Zez::Qen {

namespace sceneGraphStats {

int compareAddresses(const void* a, const void* b, void*) {
  auto x = reinterpret_cast<uintptr_t>(*static_cast<igObject* const*>(a));
  auto y = reinterpret_cast<uintptr_t>(*static_cast<igObject* const*>(b));
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Inserts the object at its place by address; false when it was there already.
bool addOnce(igObjectList* list, igObject* object) {
  if (!list || !object) return false;
  if (list->sortedFind(object, compareAddresses) >= 0) return false;
  list->sortedAdd(object, compareAddresses);
  return true;
}

template <class L>
void share(igSmartPointer<L>& mine, L* theirs) {
  mine = theirs;
}

void fill(qenSortedLocatorList* list, const char* prefix, igGroup* group) {
  if (!group) return;
  std::string path = prefix && *prefix ? std::string(prefix) + "/" : std::string();
  const char* name = group->getName();
  path += name ? name : "";
  if (auto* transform = igTransform::dynamicCast(group)) {
    igSmartPointer<qenLocator> locator = qenLocator::_instantiateRef();
    locator->setName(path.c_str());
    locator->setTransform(transform->getMatrix());
    list->insertByName(locator.get());
    if (transform->getChildCount() > 0)
      NETBASE_LOG(LogSevWarning, Log::ShipInitialization,
                  "Locator %s has %d childred that are being ignored, make sure freeze transforms is called",
                  path.c_str(), transform->getChildCount());
    return;
  }
  for (int32_t i = 0; i < group->getChildCount(); ++i)
    if (auto* child = igGroup::dynamicCast(group->getChild(i))) fill(list, path.c_str(), child);
}

}  // namespace sceneGraphStats

IG_IMPLEMENT_CLASS(qenIndexArrayList, RenderKit, IG_CONCRETE | IG_ELEMENT(igIndexArray))
IG_NO_FIELDS(qenIndexArrayList)

IG_IMPLEMENT_CLASS(qenSceneGraphStats, RenderKit, IG_CONCRETE,
                   IG_DEPENDS(igVertexArrayList, qenIndexArrayList, igGeometryAttrList, igObjectList))
void qenSceneGraphStats::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(polyCount);
  IG_F(vertexCount);
  IG_F(vertexMemory);
  IG_F(indexCount);
  IG_F(indexMemory);
  IG_F(textureMemory);
  IG_F(textureCount);
  IG_F(drawCallCount);
  IG_F(traversedVertexArrays).construct();
  IG_F(traversedIndexArrays).construct();
  IG_F(traversedGeometryAttrs).construct();
  IG_F(traversedTextureAttrs).construct();
}

uint32_t qenSceneGraphStats::getVertexSize(uint32_t format) {
  uint32_t size = 0;
  if (format & IG_VERTEX_POSITION) size += 12;
  if (format & IG_VERTEX_NORMAL) size += 12;
  if (format & IG_VERTEX_BINORMAL) size += 12;
  if (format & IG_VERTEX_TANGENT) size += 12;
  if (format & IG_VERTEX_COLOR) size += 4;
  size += 4 * static_cast<uint32_t>(igVertexArray::getBlendWeightCount(format));
  size += static_cast<uint32_t>(igVertexArray::getBlendIndexCount(format));
  size += 8 * static_cast<uint32_t>(igVertexArray::getTextureCoordCount(format));
  return size;
}

void qenSceneGraphStats::traverse(igNode* node) {
  if (!node) return;
  if (auto* geometry = igGeometry::dynamicCast(node)) {
    for (int32_t i = 0; i < geometry->getGeometryAttrCount(); ++i) {
      igGeometryAttr* attr = geometry->getGeometryAttr(i);
      const int32_t type = attr->getPrimitiveType();
      if (type == IG_PRIMITIVE_POINTS || type == IG_PRIMITIVE_LINES || type == IG_PRIMITIVE_TRIANGLES) {
        _polyCount += static_cast<uint32_t>(attr->getPrimitiveCount());
        _drawCallCount += 1;
      } else if (type == IG_PRIMITIVE_LINE_STRIP || type == IG_PRIMITIVE_TRIANGLE_STRIP ||
                 type == IG_PRIMITIVE_TRIANGLE_FAN) {
        igIntList* lengths = attr->getPrimitiveLengths();
        if (lengths && lengths->getCount() > 0) {
          for (int32_t r = 0; r < lengths->getCount(); ++r) _polyCount += static_cast<uint32_t>(lengths->get(r));
          _drawCallCount += static_cast<uint32_t>(lengths->getCount());
        } else {
          _polyCount += static_cast<uint32_t>(attr->getPrimitiveCount());
          _drawCallCount += 1;
        }
      }
      igIndexArray* indices = attr->getIndexArray();
      igVertexArray* vertices = attr->getVertexArray();
      if (indices) _indexCount += static_cast<uint32_t>(indices->getIndexCount());
      if (vertices) _vertexCount += static_cast<uint32_t>(vertices->getVertexCount());
      if (!sceneGraphStats::addOnce(_traversedGeometryAttrs.get(), attr)) continue;
      if (indices && sceneGraphStats::addOnce(_traversedIndexArrays.get(), indices))
        _indexMemory += static_cast<uint32_t>(indices->getIndexCount()) * (indices->is32Bit() ? 4u : 2u);
      if (vertices && sceneGraphStats::addOnce(_traversedVertexArrays.get(), vertices))
        _vertexMemory += static_cast<uint32_t>(vertices->getVertexCount()) * getVertexSize(vertices->getVertexFormat());
    }
  }
  if (auto* set = igAttrSet::dynamicCast(node))
    for (int32_t i = 0; i < set->getAttrCount(); ++i)
      if (auto* bind = igTextureBindAttr::dynamicCast(set->getAttr(i))) traverseTextureAttr(bind->getTexture());
  if (auto* shader = igInterpretedShader::dynamicCast(node))
    if (igInterpretedShaderData* data = shader->getInterpretedShaderData())
      if (igObjectList* map = data->getObjectMap())
        for (int32_t i = 0; i < map->getCount(); ++i)
          if (auto* texture = igTextureAttr::dynamicCast(map->get(i))) traverseTextureAttr(texture);
  if (auto* shader = igMultiTextureShader::dynamicCast(node))
    for (int32_t i = 0; shader->_textureUnits && i < shader->_textureUnits->getCount(); ++i)
      if (auto* bind = igTextureBindAttr::dynamicCast(shader->_textureUnits->get(i)))
        traverseTextureAttr(bind->getTexture());
  if (auto* group = igGroup::dynamicCast(node))
    for (int32_t i = 0; i < group->getChildCount(); ++i) traverse(group->getChild(i));
  traverse(getActorSceneGraph(node));
}

void qenSceneGraphStats::traverseTextureAttr(igTextureAttr* texture) {
  if (!texture || !sceneGraphStats::addOnce(_traversedTextureAttrs.get(), texture)) return;
  igImageList* images = texture->_imageList.get();
  for (int32_t i = 0; images && i < images->getCount(); ++i)
    if (igImage* image = images->get(i)) _textureMemory += static_cast<uint32_t>(image->getDataSize());
  _textureCount += 1;
}

void qenSceneGraphStats::zero() {
  _polyCount = _vertexCount = _vertexMemory = _indexCount = _indexMemory = 0;
  _textureMemory = _textureCount = _drawCallCount = 0;
}

void qenSceneGraphStats::add(qenSceneGraphStats* other) {
  if (!other) return;
  _polyCount += other->_polyCount;
  _vertexCount += other->_vertexCount;
  _vertexMemory += other->_vertexMemory;
  _indexCount += other->_indexCount;
  _indexMemory += other->_indexMemory;
  _textureMemory += other->_textureMemory;
  _textureCount += other->_textureCount;
  _drawCallCount += other->_drawCallCount;
}

void qenSceneGraphStats::useTraversedListsFrom(qenSceneGraphStats* other) {
  if (!other) return;
  sceneGraphStats::share(_traversedVertexArrays, other->_traversedVertexArrays.get());
  sceneGraphStats::share(_traversedIndexArrays, other->_traversedIndexArrays.get());
  sceneGraphStats::share(_traversedGeometryAttrs, other->_traversedGeometryAttrs.get());
  sceneGraphStats::share(_traversedTextureAttrs, other->_traversedTextureAttrs.get());
}

IG_IMPLEMENT_CLASS(qenLocator, RenderKit, IG_CONCRETE)
void qenLocator::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(transform).def(igMatrix44f::identity());
}

IG_IMPLEMENT_CLASS(qenSortedLocatorList, RenderKit, IG_CONCRETE | IG_ELEMENT(qenLocator), IG_DEPENDS(qenLocator))
IG_NO_FIELDS(qenSortedLocatorList)

void qenSortedLocatorList::fillLocatorList(const char* prefix, igGroup* group) {
  sceneGraphStats::fill(this, prefix, group);
}

IG_IMPLEMENT_CLASS(qenLocatorList, RenderKit, IG_CONCRETE | IG_ELEMENT(qenLocator), IG_DEPENDS(qenLocator))
IG_NO_FIELDS(qenLocatorList)

void qenLocatorList::fillLocatorList(const char* prefix, igGroup* group) {
  igSmartPointer<qenSortedLocatorList> sorted = qenSortedLocatorList::_instantiateRef();
  sorted->fillLocatorList(prefix, group);
  for (int32_t i = 0; i < sorted->getCount(); ++i) append(sorted->get(i));
}

}  // namespace Zez::Qen
