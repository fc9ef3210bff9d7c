#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "UI/commands/qenCheckResults.h"
#include "UI/commands/qenCommandReference.h"
#include "UI/core/qenUIHoverTextInfo.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIRenderer.h"
#include "UI/text/qenUIText.h"
#include "UI/tree/qenUIHoverText.h"
#include "UI/widgets/qenUIButton.h"
#include "platform/os/Keyboard.h"
#include "platform/window/WindowServices.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// A command whose check fills a title and an error line.
class qenUIHoverTestCommand : public qenCommandLineBinding {
  IG_DECLARE_CLASS(qenUIHoverTestCommand, qenCommandLineBinding)

 public:
  void runCheck(const char* /*args*/, qenCheckResults* results, qenCommandContext* /*context*/) override {
    results->setHoverText(HOVER_TEXT_TITLE, "Fire the guns", false);
    results->setHoverText(HOVER_TEXT_ERROR, "Out of powder", false);
  }
  using qenCommandLineBinding::runCheck;
};
IG_IMPLEMENT_CLASS(qenUIHoverTestCommand, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUIHoverTestCommand)

}  // namespace Zez::Qen

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace hoverTextTest {

using uitreetest::makeNode;

std::u16string text16(const uint16_t* text) {
  std::u16string out;
  while (text && *text) out.push_back(static_cast<char16_t>(*text++));
  return out;
}

const uint16_t* raw(const std::u16string& text) { return reinterpret_cast<const uint16_t*>(text.c_str()); }

// A UI manager of 1024 x 768 and an empty tooltip registry for one test; both put back after.
class HoverText : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedRegistry = qenUIHoverText::s_registry;
    qenUIHoverText::s_registry = nullptr;
    manager->getRenderer()->setWidth(1024);
    manager->getRenderer()->setHeight(768);
    LogCapture::clear();
  }
  void TearDown() override { qenUIHoverText::s_registry = _savedRegistry; }

  // A tooltip window named `name` with the given lines (16 pixels high, at y 6) and colours.
  igSmartPointer<qenUIObject> window(const char* name, const std::vector<std::string>& lines) {
    igSmartPointer<qenUIDefaultHoverText> handler = qenUIDefaultHoverText::_instantiateRef();
    auto root = makeNode(name, 0, 0, 200, 24);
    uint32_t colour = 0xFF000001u;
    for (const std::string& line : lines) {
      auto text = makeNode<qenUIText>(line.c_str(), 4, 6, 190, 16, root);
      text->setColor(colour++);
    }
    root->setHandler(handler.get());
    return root;
  }
  igSmartPointer<qenUIObject> defaultWindow(const std::vector<std::string>& lines) { return window("default", lines); }
  static std::vector<std::string> allLines() {
    std::vector<std::string> names;
    for (int32_t type = 0; type < HOVER_TEXT_MAX; ++type) names.push_back(qenUIDefaultHoverText::lineName(type));
    return names;
  }

  uitreetest::ManagerScope manager;
  LogCapture log;

 private:
  igSmartPointer<qenUIHoverTextList> _savedRegistry;
};

