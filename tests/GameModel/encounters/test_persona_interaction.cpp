// Talking to a persona: the greeting it chooses and the interaction menu it builds (the NPC's
// information first, then shops in order, then information services unless missions are
// suppressed).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/items/qenShop.h"
#include "GameModel/missions/qenInteractMenu.h"
#include "GameModel/missions/qenInteractService.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"

namespace Zez::Qen {

// A service whose option is a static text naming it.
class qenTestNamedService : public qenInteractService {
  IG_DECLARE_CLASS(qenTestNamedService, qenInteractService)
 public:
  void compileServiceInteract(qenRuleParameters*, qenInteractMenu* menu) override {
    menu->addStaticTextOption(OPTION_CAT_OTHER, getName());
  }
};
IG_IMPLEMENT_CLASS(qenTestNamedService, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestNamedService)

class qenTestInfoLine : public qenInfoService {
  IG_DECLARE_CLASS(qenTestInfoLine, qenInfoService)
 public:
  IG_FIELD(igStringRef, line);
  IG_GETSET(line, Line)
  void compileServiceInteract(qenRuleParameters*, qenInteractMenu* menu) override {
    menu->addStaticTextOption(OPTION_CAT_OTHER, _line.c_str());
  }
};
IG_IMPLEMENT_CLASS(qenTestInfoLine, GameModelTests, IG_CONCRETE)
void qenTestInfoLine::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(line).def("");
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace personaInteractionTest {

// Each option as "type:text" (the NPC information as "npc:<persona name>").
std::vector<std::string> optionsOf(const qenInteractMenu* menu) {
  std::vector<std::string> out;
  for (int i = 0; i < menu->getCount(); ++i) {
    const qenInteractMenuOption* option = menu->get(i);
    if (const auto* npc = qenOptionNpcInfo::dynamicCast(option)) {
      out.push_back(std::string("npc:") + npc->getPersonaName());
    } else if (const auto* greeting = qenOptionGreeting::dynamicCast(option)) {
      out.push_back("greeting:" + std::string(greeting->getGreetingText()) + ":" +
                    std::to_string(greeting->getPriority()));
    } else if (const auto* text = qenOptionStaticText::dynamicCast(option)) {
      out.push_back(std::string("text:") + text->getText());
    } else {
      out.push_back(option != nullptr ? option->getMeta()->getName() : "null");
    }
  }
  return out;
}

igSmartPointer<qenPersonaGreeting> greeting(const char* key, std::vector<Error> verdicts) {
  igSmartPointer<qenPersonaGreeting> made = fresh<qenPersonaGreeting>();
  made->setStringKey(key);
  for (Error verdict : verdicts) made->getRequirements()->append(makeTestRequirement(verdict, REQ_ZONE, 0).get());
  return made;
}

class PersonaInteraction : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    int dbId = 420;
    for (igMetaObject* meta : {qenPersona::getClassMetaSafe(), qenShop::getClassMetaSafe(),
                               qenTestNamedService::getClassMetaSafe(), qenTestInfoLine::getClassMetaSafe(),
                               qenInfoServiceList::getClassMetaSafe(), qenSharedRequirements::getClassMetaSafe(),
                               qenFaction::getClassMetaSafe(), qenCaptainInfo::getClassMetaSafe()})
      ASSERT_NE(addClass(dbId++, meta), nullptr);
    persona = fresh<qenPersona>();
    persona->setName("Marlowe");
    persona->setCitizenship(qenEnums::SPAIN);
    menu = fresh<qenInteractMenu>();
  }
  void TearDown() override {
    qenInteractService::cleanup();
    scope.reset();
    GameModelTest::TearDown();
  }
  // Loads the services folder with a named service for each name.
  void loadServices(const std::vector<const char*>& names) {
    std::filesystem::create_directories(dir.file("data/server/shops/rmt/discount"));
    scope = std::make_unique<GamePathScope>(dir.path());
    for (const char* name : names) {
      igSmartPointer<qenTestNamedService> service = fresh<qenTestNamedService>();
      service->setName(name);
      ASSERT_TRUE(writeObjectToXML(service.get(), dir.file(std::string("data/server/shops/") + name + ".xml").c_str()));
    }
    igSmartPointer<qenDiscountList> discounts = fresh<qenDiscountList>();
    ASSERT_TRUE(writeObjectToXML(discounts.get(), dir.file("data/server/shops/rmt/discount/discounts.xml").c_str()));
    ASSERT_TRUE(qenInteractService::init()) << log.dump();
  }
  void addInfoLine(const char* line, std::vector<Error> verdicts) {
    igSmartPointer<qenTestInfoLine> info = fresh<qenTestInfoLine>();
    info->setLine(line);
    for (Error verdict : verdicts) info->getRequirements()->append(makeTestRequirement(verdict, REQ_ZONE, 0).get());
    persona->getInfoServices()->append(info.get(), true);
  }

  TempDir dir;
  std::unique_ptr<GamePathScope> scope;
  igSmartPointer<qenPersona> persona;
  igSmartPointer<qenInteractMenu> menu;
};

