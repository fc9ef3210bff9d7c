// Containers: the capacity rule and how many more fit, stacking on add, removing, moving (a
// failed destination gives the stack back), splitting and merging, the crawl rule, the repairs
// after a load, and the container's registered shape and database form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "tests/GameModel/EventLogScope.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/character/CharacterTestSupport.h"
#include "tests/GameModel/items/ItemTestSupport.h"
#include "tests/GameModel/ships/combat/DamageTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace containerTest {

class ContainerTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    addClass(930, qenInventoryType::getClassMetaSafe());
    addClass(931, qenInventoryUnit::getClassMetaSafe());
    addClass(932, qenContainer::getClassMetaSafe());
    addClass(933, qenInventoryUnitList::getClassMetaSafe());
    addClass(934, qenContainerDescription::getClassMetaSafe());
    addClass(935, qenContainerPermissions::getClassMetaSafe());
    owner = qenCharacter::_instantiateRef();
    owner->setLocalId(7);
    parameters = qenRuleParameters::_instantiateRef();
    parameters->setCharacter(owner.get());
    description = itemTest::openDescription();
    description->setName("Hold");
    bag = makeContainer();
    rum = makeType("Rum", 500, 0.0f);
  }
  void TearDown() override {
    units.clear();
    containers.clear();
    types.clear();
    bag = nullptr;
    description = nullptr;
    parameters = nullptr;
    owner = nullptr;
    GameModelTest::TearDown();
  }
  qenContainer* makeContainer() {
    igSmartPointer<qenContainer> made = qenContainer::_instantiateRef();
    made->setContainerDescription(description.get());
    made->setContainerPermissions(qenContainerPermissions::create(7, true).get());
    made->setMaxWeight(-1);
    containers.push_back(made);
    return made.get();
  }
  qenInventoryType* makeType(const char* name, int32_t perStack, float weight) {
    igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
    type->setName(name);
    type->setLocalId(qenNamedStatic::getLocalIdFromName(name));
    type->_maxPerStack = perStack;
    type->_weightPerUnit = weight;
    type->setCategory(qenEnums::CARGO);
    types.push_back(type);
    return type.get();
  }
  qenInventoryUnit* loose(qenInventoryType* type, int32_t amount) {
    igSmartPointer<qenInventoryUnit> unit = type->createUnit(amount, -1);
    units.push_back(unit);
    return unit.get();
  }
  // A stack put straight in, without combining.
  qenInventoryUnit* held(qenInventoryType* type, int32_t amount, qenContainer* into = nullptr) {
    qenInventoryUnit* unit = loose(type, amount);
    (into ? into : bag)->addItem(CContainerFlogHelper("test"), unit, false, false, false);
    return unit;
  }
  static std::vector<int> amounts(const qenContainer* container) {
    std::vector<int> out;
    for (int i = 0; i < container->getItemCount(); ++i) out.push_back(container->getItem(i)->getAmount());
    return out;
  }

  igSmartPointer<qenCharacter> owner;
  igSmartPointer<qenRuleParameters> parameters;
  igSmartPointer<qenContainerDescription> description;
  qenContainer* bag = nullptr;
  qenInventoryType* rum = nullptr;
  std::vector<igSmartPointer<qenInventoryUnit>> units;
  std::vector<igSmartPointer<qenContainer>> containers;
  std::vector<igSmartPointer<qenInventoryType>> types;
};

struct CapacityCase {
  const char* name;
  int maxCount;             // the description's stack limit
  int32_t maxWeight;        // the container's weight limit
  std::vector<int> stacks;  // rum already held
  int amount;               // rum offered
  float weightPerUnit;
  bool combine;
  Error expected;
};

