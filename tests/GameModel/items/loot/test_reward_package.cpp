// Reward packages: their defaults and additions, what counts as empty, the report, stripping other
// nations' faction points, and the box and plain list that find, add and remove them by mission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/items/loot/qenRewardPackage.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "tests/GameModel/character/CharacterTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace rewardPackageTest {

class RewardPackage : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    // The package's parts, so that their changes are marked.
    const igMetaGetterFn parts[] = {&qenEconResources::getClassMetaSafe, &qenEconInventoryStackList::getClassMetaSafe,
                                    &qenEconInventoryStack::getClassMetaSafe, &qenSharedStringList::getClassMetaSafe};
    int dbId = 420;
    for (igMetaGetterFn meta : parts) ASSERT_NE(addClass(dbId++, meta()), nullptr);
  }
  static igSmartPointer<qenInventoryType> typeOf(const char* name) {
    igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
    type->setName(name);
    return type;
  }
  static igSmartPointer<qenRewardPackage> packageFor(int missionID) {
    igSmartPointer<qenRewardPackage> package = qenRewardPackage::_instantiateRef();
    package->setMissionID(missionID);
    return package;
  }
};

bool dirty(const qenSharedObject* object) { return object->getFlag(SO_UpdateDirty); }

std::vector<std::string> namesOf(const qenSharedStringList* list) {
  std::vector<std::string> out;
  for (int i = 0; i < list->getCount(); ++i) out.emplace_back(list->get(i).c_str());
  return out;
}

std::vector<float> pointsOf(const qenSharedFloatList* list) {
  std::vector<float> out;
  for (int i = 0; i < list->getCount(); ++i) out.push_back(list->get(i));
  return out;
}

TEST_F(RewardPackage, ANewPackageIsEmptyAndItsSettersSendNothing) {
  igSmartPointer<qenRewardPackage> package = qenRewardPackage::_instantiateRef();
  EXPECT_EQ(package->getAnyRewardIdx(), -1);
  EXPECT_EQ(package->getMissionID(), -1);
  EXPECT_EQ(package->getGold(), 0);
  EXPECT_EQ(package->getXP(), 0);
  ASSERT_NE(package->getAnyRewards(), nullptr);
  ASSERT_NE(package->getAllRewards(), nullptr);
  EXPECT_NE(package->getAnyRewards(), package->getAllRewards());
  EXPECT_EQ(package->getAnyRewards()->getItemList()->getCount(), 0);
  EXPECT_EQ(package->getFactionNames()->getCount(), 0);
  EXPECT_EQ(package->getFactionPoints()->getCount(), 0);
  EXPECT_EQ(package->getFakeRewards()->getCount(), 0);
  EXPECT_TRUE(package->isEmpty());

  package->makeClean(true);
  package->setGold(5);
  package->setXP(6);
  package->setMissionID(7);
  package->setAnyRewardIdx(0);
  EXPECT_FALSE(dirty(package.get()));
  package->addGold(0);
  package->addXP(-3);
  EXPECT_FALSE(dirty(package.get())) << "nothing added";
  EXPECT_EQ(package->getGold(), 5);
  package->addGold(10);
  EXPECT_EQ(package->getGold(), 15);
  EXPECT_TRUE(dirty(package.get()));
  package->makeClean(true);
  package->addXP(4);
  EXPECT_EQ(package->getXP(), 10);
  EXPECT_TRUE(dirty(package.get()));
}

struct RewardKindRow {
  const char* what;
  void (*fill)(qenRewardPackage*, qenInventoryType*);
  bool any;
  bool all;
};

