#include <gtest/gtest.h>

#include <poll.h>

#include <chrono>
#include <string>

#include "NetBase/transport/Connection.h"
#include "NetBase/transport/PackedData.h"
#include "transport/ConnectionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "transport/NetTestSupport.h"

namespace connectionTest {

using n2test::frame;
using n2test::pattern;
using n2test::RecordingHandler;
using n2test::SocketPair;
using n2test::TestConnection;

// Restores the process-wide settings a test changes.
struct SettingsGuard {
  ~SettingsGuard() {
    CConnection::setOutboundTimeout(180);
    CConnection::setOutboundSizeLimit(8388608);
    CConnection::setMaxInboundMessageSize(8388608);
  }
};

// A connection in state Stream over one end of a local socket pair.
struct StreamFixture {
  StreamFixture() {
    conn.SetMessageHandler(&handler);
    conn.InitAccepted(pair.fd[0], n2test::kLoopback, 4000);
  }
  // The handler outlives the connection, which names it while closing.
  RecordingHandler handler;
  SocketPair pair;
  TestConnection conn;
};

// ---- framing out ----------------------------------------------------------------------------

TEST(ConnectionFraming, FramesBodiesWithAShortOrEscapedLength) {
  struct Case {
    size_t body;
    std::string header;
  };
  const Case cases[] = {
      {10, std::string("\x0A\x00", 2)},
      {0, std::string("\x00\x00", 2)},
      {65532, std::string("\xFC\xFF", 2)},
      {65533, std::string("\xFD\xFF\xFD\xFF\x00\x00", 6)},  // the escape value itself is long form
      {70000, std::string("\xFD\xFF\x70\x11\x01\x00", 6)},
  };
  for (const Case& c : cases) {
    StreamFixture f;
    const std::string body = pattern(c.body);
    f.conn.SendMsg(static_cast<uint32_t>(body.size()), body.data());
    const std::string out = f.conn.takeQueued();
    EXPECT_TRUE(out == c.header + body) << c.body;
    EXPECT_EQ(f.conn.getBytesSent(), c.header.size() + body.size());
    EXPECT_EQ(f.conn.getMessagesSent(), 1u);
  }
}

TEST(ConnectionFraming, SendingOutsideStreamOrWhileIgnoringDropsTheMessage) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  TestConnection idle;
  idle.SendMsg(3, "abc");
  idle.FillBufferDangerous(3, "abc");
  EXPECT_EQ(idle.takeQueued(), "");
  EXPECT_EQ(idle.getMessagesSent(), 0u);

  StreamFixture f;
  f.conn.FillBufferDangerous(3, "raw");
  EXPECT_EQ(f.conn.takeQueued(), "raw");  // no framing
  EXPECT_EQ(f.conn.getMessagesSent(), 1u);
  EXPECT_TRUE(log.has("Queuing 3 bytes dangerously"));

  f.conn.IgnorePackets();
  f.conn.SendMsg(3, "abc");
  EXPECT_EQ(f.conn.takeQueued(), "");
  EXPECT_TRUE(log.has("Test to 127.0.0.1:4000: Refusing message because of IgnorePackets()."));
  EXPECT_FALSE(f.conn.ShouldHandleEvents());
  f.conn.feed(frame("in"));
  EXPECT_TRUE(f.handler.messages.empty());
}

// ---- cutting frames -------------------------------------------------------------------------

