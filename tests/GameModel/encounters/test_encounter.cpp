// Encounter definitions: their classes, loading an encounter file (level check, wind, name, the
// current encounter, sorted room mods), saving it, players, the name-sorted list, the attack
// tests, and the encounter events and patrol routes.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/encounters/qenEncounterRoomCache.h"
#include "GameModel/rooms/qenPatrolRoute.h"
#include "GameModel/rooms/qenPlacerMod.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/NetUtil.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// A ship whose side test answers as told.
class qenTestEncounterShip : public qenControlledZoneObject {
  IG_DECLARE_CLASS(qenTestEncounterShip, qenControlledZoneObject)

 public:
  bool hostile = false;
  bool allied = false;
  igVec3f getPosition() const override { return {}; }
  float getDirectionRadians() const override { return 0.0f; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
  bool isOnAttackableSide(const qenControlledZoneObject*) const override { return hostile; }
};

IG_IMPLEMENT_CLASS(qenTestEncounterShip, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEncounterShip)

}  // namespace Zez::Qen

namespace encounterTest {

// Keeps the current encounter of the process and puts it back.
class EncounterFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    libGameModel_arkRegister();
    _saved = qenEncounter::s_encounter;
    qenEncounter::s_encounter = nullptr;
  }
  void TearDown() override { qenEncounter::s_encounter = _saved; }

  // Writes the encounter as `file` in the test folder and returns the path.
  std::string write(qenEncounter* encounter, const char* file) const {
    const std::string path = dir.file(file);
    EXPECT_TRUE(writeObjectToXML(encounter, path.c_str()));
    return path;
  }
  static igSmartPointer<qenEncounter> make() { return qenEncounter::_instantiateRef(); }

  MetaMapScope metaMap;
  LogCapture log;
  TempDir dir;

 private:
  igSmartPointer<qenEncounter> _saved;
};

template <class T>
igSmartPointer<T> placer(const char* name) {
  igSmartPointer<T> made = T::_instantiateRef();
  made->setPlacerName(name);
  return made;
}

template <class L>
std::vector<std::string> placerNamesOf(const L* list) {
  std::vector<std::string> out;
  for (int32_t i = 0; list && i < list->getCount(); ++i) out.push_back(list->get(i)->getPlacerName());
  return out;
}

std::vector<std::string> encounterNamesOf(const qenSortedEncounterList* list) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < list->getCount(); ++i) out.push_back(list->get(i)->getName());
  return out;
}

}  // namespace encounterTest

using encounterTest::EncounterFiles;

