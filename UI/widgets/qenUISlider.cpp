#include "UI/widgets/qenUISlider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIFrame.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace uiSlider {

// Truncation toward zero that stays defined for any float: NaN is 0, anything past the int
// range is the nearest end of it.
int32_t truncToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// The track value of a pointer at `position` along a travel of `screenRange` pixels.
int32_t valueAt(int32_t range, float position, float screenRange) {
  return truncToInt(static_cast<float>(range) * position / screenRange);
}

// a - b without overflow, saturated to the int range.
int32_t difference(int64_t a, int64_t b) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(a - b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace uiSlider

IG_IMPLEMENT_CLASS(qenUISlider, UI, IG_CONCRETE)
void qenUISlider::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(thumb).construct();
  IG_F(thumbDragX).def(-1);
  IG_F(thumbDragY).def(-1);
  IG_F(thumbXstartOfDrag).def(-1);
  IG_F(thumbYstartOfDrag).def(-1);
  IG_F(scrollPos).def(0);
  IG_F(horizontal).def(false);
  IG_F(range).def(100);
  IG_F(fakeThumbWidth).def(-1);
  IG_F(fakeThumbHeight).def(-1);
  IG_F(deadSpace).def(0);
  IG_F(margin).def(6);
  IG_F(childVisibleMargin).construct();
}

void qenUISlider::userInstantiate(bool reset) {
  if (_thumb) {
    addChild(_thumb, -1);
    _thumb->setImage("SCROLL_THUMB");
  }
  setScrollPos(0);
  qenUIObject::userInstantiate(reset);
  if (_childVisibleMargin) {
    addChild(_childVisibleMargin, -1);
    _childVisibleMargin->setColor(0);
    _childVisibleMargin->setOutlineColor(0xFFFFFFFFu);
    _childVisibleMargin->setState(VISIBLE, false);
  }
}

int32_t qenUISlider::thumbWidth() const { return _thumb ? _thumb->getWidth() : 0; }
int32_t qenUISlider::thumbHeight() const { return _thumb ? _thumb->getHeight() : 0; }

int32_t qenUISlider::getWidth() const { return std::max(qenUIObject::getWidth(), thumbWidth()); }
int32_t qenUISlider::getHeight() const { return std::max(qenUIObject::getHeight(), thumbHeight()); }

void qenUISlider::resize(int32_t width, int32_t height) {
  qenUIObject::resize(width, height);
  _horizontal = width > height;
  setThumbPos(_scrollPos);
}

bool qenUISlider::setImage(const char* name) {
  const bool result = qenUIObject::setImage(name);
  _horizontal = getWidth() > getHeight();
  setScrollPos(_scrollPos);
  return result;
}

void qenUISlider::setThumbImage(const char* name) {
  if (_thumb) _thumb->setImage(name);
  setScrollPos(_scrollPos);
}

float qenUISlider::getScreenRange() {
  if (_horizontal) return static_cast<float>(getWidth() - thumbWidth() - 2 * _deadSpace);
  return static_cast<float>(getHeight() - thumbHeight() - 2 * _deadSpace);
}

// --- the value ---------------------------------------------------------------------------------

int32_t qenUISlider::scrollNoNotify(int32_t delta) {
  const int64_t target = static_cast<int64_t>(_scrollPos) + delta;
  int32_t change = delta;
  int32_t value = 0;
  if (target < 0) {
    change = uiSlider::difference(0, _scrollPos);
  } else if (target > _range) {
    value = _range;
    change = uiSlider::difference(_range, _scrollPos);
  } else {
    value = static_cast<int32_t>(target);
  }
  setThumbPos(value);
  return change;
}

int32_t qenUISlider::scroll(int32_t delta) {
  const int32_t change = scrollNoNotify(delta);
  onScroll();
  return change;
}

bool qenUISlider::onScroll() {
  controlNotification(UI_NOTIFICATION_SCROLL);
  return true;
}

