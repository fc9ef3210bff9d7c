#include "UI/drawing/qenUIAnimation.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "RenderKit/images/qenImageTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igStringRefList.h"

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

bool qenAnimationKeyFrameList::findKeyFrames(double time, bool loop, bool reverse, qenAnimationKeyFrame*& keyA,
                                             qenAnimationKeyFrame*& keyB, double& local) const {
  const int32_t n = getCount();
  if (n == 0) return false;
  qenAnimationKeyFrame* last = get(n - 1);
  const double end = last ? last->getTime() : 0.0;
  if (time > end) {
    // Without a period to wrap by, a loop ends like a single run.
    if (!loop || !(end > 0.0)) {
      keyA = last;
      keyB = last;
      local = 0.0;
      return true;
    }
    // What taking `end` away until the time is within it leaves, without a step per period.
    time = std::fmod(time, end);
    if (time == 0.0) time = end;
  }
  const double t = reverse ? end - time : time;
  for (int32_t i = 0; i + 1 < n; ++i) {
    qenAnimationKeyFrame* a = get(i);
    qenAnimationKeyFrame* b = get(i + 1);
    if (a && b && a->getTime() <= t && t <= b->getTime()) {
      keyA = a;
      keyB = b;
      local = t - a->getTime();
      return true;
    }
  }
  return true;
}

namespace uiAnimation {

// int(value + 0.5) as C truncates it, held to the 32-bit range (a file may give any value).
int32_t roundHalfUp(double value) {
  const double shifted = value + 0.5;
  if (!(shifted == shifted)) return 0;
  if (shifted >= 2147483647.0) return INT32_MAX;
  if (shifted <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(shifted);
}

int32_t clampToInt(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// The running instances, held, as they are now.
std::vector<igSmartPointer<qenUIAnimationInstance>> snapshot(const qenUIAnimationInstanceList* list) {
  std::vector<igSmartPointer<qenUIAnimationInstance>> held;
  for (int32_t i = 0; list && i < list->getCount(); ++i) held.emplace_back(list->get(i));
  return held;
}

}  // namespace uiAnimation

IG_IMPLEMENT_CLASS(qenUIAnimationData, UI, IG_ABSTRACT, IG_DEPENDS(qenAnimationKeyFrameList))
void qenUIAnimationData::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(loop).def(false);
  IG_F(reverse).def(false);
  IG_F(keyFrames).construct();
  IG_F(completionAction).def(AC_NONE);
  IG_F(resetOnStop).def(true);
}

bool qenUIAnimationData::init() { return _keyFrames && _keyFrames->initKeyFrames(); }

igSmartPointer<qenUIAnimationInstance> qenUIAnimationData::createInstance() {
  return qenUIAnimationInstance::_instantiateRef();
}

void qenUIAnimationData::initInstance(qenUIAnimationInstance* instance, qenUIObject* object, bool loop, bool reverse) {
  if (!instance) return;
  instance->setData(this);
  instance->init(object);
  instance->setReverse(reverse);
  instance->setLoop(loop);
  instance->reset();
}

void qenUIAnimationData::completionAction(qenUIAnimationInstance* /*instance*/, qenUIObject* object) {
  if (!object) return;
  switch (_completionAction) {
    case AC_REMOVE:
      if (qenUIObject* parent = object->getParent()) parent->removeChild(object);
      break;
    case AC_HIDE:
      object->setState(VISIBLE, false);
      break;
    case AC_NOTIFY:
      object->controlNotification(UI_NOTIFICATION_ANIM_COMPLETE);
      break;
    default:
      break;
  }
}

IG_IMPLEMENT_CLASS(qenSizeAnimationData, UI, IG_CONCRETE)
IG_NO_FIELDS(qenSizeAnimationData)

int32_t qenSizeAnimationData::update(qenUIAnimationInstance* /*instance*/, qenUIObject* object,
                                     qenAnimationKeyFrame* keyA, qenAnimationKeyFrame* keyB, double local) {
  auto* a = qen2DKeyFrame::dynamicCast(keyA);
  if (a && object) {
    const igVec2f size = a->interpolate(qen2DKeyFrame::dynamicCast(keyB), local);
    object->resize(uiAnimation::roundHalfUp(size.x), uiAnimation::roundHalfUp(size.y));
  }
  return 0;
}

IG_IMPLEMENT_CLASS(qenRelativeSizeAnimationData, UI, IG_CONCRETE)
void qenRelativeSizeAnimationData::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pegPos).def(TOPLEFT);
}

igSmartPointer<qenUIAnimationInstance> qenRelativeSizeAnimationData::createInstance() {
  return igSmartPointer<qenUIAnimationInstance>::adopt(qenUITransformAnimationInstance::_instantiate());
}

