// The room manager: its records and lazily loaded rooms, the current room, placer switches, the
// location key, leaving an encounter, and sides.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/config/qenStringID.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/world/qenLocus.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "NetBase/util/GamePaths.h"
#include "WorldTestSupport.h"
#include "tests/GameModel/encounters/EncounterTestSupport.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/GameModel/rooms/RoomTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// A manager whose room reader a test replaces, and which counts the times it leaves a room.
class qenTestRoomMgr : public qenRoomMgrBase {
  IG_DECLARE_CLASS(qenTestRoomMgr, qenRoomMgrBase)

 public:
  std::function<igSmartPointer<qenRoom>(const char*, const char*)> reader;
  std::vector<std::string> reads;  // "room file | info file"
  std::vector<std::string> calls;
  bool soundResult = true;
  int exits = 0;

  igSmartPointer<qenRoom> readRoomFile(const char* roomPath, const char* infoPath) override {
    reads.push_back(std::string(roomPath) + " | " + infoPath);
    return reader ? reader(roomPath, infoPath) : qenRoomMgrBase::readRoomFile(roomPath, infoPath);
  }
  void exitRoom() override {
    ++exits;
    qenRoomMgrBase::exitRoom();
  }
  bool addSoundToPlacer(qenRoom*, uint32_t index, const char* sound) override {
    calls.push_back("sound " + std::to_string(index) + " " + sound);
    return soundResult;
  }
  bool addParticleToPlacer(qenRoom*, uint32_t index, const char* particle) override {
    calls.push_back("particle " + std::to_string(index) + " " + particle);
    return true;
  }
};

class qenMortalObject : public qenTestControlledObject {
  IG_DECLARE_CLASS(qenMortalObject, qenTestControlledObject)

 public:
  bool alive = true;
  bool isAlive() const override { return alive; }
};

IG_IMPLEMENT_CLASS(qenTestRoomMgr, GameModelTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenTestRoomMgr)
IG_IMPLEMENT_CLASS(qenMortalObject, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenMortalObject)

}  // namespace Zez::Qen

namespace roomManagerTest {

class RoomManager : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    saved = qenRoomMgrBase::getInstance();
    mgr = qenTestRoomMgr::_instantiateRef();
    qenRoomMgrBase::setInstance(mgr.get());
    // Rooms come from memory unless a test reads files.
    mgr->reader = [this](const char* roomPath, const char*) -> igSmartPointer<qenRoom> {
      for (auto& [stem, room] : available)
        if (std::string(roomPath).find(stem) != std::string::npos) return room;
      return nullptr;
    };
  }
  void TearDown() override {
    qenRoomMgrBase::setInstance(saved.get());
    saved = nullptr;
    mgr = nullptr;
    RoomTest::TearDown();
  }

  // A record named `name`, keyed by the string id of that name, for the room file `file`.
  static igSmartPointer<qenRoomInfo> record(const char* name, const char* file, const char* infoFile = "") {
    igSmartPointer<qenRoomInfo> info = qenRoomInfo::_instantiateRef();
    info->setRoomName(name);
    info->setRoomTitle((std::string(name) + " title").c_str());
    info->setRoomFile(file);
    info->setRoomInfoFile(infoFile);
    info->setRoomStringID(makeStringID(name));
    return info;
  }
  igSmartPointer<qenRoomInfoList> listOf(std::initializer_list<qenRoomInfo*> records) {
    igSmartPointer<qenRoomInfoList> list = qenRoomInfoList::_instantiateRef();
    for (qenRoomInfo* r : records) list->append(r);
    return list;
  }
  // Makes a room with one placer available under the room file `stem`.
  igSmartPointer<qenTestRoom> offer(const char* stem) {
    igSmartPointer<qenTestRoom> room = makeRoom(stem);
    addPlacer(room.get(), "door");
    available[stem] = room;
    return room;
  }

  igSmartPointer<qenRoomMgrBase> saved;
  igSmartPointer<qenTestRoomMgr> mgr;
  std::map<std::string, igSmartPointer<qenTestRoom>> available;
};

