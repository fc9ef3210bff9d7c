// A convex mesh made from packet bytes, as a click volume's stored hull arrives: the cooked form
// read through the packed-data stream, then measured, hit by a ray and cooked again.
#include <cstddef>
#include <cstdint>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/physics/qenNxPhysics.h"
#include "NetBase/transport/PackedData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez::Qen;
  static const bool started = [] {
    libGameModel_arkRegister();
    return qenNxPhysics::init() == 0;
  }();
  if (!started || size > 1 << 20) return 0;
  CPackedData packet(data, static_cast<int>(size));
  NxConvexMesh* mesh = qenNxPhysics::createMeshFromPacket(&packet);
  if (!mesh) return 0;
  Zez::igVec3f min, max, hit;
  qenNxPhysics::getMeshDims(mesh, min, max);
  float distance = 0;
  qenNxPhysics::meshRayIntersectPoint(min - Zez::igVec3f{1, 1, 1}, max + Zez::igVec3f{1, 1, 1}, mesh, hit, distance,
                                      true);
  CPackedData again(128);
  qenNxPhysics::saveMeshToPacket(&again, mesh);
  qenNxPhysics::releaseConvexMesh(mesh);
  return 0;
}
