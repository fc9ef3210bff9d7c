// Edit fields: keyboard editing, selection, the clipboard, input filters, passwords, scrolling
// of a single line and the tab order.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "UI/core/UIKeyFlags.h"
#include "UI/core/qenUIManagerRecords.h"
#include "UI/text/qenUIEdit.h"
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Clipboard.h"
#include "tests/UI/text/FontTestSupport.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/FieldShape.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// Counts error beeps.
class qenUITestBeepCounter : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenUITestBeepCounter, qenMessageReceiver)

 public:
  int32_t beeps = 0;
  void messageHandler(qenMessage* message) override {
    if (qenMsgPlayErrorBeep::dynamicCast(message)) ++beeps;
  }
};
IG_IMPLEMENT_CLASS(qenUITestBeepCounter, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestBeepCounter)

// Takes Enter before the edit sees it and records the notifications it is sent.
class qenUITestEditHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUITestEditHandler, qenUIHandler)

 public:
  int32_t enters = 0;
  std::vector<UI_NOTIFICATION_TYPES> notices;
  bool onKey(uint32_t key, uint32_t flags) override {
    if (key != 13 || (flags & uiKeyFlags::kVirtualKey)) return true;
    ++enters;
    return false;
  }
  bool controlNotification(qenUIObject* /*owner*/, qenUIObject* /*source*/, UI_NOTIFICATION_TYPES type) override {
    notices.push_back(type);
    return false;
  }
};
IG_IMPLEMENT_CLASS(qenUITestEditHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestEditHandler)

}  // namespace Zez::Qen

namespace uiEditTest {

using namespace Zez;
using namespace Zez::Qen;
using fontTestSupport::w;

// The letter filters classify wide characters, which needs a UTF-8 character locale; the
// program sets one at start-up, and so does this test program.
const bool g_utf8Locale = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;

constexpr uint32_t kOnce = 1;
constexpr uint32_t kVk = uiKeyFlags::kVirtualKey, kShift = uiKeyFlags::kShift, kCtrl = uiKeyFlags::kControl;
constexpr uint32_t kEnd = 35, kHome = 36, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kDelete = 46;

// One key event: a virtual key (kVk in the flags) or a typed character.
struct Key {
  uint32_t key;
  uint32_t flags = 0;
};
Key vk(uint32_t key, uint32_t mods = 0) { return {key, kVk | mods}; }
Key ch(char16_t c, uint32_t mods = 0) { return {c, mods}; }

std::u16string textOf(const qenUIText& node) {
  const uint16_t* t = node.getText();
  return t ? std::u16string(reinterpret_cast<const char16_t*>(t)) : std::u16string();
}

std::u16string clipboardText() {
  const std::vector<uint16_t> units = qenUIClipboard::getStringFromWindowsClipboardW();
  return std::u16string(units.begin(), units.end());
}

void putOnClipboard(const char* text) { qenUIClipboard::copyStringToWindowsClipboardMB(text); }

class UIEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g_utf8Locale);
    _font = fontTestSupport::fixedStepFont("fixed10");
    _fonts.add(_font.get());
    _previousMessenger = qenGetMessenger();
    _messenger = qenMessenger::_instantiateRef();
    qenRegisterMessenger(_messenger.get());
    _beeps = qenUITestBeepCounter::_instantiateRef();
    _messenger->registerReceiver(_beeps.get(), qenMsgPlayErrorBeep::getClassMetaSafe());
    _root = uitreetest::makeNode("root", 0, 0, 800, 600);
    LogCapture::clear();
  }
  void TearDown() override {
    qenUIObjectManager::setFocus(nullptr, false, true);
    _messenger->unregisterReceiver(_beeps.get());
    qenRegisterMessenger(_previousMessenger.get());
    // The clipboard outlives the test: leave it empty.
    if (qplat::OpenClipboard(nullptr)) {
      qplat::EmptyClipboard();
      qplat::CloseClipboard();
    }
  }

  // A focused edit, 200 wide (194 inside its margins), holding `text`, caret at 0.
  igSmartPointer<qenUIEdit> focusedEdit(const char16_t* text, bool multiline = false, int32_t width = 200) {
    auto edit = uitreetest::makeNode<qenUIEdit>("edit", 0, 0, width, 100, _root.get());
    edit->setFontObject(_font.get());
    edit->setMultiline(multiline);
    edit->setNonlocalizedText(w(text));
    EXPECT_TRUE(qenUIObjectManager::setFocus(edit.get(), false, false));
    return edit;
  }

  static bool send(qenUIEdit& edit, const Key& key) { return edit.onKey(key.key, key.flags | kOnce); }

  LogCapture _log;
  uitreetest::ManagerScope _manager;
  fontTestSupport::FontManagerScope _fonts;
  igSmartPointer<qenFont> _font;
  igSmartPointer<qenMessenger> _messenger, _previousMessenger;
  igSmartPointer<qenUITestBeepCounter> _beeps;
  igSmartPointer<qenUIObject> _root;
};

