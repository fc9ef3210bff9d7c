// Economic unrest: the turn-in records' shapes and replication, the pickup and progress
// arithmetic, the player's record (progress by nation, its packets, the turn-in check over port
// states), the turn-in data set, and a port's stockpiles (synchronising, counts out and in).
#include <cstring>
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/containers/qenContainerFlogHelper.h"
#include "GameModel/items/economy/qenEconUnrestLandmarkInfo.h"
#include "GameModel/items/economy/qenEconUnrestTurnIn.h"
#include "GameModel/ports/qenLandmark.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/items/ItemTestSupport.h"
#include "tests/GameModel/rules/CharacterRuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace econUnrestTest {

using N = qenEnums::Nation;

igSmartPointer<qenEconUnrestTurnInItem> turnInItem(const char* key, int limit, int maximum) {
  igSmartPointer<qenEconUnrestTurnInItem> item = qenEconUnrestTurnInItem::_instantiateRef();
  item->setCargoTypeKey(key);
  item->setItemLimitPerPickup(limit);
  item->setMaxUnrestPerPickup(maximum);
  return item;
}

struct TurnInRow {
  const char* key;
  int limit;
  int maximum;
};

igSmartPointer<qenEconUnrestTurnInList> turnInList(const char* name, std::initializer_list<TurnInRow> items) {
  igSmartPointer<qenEconUnrestTurnInList> list = qenEconUnrestTurnInList::_instantiateRef();
  list->setName(name);
  for (const TurnInRow& row : items)
    list->getItemList()->append(turnInItem(row.key, row.limit, row.maximum).get(), true);
  return list;
}

std::vector<float> valuesOf(const igFloatList* list) {
  std::vector<float> out;
  for (int i = 0; list != nullptr && i < list->getCount(); ++i) out.push_back(list->get(i));
  return out;
}

std::vector<int> valuesOf(const igIntList* list) {
  std::vector<int> out;
  for (int i = 0; list != nullptr && i < list->getCount(); ++i) out.push_back(list->get(i));
  return out;
}

void setValues(igIntList* list, std::initializer_list<int> values) {
  list->setCount(0);
  for (int v : values) list->append(v);
}

void setValues(igFloatList* list, std::initializer_list<float> values) {
  list->setCount(0);
  for (float v : values) list->append(v);
}

// Installs a turn-in data set holding the lists; the previous one comes back afterwards.
class ManagerScope {
 public:
  explicit ManagerScope(std::initializer_list<qenEconUnrestTurnInList*> lists)
      : _previous(qenEconUnrestTurnInManager::sm_manager) {
    igSmartPointer<qenNamedStaticList> statics = qenNamedStaticList::_instantiateRef();
    for (qenEconUnrestTurnInList* list : lists) statics->append(list);
    manager = qenEconUnrestTurnInManager::_instantiateRef();
    manager->setStaticList(statics.get());
    qenEconUnrestTurnInManager::sm_manager = manager;
  }
  ~ManagerScope() { qenEconUnrestTurnInManager::sm_manager = _previous; }
  ManagerScope(const ManagerScope&) = delete;
  ManagerScope& operator=(const ManagerScope&) = delete;

  igSmartPointer<qenEconUnrestTurnInManager> manager;

 private:
  igSmartPointer<qenEconUnrestTurnInManager> _previous;
};

// --- shapes and replication ------------------------------------------------------------------------