int32_t qenRelativeSizeAnimationData::update(qenUIAnimationInstance* instance, qenUIObject* object,
                                             qenAnimationKeyFrame* keyA, qenAnimationKeyFrame* keyB, double local) {
  auto* transform = qenUITransformAnimationInstance::dynamicCast(instance);
  auto* a = qen2DKeyFrame::dynamicCast(keyA);
  if (transform && a && object) {
    const igVec2f scale = a->interpolate(qen2DKeyFrame::dynamicCast(keyB), local);
    const int64_t startW = transform->getStartWidth();
    const int64_t startH = transform->getStartHeight();
    const int64_t newW = uiAnimation::roundHalfUp(static_cast<double>(startW) * scale.x);
    const int64_t newH = uiAnimation::roundHalfUp(static_cast<double>(startH) * scale.y);
    object->setScale(scale.x, scale.y);
    // The pegged corner or edge stays where it was; halves truncate toward zero.
    int64_t dx = 0;
    if (newW != startW) {
      if (_pegPos == TOPRIGHT || _pegPos == BOTTOMRIGHT || _pegPos == RIGHTCENTER) dx = startW - newW;
      if (_pegPos == TOPCENTER || _pegPos == BOTTOMCENTER || _pegPos == CENTER) dx = (startW - newW) / 2;
    }
    int64_t dy = 0;
    if (newH != startH) {
      if (_pegPos == BOTTOMLEFT || _pegPos == BOTTOMRIGHT || _pegPos == BOTTOMCENTER) dy = startH - newH;
      if (_pegPos == LEFTCENTER || _pegPos == RIGHTCENTER || _pegPos == CENTER) dy = (startH - newH) / 2;
    }
    object->setPosition(uiAnimation::clampToInt(transform->getStartX() + dx),
                        uiAnimation::clampToInt(transform->getStartY() + dy));
  }
  return keyA == keyB ? 1 : 0;
}

IG_IMPLEMENT_CLASS(qenRelativePositionAnimationData, UI, IG_CONCRETE)
IG_NO_FIELDS(qenRelativePositionAnimationData)

igSmartPointer<qenUIAnimationInstance> qenRelativePositionAnimationData::createInstance() {
  return igSmartPointer<qenUIAnimationInstance>::adopt(qenUITransformAnimationInstance::_instantiate());
}

int32_t qenRelativePositionAnimationData::update(qenUIAnimationInstance* instance, qenUIObject* object,
                                                 qenAnimationKeyFrame* keyA, qenAnimationKeyFrame* keyB, double local) {
  auto* transform = qenUITransformAnimationInstance::dynamicCast(instance);
  auto* a = qen2DKeyFrame::dynamicCast(keyA);
  if (transform && a && object) {
    const igVec2f offset = a->interpolate(qen2DKeyFrame::dynamicCast(keyB), local);
    object->setPosition(uiAnimation::clampToInt(int64_t(uiAnimation::roundHalfUp(offset.x)) + transform->getStartX()),
                        uiAnimation::clampToInt(int64_t(uiAnimation::roundHalfUp(offset.y)) + transform->getStartY()));
  }
  return keyA == keyB ? 1 : 0;
}

IG_IMPLEMENT_CLASS(qenColorAnimationData, UI, IG_CONCRETE)
IG_NO_FIELDS(qenColorAnimationData)

int32_t qenColorAnimationData::update(qenUIAnimationInstance* /*instance*/, qenUIObject* object,
                                      qenAnimationKeyFrame* keyA, qenAnimationKeyFrame* keyB, double local) {
  auto* a = qenColorKeyFrame::dynamicCast(keyA);
  auto* b = qenColorKeyFrame::dynamicCast(keyB);
  if (a && b && object)
    object->setColor(interpolateColor(a->getColorValue(), b->getColorValue(), a->getLerpRatio(b, local)));
  return keyA == keyB ? 1 : 0;
}

IG_IMPLEMENT_CLASS(qenAddAlphaAnimationData, UI, IG_CONCRETE)
IG_NO_FIELDS(qenAddAlphaAnimationData)

int32_t qenAddAlphaAnimationData::update(qenUIAnimationInstance* /*instance*/, qenUIObject* object,
                                         qenAnimationKeyFrame* keyA, qenAnimationKeyFrame* keyB, double local) {
  auto* a = qenAddAlphaKeyFrame::dynamicCast(keyA);
  auto* b = qenAddAlphaKeyFrame::dynamicCast(keyB);
  if (a && b && object)
    object->setAlphaOverride(a->getAlpha() + (b->getAlpha() - a->getAlpha()) * a->getLerpRatio(b, local));
  return keyA == keyB ? 1 : 0;
}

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

int32_t qenUIAnimationInstance::update(double dt) {
  _curTime += dt;
  if (!_data || !_object) return -1;
  qenAnimationKeyFrameList* frames = _data->getKeyFrames();
  if (!frames) return 0;
  qenAnimationKeyFrame* keyA = nullptr;
  qenAnimationKeyFrame* keyB = nullptr;
  double local = 0.0;
  if (!frames->findKeyFrames(_curTime, _loop, _reverse, keyA, keyB, local) || !keyA || !keyB) return 0;
  // Applying may change the tree; the data and the object stay alive through it.
  igSmartPointer<qenUIAnimationData> data = _data;
  igSmartPointer<qenUIObject> object = _object;
  return data->update(this, object, keyA, keyB, local);
}