TEST_F(UIEditTest, KeysEditTheTextAtTheCaret) {
  struct Case {
    const char* what;
    bool multiline;
    const char16_t* text;
    std::vector<Key> keys;
    const char16_t* expected;
    int32_t caret, selStart, selEnd;
  };
  const Case cases[] = {
      {"typed characters go in at the caret", false, u"", {ch('a'), ch('b')}, u"ab", 2, 2, 2},
      {"navigation codes typed as characters are text",
       false,
       u"",
       {ch('#'), ch('$'), ch('%'), ch('&'), ch('\''), ch('('), ch('.')},
       u"#$%&'(.",
       7,
       7,
       7},
      {"Home, then a character", false, u"ab", {vk(kEnd), vk(kHome), ch('x')}, u"xab", 1, 1, 1},
      {"Backspace with a selection takes the character before it too",
       false,
       u"abcd",
       {vk(kEnd), vk(kLeft), vk(kLeft, kShift), ch(8)},
       u"ad",
       1,
       1,
       1},
      {"Delete with a selection removes only the selection",
       false,
       u"abcd",
       {vk(kEnd), vk(kLeft), vk(kLeft, kShift), vk(kDelete)},
       u"abd",
       2,
       2,
       2},
      {"Delete without a selection takes the character at the caret", false, u"abcd", {vk(kDelete)}, u"bcd", 0, 0, 0},
      {"Shift+Right extends the selection by one per press",
       false,
       u"abcd",
       {vk(kRight, kShift), vk(kRight, kShift)},
       u"abcd",
       2,
       0,
       2},
      {"plain Right collapses it at the new caret",
       false,
       u"abcd",
       {vk(kRight, kShift), vk(kRight, kShift), vk(kRight)},
       u"abcd",
       3,
       3,
       3},
      {"Left at the start does nothing", false, u"ab", {vk(kLeft)}, u"ab", 0, 0, 0},
      {"a single line ignores Enter", false, u"ab", {vk(kEnd), ch(13)}, u"ab", 2, 2, 2},
      {"a multi-line edit turns Enter into a line feed", true, u"ab", {vk(kEnd), ch(13)}, u"ab\n", 3, 3, 3},
      {"Control with a letter types nothing", false, u"ab", {vk(kEnd), ch('x', kCtrl)}, u"ab", 2, 2, 2},
      {"a virtual key without an action does nothing", false, u"ab", {vk('A')}, u"ab", 0, 0, 0},
      {"Down moves to the next line", true, u"abc\ndef", {vk(kRight), vk(kDown)}, u"abc\ndef", 5, 5, 5},
      {"Up comes back", true, u"abc\ndef", {vk(kRight), vk(kDown), vk(kUp)}, u"abc\ndef", 1, 1, 1},
      {"End in a multi-line edit ends the caret's line", true, u"abc\ndef", {vk(kEnd)}, u"abc\ndef", 3, 3, 3},
  };
  for (const Case& c : cases) {
    auto edit = focusedEdit(c.text, c.multiline);
    for (const Key& key : c.keys) send(*edit, key);
    EXPECT_EQ(textOf(*edit), std::u16string(c.expected)) << c.what;
    EXPECT_EQ(edit->getCaretPos(), c.caret) << c.what;
    EXPECT_EQ(edit->getSelStart(), c.selStart) << c.what;
    EXPECT_EQ(edit->getSelEnd(), c.selEnd) << c.what;
    _root->removeChild(edit.get());
  }
}

