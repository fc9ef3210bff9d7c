// The character's containers: look-up by category, type and destination, the pick-up limit,
// the list of every container, container ids, permissions, hidden inventory, port presences
// and structure slots, and the clean-up of rewards and auction pick-ups.
#include <cstdio>
#include <string>
#include <vector>

#include "CharacterTestSupport.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/items/ItemTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// A structure of a chosen size.
class qenTestStructure : public qenEconStructure {
  IG_DECLARE_CLASS(qenTestStructure, qenEconStructure)

 public:
  int slots = 1;
  int getSlotsUsed() const override { return slots; }
};
IG_IMPLEMENT_CLASS(qenTestStructure, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestStructure)
}  // namespace Zez::Qen

namespace characterContainersTest {

igSmartPointer<qenInventoryType> typeOf(qenEnums::InventoryCategory category, const char* name) {
  igSmartPointer<qenInventoryType> type = qenInventoryType::_instantiateRef();
  type->setName(name);
  type->setCategory(category);
  return type;
}

igSmartPointer<qenCharPortPresence> presenceAt(qenCharacter* character, const char* port) {
  igSmartPointer<qenCharPortPresence> presence = qenCharPortPresence::_instantiateRef();
  presence->setPortName(port);
  character->getPortPresenceList()->append(presence.get(), true);
  return presence;
}

igSmartPointer<qenCombatant> shipWithHold() {
  igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
  igSmartPointer<qenContainerDescription> kind = itemTest::openDescription();
  ship->getInventory()->setContainerDescription(kind.get());
  return ship;
}

// Restores the economy configuration a test installs.
struct EconomyScope {
  explicit EconomyScope(int pickupLimit) {
    igSmartPointer<qenEconomyConfig> config = qenEconomyConfig::_instantiateRef();
    config->_auctionGlobalPickupLimit = pickupLimit;
    qenEconomyConfig::initialize(config.get());
  }
  ~EconomyScope() { qenEconomyConfig::cleanup(); }
};

TEST_F(CharacterTest, ContainersByCategoryTypeAndDestination) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  EXPECT_EQ(character->getMainInventory(), nullptr);
  EXPECT_EQ(character->getContainer(qenEnums::CARGO), nullptr) << "no ship, no hold";

  const std::vector<std::pair<qenEnums::InventoryCategory, qenContainer*>> table = {
      {qenEnums::PERSONAL, character->getPersonalContainer()},
      {qenEnums::SKILL, character->getSkills()},
      {qenEnums::RECIPE, character->getRecipes()},
      {qenEnums::BURDEN, nullptr},
      {qenEnums::INSTAUSE, nullptr},
      {qenEnums::ACCOLADE, character->getAccolades()},
      {qenEnums::RMT, character->getRmtInventory()},
  };
  for (const auto& [category, container] : table) {
    SCOPED_TRACE(category);
    EXPECT_EQ(character->getContainer(category), container);
    igSmartPointer<qenInventoryType> type = typeOf(category, "thing");
    EXPECT_EQ(character->getContainer(type.get()), container);
    EXPECT_EQ(character->getContainer(type.get(), qenEnums::INV_SELF), container);
  }
  EXPECT_EQ(LogCapture::count(LogSevAssert), 0);
  EXPECT_EQ(character->getContainer(static_cast<qenEnums::InventoryCategory>(12)), nullptr);
  EXPECT_TRUE(log.contains("Unknown inventory category 12 in qenCharacter::getContainer")) << log.dump();

  igSmartPointer<qenCombatant> ship = shipWithHold();
  character->setCombatant(ship.get());
  EXPECT_EQ(character->getContainer(qenEnums::CARGO), ship->getInventory());
  EXPECT_EQ(character->getContainer(nullptr, qenEnums::INV_SELF), ship->getInventory());
  EXPECT_EQ(character->getContainer(nullptr, qenEnums::INV_WAREHOUSE), nullptr) << "at no port";
  EXPECT_STREQ(character->getContainerNameKey(nullptr, qenEnums::INV_PICKUP), "PickupContainer");
  EXPECT_STREQ(character->getContainerNameKey(nullptr, qenEnums::INV_WAREHOUSE), "");

  // Fitting: the destination must exist; pick-ups only count against the configured limit.
  igSmartPointer<qenInventoryType> cloth = typeOf(qenEnums::CARGO, "cloth");
  EXPECT_TRUE(character->canFit(nullptr, cloth.get(), 3, qenEnums::INV_SELF));
  EXPECT_FALSE(character->canFit(nullptr, cloth.get(), 3, qenEnums::INV_WAREHOUSE));
  EXPECT_EQ(character->canFit(nullptr, ship->getInventory(), qenEnums::INV_WAREHOUSE, false), ErrorCode::NoInventory);
  EXPECT_EQ(character->canFit(nullptr, ship->getInventory(), qenEnums::INV_SELF, false), ErrorCode::None);
}

