// Roles: the nation and gender requirements over two parties, the name id, role files written and
// read back, and the map sorted by name id.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/npcs/qenRole.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
namespace fs = std::filesystem;

namespace rolesTest {

using RR = qenRole::RoleRequirement;

class Roles : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    _folder = fs::temp_directory_path() / ("roles_" + std::to_string(getpid()));
    fs::create_directories(_folder);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
    GameModelTest::TearDown();
  }
  std::string path(const char* name) const { return (_folder / name).string(); }
  static igSmartPointer<qenRole> role(const char* name) {
    igSmartPointer<qenRole> made = qenRole::_instantiateRef();
    made->setRoleName(name);
    made->initRole();
    return made;
  }

  fs::path _folder;
};

TEST_F(Roles, NationRequirementsCompareBothPartiesAndOtherValuesRequireNothing) {
  struct Case {
    RR requirement;
    qenEnums::Nation first;
    qenEnums::Nation second;
    bool passes;
  };
  const Case cases[] = {
      {qenRole::ROLE_NATION_ANY, qenEnums::ENGLAND, qenEnums::SPAIN, true},
      {qenRole::ROLE_NATION_SAME, qenEnums::FRANCE, qenEnums::FRANCE, true},
      {qenRole::ROLE_NATION_SAME, qenEnums::FRANCE, qenEnums::PIRATE, false},
      {qenRole::ROLE_NATION_DIFFERENT, qenEnums::FRANCE, qenEnums::PIRATE, true},
      {qenRole::ROLE_NATION_DIFFERENT, qenEnums::FRANCE, qenEnums::FRANCE, false},
      {qenRole::ROLE_NATION_DIFFERENT, qenEnums::UNKNOWN_NATION, qenEnums::UNKNOWN_NATION, false},
      {qenRole::ROLE_REQUIREMENT_NONE, qenEnums::FRANCE, qenEnums::FRANCE, true},
      {qenRole::ROLE_GENDER_SAME, qenEnums::FRANCE, qenEnums::SPAIN, true},
      {qenRole::ROLE_GENDER_FEMALE, qenEnums::FRANCE, qenEnums::SPAIN, true},
      {qenRole::ROLE_REQUIREMENT_MAX, qenEnums::FRANCE, qenEnums::SPAIN, true},
  };
  igSmartPointer<qenRole> r = role("Rival");
  for (const Case& c : cases) {
    r->setNationReq(c.requirement);
    EXPECT_EQ(r->checkNation(c.first, c.second), c.passes)
        << qenRole::getRoleRequirementMetaEnum()->getEnumName(c.requirement) << " " << c.first << "/" << c.second;
  }
}

TEST_F(Roles, FixedGenderRequirementsLookAtTheSecondPartyOnly) {
  struct Case {
    RR requirement;
    qenEnums::GENDER first;
    qenEnums::GENDER second;
    bool passes;
  };
  const Case cases[] = {
      {qenRole::ROLE_GENDER_ANY, qenEnums::MALE, qenEnums::FEMALE, true},
      {qenRole::ROLE_GENDER_MALE, qenEnums::FEMALE, qenEnums::MALE, true},
      {qenRole::ROLE_GENDER_MALE, qenEnums::MALE, qenEnums::GENDER_UNKNOWN, false},
      {qenRole::ROLE_GENDER_MALE, qenEnums::MALE, qenEnums::FEMALE, false},
      {qenRole::ROLE_GENDER_FEMALE, qenEnums::MALE, qenEnums::FEMALE, true},
      {qenRole::ROLE_GENDER_FEMALE, qenEnums::FEMALE, qenEnums::GENDER_BOTH, false},
      {qenRole::ROLE_GENDER_SAME, qenEnums::FEMALE, qenEnums::FEMALE, true},
      {qenRole::ROLE_GENDER_SAME, qenEnums::FEMALE, qenEnums::MALE, false},
      {qenRole::ROLE_GENDER_DIFFERENT, qenEnums::FEMALE, qenEnums::MALE, true},
      {qenRole::ROLE_GENDER_DIFFERENT, qenEnums::GENDER_NEUTER, qenEnums::GENDER_NEUTER, false},
      {qenRole::ROLE_REQUIREMENT_NONE, qenEnums::MALE, qenEnums::FEMALE, true},
      {qenRole::ROLE_NATION_SAME, qenEnums::MALE, qenEnums::FEMALE, true},
      {qenRole::ROLE_NATION_DIFFERENT, qenEnums::MALE, qenEnums::MALE, true},
      {qenRole::ROLE_REQUIREMENT_MAX, qenEnums::MALE, qenEnums::FEMALE, true},
  };
  igSmartPointer<qenRole> r = role("Sweetheart");
  for (const Case& c : cases) {
    r->setGenderReq(c.requirement);
    EXPECT_EQ(r->checkGender(c.first, c.second), c.passes)
        << qenRole::getRoleRequirementMetaEnum()->getEnumName(c.requirement) << " " << c.first << "/" << c.second;
  }
}

