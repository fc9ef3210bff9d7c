// Modification item types and the mod manager: costs and insurance, the equip-category check,
// lazy parsing and descriptions, avatar items, shot type numbering; and the modifier effect
// template with the owner's ModificationChange at start and finish.
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/avatar/qenSharedAttachments.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/weapons/qenCannonType.h"
#include "GameModel/skills/effects/qenModifierEffectTemplate.h"
#include "GameModel/ships/config/qenShipPattern.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "ModelBase/shared/qenObjectListener.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/skills/modifiers/ModifierTestSupport.h"
#include "tests/GameModel/items/ItemTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace modTypesTest {

class ModTypes : public ModifierTest {
 protected:
  void TearDown() override {
    qenEconomyConfig::cleanup();
    qenModManager::cleanup();
    ModifierTest::TearDown();
  }
  static igSmartPointer<qenModType> modType(const char* name, const char* category, const char* text) {
    igSmartPointer<qenModType> type = qenModType::_instantiateRef();
    type->setName(name);
    type->_stackingCategory = category;
    type->_modifierString = text;
    return type;
  }
};

TEST_F(ModTypes, ProductionCostAndInsuranceFollowLevelPermanenceAndTheMultipliers) {
  igSmartPointer<qenEconomyConfig> economy = qenEconomyConfig::_instantiateRef();
  qenEconomyConfig::initialize(economy.get());
  ASSERT_EQ(economy->getOutfittingInsuranceValue(), 10);
  ASSERT_FLOAT_EQ(economy->getGlobalOutfittingInsuranceMult(), 0.9f);

  igSmartPointer<qenModType> hull = modType("Planking", "Outfitting", "");
  EXPECT_EQ(hull->_minProductionCost, qenModType::kUnsetProductionCost);
  EXPECT_EQ(hull->getLevel(), 0);
  hull->_level = 3;
  EXPECT_EQ(hull->minProductionCost(), 30u);
  EXPECT_EQ(hull->insuranceValue(nullptr), 0u);  // not permanent
  hull->_permanent = true;
  EXPECT_EQ(hull->insuranceValue(nullptr), 27u);
  igSmartPointer<qenCharacter> character = qenCharacter::_instantiateRef();
  character->_outfittingInsuranceMult = 0.5f;
  EXPECT_EQ(hull->insuranceValue(character.get()), 14u);  // 13.5 rounds up
  hull->setMinProductionCost(1000);
  EXPECT_EQ(hull->minProductionCost(), 1000u);
  EXPECT_EQ(hull->insuranceValue(nullptr), 900u);
  character->_outfittingInsuranceMult = -2.0f;
  EXPECT_EQ(hull->insuranceValue(character.get()), 0u);
}

TEST_F(ModTypes, ASecondItemOfAFilledEquipCategoryIsRefusedButTheEquippedOneIsNot) {
  igSmartPointer<qenModType> first = modType("BronzeRam", "Outfitting", "");
  first->_equipCategory = "Ram";
  igSmartPointer<qenModType> second = modType("IronRam", "Outfitting", "");
  second->_equipCategory = "Ram";
  igSmartPointer<qenRuleParameters> params = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenContainer> hold = itemTest::usableContainer(params.get());
  igSmartPointer<qenInventoryUnit> equipped = first->createUnit(1, 0);
  igSmartPointer<qenInventoryUnit> spare = second->createUnit(1, 0);
  CContainerFlogHelper reason("test");
  ASSERT_TRUE(hold->addItem(reason, equipped.get(), 1));
  ASSERT_TRUE(hold->addItem(reason, spare.get(), 1));
  equipped->setEquipSlot(0);

  igSmartPointer<qenStringKeyDescList> messages = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<igBoolList> flags = igBoolList::_instantiateRef();
  EXPECT_EQ(second->checkUse(params.get(), spare.get(), messages.get(), flags.get()), ErrorCode::EquipCategory);
  ASSERT_EQ(messages->getCount(), 1);
  EXPECT_STREQ(messages->get(0)->getFormat(), "equip_dup_category");
  ASSERT_NE(messages->get(0)->findByName("CATEGORY"), nullptr);
  EXPECT_STREQ(messages->get(0)->findByName("CATEGORY")->getFormat(), "equipcat_Ram");
  ASSERT_EQ(flags->getCount(), 1);
  EXPECT_FALSE(flags->get(0));

  EXPECT_EQ(first->checkUse(params.get(), equipped.get(), nullptr, nullptr), ErrorCode::None);
  // Outside normal play (the shop, help documents, automatic equipping) the check is skipped.
  params->setReqContext(SHOP_CONTEXT);
  EXPECT_EQ(second->checkUse(params.get(), spare.get(), nullptr, nullptr), ErrorCode::None);
}

