// Attributes and stacking categories: how each category combines modifiers, how an attribute
// turns a base value and its stacks into a final value, the typed field bindings, and loading
// the characteristics file.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/skills/modifiers/qenModifierParams.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/skills/modifiers/ModifierTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace attributesTest {

struct StackCase {
  const char* kind;
  std::vector<std::pair<float, bool>> appends;  // amount, absolute
  float absolute;
  float relative;
  int absoluteCount;
  int relativeCount;
  bool warns;
};

igSmartPointer<qenStackingCategory> makeCategory(const std::string& kind) {
  if (kind == "Unlimited")
    return igSmartPointer<qenStackingCategory>(
        igSmartPointer<qenUnlimitedStackingCategory>(qenUnlimitedStackingCategory::_instantiateRef()));
  if (kind == "Greatest")
    return igSmartPointer<qenStackingCategory>(
        igSmartPointer<qenGreatestStackingCategory>(qenGreatestStackingCategory::_instantiateRef()));
  if (kind == "Accumulated")
    return igSmartPointer<qenStackingCategory>(
        igSmartPointer<qenAccumulatedStackingCategory>(qenAccumulatedStackingCategory::_instantiateRef()));
  return igSmartPointer<qenStackingCategory>(
      igSmartPointer<qenDiminishingStackingCategory>(qenDiminishingStackingCategory::_instantiateRef()));
}

TEST_F(ModifierTest, EachStackingCategoryCombinesItsModifiersByItsRule) {
  const float e1 = std::exp(-1.0f);
  const float e4 = std::exp(-4.0f);
  const std::vector<StackCase> cases = {
      {"Unlimited", {{2, true}, {3, true}, {-1, true}, {5, false}}, 4, 5, 3, 1, false},
      {"Greatest", {{3, true}, {-5, true}}, -5, 0, 2, 0, true},
      {"Greatest", {{5, true}, {-5, true}}, 5, 0, 2, 0, true},
      {"Greatest", {{2, false}, {7, false}, {4, false}, {7, false}}, 0, 7, 0, 4, false},
      {"Greatest", {{0, true}, {-2, true}}, -2, 0, 2, 0, false},
      {"Accumulated", {{2, true}, {1, true}, {1, true}}, 4, 0, 3, 0, false},
      {"Accumulated", {{-3, false}}, 0, -3, 0, 1, false},
      {"Diminishing", {{10, false}, {10, false}, {10, false}}, 0, 10 + e1 * 10 + e4 * 10, 0, 3, false},
      {"Diminishing", {{10, true}, {-4, true}}, 6, 0, 2, 0, false},
      // Sorted by magnitude whatever the order of arrival; 0 joins the non-positive list.
      {"Diminishing", {{2, true}, {0, true}, {8, true}, {-1, true}, {-6, true}}, 8 + 2 * e1 - 6 - e1, 0, 5, 0, false},
  };
  for (const StackCase& c : cases) {
    LogCapture::lines().clear();
    igSmartPointer<qenStackingCategory> stacking = makeCategory(c.kind);
    stacking->setCategoryName(c.kind);
    igSmartPointer<qenAttributeStack> stack = qenAttributeStack::_instantiateRef();
    for (const auto& [amount, absolute] : c.appends) stacking->append(stack.get(), amount, absolute);
    float absoluteSum = 0.0f;
    float relativeSum = 0.0f;
    stacking->addResult(stack.get(), &absoluteSum, &relativeSum);
    SCOPED_TRACE(std::string(c.kind) + " case with " + std::to_string(c.appends.size()) + " modifiers");
    EXPECT_NEAR(absoluteSum, c.absolute, 1e-5);
    EXPECT_NEAR(relativeSum, c.relative, 1e-5);
    EXPECT_EQ(stack->count(true), c.absoluteCount);
    EXPECT_EQ(stack->count(false), c.relativeCount);
    EXPECT_EQ(
        logged(LogSevAssert, "You cannot mix positive and negative stacking in greatest stacking categories like " +
                                 std::string(c.kind)),
        c.warns);
  }
}

