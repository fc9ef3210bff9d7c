// Create, update, destroy and event messages between two managers over one class table.
#include <cstring>

#include "NetBase/transport/Msg.h"
#include "SharedTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace packetsTest {

std::vector<uint8_t> bytesOf(const CPackedData* p) {
  return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(p->data()),
                              reinterpret_cast<const uint8_t*>(p->data()) + p->size());
}

template <class T>
void appendRaw(std::vector<uint8_t>& out, T v) {
  uint8_t b[sizeof(T)];
  std::memcpy(b, &v, sizeof(T));
  out.insert(out.end(), b, b + sizeof(T));
}

TEST_F(Replication, CreateMessagesAreByteExactAndUntagged) {
  igSmartPointer<qenTestShip> ship = makeSentShip();
  CPackedData* create = nullptr;
  asSender([&] { create = ship->buildCreatePacket(nullptr); });
  ASSERT_NE(create, nullptr);
  std::vector<uint8_t> expected = {0, MsgKind::CreateObject};
  appendRaw<int16_t>(expected, 12);
  appendRaw<int32_t>(expected, 5);               // _id
  appendRaw<int32_t>(expected, qenEnums::Zone);  // _sourceServer
  appendRaw<int32_t>(expected, 120);
  appendRaw<float>(expected, 7.5f);
  appendRaw<uint8_t>(expected, 1);
  appendRaw<int16_t>(expected, 6);
  for (char c : std::string("Ysolde")) expected.push_back(static_cast<uint8_t>(c));
  appendRaw<int32_t>(expected, qenEnums::FRANCE);
  appendRaw<int64_t>(expected, 0x123456789LL);
  appendRaw<double>(expected, 271.25);
  appendRaw<uint8_t>(expected, 9);
  appendRaw<int64_t>(expected, -1);  // no hold
  appendRaw<int64_t>(expected, -1);  // no escort
  EXPECT_EQ(bytesOf(create), expected);

  // The update leaves out the local id and the source server.
  CPackedData* update = nullptr;
  asSender([&] { update = ship->buildUpdatePacket(nullptr); });
  std::vector<uint8_t> head = {0, MsgKind::UpdateObject};
  appendRaw<int64_t>(head, 0x0000000C00000005LL);
  std::vector<uint8_t> body(expected.begin() + 2 + 2 + 8, expected.end());
  head.insert(head.end(), body.begin(), body.end());
  EXPECT_EQ(bytesOf(update), head);
}

TEST_F(Replication, ACreatedObjectArrivesWithEqualFieldsAndIsAnnounced) {
  igSmartPointer<qenTestShip> sent = makeSentShip();
  auto onClass = qenTestJournalListener::make("class");
  auto global = qenTestJournalListener::make("global");
  shipMeta->addListener(onClass);
  qenGlobalListener::init(global);
  CPackedData* create = nullptr;
  asSender([&] { create = sent->buildCreatePacket(nullptr); });

  auto* got = qenTestShip::dynamicCast(apply(*create));
  ASSERT_NE(got, nullptr);
  EXPECT_NE(got, sent.get());
  EXPECT_EQ(got->getId(), sent->getId());
  EXPECT_EQ(got->getSourceServer(), qenEnums::Zone);
  EXPECT_EQ(got->_crew, 120);
  EXPECT_EQ(got->_speed, 7.5f);
  EXPECT_TRUE(got->_sunk);
  EXPECT_STREQ(got->_captain.c_str(), "Ysolde");
  EXPECT_EQ(got->_nation, qenEnums::FRANCE);
  EXPECT_EQ(got->_cargoValue, 0x123456789LL);
  EXPECT_EQ(got->_heading, 271.25);
  EXPECT_EQ(got->_flagColour, 9);
  EXPECT_EQ(got->postCreates, 1);
  EXPECT_TRUE(got->getFlag(SO_Managed));
  EXPECT_EQ(manager.find(sent->getId()).get(), got);
  EXPECT_EQ(qenTestJournalListener::journal(), (std::vector<std::string>{"class:send", "global:send"}));
  EXPECT_EQ(shipMeta->getCreatePackets(), 2);  // built once, applied once
  EXPECT_EQ(shipMeta->getCreateSize(), create->size());
  shipMeta->removeListener(onClass);
}

