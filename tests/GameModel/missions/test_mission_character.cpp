// The mission character: casts consulted in order, patrons, load-rule progress, the influence
// trade cooldown, what a database read repairs, the packet flags, and the report.
#include <cstdint>
#include <string>
#include <utility>

#include "BaseKit/text/qenString.h"
#include "GameModel/missions/qenMissionCharacter.h"
#include "GameModel/missions/qenMissionStageKinds.h"
#include "GameModel/ports/governance/qenGovernanceConfig.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "tests/GameModel/missions/MissionTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;
using missionTest::MissionTest;
using missionTest::ServerClock;

namespace missionCharacterTest {

class MissionCharacterTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    int dbId = 180;
    for (igMetaObject* meta :
         {qenMissionCharacter::getClassMetaSafe(), qenPropertyRegistry::getClassMetaSafe(),
          qenProperty::getClassMetaSafe(), qenZoneAliasList::getClassMetaSafe(), qenZoneAlias::getClassMetaSafe(),
          qenMissionContainer::getClassMetaSafe(), qenTrivialStage::getClassMetaSafe(), qenCast::getClassMetaSafe(),
          qenCastMember::getClassMetaSafe(), qenPatronList::getClassMetaSafe(), qenSharedIntList::getClassMetaSafe(),
          qenMissionStats::getClassMetaSafe(), qenPurse::getClassMetaSafe()})
      addClass(dbId++, meta);
    addClass(dbId, qenPersona::getClassMetaSafe(), true);
    character = qenMissionCharacter::_instantiateRef();
  }
  void TearDown() override {
    character = nullptr;
    MissionTest::TearDown();
  }

  igSmartPointer<qenPersona> persona(const char* name) {
    igSmartPointer<qenPersona> made = qenPersona::_instantiateRef();
    made->setName(name);
    EXPECT_EQ(made->addToDatabase(-1), ErrorCode::None);
    return made;
  }
  // A member of `cast` playing `role` (whose name id is made), as a patron or not.
  qenCastMember* member(qenCast* cast, qenPersona* who, qenRole* role, bool isPatron) {
    igSmartPointer<qenCastMember> made = qenCastMember::_instantiateRef();
    made->setPersona(who);
    made->setPersonaName(who ? who->getName() : "");
    made->setRole(role);
    made->setRoleName(role->getRoleName());
    made->setIsPatron(isPatron);
    cast->append(made.get(), true);
    return made.get();
  }
  static igSmartPointer<qenRole> role(const char* name) {
    igSmartPointer<qenRole> made = qenRole::_instantiateRef();
    made->setRoleName(name);
    made->initRole();
    return made;
  }

  igSmartPointer<qenMissionCharacter> character;
};

TEST_F(MissionCharacterTest, AFreshRecordHasItsDefaultsAndEveryListButTheNationalCast) {
  EXPECT_EQ(character->getDbCharStatus(), qenEnums::DB_CHAR_DELETED);
  EXPECT_EQ(character->getBiddingForGovernorshipOfLandmark(), -1);
  EXPECT_EQ(character->getNationalCast(), nullptr);
  EXPECT_EQ(character->getCreationTime(), 0u);
  EXPECT_EQ(character->getLastInfluenceTradeTime(), 0);
  const std::pair<const char*, const qenSharedObject*> parts[] = {
      {"mission registry", character->getMissionRegistry()},
      {"conquest registry", character->getConquestRegistry()},
      {"zone aliases", character->getZoneAliasList()},
      {"missions", character->getMissionContainer()},
      {"cast", character->getCast()},
      {"patrons", character->getPatronList()},
      {"load rules", character->getIdLastRuleCheckedList()},
      {"statistics", character->getMissionStats()},
  };
  for (const auto& [name, part] : parts) EXPECT_NE(part, nullptr) << name;
  // The purse class is abstract: only a library that substitutes a concrete purse makes one.
  EXPECT_EQ(character->getInfluencePurse(), nullptr);
  EXPECT_EQ(character->getCast()->getCount(), 0);
  EXPECT_EQ(character->getIdListCount(), 0);
}

