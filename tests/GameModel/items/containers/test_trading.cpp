// Trade between two players: the record's sides and versions, what an offer container lets in,
// and what offering a unit leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/containers/qenContainerDescription.h"
#include "GameModel/items/containers/qenTradingContainer.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "tests/GameModel/EventLogScope.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/items/ItemTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// An offer container whose copying a test may call directly.
class qenTestOfferContainer : public qenTradingContainer {
  IG_DECLARE_CLASS(qenTestOfferContainer, qenTradingContainer)

 public:
  using qenTradingContainer::internalMoveFrom;
};
IG_IMPLEMENT_CLASS(qenTestOfferContainer, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestOfferContainer)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace tradingTest {

class Trading : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    addClass(400, qenCharacter::getClassMetaSafe(), true);
    addClass(401, qenInventoryUnit::getClassMetaSafe());
    addClass(402, qenTempTradeUnit::getClassMetaSafe());
    addClass(403, qenTradingContainer::getClassMetaSafe());
    addClass(404, qenTradingInProgress::getClassMetaSafe());
    addClass(405, qenContainerPermissions::getClassMetaSafe());
    addClass(407, qenTestControlledObject::getClassMetaSafe());
    cloth = type("Cloth", true);
    relic = type("Relic", false);
  }
  void TearDown() override {
    kept.clear();
    GameModelTest::TearDown();
  }

  qenInventoryType* type(const char* name, bool tradable) {
    igSmartPointer<qenInventoryType> made = qenInventoryType::_instantiateRef();
    made->setName(name);
    made->setTradable(tradable);
    kept.emplace_back(made.get());
    return made.get();
  }
  // A trader with a captain of that id and nation; a player's unless `player` is false.
  qenTestControlledObject* trader(int64_t id, int64_t captain, qenEnums::Nation nation, bool player = true) {
    igSmartPointer<qenTestControlledObject> object = qenTestControlledObject::_instantiateRef();
    object->setLocalId(static_cast<int>(id));
    object->setConnectionID(static_cast<int16_t>(id + 10));
    object->setClientID(static_cast<int32_t>(id + 20));
    object->setInteractionType(player ? qenEnums::INTERACTION_PLAYER : qenEnums::INTERACTION_AI);
    igSmartPointer<qenCaptainInfo> info = qenCaptainInfo::_instantiateRef();
    info->setCaptainID(captain);
    info->setNation(nation);
    object->setCaptainInfo(info.get());
    kept.emplace_back(object.get());
    return object.get();
  }
  // A container held by a character (or by nothing), with permissions on or off the player.
  qenContainer* goods(bool onCharacter, bool onPlayer) {
    igSmartPointer<qenContainer> container = qenContainer::_instantiateRef();
    container->setContainerPermissions(qenContainerPermissions::create(7, onPlayer).get());
    if (onCharacter) {
      igSmartPointer<qenCharacter> character = qenCharacter::_instantiateRef();
      character->setLocalId(7);
      container->setParent(character.get());
      kept.emplace_back(character.get());
    }
    kept.emplace_back(container.get());
    return container.get();
  }
  qenInventoryUnit* unit(qenContainer* holder, qenInventoryType* of, int amount) {
    igSmartPointer<qenInventoryUnit> made = of->createUnit(amount, 1);
    if (holder != nullptr) holder->addItem(CContainerFlogHelper(""), made.get(), amount);
    kept.emplace_back(made.get());
    return made.get();
  }

  qenInventoryType* cloth = nullptr;
  qenInventoryType* relic = nullptr;
  std::vector<igSmartPointer<igObject>> kept;
};

