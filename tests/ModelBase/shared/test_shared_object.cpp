// Identity, keys, flags and dirty marking, listeners and their order, the UDP clean-up protocol.
#include "SharedTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

using SharedObjects = SharedObjectTest;

TEST_F(SharedObjects, IdsJoinTheClassNumberAndTheSignExtendedLocalId) {
  struct Case {
    int localId;
    int64_t id;
  } cases[] = {
      {5, 0x0000000C00000005LL},
      {-1, -1},
      {-7, static_cast<int64_t>(0xFFFFFFFFFFFFFFF9ULL)},
      {0x7FFFFFFF, 0x0000000C7FFFFFFFLL},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenTestShip> ship = qenTestShip::_instantiateRef();
    ship->setLocalId(c.localId);
    EXPECT_EQ(ship->getId(), c.id) << c.localId;
  }
  // A class without class data has no id whatever its local id.
  igSmartPointer<qenTestLantern> lantern = qenTestLantern::_instantiateRef();
  lantern->setLocalId(5);
  EXPECT_EQ(lantern->getId(), -1);
  EXPECT_EQ(lantern->getSharedMeta(), nullptr);
}

TEST_F(SharedObjects, KeysFindTheObjectAndMalformedKeysFindNothing) {
  auto ship = makeManaged<qenTestShip>(5);
  EXPECT_STREQ(ship->getObjectKey(), "@12:5");
  EXPECT_STREQ(ship->getObjectFriendlyKey(), "@qenTestShip:5");
  for (const char* key : {"@12:5", "$12:5", "@qenTestShip:5", "@QENTESTSHIP:5"})
    EXPECT_EQ(qenSharedObject::getObjectFromKey(key), ship.get()) << key;
  const std::string longClass = "@" + std::string(200, 'q') + ":5";
  for (const char* key : {"@12:", "@1", "@12", "", "12:5", "@12:6", "@noSuchClass:5"})
    EXPECT_EQ(qenSharedObject::getObjectFromKey(key), nullptr) << key;
  EXPECT_EQ(qenSharedObject::getObjectFromKey(nullptr), nullptr);
  EXPECT_EQ(qenSharedObject::getObjectFromKey(longClass.c_str()), nullptr);
  EXPECT_TRUE(qenSharedObject::isObjectKey("$x"));
  EXPECT_FALSE(qenSharedObject::isObjectKey("x@"));
}

TEST_F(SharedObjects, DatabaseDirtinessStopsAtTheNearestTopLevelAncestor) {
  qenTestBattery::getClassTypeSafe();
  batteryMeta->setConvertObjectsProcessType(qenEnums::Zone);  // top-level
  auto top = makeManaged<qenTestShip>(1);
  auto grandparent = makeManaged<qenTestBattery>(2);
  auto parent = makeManaged<qenTestShip>(3);
  auto child = makeManaged<qenTestShip>(4);
  grandparent->setParent(top);
  parent->setParent(grandparent);
  child->setParent(parent);

  child->markDBDirty();
  EXPECT_TRUE(child->getFlag(SO_DBDirty));
  EXPECT_TRUE(parent->getFlag(SO_DBDirty));
  EXPECT_TRUE(grandparent->getFlag(SO_DBDirty));
  EXPECT_FALSE(top->getFlag(SO_DBDirty));
  EXPECT_FALSE(child->getFlag(SO_UpdateDirty));
}

TEST_F(SharedObjects, NetworkDirtinessEmptiesTheCachesAndMarksEveryAncestor) {
  auto parent = makeManaged<qenTestShip>(1);
  auto child = makeManaged<qenTestShip>(2);
  child->setParent(parent);
  ASSERT_GT(child->buildCreatePacket(nullptr)->size(), 0u);
  ASSERT_GT(child->buildUpdatePacket(nullptr)->size(), 0u);

  child->markNetworkDirty();
  EXPECT_EQ(child->_createPacket->size(), 0u);
  EXPECT_EQ(child->_updatePacket->size(), 0u);
  for (SOFlag f : {SO_UpdateDirty, SO_UpdateDirtyGuaranteed, SO_DBDirty}) EXPECT_TRUE(child->getFlag(f)) << f;
  EXPECT_TRUE(parent->getFlag(SO_ChildUpdateDirty));
  EXPECT_FALSE(parent->getFlag(SO_UpdateDirty));
}

