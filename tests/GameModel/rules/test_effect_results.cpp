// The effect, damage and combat-pool results: damage validation over a table of areas, types and
// actors; ship and avatar damage with and without their blocking effects; effects added with
// their scaled expiry, to the character's master effects or refused, and removed; the two kinds
// a zone server carries out.
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenEffectResults.h"
#include "GameModel/rules/qenResAdjustAvatarCombatPoolValue.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "platform/engine/core/igDataList.h"
#include "tests/GameModel/character/CharacterTestSupport.h"
#include "tests/GameModel/ships/combat/DamageTestSupport.h"
#include "tests/GameModel/world/CombatRuleTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace effectResultsTest {

template <class T>
igSmartPointer<T> made() {
  return T::_instantiateRef();
}

TEST(EffectResultsRegistration, EachClassHasItsBaseFieldsAndDefaults) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenResApplyDamage::getClassMetaSafe,
       "qenResApplyDamage",
       "qenResult",
       false,
       {"_damageAmount:igFloatMetaField", "_damageArea:igEnumMetaField", "_damageType:igEnumMetaField"}},
      {&qenResAddEffect::getClassMetaSafe,
       "qenResAddEffect",
       "qenResult",
       false,
       {"_effectName:igStringMetaField", "_durationMult:igFloatMetaField", "_intensityMult:igFloatMetaField"}},
      {&qenResRemoveEffect::getClassMetaSafe,
       "qenResRemoveEffect",
       "qenResult",
       false,
       {"_effectName:igStringMetaField"}},
      {&qenResAddHate::getClassMetaSafe,
       "qenResAddHate",
       "qenResult",
       false,
       {"_hateAmount:igFloatMetaField", "_singleRandomTarget:igBoolMetaField", "_scrambleTargets:igBoolMetaField"}},
      {&qenResSetAvatarPiece::getClassMetaSafe,
       "qenResSetAvatarPiece",
       "qenResult",
       false,
       {"_pieceList:igStringMetaField", "_temporary:igBoolMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  EXPECT_EQ(made<qenResAddEffect>()->getDurationMult(), 1.0f);
  EXPECT_EQ(made<qenResAddEffect>()->getIntensityMult(), 1.0f);
  EXPECT_EQ(made<qenResApplyDamage>()->getDamageArea(), qenEnums::DAMAGE_AREA_UNKNOWN);
  EXPECT_EQ(made<qenResApplyDamage>()->getResultType(), RES_ZONE);

  // The two server kinds never validate, so a list holding one is never applied.
  igSmartPointer<qenResAddHate> hate = made<qenResAddHate>();
  hate->setHateAmount(2.5f);
  hate->setScrambleTargets(true);
  EXPECT_EQ(hate->validate(nullptr), ErrorCode::RequirementInvalid);
  EXPECT_EQ(hate->apply(nullptr), ErrorCode::None);
  EXPECT_STREQ(hate->getDescription().c_str(),
               "Add 2.500000 hate for a specific enemy, scrambled = true, singleRandomTarget = false");
  EXPECT_EQ(made<qenResSetAvatarPiece>()->validate(nullptr), ErrorCode::RequirementInvalid);

  // A pool result names no pool until the data does.
  igSmartPointer<qenResAdjustAvatarCombatPoolValue> pool = made<qenResAdjustAvatarCombatPoolValue>();
  EXPECT_EQ(static_cast<int>(pool->getPoolType()), -1);
  EXPECT_EQ(pool->validate(nullptr), ErrorCode::InvalidArguments);
}

class EffectResults : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    setClock(100000);
    qenGameEffectManager::init();
    ship = makeDamageTestView({2}, {100, 100, 100, 100, 50, 30, 30, 30, 30});
    ship->controlType = qenEnums::ACTOR_SHIP;
    parameters = qenRuleParametersCache::createContext();
    parameters->setControlledObj(ship.get());
  }
  void TearDown() override {
    parameters = nullptr;
    ship = nullptr;
    qenGameEffectManager::cleanup();
    CharacterTest::TearDown();
  }
  igSmartPointer<qenResApplyDamage> damage(qenEnums::DamageArea area, float amount,
                                           qenEnums::DAMAGE_TYPE type = qenEnums::DAMAGE_COMBAT) {
    igSmartPointer<qenResApplyDamage> result = made<qenResApplyDamage>();
    result->setDamageArea(area);
    result->setDamageAmount(amount);
    result->setDamageType(type);
    return result;
  }
  // A template of the name; `cancelledBy` names an event that removes its effects.
  qenGameEffectTemplate* addTemplate(const char* name, float seconds, bool master, const char* cancelledBy = nullptr) {
    igSmartPointer<qenGameEffectTemplate> made = qenGameEffectTemplate::_instantiateRef();
    made->setEffectType(name);
    made->setBaseDuration(seconds);
    made->setMasterEffect(master);
    if (cancelledBy != nullptr) {
      made->_cancelEvents = igIntList::_instantiateRef();
      made->_cancelEvents->append(static_cast<int32_t>(makeStringID(cancelledBy)));
    }
    qenGameEffectManager::getInstance()->getEffectTemplates()->append(made.get());
    return made.get();
  }
  // An avatar with `life` points.
  igSmartPointer<qenAvatar> makeAvatar(float life) {
    igSmartPointer<qenAvatar> avatar = qenAvatar::_instantiateRef();
    constants = made<qenDynamicAvatarCombatConstants>();
    constants->_maxAvatarLife = life;
    qenAvatarDamageSummary::dynamicCast(avatar->getDamageSummary())->initialize(constants.get());
    return avatar;
  }

  igSmartPointer<qenDamageTestView> ship;
  igSmartPointer<qenDynamicAvatarCombatConstants> constants;
  igSmartPointer<qenRuleParameters> parameters;
};

