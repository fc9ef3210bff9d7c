// A container's outfitting beyond choosing slots: saving and discarding unsaved changes, the
// checks before saving, repairing broken slot data with its records, what equipped items give,
// and locking whole stacks for an operation in progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/containers/qenContainerDescription.h"
#include "GameModel/items/containers/qenContainerEquipment.h"
#include "GameModel/items/lists/qenInventoryUnitUnsharedList.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/EventLogScope.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"

namespace Zez::Qen {

// Outfitting with a chosen slot kind, permanence, category and saving requirements; counts what
// it adds to a modifier list.
class qenTestOutfitType : public qenInventoryType {
  IG_DECLARE_CLASS(qenTestOutfitType, qenInventoryType)

 public:
  qenEnums::EQUIP_LOCATION location = qenEnums::LOC_UNKNOWN;
  bool permanent = false;
  const char* category = "";
  igSmartPointer<qenRequirementList> afterEquip;
  igSmartPointer<qenRequirementList> afterUnequip;
  int collected = 0;
  qenEnums::EQUIP_LOCATION getEquipLocation() const override { return location; }
  bool getPermanent() const override { return permanent; }
  const char* getEquipCategory() const override { return category; }
  qenRequirementList* getPostEquipReqs() const override { return afterEquip.get(); }
  qenRequirementList* getPostUnequipReqs() const override { return afterUnequip.get(); }
  void collectModifiers(qenModifierList*) override { ++collected; }
};
IG_IMPLEMENT_CLASS(qenTestOutfitType, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestOutfitType)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;
using State = qenInventoryUnit::EQUIP_STATE;

namespace outfittingAndLocksTest {

constexpr int32_t kOwner = 7;
constexpr int64_t kParent = 5000;

// Keeps what a repair reports.
class RecordingNotification : public IInventoryNotification {
 public:
  std::vector<std::string> events;
  void notify(const char* event, qenInventoryUnit* unit, int character) override {
    events.push_back(std::string(event) + (unit != nullptr ? " " + std::string(unit->getName()) : "") + " " +
                     std::to_string(character));
  }
};

class Outfitting : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    addClass(420, qenCharacter::getClassMetaSafe(), true);
    addClass(421, qenTestOutfitType::getClassMetaSafe());
    if (qenSharedObject::getClassSharedMeta(qenContainerDescription::getClassMetaSafe()) == nullptr)
      addClass(422, qenContainerDescription::getClassMetaSafe());
    character = qenCharacter::_instantiateRef();
    character->setLocalId(kOwner);
    container = qenContainer::_instantiateRef();
    container->setParent(character.get());
    container->setParentId(kParent);
    container->setContainerPermissions(qenContainerPermissions::create(kOwner, true).get());
    description = qenContainerDescription::_instantiateRef();
    description->setLocalId(77);
    container->setContainerDescription(description.get());
  }
  void TearDown() override {
    container->userRelease();
    container = nullptr;
    character = nullptr;
    description = nullptr;
    types.clear();
    units.clear();
    GameModelTest::TearDown();
  }
  void slots(std::initializer_list<qenEnums::EQUIP_LOCATION> locations) {
    for (qenEnums::EQUIP_LOCATION location : locations) description->appendLocation(location);
  }
  qenTestOutfitType* outfit(const char* name, qenEnums::EQUIP_LOCATION location, bool permanent = false) {
    igSmartPointer<qenTestOutfitType> type = qenTestOutfitType::_instantiateRef();
    type->setName(name);
    type->setLocalId(100 + static_cast<int>(types.size()));
    type->location = location;
    type->permanent = permanent;
    types.push_back(type);
    return type.get();
  }
  // A held unit of the type, in the slot with that saved state.
  qenInventoryUnit* unit(qenInventoryType* type, int slot = -1, State state = qenInventoryUnit::INVENTORY,
                         int amount = 1) {
    igSmartPointer<qenInventoryUnit> made = type->createUnit(amount, -1);
    container->addItem(CContainerFlogHelper(""), made.get(), amount);
    made->_equipSlot = slot;
    made->setEquipState(state);
    units.push_back(made);
    return made.get();
  }
  // One audit line as the event logger writes it, from the object id on.
  static std::string record(const char* type, int objectId, const std::string& text) {
    return std::string("EXEC Flog_") + type + ", " + std::to_string(objectId) + ", " + text;
  }
  // The description's id and the parent id, as the container's records start.
  std::string ids() const { return std::to_string(description->getId()) + ", 5000"; }
  std::string slotText(const qenInventoryType* type, int slot) const {
    return ids() + ", " + std::to_string(type->getId()) + ", " + std::to_string(slot);
  }
  std::vector<qenInventoryUnit*> held() const {
    std::vector<qenInventoryUnit*> result;
    for (int i = 0; i < container->getItemCount(); ++i) result.push_back(container->getItem(i));
    return result;
  }

  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenContainer> container;
  igSmartPointer<qenContainerDescription> description;
  std::vector<igSmartPointer<qenTestOutfitType>> types;
  std::vector<igSmartPointer<qenInventoryUnit>> units;
};

