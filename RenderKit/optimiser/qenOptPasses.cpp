#include "RenderKit/optimiser/qenOptPasses.h"

#include <vector>

#include "NetBase/logger/Logger.h"
#include "RenderKit/optimiser/qenLodTools.h"
#include "RenderKit/scene/qenSceneTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/opt/igMeshTools.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace Zez::Qen {

namespace qenOptPasses {

constexpr int32_t kMaxSmooshIndices = 65535;

const char* nameOf(const igNamedObject* object) {
  const char* name = object ? object->getName() : nullptr;
  return name ? name : "";
}

// The array without colours: same vertex count, other settings reset.
void dropColors(igVertexArray* vertices) {
  const int32_t count = vertices->getVertexCount();
  igSmartPointer<igObject> copy = vertices->copyDeep();
  auto* old = igVertexArray::dynamicCast(copy.get());
  const uint32_t format = vertices->getVertexFormat() & ~static_cast<uint32_t>(IG_VERTEX_COLOR);
  vertices->configure(format, count);
  for (int32_t i = 0; i < count; ++i) igVertexArray::copyVertex(vertices, i, old, i, format);
}

// The first alpha-state attribute of a list, switched on.
bool firstAlphaStateOn(igAttrList* list) {
  for (int32_t i = 0; list && i < list->getCount(); ++i)
    if (auto* alpha = igAlphaStateAttr::dynamicCast(list->get(i))) return alpha->getEnabled();
  return false;
}

bool alphaOnAt(igNode* node) {
  if (auto* set = igAttrSet::dynamicCast(node))
    if (firstAlphaStateOn(set->getAttributes())) return true;
  if (auto* shader = igMultiTextureShader::dynamicCast(node))
    if (firstAlphaStateOn(shader->_textureUnits.get())) return true;
  if (auto* shader = igInterpretedShader::dynamicCast(node))
    if (igInterpretedShaderData* data = shader->getInterpretedShaderData())
      for (int32_t p = 0; p < data->getPassCount(); ++p)
        if (firstAlphaStateOn(data->getPassAttrList(p))) return true;
  return false;
}

bool alphaOnAbove(const std::vector<igGroup*>& parents, int32_t depth) {
  if (depth > 1024) return false;
  for (igGroup* parent : parents) {
    if (alphaOnAt(parent)) return true;
    std::vector<igGroup*> next;
    for (int32_t i = 0; i < parent->getParentCount(); ++i) next.push_back(parent->getParent(i));
    if (alphaOnAbove(next, depth + 1)) return true;
  }
  return false;
}

int32_t lodIndexCount(igLod* lod) {
  int32_t triangles = 0;
  for (int32_t i = 0; i < lod->getChildCount(); ++i)
    if (auto* geometry = igGeometry::dynamicCast(lod->getChild(i)))
      if (igGeometryAttr* attr = geometry->getGeometryAttr(0)) triangles += attr->getPrimitiveCount();
  return 3 * triangles;
}

bool allChildrenGeometry(igLod* lod) {
  for (int32_t i = 0; i < lod->getChildCount(); ++i)
    if (!igGeometry::dynamicCast(lod->getChild(i))) return false;
  return true;
}

}  // namespace qenOptPasses

#define QEN_OPT_VISITS(Class, Visited) \
  igMetaObject* Class::getVisitedObjectMeta() { return Visited::getClassMetaSafe(); }

IG_IMPLEMENT_CLASS(qenOptAddUVs, RenderKit, IG_CONCRETE)
IG_NO_FIELDS(qenOptAddUVs)
QEN_OPT_VISITS(qenOptAddUVs, igGeometry)

bool qenOptAddUVs::visitor(igObject* object) {
  auto* geometry = igGeometry::dynamicCast(object);
  for (int32_t i = 0; geometry && i < geometry->getGeometryAttrCount(); ++i) {
    igVertexArray* vertices = geometry->getGeometryAttr(i)->getVertexArray();
    if (!vertices || igVertexArray::getTextureCoordCount(vertices->getVertexFormat()) != 0) continue;
    vertices->setVertexFormat((vertices->getVertexFormat() & ~static_cast<uint32_t>(IG_VERTEX_TEXCOORD_MASK)) |
                              (1u << IG_VERTEX_TEXCOORD_SHIFT));
  }
  return true;
}

