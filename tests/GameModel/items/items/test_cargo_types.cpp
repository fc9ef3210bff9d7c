// The item kinds with a use of their own: their defaults, the one request each sends after a
// passing check, the dialog message, the results' conditions on use and purchase, the load-time
// checks, and the two in-process messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseKit/frame/qenMessenger.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/items/qenCargoMessages.h"
#include "GameModel/items/items/qenCargoTypes.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/skills/skills/qenSkillGenCargoType.h"
#include "NetBase/rpc/Rpc.h"
#include "RpcCallTestSupport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"
#include "tests/GameModel/ships/combat/DamageTestSupport.h"

namespace Zez::Qen {

// Keeps every cargo message it is sent.
class qenTestCargoMessageReceiver : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenTestCargoMessageReceiver, qenMessageReceiver)

 public:
  std::vector<igSmartPointer<qenMessage>> heard;
  void messageHandler(qenMessage* message) override { heard.emplace_back(message); }
};
IG_IMPLEMENT_CLASS(qenTestCargoMessageReceiver, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestCargoMessageReceiver)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace cargoTypesTest {

void keepSentCall(CConnection*, CPackedData& data) {
  rpctest::CallTableTest::sentForHook().emplace_back(data.data(), data.size());
}

class CargoTypes : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    rpctest::clearSent();
    CRpcMgr::Cleanup();
    CRpcMgr::RegisterSendMessage(&keepSentCall);
    previousMessenger = qenGetMessenger();
    messenger = qenMessenger::_instantiateRef();
    qenRegisterMessenger(messenger.get());
    receiver = qenTestCargoMessageReceiver::_instantiateRef();
    messenger->registerReceiver(receiver.get(), qenMessage::getClassMetaSafe());

    character = qenCharacter::_instantiateRef();
    character->setLocalId(7);
    parameters = qenRuleParameters::_instantiateRef();
    parameters->setCharacter(character.get());
    bag = qenContainer::_instantiateRef();
    bag->setContainerPermissions(qenContainerPermissions::create(7, true).get());
  }
  void TearDown() override {
    CRpcMgr::RegisterSendMessage(nullptr);
    rpctest::clearSent();
    CRpcMgr::Cleanup();
    qenRegisterMessenger(previousMessenger.get());
    units.clear();
    bag = nullptr;
    parameters = nullptr;
    character = nullptr;
    GameModelTest::TearDown();
  }
  // A unit of the type in the character's own bag.
  qenInventoryUnit* heldUnit(qenInventoryType* type) {
    igSmartPointer<qenInventoryUnit> unit = type->createUnit(1, -1);
    unit->setLocalId(40 + static_cast<int32_t>(units.size()));
    bag->addItem(CContainerFlogHelper("test"), unit.get(), 1);
    units.push_back(unit);
    return unit.get();
  }
  // A requirement whose verdict the test sets.
  static igSmartPointer<qenTestRuleRequirement> gate(Error verdict) {
    igSmartPointer<qenTestRuleRequirement> requirement = qenTestRuleRequirement::_instantiateRef();
    requirement->verdict = verdict;
    return requirement;
  }
  // A result whose own condition is `condition`.
  static igSmartPointer<qenTestRuleResult> resultNeeding(qenRequirement* condition) {
    igSmartPointer<qenTestRuleResult> result = qenTestRuleResult::_instantiateRef();
    result->intrinsic = condition;
    return result;
  }

  igSmartPointer<qenMessenger> previousMessenger;
  igSmartPointer<qenMessenger> messenger;
  igSmartPointer<qenTestCargoMessageReceiver> receiver;
  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenRuleParameters> parameters;
  igSmartPointer<qenContainer> bag;
  std::vector<igSmartPointer<qenInventoryUnit>> units;
};

std::string text(const char* value) { return value ? value : "(absent)"; }

struct KindDefaults {
  igMetaGetterFn meta;
  qenEnums::InventoryCategory category;
  const char* keyTable;
  const char* useNameKey;
  const char* filter;
  bool helpDoc;
  qenInventoryType::InventoryUseType useType;
};