TEST_F(RoomManager, ANewManagerHasNoZoneNoRoomAndTheBaseExtension) {
  EXPECT_EQ(mgr->getZoneInstance(), -1);
  EXPECT_EQ(mgr->getCurrentRoom(), nullptr);
  EXPECT_EQ(mgr->getCurrentRoomID(), 0u);
  ASSERT_NE(mgr->getBaseConfig(), nullptr);
  EXPECT_FALSE(mgr->getBaseConfig()->getForceLoadRooms());
  EXPECT_STREQ(mgr->getRoomFileExtension(), ".room");
  EXPECT_NE(mgr->getInfo(), nullptr);
  EXPECT_NE(mgr->getSideInfoMap(), nullptr);
  // The base accepts sounds and particles without doing anything.
  igSmartPointer<qenTestRoom> room = makeRoom();
  EXPECT_TRUE(mgr->qenRoomMgrBase::addSoundToPlacer(room.get(), 0, "bell"));
  EXPECT_TRUE(mgr->qenRoomMgrBase::addParticleToPlacer(room.get(), 0, "smoke"));
}

TEST_F(RoomManager, TheInstanceHoldsAReferenceUntilCleared) {
  qenRoomMgrBase::setInstance(nullptr);
  EXPECT_EQ(qenRoomMgrBase::getInstance(), nullptr);
  igSmartPointer<qenTestRoomMgr> other = qenTestRoomMgr::_instantiateRef();
  const int before = other->getRefCount();
  qenRoomMgrBase::setInstance(other.get());
  EXPECT_EQ(other->getRefCount(), before + 1);
  qenRoomMgrBase::setInstance(other.get());
  EXPECT_EQ(other->getRefCount(), before + 1);
  qenRoomMgrBase::setInstance(nullptr);
  EXPECT_EQ(other->getRefCount(), before);
}

TEST_F(RoomManager, SettingTheSameEncounterInfoAgainKeepsItAlive) {
  igSmartPointer<qenEncounterInfo> info = qenEncounterInfo::_instantiateRef();
  mgr->setInfo(info.get());
  qenEncounterInfo* raw = info.get();
  info = nullptr;
  mgr->setInfo(raw);
  ASSERT_EQ(mgr->getInfo(), raw);
  raw->setAreaName("Cove");
  EXPECT_STREQ(mgr->getAreaName(), "Cove");
}

TEST_F(RoomManager, RoomsLoadOnFirstLookUpAndTakeTheirRecordsSettings) {
  igSmartPointer<qenTestRoom> room = offer("Harbour");
  igSmartPointer<qenRoomInfo> info = record("harbour", "Harbour");
  info->setMusicThemeOverride("shanty");
  mgr->getInfo()->setCollideShips(false);
  EXPECT_TRUE(mgr->loadAllRooms(listOf({info.get()}).get()));
  EXPECT_TRUE(mgr->getRooms().empty());
  EXPECT_EQ(mgr->getRoomInfoMap().size(), 1u);

  EXPECT_EQ(mgr->findRoom(makeStringID("harbour")), room.get());
  EXPECT_EQ(room->getRoomId(), makeStringID("harbour"));
  EXPECT_STREQ(room->getMusicThemeOverride(), "shanty");
  EXPECT_FALSE(room->getShipsCollide());
  // Loaded once.
  EXPECT_EQ(mgr->findRoom(makeStringID("harbour")), room.get());
  EXPECT_EQ(mgr->reads.size(), 1u);
}

