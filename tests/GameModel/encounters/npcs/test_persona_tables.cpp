// The two persona look-up tables (mission stage to persona, role to personas) and their cache
// files under the game path: the exact bytes written, reading them back, malformed rows, and when
// a table counts as saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/npcs/qenMissionPersonaMappingList.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/encounters/npcs/qenRolePersonaMappingTable.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "platform/os/Path.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace personaTablesTest {

constexpr const char* kMissionFile = "cache/MissionPersonaMap.csv";
constexpr const char* kRoleFile = "cache/RolePersonaMap.csv";
constexpr const char* kMissionHeader =
    "; Mapping from Mission Stage to Persona.\n; This file is auto-generated, please do not edit!\n;\n";
constexpr const char* kRoleHeader =
    "; Mapping from Role to Persona (and associated info).\n; This file is auto-generated, please do not edit!\n;\n";

class PersonaTables : public ::testing::Test {
 protected:
  void SetUp() override { libGameModel_arkRegister(); }
  void writeCache(const char* file, const std::string& text) {
    std::filesystem::create_directories(_dir.file("cache"));
    _dir.write(file, text);
  }
  std::string readCache(const char* file) const { return readFileText(_dir.file(file)); }
  bool cacheExists(const char* file) const { return std::filesystem::exists(_dir.file(file)); }

  LogCapture _log;
  TempDir _dir;
  GamePathScope _scope{_dir.path()};
};

std::vector<std::string> missionRows(const qenMissionPersonaMappingList* list) {
  std::vector<std::string> rows;
  for (int32_t i = 0; i < list->getCount(); ++i)
    rows.push_back(std::string(list->get(i)->getName()) + "=" + list->get(i)->getPersonaName());
  return rows;
}

// "role: persona/nation/gender/port" per entry, with "(null)" for a port never given.
std::vector<std::string> roleRows(const qenRolePersonaMappingTable* table) {
  std::vector<std::string> rows;
  for (int32_t g = 0; g < table->getCount(); ++g) {
    const qenRolePersonaMappings* group = table->get(g);
    for (int32_t i = 0; i < group->getCount(); ++i) {
      const qenPersonaInfo* info = group->get(i);
      const char* port = info->getPort();
      rows.push_back(std::string(group->getRoleName()) + ": " + info->getPersona() + "/" +
                     std::to_string(info->getNation()) + "/" + std::to_string(info->getGender()) + "/" +
                     (port ? port : "(null)"));
    }
  }
  return rows;
}

TEST_F(PersonaTables, TheMissionTableIsWrittenInStageOrderAndReadBackTrimmed) {
  igSmartPointer<qenMissionPersonaMappingList> list = qenMissionPersonaMappingList::_instantiateRef();
  list->addMapping("smuggle_rum", "Gideon Marsh");
  list->addMapping("Chart_Coast", "Marisol");
  list->addMapping("", "Nameless Stage");
  ASSERT_TRUE(list->saveToCSV()) << LogCapture::dump();
  EXPECT_FALSE(list->getDirty());
  EXPECT_EQ(readCache(kMissionFile),
            std::string(kMissionHeader) + ",Nameless Stage\nChart_Coast,Marisol\nsmuggle_rum,Gideon Marsh\n");

  writeCache(kMissionFile,
             "; comment\r\n"
             "Chart_Coast ,  Marisol \r\n"
             "\tindented,skipped\n"
             "\n"
             "no comma here\n"
             ",NoStage\n"
             "NoPersona,\n"
             "a_long_stage" +
                 std::string(600, 'x') + ",Long Persona\n" + "Board_Ship,Reyes, Junior\n" + "last_line,No Newline");
  igSmartPointer<qenMissionPersonaMappingList> read = qenMissionPersonaMappingList::_instantiateRef();
  read->addMapping("kept", "Already There");
  EXPECT_TRUE(read->loadFromCSV()) << LogCapture::dump();
  EXPECT_TRUE(read->getDirty()) << "every added row marks the list";
  EXPECT_EQ(missionRows(read.get()), (std::vector<std::string>{"a_long_stage" + std::string(600, 'x') + "=Long Persona",
                                                               "Board_Ship=Reyes, Junior", "Chart_Coast=Marisol",
                                                               "kept=Already There", "last_line=No Newline"}));
  for (int line : {5, 6, 7})
    EXPECT_TRUE(LogCapture::contains("loadFromCSV: Malformed entry on line " + std::to_string(line))) << line;
  EXPECT_EQ(LogCapture::count("Malformed entry"), 3) << LogCapture::dump();
}