TEST_F(UIEditTest, RepeatCountsAndTheConsumedAnswer) {
  auto edit = focusedEdit(u"abc");
  EXPECT_TRUE(send(*edit, vk(kEnd))) << "moving the caret changes no text";
  EXPECT_FALSE(edit->onKey(8, 5)) << "Backspace five times: fewer at the start";
  EXPECT_EQ(textOf(*edit), u"");
  EXPECT_EQ(edit->getCaretPos(), 0);
  EXPECT_FALSE(edit->onKey('z', 3));
  EXPECT_EQ(textOf(*edit), u"zzz");
  EXPECT_EQ(edit->getCaretPos(), 3);
  EXPECT_TRUE(send(*edit, vk(kDelete))) << "nothing after the caret";

  // A run longer than the limit is stored cut, with caret and selection inside it.
  edit->setNonlocalizedText(w(u""));
  edit->setMaxLength(2);
  edit->onKey('y', 5);
  EXPECT_EQ(textOf(*edit), u"yy");
  EXPECT_EQ(edit->getCaretPos(), 2);
  EXPECT_EQ(edit->getSelStart(), 2);
  EXPECT_EQ(edit->getSelEnd(), 2);

  // After the caret was placed from outside, Shift+Left still selects within the text.
  edit->setCaretPos(1);
  send(*edit, vk(kLeft, kShift));
  EXPECT_EQ(edit->getCaretPos(), 0);
  EXPECT_EQ(edit->getSelEnd(), 0);
  EXPECT_GE(edit->getSelStart(), 0);
}

TEST_F(UIEditTest, TheHandlerSeesKeysFirstAndHearsOfChanges) {
  auto edit = focusedEdit(u"ab", true);
  igSmartPointer<qenUITestEditHandler> handler = qenUITestEditHandler::_instantiateRef();
  edit->setHandler(handler.get());
  send(*edit, vk(kEnd));
  EXPECT_FALSE(send(*edit, ch(13))) << "the handler took it";
  EXPECT_EQ(handler->enters, 1);
  EXPECT_EQ(textOf(*edit), u"ab");
  handler->notices.clear();
  send(*edit, ch('c'));
  EXPECT_EQ(std::count(handler->notices.begin(), handler->notices.end(), UI_NOTIFICATION_MODIFIED), 1);
  EXPECT_EQ(std::count(handler->notices.begin(), handler->notices.end(), UI_NOTIFICATION_CARET_MOVED), 1);
}

TEST_F(UIEditTest, AnUnfocusedEditTakesNothingAndLosingTheFocusResetsIt) {
  auto edit = uitreetest::makeNode<qenUIEdit>("edit", 0, 0, 200, 30, _root.get());
  edit->setFontObject(_font.get());
  EXPECT_TRUE(edit->onKey('a', kOnce));
  EXPECT_EQ(textOf(*edit), u"");
  ASSERT_NE(edit->getCaret(), nullptr);
  EXPECT_FALSE(edit->getCaret()->getState(VISIBLE)) << "hidden until focused";

  ASSERT_TRUE(qenUIObjectManager::setFocus(edit.get(), false, false));
  EXPECT_TRUE(edit->getCaret()->getState(VISIBLE));
  for (char16_t c : u"abc") {
    if (c) send(*edit, ch(c));
  }
  send(*edit, vk(kLeft, kShift));
  EXPECT_EQ(edit->getSelStart(), 3);
  send(*edit, ch(27));  // Escape lets the focus go
  EXPECT_EQ(qenUIObjectManager::getFocus(), nullptr);
  EXPECT_EQ(edit->getCaretPos(), 0);
  EXPECT_EQ(edit->getSelStart(), 0);
  EXPECT_EQ(edit->getSelEnd(), 0);
  EXPECT_FALSE(edit->getCaret()->getState(VISIBLE));
  EXPECT_EQ(textOf(*edit), u"abc");
}

