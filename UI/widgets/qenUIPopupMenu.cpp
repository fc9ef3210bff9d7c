#include "UI/widgets/qenUIPopupMenu.h"

#include <cstdint>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "NetBase/logger/Logger.h"
#include "UI/core/qenUIConfig.h"
#include "UI/core/qenUIManagerRecords.h"
#include "UI/core/qenUIMessages.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIFrame.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace uiPopupMenuHandler {

bool isInside(const qenUIObject* object, const qenUIObject* menu) {
  for (const qenUIObject* node = object; node; node = node->getParent())
    if (node == menu) return true;
  return false;
}

void screenArea(int32_t& width, int32_t& height) {
  width = height = 0;
  if (qenUIObjectManager* manager = qenUIObjectManager::getInstance()) manager->getScreenArea(width, height);
}

}  // namespace uiPopupMenuHandler

// --- popup menus -------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUIPopupMenuHandler, UI, IG_CONCRETE, IG_DEPENDS(qenUIObject, qenMsgShowPopupMenu))
void qenUIPopupMenuHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(self).transient();
  IG_F(receiver).transient();
}

void qenUIPopupMenuHandler::attach(qenUIObject* object) {
  igSmartPointer<qenUIPopupMenuHandler> hold(this);
  qenUIHandler::attach(object);
  if (!object) return;
  object->setState(VISIBLE, false);
  igMetaObject* popupMessage = qenMsgShowPopupMenu::getClassMetaSafe();
  bool listed = false;
  for (int32_t i = 0; i < getMsgTypeCount(); ++i) listed = listed || getMsgType(i) == popupMessage;
  if (!listed) appendMsgType(popupMessage);
  if (!isRegisteredForMessages()) finalRegisterForMessages();
}

void qenUIPopupMenuHandler::messageHandler(qenMessage* message) {
  // Only one popup is open at a time: any popup about to open closes this one.
  if (qenMsgShowPopupMenu::dynamicCast(message)) hideMenu();
}

bool qenUIPopupMenuHandler::notifySimpleEvent(const char* eventName, qenUIObject* /*object*/) {
  if (!eventName || qplat::_stricmp(eventName, "Dismiss") != 0) return false;
  hideMenu();
  return true;
}

bool qenUIPopupMenuHandler::controlNotification(qenUIObject* /*owner*/, qenUIObject* /*source*/,
                                                UI_NOTIFICATION_TYPES type) {
  igSmartPointer<qenUIPopupMenuHandler> hold(this);
  if (type == UI_NOTIFICATION_LOST_FOCUS) {
    if (uiPopupMenuHandler::isInside(qenUIObjectManager::getFocus(), _self)) return false;
    hideMenu();
    return true;
  }
  if (type == UI_NOTIFICATION_RBUTTON_DOWN) {
    hideMenu();
    return true;
  }
  return false;
}

void qenUIPopupMenuHandler::showMenu(int32_t zOrder) {
  igSmartPointer<qenUIPopupMenuHandler> hold(this);
  if (!_self) return;
  igSmartPointer<qenUIObject> menu(_self);
  setWindowPosition();
  qenUIObjectManager::setFocus(menu.get(), true, false);
  if (zOrder >= 0) menu->setZOrder(static_cast<int8_t>(zOrder + 10));
  menu->setState(VISIBLE, true);
}

void qenUIPopupMenuHandler::hideMenu() {
  if (!_self || !_self->getState(VISIBLE)) return;
  igSmartPointer<qenUIPopupMenuHandler> hold(this);
  _self->setState(VISIBLE, false);
  notifyReceiver(UI_NOTIFICATION_DISMISSED);
}

void qenUIPopupMenuHandler::setWindowPosition() {
  qenUIObjectManager* manager = qenUIObjectManager::getInstance();
  if (manager) setWindowPositionNearCoord(manager->getMouseX(), manager->getMouseY());
}

