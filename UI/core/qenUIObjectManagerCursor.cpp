// The UI manager's cursors (named cursors, hardware and soft cursor, show count) and its drags
// (press records per button, mouse capture, UI drags and carried items).
#include "NetBase/logger/Logger.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/drawing/qenUITextureManager.h"
#include "platform/os/Crt.h"
#include "platform/window/WindowServices.h"

namespace Zez::Qen {

namespace uiObjectManagerCursor {
constexpr const char* kNormalCursor = "NORMAL";
// A carried item's object is drawn above everything but the tutorial highlights.
constexpr int8_t kCarriedZOrder = 126;
constexpr int32_t kLeftButton = 1;

bool sameName(const char* a, const char* b) {
  if (a == b) return true;
  return a && b && qplat::_stricmp(a, b) == 0;
}
}  // namespace uiObjectManagerCursor

// ---------------------------------------------------------------------------------------------
// Cursors

const char* qenUIObjectManager::getNormalCursorName() const {
  const char* name = _normalCursorName;
  return name ? name : uiObjectManagerCursor::kNormalCursor;
}

void qenUIObjectManager::setCursor(const char* name) {
  qenUIObjectManager* manager = s_pInstance;
  if (!manager) return;
  if (!name || qplat::_stricmp(name, uiObjectManagerCursor::kNormalCursor) == 0) name = manager->getNormalCursorName();
  if (uiObjectManagerCursor::sameName(name, manager->_lastCursor)) return;
  qenUITextureManager* textures = qenUITextureManager::getInstance();
  qenCursorInfo* info = textures ? textures->getCursorInfo(name) : nullptr;
  if (!info) {
    NETBASE_LOG(LogSevError, Log::UI, "qenUIObjectManager couldn't find the image associated with %s", name);
    return;
  }
  if (qenCursor* soft = manager->_cursor.get()) {
    soft->setImage(info->getImageName());
    soft->setHotspot(info->getHotX(), info->getHotY());
  }
  qplat::SetCursor(info->getHandle());
  // The name may be the configured normal one, which the assignment below could release.
  const std::string applied = name;
  manager->_lastCursor = applied.c_str();
  NETBASE_LOG(LogSevDetail, Log::UI, "resetting mouse cursor");
}

void qenUIObjectManager::showCursor(bool show, bool force) {
  qenUIObjectManager* manager = s_pInstance;
  if (!manager) return;
  if (manager->_cursorIsShowing == show && !force) return;
  qenCursor* soft = manager->_cursor.get();
  if (manager->_usingSoftCursor) {
    NETBASE_LOG(LogSevInfo, Log::Cursor, "showCursor(%d) for a soft cursor", show ? 1 : 0);
    if (soft) soft->setState(VISIBLE, show);
    manager->hideHardwareCursor("showing or hiding a soft cursor");
  } else {
    NETBASE_LOG(LogSevInfo, Log::Cursor, "showCursor(%d) for a hard cursor", show ? 1 : 0);
    if (show)
      manager->showHardwareCursor("showing a hard cursor");
    else
      manager->hideHardwareCursor("hiding a hard cursor");
    if (soft) soft->setState(VISIBLE, false);
  }
  manager->_cursorIsShowing = show;
  if (qenUIObject* carried = manager->_dragItem ? manager->_dragItem->getUiObject() : nullptr)
    carried->setState(VISIBLE, show);
}

void qenUIObjectManager::getCursorSize(qplat::SIZE& size) {
  size.cx = 32;
  size.cy = 32;
}

void qenUIObjectManager::hideHardwareCursor(const char* reason) {
  NETBASE_LOG(LogSevInfo, Log::Cursor, "hideHardwareCursor(%s) vis=%d", reason, _hwCursorVisibilityCounter);
  if (_hwCursorVisibilityCounter > 0) {
    qplat::ShowCursor(false);
    _hwCursorVisibilityCounter = 0;
  }
}

void qenUIObjectManager::showHardwareCursor(const char* reason) {
  NETBASE_LOG(LogSevInfo, Log::Cursor, "showHardwareCursor(%s) vis=%d", reason, _hwCursorVisibilityCounter);
  if (_hwCursorVisibilityCounter == 0) {
    qplat::ShowCursor(true);
    ++_hwCursorVisibilityCounter;
  }
}

void qenUIObjectManager::forceSoftCursor(bool soft) {
  if (_usingSoftCursor == soft) return;
  if (soft) {
    NETBASE_LOG(LogSevInfo, Log::Cursor, "forceSoftCursor(%d) moving to a soft cursor", 1);
    if (_cursor) _cursor->setPosition(_mouseX - _cursor->getHotX(), _mouseY - _cursor->getHotY());
    _usingSoftCursor = true;
    showCursor(_cursorIsShowing, true);
    return;
  }
  if (_config && _config->getUseHardwareCursor()) {
    NETBASE_LOG(LogSevInfo, Log::Cursor, "forceSoftCursor(%d) switching back to a hard cursor", 0);
    _usingSoftCursor = false;
    showCursor(_cursorIsShowing, true);
    return;
  }
  NETBASE_LOG(LogSevInfo, Log::Cursor, "forceSoftCursor(%d) but we ALWAYS use soft cursor, so fergeddaboudit", 0);
}

void qenUIObjectManager::setMouseModeValues(const char* cursorName, const qplat::RECT* rect) {
  _normalCursorName = cursorName;
  setCursor(nullptr);
  setMouseRect(rect);
}

// ---------------------------------------------------------------------------------------------
// Press and drag records

void qenUIObjectManager::addDragInfo(int32_t button, int32_t threshold) {
  igSmartPointer<qenUIManagerDragInfo> info = qenUIManagerDragInfo::_instantiateRef();
  info->setButton(button);
  info->setDragThreshold(threshold);
  _dragInfoList->append(info.get());
}

void qenUIObjectManager::startMouseDrag(int32_t button, int32_t x, int32_t y) {
  if (qenUIManagerDragInfo* info = _dragInfoList->getInfo(button)) info->startDrag(x, y);
  setMouseCapture();
}

void qenUIObjectManager::endMouseDrag(int32_t button) {
  if (qenUIManagerDragInfo* info = _dragInfoList->getInfo(button)) info->endDrag();
  setMouseCapture();
}

bool qenUIObjectManager::getMouseDragging(int32_t button) const {
  const qenUIManagerDragInfo* info = _dragInfoList->getInfo(button);
  return info && info->getDragging();
}

void qenUIObjectManager::setLastClick(int32_t button, int32_t x, int32_t y) {
  if (qenUIManagerDragInfo* info = _dragInfoList->getInfo(button)) info->setLastClick(x, y);
}

void qenUIObjectManager::clearLastClick(int32_t button) {
  if (qenUIManagerDragInfo* info = _dragInfoList->getInfo(button)) info->clearLastClick();
}

void qenUIObjectManager::setMouseCapture() {
  bool dragging = _clientMouseEventHandler && _clientMouseEventHandler->getDragging();
  for (int32_t i = 0; !dragging && i < _dragInfoList->getCount(); ++i)
    dragging = _dragInfoList->get(i) && _dragInfoList->get(i)->getDragging();
  if (dragging)
    qplat::SetCapture(getMainWindowHwnd());
  else
    qplat::ReleaseCapture();
}

// ---------------------------------------------------------------------------------------------
// UI drags

bool qenUIObjectManager::checkUIDrag(int32_t threshold) {
  if (_uiDragging) return false;
  if (threshold < 0) threshold = _config ? _config->getDragUIThreshold() : 3;
  const qenUIManagerDragInfo* left = _dragInfoList->getInfo(uiObjectManagerCursor::kLeftButton);
  return left && left->checkDragThreshold(_checkUIDragMouseX, _checkUIDragMouseY, threshold);
}

bool qenUIObjectManager::checkAndStartUIDrag(qenUIObject* object, int32_t threshold) {
  if (!checkUIDrag(threshold)) return false;
  startUIDrag(object);
  return true;
}

void qenUIObjectManager::startUIDrag(qenUIObject* object) {
  _uiDragging = true;
  if (object) stealInput(object);
}

void qenUIObjectManager::endUIDrag() {
  _uiDragging = false;
  stealInput(nullptr);
}

void qenUIObjectManager::finishUIDrag(int32_t x, int32_t y) {
  handleDrop(x, y);
  bool consumed = false;
  handleButton(x, y, &qenUIObject::onEndDrag, consumed);
  if (!consumed) _uiDragging = false;
  endMouseDrag(uiObjectManagerCursor::kLeftButton);
}

// ---------------------------------------------------------------------------------------------
// Carried items

qenUIDragItem* qenUIObjectManager::getDragItem() { return s_pInstance ? s_pInstance->_dragItem.get() : nullptr; }

void qenUIObjectManager::setDragItem(qenUIDragItem* item) {
  qenUIObjectManager* manager = s_pInstance;
  if (!manager) return;
  if (item && !item->getUiObject()) {
    NETBASE_LOG(LogSevError, Log::UI, "qenUIObjectManager::setDragItem - no associated UI Object");
    return;
  }
  // The new item may be the one being finished (a swap); hold it across.
  igSmartPointer<qenUIDragItem> next(item);
  if (igSmartPointer<qenUIDragItem> old = manager->_dragItem) {
    manager->endUIDrag();
    old->onDragEnd();
    manager->_dragItem = nullptr;
  }
  if (!next) return;
  manager->_dragItem = next;
  next->onDragBegin();
  qenUIObject* object = next->getUiObject();
  if (!object) return;
  next->setItemZ(object->getZOrder());
  object->setZOrder(uiObjectManagerCursor::kCarriedZOrder);
  setFocus(object, true, false);
}

bool qenUIObjectManager::handleDrop(int32_t x, int32_t y) {
  igSmartPointer<qenUIDragItem> item = _dragItem;
  if (!item) return false;
  if (qenUIObject* object = item->getUiObject()) object->setZOrder(item->getItemZ());
  item->setSwapDragObject(nullptr);

  igSmartPointer<qenUIObject> target(getObjectUnderMouse(x, y));
  const bool dropped = target ? !target->onDrop(item.get(), target.get()) : item->dropOnScene(x, y);
  if (dropped) {
    if (igSmartPointer<qenUIObject> swap = item->getSwapDragObject()) {
      item->setSwapDragObject(nullptr);
      if (auto* swapItem = qenUIDragItem::dynamicCast(swap->getHandler())) {
        igSmartPointer<qenUIDragItem> hold(swapItem);
        swapItem->setGlobalDragItem();
        swapItem->updatePosition(_mouseX, _mouseY);
      }
      return true;
    }
  } else if (_uiDragging || (target && target->getActiveOnStickyDrag())) {
    return false;
  }
  setDragItem(nullptr);
  return dropped;
}

}  // namespace Zez::Qen