TEST_F(EffectResults, DamageRefusesBadDataAndActorsItCannotHurt) {
  igSmartPointer<qenDamageTestView> fort = makeDamageTestView({1}, {10, 10, 10, 10, 10, 10, 10, 10, 10});
  fort->controlType = qenEnums::ACTOR_FORT;
  igSmartPointer<qenTestCombatRuleShip> openSea = qenTestCombatRuleShip::_instantiateRef();
  igSmartPointer<qenAvatar> avatar = makeAvatar(10.0f);
  struct Case {
    const char* name;
    qenEnums::DamageArea area;
    float amount;
    qenEnums::DAMAGE_TYPE type;
    qenControlledZoneObject* actor;
    Error expected;
  };
  const Case cases[] = {
      {"ship hull", qenEnums::DAMAGE_AREA_HULL_PORT, 5, qenEnums::DAMAGE_FIRE, ship.get(), ErrorCode::None},
      {"no amount", qenEnums::DAMAGE_AREA_HULL_PORT, 0, qenEnums::DAMAGE_FIRE, ship.get(), ErrorCode::ResultInvalid},
      {"negative", qenEnums::DAMAGE_AREA_HULL_PORT, -5, qenEnums::DAMAGE_FIRE, ship.get(), ErrorCode::ResultInvalid},
      {"no area", qenEnums::DAMAGE_AREA_UNKNOWN, 5, qenEnums::DAMAGE_FIRE, ship.get(), ErrorCode::ResultInvalid},
      {"all batteries", qenEnums::DAMAGE_AREA_BATTERIES, 5, qenEnums::DAMAGE_FIRE, ship.get(),
       ErrorCode::ResultInvalid},
      {"one battery", qenEnums::DAMAGE_AREA_BATTERY_1, 5, qenEnums::DAMAGE_FIRE, ship.get(), ErrorCode::None},
      {"last battery", qenEnums::DAMAGE_AREA_BATTERY_11, 5, qenEnums::DAMAGE_FIRE, ship.get(), ErrorCode::None},
      {"no type", qenEnums::DAMAGE_AREA_HULL_PORT, 5, qenEnums::DAMAGE_TYPE_UNKNOWN, ship.get(),
       ErrorCode::ResultInvalid},
      {"bad data before no actor", qenEnums::DAMAGE_AREA_BATTERIES, 5, qenEnums::DAMAGE_FIRE, nullptr,
       ErrorCode::ResultInvalid},
      {"no actor", qenEnums::DAMAGE_AREA_HULL_PORT, 5, qenEnums::DAMAGE_FIRE, nullptr, ErrorCode::NoControlledObject},
      {"fort", qenEnums::DAMAGE_AREA_STRUCTURE, 5, qenEnums::DAMAGE_COMBAT, fort.get(), ErrorCode::None},
      {"avatar", qenEnums::DAMAGE_AREA_AVATAR_LIFE, 5, qenEnums::DAMAGE_COMBAT, avatar.get(), ErrorCode::None},
      {"sailing map", qenEnums::DAMAGE_AREA_STRUCTURE, 5, qenEnums::DAMAGE_COMBAT, openSea.get(),
       ErrorCode::WrongControlType},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    parameters->setControlledObj(c.actor);
    EXPECT_EQ(damage(c.area, c.amount, c.type)->validate(parameters.get()), c.expected);
  }
  EXPECT_STREQ(damage(qenEnums::DAMAGE_AREA_STRUCTURE, 12.5f, qenEnums::DAMAGE_FIRE)->getDescription().c_str(),
               "Apply 12.50 DAMAGE_FIRE damage to the DAMAGE_AREA_STRUCTURE");

  // Applied to what it cannot hurt, it only logs.
  parameters->setControlledObj(openSea.get());
  EXPECT_EQ(damage(qenEnums::DAMAGE_AREA_STRUCTURE, 5)->apply(parameters.get()), ErrorCode::None);
  EXPECT_TRUE(log.contains("Invalid control type ACTOR_SAILINGMAP in qenResApplyDamage::apply"));
}

