#pragma once
// The client's one viewing camera, owned by the game renderer. So far it holds its
// configuration; matrices, projection and views come with the camera itself.
#include "client/shell/qenCameraConfig.h"
#include "platform/engine/render/igModel.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenCamera : public igModel {
  IG_DECLARE_CLASS(qenCamera, igModel)

 public:
  // Created with the camera; setConfig takes a reference on the new one before releasing the
  // old one.
  IG_FIELD(igSmartPointer<qenCameraConfig>, config);
  IG_GETSET(config, Config)
};

}  // namespace Zez::Qen