TEST_F(RewardPackage, EachKindOfRewardCountsForItsList) {
  const RewardKindRow rows[] = {
      {"nothing", [](qenRewardPackage*, qenInventoryType*) {}, false, false},
      {"a stack to pick", [](qenRewardPackage* p, qenInventoryType* t) { p->addStack(REWARDLIST_ANY, t, 1, false); },
       true, false},
      {"a stack for all", [](qenRewardPackage* p, qenInventoryType* t) { p->addStack(REWARDLIST_ALL, t, 1, false); },
       false, true},
      {"gold", [](qenRewardPackage* p, qenInventoryType*) { p->addGold(1); }, false, true},
      {"experience", [](qenRewardPackage* p, qenInventoryType*) { p->addXP(1); }, false, true},
      {"faction points", [](qenRewardPackage* p, qenInventoryType*) { p->addFactionPoints("Navy", 0.0F); }, false,
       true},
      {"a display entry", [](qenRewardPackage* p, qenInventoryType*) { p->addFakeReward("a,1,b,c"); }, false, true},
      {"negative gold", [](qenRewardPackage* p, qenInventoryType*) { p->setGold(-5); }, false, false},
  };
  igSmartPointer<qenInventoryType> rum = typeOf("Rum");
  for (const RewardKindRow& row : rows) {
    SCOPED_TRACE(row.what);
    igSmartPointer<qenRewardPackage> package = qenRewardPackage::_instantiateRef();
    row.fill(package.get(), rum.get());
    EXPECT_EQ(package->hasAnyRewards(), row.any);
    EXPECT_EQ(package->hasAllRewards(), row.all);
    EXPECT_EQ(package->isEmpty(), !row.any && !row.all);
  }
}

TEST_F(RewardPackage, StacksGrowByTypeAndNewOnesCarryTheTypesKey) {
  igSmartPointer<qenRewardPackage> package = qenRewardPackage::_instantiateRef();
  igSmartPointer<qenInventoryType> rum = typeOf("Rum");
  igSmartPointer<qenInventoryType> tea = typeOf("Tea");
  EXPECT_EQ(package->addStack(REWARDLIST_ANY, rum.get(), 0, false), nullptr);
  EXPECT_TRUE(package->isEmpty());

  qenEconInventoryStack* first = package->addStack(REWARDLIST_ANY, rum.get(), 3, false);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->getCargoTypeKey(), "@qenInventoryType:Rum");
  EXPECT_EQ(first->getCargoType(), rum.get());
  EXPECT_EQ(first->getAmount(), 3);
  first->makeClean(true);
  EXPECT_EQ(package->addStack(REWARDLIST_ANY, rum.get(), 2, false), first);
  EXPECT_EQ(first->getAmount(), 5);
  EXPECT_FALSE(dirty(first)) << "a grown stack is not marked";

  qenEconInventoryStackList* all = package->getAllRewards()->getItemList();
  all->makeClean(true);
  EXPECT_NE(package->addStack(REWARDLIST_MAX, rum.get(), 1, false), first) << "any list but the any-list is all";
  EXPECT_TRUE(dirty(all));
  package->addStack(REWARDLIST_ALL, tea.get(), 4, false);
  package->addStack(REWARDLIST_ALL, rum.get(), 1, false);
  ASSERT_EQ(all->getCount(), 2);
  EXPECT_EQ(all->get(0)->getAmount(), 2);
  EXPECT_EQ(all->get(1)->getAmount(), 4);
  EXPECT_EQ(package->getAnyRewards()->getItemList()->getCount(), 1);
}

