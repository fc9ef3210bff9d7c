// Local chat, the start of play, a stored preference, a positioned sound, and the servers'
// chat-side notices and area announcements.
#include <gtest/gtest.h>

#include <vector>

#include "GameModel/items/containers/qenContainer.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "RPCs/social/LocalChatCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

namespace localChatCallsTest {

struct LocalChatDispatched {
  int64_t objectId;
  uint32_t fid;
  std::string bytes;
};
std::vector<LocalChatDispatched>& localChatDispatched() {
  static std::vector<LocalChatDispatched> s_dispatched;
  return s_dispatched;
}
void localChatCaptureDispatch(int64_t objectId, uint32_t fid, CPackedData* data) {
  localChatDispatched().push_back({objectId, fid, std::string(data->data(), data->size())});
}

// A record's bytes as a call carries them: without the header byte of a buffer of its own.
template <class T>
std::string localChatRecordBytes(const T* record) {
  CPackedData p(64);
  record->pack(&p);
  return hexBytes(p.data() + 1, p.size() - 1);
}

class LocalChatCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    previousManager = g_pObjectManager;
    g_pObjectManager = &manager;
    qenSharedObject::registerClass(51, qenCharacter::getClassMetaSafe(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    qenSharedObject::registerClass(52, qenContainer::getClassMetaSafe(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    character = qenCharacter::_instantiateRef();
    character->setLocalId(0x0201);
    character->addToManager(false);
    // Held by the client, but not a character.
    stranger = qenContainer::_instantiateRef();
    stranger->setLocalId(0x0202);
    stranger->addToManager(false);

    speaker = qenCharacterNameInfo::_instantiateRef();
    speaker->setDbName("anne bonny");
    speaker->setMarkedUpFullName("Anne <i>Bonny</i>");
    noSpeaker = qenCharacterNameInfo::_instantiateRef();
    announcement = qenStringKeyDesc::create("Announce_PortBattle", true, false);
    announcement->addStringLiteral("PORT", "Tortuga");
    presentation = qenClientNotificationOverride::_instantiateRef();
    presentation->setChatOverride("port_battle_chat");
    presentation->setAudioOverride("bell");
    capabilities = qenStringRefList::_instantiateRef();
    capabilities->append("SystemChat");
    capabilities->append("");
    noCapabilities = qenStringRefList::_instantiateRef();
  }
  void TearDown() override {
    CRpcMgr::RegisterDispatchMessage(nullptr);
    localChatDispatched().clear();
    character->removeFromManager();
    stranger->removeFromManager();
    manager.forceDestroyAll();
    g_pObjectManager = previousManager;
    qenSharedObject::clearClasses();
  }

  SharedObjectManager manager;
  SharedObjectManager* previousManager = nullptr;
  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenContainer> stranger;
  igSmartPointer<qenCharacterNameInfo> speaker, noSpeaker;
  igSmartPointer<qenStringKeyDesc> announcement;
  igSmartPointer<qenClientNotificationOverride> presentation;
  igSmartPointer<qenStringRefList> capabilities, noCapabilities;
};

TEST_F(LocalChatCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int Z = qenEnums::Zone, C = qenEnums::Client, H = qenEnums::Chat, O = qenEnums::Object;
  rpctest::expectTableMatches(
      {
          {"SendLocalChat", 0x3006C5D3, Z, false, "string &", "Normal"},
          {"LocalChatReceived", 0x24ACC742, C, false, "qenCharacterNameInfoRef, qenEnums::Nation, string &", ""},
          {"DirectChatReceived", 0x5613AA81, C, false, "qenCharacterNameInfoRef, qenEnums::Nation, string &", ""},
          {"InitializeCharacter", 0x10265EF6, C, false, "qenCharacterRef, int64", ""},
          {"SetSharedPref", 0x014472C8, Z, false, "string &, string &", "Normal"},
          {"SendLocationChat", 0x60B0454A, H, true, "string &, string &, string &, qenEnums::ACTOR_TYPE, int32", ""},
          {"AreaAnnouncementChat", 0x5D7152B1, O, true,
           "string &, qenStringKeyDescRef, qenClientNotificationOverrideRef, string &, string &, string &, "
           "qenEnums::Nation",
           "", qenEnums::OnlineExpiration},
          {"RequestChatUpdateZone", 0x7DE0CBF7, Z, true, "", ""},
          {"NationChangedChat", 0x664EF4AF, H, true, "qenEnums::Nation", ""},
          {"CareerChangedChat", 0xA25FCC87, H, true, "qenEnums::CAREER", ""},
          {"LevelChangedChat", 0x2100724E, H, true, "int32", ""},
          {"ZoneChangedChat", 0x6391DC11, H, true, "int64, qenEnums::ZONE_TYPE, string &", ""},
          {"CapabilitiesChangedChat", 0xD9E404DA, H, true, "qenStringRefListRef", ""},
          {"PlaySoundAtPos", 0xBD161D7B, C, false, "float, float, float, float, string &", ""},
      },
      kLocalChatCallIds);
}

TEST_F(LocalChatCallsTest, ValuesFollowTheHeaderInSignatureOrder) {
  CPackedData idBytes(16);
  idBytes.PutInt64(character->getId());
  const std::string id = hexBytes(idBytes.data() + 1, idBytes.size() - 1);
  struct Case {
    const char* what;
    std::string bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"the empty line", rpctest::sendCall<SendLocalChat>(""), callHeader(0x3006C5D3) + " 00 00"},
      {"the speaker's record, the nation, the text",
       rpctest::sendCall<LocalChatReceived>(speaker.get(), qenEnums::SPAIN, "hi"),
       callHeader(0x24ACC742) + " " + localChatRecordBytes(speaker.get()) + " 01 00 00 00 02 00 68 69"},
      {"a character by id, then 64 bits low word first",
       rpctest::sendCall<InitializeCharacter>(character.get(), int64_t{0x0123456789ABCDEF}),
       callHeader(0x10265EF6) + " " + id + " EF CD AB 89 67 45 23 01"},
      {"four floats and a name", rpctest::sendCall<PlaySoundAtPos>(1.0f, -2.5f, 0.0f, 0.25f, "bell"),
       callHeader(0xBD161D7B) + " 00 00 80 3F 00 00 20 C0 00 00 00 00 00 00 80 3E 04 00 62 65 6C 6C"},
      {"no arguments", rpctest::sendCall<RequestChatUpdateZone>(), callHeader(0x7DE0CBF7)},
      {"both words of a 64-bit value",
       rpctest::sendCall<ZoneChangedChat>(int64_t{0x100000002}, qenEnums::ZONE_SKIRMISH, ""),
       callHeader(0x6391DC11) + " 02 00 00 00 01 00 00 00 05 00 00 00 00 00"},
      {"an empty list is its count", rpctest::sendCall<CapabilitiesChangedChat>(noCapabilities.get()),
       callHeader(0xD9E404DA) + " 00 00"},
  };
  for (const Case& c : cases) EXPECT_EQ(hexBytes(c.bytes), c.expected) << c.what;
}

TEST_F(LocalChatCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<SendLocalChat>("Ahoy, ye scurvy dogs");
  expectRoundTripTagged<SendLocalChat>("");
  expectRoundTripTagged<LocalChatReceived>(speaker.get(), qenEnums::PIRATE, "Ahoy");
  expectRoundTripTagged<DirectChatReceived>(noSpeaker.get(), qenEnums::UNKNOWN_NATION, "");
  expectRoundTripTagged<InitializeCharacter>(character.get(), int64_t{-1});
  expectRoundTripTagged<InitializeCharacter>(character.get(), INT64_MIN);
  expectRoundTripTagged<SetSharedPref>("MaxVisibleAvatars", "40");
  expectRoundTripTagged<SetSharedPref>("toolbar_slot_3", "");
  expectRoundTripTagged<SendLocationChat>("Tortuga", "anne", "Ahoy", qenEnums::ACTOR_AVATAR, -7);
  expectRoundTripTagged<RequestChatUpdateZone>();
  expectRoundTripTagged<NationChangedChat>(qenEnums::FRANCE);
  expectRoundTripTagged<CareerChangedChat>(qenEnums::CAREER_UNKNOWN);
  expectRoundTripTagged<LevelChangedChat>(50);
  expectRoundTripTagged<ZoneChangedChat>(int64_t{0x7FFFFFFF00000001}, qenEnums::ZONE_FIND_FIRST_ALIAS, "Tortuga_1");
  expectRoundTripTagged<CapabilitiesChangedChat>(capabilities.get());
  // An empty list arrives as an empty list, never as none ("null" would differ).
  expectRoundTripTagged<CapabilitiesChangedChat>(noCapabilities.get());
  expectRoundTripTagged<PlaySoundAtPos>(-1.5f, 1e30f, 0.0f, 0.0f, "cannon_far");
}

TEST_F(LocalChatCallsTest, AnAreaAnnouncementGoesToItsObjectWithoutAHeader) {
  CRpcMgr::RegisterDispatchMessage(&localChatCaptureDispatch);
  AreaAnnouncementChat{int64_t{0x0000003400000009}}("Area", announcement.get(), presentation.get(), "a", "", "c",
                                                    qenEnums::DUTCH);
  ASSERT_EQ(localChatDispatched().size(), 1u);
  const LocalChatDispatched sent = localChatDispatched()[0];
  EXPECT_EQ(sent.objectId, 0x0000003400000009);
  EXPECT_EQ(sent.fid, 0x5D7152B1u);
  // The first value is the first string: the kind and the id travel beside the message.
  EXPECT_EQ(hexBytes(sent.bytes), "00 04 00 41 72 65 61 " + localChatRecordBytes(announcement.get()) + " " +
                                      localChatRecordBytes(presentation.get()) +
                                      " 01 00 61 00 00 01 00 63 04 00 00 00");
  EXPECT_EQ(rpctest::sentCount(), 0u);

  // Received where the object lives, from a server; the tagged form gives the same values.
  using Recorder = rpctest::SlotRecorder<AreaAnnouncementChat>;
  fptr_AreaAnnouncementChat = &Recorder::handle;
  CGeneratedRpc::setLocalProcessType(qenEnums::Zone);
  igSmartPointer<qenRpcTestServerPeer> peer = qenRpcTestServerPeer::_instantiateRef();
  const AreaAnnouncementChat prototype;
  std::vector<std::vector<std::string>> seen;
  for (const std::string& bytes :
       {sent.bytes, rpctest::taggedForm<AreaAnnouncementChat>("Area", announcement.get(), presentation.get(), "a", "",
                                                              "c", qenEnums::DUTCH)}) {
    Recorder::calls = 0;
    CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
    prototype.CallBodyOnObject(peer.get(), 0x0000003400000009, in);
    EXPECT_EQ(Recorder::calls, 1);
    seen.push_back(Recorder::seen);
  }
  fptr_AreaAnnouncementChat = nullptr;
  const std::vector<std::string> expected{"223338299401",
                                          "\"Area\"",
                                          rpctest::valueText(announcement.get()),
                                          rpctest::valueText(presentation.get()),
                                          "\"a\"",
                                          "\"\"",
                                          "\"c\"",
                                          "4"};
  EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{expected, expected}));

