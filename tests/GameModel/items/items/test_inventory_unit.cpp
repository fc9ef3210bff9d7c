// A held stack: the equip states of an outfitting change with their records, the checks run
// before a unit is split, moved, traded, destroyed or taken out of its slot, outfitting changes
// by place and situation, the names it shows, and copying and merging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "tests/GameModel/EventLogScope.h"
#include "tests/GameModel/character/CharacterTestSupport.h"
#include "tests/GameModel/ships/combat/DamageTestSupport.h"

namespace Zez::Qen {

// An item kind with a chosen slot kind and permanence.
class qenTestUnitGearType : public qenInventoryType {
  IG_DECLARE_CLASS(qenTestUnitGearType, qenInventoryType)

 public:
  qenEnums::EQUIP_LOCATION location = qenEnums::LOC_UNKNOWN;
  bool permanent = false;
  qenEnums::EQUIP_LOCATION getEquipLocation() const override { return location; }
  bool getPermanent() const override { return permanent; }
};
IG_IMPLEMENT_CLASS(qenTestUnitGearType, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestUnitGearType)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;
using State = qenInventoryUnit::EQUIP_STATE;

namespace inventoryUnitTest {

class InventoryUnit : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    addClass(900, qenTestUnitGearType::getClassMetaSafe());
    addClass(901, qenContainerDescription::getClassMetaSafe());
    character = qenCharacter::_instantiateRef();
    character->setLocalId(7);
    parameters = qenRuleParameters::_instantiateRef();
    parameters->setCharacter(character.get());
    bag = qenContainer::_instantiateRef();
    bag->setLocalId(90);
    bag->setParentId(5000);
    bag->setContainerPermissions(qenContainerPermissions::create(7, true).get());
    description = qenContainerDescription::_instantiateRef();
    description->setLocalId(91);
    bag->setContainerDescription(description.get());
    gear = qenTestUnitGearType::_instantiateRef();
    gear->setName("Cutlass");
    gear->setLocalId(80);
  }
  void TearDown() override {
    units.clear();
    bag = nullptr;
    description = nullptr;
    gear = nullptr;
    parameters = nullptr;
    character = nullptr;
    GameModelTest::TearDown();
  }
  // A unit of `amount` of the gear, in the bag unless `held` is false.
  qenInventoryUnit* unit(int32_t amount, bool held = true) {
    igSmartPointer<qenInventoryUnit> made = gear->createUnit(amount, -1);
    if (held) bag->addItem(CContainerFlogHelper("test"), made.get(), amount);
    units.push_back(made);
    return made.get();
  }

  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenRuleParameters> parameters;
  igSmartPointer<qenContainer> bag;
  igSmartPointer<qenContainerDescription> description;
  igSmartPointer<qenTestUnitGearType> gear;
  std::vector<igSmartPointer<qenInventoryUnit>> units;
};

// One outfitting change: the unit's state before, the slot it is given, what that makes of it,
// and what saving or discarding the change then leaves.
struct EquipRow {
  State before;
  int32_t slotBefore;
  int32_t newSlot;
  State after;
  int32_t cachedAfter;
  State committed;
  int32_t slotCommitted;
  const char* record;  // the event saving writes, or null
  State reverted;
  int32_t slotReverted;
};

