// The destination table: files of the destinations folder read into one list, looked up by the
// string id of a name, the first of two equal names kept, single files loaded by name, and what
// a failed load leaves.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/missions/qenDestinationManager.h"
#include "NetBase/util/GamePaths.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace destinationManagerTest {

struct Place {
  const char* name;
  const char* locus;
};

class DestinationManagerTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    std::filesystem::create_directories(dir.file("data/server/destinations"));
    scope = std::make_unique<GamePathScope>(dir.path());
  }
  void TearDown() override {
    qenDestinationManager::cleanup();
    scope.reset();
    GameModelTest::TearDown();
  }

  std::string file(const std::string& name) const { return dir.file("data/server/destinations/" + name); }
  void writeList(const std::string& name, const std::vector<Place>& places) {
    igSmartPointer<qenDestinationList> list = qenDestinationList::_instantiateRef();
    for (const Place& p : places) list->append(entry(p).get());
    ASSERT_TRUE(writeObjectToXML(list.get(), file(name).c_str()));
  }
  static igSmartPointer<qenDestinationEntry> entry(const Place& p) {
    igSmartPointer<qenDestinationEntry> made = qenDestinationEntry::_instantiateRef();
    made->setDestinationName(p.name);
    made->setLocus(p.locus);
    made->setDescription("somewhere");
    return made;
  }
  static const char* locusOf(const char* name) {
    const qenDestinationEntry* found = qenDestinationManager::getInstance()->findDestination(name);
    return found != nullptr ? found->getLocus() : "(none)";
  }

  TempDir dir;
  std::unique_ptr<GamePathScope> scope;
};

TEST_F(DestinationManagerTest, TheFolderIsReadInFileOrderAndTheFirstOfTwoEqualNamesWins) {
  writeList("a_ports.xml", {{"Harbor", "port_one"}, {"Cove", "cove_one"}});
  writeList("b_more.xml", {{"HARBOR", "port_two"}, {"Reef", "reef_one"}});
  igSmartPointer<qenDestinationEntry> single = entry({"Lonely", "nowhere"});
  ASSERT_EQ(single->saveDestination(file("c_single.xml").c_str()), 0);

  ASSERT_TRUE(qenDestinationManager::init());
  qenDestinationManager* manager = qenDestinationManager::getInstance();
  EXPECT_EQ(manager->getDestinationList()->getCount(), 4);
  EXPECT_EQ(manager->getEntryMap()->getCount(), 3);
  EXPECT_STREQ(locusOf("harbor"), "port_one");
  EXPECT_STREQ(locusOf("Reef"), "reef_one");
  EXPECT_STREQ(locusOf("Lonely"), "(none)");
  EXPECT_STREQ(locusOf(""), "(none)");
  EXPECT_EQ(log.count("Attempting to add duplciate destination HARBOR"), 1) << log.dump();
  EXPECT_TRUE(log.has("contained object of type qenDestinationEntry (not qenDestinationList) which is being ignored"))
      << log.dump();
  // The map is ascending by unsigned id.
  const qenDestinationEntryMap* map = manager->getEntryMap();
  for (int i = 1; i < map->getCount(); ++i) EXPECT_LT(map->get(i - 1)->getEntryNameID(), map->get(i)->getEntryNameID());
}

TEST_F(DestinationManagerTest, AMissingFolderFailsTheStartButLeavesAnEmptyManager) {
  std::filesystem::remove_all(dir.file("data/server/destinations"));
  EXPECT_FALSE(qenDestinationManager::init());
  EXPECT_TRUE(log.contains("Error loading destinations")) << log.dump();
  ASSERT_NE(qenDestinationManager::getInstance(), nullptr);
  EXPECT_EQ(qenDestinationManager::getInstance()->getDestinationList()->getCount(), 0);
  qenDestinationManager::cleanup();
  EXPECT_EQ(qenDestinationManager::getInstance(), nullptr);
}

