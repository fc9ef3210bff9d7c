// The UI manager's key bindings at work: the per-frame pass over the buffered keyboard (modifier
// order, hold times, held keys), mouse-button bindings, focus loss, and the binding files with
// their version rule and the player's saved keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "NetBase/util/GamePaths.h"
#include "UI/UILibrary.h"
#include "UI/core/qenKeyBinding.h"
#include "UI/core/qenUIObjectManager.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/BufferedKeyboard.h"
#include "platform/os/Keyboard.h"
#include "platform/window/WindowServices.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// Records the held times it is run with.
class qenUITestHoldAction : public qenUIAction {
  IG_DECLARE_CLASS(qenUITestHoldAction, qenUIAction)

 public:
  void doIt(float value) override { values.push_back(value); }
  std::vector<float> values;
};
IG_IMPLEMENT_CLASS(qenUITestHoldAction, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestHoldAction)

// A focusable object that wants the A key for itself.
class qenUITestKeyEdit : public qenUIObject {
  IG_DECLARE_CLASS(qenUITestKeyEdit, qenUIObject)

 public:
  bool wantKey(uint32_t key, bool, bool, bool) const override { return key == 'A'; }
};
IG_IMPLEMENT_CLASS(qenUITestKeyEdit, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestKeyEdit)

namespace keyBindingPassesTest {

constexpr uint8_t kScanShift = 42;
constexpr uint8_t kScanControl = 29;
constexpr uint8_t kScanA = 30;
constexpr int16_t kVkA = 'A';

using Lines = std::vector<std::pair<std::string, CommandSource>>;
Lines g_lines;
void recordLine(const char* line, CommandSource source) { g_lines.emplace_back(line, source); }

// A registered manager with its keyboard device acquired in the foreground, a fixed tick clock,
// the command runner recording the lines, and the game path in a temporary folder.
class KeyBindingPasses : public ::testing::Test {
 protected:
  void SetUp() override {
    uilib_arkRegister();
    g_lines.clear();
    qplat::resetKeyboardState();
    qplat::resetWindowServices();
    qplat::setTickSource([] { return s_tick; });
    _previousRunner = qenUIObjectManager::getKeyCommandRunner();
    qenUIObjectManager::setKeyCommandRunner(&recordLine);
    _previousLanguage = qenStringKeyManager::getLanguage();
    ASSERT_TRUE(manager->initializeDirectInput(nullptr));
    keyboard()->focusChanged(true);
    keyboard()->Acquire();
  }
  void TearDown() override {
    manager->releaseDirectInput();
    qenStringKeyManager::useLanguage(_previousLanguage);
    qenUIObjectManager::setKeyCommandRunner(_previousRunner);
    qplat::setTickSource({});
    qplat::resetKeyboardState();
    qplat::resetWindowServices();
    g_lines.clear();
  }

  qplat::BufferedKeyboard* keyboard() const { return static_cast<qplat::BufferedKeyboard*>(manager->_keyboardDevice); }
  void key(uint8_t scan, bool down, uint32_t stamp) { keyboard()->keyEvent(scan, down, stamp); }
  bool frame(uint32_t now) {
    s_tick = now;
    return manager->processHotKeys(0.0);
  }

  qenCommandKeyBinding* bind(const char* name, int16_t vk, int16_t mods, const char* press, const char* unpress) {
    igSmartPointer<qenCommandKeyBinding> binding = qenCommandKeyBinding::_instantiateRef();
    binding->setName(name);
    binding->setKey(vk);
    binding->setModifiers(mods);
    binding->setPressCommand(press);
    binding->setUnpressCommand(unpress);
    manager->getHotKeyList()->append(binding.get());
    return binding.get();
  }
  qenUITestHoldAction* bindHold(int16_t vk) {
    igSmartPointer<qenActionHoldKeyBinding> binding = qenActionHoldKeyBinding::_instantiateRef();
    binding->setName("Hold");
    binding->setKey(vk);
    binding->setIgnoreModifiers(true);
    igSmartPointer<qenUITestHoldAction> action = qenUITestHoldAction::_instantiateRef();
    binding->setAction(action.get());
    manager->getHotKeyList()->append(binding.get());
    return action.get();
  }
  void clearKeys() {
    for (int32_t vk = 0; vk < qenUIObjectManager::kKeyStateCount; ++vk) *manager->getKeyRecord(vk) = {};
    while (manager->getHotKeyList()->getCount() > 0) manager->getHotKeyList()->remove(0);
  }

  static inline uint32_t s_tick = 0;
  LogCapture log;
  TempDir dir;
  GamePathScope game{dir.path()};
  MetaMapScope metaMap;
  uitreetest::ManagerScope manager;