TEST(EconUnrestRegistration, EveryClassHasItsBaseAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenEconUnrestTurnInItem::getClassMetaSafe,
       "qenEconUnrestTurnInItem",
       "qenSharedObject",
       false,
       {"_cargoType:igObjectRefMetaField", "_cargoTypeKey:igStringMetaField", "_itemLimitPerPickup:igIntMetaField",
        "_maxUnrestPerPickup:igIntMetaField"}},
      {&qenEconUnrestTurnInList::getClassMetaSafe,
       "qenEconUnrestTurnInList",
       "qenNamedStatic",
       false,
       {"_itemList:igObjectRefMetaField"}},
      {&qenEconUnrestTurnInManager::getClassMetaSafe, "qenEconUnrestTurnInManager", "qenNamedStaticNugget", false, {}},
      {&qenEconUnrestClient::getClassMetaSafe,
       "qenEconUnrestClient",
       "qenSharedObject",
       false,
       {"_itemCounts:igObjectRefMetaField", "_turnInList:igObjectRefMetaField", "_turnInNation:igEnumMetaField",
        "_englandProgress:igObjectRefMetaField", "_franceProgress:igObjectRefMetaField",
        "_spainProgress:igObjectRefMetaField", "_pirateProgress:igObjectRefMetaField"}},
      {&qenEconUnrestLandmarkItem::getClassMetaSafe,
       "qenEconUnrestLandmarkItem",
       "qenSharedObject",
       false,
       {"_count:igIntMetaField", "_cargoTypeKey:igStringMetaField"}},
      {&qenEconUnrestLandmarkInfo::getClassMetaSafe,
       "qenEconUnrestLandmarkInfo",
       "qenSharedObject",
       false,
       {"_englandTotals:igObjectRefMetaField", "_franceTotals:igObjectRefMetaField",
        "_spainTotals:igObjectRefMetaField", "_pirateTotals:igObjectRefMetaField"}},
      {&qenEconUnrestItemTotals::getClassMetaSafe,
       "qenEconUnrestItemTotals",
       "igObject",
       false,
       {"_englandTotals:igObjectRefMetaField", "_franceTotals:igObjectRefMetaField",
        "_spainTotals:igObjectRefMetaField", "_pirateTotals:igObjectRefMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  // Created parts and defaults.
  igSmartPointer<qenEconUnrestClient> client = qenEconUnrestClient::_instantiateRef();
  EXPECT_EQ(client->getTurnInNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_NE(client->getItemCounts(), nullptr);
  for (N nation : {qenEnums::ENGLAND, qenEnums::FRANCE, qenEnums::SPAIN, qenEnums::PIRATE})
    EXPECT_NE(client->getProgress(nation), nullptr);
  igSmartPointer<qenEconUnrestLandmarkInfo> info = qenEconUnrestLandmarkInfo::_instantiateRef();
  igSmartPointer<qenEconUnrestItemTotals> totals = qenEconUnrestItemTotals::_instantiateRef();
  for (N nation : {qenEnums::ENGLAND, qenEnums::FRANCE, qenEnums::SPAIN, qenEnums::PIRATE}) {
    EXPECT_NE(info->getTotals(nation), nullptr);
    EXPECT_NE(totals->getTotals(nation), nullptr);
  }
  EXPECT_NE(fresh<qenEconUnrestTurnInList>()->getItemList(), nullptr);
  EXPECT_STREQ(fresh<qenEconUnrestLandmarkItem>()->getCargoTypeKey(), "");
  EXPECT_FALSE(qenEconUnrestTurnInItem::getClassMetaSafe()->getMetaField("_cargoType")->isPersistent());
  igSmartPointer<qenLandmarkTemplate> port = qenLandmarkTemplate::_instantiateRef();
  EXPECT_STREQ(port->getEconUnrestAttacker(), "DefaultAttacker");
  EXPECT_STREQ(port->getEconUnrestPirateAttacker(), "DefaultPirateAttacker");
  EXPECT_STREQ(port->getEconUnrestDefender(), "DefaultDefender");
  EXPECT_EQ(fresh<qenLandmark>()->getEconUnrestInfo(), nullptr);
}

TEST_F(GameModelTest, EconUnrestReplicatedFieldsAndTheirFlags) {
  libGameModel_arkRegister();
  struct Row {
    igMetaGetterFn meta;
    std::vector<std::string> fields;  // the class's own: "name send update store"
  };
  const std::vector<Row> rows = {
      {&qenEconUnrestTurnInItem::getClassMetaSafe,
       {"_cargoType 1 1 1", "_cargoTypeKey 0 1 1", "_itemLimitPerPickup 1 1 1", "_maxUnrestPerPickup 1 1 1"}},
      {&qenEconUnrestClient::getClassMetaSafe, {"_turnInList 1 1 1", "_turnInNation 1 1 1"}},
      {&qenEconUnrestLandmarkItem::getClassMetaSafe, {"_count 1 1 1", "_cargoTypeKey 1 1 1"}},
      {&qenEconUnrestLandmarkInfo::getClassMetaSafe,
       {"_englandTotals 1 1 1", "_franceTotals 1 1 1", "_spainTotals 1 1 1", "_pirateTotals 1 1 1"}},
      {&qenLandmark::getClassMetaSafe,
       {"_template 1 1 1", "_owner 1 1 1", "_attacker 1 1 1", "_state 1 1 1", "_econUnrestInfo 0 1 1",
        "_treasury 1 1 1"}},
  };
  int dbId = 600;
  std::vector<qenSharedMeta*> tables;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.meta()->getName());
    qenSharedMeta* classData = addClass(dbId++, row.meta());
    ASSERT_NE(classData, nullptr);
    expectReplicatedFieldsEndWith(classData, row.fields);
    tables.push_back(classData);
  }
  // The goods are static data, referred to, never sent as the item's child.
  auto* cargo = qenSharedObjectRefField::dynamicCast(tables[0]->getField(qenEconUnrestTurnInItem::k_cargoType));
  ASSERT_NE(cargo, nullptr);
  EXPECT_FALSE(cargo->getIsChild());
}

// --- pickups and progress -------------------------------------------------------------------------

TEST_F(GameModelTest, PickupsTakeUpToTheLimitAndMakeTheirShareOfTheMaximum) {
  struct Case {
    int limit, maximum, pickup, count;
    int taken, unrest;
  } cases[] = {
      {10, 25, 0, 23, 10, 25}, {10, 25, 1, 23, 10, 25}, {10, 25, 2, 23, 3, 7},
      {10, 25, 3, 23, 0, 0},   {3, 10, 0, 3, 3, 10},    {3, 10, 0, 2, 2, 6},
      {3, 10, 0, 1, 1, 3},     {3, 10, 2, 4, 0, 0},  // fewer items than the earlier pickups took
      {3, 10, 0, 0, 0, 0},     {3, 10, 0, -5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.limit << "/" << c.maximum << " pickup " << c.pickup << " of " << c.count);
    igSmartPointer<qenEconUnrestTurnInItem> item = turnInItem("@qenInventoryType:Rum", c.limit, c.maximum);
    EXPECT_EQ(item->getPickupCount(c.pickup, c.count), c.taken);
    EXPECT_EQ(item->getPickupUnrest(c.pickup, c.count), c.unrest);
    if (c.pickup == 0) {
      EXPECT_EQ(item->getNextPickupCount(c.count), c.taken);
      EXPECT_EQ(item->getNextPickupUnrest(c.count), c.unrest);
    }
  }
  igSmartPointer<qenEconUnrestTurnInItem> item = turnInItem("", 10, 25);
  EXPECT_EQ(qenEconUnrestTurnInItem::getPickupCountPerCycle(), 4);
  EXPECT_EQ(item->getMaxTurnInCount(), 40);
  EXPECT_FLOAT_EQ(item->getUnrestPerItem(), 2.5f);
  EXPECT_FALSE(log.has("itemLimitPerPickup"));

  item->setItemLimitPerPickup(0);
  EXPECT_EQ(item->getUnrestPerItem(), 1.0f);
  const CapturedLine* line = log.line("qenEconUnrestTurnInItem: itemLimitPerPickup cannot be 0");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->severity, LogSevAssert);
  EXPECT_EQ(line->category, Log::EconUnrest);
}