TEST_F(ModTypes, ModifiersAreParsedOnFirstGatheringAndABadCategoryIsReportedEachTime) {
  igSmartPointer<qenModType> sails = modType("Topsails", "Outfitting", "SpeedWind2 = 1, Ghost = 3");
  igSmartPointer<qenModifierList> gathered = qenModifierList::_instantiateRef();
  sails->collectModifiers(gathered.get());
  ASSERT_EQ(gathered->getCount(), 1);
  EXPECT_EQ(gathered->get(0), sails->getModifications()->get(0));
  EXPECT_TRUE(
      LogCapture::contains("qenModType Topsails was unable to parse modifier string SpeedWind2 = 1, Ghost = 3"));
  sails->collectModifiers(gathered.get());
  EXPECT_EQ(sails->getModifications()->getCount(), 1);  // parsed once
  EXPECT_EQ(gathered->getCount(), 2);

  igSmartPointer<qenModType> stray = modType("Stray", "Nowhere", "MaxCrew = 1");
  for (int i = 0; i < 2; ++i) stray->collectModifiers(gathered.get());
  int reports = 0;
  for (const CapturedLine& line : LogCapture::lines()) {
    if (line.severity == LogSevFatal && line.text == "qenModType Stray contains invalid stacking category Nowhere")
      ++reports;
  }
  EXPECT_EQ(reports, 2);
  igSmartPointer<qenModType> empty = modType("Plain", "Nowhere", "");
  empty->collectModifiers(gathered.get());
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(gathered->getCount(), 2);

  ASSERT_NE(sails->getExtraDesc(), nullptr);
  EXPECT_STREQ(sails->getExtraDesc()->getFormat(), "stackingPenalties");
  EXPECT_EQ(modType("Deedish", "Deed", "")->getExtraDesc(), nullptr);
}

