#include "platform/engine/opt/igMeshTools.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>

namespace Zez {
inline namespace Core {

namespace meshTools {

// A grid of cells over positions: candidates for "within epsilon" are found in the at most
// eight cells a box of twice the epsilon overlaps.
class PositionGrid {
 public:
  // Cells of sixteen epsilons, with an origin off round numbers: a box around a point then
  // seldom straddles a cell border, so most searches read one cell.
  explicit PositionGrid(float epsilon)
      : _epsilon(std::max(epsilon, 0.0f)), _cell(std::max(16.0f * _epsilon, 1e-6f)), _origin(0.371f * _cell) {}

  // Calls fn(item) for items inserted near p, until fn answers true; true when it did.
  template <class Fn>
  bool forNear(const igVec3f& p, Fn&& fn) const {
    const int64_t lo[3] = {cellOf(p.x - _epsilon), cellOf(p.y - _epsilon), cellOf(p.z - _epsilon)};
    const int64_t hi[3] = {cellOf(p.x + _epsilon), cellOf(p.y + _epsilon), cellOf(p.z + _epsilon)};
    for (int64_t x = lo[0]; x <= hi[0]; ++x)
      for (int64_t y = lo[1]; y <= hi[1]; ++y)
        for (int64_t z = lo[2]; z <= hi[2]; ++z) {
          auto it = _heads.find(key(x, y, z));
          for (int32_t at = it == _heads.end() ? -1 : it->second; at >= 0; at = _next[at])
            if (fn(_items[at])) return true;
        }
    return false;
  }
  void insert(const igVec3f& p, uint32_t item) {
    const uint64_t k = key(cellOf(p.x), cellOf(p.y), cellOf(p.z));
    auto [it, added] = _heads.emplace(k, static_cast<int32_t>(_items.size()));
    _next.push_back(added ? -1 : it->second);
    if (!added) it->second = static_cast<int32_t>(_items.size());
    _items.push_back(item);
  }
  void reserve(size_t n) {
    _heads.reserve(n);
    _items.reserve(n);
    _next.reserve(n);
  }

 private:
  int64_t cellOf(float v) const {
    const double c = std::floor((static_cast<double>(v) - _origin) / _cell);
    // Huge or non-finite coordinates share the edge cells.
    if (!(c > -1e15)) return static_cast<int64_t>(-1e15);
    if (!(c < 1e15)) return static_cast<int64_t>(1e15);
    return static_cast<int64_t>(c);
  }
  static uint64_t key(int64_t x, int64_t y, int64_t z) {
    uint64_t h = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<uint64_t>(z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return h;
  }

  float _epsilon;
  float _cell;
  double _origin;
  std::unordered_map<uint64_t, int32_t> _heads;
  std::vector<uint32_t> _items;
  std::vector<int32_t> _next;
};

bool near(const igVec3f& a, const igVec3f& b, float eps) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

bool colorsNear(uint32_t a, uint32_t b, float eps) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    if (static_cast<float>(d) / 255.0f > eps) return false;
  }
  return true;
}

// Representative of each vertex by position alone.
std::vector<uint32_t> positionReps(const igVertexArray* va, float epsilon) {
  const int32_t n = va->getVertexCount();
  std::vector<uint32_t> rep(static_cast<size_t>(n));
  PositionGrid grid(epsilon);
  grid.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const igVec3f p = va->getPosition(i);
    uint32_t found = static_cast<uint32_t>(i);
    grid.forNear(p, [&](uint32_t r) {
      if (!near(va->getPosition(static_cast<int32_t>(r)), p, epsilon)) return false;
      found = r;
      return true;
    });
    rep[static_cast<size_t>(i)] = found;
    if (found == static_cast<uint32_t>(i)) grid.insert(p, found);
  }
  return rep;
}

// Compares (and with `equalise` copies onto b) every component but the position; true when
// all lie within their epsilons.
bool matchComponents(igVertexArray* va, int32_t a, int32_t b, const igWeldEpsilons& e, bool equalise) {
  const uint32_t format = va->getVertexFormat();
  bool all = true;
  if (format & IG_VERTEX_NORMAL) {
    if (near(va->getNormal(a), va->getNormal(b), e.normal)) {
      if (equalise) va->setNormal(b, va->getNormal(a));
    } else
      all = false;
  }
  if (format & IG_VERTEX_COLOR) {
    if (colorsNear(va->getColor(a), va->getColor(b), e.diffuse)) {
      if (equalise) va->setColor(b, va->getColor(a));
    } else
      all = false;
  }
  for (int32_t s = 0; s < igVertexArray::getTextureCoordCount(format); ++s) {
    const float eps = e.texCoords[std::min(s, 7)];
    const igVec2f ua = va->getTextureCoord(s, a), ub = va->getTextureCoord(s, b);
    if (std::fabs(ua.x - ub.x) <= eps && std::fabs(ua.y - ub.y) <= eps) {
      if (equalise) va->setTextureCoord(s, b, ua);
    } else
      all = false;
  }
  const int32_t weights = igVertexArray::getBlendWeightCount(format);
  bool weightsNear = true;
  for (int32_t w = 0; w < weights; ++w)
    weightsNear = weightsNear && std::fabs(va->getBlendWeight(a, w) - va->getBlendWeight(b, w)) <= e.blendWeights;
  if (weightsNear) {
    if (equalise)
      for (int32_t w = 0; w < weights; ++w) va->setBlendWeight(b, w, va->getBlendWeight(a, w));
  } else
    all = false;
  for (int32_t k = 0; k < igVertexArray::getBlendIndexCount(format); ++k)
    if (va->getBlendIndex(a, k) != va->getBlendIndex(b, k)) all = false;
  if (format & IG_VERTEX_TANGENT) {
    if (near(va->getTangent(a), va->getTangent(b), e.tangent)) {
      if (equalise) va->setTangent(b, va->getTangent(a));
    } else
      all = false;
  }
  if (format & IG_VERTEX_BINORMAL) {
    if (near(va->getBinormal(a), va->getBinormal(b), e.binormal)) {
      if (equalise) va->setBinormal(b, va->getBinormal(a));
    } else
      all = false;
  }
  return all;
}

// Face order for a small vertex cache: each step takes the waiting face whose vertices score
// best (recently used vertices and vertices with few faces left score high).
std::vector<uint32_t> cacheOrder(const std::vector<uint32_t>& indices, int32_t vertexCount) {
  const int32_t faces = static_cast<int32_t>(indices.size() / 3);
  const int32_t cacheSize = igMeshTools::kVertexCacheSize;
  std::vector<int32_t> valence(static_cast<size_t>(vertexCount), 0);
  for (uint32_t v : indices) ++valence[v];
  std::vector<int32_t> start(static_cast<size_t>(vertexCount) + 1, 0);
  for (int32_t v = 0; v < vertexCount; ++v) start[v + 1] = start[v] + valence[v];
  std::vector<int32_t> faceOf(indices.size());
  {
    std::vector<int32_t> fill(start.begin(), start.end() - 1);
    for (int32_t f = 0; f < faces; ++f)
      for (int k = 0; k < 3; ++k) faceOf[fill[indices[3 * f + k]]++] = f;
  }
  std::vector<int32_t> remaining = valence;
  std::vector<int32_t> cachePos(static_cast<size_t>(vertexCount), -1);
  std::vector<float> vertexScore(static_cast<size_t>(vertexCount), 0.0f);
  std::vector<float> faceScore(static_cast<size_t>(faces), 0.0f);
  std::vector<char> emitted(static_cast<size_t>(faces), 0);

  // Scores by cache position (the last three corners alike) and by faces left.
  std::vector<float> positionScore(static_cast<size_t>(cacheSize));
  for (int32_t pos = 0; pos < cacheSize; ++pos)
    positionScore[pos] =
        pos < 3 ? 0.75f : std::pow(1.0f - static_cast<float>(pos - 3) / static_cast<float>(cacheSize - 3), 1.5f);
  constexpr int32_t kValenceTable = 64;
  float valenceScore[kValenceTable];
  for (int32_t n = 1; n < kValenceTable; ++n) valenceScore[n] = 2.0f / std::sqrt(static_cast<float>(n));
  auto score = [&](int32_t v) -> float {
    const int32_t left = remaining[v];
    if (left == 0) return -1.0f;
    const float s = cachePos[v] >= 0 ? positionScore[cachePos[v]] : 0.0f;
    return s + (left < kValenceTable ? valenceScore[left] : 2.0f / std::sqrt(static_cast<float>(left)));
  };
  for (int32_t v = 0; v < vertexCount; ++v) vertexScore[v] = score(v);
  for (int32_t f = 0; f < faces; ++f)
    faceScore[f] = vertexScore[indices[3 * f]] + vertexScore[indices[3 * f + 1]] + vertexScore[indices[3 * f + 2]];

  std::vector<uint32_t> order;
  order.reserve(static_cast<size_t>(faces));
  std::vector<int32_t> cache;
  cache.reserve(static_cast<size_t>(cacheSize) + 3);
  int32_t cursor = 0;
  int32_t best = faces > 0 ? 0 : -1;
  for (int32_t f = 1; f < faces; ++f)
    if (faceScore[f] > faceScore[best]) best = f;
  while (best >= 0) {
    emitted[best] = 1;
    order.push_back(static_cast<uint32_t>(best));
    // The face's corners move to the front of the cache; the rest shift back.
    std::vector<int32_t> next;
    next.reserve(static_cast<size_t>(cacheSize) + 3);
    for (int k = 0; k < 3; ++k) {
      const int32_t v = static_cast<int32_t>(indices[3 * best + k]);
      --remaining[v];
      // Faces left of v: move v's emitted face to the end of its range so the live ones lead.
      for (int32_t i = start[v]; i < start[v] + remaining[v] + 1; ++i)
        if (faceOf[i] == best) {
          std::swap(faceOf[i], faceOf[start[v] + remaining[v]]);
          break;
        }
      if (std::find(next.begin(), next.end(), v) == next.end()) next.push_back(v);
    }
    for (int32_t v : cache)
      if (std::find(next.begin(), next.end(), v) == next.end()) next.push_back(v);
    for (size_t i = 0; i < next.size(); ++i)
      cachePos[next[i]] = i < static_cast<size_t>(cacheSize) ? static_cast<int32_t>(i) : -1;
    if (next.size() > static_cast<size_t>(cacheSize)) next.resize(static_cast<size_t>(cacheSize));
    // Rescore cached vertices (and those just dropped) and their waiting faces.
    for (int32_t v : cache)
      if (cachePos[v] < 0) vertexScore[v] = score(v);
    cache.swap(next);
    best = -1;
    float bestScore = -1.0f;
    for (int32_t v : cache) vertexScore[v] = score(v);
    for (int32_t v : cache)
      for (int32_t i = start[v]; i < start[v] + remaining[v]; ++i) {
        const int32_t f = faceOf[i];
        const float s = vertexScore[indices[3 * f]] + vertexScore[indices[3 * f + 1]] + vertexScore[indices[3 * f + 2]];
        faceScore[f] = s;
        if (s > bestScore) {
          bestScore = s;
          best = f;
        }
      }
    if (best < 0) {
      while (cursor < faces && emitted[cursor]) ++cursor;
      best = cursor < faces ? cursor : -1;
    }
  }
  return order;
}

}  // namespace meshTools

