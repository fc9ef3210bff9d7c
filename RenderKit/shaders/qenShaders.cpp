#include "RenderKit/shaders/qenShaders.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BaseKit/data/qenObjectHelpers.h"
#include "NetBase/logger/Logger.h"
#include "RenderKit/RenderKitLibrary.h"
#include "RenderKit/scene/qenSceneTools.h"
#include "RenderKit/shaders/qenShaderNode.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/io/igIGBResource.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "platform/engine/shader/qenShaderFactory.h"
#include "platform/engine/shader/qenShaderManager.h"
#include "platform/engine/system/igOutput.h"

namespace Zez::Qen {

namespace qenShaders {

bool g_initialized = false;
igSmartPointer<igIGBResource>& resource() {
  static igSmartPointer<igIGBResource> held;
  return held;
}
igSmartPointer<igObjectList>& factoryList() {
  static igSmartPointer<igObjectList> cached;
  return cached;
}

bool sameName(const char* a, const char* b) { return strcasecmp(a ? a : "", b ? b : "") == 0; }

// The shader for textured geometry by textures, normals, colours, texture transforms, shadows,
// instancing and fog; the first matching row wins.
struct ShaderChoice {
  const char* name;
  bool shadowNode;
  int32_t t, n, c, x, s, i, f;
};
constexpr ShaderChoice kChoices[] = {
    {"oneTextureFF", true, 1, 1, 0, 0, 1, 0, 0},
    {"oneTextureFFDepthFog", true, 1, 1, 0, 0, 1, 0, 1},
    {"twoTextureFF", true, 2, 1, 0, 0, 1, 0, 0},
    {"twoTextureFFDepthFog", true, 2, 1, 0, 0, 1, 0, 1},
    {"threeTextureFF", true, 3, 1, 0, 0, 1, 0, 0},
    {"fourTextureFF", true, 4, 1, 0, 0, 1, 0, 0},
    {"oneTextureColorizedFF", true, 1, 1, 1, 0, 1, 0, 0},
    {"oneTextureColorizedFFDepthFog", true, 1, 1, 1, 0, 1, 0, 1},
    {"twoTextureColorizedFF", true, 2, 1, 1, 0, 1, 0, 0},
    {"twoTextureColorizedFFDepthFog", true, 2, 1, 1, 0, 1, 0, 1},
    {"OneTextureNoLight", false, 1, 0, 0, 0, 0, 0, 0},
    {"OneTextureNoLightDepthFog", false, 1, 0, 0, 0, 0, 0, 1},
    {"TwoTextureNoLight", false, 2, 0, 0, 0, 0, 0, 0},
    {"TwoTextureNoLightDepthFog", false, 2, 0, 0, 0, 0, 0, 1},
    {"ThreeTextureNoLight", false, 3, 0, 0, 0, 0, 0, 0},
    {"ThreeTextureNoLightDepthFog", false, 3, 0, 0, 0, 0, 0, 1},
    {"OneTextureNoLightVC", false, 1, 0, 1, 0, 0, 0, 0},
    {"OneTextureNoLightVCDepthFog", false, 1, 0, 1, 0, 0, 0, 1},
    {"TwoTextureNoLightVC", false, 2, 0, 1, 0, 0, 0, 0},
    {"TwoTextureNoLightVCDepthFog", false, 2, 0, 1, 0, 0, 0, 1},
    {"OneTextureNoLightAnimUV", false, 1, 0, 0, 1, 0, 0, 0},
    {"OneTextureNoLightVCAnimUV", false, 1, 0, 1, 1, 0, 0, 0},
    {"OneTextureNoLightVCDepthFogAnimUVs", false, 1, 0, 1, 1, 0, 0, 1},
    {"OneTextureFFNoShadow", false, 1, 1, 0, 0, 0, 0, 0},
    {"OneTextureFFNoShadowDepthFog", false, 1, 1, 0, 0, 0, 0, 1},
    {"TwoTextureFFNoShadow", false, 2, 1, 0, 0, 0, 0, 0},
    {"TwoTextureFFNoShadowDepthFog", false, 2, 1, 0, 0, 0, 0, 1},
    {"OneTextureFFNoShadowVC", false, 1, 1, 1, 0, 0, 0, 0},
    {"OneTextureFFNoShadowVCDepthFog", false, 1, 1, 1, 0, 0, 0, 1},
    {"TwoTextureFFNoShadowVC", false, 2, 1, 1, 0, 0, 0, 0},
    {"TwoTextureFFNoShadowVCDepthFOG", false, 2, 1, 1, 0, 0, 0, 1},
    {"OneTextureFFNoShadowVCAnimUVs", false, 1, 1, 1, 1, 0, 0, 0},
    {"TwoTextureFFNoShadowVCAnimUVs", false, 2, 1, 1, 1, 0, 0, 0},
    {"TwoTextureFFNoShadowAnimUVs", false, 2, 1, 0, 1, 0, 0, 0},
    {"TwoTextureFFNoShadowAnimUVs", false, 2, 1, 0, 1, 0, 0, 0},
};

const char* nodeName(const igNamedObject* object) {
  const char* name = object ? object->getName() : nullptr;
  return name ? name : "";
}

void resetShaders(igNode* node, const char* factoryName) {
  auto* group = igGroup::dynamicCast(node);
  if (!group) return;
  if (auto* shader = igInterpretedShader::dynamicCast(group)) {
    igInterpretedShaderData* data = shader->getInterpretedShaderData();
    auto* factory = data ? qenShaderFactory::dynamicCast(data->getFactory()) : nullptr;
    if (!data) {
      NETBASE_LOG(LogSevAssert, Log::Shader, "Invalid data for shader node %s", nodeName(shader));
    } else if (!factory) {
      NETBASE_LOG(LogSevAssert, Log::Shader, "Invalid factory for shader node %s", nodeName(shader));
    } else if (!factoryName || !*factoryName || sameName(factory->getName(), factoryName)) {
      shader->reset();
      factory->reset();
      if (auto* named = qenShaderNode::dynamicCast(shader)) {
        const std::string name = nodeName(factory);
        named->setShaderName(name.c_str());
      }
    }
  }
  for (int32_t i = 0; i < group->getChildCount(); ++i) resetShaders(group->getChild(i), factoryName);
  if (igNode* graph = getActorSceneGraph(group)) resetShaders(graph, factoryName);
}

bool insertShaders(igNode* node, bool transforms, bool shadows, bool instancing, bool fog) {
  auto* group = igGroup::dynamicCast(node);
  if (!group) return false;
  if (auto* transform = igTransform::dynamicCast(group);
      transform && transform->getTransformSourceKind() >= igTransformSource::kTextureAnimationKinds)
    transforms = true;
  auto* geometry = igGeometry::dynamicCast(group);
  if (!geometry) {
    bool inserted = false;
    if (igNode* graph = getActorSceneGraph(group))
      inserted = insertShaders(graph, transforms, shadows, instancing, fog);
    if (igInterpretedShader::dynamicCast(group)) return inserted;  // already shaded
    for (int32_t i = 0; i < group->getChildCount(); ++i)
      inserted = insertShaders(group->getChild(i), transforms, shadows, instancing, fog) || inserted;
    return inserted;
  }
  igGeometryAttr* first = geometry->getGeometryAttr(0);
  igVertexArray* vertices = first ? first->getVertexArray() : nullptr;
  const uint32_t format = vertices ? vertices->getVertexFormat() : 0;
  for (int32_t i = 1; i < geometry->getGeometryAttrCount(); ++i) {
    igVertexArray* other = geometry->getGeometryAttr(i) ? geometry->getGeometryAttr(i)->getVertexArray() : nullptr;
    if (other && other->getVertexFormat() != format) {
      NETBASE_LOG(LogSevError, Log::Room,
                  "Geometry %s has child attrs with different vertex formats, it's likely that one is missing vertex "
                  "colors",
                  nodeName(geometry));
      break;
    }
  }
  const long textures = igVertexArray::getTextureCoordCount(format) - (instancing ? 1 : 0);
  const long normals = (format & IG_VERTEX_NORMAL) ? 1 : 0;
  const long colors = (format & IG_VERTEX_COLOR) ? 1 : 0;
  const ShaderChoice* choice = nullptr;
  for (const ShaderChoice& row : kChoices)
    if (row.t == textures && row.n == normals && row.c == colors && row.x == transforms && row.s == shadows &&
        row.i == instancing && row.f == fog) {
      choice = &row;
      break;
    }
  if (!choice) {
    NETBASE_LOG(LogSevError, Log::Room,
                "couldn't insert a shader for geometry %s with %ld textures, with %ld normals, and %ld colors and %ld "
                "transforms",
                nodeName(geometry), textures, normals, colors, static_cast<long>(transforms));
    return false;
  }
  igMetaObject* type = choice->shadowNode ? qenShadowShaderNode::getClassMetaSafe() : qenShaderNode::getClassMetaSafe();
  auto shader = igSmartPointer<qenShaderNode>::adopt(qenShaderNode::dynamicCast(type->createInstance()));
  if (!shader) return false;
  shader->setName(choice->name);
  shader->setShaderName(choice->name);
  NETBASE_LOG(LogSevDetail, Log::Room,
              "inserting shader %s for geometry %s with %ld textures, %ld normals, %ld colors, %ld transforms, %ld "
              "instancing, %ld fog",
              choice->name, nodeName(geometry), textures, normals, colors, static_cast<long>(transforms),
              static_cast<long>(instancing), static_cast<long>(fog));
  igSmartPointer<igGeometry> held(geometry);
  for (int32_t p = geometry->getParentCount() - 1; p >= 0; --p) {
    igGroup* parent = geometry->getParent(p);
    const int32_t index = parent->indexOfChild(geometry);
    parent->removeChildAt(index);
    parent->insertChild(index, shader.get());
  }
  shader->appendChild(geometry);
  return true;
}

bool alike(const igObject* a, const igObject* b) { return a == b || igAttrPool::isAlike(a, b); }

// Two shaders that could be one: the same factory and alike objects under the same names.
bool equivalent(igInterpretedShader* a, igInterpretedShader* b) {
  if (a->getParentCount() > 1 || b->getParentCount() > 1) return false;
  igInterpretedShaderData* da = a->getInterpretedShaderData();
  igInterpretedShaderData* db = b->getInterpretedShaderData();
  auto* fa = da ? igNamedObject::dynamicCast(da->getFactory()) : nullptr;
  auto* fb = db ? igNamedObject::dynamicCast(db->getFactory()) : nullptr;
  if (!fa || !fb || !sameName(fa->getName(), fb->getName())) return false;
  igObjectList* ma = da->getObjectMap();
  igObjectList* mb = db->getObjectMap();
  const int32_t count = ma ? ma->getCount() : 0;
  if (count != (mb ? mb->getCount() : 0)) return false;
  for (int32_t i = 0; i < count; ++i) {
    auto* named = igNamedObject::dynamicCast(ma->get(i));
    igObject* other = named ? db->findObject(named->getName()) : nullptr;
    if (!other || !alike(named, other)) return false;
  }
  return true;
}

// False when some geometry below the node has no interpreted shader above it within the node.
bool everyGeometryShaded(igNode* node) {
  if (igInterpretedShader::dynamicCast(node)) return true;
  if (igGeometry::dynamicCast(node)) return false;
  auto* group = igGroup::dynamicCast(node);
  if (!group) return true;
  for (int32_t i = 0; i < group->getChildCount(); ++i)
    if (!everyGeometryShaded(group->getChild(i))) return false;
  igNode* graph = getActorSceneGraph(group);
  return !graph || everyGeometryShaded(graph);
}

std::vector<igSmartPointer<igInterpretedShader>> shadersBelow(igGroup* group) {
  igSmartPointer<igNodeList> found = igNodeList::_instantiateRef();
  findNodesByType(group, igInterpretedShader::getClassMetaSafe(), found.get());
  std::vector<igSmartPointer<igInterpretedShader>> shaders;
  for (int32_t i = 0; i < found->getCount(); ++i) shaders.emplace_back(igInterpretedShader::dynamicCast(found->get(i)));
  return shaders;
}

void moveChildren(igGroup* from, igGroup* to) {
  for (int32_t i = from->getChildCount() - 1; i >= 0; --i) {
    igSmartPointer<igNode> child(from->getChild(i));
    to->appendChild(child.get());
    from->removeChildAt(i);
  }
}

}  // namespace qenShaders

void initShaders() {
  libRenderKit_arkRegister();
  qenShaders::resource() = igIGBResource::getResource();
  qenShaders::g_initialized = true;
}

void cleanupShaders() {
  if (qenShaders::factoryList()) qenShaders::factoryList() = nullptr;
  if (igIGBResource* resource = qenShaders::resource().get()) resource->removeSystemInfo("shaderInfo");
  qenShaders::resource() = nullptr;
  qenShaders::g_initialized = false;
}

bool shadersInitialized() { return qenShaders::g_initialized; }

void resetShaderFactoryList() {
  if (igObjectList* list = qenShaders::factoryList().get())
    while (list->getCount() > 0) list->remove(list->getCount() - 1);
  qenShaderManager::refreshFactoryList();
}

qenShaderFactory* findFactory(const char* name) {
  if (!qenShaders::factoryList()) {
    igShaderInfo::getClassMetaSafe();
    auto* info = igShaderInfo::dynamicCast(igIGBResource::getResource()->findSystemInfo("shaderInfo"));
    if (!info) return nullptr;
    if (!info->getFactoryList())
      info->setFactoryList(igSmartPointer<igObjectList>(igObjectList::_instantiateRef()).get());
    qenShaders::factoryList() = info->getFactoryList();
  }
  igObjectList* list = qenShaders::factoryList().get();
  for (int32_t i = 0; i < list->getCount(); ++i) {
    auto* factory = qenShaderFactory::dynamicCast(list->get(i));
    if (factory && qenShaders::sameName(factory->getName(), name)) {
      factory->select(qenShaderFactory::kSelectForConfigure);
      return factory;
    }
  }
  NETBASE_LOG(LogSevError, Log::Room, "couldn't find factory %s", name ? name : "");
  return nullptr;
}

namespace qenShaders {
template <class Apply>
void onFactories(const char* factoryName, const Apply& apply) {
  igObjectList* list = factoryList().get();
  if (!list) return;  // never loaded: there is nothing to define on
  for (int32_t i = 0; i < list->getCount(); ++i) {
    auto* factory = qenShaderFactory::dynamicCast(list->get(i));
    if (!factory) continue;
    if (!factoryName || !*factoryName) {
      apply(factory);
    } else if (sameName(factory->getName(), factoryName)) {
      apply(factory);
      return;
    }
  }
}
}  // namespace qenShaders

void shaderDefine(const char* factoryName, const char* macro, const char* value) {
  qenShaders::onFactories(factoryName, [&](qenShaderFactory* factory) { factory->define(macro, value); });
}

void shaderUndef(const char* factoryName, const char* macro) {
  qenShaders::onFactories(factoryName, [&](qenShaderFactory* factory) { factory->undefine(macro); });
}

void resetShadersByName(igNode* root, const char* factoryName) { qenShaders::resetShaders(root, factoryName); }

bool insertShaderForTexturedNodes(igNode* node, bool textureTransforms, bool shadows, bool instancing, bool fog) {
  return qenShaders::insertShaders(node, textureTransforms, shadows, instancing, fog);
}

bool promoteShaders(igSmartPointer<igNode>& root) {
  auto* start = igGroup::dynamicCast(root.get());
  if (!start) return false;
  const igSmartPointer<igGroup> r(start);
  bool changed = false;
  for (const igSmartPointer<igInterpretedShader>& s : qenShaders::shadersBelow(start)) {
    if (s->getParentCount() != 1) continue;
    igNode* node = s.get();
    while (node && node != r.get() && node->getParentCount() > 0) {
      igSmartPointer<igGroup> p(node->getParent(0));
      if (p.get() == r.get() && p->getParentCount() == 0) {
        igSmartPointer<igGroup> top = igGroup::_instantiateRef();
        top->appendChild(r.get());
        root = top.get();
      }
      if (p->getParentCount() > 1) break;
      igGroup* gp = p->getParent(0);
      if (!gp) {
        node = p.get();
        continue;
      }
      std::vector<igSmartPointer<igInterpretedShader>> list = qenShaders::shadersBelow(p.get());
      bool allSame = qenShaders::everyGeometryShaded(p.get());
      if (list.size() <= 1) {
        node = p.get();
        continue;
      }
      for (size_t k = list.size(); k-- > 0;) {
        igInterpretedShader* t = list[k].get();
        if (!qenShaders::equivalent(t, s.get())) {
          allSame = false;
        } else if (t != s.get() && t->getParentCount() > 0 && t->getParent(0) == s->getParent(0) &&
                   !igLod::dynamicCast(s->getParent(0))) {
          qenShaders::moveChildren(t, s.get());
          t->getParent(0)->removeChild(t);
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
        }
      }
      if (allSame) {
        for (size_t k = list.size(); k-- > 0;) {
          igInterpretedShader* x = list[k].get();
          igGroup* q = x->getParentCount() > 0 ? x->getParent(0) : nullptr;
          if (!q) continue;
          const int32_t at = q->indexOfChild(x);
          while (x->getChildCount() > 0) {
            igSmartPointer<igNode> child(x->getChild(0));
            x->removeChildAt(0);
            q->insertChild(at, child.get());
          }
          q->removeChild(x);
        }
        const int32_t at = gp->indexOfChild(p.get());
        gp->removeChildAt(at);
        gp->insertChild(at, s.get());
        s->appendChild(p.get());
        if (root.get() == p.get()) root = s.get();
        changed = true;
      }
      break;
    }
  }
  return changed;
}

igSmartPointer<igAttrSet> splitInterpretedShader(igInterpretedShader* shader) {
  igSmartPointer<igAttrSet> set = igAttrSet::_instantiateRef();
  igInterpretedShaderData* data = shader ? shader->getInterpretedShaderData() : nullptr;
  if (igAttrList* attrs = data ? data->getPassAttrList(0) : nullptr)
    for (int32_t i = 0; i < attrs->getCount(); ++i) set->attachAttr(attrs->get(i));
  return set;
}

igSmartPointer<igTextureAttr> loadTextureAttr(const char* file, bool setSampling) {
  if (!file) return nullptr;
  constexpr size_t kPathLimit = 4096;
  const std::string requested(file);
  igSmartPointer<igImage> image = igImage::_instantiateRef();
  if (requested.size() >= kPathLimit || !image->load(file)) {
    const size_t dot = requested.rfind('.');
    if (dot == std::string::npos) return nullptr;
    const std::string dds = requested.substr(0, dot + 1) + "dds";
    if (requested.size() >= kPathLimit || !image->load(dds.c_str())) {
      NETBASE_LOG(LogSevError, Log::Generic, "missing texture %s", dds.c_str());
      return nullptr;
    }
  }
  image->setName(file);
  igSmartPointer<igTextureAttr> texture = igTextureAttr::_instantiateRef();
  if (setSampling) {
    texture->setMagnificationFilter(2);
    texture->setMinificationFilter(2);
    texture->setImage(image.get(), 0);
    texture->setWrapS(1);
    texture->setWrapT(1);
    texture->setKind(0);
    texture->setMipmapMode(1);
  } else {
    texture->setImage(image.get(), 0);
  }
  return texture;
}

igSmartPointer<igTextureCubeAttr> loadTextureCubeAttr(const char* file) {
  igSmartPointer<igImage> strip = igImage::_instantiateRef();
  if (!file || !strip->load(file)) return nullptr;
  strip->setName(file);
  const int32_t side = strip->getHeight();
  if (side <= 0 || strip->getWidth() < 6 * side) return nullptr;
  igSmartPointer<igTextureCubeAttr> cube = igTextureCubeAttr::_instantiateRef();
  // The faces of each pair are swapped between the strip and the cube.
  constexpr int32_t kOrder[igTextureCubeAttr::kFaces] = {1, 0, 3, 2, 5, 4};
  for (int32_t i = 0; i < igTextureCubeAttr::kFaces; ++i) {
    igSmartPointer<igImage> face = igImage::_instantiateRef();
    face->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
    face->setWidth(side);
    face->setHeight(side);
    if (!face->allocateMemory(1)) return nullptr;
    for (int32_t y = 0; y < side; ++y)
      for (int32_t x = 0; x < side; ++x) {
        uint8_t bgra[4];
        if (strip->getPixel(i * side + x, y, bgra)) face->setPixel(x, y, bgra);
      }
    cube->setImage(face.get(), kOrder[i]);
  }
  cube->setImagesSet(true);
  return cube;
}

void printAttr(igAttr* attr, int32_t indent, bool skipInternal, bool printElements) {
  if (!attr) return;
  char line[256];
  std::snprintf(line, sizeof line, "%s%s(0x%0*llX)\n",
                std::string(static_cast<size_t>(std::max(indent, 0)), '\t').c_str(), attr->getMeta()->getName(),
                static_cast<int>(sizeof(void*) * 2),
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(attr)));
  igOutput::writeStandardOutput(line);
  printObjectFields(attr, indent + 1, skipInternal, printElements);
}

void printDisplayListAttrs(igDisplayListAttr* list, int32_t indent, bool skipInternal, bool printElements) {
  igAttrList* attrs = list ? list->getAttrList() : nullptr;
  if (!attrs) return;
  for (int32_t i = 0; i < attrs->getCount(); ++i) {
    igAttr* attr = attrs->get(i);
    printAttr(attr, indent, skipInternal, printElements);
    if (auto* nested = igDisplayListAttr::dynamicCast(attr))
      printDisplayListAttrs(nested, indent + 1, skipInternal, printElements);
  }
}

}  // namespace Zez::Qen