TEST_F(ModifierTest, DiminishingSumsInSinglePrecisionAndTheModifierSetsTheFalloff) {
  igSmartPointer<qenDiminishingStackingCategory> stacking = qenDiminishingStackingCategory::_instantiateRef();
  igSmartPointer<qenAttributeStack> stack = qenAttributeStack::_instantiateRef();
  for (int i = 0; i < 3; ++i) stacking->append(stack.get(), 10.0f, false);
  EXPECT_NEAR(stack->value(false), 13.862f, 5e-4);
  float sum = 0.0f;
  for (int i = 0; i < 3; ++i) sum = sum + std::exp(-static_cast<float>(i * i) / 1.0f) * 10.0f;
  EXPECT_EQ(stack->value(false), sum);

  stack->reset();
  EXPECT_EQ(stack->count(false), 0);
  EXPECT_EQ(stack->sortedPositive(false)->getCount(), 0);
  stacking->setDiminishingModifier(4.0f);
  stacking->append(stack.get(), 10.0f, false);
  stacking->append(stack.get(), 10.0f, false);
  EXPECT_NEAR(stack->value(false), 10.0f + 10.0f * std::exp(-0.25f), 1e-4);
}

struct ComputeCase {
  const char* what;
  qenAttributeMapEntry::CONVERT_TYPE convert;
  float minimum;
  float maximum;
  float base;
  float absolute;
  float relative;
  float expected;
};

TEST_F(ModifierTest, ComputeMovesTheBaseLinearlyTowardsTheBestOrWorstFactorWithinTheBounds) {
  const std::vector<ComputeCase> cases = {
      {"relative beyond the maximum", qenAttributeMapEntry::CONVERT_NONE, 0, 1000, 100, 0, 30, 110},
      {"relative at the maximum", qenAttributeMapEntry::CONVERT_NONE, 0, 1000, 100, 0, 20, 110},
      {"negative relative", qenAttributeMapEntry::CONVERT_NONE, 0, 1000, 100, 0, -10, 95},
      {"absolute and relative", qenAttributeMapEntry::CONVERT_NONE, 0, 1000, 100, 5, 10, 110},
      {"knots", qenAttributeMapEntry::CONVERT_KNOTS_TO_CMS, 0, 30, 0, 2, 0, 102.8888f},
      {"metres", qenAttributeMapEntry::CONVERT_METERS_TO_CM, 0, 100, 50, 1, 0, 150},
      {"degrees", qenAttributeMapEntry::CONVERT_DEGREES_TO_RADIANS, 0, 360, 0, 90, 0, 1.5707964f},
      {"above the maximum", qenAttributeMapEntry::CONVERT_KNOTS_TO_CMS, 0, 10, 500, 5, 0, 514.444f},
      {"below the minimum", qenAttributeMapEntry::CONVERT_NONE, 10, 100, 50, -60, 0, 10},
      {"bounds left at zero", qenAttributeMapEntry::CONVERT_NONE, 0, 0, 100, 5, 5, 0},
  };
  qenStackingCategory* deed = category("deed");
  ASSERT_NE(deed, nullptr);
  for (const ComputeCase& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture::lines().clear();
    igSmartPointer<qenFloatAttributeMapEntry> entry = qenFloatAttributeMapEntry::_instantiateRef();
    entry->setName("Probe");
    entry->setSourceObjectType(qenAttributeMapEntry::AS_SHIP_CONSTANTS_BASE_COMBAT);
    entry->setDestObjectType(qenAttributeMapEntry::AS_SHIP_CONSTANTS_DYN_COMBAT);
    entry->setSourceFieldName("_cargoCapacity");
    entry->setDestFieldName("_cargoCapacity");
    entry->setConvertType(c.convert);
    entry->setAbsoluteMin(c.minimum);
    entry->setAbsoluteMax(c.maximum);
    ASSERT_TRUE(entry->init(manager->getStackingCategoryCount()));
    if (c.absolute != 0.0f) entry->append(deed, c.absolute, true);
    if (c.relative != 0.0f) entry->append(deed, c.relative, false);
    EXPECT_NEAR(entry->compute(c.base), c.expected, 1e-3);
    const bool clampedHigh = std::string(c.what) == "above the maximum" || std::string(c.what) == "bounds left at zero";
    EXPECT_EQ(logged(LogSevInfo, "for attribute Probe is greater than max of"), clampedHigh);
    EXPECT_EQ(logged(LogSevInfo, "for attribute Probe is less than min of"),
              std::string(c.what) == "below the minimum");
  }
}