TEST_F(GameModelTest, ProgressAddsEachPickupScaledAndOnlyAsManyPickupsAsThereAreEntries) {
  igSmartPointer<qenEconUnrestTurnInItem> item = turnInItem("", 10, 25);
  igSmartPointer<igFloatList> progress = igFloatList::_instantiateRef();
  setValues(progress.get(), {0.5f, 0.5f, 0.5f, 0.5f});
  item->addToUnrestProgress(0, progress.get(), 1.0f);
  EXPECT_EQ(valuesOf(progress.get()), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f})) << "nothing stockpiled";
  item->addToUnrestProgress(23, progress.get(), 0.1f);
  EXPECT_EQ(valuesOf(progress.get()), (std::vector<float>{0.5f + 25 * 0.1f, 0.5f + 25 * 0.1f, 0.5f + 7 * 0.1f, 0.5f}));

  setValues(progress.get(), {0.0f, 0.0f});
  item->addToUnrestProgress(35, progress.get(), 1.0f);
  EXPECT_EQ(valuesOf(progress.get()), (std::vector<float>{25.0f, 25.0f})) << "two entries, two pickups";
  progress->setCount(0);
  item->addToUnrestProgress(35, progress.get(), 1.0f);
  EXPECT_EQ(progress->getCount(), 0);
}

TEST_F(GameModelTest, ListProgressIsFourFractionsOfAFullPickupOfEveryItem) {
  igSmartPointer<qenEconUnrestTurnInList> list = turnInList("Defenders", {{"a", 10, 25}, {"b", 3, 10}});
  igSmartPointer<igIntList> counts = igIntList::_instantiateRef();
  setValues(counts.get(), {23, 2});
  igSmartPointer<igFloatList> progress = igFloatList::_instantiateRef();
  setValues(progress.get(), {9, 9, 9, 9, 9, 9});
  list->calcUnrestProgress(counts.get(), progress.get());
  const std::vector<float> got = valuesOf(progress.get());
  ASSERT_EQ(got.size(), 4u);
  EXPECT_NEAR(got[0], 31.0f / 35.0f, 1e-5f);
  EXPECT_NEAR(got[1], 25.0f / 35.0f, 1e-5f);
  EXPECT_NEAR(got[2], 7.0f / 35.0f, 1e-5f);
  EXPECT_EQ(got[3], 0.0f);

  // Maxima that sum to 0 make no unrest: all progress is 0, never a division by zero.
  igSmartPointer<qenEconUnrestTurnInList> none = turnInList("Nothing", {{"a", 10, 0}, {"b", 3, 0}});
  none->calcUnrestProgress(counts.get(), progress.get());
  EXPECT_EQ(valuesOf(progress.get()), (std::vector<float>{0, 0, 0, 0}));
  igSmartPointer<qenEconUnrestTurnInList> empty = turnInList("Empty", {});
  empty->calcUnrestProgress(counts.get(), progress.get());
  EXPECT_EQ(valuesOf(progress.get()), (std::vector<float>{0, 0, 0, 0}));
}

// --- the player's record ---------------------------------------------------------------------------

TEST_F(GameModelTest, TheClientRecordMapsNationsToTheirProgressAndTotalsAPickup) {
  igSmartPointer<qenEconUnrestClient> client = qenEconUnrestClient::_instantiateRef();
  const struct {
    N nation;
    igFloatList* list;
  } rows[] = {{qenEnums::ENGLAND, client->_englandProgress.get()},
              {qenEnums::SPAIN, client->_spainProgress.get()},
              {qenEnums::FRANCE, client->_franceProgress.get()},
              {qenEnums::PIRATE, client->_pirateProgress.get()}};
  for (const auto& row : rows) EXPECT_EQ(client->getProgress(row.nation), row.list) << row.nation;
  EXPECT_FALSE(log.has("Invalid nation"));
  EXPECT_EQ(client->getProgress(static_cast<N>(4)), client->_englandProgress.get());
  EXPECT_TRUE(log.has("qenEconUnrestClient::getProgress: Invalid nation 4"));

  igSmartPointer<igFloatList> given = igFloatList::_instantiateRef();
  setValues(given.get(), {0.25f, 0.5f, 0.125f});
  client->setProgress(qenEnums::FRANCE, given.get());
  EXPECT_EQ(valuesOf(client->getProgress(qenEnums::FRANCE)), valuesOf(given.get()));
  EXPECT_NE(client->getProgress(qenEnums::FRANCE), given.get()) << "a copy";

  igSmartPointer<qenEconUnrestTurnInList> list = turnInList("Defenders", {{"a", 10, 25}, {"b", 3, 10}});
  client->setTurnInList(list.get());
  setValues(client->getItemCounts(), {23, 2});
  EXPECT_EQ(client->getTotalUnrestForPickupCycle(0), 25 + 6);
  EXPECT_EQ(client->getTotalUnrestForPickupCycle(2), 7);
  EXPECT_EQ(client->getTurnInItemIndex(list->getItemList()->get(1)), 1);
  igSmartPointer<qenEconUnrestTurnInItem> stranger = turnInItem("a", 10, 25);
  EXPECT_EQ(client->getTurnInItemIndex(stranger.get()), -1);
}

