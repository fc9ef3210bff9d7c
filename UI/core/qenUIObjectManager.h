#pragma once
// The UI manager: the UI tree and its renderer, input state, key bindings, commands and aliases,
// the cursor, drag state, away and idle detection, and the UI configuration.
#include <string>
#include <vector>

#include "BaseKit/frame/qenMsgInfoManager.h"
#include "BaseKit/logging/qenHttpConnection.h"
#include "BaseKit/text/qenString.h"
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
#include "UI/widgets/qenUIStyle.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/device/igWindowMessages.h"
#include "platform/engine/render/igNode.h"
#include "platform/os/Win32Types.h"
#include "platform/window/WindowServices.h"

namespace qplat {
struct DIDEVICEOBJECTDATA;
}  // namespace qplat

namespace Zez {
inline namespace Core {
class igWin32Window;
}  // namespace Core
}  // namespace Zez

namespace Zez::Qen {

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
  // --- command lines and aliases (UI/core/qenUIObjectManagerCommands.cpp) ---------------------
  // Runs a typed or issued line: aliases expanded, the command found, checked and run. Only a
  // context made here is reported (log lines, or a "CommandError" client event); a caller that
  // passes one reads its result.
  static void handleCommandMB(const char* text, CommandSource source, qenCommandContext* context);
  static void handleCommand(const uint16_t* text, CommandSource source, qenCommandContext* context);
  // The command of the line with its arguments, or null (unknown, game-master without _sdg,
  // an alias loop, an empty line).
  igSmartPointer<qenCommandReference> makeCommandReference(const char* text, qenCommandContext* context) const;
  // Checks "command args" without running it; results stay untouched when there is no such command.
  void checkMBCommand(const char* command, const char* args, qenCheckResults* results,
                      qenCommandContext* context) const;
  // False when an alias of that word exists already.
  bool addCommandAlias(const char* name, const char* substitute);
  // Adds the aliases of an alias file (a qenCommandAliasList in the object XML form).
  void readCommandAliases(const char* path);
  static void mergeAliasList(qenCommandAliasList* into, qenCommandAliasList* from);
  // Substitutions one line may go through before it counts as a loop.
  static constexpr int32_t kMaxAliasSubstitutions = 10;

 private:
  // The command word and its arguments after alias substitution; false for an empty line or a loop.
  bool substituteAliases(const char* text, qenString& command, qenString& args) const;

 public:
  // --- end of command lines and aliases

  // --- key bindings (qenUIObjectManagerKeys.cpp) ---------------------------------------------------
  // File names from the bases and the current language (the default falls back to US English),
  // then the load.
  void initHotKeys(const char* defaultBase, const char* userBase);
  // The defaults, copied into the live list, then (unless defaultsOnly) the player's keys by name
  // from a user file of the same version.
  void loadHotKeys(bool defaultsOnly);
  // Writes every live binding whose key or modifiers differ from the default of its name, and
  // every binding without a default, with the default file's version.
  void storeHotKeys();
  // One frame of buffered keyboard events and held keys; false when nothing was read.
  bool processHotKeys(double elapsed);
  // A mouse button from the window procedure: a press or a release of its bindings.
  void processMouseKeyBinding(int32_t code, bool down, int16_t mods, int32_t flags, uint32_t tick);
  // The window lost the keyboard: every held binding is released at once.
  void processKeysOnLoseFocus();
  // Whether a command binding of that press command (any case) is down with its modifiers.
  bool isCommandKeyPressed(const char* command) const;
  static void appendKeyBinding(qenKeyBinding* binding);
  static void removeKeyBinding(qenKeyBinding* binding);
  bool getHotKeysEnabled() const { return _hotKeysEnabled; }
  void setHotKeysEnabled(bool enabled) { _hotKeysEnabled = enabled; }
  // Command bindings run their lines as typed commands (handleCommandMB); a runner set here
  // takes them instead (tests record them).
  using KeyCommandRunner = void (*)(const char* line, CommandSource source);
  static void setKeyCommandRunner(KeyCommandRunner runner);
  static KeyCommandRunner getKeyCommandRunner();
  static void runKeyCommand(const char* line, CommandSource source);
  // --- end of key bindings

  // --- window procedure and input routing --------------------------------------------------------
  // The window procedures installed into the engine window (game and editor mode). The flag
  // starts true; false tells the window the message was dealt with and its own handling must
  // not run. The answer is the message's result.
  static intptr_t WindowProc(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam, bool* keepProcessing);
  static intptr_t ORVEditWindowProc(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam,
                                    bool* keepProcessing);

  // Key flag word of onKey: bit 31 virtual key (else a UTF-16 character), 30 Shift, 29 Control,
  // 28 Alt, 0-7 the repeat count. The forms without an argument ask the keyboard now.
  static bool isVKey(int32_t flags) { return flags < 0; }
  static bool isShiftDown(int32_t flags);
  static bool isControlDown(int32_t flags);
  static bool isAltDown(int32_t flags);
  static int32_t getRepeat(int32_t flags) { return flags & 0xFF; }
  static bool isShiftDown();
  static bool isControlDown();
  static bool isAltDown();
  // 4 Shift, 1 Control, 2 Alt, as the keyboard answers now.
  static int16_t gatherMetaKeysPressed();