IG_IMPLEMENT_CLASS(qenOptSetTextureFunction, RenderKit, IG_CONCRETE)
IG_NO_FIELDS(qenOptSetTextureFunction)
QEN_OPT_VISITS(qenOptSetTextureFunction, igTextureFunctionAttr)

bool qenOptSetTextureFunction::visitor(igObject* object) {
  if (auto* attr = igTextureFunctionAttr::dynamicCast(object))
    if (attr->getFunction() == 0) attr->setFunction(1);
  return true;
}

IG_IMPLEMENT_CLASS(qenOptCullLods, RenderKit, IG_CONCRETE)
void qenOptCullLods::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(range).def(15000.0f);
}
QEN_OPT_VISITS(qenOptCullLods, igLod)

bool qenOptCullLods::visitor(igObject* object) {
  auto* lod = igLod::dynamicCast(object);
  igFloatList* ranges = lod ? lod->getRanges() : nullptr;
  if (!ranges) return true;
  const float r = _range * _range;
  while (ranges->getCount() >= 2 && r > ranges->get(1)) {
    lod->removeChildAt(0);
    ranges->remove(1);
  }
  return true;
}

IG_IMPLEMENT_CLASS(qenOptDeleteVertexColors, RenderKit, IG_CONCRETE)
IG_NO_FIELDS(qenOptDeleteVertexColors)
QEN_OPT_VISITS(qenOptDeleteVertexColors, igGeometryAttr)

bool qenOptDeleteVertexColors::visitor(igObject* object) {
  auto* attr = igGeometryAttr::dynamicCast(object);
  igVertexArray* vertices = attr ? attr->getVertexArray() : nullptr;
  if (!vertices || !(vertices->getVertexFormat() & IG_VERTEX_COLOR)) return true;
  for (int32_t i = 0; i < vertices->getVertexCount(); ++i) {
    uint32_t c = vertices->getColor(i);
    if (c != 0xFFFFFFFFu) {
      NETBASE_LOG(LogSevInfo, Log::ShipPreprocess, "found a geometry with a vertex color of %ld %ld %ld %ld",
                  static_cast<long>(c & 0xFF), static_cast<long>((c >> 8) & 0xFF), static_cast<long>((c >> 16) & 0xFF),
                  static_cast<long>(c >> 24));
      return true;
    }
  }
  qenOptPasses::dropColors(vertices);
  return true;
}

IG_IMPLEMENT_CLASS(qenOptRemoveAttrs, RenderKit, IG_CONCRETE)
void qenOptRemoveAttrs::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(attributeType);
}
QEN_OPT_VISITS(qenOptRemoveAttrs, igAttrList)

bool qenOptRemoveAttrs::configure(int32_t) {
  if (!_attributeType) {
    printf("ERROR: There is no registered attribute type\n");
    return false;
  }
  return true;
}

bool qenOptRemoveAttrs::visitor(igObject* object) {
  auto* list = igAttrList::dynamicCast(object);
  if (!list || !_attributeType) return true;
  for (int32_t i = list->getCount() - 1; i >= 0; --i)
    if (list->get(i) && list->get(i)->isOfType(_attributeType)) list->remove(i);
  return true;
}

IG_IMPLEMENT_CLASS(qenRemoveAttrs, RenderKit, IG_CONCRETE)
IG_NO_FIELDS(qenRemoveAttrs)

IG_IMPLEMENT_CLASS(qenOptSingleAttrPerGeometry, RenderKit, IG_CONCRETE)
IG_NO_FIELDS(qenOptSingleAttrPerGeometry)
QEN_OPT_VISITS(qenOptSingleAttrPerGeometry, igGeometry)

