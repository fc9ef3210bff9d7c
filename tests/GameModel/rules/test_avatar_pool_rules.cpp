// The avatar pool requirement and result: validation, the comparison of a pool with a constant,
// the rear balance of an avatar whose target stands behind it, the localised arguments and the
// adjustment through the controlled object.
#include <map>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/avatar/qenAvatarConfig.h"
#include "GameModel/rules/qenNumericRequirement.h"
#include "GameModel/rules/qenResAdjustAvatarCombatPoolValue.h"
#include "GameModel/rules/qenResult.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/GameModel/world/ControlledTestSupport.h"

namespace Zez::Qen {
// A controlled object whose pools are plain numbers.
class qenPoolProbe : public qenProbeControlled {
  IG_DECLARE_CLASS(qenPoolProbe, qenProbeControlled)

 public:
  std::map<int, float> pools;
  float getCombatPoolValue(int pool) const override {
    auto it = pools.find(pool);
    return it == pools.end() ? 0.0f : it->second;
  }
  float adjustCombatPoolValue(int pool, float delta) override {
    pools[pool] += delta;
    return delta;
  }
};
IG_IMPLEMENT_CLASS(qenPoolProbe, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenPoolProbe)
}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace avatarPoolRulesTest {

class AvatarPoolRules : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    savedConfig = g_pAvatarCombatConfig;
    probe = qenPoolProbe::_instantiateRef();
    probe->pools[qenEnums::AVATAR_POOL_BALANCE] = 5.0f;
    parameters = qenRuleParameters::_instantiateRef();
    parameters->setControlledObj(probe.get());
  }
  void TearDown() override {
    g_pAvatarCombatConfig = savedConfig;
    parameters = nullptr;
    probe = nullptr;
    GameModelTest::TearDown();
  }
  igSmartPointer<qenAvatarCombatConfig> savedConfig;
  igSmartPointer<qenPoolProbe> probe;
  igSmartPointer<qenRuleParameters> parameters;
};

TEST_F(AvatarPoolRules, PoolValueComparedWithTheConstantByEachOperator) {
  igSmartPointer<qenReqAvatarCombatPoolValue> requirement = qenReqAvatarCombatPoolValue::_instantiateRef();
  EXPECT_EQ(requirement->validate(parameters.get()), ErrorCode::InvalidArguments) << "no pool named yet";
  requirement->setPoolType(qenEnums::AVATAR_POOL_BALANCE);
  EXPECT_EQ(requirement->validate(parameters.get()), ErrorCode::NoAvatar) << "a ship is no avatar";
  requirement->setPoolValue(5.0f);

  const struct {
    OPERATION op;
    bool holds;
  } cases[] = {{OP_EQUALS, true},     {OP_NOTEQUALS, false}, {OP_LESS, false},
               {OP_LESSEQUALS, true}, {OP_GREATER, false},   {OP_GREATEREQUALS, true}};
  for (const auto& c : cases) {
    requirement->setOperation(c.op);
    EXPECT_EQ(requirement->testInternal(parameters.get()),
              c.holds ? Error(ErrorCode::None) : Error(ErrorCode::WrongCombatPoolValue))
        << requirement->getOperationString();
  }
  for (OPERATION bad : {OP_UNKNOWN, OP_MAX}) {
    requirement->setOperation(bad);
    EXPECT_EQ(requirement->testInternal(parameters.get()), ErrorCode::Generic);
  }
  requirement->setOperation(OP_GREATEREQUALS);
  EXPECT_STREQ(requirement->getDescription().c_str(),
               "Avatar combat pool AVATAR_POOL_BALANCE OP_GREATEREQUALS than 5.00");

  igSmartPointer<qenStringKeyDesc> description = qenStringKeyDesc::_instantiateRef();
  requirement->setPoolValue(0.25f);
  requirement->addLocalizedArgs(description.get(), parameters.get());
  EXPECT_EQ(description->getCount(), 2);
}

TEST_F(AvatarPoolRules, TargetBehindTheAvatarReadsTheRearBalance) {
  g_pAvatarCombatConfig = qenAvatarCombatConfig::_instantiateRef();  // front arc 160 degrees, rear balance 0
  igSmartPointer<qenReqAvatarCombatPoolValue> requirement = qenReqAvatarCombatPoolValue::_instantiateRef();
  requirement->setPoolType(qenEnums::AVATAR_POOL_BALANCE);
  requirement->setCheckBehind(true);
  igSmartPointer<qenProbeControlled> target = qenProbeControlled::_instantiateRef();
  parameters->setTargetObj(target.get());
  const struct {
    igVec3f at;
    double balance;
  } cases[] = {{{0, 0, 100}, 5.0}, {{100, 0, 30}, 5.0}, {{100, 0, 10}, 0.0}, {{0, 0, -100}, 0.0}};
  for (const auto& c : cases) {
    target->position = c.at;
    EXPECT_EQ(requirement->getNumericValue(parameters.get()), c.balance) << c.at.x << "," << c.at.z;
  }
  requirement->setPoolType(qenEnums::AVATAR_POOL_AIM);
  EXPECT_EQ(requirement->getNumericValue(parameters.get()), 0.0) << "only balance has a rear value";
}

TEST_F(AvatarPoolRules, AdjustmentGoesThroughTheControlledObject) {
  igSmartPointer<qenResAdjustAvatarCombatPoolValue> result = qenResAdjustAvatarCombatPoolValue::_instantiateRef();
  EXPECT_EQ(result->validate(parameters.get()), ErrorCode::InvalidArguments);
  result->setPoolType(qenEnums::AVATAR_POOL_BALANCE);
  result->setAdjustmentAmount(-2.5f);
  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(result->validate(empty.get()), ErrorCode::NoControlledObject);
  EXPECT_EQ(result->validate(parameters.get()), ErrorCode::None);
  EXPECT_EQ(result->apply(parameters.get()), ErrorCode::None);
  EXPECT_FLOAT_EQ(probe->pools[qenEnums::AVATAR_POOL_BALANCE], 2.5f);
  EXPECT_STREQ(result->getDescription().c_str(), "Adjusting avatar combat pool AVATAR_POOL_BALANCE by -2.50.");
}

}  // namespace avatarPoolRulesTest
