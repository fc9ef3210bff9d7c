#pragma once
// The metric families made at run time, one set per watched object: per manager, per
// shared-object class and per remote-call type. The main program asks for them once at game
// start while the UI configuration's _sdc is on.
#include <cstdint>

#include "BaseKit/frame/qenMsgInfoManager.h"
#include "libOrv/metrics/qenMetricType.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMManagerMetric : public qenNumericMetric {
  IG_DECLARE_CLASS(qenMManagerMetric, qenNumericMetric)

 public:
  IG_FIELD(uint32_t, lastTime);
  IG_FIELD(float, lastResult);
  IG_FIELD(igSmartPointer<qenMsgInfoManager>, manager);

  virtual const char* getMetricName() const = 0;
  virtual uint32_t getTime() const = 0;

  // The metrics of every manager of the list, in list order. Metrics are registered through
  // the metric manager; until it exists nothing is registered.
  static void registerAllManagerMetrics(qenMsgInfoManagerList* managers);
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMSharedObject : public qenNumericMetric {
  IG_DECLARE_CLASS(qenMSharedObject, qenNumericMetric)

 public:
  IG_FIELD(int32_t, sharedMetaIndex);

  virtual const char* getMetricName() const = 0;

  // The metrics of every shared-object class; nothing until the metric manager exists.
  static void registerAllSharedObjectMetrics();
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMRpc : public qenNumericMetric {
  IG_DECLARE_CLASS(qenMRpc, qenNumericMetric)

 public:
  IG_FIELD(int32_t, rpcIndex);

  virtual const char* getMetricName() const = 0;

  // The metrics of every call type the client runs; nothing until the metric manager exists.
  static void registerAllRpcMetrics();
};

}  // namespace Zez::Qen