TEST_F(SharedObjects, AddingAListenerTwiceIsReportedAndSendsOnce) {
  auto ship = makeManaged<qenTestShip>(1);
  auto listener = qenTestJournalListener::make("a");
  ship->addListener(listener);
  ship->addListener(listener);
  EXPECT_EQ(qenTestJournalListener::journal(), std::vector<std::string>{"a:send"});
  EXPECT_TRUE(LogCapture::contains("add listener called 2x's for a qenTestShip"));
  EXPECT_EQ(ship->getListenerCount(), 1);

  ship->removeListener(listener);
  EXPECT_EQ(qenTestJournalListener::journal().back(), "a:destroy");
  ship->removeListener(listener);
  EXPECT_TRUE(
      LogCapture::contains("Unable to remove listener from object id 1 class qenTestShip because it was not present"));
  ship->addListener(nullptr);
  EXPECT_TRUE(LogCapture::contains("Somebody passed a NULL listener to qenSharedObject"));
}

TEST_F(SharedObjects, AListenerRemovingItselfDuringAnEventSkipsNoOtherListener) {
  auto ship = makeManaged<qenTestShip>(1);
  auto first = qenTestJournalListener::make("first");
  auto middle = qenTestJournalListener::make("middle");
  auto last = qenTestJournalListener::make("last");
  for (auto* l : {first.get(), middle.get(), last.get()}) ship->addListener(l);
  middle->removeSelfOnEvent = true;
  middle->removeFrom = ship;
  qenTestJournalListener::journal().clear();

  ship->eventAllListeners(EventKind::Sink);
  EXPECT_EQ(first->events, 1);
  EXPECT_EQ(middle->events, 1);
  EXPECT_EQ(last->events, 1);
  // Own listeners are told from the last to the first.
  EXPECT_EQ(qenTestJournalListener::journal(),
            (std::vector<std::string>{"last:event", "middle:event", "middle:destroy", "first:event"}));
}

TEST_F(SharedObjects, ListenersAreToldInTheirOrderWithTheGlobalListenerLast) {
  auto parent = makeManaged<qenTestShip>(1);
  igSmartPointer<qenTestShip> child = qenTestShip::_instantiateRef();
  child->setLocalId(2);
  child->setParent(parent);
  auto own = qenTestJournalListener::make("own");
  auto shipClass = qenTestJournalListener::make("class");
  auto onParent = qenTestJournalListener::make("parent");
  auto global = qenTestJournalListener::make("global");
  child->addListener(own);
  parent->addListener(onParent);
  qenSharedObject::addClassListener("qenTestShip", shipClass);
  qenGlobalListener::init(global);
  qenTestJournalListener::journal().clear();

  child->addToManager(true);
  // The parent is a ship too, so the class listener hears of the child twice: for the child's
  // class and for the parent's.
  EXPECT_EQ(qenTestJournalListener::journal(),
            (std::vector<std::string>{"own:send", "class:send", "parent:send", "class:send", "global:send"}));

  qenTestJournalListener::journal().clear();
  child->updateAllListeners();
  EXPECT_EQ(qenTestJournalListener::journal(),
            (std::vector<std::string>{"class:update", "own:update", "class:update", "parent:update", "global:update"}));

  qenTestJournalListener::journal().clear();
  child->doNetworkDestroy();
  EXPECT_EQ(qenTestJournalListener::journal(),
            (std::vector<std::string>{"own:preDestroy", "class:preDestroy", "global:preDestroy"}));
  EXPECT_FALSE(child->getFlag(SO_Managed));
  EXPECT_EQ(child->getParent(), nullptr);
  shipMeta->removeListener(shipClass);
}

TEST_F(SharedObjects, AUdpClassOwesOneReliableCopyOfItsFinalState) {
  auto ship = makeManaged<qenTestShip>(1);
  auto peer = qenTestJournalListener::make("peer");
  ship->addListener(peer);
  const unsigned next = qenSharedObject::getFlagBit(SO_NextUpdateGuaranteed);

  shipMeta->setUdpUpdates(true);
  ship->markNetworkDirty();
  ship->postPulse(0);  // the burst goes out unreliably
  EXPECT_EQ(peer->updates, 1);
  EXPECT_EQ(peer->flagsAtUpdate & next, 0u);
  EXPECT_TRUE(ship->getFlag(SO_UpdateDirtyGuaranteed));
  EXPECT_FALSE(ship->getFlag(SO_UpdateDirty));
  ship->postPulse(0);  // a quiet pulse sends the same state reliably
  EXPECT_EQ(peer->updates, 2);
  EXPECT_NE(peer->flagsAtUpdate & next, 0u);
  EXPECT_FALSE(ship->getFlag(SO_UpdateDirtyGuaranteed));
  EXPECT_FALSE(ship->getFlag(SO_NextUpdateGuaranteed));
  ship->postPulse(0);
  EXPECT_EQ(peer->updates, 2);

  shipMeta->setUdpUpdates(false);
  ship->markNetworkDirty();
  ship->postPulse(0);
  EXPECT_EQ(peer->updates, 3);
  EXPECT_FALSE(ship->getFlag(SO_UpdateDirtyGuaranteed));
}

