// A character's goods: a new player's starting inventory, a computer character's inventory from
// its avatar constants, the accolade it shows, and the parts of initialisation that bind the
// dockyard and the accolade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterTestSupport.h"
#include "GameModel/character/avatar/qenAvatarConfig.h"
#include "GameModel/character/qenAccolade.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/items/ItemTestSupport.h"

namespace Zez::Qen {

// A hand-held item kind.
class qenTestGoodsType : public qenInventoryType {
  IG_DECLARE_CLASS(qenTestGoodsType, qenInventoryType)

 public:
  qenEnums::EQUIP_LOCATION getEquipLocation() const override { return qenEnums::LOC_AVATAR_MAINHAND; }
};
IG_IMPLEMENT_CLASS(qenTestGoodsType, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestGoodsType)

// A container that refuses every item of a kind named "contraband".
class qenTestGoodsContainer : public qenContainer {
  IG_DECLARE_CLASS(qenTestGoodsContainer, qenContainer)

 public:
  Error canAddItem(qenInventoryUnit* unit, bool) override {
    const char* name = unit && unit->getCargoType() ? unit->getCargoType()->getName() : nullptr;
    return name && std::string(name) == "contraband" ? ErrorCode::LocationFull : ErrorCode::None;
  }
};
IG_IMPLEMENT_CLASS(qenTestGoodsContainer, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestGoodsContainer)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace characterGoodsTest {

// "name xcount" for each item, with "@slot" for an equipped one.
std::vector<std::string> contentsOf(const qenContainer* container) {
  std::vector<std::string> out;
  for (int i = 0; i < container->getItemCount(); ++i) {
    const qenInventoryUnit* unit = container->getItem(i);
    std::string text = std::string(unit->getCargoType()->getName()) + " x" + std::to_string(unit->getCount());
    if (unit->isEquipped()) text += " @" + std::to_string(unit->getEquipSlot());
    out.push_back(text);
  }
  return out;
}

// A description with one slot of each location given, taking everything.
igSmartPointer<qenContainerDescription> slots(std::initializer_list<qenEnums::EQUIP_LOCATION> locations) {
  igSmartPointer<qenContainerDescription> description = itemTest::openDescription();
  for (qenEnums::EQUIP_LOCATION location : locations) description->appendLocation(location);
  return description;
}

class CharacterGoods : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    previousAdvancement = qenAdvancementManager::sm_instance;
    previousRooms = qenRoomMgrBase::getInstance();
    qenAdvancementManager::sm_instance = qenAdvancementManager::_instantiateRef();
    character = makeCharacter();
    character->setPid(5);
    character->setName("Mary", "Read");
  }
  void TearDown() override {
    qenAdvancementManager::sm_instance = previousAdvancement;
    qenRoomMgrBase::setInstance(previousRooms.get());
    character = nullptr;
    statics.clear();
    CharacterTest::TearDown();
  }
  template <class T>
  T* keep(igSmartPointer<T> object) {
    statics.emplace_back(object.get());
    return object.get();
  }
  template <class T = qenInventoryType>
  T* type(const char* name, qenEnums::InventoryCategory category = qenEnums::PERSONAL) {
    igSmartPointer<T> made = T::_instantiateRef();
    made->setName(name);
    made->setCategory(category);
    return keep(made);
  }
  // A starting-list entry.
  static igSmartPointer<qenInventoryUnit> entry(qenInventoryType* of, int amount) { return of->createUnit(amount, 1); }

  igSmartPointer<qenAdvancementManager> previousAdvancement;
  igSmartPointer<qenRoomMgrBase> previousRooms;
  igSmartPointer<qenCharacter> character;
  std::vector<igSmartPointer<igObject>> statics;
};

TEST_F(CharacterGoods, ANewPlayerTakesItsCareersGoodsAndWieldsASingleItem) {
  igSmartPointer<qenTestGoodsContainer> personal = qenTestGoodsContainer::_instantiateRef();
  personal->setContainerDescription(slots({qenEnums::LOC_AVATAR_MAINHAND}).get());
  character->_personalContainer = personal;
  character->setCareer(qenEnums::CAREER_PRIVATEER);
  qenInventoryUnitList* goods = qenAdvancementManager::sm_instance->_startingPersonalInventory_Privateer.get();
  goods->append(entry(type<qenTestGoodsType>("pistols"), 20).get());
  goods->append(entry(type<qenTestGoodsType>("contraband"), 1).get());
  goods->append(entry(type<qenTestGoodsType>("cutlass"), 1).get());
  goods->append(entry(type("rum"), 3).get());

  character->takeStartingInventory();
  EXPECT_EQ(contentsOf(personal.get()), (std::vector<std::string>{"pistols x20", "cutlass x1 @0", "rum x3"}));
  EXPECT_TRUE(loggedAt("Cannot equip a stack of inventory^pistols.  Char=Mary Read", LogSevAssert));
  EXPECT_TRUE(
      loggedAt("Unable to add default inventory item inventory^contraband to Mary Read's personal container.  "
               "Error = LocationFull",
               LogSevError));
  EXPECT_EQ(goods->getCount(), 4) << "the career's list is only read";
}