TEST_F(RoomManager, ForcedLoadingReadsEveryRoomAtOnce) {
  offer("Harbour");
  offer("Fort");
  mgr->getBaseConfig()->setForceLoadRooms(true);
  mgr->loadAllRooms(
      listOf({record("harbour", "Harbour").get(), record("fort", "Fort").get(), record("missing", "Nowhere").get()})
          .get());
  EXPECT_EQ(mgr->getRooms().size(), 2u);
  // A record whose room failed is not kept by the load.
  EXPECT_EQ(mgr->findRoomInfo(makeStringID("missing")), nullptr);
  EXPECT_EQ(mgr->reads.size(), 3u);
}

TEST_F(RoomManager, AFailedLoadLeavesBothMapsAndIsTriedAgain) {
  mgr->storeRoomInfo(record("harbour", "Harbour").get());
  EXPECT_EQ(mgr->findRoom(makeStringID("harbour")), nullptr);
  EXPECT_TRUE(log.contains("Failure to load client room Harbour")) << log.dump();
  EXPECT_TRUE(mgr->getRooms().empty());
  EXPECT_NE(mgr->findRoomInfo(makeStringID("harbour")), nullptr);

  igSmartPointer<qenTestRoom> room = offer("Harbour");
  EXPECT_EQ(mgr->findRoom(makeStringID("harbour")), room.get());
  EXPECT_EQ(mgr->reads.size(), 2u);
}

TEST_F(RoomManager, AMissingExtraPlacerFailsTheLoadEachTime) {
  useGameFolder();
  offer("Harbour");
  igSmartPointer<qenRoomInfo> info = record("harbour", "Harbour");
  igSmartPointer<qenExtraPlacer> extra = qenExtraPlacer::_instantiateRef();
  extra->setFileName("crate");
  extra->setPlacerName("crate1");
  info->getPlacerAdds()->append(extra.get());
  mgr->storeRoomInfo(info.get());
  EXPECT_EQ(mgr->findRoom(makeStringID("harbour")), nullptr);
  EXPECT_EQ(mgr->findRoom(makeStringID("harbour")), nullptr);
  EXPECT_EQ(mgr->reads.size(), 2u);
  EXPECT_TRUE(mgr->getRooms().empty());
}

TEST_F(RoomManager, AnUnknownIdIsLoggedAndChangesNothing) {
  mgr->storeRoomInfo(record("harbour", "Harbour").get());
  EXPECT_EQ(mgr->findRoom(7), nullptr);
  EXPECT_TRUE(log.contains("find room recieved an invalid id of 7")) << log.dump();
  EXPECT_EQ(log.count(LogSevError), 1);
  EXPECT_TRUE(mgr->reads.empty());
  EXPECT_EQ(mgr->getRoomInfoMap().size(), 1u);
  EXPECT_EQ(mgr->findRoomIDFromRoomFilename("nothing"), 0xFFFFFFFFu);
  EXPECT_EQ(mgr->findRoomIDFromRoomFilename("hARBOUR"), makeStringID("harbour"));
}

TEST_F(RoomManager, RoomAndRoomInfoFileNames) {
  useGameFolder();
  const std::string rooms = MakeFullPath("data\\World\\Rooms", "Harbour");
  struct Case {
    const char* infoFile;
    std::string expected;
  };
  const Case cases[] = {{"", rooms + "\\Harbour.room | " + rooms + "\\Harbour.rminfo"},
                        {"night", rooms + "\\Harbour.room | " + rooms + "\\night.rminfo"}};
  for (const Case& c : cases) {
    mgr->reads.clear();
    mgr->loadRoom(record("harbour", "Harbour", c.infoFile).get());
    ASSERT_EQ(mgr->reads.size(), 1u);
    EXPECT_EQ(mgr->reads[0], c.expected) << c.infoFile;
  }
}