TEST_F(InventoryUnit, AnOutfittingChangeMovesThroughTheEquipStatesAndSavingItIsRecorded) {
  using enum qenInventoryUnit::EQUIP_STATE;
  const EquipRow rows[] = {
      {INVENTORY, -1, 3, TEMP_EQUIPPED, -1, EQUIPPED, 3, "item_equipped, 7, 3", INVENTORY, -1},
      {UNKNOWN, -1, 3, TEMP_EQUIPPED, -1, EQUIPPED, 3, "item_equipped, 7, 3", INVENTORY, -1},
      {INVENTORY, -1, -1, INVENTORY, -1, INVENTORY, -1, nullptr, INVENTORY, -1},
      {EQUIPPED, 2, 5, EQUIPPED, 2, EQUIPPED, 5, nullptr, EQUIPPED, 2},
      {EQUIPPED, 2, -1, SAVED_EQUIPPED, 2, INVENTORY, -1, "item_unequipped, 7, 2", EQUIPPED, 2},
      {TEMP_EQUIPPED, 3, 4, TEMP_EQUIPPED, -1, EQUIPPED, 4, "item_equipped, 7, 4", INVENTORY, -1},
      {TEMP_EQUIPPED, 3, -1, INVENTORY, -1, INVENTORY, -1, nullptr, INVENTORY, -1},
  };
  EventLogScope events({"item_equipped", "item_unequipped"});
  for (const EquipRow& row : rows) {
    for (const bool save : {true, false}) {
      SCOPED_TRACE(std::string(getEQUIP_STATEMetaEnum()->getEnumName(row.before)) + " to slot " +
                   std::to_string(row.newSlot) + (save ? ", saved" : ", discarded"));
      qenInventoryUnit* item = unit(1);
      item->setEquipState(row.before);
      item->_equipSlot = row.slotBefore;
      events.output->lines.clear();

      item->setEquipSlot(row.newSlot);
      EXPECT_EQ(item->getEquipState(), row.after);
      EXPECT_EQ(item->getEquipSlot(), row.newSlot);
      EXPECT_EQ(item->getCachedEquipSlot(), row.cachedAfter);
      if (save) {
        item->commit();
        EXPECT_EQ(item->getEquipState(), row.committed);
        EXPECT_EQ(item->getEquipSlot(), row.slotCommitted);
        if (row.record == nullptr) {
          EXPECT_TRUE(events.output->lines.empty());
        } else {
          // The slot, the type, the container's description and the object it was made for.
          const std::string ids =
              std::to_string(gear->getId()) + ", " + std::to_string(description->getId()) + ", 5000";
          EXPECT_EQ(events.events(7), std::vector<std::string>{std::string("EXEC Flog_") + row.record + ", " + ids});
        }
      } else {
        item->revert();
        EXPECT_EQ(item->getEquipState(), row.reverted);
        EXPECT_EQ(item->getEquipSlot(), row.slotReverted);
        EXPECT_TRUE(events.output->lines.empty());
      }
      EXPECT_EQ(item->getCachedEquipSlot(), -1) << "no change is pending afterwards";
    }
  }
}

TEST_F(InventoryUnit, TakingOutAndPuttingBackASavedItemKeepsItEquippedAndALooseUnitWritesNoRecord) {
  qenInventoryUnit* item = unit(1);
  item->setEquipState(qenInventoryUnit::EQUIPPED);
  item->_equipSlot = 2;
  item->setEquipSlot(-1);
  EXPECT_EQ(item->getEquipState(), qenInventoryUnit::SAVED_EQUIPPED);
  item->setEquipSlot(6);
  EXPECT_EQ(item->getEquipState(), qenInventoryUnit::EQUIPPED);
  EXPECT_EQ(item->getCachedEquipSlot(), 2);
  item->revert();
  EXPECT_EQ(item->getEquipSlot(), 2);

  EventLogScope events({"item_equipped"});
  qenInventoryUnit* loose = unit(1, false);
  loose->setEquipSlot(1);
  loose->commit();
  EXPECT_EQ(loose->getEquipState(), qenInventoryUnit::EQUIPPED);
  EXPECT_TRUE(events.output->lines.empty());
  EXPECT_TRUE(
      log.contains("Attempting to change equipment state for inventory unit inventory^Cutlass with no container!"))
      << log.dump();
}

// One check of a unit in the character's bag, after the row's set-up.
struct CheckRow {
  const char* name;
  int32_t amount;
  void (*setUp)(qenInventoryUnit* unit, qenContainerDescription* description, qenTestUnitGearType* type);
  Error split;
  Error move;
  Error destroy;
  bool tradable;
};