TEST_F(GameModelTest, TheClientRecordSendsCountsThenProgressInFieldOrder) {
  igSmartPointer<qenEconUnrestClient> sent = qenEconUnrestClient::_instantiateRef();
  setValues(sent->getItemCounts(), {3, 40});
  setValues(sent->getProgress(qenEnums::ENGLAND), {1});
  setValues(sent->getProgress(qenEnums::SPAIN), {3, 3, 3});
  setValues(sent->getProgress(qenEnums::FRANCE), {2, 2});
  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged ? "tagged" : "untagged");
    CPackedData packet;
    packet.setDebug(tagged);
    sent->preBuildPacket(&packet, qenEnums::PACKET_CREATE, nullptr);
    // The lists by their counts: items, England, France, Spain, Pirate.
    CPackedData reader(packet);
    std::vector<int> sizes;
    for (int list = 0; list < 5; ++list) {
      const int count = reader.GetUint16();
      sizes.push_back(count);
      if (count > 0) {
        std::vector<char> bytes(static_cast<size_t>(count) * 4);
        reader.GetData(bytes.data(), static_cast<int>(bytes.size()));
      }
    }
    EXPECT_EQ(sizes, (std::vector<int>{2, 1, 2, 3, 0}));
    EXPECT_FALSE(reader.getReadErrorFlag());

    igSmartPointer<qenEconUnrestClient> received = qenEconUnrestClient::_instantiateRef();
    setValues(received->getProgress(qenEnums::PIRATE), {7});
    CPackedData again(packet);
    EXPECT_TRUE(received->preParsePacket(&again, qenEnums::PACKET_CREATE));
    EXPECT_EQ(valuesOf(received->getItemCounts()), (std::vector<int>{3, 40}));
    for (N nation : {qenEnums::ENGLAND, qenEnums::FRANCE, qenEnums::SPAIN, qenEnums::PIRATE})
      EXPECT_EQ(valuesOf(received->getProgress(nation)), valuesOf(sent->getProgress(nation))) << nation;
  }
}

// A character in a port's zone with the cooldown categories of the game, one kind of goods in
// its personal container, and a record of a turn-in list of two items.
class TurnInCheck : public CharacterRuleTest {
 protected:
  void SetUp() override {
    CharacterRuleTest::SetUp();
    categories = qenSoftEnum::_instantiateRef();
    for (const char* name : {"Pistols", "EconUnrestTurnIn"}) categories->append(name);
    qenAdvancementManager::s_cooldownCategories = categories;
    character->getCooldowns()->addToDatabase(-1);
    rum = qenInventoryType::_instantiateRef();
    rum->setName("Rum");
    rum->setCategory(qenEnums::PERSONAL);
    character->getPersonalContainer()->setContainerDescription(itemTest::openDescription().get());
    list = turnInList("Defenders", {{"@qenInventoryType:Rum", 10, 25}, {"@qenInventoryType:Tar", 3, 10}});
    for (int i = 0; i < 2; ++i) list->getItemList()->get(i)->setCargoType(rum.get());
    client = qenEconUnrestClient::_instantiateRef();
    client->setTurnInList(list.get());
    setValues(client->getItemCounts(), {0, 0});
  }
  void TearDown() override {
    client = nullptr;
    list = nullptr;
    rum = nullptr;
    categories = nullptr;
    CharacterRuleTest::TearDown();
  }
  void holdRum(int count) {
    character->getPersonalContainer()->addItem(CContainerFlogHelper("test"), rum->createUnit(1, 1).get(), count);
  }
  qenEconUnrestTurnInItem* first() const { return list->getItemList()->get(0); }

  igSmartPointer<qenSoftEnum> categories;
  igSmartPointer<qenInventoryType> rum;
  igSmartPointer<qenEconUnrestTurnInList> list;
  igSmartPointer<qenEconUnrestClient> client;
};

TEST_F(TurnInCheck, APortAtPeaceOrUnderPiracyTakesGoodsAndEveryOtherStateRefuses) {
  holdRum(5);
  const struct {
    LandmarkState state;
    Error expected;
  } cases[] = {{LM_NORMAL, Error::None},
               {LM_PIRACY, Error::None},
               {LM_PVP, Error::WrongLandmarkState},
               {LM_CONTENTION, Error::WrongLandmarkState},
               {LM_RAIDED, Error::WrongLandmarkState},
               {LM_PROTECTED, Error::WrongLandmarkState},
               {LM_UNKNOWN, Error::WrongLandmarkState},
               {LM_MAX, Error::WrongLandmarkState}};
  for (const auto& c : cases) {
    EXPECT_EQ(client->canTurnIn(context.get(), first(), c.state), c.expected) << c.state;
    EXPECT_EQ(qenEconUnrestClient::checkLandmarkState(c.state), c.expected == Error::None) << c.state;
  }
}