  // Mouse. Input operations of objects answer true when they leave the event to the next one.
  void updateMouse(double elapsed);
  void handleMouseMove(int32_t x, int32_t y);
  // True when the event is left to the game; consumed tells whether an object took it.
  bool handleButton(int32_t x, int32_t y, qenUIObject::PointOp method, bool& consumed);
  bool handleButton(int32_t x, int32_t y, qenUIObject::PointOp method);
  // From the object up through its parents until one takes the event; the object that took it,
  // or null. Nothing is called while the wait cursor is up (the object itself is answered).
  qenUIObject* handleRecurseCall(qenUIObject* object, int32_t a, int32_t b, qenUIObject::PointOp method, bool relative);
  void processMouseButtonDown(int32_t button, intptr_t lParam, int16_t mods, qenUIObject::PointOp method, bool* keep);
  void processMouseButtonUp(int32_t button, intptr_t lParam, int16_t mods, qenUIObject::PointOp method, bool* keep);
  // The front-most object under the point among the root's children (neither the soft cursor
  // nor the dragged item's object), or null; the index of the root's child that holds it.
  qenUIObject* getObjectUnderMouse(int32_t x, int32_t y, int32_t& rootChildIndex);
  qenUIObject* getObjectUnderMouse(int32_t x, int32_t y);
  void objectUnderMouseChanged(qenUIObject* oldObject, qenUIObject* newObject, int32_t x, int32_t y);
  // An object was shown or hidden: the object under the mouse may have changed.
  void objectVisibilityChange(qenUIObject* object);
  qenUIObject* getLastObjectUnderMouse() const { return _lastObjectUnderMouse; }
  // While set, every button, move and wheel event goes to this object alone and the focus stays.
  static void stealInput(qenUIObject* object);
  qenUIObject* getInputThief() const { return _inputThief; }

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

  // Position in client coordinates and confinement.
  igVec2f getCursorPos() const;
  void setCursorPos(float x, float y);
  void setCursorPos(int32_t x, int32_t y);
  static void centerMouse();
  qplat::RECT getMouseRect() const;
  void setMouseRectActive(bool on) { _mouseRectActive = on; }
  bool getMouseRectActive() const { return _mouseRectActive; }
  // Clamps the point into the mouse rectangle while it is active; true when it had to.
  bool handleMouseMargins(int32_t& x, int32_t& y);

  int32_t getMouseX() const { return _mouseX; }
  int32_t getMouseY() const { return _mouseY; }
  float getMouseHoverClock() const { return _mouseHoverClock; }
  void setMouseHoverClock(float seconds) { _mouseHoverClock = seconds; }
  uint32_t getLastKeyPressed() const { return _lastKeyPressed; }
  void setLastKeyPressed(uint32_t key) { _lastKeyPressed = key; }
  uint32_t getLastScanCodePressed() const { return _lastScanCodePressed; }
  void setLastScanCodePressed(uint32_t scan) { _lastScanCodePressed = scan; }
  uint32_t getWindowsMsgTime() const { return _windowsMsgTime; }

  // The keyboard device and the key-state table (256 records by virtual-key code).
  bool initializeDirectInput(void* instance);
  // The keyboard device, then its interface, let go (clean-up).
  void releaseDirectInput();
  // Reads and discards every buffered event, acquiring the device again when it lost it.
  void flushDIBuffer();
  // Keys 5 to 250 count as up from now; the buffer is emptied.
  void processKeysOnGainFocus();
  // Scan code to virtual key; the keypad follows NumLock as it is at the call.
  static int16_t mapVirtKey(uint32_t scanCode);
  bool isKeyDown(int32_t vk) const;
  // 0x4000 Shift, 0x2000 Control, 0x1000 Alt, from the key-state table.
  int16_t getModifierKeys() const;
  // May the key reach the key bindings (the focus object does not want it)?
  bool processKey(int32_t vk, int32_t modifiers);
  qplat::DIDEVICEOBJECTDATA* getKeyRecord(int32_t vk) const;

  // Tests stand in for the window's own cursor test (null: the window's).
  static bool (*s_cursorInWindowTest)();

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

 private:
  // Never stacks the system's show count: one hide after any number of shows hides it.
  void showHardwareCursor(const char* reason);
  void hideHardwareCursor(const char* reason);

 public:
  // --- end of cursors and drag and drop

 private:
  // Mouse confinement to a client rectangle; null ends it.
  void setMouseRect(const qplat::RECT* rect);
  static bool cursorInWindow();
  void processKeyDown(uintptr_t wParam, intptr_t lParam, bool* keep);
  void processSysKeyDown(uintptr_t wParam, intptr_t lParam, bool* keep);
  void processMouseWheel(HWND window, uintptr_t wParam, intptr_t lParam, bool* keep);
  void processXButton(bool down, uintptr_t wParam, intptr_t lParam, int16_t mods, bool* keep);
  // --- end of window procedure and input routing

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
