// A class's declared fields and its builder block are written apart: registration compares
// them and stops the process on the first difference, naming the class and the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igObject.h"

namespace coretest_fields {

using namespace Zez::Core;

// Fields of a class template belong to the registered class below it.
template <class T>
class TemplateHolder : public igObject {
  IG_TEMPLATE_FIELDS(TemplateHolder)

 public:
  IG_FIELD(int32_t, held);
};

class FromTemplate : public TemplateHolder<int> {
  IG_DECLARE_CLASS(FromTemplate, TemplateHolder<int>)

 public:
  IG_FIELD(float, own);
  IG_FIELD_ARRAY(int32_t, tally, 2);
};

class NoFieldsOfItsOwn : public FromTemplate {
  IG_DECLARE_CLASS(NoFieldsOfItsOwn, FromTemplate)
};

class LineMissing : public igObject {
  IG_DECLARE_CLASS(LineMissing, igObject)

 public:
  IG_FIELD(int32_t, first);
  IG_FIELD(int32_t, second);
  IG_FIELD(int32_t, third);
};

class LinesSwapped : public igObject {
  IG_DECLARE_CLASS(LinesSwapped, igObject)

 public:
  IG_FIELD(int32_t, first);
  IG_FIELD(int32_t, second);
};

class LastLineMissing : public igObject {
  IG_DECLARE_CLASS(LastLineMissing, igObject)

 public:
  IG_FIELD(int32_t, first);
  IG_FIELD_RAW(void*, scratch);
};

// Registered only by the tests below: a list of its own, never registered as a whole.
void _libCoreTestFields_Init() {}

IG_IMPLEMENT_CLASS(FromTemplate, CoreTestFields, IG_CONCRETE)
void FromTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(held);
  IG_F(own);
  IG_F(tally);
}

IG_IMPLEMENT_CLASS(NoFieldsOfItsOwn, CoreTestFields, IG_CONCRETE)
IG_NO_FIELDS(NoFieldsOfItsOwn)

IG_IMPLEMENT_CLASS(LineMissing, CoreTestFields, IG_CONCRETE)
void LineMissing::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(first);
  IG_F(third);
}

IG_IMPLEMENT_CLASS(LinesSwapped, CoreTestFields, IG_CONCRETE)
void LinesSwapped::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(second);
  IG_F(first);
}

IG_IMPLEMENT_CLASS(LastLineMissing, CoreTestFields, IG_CONCRETE)
void LastLineMissing::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(first);
}

std::vector<std::string> declared(const char* const* names) {
  std::vector<std::string> out;
  for (; *names; ++names) out.emplace_back(*names);
  return out;
}

TEST(DeclaredFields, AreTheClassOwnInDeclarationOrderWithThoseOfTheTemplateAboveIt) {
  using V = std::vector<std::string>;
  EXPECT_EQ(declared(igClassAccess::declaredFieldNames<FromTemplate>()), (V{"_held", "_own", "_tally"}));
  EXPECT_EQ(declared(igClassAccess::declaredFieldNames<NoFieldsOfItsOwn>()), V{});
  EXPECT_EQ(declared(igClassAccess::declaredFieldNames<igObject>()), V{});

  igMetaObject* meta = NoFieldsOfItsOwn::getClassTypeSafe();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->getMetaFieldCount() - meta->getInheritedFieldCount(), 0);
  EXPECT_NE(FromTemplate::k_held, nullptr);
}

class DeclaredFieldsDeath : public ::testing::Test {
 protected:
  void SetUp() override {
    _style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
  void TearDown() override { GTEST_FLAG_SET(death_test_style, _style); }

 private:
  std::string _style;
};

TEST_F(DeclaredFieldsDeath, MissingOrMisplacedBuilderLineStopsRegistrationNamingClassAndField) {
  EXPECT_DEATH(LineMissing::arkRegister(), "class LineMissing declares a field without its builder line: _second");
  EXPECT_DEATH(LinesSwapped::arkRegister(),
               "class LinesSwapped has a builder line out of its declaration order: _second");
  EXPECT_DEATH(LastLineMissing::arkRegister(),
               "class LastLineMissing declares a field without its builder line: _scratch");
}

}  // namespace coretest_fields
