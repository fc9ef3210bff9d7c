#pragma once
// Spinners: the number field with up and down buttons, and the handlers that turn a text and a
// pair of buttons into a chooser over a list of items.
#include <cstdint>

#include "UI/tree/qenUIHandler.h"
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenFont;
class qenStringKeyDesc;
class qenUIButton;
class qenUIDropdownHandler;
class qenUIListItem;
class qenUIText;

// A number field with up and down buttons. Each step adds or subtracts _incrementVal and stops
// at the bound it passed, or continues at the other one with _wrap; then the action runs.
class qenSpinner : public qenUIObject {
  IG_DECLARE_CLASS(qenSpinner, qenUIObject)

 public:
  IG_FIELD(igSmartPointer<qenUIText>, Value);  // the number shown
  IG_FIELD(igSmartPointer<qenUIButton>, Up);
  IG_FIELD(igSmartPointer<qenUIButton>, Dn);
  IG_FIELD(int32_t, Val);
  IG_FIELD(igSmartPointer<qenUIAction>, action);  // run after every step
  IG_FIELD(int32_t, minVal);
  IG_FIELD(int32_t, maxVal);
  IG_FIELD(int32_t, incrementVal);
  IG_FIELD(bool, wrap);  // stepping past one end continues at the other

  // The setters of the bounds, the step and the wrap only store: the value is neither clamped
  // nor redrawn until the next step.
  IG_GET(Val, Val)
  IG_GETSET(minVal, MinVal)
  IG_GETSET(maxVal, MaxVal)
  IG_GETSET(incrementVal, IncrementVal)
  IG_GETSET(wrap, Wrap)
  qenUIAction* getAction() const { return _action.get(); }
  void setAction(qenUIAction* action) { _action = action; }
  qenUIText* getValueText() const { return _Value.get(); }
  qenUIButton* getUpButton() const { return _Up.get(); }
  qenUIButton* getDownButton() const { return _Dn.get(); }

  void userInstantiate(bool reset) override;
  void userRelease() override;

  virtual void init(const uint16_t* text, qenFont* font);
  virtual void handleInput(bool up);
  // Stores the value as it is (no clamping) and shows it.
  virtual void setVal(int32_t value);
  virtual bool onValChange() { return false; }
  virtual void setTextColor(uint32_t colour);

  // The value after one step from `value`: worked out in 64 bits and held within the bounds
  // before the wrap or clamp test, so that no step overflows.
  static int32_t stepValue(int32_t value, int32_t increment, int32_t minVal, int32_t maxVal, bool wrap, bool up);
};

// Turns a text (or a button showing the choice) and "next" and "previous" buttons into a chooser
// over the items a subclass describes. The text object may be a dropdown button listing every item.
class qenUISpinnerHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUISpinnerHandler, qenUIHandler)

 public:
  IG_FIELD_REDECLARE(bool, warnOnMissingField);
  IG_FIELD(igSmartPointer<qenUIObject>, text);
  IG_FIELD(qenUIObject*, self);
  IG_FIELD(igSmartPointer<qenUIButton>, next);
  IG_FIELD(igSmartPointer<qenUIButton>, prev);
  IG_FIELD(bool, wrapAround);

  IG_GETSET(wrapAround, WrapAround)
  qenUIObject* getSelf() const { return _self; }
  qenUIButton* getNext() const { return _next.get(); }
  qenUIButton* getPrev() const { return _prev.get(); }

  bool controlNotification(qenUIObject* owner, qenUIObject* source, UI_NOTIFICATION_TYPES type) override;

  virtual int32_t getItemCount() const = 0;
  virtual void setSelectionByIndex(int32_t index);
  virtual int32_t getSelectionIndex() const = 0;
  virtual void setEnabled(bool enabled);
  virtual bool onNext();
  virtual bool onPrev();
  virtual bool onHoverText() { return false; }
  virtual bool onDropdownInit(qenUIObject* object);
  virtual bool onDropdownSet(qenUIObject* object);
  virtual void loadDropdown(qenUIDropdownHandler* handler);
  virtual void getText(qenStringKeyDesc* description, int32_t index) const = 0;
  virtual qenUIListItem* addDropdownItem(qenUIDropdownHandler* handler, int32_t index);
  // _text when set, else _self.
  virtual qenUIObject* getTextControl();
};

// Chooses among consecutive values of a meta enumeration, showing each value's string-table
// text "<prefix><value name>".
class qenUIEnumSpinnerHandler : public qenUISpinnerHandler {
  IG_DECLARE_CLASS(qenUIEnumSpinnerHandler, qenUISpinnerHandler)

 public:
  IG_FIELD(igStringRef, keyPrefix);
  IG_FIELD(bool, showTooltip);
  IG_FIELD(igSmartPointer<igMetaEnum>, metaEnum);
  IG_FIELD(int32_t, minEnum);
  IG_FIELD(int32_t, enumCount);
  IG_FIELD(int32_t, selIndex);
  IG_FIELD(igSmartPointer<igIntList>, enums);  // the offered values, in display order

  IG_GETSET(keyPrefix, KeyPrefix)
  IG_GETSET(showTooltip, ShowTooltip)
  igMetaEnum* getMetaEnum() const { return _metaEnum.get(); }
  int32_t getMinEnum() const { return _minEnum; }
  int32_t getEnumCount() const { return _enumCount; }
  igIntList* getEnums() const { return _enums.get(); }

  int32_t getItemCount() const override;
  void setSelectionByIndex(int32_t index) override;
  int32_t getSelectionIndex() const override { return _selIndex; }
  bool onHoverText() override;
  void getText(qenStringKeyDesc* description, int32_t index) const override;

  virtual void disableAndClear();
  // Offers _enumCount values from _minEnum; subclasses offer a subset.
  virtual void recalcValidEnumList();
  // The first index offering the value, or -1.
  virtual int32_t getIndexForEnum(int32_t value) const;
  // The value at the index, or -1 outside the list.
  virtual int32_t getEnumForIndex(int32_t index) const;
  virtual void getEnumKey(igStringRef& key, int32_t index) const;

  void setMetaEnum(igMetaEnum* metaEnum, int32_t enumCount, int32_t minEnum);
  // A value that is not offered changes nothing.
  void setSelection(int32_t value);
  int32_t getSelection() const { return getEnumForIndex(getSelectionIndex()); }
};

}  // namespace Zez::Qen