TEST_F(TurnInCheck, TheFirstFailingTestWins) {
  igSmartPointer<qenRuleParameters> nobody = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(client->canTurnIn(nobody.get(), first(), LM_CONTENTION), Error::NoCharacter);
  EXPECT_EQ(client->canTurnIn(nullptr, first(), LM_NORMAL), Error::NoCharacter);

  // Full stockpile: refused for the port state first, then as full before the cooldown.
  setValues(client->getItemCounts(), {40, 0});
  character->getCooldowns()->resetCategory(1, 30);
  EXPECT_EQ(client->canTurnIn(context.get(), first(), LM_CONTENTION), Error::WrongLandmarkState);
  EXPECT_EQ(client->canTurnIn(context.get(), first(), LM_NORMAL), Error::StockpileFull);
  setValues(client->getItemCounts(), {39, 0});
  EXPECT_EQ(client->canTurnIn(context.get(), first(), LM_NORMAL), Error::CooldownTimeNotOver);
  character->getCooldowns()->clearCategory(1);
  EXPECT_EQ(client->canTurnIn(context.get(), first(), LM_NORMAL), Error::InsufficientGoods);
  holdRum(1);
  EXPECT_EQ(client->canTurnIn(context.get(), first(), LM_NORMAL), Error::None);
  // Another category's cooldown is not this one.
  character->getCooldowns()->resetCategory(0, 30);
  EXPECT_EQ(client->canTurnIn(context.get(), first(), LM_NORMAL), Error::None);

  // An item the record's list does not hold, or counts that do not reach it, read no count.
  igSmartPointer<qenEconUnrestTurnInItem> stranger = turnInItem("@qenInventoryType:Rum", 10, 25);
  stranger->setCargoType(rum.get());
  EXPECT_EQ(client->canTurnIn(context.get(), stranger.get(), LM_NORMAL), Error::InvalidArguments);
  EXPECT_EQ(client->canTurnIn(context.get(), nullptr, LM_NORMAL), Error::InvalidArguments);
  setValues(client->getItemCounts(), {0});
  EXPECT_EQ(client->canTurnIn(context.get(), list->getItemList()->get(1), LM_NORMAL), Error::InvalidArguments);
}

// --- the data set ------------------------------------------------------------------------------------

TEST_F(CharacterTest, TurnInListsAreFoundByNameIgnoringCaseOnlyWhileAManagerIsInstalled) {
  igSmartPointer<qenEconUnrestTurnInList> defenders = turnInList("DefaultDefender", {});
  igSmartPointer<qenEconUnrestTurnInList> attackers = turnInList("DefaultAttacker", {});
  {
    ManagerScope scope({defenders.get(), attackers.get()});
    EXPECT_EQ(qenEconUnrestTurnInManager::findTurnInListByName("defaultattacker"), attackers.get());
    EXPECT_EQ(qenEconUnrestTurnInManager::findTurnInListByName("DEFAULTDEFENDER"), defenders.get());
    EXPECT_EQ(qenEconUnrestTurnInManager::findTurnInListByName("Other"), nullptr);
    EXPECT_EQ(qenEconUnrestTurnInManager::findTurnInListByName(nullptr), nullptr);
    scope.manager->cleanup();
    EXPECT_EQ(qenEconUnrestTurnInManager::sm_manager, nullptr);
    EXPECT_EQ(qenEconUnrestTurnInManager::findTurnInListByName("DefaultAttacker"), nullptr);
  }
}

TEST_F(CharacterTest, AZoneServerInstallsTheManagerOnlyOnceEveryListResolvedItsGoods) {
  addClass(620, qenEconUnrestTurnInList::getClassMetaSafe());
  addClass(621, qenEconUnrestTurnInItemList::getClassMetaSafe());
  addClass(622, qenEconUnrestTurnInItem::getClassMetaSafe());
  igSmartPointer<qenInventoryType> rum = addStatic<qenInventoryType>(623, "Rum");
  igSmartPointer<qenEconUnrestTurnInManager> previous = qenEconUnrestTurnInManager::sm_manager;
  TempDir dir;
  struct Case {
    const char* ini;
    const char* tarKey;
    bool installedAtInit;
    bool finalResult;
    bool installedAtEnd;
  } cases[] = {
      {"[ServerInstance]\nprocessType=20\n", "@qenInventoryType:Rum", false, true, true},
      {"[ServerInstance]\nprocessType=20\n", "@qenInventoryType:Tar", false, false, false},
      {"[ServerInstance]\nprocessType=5\n", "@qenInventoryType:Tar", true, true, true},
      {"[Other]\n", "@qenInventoryType:Tar", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ini) + c.tarKey);
    qenEconUnrestTurnInManager::sm_manager = nullptr;
    igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
    ASSERT_TRUE(registry->load(dir.write("server.ini", c.ini).c_str()));
    igSmartPointer<qenEconUnrestTurnInList> good = turnInList("Good", {{"@QENINVENTORYTYPE:rum", 10, 25}});
    igSmartPointer<qenEconUnrestTurnInList> odd =
        turnInList("Odd", {{"@qenInventoryType:Rum", 10, 25}, {c.tarKey, 3, 10}, {"@qenInventoryType:Rum", 1, 1}});
    igSmartPointer<qenNamedStaticList> statics = qenNamedStaticList::_instantiateRef();
    statics->append(good.get());
    statics->append(odd.get());
    igSmartPointer<qenEconUnrestTurnInManager> manager = qenEconUnrestTurnInManager::_instantiateRef();
    manager->setStaticList(statics.get());
    LogCapture::clear();
    ASSERT_TRUE(manager->initFromNugget(registry.get()));
    EXPECT_EQ(qenEconUnrestTurnInManager::sm_manager == manager, c.installedAtInit);
    EXPECT_EQ(manager->finalInit(registry.get()), c.finalResult);
    EXPECT_EQ(qenEconUnrestTurnInManager::sm_manager == manager, c.installedAtEnd);
    if (!c.installedAtInit) {
      // The zone server resolved the goods of every item, past a failure too.
      EXPECT_EQ(good->getItemList()->get(0)->getCargoType(), rum.get());
      EXPECT_EQ(odd->getItemList()->get(2)->getCargoType(), rum.get());
      EXPECT_EQ(odd->getItemList()->get(1)->getCargoType() == rum.get(), c.finalResult);
      EXPECT_EQ(log.has("qenEconUnrestTurnInItem references invalid cargo type @qenInventoryType:Tar"), !c.finalResult);
    }
    manager->cleanup();
    EXPECT_EQ(qenEconUnrestTurnInManager::sm_manager, nullptr);
    for (qenEconUnrestTurnInList* list : {good.get(), odd.get()}) list->removeFromManager();
  }
  qenEconUnrestTurnInManager::sm_manager = previous;
}

