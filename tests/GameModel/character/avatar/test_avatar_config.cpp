// Avatar settings from their ini file, avatar combat settings, and the named avatar constants
// with their motion type.
#include "BaseKit/config/qenIniRegistry.h"
#include "GameModel/character/avatar/qenAvatarConfig.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/GameModel/navigation/NavigationTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace avatarConfigTest {
class AvatarConfig : public NavigationTest {};

TEST_F(AvatarConfig, ASectionThatSetsOneKeyKeepsEveryOtherDefault) {
  withDataFile(qenAvatarConfig::kFileName, "[Avatar]\nmotionUpdateTimeSlice = 0.5\n",
               [] { ASSERT_TRUE(qenAvatarConfig::init()); });
  const qenAvatarConfig* config = g_pAvatarConstants.get();
  ASSERT_NE(config, nullptr);
  EXPECT_FLOAT_EQ(config->getMotionUpdateTimeSlice(), 0.5f);
  EXPECT_FLOAT_EQ(config->getSpawnRadius(), 25.0f);
  EXPECT_FLOAT_EQ(config->getAvatarSpawnSearchRadiusM(), 7.0f);
  EXPECT_EQ(config->getCollisionRadius(), 25);
  EXPECT_EQ(config->getPathingRadius(), 50);
  EXPECT_EQ(config->getMinWalkDistance(), 100);
  EXPECT_EQ(config->getMinRunDistance(), 500);
  EXPECT_STREQ(config->getDefaultDeathEmote(), "");
  EXPECT_STREQ(config->getDefaultIdleDeathAnimation(), "");
  EXPECT_STREQ(config->getDefaultConstantsName(), "Player");
  EXPECT_EQ(config->getDefaultMaxDetectedAvatars(), 100);
  EXPECT_FLOAT_EQ(config->getDefaultMaxDetectedBuffer(), 0.1f);
  EXPECT_FLOAT_EQ(config->getLowerSpeedValidationFudgePercent(), 0.5f);
  EXPECT_FLOAT_EQ(config->getUpperSpeedValidationFudgePercent(), 3.0f);
  EXPECT_FLOAT_EQ(config->getMaxSpeedValidationViolationSeconds(), 1.0f);
  qenAvatarConfig::cleanup();
  EXPECT_EQ(g_pAvatarConstants, nullptr);
}

TEST_F(AvatarConfig, AMissingFileOrSectionKeepsThePreviousConfiguration) {
  igSmartPointer<qenAvatarConfig> previous = qenAvatarConfig::_instantiateRef();
  g_pAvatarConstants = previous;
  withDataFile("data\\avatar\\elsewhere.ini", "", [] { EXPECT_FALSE(qenAvatarConfig::init()); });
  EXPECT_TRUE(log.contains("Unable to read data\\avatar\\avatarConstants.ini")) << log.dump();
  withDataFile(qenAvatarConfig::kFileName, "[Other]\ncollisionRadius = 3\n",
               [] { EXPECT_FALSE(qenAvatarConfig::init()); });
  EXPECT_TRUE(log.contains("qenAvatarConfig failed to find its section"));
  EXPECT_EQ(g_pAvatarConstants, previous);
}

TEST_F(AvatarConfig, CombatSettingsComputeTheSquaredSearchRadiusAndClampTheirTables) {
  igSmartPointer<igRegistry> registry;
  withDataFile("combat.ini",
               "[AvatarCombat]\nparryMax = 0.8\nknockBackDistances = 10 20 30\nknockBackThresholds = 1 2 3\n"
               "knockBackMults = 0 1 2 3 4 5\nbalanceDamageMults = 6 5 4 3 2 1\n",
               [&] {
                 registry = createInsensitiveRegistry();
                 ASSERT_TRUE(registry->load("combat.ini"));
               });
  igSmartPointer<qenAvatarCombatConfig> config = qenAvatarCombatConfig::_instantiateRef();
  EXPECT_FALSE(config->initFromRegistry(registry.get(), "Missing"));
  EXPECT_TRUE(log.contains("qenAvatarCombatConfig failed to find its section"));
  ASSERT_TRUE(config->initFromRegistry(registry.get(), "AvatarCombat"));
  EXPECT_STREQ(config->getName(), "AvatarCombat");
  EXPECT_FLOAT_EQ(config->getParryMax(), 0.8f);
  EXPECT_FLOAT_EQ(config->getForwardArc(), 160.0f);
  EXPECT_FLOAT_EQ(config->getInCombatSearchRadius2(), 1000000.0f);
  EXPECT_FLOAT_EQ(config->getKnockBackDistance(0), 10.0f);
  EXPECT_FLOAT_EQ(config->getKnockBackDistance(-1), 30.0f);
  EXPECT_FLOAT_EQ(config->getKnockBackDistance(3), 30.0f);
  EXPECT_FLOAT_EQ(config->getKnockBackThreshold(7), 3.0f);
  EXPECT_FLOAT_EQ(config->getKnockBackMult(qenEnums::MANEUVER_RESULT_FAILURE), 5.0f);
  EXPECT_FLOAT_EQ(config->getBalanceDamageMult(qenEnums::MANEUVER_RESULT_DEATH), 6.0f);
  const int errors = log.count(LogSevError);
  EXPECT_EQ(config->getKnockBackMult(qenEnums::MANEUVER_RESULT_UNKNOWN), 0.0f);
  EXPECT_EQ(config->getBalanceDamageMult(qenEnums::MANEUVER_RESULT_COUNT), 0.0f);
  EXPECT_EQ(config->getKnockBackMod(qenEnums::MANEUVER_RESULT_UNKNOWN), 0.0f);
  EXPECT_EQ(log.count(LogSevError), errors + 3);
}

TEST_F(AvatarConfig, ConstantsFindTheirMotionConstantsWhenAdded) {
  addClass(70, qenAvatarMotionConstants::getClassMetaSafe());
  addClass(71, qenAvatarConstants::getClassMetaSafe());
  igSmartPointer<qenAvatarMotionConstants> normal = qenAvatarMotionConstants::_instantiateRef();
  normal->setName("Normal");
  normal->setMaxForwardSpeed(300.0f);
  ASSERT_EQ(normal->addToDatabase(-1), ErrorCode::None);
  EXPECT_EQ(qenAvatarMotionConstants::find("normal"), normal);

  igSmartPointer<qenAvatarConstants> player = qenAvatarConstants::_instantiateRef();
  player->setName("Player");
  EXPECT_STREQ(player->getMotionType(), "Normal");
  EXPECT_STREQ(player->getOverwhelmingAttackTable(), "Default");
  ASSERT_EQ(player->addToDatabase(-1), ErrorCode::None);
  EXPECT_EQ(player->getMotionConstants(), normal.get());
  EXPECT_EQ(qenAvatarConstants::find("PLAYER"), player);

  igSmartPointer<qenAvatarConstants> ghost = qenAvatarConstants::_instantiateRef();
  ghost->setName("Ghost");
  ghost->setMotionType("Floating");
  ASSERT_EQ(ghost->addToDatabase(-1), ErrorCode::None);
  EXPECT_EQ(ghost->getMotionConstants(), nullptr);
  EXPECT_TRUE(log.contains("Unable to find avatar motion type Floating for avatar constants Ghost"));
  EXPECT_EQ(qenAvatarConstants::find("Nobody"), nullptr);
}

}  // namespace avatarConfigTest
