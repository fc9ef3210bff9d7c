#pragma once
// The small records the UI manager keeps: drag state per mouse button, the pulse object of the
// away check, pools of layouts opened again and again, the two window-placement preference
// sets, the clipboard and the receiver of mouse input that no UI object takes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BaseKit/config/qenPreferences.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "UI/tree/qenUIDescriptor.h"
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

// Press and drag state of one mouse button. A click coordinate of -1 means the button is up.
class qenUIManagerDragInfo : public igObject {
  IG_DECLARE_CLASS(qenUIManagerDragInfo, igObject)

 public:
  IG_FIELD(int32_t, button);
  IG_FIELD(int32_t, lastClickX);
  IG_FIELD(int32_t, lastClickY);
  IG_FIELD(bool, dragging);
  IG_FIELD(int32_t, dragThreshold);
  IG_GETSET(button, Button)
  IG_GET(lastClickX, LastClickX)
  IG_GET(lastClickY, LastClickY)
  IG_GET(dragging, Dragging)
  IG_GETSET(dragThreshold, DragThreshold)

  bool isButtonDown() const { return _lastClickX != -1 && _lastClickY != -1; }
  // Whether (x, y) lies at least `threshold` pixels from the press, in whole-pixel squares.
  bool checkDragThreshold(int32_t x, int32_t y, int32_t threshold) const;
  // The button is down and the mouse has moved the record's threshold away.
  bool canStartDrag(int32_t x, int32_t y) const { return isButtonDown() && checkDragThreshold(x, y, _dragThreshold); }
  void startDrag(int32_t x, int32_t y);
  void endDrag();
  void setLastClick(int32_t x, int32_t y) {
    _lastClickX = x;
    _lastClickY = y;
  }
  void clearLastClick() { setLastClick(-1, -1); }
};

class qenUIManagerDragInfoList : public igTObjectList<qenUIManagerDragInfo> {
  IG_DECLARE_CLASS(qenUIManagerDragInfoList, igTObjectList<qenUIManagerDragInfo>)

 public:
  // The first record of that button, else the list's first record (null when empty).
  qenUIManagerDragInfo* getInfo(int32_t button) const;
};

// Runs the manager's away check on the pulses of the manager's check interval.
class qenUIManagerPulseObject : public qenPulseObject {
  IG_DECLARE_CLASS(qenUIManagerPulseObject, qenPulseObject)

 public:
  void pulse(float elapsedSeconds, unsigned char intervalId) override;
};

// Idle object trees of one layout, kept to be reused instead of rebuilt. The last one returned
// is the first one reused; nothing is evicted before the cache manager's clean-up.
class qenUIObjectCache : public qenUIObjectList {
  IG_DECLARE_CLASS(qenUIObjectCache, qenUIObjectList)

 public:
  IG_FIELD(igStringRef, xmlFileName);
  IG_FIELD(igSmartPointer<qenUIDescriptor>, descriptor);  // the layout read from _xmlFileName
  IG_GETSET(xmlFileName, XmlFileName)
  IG_GET(descriptor, Descriptor)
  void setDescriptor(qenUIDescriptor* descriptor) { _descriptor = descriptor; }

  // The registered cache of a layout (qenUIObjectCacheManager::getCache).
  static qenUIObjectCache* createCache(const char* fileName);
  // A new cache of its own, not registered.
  static igSmartPointer<qenUIObjectCache> createCache(qenUIDescriptor* descriptor);
  // An idle tree of the layout, or a new one; null when the layout is not known.
  static igSmartPointer<qenUIObject> getObjectForFile(const char* fileName);
  // The caller has taken the object out of the tree; the next user sets it up again.
  static void returnObjectToCache(qenUIObject* object, const char* fileName);

  // The last idle object returned, or a new tree of the layout with its handler.
  igSmartPointer<qenUIObject> getObject();
  void addObject(qenUIObject* object);
};

class qenUIObjectCacheList : public igTObjectList<qenUIObjectCache> {
  IG_DECLARE_CLASS(qenUIObjectCacheList, igTObjectList<qenUIObjectCache>)
};

class qenUIObjectCacheManager : public qenUIObjectList {
  IG_DECLARE_CLASS(qenUIObjectCacheManager, qenUIObjectList)

 public:
  IG_FIELD(igSmartPointer<qenUIObjectCacheList>, cacheList);
  IG_GET(cacheList, CacheList)

