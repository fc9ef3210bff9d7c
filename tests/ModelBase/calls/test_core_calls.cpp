#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shared/SharedTestSupport.h"
#include "CallTestSupport.h"
#include "ModelBase/calls/CoreCalls.h"

using namespace Zez;
using namespace Zez::Qen;
using calltest::hexBytes;
using calltest::HookCapture;

namespace coreCallsTest {

// What a handler saw, each record as the bytes it packs to.
std::vector<std::string> g_coreSeen;
qenContextObj* g_coreCaller = nullptr;

template <class T>
std::string corePacked(const T* record) {
  CPackedData p(64);
  record->pack(&p);
  return std::string(p.data(), p.size());
}

void coreBindSlots() {
  g_coreSeen.clear();
  g_coreCaller = nullptr;
  fptr_PrivilegeDenied = [](qenContextObj* c, const std::string& privilege) {
    g_coreCaller = c;
    g_coreSeen = {"PrivilegeDenied", privilege};
  };
  fptr_ShowSimpleClientNotification = [](qenContextObj* c, const std::string& event,
                                         igSmartPointer<qenStringKeyDesc> text,
                                         igSmartPointer<qenCharacterNameInfo> who) {
    g_coreCaller = c;
    g_coreSeen = {"ShowSimpleClientNotification", event, corePacked(text.get()), corePacked(who.get())};
  };
  fptr_ShowSimpleClientNotificationToAllClientsInZone = [](qenContextObj* c, const std::string& event,
                                                           igSmartPointer<qenStringKeyDesc> text,
                                                           igSmartPointer<qenCharacterNameInfo> who) {
    g_coreCaller = c;
    g_coreSeen = {"ShowSimpleClientNotificationToAllClientsInZone", event, corePacked(text.get()),
                  corePacked(who.get())};
  };
  fptr_ShowSimpleClientNotificationOverride =
      [](qenContextObj* c, const std::string& event, igSmartPointer<qenStringKeyDesc> text,
         igSmartPointer<qenClientNotificationOverride> presentation, igSmartPointer<qenCharacterNameInfo> who) {
        g_coreCaller = c;
        g_coreSeen = {"ShowSimpleClientNotificationOverride", event, corePacked(text.get()),
                      corePacked(presentation.get()), corePacked(who.get())};
      };
  fptr_ShowURLMessage = [](qenContextObj* c, igSmartPointer<qenStringKeyDesc> text, const std::string& url) {
    g_coreCaller = c;
    g_coreSeen = {"ShowURLMessage", corePacked(text.get()), url};
  };
}

void coreUnbindSlots() {
  fptr_PrivilegeDenied = nullptr;
  fptr_ShowSimpleClientNotification = nullptr;
  fptr_ShowSimpleClientNotificationToAllClientsInZone = nullptr;
  fptr_ShowSimpleClientNotificationOverride = nullptr;
  fptr_ShowURLMessage = nullptr;
  g_coreSeen.clear();
  g_coreCaller = nullptr;
}

class CoreCallsTest : public SharedObjectTest {
 protected:
  void SetUp() override {
    SharedObjectTest::SetUp();
    text = qenStringKeyDesc::create("LANDMARK_BID_FAILED", true, false);
    text->addStringLiteral("LANDMARK", "Tortuga");
    text->addStringKey("REASON", "BID_TOO_LOW");
    who = qenCharacterNameInfo::_instantiateRef();
    who->setDbName("anne bonny");
    who->setMarkedUpFullName("<n>Anne Bonny</n>");
    presentation = qenClientNotificationOverride::_instantiateRef();
    presentation->setHudOverride("hud_big");
    presentation->setWindowOpenOverride("ui_map");
    context = qenContextObj::_instantiateRef();
  }
  void TearDown() override {
    coreUnbindSlots();
    SharedObjectTest::TearDown();
  }

