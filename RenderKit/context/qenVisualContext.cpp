#include "RenderKit/context/qenVisualContext.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "NetBase/logger/Logger.h"
#include "RenderKit/context/qenWindow.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/render/igRenderer.h"
#include "platform/engine/scene/igBoundingBoxesMaker.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "platform/window/WindowServices.h"

namespace Zez::Qen {

namespace visualContext {
qenVisualContext* g_current = nullptr;
igRenderer* g_gameRenderer = nullptr;
igSmartPointer<igBoundingBoxesMaker> g_boxMaker;
bool g_vistaKnown = false;
bool g_vista = false;
}  // namespace visualContext

IG_IMPLEMENT_CLASS(qenVisualContext, RenderKit,
                   IG_CONCRETE | IG_NOT_PERSISTABLE | IG_USER_REGISTER(&qenVisualContext::userRegister))
void qenVisualContext::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(alphaOverride).def(1.0f);
  IG_F(color).def(1u);
}

void qenVisualContext::userRegister() {
  igDx9VisualContext::getClassMetaSafe()->setAbstractProxy(&qenVisualContext::getClassMetaSafe);
}

qenVisualContext* qenVisualContext::getInstance() { return visualContext::g_current; }
qenVisualContext* qenGetVisualContext() { return visualContext::g_current; }

void qenVisualContext::userInstantiate(bool flag) {
  igDx9VisualContext::userInstantiate(flag);
  visualContext::g_current = this;
}

void qenVisualContext::userRelease() {
  if (visualContext::g_current == this) visualContext::g_current = nullptr;
  igDx9VisualContext::userRelease();
}

void qenVisualContext::setColor(uint32_t argb) {
  _color = argb;
  const float alpha = (static_cast<float>(argb >> 24) / 255.0f) * _alphaOverride;
  const auto scaled = static_cast<uint32_t>(std::clamp(255.0f * alpha, 0.0f, 255.0f));
  igDx9VisualContext::setColor((scaled << 24) | (argb & 0xFFFFFFu));
}

void qenVisualContext::setAlphaOverride(float alpha) {
  _alphaOverride = alpha;
  setColor(_color);
}

bool qenVisualContext::setMaxAnisotropy(int32_t stage, int32_t value) {
  setStageMaxAnisotropy(stage, value);
  return true;
}

bool qenVisualContext::setMaxAnisotropy(int32_t value) {
  for (int32_t stage = 0; stage < kStages; ++stage) setStageMaxAnisotropy(stage, value);
  return true;
}

bool qenVisualContext::setAnisotropyLevel(float level) {
  const float highest = static_cast<float>(getDeviceMaxAnisotropy());
  return setMaxAnisotropy(static_cast<int32_t>(std::trunc((highest - 1.0f) * level + 0.5f)) + 1);
}

bool qenVisualContext::setMultiSampling(uint32_t type, uint32_t quality) {
  igPresentParameters& present = getPresentParameters();
  present.multiSampleType = type;
  present.multiSampleQuality = quality;
  present.swapEffect = 1;  // multisampling needs the discarding swap
  _multiSampleQuality = quality;
  if (hasDevice()) setState(IG_STATE_MULTISAMPLE_ANTIALIAS, type != 0 ? 1 : 0);
  return true;
}

bool qenVisualContext::getMultiSampling(uint32_t* type, uint32_t* quality) {
  if (type) *type = getPresentParameters().multiSampleType;
  if (quality) *quality = getPresentParameters().multiSampleQuality;
  return true;
}

void qenVisualContext::setAntialiasingLevel(float level, int32_t windowed) {
  const igPresentParameters& present = getPresentParameters();
  const bool isWindowed = windowed != 0;
  uint32_t qualities = 0;
  uint32_t levels = 0;
  if (checkDeviceMultiSampleType(present.backBufferFormat, isWindowed, kMultiSampleNonMaskable, &levels) &&
      checkDeviceMultiSampleType(present.depthStencilFormat, isWindowed, kMultiSampleNonMaskable, &levels))
    qualities = levels;
  std::vector<uint32_t> counts;
  for (uint32_t samples : {2u, 3u, 4u})
    if (checkDeviceMultiSampleType(present.backBufferFormat, isWindowed, samples, nullptr) &&
        checkDeviceMultiSampleType(present.depthStencilFormat, isWindowed, samples, nullptr))
      counts.push_back(samples);
  const float choices = static_cast<float>(qualities + counts.size());
  const auto v = static_cast<uint32_t>(std::clamp(std::trunc(choices * level + 0.5f), 0.0f, choices));
  if (v == 0) {
    setMultiSampling(0, 0);
  } else if (v <= qualities) {
    setMultiSampling(kMultiSampleNonMaskable, v - 1);
  } else {
    setMultiSampling(counts[v - qualities - 1], 0);
  }
}

