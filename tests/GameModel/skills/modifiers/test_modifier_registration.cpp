// Every class of the attributes, modifiers and modification types: base, abstract flag and
// declared fields in order.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/skills/effects/qenModifierEffectTemplate.h"
#include "GameModel/skills/modifiers/qenAttributeManager.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "GameModel/skills/modifiers/qenModifier.h"
#include "GameModel/skills/modifiers/qenModifierParams.h"
#include "GameModel/skills/modifiers/qenModifierParsers.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(ModifierRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::string obj = ":igObjectRefMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenStackingCategory::getClassMetaSafe,
       "qenStackingCategory",
       "igObject",
       true,
       {"_categoryName:igStringMetaField", "_categoryId:igIntMetaField"}},
      {&qenUnlimitedStackingCategory::getClassMetaSafe,
       "qenUnlimitedStackingCategory",
       "qenStackingCategory",
       false,
       {}},
      {&qenGreatestStackingCategory::getClassMetaSafe, "qenGreatestStackingCategory", "qenStackingCategory", false, {}},
      {&qenAccumulatedStackingCategory::getClassMetaSafe,
       "qenAccumulatedStackingCategory",
       "qenGreatestStackingCategory",
       false,
       {}},
      {&qenDiminishingStackingCategory::getClassMetaSafe,
       "qenDiminishingStackingCategory",
       "qenStackingCategory",
       false,
       {"_diminishingModifier:igFloatMetaField"}},
      {&qenStackingCategoryList::getClassMetaSafe, "qenStackingCategoryList", "igObjectList", false, {}},
      {&qenAttributeStack::getClassMetaSafe,
       "qenAttributeStack",
       "igObject",
       false,
       {"_valueAbsolute:igFloatMetaField", "_valueRelative:igFloatMetaField", "_countAbsolute:igIntMetaField",
        "_countRelative:igIntMetaField", "_sortedAbsoluteNegative" + obj, "_sortedAbsolutePositive" + obj,
        "_sortedRelativeNegative" + obj, "_sortedRelativePositive" + obj}},
      {&qenAttributeStackList::getClassMetaSafe, "qenAttributeStackList", "igObjectList", false, {}},
      {&qenAttributeBalancedObject::getClassMetaSafe,
       "qenAttributeBalancedObject",
       "igNamedObject",
       false,
       {"_characteristicModsRel:igFloatArrayMetaField", "_characteristicModsAbs:igFloatArrayMetaField"}},
      {&qenAttributeMapEntry::getClassMetaSafe,
       "qenAttributeMapEntry",
       "qenAttributeBalancedObject",
       false,
       {"_attributeId:igIntMetaField", "_sourceObjectType:igEnumMetaField", "_sourceFieldName:igStringMetaField",
        "_destObjectType:igEnumMetaField", "_destFieldName:igStringMetaField", "_convertType:igEnumMetaField",
        "_bestMultiplier:igFloatMetaField", "_worstMultiplier:igFloatMetaField", "_absoluteMin:igFloatMetaField",
        "_absoluteMax:igFloatMetaField", "_absoluteMinWorld:igFloatMetaField", "_absoluteMaxWorld:igFloatMetaField",
        "_warnOnInoperativeRelativeMod:igBoolMetaField", "_sourceField" + obj, "_destField" + obj, "_stacks" + obj}},
      {&qenFloatAttributeMapEntry::getClassMetaSafe,
       "qenFloatAttributeMapEntry",
       "qenAttributeMapEntry",
       false,
       {"_sourceFloatField" + obj, "_destFloatField" + obj}},
      {&qenIntAttributeMapEntry::getClassMetaSafe,
       "qenIntAttributeMapEntry",
       "qenAttributeMapEntry",
       false,
       {"_sourceIntField" + obj, "_destIntField" + obj}},
      {&qenArrayAttributeMapEntry::getClassMetaSafe,
       "qenArrayAttributeMapEntry",
       "qenAttributeMapEntry",
       false,
       {"_sourceFieldIndex:igIntMetaField", "_destFieldIndex:igIntMetaField", "_sourceFloatArrayField" + obj,
        "_destFloatArrayField" + obj}},
      {&qenAttributeMapEntryList::getClassMetaSafe, "qenAttributeMapEntryList", "igObjectList", false, {}},
      {&qenAttributeGroup::getClassMetaSafe,
       "qenAttributeGroup",
       "qenAttributeBalancedObject",
       false,
       {"_attributeNames" + obj, "_attributes" + obj}},
      {&qenAttributeGroupList::getClassMetaSafe, "qenAttributeGroupList", "igObjectList", false, {}},
      {&qenAttributeManager::getClassMetaSafe,
       "qenAttributeManager",
       "igObject",
       false,
       {"_stackingCategories" + obj, "_attributes" + obj, "_modifierParams" + obj, "_groups" + obj,
        "_maxRelative:igFloatMetaField", "_weightMods:igFloatArrayMetaField", "_freqMods:igFloatArrayMetaField",
        "_slotTypeMods:igFloatArrayMetaField", "_specializationFactor:igFloatMetaField",
        "_sizeToLevelOffset:igFloatArrayMetaField"}},
      {&qenAttributeNugget::getClassMetaSafe, "qenAttributeNugget", "qenNugget", false, {"_manager" + obj}},
      {&qenModifier::getClassMetaSafe,
       "qenModifier",
       "igObject",
       false,
       {"_attributeName:igStringMetaField", "_amount:igFloatMetaField", "_stackingCategoryName:igStringMetaField",
        "_absolute:igBoolMetaField", "_stackingCategory" + obj, "_attribute" + obj}},
      {&qenModifierList::getClassMetaSafe, "qenModifierList", "qenPacketObjectList", false, {}},
      {&qenModifierParams::getClassMetaSafe, "qenModifierParams", "igObject", false, {}},
      {&qenModifierStringParserBase::getClassMetaSafe, "qenModifierStringParserBase", "igObject", true, {}},
      {&qenModifierListParser::getClassMetaSafe,
       "qenModifierListParser",
       "qenModifierStringParserBase",
       false,
       {"_list" + obj, "_category" + obj}},
      {&qenDisplayModifierParser::getClassMetaSafe,
       "qenDisplayModifierParser",
       "qenModifierStringParserBase",
       false,
       {"_descList" + obj}},
      {&qenORVEditModifierParser::getClassMetaSafe,
       "qenORVEditModifierParser",
       "qenModifierStringParserBase",
       false,
       {"_name:igStringMetaField", "_amount:igFloatMetaField", "_bAbsolute:igBoolMetaField", "_points:igFloatMetaField",
        "_equipLocation:igEnumMetaField"}},
      {&qenModType::getClassMetaSafe,
       "qenModType",
       "qenInventoryType",
       false,
       {"_modifications" + obj, "_modifierString:igStringMetaField", "_stackingCategory:igStringMetaField",
        "_equipLocation:igEnumMetaField", "_equipCategory:igStringMetaField", "_displayModifiers:igBoolMetaField",
        "_permanent:igBoolMetaField", "_minProductionCost:igUnsignedLongMetaField", "_equipResults" + obj,
        "_unequipResults" + obj, "_postEquipReqs" + obj, "_postUnequipReqs" + obj}},
      {&qenAvatarModType::getClassMetaSafe,
       "qenAvatarModType",
       "qenModType",
       false,
       {"_weaponType:igEnumMetaField",
        "_weaponSubType:igEnumMetaField",
        "_attackModifications" + obj,
        "_attackModifierString:igStringMetaField",
        "_minWeaponDamage:igFloatArrayMetaField",
        "_maxWeaponDamage:igFloatArrayMetaField",
        "_combatAttachments" + obj,
        "_normalAttachments" + obj,
        "_combatAnimationSuffix:igStringMetaField",
        "_readyAnimationSuffix:igStringMetaField",
        "_normalAnimationSuffix:igStringMetaField",
        "_combatAudioSuffix:igStringMetaField",
        "_readyAudioSuffix:igStringMetaField",
        "_normalAudioSuffix:igStringMetaField",
        "_combatParticleSuffix:igStringMetaField",
        "_readyParticleSuffix:igStringMetaField",
        "_normalParticleSuffix:igStringMetaField",
        "_tempSuppressThrown:igBoolMetaField",
        "_tempSuppressMainHand:igBoolMetaField",
        "_tempSuppressOffHand:igBoolMetaField"}},
      {&qenModManager::getClassMetaSafe,
       "qenModManager",
       "qenSharedObject",
       false,
       {"_shotTypes" + obj, "_cargoTypes" + obj, "_containers" + obj}},
      {&qenModNugget::getClassMetaSafe,
       "qenModNugget",
       "qenNugget",
       false,
       {"_shotTypes" + obj, "_cargoTypes" + obj, "_containers" + obj}},
      {&qenModifierEffectTemplate::getClassMetaSafe,
       "qenModifierEffectTemplate",
       "qenGameEffectTemplate",
       false,
       {"_stackingCategoryName:igStringMetaField", "_modifierString:igStringMetaField", "_modifiers" + obj}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(ModifierRegistration, ModTypesChangeTheInheritedDefaultsOfAnOutfittingItem) {
  libGameModel_arkRegister();
  igSmartPointer<qenModType> type = qenModType::_instantiateRef();
  EXPECT_STREQ(type->_keyTable.c_str(), "outfitting");
  EXPECT_STREQ(type->_UIFilter.c_str(), "filter_outfitting");
  EXPECT_EQ(type->_level, 0);
  EXPECT_EQ(type->_maxPerStack, 1);
  EXPECT_EQ(type->_equipLocation, qenEnums::LOC_UNKNOWN);
  EXPECT_TRUE(type->getDisplayModifiers());
  igSmartPointer<qenInventoryType> plain = qenInventoryType::_instantiateRef();
  EXPECT_EQ(plain->_level, 1);
  igSmartPointer<qenAttributeMapEntry> entry = qenAttributeMapEntry::_instantiateRef();
  EXPECT_EQ(entry->getAttributeId(), -1);
  EXPECT_FLOAT_EQ(entry->getBestMultiplier(), 1.1f);
  EXPECT_FLOAT_EQ(entry->getWorstMultiplier(), 0.9f);
  EXPECT_TRUE(entry->getWarnOnInoperativeRelativeMod());
  igSmartPointer<qenAttributeManager> attributes = qenAttributeManager::_instantiateRef();
  EXPECT_FLOAT_EQ(attributes->getMaxRelative(), 20.0f);
  EXPECT_FLOAT_EQ(attributes->getSpecializationFactor(), 1.5f);
  for (qenAttributeMapEntry::ATTRIBUTE_SOURCE source :
       {qenAttributeMapEntry::AS_SHIP_CONSTANTS_BASE_MOTION, qenAttributeMapEntry::AS_ADVANCEMENT_CONFIG}) {
    EXPECT_NE(qenAttributeMapEntry::getApplyMetaObject(source), nullptr);
  }
  EXPECT_STREQ(qenAttributeMapEntry::getCONVERT_TYPEMetaEnum()->getEnumName(3), "CONVERT_DEGREES_TO_RADIANS");
}