TEST_F(CharacterTest, PickupsFitUntilTheConfiguredLimit) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  igSmartPointer<qenInventoryType> cloth = typeOf(qenEnums::CARGO, "cloth");
  EXPECT_FALSE(character->canFit(nullptr, cloth.get(), 1, qenEnums::INV_PICKUP)) << "no economy, no limit known";
  EconomyScope economy(2);
  for (int held = 0; held < 3; ++held) {
    SCOPED_TRACE(held);
    EXPECT_EQ(character->canFit(nullptr, nullptr, 1000, qenEnums::INV_PICKUP), held < 2);
    igSmartPointer<qenAuctionPickup> pickup = qenAuctionPickup::_instantiateRef();
    character->getAuctionPickups()->append(pickup.get(), true);
  }
}

TEST_F(CharacterTest, PortPresencesByNameAndStructureSlots) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  EXPECT_EQ(character->findPortPresence(""), nullptr) << "a room without a landmark";
  EXPECT_EQ(character->findPortPresence(nullptr), nullptr);

  igSmartPointer<qenCharPortPresence> tortuga = presenceAt(character.get(), "Tortuga");
  igSmartPointer<qenCharPortPresence> nassau = presenceAt(character.get(), "Nassau");
  EXPECT_EQ(character->findPortPresence("tORTUGA"), tortuga.get());
  EXPECT_EQ(character->findPortStorage("NASSAU"), nassau->getPortStorage());
  EXPECT_EQ(character->findPortPresence("Havana"), nullptr);
  EXPECT_EQ(character->findPortPresence(""), nullptr);

  igSmartPointer<qenEconStructureDeedType> warehouse = qenEconStructureDeedType::_instantiateRef();
  warehouse->setName("StructDeed_Warehouse");
  warehouse->setStructureCategories({"Warehouse", "Storage"});
  auto build = [&](qenCharPortPresence* presence, int slots) {
    igSmartPointer<qenTestStructure> structure = qenTestStructure::_instantiateRef();
    structure->slots = slots;
    structure->setDeedType(warehouse.get());
    presence->appendStructure(structure.get());
    return structure;
  };
  build(tortuga.get(), 1);
  build(tortuga.get(), 2);
  igSmartPointer<qenTestStructure> far = build(nassau.get(), 3);
  EXPECT_EQ(character->getSlotUsedCount(), 6);
  EXPECT_EQ(character->getStructureCount("WAREHOUSE"), 3);
  EXPECT_EQ(character->getStructureCount("storage"), 3);
  EXPECT_EQ(character->getStructureCount("StructDeed_Warehouse"), 0) << "categories, not the deed's name";
  EXPECT_TRUE(nassau->hasWarehouse());
  EXPECT_EQ(character->getStructureIndex(far.get()), -1) << "no presence at the current port";

  character->makeClean(true);
  character->setStructureInfo(9, 2);
  EXPECT_EQ(character->getAcctMaxStructureSlots(), 9);
  EXPECT_EQ(character->getMaxStructureSlots(), 9);
  EXPECT_EQ(character->getOpenSlotCount(), 9 - 2 - 6);
  EXPECT_TRUE(character->getFlag(SO_UpdateDirty));
}

TEST_F(CharacterTest, EveryContainerInItsOrderAndIdsFromOneThousand) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  igSmartPointer<qenCombatant> parked = shipWithHold();
  igSmartPointer<qenCombatant> current = shipWithHold();
  igSmartPointer<qenCombatant> docked = shipWithHold();
  character->getGarage()->getCombatantList()->append(parked.get(), true);
  character->getGarage()->getCombatantList()->append(current.get(), true);
  character->getDrydock()->getShips()->append(docked.get(), true);
  character->setCombatant(current.get());
  igSmartPointer<qenCharPortPresence> port = presenceAt(character.get(), "Tortuga");

  igSmartPointer<qenContainerList> all = character->getAllContainers();
  const std::vector<qenContainer*> expected = {
      character->getRecipes(),         character->getPersonalContainer(), character->getTempSlotContainer(),
      character->getHiddenContainer(), character->getAccolades(),         character->getRmtInventory(),
      parked->getInventory(),          current->getInventory(),           docked->getInventory(),
      port->getPortStorage()};
  ASSERT_EQ(all->getCount(), static_cast<int>(expected.size())) << "the current ship once";
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(all->get(static_cast<int>(i)), expected[i]) << i;

  // Ids: the current ship, then the garage, then the ports; a ship that has one keeps it.
  parked->setContainerID(55);
  character->validateContainerIDs();
  EXPECT_EQ(current->getContainerID(), 1000);
  EXPECT_EQ(parked->getContainerID(), 55);
  EXPECT_EQ(port->getContainerID(), 1001);
  EXPECT_EQ(docked->getContainerID(), -1) << "the drydock hands out none";
  EXPECT_EQ(character->getNextContainerID(), 1002);
  EXPECT_FALSE(character->getFlag(SO_UpdateDirty)) << "ids are handed out for the database only";
  character->validateContainerIDs();
  EXPECT_EQ(character->getNextContainerID(), 1002);
}

