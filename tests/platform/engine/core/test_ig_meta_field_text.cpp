// Text, raw and number forms of the field kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igFieldText.h"

namespace coretest {

using namespace Zez::Core;
using Zez::Math::igMatrix44f;
using Zez::Math::igVec2f;

// One field of every plain kind.
class AllKinds : public igObject {
  IG_DECLARE_CLASS(AllKinds, igObject)

 public:
  IG_FIELD(bool, b)
  IG_FIELD(int8_t, c)
  IG_FIELD(uint8_t, uc)
  IG_FIELD(int16_t, s)
  IG_FIELD(uint16_t, us)
  IG_FIELD(int32_t, i)
  IG_FIELD(uint32_t, ui)
  IG_FIELD(int64_t, l)
  IG_FIELD(uint64_t, ul)
  IG_FIELD(float, f)
  IG_FIELD(double, d)
  IG_FIELD(igVec2f, v2)
  IG_FIELD(igMatrix44f, m)
  IG_FIELD_ARRAY(bool, flags, 3)
  IG_FIELD_ARRAY(float, weights, 2)
  IG_FIELD_ARRAY(igVec2f, corners, 2)
  IG_FIELD_ARRAY(igStringRef, labels, 2)
  IG_FIELD_RAW(void*, scratch)
};

IG_IMPLEMENT_CLASS(AllKinds, CoreTest, IG_CONCRETE)
void AllKinds::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(b);
  IG_F(c);
  IG_F(uc);
  IG_F(s);
  IG_F(us);
  IG_F(i);
  IG_F(ui);
  IG_F(l);
  IG_F(ul);
  IG_F(f);
  IG_F(d);
  IG_F(v2);
  IG_F(m);
  IG_F(flags);
  IG_F(weights);
  IG_F(corners);
  IG_F(labels).def("none");
  IG_F(scratch);
}

namespace metaFieldTextTest {

struct TextCase {
  const char* field;
  const char* input;
  bool accepted;
  const char* output;  // the field's text afterwards (when accepted)
};

TEST(FieldText, EveryKindReadsAndWritesItsTextForm) {
  const TextCase cases[] = {
      {"_b", "true", true, "true"},
      {"_b", " OFF ", true, "false"},
      {"_b", "Yes", true, "true"},
      {"_b", "0", true, "false"},
      {"_b", "2", true, "true"},
      {"_b", "maybe", false, nullptr},
      {"_c", "-128", true, "-128"},
      {"_c", "128", false, nullptr},
      {"_uc", "255", true, "255"},
      {"_uc", "-1", false, nullptr},
      {"_s", " -32768 ", true, "-32768"},
      {"_us", "0xFFFF", true, "65535"},
      {"_i", "-0x10", true, "-16"},
      {"_i", "2147483648", false, nullptr},
      {"_i", "", false, nullptr},
      {"_i", "1.5", false, nullptr},
      {"_ui", "4294967295", true, "4294967295"},
      {"_l", "-9223372036854775808", true, "-9223372036854775808"},
      {"_ul", "18446744073709551615", true, "18446744073709551615"},
      {"_f", "0.1", true, "0.1"},
      {"_f", "+2.5e3", true, "2500"},
      {"_f", "1e999", false, nullptr},
      {"_f", "1,5", false, nullptr},
      {"_d", "0.30000000000000004", true, "0.30000000000000004"},
      {"_v2", "1 -0.5", true, "1 -0.5"},
      {"_v2", "1", false, nullptr},
      {"_v2", "1 2 3", false, nullptr},
      {"_m", "1 0 0 0 0 1 0 0 0 0 1 0 4 5 6 1", true, "1 0 0 0 0 1 0 0 0 0 1 0 4 5 6 1"},
      {"_flags", "1 off true", true, "true false true"},
      {"_weights", "0.25 -8", true, "0.25 -8"},
      {"_weights", "0.25", false, nullptr},
      {"_corners", "1 2 3 4", true, "1 2 3 4"},
  };
  igMetaObject* meta = AllKinds::getClassTypeSafe();
  for (const TextCase& t : cases) {
    SCOPED_TRACE(std::string(t.field) + " <- '" + t.input + "'");
    auto object = igSmartPointer<igObject>::adopt(meta->createInstance());
    igMetaField* field = meta->getMetaField(t.field);
    ASSERT_NE(field, nullptr);
    const std::string before = field->toText(object).c_str();
    EXPECT_EQ(field->fromText(object, t.input), t.accepted);
    if (t.accepted) {
      EXPECT_STREQ(field->toText(object).c_str(), t.output);
    } else if (!field->isOfType(igArrayMetaField::getClassMeta())) {
      EXPECT_EQ(before, field->toText(object).c_str()) << "refused text changes nothing";
    }
  }
}

TEST(FieldText, NumbersFromDoublesTruncateAndSaturate) {
  struct Case {
    const char* field;
    double value;
    const char* number;  // getNumberText afterwards
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"_i", -7.9, "-7"},
      {"_i", 3e12, "2147483647"},
      {"_i", nan, "0"},
      {"_uc", -3.0, "0"},
      {"_uc", 300.0, "255"},
      {"_c", -1.0, "-1"},
      {"_ui", 4294967295.0, "4294967295"},
      {"_ul", 1e30, "18446744073709551615"},
      {"_l", -1e30, "-9223372036854775808"},
      {"_b", 0.5, "1"},
      {"_f", 0.1, "0.10000000149011612"},
      {"_d", 1.0 / 3.0, "0.33333333333333331"},
      {"_f", 1e300, "inf"},
  };
  igMetaObject* meta = AllKinds::getClassTypeSafe();
  auto object = igSmartPointer<igObject>::adopt(meta->createInstance());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + std::to_string(c.value));
    igMetaField* field = meta->getMetaField(c.field);
    EXPECT_TRUE(field->isNumber());
    EXPECT_TRUE(field->setDouble(object, 0, c.value));
    EXPECT_STREQ(field->getNumberText(object, 0).c_str(), c.number);
  }
  // Arrays by element; out-of-range elements and non-number kinds are refused.
  igMetaField* weights = meta->getMetaField("_weights");
  EXPECT_FALSE(weights->isNumber());
  EXPECT_TRUE(weights->setDouble(object, 1, 2.5));
  EXPECT_STREQ(weights->getNumberText(object, 1).c_str(), "2.5");
  EXPECT_FALSE(weights->setDouble(object, 2, 1.0));
  EXPECT_FALSE(meta->getMetaField("_v2")->setDouble(object, 0, 1.0));
  EXPECT_TRUE(meta->getMetaField("_v2")->getNumberText(object, 0).isNull());
}