igSmartPointer<qenPersona> persona(const char* name, std::vector<const char*> roles, std::vector<const char*> seeds) {
  igSmartPointer<qenPersona> made = qenPersona::_instantiateRef();
  made->setName(name);
  made->setCitizenship(qenEnums::FRANCE);
  made->setGender(qenEnums::MALE);
  made->setLocus("NASSAU|north");
  for (const char* role : roles) made->getRoles()->append(role);
  for (const char* seed : seeds) made->getMissionSeeds()->append(seed);
  return made;
}

TEST_F(PersonaTables, AStageKeepsTheFirstPersonaAndARefreshReplacesOnlyThatPersonasRows) {
  igSmartPointer<qenPersona> alda = persona("Alda", {}, {"smuggle_rum", "chart_coast"});
  alda->getRandomMissionChoices()->append("drawn_raid");
  igSmartPointer<qenPersona> bram = persona("Bram", {}, {"CHART_COAST", "sink_fleet"});
  igSmartPointer<qenMissionPersonaMappingList> list = qenMissionPersonaMappingList::_instantiateRef();
  list->addMappings(alda.get());
  list->addMappings(bram.get());
  EXPECT_EQ(missionRows(list.get()),
            (std::vector<std::string>{"chart_coast=Alda", "drawn_raid=Alda", "sink_fleet=Bram", "smuggle_rum=Alda"}));
  list->setDirty(false);
  alda->getMissionSeeds()->removeAll();
  alda->getMissionSeeds()->append("new_stage");
  alda->setName("ALDA");
  list->refreshMappings(alda.get());
  EXPECT_TRUE(list->getDirty());
  EXPECT_EQ(missionRows(list.get()), (std::vector<std::string>{"drawn_raid=ALDA", "new_stage=ALDA", "sink_fleet=Bram"}))
      << "every row of the persona goes, in any letter case; a stage it gives up is not handed on";

  igSmartPointer<qenRolePersonaMappingTable> table = qenRolePersonaMappingTable::_instantiateRef();
  table->addMappings(persona("Alda", {"Smuggler", "Cook"}, {}).get());
  table->addMapping("smuggler", "Alda", qenEnums::SPAIN, qenEnums::FEMALE, "");
  table->addMapping("Smuggler", "Bram", qenEnums::SPAIN, qenEnums::MALE, "");
  EXPECT_EQ(roleRows(table.get()),
            (std::vector<std::string>{"Cook: Alda/2/0/NASSAU|north", "Smuggler: Alda/2/0/NASSAU|north",
                                      "Smuggler: Alda/1/1/", "Smuggler: Bram/1/0/"}));
  table->setDirty(false);
  table->refreshMappings(persona("alda", {"Admiral"}, {}).get());
  EXPECT_TRUE(table->getDirty());
  EXPECT_EQ(roleRows(table.get()), (std::vector<std::string>{"Admiral: alda/2/0/NASSAU|north",
                                                             "Smuggler: Alda/2/0/NASSAU|north", "Smuggler: Bram/1/0/"}))
      << "one row per group goes, the last one met; an emptied group goes with it";
}

