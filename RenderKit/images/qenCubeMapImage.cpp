#include "RenderKit/images/qenCubeMapImage.h"

#include <algorithm>
#include <cmath>

#include "RenderKit/images/qenImageTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace cubeMapImage {
struct SideAxes {
  igVec3f n, u, v;
};
// Indexed by side.
constexpr SideAxes kAxes[qenCubeMapImage::kSides] = {
    {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // 0 -X
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},   // 1 -Z
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},   // 2 +Z
    {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},   // 3 -Y
    {{0, 1, 0}, {0, 0, 1}, {-1, 0, 0}},   // 4 +Y
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    // 5 +X
};

igVec3f absolute(const igVec3f& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

igVec3f desaturate(const igVec3f& v, float t) {
  const float amount = std::clamp(t, 0.0f, 1.0f);
  const float luminance = computeColorLuminance(v);
  return {v.x + (luminance - v.x) * amount, v.y + (luminance - v.y) * amount, v.z + (luminance - v.z) * amount};
}
}  // namespace cubeMapImage

IG_IMPLEMENT_CLASS(qenCubeMapImage, RenderKit, IG_CONCRETE)
void qenCubeMapImage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sides).construct();
}

igImage* qenCubeMapImage::getSide(int32_t side) {
  if (!_sides) _sides = igImageList::_instantiateRef();
  // A short list is filled up to six; appending six to any list but an empty one would grow
  // it on every call.
  while (_sides->getCount() < kSides) _sides->append(igSmartPointer<igImage>(igImage::_instantiateRef()).get());
  return _sides->get(side);
}

igVec4f qenCubeMapImage::sample(const igVec3f& direction) {
  igVec3f d = direction;
  if (!(d.lengthSquared() > 0.0f)) return igVec4f{0.0f, 0.0f, 0.0f, 0.0f};
  d.normalize();
  const float x = d.x, y = d.y, z = d.z;
  int32_t side = -1;
  if (std::fabs(y) < x && std::fabs(z) < x) side = 5;
  if (std::fabs(y) <= -x && std::fabs(z) < -x) side = 0;
  if (std::fabs(x) < y && std::fabs(z) < y) side = 4;
  if (std::fabs(x) <= -y && std::fabs(z) < -y) side = 3;
  if (std::fabs(y) <= z && std::fabs(x) <= z) side = 2;
  if (std::fabs(y) <= -z && std::fabs(x) <= -z) side = 1;
  if (side < 0) return igVec4f{0.0f, 0.0f, 0.0f, 0.0f};
  const cubeMapImage::SideAxes& axes = cubeMapImage::kAxes[side];
  const float m = std::fabs(axes.n.dot(d));
  const float u = (axes.u.dot(d) / m + 1.0f) * 0.5f;
  const float v = (axes.v.dot(d) / m + 1.0f) * 0.5f;
  return getImagePixelRGBABilinear(getSide(side), u, v);
}

float qenCubeMapImage::computeAverageLuminance() {
  const int32_t count = _sides ? _sides->getCount() : 0;
  if (count == 0) return 0.0f;
  float total = 0.0f;
  for (int32_t i = 0; i < count; ++i) {
    const igImage* image = _sides->get(i);
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) continue;
    float sum = 0.0f;
    for (int32_t row = 0; row < image->getHeight(); ++row)
      for (int32_t col = 0; col < image->getWidth(); ++col)
        sum += computeColorLuminance(getImagePixelRGBA(image, col, row));
    total += sum / static_cast<float>(image->getWidth() * image->getHeight());
  }
  return total / static_cast<float>(count);
}

