// Interaction services: the services folder loaded, the real-money store added and the list
// validated; look-ups by name; and the options the auction, exit and run-result services add to
// a menu when their requirements pass.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/items/qenShop.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/missions/qenInteractMenu.h"
#include "GameModel/missions/qenInteractService.h"
#include "GameModel/missions/qenMissionPOI.h"
#include "GameModel/rules/qenReqCompound.h"
#include "GameModel/rules/qenRunResultService.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/rules/CharacterRuleTestSupport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace interactServicesTest {

std::string joined(const igStringRefList* list) {
  std::string out;
  for (int i = 0; list != nullptr && i < list->getCount(); ++i) out += std::string(i ? "," : "") + list->get(i);
  return out;
}

class InteractServices : public CharacterRuleTest {
 public:
  void SetUp() override {
    CharacterRuleTest::SetUp();
    int dbId = 270;
    for (igMetaObject* meta :
         {qenAuctionService::getClassMetaSafe(), qenExitService::getClassMetaSafe(), qenShop::getClassMetaSafe(),
          qenRmtStore::getClassMetaSafe(), qenRunResultService::getClassMetaSafe(), qenPersona::getClassMetaSafe(),
          qenSharedRequirements::getClassMetaSafe()})
      ASSERT_NE(addClass(dbId++, meta), nullptr);
    std::filesystem::create_directories(dir.file("data/server/shops/rmt/discount"));
    scope = std::make_unique<GamePathScope>(dir.path());
    write<qenAuctionService>("auction.xml", "AuctionHouse");
    igSmartPointer<qenExitService> exits = service<qenExitService>("Harbor_Exits");
    exits->getExternalExits()->append("north_gate");
    exits->getExternalExits()->append("south_gate");
    save(exits.get(), "exits.xml");
    write<qenShop>("general.xml", "General_Store");
    write<qenShop>("rmt/item_one.xml", "rmt_item_one");
    igSmartPointer<qenDiscountList> discounts = qenDiscountList::_instantiateRef();
    save(discounts.get(), "rmt/discount/discounts.xml");
  }
  void TearDown() override {
    qenInteractService::cleanup();
    scope.reset();
    CharacterRuleTest::TearDown();
  }

  template <class T>
  static igSmartPointer<T> service(const char* name) {
    igSmartPointer<T> made = T::_instantiateRef();
    made->setName(name);
    return made;
  }
  void save(igObject* object, const std::string& relative) {
    ASSERT_TRUE(writeObjectToXML(object, dir.file("data/server/shops/" + relative).c_str()));
  }
  template <class T>
  void write(const std::string& relative, const char* name) {
    save(service<T>(name).get(), relative);
  }
  static std::string serviceNames() {
    std::string out;
    const qenNamedStaticList* list = qenInteractService::getServiceList();
    for (int i = 0; list != nullptr && i < list->getCount(); ++i)
      out += std::string(i ? "," : "") + list->get(i)->getName();
    return out;
  }

  TempDir dir;
  std::unique_ptr<GamePathScope> scope;
};

