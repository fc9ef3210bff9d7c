#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "../shared/SharedTestSupport.h"
#include "BaseKit/text/qenString.h"
#include "CallTestSupport.h"
#include "ModelBase/calls/qenContextObj.h"
#include "ModelBase/shared/qenSOProxyResolver.h"
#include "NetBase/transport/Connection.h"
#include "TestCalls.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;
using calltest::hexBytes;

namespace contextTest {

// A connection whose state a test sets and whose end is seen.
class CtxTestConnection : public CConnection {
 public:
  explicit CtxTestConnection(bool* deleted = nullptr) : _deleted(deleted) {}
  ~CtxTestConnection() override {
    if (_deleted) *_deleted = true;
  }
  void setState(State state) { m_state = state; }

 private:
  bool* _deleted;
};

}  // namespace contextTest

namespace Zez::Qen {
// Answers a fixed object (or none) in place of every object.
class qenCtxTestProxy : public qenSOProxyResolver {
  IG_DECLARE_CLASS(qenCtxTestProxy, qenSOProxyResolver)
 public:
  igSmartPointer<qenSharedObject> answer;
  igSmartPointer<qenSharedObject> getProxy(qenSharedObject*, qenEnums::PacketType, qenObjectListener*) override {
    return answer;
  }
};
IG_IMPLEMENT_CLASS(qenCtxTestProxy, ModelBaseTests, IG_CONCRETE)
IG_NO_FIELDS(qenCtxTestProxy)
}  // namespace Zez::Qen

