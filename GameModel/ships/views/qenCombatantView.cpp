#include "GameModel/ships/views/qenCombatantView.h"

#include <algorithm>
#include <cmath>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/physics/qenNxActor.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/combat/qenCombatMessages.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenShipHitLocation.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/ships/views/qenFortView.h"
#include "GameModel/ships/views/qenShipMotion.h"
#include "GameModel/ships/views/qenOSShipView.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igMetaEnum* getCombatantLifeStateMetaEnum() {
  static const int32_t values[] = {FLOATING, DOOMED, BOARDED, SINKING, SUNK};
  static igMetaEnum* const metaEnum =
      qenEnums::createMetaEnumFromList("CombatantLifeState", "FLOATING, DOOMED, BOARDED, SINKING, SUNK", values, 5);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenCombatantView, GameModel, IG_ABSTRACT,
                   IG_DEPENDS(qenBatteryList, qenCrew, qenCombatant, qenCombatantDeed, qenShipCustomization,
                              qenNxZoneActor, qenSurrenderBlockList, qenCombatantDamageSummary))

void qenCombatantView::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(state).def(FLOATING);
  IG_F(batteries).construct();
  IG_F(hasCannons).def(false);
  IG_F(crew).construct();
  IG_F(combatantData).transient();
  IG_F(deed);
  IG_F(sinkTime).def(-1.0f);
  IG_F(pvpStates);
  IG_F(shipCustomization).construct();
  IG_F(combatantDamageSummary).construct();
  IG_F(flagOverrideName).def("");
  IG_F(visibilityActor).construct();
  IG_F(surrenderBlockList).construct().transient();
  IG_F(oldFlagName);
  IG_F(initialRoomPos);
  IG_F(lastStructureImpactTime).def(0.0);
  IG_F(openBoardingSlots).def(1);
}

namespace combatantView {

const qenStaticCombatantConstants* staticConstantsOf(const qenControlledZoneObject& view) {
  const qenMyCombatantConstants* constants = view.getMyCombatantConstants();
  return constants ? constants->getStaticConstants() : nullptr;
}

const qenDynamicCombatConstants* combatConstantsOf(const qenControlledZoneObject& view) {
  const qenMyCombatantConstants* constants = view.getMyCombatantConstants();
  return constants ? constants->getCombatConsts() : nullptr;
}

const char* pvpStateName(qenEnums::PVPState state) {
  const char* name = qenEnums::getPVPStateMetaEnum()->getEnumName(state);
  return name ? name : "";
}

}  // namespace combatantView

// --- creation ----------------------------------------------------------------------------------------

igSmartPointer<qenCombatantView> qenCombatantView::createNewCombatantView(qenCombatant* combatant, bool openSea) {
  const qenMyCombatantConstants* constants = combatant ? combatant->getConstants() : nullptr;
  const qenShipTypeConstants* type =
      constants ? (constants->getModifiedShipConstants() ? constants->getModifiedShipConstants()
                                                         : constants->getShipConstants())
                : nullptr;
  igMetaObject* meta = nullptr;
  if (type != nullptr && type->getArchetype() == qenEnums::ARCH_FORT) {
    meta = qenFortView::getClassMetaSafe();
  } else {
    meta = openSea ? qenOSShipView::getClassMetaSafe() : qenShipView::getClassMetaSafe();
  }
  igSmartPointer<qenSharedObject> made = qenSharedObject::instantiate(meta);
  igSmartPointer<qenCombatantView> view = qenCombatantView::dynamicCast(made.get());
  if (!view) return nullptr;
  view->addToDatabase(-1);
  view->init(combatant);
  view->validateEffectContainer();
  if (combatant != nullptr && combatant->getStartupAmmoType() != nullptr) {
    qenCannonShotType* startup = combatant->getStartupAmmoType();
    for (int i = 0; i < view->getBatteryCount(); ++i) view->setAmmoType(i, startup, true);
    combatant->setStartupAmmoType(nullptr);
  }
  view->compileProcResults(combatant ? combatant->getInventory() : nullptr);
  return view;
}

igSmartPointer<qenCombatantView> qenCombatantView::createNewCombatantView(const char* deedType, unsigned int flags,
                                                                          bool openSea,
                                                                          qenShipCustomizationNP* customization,
                                                                          bool ai) {
  igSmartPointer<qenCombatant> combatant =
      qenCombatantDeed::createCombatantFromDeedType(deedType, -1, flags, ai, customization);
  if (!combatant) return nullptr;
  return createNewCombatantView(combatant.get(), openSea);
}