  calltest::RegistryScope registry;
  HookCapture hooks;
  igSmartPointer<qenStringKeyDesc> text;
  igSmartPointer<qenCharacterNameInfo> who;
  igSmartPointer<qenClientNotificationOverride> presentation;
  igSmartPointer<qenContextObj> context;
};

TEST_F(CoreCallsTest, EveryCoreCallIsRegisteredAsItsTableSays) {
  struct Row {
    const char* name;
    uint32_t fid;
    int process;
    bool internal;
    bool clientBound;
    const char* signature;
  };
  const Row rows[] = {
      {"PrivilegeDenied", 0xB19842D6, 50, false, true, "string &"},
      {"ShowSimpleClientNotification", 0xF06481AB, 50, false, true,
       "string &, qenStringKeyDescRef, qenCharacterNameInfoRef"},
      {"ShowSimpleClientNotificationToAllClientsInZone", 0x4D0EEC7B, 20, true, false,
       "string &, qenStringKeyDescRef, qenCharacterNameInfoRef"},
      {"ShowSimpleClientNotificationOverride", 0xA4439FC8, 50, false, true,
       "string &, qenStringKeyDescRef, qenClientNotificationOverrideRef, qenCharacterNameInfoRef"},
      {"ShowURLMessage", 0x81053BD9, 50, false, true, "qenStringKeyDescRef, string &"},
  };
  CRpcMgr* mgr = CRpcMgr::GetInstance();
  int lastIndex = -1;
  uint32_t lastFid = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CRpc* rpc = mgr->FindRpc(r.fid);
    ASSERT_NE(rpc, nullptr);
    EXPECT_EQ(mgr->FindRpc(r.name), rpc);
    auto* call = dynamic_cast<CGeneratedRpc*>(rpc);
    ASSERT_NE(call, nullptr);
    EXPECT_STREQ(call->GetName(), r.name);
    EXPECT_EQ(call->GetProcessType(), r.process);
    EXPECT_EQ(call->isInternal(), r.internal);
    EXPECT_EQ(call->isClientBound(), r.clientBound);
    EXPECT_STREQ(call->GetPrivilege(), "");
    EXPECT_STREQ(call->GetSignature(), r.signature);
    EXPECT_EQ(call->GetExpiration(), -1);
    EXPECT_EQ(call->isValidServer(qenEnums::Zone), !r.clientBound);
    EXPECT_FALSE(call->isValidServer(qenEnums::Client));
    // In the table only through its id, as unsigned numbers ascending.
    int index = -1;
    for (int i = 0; i < mgr->getRpcTypeCount(); ++i)
      if (std::string(mgr->getRpcTypeNameByIndex(i)) == r.name) index = i;
    if (lastIndex >= 0) {
      EXPECT_EQ(index > lastIndex, r.fid > lastFid);
    }
    lastIndex = index;
    lastFid = r.fid;
  }

  // The table hash takes the four calls that reach clients, never the zone's internal one.
  CRpcMgr::Cleanup();
  LogCapture::lines().clear();
  CRpcMgr::GetInstance();
  EXPECT_TRUE(log.contains("In hash: 0xB19842D6 PrivilegeDenied")) << log.dump();
  EXPECT_TRUE(log.contains("In hash: 0x81053BD9 ShowURLMessage"));
  EXPECT_FALSE(log.contains("In hash: 0x4D0EEC7B ShowSimpleClientNotificationToAllClientsInZone"));
}

TEST_F(CoreCallsTest, BuildingTheRegistryPointsEverySenderAtItsClass) {
  PrivilegeDeniedSO = nullptr;
  ShowURLMessageSO = nullptr;
  CRpcMgr::Cleanup();
  CRpcMgr::GetInstance();
  EXPECT_EQ(PrivilegeDeniedSO, PrivilegeDenied::PrivilegeDeniedSOFunc);
  EXPECT_EQ(ShowURLMessageSO, ShowURLMessage::ShowURLMessageSOFunc);
  EXPECT_EQ(ShowSimpleClientNotificationToAllClientsInZoneSO,
            ShowSimpleClientNotificationToAllClientsInZone::ShowSimpleClientNotificationToAllClientsInZoneSOFunc);
}

TEST_F(CoreCallsTest, PrivilegeDeniedIsTheKindTheIdAndTheName) {
  PrivilegeDenied{}("ab");
  ASSERT_EQ(HookCapture::sent().size(), 1u);
  EXPECT_EQ(hexBytes(HookCapture::sent()[0]), "00 01 D6 42 98 B1 02 00 61 62");
}