void qenUISlider::setScrollPos(int32_t value) { scroll(uiSlider::difference(value, _scrollPos)); }

void qenUISlider::setScrollPosNoNotify(int32_t value) { scrollNoNotify(uiSlider::difference(value, _scrollPos)); }

bool qenUISlider::setThumbPos(int32_t value) {
  // No lower bound here: the public setters keep the value at 0 or above.
  _scrollPos = std::min(value, _range);
  const float fraction = _range > 0 ? static_cast<float>(_scrollPos) / static_cast<float>(_range) : 0.0f;
  setThumb(uiSlider::truncToInt(getScreenRange() * fraction));
  return true;
}

bool qenUISlider::setThumb(int32_t pixel) {
  if (!_thumb) return true;
  const int32_t w = qenUIObject::getWidth(), h = qenUIObject::getHeight();
  if (_horizontal)
    _thumb->setPosition(_deadSpace + pixel, h / 2 - thumbHeight() / 2);
  else
    _thumb->setPosition(w / 2 - thumbWidth() / 2, _deadSpace + pixel);
  return true;
}

void qenUISlider::setRange(int32_t range) {
  _range = std::max(range, 0);
  if (_range > 0) {
    if (_thumb) _thumb->setState(VISIBLE, true);
    return;
  }
  scroll(uiSlider::difference(0, _scrollPos));
  if (_thumb) _thumb->setState(VISIBLE, false);
}

// --- the mouse ---------------------------------------------------------------------------------

bool qenUISlider::pointInThumb(int32_t x, int32_t y) {
  if (!_thumb || !_thumb->getState(VISIBLE)) return false;
  if (_fakeThumbWidth != -1 && _fakeThumbHeight != -1) {
    const int64_t left = static_cast<int64_t>(_thumb->getX()) + thumbWidth() / 2 - _fakeThumbWidth / 2;
    const int64_t top = static_cast<int64_t>(_thumb->getY()) + thumbHeight() / 2 - _fakeThumbHeight / 2;
    return left <= x && x <= left + _fakeThumbWidth && top <= y && y <= top + _fakeThumbHeight;
  }
  toScreen(x, y);
  return _thumb->pointInside(x, y, false);
}

bool qenUISlider::onLButtonDown(int32_t x, int32_t y) {
  if (!isDragging() && !pointInThumb(x, y)) nonThumbMouseDown(x, y);
  return qenUIObject::onLButtonDown(x, y);
}

void qenUISlider::nonThumbMouseDown(int32_t x, int32_t y) {
  if (!getState(ENABLED)) return;
  const float position = static_cast<float>(_horizontal ? x : y);
  setScrollPos(uiSlider::valueAt(_range, position, getScreenRange()));
}

bool qenUISlider::onCheckDrag(int32_t x, int32_t y) {
  if (!getState(ENABLED) || !pointInThumb(x, y)) return true;
  qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  if (!manager || !manager->checkAndStartUIDrag(this, -1)) return true;
  _thumbXstartOfDrag = x;
  _thumbYstartOfDrag = y;
  _thumbDragX = uiSlider::difference(x, _thumb->getX());
  _thumbDragY = uiSlider::difference(y, _thumb->getY());
  // (-1, -1) reads as idle.
  if (_thumbDragX == -1 && _thumbDragY == -1) _thumbDragX = 0;
  return false;
}

bool qenUISlider::onMouseMove(int32_t x, int32_t y) {
  if (!isDragging()) return true;
  const int64_t width = getWidth(), height = getHeight();
  const int64_t dx = x < 0 ? -static_cast<int64_t>(x) : (x > width ? x - width : 0);
  const int64_t dy = y < 0 ? -static_cast<int64_t>(y) : (y > height ? y - height : 0);
  const int64_t limit = static_cast<int64_t>(_margin) * (_horizontal ? height : width);
  if (dx > limit || dy > limit) {
    // Too far off: the value goes back to where the drag began.
    x = _thumbXstartOfDrag;
    y = _thumbYstartOfDrag;
  }
  const int32_t along = _horizontal ? uiSlider::difference(x, _thumbDragX) : uiSlider::difference(y, _thumbDragY);
  const float position = static_cast<float>(along) - getScreenOffset();
  const int32_t value = uiSlider::valueAt(_range, position, getScreenRange());
  scroll(uiSlider::difference(value, _scrollPos));
  return false;
}

