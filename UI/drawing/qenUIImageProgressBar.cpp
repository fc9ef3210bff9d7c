#include "UI/drawing/qenUIImageProgressBar.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "NetBase/logger/Logger.h"

#include "UI/drawing/qenUIAppearance.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIImageProgressBar, UI, IG_CONCRETE,
                   IG_DEPENDS(qenUITextureInfoList, qenUIImageProgressBarMapper))
void qenUIImageProgressBar::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(updateColor).def(false);
  IG_F(invertTooltipValue).def(false);
  IG_F(textures).construct();
  IG_F(imageIndex).def(0);
  IG_F(value).def(0.0f);
  IG_F(range).def(0.0f);
  IG_F(fullColor).def(0xFF0000FFu);
  IG_F(midColor).def(0xFF00FFFFu);
  IG_F(emptyColor).def(0xFF00FF00u);
  IG_F(mapper).construct();
}

namespace uiImageProgressBar {

// ceil, then truncated toward zero; NaN is 0 and anything past the int range its nearest end.
int32_t ceilToInt(float value) {
  if (std::isnan(value)) return 0;
  const float up = std::ceil(value);
  if (up >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (up <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(up);
}

float channel(uint32_t colour, int shift) { return static_cast<float>((colour >> shift) & 0xFFu) / 255.0f; }

// Rounded rather than truncated, so the ends of the ramp give back their colours exactly.
uint32_t pack(float channel, int shift) {
  const float byte = std::fmin(std::fmax(channel * 255.0f + 0.5f, 0.0f), 255.0f);
  return static_cast<uint32_t>(byte) << shift;
}

uint32_t mix(uint32_t from, uint32_t to, float t) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const float a = channel(from, shift), b = channel(to, shift);
    out |= pack(a + (b - a) * t, shift);
  }
  return out;
}

}  // namespace uiImageProgressBar

void qenUIImageProgressBar::setMapper(qenUIImageProgressBarMapper* mapper) { _mapper = mapper; }

int32_t qenUIImageProgressBar::getImageCount() const { return _textures ? _textures->getCount() : 0; }

void qenUIImageProgressBar::update(float value, float range) {
  if (range < 0.0f) return;
  if (value < 0.0f || value > range) {
    NETBASE_LOG(LogSevError, Log::UI, "qenUIImageProgressBar given a value %f that is out of it's range (0 - %f).",
                static_cast<double>(value), static_cast<double>(range));
    value = value < 0.0f ? 0.0f : range;
  }
  _range = range;
  _value = _invertTooltipValue ? range - value : value;
  const float fraction = range != 0.0f ? value / range : 0.0f;
  if (_mapper) updateProgressImage(_mapper->calcImageIndex(this, fraction));
  if (_updateColor) updateProgressColor(fraction);
}

void qenUIImageProgressBar::updateProgressImage(int32_t index) {
  if (index < 0 || index >= getImageCount() || index == _imageIndex) return;
  _imageIndex = index;
  if (_appearance) _appearance->setTextureInfo(_textures->get(index), false);
}

void qenUIImageProgressBar::updateProgressColor(float fraction) {
  const uint32_t colour = calcProgressColor(fraction);
  if (colour != getColor()) setColor(colour);
}

uint32_t qenUIImageProgressBar::calcProgressColor(float fraction) const {
  if (fraction <= 0.5f) return uiImageProgressBar::mix(_emptyColor, _midColor, 2.0f * fraction);
  return uiImageProgressBar::mix(_midColor, _fullColor, 2.0f * (fraction - 0.5f));
}

IG_IMPLEMENT_CLASS(qenUIImageProgressBarMapper, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIImageProgressBarMapper)

int32_t qenUIImageProgressBarMapper::calcImageIndex(const qenUIImageProgressBar* bar, float fraction) const {
  const float last = static_cast<float>(bar->getImageCount() - 1);
  return uiImageProgressBar::ceilToInt(last * fraction);
}

IG_IMPLEMENT_CLASS(qenStructureUIProgressMapper, UI, IG_CONCRETE)
IG_NO_FIELDS(qenStructureUIProgressMapper)

int32_t qenStructureUIProgressMapper::calcImageIndex(const qenUIImageProgressBar* bar, float fraction) const {
  if (bar->getImageCount() != 19) {
    NETBASE_LOG(LogSevAssert, Log::UI, "Health UI mapper: Wrong number of images in progress bar.");
    return qenUIImageProgressBarMapper::calcImageIndex(bar, fraction);
  }
  constexpr float kLowPart = 0.13333334f;  // 2/15: images 0 to 5
  if (fraction <= kLowPart) return uiImageProgressBar::ceilToInt((1.0f - (kLowPart - fraction) / kLowPart) * 5.0f);
  return uiImageProgressBar::ceilToInt(fraction * 15.0f) + 3;
}

IG_IMPLEMENT_CLASS(qenUIImageProgressBarButton, UI, IG_CONCRETE, IG_DEPENDS(qenUIImageProgressBar))
void qenUIImageProgressBarButton::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(progressBar).construct();
}

qenUITextureInfoList* qenUIImageProgressBarButton::getTextures() const {
  return _progressBar ? _progressBar->getTextures() : nullptr;
}

int32_t qenUIImageProgressBarButton::getGroupSize() const {
  return _progressBar ? _progressBar->getImageCount() / LASTBUTTONAPPEARANCE : 0;
}

void qenUIImageProgressBarButton::userInstantiate(bool reset) {
  qenUIButton::userInstantiate(reset);
  if (_progressBar) addChild(_progressBar.get(), -1);
  update(0.0f, 1.0f);
}

void qenUIImageProgressBarButton::update(float value, float range) {
  if (!_progressBar || range == 0.0f) return;
  const float appearance = static_cast<float>(getButtonAppearance());
  const int64_t group =
      uiImageProgressBar::ceilToInt(appearance / 5.0f * static_cast<float>(_progressBar->getImageCount() - 1));
  const int64_t step = uiImageProgressBar::ceilToInt(static_cast<float>(getGroupSize() - 1) * value / range);
  const int64_t index = group + step;
  if (index >= 0 && index < _progressBar->getImageCount()) update(static_cast<int32_t>(index));
}

void qenUIImageProgressBarButton::update(int32_t index) {
  if (!_progressBar || index < 0 || index >= _progressBar->getImageCount() || index == _progressBar->getImageIndex())
    return;
  // Layouts leave an empty entry for a state without its own image.
  const qenUITextureInfo* info = _progressBar->getTextures()->get(index);
  if (!info || !info->_name.c_str() || !*info->_name.c_str()) return;
  _progressBar->updateProgressImage(index);
}

void qenUIImageProgressBarButton::followAppearance(BUTTONAPPEARANCE before) {
  const BUTTONAPPEARANCE after = getButtonAppearance();
  if (!_progressBar || before == after || before < 0 || after < 0) return;
  update(_progressBar->getImageIndex() + getGroupSize() * (after - before));
}

void qenUIImageProgressBarButton::setButtonState(int32_t state) {
  const BUTTONAPPEARANCE before = getButtonAppearance();
  qenUIButton::setButtonState(state);
  followAppearance(before);
}

void qenUIImageProgressBarButton::setState(STATE state, bool on) {
  if (state != ENABLED || getState(ENABLED) == on) {
    qenUIButton::setState(state, on);
    return;
  }
  const BUTTONAPPEARANCE before = getButtonAppearance();
  qenUIButton::setState(state, on);
  followAppearance(before);
}

}  // namespace Zez::Qen