TEST_F(ContainerTest, CapacityRuleTable) {
  const CapacityCase cases[] = {
      // New stacks are counted from the whole amount: 600 needs two, although 200 would top up.
      {"two new stacks counted from the whole amount",
       3,
       -1,
       {300, 500},
       600,
       0.0f,
       true,
       ErrorCode::InsufficientSpace},
      {"what fits in one new stack", 3, -1, {300, 500}, 500, 0.0f, true, ErrorCode::None},
      {"topping up needs no free slot", 1, -1, {400}, 100, 0.0f, true, ErrorCode::None},
      {"topping up not asked for", 1, -1, {400}, 100, 0.0f, false, ErrorCode::InsufficientSpace},
      {"past the top-up the slot count decides", 1, -1, {400}, 101, 0.0f, true, ErrorCode::InsufficientSpace},
      {"no stack limit", -1, -1, {500, 500, 500}, 5000, 0.0f, true, ErrorCode::None},
      {"a weight equal to the limit", -1, 100, {40}, 60, 1.0f, true, ErrorCode::None},
      {"a weight past the limit", -1, 100, {40}, 61, 1.0f, true, ErrorCode::Overweight},
      {"no weight limit", -1, -1, {40}, 10000, 1.0f, true, ErrorCode::None},
      {"weightless goods under a zero limit", -1, 0, {}, 10, 0.0f, true, ErrorCode::None},
      {"the slot check comes before the weight", 1, 0, {500}, 10, 1.0f, true, ErrorCode::InsufficientSpace},
  };
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE(c.name);
    description->setMaxCount(c.maxCount);
    qenContainer* box = makeContainer();
    box->setMaxWeight(c.maxWeight);
    rum->_weightPerUnit = c.weightPerUnit;
    for (int amount : c.stacks) held(rum, amount, box);
    qenInventoryUnit* offered = loose(rum, c.amount);
    EXPECT_EQ(box->canAddItem(offered, c.combine), c.expected);
    if (c.combine) EXPECT_EQ(box->canAddStack(parameters.get(), rum, c.amount), c.expected);
  }
}

TEST_F(ContainerTest, CapacityRefusalsInTheirOrder) {
  qenInventoryUnit* offered = loose(rum, 5);
  offered->setEquipSlot(2);
  offered->commit();
  EXPECT_EQ(bag->canAddItem(offered, true), ErrorCode::AlreadyEquipped);

  // A bound unit is judged without topping up: it needs a slot of its own.
  description->setMaxCount(1);
  held(rum, 100);
  qenInventoryUnit* bound = loose(rum, 5);
  bound->setBound(true);
  EXPECT_EQ(bag->canAddItem(bound, true), ErrorCode::InsufficientSpace);
  EXPECT_EQ(bag->canAddItem(loose(rum, 5), true), ErrorCode::None);

  EXPECT_EQ(bag->canAddStack(parameters.get(), nullptr, 1), ErrorCode::UnknownType);
  qenContainer* plain = makeContainer();
  plain->setContainerDescription(nullptr);
  EXPECT_EQ(plain->canAddItem(loose(rum, 1), true), ErrorCode::InvalidItem);
  plain->setContainerPermissions(nullptr);
  EXPECT_EQ(plain->canAddStack(parameters.get(), rum, 1), ErrorCode::ContainerNotOwned);

  // The inventory type asks the character's container for it.
  EXPECT_EQ(rum->canAddStack(nullptr, 1), ErrorCode::NoCharacter);
}

TEST_F(ContainerTest, HowManyMoreFit) {
  qenInventoryType* shot = makeType("Shot", 100, 2.0f);
  description->setMaxCount(4);
  held(shot, 30);
  bag->setMaxWeight(-1);
  EXPECT_EQ(bag->canAddHowMany(shot), 300) << "free slots times a full stack; room in the stack is not counted";
  bag->setMaxWeight(100);
  EXPECT_EQ(bag->canAddHowMany(shot), 20) << "the weight left, 40, carries 20";
  bag->setMaxWeight(60);
  EXPECT_EQ(bag->canAddHowMany(shot), 0);
  description->setMaxCount(-1);
  bag->setMaxWeight(-1);
  EXPECT_EQ(bag->canAddHowMany(shot), INT32_MAX);
  EXPECT_EQ(bag->canAddHowMany(nullptr), 0);
}