TEST(ConnectionFrames, MessagesSplitAcrossReadsArriveWholeAndInOrder) {
  StreamFixture f;
  const std::string a = frame("first"), b = frame(pattern(300)), c = frame(pattern(900, 7));
  const std::string half = c.substr(0, c.size() / 2);
  f.conn.feed(a + b + half);
  ASSERT_EQ(f.handler.messages.size(), 2u);
  EXPECT_EQ(f.handler.messages[0], "first");
  EXPECT_TRUE(f.handler.messages[1] == pattern(300));
  f.conn.feed(c.substr(half.size()));
  ASSERT_EQ(f.handler.messages.size(), 3u);
  EXPECT_TRUE(f.handler.messages[2] == pattern(900, 7));
  EXPECT_EQ(f.conn.getMessagesReceived(), 3u);
  EXPECT_EQ(f.conn.getBytesReceived(), a.size() + b.size() + c.size());
  EXPECT_EQ(f.conn.inboundCount(), 0u);
  EXPECT_EQ(f.conn.getMaxReadEventsPerFrame(), 2u);

  // A single byte of the next length word waits for its partner.
  f.conn.feed(std::string("\x02", 1));
  f.conn.feed(std::string("\x00xy", 3));
  ASSERT_EQ(f.handler.messages.size(), 4u);
  EXPECT_EQ(f.handler.messages[3], "xy");
}

TEST(ConnectionFrames, LongFramesGrowTheInboundBufferBeforeTheirLengthIsKnown) {
  StreamFixture f;
  const std::string body = pattern(70000, 3);
  const std::string framed = frame(body);
  f.conn.feed(framed.substr(0, 4));
  EXPECT_GE(f.conn.inboundSize(), 65542u);
  EXPECT_EQ(f.handler.sizesAsked.back(), 65542u);
  f.conn.feed(framed.substr(4));
  ASSERT_EQ(f.handler.messages.size(), 1u);
  EXPECT_TRUE(f.handler.messages[0] == body);
  EXPECT_EQ(f.handler.sizesAsked.back(), 70006u);
}

TEST(ConnectionFrames, PingIsAnsweredAndNotCountedAsAMessage) {
  StreamFixture f;
  f.conn.feed(std::string("\xFF\xFF", 2) + frame("after"));
  EXPECT_EQ(f.conn.takeQueued(), std::string("\xFE\xFF", 2));
  ASSERT_EQ(f.handler.messages.size(), 1u);
  EXPECT_EQ(f.conn.getMessagesReceived(), 1u);
  EXPECT_EQ(f.conn.getBytesReceived(), 7u);
}

TEST(ConnectionFrames, PingReplySetsHalfTheRoundTripClampedTo500) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  const int64_t perMs = qplat::queryPerformanceFrequency() / 1000;
  struct Case {
    int64_t roundTripMs;
    uint32_t lag;
    bool ginormous;
  };
  const Case cases[] = {{400, 200, false}, {2000, 500, false}, {20000, 500, true}};
  for (const Case& c : cases) {
    log.clear();
    StreamFixture f;
    f.conn.setPingSentAt(qplat::queryPerformanceCounter() - c.roundTripMs * perMs);
    f.conn.feed(std::string("\xFE\xFF", 2));
    EXPECT_GE(f.conn.GetLag(), c.lag) << c.roundTripMs;
    EXPECT_LE(f.conn.GetLag(), c.lag + 50) << c.roundTripMs;  // the time the test itself takes
    EXPECT_EQ(f.conn.pingSentAt(), 0);
    EXPECT_EQ(log.has("connection 127.0.0.1 has a ginormous lag of"), c.ginormous);
    EXPECT_EQ(f.conn.getMessagesReceived(), 0u);
  }
}

TEST(ConnectionFrames, PingReplyWithNoPingOutstandingIsIgnored) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  StreamFixture f;
  f.conn.feed(std::string("\xFE\xFF", 2));
  EXPECT_EQ(f.conn.GetLag(), 0u);
  EXPECT_FALSE(log.has("ginormous"));
  EXPECT_TRUE(log.has("Ignoring ping reply with no ping outstanding"));
}

TEST(ConnectionFrames, RefusedSizeDropsEverythingBufferedAndKeepsTheConnection) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  StreamFixture f;
  f.handler.acceptUpTo = 100;
  f.conn.feed(frame("ok") + frame(pattern(200)) + frame("lost"));
  EXPECT_EQ(f.handler.messages, (std::vector<std::string>{"ok"}));
  EXPECT_EQ(f.conn.inboundCount(), 0u);
  EXPECT_EQ(f.conn.GetState(), CConnection::Stream);
  EXPECT_TRUE(f.handler.connects.empty());
  f.conn.feed(frame("again"));
  EXPECT_EQ(f.handler.messages.back(), "again");
}