 private:
  qenUIObjectManager::KeyCommandRunner _previousRunner = nullptr;
  qenEnums::QENLANGUAGE _previousLanguage = qenEnums::QENLANG_UNKNOWN;
};

// A Shift binding fires for Shift+A only; the "any" word and an ignoring binding fire for both.
// Shift and A pressed in one frame fire the Shift binding whatever their order in the buffer.
TEST_F(KeyBindingPasses, ModifiersDecideWhichBindingsFire) {
  struct Case {
    const char* what;
    int16_t mods;
    bool ignore;
    bool shiftFirst;
    bool withShift;
    bool fires;
  };
  const Case cases[] = {
      {"shift binding, shift then A", qenKeyBinding::kShift, false, true, true, true},
      {"shift binding, A then shift in one frame", qenKeyBinding::kShift, false, false, true, true},
      {"shift binding, A alone", qenKeyBinding::kShift, false, true, false, false},
      {"plain binding, shift+A", 0, false, true, true, false},
      {"any binding, A alone", qenKeyBinding::kAnyModifiers, false, true, false, true},
      {"any binding, shift+A", qenKeyBinding::kAnyModifiers, false, false, true, true},
      {"ignoring binding, shift+A", qenKeyBinding::kControl, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearKeys();
    g_lines.clear();
    qenCommandKeyBinding* binding = bind("Fire", kVkA, c.mods, "/fire", "");
    binding->setIgnoreModifiers(c.ignore);
    if (c.withShift && c.shiftFirst) key(kScanShift, true, 100);
    key(kScanA, true, 101);
    if (c.withShift && !c.shiftFirst) key(kScanShift, true, 102);
    ASSERT_TRUE(frame(110));
    EXPECT_EQ(g_lines, (c.fires ? Lines{{"/fire", CmdFromHotkey}} : Lines{}));
  }
}

// Releasing Shift before the key of a Shift binding sends no release; releasing the key with
// Shift still down does.
TEST_F(KeyBindingPasses, AShiftBindingReleasesOnlyWhileShiftIsDown) {
  bind("Zoom", kVkA, qenKeyBinding::kShift, "/zoom in", "/zoom out");
  key(kScanShift, true, 100);
  key(kScanA, true, 100);
  frame(100);
  key(kScanShift, false, 150);
  frame(150);
  key(kScanA, false, 200);
  frame(200);
  EXPECT_EQ(g_lines, (Lines{{"/zoom in", CmdFromHotkey}}));

  g_lines.clear();
  key(kScanShift, true, 300);
  key(kScanA, true, 300);
  frame(300);
  key(kScanA, false, 350);
  frame(350);
  EXPECT_EQ(g_lines, (Lines{{"/zoom in", CmdFromHotkey}, {"/zoom out", CmdFromHotkeyUnpress}}));
}

// A held key reports the time since the previous frame every frame (across the tick counter's
// wrap), and 0 on release; Control held with it does not matter to an ignoring binding.
TEST_F(KeyBindingPasses, HeldKeysReportTheTimeSinceThePreviousFrame) {
  qenUITestHoldAction* action = bindHold(kVkA);
  const uint32_t start = 0xFFFFFFA0u;
  key(kScanA, true, start);
  frame(start);
  EXPECT_TRUE(action->values.empty());
  frame(start + 100);  // wraps to 4
  key(kScanControl, true, start + 200);
  frame(start + 350);
  key(kScanA, false, start + 400);
  frame(start + 400);
  ASSERT_EQ(action->values.size(), 3u);
  EXPECT_FLOAT_EQ(action->values[0], 0.1f);
  EXPECT_FLOAT_EQ(action->values[1], 0.25f);
  EXPECT_EQ(action->values[2], 0.0f);
  frame(start + 500);
  EXPECT_EQ(action->values.size(), 3u);
}

// Switching away while holding bound keys releases them at once; nothing fires afterwards.
TEST_F(KeyBindingPasses, FocusLossReleasesHeldBindings) {
  bind("Sail", kVkA, 0, "/sail", "/stop");
  qenUITestHoldAction* action = bindHold(kVkA);
  key(kScanA, true, 100);
  frame(100);
  s_tick = 180;
  manager->processKeysOnLoseFocus();
  EXPECT_EQ(g_lines, (Lines{{"/sail", CmdFromHotkey}, {"/stop", CmdFromHotkeyUnpress}}));
  EXPECT_EQ(action->values, std::vector<float>{0.0f});
  EXPECT_FALSE(manager->isKeyDown(kVkA));
  EXPECT_EQ(manager->getKeyRecord(kVkA)->dwTimeStamp, 180u);
  frame(200);
  EXPECT_EQ(g_lines.size(), 2u);
}

// Keys stay in the buffer while the window is in the background or bindings are off; an edit
// with the focus that wants a key keeps it from the bindings.
TEST_F(KeyBindingPasses, NothingFiresInTheBackgroundWhileDisabledOrForAFocusedEdit) {
  bind("Fire", kVkA, 0, "/fire", "");
  key(kScanA, true, 100);
  int other = 0;
  qplat::setForegroundWindow(&other);
  EXPECT_FALSE(frame(100));
  qplat::setForegroundWindow(nullptr);
  manager->setHotKeysEnabled(false);
  EXPECT_FALSE(frame(100));
  EXPECT_TRUE(g_lines.empty());
  manager->setHotKeysEnabled(true);
  EXPECT_TRUE(frame(100));
  EXPECT_EQ(g_lines, (Lines{{"/fire", CmdFromHotkey}}));

  g_lines.clear();
  key(kScanA, false, 150);
  frame(150);
  igSmartPointer<qenUITestKeyEdit> edit = qenUITestKeyEdit::_instantiateRef();
  edit->setCanGetFocus(true);
  manager->addUIObject(edit.get());
  ASSERT_TRUE(qenUIObjectManager::setFocus(edit.get(), true, false));
  key(kScanA, true, 200);
  frame(200);
  EXPECT_TRUE(g_lines.empty());
  qenUIObjectManager::setFocus(nullptr, false, true);
}

// More events than the buffer holds: the overflow is logged and the events read are handled.
TEST_F(KeyBindingPasses, ABufferOverflowIsLoggedAndTheFrameGoesOn) {
  bind("Fire", kVkA, 0, "/fire", "");
  for (int i = 0; i < 17; ++i) {
    key(kScanA, true, 100 + i);
    key(kScanA, false, 100 + i);
  }
  EXPECT_TRUE(frame(200));
  EXPECT_TRUE(LogCapture::contains("losing buffered input data - might want to increase the buffer size"));
  EXPECT_EQ(g_lines.size(), 16u);
}

// Mouse buttons reach their bindings from the window procedure, not through the hold pass.
TEST_F(KeyBindingPasses, MouseButtonsPressAndReleaseTheirBindings) {
  bind("Look", 2, 0, "/look", "/unlook");
  manager->processMouseKeyBinding(2, true, 0, 0, 500);
  EXPECT_TRUE(manager->isKeyDown(2));
  EXPECT_TRUE(manager->isCommandKeyPressed("/LOOK"));
  EXPECT_FALSE(manager->isCommandKeyPressed("/unlook"));
  frame(700);
  manager->processMouseKeyBinding(2, false, 0, 0, 800);
  EXPECT_FALSE(manager->isKeyDown(2));
  EXPECT_EQ(manager->getKeyRecord(2)->dwTimeStamp, 800u);
  EXPECT_EQ(g_lines, (Lines{{"/look", CmdFromHotkey}, {"/unlook", CmdFromHotkeyUnpress}}));
  EXPECT_FALSE(manager->isCommandKeyPressed("/look"));
}

// --- files ------------------------------------------------------------------------------------

igSmartPointer<qenKeyBindList> defaults(int32_t version) {
  igSmartPointer<qenKeyBindList> list = qenKeyBindList::_instantiateRef();
  list->setVersion(version);
  const std::pair<const char*, int16_t> keys[] = {{"Fire", 'F'}, {"Jump", ' '}, {"Map", 'M'}};
  for (const auto& [name, vk] : keys) {
    igSmartPointer<qenCommandKeyBinding> binding = qenCommandKeyBinding::_instantiateRef();
    binding->setName(name);
    binding->setKey(vk);
    binding->setPressCommand("/x");
    list->append(binding.get());
  }
  return list;
}

class KeyBindingFiles : public KeyBindingPasses {
 protected:
  void SetUp() override {
    KeyBindingPasses::SetUp();
    qenStringKeyManager::useLanguage(qenEnums::QENLANG_FRENCH);
    std::filesystem::create_directories(dir.path() + "/data/client");
    ASSERT_TRUE(writeObjectToXML(defaults(4).get(), (dir.path() + "/data/client/keybind_default_en_us.xml").c_str()));
  }
  std::string userFile() const { return dir.path() + "/keybindings_fr_fr.xml"; }
  int16_t liveKey(const char* name) const {
    const int32_t at = manager->getHotKeyList()->findByName(name);
    return at < 0 ? -1 : manager->getHotKeyList()->get(at)->getKey();
  }
  igSmartPointer<qenSavedKeyBindingList> savedFile() const {
    igSmartPointer<igObject> read = readObjectFromXML(userFile().c_str(), false);
    return igSmartPointer<qenSavedKeyBindingList>(qenSavedKeyBindingList::dynamicCast(read.get()));
  }
};

// A language without a default file falls back to US English; without a user file the live list
// is a copy of the defaults, and saving then writes an empty list with the default version.
TEST_F(KeyBindingFiles, DefaultsFallBackToUSEnglishAndAnUnchangedSaveIsEmpty) {
  manager->initHotKeys("data\\client\\keybind_default", "keybindings");
  EXPECT_TRUE(LogCapture::contains("Cannot find language-specific default keybinding file: '" +
                                   std::string(GetGamePath()) + "\\data\\client\\keybind_default_fr_fr.xml'"));
  ASSERT_EQ(manager->getHotKeyList()->getCount(), 3);
  EXPECT_NE(manager->getHotKeyList()->get(0), manager->getDefaultHotKeyList()->get(0));
  EXPECT_EQ(liveKey("jump"), ' ');
  manager->storeHotKeys();
  igSmartPointer<qenSavedKeyBindingList> saved = savedFile();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->getVersion(), 4);
  EXPECT_EQ(saved->getCount(), 0);
}

// A binding rebound by the key screens (removed, then appended anew at the end of the live list)
// is saved by name and comes back on the next load. A saved name the defaults lack is logged
// and ignored.
TEST_F(KeyBindingFiles, AReplacedBindingSurvivesSaveAndLoad) {
  manager->initHotKeys("data\\client\\keybind_default", "keybindings");
  qenUIObjectManager::removeKeyBinding(manager->getHotKeyList()->get(0));
  igSmartPointer<qenCommandKeyBinding> fire = qenCommandKeyBinding::_instantiateRef();
  fire->setName("Fire");
  fire->setKey('G');
  fire->setModifiers(qenKeyBinding::kShift);
  qenUIObjectManager::appendKeyBinding(fire.get());
  ASSERT_EQ(manager->getHotKeyList()->get(2), fire.get());
  manager->getHotKeyList()->get(manager->getHotKeyList()->findByName("Map"))->setKey('N');
  manager->storeHotKeys();
  igSmartPointer<qenSavedKeyBindingList> saved = savedFile();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->getCount(), 2);