TEST_F(ContainerTest, AddingStacksTable) {
  // 1,250 into an empty container: full stacks first, the caller's unit last with the rest.
  qenInventoryUnit* big = loose(rum, 1250);
  ASSERT_TRUE(bag->addItem(CContainerFlogHelper("test"), big, false, true, false));
  EXPECT_EQ(amounts(bag), (std::vector<int>{500, 500, 250}));
  EXPECT_EQ(bag->getItem(2), big);
  EXPECT_EQ(big->findContainer(), bag);

  // 300 onto a stack of 400: topped up to 500, the caller's unit appended with 200.
  qenContainer* hold = makeContainer();
  held(rum, 400, hold);
  qenInventoryUnit* more = loose(rum, 300);
  ASSERT_TRUE(hold->addItem(CContainerFlogHelper("test"), more, false, true, false));
  EXPECT_EQ(amounts(hold), (std::vector<int>{500, 200}));
  EXPECT_EQ(hold->getItem(1), more);

  // Without combining the 300 is a stack of its own.
  qenContainer* apart = makeContainer();
  held(rum, 400, apart);
  apart->addItem(CContainerFlogHelper("test"), loose(rum, 300), false, false, false);
  EXPECT_EQ(amounts(apart), (std::vector<int>{400, 300}));

  // Wholly absorbed: the unit stays outside at 0.
  qenContainer* full = makeContainer();
  held(rum, 100, full);
  qenInventoryUnit* absorbed = loose(rum, 50);
  ASSERT_TRUE(full->addItem(CContainerFlogHelper("test"), absorbed, false, true, false));
  EXPECT_EQ(amounts(full), (std::vector<int>{150}));
  EXPECT_EQ(absorbed->getAmount(), 0);
  EXPECT_FALSE(full->containsItem(absorbed));

  // Bound units neither top up nor receive.
  qenContainer* bound = makeContainer();
  held(rum, 100, bound)->setBound(true);
  bound->addItem(CContainerFlogHelper("test"), loose(rum, 50), false, true, false);
  qenInventoryUnit* boundIncoming = loose(rum, 20);
  boundIncoming->setBound(true);
  bound->addItem(CContainerFlogHelper("test"), boundIncoming, false, true, false);
  EXPECT_EQ(amounts(bound), (std::vector<int>{100, 50, 20}));

  // A locked unit is refused and nothing changes.
  qenInventoryUnit* locked = loose(rum, 5);
  locked->setLocked(true);
  EXPECT_FALSE(bound->addItem(CContainerFlogHelper("test"), locked, false, true, false));
  EXPECT_TRUE(log.contains("qenContainer::addItem trying to add to a locked stack."));
  EXPECT_EQ(bound->getItemCount(), 3);
}

TEST_F(ContainerTest, RemovingTakesWhatIsAskedAndEmptiesAnEquippedStack) {
  qenInventoryUnit* stack = held(rum, 10);
  EXPECT_FALSE(bag->removeItem(CContainerFlogHelper("test"), stack, -1, false));
  EXPECT_TRUE(log.contains("qenContainer::removeItem: Amount is negative (-1) for Rum"));
  EXPECT_EQ(stack->getAmount(), 10);
  stack->setLocked(true);
  EXPECT_FALSE(bag->removeItem(CContainerFlogHelper("test"), stack, 1, false));
  EXPECT_TRUE(log.contains("qenContainer::removeItem: Inventory Unit is locked"));
  stack->setLocked(false);
  EXPECT_TRUE(bag->removeItem(CContainerFlogHelper("test"), stack, 4, false));
  EXPECT_EQ(stack->getAmount(), 6);
  EXPECT_TRUE(bag->removeItem(CContainerFlogHelper("test"), stack, 25, false)) << "more than the stack empties it";
  EXPECT_EQ(bag->getItemCount(), 0);
  EXPECT_EQ(stack->getParent(), nullptr);

  // The last units of an equipped stack: unequipped, and the container hears of it.
  igSmartPointer<qenTestEventListener> listener = qenTestEventListener::_instantiateRef();
  bag->addListener(listener);
  qenInventoryUnit* worn = held(rum, 1);
  worn->setEquipSlot(0);
  worn->commit();
  EXPECT_TRUE(bag->removeItem(CContainerFlogHelper("test"), worn, 1, false));
  EXPECT_EQ(worn->getEquipSlot(), -1);
  EXPECT_TRUE(log.contains("qenContainer::removeItem is automatically unequipping an item"));
  EXPECT_EQ(std::count(listener->events.begin(), listener->events.end(), EventKind::EquipChange), 1);
  bag->removeListener(listener);
}