// --- the port's stockpiles ---------------------------------------------------------------------------

TEST_F(CharacterTest, APortTemplateChoosesTheOwnersThePiratesOrTheAttackersList) {
  igSmartPointer<qenEconUnrestTurnInList> owner = turnInList("Owner", {});
  igSmartPointer<qenEconUnrestTurnInList> pirates = turnInList("Pirates", {});
  igSmartPointer<qenEconUnrestTurnInList> others = turnInList("Others", {});
  ManagerScope scope({owner.get(), pirates.get(), others.get()});
  igSmartPointer<qenLandmarkTemplate> port = qenLandmarkTemplate::_instantiateRef();
  port->setEconUnrestDefender("owner");
  port->setEconUnrestPirateAttacker("PIRATES");
  port->setEconUnrestAttacker("Others");
  const struct {
    N turnIn, portNation;
    qenEconUnrestTurnInList* expected;
  } cases[] = {{qenEnums::SPAIN, qenEnums::SPAIN, owner.get()},
               {qenEnums::PIRATE, qenEnums::PIRATE, owner.get()},
               {qenEnums::PIRATE, qenEnums::SPAIN, pirates.get()},
               {qenEnums::FRANCE, qenEnums::SPAIN, others.get()},
               {qenEnums::ENGLAND, qenEnums::PIRATE, others.get()}};
  for (const auto& c : cases)
    EXPECT_EQ(port->getEconUnrestTurnInList(c.turnIn, c.portNation), c.expected) << c.turnIn << " at " << c.portNation;
  port->setEconUnrestAttacker("Gone");
  EXPECT_EQ(port->getEconUnrestTurnInList(qenEnums::FRANCE, qenEnums::SPAIN), nullptr);
}

class Stockpiles : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    addClass(630, qenEconUnrestLandmarkInfo::getClassMetaSafe());
    addClass(631, qenEconUnrestLandmarkItemList::getClassMetaSafe());
    addClass(632, qenEconUnrestLandmarkItem::getClassMetaSafe());
    info = qenEconUnrestLandmarkInfo::_instantiateRef();
    port = qenLandmarkTemplate::_instantiateRef();
    port->setName("Port Royal");
  }
  void TearDown() override {
    info = nullptr;
    port = nullptr;
    CharacterTest::TearDown();
  }

  // Stocks the nation's stockpile with these keys and counts.
  void stock(N nation, std::initializer_list<std::pair<const char*, int>> items) const {
    for (const auto& [key, count] : items) {
      igSmartPointer<qenEconUnrestLandmarkItem> item = qenEconUnrestLandmarkItem::_instantiateRef();
      item->setCargoTypeKey(key);
      item->setCount(count);
      info->getTotals(nation)->append(item.get(), true);
    }
  }
  // The nation's stockpile as "key=count" lines.
  std::vector<std::string> contents(N nation) const {
    std::vector<std::string> out;
    const qenEconUnrestLandmarkItemList* list = info->getTotals(nation);
    for (int i = 0; i < list->getCount(); ++i)
      out.push_back(std::string(list->get(i)->getCargoTypeKey()) + "=" + std::to_string(list->get(i)->getCount()));
    return out;
  }

  igSmartPointer<qenEconUnrestLandmarkInfo> info;
  igSmartPointer<qenLandmarkTemplate> port;
};

