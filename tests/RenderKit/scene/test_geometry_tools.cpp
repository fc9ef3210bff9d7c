#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RenderKit/context/qenVisualContext.h"
#include "RenderKit/scene/qenGeometryTools.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/engine/math/igVolume.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace geometryToolsTest {

igSmartPointer<igAABox> box(igVec3f min, igVec3f max) {
  igSmartPointer<igAABox> b = igAABox::_instantiateRef();
  b->setMin(min);
  b->setMax(max);
  return b;
}

// A scratch folder, removed afterwards.
struct ScratchDir {
  std::filesystem::path path;
  ScratchDir() {
    path = std::filesystem::temp_directory_path() / ("qen_geometry_tools_" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
  }
  ~ScratchDir() { std::filesystem::remove_all(path); }
  std::string file(const char* name) const { return (path / name).string(); }
};

std::string readAll(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(GeometryTools, VertexFormatText) {
  struct Case {
    uint32_t format;
    const char* text;
  } cases[] = {
      {0, "{}"},
      {IG_VERTEX_POSITION | IG_VERTEX_NORMAL | (2u << 16), "{Position Normal TextureCount=2}"},
      {IG_VERTEX_COLOR, "{Color}"},
      {IG_VERTEX_POSITION | IG_VERTEX_BINORMAL | IG_VERTEX_TANGENT | (3u << 4) | (4u << 8) | (1u << 20) |
           IG_VERTEX_SPRITE_RADIANS,
       "{Position Binormal Tangent BlendWeightCount=3 BlendIndexCount=4 PointSpriteCoordCount=1 SpriteRadians}"},
  };
  for (const Case& c : cases) EXPECT_STREQ(prettyVertexFormatString(c.format).c_str(), c.text) << c.format;
}

TEST(GeometryTools, LineRibbonCorners) {
  igVec3f corners[6];
  igVec3f a{1, 2, 3};
  EXPECT_FALSE(convertLineToTriangles(corners, a, a, 2.0f, {0, 1, 0}));
  for (const igVec3f& c : corners) EXPECT_TRUE(c.x == 1 && c.y == 2 && c.z == 3);

  // Along x with y up: the side is x cross y = z, half width 1.
  ASSERT_TRUE(convertLineToTriangles(corners, {0, 0, 0}, {10, 0, 0}, 2.0f, {0, 1, 0}));
  const igVec3f expected[6] = {{0, 0, -1}, {10, 0, 1}, {0, 0, 1}, {10, 0, -1}, {10, 0, 1}, {0, 0, -1}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-6) << i;
    EXPECT_NEAR(corners[i].z, expected[i].z, 1e-6) << i;
  }
}

TEST(GeometryTools, BoxOverlapVolume) {
  auto outer = box({0, 0, 0}, {10, 10, 10});
  auto inner = box({1, 2, 3}, {3, 4, 5});
  EXPECT_FLOAT_EQ(getBoxIntersectVolume(outer.get(), inner.get()), 8.0f);
  auto touching = box({10, 0, 0}, {12, 10, 10});
  EXPECT_EQ(getBoxIntersectVolume(outer.get(), touching.get()), 0.0f);
  auto apart = box({-5, -5, -5}, {-1, 20, 20});
  EXPECT_EQ(getBoxIntersectVolume(outer.get(), apart.get()), 0.0f);
}

TEST(GeometryTools, ClosestTextureCoordinatePrefersLowerIndexOnTies) {
  igSmartPointer<igVertexArray> v = igVertexArray::_instantiateRef();
  EXPECT_EQ(findClosestUVMatch(v.get(), 0, {0, 0}), -1);
  v->configure(IG_VERTEX_POSITION | (1u << 16), 3);
  v->setTextureCoord(0, 0, {0.9f, 0.9f});
  v->setTextureCoord(0, 1, {0.4f, 0.5f});
  v->setTextureCoord(0, 2, {0.6f, 0.5f});
  EXPECT_EQ(findClosestUVMatch(v.get(), 0, {0.5f, 0.5f}), 1);
  EXPECT_EQ(findClosestUVMatch(v.get(), 0, {1, 1}), 0);
}

TEST(GeometryTools, BoxOutlineEdgesAndColour) {
  auto b = box({0, 0, 0}, {1, 2, 3});
  igSmartPointer<igAttrSet> set = geometryFromBoundingBox(b.get(), 0x00FF8000);
  auto* color = igColorAttr::dynamicCast(set->getAttr(0));
  ASSERT_NE(color, nullptr);
  EXPECT_FLOAT_EQ(color->getColor().x, 0.0f);
  EXPECT_FLOAT_EQ(color->getColor().y, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(color->getColor().z, 1.0f);
  EXPECT_FLOAT_EQ(color->getColor().w, 1.0f);
  auto* geometry = igGeometry::dynamicCast(set->getChild(0));
  ASSERT_NE(geometry, nullptr);
  igGeometryAttr* attr = geometry->getGeometryAttr(0);
  EXPECT_EQ(attr->getPrimitiveType(), IG_PRIMITIVE_LINES);
  EXPECT_EQ(attr->getPrimitiveCount(), 12);
  igVertexArray* v = attr->getVertexArray();
  ASSERT_EQ(v->getVertexCount(), 24);
  // Every edge runs along exactly one axis and the total length is 4 * (1 + 2 + 3).
  float total = 0;
  for (int e = 0; e < 12; ++e) {
    igVec3f d = v->getPosition(2 * e + 1) - v->getPosition(2 * e);
    int axes = (d.x != 0) + (d.y != 0) + (d.z != 0);
    EXPECT_EQ(axes, 1) << e;
    total += d.length();
  }
  EXPECT_FLOAT_EQ(total, 24.0f);

  // Updating moves the lines and recolours in place.
  auto bigger = box({0, 0, 0}, {2, 2, 2});
  igSmartPointer<igAttrSet> same = set;
  updateGeometryFromBoundingBox(same, bigger.get(), 0x000000FF);
  EXPECT_EQ(same.get(), set.get());
  EXPECT_FLOAT_EQ(color->getColor().x, 1.0f);
  EXPECT_FLOAT_EQ(v->getPosition(1).x, 2.0f);
  igSmartPointer<igAttrSet> none;
  updateGeometryFromBoundingBox(none, bigger.get(), 0);
  EXPECT_NE(none.get(), nullptr);
}

TEST(GeometryTools, LightConeEnclosesBox) {
  auto b = box({-1, -1, -1}, {1, 1, 1});
  igVec3f center;
  float radius = 0;
  b->getBoundingSphere(center, radius);
  float angle = 0, farDistance = 0, nearDistance = 0;
  igVec3f position;
  computeLightCone(angle, position, farDistance, nearDistance, b.get(), {0, 0, 1}, 2.0f);
  EXPECT_NEAR(position.z, -3.0f * radius, 1e-5);
  EXPECT_FLOAT_EQ(nearDistance, 2.0f * radius);
  EXPECT_FLOAT_EQ(farDistance, 4.0f * radius);
  EXPECT_NEAR(angle, std::atan(0.25f) * 57.29578f, 1e-4);
}

TEST(GeometryTools, SmoothingAveragesSharedVertices) {
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  igSmartPointer<igVertexArray> v = igVertexArray::_instantiateRef();
  attr->setVertexArray(v.get());
  {
    LogCapture capture;
    v->configure(IG_VERTEX_POSITION | IG_VERTEX_NORMAL, 1);
    smoothTangentsAndBinormals(attr.get());
    EXPECT_TRUE(LogCapture::contains(
        "Cannot smooth tangents and binormals unless mesh has positions, normals, binoramls, and tangents"));
  }
  v->configure(IG_VERTEX_POSITION | IG_VERTEX_NORMAL | IG_VERTEX_TANGENT | IG_VERTEX_BINORMAL, 3);
  v->setTangent(0, {1, 0, 0});
  v->setTangent(1, {0, 1, 0});
  v->setTangent(2, {0, 0, 1});
  v->setPosition(2, {5, 0, 0});  // apart from the other two
  smoothTangentsAndBinormals(attr.get());
  const float h = std::sqrt(0.5f);
  EXPECT_NEAR(v->getTangent(0).x, h, 1e-6);
  EXPECT_NEAR(v->getTangent(1).y, h, 1e-6);
  EXPECT_EQ(v->getTangent(2).z, 1.0f);
}

TEST(GeometryTools, PointTextureCoordinatesOnATriangle) {
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  igSmartPointer<igVertexArray> v = igVertexArray::_instantiateRef();
  v->configure(IG_VERTEX_POSITION | (1u << 16), 3);
  v->setPosition(1, {1, 0, 0});
  v->setPosition(2, {0, 1, 0});
  v->setTextureCoord(0, 1, {1, 0});
  v->setTextureCoord(0, 2, {0, 1});
  attr->setVertexArray(v.get());
  attr->setPrimitives(IG_PRIMITIVE_TRIANGLES, 1, 0);
  igVec2f uv = computePointUVs({0.25f, 0.5f, 0}, 0, attr.get(), 0);
  EXPECT_NEAR(uv.x, 0.25f, 1e-6);
  EXPECT_NEAR(uv.y, 0.5f, 1e-6);
  igVec2f outside = computePointUVs({0.25f, 0.5f, 0}, 2, attr.get(), 0);
  EXPECT_TRUE(outside.x == 0 && outside.y == 0);
  attr->setPrimitives(IG_PRIMITIVE_LINES, 1, 0);
  outside = computePointUVs({0.25f, 0.5f, 0}, 0, attr.get(), 0);
  EXPECT_TRUE(outside.x == 0 && outside.y == 0);
}

TEST(GeometryTools, OrderColoursFollowThePlaceInTheArray) {
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  igSmartPointer<igVertexArray> v = igVertexArray::_instantiateRef();
  v->configure(IG_VERTEX_POSITION, 5);
  attr->setVertexArray(v.get());
  attr->setPrimitives(IG_PRIMITIVE_POINTS, 5, 2);
  auto out = recolorGeometryWithOrderAsColor(attr.get());
  EXPECT_EQ(out->getOffset(), 0);
  EXPECT_EQ(out->getIndexArray(), nullptr);
  // t = 0, 0.25, 0.5, 0.75, 1 → (r, g, b·255, alpha·255)
  const uint32_t expected[5] = {0x00000000, 0x7F0000FF, 0xFF00FF00, 0x00FF00FF, 0x7FFFFFFF};
  for (int i = 0; i < 5; ++i) {
    uint32_t c = out->getVertexArray()->getColor(i);
    EXPECT_EQ(c & 0x00FFFF00, expected[i] & 0x00FFFF00) << i;  // red and green exactly
  }
}

TEST(GeometryTools, SceneFilesRoundTripAndDump) {
  ScratchDir dir;
  igSmartPointer<igGroup> root = igGroup::_instantiateRef();
  root->setName("root");
  igSmartPointer<igAttrSet> set = igAttrSet::_instantiateRef();
  igSmartPointer<igBlendStateAttr> blend = igBlendStateAttr::_instantiateRef();
  blend->setEnabled(true);
  set->attachAttr(blend.get());
  root->appendChild(set.get());
  igSmartPointer<igGeometry> geometry = createGeometry(IG_VERTEX_POSITION, 3);
  geometry->setName("hull");
  set->appendChild(geometry.get());

  std::string file = dir.file("scene.igb");
  ASSERT_TRUE(saveToIgb(root.get(), file.c_str()));
  char before[1024];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  igSmartPointer<igGroup> loaded = loadRootFromFile(file.c_str());
  char after[1024];
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(before, after);
  ASSERT_NE(loaded.get(), nullptr);
  EXPECT_STREQ(loaded->getName(), "root");
  igSmartPointer<igGeometry> found = getGeometryOutOfFile(file.c_str());
  ASSERT_NE(found.get(), nullptr);
  EXPECT_STREQ(found->getName(), "hull");

  std::string dump = dir.file("dump.txt");
  EXPECT_FALSE(dumpSceneGraphToFile(nullptr, dump.c_str(), nullptr));
  ASSERT_TRUE(dumpSceneGraphToFile(root.get(), dump.c_str(), nullptr));
  EXPECT_EQ(readAll(dump),
            "root (igGroup) (1 children)\n"
            "\tigAttrSet (igAttrSet 1:  igBlendStateAttr=1) (1 children)\n"
            "\t\thull (igAttrSet 1:  igGeometryAttr)\n");
  EXPECT_FALSE(dumpSceneGraphToFile(root.get(), dir.file("no/such/dir/x").c_str(), nullptr));
}

TEST(GeometryTools, FileWithoutSceneInfo) {
  ScratchDir dir;
  std::string file = dir.file("empty.igb");
  igSmartPointer<igGroup> group = igGroup::_instantiateRef();
  igSmartPointer<igObjectList> roots = igObjectList::_instantiateRef();
  roots->append(group.get());
  ASSERT_GE(igIGBFile::write(file.c_str(), roots.get()), 0);
  LogCapture capture;
  EXPECT_EQ(loadRootFromFile(file.c_str()).get(), nullptr);
  EXPECT_TRUE(LogCapture::contains("no scenegraph found in " + file));
  EXPECT_EQ(getGeometryOutOfFile(file.c_str()).get(), nullptr);
}

TEST(GeometryTools, BoxMakerBoxes) {
  qenInitBoxMaker();
  igSmartPointer<igGroup> root = igGroup::_instantiateRef();
  igSmartPointer<igGeometry> geometry = createGeometry(IG_VERTEX_POSITION, 0);
  igGeometryAttr* attr = geometry->getGeometryAttr(0);
  attr->getVertexArray()->resize(2);
  attr->getVertexArray()->setPosition(0, {-1, 0, 0});
  attr->getVertexArray()->setPosition(1, {2, 3, 4});
  attr->setPrimitives(IG_PRIMITIVE_LINES, 1, 0);
  attr->setIndexArray(nullptr);
  root->appendChild(geometry.get());
  auto b = box({0, 0, 0}, {0, 0, 0});
  computeBoundingBox(b.get(), root.get());
  EXPECT_FLOAT_EQ(b->getMin().x, -1);
  EXPECT_FLOAT_EQ(b->getMax().z, 4);
  igSmartPointer<igNodeList> list = igNodeList::_instantiateRef();
  list->append(geometry.get());
  auto fromList = box({9, 9, 9}, {10, 10, 10});
  computeBoundingBox(fromList.get(), list.get());
  EXPECT_FLOAT_EQ(fromList->getMin().x, -1);
  removeBoxes(root.get());
  EXPECT_EQ(getBoxMaker()->getCachedCount(), 0);
  qenCleanupBoxMaker();
  EXPECT_FALSE(qenBoxMakerExists());
}

}  // namespace geometryToolsTest