bool igMeshTools::fromGeometryAttr(const igGeometryAttr* attr, igTriangleMesh& mesh, const char** failure) {
  const char* dummy = nullptr;
  if (!failure) failure = &dummy;
  if (!attr || !attr->getVertexArray()) {
    *failure = "geometry has no vertex array";
    return false;
  }
  if (attr->getPrimitiveType() != IG_PRIMITIVE_TRIANGLES) {
    *failure = "only triangle lists supported";
    return false;
  }
  igVertexArray* va = attr->getVertexArray();
  igIndexArray* ia = attr->getIndexArray();
  const int64_t corners = 3ll * std::max(0, attr->getPrimitiveCount());
  const int64_t first = attr->getOffset();
  const int64_t available = ia ? ia->getIndexCount() : va->getVertexCount();
  if (first < 0 || first + corners > available) {
    *failure = "primitives reach past the arrays";
    return false;
  }
  mesh.vertices = va;
  mesh.indices.resize(static_cast<size_t>(corners));
  for (int64_t k = 0; k < corners; ++k) {
    const uint32_t v = ia ? ia->getIndex(static_cast<int32_t>(first + k)) : static_cast<uint32_t>(first + k);
    if (v >= static_cast<uint32_t>(va->getVertexCount())) {
      *failure = "index past the vertex array";
      mesh.indices.clear();
      return false;
    }
    mesh.indices[static_cast<size_t>(k)] = v;
  }
  return true;
}