TEST_F(Replication, TaggedMessagesAreReadToo) {
  igSmartPointer<qenTestShip> sent = makeSentShip();
  CPackedData tagged(128);
  tagged.setDebug(true);
  tagged.PutUint8(MsgKind::CreateObject);
  tagged.PutInt16(12);
  shipMeta->buildObjectPacket(sent.get(), &tagged, qenEnums::PACKET_CREATE, nullptr);
  auto* got = qenTestShip::dynamicCast(apply(tagged));
  ASSERT_NE(got, nullptr) << LogCapture::dump();
  EXPECT_STREQ(got->_captain.c_str(), "Ysolde");
  EXPECT_EQ(got->_cargoValue, 0x123456789LL);
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << LogCapture::dump();
}

TEST_F(Replication, UpdatesApplyAtOnceOrAtTheFramesCleaningForUdpClasses) {
  igSmartPointer<qenTestShip> sent = makeSentShip();
  qenTestShip* got = receivedCopy(sent.get());
  ASSERT_NE(got, nullptr);
  auto watcher = qenTestJournalListener::make("w");
  got->addListener(watcher);

  sent->_crew = 80;
  CPackedData* update = nullptr;
  asSender([&] {
    sent->markNetworkDirty();
    update = sent->buildUpdatePacket(nullptr);
  });
  EXPECT_EQ(apply(*update), got);
  EXPECT_EQ(got->_crew, 80);
  EXPECT_EQ(watcher->updates, 1);
  EXPECT_EQ(got->postUpdates, 1);

  shipMeta->setUdpUpdates(true);
  for (int i = 0; i < 3; ++i) apply(*update);
  EXPECT_EQ(watcher->updates, 1);
  EXPECT_EQ(manager.getUpdateCount(), 3);
  EXPECT_TRUE(got->getFlag(SO_UpdateReceived));
  manager.cleanUpdates();
  EXPECT_EQ(watcher->updates, 2);
  EXPECT_EQ(manager.getUpdateCount(), 0);
  EXPECT_FALSE(got->getFlag(SO_UpdateReceived));
}

TEST_F(Replication, UpdatesReadTheSameThroughTheClassPlanAsThroughTheFieldWalk) {
  igSmartPointer<qenTestShip> sent = makeSentShip();
  qenTestShip* got = receivedCopy(sent.get());
  ASSERT_NE(got, nullptr);
  const auto state = [got] {
    return std::to_string(got->_crew) + " " + std::to_string(got->_speed) + " " + std::to_string(got->_sunk) + " " +
           (got->_captain.c_str() ? got->_captain.c_str() : "(null)") + " " + std::to_string(got->_nation) + " " +
           std::to_string(got->_cargoValue) + " " + std::to_string(got->_heading) + " " +
           std::to_string(got->_flagColour);
  };
  const auto update = [&](int step) {
    sent->_crew = 80 + step;
    sent->_speed = 2.5f * static_cast<float>(step);
    sent->_sunk = step % 2 == 0;
    sent->_captain = step == 1 ? "" : (step == 2 ? "Anne" : "Ysolde");
    sent->_cargoValue = 1000 + step;
    sent->_heading = step * 0.5;
    sent->_flagColour = static_cast<uint8_t>(step);
    CPackedData* built = nullptr;
    asSender([&] {
      sent->markNetworkDirty();
      built = sent->buildUpdatePacket(nullptr);
    });
    return std::make_unique<CPackedData>(*built);
  };
  // The same messages, read once with the per-field trace on (the general walk) and once without
  // (the class's plan): a field leaving the updates and coming back, and a message cut short.
  const auto run = [&](LogItemSeverityLevel databaseLevel) {
    log.logger().SetConditional(Log::Database, databaseLevel);
    std::vector<std::string> seen;
    apply(*update(0));
    seen.push_back(state());
    shipMeta->setFieldLevel(qenTestShip::k_crew, false, true);
    apply(*update(1));
    seen.push_back(state());
    shipMeta->setFieldLevel(qenTestShip::k_crew, true, true);
    apply(*update(2));
    seen.push_back(state());
    std::unique_ptr<CPackedData> whole = update(3);
    const CPackedData cut(whole->data(), static_cast<int>(whole->size()) - 3);
    apply(cut);
    seen.push_back(state());
    return seen;
  };
  const std::vector<std::string> walked = run(LogSevDetail);
  const std::vector<std::string> planned = run(LogSevInfo);
  EXPECT_EQ(planned, walked);
  EXPECT_EQ(walked[0], "80 0.000000 1 Ysolde 2 1000 0.000000 0");
  EXPECT_EQ(walked[1].substr(0, 3), "80 ") << "the crew left the updates";
  EXPECT_EQ(walked[2], "82 5.000000 1 Anne 2 1002 1.000000 2");
}

