#include "SeaTestSupport.h"

#include <string>

#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/ships/combat/qenCombatPoolSummary.h"
#include "GameModel/ships/constants/qenBatteryPosition.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {
IG_IMPLEMENT_CLASS(qenTestSeaView, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestSeaView)
IG_IMPLEMENT_CLASS(qenTestAdHocInfo, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestAdHocInfo)
}  // namespace Zez::Qen

namespace seaTest {

const char* const kBlockTypes[] = {"BeAttacked",  "BeGrappled", "Grapple",   "DamageCrew",
                                   "FireCannons", "AdHoc",      "PvPAttack", "CombatantDetection"};

}  // namespace seaTest

void SeaTest::SetUp() {
  PhysicsTest::SetUp();
  _savedCombat = g_pCombatConfig;
  _savedShip = g_pShipConfig;
  _savedAI = g_pAIConfig;
  _savedEncounter = qenEncounter::s_encounter;
  combat = qenCombatConfig::_instantiateRef();
  shipConfig = qenShipConfiguration::_instantiateRef();
  aiConfig = qenAIConfig::_instantiateRef();
  g_pCombatConfig = combat;
  g_pShipConfig = shipConfig;
  g_pAIConfig = aiConfig;
  qenEncounter::s_encounter = nullptr;
  rankByValue();

  int dbId = 140;
  for (igMetaGetterFn meta : {&qenTestSeaView::getClassMetaSafe, &qenBattery::getClassMetaSafe,
                              &qenBatteryList::getClassMetaSafe, &qenSurrenderBlock::getClassMetaSafe,
                              &qenSurrenderBlockList::getClassMetaSafe, &qenCombatPool::getClassMetaSafe,
                              &qenCombatPoolList::getClassMetaSafe, &qenCombatPoolSummary::getClassMetaSafe})
    addClass(dbId++, meta());

  qenGameEffectManager::init();
  for (const char* blockType : seaTest::kBlockTypes) {
    igSmartPointer<qenBlockingEffectTemplate> made = qenBlockingEffectTemplate::_instantiateRef();
    made->setEffectType(blockType);
    made->setMasterEffect(false);
    made->setBlockType(blockType);
    qenGameEffectManager::getInstance()->getEffectTemplates()->append(made.get());
  }
}

void SeaTest::TearDown() {
  // The scenes let go of their actors' owners first.
  _room = nullptr;
  _actors.clear();
  qenGameEffectManager::cleanup();
  qenEncounter::s_encounter = _savedEncounter;
  g_pCombatConfig = _savedCombat;
  g_pAIConfig = _savedAI;
  combat = nullptr;
  shipConfig = nullptr;
  aiConfig = nullptr;
  PhysicsTest::TearDown();
  g_pShipConfig = _savedShip;
}

void SeaTest::rankByValue() {
  for (int v = 0; v < qenCombatConfig::kAimErrorCount; ++v) combat->_aimErrorPriority[v] = v;
}

igSmartPointer<qenMyCombatantConstants> SeaTest::makeConstants(const std::vector<seaTest::Gun>& guns,
                                                               const seaTest::Hull& hull) {
  igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
  type->setName("Sloop");
  qenStaticCombatantConstants* statics = type->getStaticConstants();
  statics->_hullLength = hull.length;
  statics->_hullBeam = hull.beam;
  statics->_hullWeight = hull.weight;
  statics->_bowArcCos = hull.bowArcCos;
  statics->_sternArcCos = hull.sternArcCos;
  if (!statics->_batteries) statics->_batteries = qenBatteryPositionList::_instantiateRef();
  for (const seaTest::Gun& gun : guns) {
    igSmartPointer<qenCannonType> cannon = qenCannonType::_instantiateRef();
    cannon->_category = gun.swivel ? qenCannonType::Swivel : qenCannonType::Standard;
    cannon->_minRangeM = gun.minRangeM;
    cannon->_maxRangeM = gun.maxRangeM;
    cannon->_maxYaw = gun.maxYaw;
    cannon->_shotWeight = gun.shotWeight;
    cannon->_singleGunReload = 10.0f;
    cannon->_lastGunReload = 10.0f;
    cannon->_aimTime = 2.0f;
    if (gun.freeShot) {
      igSmartPointer<qenCannonShotType> shot = qenCannonShotType::_instantiateRef();
      shot->_gunStyle = cannon->getGunStyle();
      shot->setShotTypeId(-1);
      shot->setName("Free");
      cannon->setMagicShot(shot);
    }
    igSmartPointer<qenBatteryPosition> position = qenBatteryPosition::_instantiateRef();
    position->setPosition(static_cast<uint8_t>(statics->getBatteryCount()));
    position->setArc(gun.arc);
    position->setGunstyle(cannon->getGunStyle());
    position->setMaxCannonCount(static_cast<uint8_t>(gun.guns));
    position->_maxFiringYaw = gun.maxFiringYaw;
    position->_cannonType = cannon;
    statics->_batteries->append(position.get());
  }
  igSmartPointer<qenDynamicCombatConstants> combatConsts = qenDynamicCombatConstants::_instantiateRef();
  combatConsts->_maxCrew = 40;
  igSmartPointer<qenMyCombatantConstants> constants = qenMyCombatantConstants::_instantiateRef();
  constants->_name = "Sloop";
  constants->setShipConstants(type.get());
  constants->setCombatConsts(combatConsts.get());
  igSmartPointer<qenDynamicMotionConstants> motion = qenDynamicMotionConstants::_instantiateRef();
  constants->setMotionConsts(motion.get());
  return constants;
}

igSmartPointer<qenTestSeaView> SeaTest::makeView(qenMyCombatantConstants* constants, const igVec3f& position,
                                                 const igVec3f& heading) {
  igSmartPointer<qenTestSeaView> view = qenTestSeaView::_instantiateRef();
  view->position = position;
  view->heading = heading;
  view->setMyCombatantConstants(constants);
  view->getCombatantDamageSummary()->initialize(constants);
  view->initializeCombatPools(2, true);
  view->initializeCrew();
  view->fixBatteryList();
  view->setBatteryPositions();
  igSmartPointer<qenCaptainInfo> captain = qenCaptainInfo::_instantiateRef();
  captain->setCaptainID(7);
  view->setCaptainInfo(captain);
  return view;
}

qenRoom* SeaTest::room() {
  if (!_room) {
    _room = qenRoom::_instantiateRef();
    _room->initPhysics();
    _room->initCameraCollisions();
  }
  return _room.get();
}

NxShape* SeaTest::pickShapeOf(qenZoneObject* object) {
  fake::Actor& actor = addFakeActor(room()->getPhysicsCameraInfo(), 0, {0}, true);
  igSmartPointer<qenNxZoneActor> zoneActor = qenNxZoneActor::_instantiateRef();
  zoneActor->setZoneObject(object);
  actor.userData = static_cast<qenNxActor*>(zoneActor.get());
  _actors.push_back(zoneActor);
  return actor.getShapes()[0];
}

NxShape* SeaTest::landShape() { return addFakeActor(room()->getPhysicsInfo(), 0, {0}).getShapes()[0]; }

void SeaTest::block(qenControlledZoneObject* object, const char* blockType) {
  EXPECT_NE(object->addEffect(blockType), nullptr) << blockType;
}