void qenCombatantView::init(qenCombatant* combatant) {
  if (combatant == nullptr) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "qenCombatantView was sent a null combatant");
    return;
  }
  setMyCombatantConstants(combatant->getConstants());
  _combatantData = combatant;
  _deed = qenCombatantDeed::findCombatantDeed(combatant->getDeedName());
  if (_shipCustomization && combatant->getShipCustomization())
    _shipCustomization->copyFrom(combatant->getShipCustomization());
  if (_combatantDamageSummary) _combatantDamageSummary->initialize(combatant->getConstants());
  initializeCombatPools(2, true);
  initializeCrew();
  fixBatteryList();
  restoreLoadedAmmo();
  clearPVPStates();
}

void qenCombatantView::postCreate() {
  setBatteryPositions();
  if (_combatantDamageSummary) _combatantDamageSummary->setCombatantConstants(getMyCombatantConstants());
  if (qenCombatPoolSummary* pools = getCombatPoolSummary()) pools->setHandler(this);
  qenControlledZoneObject::postCreate();
}

void qenCombatantView::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenControlledZoneObject::fillFieldList(classData);
  classData->removeField(k_combatantData);
  classData->removeField(k_lastStructureImpactTime);
  // The deed is static data found by name: its id travels, never the object.
  classData->setFieldAsChild(k_deed, false);
}

const char* qenCombatantView::getDeedName() const {
  const qenMyCombatantConstants* constants = getMyCombatantConstants();
  const char* name = constants ? constants->getDeedName() : nullptr;
  return name ? name : "";
}

void qenCombatantView::setVisibilityActor(qenNxZoneActor* actor) { _visibilityActor = actor; }

void qenCombatantView::setIsSailingMap(bool isSailingMap) {
  if (qenMyCombatantConstants* constants = getMyCombatantConstants()) constants->setIsSailingMap(isSailingMap);
}

// --- life state -------------------------------------------------------------------------------------------

void qenCombatantView::setState(CombatantLifeState state) {
  if (state != _state) {
    _state = state;
    markDirty();
  }
  if (_combatantData) _combatantData->setState(state);
}

void qenCombatantView::beginDoom(float doomTime) {
  if (_state != FLOATING) return;
  setState(DOOMED);
  _sinkTime = doomTime + 1.0f;
}

void qenCombatantView::beginSink() {
  if (!isAlive()) return;
  if (qenGameEffectContainer* effects = getEffectContainer()) effects->removeEffectsByEventName("ShipDeath");
  addEffect("Sinking");
  setState(SINKING);
  igSmartPointer<qenMsgBeginSink> message = qenMsgBeginSink::_instantiateRef();
  message->setShip(this);
  qenSendMessage(message);
  eventAllListeners(EventKind::Sink);
  deactivateClickable();
}

void qenCombatantView::endSink() {
  if (_state != SINKING) return;
  setState(SUNK);
  igSmartPointer<qenMsgEndSink> message = qenMsgEndSink::_instantiateRef();
  message->setShip(this);
  qenSendMessage(message);
}

void qenCombatantView::setBoardedState() { setState(BOARDED); }

void qenCombatantView::updateDamage(float seconds) {
  // The crew repairs only aboard a captained ship in a room, and not while something forbids repair.
  if (isAlive() && getCaptainInfo() != nullptr && getControlType() != qenEnums::ACTOR_SAILINGMAP &&
      !qenBlockingEffect::isBlockingEffect(*this, "Repair")) {
    if (qenDamageSummary* damage = getDamageSummary()) damage->applyDamageControlWork(this, seconds);
  }
  if (_state == DOOMED) {
    _sinkTime -= seconds;
    if (_sinkTime <= 0.0f) beginSink();
  } else if (_state == SINKING && _sinkTime >= 0.0f) {
    _sinkTime -= seconds;
    if (_sinkTime <= 0.0f) endSink();
  }
}

// --- batteries ------------------------------------------------------------------------------------------------

qenBattery* qenCombatantView::getBattery(int32_t index) const {
  if (!_batteries || index < 0 || index >= _batteries->getCount()) return nullptr;
  return _batteries->get(index);
}

