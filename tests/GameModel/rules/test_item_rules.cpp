// Item rules: ownership over the gathered containers with and without spanning, awards to a
// container that refuses (forced or not, "already owned" never an error), skills given as skills,
// the award notice, consumption with "-1" and mismatched lists, cargo space and the loot box.
#include <string>
#include <vector>

#include "BaseKit/frame/qenMessenger.h"
#include "CharacterRuleTestSupport.h"
#include "GameModel/items/economy/qenCharPortPresence.h"
#include "GameModel/items/items/qenCargoMessages.h"
#include "GameModel/rules/qenItemRules.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/combatant/qenGarage.h"
#include "RuleTestSupport.h"
#include "platform/engine/core/igStringRefList.h"
#include "tests/GameModel/items/ItemTestSupport.h"

namespace Zez::Qen {

// A hold whose ordinary rules answer what the test sets.
class qenTestRuleHold : public qenContainer {
  IG_DECLARE_CLASS(qenTestRuleHold, qenContainer)
 public:
  Error refusal = ErrorCode::None;
  int room = 1000;
  Error canAddItem(qenInventoryUnit*, bool) override { return refusal; }
  int canAddHowMany(const qenInventoryType*) const override { return room; }
};
IG_IMPLEMENT_CLASS(qenTestRuleHold, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestRuleHold)

// A context that knows its zone player.
class qenTestZonePlayerContext : public qenRuleParameters {
  IG_DECLARE_CLASS(qenTestZonePlayerContext, qenRuleParameters)
 public:
  igSmartPointer<igObject> player;
  igObject* getZonePlayer() const override { return player.get(); }
  igObject* getZonePlayer() override { return player.get(); }
};
IG_IMPLEMENT_CLASS(qenTestZonePlayerContext, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestZonePlayerContext)

// Keeps the cargo notices it hears.
class qenTestCargoReceiver : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenTestCargoReceiver, qenMessageReceiver)
 public:
  std::vector<igSmartPointer<qenMsgCargoClientEvent>> heard;
  void messageHandler(qenMessage* message) override {
    if (auto* cargo = qenMsgCargoClientEvent::dynamicCast(message)) heard.emplace_back(cargo);
  }
};
IG_IMPLEMENT_CLASS(qenTestCargoReceiver, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestCargoReceiver)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace itemRulesTest {

class ItemRulesTest : public CharacterRuleTest {
 protected:
  void SetUp() override {
    CharacterRuleTest::SetUp();
    rum = known<qenInventoryType>("Rum");
    rum->setCategory(qenEnums::CARGO);
    hold = qenTestRuleHold::_instantiateRef();
    // The character's own hold: its items may be taken out.
    hold->setContainerPermissions(qenContainerPermissions::create(character->getLocalId(), true).get());
    ship = qenCombatant::_instantiateRef();
    ship->setInventory(hold.get());
    character->setCombatant(ship.get());
    // The skill container's kind: a skill needs a description that takes it.
    character->getSkills()->setContainerDescription(itemTest::openDescription().get());
  }
  void TearDown() override {
    ship = nullptr;
    hold = nullptr;
    rum = nullptr;
    CharacterRuleTest::TearDown();
  }

  static void put(qenContainer* container, qenInventoryType* type, int count) {
    if (count > 0) container->addItem(CContainerFlogHelper("test"), type->createUnit(count, 1).get(), count);
  }
  static igSmartPointer<igStringRefList> texts(std::initializer_list<const char*> values) {
    igSmartPointer<igStringRefList> list = igSmartPointer<igStringRefList>::adopt(igStringRefList::_instantiate());
    for (const char* value : values) list->append(value);
    return list;
  }

  igSmartPointer<qenInventoryType> rum;
  igSmartPointer<qenTestRuleHold> hold;
  igSmartPointer<qenCombatant> ship;
};

TEST_F(ItemRulesTest, OwnershipCountsTheGatheredContainers) {
  igSmartPointer<qenInventoryType> pearl = known<qenInventoryType>("Pearl");
  pearl->setCategory(qenEnums::PERSONAL);
  // A parked ship and a port's storage, reached only when spanning.
  igSmartPointer<qenCombatant> parked = qenCombatant::_instantiateRef();
  character->getGarage()->getCombatantList()->append(parked.get(), false);
  igSmartPointer<qenCharPortPresence> port = qenCharPortPresence::_instantiateRef();
  character->getPortPresenceList()->append(port.get(), false);
  ASSERT_NE(port->getPortStorage(), nullptr);

  put(character->getPersonalContainer(), pearl.get(), 2);
  put(hold.get(), pearl.get(), 5);
  igSmartPointer<qenContainerList> plain = gatherItemContainers(character.get(), pearl.get(), false);
  igSmartPointer<qenContainerList> spanned = gatherItemContainers(character.get(), pearl.get(), true);
  ASSERT_EQ(plain->getCount(), 1);
  ASSERT_EQ(spanned->getCount(), 4);
  EXPECT_EQ(spanned->get(0), character->getPersonalContainer());
  EXPECT_EQ(spanned->get(1), hold.get());
  EXPECT_EQ(spanned->get(2), parked->getInventory());
  EXPECT_EQ(spanned->get(3), port->getPortStorage());

  igSmartPointer<qenReqOwnsItem> owns = qenReqOwnsItem::_instantiateRef();
  owns->setItemKey("@qenInventoryType:Pearl");
  const struct {
    int wanted;
    bool span;
    Error expected;
  } cases[] = {
      {2, false, ErrorCode::None}, {3, false, ErrorCode::ItemNotOwned}, {3, true, ErrorCode::None},
      {7, true, ErrorCode::None},  {8, true, ErrorCode::ItemNotOwned},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.wanted) + (c.span ? " spanning" : ""));
    owns->setItemCount(c.wanted);
    owns->setSpanContainers(c.span);
    EXPECT_EQ(owns->validateAndTest(context.get()), c.expected);
  }
  put(parked->getInventory(), pearl.get(), 1);
  EXPECT_EQ(owns->validateAndTest(context.get()), ErrorCode::None) << "the parked ship's hold counts";
  owns->setNegated(true);
  EXPECT_EQ(owns->validateAndTest(context.get()), ErrorCode::AlreadyOwned);

  EXPECT_STREQ(owns->getItemNameKey(), "NONE");
  EXPECT_TRUE(owns->postObjectsInit());
  EXPECT_STREQ(owns->getItemNameKey(), "inventory^Pearl");
  igSmartPointer<qenReqOwnsItem> unknown = qenReqOwnsItem::_instantiateRef();
  unknown->setItemKey("@qenInventoryType:Nothing");
  EXPECT_EQ(unknown->validateAndTest(context.get()), ErrorCode::ItemNotOwned);
  EXPECT_TRUE(unknown->postObjectsInit());
  EXPECT_STREQ(unknown->getItemNameKey(), "NONE");
}

