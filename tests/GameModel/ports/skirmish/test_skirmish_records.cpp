// The skirmish settings and entry limits as an encounter's set-up carries them: their packed
// forms, the clone id reserved on the first pack and the ignore list appended to on a read.
#include <cstdint>
#include <string>

#include "GameModel/ports/skirmish/qenSkirmishEntryRestrictions.h"
#include "GameModel/ports/skirmish/qenSkirmishParameters.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace skirmishRecordsTest {

using SkirmishRecords = GameModelTest;

TEST_F(SkirmishRecords, ParametersReserveACloneIdOnTheirFirstPackAndReadBackEveryField) {
  addClass(330, qenSkirmishParameters::getClassTypeSafe());
  igSmartPointer<qenSkirmishParameters> params = qenSkirmishParameters::_instantiateRef();
  params->setBattleType(AVATAR_DUEL);
  params->setEncounter("Arena");
  params->setLobbyName("Friday");
  params->setEnableRespawn(true);
  params->setRespawnTimer(30);
  EXPECT_EQ(params->getCloneId(), -1);

  CPackedData first;
  params->pack(&first);
  const int32_t reserved = params->getCloneId();
  EXPECT_NE(reserved, -1);
  CPackedData second;
  params->pack(&second);
  EXPECT_EQ(params->getCloneId(), reserved) << "reserved once";
  EXPECT_EQ(bytesOf(first), bytesOf(second));

  igSmartPointer<qenSkirmishParameters> back = qenSkirmishParameters::_instantiateRef();
  CPackedData in(first.data(), static_cast<int>(first.size()));
  back->unpack(&in);
  EXPECT_FALSE(in.getReadErrorFlag());
  EXPECT_EQ(back->getBattleType(), AVATAR_DUEL);
  EXPECT_STREQ(back->getEncounter(), "Arena");
  EXPECT_STREQ(back->getLobbyName(), "Friday");
  EXPECT_TRUE(back->getEnableRespawn());
  EXPECT_EQ(back->getRespawnTimer(), 30u);
  EXPECT_EQ(back->getCloneId(), reserved);
}

TEST_F(SkirmishRecords, ParametersOfAClassOutsideTheTableKeepNoCloneId) {
  igSmartPointer<qenSkirmishParameters> params = qenSkirmishParameters::_instantiateRef();
  CPackedData out;
  params->pack(&out);
  EXPECT_EQ(params->getCloneId(), -1);
}

TEST_F(SkirmishRecords, RestrictionsCarryTheirIgnoreListAfterTheFieldsAndAReadAppendsToIt) {
  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged ? "tagged" : "untagged");
    igSmartPointer<qenSkirmishEntryRestrictions> source = qenSkirmishEntryRestrictions::_instantiateRef();
    source->setMaxCharLevel(30);
    source->setMinShipSize(qenEnums::MEDIUM);
    for (int32_t id : {5, 6, 7}) source->getIgnoreList()->append(id);
    CPackedData out;
    out.setDebug(tagged);
    source->pack(&out);

    // The fields as a twin without ignored players writes them (its zero count dropped), then
    // the count ('d') and each id ('e').
    igSmartPointer<qenSkirmishEntryRestrictions> twin = qenSkirmishEntryRestrictions::_instantiateRef();
    twin->setMaxCharLevel(30);
    twin->setMinShipSize(qenEnums::MEDIUM);
    CPackedData plain;
    plain.setDebug(tagged);
    twin->pack(&plain);
    std::string expected = bytesOf(plain);
    expected.resize(expected.size() - (tagged ? 3 : 2));
    CPackedData list;
    list.setDebug(tagged);
    list.PutUint16(3);
    for (int32_t id : {5, 6, 7}) list.PutInt32(id);
    EXPECT_EQ(bytesOf(out), expected + bytesOf(list).substr(1));

    igSmartPointer<qenSkirmishEntryRestrictions> target = qenSkirmishEntryRestrictions::_instantiateRef();
    target->getIgnoreList()->append(1);
    target->getIgnoreList()->append(2);
    CPackedData in(out.data(), static_cast<int>(out.size()));
    target->unpack(&in);
    EXPECT_FALSE(in.getReadErrorFlag());
    EXPECT_EQ(target->getMaxCharLevel(), 30);
    EXPECT_EQ(target->getMinShipSize(), qenEnums::MEDIUM);
    ASSERT_EQ(target->getIgnoreList()->getCount(), 5);
    EXPECT_EQ(target->getIgnoreList()->get(4), 7);
  }
}

TEST_F(SkirmishRecords, AnIgnoreCountLongerThanThePacketStopsAtItsEnd) {
  igSmartPointer<qenSkirmishEntryRestrictions> source = qenSkirmishEntryRestrictions::_instantiateRef();
  source->getIgnoreList()->append(9);
  CPackedData out;
  source->pack(&out);
  std::string bytes = bytesOf(out);
  // The count sits before the one id: claim 60000 ids.
  const size_t countAt = bytes.size() - 4 - 2;
  bytes[countAt] = static_cast<char>(60000 & 0xFF);
  bytes[countAt + 1] = static_cast<char>(60000 >> 8);
  igSmartPointer<qenSkirmishEntryRestrictions> target = qenSkirmishEntryRestrictions::_instantiateRef();
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  target->unpack(&in);
  ASSERT_EQ(target->getIgnoreList()->getCount(), 1);
  EXPECT_EQ(target->getIgnoreList()->get(0), 9);
}

TEST_F(SkirmishRecords, AnIgnoreListTooLongToCountIsCutWithAnAssert) {
  igSmartPointer<qenSkirmishEntryRestrictions> source = qenSkirmishEntryRestrictions::_instantiateRef();
  source->getIgnoreList()->setCount(70000, 3);
  CPackedData out;
  source->pack(&out);
  EXPECT_TRUE(log.contains("Too many ignored players in qenSkirmishEntryRestrictions::pack(); will be truncated"))
      << log.dump();
  igSmartPointer<qenSkirmishEntryRestrictions> target = qenSkirmishEntryRestrictions::_instantiateRef();
  CPackedData in(out.data(), static_cast<int>(out.size()));
  target->unpack(&in);
  EXPECT_FALSE(in.getReadErrorFlag());
  EXPECT_EQ(target->getIgnoreList()->getCount(), 65535);
}

}  // namespace skirmishRecordsTest