void qenCombatantView::fixBatteryList() {
  if (!_batteries) return;
  const qenStaticCombatantConstants* statics = combatantView::staticConstantsOf(*this);
  const int count = statics ? statics->getBatteryCount() : 0;
  for (int i = _batteries->getCount() - 1; i >= 0; --i) _batteries->remove(i, true);
  _batteries->markDirty();
  _batteries->reserve(count);
  for (int i = 0; i < count; ++i) {
    igSmartPointer<qenBattery> battery = qenBattery::_instantiateRef();
    battery->addToDatabase(-1);
    setSingleBatteryPosition(battery.get(), i);
    _batteries->append(battery.get(), false);
    _batteries->markDirty();
  }
}

bool qenCombatantView::setSingleBatteryPosition(qenBattery* battery, int index) {
  const qenStaticCombatantConstants* statics = combatantView::staticConstantsOf(*this);
  qenBatteryPosition* position = statics && battery ? statics->getBattery(index) : nullptr;
  if (position == nullptr) return false;
  battery->setPosition(position);
  battery->init(_combatantData ? _combatantData->getInventory() : nullptr, _combatantDamageSummary.get(),
                getMyCombatantConstants());
  battery->markDirty();
  return true;
}

void qenCombatantView::setBatteryPositions() {
  const qenStaticCombatantConstants* statics = combatantView::staticConstantsOf(*this);
  const int expected = statics ? statics->getBatteryCount() : 0;
  const int found = getBatteryCount();
  if (found != expected) {
    NETBASE_LOG(LogSevAssert, Log::Cannons, "Invalid number of batteries for ship %d:  found %d, expected %d",
                getLocalId(), found, expected);
    return;
  }
  for (int i = 0; i < found; ++i) {
    qenBattery* battery = getBattery(i);
    if (setSingleBatteryPosition(battery, i) && battery->getPosition()->getGunstyle() == qenEnums::CANNON)
      _hasCannons = true;
  }
}

void qenCombatantView::setAmmoType(int index, qenCannonShotType* shot, bool reset) {
  if (!_combatantData) return;
  // The index may come from a client's battery mask.
  qenBattery* battery = getBattery(index);
  if (battery == nullptr) return;
  if (shot == nullptr) {
    const qenBatteryPosition* position = battery->getPosition();
    const qenCannonType* type = position ? position->getCannonType() : nullptr;
    shot = type ? type->getMagicShot() : nullptr;
  } else if (!battery->canLoadAmmo(shot->getShotTypeId())) {
    NETBASE_LOG(LogSevInfo, Log::Batteries, "%s, battery %d, unable to load ammo type %s.", getDisplayName(), index,
                shot->getName() ? shot->getName() : "");
    return;
  }
  battery->setAmmoType(shot, reset);
  battery->makeClean(false);
  _combatantData->setLoadedShotType(index, shot);
}

void qenCombatantView::restoreLoadedAmmo() {
  const qenSharedUCharList* ids = _combatantData ? _combatantData->getLoadedShotTypeIDs() : nullptr;
  if (ids == nullptr || ids->getCount() != getBatteryCount()) return;
  const qenModManager* mods = qenModManager::getInstance();
  for (int i = 0; i < getBatteryCount(); ++i) {
    qenCannonShotType* shot = mods ? mods->getShotType(ids->get(i)) : nullptr;
    getBattery(i)->setAmmoType(shot, false);
  }
}

void qenCombatantView::onAmmoExhausted() {
  for (int i = 0; i < getBatteryCount(); ++i) {
    qenBattery* battery = getBattery(i);
    const qenCannonShotType* shot = battery ? battery->getAmmoType() : nullptr;
    if (shot != nullptr && !battery->canLoadAmmo(shot->getShotTypeId())) battery->setAmmoType(nullptr, true);
  }
}

void qenCombatantView::countGuns(qenEnums::FIRING_ARC arc, int* guns, int* maxGuns) const {
  int working = 0, mounted = 0;
  for (int i = 0; i < getBatteryCount(); ++i) {
    const qenBattery* battery = getBattery(i);
    const qenBatteryPosition* position = battery ? battery->getPosition() : nullptr;
    if (position == nullptr || (arc != qenEnums::NO_ARC && position->getArc() != arc)) continue;
    working += battery->getCannonCount();
    mounted += battery->getMaxCannonCount();
  }
  if (guns) *guns = working;
  if (maxGuns) *maxGuns = mounted;
}

float qenCombatantView::getMaxBatteryRange() const {
  float longest = 0.0f;
  for (int i = 0; i < getBatteryCount(); ++i) {
    const qenBattery* battery = getBattery(i);
    const qenBatteryPosition* position = battery ? battery->getPosition() : nullptr;
    const qenCannonType* type = position ? position->getCannonType() : nullptr;
    if (type == nullptr || type->getGunStyle() == qenEnums::SWIVEL || battery->getCannonCount() < 1) continue;
    longest = std::max(longest, battery->calculateMaxRange());
  }
  return longest;
}