bool qenOptSingleAttrPerGeometry::visitor(igObject* object) {
  auto* geometry = igGeometry::dynamicCast(object);
  if (!geometry || geometry->getGeometryAttrCount() <= 1) return true;
  if (geometry->getChildCount() > 0) {
    NETBASE_LOG(LogSevError, Log::Generic, "qenOptSingleAttrPerGeometry: can't handle geometry node with children (%s)",
                qenOptPasses::nameOf(geometry));
    return true;
  }
  igSmartPointer<igGeometry> keep(geometry);
  igSmartPointer<igGroup> group = igGroup::_instantiateRef();
  for (int32_t i = 0; i < geometry->getGeometryAttrCount(); ++i) {
    igSmartPointer<igGeometry> single = igGeometry::_instantiateRef();
    single->attachAttr(geometry->getGeometryAttr(i));
    group->appendChild(single.get());
  }
  std::vector<igGroup*> parents;
  for (int32_t i = 0; i < geometry->getParentCount(); ++i) {
    igGroup* parent = geometry->getParent(i);
    if (std::find(parents.begin(), parents.end(), parent) == parents.end()) parents.push_back(parent);
  }
  for (igGroup* parent : parents)
    for (int32_t k = 0; k < parent->getChildCount(); ++k)
      if (parent->getChild(k) == geometry) {
        parent->removeChildAt(k);
        parent->insertChild(k, group.get());
      }
  return true;
}

IG_IMPLEMENT_CLASS(qenOptBreakMultiTextureShaders, RenderKit, IG_CONCRETE)
IG_NO_FIELDS(qenOptBreakMultiTextureShaders)
QEN_OPT_VISITS(qenOptBreakMultiTextureShaders, igMultiTextureShader)

bool qenOptBreakMultiTextureShaders::visitor(igObject* object) {
  auto* shader = igMultiTextureShader::dynamicCast(object);
  if (!shader) return true;
  igSmartPointer<igMultiTextureShader> keep(shader);
  // The ancestors as they stand before the shader is replaced.
  std::vector<igGroup*> parents;
  for (int32_t i = 0; i < shader->getParentCount(); ++i) parents.push_back(shader->getParent(i));
  bool alphaAbove = alphaOnAboveOrSelf(shader, parents);
  igSmartPointer<igAttrSet> set = igAttrSet::_instantiateRef();
  for (int32_t i = static_cast<int32_t>(parents.size()) - 1; i >= 0; --i) {
    igGroup* parent = parents[i];
    int32_t position = parent->indexOfChild(shader);
    if (position < 0) continue;
    parent->removeChildAt(position);
    if (position > parent->getChildCount())
      parent->appendChild(set.get());
    else
      parent->insertChild(position, set.get());
  }
  for (int32_t i = 0; i < shader->getChildCount(); ++i) set->appendChild(shader->getChild(i));
  for (int32_t i = shader->getChildCount() - 1; i >= 0; --i) shader->removeChildAt(i);
  bool hasAlpha = false;
  igAttrList* units = shader->_textureUnits.get();
  for (int32_t p = 0; units && p < units->getCount(); ++p) {
    igAttr* attr = units->get(p);
    if (!attr) continue;
    set->attachAttr(attr);
    if (auto* bind = igTextureBindAttr::dynamicCast(attr)) {
      bind->setUnit(p);
      igTextureAttr* texture = bind->getTexture();
      igImageList* images = texture ? texture->_imageList.get() : nullptr;
      igImage* first = images && images->getCount() > 0 ? images->get(0) : nullptr;
      if (first && first->hasAlpha()) hasAlpha = true;
    }
  }
  if (hasAlpha && !alphaAbove) {
    igSmartPointer<igBlendStateAttr> blend = igBlendStateAttr::_instantiateRef();
    blend->setEnabled(true);
    set->attachAttr(blend.get());
  }
  set->setName(qenOptPasses::nameOf(shader));
  return true;
}

bool qenOptBreakMultiTextureShaders::alphaOnAboveOrSelf(igNode* shader, const std::vector<igGroup*>& parents) {
  return qenOptPasses::alphaOnAt(shader) || qenOptPasses::alphaOnAbove(parents, 0);
}

IG_IMPLEMENT_CLASS(qenOptSmooshLODs, RenderKit, IG_CONCRETE)
IG_NO_FIELDS(qenOptSmooshLODs)
QEN_OPT_VISITS(qenOptSmooshLODs, igLod)

