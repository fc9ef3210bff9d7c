// The physics scene packet read from outside bytes into a fresh scene of the real library: the
// actor, body and shape records with the cooked meshes between them. The scene is released
// after each input, so anything it leaves behind shows as a leak.
#include <cstddef>
#include <cstdint>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/physics/qenNxPhysics.h"
#include "GameModel/physics/qenNxScene.h"
#include "NetBase/transport/PackedData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez::Qen;
  static const bool started = [] {
    libGameModel_arkRegister();
    return qenNxPhysics::init() == 0;
  }();
  if (!started || size > 1 << 20) return 0;
  Zez::igSmartPointer<qenNxScene> scene = qenNxPhysics::loadScene();
  if (!scene) return 0;
  CPackedData packet(data, static_cast<int>(size));
  scene->addObjectFromPacket(&packet);
  // What was read can be queried and written again.
  Zez::igVec3f hit;
  scene->findCollision({-100, 1, -100}, {100, 1, 100}, hit, false);
  CPackedData out(256);
  scene->saveSceneToPacket(&out);
  return 0;
}