TEST(ConnectionFrames, FramesAboveTheProcessWideLimitAreRefusedEvenWhenTheHandlerTakesThem) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  SettingsGuard restore;
  CConnection::setMaxInboundMessageSize(1000);
  StreamFixture f;
  // A peer announcing a 4 GiB frame must not make the buffer follow it.
  f.conn.feed(std::string("\xFD\xFF\xF0\xFF\xFF\xFF", 6));
  EXPECT_LT(f.conn.inboundSize(), 100000u);
  EXPECT_EQ(f.conn.inboundCount(), 0u);
  EXPECT_TRUE(log.has("Refusing 4294967286 byte message, above the limit of 1000 bytes"));
  f.conn.feed(frame(pattern(998)));
  EXPECT_EQ(f.handler.messages.size(), 1u);  // 1000 framed bytes: at the limit, accepted
  f.conn.feed(frame(pattern(999)));
  EXPECT_EQ(f.handler.messages.size(), 1u);
  EXPECT_EQ(f.conn.GetState(), CConnection::Stream);
}

TEST(ConnectionFrames, AHandlerMayCloseTheConnectionWhileMessagesAreBeingCut) {
  StreamFixture f;
  f.handler.onMessage = [](CConnection* c, const char*, uint32_t) { c->Cleanup(); };
  f.conn.feed(frame("one") + frame("two") + frame("three"));
  EXPECT_EQ(f.handler.messages, (std::vector<std::string>{"one"}));
  EXPECT_EQ(f.conn.GetState(), CConnection::Idle);
  EXPECT_EQ(f.conn.inboundCount(), 0u);
}

TEST(ConnectionFrames, WithoutAHandlerMessagesAreDroppedAndConnectsOnlyLogged) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  SocketPair pair;
  TestConnection conn;
  conn.InitAccepted(pair.fd[0], n2test::kLoopback, 4000);
  conn.feed(frame(pattern(30000)) + frame("b"));
  EXPECT_EQ(conn.getMessagesReceived(), 2u);
  conn.OnConnect(true);
  EXPECT_TRUE(log.has("Unhandled to 127.0.0.1:4000: Unable to handle connect because there is no message handler."));
}

TEST(ConnectionFrames, ATimeLimitedPassStopsEarlyAndPreprocessFinishesTheRest) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  StreamFixture f;
  f.conn.setAllowedProcessingTime(0.0f);
  // Each message takes measurable time, so every pass overruns a limit of 0.
  f.handler.onMessage = [](CConnection*, const char*, uint32_t) {
    const int64_t start = qplat::queryPerformanceCounter();
    while (qplat::queryPerformanceCounter() == start) {
    }
  };
  std::string many;
  for (int i = 0; i < 12; ++i) many += frame("m" + std::to_string(i));
  f.conn.feed(many);
  EXPECT_EQ(f.handler.messages.size(), 1u);
  EXPECT_EQ(f.conn.getFailedFrameCounter(), 1u);
  for (int frameNo = 2; frameNo <= 10; ++frameNo) {
    bool pending = false;
    EXPECT_EQ(f.conn.Preprocess(&pending), f.conn.GetEventHandle());
    EXPECT_TRUE(pending);
    EXPECT_EQ(f.handler.messages.size(), static_cast<size_t>(frameNo));
  }
  EXPECT_EQ(f.conn.getFailedFrameCounter(), 10u);
  EXPECT_EQ(log.count("we've failed to finishing processing reads for the past 10 frames"), 1);
  f.conn.setAllowedProcessingTime(10.0f);
  bool pending = false;
  f.conn.Preprocess(&pending);
  EXPECT_EQ(f.handler.messages.size(), 12u);
  EXPECT_EQ(f.conn.getFailedFrameCounter(), 0u);
  EXPECT_EQ(f.handler.messages.back(), "m11");
}