TEST_F(InteractServices, TheFolderLoadsWithTheRealMoneyStoreLastAndServicesAreFoundByName) {
  ASSERT_TRUE(qenInteractService::init()) << log.dump();
  EXPECT_EQ(serviceNames(), "AuctionHouse,Harbor_Exits,General_Store,shop_rmt");
  EXPECT_TRUE(qenInteractService::init()) << "a second start keeps the list";
  EXPECT_EQ(serviceNames(), "AuctionHouse,Harbor_Exits,General_Store,shop_rmt");

  const struct {
    const char* name;
    const char* found;
  } cases[] = {
      {"auctionhouse", "AuctionHouse"}, {"HARBOR_EXITS", "Harbor_Exits"}, {"general_store", "General_Store"},
      {"shop_rmt", "shop_rmt"},         {"rmt_item_one", nullptr},        {"Auction", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const qenInteractService* found = qenInteractService::findInteractService(c.name);
    EXPECT_STREQ(found != nullptr ? found->getName() : nullptr, c.found);
  }
  igSmartPointer<qenStringRefList> names = qenStringRefList::_instantiateRef();
  names->append("stale");
  qenInteractService::findAllShops("_", names.get());
  EXPECT_EQ(joined(names.get()), "General_Store,shop_rmt");
  qenInteractService::findAllShops("Store", names.get());
  EXPECT_EQ(joined(names.get()), "General_Store");

  qenInteractService::cleanup();
  EXPECT_EQ(qenInteractService::findInteractService("AuctionHouse"), nullptr);
}

TEST_F(InteractServices, ABadEntryOrDiscountFileFailsTheLoadAndLeavesNoList) {
  const struct {
    const char* label;
    void (*spoil)(InteractServices*);
    const char* line;  // a part of the error line
  } cases[] = {
      {"a named static that is no service", [](InteractServices* t) { t->write<qenPersona>("persona.xml", "Gideon"); },
       "Service list entry 3 is not a service.  Type=qenPersona"},
      {"a discount file of another class",
       [](InteractServices* t) { t->write<qenShop>("rmt/discount/discounts.xml", "NotDiscounts"); },
       "should contain an qenDiscountList"},
      {"no discount file",
       [](InteractServices* t) {
         std::filesystem::remove(t->dir.file("data/server/shops/rmt/discount/discounts.xml"));
       },
       "The RMT shop failed to initialize: the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    c.spoil(this);
    EXPECT_FALSE(qenInteractService::init());
    EXPECT_TRUE(log.has(c.line)) << log.dump();
    EXPECT_EQ(qenInteractService::getServiceList(), nullptr);
    EXPECT_EQ(qenInteractService::findInteractService("AuctionHouse"), nullptr);
    // Back to the good folder, which loads again.
    std::filesystem::remove(dir.file("data/server/shops/persona.xml"));
    igSmartPointer<qenDiscountList> discounts = qenDiscountList::_instantiateRef();
    save(discounts.get(), "rmt/discount/discounts.xml");
    manager.forceDestroyAll();
    ASSERT_TRUE(qenInteractService::init()) << log.dump();
    qenInteractService::cleanup();
    manager.forceDestroyAll();
  }
}

TEST_F(InteractServices, WithoutAListTheRealMoneyStoreIsNotBuilt) {
  EXPECT_FALSE(qenInteractService::initRmtShop());
  EXPECT_TRUE(log.contains("Services list is NULL")) << log.dump();
}

TEST_F(InteractServices, TheEncounterCleaningUpReleasesTheServices) {
  ASSERT_TRUE(qenInteractService::init()) << log.dump();
  igSmartPointer<qenEncounter> encounter = qenEncounter::_instantiateRef();
  encounter->cleanup();
  EXPECT_EQ(qenInteractService::getServiceList(), nullptr);
}

class ServiceOptions : public InteractServices {
 protected:
  igSmartPointer<qenInteractMenu> menu = qenInteractMenu::_instantiateRef();
  igSmartPointer<qenRuleParameters> noCharacter = qenRuleParameters::_instantiateRef();
};

TEST_F(ServiceOptions, TheExitServiceOffersItsExitsAsASimpleOrMultipleExitList) {
  igSmartPointer<qenExitService> exits = service<qenExitService>("Harbor_Exits");
  exits->getExternalExits()->append("north_gate");
  exits->getExternalExits()->append("south_gate");
  exits->compileServiceInteract(context.get(), menu.get());
  igSmartPointer<qenMissionPOI> door = qenMissionPOI::_instantiateRef();
  menu->getLocalMissionDoors()->append(door.get());
  exits->compileServiceInteract(context.get(), menu.get());
  ASSERT_EQ(menu->getCount(), 2);
  EXPECT_EQ(menu->get(0)->getOptionType(), OPTION_SIMPLE_EXIT_SERVICE);
  EXPECT_EQ(menu->get(1)->getOptionType(), OPTION_MULTI_EXIT_SERVICE);

  auto* link = qenOptionHyperlink::dynamicCast(menu->get(0));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->getOptionCategory(), OPTION_CAT_UNKNOWN);
  EXPECT_EQ(link->getOptionBehavior(), OPTION_B_WAIT);
  EXPECT_STREQ(link->getOptionName(), "InfoService^exitservice_exit_list");
  EXPECT_STREQ(link->getProcName(), "EnterExitService");
  auto* arguments = qenEnterExitServiceArgs::dynamicCast(link->getProcArgs());
  ASSERT_NE(arguments, nullptr);
  EXPECT_EQ(joined(arguments->getExternalExits()), "north_gate,south_gate");
  arguments->getExternalExits()->append("west_gate");
  EXPECT_EQ(joined(exits->getExternalExits()), "north_gate,south_gate");
}

TEST_F(ServiceOptions, TheAuctionLinkNeedsACharacterAndServicesNeedTheirRequirements) {
  igSmartPointer<qenAuctionService> auction = service<qenAuctionService>("AuctionHouse");
  auction->testAndCompileServiceInteract(noCharacter.get(), menu.get());
  EXPECT_EQ(menu->getCount(), 0);
  auction->testAndCompileServiceInteract(context.get(), menu.get());
  ASSERT_EQ(menu->getCount(), 1);
  auto* link = qenOptionHyperlink::dynamicCast(menu->get(0));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->getOptionType(), OPTION_AUCTION);
  EXPECT_EQ(link->getOptionCategory(), OPTION_CAT_OTHER);
  EXPECT_EQ(link->getOptionBehavior(), OPTION_B_CLOSE);
  EXPECT_STREQ(link->getOptionName(), "auctionHouseLink");
  EXPECT_STREQ(link->getProcName(), "EnterAuction");

  // A zone-side requirement that fails keeps the service out; a mission-side one is not asked.
  for (REQUIREMENT_TYPE side : {REQ_ZONE, REQ_MISSION}) {
    igSmartPointer<qenTestRuleRequirement> failing = qenTestRuleRequirement::_instantiateRef();
    failing->type = side;
    failing->verdict = ErrorCode::LevelTooLow;
    igSmartPointer<qenAuctionService> guarded = service<qenAuctionService>("GuardedAuction");
    guarded->getRequirements()->append(failing.get());
    const int before = menu->getCount();
    guarded->testAndCompileServiceInteract(context.get(), menu.get());
    EXPECT_EQ(menu->getCount(), before + (side == REQ_ZONE ? 0 : 1)) << side;
  }
}

