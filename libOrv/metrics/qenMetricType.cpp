#include "libOrv/metrics/qenMetricType.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

igMetaEnum* getMetricIntervalMetaEnum() {
  static const char* const names[] = {"MI_EveryFrame", "MI_QuarterSecond", "MI_Second"};
  static const int32_t values[] = {MI_EveryFrame, MI_QuarterSecond, MI_Second};
  static igMetaEnum* const metaEnum = igMetaEnum::createMetaEnum("MetricInterval", names, values, 3);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenMetricType, Orv, IG_ABSTRACT | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenMetricType)

IG_IMPLEMENT_CLASS(qenNumericMetric, Orv, IG_ABSTRACT | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenNumericMetric)

IG_IMPLEMENT_CLASS(qenStringMetric, Orv, IG_ABSTRACT | IG_NOT_PERSISTABLE)
void qenStringMetric::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(isKey).def(false);
}

}  // namespace Zez::Qen
