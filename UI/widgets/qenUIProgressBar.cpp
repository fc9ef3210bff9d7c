#include "UI/widgets/qenUIProgressBar.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "NetBase/logger/Logger.h"
#include "UI/core/qenLimitedLogSite.h"
#include "UI/drawing/qenUIAppearance.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace uiProgressBar {

qenUIProgressBar::Clock g_clock = &getLocalTime;

// Truncation toward zero that stays defined for any float: NaN is 0, anything past the int
// range is the nearest end of it.
int32_t trunc(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// The scale a child's appearance draws it with along one axis; 1 without an appearance.
float scaleX(const qenUIObject* object) {
  const qenUIAppearance* appearance = object->getAppearance();
  return appearance ? appearance->getScaleX() : 1.0f;
}
float scaleY(const qenUIObject* object) {
  const qenUIAppearance* appearance = object->getAppearance();
  return appearance ? appearance->getScaleY() : 1.0f;
}

const char* nameOf(const qenUIObject* object) { return object->getName() ? object->getName() : ""; }

// A bar of `length` pixels starting at `start` along an extent of `extent`, moved back inside
// with a warning when it starts before the near edge or ends past the far one.
int32_t keepInside(const qenUIObject* bar, int32_t start, int32_t length, int32_t extent, const char* nearEdge,
                   const char* farEdge) {
  if (start < 0) {
    NETBASE_LOG(LogSevWarning, Log::UI, "Attempting to push progress bar %s past the %s edge.", nameOf(bar), nearEdge);
    start = 0;
  }
  if (static_cast<int64_t>(start) + length > extent) {
    NETBASE_LOG(LogSevWarning, Log::UI, "Attempting to push progress bar %s past the %s edge.", nameOf(bar), farEdge);
    start = extent - length;
  }
  return start;
}

}  // namespace uiProgressBar

igMetaEnum* getDIRECTIONMetaEnum() {
  using enum qenUIProgressBar::DIRECTION;
  static const int32_t values[] = {RIGHT, LEFT, UP, DOWN};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList("DIRECTION", "RIGHT, LEFT, UP, DOWN", values, 4);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenUIProgressBar, UI, IG_CONCRETE)
void qenUIProgressBar::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(direction).def(RIGHT);
  IG_F(cumulative).def(false);
  IG_F(values).construct();
  IG_F(ranges).construct();
  IG_F(transition);
  IG_F(transitionStartTime).def(0.0f);
  IG_F(transitionStartPercent).def(0.0f);
}

void qenUIProgressBar::setClock(Clock clock) { uiProgressBar::g_clock = clock ? clock : &getLocalTime; }

qenLimitedLogSite& qenUIProgressBar::rangeLog() {
  static qenLimitedLogSite site(2);
  return site;
}

int32_t qenUIProgressBar::barCount() const {
  const int32_t count = getChildCount();
  return _transition && getIndexForChild(_transition.get()) >= 0 ? count - 1 : count;
}

void qenUIProgressBar::update(int32_t index, float value, float range, bool animate) {
  if (index < 0 || index >= barCount() || getChild(index) == _transition.get()) return;
  // A value past either end would scale the bar beyond the widget or mirror it outside.
  if (value > range || value < 0.0f) {
    if (rangeLog().take(LogSevError, Log::UI))
      NETBASE_LOG(LogSevError, Log::UI, "Progress bar %s given a value %f that is out of its range %f.",
                  uiProgressBar::nameOf(this), static_cast<double>(value), static_cast<double>(range));
    if (value > range) value = range;
    if (value < 0.0f) value = 0.0f;
  }
  if (!_values) _values = igFloatList::_instantiateRef();
  if (!_ranges) _ranges = igFloatList::_instantiateRef();
  while (_values->getCount() < index + 1) _values->append(0.0f);
  while (_ranges->getCount() < index + 1) _ranges->append(0.0f);
  const float old = _values->get(index);
  _values->set(index, value);
  _ranges->set(index, range);

  const float fraction = range != 0.0f ? value / range : 0.0f;
  const float previous = range != 0.0f ? old / range : 0.0f;
  if (_direction == RIGHT || _direction == LEFT)
    updateHorizontal(index, fraction);
  else
    updateVertical(index, fraction);

  if (_transition && index == 0) {
    if (animate && fraction != previous)
      animateTransition(previous, fraction);
    else
      hideTransition();
  }
}

void qenUIProgressBar::updateHorizontal(int32_t index, float fraction) { updateAlong(index, fraction, true); }

void qenUIProgressBar::updateVertical(int32_t index, float fraction) { updateAlong(index, fraction, false); }

