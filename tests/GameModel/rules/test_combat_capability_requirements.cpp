// Requirements on what the acting ship or avatar can do in combat: firing with and without a
// vessel and its per-cause keys, capture errors in their order, taking command, surrender,
// boarding counts, defensive manoeuvres, effects in shop and help contexts, and weapons.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/rules/qenCombatCapabilityRequirements.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "tests/GameModel/character/CharacterTestSupport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"
#include "tests/GameModel/world/ShipRuleTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace combatCapabilityRequirementsTest {

template <class T>
igSmartPointer<T> made() {
  return T::_instantiateRef();
}

TEST(CombatCapabilityRegistration, EachClassHasItsBaseFieldsAndDefaults) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenReqCanFire::getClassMetaSafe,
       "qenReqCanFire",
       "qenRequirement",
       false,
       {"_gunStyle:igEnumMetaField", "_aimTarget:igEnumMetaField", "_cannonState:igEnumMetaField",
        "_navAttack:igBoolMetaField"}},
      {&qenReqCanCapture::getClassMetaSafe, "qenReqCanCapture", "qenRequirement", false, {}},
      {&qenReqCanSeizeShipAsDeed::getClassMetaSafe, "qenReqCanSeizeShipAsDeed", "qenReqCanCapture", false, {}},
      {&qenReqCanTakeCommandOfShip::getClassMetaSafe, "qenReqCanTakeCommandOfShip", "qenReqCanCapture", false, {}},
      {&qenReqCanSurrender::getClassMetaSafe, "qenReqCanSurrender", "qenRequirement", false, {}},
      {&qenReqCombatantValid::getClassMetaSafe,
       "qenReqCombatantValid",
       "qenRequirement",
       false,
       {"_deedName:igStringMetaField"}},
      {&qenReqBoardingWaves::getClassMetaSafe,
       "qenReqBoardingWaves",
       "qenNumericRequirement",
       false,
       {"_waveCount:igIntMetaField"}},
      {&qenReqCurrentBoarders::getClassMetaSafe,
       "qenReqCurrentBoarders",
       "qenNumericRequirement",
       false,
       {"_boarderCount:igIntMetaField"}},
      {&qenReqACDefensiveStatus::getClassMetaSafe,
       "qenReqACDefensiveStatus",
       "qenRequirement",
       false,
       {"_maneuverResultType:igEnumMetaField", "_maxElapsedTime:igFloatMetaField"}},
      {&qenReqEffect::getClassMetaSafe, "qenReqEffect", "qenRequirement", false, {"_effectName:igStringMetaField"}},
      {&qenReqTargetEffect::getClassMetaSafe, "qenReqTargetEffect", "qenReqEffect", false, {}},
      {&qenReqWeaponEquipped::getClassMetaSafe,
       "qenReqWeaponEquipped",
       "qenRequirement",
       false,
       {"_weaponLocation:igEnumMetaField", "_weaponType:igEnumMetaField", "_weaponSubType:igEnumMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  igSmartPointer<qenReqCanFire> fire = made<qenReqCanFire>();
  EXPECT_EQ(fire->getAimTarget(), qenEnums::AIMLESS);
  EXPECT_EQ(fire->getCannonState(), qenEnums::CANNON_RELOAD_ALL);
  EXPECT_EQ(fire->getDisplaySetting(), REQ_FAILURE_DISPLAY);
  const std::vector<igSmartPointer<qenRequirement>> failureShownKinds = {
      made<qenReqCanCapture>().get(), made<qenReqCanSeizeShipAsDeed>().get(), made<qenReqCanTakeCommandOfShip>().get(),
      made<qenReqCanSurrender>().get(), made<qenReqWeaponEquipped>().get()};
  for (const igSmartPointer<qenRequirement>& failureShown : failureShownKinds)
    EXPECT_EQ(failureShown->getDisplaySetting(), REQ_FAILURE_DISPLAY) << failureShown->getMeta()->getName();
  EXPECT_EQ(made<qenReqBoardingWaves>()->getOperation(), OP_UNKNOWN);
  EXPECT_EQ(made<qenReqACDefensiveStatus>()->getMaxElapsedTime(), 4.0f);
  EXPECT_EQ(made<qenReqWeaponEquipped>()->getWeaponType(), qenEnums::WEAPON_TYPE_ANY);
  EXPECT_EQ(made<qenReqWeaponEquipped>()->getWeaponSubType(), qenEnums::WEAPON_SUB_TYPE_ANY);
  EXPECT_EQ(made<qenReqEffect>()->getRequirementType(), REQ_ZONE);
}

class CombatCapability : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    ship = qenTestRuleVessel::_instantiateRef();
    prize = qenTestRuleVessel::_instantiateRef();
    captain = makeCharacter();
    parameters = qenRuleParametersCache::createContext();
    parameters->setCharacter(captain.get());
    parameters->setControlledObj(ship.get());
  }
  void TearDown() override {
    parameters = nullptr;
    captain = nullptr;
    ship = nullptr;
    prize = nullptr;
    CharacterTest::TearDown();
  }
  // An effect of that name which blocks `blockType` ("" for none), known to the effect manager;
  // a targeted one blocks only towards the target its effects name.
  static void addEffectTemplate(const char* name, const char* blockType, bool targeted = false) {
    igSmartPointer<qenBlockingEffectTemplate> effect = qenBlockingEffectTemplate::_instantiateRef();
    effect->setEffectType(name);
    effect->setMasterEffect(false);
    effect->setIsTargetType(targeted);
    if (blockType[0] != '\0') effect->setBlockType(blockType);
    qenGameEffectManager::getInstance()->getEffectTemplates()->append(effect.get());
  }

  igSmartPointer<qenTestRuleVessel> ship;
  igSmartPointer<qenTestRuleVessel> prize;
  igSmartPointer<qenCharacter> captain;
  igSmartPointer<qenRuleParameters> parameters;
};

