// The UI manager's registered fields and the small records it keeps: drag state, the pulse
// object, layout pools, window preferences, the message companions of handlers and the UI
// messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/UILibrary.h"
#include "UI/core/qenUIMessages.h"
#include "UI/core/qenUIObjectManager.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/support/LogCapture.h"
#include "tests/support/FieldShape.h"

namespace Zez::Qen {

// A handler that records the messages its receiver hands on.
class qenUITestRecordingHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUITestRecordingHandler, qenUIHandler)

 public:
  void messageHandler(qenMessage* message) override { received.push_back(message); }
  std::vector<qenMessage*> received;
};
IG_IMPLEMENT_CLASS(qenUITestRecordingHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestRecordingHandler)

namespace managerRecordsTest {

TEST(UIManagerRecords, ManagerShape) {
  expectFieldShape({&qenUIObjectManager::getClassMetaSafe,
                    "qenUIObjectManager",
                    "qenMsgInfoManager",
                    false,
                    {refField("_renderer", "qenUIRenderer", "construct counted"),
                     refField("_root", "qenUIScene", "construct counted"),
                     refField("_updateRoot", "qenUIObject", "counted"),
                     "_lastLeftClickTime:igDoubleMetaField =0",
                     refField("_pCurFocus", "qenUIObject"),
                     "_mouseX:igIntMetaField =-1",
                     "_mouseY:igIntMetaField =-1",
                     refField("_inputThief", "qenUIObject"),
                     "_hotKeysEnabled:igBoolMetaField =true",
                     "_hotKeyFilename:igStringMetaField =",
                     "_hotKeyDefaultFilename:igStringMetaField =",
                     refField("_hotKeyList", "qenKeyBindList", "construct counted"),
                     refField("_defaultHotKeyList", "qenKeyBindList", "construct counted"),
                     refField("_commandList", "qenCommandLineBindingList", "construct counted"),
                     refField("_systemAliasList", "qenCommandAliasList", "construct counted"),
                     refField("_commandCategoryList", "igStringRefList", "construct counted"),
                     "_repeatModifier:igFloatMetaField =1",
                     "_processKeyUp:igBoolMetaField =false",
                     refField("_cursor", "qenCursor", "construct counted"),
                     "_usingSoftCursor:igBoolMetaField =false",
                     "_cursorIsShowing:igBoolMetaField =true",
                     "_hwCursorVisibilityCounter:igIntMetaField =1",
                     "_normalCursorName:igStringMetaField",
                     "_keyboardState:igMemoryRefMetaField transient",
                     "_lastUpdateTime:igDoubleMetaField =0",
                     "_lastButtonUpdateTime:igDoubleMetaField =0",
                     refField("_dragItem", "qenUIDragItem", "counted"),
                     refField("_config", "qenUIConfig", "construct counted"),
                     refField("_animationMgr", "qenUIAnimationManager", "construct counted"),
                     "_waitCount:igIntMetaField =0",
                     "_initialResizeComplete:igBoolMetaField =false",
                     "_lastCursor:igStringMetaField",
                     "_hasFocus:igBoolMetaField =false",
                     "_mouseRect:igVec4fMetaField =0 0 0 0",
                     "_mouseRectActive:igBoolMetaField =false",
                     refField("_clientMouseEventHandler", "qenClientMouseEventHandler", "construct counted"),
                     "_windowsMsgTime:igUnsignedIntMetaField =0",
                     "_lastKeyPressed:igUnsignedIntMetaField =0",
                     "_lastScanCodePressed:igUnsignedIntMetaField =0",
                     refField("_lastObjectUnderMouse", "qenUIObject"),
                     "_mouseHoverClock:igFloatMetaField =0",
                     "_gameInitted:igBoolMetaField =false",
                     "_directInput:igRawRefMetaField transient",
                     "_keyboardDevice:igRawRefMetaField transient",
                     refField("_pulser", "qenUIManagerPulseObject", "construct counted"),
                     refField("_handler", "qenUIHandler", "counted"),
                     refField("_glowBox", "qenUIStyle", "counted"),
                     refField("_glowArrow", "qenUIObject", "counted"),
                     refField("_glowTarget", "qenUIObject", "counted"),
                     refField("_dragInfoList", "qenUIManagerDragInfoList", "construct counted"),
                     "_sdg:igBoolMetaField =false",
                     "_trackServerUIEvents:igBoolMetaField =false",
                     "_recentEventIgnoreStartTime:igLongMetaField =0",
                     "_recentEvent:igBoolMetaField =true",
                     "_recentEventTime:igLongMetaField =0",
                     "_afk:igBoolMetaField =false",
                     "_afkCheckInterval:igUnsignedCharMetaField =255",
                     "_afkChecking:igBoolMetaField =false",
                     "_playerIdle:igBoolMetaField =false",
                     "_multipleHKL:igBoolMetaField =false",
                     refField("_descriptorFiles", "qenUIDescriptorFileList", "construct counted"),
                     "_uiDragging:igBoolMetaField =false",
                     "_checkUIDragMouseX:igIntMetaField =0",
                     "_checkUIDragMouseY:igIntMetaField =0",
                     refField("_featuredRmtItemCache", "qenUCCacheManager", "construct counted"),
                     refField("_featuredRmtItemConnection", "qenSimpleHttpConnection", "construct counted")},
                    {"_name:igStringMetaField =UI Manager"}});
  EXPECT_EQ(describeOwnFields(qenUIObjectManager::getClassMetaSafe()).size(), 66u);
}

TEST(UIManagerRecords, RecordShapes) {
  const std::vector<FieldShape> shapes = {
      {&qenUIManagerDragInfo::getClassMetaSafe,
       "qenUIManagerDragInfo",
       "igObject",
       false,
       {"_button:igIntMetaField =-1", "_lastClickX:igIntMetaField =-1", "_lastClickY:igIntMetaField =-1",
        "_dragging:igBoolMetaField =false", "_dragThreshold:igIntMetaField =0"},
       {}},
      {&qenUIManagerDragInfoList::getClassMetaSafe, "qenUIManagerDragInfoList", "igObjectList", false, {}, {}},
      {&qenUIManagerPulseObject::getClassMetaSafe, "qenUIManagerPulseObject", "qenPulseObject", false, {}, {}},
      {&qenUIObjectCache::getClassMetaSafe,
       "qenUIObjectCache",
       "qenUIObjectList",
       false,
       {"_xmlFileName:igStringMetaField =", refField("_descriptor", "qenUIDescriptor", "counted")},
       {}},
      {&qenUIObjectCacheList::getClassMetaSafe, "qenUIObjectCacheList", "igObjectList", false, {}, {}},
      {&qenUIObjectCacheManager::getClassMetaSafe,
       "qenUIObjectCacheManager",
       "qenUIObjectList",
       false,
       {refField("_cacheList", "qenUIObjectCacheList", "construct counted")},
       {}},
      {&qenWindowPrefSet::getClassMetaSafe,
       "qenWindowPrefSet",
       "qenClientPreferenceSet",
       false,
       {"_width:igIntMetaField =-1", "_height:igIntMetaField =-1", "_visible:igBoolMetaField =false",
        "_xPos:igIntMetaField =2147483647", "_yPos:igIntMetaField =2147483647", "_transparency:igIntMetaField =0",
        "_parentWidth:igIntMetaField =0", "_parentHeight:igIntMetaField =0"},
       {}},
      {&qenUIPlacementPrefs::getClassMetaSafe,
       "qenUIPlacementPrefs",
       "qenClientPreferenceSet",
       false,
       {"_manualUIPlacement:igBoolMetaField =false", "_canDragToolbars:igBoolMetaField =true",
        "_topBuffer:igIntMetaField =80", "_leftBuffer:igIntMetaField =25", "_rightBuffer:igIntMetaField =25"},
       {}},
      {&qenUIClipboard::getClassMetaSafe, "qenUIClipboard", "igObject", false, {}, {}},
      {&qenUIMsgHandler::getClassMetaSafe,
       "qenUIMsgHandler",
       "qenMessageReceiver",
       false,
       {refField("_handler", "qenUIHandler"), refField("_msgTypeList", "igMetaObjectList", "construct counted"),
        "_registeredForMessages:igBoolMetaField =false"},
       {}},
      {&qenForwardHandler::getClassMetaSafe,
       "qenForwardHandler",
       "qenUIHandler",
       false,
       {refField("_target", "qenUIHandler", "transient")},
       {}},
      {&qenClientMouseEventHandler::getClassMetaSafe, "qenClientMouseEventHandler", "igObject", false, {}, {}},
      {&qenMsgPlayLocalSound::getClassMetaSafe,
       "qenMsgPlayLocalSound",
       "qenMessage",
       false,
       {"_sound:igStringMetaField"},
       {}},
      {&qenMsgLogToConsole::getClassMetaSafe,
       "qenMsgLogToConsole",
       "qenMessage",
       false,
       {"_message:igStringMetaField"},
       {}},
      {&qenMsgAFKChanged::getClassMetaSafe, "qenMsgAFKChanged", "qenMessage", false, {"_status:igBoolMetaField"}, {}},
      {&qenMsgPlayerIdleChanged::getClassMetaSafe,
       "qenMsgPlayerIdleChanged",
       "qenMessage",
       false,
       {"_status:igBoolMetaField"},
       {}},
      {&qenMsgServerUIEvent::getClassMetaSafe,
       "qenMsgServerUIEvent",
       "qenMessage",
       false,
       {"_event:igStringMetaField"},
       {}},
      {&qenMsgWindowCloseReceived::getClassMetaSafe,
       "qenMsgWindowCloseReceived",
       "qenMessage",
       false,
       {"_keepProcessing:igBoolMetaField =true"},
       {}},
      {&qenMsgAppLoseFocus::getClassMetaSafe, "qenMsgAppLoseFocus", "qenMessage", false, {}, {}},
      {&qenMsgAppGainFocus::getClassMetaSafe, "qenMsgAppGainFocus", "qenMessage", false, {}, {}},
      {&qenMsgDialogOpen::getClassMetaSafe, "qenMsgDialogOpen", "qenMessage", false, {}, {}},
      {&qenMsgDialogWillClose::getClassMetaSafe, "qenMsgDialogWillClose", "qenMessage", false, {}, {}},
      {&qenMsgDialogCloseAll::getClassMetaSafe,
       "qenMsgDialogCloseAll",
       "qenMessage",
       false,
       {"_received:igBoolMetaField"},
       {}},
      {&qenMsgDialogRestoreDefaults::getClassMetaSafe, "qenMsgDialogRestoreDefaults", "qenMessage", false, {}, {}},
      {&qenMsgShowPopupMenu::getClassMetaSafe, "qenMsgShowPopupMenu", "qenMessage", false, {}, {}},
      {&qenMsgUIIconButtonSetToAuto::getClassMetaSafe,
       "qenMsgUIIconButtonSetToAuto",
       "qenMessage",
       false,
       {refField("_iconButton", "qenUIIconButton", "counted")},
       {}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);
}

// A fresh manager has its parts made, its name, and no game or pre-game root until scenes of
// those names hang under the root.
TEST(UIManagerRecords, FreshManagerFindsItsRootsByName) {
  uilib_arkRegister();
  igSmartPointer<qenUIObjectManager> manager = qenUIObjectManager::_instantiateRef();
  EXPECT_STREQ(manager->_name.c_str(), "UI Manager");
  ASSERT_NE(manager->getRoot(), nullptr);
  ASSERT_NE(manager->getConfig(), nullptr);
  EXPECT_EQ(manager->getConfig()->getQuitShutdownTimeout(), 5);
  EXPECT_NE(manager->getFeaturedRmtItemCache()->getConfig(), nullptr);
  EXPECT_NE(manager->getAnimationMgr()->getAnimations(), nullptr);
  EXPECT_EQ(manager->getAfkCheckInterval(), qenPulseObject::InvalidInterval);
  EXPECT_EQ(manager->getDragInfoList()->getCount(), 0);
  EXPECT_EQ(manager->getGameRoot(), nullptr);
  EXPECT_EQ(manager->getPregameRoot(), nullptr);

  igSmartPointer<qenUIScene> other = qenUIScene::_instantiateRef();
  other->setName("Overlay");
  igSmartPointer<qenUIScene> game = qenUIScene::_instantiateRef();
  game->setName("GameUI");
  igSmartPointer<qenUIScene> pregame = qenUIScene::_instantiateRef();
  pregame->setName("PreGameUI");
  for (qenUIScene* scene : {other.get(), game.get(), pregame.get()}) manager->getRoot()->getChildren()->append(scene);
  EXPECT_EQ(manager->getGameRoot(), game.get());
  EXPECT_EQ(manager->getPregameRoot(), pregame.get());
}

// A drag starts at a squared distance of at least the squared threshold, in whole pixels, and
// only while the button is down; ending it lifts the button.
TEST(UIManagerRecords, DragThresholdAndDragEnd) {
  struct Case {
    int32_t threshold;
    int32_t x, y;  // the mouse, the press being at (10, 10)
    bool starts;
  };
  const Case cases[] = {
      {2, 11, 11, false}, {2, 12, 10, true},  {2, 11, 12, true}, {2, 8, 10, true},   {2, 10, 10, false},
      {0, 10, 10, true},  {3, 12, 12, false}, {3, 13, 10, true}, {20, 22, 26, true}, {20, 22, 25, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.threshold << " to " << c.x << "," << c.y);
    igSmartPointer<qenUIManagerDragInfo> info = qenUIManagerDragInfo::_instantiateRef();
    EXPECT_FALSE(info->isButtonDown());
    info->setDragThreshold(c.threshold);
    EXPECT_FALSE(info->canStartDrag(c.x, c.y));  // button up: never
    info->setLastClick(10, 10);
    EXPECT_TRUE(info->isButtonDown());
    EXPECT_EQ(info->canStartDrag(c.x, c.y), c.starts);
  }

  // One coordinate at -1 is enough for the button to count as up.
  igSmartPointer<qenUIManagerDragInfo> info = qenUIManagerDragInfo::_instantiateRef();
  info->setLastClick(-1, 5);
  EXPECT_FALSE(info->isButtonDown());
  info->setLastClick(5, -1);
  EXPECT_FALSE(info->isButtonDown());

  info->setLastClick(3, 4);
  info->startDrag(9, 9);
  EXPECT_TRUE(info->getDragging());
  info->endDrag();
  EXPECT_FALSE(info->getDragging());
  EXPECT_FALSE(info->isButtonDown());
  EXPECT_EQ(info->getLastClickX(), -1);
  EXPECT_EQ(info->getLastClickY(), -1);

  // Far-apart coordinates do not wrap round into a short distance.
  info->setLastClick(-2000000000, 0);
  EXPECT_TRUE(info->checkDragThreshold(2000000000, 0, 2));
}

TEST(UIManagerRecords, DragInfoListFindsTheButtonsRecord) {
  igSmartPointer<qenUIManagerDragInfoList> list = qenUIManagerDragInfoList::_instantiateRef();
  EXPECT_EQ(list->getInfo(1), nullptr);
  for (int32_t button : {1, 2, 4}) {
    igSmartPointer<qenUIManagerDragInfo> info = qenUIManagerDragInfo::_instantiateRef();
    info->setButton(button);
    list->append(info.get());
  }
  EXPECT_EQ(list->getInfo(2)->getButton(), 2);
  EXPECT_EQ(list->getInfo(4)->getButton(), 4);
  EXPECT_EQ(list->getInfo(3)->getButton(), 1);  // none of that button: the first
}

TEST(UIManagerRecords, WindowPreferencesStartUnsaved) {
  igSmartPointer<qenWindowPrefSet> prefs = qenWindowPrefSet::_instantiateRef();
  EXPECT_FALSE(prefs->isPositionSaved());
  EXPECT_FALSE(prefs->isSizeSaved());
  prefs->setXPos(0);
  EXPECT_FALSE(prefs->isPositionSaved());
  prefs->setYPos(-40);
  EXPECT_TRUE(prefs->isPositionSaved());
  igSmartPointer<qenUIPlacementPrefs> placement = qenUIPlacementPrefs::_instantiateRef();
  EXPECT_FALSE(placement->getManualMode());
  EXPECT_TRUE(placement->getCanDragToolbars());
}

// The base mouse handler takes nothing and lets button presses and releases through.
TEST(UIManagerRecords, ClientMouseHandlerBaseTakesNothing) {
  igSmartPointer<qenClientMouseEventHandler> handler = qenClientMouseEventHandler::_instantiateRef();
  const igVec4f rect{0.0f, 0.0f, 800.0f, 600.0f};
  EXPECT_FALSE(handler->update(1, 2, 3, 4, rect));
  EXPECT_FALSE(handler->handleWheelEvent(120, 0));
  EXPECT_FALSE(handler->stopHandling());
  EXPECT_FALSE(handler->getDragging());
  EXPECT_FALSE(handler->skipUIForButtonDown(1));
  EXPECT_TRUE(handler->buttonDown(1, 5, 5));
  EXPECT_TRUE(handler->buttonUp(1));
}

// A handler's receiver subscribes for its listed classes with the registered messenger and
// hands each message on; after unsubscribing nothing arrives. A message action posts its
// message through the same messenger.
TEST(UIManagerRecords, MessageReceiverAndMessageActionUseTheMessenger) {
  uilib_arkRegister();
  igSmartPointer<qenMessenger> previous = qenGetMessenger();
  igSmartPointer<qenMessenger> messenger = qenMessenger::_instantiateRef();
  qenRegisterMessenger(messenger.get());

  igSmartPointer<qenUITestRecordingHandler> handler = qenUITestRecordingHandler::_instantiateRef();
  igSmartPointer<qenUIMsgHandler> receiver = qenUIMsgHandler::_instantiateRef();
  receiver->setHandler(handler.get());
  receiver->appendMsgType(qenMsgAFKChanged::getClassMetaSafe());
  receiver->appendMsgType(nullptr);  // ignored
  EXPECT_EQ(receiver->getMsgTypeList()->getCount(), 1);
  receiver->registerForMessages();
  EXPECT_TRUE(receiver->getRegisteredForMessages());

  igSmartPointer<qenMsgAFKChanged> afk = qenMsgAFKChanged::_instantiateRef();
  afk->setStatus(true);
  auto action = qenUISendMessageAction::create(afk.get());
  action->doIt(0.0f);
  igSmartPointer<qenMsgPlayerIdleChanged> idle = qenMsgPlayerIdleChanged::_instantiateRef();
  qenSendMessage(idle.get());  // not listed
  ASSERT_EQ(handler->received.size(), 1u);
  EXPECT_EQ(handler->received[0], afk.get());

  receiver->unregisterForMessages();
  EXPECT_FALSE(receiver->getRegisteredForMessages());
  action->doIt(0.0f);
  EXPECT_EQ(handler->received.size(), 1u);
  // An action without a message posts nothing.
  qenUISendMessageAction::create(nullptr)->doIt(0.0f);

  qenRegisterMessenger(previous.get());
}

// Start-up reads "Ui" before it makes the drag records, so they take the section's threshold;
// the away check gets its interval and the pulse object runs on it until clean-up.
TEST(UIManagerRecords, StartupReadsTheConfigurationAndMakesTheDragRecords) {
  uilib_arkRegister();
  const bool hadPulseManager = qenPulseManager::getInstance() != nullptr;
  if (!hadPulseManager) qenPulseManager::init();
  TempDir dir;
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  ASSERT_TRUE(registry->load(dir.write("client.ini", "[Ui]\ndragMouseThreshold = 5\nAFKTimeout = 60\n").c_str()));
  {
    LogCapture log;
    igSmartPointer<qenUIObjectManager> manager = qenUIObjectManager::_instantiateRef();
    manager->startup(registry.get(), nullptr, true);
    EXPECT_EQ(manager->getConfig()->getAFKTimeout(), 60);
    qenUIManagerDragInfoList* infos = manager->getDragInfoList();
    ASSERT_EQ(infos->getCount(), 3);
    const int32_t buttons[] = {1, 2, 4};
    for (int32_t i = 0; i < 3; ++i) {
      EXPECT_EQ(infos->get(i)->getButton(), buttons[i]);
      EXPECT_EQ(infos->get(i)->getDragThreshold(), 5);
      EXPECT_FALSE(infos->get(i)->isButtonDown());
    }
    const uint8_t interval = manager->getAfkCheckInterval();
    ASSERT_NE(interval, qenPulseObject::InvalidInterval);
    EXPECT_EQ(qenPulseManager::getInstance()->findInterval("AFKCheck"), interval);
    EXPECT_TRUE(manager->getPulser()->isPulseRegistered(interval));
    manager->cleanup();
    EXPECT_FALSE(manager->getPulser()->isPulseRegistered(interval));
    EXPECT_FALSE(log.has("couldn't find the section Ui"));

    // Without the section every default stays, and the missing section is reported.
    igSmartPointer<igRegistry> empty = igRegistry::_instantiateRef();
    ASSERT_TRUE(empty->load(dir.write("empty.ini", "[Other]\n").c_str()));
    igSmartPointer<qenUIObjectManager> second = qenUIObjectManager::_instantiateRef();
    second->startup(empty.get(), nullptr, true);
    EXPECT_EQ(second->getDragInfoList()->get(0)->getDragThreshold(), 2);
    EXPECT_TRUE(log.has("couldn't find the section Ui"));
    second->cleanup();
  }
  if (!hadPulseManager) qenPulseManager::cleanup();
}

}  // namespace managerRecordsTest
}  // namespace Zez::Qen