TEST_F(ModifierTest, ARelativeModifierOnABaseOfZeroWarnsOnceAndKeepsTheAbsoluteValue) {
  qenAttributeMapEntry* capacity = attribute("CargoCapacity");
  capacity->append(category("Deed"), 12.0f, true);
  capacity->append(category("Deed"), 25.0f, false);
  EXPECT_FLOAT_EQ(capacity->compute(0.0f), 12.0f);
  int warnings = 0;
  for (const CapturedLine& line : LogCapture::lines()) {
    if (line.severity == LogSevWarning &&
        line.text == "Attribute CargoCapacity (final relative 25.000000) used relative to base value 0.  No effect.") {
      ++warnings;
    }
  }
  EXPECT_EQ(warnings, 1) << LogCapture::dump();
  capacity->setWarnOnInoperativeRelativeMod(false);
  LogCapture::lines().clear();
  capacity->compute(0.0f);
  EXPECT_FALSE(logged(LogSevWarning, "No effect."));
  manager->resetAttributes();
  EXPECT_FLOAT_EQ(capacity->compute(40.0f), 40.0f);
}

TEST_F(ModifierTest, TypedEntriesReadAndWriteTheirFieldKindAndReportOnlyRealChanges) {
  igSmartPointer<qenDynamicCombatConstants> source = qenDynamicCombatConstants::_instantiateRef();
  igSmartPointer<qenDynamicCombatConstants> dest = qenDynamicCombatConstants::_instantiateRef();
  source->_maxCrew = 120;
  source->_damageReduction[2] = 0.25f;
  dest->_maxCrew = 7;

  qenAttributeMapEntry* crew = attribute("MAXCREW");
  ASSERT_NE(crew, nullptr);
  EXPECT_TRUE(crew->isOfType(qenIntAttributeMapEntry::getClassMetaSafe()));
  EXPECT_EQ(crew->getBaseValueHelper(source.get()), 120.0f);
  EXPECT_TRUE(crew->setFinalValueHelper(dest.get(), 131.9f));
  EXPECT_EQ(dest->_maxCrew, 131);
  EXPECT_FALSE(crew->setFinalValueHelper(dest.get(), 131.2f));
  EXPECT_TRUE(crew->setFinalValueHelper(dest.get(), -2.7f));
  EXPECT_EQ(dest->_maxCrew, -2);

  qenAttributeMapEntry* starboard = attribute("damageReductionStarboard");
  EXPECT_EQ(starboard->getBaseValueHelper(source.get()), 0.25f);
  EXPECT_TRUE(starboard->setFinalValueHelper(dest.get(), 0.5f));
  EXPECT_FALSE(starboard->setFinalValueHelper(dest.get(), 0.5f));
  EXPECT_EQ(dest->_damageReduction[2], 0.5f);
  EXPECT_EQ(dest->_damageReduction[1], 0.0f);

  // The plain entry goes through the generic numeric access and always reports a change.
  igSmartPointer<qenAttributeMapEntry> plain = qenAttributeMapEntry::_instantiateRef();
  plain->setSourceObjectType(qenAttributeMapEntry::AS_SHIP_CONSTANTS_BASE_COMBAT);
  plain->setDestObjectType(qenAttributeMapEntry::AS_SHIP_CONSTANTS_DYN_COMBAT);
  plain->setSourceFieldName("_maxCrew");
  plain->setDestFieldName("_maxCrew");
  ASSERT_TRUE(plain->init(2));
  EXPECT_EQ(plain->getBaseValueHelper(source.get()), 120.0f);
  EXPECT_TRUE(plain->setFinalValueHelper(dest.get(), 9.0f));
  EXPECT_TRUE(plain->setFinalValueHelper(dest.get(), 9.0f));
  EXPECT_EQ(dest->_maxCrew, 9);
}

struct BindCase {
  const char* kind;
  const char* sourceField;
  const char* destField;
  int sourceIndex;
  int destIndex;
  const char* message;
};