TEST_F(PersonaTables, TheRoleTableIsWrittenByGroupWithEnumNamesAndAnEmptyUnsetPort) {
  igSmartPointer<qenRolePersonaMappingTable> table = qenRolePersonaMappingTable::_instantiateRef();
  table->addMapping("Smuggler", "Gideon Marsh", qenEnums::PIRATE, qenEnums::MALE, "TORTUGA|dock");
  table->addMapping("admiral", "Hale", qenEnums::ENGLAND, qenEnums::FEMALE, nullptr);
  table->addMapping("SMUGGLER", "Marisol", qenEnums::UNKNOWN_NATION, qenEnums::GENDER_UNKNOWN, "");
  table->addMapping("Hermit", "Nobody", qenEnums::SPAIN, qenEnums::MALE, "");
  table->findByName("hermit")->removeAll();
  ASSERT_EQ(table->getCount(), 3);
  EXPECT_STREQ(table->get(0)->getRoleName(), "admiral");
  ASSERT_TRUE(table->saveToCSV()) << LogCapture::dump();
  EXPECT_EQ(readCache(kRoleFile), std::string(kRoleHeader) +
                                      "admiral\nHale,ENGLAND,FEMALE,\n"
                                      "Smuggler\nGideon Marsh,PIRATE,MALE,TORTUGA|dock\n"
                                      "Marisol,UNKNOWN_NATION,GENDER_UNKNOWN,\n");
  EXPECT_TRUE(LogCapture::contains("saveToCSV: Found role group with no mappings Hermit")) << LogCapture::dump();

  igSmartPointer<qenRolePersonaMappingTable> read = qenRolePersonaMappingTable::_instantiateRef();
  ASSERT_TRUE(read->loadFromCSV()) << LogCapture::dump();
  EXPECT_FALSE(read->getDirty());
  EXPECT_EQ(roleRows(read.get()),
            (std::vector<std::string>{"admiral: Hale/0/1/", "Smuggler: Gideon Marsh/3/0/TORTUGA|dock",
                                      "Smuggler: Marisol/-1/-1/"}));
}

TEST_F(PersonaTables, RoleRowsAreCheckedLineByLineAndTheRestStillLoads) {
  writeCache(kRoleFile,
             "; header\r\n"
             "Orphan,ENGLAND,MALE,PORT\r\n"
             "Quartermaster \r\n"
             "Bones,PIRATE,MALE\r\n"
             "Two,Fields\n"
             "Bad,ATLANTIS,MALE,\n"
             "Worse,SPAIN,ROBOT,\n"
             "lower,england,male,\n"
             "Ana,SPAIN,FEMALE,HAVANA_PORT,extra\n"
             " indented,SPAIN,MALE,\n");
  igSmartPointer<qenRolePersonaMappingTable> table = qenRolePersonaMappingTable::_instantiateRef();
  table->addMapping("Gone", "Old", qenEnums::SPAIN, qenEnums::MALE, "");
  ASSERT_TRUE(table->loadFromCSV()) << LogCapture::dump();
  EXPECT_FALSE(table->getDirty());
  EXPECT_EQ(roleRows(table.get()),
            (std::vector<std::string>{"Quartermaster : Bones/3/0/(null)", "Quartermaster : Ana/1/1/HAVANA_PORT"}))
      << "the table is emptied first; a header keeps its spaces; a three-field row has no port";
  for (const char* expected :
       {"loadFromCSV: No role specified for persona entry on line 2",
        "loadFromCSV: Expected at least 3 parameters on line 5", "loadFromCSV: Malformed nation enum on line 6",
        "loadFromCSV: Malformed gender enum on line 7", "loadFromCSV: Malformed nation enum on line 8"})
    EXPECT_TRUE(LogCapture::contains(expected)) << expected << "\n" << LogCapture::dump();

  // Written back, the unset port is an empty fourth field.
  table->setDirty(true);
  ASSERT_TRUE(table->saveToCSV());
  EXPECT_EQ(readCache(kRoleFile),
            std::string(kRoleHeader) + "Quartermaster \nBones,PIRATE,MALE,\nAna,SPAIN,FEMALE,HAVANA_PORT\n");
}

TEST_F(PersonaTables, ARoleFileWithoutEntriesLoadsNothingAndFails) {
  writeCache(kRoleFile, "; only comments\nCaptain\nBosun\n");
  igSmartPointer<qenRolePersonaMappingTable> table = qenRolePersonaMappingTable::_instantiateRef();
  EXPECT_FALSE(table->loadFromCSV());
  EXPECT_EQ(table->getCount(), 0);
}

