#include "ShipViewTestSupport.h"

#include <cmath>
#include <string>

#include "GameModel/ships/combatant/qenCombatantDeed.h"

#include "GameModel/ships/views/qenShipMotion.h"
#include "BaseKit/config/qenStringID.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {
IG_IMPLEMENT_CLASS(qenTestShipRoom, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestShipRoom)
}  // namespace Zez::Qen

void ShipViewTest::SetUp() {
  RoomTest::SetUp();
  _savedShip = g_pShipConfig;
  _savedCombat = g_pCombatConfig;
  uint8_t* intervals[6] = {&qenShipTypeConstants::PulseShipMotion,
                           &qenShipTypeConstants::PulseShipUpdates,
                           &qenShipTypeConstants::PulseShipCrewEffectUpdates,
                           &qenShipTypeConstants::PulseShipDamage,
                           &qenShipTypeConstants::PulseDirectionalEffects,
                           &qenShipTypeConstants::PulseGroupStrength};
  for (int i = 0; i < 6; ++i) {
    _savedIntervals[i] = *intervals[i];
    *intervals[i] = static_cast<uint8_t>(40 + i);
  }
  g_pShipConfig = qenShipConfiguration::_instantiateRef();
  g_pShipConfig->_motionInterval = 0.1f;
  g_pShipConfig->_maxFrame = 0.5f;
  g_pShipConfig->_speedMult = 1.0f;
  for (int i = 0; i < 6; ++i) g_pShipConfig->_shipWindSpeeds[i] = 1000.0f * static_cast<float>(i);
  g_pShipConfig->_turningRateSpeedIndicies[0] = 100.0f;
  g_pShipConfig->_turningRateSpeedIndicies[1] = 200.0f;
  g_pCombatConfig = qenCombatConfig::_instantiateRef();
  qenGameEffectManager::init();

  int dbId = 170;
  for (igMetaGetterFn meta :
       {&qenShipView::getClassMetaSafe, &qenOSShipView::getClassMetaSafe, &qenFortView::getClassMetaSafe,
        &qenShipMotion::getClassMetaSafe, &qenBattery::getClassMetaSafe, &qenBatteryList::getClassMetaSafe,
        &qenSurrenderBlock::getClassMetaSafe, &qenSurrenderBlockList::getClassMetaSafe,
        &qenCombatPool::getClassMetaSafe, &qenCombatPoolList::getClassMetaSafe, &qenCombatPoolSummary::getClassMetaSafe,
        &qenCombatant::getClassMetaSafe})
    addClass(dbId++, meta());

  igSmartPointer<qenShipTypeConstantsList> types = qenShipTypeConstantsList::_instantiateRef();
  for (const char* name : {"Sloop", "Bastion"}) {
    igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
    type->setName(name);
    flatCurves(type->getDynamicMotionConstants());
    flatCurves(type->getDynamicSailingMapMotionConstants());
    qenStaticCombatantConstants* statics = type->getStaticConstants();
    statics->_hullLength = 3000.0f;
    statics->_hullBeam = 900.0f;
    statics->_collisionMass = 50.0f;
    statics->_backwardDragMult = 2.0f;
    statics->_sidewaysDragMult = 4.0f;
    statics->_maxHeel = 0.3f;
    statics->_inertia = igVec3f{1.0f, 1.0f, 1.0f};
    types->append(type.get());
  }
  qenCombatant::setConstantsList(types.get());
  sloop = qenCombatant::getConstantsByName("Sloop");
  bastion = qenCombatant::getConstantsByName("Bastion");
  bastion->getStaticConstants()->_archetype = qenEnums::ARCH_FORT;
  addClass(391, qenCombatantDeed::getClassMetaSafe());
  for (const char* type : {"Sloop", "Bastion"}) {
    const std::string name = std::string(type) + "_deed";
    igSmartPointer<qenCombatantDeed> deed = qenCombatantDeed::_instantiateRef();
    deed->setName(name.c_str());
    deed->setCombatantType(type);
    deed->setLocalId(qenNamedStatic::getLocalIdFromName(name.c_str()));
    deed->addToManager(false);
    _kept.emplace_back(deed.get());
  }

  if (manager()->getInfo() == nullptr) {
    igSmartPointer<qenEncounterInfo> info = qenEncounterInfo::_instantiateRef();
    manager()->setInfo(info.get());
  }
}

