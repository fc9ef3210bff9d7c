// The classes of volleys, damage summaries and damage-over-time effects: bases, abstract flags and
// own fields in order, and what each replicated class sends, updates and stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/ships/weapons/qenVolley.h"
#include "GameModel/skills/effects/qenDOTEffect.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace damageRegistrationTest {

const std::string F = ":igFloatMetaField";
const std::string A = ":igFloatArrayMetaField";
const std::string R = ":igObjectRefMetaField";

class DamageRegistration : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
  }
};

TEST_F(DamageRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  const ClassShape shapes[] = {
      {&qenVolleyEntryEffectList::getClassMetaSafe, "qenVolleyEntryEffectList", "igDataList", false, {}},
      {&qenVolleyEntry::getClassMetaSafe,
       "qenVolleyEntry",
       "qenCustomPackObject",
       false,
       {"_cannonId:igUnsignedCharMetaField", "_fireDelay" + F, "_rollHit:igBoolMetaField"}},
      {&qenVolleyData::getClassMetaSafe,
       "qenVolleyData",
       "qenCustomPackObjectList",
       false,
       {"_expiration" + F, "_battery:igUnsignedCharMetaField", "_fromId:igLongMetaField", "_toId:igLongMetaField",
        "_ammoType:igUnsignedCharMetaField"}},
      {&qenDamageEntry::getClassMetaSafe,
       "qenDamageEntry",
       "igObject",
       false,
       {"_sourceID:igLongMetaField", "_time:igDoubleMetaField", "_amount" + F}},
      {&qenDamageEntryList::getClassMetaSafe, "qenDamageEntryList", "igObjectList", false, {}},
      {&qenCombatantDamageSummary::getClassMetaSafe,
       "qenCombatantDamageSummary",
       "qenDamageSummary",
       false,
       {"_combatantConstants" + R, "_structureDamageHistory" + R, "_structureRepairHistory" + R}},
      {&qenDOTEffect::getClassMetaSafe, "qenDOTEffect", "qenGameEffect", false, {"_pulseTarget" + F}},
      {&qenMaxIntegrityEffect::getClassMetaSafe,
       "qenMaxIntegrityEffect",
       "qenDOTEffect",
       false,
       {"_maxIntegrity" + A, "_maxEnergy" + F}},
      {&qenBaseDOTEffectTemplate::getClassMetaSafe,
       "qenBaseDOTEffectTemplate",
       "qenGameEffectTemplate",
       false,
       {"_pulseInterval" + F}},
      {&qenDOTEffectTemplate::getClassMetaSafe,
       "qenDOTEffectTemplate",
       "qenBaseDOTEffectTemplate",
       false,
       {"_damageType:igEnumMetaField", "_damage" + A, "_energy" + F}},
      {&qenProportionalDOTEffectTemplate::getClassMetaSafe,
       "qenProportionalDOTEffectTemplate",
       "qenDOTEffectTemplate",
       false,
       {"_damagePercent" + A, "_energyPercent" + F}},
      {&qenMaxIntegrityEffectTemplate::getClassMetaSafe,
       "qenMaxIntegrityEffectTemplate",
       "qenBaseDOTEffectTemplate",
       false,
       {"_maxIntegrity" + A, "_maxEnergy" + F}},
      {&qenProportionalMaxIntegrityEffectTemplate::getClassMetaSafe,
       "qenProportionalMaxIntegrityEffectTemplate",
       "qenMaxIntegrityEffectTemplate",
       false,
       {"_maxIntegrityPercent" + A, "_maxEnergyPercent" + F}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST_F(DamageRegistration, SummariesSendOnlyTheirEnergyFieldsAndEffectsTheirCapsOnCreation) {
  const std::vector<std::string> summary = {"_maxEnergy 1 1 1", "_energyRecoveryRateMult 1 1 1"};
  EXPECT_EQ(replicatedFieldsOf(addClass(140, qenCombatantDamageSummary::getClassMetaSafe())), summary);
  EXPECT_EQ(replicatedFieldsOf(addClass(141, qenAvatarDamageSummary::getClassMetaSafe())), summary);

  const std::vector<std::string> effect = replicatedFieldsOf(addClass(142, qenDOTEffect::getClassMetaSafe()));
  ASSERT_FALSE(effect.empty());
  EXPECT_EQ(effect.back(), "_pulseTarget 1 0 1");
  const std::vector<std::string> capped = replicatedFieldsOf(addClass(143, qenMaxIntegrityEffect::getClassMetaSafe()));
  ASSERT_GE(capped.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(capped.end() - 3, capped.end()),
            (std::vector<std::string>{"_pulseTarget 1 0 1", "_maxIntegrity 1 0 1", "_maxEnergy 1 0 1"}));
}

}  // namespace damageRegistrationTest
