// The current accolade, statistics, dice, traitor reports, the national reputation passed
// between the servers and the declension of a character's name.
#include <gtest/gtest.h>

#include <vector>

#include "CharacterCallTestSupport.h"
#include "RPCs/social/AccoladeAndStatsCalls.h"

using namespace Zez;
using namespace Zez::Qen;
using charactercalltest::int64Bytes;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

namespace accoladeAndStatsTest {}  // namespace accoladeAndStatsTest

class AccoladeAndStatsCallsTest : public charactercalltest::CharacterCallsTest {
 protected:
  void TearDown() override {
    charactercalltest::dispatched().clear();
    charactercalltest::CharacterCallsTest::TearDown();
  }
};

TEST_F(AccoladeAndStatsCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int Z = qenEnums::Zone, O = qenEnums::Object, M = qenEnums::Mission, H = qenEnums::Chat;
  rpctest::expectTableMatches(
      {
          {"SetCurrentAccolade", 0x5504801A, Z, false, "qenAccoladeTypeRef", "Normal"},
          {"ClearCurrentAccolade", 0x7C3E744B, Z, false, "", "Normal"},
          {"PrintPVPStats", 0x39DB6CB6, Z, false, "", "Debug"},
          {"PrintPVEStats", 0x6DCA29B6, Z, false, "", "Debug"},
          {"PrintDuelStats", 0xC9622418, Z, false, "", "Debug"},
          {"PrintSkirmishStats", 0x2DC04571, Z, false, "", "Debug"},
          {"PreChangeStat", 0x9E6A446F, Z, false, "string &, qenStatEnums::STAT_TYPE, igEnum, igEnum, int32, int32",
           "CharacterWrite"},
          {"ChangeStat", 0x0B585673, O, true, "qenStatEnums::STAT_TYPE, igEnum, igEnum, int32, int64", "",
           qenEnums::LongExpiration},
          {"DoDiceRoll", 0xC678E3DE, Z, false, "int, int", "Normal"},
          {"ReportTraitor", 0xD69E10C5, Z, false, "string &, string &", "Normal"},
          {"ClearReportTraitorTimer", 0xFE693C94, Z, false, "string &", "CharacterWrite"},
          {"ClearReportTraitorReceiveTimer", 0x88C1D5E3, Z, false, "string &", "CharacterWrite"},
          {"UpdateNationalFactionReputationMission", 0x047335DD, M, true, "qenEnums::FACTION_REP", ""},
          {"UpdateNationalFactionReputationChat", 0x27CE4487, H, true, "qenEnums::FACTION_REP", ""},
          {"SetCharacterDeclension", 0xFC1F4AED, Z, false, "int32", "Normal"},
      },
      kAccoladeAndStatsCallIds);
}

TEST_F(AccoladeAndStatsCallsTest, ValuesFollowTheHeaderInSignatureOrder) {
  charactercalltest::expectBytes({
      {"the header alone", rpctest::sendCall<ClearCurrentAccolade>(), "00 01 4B 74 3E 7C"},
      {"two dice numbers", rpctest::sendCall<DoDiceRoll>(2, 6), "00 01 DE E3 78 C6 02 00 00 00 06 00 00 00"},
      {"name, stat type, two selectors, amount, days back",
       rpctest::sendCall<PreChangeStat>("A", qenStatEnums::STAT_TYPE_PVE,
                                        int32_t{qenStatEnums::STAT_VS_ENVIRONMENT_BOSS},
                                        int32_t{qenStatEnums::STAT_PERSONAL_COUNT}, 5, 0),
       "00 01 6F 44 6A 9E 01 00 41 02 00 00 00 04 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00"},
      {"a reputation level", rpctest::sendCall<UpdateNationalFactionReputationChat>(qenEnums::FR_NEUTRAL),
       "00 01 87 44 CE 27 03 00 00 00"},
      {"no declension picked", rpctest::sendCall<SetCharacterDeclension>(-1), "00 01 ED 4A 1F FC FF FF FF FF"},
      {"the accolade by its id", rpctest::sendCall<SetCurrentAccolade>(accolade.get()),
       callHeader(0x5504801A) + " " + int64Bytes(accolade->getId())},
  });
}