TEST_F(CombatCapability, FiringNeedsAVesselAndExplainsEachCauseByItsOwnKey) {
  igSmartPointer<qenReqCanFire> fire = qenReqCanFire::_instantiateRef();
  fire->setAimTarget(qenEnums::AIM_HULL);
  EXPECT_EQ(fire->validateAndTest(parameters.get()), ErrorCode::AimNoTarget) << "a vessel without a target";
  fire->setNavAttack(true);
  EXPECT_EQ(fire->validateAndTest(parameters.get()), ErrorCode::AimNoTarget) << "not on the sailing map";
  igSmartPointer<qenTestRuleActor> avatar = qenTestRuleActor::_instantiateRef();
  parameters->setControlledObj(avatar.get());
  EXPECT_EQ(fire->validate(parameters.get()), ErrorCode::None);
  EXPECT_EQ(fire->validateAndTest(parameters.get()), ErrorCode::WrongControlType);

  // The key names the cause; the display key and the actor stay out of it.
  fire->setDisplayKey("ignored");
  const struct {
    Error cause;
    const char* key;
  } causes[] = {{ErrorCode::AimOutOfRange, "requirements^qenReqCanFire_AimOutOfRange"},
                {ErrorCode::AimUnloaded, "requirements^qenReqCanFire_AimUnloaded"},
                {ErrorCode::WrongControlType, "requirements^qenReqCanFire_WrongControlType"}};
  for (const auto& c : causes) {
    igSmartPointer<qenStringKeyDesc> text = fire->getLocalizedDescription(parameters.get(), c.cause, "prefix");
    EXPECT_EQ(ruleText(text->getFormat()), c.key);
    ASSERT_EQ(text->getCount(), 1) << "the aim point only";
    EXPECT_EQ(ruleText(text->get(0)->getName()), "AIM_TARGET");
    EXPECT_EQ(ruleText(text->get(0)->getFormat()), "AIM_HULL");
    EXPECT_TRUE(text->get(0)->getIsKey());
  }
  EXPECT_STREQ(fire->getDescriptionInternal().c_str(), "Can player fire any of the selected guns at the target");
  fire->setGunStyle(qenEnums::SWIVEL);
  EXPECT_STREQ(fire->getDescriptionInternal().c_str(),
               "Can player fire any selected guns of type SWIVEL at the target");
}

