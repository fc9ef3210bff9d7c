#pragma once
// Named animations of UI objects (size, position, colour, opacity) as read from the animation
// folder, one per file: key frames with times, the animation kinds, and the instances the
// animation manager advances every frame.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "BaseKit/text/qenKeyObjectList.h"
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
  // The two frames around `time` (wrapped with `loop`, mirrored with `reverse`) and the time
  // past the first; both the last frame once a non-looping time is past the end. The frames
  // stay untouched when no pair holds the time; false only for an empty list.
  bool findKeyFrames(double time, bool loop, bool reverse, qenAnimationKeyFrame*& keyA, qenAnimationKeyFrame*& keyB,
                     double& local) const;
};

class qenUIAnimationInstance;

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

  // Prepares the key frames after loading; false when they cannot be used.
  virtual bool init();
  // Applies the value between the two frames to the object; non-zero when the animation is
  // complete.
  virtual int32_t update(qenUIAnimationInstance* instance, qenUIObject* object, qenAnimationKeyFrame* keyA,
                         qenAnimationKeyFrame* keyB, double local) = 0;
  virtual igSmartPointer<qenUIAnimationInstance> createInstance();
  // Binds the instance to this animation and the object and applies the first frame.
  virtual void initInstance(qenUIAnimationInstance* instance, qenUIObject* object, bool loop, bool reverse);
  virtual void completionAction(qenUIAnimationInstance* instance, qenUIObject* object);
};

// Width and height; never completes by itself.
class qenSizeAnimationData : public qenUIAnimationData {
  IG_DECLARE_CLASS(qenSizeAnimationData, qenUIAnimationData)

 public:
  int32_t update(qenUIAnimationInstance* instance, qenUIObject* object, qenAnimationKeyFrame* keyA,
                 qenAnimationKeyFrame* keyB, double local) override;
};

// Size relative to the size at the start, keeping one corner or edge in place.
class qenRelativeSizeAnimationData : public qenUIAnimationData {
  IG_DECLARE_CLASS(qenRelativeSizeAnimationData, qenUIAnimationData)

 public:
  IG_FIELD(CORNER_PIECES, pegPos);
  IG_GETSET(pegPos, PegPos)

  int32_t update(qenUIAnimationInstance* instance, qenUIObject* object, qenAnimationKeyFrame* keyA,
                 qenAnimationKeyFrame* keyB, double local) override;
  igSmartPointer<qenUIAnimationInstance> createInstance() override;
};

// An offset in pixels from the position at the start.
class qenRelativePositionAnimationData : public qenUIAnimationData {
  IG_DECLARE_CLASS(qenRelativePositionAnimationData, qenUIAnimationData)

 public:
  int32_t update(qenUIAnimationInstance* instance, qenUIObject* object, qenAnimationKeyFrame* keyA,
                 qenAnimationKeyFrame* keyB, double local) override;
  igSmartPointer<qenUIAnimationInstance> createInstance() override;
};

class qenColorAnimationData : public qenUIAnimationData {
  IG_DECLARE_CLASS(qenColorAnimationData, qenUIAnimationData)

 public:
  int32_t update(qenUIAnimationInstance* instance, qenUIObject* object, qenAnimationKeyFrame* keyA,
                 qenAnimationKeyFrame* keyB, double local) override;
};

class qenAddAlphaAnimationData : public qenUIAnimationData {
  IG_DECLARE_CLASS(qenAddAlphaAnimationData, qenUIAnimationData)

 public:
  int32_t update(qenUIAnimationInstance* instance, qenUIObject* object, qenAnimationKeyFrame* keyA,
                 qenAnimationKeyFrame* keyB, double local) override;
};

// Sorted by name ignoring case.
class qenUIAnimationDataList : public qenTNamedObjectList<qenUIAnimationData> {
  IG_DECLARE_CLASS(qenUIAnimationDataList, qenTNamedObjectList<qenUIAnimationData>)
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

  // Advances by `dt` seconds and applies the animation: non-zero when it is complete, -1 when
  // the data or the object is gone.
  virtual int32_t update(double dt);
  virtual void init(qenUIObject* object) { _object = object; }
  // Puts the object back as it was at the start; nothing in the base.
  virtual void resetAnimation(qenUIObject* /*object*/) {}
  // Back to time 0, the first frame applied.
  void reset();
  void completionAction();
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

  void init(qenUIObject* object) override;
  void resetAnimation(qenUIObject* object) override;
};

class qenUIAnimationInstanceList : public igTObjectList<qenUIAnimationInstance> {
  IG_DECLARE_CLASS(qenUIAnimationInstanceList, igTObjectList<qenUIAnimationInstance>)
};

// The animations of the animation folder and the instances running them; the UI manager
// advances them once a frame with the seconds since the frame before.
class qenUIAnimationManager : public igObject {
  IG_DECLARE_CLASS(qenUIAnimationManager, igObject)

 public:
  // The longest step one update takes, so a slow frame does not skip an animation's middle.
  static constexpr double kMaxFrameSeconds = 0.1;

  IG_FIELD(igSmartPointer<qenUIAnimationInstanceList>, animators);
  IG_FIELD(igSmartPointer<qenUIAnimationDataList>, animations);
  IG_GET(animators, Animators)
  IG_GET(animations, Animations)

  void init() { loadAnimations(); }
  // Replaces the animations by those of the game folder's "data\ui\Animations".
  void loadAnimations();
  // 0 when started, -1 when no animation has that name. Other animations of the object go on.
  int32_t startAnimation(qenUIObject* object, const char* name, bool loop, bool reverse);
  // Puts the object back and drops its instances without their completion actions; 0.
  int32_t stopAnimation(qenUIObject* object);
  // Starts the object's instances again from time 0; 0.
  int32_t resetAnimation(qenUIObject* object);
  bool isAnimating(const qenUIObject* object) const;
  // Advances every instance; one that completes is removed before its completion action runs.
  void update(double dt);
  void cleanup() {}
};

}  // namespace Zez::Qen