bool qenOptSmooshLODs::visitor(igObject* object) {
  auto* visited = igLod::dynamicCast(object);
  if (!visited || !qenOptPasses::allChildrenGeometry(visited) || visited->getParentCount() != 1) return true;
  igGroup* parent = visited->getParent(0);
  if (!parent) return true;
  int32_t oneChild = 0;
  for (int32_t i = 0; i < parent->getChildCount(); ++i)
    if (auto* lod = igLod::dynamicCast(parent->getChild(i)); lod && lod->getChildCount() == 1) ++oneChild;
  if (oneChild < 2) return true;
  const std::string name = qenOptPasses::nameOf(visited);
  igSmartPointer<igLod> merged = igLod::_instantiateRef();
  merged->setName(name.c_str());
  int32_t total = 0;
  for (int32_t i = parent->getChildCount() - 1; i >= 0; --i) {
    auto* lod = igLod::dynamicCast(parent->getChild(i));
    if (!lod) continue;
    int32_t count = qenOptPasses::lodIndexCount(lod);
    total += count;
    if (total > qenOptPasses::kMaxSmooshIndices) {
      parent->appendChild(merged.get());
      merged = igLod::_instantiateRef();
      merged->setName((name + "_split").c_str());
      total = count;
    }
    if (qenOptPasses::allChildrenGeometry(lod) && lod->getChildCount() == 1) {
      igSmartPointer<igLod> keep(lod);
      if (stitchLODShareVB(merged.get(), lod, -1)) parent->removeChild(lod);
    }
  }
  if (merged->getChildCount() > 0) parent->appendChild(merged.get());
  return true;
}

IG_IMPLEMENT_CLASS(qenOptVertexCache, RenderKit, IG_CONCRETE)
IG_NO_FIELDS(qenOptVertexCache)
QEN_OPT_VISITS(qenOptVertexCache, igGeometry)

bool qenOptVertexCache::visitor(igObject* object) {
  auto* geometry = igGeometry::dynamicCast(object);
  for (int32_t i = 0; geometry && i < geometry->getGeometryAttrCount(); ++i) {
    igGeometryAttr* attr = geometry->getGeometryAttr(i);
    igTriangleMesh mesh;
    const char* failure = nullptr;
    if (attr->getPrimitiveType() != IG_PRIMITIVE_TRIANGLES) {
      NETBASE_LOG(LogSevError, Log::Generic, "only IG_GFX_DRAW_TRIANGLES supported");
      return true;
    }
    if (!igMeshTools::fromGeometryAttr(attr, mesh, &failure)) {
      NETBASE_LOG(LogSevError, Log::Generic, "%s", failure ? failure : "mesh could not be built");
      return true;
    }
    const int32_t facesBefore = mesh.getFaceCount(), verticesBefore = mesh.getVertexCount();
    std::vector<uint32_t> adjacency;
    igMeshTools::generateAdjacency(mesh, 0.001f, adjacency);
    igWeldEpsilons epsilons;
    igMeshTools::weldVertices(mesh, igMeshTools::kWeldPartialMatches, epsilons, &adjacency);
    igMeshTools::optimizeInplace(mesh, igMeshTools::kOptimizeCompact | igMeshTools::kOptimizeVertexCache, &adjacency);
    if (mesh.getFaceCount() != facesBefore || mesh.getVertexCount() != verticesBefore)
      NETBASE_LOG(
          LogSevInfo, Log::Generic, "Vertex cache optimizer shape %s, before tri=%d vert=%d, after tri=%d vert=%d",
          qenOptPasses::nameOf(geometry), facesBefore, verticesBefore, mesh.getFaceCount(), mesh.getVertexCount());
    // The attribute keeps its primitive settings: only its arrays are replaced.
    const int32_t type = attr->getPrimitiveType(), count = attr->getPrimitiveCount(), first = attr->getOffset();
    igMeshTools::toGeometryAttr(mesh, attr);
    attr->setPrimitives(type, count, first);
  }
  return true;
}

IG_IMPLEMENT_CLASS(qenOptFreezeTransforms, RenderKit, IG_CONCRETE)
IG_NO_FIELDS(qenOptFreezeTransforms)

bool qenOptFreezeTransforms::apply(igSmartPointer<igNode>& root) {
  bakeTransform(igMatrix44f::identity(), root.get());
  return true;
}

IG_IMPLEMENT_CLASS(qenOptPromoteLOD, RenderKit, IG_CONCRETE)
IG_NO_FIELDS(qenOptPromoteLOD)

bool qenOptPromoteLOD::configure(int32_t) {
  setNodeType(igGroup::getClassMetaSafe());
  setDispatchOnce(true);
  return true;
}