TEST_F(UIEditTest, CopyCutAndPasteGoThroughTheClipboard) {
  auto edit = focusedEdit(u"hello world");
  for (int i = 0; i < 5; ++i) send(*edit, vk(kRight, kShift));
  send(*edit, ch(3, kCtrl));
  EXPECT_EQ(clipboardText(), u"hello");
  EXPECT_EQ(edit->getSelEnd(), 5) << "copying keeps the selection";
  send(*edit, ch(24, kCtrl));
  EXPECT_EQ(textOf(*edit), u" world");
  send(*edit, vk(kEnd));
  send(*edit, ch(22, kCtrl));
  EXPECT_EQ(textOf(*edit), u" worldhello");
  EXPECT_EQ(edit->getCaretPos(), 11);

  // Line feeds travel as carriage return and line feed, and come back without the return.
  qenUIClipboard::copyStringToWindowsClipboardW(w(u"a\nb"));
  ASSERT_TRUE(qplat::OpenClipboard(nullptr));
  const auto narrow = qplat::GetClipboardData(qplat::CF_TEXT);
  qplat::CloseClipboard();
  ASSERT_TRUE(narrow.has_value());
  EXPECT_EQ(std::string(narrow->begin(), narrow->end()), std::string("a\r\nb", 5));
  EXPECT_EQ(clipboardText(), u"a\nb");
  EXPECT_STREQ(qenUIClipboard::getStringFromWindowsClipboardMB(), "a\nb");

  // A clipboard that cannot be opened gives nothing: the paste only removes the selection.
  send(*edit, vk(kHome));
  send(*edit, vk(kRight, kShift));
  ASSERT_TRUE(qplat::OpenClipboard(nullptr));
  send(*edit, ch(22, kCtrl));
  qplat::CloseClipboard();
  EXPECT_EQ(textOf(*edit), u"worldhello");
}

TEST_F(UIEditTest, APasswordIsMaskedAndNeverReachesTheClipboard) {
  auto edit = focusedEdit(u"");
  edit->setIsPassword(true);
  EXPECT_EQ(edit->getDisplayChar(), qenUIEdit::kPasswordChar);
  for (char16_t c : u"secret") {
    if (c) send(*edit, ch(c));
  }
  const uint16_t* shown = edit->getAppearanceStr();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(shown)), std::u16string(6, char16_t(149)));

  putOnClipboard("kept");
  edit->selectAll();
  send(*edit, ch(3, kCtrl));
  EXPECT_EQ(clipboardText(), u"kept");
  send(*edit, ch(24, kCtrl));
  EXPECT_EQ(clipboardText(), u"kept");
  EXPECT_EQ(textOf(*edit), u"") << "cut still removes the selection";
  send(*edit, ch(22, kCtrl));
  EXPECT_EQ(textOf(*edit), u"kept") << "pasting into a password works";

  // Turning the mask off overwrites the masked copy another holder may still see.
  igSmartPointer<igUnsignedShortList> mask = edit->_displayString;
  ASSERT_TRUE(mask);
  ASSERT_GT(mask->getCount(), 0);
  edit->setIsPassword(false);
  for (int32_t i = 0; i < mask->getCount(); ++i) EXPECT_EQ(mask->get(i), 0) << i;
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(edit->getAppearanceStr())), u"kept");
}

TEST_F(UIEditTest, APasteIsAllOrNothingForTheFilterAndStopsAtALineBreak) {
  auto edit = focusedEdit(u"");
  edit->setNumericOnly();
  putOnClipboard("12a");
  send(*edit, ch(22, kCtrl));
  EXPECT_EQ(textOf(*edit), u"");
  EXPECT_EQ(_beeps->beeps, 1);

  putOnClipboard("12\n34");
  send(*edit, ch(22, kCtrl));
  EXPECT_EQ(textOf(*edit), u"12") << "a single line ends the paste at the line break";
  EXPECT_EQ(_beeps->beeps, 1);

  send(*edit, ch('x'));
  EXPECT_EQ(textOf(*edit), u"12") << "the filter refuses a typed letter";
}

TEST_F(UIEditTest, ANearlyFullFieldTakesOnlyWhatFits) {
  auto edit = focusedEdit(u"12345678");
  edit->setMaxLength(10);
  send(*edit, vk(kEnd));
  putOnClipboard("abcd");
  send(*edit, ch(22, kCtrl));
  EXPECT_EQ(textOf(*edit), u"12345678ab") << "the end of the text is kept, the paste cut";
  EXPECT_EQ(_beeps->beeps, 1);
  EXPECT_EQ(edit->getCaretPos(), 10);

  send(*edit, ch('z'));
  EXPECT_EQ(textOf(*edit), u"12345678ab") << "a full field takes no typed character";

  // A selection makes room for what replaces it.
  send(*edit, vk(kLeft, kShift));
  send(*edit, vk(kLeft, kShift));
  send(*edit, ch(22, kCtrl));
  EXPECT_EQ(textOf(*edit), u"12345678ab");
  EXPECT_EQ(_beeps->beeps, 2);
}

