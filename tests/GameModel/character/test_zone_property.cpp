// Properties and property registries: defaults, look-up by the name's string id and its
// collisions, adding, ageing, copying, and the id recomputed on every copy that arrives.
#include <cstdio>
#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/character/qenZoneProperty.h"
#include "GameModelTestSupport.h"
#include "NetBase/util/SharedTools.h"

using namespace Zez;
using namespace Zez::Qen;

namespace zonePropertyTest {

class PropertyTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    savedOffset = GetSecondsSinceEpoch() - static_cast<int64_t>(std::time(nullptr));
    ASSERT_NE(addClass(80, qenProperty::getClassMetaSafe()), nullptr);
    ASSERT_NE(addClass(81, qenPropertyRegistry::getClassMetaSafe()), nullptr);
    ASSERT_NE(addClass(82, qenZonePropertyRegistry::getClassMetaSafe()), nullptr);
    registry = qenZonePropertyRegistry::_instantiateRef();
    setNow(1'700'000'000);
  }
  void TearDown() override {
    registry = nullptr;
    SetSecondsSinceEpoch(static_cast<int64_t>(std::time(nullptr)) + savedOffset);
    GameModelTest::TearDown();
  }
  static void setNow(int64_t seconds) { SetSecondsSinceEpoch(seconds); }
  std::vector<std::string> contents(const qenPropertyRegistry* r) const {
    std::vector<std::string> out;
    for (int i = 0; i < r->getCount(); ++i) {
      const qenProperty* p = r->get(i);
      out.push_back(std::string(p->getPropertyName()) + "=" + std::to_string(p->getPropertyValue()));
    }
    return out;
  }
  // Two different names with one string id, found by searching.
  static std::pair<std::string, std::string> collidingNames() {
    std::unordered_map<uint32_t, std::string> seen;
    for (int i = 0; i < 1'000'000; ++i) {
      char name[32];
      std::snprintf(name, sizeof(name), "flag%d", i);
      auto [at, added] = seen.emplace(makeStringID(name), name);
      if (!added) return {at->second, name};
    }
    return {};
  }

  int64_t savedOffset = 0;
  igSmartPointer<qenZonePropertyRegistry> registry;
};

