// Two connections over the loopback interface: a client opened with InitStream and the server
// side accepted by a listener, exchanging short, escaped-length and ping frames.
#include <gtest/gtest.h>

#include <poll.h>

#include <memory>
#include <string>

#include "NetBase/transport/Connection.h"
#include "NetBase/transport/Listener.h"
#include "transport/ConnectionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "transport/NetTestSupport.h"

namespace loopbackTest {

using n2test::Acceptor;
using n2test::pattern;
using n2test::RecordingHandler;

// Echoes every message back on the connection it came from.
struct EchoHandler : RecordingHandler {
  EchoHandler() {
    onMessage = [](CConnection* c, const char* data, uint32_t length) { c->SendMsg(length, data); };
  }
};

TEST(Loopback, TwoConnectionsExchangeShortLongAndPingFrames) {
  Acceptor acceptor;
  CListener listener;
  ASSERT_EQ(listener.Init(&acceptor, n2test::kLoopback, 0, false), 0);
  ASSERT_NE(listener.GetPort(), 0);

  RecordingHandler clientHandler;
  n2test::TestConnection client;
  client.SetMessageHandler(&clientHandler);
  client.InitStream(n2test::kLoopback, listener.GetPort());
  ASSERT_EQ(client.GetState(), CConnection::Connecting);
  EXPECT_NE(client.GetLocalPort(), 0);

  // Queued while connecting: dropped, never sent.
  client.SendMsg(5, "early");
  EXPECT_EQ(client.getMessagesSent(), 0u);

  ASSERT_TRUE(n2test::pumpUntil([&] { return !clientHandler.connects.empty() && !acceptor.accepted.empty(); },
                                [&] {
                                  client.Pulse();
                                  listener.Pulse();
                                }));
  EXPECT_EQ(clientHandler.connects, (std::vector<bool>{true}));
  EXPECT_EQ(client.GetState(), CConnection::Stream);
  EXPECT_NE(client.getConnectTime(), 0);

  CConnection& server = *acceptor.accepted.front();
  EXPECT_EQ(server.GetState(), CConnection::Stream);
  EXPECT_EQ(server.GetRemoteAddress(), n2test::kLoopback);
  EXPECT_EQ(server.GetRemotePort(), client.GetLocalPort());
  EchoHandler serverHandler;
  server.SetMessageHandler(&serverHandler);

  const std::string shortBody = "hello over loopback";
  const std::string longBody = pattern(70000, 5);
  client.SendMsg(static_cast<uint32_t>(shortBody.size()), shortBody.data());
  client.SendMsg(static_cast<uint32_t>(longBody.size()), longBody.data());
  client.SetUpdateLag();

  // The client polls; the server waits on its descriptor and handles the events.
  bool pingWentOut = false, pingCameBack = false;
  ASSERT_TRUE(n2test::pumpUntil([&] { return clientHandler.messages.size() == 2 && pingCameBack; },
                                [&] {
                                  client.Pulse();
                                  if (client.pingSentAt() != 0)
                                    pingWentOut = true;
                                  else if (pingWentOut)
                                    pingCameBack = true;
                                  bool pending = false;
                                  const int fd = server.Preprocess(&pending);
                                  pollfd p{fd, POLLIN, 0};
                                  if (fd >= 0 && ::poll(&p, 1, 0) > 0) server.HandleEvent();
                                },
                                10000));

  EXPECT_EQ(serverHandler.messages.size(), 2u);
  EXPECT_EQ(clientHandler.messages[0], shortBody);
  EXPECT_TRUE(clientHandler.messages[1] == longBody);
  EXPECT_LE(client.GetLag(), 500u);
  // Pings are not messages: two each way, with their framing in the byte counts.
  EXPECT_EQ(server.getMessagesReceived(), 2u);
  EXPECT_EQ(client.getMessagesReceived(), 2u);
  EXPECT_EQ(server.getBytesReceived(), shortBody.size() + 2 + longBody.size() + 6);
  EXPECT_EQ(client.getBytesSent(), shortBody.size() + 2 + longBody.size() + 6);

  // Closing one side is seen by the other as a close.
  client.Cleanup();
  ASSERT_TRUE(n2test::pumpUntil([&] { return !serverHandler.connects.empty(); }, [&] { server.Pulse(); }));
  EXPECT_EQ(serverHandler.connects.back(), false);
  EXPECT_EQ(server.GetState(), CConnection::Idle);
}

TEST(Loopback, ARefusedConnectIsReportedAsAFailedConnect) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  // A port that was just bound and released has no listener.
  uint16_t port;
  {
    CListener probe;
    Acceptor a;
    ASSERT_EQ(probe.Init(&a, n2test::kLoopback, 0, false), 0);
    port = probe.GetPort();
  }
  RecordingHandler handler;
  CConnection conn;
  conn.SetMessageHandler(&handler);
  conn.InitStream(n2test::kLoopback, port);
  ASSERT_TRUE(n2test::pumpUntil([&] { return !handler.connects.empty(); }, [&] { conn.Pulse(); }));
  EXPECT_EQ(handler.connects, (std::vector<bool>{false}));
  EXPECT_EQ(conn.GetState(), CConnection::Idle);
  EXPECT_TRUE(log.has("Test to 127.0.0.1:" + std::to_string(port) + ": received a connect event with error -1"));

  // The event-driven pump reports the Winsock code of the refusal.
  RecordingHandler handler2;
  CConnection conn2;
  conn2.SetMessageHandler(&handler2);
  conn2.InitStream(n2test::kLoopback, port);
  ASSERT_TRUE(n2test::pumpUntil([&] { return !handler2.connects.empty(); }, [&] { conn2.HandleEvent(); }));
  EXPECT_EQ(handler2.connects, (std::vector<bool>{false}));
  EXPECT_TRUE(log.has("received a connect event with error 10061"));
}

}  // namespace loopbackTest
