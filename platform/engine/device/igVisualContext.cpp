#include "platform/engine/device/igVisualContext.h"

#include <algorithm>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "platform/engine/shader/qenShaderFactory.h"
#include "platform/engine/system/igReport.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igVisualContext, igCore, IG_ABSTRACT | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igVisualContext)

igVisualContext::igVisualContext() : _profile(igDeviceProfile::current()) {
  for (auto& m : _matrices) m.makeIdentity();
  // A fresh device: depth test and writes on, everything else off.
  _states[IG_STATE_DEPTH_TEST] = 1;
  _states[IG_STATE_DEPTH_WRITE] = 1;
  _states[IG_STATE_DEPTH_FUNCTION] = 3;
  _states[IG_STATE_ALPHA_FUNCTION] = 7;
  _states[IG_STATE_STENCIL_FUNCTION] = 7;
  _states[IG_STATE_STENCIL_MASK] = -1;
  _states[IG_STATE_STENCIL_WRITE_MASK] = -1;
  _states[IG_STATE_SHADE_MODEL] = 1;
  _states[IG_STATE_BLEND_SOURCE] = 1;
  _states[IG_STATE_CULL_MODE] = 1;
}

igVisualContext::~igVisualContext() {
  // The device goes first: its objects belong to the textures' handles forgotten below.
  _backend.reset();
  for (const LoadedTexture& t : _loaded) {
    t.texture->setTextureHandle(igTextureAttr::kNoHandle);
    t.texture->setVisualContext(nullptr);
  }
}

void igVisualContext::setColor(uint32_t argb) { _color = argb; }

void igVisualContext::setState(igRenderState state, int32_t value) {
  if (state >= 0 && state < IG_STATE_COUNT) _states[state] = value;
}

int32_t igVisualContext::getState(igRenderState state) const {
  return state >= 0 && state < IG_STATE_COUNT ? _states[state] : 0;
}

void igVisualContext::setMatrix(igMatrixKind kind, const igMatrix44f& matrix) {
  if (kind >= 0 && kind < IG_MATRIX_COUNT) _matrices[kind] = matrix;
}

const igMatrix44f& igVisualContext::getMatrix(igMatrixKind kind) const {
  return _matrices[kind >= 0 && kind < IG_MATRIX_COUNT ? kind : 0];
}

void igVisualContext::setViewport(int32_t x, int32_t y, int32_t width, int32_t height, float nearDepth,
                                  float farDepth) {
  _viewport = {x, y, width, height, nearDepth, farDepth};
}

void igVisualContext::getViewport(int32_t& x, int32_t& y, int32_t& width, int32_t& height) const {
  x = _viewport.x;
  y = _viewport.y;
  width = _viewport.width;
  height = _viewport.height;
}

bool igVisualContext::clear(uint32_t mask) {
  _clears.push_back({mask, _clearColor, _clearDepth, _clearStencil});
  if (_backend) _backend->clear(*this, mask, _clearColor, _clearDepth, _clearStencil);
  return true;
}

void igVisualContext::setFloatConstant(int32_t unit, const igVec4f& value) {
  if (unit < 0 || unit >= kFloatConstantUnits) return;
  _floatConstants[static_cast<size_t>(unit)] = value;
  _floatConstantsChanged = true;
}

igVec4f igVisualContext::getFloatConstant(int32_t unit) const {
  return unit >= 0 && unit < kFloatConstantUnits ? _floatConstants[static_cast<size_t>(unit)] : igVec4f{};
}

bool igVisualContext::loadTexture(igTextureAttr* texture) {
  if (!texture) return false;
  if (texture->getTextureHandle() != igTextureAttr::kNoHandle && texture->getVisualContext() == this) return true;
  const int32_t handle = _nextHandle++;
  _loaded.push_back({handle, texture, texture->getDataSize()});
  texture->setTextureHandle(handle);
  texture->setVisualContext(this);
  return true;
}

void igVisualContext::unloadTexture(int32_t handle) {
  auto it =
      std::find_if(_loaded.begin(), _loaded.end(), [handle](const LoadedTexture& t) { return t.handle == handle; });
  if (it == _loaded.end()) return;
  if (_backend) _backend->forgetTexture(handle);
  it->texture->setTextureHandle(igTextureAttr::kNoHandle);
  for (auto& bound : _bound)
    if (bound == it->texture) bound = nullptr;
  _loaded.erase(it);
}

void igVisualContext::forgetTexture(igTextureAttr* texture) {
  if (_backend)
    for (const LoadedTexture& t : _loaded)
      if (t.texture == texture) _backend->forgetTexture(t.handle);
  for (auto& bound : _bound)
    if (bound == texture) bound = nullptr;
  std::erase_if(_loaded, [texture](const LoadedTexture& t) { return t.texture == texture; });
}

void igVisualContext::bindTexture(int32_t unit, igTextureAttr* texture) {
  if (unit < 0 || unit >= kTextureUnits) return;
  if (texture) loadTexture(texture);
  _bound[static_cast<size_t>(unit)] = texture;
}

