// Shared containers narrow the container rules to tradable items and to containers owned by a
// top-level database object; the owner walk; the chat receiver's dispatch id.
#include "GameModel/frame/qenSharedContainer.h"
#include "GameModelTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// Stands for what owns containers in the database (a character, a society's port).
class qenTestVault : public qenSharedObject {
  IG_DECLARE_CLASS(qenTestVault, qenSharedObject)
};
IG_IMPLEMENT_CLASS(qenTestVault, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestVault)

// A unit whose tradability the test sets directly.
class qenTestTradeGood : public qenInventoryUnit {
  IG_DECLARE_CLASS(qenTestTradeGood, qenInventoryUnit)

 public:
  bool tradable = true;
  bool getTradable() const override { return tradable; }
};
IG_IMPLEMENT_CLASS(qenTestTradeGood, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestTradeGood)

}  // namespace Zez::Qen

namespace sharedContainerTest {

class SharedContainerTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    ASSERT_NE(addClass(60, qenTestVault::getClassMetaSafe(), true), nullptr);
    ASSERT_NE(addClass(61, qenContainer::getClassMetaSafe()), nullptr);
    ASSERT_NE(addClass(62, qenSharedContainer::getClassMetaSafe()), nullptr);
    ASSERT_NE(addClass(63, qenTestTradeGood::getClassMetaSafe()), nullptr);
    vault = qenTestVault::_instantiateRef();
    owned = qenContainer::_instantiateRef();
    owned->setParent(vault);
    loose = qenContainer::_instantiateRef();
    shared = qenSharedContainer::_instantiateRef();
  }
  void TearDown() override {
    vault = nullptr;
    owned = loose = nullptr;
    shared = nullptr;
    GameModelTest::TearDown();
  }

  igSmartPointer<qenTestTradeGood> goodIn(qenContainer* holder, bool tradable) {
    igSmartPointer<qenTestTradeGood> good = qenTestTradeGood::_instantiateRef();
    good->tradable = tradable;
    if (holder) good->setParent(holder);
    return good;
  }

  igSmartPointer<qenTestVault> vault;
  igSmartPointer<qenContainer> owned;
  igSmartPointer<qenContainer> loose;
  igSmartPointer<qenSharedContainer> shared;
};

TEST_F(SharedContainerTest, OwnerWalkStopsAtTheFirstTopLevelClass) {
  EXPECT_EQ(findTopLevelDatabaseObject(owned.get()), vault.get());
  EXPECT_EQ(owned->findOwner(), vault.get());
  EXPECT_EQ(findTopLevelDatabaseObject(vault.get()), vault.get());  // its own owner
  EXPECT_EQ(findTopLevelDatabaseObject(loose.get()), nullptr);
  EXPECT_EQ(findTopLevelDatabaseObject(nullptr), nullptr);
  // The walk ends at the nearer of two top-level objects.
  igSmartPointer<qenTestVault> outer = qenTestVault::_instantiateRef();
  vault->setParent(outer);
  EXPECT_EQ(findTopLevelDatabaseObject(owned.get()), vault.get());
  // A chain without a top-level class: none.
  loose->setParent(shared);
  EXPECT_EQ(findTopLevelDatabaseObject(loose.get()), nullptr);
}

TEST_F(SharedContainerTest, AddingItemsTable) {
  const struct {
    const char* what;
    qenContainer* holder;
    bool tradable;
    Error expected;
  } cases[] = {
      {"untradable, owned holder", owned.get(), false, ErrorCode::NotTradable},
      {"untradable, no holder", nullptr, false, ErrorCode::NotTradable},
      // Past its own tests the ordinary rule answers: these goods have no type.
      {"tradable, no holder", nullptr, true, ErrorCode::UnknownType},
      {"tradable, owned holder", owned.get(), true, ErrorCode::UnknownType},
      {"tradable, holder without owner", loose.get(), true, ErrorCode::IncompatibleContainer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    igSmartPointer<qenTestTradeGood> good = goodIn(c.holder, c.tradable);
    EXPECT_EQ(shared->canAddItem(good.get(), false), c.expected);
  }
  EXPECT_EQ(shared->canAddItem(nullptr, false), ErrorCode::NotTradable);
}

TEST_F(SharedContainerTest, MovingAndCountingTable) {
  EXPECT_EQ(shared->canMove(nullptr, nullptr), ErrorCode::NoContainer);
  EXPECT_EQ(shared->canMove(nullptr, loose.get()), ErrorCode::IncompatibleContainer);
  // Then the ordinary rule: the shared container has no permissions.
  EXPECT_EQ(shared->canMove(nullptr, owned.get()), ErrorCode::ContainerNotOwned);

  igSmartPointer<qenInventoryType> cloth = qenInventoryType::_instantiateRef();
  igSmartPointer<qenInventoryType> relic = qenInventoryType::_instantiateRef();
  relic->setTradable(false);
  EXPECT_EQ(shared->canAddHowMany(relic.get()), 0);
  EXPECT_EQ(shared->canAddHowMany(cloth.get()), loose->canAddHowMany(cloth.get()));

  igSmartPointer<qenSharedContainerDescription> description = qenSharedContainerDescription::_instantiateRef();
  description->setCategoryAllowed(cloth->getCategory(), true);
  description->setCategoryAllowed(relic->getCategory(), true);
  EXPECT_FALSE(description->typeIsAllowed(relic.get()));
  EXPECT_TRUE(description->typeIsAllowed(cloth.get()));
}

TEST_F(GameModelTest, ChatReceiverDispatchIdIsItsClassNumberWithLocalIdZero) {
  ASSERT_NE(addClass(57, qenChatServerReceiver::getClassMetaSafe()), nullptr);
  EXPECT_EQ(qenChatServerReceiver::getDispatchId(), 57LL << 32);
}

}  // namespace sharedContainerTest
