// Modifiers, their texts and their packed list: parsing into modifiers and hover-text lines,
// the exact bytes of a modifier list, gathering with a scale, and a deed's text applied to a
// ship's own constants.
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/skills/modifiers/qenModifier.h"
#include "GameModel/skills/modifiers/qenModifierParams.h"
#include "GameModel/skills/modifiers/qenModifierParsers.h"
#include "NetBase/transport/PackedData.h"
#include "tests/BaseKit/data/PackedBytes.h"
#include "tests/GameModel/skills/modifiers/ModifierTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace modifiersTest {

struct Parsed {
  const char* attribute;
  float amount;
  bool absolute;
};

struct TextCase {
  const char* text;
  bool ok;
  std::vector<Parsed> modifiers;
  const char* message;
};

TEST_F(ModifierTest, ModifierTextsBecomeModifiersAndBadItemsAreLoggedAndSkipped) {
  const std::vector<TextCase> cases = {
      {"MaxCrew = 2", true, {{"MaxCrew", 2, true}}, ""},
      {"MaxCrew=1, CargoCapacity = 2%", true, {{"MaxCrew", 1, true}, {"CargoCapacity", 2, false}}, ""},
      {"  maxcrew =-5%  ", true, {{"MaxCrew", -5, false}}, ""},
      {"MaxCrew=", true, {{"MaxCrew", 0, true}}, ""},
      {"MaxCrew=%", true, {{"MaxCrew", 0, false}}, ""},
      {"MaxCrew = 1.5e1", true, {{"MaxCrew", 15, true}}, ""},
      {"", true, {}, ""},
      {"MaxCrew = 5 %", false, {}, "Unable to parse attribute value from MaxCrew = 5 %"},
      {"MaxCrew = 3x", false, {}, "Unable to parse attribute value from MaxCrew = 3x"},
      {"MaxCrew = 1 = 2", false, {}, "Unable to parse attribute value from MaxCrew = 1 = 2"},
      {"MaxCrew=1, bogus", false, {{"MaxCrew", 1, true}}, "Unable to parse modifier string  bogus"},
      {"MaxCrew=1,,CargoCapacity=2",
       false,
       {{"MaxCrew", 1, true}, {"CargoCapacity", 2, true}},
       "Unable to parse modifier string "},
      {"Ghost=1, MaxCrew=4", false, {{"MaxCrew", 4, true}}, "Unable to find attribute or group Ghost"},
      {"Armor = 10%",
       true,
       {{"DamageReductionBow", 10, false},
        {"DamageReductionPort", 10, false},
        {"DamageReductionStarboard", 10, false},
        {"DamageReductionStern", 10, false}},
       ""},
  };
  qenStackingCategory* outfitting = category("Outfitting");
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture::lines().clear();
    igSmartPointer<qenModifierList> list = qenModifierList::_instantiateRef();
    EXPECT_EQ(list->parseModifierString(c.text, outfitting), c.ok);
    ASSERT_EQ(list->getCount(), static_cast<int>(c.modifiers.size()));
    for (size_t i = 0; i < c.modifiers.size(); ++i) {
      qenModifier* modifier = list->get(static_cast<int>(i));
      EXPECT_STREQ(modifier->getAttributeName(), c.modifiers[i].attribute);
      EXPECT_EQ(modifier->getAttribute(), attribute(c.modifiers[i].attribute));
      EXPECT_EQ(modifier->getAmount(), c.modifiers[i].amount);
      EXPECT_EQ(modifier->getAbsolute(), c.modifiers[i].absolute);
      EXPECT_EQ(modifier->getStackingCategory(), outfitting);
      EXPECT_STREQ(modifier->getStackingCategoryName(), "Outfitting");
    }
    if (*c.message != '\0') EXPECT_TRUE(logged(LogSevError, c.message)) << LogCapture::dump();
  }
}