TEST_F(RoomManager, TheBaseReaderLoadsTheRoomFileItself) {
  igSmartPointer<qenTestRoom> stored = qenTestRoom::_instantiateRef();
  stored->setName("harbour");
  writeInfo("data\\World\\Rooms\\Harbour\\Harbour.room", stored.get());
  mgr->reader = nullptr;
  mgr->storeRoomInfo(record("harbour", "Harbour").get());
  qenRoom* room = mgr->findRoom(makeStringID("harbour"));
  ASSERT_NE(room, nullptr);
  EXPECT_STREQ(room->getEntryName(), "harbour");
}

TEST_F(RoomManager, TheRecordsDeltasSwitchPlacersAndAddSoundsAndParticles) {
  igSmartPointer<qenTestRoom> room = offer("Harbour");
  everywhereOnMesh();
  igSmartPointer<qenRoomInfo> info = record("harbour", "Harbour");
  igSmartPointer<qenPlacerDelta> on = qenPlacerDelta::_instantiateRef();
  on->setPlacerID(0);
  on->setActive(true);
  info->getPlacerDeltas()->append(on.get());
  for (const char* name : {"bell", "gull"}) {
    igSmartPointer<qenSoundDelta> sound = qenSoundDelta::_instantiateRef();
    sound->setSoundName(name);
    info->getSoundDeltas()->append(sound.get());
  }
  igSmartPointer<qenParticleDelta> smoke = qenParticleDelta::_instantiateRef();
  smoke->setPlacerID(0);
  smoke->setParticleName("smoke");
  info->getParticleDeltas()->append(smoke.get());

  ASSERT_TRUE(mgr->loadRoom(info.get()));
  EXPECT_TRUE(room->getPlacer(0)->getActive());
  EXPECT_EQ(mgr->calls, (std::vector<std::string>{"sound 0 bell", "sound 0 gull", "particle 0 smoke"}));

  // A refused sound stops the load at once.
  mgr->calls.clear();
  mgr->clearAllRooms();
  mgr->soundResult = false;
  EXPECT_FALSE(mgr->loadRoom(info.get()));
  EXPECT_EQ(mgr->calls, (std::vector<std::string>{"sound 0 bell"}));
  EXPECT_TRUE(mgr->getRooms().empty());
  EXPECT_TRUE(mgr->getRoomInfoMap().empty());
  EXPECT_FALSE(mgr->loadRoom(nullptr));
  EXPECT_TRUE(log.contains("NULL room info provided in loadRoom()"));
}

TEST_F(RoomManager, TheCurrentRoomChangesOnlyToAnotherRoom) {
  igSmartPointer<qenTestRoom> harbour = offer("Harbour");
  igSmartPointer<qenTestRoom> fort = offer("Fort");
  mgr->loadAllRooms(listOf({record("harbour", "Harbour").get(), record("fort", "Fort").get()}).get());
  mgr->setCurrentRoomByID(makeStringID("harbour"));
  EXPECT_EQ(mgr->getCurrentRoom(), harbour.get());
  EXPECT_EQ(mgr->exits, 1);  // leaving no room does nothing but is still asked
  mgr->setCurrentRoom(harbour.get(), makeStringID("harbour"));
  mgr->setCurrentRoom(nullptr, 5);
  EXPECT_EQ(mgr->exits, 1);
  mgr->setCurrentRoomByID(makeStringID("fort"));
  EXPECT_EQ(mgr->exits, 2);
  EXPECT_EQ(mgr->getCurrentRoom(), fort.get());
  EXPECT_EQ(mgr->getCurrentRoomID(), makeStringID("fort"));

  mgr->setCurrentRoomByID(99);
  EXPECT_TRUE(log.contains("Unable to find room for id 99 in qenRoomMgrBase::setCurrentRoomByID"));
  EXPECT_EQ(mgr->getCurrentRoom(), fort.get());

  mgr->clearAllRooms();
  EXPECT_EQ(mgr->exits, 3);
  EXPECT_EQ(mgr->getCurrentRoom(), nullptr);
  EXPECT_EQ(mgr->getCurrentRoomID(), 0u);
  EXPECT_TRUE(mgr->getRooms().empty());
  EXPECT_TRUE(mgr->getRoomInfoMap().empty());
}