float qenCombatantView::getPower() const {
  float power = 0.0f;
  for (int i = 0; i < getBatteryCount(); ++i) {
    if (const qenBattery* battery = getBattery(i)) power += battery->getThrowWeight();
  }
  return power;
}

// --- health and crew ---------------------------------------------------------------------------------------------

float qenCombatantView::getIntegrity(qenEnums::DamageArea area, int index) const {
  if (area == qenEnums::DAMAGE_AREA_CREW) return _crew ? _crew->getValue() : 0.0f;
  return qenControlledZoneObject::getIntegrity(area, index);
}

float qenCombatantView::getMaxIntegrity(qenEnums::DamageArea area, int index) const {
  if (area == qenEnums::DAMAGE_AREA_CREW) return _crew ? _crew->getMaxCrew() : 0.0f;
  return qenControlledZoneObject::getMaxIntegrity(area, index);
}

float qenCombatantView::getStructureHealth() const { return getIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE, -1); }

float qenCombatantView::getSailHealth() const { return getIntegrity(qenEnums::DAMAGE_AREA_ALL_MASTS, -1); }

float qenCombatantView::getSailDRIntegrity() const {
  float integrity = 0.0f, maximum = 0.0f;
  for (int area = qenEnums::DAMAGE_AREA_MAST_BOWSPRIT; area <= qenEnums::DAMAGE_AREA_MAST_MIZZENMAST; ++area) {
    integrity += getIntegrity(static_cast<qenEnums::DamageArea>(area), -1);
    maximum += getMaxIntegrity(static_cast<qenEnums::DamageArea>(area), -1);
  }
  return maximum > 0.0f ? integrity / maximum : 0.0f;
}

float qenCombatantView::getAimPointIntegrity(qenEnums::AIM_TARGET aim) const {
  if (aim == qenEnums::AIM_CREW) return _crew ? _crew->getValue() : 0.0f;
  const qenDamageSummary* damage = getDamageSummary();
  return damage ? damage->getAimPointIntegrity(aim) : 0.0f;
}

float qenCombatantView::getAimPointMaxIntegrity(qenEnums::AIM_TARGET aim) const {
  if (aim == qenEnums::AIM_CREW) return _crew ? _crew->getMaxCrew() : 0.0f;
  const qenDamageSummary* damage = getDamageSummary();
  return damage ? damage->getAimPointMaxIntegrity(aim) : 0.0f;
}

bool qenCombatantView::isRepairing() const {
  if (isInCombat()) return false;
  const qenDamageSummary* damage = getDamageSummary();
  if (damage == nullptr) return false;
  // Every stored location of a ship: the hull sides, the structure, the masts, then each battery.
  for (int area = qenEnums::DAMAGE_AREA_HULL_PORT; area <= qenEnums::DAMAGE_AREA_MAST_MIZZENMAST; ++area) {
    const auto where = static_cast<qenEnums::DamageArea>(area);
    if (damage->getMaxIntegrity(where, -1) > damage->getIntegrity(where, -1)) return true;
  }
  for (int b = 0; b < getBatteryCount(); ++b) {
    if (damage->getMaxIntegrity(qenEnums::DAMAGE_AREA_BATTERIES, b) >
        damage->getIntegrity(qenEnums::DAMAGE_AREA_BATTERIES, b))
      return true;
  }
  return false;
}

void qenCombatantView::initializeCrew() {
  if (_crew) _crew->initialize(getCombatPoolSummary());
}

void qenCombatantView::setHealthyCrew(float value) {
  if (_crew) _crew->setHealthy(value);
  updateCrewCombatEffects();
}

int qenCombatantView::computeRepairCrew() {
  const qenDamageSummary* damage = getDamageSummary();
  return damage ? damage->computeRepairCrew(this) : 0;
}

void qenCombatantView::addStructureDamageEntry(int64_t attackerId, float amount) {
  if (!isNPC()) return;
  if (auto* summary = qenCombatantDamageSummary::dynamicCast(getDamageSummary()))
    summary->addStructureDamageEntry(attackerId, amount);
}

int qenCombatantView::healCrew(float amount) {
  const int healed = _crew ? _crew->healCrew(amount) : 0;
  if (amount != 0.0f) updateCrewCombatEffects();
  return healed;
}