TEST_F(ModifierTest, DisplayLinesCarryTheSignInTheKeyAndTheMagnitudeAsValue) {
  struct DisplayCase {
    const char* text;
    const char* key;
    const char* name;
    const char* value;
  };
  const std::vector<DisplayCase> cases = {
      {"Speed = 2", "modifiers^desc_absolute_pos", "modifiers^Speed", "2"},
      {"Speed = -2.5", "modifiers^desc_absolute_neg", "modifiers^Speed", "2.5"},
      {"Speed = 10%", "modifiers^desc_relative_pos", "modifiers^Speed", "10"},
      {"Armor=-5%", "modifiers^desc_relative_neg", "modifiers^Armor", "5"},
      {"Ghost = 0", "modifiers^desc_absolute_pos", "modifiers^Ghost", "0"},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(c.text);
    igSmartPointer<qenStringKeyDescList> lines = qenStringKeyDescList::_instantiateRef();
    igSmartPointer<qenDisplayModifierParser> parser = qenDisplayModifierParser::_instantiateRef();
    EXPECT_TRUE(parser->parse(c.text, lines.get()));
    ASSERT_EQ(lines->getCount(), 1);
    qenStringKeyDesc* line = lines->get(0);
    EXPECT_STREQ(line->getFormat(), c.key);
    EXPECT_TRUE(line->getIsKey());
    ASSERT_NE(line->findByName("NAME"), nullptr);
    EXPECT_STREQ(line->findByName("NAME")->getFormat(), c.name);
    EXPECT_TRUE(line->findByName("NAME")->getIsKey());
    ASSERT_NE(line->findByName("VALUE"), nullptr);
    EXPECT_STREQ(line->findByName("VALUE")->getFormat(), c.value);
  }
  igSmartPointer<qenStringKeyDescList> lines = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<qenDisplayModifierParser> parser = qenDisplayModifierParser::_instantiateRef();
  EXPECT_FALSE(parser->parse("A=1, B, C=2%", lines.get()));
  EXPECT_EQ(lines->getCount(), 2);
}

TEST_F(ModifierTest, TheEditorParserScoresEachItemWithTheBalancingDataOfItsLocation) {
  igSmartPointer<qenORVEditModifierParser> parser = qenORVEditModifierParser::_instantiateRef();
  // The sample table scores an absolute unit 2 and a relative unit 1 at every outfit size.
  EXPECT_TRUE(parser->parse("MaxCrew = 3", qenEnums::LOC_HULL));
  EXPECT_FLOAT_EQ(parser->getPoints(), 6.0f);
  EXPECT_EQ(parser->getEquipLocation(), qenEnums::LOC_HULL);
  EXPECT_TRUE(parser->parse("Speed = 4%", qenEnums::LOC_SAILS));
  EXPECT_FLOAT_EQ(parser->getPoints(), 0.0f);  // a group without balancing data of its own
  EXPECT_STREQ(parser->getName(), "Speed");
  EXPECT_FALSE(parser->getBAbsolute());

  // Each item overwrites: the fields describe the last item, the points the last accepted one.
  EXPECT_FALSE(parser->parse("MaxCrew = 2, Ghost = 7%", qenEnums::LOC_HULL));
  EXPECT_STREQ(parser->getName(), "Ghost");
  EXPECT_EQ(parser->getAmount(), 7.0f);
  EXPECT_FLOAT_EQ(parser->getPoints(), 4.0f);
  EXPECT_TRUE(logged(LogSevError, "Unable to find attribute or group Ghost"));
}

TEST_F(ModifierTest, AModifierListPacksItsFieldsInOrderAndResolvesNamesAfterUnpacking) {
  igSmartPointer<qenModifierList> list = qenModifierList::_instantiateRef();
  ASSERT_TRUE(list->parseModifierString("MaxCrew=2, CargoCapacity=-1.5%", category("Deed")));
  CPackedData plain;
  CPackedData tagged;
  tagged.setDebug(true);
  list->pack(&plain);
  list->pack(&tagged);
  // Count, then per modifier: attribute name, amount, category name, absolute flag.
  EXPECT_EQ(hexOf(::bytesOf(plain)),
            "00 02 00 "
            "07 00 4D 61 78 43 72 65 77 00 00 00 40 04 00 44 65 65 64 01 "
            "0D 00 43 61 72 67 6F 43 61 70 61 63 69 74 79 00 00 C0 BF 04 00 44 65 65 64 00");
  // Tagged, values of the engine-object packing go as data blocks with their length.
  EXPECT_EQ(hexOf(::bytesOf(tagged)),
            "01 64 02 00 "
            "69 07 00 4D 61 78 43 72 65 77 68 04 00 00 00 00 00 00 40 69 04 00 44 65 65 64 68 01 00 00 00 01 "
            "69 0D 00 43 61 72 67 6F 43 61 70 61 63 69 74 79 68 04 00 00 00 00 00 C0 BF 69 04 00 44 65 65 64 "
            "68 01 00 00 00 00");

  for (const CPackedData* body : {&plain, &tagged}) {
    CPackedData in = readerOf(::bytesOf(*body));
    igSmartPointer<qenModifierList> back = qenModifierList::_instantiateRef();
    back->unpack(&in);
    ASSERT_EQ(back->getCount(), 2);
    EXPECT_EQ(back->get(0)->getAttribute(), nullptr);
    EXPECT_TRUE(back->init());
    EXPECT_EQ(back->get(0)->getAttribute(), attribute("MaxCrew"));
    EXPECT_EQ(back->get(1)->getStackingCategory(), category("Deed"));
    EXPECT_EQ(back->get(1)->getAmount(), -1.5f);
    EXPECT_FALSE(back->get(1)->getAbsolute());
  }

  // Unknown names are reported; every modifier is still tried and a bad one never applies.
  igSmartPointer<qenModifier> stray = qenModifier::_instantiateRef();
  stray->_attributeName = "Ghost";
  stray->_stackingCategoryName = "Nowhere";
  list->append(stray.get());
  EXPECT_FALSE(list->init());
  EXPECT_TRUE(LogCapture::contains("Unable to find stacking category Nowhere"));
  EXPECT_TRUE(LogCapture::contains("Unable to find attribute Ghost"));
  EXPECT_EQ(list->get(0)->getAttribute(), attribute("MaxCrew"));
  stray->apply();
}

