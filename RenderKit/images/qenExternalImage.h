#pragma once
// Images that scene files refer to by name: the image information resolves them through an
// external image, which looks for its file along the engine's search path, in each folder and
// its "textures" folder, with a ".dds" file in place of a missing one.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/io/igIGBResource.h"

namespace Zez::Qen {

class qenExternalImage : public igDx9Image {
  IG_DECLARE_CLASS(qenExternalImage, igDx9Image)

 public:
  // The first candidate that exists is loaded; false when none exists anywhere.
  bool load(const char* file) override;
};

class qenImageInfo : public igImageInfo {
  IG_DECLARE_CLASS(qenImageInfo, igImageInfo)

 public:
  // Puts a new image information named "image info" in place of the resource's own.
  static void userRegister();

 protected:
  // Resolved names are loaded as external images, in the engine's image pool.
  igSmartPointer<igImage> newImage() override;
};

}  // namespace Zez::Qen