igSmartPointer<qenAttributeMapEntry> makeEntry(const std::string& kind) {
  if (kind == "float")
    return igSmartPointer<qenAttributeMapEntry>(
        igSmartPointer<qenFloatAttributeMapEntry>(qenFloatAttributeMapEntry::_instantiateRef()));
  if (kind == "int")
    return igSmartPointer<qenAttributeMapEntry>(
        igSmartPointer<qenIntAttributeMapEntry>(qenIntAttributeMapEntry::_instantiateRef()));
  if (kind == "array")
    return igSmartPointer<qenAttributeMapEntry>(
        igSmartPointer<qenArrayAttributeMapEntry>(qenArrayAttributeMapEntry::_instantiateRef()));
  return igSmartPointer<qenAttributeMapEntry>(
      igSmartPointer<qenAttributeMapEntry>(qenAttributeMapEntry::_instantiateRef()));
}

TEST_F(ModifierTest, BindingRefusesMissingFieldsWrongKindsAndIndexesOutOfBounds) {
  const std::vector<BindCase> cases = {
      {"plain", "_nothing", "_maxCrew", 0, 0, "Unable to find source meta field for attribute Bad: _nothing"},
      {"plain", "_maxCrew", "_nothing", 0, 0, "Unable to find dest meta field for attribute Bad: _nothing"},
      {"plain", "_maxCrew", "_garage", 0, 0, "Dest field _garage is not a numeric field for attribute"},
      {"float", "_maxCrew", "_cargoCapacity", 0, 0,
       "Source field _maxCrew for attribute Bad must be igFloatMetaField to use the float type"},
      {"float", "_cargoCapacity", "_maxCrew", 0, 0,
       "dest field _maxCrew for attribute Bad must be igFloatMetaField to use the float type"},
      {"int", "_cargoCapacity", "_maxCrew", 0, 0,
       "Source field _cargoCapacity for attribute Bad must be igIntMetaField to use the int type"},
      {"array", "_cargoCapacity", "_maxIntegrity", 0, 0,
       "Source field _cargoCapacity for attribute Bad must be igFloatArrayMetaField to use the array type"},
      {"array", "_maxIntegrity", "_maxIntegrity", 9, 0,
       "source field _maxIntegrity index 9 for attribute Bad is out of bounds"},
      {"array", "_maxIntegrity", "_damageReduction", 8, -1,
       "dest field _damageReduction index -1 for attribute Bad is out of bounds"},
  };
  for (const BindCase& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.sourceField + " -> " + c.destField);
    LogCapture::lines().clear();
    igSmartPointer<qenAttributeMapEntry> entry = makeEntry(c.kind);
    entry->setName("Bad");
    entry->setSourceObjectType(qenAttributeMapEntry::AS_SHIP_CONSTANTS_BASE_COMBAT);
    entry->setDestObjectType(qenAttributeMapEntry::AS_SHIP_CONSTANTS_DYN_COMBAT);
    entry->setSourceFieldName(c.sourceField);
    entry->setDestFieldName(c.destField);
    if (auto* array = qenArrayAttributeMapEntry::dynamicCast(entry.get())) {
      array->setSourceFieldIndex(c.sourceIndex);
      array->setDestFieldIndex(c.destIndex);
    }
    // The garage lives on the character: a reference, not a number.
    if (std::string(c.destField) == "_garage") entry->setDestObjectType(qenAttributeMapEntry::AS_CHARACTER);
    EXPECT_FALSE(entry->init(4));
    EXPECT_TRUE(LogCapture::contains(c.message)) << LogCapture::dump();
  }
  // An out-of-range source value is refused and named.
  LogCapture::lines().clear();
  igSmartPointer<qenAttributeMapEntry> unknown = makeEntry("plain");
  unknown->setName("Odd");
  unknown->setSourceObjectType(static_cast<qenAttributeMapEntry::ATTRIBUTE_SOURCE>(16));
  EXPECT_FALSE(unknown->init(4));
  EXPECT_TRUE(LogCapture::contains("Unknown attribute source"));
  EXPECT_TRUE(LogCapture::contains("Unable to find source meta object for attribute Odd"));
}