TEST_F(PersonaInteraction, TheFirstPassingOverrideGreetsElseTheOngoingOrIntroText) {
  const Error fail = ErrorCode::Generic;
  const struct {
    const char* tag;
    std::vector<igSmartPointer<qenPersonaGreeting>> overrides;
    bool ongoing;
    const char* introOverride;
    const char* ongoingOverride;
    const char* expected;
  } cases[] = {
      {"an empty requirement list wins", {greeting("first", {fail}), greeting("always", {})}, true, "i", "o", "always"},
      {"every requirement must pass",
       {greeting("mixed", {ErrorCode::None, fail})},
       false,
       nullptr,
       nullptr,
       "personas^Marlowe_GreetIntro"},
      {"ongoing, no overrides", {}, true, nullptr, "", "personas^Marlowe_GreetOngoing"},
      {"intro, no overrides", {}, false, "", nullptr, "personas^Marlowe_GreetIntro"},
      {"ongoing override", {}, true, "intro_x", "ongoing_x", "ongoing_x"},
      {"intro override", {}, false, "intro_x", "ongoing_x", "intro_x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    persona->getGreetingOverrides()->setCount(0);
    for (const auto& made : c.overrides) persona->getGreetingOverrides()->append(made.get());
    igSmartPointer<qenInteractMenu> greeted = fresh<qenInteractMenu>();
    persona->computeGreeting(greeted.get(), c.ongoing, c.introOverride, c.ongoingOverride, nullptr);
    EXPECT_EQ(optionsOf(greeted.get()), std::vector<std::string>{std::string("greeting:") + c.expected + ":300"});
    const auto* option = qenOptionGreeting::dynamicCast(greeted->get(0));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->getRequirements(), nullptr);
  }
}

TEST_F(PersonaInteraction, AMenuHoldsTheNpcThenShopsInOrderThenPassingInformation) {
  loadServices({"Tailor", "Armory"});
  for (const char* shop : {"armory", "Nowhere", "Tailor"}) persona->getShops()->append(shop);
  addInfoLine("rumours", {});
  addInfoLine("secret", {ErrorCode::Generic});
  addInfoLine("weather", {ErrorCode::None});

  persona->buildInteractionMenu(nullptr, nullptr, menu.get(), false);
  EXPECT_EQ(optionsOf(menu.get()),
            (std::vector<std::string>{"npc:Marlowe", "text:Armory", "text:Tailor", "text:rumours", "text:weather"}));
  EXPECT_STREQ(menu->getPersonaName(), "Marlowe");
  EXPECT_STREQ(menu->getInteractStyle(), "PersonaInteract");
  EXPECT_TRUE(log.contains("Tried to add shop type Nowhere to an interact menu but couldn't find it")) << log.dump();
  const auto* npc = qenOptionNpcInfo::dynamicCast(menu->get(0));
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->getNation(), qenEnums::SPAIN);
  EXPECT_STREQ(npc->getGreeting(), "");
}

TEST_F(PersonaInteraction, SuppressedMissionsKeepShopsButDropInformationAndAddTheNpcParameters) {
  loadServices({"Tailor"});
  persona->getShops()->append("Tailor");
  persona->setAge(77);
  addInfoLine("rumours", {});
  menu->setSuppressMissions(true);
  persona->buildInteractionMenu(nullptr, nullptr, menu.get(), false);
  EXPECT_EQ(optionsOf(menu.get()), (std::vector<std::string>{"npc:Marlowe", "text:Tailor"}));
  EXPECT_EQ(menu->getNpcParams()->getAge(), 77);
  EXPECT_EQ(menu->getNpcParams()->getNation(), qenEnums::SPAIN);
}

TEST_F(PersonaInteraction, WithServicesOffTheMenuHoldsOnlyTheNpc) {
  loadServices({"Tailor"});
  persona->getShops()->append("Tailor");
  addInfoLine("rumours", {});
  for (bool suppressed : {false, true}) {
    SCOPED_TRACE(suppressed);
    igSmartPointer<qenInteractMenu> header = fresh<qenInteractMenu>();
    header->setSuppressMissions(suppressed);
    persona->setAge(suppressed ? 64 : 35);
    persona->buildInteractionMenu(nullptr, nullptr, header.get(), true);
    EXPECT_EQ(optionsOf(header.get()), std::vector<std::string>{"npc:Marlowe"});
    EXPECT_STREQ(header->getPersonaName(), "Marlowe");
    EXPECT_STREQ(header->getInteractStyle(), "PersonaInteract");
    EXPECT_EQ(header->getNpcParams()->getAge(), suppressed ? 64 : fresh<qenSOMadlibParameters>()->getAge());
  }
}

TEST_F(PersonaInteraction, TheNpcCarriesTheCharactersFactionAndItsOwnNamesOnlyForRandomNames) {
  igSmartPointer<qenFaction> brethren = fresh<qenFaction>();
  brethren->setName("Brethren");
  brethren->setShortName("The Brethren");
  igSmartPointer<qenCharacter> character = fresh<qenCharacter>();
  character->setName("Anne", "Bonny");
  character->getCaptainInfo()->setRepresentedFaction(brethren.get());
  for (bool randomName : {false, true}) {
    SCOPED_TRACE(randomName);
    persona->setRandomName(randomName);
    igSmartPointer<qenInteractMenu> built = fresh<qenInteractMenu>();
    persona->buildInteractionMenu(nullptr, character.get(), built.get(), true);
    const auto* npc = qenOptionNpcInfo::dynamicCast(built->get(0));
    ASSERT_NE(npc, nullptr);
    EXPECT_STREQ(npc->getPersonaName(), "Marlowe");
    EXPECT_STREQ(npc->getFaction(), "The Brethren");
    EXPECT_STREQ(npc->getFirstNameOverride(), randomName ? "Anne" : "");
    EXPECT_STREQ(npc->getLastNameOverride(), randomName ? "Bonny" : "");
  }
}

}  // namespace personaInteractionTest
