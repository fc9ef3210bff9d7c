// Animation records: their field tables, the lerp ratio between key frames, colour key frames
// read from their text, and an animation file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "UI/UILibrary.h"
#include "UI/drawing/qenUIAnimation.h"
#include "platform/engine/core/igMetaEnum.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/support/FieldShape.h"

namespace Zez::Qen {
namespace animationRecordsTest {

TEST(UIAnimationRecords, ClassShapes) {
  const std::vector<FieldShape> shapes = {
      {&qenUIAnimationManager::getClassMetaSafe,
       "qenUIAnimationManager",
       "igObject",
       false,
       {refField("_animators", "qenUIAnimationInstanceList", "construct counted"),
        refField("_animations", "qenUIAnimationDataList", "construct counted")},
       {}},
      {&qenUIAnimationData::getClassMetaSafe,
       "qenUIAnimationData",
       "igNamedObject",
       true,
       {"_loop:igBoolMetaField =false", "_reverse:igBoolMetaField =false",
        refField("_keyFrames", "qenAnimationKeyFrameList", "construct counted"),
        "_completionAction:igEnumMetaField =AC_NONE", "_resetOnStop:igBoolMetaField =true"},
       {}},
      {&qenSizeAnimationData::getClassMetaSafe, "qenSizeAnimationData", "qenUIAnimationData", false, {}, {}},
      {&qenRelativeSizeAnimationData::getClassMetaSafe,
       "qenRelativeSizeAnimationData",
       "qenUIAnimationData",
       false,
       {"_pegPos:igEnumMetaField =TOPLEFT"},
       {}},
      {&qenRelativePositionAnimationData::getClassMetaSafe,
       "qenRelativePositionAnimationData",
       "qenUIAnimationData",
       false,
       {},
       {}},
      {&qenColorAnimationData::getClassMetaSafe, "qenColorAnimationData", "qenUIAnimationData", false, {}, {}},
      {&qenAddAlphaAnimationData::getClassMetaSafe, "qenAddAlphaAnimationData", "qenUIAnimationData", false, {}, {}},
      {&qenUIAnimationDataList::getClassMetaSafe, "qenUIAnimationDataList", "igObjectList", false, {}, {}},
      {&qenAnimationKeyFrame::getClassMetaSafe,
       "qenAnimationKeyFrame",
       "igObject",
       true,
       {"_time:igDoubleMetaField =0"},
       {}},
      {&qenColorKeyFrame::getClassMetaSafe,
       "qenColorKeyFrame",
       "qenAnimationKeyFrame",
       false,
       {"_color:igStringMetaField", "_colorValue:igUnsignedIntMetaField =4294967295 transient"},
       {}},
      {&qenAddAlphaKeyFrame::getClassMetaSafe,
       "qenAddAlphaKeyFrame",
       "qenAnimationKeyFrame",
       false,
       {"_alpha:igFloatMetaField =0"},
       {}},
      {&qen2DKeyFrame::getClassMetaSafe,
       "qen2DKeyFrame",
       "qenAnimationKeyFrame",
       false,
       {"_value:igVec2fMetaField =0 0"},
       {}},
      {&qenAnimationKeyFrameList::getClassMetaSafe, "qenAnimationKeyFrameList", "igObjectList", false, {}, {}},
      {&qenUIAnimationInstance::getClassMetaSafe,
       "qenUIAnimationInstance",
       "igObject",
       false,
       {refField("_data", "qenUIAnimationData", "counted"), refField("_object", "qenUIObject", "counted"),
        "_curTime:igDoubleMetaField =0", "_reverse:igBoolMetaField =false", "_loop:igBoolMetaField =false"},
       {}},
      {&qenUITransformAnimationInstance::getClassMetaSafe,
       "qenUITransformAnimationInstance",
       "qenUIAnimationInstance",
       false,
       {"_startX:igIntMetaField =0", "_startY:igIntMetaField =0", "_startWidth:igIntMetaField =0",
        "_startHeight:igIntMetaField =0"},
       {}},
      {&qenUIAnimationInstanceList::getClassMetaSafe, "qenUIAnimationInstanceList", "igObjectList", false, {}, {}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);

  const std::pair<const char*, int32_t> actions[] = {
      {"AC_NONE", 0}, {"AC_REMOVE", 1}, {"AC_HIDE", 2}, {"AC_NOTIFY", 3}};
  for (const auto& [name, value] : actions) {
    int32_t read = -1;
    EXPECT_EQ(getANIM_COMPLETION_ACTIONMetaEnum()->getEnumValue(name, read), 0) << name;
    EXPECT_EQ(read, value) << name;
  }
  EXPECT_EQ(getANIM_COMPLETION_ACTIONMetaEnum()->getEnumCount(), 4);

  // Creation by name refuses the abstract bases.
  uilib_arkRegister();
  EXPECT_EQ(qenUIAnimationData::getClassMetaSafe()->createInstance(), nullptr);
  EXPECT_EQ(qenAnimationKeyFrame::getClassMetaSafe()->createInstance(), nullptr);
}

igSmartPointer<qen2DKeyFrame> frameAt(double time, float x, float y) {
  igSmartPointer<qen2DKeyFrame> frame = qen2DKeyFrame::_instantiateRef();
  frame->setTime(time);
  frame->setValue(igVec2f{x, y});
  return frame;
}

// Elapsed time over the gap to the next frame, unbounded; 0 for a frame paired with itself or
// with a frame at the same time.
TEST(UIAnimationRecords, LerpRatioBetweenKeyFrames) {
  auto start = frameAt(1.0, 0.0f, 0.0f);
  auto end = frameAt(3.0, 10.0f, -20.0f);
  auto sameTime = frameAt(1.0, 5.0f, 5.0f);
  struct Case {
    qen2DKeyFrame* from;
    qen2DKeyFrame* to;
    double elapsed;
    float ratio;
  };
  const Case cases[] = {
      {start.get(), end.get(), 0.0, 0.0f},      {start.get(), end.get(), 1.0, 0.5f},
      {start.get(), end.get(), 2.0, 1.0f},      {start.get(), end.get(), 3.0, 1.5f},
      {end.get(), start.get(), 1.0, -0.5f},     {start.get(), start.get(), 1.0, 0.0f},
      {start.get(), sameTime.get(), 1.0, 0.0f}, {start.get(), nullptr, 1.0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed);
    EXPECT_FLOAT_EQ(c.from->getLerpRatio(c.to, c.elapsed), c.ratio);
  }
  const igVec2f half = start->interpolate(end.get(), 1.0);
  EXPECT_FLOAT_EQ(half.x, 5.0f);
  EXPECT_FLOAT_EQ(half.y, -10.0f);
  const igVec2f self = end->interpolate(end.get(), 1.0);
  EXPECT_FLOAT_EQ(self.x, 10.0f);
}

// The text is a hexadecimal packed colour, with or without "0x".
TEST(UIAnimationRecords, ColourKeyFramesReadTheirText) {
  struct Case {
    const char* text;
    uint32_t value;
  };
  const Case cases[] = {
      {"FF8000C0", 0xFF8000C0u}, {"0xFF8000C0", 0xFF8000C0u}, {"0X00ff00ff", 0x00FF00FFu}, {"80", 0x80u},
      {nullptr, 0xFFFFFFFFu},    {"", 0xFFFFFFFFu},           {"1FFFFFFFF", 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(unset)");
    igSmartPointer<qenColorKeyFrame> frame = qenColorKeyFrame::_instantiateRef();
    EXPECT_EQ(frame->getColorValue(), 0xFFFFFFFFu);
    if (c.text) frame->setColor(c.text);
    EXPECT_TRUE(frame->initKeyFrame());
    EXPECT_EQ(frame->getColorValue(), c.value);
  }
}

// A file gives each frame's time from the frame before; initialising makes them times from the
// start and reads the colours.
TEST(UIAnimationRecords, InitialisingTheListSumsTimesAndReadsColours) {
  igSmartPointer<qenAnimationKeyFrameList> list = qenAnimationKeyFrameList::_instantiateRef();
  const std::pair<double, const char*> frames[] = {{0.5, "FF000000"}, {1.0, "00FF0000"}, {0.25, "0x0000FF00"}};
  for (const auto& [time, colour] : frames) {
    igSmartPointer<qenColorKeyFrame> frame = qenColorKeyFrame::_instantiateRef();
    frame->setTime(time);
    frame->setColor(colour);
    list->append(frame.get());
  }
  EXPECT_TRUE(list->initKeyFrames());
  const double times[] = {0.5, 1.5, 1.75};
  const uint32_t values[] = {0xFF000000u, 0x00FF0000u, 0x0000FF00u};
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(list->get(i)->getTime(), times[i]);
    EXPECT_EQ(static_cast<qenColorKeyFrame*>(list->get(i))->getColorValue(), values[i]);
  }
}

TEST(UIAnimationRecords, FreshAnimationDefaults) {
  igSmartPointer<qenRelativeSizeAnimationData> data = qenRelativeSizeAnimationData::_instantiateRef();
  EXPECT_EQ(data->getCompletionAction(), AC_NONE);
  EXPECT_FALSE(data->getLoop());
  EXPECT_FALSE(data->getReverse());
  EXPECT_TRUE(data->getResetOnStop());
  EXPECT_EQ(data->getPegPos(), TOPLEFT);
  ASSERT_NE(data->getKeyFrames(), nullptr);
  EXPECT_EQ(data->getKeyFrames()->getCount(), 0);
}

// A colour animation comes back with its key frames; the read colour value is never written.
TEST(UIAnimationRecords, ColourAnimationRoundTripsThroughXML) {
  uilib_arkRegister();
  MetaMapScope metaMap;
  TempDir folder;
  igSmartPointer<qenColorAnimationData> animation = qenColorAnimationData::_instantiateRef();
  animation->setName("PulseRed");
  animation->setLoop(true);
  animation->setCompletionAction(AC_NOTIFY);
  const std::pair<double, const char*> frames[] = {{0.0, "FFFFFFFF"}, {0.4, "0xFF0000FF"}};
  for (const auto& [time, colour] : frames) {
    igSmartPointer<qenColorKeyFrame> frame = qenColorKeyFrame::_instantiateRef();
    frame->setTime(time);
    frame->setColor(colour);
    frame->initKeyFrame();
    animation->getKeyFrames()->append(frame.get());
  }
  const std::string path = folder.path() + "/PulseRed.xml";
  ASSERT_TRUE(writeObjectToXML(animation.get(), path.c_str()));
  const std::string text = readFileText(path);
  EXPECT_EQ(text.find("colorValue"), std::string::npos) << text;

  igSmartPointer<igObject> read = readObjectFromXML(path.c_str(), false);
  auto* back = qenColorAnimationData::dynamicCast(read.get());
  ASSERT_NE(back, nullptr) << text;
  EXPECT_STREQ(back->getName(), "PulseRed");
  EXPECT_TRUE(back->getLoop());
  EXPECT_EQ(back->getCompletionAction(), AC_NOTIFY);
  EXPECT_TRUE(back->getResetOnStop());
  ASSERT_EQ(back->getKeyFrames()->getCount(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    auto* frame = qenColorKeyFrame::dynamicCast(back->getKeyFrames()->get(i));
    ASSERT_NE(frame, nullptr);
    EXPECT_DOUBLE_EQ(frame->getTime(), frames[i].first);
    EXPECT_STREQ(frame->getColor(), frames[i].second);
    EXPECT_EQ(frame->getColorValue(), 0xFFFFFFFFu);  // read again only when initialised
  }
}

}  // namespace animationRecordsTest
}  // namespace Zez::Qen
