#include "UI/drawing/qenUIAnimation.h"

#include <cerrno>
#include <cstdlib>

#include "BaseKit/config/qenEnumsMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(ANIM_COMPLETION_ACTION)

IG_IMPLEMENT_CLASS(qenAnimationKeyFrame, UI, IG_ABSTRACT)
void qenAnimationKeyFrame::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(time).def(0.0);
}

float qenAnimationKeyFrame::getLerpRatio(const qenAnimationKeyFrame* next, double elapsed) const {
  if (!next || next == this || next->_time == _time) return 0.0f;
  return static_cast<float>(elapsed / (next->_time - _time));
}

IG_IMPLEMENT_CLASS(qenColorKeyFrame, UI, IG_CONCRETE)
void qenColorKeyFrame::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(color);
  IG_F(colorValue).def(0xFFFFFFFFu).transient();
}

bool qenColorKeyFrame::initKeyFrame() {
  // Without a text the frame keeps its opaque white.
  if (_color.isEmpty()) return true;
  // Read as a 32-bit unsigned number: a longer one saturates at the largest.
  errno = 0;
  const unsigned long long value = std::strtoull(_color.c_str(), nullptr, 16);
  _colorValue = (errno == ERANGE || value > 0xFFFFFFFFull) ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
  return true;
}

IG_IMPLEMENT_CLASS(qenAddAlphaKeyFrame, UI, IG_CONCRETE)
void qenAddAlphaKeyFrame::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(alpha).def(0.0f);
}

IG_IMPLEMENT_CLASS(qen2DKeyFrame, UI, IG_CONCRETE)
void qen2DKeyFrame::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(value).def(igVec2f{0.0f, 0.0f});
}

igVec2f qen2DKeyFrame::interpolate(const qen2DKeyFrame* next, double elapsed) const {
  if (!next || next == this) return _value;
  const float ratio = getLerpRatio(next, elapsed);
  return igVec2f{_value.x + (next->_value.x - _value.x) * ratio, _value.y + (next->_value.y - _value.y) * ratio};
}

IG_IMPLEMENT_CLASS(qenAnimationKeyFrameList, UI, IG_CONCRETE | IG_ELEMENT(qenAnimationKeyFrame))
IG_NO_FIELDS(qenAnimationKeyFrameList)

bool qenAnimationKeyFrameList::initKeyFrames() {
  bool ok = true;
  double total = 0.0;
  for (int32_t i = 0; i < getCount(); ++i) {
    qenAnimationKeyFrame* frame = get(i);
    if (!frame) continue;
    total += frame->getTime();
    frame->setTime(total);
    ok = frame->initKeyFrame() && ok;
  }
  return ok;
}

IG_IMPLEMENT_CLASS(qenUIAnimationData, UI, IG_ABSTRACT, IG_DEPENDS(qenAnimationKeyFrameList))
void qenUIAnimationData::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(loop).def(false);
  IG_F(reverse).def(false);
  IG_F(keyFrames).construct();
  IG_F(completionAction).def(AC_NONE);
  IG_F(resetOnStop).def(true);
}

IG_IMPLEMENT_CLASS(qenSizeAnimationData, UI, IG_CONCRETE)
IG_NO_FIELDS(qenSizeAnimationData)

IG_IMPLEMENT_CLASS(qenRelativeSizeAnimationData, UI, IG_CONCRETE)
void qenRelativeSizeAnimationData::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pegPos).def(TOPLEFT);
}

IG_IMPLEMENT_CLASS(qenRelativePositionAnimationData, UI, IG_CONCRETE)
IG_NO_FIELDS(qenRelativePositionAnimationData)

IG_IMPLEMENT_CLASS(qenColorAnimationData, UI, IG_CONCRETE)
IG_NO_FIELDS(qenColorAnimationData)

IG_IMPLEMENT_CLASS(qenAddAlphaAnimationData, UI, IG_CONCRETE)
IG_NO_FIELDS(qenAddAlphaAnimationData)

IG_IMPLEMENT_CLASS(qenUIAnimationDataList, UI, IG_CONCRETE | IG_ELEMENT(qenUIAnimationData))
IG_NO_FIELDS(qenUIAnimationDataList)

IG_IMPLEMENT_CLASS(qenUIAnimationInstance, UI, IG_CONCRETE)
void qenUIAnimationInstance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(data);
  IG_F(object);
  IG_F(curTime).def(0.0);
  IG_F(reverse).def(false);
  IG_F(loop).def(false);
}

IG_IMPLEMENT_CLASS(qenUITransformAnimationInstance, UI, IG_CONCRETE)
void qenUITransformAnimationInstance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(startX).def(0);
  IG_F(startY).def(0);
  IG_F(startWidth).def(0);
  IG_F(startHeight).def(0);
}

IG_IMPLEMENT_CLASS(qenUIAnimationInstanceList, UI, IG_CONCRETE | IG_ELEMENT(qenUIAnimationInstance))
IG_NO_FIELDS(qenUIAnimationInstanceList)

IG_IMPLEMENT_CLASS(qenUIAnimationManager, UI, IG_CONCRETE,
                   IG_DEPENDS(qenUIAnimationInstanceList, qenUIAnimationDataList))
void qenUIAnimationManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(animators).construct();
  IG_F(animations).construct();
}

}  // namespace Zez::Qen