TEST_F(EffectResults, ShipDamageIsRecordedAndDoomsOnlyThroughTheStructure) {
  struct Case {
    const char* name;
    qenEnums::DamageArea area;
    float amount;
    bool blocked;
    float structureAfter;
    bool doomed;
  };
  const Case cases[] = {
      {"structure hit", qenEnums::DAMAGE_AREA_STRUCTURE, 20, false, 30, false},
      {"structure destroyed", qenEnums::DAMAGE_AREA_STRUCTURE, 80, false, 0, true},
      {"structure kept by a block", qenEnums::DAMAGE_AREA_STRUCTURE, 80, true, 1, false},
      {"hull", qenEnums::DAMAGE_AREA_HULL_BOW, 20, false, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ship = makeDamageTestView({2}, {100, 100, 100, 100, 50, 30, 30, 30, 30});
    ship->controlType = qenEnums::ACTOR_SHIP;
    if (c.blocked) addDamageTestBlock(ship.get(), "DestroyStructure");
    parameters->setControlledObj(ship.get());
    igSmartPointer<qenResApplyDamage> result = damage(c.area, c.amount);
    ASSERT_EQ(result->validate(parameters.get()), ErrorCode::None);
    EXPECT_EQ(result->apply(parameters.get()), ErrorCode::None);
    EXPECT_FLOAT_EQ(ship->getIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE, 0), c.structureAfter);
    EXPECT_EQ(ship->isDoomed(), c.doomed);
    const qenDamageEntryList* history = ship->summary->getStructureDamageHistory();
    ASSERT_EQ(history->getCount(), 1) << "every area's damage enters the structure history";
    EXPECT_EQ(history->get(0)->getSourceID(), int64_t{100000000000}) << "stamped with the global time";
  }
}

TEST_F(EffectResults, CrewDamageRecordsTheCrewLostAndNeverDooms) {
  ship->summary->setIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE, 0, 0.0f);
  const float crewBefore = ship->getIntegrity(qenEnums::DAMAGE_AREA_CREW, 0);
  ASSERT_GT(crewBefore, 10.0f);
  EXPECT_EQ(damage(qenEnums::DAMAGE_AREA_CREW, 7)->apply(parameters.get()), ErrorCode::None);
  const float lost = crewBefore - ship->getIntegrity(qenEnums::DAMAGE_AREA_CREW, 0);
  EXPECT_GT(lost, 0.0f);
  const qenDamageEntryList* history = ship->summary->getStructureDamageHistory();
  ASSERT_EQ(history->getCount(), 1);
  EXPECT_FLOAT_EQ(history->get(0)->getAmount(), lost);
  EXPECT_FALSE(ship->isDoomed()) << "a wrecked structure is not tested on a crew hit";
}