TEST_F(UIEditTest, FiltersAdmitExactlyTheirCharacters) {
  igSmartPointer<qenUIEditInputHandlerCyrillic> cyrillic = qenUIEditInputHandlerCyrillic::_instantiateRef();
  struct Case {
    int32_t character;
    bool admitted;
  };
  const Case cyrillicCases[] = {
      {0x0401, true},  {0x0403, true},  {0x0404, false}, {0x0405, false}, {0x0406, false},
      {0x0407, true},  {0x0410, true},  {0x044F, true},  {0x0454, false}, {0x0456, false},
      {0x0457, false}, {0x045F, true},  {0x0400, false}, {0x0460, false}, {0x0490, true},
      {0x0491, true},  {0x0492, false}, {' ', false},    {'1', false},    {'A', false},
  };
  for (const Case& c : cyrillicCases)
    EXPECT_EQ(cyrillic->isAllowed(c.character), c.admitted) << std::hex << c.character;

  igSmartPointer<qenUIEditInputHandlerAlpha> alpha = qenUIEditInputHandlerAlpha::_instantiateRef();
  igSmartPointer<qenUIEditInputHandlerAlphaNumeric> alphaNumeric = qenUIEditInputHandlerAlphaNumeric::_instantiateRef();
  igSmartPointer<qenUIEditInputHandlerNumeric> numeric = qenUIEditInputHandlerNumeric::_instantiateRef();
  EXPECT_TRUE(alpha->isAllowed(0x0436)) << "a Cyrillic letter is a letter";
  EXPECT_TRUE(alpha->isAllowed(0x00E9));
  EXPECT_FALSE(alpha->isAllowed('7'));
  EXPECT_TRUE(alphaNumeric->isAllowed('7'));
  EXPECT_FALSE(alphaNumeric->isAllowed(' '));
  EXPECT_TRUE(numeric->isAllowed('0'));
  EXPECT_TRUE(numeric->isAllowed('9'));
  EXPECT_FALSE(numeric->isAllowed(0x0661)) << "only the digits 0 to 9";
  EXPECT_FALSE(numeric->isAllowed(0x10035)) << "past the byte range";

  // Through the edit: none admits everything, and the filter can be changed or removed.
  auto edit = focusedEdit(u"");
  EXPECT_TRUE(edit->isAllowed('x'));
  edit->setCyrillicOnly();
  EXPECT_FALSE(edit->isAllowed('x'));
  edit->setAllowAny();
  EXPECT_TRUE(edit->isAllowed('x'));
}

TEST_F(UIEditTest, ASingleLineScrollsToKeepTheCaretInside) {
  // 56 wide: 50 inside the margins, five characters.
  auto edit = focusedEdit(u"", false, 56);
  for (int i = 0; i < 8; ++i) send(*edit, ch('a'));
  EXPECT_EQ(edit->getScrollPos(), 3);
  EXPECT_EQ(edit->getCaretPos(), 8);
  send(*edit, vk(kHome));
  EXPECT_EQ(edit->getScrollPos(), 0);
  EXPECT_EQ(edit->getCaretPos(), 0);

  edit->setCaretPos(-1);
  EXPECT_EQ(edit->getCaretPos(), 8);
  edit->setCaretPos(-7);
  EXPECT_EQ(edit->getCaretPos(), 0);
  edit->setCaretPos(99);
  EXPECT_EQ(edit->getCaretPos(), 8);
  // A shorter text pulls the caret and the scroll position back.
  edit->setNonlocalizedText(w(u"ab"));
  EXPECT_EQ(edit->getCaretPos(), 2);
}