TEST_F(Outfitting, SavingDestroysPermanentOutfittingTakenOutAndSettlesTheRestBackwards) {
  slots({qenEnums::LOC_HULL, qenEnums::LOC_GUNS, qenEnums::LOC_SAILS});
  qenInventoryUnit* hull = unit(outfit("Hull", qenEnums::LOC_HULL, true), 0, qenInventoryUnit::EQUIPPED);
  qenInventoryUnit* gun = unit(outfit("Gun", qenEnums::LOC_GUNS), 1, qenInventoryUnit::EQUIPPED);
  qenInventoryUnit* sail = unit(outfit("Sail", qenEnums::LOC_SAILS));
  const int64_t hullType = hull->getCargoType()->getId();
  EXPECT_FALSE(container->hasPendingChanges());

  hull->setEquipSlot(-1);
  gun->setEquipSlot(-1);
  sail->setEquipSlot(2);
  EXPECT_TRUE(container->hasPendingChanges());

  // Discarding puts everything back as it was saved.
  container->revertChanges();
  EXPECT_FALSE(container->hasPendingChanges());
  EXPECT_EQ(hull->getEquipSlot(), 0);
  EXPECT_EQ(gun->getEquipSlot(), 1);
  EXPECT_FALSE(sail->isEquipped());

  hull->setEquipSlot(-1);
  gun->setEquipSlot(-1);
  sail->setEquipSlot(2);
  EventLogScope events({"item_equipped", "item_unequipped", "equipment_saved", "item_remove_destroy"});
  container->commitChanges();
  EXPECT_FALSE(container->hasPendingChanges());
  EXPECT_EQ(held(), (std::vector<qenInventoryUnit*>{gun, sail})) << "the permanent hull is gone";
  EXPECT_EQ(gun->getEquipState(), qenInventoryUnit::INVENTORY);
  EXPECT_EQ(sail->getEquipState(), qenInventoryUnit::EQUIPPED);
  EXPECT_EQ(sail->getEquipSlot(), 2);
  EXPECT_EQ(events.events(kOwner),
            (std::vector<std::string>{
                record("item_equipped", kOwner, "2, " + std::to_string(sail->getCargoType()->getId()) + ", " + ids()),
                record("item_unequipped", kOwner, "1, " + std::to_string(gun->getCargoType()->getId()) + ", " + ids()),
                // The hull leaves as a destruction: its type, one item, the description and parent, the
                // weight and slots left (the fixture's description allows none, and two units stay),
                // none of the type left, the container's local id.
                record("item_remove_destroy", kOwner, std::to_string(hullType) + ", 1, " + ids() + ", -2, -2, 0, -1"),
                record("equipment_saved", kOwner, ids())}));
}

TEST_F(Outfitting, AChangeIsCheckedAgainstTheRequirementsOfWhatGoesInAndComesOut) {
  slots({qenEnums::LOC_GUNS, qenEnums::LOC_SAILS});
  qenTestOutfitType* gunType = outfit("Gun", qenEnums::LOC_GUNS);
  qenTestOutfitType* sailType = outfit("Sail", qenEnums::LOC_SAILS);
  igSmartPointer<qenTestRuleRequirement> heavy = qenTestRuleRequirement::_instantiateRef();
  igSmartPointer<qenTestRuleRequirement> rigging = qenTestRuleRequirement::_instantiateRef();
  gunType->afterEquip = qenRequirementList::_instantiateRef();
  gunType->afterEquip->append(heavy.get());
  sailType->afterUnequip = qenRequirementList::_instantiateRef();
  sailType->afterUnequip->append(rigging.get());
  qenInventoryUnit* gun = unit(gunType);
  qenInventoryUnit* sail = unit(sailType, 1, qenInventoryUnit::EQUIPPED);
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();

  EXPECT_EQ(container->validatePendingChanges(parameters.get()), ErrorCode::None) << "nothing pending";
  heavy->verdict = ErrorCode::Overweight;
  rigging->verdict = ErrorCode::LevelTooLow;
  EXPECT_EQ(container->validatePendingChanges(parameters.get()), ErrorCode::None) << "no change asks them";

  gun->setEquipSlot(0);
  sail->setEquipSlot(-1);
  EXPECT_EQ(container->validatePendingChanges(parameters.get()), ErrorCode::Overweight) << "the first unit first";
  heavy->verdict = ErrorCode::None;
  EXPECT_EQ(container->validatePendingChanges(parameters.get()), ErrorCode::LevelTooLow);
  EXPECT_EQ(gun->getEquipState(), qenInventoryUnit::TEMP_EQUIPPED) << "checking changes nothing";
  EXPECT_EQ(sail->getEquipState(), qenInventoryUnit::SAVED_EQUIPPED);
}