TEST_F(Stockpiles, ANationSelectsItsOwnStockpileAndLooksUpKeysIgnoringCase) {
  const struct {
    N nation;
    qenEconUnrestLandmarkItemList* list;
  } rows[] = {{qenEnums::ENGLAND, info->_englandTotals.get()},
              {qenEnums::SPAIN, info->_spainTotals.get()},
              {qenEnums::FRANCE, info->_franceTotals.get()},
              {qenEnums::PIRATE, info->_pirateTotals.get()}};
  for (const auto& row : rows) EXPECT_EQ(info->getTotals(row.nation), row.list) << row.nation;
  EXPECT_FALSE(log.has("Invalid nation"));
  EXPECT_EQ(info->getTotals(qenEnums::UNKNOWN_NATION), info->_englandTotals.get());
  EXPECT_TRUE(log.has("qenEconUnrestLandmarkInfo::getTotals: Invalid nation -1"));
  igSmartPointer<qenEconUnrestItemTotals> totals = qenEconUnrestItemTotals::_instantiateRef();
  EXPECT_EQ(totals->getTotals(static_cast<N>(7)), totals->_englandTotals.get());
  EXPECT_TRUE(log.has("qenEconUnrestItemTotals::getTotals: Invalid nation 7"));

  stock(qenEnums::FRANCE, {{"@qenInventoryType:Rum", 4}, {"@qenInventoryType:Tar", 6}});
  const qenEconUnrestLandmarkItemList* france = info->getTotals(qenEnums::FRANCE);
  EXPECT_EQ(france->findItem("@QENINVENTORYTYPE:TAR"), 1);
  EXPECT_EQ(france->findItem("@qenInventoryType:Pitch"), -1);
  EXPECT_EQ(france->findItem(nullptr), -1);
}

TEST_F(Stockpiles, TurnInsAddToOneCountAndAResetEmptiesEveryStockpileKeepingItsItems) {
  stock(qenEnums::SPAIN, {{"a", 1}, {"b", 2}});
  stock(qenEnums::PIRATE, {{"a", 5}});
  info->getTotals(qenEnums::SPAIN)->setFlag(SO_UpdateDirty, false);
  info->addTurnIn(qenEnums::SPAIN, 1, 7);
  info->addTurnIn(qenEnums::PIRATE, 0, 3);
  EXPECT_EQ(contents(qenEnums::SPAIN), (std::vector<std::string>{"a=1", "b=9"}));
  EXPECT_EQ(contents(qenEnums::PIRATE), (std::vector<std::string>{"a=8"}));
  EXPECT_FALSE(info->getTotals(qenEnums::SPAIN)->getFlag(SO_UpdateDirty)) << "plain counts mark nothing";

  // A position outside the stockpile changes nothing and is logged.
  for (int index : {-1, 2}) {
    LogCapture::clear();
    info->addTurnIn(qenEnums::SPAIN, index, 4);
    EXPECT_EQ(contents(qenEnums::SPAIN), (std::vector<std::string>{"a=1", "b=9"}));
    EXPECT_TRUE(log.has("qenEconUnrestLandmarkInfo::addTurnIn: Invalid index " + std::to_string(index)));
  }

  info->resetItemCounts();
  EXPECT_EQ(contents(qenEnums::SPAIN), (std::vector<std::string>{"a=0", "b=0"}));
  EXPECT_EQ(contents(qenEnums::PIRATE), (std::vector<std::string>{"a=0"}));
}

TEST_F(Stockpiles, SynchronisingFillsOrdersCapsAndTrimsEveryNationsStockpile) {
  igSmartPointer<qenEconUnrestTurnInList> owner = turnInList("Owner", {{"A", 10, 25}, {"B", 10, 25}, {"C", 3, 10}});
  igSmartPointer<qenEconUnrestTurnInList> pirates = turnInList("Pirates", {{"A", 10, 25}});
  igSmartPointer<qenEconUnrestTurnInList> others = turnInList("Others", {{"B", 10, 25}, {"C", 3, 10}});
  ManagerScope scope({owner.get(), pirates.get(), others.get()});
  port->setEconUnrestDefender("Owner");
  port->setEconUnrestPirateAttacker("Pirates");
  port->setEconUnrestAttacker("Others");

  // A new port: every stockpile gets the items of its list in order, at 0, adopted and stored.
  EXPECT_TRUE(info->synchronize(port.get(), qenEnums::FRANCE));
  EXPECT_EQ(contents(qenEnums::FRANCE), (std::vector<std::string>{"A=0", "B=0", "C=0"}));
  EXPECT_EQ(contents(qenEnums::PIRATE), (std::vector<std::string>{"A=0"}));
  for (N nation : {qenEnums::ENGLAND, qenEnums::SPAIN})
    EXPECT_EQ(contents(nation), (std::vector<std::string>{"B=0", "C=0"}));
  const qenEconUnrestLandmarkItemList* france = info->getTotals(qenEnums::FRANCE);
  EXPECT_TRUE(france->getFlag(SO_UpdateDirty));
  EXPECT_EQ(france->get(0)->getParent(), france);
  EXPECT_NE(france->get(0)->getId(), -1) << "entered in the database";
  EXPECT_FALSE(info->synchronize(port.get(), qenEnums::FRANCE)) << "already in step";

  // Out of order, over the cap, and a key the list no longer has: keys match ignoring case.
  info = qenEconUnrestLandmarkInfo::_instantiateRef();
  stock(qenEnums::FRANCE, {{"c", 50}, {"A", 3}, {"B", 50}, {"Z", 9}});
  stock(qenEnums::PIRATE, {{"A", 41}});
  stock(qenEnums::ENGLAND, {{"B", 40}, {"C", 12}});
  stock(qenEnums::SPAIN, {{"B", 1}, {"C", 2}});
  EXPECT_TRUE(info->synchronize(port.get(), qenEnums::FRANCE));
  EXPECT_EQ(contents(qenEnums::FRANCE), (std::vector<std::string>{"A=3", "B=40", "c=12"}));
  EXPECT_EQ(contents(qenEnums::PIRATE), (std::vector<std::string>{"A=40"}));
  EXPECT_EQ(contents(qenEnums::ENGLAND), (std::vector<std::string>{"B=40", "C=12"})) << "at the caps exactly";
  EXPECT_EQ(contents(qenEnums::SPAIN), (std::vector<std::string>{"B=1", "C=2"}));
  EXPECT_FALSE(info->synchronize(port.get(), qenEnums::FRANCE));

  // A nation without a list is logged and left alone; the others are still brought in step.
  port->setEconUnrestPirateAttacker("Gone");
  info->getTotals(qenEnums::ENGLAND)->get(0)->setCount(99);
  EXPECT_TRUE(info->synchronize(port.get(), qenEnums::FRANCE));
  EXPECT_TRUE(log.has("qenEconUnrestLandmarkInfo: Cannot find turn-in list for nation PIRATE"));
  EXPECT_EQ(contents(qenEnums::ENGLAND), (std::vector<std::string>{"B=40", "C=12"}));
  EXPECT_EQ(contents(qenEnums::PIRATE), (std::vector<std::string>{"A=40"}));
}