void qenUIAnimationInstance::reset() {
  _curTime = 0.0;
  update(0.0);
}

void qenUIAnimationInstance::completionAction() {
  igSmartPointer<qenUIAnimationData> data = _data;
  igSmartPointer<qenUIObject> object = _object;
  if (data && object) data->completionAction(this, object);
}

IG_IMPLEMENT_CLASS(qenUITransformAnimationInstance, UI, IG_CONCRETE)
void qenUITransformAnimationInstance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(startX).def(0);
  IG_F(startY).def(0);
  IG_F(startWidth).def(0);
  IG_F(startHeight).def(0);
}

void qenUITransformAnimationInstance::init(qenUIObject* object) {
  qenUIAnimationInstance::init(object);
  if (!object) return;
  _startX = object->getX();
  _startY = object->getY();
  _startWidth = object->getWidth();
  _startHeight = object->getHeight();
}

void qenUITransformAnimationInstance::resetAnimation(qenUIObject* object) {
  if (!object) return;
  object->setPosition(_startX, _startY);
  object->setScale(1.0f, 1.0f);
  object->resize(_startWidth, _startHeight);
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

void qenUIAnimationManager::loadAnimations() {
  if (!_animations) _animations = qenUIAnimationDataList::_instantiateRef();
  while (_animations->getCount() > 0) _animations->remove(_animations->getCount() - 1);
  const std::string folder = MakeFullPath(nullptr, "data\\ui\\Animations");
  igSmartPointer<igStringRefList> files = getFileList(folder.c_str(), "");
  if (!files) {
    NETBASE_LOG(LogSevInfo, Log::UI, "Unable to load any XML files from from %s", folder.c_str());
    return;
  }
  for (int32_t i = 0; i < files->getCount(); ++i) {
    const char* file = files->get(i);
    if (!file || !hasExtension(file, "xml")) continue;
    std::string name(file);
    name.erase(name.find_last_of('.'));
    const std::string path = folder + "\\" + file;
    igSmartPointer<igObject> read = readObjectFromXML(path.c_str(), false);
    igSmartPointer<qenUIAnimationData> data(qenUIAnimationData::dynamicCast(read.get()));
    if (!data) {
      NETBASE_LOG(LogSevWarning, Log::UI, "Unable to load animation from %s", file);
      continue;
    }
    data->setName(name.c_str());
    if (!data->init()) {
      NETBASE_LOG(LogSevWarning, Log::UI, "Unable to init object from %s", file);
      continue;
    }
    _animations->insertByName(data);
  }
}

int32_t qenUIAnimationManager::startAnimation(qenUIObject* object, const char* name, bool loop, bool reverse) {
  qenUIAnimationData* data = _animations && name ? _animations->findByName(name) : nullptr;
  if (!data) {
    NETBASE_LOG(LogSevError, Log::UI, "startAnimation couldn't find the animation data with name %s", name ? name : "");
    return -1;
  }
  igSmartPointer<qenUIAnimationInstance> instance = data->createInstance();
  if (!instance || !_animators) return -1;
  data->initInstance(instance, object, loop, reverse);
  _animators->append(instance);
  return 0;
}

int32_t qenUIAnimationManager::stopAnimation(qenUIObject* object) {
  if (!_animators) return 0;
  for (const auto& instance : uiAnimation::snapshot(_animators)) {
    if (!instance || instance->getObject() != object) continue;
    const int32_t at = _animators->find(instance);
    if (at < 0) continue;
    instance->resetAnimation(object);
    // Putting the object back may have changed the list: find the instance again.
    if (const int32_t now = _animators->find(instance); now >= 0) _animators->remove(now);
  }
  return 0;
}

int32_t qenUIAnimationManager::resetAnimation(qenUIObject* object) {
  if (!_animators) return 0;
  for (const auto& instance : uiAnimation::snapshot(_animators))
    if (instance && instance->getObject() == object) instance->reset();
  return 0;
}

bool qenUIAnimationManager::isAnimating(const qenUIObject* object) const {
  for (int32_t i = 0; _animators && i < _animators->getCount(); ++i)
    if (const qenUIAnimationInstance* instance = _animators->get(i); instance && instance->getObject() == object)
      return true;
  return false;
}

void qenUIAnimationManager::update(double dt) {
  if (!_animators) return;
  dt = std::min(dt, kMaxFrameSeconds);
  // Completion actions may start or stop animations: the walk goes over the instances as they
  // were, each only while it is still running.
  for (const auto& instance : uiAnimation::snapshot(_animators)) {
    if (!instance || _animators->find(instance) < 0) continue;
    if (instance->update(dt) == 0) continue;
    if (const int32_t at = _animators->find(instance); at >= 0) _animators->remove(at);
    instance->completionAction();
  }
}

}  // namespace Zez::Qen