void qenUIProgressBar::updateAlong(int32_t index, float fraction, bool horizontal) {
  using uiProgressBar::trunc;
  qenUIObject* child = getChild(index);
  const int32_t extent = horizontal ? getWidth() : getHeight();
  if (horizontal && child->getWidth() != extent) child->resize(extent, child->getHeight());
  if (!horizontal && child->getHeight() != extent) child->resize(child->getWidth(), extent);
  const int32_t px = trunc(static_cast<float>(extent) * fraction);
  // Scaled to whole pixels, so neighbouring bars meet without a gap or an overlap.
  const float scale = extent != 0 ? static_cast<float>(px) / static_cast<float>(extent) : fraction;
  if (horizontal)
    child->setScale(scale, 1.0f);
  else
    child->setScale(1.0f, scale);

  // RIGHT and DOWN grow away from the left or top edge, LEFT and UP toward it.
  const bool fromNearEdge = _direction == RIGHT || _direction == DOWN;
  int32_t at = fromNearEdge ? 0 : extent - px;
  if (_cumulative && index > 0) {
    const qenUIObject* before = getChild(index - 1);
    const int32_t beforeAt = trunc(horizontal ? before->_position.x : before->_position.y);
    const float shown = horizontal ? static_cast<float>(before->getWidth()) * uiProgressBar::scaleX(before)
                                   : static_cast<float>(before->getHeight()) * uiProgressBar::scaleY(before);
    at = fromNearEdge ? trunc(shown) + beforeAt : beforeAt - px;
  }
  if (horizontal) {
    at = uiProgressBar::keepInside(this, at, px, extent, "left", "right");
    child->setPosition(at, trunc(child->_position.y));
  } else {
    // Bars filling upward are placed as computed.
    if (_direction == DOWN) at = uiProgressBar::keepInside(this, at, px, extent, "top", "bottom");
    child->setPosition(trunc(child->_position.x), at);
  }
}

void qenUIProgressBar::setTransitionColor(uint32_t colour) {
  if (colour == 0) {
    if (_transition) {
      removeChild(_transition.get());
      _transition = nullptr;
    }
    return;
  }
  if (!_transition) {
    _transition = qenUIObject::_instantiateRef();
    _transition->setZOrder(50);
    addChild(_transition.get(), -1);
  }
  _transition->setColor(colour);
  _transition->setState(VISIBLE, false);
}

void qenUIProgressBar::hideTransition() {
  _transition->stopAnimation();
  _transition->setState(VISIBLE, false);
}

void qenUIProgressBar::animateTransition(float previous, float fraction) {
  using uiProgressBar::trunc;
  const double now = uiProgressBar::g_clock();
  const double t = now - static_cast<double>(_transitionStartTime);
  float start = previous;
  if (t < 1.0) {
    // The overlay of the change before is still in its first second: start from where it is.
    start = _transitionStartPercent + (previous - _transitionStartPercent) * static_cast<float>(t);
    _transition->stopAnimation();
  }
  if (start > 1.0f) start = 1.0f;
  const float d = fraction - start;

  const int32_t width = getWidth(), height = getHeight();
  const bool horizontal = _direction == RIGHT || _direction == LEFT;
  const int32_t overlayWidth = horizontal ? trunc(static_cast<float>(width) * std::fabs(d)) : width;
  const int32_t overlayHeight = horizontal ? height : trunc(static_cast<float>(height) * std::fabs(d));
  _transition->resize(overlayWidth, overlayHeight);

  const int32_t end = trunc(static_cast<float>(horizontal ? width : height) * fraction);
  const qenUIObject* first = getChild(0);
  int32_t x = 0, y = 0;
  const char* animation = nullptr;
  switch (_direction) {
    case RIGHT:
      x = d > 0.0f ? end - overlayWidth : end;
      animation = d > 0.0f ? "progress_horiz_grow" : "progress_horiz_shrink";
      break;
    case LEFT:
      x = d >= 0.0f ? first->getX() : first->getX() - overlayWidth;
      animation = d >= 0.0f ? "progress_horiz_grow" : "progress_horiz_shrink";
      break;
    case UP:
      y = d >= 0.0f ? first->getY() : first->getY() - overlayHeight;
      animation = d >= 0.0f ? "progress_vert_grow" : "progress_vert_shrink";
      break;
    case DOWN:
    default:
      y = d > 0.0f ? end - overlayHeight : end;
      animation = d > 0.0f ? "progress_vert_grow" : "progress_vert_shrink";
      break;
  }
  _transition->setPosition(x, y);
  _transition->setState(VISIBLE, true);
  _transition->animate(animation, false, false);
  _transitionStartTime = static_cast<float>(now);
  _transitionStartPercent = start;
}

int32_t qenUIProgressBar::getEndPosX(float fraction) const {
  return getX() + static_cast<int32_t>(std::floor(static_cast<float>(getWidth()) * fraction + 0.5f));
}

int32_t qenUIProgressBar::getEndPosY(float fraction) const {
  return getY() + static_cast<int32_t>(std::floor(static_cast<float>(getHeight()) * fraction + 0.5f));
}

}  // namespace Zez::Qen