TEST_F(ContainerTest, RemovingACountTakesTheSmallestStacksFirstAndSkipsWhatIsHeldBack) {
  qenInventoryUnit* big = held(rum, 40);
  qenInventoryUnit* small = held(rum, 5);
  qenInventoryUnit* locked = held(rum, 3);
  locked->setLocked(true);
  qenInventoryUnit* bound = held(rum, 2);
  bound->setBound(true);
  EXPECT_EQ(bag->removeItemCount(CContainerFlogHelper("test"), *rum, 10, false), 10);
  EXPECT_FALSE(bag->containsItem(small));
  EXPECT_EQ(big->getAmount(), 35);
  EXPECT_EQ(bound->getAmount(), 2);
  EXPECT_EQ(locked->getAmount(), 3);
  EXPECT_EQ(bag->containsItemCount(rum, false), 35) << "locked and bound stacks are not counted";
  EXPECT_EQ(bag->containsItemCount(rum, true), 37);
  EXPECT_EQ(bag->removeItemCount(CContainerFlogHelper("test"), *rum, 100, true), 37) << "what it could remove";
  EXPECT_EQ(amounts(bag), (std::vector<int>{3}));
}

TEST_F(ContainerTest, MovingAUnitAndGivingItBackWhenTheDestinationFails) {
  qenContainer* chest = makeContainer();
  qenInventoryUnit* first = held(rum, 10);
  qenInventoryUnit* second = held(rum, 20);
  qenInventoryUnit* third = held(rum, 30);

  second->setLocked(true);
  EXPECT_FALSE(bag->moveItem(CContainerFlogHelper("test"), chest, second, false, false, false));
  EXPECT_TRUE(log.contains("qenContainer::trying to move a locked inventory unit."));
  EXPECT_EQ(second->findContainer(), bag);
  second->setLocked(false);

  ASSERT_TRUE(bag->moveItem(CContainerFlogHelper("test"), chest, third, false, true, false));
  EXPECT_EQ(chest->getItem(0), third);
  EXPECT_EQ(third->findContainer(), chest);

  // A destination whose add fails: the stack goes back to its row instead of being lost.
  qenContainer* broken = makeContainer();
  broken->_items = nullptr;
  EXPECT_FALSE(bag->moveItem(CContainerFlogHelper("test"), broken, first, false, false, true));
  EXPECT_TRUE(log.contains("A stack of 10 Rum was lost; the destination container (Hold on 7) failed"));
  ASSERT_EQ(bag->getItemCount(), 2);
  EXPECT_EQ(bag->getItem(0), first);
  EXPECT_EQ(first->getAmount(), 10);
  EXPECT_EQ(first->findContainer(), bag);

  // Everything, equipped or not when asked.
  second->setEquipSlot(1);
  second->commit();
  EXPECT_TRUE(bag->moveAllItems(CContainerFlogHelper("test"), chest, false, false, true, false));
  EXPECT_EQ(bag->getItem(0), second) << "the equipped unit stays";
  EXPECT_TRUE(bag->moveAllItems(CContainerFlogHelper("test"), chest, false, false, true, true));
  EXPECT_EQ(bag->getItemCount(), 0);
  EXPECT_EQ(second->getEquipSlot(), -1);
  EXPECT_EQ(chest->getItemCount(), 3);
}

