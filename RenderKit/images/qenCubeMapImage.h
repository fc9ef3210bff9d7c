#pragma once
// A cube map of six images, sampled by direction and turned into spherical-harmonic lighting
// coefficients for the client's environment lighting. Sides: 0 -X, 1 -Z, 2 +Z, 3 -Y, 4 +Y, 5 +X.
#include <cstdint>
#include <vector>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenCubeMapImage : public igObject {
  IG_DECLARE_CLASS(qenCubeMapImage, igObject)

 public:
  static constexpr int32_t kSides = 6;
  IG_FIELD(igSmartPointer<igImageList>, sides);
  IG_GET(sides, Sides)

  // The image of a side; six empty images are made first when the list does not hold six.
  igImage* getSide(int32_t side);
  // RGBA, each 0..1; a zero direction samples black.
  igVec4f sample(const igVec3f& direction);
  // The mean of the sides' mean luminances (0 without sides).
  float computeAverageLuminance();
  // Nine RGB coefficients of bands 0 to 2, from a grid of trunc(sqrt(samples)) squared
  // directions, normalised for lighting.
  std::vector<igVec3f> generateDiffuseLightingSHCoeffs(int32_t samples);
  // Developer views: the front and back half-spheres side by side, saved as PNG.
  bool debugRenderAsSphere(int32_t size, const char* pngFile);
  void debugRenderSphereImage(igImage* image, int32_t size, int32_t xOffset, bool front);
};

}  // namespace Zez::Qen