// ---- pumping a stream over a socket pair ----------------------------------------------------

TEST(ConnectionPulse, ReadsWritesAndQueuesTheFirstPingOnThe1801stCall) {
  StreamFixture f;
  f.conn.SetUpdateLag();
  for (int i = 0; i < 1800; ++i) f.conn.Pulse();
  EXPECT_EQ(f.conn.pingSentAt(), 0);
  f.conn.Pulse();
  EXPECT_NE(f.conn.pingSentAt(), 0);
  const int64_t sentAt = f.conn.pingSentAt();
  for (int i = 0; i < 4000; ++i) f.conn.Pulse();  // no second ping before the reply
  EXPECT_EQ(f.conn.pingSentAt(), sentAt);
  EXPECT_EQ(f.pair.readAvailable(), std::string("\xFF\xFF", 2));
  EXPECT_EQ(f.conn.getMessagesSent(), 0u);

  f.pair.write(std::string("\xFE\xFF", 2) + frame("hello"));
  ASSERT_TRUE(n2test::pumpUntil([&] { return !f.handler.messages.empty(); }, [&] { f.conn.Pulse(); }));
  EXPECT_EQ(f.handler.messages[0], "hello");
  EXPECT_LE(f.conn.GetLag(), 500u);
  // The counter ran on past the interval while the ping was out, so the next one follows the
  // reply at once.
  EXPECT_NE(f.conn.pingSentAt(), sentAt);
}

TEST(ConnectionPulse, WithADelayOnlyEveryNthCallWorks) {
  StreamFixture f;
  f.conn.setDelay(3);
  f.pair.write(frame("x"));
  for (int round = 0; round < 50 && f.handler.messages.empty(); ++round) {
    f.conn.Pulse();
    f.conn.Pulse();
    EXPECT_TRUE(f.handler.messages.empty());
    f.conn.Pulse();
    if (f.handler.messages.empty()) qplat::sleepMilliseconds(1);
  }
  EXPECT_EQ(f.handler.messages.size(), 1u);
}

TEST(ConnectionPulse, AGracefulCloseLeavesTheConnectionIdleWithItsErrorUnchanged) {
  StreamFixture f;
  f.pair.closePeer();
  ASSERT_TRUE(n2test::pumpUntil([&] { return !f.handler.connects.empty(); }, [&] { f.conn.Pulse(); }));
  EXPECT_EQ(f.handler.connects, (std::vector<bool>{false}));
  EXPECT_EQ(f.conn.GetState(), CConnection::Idle);
  EXPECT_EQ(f.conn.GetError(), 0);
  EXPECT_EQ(f.conn.GetSocket(), -1);
}

TEST(ConnectionPulse, WritingToAClosedPeerReportsAnErrorInsteadOfKillingTheProcess) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  StreamFixture f;
  f.pair.closePeer();
  const std::string body = pattern(1000);
  f.conn.SendMsg(1000, body.data());
  f.conn.WriteOutboundData();
  EXPECT_EQ(f.handler.connects, (std::vector<bool>{false}));
  EXPECT_EQ(f.conn.GetState(), CConnection::Error);
  EXPECT_NE(f.conn.GetError(), 0);
  EXPECT_TRUE(log.has("send failed with error code"));
  EXPECT_TRUE(log.has("in CConnection::HandleWriteEvent"));
}

