// What a peer's messages may free, keep alive, index or leave behind: each sequence runs through
// a sender's and a receiver's manager, as the messages would arrive.
#include <string>
#include <vector>

#include "SharedTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

class ReplicatedLifetimes : public Replication {
 protected:
  void SetUp() override {
    Replication::SetUp();
    tenderMeta = qenSharedObject::registerClass(14, qenTestTender::getClassMeta(), qenEnums::Unknown_Server,
                                                qenEnums::Unknown_Server);
    ASSERT_NE(tenderMeta, nullptr);
  }
  // The create and update messages of `sent` as it stands, built on the sender's side.
  CPackedData* createOf(qenSharedObject* sent) {
    CPackedData* create = nullptr;
    asSender([&] {
      sent->markNetworkDirty();
      create = sent->buildCreatePacket(nullptr);
    });
    return create;
  }
  CPackedData* updateOf(qenSharedObject* sent) {
    CPackedData* update = nullptr;
    asSender([&] {
      sent->markNetworkDirty();
      update = sent->buildUpdatePacket(nullptr);
    });
    return update;
  }
  // The sender's tender `localId` with its plain reference to `consort`.
  static igSmartPointer<qenTestTender> makeSentTender(int localId, qenTestShip* consort) {
    igSmartPointer<qenTestTender> tender = qenTestTender::_instantiateRef();
    tender->setLocalId(localId);
    tender->setSourceServer(qenEnums::Zone);
    tender->_consort = consort;
    tender->_motto = "Fair winds and following seas";
    return tender;
  }

  qenSharedMeta* tenderMeta = nullptr;
};

TEST_F(ReplicatedLifetimes, ADestroyAfterTheListenersHeardOfAUdpUpdateTakesTheObjectOffTheUpdateList) {
  shipMeta->setUdpUpdates(true);
  igSmartPointer<qenTestShip> sent = makeSentShip();
  for (bool heldElsewhere : {false, true}) {
    SCOPED_TRACE(heldElsewhere ? "held elsewhere too" : "held by the network only");
    qenTestShip* got = receivedCopy(sent.get());
    ASSERT_NE(got, nullptr);
    igSmartPointer<qenTestShip> keep = heldElsewhere ? got : nullptr;
    auto watcher = qenTestJournalListener::make("w");
    got->addListener(watcher);

    apply(*updateOf(sent.get()));
    ASSERT_EQ(manager.getUpdateCount(), 1);
    // The object's own pulse tells its listeners before the frame's cleaning; that clears
    // SO_UpdateReceived but leaves the entry.
    got->markNetworkDirty();
    got->postPulse(0);
    ASSERT_FALSE(got->getFlag(SO_UpdateReceived));
    const int told = watcher->updates;

    LogCapture::lines().clear();
    apply(*destroyMessage(sent.get()));
    EXPECT_TRUE(LogCapture::contains("Removing qenTestShip (5) to the update list from 0.")) << LogCapture::dump();
    manager.cleanUpdates();
    EXPECT_EQ(watcher->updates, told);
    EXPECT_EQ(manager.getUpdateCount(), 0);
    EXPECT_EQ(manager.find(sent->getId()), nullptr);
    if (keep) {
      EXPECT_EQ(keep->getRefCount(), 1);
    }
  }
}

