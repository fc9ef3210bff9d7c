// Loot: claims on stacks, stacks merged by type, scaling over a table of factors, the report, the
// provider carried in every package packet, boxes counting and handing over packages, and the
// timeout scan with its one timer (its delay, passed and future deadlines, packages taken out by
// a subscriber while the scan runs).
#include <ctime>
#include <string>
#include <vector>

#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/loot/qenLootBox.h"
#include "GameModel/ships/combat/qenCombatMessages.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/GameModelTestSupport.h"

namespace Zez::Qen {

// Hears every package timeout; optionally takes packages out of their box as it hears them.
class qenTestLootReceiver : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenTestLootReceiver, qenMessageReceiver)
 public:
  std::vector<qenLootPackage*> heard;
  std::vector<igSmartPointer<qenLootPackage>> removeOnHearing;
  void messageHandler(qenMessage* message) override {
    auto* timeout = qenMsgLootPackageTimeout::dynamicCast(message);
    if (timeout == nullptr) return;
    heard.push_back(timeout->getPackage());
    qenLootBox* box = timeout->getLootBox();
    for (const igSmartPointer<qenLootPackage>& package : removeOnHearing) {
      if (box->getPackageList()->find(package.get()) >= 0)
        const_cast<qenLootPackageList*>(box->getPackageList())->remove(package.get(), false);
    }
    removeOnHearing.clear();
  }
};
IG_IMPLEMENT_CLASS(qenTestLootReceiver, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestLootReceiver)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace lootTest {

// Loot classes in the class table, two item types, a pulse manager and a messenger with a
// receiver; the wall clock set to a fixed second. All put back afterwards.
class LootTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    int dbId = 470;
    for (igMetaObject* meta :
         {qenInventoryType::getClassMeta(), qenLootClaim::getClassMeta(), qenLootClaimList::getClassMeta(),
          qenLootStack::getClassMeta(), qenLootStackList::getClassMeta(), qenLootPackage::getClassMeta(),
          qenLootPackageList::getClassMeta(), qenLootBox::getClassMeta()})
      addClass(dbId++, meta);
    rum = itemType("rum");
    silk = itemType("silk");
    savedPulse = qenPulseManager::s_instance;
    qenPulseManager::init();
    savedMessenger = qenGetMessenger();
    qenRegisterMessenger(messenger.get());
    messenger->registerReceiver(receiver.get(), qenMsgLootPackageTimeout::getClassMetaSafe());
    setClock(1000 * 1000);
  }
  void TearDown() override {
    messenger->unregisterReceiver(receiver.get());
    qenRegisterMessenger(savedMessenger.get());
    qenPulseManager::cleanup();
    qenPulseManager::s_instance = savedPulse;
    SetSecondsSinceEpoch(static_cast<int64_t>(std::time(nullptr)));
    GameModelTest::TearDown();
  }

  static igSmartPointer<qenInventoryType> itemType(const char* name) {
    igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
    type->setName(name);
    return type;
  }
  static igSmartPointer<qenLootPackage> package(int64_t gold, std::vector<std::pair<qenInventoryType*, int>> stacks) {
    igSmartPointer<qenLootPackage> made = qenLootPackage::_instantiateRef();
    made->setGold(gold);
    for (const auto& [type, amount] : stacks) made->addStack(type, amount, false);
    return made;
  }
  static std::vector<int> amountsOf(const qenLootPackage* package) {
    std::vector<int> amounts;
    for (int i = 0; i < package->getStackCount(); ++i) amounts.push_back(package->getStack(i)->getAmount());
    return amounts;
  }
  // The delay of the box's pending timer, or -1 without one.
  static float pendingDelay(const qenLootBox* box) {
    const qenTimerList* timers = qenPulseManager::getInstance()->getTimersToAdd();
    for (int i = 0; i < timers->getCount(); ++i) {
      const qenTimer* timer = timers->get(i);
      if (timer->_object == box) return timer->_timeout - timer->_startTime;
    }
    return -1.0F;
  }
  // Runs `scan` against a box built by `build` for the wall clock's current second; a second
  // that turns meanwhile makes it start over, so that deadlines relative to now stay exact.
  template <class Build, class Scan>
  int64_t withinOneSecond(Build build, Scan scan) {
    for (;;) {
      const int64_t now = GetSecondsSinceEpoch();
      igSmartPointer<qenLootBox> box = build(now);
      receiver->heard.clear();
      scan(box.get());
      if (GetSecondsSinceEpoch() == now) {
        lastBox = box;
        return now;
      }
      qenPulseManager::unregisterTimer(box.get());
    }
  }

  igSmartPointer<qenInventoryType> rum, silk;
  igSmartPointer<qenPulseManager> savedPulse;
  igSmartPointer<qenMessenger> savedMessenger;
  igSmartPointer<qenMessenger> messenger = qenMessenger::_instantiateRef();
  igSmartPointer<qenTestLootReceiver> receiver = qenTestLootReceiver::_instantiateRef();
  igSmartPointer<qenLootBox> lastBox;
};