TEST_F(UIEditTest, TabMovesTheFocusAlongTheChain) {
  igSmartPointer<qenUIHandler> handler = qenUIHandler::_instantiateRef();
  auto form = uitreetest::makeNode("form", 0, 0, 400, 300, _root.get());
  form->setHandler(handler.get());
  std::vector<igSmartPointer<qenUIEdit>> edits;
  for (const char* name : {"first", "hidden", "third"}) {
    auto edit = uitreetest::makeNode<qenUIEdit>(name, 0, 0, 200, 30, form.get());
    edit->setFontObject(_font.get());
    edit->setNonlocalizedText(w(u"text"));
    edits.push_back(edit);
  }
  edits[0]->setTabNext("hidden");
  edits[1]->setTabNext("third");
  edits[1]->setState(VISIBLE, false);
  edits[2]->setTabNext("first");
  ASSERT_TRUE(qenUIObjectManager::setFocus(edits[0].get(), false, false));
  send(*edits[0], ch(9));
  EXPECT_EQ(qenUIObjectManager::getFocus(), edits[2].get()) << "the hidden field is passed over";
  EXPECT_EQ(edits[2]->getSelStart(), 0);
  EXPECT_EQ(edits[2]->getSelEnd(), 4) << "a single line's text is selected";

  // A chain that comes back to the start stops quietly.
  edits[0]->setTabNext("hidden");
  edits[1]->setTabNext("first");
  ASSERT_TRUE(qenUIObjectManager::setFocus(edits[0].get(), false, false));
  edits[0]->doTabNext();
  EXPECT_EQ(qenUIObjectManager::getFocus(), edits[0].get());
  EXPECT_FALSE(LogCapture::contains("infinite loop"));

  // Unfocusable fields naming each other without end.
  edits[1]->setTabNext("third");
  edits[2]->setTabNext("hidden");
  edits[2]->setState(VISIBLE, false);
  edits[0]->doTabNext();
  EXPECT_EQ(qenUIObjectManager::getFocus(), edits[0].get());
  EXPECT_TRUE(LogCapture::contains("doTabNext: UI object first next tab hidden encountered infinite loop"))
      << LogCapture::dump();

  // A name nothing answers to.
  edits[0]->setTabNext("nowhere");
  EXPECT_EQ(edits[0]->findTabNextObject(), nullptr);
  EXPECT_TRUE(LogCapture::contains("findTabNextObject: UI object first cannot find next tab nowhere"));
}

TEST_F(UIEditTest, OnlyEditingKeysAreWanted) {
  struct Case {
    uint32_t key;
    bool control, alt, wanted;
  };
  const Case cases[] = {
      {'a', false, false, true}, {112, false, false, false}, {135, false, false, false},
      {136, false, false, true}, {3, true, false, true},     {22, true, false, true},
      {24, false, true, true},   {'C', true, false, false},  {'a', false, true, false},
  };
  auto edit = focusedEdit(u"");
  for (const Case& c : cases)
    EXPECT_EQ(edit->wantKey(c.key, false, c.control, c.alt), c.wanted) << c.key << " " << c.control << c.alt;
  EXPECT_EQ(qenUIEdit::getEditKey(EDIT_COPY), 3);
  EXPECT_EQ(qenUIEdit::getEditKey(EDIT_PASTE), 22);
  EXPECT_EQ(qenUIEdit::getEditKey(EDIT_CUT), 24);
}

TEST_F(UIEditTest, ClassShapes) {
  expectFieldShape(
      {&qenUIEdit::getClassMetaSafe,
       "qenUIEdit",
       "qenUIText",
       false,
       {refField("_caret", "qenUIObject", "construct counted"),
        refField("_selRects", "qenUIObjectList", "construct counted"), "_caretPos:igShortMetaField =0",
        "_caretPhysicalPos:igVec2fMetaField", "_selStart:igShortMetaField =0", "_selEnd:igShortMetaField =0",
        "_bDragging:igBoolMetaField =false", "_scrollPos:igIntMetaField =0", "_tabNext:igStringMetaField",
        "_displayChar:igUnsignedShortMetaField =0", refField("_displayString", "igUnsignedShortList", "counted"),
        "_isPassword:igBoolMetaField =false", refField("_inputHandler", "qenUIEditInputHandler", "counted")},
       {"_canGetFocus:igBoolMetaField =true", "_hAlign:igEnumMetaField =LEFT", "_vAlign:igEnumMetaField =TOP"}});
  expectFieldShape({&qenUIEditInputHandler::getClassMetaSafe, "qenUIEditInputHandler", "igObject", true, {}, {}});
  for (auto meta : {&qenUIEditInputHandlerAlpha::getClassMetaSafe, &qenUIEditInputHandlerAlphaNumeric::getClassMetaSafe,
                    &qenUIEditInputHandlerCyrillic::getClassMetaSafe, &qenUIEditInputHandlerNumeric::getClassMetaSafe})
    expectFieldShape({meta, meta()->getName(), "qenUIEditInputHandler", false, {}, {}});
}

}  // namespace uiEditTest