bool qenVisualContext::setGammaRamp(bool useDesktopRamp, float gamma) {
  if (!hasDevice()) return false;
  igGammaRamp ramp{};
  uint16_t desktop[3][256];
  if (useDesktopRamp && qplat::GetDeviceGammaRamp(nullptr, desktop)) {
    std::copy(std::begin(desktop[0]), std::end(desktop[0]), ramp.red);
    std::copy(std::begin(desktop[1]), std::end(desktop[1]), ramp.green);
    std::copy(std::begin(desktop[2]), std::end(desktop[2]), ramp.blue);
  } else {
    for (int i = 0; i < 256; ++i) {
      const float x = static_cast<float>(i) / 255.0f;
      const float y = std::pow(x, 1.0f / gamma);
      const float r = std::clamp(y * 65535.0f + 0.5f, 0.0f, 65535.0f);
      const auto entry = static_cast<uint16_t>(std::isnan(r) ? 0.0f : r);
      ramp.red[i] = ramp.green[i] = ramp.blue[i] = entry;
    }
  }
  igDx9VisualContext::setGammaRamp(ramp);
  return true;
}

bool qenVisualContext::isDeviceValid() {
  if (!hasDevice() || getDeviceLost()) return false;
  const uint32_t level = testCooperativeLevel();
  if (level == kOk) return true;
  if (level == kDeviceLost) setDeviceLost(true);
  return false;
}

bool qenVisualContext::setDeviceParametersAndResetDevice(int32_t width, int32_t height) {
  igRenderDestinationFormat format;
  format.kind = igRenderDestinationAttr::kWindow;
  format.width = width;
  format.height = height;
  format.colorBits = 24;
  format.alphaBits = 0;
  format.depthBits = 24;
  format.stencilBits = 8;
  format.scale = 1.0f;
  setRenderDestinationFormat(format);
  reset();
  return resetDevice();
}

int32_t qenVisualContext::getLastError() {
  if (hasDevice() && getDeviceLost())
    qenSendMessage(
        igSmartPointer<qenMessage>(igSmartPointer<qenMsgVCDeviceReset>(qenMsgVCDeviceReset::_instantiateRef()).get()));
  return igDx9VisualContext::getLastError();
}

bool qenVisualContext::setRenderDestinationSize(igRenderDestinationAttr* destination, int32_t width, int32_t height) {
  if (!destination || destination->getDestinationKind() != igRenderDestinationAttr::kTexture) {
    igSmartPointer<qenMsgWMResize> resize = qenMsgWMResize::_instantiateRef();
    resize->setWidth(width);
    resize->setHeight(height);
    qenSendMessage(igSmartPointer<qenMessage>(resize.get()));
  }
  if (igDx9VisualContext::setRenderDestinationSize(destination, width, height)) {
    if (_failedResizes > 0) setDeviceLost(false);
    _failedResizes = 0;
    return true;
  }
  // Waiting here would stall the whole program: the device counts as lost until a later
  // frame's attempt succeeds.
  setDeviceLost(true);
  if (_failedResizes < kResizeAttempts) {
    ++_failedResizes;
    NETBASE_LOG(LogSevError, Log::Generic,
                "qenVisualContext::setRenderDestinationSize(%d, %d) failed. We no longer have a valid rendering "
                "context. Retrying...",
                width, height);
    if (_failedResizes == kResizeAttempts)
      NETBASE_LOG(LogSevError, Log::Generic,
                  "qenVisualContext::setRenderDestinationSize(%d, %d) failed. We no longer have a valid rendering "
                  "context. We have exhausted the retry count. Expect a crash on the next draw call.",
                  width, height);
  }
  return false;
}

bool qenVisualContext::copyRenderDestinationToTexture(igRenderDestinationAttr* destination, igTextureAttr* texture) {
  if (getPresentParameters().multiSampleType != 0) return false;
  return igDx9VisualContext::copyRenderDestinationToTexture(destination, texture);
}

bool qenVisualContext::copyRenderDestinationDepthToTexture(igRenderDestinationAttr* destination,
                                                           igTextureAttr* texture) {
  if (getPresentParameters().multiSampleType != 0) return false;
  return igDx9VisualContext::copyRenderDestinationDepthToTexture(destination, texture);
}

bool qenVisualContext::copyRenderDestinationDepthToMemory(igRenderDestinationAttr* destination, igImage* image,
                                                          int32_t x, int32_t y, int32_t width, int32_t height) {
  if (getPresentParameters().multiSampleType != 0) return false;
  return igDx9VisualContext::copyRenderDestinationDepthToMemory(destination, image, x, y, width, height);
}

