#include "RenderKit/scene/qenSceneTools.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "NetBase/logger/Logger.h"
#include "platform/engine/opt/igOptBase.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace Zez::Qen {

namespace qenSceneTools {

const char* nameOf(const igNamedObject* object) {
  const char* name = object ? object->getName() : nullptr;
  return name ? name : "";
}

bool isOfClass(const igObject* object, const igMetaObject* type, bool exactOnly) {
  return object && type && (exactOnly ? object->isExactly(type) : object->isOfType(type));
}

// The texture unit an attribute addresses; attributes of no unit share unit 0.
int32_t unitOf(const igAttr* attr) {
  if (auto* a = igTextureBindAttr::dynamicCast(const_cast<igAttr*>(attr))) return a->getUnit();
  if (auto* a = igTextureStateAttr::dynamicCast(const_cast<igAttr*>(attr))) return a->getUnit();
  if (auto* a = igTextureMatrixAttr::dynamicCast(const_cast<igAttr*>(attr))) return a->getUnit();
  if (auto* a = igTextureFunctionAttr::dynamicCast(const_cast<igAttr*>(attr))) return a->getUnit();
  if (auto* a = igFloatConstantAttr::dynamicCast(const_cast<igAttr*>(attr))) return a->getUnit();
  return 0;
}

void appendUnique(igAttrList* list, igAttr* attr) {
  if (attr && list->find(attr) == igDataList::kNotFound) list->append(attr);
}

void findNodesByType(igGroup* group, igMetaObject* type, igNodeList* nodes, bool exactOnly) {
  for (int32_t i = 0; i < group->getChildCount(); ++i) {
    igNode* child = group->getChild(i);
    if (isOfClass(child, type, exactOnly) && nodes->find(child) == igDataList::kNotFound) nodes->append(child);
    if (auto* childGroup = igGroup::dynamicCast(child)) findNodesByType(childGroup, type, nodes, exactOnly);
  }
}

void findGeometry(igNode* node, igNodeList* geometries) {
  if (igGeometry::dynamicCast(node) && geometries->find(node) == igDataList::kNotFound) geometries->append(node);
  if (auto* group = igGroup::dynamicCast(node))
    for (int32_t i = 0; i < group->getChildCount(); ++i) findGeometry(group->getChild(i), geometries);
}

// A light-state set with exactly one child that is a group stands for that group.
igNode* passLightStateSet(igNode* node, bool& ended) {
  ended = false;
  auto* lights = igLightStateSet::dynamicCast(node);
  if (!lights) return node;
  if (lights->getChildCount() == 1 && igGroup::dynamicCast(lights->getChild(0))) return lights->getChild(0);
  ended = true;
  return node;
}

void collectAllAttrs(igNode* node, igAttrList* attrs) {
  auto* group = igGroup::dynamicCast(node);
  if (!group) return;
  for (int32_t i = 0; i < group->getChildCount(); ++i) collectAllAttrs(group->getChild(i), attrs);
  if (auto* set = igAttrSet::dynamicCast(group))
    for (int32_t i = 0; i < set->getAttrCount(); ++i) appendUnique(attrs, set->getAttr(i));
  if (auto* multi = igMultiTextureShader::dynamicCast(group); multi && multi->_textureUnits)
    for (int32_t i = 0; i < multi->_textureUnits->getCount(); ++i) appendUnique(attrs, multi->_textureUnits->get(i));
  if (auto* shader = igInterpretedShader::dynamicCast(group)) {
    igInterpretedShaderData* data = shader->getInterpretedShaderData();
    if (!data) return;
    if (igObjectList* map = data->getObjectMap())
      for (int32_t i = 0; i < map->getCount(); ++i) appendUnique(attrs, igAttr::dynamicCast(map->get(i)));
    for (int32_t pass = 0; pass < data->getPassCount(); ++pass)
      if (igAttrList* list = data->getPassAttrList(pass))
        for (int32_t i = 0; i < list->getCount(); ++i) appendUnique(attrs, list->get(i));
  }
}

void fixupNodeNames(igNode* node, std::vector<igNode*>& seen) {
  if (!node || std::find(seen.begin(), seen.end(), node) != seen.end()) return;
  seen.push_back(node);
  const std::string name = nameOf(node);
  if (const size_t cut = name.find("__"); cut != std::string::npos) node->setName(igStringRef(name.substr(0, cut)));
  if (auto* group = igGroup::dynamicCast(node))
    for (int32_t i = 0; i < group->getChildCount(); ++i) fixupNodeNames(group->getChild(i), seen);
}

void flagGeometry(igNode* node, uint32_t flag) {
  if (igGeometry::dynamicCast(node)) node->setFlags(flag, true);
  if (auto* group = igGroup::dynamicCast(node))
    for (int32_t i = 0; i < group->getChildCount(); ++i) flagGeometry(group->getChild(i), flag);
}

std::string lower(const char* text) {
  std::string s = text ? text : "";
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Normals of the subgraph's geometry attributes, shaders and what is below them left alone.
template <class Edit>
void forEachUnshadedGeometryAttr(igNode* node, const Edit& edit) {
  if (!node || igInterpretedShader::dynamicCast(node)) return;
  if (auto* geometry = igGeometry::dynamicCast(node))
    for (int32_t i = 0; i < geometry->getGeometryAttrCount(); ++i) edit(geometry, geometry->getGeometryAttr(i));
  if (auto* group = igGroup::dynamicCast(node))
    for (int32_t i = 0; i < group->getChildCount(); ++i) forEachUnshadedGeometryAttr(group->getChild(i), edit);
}

// Vertex buffers are not forced while a step edits an array.
class NoForcedVertexBuffers {
 public:
  NoForcedVertexBuffers() : _previous(gForceVertexBuffers) { gForceVertexBuffers = 0; }
  ~NoForcedVertexBuffers() { gForceVertexBuffers = _previous; }
  NoForcedVertexBuffers(const NoForcedVertexBuffers&) = delete;
  NoForcedVertexBuffers& operator=(const NoForcedVertexBuffers&) = delete;

 private:
  uint8_t _previous;
};

// The rotation of a matrix: its axes without their scale, and no translation.
igMatrix44f rotationOf(const igMatrix44f& m) {
  igMatrix44f r = igMatrix44f::identity();
  for (int row = 0; row < 3; ++row) {
    igVec3f axis{m.m[row][0], m.m[row][1], m.m[row][2]};
    if (axis.lengthSquared() > 0.0f) axis.normalize();
    r.m[row][0] = axis.x;
    r.m[row][1] = axis.y;
    r.m[row][2] = axis.z;
  }
  return r;
}

}  // namespace qenSceneTools

igNode* getActorSceneGraph(igNode* node) {
  auto* actor = igActor::dynamicCast(node);
  return actor ? actor->getSceneGraph() : nullptr;
}

igNode* findNodeByType(igGroup* group, igMetaObject* type, bool skipSelf, bool exactOnly) {
  if (!group || !type) return nullptr;
  if (!skipSelf && qenSceneTools::isOfClass(group, type, exactOnly)) return group;
  for (int32_t i = 0; i < group->getChildCount(); ++i) {
    auto* child = igGroup::dynamicCast(group->getChild(i));
    if (!child) continue;
    if (igNode* found = findNodeByType(child, type, false, exactOnly)) return found;
    if (auto* graph = igGroup::dynamicCast(getActorSceneGraph(child)))
      if (igNode* found = findNodeByType(graph, type, false, exactOnly)) return found;
  }
  return nullptr;
}

void findNodesByType(igGroup* group, igMetaObject* type, igNodeList* nodes, bool exactOnly) {
  if (group && type && nodes) qenSceneTools::findNodesByType(group, type, nodes, exactOnly);
}

igGeometry* findGeometry(igGroup* group) {
  return igGeometry::dynamicCast(findNodeByType(group, igGeometry::getClassMetaSafe()));
}

void findGeometry(igGroup* group, igNodeList* geometries) {
  if (group && geometries) qenSceneTools::findGeometry(group, geometries);
}

bool hasGeometry(igNode* node) {
  if (igGeometry::dynamicCast(node)) return true;
  auto* group = igGroup::dynamicCast(node);
  return group && findGeometry(group) != nullptr;
}

igNode* findSubgraph(igGroup* group, const char* path) {
  if (!path || !*path) return group;
  if (!group) return nullptr;
  bool ended = false;
  igNode* current = qenSceneTools::passLightStateSet(group, ended);
  if (ended) return nullptr;
  std::string rest(path);
  for (;;) {
    const size_t slash = rest.find('/');
    const std::string name = rest.substr(0, slash);
    auto* parent = igGroup::dynamicCast(current);
    if (!parent) return nullptr;
    igNode* found = nullptr;
    for (int32_t i = 0; i < parent->getChildCount() && !found; ++i)
      if (strcasecmp(qenSceneTools::nameOf(parent->getChild(i)), name.c_str()) == 0) found = parent->getChild(i);
    if (!found) {
      igNode* graph = getActorSceneGraph(parent);
      if (graph && strcasecmp(qenSceneTools::nameOf(graph), name.c_str()) == 0) found = graph;
    }
    if (!found) return nullptr;
    current = qenSceneTools::passLightStateSet(found, ended);
    if (ended) return current;
    if (slash == std::string::npos) return current;
    rest = rest.substr(slash + 1);
  }
}

igStringRef findNodeNameRemainder(igGroup* group, const char* prefix) {
  if (!group || !prefix) return igStringRef();
  const size_t length = std::strlen(prefix);
  for (int32_t i = 0; i < group->getChildCount(); ++i) {
    const char* name = qenSceneTools::nameOf(group->getChild(i));
    if (strncasecmp(name, prefix, length) == 0) return igStringRef(name + length);
  }
  return igStringRef();
}

void collectAttrs(igGeometry* geometry, igAttrList* attrs) {
  if (!geometry || !attrs) return;
  for (igGroup* ancestor = geometry->getParent(0); ancestor; ancestor = ancestor->getParent(0)) {
    auto* set = igAttrSet::dynamicCast(ancestor);
    if (!set) continue;
    for (int32_t i = 0; i < set->getAttrCount(); ++i) {
      igAttr* attr = set->getAttr(i);
      if (!attr || attrs->find(attr) != igDataList::kNotFound) continue;
      bool taken = false;
      for (int32_t k = 0; k < attrs->getCount() && !taken; ++k) {
        igAttr* held = attrs->get(k);
        taken =
            held && held->getMeta() == attr->getMeta() && qenSceneTools::unitOf(held) == qenSceneTools::unitOf(attr);
      }
      if (!taken) attrs->append(attr);
    }
  }
}

void collectAllAttrs(igAttrList* from, igAttrList* attrs) {
  if (!from || !attrs) return;
  for (int32_t i = 0; i < from->getCount(); ++i) qenSceneTools::appendUnique(attrs, from->get(i));
}

void collectAllAttrs(igNode* node, igAttrList* attrs) {
  if (node && attrs) qenSceneTools::collectAllAttrs(node, attrs);
}

igAttr* findAttrInList(igMetaObject* type, igAttrList* attrs, bool exactOnly) {
  if (!attrs) return nullptr;
  for (int32_t i = 0; i < attrs->getCount(); ++i)
    if (qenSceneTools::isOfClass(attrs->get(i), type, exactOnly)) return attrs->get(i);
  return nullptr;
}

void getNodeMaxTextureUnit(igNode* node, int32_t& unit) {
  if (!node) return;
  for (igGroup* ancestor = node->getParent(0); ancestor; ancestor = ancestor->getParent(0)) {
    auto* set = igAttrSet::dynamicCast(ancestor);
    if (!set) continue;
    bool any = false;
    for (int32_t i = 0; i < set->getAttrCount(); ++i) {
      auto* state = igTextureStateAttr::dynamicCast(set->getAttr(i));
      if (!state) continue;
      any = true;
      if (state->getEnabled())
        unit = std::max(unit, state->getUnit());
      else
        unit = state->getUnit() - 1;
    }
    if (any) return;
  }
}

igAttr* getSharedAttr(igAttr* attr) {
  igAttrPool* pool = igAttrPool::getStaticAttrPool();
  return pool ? pool->getSharedAttr(attr) : attr;
}

bool transformToWorld(igNode* node, igMatrix44f& matrix) {
  if (!node) return true;
  constexpr uint32_t kBlocksWorld = 0x4000000;
  if (node->hasFlags(kBlocksWorld)) return false;
  igMatrix44f here = matrix;
  if (auto* transform = igTransform::dynamicCast(node)) here = here * transform->getMatrix();
  if (node->getParentCount() == 0) {
    matrix = here;
    return true;
  }
  for (int32_t i = 0; i < node->getParentCount(); ++i) {
    igMatrix44f tried = here;
    if (transformToWorld(node->getParent(i), tried)) {
      matrix = tried;
      return true;
    }
  }
  return false;
}

void fixupNodeNames(igNode* node) {
  std::vector<igNode*> seen;
  qenSceneTools::fixupNodeNames(node, seen);
}

void insertFlagOnNodesWithParent(igNode* node, uint32_t flag, const char* namePart) {
  auto* group = igGroup::dynamicCast(node);
  if (!group) return;
  if (qenSceneTools::lower(qenSceneTools::nameOf(group)).find(qenSceneTools::lower(namePart)) != std::string::npos) {
    qenSceneTools::flagGeometry(group, flag);
    return;
  }
  for (int32_t i = 0; i < group->getChildCount(); ++i) insertFlagOnNodesWithParent(group->getChild(i), flag, namePart);
}

bool stripLightAttrs(igNode* node) {
  auto* group = igGroup::dynamicCast(node);
  if (!group || strcasecmp(qenSceneTools::nameOf(group), "Lights") == 0) return true;
  for (int32_t i = 0; i < group->getChildCount();) {
    igSmartPointer<igNode> child(group->getChild(i));
    if (auto* lights = igLightStateSet::dynamicCast(child.get())) {
      group->removeChildAt(i);
      std::vector<igSmartPointer<igNode>> moved;
      for (int32_t k = 0; k < lights->getChildCount(); ++k) moved.emplace_back(lights->getChild(k));
      for (auto& m : moved) group->appendChild(m.get());
      continue;  // the next child has moved into this position
    }
    stripLightAttrs(child.get());
    ++i;
  }
  return true;
}

void removeViewportAttrs(igNode* node) {
  if (auto* set = igAttrSet::dynamicCast(node))
    if (igAttr* viewport = findAttrInList(igViewportAttr::getClassMetaSafe(), set->getAttributes()))
      set->detachAttr(viewport);
  if (auto* group = igGroup::dynamicCast(node))
    for (int32_t i = 0; i < group->getChildCount(); ++i) removeViewportAttrs(group->getChild(i));
  if (igNode* graph = getActorSceneGraph(node)) removeViewportAttrs(graph);
}

bool replaceBlendAttrsWithAlphaTestAttrs(igNode* node, float reference) {
  bool replaced = false;
  if (node && node->isExactly(igAttrSet::getClassMetaSafe())) {
    auto* set = static_cast<igAttrSet*>(node);
    bool blendRemoved = false;
    bool alphaState = false;
    for (int32_t i = set->getAttrCount() - 1; i >= 0; --i) {
      igAttr* attr = set->getAttr(i);
      if (igBlendStateAttr::dynamicCast(attr)) {
        blendRemoved = true;
        set->detachAttr(attr);
      } else if (auto* alpha = igAlphaStateAttr::dynamicCast(attr)) {
        alpha->setEnabled(true);
        alphaState = true;
      } else if (igDepthWriteStateAttr::dynamicCast(attr) || igBlendFunctionAttr::dynamicCast(attr)) {
        set->detachAttr(attr);
      }
    }
    if (blendRemoved && !alphaState) {
      igSmartPointer<igAlphaStateAttr> state = igAlphaStateAttr::_instantiateRef();
      state->setEnabled(true);
      set->attachAttr(state.get());
      igSmartPointer<igAlphaFunctionAttr> function = igAlphaFunctionAttr::_instantiateRef();
      function->setFunction(4);
      function->setReference(reference);
      set->attachAttr(function.get());
      replaced = true;
    }
  }
  if (auto* group = igGroup::dynamicCast(node))
    for (int32_t i = 0; i < group->getChildCount(); ++i)
      replaced = replaceBlendAttrsWithAlphaTestAttrs(group->getChild(i), reference) || replaced;
  return replaced;
}

void addTexBindAndEnable(igAttrSet* attrs, int16_t unit, igTextureAttr* texture) {
  if (!attrs) return;
  igSmartPointer<igTextureBindAttr> bind = igTextureBindAttr::_instantiateRef();
  bind->setTexture(texture);
  bind->setUnit(unit);
  attrs->attachAttr(bind.get());
  igSmartPointer<igTextureStateAttr> state = igTextureStateAttr::_instantiateRef();
  state->setEnabled(true);
  state->setUnit(unit);
  attrs->attachAttr(state.get());
}

void addNormalsToGeometry(igNode* node) {
  qenSceneTools::forEachUnshadedGeometryAttr(node, [](igGeometry* geometry, igGeometryAttr* attr) {
    igVertexArray* vertices = attr ? attr->getVertexArray() : nullptr;
    if (!vertices || (vertices->getVertexFormat() & IG_VERTEX_NORMAL)) return;
    qenSceneTools::NoForcedVertexBuffers step;
    NETBASE_LOG(LogSevWarning, Log::Room, "Adding missing vertex normals for geometry attr %s",
                qenSceneTools::nameOf(geometry));
    igVertexArrayHelper::createNormals(attr);
  });
}

void removeNormalsFromGeometry(igNode* node) {
  qenSceneTools::forEachUnshadedGeometryAttr(node, [](igGeometry* geometry, igGeometryAttr* attr) {
    igVertexArray* vertices = attr ? attr->getVertexArray() : nullptr;
    if (!vertices || !(vertices->getVertexFormat() & IG_VERTEX_NORMAL)) return;
    qenSceneTools::NoForcedVertexBuffers step;
    vertices->setVertexFormat(vertices->getVertexFormat() & ~uint32_t(IG_VERTEX_NORMAL));
    NETBASE_LOG(LogSevInfo, Log::Room, "removing vertex normals for geometry attr %s", qenSceneTools::nameOf(geometry));
  });
}

igSmartPointer<igNode> copyUpChainToRoot(igNode* node) {
  if (!node) return nullptr;
  igSmartPointer<igNode> result(igNode::dynamicCast(node->copyDeep().get()));
  for (igGroup* ancestor = node->getParent(0); ancestor; ancestor = ancestor->getParent(0)) {
    // Copy the ancestor without its children, then give the children back.
    std::vector<igSmartPointer<igNode>> children;
    for (int32_t i = 0; i < ancestor->getChildCount(); ++i) children.emplace_back(ancestor->getChild(i));
    ancestor->removeAllChildren();
    igSmartPointer<igGroup> copy(igGroup::dynamicCast(ancestor->copyDeep().get()));
    for (auto& child : children) ancestor->appendChild(child.get());
    if (!copy) break;
    if (auto* shader = igInterpretedShader::dynamicCast(copy.get()))
      shader->setShaderData(static_cast<igInterpretedShader*>(ancestor)->getShaderData());
    copy->appendChild(result.get());
    result = copy.get();
  }
  return result;
}

igSmartPointer<igNode> copyFromGeometryToRootAndAppend(igGeometry* geometry, igGeometryAttr* attr) {
  if (!geometry) return nullptr;
  igSmartPointer<igAttrList> own = igAttrList::_instantiateRef();
  for (int32_t i = 0; i < geometry->getAttrCount(); ++i) own->append(geometry->getAttr(i));
  igSmartPointer<igAttrList> only = igAttrList::_instantiateRef();
  if (attr) only->append(attr);
  geometry->setAttrs(only.get());
  igSmartPointer<igNode> copy = copyUpChainToRoot(geometry);
  geometry->setAttrs(own.get());
  return copy;
}

void bakeTransform(const igMatrix44f& matrix, igNode* node) {
  if (!node || node->getParentCount() > 1) return;
  if (igActor::dynamicCast(node)) {
    node = getActorSceneGraph(node);
    if (!node || node->getParentCount() > 1) return;
  }
  if (auto* geometry = igGeometry::dynamicCast(node)) {
    for (int32_t i = 0; i < geometry->getGeometryAttrCount(); ++i) bakeTransform(matrix, geometry->getGeometryAttr(i));
    return;
  }
  if (auto* lightSet = igLightSet::dynamicCast(node)) {
    if (lightSet->_lights)
      for (int32_t i = 0; i < lightSet->_lights->getCount(); ++i)
        if (auto* light = igLightAttr::dynamicCast(lightSet->_lights->get(i))) {
          light->setPosition(matrix.transformPoint(light->getPosition()));
          light->setDirection(matrix.transformVector(light->getDirection()).normalized());
        }
    return;
  }
  auto* transform = igTransform::dynamicCast(node);
  if (!transform) {
    if (auto* group = igGroup::dynamicCast(node))
      for (int32_t i = 0; i < group->getChildCount(); ++i) bakeTransform(matrix, group->getChild(i));
    return;
  }
  for (int32_t i = 0; i < transform->getChildCount(); ++i)
    if (transform->getChild(i)->getParentCount() > 1) return;
  igMatrix44f local = transform->getMatrix() * matrix;
  if (igTransformSource* source = transform->getTransformSource()) {
    if (source->acceptsTransform()) {
      source->transform(matrix);
      local = igMatrix44f::identity();
    } else if (!transform->getCommonHandling()) {
      NETBASE_LOG(LogSevError, Log::Generic,
                  "calling freeze transforms on an untransformable sequence. Make sure the %s node is located at "
                  "(0,0,0)",
                  qenSceneTools::nameOf(transform));
      local = igMatrix44f::identity();
    }
  }
  if (transform->getChildCount() > 0) {
    for (int32_t i = 0; i < transform->getChildCount(); ++i) bakeTransform(local, transform->getChild(i));
    transform->setMatrix(igMatrix44f::identity());
  } else {
    igMatrix44f kept = qenSceneTools::rotationOf(local);
    kept.setTranslation(local.getTranslation());
    transform->setMatrix(kept);
  }
}

void bakeTransform(const igMatrix44f& matrix, igGeometryAttr* attr) {
  igVertexArray* vertices = attr ? attr->getVertexArray() : nullptr;
  if (!vertices) return;
  if (vertices->getVertexFormat() & IG_VERTEX_POSITION) bakeTransformIntoComponent(matrix, vertices, 0);
  if (vertices->getVertexFormat() & IG_VERTEX_NORMAL) bakeTransformIntoComponent(matrix, vertices, 1);
}

void bakeTransformIntoComponent(const igMatrix44f& matrix, igVertexArray* vertices, int32_t component) {
  if (!vertices || (component != 0 && component != 1)) return;
  igComponentEditInfo edit;
  edit.component = component == 0 ? IG_VERTEX_COMPONENT_POSITION : IG_VERTEX_COMPONENT_NORMAL;
  edit.first = 0;
  edit.count = vertices->getVertexCount();
  if (!vertices->beginEditComponent(edit)) return;
  auto* values = static_cast<igVec3f*>(edit.data);
  int32_t zeroLength = 0;
  for (int32_t i = 0; i < edit.count; ++i) {
    if (component == 0) {
      values[i] = matrix.transformPoint(values[i]);
      continue;
    }
    igVec3f normal = matrix.transformVector(values[i]);
    if (normal.length() > 5e-7f)
      normal.normalize();
    else
      ++zeroLength;
    values[i] = normal;
  }
  if (zeroLength > 0)
    NETBASE_LOG(LogSevError, Log::Room, "found %d zero length normal vectors while baking a transform", zeroLength);
  vertices->endEditComponent(edit);
}

void bakeTopTransform(igTransform* transform) {
  if (!transform) return;
  const igMatrix44f matrix = transform->getMatrix();
  for (int32_t i = 0; i < transform->getChildCount(); ++i) {
    // An actor child is baked through its scene graph.
    igNode* child = transform->getChild(i);
    if (igGroup::dynamicCast(child)) bakeTransform(matrix, child);
  }
}

void rotateMatrixAboutCenter(igMatrix44f& matrix, float radians, const igVec3f& axis) {
  const igVec3f center = matrix.getTranslation();
  igMatrix44f step;
  step.makeTranslation(-center);
  matrix = matrix * step;
  step.makeRotation(axis, radians);
  matrix = matrix * step;
  step.makeTranslation(center);
  matrix = matrix * step;
}

}  // namespace Zez::Qen