TEST_F(MissionCharacterTest, TheNationalCastAnswersOnlyWhatTheOwnCastLacks) {
  igSmartPointer<qenPersona> own = persona("Captain Reyes");
  igSmartPointer<qenPersona> national = persona("Admiral Hale");
  igSmartPointer<qenPersona> rival = persona("Black Tom");
  igSmartPointer<qenRole> patron = role("Patron");
  igSmartPointer<qenRole> enemy = role("Rival");
  igSmartPointer<qenCast> nationalCast = qenCast::_instantiateRef();
  member(character->getCast(), own.get(), patron.get(), true);
  member(nationalCast.get(), national.get(), patron.get(), false);
  member(nationalCast.get(), rival.get(), enemy.get(), false);

  EXPECT_EQ(character->findPersonaByRole("Rival"), nullptr) << "no national cast set yet";
  character->setNationalCast(nationalCast.get());
  struct Case {
    const char* role;
    const qenPersona* expected;
  };
  const Case cases[] = {{"patron", own.get()}, {"RIVAL", rival.get()}, {"Lookout", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role);
    EXPECT_EQ(character->findPersonaByRole(c.role), c.expected);
    const qenCastMember* byId = std::as_const(*character).findCastMemberByRole(c.role);
    EXPECT_EQ(byId ? byId->getPersona() : nullptr, c.expected);
  }
  const qenCastMember* byPersona = character->findCastMemberByPersona("Admiral Hale");
  ASSERT_NE(byPersona, nullptr);
  EXPECT_EQ(byPersona->getPersona(), national.get());
  EXPECT_EQ(character->findCastMemberByPersona("Nobody"), nullptr);
}

TEST_F(MissionCharacterTest, PatronsAreListedOnceAndEveryRemovalMarksTheList) {
  igSmartPointer<qenPersona> reyes = persona("Captain Reyes");
  igSmartPointer<qenPersona> hale = persona("Admiral Hale");
  igSmartPointer<qenRole> patron = role("Patron");
  qenCastMember* marked = member(character->getCast(), reyes.get(), patron.get(), true);
  qenCastMember* unmarked = member(character->getCast(), hale.get(), patron.get(), false);
  qenPatronList* patrons = character->getPatronList();

  character->addPatron(unmarked);
  EXPECT_EQ(patrons->getCount(), 0) << "a member not marked as patron adds nothing";
  character->addPatron(marked);
  character->addPatron(reyes.get());
  ASSERT_EQ(patrons->getCount(), 1);
  EXPECT_EQ(patrons->get(0), reyes.get());
  EXPECT_EQ(reyes->getParent(), nullptr) << "the patron list never parents its personas";

  patrons->setFlag(SO_UpdateDirty, false);
  character->removePatron(hale.get());
  EXPECT_EQ(patrons->getCount(), 1);
  EXPECT_TRUE(patrons->getFlag(SO_UpdateDirty));
  character->removePatron(reyes.get());
  EXPECT_EQ(patrons->getCount(), 0);
}

TEST_F(MissionCharacterTest, LoadRuleProgressGrowsWithTheFillTheFlagChooses) {
  EXPECT_EQ(character->getIdLastRuleChecked(3, true), -2);
  const qenSharedIntList* list = character->getIdLastRuleCheckedList();
  ASSERT_EQ(list->getCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list->get(i), -2) << i;
  EXPECT_EQ(character->getIdLastRuleChecked(-1, false), 0);
  EXPECT_EQ(character->getIdLastRuleChecked(5, false), -1);
  EXPECT_EQ(list->getCount(), 6);
  EXPECT_EQ(list->get(4), -1);

  igSmartPointer<qenMissionCharacter> other = qenMissionCharacter::_instantiateRef();
  other->setIdLastRuleChecked(2, 7);
  const qenSharedIntList* set = other->getIdLastRuleCheckedList();
  ASSERT_EQ(set->getCount(), 3);
  EXPECT_EQ(set->get(0), -1);
  EXPECT_EQ(set->get(1), -1);
  EXPECT_EQ(set->get(2), 7);
  other->setIdLastRuleChecked(-1, 9);
  EXPECT_EQ(set->getCount(), 3) << "a negative index changes nothing";
  EXPECT_EQ(other->getIdLastRuleChecked(2, true), 7);
}

// Installs a governance configuration for one test.
class Governance {
 public:
  explicit Governance(int32_t cooldownHours) : _previous(qenGovernanceConfig::getInstance()) {
    _config = qenGovernanceConfig::_instantiateRef();
    const_cast<qenInfluenceConfig*>(_config->getInfluenceConfig())->setPledgeCooldownHours(cooldownHours);
    qenGovernanceConfig::setInstance(_config.get());
  }
  ~Governance() { qenGovernanceConfig::setInstance(_previous); }
  Governance(const Governance&) = delete;
  Governance& operator=(const Governance&) = delete;

 private:
  qenGovernanceConfig* _previous;
  igSmartPointer<qenGovernanceConfig> _config;
};