namespace contextTest {

class ContextTest : public SharedObjectTest {};

TEST_F(ContextTest, RegistersThreeFieldsAndIsNeverPersisted) {
  igMetaObject* meta = qenContextObj::getClassMetaSafe();
  ASSERT_NE(meta, nullptr);
  EXPECT_FALSE(meta->getPersistable());
  EXPECT_FALSE(qenContextObjList::getClassMetaSafe()->getPersistable());
  EXPECT_NE(qenContextObj::getk_connection(), nullptr);
  EXPECT_NE(qenContextObj::getk_parent(), nullptr);
  EXPECT_NE(qenContextObj::getk_ipValue(), nullptr);
}

TEST_F(ContextTest, ReleasingTheContextDeletesItsConnection) {
  bool deleted = false;
  {
    igSmartPointer<qenContextObj> context = qenContextObj::_instantiateRef();
    context->setConnection(new CtxTestConnection(&deleted));
    EXPECT_FALSE(deleted);
  }
  EXPECT_TRUE(deleted);

  // Replacing the connection leaves the old one to its owner.
  CtxTestConnection kept(&deleted);
  deleted = false;
  {
    igSmartPointer<qenContextObj> context = qenContextObj::_instantiateRef();
    context->setConnection(&kept);
    context->setConnection(nullptr);
  }
  EXPECT_FALSE(deleted);
}

TEST_F(ContextTest, TheBaseAcceptsOnlyTheNormalPrivilegeIgnoringCase) {
  igSmartPointer<qenContextObj> context = qenContextObj::_instantiateRef();
  const TestNoArguments normal;  // "Normal"
  const TestLowerNormal lower;   // "normal"
  const TestDebugOnly debug;     // "Debug"
  const TestJoinAdHoc empty;     // ""
  EXPECT_TRUE(context->checkClientRPC(&normal));
  EXPECT_TRUE(context->checkClientRPC(&lower));
  EXPECT_FALSE(context->checkClientRPC(&debug));
  EXPECT_FALSE(context->checkClientRPC(&empty));
  EXPECT_FALSE(context->isAuthenticatedServer());
  EXPECT_TRUE(context->validateRouting(qenEnums::Zone));
  EXPECT_FALSE(context->hasChildContext(context.get()));
  EXPECT_FALSE(context->sendMessage(5, 6, nullptr));
}

TEST_F(ContextTest, ParentsAreOnlyContextsThatTakeChildren) {
  igSmartPointer<qenContextObj> child = qenContextObj::_instantiateRef();
  igSmartPointer<qenContextObj> parent = qenContextObj::_instantiateRef();
  EXPECT_FALSE(child->assignParent(parent.get()));
  EXPECT_TRUE(log.contains("assignParent() - Contexts of type qenContextObj don't support children")) << log.dump();
  EXPECT_EQ(child->getParent(), nullptr);
  EXPECT_TRUE(child->assignParent(nullptr));
  EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(ContextTest, ABadClientIsOnlyReportedByTheBase) {
  igSmartPointer<qenContextObj> context = qenContextObj::_instantiateRef();
  context->declareBadClient(ErrorCode::BadClientRPCArgs);
  EXPECT_TRUE(log.contains("qenContextObj::declareBadClient: Child class should handle this. (Error_BadClientRPCArgs)"))
      << log.dump();
}

TEST_F(ContextTest, DescribesItsConnection) {
  igSmartPointer<qenContextObj> context = qenContextObj::_instantiateRef();
  EXPECT_STREQ(context->getContextInfoString().get(), "No Connection");
  EXPECT_EQ(context->getConnectionForProcessing(), nullptr);
  EXPECT_EQ(context->initTCPConnection(0x7F000001, 9), -1);

  auto* connection = new CtxTestConnection();
  connection->SetRemoteAddress(0x0A000102, 4321);
  context->configureIncoming(connection);
  EXPECT_EQ(context->getIpValue(), 0x0A000102u);
  EXPECT_STREQ(context->getContextInfoString().get(), "Unhandled to 10.0.1.2:4321");

  struct Row {
    CConnection::State state;
    bool processing;
  };
  for (const Row& r : {Row{CConnection::Idle, false}, Row{CConnection::Connecting, true},
                       Row{CConnection::Stream, true}, Row{CConnection::Error, false}}) {
    connection->setState(r.state);
    EXPECT_EQ(context->getConnectionForProcessing() != nullptr, r.processing) << r.state;
  }
}

TEST_F(ContextTest, PacketsGoOutOnlyOnAConnectedPeer) {
  igSmartPointer<qenContextObj> context = qenContextObj::_instantiateRef();
  auto* connection = new CtxTestConnection();
  context->setConnection(connection);
  CPackedData packet(16);
  packet.PutInt32(7);
  for (CConnection::State state : {CConnection::Connecting, CConnection::Error}) {
    connection->setState(state);
    LogCapture::lines().clear();
    context->sendPacket(&packet, true);
    EXPECT_EQ(connection->getMessagesSent(), 0u);
    EXPECT_TRUE(LogCapture::lines().empty()) << log.dump();
  }
}

TEST_F(ContextTest, ThePrequelIsKindIdAndProcess) {
  CPackedData reliable(16);
  qenContextObj::buildPrequelPacket(reliable, 0x01020304, true, qenEnums::Zone);
  EXPECT_EQ(hexBytes(reliable), "00 1A 04 03 02 01 14 00");
  CPackedData tagged(16);
  tagged.setDebug(true);
  qenContextObj::buildPrequelPacket(tagged, -1, false, qenEnums::Client);
  EXPECT_EQ(hexBytes(tagged), "01 62 1B 65 FF FF FF FF 64 32 00");
}

TEST_F(ContextTest, AnAttachedContextSendsEachUpdateOfItsObject) {
  igSmartPointer<qenTestRecordingContext> context = qenTestRecordingContext::_instantiateRef();
  auto ship = makeManaged<qenTestShip>(21);
  ship->_crew = 40;
  context->update(ship.get());
  ASSERT_EQ(context->packets.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(context->packets[0][1]), 5) << "an update message";
  EXPECT_TRUE(context->packetReliable[0]) << "the class has no UDP updates";
  EXPECT_EQ(context->packetProcessTypes[0], qenEnums::Client);

  // A class that sends updates by datagram sends them unreliably unless the next is guaranteed.
  shipMeta->setUdpUpdates(true);
  ship->markNetworkDirty();
  ship->setNextUpdateGuaranteed(false);
  context->update(ship.get());
  ship->markNetworkDirty();
  ship->setNextUpdateGuaranteed(true);
  context->update(ship.get());
  ASSERT_EQ(context->packetReliable.size(), 3u);
  EXPECT_FALSE(context->packetReliable[1]);
  EXPECT_TRUE(context->packetReliable[2]);
  shipMeta->setUdpUpdates(false);

  // A proxy that answers nothing stops the update.
  igSmartPointer<qenCtxTestProxy> proxy = qenCtxTestProxy::_instantiateRef();
  shipMeta->setMetaProxy(proxy.get());
  context->update(ship.get());
  EXPECT_EQ(context->packets.size(), 3u);
  EXPECT_TRUE(std::any_of(LogCapture::lines().begin(), LogCapture::lines().end(), [](const CapturedLine& l) {
    return l.text.find("Shared Object proxy resolver returned a NULL Shared Object.") != std::string::npos &&
           l.text.find("(qenTestShip)") != std::string::npos;
  })) << log.dump();
  shipMeta->setMetaProxy(nullptr);
}

TEST_F(ContextTest, IncomingCallsReadTheIdAndRunThePrototype) {
  calltest::RegistryScope registry;
  calltest::ScopedPrototype<TestStrings> prototype;
  static qenContextObj* s_caller = nullptr;
  fptr_TestStrings = [](qenContextObj* caller, const std::string&, const std::string&) { s_caller = caller; };
  igSmartPointer<qenContextObj> context = qenContextObj::_instantiateRef();
  const std::string unknown("\x00\x01\xEF\xBE\xAD\xDE", 6);
  const std::string known("\x00\x01\x09\x00\x00\x10\x00\x00\x00\x00", 10);
  calltest::receive(context.get(), unknown);
  EXPECT_TRUE(log.contains("Unable to find RPC with ID 0xDEADBEEF")) << log.dump();
  calltest::receive(context.get(), known);
  EXPECT_EQ(s_caller, context.get());
  fptr_TestStrings = nullptr;
  s_caller = nullptr;
}

TEST_F(ContextTest, StartingATcpConnectionAnswersMinusOneAndLogsOnlyAFailure) {
  // A loopback listener, so that the attempt starts.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

  igSmartPointer<qenContextObj> context = qenContextObj::_instantiateRef();
  context->setConnection(new CtxTestConnection());
  LogCapture::lines().clear();
  EXPECT_EQ(context->initTCPConnection(INADDR_LOOPBACK, ntohs(address.sin_port)), -1);
  EXPECT_NE(context->getConnection()->GetState(), CConnection::Error);
  EXPECT_EQ(context->getIpValue(), static_cast<unsigned>(INADDR_LOOPBACK));
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << log.dump();
  ::close(listener);

  // The broadcast address cannot take a stream connection: the attempt fails at once.
  igSmartPointer<qenContextObj> failing = qenContextObj::_instantiateRef();
  failing->setConnection(new CtxTestConnection());
  EXPECT_EQ(failing->initTCPConnection(0xFFFFFFFFu, 9), -1);
  EXPECT_EQ(failing->getConnection()->GetState(), CConnection::Error);
  EXPECT_EQ(failing->getIpValue(), 0u);
  EXPECT_TRUE(std::any_of(LogCapture::lines().begin(), LogCapture::lines().end(), [](const CapturedLine& l) {
    return l.text.find("Failure attempting to initiate TCP connection. Error = ") != std::string::npos;
  })) << log.dump();
}

}  // namespace contextTest
