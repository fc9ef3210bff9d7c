#pragma once
// Popup menus and the dropdown's popup.
#include <cstdint>

#include "UI/tree/qenUIHandler.h"
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez::Qen {

class qenMessage;
class qenStringKeyDesc;
class qenUIListBox;
class qenUIListItem;
class qenUIObjectCache;

// Drives a popup menu: places it near the mouse, under an object or at a point, shows it on top
// with the focus and hides it when the focus leaves it, on a right click, on a "Dismiss" event or
// when any popup is about to open (qenMsgShowPopupMenu). Tells _receiver through its
// controlNotification.
class qenUIPopupMenuHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUIPopupMenuHandler, qenUIHandler)

 public:
  IG_FIELD(qenUIObject*, self);
  IG_FIELD(qenUIObject*, receiver);  // not counted: whoever sets it clears it before it goes away
  qenUIObject* getSelf() const { return _self; }
  qenUIObject* getReceiver() const { return _receiver; }
  void setReceiver(qenUIObject* receiver) { _receiver = receiver; }

  void messageHandler(qenMessage* message) override;
  bool controlNotification(qenUIObject* owner, qenUIObject* source, UI_NOTIFICATION_TYPES type) override;
  void attach(qenUIObject* object) override;
  bool notifySimpleEvent(const char* eventName, qenUIObject* object) override;

  virtual void setWindowPositionNearCoord(int32_t x, int32_t y);
  virtual void setWindowPositionUnder(qenUIObject* object, bool preferAbove);
  // Moves the menu there, kept inside the screen.
  virtual void setPositionOnScreen(int32_t x, int32_t y);
  // A z-order below 0 keeps the menu's own.
  virtual void showMenu(int32_t zOrder);
  virtual void hideMenu();
  virtual void setWindowPosition();
  virtual void notifyReceiver(UI_NOTIFICATION_TYPES type);
};

// The popup of a dropdown: a list box of items taken from an item cache, sized to its items and
// placed under the receiver. A closed dropdown holds no items.
class qenUIDropdownHandler : public qenUIPopupMenuHandler {
  IG_DECLARE_CLASS(qenUIDropdownHandler, qenUIPopupMenuHandler)

 public:
  IG_FIELD(igSmartPointer<qenUIListBox>, listBox);
  IG_FIELD(igSmartPointer<qenUIObjectCache>, cache);
  IG_FIELD(int32_t, highlight);
  IG_FIELD(int32_t, hMargin);  // the list box's place inside the menu, taken at attach
  IG_FIELD(int32_t, vMargin);
  IG_FIELD(int32_t, maxItemWidth);  // the widest item added since the last clear

  qenUIListBox* getListBox() const { return _listBox.get(); }
  qenUIObjectCache* getCache() const { return _cache.get(); }
  int32_t getMaxItemWidth() const { return _maxItemWidth; }
  int32_t getHMargin() const { return _hMargin; }
  int32_t getVMargin() const { return _vMargin; }

  bool controlNotification(qenUIObject* owner, qenUIObject* source, UI_NOTIFICATION_TYPES type) override;
  void attach(qenUIObject* object) override;
  // Only a list with at least one item opens.
  void showMenu(int32_t zOrder) override;
  void hideMenu() override;
  void setWindowPosition() override;

  virtual void setItemXML(const char* file);
  virtual void clear();
  virtual void addItem(qenUIListItem* item, int32_t index);
  virtual qenUIListItem* addItem(qenStringKeyDesc* text, int32_t index);
  virtual qenUIListItem* addItemKey(const char* key, int32_t index);
  virtual void quickSort(int (*compare)(const void*, const void*));
  virtual void sortAlphabetically();
  virtual int32_t getHighlight() const { return _highlight; }
  virtual int32_t getSel() const;
  virtual qenUIListItem* getSelectedItem() const;
  virtual void setSel(int32_t index);
  virtual void setFinalWindowSize();
  virtual void onButtonStateChanged(qenUIObject* child);
  virtual bool onListBoxFired();
  int32_t getItemCount() const;
};

}  // namespace Zez::Qen