TEST_F(ModTypes, AvatarItemsNameTheirSchoolAndGroupTemporaryItemsAsMainHand) {
  igSmartPointer<qenAvatarModType> blade = qenAvatarModType::_instantiateRef();
  blade->setName("Rapier");
  struct SchoolCase {
    qenEnums::AVATAR_WEAPON_TYPE type;
    qenEnums::AVATAR_WEAPON_SUB_TYPE subType;
    const char* key;
  };
  const std::vector<SchoolCase> cases = {
      {qenEnums::WEAPON_TYPE_SWORD, qenEnums::WEAPON_SUB_TYPE_RAPIER,
       "WEAPON_TYPE_SWORD_WEAPON_SUB_TYPE_RAPIER_school"},
      {qenEnums::WEAPON_TYPE_SWORD, qenEnums::WEAPON_SUB_TYPE_ANY, nullptr},
      {qenEnums::WEAPON_TYPE_FIST, qenEnums::WEAPON_SUB_TYPE_CUTLASS, "WEAPON_TYPE_FIST_school"},
      {qenEnums::WEAPON_TYPE_PISTOL, qenEnums::WEAPON_SUB_TYPE_RAPIER, nullptr},
  };
  for (const SchoolCase& c : cases) {
    blade->_weaponType = c.type;
    blade->_weaponSubType = c.subType;
    igSmartPointer<qenStringKeyDesc> desc = blade->getExtraDesc();
    if (c.key == nullptr) {
      EXPECT_EQ(desc, nullptr);
    } else {
      ASSERT_NE(desc, nullptr);
      EXPECT_STREQ(desc->getFormat(), c.key);
    }
  }

  igSmartPointer<qenAttachmentInfo> hilt = qenAttachmentInfo::_instantiateRef();
  igSmartPointer<qenAttachmentInfo> sheath = qenAttachmentInfo::_instantiateRef();
  blade->getAttachments(qenEnums::IN_COMBAT)->append(hilt.get());
  blade->getAttachments(qenEnums::OUT_OF_COMBAT)->append(sheath.get());
  blade->_equipLocation = qenEnums::LOC_AVATAR_TEMP;
  blade->_stackingCategory = "Effect";
  blade->_attackModifierString = "MaxCrew = 2";
  blade->initialize();
  EXPECT_EQ(hilt->_group, qenEnums::LOC_AVATAR_MAINHAND);
  EXPECT_EQ(sheath->_group, qenEnums::LOC_AVATAR_MAINHAND);
  EXPECT_EQ(blade->getAttackModifications()->getCount(), 1);

  blade->_readyAnimationSuffix = "_ready";
  blade->_combatAnimationSuffix = "_fight";
  EXPECT_STREQ(blade->getAnimationSuffix(qenEnums::IN_COMBAT), "_ready");
  EXPECT_STREQ(blade->getAnimationSuffix(qenEnums::IN_CLOSE_COMBAT), "_fight");
  EXPECT_STREQ(blade->getAnimationSuffix(qenEnums::COMBAT_STATUS_UNKNOWN), "");
  EXPECT_TRUE(LogCapture::contains("Unknown combat status -1"));
  blade->_tempSuppressOffHand = true;
  EXPECT_TRUE(blade->isSuppressed(qenEnums::LOC_AVATAR_OFFHAND));
  EXPECT_FALSE(blade->isSuppressed(qenEnums::LOC_AVATAR_MAINHAND));
  EXPECT_FALSE(blade->isSuppressed(qenEnums::LOC_HULL));
}

TEST_F(ModTypes, ShotTypesAreNumberedInCargoOrderAndMarkedNotToBeSent) {
  igSmartPointer<qenModNugget> loader = qenModNugget::_instantiateRef();
  igSmartPointer<qenNamedStaticList> cargo = qenNamedStaticList::_instantiateRef();
  const char* names[] = {"Planking", "RoundShot", "Topsails", "ChainShot"};
  for (const char* name : names) {
    igSmartPointer<qenInventoryType> type;
    if (std::string(name).find("Shot") != std::string::npos) {
      type = igSmartPointer<qenInventoryType>(igSmartPointer<qenCannonShotType>(qenCannonShotType::_instantiateRef()));
    } else {
      type = igSmartPointer<qenInventoryType>(igSmartPointer<qenModType>(qenModType::_instantiateRef()));
    }
    type->setName(name);
    cargo->append(type.get());
  }
  loader->_cargoTypes = cargo;
  loader->_containers = qenNamedStaticList::_instantiateRef();
  loader->collectShotTypes();
  ASSERT_TRUE(loader->postBuildInitFromNugget(nullptr));

  qenModManager* mods = qenModManager::getInstance();
  ASSERT_NE(mods, nullptr);
  ASSERT_EQ(mods->getShotTypeCount(), 2);
  EXPECT_STREQ(mods->getShotType(0)->getName(), "RoundShot");
  EXPECT_EQ(mods->getShotType(0)->getShotTypeId(), 0);
  EXPECT_EQ(mods->getShotType(1)->getShotTypeId(), 1);
  EXPECT_EQ(mods->getShotType(2), nullptr);
  EXPECT_EQ(mods->getShotType(-1), nullptr);
  for (int i = 0; i < cargo->getCount(); ++i) EXPECT_TRUE(cargo->get(i)->getFlag(SO_DoNotSend));
  igSmartPointer<igStringRefList> outfits = mods->getCargoTypeNames(qenModType::getClassMetaSafe());
  ASSERT_EQ(outfits->getCount(), 2);
  EXPECT_STREQ(outfits->get(1), "Topsails");
  loader->cleanup();
  EXPECT_EQ(qenModManager::getInstance(), nullptr);
}

