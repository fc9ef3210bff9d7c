// The encounter room-entry cache: built from a folder of encounter files, foreign files and other
// files, looked up by encounter and room names, installed and released.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/encounters/qenEncounterRoomCache.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace encounterRoomCacheTest {

constexpr const char* kFolder = "data/World/Encounters/";

// An encounter file whose room entries are (name, room file, room-info file).
void writeEncounter(const TempDir& dir, const char* file, const std::vector<std::vector<const char*>>& entries) {
  igSmartPointer<qenEncounter> encounter = qenEncounter::_instantiateRef();
  for (const auto& e : entries) {
    igSmartPointer<qenRoomEntry> entry = qenRoomEntry::_instantiateRef();
    entry->setName(e[0]);
    entry->setRoomFile(e[1]);
    entry->setRoomInfoFile(e[2]);
    encounter->getRoomEntries()->append(entry.get());
  }
  ASSERT_TRUE(writeObjectToXML(encounter.get(), dir.file(std::string(kFolder) + file).c_str()));
}

// What the log says at warning level or above.
std::vector<CapturedLine> warningsAndWorse() {
  std::vector<CapturedLine> out;
  for (const CapturedLine& line : LogCapture::lines())
    if (line.severity <= LogSevWarning) out.push_back(line);
  return out;
}

class RoomCache : public ::testing::Test {
 protected:
  void SetUp() override {
    libGameModel_arkRegister();
    _saved = qenEncounterRoomCacheManager::sm_manager;
    _savedEncounter = qenEncounter::s_encounter;
    qenEncounterRoomCacheManager::sm_manager = nullptr;
    qenEncounter::s_encounter = nullptr;
    std::filesystem::create_directories(dir.file(kFolder));
  }
  void TearDown() override {
    qenEncounterRoomCacheManager::sm_manager = _saved;
    qenEncounter::s_encounter = _savedEncounter;
  }

  MetaMapScope metaMap;
  LogCapture log;
  TempDir dir;

 private:
  igSmartPointer<qenEncounterRoomCacheManager> _saved;
  igSmartPointer<qenEncounter> _savedEncounter;
};

}  // namespace encounterRoomCacheTest

using encounterRoomCacheTest::RoomCache;

TEST_F(RoomCache, AFolderOfEncounterForeignAndOtherFilesGivesOneCachePerEncounterWithRooms) {
  encounterRoomCacheTest::writeEncounter(dir, "a.enc",
                                         {{"Deck", "Ships\\brig", "brig.info"},
                                          {"Hold", "Ships\\brig", "hold.info"},
                                          {"deck", "Ships\\other", "other.info"}});
  encounterRoomCacheTest::writeEncounter(dir, "b.enc", {});
  encounterRoomCacheTest::writeEncounter(dir, "Cove.ENC", {{"Beach", "Islands\\cove", "cove.info"}});
  encounterRoomCacheTest::writeEncounter(dir, "copy.xml", {{"Beach", "x", "y"}});
  dir.write(std::string(encounterRoomCacheTest::kFolder) + "notes.txt", "not an encounter");
  igSmartPointer<qenRoomEntry> stray = qenRoomEntry::_instantiateRef();
  const std::string foreign = dir.file(std::string(encounterRoomCacheTest::kFolder) + "stray.enc");
  ASSERT_TRUE(writeObjectToXML(stray.get(), foreign.c_str()));
  GamePathScope scope(dir.path());

  igSmartPointer<qenEncounterRoomCacheManager> manager = qenEncounterRoomCacheManager::_instantiateRef();
  EXPECT_EQ(manager->getRoomEntryCache(), nullptr);
  ASSERT_TRUE(manager->buildNuggetFromXML(nullptr)) << LogCapture::dump();

  // One warning, for the file that holds something else; nothing for the other files.
  const std::vector<CapturedLine> said = encounterRoomCacheTest::warningsAndWorse();
  ASSERT_EQ(said.size(), 1u) << LogCapture::dump();
  EXPECT_EQ(said[0].severity, LogSevWarning);
  EXPECT_EQ(said[0].text.rfind("Unable to load an qenEncounter from ", 0), 0u);
  EXPECT_NE(said[0].text.find("stray.enc"), std::string::npos);

  const qenEncounterRoomEntryCacheList* caches = manager->getRoomEntryCache();
  ASSERT_NE(caches, nullptr);
  std::vector<std::string> names;
  for (int32_t i = 0; i < caches->getCount(); ++i) names.push_back(caches->get(i)->getName());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "Cove"}));
  const qenEncounterRoomEntryCacheItemList* items = caches->findByName("A")->getCacheItems();
  ASSERT_EQ(items->getCount(), 3);
  EXPECT_STREQ(items->get(1)->getName(), "Hold");
  EXPECT_STREQ(items->get(1)->getRoomInfoFile(), "hold.info");

  // Loading for the cache leaves no current encounter behind.
  EXPECT_EQ(qenEncounter::getInstance(), nullptr);
}

