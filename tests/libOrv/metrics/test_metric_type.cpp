#include <gtest/gtest.h>

#include "libOrv/metrics/qenMetricType.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

void _libOrvTests_Init() {}

// The least a metric of each kind must give: its value.
class qenOrvTestNumber : public qenNumericMetric {
  IG_DECLARE_CLASS(qenOrvTestNumber, qenNumericMetric)
 public:
  float getCurrentValue(float elapsed) override { return elapsed * 2.0f; }
};
IG_IMPLEMENT_CLASS(qenOrvTestNumber, OrvTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenOrvTestNumber)

class qenOrvTestText : public qenStringMetric {
  IG_DECLARE_CLASS(qenOrvTestText, qenStringMetric)
 public:
  const char* getCurrentValue(float /*elapsed*/) override { return "text"; }
};
IG_IMPLEMENT_CLASS(qenOrvTestText, OrvTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenOrvTestText)

}  // namespace Zez::Qen

using namespace Zez::Qen;
using Zez::igMetaEnum;
using Zez::igSmartPointer;

TEST(MetricType, KindsGiveTheirViewsAndTheDefaults) {
  igSmartPointer<qenOrvTestNumber> number = qenOrvTestNumber::_instantiateRef();
  igSmartPointer<qenOrvTestText> text = qenOrvTestText::_instantiateRef();
  const qenMetricType* metrics[] = {number.get(), text.get()};
  for (const qenMetricType* metric : metrics) {
    EXPECT_EQ(metric->getInterval(), MI_Second);
    EXPECT_TRUE(metric->isDebug());
  }
  EXPECT_STREQ(number->getViewType(), "qenUISingleNumberView");
  EXPECT_STREQ(text->getViewType(), "qenUIStringView");
  EXPECT_FALSE(text->getIsKey());
  EXPECT_FLOAT_EQ(number->getCurrentValue(0.5f), 1.0f);

  igMetaEnum* intervals = getMetricIntervalMetaEnum();
  ASSERT_NE(intervals, nullptr);
  EXPECT_EQ(igMetaEnum::findMetaEnum("MetricInterval"), intervals);
  int32_t value = -1;
  EXPECT_EQ(intervals->getEnumValue("MI_QuarterSecond", value), 0);
  EXPECT_EQ(value, 1);
  EXPECT_STREQ(intervals->getEnumName(0), "MI_EveryFrame");
}
