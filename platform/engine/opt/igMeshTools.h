#pragma once
// Mesh tools for load-time optimisation of triangle lists, in the steps a vertex-cache pass
// takes: generate adjacency, weld vertices, then optimise in place (compact and order for the
// vertex cache). Every step keeps each triangle's corners in their order, so windings survive.
//
// Adjacency: three entries per face, the face across the edge from corner k to corner k+1
// (mod 3), or kNoFace. Two edges meet when their end points lie within the epsilon of each
// other on every axis and run in opposite directions.
#include <cstdint>
#include <vector>

#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igVertexArray.h"

namespace Zez {
inline namespace Core {

// A triangle list: a vertex array and three vertex numbers per face.
struct igTriangleMesh {
  igSmartPointer<igVertexArray> vertices;
  std::vector<uint32_t> indices;

  int32_t getFaceCount() const { return static_cast<int32_t>(indices.size() / 3); }
  int32_t getVertexCount() const { return vertices ? vertices->getVertexCount() : 0; }
};

// Largest difference per component for which two vertices count as the same.
struct igWeldEpsilons {
  float position = 0.001f;
  float blendWeights = 0.01f;
  float normal = 0.01f;
  float pointSize = 0.0f;
  float specular = 0.1f;
  float diffuse = 0.1f;  // colour channels, as fractions of 255
  float texCoords[8] = {0.001f, 0.001f, 0.001f, 0.001f, 0.001f, 0.001f, 0.001f, 0.001f};
  float tangent = 0.01f;
  float binormal = 0.01f;
  float tessellationFactor = 0.01f;
};

class igMeshTools {
 public:
  static constexpr uint32_t kNoFace = 0xFFFFFFFFu;
  // Weld flag: vertices at the same place whose other components differ take the
  // representative's value for each component that lies within its epsilon.
  static constexpr uint32_t kWeldPartialMatches = 0x1;
  // Optimise flags.
  static constexpr uint32_t kOptimizeCompact = 0x01000000;
  static constexpr uint32_t kOptimizeVertexCache = 0x04000000;
  // Cache size the ordering scores for.
  static constexpr int32_t kVertexCacheSize = 32;

  // The attribute's triangles as a mesh over its own vertex array (indices taken from its first
  // index on). False, with `failure` set, for anything but a triangle list or for corners
  // outside the arrays.
  static bool fromGeometryAttr(const igGeometryAttr* attr, igTriangleMesh& mesh, const char** failure);
  // The attribute draws the mesh: a new vertex array (the attribute's old format), a new index
  // array (16-bit when both counts are below 65535, 32-bit otherwise), a triangle list of every
  // face from index 0.
  static bool toGeometryAttr(const igTriangleMesh& mesh, igGeometryAttr* attr);

  static bool generateAdjacency(const igTriangleMesh& mesh, float epsilon, std::vector<uint32_t>& adjacency);
  // Merges vertices whose every component lies within its epsilon: faces then use the first of
  // them (unused vertices stay until compaction). `adjacencyOut`, when given, receives the
  // adjacency after welding. How many vertices were merged away; -1 on failure.
  static int32_t weldVertices(igTriangleMesh& mesh, uint32_t flags, const igWeldEpsilons& epsilons,
                              std::vector<uint32_t>* adjacencyOut);
  // Compact: drops vertices no face uses and numbers the rest in order of first use.
  // Vertex cache: orders the faces so vertices are reused while still in a small cache.
  // `adjacency`, when given, follows the new face order.
  static bool optimizeInplace(igTriangleMesh& mesh, uint32_t flags, std::vector<uint32_t>* adjacency);

  // Misses of a first-in first-out vertex cache of that size drawing the indices in order.
  static int32_t countCacheMisses(const std::vector<uint32_t>& indices, int32_t cacheSize);
};

}  // namespace Core
}  // namespace Zez
