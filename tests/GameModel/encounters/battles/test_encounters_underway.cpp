// The records of running encounters: their classes, which of them keep persistent ids, their
// defaults, the kill count, the tracking look-ups and the keyed lists of ad hoc and skirmish
// underways.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/battles/qenEncounterUnderway.h"
#include "BaseKit/data/qenPackedObject.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace encountersUnderwayTest {

const std::string ref = ":igObjectRefMetaField";
const std::string s = ":igStringMetaField";
const std::string i = ":igIntMetaField";
const std::string l = ":igLongMetaField";
const std::string b = ":igBoolMetaField";

TEST(EncountersUnderwayRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenUnderwayStrategy::getClassMetaSafe, "qenUnderwayStrategy", "igObject", true, {}},
      {&qenEncounterUnderway::getClassMetaSafe,
       "qenEncounterUnderway",
       "qenSharedObject",
       false,
       {"_underwayType:igEnumMetaField", "_zoneName" + s, "_zoneID" + i, "_targetID" + l, "_lastEmptyDate" + l,
        "_landmarkName" + s, "_trackingIndex" + i, "_isBlocking" + b, "_participants" + ref, "_underwayStrategy" + ref,
        "_zoneContext" + ref, "_aisKilled" + i}},
      {&qenAdHocEncUnderway::getClassMetaSafe,
       "qenAdHocEncUnderway",
       "qenEncounterUnderway",
       false,
       {"_adHocInfo" + ref}},
      {&qenSkirmishEncUnderway::getClassMetaSafe,
       "qenSkirmishEncUnderway",
       "qenEncounterUnderway",
       false,
       {"_skirmishInfo" + ref, "_createTime" + l, "_skirmishParams" + ref}},
      {&qenSkirmishInfo::getClassMetaSafe,
       "qenSkirmishInfo",
       "qenSharedObject",
       false,
       {"_encounter" + s, "_skirmishSides" + ref, "_encounterInst" + i, "_underwayID" + l, "_tweaker" + ref,
        "_active" + b}},
      {&qenEncounterTracking::getClassMetaSafe,
       "qenEncounterTracking",
       "qenSharedObject",
       false,
       {"_encounterName" + s, "_encounterTag" + s, "_encounterIndex" + i, "_underwayID" + l, "_isPvETracking" + b,
        "_playerSidePvE" + s, "_complete" + b, "_forfeit" + b, "_tweaker" + ref}},
      {&qenAllEncountersUnderway::getClassMetaSafe, "qenAllEncountersUnderway", "qenSharedStupidObjectList", false, {}},
      {&qenEncounterTrackingList::getClassMetaSafe, "qenEncounterTrackingList", "qenSharedStupidObjectList", false, {}},
      {&qenAdHocEncUnderwayList::getClassMetaSafe, "qenAdHocEncUnderwayList", "igObjectList", false, {}},
      {&qenSkirmishEncUnderwayList::getClassMetaSafe, "qenSkirmishEncUnderwayList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  // Serialised "no": never stored, never packed.
  for (const auto& [meta, field] :
       std::vector<std::pair<igMetaGetterFn, const char*>>{{&qenSkirmishInfo::getClassMetaSafe, "_skirmishSides"},
                                                           {&qenSkirmishInfo::getClassMetaSafe, "_encounterInst"},
                                                           {&qenSkirmishInfo::getClassMetaSafe, "_tweaker"},
                                                           {&qenEncounterTracking::getClassMetaSafe, "_tweaker"}}) {
    EXPECT_FALSE(meta()->getMetaField(field)->isPersistent()) << field;
  }
}

class EncountersUnderway : public GameModelTest {};