TEST_F(InventoryUnit, EachCheckGivesTheFirstFailureInItsOrder) {
  const CheckRow rows[] = {
      {"a free stack", 5, [](qenInventoryUnit*, qenContainerDescription*, qenTestUnitGearType*) {}, ErrorCode::None,
       ErrorCode::None, ErrorCode::None, true},
      {"a single item", 1, [](qenInventoryUnit*, qenContainerDescription*, qenTestUnitGearType*) {},
       ErrorCode::CannotSplit, ErrorCode::None, ErrorCode::None, true},
      {"a full bag", 5,
       [](qenInventoryUnit*, qenContainerDescription* description, qenTestUnitGearType*) {
         description->setMaxCount(1);
       },
       ErrorCode::InsufficientSpace, ErrorCode::None, ErrorCode::None, true},
      {"in a trade", 5,
       [](qenInventoryUnit* unit, qenContainerDescription*, qenTestUnitGearType*) { unit->setTrading(true); },
       ErrorCode::InvalidOperation, ErrorCode::InvalidOperation, ErrorCode::TradingItem, false},
      {"locked", 5,
       [](qenInventoryUnit* unit, qenContainerDescription*, qenTestUnitGearType*) { unit->setLocked(true); },
       ErrorCode::InventoryLocked, ErrorCode::InventoryLocked, ErrorCode::InventoryLocked, false},
      {"equipped", 1,
       [](qenInventoryUnit* unit, qenContainerDescription*, qenTestUnitGearType*) { unit->setEquipSlot(0); },
       ErrorCode::CannotSplit, ErrorCode::EquippedItemNoMove, ErrorCode::AlreadyEquipped, false},
      {"equipped permanent outfitting", 1,
       [](qenInventoryUnit* unit, qenContainerDescription*, qenTestUnitGearType* type) {
         type->permanent = true;
         unit->setEquipSlot(0);
       },
       ErrorCode::CannotSplit, ErrorCode::EquippedItemNoMove, ErrorCode::None, false},
      {"bound", 5, [](qenInventoryUnit* unit, qenContainerDescription*, qenTestUnitGearType*) { unit->setBound(true); },
       ErrorCode::None, ErrorCode::None, ErrorCode::None, false},
      {"of an untradable, indestructible type", 5,
       [](qenInventoryUnit*, qenContainerDescription*, qenTestUnitGearType* type) {
         type->setTradable(false);
         type->_canDestroy = false;
       },
       ErrorCode::None, ErrorCode::None, ErrorCode::NoDestroy, false},
  };
  for (const CheckRow& row : rows) {
    SCOPED_TRACE(row.name);
    gear = qenTestUnitGearType::_instantiateRef();
    gear->setName("Rope");
    bag = qenContainer::_instantiateRef();
    bag->setContainerPermissions(qenContainerPermissions::create(7, true).get());
    description = qenContainerDescription::_instantiateRef();
    description->appendLocation(qenEnums::LOC_GUNS);
    description->setMaxCount(-1);
    description->setCategoryAllowed(gear->getCategory(), true);
    description->setMaxWeight(-1);
    bag->setContainerDescription(description.get());
    qenInventoryUnit* item = unit(row.amount);
    row.setUp(item, description.get(), gear.get());
    EXPECT_EQ(item->canSplit(parameters.get()), row.split);
    EXPECT_EQ(item->canMove(parameters.get(), bag.get()), row.move);
    EXPECT_EQ(item->canDestroy(parameters.get(), false), row.destroy);
    EXPECT_EQ(item->getTradable(), row.tradable);
    EXPECT_EQ(item->canTrade(parameters.get()), row.tradable) << "the character's own bag lets it out";
  }
}

TEST_F(InventoryUnit, TheBagsRightsDecideDraggingCombiningAndTrading) {
  qenInventoryUnit* first = unit(2);
  EXPECT_EQ(first->canCombineAll(parameters.get()), ErrorCode::InvalidOperation) << "nothing to merge with";
  unit(3);
  EXPECT_EQ(first->canCombineAll(parameters.get()), ErrorCode::None);
  EXPECT_EQ(first->canDrag(parameters.get()), ErrorCode::None);

  qenContainerPermissions* rights = bag->getContainerPermissions();
  rights->setUse(false);
  EXPECT_EQ(first->canDrag(parameters.get()), ErrorCode::None) << "what may be taken out may be dragged";
  rights->setRemove(false);
  EXPECT_EQ(first->canDrag(parameters.get()), ErrorCode::InvalidOperation);
  EXPECT_EQ(first->canCombineAll(parameters.get()), ErrorCode::InvalidOperation);
  EXPECT_FALSE(first->canTrade(parameters.get()));
  EXPECT_EQ(first->canDestroy(parameters.get(), false), ErrorCode::InvalidOperation);

  rights->setRemove(true);
  rights->setCharacterLocalID(8);
  EXPECT_EQ(first->canDrag(parameters.get()), ErrorCode::ContainerNotOwned) << "another character's bag";
  EXPECT_EQ(first->canDestroy(parameters.get(), false), ErrorCode::ContainerNotOwned);
  EXPECT_FALSE(first->canTrade(parameters.get()));
  first->setTrading(true);
  EXPECT_EQ(first->canCombineAll(parameters.get()), ErrorCode::TradingItem);

  // The unit's own part of the use check comes before its type's.
  qenInventoryUnit* locked = unit(1);
  locked->setLocked(true);
  EXPECT_EQ(locked->canUse(parameters.get()), ErrorCode::InventoryLocked);
}

