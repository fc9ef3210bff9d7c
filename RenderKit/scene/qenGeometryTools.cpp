#include "RenderKit/scene/qenGeometryTools.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "BaseKit/data/qenFileHelpers.h"
#include "NetBase/logger/Logger.h"
#include "RenderKit/context/qenVisualContext.h"
#include "RenderKit/scene/qenSceneTools.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/engine/io/igIGBResource.h"
#include "platform/engine/math/igVolume.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/render/igTraversal.h"
#include "platform/engine/scene/igBoundingBoxesMaker.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace Zez::Qen {

namespace qenGeometryTools {

// Box edges as pairs of corner numbers (bit 0 x, bit 1 y, bit 2 z from the maximum).
constexpr int32_t kBoxEdges[12][2] = {{0, 1}, {0, 2}, {0, 4}, {3, 1}, {3, 2}, {3, 7},
                                      {5, 1}, {5, 4}, {5, 7}, {6, 2}, {6, 4}, {6, 7}};

void collectPositions(igNode* node, igVertexArray* out) {
  if (auto* geometry = igGeometry::dynamicCast(node)) {
    for (int32_t a = 0; a < geometry->getGeometryAttrCount(); ++a) {
      igVertexArray* vertices = geometry->getGeometryAttr(a)->getVertexArray();
      if (!vertices || !(vertices->getVertexFormat() & IG_VERTEX_POSITION)) continue;
      int32_t base = out->getVertexCount();
      out->resize(base + vertices->getVertexCount());
      for (int32_t i = 0; i < vertices->getVertexCount(); ++i) out->setPosition(base + i, vertices->getPosition(i));
    }
  }
  if (auto* group = igGroup::dynamicCast(node))
    for (int32_t i = 0; i < group->getChildCount(); ++i) collectPositions(group->getChild(i), out);
}

void writeBoxLines(igVertexArray* vertices, const igAABox* box) {
  for (int32_t e = 0; e < 12; ++e) {
    vertices->setPosition(2 * e, box->getCorner(kBoxEdges[e][0]));
    vertices->setPosition(2 * e + 1, box->getCorner(kBoxEdges[e][1]));
  }
}

void setOutlineColor(igColorAttr* attr, uint32_t color) {
  attr->setColor(static_cast<float>(color & 0xFF) / 255.0f, static_cast<float>((color >> 8) & 0xFF) / 255.0f,
                 static_cast<float>((color >> 16) & 0xFF) / 255.0f, 1.0f);
}

bool near(const igVec3f& a, const igVec3f& b) {
  constexpr float kEps = 5e-7f;
  return std::fabs(a.x - b.x) <= kEps && std::fabs(a.y - b.y) <= kEps && std::fabs(a.z - b.z) <= kEps;
}

igVec2f blend(const igVec2f& a, const igVec2f& b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

int32_t cornerIndex(igGeometryAttr* attr, int32_t n) {
  igIndexArray* indices = attr->getIndexArray();
  if (!indices) return n;
  if (n < 0 || n >= indices->getIndexCount()) return -1;
  return static_cast<int32_t>(indices->getIndex(n));
}

igSmartPointer<igGeometryAttr> recolored(igGeometryAttr* source, igVertexArray*& out) {
  igVertexArray* in = source->getVertexArray();
  int32_t count = in ? in->getVertexCount() : 0;
  igSmartPointer<igVertexArray> vertices = igVertexArray::_instantiateRef();
  vertices->configure(IG_VERTEX_POSITION | IG_VERTEX_COLOR, count);
  for (int32_t i = 0; i < count; ++i)
    if (in->getVertexFormat() & IG_VERTEX_POSITION) vertices->setPosition(i, in->getPosition(i));
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  attr->setVertexArray(vertices.get());
  attr->setPrimitives(source->getPrimitiveType(), source->getPrimitiveCount(), 0);
  out = vertices.get();
  return igSmartPointer<igGeometryAttr>(attr.get());
}

void unload(igNode* node) {
  if (!node) return;
  if (auto* geometry = igGeometry::dynamicCast(node)) unloadDXBuffers(geometry);
  if (auto* group = igGroup::dynamicCast(node))
    for (int32_t i = 0; i < group->getChildCount(); ++i) unload(group->getChild(i));
  unload(getActorSceneGraph(node));
}

void dumpAttr(std::ostream& out, igAttr* attr, IAttrPrinter* printer) {
  if (!attr) return;  // a damaged file can leave empty slots
  if (printer && printer->printAttr(out, attr)) return;
  if (auto* state = igBlendStateAttr::dynamicCast(attr))
    out << " igBlendStateAttr=" << (state->getEnabled() ? 1 : 0);
  else if (auto* alpha = igAlphaStateAttr::dynamicCast(attr))
    out << " igAlphaStateAttr=" << (alpha->getEnabled() ? 1 : 0);
  else if (auto* texture = igTextureStateAttr::dynamicCast(attr))
    out << " igTextureStateAttr=" << (texture->getEnabled() ? 1 : 0);
  else if (auto* function = igAlphaFunctionAttr::dynamicCast(attr))
    out << " igAlphaFunctionAttr=" << function->getReference();
  else
    out << ' ' << attr->getMeta()->getName();
}

void dump(std::ostream& out, igNode* node, int32_t depth, IAttrPrinter* printer) {
  out << std::string(static_cast<size_t>(depth), '\t');
  const char* name = node->getName();
  const char* className = node->getMeta()->getName();
  out << (name && *name ? name : className);
  auto* set = igAttrSet::dynamicCast(node);
  if (name && *name && !set) out << " (" << className << ")";
  if (set) {
    out << " (igAttrSet " << set->getAttrCount() << ": ";
    for (int32_t i = set->getAttrCount() - 1; i >= 0; --i) dumpAttr(out, set->getAttr(i), printer);
    out << ")";
  }
  auto* group = igGroup::dynamicCast(node);
  if (group && group->getChildCount() > 0) out << " (" << group->getChildCount() << " children)";
  out << '\n';
  if (igNode* actorGraph = getActorSceneGraph(node)) dump(out, actorGraph, depth + 1, printer);
  if (group)
    for (int32_t i = 0; i < group->getChildCount(); ++i)
      if (group->getChild(i)) dump(out, group->getChild(i), depth + 1, printer);
}

}  // namespace qenGeometryTools

igSmartPointer<igGeometry> createGeometry(uint32_t vertexFormat, int32_t indexCount) {
  igSmartPointer<igVertexArray> vertices = igVertexArray::_instantiateRef();
  vertices->configure(vertexFormat, 0);
  igSmartPointer<igIndexArray> indices = igIndexArray::_instantiateRef();
  indices->configure(indexCount < 0 ? 0 : indexCount);
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  attr->setVertexArray(vertices.get());
  attr->setIndexArray(indices.get());
  igSmartPointer<igGeometry> geometry = igGeometry::_instantiateRef();
  geometry->attachAttr(attr.get());
  return igSmartPointer<igGeometry>(geometry.get());
}

igSmartPointer<igVertexArray> getVerticesFromNode(igNode* node) {
  igSmartPointer<igVertexArray> vertices = igVertexArray::_instantiateRef();
  vertices->configure(IG_VERTEX_POSITION, 0);
  if (igGroup::dynamicCast(node)) qenGeometryTools::collectPositions(node, vertices.get());
  return igSmartPointer<igVertexArray>(vertices.get());
}

igStringRef prettyVertexFormatString(uint32_t format) {
  std::string text = "{";
  auto word = [&](const char* w) {
    if (text.size() > 1) text += ' ';
    text += w;
  };
  auto count = [&](const char* w, int32_t n) {
    if (n != 0) word((std::string(w) + "=" + std::to_string(n)).c_str());
  };
  if (format & IG_VERTEX_POSITION) word("Position");
  if (format & IG_VERTEX_NORMAL) word("Normal");
  if (format & IG_VERTEX_COLOR) word("Color");
  if (format & IG_VERTEX_BINORMAL) word("Binormal");
  if (format & IG_VERTEX_TANGENT) word("Tangent");
  count("TextureCount", igVertexArray::getTextureCoordCount(format));
  count("BlendWeightCount", igVertexArray::getBlendWeightCount(format));
  count("BlendIndexCount", igVertexArray::getBlendIndexCount(format));
  count("PointSpriteCoordCount", igVertexArray::getPointSpriteCount(format));
  if (format & IG_VERTEX_SPRITE_RADIANS) word("SpriteRadians");
  text += "}";
  return igStringRef(text.c_str());
}

bool convertLineToTriangles(igVec3f corners[6], const igVec3f& a, const igVec3f& b, float width, const igVec3f& up) {
  igVec3f d = b - a;
  if (d.length() == 0.0f) {
    for (int32_t i = 0; i < 6; ++i) corners[i] = a;
    return false;
  }
  d.normalize();
  igVec3f side = d.cross(up).normalized();
  igVec3f h = side * (width * 0.5f);
  corners[0] = a - h;
  corners[1] = b + h;
  corners[2] = a + h;
  corners[3] = b - h;
  corners[4] = b + h;
  corners[5] = a - h;
  return true;
}

void smoothTangentsAndBinormals(igGeometryAttr* attr) {
  igVertexArray* v = attr ? attr->getVertexArray() : nullptr;
  constexpr uint32_t kNeeded = IG_VERTEX_POSITION | IG_VERTEX_NORMAL | IG_VERTEX_TANGENT | IG_VERTEX_BINORMAL;
  if (!v || (v->getVertexFormat() & kNeeded) != kNeeded) {
    NETBASE_LOG(LogSevError, Log::Generic,
                "Cannot smooth tangents and binormals unless mesh has positions, normals, binoramls, and tangents");
    return;
  }
  int32_t count = v->getVertexCount();
  std::vector<bool> handled(static_cast<size_t>(count), false);
  for (int32_t i = 0; i < count; ++i) {
    if (handled[i]) continue;
    std::vector<int32_t> group;
    for (int32_t j = i + 1; j < count; ++j)
      if (!handled[j] && qenGeometryTools::near(v->getPosition(i), v->getPosition(j)) &&
          qenGeometryTools::near(v->getNormal(i), v->getNormal(j)))
        group.push_back(j);
    if (group.empty()) continue;
    igVec3f tangent = v->getTangent(i);
    igVec3f binormal = v->getBinormal(i);
    for (int32_t j : group) {
      tangent = tangent + v->getTangent(j);
      binormal = binormal + v->getBinormal(j);
    }
    tangent.normalize();
    binormal.normalize();
    v->setTangent(i, tangent);
    v->setBinormal(i, binormal);
    for (int32_t j : group) {
      v->setTangent(j, tangent);
      v->setBinormal(j, binormal);
      handled[j] = true;
    }
  }
}

igVec2f computePointUVs(const igVec3f& point, int32_t primitive, igGeometryAttr* attr, int32_t set) {
  if (!attr || primitive < 0 || primitive > attr->getPrimitiveCount()) return {0, 0};
  int32_t n[3];
  switch (attr->getPrimitiveType()) {
    case IG_PRIMITIVE_TRIANGLES:
      n[0] = 3 * primitive, n[1] = 3 * primitive + 1, n[2] = 3 * primitive + 2;
      break;
    case IG_PRIMITIVE_TRIANGLE_STRIP:
      n[0] = primitive, n[1] = primitive + 1, n[2] = primitive + 2;
      break;
    case IG_PRIMITIVE_TRIANGLE_FAN:
      n[0] = 0, n[1] = primitive + 1, n[2] = primitive + 2;
      break;
    default:
      return {0, 0};
  }
  igVertexArray* v = attr->getVertexArray();
  if (!v || set < 0 || set >= igVertexArray::getTextureCoordCount(v->getVertexFormat())) return {0, 0};
  int32_t c[3];
  for (int32_t k = 0; k < 3; ++k) {
    c[k] = qenGeometryTools::cornerIndex(attr, n[k]);
    if (c[k] < 0 || c[k] >= v->getVertexCount()) return {0, 0};
  }
  // Barycentric weights of the point in the triangle, applied as two blends: first along the
  // edge 0-1, then from that edge point towards corner 2.
  igVec3f p0 = v->getPosition(c[0]), e1 = v->getPosition(c[1]) - p0, e2 = v->getPosition(c[2]) - p0;
  igVec3f q = point - p0;
  float d11 = e1.dot(e1), d12 = e1.dot(e2), d22 = e2.dot(e2), dq1 = q.dot(e1), dq2 = q.dot(e2);
  float denominator = d11 * d22 - d12 * d12;
  igVec2f uv0 = v->getTextureCoord(set, c[0]), uv1 = v->getTextureCoord(set, c[1]), uv2 = v->getTextureCoord(set, c[2]);
  if (denominator == 0.0f) return uv0;
  float w1 = (d22 * dq1 - d12 * dq2) / denominator;
  float w2 = (d11 * dq2 - d12 * dq1) / denominator;
  float edge = w1 + w2;
  if (edge == 0.0f) return uv0;
  igVec2f onEdge = qenGeometryTools::blend(uv1, uv2, w2 / edge);
  return qenGeometryTools::blend(uv0, onEdge, edge);
}

int32_t findClosestUVMatch(igVertexArray* vertices, int32_t set, const igVec2f& uv) {
  if (!vertices || vertices->getVertexCount() == 0) return -1;
  int32_t best = -1;
  float bestDistance = 0.0f;
  for (int32_t i = 0; i < vertices->getVertexCount(); ++i) {
    igVec2f t = vertices->getTextureCoord(set, i);
    float d = (t.x - uv.x) * (t.x - uv.x) + (t.y - uv.y) * (t.y - uv.y);
    if (best < 0 || d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

igSmartPointer<igGeometryAttr> recolorGeometryWithUvAsColor(igGeometryAttr* source, int32_t set) {
  igVertexArray* out = nullptr;
  auto attr = qenGeometryTools::recolored(source, out);
  igVertexArray* in = source->getVertexArray();
  for (int32_t i = 0; i < out->getVertexCount(); ++i) {
    igVec2f t = in->getTextureCoord(set, i);
    out->setColor(i, igVec4f{t.x, t.y, t.y, 1.0f}.packColor(1));
  }
  return attr;
}

igSmartPointer<igGeometryAttr> recolorGeometryWithOrderAsColor(igGeometryAttr* source) {
  igVertexArray* out = nullptr;
  auto attr = qenGeometryTools::recolored(source, out);
  int32_t count = out->getVertexCount();
  for (int32_t i = 0; i < count; ++i) {
    float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    float red = t > 0.5f ? 1.0f : 0.0f;
    float green = (t > 0.25f && t <= 0.5f) || t > 0.75f ? 1.0f : 0.0f;
    float blue = t;
    while (blue > 0.25f) blue -= 0.25f;
    out->setColor(i, igVec4f{red, green, blue * 4.0f, static_cast<float>(i % 3) * 0.5f}.packColor(1));
  }
  return attr;
}

bool saveGeometryToIgbWithUvAsColor(igGeometryAttr* attr, int32_t set, const char* fileName) {
  igSmartPointer<igGeometry> geometry = igGeometry::_instantiateRef();
  geometry->attachAttr(recolorGeometryWithUvAsColor(attr, set).get());
  return saveToIgb(geometry.get(), fileName);
}

void removeBoxes(igNode* node) {
  if (auto maker = getBoxMaker()) maker->removeAll(node);
}

void computeBoundingBox(igAABox* box, igNodeList* nodes) {
  box->makeEmpty();
  auto maker = getBoxMaker();
  if (!maker || !nodes) return;
  igSmartPointer<igAABox> part = igAABox::_instantiateRef();
  for (int32_t i = 0; i < nodes->getCount(); ++i)
    if (maker->getBox(nodes->get(i), part.get())) box->extendBy(*part);
}

void computeBoundingBox(igAABox* box, igNode* node) {
  auto maker = getBoxMaker();
  if (!maker) {
    box->makeEmpty();
    return;
  }
  maker->removeAll(node);
  maker->getBox(node, box);
}

igSmartPointer<igAttrSet> geometryFromBoundingBox(igAABox* box, uint32_t color) {
  igSmartPointer<igVertexArray> vertices = igVertexArray::_instantiateRef();
  vertices->configure(IG_VERTEX_POSITION, 24);
  qenGeometryTools::writeBoxLines(vertices.get(), box);
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  attr->setVertexArray(vertices.get());
  attr->setPrimitives(IG_PRIMITIVE_LINES, 12, 0);
  igSmartPointer<igGeometry> geometry = igGeometry::_instantiateRef();
  geometry->attachAttr(attr.get());
  igSmartPointer<igColorAttr> colorAttr = igColorAttr::_instantiateRef();
  qenGeometryTools::setOutlineColor(colorAttr.get(), color);
  igSmartPointer<igAttrSet> set = igAttrSet::_instantiateRef();
  set->attachAttr(colorAttr.get());
  set->appendChild(geometry.get());
  return igSmartPointer<igAttrSet>(set.get());
}

void updateGeometryFromBoundingBox(igSmartPointer<igAttrSet>& set, igAABox* box, uint32_t color) {
  if (!set) {
    set = geometryFromBoundingBox(box, color);
    return;
  }
  auto* geometry = igGeometry::dynamicCast(set->getChild(0));
  igGeometryAttr* attr = geometry ? geometry->getGeometryAttr(0) : nullptr;
  igVertexArray* vertices = attr ? attr->getVertexArray() : nullptr;
  if (vertices && vertices->getVertexCount() >= 24) qenGeometryTools::writeBoxLines(vertices, box);
  if (auto* colorAttr = igColorAttr::dynamicCast(set->getAttr(0))) qenGeometryTools::setOutlineColor(colorAttr, color);
}

float getBoxIntersectVolume(const igAABox* a, const igAABox* b) {
  const igVec3f aMin = a->getMin(), aMax = a->getMax(), bMin = b->getMin(), bMax = b->getMax();
  const float lo[3] = {std::max(aMin.x, bMin.x), std::max(aMin.y, bMin.y), std::max(aMin.z, bMin.z)};
  const float hi[3] = {std::min(aMax.x, bMax.x), std::min(aMax.y, bMax.y), std::min(aMax.z, bMax.z)};
  float volume = 1.0f;
  for (int32_t k = 0; k < 3; ++k) {
    float overlap = hi[k] - lo[k];
    if (overlap <= 0.0f) return 0.0f;
    volume *= overlap;
  }
  return volume;
}

int32_t boxOnScreen(const igVec3f& min, const igVec3f& max, const igMatrix44f& matrix) {
  return igFrustCullTraversal::testBox(min, max, matrix);
}

void computeLightCone(float& angle, igVec3f& position, float& farDistance, float& nearDistance, const igAABox* box,
                      const igVec3f& direction, float f) {
  igVec3f center;
  float radius = 0.0f;
  box->getBoundingSphere(center, radius);
  position = center - direction * ((f + 1.0f) * radius);
  nearDistance = radius * f;
  farDistance = nearDistance + 2.0f * radius;
  angle = std::atan(1.0f / (2.0f + f)) * 57.29578f;
}

bool saveToIgb(igNode* node, const char* fileName) {
  igSmartPointer<igSceneInfo> info = igSceneInfo::_instantiateRef();
  info->setSceneGraph(node);
  const char* name = node ? node->getName() : nullptr;
  info->setName(name ? name : "");
  return Zez::Qen::saveToIgb(static_cast<igInfo*>(info.get()), fileName);
}

igSmartPointer<igSceneInfo> loadFirstSceneInfoFromFile(const char* fileName) {
  char directory[1024] = {};
  bool remembered = getcwd(directory, sizeof directory) != nullptr;
  igSmartPointer<igObjectList> objects = igIGBFile::read(fileName);
  if (remembered && chdir(directory) != 0) {
    NETBASE_LOG(LogSevError, Log::Room, "could not return to %s", directory);
  }
  if (!objects) return {};
  for (int32_t i = 0; i < objects->getCount(); ++i)
    if (auto* info = igSceneInfo::dynamicCast(objects->get(i))) return igSmartPointer<igSceneInfo>(info);
  return {};
}

igSmartPointer<igGroup> loadRootFromFile(const char* fileName) {
  auto info = loadFirstSceneInfoFromFile(fileName);
  if (!info) {
    NETBASE_LOG(LogSevError, Log::Room, "no scenegraph found in %s", fileName);
    return {};
  }
  return igSmartPointer<igGroup>(igGroup::dynamicCast(info->getSceneGraph()));
}

igSmartPointer<igGeometry> getGeometryOutOfFile(const char* fileName) {
  igIGBResource* resource = igIGBResource::getResource();
  igObjectList* directory = resource->load(fileName);
  igSmartPointer<igSceneInfo> info;
  if (directory && directory->getCount() > 0) info = igSceneInfo::dynamicCast(directory->get(0));
  resource->unload(fileName);
  if (!info) return {};
  igNode* root = info->getSceneGraph();
  if (auto* geometry = igGeometry::dynamicCast(root)) return igSmartPointer<igGeometry>(geometry);
  auto* group = igGroup::dynamicCast(root);
  return group ? igSmartPointer<igGeometry>(findGeometry(group)) : igSmartPointer<igGeometry>();
}

void unloadGeometry(igNode* node) { qenGeometryTools::unload(node); }

bool dumpSceneGraphToFile(igNode* node, const char* fileName, IAttrPrinter* printer) {
  if (!node || !fileName) return false;
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  qenGeometryTools::dump(out, node, 0, printer);
  return true;
}

}  // namespace Zez::Qen