TEST_F(HoverText, LinesAreFoundByNameAndMissingOnesLogged) {
  auto root = defaultWindow({"TITLE", "item0", "listHeader", "error"});
  qenUIDefaultHoverText* tooltip = qenUIHoverText::getDefault();
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(qenUIHoverText::findByName(""), tooltip);
  EXPECT_EQ(qenUIHoverText::findByName(nullptr), tooltip);
  EXPECT_EQ(qenUIHoverText::findByName("DEFAULT"), tooltip);
  EXPECT_EQ(tooltip->getField(HOVER_TEXT_TITLE), root->getChild(0));
  EXPECT_EQ(tooltip->getField(HOVER_TEXT_ITEMLIST_START), root->getChild(1));
  EXPECT_EQ(tooltip->getField(HOVER_TEXT_ERROR), root->getChild(3));
  EXPECT_EQ(tooltip->getField(HOVER_TEXT_STATUS), nullptr);
  EXPECT_TRUE(
      LogCapture::contains("qenUIDefaultHoverText: Unable to find child for hover text type HOVER_TEXT_STATUS"));
  EXPECT_FALSE(
      LogCapture::contains("qenUIDefaultHoverText: Unable to find child for hover text type HOVER_TEXT_TITLE"));
  // Default colours come from the layout's lines; white where a line is missing.
  EXPECT_EQ(tooltip->_defaultColors[HOVER_COLOR_TITLE], 0xFF000001u);
  EXPECT_EQ(tooltip->_defaultColors[HOVER_COLOR_ITEMLIST], 0xFF000002u);
  EXPECT_EQ(tooltip->_defaultColors[HOVER_COLOR_LIST], 0xFF000003u);
  EXPECT_EQ(tooltip->_defaultColors[HOVER_COLOR_ERROR], 0xFF000004u);
  EXPECT_EQ(tooltip->_defaultColors[HOVER_COLOR_STATUS], 0xFFFFFFFFu);
  EXPECT_EQ(tooltip->_defaultColors[HOVER_COLOR_CUSTOM], 0xFFFFFFFFu);
  // Attaching cleared the tooltip.
  EXPECT_FALSE(root->getState(VISIBLE));
  EXPECT_FALSE(root->getChild(0)->getState(VISIBLE));
}

TEST_F(HoverText, ShowingOneTooltipHidesTheOthers) {
  auto plain = window("Plain", {});
  auto fancy = defaultWindow({"title"});
  qenUIHoverText* first = qenUIHoverText::findByName("plain");
  qenUIDefaultHoverText* second = qenUIHoverText::getDefault();
  ASSERT_NE(first, nullptr);
  const std::u16string hello = u"Hello";
  first->qenUIHoverText::show(nullptr);
  EXPECT_EQ(qenUIHoverText::getVisibleHoverText(), first);
  second->set(raw(hello));
  second->show(nullptr);
  EXPECT_FALSE(first->getVisibility());
  EXPECT_TRUE(second->getVisibility());
  EXPECT_EQ(qenUIHoverText::getVisibleHoverText(), second);
  qenUIHoverText::hideAll();
  EXPECT_EQ(qenUIHoverText::getVisibleHoverText(), nullptr);
  // A window that lets its tooltip go takes it out of the registry.
  EXPECT_EQ(qenUIHoverText::s_registry->getCount(), 2);
  plain->setHandler(nullptr);
  EXPECT_EQ(qenUIHoverText::findByName("plain"), nullptr);
  EXPECT_EQ(qenUIHoverText::s_registry->getCount(), 1);
  qenUIHoverText::cleanup();
  EXPECT_EQ(qenUIHoverText::getDefault(), nullptr);
}

TEST_F(HoverText, AnEmptyTooltipIsNotShown) {
  auto root = defaultWindow(allLines());
  qenUIDefaultHoverText* tooltip = qenUIHoverText::getDefault();
  tooltip->show(nullptr);
  EXPECT_FALSE(tooltip->getVisibility());
}