TEST_F(ItemRulesTest, AnAwardStopsAtARefusalUnlessForcedAndSkipsWhatIsOwned) {
  const struct {
    bool forced;
    Error refusal;
    Error expected;
    int added;
  } cases[] = {
      {false, ErrorCode::None, ErrorCode::None, 1},
      {false, ErrorCode::InsufficientSpace, ErrorCode::InsufficientSpace, 0},
      {true, ErrorCode::InsufficientSpace, ErrorCode::None, 1},
      {false, ErrorCode::AlreadyOwned, ErrorCode::None, 0},
      {true, ErrorCode::AlreadyOwned, ErrorCode::None, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.refusal) + (c.forced ? " forced" : ""));
    igSmartPointer<qenResItem> award = qenResItem::_instantiateRef();
    if (c.forced) award = fresh<qenResItemForce>().get();
    award->setObjectKey("@qenInventoryType:Rum");
    award->setCount(3);
    hold->refusal = c.refusal;
    const int before = hold->getItemCount();
    EXPECT_EQ(award->validate(context.get()), ErrorCode::None);
    EXPECT_EQ(award->apply(context.get()), c.expected);
    EXPECT_EQ(hold->getItemCount() - before, c.added);
    if (c.added == 1) {
      EXPECT_EQ(hold->getItem(hold->getItemCount() - 1)->getCount(), 3);
    }
  }
  EXPECT_TRUE(log.contains("Skipping add of Rum because one was already owned")) << log.dump();

  // The award's own requirement asks for room for the whole count, unless forced.
  igSmartPointer<qenResItem> award = qenResItem::_instantiateRef();
  award->setObjectKey("@qenInventoryType:Rum");
  award->setCount(4);
  award->setIntrinsicDescriptionOverride("shop^NoRoomForRum");
  igSmartPointer<qenRequirement> intrinsic = award->getIntrinsicRequirement();
  auto* fit = qenReqFitItem::dynamicCast(intrinsic.get());
  ASSERT_NE(fit, nullptr);
  EXPECT_STREQ(fit->getObjectKey(), "@qenInventoryType:Rum");
  EXPECT_EQ(fit->getCount(), 4);
  EXPECT_STREQ(fit->getDisplayKey(), "shop^NoRoomForRum");
  hold->room = 3;
  EXPECT_EQ(fit->validateAndTest(context.get()), ErrorCode::InsufficientSpace);
  hold->room = 4;
  EXPECT_EQ(fit->validateAndTest(context.get()), ErrorCode::None);
  EXPECT_EQ(fresh<qenResItemForce>()->getIntrinsicRequirement().get(), nullptr);

  igSmartPointer<qenResItem> nothing = qenResItem::_instantiateRef();
  nothing->setObjectKey("@qenInventoryType:Ghost");
  EXPECT_FALSE(nothing->postObjectsInit());
  EXPECT_TRUE(log.contains("qenResItem produces invalid cargo type @qenInventoryType:Ghost"));
  EXPECT_EQ(nothing->validate(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(nothing->apply(context.get()), ErrorCode::RequirementInvalid) << "applied without validation";
}

TEST_F(ItemRulesTest, ASkillIsGivenAsASkillAndAZonePlayerHearsOfTheAward) {
  igSmartPointer<qenMessenger> messenger = qenMessenger::_instantiateRef();
  igSmartPointer<qenMessenger> previous = qenGetMessenger();
  qenRegisterMessenger(messenger.get());
  igSmartPointer<qenTestCargoReceiver> receiver = qenTestCargoReceiver::_instantiateRef();
  messenger->registerReceiver(receiver.get(), qenMsgCargoClientEvent::getClassMetaSafe());

  igSmartPointer<qenTestZonePlayerContext> zone = qenTestZonePlayerContext::_instantiateRef();
  zone->setCharacter(character.get());
  zone->player = fresh<qenContextObj>().get();  // the player's connection
  igSmartPointer<qenSkillType> gunnery = skill("Gunnery");
  igSmartPointer<qenResItem> teach = qenResItem::_instantiateRef();
  teach->setObjectKey("@qenSkillType:Gunnery");
  ASSERT_EQ(teach->validate(zone.get()), ErrorCode::None);
  EXPECT_EQ(teach->apply(zone.get()), ErrorCode::None);
  EXPECT_NE(character->getSkills()->findByType(gunnery.get()), nullptr);
  EXPECT_EQ(hold->getItemCount(), 0);

  igSmartPointer<qenResItem> award = qenResItem::_instantiateRef();
  award->setObjectKey("@qenInventoryType:Rum");
  award->setCount(2);
  EXPECT_EQ(award->apply(zone.get()), ErrorCode::None);
  award->setNotifyClient(false);
  EXPECT_EQ(award->apply(zone.get()), ErrorCode::None);
  EXPECT_EQ(award->apply(context.get()), ErrorCode::None) << "no zone player: nobody to tell";
  ASSERT_EQ(receiver->heard.size(), 2u);
  const qenMsgCargoClientEvent* notice = receiver->heard[1].get();
  EXPECT_EQ(notice->getPlayer(), zone->player.get());
  EXPECT_EQ(notice->getCount(), 2);
  EXPECT_EQ(notice->getCargoType(), rum.get());
  EXPECT_STREQ(notice->getEvent(), "ItemAwarded");
  EXPECT_EQ(receiver->heard[0]->getCargoType(), gunnery.get());

  messenger->unregisterReceiver(receiver.get());
  qenRegisterMessenger(previous.get());
}

TEST_F(ItemRulesTest, ConsumingTakesCountsAcrossUnitsAndMinusOneTakesAll) {
  igSmartPointer<qenInventoryType> powder = known<qenInventoryType>("Powder");
  powder->setCategory(qenEnums::CARGO);
  put(hold.get(), rum.get(), 1);
  put(hold.get(), rum.get(), 4);
  put(hold.get(), powder.get(), 3);
  put(hold.get(), powder.get(), 2);

  igSmartPointer<qenResConsumeItems> consume = qenResConsumeItems::_instantiateRef();
  consume->setItemKeys(texts({"@qenInventoryType:Rum", "@qenInventoryType:Powder", "@qenInventoryType:None"}).get());
  consume->setItemCounts(texts({"2", "-1"}).get());
  EXPECT_EQ(consume->validate(context.get()), ErrorCode::RequirementInvalid) << "lists of unequal length";
  consume->setItemCounts(texts({"2", "-1", "1"}).get());
  ASSERT_EQ(consume->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(consume->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(hold->containsItemCount(rum.get(), true), 3);
  EXPECT_EQ(hold->containsItemCount(powder.get(), true), 0);
  EXPECT_STREQ(consume->getDescription().c_str(),
               "Consume the following items: @qenInventoryType:Rum, @qenInventoryType:Powder, "
               "@qenInventoryType:None");

  // A count that is no whole number leaves nothing defined to take.
  for (const char* bad : {"2x", "1.5", "two"}) {
    consume->setItemCounts(texts({"1", bad, "1"}).get());
    EXPECT_EQ(consume->validate(context.get()), ErrorCode::RequirementInvalid) << bad;
  }
  consume->setItemCounts(texts({"", "1", "1"}).get());
  EXPECT_EQ(consume->validate(context.get()), ErrorCode::None) << "empty text reads 0";

  // Units that may not be destroyed stay unless the removal is forced.
  igSmartPointer<qenInventoryType> relic = known<qenInventoryType>("Relic");
  relic->setCategory(qenEnums::CARGO);
  relic->_canDestroy = false;
  put(hold.get(), relic.get(), 2);
  const int32_t left = consume->removeItems(context.get(), hold.get(), relic.get(), -1);
  EXPECT_EQ(left, -1);
  EXPECT_EQ(hold->containsItemCount(relic.get(), true), 2);
  consume->setForceRemove(true);
  EXPECT_EQ(consume->removeItems(context.get(), hold.get(), relic.get(), 1), 0);
  EXPECT_EQ(hold->containsItemCount(relic.get(), true), 1);
}

TEST_F(ItemRulesTest, CargoSpaceLootBoxAndTheServersResults) {
  igSmartPointer<qenReqCargoSpace> space = qenReqCargoSpace::_instantiateRef();
  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(space->validateAndTest(empty.get()), ErrorCode::NoInventory);
  rum->_weightPerUnit = 1.0f;
  put(hold.get(), rum.get(), 160);
  space->setWeight(50);
  hold->setMaxWeight(200);
  EXPECT_EQ(space->validateAndTest(context.get()), ErrorCode::InsufficientSpace);
  hold->setMaxWeight(0);
  EXPECT_EQ(space->validateAndTest(context.get()), ErrorCode::None) << "no weight limit";
  igSmartPointer<qenContainerDescription> kind = qenContainerDescription::_instantiateRef();
  kind->setMaxCount(1);
  hold->setContainerDescription(kind.get());
  EXPECT_EQ(space->validateAndTest(context.get()), ErrorCode::InsufficientSpace) << "no free stack";
  space->setStackCount(0);
  EXPECT_EQ(space->validateAndTest(context.get()), ErrorCode::None) << "stacks not asked";
  space->setPersonal(true);
  EXPECT_STREQ(space->getDescription().c_str(), "Must have 0 slots / 50 lbs free personal cargo space");

  igSmartPointer<qenReqLootBoxEmpty> loot = qenReqLootBoxEmpty::_instantiateRef();
  EXPECT_EQ(loot->validateAndTest(context.get()), ErrorCode::None);
  igSmartPointer<qenLootPackage> package = qenLootPackage::_instantiateRef();
  character->getLootBox()->addLoot(package.get());
  EXPECT_EQ(loot->validateAndTest(context.get()), ErrorCode::Generic);
  EXPECT_EQ(loot->validate(empty.get()), ErrorCode::RequirementInvalid);

  igSmartPointer<qenResLootTable> table = qenResLootTable::_instantiateRef();
  EXPECT_EQ(table->validate(context.get()), ErrorCode::Generic) << "no table named";
  table->setTableName("Wreck");
  EXPECT_EQ(table->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(table->apply(context.get()), ErrorCode::Generic);
  context->setIsAI(true);
  EXPECT_EQ(table->validate(context.get()), ErrorCode::TargetNotPC);
  EXPECT_EQ(table->validate(empty.get()), ErrorCode::NoCharacter);
  EXPECT_STREQ(table->getDescription().c_str(), "Awards loot from table Wreck, level -1, Group, Any Completion, Pri 1");

  igSmartPointer<qenResAttemptToClaim> claim = qenResAttemptToClaim::_instantiateRef();
  EXPECT_EQ(claim->validate(context.get()), ErrorCode::NoControlledObject);
  EXPECT_EQ(claim->apply(context.get()), ErrorCode::None);
}

}  // namespace itemRulesTest