bool igMeshTools::toGeometryAttr(const igTriangleMesh& mesh, igGeometryAttr* attr) {
  if (!attr || !mesh.vertices) return false;
  igVertexArray* old = attr->getVertexArray();
  const uint32_t format = old ? old->getVertexFormat() : mesh.vertices->getVertexFormat();
  const int32_t vertexCount = mesh.getVertexCount();
  auto va = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  if (!va->configure(format, vertexCount)) return false;
  for (int32_t i = 0; i < vertexCount; ++i) igVertexArray::copyVertex(va.get(), i, mesh.vertices.get(), i, format);
  const int32_t indexCount = static_cast<int32_t>(mesh.indices.size());
  auto ia = igSmartPointer<igIndexArray>::adopt(igIndexArray::_instantiate());
  if (!ia->configure(indexCount, !(vertexCount < 65535 && indexCount < 65535))) return false;
  for (int32_t i = 0; i < indexCount; ++i) ia->setIndex(i, mesh.indices[static_cast<size_t>(i)]);
  attr->setVertexArray(va.get());
  attr->setIndexArray(ia.get());
  attr->setPrimitives(IG_PRIMITIVE_TRIANGLES, mesh.getFaceCount(), 0);
  attr->setVertexRange(0, vertexCount);
  return true;
}

