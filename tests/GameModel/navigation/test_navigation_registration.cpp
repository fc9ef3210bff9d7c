// Every class of navigation, surface types, motion constants, avatar configuration and the ship
// records they use: base, abstract flag and declared fields in order; replicated field lists.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "NavigationTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(NavigationRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::string ref = ":igObjectRefMetaField", f = ":igFloatMetaField", fa = ":igFloatArrayMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenPathEngine::getClassMetaSafe, "qenPathEngine", "igObject", false, {}},
      {&qenNavMesh::getClassMetaSafe,
       "qenNavMesh",
       "igObject",
       false,
       {"_meshData" + ref, "_collisionShapeData" + ref, "_pathingCollisionShapeData" + ref, "_pathingShapeData" + ref,
        "_shipShapeData" + ref, "_mesh:igRawRefMetaField", "_collisionContext:igRawRefMetaField",
        "_cameraCollisionContext:igRawRefMetaField", "_surfaceTypesUsed" + ref, "_scale" + f}},
      {&qenNavMeshInfo::getClassMetaSafe, "qenNavMeshInfo", "igInfo", false, {"_navMesh" + ref}},
      {&qenShipShapeData::getClassMetaSafe,
       "qenShipShapeData",
       "igObject",
       false,
       {"_radius:igIntMetaField", "_collisionData" + ref, "_pathingCollisionData" + ref, "_pathingData" + ref,
        "_pathingRadius:igIntMetaField"}},
      {&qenShipShapeDataList::getClassMetaSafe, "qenShipShapeDataList", "igObjectList", false, {}},
      {&qenNavPositionList::getClassMetaSafe, "qenNavPositionList", "igDataList", false, {}},
      {&qenSurfaceType::getClassMetaSafe,
       "qenSurfaceType",
       "igNamedObject",
       false,
       {"_id:igIntMetaField", "_spawnType:igEnumMetaField", "_validForPlayers:igBoolMetaField",
        "_leftFootSound:igStringMetaField", "_rightFootSound:igStringMetaField", "_color" + fa, "_outlineColor" + fa,
        "_shouldDraw:igBoolMetaField", "_effect:igStringMetaField", "_effectMinVelocity" + f, "_effectSpawnRate" + f,
        "_effectOnWater:igIntMetaField"}},
      {&qenSurfaceTypeList::getClassMetaSafe, "qenSurfaceTypeList", "igObjectList", false, {}},
      {&qenSurfaceTypeManager::getClassMetaSafe, "qenSurfaceTypeManager", "igObject", false, {"_surfaceTypes" + ref}},
      {&qenAvatarMotionConstants::getClassMetaSafe,
       "qenAvatarMotionConstants",
       "qenNamedStatic",
       false,
       {"_maxForwardSpeed" + f, "_maxBackwardSpeed" + f, "_maxTurnSpeed" + f, "_maxStrafeSpeed" + f, "_speedMult" + f,
        "_walkMultiplier" + f, "_maxForwardAcc" + f, "_maxForwardDecel" + f, "_maxBackwardAcc" + f,
        "_maxBackwardDecel" + f, "_maxTurnAcc" + f, "_maxTurnDecel" + f, "_maxStrafeAcc" + f, "_maxStrafeDecel" + f}},
      {&qenAvatarMotionConstantsList::getClassMetaSafe, "qenAvatarMotionConstantsList", "igObjectList", false, {}},
      {&qenAvatarMotionNugget::getClassMetaSafe, "qenAvatarMotionNugget", "qenNamedStaticNugget", false, {}},
      {&qenDynamicAvatarCombatConstants::getClassMetaSafe,
       "qenDynamicAvatarCombatConstants",
       "qenSharedObject",
       false,
       {"_dummyFirstVariable:igBoolMetaField",
        "_maxAvatarLife" + f,
        "_offensiveVal" + f,
        "_offensiveBonus" + fa,
        "_minDamage" + fa,
        "_maxDamage" + fa,
        "_minBalanceDamage" + fa,
        "_maxBalanceDamage" + fa,
        "_minInitiativeDamage" + fa,
        "_maxInitiativeDamage" + fa,
        "_parry" + f,
        "_block" + f,
        "_dodge" + f,
        "_poolStartValue" + fa,
        "_poolMaxValue" + fa,
        "_poolMaxPenaltyPercent" + fa,
        "_poolRecoveryRate" + fa,
        "_movementSpeedMult" + f,
        "_detectRange" + f,
        "_missionDetectRange" + f,
        "_disregardRangeMult" + f,
        "_xpGainedScalar" + f,
        "_dealtDamageMult" + f,
        "_receiveDamageMult" + f,
        "_balanceMitigationMult" + f,
        "_balanceMitigation" + f,
        "_aggroRangeMult" + f,
        "_aggroRangeMod" + f,
        "_aggroHateMult" + f,
        "_aggroHateMod" + f,
        "_dummyLastVariable:igBoolMetaField"}},
      {&qenDynamicMotionConstants::getClassMetaSafe,
       "qenDynamicMotionConstants",
       "qenSharedObject",
       false,
       {"_shipSpeedsPerWind" + fa, "_shipDirections" + fa, "_shipSpeedDirectionMultipliers" + fa,
        "_maxAcceleration" + f, "_decelerationMult" + f, "_minDeceleration" + f, "_angularVelocitiesForSpeed" + fa,
        "_maxAngularAcceleration" + f, "_angularDecelMult" + f, "_minAngularDecleration" + f, "_maxRudderDrag" + f,
        "_detectionRange" + f, "_detectingRangeMult" + f, "_detectingRangeMod" + f, "_interactRangeMod" + f,
        "_capturedShipLives:igIntMetaField", "_dummyLastVariable:igBoolMetaField"}},
      {&qenAvatarConfig::getClassMetaSafe,
       "qenAvatarConfig",
       "igObject",
       false,
       {"_spawnRadius" + f, "_avatarSpawnSearchRadiusM" + f, "_collisionRadius:igIntMetaField",
        "_pathingRadius:igIntMetaField", "_motionUpdateTimeSlice" + f, "_minWalkDistance:igIntMetaField",
        "_minRunDistance:igIntMetaField", "_defaultDeathEmote:igStringMetaField",
        "_defaultIdleDeathAnimation:igStringMetaField", "_defaultConstantsName:igStringMetaField",
        "_defaultMaxDetectedAvatars:igIntMetaField", "_defaultMaxDetectedBuffer" + f,
        "_lowerSpeedValidationFudgePercent" + f, "_upperSpeedValidationFudgePercent" + f,
        "_maxSpeedValidationViolationSeconds" + f}},
      {&qenAvatarCombatConfig::getClassMetaSafe,
       "qenAvatarCombatConfig",
       "qenConfiguration",
       false,
       {"_parryMin" + f,
        "_parryMax" + f,
        "_blockMin" + f,
        "_blockMax" + f,
        "_dodgeMin" + f,
        "_dodgeMax" + f,
        "_forwardArc" + f,
        "_rearParryPenalty" + f,
        "_rearBlockPenalty" + f,
        "_rearDodgePenalty" + f,
        "_rearBalanceValue" + f,
        "_balanceDamageMults" + fa,
        "_knockBackMults" + fa,
        "_knockBackMods" + fa,
        "_knockBackThresholds" + fa,
        "_knockBackDistances" + fa,
        "_closeCombatDistanceM" + f,
        "_minAttackSlotClearanceM" + f,
        "_corpseRemovalInterval" + f,
        "_corpseRemovalTime" + f,
        "_overwhelmingAttackWindow" + f,
        "_overwhelmingAttackInterval" + f,
        "_inCombatSearchRadiusM" + f,
        "_inCombatSearchRadius2" + f,
        "_autoFaceForAoeSkills:igBoolMetaField"}},
      {&qenAvatarConstants::getClassMetaSafe,
       "qenAvatarConstants",
       "qenNamedStatic",
       false,
       {"_aiInventory:igStringMetaField", "_baseDynamic" + ref, "_motionType:igStringMetaField",
        "_overwhelmingAttackTable:igStringMetaField", "_motionConstants" + ref}},
      {&qenAvatarConstantsNugget::getClassMetaSafe, "qenAvatarConstantsNugget", "qenNamedStaticNugget", false, {}},
      {&qenShipTypeConstantsList::getClassMetaSafe, "qenShipTypeConstantsList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(NavigationRegistration, FieldFlagsAndDefaults) {
  libGameModel_arkRegister();
  igMetaObject* mesh = qenNavMesh::getClassMetaSafe();
  for (const char* transient : {"_mesh", "_collisionContext", "_cameraCollisionContext", "_surfaceTypesUsed"})
    EXPECT_FALSE(mesh->getMetaField(transient)->isPersistent()) << transient;
  for (const char* built : {"_meshData", "_collisionShapeData", "_pathingCollisionShapeData", "_pathingShapeData",
                            "_shipShapeData", "_surfaceTypesUsed"})
    EXPECT_TRUE(igObjectRefMetaField::dynamicCast(mesh->getMetaField(built))->getConstruct()) << built;
  igSmartPointer<qenNavMesh> fresh = qenNavMesh::_instantiateRef();
  EXPECT_FLOAT_EQ(fresh->getScale(), 1.0f);
  EXPECT_FALSE(fresh->getInitialized());

  igSmartPointer<qenSurfaceType> surface = qenSurfaceType::_instantiateRef();
  EXPECT_TRUE(surface->getValidForPlayers());
  EXPECT_TRUE(surface->getShouldDraw());
  EXPECT_FLOAT_EQ(surface->getEffectSpawnRate(), 1.0f);

  for (const char* transient : {"_dummyFirstVariable", "_dummyLastVariable"})
    EXPECT_FALSE(qenDynamicAvatarCombatConstants::getClassMetaSafe()->getMetaField(transient)->isPersistent());
  EXPECT_FALSE(qenAvatarConstants::getClassMetaSafe()->getMetaField("_motionConstants")->isPersistent());
  EXPECT_FALSE(qenAvatarCombatConfig::getClassMetaSafe()->getMetaField("_inCombatSearchRadius2")->isPersistent());

  igSmartPointer<qenDynamicMotionConstants> motion = qenDynamicMotionConstants::_instantiateRef();
  EXPECT_FLOAT_EQ(motion->getDetectionRange(), 2000.0f);
  EXPECT_FLOAT_EQ(motion->getDetectingRangeMult(), 1.0f);
  EXPECT_EQ(motion->getCapturedShipLives(), 1);
  igSmartPointer<qenAvatarMotionConstants> avatarMotion = qenAvatarMotionConstants::_instantiateRef();
  EXPECT_FLOAT_EQ(avatarMotion->getSpeedMult(), 1.0f);
  EXPECT_FLOAT_EQ(avatarMotion->getWalkMultiplier(), 0.3f);
  igSmartPointer<qenShipConfiguration> ships = qenShipConfiguration::_instantiateRef();
  EXPECT_FLOAT_EQ(ships->getSpeedMult(), 6.0f);
  EXPECT_FLOAT_EQ(ships->getDraftPercentageSlowEnd(), 2.0f);
  EXPECT_FLOAT_EQ(ships->getDraftEndSpeedMult(), 0.1f);
}

