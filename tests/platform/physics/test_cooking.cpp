// Cooking into our stored form and reading it back; the stored description records; the mesh
// utility routines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "MemoryStream.h"
#include "platform/physics/NxMeshes.h"
#include "platform/physics/NxRecords.h"

namespace cookingTest {

struct CookingScope {
  CookingScope() { NxInitCooking(); }
  ~CookingScope() { NxCloseCooking(); }
};

std::vector<NxVec3> cubeWithInsidePoints() {
  std::vector<NxVec3> points;
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f})
      for (float z : {-1.0f, 1.0f}) points.push_back({x, y, z});
  points.push_back({0, 0, 0});
  points.push_back({0.5f, -0.25f, 0.1f});
  return points;
}

NxConvexMeshDesc pointCloud(const std::vector<NxVec3>& points) {
  NxConvexMeshDesc desc;
  desc.numVertices = static_cast<NxU32>(points.size());
  desc.pointStrideBytes = sizeof(NxVec3);
  desc.points = points.data();
  desc.flags = kNxConvexFromPoints;
  return desc;
}

TEST(Cooking, AHullFromPointsKeepsTheCornersWithOutwardFaces) {
  CookingScope cooking;
  const std::vector<NxVec3> points = cubeWithInsidePoints();
  MemoryStream stream;
  ASSERT_TRUE(NxCookConvexMesh(pointCloud(points), stream));
  std::unique_ptr<NxConvexMesh> mesh = NxReadCookedConvexMesh(stream);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->getCount(0, kNxVertexArray), 8u);
  EXPECT_EQ(mesh->getCount(0, kNxTriangleArray), 12u);
  EXPECT_EQ(mesh->getFormat(0, kNxVertexArray), kNxFloats);
  EXPECT_EQ(mesh->getCount(1, kNxVertexArray), 0u);
  const auto& v = mesh->vertices();
  const auto& t = mesh->triangles();
  for (size_t i = 0; i < t.size(); i += 3) {
    const NxVec3 normal = (v[t[i + 1]] - v[t[i]]).cross(v[t[i + 2]] - v[t[i]]);
    EXPECT_GT(normal.dot(v[t[i]]), 0) << "triangle " << i / 3 << " faces inwards";
  }
  // Cooked again from its own description, the hull comes back the same.
  NxConvexMeshDesc own;
  mesh->saveToDesc(own);
  MemoryStream again;
  ASSERT_TRUE(NxCookConvexMesh(own, again));
  EXPECT_EQ(again.bytes, stream.bytes);
}

TEST(Cooking, ATriangleMeshKeepsItsVerticesAndTriangles) {
  CookingScope cooking;
  const NxVec3 vertices[] = {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {10, 0, 10}};
  const NxU32 triangles[] = {0, 2, 1, 1, 2, 3};
  NxTriangleMeshDesc desc;
  desc.numVertices = 4;
  desc.numTriangles = 2;
  desc.pointStrideBytes = sizeof(NxVec3);
  desc.triangleStrideBytes = 3 * sizeof(NxU32);
  desc.points = vertices;
  desc.triangles = triangles;
  MemoryStream stream;
  ASSERT_TRUE(NxCookTriangleMesh(desc, stream));
  std::unique_ptr<NxTriangleMesh> mesh = NxReadCookedTriangleMesh(stream);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->triangles(), (std::vector<NxU32>{0, 2, 1, 1, 2, 3}));
  EXPECT_EQ(mesh->vertices()[3], (NxVec3{10, 0, 10}));
  // A convex reader does not take a triangle mesh.
  stream.at = 0;
  EXPECT_FALSE(NxReadCookedConvexMesh(stream));
}