TEST_F(ModifierTest, TheBundledTableLoadsWithIdsInOrderAndNamesFoundWithoutRegardToCase) {
  EXPECT_EQ(LogCapture::count(LogSevError) + LogCapture::count(LogSevFatal) + LogCapture::count(LogSevAssert), 0)
      << LogCapture::dump();
  ASSERT_GE(manager->getStackingCategoryCount(), 4);
  for (int i = 0; i < manager->getStackingCategoryCount(); ++i) {
    EXPECT_EQ(manager->getStackingCategory(i)->getCategoryId(), i);
  }
  for (int i = 0; i < manager->getAttributeCount(); ++i) {
    EXPECT_EQ(manager->getAttribute(i)->getAttributeId(), i);
    EXPECT_EQ(manager->getAttribute(i)->getStacks()->getCount(), manager->getStackingCategoryCount());
  }
  EXPECT_EQ(manager->findAttribute("cargocapacity"), manager->findAttribute("CargoCapacity"));
  EXPECT_NE(manager->findAttribute("CARGOCAPACITY"), nullptr);
  EXPECT_EQ(manager->findAttribute("Cargo"), nullptr);
  EXPECT_NE(manager->findStackingCategory("OUTFITTING"), nullptr);
  qenAttributeGroup* speed = manager->findAttributeGroup("speed");
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->getAttributes()->getCount(), 6);
  EXPECT_EQ(speed->getAttributes()->get(0), manager->findAttribute("SpeedWind0"));
  qenAttributeMapEntry* knots = manager->findAttribute("SpeedWind3");
  EXPECT_NEAR(knots->getAbsoluteMaxWorld(), 30.0f * 51.4444f, 1e-2);
  EXPECT_EQ(nugget->getManager(), manager);
}

std::string characteristics(const std::string& attributes, const std::string& groups, const char* maxRelative) {
  return "<qenAttributeManager>\n<stackingCategories><qenStackingCategoryList>\n"
         "<qenUnlimitedStackingCategory><categoryName>Deed</categoryName></qenUnlimitedStackingCategory>\n"
         "</qenStackingCategoryList></stackingCategories>\n"
         "<attributes><qenAttributeMapEntryList>\n" +
         attributes + "</qenAttributeMapEntryList></attributes>\n<groups><qenAttributeGroupList>\n" + groups +
         "</qenAttributeGroupList></groups>\n<maxRelative>" + maxRelative + "</maxRelative>\n</qenAttributeManager>\n";
}

std::string floatEntry(const char* name, const char* field) {
  return std::string("<qenFloatAttributeMapEntry><name>") + name +
         "</name><sourceObjectType>AS_SHIP_CONSTANTS_BASE_COMBAT</sourceObjectType><sourceFieldName>" + field +
         "</sourceFieldName><destObjectType>AS_SHIP_CONSTANTS_DYN_COMBAT</destObjectType><destFieldName>" + field +
         "</destFieldName></qenFloatAttributeMapEntry>\n";
}

std::string group(const char* name, const std::vector<const char*>& members) {
  std::string text = std::string("<qenAttributeGroup><name>") + name + "</name><attributeNames><igStringRefList>";
  for (const char* member : members) text += std::string("<e>") + member + "</e>";
  return text + "</igStringRefList></attributeNames></qenAttributeGroup>\n";
}

