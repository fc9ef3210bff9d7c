#include <gtest/gtest.h>

#include <cstring>

#include "NetBase/transport/Msg.h"
#include "NetBase/transport/PackedData.h"

namespace msgTest {

TEST(Msg, NamesAndDescriptionsFollowTheWireNumbering) {
  EXPECT_EQ(kMsgCount, 33);
  EXPECT_STREQ(Msg_ValueToName(Msg::RpcTable), "RpcTable");
  EXPECT_STREQ(Msg_ValueToName(Msg::RpcCallFunction), "RpcCallFunction");
  EXPECT_STREQ(Msg_ValueToName(static_cast<Msg>(12)), "EventObject");
  EXPECT_STREQ(Msg_ValueToName(static_cast<Msg>(32)), "UDPKeepAlive");
  EXPECT_STREQ(Msg_ValueToDescription(Msg::RequestServerList),
               "Send by the client to the server, asking for the server list.  This message has no body");
  for (const int bad : {33, 200, -1}) {
    EXPECT_STREQ(Msg_ValueToName(static_cast<Msg>(bad)), "Error") << bad;
    EXPECT_STREQ(Msg_ValueToDescription(static_cast<Msg>(bad)), "Error") << bad;
  }
}

TEST(Msg, NameLookupIgnoresCaseAndAnswersMinusOneForUnknownNames) {
  EXPECT_EQ(Msg_NameToValue("rpccallfunction"), Msg::RpcCallFunction);
  EXPECT_EQ(Msg_NameToValue("UDPKEEPALIVE"), Msg::UDPKeepAlive);
  EXPECT_EQ(static_cast<int>(Msg_NameToValue("Error")), -1);
  EXPECT_EQ(static_cast<int>(Msg_NameToValue("")), -1);
  for (int v = 0; v < kMsgCount; ++v) EXPECT_EQ(static_cast<int>(Msg_NameToValue(gMsg_Names[v])), v) << gMsg_Names[v];
}

TEST(Msg, ARemoteCallBodyStartsWithItsKind) {
  for (const bool debug : {false, true}) {
    CPackedData body;
    body.setDebug(debug);
    body.PutUint8(Msg::RpcCallFunction);
    const char* b = body.readData();
    if (debug)
      EXPECT_EQ(std::memcmp(b, "\x01\x62\x01", 3), 0);
    else
      EXPECT_EQ(std::memcmp(b, "\x00\x01", 2), 0);
  }
}

}  // namespace msgTest
