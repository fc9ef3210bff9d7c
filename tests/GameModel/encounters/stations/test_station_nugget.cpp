// The station nugget reading the station files, and the server animation databases.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/stations/qenServerAnimationDatabase.h"
#include "GameModel/encounters/stations/qenStationNugget.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/encounters/stations/StationTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace stationNuggetTest {

// A station file holding one named list of types.
void writeList(const TempDir& dir, const char* file, const char* name, std::vector<const char*> types) {
  igSmartPointer<qenStationTypeList> list = qenStationTypeList::_instantiateRef();
  list->setName(name);
  for (const char* typeName : types) {
    igSmartPointer<qenStationType> type = stationTest::makeType(typeName);
    type->getEventHandlers()->append(stationTest::makeHandler("Default", {"stand"}, true).get());
    type->getActivateEvents()->append("Default");
    list->append(type.get());
  }
  ASSERT_TRUE(writeObjectToXML(list.get(), dir.file(std::string("data/avatar/Stationtypes/") + file).c_str()));
}

std::vector<std::string> namesOf(const qenStationTypeListMap* map) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < map->getCount(); ++i) out.push_back(map->get(i)->getName());
  return out;
}

std::vector<std::string> typesOf(const qenStationTypeList* list) {
  std::vector<std::string> out;
  for (int32_t i = 0; list && i < list->getCount(); ++i) out.push_back(list->get(i)->getStationName());
  return out;
}

}  // namespace stationNuggetTest

TEST(StationNugget, ReadsEveryStationFileIntoNamedListsAndTheListAll) {
  libGameModel_arkRegister();
  MetaMapScope metaMap;
  LogCapture log;
  TempDir dir;
  std::filesystem::create_directories(dir.file("data/avatar/Stationtypes"));
  stationNuggetTest::writeList(dir, "Gunners.sta", "gunners", {"Gun", "Powder"});
  stationNuggetTest::writeList(dir, "Sailors.STA", "Sailors", {"Rigging"});
  dir.write("data/avatar/Stationtypes/readme.txt", "not a station file");
  std::filesystem::create_directories(dir.file("data/avatar"));
  dir.write("data/avatar/stationEvents.csv", "CannonFiring,120\n");
  GamePathScope scope(dir.path());

  igSmartPointer<qenStationNugget> nugget = qenStationNugget::_instantiateRef();
  ASSERT_TRUE(nugget->buildNuggetFromXML(nullptr)) << LogCapture::dump();
  EXPECT_EQ(stationNuggetTest::namesOf(nugget->getStationTypes()),
            (std::vector<std::string>{"All", "gunners", "Sailors"}));
  EXPECT_EQ(stationNuggetTest::typesOf(nugget->getStationTypes()->findByName("ALL")),
            (std::vector<std::string>{"Gun", "Powder", "Rigging"}));
  EXPECT_EQ(LogCapture::count(LogSevError), 0) << LogCapture::dump();

  ASSERT_TRUE(nugget->initFromNugget(nullptr));
  qenStationType* gun = qenStationType::getStationType("gun");
  ASSERT_NE(gun, nullptr);
  EXPECT_TRUE(gun->isActivateEvent(makeStringID("Default")));
  EXPECT_TRUE(gun->isActionEvent(makeStringID("Default"), nullptr));
  EXPECT_EQ(qenStationType::getStationEventRange("CannonFiring"), 120.0f);
  nugget->cleanup();
  EXPECT_EQ(qenStationType::getStationTypeListMap(), nullptr);
  EXPECT_EQ(qenStationType::getStationEventRange("CannonFiring"), -1.0f);
}