TEST_F(ModifierTest, ABadAttributeOrGroupMemberFailsTheLoadWhileTheRestIsBound) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() + "/data/modifications");
  InitRemotePath(dir.path().c_str());
  struct LoadCase {
    const char* what;
    std::string text;
    std::vector<std::string> messages;
  };
  const std::vector<LoadCase> cases = {
      {"unknown group member",
       characteristics(floatEntry("Capacity", "_cargoCapacity") + floatEntry("Draft", "_draftEmptyCm"),
                       group("Hold", {"Capacity", "Ghost", "draft"}), "20"),
       {"Unable to find attribute Ghost in group Hold "}},
      {"empty group",
       characteristics(floatEntry("Capacity", "_cargoCapacity"), group("Nothing", {}), "20"),
       {"All attribute groups must contain at least one attribute Nothing does not"}},
      {"unbindable attribute",
       characteristics(floatEntry("Broken", "_maxCrew") + floatEntry("Capacity", "_cargoCapacity"), "", "20"),
       {"Unable to init attribute Broken"}},
      {"maximum relative of zero",
       characteristics(floatEntry("Capacity", "_cargoCapacity"), "", "0"),
       {"maxRelative must be positive, not 0.000000"}},
      {"not a manager", "<qenAttributeGroup><name>x</name></qenAttributeGroup>", {"Unable to read attribute manager"}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture::lines().clear();
    dir.write("data/modifications/characteristics.xml", c.text);
    igSmartPointer<qenAttributeNugget> loader = qenAttributeNugget::_instantiateRef();
    EXPECT_FALSE(loader->buildNuggetFromXML(nullptr));
    for (const std::string& message : c.messages) EXPECT_TRUE(LogCapture::contains(message)) << LogCapture::dump();
    if (std::string(c.what) != "not a manager") {
      EXPECT_TRUE(logged(LogSevFatal, "Unable to init attributes"));
    }
    EXPECT_EQ(loader->getManager(), nullptr);
    qenAttributeManager* loaded = qenAttributeManager::getInstance();
    if (std::string(c.what) == "unknown group member") {
      // The singleton keeps what was read: the good members are in the group, in order.
      ASSERT_NE(loaded, nullptr);
      qenAttributeGroup* hold = loaded->findAttributeGroup("hold");
      ASSERT_EQ(hold->getAttributes()->getCount(), 2);
      EXPECT_STREQ(hold->getAttributes()->get(1)->getNameText(), "Draft");
    }
    if (std::string(c.what) == "unbindable attribute") {
      EXPECT_EQ(loaded->findAttribute("Broken")->getAttributeId(), 0);
      EXPECT_EQ(loaded->findAttribute("Capacity")->getAttributeId(), 1);
      EXPECT_NE(loaded->findAttribute("Capacity")->getDestField(), nullptr);
    }
  }
}

TEST_F(ModifierTest, AttributesAreWrittenOnlyWithBothObjectsAndMarkTheirDestinationDirtyOnChange) {
  addClass(71, qenDynamicCombatConstants::getClassMetaSafe());
  igSmartPointer<qenDynamicCombatConstants> base = qenDynamicCombatConstants::_instantiateRef();
  igSmartPointer<qenDynamicCombatConstants> mine = qenDynamicCombatConstants::_instantiateRef();
  base->_cargoCapacity = 100.0f;
  mine->_cargoCapacity = 100.0f;
  igSmartPointer<qenModifierParams> params = qenModifierParams::_instantiateRef();
  qenAttributeMapEntry* capacity = attribute("CargoCapacity");

  // No destination: skipped by setToFinal, reported when written directly.
  params->setObject(qenAttributeMapEntry::AS_SHIP_CONSTANTS_BASE_COMBAT, base.get());
  capacity->setToFinal(params.get());
  EXPECT_EQ(LogCapture::count(LogSevAssert), 0) << LogCapture::dump();
  capacity->setFinalValue(params.get(), 3.0f);
  EXPECT_TRUE(logged(LogSevAssert, "AS_SHIP_CONSTANTS_DYN_COMBAT"));
  params->setObject(qenAttributeMapEntry::AS_SHIP_CONSTANTS_BASE_COMBAT, nullptr);
  EXPECT_EQ(capacity->getBaseValue(params.get()), capacity->getAbsoluteMinWorld());
  EXPECT_TRUE(LogCapture::contains("Unable to find source object type AS_SHIP_CONSTANTS_BASE_COMBAT in getBaseValue"));

  params->setObject(qenAttributeMapEntry::AS_SHIP_CONSTANTS_BASE_COMBAT, base.get());
  params->setObject(qenAttributeMapEntry::AS_SHIP_CONSTANTS_DYN_COMBAT, mine.get());
  mine->setFlag(SO_UpdateDirty, false);
  capacity->setToFinal(params.get());
  EXPECT_EQ(mine->_cargoCapacity, 100.0f);
  EXPECT_FALSE(mine->getFlag(SO_UpdateDirty));
  capacity->append(category("Deed"), 50.0f, true);
  capacity->setToFinal(params.get());
  EXPECT_EQ(mine->_cargoCapacity, 150.0f);
  EXPECT_TRUE(mine->getFlag(SO_UpdateDirty));
  EXPECT_EQ(base->_cargoCapacity, 100.0f);
}

}  // namespace attributesTest