void qenUIPopupMenuHandler::setWindowPositionNearCoord(int32_t x, int32_t y) {
  qenUIObjectManager* manager = qenUIObjectManager::getInstance();
  const qenUIConfig* config = manager ? manager->getConfig() : nullptr;
  const int32_t dx = config ? config->getContextMenuOffsetX() : 0;
  const int32_t dy = config ? config->getContextMenuOffsetY() : 0;
  setPositionOnScreen(x - dx, y - dy);
}

void qenUIPopupMenuHandler::setPositionOnScreen(int32_t x, int32_t y) {
  if (!_self) return;
  int32_t width = 0;
  int32_t height = 0;
  uiPopupMenuHandler::screenArea(width, height);
  if (x + _self->getWidth() > width) x = width - _self->getWidth();
  if (y + _self->getHeight() > height) y = height - _self->getHeight();
  if (x < 1) x = 0;
  if (y < 1) y = 0;
  _self->setPosition(x, y);
}

void qenUIPopupMenuHandler::setWindowPositionUnder(qenUIObject* object, bool preferAbove) {
  if (!_self || !object) return;
  int32_t width = 0;
  int32_t screenHeight = 0;
  uiPopupMenuHandler::screenArea(width, screenHeight);
  igVec3f at{};
  object->getScreenPos(at);
  const int32_t sx = static_cast<int32_t>(at.x);
  const int32_t sy = static_cast<int32_t>(at.y);
  const int32_t h = object->getHeight();
  const int32_t m = _self->getHeight();
  const bool fitsBelow = !preferAbove && sy + h + m <= screenHeight;
  const bool fitsAbove = preferAbove && sy - m >= 0;
  bool below = fitsBelow;
  if (!fitsBelow && !fitsAbove)
    below = static_cast<float>(sy) + static_cast<float>(h) / 2.0f < static_cast<float>(screenHeight) / 2.0f;
  setPositionOnScreen(sx, below ? sy + h : sy - m);
}

void qenUIPopupMenuHandler::notifyReceiver(UI_NOTIFICATION_TYPES type) {
  if (igSmartPointer<qenUIObject> receiver = _receiver) receiver->controlNotification(type);
}

// --- the dropdown's popup ----------------------------------------------------------------------

namespace uiDropdownHandler {

// The width an item takes to show its text.
int32_t textWidth(qenUIListItem* item) {
  qenUIText* text = item->getTextObject();
  return text ? text->getWidth() : item->getWidth();
}

}  // namespace uiDropdownHandler

IG_IMPLEMENT_CLASS(qenUIDropdownHandler, UI, IG_CONCRETE, IG_DEPENDS(qenUIListBox, qenUIObjectCache))
void qenUIDropdownHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(listBox);
  IG_F(cache).transient();
  IG_F(highlight).def(-1);
  IG_F(hMargin).def(0);
  IG_F(vMargin).def(0);
  IG_F(maxItemWidth).def(0);
}

void qenUIDropdownHandler::attach(qenUIObject* object) {
  igSmartPointer<qenUIDropdownHandler> hold(this);
  qenUIPopupMenuHandler::attach(object);
  if (object && _listBox) {
    _hMargin = _listBox->getX();
    _vMargin = _listBox->getY();
  }
}

void qenUIDropdownHandler::setItemXML(const char* file) { _cache = qenUIObjectCache::createCache(file); }

int32_t qenUIDropdownHandler::getItemCount() const { return (_listBox ? _listBox->getItemCount() : 0); }

void qenUIDropdownHandler::clear() {
  igSmartPointer<qenUIDropdownHandler> hold(this);
  if (igSmartPointer<qenUIListBox> list = _listBox) {
    // Emptied at once: removing rows one by one would select (and report) each new last row.
    std::vector<igSmartPointer<qenUIListItem>> items;
    for (int32_t i = 0; i < list->getItemCount(); ++i) items.emplace_back(list->getItem(i));
    list->removeAll();
    if (_cache)
      for (const igSmartPointer<qenUIListItem>& item : items)
        if (item) _cache->addObject(item.get());
  }
  _highlight = -1;
  _maxItemWidth = 0;
}

