#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <vector>

#include "platform/engine/opt/igGeometryOpts.h"
#include "platform/engine/opt/igMeshTools.h"
#include "platform/engine/scene/igSceneNodes.h"

using namespace Zez;

namespace meshToolsTest {

// A grid of n x n quads, two triangles each, counter-clockwise seen from +z, vertices shared.
igTriangleMesh grid(int32_t n) {
  igTriangleMesh mesh;
  mesh.vertices = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  mesh.vertices->configure(IG_VERTEX_POSITION, (n + 1) * (n + 1));
  for (int32_t y = 0; y <= n; ++y)
    for (int32_t x = 0; x <= n; ++x)
      mesh.vertices->setPosition(y * (n + 1) + x, {static_cast<float>(x), static_cast<float>(y), 0.0f});
  for (int32_t y = 0; y < n; ++y)
    for (int32_t x = 0; x < n; ++x) {
      const uint32_t a = y * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
    }
  return mesh;
}

// Each face as its corners' positions, rotated so the smallest corner leads (winding kept).
std::multiset<std::array<float, 9>> faceSet(const igTriangleMesh& mesh) {
  std::multiset<std::array<float, 9>> faces;
  for (int32_t f = 0; f < mesh.getFaceCount(); ++f) {
    std::array<igVec3f, 3> p;
    for (int k = 0; k < 3; ++k) p[k] = mesh.vertices->getPosition(static_cast<int32_t>(mesh.indices[3 * f + k]));
    int lead = 0;
    for (int k = 1; k < 3; ++k)
      if (std::tie(p[k].x, p[k].y, p[k].z) < std::tie(p[lead].x, p[lead].y, p[lead].z)) lead = k;
    std::array<float, 9> key;
    for (int k = 0; k < 3; ++k) {
      const igVec3f& q = p[(lead + k) % 3];
      key[3 * k] = q.x;
      key[3 * k + 1] = q.y;
      key[3 * k + 2] = q.z;
    }
    faces.insert(key);
  }
  return faces;
}

TEST(igMeshToolsTest, WeldMergesVerticesWithinEveryEpsilonOnly) {
  igTriangleMesh mesh;
  mesh.vertices = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  mesh.vertices->configure(IG_VERTEX_POSITION | IG_VERTEX_NORMAL | (1u << IG_VERTEX_TEXCOORD_SHIFT), 7);
  struct Case {
    igVec3f position;
    igVec3f normal;
    igVec2f uv;
    int32_t expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {0, 0}, 0},
      {{0, 0, 0}, {0, 0, 1}, {0, 0}, 0},                    // coincident: merged
      {{0.0009f, 0, 0}, {0, 0, 1}, {0, 0}, 0},              // within 0.001: merged
      {{0.0012f, 0, 0}, {0, 0, 1}, {0, 0}, 3},              // slightly farther: alone
      {{0, 0, 0}, {0, 0.02f, 1}, {0, 0}, 4},                // normal past 0.01: alone
      {{0, 0, 0}, {0, 0, 1}, {0.002f, 0}, 5},               // texture coordinate past 0.001: alone
      {{0, -0.0005f, 0}, {0.005f, 0, 1}, {0, 0.0005f}, 0},  // all within: merged
  };
  for (int32_t i = 0; i < 7; ++i) {
    mesh.vertices->setPosition(i, cases[i].position);
    mesh.vertices->setNormal(i, cases[i].normal);
    mesh.vertices->setTextureCoord(0, i, cases[i].uv);
    mesh.indices.push_back(static_cast<uint32_t>(i));
  }
  mesh.indices.insert(mesh.indices.end(), {0, 0});  // a whole number of faces
  EXPECT_EQ(igMeshTools::weldVertices(mesh, 0, igWeldEpsilons{}, nullptr), 3);
  for (int32_t i = 0; i < 7; ++i)
    EXPECT_EQ(mesh.indices[i], static_cast<uint32_t>(cases[i].expected)) << "vertex " << i;

