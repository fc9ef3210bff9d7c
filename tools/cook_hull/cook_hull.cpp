// Cooks a ship's hull file (".pys") in the physics layer's own format from the corners of the
// hull's bounding shape: a box, optionally narrowed to a point at the bow, so that sample ship
// types have hulls this build can read (hulls cooked for other physics libraries are not).
//
//   cook_hull <out.pys> <half beam> <height> <half length> [bow taper 0..1]
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "GameModel/physics/qenNxPhysics.h"
#include "NetBase/transport/PackedData.h"

using namespace Zez;
using namespace Zez::Qen;

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s <out.pys> <half beam> <height> <half length> [bow taper 0..1]\n", argv[0]);
    return 2;
  }
  const float beam = std::strtof(argv[2], nullptr);
  const float height = std::strtof(argv[3], nullptr);
  const float length = std::strtof(argv[4], nullptr);
  const float taper = argc > 5 ? std::strtof(argv[5], nullptr) : 0.0f;
  if (beam <= 0.0f || height <= 0.0f || length <= 0.0f || taper < 0.0f || taper > 1.0f) {
    std::fprintf(stderr, "cook_hull: dimensions must be positive and the taper within 0..1\n");
    return 2;
  }
  if (qenNxPhysics::init() != 0) {
    std::fprintf(stderr, "cook_hull: the physics layer did not start\n");
    return 1;
  }
  // Keel at y = 0; the bow (+z) narrows by the taper.
  std::vector<igVec3f> points;
  for (float y : {0.0f, height}) {
    for (float x : {-beam, beam}) {
      points.push_back({x, y, -length});
      points.push_back({x * (1.0f - taper), y, length});
    }
  }
  CPackedData packet(256);
  NxConvexMesh* mesh =
      qenNxPhysics::createConvexMesh(&packet, points.data(), static_cast<uint32_t>(points.size()), sizeof(igVec3f));
  if (mesh == nullptr) {
    std::fprintf(stderr, "cook_hull: the points make no hull\n");
    qenNxPhysics::cleanup();
    return 1;
  }
  qenNxPhysics::saveMeshToFile(mesh, argv[1]);
  qenNxPhysics::cleanup();
  return 0;
}