TEST_F(RoomManager, RecordsAreFoundByIdAndFileAndForgottenWithoutTheirRooms) {
  offer("Harbour");
  igSmartPointer<qenRoomInfo> harbour = record("harbour", "Harbour");
  igSmartPointer<qenRoomInfo> fort = record("fort", "Fort");
  mgr->loadAllRooms(listOf({harbour.get(), fort.get()}).get());
  EXPECT_STREQ(mgr->findRoomName(makeStringID("fort")), "fort");
  EXPECT_STREQ(mgr->findRoomTitle(makeStringID("fort")), "fort title");
  EXPECT_STREQ(mgr->findRoomName(1), "");
  EXPECT_EQ(mgr->findRoomInfoFromRoomFilename("FORT"), fort.get());
  ASSERT_NE(mgr->findRoom(makeStringID("harbour")), nullptr);

  mgr->unloadRoomInfos(listOf({harbour.get(), record("other", "Other").get()}).get());
  EXPECT_EQ(mgr->findRoomInfo(makeStringID("harbour")), nullptr);
  EXPECT_NE(mgr->findRoomInfo(makeStringID("fort")), nullptr);
  EXPECT_NE(mgr->findRoom(makeStringID("harbour")), nullptr);  // the loaded room stays
}

TEST_F(RoomManager, PlacersAreSwitchedAndFoundByIndexAndLocus) {
  igSmartPointer<qenTestRoom> room = offer("Harbour");
  everywhereOnMesh();
  room->getPlacer(0)->getMatrix().setTranslation({10.0f, 0.0f, 20.0f});
  mgr->storeRoomInfo(record("harbour", "Harbour").get());
  mgr->setZoneName("p_Tortuga");

  mgr->updatePlacer(makeStringID("harbour"), 0, true);
  EXPECT_TRUE(room->getPlacer(0)->getActive());
  mgr->updatePlacer(makeStringID("harbour"), 0, false);
  EXPECT_FALSE(room->getPlacer(0)->getActive());
  mgr->updatePlacer(makeStringID("harbour"), 4, true);
  EXPECT_TRUE(log.contains("Unable to find placer in togglePlacer()"));
  mgr->updatePlacer(12, 0, true);
  EXPECT_TRUE(log.contains("Unable to find desired room in updatePlacer()"));

  EXPECT_EQ(mgr->findPlacer(0, makeStringID("harbour")), room->getPlacer(0));
  EXPECT_EQ(mgr->findPlacer(1, makeStringID("harbour")), nullptr);

  igSmartPointer<qenLocus> locus = qenLocus::_instantiateRef();
  locus->set("P_TORTUGA|harbour|door");
  EXPECT_EQ(mgr->findPlacer(locus.get()), room->getPlacer(0));
  const igVec3f at = mgr->findPlacerPosition(locus.get());
  EXPECT_FLOAT_EQ(at.x, 10.0f);
  EXPECT_FLOAT_EQ(at.z, 20.0f);
  locus->set("p_Havana|harbour|door");
  EXPECT_EQ(mgr->findPlacer(locus.get()), nullptr);
  EXPECT_FLOAT_EQ(mgr->findPlacerPosition(locus.get()).x, 0.0f);
}

TEST_F(RoomManager, TheCurrentLocusNamesTheZoneAndTheCurrentRoom) {
  offer("Harbour");
  mgr->setZoneName("p_Tortuga");
  EXPECT_STREQ(mgr->getCurrentLocus().c_str(), "p_Tortuga");
  mgr->storeRoomInfo(record("harbour", "Harbour").get());
  mgr->setCurrentRoomByID(makeStringID("harbour"));
  EXPECT_STREQ(mgr->getCurrentLocus().c_str(), "p_Tortuga|harbour");
  EXPECT_TRUE(mgr->isSameZone("P_TORTUGA", -1));
  EXPECT_FALSE(mgr->isSameZone("p_Tortuga", 2));
}