// Only the base record keeps its ids across restarts; every field replicates.
TEST_F(EncountersUnderway, OnlyTheBaseRecordUsesPersistentIds) {
  qenSharedMeta* base = addClass(385, qenEncounterUnderway::getClassMetaSafe());
  qenSharedMeta* adHoc = addClass(386, qenAdHocEncUnderway::getClassMetaSafe());
  qenSharedMeta* skirmish = addClass(387, qenSkirmishEncUnderway::getClassMetaSafe());
  qenSharedMeta* tracking = addClass(388, qenEncounterTracking::getClassMetaSafe());
  ASSERT_NE(base, nullptr);
  ASSERT_NE(adHoc, nullptr);
  ASSERT_NE(skirmish, nullptr);
  ASSERT_NE(tracking, nullptr);
  EXPECT_TRUE(base->getUsePersistentIds());
  EXPECT_FALSE(adHoc->getUsePersistentIds());
  EXPECT_FALSE(skirmish->getUsePersistentIds());
  EXPECT_FALSE(tracking->getUsePersistentIds());
  const std::vector<std::string> adHocFields = replicatedFieldsOf(adHoc);
  ASSERT_FALSE(adHocFields.empty());
  EXPECT_EQ(adHocFields.back().substr(0, 10), "_adHocInfo");
  // The tweaker is never stored, so it never travels either.
  EXPECT_EQ(replicatedFieldsOf(tracking),
            (std::vector<std::string>{"_encounterName 1 1 1", "_encounterTag 1 1 1", "_encounterIndex 1 1 1",
                                      "_underwayID 1 1 1", "_isPvETracking 1 1 1", "_playerSidePvE 1 1 1",
                                      "_complete 1 1 1", "_forfeit 1 1 1"}));
}

TEST_F(EncountersUnderway, FreshRecordsHoldTheirDefaults) {
  igSmartPointer<qenEncounterUnderway> underway = qenEncounterUnderway::_instantiateRef();
  EXPECT_EQ(underway->getUnderwayType(), UNDERWAY_MISSION);
  EXPECT_EQ(underway->getZoneID(), -1);
  EXPECT_EQ(underway->getTargetID(), -1);
  EXPECT_EQ(underway->getLastEmptyDate(), 0);
  EXPECT_EQ(underway->getTrackingIndex(), -1);
  EXPECT_FALSE(underway->getIsBlocking());
  EXPECT_NE(underway->getParticipants(), nullptr);
  EXPECT_EQ(underway->getUnderwayStrategy(), nullptr);
  EXPECT_EQ(underway->getZoneContext(), nullptr);
  EXPECT_EQ(getUNDERWAY_TYPEMetaEnum()->getEnumName(UNDERWAY_SKIRMISH), std::string("UNDERWAY_SKIRMISH"));

  igSmartPointer<qenAdHocEncUnderway> adHoc = qenAdHocEncUnderway::_instantiateRef();
  EXPECT_NE(adHoc->getAdHocInfo(), nullptr);
  igSmartPointer<qenSkirmishEncUnderway> skirmish = qenSkirmishEncUnderway::_instantiateRef();
  ASSERT_NE(skirmish->getSkirmishInfo(), nullptr);
  EXPECT_EQ(skirmish->getSkirmishParams(), nullptr);
  EXPECT_EQ(skirmish->getSkirmishInfo()->getUnderwayID(), -1);
  EXPECT_EQ(skirmish->getSkirmishInfo()->getEncounterInst(), -1);
  EXPECT_NE(skirmish->getSkirmishInfo()->getSkirmishSides(), nullptr);

  igSmartPointer<qenEncounterTracking> tracking = qenEncounterTracking::_instantiateRef();
  EXPECT_EQ(tracking->getUnderwayID(), -1);
  EXPECT_EQ(tracking->getEncounterIndex(), 0);
  EXPECT_FALSE(tracking->getComplete());
  EXPECT_FALSE(tracking->getForfeit());
  EXPECT_EQ(tracking->getTweaker(), nullptr);

  igSmartPointer<qenAllEncountersUnderway> all = qenAllEncountersUnderway::_instantiateRef();
  EXPECT_EQ(all->getSuggestedLocalId(), 1);
}

