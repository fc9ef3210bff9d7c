// One frame of the UI on the OpenGL device: 2,000 textured, blended UI quads (the shared unit
// quad, each with its own matrix, colour and one of eight textures) into a 640 x 480 window,
// cleared first and shown through the gamma blit; a one-pixel read-back waits for the frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/gl/igGLBackend.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace benchGl {

using namespace Zez;

igMatrix44f ortho(float w, float h) {
  igMatrix44f m = igMatrix44f::identity();
  m.m[0][0] = 2.0f / w;
  m.m[1][1] = -2.0f / h;
  m.m[2][2] = 1.0f / 20.0f;
  m.m[3][0] = -1.0f;
  m.m[3][1] = 1.0f;
  m.m[3][2] = 0.5f;
  return m;
}

void BM_UIFrame2000TexturedQuads(benchmark::State& state) {
  std::unique_ptr<igGLBackend> backend = igGLBackend::create();
  if (!backend) {
    state.SkipWithError(("no OpenGL: " + igGLBackend::getUnavailableReason()).c_str());
    return;
  }
  auto context = igSmartPointer<igDx9VisualContext>::adopt(igDx9VisualContext::_instantiate());
  context->getPresentParameters().backBufferWidth = 640;
  context->getPresentParameters().backBufferHeight = 480;
  context->setViewport(0, 0, 640, 480);
  context->setMatrix(IG_MATRIX_PROJECTION, ortho(640, 480));
  context->setBackend(std::move(backend));
  context->setState(IG_STATE_DEPTH_TEST, 0);
  context->setState(IG_STATE_BLEND, 1);
  context->setState(IG_STATE_BLEND_SOURCE, 4);
  context->setState(IG_STATE_BLEND_DESTINATION, 5);
  context->setState(IG_STATE_TEXTURING, 1);

  auto va = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  va->configure(IG_VERTEX_POSITION | (1u << IG_VERTEX_TEXCOORD_SHIFT), 4);
  const float corners[4][4] = {{1, 1, 1, 0}, {1, 0, 1, 1}, {0, 1, 0, 0}, {0, 0, 0, 1}};
  for (int32_t i = 0; i < 4; ++i) {
    va->setPosition(i, {corners[i][0], corners[i][1], 0.0f});
    va->setTextureCoord(0, i, {corners[i][2], corners[i][3]});
  }
  auto quad = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
  quad->setVertexArray(va);
  quad->setPrimitives(IG_PRIMITIVE_TRIANGLE_STRIP, 1, 0);
  quad->setVertexRange(0, 4);

  std::vector<igSmartPointer<igTextureAttr>> textures;
  for (int32_t t = 0; t < 8; ++t) {
    auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
    image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
    image->setWidth(64);
    image->setHeight(64);
    image->allocateMemory();
    for (int32_t y = 0; y < 64; ++y)
      for (int32_t x = 0; x < 64; ++x) {
        const uint8_t bgra[4] = {uint8_t(x * 4), uint8_t(y * 4), uint8_t(t * 32), uint8_t(128 + t * 16)};
        image->setPixel(x, y, bgra);
      }
    auto texture = igSmartPointer<igTextureAttr>::adopt(igTextureAttr::_instantiate());
    texture->setImage(image.get());
    textures.push_back(texture);
  }
  auto probe = igSmartPointer<igImage>::adopt(igImage::_instantiate());

  auto frame = [&] {
    context->beginDraw();
    context->setClearColor({0.1f, 0.2f, 0.3f, 1.0f});
    context->clear(IG_CLEAR_COLOR | IG_CLEAR_STENCIL);
    for (int32_t i = 0; i < 2000; ++i) {
      igMatrix44f place = igMatrix44f::identity();
      place.m[0][0] = 24.0f + float(i % 5) * 8.0f;
      place.m[1][1] = 16.0f + float(i % 3) * 8.0f;
      place.m[3][0] = float((i * 37) % 600) - 0.5f;
      place.m[3][1] = float((i * 53) % 450) - 0.5f;
      context->setMatrix(IG_MATRIX_MODEL_VIEW, place);
      context->setColor(0xFF000000u | uint32_t(i * 2654435761u >> 8));
      context->bindTexture(0, textures[size_t(i % 8)].get());
      context->drawGeometry(quad.get());
    }
    context->endDraw();
    context->copyRenderDestinationToMemory(nullptr, probe.get(), 0, 0, 1, 1);
    context->clearRecords();
  };
  // The first frames compile the software renderer's shader variants.
  for (int32_t i = 0; i < 3; ++i) frame();
  for (auto _ : state) frame();
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_UIFrame2000TexturedQuads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace benchGl

using namespace benchGl;
