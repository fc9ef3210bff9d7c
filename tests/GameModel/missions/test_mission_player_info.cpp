// The mission servers' operations state and their report records: defaults, the exact packed
// bytes of the records and their lists, and reading them back.
#include <string>

#include "GameModel/missions/qenMissionPlayerInfo.h"
#include "tests/GameModel/missions/MissionTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using missionTest::MissionTest;

namespace missionPlayerInfoTest {

class MissionPlayerInfoTest : public MissionTest {};

// The bytes a buffer holds after its header byte (0: no type tags).
template <class T>
std::string packed(const T* object) {
  CPackedData data;
  object->pack(&data);
  EXPECT_EQ(data.data()[0], '\0');
  return std::string(data.data() + 1, data.size() - 1);
}

// `object` read from `bytes` behind a plain header, which it must consume exactly.
template <class T>
void readInto(T* object, const std::string& bytes) {
  const std::string message = std::string(1, '\0') + bytes;
  CPackedData reader(message.data(), static_cast<int>(message.size()));
  object->unpack(&reader);
  EXPECT_EQ(reader.GetGetIndex(), reader.size());
}

const std::string kNewPlayer = std::string(
    "\x00\x00"           // name ""
    "\xff\xff\xff\xff"   // char id -1
    "\xff\xff\xff\xff"   // player id -1
    "\x00\x00"           // account ""
    "\x00"               // not an imposter
    "\xff\xff\xff\xff"   // parent id -1
    "\x00\x00"           // no zone name
    "\xff\xff\xff\xff"   // zone id -1
    "\x00\x00\x00\x00"   // address 0
    "\xff\xff\xff\xff"   // group id -1
    "\xff\xff\xff\xff",  // relog unset
    35);

const std::string kContext = std::string(
    "\x04\x03\x02\x01"  // context id
    "\x06\x05"          // connection server id, two bytes
    "\x07\x00\x00\x00"  // player id
    "\x02\x00"
    "ab"                 // account
    "\x02\x00\x00\x00"   // connection state
    "\x09\x00\x00\x00"   // socket
    "\x01\x00\x00\x0a"   // 10.0.0.1
    "\x88\x13\x00\x00"   // remote port 5000
    "\x70\x17\x00\x00",  // local port 6000
    34);

TEST_F(MissionPlayerInfoTest, ANewPlayerRecordPacksItsDefaultsFieldByField) {
  igSmartPointer<qenMissionPlayerInfo> record = qenMissionPlayerInfo::_instantiateRef();
  EXPECT_EQ(record->getZoneName(), nullptr) << "the zone name starts unset, not empty";
  EXPECT_EQ(packed(record.get()), kNewPlayer);
}

TEST_F(MissionPlayerInfoTest, AContextRecordPacksItsServerIdInTwoBytesAndReadsBack) {
  igSmartPointer<qenMPlayerContextInfo> record = qenMPlayerContextInfo::_instantiateRef();
  record->setContextId(0x01020304u);
  record->setConnServerId(0x0506);
  record->setPlayerId(7);
  record->setAccountName("ab");
  record->setConnState(2);
  record->setSocket(9);
  record->setRemoteIPAddr(0x0A000001u);
  record->setRemotePort(5000);
  record->setLocalPort(6000);
  ASSERT_EQ(packed(record.get()), kContext);

  igSmartPointer<qenMPlayerContextInfo> back = qenMPlayerContextInfo::_instantiateRef();
  readInto(back.get(), kContext);
  EXPECT_EQ(back->getContextId(), 0x01020304u);
  EXPECT_EQ(back->getConnServerId(), 0x0506);
  EXPECT_STREQ(back->getAccountName(), "ab");
  EXPECT_EQ(back->getRemoteIPAddr(), 0x0A000001u);
  EXPECT_EQ(back->getLocalPort(), 6000);
}

TEST_F(MissionPlayerInfoTest, ListsPackACountThenTheirRecordsAndReadingReplacesTheContent) {
  igSmartPointer<qenMissionPlayerInfoList> players = qenMissionPlayerInfoList::_instantiateRef();
  igSmartPointer<qenMissionPlayerInfo> named = qenMissionPlayerInfo::_instantiateRef();
  named->setName("Anne");
  named->setImposter(true);
  named->setZoneName("Tortuga");
  named->setIpValue(0xC0A80001u);
  named->setRelog(1);
  players->append(named.get());
  igSmartPointer<qenMissionPlayerInfo> blank = qenMissionPlayerInfo::_instantiateRef();
  players->append(blank.get());

  std::string expected = std::string("\x02\x00", 2);
  expected += std::string(
                  "\x04\x00"
                  "Anne",
                  6) +
              kNewPlayer.substr(2, 8) + std::string("\x00\x00\x01", 3) + kNewPlayer.substr(13, 4) +
              std::string(
                  "\x07\x00"
                  "Tortuga",
                  9) +
              kNewPlayer.substr(19, 4) + std::string("\x01\x00\xa8\xc0", 4) + kNewPlayer.substr(27, 4) +
              std::string("\x01\x00\x00\x00", 4);
  expected += kNewPlayer;
  ASSERT_EQ(packed(players.get()), expected);

  igSmartPointer<qenMissionPlayerInfoList> back = qenMissionPlayerInfoList::_instantiateRef();
  back->append(named.get());
  readInto(back.get(), expected);
  ASSERT_EQ(back->getCount(), 2);
  EXPECT_STREQ(back->get(0)->getName(), "Anne");
  EXPECT_TRUE(back->get(0)->getImposter());
  EXPECT_STREQ(back->get(0)->getZoneName(), "Tortuga");
  EXPECT_EQ(back->get(0)->getIpValue(), 0xC0A80001u);
  EXPECT_EQ(back->get(0)->getRelog(), 1);
  EXPECT_EQ(back->get(1)->getCharId(), -1);

  // An empty list is its count alone, and reading it empties a list that held records.
  igSmartPointer<qenMPlayerContextInfoList> none = qenMPlayerContextInfoList::_instantiateRef();
  EXPECT_EQ(packed(none.get()), std::string("\x00\x00", 2));
  igSmartPointer<qenMPlayerContextInfoList> filled = qenMPlayerContextInfoList::_instantiateRef();
  igSmartPointer<qenMPlayerContextInfo> context = qenMPlayerContextInfo::_instantiateRef();
  filled->append(context.get());
  readInto(filled.get(), std::string("\x00\x00", 2));
  EXPECT_EQ(filled->getCount(), 0);
}

TEST_F(MissionPlayerInfoTest, TheOperationsStateTakesLocalIdOneWithItsDisabledList) {
  qenSharedMeta* classData = addClass(170, qenMissionOpsState::getClassMetaSafe(), true);
  ASSERT_NE(classData, nullptr);
  igSmartPointer<qenMissionOpsState> state = qenMissionOpsState::_instantiateRef();
  ASSERT_NE(state->getDisabledMissions(), nullptr);
  ASSERT_EQ(state->addToDatabase(-1), ErrorCode::None);
  EXPECT_EQ(state->getLocalId(), 1);
  EXPECT_EQ(state->getId(), (int64_t{170} << 32) | 1);
}

}  // namespace missionPlayerInfoTest