TEST_F(HoverText, SectionsStartWithAGapOnlyAfterAVisibleLine) {
  auto root = defaultWindow(allLines());
  qenUIDefaultHoverText* tooltip = qenUIHoverText::getDefault();
  struct Case {
    std::vector<int32_t> visible;
    std::vector<int32_t> ys;  // of the visible lines, in order
    int32_t height;
  };
  const Case cases[] = {
      {{HOVER_TEXT_TITLE, HOVER_TEXT_ITEMLIST_START}, {6, 28}, 50},
      {{HOVER_TEXT_TITLE, HOVER_TEXT_ITEMLIST_START, HOVER_TEXT_ITEMLIST_START + 1}, {6, 28, 44}, 66},
      {{HOVER_TEXT_ITEMLIST_START, HOVER_TEXT_LIST_HEADER}, {6, 28}, 50},  // no gap before the first
      {{HOVER_TEXT_TITLE, HOVER_TEXT_STATUS, HOVER_TEXT_DESCRIPTION, HOVER_TEXT_ERROR}, {6, 22, 44, 66}, 88},
      {{HOVER_TEXT_LIST_BASE, HOVER_TEXT_LIST_BASE + 1}, {6, 22}, 44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    tooltip->clear();
    for (int32_t type : c.visible) tooltip->getField(type)->setState(VISIBLE, true);
    EXPECT_TRUE(tooltip->fixChildren());
    for (size_t i = 0; i < c.visible.size(); ++i) EXPECT_EQ(tooltip->getField(c.visible[i])->getY(), c.ys[i]) << i;
    EXPECT_EQ(root->getHeight(), c.height);
  }
  tooltip->clear();
  EXPECT_FALSE(tooltip->fixChildren());
}

TEST_F(HoverText, TooltipsSitBesideTheCursorAndStayOnTheScreen) {
  auto root = defaultWindow({"title"});
  qenUIDefaultHoverText* tooltip = qenUIHoverText::getDefault();
  // Cursor 32 x 32, screen 1024 x 768.
  struct Case {
    int32_t mx, my, w, h;
    int32_t x, y;
  };
  const Case cases[] = {
      {100, 100, 200, 100, 132, 132},   // below and right of the cursor
      {100, 718, 200, 200, 132, 518},   // 50 above the bottom: above the cursor
      {900, 100, 200, 100, 700, 132},   // near the right edge: left of the cursor
      {1000, 740, 200, 100, 800, 640},  // bottom right corner: both flipped
      {500, 500, 1000, 800, 532, -32},  // too tall, lower half: pinned to the bottom, not flipped
      {500, 100, 1000, 800, 532, 0},    // too tall, upper half: pinned to the top, not flipped
      {600, 100, 1000, 50, 24, 132},    // too wide, right half: against the right edge
      {200, 100, 1000, 50, 0, 132},     // too wide, left half: against the left edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mx) + "," + std::to_string(c.my) + " " + std::to_string(c.w) + "x" +
                 std::to_string(c.h));
    manager->_mouseX = c.mx;
    manager->_mouseY = c.my;
    root->resize(c.w, c.h);
    tooltip->setInitialPosition(nullptr);
    EXPECT_EQ(root->getX(), c.x);
    EXPECT_EQ(root->getY(), c.y);
  }
  tooltip->setFixedPosition(true);
  root->setPosition(5, 5);
  tooltip->setInitialPosition(nullptr);
  EXPECT_EQ(root->getX(), 5);
  EXPECT_EQ(root->getY(), 5);
}

TEST_F(HoverText, AltSwapsTheShortAndTheVerboseText) {
  auto root = defaultWindow({"title", "status"});
  qenUIDefaultHoverText* tooltip = qenUIHoverText::getDefault();
  const std::u16string shortText = u"Brig", verbose = u"Brig: two masts, square rigged", other = u"Sloop";
  tooltip->set(raw(shortText));
  EXPECT_TRUE(tooltip->handleAltKey(raw(shortText), raw(verbose)));
  EXPECT_EQ(text16(tooltip->getField(HOVER_TEXT_TITLE)->getText()), verbose);
  EXPECT_TRUE(tooltip->handleAltKey(raw(shortText), raw(verbose)));
  EXPECT_EQ(text16(tooltip->getField(HOVER_TEXT_TITLE)->getText()), shortText);
  tooltip->set(raw(other));
  EXPECT_FALSE(tooltip->handleAltKey(raw(shortText), raw(verbose)));
  EXPECT_EQ(text16(tooltip->getField(HOVER_TEXT_TITLE)->getText()), other);
}

