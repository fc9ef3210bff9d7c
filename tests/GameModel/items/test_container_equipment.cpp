// Equip slots of a container: choosing a slot, what may go where, displacing an occupant and
// automatic equipping.
#include <gtest/gtest.h>

#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/rules/qenResult.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/items/ItemTestSupport.h"

namespace Zez::Qen {

// An item kind with a chosen slot kind and permanence.
class qenTestEquipType : public qenInventoryType {
  IG_DECLARE_CLASS(qenTestEquipType, qenInventoryType)

 public:
  qenEnums::EQUIP_LOCATION location = qenEnums::LOC_UNKNOWN;
  bool permanent = false;
  qenEnums::EQUIP_LOCATION getEquipLocation() const override { return location; }
  bool getPermanent() const override { return permanent; }
};
IG_IMPLEMENT_CLASS(qenTestEquipType, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEquipType)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;
using qenEnums::EQUIP_LOCATION;

namespace containerEquipmentTest {

class ContainerEquipment : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    container = qenContainer::_instantiateRef();
    description = qenContainerDescription::_instantiateRef();
    container->setContainerDescription(description.get());
  }
  void TearDown() override {
    container = nullptr;
    description = nullptr;
    types.clear();
    GameModelTest::TearDown();
  }
  void slots(std::initializer_list<EQUIP_LOCATION> locations) {
    for (EQUIP_LOCATION location : locations) description->appendLocation(location);
  }
  // A unit of a new type of that location, held by the container unless `held` is false.
  qenInventoryUnit* item(EQUIP_LOCATION location, bool permanent = false, bool held = true) {
    igSmartPointer<qenTestEquipType> type = qenTestEquipType::_instantiateRef();
    type->setName("gear");
    type->location = location;
    type->permanent = permanent;
    types.push_back(type);
    igSmartPointer<qenInventoryUnit> unit = type->createUnit(1, 1);
    if (held) container->addItem(CContainerFlogHelper("test"), unit.get(), 1);
    loose.push_back(unit);
    return unit.get();
  }

  igSmartPointer<qenContainer> container;
  igSmartPointer<qenContainerDescription> description;
  std::vector<igSmartPointer<qenTestEquipType>> types;
  std::vector<igSmartPointer<qenInventoryUnit>> loose;
};

TEST_F(ContainerEquipment, AGunGoesToTheLowestFreeSlotAndDisplacesOnlyWhatIsNotPermanent) {
  slots({qenEnums::LOC_GUNS, qenEnums::LOC_GUNS, qenEnums::LOC_SAILS});
  qenInventoryUnit* first = item(qenEnums::LOC_GUNS);
  EXPECT_EQ(container->findBestSlot(first), 0);
  ASSERT_EQ(container->equip(first, -1), ErrorCode::None);
  EXPECT_EQ(first->getEquipSlot(), 0);
  qenInventoryUnit* second = item(qenEnums::LOC_GUNS);
  EXPECT_EQ(container->findBestSlot(second), 1);
  ASSERT_EQ(container->equip(second, 1), ErrorCode::None);

  // Both gun slots taken by ordinary guns: the first one is given up.
  qenInventoryUnit* third = item(qenEnums::LOC_GUNS);
  EXPECT_EQ(container->findBestSlot(third), 0);
  ASSERT_EQ(container->equip(third, 0), ErrorCode::None);
  EXPECT_FALSE(first->isEquipped());
  EXPECT_EQ(container->findItemAtLocation(0), third);

  // A permanent gun holds its slot.
  qenInventoryUnit* fixed = item(qenEnums::LOC_GUNS, true);
  ASSERT_EQ(container->equip(fixed, 1), ErrorCode::None);
  EXPECT_EQ(container->canEquip(first, 1), ErrorCode::SlotBlocked);
  EXPECT_EQ(container->findBestSlot(first), 0);
  EXPECT_EQ(container->findFirstEquippedItem(qenEnums::LOC_GUNS), third);
  EXPECT_EQ(container->findFirstEquippedItem(qenEnums::LOC_SAILS), nullptr);
  EXPECT_EQ(container->findFirstEquippedItem(qenEnums::LOC_MASTS), nullptr);
}