TEST_F(ServiceOptions, TheRunResultServiceOffersItsResultThroughRunResult) {
  igSmartPointer<qenRunResultService> runner = service<qenRunResultService>("Blessing");
  EXPECT_EQ(runner->getOptionType(), OPTION_INFO);
  EXPECT_EQ(runner->getOptionCategory(), OPTION_CAT_OTHER);
  EXPECT_EQ(runner->getOptionBehavior(), OPTION_B_REINTERACT);
  igSmartPointer<qenTestRuleResult> result = qenTestRuleResult::_instantiateRef();
  runner->setResult(result.get());
  runner->setServiceDesc("InfoService^blessing");
  runner->setOptionDetail("InfoService^blessing_detail");
  runner->setOptionBehavior(OPTION_B_CLOSE);
  runner->compileServiceInteract(context.get(), menu.get());
  ASSERT_EQ(menu->getCount(), 1);
  auto* link = qenOptionHyperlink::dynamicCast(menu->get(0));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->getOptionType(), OPTION_INFO);
  EXPECT_EQ(link->getOptionBehavior(), OPTION_B_CLOSE);
  EXPECT_STREQ(link->getOptionName(), "InfoService^blessing");
  EXPECT_STREQ(link->getOptionDetail(), "InfoService^blessing_detail");
  EXPECT_STREQ(link->getProcName(), "RunResult");
  ASSERT_NE(link->getProcArgs(), nullptr);
  EXPECT_EQ(link->getProcArgs()->getResult(), result.get());
  EXPECT_EQ(link->getProcArgs()->getActorNom(), context->getControlledObj());
  EXPECT_EQ(result->applied, 0) << "offering runs nothing";
}

}  // namespace interactServicesTest