bool qenVisualContext::copyRenderDestinationToMemory(igRenderDestinationAttr* destination, igImage* image, int32_t x,
                                                     int32_t y, int32_t width, int32_t height) {
  // The surface cannot be read inside a scene; a multisampled one is resolved by the device's
  // copy first.
  const bool endedScene = isInScene() && endScene();
  const bool copied = igDx9VisualContext::copyRenderDestinationToMemory(destination, image, x, y, width, height);
  if (endedScene) beginScene();
  return copied;
}

void qenVisualContext::deactivate() {
  qenWindow* window = qenWindow::getInstance();
  if (window && window->getVisualContext() == this && window->getVideoMode())
    qenWindow::restoreDesktopResolution(window->getNativeHandle());
}

void qenRegisterRenderer(igRenderer* renderer) { visualContext::g_gameRenderer = renderer; }
igRenderer* qenGetRenderer() { return visualContext::g_gameRenderer; }

void createRenderTarget(igTextureAttr* texture, int32_t width, int32_t height, bool withAlpha) {
  if (!texture) return;
  igSmartPointer<qenVisualContext> context(qenGetVisualContext());
  igSmartPointer<igImage> image = igImage::_instantiateRef();
  image->setFormat(withAlpha ? IG_IMAGE_FORMAT_RGBA_8888 : IG_IMAGE_FORMAT_RGB_888);
  image->setWidth(width);
  image->setHeight(height);
  image->allocateMemory(1);
  texture->setImage(image.get(), 0);
  texture->setKind(igTextureAttr::kKindDeviceMade);
  texture->setMagnificationFilter(1);
  texture->setMinificationFilter(1);
  texture->setWrapS(0);
  texture->setWrapT(0);
  texture->setVisualContext(context.get());
  if (context) texture->apply(context.get());
}

igSmartPointer<igRenderDestinationAttr> createRenderDestination(igTextureAttr* texture) {
  igImage* image = texture ? texture->getImage(0) : nullptr;
  if (!image) return nullptr;
  const int32_t alpha = image->hasAlpha() ? 8 : 0;
  const int32_t bits = image->getComponentBits(IG_IMAGE_RED) + image->getComponentBits(IG_IMAGE_GREEN) +
                       image->getComponentBits(IG_IMAGE_BLUE) + image->getComponentBits(IG_IMAGE_ALPHA);
  igSmartPointer<igRenderDestinationAttr> destination = igRenderDestinationAttr::_instantiateRef();
  destination->setActive(1);
  destination->setCubeFace(0);
  destination->setMipLevels(1);
  destination->setDestinationKind(igRenderDestinationAttr::kTexture);
  destination->setWidth(image->getWidth());
  destination->setHeight(image->getHeight());
  destination->setColorBits(bits - alpha);
  destination->setAlphaBits(alpha);
  destination->setDepthBits(16);
  destination->setStencilBits(0);
  destination->setTexture(texture);
  return destination;
}

bool unloadDXBuffers(igGeometry* geometry) {
  if (!geometry) return false;
  for (int32_t i = 0; i < geometry->getAttrCount(); ++i)
    if (auto* attr = igGeometryAttr::dynamicCast(geometry->getAttr(i))) attr->reset();
  geometry->setFlags(igNode::kFlagDeviceBuffers, false);
  return true;
}

bool restoreDXBuffers(igGeometry* geometry, igVisualContext* context) {
  if (!geometry || !igDxVisualContext::dynamicCast(context)) return false;
  for (int32_t i = 0; i < geometry->getAttrCount(); ++i) {
    auto* attr = igGeometryAttr::dynamicCast(geometry->getAttr(i));
    if (attr && (attr->getVertexArray() || attr->getIndexArray())) attr->bindToContext();
  }
  geometry->setFlags(igNode::kFlagDeviceBuffers, true);
  return true;
}

bool isVista() {
  if (!visualContext::g_vistaKnown) {
    visualContext::g_vista = qplat::VerifyVersionInfoA(nullptr, 0, 0);
    visualContext::g_vistaKnown = true;
  }
  return visualContext::g_vista;
}

void qenInitBoxMaker() { visualContext::g_boxMaker = igBoundingBoxesMaker::_instantiateRef(); }
void qenCleanupBoxMaker() { visualContext::g_boxMaker = nullptr; }
bool qenBoxMakerExists() { return visualContext::g_boxMaker != nullptr; }
igSmartPointer<igBoundingBoxesMaker> getBoxMaker() { return visualContext::g_boxMaker; }

}  // namespace Zez::Qen
