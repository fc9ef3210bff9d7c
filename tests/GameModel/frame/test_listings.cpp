// Connection validation records and the who and group-finder listings: defaults, the nation
// tally, and the packed forms.
#include <cstring>

#include "GameModel/frame/qenValidateConnectionInfo.h"
#include "GameModel/frame/qenWhoInfo.h"
#include "GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace listingsTest {

template <class T>
igSmartPointer<T> roundTrip(const T* source) {
  CPackedData packed;
  source->pack(&packed);
  CPackedData reader(packed.data(), packed.size());
  igSmartPointer<T> back = T::_instantiateRef();
  back->unpack(&reader);
  EXPECT_EQ(reader.GetGetIndex(), packed.size());
  return back;
}

TEST_F(GameModelTest, ConnectionRecordDefaultsAndRoundTrip) {
  igSmartPointer<qenValidateConnectionInfo> blank = qenValidateConnectionInfo::_instantiateRef();
  EXPECT_EQ(blank->getConnState(), -1);
  EXPECT_EQ(blank->getClientID(), -1);
  EXPECT_EQ(blank->getPlayerID(), -1);
  EXPECT_EQ(blank->getCharacterID(), -1);
  EXPECT_STREQ(blank->getRemoteIPAddr(), "");
  EXPECT_EQ(blank->getSocket(), 0);
  EXPECT_EQ(blank->getCreationDate(), 0);
  EXPECT_EQ(blank->getContextPtr(), 0u);
  EXPECT_FALSE(blank->getRemove());
  EXPECT_FALSE(blank->getKnownByLoginServer());

  igSmartPointer<qenValidateConnectionInfo> info = qenValidateConnectionInfo::_instantiateRef();
  info->setConnState(3);
  info->setSocket(17);
  info->setRemoteIPAddr("10.1.2.3");
  info->setRemotePort(40001);
  info->setLocalPort(7777);
  info->setCreationDate(0x123456789ALL);
  info->setClientStatus(10);
  info->setRemove(true);
  info->setZombie(true);
  info->setClientID(12);
  info->setContextPtr(0xDEADBEEFu);
  info->setPlayerID(555);
  info->setCharacterID(556);
  info->setPuid(-0x7000000000000001LL);
  info->setKnownByLoginServer(true);
  igSmartPointer<qenValidateConnectionInfo> back = roundTrip(info.get());
  EXPECT_EQ(back->getConnState(), 3);
  EXPECT_EQ(back->getSocket(), 17);
  EXPECT_STREQ(back->getRemoteIPAddr(), "10.1.2.3");
  EXPECT_EQ(back->getRemotePort(), 40001);
  EXPECT_EQ(back->getLocalPort(), 7777);
  EXPECT_EQ(back->getCreationDate(), 0x123456789ALL);
  EXPECT_EQ(back->getClientStatus(), 10);
  EXPECT_TRUE(back->getRemove());
  EXPECT_TRUE(back->getZombie());
  EXPECT_EQ(back->getClientID(), 12);
  EXPECT_EQ(back->getContextPtr(), 0xDEADBEEFu);
  EXPECT_EQ(back->getPlayerID(), 555);
  EXPECT_EQ(back->getCharacterID(), 556);
  EXPECT_EQ(back->getPuid(), -0x7000000000000001LL);
  EXPECT_TRUE(back->getKnownByLoginServer());
}

