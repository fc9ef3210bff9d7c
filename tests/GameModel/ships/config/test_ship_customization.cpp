// A ship's looks: unset colours on creation, defaults from the published colour categories, and
// copies between the replicated record and the plain one.
#include <gtest/gtest.h>

#include "GameModel/GameModelLibrary.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/ships/config/qenShipCustomization.h"
#include "GameModel/ships/config/qenShipPattern.h"
#include "GameModel/ships/constants/qenShipHitLocation.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace shipCustomizationTest {

class ShipCustomization : public GameModelTest {
 protected:
  void TearDown() override {
    setShipColorList(nullptr);
    GameModelTest::TearDown();
  }
};

TEST_F(ShipCustomization, BothClassesHaveTheSameFieldsInOrder) {
  const std::vector<std::string> fields = {
      "_shipColors:igUnsignedIntArrayMetaField", "_flagPattern:igStringMetaField",
      "_sailColors:igUnsignedIntArrayMetaField", "_sailPattern:igStringMetaField",
      "_sailPatternMapping:igEnumMetaField",     "_sailPatternLayout:igEnumMetaField",
      "_sailPatternScale:igFloatMetaField"};
  expectClassShape({&qenShipCustomization::getClassMetaSafe, "qenShipCustomization", "qenSharedObject", false, fields});
  expectClassShape(
      {&qenShipCustomizationNP::getClassMetaSafe, "qenShipCustomizationNP", "qenCustomPackObject", false, fields});
}

TEST_F(ShipCustomization, AFreshRecordHasUnsetColoursAndNoPatterns) {
  igSmartPointer<qenShipCustomization> looks = qenShipCustomization::_instantiateRef();
  for (int i = 0; i < SHIP_COLOR_MAX; ++i) EXPECT_EQ(looks->getShipColor(SHIP_COLOR(i)), 0xFFFFFFFFU);
  for (int i = 0; i < SAIL_COLOR_MAX; ++i) EXPECT_EQ(looks->getSailColor(SAIL_COLOR(i)), 0xFFFFFFFFU);
  EXPECT_STREQ(looks->getFlagPattern(), "");
  EXPECT_EQ(looks->getSailPatternMapping(), qenEnums::SCALE_ON_TRISAILS);
  EXPECT_EQ(looks->getSailPatternScale(), 1.0F);
}

TEST_F(ShipCustomization, DefaultsTakeHullColoursOnlyFromAPublishedList) {
  igSmartPointer<qenShipCustomizationNP> settings = qenShipCustomizationNP::_instantiateRef();
  settings->setShipColor(qenEnums::TRIM, 0x12345678U);
  settings->setSailColor(qenEnums::SAIL_BASE, 0x11111111U);
  settings->setSailPattern("stripes");
  settings->setFlagPattern("skull");
  settings->setSailPatternLayout(qenEnums::SAIL_TILED);
  settings->setToDefaults();
  EXPECT_EQ(settings->getShipColor(qenEnums::TRIM), 0x12345678U) << "no list: hull colours stay";
  EXPECT_EQ(settings->getSailColor(qenEnums::SAIL_BASE), 0xFFFFFFFFU);
  EXPECT_STREQ(settings->getSailPattern(), "");
  EXPECT_STREQ(settings->getFlagPattern(), "");
  EXPECT_EQ(settings->getSailPatternLayout(), qenEnums::SAIL_CENTERED);

  igSmartPointer<qenShipColorCategoryList> list = qenShipColorCategoryList::_instantiateRef();
  igSmartPointer<qenShipColorCategory> primary = qenShipColorCategory::_instantiateRef();
  primary->_defaultColor = igVec3f{1.0F, 0.0F, 0.0F};
  list->append(primary.get());
  setShipColorList(list.get());
  igSmartPointer<qenShipCustomization> looks = qenShipCustomization::_instantiateRef();
  looks->setToDefaults();
  EXPECT_EQ(looks->getShipColor(qenEnums::PRIMARY), (igVec3f{1.0F, 0.0F, 0.0F}.packColor(4, 1.0F)));
  EXPECT_EQ(looks->getShipColor(qenEnums::TRIM), 0xFFFFFFFFU) << "only as many as the list has";
}

