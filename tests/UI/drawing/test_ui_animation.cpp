// Playing animations: finding the key frames around a time, the manager's frame step, the
// kinds applied to objects, completion and stopping, and loading the animation folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "NetBase/util/GamePaths.h"
#include "UI/UILibrary.h"
#include "UI/drawing/qenUIAnimation.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// Notes whether its object was still animating when the completion notice came.
class qenUITestAnimationHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUITestAnimationHandler, qenUIHandler)

 public:
  bool controlNotification(qenUIObject* owner, qenUIObject* /*source*/, UI_NOTIFICATION_TYPES type) override {
    if (type != UI_NOTIFICATION_ANIM_COMPLETE) return false;
    ++notices;
    stillAnimating = manager && manager->isAnimating(owner);
    return true;
  }
  qenUIAnimationManager* manager = nullptr;
  int notices = 0;
  bool stillAnimating = true;
};
IG_IMPLEMENT_CLASS(qenUITestAnimationHandler, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestAnimationHandler)

namespace uiAnimationTest {

using uitreetest::makeNode;

// Frames with the file's gaps, summed as loading does.
template <class Frame>
void addFrames(qenUIAnimationData* data, const std::vector<std::pair<double, Frame>>& frames) {
  for (const auto& [gap, frame] : frames) {
    frame->setTime(gap);
    data->getKeyFrames()->append(frame);
  }
  ASSERT_TRUE(data->init());
}

igSmartPointer<qen2DKeyFrame> pair2D(float x, float y) {
  igSmartPointer<qen2DKeyFrame> frame = qen2DKeyFrame::_instantiateRef();
  frame->setValue(igVec2f{x, y});
  return frame;
}

igSmartPointer<qenColorKeyFrame> colour(const char* text) {
  igSmartPointer<qenColorKeyFrame> frame = qenColorKeyFrame::_instantiateRef();
  frame->setColor(text);
  return frame;
}

template <class Data>
igSmartPointer<Data> named(const char* name) {
  igSmartPointer<Data> data = Data::_instantiateRef();
  data->setName(name);
  return data;
}

TEST(UIAnimation, KeyFramesAroundATime) {
  igSmartPointer<qenSizeAnimationData> data = named<qenSizeAnimationData>("three");
  addFrames<igSmartPointer<qen2DKeyFrame>>(data, {{0.0, pair2D(0, 0)}, {0.5, pair2D(1, 1)}, {0.5, pair2D(2, 2)}});
  const qenAnimationKeyFrameList* frames = data->getKeyFrames();
  EXPECT_DOUBLE_EQ(frames->get(2)->getTime(), 1.0);

  // time, loop, reverse -> first and second frame and the time past the first (none: no pair)
  const std::tuple<double, bool, bool, std::optional<std::tuple<int, int, double>>> cases[] = {
      {0.75, false, false, std::tuple{1, 2, 0.25}}, {0.0, false, false, std::tuple{0, 1, 0.0}},
      {1.0, false, false, std::tuple{1, 2, 0.5}},   {1.5, false, false, std::tuple{2, 2, 0.0}},
      {1.25, true, false, std::tuple{0, 1, 0.25}},  {2.0, true, false, std::tuple{1, 2, 0.5}},
      {0.25, false, true, std::tuple{1, 2, 0.25}},  {1.25, true, true, std::tuple{1, 2, 0.25}},
      {9.0, false, true, std::tuple{2, 2, 0.0}},    {-0.5, false, false, std::nullopt},
  };
  for (const auto& [time, loop, reverse, want] : cases) {
    SCOPED_TRACE(std::to_string(time) + (loop ? " loop" : "") + (reverse ? " reverse" : ""));
    qenAnimationKeyFrame* keyA = nullptr;
    qenAnimationKeyFrame* keyB = nullptr;
    double local = -1.0;
    EXPECT_TRUE(frames->findKeyFrames(time, loop, reverse, keyA, keyB, local));
    if (!want) {
      EXPECT_EQ(keyA, nullptr);
      EXPECT_EQ(keyB, nullptr);
      continue;
    }
    const auto& [a, b, past] = *want;
    EXPECT_EQ(keyA, frames->get(a));
    EXPECT_EQ(keyB, frames->get(b));
    EXPECT_DOUBLE_EQ(local, past);
  }
  qenAnimationKeyFrame *keyA = nullptr, *keyB = nullptr;
  double local = 0.0;
  ASSERT_TRUE(frames->findKeyFrames(0.75, false, false, keyA, keyB, local));
  EXPECT_FLOAT_EQ(keyA->getLerpRatio(keyB, local), 0.5f);

  // A loop without a period ends like a single run; a lone frame has no pair; no frames fail.
  igSmartPointer<qenSizeAnimationData> still = named<qenSizeAnimationData>("still");
  addFrames<igSmartPointer<qen2DKeyFrame>>(still, {{0.0, pair2D(0, 0)}, {0.0, pair2D(1, 1)}});
  ASSERT_TRUE(still->getKeyFrames()->findKeyFrames(5.0, true, false, keyA, keyB, local));
  EXPECT_EQ(keyA, still->getKeyFrames()->get(1));
  EXPECT_EQ(keyB, keyA);
  igSmartPointer<qenAnimationKeyFrameList> lone = qenAnimationKeyFrameList::_instantiateRef();
  lone->append(pair2D(0, 0));
  keyA = keyB = nullptr;
  EXPECT_TRUE(lone->findKeyFrames(0.0, false, false, keyA, keyB, local));
  EXPECT_EQ(keyA, nullptr);
  igSmartPointer<qenAnimationKeyFrameList> none = qenAnimationKeyFrameList::_instantiateRef();
  EXPECT_FALSE(none->findKeyFrames(0.0, false, false, keyA, keyB, local));
}

// A manager with the given animations, as if loaded.
igSmartPointer<qenUIAnimationManager> managerWith(std::initializer_list<qenUIAnimationData*> animations) {
  igSmartPointer<qenUIAnimationManager> manager = qenUIAnimationManager::_instantiateRef();
  for (qenUIAnimationData* data : animations) manager->getAnimations()->insertByName(data);
  return manager;
}

TEST(UIAnimation, SizeAnimationsStepAtMostATenthASecondAndRunUntilStopped) {
  igSmartPointer<qenSizeAnimationData> grow = named<qenSizeAnimationData>("Grow");
  addFrames<igSmartPointer<qen2DKeyFrame>>(grow, {{0.0, pair2D(0, 0)}, {1.0, pair2D(100, 50)}});
  igSmartPointer<qenUIAnimationManager> manager = managerWith({grow});
  igSmartPointer<qenUIObject> node = makeNode("node", 0, 0, 7, 7);

  LogCapture log;
  EXPECT_EQ(manager->startAnimation(node, "nothing", false, false), -1);
  EXPECT_TRUE(log.contains("startAnimation couldn't find the animation data with name nothing"));
  EXPECT_EQ(manager->getAnimators()->getCount(), 0);

  ASSERT_EQ(manager->startAnimation(node, "grow", false, false), 0);  // names ignore case
  EXPECT_EQ(node->getWidth(), 0);                                     // the first frame applies at once
  manager->update(2.0);
  EXPECT_EQ(node->getWidth(), 10);
  EXPECT_EQ(node->getHeight(), 5);
  for (int i = 0; i < 30; ++i) manager->update(0.1);
  EXPECT_EQ(node->getWidth(), 100);
  EXPECT_TRUE(manager->isAnimating(node));
  EXPECT_EQ(manager->stopAnimation(node), 0);
  EXPECT_FALSE(manager->isAnimating(node));
}

TEST(UIAnimation, AFinishedAnimationLeavesTheListBeforeItsCompletionActionRuns) {
  igSmartPointer<qenColorAnimationData> flash = named<qenColorAnimationData>("Flash");
  addFrames<igSmartPointer<qenColorKeyFrame>>(flash, {{0.0, colour("FF0000FF")}, {0.5, colour("0xFF00FF00")}});
  flash->setCompletionAction(AC_NOTIFY);
  igSmartPointer<qenUIAnimationManager> manager = managerWith({flash});

  igSmartPointer<qenUIObject> node = makeNode("node", 0, 0, 10, 10);
  igSmartPointer<qenUITestAnimationHandler> handler = qenUITestAnimationHandler::_instantiateRef();
  handler->manager = manager;
  node->setHandler(handler);
  ASSERT_EQ(manager->startAnimation(node, "flash", false, false), 0);
  EXPECT_EQ(node->getColor(), 0xFF0000FFu);
  manager->update(0.1);
  manager->update(0.1);
  manager->update(0.05);
  EXPECT_EQ(node->getColor(), 0xFF007F7Fu);  // half way, each byte truncated
  manager->update(0.1);
  manager->update(0.1);
  EXPECT_EQ(handler->notices, 0);  // not past the last frame yet
  manager->update(0.1);
  EXPECT_EQ(node->getColor(), 0xFF00FF00u);
  EXPECT_EQ(handler->notices, 1);
  EXPECT_FALSE(handler->stillAnimating);
  EXPECT_FALSE(manager->isAnimating(node));

  // Looping, it never completes.
  ASSERT_EQ(manager->startAnimation(node, "flash", true, false), 0);
  for (int i = 0; i < 40; ++i) manager->update(0.1);
  EXPECT_EQ(handler->notices, 1);
  EXPECT_TRUE(manager->isAnimating(node));
  node->setHandler(nullptr);
}

TEST(UIAnimation, CompletionActionsRemoveOrHideTheObject) {
  for (ANIM_COMPLETION_ACTION action : {AC_REMOVE, AC_HIDE, AC_NONE}) {
    SCOPED_TRACE(static_cast<int>(action));
    igSmartPointer<qenAddAlphaAnimationData> fade = named<qenAddAlphaAnimationData>("fade");
    igSmartPointer<qenAddAlphaKeyFrame> from = qenAddAlphaKeyFrame::_instantiateRef();
    igSmartPointer<qenAddAlphaKeyFrame> to = qenAddAlphaKeyFrame::_instantiateRef();
    from->setAlpha(1.0f);
    addFrames<igSmartPointer<qenAddAlphaKeyFrame>>(fade, {{0.0, from}, {0.1, to}});
    fade->setCompletionAction(action);
    igSmartPointer<qenUIAnimationManager> manager = managerWith({fade});
    igSmartPointer<qenUIObject> parent = makeNode("parent", 0, 0, 50, 50);
    igSmartPointer<qenUIObject> node = makeNode("node", 0, 0, 10, 10, parent);
    ASSERT_EQ(manager->startAnimation(node, "fade", false, false), 0);
    manager->update(0.1);
    manager->update(0.1);
    EXPECT_EQ(parent->getChildCount(), action == AC_REMOVE ? 0 : 1);
    EXPECT_EQ(node->getState(VISIBLE), action != AC_HIDE);
    EXPECT_EQ(manager->getAnimators()->getCount(), 0);
  }
}

// 100 x 40 at (10, 10) scaled from 1 to a factor: where the object ends for each peg.
TEST(UIAnimation, RelativeSizeKeepsThePeggedEdge) {
  const std::tuple<CORNER_PIECES, int32_t, float, int32_t, int32_t> cases[] = {
      {TOPLEFT, 100, 0.5f, 10, 10},     {TOPRIGHT, 100, 0.5f, 60, 10}, {BOTTOMLEFT, 100, 0.5f, 10, 30},
      {BOTTOMRIGHT, 100, 0.5f, 60, 30}, {CENTER, 100, 0.5f, 35, 20},   {LEFTCENTER, 100, 0.5f, 10, 20},
      {TOPCENTER, 101, 0.5f, 35, 10},   {CENTER, 101, 1.5f, -15, 0},   {RIGHTCENTER, 100, 1.0f, 10, 10},
  };
  for (const auto& [peg, width, factor, x, y] : cases) {
    SCOPED_TRACE(std::to_string(peg) + " " + std::to_string(width) + " x" + std::to_string(factor));
    igSmartPointer<qenRelativeSizeAnimationData> shrink = named<qenRelativeSizeAnimationData>("shrink");
    shrink->setPegPos(peg);
    addFrames<igSmartPointer<qen2DKeyFrame>>(shrink, {{0.0, pair2D(1, 1)}, {1.0, pair2D(factor, factor)}});
    igSmartPointer<qenUIAnimationManager> manager = managerWith({shrink});
    igSmartPointer<qenUIObject> node = makeNode("node", 10, 10, width, 40);
    ASSERT_EQ(manager->startAnimation(node, "shrink", false, false), 0);
    for (int i = 0; i < 11; ++i) manager->update(0.1);
    EXPECT_EQ(node->getX(), x);
    EXPECT_EQ(node->getY(), y);
    EXPECT_FALSE(manager->isAnimating(node));
  }
}

TEST(UIAnimation, StoppingPutsTheObjectBackWithoutCompleting) {
  igSmartPointer<qenRelativePositionAnimationData> slide = named<qenRelativePositionAnimationData>("slide");
  addFrames<igSmartPointer<qen2DKeyFrame>>(slide, {{0.0, pair2D(0, 0)}, {1.0, pair2D(-20.6f, 30.4f)}});
  slide->setCompletionAction(AC_HIDE);
  igSmartPointer<qenUIAnimationManager> manager = managerWith({slide});
  igSmartPointer<qenUIObject> node = makeNode("node", 5, 6, 10, 10);
  ASSERT_EQ(manager->startAnimation(node, "slide", false, false), 0);
  ASSERT_EQ(manager->startAnimation(node, "slide", false, true), 0);  // side by side
  EXPECT_EQ(manager->getAnimators()->getCount(), 2);
  manager->update(0.1);
  manager->update(0.1);
  EXPECT_NE(node->getX(), 5);
  EXPECT_EQ(manager->resetAnimation(node), 0);
  EXPECT_EQ(node->getX(), 5 - 20);  // the reversed one, reset last, starts from the end
  manager->stopAnimation(node);
  EXPECT_EQ(node->getX(), 5);
  EXPECT_EQ(node->getY(), 6);
  EXPECT_TRUE(node->getState(VISIBLE));
  EXPECT_EQ(manager->getAnimators()->getCount(), 0);

  // Run to the end, the offset is rounded half up and truncated: (-20.1, 30.9) -> (-20, 30).
  ASSERT_EQ(manager->startAnimation(node, "slide", false, false), 0);
  for (int i = 0; i < 11; ++i) manager->update(0.1);
  EXPECT_EQ(node->getX(), 5 - 20);
  EXPECT_EQ(node->getY(), 6 + 30);
  EXPECT_FALSE(node->getState(VISIBLE));
}

TEST(UIAnimation, TheAnimationFolderIsLoadedByFileName) {
  uilib_arkRegister();
  MetaMapScope metaMap;
  TempDir dir;
  std::filesystem::create_directories(dir.path() + "/data/ui/Animations");
  GamePathScope game(dir.path());
  LogCapture log;

  igSmartPointer<qenUIAnimationManager> manager = qenUIAnimationManager::_instantiateRef();
  manager->init();
  EXPECT_TRUE(log.contains("Unable to load any XML files from from " + MakeFullPath(nullptr, "data\\ui\\Animations")));

  igSmartPointer<qenColorAnimationData> pulse = qenColorAnimationData::_instantiateRef();
  pulse->getKeyFrames()->append(colour("FF000000"));
  igSmartPointer<qenColorKeyFrame> later = colour("FFFFFFFF");
  later->setTime(0.5);
  pulse->getKeyFrames()->append(later);
  for (const char* file : {"zoom.XML", "Pulse.xml"})
    ASSERT_TRUE(writeObjectToXML(pulse, (dir.path() + "/data/ui/Animations/" + file).c_str()));
  igSmartPointer<qenUIAnimationManager> odd = qenUIAnimationManager::_instantiateRef();
  ASSERT_TRUE(writeObjectToXML(odd, (dir.path() + "/data/ui/Animations/odd.xml").c_str()));
  dir.write("data/ui/Animations/notes.txt", "not an animation");
  LogCapture::clear();
  manager->loadAnimations();
  manager->loadAnimations();  // replaces, never adds
  qenUIAnimationDataList* loaded = manager->getAnimations();
  ASSERT_EQ(loaded->getCount(), 2);
  EXPECT_STREQ(loaded->get(0)->getName(), "Pulse");
  EXPECT_STREQ(loaded->get(1)->getName(), "zoom");
  EXPECT_DOUBLE_EQ(loaded->get(0)->getKeyFrames()->get(1)->getTime(), 0.5);
  EXPECT_TRUE(log.contains("Unable to load animation from odd.xml"));

  igSmartPointer<qenUIObject> node = makeNode("node", 0, 0, 10, 10);
  EXPECT_EQ(manager->startAnimation(node, "PULSE", false, false), 0);
  EXPECT_EQ(node->getColor(), 0xFF000000u);
}

}  // namespace uiAnimationTest
}  // namespace Zez::Qen