TEST_F(ContainerTest, SplittingAndCombiningStacks) {
  qenInventoryUnit* stack = held(rum, 30);
  EXPECT_EQ(bag->splitItem(stack, 10, 10), ErrorCode::InvalidSplitAmount);
  EXPECT_TRUE(log.contains("qenContainter::split item invalid.  10+10 != 30"));
  EXPECT_EQ(bag->splitItem(loose(rum, 30), 10, 20), ErrorCode::InvalidItem);
  stack->setLocked(true);
  EXPECT_EQ(bag->splitItem(stack, 10, 20), ErrorCode::InventoryLocked);
  stack->setLocked(false);
  held(rum, 5);
  EXPECT_EQ(bag->splitItem(stack, 10, 20), ErrorCode::None);
  EXPECT_EQ(amounts(bag), (std::vector<int>{10, 5, 20})) << "the new stack is last";

  qenContainer* hold = makeContainer();
  held(rum, 100, hold);
  held(rum, 450, hold);
  qenInventoryUnit* full = held(rum, 500, hold);
  EXPECT_TRUE(hold->canCombineAllStacks(rum));
  hold->combineAllStacks(rum);
  EXPECT_EQ(amounts(hold), (std::vector<int>{500, 500, 50}));
  EXPECT_EQ(hold->getItem(0), full) << "a full stack is left where it was";
  EXPECT_FALSE(hold->canCombineAllStacks(rum));
}

TEST_F(ContainerTest, CrawlingLooksAtRecentChangesOnly) {
  bag->_changeTime = 1000;
  EXPECT_TRUE(bag->shouldBeCrawled(-1));
  EXPECT_TRUE(bag->shouldBeCrawled(604800));
  EXPECT_FALSE(bag->shouldBeCrawled(604801));
  bag->_changeTime = 604802;
  EXPECT_TRUE(bag->shouldBeCrawled(604801));
}

TEST_F(ContainerTest, LoadingRepairsTheUnitList) {
  qenInventoryType* grog = makeType("Grog", 500, 0.0f);
  rum->_replacementType = grog;
  qenInventoryUnit* keep = held(grog, 4);
  bag->getItems()->appendInternal(nullptr);
  qenInventoryUnit* typeless = held(grog, 2);
  typeless->setCargoType(nullptr);
  qenInventoryUnit* old = held(rum, 7);
  old->setEquipSlot(3);
  old->commit();
  old->setEquipState(qenInventoryUnit::UNKNOWN);
  keep->setEquipState(qenInventoryUnit::UNKNOWN);

  bag->postReadFromDatabase();
  ASSERT_EQ(bag->getItemCount(), 2);
  EXPECT_EQ(bag->getItem(0), keep);
  EXPECT_EQ(keep->getEquipState(), qenInventoryUnit::INVENTORY);
  qenInventoryUnit* swapped = bag->getItem(1);
  EXPECT_NE(swapped, old);
  EXPECT_EQ(swapped->getCargoType(), grog);
  EXPECT_EQ(swapped->getAmount(), 7);
  EXPECT_EQ(swapped->getEquipSlot(), 3);
  EXPECT_EQ(swapped->getEquipState(), qenInventoryUnit::EQUIPPED);
  EXPECT_TRUE(log.has("qenContainer: Deleting NULL unit 1"));
  EXPECT_TRUE(log.has("qenContainer: Deleting unit 2 on character -1 with NULL cargo type. id=0x"));
  EXPECT_TRUE(log.has("Replacing unit with amount 7 of inventory type"));
}

TEST_F(ContainerTest, MovingTheContainerItselfNeedsBothRights) {
  qenContainer* chest = makeContainer();
  EXPECT_EQ(bag->canMove(parameters.get(), chest), ErrorCode::None);
  EXPECT_EQ(bag->canMove(parameters.get(), nullptr), ErrorCode::InvalidOperation);
  chest->getContainerPermissions()->setAdd(false);
  EXPECT_EQ(bag->canMove(parameters.get(), chest), ErrorCode::InvalidOperation);
  chest->getContainerPermissions()->setAdd(true);
  chest->setContainerDescription(nullptr);
  EXPECT_EQ(bag->canMove(parameters.get(), chest), ErrorCode::InvalidOperation);
  bag->setContainerPermissions(nullptr);
  EXPECT_EQ(bag->canMove(parameters.get(), chest), ErrorCode::ContainerNotOwned);
  EXPECT_EQ(bag->canDestroy(parameters.get(), false), ErrorCode::ContainerNotOwned);
}

