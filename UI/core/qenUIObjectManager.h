#pragma once
// The UI manager: the UI tree and its renderer, input state, key bindings, commands and aliases,
// the cursor, drag state, away and idle detection, and the UI configuration.
#include <string>
#include <vector>

#include "BaseKit/frame/qenMsgInfoManager.h"
#include "BaseKit/logging/qenHttpConnection.h"
#include "RenderKit/render/qenRenderer.h"
#include "UI/commands/qenCommandLineBinding.h"
#include "UI/commands/qenCommandReference.h"
#include "UI/core/qenKeyBinding.h"
#include "UI/core/qenUCCache.h"
#include "UI/core/qenUIConfig.h"
#include "UI/core/qenUIManagerRecords.h"
#include "UI/drawing/qenUIAnimation.h"
#include "UI/tree/qenUIDescriptor.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/tree/qenUIHoverText.h"
#include "UI/tree/qenUIObject.h"
#include "UI/widgets/qenCursor.h"
#include "UI/widgets/qenUIDialog.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIRenderer : public qenRenderer {
  IG_DECLARE_CLASS(qenUIRenderer, qenRenderer)

 public:
  // Nothing is drawn by this renderer yet.
  void initializeDrawing() override {}
  void terminateDrawing() override {}
  void traverse() override {}
  void draw() override {}
};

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
  // The keyboard state as last read from the device; a memory block, never stored.
  IG_FIELD_DECLARED_(keyboardState)
  uint8_t* _keyboardState{};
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
  IG_GETSET(sdg, Sdg)
  IG_GETSET(trackServerUIEvents, TrackServerUIEvents)
  IG_GETSET(afkCheckInterval, AfkCheckInterval)
  IG_GET(afk, Afk)
  IG_GET(playerIdle, PlayerIdle)
  IG_GET(hotKeyList, HotKeyList)
  IG_GET(defaultHotKeyList, DefaultHotKeyList)
  IG_GET(systemAliasList, SystemAliasList)
  IG_GET(cursor, Cursor)
  IG_GET(animationMgr, AnimationMgr)
  IG_GET(clientMouseEventHandler, ClientMouseEventHandler)
  IG_GET(pulser, Pulser)
  IG_GET(dragInfoList, DragInfoList)
  IG_GET(featuredRmtItemCache, FeaturedRmtItemCache)
  IG_GET(featuredRmtItemConnection, FeaturedRmtItemConnection)

  // The registered instance, or null: set while the manager is subscribed.
  static qenUIObjectManager* s_pInstance;

  qenUIRenderer* getRenderer() const { return _renderer.get(); }
  qenUIConfig* getConfig() const { return _config.get(); }
  qenUIScene* getRoot() const { return _root.get(); }
  // The children of the root named "GameUI" and "PreGameUI", or null.
  qenUIObject* getGameRoot() const { return findRootChild("GameUI"); }
  qenUIObject* getPregameRoot() const { return findRootChild("PreGameUI"); }
  // Loads every layout file of the folder under the root. Layouts are not read yet: the
  // folder is only recorded.
  void loadAllFromDirectory(const char* folder, igObject* root);
  const std::vector<std::string>& getLoadedFolders() const { return _loadedFolders; }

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

  // --- what the UI tree asks of the manager ------------------------------------------------------
  // Appends the object as the last child of the root.
  void addUIObject(qenUIObject* object);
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

  // The away and idle check the pulse object runs; it waits for the manager's input handling.
  void checkAFK() {}

  // Makes the shared unit quads, reads the configuration from "Ui", makes the drag records of
  // buttons 1, 2 and 4, the away check's pulse interval "AFKCheck" and starts the featured-item
  // connection. The rest of the start-up (window, renderer, images, aliases, input) comes with
  // the manager's behaviour.
  void startup(igRegistry* registry, qenClientCommandLine* commandLine, bool gameMode) override;
  // Takes the pulse object and the connection off the pulse manager; drops the shared unit quads
  // and the texture manager.
  void cleanup() override;
  // One drag record per button, each with the configuration's mouse threshold.
  void createDragInfos();

  // Also starts the texture manager, which reads the cursor list.
  void registerToInsight() override;
  void unRegisterFromInsight() override;

 private:
  qenUIObject* findRootChild(const char* name) const;

  std::vector<std::string> _loadedFolders;
};

}  // namespace Zez::Qen