TEST(ConnectionPulse, WriteBlockStartsEndsAndTimesOut) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  SettingsGuard restore;
  const auto started = std::chrono::steady_clock::now();
  StreamFixture f;
  f.conn.SetSendBufferSize(4096);
  const std::string big = pattern(60000);
  for (int i = 0; i < 40; ++i) f.conn.SendMsg(static_cast<uint32_t>(big.size()), big.data());
  f.conn.WriteOutboundData();
  ASSERT_TRUE(f.conn.writeBlocked());
  EXPECT_TRUE(log.has("Test to 127.0.0.1:4000: Write blocked. Start timeout 180 seconds. buffer size"));

  // Draining the peer lets the next pass write, which ends the block; that pass then writes
  // until the socket is full again, so a new block is in progress afterwards.
  std::string got = f.pair.readAvailable();
  f.conn.WriteOutboundData();
  EXPECT_TRUE(log.has("End write-blocked timeout on Test to 127.0.0.1:4000. Buffer size"));
  ASSERT_TRUE(f.conn.writeBlocked());
  EXPECT_TRUE(f.handler.errors.empty());

  // With a timeout of 0 the next blocked pass tells the handler; the connection stays open.
  CConnection::setOutboundTimeout(0);
  log.clear();
  f.conn.WriteOutboundData();
  ASSERT_EQ(f.handler.errors.size(), 1u);
  EXPECT_EQ(f.handler.errors[0].first, ErrorCode::ConnectWriteTimeout);
  // Seconds waited, by the epoch clock: at most the test's own run time (a loaded machine can
  // take more than a second to get here), plus one for the clock's whole-second steps.
  const auto ranFor = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
  EXPECT_GE(f.handler.errors[0].second, 0);
  EXPECT_LE(f.handler.errors[0].second, ranFor.count() + 1);
  EXPECT_TRUE(log.has("Timeout. Blocked writing. Waited "));
  EXPECT_EQ(f.conn.GetState(), CConnection::Stream);

  // Everything queued still arrives, in order.
  std::string expected;
  for (int i = 0; i < 40; ++i) expected += frame(big);
  ASSERT_TRUE(n2test::pumpUntil([&] { return got.size() >= expected.size(); },
                                [&] {
                                  got += f.pair.readAvailable();
                                  f.conn.WriteOutboundData();
                                }));
  EXPECT_TRUE(got == expected);
}

TEST(ConnectionPulse, AQueueOverTheSizeLimitSendsNothingAndTellsTheHandlerEveryPass) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  SettingsGuard restore;
  CConnection::setOutboundSizeLimit(1000);
  StreamFixture f;
  const std::string body = pattern(1500);
  f.conn.SendMsg(1500, body.data());
  f.conn.WriteOutboundData();
  f.conn.WriteOutboundData();
  ASSERT_EQ(f.handler.errors.size(), 2u);
  EXPECT_EQ(f.handler.errors[0].first, ErrorCode::ConnectWriteQueueLimit);
  EXPECT_EQ(f.handler.errors[0].second, 1502);
  EXPECT_TRUE(log.has("Test to 127.0.0.1:4000: Size limit 1000 exceeded on Test. Buffer size 1502"));
  EXPECT_EQ(f.pair.readAvailable(), "");
  EXPECT_EQ(f.conn.outbound().getByteCount(), 1502);
}

TEST(ConnectionPulse, AWritePassSendsOneBundlePerSendCall) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  StreamFixture f;
  f.conn.SetSendBufferSize(1 << 20);
  const std::string raw = pattern(25000);
  f.conn.FillBufferDangerous(25000, raw.data());
  f.conn.WriteOutboundData();
  EXPECT_EQ(log.count("Test to 127.0.0.1:4000: Sent 10000 of 10000 bytes"), 2);
  EXPECT_EQ(log.count("Test to 127.0.0.1:4000: Sent 5000 of 5000 bytes"), 1);
  EXPECT_EQ(log.count("Attempting write of 10000 bytes"), 2);
}

// ---- the event-driven pump and state changes ------------------------------------------------

TEST(ConnectionEvents, HandleEventReadsAndReportsTheClose) {
  StreamFixture f;
  f.pair.write(frame("evented"));
  bool pending = false;
  const int fd = f.conn.Preprocess(&pending);
  EXPECT_FALSE(pending);  // nothing was left over from a pass cut short
  pollfd p{fd, POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 2000), 1);
  f.conn.HandleEvent();
  EXPECT_EQ(f.handler.messages, (std::vector<std::string>{"evented"}));

  f.pair.closePeer();
  ASSERT_TRUE(n2test::pumpUntil([&] { return !f.handler.connects.empty(); }, [&] { f.conn.HandleEvent(); }));
  EXPECT_EQ(f.handler.connects.back(), false);
  EXPECT_EQ(f.conn.GetState(), CConnection::Idle);
  EXPECT_EQ(f.conn.Preprocess(&pending), -1);
}

