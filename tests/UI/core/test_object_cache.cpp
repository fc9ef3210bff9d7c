#include <gtest/gtest.h>

#include "UI/core/qenUIManagerRecords.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/tree/qenUIDescriptor.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace objectCacheTest {

// A manager that has read one layout, "Rows.xml", and a cache manager of the test's own; the
// previous cache manager comes back after.
class ObjectCache : public ::testing::Test {
 protected:
  void SetUp() override {
    _previous = qenUIObjectCacheManager::s_pInstance;
    qenUIObjectCacheManager::s_pInstance = nullptr;
    _layout = qenUIDescriptor::_instantiateRef();
    _layout->setName("row");
    igSmartPointer<qenUIDescriptorFile> file = qenUIDescriptorFile::_instantiateRef();
    file->setName("Rows.xml");
    file->setDescriptor(_layout);
    _manager->_descriptorFiles->append(file);
  }
  void TearDown() override {
    qenUIObjectCacheManager::cleanup();
    qenUIObjectCacheManager::s_pInstance = _previous;
  }

  uitreetest::ManagerScope _manager;
  igSmartPointer<qenUIDescriptor> _layout;
  igSmartPointer<qenUIObjectCacheManager> _previous;
};

// The last object returned is the first reused; an empty cache builds a new tree each time.
TEST_F(ObjectCache, ReturnedObjectsComeBackLastInFirstOut) {
  igSmartPointer<qenUIObject> a = qenUIObjectCache::getObjectForFile("Rows.xml");
  igSmartPointer<qenUIObject> b = qenUIObjectCache::getObjectForFile("Rows.xml");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_STREQ(a->getName(), "row");

  qenUIObjectCache::returnObjectToCache(a, "Rows.xml");
  qenUIObjectCache::returnObjectToCache(b, "ROWS.XML");
  EXPECT_EQ(qenUIObjectCache::getObjectForFile("rows.xml"), b);
  EXPECT_EQ(qenUIObjectCache::getObjectForFile("Rows.xml"), a);
  igSmartPointer<qenUIObject> fresh = qenUIObjectCache::getObjectForFile("Rows.xml");
  EXPECT_NE(fresh, a);
  EXPECT_NE(fresh, b);
}

// One cache per layout whatever the letter case; a layout that is not known gives no cache,
// no object and a log line each time (a failure is not remembered).
TEST_F(ObjectCache, CachesAreFoundIgnoringCaseAndUnknownLayoutsAreLogged) {
  qenUIObjectCache* cache = qenUIObjectCacheManager::getCache("Rows.xml");
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(qenUIObjectCache::createCache("rOWS.xml"), cache);
  EXPECT_EQ(cache->getDescriptor(), _layout);
  EXPECT_EQ(qenUIObjectCacheManager::s_pInstance->getCacheList()->getCount(), 1);

  LogCapture log;
  for (int i = 0; i < 2; ++i) {
    LogCapture::clear();
    EXPECT_EQ(qenUIObjectCache::getObjectForFile("Missing.xml"), nullptr);
    EXPECT_TRUE(log.contains("qenUIObjectCacheManager::getCache: Could not find UI file: Missing.xml"));
  }
  auto stray = uitreetest::makeNode("stray", 0, 0, 1, 1);
  qenUIObjectCache::returnObjectToCache(stray, "Missing.xml");
  EXPECT_EQ(qenUIObjectCacheManager::s_pInstance->getCacheList()->getCount(), 1);
}

// Returning an object twice keeps one entry and is logged; clean-up lets go of every idle
// object with the caches.
TEST_F(ObjectCache, ADoubleReturnIsIgnoredAndCleanupReleasesIdleObjects) {
  igSmartPointer<qenUIObject> a = qenUIObjectCache::getObjectForFile("Rows.xml");
  const int32_t held = a->getRefCount();
  LogCapture log;
  qenUIObjectCache::returnObjectToCache(a, "Rows.xml");
  qenUIObjectCache::returnObjectToCache(a, "Rows.xml");
  EXPECT_TRUE(log.contains("returnObjectToCache: Object already in cache"));
  EXPECT_EQ(qenUIObjectCacheManager::getCache("Rows.xml")->getCount(), 1);
  EXPECT_EQ(a->getRefCount(), held + 1);

  qenUIObjectCacheManager::cleanup();
  EXPECT_EQ(qenUIObjectCacheManager::s_pInstance, nullptr);
  EXPECT_EQ(a->getRefCount(), held);
}

// A cache made for a descriptor stands alone: it builds from the descriptor it was given.
TEST_F(ObjectCache, ACacheForADescriptorIsNotRegistered) {
  igSmartPointer<qenUIObjectCache> own = qenUIObjectCache::createCache(_layout);
  igSmartPointer<qenUIObject> built = own->getObject();
  ASSERT_NE(built, nullptr);
  EXPECT_STREQ(built->getName(), "row");
  EXPECT_EQ(qenUIObjectCacheManager::s_pInstance, nullptr);
  EXPECT_EQ(qenUIObjectCache::createCache(static_cast<qenUIDescriptor*>(nullptr))->getObject(), nullptr);
}

}  // namespace objectCacheTest
