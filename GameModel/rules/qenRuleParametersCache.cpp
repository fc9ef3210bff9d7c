#include "GameModel/rules/qenRuleParametersCache.h"

#include "NetBase/util/PerfCounter.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRuleParametersCache, GameModel, IG_CONCRETE, IG_DEPENDS(qenRuleParametersList))
void qenRuleParametersCache::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(usedList).construct();
  IG_F(freeList).construct();
}

igSmartPointer<qenRuleParametersCache> qenRuleParametersCache::s_pInstance;

igSmartPointer<qenRuleParameters> qenRuleParametersCache::createContext() {
  if (qenRuleParametersCache* pool = getInstance()) return pool->createObject();
  return qenRuleParameters::_instantiateRef();
}

igSmartPointer<qenRuleParameters> qenRuleParametersCache::createObject() {
  qenRuleParameters* context = getFreeObjectForUse();
  if (context == nullptr) {
    recycle();
    context = getFreeObjectForUse();
  }
  if (context != nullptr) return igSmartPointer<qenRuleParameters>(context);
  igSmartPointer<qenRuleParameters> made = qenRuleParameters::_instantiateRef();
  _usedList->append(made.get());
  return made;
}

qenRuleParameters* qenRuleParametersCache::getFreeObjectForUse() {
  const int32_t count = _freeList->getCount();
  if (count == 0) return nullptr;
  qenRuleParameters* context = _freeList->get(count - 1);
  _usedList->append(context);  // the used list's reference keeps it while the free list lets go
  _freeList->remove(count - 1);
  return context;
}

void qenRuleParametersCache::recycle() {
  for (int32_t i = _usedList->getCount() - 1; i >= 0; --i) {
    qenRuleParameters* context = _usedList->get(i);
    if (context == nullptr || context->getRefCount() != 1) continue;
    _freeList->append(context);
    context->clear();
    _usedList->remove(i);
  }
}

int32_t qenRuleParametersCache::getCacheCount() const { return _usedList->getCount() + _freeList->getCount(); }

void qenRuleParametersCache::pulse(float elapsedSeconds, unsigned char intervalId) {
  qenNugget::pulse(elapsedSeconds, intervalId);
  PerfLogCounter counter("qenRuleParametersCache every frame", Log::PerfCounter, 20);
  if (intervalId == 0) recycle();
}

bool qenRuleParametersCache::buildNuggetFromXML(igRegistry*) { return true; }

bool qenRuleParametersCache::initFromNugget(igRegistry*) {
  s_pInstance = this;
  if (qenPulseManager* manager = qenPulseManager::getInstance()) manager->registerPulse(s_pInstance.get(), 0);
  return true;
}

void qenRuleParametersCache::cleanup() {
  if (s_pInstance) {
    if (qenPulseManager* manager = qenPulseManager::getInstance()) manager->unregisterPulse(s_pInstance.get(), 0);
  }
  s_pInstance = nullptr;
}

}  // namespace Zez::Qen