TEST_F(AccoladeAndStatsCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<SetCurrentAccolade>(accolade.get());
  expectRoundTripTagged<ClearCurrentAccolade>();
  expectRoundTripTagged<PrintPVPStats>();
  expectRoundTripTagged<PrintPVEStats>();
  expectRoundTripTagged<PrintDuelStats>();
  expectRoundTripTagged<PrintSkirmishStats>();
  // Selectors outside their enumerations travel unchanged.
  expectRoundTripTagged<PreChangeStat>("Anne Bonny", qenStatEnums::STAT_TYPE_ECONOMY, -7, 99, -5, 30);
  expectRoundTripTagged<PreChangeStat>("", static_cast<qenStatEnums::STAT_TYPE>(-1), 0, 0, 0, 0);
  expectRoundTripTagged<DoDiceRoll>(1, INT32_MAX);
  expectRoundTripTagged<ReportTraitor>("Calico Jack", "sold us out at \xC3\x89tretat");
  expectRoundTripTagged<ReportTraitor>("Calico Jack", "");
  expectRoundTripTagged<ClearReportTraitorTimer>("Calico Jack");
  expectRoundTripTagged<ClearReportTraitorReceiveTimer>("Calico Jack");
  expectRoundTripTagged<UpdateNationalFactionReputationMission>(qenEnums::FR_UNKNOWN);
  expectRoundTripTagged<UpdateNationalFactionReputationChat>(qenEnums::FR_CELEBRATED);
  expectRoundTripTagged<SetCharacterDeclension>(3);
}