bool qenUISlider::onEndDrag(int32_t /*x*/, int32_t /*y*/) {
  if (!isDragging()) return true;
  _thumbDragX = -1;
  _thumbDragY = -1;
  if (qenUIObjectManager* manager = qenUIObjectManager::s_pInstance) manager->endUIDrag();
  return false;
}

void qenUISlider::showMargins() {
  if (!_childVisibleMargin) return;
  const int32_t m = _margin * (_horizontal ? getHeight() : getWidth());
  _childVisibleMargin->resize(getWidth() + 2 * m, getHeight() + 2 * m);
  _childVisibleMargin->setPosition(-m, -m);
  _childVisibleMargin->setState(VISIBLE, true);
}

// --- the arc slider ----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUIArcSlider, UI, IG_CONCRETE)
void qenUIArcSlider::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_horizontal", k_horizontal).def(true);
  IG_F(arcStartDeg).def(180.0f);
  IG_F(arcEndDeg).def(0.0f);
  IG_F(arcCenterX).def(0.0f);
  IG_F(arcCenterY).def(0.0f);
  IG_F(arcRadius).def(0.0f);
}

bool qenUIArcSlider::setThumb(int32_t pixel) {
  if (!_thumb) return true;
  constexpr float kDegreesToRadians = 0.0174532924f;
  constexpr float kHalfPi = 1.57079637f;
  const float t = static_cast<float>(pixel);
  const float screenRange = getScreenRange();
  // Kept within acos's domain, so that a pixel past the travel stops at an end of the arc.
  const float a = std::clamp(screenRange != 0.0f ? 2.0f * t / screenRange - 1.0f : t, -1.0f, 1.0f);
  float theta = std::acos(a);
  theta = std::min(theta, _arcStartDeg * kDegreesToRadians);
  theta = std::max(theta, _arcEndDeg * kDegreesToRadians);
  _thumb->setPosition(uiSlider::truncToInt(_arcCenterX + _arcRadius * std::cos(theta) + 0.5f),
                      uiSlider::truncToInt(_arcCenterY - _arcRadius * std::sin(theta) + 0.5f));
  _thumb->rotateAboutPoint(kHalfPi - theta, static_cast<float>(thumbWidth()) * 0.5f,
                           static_cast<float>(thumbHeight()) * 0.5f);
  return true;
}

// --- the scrollbar -----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUIScrollbar, UI, IG_CONCRETE, IG_DEPENDS(qenUIButton, qenUIScrollMessage))
void qenUIScrollbar::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(upButton).construct();
  IG_F(downButton).construct();
  IG_F(pageAmount).def(10);
  IG_F(scrollButtonAmount).def(1);
}

void qenUIScrollbar::userInstantiate(bool reset) {
  qenUISlider::userInstantiate(reset);
  const struct {
    qenUIButton* button;
    const char* image;
    int8_t direction;
  } ends[] = {{_upButton.get(), "SCROLL_UP", -1}, {_downButton.get(), "SCROLL_DOWN", 1}};
  for (const auto& end : ends) {
    if (!end.button) continue;
    addChild(end.button, -1);
    end.button->setImage(end.image);
    igSmartPointer<qenUIScrollMessage> message = qenUIScrollMessage::_instantiateRef();
    message->setDirection(static_cast<char>(end.direction));
    message->setScrollbar(this);
    end.button->setAction(message.get());
    end.button->setRepeat(true);
  }
  resize(0, 100);
  setColor(0xFF000000u);
}