TEST_F(InventoryUnit, AUnitWithoutTypeOrContainerIsRefusedAndLogged) {
  igSmartPointer<qenInventoryUnit> bare = qenInventoryUnit::_instantiateRef();
  EXPECT_EQ(bare->canDestroy(parameters.get(), false), ErrorCode::InvalidItem);
  EXPECT_TRUE(log.contains("qenInventoryUnit::canDestroy: Item has no type"));
  EXPECT_FALSE(bare->canTrade(parameters.get()));
  EXPECT_TRUE(log.contains("qenInventoryUnit::canTrade was sent an item that had no type"));
  EXPECT_FALSE(bare->canUseFromContextMenu(parameters.get()));
  EXPECT_TRUE(log.contains("qenInventoryUnit::canUseFromContextMenu was sent an item that had no type"));
  EXPECT_EQ(bare->canUse(parameters.get()), ErrorCode::InventoryType);
  EXPECT_EQ(bare->use(parameters.get()), static_cast<int>(ErrorCode::InventoryType));
  EXPECT_EQ(bare->getName(), nullptr);
  EXPECT_EQ(bare->getUseName(), nullptr);
  EXPECT_TRUE(bare->getSecured());
  EXPECT_EQ(bare->getItemOwnerId(), -1);
  EXPECT_FALSE(bare->ownedByPlayer());

  qenInventoryUnit* loose = unit(3, false);
  EXPECT_EQ(loose->canDestroy(parameters.get(), false), ErrorCode::InvalidOperation);
  EXPECT_EQ(loose->canSplit(parameters.get()), ErrorCode::InvalidOperation);
  EXPECT_EQ(loose->canMove(parameters.get(), bag.get()), ErrorCode::ContainerNotOwned);
  EXPECT_EQ(loose->canDrag(parameters.get()), ErrorCode::InvalidOperation);
  EXPECT_EQ(loose->canEquip(parameters.get(), 0, nullptr), ErrorCode::InvalidOperation);

  qenInventoryUnit* held = unit(3);
  EXPECT_EQ(held->getItemOwnerId(), 7);
  EXPECT_TRUE(held->ownedByPlayer());
  EXPECT_EQ(held->canMove(parameters.get(), nullptr), ErrorCode::InvalidOperation);
}

TEST_F(InventoryUnit, AStackShowsTheUseAllLabelAndASingleItemTheUseLabel) {
  gear->_useNameKey = "use_one";
  qenInventoryUnit* one = unit(1);
  qenInventoryUnit* many = unit(2);
  EXPECT_STREQ(one->getUseName(), "use_one");
  EXPECT_STREQ(many->getUseName(), "use_one") << "without a use-all label the use label stands";
  gear->_useAllNameKey = "use_all";
  EXPECT_STREQ(one->getUseName(), "use_one");
  EXPECT_STREQ(many->getUseName(), "use_all");
  EXPECT_STREQ(one->getNameKey(), "inventory^Cutlass");
  // A stack of 12 of weight 2.5 is described with its weight and the weight of one.
  gear->setWeightPerUnit(2.5f);
  gear->_description = "CutlassDesc";
  igSmartPointer<qenInventoryUnit> dozen = gear->createUnit(12, -1);
  igSmartPointer<qenStringKeyDesc> text = dozen->getDescriptionDesc();
  ASSERT_TRUE(text);
  EXPECT_STREQ(text->getFormat(), "stack_desc");
  EXPECT_STREQ(one->getName(), "Cutlass");
}

TEST_F(InventoryUnit, APermanentItemLeavesOnlyASlotAnUnsavedChangePutItIn) {
  gear->permanent = true;
  gear->location = qenEnums::LOC_AVATAR_MAINHAND;
  qenInventoryUnit* item = unit(1);
  item->setEquipSlot(0);
  EXPECT_EQ(item->canUnequip(parameters.get()), ErrorCode::None);
  item->commit();
  EXPECT_EQ(item->canUnequip(parameters.get()), ErrorCode::PermanentItem);

  gear->permanent = false;
  parameters->setCharacter(nullptr);
  EXPECT_EQ(item->canUnequip(parameters.get()), ErrorCode::InvalidOperation);
  igSmartPointer<qenCharacter> stranger = qenCharacter::_instantiateRef();
  stranger->setLocalId(8);
  parameters->setCharacter(stranger.get());
  EXPECT_EQ(item->canUnequip(parameters.get()), ErrorCode::ItemNotOwned);
}

// Where an item's slot may be changed: by its location, the zone and what the player controls.
struct OutfitRow {
  const char* name;
  qenEnums::EQUIP_LOCATION location;
  bool inTown;
  qenEnums::ACTOR_TYPE controlling;
  bool inCombat;
  Error expected;
};

