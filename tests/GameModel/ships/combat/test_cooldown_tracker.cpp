// The cooldown tracker: starting, never shortening, progress, clearing, invalid categories, and
// matching its pools to the categories after loading.
#include <limits>

#include "BaseKit/text/qenSoftEnum.h"
#include "NetBase/transport/PackedData.h"
#include "CombatTestSupport.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/ships/combat/qenCooldownTracker.h"
#include "platform/engine/core/igStringRefList.h"

using namespace Zez;
using namespace Zez::Qen;

namespace cooldownTrackerTest {

class CooldownTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    previousList = qenSoftEnum::getSoftEnumList();
    previousCategories = qenAdvancementManager::s_cooldownCategories;
    qenSoftEnum::init(false);
    useCategories("CooldownCategories", 3);
    addClass(91, qenCooldownTracker::getClassMeta());
    addClass(92, qenCombatPoolSummary::getClassMeta());
    addClass(93, qenCombatPoolList::getClassMeta());
    addClass(94, qenCombatPool::getClassMeta());
    addClass(95, qenSharedFloatList::getClassMeta());
    tracker = qenCooldownTracker::_instantiateRef();
    tracker->addToDatabase(-1);
  }
  void TearDown() override {
    tracker = nullptr;
    qenAdvancementManager::s_cooldownCategories = previousCategories;
    qenSoftEnum::setSoftEnumList(previousList.get());
    CombatTest::TearDown();
  }
  static void useCategories(const char* name, int count) {
    igSmartPointer<igStringRefList> names = igSmartPointer<igStringRefList>::adopt(igStringRefList::_instantiate());
    for (int i = 0; i < count; ++i) names->append(("Category" + std::to_string(i)).c_str());
    qenAdvancementManager::s_cooldownCategories = qenSoftEnum::createFromStrings(name, names.get());
  }

  igSmartPointer<qenSoftEnumList> previousList;
  igSmartPointer<qenSoftEnum> previousCategories;
  igSmartPointer<qenCooldownTracker> tracker;
};

TEST_F(CooldownTest, StoringMatchesOnePoolToEachCategory) {
  ASSERT_EQ(tracker->getCooldowns()->getPoolCount(), 3);
  EXPECT_EQ(tracker->getTimeMaxList()->getCount(), 3);
  for (int c = 0; c < 3; ++c) {
    EXPECT_TRUE(tracker->isAvailable(c));
    EXPECT_EQ(tracker->getCooldowns()->getPool(c)->getHandler(), tracker.get());
  }
}

TEST_F(CooldownTest, ALongerRunningCooldownIsNeverShortened) {
  tracker->resetCategory(1, 30);
  setSeconds(10);
  tracker->resetCategory(1, 15);
  EXPECT_FLOAT_EQ(tracker->getTimeLeft(1), 20);
  EXPECT_FLOAT_EQ(tracker->getTimeMax(1), 30);
  tracker->resetCategory(1, 25);
  EXPECT_FLOAT_EQ(tracker->getTimeLeft(1), 25);
  EXPECT_FLOAT_EQ(tracker->getTimeMax(1), 25);
  for (float nothing : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
    tracker->resetCategory(2, nothing);
    EXPECT_TRUE(tracker->isAvailable(2));
    EXPECT_EQ(tracker->getTimeMax(2), 0.0f);
  }
  EXPECT_TRUE(tracker->isAvailable(0)) << "other categories are untouched";
}

TEST_F(CooldownTest, ProgressRunsFromZeroToOne) {
  tracker->resetCategory(0, 30);
  const struct {
    double at;
    float progress;
    bool available;
  } reads[] = {{0, 0.0f, false}, {15, 0.5f, false}, {29.5, 29.5f / 30, false}, {30, 1.0f, true}, {45, 1.0f, true}};
  for (const auto& r : reads) {
    setSeconds(r.at);
    EXPECT_FLOAT_EQ(tracker->getProgress(0), r.progress) << "at " << r.at;
    EXPECT_EQ(tracker->isAvailable(0), r.available) << "at " << r.at;
  }
}