  // Without an object there is nowhere to send it.
  AreaAnnouncementChat{int64_t{0}}("Area", announcement.get(), presentation.get(), "", "", "", qenEnums::ENGLAND);
  EXPECT_EQ(localChatDispatched().size(), 1u);
  EXPECT_TRUE(log.contains("Called AreaAnnouncementChat's makeCall but there's no object set.")) << log.dump();
}

TEST_F(LocalChatCallsTest, ACharacterTheClientDoesNotHoldIsLoggedAndNotHandled) {
  const std::string held = rpctest::sendCall<InitializeCharacter>(character.get(), int64_t{7});
  CPackedData p(16);
  p.PutInt64(stranger->getId());
  const std::string naming = held.substr(0, 6) + std::string(p.data() + 1, p.size() - 1) + held.substr(14);
  std::string missing = naming;
  missing[6] = static_cast<char>(0x7F);

  for (const std::string& bytes : {naming, missing}) {
    LogCapture::lines().clear();
    EXPECT_FALSE(rpctest::receiveCall<InitializeCharacter>(bytes));
    EXPECT_TRUE(log.contains("Invalid NULL argument in InitializeCharacter")) << log.dump();
    // The value after the id was read: the body was whole.
    EXPECT_FALSE(log.contains("Malformed arguments in RPC InitializeCharacter; the call is dropped.")) << log.dump();
  }
  // Cut inside the value: dropped as malformed before the character is looked at.
  LogCapture::lines().clear();
  EXPECT_FALSE(rpctest::receiveCall<InitializeCharacter>(held.substr(0, held.size() - 4)));
  EXPECT_TRUE(log.contains("Malformed arguments in RPC InitializeCharacter; the call is dropped.")) << log.dump();

  // A null character is not sent at all.
  LogCapture::lines().clear();
  rpctest::clearSent();
  InitializeCharacter{}(nullptr, 7);
  EXPECT_EQ(rpctest::sentCount(), 0u);
  EXPECT_TRUE(log.contains("Invalid NULL argument in InitializeCharacter")) << log.dump();
}