TEST_F(RewardPackage, FactionPointsAddUpByNameAndDisplayEntriesAppend) {
  igSmartPointer<qenRewardPackage> package = qenRewardPackage::_instantiateRef();
  package->addFactionPoints("Navy", 2.5F);
  package->addFactionPoints("Brethren", -1.0F);
  package->addFactionPoints("Navy", 1.0F);
  EXPECT_EQ(namesOf(package->getFactionNames()), (std::vector<std::string>{"Navy", "Brethren"}));
  EXPECT_EQ(pointsOf(package->getFactionPoints()), (std::vector<float>{3.5F, -1.0F}));

  // A name whose points entry is missing changes nothing.
  const_cast<qenSharedFloatList*>(package->getFactionPoints())->remove(1);
  package->addFactionPoints("Brethren", 7.0F);
  EXPECT_EQ(namesOf(package->getFactionNames()), (std::vector<std::string>{"Navy", "Brethren"}));
  EXPECT_EQ(pointsOf(package->getFactionPoints()), (std::vector<float>{3.5F}));

  const_cast<qenSharedStringList*>(package->getFakeRewards())->makeClean(true);
  package->addFakeReward("icon,2,key,desc");
  EXPECT_EQ(namesOf(package->getFakeRewards()), (std::vector<std::string>{"icon,2,key,desc"}));
  EXPECT_TRUE(dirty(package->getFakeRewards()));
}

TEST_F(RewardPackage, TheReportListsBothListsOrSaysEmpty) {
  igSmartPointer<qenRewardPackage> package = packageFor(12);
  package->report();
  EXPECT_TRUE(loggedAt("Empty Reward package", LogSevInfo));
  igSmartPointer<qenInventoryType> rum = typeOf("Rum");
  igSmartPointer<qenInventoryType> tea = typeOf("Tea");
  package->addStack(REWARDLIST_ANY, rum.get(), 3, false);
  package->addStack(REWARDLIST_ALL, tea.get(), 4, false);
  package->addGold(5000000000LL);
  package->addXP(70);
  LogCapture::clear();
  package->report();
  std::vector<std::string> lines;
  for (const CapturedLine& line : LogCapture::lines())
    if (line.severity == LogSevInfo) lines.push_back(line.text);
  const std::vector<std::string> expected = {"Reward package for mission ID(12) contains:",
                                             "\tGold: 5000000000",
                                             "\tXP: 70",
                                             "\tRewards that player can choose one of:",
                                             "\t\t3 Rum",
                                             "\tRewards that player gets all of:",
                                             "\t\t4 Tea"};
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
}

struct StripRow {
  qenEnums::Nation nation;
  std::vector<std::string> kept;
};

TEST_F(RewardPackage, OtherNationsNationalFactionsAreStrippedAndTheRestStays) {
  igSmartPointer<qenFactionManagerConfig> config = qenFactionManagerConfig::_instantiateRef();
  config->setBrNationalFaction("Crown");
  config->setFrNationalFaction("Roi");
  config->setSpNationalFaction("Corona");
  config->setPiNationalFaction("Brethren");
  const StripRow rows[] = {
      {qenEnums::ENGLAND, {"Crown", "Merchants", "Smugglers"}},
      {qenEnums::FRANCE, {"Merchants", "Roi", "Smugglers"}},
      {qenEnums::PIRATE, {"Merchants", "Brethren", "Brethren", "Smugglers"}},
      {qenEnums::UNKNOWN_NATION, {"Merchants", "Smugglers"}},
  };
  for (const StripRow& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.nation));
    igSmartPointer<qenRewardPackage> package = qenRewardPackage::_instantiateRef();
    auto* names = const_cast<qenSharedStringList*>(package->getFactionNames());
    auto* points = const_cast<qenSharedFloatList*>(package->getFactionPoints());
    // Brethren twice in a row: the position is looked at again after a removal.
    for (const char* name : {"Crown", "Merchants", "Brethren", "Brethren", "Roi", "Corona", "Smugglers"}) {
      names->append(igStringRef(name));
      points->append(1.0F);
    }
    names->append(igStringRef("Corona"));  // without points
    package->StripPlayerFactionRewardsExceptFromNation(row.nation, config.get());
    std::vector<std::string> kept = row.kept;
    kept.push_back("Corona");  // beyond the points list: not examined
    EXPECT_EQ(namesOf(package->getFactionNames()), kept);
    EXPECT_EQ(package->getFactionPoints()->getCount(), static_cast<int>(row.kept.size()));
  }
  igSmartPointer<qenRewardPackage> package = qenRewardPackage::_instantiateRef();
  package->addFactionPoints("Crown", 1.0F);
  package->StripPlayerFactionRewardsExceptFromNation(qenEnums::FRANCE, nullptr);
  EXPECT_EQ(package->getFactionNames()->getCount(), 1);
  EXPECT_TRUE(
      loggedAt("qenRewardBox::StripPlayerFactionRewardsExceptFromNation: NULL argument: pConfig.", LogSevError));
}

