#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/frame/qenMessenger.h"
#include "UI/commands/qenCommandLineBinding.h"
#include "UI/commands/qenCommandReference.h"
#include "UI/core/qenUIMessages.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "UI/drawing/qenUITextureManager.h"
#include "UI/text/qenFont.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/widgets/qenUIButton.h"
#include "platform/engine/image/igImage.h"
#include "platform/os/Shell.h"
#include "tests/UI/drawing/UIDrawingTestSupport.h"
#include "tests/UI/text/FontTestSupport.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/FieldShape.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// What the button under test set in motion, in order.
std::vector<std::string> g_buttonTestEvents;
CommandStatus g_buttonTestStatus = CommandStatus::Ready;

// A command whose check answers g_buttonTestStatus and whose run is recorded.
class qenUIButtonTestCommand : public qenCommandLineBinding {
  IG_DECLARE_CLASS(qenUIButtonTestCommand, qenCommandLineBinding)

 public:
  void runCheck(const char* /*args*/, qenCheckResults* results, qenCommandContext* /*context*/) override {
    results->setResult(g_buttonTestStatus);
    results->setNameKey("cmd_name");
  }
  using qenCommandLineBinding::runCheck;
  void runCommand(const char* args, qenCommandContext* context) override {
    g_buttonTestEvents.push_back(std::string("command ") + (args ? args : "") + " from " +
                                 std::to_string(context ? context->getCommandSource() : -1));
  }
  using qenCommandLineBinding::runCommand;
};
IG_IMPLEMENT_CLASS(qenUIButtonTestCommand, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUIButtonTestCommand)

class qenUIButtonTestAction : public qenUIAction {
  IG_DECLARE_CLASS(qenUIButtonTestAction, qenUIAction)

 public:
  void doIt(float value) override { g_buttonTestEvents.push_back("action " + std::to_string(value).substr(0, 3)); }
};
IG_IMPLEMENT_CLASS(qenUIButtonTestAction, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUIButtonTestAction)

class qenUIButtonTestHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUIButtonTestHandler, qenUIHandler)

 public:
  bool controlNotification(qenUIObject* /*owner*/, qenUIObject* /*source*/, UI_NOTIFICATION_TYPES type) override {
    if (type == UI_NOTIFICATION_FIRED) g_buttonTestEvents.push_back("fired");
    return false;
  }
};
IG_IMPLEMENT_CLASS(qenUIButtonTestHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUIButtonTestHandler)