bool igMeshTools::generateAdjacency(const igTriangleMesh& mesh, float epsilon, std::vector<uint32_t>& adjacency) {
  adjacency.assign(mesh.indices.size(), kNoFace);
  if (!mesh.vertices) return mesh.indices.empty();
  const std::vector<uint32_t> rep = meshTools::positionReps(mesh.vertices.get(), epsilon);
  // Edges grouped by their smaller end point's representative (a counting sort); within a
  // group each forward edge pairs with the first unpaired backward edge to the same point.
  const uint32_t faces = static_cast<uint32_t>(mesh.getFaceCount());
  std::vector<uint32_t> start(rep.size() + 1, 0);
  auto ends = [&](uint32_t slot, uint32_t& lo, uint32_t& hi) {
    const uint32_t f = slot / 3, k = slot % 3;
    const uint32_t a = rep[mesh.indices[3 * f + k]], b = rep[mesh.indices[3 * f + (k + 1) % 3]];
    lo = std::min(a, b);
    hi = std::max(a, b);
    return a < b;
  };
  for (uint32_t slot = 0; slot < 3 * faces; ++slot) {
    uint32_t lo, hi;
    ends(slot, lo, hi);
    if (lo != hi) ++start[lo + 1];
  }
  for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  std::vector<uint32_t> grouped(start.back());
  {
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (uint32_t slot = 0; slot < 3 * faces; ++slot) {
      uint32_t lo, hi;
      ends(slot, lo, hi);
      if (lo != hi) grouped[fill[lo]++] = slot;
    }
  }
  for (size_t group = 0; group + 1 < start.size(); ++group)
    for (uint32_t i = start[group]; i < start[group + 1]; ++i) {
      uint32_t lo, hi;
      if (!ends(grouped[i], lo, hi)) continue;
      for (uint32_t j = start[group]; j < start[group + 1]; ++j) {
        uint32_t lo2, hi2;
        const bool forward = ends(grouped[j], lo2, hi2);
        if (forward || hi2 != hi || adjacency[grouped[j]] != kNoFace) continue;
        adjacency[grouped[i]] = grouped[j] / 3;
        adjacency[grouped[j]] = grouped[i] / 3;
        break;
      }
    }
  return true;
}

