// Quest dialogs turn their declarations into requirements and results and take their nations'
// texts; chapters find their pages and initialise every dialog; running quests replicate.
#include <string>
#include <vector>

#include "BaseKit/text/qenString.h"
#include "GameModel/missions/qenEndlessQuest.h"
#include "GameModel/rules/qenMissionRequirements.h"
#include "GameModel/rules/qenMissionResults.h"
#include "GameModel/triggers/qenEncounterResults.h"
#include "tests/GameModel/missions/MissionTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace questDialogTest {

using missionTest::MissionStrings;
using missionTest::MissionTest;

// "<class>:<name>" for a requirement naming an NPC; "" for none.
std::string whoOf(qenRequirement* requirement) {
  if (requirement == nullptr) return "";
  std::string name;
  if (auto* persona = qenReqPersona::dynamicCast(requirement)) name = persona->getPersonaName();
  if (auto* persona = qenReqDefaultPersona::dynamicCast(requirement)) name = persona->getPersonaName();
  if (auto* role = qenReqDefaultRole::dynamicCast(requirement)) name = role->getRoleName();
  return std::string(requirement->getMeta()->getName()) + ":" + name;
}

// Each result of the list as "<class>" with what it carries.
std::vector<std::string> resultsOf(const qenResultList* results) {
  std::vector<std::string> out;
  for (int32_t k = 0; k < results->getCount(); ++k) {
    qenResult* result = results->get(k);
    if (auto* force = qenResForceInteraction::dynamicCast(result)) {
      std::string line = "force";
      for (int32_t r = 0; r < force->getRequirements()->getCount(); ++r)
        line += " " + whoOf(force->getRequirements()->get(r));
      out.push_back(line);
    } else if (auto* page = qenResNewEQuestPage::dynamicCast(result)) {
      out.push_back("page " + std::to_string(page->getPage()) + (page->getUseCurrent() ? " current" : "") + " '" +
                    page->getEndlessQuestName() + "'");
    } else {
      out.push_back(result->getMeta()->getName());
    }
  }
  return out;
}

igSmartPointer<qenQuestDialog> dialog(const char* name = "Greeting") {
  igSmartPointer<qenQuestDialog> made = qenQuestDialog::_instantiateRef();
  made->setName(name);
  return made;
}

TEST_F(MissionTest, ADialogTurnsItsDeclarationsIntoOneRequirementAndItsResults) {
  struct Case {
    const char* persona;
    const char* defaultPersona;
    const char* defaultRole;
    const char* nextPersona;
    const char* nextDefaultPersona;
    const char* nextDefaultRole;
    int nextPage;
    const char* offeredBy;  // the one appended requirement, or "" for none
    std::vector<std::string> results;
  } cases[] = {
      {"Ann", "", "Guard", "", "", "", -1, "qenReqPersona:Ann", {}},
      {"", "Bob", "Guard", "", "", "", -1, "qenReqDefaultPersona:Bob", {}},
      {"", "", "Guard", "", "", "", -1, "qenReqDefaultRole:Guard", {}},
      {"", "", "", "Cid", "Dee", "", 0, "", {"force qenReqPersona:Cid", "page 0 current ''"}},
      {"", "", "", "", "Dee", "Cook", 3, "", {"force qenReqDefaultPersona:Dee", "page 3 current ''"}},
      {"", "", "", "", "", "Cook", -1, "", {"force qenReqDefaultRole:Cook"}},
      {"", "", "", "", "", "", 7, "", {"page 7 current ''"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.offeredBy) + " / next page " + std::to_string(c.nextPage));
    igSmartPointer<qenQuestDialog> d = dialog();
    d->setPersona(c.persona);
    d->setDefaultPersona(c.defaultPersona);
    d->setDefaultRole(c.defaultRole);
    d->setNextPersona(c.nextPersona);
    d->setNextDefaultPersona(c.nextDefaultPersona);
    d->setNextDefaultRole(c.nextDefaultRole);
    d->setNextPage(c.nextPage);
    d->initQuestDialog();
    if (*c.offeredBy == '\0') {
      EXPECT_EQ(d->getRequirements(), nullptr);
    } else {
      ASSERT_NE(d->getRequirements(), nullptr);
      ASSERT_EQ(d->getRequirements()->getCount(), 1);
      EXPECT_EQ(whoOf(d->getRequirements()->get(0)), c.offeredBy);
    }
    EXPECT_EQ(resultsOf(d->getResults()), c.results);
    EXPECT_EQ(d->getPlayerRequirements(), nullptr);
  }
}

