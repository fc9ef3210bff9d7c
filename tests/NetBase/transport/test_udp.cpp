#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NetBase/transport/Connection.h"
#include "NetBase/transport/PackedData.h"
#include "transport/ConnectionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "transport/NetTestSupport.h"

namespace udpTest {

using n2test::kLoopback;
using n2test::pattern;
using n2test::RecordingHandler;
using n2test::UdpSocket;

std::string lengthOf(uint16_t n) { return std::string(reinterpret_cast<const char*>(&n), 2); }

// A datagram connection on an ephemeral port.
struct DgramFixture {
  DgramFixture() {
    conn.SetMessageHandler(&handler);
    conn.InitDatagramListen(0);
  }
  RecordingHandler handler;
  CConnection conn;
};

// Pumps until `n` datagrams were handled in all (bounded).
void pumpMessages(DgramFixture& f, size_t n) {
  n2test::pumpUntil([&] { return f.handler.messages.size() >= n; }, [&] { f.conn.Pulse(); }, 3000);
}

TEST(Udp, ListensOnAPortAndSendsBodiesThatFitTheMaximum) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  DgramFixture f;
  ASSERT_EQ(f.conn.GetState(), CConnection::Datagram);
  ASSERT_NE(f.conn.GetLocalPort(), 0);
  EXPECT_TRUE(f.conn.IsConnected());
  UdpSocket peer;

  const std::string fits = pattern(1022);
  f.conn.SendMsg(static_cast<uint16_t>(fits.size()), fits.data(), kLoopback, peer.port);
  const std::string got = peer.receive();
  EXPECT_EQ(got.size(), 1024u);
  EXPECT_TRUE(got == lengthOf(1022) + fits);
  EXPECT_EQ(f.conn.getMessagesSent(), 1u);
  EXPECT_EQ(f.conn.getBytesSent(), 1024u);

  const std::string tooBig = pattern(1023);
  f.conn.SendMsg(static_cast<uint16_t>(tooBig.size()), tooBig.data(), kLoopback, peer.port);
  EXPECT_TRUE(log.has("Tried to send a UDP packet that was 1025d bytes. Dropped."));
  EXPECT_EQ(f.conn.getMessagesSent(), 1u);

  CPackedData huge(70000);
  const std::string filler = pattern(70000);
  huge.PutData(filler.data(), 70000);
  f.conn.SendMsg(huge, kLoopback, peer.port);
  EXPECT_TRUE(log.has("Tried to send too much data, ignoring: 70001 bytes"));
  EXPECT_EQ(peer.receive(50), "");
}

TEST(Udp, SplitsADatagramIntoItsBodies) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  DgramFixture f;
  UdpSocket peer;
  peer.sendTo(f.conn.GetLocalPort(), lengthOf(5) + "abcde" + lengthOf(3) + "xyz");
  pumpMessages(f, 2);
  EXPECT_EQ(f.handler.messages, (std::vector<std::string>{"abcde", "xyz"}));
  EXPECT_TRUE(log.has("Processed 2 messages (12 bytes) over UDP from 127.0.0.1:" + std::to_string(peer.port)));
  EXPECT_EQ(f.conn.GetSourceUdpIp(), kLoopback);
  EXPECT_EQ(f.conn.GetSourceUdpPort(), peer.port);
  EXPECT_EQ(f.conn.getMessagesReceived(), 2u);
  EXPECT_EQ(f.conn.getBytesReceived(), 8u);
  EXPECT_EQ(f.conn.getMessagesPerPacket(), 2u);
  EXPECT_EQ(f.conn.getMessagesPerPacket(), 0u);  // reading it resets it
}

TEST(Udp, ABadLengthEndsTheDatagramAfterTheBodiesBeforeIt) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  struct Case {
    std::string datagram;
    std::vector<std::string> delivered;
    int badLength;
  };
  const std::vector<Case> cases = {
      {lengthOf(2) + "ok" + lengthOf(0x0400) + pattern(1024 - 6), {"ok"}, 0x0400},  // not below the maximum
      {lengthOf(2) + "ok" + lengthOf(0), {"ok"}, 0},
      {lengthOf(2) + "ok" + lengthOf(9) + "short", {"ok"}, 9},  // runs past the end
      {lengthOf(2) + "ok" + "\x01", {"ok"}, 0},                 // half a length word
  };
  for (const Case& c : cases) {
    log.clear();
    DgramFixture f;
    UdpSocket peer;
    peer.sendTo(f.conn.GetLocalPort(), c.datagram);
    n2test::pumpUntil([&] { return log.has("over UDP from"); }, [&] { f.conn.Pulse(); }, 3000);
    EXPECT_EQ(f.handler.messages, c.delivered) << c.badLength;
    EXPECT_TRUE(log.has("Received bad UDP packet from 127.0.0.1 (size " + std::to_string(c.badLength) +
                        ", max 1024), dropping."))
        << c.badLength;
  }
}