TEST_F(LocalChatCallsTest, EachCallRunsOnlyWhereItsSenderMayCallIt) {
  rpctest::expectAdmission({
      admission<SendLocalChat>(rpctest::sendCall<SendLocalChat>("hi"), true, true, false),
      admission<SetSharedPref>(rpctest::sendCall<SetSharedPref>("a", "b"), true, true, false),
      admission<SendLocationChat>(rpctest::sendCall<SendLocationChat>("a", "b", "c", qenEnums::ACTOR_SHIP, 1), false,
                                  true, false),
      admission<RequestChatUpdateZone>(rpctest::sendCall<RequestChatUpdateZone>(), false, true, false),
      admission<CapabilitiesChangedChat>(rpctest::sendCall<CapabilitiesChangedChat>(capabilities.get()), false, true,
                                         false),
      admission<LocalChatReceived>(rpctest::sendCall<LocalChatReceived>(speaker.get(), qenEnums::SPAIN, "hi"), true,
                                   true, true),
      admission<PlaySoundAtPos>(rpctest::sendCall<PlaySoundAtPos>(1.0f, 2.0f, 3.0f, 0.0f, "bell"), true, true, true),
  });
}

TEST_F(LocalChatCallsTest, WithoutAContextTheServersNoticesDoNotLeave) {
  NationChangedChat{}(qenEnums::SPAIN);
  RequestChatUpdateZone{}();
  EXPECT_EQ(rpctest::sentCount(), 0u);
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. NationChangedChat."))
      << log.dump();
  EXPECT_TRUE(log.contains("CGeneratedRpc: Server-only RPC calls must have a context. RequestChatUpdateZone."));
}

}  // namespace localChatCallsTest