int qenCombatantView::injureCrew(float amount) {
  const int injured = _crew ? _crew->injureCrew(amount) : 0;
  if (amount != 0.0f) updateCrewCombatEffects();
  return injured;
}

void qenCombatantView::updateCrewCombatEffects() {
  if (getCaptainInfo() == nullptr) return;
  igSmartPointer<qenMsgUpdateCrewCombatEffect> message = qenMsgUpdateCrewCombatEffect::_instantiateRef();
  message->setCombatantView(this);
  qenSendMessage(message);
}

// --- combat pools -------------------------------------------------------------------------------------------------

float qenCombatantView::getCombatPoolStartValue(int pool) const {
  if (pool < qenEnums::COMBATANT_POOL_CREW) return qenControlledZoneObject::getCombatPoolStartValue(pool);
  if (pool == qenEnums::COMBATANT_POOL_CREW) {
    const qenDynamicCombatConstants* combat = combatantView::combatConstantsOf(*this);
    return combat ? static_cast<float>(combat->getMaxCrew()) : 0.0f;
  }
  NETBASE_LOG(LogSevAssert, Log::CombatPools, "Trying to get start value for unknown pool type %d.", pool);
  return 0.0f;
}

float qenCombatantView::getCombatPoolMaxValue(int pool, bool full) const {
  if (pool < qenEnums::COMBATANT_POOL_CREW) return qenControlledZoneObject::getCombatPoolMaxValue(pool, full);
  if (pool == qenEnums::COMBATANT_POOL_CREW) {
    const qenDynamicCombatConstants* combat = combatantView::combatConstantsOf(*this);
    return combat ? static_cast<float>(combat->getMaxCrew()) : 0.0f;
  }
  NETBASE_LOG(LogSevAssert, Log::CombatPools, "Trying to get max value for unknown pool type %d.", pool);
  return 0.0f;
}

float qenCombatantView::getCombatPoolRecoveryRate(int pool) const {
  if (pool < qenEnums::COMBATANT_POOL_CREW) return qenControlledZoneObject::getCombatPoolRecoveryRate(pool);
  if (pool > qenEnums::COMBATANT_POOL_CREW) {
    NETBASE_LOG(LogSevAssert, Log::CombatPools, "Trying to get recovery rate for unknown pool type %d.", pool);
    return 0.0f;
  }
  if (!isAlive() || getCaptainInfo() == nullptr) return 0.0f;
  const qenDynamicCombatConstants* combat = combatantView::combatConstantsOf(*this);
  if (combat == nullptr || !g_pRepairConfig) return 0.0f;
  const bool boarding = qenBlockingEffect::isBlockingEffect(*this, "NotBoarding");
  return combat->getCrewRecoveryMult() *
         (boarding ? g_pRepairConfig->getBoardingInjuryRecoveryRate() : g_pRepairConfig->getInjuryRecoveryRate());
}

void qenCombatantView::refillCombatPools() {
  qenControlledZoneObject::refillCombatPools(qenEnums::COMBATANT_POOL_CREW, qenEnums::COMBATANT_POOL_CREW);
  qenControlledZoneObject::refillCombatPools();
}

void qenCombatantView::reCalibrateCombatPools() {
  qenControlledZoneObject::reCalibrateCombatPools();
  if (_crew) _crew->reCalibratePools();
  for (int i = 0; i < getBatteryCount(); ++i) {
    if (qenBattery* battery = getBattery(i)) battery->reCalibrateCombatPools();
  }
}

// --- PvP ------------------------------------------------------------------------------------------------------------

qenEnums::PVPState qenCombatantView::getPVPState() const {
  for (int state = qenEnums::PVP_MAX - 1; state >= qenEnums::PVP_PIRATE_PLUS; --state) {
    if (_pvpStates[state] > 0) return static_cast<qenEnums::PVPState>(state);
  }
  return qenEnums::PVP_MINUS;
}

int qenCombatantView::getPVPStateCount(qenEnums::PVPState state) const {
  return state >= qenEnums::PVP_PIRATE_PLUS && state < qenEnums::PVP_MAX ? _pvpStates[state] : 0;
}

void qenCombatantView::clearPVPStates() {
  for (int32_t& count : _pvpStates) count = 0;
}