TEST(ConnectionEvents, EventsInIdleOrErrorAreOnlyLogged) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  TestConnection conn;
  conn.HandleEvent();
  EXPECT_TRUE(log.has("Unhandled to 0.0.0.0:0: HandleEvent (0x0) called on a CConnection in Idle"));
  conn.SetError(10054, "recv", "here", false);
  EXPECT_TRUE(log.has("Unhandled to 0.0.0.0:0: recv failed with error code 10054 in here"));
  EXPECT_EQ(log.line("recv failed")->severity, LogSevInfo);
  conn.HandleEvent();
  EXPECT_TRUE(log.has("HandleEvent (0x0) called on a CConnection in Error state"));
}

TEST(ConnectionEvents, SocketEventErrorsAreLoggedWithTheirWinsockNames) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  TestConnection conn;
  NetworkEvents events;
  events.errorCode[5] = 10054;
  errno = ECONNRESET;
  conn.LogSocketEventError(events);
  EXPECT_TRUE(log.has("WSAEnumNetworkEvents() returned Err = WSAECONNRESET (Connection reset by peer) "));
  EXPECT_TRUE(log.has("WSAEnumNetworkEvents() - return error code 0x2746 for event FD_CLOSE"));
  errno = ENOENT;
  conn.LogSocketEventError(NetworkEvents());
  EXPECT_TRUE(log.has("WSAEnumNetworkEvents() returned unknown error code 10002"));
}

TEST(ConnectionAddresses, ConvertsTextAddresses) {
  uint32_t address = 0;
  uint16_t port = 0;
  EXPECT_TRUE(CConnection::ConvertAddressString("127.0.0.1:8080", &address, &port));
  EXPECT_EQ(address, n2test::kLoopback);
  EXPECT_EQ(port, 8080);
  EXPECT_TRUE(CConnection::ConvertAddressString("localhost:1", &address, &port));
  EXPECT_EQ(address, n2test::kLoopback);
  for (const char* bad : {"127.0.0.1", ":80", "127.0.0.1:", ""})
    EXPECT_FALSE(CConnection::ConvertAddressString(bad, &address, &port)) << bad;
  EXPECT_EQ(CConnection::GetIpAsString(0x0A000102), "10.0.1.2");

  uint32_t locals[4] = {1, 2, 3, 4};
  CConnection::GetAllLocalIPAddresses(locals, 4);
  EXPECT_NE(locals[3], 4u);  // every entry is written, unused ones as 0
  EXPECT_EQ(CConnection::GetLocalIPAddress(locals[0], 0xFFFFFFFF), locals[0]);

  LogCapture log(LogCapture::kSyslogAndDebug);
  TestConnection conn;
  conn.InitStream(std::string("no colon here"));
  EXPECT_EQ(conn.GetState(), CConnection::Error);
  EXPECT_EQ(conn.GetError(), 10049);
  EXPECT_TRUE(log.has("ConvertAddressString failed with error code 10049 in CConnection::InitStream"));
}

TEST(ConnectionEvents, OpeningAgainOverAnOpenSocketClosesTheOldOne) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  SocketPair first, second;
  TestConnection conn;
  conn.InitAccepted(first.fd[0], n2test::kLoopback, 1);
  conn.InitAccepted(second.fd[0], n2test::kLoopback, 2);
  EXPECT_TRUE(log.has("Overwriting open socket " + std::to_string(first.fd[0]) + " in state 2 with accepted socket"));
  // The old socket was closed: its peer sees the end of the stream.
  char c;
  pollfd p{first.fd[1], POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 2000), 1);
  EXPECT_EQ(::recv(first.fd[1], &c, 1, MSG_DONTWAIT), 0);
}

}  // namespace connectionTest