TEST(FieldText, RawFormsCopyTheBytesAndNeverStoreAnInvalidBool) {
  igMetaObject* meta = AllKinds::getClassTypeSafe();
  auto object = igSmartPointer<AllKinds>::adopt(static_cast<AllKinds*>(meta->createInstance()));
  unsigned char scratch[kIgRawScratchSize];

  object->_i = 0x01020304;
  EXPECT_EQ(AllKinds::k_i->copyOut(object, scratch, sizeof scratch), 4);
  EXPECT_EQ(scratch[0], 0x04);  // little-endian, as it lies in the instance
  const unsigned char weird = 0x7F;
  EXPECT_TRUE(AllKinds::k_b->copyIn(object, &weird, 1));
  EXPECT_EQ(AllKinds::k_b->copyOut(object, scratch, sizeof scratch), 1);
  EXPECT_EQ(scratch[0], 1);
  const unsigned char flags[3] = {0, 9, 1};
  EXPECT_TRUE(AllKinds::k_flags->copyIn(object, flags, 3));
  EXPECT_STREQ(AllKinds::k_flags->toText(object).c_str(), "false true true");

  EXPECT_EQ(AllKinds::k_m->copyOut(object, scratch, 63), 0) << "does not fit";
  EXPECT_FALSE(AllKinds::k_i->copyIn(object, scratch, 3)) << "wrong length";
  EXPECT_EQ(AllKinds::k_labels->copyOut(object, scratch, sizeof scratch), 0) << "no raw form";
  EXPECT_EQ(AllKinds::k_scratch->copyOut(object, scratch, sizeof scratch), 0);
  EXPECT_FALSE(AllKinds::k_scratch->isPersistent());
  EXPECT_STREQ(AllKinds::k_labels->get(object, 1), "none");
}

TEST(FieldText, EngineBookkeepingFieldsCannotBeWritten) {
  auto object = igSmartPointer<igObject>::adopt(AllKinds::getClassTypeSafe()->createInstance());
  igMetaField* refCount = igObject::getClassMeta()->getMetaField("_refCount");
  ASSERT_NE(refCount, nullptr);
  EXPECT_STREQ(refCount->toText(object).c_str(), "1");
  EXPECT_FALSE(refCount->fromText(object, "5"));
  EXPECT_FALSE(refCount->setDouble(object, 0, 5.0));
  const int32_t five = 5;
  EXPECT_FALSE(refCount->copyIn(object, &five, 4));
  EXPECT_EQ(object->getRefCount(), 1);
}

TEST(FieldText, TokensSplitOnBlanks) {
  std::string_view rest = "  a\tbc \r\n d ";
  std::string_view token;
  std::string joined;
  while (igFieldText::nextToken(rest, token)) joined.append(token).append("|");
  EXPECT_EQ(joined, "a|bc|d|");
}

}  // namespace metaFieldTextTest
}  // namespace coretest