TEST_F(ReplicatedLifetimes, MessagesNamingAnObjectThisProcessMadeAreIgnoredAndDropNoReference) {
  igSmartPointer<qenTestShip> mine = qenTestShip::_instantiateRef();
  ASSERT_EQ(mine->addToDatabase(5), ErrorCode::None);
  igSmartPointer<qenTestShip> secondHolder = mine;
  ASSERT_EQ(mine->getRefCount(), 2);
  EXPECT_FALSE(mine->hasNetworkReference());
  igSmartPointer<qenTestShip> sent = makeSentShip();  // 12:5 as well

  struct Case {
    const char* label;
    const CPackedData* message;
    const char* logged;
  };
  const auto destroy = destroyMessage(sent.get());
  const Case cases[] = {
      {"destroy", destroy.get(), "Ignoring destroy packet for @12:5: this process made the object itself."},
      {"create", createOf(sent.get()),
       "createFromPacket: ignoring a create of @12:5: this process made the object under that id itself"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LogCapture::lines().clear();
    EXPECT_EQ(apply(*c.message), nullptr);
    EXPECT_TRUE(LogCapture::contains(c.logged)) << LogCapture::dump();
    EXPECT_EQ(mine->getRefCount(), 2);
    EXPECT_EQ(manager.find(mine->getId()).get(), mine.get());
    EXPECT_EQ(manager.getObjectCount(), 1);
    EXPECT_TRUE(mine->getFlag(SO_Managed));
  }

  // A lost server takes its objects out of the table but only the network's references.
  mine->setSourceServer(qenEnums::Zone);
  manager.forceDestroyAllFromServer(qenEnums::Zone);
  EXPECT_EQ(manager.find(mine->getId()), nullptr);
  EXPECT_EQ(mine->getRefCount(), 2);

  // An object the network made loses exactly the network's reference, once.
  igSmartPointer<qenTestShip> sentOther = makeSentShip();
  sentOther->setLocalId(6);
  igSmartPointer<qenTestShip> theirs = receivedCopy(sentOther.get());
  ASSERT_TRUE(theirs);
  EXPECT_TRUE(theirs->hasNetworkReference());
  EXPECT_EQ(theirs->getRefCount(), 2);
  apply(*destroyMessage(sentOther.get()));
  EXPECT_FALSE(theirs->hasNetworkReference());
  EXPECT_EQ(theirs->getRefCount(), 1);
  theirs->doNetworkDestroy();
  EXPECT_EQ(theirs->getRefCount(), 1);
}

TEST_F(ReplicatedLifetimes, IndexEntriesLeaveOnlyWithTheObjectTheyHold) {
  const int64_t id5 = qenSharedObject::makeId(12, 5);
  {
    // An overwriting add: the first object's release leaves its successor's entry alone.
    auto first = makeManaged<qenTestShip>(5);
    auto successor = makeManaged<qenTestShip>(5);
    first = nullptr;
    EXPECT_EQ(manager.find(id5).get(), successor.get());
  }
  EXPECT_EQ(manager.getObjectCount(), 0);
  {
    // A replacement takes the old id and leaves the entry of its own former id.
    auto old = makeManaged<qenTestShip>(5);
    auto replacement = makeManaged<qenTestShip>(9);
    manager.replace(id5, replacement);
    EXPECT_EQ(replacement->getLocalId(), 5);
    EXPECT_EQ(manager.find(qenSharedObject::makeId(12, 9)), nullptr);
    EXPECT_EQ(manager.getObjectCount(), 1);
    old = nullptr;
    EXPECT_EQ(manager.find(id5).get(), replacement.get());
  }
  // The replacement's release took its entry out: the whole-table walks read nothing freed.
  EXPECT_EQ(manager.getObjectCount(), 0);
  EXPECT_TRUE(manager.callPostObjectsInit());
  manager.objectReport();
  {
    // A replacement that was never entered is entered, and leaves with its release.
    auto old = makeManaged<qenTestShip>(5);
    igSmartPointer<qenTestShip> loose = qenTestShip::_instantiateRef();
    loose->setLocalId(9);
    manager.replace(id5, loose);
    EXPECT_TRUE(loose->getFlag(SO_Managed));
    loose = nullptr;
    EXPECT_EQ(manager.find(id5), nullptr);
  }
  EXPECT_EQ(manager.getObjectCount(), 0);
}

TEST_F(ReplicatedLifetimes, ACreateCutInsideItsLastTextIsDroppedWhole) {
  igSmartPointer<qenTestTender> sent = makeSentTender(1, nullptr);
  const CPackedData* create = createOf(sent.get());
  const std::string whole(create->data(), create->size());
  for (size_t cut : {1u, 7u, 28u}) {  // the motto is 29 bytes, its count stays whole
    SCOPED_TRACE(cut);
    const std::string bytes = whole.substr(0, whole.size() - cut);
    CPackedData message(bytes.data(), static_cast<int>(bytes.size()));
    LogCapture::lines().clear();
    EXPECT_EQ(apply(message), nullptr);
    EXPECT_EQ(manager.find(sent->getId()), nullptr);
    EXPECT_TRUE(LogCapture::contains("createFromPacket: dropping a malformed qenTestTender message (" +
                                     std::to_string(bytes.size()) + " bytes)"))
        << LogCapture::dump();
  }
  auto* got = qenTestTender::dynamicCast(apply(*create));
  ASSERT_NE(got, nullptr);
  EXPECT_STREQ(got->_motto.c_str(), "Fair winds and following seas");
}

TEST_F(ReplicatedLifetimes, ACountedReferenceOfAnObjectToItselfIsRefused) {
  igSmartPointer<qenTestShip> sent = makeSentShip();
  igSmartPointer<qenTestShip> held = receivedCopy(sent.get());
  ASSERT_TRUE(held);
  ASSERT_EQ(held->getRefCount(), 2);
  // A stand-in with the same id, so that the sender's ship does not hold itself.
  igSmartPointer<qenTestShip> sameId = makeSentShip();
  sent->_escort = sameId;
  LogCapture::lines().clear();
  apply(*updateOf(sent.get()));
  EXPECT_EQ(held->_escort, nullptr);
  EXPECT_TRUE(LogCapture::contains("Refusing reference @12:5 of field _escort on class qenTestShip: it is its holder"))
      << LogCapture::dump();
  EXPECT_EQ(held->getRefCount(), 2);

  apply(*destroyMessage(sent.get()));
  EXPECT_EQ(held->getRefCount(), 1);
  EXPECT_EQ(manager.find(sent->getId()), nullptr);
}

TEST_F(ReplicatedLifetimes, APlainReferenceReadsAsNoneOnceItsTargetIsDestroyed) {
  igSmartPointer<qenTestShip> sentShip = makeSentShip();
  igSmartPointer<qenTestTender> sentTender = makeSentTender(1, sentShip.get());
  for (bool heldElsewhere : {false, true}) {
    SCOPED_TRACE(heldElsewhere ? "target held elsewhere too" : "target held by the network only");
    qenTestShip* ship = receivedCopy(sentShip.get());
    igSmartPointer<qenTestShip> keep = heldElsewhere ? ship : nullptr;
    igSmartPointer<qenTestTender> tender = qenTestTender::dynamicCast(apply(*createOf(sentTender.get())));
    ASSERT_TRUE(tender);
    ASSERT_EQ(tender->_consort, ship);
    apply(*destroyMessage(sentShip.get()));
    EXPECT_EQ(tender->_consort, nullptr);
    apply(*destroyMessage(sentTender.get()));
  }

  // The holder goes first: the target's destroy then touches nothing freed.
  receivedCopy(sentShip.get());
  ASSERT_NE(apply(*createOf(sentTender.get())), nullptr);
  apply(*destroyMessage(sentTender.get()));
  apply(*destroyMessage(sentShip.get()));
  EXPECT_EQ(manager.getObjectCount(), 0);

  // An update that points the reference elsewhere: only the new target's destroy clears it.
  igSmartPointer<qenTestShip> sentOther = makeSentShip();
  sentOther->setLocalId(7);
  qenTestShip* first = receivedCopy(sentShip.get());
  qenTestShip* second = receivedCopy(sentOther.get());
  igSmartPointer<qenTestTender> tender = qenTestTender::dynamicCast(apply(*createOf(sentTender.get())));
  ASSERT_TRUE(tender);
  ASSERT_EQ(tender->_consort, first);
  sentTender->_consort = sentOther.get();
  apply(*updateOf(sentTender.get()));
  EXPECT_EQ(tender->_consort, second);
  apply(*destroyMessage(sentShip.get()));
  EXPECT_EQ(tender->_consort, second);
  apply(*destroyMessage(sentOther.get()));
  EXPECT_EQ(tender->_consort, nullptr);
}
