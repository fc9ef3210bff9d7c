#pragma once
// Sliders, scrollbars and the tab handler.
#include "UI/tree/qenUIHandler.h"
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igClassMacros.h"

namespace Zez::Qen {

class qenUIButton;
class qenUIScrollbar;

// The value widget: a track with a thumb child that stands for an integer from 0 to _range.
// Every change of the value through scroll() reports UI_NOTIFICATION_SCROLL. A drag starts
// only through onCheckDrag with the UI manager's consent; while it runs, the pair
// (_thumbDragX, _thumbDragY) is not (-1, -1).
class qenUISlider : public qenUIObject {
  IG_DECLARE_CLASS(qenUISlider, qenUIObject)

 public:
  IG_FIELD(igSmartPointer<qenUIObject>, thumb);
  IG_FIELD(int32_t, thumbDragX);  // pointer offset from the thumb's left edge while dragging
  IG_FIELD(int32_t, thumbDragY);
  IG_FIELD(int32_t, thumbXstartOfDrag);  // where the drag began
  IG_FIELD(int32_t, thumbYstartOfDrag);
  IG_FIELD(int32_t, scrollPos);
  IG_FIELD(bool, horizontal);
  IG_FIELD(int32_t, range);
  IG_FIELD(int32_t, fakeThumbWidth);  // -1: the thumb's own hit test
  IG_FIELD(int32_t, fakeThumbHeight);
  IG_FIELD(int32_t, deadSpace);  // pixels at each end of the track that the thumb never reaches
  IG_FIELD(int32_t, margin);     // drag tolerance, in cross extents of the slider
  IG_FIELD(igSmartPointer<qenUIObject>, childVisibleMargin);  // outlines the drag tolerance

  qenUIObject* getThumb() const { return _thumb.get(); }
  qenUIObject* getChildVisibleMargin() const { return _childVisibleMargin.get(); }
  IG_GET(scrollPos, ScrollPos)
  IG_GET(range, Range)
  IG_GETSET(horizontal, Horizontal)
  IG_GETSET(margin, Margin)
  IG_GETSET(deadSpace, DeadSpace)
  IG_GETSET(fakeThumbWidth, FakeThumbWidth)
  IG_GETSET(fakeThumbHeight, FakeThumbHeight)
  bool isDragging() const { return _thumbDragX != -1 || _thumbDragY != -1; }

  void userInstantiate(bool reset) override;
  using qenUIObject::resize;
  void resize(int32_t width, int32_t height) override;
  bool onLButtonDown(int32_t x, int32_t y) override;
  bool onCheckDrag(int32_t x, int32_t y) override;
  bool onEndDrag(int32_t x, int32_t y) override;
  bool onMouseMove(int32_t x, int32_t y) override;
  bool setImage(const char* name) override;
  // The larger of the slider's own extent and the thumb's.
  int32_t getWidth() const override;
  int32_t getHeight() const override;

  // Pixels over which the thumb's position travels, and those before that travel as a drag
  // sees them.
  virtual float getScreenRange();
  virtual float getScreenOffset() { return 0.0f; }
  virtual void setThumbImage(const char* name);
  // A press on the track beside the thumb.
  virtual void nonThumbMouseDown(int32_t x, int32_t y);
  // Reports UI_NOTIFICATION_SCROLL; true.
  virtual bool onScroll();
  // Stores the value (at most _range) and places the thumb for it.
  virtual bool setThumbPos(int32_t value);
  // Places the thumb `pixel` along its travel.
  virtual bool setThumb(int32_t pixel);
  virtual void setScrollPos(int32_t value);
  virtual void setScrollPosNoNotify(int32_t value);
  // Negative counts as 0; a range of 0 scrolls to 0 and hides the thumb.
  virtual void setRange(int32_t range);
  // Both keep the value within 0.._range and answer the change actually made.
  virtual int32_t scroll(int32_t delta);
  virtual int32_t scrollNoNotify(int32_t delta);

  bool pointInThumb(int32_t x, int32_t y);
  // Shows the area the pointer may stray into during a drag.
  void showMargins();

 protected:
  int32_t thumbWidth() const;
  int32_t thumbHeight() const;
};

// A slider whose thumb runs along a circular arc, turning to follow it; driven by the
// pointer's x.
class qenUIArcSlider : public qenUISlider {
  IG_DECLARE_CLASS(qenUIArcSlider, qenUISlider)