TEST_F(RoomCache, LookupsIgnoreCaseAndTheFirstRoomOfANameWins) {
  encounterRoomCacheTest::writeEncounter(
      dir, "Harbour.enc", {{"Deck", "Ships\\brig", "brig.info"}, {"DECK", "Ships\\sloop", "sloop.info"}});
  GamePathScope scope(dir.path());
  igSmartPointer<qenEncounterRoomCacheManager> manager = qenEncounterRoomCacheManager::_instantiateRef();
  EXPECT_EQ(manager->getCacheItemFromEncounterRoom("Harbour", "Deck"), nullptr);  // not built yet
  ASSERT_TRUE(manager->buildNuggetFromXML(nullptr));

  struct Case {
    const char* encounter;
    const char* room;
    const char* roomFile;  // null: no item
  };
  const Case cases[] = {
      {"Harbour", "Deck", "Ships\\brig"}, {"hARBOUR", "deck", "Ships\\brig"}, {"Harbour", "Hold", nullptr},
      {"Lagoon", "Deck", nullptr},        {"Harbour", nullptr, nullptr},      {nullptr, "Deck", nullptr},
  };
  for (const Case& c : cases) {
    const qenEncounterRoomEntryCacheItem* item = manager->getCacheItemFromEncounterRoom(c.encounter, c.room);
    if (c.roomFile == nullptr) {
      EXPECT_EQ(item, nullptr) << (c.encounter ? c.encounter : "-") << "/" << (c.room ? c.room : "-");
    } else {
      ASSERT_NE(item, nullptr) << c.encounter << "/" << c.room;
      EXPECT_STREQ(item->getRoomFile(), c.roomFile);
      EXPECT_STREQ(item->getRoomInfoFile(), "brig.info");
    }
  }
  EXPECT_TRUE(encounterRoomCacheTest::warningsAndWorse().empty()) << LogCapture::dump();
}

TEST_F(RoomCache, AMissingFolderFailsTheBuildWithItsError) {
  std::filesystem::remove_all(dir.file("data"));
  GamePathScope scope(dir.path());
  igSmartPointer<qenEncounterRoomCacheManager> manager = qenEncounterRoomCacheManager::_instantiateRef();
  EXPECT_FALSE(manager->buildNuggetFromXML(nullptr));
  EXPECT_EQ(LogCapture::count(LogSevError), 1) << LogCapture::dump();
  EXPECT_TRUE(LogCapture::has("Unable to load any XML files from from ")) << LogCapture::dump();
  EXPECT_NE(LogCapture::find("Unable to load").find("Encounters"), std::string::npos);
}

TEST_F(RoomCache, TheInstanceExistsFromInstallingToCleanupAndTheSetIsOptional) {
  EXPECT_EQ(qenEncounterRoomCacheManager::getInstance(), nullptr);
  igSmartPointer<qenEncounterRoomCacheManager> first = qenEncounterRoomCacheManager::_instantiateRef();
  igSmartPointer<qenEncounterRoomCacheManager> second = qenEncounterRoomCacheManager::_instantiateRef();
  EXPECT_TRUE(first->isOptional());
  EXPECT_TRUE(first->initFromNugget(nullptr));
  EXPECT_EQ(qenEncounterRoomCacheManager::getInstance(), first.get());
  EXPECT_TRUE(second->initFromNugget(nullptr));
  EXPECT_EQ(qenEncounterRoomCacheManager::getInstance(), second.get());
  second->cleanup();
  EXPECT_EQ(qenEncounterRoomCacheManager::getInstance(), nullptr);
}