class ModifierEffects : public ModifierTest {
 protected:
  void SetUp() override {
    ModifierTest::SetUp();
    qenGameEffectManager::init();
    owner = qenGameEffect::_instantiateRef();
    listener = qenTestEventListener::_instantiateRef();
    owner->addListener(igSmartPointer<qenObjectListener>(listener.get()));
    container = qenGameEffectContainer::_instantiateRef();
    container->setParent(igSmartPointer<qenSharedObject>(owner.get()));
  }
  void TearDown() override {
    container = nullptr;
    owner = nullptr;
    qenGameEffectManager::cleanup();
    ModifierTest::TearDown();
  }
  qenModifierEffectTemplate* addTemplate(const char* name, const char* category, const char* text) {
    igSmartPointer<qenModifierEffectTemplate> made = qenModifierEffectTemplate::_instantiateRef();
    made->setEffectType(name);
    made->setMasterEffect(false);
    made->setFinishEvent(EventKind::CloseCombatLeft);
    made->_stackingCategoryName = category;
    made->_modifierString = text;
    if (!made->init(nullptr, 0)) return nullptr;
    qenGameEffectManager::getInstance()->getEffectTemplates()->append(made.get());
    return made.get();
  }

  igSmartPointer<qenGameEffect> owner;
  igSmartPointer<qenTestEventListener> listener;
  igSmartPointer<qenGameEffectContainer> container;
};

TEST_F(ModifierEffects, EachActiveEffectContributesItsScaledModifiersAndTellsItsOwnerAtStartAndAfterFinish) {
  EXPECT_EQ(addTemplate("Haste", "Unlimited", "CargoCapacity = 10%"), nullptr);
  qenModifierEffectTemplate* haste = addTemplate("Haste3", "effect", "CargoCapacity = 10%");
  ASSERT_NE(haste, nullptr);
  EXPECT_TRUE(LogCapture::contains("Unable to find stacking category Unlimited for modifier effect template Haste"));

  listener->events.clear();
  qenGameEffect* full = container->addEffect("Haste3");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(listener->events, std::vector<Event>{EventKind::ModificationChange});
  qenGameEffect* half = container->addEffect("Haste3");
  ASSERT_NE(half, nullptr);
  half->setIntensityMult(0.5f);
  igSmartPointer<qenModifierList> gathered = qenModifierList::_instantiateRef();
  container->collectModifiers(gathered.get());
  ASSERT_EQ(gathered->getCount(), 2);
  // From the last effect to the first.
  EXPECT_EQ(gathered->get(0)->getAmount(), 5.0f);
  EXPECT_EQ(gathered->get(1), haste->getModifiers()->get(0));

  listener->events.clear();
  EXPECT_TRUE(container->removeEffectsByName("Haste3"));
  EXPECT_EQ(listener->events, (std::vector<Event>{EventKind::CloseCombatLeft, EventKind::ModificationChange,
                                                  EventKind::CloseCombatLeft, EventKind::ModificationChange}));
}

TEST_F(ModifierEffects, AnEmptyModifierTemplateStaysQuietAndDescribesItselfOnlyByItsKey) {
  qenModifierEffectTemplate* calm = addTemplate("Calm", "Effect", "");
  ASSERT_NE(calm, nullptr);
  listener->events.clear();
  ASSERT_NE(container->addEffect("Calm"), nullptr);
  EXPECT_TRUE(listener->events.empty());
  igSmartPointer<qenStringKeyDescList> lines = qenStringKeyDescList::_instantiateRef();
  EXPECT_FALSE(calm->appendUIDescription(lines.get()));
  calm->_displayKey = "effect_calm";
  EXPECT_TRUE(calm->appendUIDescription(lines.get()));
  ASSERT_EQ(lines->getCount(), 1);
  EXPECT_STREQ(lines->get(0)->getFormat(), "effect_calm");

  qenModifierEffectTemplate* storm = addTemplate("Storm", "Effect", "SpeedWind1 = -2, CargoCapacity = 5%");
  ASSERT_NE(storm, nullptr);
  lines->removeAll();
  EXPECT_TRUE(storm->appendUIDescription(lines.get()));
  ASSERT_EQ(lines->getCount(), 2);
  EXPECT_STREQ(lines->get(0)->getFormat(), "modifiers^desc_absolute_neg");
  EXPECT_STREQ(lines->get(1)->getFormat(), "modifiers^desc_relative_pos");
  EXPECT_EQ(addTemplate("Broken", "Effect", "SpeedWind1 = fast"), nullptr);
}

