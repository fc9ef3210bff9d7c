// The evaluation context: the actor setter keeps avatar, combatant view and room id in step, the
// situation tests, the look-ups through the character, and clearing back to a new context.
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/weapons/qenBatterySelection.h"
#include "RuleTestSupport.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igStringRefList.h"

using namespace Zez;
using namespace Zez::Qen;

namespace ruleParametersTest {

class RuleParameters : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();  // class tests need every view class registered
  }
};

TEST_F(RuleParameters, SettingTheActorKeepsItsViewsAndRoomInStep) {
  igSmartPointer<qenRoom> room = qenRoom::_instantiateRef();
  room->setName("harbour");
  igSmartPointer<qenAvatar> avatar = qenAvatar::_instantiateRef();
  avatar->setRoom(room.get());
  igSmartPointer<qenTestRuleShip> ship = qenTestRuleShip::_instantiateRef();
  ship->shown = qenCombatant::_instantiateRef();
  igSmartPointer<qenCombatant> earlier = qenCombatant::_instantiateRef();

  struct Case {
    const char* label;
    qenControlledZoneObject* actor;
    bool avatarSet, viewSet;
    uint32_t room;
  } cases[] = {
      {"avatar in a room", avatar.get(), true, false, makeStringID("harbour")},
      {"ship without a room", ship.get(), false, true, qenRuleParameters::kNoRoom},
      {"none", nullptr, false, false, qenRuleParameters::kNoRoom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
    context->setCombatant(earlier.get());
    context->setControlledObj(c.actor);
    EXPECT_EQ(context->getControlledObj(), c.actor);
    EXPECT_EQ(context->getAvatar() != nullptr, c.avatarSet);
    EXPECT_EQ(context->getControlledAvatar() != nullptr, c.avatarSet);
    EXPECT_EQ(context->getCombatantView() != nullptr, c.viewSet);
    EXPECT_EQ(context->getControlledShipView() != nullptr, c.viewSet);
    EXPECT_EQ(context->getControlledOSShipView() != nullptr, c.viewSet);
    EXPECT_EQ(context->getRoomID(), c.room);
    // A view sets the combatant it shows; anything else leaves the combatant alone.
    EXPECT_EQ(context->getCombatant(), c.viewSet ? ship->shown.get() : earlier.get());
  }

  // Moving to an object without a room, or to none, keeps the room id the last one gave.
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  context->setControlledObj(avatar.get());
  context->setControlledObj(ship.get());
  EXPECT_EQ(context->getRoomID(), makeStringID("harbour"));
  EXPECT_EQ(context->getAvatar(), nullptr);
  context->setTargetObj(avatar.get());
  EXPECT_EQ(context->getTargetRoomID(), makeStringID("harbour"));
  EXPECT_EQ(context->getTargetAvatar(), avatar.get());
  EXPECT_EQ(context->getTargetCombatantView(), nullptr);
  EXPECT_EQ(context->getTargetControlledObject(), avatar.get());
}

TEST_F(RuleParameters, SituationTestsAndLookUpsThroughTheCharacter) {
  struct Case {
    REQ_CONTEXT context;
    bool normal, shop, help, autoEquip;
  } cases[] = {
      {NORMAL_CONTEXT, true, false, false, false},
      {SHOP_CONTEXT, false, true, false, false},
      {HELPDOC_CONTEXT, false, true, true, false},  // a help page lists like a shop
      {AUTO_EQUIP_CONTEXT, false, false, false, true},
  };
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    context->setReqContext(c.context);
    EXPECT_EQ(context->isNormalContext(), c.normal);
    EXPECT_EQ(context->isShopContext(), c.shop);
    EXPECT_EQ(context->isHelpContext(), c.help);
    EXPECT_EQ(context->isAutoEquipContext(), c.autoEquip);
  }

  // Without a character nothing is there to look up.
  EXPECT_EQ(context->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(context->getRegistry(qenEnums::PR_CHARACTER), nullptr);
  EXPECT_EQ(context->getFlagSet(), nullptr);
  EXPECT_EQ(context->getGroupID(), -1);
  EXPECT_EQ(context->getEffectContainer(), nullptr);

  igSmartPointer<qenCharacter> character = qenCharacter::_instantiateRef();
  character->setDbNation(qenEnums::FRANCE);
  context->setCharacter(character.get());
  EXPECT_EQ(context->getNation(), qenEnums::FRANCE);
  EXPECT_EQ(context->getFlagSet(), character->getFlagSet());
  const std::pair<qenEnums::PROPREG_TYPE, qenPropertyRegistry*> registries[] = {
      {qenEnums::PR_CHARACTER, character->getProperties()},
      {qenEnums::PR_HOUSING, character->getHousingProperties()},
      {qenEnums::PR_RMT, character->getRmtProperties()},
      {qenEnums::PR_ACCOUNT, character->getAccountProperties()},
      {qenEnums::PR_MISSION, nullptr},
      {qenEnums::PR_PLAYER, nullptr},
  };
  for (const auto& [type, expected] : registries) {
    SCOPED_TRACE(type);
    EXPECT_EQ(context->getRegistry(type), expected);
  }
}

TEST_F(RuleParameters, BatteriesCopyMasksBetweenTheTwoSelections) {
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenBatterySelection> chosen = qenBatterySelection::_instantiateRef();
  chosen->setSelectedBatteries(0b1010);
  context->setSelectedBatteries(chosen.get());
  EXPECT_TRUE(context->getBatterySelected(1));
  EXPECT_TRUE(context->getBatteryUsable(3));
  context->setBatteryUsable(3, false);
  EXPECT_FALSE(context->getBatteryUsable(3));
  context->resetUsableBatteries();
  EXPECT_EQ(context->getUsableBatteries()->getSelectedBatteries(), 0b1010u);
}

// Field by field through the meta fields, so a field added later is compared too.
void expectLikeANewContext(qenRuleParameters* used) {
  igSmartPointer<qenRuleParameters> fresh = qenRuleParameters::_instantiateRef();
  igMetaObject* meta = qenRuleParameters::getClassMetaSafe();
  const std::string created[] = {"_batterySelection", "_usableBatteries", "_resultQualifierNameList", "_adjectives"};
  for (int32_t i = meta->getInheritedFieldCount(); i < meta->getMetaFieldCount(); ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    const std::string name = field->getName();
    SCOPED_TRACE(name);
    if (std::find(std::begin(created), std::end(created), name) != std::end(created)) continue;
    EXPECT_STREQ(field->toText(used).c_str(), field->toText(fresh.get()).c_str());
  }
  EXPECT_EQ(used->getBatterySelection()->getSelectedBatteries(), 0u);
  EXPECT_EQ(used->getUsableBatteries()->getSelectedBatteries(), 0u);
  EXPECT_EQ(used->getResultQualifierNameList()->getCount(), 0);
  EXPECT_EQ(used->getAdjectives()->getCount(), 0);
}

TEST_F(RuleParameters, AClearedContextEqualsANewOneAndKeepsItsCreatedObjects) {
  igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
  qenBatterySelection* selection = context->getBatterySelection();
  igSmartPointer<qenRoom> room = qenRoom::_instantiateRef();
  room->setName("deck");
  igSmartPointer<qenAvatar> avatar = qenAvatar::_instantiateRef();
  avatar->setRoom(room.get());
  igSmartPointer<qenCharacter> character = qenCharacter::_instantiateRef();
  context->setCharacter(character.get());
  context->setControlledObj(avatar.get());
  context->setTargetObj(avatar.get());
  context->setLandmarkName("Tortuga");
  context->setReqContext(SHOP_CONTEXT);
  context->setIsAI(true);
  context->setAiState(static_cast<qenEnums::AIStateType>(2));
  context->setAiArmed(true);
  context->setBatterySelected(2, true);
  context->setBatteryUsable(4, true);
  context->setApplySkillSelfEffects(false);
  context->setApplySkillSelfResults(false);
  context->setPenaltyPaid(3.5f);
  context->getResultQualifierNameList()->append("Fast");
  context->getAdjectives()->append("cruel");
  context->setCount(5);
  context->setTaxRate(0.2f);
  context->setGoldMult(2.0f);
  context->setLaborMult(3.0f);

  context->clear();
  expectLikeANewContext(context.get());
  EXPECT_EQ(context->getBatterySelection(), selection);
}

}  // namespace ruleParametersTest