int32_t igMeshTools::weldVertices(igTriangleMesh& mesh, uint32_t flags, const igWeldEpsilons& epsilons,
                                  std::vector<uint32_t>* adjacencyOut) {
  if (!mesh.vertices) return -1;
  igVertexArray* va = mesh.vertices.get();
  const int32_t n = va->getVertexCount();
  std::vector<uint32_t> target(static_cast<size_t>(n));
  meshTools::PositionGrid grid(epsilons.position);
  grid.reserve(static_cast<size_t>(n));
  const bool partial = (flags & kWeldPartialMatches) != 0;
  int32_t merged = 0;
  for (int32_t i = 0; i < n; ++i) {
    const igVec3f p = va->getPosition(i);
    uint32_t found = static_cast<uint32_t>(i);
    grid.forNear(p, [&](uint32_t r) {
      const int32_t rep = static_cast<int32_t>(r);
      if (!meshTools::near(va->getPosition(rep), p, epsilons.position)) return false;
      if (meshTools::matchComponents(va, rep, i, epsilons, false)) {
        found = r;
        return true;
      }
      if (partial) meshTools::matchComponents(va, rep, i, epsilons, true);
      return false;
    });
    target[static_cast<size_t>(i)] = found;
    if (found == static_cast<uint32_t>(i))
      grid.insert(p, found);
    else
      ++merged;
  }
  for (uint32_t& v : mesh.indices)
    if (v < target.size()) v = target[v];
  if (adjacencyOut) generateAdjacency(mesh, epsilons.position, *adjacencyOut);
  return merged;
}

bool igMeshTools::optimizeInplace(igTriangleMesh& mesh, uint32_t flags, std::vector<uint32_t>* adjacency) {
  if (!mesh.vertices) return false;
  const int32_t vertexCount = mesh.getVertexCount();
  for (uint32_t v : mesh.indices)
    if (v >= static_cast<uint32_t>(vertexCount)) return false;
  const int32_t faces = mesh.getFaceCount();
  if (flags & kOptimizeVertexCache) {
    const std::vector<uint32_t> order = meshTools::cacheOrder(mesh.indices, vertexCount);
    std::vector<uint32_t> indices(mesh.indices.size());
    std::vector<uint32_t> newFace(static_cast<size_t>(faces));
    for (int32_t i = 0; i < faces; ++i) {
      std::copy_n(mesh.indices.begin() + 3 * order[i], 3, indices.begin() + 3 * i);
      newFace[order[i]] = static_cast<uint32_t>(i);
    }
    mesh.indices.swap(indices);
    if (adjacency && adjacency->size() == static_cast<size_t>(faces) * 3) {
      std::vector<uint32_t> moved(adjacency->size());
      for (int32_t i = 0; i < faces; ++i)
        for (int k = 0; k < 3; ++k) {
          const uint32_t other = (*adjacency)[3 * order[i] + k];
          moved[3 * i + k] = other < static_cast<uint32_t>(faces) ? newFace[other] : kNoFace;
        }
      adjacency->swap(moved);
    }
  }
  if (flags & kOptimizeCompact) {
    std::vector<int32_t> renumber(static_cast<size_t>(vertexCount), -1);
    std::vector<int32_t> keep;
    for (uint32_t& v : mesh.indices) {
      if (renumber[v] < 0) {
        renumber[v] = static_cast<int32_t>(keep.size());
        keep.push_back(static_cast<int32_t>(v));
      }
      v = static_cast<uint32_t>(renumber[v]);
    }
    const uint32_t format = mesh.vertices->getVertexFormat();
    auto packed = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
    if (!packed->configure(format, static_cast<int32_t>(keep.size()))) return false;
    for (size_t i = 0; i < keep.size(); ++i)
      igVertexArray::copyVertex(packed.get(), static_cast<int32_t>(i), mesh.vertices.get(), keep[i], format);
    mesh.vertices = packed;
  }
  return true;
}

int32_t igMeshTools::countCacheMisses(const std::vector<uint32_t>& indices, int32_t cacheSize) {
  std::deque<uint32_t> fifo;
  int32_t misses = 0;
  for (uint32_t v : indices) {
    if (std::find(fifo.begin(), fifo.end(), v) != fifo.end()) continue;
    ++misses;
    fifo.push_back(v);
    if (static_cast<int32_t>(fifo.size()) > cacheSize) fifo.pop_front();
  }
  return misses;
}

}  // namespace Core
}  // namespace Zez