TEST(EncounterRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenEncounter::getClassMetaSafe,
       "qenEncounter",
       "igObject",
       false,
       {"_encounterName:igStringMetaField", "_config:igObjectRefMetaField", "_comment:igStringMetaField",
        "_encounterType:igEnumMetaField", "_startTime:igLongMetaField", "_exitTextOverride:igStringMetaField",
        "_exitFailOverride:igStringMetaField", "_triggers:igObjectRefMetaField", "_sides:igObjectRefMetaField",
        "_roomEntries:igObjectRefMetaField", "_respawns:igObjectRefMetaField", "_defaultSide:igStringMetaField",
        "_endlessQuestChapters:igObjectRefMetaField", "_objectives:igObjectRefMetaField"}},
      {&qenEncounterConfig::getClassMetaSafe,
       "qenEncounterConfig",
       "igObject",
       false,
       {"_levelAdjustment:igIntMetaField",
        "_windSpeed:igFloatMetaField",
        "_windDirection:igVec2fMetaField",
        "_windDirectionDeg:igFloatMetaField",
        "_timeOfDay:igEnumMetaField",
        "_subencounterRoomSuffix:igStringMetaField",
        "_encounterAttackMod:igIntMetaField",
        "_shipsCollide:igBoolMetaField",
        "_musicTheme:igStringMetaField",
        "_extraTweakerRules:igObjectRefMetaField",
        "_loadLandmarks:igBoolMetaField",
        "_trackUI:igBoolMetaField",
        "_pauseRoomAIOnLastPlayerOut:igBoolMetaField",
        "_npcTagsOverwritten:igBoolMetaField",
        "_winnerSurvey:igStringMetaField",
        "_loserSurvey:igStringMetaField",
        "_exitRestriction:igEnumMetaField",
        "_showEOStageHeader:igBoolMetaField",
        "_allowFactionChanges:igBoolMetaField",
        "_boardingPartySize:igIntMetaField",
        "_maxBoardingSlots:igIntMetaField",
        "_distUnits:igEnumMetaField",
        "_timedShutdownOverride:igFloatMetaField",
        "_avatarDeathTimeout:igIntMetaField",
        "_shipDeathTimeout:igIntMetaField",
        "_shipRespawnTimeout:igIntMetaField",
        "_skirmishDeathTimeout:igIntMetaField",
        "_logoutControl:igEnumMetaField",
        "_sendEventOnSkillUse:igBoolMetaField",
        "_sendEventOnItemUse:igBoolMetaField"}},
      {&qenEncounterPlayer::getClassMetaSafe,
       "qenEncounterPlayer",
       "qenCustomPackObject",
       false,
       {"_characterID:igLongMetaField", "_roomName:igStringMetaField", "_loc:igVec3fMetaField",
        "_yRotation:igFloatMetaField"}},
      {&qenEncounterPlayerList::getClassMetaSafe, "qenEncounterPlayerList", "qenCustomPackObjectList", false, {}},
      {&qenSortedEncounterList::getClassMetaSafe, "qenSortedEncounterList", "igObjectList", false, {}},
      {&qenEncounterEventList::getClassMetaSafe, "qenEncounterEventList", "igObjectList", false, {}},
      {&qenEncounterRoomCacheManager::getClassMetaSafe,
       "qenEncounterRoomCacheManager",
       "qenNugget",
       false,
       {"_roomEntryCache:igObjectRefMetaField"}},
      {&qenEncounterRoomEntryCacheList::getClassMetaSafe, "qenEncounterRoomEntryCacheList", "igObjectList", false, {}},
      {&qenEncounterRoomEntryCache::getClassMetaSafe,
       "qenEncounterRoomEntryCache",
       "igNamedObject",
       false,
       {"_cacheItems:igObjectRefMetaField"}},
      {&qenEncounterRoomEntryCacheItemList::getClassMetaSafe,
       "qenEncounterRoomEntryCacheItemList",
       "igObjectList",
       false,
       {}},
      {&qenEncounterRoomEntryCacheItem::getClassMetaSafe,
       "qenEncounterRoomEntryCacheItem",
       "igNamedObject",
       false,
       {"_roomFile:igStringMetaField", "_roomInfoFile:igStringMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  // Only the name, the start time and the converted waypoints stay out of files.
  const std::vector<std::pair<igMetaObject*, const char*>> notStored = {
      {qenEncounter::getClassMetaSafe(), "_encounterName"},
      {qenEncounter::getClassMetaSafe(), "_startTime"},
      {qenPatrolRoute::getClassMetaSafe(), "_navPositionList"}};
  for (const auto& [meta, name] : notStored) {
    const igMetaField* field = meta->getMetaField(name);
    ASSERT_NE(field, nullptr) << name;
    EXPECT_FALSE(field->isPersistent()) << name;
  }
  for (igMetaObject* meta : {qenEncounter::getClassMetaSafe(), qenEncounterConfig::getClassMetaSafe()}) {
    for (const std::string& field : ownFieldsOf(meta)) {
      const std::string name = field.substr(0, field.find(':'));
      if (name != "_encounterName" && name != "_startTime")
        EXPECT_TRUE(meta->getMetaField(name.c_str())->isPersistent()) << name;
    }
  }

  const igMetaEnum* types = getENCOUNTER_TYPEMetaEnum();
  ASSERT_NE(types, nullptr);
  EXPECT_STREQ(types->getEnumName(ENCOUNTER_TYPE_UNKNOWN), "ENCOUNTER_TYPE_UNKNOWN");
  EXPECT_STREQ(types->getEnumName(ENCOUNTER_TYPE_HYBRID), "ENCOUNTER_TYPE_HYBRID");
  EXPECT_STREQ(types->getEnumName(ENCOUNTER_TYPE_COUNT), "ENCOUNTER_TYPE_COUNT");
}

TEST(EncounterRegistration, ANewEncounterHasItsDefaultsAndEmptyLists) {
  libGameModel_arkRegister();
  igSmartPointer<qenEncounter> encounter = qenEncounter::_instantiateRef();
  EXPECT_STREQ(encounter->getName(), "");
  EXPECT_EQ(encounter->getEncounterType(), ENCOUNTER_TYPE_UNKNOWN);
  EXPECT_EQ(encounter->getStartTime(), -1);
  for (const igObjectList* list : std::initializer_list<const igObjectList*>{
           encounter->getTriggers(), encounter->getSides(), encounter->getRoomEntries(), encounter->getRespawns(),
           encounter->getEndlessQuestChapters()}) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCount(), 0);
  }
  ASSERT_NE(encounter->getObjectives(), nullptr);
  EXPECT_EQ(encounter->getObjectives()->getCount(), 0);
  const qenEncounterConfig* config = encounter->getConfig();
  ASSERT_NE(config, nullptr);
  EXPECT_FLOAT_EQ(config->getWindDirectionDeg(), -1.0f);
  EXPECT_EQ(config->getTimeOfDay(), qenEnums::TIME_DAY);
  EXPECT_TRUE(config->getShipsCollide());
  EXPECT_TRUE(config->getPauseRoomAIOnLastPlayerOut());
  EXPECT_TRUE(config->getNpcTagsOverwritten());
  EXPECT_TRUE(config->getShowEOStageHeader());
  EXPECT_EQ(config->getWinnerSurvey(), nullptr);
  EXPECT_EQ(config->getLoserSurvey(), nullptr);
  EXPECT_EQ(config->getBoardingPartySize(), 6);
  EXPECT_EQ(config->getMaxBoardingSlots(), 3);
  for (int32_t timeout : {config->getAvatarDeathTimeout(), config->getShipDeathTimeout(),
                          config->getShipRespawnTimeout(), config->getSkirmishDeathTimeout()})
    EXPECT_EQ(timeout, -1);
  ASSERT_NE(config->getExtraTweakerRules(), nullptr);
  // The library's encounter finds no sides and builds no parameters.
  EXPECT_EQ(encounter->findEncounterSide("Red"), nullptr);
  EXPECT_EQ(encounter->findEncounterSide(7u), nullptr);
  EXPECT_EQ(encounter->buildRuleParam(nullptr), nullptr);
}