TEST_F(LootTest, ClaimsAreOnePerCharacterAndAbsentOnesReadAsPass) {
  igSmartPointer<qenLootPackage> loot = package(0, {{rum.get(), 3}});
  qenLootStack* stack = loot->getStack(0);
  EXPECT_EQ(stack->getClaim(11), PASS);
  loot->initLootClaim(11);
  loot->addStack(silk.get(), 2, false);  // after the claims were registered: it gets none
  EXPECT_EQ(stack->getClaim(11), UNDECIDED);
  EXPECT_EQ(loot->getStack(1)->getClaimCount(), 0);

  stack->setClaim(12, 4);
  stack->setClaim(11, PASS);
  stack->setClaim(12, CLAIM);
  ASSERT_EQ(stack->getClaimCount(), 2);
  EXPECT_EQ(stack->getClaimCharByIndex(0), 11u);
  EXPECT_EQ(stack->getClaimValueByIndex(0), PASS);
  EXPECT_EQ(stack->getClaimCharByIndex(1), 12u);
  EXPECT_EQ(stack->getClaimValueByIndex(1), CLAIM);
  // A new claim is a database object of its own, its list its parent.
  const qenLootClaim* claim = stack->getClaimList()->get(1);
  EXPECT_NE(claim->getLocalId(), -1);
  EXPECT_EQ(claim->getParent(), stack->getClaimList());

  igMetaEnum* values = getLootClaimSpecialValuesMetaEnum();
  ASSERT_NE(values, nullptr);
  EXPECT_STREQ(values->getName(), "LootClaimSpecialValues");
}

TEST_F(LootTest, StacksMergeByTheVerySameTypeAndAZeroAmountAddsNothing) {
  igSmartPointer<qenLootPackage> loot = package(0, {{rum.get(), 3}});
  EXPECT_EQ(loot->addStack(rum.get(), 0, true), nullptr);
  EXPECT_EQ(loot->addStack(rum.get(), 2, true), loot->getStack(0));
  EXPECT_EQ(loot->getStack(0)->getLocalId(), -1) << "a merge keeps the stack as it was made";
  qenLootStack* added = loot->addStack(silk.get(), 4, true);
  ASSERT_NE(added, nullptr);
  EXPECT_NE(added->getLocalId(), -1) << "asked into the database";
  EXPECT_EQ(added->getCargoType(), silk.get());
  loot->addStack(rum.get(), -9, false);  // below zero, the stack stays
  EXPECT_EQ(amountsOf(loot.get()), (std::vector<int>{-4, 4}));
  EXPECT_EQ(loot->getStack(2), nullptr);
  EXPECT_EQ(loot->getStack(-1), nullptr);

  // Another package's gold and stacks; nothing else of it.
  igSmartPointer<qenLootPackage> other = package(7, {{silk.get(), 1}, {itemType("tea").get(), 5}});
  other->getStack(0)->setClaim(3, CLAIM);
  other->setDeadline(99);
  other->setProviderKey("lootFromWreck");
  loot->addLootPackage(other.get());
  EXPECT_EQ(loot->getGold(), 7);
  EXPECT_EQ(amountsOf(loot.get()), (std::vector<int>{-4, 5, 5}));
  EXPECT_EQ(loot->getStack(1)->getClaimCount(), 0);
  EXPECT_EQ(loot->getDeadline(), 0);
  EXPECT_STREQ(loot->getProvider()->getFormat(), "");
}

