#include "UI/core/qenUIManagerRecords.h"

#include "UI/core/qenUIObjectManager.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIManagerDragInfo, UI, IG_CONCRETE)
void qenUIManagerDragInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(button).def(-1);
  IG_F(lastClickX).def(-1);
  IG_F(lastClickY).def(-1);
  IG_F(dragging).def(false);
  IG_F(dragThreshold).def(0);
}

bool qenUIManagerDragInfo::checkDragThreshold(int32_t x, int32_t y, int32_t threshold) const {
  // Wide enough that coordinates far apart cannot wrap into a short distance.
  using Wide = __int128;
  const Wide dx = static_cast<Wide>(x) - _lastClickX;
  const Wide dy = static_cast<Wide>(y) - _lastClickY;
  return dx * dx + dy * dy >= static_cast<Wide>(threshold) * threshold;
}

void qenUIManagerDragInfo::startDrag(int32_t /*x*/, int32_t /*y*/) { _dragging = true; }

void qenUIManagerDragInfo::endDrag() {
  clearLastClick();
  _dragging = false;
}

IG_IMPLEMENT_CLASS(qenUIManagerDragInfoList, UI, IG_CONCRETE | IG_ELEMENT(qenUIManagerDragInfo))
IG_NO_FIELDS(qenUIManagerDragInfoList)

qenUIManagerDragInfo* qenUIManagerDragInfoList::getInfo(int32_t button) const {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenUIManagerDragInfo* info = get(i);
    if (info && info->getButton() == button) return info;
  }
  return getCount() > 0 ? get(0) : nullptr;
}

IG_IMPLEMENT_CLASS(qenUIManagerPulseObject, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIManagerPulseObject)

void qenUIManagerPulseObject::pulse(float /*elapsedSeconds*/, unsigned char intervalId) {
  qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  if (manager && intervalId == manager->getAfkCheckInterval()) manager->checkAFK();
}

IG_IMPLEMENT_CLASS(qenUIObjectCache, UI, IG_CONCRETE | IG_ELEMENT(qenUIObject))
void qenUIObjectCache::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(xmlFileName).def("");
  IG_F(descriptor);
}

IG_IMPLEMENT_CLASS(qenUIObjectCacheList, UI, IG_CONCRETE | IG_ELEMENT(qenUIObjectCache))
IG_NO_FIELDS(qenUIObjectCacheList)

IG_IMPLEMENT_CLASS(qenUIObjectCacheManager, UI, IG_CONCRETE | IG_ELEMENT(qenUIObject), IG_DEPENDS(qenUIObjectCacheList))
void qenUIObjectCacheManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cacheList).construct();
}

IG_IMPLEMENT_CLASS(qenWindowPrefSet, UI, IG_CONCRETE)
void qenWindowPrefSet::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(width).def(-1);
  IG_F(height).def(-1);
  IG_F(visible).def(false);
  IG_F(xPos).def(kUnsavedPosition);
  IG_F(yPos).def(kUnsavedPosition);
  IG_F(transparency).def(0);
  IG_F(parentWidth).def(0);
  IG_F(parentHeight).def(0);
}

IG_IMPLEMENT_CLASS(qenUIPlacementPrefs, UI, IG_CONCRETE)
void qenUIPlacementPrefs::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(manualUIPlacement).def(false);
  IG_F(canDragToolbars).def(true);
  IG_F(topBuffer).def(80);
  IG_F(leftBuffer).def(25);
  IG_F(rightBuffer).def(25);
}

IG_IMPLEMENT_CLASS(qenUIClipboard, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIClipboard)

IG_IMPLEMENT_CLASS(qenClientMouseEventHandler, UI, IG_CONCRETE)
IG_NO_FIELDS(qenClientMouseEventHandler)

bool qenClientMouseEventHandler::update(int32_t, int32_t, int32_t, int32_t, const igVec4f&) { return false; }
void qenClientMouseEventHandler::handleOutOfMarginEvent(int32_t, int32_t, int32_t, int32_t, const igVec4f&) {}
bool qenClientMouseEventHandler::handleWheelEvent(int32_t, int32_t) { return false; }
bool qenClientMouseEventHandler::stopHandling() { return false; }
bool qenClientMouseEventHandler::getDragging() { return false; }
bool qenClientMouseEventHandler::skipUIForButtonDown(int32_t) { return false; }
bool qenClientMouseEventHandler::buttonDown(int32_t, int32_t, int32_t) { return true; }
bool qenClientMouseEventHandler::buttonUp(int32_t) { return true; }

}  // namespace Zez::Qen
