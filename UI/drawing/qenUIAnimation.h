#pragma once
// Named animations of UI objects (size, position, colour, opacity) as read from the animation
// folder, one per file: key frames with times, the animation kinds, and the instances the
// animation manager advances every frame.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

// What happens to the animated object when its animation ends.
QEN_ENUM(ANIM_COMPLETION_ACTION, AC_NONE = 0, AC_REMOVE = 1, AC_HIDE = 2, AC_NOTIFY = 3)

class qenAnimationKeyFrame : public igObject {
  IG_DECLARE_CLASS(qenAnimationKeyFrame, igObject)

 public:
  IG_FIELD(double, time);  // seconds from the start once the list is initialised
  IG_GETSET(time, Time)

  // Prepares the frame after loading; false when it cannot be used.
  virtual bool initKeyFrame() { return true; }

  // `elapsed` (seconds past this frame) over the time to `next`; 0 when `next` is this frame
  // or lies at the same time. Not limited to 0..1.
  float getLerpRatio(const qenAnimationKeyFrame* next, double elapsed) const;
};

// A colour, written in the file as the hexadecimal packed colour (with or without "0x").
class qenColorKeyFrame : public qenAnimationKeyFrame {
  IG_DECLARE_CLASS(qenColorKeyFrame, qenAnimationKeyFrame)

 public:
  IG_FIELD(igStringRef, color);
  IG_FIELD(uint32_t, colorValue);  // _color read when the frame is initialised
  IG_GETSET(color, Color)
  IG_GET(colorValue, ColorValue)

  bool initKeyFrame() override;
};

class qenAddAlphaKeyFrame : public qenAnimationKeyFrame {
  IG_DECLARE_CLASS(qenAddAlphaKeyFrame, qenAnimationKeyFrame)

 public:
  IG_FIELD(float, alpha);
  IG_GETSET(alpha, Alpha)
};

// A size, scale or offset pair.
class qen2DKeyFrame : public qenAnimationKeyFrame {
  IG_DECLARE_CLASS(qen2DKeyFrame, qenAnimationKeyFrame)

 public:
  IG_FIELD(igVec2f, value);
  IG_GETSET(value, Value)

  // This frame's value moved towards `next`'s by the lerp ratio; this value when `next` is
  // this frame or none.
  igVec2f interpolate(const qen2DKeyFrame* next, double elapsed) const;
};

class qenAnimationKeyFrameList : public igTObjectList<qenAnimationKeyFrame> {
  IG_DECLARE_CLASS(qenAnimationKeyFrameList, igTObjectList<qenAnimationKeyFrame>)

 public:
  // A file gives each frame's time from the frame before; this makes them times from the
  // start and initialises every frame. False when a frame refused.
  bool initKeyFrames();
};

class qenUIAnimationData : public igNamedObject {
  IG_DECLARE_CLASS(qenUIAnimationData, igNamedObject)

 public:
  IG_FIELD(bool, loop);
  IG_FIELD(bool, reverse);
  IG_FIELD(igSmartPointer<qenAnimationKeyFrameList>, keyFrames);
  IG_FIELD(ANIM_COMPLETION_ACTION, completionAction);
  IG_FIELD(bool, resetOnStop);
  IG_GETSET(loop, Loop)
  IG_GETSET(reverse, Reverse)
  IG_GET(keyFrames, KeyFrames)
  IG_GETSET(completionAction, CompletionAction)
  IG_GETSET(resetOnStop, ResetOnStop)
};

class qenSizeAnimationData : public qenUIAnimationData {
  IG_DECLARE_CLASS(qenSizeAnimationData, qenUIAnimationData)
};

// Size relative to the size at the start, keeping one corner or edge in place.
class qenRelativeSizeAnimationData : public qenUIAnimationData {
  IG_DECLARE_CLASS(qenRelativeSizeAnimationData, qenUIAnimationData)

 public:
  IG_FIELD(CORNER_PIECES, pegPos);
  IG_GETSET(pegPos, PegPos)
};

class qenRelativePositionAnimationData : public qenUIAnimationData {
  IG_DECLARE_CLASS(qenRelativePositionAnimationData, qenUIAnimationData)
};

class qenColorAnimationData : public qenUIAnimationData {
  IG_DECLARE_CLASS(qenColorAnimationData, qenUIAnimationData)
};

class qenAddAlphaAnimationData : public qenUIAnimationData {
  IG_DECLARE_CLASS(qenAddAlphaAnimationData, qenUIAnimationData)
};

class qenUIAnimationDataList : public igTObjectList<qenUIAnimationData> {
  IG_DECLARE_CLASS(qenUIAnimationDataList, igTObjectList<qenUIAnimationData>)
};

// One running animation.
class qenUIAnimationInstance : public igObject {
  IG_DECLARE_CLASS(qenUIAnimationInstance, igObject)

 public:
  IG_FIELD(igSmartPointer<qenUIAnimationData>, data);
  IG_FIELD(igSmartPointer<qenUIObject>, object);
  IG_FIELD(double, curTime);
  IG_FIELD(bool, reverse);
  IG_FIELD(bool, loop);
  IG_GETSET(data, Data)
  IG_GETSET(object, Object)
  IG_GETSET(curTime, CurTime)
  IG_GETSET(reverse, Reverse)
  IG_GETSET(loop, Loop)
};

// Remembers the object's rectangle at the start, which relative animations refer to and a
// reset returns to.
class qenUITransformAnimationInstance : public qenUIAnimationInstance {
  IG_DECLARE_CLASS(qenUITransformAnimationInstance, qenUIAnimationInstance)

 public:
  IG_FIELD(int32_t, startX);
  IG_FIELD(int32_t, startY);
  IG_FIELD(int32_t, startWidth);
  IG_FIELD(int32_t, startHeight);
  IG_GETSET(startX, StartX)
  IG_GETSET(startY, StartY)
  IG_GETSET(startWidth, StartWidth)
  IG_GETSET(startHeight, StartHeight)
};

class qenUIAnimationInstanceList : public igTObjectList<qenUIAnimationInstance> {
  IG_DECLARE_CLASS(qenUIAnimationInstanceList, igTObjectList<qenUIAnimationInstance>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIAnimationManager : public igObject {
  IG_DECLARE_CLASS(qenUIAnimationManager, igObject)

 public:
  IG_FIELD(igSmartPointer<qenUIAnimationInstanceList>, animators);
  IG_FIELD(igSmartPointer<qenUIAnimationDataList>, animations);
  IG_GET(animators, Animators)
  IG_GET(animations, Animations)

  // Playback comes with the animation files; until then no name is known.
  int32_t startAnimation(qenUIObject* /*object*/, const char* /*name*/, bool /*loop*/, bool /*reverse*/) { return -1; }
  int32_t stopAnimation(qenUIObject* /*object*/) { return 0; }
  int32_t resetAnimation(qenUIObject* /*object*/) { return 0; }
  bool isAnimating(qenUIObject* /*object*/) const { return false; }
};

}  // namespace Zez::Qen