void qenCombatantView::incrementPVPState(qenEnums::PVPState state) {
  if (state < qenEnums::PVP_PIRATE_PLUS || state >= qenEnums::PVP_MAX) return;
  const qenEnums::PVPState before = getPVPState();
  ++_pvpStates[state];
  if (getPVPState() != before) updatePVPEffect(getPVPState());
  markDirty();
  NETBASE_LOG(LogSevInfo, Log::PvP, "%s incrementing pvp state %s.  New count = %d.", getDisplayName(),
              combatantView::pvpStateName(state), _pvpStates[state]);
}

void qenCombatantView::decrementPVPState(qenEnums::PVPState state) {
  if (state < qenEnums::PVP_PIRATE_PLUS || state >= qenEnums::PVP_MAX) return;
  const qenEnums::PVPState before = getPVPState();
  --_pvpStates[state];
  if (getPVPState() != before) updatePVPEffect(getPVPState());
  markDirty();
  NETBASE_LOG(LogSevInfo, Log::PvP, "%s decrementing pvp state %s.  New count = %d.", getDisplayName(),
              combatantView::pvpStateName(state), _pvpStates[state]);
}

void qenCombatantView::updatePVPEffect(qenEnums::PVPState state) {
  if (qenGameEffectContainer* effects = getEffectContainer()) effects->removeEffectsByCat("PvP", 2147483647, nullptr);
  if (isNPC()) return;
  switch (state) {
    case qenEnums::PVP_PIRATE_PLUS:
      addEffect("PVPPiratePlus");
      break;
    case qenEnums::PVP_PLUS:
      addEffect("PVPPlus");
      break;
    case qenEnums::PVP_INVALID_PLUS:
      addEffect("PVPInvalidPlus");
      break;
    default:
      break;
  }
}

void qenCombatantView::refreshPersistentPvPEffect(qenCharacter* character) {
  if (character != nullptr && character->getPvPFlag()) incrementPVPState(qenEnums::PVP_MISSION_PLUS);
}

void qenCombatantView::setCharacter(qenCharacter* character) {
  if (character != nullptr) {
    setCaptainInfo(character->getCaptainInfo());
    if (_combatantData) _combatantData->setCaptain(character);
    if (_deed && !character->isValidCombatant(getDeedName()) && getCaptainNation() == qenEnums::PIRATE)
      incrementPVPState(qenEnums::PVP_INVALID_PLUS);
  } else {
    if (_pvpStates[qenEnums::PVP_INVALID_PLUS] > 0) decrementPVPState(qenEnums::PVP_INVALID_PLUS);
    setCaptainInfo(nullptr);
    if (_combatantData) _combatantData->setCaptain(nullptr);
  }
  refreshPersistentPvPEffect(character);
}

bool qenCombatantView::actAsPirate() const {
  return getCaptainNation() == qenEnums::PIRATE || qenBlockingEffect::isBlockingEffect(*this, "TreatedAsPirate");
}

bool qenCombatantView::canAttackPlayers() const {
  if (isNPC()) return true;
  switch (getPVPState()) {
    case qenEnums::PVP_PLUS:
    case qenEnums::PVP_MISSION_PLUS:
      return true;
    case qenEnums::PVP_PIRATE_PLUS:
      return actAsPirate();
    default:
      return false;
  }
}

bool qenCombatantView::canAttackPlayer(const qenCombatantView& other) const {
  if (isNPC() || other.isNPC()) return true;
  if (qenBlockingEffect::isBlockingEffect(*this, "PvPAttack")) return false;
  if (other.getPVPState() > qenEnums::PVP_PLUS) return true;
  const qenEnums::PVPState lower = std::min(getPVPState(), other.getPVPState());
  if (lower == qenEnums::PVP_PLUS) return true;
  if (lower != qenEnums::PVP_PIRATE_PLUS) return false;
  return qenBlockingEffect::isBlockingEffect(*this, "TreatedAsPirate") ||
         qenBlockingEffect::isBlockingEffect(other, "TreatedAsPirate") || getCaptainNation() == qenEnums::PIRATE ||
         other.getCaptainNation() == qenEnums::PIRATE;
}

// --- surrender ----------------------------------------------------------------------------------------------------------

bool qenCombatantView::canSurrender(const qenCombatantView* other) {
  return !_surrenderBlockList || !_surrenderBlockList->isBlocked(other);
}

void qenCombatantView::blockSurrender(const qenCombatantView* other, float duration, qenEnums::SurrenderOffer offer) {
  if (_surrenderBlockList) _surrenderBlockList->blockSurrender(other, duration, offer);
}