qenOptPromoteLOD::COMPARE_RET qenOptPromoteLOD::CompareLodRanges(igLod* a, igLod* b) {
  igFloatList* ra = a->getRanges();
  igFloatList* rb = b->getRanges();
  const int32_t na = ra ? ra->getCount() : 0, nb = rb ? rb->getCount() : 0;
  for (int32_t i = 0; i < nb; ++i) {
    if (i >= na) return MATCH_INSERT;
    if (ra->get(i) != rb->get(i)) return MATCH_NONE;
  }
  return MATCH_APPEND;
}

int32_t qenOptPromoteLOD::dispatch(igSmartPointer<igNode>& node) {
  auto* group = igGroup::dynamicCast(node.get());
  if (!group || group->getChildCount() == 0) return kPrune;
  for (int32_t i = 0; i < group->getChildCount(); ++i)
    if (!igLod::dynamicCast(group->getChild(i))) return kContinue;
  std::vector<std::vector<igSmartPointer<igLod>>> buckets;
  for (int32_t i = 0; i < group->getChildCount(); ++i) {
    igSmartPointer<igLod> lod(igLod::dynamicCast(group->getChild(i)));
    bool placed = false;
    for (auto& bucket : buckets) {
      COMPARE_RET match = CompareLodRanges(bucket.front().get(), lod.get());
      if (match == MATCH_APPEND) {
        bucket.push_back(lod);
      } else if (match == MATCH_INSERT) {
        bucket.insert(bucket.begin(), lod);
      } else {
        continue;
      }
      placed = true;
      break;
    }
    if (!placed) buckets.push_back({lod});
  }
  group->removeAllChildren();
  for (auto& bucket : buckets) {
    igLod* first = bucket.front().get();
    if (bucket.size() > 1) {
      for (int32_t k = 0; k < first->getChildCount(); ++k) {
        igSmartPointer<igNode> level(first->getChild(k));
        igSmartPointer<igGroup> wrap = igGroup::_instantiateRef();
        wrap->appendChild(level.get());
        first->removeChildAt(k);
        first->insertChild(k, wrap.get());
      }
      for (size_t m = 1; m < bucket.size(); ++m)
        for (int32_t k = 0; k < bucket[m]->getChildCount() && k < first->getChildCount(); ++k)
          igGroup::dynamicCast(first->getChild(k))->appendChild(bucket[m]->getChild(k));
    }
    group->appendChild(first);
  }
  return kPrune;
}

IG_IMPLEMENT_CLASS(qenOptPromoteVertColors, RenderKit, IG_CONCRETE)
IG_NO_FIELDS(qenOptPromoteVertColors)

bool qenOptPromoteVertColors::configure(int32_t) {
  setNodeType(igGeometry::getClassMetaSafe());
  setDispatchOnce(true);
  return true;
}

int32_t qenOptPromoteVertColors::dispatch(igSmartPointer<igNode>& node) {
  auto* geometry = igGeometry::dynamicCast(node.get());
  if (!geometry || geometry->getGeometryAttrCount() == 0) return kPrune;
  bool first = true;
  for (int32_t i = 0; i < geometry->getGeometryAttrCount(); ++i) {
    igVertexArray* vertices = geometry->getGeometryAttr(i)->getVertexArray();
    if (!vertices || !(vertices->getVertexFormat() & IG_VERTEX_COLOR)) continue;
    if (first) {
      igVec4f color;
      color.unpackColor(1, vertices->getVertexCount() > 0 ? vertices->getColor(0) : 0xFFFFFFFFu);
      applyColorToParentMaterials(geometry, color);
      first = false;
    }
    qenOptPasses::dropColors(vertices);
  }
  return kPrune;
}

void qenOptPromoteVertColors::applyColorToParentMaterials(igNode* node, const igVec4f& color) {
  if (!node) return;
  if (node->isExactly(igAttrSet::getClassMetaSafe())) {
    auto* set = static_cast<igAttrSet*>(node);
    for (int32_t i = 0; i < set->getAttrCount(); ++i)
      if (auto* material = igMaterialAttr::dynamicCast(set->getAttr(i))) {
        material->setDiffuse(color);
        material->setAmbient(color);
        return;
      }
  }
  for (int32_t i = 0; i < node->getParentCount(); ++i) applyColorToParentMaterials(node->getParent(i), color);
}

}  // namespace Zez::Qen