void ShipViewTest::TearDown() {
  qenCombatant::setConstantsList(nullptr);
  qenGameEffectManager::cleanup();
  uint8_t* intervals[6] = {&qenShipTypeConstants::PulseShipMotion,
                           &qenShipTypeConstants::PulseShipUpdates,
                           &qenShipTypeConstants::PulseShipCrewEffectUpdates,
                           &qenShipTypeConstants::PulseShipDamage,
                           &qenShipTypeConstants::PulseDirectionalEffects,
                           &qenShipTypeConstants::PulseGroupStrength};
  for (int i = 0; i < 6; ++i) *intervals[i] = _savedIntervals[i];
  for (auto& object : _kept) {
    auto* zoneObject = qenZoneObject::dynamicCast(object.get());
    if (zoneObject != nullptr && zoneObject->getRoom() != nullptr) zoneObject->exitRoom();
  }
  _kept.clear();
  RoomTest::TearDown();
  g_pShipConfig = _savedShip;
  g_pCombatConfig = _savedCombat;
}

void ShipViewTest::flatCurves(qenDynamicMotionConstants* motion) {
  for (int i = 0; i < 6; ++i) {
    motion->_shipSpeedsPerWind[i] = i == 0 ? 0.0f : 500.0f;
    motion->_shipDirections[i] = 1.0f - 0.4f * static_cast<float>(i);
    motion->_shipSpeedDirectionMultipliers[i] = 1.0f;
  }
  motion->_maxAcceleration = 100.0f;
  motion->_decelerationMult = 1.0f;
  motion->_minDeceleration = 100.0f;
  for (float& rate : motion->_angularVelocitiesForSpeed) rate = 0.2f;
  motion->_maxAngularAcceleration = 0.1f;
  motion->_angularDecelMult = 1.0f;
  motion->_minAngularDecleration = 0.05f;
  motion->_maxRudderDrag = 0.0f;
}

igSmartPointer<qenCombatant> ShipViewTest::makeShip(const char* type) {
  igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
  ship->setDeed(qenCombatantDeed::findCombatantDeed((std::string(type) + "_deed").c_str()));
  ship->init(type);
  return ship;
}

igSmartPointer<qenCombatantView> ShipViewTest::makeView(const char* type, bool openSea) {
  igSmartPointer<qenCombatantView> view = qenCombatantView::createNewCombatantView(makeShip(type), openSea);
  EXPECT_NE(view, nullptr);
  if (view) _kept.emplace_back(view.get());
  return view;
}

igSmartPointer<qenShipView> ShipViewTest::makeShipView(bool openSea) {
  igSmartPointer<qenCombatantView> view = makeView("Sloop", openSea);
  return igSmartPointer<qenShipView>(qenShipView::dynamicCast(view.get()));
}

void ShipViewTest::setWind(igVec2f direction, float speed) { manager()->getInfo()->setWind(direction * speed); }

NavPosition ShipViewTest::placeAt(qenRoom* room, float x, float z, float heading) {
  NavPosition at;
  at.room = room;
  at.heading = heading;
  at.position = igVec3f{x, 0.0f, z};
  at.navPosition.setPosition(igVec2f{x, z}, room ? room->getNavMesh() : nullptr);
  return at;
}

void ShipViewTest::block(qenControlledZoneObject* object, const char* blockType) {
  qenGameEffectManager* effects = qenGameEffectManager::getInstance();
  bool known = false;
  for (int i = 0; i < effects->getEffectTemplates()->getCount(); ++i) {
    const char* name = effects->getEffectTemplates()->get(i)->getEffectType();
    if (name != nullptr && std::string(name) == blockType) known = true;
  }
  if (!known) {
    igSmartPointer<qenBlockingEffectTemplate> made = qenBlockingEffectTemplate::_instantiateRef();
    made->setEffectType(blockType);
    made->setMasterEffect(false);
    made->setBlockType(blockType);
    effects->getEffectTemplates()->append(made.get());
  }
  object->addEffectAlways(blockType);
}

void ShipViewTest::makePlayer(qenControlledZoneObject* object, int64_t group, int level) {
  object->setInteractionType(qenEnums::INTERACTION_PLAYER);
  igSmartPointer<qenCaptainInfo> captain = qenCaptainInfo::_instantiateRef();
  captain->_fullName = "Mary Read";
  captain->_level = level;
  captain->_orgIDs[qenEnums::ORG_GROUP] = group;
  object->setCaptainInfo(captain);
}

void ShipViewTest::addCancellable(qenControlledZoneObject* object, const char* name, const char* event) {
  igSmartPointer<qenGameEffectTemplate> made = qenGameEffectTemplate::_instantiateRef();
  made->setEffectType(name);
  made->setMasterEffect(false);
  made->getCancelEvents()->append(static_cast<int32_t>(makeStringID(event)));
  qenGameEffectManager::getInstance()->getEffectTemplates()->append(made.get());
  object->addEffectAlways(name);
}