TEST_F(Replication, ARefusedUpdateIsConsumedButStillCountsItsSize) {
  igSmartPointer<qenTestShip> sent = makeSentShip();
  qenTestShip* got = receivedCopy(sent.get());
  ASSERT_NE(got, nullptr);
  auto watcher = qenTestJournalListener::make("w");
  got->addListener(watcher);
  got->applyUpdates = false;
  sent->_crew = 1;
  CPackedData* update = nullptr;
  asSender([&] { update = sent->buildUpdatePacket(nullptr); });
  const int updatesBefore = shipMeta->getUpdatePackets();
  const unsigned sizeBefore = shipMeta->getUpdateSize();
  apply(*update);
  EXPECT_EQ(got->_crew, 120);
  EXPECT_EQ(got->postUpdates, 0);
  EXPECT_EQ(watcher->updates, 0);
  EXPECT_EQ(shipMeta->getUpdatePackets(), updatesBefore);
  EXPECT_EQ(shipMeta->getUpdateSize(), sizeBefore + update->size());
}

TEST_F(Replication, DestroyAndEventMessagesReachTheObject) {
  igSmartPointer<qenTestShip> sent = makeSentShip();
  qenTestShip* got = receivedCopy(sent.get());
  ASSERT_NE(got, nullptr);
  auto watcher = qenTestJournalListener::make("w");
  got->addListener(watcher);
  qenTestJournalListener::journal().clear();

  CPackedData event(128);
  event.PutUint8(MsgKind::EventObject);
  sent->buildEventPacket(&event, EventKind::Surrender, nullptr);
  apply(event);
  EXPECT_EQ(watcher->events, 1);

  CPackedData destroy(128);
  destroy.PutUint8(MsgKind::DestroyObject);
  sent->buildDestroyPacket(&destroy, nullptr);
  apply(destroy);
  EXPECT_EQ(manager.find(sent->getId()), nullptr);
  // Released at once after: the listener hears of the destruction, then that the object is gone.
  EXPECT_EQ(qenTestJournalListener::journal(), (std::vector<std::string>{"w:event", "w:preDestroy", "w:destroy"}));

  // Once more: the object is gone.
  apply(destroy);
  EXPECT_TRUE(LogCapture::contains("Object not found on destroy packet.  Id: 12:5"));
}

TEST_F(Replication, ASecondCreateWithTheSameIdReplacesTheFirst) {
  igSmartPointer<qenTestShip> sent = makeSentShip();
  CPackedData* create = nullptr;
  asSender([&] { create = sent->buildCreatePacket(nullptr); });
  igSmartPointer<qenSharedObject> first = apply(*create);
  ASSERT_TRUE(first);
  auto watcher = qenTestJournalListener::make("w");
  first->addListener(watcher);

  qenSharedObject* second = apply(*create);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first.get());
  EXPECT_EQ(manager.find(sent->getId()).get(), second);
  EXPECT_EQ(manager.getObjectCount(), 1);
  EXPECT_FALSE(first->getFlag(SO_Managed));
  EXPECT_EQ(first->getRefCount(), 1);  // only ours: the network's was dropped
  EXPECT_NE(
      std::find(qenTestJournalListener::journal().begin(), qenTestJournalListener::journal().end(), "w:preDestroy"),
      qenTestJournalListener::journal().end());
  EXPECT_TRUE(LogCapture::contains(
      "Object 0xC00000005 ('@qenTestShip:5' from Zone, parent '(null)') already exists in createFromPacket. "
      "Destroying existing object ('@qenTestShip:5' from Zone, parent '(null)')."))
      << LogCapture::dump();
}

