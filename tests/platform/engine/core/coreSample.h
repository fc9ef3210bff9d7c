#pragma once
// Classes declared the way game code declares them, shared by the core tests.
#include <cstdint>

#include "platform/engine/core/igMemoryPool.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"

namespace coretest {

using namespace Zez::Core;
using Zez::Math::igVec3f;

enum SampleColour : int32_t {
  COLOUR_UNKNOWN = -1,
  COLOUR_RED = 0,
  COLOUR_GREEN = 1,
  COLOUR_SCARLET = 0,  // alias of COLOUR_RED
  COLOUR_MAX = 2,
};
igMetaEnum* getSampleColourMetaEnum();
IG_META_ENUM_OF(SampleColour, getSampleColourMetaEnum)

class SamplePart : public igObject {
  IG_DECLARE_CLASS(SamplePart, igObject)

 public:
  IG_FIELD(int32_t, size)
  static int32_t s_released;
  void userRelease() override;
};

class SampleBase : public igNamedObject {
  IG_DECLARE_CLASS(SampleBase, igNamedObject)

 public:
  IG_FIELD(igStringRef, title)
  IG_FIELD(int32_t, level)
  IG_FIELD(SampleColour, colour)
  IG_FIELD(float, speed)
  IG_FIELD(igVec3f, position)
  IG_FIELD(igSmartPointer<SamplePart>, part)  // created with its owner
  IG_FIELD(SamplePart*, target)               // borrowed
  IG_FIELD_ARRAY(int32_t, tally, 4)
  IG_FIELD(int32_t, scratch)  // run-time state
  IG_GETSET(title, Title)
  IG_GET(part, Part)
};

class SampleDerived : public SampleBase {
  IG_DECLARE_CLASS(SampleDerived, SampleBase)

 public:
  IG_FIELD_REDECLARE(float, speed)
  IG_FIELD(bool, flag)
};

class SampleAbstract : public igObject {
  IG_DECLARE_CLASS(SampleAbstract, igObject)
};

// Derived from a template: registers with igObjectList as its parent.
class SamplePartList : public igTObjectList<SamplePart> {
  IG_DECLARE_CLASS(SamplePartList, igTObjectList<SamplePart>)
};

// Each used by one test only, which watches it register. They belong to a class list that no
// library function walks, so no other test can register them first, whatever the order.
class SampleLazyPart : public igObject {
  IG_DECLARE_CLASS(SampleLazyPart, igObject)
};
class SampleLazy : public igNamedObject {
  IG_DECLARE_CLASS(SampleLazy, igNamedObject)

 public:
  IG_FIELD(igSmartPointer<SampleLazyPart>, part)
};

// Counts the runs of its class destructor.
class SampleTornDown : public igObject {
  IG_DECLARE_CLASS(SampleTornDown, igObject)

 public:
  static int32_t s_destructed;
};

// Counts its registration and class-destructor hooks.
class SampleHookedPart : public SamplePart {
  IG_DECLARE_CLASS(SampleHookedPart, SamplePart)

 public:
  static int32_t s_registered;
  static int32_t s_destructed;
};

void libCoreTest_arkRegister();

}  // namespace coretest