TEST_F(MissionTest, ADialogAppendsAfterWhatItHeldAndAgainOnEveryCall) {
  igSmartPointer<qenQuestDialog> d = dialog();
  EXPECT_EQ(d->getNextPage(), -1);
  EXPECT_TRUE(d->getRequery());
  igSmartPointer<qenResRefreshIndicators> earlier = qenResRefreshIndicators::_instantiateRef();
  d->getResults()->append(earlier.get());
  igSmartPointer<qenReqTriggerActive> own = qenReqTriggerActive::_instantiateRef();
  d->appendRequirement(own.get());
  d->setPersona("Ann");
  d->setNextDefaultRole("Cook");
  d->setNextPage(2);
  d->initQuestDialog();
  d->initQuestDialog();
  EXPECT_EQ(resultsOf(d->getResults()),
            (std::vector<std::string>{"qenResRefreshIndicators", "force qenReqDefaultRole:Cook", "page 2 current ''",
                                      "force qenReqDefaultRole:Cook", "page 2 current ''"}));
  ASSERT_EQ(d->getRequirements()->getCount(), 3);
  EXPECT_EQ(d->getRequirements()->get(0), own.get());
  EXPECT_EQ(whoOf(d->getRequirements()->get(2)), "qenReqPersona:Ann");
  // The page change names the current quest.
  auto* page = qenResNewEQuestPage::dynamicCast(d->getResults()->get(2));
  ASSERT_NE(page, nullptr);
  EXPECT_STREQ(page->getDescription(), "Change endless quest [current endless quest] to page 2, Pri 1");

  igSmartPointer<qenReqPersona> player = qenReqPersona::_instantiateRef();
  d->appendPlayerRequirement(player.get());
  ASSERT_NE(d->getPlayerRequirements(), nullptr);
  EXPECT_EQ(d->getPlayerRequirements()->get(0), player.get());
}