TEST_F(Roles, TheNameIdFoldsLetterCaseAndAnEmptyNameHasNone) {
  igSmartPointer<qenRole> patron = role("Patron");
  EXPECT_EQ(patron->getRoleNameID(), makeStringID("Patron"));
  EXPECT_NE(patron->getRoleNameID(), 0u);
  EXPECT_EQ(role("PATRON")->getRoleNameID(), patron->getRoleNameID());
  EXPECT_EQ(role("")->getRoleNameID(), 0u);
  igSmartPointer<qenRole> renamed = role("Patron");
  renamed->setRoleName("Rival");
  EXPECT_EQ(renamed->getRoleNameID(), patron->getRoleNameID()) << "the id waits for initRole";
  renamed->initRole();
  EXPECT_EQ(renamed->getRoleNameID(), makeStringID("Rival"));

  igMetaEnum* requirements = qenRole::getRoleRequirementMetaEnum();
  ASSERT_EQ(requirements, qenRole::getRoleRequirementMetaEnum());
  EXPECT_STREQ(requirements->getName(), "RoleRequirement");
  ASSERT_EQ(requirements->getEnumCount(), 10);
  EXPECT_STREQ(requirements->getEnumName(qenRole::ROLE_GENDER_MALE), "ROLE_GENDER_MALE");
  EXPECT_STREQ(requirements->getEnumName(qenRole::ROLE_REQUIREMENT_MAX), "ROLE_REQUIREMENT_MAX");
}

TEST_F(Roles, ARoleFileKeepsEverythingButTheNameIdAndReadsBack) {
  igSmartPointer<qenRole> written = role("Smuggler");
  written->setIsGeneric(true);
  written->setNationReq(qenRole::ROLE_NATION_DIFFERENT);
  written->setGenderReq(qenRole::ROLE_GENDER_FEMALE);
  written->getMissionSeeds()->append("contraband_run");
  written->getMissionSeeds()->append("harbour_bribe");
  ASSERT_EQ(written->saveRole(path("smuggler.xml").c_str()), 0);
  std::ifstream in(path("smuggler.xml"));
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("ROLE_GENDER_FEMALE"), std::string::npos) << text.str();
  EXPECT_EQ(text.str().find("roleNameID"), std::string::npos) << text.str();

  igSmartPointer<qenRole> read = qenRole::loadRole(path("smuggler.xml").c_str());
  ASSERT_TRUE(read);
  EXPECT_STREQ(read->getRoleName(), "Smuggler");
  EXPECT_EQ(read->getRoleNameID(), 0u) << "the caller makes the id";
  EXPECT_TRUE(read->getIsGeneric());
  EXPECT_EQ(read->getNationReq(), qenRole::ROLE_NATION_DIFFERENT);
  EXPECT_EQ(read->getGenderReq(), qenRole::ROLE_GENDER_FEMALE);
  ASSERT_EQ(read->getMissionSeeds()->getCount(), 2);
  EXPECT_STREQ(read->getMissionSeeds()->get(1), "harbour_bribe");

  igSmartPointer<qenRole> plain = qenRole::_instantiateRef();
  ASSERT_NE(plain->getMissionSeeds(), nullptr) << "the seed list is made with the role";
  EXPECT_EQ(plain->getMissionSeeds()->getCount(), 0);
  EXPECT_EQ(plain->getNationReq(), qenRole::ROLE_REQUIREMENT_NONE);
  EXPECT_EQ(plain->getGenderReq(), qenRole::ROLE_REQUIREMENT_NONE);
}

TEST_F(Roles, UnreadableOrForeignFilesGiveNoRoleAndUnwritablePathsFail) {
  EXPECT_FALSE(qenRole::loadRole(path("missing.xml").c_str()));
  EXPECT_TRUE(log.contains("Unable to open XML file " + path("missing.xml") + " for reading")) << log.dump();
  {
    std::ofstream out(path("broken.xml"));
    out << "<qenRole>\n\t<roleName>Half";
  }
  EXPECT_FALSE(qenRole::loadRole(path("broken.xml").c_str()));
  igSmartPointer<qenRoleList> notARole = qenRoleList::_instantiateRef();
  ASSERT_TRUE(writeObjectToXML(notARole.get(), path("list.xml").c_str()));
  EXPECT_FALSE(qenRole::loadRole(path("list.xml").c_str()));
  EXPECT_EQ(role("Patron")->saveRole(path("no_such_folder/patron.xml").c_str()), -1);
}

TEST_F(Roles, TheMapKeepsRolesInNameIdOrderAndCaseVariantsShareOneKey) {
  igSmartPointer<qenRoleMap> map = qenRoleMap::_instantiateRef();
  std::vector<igSmartPointer<qenRole>> roles;
  for (const char* name : {"Patron", "Rival", "Informant", "Quartermaster", "Admiral"}) {
    roles.push_back(role(name));
    map->insertByKey(qenRole::getk_roleNameID(), roles.back().get());
  }
  ASSERT_EQ(map->getCount(), 5);
  for (int i = 1; i < map->getCount(); ++i)
    EXPECT_LT(map->get(i - 1)->getRoleNameID(), map->get(i)->getRoleNameID()) << i;
  igSmartPointer<qenRole> shout = role("RIVAL");
  EXPECT_STREQ(map->findByKey(qenRole::getk_roleNameID(), shout->getRoleNameID())->getRoleName(), "Rival");
  EXPECT_EQ(map->findByKey(qenRole::getk_roleNameID(), makeStringID("Nobody")), nullptr);
  EXPECT_EQ(map->removeByKey(qenRole::getk_roleNameID(), makeStringID("informant")), 0);
  EXPECT_EQ(map->findByKey(qenRole::getk_roleNameID(), makeStringID("Informant")), nullptr);
  EXPECT_EQ(map->getCount(), 4);
}

}  // namespace rolesTest
