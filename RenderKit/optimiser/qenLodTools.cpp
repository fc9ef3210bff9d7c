#include "RenderKit/optimiser/qenLodTools.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/Progress.h"
#include "RenderKit/scene/qenGeometryTools.h"
#include "RenderKit/scene/qenSceneTools.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/render/igAttr.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVertexArray.h"

namespace Zez::Qen {

namespace qenLodTools {

constexpr uint32_t kSharedLevelFlag = 0x1000000;
constexpr uint32_t kOneTextureSet = 1u << IG_VERTEX_TEXCOORD_SHIFT;
constexpr int32_t kMaxPacked = 65535;

float at(const igFloatList* list, int32_t i) { return list ? list->get(i) : 0.0f; }
int32_t countOf(const igFloatList* list) { return list ? list->getCount() : 0; }

igFloatList* rangesOf(igLod* lod) {
  if (!lod->getRanges()) lod->setRanges(igSmartPointer<igFloatList>(igFloatList::_instantiateRef()).get());
  return lod->getRanges();
}

igFloatList* transitionsOf(igLod* lod) {
  if (!lod->getTransitions()) lod->setTransitions(igSmartPointer<igFloatList>(igFloatList::_instantiateRef()).get());
  return lod->getTransitions();
}

bool verifyRanges(const igFloatList* list) {
  for (int32_t i = 0; i < countOf(list); ++i) {
    if (list->get(i) < 0.0f) {
      NETBASE_LOG(LogSevError, Log::ShipPreprocess, "verifyRanges failed range[%d] %f < 0", i,
                  static_cast<double>(list->get(i)));
      return false;
    }
    if (i > 0 && list->get(i) < list->get(i - 1)) {
      NETBASE_LOG(LogSevError, Log::ShipPreprocess, "verifyRanges failed range[%d] %f < %f range[%d]", i,
                  static_cast<double>(list->get(i)), static_cast<double>(list->get(i - 1)), i - 1);
      return false;
    }
  }
  return true;
}

std::string pathOf(igNode* node) {
  if (!node) return "NULL";
  std::string path;
  for (igNode* n = node; n; n = n->getParentCount() > 0 ? n->getParent(0) : nullptr) {
    const char* name = n->getName();
    path = "/" + std::string(name ? name : "") + path;
  }
  return path;
}

const char* nameOf(igNode* node) {
  const char* name = node ? node->getName() : nullptr;
  return name ? name : "";
}

// The first geometry under a level's child (which must be a group).
igGeometry* levelGeometry(igLod* lod, int32_t level) {
  auto* group = igGroup::dynamicCast(lod ? lod->getChild(level) : nullptr);
  return group ? findGeometry(group) : nullptr;
}

igGeometry* stitchLevelGeometry(igLod* lod, int32_t level) {
  igGeometry* geometry = levelGeometry(lod, level);
  if (geometry && geometry->getGeometryAttrCount() > 1) {
    NETBASE_LOG(LogSevWarning, Log::ShipPreprocess, "stitch LOD found multiple attrs attached to %s",
                pathOf(geometry).c_str());
    for (int32_t i = 0; i < geometry->getGeometryAttrCount(); ++i) {
      igVertexArray* v = geometry->getGeometryAttr(i)->getVertexArray();
      NETBASE_LOG(LogSevInfo, Log::ShipPreprocess, "attr %ld has fvf 0x%x and a  vertex count of %ld",
                  static_cast<long>(i), v ? v->getVertexFormat() : 0u, static_cast<long>(v ? v->getVertexCount() : 0));
    }
  }
  return geometry;
}

// A copy of the vertices with one more texture-coordinate set holding (tag, tag).
igSmartPointer<igVertexArray> withTag(igVertexArray* source, int32_t tag) {
  igSmartPointer<igVertexArray> tagged = igVertexArray::_instantiateRef();
  uint32_t format = source->getVertexFormat() + kOneTextureSet;
  tagged->configure(format, source->getVertexCount());
  int32_t set = igVertexArray::getTextureCoordCount(format) - 1;
  for (int32_t i = 0; i < source->getVertexCount(); ++i) {
    igVertexArray::copyVertex(tagged.get(), i, source, i, source->getVertexFormat());
    tagged->setTextureCoord(set, i, {static_cast<float>(tag), static_cast<float>(tag)});
  }
  return tagged;
}

// Appends the vertices of source level `from` to target level `level` of the scratch node.
bool stitchLevel(igLod* target, int32_t level, igLod* source, int32_t from, int32_t tag) {
  igGeometry* sourceGeometry = stitchLevelGeometry(source, from);
  if (!sourceGeometry || sourceGeometry->getGeometryAttrCount() == 0) return true;
  igGeometryAttr* sourceAttr = sourceGeometry->getGeometryAttr(0);
  igVertexArray* sourceVertices = sourceAttr->getVertexArray();
  if (!sourceVertices) return true;
  auto* geometry = igGeometry::dynamicCast(target->getChild(level));
  if (!geometry) {
    uint32_t format = sourceVertices->getVertexFormat() + (tag != -1 ? kOneTextureSet : 0);
    igSmartPointer<igGeometry> made = createGeometry(format, 0);
    target->insertChild(level, made.get());
    geometry = made.get();
    if (sourceGeometry->getGeometryAttrCount() > 1)
      NETBASE_LOG(LogSevWarning, Log::ShipPreprocess,
                  "stitch LOD can't cope  with complex geometry attrs %s has more then one attr",
                  pathOf(sourceGeometry).c_str());
  }
  igGeometryAttr* attr = geometry->getGeometryAttr(0);
  if (!attr) return false;
  igVertexArray* vertices = attr->getVertexArray();
  if (!vertices) {
    igSmartPointer<igVertexArray> empty = igVertexArray::_instantiateRef();
    empty->configure(sourceVertices->getVertexFormat() + (tag != -1 ? kOneTextureSet : 0), 0);
    attr->setVertexArray(empty.get());
    vertices = empty.get();
  }
  if (vertices->getVertexCount() == 0) attr->setIndexArray(nullptr);
  igSmartPointer<igVertexArray> incoming(sourceVertices);
  if (tag != -1) incoming = withTag(sourceVertices, tag);
  if (vertices->getVertexCount() == 0) vertices->setVertexFormat(incoming->getVertexFormat());
  int32_t base = vertices->getVertexCount();
  if (!vertices->resize(base + incoming->getVertexCount())) return false;
  for (int32_t i = 0; i < incoming->getVertexCount(); ++i)
    igVertexArray::copyVertex(vertices, base + i, incoming.get(), i, vertices->getVertexFormat());
  attr->setPrimitives(IG_PRIMITIVE_TRIANGLES, vertices->getVertexCount() / 3, 0);
  return true;
}

igGeometryAttr* sharedAttr(igLod* lod, int32_t level) {
  auto* geometry = igGeometry::dynamicCast(lod->getChild(level));
  return geometry ? geometry->getGeometryAttr(0) : nullptr;
}

// A level over level 0's buffers drawing `count` triangles from `first`.
igSmartPointer<igGeometry> sharedLevel(igLod* lod, int32_t first, int32_t count) {
  igGeometryAttr* base = sharedAttr(lod, 0);
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  if (base) {
    attr->setVertexArray(base->getVertexArray());
    attr->setIndexArray(base->getIndexArray());
  }
  attr->setPrimitives(IG_PRIMITIVE_TRIANGLES, count, first);
  igSmartPointer<igGeometry> geometry = igGeometry::_instantiateRef();
  geometry->attachAttr(attr.get());
  geometry->setFlags(kSharedLevelFlag, true);
  return geometry;
}

// Merges source level j into the shared levels p to q of the target.
bool mergeShared(igLod* target, int32_t p, int32_t q, igLod* source, int32_t j, int32_t tag) {
  igGeometry* sourceGeometry = levelGeometry(source, j);
  if (!sourceGeometry || sourceGeometry->getGeometryAttrCount() == 0) return true;
  igGeometryAttr* sourceAttr = sourceGeometry->getGeometryAttr(0);
  // A level before level 0 has no window to draw in.
  if (q < 0 || p < 0 || p > q) return false;
  if (!target->getChild(q)) {
    igGeometryAttr* base = sharedAttr(target, 0);
    int32_t end = base && base->getIndexArray() ? base->getIndexArray()->getIndexCount() : 0;
    igSmartPointer<igGeometry> level = sharedLevel(target, end, 0);
    target->insertChild(q, level.get());
  }
  igGeometryAttr* level0 = sharedAttr(target, 0);
  igGeometryAttr* levelQ = sharedAttr(target, q);
  if (!level0 || !levelQ) return false;
  if (!stitchVB(level0->getVertexArray(), level0->getIndexArray(), sourceAttr->getVertexArray(),
                sourceAttr->getIndexArray(), levelQ->getOffset(), tag)) {
    NETBASE_LOG(LogSevError, Log::ShipPreprocess, "failed to merge %s with %s check vertex formats", nameOf(target),
                nameOf(source));
    return false;
  }
  int32_t t = sourceAttr->getPrimitiveCount();
  levelQ->setPrimitives(IG_PRIMITIVE_TRIANGLES, levelQ->getPrimitiveCount() + t, levelQ->getOffset());
  for (int32_t k = p; k < q; ++k)
    if (igGeometryAttr* a = sharedAttr(target, k))
      a->setPrimitives(IG_PRIMITIVE_TRIANGLES, a->getPrimitiveCount() + t, a->getOffset());
  for (int32_t k = q + 1; k < target->getChildCount(); ++k)
    if (igGeometryAttr* a = sharedAttr(target, k))
      a->setPrimitives(IG_PRIMITIVE_TRIANGLES, a->getPrimitiveCount(), a->getOffset() + 3 * t);
  return true;
}

void collect(igNode* node, igNodeList* lods) {
  if (igLod::dynamicCast(node)) lods->append(node);
  if (auto* group = igGroup::dynamicCast(node))
    for (int32_t i = 0; i < group->getChildCount(); ++i) collect(group->getChild(i), lods);
}

// --- merging ---------------------------------------------------------------------------------------

struct Bucket {
  igSmartPointer<igAttrList> attrs;
  std::vector<igGeometry*> geometry;
};

struct Packed {
  igVertexArray* vertices = nullptr;
  int32_t base = 0;
};

std::vector<Bucket> bucketize(const std::vector<igGeometry*>& geometry, qenAttrListCompare compare, void* user) {
  std::vector<Bucket> buckets;
  for (igGeometry* g : geometry) {
    igSmartPointer<igAttrList> attrs = igAttrList::_instantiateRef();
    collectAttrs(g, attrs.get());
    Bucket* home = nullptr;
    for (Bucket& b : buckets) {
      if (!compare || compare(user, attrs.get(), b.attrs.get())) {
        home = &b;
        break;
      }
    }
    if (!home) {
      buckets.push_back({attrs, {}});
      home = &buckets.back();
    }
    home->geometry.push_back(g);
  }
  return buckets;
}

int32_t indexCountOf(igGeometryAttr* attr) {
  if (igIndexArray* indices = attr->getIndexArray()) return indices->getIndexCount();
  return attr->getVertexArray() ? attr->getVertexArray()->getVertexCount() : 0;
}

int32_t arrayLengthOf(igGeometryAttr* attr) { return indexCountOf(attr); }

// Draw calls read an attribute's whole index count from its first index on; one whose window
// runs past its array would read beyond it.
bool readsPastItsArray(igGeometryAttr* attr) {
  int64_t end = static_cast<int64_t>(attr->getOffset()) + indexCountOf(attr);
  return attr->getOffset() < 0 || (attr->getOffset() > 0 && end > arrayLengthOf(attr));
}

float intervalEnd(const igFloatList* ranges, int32_t r) {
  return r + 1 < countOf(ranges) ? ranges->get(r + 1) : FLT_MAX;
}

}  // namespace qenLodTools

void collectLODs(igNode* node, igNodeList* lods) {
  if (node && lods) qenLodTools::collect(node, lods);
}

int32_t getContainsGeometryChildCount(igLod* lod) {
  int32_t count = 0;
  for (int32_t i = 0; lod && i < lod->getChildCount(); ++i) {
    auto* group = igGroup::dynamicCast(lod->getChild(i));
    if (group && findGeometry(group)) ++count;
  }
  return count;
}

int32_t selectLODIndex(const igFloatList* ranges, float distance) {
  int32_t index = -1;
  for (int32_t i = 0; i < qenLodTools::countOf(ranges); ++i) {
    if (ranges->get(i) > distance) break;
    index = i;
  }
  return index;
}

bool unifyRanges(igFloatList* out, igFloatList* a, igFloatList* b, float scale, float bias) {
  igSmartPointer<igFloatList> copyA, copyB;
  if (a == out) {
    copyA = igFloatList::_instantiateRef();
    for (int32_t i = 0; i < qenLodTools::countOf(a); ++i) copyA->append(a->get(i));
    a = copyA.get();
  }
  if (b == out) {
    copyB = igFloatList::_instantiateRef();
    for (int32_t i = 0; i < qenLodTools::countOf(b); ++i) copyB->append(b->get(i));
    b = copyB.get();
  }
  if (!qenLodTools::verifyRanges(a) || !qenLodTools::verifyRanges(b)) {
    NETBASE_LOG(LogSevError, Log::ShipPreprocess, "unifyRanges given non-ascending range list");
    return false;
  }
  out->removeAll();
  int32_t i = 0, j = 0;
  const int32_t na = qenLodTools::countOf(a), nb = qenLodTools::countOf(b);
  while (i < na && j < nb) {
    float x = a->get(i), y = b->get(j);
    float tolerance = scale * x + scale * y + bias;
    if (x - y < -tolerance) {
      out->append(x);
      ++i;
    } else if (x - y > tolerance) {
      out->append(y);
      ++j;
    } else {
      out->append(x);
      b->set(j, x);
      ++i, ++j;
    }
  }
  for (; i < na; ++i) out->append(a->get(i));
  for (; j < nb; ++j) out->append(b->get(j));
  if (!qenLodTools::verifyRanges(out))
    NETBASE_LOG(LogSevError, Log::ShipPreprocess, "internal error: unifyRanges produced a non-ascending range list");
  return true;
}

bool stitchLOD(igLod* target, igLod* source, int32_t tag) {
  using namespace qenLodTools;
  if (!target || !source) return false;
  igSmartPointer<igFloatList> unified = igFloatList::_instantiateRef();
  if (!unifyRanges(unified.get(), rangesOf(target), rangesOf(source), 1e-5f, 1e-6f)) return false;
  igSmartPointer<igLod> scratch = igLod::_instantiateRef();
  igSmartPointer<igFloatList> transitions = igFloatList::_instantiateRef();
  igFloatList* targetTransitions = target->getTransitions();
  igFloatList* sourceTransitions = source->getTransitions();
  if (unified->getCount() > 0) {
    if (countOf(targetTransitions) > 0)
      transitions->append(targetTransitions->get(0));
    else if (countOf(sourceTransitions) > 0)
      transitions->append(sourceTransitions->get(0));
    else
      transitions->append(unified->get(0) * 0.1f);
  }
  for (int32_t k = 1; k < unified->getCount(); ++k) {
    float mid = (unified->get(k - 1) + unified->get(k)) * 0.5f;
    int32_t ib = selectLODIndex(source->getRanges(), mid);
    int32_t ia = selectLODIndex(target->getRanges(), mid);
    float width = unified->get(k) * 0.1f;
    if (igGeometry* geometry = stitchLevelGeometry(target, ia)) {
      NETBASE_LOG(LogSevError, Log::ShipPreprocess,
                  "INTERNAL CODE ERROR: bloating vertex buffer ALERT! lod %s child %d merging with lod %s child %d",
                  pathOf(target).c_str(), ia, pathOf(source).c_str(), ib);
      igSmartPointer<igObject> copy = geometry->copyDeep();
      scratch->appendChild(igNode::dynamicCast(copy.get()));
      if (ia >= 0 && ia < countOf(targetTransitions)) width = targetTransitions->get(ia);
    } else if (!levelGeometry(source, ib)) {
      NETBASE_LOG(LogSevWarning, Log::ShipPreprocess, "merging empty lod %s child %d with empty lod %s child %d",
                  pathOf(target).c_str(), ia, pathOf(source).c_str(), ib);
      if (ib >= 0 && ib < countOf(sourceTransitions)) width = sourceTransitions->get(ib);
    }
    if (!stitchLevel(scratch.get(), k - 1, source, ib, tag)) {
      NETBASE_LOG(LogSevError, Log::ShipPreprocess, "failed to merge %s and %s", pathOf(target).c_str(),
                  pathOf(source).c_str());
      return false;
    }
    transitions->append(width);
  }
  target->setRanges(unified.get());
  target->setTransitions(transitions.get());
  target->removeAllChildren();
  for (int32_t i = 0; i < scratch->getChildCount(); ++i) target->appendChild(scratch->getChild(i));
  return true;
}

bool stitchLODShareVB(igLod* target, igLod* source, int32_t tag) {
  using namespace qenLodTools;
  if (!target || !source) return false;
  igGeometry* first = nullptr;
  for (int32_t i = 0; i < source->getChildCount() && !first; ++i) first = levelGeometry(source, i);
  if (!first) return true;
  igFloatList* ranges = rangesOf(target);
  igFloatList* transitions = transitionsOf(target);
  if (ranges->getCount() == 0) {
    igGeometryAttr* firstAttr = first->getGeometryAttr(0);
    uint32_t format = firstAttr && firstAttr->getVertexArray() ? firstAttr->getVertexArray()->getVertexFormat() : 0;
    if (tag != -1) format += kOneTextureSet;
    igSmartPointer<igGeometry> level0 = createGeometry(format, 0);
    level0->getGeometryAttr(0)->setPrimitives(IG_PRIMITIVE_TRIANGLES, 0, 0);
    level0->setFlags(kSharedLevelFlag, true);
    target->insertChild(0, level0.get());
    ranges->append(0.0f);
    transitions->removeAll();
    transitions->append(0.0f);
  }
  igFloatList* sourceRanges = rangesOf(source);
  if (sourceRanges->getCount() == 1) sourceRanges->append(1e10f);
  igFloatList* sourceTransitions = source->getTransitions();
  int32_t p = 0;
  for (int32_t j = 0; j < source->getChildCount() && j + 1 < sourceRanges->getCount(); ++j) {
    float far = sourceRanges->get(j + 1);
    float width = j + 1 < countOf(sourceTransitions) ? sourceTransitions->get(j + 1) : 10000.0f;
    bool merged = true;
    int32_t i = 0;
    for (; i < ranges->getCount(); ++i) {
      float entry = ranges->get(i);
      if (entry > far) {
        if (i == 0) {
          merged = false;
          break;
        }
        ranges->insert(i, far);
        transitions->insert(i, width);
        igGeometryAttr* before = sharedAttr(target, i - 1);
        igSmartPointer<igGeometry> level =
            sharedLevel(target, before ? before->getOffset() : 0, before ? before->getPrimitiveCount() : 0);
        target->insertChild(i, level.get());
        merged = mergeShared(target, p, i - 1, source, j, tag);
        p = i;
        break;
      }
      if (std::fabs(entry - far) <= 0.001f) {
        merged = mergeShared(target, p, i - 1, source, j, tag);
        p = i;
        break;
      }
    }
    if (i == ranges->getCount() && merged) {
      int32_t n = ranges->getCount();
      ranges->append(far);
      if (width != 0.0f) transitions->append(width);
      igGeometryAttr* base = sharedAttr(target, 0);
      int32_t end = base && base->getIndexArray() ? base->getIndexArray()->getIndexCount() : 0;
      igSmartPointer<igGeometry> level = sharedLevel(target, end, 0);
      target->appendChild(level.get());
      merged = mergeShared(target, p, n - 1, source, j, tag);
      p = n;
    }
    if (!merged) {
      NETBASE_LOG(LogSevError, Log::ShipPreprocess,
                  "failed to merge %s and %s probably because of different vertex formats", nameOf(target),
                  nameOf(source));
      return false;
    }
  }
  return true;
}

bool stitchVB(igVertexArray* vertices, igIndexArray* indices, igVertexArray* sourceVertices,
              igIndexArray* sourceIndices, int32_t at, int32_t tag) {
  using namespace qenLodTools;
  if (!vertices || !indices || !sourceVertices) return false;
  uint32_t format = sourceVertices->getVertexFormat() + (tag != -1 ? kOneTextureSet : 0);
  if (vertices->getVertexCount() > 0 && format != vertices->getVertexFormat()) {
    NETBASE_LOG(LogSevError, Log::ShipPreprocess, "stitchVB found buffers with different formats");
    return false;
  }
  igSmartPointer<igVertexArray> source(sourceVertices);
  igSmartPointer<igIndexArray> sourceIndexArray(sourceIndices);
  if (!sourceIndexArray) {
    igSmartPointer<igGeometryAttr> scratch = igGeometryAttr::_instantiateRef();
    igSmartPointer<igObject> copy = sourceVertices->copyDeep();
    scratch->setVertexArray(igVertexArray::dynamicCast(copy.get()));
    scratch->setPrimitives(IG_PRIMITIVE_TRIANGLES, sourceVertices->getVertexCount() / 3, 0);
    if (!igVertexArrayHelper::reindexTriangles(scratch.get())) return false;
    source = scratch->getVertexArray();
    sourceIndexArray = scratch->getIndexArray();
  }
  // Indices are 16 bits: every rebased index must still fit.
  const int64_t base = vertices->getVertexCount();
  if (base + source->getVertexCount() > kMaxPacked + 1) {
    NETBASE_LOG(LogSevError, Log::ShipPreprocess,
                "stitchVB refused: %d vertices behind %d would not fit 16-bit indices", source->getVertexCount(),
                static_cast<int32_t>(base));
    return false;
  }
  const int32_t oldIndexCount = indices->getIndexCount();
  const int32_t addCount = sourceIndexArray->getIndexCount();
  int32_t insertAt = at >= 0 ? std::min(at, oldIndexCount) : oldIndexCount;
  if (vertices->getVertexCount() == 0) vertices->setVertexFormat(format);
  if (!vertices->resize(static_cast<int32_t>(base) + source->getVertexCount())) return false;
  if (!indices->resize(oldIndexCount + addCount)) return false;
  int32_t set = igVertexArray::getTextureCoordCount(format) - 1;
  for (int32_t i = 0; i < source->getVertexCount(); ++i) {
    igVertexArray::copyVertex(vertices, static_cast<int32_t>(base) + i, source.get(), i, source->getVertexFormat());
    if (tag != -1)
      vertices->setTextureCoord(set, static_cast<int32_t>(base) + i,
                                {static_cast<float>(tag), static_cast<float>(tag)});
  }
  if (at != -1)
    for (int32_t k = oldIndexCount - 1; k >= insertAt; --k) indices->setIndex(k + addCount, indices->getIndex(k));
  for (int32_t k = 0; k < addCount; ++k)
    indices->setIndex(insertAt + k, sourceIndexArray->getIndex(k) + static_cast<uint32_t>(base));
  return true;
}

bool appendVB(igVertexArray* target, igVertexArray* source) {
  if (!target || !source || target->getVertexFormat() != source->getVertexFormat()) {
    NETBASE_LOG(LogSevError, Log::ShipPreprocess, "appendVB found buffers with different formats");
    return false;
  }
  int32_t base = target->getVertexCount();
  if (!target->resize(base + source->getVertexCount())) return false;
  for (int32_t i = 0; i < source->getVertexCount(); ++i)
    igVertexArray::copyVertex(target, base + i, source, i, target->getVertexFormat());
  return true;
}

bool appendIB(igIndexArray* target, igIndexArray* source, int32_t first, int32_t count, int32_t base) {
  if (!target) {
    NETBASE_LOG(LogSevError, Log::ShipPreprocess, "appendIB must have non-NULL pDest");
    return false;
  }
  if (source && source->is32Bit() != target->is32Bit()) {
    NETBASE_LOG(LogSevError, Log::ShipPreprocess, "appendIB found buffers with different formats");
    return false;
  }
  if (count <= 0) return true;
  int32_t old = target->getIndexCount();
  if (!target->resize(old + count)) return false;
  for (int32_t k = 0; k < count; ++k) {
    uint32_t value = source ? source->getIndex(first + k) : static_cast<uint32_t>(first + k);
    target->setIndex(old + k, value + static_cast<uint32_t>(base));
  }
  return true;
}

bool mergeLODs(igNode* resultNode, igNodeList* lods, qenAttrListCompare compare, void* user) {
  using namespace qenLodTools;
  auto* result = igLod::dynamicCast(resultNode);
  if (!result) {
    NETBASE_LOG(LogSevError, Log::ShipPreprocess,
                "mergeLODs requires igLod node as first argument for returning result");
    return false;
  }
  const int32_t inputCount = lods ? lods->getCount() : 0;
  igSmartPointer<igFloatList> unified = igFloatList::_instantiateRef();
  for (int32_t i = 0; i < inputCount; ++i) {
    auto* lod = igLod::dynamicCast(lods->get(i));
    if (!lod) {
      NETBASE_LOG(LogSevError, Log::ShipPreprocess, "Found non-level-of-detail node \"%s\" in input LOD list",
                  nameOf(lods->get(i)));
      return false;
    }
    if (!unifyRanges(unified.get(), unified.get(), rangesOf(lod), 1e-5f, 1e-6f)) return false;
  }
  const int32_t rangeCount = unified->getCount();

  // Geometry per interval, last interval first, and all geometry once.
  std::vector<std::vector<igGeometry*>> perRange(static_cast<size_t>(rangeCount));
  std::vector<igGeometry*> all;
  for (int32_t r = rangeCount - 1; r >= 0; --r) {
    float mid = unified->get(r) * 0.5f + intervalEnd(unified.get(), r) * 0.5f;
    for (int32_t i = 0; i < inputCount; ++i) {
      auto* lod = igLod::dynamicCast(lods->get(i));
      int32_t level = selectLODIndex(lod->getRanges(), mid);
      auto* group = igGroup::dynamicCast(lod->getChild(level));
      if (!group) continue;
      igSmartPointer<igNodeList> found = igNodeList::_instantiateRef();
      findGeometry(group, found.get());
      for (int32_t g = 0; g < found->getCount(); ++g) {
        auto* geometry = igGeometry::dynamicCast(found->get(g));
        if (!geometry || geometry->getGeometryAttrCount() == 0) continue;
        perRange[r].push_back(geometry);
        if (std::find(all.begin(), all.end(), geometry) == all.end()) all.push_back(geometry);
      }
    }
  }
  for (igGeometry* geometry : all) {
    for (int32_t a = 0; a < geometry->getGeometryAttrCount(); ++a) {
      igGeometryAttr* attr = geometry->getGeometryAttr(a);
      if (attr->getPrimitiveType() == IG_PRIMITIVE_TRIANGLES && readsPastItsArray(attr)) {
        NETBASE_LOG(LogSevError, Log::ShipPreprocess,
                    "mergeLODs refused geometry \"%s\": its draw from index %d runs past its %d indices",
                    nameOf(geometry), attr->getOffset(), arrayLengthOf(attr));
        return false;
      }
    }
  }

  // Packing and drawing take half of the progress each.
  CProgress progress;
  progress.begin(0.5f);
  auto packing = std::make_unique<CProgress>();
  std::vector<igSmartPointer<igVertexArray>> packedArrays;
  std::map<igGeometryAttr*, Packed> packed;
  std::vector<Bucket> allBuckets = bucketize(all, compare, user);
  for (size_t b = 0; b < allBuckets.size(); ++b) {
    NETBASE_LOG(LogSevDetail, Log::ShipPreprocess, "Begin attribute bucket %d", static_cast<int32_t>(b));
    igVertexArray* current = nullptr;
    for (igGeometry* geometry : allBuckets[b].geometry) {
      for (int32_t a = 0; a < geometry->getGeometryAttrCount(); ++a) {
        igGeometryAttr* attr = geometry->getGeometryAttr(a);
        igVertexArray* vertices = attr->getVertexArray();
        if (!vertices || packed.count(attr)) continue;
        if (!current || current->getVertexCount() + vertices->getVertexCount() > kMaxPacked) {
          igSmartPointer<igVertexArray> fresh = igVertexArray::_instantiateRef();
          fresh->configure(vertices->getVertexFormat(), 0);
          packedArrays.push_back(fresh);
          current = fresh.get();
        }
        int32_t base = current->getVertexCount();
        NETBASE_LOG(LogSevDetail, Log::ShipPreprocess, "      packing %d vertices at %d", vertices->getVertexCount(),
                    base);
        if (appendVB(current, vertices)) packed[attr] = {current, base};
      }
    }
    NETBASE_LOG(LogSevDetail, Log::ShipPreprocess, "End attribute bucket %d", static_cast<int32_t>(b));
    packing->setValue(static_cast<float>(b + 1) / static_cast<float>(allBuckets.size()));
  }
  packing.reset();

  igFloatList* ranges = rangesOf(result);
  ranges->removeAll();
  for (int32_t r = 0; r < rangeCount; ++r) ranges->append(unified->get(r));
  const char* resultName = nameOf(result);
  std::vector<igSmartPointer<igGroup>> rangeGroups;
  for (int32_t r = 0; r < rangeCount; ++r) {
    igSmartPointer<igGroup> group = igGroup::_instantiateRef();
    group->setName((std::string(resultName) + "-Range" + std::to_string(r)).c_str());
    result->appendChild(group.get());
    rangeGroups.push_back(group);
  }

  progress.begin(0.5f);
  CProgress drawing;
  for (int32_t r = rangeCount - 1; r >= 0; --r) {
    if (r + 1 < rangeCount)
      NETBASE_LOG(LogSevInfo, Log::ShipPreprocess, "  Range [%f, %f)", std::sqrt(unified->get(r)),
                  std::sqrt(unified->get(r + 1)));
    else
      NETBASE_LOG(LogSevInfo, Log::ShipPreprocess, "  Range [%f, INFINITY):", std::sqrt(unified->get(r)));
    std::vector<Bucket> buckets = bucketize(perRange[r], compare, user);
    NETBASE_LOG(LogSevInfo, Log::ShipPreprocess, "    Attribute Bucket Count = %d",
                static_cast<int32_t>(buckets.size()));
    for (size_t b = 0; b < buckets.size(); ++b) {
      NETBASE_LOG(LogSevInfo, Log::ShipPreprocess, "    Attribute Bucket[%d] GeomCount=%d", static_cast<int32_t>(b),
                  static_cast<int32_t>(buckets[b].geometry.size()));
      std::string suffix = "-Range" + std::to_string(r) + "-Bucket" + std::to_string(b);
      igSmartPointer<igAttrSet> set = igAttrSet::_instantiateRef();
      set->setName(("AttrSet" + suffix).c_str());
      set->setAttrs(buckets[b].attrs.get());
      igSmartPointer<igGeometry> drawn = igGeometry::_instantiateRef();
      drawn->setName(("Geometry" + suffix).c_str());
      set->appendChild(drawn.get());
      rangeGroups[r]->appendChild(set.get());

      std::vector<igVertexArray*> distinct;
      for (igGeometry* geometry : buckets[b].geometry)
        for (int32_t a = 0; a < geometry->getGeometryAttrCount(); ++a) {
          auto it = packed.find(geometry->getGeometryAttr(a));
          if (it != packed.end() && std::find(distinct.begin(), distinct.end(), it->second.vertices) == distinct.end())
            distinct.push_back(it->second.vertices);
        }
      NETBASE_LOG(LogSevInfo, Log::ShipPreprocess, "     Found %d distinct VBs", static_cast<int32_t>(distinct.size()));
      for (igVertexArray* vertices : distinct) {
        igSmartPointer<igIndexArray> indices = igIndexArray::_instantiateRef();
        indices->configure(0);
        int32_t pending = 0, firstUndrawn = 0;
        auto emit = [&]() {
          if (pending == 0) NETBASE_LOG(LogSevWarning, Log::ShipPreprocess, "addDrawCall called with PrimCount = 0");
          igSmartPointer<igGeometryAttr> call = igGeometryAttr::_instantiateRef();
          call->setVertexArray(vertices);
          call->setIndexArray(indices.get());
          call->setPrimitives(IG_PRIMITIVE_TRIANGLES, pending, firstUndrawn);
          drawn->attachAttr(call.get());
          pending = 0;
          firstUndrawn = indices->getIndexCount();
        };
        for (igGeometry* geometry : buckets[b].geometry) {
          for (int32_t a = 0; a < geometry->getGeometryAttrCount(); ++a) {
            igGeometryAttr* attr = geometry->getGeometryAttr(a);
            auto it = packed.find(attr);
            if (it == packed.end() || it->second.vertices != vertices) continue;
            if (attr->getPrimitiveType() != IG_PRIMITIVE_TRIANGLES) continue;
            int32_t count = indexCountOf(attr);
            if (count != 3 * attr->getPrimitiveCount())
              NETBASE_LOG(LogSevWarning, Log::ShipPreprocess,
                          "          (primitive index count %d doesn't match index count %d)",
                          3 * attr->getPrimitiveCount(), count);
            if (indices->getIndexCount() + count > kMaxPacked) {
              emit();
              indices = igIndexArray::_instantiateRef();
              indices->configure(0);
              firstUndrawn = 0;
            }
            NETBASE_LOG(LogSevDetail, Log::ShipPreprocess, "      packing %d indices at %d", count,
                        indices->getIndexCount());
            appendIB(indices.get(), attr->getIndexArray(), attr->getOffset(), count, it->second.base);
            pending += attr->getPrimitiveCount();
          }
        }
        if (pending > 0 || indices->getIndexCount() > firstUndrawn) emit();
      }
    }
    drawing.setValue(static_cast<float>(rangeCount - r) / static_cast<float>(rangeCount));
  }
  NETBASE_LOG(LogSevDetail, Log::ShipPreprocess, "Result after merging %d input LODs:", inputCount);
  return true;
}

}  // namespace Zez::Qen