TEST_F(Outfitting, RepairKeepsTheFirstOfADoubledSlotAndReportsOnce) {
  slots({qenEnums::LOC_GUNS, qenEnums::LOC_GUNS, qenEnums::LOC_GUNS});
  qenTestOutfitType* gunType = outfit("Gun", qenEnums::LOC_GUNS);
  qenInventoryUnit* first = unit(gunType, 2, qenInventoryUnit::EQUIPPED);
  qenInventoryUnit* second = unit(gunType, 2, qenInventoryUnit::EQUIPPED);
  RecordingNotification notification;

  EXPECT_EQ(container->fixEquipment(nullptr), 0);
  EXPECT_EQ(second->getEquipSlot(), 2) << "without a notification nothing is repaired";

  LogCapture log;
  EventLogScope events({"invalid_equipment_slot_overloaded", "invalid_equipment"});
  EXPECT_EQ(container->fixEquipment(&notification), 1);
  EXPECT_EQ(first->getEquipSlot(), 2);
  EXPECT_EQ(first->getEquipState(), qenInventoryUnit::EQUIPPED);
  EXPECT_EQ(second->getEquipSlot(), -1);
  EXPECT_EQ(second->getEquipState(), qenInventoryUnit::INVENTORY);
  EXPECT_EQ(notification.events, std::vector<std::string>{"invalidSlot 7"});
  EXPECT_EQ(events.events(kOwner),
            (std::vector<std::string>{record("invalid_equipment_slot_overloaded", kOwner, slotText(gunType, 2)),
                                      record("invalid_equipment", kOwner, ids())}));
  EXPECT_TRUE(log.contains("qenContainer: Found 2 items so far in container type " +
                           std::to_string(description->getId()) +
                           " on character 7 in slot 2. Removing item of type Gun"))
      << log.dump();

  // Sound data: nothing to repair, nothing reported.
  notification.events.clear();
  events.output->lines.clear();
  EXPECT_EQ(container->fixEquipment(&notification), 0);
  EXPECT_TRUE(notification.events.empty());
  EXPECT_TRUE(events.output->lines.empty());
}