TEST_F(Stockpiles, CountsGoOutAndComeBackInPerNation) {
  igSmartPointer<qenEconUnrestItemTotals> empty = info->createItemCounts();
  for (N nation : {qenEnums::ENGLAND, qenEnums::FRANCE, qenEnums::SPAIN, qenEnums::PIRATE})
    EXPECT_EQ(empty->getTotals(nation)->getCount(), 0) << nation;

  stock(qenEnums::ENGLAND, {{"a", 1}, {"b", 2}});
  stock(qenEnums::FRANCE, {{"a", 3}});
  stock(qenEnums::SPAIN, {{"a", 4}, {"b", 5}, {"c", 6}});
  igSmartPointer<qenEconUnrestItemTotals> out = info->createItemCounts();
  EXPECT_EQ(valuesOf(out->getTotals(qenEnums::ENGLAND)), (std::vector<int>{1, 2}));
  EXPECT_EQ(valuesOf(out->getTotals(qenEnums::FRANCE)), (std::vector<int>{3}));
  EXPECT_EQ(valuesOf(out->getTotals(qenEnums::SPAIN)), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(valuesOf(out->getTotals(qenEnums::PIRATE)), (std::vector<int>{}));

  // France's list has the wrong size: France stays, the others take the new counts.
  setValues(out->getTotals(qenEnums::ENGLAND), {10, 20});
  setValues(out->getTotals(qenEnums::FRANCE), {30, 31});
  setValues(out->getTotals(qenEnums::SPAIN), {40, 50, 60});
  info->setItemCounts(out.get());
  EXPECT_EQ(contents(qenEnums::ENGLAND), (std::vector<std::string>{"a=10", "b=20"}));
  EXPECT_EQ(contents(qenEnums::FRANCE), (std::vector<std::string>{"a=3"}));
  EXPECT_EQ(contents(qenEnums::SPAIN), (std::vector<std::string>{"a=40", "b=50", "c=60"}));
  const CapturedLine* line =
      log.line("qenEconUnrestLandmarkInfo::setItemCounts: Counts don't match: turn-in=1, input=2");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->severity, LogSevAssert);
  EXPECT_EQ(line->category, Log::EconUnrest);
}

TEST(EconUnrestTotals, PackedFormIsTheFourCountListsInFieldOrderTaggedOrNot) {
  libGameModel_arkRegister();
  igSmartPointer<qenEconUnrestItemTotals> totals = qenEconUnrestItemTotals::_instantiateRef();
  setValues(totals->getTotals(qenEnums::ENGLAND), {5, 7});
  setValues(totals->getTotals(qenEnums::SPAIN), {9});
  const std::string fiveSeven("\x05\0\0\0\x07\0\0\0", 8);
  const std::string nine("\x09\0\0\0", 4);
  const struct {
    bool tagged;
    std::string bytes;
  } cases[] = {
      {false, std::string("\x00", 1) + std::string("\x02\x00", 2) + fiveSeven + std::string("\x00\x00", 2) +
                  std::string("\x01\x00", 2) + nine + std::string("\x00\x00", 2)},
      {true, std::string("\x01", 1) + std::string("d\x02\x00", 3) + std::string("h\x08\0\0\0", 5) + fiveSeven +
                 std::string("d\x00\x00", 3) + std::string("d\x01\x00", 3) + std::string("h\x04\0\0\0", 5) + nine +
                 std::string("d\x00\x00", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tagged ? "tagged" : "untagged");
    CPackedData packet;
    packet.setDebug(c.tagged);
    totals->pack(&packet);
    EXPECT_EQ(std::string(packet.data(), packet.size()), c.bytes);

    igSmartPointer<qenEconUnrestItemTotals> read = qenEconUnrestItemTotals::_instantiateRef();
    setValues(read->getTotals(qenEnums::PIRATE), {1, 2, 3});
    CPackedData reader(packet);
    read->unpack(&reader);
    EXPECT_FALSE(reader.getReadErrorFlag());
    for (N nation : {qenEnums::ENGLAND, qenEnums::FRANCE, qenEnums::SPAIN, qenEnums::PIRATE})
      EXPECT_EQ(valuesOf(read->getTotals(nation)), valuesOf(totals->getTotals(nation))) << nation;
  }
}

}  // namespace econUnrestTest