  ASSERT_TRUE(igMeshTools::optimizeInplace(mesh, igMeshTools::kOptimizeCompact, nullptr));
  EXPECT_EQ(mesh.getVertexCount(), 4);
}

TEST(igMeshToolsTest, PartialMatchesTakeTheComponentsThatLieWithinTheirEpsilons) {
  igTriangleMesh mesh;
  mesh.vertices = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  mesh.vertices->configure(IG_VERTEX_POSITION | IG_VERTEX_NORMAL | (1u << IG_VERTEX_TEXCOORD_SHIFT), 3);
  mesh.vertices->setNormal(0, {0, 0, 1});
  mesh.vertices->setNormal(1, {0, 0.005f, 1});
  mesh.vertices->setTextureCoord(0, 1, {0.5f, 0});  // a seam: stays a vertex of its own
  mesh.indices = {0, 1, 2};
  EXPECT_EQ(igMeshTools::weldVertices(mesh, igMeshTools::kWeldPartialMatches, igWeldEpsilons{}, nullptr), 0);
  EXPECT_EQ(mesh.vertices->getNormal(1), (igVec3f{0, 0, 1}));
  EXPECT_EQ(mesh.vertices->getTextureCoord(0, 1), (igVec2f{0.5f, 0}));
}

TEST(igMeshToolsTest, AdjacencyPairsOppositeEdgesOfWeldedNeighbours) {
  // Two triangles sharing an edge through distinct but coincident vertices.
  igTriangleMesh mesh;
  mesh.vertices = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  mesh.vertices->configure(IG_VERTEX_POSITION, 6);
  const igVec3f p[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0.0005f}, {0, 1, 0}};
  for (int32_t i = 0; i < 6; ++i) mesh.vertices->setPosition(i, p[i]);
  mesh.indices = {0, 1, 2, 3, 4, 5};
  std::vector<uint32_t> adjacency;
  ASSERT_TRUE(igMeshTools::generateAdjacency(mesh, 0.001f, adjacency));
  const uint32_t none = igMeshTools::kNoFace;
  EXPECT_EQ(adjacency, (std::vector<uint32_t>{none, none, 1, 0, none, none}));
  ASSERT_TRUE(igMeshTools::generateAdjacency(mesh, 0.0001f, adjacency));
  EXPECT_EQ(adjacency, (std::vector<uint32_t>(6, none)));
}

TEST(igMeshToolsTest, CacheOrderKeepsTheFacesAndTheirWindingAndLowersTheMisses) {
  igTriangleMesh mesh = grid(40);
  // Faces in a random order: the worst case for the cache.
  std::mt19937 random(7);
  std::vector<int32_t> order(static_cast<size_t>(mesh.getFaceCount()));
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
  std::shuffle(order.begin(), order.end(), random);
  std::vector<uint32_t> shuffled;
  for (int32_t f : order)
    shuffled.insert(shuffled.end(), mesh.indices.begin() + 3 * f, mesh.indices.begin() + 3 * f + 3);
  mesh.indices = shuffled;
  const auto before = faceSet(mesh);
  const int32_t rowOrderMisses = igMeshTools::countCacheMisses(grid(40).indices, 16);
  const int32_t randomMisses = igMeshTools::countCacheMisses(mesh.indices, 16);

  std::vector<uint32_t> adjacency;
  igMeshTools::generateAdjacency(mesh, 0.001f, adjacency);
  ASSERT_TRUE(igMeshTools::optimizeInplace(mesh, igMeshTools::kOptimizeCompact | igMeshTools::kOptimizeVertexCache,
                                           &adjacency));
  EXPECT_EQ(faceSet(mesh), before);
  EXPECT_EQ(mesh.getVertexCount(), 41 * 41);
  const int32_t optimisedMisses = igMeshTools::countCacheMisses(mesh.indices, 16);
  EXPECT_LT(optimisedMisses, rowOrderMisses);
  EXPECT_LT(optimisedMisses, randomMisses / 2);
  // The adjacency followed the faces.
  std::vector<uint32_t> fresh;
  igMeshTools::generateAdjacency(mesh, 0.001f, fresh);
  EXPECT_EQ(adjacency, fresh);
}