 public:
  IG_FIELD_REDECLARE(bool, horizontal);
  IG_FIELD(float, arcStartDeg);  // angle of the value 0
  IG_FIELD(float, arcEndDeg);    // angle of the full range
  IG_FIELD(float, arcCenterX);
  IG_FIELD(float, arcCenterY);
  IG_FIELD(float, arcRadius);
  IG_GETSET(arcStartDeg, ArcStartDeg)
  IG_GETSET(arcEndDeg, ArcEndDeg)
  IG_GETSET(arcCenterX, ArcCenterX)
  IG_GETSET(arcCenterY, ArcCenterY)
  IG_GETSET(arcRadius, ArcRadius)

  bool setThumb(int32_t pixel) override;
};

// A slider with a step button at each end and page steps on the track. Placed directly in a
// frame, it scrolls that frame.
class qenUIScrollbar : public qenUISlider {
  IG_DECLARE_CLASS(qenUIScrollbar, qenUISlider)

 public:
  IG_FIELD(igSmartPointer<qenUIButton>, upButton);    // at the start of the track
  IG_FIELD(igSmartPointer<qenUIButton>, downButton);  // at the end of the track
  IG_FIELD(int32_t, pageAmount);
  IG_FIELD(int32_t, scrollButtonAmount);
  qenUIButton* getUpButton() const { return _upButton.get(); }
  qenUIButton* getDownButton() const { return _downButton.get(); }
  IG_GETSET(pageAmount, PageAmount)
  IG_GETSET(scrollButtonAmount, ScrollButtonAmount)

  void userInstantiate(bool reset) override;
  // The step buttons' actions may outlive the bar: they lose their link to it.
  void userRelease() override;
  void recalcFrameScrollAreas() override;
  // The wider side decides the orientation; the cross size follows the thumb (horizontal) or
  // the down button (vertical).
  using qenUISlider::resize;
  void resize(int32_t width, int32_t height) override;
  float getScreenRange() override;
  float getScreenOffset() override;
  void nonThumbMouseDown(int32_t x, int32_t y) override;
  bool setThumbPos(int32_t value) override;
  int32_t scroll(int32_t delta) override;
  // The images baseName_down, baseName_up and baseName_thumb; true.
  virtual bool setScrollImages(const char* baseName);

 private:
  // The up button's extent along the track.
  int32_t upButtonExtent() const;
};

// The action of a scrollbar's step buttons.
class qenUIScrollMessage : public qenUIAction {
  IG_DECLARE_CLASS(qenUIScrollMessage, qenUIAction)

 public:
  IG_FIELD(int8_t, direction);           // -1 the up button, +1 the down button
  IG_FIELD(qenUIScrollbar*, scrollbar);  // not counted: the scrollbar owns the buttons that own this
  int8_t getDirection() const { return _direction; }
  void setDirection(char direction) { _direction = static_cast<int8_t>(direction); }
  qenUIScrollbar* getScrollbar() const { return _scrollbar; }
  void setScrollbar(qenUIScrollbar* scrollbar) { _scrollbar = scrollbar; }

  void doIt(float amount) override;
};

class qenUIText;

// Shows one page of a window at a time. Pages are the window's children named "<tab>_body"; the
// button of a tab is the child named "<tab>" and stays pressed while its page shows.
class qenUITabHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUITabHandler, qenUIHandler)

 public:
  IG_FIELD_REDECLARE(bool, warnOnMissingField);
  IG_FIELD(qenUIObject*, self);  // the window; not counted
  IG_FIELD(igSmartPointer<qenUIButton>, nextTab);
  IG_FIELD(igSmartPointer<qenUIButton>, prevTab);
  IG_FIELD(igSmartPointer<qenUIText>, tabLabel);
  IG_FIELD(igSmartPointer<igStringRefList>, tabList);  // page names in discovery order
  IG_FIELD(int32_t, currentTab);                       // -1: no page shown
  IG_GET(self, Self)
  IG_GET(nextTab, NextTab)
  IG_GET(prevTab, PrevTab)
  IG_GET(tabLabel, TabLabel)
  IG_GET(tabList, TabList)
  IG_GET(currentTab, CurrentTab)

  // An unknown name (compared with case) or the page shown changes nothing.
  virtual void showTab(const char* name);
  // "" when no page is shown.
  virtual const char* getCurrentTabName() const;
  virtual void setTabButtonState(const char* tab, qenUIButton* button);
  virtual void createTabList();
  bool controlNotification(qenUIObject* owner, qenUIObject* source, UI_NOTIFICATION_TYPES type) override;
  void attach(qenUIObject* object) override;

  // The index must be one of _tabList's.
  void showTab(int32_t index);
  // False without pages.
  bool onNextTab();
  bool onPrevTab();
  // The descendant of the window with that name when it is a button.
  qenUIButton* getTabButton(const char* name) const;
};

}  // namespace Zez::Qen