TEST(StationNugget, AFileOfAnotherClassIsSkippedWhileTheOthersLoad) {
  libGameModel_arkRegister();
  MetaMapScope metaMap;
  LogCapture log;
  TempDir dir;
  std::filesystem::create_directories(dir.file("data/avatar/Stationtypes"));
  stationNuggetTest::writeList(dir, "Gunners.sta", "Gunners", {"Gun"});
  igSmartPointer<qenStationType> single = stationTest::makeType("Lonely");
  ASSERT_TRUE(writeObjectToXML(single.get(), dir.file("data/avatar/Stationtypes/Single.sta").c_str()));
  dir.write("data/avatar/Stationtypes/Broken.sta", "<<< not xml");
  GamePathScope scope(dir.path());
  const std::string folder = std::string(GetGamePath()) + "\\data\\avatar\\Stationtypes";

  igSmartPointer<qenStationNugget> nugget = qenStationNugget::_instantiateRef();
  EXPECT_FALSE(nugget->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(LogCapture::contains("STA file " + folder +
                                   "\\Single.sta contained object of type qenStationType which is "
                                   "being ignored"))
      << LogCapture::dump();
  EXPECT_TRUE(LogCapture::contains("Unable to read station type list from STA file " + folder + "\\Broken.sta"))
      << LogCapture::dump();
  EXPECT_EQ(stationNuggetTest::typesOf(nugget->getStationTypes()->findByName("All")),
            (std::vector<std::string>{"Gun"}));
}

TEST(StationNugget, AnEmptyFolderGivesAnEmptyAllAndNoFolderFails) {
  libGameModel_arkRegister();
  LogCapture log;
  TempDir dir;
  std::filesystem::create_directories(dir.file("data/avatar/Stationtypes"));
  GamePathScope scope(dir.path());
  igSmartPointer<qenStationNugget> nugget = qenStationNugget::_instantiateRef();
  ASSERT_TRUE(nugget->buildNuggetFromXML(nullptr));
  EXPECT_EQ(stationNuggetTest::namesOf(nugget->getStationTypes()), std::vector<std::string>{"All"});

  std::filesystem::remove(dir.file("data/avatar/Stationtypes"));
  igSmartPointer<qenStationNugget> none = qenStationNugget::_instantiateRef();
  EXPECT_FALSE(none->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(LogCapture::contains("Unable to load any sta files from from " + std::string(GetGamePath()) +
                                   "\\data\\avatar\\Stationtypes"));
  // Installing a map without "All" fails.
  EXPECT_FALSE(none->initFromNugget(nullptr));
  EXPECT_TRUE(LogCapture::contains("Failed to find station type list 'All' in getStationType"));
  none->cleanup();
}

// --- server animation databases ------------------------------------------------------------------

namespace stationNuggetTest {

igSmartPointer<qenServerAnimationDatabase> database(const char* name, std::vector<std::pair<const char*, float>> rows) {
  igSmartPointer<qenServerAnimationDatabase> db = qenServerAnimationDatabase::_instantiateRef();
  db->setName(name);
  for (const auto& [animation, duration] : rows) {
    igSmartPointer<qenServerAnimation> entry = qenServerAnimation::_instantiateRef();
    entry->setName(animation);
    entry->setDuration(duration);
    db->append(entry.get());
  }
  return db;
}

}  // namespace stationNuggetTest

TEST(ServerAnimationDatabase, FindTriesTheSuffixThenTheGenderThenTheName) {
  libGameModel_arkRegister();
  igSmartPointer<qenServerAnimationDatabase> db =
      stationNuggetTest::database("Human", {{"reload_fast", 3.0f}, {"Idle", 1.0f}, {"idle_female", 2.0f}});
  EXPECT_STREQ(db->get(0)->getName(), "Idle");
  EXPECT_STREQ(db->get(2)->getName(), "reload_fast");
  const struct {
    const char* name;
    const char* suffix;
    qenEnums::GENDER gender;
    const char* found;
  } cases[] = {
      {"idle", nullptr, qenEnums::FEMALE, "idle_female"},
      {"IDLE", "", qenEnums::MALE, "Idle"},
      {"idle", nullptr, qenEnums::GENDER_NEUTER, "Idle"},
      {"reload", "_fast", qenEnums::MALE, "reload_fast"},
      {"reload_fast", "_FAST", qenEnums::FEMALE, "reload_fast"},
      {"walk", nullptr, qenEnums::MALE, nullptr},
      {"", nullptr, qenEnums::MALE, nullptr},
      {nullptr, "_fast", qenEnums::MALE, nullptr},
  };
  for (const auto& c : cases) {
    const qenServerAnimation* found = db->find(c.name, c.suffix, c.gender);
    EXPECT_STREQ(found ? found->getName() : nullptr, c.found) << (c.name ? c.name : "(null)");
  }
  EXPECT_EQ(db->getAnimationLength("idle", nullptr, qenEnums::FEMALE), 2.0f);
  EXPECT_EQ(db->getAnimationLength("walk", nullptr, qenEnums::FEMALE), 0.0f);
  // Names are cut to 127 characters as they are composed.
  const std::string longName(200, 'x');
  igSmartPointer<qenServerAnimationDatabase> cut = stationNuggetTest::database("Long", {});
  igSmartPointer<qenServerAnimation> entry = qenServerAnimation::_instantiateRef();
  entry->setName(std::string(127, 'x').c_str());
  entry->setDuration(5.0f);
  cut->append(entry.get());
  EXPECT_EQ(cut->getAnimationLength(longName.c_str(), nullptr, qenEnums::GENDER_UNKNOWN), 5.0f);
}

TEST(ServerAnimationDatabaseMgr, LoadsDatabasesFromTheirArchivesByName) {
  libGameModel_arkRegister();
  LogCapture log;
  TempDir dir;
  std::filesystem::create_directories(dir.file("data/server/ServerAnimations"));
  igSmartPointer<qenServerAnimationDatabase> human = stationNuggetTest::database("Human", {{"Idle", 1.5f}});
  ASSERT_TRUE(saveToIgb(human.get(), dir.file("data/server/ServerAnimations/Human.igb").c_str()));
  // Stored under another name than its file's: found by file name never, so loaded every time.
  igSmartPointer<qenServerAnimationDatabase> renamed = stationNuggetTest::database("Skeleton", {{"Walk", 2.0f}});
  ASSERT_TRUE(saveToIgb(renamed.get(), dir.file("data/server/ServerAnimations/Renamed.igb").c_str()));
  GamePathScope scope(dir.path());

  igSmartPointer<qenServerAnimationDatabaseMgr> manager = qenServerAnimationDatabaseMgr::_instantiateRef();
  qenServerAnimationDatabase* loaded = manager->getDatabase("human");
  ASSERT_NE(loaded, nullptr) << LogCapture::dump();
  EXPECT_EQ(loaded->getAnimationLength("IDLE", nullptr, qenEnums::MALE), 1.5f);
  EXPECT_EQ(manager->getDatabase("HUMAN"), loaded);
  EXPECT_EQ(manager->getCount(), 1);

  qenServerAnimationDatabase* first = manager->getDatabase("Renamed");
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->getName(), "Skeleton");
  EXPECT_NE(manager->getDatabase("Renamed"), first);
  EXPECT_EQ(manager->getCount(), 3);

  EXPECT_EQ(manager->getDatabase("Missing"), nullptr);
  EXPECT_TRUE(LogCapture::contains("Unable to load animation database " + std::string(GetGamePath()) +
                                   "\\data\\server\\ServerAnimations\\Missing.igb"))
      << LogCapture::dump();
  EXPECT_EQ(LogCapture::count(LogSevFatal), 1);
}

TEST(ServerAnimationDatabaseMgr, NamesThatWouldLeaveTheFolderAreRefused) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenServerAnimationDatabaseMgr> manager = qenServerAnimationDatabaseMgr::_instantiateRef();
  for (const char* name : {"..\\..\\secret", "a/b", "a\\b", "C:evil", "..", "", "tab\there"}) {
    LogCapture::clear();
    EXPECT_EQ(manager->getDatabase(name), nullptr) << name;
    EXPECT_EQ(LogCapture::count(LogSevError), 1) << name;
    EXPECT_EQ(LogCapture::count(LogSevFatal), 0) << name;
  }
  EXPECT_EQ(manager->getDatabase(static_cast<const char*>(nullptr)), nullptr);
}