TEST(igMeshToolsTest, GeometryAttributesConvertBothWays) {
  auto attr = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
  igTriangleMesh mesh = grid(2);
  attr->setVertexArray(mesh.vertices.get());
  attr->setPrimitives(IG_PRIMITIVE_TRIANGLES, 8, 0);
  const char* failure = nullptr;
  igTriangleMesh read;
  // No index array: consecutive vertices, which a 9-vertex array cannot give 8 faces of.
  EXPECT_FALSE(igMeshTools::fromGeometryAttr(attr.get(), read, &failure));
  ASSERT_TRUE(igMeshTools::toGeometryAttr(mesh, attr.get()));
  EXPECT_FALSE(attr->getIndexArray()->is32Bit());
  ASSERT_TRUE(igMeshTools::fromGeometryAttr(attr.get(), read, &failure));
  EXPECT_EQ(read.indices, mesh.indices);
  attr->getIndexArray()->setIndex(5, 99);
  EXPECT_FALSE(igMeshTools::fromGeometryAttr(attr.get(), read, &failure));
  EXPECT_STREQ(failure, "index past the vertex array");
  attr->setPrimitiveType(IG_PRIMITIVE_TRIANGLE_STRIP);
  EXPECT_FALSE(igMeshTools::fromGeometryAttr(attr.get(), read, &failure));
  EXPECT_STREQ(failure, "only triangle lists supported");
}

TEST(igSplitGeometriesTest, EveryPieceStaysWithinSixteenBitIndices) {
  // 30,000 unshared triangles (90,000 corners and vertices) next to a small attribute.
  auto big = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
  auto va = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  va->configure(IG_VERTEX_POSITION, 90000);
  for (int32_t i = 0; i < 90000; ++i) va->setPosition(i, {static_cast<float>(i), static_cast<float>(i % 3), 0});
  big->setVertexArray(va.get());
  big->setPrimitives(IG_PRIMITIVE_TRIANGLES, 30000, 0);
  auto small = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
  small->setVertexArray(grid(1).vertices.get());
  small->setPrimitives(IG_PRIMITIVE_TRIANGLES, 1, 0);
  auto geometry = igSmartPointer<igGeometry>::adopt(igGeometry::_instantiate());
  geometry->attachAttr(big.get());
  geometry->attachAttr(small.get());
  auto root = igSmartPointer<igGroup>::adopt(igGroup::_instantiate());
  root->appendChild(geometry.get());

  auto split = igSmartPointer<igSplitGeometries>::adopt(igSplitGeometries::_instantiate());
  ASSERT_TRUE(split->configure(-1));
  igSmartPointer<igNode> node(root.get());
  EXPECT_TRUE(split->apply(node));
  ASSERT_EQ(geometry->getGeometryAttrCount(), 3);
  int32_t faces = 0;
  for (int32_t i = 0; i < 2; ++i) {
    igGeometryAttr* piece = geometry->getGeometryAttr(i);
    ASSERT_TRUE(piece->getIndexArray());
    EXPECT_FALSE(piece->getIndexArray()->is32Bit());
    EXPECT_LE(piece->getIndexArray()->getIndexCount(), 65535);
    EXPECT_LE(piece->getVertexArray()->getVertexCount(), 65535);
    faces += piece->getPrimitiveCount();
  }
  EXPECT_EQ(faces, 30000);
  EXPECT_EQ(geometry->getGeometryAttr(0)->getVertexArray()->getPosition(1), (igVec3f{1, 1, 0}));
  EXPECT_EQ(geometry->getGeometryAttr(2), small.get());
}

}  // namespace meshToolsTest