void qenUIDropdownHandler::addItem(qenUIListItem* item, int32_t index) {
  if (!item || !_listBox) return;
  _listBox->addItem(item, index);
  const int32_t width = uiDropdownHandler::textWidth(item);
  if (width > _maxItemWidth) {
    _maxItemWidth = width;
    item->resizeToText();
  }
}

qenUIListItem* qenUIDropdownHandler::addItem(qenStringKeyDesc* text, int32_t index) {
  igSmartPointer<qenUIListItem> item(_cache ? qenUIListItem::dynamicCast(_cache->getObject().get()) : nullptr);
  if (!item) return nullptr;
  item->setTextDesc(text);
  addItem(item.get(), index);
  return item.get();
}

qenUIListItem* qenUIDropdownHandler::addItemKey(const char* key, int32_t index) {
  igSmartPointer<qenUIListItem> item(_cache ? qenUIListItem::dynamicCast(_cache->getObject().get()) : nullptr);
  if (!item) return nullptr;
  item->setText(key);
  addItem(item.get(), index);
  return item.get();
}

void qenUIDropdownHandler::quickSort(int (*compare)(const void*, const void*)) {
  if (_listBox) _listBox->quickSortItems(compare);
}

void qenUIDropdownHandler::sortAlphabetically() {
  if (_listBox) _listBox->sortAlphabetically();
}

int32_t qenUIDropdownHandler::getSel() const { return _listBox ? _listBox->getSel() : -1; }

qenUIListItem* qenUIDropdownHandler::getSelectedItem() const {
  return _listBox ? _listBox->getSelectedItem() : nullptr;
}

void qenUIDropdownHandler::setSel(int32_t index) {
  if (_listBox) _listBox->selectItemByIndex(index, false, true);
}

void qenUIDropdownHandler::showMenu(int32_t zOrder) {
  if (getItemCount() > 0) qenUIPopupMenuHandler::showMenu(zOrder);
}

void qenUIDropdownHandler::hideMenu() {
  igSmartPointer<qenUIDropdownHandler> hold(this);
  qenUIPopupMenuHandler::hideMenu();
  clear();
}

void qenUIDropdownHandler::setWindowPosition() {
  setFinalWindowSize();
  if (_receiver) setWindowPositionUnder(_receiver, false);
}

void qenUIDropdownHandler::setFinalWindowSize() {
  qenUIListBox* list = _listBox.get();
  if (!list) return;
  int32_t height = 0;
  for (int32_t i = 0; i < list->getItemCount(); ++i) {
    qenUIListItem* item = list->getItem(i);
    if (!item) continue;
    item->resize(_maxItemWidth + 1, item->getHeight());
    height += item->getHeight();
  }
  list->resize(_maxItemWidth, height);
  if (_self) _self->resize(list->getWidth() + 2 * _hMargin, list->getHeight() + 2 * _vMargin);
}

void qenUIDropdownHandler::onButtonStateChanged(qenUIObject* child) {
  auto* item = qenUIListItem::dynamicCast(child);
  if (!item || item->getButtonState() != HIGHLIGHT) return;
  const int32_t index = _listBox ? _listBox->findItem(item) : -1;
  if (index == _highlight) return;
  _highlight = index;
  notifyReceiver(UI_NOTIFICATION_POPUP_MODIFIED);
}

bool qenUIDropdownHandler::onListBoxFired() {
  if (getSel() == -1 || !_self || !_self->getState(VISIBLE)) return false;
  igSmartPointer<qenUIDropdownHandler> hold(this);
  // The receiver reads the choice now, before hiding empties the list.
  notifyReceiver(UI_NOTIFICATION_POPUP_SET);
  hideMenu();
  return true;
}

