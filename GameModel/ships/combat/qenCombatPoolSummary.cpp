#include "GameModel/ships/combat/qenCombatPoolSummary.h"

#include <algorithm>
#include <cmath>

#include "BaseKit/data/qenTimeAndMath.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCombatPool, GameModel, IG_CONCRETE)
void qenCombatPool::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(poolIndex).def(-1);
  IG_F(handler);
  IG_F(changeBeginTimePersistent).def(int64_t{0});
  IG_F(changeBeginTimeShared).def(0.0);
  IG_F(changeTimeDelta).def(0.0);
  IG_F(beginValue).def(0.0f);
  IG_F(endValue).def(0.0f);
}

IG_IMPLEMENT_CLASS(qenCombatPoolList, GameModel, IG_CONCRETE, IG_DEPENDS(qenCombatPool))
IG_NO_FIELDS(qenCombatPoolList)

IG_IMPLEMENT_CLASS(qenCombatPoolSummary, GameModel, IG_CONCRETE, IG_DEPENDS(qenCombatPoolList))
void qenCombatPoolSummary::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pools).construct();
}

namespace combatPool {

constexpr float kEpsilon = 0.0000005f;

// The log lines print the low 32 bits of the handler's address.
unsigned addressOf(const void* object) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(object)); }

}  // namespace combatPool

// --- pool ----------------------------------------------------------------------------------------

void qenCombatPool::bind(int index, qenCombatPoolHandler* handler) {
  _poolIndex = index;
  // Through the shared-object core, so that the link reads as none once the handler is gone.
  if (!storeReference(this, k_handler, handler)) _handler = handler;
}

void qenCombatPool::initialize(int index, qenCombatPoolHandler* handler, double time) {
  bind(index, handler);
  setValue(handler != nullptr ? handler->getCombatPoolStartValue(index) : 0.0f, time);
}
void qenCombatPool::initialize(int index, qenCombatPoolHandler* handler) {
  initialize(index, handler, getGlobalTime());
}

void qenCombatPool::setHandler(int index, qenCombatPoolHandler* handler, double time) {
  bind(index, handler);
  logState("Initializing at", getValue(time));
}
void qenCombatPool::setHandler(int index, qenCombatPoolHandler* handler) {
  setHandler(index, handler, getGlobalTime());
}

void qenCombatPool::logState(const char* what, float value) const {
  NETBASE_LOG(LogSevInfo, Log::CombatPools, "%s(0x%X) %d - %s %.2f.  Value (%.2f -> %.2f).  Time (%.0f -> %.0f)",
              _handler ? _handler->getClassName() : "", combatPool::addressOf(_handler), _poolIndex, what,
              static_cast<double>(value), static_cast<double>(_beginValue), static_cast<double>(_endValue),
              _changeBeginTimeShared, _changeBeginTimeShared + _changeTimeDelta);
}

float qenCombatPool::getMaxValue(bool full) const {
  if (_poolIndex == -1 || _handler == nullptr) return 0.0f;
  return _handler->getCombatPoolMaxValue(_poolIndex, full);
}

float qenCombatPool::getRecoveryRate() const {
  if (_poolIndex == -1 || _handler == nullptr) return 0.0f;
  return _handler->getCombatPoolRecoveryRate(_poolIndex);
}

float qenCombatPool::getValue(double time) const {
  float raw = _beginValue;
  if (_changeTimeDelta > 0.0) {
    const double since = std::max(time, _changeBeginTimeShared) - _changeBeginTimeShared;
    float fraction = static_cast<float>(since / _changeTimeDelta);
    fraction = fraction > 0.0f ? (fraction < 1.0f ? fraction : 1.0f) : 0.0f;  // a NaN reads as 0
    raw = _beginValue + (_endValue - _beginValue) * fraction;
  }
  // The maximum is read now: a handler whose maximum fell caps the value at once.
  return std::min(raw, getMaxValue(false));
}
float qenCombatPool::getValue() const { return getValue(getGlobalTime()); }

float qenCombatPool::getValuePct(double time, bool full) const {
  const float maximum = getMaxValue(full);
  if (std::fabs(maximum) <= combatPool::kEpsilon) return 0.0f;
  return getValue(time) / maximum;
}
float qenCombatPool::getValuePct(bool full) const { return getValuePct(getGlobalTime(), full); }

void qenCombatPool::setValue(float value, double time) {
  if (!std::isfinite(value)) {
    NETBASE_LOG(LogSevError, Log::CombatPools, "%s(0x%X) %d - Ignoring value %f.",
                _handler ? _handler->getClassName() : "", combatPool::addressOf(_handler), _poolIndex,
                static_cast<double>(value));
    return;
  }
  const bool differs = value != _beginValue;
  const float maximum = getMaxValue(false);
  _beginValue = std::min(std::max(value, 0.0f), maximum);
  _changeBeginTimeShared = time;
  const float rate = getRecoveryRate();
  if (rate > 0.0f) {
    _endValue = maximum;
    _changeTimeDelta = static_cast<double>(maximum - _beginValue) / rate;
  } else if (rate < 0.0f) {
    _endValue = 0.0f;
    _changeTimeDelta = static_cast<double>(0.0f - _beginValue) / rate;
  } else {
    _endValue = _beginValue;
    _changeTimeDelta = 0.0;
  }
  NETBASE_LOG(LogSevInfo, Log::CombatPools, "%s(0x%X) %d - Set value.  Value (%.2f -> %.2f).  Time (%.0f -> %.0f)",
              _handler ? _handler->getClassName() : "", combatPool::addressOf(_handler), _poolIndex,
              static_cast<double>(_beginValue), static_cast<double>(_endValue), _changeBeginTimeShared,
              _changeBeginTimeShared + _changeTimeDelta);
  if (differs || std::fabs(value - _endValue) > combatPool::kEpsilon) markDirty();
}
void qenCombatPool::setValue(float value) { setValue(value, getGlobalTime()); }