TEST_F(CharacterTest, PermissionsHiddenInventoryAndOwnedCounts) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  character->setLocalId(21);
  character->setPid(4);
  igSmartPointer<qenCombatant> ship = shipWithHold();
  character->setCombatant(ship.get());
  character->createContainerPermissions();
  for (qenContainer* container :
       {static_cast<qenContainer*>(character->getSkills()), character->getRecipes(), character->getAccolades(),
        character->getPersonalContainer(), character->getRmtInventory(), character->getTempSlotContainer(),
        character->getHiddenContainer(), ship->getInventory()}) {
    qenContainerPermissions* permissions = container->getContainerPermissions();
    ASSERT_NE(permissions, nullptr);
    EXPECT_EQ(permissions->getCharacterLocalID(), 21);
    EXPECT_TRUE(permissions->getOnPlayer());
    EXPECT_EQ(permissions->getAdd(), container != character->getHiddenContainer());
  }

  character->addHiddenInventory();
  EXPECT_EQ(character->getHiddenContainer()->getItemCount(), 0) << "no warehouse deed known";
  igSmartPointer<qenEconStructureDeedType> deed = addStatic<qenEconStructureDeedType>(390, "StructDeed_Warehouse");
  character->addHiddenInventory();
  ASSERT_EQ(character->getHiddenContainer()->getItemCount(), 1);
  EXPECT_EQ(character->getHiddenContainer()->getItem(0)->getCargoType(), deed.get());
  EXPECT_EQ(character->getHiddenContainer()->getItem(0)->getCount(), 1);

  // Owned counts take the type's container (and the current port's storage, at no port here).
  igSmartPointer<qenInventoryType> rum = typeOf(qenEnums::CARGO, "rum");
  EXPECT_FALSE(character->hasInventoryType(rum.get()));
  ship->getInventory()->addItem(CContainerFlogHelper("test"), rum->createUnit(1, 1).get(), 4);
  ship->getInventory()->addItem(CContainerFlogHelper("test"), rum->createUnit(1, 1).get(), 3);
  EXPECT_TRUE(character->hasInventoryType(rum.get()));
  EXPECT_EQ(character->ownsHowMany(rum.get()), 7);
  qenContainer* where = nullptr;
  EXPECT_EQ(character->findLocalItem(rum.get(), &where), ship->getInventory()->getItem(0));
  EXPECT_EQ(where, ship->getInventory());
}

TEST_F(CharacterTest, AuctionPickupsWithoutCargoAndEmptyRewardsAreRemoved) {
  igSmartPointer<qenCharacter> character = makeCharacter();
  character->setName("Ned", "Low");
  qenAuctionPickupList* pickups = character->getAuctionPickups();
  igSmartPointer<qenInventoryType> silk = typeOf(qenEnums::CARGO, "silk");
  igSmartPointer<qenAuctionPickup> good = qenAuctionPickup::_instantiateRef();
  good->setCargoType(silk.get());
  igSmartPointer<qenAuctionPickup> empty = qenAuctionPickup::_instantiateRef();
  empty->setLocalId(0x2A);
  pickups->append(good.get(), true);
  pickups->append(empty.get(), true);
  pickups->appendUntyped(nullptr, true);
  character->validateAuctionPickups();
  ASSERT_EQ(pickups->getCount(), 1);
  EXPECT_EQ(pickups->get(0), good.get());
  EXPECT_TRUE(log.contains("qenCharacter: Deleting NULL auction pickup 2")) << log.dump();
  char expected[96];
  std::snprintf(expected, sizeof expected, "qenCharacter: Deleting auction pickup 1 with NULL cargo type. id=0x%llx",
                static_cast<unsigned long long>(empty->getId()));
  EXPECT_TRUE(log.contains(expected)) << log.dump();

  igSmartPointer<qenRewardPackage> package = qenRewardPackage::_instantiateRef();
  const auto stackOf = [](qenInventoryType* type) {
    igSmartPointer<qenEconInventoryStack> stack = qenEconInventoryStack::_instantiateRef();
    stack->setAmount(1);
    stack->setCargoType(type);
    return stack;
  };
  package->getAnyRewards()->getItemList()->append(stackOf(nullptr).get(), true);
  package->getAnyRewards()->getItemList()->append(stackOf(silk.get()).get(), true);
  package->getAllRewards()->getItemList()->append(stackOf(nullptr).get(), true);
  package->getAllRewards()->getItemList()->append(stackOf(nullptr).get(), true);
  character->getRewardBox()->append(package.get(), true);
  character->validateRewards();
  ASSERT_EQ(package->getAnyRewards()->getItemList()->getCount(), 1);
  EXPECT_EQ(package->getAnyRewards()->getItemList()->get(0)->getCargoType(), silk.get());
  EXPECT_EQ(package->getAllRewards()->getItemList()->getCount(), 0);
  EXPECT_TRUE(log.contains("qenEconResources references invalid cargo type in stack 0. Removing.")) << log.dump();
  EXPECT_TRUE(log.contains("Removed 1 invalid rewards from Any-List on character Ned Low")) << log.dump();
  EXPECT_TRUE(log.contains("Removed 2 invalid rewards from All-List on character Ned Low")) << log.dump();
}

}  // namespace characterContainersTest