TEST_F(CoreCallsTest, EachCallReachesItsSlotWithTheValuesSent) {
  coreBindSlots();
  PrivilegeDenied{}("GMTell");
  ShowSimpleClientNotification{}("LandmarkBidFailed", text.get(), who.get());
  ShowSimpleClientNotificationOverride{}("PortTaken", text.get(), presentation.get(), who.get());
  ShowURLMessage{}(text.get(), "http://example.org/a b");
  ASSERT_EQ(HookCapture::sent().size(), 4u);

  const std::vector<std::vector<std::string>> expected = {
      {"PrivilegeDenied", "GMTell"},
      {"ShowSimpleClientNotification", "LandmarkBidFailed", corePacked(text.get()), corePacked(who.get())},
      {"ShowSimpleClientNotificationOverride", "PortTaken", corePacked(text.get()), corePacked(presentation.get()),
       corePacked(who.get())},
      {"ShowURLMessage", corePacked(text.get()), "http://example.org/a b"},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i][0]);
    g_coreSeen.clear();
    calltest::receive(context.get(), HookCapture::sent()[i]);
    EXPECT_EQ(g_coreSeen, expected[i]) << log.dump();
    EXPECT_EQ(g_coreCaller, context.get());
  }

  // The zone's call travels between servers only: on a context, to a server that trusts the peer.
  CGeneratedRpc::setLocalProcessType(qenEnums::Zone);
  igSmartPointer<qenTestRecordingContext> peer = qenTestRecordingContext::_instantiateRef();
  peer->serverPeer = true;
  ShowSimpleClientNotificationToAllClientsInZone{peer.get()}("ZoneNotice", text.get(), who.get());
  ASSERT_EQ(peer->packets.size(), 1u);
  EXPECT_EQ(peer->packetProcessTypes[0], qenEnums::Zone);
  g_coreSeen.clear();
  calltest::receive(context.get(), peer->packets[0]);
  EXPECT_TRUE(g_coreSeen.empty()) << "a plain peer may not run it";
  calltest::receive(peer.get(), peer->packets[0]);
  EXPECT_EQ(g_coreSeen, (std::vector<std::string>{"ShowSimpleClientNotificationToAllClientsInZone", "ZoneNotice",
                                                  corePacked(text.get()), corePacked(who.get())}));
}

TEST_F(CoreCallsTest, TheZoneCallNeedsAContextToLeave) {
  ShowSimpleClientNotificationToAllClientsInZone{}("ZoneNotice", text.get(), who.get());
  EXPECT_TRUE(
      log.contains("CGeneratedRpc: Server-only RPC calls must have a context. "
                   "ShowSimpleClientNotificationToAllClientsInZone."))
      << log.dump();
  EXPECT_TRUE(HookCapture::sent().empty());
}

TEST_F(CoreCallsTest, ANotificationOnAnObjectWithoutListenersGoesNowhere) {
  auto ship = makeManaged<qenTestShip>(30);
  ShowSimpleClientNotification{igSmartPointer<qenSharedObject>(ship)}("LandmarkBidFailed", text.get(), who.get());
  EXPECT_TRUE(HookCapture::sent().empty());
  EXPECT_TRUE(HookCapture::dispatched().empty());
}

TEST_F(CoreCallsTest, AnUnboundCallIsReadAndDropped) {
  PrivilegeDenied{}("Debug");
  const std::string bytes = HookCapture::sent().at(0);
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  in.GetUint8();
  LogCapture::lines().clear();
  context->callRpc(nullptr, in);
  EXPECT_EQ(in.GetGetIndex(), bytes.size());
  EXPECT_EQ(LogCapture::count(LogSevError) + LogCapture::count(LogSevAssert), 0) << log.dump();
}

TEST_F(CoreCallsTest, ACallWhoseLastRecordIsCutInsideATextIsDropped) {
  coreBindSlots();
  ShowSimpleClientNotificationOverride{}("PortTaken", text.get(), presentation.get(), who.get());
  ASSERT_EQ(HookCapture::sent().size(), 1u);
  const std::string whole = HookCapture::sent()[0];
  // The body ends in the marked-up name "<n>Anne Bonny</n>" (16 bytes); each cut leaves its count.
  for (size_t cut : {1u, 3u, 15u}) {
    SCOPED_TRACE(cut);
    g_coreSeen.clear();
    LogCapture::lines().clear();
    calltest::receive(context.get(), whole.substr(0, whole.size() - cut));
    EXPECT_TRUE(g_coreSeen.empty());
    EXPECT_TRUE(
        LogCapture::contains("Malformed arguments in RPC ShowSimpleClientNotificationOverride; the call is dropped."))
        << LogCapture::dump();
  }
  calltest::receive(context.get(), whole);
  EXPECT_EQ(g_coreSeen.size(), 5u);
}

}  // namespace coreCallsTest