TEST_F(EncountersUnderway, OnlyCountedKillsAddUp) {
  igSmartPointer<qenEncounterUnderway> underway = qenEncounterUnderway::_instantiateRef();
  underway->incrementKillCount(false);
  EXPECT_EQ(underway->getAisKilled(), 0);
  for (int n = 0; n < 3; ++n) underway->incrementKillCount(true);
  underway->incrementKillCount(false);
  EXPECT_EQ(underway->getAisKilled(), 3);
}

TEST_F(EncountersUnderway, TrackingRecordsAreFoundByTagAndIndexInListOrder) {
  igSmartPointer<qenEncounterTrackingList> list = qenEncounterTrackingList::_instantiateRef();
  EXPECT_EQ(list->findByTag("north"), nullptr);
  EXPECT_EQ(list->findByIndex(0), nullptr);
  std::vector<igSmartPointer<qenEncounterTracking>> records;
  for (const auto& [tag, index] : std::vector<std::pair<const char*, int>>{{"North", 4}, {"south", 7}, {"NORTH", 7}}) {
    records.push_back(qenEncounterTracking::_instantiateRef());
    records.back()->setEncounterTag(tag);
    records.back()->setEncounterIndex(index);
    list->append(records.back().get(), true);
  }
  EXPECT_EQ(list->findByTag("north"), records[0].get());
  EXPECT_EQ(list->findByTag("SOUTH"), records[1].get());
  EXPECT_EQ(list->findByTag("east"), nullptr);
  EXPECT_EQ(list->findByTag(nullptr), nullptr);
  EXPECT_EQ(list->findByIndex(7), records[1].get());
  EXPECT_EQ(list->findByIndex(5), nullptr);
}

TEST_F(EncountersUnderway, TrackingInstanceIsItsOwnLocalId) {
  addClass(389, qenEncounterTracking::getClassMetaSafe());
  igSmartPointer<qenEncounterTracking> tracking = qenEncounterTracking::_instantiateRef();
  tracking->setLocalId(42);
  EXPECT_EQ(tracking->getId(), qenSharedObject::makeId(389, 42));
  EXPECT_EQ(tracking->getEncounterInst(), 42);
}

// Keys compare as signed numbers: -5 stays ahead of 3, and -1 ahead of everything else.
TEST_F(EncountersUnderway, KeyedListsOrderSignedKeys) {
  auto* key = static_cast<igLongMetaField*>(qenEncounterUnderway::getClassMetaSafe()->getMetaField("_targetID"));
  ASSERT_NE(key, nullptr);
  igSmartPointer<qenAdHocEncUnderwayList> list = qenAdHocEncUnderwayList::_instantiateRef();
  std::vector<igSmartPointer<qenAdHocEncUnderway>> made;
  for (int64_t target : {int64_t{3}, int64_t{-5}, int64_t{1} << 40, int64_t{-1}}) {
    made.push_back(qenAdHocEncUnderway::_instantiateRef());
    made.back()->setTargetID(target);
    list->insertByKey(key, made.back().get());
  }
  std::vector<int64_t> order;
  for (int n = 0; n < list->getCount(); ++n) order.push_back(list->get(n)->getTargetID());
  EXPECT_EQ(order, (std::vector<int64_t>{-5, -1, 3, int64_t{1} << 40}));
  EXPECT_EQ(list->findByKey(key, -5), made[1].get());
  EXPECT_EQ(list->findByKey(key, 2), nullptr);
  list->removeByKey(key, -1);
  EXPECT_EQ(list->getCount(), 3);
}

