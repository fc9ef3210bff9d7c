#include "UI/core/qenUIManagerRecords.h"

#include "NetBase/logger/Logger.h"
#include "UI/core/qenUIObjectManager.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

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

qenUIObjectCache* qenUIObjectCache::createCache(const char* fileName) {
  return qenUIObjectCacheManager::getCache(fileName);
}

igSmartPointer<qenUIObjectCache> qenUIObjectCache::createCache(qenUIDescriptor* descriptor) {
  igSmartPointer<qenUIObjectCache> cache = _instantiateRef();
  cache->setDescriptor(descriptor);
  return cache;
}

igSmartPointer<qenUIObject> qenUIObjectCache::getObjectForFile(const char* fileName) {
  qenUIObjectCache* cache = qenUIObjectCacheManager::getCache(fileName);
  return cache ? cache->getObject() : nullptr;
}

void qenUIObjectCache::returnObjectToCache(qenUIObject* object, const char* fileName) {
  if (qenUIObjectCache* cache = qenUIObjectCacheManager::getCache(fileName)) cache->addObject(object);
}

igSmartPointer<qenUIObject> qenUIObjectCache::getObject() {
  if (getCount() > 0) {
    igSmartPointer<qenUIObject> object(get(getCount() - 1));
    remove(getCount() - 1);
    return object;
  }
  return _descriptor ? _descriptor->instantiateUI(true, false) : nullptr;
}

void qenUIObjectCache::addObject(qenUIObject* object) {
  if (!object) return;
  if (find(object) >= 0) {
    NETBASE_LOG(LogSevAssert, Log::UI, "returnObjectToCache: Object already in cache");
    return;
  }
  append(object);
}

IG_IMPLEMENT_CLASS(qenUIObjectCacheList, UI, IG_CONCRETE | IG_ELEMENT(qenUIObjectCache))
IG_NO_FIELDS(qenUIObjectCacheList)

IG_IMPLEMENT_CLASS(qenUIObjectCacheManager, UI, IG_CONCRETE | IG_ELEMENT(qenUIObject), IG_DEPENDS(qenUIObjectCacheList))
void qenUIObjectCacheManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cacheList).construct();
}

igSmartPointer<qenUIObjectCacheManager> qenUIObjectCacheManager::s_pInstance;

namespace uiObjectCacheManager {
// The root descriptor of a layout through the UI manager's layout cache, which keeps it.
qenUIDescriptor* findLayout(const char* fileName) { return qenUIObjectManager::getUIDescFromXML(fileName).get(); }
}  // namespace uiObjectCacheManager

qenUIObjectCache* qenUIObjectCacheManager::getCache(const char* fileName) {
  if (!s_pInstance) s_pInstance = _instantiateRef();
  const char* name = fileName ? fileName : "";
  qenUIObjectCacheList* caches = s_pInstance->_cacheList;
  for (int32_t i = 0; i < caches->getCount(); ++i) {
    qenUIObjectCache* cache = caches->get(i);
    const char* own = cache ? cache->getXmlFileName() : nullptr;
    if (own && qplat::_stricmp(own, name) == 0) return cache;
  }
  qenUIDescriptor* descriptor = uiObjectCacheManager::findLayout(name);
  if (!descriptor) {
    NETBASE_LOG(LogSevAssert, Log::UI, "qenUIObjectCacheManager::getCache: Could not find UI file: %s", name);
    return nullptr;
  }
  igSmartPointer<qenUIObjectCache> cache = qenUIObjectCache::createCache(descriptor);
  cache->setXmlFileName(name);
  caches->append(cache);
  return cache;
}

void qenUIObjectCacheManager::cleanup() { s_pInstance = nullptr; }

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