void qenCombatantView::unblockSurrender(const qenCombatantView* other) {
  if (_surrenderBlockList) _surrenderBlockList->unblockSurrender(other);
}

namespace combatantView {

// Puts the flag into the ship record's looks and copies them into the view's.
void showFlag(qenCombatant& combatant, qenShipCustomization* viewLooks, const char* flag) {
  qenShipCustomization* looks = combatant.getShipCustomization();
  if (looks == nullptr) return;
  igSmartPointer<qenShipCustomizationNP> settings = looks->getSettingsCopy();
  settings->setFlagPattern(flag);
  looks->setSettings(settings);
  if (viewLooks != nullptr) {
    viewLooks->copyFrom(looks);
    viewLooks->makeClean(false);
  }
  looks->makeClean(false);
}

}  // namespace combatantView

void qenCombatantView::showSurrenderFlag() {
  if (!_combatantData) return;
  _oldFlagName = _shipCustomization ? _shipCustomization->getFlagPattern() : nullptr;
  combatantView::showFlag(*_combatantData, _shipCustomization.get(), "surrender_flag");
}

void qenCombatantView::hideSurrenderFlag() {
  if (!_combatantData || _oldFlagName.c_str() == nullptr) return;
  const std::string saved = _oldFlagName.c_str();
  combatantView::showFlag(*_combatantData, _shipCustomization.get(), saved.c_str());
  _oldFlagName = nullptr;
}

// --- controls, geometry, constants ---------------------------------------------------------------------------------------

void qenCombatantView::forceEfficiency(float efficiency) {
  setEfficiency(efficiency);
  eventAllListeners(EventKind::ControlsForced);
}

void qenCombatantView::forceRudder(float rudder) {
  setRudder(rudder);
  eventAllListeners(EventKind::ControlsForced);
}

qenEnums::SAIL_TYPE qenCombatantView::getSailConstant() const {
  return qenSailHitLocation::getSailType(getControlsForward());
}

float qenCombatantView::getDraftCm() const {
  const qenDynamicCombatConstants* combat = combatantView::combatConstantsOf(*this);
  return combat ? combat->getDraftFullCm() : 0.0f;
}

igVec3f qenCombatantView::getRight() const {
  const igVec3f forward = getForward();
  // forward × (0, 1, 0)
  return {-forward.z, 0.0f, forward.x};
}

void qenCombatantView::updatePhysicsPosition(bool check) {
  if (!_visibilityActor) return;
  if (check && _visibilityActor->isValid()) {
    const qenShipMotionData* motion = getMotionData();
    const igMatrix44f pose = motion ? motion->getShipToWorldTransform() : getObjectToWorldTransform();
    if (!_visibilityActor->canMoveHere(pose)) {
      const igVec3f at = getPosition();
      NETBASE_LOG(LogSevError, Log::Physics, "can't move nxActor to position %lf %lf, it's probably hitting something",
                  static_cast<double>(at.x), static_cast<double>(at.z));
      return;
    }
  }
  _visibilityActor->init(getObjectToWorldTransform(), igVec3f{}, 0.0f);
}

void qenCombatantView::deactivateClickable() {
  if (_visibilityActor) _visibilityActor->setClickable(false);
}

float qenCombatantView::getDirectionRadians() const {
  const igVec2f direction = getDirection2d();
  return std::atan2(direction.x, direction.y);
}

void qenCombatantView::getNavPosition(cNavPosition& out) const { qenControlledZoneObject::getNavPosition(out); }

float qenCombatantView::getSelectionHeight() const {
  const qenStaticCombatantConstants* statics = combatantView::staticConstantsOf(*this);
  return statics ? statics->getSelectionHeight() : 0.0f;
}

float qenCombatantView::getSpawnRange() const {
  const qenStaticCombatantConstants* statics = combatantView::staticConstantsOf(*this);
  return statics ? statics->getHullLength() * 0.5f : 0.0f;
}

float qenCombatantView::getSpawnSearchRange() const {
  if (!g_pShipConfig) return 0.0f;
  return 100.0f * (getControlType() == qenEnums::ACTOR_SAILINGMAP ? g_pShipConfig->getOpenSeaSpawnSearchRadiusM()
                                                                  : g_pShipConfig->getShipSpawnSearchRadiusM());
}

float qenCombatantView::getAggroMult(qenEnums::Nation nation) {
  const qenDynamicCombatConstants* combat = combatantView::combatConstantsOf(*this);
  return combat ? combat->getNationAggroMult(nation) : 1.0f;
}