TEST_F(MissionCharacterTest, TheInfluenceCooldownEndsExactlyAtItsLastSecond) {
  EXPECT_EQ(character->canTradeInfluence(), ErrorCode::Generic) << "no governance configuration";
  ServerClock clock(1700000000);
  Governance governance(2);
  const int64_t cooldown = 2 * 3600;
  struct Case {
    int64_t sinceLastTrade;  // seconds; none: the trade time stays 0
    Error expected;
  };
  const Case cases[] = {
      {cooldown, ErrorCode::None},
      {cooldown - 1, ErrorCode::CooldownTimeNotOver},
      {0, ErrorCode::CooldownTimeNotOver},
      {-5, ErrorCode::CooldownTimeNotOver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sinceLastTrade);
    // The clock runs: retry when a second passed during the check.
    Error answer = ErrorCode::Generic;
    for (int attempt = 0; attempt < 5; ++attempt) {
      const int64_t now = GetSecondsSinceEpoch();
      character->_lastInfluenceTradeTime = now - c.sinceLastTrade;
      answer = character->canTradeInfluence();
      if (GetSecondsSinceEpoch() == now) break;
    }
    EXPECT_EQ(answer, c.expected);
  }
  character->resetTradeInfluenceCooldown();
  EXPECT_EQ(character->getLastInfluenceTradeTime(), 0);
  EXPECT_EQ(character->canTradeInfluence(), ErrorCode::None);
}

TEST_F(MissionCharacterTest, WithoutHoursThereIsNoCooldownEvenRightAfterATrade) {
  ServerClock clock(1700000000);
  Governance governance(0);
  character->setFlag(SO_UpdateDirty, false);
  character->restartTradeInfluenceCooldown();
  EXPECT_TRUE(character->getFlag(SO_UpdateDirty));
  EXPECT_GE(character->getLastInfluenceTradeTime(), 1700000000);
  EXPECT_EQ(character->canTradeInfluence(), ErrorCode::None);
}

TEST_F(MissionCharacterTest, TheServerOnlyPartsAreFlaggedNotToBeSent) {
  character->setDoNotSendFlags();
  EXPECT_TRUE(character->getMissionRegistry()->getFlag(SO_DoNotSend));
  EXPECT_TRUE(character->getZoneAliasList()->getFlag(SO_DoNotSend));
  EXPECT_TRUE(character->getMissionContainer()->getFlag(SO_DoNotSend));
  EXPECT_FALSE(character->getConquestRegistry()->getFlag(SO_DoNotSend));
  EXPECT_FALSE(character->getCast()->getFlag(SO_DoNotSend));
}

TEST_F(MissionCharacterTest, ADatabaseReadDropsAliasesWhoseMissionIsGoneAndKeepsTheRest) {
  struct Alias {
    const char* name;
    const char* tracking;
    bool persistent;
  };
  const Alias aliases[] = {
      {"first orphan", "Gone Mission", false}, {"second orphan", "Other Gone", false},    {"untracked", "", false},
      {"held", "Smuggler Run", false},         {"kept persistent", "Gone Mission", true},
  };
  qenZoneAliasList* list = character->getZoneAliasList();
  int localId = 1;
  for (const Alias& a : aliases) {
    igSmartPointer<qenZoneAlias> alias = qenZoneAlias::_instantiateRef();
    alias->setLocalId(localId++);
    alias->addToManager(false);
    alias->setAliasName(a.name);
    alias->setTrackingName(a.tracking);
    alias->setPersistent(a.persistent);
    ASSERT_TRUE(list->addAlias(alias.get()));
  }
  igSmartPointer<qenTrivialStage> stage = qenTrivialStage::_instantiateRef();
  stage->setStartStageName("Smuggler Run");
  stage->postReadFromDatabase();
  ASSERT_TRUE(character->getMissionContainer()->addMissionStage(stage));
  character->getMissionContainer()->setParent(character.get());

  character->postReadFromDatabase();
  EXPECT_EQ(character->getMissionContainer()->getParent(), nullptr);
  ASSERT_EQ(list->getCount(), 3);
  EXPECT_STREQ(list->get(0)->getAliasName(), "untracked");
  EXPECT_TRUE(list->get(0)->getPersistent()) << "an alias without tracking name becomes persistent";
  EXPECT_STREQ(list->get(1)->getAliasName(), "held");
  EXPECT_FALSE(list->get(1)->getPersistent());
  EXPECT_STREQ(list->get(2)->getAliasName(), "kept persistent");
  for (const char* line :
       {"Mission player has a zone alias (first orphan) for mission Gone Mission, that doesn't have an associated "
        "mission",
        "Mission player has a zone alias (second orphan) for mission Other Gone, that doesn't have an associated "
        "mission"})
    EXPECT_TRUE(log.contains(line)) << line;
}