bool qenUIDropdownHandler::controlNotification(qenUIObject* owner, qenUIObject* source, UI_NOTIFICATION_TYPES type) {
  igSmartPointer<qenUIDropdownHandler> hold(this);
  if (type == UI_NOTIFICATION_FIRED && source && source == _listBox.get() && onListBoxFired()) return true;
  if (type == UI_NOTIFICATION_BUTTON_STATE_CHANGED) onButtonStateChanged(source);
  return qenUIPopupMenuHandler::controlNotification(owner, source, type);
}

// --- dropdown buttons --------------------------------------------------------------------------
// Both kinds carry the same fields on different bases; their shared steps are templates here.

namespace uiDropdownButton {

template <class Button>
void createDropdown(Button& button, const char* dropdownXML, const char* itemXML, const char* failure) {
  igSmartPointer<qenUIObject> menu = qenUIObjectManager::instantiateUIFromXML(dropdownXML);
  if (!menu) {
    NETBASE_LOG(LogSevError, Log::UI, failure, dropdownXML ? dropdownXML : "");
    return;
  }
  button._dropdown = menu;
  button._dropdownHandler = qenUIDropdownHandler::dynamicCast(menu->getHandler());
  if (button._dropdownHandler && itemXML && *itemXML) button._dropdownHandler->setItemXML(itemXML);
}

template <class Button>
void findAndSetReceiver(Button& button, const char* name) {
  if (!button._dropdownHandler || !name || !*name) return;
  qenUIObject* receiver = nullptr;
  if (qplat::_stricmp(name, "self") == 0) {
    receiver = &button;
  } else if (qenUIObject* parent = button.getParent()) {
    receiver = parent->findChild(name);
    if (!receiver) receiver = parent->findAnyChild(name, true);
  }
  button._dropdownHandler->setReceiver(receiver);
}

template <class Button>
bool isOpen(const Button& button) {
  return button._dropdown && button._dropdown->getState(VISIBLE);
}

// Hangs the menu under the button's root, fills it through the button's handler, sorts it and
// shows it; an empty list stays closed.
template <class Button>
void open(Button& button, int32_t zOrder) {
  igSmartPointer<qenUIDropdownHandler> handler = button._dropdownHandler;
  if (!handler) return;
  igSmartPointer<Button> hold(&button);
  if (button._dropdown && !button._dropdown->getParent())
    if (qenUIObject* root = button.getParentRoot()) root->addChild(button._dropdown.get(), -1);
  handler->clear();
  button.controlNotification(UI_NOTIFICATION_POPUP_INIT);
  if (button._alphabetical) handler->sortAlphabetically();
  handler->showMenu(zOrder);
}

template <class Button>
void release(Button& button) {
  if (igSmartPointer<qenUIDropdownHandler> handler = button._dropdownHandler) {
    handler->setReceiver(nullptr);
    handler->hideMenu();
  }
}

// A press on the button of an open dropdown only closes it; false when it did.
template <class Button>
bool closeOnPress(Button& button) {
  if (!isOpen(button) || !button._dropdownHandler) return true;
  igSmartPointer<qenUIDropdownHandler> handler = button._dropdownHandler;
  handler->hideMenu();
  return false;
}

}  // namespace uiDropdownButton

#define QEN_DROPDOWN_LIST_FORWARDS(Button)                                                                  \
  qenUIListItem* Button::addItem(qenStringKeyDesc* text, int32_t index) {                                   \
    return _dropdownHandler ? _dropdownHandler->addItem(text, index) : nullptr;                             \
  }                                                                                                         \
  qenUIListItem* Button::addItemKey(const char* key, int32_t index) {                                       \
    return _dropdownHandler ? _dropdownHandler->addItemKey(key, index) : nullptr;                           \
  }                                                                                                         \
  void Button::quickSort(int (*compare)(const void*, const void*)) {                                        \
    if (_dropdownHandler) _dropdownHandler->quickSort(compare);                                             \
  }                                                                                                         \
  void Button::sortAlphabetically() {                                                                       \
    if (_dropdownHandler) _dropdownHandler->sortAlphabetically();                                           \
  }                                                                                                         \
  int32_t Button::getHighlight() const { return _dropdownHandler ? _dropdownHandler->getHighlight() : -1; } \
  int32_t Button::getSel() const { return _dropdownHandler ? _dropdownHandler->getSel() : -1; }             \
  qenUIListItem* Button::getSelectedItem() const {                                                          \
    return _dropdownHandler ? _dropdownHandler->getSelectedItem() : nullptr;                                \
  }                                                                                                         \
  void Button::setSel(int32_t index) {                                                                      \
    if (_dropdownHandler) _dropdownHandler->setSel(index);                                                  \
  }                                                                                                         \
  void Button::findAndSetReceiver(const char* name) { uiDropdownButton::findAndSetReceiver(*this, name); }

