// Point-of-interest descriptions (matching, packed forms, the list reader) and the placed points
// (ranges, proximity procedure, locked exits, expiry, placers).
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/missions/qenMissionPOI.h"
#include "GameModel/missions/qenMissionPOIInfo.h"
#include "GameModel/missions/qenMissionQualifier.h"
#include "GameModel/rules/qenCharacterRequirements.h"
#include "GameModel/rules/qenProcManager.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "tests/GameModel/missions/MissionTestSupport.h"

namespace Zez::Qen {

// Names every exit the way a client's room manager does.
class qenTestExitNamer : public qenRoomMgrBase {
  IG_DECLARE_CLASS(qenTestExitNamer, qenRoomMgrBase)
 public:
  void computeExitName(const qenDynamicPlacer*, qenStringKeyDesc* desc) override {
    desc->setFormat("exitselection_exitto", true, false);
  }
};
IG_IMPLEMENT_CLASS(qenTestExitNamer, GameModelTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenTestExitNamer)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;
using missionTest::MissionTest;

namespace missionPOITest {

class POITest : public MissionTest {};

igSmartPointer<qenMissionPOIInfo> location(const char* alias) {
  igSmartPointer<qenMissionPOIInfo> info = qenMissionPOIInfo::_instantiateRef();
  info->setZoneAlias(alias);
  return info;
}

igSmartPointer<qenPersonaPOIInfo> persona(const char* name, uint32_t mission) {
  igSmartPointer<qenPersonaPOIInfo> info = qenPersonaPOIInfo::_instantiateRef();
  info->setPersonaName(name);
  info->setMissionNameID(mission);
  return info;
}

TEST_F(POITest, DescriptionsMatchByExactAliasOrByPersonaAndMission) {
  igSmartPointer<qenMissionPOIInfoList> list = qenMissionPOIInfoList::_instantiateRef();
  list->append(location("").get());
  list->append(location("Havana").get());
  list->append(persona("Marlowe", 5).get());
  list->append(fresh<qenExitToWaypointPOIInfo>().get());
  struct Case {
    const char* what;
    igSmartPointer<qenMissionPOIInfoBase> info;
    bool matches;
  };
  const Case cases[] = {
      {"empty alias", location("").get(), true},
      {"same alias", location("Havana").get(), true},
      {"alias in other case", location("HAVANA").get(), false},
      {"other alias", location("Nassau").get(), false},
      {"persona in other case", persona("MARLOWE", 5).get(), true},
      {"persona of another mission", persona("Marlowe", 6).get(), false},
      {"other persona", persona("Wren", 5).get(), false},
      {"exit to a waypoint", fresh<qenExitToWaypointPOIInfo>().get(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.info->checkMatchingPOIs(list.get()), c.matches) << c.what;
  igSmartPointer<qenMissionPOIList> points = qenMissionPOIList::_instantiateRef();
  for (const Case& c : cases) {
    EXPECT_FALSE(c.info->checkMatchingPOIs(points.get())) << c.what;
    EXPECT_FALSE(c.info->createMissionPOI()) << c.what;
  }
}

TEST_F(POITest, ALocationPacksItsFieldsAndDoorsButNotItsZone) {
  igSmartPointer<qenMissionPOIInfo> info = qenMissionPOIInfo::_instantiateRef();
  info->setMissionNameID(42);
  info->setIconName("mapicon_door");
  info->setIsNextTarget(true);
  info->setInteractionType(qenEnums::INTERACTION_MISSION);
  info->setZoneName("Havana");
  info->setZoneNameID(makeStringID("Havana"));
  info->setZoneInstance(3);
  info->setZoneAliasID((int64_t{7} << 32) | 9);
  info->setOwnerLocalID(11);
  info->setZoneAlias("Fort");
  info->setRoomName("Hall");
  info->setRange(12.5f);
  info->setTimeOfDay(qenEnums::TIME_DUSK);
  info->setActive(false);
  info->setLocationHidden(true);
  igSmartPointer<qenReqNationMember> door = qenReqNationMember::_instantiateRef();
  door->setNation(qenEnums::PIRATE);
  info->getDoorRequirements()->append(door.get());

  igSmartPointer<qenMissionPOIInfoList> list = qenMissionPOIInfoList::_instantiateRef();
  list->append(info.get());
  list->append(persona("Marlowe", 5).get());
  CPackedData packet;
  list->pack(&packet);
  CPackedData in(packet.data(), packet.size());
  igSmartPointer<qenMissionPOIInfoList> read = qenMissionPOIInfoList::_instantiateRef();
  read->unpack(&in);
  ASSERT_EQ(read->getCount(), 2);
  const auto* back = qenMissionPOIInfo::dynamicCast(read->get(0));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getMissionNameID(), 42u);
  EXPECT_STREQ(back->getIconName(), "mapicon_door");
  EXPECT_TRUE(back->getIsNextTarget());
  EXPECT_EQ(back->getInteractionType(), qenEnums::INTERACTION_MISSION);
  EXPECT_EQ(back->getZoneAliasID(), (int64_t{7} << 32) | 9);
  EXPECT_EQ(back->getOwnerLocalID(), 11);
  EXPECT_STREQ(back->getZoneAlias(), "Fort");
  EXPECT_STREQ(back->getRoomName(), "Hall");
  EXPECT_FLOAT_EQ(back->getRange(), 12.5f);
  EXPECT_EQ(back->getTimeOfDay(), qenEnums::TIME_DUSK);
  EXPECT_FALSE(back->getActive());
  EXPECT_TRUE(back->getLocationHidden());
  ASSERT_EQ(back->getDoorRequirements()->getCount(), 1);
  EXPECT_TRUE(back->getDoorRequirements()->get(0)->isAlikeDeep(door.get()));
  EXPECT_STREQ(back->getZoneName(), "");
  EXPECT_EQ(back->getZoneNameID(), 0u);
  EXPECT_EQ(back->getZoneInstance(), -1);
  ASSERT_NE(qenPersonaPOIInfo::dynamicCast(read->get(1)), nullptr);
  EXPECT_STREQ(qenPersonaPOIInfo::dynamicCast(read->get(1))->getPersonaName(), "Marlowe");
  EXPECT_EQ(in.GetGetIndex(), in.size());
}

TEST_F(POITest, TheListReaderBuildsOnlyDescriptionClasses) {
  // A peer's list naming a class that is no description: nothing of it is built, the read stops.
  const uint32_t foreign = makeStringID("qenScoreQualifierInfo");
  const uint32_t abstract = makeStringID("qenMissionPOIInfoBase");
  for (uint32_t id : {foreign, abstract, 12345u}) {
    CPackedData packet;
    packet.PutUint16(2);
    packet.PutInt32(static_cast<int32_t>(makeStringID("qenPersonaPOIInfo")));
    persona("Marlowe", 1)->pack(&packet);
    packet.PutInt32(static_cast<int32_t>(id));
    igSmartPointer<qenScoreQualifierInfo> intruder = qenScoreQualifierInfo::_instantiateRef();
    intruder->pack(&packet);
    CPackedData in(packet.data(), packet.size());
    igSmartPointer<qenMissionPOIInfoList> read = qenMissionPOIInfoList::_instantiateRef();
    read->unpack(&in);
    EXPECT_EQ(read->getCount(), 1) << id;
    EXPECT_TRUE(in.getReadErrorFlag()) << id;
  }
}

igSmartPointer<qenMissionPOI> point(float range) {
  igSmartPointer<qenMissionPOI> p = qenMissionPOI::_instantiateRef();
  p->setTagRange(range);
  return p;
}

TEST_F(POITest, RangesFollowTheTagRangeAndBoundsGiveWayToIt) {
  igSmartPointer<qenRoomPlacer> placer = qenRoomPlacer::_instantiateRef();
  placer->setBoundingVolume(fresh<igVolume>().get());
  placer->setID(4);
  for (float range : {5.0f, 0.0f}) {
    igSmartPointer<qenMissionPOI> p = point(range);
    p->configurePlacer(placer.get(), true);
    igSmartPointer<qenMissionPOI> other = point(1.0f);
    EXPECT_EQ(p->getEnterRange(other.get()), range);
    EXPECT_EQ(p->getExitRange(nullptr), range);
    EXPECT_EQ(p->getDetectRange(other.get()), 0.0f);
    EXPECT_EQ(p->getDisregardRange(other.get()), 1.0e7f);
    EXPECT_EQ(p->getSpawnRange(), 0.0f);
    if (range > 0.0f)
      EXPECT_EQ(p->getBounds(), nullptr);
    else
      EXPECT_EQ(p->getBounds(), placer->getBoundingVolume());
    EXPECT_TRUE(p->isMapPOI());
    EXPECT_FALSE(p->isExitPOI());
    EXPECT_EQ(p->getExitZoneInstance(), -1);
  }
  igSmartPointer<qenWaypointExitPOI> exit = qenWaypointExitPOI::_instantiateRef();
  EXPECT_TRUE(exit->isExitPOI());
  EXPECT_TRUE(exit->isMapPOI());
  EXPECT_EQ(exit->getExitZoneInstance(), -1);
  exit->setExitValid(true);
  EXPECT_TRUE(exit->getExitValid());
}

TEST_F(POITest, ConfiguringBindsThePlacerAndIgnoresNone) {
  igSmartPointer<qenRoomPlacer> placer = qenRoomPlacer::_instantiateRef();
  placer->setID(6);
  igSmartPointer<qenMissionPOI> p = point(0.0f);
  p->setRoomNameID(makeStringID("Hall"));
  p->configurePlacer(nullptr, true);
  EXPECT_EQ(p->getPlacer(), nullptr);
  EXPECT_FALSE(p->getControlsPlacer());
  p->configurePlacer(placer.get(), true);
  EXPECT_EQ(p->getPlacer(), placer.get());
  EXPECT_TRUE(p->getControlsPlacer());
  EXPECT_EQ(p->getPlacerNameID(), 6u);
  EXPECT_TRUE(p->isInRoom(makeStringID("Hall")));
  EXPECT_FALSE(p->isInRoom(makeStringID("Deck")));
}

TEST_F(POITest, ComingInRangeRunsTheProximityProcedureForThePointsPlayer) {
  igSmartPointer<qenMissionPOI> p = point(5.0f);
  igSmartPointer<qenMissionPOI> visitor = point(1.0f);
  p->onEnter(visitor.get());  // no procedure manager: nothing runs

  igSmartPointer<qenTestPOIProcManager> procs = qenTestPOIProcManager::_instantiateRef();
  igSmartPointer<qenProcManagerBase> previous = qenProcManagerBase::getInstance();
  qenProcManagerBase::setInstance(procs.get());
  igSmartPointer<qenContextObj> player = qenContextObj::_instantiateRef();
  p->setZonePlayer(player.get());
  p->onEnter(visitor.get());
  p->onExit(visitor.get());
  qenProcManagerBase::setInstance(previous.get());
  ASSERT_EQ(procs->calls.size(), 1u);
  EXPECT_EQ(procs->calls[0].name, "MissionPOIProximity");
  EXPECT_EQ(procs->calls[0].nom, player.get());
  EXPECT_EQ(procs->calls[0].acc, visitor.get());
  EXPECT_EQ(procs->calls[0].dat, p.get());
}

TEST_F(POITest, AnInactiveExitShowsAsLockedWhateverTheKeysCase) {
  igSmartPointer<qenTestExitNamer> namer = qenTestExitNamer::_instantiateRef();
  igSmartPointer<qenRoomMgrBase> previous = qenRoomMgrBase::getInstance();
  qenRoomMgrBase::setInstance(namer.get());
  for (bool active : {true, false}) {
    igSmartPointer<qenMissionPOI> p = point(0.0f);
    p->setActive(active);
    igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("", true, false);
    p->populateNameDesc(desc.get());
    EXPECT_STREQ(desc->getFormat(), active ? "exitselection_exitto" : "ExitSelection_Locked");
    EXPECT_TRUE(desc->getIsKey());
  }
  qenRoomMgrBase::setInstance(previous.get());
}

TEST_F(POITest, MarkingAListExpiresOnlyItsPoints) {
  igSmartPointer<qenMissionPOIList> list = qenMissionPOIList::_instantiateRef();
  igSmartPointer<qenMissionPOI> a = point(0.0f);
  igSmartPointer<qenWaypointExitPOI> b = qenWaypointExitPOI::_instantiateRef();
  list->append(a.get());
  list->append(b.get());
  igSmartPointer<qenPersonaPOIInfo> stranger = persona("Wren", 1);
  list->igObjectList::append(stranger.get());
  list->markAllExpired();
  EXPECT_TRUE(a->getIsExpired());
  EXPECT_TRUE(b->getIsExpired());
}

TEST_F(POITest, ReleasingAPointIsLoggedAndExitsWriteTheirTestSteps) {
  {
    igSmartPointer<qenMissionPOI> p = point(0.0f);
    p->setLocalId(12);
    p->setInteractionType(qenEnums::INTERACTION_EXIT);
    p->logTestInfo();
  }
  EXPECT_TRUE(log.contains("Releasing qenMissionPOI:12")) << log.dump();
  EXPECT_EQ(log.count("<InteractMissionDoor>"), 1) << log.dump();
  igSmartPointer<qenMissionPOI> door = point(0.0f);
  door->setInteractionType(qenEnums::INTERACTION_MISSION);
  door->logTestInfo();
  EXPECT_EQ(log.count("<InteractMissionDoor>"), 1);
}

}  // namespace missionPOITest