igTextureAttr* igVisualContext::getCurrentTexture(int32_t unit) const {
  return unit >= 0 && unit < kTextureUnits ? _bound[static_cast<size_t>(unit)] : nullptr;
}

bool igVisualContext::beginDraw() {
  if (_backend && !_backend->beginFrame(*this)) return false;
  _drawing = true;
  resetStatistics();
  return true;
}

void igVisualContext::endDraw() {
  if (_backend && _drawing) _backend->endFrame(*this);
  _drawing = false;
}

bool igVisualContext::drawGeometry(const igGeometryAttr* geometry) {
  if (!geometry) return false;
  igDrawRecord r;
  r.geometry = geometry;
  r.primitiveType = geometry->getPrimitiveType();
  r.primitiveCount = geometry->getPrimitiveCount();
  r.color = _color;
  r.modelView = _matrices[IG_MATRIX_MODEL_VIEW];
  r.projection = _matrices[IG_MATRIX_PROJECTION];
  r.viewport = _viewport;
  r.texture = _bound[0];
  r.states = _states;
  _draws.push_back(r);
  _polygons += static_cast<uint64_t>(std::max(0, r.primitiveCount));
  _drawCalls += 1;
  if (const igIndexArray* ia = geometry->getIndexArray())
    _indexBytes += uint64_t(ia->getIndexCount()) * ia->getIndexSize();
  if (_backend) _backend->draw(*this, *geometry);
  return true;
}

void igVisualContext::draw(igDisplayListAttr* list) {
  if (list) list->apply(this);
}

float igVisualContext::getStatisticValue(int32_t statistic) const {
  uint64_t textureBytes = 0;
  for (const auto& t : _loaded) textureBytes += t.bytes;
  const uint64_t total = _profile.videoMemoryBytes;
  switch (statistic) {
    case IG_STAT_POLYGONS:
      return static_cast<float>(_polygons);
    case IG_STAT_DRAW_CALLS:
      return static_cast<float>(_drawCalls);
    case IG_STAT_INDEX_MEMORY:
      return static_cast<float>(_indexBytes);
    case IG_STAT_VIDEO_MEMORY:
      return static_cast<float>(total);
    case IG_STAT_VIDEO_MEMORY_USED:
      return static_cast<float>(std::min(textureBytes, total));
    case IG_STAT_VIDEO_MEMORY_FREE:
      return static_cast<float>(total - std::min(textureBytes, total));
    default:
      return 0.0f;
  }
}

void igVisualContext::resetStatistics() {
  _polygons = 0;
  _drawCalls = 0;
  _indexBytes = 0;
}

void igVisualContext::clearRecords() {
  _draws.clear();
  _clears.clear();
}

namespace igVisualContextBackend {
igVisualBackendFactory g_factory = nullptr;
}  // namespace igVisualContextBackend

void igVisualContext::setBackend(std::unique_ptr<igVisualBackend> backend) {
  _backend = std::move(backend);
  if (_backend) _backend->describe(_profile);
}

void igVisualContext::setBackendFactory(igVisualBackendFactory factory) { igVisualContextBackend::g_factory = factory; }

igVisualBackendFactory igVisualContext::getBackendFactory() { return igVisualContextBackend::g_factory; }

bool igVisualContext::attachDefaultBackend() {
  if (_backend) return true;
  if (!igVisualContextBackend::g_factory) return false;
  std::unique_ptr<igVisualBackend> made = igVisualContextBackend::g_factory(*this);
  if (!made) {
    igReport(kReportWarning, "No graphics device could be made; drawing on the null device");
    return false;
  }
  setBackend(std::move(made));
  return true;
}

void igVisualContext::setRenderDestination(igRenderDestinationAttr* destination) { _destination = destination; }

igRenderDestinationAttr* igVisualContext::getRenderDestination() const {
  return static_cast<igRenderDestinationAttr*>(_destination.get());
}

void igVisualContext::setShaderFactory(qenShaderFactory* factory, int32_t pass) {
  _shaderFactory = factory;
  _shaderPass = pass;
}

qenShaderFactory* igVisualContext::getShaderFactory() const {
  return static_cast<qenShaderFactory*>(_shaderFactory.get());
}

IG_IMPLEMENT_CLASS(igDxVisualContext, igCore, IG_ABSTRACT | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igDxVisualContext)

uint32_t igDxVisualContext::testCooperativeLevel() const {
  return _simulatedLoss || _profile.startLost ? kDeviceLost : kOk;
}

void igDxVisualContext::setRenderDestinationFormat(const igRenderDestinationFormat& format) {
  _format = format;
  _present.backBufferWidth = format.width;
  _present.backBufferHeight = format.height;
}

void igDxVisualContext::reset() {}

bool igDxVisualContext::resetDevice() {
  if (!_hasDevice || testCooperativeLevel() != kOk) return false;
  ++_resetCount;
  _deviceLost = false;
  setState(IG_STATE_MULTISAMPLE_ANTIALIAS, _present.multiSampleType != 0 ? 1 : 0);
  return true;
}