TEST_F(SharedObjects, CleaningVisitsDirtyChildrenThroughChildReferences) {
  auto ship = makeManaged<qenTestShip>(1);
  auto cargo = makeManaged<qenTestCargo>(2);
  ship->_hold = cargo;
  cargo->setParent(ship);
  auto onCargo = qenTestJournalListener::make("cargo");
  cargo->addListener(onCargo);
  cargo->markNetworkDirty();
  ASSERT_TRUE(ship->getFlag(SO_ChildUpdateDirty));
  ship->makeClean(false);
  EXPECT_EQ(onCargo->updates, 1);
  EXPECT_FALSE(ship->getFlag(SO_ChildUpdateDirty));
}

TEST_F(SharedObjects, RemovingAnObjectNeverEnteredDoesNothing) {
  auto other = makeManaged<qenTestShip>(9);
  igSmartPointer<qenTestShip> stray = qenTestShip::_instantiateRef();
  stray->setLocalId(9);
  stray->removeFromManager();
  EXPECT_EQ(manager.find(other->getId()).get(), other.get());
}

TEST_F(SharedObjects, ListenerDefaultsForwardToTheirSimplerForms) {
  auto ship = makeManaged<qenTestShip>(1);
  auto listener = qenTestJournalListener::make("l");
  qenObjectListener* base = listener;
  base->update(ship, ship);
  igSmartPointer<qenSharedEvent> e = qenSharedEvent::create(EventKind::Grapple);
  base->event(ship, e.get());
  EXPECT_EQ(listener->updates, 1);
  EXPECT_EQ(listener->events, 1);
  EXPECT_EQ(e->getEvent(), EventKind::Grapple);
  EXPECT_TRUE(base->sendIsValid(ship));
  EXPECT_TRUE(base->canForceDestroy());
}

TEST_F(SharedObjects, TheGlobalListenerHoldsOneReferenceAndForwardsNothingWithoutOne) {
  auto ship = makeManaged<qenTestShip>(1);
  qenGlobalListener::send(ship);  // none installed: nothing happens
  auto first = qenTestJournalListener::make("first");
  auto second = qenTestJournalListener::make("second");
  const int32_t before = first->getRefCount();
  qenGlobalListener::init(first);
  EXPECT_EQ(first->getRefCount(), before + 1);
  qenGlobalListener::init(second);
  EXPECT_EQ(first->getRefCount(), before);
  qenGlobalListener::update(ship);
  EXPECT_EQ(second->updates, 1);
  qenGlobalListener::cleanup();
  EXPECT_EQ(qenGlobalListener::get(), nullptr);
}

TEST_F(SharedObjects, PoolHandlersAnswerZeroAndPositionedObjectsTheirPosition) {
  igSmartPointer<qenTestBattery> battery = qenTestBattery::_instantiateRef();
  battery->setCombatPoolValue(1, 5.0f);
  EXPECT_EQ(battery->getCombatPoolValue(1), 0.0f);
  EXPECT_EQ(battery->adjustCombatPoolValue(1, 2.0f), 0.0f);
  EXPECT_EQ(battery->getCombatPoolMaxValue(1, true), 0.0f);
  EXPECT_TRUE(qenCombatPoolHandler::getClassMeta()->isAbstract());
  EXPECT_TRUE(qenPositionedObject::getClassMeta()->isAbstract());
  EXPECT_EQ(qenCombatPoolHandler::getClassMeta()->createInstance(), nullptr);
  igSmartPointer<qenTestLantern> lantern = qenTestLantern::_instantiateRef();
  EXPECT_EQ(lantern->getPosition().z, 3.0f);
}