TEST_F(MissionCharacterTest, AnEmptyCharacterReportsEveryListAsEmpty) {
  qenStringBuffer out;
  character->generateReport(out);
  char epoch[32];
  const std::string expected = std::string(
                                   "Mission Character\n"
                                   "-----------------\n"
                                   "\tGeneral Stats:\n"
                                   "\t\tCharacter Status: DB_CHAR_DELETED\n"
                                   "\t\tCreation Time: ") +
                               formatReportTime(0, epoch) +
                               "\n"
                               "\t\tMission Difficulty: 0\n"
                               "\t\tGeneral Contention Points: 0\n"
                               "\tMissions:\n\t\t<Empty>\n"
                               "\tZone Aliases:\n\t\t<Empty>\n"
                               "\tCast:\n\t\t<Empty>\n"
                               "\tMission Registry:\n\t\t<Empty>\n"
                               "\tConquest Registry:\n\t\t<Empty>\n"
                               "\tLoad Rules:\n\t\t<Empty>\n"
                               "\n";
  EXPECT_EQ(std::string(out.get()), expected);
}

TEST_F(MissionCharacterTest, AFilledReportListsAliasesCastRegistriesAndRulesAndAnUnprintableTime) {
  ServerClock clock(1700000000);
  character->setCreationTime(UINT64_MAX);
  character->setDbCharStatus(qenEnums::DB_CHAR_ACTIVE);
  character->setMissionDifficulty(3);
  igSmartPointer<qenZoneAlias> alias = qenZoneAlias::_instantiateRef();
  alias->setAliasName("cove");
  alias->setEncounter("Tortuga");
  alias->setLocus("Tortuga|Dock|Pier");
  alias->setEncounterInst(12);
  alias->setPrevEncounterInst(-1);
  alias->setTrackingName("Smuggler Run");
  alias->setMissionNameID(77);
  alias->setPublic(true);
  ASSERT_TRUE(character->getZoneAliasList()->addAlias(alias.get()));
  igSmartPointer<qenPersona> reyes = persona("Captain Reyes");
  igSmartPointer<qenRole> patron = role("Patron");
  member(character->getCast(), reyes.get(), patron.get(), true);
  ASSERT_TRUE(character->getConquestRegistry()->setEntry("Havana", 40));
  character->setIdLastRuleChecked(1, 12);

  qenStringBuffer out;
  character->generateReport(out);
  const std::string report = out.get();
  char date[32];
  const char* zoneType = qenEnums::getZONE_TYPEMetaEnum()->getEnumName(qenEnums::determineZoneType("Tortuga"));
  const std::string lines[] = {
      "\t\tCharacter Status: DB_CHAR_ACTIVE\n\t\tCreation Time: -\n\t\tMission Difficulty: 3\n",
      std::string("\tZone Aliases:\n"
                  "\t\t--------------\n"
                  "\t\t\tAlias Name: cove\n"
                  "\t\t\tAlias Type: ") +
          zoneType +
          "\n"
          "\t\t\tAlias Location: Tortuga|Dock|Pier\n"
          "\t\t\tZone Encounter: Tortuga\n"
          "\t\t\tZone ID: 12\n"
          "\t\t\tPrev Zone ID: -1\n"
          "\t\t\tTracking Name: Smuggler Run\n"
          "\t\t\tMission Name ID: 77\n"
          "\t\t\tIs Public: Yes\n"
          "\t\t\tIs Peristent: No\n"
          "\t\t\tEntered Instance: No\n"
          "\tCast:\n"
          "\t\tPersona: Captain Reyes, Role: Patron, Is Patron: True\n"
          "\tMission Registry:\n\t\t<Empty>\n"
          "\tConquest Registry:\n"
          "\t\tName: Havana, Value: 40, Date: " +
          formatReportTime(character->getConquestRegistry()->get(0)->getDate(), date) +
          "\n"
          "\tLoad Rules:\n"
          "\t\tList #1 -> Last Rule ID Run: -1\n"
          "\t\tList #2 -> Last Rule ID Run: 12\n"
          "\n"};
  for (const std::string& line : lines) EXPECT_NE(report.find(line), std::string::npos) << line << "\nin\n" << report;
  EXPECT_EQ(report.substr(report.size() - lines[1].size()), lines[1]) << "the report ends with the load rules";
}

}  // namespace missionCharacterTest
