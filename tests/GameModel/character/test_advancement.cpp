// Advancement configuration and accolade records: the defaults they start with and the keys the
// configuration reads from its ini section.
#include <cstring>
#include <string>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenAccolade.h"
#include "GameModel/character/qenAdvancement.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/BaseKit/TempDir.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(Advancement, AnEmptySectionLeavesTheConfigurationAtItsDefaults) {
  libGameModel_arkRegister();
  igSmartPointer<qenAdvancementManagerConfig> config = qenAdvancementManagerConfig::_instantiateRef();
  TempDir dir;
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  ASSERT_TRUE(registry->load(dir.write("advancement.ini", "[Advancement]\n").c_str()));
  EXPECT_TRUE(config->readFromRegistry(registry.get(), "Advancement", false, false));
  EXPECT_STREQ(config->_defaultSpawnLocus.c_str(), "P_Pi_MaHrbr|Main|Exit_Main_01");
  EXPECT_EQ(config->_generalXPMult, 1.0f);
  EXPECT_EQ(config->_initialMoneyAmount, 1500);
  EXPECT_EQ(config->_shipSkillPointsStartLevel, 3);
  EXPECT_EQ(config->_avatarSkillPointsStartLevel, 4);
  EXPECT_EQ(config->_standardXPPercent, 0.2f);
  EXPECT_EQ(config->_aboveAverageXPLimit, 100);
  EXPECT_EQ(config->_maxAOERange, 5000.0f);
  EXPECT_EQ(config->_opposingNationTradePenalty, 100.0f);
  EXPECT_STREQ(config->_startingLocusSpain.c_str(), "");
  EXPECT_EQ(config->_PvPReward, 0.0f);
}

TEST(Advancement, KeysAreTheFieldNamesWithoutTheirUnderscore) {
  libGameModel_arkRegister();
  igSmartPointer<qenAdvancementManagerConfig> config = qenAdvancementManagerConfig::_instantiateRef();
  TempDir dir;
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  ASSERT_TRUE(registry->load(dir.write("advancement.ini",
                                       "[Advancement]\n"
                                       "PvPReward = 2.5\n"
                                       "initialMoneyAmount = 6000000000\n"
                                       "startingLocusFrance = F_Port|Dock|Exit_01\n"
                                       "startingPersonalInventoryString_Cutthroat = Cutlass,1\n")
                                 .c_str()));
  EXPECT_TRUE(config->readFromRegistry(registry.get(), "Advancement", false, false));
  EXPECT_EQ(config->_PvPReward, 2.5f);
  EXPECT_EQ(config->_initialMoneyAmount, 6000000000LL);
  EXPECT_STREQ(config->_startingLocusFrance.c_str(), "F_Port|Dock|Exit_01");
  EXPECT_STREQ(config->_startingPersonalInventoryString_Cutthroat.c_str(), "Cutlass,1");
  EXPECT_FALSE(config->readFromRegistry(registry.get(), "Missing", false, false));
}

TEST(Accolades, AnAccoladeIsAFixedUntradableSingleItemOfItsOwnCategory) {
  libGameModel_arkRegister();
  igSmartPointer<qenAccoladeType> type = qenAccoladeType::_instantiateRef();
  EXPECT_FALSE(type->_tradable);
  EXPECT_FALSE(type->getTradable());
  EXPECT_FALSE(type->_canAuction);
  EXPECT_FALSE(type->_canDestroy);
  EXPECT_FALSE(type->_consumedOnUse);
  EXPECT_FALSE(type->_autostack);
  EXPECT_FALSE(type->_helpDoc);
  EXPECT_EQ(type->_maxPerStack, 1);
  EXPECT_EQ(type->_weightPerUnit, 0.0f);
  EXPECT_EQ(type->_category, qenEnums::ACCOLADE);
  EXPECT_STREQ(type->_icon.c_str(), "looti_accolade");
  EXPECT_STREQ(type->_keyTable.c_str(), "accolades");
  EXPECT_STREQ(type->_displayCategoryKey.c_str(), "accolade_default");
  EXPECT_STREQ(type->_sourceKey.c_str(), "");
  EXPECT_EQ(type->_sortOrder, 0);
  // The redeclared defaults are the accolade's own: a plain item type keeps its own.
  igSmartPointer<qenInventoryType> plain = qenInventoryType::_instantiateRef();
  EXPECT_TRUE(plain->_tradable);
  EXPECT_EQ(plain->_category, qenEnums::CARGO);

  igSmartPointer<qenAccoladeUnit> unit = qenAccoladeUnit::_instantiateRef();
  EXPECT_EQ(unit->_earnDate, 0u);
  unit->setCargoType(type.get());
  EXPECT_FALSE(unit->getTradable());
}

TEST(Accolades, OneAccoladeIsMadeWithItsEarnDateAndItsSourceKeyIsResolvedOnce) {
  libGameModel_arkRegister();
  igSmartPointer<qenAccoladeType> type = qenAccoladeType::_instantiateRef();
  type->setName("Gunner");
  igSmartPointer<qenInventoryUnit> made = type->createUnit(5, 0);
  auto* unit = dynamic_cast<qenAccoladeUnit*>(made.get());
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->getCount(), 1) << "one accolade, whatever was asked";
  EXPECT_GT(unit->getEarnDate(), 0u);
  EXPECT_STREQ(type->getFinalSourceKey(), (std::string(type->getNameKey()) + "_source").c_str());
  EXPECT_STREQ(type->getHoverTextName(), "accolade");

  igSmartPointer<qenAccoladeType> sourced = qenAccoladeType::_instantiateRef();
  sourced->setSourceKey("from_the_admiral");
  EXPECT_STREQ(sourced->getFinalSourceKey(), "from_the_admiral");

  igSmartPointer<qenAccoladeUnit> copy = qenAccoladeUnit::_instantiateRef();
  unit->setEarnDate(0x100000007ULL);
  EXPECT_EQ(unit->getEarnDate(), 7u) << "the low 32 bits";
  copy->copyFrom(unit);
  EXPECT_EQ(copy->getEarnDate(), 7u);
  EXPECT_EQ(copy->getCargoType(), type.get());
}