TEST_F(NavigationTest, ReplicatedFieldListsAndFlags) {
  struct Shape {
    igMetaGetterFn meta;
    const char* name;
    std::vector<std::string> fields;  // after id and source server: "name send update store"
  };
  const std::vector<Shape> shapes = {
      {&qenAvatarMotionConstants::getClassMetaSafe,
       "qenAvatarMotionConstants",
       {"_name 1 1 1", "_maxForwardSpeed 1 1 1", "_maxBackwardSpeed 1 1 1", "_maxTurnSpeed 1 1 1",
        "_maxStrafeSpeed 1 1 1", "_walkMultiplier 1 1 1", "_maxForwardAcc 1 1 1", "_maxForwardDecel 1 1 1",
        "_maxBackwardAcc 1 1 1", "_maxBackwardDecel 1 1 1", "_maxTurnAcc 1 1 1", "_maxTurnDecel 1 1 1",
        "_maxStrafeAcc 1 1 1", "_maxStrafeDecel 1 1 1"}},
      {&qenDynamicAvatarCombatConstants::getClassMetaSafe,
       "qenDynamicAvatarCombatConstants",
       {"_maxAvatarLife 1 1 1", "_offensiveVal 1 1 1", "_offensiveBonus 1 1 1", "_minDamage 1 1 1", "_maxDamage 1 1 1",
        "_minBalanceDamage 1 1 1", "_maxBalanceDamage 1 1 1", "_minInitiativeDamage 1 1 1",
        "_maxInitiativeDamage 1 1 1", "_parry 1 1 1", "_block 1 1 1", "_dodge 1 1 1", "_poolStartValue 1 1 1",
        "_poolMaxValue 1 1 1", "_poolMaxPenaltyPercent 1 1 1", "_poolRecoveryRate 1 1 1", "_movementSpeedMult 1 1 1",
        "_dealtDamageMult 1 1 1", "_receiveDamageMult 1 1 1"}},
      {&qenDynamicMotionConstants::getClassMetaSafe,
       "qenDynamicMotionConstants",
       {"_shipSpeedsPerWind 1 1 1", "_shipDirections 1 1 1", "_shipSpeedDirectionMultipliers 1 1 1",
        "_maxAcceleration 1 1 1", "_decelerationMult 1 1 1", "_minDeceleration 1 1 1",
        "_angularVelocitiesForSpeed 1 1 1", "_maxAngularAcceleration 1 1 1", "_angularDecelMult 1 1 1",
        "_minAngularDecleration 1 1 1", "_maxRudderDrag 1 1 1", "_detectionRange 1 1 1", "_detectingRangeMult 1 1 1",
        "_detectingRangeMod 1 1 1", "_interactRangeMod 1 1 1", "_capturedShipLives 1 1 1", "_dummyLastVariable 1 1 1"}},
      {&qenAvatarConstants::getClassMetaSafe,
       "qenAvatarConstants",
       {"_name 1 1 1", "_aiInventory 1 1 1", "_baseDynamic 1 1 1", "_motionType 1 1 1",
        "_overwhelmingAttackTable 1 1 1", "_motionConstants 1 1 1"}},
  };
  int dbId = 80;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    qenSharedMeta* classData = addClass(dbId++, shape.meta());
    ASSERT_NE(classData, nullptr);
    EXPECT_EQ(replicatedFieldsOf(classData), shape.fields);
  }
}
