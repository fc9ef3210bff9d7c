#pragma once
// Combat pools: numbers that move linearly with time towards their handler's maximum (a positive
// rate) or towards zero (a negative one). Nothing ticks: a pool holds where its change began, where
// it ends and how long it takes, and every read works the value out from the clock. A pool is
// sent only when a new change starts. The summary holds the pools of one handler by index.
#include <cstdint>

#include "GameModel/frame/qenTimestampedSharedObject.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenCombatPoolHandler.h"

namespace Zez::Qen {

class qenCombatPool : public qenTimestampedSharedObject {
  IG_DECLARE_CLASS(qenCombatPool, qenTimestampedSharedObject)

 public:
  IG_FIELD(int32_t, poolIndex);                  // -1: unbound
  IG_FIELD(qenCombatPoolHandler*, handler);      // not held: the handler outlives or rebinds it
  IG_FIELD(int64_t, changeBeginTimePersistent);  // wall-clock seconds, database only
  IG_FIELD(double, changeBeginTimeShared);       // global time, network only
  IG_FIELD(double, changeTimeDelta);             // seconds to the end value; 0 = at rest
  IG_FIELD(float, beginValue);
  IG_FIELD(float, endValue);

  IG_GET(poolIndex, PoolIndex)
  IG_GET(handler, Handler)
  IG_GET(changeBeginTimePersistent, ChangeBeginTimePersistent)
  IG_GET(changeBeginTimeShared, ChangeBeginTimeShared)
  IG_GET(changeTimeDelta, ChangeTimeDelta)
  IG_GET(beginValue, BeginValue)
  IG_GET(endValue, EndValue)

  // Binds the pool and starts it at the handler's start value.
  void initialize(int index, qenCombatPoolHandler* handler, double time);
  void initialize(int index, qenCombatPoolHandler* handler);
  // Binds the pool only (after loading): the value fields stay as they are.
  void setHandler(int index, qenCombatPoolHandler* handler, double time);
  void setHandler(int index, qenCombatPoolHandler* handler);

  float getValue(double time) const;
  float getValue() const;
  // 0 when the maximum is 0.
  float getValuePct(double time, bool full) const;
  float getValuePct(bool full) const;
  float getMaxValue(bool full) const;
  float getRecoveryRate() const;

  // Starts a change from `value` (kept within 0 and the maximum) at `time`. A value that is not a
  // number is refused with a log line: it would spread into every later read.
  void setValue(float value, double time);
  void setValue(float value);
  // The change actually applied, after the limits.
  float adjustValue(float delta, double time);
  float adjustValue(float delta);
  // Restarts the change from the current value with the handler's present maximum and rate.
  void reCalibrate(double time);
  void reCalibrate();

  void preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) override;
  void fillFieldList(qenSharedMeta* classData) override;
  void postReadFromDatabase() override;

 private:
  void bind(int index, qenCombatPoolHandler* handler);
  void logState(const char* what, float value) const;
};

class qenCombatPoolList : public qenSharedObjectList<qenCombatPool> {
  IG_DECLARE_CLASS(qenCombatPoolList, qenSharedObjectList<qenCombatPool>)
};

// The pools of one handler; the pool at list position i has index i. The list and its pools
// replicate as children.
class qenCombatPoolSummary : public qenSharedObject {
  IG_DECLARE_CLASS(qenCombatPoolSummary, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenCombatPoolList>, pools);
  qenCombatPoolList* getPools() const { return _pools.get(); }

  // Replaces the pools by `count` new ones bound to the handler at its start values.
  void initialize(qenCombatPoolHandler* handler, int count, bool addToDatabase);
  // Rebinds every pool, keeping the values.
  void setHandler(qenCombatPoolHandler* handler);
  int getPoolCount() const;
  qenCombatPool* getPool(int index) const;
  // Indexes outside the pools answer 0 and change nothing. All at the current global time.
  float getPoolValue(int index) const;
  float getPoolValuePct(int index, bool full) const;
  void setPoolValue(int index, float value);
  float adjustPoolValue(int index, float delta);
  float getMaxPoolValue(int index, bool full) const;
  void reCalibratePool(int index);
  void reCalibratePools();
};

}  // namespace Zez::Qen
