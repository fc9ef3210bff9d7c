// Reference counting, the release hook and smart pointers.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "coreSample.h"
#include "platform/engine/core/igClassBuilder.h"

namespace coretest {

// An object whose release hook hands itself around the way listeners receive the dying object.
class ReleaseProbe : public igObject {
  IG_DECLARE_CLASS(ReleaseProbe, igObject)

 public:
  static int32_t s_hookRuns;
  static int32_t s_countSeenInHook;
  static igObject* s_resurrectInto;  // non-null: the hook keeps a reference here
  void userRelease() override {
    ++s_hookRuns;
    igSmartPointer<ReleaseProbe> self(this);  // nested addRef/release pair
    s_countSeenInHook = getRefCount();
    if (s_resurrectInto) addRef();
    igObject::userRelease();
  }
};
int32_t ReleaseProbe::s_hookRuns = 0;
int32_t ReleaseProbe::s_countSeenInHook = 0;
igObject* ReleaseProbe::s_resurrectInto = nullptr;

IG_IMPLEMENT_CLASS(ReleaseProbe, CoreTest, IG_CONCRETE)
IG_NO_FIELDS(ReleaseProbe)

namespace objectTest {

TEST(ObjectRelease, HookRunsOnceAndNestedReferencesDoNotReenterIt) {
  ReleaseProbe::s_hookRuns = 0;
  igMetaObject* meta = ReleaseProbe::getClassTypeSafe();
  const int64_t live = meta->getInstanceCount();
  {
    igSmartPointer<ReleaseProbe> a = ReleaseProbe::_instantiateRef();
    igSmartPointer<ReleaseProbe> b = a;
    EXPECT_EQ(a->getRefCount(), 2);
    EXPECT_EQ(meta->getInstanceCount(), live + 1);
    b.reset();
    EXPECT_EQ(ReleaseProbe::s_hookRuns, 0);
  }
  EXPECT_EQ(ReleaseProbe::s_hookRuns, 1);
  EXPECT_EQ(ReleaseProbe::s_countSeenInHook, igObject::kReleaseGuard + 1);
  EXPECT_EQ(meta->getInstanceCount(), live);
}

TEST(ObjectRelease, ObjectReferencedAgainDuringItsReleaseIsKept) {
  ReleaseProbe::s_hookRuns = 0;
  igMetaObject* meta = ReleaseProbe::getClassTypeSafe();
  const int64_t live = meta->getInstanceCount();
  ReleaseProbe* probe = ReleaseProbe::_instantiate();
  ReleaseProbe::s_resurrectInto = probe;
  probe->release();
  ReleaseProbe::s_resurrectInto = nullptr;
  EXPECT_EQ(ReleaseProbe::s_hookRuns, 1);
  EXPECT_EQ(meta->getInstanceCount(), live + 1) << "leaked rather than freed under its holder";
  EXPECT_EQ(probe->getRefCount(), igObject::kReleaseGuard + 1);
  static igObject* kept = probe;  // the holder the hook meant to give it
  (void)kept;
}

TEST(ObjectRelease, CountsSurviveConcurrentReferencesFromThreads) {
  igSmartPointer<SamplePart> shared = SamplePart::_instantiateRef();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 5000; ++i) igSmartPointer<SamplePart> local(shared);
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(shared->getRefCount(), 1);
}

TEST(SmartPointer, AssigningTheHeldObjectKeepsIt) {
  igSmartPointer<SamplePart> p = SamplePart::_instantiateRef();
  EXPECT_EQ(p->getRefCount(), 1) << "initialised from the type wrapper";
  SamplePart::s_released = 0;
  SamplePart* raw = p;
  p = raw;
  const igSmartPointer<SamplePart>& same = p;
  p = same;
  EXPECT_EQ(SamplePart::s_released, 0);
  EXPECT_EQ(p->getRefCount(), 1);

  igSmartPointer<igObject> base = p;  // converting copy
  EXPECT_EQ(p->getRefCount(), 2);
  p = nullptr;
  EXPECT_EQ(SamplePart::s_released, 0);
  base.reset();
  EXPECT_EQ(SamplePart::s_released, 1);
}

TEST(SmartPointer, PoolMarkersCreateInThatPoolAndDeprecatedFormsAreNoted) {
  igMemoryPool* pool = igMemoryPool::getMetaDataPool();
  const int64_t deprecated = igGetDeprecatedInstantiationCount();
  igSmartPointer<SamplePart> a = SamplePart::_instantiateRefFromPool(pool);
  igSmartPointer<SamplePart> b = SamplePart::_instantiateRef(pool);
  auto c = igSmartPointer<SamplePart>::adopt(SamplePart::_instantiate(pool));
  EXPECT_EQ(a->getMemoryPool(), pool);
  EXPECT_EQ(b->getMemoryPool(), pool);
  EXPECT_EQ(c->getRefCount(), 1);
  EXPECT_EQ(igGetDeprecatedInstantiationCount(), deprecated + 2);
}

}  // namespace objectTest
}  // namespace coretest