TEST_F(Replication, CreatesOfUnknownClassesAndTruncatedCreatesAreDropped) {
  struct Case {
    uint16_t classNumber;
    bool assertLogged;
  } cases[] = {{65535, false}, {5, true}};
  for (const Case& c : cases) {
    CPackedData message(128);
    message.PutUint8(MsgKind::CreateObject);
    message.PutUint16(c.classNumber);
    message.PutInt32(1);
    LogCapture::lines().clear();
    EXPECT_EQ(apply(message), nullptr) << c.classNumber;
    EXPECT_EQ(LogCapture::contains("createFromPacket: Got NULL SharedMeta for class with DB ID 5."), c.assertLogged);
  }
  // A ship message cut after its local id: nothing half-built enters the manager.
  CPackedData cut(128);
  cut.PutUint8(MsgKind::CreateObject);
  cut.PutInt16(12);
  cut.PutInt32(5);
  EXPECT_EQ(apply(cut), nullptr);
  // A cargo message without its last value: the same.
  CPackedData shortCargo(128);
  shortCargo.PutUint8(MsgKind::CreateObject);
  shortCargo.PutInt16(3);
  shortCargo.PutInt32(5);
  shortCargo.PutInt32(qenEnums::Zone);
  EXPECT_EQ(apply(shortCargo), nullptr);
  EXPECT_EQ(manager.getObjectCount(), 0);
  EXPECT_TRUE(LogCapture::contains("createFromPacket: dropping a malformed qenTestCargo message (12 bytes)"))
      << LogCapture::dump();
}

TEST_F(Replication, CachedCreatesAreReusedAndSendTheirChildrenAgain) {
  igSmartPointer<qenTestShip> sent = makeSentShip();
  igSmartPointer<qenTestCargo> cargo = qenTestCargo::_instantiateRef();
  cargo->setLocalId(6);
  sent->_hold = cargo;
  igSmartPointer<qenTestShip> escort = qenTestShip::_instantiateRef();
  escort->setLocalId(8);
  sent->_escort = escort;  // not a child: sent along all the same
  auto peerA = qenTestJournalListener::make("a");
  auto peerB = qenTestJournalListener::make("b");
  CPackedData* first = nullptr;
  CPackedData* second = nullptr;
  asSender([&] {
    first = sent->buildCreatePacket(peerA);
    second = sent->buildCreatePacket(peerB);
  });
  EXPECT_EQ(first, second);
  EXPECT_EQ(qenTestJournalListener::journal(), (std::vector<std::string>{"a:send", "a:send", "b:send", "b:send"}));
  cargo->setFlag(SO_DoNotSend, true);
  escort->setFlag(SO_DoNotSend, true);
  asSender([&] { sent->buildCreatePacket(peerA); });
  EXPECT_EQ(qenTestJournalListener::journal().size(), 4u);
}