TEST_F(LootTest, AdjustingScalesGoldUpAndItemsUpAfterAHundredth) {
  struct Case {
    int64_t gold;
    std::vector<int> amounts;
    float goldFactor, itemFactor;
    int64_t expectedGold;
    std::vector<int> expectedAmounts;
  };
  const Case cases[] = {
      {5, {3, 4}, 0.5F, 0.5F, 3, {2, 2}},  {5, {3, 4}, 1.0F, 0.0F, 5, {}},
      {5, {3, 4}, 2.0F, 1.0F, 10, {3, 4}}, {5, {5}, 0.0F, 0.001F, 0, {0}},  // the stack stays, empty
      {-5, {10}, 0.3F, 0.3F, -1, {3}},  // 0.3f is a little above 0.3: 3.0000001 still gives 3
      {3, {7}, 1.5F, 0.1F, 5, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.gold << " x" << c.goldFactor << ", items x" << c.itemFactor);
    igSmartPointer<qenLootPackage> loot = package(c.gold, {});
    for (size_t i = 0; i < c.amounts.size(); ++i) loot->addStack(i == 0 ? rum.get() : silk.get(), c.amounts[i], false);
    loot->adjustLoot(c.goldFactor, c.itemFactor);
    EXPECT_EQ(loot->getGold(), c.expectedGold);
    EXPECT_EQ(amountsOf(loot.get()), c.expectedAmounts);
  }
}

TEST_F(LootTest, TheReportListsGoldAndStacksOrSaysEmpty) {
  package(0, {})->report();
  igSmartPointer<qenLootPackage> loot = package(-12, {{rum.get(), 3}, {silk.get(), 1}});
  loot->report();
  package(0, {{rum.get(), 2}})->report();
  std::vector<std::string> lines;
  for (const CapturedLine& line : LogCapture::lines())
    if (line.category == static_cast<int32_t>(Log::Loot)) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"Empty loot package", "Loot package contains:", "  -12 doubloons",
                                             "  3 rum", "  1 silk", "Loot package contains:", "  2 rum"}));
  EXPECT_TRUE(package(0, {})->isEmpty());
  EXPECT_FALSE(package(1, {})->isEmpty());
}

TEST_F(LootTest, EveryPackagePacketCarriesTheProviderAfterItsFields) {
  igSmartPointer<qenLootPackage> sent = package(40, {});
  sent->setLocalId(5);
  sent->setDeadline(1234);
  sent->setOverflow(true);
  sent->setProviderKey("lootFromWreck");
  igSmartPointer<qenStringKeyDesc> provider = qenStringKeyDesc::create("lootFromWreck", true, false);
  CPackedData providerBytes;
  provider->pack(&providerBytes);
  for (qenEnums::PacketType type : {qenEnums::PACKET_CREATE, qenEnums::PACKET_UPDATE}) {
    SCOPED_TRACE(type);
    CPackedData packet;
    sent->preBuildPacket(&packet, type, nullptr);
    EXPECT_EQ(bytesOf(packet), bytesOf(providerBytes));

    igSmartPointer<qenLootPackage> received = qenLootPackage::_instantiateRef();
    received->getProvider()->setFormat("stale", false, true);
    CPackedData in(packet.data(), static_cast<int>(packet.size()));
    EXPECT_TRUE(received->preParsePacket(&in, type));
    EXPECT_STREQ(received->getProvider()->getFormat(), "lootFromWreck");
    EXPECT_TRUE(received->getProvider()->getIsKey());
    EXPECT_FALSE(received->getProvider()->getIsFinal());
  }

  // A whole create message: the provider arrives with the replicated fields.
  CPackedData* create = sent->buildCreatePacket(nullptr);
  ASSERT_NE(create, nullptr);
  std::vector<char> storage;
  std::unique_ptr<CPackedData> in = receive(*create, storage);
  qenSharedObject* made = qenSharedObject::createFromPacket(in.get());
  auto* received = qenLootPackage::dynamicCast(made);
  ASSERT_NE(received, nullptr) << log.dump();
  EXPECT_STREQ(received->getProvider()->getFormat(), "lootFromWreck");
  EXPECT_EQ(received->getGold(), 40);
  EXPECT_EQ(received->getDeadline(), 1234);
  EXPECT_TRUE(received->getOverflow());
  received->doNetworkDestroy();
}