QEN_DROPDOWN_LIST_FORWARDS(qenUIDropdownButtonBase)
QEN_DROPDOWN_LIST_FORWARDS(qenUIDropdownStyleButton)
#undef QEN_DROPDOWN_LIST_FORWARDS

void qenUIDropdownButtonBase::createDropdown(const char* dropdownXML, const char* itemXML) {
  uiDropdownButton::createDropdown(*this, dropdownXML, itemXML,
                                   "qenUIDropdownButtonBase: Cannot create dropdown UI: '%s'");
}

void qenUIDropdownButtonBase::init() {
  if (_dropdown) return;
  createDropdown(_dropdownXML.c_str(), _itemXML.c_str());
  findAndSetReceiver(_receiverName.c_str());
}

void qenUIDropdownButtonBase::toggleDropdown() {
  if (!_dropdown) return;
  if (_dropdown->getState(VISIBLE))
    hideDropdown();
  else
    showDropdown();
}

void qenUIDropdownButtonBase::showDropdown() { uiDropdownButton::open(*this, -1); }

void qenUIDropdownButtonBase::hideDropdown() {
  if (igSmartPointer<qenUIDropdownHandler> handler = _dropdownHandler) handler->hideMenu();
}

void qenUIDropdownButtonBase::userRelease() {
  uiDropdownButton::release(*this);
  qenUIButton::userRelease();
}

bool qenUIDropdownButton::onLButtonDown(int32_t x, int32_t y) {
  igSmartPointer<qenUIObject> hold(this);
  if (!uiDropdownButton::closeOnPress(*this)) return false;
  return qenUIDropdownButtonBase::onLButtonDown(x, y);
}

bool qenUIDropdownButton::onClick(int16_t metaKeys) {
  igSmartPointer<qenUIObject> hold(this);
  qenUIDropdownButtonBase::onClick(metaKeys);
  toggleDropdown();
  return false;
}

void qenUIDropdownStyleButton::createDropdown(const char* dropdownXML, const char* itemXML) {
  uiDropdownButton::createDropdown(*this, dropdownXML, itemXML, "qenUIDropdownButton: Cannot create dropdown UI: '%s'");
}

void qenUIDropdownStyleButton::userRelease() {
  uiDropdownButton::release(*this);
  qenUIStyleButton::userRelease();
}

bool qenUIDropdownStyleButton::onLButtonDown(int32_t x, int32_t y) {
  igSmartPointer<qenUIObject> hold(this);
  if (!uiDropdownButton::closeOnPress(*this)) return false;
  return qenUIStyleButton::onLButtonDown(x, y);
}

bool qenUIDropdownStyleButton::onClick(int16_t metaKeys) {
  igSmartPointer<qenUIObject> hold(this);
  if (!_dropdown) {
    createDropdown(_dropdownXML.c_str(), _itemXML.c_str());
    findAndSetReceiver(_receiverName.c_str());
  }
  qenUIStyleButton::onClick(metaKeys);
  if (igSmartPointer<qenUIDropdownHandler> handler = _dropdownHandler) {
    if (uiDropdownButton::isOpen(*this))
      handler->hideMenu();
    else
      uiDropdownButton::open(*this, getZOrder());
  }
  return false;
}

}  // namespace Zez::Qen
