// Memory pools: accounting and the allocation-failure callback.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/igMemoryPool.h"

namespace coretest {
namespace memoryPoolTest {

using namespace Zez::Core;

struct FailureCall {
  igMemoryPool* pool;
  uint32_t size;
  igAllocationFailureReason reason;
  int32_t attempt;
};
std::vector<FailureCall> g_calls;
int32_t g_retries = 0;  // how many calls answer true before the callback gives up
igMemoryPool* g_raiseLimitOf = nullptr;

bool recordFailure(igMemoryPool* pool, uint32_t size, igAllocationFailureReason reason, int32_t attempt) {
  g_calls.push_back({pool, size, reason, attempt});
  if (g_raiseLimitOf) g_raiseLimitOf->setPoolSize(0);
  return static_cast<int32_t>(g_calls.size()) <= g_retries;
}

class MemoryPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_retries = 0;
    g_raiseLimitOf = nullptr;
    previous_ = igMemoryPool::getAllocationFailureCallback();
    igMemoryPool::setAllocationFailureCallback(&recordFailure);
  }
  void TearDown() override { igMemoryPool::setAllocationFailureCallback(previous_); }
  igMemoryPool::AllocationFailureCallback previous_ = nullptr;
};

TEST_F(MemoryPoolTest, OversizedRequestReachesTheCallbackWhichRetriesWhileItAnswersTrue) {
  g_retries = 2;
  EXPECT_EQ(igMemory::igMalloc(0xFFFFFFFEu), nullptr);
  ASSERT_EQ(g_calls.size(), 3u);
  for (size_t i = 0; i < g_calls.size(); ++i) {
    EXPECT_EQ(g_calls[i].pool, igMemoryPool::getDefaultPool());
    EXPECT_EQ(g_calls[i].size, 0xFFFFFFFEu);
    EXPECT_EQ(g_calls[i].reason, IG_ALLOCATION_FAILURE_REQUEST_TOO_LARGE);
    EXPECT_EQ(g_calls[i].attempt, static_cast<int32_t>(i) + 1);
  }
}

TEST_F(MemoryPoolTest, PresetSizeFailsWithReasonFiveAndARetryCanSucceed) {
  igMemoryPool* pool = igMemoryPool::createPool("presized test pool");
  ASSERT_NE(pool, nullptr);
  pool->setPoolSize(64);
  void* fits = igMemory::igMalloc(60, pool);
  ASSERT_NE(fits, nullptr);
  EXPECT_TRUE(g_calls.empty());

  EXPECT_EQ(igMemory::igMalloc(8, pool), nullptr) << "callback answers false";
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].reason, IG_ALLOCATION_FAILURE_PRESIZE_REACHED);
  EXPECT_EQ(g_calls[0].pool, pool);

  g_calls.clear();
  g_retries = 1;
  g_raiseLimitOf = pool;  // the callback makes room, so the second attempt succeeds
  void* second = igMemory::igMalloc(8, pool);
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(g_calls.size(), 1u);

  const igMemoryPoolStatistics s = pool->getStatistics();
  EXPECT_EQ(s.bytesInUse, 68u);
  EXPECT_EQ(s.allocationCount, 2u);
  igMemory::igFree(fits);
  igMemory::igFree(second);
  EXPECT_EQ(pool->getStatistics().bytesInUse, 0u);
  EXPECT_EQ(pool->getStatistics().highWaterMark, 68u);
  EXPECT_EQ(igMemoryPool::findPool("presized test pool"), pool);
  EXPECT_EQ(igGetMemoryPool(pool->getIndex()), pool);
}

TEST_F(MemoryPoolTest, WithoutCallbackAFailureIsImmediate) {
  igMemoryPool::setAllocationFailureCallback(nullptr);
  EXPECT_EQ(igMemory::igMalloc(size_t(1) << 40), nullptr);
  void* empty = igMemory::igMalloc(0);
  EXPECT_NE(empty, nullptr);
  igMemory::igFree(empty);
  EXPECT_TRUE(g_calls.empty());
}