TEST_F(DestinationManagerTest, AFailedReloadKeepsTheEntriesOfTheLastGoodLoad) {
  writeList("ports.xml", {{"Harbor", "port_one"}});
  ASSERT_TRUE(qenDestinationManager::init());
  qenDestinationManager* manager = qenDestinationManager::getInstance();
  std::filesystem::remove_all(dir.file("data/server/destinations"));
  EXPECT_LT(manager->loadDestinations(), 0);
  EXPECT_STREQ(locusOf("Harbor"), "port_one");
}

TEST_F(DestinationManagerTest, OneFileIsLoadedByNameOnceAndAMissingOneKeepsTheTable) {
  writeList("ports.xml", {{"Harbor", "port_one"}});
  writeList("reefs.xml", {{"Reef", "reef_one"}});
  ASSERT_TRUE(qenDestinationManager::init());
  qenDestinationManager* manager = qenDestinationManager::getInstance();

  EXPECT_EQ(manager->loadDestinationFile("reefs.xml"), 0);
  EXPECT_STREQ(locusOf("Reef"), "reef_one");
  EXPECT_STREQ(locusOf("Harbor"), "(none)");
  EXPECT_EQ(log.count("Reading XML file"), 3) << log.dump();  // two at start, one now
  // The same name in other letter case is not read again, even once the file is gone.
  std::filesystem::remove(file("reefs.xml"));
  EXPECT_EQ(manager->loadDestinationFile("REEFS.XML"), 0);
  EXPECT_EQ(log.count("Reading XML file"), 3);
  EXPECT_STREQ(locusOf("Reef"), "reef_one");

  EXPECT_EQ(manager->loadDestinationFile("gone.xml"), -1);
  EXPECT_TRUE(log.has("Unable to read XML file")) << log.dump();
  EXPECT_TRUE(log.has("for class qenDestinationList"));
  EXPECT_STREQ(locusOf("Reef"), "reef_one");
}

TEST_F(DestinationManagerTest, AFileNameThatWouldLeaveTheFolderIsRefused) {
  writeList("ports.xml", {{"Harbor", "port_one"}});
  std::filesystem::create_directories(dir.file("data/server/other"));
  writeList("../other/outside.xml", {{"Outside", "far"}});
  ASSERT_TRUE(qenDestinationManager::init());
  qenDestinationManager* manager = qenDestinationManager::getInstance();
  for (const char* name : {"..\\other\\outside.xml", "../other/outside.xml", "C:outside.xml", "sub\\..\\..\\x.xml"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(manager->loadDestinationFile(name), -1);
  }
  EXPECT_EQ(log.count("Refusing destination file name"), 4) << log.dump();
  EXPECT_TRUE(log.contains(
      "Refusing destination file name ..\\other\\outside.xml: it must name a file of data\\server\\destinations"));
  EXPECT_STREQ(locusOf("Outside"), "(none)");
  EXPECT_STREQ(locusOf("Harbor"), "port_one");
}

TEST_F(DestinationManagerTest, AnEntryIsSavedWithoutItsIdAndReadBackOnlyAsAnEntry) {
  igSmartPointer<qenDestinationEntry> harbor = entry({"Harbor", "port_one"});
  harbor->init();
  ASSERT_NE(harbor->getEntryNameID(), 0u);
  ASSERT_EQ(harbor->saveDestination(file("harbor.xml").c_str()), 0);
  EXPECT_EQ(readFileText(file("harbor.xml")).find("entryNameID"), std::string::npos);
  igSmartPointer<qenDestinationEntry> back = qenDestinationEntry::loadDestination(file("harbor.xml").c_str());
  ASSERT_TRUE(back);
  EXPECT_STREQ(back->getLocus(), "port_one");
  EXPECT_EQ(back->getEntryNameID(), 0u);

  writeList("list.xml", {{"Cove", "cove_one"}});
  EXPECT_FALSE(qenDestinationEntry::loadDestination(file("list.xml").c_str()));
  EXPECT_EQ(harbor->saveDestination(dir.file("no/such/folder/harbor.xml").c_str()), -1);
}

}  // namespace destinationManagerTest
