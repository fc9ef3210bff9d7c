#pragma once
// A bar that shows values against their ranges by scaling its child bars: child i shows value
// i, either overlapping the others or, cumulative, starting where child i - 1 ends. A coloured
// overlay can animate the length that just appeared or disappeared.
#include <cstdint>

#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez::Qen {

class qenLimitedLogSite;

class qenUIProgressBar : public qenUIObject {
  IG_DECLARE_CLASS(qenUIProgressBar, qenUIObject)

 public:
  // The edge the bars fill from is the opposite of the name: RIGHT fills from the left edge.
  enum DIRECTION : int32_t { RIGHT = 0, LEFT = 1, UP = 2, DOWN = 3 };

  IG_FIELD(DIRECTION, direction);
  IG_FIELD(bool, cumulative);
  IG_FIELD(igSmartPointer<igFloatList>, values);      // the last value per index
  IG_FIELD(igSmartPointer<igFloatList>, ranges);      // the last range per index
  IG_FIELD(igSmartPointer<qenUIObject>, transition);  // the overlay; none without a colour
  IG_FIELD(float, transitionStartTime);               // local seconds at the current overlay's start
  IG_FIELD(float, transitionStartPercent);            // the fraction it started from
  IG_GET(values, Values)
  IG_GET(ranges, Ranges)
  IG_GET(transition, Transition)
  IG_GET(direction, Direction)
  IG_GET(cumulative, Cumulative)
  void setDirection(DIRECTION direction) { _direction = direction; }
  void setCumulative(bool on) { _cumulative = on; }
  float getTransitionStartTime() const { return _transitionStartTime; }
  float getTransitionStartPercent() const { return _transitionStartPercent; }

  // Shows `value` of `range` with child `index`; indexes without a bar child do nothing. A value
  // outside 0..range is held at the nearer end and logged. With `animate`, index 0 runs the
  // overlay over the change.
  using qenUIObject::update;
  void update(int32_t index, float value, float range, bool animate);
  // 0 removes the overlay; any other colour creates it when missing (hidden, on top) and colours it.
  void setTransitionColor(uint32_t colour);
  // The bar's screen-independent end for a fraction, rounded to the pixel.
  int32_t getEndPosX(float fraction) const;
  int32_t getEndPosY(float fraction) const;

  // The source of the local time the overlay's timing reads (seconds); null restores the
  // engine's clock.
  using Clock = double (*)();
  static void setClock(Clock clock);
  // The out-of-range message's site: it writes two lines over the program's run.
  static qenLimitedLogSite& rangeLog();

 private:
  void updateHorizontal(int32_t index, float fraction);
  void updateVertical(int32_t index, float fraction);
  void updateAlong(int32_t index, float fraction, bool horizontal);
  void hideTransition();
  void animateTransition(float previous, float fraction);
  // Children that carry a bar: every child but the overlay.
  int32_t barCount() const;
};

igMetaEnum* getDIRECTIONMetaEnum();
IG_META_ENUM_OF(qenUIProgressBar::DIRECTION, getDIRECTIONMetaEnum)

}  // namespace Zez::Qen