class qenUIButtonTestReceiver : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenUIButtonTestReceiver, qenMessageReceiver)

 public:
  void messageHandler(qenMessage* message) override {
    if (auto* sound = qenMsgPlayLocalSound::dynamicCast(message))
      g_buttonTestEvents.push_back(std::string("sound ") + sound->getSound());
  }
};
IG_IMPLEMENT_CLASS(qenUIButtonTestReceiver, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUIButtonTestReceiver)

}  // namespace Zez::Qen

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace buttonsTest {

using uitreetest::makeNode;

// A UI manager, a texture manager, a messenger and the shell recorder for one test; all put
// back afterwards.
class Buttons : public ::testing::Test {
 protected:
  void SetUp() override {
    g_buttonTestEvents.clear();
    g_buttonTestStatus = CommandStatus::Ready;
    _hadTextures = qenUITextureManager::getInstance() != nullptr;
    if (!_hadTextures) qenUITextureManager::init();
    _previousMessenger = qenGetMessenger();
    _messenger = qenMessenger::_instantiateRef();
    qenRegisterMessenger(_messenger.get());
    _receiver = qenUIButtonTestReceiver::_instantiateRef();
    _messenger->registerReceiver(_receiver.get(), qenMsgPlayLocalSound::getClassMetaSafe());
    qplat::setShellOpenRecorder([](const std::string& address) { g_buttonTestEvents.push_back("open " + address); });
    LogCapture::clear();
  }
  void TearDown() override {
    qplat::setShellOpenRecorder(nullptr);
    _messenger->unregisterReceiver(_receiver.get());
    qenRegisterMessenger(_previousMessenger.get());
    if (!_hadTextures) qenUITextureManager::cleanup();
    g_buttonTestEvents.clear();
  }

  template <class T = qenUIButton>
  igSmartPointer<T> button(const char* name = "ok") {
    return makeNode<T>(name, 10, 10, 80, 20);
  }
  igSmartPointer<qenCommandReference> command(const char* param = "arg") {
    igSmartPointer<qenCommandReference> reference = qenCommandReference::_instantiateRef();
    igSmartPointer<qenUIButtonTestCommand> binding = qenUIButtonTestCommand::_instantiateRef();
    binding->setName("testcmd");
    reference->setCommand(binding.get());
    reference->setParam(param);
    return reference;
  }
  void addImage(const char* name) {
    ASSERT_TRUE(qenUITextureManager::getInstance()->addImage(
        uidrawingtest::makeTexture(8, 4, Zez::IG_IMAGE_FORMAT_RGBA_8888), name, name, false));
  }

  uitreetest::ManagerScope manager;
  LogCapture log;

 private:
  bool _hadTextures = false;
  igSmartPointer<qenMessenger> _previousMessenger;
  igSmartPointer<qenMessenger> _messenger;
  igSmartPointer<qenUIButtonTestReceiver> _receiver;
};

// Sends a space-separated list of mouse events to the button.
void play(qenUIButton* target, const std::string& events) {
  size_t at = 0;
  while (at < events.size()) {
    size_t end = events.find(' ', at);
    if (end == std::string::npos) end = events.size();
    const std::string event = events.substr(at, end - at);
    if (event == "enter") target->onMouseEnter(15, 15);
    if (event == "leave") target->onMouseLeave(200, 200);
    if (event == "down") target->onLButtonDown(15, 15);
    if (event == "up") target->onLButtonUp(15, 15);
    if (event == "held") target->onLButtonHeld(15, 15);
    at = end + 1;
  }
}

int clicks() {
  int n = 0;
  for (const std::string& event : g_buttonTestEvents) n += event == "fired";
  return n;
}

TEST(ButtonRecords, ClassShapes) {
  const std::vector<FieldShape> shapes = {
      {&qenUIButton::getClassMetaSafe,
       "qenUIButton",
       "qenUIObject",
       false,
       {"_appearanceStates:igObjectRefArrayMetaField[5] ->qenUIAppearance counted",
        "_textColors:igUnsignedIntArrayMetaField[5] =0",
        "_buttonState:igEnumMetaField =NORMAL",
        refField("_text", "qenUIText", "counted"),
        refField("_customText", "qenUIText", "counted"),
        refField("_action", "qenUIAction", "counted"),
        refField("_command", "qenCommandReference", "counted"),
        "_overrideHoverText:igStringMetaField =None",
        "_repeat:igBoolMetaField =false",
        "_clickSound:igStringMetaField =",
        "_sizeWidthToText:igBoolMetaField =false",
        "_sizeHeightToText:igBoolMetaField =false",
        "_useCommandName:igBoolMetaField =false",
        "_attractAnimation:igStringMetaField",
        "_attracting:igBoolMetaField =false",
        "_leftTextMargin:igIntMetaField =0",
        "_rightTextMargin:igIntMetaField =0",
        "_commandHoverText:igBoolMetaField =false",
        "_commandSource:igEnumMetaField =CmdFromButton",
        "_url:igStringMetaField ="},
       {"_canGetFocus:igBoolMetaField =true"}},
      {&qenUIPushButton::getClassMetaSafe,
       "qenUIPushButton",
       "qenUIButton",
       false,
       {"_oldState:igEnumMetaField =UNKNOWN", "_allowUnpressDefault:igBoolMetaField =true"},
       {}},
      {&qenUIButtonList::getClassMetaSafe, "qenUIButtonList", "igObjectList", false, {}, {}},
      {&qenUIIconButton::getClassMetaSafe,
       "qenUIIconButton",
       "qenUIButton",
       false,
       {refField("_highlight", "qenUIObject", "construct counted"),
        refField("_progress", "qenUIObject", "construct counted"),
        refField("_ping", "qenUIObject", "construct counted"),
        refField("_activateTypeIcon", "qenUIObject", "construct counted"),
        refField("_count", "qenUIText", "construct counted"), "_baseWidth:igShortMetaField =0",
        "_baseHeight:igShortMetaField =0", refField("_lastResults", "qenCheckResults", "construct counted"),
        refField("_spareResults", "qenCheckResults", "construct counted"), "_activationType:igEnumMetaField =AT_NONE"},
       {"_commandHoverText:igBoolMetaField =true"}},
      {&qenUIStyleButton::getClassMetaSafe,
       "qenUIStyleButton",
       "qenUIButton",
       false,
       {"_stateStyles:igObjectRefArrayMetaField[5] ->qenUIStyle counted"},
       {}},
      {&qenUIStylePushButton::getClassMetaSafe,
       "qenUIStylePushButton",
       "qenUIPushButton",
       false,
       {"_stateStyles:igObjectRefArrayMetaField[5] ->qenUIStyle counted"},
       {}},
      {&qenUIDropdownButtonBase::getClassMetaSafe,
       "qenUIDropdownButtonBase",
       "qenUIButton",
       true,
       {"_dropdownXML:igStringMetaField =ui_defaultDropdown.xml",
        "_itemXML:igStringMetaField =ui_defaultDropdownItem.xml", "_receiverName:igStringMetaField =self",
        "_alphabetical:igBoolMetaField =false", refField("_dropdown", "qenUIObject", "counted transient"),
        refField("_dropdownHandler", "qenUIDropdownHandler", "counted")},
       {}},
      {&qenUIDropdownStyleButton::getClassMetaSafe,
       "qenUIDropdownStyleButton",
       "qenUIStyleButton",
       false,
       {"_dropdownXML:igStringMetaField =ui_defaultDropdown.xml",
        "_itemXML:igStringMetaField =ui_defaultDropdownItem.xml", "_receiverName:igStringMetaField =self",
        "_alphabetical:igBoolMetaField =false", refField("_dropdown", "qenUIObject", "counted transient"),
        refField("_dropdownHandler", "qenUIDropdownHandler", "counted")},
       {}},
      {&qenUIDropdownButton::getClassMetaSafe, "qenUIDropdownButton", "qenUIDropdownButtonBase", false, {}, {}},
      {&qenUIRadioGroup::getClassMetaSafe,
       "qenUIRadioGroup",
       "qenUIObject",
       false,
       {refField("_items", "qenUIButtonList", "construct counted"), "_sel:igIntMetaField =-1"},
       {}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);
}

TEST(ButtonRecords, FreshRadioGroupsAndIconButtonsHaveTheirParts) {
  auto group = igSmartPointer<qenUIRadioGroup>::adopt(qenUIRadioGroup::_instantiate());
  ASSERT_NE(group->_items, nullptr);
  EXPECT_EQ(group->_items->getCount(), 0);
  EXPECT_EQ(group->_sel, -1);
  auto icon = igSmartPointer<qenUIIconButton>::adopt(qenUIIconButton::_instantiate());
  EXPECT_TRUE(icon->getCommandHoverText());
  ASSERT_NE(icon->_lastResults, nullptr);
  EXPECT_NE(icon->_lastResults, icon->_spareResults);
  auto push = igSmartPointer<qenUIPushButton>::adopt(qenUIPushButton::_instantiate());
  EXPECT_EQ(push->getOldState(), UNKNOWN);
  EXPECT_TRUE(push->allowUnpress());
}

TEST_F(Buttons, FreshButtonsTakeFocusAndCarryTheStateTextColours) {
  auto ok = button();
  EXPECT_TRUE(ok->getCanGetFocus());
  const uint32_t expected[] = {0xFFFFFFFFu, 0xFFFF9999u, 0xFFFF6666u, 0xFF999999u, 0xFFCC9999u};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ok->_textColors[i], expected[i]) << i;
  EXPECT_EQ(ok->getButtonState(), NORMAL);
  EXPECT_EQ(ok->getCommandSource(), CmdFromButton);
}

TEST_F(Buttons, MouseSequences) {
  struct Case {
    const char* events;
    bool enabled;
    bool repeat;
    int clicks;
    BUTTONSTATE state;
  };
  const Case cases[] = {
      {"enter", true, false, 0, HIGHLIGHT},
      {"enter down", true, false, 0, PRESSED},
      {"enter down up", true, false, 1, HIGHLIGHT},
      {"enter down up down up", true, false, 2, HIGHLIGHT},
      {"enter down leave up", true, false, 0, HIGHLIGHT},  // dragged out: no click
      {"enter down leave", true, false, 0, NORMAL},
      {"up", true, false, 0, HIGHLIGHT},  // a release without a press
      {"enter down held held held up", true, true, 4, HIGHLIGHT},
      {"enter down held held up", true, false, 1, HIGHLIGHT},
      {"enter down held up leave", false, true, 0, NORMAL},
      {"enter down up", false, false, 0, NORMAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events);
    g_buttonTestEvents.clear();
    auto ok = button();
    ok->setHandler(igSmartPointer<qenUIButtonTestHandler>(qenUIButtonTestHandler::_instantiateRef()).get());
    ok->setRepeat(c.repeat);
    ok->setEnabled(c.enabled);
    play(ok, c.events);
    EXPECT_EQ(clicks(), c.clicks);
    EXPECT_EQ(ok->getButtonState(), c.state);
  }
}

TEST_F(Buttons, DisabledButtonsShowTheDisabledAppearanceOfTheirStateAndRepaintWhenEnabled) {
  auto ok = button();
  for (int i = 0; i < LASTBUTTONAPPEARANCE; ++i)
    ok->setStateColor(0xFF000000u | static_cast<uint32_t>(i), static_cast<BUTTONAPPEARANCE>(i));
  ok->setButtonState(PRESSED);
  EXPECT_EQ(ok->getAppearance(), ok->getAppearanceState(APPEARANCE_PRESSED));
  ok->setEnabled(false);
  EXPECT_EQ(ok->getButtonAppearance(), APPEARANCE_DISABLEDPRESSED);
  EXPECT_EQ(ok->getAppearance(), ok->getAppearanceState(APPEARANCE_DISABLEDPRESSED));
  play(ok, "leave enter down up");
  EXPECT_EQ(ok->getButtonState(), PRESSED);
  ok->setEnabled(true);
  EXPECT_EQ(ok->getAppearance(), ok->getAppearanceState(APPEARANCE_PRESSED));
  ok->setButtonState(HIGHLIGHT);
  ok->setEnabled(false);
  EXPECT_EQ(ok->getAppearance(), ok->getAppearanceState(APPEARANCE_DISABLED));
  EXPECT_EQ(ok->getAppearance()->getColor(), 0xFF000003u);
}

TEST_F(Buttons, InvalidStatesAreLoggedAndIgnored) {
  auto ok = button();
  ok->setButtonState(HIGHLIGHT);
  for (int bad : {3, -1, 99}) {
    ok->setButtonState(bad);
    EXPECT_TRUE(LogCapture::contains("Got invalid button state " + std::to_string(bad) + "; ignoring"));
    EXPECT_EQ(ok->getButtonState(), HIGHLIGHT);
  }
}

TEST_F(Buttons, AClickRunsTheActionOverTheCommandThenReportsPlaysAndOpens) {
  auto ok = button();
  ok->setHandler(igSmartPointer<qenUIButtonTestHandler>(qenUIButtonTestHandler::_instantiateRef()).get());
  ok->setAction(igSmartPointer<qenUIButtonTestAction>(qenUIButtonTestAction::_instantiateRef()).get());
  ok->setCommand(command().get());
  ok->setClickSound("click01");
  ok->setUrl("https://example.invalid/page");
  EXPECT_FALSE(ok->onClick(0));
  EXPECT_EQ(g_buttonTestEvents,
            (std::vector<std::string>{"action 1.0", "fired", "sound click01", "open https://example.invalid/page"}));
  EXPECT_TRUE(LogCapture::contains("Button has both an action and a command defined, action takes precedence."));

  g_buttonTestEvents.clear();
  auto plain = button("plain");
  plain->setCommand(command("now").get());
  plain->setCommandSource(CmdFromHotkey);
  EXPECT_FALSE(plain->onClick(0));
  EXPECT_EQ(g_buttonTestEvents, (std::vector<std::string>{"command now from 4"}));
}

TEST_F(Buttons, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {{"http://example.invalid/", true},
                        {"HTTPS://Example.invalid/a?b=c", true},
                        {"HtTp://x.invalid", true},
                        {"file:///etc/passwd", false},
                        {"javascript:alert(1)", false},
                        {"ftp://example.invalid/", false},
                        {"calc.exe", false},
                        {"http://a.invalid/ rm -rf", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    g_buttonTestEvents.clear();
    LogCapture::clear();
    auto ok = button();
    ok->setUrl(c.url);
    ok->onClick(0);
    EXPECT_EQ(g_buttonTestEvents.size(), c.opened ? 1u : 0u);
    if (c.opened) EXPECT_EQ(g_buttonTestEvents[0], std::string("open ") + c.url);
    EXPECT_EQ(LogCapture::count(LogSevWarning), c.opened ? 0 : 1);
  }
}

TEST_F(Buttons, SetImageFallsBackToTheBaseOrPressedImageTinted) {
  struct Expect {
    const char* image;
    uint32_t colour;
  };
  {
    SCOPED_TRACE("base only");
    addImage("OKBTN");
    auto ok = button();
    EXPECT_TRUE(ok->setImage("okBtn"));
    const Expect expected[] = {{"OKBTN", 0xFFFFFFFFu},
                               {"OKBTN", 0xFFBBBBBBu},
                               {"OKBTN", 0xFFFFFFFFu},
                               {"OKBTN", 0xFF999999u},
                               {"OKBTN", 0xFF999999u}};
    for (int i = 0; i < LASTBUTTONAPPEARANCE; ++i) {
      qenUIAppearance* state = ok->getAppearanceState(static_cast<BUTTONAPPEARANCE>(i));
      ASSERT_NE(state, nullptr);
      ASSERT_NE(state->getTextureInfo(), nullptr);
      EXPECT_STREQ(state->getTextureInfo()->getName(), expected[i].image) << i;
      EXPECT_EQ(state->getColor(), expected[i].colour) << i;
    }
    EXPECT_EQ(ok->getAppearance(), ok->getAppearanceState(APPEARANCE_NORMAL));
  }
  {
    SCOPED_TRACE("with pressed and disabled");
    addImage("TAB");
    addImage("TAB_PRESSED");
    addImage("tab_disabled");
    auto tab = button("tab");
    tab->setImage("tab");
    const Expect expected[] = {{"TAB", 0xFFFFFFFFu},
                               {"TAB_PRESSED", 0xFFFFFFFFu},
                               {"TAB", 0xFFFFFFFFu},
                               {"TAB_DISABLED", 0xFFFFFFFFu},
                               {"TAB_PRESSED", 0xFF999999u}};
    for (int i = 0; i < LASTBUTTONAPPEARANCE; ++i) {
      qenUIAppearance* state = tab->getAppearanceState(static_cast<BUTTONAPPEARANCE>(i));
      ASSERT_NE(state->getTextureInfo(), nullptr);
      EXPECT_STREQ(state->getTextureInfo()->getName(), expected[i].image) << i;
      EXPECT_EQ(state->getColor(), expected[i].colour) << i;
    }
  }
  {
    SCOPED_TRACE("missing");
    auto none = button("lost");
    EXPECT_FALSE(none->setImage(nullptr));
    EXPECT_FALSE(none->setImage(""));
    EXPECT_EQ(none->getAppearanceState(APPEARANCE_NORMAL), nullptr);
    EXPECT_TRUE(none->setImage("nowhere"));
    EXPECT_TRUE(LogCapture::contains("Unable to find base image nowhere for button lost"));
    EXPECT_EQ(none->getAppearanceState(APPEARANCE_PRESSED)->getTextureInfo(), nullptr);
  }
}

TEST_F(Buttons, ABoundCommandEnablesDisablesAndAttracts) {
  auto ok = button();
  ok->setAttractAnimation("pulse");
  g_buttonTestStatus = CommandStatus::Disabled;
  ok->setCommand(command().get());  // checked at once
  EXPECT_FALSE(ok->getState(ENABLED));

  struct Step {
    CommandStatus status;
    bool enabled;
    bool attracting;
  };
  const Step steps[] = {{CommandStatus::Attract, true, true},      {CommandStatus::Ready, true, true},
                        {CommandStatus::Disabled, false, false},   {CommandStatus::Attract, true, true},
                        {CommandStatus::Recharging, false, false}, {CommandStatus::Attract, true, true},
                        {CommandStatus::Invalid, false, false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(static_cast<int>(step.status));
    g_buttonTestStatus = step.status;
    ok->update();
    EXPECT_EQ(ok->getState(ENABLED), step.enabled);
    EXPECT_EQ(ok->isAttracting(), step.attracting);
  }

  // A click stops the attraction; a button without an animation never attracts.
  g_buttonTestStatus = CommandStatus::Attract;
  ok->update();
  ok->onClick(0);
  EXPECT_FALSE(ok->isAttracting());
  auto still = button("still");
  still->setCommand(command().get());
  EXPECT_TRUE(still->getState(ENABLED));
  EXPECT_FALSE(still->isAttracting());
}

TEST_F(Buttons, CommandLinesThatNameNoCommandAreLogged) {
  auto ok = button("go");
  ok->setCommandStringMB("/noSuchCommandHere x");
  EXPECT_EQ(ok->getCommand(), nullptr);
  EXPECT_TRUE(LogCapture::contains("Invalid command /noSuchCommandHere x assigned to button go"));
  ok->setCommand(command().get());
  ok->setCommandStringMB("");
  EXPECT_EQ(ok->getCommand(), nullptr);
}

TEST_F(Buttons, PushButtonsClickOnPressAndMayRefuseToUnpress) {
  auto toggle = button<qenUIPushButton>("toggle");
  toggle->setHandler(igSmartPointer<qenUIButtonTestHandler>(qenUIButtonTestHandler::_instantiateRef()).get());
  play(toggle, "enter down");
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(toggle->getButtonState(), PRESSED);
  play(toggle, "up leave");
  EXPECT_EQ(toggle->getButtonState(), PRESSED);  // released and left: still down
  play(toggle, "enter down");
  EXPECT_EQ(clicks(), 2);
  EXPECT_EQ(toggle->getButtonState(), HIGHLIGHT);
  play(toggle, "up leave");
  EXPECT_EQ(toggle->getButtonState(), NORMAL);

  auto stuck = button<qenUIPushButton>("stuck");
  stuck->setHandler(igSmartPointer<qenUIButtonTestHandler>(qenUIButtonTestHandler::_instantiateRef()).get());
  stuck->setAllowUnpressDefault(false);
  g_buttonTestEvents.clear();
  play(stuck, "enter down up down up down");
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(stuck->getButtonState(), PRESSED);

  // A leave without an enter falls back to NORMAL.
  auto lost = button<qenUIPushButton>("lost");
  lost->setButtonState(HIGHLIGHT);
  lost->onMouseLeave(200, 200);
  EXPECT_EQ(lost->getButtonState(), NORMAL);
  EXPECT_TRUE(LogCapture::contains("qenPushButton got a mouse leave with no mouse enter"));
  EXPECT_EQ(lost->getOldState(), UNKNOWN);
}

TEST_F(Buttons, RadioSelectionPressesOneAndReleasesThePressedOthers) {
  igSmartPointer<qenUIButtonList> list = qenUIButtonList::_instantiateRef();
  std::vector<igSmartPointer<qenUIButton>> buttons;
  for (const char* name : {"a", "b", "c", "d"}) {
    buttons.push_back(button(name));
    list->append(buttons.back().get());
  }
  buttons[1]->setButtonState(PRESSED);
  buttons[2]->setButtonState(HIGHLIGHT);
  list->selectRadioButton(buttons[0].get());
  EXPECT_EQ(buttons[0]->getButtonState(), PRESSED);
  EXPECT_EQ(buttons[1]->getButtonState(), NORMAL);
  EXPECT_EQ(buttons[2]->getButtonState(), HIGHLIGHT);  // not pressed: left alone
  buttons[3]->setButtonState(PRESSED);
  list->selectRadioButton(buttons[0].get());
  EXPECT_EQ(buttons[0]->getButtonState(), PRESSED);
  EXPECT_EQ(buttons[3]->getButtonState(), NORMAL);
}

TEST_F(Buttons, AnEmptyTextRemovesTheTextChildAndShrinksAWidthThatFollowsIt) {
  auto ok = button();
  const uint16_t hi[] = {'H', 'i', 0};
  ok->setNonlocalizedText(hi);
  ASSERT_NE(ok->getTextObject(), nullptr);
  EXPECT_EQ(ok->getIndexForChild(ok->getTextObject()), 0);
  EXPECT_TRUE(ok->getTextObject()->getDropThrough());
  EXPECT_EQ(ok->getTextObject()->getZOrder(), 10);
  ok->_sizeWidthToText = true;
  const uint16_t empty[] = {0};
  ok->setNonlocalizedText(empty);
  EXPECT_EQ(ok->getIndexForChild(ok->getTextObject()), -1);
  EXPECT_EQ(ok->getWidth(), 0);
  EXPECT_EQ(ok->getHeight(), 20);
}

TEST_F(Buttons, AppendTextJoinsTheLabelText) {
  auto ok = button();
  const uint16_t fire[] = {'F', 'i', 'r', 'e', 0};
  const uint16_t all[] = {' ', 'a', 'l', 'l', 0};
  ok->appendText(fire);  // no label yet: the text starts one
  ok->appendText(all);
  const std::u16string shown(reinterpret_cast<const char16_t*>(ok->getText()));
  EXPECT_EQ(shown, u"Fire all");
  EXPECT_EQ(ok->getIndexForChild(ok->getTextObject()), 0);
}

// A font set by name lays the label out and sizes the button by its text-following flags; the
// same name again changes nothing unless forced, which measures the label afresh.
TEST_F(Buttons, SetFontLaysTheLabelOutAndSizesByTheFlags) {
  fontTestSupport::FontManagerScope fonts;
  auto font = fontTestSupport::fixedStepFont("fixed10");
  fonts.add(font.get());
  auto ok = button();
  ok->setNonlocalizedTextMB("Hi");
  ok->setSizeWidthToText(true);
  ok->setFont("fixed10", false);
  qenUIText* label = ok->getTextObject();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(ok->getFont(), font.get());
  const int32_t margins = 2 * label->getMarginHoriz();
  EXPECT_EQ(label->getWidth(), 20 + margins);
  EXPECT_EQ(ok->getWidth(), 20 + margins);
  EXPECT_EQ(ok->getHeight(), 20);  // the height does not follow the text

  // A width given by hand stays while the font's name is the same, ignoring case ...
  ok->qenUIObject::resize(300, 20);
  ok->setFont("FIXED10", false);
  EXPECT_EQ(ok->getWidth(), 300);
  // ... and is measured again when forced.
  ok->setFont("FIXED10", true);
  EXPECT_EQ(ok->getWidth(), 20 + margins);
  EXPECT_EQ(ok->getHeight(), 20);

  ok->setSizeHeightToText(true);
  ok->setFont("fixed10", true);
  EXPECT_EQ(ok->getHeight(), label->getHeight());
  EXPECT_EQ(label->getHeight(), int32_t(fontTestSupport::kHeight) + 2 * label->getMarginVert());
}

TEST_F(Buttons, SetFontWithoutTextFollowingKeepsTheButtonSize) {
  fontTestSupport::FontManagerScope fonts;
  auto font = fontTestSupport::fixedStepFont("fixed10");
  fonts.add(font.get());
  auto ok = button();
  ok->setFont("fixed10", false);  // makes the label
  ASSERT_NE(ok->getTextObject(), nullptr);
  EXPECT_EQ(ok->getFont(), font.get());
  EXPECT_EQ(ok->getWidth(), 80);
  EXPECT_EQ(ok->getHeight(), 20);
  ok->setFont("fixed10", true);
  EXPECT_EQ(ok->getWidth(), 80);
  EXPECT_EQ(ok->getHeight(), 20);

  ok->setFont("nosuchfont", false);
  EXPECT_EQ(ok->getFont(), nullptr);
  EXPECT_TRUE(log.contains("set font couldn't find font with name nosuchfont"));
}

TEST_F(Buttons, RebuildAppearanceLaysTheLabelOutAgain) {
  fontTestSupport::FontManagerScope fonts;
  auto font = fontTestSupport::fixedStepFont("fixed10");
  auto ok = button();
  ok->rebuildAppearance();  // no label: nothing to do
  EXPECT_EQ(ok->getTextObject(), nullptr);
  ok->setNonlocalizedTextMB("Hello");
  qenUIText* label = ok->getTextObject();
  ASSERT_NE(label, nullptr);
  label->setFontObject(font.get());  // no layout of its own
  EXPECT_EQ(label->getTextWidth(), 0);
  ok->rebuildAppearance();
  EXPECT_EQ(label->getTextWidth(), 50);
}

}  // namespace buttonsTest
