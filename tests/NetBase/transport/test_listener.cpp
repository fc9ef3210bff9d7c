#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "NetBase/transport/Connection.h"
#include "NetBase/transport/Listener.h"
#include "transport/ConnectionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "transport/NetTestSupport.h"

namespace listenerTest {

using n2test::Acceptor;
int connectTo(uint16_t port) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_addr.s_addr = htonl(n2test::kLoopback);
  sa.sin_port = htons(port);
  if (::connect(s, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

TEST(Listener, ABusyPortIsSkippedOnlyWhenSearching) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  Acceptor a;
  CListener first;
  ASSERT_EQ(first.Init(&a, n2test::kLoopback, 0, false), 0);
  const uint16_t busy = first.GetPort();

  CListener strict;
  EXPECT_EQ(strict.Init(&a, n2test::kLoopback, busy, false), 10048);
  EXPECT_TRUE(log.has("Unable to bind socket on 127.0.0.1:" + std::to_string(busy) + " in CListener::Init: 10048"));
  EXPECT_EQ(strict.GetEventHandle(), -1);

  CListener searching;
  ASSERT_EQ(searching.Init(&a, n2test::kLoopback, busy, true), 0);
  EXPECT_GT(searching.GetPort(), busy);
  EXPECT_NE(searching.GetAddress(), 0u);
}

TEST(Listener, OnePulseAcceptsEveryWaitingConnection) {
  Acceptor a;
  CListener listener;
  ASSERT_EQ(listener.Init(&a, n2test::kLoopback, 0, false), 0);
  std::vector<int> clients;
  for (int i = 0; i < 3; ++i) clients.push_back(connectTo(listener.GetPort()));
  for (int c : clients) ASSERT_GE(c, 0);

  // The connections wait in the backlog; give the kernel a bounded moment to finish them.
  for (int i = 0; i < 200 && a.accepted.empty(); ++i) {
    listener.HandleEvent();
    if (a.accepted.empty()) qplat::sleepMilliseconds(5);
  }
  EXPECT_EQ(a.accepted.size(), 3u);
  EXPECT_EQ(listener.GetAcceptedCount(), 3u);
  for (const auto& c : a.accepted) {
    EXPECT_EQ(c->GetState(), CConnection::Stream);
    EXPECT_EQ(c->GetRemoteAddress(), n2test::kLoopback);
  }

  // Accepted connections are usable at once.
  n2test::RecordingHandler handler;
  a.accepted[0]->SetMessageHandler(&handler);
  const std::string framed = n2test::frame("ping me");
  ::send(clients[0], framed.data(), framed.size(), MSG_NOSIGNAL);
  ASSERT_TRUE(n2test::pumpUntil([&] { return !handler.messages.empty(); }, [&] { a.accepted[0]->Pulse(); }));
  EXPECT_EQ(handler.messages[0], "ping me");
  a.accepted[0]->SetMessageHandler(nullptr);

  for (int c : clients) ::close(c);
  listener.Cleanup();
  EXPECT_EQ(listener.GetAcceptedCount(), 0u);
  EXPECT_EQ(listener.GetEventHandle(), -1);
  listener.Pulse();  // closed: does nothing
  EXPECT_TRUE(a.errors.empty());
}

TEST(Listener, InitialisingAgainClosesTheOldListeningSocket) {
  Acceptor a;
  CListener listener;
  ASSERT_EQ(listener.Init(&a, n2test::kLoopback, 0, false), 0);
  const uint16_t oldPort = listener.GetPort();
  const int early = connectTo(oldPort);
  ASSERT_GE(early, 0);
  ASSERT_TRUE(n2test::pumpUntil([&] { return !a.accepted.empty(); }, [&] { listener.Pulse(); }));
  ASSERT_EQ(listener.GetAcceptedCount(), 1u);

  ASSERT_EQ(listener.Init(&a, n2test::kLoopback, 0, false), 0);
  ASSERT_NE(listener.GetPort(), oldPort);
  EXPECT_EQ(listener.GetAcceptedCount(), 0u);  // counted since this Init
  // Nobody listens on the old port any more.
  EXPECT_EQ(connectTo(oldPort), -1);
  const int late = connectTo(listener.GetPort());
  ASSERT_GE(late, 0);
  ASSERT_TRUE(n2test::pumpUntil([&] { return a.accepted.size() == 2; }, [&] { listener.Pulse(); }));
  ::close(early);
  ::close(late);
}

}  // namespace listenerTest