TEST_F(ContainerTest, RegisteredShapeAndDatabaseForm) {
  expectClassShape(
      {&qenContainer::getClassMetaSafe,
       "qenContainer",
       "qenInventoryUnit",
       false,
       {"_items:igObjectRefMetaField", "_maxWeight:igIntMetaField", "_containerDescription:igObjectRefMetaField",
        "_containerPermissions:igObjectRefMetaField", "_parentId:igLongMetaField", "_changeTime:igLongMetaField"}});
  expectReplicatedFieldsEndWith(qenSharedObject::getClassSharedMeta(qenContainer::getClassMetaSafe()),
                                {"_items 1 1 1", "_maxWeight 1 1 0", "_containerDescription 1 1 1",
                                 "_containerPermissions 1 1 0", "_parentId 1 1 1", "_changeTime 0 1 1"});

  held(rum, 12);
  held(rum, 3);
  bag->setParentId(44);
  CPackedData image;
  bag->buildDatabasePacket(&image, true);
  CPackedData reader(image.data(), static_cast<int>(image.size()));
  igSmartPointer<qenSharedObject> stored = qenSharedObject::createFromDatabase(&reader, true, false);
  auto* loaded = qenContainer::dynamicCast(stored.get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(reader.GetGetIndex(), reader.size()) << "nothing is left unread";
  EXPECT_EQ(loaded->getParentId(), 44);
  EXPECT_EQ(amounts(loaded), (std::vector<int>{12, 3}));
  EXPECT_EQ(loaded->getItem(0)->findContainer(), loaded);
}

TEST_F(ContainerTest, ListsOfUnitsMoveAndGoTogetherAfterOneCheck) {
  qenContainer* chest = makeContainer();
  description->setMaxCount(3);
  held(rum, 1, chest);
  igSmartPointer<qenInventoryUnitUnsharedList> units = qenInventoryUnitUnsharedList::_instantiateRef();
  units->append(held(rum, 10));
  units->append(held(rum, 20));
  units->append(held(rum, 30));
  int weight = 0;
  int count = 0;
  EXPECT_EQ(chest->calcAddUnitsChange(units.get(), weight, count), ErrorCode::InsufficientSpace);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(bag->moveUnits(CContainerFlogHelper("test"), units.get(), parameters.get(), chest),
            ErrorCode::InsufficientSpace);
  EXPECT_EQ(bag->getItemCount(), 3) << "a refused list moves nothing";

  description->setMaxCount(-1);
  EXPECT_EQ(bag->moveUnits(CContainerFlogHelper("test"), units.get(), parameters.get(), chest), ErrorCode::None);
  EXPECT_EQ(amounts(chest), (std::vector<int>{61})) << "moved units top up what is there";
  EXPECT_EQ(bag->getItemCount(), 0);

  igSmartPointer<qenInventoryUnitUnsharedList> doomed = qenInventoryUnitUnsharedList::_instantiateRef();
  doomed->append(chest->getItem(0));
  rum->_canDestroy = false;
  EXPECT_EQ(chest->destroyUnits(CContainerFlogHelper("test"), doomed.get(), parameters.get()), ErrorCode::NoDestroy);
  rum->_canDestroy = true;
  EXPECT_EQ(chest->destroyUnits(CContainerFlogHelper("test"), doomed.get(), parameters.get()), ErrorCode::None);
  EXPECT_EQ(chest->getItemCount(), 0);
}

TEST_F(ContainerTest, EverythingFitsOnlyWhenTheWholeWeightDoes) {
  qenContainer* chest = makeContainer();
  rum->_weightPerUnit = 1.0f;
  EXPECT_EQ(bag->canAddAllItems(chest, false), ErrorCode::None) << "nothing to move";
  held(rum, 30);
  held(rum, 30);
  chest->setMaxWeight(59);
  EXPECT_EQ(bag->canAddAllItems(chest, false), ErrorCode::Overweight);
  chest->setMaxWeight(60);
  EXPECT_EQ(bag->canAddAllItems(chest, false), ErrorCode::None);
  qenInventoryUnit* worn = bag->getItem(0);
  worn->setEquipSlot(0);
  worn->commit();
  EXPECT_EQ(bag->canAddAllItems(chest, false), ErrorCode::AlreadyEquipped) << "any other refusal stops the test";
}

TEST_F(ContainerTest, TheNewestTypeOfAChainOfReplacementsIsFound) {
  qenInventoryType* powder = makeType("Powder", 500, 0.0f);
  qenInventoryType* finer = makeType("FinePowder", 500, 0.0f);
  qenInventoryType* finest = makeType("FinestPowder", 500, 0.0f);
  powder->_replacedBy = "FinePowder";
  finer->_replacedBy = "finestpowder";
  qenInventoryUnit* old = held(powder, 1);
  EXPECT_EQ(bag->findBestByTypeName("powder"), old);
  qenInventoryUnit* newest = held(finest, 1);
  EXPECT_EQ(bag->findBestByTypeName("Powder"), old) << "the chain stops at a type not held";
  qenInventoryUnit* middle = held(finer, 1);
  EXPECT_EQ(bag->findBestByTypeName("Powder"), newest) << "the whole chain";
  EXPECT_EQ(bag->findByReplacedName("FINEPOWDER"), old);
  newest->setTrading(true);
  EXPECT_EQ(bag->findBestByTypeName("Powder"), middle) << "a unit in a trade is not found";
}

TEST_F(ContainerTest, DestroyingIsRefusedInAPvPFightThatCannotBeLeft) {
  igSmartPointer<qenTestCharacterRoomMgr> rooms = qenTestCharacterRoomMgr::_instantiateRef();
  igSmartPointer<qenEncounterInfo> zone = qenEncounterInfo::_instantiateRef();
  rooms->setInfo(zone.get());
  igSmartPointer<qenRoomMgrBase> previous = qenRoomMgrBase::getInstance();
  qenRoomMgrBase::setInstance(rooms.get());
  igSmartPointer<qenDamageTestView> captain = makeDamageTestView({1}, {10, 10, 10, 10, 10, 10, 10, 10, 10});
  addDamageTestBlock(captain.get(), "OutOfCombat");
  addDamageTestBlock(captain.get(), "BailOut");
  parameters->setControlledObj(captain.get());

  EXPECT_EQ(bag->canDestroy(parameters.get(), false), ErrorCode::None) << "not a PvP encounter";
  zone->setPvP(true);
  EXPECT_EQ(bag->canDestroy(parameters.get(), false), ErrorCode::NoDestroyinPvP);
  EXPECT_EQ(bag->canDestroy(parameters.get(), true), ErrorCode::None);

  parameters->setControlledObj(nullptr);
  qenRoomMgrBase::setInstance(previous.get());
}

TEST_F(ContainerTest, UniqueContentsTakeOneUnitOfEachType) {
  description->setUniqueContents(true);
  EXPECT_EQ(bag->canAddItem(loose(rum, 2), true), ErrorCode::InvalidItem);
  EXPECT_EQ(bag->canAddItem(loose(rum, 1), true), ErrorCode::None);
  EXPECT_EQ(bag->canAddHowMany(rum), 1);
  held(rum, 1);
  EXPECT_EQ(bag->canAddItem(loose(rum, 1), true), ErrorCode::AlreadyOwned);
  EXPECT_EQ(bag->canAddHowMany(rum), 0);
  rum->setCategory(qenEnums::UNKNOWN_INVENTORY_CATEGORY);
  EXPECT_EQ(bag->canAddItem(loose(rum, 1), true), ErrorCode::InventoryType) << "the category is judged first";
}

TEST_F(ContainerTest, TheAuditRecordOfARemovalNamesWhatActuallyLeft) {
  EventLogScope events({"item_remove_test", "item_add_test"});
  addClass(936, qenCharacter::getClassMetaSafe());
  rum->setLocalId(34);
  bag->setLocalId(44);
  qenInventoryUnit* stack = held(rum, 5);
  events.output->lines.clear();
  EXPECT_TRUE(bag->removeItem(CContainerFlogHelper("test"), stack, 8, false));
  const std::vector<std::string> records = events.events(7);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_NE(records[0].find("Flog_item_remove_test, 7, " + std::to_string(rum->getId()) + ", 5, "), std::string::npos)
      << records[0];
}

}  // namespace containerTest