  manager->loadHotKeys(false);
  EXPECT_EQ(manager->getHotKeyList()->getCount(), 3);
  EXPECT_EQ(liveKey("Fire"), 'G');
  EXPECT_EQ(manager->getHotKeyList()->get(0)->getModifiers(), qenKeyBinding::kShift);
  EXPECT_EQ(liveKey("Map"), 'N');
  EXPECT_EQ(liveKey("Jump"), ' ');

  // Reset to the defaults leaves the user file alone.
  manager->loadHotKeys(true);
  EXPECT_EQ(liveKey("Fire"), 'F');

  igSmartPointer<qenSavedKeyBinding> stray = qenSavedKeyBinding::_instantiateRef();
  stray->setName("Dance");
  saved->append(stray.get());
  ASSERT_TRUE(writeObjectToXML(saved.get(), userFile().c_str()));
  manager->loadHotKeys(false);
  EXPECT_TRUE(LogCapture::contains("Saved key binding Dance not found.  Ignored."));
  EXPECT_EQ(liveKey("Fire"), 'G');
}

// A user file of another version is ignored and logged; the next save carries the default version.
TEST_F(KeyBindingFiles, AUserFileOfAnotherVersionIsIgnored) {
  igSmartPointer<qenSavedKeyBindingList> old = qenSavedKeyBindingList::_instantiateRef();
  old->setVersion(3);
  igSmartPointer<qenSavedKeyBinding> entry = qenSavedKeyBinding::_instantiateRef();
  entry->setName("Fire");
  entry->setKey('G');
  old->append(entry.get());
  ASSERT_TRUE(writeObjectToXML(old.get(), userFile().c_str()));
  manager->initHotKeys("data\\client\\keybind_default", "keybindings");
  EXPECT_TRUE(LogCapture::contains("Ignoring user keybind file.  Default version=4, user version=3."));
  EXPECT_EQ(liveKey("Fire"), 'F');
  manager->storeHotKeys();
  ASSERT_TRUE(savedFile());
  EXPECT_EQ(savedFile()->getVersion(), 4);
  EXPECT_EQ(savedFile()->getCount(), 0);
}

// Without a default file nothing works and the live list stays as it was.
TEST_F(KeyBindingFiles, AMissingDefaultFileLeavesTheLiveListAlone) {
  bind("Fire", kVkA, 0, "/fire", "");
  manager->initHotKeys("data\\client\\keybind_none", "keybindings");
  EXPECT_TRUE(LogCapture::contains("Unable to read default keybind file " + std::string(GetGamePath()) +
                                   "\\data\\client\\keybind_none_en_us.xml.  No keys will work."));
  EXPECT_EQ(manager->getHotKeyList()->getCount(), 1);
}

}  // namespace keyBindingPassesTest
}  // namespace Zez::Qen