TEST_F(RoomManager, TheLocationKeyDependsOnTheZoneType) {
  offer("Harbour");
  mgr->storeRoomInfo(record("harbour", "Harbour").get());
  struct Case {
    const char* zone;
    const char* locationKey;  // the encounter's
    const char* roomInfoFile;
    bool inRoom;
    const char* expected;
  };
  const Case cases[] = {
      {"p_Tortuga", "ignored", "", true, "p_Tortuga"},     {"b_FortRoyal", "ignored", "", true, "FortRoyal landmark"},
      {"r_Cellar", "ignored", "night", true, "night"},     {"r_Cellar", "ignored", "", true, "Harbour"},
      {"r_Cellar", "cellar_key", "", false, "cellar_key"}, {"r_Cellar", "", "", false, "Location_ZONE_SINGLEROOM"},
      {"m_Rescue", "", "", true, "Location_ZONE_MISSION"}, {"m_Rescue", "rescue_key", "", true, "rescue_key"},
      {"a_Battle", "", "", true, "Location_ZONE_ADHOC"},   {"x_Odd", "", "", true, "Location_ZONE_UNKNOWN"},
  };
  mgr->getInfo()->setLandmarkName("FortRoyal landmark");
  for (const Case& c : cases) {
    mgr->setZoneName(c.zone);
    mgr->getInfo()->setLocationKey(c.locationKey);
    mgr->findRoomInfo(makeStringID("harbour"))->setRoomInfoFile(c.roomInfoFile);
    if (c.inRoom)
      mgr->setCurrentRoomID(makeStringID("harbour"));
    else
      mgr->setCurrentRoomID(0);
    EXPECT_STREQ(mgr->getLocationKey().c_str(), c.expected) << c.zone << " " << c.locationKey;
  }
}

TEST_F(RoomManager, LeavingTheEncounterFollowsTheBlocksAndTheExitRestriction) {
  enum Blocks { None = 0, BailOut = 1, EnableBailout = 2, OutOfCombat = 4 };
  struct Case {
    qenEnums::EXITRESTRICTION restriction;
    int blocks;
    bool alive;
    bool success;
    bool resolved;
    bool mayLeave;
    const char* reason;
  };
  using enum qenEnums::EXITRESTRICTION;
  const Case cases[] = {
      {EXITRESTRICTION_NEVER, BailOut | EnableBailout, true, true, true, false, "bailOut_Blocked"},
      {EXITRESTRICTION_NEVER, EnableBailout, true, false, false, true, ""},
      {EXITRESTRICTION_NEVER, None, true, true, true, false, "bailOut_Blocked"},
      {EXITRESTRICTION_NEVER, None, false, false, false, true, ""},
      {EXITRESTRICTION_SUCCESS_OR_OOC, OutOfCombat, true, false, true, false, "bailOut_InCombat"},
      {EXITRESTRICTION_SUCCESS_OR_OOC, OutOfCombat, true, true, false, true, ""},
      {EXITRESTRICTION_SUCCESS_OR_OOC, None, true, false, false, true, ""},
      {EXITRESTRICTION_SUCCESS_OR_OOC, OutOfCombat, false, false, false, true, ""},
      {EXITRESTRICTION_RESOLVED_OR_OOC, OutOfCombat, true, true, false, false, "bailOut_InCombat"},
      {EXITRESTRICTION_RESOLVED_OR_OOC, OutOfCombat, true, false, true, true, ""},
      {EXITRESTRICTION_UNKNOWN, OutOfCombat, true, false, false, true, ""},
      {EXITRESTRICTION_MAX, None, true, false, false, true, ""},
  };
  for (const Case& c : cases) {
    log.lines().clear();
    igSmartPointer<qenMortalObject> object = qenMortalObject::_instantiateRef();
    object->alive = c.alive;
    std::vector<uint32_t> ids;
    if (c.blocks & BailOut) ids.push_back(makeStringID("BailOut"));
    if (c.blocks & EnableBailout) ids.push_back(makeStringID("EnableBailout"));
    if (c.blocks & OutOfCombat) ids.push_back(makeStringID("OutOfCombat"));
    std::sort(ids.begin(), ids.end());
    for (uint32_t id : ids) object->getEffectContainer()->_blockTypes->append(id);
    mgr->getInfo()->setExitRestriction(c.restriction);
    mgr->getInfo()->setEncounterSuccess(c.success);
    mgr->getInfo()->setEncounterResolved(c.resolved);
    igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
    parameters->setControlledObj(object.get());
    igStringRef reason("");
    EXPECT_EQ(mgr->canLeaveEncounter(parameters.get(), reason), c.mayLeave) << c.restriction << " " << c.blocks;
    EXPECT_STREQ(reason.c_str(), c.reason) << c.restriction << " " << c.blocks;
    const bool unknown = c.restriction == EXITRESTRICTION_UNKNOWN || c.restriction == EXITRESTRICTION_MAX;
    EXPECT_EQ(log.contains("Unknown exit restriction."), unknown) << c.restriction;
  }
  // Nobody to ask about: free to go.
  igStringRef reason("");
  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  EXPECT_TRUE(mgr->canLeaveEncounter(empty.get(), reason));
}

