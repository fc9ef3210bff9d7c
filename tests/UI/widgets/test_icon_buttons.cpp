#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/text/qenString.h"
#include "UI/commands/qenCheckResults.h"
#include "UI/commands/qenCommandLineBinding.h"
#include "UI/commands/qenCommandReference.h"
#include "UI/core/qenUIConfig.h"
#include "UI/core/qenUIMessages.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/widgets/qenUIButton.h"
#include "tests/UI/text/FontTestSupport.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/UI/widgets/WidgetTestSupport.h"

namespace Zez::Qen {

// What the commands under test answer, by parameter, and what they did, in order.
struct IconButtonTestCheck {
  CommandStatus status = CommandStatus::Ready;
  float progress = 1.0f;
  int32_t count = -1;
};
std::map<std::string, IconButtonTestCheck> g_iconButtonTestChecks;
std::vector<std::string> g_iconButtonTestEvents;

class qenUIIconButtonTestCommand : public qenCommandLineBinding {
  IG_DECLARE_CLASS(qenUIIconButtonTestCommand, qenCommandLineBinding)

 public:
  void runCheck(const char* args, qenCheckResults* results, qenCommandContext* /*context*/) override {
    const IconButtonTestCheck& check = g_iconButtonTestChecks[args ? args : ""];
    results->setResult(check.status);
    results->setProgress(check.progress);
    results->setCount(check.count);
    results->appendIcon((std::string("icon_") + (args ? args : "")).c_str());
  }
  using qenCommandLineBinding::runCheck;
  void runCommand(const char* args, qenCommandContext* /*context*/) override {
    g_iconButtonTestEvents.push_back(std::string("run ") + (args ? args : ""));
  }
  using qenCommandLineBinding::runCommand;
  void failCommand(const char* args) override {
    g_iconButtonTestEvents.push_back(std::string("fail ") + (args ? args : ""));
  }
};
IG_IMPLEMENT_CLASS(qenUIIconButtonTestCommand, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUIIconButtonTestCommand)

class qenUIIconButtonTestReceiver : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenUIIconButtonTestReceiver, qenMessageReceiver)

 public:
  void messageHandler(qenMessage* message) override {
    if (auto* automatic = qenMsgUIIconButtonSetToAuto::dynamicCast(message))
      g_iconButtonTestEvents.push_back(std::string("auto ") + automatic->getIconButton()->getName());
  }
};
IG_IMPLEMENT_CLASS(qenUIIconButtonTestReceiver, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUIIconButtonTestReceiver)

}  // namespace Zez::Qen

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace iconButtonsTest {

// Image names are kept in upper case; the layouts name them in lower case.
std::string imageOf(const qenUIObject* object) {
  std::string name = object ? object->getImageName() : "(none)";
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}
bool shown(const qenUIObject* object) { return object && object->getState(VISIBLE); }
std::string textOf(const qenUIText* text) { return text ? qenUnicodeToMBCS(text->getText()) : "(none)"; }

// A UI manager (for its configuration), the images the button shows and a messenger that hears
// the switch to automatic firing; all put back afterwards.
class IconButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    g_iconButtonTestChecks.clear();
    g_iconButtonTestEvents.clear();
    for (const char* name : {"icon_32_back", "icon_skillinuse", "icon_skillrecharged", "icon_nextaction",
                             "icon_autoaction", "icon_fire", "icon_sail"})
      textures.addImage(name, 32, 32);
    for (int frame = 1; frame <= 16; ++frame) {
      char name[16];
      std::snprintf(name, sizeof name, "reset_%03d", frame);
      textures.addImage(name, 32, 32);
    }
    _previousMessenger = qenGetMessenger();
    _messenger = qenMessenger::_instantiateRef();
    qenRegisterMessenger(_messenger.get());
    _receiver = qenUIIconButtonTestReceiver::_instantiateRef();
    _messenger->registerReceiver(_receiver.get(), qenMsgUIIconButtonSetToAuto::getClassMetaSafe());
  }
  void TearDown() override {
    _messenger->unregisterReceiver(_receiver.get());
    qenRegisterMessenger(_previousMessenger.get());
    g_iconButtonTestChecks.clear();
    g_iconButtonTestEvents.clear();
  }

  static igSmartPointer<qenUIIconButton> button(const char* name, const char* param = nullptr) {
    auto icon = igSmartPointer<qenUIIconButton>::adopt(qenUIIconButton::_instantiate());
    icon->setName(name);
    if (param) {
      igSmartPointer<qenCommandReference> reference = qenCommandReference::_instantiateRef();
      igSmartPointer<qenUIIconButtonTestCommand> binding = qenUIIconButtonTestCommand::_instantiateRef();
      binding->setName("testcmd");
      reference->setCommand(binding.get());
      reference->setParam(param);
      icon->setCommand(reference.get());
    }
    return icon;
  }
  static void answer(const char* param, CommandStatus status, float progress = 1.0f, int32_t count = -1) {
    g_iconButtonTestChecks[param] = {status, progress, count};
  }
  qenUIConfig& config() { return *manager->getConfig(); }

  uitreetest::ManagerScope manager;
  widgettest::TextureScope textures;

 private:
  igSmartPointer<qenMessenger> _previousMessenger;
  igSmartPointer<qenMessenger> _messenger;
  igSmartPointer<qenUIIconButtonTestReceiver> _receiver;
};

