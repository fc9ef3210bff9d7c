#pragma once
// The UI manager: the UI tree and its renderer, input state, key bindings, commands and aliases,
// the cursor, drag state, away and idle detection, and the UI configuration.
#include <string>
#include <vector>

#include "BaseKit/frame/qenMsgInfoManager.h"
#include "BaseKit/logging/qenHttpConnection.h"
#include "UI/commands/qenCommandLineBinding.h"
#include "UI/commands/qenCommandReference.h"
#include "UI/core/qenKeyBinding.h"
#include "UI/core/qenUCCache.h"
#include "UI/core/qenUIConfig.h"
#include "UI/core/qenUIManagerRecords.h"
#include "UI/drawing/qenUIAnimation.h"
#include "UI/drawing/qenUIRenderer.h"
#include "UI/tree/qenUIDescriptor.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/tree/qenUIHoverText.h"
#include "UI/tree/qenUIObject.h"
#include "UI/widgets/qenCursor.h"
#include "UI/widgets/qenUIDialog.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/device/igWindowMessages.h"
#include "platform/engine/render/igNode.h"
#include "platform/os/Win32Types.h"

namespace qplat {
struct DIDEVICEOBJECTDATA;
}  // namespace qplat

namespace Zez {
inline namespace Core {
class igWin32Window;
}  // namespace Core
}  // namespace Zez

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIObjectManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenUIObjectManager, qenMsgInfoManager)

 public:
  IG_FIELD_REDECLARE(igStringRef, name);
  IG_FIELD(igSmartPointer<qenUIRenderer>, renderer);
  IG_FIELD(igSmartPointer<qenUIScene>, root);
  IG_FIELD(igSmartPointer<qenUIObject>, updateRoot);
  IG_FIELD(double, lastLeftClickTime);
  IG_FIELD(qenUIObject*, pCurFocus);
  IG_FIELD(int32_t, mouseX);  // -1 before any mouse input
  IG_FIELD(int32_t, mouseY);
  IG_FIELD(qenUIObject*, inputThief);
  IG_FIELD(bool, hotKeysEnabled);
  IG_FIELD(igStringRef, hotKeyFilename);
  IG_FIELD(igStringRef, hotKeyDefaultFilename);
  IG_FIELD(igSmartPointer<qenKeyBindList>, hotKeyList);
  IG_FIELD(igSmartPointer<qenKeyBindList>, defaultHotKeyList);
  IG_FIELD(igSmartPointer<qenCommandLineBindingList>, commandList);  // sorted by word
  IG_FIELD(igSmartPointer<qenCommandAliasList>, systemAliasList);
  IG_FIELD(igSmartPointer<igStringRefList>, commandCategoryList);  // sorted, distinct
  IG_FIELD(float, repeatModifier);
  IG_FIELD(bool, processKeyUp);
  IG_FIELD(igSmartPointer<qenCursor>, cursor);
  IG_FIELD(bool, usingSoftCursor);
  IG_FIELD(bool, cursorIsShowing);
  IG_FIELD(int32_t, hwCursorVisibilityCounter);
  IG_FIELD(igStringRef, normalCursorName);
  // The key-state table: 256 buffered-event records indexed by virtual-key code; never stored.
  IG_FIELD_DECLARED_(keyboardState)
  qplat::DIDEVICEOBJECTDATA* _keyboardState{};
  static inline igMemoryRefMetaField* k_keyboardState = nullptr;
  IG_FIELD(double, lastUpdateTime);
  IG_FIELD(double, lastButtonUpdateTime);
  IG_FIELD(igSmartPointer<qenUIDragItem>, dragItem);
  IG_FIELD(igSmartPointer<qenUIConfig>, config);
  IG_FIELD(igSmartPointer<qenUIAnimationManager>, animationMgr);
  IG_FIELD(int32_t, waitCount);
  IG_FIELD(bool, initialResizeComplete);
  IG_FIELD(igStringRef, lastCursor);
  IG_FIELD(bool, hasFocus);
  IG_FIELD(igVec4f, mouseRect);
  IG_FIELD(bool, mouseRectActive);
  IG_FIELD(igSmartPointer<qenClientMouseEventHandler>, clientMouseEventHandler);
  IG_FIELD(uint32_t, windowsMsgTime);
  IG_FIELD(uint32_t, lastKeyPressed);
  IG_FIELD(uint32_t, lastScanCodePressed);
  IG_FIELD(qenUIObject*, lastObjectUnderMouse);
  IG_FIELD(float, mouseHoverClock);
  IG_FIELD(bool, gameInitted);
  // The keyboard device layer's interface and device.
  IG_FIELD_RAW(void*, directInput);
  IG_FIELD_RAW(void*, keyboardDevice);
  IG_FIELD(igSmartPointer<qenUIManagerPulseObject>, pulser);
  IG_FIELD(igSmartPointer<qenUIHandler>, handler);
  IG_FIELD(igSmartPointer<qenUIStyle>, glowBox);
  IG_FIELD(igSmartPointer<qenUIObject>, glowArrow);
  IG_FIELD(igSmartPointer<qenUIObject>, glowTarget);
  IG_FIELD(igSmartPointer<qenUIManagerDragInfoList>, dragInfoList);
  IG_FIELD(bool, sdg);  // game-master commands are found while set
  IG_FIELD(bool, trackServerUIEvents);
  IG_FIELD(int64_t, recentEventIgnoreStartTime);
  IG_FIELD(bool, recentEvent);
  IG_FIELD(int64_t, recentEventTime);
  IG_FIELD(bool, afk);
  IG_FIELD(uint8_t, afkCheckInterval);
  IG_FIELD(bool, afkChecking);
  IG_FIELD(bool, playerIdle);
  IG_FIELD(bool, multipleHKL);
  IG_FIELD(igSmartPointer<qenUIDescriptorFileList>, descriptorFiles);  // layout files read so far
  IG_FIELD(bool, uiDragging);
  IG_FIELD(int32_t, checkUIDragMouseX);
  IG_FIELD(int32_t, checkUIDragMouseY);
  IG_FIELD(igSmartPointer<qenUCCacheManager>, featuredRmtItemCache);
  IG_FIELD(igSmartPointer<qenSimpleHttpConnection>, featuredRmtItemConnection);
  // --- life cycle, roots and windows, layouts, images, screen, away check, tutorial highlight --------
  IG_GETSET(sdg, Sdg)
  IG_GETSET(trackServerUIEvents, TrackServerUIEvents)
  IG_GETSET(afkCheckInterval, AfkCheckInterval)
  IG_GET(afk, Afk)
  IG_GET(playerIdle, PlayerIdle)
  IG_GET(afkChecking, AfkChecking)
  IG_GET(recentEvent, RecentEvent)
  IG_GET(recentEventTime, RecentEventTime)
  IG_GET(recentEventIgnoreStartTime, RecentEventIgnoreStartTime)
  IG_GET(waitCount, WaitCount)
  IG_GETSET(gameInitted, GameInitted)
  IG_GET(initialResizeComplete, InitialResizeComplete)
  IG_GET(multipleHKL, MultipleHKL)
  IG_GET(updateRoot, UpdateRoot)
  IG_GET(lastUpdateTime, LastUpdateTime)
  IG_GET(lastButtonUpdateTime, LastButtonUpdateTime)
  IG_GET(glowTarget, GlowTarget)
  IG_GET(descriptorFiles, DescriptorFiles)
  IG_GET(hotKeyList, HotKeyList)
  IG_GET(defaultHotKeyList, DefaultHotKeyList)
  IG_GET(systemAliasList, SystemAliasList)
  IG_GET(cursor, Cursor)
  IG_GET(clientMouseEventHandler, ClientMouseEventHandler)
  IG_GET(pulser, Pulser)
  IG_GET(dragInfoList, DragInfoList)
  IG_GET(featuredRmtItemCache, FeaturedRmtItemCache)
  IG_GET(featuredRmtItemConnection, FeaturedRmtItemConnection)

  // The one manager: set when the engine makes it, cleared by its clean-up.
  static qenUIObjectManager* s_pInstance;
  static qenUIObjectManager* getInstance() { return s_pInstance; }
  // Records in the list each step of the life-cycle operations (tests); null stops.
  static void setLifeCycleTrace(std::vector<std::string>* trace);
  // Records in the key-state table, one per virtual-key code.
  static constexpr int32_t kKeyStateCount = 256;

  void userInstantiate(bool fromFile) override;
  void userRelease() override;

  // Manager framework steps, in the order the main program runs them.
  void registerToInsight() override;
  void unRegisterFromInsight() override;
  void messageHandler(qenMessage* message) override;
  void startup(igRegistry* registry, qenClientCommandLine* commandLine, bool gameMode) override;
  void initGame(igRegistry* registry, qenClientCommandLine* commandLine, bool gameMode) override;
  void userUpdate() override;
  void cleanup() override;
  // The window's client area changed: the renderer follows at once, the layout only after the
  // first layout pass and never below 640 x 480.
  virtual void handleResize(int32_t width, int32_t height);
  // One drag record per button, each with the configuration's mouse threshold.
  void createDragInfos();

  // Roots and windows. The game and pre-game roots are the root's children "GameUI" and
  // "PreGameUI", made by initGame.
  qenUIScene* getRoot() const { return _root.get(); }
  qenUIObject* getGameRoot() const;
  qenUIObject* getPregameRoot() const;
  void addUIObject(qenUIObject* object);
  void addWindow(qenUIObject* window);
  qenUIObject* findWindow(const char* name) const;
  igSmartPointer<qenUIObjectList> findAllWindows(const char* include, const char* exclude) const;
  bool showWindow(const char* name);
  bool hideWindow(const char* name);
  bool toggleWindow(const char* name);
  qenUIObject* findObjectByHelpName(const char* helpName) const;
  void setHandler(qenUIHandler* handler) { _handler = handler; }
  qenUIHandler* getHandler() const { return _handler.get(); }
  void setClientMouseEventHandler(qenClientMouseEventHandler* handler) { _clientMouseEventHandler = handler; }
  qenUIConfig* getConfig() const { return _config.get(); }
  qenUIRenderer* getRenderer() const { return _renderer.get(); }
  qenUIAnimationManager* getAnimationMgr() const { return _animationMgr.get(); }
  HWND getMainWindowHwnd() const { return _mainWindow; }
  // A null root is logged and replaced by the root; the next frame runs the update walk.
  void setUpdateRoot(qenUIObject* root);
  void setDefaultUpdateRoot() { setUpdateRoot(_root.get()); }

  // Layouts. A layout read once stays cached (names compare ignoring case); a failed read is
  // logged and tried again on the next request.
  static igSmartPointer<qenUIDescriptor> getUIDescFromXML(const char* fileName);
  static igSmartPointer<qenUIObject> instantiateUIFromXML(const char* fileName);
  // Every ".xml" layout of the folder, in listing order, made and hung under the parent; these
  // are not cached.
  void loadAllFromDirectory(const char* folder, qenUIObject* parent);

  // Images, through the texture manager.
  void loadAllUIImages();
  void loadUIImagesFromSubdir(const char* subdir);
  void loadImagesFromCSV(const char* path);
  int32_t getImageWidth(const char* name) const;
  int32_t getImageHeight(const char* name) const;
  void resetTexture(const char* name);

  // Screen: the renderer's size and visibility.
  int32_t getScreenWidth() const;
  int32_t getScreenHeight() const;
  void getScreenArea(int32_t& width, int32_t& height) const;
  static int32_t getDefaultScreenWidth() { return 1024; }
  static int32_t getDefaultScreenHeight() { return 768; }
  bool getVisible() const;
  void setVisible(bool visible);
  static void drawNow();

  // Away-from-keyboard and idle detection, in whole seconds since the epoch.
  void setAFKChecking(bool on);
  void setAFK();
  void checkAFK();
  void sendAFKMessage(bool afk);
  void sendPlayerIdleMessage(bool idle);

  // Tracked UI events: "<event>_<help name>" to the server's listeners.
  void serverUIEvent(const char* event, qenUIObject* source);

  // While the count is above 0 no mouse or key event reaches a UI object.
  static void beginWaitCursor();
  static void endWaitCursor();

  // Tutorial highlight box and arrow.
  qenUIStyle* getGlowBox();
  qenUIObject* getGlowArrow();
  void setGlowObject(qenUIObject* object);
  void setGlowObjectByHelpName(const char* helpName);
  void setArrowObject(qenUIObject* object);
  void setArrowObjectByHelpName(const char* helpName);
  void updateArrowObject();
  void exitRoomCleanup();

  // Log levels by channel and severity name; false (or -1) for an unknown name.
  static bool setLogLevel(const char* channel, const char* severity);
  static int32_t getLogLevel(const char* channel);

  static float degreesToRadians(float degrees);
  static float radiansToDegrees(float radians);

  // --- commands and key bindings ----------------------------------------------------------------
  // Console commands, bound on the registered manager. createCommandBinding makes one
  // instance of the class and binds it; a class that is no command, or a command without a
  // word, is not bound. appendCommandBinding refuses debug and game-master commands while the
  // configuration's _sdc is off. Both answer whether the command was bound.
  static bool createCommandBinding(igMetaObject* meta);
  static bool appendCommandBinding(qenCommandLineBinding* binding);
  // The command of that word (any case); a game-master command only while _sdg is set.
  qenCommandLineBinding* findCommandBinding(const char* word) const;
  int32_t getCommandBindingCount() const { return _commandList->getCount(); }
  qenCommandLineBinding* getCommandBinding(int32_t index) const { return _commandList->get(index); }
  igStringRefList* getCommandCategoryList() const { return _commandCategoryList.get(); }
  // Alias files and key-binding files and passes come with the command and key-binding work;
  // until then these do nothing.
  void readCommandAliases(const char* /*path*/) {}
  void initHotKeys(const char* /*defaultBase*/, const char* /*userBase*/) {}
  void processHotKeys(double /*elapsed*/) {}

  // --- window procedure and input routing --------------------------------------------------------
  // Stand-ins until the input routing's own file defines them.
  static intptr_t WindowProc(HWND /*window*/, uint32_t /*message*/, uintptr_t /*wParam*/, intptr_t /*lParam*/,
                             bool* /*keepProcessing*/) {
    return 0;
  }
  static intptr_t ORVEditWindowProc(HWND /*window*/, uint32_t /*message*/, uintptr_t /*wParam*/, intptr_t /*lParam*/,
                                    bool* /*keepProcessing*/) {
    return 0;
  }
  bool initializeDirectInput(void* /*instance*/) { return false; }
  // The keyboard device, then its interface, let go (clean-up).
  void releaseDirectInput() {}
  void updateMouse(double /*elapsed*/) {}
  // Moves the keyboard focus; false when nothing changed (no manager, input stolen, the same
  // object, or neither the new one can take it nor the old one goes). clearIfCannot drops the
  // old focus even when the new object cannot take it.
  static bool setFocus(qenUIObject* object, bool force, bool clearIfCannot);
  static qenUIObject* getFocus();
  // After the focus object goes away or hides: a visible sibling that can take the focus, else
  // the parent when it can, else no focus.
  static void findAnotherFocus();
  // A UI object is being destroyed: nothing may keep pointing at it.
  static void cleanupDeadObject(qenUIObject* object);
  // Hover state follows shown and hidden objects once mouse input is handled here.
  void objectVisibilityChange(qenUIObject* /*object*/) {}

  // --- cursors and drag and drop ----------------------------------------------------------------
  // Applies the named cursor from the texture manager; null or "NORMAL" (any case) means the
  // normal cursor. Nothing when it is the cursor last applied (any case).
  static void setCursor(const char* name);
  // Shows or hides the soft or the hardware cursor (and a carried item); nothing when it is so
  // already, unless forced.
  static void showCursor(bool show, bool force);
  static void getCursorSize(qplat::SIZE& size);
  void forceSoftCursor(bool soft);
  // _normalCursorName, or "NORMAL" when none is set.
  const char* getNormalCursorName() const;
  const char* getLastCursor() const { return _lastCursor; }
  void setLastCursor(const char* name) { _lastCursor = name; }
  bool getCursorIsShowing() const { return _cursorIsShowing; }
  bool getUsingSoftCursor() const { return _usingSoftCursor; }
  int32_t getHwCursorVisibilityCounter() const { return _hwCursorVisibilityCounter; }
  // A mouse mode: its normal cursor, applied now, and a confinement rectangle (null: none).
  void setMouseModeValues(const char* cursorName, const qplat::RECT* rect);

  // The carried item: a new one is raised and focused, the old one finished first; null only
  // finishes the current one. An item without an object is refused.
  static void setDragItem(qenUIDragItem* item);
  static qenUIDragItem* getDragItem();
  // Captures the mouse while any button or the client's mouse handler drags, else releases it.
  void setMouseCapture();
  // Whether the mouse, at the point stored when the check began, is the threshold (negative:
  // the configuration's) away from the left press; false while a UI drag runs.
  bool checkUIDrag(int32_t threshold);
  bool checkAndStartUIDrag(qenUIObject* object, int32_t threshold);
  // A UI drag steals the input for the object until it ends.
  void startUIDrag(qenUIObject* object);
  void endUIDrag();
  bool getUIDragging() const { return _uiDragging; }

  // Press and drag records, for the window procedure and the mouse update.
  void addDragInfo(int32_t button, int32_t threshold);
  void startMouseDrag(int32_t button, int32_t x, int32_t y);
  void endMouseDrag(int32_t button);
  bool getMouseDragging(int32_t button) const;
  void setLastClick(int32_t button, int32_t x, int32_t y);
  void clearLastClick(int32_t button);
  // The left release of a UI drag: the drop, the end-drag event, the end of the drag.
  void finishUIDrag(int32_t x, int32_t y);
  // Drops the carried item at the point; true when the drop took (a swap keeps dragging).
  bool handleDrop(int32_t x, int32_t y);

  // Stand-ins until the input-routing file defines them.
  static void stealInput(qenUIObject* object) {
    if (s_pInstance) s_pInstance->_inputThief = object;
  }
  qenUIObject* getObjectUnderMouse(int32_t x, int32_t y) {
    qenUIObjectList* children = _root ? _root->getChildren() : nullptr;
    qenUIObject* carried = _dragItem ? _dragItem->getUiObject() : nullptr;
    for (int32_t i = children ? children->getCount() - 1 : -1; i >= 0; --i) {
      qenUIObject* child = children->get(i);
      if (!child || child == _cursor.get() || child == carried) continue;
      if (qenUIObject* found = child->findObject(x, y)) return found;
    }
    return nullptr;
  }
  bool handleButton(int32_t x, int32_t y, qenUIObject::PointOp method, bool& consumed) {
    consumed = false;
    qenUIObject* object = getObjectUnderMouse(x, y);
    if (!object) return true;
    for (qenUIObject* at = object; at && !consumed; at = at->getParent()) {
      int32_t rx = x, ry = y;
      at->toRelative(rx, ry);
      consumed = !(at->*method)(rx, ry);
    }
    return false;
  }
  void setMouseRect(const qplat::RECT* rect) {
    _mouseRectActive = rect != nullptr;
    _mouseRect = rect ? igVec4f{float(rect->left), float(rect->right), float(rect->top), float(rect->bottom)}
                      : igVec4f{0.0f, 0.0f, 0.0f, 0.0f};
  }

 private:
  // Never stacks the system's show count: one hide after any number of shows hides it.
  void showHardwareCursor(const char* reason);
  void hideHardwareCursor(const char* reason);

 public:
  // --- end of cursors and drag and drop

 private:
  // Any input event: ends away and idle at the next check (away at once).
  void setRecentEvent();
  void initialize(igWin32Window* window, qenClientCommandLine* commandLine, igRegistry* registry, bool gameMode);
  void initialResize();
  igSmartPointer<qenUIDescriptor> getUIDescFromXMLHelper(const char* fileName);
  qenUIObject* findRootChild(const char* name) const;
  bool setWindowVisibility(const char* name, int32_t mode);

  HWND _mainWindow = nullptr;
};

}  // namespace Zez::Qen