TEST_F(RoomManager, SidesAnswerForKnownIdsAndWarnForUnknownOnes) {
  igSmartPointer<qenSideInfoList> sides = hostileSides({1u, 2u});
  for (int32_t i = 0; i < sides->getCount(); ++i) {
    qenSideInfo* side = sides->get(i);
    side->setDisplayName(side->getSideNameID() == 1 ? "Crown" : "Brethren");
    side->setGroupedWithFriendlyPlayer(side->getSideNameID() == 1);
  }
  EXPECT_TRUE(mgr->registerAllSides(sides.get()));

  EXPECT_FALSE(mgr->isAttackable(0, 2));
  EXPECT_TRUE(mgr->isAttackable(1, 0));
  EXPECT_TRUE(mgr->isAttackable(1, 2));
  EXPECT_FALSE(mgr->isAttackable(1, 1));
  EXPECT_TRUE(mgr->isAlly(2, 2));
  EXPECT_TRUE(mgr->isGroupedWithPlayer(1));
  EXPECT_FALSE(mgr->isGroupedWithPlayer(2));
  EXPECT_EQ(log.count(LogSevWarning), 0);

  EXPECT_TRUE(mgr->isAttackable(9, 1));
  EXPECT_FALSE(mgr->isAlly(9, 1));
  EXPECT_FALSE(mgr->isGroupedWithPlayer(9));
  for (const char* line : {"NULL side requested in isAttackable()", "NULL side requested in isAlly()",
                           "NULL side requested in isGroupedWithPlayer()"})
    EXPECT_TRUE(log.contains(line)) << line;
  EXPECT_EQ(log.count(LogSevWarning), 3);

  igSmartPointer<qenTestZoneObject> object = qenTestZoneObject::_instantiateRef();
  EXPECT_EQ(mgr->determineSide(object.get()), nullptr);  // side 0

  mgr->cleanup();
  EXPECT_EQ(mgr->getSideInfoMap()->getCount(), 0);
}

TEST_F(RoomManager, TheConfigurationComesFromItsIniSection) {
  writeText("rooms.ini", "[RoomManagerBase]\nforceLoadRooms = 1\n");
  igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
  ASSERT_TRUE(registry->load((folder.path() + "/rooms.ini").c_str()));
  mgr->init(registry.get());
  EXPECT_TRUE(mgr->getBaseConfig()->getForceLoadRooms());
}

}  // namespace roomManagerTest
