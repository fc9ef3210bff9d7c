#pragma once
// Diagnostics metrics: named measures of the running client that a view samples. The abstract
// metric, and the numeric and text kinds of value.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"

namespace Zez::Qen {

// How often a view samples a metric.
enum MetricInterval : int32_t { MI_EveryFrame = 0, MI_QuarterSecond = 1, MI_Second = 2 };
igMetaEnum* getMetricIntervalMetaEnum();
IG_META_ENUM_OF(MetricInterval, getMetricIntervalMetaEnum)

// The name (a '/'-separated path such as "Graphics/FrameRate") is the inherited _name.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMetricType : public igNamedObject {
  IG_DECLARE_CLASS(qenMetricType, igNamedObject)

 public:
  // Called when a view begins and ends showing the metric.
  virtual void startCollection() {}
  virtual void endCollection() {}
  // Class name of the view that shows the metric.
  virtual const char* getViewType() const = 0;
  virtual MetricInterval getInterval() const { return MI_Second; }
  // Debug metrics are registered only while the UI configuration's _sdc is on.
  virtual bool isDebug() const { return true; }
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenNumericMetric : public qenMetricType {
  IG_DECLARE_CLASS(qenNumericMetric, qenMetricType)

 public:
  const char* getViewType() const override { return "qenUISingleNumberView"; }
  // One sampling step; `elapsed` is the time in seconds since the previous sample.
  virtual float getCurrentValue(float elapsed) = 0;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenStringMetric : public qenMetricType {
  IG_DECLARE_CLASS(qenStringMetric, qenMetricType)

 public:
  IG_FIELD(bool, isKey);  // the text is a string key, not literal text
  IG_GET(isKey, IsKey)

  const char* getViewType() const override { return "qenUIStringView"; }
  // One sampling step; the text stays valid until the next sample.
  virtual const char* getCurrentValue(float elapsed) = 0;
};

}  // namespace Zez::Qen