TEST_F(CombatCapability, CaptureErrorsComeInTheirOrderAndTakingCommandAddsLevelThenGarage) {
  qenGameEffectManager::init();
  addEffectTemplate("Resisting", "CaptureResistant");
  addEffectTemplate("SidesWith", "SameSideCapture", true);
  igSmartPointer<qenReqCanCapture> capture = qenReqCanCapture::_instantiateRef();
  igSmartPointer<qenReqCanSeizeShipAsDeed> seize = qenReqCanSeizeShipAsDeed::_instantiateRef();
  igSmartPointer<qenReqCanTakeCommandOfShip> command = qenReqCanTakeCommandOfShip::_instantiateRef();
  igSmartPointer<qenTestRuleActor> avatar = qenTestRuleActor::_instantiateRef();
  igSmartPointer<qenCombatantDeed> deed = qenCombatantDeed::_instantiateRef();

  const std::vector<std::pair<std::function<void()>, Error>> steps = {
      {[&] { parameters->setControlledObj(avatar.get()); }, ErrorCode::ShipNotOwned},
      {[&] { parameters->setControlledObj(ship.get()); }, ErrorCode::AimNoTarget},
      {[&] { parameters->setTargetObj(prize.get()); }, ErrorCode::ShipCaptureRestricted},
      {[&] { prize->setDeed(deed.get()); }, ErrorCode::ShipCaptureRestricted},
      {[&] { deed->_captureDeedExists = true; }, ErrorCode::None},
      {[&] {
         prize->initEffectContainer();
         qenGameEffect* block = prize->getEffectContainer()->addEffect("SidesWith");
         ASSERT_NE(qenBlockingEffect::dynamicCast(block), nullptr);
         qenBlockingEffect::dynamicCast(block)->setTargetID(7);
       },
       ErrorCode::None},
      {[&] { ship->side = 7; }, ErrorCode::WrongSide},
      {[&] { prize->getEffectContainer()->removeEffectsByName("SidesWith"); }, ErrorCode::None},
      {[&] { ASSERT_NE(prize->getEffectContainer()->addEffect("Resisting"), nullptr); }, ErrorCode::AlreadyCaptured},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "step " << i);
    steps[i].first();
    EXPECT_EQ(capture->validateAndTest(parameters.get()), steps[i].second);
    EXPECT_EQ(seize->validateAndTest(parameters.get()), steps[i].second);
    if (steps[i].second != ErrorCode::None)
      EXPECT_EQ(command->validateAndTest(parameters.get()), steps[i].second) << "capture errors first";
  }
  prize->getEffectContainer()->removeEffectsByName("Resisting");
  ASSERT_EQ(capture->validateAndTest(parameters.get()), ErrorCode::None);

  // A level shortfall is reported before a full garage.
  deed->_level = captain->getLevel() + 1;
  captain->getGarage()->setSlotCount(0);
  EXPECT_EQ(command->validateAndTest(parameters.get()), ErrorCode::LevelTooLow);
  deed->_level = captain->getLevel();
  EXPECT_EQ(command->validateAndTest(parameters.get()), ErrorCode::GarageFull);
  captain->getGarage()->setSlotCount(1);
  EXPECT_EQ(command->validateAndTest(parameters.get()), ErrorCode::None);

  parameters->setCharacter(nullptr);
  EXPECT_EQ(capture->validateAndTest(parameters.get()), ErrorCode::NoCharacter);
  EXPECT_EQ(command->test(parameters.get()), ErrorCode::NoCharacter) << "tested without its validation";

  // Each class explains a failure under its own name, without arguments.
  igSmartPointer<qenStringKeyDesc> text =
      command->getLocalizedDescription(parameters.get(), ErrorCode::GarageFull, "prefix");
  EXPECT_EQ(ruleText(text->getFormat()), "requirements^qenReqCanTakeCommandOfShip_GarageFull");
  EXPECT_EQ(text->getCount(), 0);
  text = seize->getLocalizedDescription(parameters.get(), ErrorCode::WrongSide, "prefix");
  EXPECT_EQ(ruleText(text->getFormat()), "requirements^qenReqCanSeizeShipAsDeed_WrongSide");
  qenGameEffectManager::cleanup();
}