TEST_F(CooldownTest, ClearingEndsACooldownButKeepsItsLength) {
  tracker->resetCategory(0, 30);
  tracker->resetCategory(2, 60);
  setSeconds(5);
  tracker->clearCategory(0);
  EXPECT_TRUE(tracker->isAvailable(0));
  EXPECT_FLOAT_EQ(tracker->getTimeMax(0), 30);
  EXPECT_FLOAT_EQ(tracker->getProgress(0), 1.0f);

  tracker->resetAllTimes();
  for (int c = 0; c < 3; ++c) {
    EXPECT_TRUE(tracker->isAvailable(c));
    EXPECT_EQ(tracker->getTimeMax(c), 0.0f);
    EXPECT_FLOAT_EQ(tracker->getProgress(c), 1.0f) << "a zero maximum reads as over";
  }
}

TEST_F(CooldownTest, InvalidCategoriesAreLoggedAndIgnored) {
  for (int bad : {-1, 3}) {
    LogCapture::lines().clear();
    tracker->resetCategory(bad, 10);
    tracker->clearCategory(bad);
    EXPECT_FALSE(tracker->isAvailable(bad));
    EXPECT_EQ(tracker->getTimeLeft(bad), 0.0f);
    EXPECT_EQ(tracker->getTimeMax(bad), 0.0f);
    EXPECT_EQ(tracker->getProgress(bad), 0.0f);
    EXPECT_EQ(LogCapture::count(LogSevAssert), 6) << LogCapture::dump();
    EXPECT_TRUE(LogCapture::contains("Invalid category " + std::to_string(bad)));
  }
}

TEST_F(CooldownTest, LoadingKeepsRunningCooldownsUnlessTheCategoriesChanged) {
  tracker->resetCategory(1, 30);
  setSeconds(10);
  tracker->getCooldowns()->setHandler(nullptr);
  tracker->postReadFromDatabase();
  EXPECT_EQ(tracker->getCooldowns()->getPool(1)->getHandler(), tracker.get()) << "rebound";
  EXPECT_FLOAT_EQ(tracker->getTimeLeft(1), 20);

  useCategories("CooldownCategoriesGrown", 4);
  tracker->postReadFromDatabase();
  ASSERT_EQ(tracker->getCooldowns()->getPoolCount(), 4);
  EXPECT_EQ(tracker->getTimeMaxList()->getCount(), 4);
  for (int c = 0; c < 4; ++c) {
    EXPECT_TRUE(tracker->isAvailable(c)) << c;
    EXPECT_EQ(tracker->getTimeMax(c), 0.0f) << c;
  }
}

TEST_F(CooldownTest, ACreatedTrackerComputesTheSenderTimeLeft) {
  tracker->setLocalId(3);
  tracker->resetCategory(2, 40);
  igSmartPointer<qenCooldownTracker> copy = qenCooldownTracker::_instantiateRef();
  // As a packet would leave it: the same pools, not yet bound.
  copy->getCooldowns()->initialize(nullptr, 0, false);
  for (int c = 0; c < 3; ++c) {
    igSmartPointer<qenCombatPool> pool = qenCombatPool::_instantiateRef();
    const qenCombatPool* source = tracker->getCooldowns()->getPool(c);
    pool->_changeBeginTimeShared = source->getChangeBeginTimeShared();
    pool->_changeTimeDelta = source->getChangeTimeDelta();
    pool->_beginValue = source->getBeginValue();
    pool->_endValue = source->getEndValue();
    copy->getCooldowns()->getPools()->append(pool.get(), true);
    copy->getTimeMaxList()->append(tracker->getTimeMax(c));
  }
  copy->postCreate();
  setSeconds(10);
  EXPECT_FLOAT_EQ(copy->getTimeLeft(2), 30);
  EXPECT_FLOAT_EQ(copy->getProgress(2), 0.25f);
}

TEST_F(CooldownTest, RunningCooldownsSurviveADatabaseRoundTrip) {
  tracker->resetCategory(1, 60);
  setSeconds(20);
  CPackedData image;
  tracker->buildDatabasePacket(&image, true);
  CPackedData reader(image.data(), static_cast<int>(image.size()));
  igSmartPointer<qenSharedObject> stored = qenSharedObject::createFromDatabase(&reader, true, false);
  auto* loaded = qenCooldownTracker::dynamicCast(stored.get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(reader.GetGetIndex(), reader.size()) << "nothing is left unread";
  loaded->callPostReadFromDatabase();
  ASSERT_EQ(loaded->getCooldowns()->getPoolCount(), 3);
  EXPECT_NEAR(loaded->getTimeLeft(1), 40.0f, 1.0f) << "one wall-clock second may pass";
  EXPECT_FLOAT_EQ(loaded->getTimeMax(1), 60.0f);
  EXPECT_TRUE(loaded->isAvailable(0));
}

}  // namespace cooldownTrackerTest