TEST_F(ContainerEquipment, EquipChecksAnswerTheFirstFailure) {
  slots({qenEnums::LOC_AVATAR_TEMP, qenEnums::LOC_AVATAR_MAINHAND});
  struct Case {
    const char* name;
    qenInventoryUnit* unit;
    int slot;
    Error expected;
  };
  igSmartPointer<qenInventoryUnit> typeless = qenInventoryUnit::_instantiateRef();
  container->addItem(CContainerFlogHelper("test"), typeless.get(), 1);
  qenInventoryUnit* offered = item(qenEnums::LOC_AVATAR_MAINHAND);
  offered->setTrading(true);
  qenInventoryUnit* reserved = item(qenEnums::LOC_AVATAR_MAINHAND);
  reserved->setLocked(true);
  const Case cases[] = {
      {"no unit", nullptr, 0, ErrorCode::InvalidItem},
      {"no type", typeless.get(), 0, ErrorCode::InventoryType},
      {"never equipped", item(qenEnums::LOC_UNKNOWN), 0, ErrorCode::InvalidItem},
      {"main hand in the temporary slot", item(qenEnums::LOC_AVATAR_MAINHAND), 0, ErrorCode::None},
      {"off hand in the temporary slot", item(qenEnums::LOC_AVATAR_OFFHAND), 0, ErrorCode::None},
      {"thrown in the temporary slot", item(qenEnums::LOC_AVATAR_THROWN), 0, ErrorCode::InvalidLocation},
      {"off hand in the main-hand slot", item(qenEnums::LOC_AVATAR_OFFHAND), 1, ErrorCode::InvalidLocation},
      {"a slot past the last", item(qenEnums::LOC_AVATAR_MAINHAND), 2, ErrorCode::InvalidLocation},
      {"a thrown item has no best slot", item(qenEnums::LOC_AVATAR_THROWN), -1, ErrorCode::InvalidLocation},
      {"not in this container", item(qenEnums::LOC_AVATAR_MAINHAND, false, false), 1, ErrorCode::InvalidItem},
      {"in a trade", offered, 1, ErrorCode::TradingItem},
      {"locked", reserved, 1, ErrorCode::InventoryLocked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(container->canEquip(c.unit, c.slot), c.expected);
  }
  EXPECT_EQ(container->equip(cases[7].unit, 2), ErrorCode::InvalidLocation);
  EXPECT_TRUE(LogCapture::contains("trying to equip invalid unit gear in container " +
                                   std::to_string(container->getLocalId())));
  EXPECT_EQ(container->equip(nullptr, 0), ErrorCode::InvalidItem);
  EXPECT_TRUE(LogCapture::contains("trying to equip invalid unit NULL in container " +
                                   std::to_string(container->getLocalId())));

  igSmartPointer<qenContainer> bare = qenContainer::_instantiateRef();
  igSmartPointer<qenInventoryUnit> sword = types.front()->createUnit(1, 1);
  bare->addItem(CContainerFlogHelper("test"), sword.get(), 1);
  EXPECT_EQ(bare->findBestSlot(sword.get()), -1) << "no description, no slots";
}

TEST_F(ContainerEquipment, AUnitInASlotKeepsItEvenWhenItNoLongerSuits) {
  slots({qenEnums::LOC_SAILS, qenEnums::LOC_GUNS});
  qenInventoryUnit* gun = item(qenEnums::LOC_GUNS);
  gun->setEquipSlot(0);
  EXPECT_EQ(container->findBestSlot(gun), 0);
}

TEST_F(ContainerEquipment, AutoEquipFillsFreeSlotsOnlyWithWhatMayBeUsed) {
  slots({qenEnums::LOC_GUNS, qenEnums::LOC_SAILS});
  qenInventoryUnit* gun = item(qenEnums::LOC_GUNS);
  qenInventoryUnit* spare = item(qenEnums::LOC_GUNS);
  qenInventoryUnit* cargo = item(qenEnums::LOC_UNKNOWN);
  EXPECT_TRUE(container->autoEquip(nullptr));
  EXPECT_EQ(gun->getEquipSlot(), 0);
  EXPECT_FALSE(spare->isEquipped()) << "an occupied slot is not taken by automatic equipping";
  EXPECT_FALSE(cargo->isEquipped());
  EXPECT_FALSE(container->autoEquip(nullptr)) << "nothing more to equip";

  // With rule parameters the unit's use rules are asked under the automatic-equip context, which
  // is put back afterwards.
  qenInventoryUnit* sail = item(qenEnums::LOC_SAILS);
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  container->setContainerPermissions(itemTest::usableContainer(parameters.get())->getContainerPermissions());
  EXPECT_TRUE(container->autoEquip(parameters.get()));
  EXPECT_EQ(sail->getEquipSlot(), 1);
  EXPECT_EQ(parameters->getReqContext(), NORMAL_CONTEXT);
}

}  // namespace containerEquipmentTest
