// Meta enumerations.
#include <gtest/gtest.h>

#include "coreSample.h"

namespace coretest {
namespace metaEnumTest {

TEST(MetaEnum, AliasesReadAsTheirValueAndValuesAnswerWithTheFirstName) {
  igMetaEnum* e = getSampleColourMetaEnum();
  EXPECT_EQ(getSampleColourMetaEnum(), e) << "created once";
  struct Case {
    const char* name;
    int32_t result;
    int32_t value;
  };
  const Case cases[] = {
      {"COLOUR_RED", 0, 0}, {"COLOUR_SCARLET", 0, 0}, {"COLOUR_UNKNOWN", 0, -1},
      {"COLOUR_MAX", 0, 2}, {"colour_red", -1, 99},   {"", -1, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t value = 99;
    EXPECT_EQ(e->getEnumValue(c.name, value), c.result);
    EXPECT_EQ(value, c.value);
  }
  EXPECT_STREQ(e->getEnumName(0), "COLOUR_RED");
  EXPECT_STREQ(e->getEnumName(-1), "COLOUR_UNKNOWN");
  EXPECT_EQ(e->getEnumName(17), nullptr);
  EXPECT_EQ(e->getEnumCount(), 5);
  EXPECT_STREQ(e->getIndexedEnumName(3), "COLOUR_SCARLET");
  EXPECT_EQ(e->getIndexedEnumName(5), nullptr);
}

TEST(MetaEnum, RegistryFindsEnumerationsIgnoringCase) {
  igMetaEnum* e = getSampleColourMetaEnum();
  EXPECT_EQ(igMetaEnum::findMetaEnum("samplecolour"), e);
  EXPECT_EQ(igMetaEnum::findMetaEnum("SAMPLECOLOUR"), e);
  EXPECT_EQ(igMetaEnum::findMetaEnum("SampleColours"), nullptr);
  bool listed = false;
  for (int32_t i = 0; i < igMetaEnum::getMetaEnumCount(); ++i) listed |= igMetaEnum::getMetaEnumByIndex(i) == e;
  EXPECT_TRUE(listed);
}

}  // namespace metaEnumTest
}  // namespace coretest