TEST_F(PersonaTables, MissingCacheFilesFailToLoadWithTheirFullPaths) {
  const std::string cache = std::string(GetGamePath()) + "\\cache\\";
  igSmartPointer<qenMissionPersonaMappingList> list = qenMissionPersonaMappingList::_instantiateRef();
  EXPECT_FALSE(list->loadFromCSV());
  EXPECT_TRUE(
      LogCapture::contains("loadFromCSV: Unable to load persona to mission table " + cache + "MissionPersonaMap.csv"))
      << LogCapture::dump();
  igSmartPointer<qenRolePersonaMappingTable> table = qenRolePersonaMappingTable::_instantiateRef();
  EXPECT_FALSE(table->loadFromCSV());
  EXPECT_TRUE(
      LogCapture::contains("loadFromCSV: Unable to load the role to persona table " + cache + "RolePersonaMap.csv"))
      << LogCapture::dump();
}

TEST_F(PersonaTables, CleanTablesWriteNothingAndEmptyDirtyOnesFailAndTurnClean) {
  igSmartPointer<qenMissionPersonaMappingList> list = qenMissionPersonaMappingList::_instantiateRef();
  igSmartPointer<qenRolePersonaMappingTable> table = qenRolePersonaMappingTable::_instantiateRef();
  EXPECT_TRUE(list->saveToCSV());
  EXPECT_TRUE(table->saveToCSV());
  EXPECT_FALSE(std::filesystem::exists(_dir.file("cache"))) << "a clean table writes nothing";

  list->setDirty(true);
  table->setDirty(true);
  EXPECT_FALSE(list->saveToCSV());
  EXPECT_FALSE(table->saveToCSV());
  EXPECT_FALSE(list->getDirty());
  EXPECT_FALSE(table->getDirty());
  EXPECT_TRUE(LogCapture::contains("saveToCSV: No mission -> persona mappings to save out."));
  EXPECT_TRUE(LogCapture::contains("saveToCSV: No role -> persona mappings to save out."));
  EXPECT_FALSE(cacheExists(kMissionFile));
}

TEST_F(PersonaTables, AFailedWriteKeepsTheTableDirtySoALaterSaveRetries) {
  // A file where the cache folder belongs: the folder cannot be made.
  _dir.write("cache", "in the way");
  igSmartPointer<qenMissionPersonaMappingList> list = qenMissionPersonaMappingList::_instantiateRef();
  list->addMapping("smuggle_rum", "Gideon");
  igSmartPointer<qenRolePersonaMappingTable> table = qenRolePersonaMappingTable::_instantiateRef();
  table->addMapping("Smuggler", "Gideon", qenEnums::PIRATE, qenEnums::MALE, "");
  EXPECT_FALSE(list->saveToCSV());
  EXPECT_FALSE(table->saveToCSV());
  EXPECT_TRUE(list->getDirty());
  EXPECT_TRUE(table->getDirty());
  EXPECT_TRUE(
      LogCapture::contains("saveToCSV: Unable to save the mission to persona table cache\\MissionPersonaMap.csv"))
      << LogCapture::dump();
  EXPECT_TRUE(LogCapture::contains("saveToCSV: Unable to save the role to persona table cache\\RolePersonaMap.csv"));
  EXPECT_EQ(list->getCount(), 1) << "the table in memory is unchanged";

  std::filesystem::remove(_dir.file("cache"));
  EXPECT_TRUE(list->saveToCSV());
  EXPECT_TRUE(table->saveToCSV());
  EXPECT_FALSE(list->getDirty());
  EXPECT_EQ(readCache(kMissionFile), std::string(kMissionHeader) + "smuggle_rum,Gideon\n");
}

TEST_F(PersonaTables, SavingMakesEveryMissingFolderFromTheOutermostDown) {
  const std::string nested = _dir.file("Game/Root");
  std::filesystem::create_directories(nested);
  GamePathScope inner(nested);
  // The game path's own folders are gone too, not only the cache folder.
  std::filesystem::remove_all(_dir.file("Game"));
  igSmartPointer<qenRolePersonaMappingTable> table = qenRolePersonaMappingTable::_instantiateRef();
  table->addMapping("Smuggler", "Gideon", qenEnums::PIRATE, qenEnums::MALE, "");
  ASSERT_TRUE(table->saveToCSV()) << LogCapture::dump();
  EXPECT_EQ(readFileText(qplat::resolvePath(std::string(GetGamePath()) + "\\cache\\RolePersonaMap.csv")),
            std::string(kRoleHeader) + "Smuggler\nGideon,PIRATE,MALE,\n");
}

}  // namespace personaTablesTest