std::vector<igVec3f> qenCubeMapImage::generateDiffuseLightingSHCoeffs(int32_t samples) {
  using cubeMapImage::absolute;
  using cubeMapImage::desaturate;
  std::vector<igVec3f> coefficients(9, igVec3f{0.0f, 0.0f, 0.0f});
  const float average = computeAverageLuminance();
  const auto n = static_cast<int32_t>(std::sqrt(static_cast<double>(std::max(samples, 0))));
  if (n <= 0) return coefficients;
  const float step = 1.0f / static_cast<float>(n);
  const float weight = 12.566371f / static_cast<float>(n * n);
  constexpr float kTwoPi = 6.2831853f;
  // Integer counters: float steps would add a row for some n.
  for (int32_t i = 0; i < n; ++i) {
    const float a = static_cast<float>(i) * step;
    for (int32_t j = 0; j < n; ++j) {
      const float b = static_cast<float>(j) * step;
      const float phi = kTwoPi * a;
      const float theta = std::acos(2.0f * b - 1.0f);
      const igVec3f d{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
      const igVec4f sampled = sample(d);
      igVec3f c{sampled.x, sampled.y, sampled.z};
      // Dark maps are brightened to an average of 0.3; a black one stays black.
      if (average > 0.0f && average <= 0.3f) c *= 0.3f / average;
      const float grey = computeColorLuminance(c);
      c = c * 0.5f + igVec3f{grey, grey, grey} * 0.5f;
      const float basis[9] = {0.282095f,
                              0.488603f * d.y,
                              0.488603f * d.z,
                              0.488603f * d.x,
                              1.092548f * d.x * d.y,
                              1.092548f * d.y * d.z,
                              0.315392f * (3.0f * d.z * d.z - 1.0f),
                              1.092548f * d.x * d.z,
                              0.546274f * (d.x * d.x - d.y * d.y)};
      for (int k = 0; k < 9; ++k) coefficients[k] += c * (weight * basis[k]);
    }
  }
  const float l0 = computeColorLuminance(absolute(coefficients[0]));
  igVec3f higher{0.0f, 0.0f, 0.0f};
  for (int k = 1; k < 9; ++k) higher += absolute(coefficients[k]);
  const float lh = computeColorLuminance(higher);
  if (l0 > 0.0f) {
    const float s0 = 1.25f / l0;
    coefficients[0] = desaturate(coefficients[0] * s0, (s0 - 1.0f) * 0.5f);
  }
  if (lh > 0.0f) {
    const float s1 = std::min(2.0f / lh, 4.0f);
    for (int k = 1; k < 9; ++k) {
      igVec3f c = desaturate(coefficients[k] * s1, (s1 - 1.0f) * 0.5f);
      c = {std::max(c.x, -0.8f), std::max(c.y, -0.8f), std::max(c.z, -0.8f)};
      coefficients[k] = c;
    }
  }
  return coefficients;
}

bool qenCubeMapImage::debugRenderAsSphere(int32_t size, const char* pngFile) {
  if (size <= 1) return false;
  igSmartPointer<igImage> image = igImage::_instantiateRef();
  image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
  image->setWidth(2 * size);
  image->setHeight(size);
  if (!image->allocateMemory(1)) return false;
  debugRenderSphereImage(image.get(), size, 0, true);
  debugRenderSphereImage(image.get(), size, size, false);
  return image->saveAsPNG(pngFile);
}

void qenCubeMapImage::debugRenderSphereImage(igImage* image, int32_t size, int32_t xOffset, bool front) {
  if (!image || size <= 1) return;
  for (int32_t i = 0; i < size; ++i)
    for (int32_t j = 0; j < size; ++j) {
      const float px = (static_cast<float>(j) / static_cast<float>(size - 1) - 0.5f) * 2.0f;
      const float py = (static_cast<float>(i) / static_cast<float>(size - 1) - 0.5f) * 2.0f;
      const float q = 1.0f - px * px - py * py;
      igVec4f color{1.0f, 1.0f, 1.0f, 1.0f};
      if (q >= 0.0f) {
        const float pz = std::sqrt(q);
        color = sample(igVec3f{px, py, front ? pz : -pz});
        color = {std::clamp(color.x, 0.0f, 1.0f), std::clamp(color.y, 0.0f, 1.0f), std::clamp(color.z, 0.0f, 1.0f),
                 color.w};
      }
      setImagePixelRGBA(image, xOffset + j, i, color);
    }
}

}  // namespace Zez::Qen