TEST_F(ShipCustomization, CopiesCarryEverySettingAndACopyOntoItselfChangesNothing) {
  igSmartPointer<qenShipCustomizationNP> settings = qenShipCustomizationNP::_instantiateRef();
  settings->setShipColor(qenEnums::UNDERHULL, 0x00ABCDEFU);
  settings->setSailColor(qenEnums::SAIL_PATTERN, 0x00FEDCBAU);
  settings->setSailPattern("stripes");
  settings->setSailPatternMapping(qenEnums::STRETCH_TO_FIT);
  settings->setSailPatternScale(2.5F);
  igSmartPointer<qenShipCustomization> a = qenShipCustomization::_instantiateRef();
  a->setSettings(settings.get());
  igSmartPointer<qenShipCustomization> b = qenShipCustomization::_instantiateRef();
  b->copyFrom(a.get());
  b->copyFrom(b.get());
  EXPECT_EQ(b->getShipColor(qenEnums::UNDERHULL), 0x00ABCDEFU);
  EXPECT_EQ(b->getSailColor(qenEnums::SAIL_PATTERN), 0x00FEDCBAU);
  EXPECT_STREQ(b->getSailPattern(), "stripes");
  EXPECT_EQ(b->getSailPatternMapping(), qenEnums::STRETCH_TO_FIT);
  EXPECT_EQ(b->getSailPatternScale(), 2.5F);
  EXPECT_EQ(b->getSettingsCopy()->getShipColor(qenEnums::UNDERHULL), 0x00ABCDEFU);
}

TEST_F(ShipCustomization, PatternsArePricedInPointsAndKeepTheirBackground) {
  igSmartPointer<qenFlagPattern> flag = qenFlagPattern::_instantiateRef();
  flag->setPriceRmtPoints(250);
  flag->_priceGold = 40;
  struct Case {
    qenEnums::CURRENCY_TYPE currency;
    int price;
  } cases[] = {{qenEnums::RMT_POINTS, 250}, {qenEnums::GOLD, 40}, {qenEnums::INFLUENCE, 0}};
  for (const Case& c : cases) EXPECT_EQ(flag->getBasePrice(c.currency), c.price) << c.currency;

  // A record stored with an empty background shows its kind's own.
  igSmartPointer<qenSailPattern> sail = qenSailPattern::_instantiateRef();
  sail->_displayBgImage = "";
  sail->postReadFromDatabase();
  EXPECT_STREQ(sail->_displayBgImage, "icon_background_sail");
  flag->_displayBgImage = "";
  flag->postReadFromDatabase();
  EXPECT_STREQ(flag->_displayBgImage, "icon_background_flag");
  flag->_displayBgImage = "icon_custom";
  flag->postReadFromDatabase();
  EXPECT_STREQ(flag->_displayBgImage, "icon_custom");
}

TEST_F(ShipCustomization, PlayersPatternsAreNamedByTheirOwnName) {
  igSmartPointer<qenUCFlagPattern> flag = qenUCFlagPattern::_instantiateRef();
  flag->setName("Jolly Roger");
  igSmartPointer<qenStringKeyDesc> flagName = flag->getNameDesc();
  EXPECT_STREQ(flagName->getFormat(), "playerArt_flag");
  EXPECT_TRUE(flagName->getIsKey());
  ASSERT_NE(flagName->findByName("NAME"), nullptr);
  igSmartPointer<qenUCSailPattern> sail = qenUCSailPattern::_instantiateRef();
  sail->setName("Stripes");
  igSmartPointer<qenStringKeyDesc> sailName = sail->getNameDesc();
  EXPECT_STREQ(sailName->getFormat(), "Stripes");
  EXPECT_FALSE(sailName->getIsKey());
  EXPECT_TRUE(sailName->getIsFinal());
  EXPECT_STREQ(flag->getHoverTextName(), "playerArt");
  EXPECT_STREQ(sail->getHoverTextName(), "playerArt");
}

}  // namespace shipCustomizationTest