TEST_F(EncounterFiles, LevelAdjustmentsAboveTheMaximumLoadAsZeroWithOneWarning) {
  struct Case {
    int32_t written;
    int32_t loaded;
    bool warned;
  };
  const Case cases[] = {{127, 127, false}, {128, 0, true}, {1000, 0, true}, {-5, -5, false}, {0, 0, false}};
  for (const Case& c : cases) {
    LogCapture::clear();
    igSmartPointer<qenEncounter> written = make();
    written->getConfig()->setLevelAdjustment(c.written);
    igSmartPointer<qenEncounter> loaded = qenEncounter::loadEncounter(write(written.get(), "level.enc").c_str());
    ASSERT_NE(loaded, nullptr) << c.written;
    EXPECT_EQ(loaded->getConfig()->getLevelAdjustment(), c.loaded) << c.written;
    const std::string warning =
        "Level adjustment (" + std::to_string(c.written) + ") is  greater than max (127). Setting to 0.";
    EXPECT_EQ(LogCapture::count(LogSevWarning), c.warned ? 1 : 0) << LogCapture::dump();
    EXPECT_EQ(LogCapture::contains(warning), c.warned) << LogCapture::dump();
  }
}

TEST_F(EncounterFiles, WindIsSetUpFromTheDegreesOrFromTheVectorByTheSignOfTheDegrees) {
  struct Case {
    float degrees;
    igVec2f vector;
    float wantDegrees;
    igVec2f wantVector;
  };
  const Case cases[] = {
      {0.0f, {5.0f, 5.0f}, 0.0f, {0.0f, 1.0f}},  // degrees win over a stored vector
      {90.0f, {0.0f, 0.0f}, 90.0f, {1.0f, 0.0f}},
      {180.0f, {0.0f, 0.0f}, 180.0f, {0.0f, -1.0f}},
      {-1.0f, {0.0f, -2.0f}, 180.0f, {0.0f, -1.0f}},
      {-1.0f, {-1.0f, 0.0f}, 270.0f, {-1.0f, 0.0f}},
      {-1.0f, {3.0f, 3.0f}, 45.0f, {0.70710677f, 0.70710677f}},
      {-20.0f, {0.0f, 4.0f}, 0.0f, {0.0f, 1.0f}},
      // No direction at all: 0 degrees, and the vector stays as it was.
      {-1.0f, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenEncounter> written = make();
    written->getConfig()->setWindDirectionDeg(c.degrees);
    written->setWind(c.vector, 12.0f);
    igSmartPointer<qenEncounter> loaded = qenEncounter::loadEncounter(write(written.get(), "wind.enc").c_str());
    ASSERT_NE(loaded, nullptr);
    const qenEncounterConfig* config = loaded->getConfig();
    EXPECT_NEAR(config->getWindDirectionDeg(), c.wantDegrees, 1e-3f) << c.degrees;
    EXPECT_NEAR(config->getWindDirection().x, c.wantVector.x, 1e-6f) << c.degrees;
    EXPECT_NEAR(config->getWindDirection().y, c.wantVector.y, 1e-6f) << c.degrees;
    EXPECT_FALSE(std::isnan(config->getWindDirection().x));
    EXPECT_FLOAT_EQ(loaded->getWindSpeed(), 12.0f);
    EXPECT_EQ(loaded->getWindDirection().x, config->getWindDirection().x);
  }
}

TEST_F(EncounterFiles, TheNameComesFromTheFileNameAndTheStartTimeFromTheClock) {
  igSmartPointer<qenEncounter> written = make();
  written->setEncounterName("Stored");
  written->setComment("kept");
  std::filesystem::create_directories(dir.file("sub.dir"));
  const std::string path = write(written.get(), "sub.dir/Alpha.enc");
  const int64_t before = std::time(nullptr);
  igSmartPointer<qenEncounter> loaded = qenEncounter::loadEncounter(path.c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_STREQ(loaded->getName(), "Alpha");
  EXPECT_STREQ(loaded->getEncounterName(), "Alpha");
  EXPECT_STREQ(loaded->getComment(), "kept");
  EXPECT_GE(loaded->getStartTime(), before - 1);
  EXPECT_LE(loaded->getStartTime(), static_cast<int64_t>(std::time(nullptr)) + 1);
}

TEST_F(EncounterFiles, OnlyTheFirstLoadBecomesCurrentUntilCleanup) {
  igSmartPointer<qenEncounter> source = make();
  igSmartPointer<qenTrigger> trigger = qenTrigger::_instantiateRef();
  igSmartPointer<qenExit> exit = qenExit::_instantiateRef();
  source->getTriggers()->append(trigger.get());
  source->getRespawns()->append(exit.get());
  const std::string first = write(source.get(), "First.enc");
  const std::string second = write(source.get(), "Second.enc");

  igSmartPointer<qenEncounter> a = qenEncounter::loadEncounter(first.c_str());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(qenEncounter::getInstance(), a.get());
  igSmartPointer<qenEncounter> b = qenEncounter::loadEncounter(second.c_str());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(qenEncounter::getInstance(), a.get());

  EXPECT_EQ(a->getTriggers()->getCount(), 1);
  a->cleanup();
  EXPECT_EQ(qenEncounter::getInstance(), nullptr);
  EXPECT_EQ(a->getTriggers()->getCount(), 0);
  EXPECT_EQ(a->getRespawns()->getCount(), 0);
  igSmartPointer<qenEncounter> c = qenEncounter::loadEncounter(second.c_str());
  EXPECT_EQ(qenEncounter::getInstance(), c.get());
  // The current encounter cleaning itself up survives to the end of the call.
  a = nullptr;
  c = nullptr;
  qenEncounter::getInstance()->cleanup();
  EXPECT_EQ(qenEncounter::getInstance(), nullptr);
}

TEST_F(EncounterFiles, AFileWithoutAnEncounterLoadsNothingAndLeavesTheCurrentOneAlone) {
  igSmartPointer<qenRoomEntry> other = qenRoomEntry::_instantiateRef();
  const std::string foreign = dir.file("room.enc");
  ASSERT_TRUE(writeObjectToXML(other.get(), foreign.c_str()));
  dir.write("broken.enc", "<qenEncounter><comment>never closed");
  for (const std::string& path : {foreign, dir.file("broken.enc"), dir.file("missing.enc")}) {
    EXPECT_EQ(qenEncounter::loadEncounter(path.c_str()), nullptr) << path;
    EXPECT_EQ(qenEncounter::getInstance(), nullptr);
  }
  EXPECT_EQ(qenEncounter::loadEncounter(nullptr), nullptr);
}

TEST_F(EncounterFiles, RoomModListsAreSortedByPlacerNameIgnoringCaseButPropsKeepTheirOrder) {
  igSmartPointer<qenEncounter> written = make();
  igSmartPointer<qenRoomEntry> entry = qenRoomEntry::_instantiateRef();
  entry->setName("deck");
  qenRoomMod* mod = entry->getRoomMod();
  ASSERT_NE(mod, nullptr);
  for (const char* name : {"gamma", "Alpha", "beta"}) {
    mod->getModList()->append(encounterTest::placer<qenPlacerMod>(name).get());
    mod->getExtraPlacers()->append(encounterTest::placer<qenExtraPlacer>(name).get());
    mod->getSoundModList()->append(encounterTest::placer<qenSoundMod>(name).get());
    mod->getParticleModList()->append(encounterTest::placer<qenParticleMod>(name).get());
    mod->getAttachPropList()->append(encounterTest::placer<qenAttachPropMod>(name).get());
  }
  written->getRoomEntries()->append(entry.get());
  igSmartPointer<qenEncounter> loaded = qenEncounter::loadEncounter(write(written.get(), "mods.enc").c_str());
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->getRoomEntries()->getCount(), 1);
  const qenRoomMod* read = loaded->getRoomEntries()->get(0)->getRoomMod();
  const std::vector<std::string> sorted = {"Alpha", "beta", "gamma"};
  EXPECT_EQ(encounterTest::placerNamesOf(read->getModList()), sorted);
  EXPECT_EQ(encounterTest::placerNamesOf(read->getExtraPlacers()), sorted);
  EXPECT_EQ(encounterTest::placerNamesOf(read->getSoundModList()), sorted);
  EXPECT_EQ(encounterTest::placerNamesOf(read->getParticleModList()), sorted);
  EXPECT_EQ(encounterTest::placerNamesOf(read->getAttachPropList()),
            (std::vector<std::string>{"gamma", "Alpha", "beta"}));
}

TEST_F(EncounterFiles, SavingWritesTheFileEvenWhenRevisionControlFails) {
  const std::string previous = getPerforceProgram();
  igSmartPointer<qenEncounter> encounter = make();
  encounter->setComment("saved");
  encounter->getConfig()->setLevelAdjustment(4);
  for (const char* program : {"true", "false", "no-such-revision-tool"}) {
    setPerforceProgram(program);
    const std::string path = dir.file(std::string("Saved-") + program + ".enc");
    EXPECT_EQ(encounter->saveEncounter(path.c_str()), 0) << program;
    igSmartPointer<qenEncounter> back = qenEncounter::loadEncounter(path.c_str());
    ASSERT_NE(back, nullptr) << program;
    EXPECT_STREQ(back->getComment(), "saved");
    EXPECT_EQ(back->getConfig()->getLevelAdjustment(), 4);
  }
  setPerforceProgram("true");
  EXPECT_EQ(encounter->saveEncounter(dir.file("no/such/folder/x.enc").c_str()), -1);
  EXPECT_EQ(encounter->saveEncounter(nullptr), -1);
  setPerforceProgram(previous.c_str());
}

TEST_F(GameModelTest, EncounterPlayersRegisterOnceAreFoundMovedAndTravelInOrder) {
  igSmartPointer<qenEncounterPlayerList> players = qenEncounterPlayerList::_instantiateRef();
  players->registerPlayer(42);
  players->registerPlayer(7);
  players->registerPlayer(42);
  EXPECT_EQ(players->getPlayerCount(), 2);
  EXPECT_EQ(players->find(42), 0);
  EXPECT_EQ(players->find(7), 1);
  EXPECT_EQ(players->find(8), -1);
  EXPECT_EQ(players->get(1)->getRoomName(), std::string());

  players->updatePlayerPos(7, "Hold", igVec3f{1.0f, 2.0f, 3.0f}, 0.5f);
  players->updatePlayerPos(99, "Deck", igVec3f{9.0f, 9.0f, 9.0f}, 1.0f);
  EXPECT_TRUE(LogCapture::contains("Character id 99 missing from client entry list in encounter"))
      << LogCapture::dump();
  EXPECT_EQ(LogCapture::count(LogSevError), 1);

  CPackedData packet;
  players->pack(&packet);
  CPackedData reader(packet.data(), packet.size());
  igSmartPointer<qenEncounterPlayerList> back = qenEncounterPlayerList::_instantiateRef();
  back->unpack(&reader);
  ASSERT_EQ(back->getPlayerCount(), 2);
  EXPECT_EQ(back->get(0)->getCharacterID(), 42);
  const qenEncounterPlayer* moved = back->get(1);
  EXPECT_EQ(moved->getCharacterID(), 7);
  EXPECT_STREQ(moved->getRoomName(), "Hold");
  EXPECT_FLOAT_EQ(moved->getLoc().z, 3.0f);
  EXPECT_FLOAT_EQ(moved->getYRotation(), 0.5f);
}

TEST(SortedEncounterList, FindsByNameIgnoringCaseAndRemovesOnlyTheVeryNamePassed) {
  libGameModel_arkRegister();
  igSmartPointer<qenSortedEncounterList> list = qenSortedEncounterList::_instantiateRef();
  std::vector<igSmartPointer<qenEncounter>> made;
  for (const char* name : {"Delta", "alpha", "Charlie", "ALPHA"}) {
    made.push_back(qenEncounter::_instantiateRef());
    made.back()->setEncounterName(name);
    list->insertByName(made.back().get());
  }
  list->append(made[0].get());  // the same object again is not inserted twice
  EXPECT_EQ(encounterTest::encounterNamesOf(list.get()),
            (std::vector<std::string>{"ALPHA", "alpha", "Charlie", "Delta"}));
  EXPECT_EQ(list->findByName("charlie"), made[2].get());
  EXPECT_EQ(list->findByName("Bravo"), nullptr);

  list->removeByName("delta");  // an equal text, not the stored string
  EXPECT_EQ(list->getCount(), 4);
  list->removeByName(made[0]->getEncounterName());
  EXPECT_EQ(encounterTest::encounterNamesOf(list.get()), (std::vector<std::string>{"ALPHA", "alpha", "Charlie"}));
}

TEST(EncounterAttack, CanAttackNeedsOneRoomNoSharedCaptainGroupAndAnEnemySide) {
  libGameModel_arkRegister();
  igSmartPointer<qenRoom> deck = qenRoom::_instantiateRef();
  igSmartPointer<qenRoom> hold = qenRoom::_instantiateRef();
  struct Case {
    const char* what;
    bool sameRoom;
    int64_t groupA;
    int64_t groupB;
    bool hostile;
    bool can;
  };
  const Case cases[] = {
      {"enemies in one room", true, -1, -1, true, true},
      {"enemies in two rooms", false, -1, -1, true, false},
      {"one captain group", true, 5, 5, true, false},
      {"two captain groups", true, 5, 6, true, true},
      {"no group on the attacker", true, -1, 5, true, true},
      {"no group on either, not enemies", true, -1, -1, false, false},
  };
  igSmartPointer<qenEncounter> encounter = qenEncounter::_instantiateRef();
  for (const Case& c : cases) {
    igSmartPointer<qenTestEncounterShip> a = qenTestEncounterShip::_instantiateRef();
    igSmartPointer<qenTestEncounterShip> b = qenTestEncounterShip::_instantiateRef();
    a->setRoom(deck.get());
    b->setRoom(c.sameRoom ? deck.get() : hold.get());
    for (auto [ship, group] : {std::pair{a.get(), c.groupA}, std::pair{b.get(), c.groupB}}) {
      if (group == -1) continue;
      igSmartPointer<qenCaptainInfo> captain = qenCaptainInfo::_instantiateRef();
      captain->setOrgID(qenEnums::ORG_GROUP, group);
      ship->setCaptainInfo(captain.get());
    }
    a->hostile = c.hostile;
    EXPECT_EQ(encounter->canAttack(a.get(), b.get()), c.can) << c.what;
    EXPECT_EQ(encounter->isEnemy(a.get(), b.get()), c.hostile) << c.what;
  }
  igSmartPointer<qenTestEncounterShip> ship = qenTestEncounterShip::_instantiateRef();
  ship->hostile = true;
  EXPECT_FALSE(encounter->canAttack(ship.get(), nullptr));
  EXPECT_FALSE(encounter->canAttack(nullptr, ship.get()));
  EXPECT_FALSE(encounter->isEnemy(ship.get(), nullptr));
  EXPECT_FALSE(encounter->isAlly(nullptr, ship.get()));
}

TEST(EncounterEvents, ANewEventIsEmptyAndItsSettersHoldTheirObjects) {
  libGameModel_arkRegister();
  igSmartPointer<qenEncounterEvent> event = qenEncounterEvent::_instantiateRef();
  EXPECT_EQ(event->getParticipant(), nullptr);
  EXPECT_EQ(event->getTrigger(), nullptr);
  EXPECT_EQ(event->getRoomID(), 0u);
  EXPECT_FLOAT_EQ(event->getValue(), 0.0f);

  igSmartPointer<qenRuleParameters> participant = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenTrigger> trigger = qenTrigger::_instantiateRef();
  event->setParticipant(participant.get());
  event->setTrigger(trigger.get());
  event->setRoomID(0x1234u);
  event->setValue(2.5f);
  participant = nullptr;  // the event keeps its own reference
  ASSERT_NE(event->getParticipant(), nullptr);
  EXPECT_EQ(event->getTrigger(), trigger.get());
  EXPECT_EQ(event->getRoomID(), 0x1234u);
  EXPECT_FLOAT_EQ(event->getValue(), 2.5f);

  igSmartPointer<qenEncounterEventList> list = qenEncounterEventList::_instantiateRef();
  list->append(event.get());
  EXPECT_EQ(list->get(0), event.get());
}

TEST(PatrolRoutes, ARouteReadFromAFileHasItsWaypointsAndNoNavigationPositionsYet) {
  libGameModel_arkRegister();
  TempDir dir;
  igSmartPointer<qenRoom> room = qenRoom::_instantiateRef();
  igSmartPointer<qenPatrolRoute> route = qenPatrolRoute::_instantiateRef();
  route->setName("Circuit");
  for (float x : {1.0f, 2.0f, 3.0f}) route->getPositionList()->append(igVec3f{x, 0.0f, -x});
  route->getNavPositionList()->setCount(3);  // run-time state, never written
  room->getPatrolRoutes()->append(route.get());
  const std::string path = dir.file("harbour.room");
  ASSERT_TRUE(saveToIgb(room.get(), path.c_str()));

  igSmartPointer<igInfo> read = loadInfoFromFile(path.c_str(), nullptr);
  const qenRoom* back = qenRoom::dynamicCast(read.get());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->getPatrolRoutes()->getCount(), 1);
  const qenPatrolRoute* circuit = back->getPatrolRoutes()->get(0);
  EXPECT_STREQ(circuit->getName(), "Circuit");
  ASSERT_EQ(circuit->getPositionList()->getCount(), 3);
  EXPECT_FLOAT_EQ(circuit->getPositionList()->get(2).z, -3.0f);
  ASSERT_NE(circuit->getNavPositionList(), nullptr);
  EXPECT_EQ(circuit->getNavPositionList()->getCount(), 0);
}
