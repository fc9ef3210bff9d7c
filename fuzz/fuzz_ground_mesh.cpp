// The path-finding library's ground readers: the first byte picks the text or the binary form,
// the rest is the mesh. A mesh that loads is saved in both forms, read back, and asked a few
// questions.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/pathfinding/iPathEngine.h"

extern "C" iPathEngine* DllExport_GetIPathEngine(iErrorHandler* handler);

namespace fuzzGroundMesh {
struct Collect : iOutputStream {
  std::string bytes;
  void put(const char* data, uint32_t size) override { bytes.append(data, size); }
};
}  // namespace fuzzGroundMesh

using namespace fuzzGroundMesh;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  iPathEngine* engine = DllExport_GetIPathEngine(nullptr);
  const char* format = (data[0] & 1) ? "tok" : "xml";
  iMesh* mesh = engine->loadMeshFromBuffer(format, reinterpret_cast<const char*>(data + 1),
                                           static_cast<uint32_t>(size - 1), nullptr);
  if (mesh == nullptr) return 0;
  for (const char* form : {"tok", "xml"}) {
    Collect saved;
    mesh->saveGround(form, true, &saved);
    iMesh* again =
        engine->loadMeshFromBuffer(form, saved.bytes.data(), static_cast<uint32_t>(saved.bytes.size()), nullptr);
    if (again == nullptr) __builtin_trap();  // what the library saved it must read
    again->destroy();
  }
  const int32_t faces = mesh->getNumberOf3DFaces();
  for (int32_t face = 0; face < faces && face < 8; ++face) {
    int32_t x = 0, y = 0;
    float height = 0;
    mesh->get3DFaceVertex(face, 0, x, y, height);
    const int32_t point[3] = {x, y, static_cast<int32_t>(height)};
    const cPosition p = mesh->positionNear3DPoint(point, 50, 50);
    mesh->heightAtPositionF(p);
    mesh->getSurfaceType(p);
    mesh->getCellForEndOfLine(p, x + 1000, y - 1000);
  }
  const int32_t square[8] = {-5, -5, 5, -5, 5, 5, -5, 5};
  iShape* shape = engine->newShape(4, square);
  mesh->generateCollisionPreprocessFor(shape, nullptr);
  if (faces > 0) {
    int32_t x = 0, y = 0;
    float height = 0;
    mesh->get3DFaceVertex(0, 1, x, y, height);
    const int32_t point[3] = {x, y, static_cast<int32_t>(height)};
    const cPosition p = mesh->positionFor3DPoint(point);
    int32_t cell = 0;
    if (iCollisionInfo* info = mesh->firstCollision(shape, nullptr, p, x + 300, y + 200, cell)) info->destroy();
    mesh->testPointCollision(shape, nullptr, p);
  }
  shape->destroy();
  mesh->destroy();
  return 0;
}
