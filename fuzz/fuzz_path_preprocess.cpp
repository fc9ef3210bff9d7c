// The path-finding library's saved preprocess: the first byte picks collision or path-finding
// bytes, the rest is loaded for one shape on a small fixed mesh, which is then asked for a path.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/pathfinding/iPathEngine.h"

extern "C" iPathEngine* DllExport_GetIPathEngine(iErrorHandler* handler);

namespace fuzzPathPreprocess {
// Two squares of ground joined along x = 100, with a notch: enough walls for corners.
const char* const kGround =
    "<mesh><mesh3D><verts>"
    "<vert x=\"0\" y=\"0\" z=\"0\"/><vert x=\"100\" y=\"0\" z=\"0\"/><vert x=\"100\" y=\"100\" z=\"0\"/>"
    "<vert x=\"0\" y=\"100\" z=\"0\"/><vert x=\"200\" y=\"0\" z=\"0\"/><vert x=\"200\" y=\"60\" z=\"0\"/>"
    "</verts><tris>"
    "<tri surfaceType=\"2\" edge0StartVert=\"0\" edge1StartVert=\"1\" edge2StartVert=\"2\"/>"
    "<tri surfaceType=\"2\" edge0StartVert=\"0\" edge1StartVert=\"2\" edge2StartVert=\"3\" edge0Connection=\"0\"/>"
    "<tri surfaceType=\"0\" edge0StartVert=\"1\" edge1StartVert=\"4\" edge2StartVert=\"5\"/>"
    "<tri surfaceType=\"0\" edge0StartVert=\"1\" edge1StartVert=\"5\" edge2StartVert=\"2\" edge0Connection=\"2\" "
    "edge2Connection=\"0\"/>"
    "</tris></mesh3D></mesh>";
}  // namespace fuzzPathPreprocess

using namespace fuzzPathPreprocess;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  iPathEngine* engine = DllExport_GetIPathEngine(nullptr);
  const std::string ground(kGround);
  iMesh* mesh = engine->loadMeshFromBuffer("xml", ground.data(), static_cast<uint32_t>(ground.size()), nullptr);
  if (mesh == nullptr) __builtin_trap();
  const int32_t square[8] = {-5, -5, 5, -5, 5, 5, -5, 5};
  iShape* shape = engine->newShape(4, square);
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const uint32_t length = static_cast<uint32_t>(size - 1);
  if (data[0] & 1) {
    mesh->generateCollisionPreprocessFor(shape, nullptr);
    mesh->loadPathfindPreprocessFor(shape, bytes, length);
  } else {
    mesh->loadCollisionPreprocessFor(shape, bytes, length);
  }
  const int32_t a[3] = {20, 20, 0}, b[3] = {180, 20, 0};
  const cPosition from = mesh->positionFor3DPoint(a), to = mesh->positionFor3DPoint(b);
  mesh->testPointCollision(shape, nullptr, from);
  int32_t cell = 0;
  if (iCollisionInfo* info = mesh->firstCollision(shape, nullptr, from, 180, 90, cell)) info->destroy();
  if (iPath* path = mesh->findShortestPath(shape, nullptr, from, to)) path->destroy();
  shape->destroy();
  mesh->destroy();
  return 0;
}