TEST_F(Outfitting, RepairMovesOrUnequipsWhatSitsInTheWrongSlot) {
  slots({qenEnums::LOC_GUNS, qenEnums::LOC_SAILS, qenEnums::LOC_SAILS, qenEnums::LOC_GUNS, qenEnums::LOC_GUNS,
         qenEnums::LOC_GUNS});
  qenTestOutfitType* sailType = outfit("Sail", qenEnums::LOC_SAILS);
  qenTestOutfitType* gunType = outfit("Gun", qenEnums::LOC_GUNS);
  qenInventoryUnit* strayed = unit(sailType, 0, qenInventoryUnit::EQUIPPED);
  qenInventoryUnit* beyond = unit(gunType, 9, qenInventoryUnit::EQUIPPED);
  qenInventoryUnit* unsaved = unit(gunType, 3, qenInventoryUnit::INVENTORY);
  RecordingNotification notification;
  LogCapture log;
  EventLogScope events({"invalid_equipment_slot_unequipped", "invalid_equipment_slot_equipped", "invalid_equipment"});

  EXPECT_EQ(container->fixEquipment(&notification), 3);
  EXPECT_EQ(strayed->getEquipSlot(), 1) << "moved to the first free sail slot";
  EXPECT_EQ(strayed->getEquipState(), qenInventoryUnit::EQUIPPED);
  EXPECT_EQ(beyond->getEquipSlot(), -1);
  EXPECT_EQ(unsaved->getEquipSlot(), 3);
  EXPECT_EQ(unsaved->getEquipState(), qenInventoryUnit::EQUIPPED) << "a unit in a slot is equipped";
  EXPECT_EQ(notification.events, (std::vector<std::string>{"changedSlot Sail 7", "invalidSlot 7"}));
  EXPECT_EQ(events.events(kOwner),
            (std::vector<std::string>{record("invalid_equipment_slot_unequipped", kOwner, slotText(sailType, 0)),
                                      record("invalid_equipment_slot_equipped", kOwner, slotText(sailType, 1)),
                                      record("invalid_equipment_slot_unequipped", kOwner, slotText(gunType, 9)),
                                      record("invalid_equipment_slot_equipped", kOwner, slotText(gunType, 3)),
                                      record("invalid_equipment", kOwner, ids())}));
  EXPECT_TRUE(log.contains("qenContainer: Item type " + std::to_string(gunType->getId()) +
                           " equipped with invalid slot 9. Container type " + std::to_string(description->getId()) +
                           " on character 7 has 6 total slots. Unequipped."))
      << log.dump();
  EXPECT_TRUE(log.contains("qenContainer: Item type " + std::to_string(sailType->getId()) +
                           " (name Sail) with location type LOC_SAILS equipped in slot with location type LOC_GUNS, "
                           "in container type " +
                           std::to_string(description->getId()) + " on character 7. Moved to correct location."))
      << log.dump();

  // Every sail slot taken: a stray sail can only come out.
  unit(sailType, 2, qenInventoryUnit::EQUIPPED);
  qenInventoryUnit* second = unit(sailType, 4, qenInventoryUnit::EQUIPPED);
  notification.events.clear();
  EXPECT_EQ(container->fixEquipment(&notification), 1);
  EXPECT_EQ(second->getEquipSlot(), -1);
  EXPECT_EQ(notification.events, std::vector<std::string>{"invalidSlot 7"});
  EXPECT_TRUE(log.has("equipped in slot with location type LOC_GUNS, in container type " +
                      std::to_string(description->getId()) + " on character 7. Unequipped."))
      << log.dump();
}

TEST_F(Outfitting, EquippedItemsGiveTheirModifiersAndCategoriesAndAreTakenOffWhenUnusable) {
  slots({qenEnums::LOC_AVATAR_MAINHAND, qenEnums::LOC_AVATAR_OFFHAND});
  qenTestOutfitType* blade = outfit("Blade", qenEnums::LOC_AVATAR_MAINHAND);
  blade->category = "Sword";
  qenTestOutfitType* shield = outfit("Buckler", qenEnums::LOC_AVATAR_OFFHAND);
  qenInventoryUnit* sword = unit(blade, 0, qenInventoryUnit::EQUIPPED);
  unit(blade);
  unit(shield);

  container->collectModifiers(nullptr);
  EXPECT_EQ(blade->collected, 1) << "only the equipped blade";
  EXPECT_EQ(shield->collected, 0);
  EXPECT_EQ(container->getEquippedByCategory("sWORD"), sword);
  EXPECT_EQ(container->getEquippedByCategory(""), nullptr);
  EXPECT_EQ(container->getEquippedByCategory(nullptr), nullptr);

  // Someone else's parameters may not use this container: the blade comes off.
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenCharacter> stranger = qenCharacter::_instantiateRef();
  stranger->setLocalId(kOwner + 1);
  parameters->setCharacter(stranger.get());
  EXPECT_TRUE(container->autoUnequip(parameters.get()));
  EXPECT_FALSE(sword->isEquipped());
  EXPECT_EQ(parameters->getReqContext(), NORMAL_CONTEXT);
  EXPECT_FALSE(container->autoUnequip(parameters.get())) << "nothing left to take off";

  igSmartPointer<qenContainer> other = qenContainer::_instantiateRef();
  igSmartPointer<qenInventoryUnit> foreign = blade->createUnit(1, -1);
  other->addItem(CContainerFlogHelper(""), foreign.get(), 1);
  foreign->_equipSlot = 0;
  EXPECT_EQ(container->unequip(foreign.get()), ErrorCode::InvalidItem);
  EXPECT_EQ(container->unequip(sword), ErrorCode::None) << "not equipped: nothing to do";
  other->userRelease();
}