float qenCombatantView::modifyAIReactionRange(float range) {
  const qenDynamicCombatConstants* combat = combatantView::combatConstantsOf(*this);
  return combat ? range * combat->getAggroRangeMult() + combat->getAggroRangeMod() : range;
}

float qenCombatantView::modifyAIReactionHate(float hate) {
  const qenDynamicCombatConstants* combat = combatantView::combatConstantsOf(*this);
  return combat ? hate * combat->getAggroHateMult() + combat->getAggroHateMod() : hate;
}

float qenCombatantView::getInteractRangeMod() const {
  const qenMyCombatantConstants* constants = getMyCombatantConstants();
  return constants && constants->getMotionConsts() ? constants->getInteractRangeMod() : 0.0f;
}

void qenCombatantView::collectModifiers(qenModifierList* list) {
  if (_combatantData) _combatantData->collectModifiers(list);
  qenControlledZoneObject::collectModifiers(list);
}

// --- rooms and pulses ---------------------------------------------------------------------------------------------------------

void qenCombatantView::enterRoom(const NavPosition& position) {
  qenPulseManager::registerPulseSafe(this, qenShipTypeConstants::PulseShipUpdates);
  if (getControlType() != qenEnums::ACTOR_SAILINGMAP) {
    qenPulseManager::registerPulseSafe(this, qenShipTypeConstants::PulseShipDamage);
    qenPulseManager::registerPulseSafe(this, qenShipTypeConstants::PulseShipCrewEffectUpdates);
  }
  setState(FLOATING);
  _initialRoomPos = position.position;
  if (_visibilityActor) {
    _visibilityActor->setZoneObject(this);
    qenStaticCombatantConstants* statics =
        getMyCombatantConstants() ? getMyCombatantConstants()->getStaticConstants() : nullptr;
    const uint64_t hull = statics ? statics->getPhysicsCameraHandle() : 0;
    if (position.room == nullptr || !position.room->addClickableHull(_visibilityActor.get(), hull)) {
      const qenMyCombatantConstants* constants = getMyCombatantConstants();
      NETBASE_LOG(LogSevError, Log::Physics, "couldn't add the click hull for object of type %s",
                  constants && constants->getName() ? constants->getName() : "");
      _visibilityActor = nullptr;
    } else {
      const std::string name = std::string(getDisplayName()) + " visibility actor";
      _visibilityActor->setDebugName(name.c_str());
      _visibilityActor->init(getObjectToWorldTransform(), igVec3f{}, 0.0f);
    }
  }
  if (_surrenderBlockList) {
    for (int i = _surrenderBlockList->getCount() - 1; i >= 0; --i) _surrenderBlockList->remove(i, true);
    _surrenderBlockList->markDirty();
  }
  qenControlledZoneObject::enterRoom(position);
}

void qenCombatantView::exitRoom() {
  if (qenRoom* room = getRoom(); room != nullptr && _visibilityActor) room->removeClickable(_visibilityActor.get());
  if (_combatantData) qenPulseManager::unregisterObjectSafe(_combatantData.get());
  hideSurrenderFlag();
  _openBoardingSlots = 1;
  qenControlledZoneObject::exitRoom();
}

void qenCombatantView::pulse(float elapsedSeconds, unsigned char intervalId) {
  qenControlledZoneObject::pulse(elapsedSeconds, intervalId);
  if (intervalId == qenShipTypeConstants::PulseShipDamage) {
    updateDamage(elapsedSeconds);
  } else if (intervalId == qenShipTypeConstants::PulseShipCrewEffectUpdates) {
    updateCrewCombatEffects();
  } else if (intervalId == qenShipTypeConstants::PulseShipMotion && hasEffect("AdHocInvisibility")) {
    const float reach = g_pCombatConfig ? g_pCombatConfig->getAdHocInvisibilityMaxDistM() * 100.0f : 0.0f;
    const igVec3f now = getPosition();
    const float dx = now.x - _initialRoomPos.x, dy = now.y - _initialRoomPos.y, dz = now.z - _initialRoomPos.z;
    if (dx * dx + dy * dy + dz * dz > reach * reach) removeEffectsByName("AdHocInvisibility");
  }
}

bool qenCombatantView::shouldCleanAfterPulse(unsigned char intervalId) const {
  return intervalId == qenShipTypeConstants::PulseShipUpdates &&
         qenControlledZoneObject::shouldCleanAfterPulse(intervalId);
}

}  // namespace Zez::Qen