TEST_F(RewardPackage, TheBoxHoldsOnePackagePerMissionAndStoresThePick) {
  igSmartPointer<qenRewardBox> box = qenRewardBox::_instantiateRef();
  EXPECT_TRUE(box->isEmpty());
  igSmartPointer<qenRewardPackage> first = packageFor(30);
  igSmartPointer<qenRewardPackage> second = packageFor(31);
  box->makeClean(true);
  EXPECT_TRUE(box->addMissionRewardsUnique(first.get()));
  EXPECT_TRUE(dirty(box.get()));
  EXPECT_TRUE(box->addMissionRewardsUnique(second.get()));
  EXPECT_FALSE(box->addMissionRewardsUnique(packageFor(30).get()));
  EXPECT_TRUE(loggedAt("Tried to add a duplicate reward package for mission id 30", LogSevWarning));
  EXPECT_EQ(box->getCount(), 2);
  EXPECT_EQ(box->getPackageByID(31), second.get());
  EXPECT_EQ(box->getPackageByID(32), nullptr);

  igSmartPointer<qenInventoryType> rum = typeOf("Rum");
  first->addStack(REWARDLIST_ANY, rum.get(), 1, false);
  first->addStack(REWARDLIST_ANY, typeOf("Tea").get(), 1, false);
  EXPECT_FALSE(box->pickAnyListReward(99, 0));
  EXPECT_TRUE(loggedAt("Unable to find reward package with missin ID 99", LogSevWarning));
  for (int bad : {-1, 2}) {
    EXPECT_FALSE(box->pickAnyListReward(30, bad));
    EXPECT_TRUE(
        loggedAt("Invalid any-list index " + std::to_string(bad) + " (count=2) for mission ID 30", LogSevWarning));
  }
  EXPECT_EQ(first->getAnyRewardIdx(), -1);
  first->makeClean(true);
  EXPECT_TRUE(box->pickAnyListReward(30, 1));
  EXPECT_EQ(first->getAnyRewardIdx(), 1);
  EXPECT_TRUE(dirty(first.get()));

  EXPECT_FALSE(box->removePackageByID(99, false));
  EXPECT_TRUE(box->removePackageByID(30, false));
  EXPECT_EQ(box->getCount(), 1);
  EXPECT_EQ(box->get(0), second.get());
}

TEST_F(RewardPackage, ThePlainListFindsAddsAndRemovesByMission) {
  igSmartPointer<qenRewardPackageList> list = qenRewardPackageList::_instantiateRef();
  igSmartPointer<qenRewardPackage> offer = packageFor(8);
  EXPECT_TRUE(list->addMissionRewardsUnique(offer.get()));
  EXPECT_FALSE(list->addMissionRewardsUnique(packageFor(8).get()));
  EXPECT_TRUE(loggedAt("Tried to add a duplicate reward package for mission id 8", LogSevWarning));
  EXPECT_TRUE(list->addMissionRewardsUnique(packageFor(9).get()));
  EXPECT_EQ(list->getPackageByID(8), offer.get());
  EXPECT_EQ(list->getPackageByID(7), nullptr);
  EXPECT_FALSE(list->removePackageByID(7));
  EXPECT_TRUE(list->removePackageByID(8));
  EXPECT_EQ(list->getCount(), 1);
  EXPECT_EQ(list->getPackageByID(8), nullptr);
}

}  // namespace rewardPackageTest