TEST_F(CargoTypes, EachKindChangesOnlyItsOwnDefaults) {
  using IT = qenInventoryType;
  const KindDefaults kinds[] = {
      {&qenInstaUseCargoType::getClassMetaSafe, qenEnums::INSTAUSE, "instause", nullptr, "filter_default", false,
       IT::InventoryEquip},
      {&qenActivatableCargoType::getClassMetaSafe, qenEnums::CARGO, "outfitting", "use_activate_item",
       "filter_outfitting", true, IT::InventoryUse},
      {&qenResultsCargoType::getClassMetaSafe, qenEnums::CARGO, "outfitting", "use_activate_item", "filter_outfitting",
       true, IT::InventoryUse},
      {&qenMissionCargoType::getClassMetaSafe, qenEnums::CARGO, "MissionItems", "use_activate_item", nullptr, false,
       IT::InventoryUse},
      {&qenDialogCargoType::getClassMetaSafe, qenEnums::CARGO, "outfitting", "use_activate_item", "filter_outfitting",
       true, IT::InventoryUse},
      {&qenSkillGenCargoType::getClassMetaSafe, qenEnums::CARGO, "outfitting", "use_generate_recipe_list",
       "filter_outfitting", true, IT::InventoryUse},
  };
  igSmartPointer<qenInventoryType> plain = qenInventoryType::_instantiateRef();
  for (const KindDefaults& kind : kinds) {
    igMetaObject* meta = kind.meta();
    igSmartPointer<igObject> made = igSmartPointer<igObject>::adopt(meta->createInstance());
    igSmartPointer<qenInventoryType> type = qenInventoryType::dynamicCast(made.get());
    ASSERT_TRUE(type) << meta->getName();
    SCOPED_TRACE(meta->getName());
    EXPECT_EQ(type->getCategory(), kind.category);
    EXPECT_EQ(text(type->_keyTable.c_str()), text(kind.keyTable));
    EXPECT_EQ(text(type->getUseNameKey()), text(kind.useNameKey));
    EXPECT_EQ(text(type->getUIFilter()), text(kind.filter));
    EXPECT_EQ(type->_helpDoc, kind.helpDoc);
    EXPECT_EQ(type->getUseType(), kind.useType);
    // What the kind leaves alone stays the inventory type's.
    EXPECT_EQ(type->_priceGold, plain->_priceGold);
    EXPECT_EQ(type->_maxPerStack, plain->_maxPerStack);
    EXPECT_STREQ(type->_icon.c_str(), plain->_icon.c_str());
  }
  // The plain type's own defaults are untouched by its kinds' redeclarations.
  EXPECT_EQ(plain->getCategory(), qenEnums::CARGO);
  EXPECT_TRUE(plain->_keyTable.isNull());
  EXPECT_TRUE(plain->_helpDoc);

  igSmartPointer<qenInstaUseCargoType> insta = qenInstaUseCargoType::_instantiateRef();
  EXPECT_EQ(insta->getClientEventCount(), 1);
  EXPECT_STREQ(insta->getClientEventKey(), "");
  ASSERT_NE(insta->getResults(), nullptr);
  EXPECT_EQ(insta->getResults()->getCount(), 0);
  EXPECT_NE(fresh<qenResultsCargoType>()->getResults(), nullptr);
  EXPECT_NE(fresh<qenActivatableCargoType>()->getSelfEffects(), nullptr);
  EXPECT_NE(fresh<qenMissionCargoType>()->getSeedList(), nullptr);
  igSmartPointer<qenDialogCargoType> dialog = qenDialogCargoType::_instantiateRef();
  ASSERT_FALSE(dialog->_dialog.isNull()) << "the dialog is a set empty string";
  EXPECT_STREQ(dialog->getDialog(), "");
}

struct UseRequest {
  const char* name;
  std::function<igSmartPointer<qenInventoryType>()> make;
  uint32_t fid;
};