TEST(Udp, APassProcessesFiftyDatagramsAndDrainsUpTo200) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  DgramFixture f;
  f.conn.SetRecvBufferSize(1 << 20);
  UdpSocket peer;
  for (int i = 0; i < 230; ++i) peer.sendTo(f.conn.GetLocalPort(), lengthOf(1) + "m");
  qplat::sleepMilliseconds(20);  // loopback delivery is immediate; this only adds margin
  f.conn.HandleDgramReadEvent(0);
  EXPECT_EQ(f.handler.messages.size(), 50u);
  EXPECT_TRUE(log.has("Dropping 150 UDP packets"));
  f.conn.HandleDgramReadEvent(0);
  EXPECT_EQ(f.handler.messages.size(), 80u);
  EXPECT_EQ(log.count("Dropping"), 1);
}

TEST(Udp, SendMultiMsgSendsWhatFitsAndKeepsTheRest) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  DgramFixture f;
  UdpSocket peer;
  CCharVectorList list;
  for (size_t n : {600, 600, 2000}) {
    const std::string s = pattern(n);
    list.emplace_back(s.begin(), s.end());
  }
  EXPECT_TRUE(f.conn.SendMultiMsg(&list, kLoopback, peer.port));
  EXPECT_EQ(peer.receive().size(), 602u);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.front().size(), 600u);

  // The second goes out alone too; the oversized third is dropped with it.
  EXPECT_FALSE(f.conn.SendMultiMsg(&list, kLoopback, peer.port));
  EXPECT_EQ(peer.receive().size(), 602u);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(log.has("Tried to send a UDP packet that was 2002d bytes. Dropped."));
  EXPECT_FALSE(f.conn.SendMultiMsg(&list, kLoopback, peer.port));

  // Several small ones share a datagram.
  for (const char* s : {"a", "bb", "ccc"}) list.emplace_back(s, s + std::strlen(s));
  EXPECT_FALSE(f.conn.SendMultiMsg(&list, kLoopback, peer.port));
  EXPECT_EQ(peer.receive(), lengthOf(1) + "a" + lengthOf(2) + "bb" + lengthOf(3) + "ccc");
}

// A UDP socket bound to the loopback address and `port`, or -1.
int bindUdp(uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_addr.s_addr = htonl(kLoopback);
  sa.sin_port = htons(port);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0) return fd;
  ::close(fd);
  return -1;
}

TEST(Udp, ARetryingListenMovesPastPortsInUse) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  // Three consecutive free ports, of which the test then takes the first two.
  for (int attempt = 0; attempt < 20; ++attempt) {
    uint16_t base;
    {
      const UdpSocket probe;
      base = probe.port;
    }
    if (base > 65000) continue;
    const int a = bindUdp(base), b = bindUdp(static_cast<uint16_t>(base + 1));
    const int c = bindUdp(static_cast<uint16_t>(base + 2));
    if (c >= 0) ::close(c);
    if (a < 0 || b < 0 || c < 0) {
      if (a >= 0) ::close(a);
      if (b >= 0) ::close(b);
      continue;
    }
    log.clear();
    CConnection conn;
    conn.InitDatagramListen(base, 3);
    ::close(a);
    ::close(b);
    ASSERT_EQ(conn.GetState(), CConnection::Datagram);
    EXPECT_EQ(conn.GetLocalPort(), base + 2);
    EXPECT_EQ(log.count("bind failed with error code 10048 in CConnection::InitDatagramListen"), 2);
    EXPECT_EQ(log.line("bind failed")->severity, LogSevInfo);
    return;
  }
  GTEST_SKIP() << "no three neighbouring free ports";
}

TEST(Udp, AConnectionWithAPeerTakesDatagramsOnlyFromIt) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  DgramFixture f;
  UdpSocket peer, stranger;
  f.conn.SetRemoteAddress(kLoopback, peer.port);
  stranger.sendTo(f.conn.GetLocalPort(), lengthOf(4) + "evil");
  peer.sendTo(f.conn.GetLocalPort(), lengthOf(4) + "good");
  pumpMessages(f, 1);
  f.conn.Pulse();
  EXPECT_EQ(f.handler.messages, (std::vector<std::string>{"good"}));
  EXPECT_TRUE(log.has("Dropping UDP packet from 127.0.0.1:" + std::to_string(stranger.port) +
                      ", not from our peer 127.0.0.1:" + std::to_string(peer.port)));

  // SendMsg without an address goes to the peer, as one datagram.
  f.conn.SendMsg(3, "out");
  EXPECT_EQ(peer.receive(), lengthOf(3) + "out");
  f.conn.SendMsg(70000, pattern(70000).data());
  EXPECT_TRUE(log.has("Tried to send too much data, ignoring: 70000 bytes"));

  // Without a peer every sender is heard.
  DgramFixture open;
  stranger.sendTo(open.conn.GetLocalPort(), lengthOf(3) + "any");
  pumpMessages(open, 1);
  EXPECT_EQ(open.handler.messages, (std::vector<std::string>{"any"}));
}

}  // namespace udpTest
