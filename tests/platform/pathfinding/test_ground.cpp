// The library's ground: the two text and binary forms, located points, heights, surface types
// and walks across cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GridMesh.h"
#include "platform/pathfinding/iPathEngine.h"

extern "C" iPathEngine* DllExport_GetIPathEngine(iErrorHandler* handler);

namespace groundTest {

struct RecordingHandler : iErrorHandler {
  std::vector<std::string> reports;
  int32_t handle(const char* type, const char* description, const char* const* attributes) override {
    std::string line = std::string(type) + ": " + description;
    for (const char* const* a = attributes; a && a[0]; a += 2) line += std::string(" ") + a[0] + "=" + a[1];
    reports.push_back(line);
    return 0;
  }
};

struct MeshDeleter {
  void operator()(iMesh* mesh) const { mesh->destroy(); }
};
using MeshPtr = std::unique_ptr<iMesh, MeshDeleter>;

class Ground : public ::testing::Test {
 protected:
  void SetUp() override { engine = DllExport_GetIPathEngine(&handler); }
  void TearDown() override { engine->deleteAllObjects(); }
  MeshPtr load(const char* format, const std::string& bytes) {
    return MeshPtr(engine->loadMeshFromBuffer(format, bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr));
  }
  static cPosition at(const iMesh& mesh, int32_t x, int32_t y, int32_t z) {
    const int32_t p[3] = {x, y, z};
    return mesh.positionFor3DPoint(p);
  }
  RecordingHandler handler;
  iPathEngine* engine = nullptr;
};

TEST_F(Ground, TwoRoomsLoadFromTextAndAnswerPositionsHeightsAndSurfaces) {
  MeshPtr mesh = load("xml", gridMesh::twoRooms());
  ASSERT_NE(mesh, nullptr) << (handler.reports.empty() ? "" : handler.reports.back());
  EXPECT_EQ(mesh->getNumberOf3DFaces(), (7 * 10 + 3) * 2);
  struct Case {
    int32_t x, y;
    bool valid;
    int32_t surface;
    float height;
  } cases[] = {
      {150, 350, true, 2, 15.0f},   {1050, 50, true, 0, 105.0f}, {550, 350, true, 5, 55.0f},
      {550, 50, false, -1, 0.0f},   {-10, 10, false, -1, 0.0f},  {1100, 700, true, 0, 110.0f},  // on the outer edge
      {1101, 701, false, -1, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const cPosition p = at(*mesh, c.x, c.y, 0);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(mesh->positionIsValid(p), c.valid);
    EXPECT_EQ(p.cell != -1, c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(mesh->getSurfaceType(p), c.surface);
    EXPECT_EQ(mesh->get3DFaceAttribute(p.cell, 0), c.surface);
    EXPECT_NEAR(mesh->heightAtPositionF(p), c.height, 1e-3f);
  }
  const cPosition p = at(*mesh, 150, 350, 0);
  EXPECT_NEAR(mesh->heightAtPositionWithPrecision(p, 5.0f, 0.0f), 15.5f, 1e-3f);
  // A position is valid only inside its own cell.
  EXPECT_FALSE(mesh->positionIsValid(cPosition{1050, 50, p.cell}));
  EXPECT_FALSE(mesh->positionIsValid(cPosition{150, 350, 100000}));
}

TEST_F(Ground, NearbyPositionsRespectBothRanges) {
  MeshPtr mesh = load("xml", gridMesh::twoRooms());
  ASSERT_NE(mesh, nullptr);
  const int32_t inWall[3] = {560, 50, 56};
  EXPECT_EQ(mesh->positionNear3DPoint(inWall, 0, 100).cell, -1);
  // 40 units from the right room's edge (x 600): found within 50, not within 30.
  const cPosition near = mesh->positionNear3DPoint(inWall, 50, 100);
  ASSERT_NE(near.cell, -1);
  EXPECT_TRUE(mesh->positionIsValid(near));
  EXPECT_EQ(near.x, 600);
  EXPECT_EQ(near.y, 50);
  EXPECT_EQ(mesh->positionNear3DPoint(inWall, 30, 100).cell, -1);
  EXPECT_EQ(mesh->positionNear3DPoint(inWall, 50, 2).cell, -1);  // the ground there is 60 high
  // The ground at (150, 350) is 15 high.
  const int32_t high[3] = {150, 350, 500};
  EXPECT_EQ(mesh->positionNear3DPoint(high, 0, 100).cell, -1);
  EXPECT_NE(mesh->positionNear3DPoint(high, 0, 485).cell, -1);
  EXPECT_NE(mesh->positionFor3DPoint(high).cell, -1);
}

TEST_F(Ground, WalksEndInTheRightCellOrLeaveTheGround) {
  MeshPtr mesh = load("xml", gridMesh::twoRooms());
  ASSERT_NE(mesh, nullptr);
  const cPosition start = at(*mesh, 150, 350, 0);
  struct Case {
    int32_t x, y;
    bool onGround;
  } cases[] = {{450, 650, true}, {1050, 350, true}, {1050, 20, false}, {150, 900, false}, {150, 350, true}};
  for (const Case& c : cases) {
    const int32_t cell = mesh->getCellForEndOfLine(start, c.x, c.y);
    EXPECT_EQ(cell != -1, c.onGround) << c.x << "," << c.y;
    // A point on an edge lies in either triangle.
    if (c.onGround) {
      EXPECT_TRUE(mesh->positionIsValid(cPosition{c.x, c.y, cell})) << c.x << "," << c.y;
    }
  }
  EXPECT_EQ(mesh->getCellForEndOfLine(cPosition{150, 350, -1}, 160, 350), -1);
}

TEST_F(Ground, BothFormsRoundTripAndTheTextNamesEachConnectionOnce) {
  MeshPtr mesh = load("xml", gridMesh::twoRooms());
  ASSERT_NE(mesh, nullptr);
  gridMesh::ByteStream tok, xml;
  mesh->saveGround("tok", true, &tok);
  mesh->saveGround("xml", false, &xml);
  EXPECT_EQ(xml.bytes, gridMesh::twoRooms());
  for (const auto& [format, bytes] : {std::pair{"tok", tok.bytes}, std::pair{"xml", xml.bytes}}) {
    SCOPED_TRACE(format);
    MeshPtr again = load(format, bytes);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->getNumberOf3DFaces(), mesh->getNumberOf3DFaces());
    for (int32_t face = 0; face < mesh->getNumberOf3DFaces(); face += 17)
      for (int32_t corner = 0; corner < 3; ++corner) {
        int32_t x1, y1, x2, y2;
        float h1, h2;
        mesh->get3DFaceVertex(face, corner, x1, y1, h1);
        again->get3DFaceVertex(face, corner, x2, y2, h2);
        EXPECT_EQ(std::make_tuple(x1, y1, h1), std::make_tuple(x2, y2, h2));
      }
    const int32_t end = again->getCellForEndOfLine(at(*again, 150, 350, 0), 1050, 350);
    EXPECT_TRUE(again->positionIsValid(cPosition{1050, 350, end}));
  }
}

TEST_F(Ground, DamagedInputIsRefusedAndReported) {
  const std::string good = gridMesh::twoRooms();
  gridMesh::ByteStream tok;
  load("xml", good)->saveGround("tok", true, &tok);
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"xml", ""},
      {"xml", "<mesh><mesh3D><verts></verts><tris></tris></mesh3D></mesh>"},
      {"xml",
       "<mesh><vert x=\"0\" y=\"0\" z=\"0\"/><tri edge0StartVert=\"0\" edge1StartVert=\"0\" "
       "edge2StartVert=\"7\"/></mesh>"},
      {"xml", "<mesh><vert x=\"0\" y=\"0\"/></mesh>"},
      {"xml", "<mesh><vert x=\"0\" y=\"0\" z=\"0"},
      {"xml",
       "<mesh><vert x=\"0\" y=\"0\" z=\"0\"/><vert x=\"9\" y=\"0\" z=\"0\"/><vert x=\"0\" y=\"9\" "
       "z=\"0\"/><tri edge0StartVert=\"0\" edge1StartVert=\"1\" edge2StartVert=\"2\" "
       "edge0Connection=\"4\"/></mesh>"},
      {"xml", "<mesh><vert x=\"99999999999\" y=\"0\" z=\"0\"/></mesh>"},
      {"tok", tok.bytes.substr(0, tok.bytes.size() - 1)},
      {"tok", "QPTK" + tok.bytes.substr(4, 4) + std::string("\xff\xff\xff\x7f", 4)},
      {"tok", "XXXX" + tok.bytes.substr(4)},
      {"tok", tok.bytes + "!"},
      {"obj", good},
  };
  for (const auto& [format, bytes] : cases) {
    handler.reports.clear();
    EXPECT_EQ(load(format, bytes), nullptr) << format << " " << bytes.substr(0, 60);
    ASSERT_EQ(handler.reports.size(), 1u);
    EXPECT_EQ(handler.reports[0].rfind("NonFatal: mesh could not be loaded reason=", 0), 0u) << handler.reports[0];
  }
}

}  // namespace groundTest