TEST_F(CargoTypes, AUseSendsExactlyOneRequestAfterAPassingCheckAndNothingAfterAFailingOne) {
  const UseRequest kinds[] = {
      {"activatable", []() -> igSmartPointer<qenInventoryType> { return fresh<qenActivatableCargoType>(); },
       0xCE2A01A9},
      {"results", []() -> igSmartPointer<qenInventoryType> { return fresh<qenResultsCargoType>(); }, 0x74825C3D},
      {"mission", []() -> igSmartPointer<qenInventoryType> { return fresh<qenMissionCargoType>(); }, 0x5A48F497},
  };
  for (const UseRequest& kind : kinds) {
    SCOPED_TRACE(kind.name);
    igSmartPointer<qenInventoryType> type = kind.make();
    type->setName(kind.name);
    qenInventoryUnit* unit = heldUnit(type.get());
    igSmartPointer<qenTestRuleRequirement> condition = gate(ErrorCode::InsufficientGoods);
    type->appendActivationRequirement(condition.get());

    rpctest::clearSent();
    EXPECT_EQ(type->use(unit, parameters.get()), static_cast<int>(ErrorCode::InsufficientGoods));
    EXPECT_EQ(rpctest::sentCount(), 0u) << "a refused use sends nothing";

    condition->verdict = ErrorCode::None;
    EXPECT_EQ(type->use(unit, parameters.get()), static_cast<int>(ErrorCode::None));
    ASSERT_EQ(rpctest::sentCount(), 1u);
    const std::string sent = rpctest::lastSent();
    EXPECT_EQ(rpctest::hexBytes(sent.substr(0, 6)), rpctest::callHeader(kind.fid));
    EXPECT_TRUE(receiver->heard.empty()) << "no local message for a server request";
  }
}

TEST_F(CargoTypes, ADialogItemRaisesOneMessagePerUseAndWithoutDialogAnswersInvalidArguments) {
  igSmartPointer<qenDialogCargoType> type = qenDialogCargoType::_instantiateRef();
  type->setName("Chart");
  qenInventoryUnit* unit = heldUnit(type.get());
  EXPECT_EQ(type->use(unit, parameters.get()), static_cast<int>(ErrorCode::InvalidArguments));
  type->_dialog = igStringRef();
  EXPECT_EQ(type->use(unit, parameters.get()), static_cast<int>(ErrorCode::InvalidArguments));
  EXPECT_TRUE(receiver->heard.empty());

  type->_dialog = "qenUIChartDialogHandler";
  EXPECT_EQ(type->use(unit, parameters.get()), static_cast<int>(ErrorCode::None));
  ASSERT_EQ(receiver->heard.size(), 1u);
  const auto* opened = qenMsgCreateCargoDialog::dynamicCast(receiver->heard[0].get());
  ASSERT_NE(opened, nullptr);
  EXPECT_STREQ(opened->getDialog(), "qenUIChartDialogHandler");
  EXPECT_EQ(opened->getUnit(), unit);
  EXPECT_EQ(rpctest::sentCount(), 0u) << "the dialog kind asks no server";

  // A failed check stops the dialog too.
  type->appendActivationRequirement(gate(ErrorCode::InsufficientGoods).get());
  EXPECT_EQ(type->use(unit, parameters.get()), static_cast<int>(ErrorCode::InsufficientGoods));
  EXPECT_EQ(receiver->heard.size(), 1u);
}

TEST_F(CargoTypes, AResultsItemNeedsItsResultsConditionsToBeUsedAndAnInstaUseItemToBeBought) {
  igSmartPointer<qenTestRuleRequirement> condition = gate(ErrorCode::InsufficientGoods);

  // Every item wants a living user once it is set up.
  igSmartPointer<qenDamageTestView> user = makeDamageTestView({1}, {10, 10, 10, 10, 10, 10, 10, 10, 10});
  parameters->setControlledObj(user.get());
  igSmartPointer<qenResultsCargoType> results = qenResultsCargoType::_instantiateRef();
  results->setName("Tonic");
  results->getResults()->append(resultNeeding(condition.get()).get());
  ASSERT_TRUE(results->postObjectsInit());
  ASSERT_NE(results->getActivationRequirements(), nullptr);
  EXPECT_GE(results->getActivationRequirements()->find(condition.get()), 0);
  qenInventoryUnit* unit = heldUnit(results.get());
  EXPECT_EQ(results->use(unit, parameters.get()), static_cast<int>(ErrorCode::InsufficientGoods));
  EXPECT_EQ(rpctest::sentCount(), 0u) << "no UseResultsInventory while the results' condition fails";

  igSmartPointer<qenInstaUseCargoType> insta = qenInstaUseCargoType::_instantiateRef();
  insta->setName("Feast");
  insta->getResults()->append(resultNeeding(condition.get()).get());
  ASSERT_TRUE(insta->postObjectsInit());
  ASSERT_NE(insta->_purchaseRequirements, nullptr);
  EXPECT_GE(insta->_purchaseRequirements->find(condition.get()), 0);
  EXPECT_EQ(insta->_purchaseRequirements->test(parameters.get(), REQ_UNKNOWN), ErrorCode::InsufficientGoods)
      << "not for sale while the condition fails";
  const qenRequirementList* use = insta->getActivationRequirements();
  EXPECT_TRUE(use == nullptr || use->find(condition.get()) < 0) << "the purchase, not the use, is conditional";
  condition->verdict = ErrorCode::None;
  EXPECT_EQ(insta->_purchaseRequirements->test(parameters.get(), REQ_UNKNOWN), ErrorCode::None);
  EXPECT_EQ(results->use(unit, parameters.get()), static_cast<int>(ErrorCode::None));
  EXPECT_EQ(rpctest::sentCount(), 1u);
  parameters->setControlledObj(nullptr);
}