TEST_F(GameModelTest, ConnectionListKeepsOrderAndStatusNamesCoverEveryValue) {
  igSmartPointer<qenValidateConnectionInfoList> list = qenValidateConnectionInfoList::_instantiateRef();
  for (int socket : {5, 6, 7}) {
    igSmartPointer<qenValidateConnectionInfo> info = qenValidateConnectionInfo::_instantiateRef();
    info->setSocket(socket);
    list->append(info.get());
  }
  igSmartPointer<qenValidateConnectionInfoList> back = roundTrip(list.get());
  ASSERT_EQ(back->getCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(back->get(i)->getSocket(), 5 + i);

  const struct {
    int status;
    const char* name;
  } names[] = {{0, "ClientUnknown"},        {4, "ClientCharacterSelection"},
               {7, "ClientMissionDefunct"}, {10, "ClientReady"},
               {11, "**UNKNOWN**"},         {-1, "**UNKNOWN**"}};
  for (const auto& n : names) EXPECT_STREQ(qenValidateConnectionInfo::getClientStatusName(n.status), n.name);
}

TEST_F(GameModelTest, WhoListTalliesOnlyThePlayerNations) {
  igSmartPointer<qenWhoInfoList> list = qenWhoInfoList::_instantiateRef();
  EXPECT_EQ(list->getTallyCount(), 4);
  EXPECT_EQ(list->getTotal(), 0);
  EXPECT_EQ(list->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_FALSE(list->getSystem());
  EXPECT_EQ(list->getCount(), 0);
  for (auto nation : {qenEnums::ENGLAND, qenEnums::SPAIN, qenEnums::FRANCE, qenEnums::PIRATE})
    EXPECT_EQ(list->getNationTally(nation), 0);

  list->addToNationTally(qenEnums::FRANCE, 3);
  list->addToNationTally(qenEnums::FRANCE, 3);
  list->addToNationTally(qenEnums::PIRATE, 1);
  // Nations without a tally: ignored and logged, never written beside the array.
  list->addToNationTally(qenEnums::DUTCH, 50);
  list->addToNationTally(qenEnums::UNKNOWN_NATION, 50);
  EXPECT_EQ(LogCapture::count(LogSevError), 2);
  EXPECT_EQ(list->getNationTally(qenEnums::FRANCE), 6);
  EXPECT_EQ(list->getNationTally(qenEnums::PIRATE), 1);
  EXPECT_EQ(list->getNationTally(qenEnums::ENGLAND), 0);
  EXPECT_EQ(list->getNationTally(qenEnums::DUTCH), 0);
  EXPECT_EQ(list->getNationTally(qenEnums::UNKNOWN_NATION), 0);

  igSmartPointer<qenWhoInfo> entry = qenWhoInfo::_instantiateRef();
  list->append(entry.get());
  list->setTotal(9);
  list->clear();
  for (auto nation : {qenEnums::ENGLAND, qenEnums::SPAIN, qenEnums::FRANCE, qenEnums::PIRATE})
    EXPECT_EQ(list->getNationTally(nation), 0);
  EXPECT_EQ(list->getCount(), 1);
  EXPECT_EQ(list->getTotal(), 9);
}

TEST_F(GameModelTest, WhoListPacksHeadTallyAsOneBlockAndEntries) {
  igSmartPointer<qenWhoInfoList> list = qenWhoInfoList::_instantiateRef();
  list->setSystem(true);
  list->setTotal(2);
  list->setNation(qenEnums::SPAIN);
  list->addToNationTally(qenEnums::ENGLAND, 1);
  list->addToNationTally(qenEnums::PIRATE, 4);
  const struct {
    const char* name;
    const char* location;
    qenEnums::Nation nation;
  } entries[] = {{"Anne Bonny", "loc_tortuga", qenEnums::PIRATE}, {"Hidden", "loc_havana", qenEnums::UNKNOWN_NATION}};
  for (const auto& e : entries) {
    igSmartPointer<qenWhoInfo> info = qenWhoInfo::_instantiateRef();
    info->initialize(e.name, e.location, e.nation);
    list->append(info.get());
  }
  CPackedData packed;
  list->pack(&packed);

  CPackedData expected;
  const bool system = true;
  const int32_t total = 2;
  const int32_t nation = qenEnums::SPAIN;
  const int32_t tally[4] = {1, 0, 0, 4};
  expected.PutData(&system, 1);
  expected.PutData(&total, 4);
  expected.PutData(&nation, 4);
  expected.PutData(tally, 16);
  expected.PutUint16(2);
  for (const auto& e : entries) {
    const int32_t n = e.nation;
    expected.PutString(e.name);
    expected.PutString(e.location);
    expected.PutData(&n, 4);
  }
  EXPECT_EQ(bytesOf(packed), bytesOf(expected));

  CPackedData reader(packed.data(), packed.size());
  igSmartPointer<qenWhoInfoList> back = qenWhoInfoList::_instantiateRef();
  back->unpack(&reader);
  EXPECT_TRUE(back->getSystem());
  EXPECT_EQ(back->getNation(), qenEnums::SPAIN);
  EXPECT_EQ(back->getNationTally(qenEnums::PIRATE), 4);
  EXPECT_EQ(back->getNationTally(qenEnums::ENGLAND), 1);
  ASSERT_EQ(back->getCount(), 2);
  EXPECT_STREQ(back->get(0)->getFullName(), "Anne Bonny");
  EXPECT_STREQ(back->get(1)->getLocationKey(), "loc_havana");
  EXPECT_EQ(back->get(1)->getNation(), qenEnums::UNKNOWN_NATION);
}

TEST_F(GameModelTest, GroupFinderEntriesDefaultAndRoundTrip) {
  igSmartPointer<qenLFGWhoInfo> blank = qenLFGWhoInfo::_instantiateRef();
  EXPECT_EQ(blank->getCareer(), qenEnums::CAREER_UNKNOWN);
  EXPECT_EQ(blank->getLevel(), 0);
  EXPECT_STREQ(blank->getComment(), "");

  igSmartPointer<qenLFGWhoInfoList> list = qenLFGWhoInfoList::_instantiateRef();
  igSmartPointer<qenLFGWhoInfo> entry = qenLFGWhoInfo::_instantiateRef();
  entry->setName("Mary Read");
  entry->setLevel(42);
  entry->setCareer(qenEnums::CAREER_PRIVATEER);
  entry->setLocationKey("loc_nassau");
  entry->setComment("LF crew");
  list->append(entry.get());
  igSmartPointer<qenLFGWhoInfoList> back = roundTrip(list.get());
  ASSERT_EQ(back->getCount(), 1);
  EXPECT_STREQ(back->get(0)->getName(), "Mary Read");
  EXPECT_EQ(back->get(0)->getLevel(), 42);
  EXPECT_EQ(back->get(0)->getCareer(), qenEnums::CAREER_PRIVATEER);
  EXPECT_STREQ(back->get(0)->getComment(), "LF crew");
}

}  // namespace listingsTest