TEST_F(HoverText, AnInfoRecordFillsTheLinesInTheirColours) {
  auto root = defaultWindow(allLines());
  qenUIDefaultHoverText* tooltip = qenUIHoverText::getDefault();
  igSmartPointer<qenUIHoverTextInfo> info = qenUIHoverTextInfo::_instantiateRef();
  EXPECT_EQ(info->showHoverText(nullptr, "empty"), nullptr);
  EXPECT_FALSE(tooltip->getVisibility());

  info->setHoverText(HOVER_TEXT_TITLE, "Cannon", false);
  info->setHoverText(HOVER_TEXT_STATUS, qenStringKeyDesc::create("Loaded", false, false).get(), HOVER_COLOR_ERROR);
  info->setHoverText(HOVER_TEXT_DESCRIPTION, "Long gun", false);
  info->setCustomColor(HOVER_TEXT_DESCRIPTION, 0xFF123456u);
  EXPECT_EQ(info->showHoverText(nullptr, "cannon-1"), tooltip);
  EXPECT_STREQ(tooltip->getTooltipID(), "cannon-1");
  EXPECT_TRUE(tooltip->getVisibility());
  EXPECT_TRUE(tooltip->getField(HOVER_TEXT_TITLE)->getState(VISIBLE));
  EXPECT_EQ(text16(tooltip->getField(HOVER_TEXT_TITLE)->getText()), u"Cannon");
  EXPECT_EQ(tooltip->getField(HOVER_TEXT_TITLE)->getColor(), tooltip->_defaultColors[HOVER_COLOR_TITLE]);
  EXPECT_EQ(tooltip->getField(HOVER_TEXT_STATUS)->getColor(), tooltip->_defaultColors[HOVER_COLOR_ERROR]);
  EXPECT_EQ(tooltip->getField(HOVER_TEXT_DESCRIPTION)->getColor(), 0xFF123456u);
  EXPECT_FALSE(tooltip->getField(HOVER_TEXT_SECURED)->getState(VISIBLE));

  // A record without texts leaves the shown tooltip as it was.
  igSmartPointer<qenUIHoverTextInfo> none = qenUIHoverTextInfo::_instantiateRef();
  EXPECT_EQ(none->showHoverText(nullptr, "other"), nullptr);
  EXPECT_STREQ(tooltip->getTooltipID(), "cannon-1");
  EXPECT_TRUE(tooltip->getField(HOVER_TEXT_TITLE)->getState(VISIBLE));

  // Reset: no texts, default colour classes, white custom colours.
  info->reset();
  EXPECT_FALSE(info->hasHoverText());
  EXPECT_EQ(info->getHoverTextColor(HOVER_TEXT_DESCRIPTION), HOVER_COLOR_DEFAULT);
  EXPECT_EQ(info->getCustomColor(HOVER_TEXT_DESCRIPTION), 0xFFFFFFFFu);
}

TEST_F(HoverText, ListFieldsRunIntoTheErrorLineAndStopThere) {
  igSmartPointer<qenUIHoverTextInfo> info = qenUIHoverTextInfo::_instantiateRef();
  igSmartPointer<qenStringKeyDescList> texts = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<Zez::igBoolList> flags = Zez::igBoolList::_instantiateRef();
  for (int i = 0; i < 12; ++i) {
    texts->append(qenStringKeyDesc::create(("entry " + std::to_string(i)).c_str(), false, false).get());
    flags->append(i % 2 == 0);
  }
  info->setListFields(texts.get(), flags.get());
  EXPECT_EQ(info->getHoverText(HOVER_TEXT_LIST_BASE), texts->get(0));
  EXPECT_EQ(info->getHoverTextColor(HOVER_TEXT_LIST_BASE), HOVER_COLOR_LIST);
  EXPECT_EQ(info->getHoverTextColor(HOVER_TEXT_LIST_BASE + 1), HOVER_COLOR_ERROR);
  EXPECT_EQ(info->getHoverText(HOVER_TEXT_ERROR), texts->get(10));
  EXPECT_EQ(info->getHoverTextColor(HOVER_TEXT_ERROR), HOVER_COLOR_LIST);
  EXPECT_TRUE(LogCapture::contains("setHoverText: type out of range: 38"));
  info->setCustomColor(-1, 0);
  EXPECT_TRUE(LogCapture::contains("setCustomColor: type out of range: -1"));
}