void qenUIScrollbar::userRelease() {
  for (qenUIButton* button : {_upButton.get(), _downButton.get()})
    if (auto* message = button ? qenUIScrollMessage::dynamicCast(button->getAction()) : nullptr;
        message && message->getScrollbar() == this)
      message->setScrollbar(nullptr);
  qenUISlider::userRelease();
}

int32_t qenUIScrollbar::upButtonExtent() const {
  if (!_upButton) return 0;
  return _horizontal ? _upButton->getWidth() : _upButton->getHeight();
}

void qenUIScrollbar::resize(int32_t width, int32_t height) {
  if (width > height)
    height = thumbHeight();
  else if (_downButton)
    width = _downButton->getWidth();
  qenUISlider::resize(width, height);
  if (_upButton) _upButton->setPosition(0, 0);
  if (_downButton) {
    if (_horizontal)
      _downButton->setPosition(width - _downButton->getWidth(), 0);
    else
      _downButton->setPosition(0, height - _downButton->getHeight());
  }
  setThumbPos(_scrollPos);
  setRange(_range);
}

float qenUIScrollbar::getScreenRange() {
  const int32_t up = _upButton ? (_horizontal ? _upButton->getWidth() : _upButton->getHeight()) : 0;
  const int32_t down = _downButton ? (_horizontal ? _downButton->getWidth() : _downButton->getHeight()) : 0;
  if (_horizontal) return static_cast<float>(getWidth() - up - down - thumbWidth());
  return static_cast<float>(getHeight() - up - down - thumbHeight());
}

float qenUIScrollbar::getScreenOffset() { return static_cast<float>(upButtonExtent()); }

bool qenUIScrollbar::setThumbPos(int32_t value) {
  _scrollPos = std::min(value, _range);
  const float fraction = _range > 0 ? static_cast<float>(_scrollPos) / static_cast<float>(_range) : 0.0f;
  setThumb(uiSlider::truncToInt(static_cast<float>(upButtonExtent()) + getScreenRange() * fraction));
  return true;
}

void qenUIScrollbar::nonThumbMouseDown(int32_t x, int32_t y) {
  const bool before = _thumb && (_horizontal ? x < _thumb->getX() : y < _thumb->getY());
  scroll(before ? -_pageAmount : _pageAmount);
}

int32_t qenUIScrollbar::scroll(int32_t delta) {
  const int32_t change = qenUISlider::scroll(delta);
  if (qenUIFrame* frame = qenUIFrame::dynamicCast(getParent())) frame->scroll(change, _horizontal);
  return change;
}

void qenUIScrollbar::recalcFrameScrollAreas() {
  // A bar of the frame itself is laid out by the frame's own recalculation.
  qenUIFrame* frame = getParentFrame();
  if (!frame || frame == getParent()) return;
  qenUISlider::recalcFrameScrollAreas();
}

bool qenUIScrollbar::setScrollImages(const char* baseName) {
  const std::string base = baseName ? baseName : "";
  setColor(0);
  if (_downButton) _downButton->setImage((base + "_down").c_str());
  if (_upButton) _upButton->setImage((base + "_up").c_str());
  if (_thumb) _thumb->setImage((base + "_thumb").c_str());
  return true;
}

// --- the step buttons' action ------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUIScrollMessage, UI, IG_CONCRETE)
void qenUIScrollMessage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(direction).def(static_cast<int8_t>(0));
  IG_F(scrollbar).transient();
}

void qenUIScrollMessage::doIt(float amount) {
  if (!_scrollbar) return;
  const int32_t unit = uiSlider::difference(static_cast<int64_t>(_direction) * _scrollbar->getScrollButtonAmount(), 0);
  _scrollbar->scroll(uiSlider::difference(static_cast<int64_t>(unit) * uiSlider::truncToInt(amount), 0));
}

}  // namespace Zez::Qen