TEST_F(LootTest, BoxesCountWhatTheyReceiveAndHandOverInOrder) {
  igSmartPointer<qenLootBox> from = qenLootBox::_instantiateRef();
  igSmartPointer<qenLootBox> to = qenLootBox::_instantiateRef();
  EXPECT_TRUE(from->isEmpty());
  std::vector<igSmartPointer<qenLootPackage>> packages = {package(1, {}), package(2, {}), package(3, {})};
  for (const auto& p : packages) from->addLoot(p.get());
  to->addLoot(package(9, {}).get());
  EXPECT_EQ(from->getNewestPackageCounter(), 3);
  EXPECT_TRUE(from->getFlag(SO_UpdateDirty));

  from->transferAllLoot(*to);
  EXPECT_TRUE(from->isEmpty());
  EXPECT_EQ(from->getNewestPackageCounter(), 3);
  EXPECT_EQ(to->getNewestPackageCounter(), 4);
  ASSERT_EQ(to->getPackageCount(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(to->getPackage(i + 1), packages[static_cast<size_t>(i)].get());
  EXPECT_EQ(packages[0]->getParent(), to->getPackageList());
  const qenLootBox& constBox = *to;
  EXPECT_EQ(constBox.getPackage(4), nullptr);
  EXPECT_EQ(to->getPackage(-1), nullptr);
}

// Deadlines relative to the current second: which packages the scan reports (by position) and
// the delay of the timer it arms (-1: none).
TEST_F(LootTest, TheScanReportsPassedDeadlinesLastFirstAndArmsOneTimerForTheNearest) {
  SetSecondsSinceEpoch(1700000000);
  struct Case {
    const char* what;
    std::vector<int64_t> offsets;  // from now; kAbsolute + n: the absolute second n
    std::vector<int> reported;
    float delay;
  };
  constexpr int64_t kAbsolute = int64_t{1} << 40;
  const Case cases[] = {
      {"no deadline, or one of 0 or less", {kAbsolute + 0, kAbsolute - 5}, {}, -1.0F},
      {"now counts as passed", {0}, {0}, -1.0F},
      {"one second ahead", {1}, {}, 1.5F},
      {"the earliest of several", {30, 5, -3, 12}, {2}, 5.5F},
      {"last to first", {-1, 7, -2, -9}, {3, 2, 0}, 7.5F},
      {"beyond the 32-bit range", {kAbsolute + 2147483647, kAbsolute + 2147483648}, {}, -1.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<igSmartPointer<qenLootPackage>> packages;
    withinOneSecond(
        [&](int64_t now) {
          igSmartPointer<qenLootBox> box = qenLootBox::_instantiateRef();
          packages.clear();
          for (int64_t offset : c.offsets) {
            packages.push_back(package(1, {}));
            const int64_t deadline =
                offset > kAbsolute / 2 || offset < -kAbsolute / 2 ? offset - kAbsolute : now + offset;
            packages.back()->setDeadline(deadline);
            box->addLoot(packages.back().get());
          }
          return box;
        },
        [](qenLootBox* box) { box->refreshTimers(); });
    std::vector<int> reported;
    for (qenLootPackage* heard : receiver->heard)
      for (size_t i = 0; i < packages.size(); ++i)
        if (packages[i].get() == heard) reported.push_back(static_cast<int>(i));
    EXPECT_EQ(reported, c.reported);
    EXPECT_FLOAT_EQ(pendingDelay(lastBox.get()), c.delay);
    EXPECT_EQ(lastBox->isTimerRegistered(), c.delay > 0.0F);
    qenPulseManager::unregisterTimer(lastBox.get());
  }
}

TEST_F(LootTest, ATimedOutPackageIsReportedByEveryScanUntilRemovedAndTheTimerRuns) {
  SetSecondsSinceEpoch(1700000000);
  igSmartPointer<qenLootPackage> expired = package(1, {});
  igSmartPointer<qenLootPackage> later = package(2, {});
  igSmartPointer<qenLootPackage> soon = package(3, {});
  withinOneSecond(
      [&](int64_t now) {
        igSmartPointer<qenLootBox> box = qenLootBox::_instantiateRef();
        expired->setDeadline(now - 100);
        later->setDeadline(now + 50);
        soon->setDeadline(now + 20);
        box->addLoot(expired.get());
        box->addLoot(later.get());
        return box;
      },
      [&](qenLootBox* box) {
        box->refreshTimers();
        // Added while the timer waits for a later deadline: looked at only when it fires.
        box->addLoot(soon.get());
        box->refreshTimers();
      });
  qenLootBox* box = lastBox.get();
  EXPECT_EQ(receiver->heard, (std::vector<qenLootPackage*>{expired.get()})) << "a second refresh waits for the timer";
  EXPECT_FLOAT_EQ(pendingDelay(box), 50.5F);

  // The timer fires: the pulse manager drops it first, so the scan arms the next one.
  receiver->heard.clear();
  qenPulseManager::getInstance()->pulse(1000.0, nullptr);  // takes the timer in
  setClock(1000 * 1000 + 60 * 1000);
  SetSecondsSinceEpoch(GetSecondsSinceEpoch() + 25);
  qenPulseManager::getInstance()->pulse(1060.0, nullptr);
  EXPECT_EQ(receiver->heard, (std::vector<qenLootPackage*>{soon.get(), expired.get()}));
  EXPECT_TRUE(box->isTimerRegistered());

  receiver->heard.clear();
  qenPulseManager::unregisterTimer(box);
  const_cast<qenLootPackageList*>(box->getPackageList())->remove(expired.get(), false);
  box->refreshTimers();
  EXPECT_EQ(receiver->heard, (std::vector<qenLootPackage*>{soon.get()}));
}

// A subscriber takes packages out of the box while the scan runs: the one it was told of and one
// the walk has not reached yet, which is then skipped. Under the sanitizers this also shows the
// walk touches nothing freed.
TEST_F(LootTest, ASubscriberTakingPackagesOutDuringTheScanIsSafe) {
  SetSecondsSinceEpoch(1700000000);
  withinOneSecond(
      [&](int64_t now) {
        igSmartPointer<qenLootBox> box = qenLootBox::_instantiateRef();
        for (int i = 0; i < 4; ++i) {
          igSmartPointer<qenLootPackage> made = package(i + 1, {});
          made->setDeadline(now - 1);
          box->addLoot(made.get());
        }
        // Told of the last, it removes the last and the second.
        receiver->removeOnHearing = {igSmartPointer<qenLootPackage>(box->getPackage(3)),
                                     igSmartPointer<qenLootPackage>(box->getPackage(1))};
        return box;
      },
      [](qenLootBox* box) { box->refreshTimers(); });
  ASSERT_EQ(receiver->heard.size(), 3u);
  // Packages freed with their removal are not touched again: the remaining two are reported.
  EXPECT_EQ(receiver->heard[1], lastBox->getPackage(1));
  EXPECT_EQ(receiver->heard[2], lastBox->getPackage(0));
  EXPECT_EQ(lastBox->getPackageCount(), 2);
}

}  // namespace lootTest
