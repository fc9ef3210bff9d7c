// The game model's call table: each call registered as its row says, a call of each argument
// shape read back by its handler slot with the exact bytes it sends, the null policies of its
// objects, and the calls addressed to one object by id.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModelTestSupport.h"
#include "ModelBase/calls/qenContextObj.h"
#include "NetBase/rpc/Rpc.h"
#include "RpcCallTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace gameModelCallsTest {

// The send hook keeps what it is given where the call-table helpers look for it.
std::vector<std::string>& sentCalls() { return rpctest::CallTableTest::sentForHook(); }

void keepSent(CConnection*, CPackedData& data) { sentCalls().emplace_back(data.data(), data.size()); }

struct Seen {
  qenContextObj* context = nullptr;
  std::string event;
  std::string text;
  bool object = true;
};
Seen g_seen;

class GameModelCallsTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    CRpcMgr::Cleanup();
    sentCalls().clear();
    CRpcMgr::RegisterSendMessage(&keepSent);
  }
  void TearDown() override {
    fptr_ShowClientNotification = nullptr;
    CRpcMgr::RegisterSendMessage(nullptr);
    sentCalls().clear();
    CRpcMgr::Reopen();
    CRpcMgr::Cleanup();
    CGeneratedRpc::setLocalProcessType(qenEnums::Client);
    GameModelTest::TearDown();
  }
};

