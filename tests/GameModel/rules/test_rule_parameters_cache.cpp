// The context pool: hand-out order, recycling only what the pool alone holds, clearing on
// reuse, growth, and becoming the process's pool.
#include "GameModel/rules/qenRuleParametersCache.h"
#include "RuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace ruleParametersCacheTest {

class RuleParametersPool : public GameModelTest {};

TEST_F(RuleParametersPool, DroppedContextsComeBackLastFreedFirstAndCleared) {
  igSmartPointer<qenRuleParametersCache> pool = qenRuleParametersCache::_instantiateRef();
  igSmartPointer<qenRuleParameters> a = pool->createObject();
  igSmartPointer<qenRuleParameters> b = pool->createObject();
  ASSERT_NE(a.get(), b.get());
  EXPECT_EQ(pool->getCacheCount(), 2);
  qenRuleParameters* first = a.get();
  qenRuleParameters* second = b.get();
  a->setCount(5);
  a = nullptr;
  b = nullptr;
  pool->recycle();
  // Recycling walks the used list backwards: B is freed first, then A, so A is handed out next.
  ASSERT_EQ(pool->_freeList->getCount(), 2);
  EXPECT_EQ(pool->_freeList->get(0), second);
  EXPECT_EQ(pool->_freeList->get(1), first);
  igSmartPointer<qenRuleParameters> again = pool->createObject();
  EXPECT_EQ(again.get(), first);
  EXPECT_EQ(again->getCount(), 1);  // cleared on the way back
  EXPECT_EQ(pool->getCacheCount(), 2);
}

TEST_F(RuleParametersPool, AHeldContextIsNeverClearedOrHandedOutAgain) {
  igSmartPointer<qenRuleParametersCache> pool = qenRuleParametersCache::_instantiateRef();
  igSmartPointer<qenRuleParameters> held = pool->createObject();
  held->setCount(7);
  pool->recycle();
  EXPECT_EQ(held->getCount(), 7);
  // Nothing free: createObject recycles, finds nothing and grows.
  igSmartPointer<qenRuleParameters> other = pool->createObject();
  EXPECT_NE(other.get(), held.get());
  EXPECT_EQ(pool->getCacheCount(), 2);
  other = nullptr;
  // A frame's pulse recycles; other intervals do not.
  pool->pulse(0.016f, 3);
  EXPECT_EQ(pool->_freeList->getCount(), 0);
  pool->pulse(0.016f, 0);
  EXPECT_EQ(pool->_freeList->getCount(), 1);
  EXPECT_EQ(pool->getCacheCount(), 2);
}

TEST_F(RuleParametersPool, ThePoolIsTheProcesssOnlyAfterItsInitialisation) {
  ASSERT_EQ(qenRuleParametersCache::getInstance(), nullptr);
  // Without a pool, callers still get a fresh context.
  EXPECT_TRUE(qenRuleParametersCache::createContext());
  igSmartPointer<qenRuleParametersCache> pool = qenRuleParametersCache::_instantiateRef();
  EXPECT_TRUE(pool->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(pool->initFromNugget(nullptr));
  EXPECT_EQ(qenRuleParametersCache::getInstance(), pool.get());
  igSmartPointer<qenRuleParameters> pooled = qenRuleParametersCache::createContext();
  EXPECT_EQ(pool->getCacheCount(), 1);
  pool->cleanup();
  EXPECT_EQ(qenRuleParametersCache::getInstance(), nullptr);
}

}  // namespace ruleParametersCacheTest