TEST_F(CombatCapability, SurrenderNeedsACaptainedTargetAndNoBlockEitherWay) {
  igSmartPointer<qenReqCanSurrender> surrender = qenReqCanSurrender::_instantiateRef();
  EXPECT_EQ(surrender->validateAndTest(parameters.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(surrender->test(parameters.get()), ErrorCode::RequirementInvalid) << "tested without its validation";
  parameters->setTargetObj(prize.get());
  EXPECT_EQ(surrender->validateAndTest(parameters.get()), ErrorCode::TargetMustBeEnemy);
  igSmartPointer<qenCaptainInfo> enemy = qenCaptainInfo::_instantiateRef();
  prize->setCaptainInfo(enemy.get());
  EXPECT_EQ(surrender->validateAndTest(parameters.get()), ErrorCode::None);
  prize->blockSurrender(ship.get(), 60.0f, qenEnums::SURRENDER_OFFER_50_PERCENT);
  EXPECT_EQ(surrender->validateAndTest(parameters.get()), ErrorCode::SurrenderBlocked) << "an offer is pending";
  prize->unblockSurrender(ship.get());
  ship->blockSurrender(prize.get(), 60.0f, qenEnums::SURRENDER_OFFER_UNKNOWN);
  EXPECT_EQ(surrender->validateAndTest(parameters.get()), ErrorCode::SurrenderBlocked) << "the actor refuses";
}

TEST_F(CombatCapability, BoardingIsCountedByTheServersSoItMeasuresNothingHere) {
  igSmartPointer<qenReqBoardingWaves> waves = qenReqBoardingWaves::_instantiateRef();
  igSmartPointer<qenReqCurrentBoarders> boarders = qenReqCurrentBoarders::_instantiateRef();
  const struct {
    OPERATION operation;
    int32_t count;
    bool holds;
  } cases[] = {{OP_EQUALS, 0, true}, {OP_GREATER, 0, false}, {OP_GREATER, 3, false}, {OP_LESS, 1, true}};
  for (const auto& c : cases) {
    waves->setOperation(c.operation);
    waves->setWaveCount(c.count);
    boarders->setOperation(c.operation);
    boarders->setBoarderCount(c.count);
    EXPECT_EQ(waves->validateAndTest(parameters.get()),
              c.holds ? Error(ErrorCode::None) : Error(ErrorCode::WrongBoardingWaveCount));
    EXPECT_EQ(boarders->validateAndTest(parameters.get()),
              c.holds ? Error(ErrorCode::None) : Error(ErrorCode::Generic));
  }
  waves->setWaveCount(-1);
  boarders->setBoarderCount(-1);
  EXPECT_EQ(waves->validateAndTest(parameters.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(boarders->validateAndTest(parameters.get()), ErrorCode::RequirementInvalid);
  EXPECT_STREQ(waves->getDescriptionInternal().c_str(), "boarding waves < -1");
  EXPECT_STREQ(boarders->getDescriptionInternal().c_str(), "boarder count < -1");
}

TEST_F(CombatCapability, DefensiveManoeuvreCountsWithinItsTimeAndNeverIsExpired) {
  igSmartPointer<qenReqACDefensiveStatus> status = qenReqACDefensiveStatus::_instantiateRef();
  EXPECT_EQ(status->validate(parameters.get()), ErrorCode::RequirementInvalid) << "no manoeuvre named";
  status->setManeuverResultType(qenEnums::MANEUVER_RESULT_PARRY);
  status->setMaxElapsedTime(0.0f);
  EXPECT_EQ(status->validate(parameters.get()), ErrorCode::RequirementInvalid);
  status->setMaxElapsedTime(2.0f);
  EXPECT_EQ(status->validate(parameters.get()), ErrorCode::None);
  EXPECT_EQ(status->testInternal(parameters.get(), 100.0), ErrorCode::NoAvatar);

  igSmartPointer<qenAvatar> avatar = qenAvatar::_instantiateRef();
  parameters->setAvatar(avatar.get());
  EXPECT_EQ(status->testInternal(parameters.get(), 100.0), ErrorCode::ManeuverResultExpired) << "never happened";
  avatar->setDefensiveManeuverTime(qenEnums::MANEUVER_RESULT_PARRY, 98.0);
  EXPECT_EQ(status->testInternal(parameters.get(), 100.0), ErrorCode::None) << "at the limit";
  EXPECT_EQ(status->testInternal(parameters.get(), 100.25), ErrorCode::ManeuverResultExpired);
  avatar->setDefensiveManeuverTime(qenEnums::MANEUVER_RESULT_DODGE, 99.0);
  EXPECT_EQ(status->testInternal(parameters.get(), 100.25), ErrorCode::ManeuverResultExpired) << "another result";
  parameters->setAvatar(nullptr);
}

TEST_F(CombatCapability, EffectsPassInShopsAndHelpPagesWhetherNegatedOrNot) {
  qenGameEffectManager::init();
  addEffectTemplate("Haste", "");
  igSmartPointer<qenReqEffect> effect = qenReqEffect::_instantiateRef();
  igSmartPointer<qenReqTargetEffect> targetEffect = qenReqTargetEffect::_instantiateRef();
  EXPECT_EQ(effect->validate(parameters.get()), ErrorCode::RequirementInvalid) << "no effect named";
  EXPECT_EQ(targetEffect->validate(parameters.get()), ErrorCode::RequirementInvalid);
  effect->setEffectName("Haste");
  targetEffect->setEffectName("Haste");

  EXPECT_EQ(effect->validateAndTest(parameters.get()), ErrorCode::MissingEffect);
  EXPECT_EQ(targetEffect->validateAndTest(parameters.get()), ErrorCode::AimNoTarget);
  igSmartPointer<qenTestZoneObject> scenery = qenTestZoneObject::_instantiateRef();
  parameters->setTargetObj(scenery.get());
  EXPECT_EQ(targetEffect->validateAndTest(parameters.get()), ErrorCode::AimInvalidTarget);
  parameters->setTargetObj(prize.get());
  EXPECT_EQ(targetEffect->validateAndTest(parameters.get()), ErrorCode::TargetMissingEffect);
  prize->initEffectContainer();
  ASSERT_NE(ship->getEffectContainer()->addEffect("Haste"), nullptr);
  ASSERT_NE(prize->getEffectContainer()->addEffect("Haste"), nullptr);
  EXPECT_EQ(effect->validateAndTest(parameters.get()), ErrorCode::None);
  EXPECT_EQ(targetEffect->validateAndTest(parameters.get()), ErrorCode::None);
  effect->setNegated(true);
  targetEffect->setNegated(true);
  EXPECT_EQ(effect->validateAndTest(parameters.get()), ErrorCode::ProhibitedEffect);
  EXPECT_EQ(targetEffect->validateAndTest(parameters.get()), ErrorCode::TargetProhibitedEffect);

  ship->getEffectContainer()->removeEffectsByName("Haste");
  prize->getEffectContainer()->removeEffectsByName("Haste");
  for (REQ_CONTEXT browsing : {SHOP_CONTEXT, HELPDOC_CONTEXT}) {
    SCOPED_TRACE(browsing);
    parameters->setReqContext(browsing);
    for (bool negated : {false, true}) {
      effect->setNegated(negated);
      targetEffect->setNegated(negated);
      EXPECT_EQ(effect->validateAndTest(parameters.get()), ErrorCode::None) << negated;
      EXPECT_EQ(targetEffect->validateAndTest(parameters.get()),
                negated ? Error(ErrorCode::None) : Error(ErrorCode::TargetMissingEffect));
    }
  }
  igSmartPointer<qenStringKeyDesc> text = qenStringKeyDesc::_instantiateRef();
  targetEffect->addLocalizedArgs(text.get(), parameters.get());
  ASSERT_EQ(text->getCount(), 1);
  EXPECT_EQ(ruleText(text->get(0)->getName()), "EFFECTNAME");
  EXPECT_EQ(ruleText(text->get(0)->getFormat()), "effects^effectName_Haste");
  EXPECT_STREQ(effect->getDescription().c_str(), "NOT Has effect: Haste");
  EXPECT_STREQ(targetEffect->getDescriptionInternal().c_str(), "Target has effect: Haste");
  qenGameEffectManager::cleanup();
}

TEST_F(CombatCapability, WeaponsAreLookedForAtAnAvatarWeaponLocation) {
  igSmartPointer<qenReqWeaponEquipped> weapon = qenReqWeaponEquipped::_instantiateRef();
  EXPECT_EQ(weapon->validate(parameters.get()), ErrorCode::InvalidArguments) << "no location";
  weapon->setWeaponLocation(qenEnums::LOC_GUNS);
  EXPECT_EQ(weapon->validate(parameters.get()), ErrorCode::InvalidArguments) << "not an avatar's";
  weapon->setWeaponLocation(qenEnums::LOC_AVATAR_OFFHAND);
  EXPECT_EQ(weapon->validateAndTest(parameters.get()), ErrorCode::NoWeaponEquipped) << "any weapon, none held";
  weapon->setWeaponType(qenEnums::WEAPON_TYPE_NONE);
  EXPECT_EQ(weapon->validateAndTest(parameters.get()), ErrorCode::None) << "an empty hand asked for";
  parameters->setCharacter(nullptr);
  EXPECT_EQ(weapon->validate(parameters.get()), ErrorCode::NoCharacter);
  EXPECT_EQ(weapon->test(parameters.get()), ErrorCode::NoCharacter) << "tested without its validation";

  igSmartPointer<qenReqCombatantValid> valid = qenReqCombatantValid::_instantiateRef();
  EXPECT_EQ(valid->validateAndTest(parameters.get()), ErrorCode::RequirementInvalid);
  valid->setDeedName("Sloop");
  EXPECT_EQ(valid->validateAndTest(parameters.get()), ErrorCode::RequirementInvalid) << "no character";
  EXPECT_STREQ(valid->getDescriptionInternal().c_str(), "Sloop is a deed for a valid combatant");
}

}  // namespace combatCapabilityRequirementsTest