TEST_F(Trading, TheClassesHaveTheirBasesFieldsAndReplicationFlags) {
  const std::vector<ClassShape> shapes = {
      {&qenTempTradeUnit::getClassMetaSafe,
       "qenTempTradeUnit",
       "qenInventoryUnit",
       false,
       {"_originalUnit:igObjectRefMetaField"}},
      {&qenTradingContainer::getClassMetaSafe, "qenTradingContainer", "qenContainer", false, {}},
      {&qenTradingInProgress::getClassMetaSafe,
       "qenTradingInProgress",
       "qenSharedObject",
       false,
       {"_owner1:igLongMetaField",    "_container1:igObjectRefMetaField", "_money1:igLongMetaField",
        "_accepted1:igBoolMetaField", "_dest1:igEnumMetaField",           "_connectionID1:igShortMetaField",
        "_clientID1:igIntMetaField",  "_nation1:igEnumMetaField",         "_influence1:igLongMetaField",
        "_owner2:igLongMetaField",    "_container2:igObjectRefMetaField", "_money2:igLongMetaField",
        "_accepted2:igBoolMetaField", "_dest2:igEnumMetaField",           "_connectionID2:igShortMetaField",
        "_clientID2:igIntMetaField",  "_nation2:igEnumMetaField",         "_influence2:igLongMetaField",
        "_version:igIntMetaField",    "_successful:igBoolMetaField",      "_finishing:igBoolMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  // Where a side wants its goods never travels; the original of a copy is known only where it
  // was made.
  const qenSharedMeta* trade = qenSharedObject::getClassSharedMeta(qenTradingInProgress::getClassMetaSafe());
  ASSERT_NE(trade, nullptr);
  for (const igMetaField* field : {qenTradingInProgress::k_dest1, qenTradingInProgress::k_dest2}) {
    ASSERT_NE(trade->getField(field), nullptr);
    EXPECT_FALSE(trade->getField(field)->getSendInPackets());
    EXPECT_TRUE(trade->getField(field)->getStoreInDb());
  }
  EXPECT_TRUE(trade->getField(qenTradingInProgress::k_money1)->getSendInPackets());
  const qenSharedMeta* copy = qenSharedObject::getClassSharedMeta(qenTempTradeUnit::getClassMetaSafe());
  ASSERT_NE(copy, nullptr);
  const qenSharedMetaField* original = copy->getField(qenTempTradeUnit::k_originalUnit);
  ASSERT_NE(original, nullptr);
  EXPECT_FALSE(original->getSendInPackets());
}

TEST_F(Trading, SidesAreChosenByOwnerIdAndFilledFromTheTraders) {
  igSmartPointer<qenTradingInProgress> trade = qenTradingInProgress::_instantiateRef();
  qenTestControlledObject* first = trader(101, 31, qenEnums::SPAIN);
  qenTestControlledObject* second = trader(202, 42, qenEnums::FRANCE, false);
  qenTestControlledObject* stranger = trader(303, 53, qenEnums::PIRATE);
  trade->initialize(first, second);

  EXPECT_EQ(trade->getOwner1(), first->getId());
  EXPECT_EQ(trade->getOwner2(), second->getId());
  EXPECT_EQ(trade->getConnectionID1(), 111);
  EXPECT_EQ(trade->getClientID2(), 222);
  EXPECT_EQ(trade->getNation1(), qenEnums::SPAIN);
  EXPECT_EQ(trade->getNation2(), qenEnums::FRANCE);
  const qenContainerPermissions* own = trade->getContainer(first)->getContainerPermissions();
  const qenContainerPermissions* partner = trade->getContainer(second)->getContainerPermissions();
  ASSERT_NE(own, nullptr);
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(own->getCharacterLocalID(), 31);
  EXPECT_TRUE(own->getOnPlayer());
  EXPECT_EQ(partner->getCharacterLocalID(), 42);
  EXPECT_FALSE(partner->getOnPlayer());

  trade->setMoney(first, 500);
  trade->setInfluence(second, 9);
  EXPECT_EQ(trade->getPartnerID(first), second->getId());
  EXPECT_EQ(trade->getPartnerID(second), first->getId());
  EXPECT_NE(trade->getContainer(first), trade->getContainer(second));
  EXPECT_EQ(trade->getContainer(nullptr), nullptr);
  // Anyone who is not side 1 reads side 2.
  EXPECT_EQ(trade->getContainer(stranger), trade->getContainer(second));
  EXPECT_EQ(trade->getMoney(stranger), 0);
  EXPECT_EQ(trade->getInfluence(stranger), 9);
  EXPECT_EQ(trade->getPartnerID(stranger), first->getId());
  EXPECT_EQ(trade->getMoney(first), 500);
}

TEST_F(Trading, OnlyAChangedFigureMakesANewVersionAndAcceptingNeverDoes) {
  igSmartPointer<qenTradingInProgress> trade = qenTradingInProgress::_instantiateRef();
  qenTestControlledObject* first = trader(1, 11, qenEnums::ENGLAND);
  qenTestControlledObject* second = trader(2, 12, qenEnums::ENGLAND);
  trade->initialize(first, second);
  const auto acceptBoth = [&] {
    trade->setAccepted(first, true, qenEnums::INV_WAREHOUSE);
    trade->setAccepted(second, true, qenEnums::INV_PICKUP);
  };

  acceptBoth();
  EXPECT_TRUE(trade->bothAccepted());
  EXPECT_EQ(trade->getVersion(), 0) << "accepting is of the current version";
  EXPECT_EQ(trade->getDestination(first), qenEnums::INV_WAREHOUSE);
  EXPECT_EQ(trade->getDestination(second), qenEnums::INV_PICKUP);

  struct Step {
    const char* name;
    bool influence;
    qenTestControlledObject* side;
    int64_t value;
    int versionAfter;
  };
  const Step steps[] = {
      {"the same gold again", false, first, 0, 0},    {"new gold", false, first, 250, 1},
      {"that gold again", false, first, 250, 1},      {"the partner's gold", false, second, 1, 2},
      {"the same influence", true, second, 0, 2},     {"new influence", true, second, 40, 3},
      {"influence back to none", true, second, 0, 4},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    acceptBoth();
    const int before = trade->getVersion();
    if (step.influence) {
      trade->setInfluence(step.side, step.value);
    } else {
      trade->setMoney(step.side, step.value);
    }
    EXPECT_EQ(trade->getVersion(), step.versionAfter);
    const bool changed = step.versionAfter != before;
    EXPECT_EQ(trade->getAccepted(first), !changed);
    EXPECT_EQ(trade->getAccepted(second), !changed);
    EXPECT_EQ(trade->bothAccepted(), !changed);
  }

  acceptBoth();
  trade->setAccepted(first, false, qenEnums::INV_SELF);
  EXPECT_EQ(trade->getVersion(), 4);
  EXPECT_TRUE(trade->getAccepted(second));
  trade->makeNewVersion();
  EXPECT_EQ(trade->getVersion(), 5);
  EXPECT_FALSE(trade->getAccepted(second));
}

TEST_F(Trading, AnOfferTakesOnlyTradableUnitsFromAPlayersCharacter) {
  igSmartPointer<qenTradingContainer> offer = qenTradingContainer::_instantiateRef();
  // The trading description's capacity is not what this test is about.
  offer->setContainerDescription(itemTest::openDescription().get());
  qenContainer* own = goods(true, true);
  struct Case {
    const char* name;
    qenInventoryUnit* unit;
    Error expected;
  };
  qenInventoryUnit* bound = unit(own, cloth, 1);
  bound->setBound(true);
  qenInventoryUnit* locked = unit(own, cloth, 1);
  locked->setLocked(true);
  qenInventoryUnit* outfitting = unit(own, cloth, 1);
  outfitting->setEquipState(qenInventoryUnit::TEMP_EQUIPPED);
  qenInventoryUnit* offered = unit(own, cloth, 1);
  offered->setTrading(true);
  const Case cases[] = {
      {"no unit", nullptr, ErrorCode::NotTradable},
      {"bound", bound, ErrorCode::NotTradable},
      {"a type never traded", unit(own, relic, 1), ErrorCode::NotTradable},
      {"locked", locked, ErrorCode::NotTradable},
      {"in an unsaved outfitting change", outfitting, ErrorCode::NotTradable},
      {"already offered", offered, ErrorCode::NotTradable},
      {"in no container", unit(nullptr, cloth, 1), ErrorCode::NoContainer},
      {"an NPC's goods", unit(goods(true, false), cloth, 1), ErrorCode::IncompatibleContainer},
      {"goods of no character", unit(goods(false, true), cloth, 1), ErrorCode::IncompatibleContainer},
      {"the player's cloth", unit(own, cloth, 3), ErrorCode::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(offer->canAddItem(c.unit, true), c.expected);
  }
  EXPECT_EQ(offer->canAddHowMany(relic), 0);
  EXPECT_GT(offer->canAddHowMany(cloth), 0);
  EXPECT_EQ(offer->canAddHowMany(nullptr), 0);
}

TEST_F(Trading, OfferingLeavesTheUnitWithItsOwnerFlaggedAndPutsACopyInTheOffer) {
  EventLogScope events({"item_add_trade", "item_remove_trade", "item_add_", "item_remove_"});
  igSmartPointer<qenTestOfferContainer> offer = qenTestOfferContainer::_instantiateRef();
  offer->setContainerPermissions(qenContainerPermissions::create(7, true).get());
  offer->setContainerDescription(itemTest::openDescription().get());
  qenContainer* own = goods(true, true);
  qenInventoryUnit* bolt = unit(own, cloth, 12);
  ASSERT_EQ(offer->canAddItem(bolt, true), ErrorCode::None);
  EXPECT_TRUE(offer->getDoMove());

  EXPECT_TRUE(offer->internalMoveFrom(CContainerFlogHelper("trade"), own, bolt, true, false, false));
  EXPECT_EQ(bolt->findContainer(), own) << "the offered unit stays where it was";
  EXPECT_EQ(own->getItemCount(), 1);
  EXPECT_TRUE(bolt->getTrading());
  EXPECT_EQ(bolt->getAmount(), 12);
  ASSERT_EQ(offer->getItemCount(), 1);
  auto* copy = qenTempTradeUnit::dynamicCast(offer->getItem(0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getOriginalUnit(), bolt);
  EXPECT_EQ(copy->getAmount(), 12);
  EXPECT_EQ(copy->getCargoType(), cloth);
  EXPECT_EQ(copy->findContainer(), offer.get());
  EXPECT_NE(copy->getId(), -1) << "the copy is a database object of its own";
  EXPECT_TRUE(events.output->lines.empty()) << "nothing changes hands by being offered";

  // The copy is not traded on, split, merged or used.
  EXPECT_FALSE(copy->getTradable());
  EXPECT_EQ(copy->canSplit(nullptr), ErrorCode::InvalidOperation);
  EXPECT_EQ(copy->canCombineAll(nullptr), ErrorCode::InvalidOperation);
  EXPECT_EQ(offer->canAddItem(bolt, true), ErrorCode::NotTradable) << "offered once only";
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenCharacter> owner = qenCharacter::_instantiateRef();
  owner->setLocalId(7);
  parameters->setCharacter(owner.get());
  EXPECT_EQ(offer->checkOperation(parameters.get(), qenEnums::CONTOP_USEITEM), ErrorCode::InvalidOperation);
  EXPECT_EQ(offer->checkOperation(parameters.get(), qenEnums::CONTOP_REMOVEITEM), ErrorCode::None);
  offer->userRelease();
}

TEST_F(Trading, BothOffersGetTheTradingDescriptionWhenTheTradeIsAdded) {
  igSmartPointer<qenContainerDescription> description = qenContainerDescription::_instantiateRef();
  description->setName("TradingContainer");
  if (qenSharedObject::getClassSharedMeta(qenContainerDescription::getClassMetaSafe()) == nullptr)
    addClass(406, qenContainerDescription::getClassMetaSafe());
  description->setLocalId(qenNamedStatic::getLocalIdFromName("TradingContainer"));
  description->addToManager(false);

  igSmartPointer<qenTradingInProgress> trade = qenTradingInProgress::_instantiateRef();
  trade->initialize(trader(1, 11, qenEnums::ENGLAND), trader(2, 12, qenEnums::SPAIN));
  trade->addToDatabase(-1);
  EXPECT_EQ(trade->_container1->getContainerDescription(), description.get());
  EXPECT_EQ(trade->_container2->getContainerDescription(), description.get());
  description->removeFromManager();

  // Without the description the offers stay without one.
  igSmartPointer<qenTradingInProgress> bare = qenTradingInProgress::_instantiateRef();
  bare->addToDatabase(-1);
  EXPECT_EQ(bare->_container1->getContainerDescription(), nullptr);
  EXPECT_EQ(bare->_container2->getContainerDescription(), nullptr);
}

}  // namespace tradingTest
