#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "UI/UILibrary.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUITextureManager.h"
#include "UI/widgets/qenCursor.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/window/WindowServices.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/UI/drawing/UIDrawingTestSupport.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// What the carried items and drop targets of these tests were asked.
std::vector<std::string> g_uiCursorTestCalls;

// A carried item that records its life and answers the scene drop as told.
class qenUICursorTestDragItem : public qenUIDragItem {
  IG_DECLARE_CLASS(qenUICursorTestDragItem, qenUIDragItem)

 public:
  std::string tag;
  bool sceneTakes = false;
  bool dropOnScene(int32_t x, int32_t y) override {
    g_uiCursorTestCalls.push_back(tag + " scene " + std::to_string(x) + "," + std::to_string(y));
    return sceneTakes;
  }
  void setGlobalDragItem() override {
    g_uiCursorTestCalls.push_back(tag + " global");
    qenUIObjectManager::setDragItem(this);
  }
  void onDragBegin() override { g_uiCursorTestCalls.push_back(tag + " begin"); }
  void onDragEnd() override {
    g_uiCursorTestCalls.push_back(tag + " end");
    qenUIDragItem::onDragEnd();
  }
};
IG_IMPLEMENT_CLASS(qenUICursorTestDragItem, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUICursorTestDragItem)

// A drop target that takes or refuses drops, may hand over a swap object, and records the
// end-of-drag events it gets.
class qenUICursorTestTarget : public qenUIObject {
  IG_DECLARE_CLASS(qenUICursorTestTarget, qenUIObject)

 public:
  bool takes = false;
  bool takesEndDrag = false;
  qenUIObject* swap = nullptr;
  bool onDrop(qenUIDragItem* item, qenUIObject* /*target*/) override {
    g_uiCursorTestCalls.push_back(std::string("drop on ") + getName());
    if (swap) item->setSwapDragObject(swap);
    return !takes;
  }
  bool onEndDrag(int32_t /*x*/, int32_t /*y*/) override {
    g_uiCursorTestCalls.push_back(std::string("end drag on ") + getName());
    return !takesEndDrag;
  }
};
IG_IMPLEMENT_CLASS(qenUICursorTestTarget, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUICursorTestTarget)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;
using uitreetest::makeNode;

namespace uiCursorsTest {

// The system's cursor show count as the window services keep it.
int systemShowCount() {
  const int count = qplat::ShowCursor(true) - 1;
  qplat::ShowCursor(false);
  return count;
}

// A registered UI manager with the drag records of buttons 1, 2 and 4; the window services
// start and end in their first state.
class UICursors : public ::testing::Test {
 protected:
  void SetUp() override {
    qplat::resetWindowServices();
    manager->createDragInfos();
    g_uiCursorTestCalls.clear();
  }
  void TearDown() override {
    qenUIObjectManager::setDragItem(nullptr);
    g_uiCursorTestCalls.clear();
    qplat::resetWindowServices();
  }

  igSmartPointer<qenUICursorTestDragItem> carry(qenUIObject* object, const char* tag) {
    igSmartPointer<qenUICursorTestDragItem> item = qenUICursorTestDragItem::_instantiateRef();
    item->tag = tag;
    object->setHandler(item);
    return item;
  }

  LogCapture capture;
  uitreetest::ManagerScope manager;
};

// The cursor list of a data folder, read by the texture manager for one test.
class CursorFiles {
 public:
  CursorFiles() {
    std::filesystem::create_directories(_dir.path() + "/data/ui");
    igSmartPointer<qenCursorInfoList> list = qenCursorInfoList::_instantiateRef();
    const struct {
      const char* name;
      int8_t hotX, hotY;
    } cursors[] = {{"NORMAL", 1, 2}, {"attack", 5, 6}};
    for (const auto& c : cursors) {
      igSmartPointer<qenCursorInfo> cursor = qenCursorInfo::_instantiateRef();
      cursor->setName(c.name);
      cursor->setImageName((std::string("data\\ui\\") + c.name + ".png").c_str());
      cursor->setHotX(c.hotX);
      cursor->setHotY(c.hotY);
      list->append(cursor);
      EXPECT_TRUE(uidrawingtest::makeImage(4, 4, IG_IMAGE_FORMAT_RGBA_8888)
                      ->saveAsPNG((_dir.path() + "/data/ui/" + c.name + ".png").c_str()));
    }
    EXPECT_TRUE(writeObjectToXML(list, (_dir.path() + "/data/ui/cursors.xml").c_str()));
    qenUITextureManager::init();
  }
  ~CursorFiles() { qenUITextureManager::cleanup(); }
  qenCursorInfo* info(const char* name) { return qenUITextureManager::getInstance()->getCursorInfo(name); }