TEST_F(ModifierTest, ApplyLogsEachModifierAndGatheringWithAScaleMakesNewModifiers) {
  igSmartPointer<qenModifierList> own = qenModifierList::_instantiateRef();
  ASSERT_TRUE(own->parseModifierString("CargoCapacity=10%", category("Effect")));
  own->apply();
  EXPECT_TRUE(LogCapture::contains("\tApplying Effect\\CargoCapacity.  Value 10.000000 (relative)."))
      << LogCapture::dump();

  igSmartPointer<qenModifierList> gathered = qenModifierList::_instantiateRef();
  own->collect(gathered.get(), 1.0f);
  own->collect(gathered.get(), 0.5f);
  ASSERT_EQ(gathered->getCount(), 2);
  EXPECT_EQ(gathered->get(0), own->get(0));
  EXPECT_NE(gathered->get(1), own->get(0));
  EXPECT_EQ(gathered->get(1)->getAmount(), 5.0f);
  EXPECT_FALSE(gathered->get(1)->getAbsolute());
  EXPECT_EQ(gathered->get(1)->getAttribute(), attribute("CargoCapacity"));
  EXPECT_EQ(own->get(0)->getAmount(), 10.0f);
}

TEST_F(ModifierTest, ADeedTextChangesTheShipsOwnConstantsAndLeavesTheCatalogueUnchanged) {
  igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
  type->setName("Brig");
  type->getDynamicCombatConstants()->_maxCrew = 120;
  type->getDynamicCombatConstants()->_cargoCapacity = 400.0f;
  type->getDynamicMotionConstants()->_shipSpeedsPerWind[2] = 10.0f * 51.4444f;
  igSmartPointer<qenMyCombatantConstants> bundle = qenMyCombatantConstants::_instantiateRef();
  bundle->init(type.get(), "BrigDeed", "", false);

  qenModifierParams::applyModifiersToConstants(bundle.get(), "MaxCrew = 10, CargoCapacity = 10%, Speed = 2", "deed");
  EXPECT_EQ(bundle->getCombatConsts()->_maxCrew, 130);
  EXPECT_NEAR(bundle->getCombatConsts()->_cargoCapacity, 400.0f * 1.05f, 1e-3);
  EXPECT_NEAR(bundle->getMyZoneConsts()->_shipSpeedsPerWind[2], 12.0f * 51.4444f, 1e-2);
  EXPECT_EQ(type->getDynamicCombatConstants()->_maxCrew, 120);
  EXPECT_EQ(type->getDynamicCombatConstants()->_cargoCapacity, 400.0f);
  EXPECT_NEAR(type->getDynamicMotionConstants()->_shipSpeedsPerWind[2], 10.0f * 51.4444f, 1e-3);

  // A second computation starts from clean stacks.
  qenModifierParams::applyModifiersToConstants(bundle.get(), "MaxCrew = 1", "Deed");
  EXPECT_EQ(bundle->getCombatConsts()->_maxCrew, 121);

  LogCapture::lines().clear();
  qenModifierParams::applyModifiersToConstants(bundle.get(), "MaxCrew = 5", "Nowhere");
  EXPECT_EQ(bundle->getCombatConsts()->_maxCrew, 121);
  EXPECT_TRUE(LogCapture::contains("Unable to find stacking category Nowhere."));
  qenModifierParams::applyModifiersToConstants(bundle.get(), "", "Deed");
  EXPECT_EQ(bundle->getCombatConsts()->_maxCrew, 121);
}

}  // namespace modifiersTest