TEST_F(CargoTypes, DataFaultsAreLoggedAtLoadAndTheItemsStayUsable) {
  igSmartPointer<qenMissionCargoType> mission = qenMissionCargoType::_instantiateRef();
  mission->setName("Letter");
  mission->preAddToDatabase();
  EXPECT_TRUE(log.contains("No seed list for Letter")) << log.dump();
  EXPECT_EQ(mission->use(heldUnit(mission.get()), parameters.get()), static_cast<int>(ErrorCode::None));

  igSmartPointer<qenDialogCargoType> dialog = qenDialogCargoType::_instantiateRef();
  dialog->setName("Map");
  dialog->preAddToDatabase();
  EXPECT_TRUE(log.contains("No dialog specified for Map")) << log.dump();

  igSmartPointer<qenResultsCargoType> results = qenResultsCargoType::_instantiateRef();
  results->setName("Empty");
  EXPECT_TRUE(results->postObjectsInit());
  EXPECT_TRUE(log.contains("No results list for Empty")) << log.dump();
  igSmartPointer<qenInstaUseCargoType> insta = qenInstaUseCargoType::_instantiateRef();
  insta->setName("Nothing");
  EXPECT_TRUE(insta->postObjectsInit());
  EXPECT_TRUE(log.contains("No results list for Nothing")) << log.dump();

  // Effect names are checked only where the effect manager is loaded.
  igSmartPointer<qenActivatableCargoType> tonic = qenActivatableCargoType::_instantiateRef();
  tonic->setName("Tonic");
  tonic->getSelfEffects()->append("NoSuchEffect");
  tonic->preAddToDatabase();
  EXPECT_FALSE(log.contains("does not appear to be a legit effect"));
  ASSERT_TRUE(qenGameEffectManager::init());
  tonic->preAddToDatabase();
  qenGameEffectManager::cleanup();
  EXPECT_TRUE(
      log.contains("Activatable Tonic uses effect 'NoSuchEffect', but this does not appear to be a legit effect"))
      << log.dump();
}

TEST_F(CargoTypes, TheAwardMessageHoldsItsFiveFieldsInOrder) {
  igMetaObject* meta = qenMsgCargoClientEvent::getClassMetaSafe();
  const std::vector<std::string> expected = {"_player", "_count", "_cargoType", "_containerKey", "_event"};
  const int32_t first = meta->getMetaFieldCount() - static_cast<int32_t>(expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_STREQ(meta->getIndexedMetaField(first + static_cast<int32_t>(i))->getName(), expected[i].c_str());
  }
  igSmartPointer<qenMsgCargoClientEvent> award = qenMsgCargoClientEvent::_instantiateRef();
  EXPECT_EQ(award->getPlayer(), nullptr);
  EXPECT_STREQ(award->getContainerKey(), "");
  EXPECT_STREQ(award->getEvent(), "");
  igSmartPointer<qenContextObj> player = qenContextObj::_instantiateRef();
  award->setPlayer(player.get());
  EXPECT_EQ(player->getRefCount(), 2) << "the message holds its player";
  award = nullptr;
  EXPECT_EQ(player->getRefCount(), 1);
}

}  // namespace cargoTypesTest