 private:
  // The cursor file names its classes.
  struct Registered {
    Registered() { uilib_arkRegister(); }
  } _registered;
  MetaMapScope _metaMap;
  TempDir _dir;
  GamePathScope _game{_dir.path()};
};

TEST_F(UICursors, NamedCursorsApplyOnceUntilReplacedOrReapplied) {
  CursorFiles files;
  qenCursorInfo* normal = files.info("NORMAL");
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(normal->getHandle(), nullptr);

  qenUIObjectManager::setCursor("normal");
  EXPECT_STREQ(manager->getLastCursor(), "NORMAL");
  EXPECT_EQ(qplat::GetCursor(), normal->getHandle());
  EXPECT_EQ(manager->getCursor()->getHotX(), 1);
  EXPECT_EQ(manager->getCursor()->getHotY(), 2);
  EXPECT_EQ(capture.count("resetting mouse cursor"), 1);

  // Applied already: nothing, even when something else took the system cursor meanwhile.
  qplat::SetCursor(nullptr);
  qenUIObjectManager::setCursor(nullptr);
  qenUIObjectManager::setCursor("NORMAL");
  EXPECT_EQ(qplat::GetCursor(), nullptr);
  EXPECT_EQ(capture.count("resetting mouse cursor"), 1);

  // Re-applying, as the set-cursor message does, clears the name first.
  const std::string last = manager->getLastCursor();
  manager->setLastCursor(nullptr);
  qenUIObjectManager::setCursor(last.c_str());
  EXPECT_EQ(qplat::GetCursor(), normal->getHandle());

  // An unknown name changes nothing.
  qenUIObjectManager::setCursor("nowhere");
  EXPECT_TRUE(capture.contains("qenUIObjectManager couldn't find the image associated with nowhere"));
  EXPECT_STREQ(manager->getLastCursor(), "NORMAL");

  // A mouse mode names the normal cursor: "NORMAL" now means it.
  qplat::RECT confine{10, 20, 300, 200};
  manager->setMouseModeValues("attack", &confine);
  EXPECT_STREQ(manager->getLastCursor(), "attack");
  EXPECT_EQ(qplat::GetCursor(), files.info("attack")->getHandle());
  EXPECT_EQ(manager->getCursor()->getHotX(), 5);
  EXPECT_TRUE(manager->_mouseRectActive);
  qenUIObjectManager::setCursor("NORMAL");
  EXPECT_STREQ(manager->getLastCursor(), "attack");
}

TEST_F(UICursors, TheHardwareShowCountNeverStacks) {
  // The manager starts with the cursor shown and its count at 1.
  EXPECT_TRUE(manager->getCursorIsShowing());
  EXPECT_EQ(manager->getHwCursorVisibilityCounter(), 1);
  struct Step {
    bool show, force;
    int systemCount;  // the system's count after the step, from 0
    int counter;
  };
  const Step steps[] = {
      {true, false, 0, 1},    // showing already: nothing
      {false, false, -1, 0},  // one hide
      {false, false, -1, 0},  // hidden already
      {false, true, -1, 0},   // forced, but the count is 0 already
      {true, false, 0, 1},    // one show
      {true, true, 0, 1},     // forced: the count is 1 already
      {false, false, -1, 0},  // one hide after any number of shows hides it
  };
  for (const Step& s : steps) {
    qenUIObjectManager::showCursor(s.show, s.force);
    EXPECT_EQ(systemShowCount(), s.systemCount) << s.show << s.force;
    EXPECT_EQ(manager->getHwCursorVisibilityCounter(), s.counter);
    EXPECT_EQ(manager->getCursorIsShowing(), s.show);
  }
  EXPECT_FALSE(manager->getCursor()->getState(VISIBLE));  // the soft cursor stays hidden
  EXPECT_TRUE(capture.contains("hideHardwareCursor(hiding a hard cursor) vis=1"));
}

TEST_F(UICursors, TheSoftCursorFollowsTheMouseAndHidesTheHardwareOne) {
  manager->_mouseX = 100;
  manager->_mouseY = 50;
  manager->getCursor()->setHotspot(3, 260);  // kept in 8 bits
  EXPECT_EQ(manager->getCursor()->getHotY(), 4);
  manager->forceSoftCursor(true);
  EXPECT_TRUE(manager->getUsingSoftCursor());
  EXPECT_EQ(manager->getCursor()->getX(), 97);
  EXPECT_EQ(manager->getCursor()->getY(), 46);
  EXPECT_TRUE(manager->getCursor()->getState(VISIBLE));
  EXPECT_EQ(systemShowCount(), -1);

  qenUIObjectManager::showCursor(false, false);
  EXPECT_FALSE(manager->getCursor()->getState(VISIBLE));
  qenUIObjectManager::showCursor(true, false);

  // Back to the hardware cursor only while the configuration allows one.
  manager->getConfig()->_useHardwareCursor = false;
  manager->forceSoftCursor(false);
  EXPECT_TRUE(manager->getUsingSoftCursor());
  EXPECT_TRUE(capture.contains("forceSoftCursor(0) but we ALWAYS use soft cursor, so fergeddaboudit"));
  manager->getConfig()->_useHardwareCursor = true;
  manager->forceSoftCursor(false);
  EXPECT_FALSE(manager->getUsingSoftCursor());
  EXPECT_FALSE(manager->getCursor()->getState(VISIBLE));
  EXPECT_EQ(systemShowCount(), 0);

  qplat::SIZE size{};
  qenUIObjectManager::getCursorSize(size);
  EXPECT_EQ(size.cx, 32);
  EXPECT_EQ(size.cy, 32);
}

TEST_F(UICursors, ADragStartsAtTheThresholdOfItsButton) {
  struct Case {
    int32_t x, y;
    bool starts;
  };
  // Pressed at (10, 10) with the default threshold of 2: squared distances against 4.
  const Case cases[] = {{11, 10, false}, {12, 10, true}, {11, 11, false}, {9, 8, true}, {10, 10, false}, {8, 12, true}};
  for (const Case& c : cases) {
    manager->setLastClick(1, 10, 10);
    EXPECT_EQ(manager->getDragInfoList()->getInfo(1)->canStartDrag(c.x, c.y), c.starts) << c.x << "," << c.y;
  }
  manager->clearLastClick(1);
  EXPECT_FALSE(manager->getDragInfoList()->getInfo(1)->canStartDrag(50, 50));  // not pressed

  manager->setLastClick(2, 10, 10);
  manager->startMouseDrag(2, 20, 10);
  EXPECT_TRUE(manager->getMouseDragging(2));
  EXPECT_FALSE(manager->getMouseDragging(1));
  manager->endMouseDrag(2);
  EXPECT_FALSE(manager->getMouseDragging(2));
  EXPECT_FALSE(manager->getDragInfoList()->getInfo(2)->isButtonDown());
}

TEST_F(UICursors, AUIDragStealsTheInputUntilTheEndDragIsTaken) {
  auto window = makeNode<qenUICursorTestTarget>("window", 0, 0, 200, 200, manager->getRoot());
  manager->setLastClick(1, 10, 10);
  manager->startMouseDrag(1, 12, 10);

  // The check uses the point stored when it began; a negative threshold is the configured 3.
  manager->_checkUIDragMouseX = 12;
  manager->_checkUIDragMouseY = 10;
  EXPECT_FALSE(manager->checkUIDrag(-1));
  EXPECT_TRUE(manager->checkUIDrag(2));
  manager->_checkUIDragMouseX = 13;
  EXPECT_FALSE(manager->checkAndStartUIDrag(window.get(), 4));
  ASSERT_TRUE(manager->checkAndStartUIDrag(window.get(), -1));
  EXPECT_TRUE(manager->getUIDragging());
  EXPECT_EQ(manager->_inputThief, window.get());
  EXPECT_FALSE(manager->checkUIDrag(0));  // one at a time

  // Nobody takes the end of the drag: it ends here.
  manager->finishUIDrag(50, 50);
  EXPECT_FALSE(manager->getUIDragging());
  EXPECT_FALSE(manager->getMouseDragging(1));
  EXPECT_EQ(g_uiCursorTestCalls, (std::vector<std::string>{"end drag on window"}));
  manager->endUIDrag();
  EXPECT_EQ(manager->_inputThief, nullptr);

  // Taken: the object ends the drag itself.
  window->takesEndDrag = true;
  manager->startUIDrag(window.get());
  manager->finishUIDrag(50, 50);
  EXPECT_TRUE(manager->getUIDragging());
  manager->endUIDrag();
  EXPECT_FALSE(manager->getUIDragging());
}

TEST_F(UICursors, ACarriedItemIsRaisedFocusedAndFinishedByTheNext) {
  auto first = makeNode("first", 0, 0, 20, 20, manager->getRoot());
  auto second = makeNode("second", 0, 0, 20, 20, manager->getRoot());
  first->setZOrder(5);
  first->setCanGetFocus(false);  // the focus is forced on it

  // An item without an object is refused.
  igSmartPointer<qenUICursorTestDragItem> bare = qenUICursorTestDragItem::_instantiateRef();
  qenUIObjectManager::setDragItem(bare.get());
  EXPECT_TRUE(capture.contains("qenUIObjectManager::setDragItem - no associated UI Object"));
  EXPECT_EQ(qenUIObjectManager::getDragItem(), nullptr);

  igSmartPointer<qenUICursorTestDragItem> a = carry(first.get(), "a");
  qenUIObjectManager::setDragItem(a.get());
  EXPECT_EQ(qenUIObjectManager::getDragItem(), a.get());
  EXPECT_EQ(a->getItemZ(), 5);
  EXPECT_EQ(first->getZOrder(), 126);
  EXPECT_EQ(qenUIObjectManager::getFocus(), first.get());

  // Hiding the cursor hides what it carries.
  qenUIObjectManager::showCursor(false, false);
  EXPECT_FALSE(first->getState(VISIBLE));
  qenUIObjectManager::showCursor(true, false);
  EXPECT_TRUE(first->getState(VISIBLE));

  manager->startUIDrag(first.get());
  igSmartPointer<qenUICursorTestDragItem> b = carry(second.get(), "b");
  qenUIObjectManager::setDragItem(b.get());
  EXPECT_FALSE(manager->getUIDragging());
  EXPECT_EQ(first->getParent(), nullptr);  // the finished item took its object out
  EXPECT_EQ(g_uiCursorTestCalls, (std::vector<std::string>{"a begin", "a end", "b begin"}));
  qenUIObjectManager::setDragItem(nullptr);
  EXPECT_EQ(qenUIObjectManager::getDragItem(), nullptr);
  EXPECT_EQ(g_uiCursorTestCalls.back(), "b end");
}

TEST_F(UICursors, DropsEndKeepOrSwapTheCarriedItem) {
  struct Case {
    const char* what;
    bool overTarget, targetTakes, sticky, sceneTakes, uiDrag;
    bool result, kept;
  };
  const Case cases[] = {
      {"taken by the target", true, true, false, false, false, true, false},
      {"refused by the target", true, false, false, false, false, false, false},
      {"refused by a sticky target", true, false, true, false, false, false, true},
      {"refused during a UI drag", true, false, false, false, true, false, true},
      {"taken by the scene", false, false, false, true, false, true, false},
      {"refused by the scene", false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    g_uiCursorTestCalls.clear();
    auto target = makeNode<qenUICursorTestTarget>("target", 100, 100, 50, 50, manager->getRoot());
    target->takes = c.targetTakes;
    target->setActiveOnStickyDrag(c.sticky);
    auto carried = makeNode("carried", 0, 0, 10, 10, manager->getRoot());
    carried->setZOrder(3);
    igSmartPointer<qenUICursorTestDragItem> item = carry(carried.get(), "item");
    item->sceneTakes = c.sceneTakes;
    qenUIObjectManager::setDragItem(item.get());
    if (c.uiDrag) manager->startUIDrag(nullptr);
    const int32_t x = c.overTarget ? 120 : 400;
    EXPECT_EQ(manager->handleDrop(x, x), c.result) << c.what;
    EXPECT_EQ(qenUIObjectManager::getDragItem() == item.get(), c.kept) << c.what;
    EXPECT_EQ(carried->getZOrder(), 3) << c.what;  // back to its own order either way
    EXPECT_EQ(g_uiCursorTestCalls.back() == "item end", !c.kept) << c.what;
    manager->endUIDrag();
    qenUIObjectManager::setDragItem(nullptr);
    manager->getRoot()->removeChild(target);
  }
  EXPECT_FALSE(manager->handleDrop(0, 0));  // nothing carried
}

TEST_F(UICursors, ASwapDropCarriesOnWithTheSwapObjectsItem) {
  auto target = makeNode<qenUICursorTestTarget>("target", 100, 100, 50, 50, manager->getRoot());
  auto carried = makeNode("carried", 0, 0, 10, 10, manager->getRoot());
  auto swapped = makeNode("swapped", 0, 0, 10, 10, manager->getRoot());
  igSmartPointer<qenUICursorTestDragItem> item = carry(carried.get(), "item");
  igSmartPointer<qenUICursorTestDragItem> next = carry(swapped.get(), "next");
  next->setHotX(2);
  next->setHotY(3);
  target->takes = true;
  target->swap = swapped.get();
  manager->_mouseX = 120;
  manager->_mouseY = 130;
  qenUIObjectManager::setDragItem(item.get());
  EXPECT_TRUE(manager->handleDrop(120, 130));
  EXPECT_EQ(qenUIObjectManager::getDragItem(), next.get());
  EXPECT_EQ(item->getSwapDragObject(), nullptr);
  EXPECT_EQ(swapped->getX(), 118);
  EXPECT_EQ(swapped->getY(), 127);
  EXPECT_EQ(g_uiCursorTestCalls,
            (std::vector<std::string>{"item begin", "drop on target", "next global", "item end", "next begin"}));
}

}  // namespace uiCursorsTest