TEST_F(EffectResults, AvatarDamageCancelsDamageEffectsAndKillsUnlessBlocked) {
  addTemplate("Bandaged", 0.0f, false, "AvatarDamage");
  igSmartPointer<qenBlockingEffectTemplate> undying = qenBlockingEffectTemplate::_instantiateRef();
  undying->setEffectType("Undying");
  undying->setBlockType("KillAvatar");
  qenGameEffectManager::getInstance()->getEffectTemplates()->append(undying.get());
  struct Case {
    const char* name;
    float life;
    qenEnums::DamageArea area;
    float amount;
    bool blocked;
    float lifeAfter;
    bool dead, bandaged;
  };
  const Case cases[] = {
      {"a wound", 50, qenEnums::DAMAGE_AREA_AVATAR_LIFE, 20, false, 30, false, false},
      {"a death", 50, qenEnums::DAMAGE_AREA_AVATAR_LIFE, 60, false, 0, true, false},
      {"a death blocked", 50, qenEnums::DAMAGE_AREA_AVATAR_LIFE, 60, true, 1, false, false},
      {"nothing left to take", 0, qenEnums::DAMAGE_AREA_AVATAR_LIFE, 5, false, 0, true, true},
      {"nothing left, blocked", 0, qenEnums::DAMAGE_AREA_AVATAR_LIFE, 5, true, 1, false, true},
      {"an area no avatar has", 50, qenEnums::DAMAGE_AREA_HULL_PORT, 60, false, 50, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenAvatar> avatar = makeAvatar(50.0f);
    avatar->getDamageSummary()->setIntegrity(qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0, c.life);
    ASSERT_NE(avatar->addEffect("Bandaged"), nullptr);
    if (c.blocked) ASSERT_NE(avatar->addEffect("Undying"), nullptr);
    parameters->setControlledObj(avatar.get());
    igSmartPointer<qenResApplyDamage> result = damage(c.area, c.amount);
    ASSERT_EQ(result->validate(parameters.get()), ErrorCode::None);
    EXPECT_EQ(result->apply(parameters.get()), ErrorCode::None);
    EXPECT_FLOAT_EQ(avatar->getDamageSummary()->getIntegrity(qenEnums::DAMAGE_AREA_AVATAR_LIFE, 0), c.lifeAfter);
    EXPECT_EQ(avatar->isDead(), c.dead);
    EXPECT_EQ(avatar->getEffectContainer()->findEffect("Bandaged") != nullptr, c.bandaged);
    parameters->setControlledObj(nullptr);
  }
}

TEST_F(EffectResults, AddedEffectsExpireByTheirScaledDurationOrGoToTheCharacter) {
  addTemplate("Storm", 30.0f, false);
  addTemplate("Blessing", 0.0f, true);
  igSmartPointer<qenResAddEffect> add = made<qenResAddEffect>();
  EXPECT_EQ(add->validate(parameters.get()), ErrorCode::RequirementInvalid) << "no name";
  add->setEffectName("Storm");
  add->setDurationMult(2.0f);
  add->setIntensityMult(0.5f);
  ASSERT_EQ(add->validate(parameters.get()), ErrorCode::None);
  EXPECT_EQ(add->apply(parameters.get()), ErrorCode::None);
  ASSERT_EQ(ship->getEffectContainer()->getCount(), 1);
  const qenGameEffect* storm = ship->getEffectContainer()->get(0);
  EXPECT_FLOAT_EQ(storm->getExpireTargetShared(), 160.0f);
  EXPECT_FLOAT_EQ(storm->getIntensityMult(), 0.5f);
  EXPECT_STREQ(add->getDescription().c_str(), "Add effect: Storm");

  igSmartPointer<qenResRemoveEffect> remove = made<qenResRemoveEffect>();
  EXPECT_EQ(remove->validate(parameters.get()), ErrorCode::RequirementInvalid) << "no name";
  remove->setEffectName("Storm");
  ASSERT_EQ(remove->validate(parameters.get()), ErrorCode::None);
  EXPECT_EQ(remove->apply(parameters.get()), ErrorCode::None);
  EXPECT_EQ(ship->getEffectContainer()->getCount(), 0);
  EXPECT_STREQ(remove->getDescription().c_str(), "Remove effect: Storm");

  // Without an actor only a master effect has somewhere to go: the character's.
  igSmartPointer<qenCharacter> captain = makeCharacter();
  parameters->setControlledObj(nullptr);
  EXPECT_EQ(remove->validate(parameters.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(add->validate(parameters.get()), ErrorCode::RequirementInvalid) << "nobody to receive it";
  parameters->setCharacter(captain.get());
  ASSERT_EQ(add->validate(parameters.get()), ErrorCode::None);
  EXPECT_EQ(add->apply(parameters.get()), ErrorCode::Generic);
  EXPECT_TRUE(log.contains("Can not add effect Storm because it is not a master effect!"));
  add->setEffectName("Blessing");
  EXPECT_EQ(add->apply(parameters.get()), ErrorCode::None);
  ASSERT_EQ(captain->getMasterEffects()->getCount(), 1);
  EXPECT_STREQ(captain->getMasterEffects()->get(0)->getEffectName(), "Blessing");

  // A name no template has, with no generic encounter effect either, makes nothing.
  add->setEffectName("Nowhere");
  EXPECT_EQ(add->apply(parameters.get()), ErrorCode::Generic);
  parameters->setCharacter(nullptr);
}

}  // namespace effectResultsTest
