#include "coreSample.h"

#include "platform/engine/core/igClassBuilder.h"

namespace coretest {

IG_LIBRARY(CoreTest)

igMetaEnum* getSampleColourMetaEnum() {
  static igMetaEnum* metaEnum = [] {
    static const char* const names[] = {"COLOUR_UNKNOWN", "COLOUR_RED", "COLOUR_GREEN", "COLOUR_SCARLET", "COLOUR_MAX"};
    static const int32_t values[] = {-1, 0, 1, 0, 2};
    return igMetaEnum::createMetaEnum("SampleColour", names, values, 5);
  }();
  return metaEnum;
}

int32_t SamplePart::s_released = 0;

void SamplePart::userRelease() {
  ++s_released;
  igObject::userRelease();
}

IG_IMPLEMENT_CLASS(SamplePart, CoreTest, IG_CONCRETE)
void SamplePart::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(size).def(7);
}

IG_IMPLEMENT_CLASS(SampleBase, CoreTest, IG_CONCRETE, IG_DEPENDS(SamplePart))
void SampleBase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(title).def("untitled");
  IG_F(level).def(-1);
  IG_F(colour).def(COLOUR_GREEN);
  IG_F(speed).def(2.5f);
  IG_F(position).def(igVec3f{1.0f, 2.0f, 3.0f});
  IG_F(part).construct();
  IG_F(target);
  IG_F(tally);
  IG_F(scratch).def(42).transient();
}

IG_IMPLEMENT_CLASS(SampleDerived, CoreTest, IG_CONCRETE | IG_NOT_PERSISTABLE)
void SampleDerived::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_speed", k_speed).def(9.5f);
  IG_F(flag).def(true);
}

IG_IMPLEMENT_CLASS(SampleAbstract, CoreTest, IG_ABSTRACT)
IG_NO_FIELDS(SampleAbstract)

IG_IMPLEMENT_CLASS(SamplePartList, CoreTest, IG_CONCRETE | IG_ELEMENT(SamplePart))
IG_NO_FIELDS(SamplePartList)

// The class list of the classes only their own test may register: no IG_LIBRARY line (the
// test program has one createLibraryObject already), so its init function is written here.
void _libCoreTestSolo_Init() {}

IG_IMPLEMENT_CLASS(SampleLazyPart, CoreTestSolo, IG_CONCRETE)
IG_NO_FIELDS(SampleLazyPart)

IG_IMPLEMENT_CLASS(SampleLazy, CoreTestSolo, IG_CONCRETE, IG_DEPENDS(SampleLazyPart))
void SampleLazy::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(part);
}

int32_t SampleTornDown::s_destructed = 0;
IG_IMPLEMENT_CLASS(SampleTornDown, CoreTestSolo,
                   IG_CONCRETE | IG_CLASS_DESTRUCTOR([] { ++SampleTornDown::s_destructed; }))
IG_NO_FIELDS(SampleTornDown)

int32_t SampleHookedPart::s_registered = 0;
int32_t SampleHookedPart::s_destructed = 0;
IG_IMPLEMENT_CLASS(SampleHookedPart, CoreTest, IG_CONCRETE | IG_USER_REGISTER([] {
                                                 ++SampleHookedPart::s_registered;
                                               }) | IG_CLASS_DESTRUCTOR([] { ++SampleHookedPart::s_destructed; }))
IG_NO_FIELDS(SampleHookedPart)

}  // namespace coretest
