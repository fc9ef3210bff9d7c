// The interaction menu: its option kinds, the add operations, the client's tests of a received
// menu (anything to say, automatic choice, categories, look-up), the exact wire bytes tagged and
// untagged, round trips, the reader's refusals, procedures and test-builder lines.
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/missions/qenDeliveryInteract.h"
#include "GameModel/missions/qenInteractMenu.h"
#include "GameModel/missions/qenMissionQualifier.h"
#include "GameModel/missions/qenSOMadlibParameters.h"
#include "GameModel/rules/qenRequirement.h"
#include "tests/GameModel/missions/MissionTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace interactMenuTest {

// Expected body bytes, written by hand, in the untagged or the tagged form.
struct Wire {
  explicit Wire(bool tagged) : tagged(tagged), bytes(1, tagged ? '\x01' : '\x00') {}
  bool tagged;
  std::string bytes;

  void raw(uint32_t v, int n) {
    for (int i = 0; i < n; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  // A value field: one data block.
  Wire& field(int32_t v) { return block(static_cast<uint32_t>(v), 4); }
  Wire& flag(bool v) { return block(v ? 1 : 0, 1); }
  Wire& str(const std::string& s) {
    if (tagged) bytes.push_back('i');
    raw(static_cast<uint32_t>(s.size()), 2);
    bytes += s;
    return *this;
  }
  Wire& count(uint16_t v) {
    if (tagged) bytes.push_back('d');
    raw(v, 2);
    return *this;
  }
  Wire& cls(const char* name) {
    if (tagged) bytes.push_back('e');
    raw(makeStringID(name), 4);
    return *this;
  }
  Wire& block(uint32_t v, int n) {
    if (tagged) {
      bytes.push_back('h');
      raw(static_cast<uint32_t>(n), 4);
    }
    raw(v, n);
    return *this;
  }
  // The four fields every option starts with.
  Wire& option(OPTION_TYPE type, OPTION_CATEGORY category, OPTION_BEHAVIOR behavior, bool whatElse = true) {
    return field(type).field(category).field(behavior).flag(whatElse);
  }
};

std::string packedBytes(const qenCustomPackObject& object, bool tagged) {
  CPackedData packet;
  packet.setDebug(tagged);
  object.pack(&packet);
  return std::string(packet.data(), packet.size());
}

// What follows the header byte.
std::string bodyOf(const std::string& bytes) { return bytes.substr(1); }

struct MenuCase {
  const char* name;
  const char* style;
  // Each entry adds one option: N npc info, G greeting, T static text, S shop, M mission,
  // X exit (internal), P port exit, L locked exit, E simple exit service, U econ unrest,
  // A auction, Y garage.
  const char* options;
  bool automatic;
  int index;
};

void addOptions(qenInteractMenu* menu, const char* options) {
  for (const char* c = options; *c != '\0'; ++c) {
    switch (*c) {
      case 'N':
        menu->addOption(fresh<qenOptionNpcInfo>().get());
        break;
      case 'G':
        menu->addGreetingOption("greet", 300, nullptr);
        break;
      case 'T':
        menu->addStaticTextOption(OPTION_CAT_OTHER, "text");
        break;
      case 'S':
        menu->addHyperlinkOption(OPTION_SHOP, OPTION_CAT_OTHER, OPTION_B_CLOSE, "shop", "", "EnterShop", nullptr,
                                 nullptr, 0);
        break;
      case 'M':
        menu->addMissionHyperlinkOption(OPTION_MISSION, "m", "d", "a", 1, 5, false, false, nullptr, nullptr);
        break;
      case 'X':
        menu->addExitHyperlinkOption("in", "", EXITTYPE_INTERNAL, "Exit", nullptr, nullptr);
        break;
      case 'P':
        menu->addExitHyperlinkOption("port", "", EXITTYPE_PORT, "Exit", nullptr, nullptr);
        break;
      case 'L':
        menu->addExitHyperlinkOption("locked", "", EXITTYPE_BASICPOI_LOCKED, "Exit", nullptr, nullptr);
        break;
      case 'E':
        menu->addHyperlinkOption(OPTION_SIMPLE_EXIT_SERVICE, OPTION_CAT_OTHER, OPTION_B_WAIT, "exits", "",
                                 "EnterExitService", nullptr, nullptr, 0);
        break;
      case 'U':
        menu->addHyperlinkOption(OPTION_ECONUNREST, OPTION_CAT_OTHER, OPTION_B_CLOSE, "unrest", "", "EnterEconUnrest",
                                 nullptr, nullptr, 0);
        break;
      case 'A':
        menu->addHyperlinkOption(OPTION_AUCTION, OPTION_CAT_OTHER, OPTION_B_CLOSE, "auction", "", "EnterAuction",
                                 nullptr, nullptr, 0);
        break;
      case 'Y':
        menu->addHyperlinkOption(OPTION_GARAGE, OPTION_CAT_GARAGE, OPTION_B_CLOSE, "garage", "", "EnterGarage", nullptr,
                                 nullptr, 0);
        break;
    }
  }
}

}  // namespace interactMenuTest

using namespace interactMenuTest;

class InteractMenu : public missionTest::MissionTest {};

TEST_F(InteractMenu, OptionKindsHaveTheirBasesFieldsAndHeaderAnswers) {
  const auto s = [](const char* n) { return std::string(n) + ":igStringMetaField"; };
  const auto e = [](const char* n) { return std::string(n) + ":igEnumMetaField"; };
  const auto i = [](const char* n) { return std::string(n) + ":igIntMetaField"; };
  const auto b = [](const char* n) { return std::string(n) + ":igBoolMetaField"; };
  const auto r = [](const char* n) { return std::string(n) + ":igObjectRefMetaField"; };
  const std::vector<ClassShape> shapes = {
      {&qenInteractMenuOption::getClassMetaSafe,
       "qenInteractMenuOption",
       "qenCustomPackObject",
       true,
       {e("_optionType"), e("_optionCategory"), e("_optionBehavior"), s("_procName"), r("_procArgs"),
        r("_requirements"), s("_indicatorOverride"), s("_mapIconOverride"), b("_showWhatElseText")}},
      {&qenOptionHyperlink::getClassMetaSafe,
       "qenOptionHyperlink",
       "qenInteractMenuOption",
       false,
       {s("_optionName"), s("_optionDetail"), i("_optionValue")}},
      {&qenOptionStaticText::getClassMetaSafe,
       "qenOptionStaticText",
       "qenInteractMenuOption",
       false,
       {s("_text"), r("_desc")}},
      {&qenOptionNpcInfo::getClassMetaSafe,
       "qenOptionNpcInfo",
       "qenInteractMenuOption",
       false,
       {s("_personaName"), e("_nation"), s("_faction"), s("_factionTitle"), s("_greeting"), s("_firstNameOverride"),
        s("_lastNameOverride")}},
      {&qenOptionPropInfo::getClassMetaSafe,
       "qenOptionPropInfo",
       "qenInteractMenuOption",
       false,
       {s("_objectName"), r("_desc")}},
      {&qenOptionGreeting::getClassMetaSafe,
       "qenOptionGreeting",
       "qenInteractMenuOption",
       false,
       {s("_greetingText"), i("_priority")}},
      {&qenMissionHyperlink::getClassMetaSafe,
       "qenMissionHyperlink",
       "qenOptionHyperlink",
       false,
       {i("_missionNameID"), b("_giveRewards"), b("_exceedsMaxMission"), s("_missionActionLinkSTK")}},
      {&qenExitHyperlink::getClassMetaSafe, "qenExitHyperlink", "qenOptionHyperlink", false, {}},
      {&qenDeliveryMissionHyperlink::getClassMetaSafe,
       "qenDeliveryMissionHyperlink",
       "qenOptionHyperlink",
       false,
       {r("_deliveryItems")}},
      {&qenInteractMenu::getClassMetaSafe,
       "qenInteractMenu",
       "qenPolyPackObjectList",
       false,
       {r("_object"), s("_personaName"), b("_waitingOnAdditional"), r("_localMissionDoors"), b("_suppressMissions"),
        r("_missionSeeds"), r("_missionCargo"), r("_missionRewards"), r("_personaParams"), r("_npcParams"),
        e("_offerSource"), "_offererCharId:igLongMetaField", s("_interactStyle"), b("_forcedInteraction")}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  struct Header {
    igSmartPointer<qenInteractMenuOption> option;
    bool header;
  };
  const Header headers[] = {
      {fresh<qenOptionNpcInfo>(), true},    {fresh<qenOptionPropInfo>(), true},
      {fresh<qenOptionGreeting>(), true},   {fresh<qenOptionStaticText>(), false},
      {fresh<qenOptionHyperlink>(), false}, {fresh<qenMissionHyperlink>(), false},
      {fresh<qenExitHyperlink>(), false},   {fresh<qenDeliveryMissionHyperlink>(), false},
  };
  for (const Header& h : headers) EXPECT_EQ(h.option->isHeaderOption(), h.header) << h.option->getMeta()->getName();

  // The menu owns made-with-it objects and defaults as a fresh offer.
  igSmartPointer<qenInteractMenu> menu = fresh<qenInteractMenu>();
  EXPECT_NE(menu->getLocalMissionDoors(), nullptr);
  EXPECT_NE(menu->getMissionSeeds(), nullptr);
  EXPECT_NE(menu->getMissionRewards(), nullptr);
  EXPECT_NE(menu->getPersonaParams(), menu->getNpcParams());
  EXPECT_EQ(menu->getOffererCharId(), -1);
  EXPECT_EQ(menu->getObject(), nullptr);
  EXPECT_EQ(fresh<qenOptionNpcInfo>()->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_TRUE(fresh<qenOptionGreeting>()->getShowWhatElseText());
  EXPECT_EQ(fresh<qenOptionGreeting>()->getOptionType(), OPTION_STATIC);
}

TEST_F(InteractMenu, AutomaticChoiceOverOptionSetsAndStyles) {
  const MenuCase cases[] = {
      {"npc and shop", "PersonaInteract", "NS", true, 1},
      {"a greeting is a header", "PersonaInteract", "NGS", true, 2},
      {"a second choice of any type", "PersonaInteract", "NST", false, -1},
      {"two candidates", "PersonaInteract", "NSE", false, -1},
      {"a mission is never automatic", "PersonaInteract", "NM", false, -1},
      {"an auction is no candidate", "PersonaInteract", "NA", false, -1},
      {"garage", "", "Y", true, 0},
      {"econ unrest", "", "NU", true, 1},
      {"exit service", "", "GE", true, 1},
      {"empty", "", "", false, -1},
      {"headers only", "PersonaInteract", "NG", false, -1},
      {"exit list, internal exit", "ExitListInteract", "X", true, 0},
      {"exit list style in other case", "exitlistinteract", "X", true, 0},
      {"exit list, port exit", "ExitListInteract", "P", false, -1},
      {"exit list, locked exit", "ExitListInteract", "L", false, -1},
      {"exit list needs an exit", "ExitListInteract", "S", false, -1},
      {"a port exit outside an exit list", "PersonaInteract", "NP", true, 1},
  };
  for (const MenuCase& c : cases) {
    igSmartPointer<qenInteractMenu> menu = fresh<qenInteractMenu>();
    menu->setInteractStyle(c.style);
    addOptions(menu.get(), c.options);
    int index = -1;
    EXPECT_EQ(menu->isAutoInteract(index), c.automatic) << c.name;
    if (c.automatic) EXPECT_EQ(index, c.index) << c.name;
  }

  // Only the first exit decides an exit list.
  igSmartPointer<qenInteractMenu> twoExits = fresh<qenInteractMenu>();
  addOptions(twoExits.get(), "PX");
  EXPECT_FALSE(twoExits->isFirstExitAuto());
  igSmartPointer<qenInteractMenu> noExit = fresh<qenInteractMenu>();
  addOptions(noExit.get(), "NS");
  EXPECT_FALSE(noExit->isFirstExitAuto());
}

TEST_F(InteractMenu, SayingSomethingCategoriesMissionsAndLookUp) {
  struct Case {
    const char* options;
    bool says;
  };
  for (const Case& c :
       {Case{"", false}, Case{"N", false}, Case{"NN", false}, Case{"NG", true}, Case{"NT", true}, Case{"NS", true}}) {
    igSmartPointer<qenInteractMenu> menu = fresh<qenInteractMenu>();
    addOptions(menu.get(), c.options);
    EXPECT_EQ(menu->hasAnythingToSay(), c.says) << c.options;
  }
  // A prop description alone says nothing either.
  igSmartPointer<qenInteractMenu> prop = fresh<qenInteractMenu>();
  prop->addOption(fresh<qenOptionPropInfo>().get());
  EXPECT_FALSE(prop->hasAnythingToSay());

  igSmartPointer<qenInteractMenu> menu = fresh<qenInteractMenu>();
  addOptions(menu.get(), "NMMS");
  menu->addStaticTextOption(OPTION_CAT_MISSIONSEEDS, "Shop");
  EXPECT_EQ(menu->countCategory(OPTION_CAT_MISSIONSEEDS), 3);
  EXPECT_EQ(menu->countCategory(OPTION_CAT_OTHER), 1);
  EXPECT_EQ(menu->countCategory(OPTION_CAT_UNKNOWN), 1);  // the NPC header counts too
  EXPECT_TRUE(menu->hasAnyMissionOptions());
  EXPECT_EQ(menu->findHyperlink("SHOP"), 3);  // the static text of that name is no hyperlink
  EXPECT_EQ(menu->findHyperlink("m"), 1);
  EXPECT_EQ(menu->findHyperlink("nothing"), -1);
  EXPECT_EQ(menu->findHyperlink(nullptr), -1);

  igSmartPointer<qenInteractMenu> completing = fresh<qenInteractMenu>();
  completing->addMissionHyperlinkOption(OPTION_MISSION_COMPLETE, "m", "", "", 1, 1, false, true, nullptr, nullptr);
  EXPECT_TRUE(completing->hasAnyMissionOptions());
  igSmartPointer<qenInteractMenu> none = fresh<qenInteractMenu>();
  addOptions(none.get(), "NSX");
  EXPECT_FALSE(none->hasAnyMissionOptions());
}

TEST_F(InteractMenu, AddOperationsSetTheirKindsAndAnswerTheOption) {
  igSmartPointer<qenInteractMenu> menu = fresh<qenInteractMenu>();
  igSmartPointer<qenProcArguments> args = fresh<qenProcArguments>();
  igSmartPointer<qenRequirementList> reqs = fresh<qenRequirementList>();

  struct MissionCase {
    OPTION_TYPE type;
    OPTION_CATEGORY category;
    const char* proc;
  };
  for (const MissionCase& c : {MissionCase{OPTION_MISSION, OPTION_CAT_MISSIONSEEDS, "AcceptMission"},
                               MissionCase{OPTION_MISSION_COMPLETE, OPTION_CAT_MISSIONCOMPLETE, "CompleteMission"}}) {
    igSmartPointer<qenMissionHyperlink> link = menu->addMissionHyperlinkOption(
        c.type, "name_key", "detail_key", "action_key", 77, 12, true, false, args.get(), reqs.get());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(menu->get(menu->getCount() - 1), link.get());
    EXPECT_EQ(link->getOptionType(), c.type);
    EXPECT_EQ(link->getOptionCategory(), c.category);
    EXPECT_EQ(link->getOptionBehavior(), OPTION_B_WAIT);
    EXPECT_STREQ(link->getProcName(), c.proc);
    EXPECT_STREQ(link->getMissionDisplayNameSTK(), "name_key");
    EXPECT_STREQ(link->getMissionDetailsSTK(), "detail_key");
    EXPECT_STREQ(link->getMissionActionLinkSTK(), "action_key");
    EXPECT_EQ(link->getMissionNameID(), 77);
    EXPECT_EQ(link->getMissionLevel(), 12);
    // The first flag is the limit, the second the rewards.
    EXPECT_TRUE(link->getExceedsMaxMission());
    EXPECT_FALSE(link->getGiveRewards());
    EXPECT_EQ(link->getProcArgs(), args.get());
    EXPECT_EQ(link->getRequirements(), reqs.get());
  }

  // Any other type makes nothing and says so.
  const int before = menu->getCount();
  log.lines().clear();
  EXPECT_EQ(menu->addMissionHyperlinkOption(OPTION_SHOP, "n", "", "", 1, 1, false, false, nullptr, nullptr), nullptr);
  EXPECT_EQ(menu->getCount(), before);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "Trying to create mission hyperlink of invalid type OPTION_SHOP");
  EXPECT_EQ(log.lines()[0].severity, LogSevAssert);
  EXPECT_EQ(log.lines()[0].category, Log::Interact);

  igSmartPointer<qenExitHyperlink> exit =
      menu->addExitHyperlinkOption("exit_key", "exit_detail", EXITTYPE_BASICPOI_LOCKED, "UseExit", args.get(), nullptr);
  EXPECT_EQ(exit->getOptionType(), OPTION_EXIT);
  EXPECT_EQ(exit->getOptionCategory(), OPTION_CAT_UNKNOWN);
  EXPECT_EQ(exit->getOptionBehavior(), OPTION_B_CLOSE);
  EXPECT_EQ(exit->getExitType(), EXITTYPE_BASICPOI_LOCKED);
  EXPECT_STREQ(exit->getExitNameSTK(), "exit_key");
  EXPECT_STREQ(exit->getProcName(), "UseExit");
  EXPECT_EQ(exit->getRequirements(), nullptr);
  igSmartPointer<qenInteractMenu> lockedOnly = fresh<qenInteractMenu>();
  lockedOnly->setInteractStyle("ExitListInteract");
  lockedOnly->addOption(exit.get());
  int index = -1;
  EXPECT_FALSE(lockedOnly->isAutoInteract(index));

  igSmartPointer<qenDeliveryItemList> items = fresh<qenDeliveryItemList>();
  igSmartPointer<qenDeliveryMissionHyperlink> delivery =
      menu->addDeliveryMissionHyperlink("delivery_key", "underway_key", 4242, items.get(), args.get());
  EXPECT_EQ(delivery->getOptionType(), OPTION_DELIVERY);
  EXPECT_EQ(delivery->getOptionCategory(), OPTION_CAT_MISSIONCOMPLETE);
  EXPECT_EQ(delivery->getOptionBehavior(), OPTION_B_WAIT);
  EXPECT_STREQ(delivery->getProcName(), "DeliverItems");
  EXPECT_STREQ(delivery->getDeliveryMissionNameSTK(), "delivery_key");
  EXPECT_STREQ(delivery->getDeliveryUnderwaySTK(), "underway_key");
  EXPECT_EQ(delivery->getMissionNameID(), 4242);
  EXPECT_EQ(delivery->getDeliveryItems(), items.get());
  EXPECT_EQ(delivery->getRequirements(), nullptr);
  // Handing in never cancels the conversation.
  EXPECT_FALSE(delivery->isCancelOption());

  igSmartPointer<qenOptionGreeting> greeting = menu->addGreetingOption("hello", 300, reqs.get());
  EXPECT_EQ(greeting->getOptionType(), OPTION_STATIC);
  EXPECT_EQ(greeting->getPriority(), 300);
  EXPECT_EQ(greeting->getRequirements(), reqs.get());
  igSmartPointer<qenOptionGreeting> eq = menu->addEQGreetingOption("quest");
  EXPECT_EQ(eq->getOptionType(), OPTION_ENDLESS_QUEST_GREETING);
  EXPECT_EQ(eq->getOptionCategory(), OPTION_CAT_ENDLESSQUEST);
  EXPECT_EQ(eq->getPriority(), 50);
  EXPECT_EQ(eq->getRequirements(), nullptr);
  igSmartPointer<qenOptionStaticText> text = menu->addStaticTextOption(OPTION_CAT_OTHER, "words");
  EXPECT_EQ(text->getOptionType(), OPTION_STATIC);
  EXPECT_STREQ(text->getText(), "words");
  igSmartPointer<qenOptionHyperlink> link = menu->addHyperlinkOption(
      OPTION_AUCTION, OPTION_CAT_OTHER, OPTION_B_CLOSE, "auction", "detail", "EnterAuction", args.get(), reqs.get(), 9);
  EXPECT_EQ(link->getOptionValue(), 9);
  EXPECT_STREQ(link->getOptionDetail(), "detail");
  EXPECT_EQ(menu->get(menu->getCount() - 1), link.get());
}

TEST_F(InteractMenu, CancelOptionsAndTestBuilderLines) {
  struct Case {
    OPTION_TYPE type;
    bool cancels;
    const char* line;
  };
  const Case cases[] = {
      {OPTION_MULTI_EXIT_SERVICE, false,
       "\n\t<SelectMultiExitService>\n\t\t<name>link</name>\n\t</SelectMultiExitService>"},
      {OPTION_SIMPLE_EXIT_SERVICE, false, "Unhandled hyperlink type 'OPTION_SIMPLE_EXIT_SERVICE' with value 'link'"},
      {OPTION_EXIT, true, "\n\t<SelectExit>\n\t\t<name>link</name>\n\t</SelectExit>"},
      {OPTION_MISSION, true, "\n\t<SelectMission>\n\t\t<name>link</name>\n\t</SelectMission>"},
      {OPTION_MISSION_COMPLETE, true, "\n\t<SelectMissionComplete>\n\t\t<name>link</name>\n\t</SelectMissionComplete>"},
      {OPTION_SHOP, true, "\n\t<SelectShop>\n\t\t<name>link</name>\n\t</SelectShop>"},
      {OPTION_AUCTION, true, "\n\t<SelectAuction>\n\t\t<name>link</name>\n\t</SelectAuction>"},
      {OPTION_ECONUNREST, true, "\n\t<SelectEconUnrest>\n\t\t<name>link</name>\n\t</SelectEconUnrest>"},
      {OPTION_ENDLESS_QUEST_LINK, false, "\n\t<SelectEndlessQuest>\n\t\t<name>link</name>\n\t</SelectEndlessQuest>"},
      {OPTION_GARAGE, true, "Unhandled hyperlink type 'OPTION_GARAGE' with value 'link'"},
      {OPTION_DELIVERY, true, "Unhandled hyperlink type 'OPTION_DELIVERY' with value 'link'"},
      {OPTION_REJECT, true, "Unhandled hyperlink type 'OPTION_REJECT' with value 'link'"},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenOptionHyperlink> link = fresh<qenOptionHyperlink>();
    link->setOptionType(c.type);
    link->setOptionName("link");
    EXPECT_EQ(link->isCancelOption(), c.cancels) << c.line;
    log.lines().clear();
    link->logTestInfo();
    ASSERT_EQ(log.lines().size(), 1u) << c.line;
    EXPECT_EQ(log.lines()[0].text, c.line);
    EXPECT_EQ(log.lines()[0].severity, LogSevInfo);
    EXPECT_EQ(log.lines()[0].category, Log::TestBuilder);
  }
  // Other kinds write nothing.
  log.lines().clear();
  fresh<qenOptionStaticText>()->logTestInfo();
  fresh<qenOptionGreeting>()->logTestInfo();
  EXPECT_TRUE(log.lines().empty());
  // Below info on the test-builder channel nothing is written.
  log.logger().SetConditional(Log::TestBuilder, LogSevWarning);
  igSmartPointer<qenExitHyperlink> exit = fresh<qenExitHyperlink>();
  exit->setOptionType(OPTION_EXIT);
  exit->logTestInfo();
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(InteractMenu, ChoosingAHyperlinkRunsItsProcedureOnlyWithAManager) {
  igSmartPointer<qenInteractMenu> menu = fresh<qenInteractMenu>();
  igSmartPointer<qenProcArguments> args = fresh<qenProcArguments>();
  igSmartPointer<qenOptionNpcInfo> actor = fresh<qenOptionNpcInfo>();
  args->setActorNom(actor.get());
  igSmartPointer<qenOptionHyperlink> link = menu->addHyperlinkOption(OPTION_SHOP, OPTION_CAT_OTHER, OPTION_B_CLOSE,
                                                                     "shop", "", "EnterShop", args.get(), nullptr, 0);
  link->runProc();  // no manager installed: nothing runs, nothing breaks

  igSmartPointer<qenTestPOIProcManager> procs = fresh<qenTestPOIProcManager>();
  qenProcManagerBase::setInstance(procs.get());
  link->runProc();
  menu->addGreetingOption("hi", 1, nullptr)->runProc();  // not a hyperlink: runs nothing
  qenProcManagerBase::setInstance(nullptr);
  ASSERT_EQ(procs->calls.size(), 1u);
  EXPECT_EQ(procs->calls[0].name, "EnterShop");
  EXPECT_EQ(procs->calls[0].nom, actor.get());
}

TEST_F(InteractMenu, OptionsPackToTheExactBytesTaggedAndUntagged) {
  igSmartPointer<qenInteractMenu> menu = fresh<qenInteractMenu>();
  igSmartPointer<qenMissionHyperlink> mission =
      menu->addMissionHyperlinkOption(OPTION_MISSION, "mn", "md", "ma", 513, 7, false, true, nullptr, nullptr);
  mission->setIndicatorOverride("never sent");
  igSmartPointer<qenOptionNpcInfo> npc = fresh<qenOptionNpcInfo>();
  npc->setPersonaName("Ada");
  npc->setNation(qenEnums::FRANCE);
  npc->setFaction("f");
  npc->setShowWhatElseText(false);
  igSmartPointer<qenOptionStaticText> text = menu->addStaticTextOption(OPTION_CAT_OTHER, "t");

  for (bool tagged : {false, true}) {
    Wire missionWire(tagged);
    missionWire.option(OPTION_MISSION, OPTION_CAT_MISSIONSEEDS, OPTION_B_WAIT)
        .str("mn")
        .str("md")
        .field(7)
        .field(513)
        .flag(true)
        .flag(false)
        .str("ma");
    EXPECT_EQ(packedBytes(*mission, tagged), missionWire.bytes) << tagged;

    Wire npcWire(tagged);
    npcWire.option(OPTION_STATIC, OPTION_CAT_UNKNOWN, OPTION_B_NONE, false)
        .str("Ada")
        .field(qenEnums::FRANCE)
        .str("f")
        .str("")
        .str("")
        .str("")
        .str("");
    EXPECT_EQ(packedBytes(*npc, tagged), npcWire.bytes) << tagged;

    // Static text: its fields, then its description in the description's own form.
    Wire textWire(tagged);
    textWire.option(OPTION_STATIC, OPTION_CAT_OTHER, OPTION_B_NONE).str("t");
    EXPECT_EQ(packedBytes(*text, tagged), textWire.bytes + bodyOf(packedBytes(*text->getDesc(), tagged))) << tagged;
  }
}

TEST_F(InteractMenu, MenuListPartPacksToTheExactBytesAfterItsParameterSets) {
  igSmartPointer<qenInteractMenu> menu = fresh<qenInteractMenu>();
  menu->setOfferSource(qenEnums::MISSIONOFFER_CARGO);
  menu->setInteractStyle("PersonaInteract");
  menu->setForcedInteraction(true);
  menu->setPersonaName("never sent");
  menu->setOffererCharId(99);
  menu->getPersonaParams()->setIndex("persona");
  menu->getNpcParams()->setIndex("npc");
  menu->addGreetingOption("hello", 300, nullptr);
  menu->addExitHyperlinkOption("out", "", EXITTYPE_EXTERNAL, "Leave", nullptr, nullptr);

  for (bool tagged : {false, true}) {
    CPackedData packet;
    packet.setDebug(tagged);
    menu->pack(&packet);
    const std::string bytes(packet.data(), packet.size());
    CPackedData params;
    params.setDebug(tagged);
    menu->getPersonaParams()->pack(&params);
    menu->getNpcParams()->pack(&params);
    const std::string paramBytes(params.data(), params.size());
    ASSERT_EQ(bytes.substr(0, paramBytes.size()), paramBytes) << tagged;

    Wire list(tagged);
    list.field(qenEnums::MISSIONOFFER_CARGO).str("PersonaInteract").flag(true).count(2);
    list.cls("qenOptionGreeting").option(OPTION_STATIC, OPTION_CAT_UNKNOWN, OPTION_B_NONE).str("hello").field(300);
    list.cls("qenExitHyperlink")
        .option(OPTION_EXIT, OPTION_CAT_UNKNOWN, OPTION_B_CLOSE)
        .str("out")
        .str("")
        .field(EXITTYPE_EXTERNAL);
    EXPECT_EQ(bytes.substr(paramBytes.size()), bodyOf(list.bytes)) << tagged;
  }
}

TEST_F(InteractMenu, RoundTripKeepsWhatTravelsAndDropsTheServersPart) {
  igSmartPointer<qenInteractMenu> menu = fresh<qenInteractMenu>();
  igSmartPointer<qenProcArguments> args = fresh<qenProcArguments>();
  igSmartPointer<qenRequirementList> reqs = fresh<qenRequirementList>();
  menu->setOfferSource(qenEnums::MISSIONOFFER_TRIGGER);
  menu->setInteractStyle("ExitListInteract");
  menu->setForcedInteraction(true);
  menu->setPersonaName("Ada");
  menu->setSuppressMissions(true);
  menu->setOffererCharId(5);
  menu->getMissionSeeds()->append("seed");
  menu->getPersonaParams()->setIndex("persona");
  menu->getNpcParams()->setIndex("npc");
  igSmartPointer<qenOptionNpcInfo> npc = fresh<qenOptionNpcInfo>();
  npc->setPersonaName("Ada");
  npc->setNation(qenEnums::PIRATE);
  npc->setLastNameOverride("Sharp");
  menu->addOption(npc.get());
  igSmartPointer<qenOptionPropInfo> prop = fresh<qenOptionPropInfo>();
  prop->setObjectName("crate");
  prop->getDesc()->setFormat("prop_key", true, false);
  menu->addOption(prop.get());
  menu->addStaticTextOption(OPTION_CAT_OTHER, "text")->getDesc()->setFormat("text_key", true, false);
  menu->addMissionHyperlinkOption(OPTION_MISSION_COMPLETE, "mn", "md", "ma", 8, 3, true, true, args.get(), reqs.get())
      ->setMapIconOverride("icon");
  menu->addExitHyperlinkOption("out", "od", EXITTYPE_PERSISTENTPOI_SHARED, "Leave", args.get(), reqs.get());
  igSmartPointer<qenDeliveryItemList> items = fresh<qenDeliveryItemList>();
  igSmartPointer<qenDeliveryItem> item = fresh<qenDeliveryItem>();
  item->setItemNameSTK("rum_key");
  item->setInventoryCount(3);
  items->append(item.get());
  menu->addDeliveryMissionHyperlink("dn", "du", 21, items.get(), args.get());
  menu->addEQGreetingOption("eq");

  CPackedData packet;
  menu->pack(&packet);
  CPackedData reader(packet.data(), static_cast<int>(packet.size()));
  igSmartPointer<qenInteractMenu> back = fresh<qenInteractMenu>();
  back->unpack(&reader);
  EXPECT_FALSE(reader.getReadErrorFlag());
  EXPECT_EQ(reader.GetGetIndex(), packet.size());

  EXPECT_EQ(back->getOfferSource(), qenEnums::MISSIONOFFER_TRIGGER);
  EXPECT_STREQ(back->getInteractStyle(), "ExitListInteract");
  EXPECT_TRUE(back->getForcedInteraction());
  EXPECT_STREQ(back->getPersonaParams()->getIndex(), "persona");
  EXPECT_STREQ(back->getNpcParams()->getIndex(), "npc");
  // The builder's fields stay behind.
  EXPECT_STREQ(back->getPersonaName(), "");
  EXPECT_FALSE(back->getSuppressMissions());
  EXPECT_EQ(back->getOffererCharId(), -1);
  EXPECT_EQ(back->getMissionSeeds()->getCount(), 0);

  ASSERT_EQ(back->getCount(), menu->getCount());
  for (int i = 0; i < menu->getCount(); ++i) {
    const qenInteractMenuOption* sent = menu->get(i);
    const qenInteractMenuOption* read = back->get(i);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getMeta(), sent->getMeta()) << i;
    EXPECT_EQ(read->getOptionType(), sent->getOptionType()) << i;
    EXPECT_EQ(read->getOptionCategory(), sent->getOptionCategory()) << i;
    EXPECT_EQ(read->getOptionBehavior(), sent->getOptionBehavior()) << i;
    EXPECT_STREQ(read->getProcName(), "") << i;
    EXPECT_EQ(read->getProcArgs(), nullptr) << i;
    EXPECT_EQ(read->getRequirements(), nullptr) << i;
    EXPECT_STREQ(read->getMapIconOverride(), "") << i;
    if (const auto* link = qenOptionHyperlink::dynamicCast(sent)) {
      const auto* readLink = qenOptionHyperlink::dynamicCast(read);
      EXPECT_STREQ(readLink->getOptionName(), link->getOptionName()) << i;
      EXPECT_STREQ(readLink->getOptionDetail(), link->getOptionDetail()) << i;
      EXPECT_EQ(readLink->getOptionValue(), link->getOptionValue()) << i;
    }
  }
  const auto* npcBack = qenOptionNpcInfo::dynamicCast(back->get(0));
  EXPECT_EQ(npcBack->getNation(), qenEnums::PIRATE);
  EXPECT_STREQ(npcBack->getLastNameOverride(), "Sharp");
  EXPECT_STREQ(qenOptionPropInfo::dynamicCast(back->get(1))->getDesc()->getFormat(), "prop_key");
  EXPECT_STREQ(qenOptionStaticText::dynamicCast(back->get(2))->getDesc()->getFormat(), "text_key");
  const auto* missionBack = qenMissionHyperlink::dynamicCast(back->get(3));
  EXPECT_EQ(missionBack->getMissionNameID(), 8);
  EXPECT_TRUE(missionBack->getExceedsMaxMission());
  EXPECT_TRUE(missionBack->getGiveRewards());
  EXPECT_STREQ(missionBack->getMissionActionLinkSTK(), "ma");
  const auto* deliveryBack = qenDeliveryMissionHyperlink::dynamicCast(back->get(5));
  ASSERT_EQ(deliveryBack->getDeliveryItems()->getCount(), 1);
  EXPECT_STREQ(deliveryBack->getDeliveryItems()->get(0)->getItemNameSTK(), "rum_key");
  EXPECT_EQ(deliveryBack->getDeliveryItems()->get(0)->getInventoryCount(), 3);
  EXPECT_EQ(qenOptionGreeting::dynamicCast(back->get(6))->getPriority(), 50);

  // Options read are appended to those the menu holds.
  CPackedData again(packet.data(), static_cast<int>(packet.size()));
  back->unpack(&again);
  EXPECT_EQ(back->getCount(), 2 * menu->getCount());
}

TEST_F(InteractMenu, ReaderRefusesClassesThatAreNoOptionAndCutBodies) {
  struct Case {
    const char* name;
    std::string list;  // the list part after the two parameter sets
    int kept;
  };
  auto listPart = [](uint16_t count) {
    Wire w(false);
    w.field(0).str("").flag(false).count(count);
    return w;
  };
  Wire good = listPart(1);
  good.cls("qenOptionGreeting").option(OPTION_STATIC, OPTION_CAT_UNKNOWN, OPTION_B_NONE).str("hi").field(1);
  Wire foreign = listPart(2);
  foreign.cls("qenOptionGreeting").option(OPTION_STATIC, OPTION_CAT_UNKNOWN, OPTION_B_NONE).str("hi").field(1);
  // Packable, but no option: a client must never hold it as one.
  foreign.cls("qenMissionQualifierInfo").str("q").flag(false);
  Wire abstractOne = listPart(1);
  abstractOne.cls("qenInteractMenuOption").option(OPTION_STATIC, OPTION_CAT_UNKNOWN, OPTION_B_NONE);
  Wire unknown = listPart(1);
  unknown.cls("qenNoSuchOption");
  Wire cut = listPart(3);
  cut.cls("qenOptionGreeting").option(OPTION_STATIC, OPTION_CAT_UNKNOWN, OPTION_B_NONE).str("hi").field(1);
  const Case cases[] = {
      {"a good list", good.bytes, 1},
      {"a packable class that is no option", foreign.bytes, 1},
      {"the abstract option", abstractOne.bytes, 0},
      {"an unknown class", unknown.bytes, 0},
      {"a body cut before its count", cut.bytes, 1},
  };
  igSmartPointer<qenInteractMenu> blank = fresh<qenInteractMenu>();
  CPackedData params;
  blank->getPersonaParams()->pack(&params);
  blank->getNpcParams()->pack(&params);
  const std::string paramBytes(params.data(), params.size());
  for (const Case& c : cases) {
    const std::string body = paramBytes + bodyOf(c.list);
    CPackedData reader(body.data(), static_cast<int>(body.size()));
    igSmartPointer<qenInteractMenu> menu = fresh<qenInteractMenu>();
    menu->unpack(&reader);
    EXPECT_EQ(menu->getCount(), c.kept) << c.name;
    for (int i = 0; i < menu->getCount(); ++i) EXPECT_NE(menu->get(i), nullptr) << c.name;
    // Anything refused leaves the body bad, so the call that carried it is dropped.
    EXPECT_EQ(reader.getReadErrorFlag(), c.list != good.bytes) << c.name;
  }
}
