// Field values read from files and packets: every field kind's text and raw forms on
// arbitrary input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/core/igClassBuilder.h"

namespace fuzzfield {

using namespace Zez::Core;
using Zez::Math::igMatrix44f;
using Zez::Math::igVec3f;

enum FuzzEnum : int32_t { FUZZ_A = 0, FUZZ_B = 1, FUZZ_ALIAS = 1, FUZZ_MAX = 2 };
igMetaEnum* getFuzzEnumMetaEnum() {
  static igMetaEnum* e = [] {
    static const char* const names[] = {"FUZZ_A", "FUZZ_B", "FUZZ_ALIAS", "FUZZ_MAX"};
    static const int32_t values[] = {0, 1, 1, 2};
    return igMetaEnum::createMetaEnum("FuzzEnum", names, values, 4);
  }();
  return e;
}
IG_META_ENUM_OF(FuzzEnum, getFuzzEnumMetaEnum)

class FuzzTarget : public igObject {
  IG_DECLARE_CLASS(FuzzTarget, igObject)

 public:
  IG_FIELD(bool, b)
  IG_FIELD(int8_t, c)
  IG_FIELD(uint16_t, us)
  IG_FIELD(int32_t, i)
  IG_FIELD(uint32_t, ui)
  IG_FIELD(int64_t, l)
  IG_FIELD(uint64_t, ul)
  IG_FIELD(float, f)
  IG_FIELD(double, d)
  IG_FIELD(FuzzEnum, e)
  IG_FIELD(igStringRef, s)
  IG_FIELD(igVec3f, v)
  IG_FIELD(igMatrix44f, m)
  IG_FIELD_ARRAY(bool, flags, 3)
  IG_FIELD_ARRAY(int32_t, tally, 4)
  IG_FIELD_ARRAY(FuzzEnum, es, 2)
  IG_FIELD_ARRAY(igVec3f, corners, 2)
};

IG_LIBRARY(FuzzField)
IG_IMPLEMENT_CLASS(FuzzTarget, FuzzField, IG_CONCRETE)
void FuzzTarget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(b);
  IG_F(c);
  IG_F(us);
  IG_F(i);
  IG_F(ui);
  IG_F(l);
  IG_F(ul);
  IG_F(f);
  IG_F(d);
  IG_F(e);
  IG_F(s);
  IG_F(v);
  IG_F(m);
  IG_F(flags);
  IG_F(tally);
  IG_F(es);
  IG_F(corners);
}

}  // namespace fuzzfield

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzfield;
  static igMetaObject* meta = FuzzTarget::getClassTypeSafe();
  auto object = igSmartPointer<igObject>::adopt(meta->createInstance());
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    field->fromText(object, text.c_str());
    field->toText(object);
    field->copyIn(object, data, static_cast<int32_t>(size));
    field->toText(object);
    if (size >= sizeof(double)) {
      double value;
      __builtin_memcpy(&value, data, sizeof value);
      field->setDouble(object, static_cast<int32_t>(data[0] % 5), value);
      field->getNumberText(object, 0);
    }
  }
  return 0;
}
