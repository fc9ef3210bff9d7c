// Who is online and who looks for a group: the requests and the two listings that answer them.
#include <gtest/gtest.h>

#include "RPCs/social/WhoCalls.h"
#include "RpcCallTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using rpctest::admission;
using rpctest::callHeader;
using rpctest::expectRoundTripTagged;
using rpctest::hexBytes;

namespace whoCallsTest {
int g_whoReceivedCount = -1;
int g_whoReceivedLimit = -1;
bool g_whoReceivedOverLimit = false;

class WhoCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    who = qenWhoInfoList::_instantiateRef();
    who->setSystem(true);
    who->setTotal(2);
    who->setNation(qenEnums::SPAIN);
    who->addToNationTally(qenEnums::ENGLAND, 1);
    who->addToNationTally(qenEnums::PIRATE, 4);
    igSmartPointer<qenWhoInfo> anne = qenWhoInfo::_instantiateRef();
    anne->initialize("Anne Bonny", "loc_tortuga", qenEnums::PIRATE);
    who->append(anne.get());
    igSmartPointer<qenWhoInfo> hidden = qenWhoInfo::_instantiateRef();
    hidden->initialize("Hidden", "", qenEnums::UNKNOWN_NATION);
    who->append(hidden.get());
    noWho = qenWhoInfoList::_instantiateRef();

    lfg = qenLFGWhoInfoList::_instantiateRef();
    igSmartPointer<qenLFGWhoInfo> mary = qenLFGWhoInfo::_instantiateRef();
    mary->setName("Mary Read");
    mary->setLevel(42);
    mary->setCareer(qenEnums::CAREER_PRIVATEER);
    mary->setLocationKey("loc_nassau");
    mary->setComment("LF crew");
    lfg->append(mary.get());
    igSmartPointer<qenLFGWhoInfo> blank = qenLFGWhoInfo::_instantiateRef();
    lfg->append(blank.get());
    noLfg = qenLFGWhoInfoList::_instantiateRef();
  }
  void TearDown() override { fptr_DisplayLFGPlayersClient = nullptr; }

  igSmartPointer<qenWhoInfoList> who, noWho;
  igSmartPointer<qenLFGWhoInfoList> lfg, noLfg;
};

TEST_F(WhoCallsTest, EveryCallIsRegisteredAsItsTableSays) {
  const int H = qenEnums::Chat, C = qenEnums::Client;
  rpctest::expectTableMatches(
      {
          {"Who", 0x0AED5C93, H, false, "", "GeneralRead"},
          {"WhoCount", 0x458CED3E, H, false, "", "GeneralRead"},
          {"SystemWho", 0x7701C18E, H, false, "", "GeneralRead"},
          {"SystemWhoCount", 0xEA24C790, H, false, "", "GeneralRead"},
          {"LookingForGroup", 0xFC7FB273, H, false, "bool", "Normal"},
          {"SetLFGComment", 0x35EF19D5, H, false, "string &", "Normal"},
          {"DisplayLFGPlayers", 0x8947DC64, H, false, "int32, int32", "Normal"},
          {"WhoListReceived", 0x96863423, C, false, "qenWhoInfoListRef", ""},
          {"DisplayLFGPlayersClient", 0xF169A369, C, false, "qenLFGWhoInfoListRef, int32, bool", ""},
      },
      kWhoCallIds);
}

TEST_F(WhoCallsTest, EmptyListingsAreTheirOwnFieldsAndACountOfZero) {
  EXPECT_EQ(hexBytes(rpctest::sendCall<Who>()), callHeader(0x0AED5C93));
  // Not a system list, total 0, no nation, four empty tallies, no entries.
  std::string noTallies;
  for (int i = 0; i < 16; ++i) noTallies += " 00";
  EXPECT_EQ(hexBytes(rpctest::sendCall<WhoListReceived>(noWho.get())),
            callHeader(0x96863423) + " 00 00 00 00 00 FF FF FF FF" + noTallies + " 00 00");
  EXPECT_EQ(hexBytes(rpctest::sendCall<DisplayLFGPlayersClient>(noLfg.get(), 20, true)),
            callHeader(0xF169A369) + " 00 00 14 00 00 00 01");
}

TEST_F(WhoCallsTest, EveryCallCarriesItsValuesToItsSlot) {
  expectRoundTripTagged<Who>();
  expectRoundTripTagged<WhoCount>();
  expectRoundTripTagged<SystemWho>();
  expectRoundTripTagged<SystemWhoCount>();
  expectRoundTripTagged<LookingForGroup>(true);
  expectRoundTripTagged<LookingForGroup>(false);
  expectRoundTripTagged<SetLFGComment>("LF crew for Tortuga run");
  expectRoundTripTagged<SetLFGComment>("");
  expectRoundTripTagged<DisplayLFGPlayers>(1, 50);
  expectRoundTripTagged<WhoListReceived>(who.get());
  // An empty list arrives as an empty list, never as none ("null" would differ).
  expectRoundTripTagged<WhoListReceived>(noWho.get());
  expectRoundTripTagged<DisplayLFGPlayersClient>(lfg.get(), 100, false);
  expectRoundTripTagged<DisplayLFGPlayersClient>(noLfg.get(), 0, true);
}

TEST_F(WhoCallsTest, TheLimitAndTheFlagAreReadAfterTheWholeList) {
  fptr_DisplayLFGPlayersClient = [](qenContextObj*, igSmartPointer<qenLFGWhoInfoList> list, int32_t limit,
                                    bool overLimit) {
    g_whoReceivedCount = list ? list->getCount() : -2;
    g_whoReceivedLimit = limit;
    g_whoReceivedOverLimit = overLimit;
  };
  CGeneratedRpc::setLocalProcessType(qenEnums::Client);
  igSmartPointer<qenContextObj> client = qenContextObj::_instantiateRef();
  rpctest::receiveOn(client.get(), rpctest::sendCall<DisplayLFGPlayersClient>(lfg.get(), 2, true));
  EXPECT_EQ(g_whoReceivedCount, 2);
  EXPECT_EQ(g_whoReceivedLimit, 2);
  EXPECT_TRUE(g_whoReceivedOverLimit);

  // A body that ends inside the list is dropped, not handed on with a wrong limit.
  g_whoReceivedCount = -1;
  const std::string whole = rpctest::sendCall<DisplayLFGPlayersClient>(lfg.get(), 2, true);
  rpctest::receiveOn(client.get(), whole.substr(0, whole.size() - 12));
  EXPECT_EQ(g_whoReceivedCount, -1);
  EXPECT_TRUE(log.contains("Malformed arguments in RPC DisplayLFGPlayersClient; the call is dropped.")) << log.dump();
}

TEST_F(WhoCallsTest, EachCallRunsOnlyWhereItsSenderMayCallIt) {
  rpctest::expectAdmission({
      // A privilege the plain context does not grant.
      admission<Who>(rpctest::sendCall<Who>(), false, true, false),
      admission<SystemWhoCount>(rpctest::sendCall<SystemWhoCount>(), false, true, false),
      admission<LookingForGroup>(rpctest::sendCall<LookingForGroup>(true), true, true, false),
      admission<DisplayLFGPlayers>(rpctest::sendCall<DisplayLFGPlayers>(1, 50), true, true, false),
      admission<WhoListReceived>(rpctest::sendCall<WhoListReceived>(who.get()), true, true, true),
  });
}

}  // namespace whoCallsTest