TEST(Cooking, UnusableDescriptionsAndClosedCookingFail) {
  const std::vector<NxVec3> points = cubeWithInsidePoints();
  MemoryStream stream;
  EXPECT_FALSE(NxCookConvexMesh(pointCloud(points), stream));  // cooking not open
  CookingScope cooking;
  std::vector<NxVec3> line = {{0, 0, 0}, {1, 0, 0}};
  EXPECT_FALSE(NxCookConvexMesh(pointCloud(line), stream));
  std::vector<NxVec3> broken = points;
  broken[2].y = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(NxCookConvexMesh(pointCloud(broken), stream));
  const NxVec3 vertices[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  const NxU32 outOfRange[] = {0, 1, 3};
  NxTriangleMeshDesc desc;
  desc.numVertices = 3;
  desc.numTriangles = 1;
  desc.pointStrideBytes = sizeof(NxVec3);
  desc.points = vertices;
  desc.triangles = outOfRange;
  EXPECT_FALSE(NxCookTriangleMesh(desc, stream));
  EXPECT_TRUE(stream.bytes.empty());
}

TEST(Cooking, TheReaderRefusesCutDamagedAndOversizedData) {
  CookingScope cooking;
  MemoryStream good;
  ASSERT_TRUE(NxCookConvexMesh(pointCloud(cubeWithInsidePoints()), good));
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  const Case cases[] = {
      {"cut short", [](auto& b) { b.resize(b.size() - 5); }},
      {"cut inside the vertices", [](auto& b) { b.resize(30); }},
      {"wrong tag", [](auto& b) { b[0] ^= 1; }},
      {"wrong version", [](auto& b) { b[4] = 9; }},
      {"huge vertex count", [](auto& b) { b[10] = 0x7F; }},
      {"index out of range", [](auto& b) { b[16 + 8 * 12] = 200; }},
      {"vertex not a number",
       [](auto& b) {
         b[16 + 3] = 0x7F;
         b[16 + 2] = 0xC0;
       }},
  };
  for (const Case& c : cases) {
    MemoryStream bad;
    bad.bytes = good.bytes;
    c.damage(bad.bytes);
    EXPECT_FALSE(NxReadCookedConvexMesh(bad)) << c.what;
  }
}

TEST(Records, ActorBodyAndShapeRecordsKeepTheirValuesAndSizes) {
  EXPECT_EQ(kNxActorRecordSize, 96u);
  EXPECT_EQ(kNxBodyRecordSize, 132u);
  const std::pair<NxU32, uint32_t> sizes[] = {
      {kNxShapePlane, 116},  {kNxShapeSphere, 104}, {kNxShapeBox, 112}, {kNxShapeCapsule, 112},
      {kNxShapeConvex, 108}, {kNxShapeMesh, 112},   {kNxShapeWheel, 0}, {99, 0}};
  for (auto [kind, size] : sizes) EXPECT_EQ(NxShapeRecordSize(kind), size) << kind;

  NxBodyDesc body;
  body.mass = 5;
  NxActorDesc actor;
  actor.globalPose.M.m[0][1] = 0.5f;
  actor.globalPose.t = {1, 2, 3};
  actor.density = 2.5f;
  actor.flags = 8;
  actor.group = 7;
  actor.body = &body;
  actor.name = "pier_post_number_one_of_the_old_harbour";
  uint8_t record[kNxActorRecordSize];
  NxWriteActorRecord(actor, record);
  float first[12];
  std::memcpy(first, record, 48);
  EXPECT_EQ(first[1], 0.5f);  // rotation row by row
  EXPECT_EQ(first[9], 1.0f);  // then the translation
  uint32_t bodyReference, flags;
  float density;
  uint16_t group;
  std::memcpy(&bodyReference, record + 48, 4);
  std::memcpy(&density, record + 52, 4);
  std::memcpy(&flags, record + 56, 4);
  std::memcpy(&group, record + 60, 2);
  EXPECT_EQ(bodyReference, 1u);
  EXPECT_EQ(density, 2.5f);
  EXPECT_EQ(flags, 8u);
  EXPECT_EQ(group, 7);
  NxActorDesc back;
  std::string name;
  NxReadActorRecord(record, back, name);
  EXPECT_EQ(back.globalPose, actor.globalPose);
  EXPECT_EQ(back.body, nullptr);
  EXPECT_EQ(name, std::string(actor.name).substr(0, kNxActorRecordMaxName));

  body.flags = 340;
  body.angularVelocity = {0, -2, 0};
  body.sleepDamping = 0.25f;
  uint8_t bodyRecord[kNxBodyRecordSize];
  NxWriteBodyRecord(body, bodyRecord);
  NxBodyDesc bodyBack;
  NxReadBodyRecord(bodyRecord, bodyBack);
  EXPECT_EQ(bodyBack.flags, 340u);
  EXPECT_EQ(bodyBack.angularVelocity, body.angularVelocity);
  EXPECT_EQ(bodyBack.sleepDamping, 0.25f);
  EXPECT_EQ(bodyBack.mass, 5.0f);

  NxCapsuleShapeDesc capsule;
  capsule.radius = 3;
  capsule.height = 9;
  capsule.group = 8;
  capsule.localPose.t = {0, 4.5f, 0};
  capsule.ccdSkeleton = &body;  // written as present, never read back
  uint8_t shapeRecord[128];
  NxWriteShapeRecord(capsule, shapeRecord);
  NxCapsuleShapeDesc capsuleBack;
  NxReadShapeRecord(shapeRecord, capsuleBack);
  EXPECT_EQ(capsuleBack.radius, 3.0f);
  EXPECT_EQ(capsuleBack.height, 9.0f);
  EXPECT_EQ(capsuleBack.group, 8);
  EXPECT_EQ(capsuleBack.localPose, capsule.localPose);
  EXPECT_EQ(capsuleBack.ccdSkeleton, nullptr);
}

TEST(UtilLib, RayTriangleCullsBackFacesUnlessTwoSided) {
  const NxUtilLib& util = *NxGetUtilLib();
  const NxVec3 a{-1, -1, 0}, b{1, -1, 0}, c{0, 1, 0};  // faces +Z (counter-clockwise from there)
  NxReal t, u, v;
  EXPECT_TRUE(util.NxRayTriIntersect({0, 0, 5}, {0, 0, -1}, a, b, c, t, u, v, true));
  EXPECT_FLOAT_EQ(t, 5);
  EXPECT_FALSE(util.NxRayTriIntersect({0, 0, -5}, {0, 0, 1}, a, b, c, t, u, v, true));
  EXPECT_TRUE(util.NxRayTriIntersect({0, 0, -5}, {0, 0, 1}, a, b, c, t, u, v, false));
  EXPECT_FALSE(util.NxRayTriIntersect({5, 0, 5}, {0, 0, -1}, a, b, c, t, u, v, false));

  NxVec3 lo, hi;
  const NxVec3 points[] = {{1, 5, -2}, {-3, 0, 4}, {2, -1, 0}};
  util.NxComputeBounds(lo, hi, 3, points);
  EXPECT_EQ(lo, (NxVec3{-3, -1, -2}));
  EXPECT_EQ(hi, (NxVec3{2, 5, 4}));

  NxVec3 hit;
  EXPECT_TRUE(util.NxRaySphereIntersect({-10, 0, 0}, {1, 0, 0}, 20, {0, 0, 0}, 2, t, hit));
  EXPECT_FLOAT_EQ(hit.x, -2);
  EXPECT_FALSE(util.NxRaySphereIntersect({-10, 0, 0}, {1, 0, 0}, 5, {0, 0, 0}, 2, t, hit));

  EXPECT_TRUE(util.NxTriBoxIntersect(a, b, c, {0, 0, 0.5f}, {1, 1, 1}));
  EXPECT_FALSE(util.NxTriBoxIntersect(a, b, c, {0, 0, 3}, {1, 1, 1}));
  // Bounds overlap here; only the axis across the edge from b to c separates them.
  EXPECT_FALSE(util.NxTriBoxIntersect(a, b, c, {1.2f, 1.2f, 0}, {0.3f, 0.3f, 0.3f}));
  EXPECT_TRUE(util.NxTriBoxIntersect(a, b, c, {0.6f, 0.6f, 0}, {0.3f, 0.3f, 0.3f}));
}

}  // namespace cookingTest