bool igDxVisualContext::setRenderDestinationSize(igRenderDestinationAttr* destination, int32_t width, int32_t height) {
  if (_failingResizes > 0) {
    --_failingResizes;
    return false;
  }
  if (width <= 0 || height <= 0) return false;
  if (igVisualBackend* backend = getBackend();
      backend && !backend->resizeDestination(*this, destination, width, height))
    return false;
  if (destination) {
    destination->setWidth(width);
    destination->setHeight(height);
  }
  if (!destination || destination->getDestinationKind() == igRenderDestinationAttr::kWindow) {
    _present.backBufferWidth = width;
    _present.backBufferHeight = height;
  }
  return true;
}

bool igDxVisualContext::copyRenderDestinationToTexture(igRenderDestinationAttr* destination, igTextureAttr* texture) {
  if (!_hasDevice || texture == nullptr) return false;
  if (igVisualBackend* backend = getBackend()) return backend->copyToTexture(*this, destination, texture);
  return true;
}

bool igDxVisualContext::copyRenderDestinationToMemory(igRenderDestinationAttr* destination, igImage* image, int32_t x,
                                                      int32_t y, int32_t width, int32_t height) {
  if (!_hasDevice || !image || x < 0 || y < 0 || width <= 0 || height <= 0) return false;
  if (igVisualBackend* backend = getBackend())
    return backend->readPixels(*this, destination, image, x, y, width, height);
  if (image->getFormat() != IG_IMAGE_FORMAT_RGB_888) image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
  image->setWidth(width);
  image->setHeight(height);
  if (!image->allocateMemory(1)) return false;
  const uint8_t black[4] = {0, 0, 0, 255};
  for (int32_t row = 0; row < height; ++row)
    for (int32_t col = 0; col < width; ++col) image->setPixel(col, row, black);
  return true;
}

int32_t igDxVisualContext::getLastError() { return _lastError; }

bool igDxVisualContext::copyRenderDestinationDepthToTexture(igRenderDestinationAttr* destination,
                                                            igTextureAttr* texture) {
  // A drawing device has no depth copies: refused rather than handing over the colours.
  if (getBackend()) return false;
  return copyRenderDestinationToTexture(destination, texture);
}

bool igDxVisualContext::copyRenderDestinationDepthToMemory(igRenderDestinationAttr* destination, igImage* image,
                                                           int32_t x, int32_t y, int32_t width, int32_t height) {
  if (getBackend()) return false;
  return igDxVisualContext::copyRenderDestinationToMemory(destination, image, x, y, width, height);
}

bool igDxVisualContext::beginScene() {
  if (!_hasDevice || _inScene) return false;
  _inScene = true;
  return true;
}

bool igDxVisualContext::endScene() {
  if (!_inScene) return false;
  _inScene = false;
  return true;
}

bool igDxVisualContext::beginDraw() {
  if (!_hasDevice || _deviceLost || testCooperativeLevel() != kOk) return false;
  igVisualContext::beginDraw();
  beginScene();
  return true;
}

void igDxVisualContext::endDraw() {
  endScene();
  igVisualContext::endDraw();
}

float igDxVisualContext::getStatisticValue(int32_t statistic) const {
  return igVisualContext::getStatisticValue(statistic);
}

IG_IMPLEMENT_CLASS(igDx9VisualContext, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igDx9VisualContext)

bool igDx9VisualContext::checkDeviceMultiSampleType(uint32_t, bool, uint32_t type, uint32_t* qualityLevels) const {
  if (qualityLevels) *qualityLevels = 0;
  if (!hasDevice()) return false;
  if (type == 0) return true;
  if (type == kMultiSampleNonMaskable) {
    if (_profile.multisampleQualityLevels == 0) return false;
    if (qualityLevels) *qualityLevels = _profile.multisampleQualityLevels;
    return true;
  }
  return _profile.supportsSampleCount(type);
}

void igDx9VisualContext::setStageMaxAnisotropy(int32_t stage, int32_t value) {
  if (stage < 0 || stage >= kStages) return;
  _anisotropy[static_cast<size_t>(stage)] = value;
  _samplerChanged = true;
}

int32_t igDx9VisualContext::getStageMaxAnisotropy(int32_t stage) const {
  return stage >= 0 && stage < kStages ? _anisotropy[static_cast<size_t>(stage)] : 0;
}

void igDx9VisualContext::setGammaRamp(const igGammaRamp& ramp) {
  _ramp = ramp;
  _hasRamp = true;
}

IG_IMPLEMENT_CLASS(igCapabilityManager, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igCapabilityManager)

int32_t igCapabilityManager::getTextureUnitCount() const {
  return std::clamp(igDeviceProfile::current().maxTextureUnits, 1, igVisualContext::kTextureUnits);
}

}  // namespace Core
}  // namespace Zez