TEST_F(CharacterGoods, ACareerWithoutStartingGoodsGetsNothing) {
  character->setCareer(qenEnums::CAREER_CITIZEN);
  character->takeStartingInventory();
  EXPECT_EQ(character->getPersonalContainer()->getItemCount(), 0);
  EXPECT_TRUE(loggedAt("Unexpected career type in qenAdvancementManager::getStartingPersonalInventory.", LogSevAssert));
  qenAdvancementManager::sm_instance = nullptr;
  character->takeStartingInventory();
  EXPECT_EQ(character->getPersonalContainer()->getItemCount(), 0);
}

TEST_F(CharacterGoods, AComputerCharacterIsFilledFromItsAvatarConstants) {
  manager.setServer(true);  // only a server makes units from an inventory text
  // The manager finds statics without holding them: the test keeps them.
  keep(addStatic<qenInventoryType>(601, "rum"))->setCategory(qenEnums::PERSONAL);
  keep(addStatic<qenInventoryType>(601, "chest"))->setCategory(qenEnums::BURDEN);
  keep(addStatic<qenInventoryType>(601, "powder"))->setCategory(qenEnums::INSTAUSE);
  keep(addStatic<qenAccoladeType>(602, "medal"));
  igSmartPointer<qenAvatarConstants> crew = addStatic<qenAvatarConstants>(603, "deckhand");
  crew->setAiInventory(
      "@qenInventoryType:rum,2|@qenInventoryType:chest,1|@qenInventoryType:chest,1|@qenInventoryType:powder,4|"
      "@qenAccoladeType:medal,1");
  character->setPid(-1);
  character->setAvatarConstantsType("deckhand");
  character->getAccolades()->setContainerDescription(slots({qenEnums::LOC_ACCOLADE}).get());
  character->getPersonalContainer()->setContainerDescription(itemTest::openDescription().get());
  character->getTempSlotContainer()->setContainerDescription(itemTest::openDescription().get());

  character->loadAIInventory();
  EXPECT_EQ(contentsOf(character->getPersonalContainer()), std::vector<std::string>{"rum x2"});
  EXPECT_EQ(contentsOf(character->getTempSlotContainer()), std::vector<std::string>{"chest x1"});
  EXPECT_EQ(contentsOf(character->getAccolades()), std::vector<std::string>{"medal x1 @0"}) << "accolades equip";
  EXPECT_TRUE(loggedAt("loadAIInventory: Only one burden allowed for char=Mary Read", LogSevWarning));
  EXPECT_TRUE(loggedAt("loadAIInventory: No container for inventory^powder char=Mary Read", LogSevWarning));
  EXPECT_EQ(character->findCurrentAccolade(),
            qenAccoladeType::dynamicCast(character->getAccolades()->getItem(0)->getCargoType()));

  igSmartPointer<qenCharacter> stranger = makeCharacter();
  stranger->setName("Anne", "Bonny");
  stranger->setAvatarConstantsType("nobody");
  stranger->loadAIInventory();
  EXPECT_TRUE(loggedAt("Could not find avatar constants nobody for char Anne Bonny", LogSevError));
  EXPECT_EQ(stranger->getPersonalContainer()->getItemCount(), 0);
}

TEST_F(CharacterGoods, InitialisationBindsTheDockyardToThePortAndShowsTheEquippedAccolade) {
  igSmartPointer<qenTestCharacterRoomMgr> rooms = qenTestCharacterRoomMgr::_instantiateRef();
  igSmartPointer<qenEncounterInfo> info = qenEncounterInfo::_instantiateRef();
  info->setLandmarkName("Port Royal");
  rooms->setInfo(info.get());
  qenRoomMgrBase::setInstance(rooms.get());

  qenContainer* accolades = character->getAccolades();
  accolades->setContainerDescription(slots({qenEnums::LOC_ACCOLADE}).get());
  qenAccoladeType* medal = type<qenAccoladeType>("medal", qenEnums::ACCOLADE);
  qenAccoladeType* ribbon = type<qenAccoladeType>("ribbon", qenEnums::ACCOLADE);
  for (qenAccoladeType* earned : {medal, ribbon})
    accolades->addItem(CContainerFlogHelper("test"), earned->createUnit(1, 1).get(), 1);

  character->initializeCharacter();
  EXPECT_STREQ(character->getGarage()->getCurrentLocation(), "Port Royal");
  EXPECT_EQ(character->findCurrentAccolade(), nullptr) << "earned but not shown";
  EXPECT_EQ(character->getCaptainInfo()->getAccolade(), nullptr);

  ASSERT_EQ(accolades->equip(accolades->getItem(1), 0), ErrorCode::None);
  character->initializeCharacter();
  EXPECT_EQ(character->findCurrentAccolade(), ribbon);
  EXPECT_EQ(character->getCaptainInfo()->getAccolade(), ribbon);
}

}  // namespace characterGoodsTest