TEST_F(AccoladeAndStatsCallsTest, AStatChangeGoesToItsObjectWithoutAHeader) {
  using charactercalltest::dispatched;
  CRpcMgr::RegisterDispatchMessage(&charactercalltest::captureDispatch);
  const int64_t object = 0x0000001200000034;
  ChangeStat{object}(qenStatEnums::STAT_TYPE_ECONOMY, qenStatEnums::STAT_ECON_LABOR_SECONDS, 0, 60, 0);
  ASSERT_EQ(dispatched().size(), 1u);
  EXPECT_EQ(dispatched()[0].objectId, object);
  EXPECT_EQ(dispatched()[0].fid, 0x0B585673u);
  EXPECT_EQ(hexBytes(dispatched()[0].bytes),
            "00 03 00 00 00 04 00 00 00 00 00 00 00 3C 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(rpctest::sentCount(), 0u);

  // Received where the object lives, plain and tagged; through CallBody the object id is 0.
  using Recorder = rpctest::SlotRecorder<ChangeStat>;
  fptr_ChangeStat = &Recorder::handle;
  CGeneratedRpc::setLocalProcessType(qenEnums::Zone);
  igSmartPointer<qenRpcTestServerPeer> peer = qenRpcTestServerPeer::_instantiateRef();
  const ChangeStat prototype;
  const std::vector<std::string> values{"3", "4", "0", "60", "-1"};
  const std::string tagged = rpctest::taggedForm<ChangeStat>(qenStatEnums::STAT_TYPE_ECONOMY, 4, 0, 60, int64_t{-1});
  struct Case {
    std::string bytes;
    bool onObject;
    std::string id;
  };
  std::string plain = dispatched()[0].bytes;
  plain.replace(plain.size() - 8, 8, std::string(8, '\xFF'));
  for (const Case& c : {Case{plain, true, std::to_string(object)}, Case{tagged, true, std::to_string(object)},
                        Case{plain, false, "0"}}) {
    Recorder::calls = 0;
    CPackedData in(c.bytes.data(), static_cast<int>(c.bytes.size()));
    if (c.onObject)
      prototype.CallBodyOnObject(peer.get(), object, in);
    else
      prototype.CallBody(peer.get(), in);
    EXPECT_EQ(Recorder::calls, 1);
    std::vector<std::string> expected{c.id};
    expected.insert(expected.end(), values.begin(), values.end());
    EXPECT_EQ(Recorder::seen, expected);
  }
  fptr_ChangeStat = nullptr;

  // Without an object there is nowhere to send it.
  ChangeStat{int64_t{0}}(qenStatEnums::STAT_TYPE_PVP, 0, 0, 1, 0);
  EXPECT_EQ(dispatched().size(), 1u);
  EXPECT_TRUE(log.contains("Called ChangeStat's makeCall but there's no object set.")) << log.dump();
}

TEST_F(AccoladeAndStatsCallsTest, AnAccoladeTheServerDoesNotHoldIsLoggedAndNotHandled) {
  charactercalltest::expectMissingObjectDropped<SetCurrentAccolade>(
      rpctest::sendCall<SetCurrentAccolade>(accolade.get()), 6, stranger->getId(),
      charactercalltest::nullLine("SetCurrentAccolade"), LogSevAssert);

  LogCapture::clear();
  rpctest::clearSent();
  SetCurrentAccolade{}(nullptr);
  EXPECT_EQ(rpctest::sentCount(), 0u);
  EXPECT_TRUE(log.contains(charactercalltest::nullLine("SetCurrentAccolade"))) << log.dump();
}

TEST_F(AccoladeAndStatsCallsTest, PlayersRollDiceButPrintNoStatistics) {
  rpctest::expectAdmission({
      admission<SetCurrentAccolade>(rpctest::sendCall<SetCurrentAccolade>(accolade.get()), true, true, false),
      admission<ClearCurrentAccolade>(rpctest::sendCall<ClearCurrentAccolade>(), true, true, false),
      admission<DoDiceRoll>(rpctest::sendCall<DoDiceRoll>(1, 6), true, true, false),
      admission<ReportTraitor>(rpctest::sendCall<ReportTraitor>("a", "b"), true, true, false),
      admission<SetCharacterDeclension>(rpctest::sendCall<SetCharacterDeclension>(1), true, true, false),
      admission<PrintPVPStats>(rpctest::sendCall<PrintPVPStats>(), false, true, false),
      admission<PrintPVEStats>(rpctest::sendCall<PrintPVEStats>(), false, true, false),
      admission<PrintDuelStats>(rpctest::sendCall<PrintDuelStats>(), false, true, false),
      admission<PrintSkirmishStats>(rpctest::sendCall<PrintSkirmishStats>(), false, true, false),
      admission<PreChangeStat>(rpctest::sendCall<PreChangeStat>("a", qenStatEnums::STAT_TYPE_PVP, 0, 0, 1, 0), false,
                               true, false),
      admission<ClearReportTraitorTimer>(rpctest::sendCall<ClearReportTraitorTimer>("a"), false, true, false),
      admission<ClearReportTraitorReceiveTimer>(rpctest::sendCall<ClearReportTraitorReceiveTimer>("a"), false, true,
                                                false),
      admission<UpdateNationalFactionReputationMission>(
          rpctest::sendCall<UpdateNationalFactionReputationMission>(qenEnums::FR_HATED), false, true, false),
      admission<UpdateNationalFactionReputationChat>(
          rpctest::sendCall<UpdateNationalFactionReputationChat>(qenEnums::FR_HATED), false, true, false),
  });
}

TEST_F(AccoladeAndStatsCallsTest, WithoutAContextTheReputationNoticesDoNotLeave) {
  UpdateNationalFactionReputationMission{}(qenEnums::FR_LIKED);
  UpdateNationalFactionReputationChat{}(qenEnums::FR_LIKED);
  EXPECT_EQ(rpctest::sentCount(), 0u);
  for (const char* name : {"UpdateNationalFactionReputationMission", "UpdateNationalFactionReputationChat"})
    EXPECT_TRUE(log.contains(std::string("CGeneratedRpc: Server-only RPC calls must have a context. ") + name + "."))
        << log.dump();
}
