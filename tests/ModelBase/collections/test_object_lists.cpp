// Replicated lists of shared objects: membership changes with their parent, dirty and
// announcement rules, and the membership block in create, update and database packets.
#include "CollectionTestSupport.h"
#include "NetBase/transport/Msg.h"
#include "tests/ModelBase/LogText.h"

using namespace Zez;
using namespace Zez::Qen;

namespace objectListsTest {

using Journal = std::vector<std::string>;

class ObjectList : public CollectionTest {
 protected:
  // A managed cargo list with a listener "w", and three managed cargos 5, 6, 7.
  void SetUp() override {
    CollectionTest::SetUp();
    list = makeManaged<qenTestCargoList>(1);
    watcher = qenTestJournalListener::make("w");
    list->addListener(watcher);
    for (int id : {5, 6, 7}) cargo.push_back(makeManaged<qenTestCargo>(id));
    list->setFlag(SO_UpdateDirty, false);
    qenTestJournalListener::journal().clear();
  }
  void TearDown() override {
    list = nullptr;
    cargo.clear();
    CollectionTest::TearDown();
  }
  static Journal& journal() { return qenTestJournalListener::journal(); }

  igSmartPointer<qenTestCargoList> list;
  igSmartPointer<qenTestJournalListener> watcher;
  std::vector<igSmartPointer<qenTestCargo>> cargo;
};

TEST_F(ObjectList, AQuietAppendAdoptsAndMarksButAnnouncesNothing) {
  list->append(cargo[0].get(), true);
  EXPECT_EQ(list->getCount(), 1);
  EXPECT_EQ(list->get(0), cargo[0].get());
  EXPECT_EQ(cargo[0]->getParent(), list.get());
  EXPECT_TRUE(list->getFlag(SO_UpdateDirty));
  EXPECT_TRUE(journal().empty());

  list->append(cargo[1].get(), false);
  EXPECT_EQ(journal(), Journal{"w:send"}) << "the list's listener hears of the new element";
  EXPECT_EQ(list->getLast(), cargo[1].get());
  EXPECT_EQ(list->findById(cargo[1]->getId()), 1);
  EXPECT_EQ(list->find(cargo[2].get()), -1);
}

TEST_F(ObjectList, ChangesThatDoNothingMarkNothing) {
  list->append(cargo[0].get(), true);
  list->setFlag(SO_UpdateDirty, false);
  list->appendUnique(cargo[0].get(), false);
  list->remove(-1, false);
  list->remove(1, false);
  list->set(1, cargo[1].get(), false, false);
  list->swap(0, 1);
  EXPECT_EQ(list->getCount(), 1);
  EXPECT_FALSE(list->getFlag(SO_UpdateDirty));
  EXPECT_TRUE(journal().empty());

  list->remove(cargo[2].get(), false);
  EXPECT_EQ(list->getCount(), 1);
  EXPECT_TRUE(list->getFlag(SO_UpdateDirty)) << "removing an absent object still marks the list";
}

TEST_F(ObjectList, SetReplacesAnElementWithItsDatabaseRemovalAndBothAnnouncements) {
  list->append(cargo[0].get(), true);
  const int removedBefore = cargoMeta->getRemovedToDatabase();
  list->set(0, cargo[1].get(), true, false);
  EXPECT_EQ(list->get(0), cargo[1].get());
  EXPECT_EQ(cargoMeta->getRemovedToDatabase(), removedBefore + 1);
  EXPECT_EQ(journal(), (Journal{"w:destroy", "w:send"}));
  EXPECT_EQ(cargo[0]->getParent(), nullptr);
  EXPECT_EQ(cargo[1]->getParent(), list.get());
}

TEST_F(ObjectList, InsertSwapAndRemoveKeepTheOrder) {
  list->append(cargo[0].get(), true);
  list->append(cargo[2].get(), true);
  list->insert(1, cargo[1].get(), true);
  list->insert(9, cargo[1].get(), true);  // beyond the end: nothing
  ASSERT_EQ(list->getCount(), 3);
  EXPECT_EQ(list->get(1), cargo[1].get());
  list->swap(0, 2);
  EXPECT_EQ(list->get(0), cargo[2].get());
  EXPECT_EQ(list->get(2), cargo[0].get());
  list->removeLast(false);
  EXPECT_EQ(list->getCount(), 2);
  EXPECT_EQ(cargo[0]->getParent(), nullptr);
  list->removeAll(false);
  EXPECT_EQ(list->getCount(), 0);
  EXPECT_EQ(cargo[1]->getParent(), nullptr);
  EXPECT_EQ(cargo[2]->getParent(), nullptr);
  EXPECT_EQ(journal(), (Journal{"w:destroy", "w:destroy", "w:destroy"}));
}

TEST_F(ObjectList, AListThatMayNotSendKeepsItsChangesToItself) {
  list->setFlag(SO_DoNotSend, true);
  EXPECT_FALSE(list->canSendListInPackets());
  list->append(cargo[0].get(), false);
  list->remove(0, false);
  EXPECT_TRUE(journal().empty());
  EXPECT_EQ(cargo[0]->getParent(), nullptr) << "the parent link still follows membership";
}

TEST_F(ObjectList, AListThatListensToChildrenHandsOverItsListeners) {
  igSmartPointer<qenTestWatchedCargoList> watched = makeManaged<qenTestWatchedCargoList>(2);
  auto other = qenTestJournalListener::make("o");
  watched->addListener(other);
  watched->append(cargo[0].get(), false);
  EXPECT_TRUE(cargo[0]->hasListener(other));
  auto late = qenTestJournalListener::make("late");
  watched->addListener(late);
  EXPECT_TRUE(cargo[0]->hasListener(late));
  watched->remove(0, false);
  EXPECT_FALSE(cargo[0]->hasListener(other));
  EXPECT_FALSE(cargo[0]->hasListener(late));
}

TEST_F(ObjectList, ElementsOfAnotherClassAreLoggedAndReadAsNull) {
  igSmartPointer<qenTestShip> ship = makeManaged<qenTestShip>(40);
  list->appendObject(ship.get());
  EXPECT_EQ(list->getObject(0), ship.get()) << "the untyped view still sees it";
  EXPECT_EQ(list->get(0), nullptr);
  EXPECT_TRUE(LogCapture::contains("assertCast: Object is of type qenTestShip instead of qenTestCargo"));
  list->clearRows();
  EXPECT_EQ(ship->getParent(), nullptr);
}

TEST_F(ObjectList, AReleasedListLeavesNoParentLinkBehind) {
  igSmartPointer<qenTestCargoList> unmanaged = qenTestCargoList::_instantiateRef();
  unmanaged->appendObject(cargo[0].get());
  EXPECT_EQ(cargo[0]->getParent(), unmanaged.get());
  unmanaged = nullptr;
  EXPECT_EQ(cargo[0]->getParent(), nullptr);
}

// --- packets ----------------------------------------------------------------------------------------

class ObjectListReplication : public CollectionTest {};

TEST_F(ObjectListReplication, MembershipArrivesInOrderAndEachUpdateReplacesIt) {
  // The receiver already knows the three cargos.
  std::vector<igSmartPointer<qenTestCargo>> known;
  for (int id : {5, 6, 7}) known.push_back(makeManaged<qenTestCargo>(id));
  igSmartPointer<qenTestCargoList> sent = makeSent<qenTestCargoList>(2);
  std::vector<igSmartPointer<qenTestCargo>> sentCargo;
  for (int id : {5, 6, 7}) sentCargo.push_back(makeSent<qenTestCargo>(id));
  asSender([&] {
    sent->append(sentCargo[2].get(), true);
    sent->append(sentCargo[0].get(), true);
  });
  auto* got = qenTestCargoList::dynamicCast(apply(*createOf(sent.get())));
  ASSERT_NE(got, nullptr);
  ASSERT_EQ(got->getCount(), 2);
  EXPECT_EQ(got->get(0), known[2].get());
  EXPECT_EQ(got->get(1), known[0].get());
  EXPECT_EQ(known[2]->getParent(), got);

  asSender([&] {
    sent->remove(0, false);
    sent->append(sentCargo[1].get(), true);
  });
  EXPECT_EQ(apply(*updateOf(sent.get())), got);
  ASSERT_EQ(got->getCount(), 2);
  EXPECT_EQ(got->get(0), known[0].get());
  EXPECT_EQ(got->get(1), known[1].get());
  EXPECT_EQ(known[2]->getParent(), nullptr) << "the element that left lost its parent";
  // The network's list outlives this body; the elements it holds are ours.
  got->clearRows();
}

TEST_F(ObjectListReplication, AnUnknownIdIsLoggedAndSkipped) {
  igSmartPointer<qenTestCargo> seven = makeManaged<qenTestCargo>(7);
  igSmartPointer<qenTestCargoList> got = makeManaged<qenTestCargoList>(2);
  CPackedData update(64);
  update.PutUint8(MsgKind::UpdateObject);
  update.PutInt64(got->getId());
  update.PutUint16(2);
  update.PutInt64(qenSharedObject::makeId(3, 5));
  update.PutInt64(qenSharedObject::makeId(3, 7));
  EXPECT_EQ(apply(update), got.get());
  ASSERT_EQ(got->getCount(), 1);
  EXPECT_EQ(got->get(0), seven.get());
  EXPECT_TRUE(
      LogCapture::contains("Invalid object Id 300000005 from packet nearly resulted in NULL in object list 1D00000002 "
                           "of type qenTestCargoList"))
      << LogCapture::dump();
}

TEST_F(ObjectListReplication, AListNeverAdoptsItselfOrAListThatHoldsIt) {
  igSmartPointer<qenTestCargoList> outer = makeManaged<qenTestCargoList>(2);
  igSmartPointer<qenTestCargoList> inner = makeManaged<qenTestCargoList>(3);
  igSmartPointer<qenTestCargo> seven = makeManaged<qenTestCargo>(7);
  inner->setParent(outer.get());
  CPackedData update(64);
  update.PutUint8(MsgKind::UpdateObject);
  update.PutInt64(inner->getId());
  update.PutUint16(3);
  update.PutInt64(inner->getId());
  update.PutInt64(outer->getId());
  update.PutInt64(seven->getId());
  EXPECT_EQ(apply(update), inner.get());
  ASSERT_EQ(inner->getCount(), 1);
  EXPECT_EQ(inner->getObject(0), seven.get());
  EXPECT_EQ(outer->getParent(), nullptr);
  EXPECT_EQ(logLinesContaining("would be its own ancestor in object list"), 2) << LogCapture::dump();
  inner->markNetworkDirty();  // walks the chain up: ends
  inner->clearRows();
}

TEST_F(ObjectListReplication, CountsOf32768AndMoreAreNotLost) {
  igSmartPointer<qenTestCargo> seven = makeManaged<qenTestCargo>(7);
  igSmartPointer<qenTestCargoList> got = makeManaged<qenTestCargoList>(2);
  constexpr int kCount = 40000;
  CPackedData update(64);
  update.PutUint8(MsgKind::UpdateObject);
  update.PutInt64(got->getId());
  update.PutUint16(kCount);
  for (int i = 0; i < kCount; ++i) update.PutInt64(seven->getId());
  EXPECT_EQ(apply(update), got.get());
  EXPECT_EQ(got->getCount(), kCount);
}

TEST_F(ObjectListReplication, ACreateSendsItsElementsToTheListener) {
  igSmartPointer<qenTestCargoList> sent = makeSent<qenTestCargoList>(2);
  igSmartPointer<qenTestCargo> element = makeSent<qenTestCargo>(5);
  asSender([&] { sent->append(element.get(), true); });
  auto peer = qenTestJournalListener::make("peer");
  qenTestJournalListener::journal().clear();
  asSender([&] { sent->buildCreatePacket(peer.get()); });
  EXPECT_EQ(qenTestJournalListener::journal(), Journal{"peer:send"});
  asSender([&] { sent->buildCreatePacket(peer.get()); });  // from the cache: the children again
  EXPECT_EQ(qenTestJournalListener::journal(), (Journal{"peer:send", "peer:send"}));
}

TEST_F(ObjectListReplication, ADatabaseRecordEmbedsTheElements) {
  cargoMeta->setPersistent(true);
  cargoListMeta->setPersistent(true);
  igSmartPointer<qenTestCargoList> stored = makeManaged<qenTestCargoList>(2);
  for (int weight : {30, 40}) {
    igSmartPointer<qenTestCargo> c = qenTestCargo::_instantiateRef();
    c->_weight = weight;
    stored->append(c.get(), true);
  }
  CPackedData record(64);
  stored->buildDatabasePacket(&record, true);
  CPackedData reading(record);
  igSmartPointer<qenSharedObject> read = qenSharedObject::createFromDatabase(&reading, true, false);
  auto* copy = qenTestCargoList::dynamicCast(read.get());
  ASSERT_NE(copy, nullptr) << LogCapture::dump();
  ASSERT_EQ(copy->getCount(), 2);
  EXPECT_EQ(copy->get(0)->_weight, 30);
  EXPECT_EQ(copy->get(1)->_weight, 40);
  EXPECT_EQ(copy->get(1)->getParent(), copy);
  copy->removeAll(false);
}

}  // namespace objectListsTest