TEST_F(ModTypes, TheBundledCargoTypesLoadWithShotTypesInListOrderAndEveryModifierTextParses) {
  int dbId = 80;
  for (igMetaObject* meta :
       {qenContainerDescription::getClassMetaSafe(), qenCombatantDeed::getClassMetaSafe(),
        qenModType::getClassMetaSafe(), qenAvatarModType::getClassMetaSafe(), qenCannonShotType::getClassMetaSafe(),
        qenModManager::getClassMetaSafe(), qenSharedAttachments::getClassMetaSafe(),
        qenCannonShotTypeList::getClassMetaSafe(), qenSailPattern::getClassMetaSafe(),
        qenFlagPattern::getClassMetaSafe(), qenSharedIntList::getClassMetaSafe()}) {
    addClass(dbId++, meta);
  }
  igSmartPointer<qenModNugget> loader = qenModNugget::_instantiateRef();
  ASSERT_TRUE(loader->buildNuggetFromXML(nullptr)) << LogCapture::dump();
  ASSERT_TRUE(loader->postBuildInitFromNugget(nullptr));
  qenModManager* mods = qenModManager::getInstance();
  ASSERT_NE(mods, nullptr);
  EXPECT_EQ(mods->getContainers()->getCount(), 3);
  ASSERT_EQ(mods->getShotTypeCount(), 3);
  int shots = 0;
  for (int i = 0; i < mods->getCargoTypes()->getCount(); ++i) {
    qenNamedStatic* cargo = mods->getCargoTypes()->get(i);
    EXPECT_TRUE(cargo->getFlag(SO_DoNotSend)) << cargo->getName();
    if (auto* shot = qenCannonShotType::dynamicCast(cargo)) {
      EXPECT_EQ(shot->getShotTypeId(), shots);
      EXPECT_EQ(mods->getShotType(shots), shot);
      ++shots;
    }
    if (auto* outfit = qenModType::dynamicCast(cargo)) {
      igSmartPointer<qenModifierList> gathered = qenModifierList::_instantiateRef();
      outfit->collectModifiers(gathered.get());
      EXPECT_EQ(gathered->getCount() > 0, *outfit->getModifierString() != '\0') << outfit->getName();
    }
  }
  igSmartPointer<igStringRefList> sails = mods->getCargoTypeNames(qenSailPattern::getClassMetaSafe());
  ASSERT_EQ(sails->getCount(), 2);
  igSmartPointer<igStringRefList> flags = mods->getCargoTypeNames(qenFlagPattern::getClassMetaSafe());
  ASSERT_EQ(flags->getCount(), 1);
  igSmartPointer<igStringRefList> deeds = mods->getCargoTypeNames(qenCombatantDeed::getClassMetaSafe());
  EXPECT_EQ(deeds->getCount(), 4);
  igSmartPointer<igStringRefList> avatarItems = mods->getCargoTypeNames(qenAvatarModType::getClassMetaSafe());
  ASSERT_EQ(avatarItems->getCount(), 1);
  EXPECT_STREQ(avatarItems->get(0), "PracticeRapier");
  EXPECT_EQ(LogCapture::count(LogSevError) + LogCapture::count(LogSevFatal) + LogCapture::count(LogSevAssert), 0)
      << LogCapture::dump();
  loader->cleanup();
}

}  // namespace modTypesTest