TEST_F(GameModelCallsTest, EveryCallIsRegisteredAsItsRowSays) {
  struct Row {
    const char* name;
    uint32_t fid;
    int process;
    bool internal;
    bool clientBound;
    const char* signature;
    const char* privilege;
  };
  const Row rows[] = {
      {"DoCommand", 0x4552DBB0, 50, false, true, "string &, string &", ""},
      {"SetBatteryAmmo", 0x1CA3B4DD, 20, false, false, "int32, int8", "Normal"},
      {"ShowClientNotification", 0xAD9D0A3D, 50, false, true,
       "string &, qenStringKeyDescRef, qenControlledZoneObjectRef", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto* call = dynamic_cast<CGeneratedRpc*>(CRpcMgr::GetInstance()->FindRpc(r.fid));
    ASSERT_NE(call, nullptr);
    EXPECT_STREQ(call->GetName(), r.name);
    EXPECT_EQ(call->GetProcessType(), r.process);
    EXPECT_EQ(call->isInternal(), r.internal);
    EXPECT_EQ(call->isClientBound(), r.clientBound);
    EXPECT_STREQ(call->GetSignature(), r.signature);
    EXPECT_STREQ(call->GetPrivilege(), r.privilege);
    EXPECT_EQ(call->GetExpiration(), -1);
  }
}

TEST_F(GameModelCallsTest, ANoticeReachesItsSlotWithAnUnknownObjectAsNull) {
  fptr_ShowClientNotification = [](qenContextObj* c, const std::string& event, igSmartPointer<qenStringKeyDesc> text,
                                   igSmartPointer<qenControlledZoneObject> object) {
    g_seen.context = c;
    g_seen.event = event;
    CPackedData packed;
    text->pack(&packed);
    g_seen.text = std::string(packed.data(), packed.size());
    g_seen.object = object != nullptr;
  };
  igSmartPointer<qenStringKeyDesc> text = qenStringKeyDesc::_instantiateRef();
  text->addFormattedString("GOLD", "%d", 250);
  ShowClientNotification{}("AddRewardGold", text.get(), nullptr);
  ASSERT_EQ(sentCalls().size(), 1u);

  igSmartPointer<qenContextObj> context = qenContextObj::_instantiateRef();
  const std::string& bytes = sentCalls()[0];
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  in.GetUint8();
  context->callRpc(nullptr, in);
  EXPECT_EQ(g_seen.context, context.get());
  EXPECT_EQ(g_seen.event, "AddRewardGold");
  CPackedData packed;
  text->pack(&packed);
  EXPECT_EQ(g_seen.text, std::string(packed.data(), packed.size()));
  EXPECT_FALSE(g_seen.object);
  EXPECT_EQ(LogCapture::count(LogSevError) + LogCapture::count(LogSevAssert), 0) << log.dump();
}

struct Dispatched {
  int64_t objectId;
  uint32_t fid;
  std::string bytes;
};
std::vector<Dispatched>& dispatchedCalls() {
  static std::vector<Dispatched> s_dispatched;
  return s_dispatched;
}
void keepDispatched(int64_t objectId, uint32_t fid, CPackedData* data) {
  dispatchedCalls().push_back({objectId, fid, std::string(data->data(), data->size())});
}

std::string int64Bytes(int64_t v) { return rpctest::hexBytes(reinterpret_cast<const char*>(&v), 8); }

// Objects the calls name, each in the shared-object manager under a class of its own.
class GameModelObjectCallsTest : public GameModelCallsTest {
 protected:
  void SetUp() override {
    GameModelCallsTest::SetUp();
    CRpcMgr::RegisterDispatchMessage(&keepDispatched);
    addClass(71, qenSkillUnit::getClassMetaSafe());
    addClass(72, qenInventoryUnit::getClassMetaSafe());
    addClass(73, qenEconStructure::getClassMetaSafe());
    addClass(74, qenTestControlledObject::getClassMetaSafe());
    addClass(75, qenCombatant::getClassMetaSafe());
    skill = managed<qenSkillUnit>(3);
    item = managed<qenInventoryUnit>(4);
    structure = managed<qenEconStructure>(5);
    ship = managed<qenTestControlledObject>(6);
    combatant = managed<qenCombatant>(7);
    text = qenStringKeyDesc::_instantiateRef();
    text->addFormattedString("XP", "%d", 40);
  }
  void TearDown() override {
    CRpcMgr::RegisterDispatchMessage(nullptr);
    dispatchedCalls().clear();
    skill = nullptr;
    item = nullptr;
    structure = nullptr;
    ship = nullptr;
    combatant = nullptr;
    GameModelCallsTest::TearDown();
  }
  template <class T>
  static igSmartPointer<T> managed(int localId) {
    igSmartPointer<T> object = T::_instantiateRef();
    object->setLocalId(localId);
    object->addToManager(false);
    return object;
  }

  igSmartPointer<qenSkillUnit> skill;
  igSmartPointer<qenInventoryUnit> item;
  igSmartPointer<qenEconStructure> structure;
  igSmartPointer<qenTestControlledObject> ship;
  igSmartPointer<qenCombatant> combatant;
  igSmartPointer<qenStringKeyDesc> text;
};

TEST_F(GameModelCallsTest, EveryLineOfTheTableIsRegisteredAsItsRowSays) {
  const int Z = qenEnums::Zone, C = qenEnums::Client, M = qenEnums::Mission, O = qenEnums::Object;
  const int L = qenEnums::LongExpiration;
  rpctest::expectTableMatches(
      {
          {"SetAvatarAppearance", 0x0FACB279, Z, false, "qenAvatarDescRef", "Normal"},
          {"EnterTailorShop", 0xCDE23AE0, Z, false, "", "Normal"},
          {"ExitTailorShop", 0xA9AC0CCD, Z, false, "", "Normal"},
          {"TailorShopEntered", 0xAF3C486D, C, false, "", ""},
          {"TailorShopExited", 0x7B98623A, C, false, "", ""},
          {"RequestEmote", 0x913D578F, Z, false, "string &, qenZoneObjectRef, bool, string &", "Normal"},
          {"UpdateAvatarState", 0xED8BE1E2, Z, false, "qenAvatarMotionDataRef, float, float, float", "Normal"},
          {"ShowAvatarActions", 0xF7862166, C, false, "qenControlledZoneObjectRef, qenAvatarActionListRef", ""},
          {"ShowEmote", 0xE8431C35, C, false, "qenControlledZoneObjectRef, string &", ""},
          {"ShowStandardEmote", 0x8D0C3705, C, false,
           "qenControlledZoneObjectRef, qenZoneObjectRef, string &, string &", ""},
          {"CancelEmote", 0x3179A5E6, C, false, "qenControlledZoneObjectRef, string &", ""},
          {"RotateCamera", 0x22BE74C8, C, false, "float", ""},
          {"ActivateInventoryUnit", 0xCE2A01A9, Z, false, "qenInventoryUnitRef", "Normal"},
          {"ActivateStructureDeed", 0x4515CF9C, Z, false, "qenInventoryUnitRef", "Normal"},
          {"BattleStartTimerExpired", 0x7774C666, M, true, "qenAdHocInfoRef", ""},
          {"DoCommand", 0x4552DBB0, C, false, "string &, string &", ""},
          {"JoinablePeriodExpired", 0xF50BF56E, M, true, "qenAdHocInfoRef", ""},
          {"ReloadShipConstants", 0x60E9BEC2, Z, false, "qenCombatantRef", "Debug"},
          {"SetBatteryAmmo", 0x1CA3B4DD, Z, false, "int32, int8", "Normal"},
          {"ShowClientAvatarCombatNotification", 0xAEBBBDA0, C, false,
           "string &, qenStringKeyDescRef, qenAvatarRef, qenAvatarRef", ""},
          {"ShowClientCombatNotification", 0x199BF427, C, false,
           "string &, qenStringKeyDescRef, qenControlledZoneObjectRef, qenControlledZoneObjectRef", ""},
          {"ShowClientNotification", 0xAD9D0A3D, C, false, "string &, qenStringKeyDescRef, qenControlledZoneObjectRef",
           ""},
          {"ShowClientNotificationOverride", 0x55C095FC, C, false,
           "string &, qenStringKeyDescRef, qenClientNotificationOverrideRef, qenControlledZoneObjectRef", ""},
          {"UseInventoryGenerator", 0xF873C37B, Z, false, "qenInventoryUnitRef", "Normal"},
          {"UseItemFailure", 0xC37904E9, Z, false, "qenInventoryUnitRef, int32", "Normal"},
          {"UseMissionInventory", 0x5A48F497, Z, false, "qenInventoryUnitRef", "Normal"},
          {"UseRecipeWithStructure", 0x72EEDECA, Z, false, "qenInventoryUnitRef, qenEconStructureRef, int32", "Normal"},
          {"UseResultsInventory", 0x74825C3D, Z, false, "qenInventoryUnitRef", "Normal"},
          {"UseSkill", 0x4DECA0E9, Z, false, "qenSkillUnitRef, qenZoneObjectRef, int32", "Normal"},
          {"UseSkillGenerator", 0x64C30847, Z, false, "qenInventoryUnitRef", "Normal"},
          {"RefundInfluence", 0xAFA3AE0A, O, true, "int32, double, string &", "", L},
          {"NotifyNewBidder", 0xFDA75F8B, O, true, "int32", "", L},
          {"NotifyRemovedBidder", 0xEA6A6481, O, true, "int32", "", L},
      },
      kGameModelCallIds);
}

TEST_F(GameModelObjectCallsTest, ACallOfEachShapeSendsItsBytesAndReachesItsSlot) {
  using rpctest::callHeader;
  using rpctest::hexBytes;
  // An object passed as null: the id -1, and the server's slot sees no target.
  EXPECT_EQ(hexBytes(rpctest::expectRoundTrip<UseSkill>(skill.get(), static_cast<qenZoneObject*>(nullptr), 5)),
            callHeader(0x4DECA0E9) + " " + int64Bytes(skill->getId()) + " FF FF FF FF FF FF FF FF 05 00 00 00");
  EXPECT_EQ(
      hexBytes(rpctest::expectRoundTrip<UseRecipeWithStructure>(item.get(), structure.get(), 2)),
      callHeader(0x72EEDECA) + " " + int64Bytes(item->getId()) + " " + int64Bytes(structure->getId()) + " 02 00 00 00");
  // A free emote: the text, the id -1, false and an empty follower.
  EXPECT_EQ(hexBytes(rpctest::expectRoundTrip<RequestEmote>("waves", static_cast<qenZoneObject*>(nullptr), false, "")),
            callHeader(0x913D578F) + " 05 00 77 61 76 65 73 FF FF FF FF FF FF FF FF 00 00 00");

  // The motion state by its own packed form, then the three controls.
  igSmartPointer<qenAvatarMotionData> motion = qenAvatarMotionData::_instantiateRef();
  motion->getMotionData().setSpeeds(2.5f, -1.0f, 0.25f);
  motion->getMotionData().setUpdateID(9);
  CPackedData motionBytes(64);  // a header byte, then the state
  motion->pack(&motionBytes);
  const std::string state = rpctest::expectRoundTrip<UpdateAvatarState>(motion.get(), 1.0f, 0.0f, -0.5f);
  EXPECT_EQ(hexBytes(state), callHeader(0xED8BE1E2) + " " + hexBytes(motionBytes.data() + 1, motionBytes.size() - 1) +
                                 " 00 00 80 3F 00 00 00 00 00 00 00 BF");

  // An action list by contents, to the client that replicates the object.
  igSmartPointer<qenAvatarActionList> actions = qenAvatarActionList::_instantiateRef();
  actions->playAnimationOnce("Wave", AC_PreAttach, 3, 12);
  rpctest::expectRoundTrip<ShowAvatarActions>(static_cast<const qenControlledZoneObject*>(ship.get()), actions.get());
  rpctest::expectRoundTrip<ShowClientCombatNotification>("DOTDamageReportCrewInjured", text.get(),
                                                         static_cast<const qenControlledZoneObject*>(ship.get()),
                                                         static_cast<const qenControlledZoneObject*>(ship.get()));
  rpctest::expectRoundTrip<ReloadShipConstants>(combatant.get());
  rpctest::expectRoundTrip<DoCommand>("addToToolbar", "1 /use Broadside");
  rpctest::expectRoundTrip<RotateCamera>(1.5f);
  rpctest::expectRoundTrip<TailorShopEntered>();
  igSmartPointer<qenAdHocInfo> battle = qenAdHocInfo::_instantiateRef();
  rpctest::expectRoundTrip<BattleStartTimerExpired>(battle.get());
}

TEST_F(GameModelObjectCallsTest, UnknownObjectsFollowEachArgumentsPolicy) {
  const int64_t missing = qenSharedObject::makeId(74, 99);
  using rpctest::receiveCall;
  auto idBytes = [](int64_t id) { return std::string(reinterpret_cast<const char*>(&id), 8); };
  auto int32Bytes = [](int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto header = [](uint32_t fid) {
    return std::string("\0\1", 2) + std::string(reinterpret_cast<const char*>(&fid), 4);
  };
  auto stringBytes = [](const std::string& v) {
    const int16_t n = static_cast<int16_t>(v.size());
    return std::string(reinterpret_cast<const char*>(&n), 2) + v;
  };
  CPackedData listBytes(32);
  igSmartPointer<qenAvatarActionList> emptyActions = qenAvatarActionList::_instantiateRef();
  emptyActions->pack(&listBytes);
  const std::string emptyList(listBytes.data() + 1, listBytes.size() - 1);  // past the header byte

  struct Outcome {
    bool reached;
    const char* logged;
    LogItemSeverityLevel severity;
  };
  struct Row {
    const char* label;
    std::function<bool()> receive;
    Outcome expected;
  };
  const char* kSkip = " because of a NULL argument, verify=skip.";
  const std::string skipActions = std::string("Skipping rpc ShowAvatarActions") + kSkip;
  const std::string skipRecipe = std::string("Skipping rpc UseRecipeWithStructure") + kSkip;
  const std::string skipReload = std::string("Skipping rpc ReloadShipConstants") + kSkip;
  const Row rows[] = {
      {"the emoter of ShowEmote logs",
       [&] { return receiveCall<ShowEmote>(header(0xE8431C35) + idBytes(missing) + stringBytes("sighs")).has_value(); },
       {false, "Invalid NULL argument in ShowEmote", LogSevAssert}},
      {"the object of ShowAvatarActions skips after its list is read",
       [&] { return receiveCall<ShowAvatarActions>(header(0xF7862166) + idBytes(missing) + emptyList).has_value(); },
       {false, skipActions.c_str(), LogSevInfo}},
      {"a recipe whose structure is gone skips although the item is found",
       [&] {
         return receiveCall<UseRecipeWithStructure>(header(0x72EEDECA) + idBytes(item->getId()) + idBytes(missing) +
                                                    int32Bytes(1))
             .has_value();
       },
       {false, skipRecipe.c_str(), LogSevInfo}},
      {"an object of another class counts as missing",
       [&] { return receiveCall<ReloadShipConstants>(header(0x60E9BEC2) + idBytes(ship->getId())).has_value(); },
       {false, skipReload.c_str(), LogSevInfo}},
      {"the skill of UseSkill logs",
       [&] {
         return receiveCall<UseSkill>(header(0x4DECA0E9) + idBytes(missing) + idBytes(-1) + int32Bytes(0)).has_value();
       },
       {false, "Invalid NULL argument in UseSkill", LogSevAssert}},
      {"an emoter and target both unknown still reach the slot",
       [&] {
         return receiveCall<ShowStandardEmote>(header(0x8D0C3705) + idBytes(missing) + idBytes(missing) +
                                               stringBytes("Bow") + stringBytes("bows"))
             .has_value();
       },
       {true, nullptr, LogSevInfo}},
      {"an avatar the client does not replicate arrives as null",
       [&] {
         CPackedData keyBytes(32);
         text->pack(&keyBytes);
         return receiveCall<ShowClientAvatarCombatNotification>(header(0xAEBBBDA0) + stringBytes("Hit") +
                                                                std::string(keyBytes.data() + 1, keyBytes.size() - 1) +
                                                                idBytes(missing) + idBytes(missing))
             .has_value();
       },
       {true, nullptr, LogSevInfo}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    LogCapture::lines().clear();
    EXPECT_EQ(r.receive(), r.expected.reached);
    if (r.expected.logged == nullptr) {
      EXPECT_EQ(LogCapture::count(LogSevError) + LogCapture::count(LogSevAssert), 0) << log.dump();
      continue;
    }
    auto line = std::find_if(LogCapture::lines().begin(), LogCapture::lines().end(),
                             [&](const CapturedLine& l) { return l.text == r.expected.logged; });
    ASSERT_NE(line, LogCapture::lines().end()) << log.dump();
    EXPECT_EQ(line->severity, r.expected.severity);
    EXPECT_EQ(line->category, Log::RPC);
  }

  // Sending refuses a null exactly where the receiver would not run the slot.
  LogCapture::lines().clear();
  EXPECT_EQ(rpctest::sendCall<ShowEmote>(static_cast<const qenControlledZoneObject*>(nullptr), "sighs"), "");
  EXPECT_EQ(rpctest::sendCall<UseItemFailure>(static_cast<const qenInventoryUnit*>(nullptr), 3), "");
  EXPECT_TRUE(log.contains("Invalid NULL argument in ShowEmote")) << log.dump();
  EXPECT_TRUE(log.contains("Invalid NULL argument in UseItemFailure")) << log.dump();
}

TEST_F(GameModelObjectCallsTest, ElectionCallsGoToTheirObjectWithTheIdBeside) {
  using rpctest::hexBytes;
  const int64_t character = qenSharedObject::makeId(40, 1234);
  RefundInfluence{character}(-1, 12.5, "influence_gained_personal_refund");
  NotifyNewBidder{character}(17);
  ASSERT_EQ(dispatchedCalls().size(), 2u);
  EXPECT_EQ(rpctest::sentCount(), 0u);
  const Dispatched refund = dispatchedCalls()[0];
  EXPECT_EQ(refund.objectId, character);
  EXPECT_EQ(refund.fid, 0xAFA3AE0Au);
  // No message kind and no function id: only the port, the amount and the key's name.
  EXPECT_EQ(hexBytes(refund.bytes.substr(0, 13)), "00 FF FF FF FF 00 00 00 00 00 00 29 40");
  EXPECT_EQ(refund.bytes.substr(13), std::string("\x20\0", 2) + "influence_gained_personal_refund");
  EXPECT_EQ(hexBytes(dispatchedCalls()[1].bytes), "00 11 00 00 00");

  static std::vector<std::string> s_seen;
  fptr_RefundInfluence = [](qenContextObj*, int64_t objectId, int32_t port, double amount, const std::string& key) {
    s_seen.push_back(std::to_string(objectId) + " " + std::to_string(port) + " " + std::to_string(amount) + " " + key);
  };
  CGeneratedRpc::setLocalProcessType(qenEnums::Mission);
  igSmartPointer<qenRpcTestServerPeer> peer = qenRpcTestServerPeer::_instantiateRef();
  CPackedData in(refund.bytes.data(), static_cast<int>(refund.bytes.size()));
  RefundInfluence{}.CallBodyOnObject(peer.get(), character, in);
  fptr_RefundInfluence = nullptr;
  EXPECT_EQ(s_seen,
            std::vector<std::string>{std::to_string(character) + " -1 12.500000 influence_gained_personal_refund"});
  s_seen.clear();

  // Without an object id there is nowhere to send it.
  RefundInfluence{int64_t{0}}(-1, 1.0, "influence_gained_personal_refund");
  EXPECT_EQ(dispatchedCalls().size(), 2u);
  EXPECT_TRUE(log.contains("Called RefundInfluence's makeCall but there's no object set.")) << log.dump();
}

TEST_F(GameModelCallsTest, TheBatterySenderWithNoObjectSendsWhatTheDefaultConstructorSends) {
  ASSERT_NE(CRpcMgr::GetInstance(), nullptr);  // the registry sets the senders
  ASSERT_NE(SetBatteryAmmoSO, nullptr);
  SetBatteryAmmo{}(0b101, char{7});
  SetBatteryAmmoSO(nullptr, 0b101, char{7});
  ASSERT_EQ(sentCalls().size(), 2u);
  EXPECT_EQ(sentCalls()[0], sentCalls()[1]);
  EXPECT_EQ(rpctest::hexBytes(sentCalls()[0]), rpctest::callHeader(0x1CA3B4DD) + " 05 00 00 00 07");
}

TEST_F(GameModelObjectCallsTest, AZoneServerRefusesTheDebugCallFromAnOrdinaryClient) {
  const std::string bytes = rpctest::sendCall<ReloadShipConstants>(combatant.get());
  ASSERT_FALSE(bytes.empty());
  using Recorder = rpctest::SlotRecorder<ReloadShipConstants>;
  Recorder::calls = 0;
  fptr_ReloadShipConstants = &Recorder::handle;
  CGeneratedRpc::setLocalProcessType(qenEnums::Zone);
  igSmartPointer<qenContextObj> client = qenContextObj::_instantiateRef();
  rpctest::receiveOn(client.get(), bytes);
  EXPECT_EQ(Recorder::calls, 0);
  // The same client asking for an ordinary use is heard.
  Recorder::calls = 0;
  using UseRecorder = rpctest::SlotRecorder<UseInventoryGenerator>;
  UseRecorder::calls = 0;
  fptr_UseInventoryGenerator = &UseRecorder::handle;
  rpctest::receiveOn(client.get(), rpctest::sendCall<UseInventoryGenerator>(item.get()));
  EXPECT_EQ(UseRecorder::calls, 1);
  fptr_ReloadShipConstants = nullptr;
  fptr_UseInventoryGenerator = nullptr;
}

}  // namespace gameModelCallsTest