TEST_F(EncountersUnderway, SkirmishUnderwayIsFoundByItsPlayers) {
  igSmartPointer<qenSkirmishEncUnderwayList> list = qenSkirmishEncUnderwayList::_instantiateRef();
  EXPECT_EQ(list->findUnderwayFromCharId(77), nullptr);
  std::vector<igSmartPointer<qenSkirmishEncUnderway>> made;
  for (int64_t character : {int64_t{11}, int64_t{77}, int64_t{77}}) {
    made.push_back(qenSkirmishEncUnderway::_instantiateRef());
    igSmartPointer<qenSkirmishBattleSide> side = qenSkirmishBattleSide::_instantiateRef();
    igSmartPointer<qenPlayerLocationMapping> player = qenPlayerLocationMapping::_instantiateRef();
    player->setCharacterID(character);
    side->getPlayers()->append(player.get());
    made.back()->getSkirmishInfo()->getSkirmishSides()->append(side.get(), true);
    list->append(made.back().get());
  }
  EXPECT_EQ(list->findUnderwayFromCharId(77), made[1].get());
  EXPECT_EQ(list->findUnderwayFromCharId(11), made[0].get());
  EXPECT_EQ(list->findUnderwayFromCharId(12), nullptr);
}

// The stored fields, a 16-bit team count (tagged 'd' in a typed packet) and each team's own
// packing; reading appends to the teams already held and leaves the unstored fields alone.
TEST_F(EncountersUnderway, SkirmishRecordPacksItsFieldsThenItsTeams) {
  for (bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "typed" : "untyped");
    igSmartPointer<qenSkirmishInfo> info = qenSkirmishInfo::_instantiateRef();
    info->setEncounter("Reef");
    info->setUnderwayID(int64_t{9} << 33);
    info->setActive(true);
    info->setEncounterInst(12);
    for (qenSkirmishSide team : {SKIRMISH_SIDE_RED, SKIRMISH_SIDE_BLUE}) {
      igSmartPointer<qenSkirmishBattleSide> side = qenSkirmishBattleSide::_instantiateRef();
      side->setSkirmishSide(team);
      info->getSkirmishSides()->append(side.get(), true);
    }
    CPackedData packet;
    packet.setDebug(typed);
    info->pack(&packet);

    CPackedData expected;
    expected.setDebug(typed);
    packOdlObject(info.get(), &expected, nullptr);
    const uint32_t fieldsEnd = expected.size();
    expected.PutInt16(2);
    for (int n = 0; n < 2; ++n) info->getSkirmishSides()->get(n)->pack(&expected);
    EXPECT_EQ(bytesOf(packet), bytesOf(expected));
    if (typed) EXPECT_EQ(packet.data()[fieldsEnd], 'd');
    EXPECT_EQ(std::string(packet.data() + fieldsEnd + (typed ? 1 : 0), 2), std::string("\x02\x00", 2));

    CPackedData received(packet.data(), static_cast<int>(packet.size()));
    received.setDebug(typed);
    igSmartPointer<qenSkirmishInfo> copy = qenSkirmishInfo::_instantiateRef();
    igSmartPointer<qenSkirmishBattleSide> held = qenSkirmishBattleSide::_instantiateRef();
    copy->getSkirmishSides()->append(held.get(), true);
    copy->unpack(&received);
    EXPECT_FALSE(received.getReadErrorFlag());
    EXPECT_STREQ(copy->getEncounter(), "Reef");
    EXPECT_EQ(copy->getUnderwayID(), int64_t{9} << 33);
    EXPECT_TRUE(copy->getActive());
    EXPECT_EQ(copy->getEncounterInst(), -1);
    ASSERT_EQ(copy->getSkirmishSides()->getCount(), 3);
    EXPECT_EQ(copy->getSkirmishSides()->get(2)->getSkirmishSide(), SKIRMISH_SIDE_BLUE);

    // Cut inside the second team: the first is kept, nothing more is read.
    CPackedData cut(packet.data(), static_cast<int>(packet.size()) - 3);
    cut.setDebug(typed);
    igSmartPointer<qenSkirmishInfo> partial = qenSkirmishInfo::_instantiateRef();
    partial->unpack(&cut);
    EXPECT_EQ(partial->getSkirmishSides()->getCount(), 1);
  }
}

}  // namespace encountersUnderwayTest