TEST_F(Replication, ReferencesResolveThroughTheManagerAndChildrenGetTheirParent) {
  igSmartPointer<qenTestShip> sent = makeSentShip();
  igSmartPointer<qenTestCargo> cargo = qenTestCargo::_instantiateRef();
  cargo->setLocalId(6);
  igSmartPointer<qenTestShip> escort = qenTestShip::_instantiateRef();
  escort->setLocalId(8);
  sent->_hold = cargo;
  sent->_escort = escort;
  CPackedData* cargoCreate = nullptr;
  CPackedData* escortCreate = nullptr;
  CPackedData* shipCreate = nullptr;
  asSender([&] {
    cargoCreate = cargo->buildCreatePacket(nullptr);
    escortCreate = escort->buildCreatePacket(nullptr);
    shipCreate = sent->buildCreatePacket(nullptr);
  });

  // Unknown referenced ids read as null and are reported.
  auto* early = qenTestShip::dynamicCast(apply(*shipCreate));
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->_hold, nullptr);
  EXPECT_TRUE(LogCapture::contains("Unable to find child object for field _hold on class qenTestShip. local id=6"))
      << LogCapture::dump();

  qenSharedObject* gotCargo = apply(*cargoCreate);
  qenSharedObject* gotEscort = apply(*escortCreate);
  auto* got = qenTestShip::dynamicCast(apply(*shipCreate));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->_hold.get(), gotCargo);
  EXPECT_EQ(got->_escort.get(), gotEscort);
  EXPECT_EQ(gotCargo->getParent(), got);
  EXPECT_EQ(gotEscort->getParent(), nullptr);

  // A field that lets go of its child clears the child's parent.
  sent->_hold = nullptr;
  CPackedData* update = nullptr;
  asSender([&] { update = sent->buildUpdatePacket(nullptr); });
  LogCapture::lines().clear();
  apply(*update);
  EXPECT_EQ(got->_hold, nullptr);
  EXPECT_EQ(gotCargo->getParent(), nullptr);
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << LogCapture::dump();
}

TEST_F(Replication, AChildThatWouldContainItsHolderIsRefused) {
  auto ship = makeManaged<qenTestShip>(1);
  auto other = makeManaged<qenTestShip>(2);
  shipMeta->setFieldAsChild(qenTestShip::k_escort, true);
  other->_escort = ship;
  ship->setParent(other);
  ship->_escort = other;  // other already holds ship as its child
  CPackedData* built = ship->buildUpdatePacket(nullptr);
  ship->_escort = nullptr;
  apply(*built);
  EXPECT_EQ(other->getParent(), nullptr);
  EXPECT_TRUE(
      LogCapture::contains("Refusing child @12:2 of field _escort on class qenTestShip: it contains its holder"))
      << LogCapture::dump();
  shipMeta->setFieldAsChild(qenTestShip::k_escort, false);
  other->_escort = nullptr;
  ship->setParent(nullptr);
}

}  // namespace packetsTest

namespace Zez::Qen {
// Packs a fixed stand-in object in place of any object.
class qenTestStandInResolver : public qenSOProxyResolver {
  IG_DECLARE_CLASS(qenTestStandInResolver, qenSOProxyResolver)
 public:
  igSmartPointer<qenSharedObject> standIn;
  int calls = 0;
  igSmartPointer<qenSharedObject> getProxy(qenSharedObject*, qenEnums::PacketType, qenObjectListener*) override {
    ++calls;
    return standIn;
  }
};
IG_IMPLEMENT_CLASS(qenTestStandInResolver, ModelBaseTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestStandInResolver)
}  // namespace Zez::Qen

namespace packetsTest {

TEST_F(Replication, AProxiedClassDescribesItsStandInAndRebuildsEveryTime) {
  igSmartPointer<qenTestShip> sent = makeSentShip();
  igSmartPointer<qenTestShip> standIn = makeSentShip();
  standIn->setLocalId(44);
  igSmartPointer<qenTestStandInResolver> resolver = qenTestStandInResolver::_instantiateRef();
  resolver->standIn = standIn;
  shipMeta->setMetaProxy(resolver);
  std::vector<uint8_t> firstBytes;
  asSender([&] {
    CPackedData* first = sent->buildCreatePacket(nullptr);
    ASSERT_NE(first, nullptr);
    firstBytes = bytesOf(first);
    sent->buildCreatePacket(nullptr);
  });
  EXPECT_EQ(resolver->calls, 2);
  int32_t localId = 0;
  std::memcpy(&localId, firstBytes.data() + 4, 4);
  EXPECT_EQ(localId, 44);

  resolver->standIn = nullptr;
  asSender([&] { EXPECT_EQ(sent->buildCreatePacket(nullptr), nullptr); });
  EXPECT_EQ(LogCapture::lines().back().text.rfind(
                "qenSharedObject::buildCreatePacket: Shared Object proxy resolver returned a NULL Shared Object.", 0),
            0u);
  shipMeta->setMetaProxy(nullptr);
}

}  // namespace packetsTest