TEST_F(MissionTest, ADialogTakesEachNationTextOnlyWhereTheTableHasIt) {
  MissionStrings strings;
  struct Case {
    qenEnums::Nation nation;
    const char* underway;
    const char* hyperlink;
    const char* completion;
  } cases[] = {
      {qenEnums::FRANCE, "QuestTest^Harbour_Greeting_fr", "QuestTest^Harbour_Link_fr", "QuestTest^Harbour_Done"},
      {qenEnums::SPAIN, "QuestTest^Harbour_Greeting", "QuestTest^Harbour_Link_sp", "QuestTest^Harbour_Done"},
      {qenEnums::PIRATE, "QuestTest^Harbour_Greeting", "QuestTest^Harbour_Link", "QuestTest^Harbour_Done_pi"},
      {qenEnums::ENGLAND, "QuestTest^Harbour_Greeting", "QuestTest^Harbour_Link", "QuestTest^Harbour_Done"},
      // Nations without a suffix change nothing.
      {qenEnums::DUTCH, "QuestTest^Harbour_Greeting", "QuestTest^Harbour_Link", "QuestTest^Harbour_Done"},
      {qenEnums::UNKNOWN_NATION, "QuestTest^Harbour_Greeting", "QuestTest^Harbour_Link", "QuestTest^Harbour_Done"},
      {qenEnums::LAST_NATION, "QuestTest^Harbour_Greeting", "QuestTest^Harbour_Link", "QuestTest^Harbour_Done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    igSmartPointer<qenQuestDialog> d = dialog();
    d->setUnderwayText("QuestTest^Harbour_Greeting");
    d->setHyperlinkText("QuestTest^Harbour_Link");
    d->setCompletionText("QuestTest^Harbour_Done");
    d->initForNation(c.nation);
    EXPECT_STREQ(d->getUnderwayText(), c.underway);
    EXPECT_STREQ(d->getHyperlinkText(), c.hyperlink);
    EXPECT_STREQ(d->getCompletionText(), c.completion);
  }
  // An empty text stays empty when the table has no key of the bare suffix.
  igSmartPointer<qenQuestDialog> blank = dialog();
  blank->initForNation(qenEnums::FRANCE);
  EXPECT_STREQ(blank->getUnderwayText(), "");
}

TEST_F(MissionTest, ADialogListsItsNameAndWhichTextsItHas) {
  struct Case {
    const char* name;
    const char* underway;
    const char* hyperlink;
    const char* completion;
    const char* listed;
  } cases[] = {
      {"Greeting", "", "k^link", "", "Greeting ( P )"},
      {nullptr, "k^a", "k^b", "k^c", " (GPR)"},
      {"Quiet", "", "", "", "Quiet (   )"},
      {"Done", "k^a", "", "k^c", "Done (G R)"},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenQuestDialog> d = qenQuestDialog::_instantiateRef();
    if (c.name) d->setName(c.name);
    d->setUnderwayText(c.underway);
    d->setHyperlinkText(c.hyperlink);
    d->setCompletionText(c.completion);
    qenString out("previous");
    d->setStringToDialogDesc(out);
    EXPECT_STREQ(static_cast<const char*>(out), c.listed);
  }
}

// A page of the given id with one dialog that sends the player to `next`.
igSmartPointer<qenEndlessQuestPage> page(int id, const char* next = "Cook") {
  igSmartPointer<qenEndlessQuestPage> made = qenEndlessQuestPage::_instantiateRef();
  made->setPageID(id);
  igSmartPointer<qenQuestDialog> d = dialog();
  d->setNextDefaultRole(next);
  d->setUnderwayText("QuestTest^Harbour_Greeting");
  made->getQuestDialogs()->append(d.get());
  return made;
}

TEST_F(MissionTest, AChapterFindsTheFirstPageOfAnIdAndInitialisesEveryDialog) {
  igSmartPointer<qenEndlessQuestChapter> chapter = qenEndlessQuestChapter::_instantiateRef();
  EXPECT_EQ(chapter->findPage(1), nullptr);
  chapter->initChapter();  // nothing to do
  igSmartPointer<qenEndlessQuestPage> one = page(1);
  igSmartPointer<qenEndlessQuestPage> two = page(2);
  igSmartPointer<qenEndlessQuestPage> twoAgain = page(2);
  igSmartPointer<qenEndlessQuestPage> unnumbered = qenEndlessQuestPage::_instantiateRef();
  for (qenEndlessQuestPage* p : {one.get(), two.get(), twoAgain.get(), unnumbered.get()})
    chapter->getPageList()->append(p);
  EXPECT_EQ(chapter->findPage(2), two.get());
  EXPECT_EQ(chapter->findPage(1), one.get());
  EXPECT_EQ(chapter->findPage(-1), unnumbered.get());
  EXPECT_EQ(chapter->findPage(9), nullptr);
  const qenEndlessQuestChapter* readOnly = chapter.get();
  EXPECT_EQ(readOnly->findPage(2), two.get());

  chapter->initChapter();
  for (qenEndlessQuestPage* p : {one.get(), two.get(), twoAgain.get()}) {
    EXPECT_EQ(resultsOf(p->getQuestDialogs()->get(0)->getResults()),
              std::vector<std::string>{"force qenReqDefaultRole:Cook"});
  }
  MissionStrings strings;
  chapter->initForNation(qenEnums::FRANCE);
  EXPECT_STREQ(twoAgain->getQuestDialogs()->get(0)->getUnderwayText(), "QuestTest^Harbour_Greeting_fr");
}

TEST_F(MissionTest, TheChapterMapKeepsChaptersByNameInAnyCase) {
  igSmartPointer<qenEndlessQuestChapterMap> map = qenEndlessQuestChapterMap::_instantiateRef();
  for (const char* name : {"Tortuga", "Antigua", "Nassau"}) {
    igSmartPointer<qenEndlessQuestChapter> chapter = qenEndlessQuestChapter::_instantiateRef();
    chapter->setName(name);
    map->insertByName(chapter.get());
  }
  ASSERT_EQ(map->getCount(), 3);
  EXPECT_STREQ(map->get(0)->getName(), "Antigua");
  EXPECT_STREQ(map->get(2)->getName(), "Tortuga");
  ASSERT_NE(map->findByName("nassau"), nullptr);
  EXPECT_STREQ(map->findByName("nassau")->getName(), "Nassau");
  EXPECT_EQ(map->findByName("Havana"), nullptr);
}

TEST_F(MissionTest, ARunningQuestReplicatesItsFiveFields) {
  addClass(83, qenEndlessQuest::getClassMetaSafe());
  igSmartPointer<qenEndlessQuest> quest = qenEndlessQuest::_instantiateRef();
  EXPECT_EQ(quest->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(quest->getPage(), 0);
  quest->setNameStringID(77);
  quest->setName("Kraken");
  quest->setChapter("Voyages");
  quest->setPage(3);
  quest->setNation(qenEnums::FRANCE);
  quest->setLocalId(quest->getSuggestedLocalId());
  std::vector<char> bytes;
  auto create = receive(*quest->buildCreatePacket(nullptr), bytes);
  qenSharedObject* copy = qenSharedObject::createFromPacket(create.get());
  auto* read = qenEndlessQuest::dynamicCast(copy);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->getNameStringID(), 77u);
  EXPECT_STREQ(read->getName(), "Kraken");
  EXPECT_STREQ(read->getChapter(), "Voyages");
  EXPECT_EQ(read->getPage(), 3);
  EXPECT_EQ(read->getNation(), qenEnums::FRANCE);
}

}  // namespace questDialogTest