TEST_F(PropertyTest, FreshPropertyHoldsMinusOneWhileAMissingEntryReadsZero) {
  igSmartPointer<qenProperty> fresh = qenProperty::_instantiateRef();
  EXPECT_EQ(fresh->getPropertyValue(), -1);
  EXPECT_EQ(fresh->getDate(), 0);
  EXPECT_EQ(fresh->getPropertyID(), 0u);
  EXPECT_EQ(registry->getEntryValue("missing"), 0);
  EXPECT_EQ(registry->getEntryDate("missing"), 0);
  EXPECT_EQ(registry->findEntry("missing"), nullptr);
  EXPECT_FALSE(registry->removeEntry("missing"));
  EXPECT_FALSE(registry->removeIfOlderThan("missing", 2'000'000'000));
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << LogCapture::dump();

  fresh->setPropertyName("DailyDone");
  EXPECT_EQ(fresh->getPropertyID(), makeStringID("DailyDone"));
  fresh->setPropertyValue(3);
  EXPECT_EQ(fresh->getDate(), 1'700'000'000);
}

TEST_F(PropertyTest, AddToEntryMakesTheEntryThenAddsWithANewerDate) {
  EXPECT_TRUE(registry->addToEntry("x", 5));
  ASSERT_EQ(registry->getCount(), 1);
  qenProperty* x = registry->findEntry("x");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->getParent(), registry.get());
  EXPECT_NE(x->getLocalId(), -1);  // added to the database
  EXPECT_EQ(registry->getEntryValue("x"), 5);
  EXPECT_EQ(registry->getEntryDate("x"), 1'700'000'000);

  setNow(1'700'000'060);
  EXPECT_TRUE(registry->addToEntry("X", -2));  // the same name: string ids ignore case
  EXPECT_EQ(registry->getCount(), 1);
  EXPECT_EQ(registry->getEntryValue("x"), 3);
  EXPECT_EQ(registry->getEntryDate("x"), 1'700'000'060);

  EXPECT_TRUE(registry->setEntry("y", 9));
  EXPECT_TRUE(registry->setEntry("x", 1));
  EXPECT_EQ(contents(registry.get()), (std::vector<std::string>{"x=1", "y=9"}));
  EXPECT_EQ(registry->findEntry(makeStringID("y")), registry->get(1));
  EXPECT_TRUE(registry->getFlag(SO_UpdateDirty));
}

TEST_F(PropertyTest, RemoveIfOlderThanKeepsAnEntryDatedAfterTheTime) {
  registry->setEntry("x", 1);
  const int64_t t = 1'700'000'000;
  EXPECT_FALSE(registry->removeIfOlderThan("x", t - 1));
  EXPECT_EQ(registry->getCount(), 1);
  EXPECT_TRUE(registry->removeIfOlderThan("x", t));
  EXPECT_EQ(registry->getCount(), 0);

  registry->setEntry("y", 2);
  igSmartPointer<qenProperty> y = registry->findEntry("y");
  EXPECT_TRUE(y->getFlag(SO_DBDirty));
  EXPECT_TRUE(registry->removeEntry("y"));
  EXPECT_EQ(registry->getCount(), 0);
  EXPECT_EQ(y->getParent(), nullptr);
  EXPECT_FALSE(y->getFlag(SO_DBDirty));  // removed from the database: nothing left to write
}

TEST_F(PropertyTest, CopyReplacesTheContentWithOthersNamesAndValuesDatedNow) {
  registry->setEntry("old", 4);
  igSmartPointer<qenProperty> old = registry->findEntry("old");
  igSmartPointer<qenPropertyRegistry> other = qenPropertyRegistry::_instantiateRef();
  other->setEntry("b", 2);
  other->setEntry("a", -7);
  other->setEntry("c", 0);

  setNow(1'700'000'500);
  registry->copy(other.get());
  EXPECT_EQ(contents(registry.get()), (std::vector<std::string>{"b=2", "a=-7", "c=0"}));
  for (int i = 0; i < registry->getCount(); ++i) {
    const qenProperty* p = registry->get(i);
    EXPECT_EQ(p->getDate(), 1'700'000'500);
    EXPECT_EQ(p->getPropertyID(), makeStringID(p->getPropertyName()));
    EXPECT_NE(p, other->get(i));  // new entries, not shared ones
  }
  // The old entry left the list but not the database.
  EXPECT_EQ(old->getParent(), nullptr);
  EXPECT_TRUE(old->getFlag(SO_DBDirty));

  registry->copy(nullptr);
  EXPECT_EQ(registry->getCount(), 0);
}

TEST_F(PropertyTest, NamesSharingAStringIdStayApartAndTheCollisionIsLogged) {
  const auto [first, second] = collidingNames();
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(makeStringID(first.c_str()), makeStringID(second.c_str()));

  registry->setEntry(first.c_str(), 10);
  EXPECT_EQ(LogCapture::count(LogSevError), 0);
  // The other name neither reads nor changes the first one's value.
  EXPECT_EQ(registry->getEntryValue(second.c_str()), 0);
  EXPECT_FALSE(registry->setEntry(second.c_str(), 99));
  EXPECT_FALSE(registry->addToEntry(second.c_str(), 1));
  EXPECT_FALSE(registry->removeEntry(second.c_str()));
  EXPECT_EQ(contents(registry.get()), (std::vector<std::string>{first + "=10"}));
  const std::string line = "qenPropertyRegistry: property " + second + " shares the string id " +
                           std::to_string(makeStringID(first.c_str())) + " with property " + first;
  EXPECT_TRUE(LogCapture::contains(line)) << LogCapture::dump();
}

TEST_F(PropertyTest, EntryOfAnotherClassIsReportedAndNotMatched) {
  igSmartPointer<qenPropertyRegistry> stranger = qenPropertyRegistry::_instantiateRef();
  registry->appendUntyped(stranger.get(), true);
  registry->appendUntyped(nullptr, true);
  registry->setEntry("z", 1);
  EXPECT_EQ(registry->getCount(), 3);
  EXPECT_EQ(registry->getEntryValue("z"), 1);
  EXPECT_TRUE(LogCapture::contains("assertCast: Object is of type qenPropertyRegistry instead of qenProperty"))
      << LogCapture::dump();
  registry->fixupEntryIds();  // passes over both
}

TEST_F(PropertyTest, ReceivedPropertyRecomputesTheIdThatIsNeverSent) {
  igSmartPointer<qenProperty> sender = qenProperty::_instantiateRef();
  sender->setLocalId(5);
  sender->setPropertyName("PortTaxPaid");
  sender->setPropertyValue(12);
  std::vector<char> bytes;
  auto create = receive(*sender->buildCreatePacket(nullptr), bytes);
  auto* received = static_cast<qenProperty*>(qenSharedObject::createFromPacket(create.get()));
  ASSERT_NE(received, nullptr);
  EXPECT_EQ(create->GetGetIndex(), bytes.size());
  EXPECT_STREQ(received->getPropertyName(), "PortTaxPaid");
  EXPECT_EQ(received->getPropertyValue(), 12);
  EXPECT_EQ(received->getDate(), 1'700'000'000);
  EXPECT_EQ(received->getPropertyID(), makeStringID("PortTaxPaid"));

  // A database image read back recomputes it too.
  CPackedData image;
  sender->buildDatabasePacket(&image, true);
  CPackedData reader(image.data(), static_cast<int>(image.size()));
  igSmartPointer<qenSharedObject> loaded = qenSharedObject::createFromDatabase(&reader, true, false);
  ASSERT_NE(loaded, nullptr);
  loaded->callPostReadFromDatabase();
  EXPECT_EQ(static_cast<qenProperty*>(loaded.get())->getPropertyID(), makeStringID("PortTaxPaid"));
}

}  // namespace zonePropertyTest