// The UI manager routes a hover at rest to the object under the mouse, whose hover text shows in
// the default tooltip beside the cursor; leaving hides it.
TEST_F(HoverText, AHoverRoutedByTheManagerShowsTheTooltip) {
  qplat::resetWindowServices();
  auto previousTest = qenUIObjectManager::s_cursorInWindowTest;
  qenUIObjectManager::s_cursorInWindowTest = [] { return true; };
  igSmartPointer<qenUIScene> scene = qenUIScene::_instantiateRef();
  scene->setName("GameUI");
  manager->addUIObject(scene.get());
  scene->resize(1024, 768);
  auto ship = makeNode("ship", 100, 100, 50, 50, scene.get());
  ship->setHoverTextMB("Brig");
  auto root = defaultWindow({"title", "status"});
  manager->addUIObject(root.get());
  qenUIDefaultHoverText* tooltip = qenUIHoverText::getDefault();

  qplat::SetCursorPos(120, 120);
  manager->updateMouse(0.016);
  const float hover = manager->getConfig()->getMouseHoverTime();
  manager->updateMouse(hover * 0.6);
  manager->updateMouse(hover * 0.6);
  EXPECT_TRUE(tooltip->getVisibility());
  EXPECT_EQ(text16(tooltip->getField(HOVER_TEXT_TITLE)->getText()), u"Brig");
  EXPECT_EQ(root->getX(), 152);
  EXPECT_EQ(root->getY(), 152);

  qplat::SetCursorPos(600, 600);
  manager->updateMouse(0.016);
  EXPECT_FALSE(tooltip->getVisibility());
  qenUIObjectManager::s_cursorInWindowTest = previousTest;
  qplat::resetWindowServices();
}

TEST_F(HoverText, AButtonWithACommandShowsTheCommandsCheckUnlessItHasItsOwnText) {
  auto root = defaultWindow(allLines());
  qenUIDefaultHoverText* tooltip = qenUIHoverText::getDefault();
  igSmartPointer<qenUIHoverTestCommand> binding = qenUIHoverTestCommand::_instantiateRef();
  binding->setName("guns");
  igSmartPointer<qenCommandReference> command = qenCommandReference::_instantiateRef();
  command->setCommand(binding.get());
  command->setParam("all");
  auto fire = makeNode<qenUIButton>("fire", 0, 0, 40, 20);
  fire->setCommand(command.get());

  EXPECT_FALSE(fire->onMouseHover(5, 5));
  EXPECT_TRUE(tooltip->getVisibility());
  EXPECT_STREQ(tooltip->getTooltipID(), "guns");
  EXPECT_EQ(text16(tooltip->getField(HOVER_TEXT_TITLE)->getText()), u"Fire the guns");
  EXPECT_EQ(text16(tooltip->getField(HOVER_TEXT_ERROR)->getText()), u"Out of powder");
  EXPECT_TRUE(tooltip->getField(HOVER_TEXT_ERROR)->getState(VISIBLE));

  qenUIHoverText::hideAll();
  fire->setHoverTextMB("Broadside");
  EXPECT_FALSE(fire->onMouseHover(5, 5));
  EXPECT_EQ(text16(tooltip->getField(HOVER_TEXT_TITLE)->getText()), u"Broadside");
  EXPECT_FALSE(tooltip->getField(HOVER_TEXT_ERROR)->getState(VISIBLE));
}

}  // namespace hoverTextTest