class Locks : public Outfitting {
 protected:
  void SetUp() override {
    Outfitting::SetUp();
    rope = outfit("Rope", qenEnums::LOC_UNKNOWN);
  }
  qenTestOutfitType* rope = nullptr;
};

TEST_F(Locks, WholeStacksAreLockedUntilEnoughAndTheTestComesAfterEachLock) {
  qenInventoryUnit* a = unit(rope, -1, qenInventoryUnit::INVENTORY, 100);
  qenInventoryUnit* b = unit(rope, -1, qenInventoryUnit::INVENTORY, 100);
  qenInventoryUnit* c = unit(rope, -1, qenInventoryUnit::INVENTORY, 100);
  LogCapture log;

  igSmartPointer<qenInventoryUnitUnsharedList> first = container->lockItems(rope, 150);
  ASSERT_EQ(first->getCount(), 2);
  EXPECT_EQ(first->get(0), a);
  EXPECT_EQ(first->get(1), b);
  EXPECT_TRUE(a->getLocked());
  EXPECT_FALSE(c->getLocked());
  EXPECT_TRUE(log.contains("Locked 2 stacks of type inventory^Rope in container with parent ID 5000")) << log.dump();

  igSmartPointer<qenInventoryUnitUnsharedList> second = container->lockItems(rope, 50);
  ASSERT_EQ(second->getCount(), 1);
  EXPECT_EQ(second->get(0), c);

  igSmartPointer<qenInventoryUnitUnsharedList> third = container->lockItems(rope, 1);
  EXPECT_EQ(third->getCount(), 0);
  EXPECT_TRUE(log.contains("Attempting to lock more items than available in container.")) << log.dump();

  // A locked stack cannot be equipped.
  EXPECT_EQ(container->canEquip(a, -1), ErrorCode::InventoryLocked);

  container->unlockItems(first);
  EXPECT_FALSE(a->getLocked());
  EXPECT_FALSE(b->getLocked());
  EXPECT_TRUE(c->getLocked());
  EXPECT_TRUE(log.contains("Unlocked 2 stacks of type inventory^Rope in container with parent ID 5000")) << log.dump();
  container->unlockItems(second);
  EXPECT_FALSE(c->getLocked());
}

TEST_F(Locks, OnlyFreeStacksOfTheTypeAreTakenAndMisuseIsLogged) {
  slots({qenEnums::LOC_GUNS});
  unit(rope, 0, qenInventoryUnit::EQUIPPED, 10);
  qenInventoryUnit* bound = unit(rope, -1, qenInventoryUnit::INVENTORY, 10);
  bound->setBound(true);
  qenInventoryUnit* offered = unit(rope, -1, qenInventoryUnit::INVENTORY, 10);
  offered->setTrading(true);
  qenInventoryUnit* held = unit(rope, -1, qenInventoryUnit::INVENTORY, 10);
  held->setLocked(true);
  unit(outfit("Tar", qenEnums::LOC_UNKNOWN), -1, qenInventoryUnit::INVENTORY, 10);
  qenInventoryUnit* free = unit(rope, -1, qenInventoryUnit::INVENTORY, 10);
  LogCapture log;

  // Nothing asked for: nothing is locked.
  EXPECT_EQ(container->lockItems(rope, 0)->getCount(), 0);
  EXPECT_FALSE(free->getLocked());
  EXPECT_TRUE(log.contains("Attempting to lock 0 or less items.")) << log.dump();

  igSmartPointer<qenInventoryUnitUnsharedList> locked = container->lockItems(rope, 5);
  ASSERT_EQ(locked->getCount(), 1);
  EXPECT_EQ(locked->get(0), free);

  container->unlockItems(qenInventoryUnitUnsharedList::_instantiateRef());
  EXPECT_TRUE(log.contains("Unlocked attemp failed: empty locked list.")) << log.dump();
  igSmartPointer<qenInventoryUnitUnsharedList> odd = qenInventoryUnitUnsharedList::_instantiateRef();
  igSmartPointer<qenInventoryUnit> elsewhere = rope->createUnit(1, -1);
  odd->append(elsewhere.get());
  odd->append(bound);
  container->unlockItems(odd);
  EXPECT_TRUE(log.contains("Unlocking items that are not in this container.")) << log.dump();
  EXPECT_TRUE(log.contains("Unlocking items that are not locked of type inventory^Rope.")) << log.dump();
}

}  // namespace outfittingAndLocksTest