float qenCombatPool::adjustValue(float delta, double time) {
  const float old = getValue(time);
  setValue(old + delta, time);
  return getValue(time) - old;
}
float qenCombatPool::adjustValue(float delta) { return adjustValue(delta, getGlobalTime()); }

void qenCombatPool::reCalibrate(double time) { setValue(getValue(time), time); }
void qenCombatPool::reCalibrate() { reCalibrate(getGlobalTime()); }

void qenCombatPool::preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) {
  qenTimestampedSharedObject::preBuildPacket(packet, type, listener);
  if (type != qenEnums::PACKET_DATABASE) return;
  if (_changeBeginTimeShared == 0.0) {
    _changeBeginTimePersistent = 0;
  } else {
    // Global time means nothing to another process: store the begin as wall-clock seconds.
    _changeBeginTimePersistent =
        static_cast<int64_t>(static_cast<double>(GetSecondsSinceEpoch()) + (_changeBeginTimeShared - getGlobalTime()));
  }
  logState("Saving", getValue());
}

void qenCombatPool::postReadFromDatabase() {
  qenTimestampedSharedObject::postReadFromDatabase();
  if (_changeBeginTimePersistent == 0) return;
  // Kept in double precision, so that a long-running clock does not move the begin.
  _changeBeginTimeShared = getGlobalTime() + static_cast<double>(_changeBeginTimePersistent - GetSecondsSinceEpoch());
}

void qenCombatPool::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  classData->removeField(k_poolIndex);
  classData->removeField(k_handler);
  qenTimestampedSharedObject::fillFieldList(classData);
  if (qenSharedMetaField* shared = classData->getField(k_changeBeginTimeShared)) shared->setStoreInDb(false);
  if (qenSharedMetaField* persistent = classData->getField(k_changeBeginTimePersistent)) {
    persistent->setSendInPackets(false);
    persistent->setSendOnUpdate(false);
  }
}

// --- summary -------------------------------------------------------------------------------------

int qenCombatPoolSummary::getPoolCount() const { return _pools ? _pools->getCount() : 0; }

qenCombatPool* qenCombatPoolSummary::getPool(int index) const {
  if (index < 0 || index >= getPoolCount()) return nullptr;
  return _pools->get(index);
}

void qenCombatPoolSummary::initialize(qenCombatPoolHandler* handler, int count, bool addToDatabase) {
  if (!_pools) return;
  while (_pools->getCount() > 0) _pools->removeLast(false);
  _pools->markDirty();
  const double now = getGlobalTime();
  for (int i = 0; i < count; ++i) {
    igSmartPointer<qenCombatPool> pool = qenCombatPool::_instantiateRef();
    if (addToDatabase) pool->addToDatabase(-1);
    pool->initialize(i, handler, now);
    _pools->append(pool.get(), false);
    _pools->markDirty();
  }
}

void qenCombatPoolSummary::setHandler(qenCombatPoolHandler* handler) {
  const double now = getGlobalTime();
  for (int i = 0; i < getPoolCount(); ++i)
    if (qenCombatPool* pool = _pools->get(i)) pool->setHandler(i, handler, now);
}

float qenCombatPoolSummary::getPoolValue(int index) const {
  const qenCombatPool* pool = getPool(index);
  return pool ? pool->getValue() : 0.0f;
}

float qenCombatPoolSummary::getPoolValuePct(int index, bool full) const {
  const qenCombatPool* pool = getPool(index);
  return pool ? pool->getValuePct(full) : 0.0f;
}

void qenCombatPoolSummary::setPoolValue(int index, float value) {
  if (qenCombatPool* pool = getPool(index)) pool->setValue(value);
}

float qenCombatPoolSummary::adjustPoolValue(int index, float delta) {
  qenCombatPool* pool = getPool(index);
  return pool ? pool->adjustValue(delta) : 0.0f;
}

float qenCombatPoolSummary::getMaxPoolValue(int index, bool full) const {
  const qenCombatPool* pool = getPool(index);
  return pool ? pool->getMaxValue(full) : 0.0f;
}

void qenCombatPoolSummary::reCalibratePool(int index) {
  if (qenCombatPool* pool = getPool(index)) pool->reCalibrate();
}

void qenCombatPoolSummary::reCalibratePools() {
  const double now = getGlobalTime();
  for (int i = 0; i < getPoolCount(); ++i)
    if (qenCombatPool* pool = _pools->get(i)) pool->reCalibrate(now);
}

}  // namespace Zez::Qen