TEST_F(IconButtons, InstantiationAddsTheOverlays) {
  auto icon = button("icon");
  EXPECT_EQ(icon->getBaseWidth(), 32);
  EXPECT_EQ(icon->getBaseHeight(), 32);
  struct Child {
    qenUIObject* object;
    const char* image;
    int z;
    bool visible;
  };
  const Child children[] = {{icon->getHighlight(), "icon_skillinuse", 8, false},
                            {icon->getProgressOverlay(), "reset_001", 10, true},
                            {icon->getCountText(), "", 9, false},
                            {icon->getPing(), "icon_skillrecharged", 15, false},
                            {icon->getActivateTypeIcon(), "icon_nextaction", 11, false}};
  ASSERT_EQ(icon->getChildCount(), 5);
  for (int i = 0; i < 5; ++i) {
    const Child& child = children[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(child.object->getParent(), icon.get());
    EXPECT_EQ(imageOf(child.object), child.image);
    EXPECT_EQ(child.object->getZOrder(), child.z);
    EXPECT_EQ(shown(child.object), child.visible);
    EXPECT_TRUE(child.object->getDropThrough());
  }
  EXPECT_EQ(icon->getProgressOverlay()->getColor(), 0xA5000000u);
  EXPECT_EQ(icon->getCountText()->getHAlign(), RIGHT);
  EXPECT_EQ(icon->getCountText()->getWidth(), 32);
}

TEST_F(IconButtons, TheCountSitsAtTheBottomInItsFont) {
  fontTestSupport::FontManagerScope fonts;
  fonts.add(fontTestSupport::fixedStepFont("arial10").get());
  auto icon = button("icon");
  const qenUIText* count = icon->getCountText();
  ASSERT_GT(count->getTextHeight(), 0);
  EXPECT_EQ(count->getY(), 32 - count->getTextHeight() - 2);
  EXPECT_EQ(count->getHeight(), count->getTextHeight());
  EXPECT_EQ(count->getWidth(), 32);
}

TEST_F(IconButtons, WithoutACommandTheButtonIsBareAndDisabled) {
  auto icon = button("icon");
  icon->getHighlight()->setState(VISIBLE, true);
  icon->getCountText()->setState(VISIBLE, true);
  icon->update();
  EXPECT_EQ(imageOf(icon.get()), "icon_32_back");
  EXPECT_FALSE(icon->getState(ENABLED));
  EXPECT_FALSE(shown(icon->getProgressOverlay()));
  EXPECT_FALSE(shown(icon->getHighlight()));
  EXPECT_FALSE(shown(icon->getCountText()));
  icon->setDragable(true);
  EXPECT_FALSE(icon->getDragable());
  auto bound = button("bound", "fire");
  bound->setDragable(true);
  EXPECT_TRUE(bound->getDragable());
}

TEST_F(IconButtons, ProgressPicksOneOfSixteenFrames) {
  auto icon = button("icon");
  struct Case {
    float fraction;
    const char* frame;  // null: hidden
  } const cases[] = {{0.5f, "reset_009"},    {0.0f, "reset_016"},  {-3.0f, "reset_016"},
                     {0.01f, "reset_016"},   {0.99f, "reset_001"}, {0.25f, "reset_013"},
                     {0.9375f, "reset_002"}, {1.0f, nullptr},      {7.0f, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fraction);
    icon->showProgress(c.fraction);
    EXPECT_EQ(shown(icon->getProgressOverlay()), c.frame != nullptr);
    if (c.frame) EXPECT_EQ(imageOf(icon->getProgressOverlay()), c.frame);
  }
}

TEST_F(IconButtons, ARefreshShowsTheCheck) {
  struct Case {
    CommandStatus status;
    float progress;
    int32_t count;
    uint32_t colour;
    const char* frame;  // null: no overlay
    bool highlight;
    const char* count_;  // null: hidden
  } const cases[] = {
      {CommandStatus::Ready, 0.5f, -1, 0xFFFFFFFFu, nullptr, false, nullptr},
      {CommandStatus::Attract, 0.5f, 0, 0xFFFFFFFFu, nullptr, true, "0"},
      {CommandStatus::Recharging, 0.5f, 12, 0xFF999999u, "reset_009", false, "12"},
      {CommandStatus::Disabled, 0.0f, -1, 0xFF999999u, "reset_016", false, nullptr},
      {CommandStatus::Invalid, 0.99f, 2147483647, 0xFF999999u, "reset_001", false, "2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    auto icon = button("icon", "fire");
    answer("fire", c.status, c.progress, c.count);
    icon->update();
    EXPECT_TRUE(icon->getState(ENABLED));  // clickable whatever the check says
    EXPECT_EQ(imageOf(icon.get()), "icon_fire");
    for (BUTTONAPPEARANCE appearance : {APPEARANCE_NORMAL, APPEARANCE_HIGHLIGHT})
      EXPECT_EQ(icon->getAppearanceState(appearance)->getColor(), c.colour);
    EXPECT_EQ(shown(icon->getProgressOverlay()), c.frame != nullptr);
    if (c.frame) EXPECT_EQ(imageOf(icon->getProgressOverlay()), c.frame);
    EXPECT_EQ(shown(icon->getHighlight()), c.highlight);
    EXPECT_EQ(shown(icon->getCountText()), c.count_ != nullptr);
    if (c.count_) EXPECT_EQ(textOf(icon->getCountText()), c.count_);
    EXPECT_EQ(icon->_lastResults->getResult(), c.status);
  }
}

TEST_F(IconButtons, ThePingPlaysOnlyWhenRechargingEnds) {
  struct Step {
    CommandStatus status;
    bool ping;
  } const steps[] = {{CommandStatus::Recharging, false}, {CommandStatus::Ready, true},
                     {CommandStatus::Ready, false},      {CommandStatus::Recharging, false},
                     {CommandStatus::Recharging, false}, {CommandStatus::Attract, true},
                     {CommandStatus::Disabled, false},   {CommandStatus::Ready, false},
                     {CommandStatus::Invalid, false},    {CommandStatus::Attract, false}};
  auto icon = button("icon", "fire");
  int step = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(step++);
    icon->getPing()->setState(VISIBLE, false);
    answer("fire", s.status, 0.5f);
    icon->update();
    EXPECT_EQ(shown(icon->getPing()), s.ping);
  }
  EXPECT_TRUE(g_iconButtonTestEvents.empty());
}

TEST_F(IconButtons, AClickOnACommandNotReadyWaitsForItOnce) {
  auto icon = button("icon", "fire");
  answer("fire", CommandStatus::Recharging, 0.5f);
  icon->update();
  icon->onClick(0);
  EXPECT_EQ(icon->getActivationType(), AT_NEXT);
  EXPECT_EQ(qenUIIconButton::getNextButton(), icon.get());
  EXPECT_TRUE(shown(icon->getActivateTypeIcon()));
  EXPECT_EQ(imageOf(icon->getActivateTypeIcon()), "icon_nextaction");
  EXPECT_EQ(g_iconButtonTestEvents, (std::vector<std::string>{"fail fire"}));

  g_iconButtonTestEvents.clear();
  icon->update();  // still recharging: nothing
  answer("fire", CommandStatus::Ready);
  icon->update();  // fires and leaves the mode
  icon->update();  // ready again: nothing more
  EXPECT_EQ(g_iconButtonTestEvents, (std::vector<std::string>{"run fire"}));
  EXPECT_EQ(icon->getActivationType(), AT_NONE);
  EXPECT_EQ(qenUIIconButton::getNextButton(), nullptr);
  EXPECT_FALSE(shown(icon->getActivateTypeIcon()));
}

TEST_F(IconButtons, OneButtonWaitsAtATime) {
  auto first = button("first", "fire");
  auto second = button("second", "sail");
  answer("fire", CommandStatus::Recharging, 0.5f);
  answer("sail", CommandStatus::Disabled);
  first->onClick(0);
  second->onClick(0);
  EXPECT_EQ(first->getActivationType(), AT_NONE);
  EXPECT_FALSE(shown(first->getActivateTypeIcon()));
  EXPECT_EQ(second->getActivationType(), AT_NEXT);
  EXPECT_EQ(qenUIIconButton::getNextButton(), second.get());
  // A ready click elsewhere drops the waiting one.
  answer("fire", CommandStatus::Ready);
  first->onClick(0);
  EXPECT_EQ(second->getActivationType(), AT_NONE);
  EXPECT_EQ(qenUIIconButton::getNextButton(), nullptr);
  EXPECT_EQ(g_iconButtonTestEvents, (std::vector<std::string>{"fail fire", "fail sail", "run fire"}));
}

TEST_F(IconButtons, ReleasingTheWaitingButtonForgetsIt) {
  auto icon = button("icon", "fire");
  answer("fire", CommandStatus::Recharging, 0.5f);
  icon->onClick(0);
  ASSERT_EQ(qenUIIconButton::getNextButton(), icon.get());
  icon = nullptr;
  EXPECT_EQ(qenUIIconButton::getNextButton(), nullptr);
}

TEST_F(IconButtons, WithoutNextActivationAClickOnlyReportsTheFailure) {
  config()._enableNextButtonActivation = false;
  auto icon = button("icon", "fire");
  answer("fire", CommandStatus::Recharging, 0.5f);
  EXPECT_FALSE(icon->onClick(0));
  EXPECT_EQ(icon->getActivationType(), AT_NONE);
  EXPECT_EQ(qenUIIconButton::getNextButton(), nullptr);
  EXPECT_EQ(g_iconButtonTestEvents, (std::vector<std::string>{"fail fire"}));
}

TEST_F(IconButtons, ControlClickTogglesAutomaticFiring) {
  auto icon = button("icon", "fire");
  answer("fire", CommandStatus::Recharging, 0.5f);
  icon->onClick(0);  // waiting first: Control-click takes it out of that mode
  EXPECT_FALSE(icon->onClick(1));
  EXPECT_EQ(icon->getActivationType(), AT_AUTO);
  EXPECT_EQ(qenUIIconButton::getNextButton(), nullptr);
  EXPECT_EQ(imageOf(icon->getActivateTypeIcon()), "icon_autoaction");
  EXPECT_TRUE(shown(icon->getActivateTypeIcon()));

  icon->update();
  answer("fire", CommandStatus::Ready);
  icon->update();
  icon->update();
  EXPECT_EQ(icon->getActivationType(), AT_AUTO);
  EXPECT_EQ(g_iconButtonTestEvents, (std::vector<std::string>{"fail fire", "auto icon", "run fire", "run fire"}));

  // Leaving works even where automatic firing can no longer be switched on.
  config()._enableAutoButtonActivation = false;
  icon->onClick(1 | 4);  // Control with Shift still toggles
  EXPECT_EQ(icon->getActivationType(), AT_NONE);
  EXPECT_FALSE(shown(icon->getActivateTypeIcon()));
  icon->onClick(1);
  EXPECT_EQ(icon->getActivationType(), AT_NONE);
  EXPECT_EQ(g_iconButtonTestEvents.size(), 4u);  // nothing ran or failed on the way
}

TEST_F(IconButtons, AnAutomaticClickLetsTheWaitingButtonGoFirst) {
  auto waiting = button("waiting", "sail");
  auto automatic = button("automatic", "fire");
  answer("sail", CommandStatus::Recharging, 0.5f);
  waiting->onClick(0);
  automatic->setActivationType(AT_AUTO);
  g_iconButtonTestEvents.clear();
  answer("sail", CommandStatus::Ready);
  answer("fire", CommandStatus::Ready);
  automatic->update();
  EXPECT_EQ(g_iconButtonTestEvents, (std::vector<std::string>{"run sail", "run fire"}));
  EXPECT_EQ(waiting->getActivationType(), AT_NONE);
  EXPECT_EQ(automatic->getActivationType(), AT_AUTO);
}

TEST_F(IconButtons, AnyModeValueIsStored) {
  auto icon = button("icon");
  icon->setActivationType(static_cast<ActivationType>(7));
  EXPECT_EQ(static_cast<int>(icon->getActivationType()), 7);
  EXPECT_EQ(qenUIIconButton::getNextButton(), nullptr);
}

}  // namespace iconButtonsTest