TEST_F(InventoryUnit, ShipOutfittingChangesOnlyAshoreInTownAndClothingOnlyOutOfCombat) {
  using namespace qenEnums;
  const OutfitRow rows[] = {
      {"a ship slot in town, on foot", LOC_GUNS, true, ACTOR_AVATAR, false, ErrorCode::None},
      {"a ship slot at sea, on foot", LOC_GUNS, false, ACTOR_AVATAR, false, ErrorCode::NotDocked},
      {"a ship slot in town, at the helm", LOC_SAILS, true, ACTOR_SHIP, false, ErrorCode::NotDocked},
      {"clothing in combat", LOC_AVATAR_TORSO, true, ACTOR_AVATAR, true, ErrorCode::InCombat},
      {"clothing out of combat", LOC_AVATAR_TORSO, false, ACTOR_AVATAR, false, ErrorCode::None},
      {"the main-hand weapon in combat", LOC_AVATAR_MAINHAND, false, ACTOR_AVATAR, true, ErrorCode::None},
      {"the pet in combat", LOC_AVATAR_PET, false, ACTOR_SHIP, true, ErrorCode::None},
      {"no slot at all", LOC_UNKNOWN, false, ACTOR_SHIP, true, ErrorCode::None},
  };
  igSmartPointer<qenTestCharacterRoomMgr> rooms = qenTestCharacterRoomMgr::_instantiateRef();
  igSmartPointer<qenEncounterInfo> zone = qenEncounterInfo::_instantiateRef();
  rooms->setInfo(zone.get());
  igSmartPointer<qenRoomMgrBase> previous = qenRoomMgrBase::getInstance();
  qenRoomMgrBase::setInstance(rooms.get());
  qenInventoryUnit* item = unit(1);
  EXPECT_EQ(item->checkChangeOutfitting(parameters.get()), ErrorCode::None) << "an item without slot";
  gear->location = LOC_GUNS;
  EXPECT_EQ(item->checkChangeOutfitting(parameters.get()), ErrorCode::NoControlledObject);
  for (const OutfitRow& row : rows) {
    SCOPED_TRACE(row.name);
    igSmartPointer<qenDamageTestView> captain = makeDamageTestView({1}, {10, 10, 10, 10, 10, 10, 10, 10, 10});
    captain->controlType = row.controlling;
    if (row.inCombat) addDamageTestBlock(captain.get(), "OutOfCombat");
    parameters->setControlledObj(captain.get());
    gear->location = row.location;
    zone->setIsTown(row.inTown);
    EXPECT_EQ(item->checkChangeOutfitting(parameters.get()), row.expected);
  }
  // An effect that blocks refitting keeps even a captain ashore in town from it.
  igSmartPointer<qenDamageTestView> blocked = makeDamageTestView({1}, {10, 10, 10, 10, 10, 10, 10, 10, 10});
  blocked->controlType = ACTOR_AVATAR;
  addDamageTestBlock(blocked.get(), "ChangeOutfitting");
  parameters->setControlledObj(blocked.get());
  gear->location = LOC_GUNS;
  zone->setIsTown(true);
  EXPECT_EQ(item->checkChangeOutfitting(parameters.get()), ErrorCode::NotDocked);
  parameters->setControlledObj(nullptr);
  qenRoomMgrBase::setInstance(previous.get());
}

TEST_F(InventoryUnit, EquivalentUnitsStackAndALockedOrEquippedOneDoesNot) {
  qenInventoryUnit* first = unit(3);
  qenInventoryUnit* second = unit(4);
  EXPECT_TRUE(first->stack(second, false));
  EXPECT_EQ(first->getAmount(), 7);
  EXPECT_EQ(second->getAmount(), 0);

  qenInventoryUnit* locked = unit(2);
  locked->setLocked(true);
  EXPECT_FALSE(first->stack(locked, false));
  EXPECT_EQ(locked->getAmount(), 2);
  qenInventoryUnit* worn = unit(2);
  worn->setEquipSlot(0);
  EXPECT_FALSE(first->stack(worn, false));
  EXPECT_TRUE(log.has("qenInventoryUnit and qenInventoryUnit are not equivalent")) << log.dump();
  EXPECT_EQ(first->getAmount(), 7);

  igSmartPointer<qenInventoryUnit> copy = qenInventoryUnit::_instantiateRef();
  worn->setBound(true);
  copy->copyFrom(worn);
  EXPECT_EQ(copy->getAmount(), 2);
  EXPECT_EQ(copy->getCargoType(), gear.get());
  EXPECT_TRUE(copy->getBound());
  EXPECT_EQ(copy->getEquipSlot(), 0);
  EXPECT_EQ(copy->getEquipState(), qenInventoryUnit::UNKNOWN) << "the state stays the copy's own";
}

}  // namespace inventoryUnitTest