  // The one manager; made by the first getCache.
  static igSmartPointer<qenUIObjectCacheManager> s_pInstance;
  // The cache of a layout file (names compare ignoring case), made on first use; null when the
  // layout is not known.
  static qenUIObjectCache* getCache(const char* fileName);
  // Lets go of the manager with all caches and their idle objects.
  static void cleanup();
};

// Saved geometry of one window; the largest int32 position and -1 sizes mean "never saved".
class qenWindowPrefSet : public qenClientPreferenceSet {
  IG_DECLARE_CLASS(qenWindowPrefSet, qenClientPreferenceSet)

 public:
  static constexpr int32_t kUnsavedPosition = 2147483647;

  IG_FIELD(int32_t, width);
  IG_FIELD(int32_t, height);
  IG_FIELD(bool, visible);
  IG_FIELD(int32_t, xPos);
  IG_FIELD(int32_t, yPos);
  IG_FIELD(int32_t, transparency);
  IG_FIELD(int32_t, parentWidth);
  IG_FIELD(int32_t, parentHeight);
  IG_GETSET(width, Width)
  IG_GETSET(height, Height)
  IG_GETSET(visible, Visible)
  IG_GETSET(xPos, XPos)
  IG_GETSET(yPos, YPos)
  IG_GETSET(transparency, Transparency)
  IG_GETSET(parentWidth, ParentWidth)
  IG_GETSET(parentHeight, ParentHeight)

  bool isPositionSaved() const { return _xPos != kUnsavedPosition && _yPos != kUnsavedPosition; }
  bool isSizeSaved() const { return _width != -1 && _height != -1; }
};

// The placement rules of windows, kept as "PrefUIPlacement".
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIPlacementPrefs : public qenClientPreferenceSet {
  IG_DECLARE_CLASS(qenUIPlacementPrefs, qenClientPreferenceSet)

 public:
  IG_FIELD(bool, manualUIPlacement);
  IG_FIELD(bool, canDragToolbars);
  IG_FIELD(int32_t, topBuffer);
  IG_FIELD(int32_t, leftBuffer);
  IG_FIELD(int32_t, rightBuffer);
  IG_GETSET(canDragToolbars, CanDragToolbars)
  IG_GETSET(topBuffer, TopBuffer)
  IG_GETSET(leftBuffer, LeftBuffer)
  IG_GETSET(rightBuffer, RightBuffer)
  bool getManualMode() const { return _manualUIPlacement; }
  void setManualMode(bool value) { _manualUIPlacement = value; }

  // The user's placement rules; none are loaded yet.
  static qenUIPlacementPrefs* getPrefs() { return nullptr; }
};

// The desktop clipboard's text, for the edit fields. The operations are static; the class
// carries no data. Stored texts have their line feeds turned into carriage return and line
// feed; texts read back lose every carriage return.
class qenUIClipboard : public igObject {
  IG_DECLARE_CLASS(qenUIClipboard, igObject)

 public:
  // Stored as UTF-16 (format 13) and as UTF-8 (format 1); nothing happens when the clipboard
  // cannot be opened.
  static void copyStringToWindowsClipboardW(const uint16_t* text);
  static void copyStringToWindowsClipboardMB(const char* text);
  // Into the open clipboard under `format`.
  static void copyDataToWindowsClipboard(const void* data, size_t size, uint32_t format);
  // Format 13, else format 1 converted; empty when the clipboard cannot be opened or holds no
  // text.
  static std::vector<uint16_t> getStringFromWindowsClipboardW();
  // Format 1, else format 13 converted. Stays valid until the next call.
  static const char* getStringFromWindowsClipboardMB();
};

// Mouse input that no UI object takes; the client's camera handling derives from it. The base
// takes nothing and lets buttons through.
class qenClientMouseEventHandler : public igObject {
  IG_DECLARE_CLASS(qenClientMouseEventHandler, igObject)

 public:
  virtual bool update(int32_t x, int32_t y, int32_t dx, int32_t dy, const igVec4f& rect);
  virtual void handleOutOfMarginEvent(int32_t x, int32_t y, int32_t dx, int32_t dy, const igVec4f& rect);
  virtual bool handleWheelEvent(int32_t delta, int32_t keys);
  virtual bool stopHandling();
  virtual bool getDragging();
  virtual bool skipUIForButtonDown(int32_t button);
  virtual bool buttonDown(int32_t button, int32_t x, int32_t y);
  virtual bool buttonUp(int32_t button);
};

}  // namespace Zez::Qen