TEST(MemoryPoolContext, NamedPoolsAreCreatedOnceAndContextsStack) {
  igSmartPointer<igMemoryPoolContext> context = igMemoryPoolContext::_instantiateRef();
  igMemoryPool* a = context->getMemoryPool("context pool");
  EXPECT_EQ(context->getMemoryPool("context pool"), a);
  EXPECT_EQ(context->getMemoryPoolCount(), 1);
  igMemoryPoolContext* fallback = igMemoryPoolContext::getCurrentMemoryPoolContext();
  ASSERT_NE(fallback, nullptr);
  igMemoryPoolContext::pushMemoryPoolContext(context);
  EXPECT_EQ(igMemoryPoolContext::getCurrentMemoryPoolContext(), context.get());
  igMemoryPoolContext::popMemoryPoolContext();
  EXPECT_EQ(igMemoryPoolContext::getCurrentMemoryPoolContext(), fallback);
  // Slots nobody configured share the default pool.
  EXPECT_EQ(igGetMemoryPool(50), igMemoryPool::getDefaultPool());
  EXPECT_EQ(igGetMemoryPool(igMemoryPool::kPoolCount), nullptr);
}

}  // namespace memoryPoolTest
}  // namespace coretest

namespace coretest {
namespace memoryPoolTest {

using namespace Zez::Core;

int32_t g_presizeReports = 0;
bool countPresizeReports(igMemoryPool*, uint32_t, igAllocationFailureReason reason, int32_t) {
  if (reason == IG_ALLOCATION_FAILURE_PRESIZE_REACHED) ++g_presizeReports;
  return true;
}

TEST(igArenaMemoryPoolTest, PassingThePreSizeIsReportedOnceWhileFlaggedAndTheGraphicsPoolsExist) {
  EXPECT_STREQ(igMemoryPool::getOwnPool(igMemoryPool::kUIPoolIndex)->getName(), "UI");
  EXPECT_STREQ(igMemoryPool::getOwnPool(igMemoryPool::kImagePoolIndex)->getName(), "Image");
  EXPECT_EQ(igMemoryPool::getOwnPool(60), nullptr);  // shares the default pool
  EXPECT_FALSE(igSetMemoryPoolName(60, "nothing"));
  igArenaMemoryPool* arena = igArenaMemoryPool::_instantiate();
  ASSERT_TRUE(igSetMemoryPool(61, arena));
  arena->release();  // the slot keeps its own reference
  ASSERT_TRUE(igSetMemoryPoolName(61, "Main.Test"));
  EXPECT_EQ(igMemoryPool::findPool("Main.Test"), arena);
  arena->setMinimumGrowthIncrement(1 << 20);
  arena->setPreSize(1000);
  arena->setFlags(arena->getFlags() | igMemoryPool::kFlagReportPreSize);
  arena->apply();
  EXPECT_GE(arena->getStatistics().spanningBytes, 1000u);
  const auto previous = igMemoryPool::getAllocationFailureCallback();
  igMemoryPool::setAllocationFailureCallback(&countPresizeReports);
  g_presizeReports = 0;
  void* a = igMemory::igMalloc(600, arena);
  void* b = igMemory::igMalloc(600, arena);  // passes 1000: reported, then granted
  void* c = igMemory::igMalloc(600, arena);
  const int32_t reported = g_presizeReports;
  arena->setFlags(0);
  arena->apply();
  void* d = igMemory::igMalloc(600, arena);
  igMemoryPool::setAllocationFailureCallback(previous);
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(g_presizeReports, 1);  // without the flag nothing is reported
  EXPECT_TRUE(a && b && c && d);
  for (void* p : {a, b, c, d}) igMemory::igFree(p);
}

}  // namespace memoryPoolTest
}  // namespace coretest
