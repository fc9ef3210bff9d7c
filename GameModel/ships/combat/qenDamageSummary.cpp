#include "GameModel/ships/combat/qenDamageSummary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/ships/combatant/qenCrew.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenShipHitLocation.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace damageSummary {

constexpr float kTolerance = 0.0000005f;

const char* areaName(int area) {
  const char* name = qenEnums::getDamageAreaMetaEnum()->getEnumName(area);
  return name != nullptr ? name : "";
}

const char* typeName(int type) {
  const char* name = qenEnums::getDAMAGE_TYPEMetaEnum()->getEnumName(type);
  return name != nullptr ? name : "";
}

// The stored areas a group area of a ship stands for; false for every other area.
bool groupMembers(qenEnums::DamageArea area, int batteries, int* first, int* last) {
  switch (area) {
    case qenEnums::DAMAGE_AREA_ALL_MASTS:
      *first = qenEnums::DAMAGE_AREA_MAST_BOWSPRIT;
      *last = qenEnums::DAMAGE_AREA_MAST_MIZZENMAST;
      return true;
    case qenEnums::DAMAGE_AREA_ALL_ARMOR:
      *first = qenEnums::DAMAGE_AREA_HULL_PORT;
      *last = qenEnums::DAMAGE_AREA_HULL_STERN;
      return true;
    case qenEnums::DAMAGE_AREA_ALL_HULL:
      *first = qenEnums::DAMAGE_AREA_HULL_PORT;
      *last = qenEnums::DAMAGE_AREA_STRUCTURE;
      return true;
    case qenEnums::DAMAGE_AREA_ALL_BATTERIES:
      *first = 9;
      *last = 9 + batteries - 1;
      return true;
    default:
      return false;
  }
}

// Location index i of a ship as an area and battery pair.
void shipLocation(int index, qenEnums::DamageArea* area, int* battery) {
  *area = index <= 9 ? static_cast<qenEnums::DamageArea>(index) : qenEnums::DAMAGE_AREA_BATTERIES;
  *battery = index - 9;
}

qenShipConfiguration* shipConfig() { return g_pShipConfig.get(); }

qenEnums::RepairArea repairAreaOf(qenEnums::DamageArea area) {
  qenShipConfiguration* config = shipConfig();
  return config != nullptr ? config->getRepairType(area) : qenEnums::REPAIR_AREA_NONE;
}

}  // namespace damageSummary

// --- base ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenDamageSummary, GameModel, IG_ABSTRACT)
void qenDamageSummary::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(integrityCount).def(0);
  IG_F(maxEnergy).def(0.0f);
  IG_F(energyRecoveryRateMult).def(1.0f);
}

void qenDamageSummary::userRelease() {
  delete[] _integrities;
  _integrities = nullptr;
  _integrityCount = 0;
  qenTimestampedSharedObject::userRelease();
}

void qenDamageSummary::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  classData->removeField(k_integrityCount);
  qenTimestampedSharedObject::fillFieldList(classData);
}

float qenDamageSummary::getIntegrityAt(int index) const { return validIndex(index) ? _integrities[index] : 0.0f; }

void qenDamageSummary::updateIntegrityCount(unsigned char count) {
  if (count == _integrityCount && (count == 0 || _integrities != nullptr)) return;
  delete[] _integrities;
  _integrities = nullptr;
  _integrityCount = count;
  if (count > 0) _integrities = new float[count]();
}

void qenDamageSummary::preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) {
  qenTimestampedSharedObject::preBuildPacket(packet, type, listener);
  if (packet == nullptr) return;
  const uint8_t count = _integrities != nullptr ? _integrityCount : 0;
  packet->PutUint8(count);
  if (count > 0) {
    packet->PutData(_integrities, count * static_cast<int>(sizeof(float)));
  } else {
    packet->PutData(nullptr, 0);
  }
}

bool qenDamageSummary::preParsePacket(CPackedData* packet, qenEnums::PacketType type) {
  const bool accepted = qenTimestampedSharedObject::preParsePacket(packet, type);
  if (packet == nullptr) return accepted;
  const uint8_t count = packet->GetUint8();
  if (count != _integrityCount || (count > 0 && _integrities == nullptr)) updateIntegrityCount(count);
  // The block's tag and length; the count says how many floats follow.
  packet->SkipData(0);
  const int bytes = count * static_cast<int>(sizeof(float));
  if (packet->checkBounds(bytes)) {
    if (count > 0) packet->GetDataNoDebug(_integrities, bytes);
  } else {
    packet->SkipDataNoDebug(bytes);
  }
  return accepted;
}

float qenDamageSummary::getIntegrity(qenEnums::DamageArea area, int battery) const {
  if (_integrities == nullptr) return 0.0f;
  const int index = getDamageAreaIndex(area, battery);
  return validIndex(index) ? _integrities[index] : 0.0f;
}

float qenDamageSummary::getDamage(qenEnums::DamageArea area, int battery) const {
  return getMaxIntegrity(area, battery) - getIntegrity(area, battery);
}

float qenDamageSummary::getPercentHealth(qenEnums::DamageArea area, int battery) const {
  if (_integrities == nullptr) return 0.0f;
  const float maximum = getMaxIntegrity(area, battery);
  if (maximum == 0.0f) return 1.0f;
  const float percent = getIntegrity(area, battery) / maximum;
  if (percent > 1.0f) {
    NETBASE_LOG(LogSevError, Log::Damage, "Health percent %f (%s, battery %d) is out of bounds.",
                static_cast<double>(percent), damageSummary::areaName(area), battery);
    return 1.0f;
  }
  return percent;
}

float qenDamageSummary::getAimPointIntegrity(qenEnums::AIM_TARGET aim) const {
  if (aim == qenEnums::AIM_HULL) return getIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE, 0);
  if (aim == qenEnums::AIM_SAILS) return getIntegrity(qenEnums::DAMAGE_AREA_ALL_MASTS, 0);
  NETBASE_LOG(LogSevAssert, Log::Characteristics, "Invalid aim target %d.", static_cast<int>(aim));
  return 0.0f;
}

float qenDamageSummary::getAimPointMaxIntegrity(qenEnums::AIM_TARGET aim) const {
  if (aim == qenEnums::AIM_HULL) return getMaxIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE, 0);
  if (aim == qenEnums::AIM_SAILS) return getMaxIntegrity(qenEnums::DAMAGE_AREA_ALL_MASTS, 0);
  NETBASE_LOG(LogSevAssert, Log::Characteristics, "Invalid aim target %d.", static_cast<int>(aim));
  return 0.0f;
}

void qenDamageSummary::getHealth(const qenCombatantTypeHitLocation* location, float* integritySum,
                                 float* maxSum) const {
  if (location == nullptr || location->getLocation() == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Damage, "qenDamageSummary recieved a null location");
    return;
  }
  const qenEnums::DamageArea area = location->getLocation()->getDamageArea();
  if (integritySum != nullptr) *integritySum += getIntegrity(area, 0);
  if (maxSum != nullptr) *maxSum += getMaxIntegrity(area, 0);
}

void qenDamageSummary::setIntegrity(qenEnums::DamageArea area, int battery, float value) {
  const int index = getDamageAreaIndex(area, battery);
  if (!validIndex(index) || _integrities[index] == value) return;
  _integrities[index] = std::min(value, getMaxIntegrity(area, battery));
  markDirty();
}

float qenDamageSummary::modifyIncomingDamage(qenEnums::DamageArea area, qenEnums::DAMAGE_TYPE type, float amount,
                                             float reduction, float floor, float cap) const {
  using damageSummary::kTolerance;
  const float typeMult = getTypeReceiveDamageMult(type);
  if (std::fabs(typeMult - 1.0f) > kTolerance) {
    amount *= typeMult;
    NETBASE_LOG(LogSevInfo, Log::Characteristics,
                "A combatant was hit with a damage type of %s, and applied a %f multiplier to it.  Damage modified "
                "by %f.",
                damageSummary::typeName(type), static_cast<double>(typeMult),
                static_cast<double>(amount * (typeMult - 1.0f)));
  }
  float areaMult = getAreaReceiveDamageMult(area);
  if (reduction != 0.0f) {
    const float absorbed = 1.0f - areaMult;
    if (floor < absorbed) areaMult = 1.0f - std::min(std::max(absorbed - reduction, floor), cap);
  }
  if (type == qenEnums::DAMAGE_GOD) return amount;
  if (std::fabs(areaMult - 1.0f) > kTolerance) {
    amount *= areaMult;
    NETBASE_LOG(LogSevInfo, Log::Characteristics,
                "A combatant was hit in %s, and applied a %f multiplier to it.  Damage modified by %f.",
                damageSummary::areaName(area), static_cast<double>(areaMult),
                static_cast<double>(amount * (areaMult - 1.0f)));
  }
  return amount;
}

float qenDamageSummary::addDamage(qenEnums::DamageArea area, int battery, float amount, qenEnums::DAMAGE_TYPE type,
                                  float reduction, float floor, float cap, float mult) {
  if (_integrities == nullptr) return 0.0f;
  const float damage = modifyIncomingDamage(area, type, amount, reduction, floor, cap) * mult;
  if (!(damage > 0.0f)) return 0.0f;
  const int index = getDamageAreaIndex(area, battery);
  if (!validIndex(index)) return 0.0f;
  const float applied = std::min(damage, _integrities[index]);
  _integrities[index] -= applied;
  markDirty();
  return applied;
}

float qenDamageSummary::removeDamage(qenEnums::DamageArea area, int battery, float amount) {
  if (_integrities == nullptr || amount < 0.0f) return 0.0f;
  const int index = getDamageAreaIndex(area, battery);
  if (!validIndex(index)) return 0.0f;
  const float maximum = getMaxIntegrity(area, battery);
  if (_integrities[index] >= maximum) return 0.0f;
  const float repaired = std::min(amount, maximum - _integrities[index]);
  _integrities[index] += repaired;
  markDirty();
  return repaired;
}

void qenDamageSummary::repairAll() {
  for (int i = 0; i < _integrityCount && _integrities != nullptr; ++i) {
    qenEnums::DamageArea area = qenEnums::DAMAGE_AREA_UNKNOWN;
    int battery = -1;
    getDamageAreaInfo(i, &area, &battery);
    if (area == qenEnums::DAMAGE_AREA_UNKNOWN) continue;
    _integrities[i] = getMaxIntegrity(area, battery);
  }
  markDirty();
}

void qenDamageSummary::validate() {
  for (int i = 0; i < _integrityCount && _integrities != nullptr; ++i) {
    qenEnums::DamageArea area = qenEnums::DAMAGE_AREA_UNKNOWN;
    int battery = -1;
    getDamageAreaInfo(i, &area, &battery);
    if (area == qenEnums::DAMAGE_AREA_UNKNOWN) continue;
    const float excess = _integrities[i] - getMaxIntegrity(area, battery);
    if (excess > 0.0f) addDamage(area, battery, excess, qenEnums::DAMAGE_SYSTEM, 0.0f, 0.0f, 0.0f, 1.0f);
  }
}

// --- mast choice -----------------------------------------------------------------------------------

qenEnums::DamageArea qenDamageSummary::determineMastDamageArea(qenEnums::FIRING_ARC arc) const {
  if (arc != qenEnums::PORT && arc != qenEnums::STARBOARD && arc != qenEnums::FORE && arc != qenEnums::AFT) {
    return qenEnums::DAMAGE_AREA_UNKNOWN;
  }
  float main = 0.25f, fore = 0.25f, mizzen = 0.25f;
  if (const qenCombatConfig* config = qenCombatConfig::getInstance()) {
    if (arc == qenEnums::FORE) {
      main = config->getBow_ChancetoHit_MainMast();
      fore = config->getBow_ChancetoHit_ForeMast();
      mizzen = config->getBow_ChancetoHit_MizzenMast();
    } else if (arc == qenEnums::AFT) {
      main = config->getStern_ChancetoHit_MainMast();
      fore = config->getStern_ChancetoHit_ForeMast();
      mizzen = config->getStern_ChancetoHit_MizzenMast();
    } else {
      main = config->getSide_ChancetoHit_MainMast();
      fore = config->getSide_ChancetoHit_ForeMast();
      mizzen = config->getSide_ChancetoHit_MizzenMast();
    }
  }
  float bowsprit = 1.0f - main - fore - mizzen;
  if (getIntegrity(qenEnums::DAMAGE_AREA_MAST_MAINMAST, 0) == 0.0f) main = 0.0f;
  if (getIntegrity(qenEnums::DAMAGE_AREA_MAST_FOREMAST, 0) == 0.0f) fore = 0.0f;
  if (getIntegrity(qenEnums::DAMAGE_AREA_MAST_MIZZENMAST, 0) == 0.0f) mizzen = 0.0f;
  if (getIntegrity(qenEnums::DAMAGE_AREA_MAST_BOWSPRIT, 0) == 0.0f) bowsprit = 0.0f;
  const float total = main + fore + mizzen + bowsprit;
  if (total == 0.0f) return qenEnums::DAMAGE_AREA_MAST_MAINMAST;
  main /= total;
  fore /= total;
  mizzen /= total;
  const float r = frand();
  if (r < main) return qenEnums::DAMAGE_AREA_MAST_MAINMAST;
  if (r < main + fore) return qenEnums::DAMAGE_AREA_MAST_FOREMAST;
  if (r < main + fore + mizzen) return qenEnums::DAMAGE_AREA_MAST_MIZZENMAST;
  return qenEnums::DAMAGE_AREA_MAST_BOWSPRIT;
}

// --- damage control --------------------------------------------------------------------------------

float qenDamageSummary::applyRepair(qenCombatantView* view, qenEnums::DamageArea area, int battery, float amount) {
  const float repaired = removeDamage(area, battery, amount);
  if (area == qenEnums::DAMAGE_AREA_STRUCTURE && view != nullptr) view->addStructureDamageEntry(-1, -repaired);
  NETBASE_LOG(LogSevInfo, Log::Combat_DamageControl, "Repairing %s for %.1f", damageSummary::areaName(area),
              static_cast<double>(repaired));
  return repaired;
}

void qenDamageSummary::getActiveRepairAreas(int* areaCount, int* counts) const {
  int damaged[3] = {0, 0, 0};
  for (int i = 0; i < _integrityCount && _integrities != nullptr; ++i) {
    qenEnums::DamageArea area = qenEnums::DAMAGE_AREA_UNKNOWN;
    int battery = -1;
    getDamageAreaInfo(i, &area, &battery);
    if (area == qenEnums::DAMAGE_AREA_UNKNOWN) continue;
    const qenEnums::RepairArea repair = damageSummary::repairAreaOf(area);
    if (repair < qenEnums::REPAIR_AREA_HULL || repair > qenEnums::REPAIR_AREA_BATTERIES) continue;
    const float maximum = getMaxIntegrity(area, battery);
    if (maximum > _integrities[i] && maximum > 0.0f) ++damaged[repair];
  }
  int active = 0;
  for (int r = 0; r < 3; ++r) {
    if (damaged[r] > 0) ++active;
    if (counts != nullptr) counts[r] = damaged[r];
  }
  if (areaCount != nullptr) *areaCount = active;
}

int qenDamageSummary::computeRepairCrew(qenCombatantView* view) const {
  int active = 0;
  getActiveRepairAreas(&active, nullptr);
  if (active == 0 || view == nullptr) return 0;
  const qenMyCombatantConstants* constants = view->getMyCombatantConstants();
  const qenDynamicCombatConstants* combat = constants != nullptr ? constants->getCombatConsts() : nullptr;
  const qenRepairConfiguration* repair = g_pRepairConfig.get();
  if (combat == nullptr || repair == nullptr) return 0;
  const float percent =
      view->isResting() ? repair->getRestRepairCrewPercent() : repair->getOutOfCombatRepairCrewPercent();
  return static_cast<int>(static_cast<float>(combat->getMaxCrew()) * percent);
}

void qenDamageSummary::applyDistributedRepair(qenCombatantView* view, qenEnums::RepairArea repairArea, float amount,
                                              int locations) {
  if (locations <= 0) return;
  const float share = amount / static_cast<float>(locations);
  for (int i = 0; i < _integrityCount && _integrities != nullptr; ++i) {
    qenEnums::DamageArea area = qenEnums::DAMAGE_AREA_UNKNOWN;
    int battery = -1;
    getDamageAreaInfo(i, &area, &battery);
    if (area == qenEnums::DAMAGE_AREA_UNKNOWN || damageSummary::repairAreaOf(area) != repairArea) continue;
    applyRepair(view, area, battery, share);
  }
}

void qenDamageSummary::applyPriorityRepair(qenCombatantView* view, qenEnums::RepairArea repairArea, float amount,
                                           int locations) {
  float remainder = amount;
  for (int n = 0; n < locations && remainder > 0.0f; ++n)
    remainder = repairHighestPriority(view, repairArea, remainder);
}

float qenDamageSummary::repairHighestPriority(qenCombatantView* view, qenEnums::RepairArea repairArea, float amount) {
  const qenShipConfiguration* config = damageSummary::shipConfig();
  int best = -1;
  int bestPriority = 0;
  qenEnums::DamageArea bestArea = qenEnums::DAMAGE_AREA_UNKNOWN;
  int bestBattery = -1;
  for (int i = 0; i < _integrityCount && _integrities != nullptr; ++i) {
    qenEnums::DamageArea area = qenEnums::DAMAGE_AREA_UNKNOWN;
    int battery = -1;
    getDamageAreaInfo(i, &area, &battery);
    if (area == qenEnums::DAMAGE_AREA_UNKNOWN || damageSummary::repairAreaOf(area) != repairArea) continue;
    if (getPercentHealth(area, battery) >= 1.0f) continue;
    const int priority = config != nullptr ? config->getRepairPriority(area) : 0;
    if (best < 0 || priority < bestPriority) {
      best = i;
      bestPriority = priority;
      bestArea = area;
      bestBattery = battery;
    }
  }
  if (best < 0) {
    NETBASE_LOG(LogSevInfo, Log::Combat_DamageControl, "Found no location to repair. Wasting %.1f integrity",
                static_cast<double>(amount));
    return 0.0f;
  }
  return amount - applyRepair(view, bestArea, bestBattery, amount);
}

void qenDamageSummary::applyDamageControlWork(qenCombatantView* view, float seconds) {
  if (view == nullptr || view->getCombatantData() == nullptr) return;
  if (qenBlockingEffect::isBlockingEffect(*view, "ShipRepair")) return;
  const qenCrew* crew = view->getCrew();
  const int healthy = crew != nullptr ? crew->getHealthy() : 0;
  const int needed = computeRepairCrew(view);
  if (needed <= 0) return;
  const qenMyCombatantConstants* constants = view->getMyCombatantConstants();
  const qenDynamicCombatConstants* combat = constants != nullptr ? constants->getCombatConsts() : nullptr;
  const qenRepairConfiguration* repair = g_pRepairConfig.get();
  if (combat == nullptr || repair == nullptr) return;
  const float ratio = static_cast<float>(healthy) / static_cast<float>(needed) * combat->getRepairEfficiency();
  const float zeroCrew = repair->getRepairZeroCrewMult();
  const float crewMult = zeroCrew + (1.0f - zeroCrew) * std::min(ratio, 1.0f);
  float repairTime = combat->getRepairTime(view->isResting() ? qenEnums::REPAIR_REST : qenEnums::REPAIR_OUT_OF_COMBAT);
  if (!(repairTime > 0.0f)) repairTime = seconds;
  int areaCount = 0;
  int counts[3] = {0, 0, 0};
  getActiveRepairAreas(&areaCount, counts);
  if (areaCount == 0) return;
  const float share = crewMult * seconds / (static_cast<float>(areaCount) * repairTime);
  NETBASE_LOG(LogSevInfo, Log::Combat_DamageControl,
              "Calculating repair mult.  Crew mult=%.2f, active areas=%d, repairTime=%.2f, total=%f.",
              static_cast<double>(crewMult), areaCount, static_cast<double>(repairTime), static_cast<double>(share));
  NETBASE_LOG(LogSevInfo, Log::Combat_DamageControl, "Repairing HULL, %d locations damaged",
              counts[qenEnums::REPAIR_AREA_HULL]);
  applyDistributedRepair(view, qenEnums::REPAIR_AREA_HULL,
                         share * constants->getMaxIntegrity(qenEnums::REPAIR_AREA_HULL),
                         counts[qenEnums::REPAIR_AREA_HULL]);
  NETBASE_LOG(LogSevInfo, Log::Combat_DamageControl, "Repairing spars and sails, %d locations damaged",
              counts[qenEnums::REPAIR_AREA_SAILS]);
  applyPriorityRepair(view, qenEnums::REPAIR_AREA_SAILS,
                      share * constants->getMaxIntegrity(qenEnums::REPAIR_AREA_SAILS),
                      counts[qenEnums::REPAIR_AREA_SAILS]);
  NETBASE_LOG(LogSevInfo, Log::Combat_DamageControl, "Repairing batteries, %d locations damaged",
              counts[qenEnums::REPAIR_AREA_BATTERIES]);
  applyDistributedRepair(view, qenEnums::REPAIR_AREA_BATTERIES,
                         share * constants->getMaxIntegrity(qenEnums::REPAIR_AREA_BATTERIES),
                         counts[qenEnums::REPAIR_AREA_BATTERIES]);
}

// --- histories -------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenDamageEntry, GameModel, IG_CONCRETE)
void qenDamageEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sourceID).def(-1);
  IG_F(time).def(0.0);
  IG_F(amount).def(0.0f);
}

IG_IMPLEMENT_CLASS(qenDamageEntryList, GameModel, IG_CONCRETE, IG_DEPENDS(qenDamageEntry))
IG_NO_FIELDS(qenDamageEntryList)

void qenDamageEntryList::addEntry(int64_t sourceId, double time, float amount) {
  if (sourceId != -1) {
    for (int32_t i = getCount() - 1; i >= 0; --i) {
      qenDamageEntry* entry = get(i);
      if (entry->getSourceID() != sourceId) continue;
      entry->setAmount(entry->getAmount() + amount);
      NETBASE_LOG(LogSevDetail, Log::AI_Surrender, "Adding %.2f damage (%.2f) to at %.2f.", static_cast<double>(amount),
                  static_cast<double>(entry->getAmount()), entry->getTime());
      return;
    }
  }
  igSmartPointer<qenDamageEntry> entry = qenDamageEntry::_instantiateRef();
  entry->setSourceID(sourceId);
  entry->setTime(time);
  entry->setAmount(amount);
  append(entry.get());
  NETBASE_LOG(LogSevDetail, Log::AI_Surrender, "Creating new entry with %.2f damage at %.2f.",
              static_cast<double>(amount), time);
}

float qenDamageEntryList::getAmount(double now, float minSpan, float window, float* span) {
  const double cutoff = now - window;
  float sum = 0.0f;
  int32_t i = getCount() - 1;
  for (; i >= 0; --i) {
    const qenDamageEntry* entry = get(i);
    if (entry->getTime() < cutoff) break;
    sum += entry->getAmount();
  }
  // Entries 0..i are older than the window.
  for (; i >= 0; --i) remove(0);
  double covered = 0.0;
  const int32_t n = getCount();
  if (n == 1) {
    covered = now - get(0)->getTime();
  } else if (n > 1) {
    const double first = get(0)->getTime();
    const double last = get(n - 1)->getTime();
    covered = (last - first) + std::min((last - first) / n, now - last);
  }
  if (span != nullptr) *span = std::max(static_cast<float>(covered), minSpan);
  return sum;
}

// --- ship ------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenCombatantDamageSummary, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenDamageEntryList, qenMyCombatantConstants))
void qenCombatantDamageSummary::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(combatantConstants).transient();
  IG_F(structureDamageHistory).construct().transient();
  IG_F(structureRepairHistory).construct().transient();
}

void qenCombatantDamageSummary::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  classData->removeField(k_combatantConstants);
  classData->removeField(k_structureDamageHistory);
  classData->removeField(k_structureRepairHistory);
  qenDamageSummary::fillFieldList(classData);
}

void qenCombatantDamageSummary::initialize(qenMyCombatantConstants* constants) {
  _combatantConstants = constants;
  const int batteries = constants != nullptr ? constants->getBatteryCount() : 0;
  const int count = std::min(9 + std::max(batteries, 0), 255);
  updateIntegrityCount(static_cast<unsigned char>(count));
  NETBASE_LOG(LogSevInfo, Log::Damage, "Initializing combatant damage summary with %d integrity locations.", count);
  repairAll();
}

int qenCombatantDamageSummary::getDamageAreaIndex(qenEnums::DamageArea area, int battery) const {
  int index = area;
  if (area == qenEnums::DAMAGE_AREA_BATTERIES) index = 9 + std::max(battery, 0);
  if (index < 0 || index >= _integrityCount) {
    NETBASE_LOG(LogSevAssert, Log::Damage, "Trying to get integrity index %d (%s, battery %d) which is out of bounds.",
                index, damageSummary::areaName(area), battery);
    return -1;
  }
  return index;
}

void qenCombatantDamageSummary::getDamageAreaInfo(int index, qenEnums::DamageArea* area, int* battery) const {
  qenEnums::DamageArea a = qenEnums::DAMAGE_AREA_UNKNOWN;
  int b = -1;
  if (index < 0 || index >= _integrityCount) {
    NETBASE_LOG(LogSevAssert, Log::Damage, "Trying to get damage area for integrity index %d, which is out of bounds.",
                index);
  } else {
    damageSummary::shipLocation(index, &a, &b);
  }
  if (area != nullptr) *area = a;
  if (battery != nullptr) *battery = b;
}

float qenCombatantDamageSummary::getTypeReceiveDamageMult(qenEnums::DAMAGE_TYPE type) const {
  return _combatantConstants ? _combatantConstants->getTypeReceiveDamageMult(type) : 1.0f;
}

float qenCombatantDamageSummary::getAreaReceiveDamageMult(qenEnums::DamageArea area) const {
  return _combatantConstants ? _combatantConstants->getAreaReceiveDamageMult(area) : 1.0f;
}

float qenCombatantDamageSummary::getIntegrity(qenEnums::DamageArea area, int battery) const {
  if (_integrities == nullptr) return 0.0f;
  if (area == qenEnums::DAMAGE_AREA_UNKNOWN) return 0.0f;
  if (area == qenEnums::DAMAGE_AREA_ALL_BATTERIES) return static_cast<float>(getCannonCount());
  int first = 0, last = -1;
  if (damageSummary::groupMembers(area, batteryCount(), &first, &last)) {
    float sum = 0.0f;
    for (int i = first; i <= last; ++i) sum += getIntegrityAt(i);
    return sum;
  }
  return qenDamageSummary::getIntegrity(area, battery);
}

float qenCombatantDamageSummary::getMaxIntegrity(qenEnums::DamageArea area, int battery) const {
  if (!_combatantConstants) return 0.0f;
  if (area >= qenEnums::DAMAGE_AREA_HULL_PORT && area <= qenEnums::DAMAGE_AREA_MAST_MIZZENMAST) {
    return _combatantConstants->getMaxIntegrity(area);
  }
  if (area == qenEnums::DAMAGE_AREA_BATTERIES) {
    return static_cast<float>(_combatantConstants->getMaxCannonCount(std::max(battery, 0)));
  }
  int first = 0, last = -1;
  if (damageSummary::groupMembers(area, batteryCount(), &first, &last)) {
    float sum = 0.0f;
    for (int i = first; i <= last; ++i) {
      qenEnums::DamageArea member = qenEnums::DAMAGE_AREA_UNKNOWN;
      int memberBattery = -1;
      damageSummary::shipLocation(i, &member, &memberBattery);
      sum += getMaxIntegrity(member, memberBattery);
    }
    return sum;
  }
  return 0.0f;
}

int qenCombatantDamageSummary::getCannonCount() const {
  int count = 0;
  for (int b = 0; b < batteryCount(); ++b) count += static_cast<int>(std::ceil(getIntegrityAt(9 + b)));
  return count;
}

float qenCombatantDamageSummary::addDamage(qenEnums::DamageArea area, int battery, float amount,
                                           qenEnums::DAMAGE_TYPE type, float reduction, float floor, float cap,
                                           float mult) {
  int first = 0, last = -1;
  if (!damageSummary::groupMembers(area, batteryCount(), &first, &last)) {
    return qenDamageSummary::addDamage(area, battery, amount, type, reduction, floor, cap, mult);
  }
  if (_integrities == nullptr) return 0.0f;
  float total = 0.0f;
  for (int i = first; i <= last; ++i) total += getIntegrityAt(i);
  if (std::fabs(total) <= damageSummary::kTolerance) return amount;
  // Shares are taken from the integrities before any member is hit.
  float shares[255] = {};
  for (int i = first; i <= last; ++i) shares[i] = getIntegrityAt(i) / total;
  for (int i = first; i <= last; ++i) {
    qenEnums::DamageArea member = qenEnums::DAMAGE_AREA_UNKNOWN;
    int memberBattery = -1;
    damageSummary::shipLocation(i, &member, &memberBattery);
    qenDamageSummary::addDamage(member, memberBattery, amount * shares[i], type, reduction, floor, cap, mult);
  }
  return amount;
}

float qenCombatantDamageSummary::removeDamage(qenEnums::DamageArea area, int battery, float amount) {
  int first = 0, last = -1;
  if (!damageSummary::groupMembers(area, batteryCount(), &first, &last)) {
    return qenDamageSummary::removeDamage(area, battery, amount);
  }
  if (_integrities == nullptr || amount < 0.0f) return 0.0f;
  float shares[255] = {};
  float total = 0.0f;
  for (int i = first; i <= last; ++i) {
    qenEnums::DamageArea member = qenEnums::DAMAGE_AREA_UNKNOWN;
    int memberBattery = -1;
    damageSummary::shipLocation(i, &member, &memberBattery);
    shares[i] = getMaxIntegrity(member, memberBattery) - getIntegrityAt(i);
    total += shares[i];
  }
  if (std::fabs(total) <= damageSummary::kTolerance) return amount;
  for (int i = first; i <= last; ++i) {
    qenEnums::DamageArea member = qenEnums::DAMAGE_AREA_UNKNOWN;
    int memberBattery = -1;
    damageSummary::shipLocation(i, &member, &memberBattery);
    qenDamageSummary::removeDamage(member, memberBattery, amount * shares[i] / total);
  }
  return amount;
}

void qenCombatantDamageSummary::addStructureDamageEntry(int64_t sourceId, float amount) {
  if (amount == 0.0f) return;
  const double now = getLocalTime();
  if (amount > 0.0f) {
    _structureDamageHistory->addEntry(sourceId, now, amount);
  } else {
    _structureRepairHistory->addEntry(sourceId, now, -amount);
  }
}

float qenCombatantDamageSummary::getTimeToDeath(float minSpan, float window) {
  const double now = getLocalTime();
  float damageSpan = 0.0f;
  const float damage = _structureDamageHistory->getAmount(now, minSpan, window, &damageSpan);
  float repairSpan = 0.0f;
  const float repair = _structureRepairHistory->getAmount(now, minSpan, window, &repairSpan);
  const float dps = damage > 0.0f && damageSpan > 0.0f ? damage / damageSpan : 0.0f;
  const float rps = repair > 0.0f && repairSpan > 0.0f ? repair / repairSpan : 0.0f;
  if (dps - rps <= 0.0f) return std::numeric_limits<float>::max();
  const float structure = getIntegrity(qenEnums::DAMAGE_AREA_STRUCTURE, 0);
  const float ttd = structure / (dps - rps);
  NETBASE_LOG(LogSevDetail, Log::AI_Surrender,
              "TTD = %.2f.  DPS = %.2f.  RPS = %.2f.  Structure Damage = %.2f.  Span = %.2f.",
              static_cast<double>(std::min(ttd, 10000.0f)), static_cast<double>(dps), static_cast<double>(rps),
              static_cast<double>(damage), static_cast<double>(damageSpan));
  return ttd;
}

// --- avatar ----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAvatarDamageSummary, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAvatarDamageSummary)

void qenAvatarDamageSummary::fillFieldList(qenSharedMeta* classData) { qenDamageSummary::fillFieldList(classData); }

void qenAvatarDamageSummary::initialize(qenDynamicAvatarCombatConstants* constants) {
  _avatarConstants = constants;
  updateIntegrityCount(1);
  NETBASE_LOG(LogSevInfo, Log::Damage, "Initializing avatar damage summary with %d integrity locations.", 1);
  repairAll();
}

int qenAvatarDamageSummary::getDamageAreaIndex(qenEnums::DamageArea area, int battery) const {
  const int index = area - qenEnums::DAMAGE_AREA_AVATAR_LIFE;
  if (index < 0 || index >= _integrityCount) {
    NETBASE_LOG(LogSevAssert, Log::Damage, "Trying to get integrity index %d (%s, battery %d) which is out of bounds.",
                index, damageSummary::areaName(area), battery);
    return -1;
  }
  return index;
}

void qenAvatarDamageSummary::getDamageAreaInfo(int index, qenEnums::DamageArea* area, int* battery) const {
  qenEnums::DamageArea a = qenEnums::DAMAGE_AREA_UNKNOWN;
  if (index < 0 || index >= _integrityCount) {
    NETBASE_LOG(LogSevAssert, Log::Damage, "Trying to get damage area for integrity index %d, which is out of bounds.",
                index);
  } else {
    a = static_cast<qenEnums::DamageArea>(qenEnums::DAMAGE_AREA_AVATAR_LIFE + index);
  }
  if (area != nullptr) *area = a;
  if (battery != nullptr) *battery = -1;
}

float qenAvatarDamageSummary::getTypeReceiveDamageMult(qenEnums::DAMAGE_TYPE) const {
  return _avatarConstants != nullptr ? _avatarConstants->getReceiveDamageMult() : 1.0f;
}

float qenAvatarDamageSummary::getMaxIntegrity(qenEnums::DamageArea area, int) const {
  if (area != qenEnums::DAMAGE_AREA_AVATAR_LIFE) {
    NETBASE_LOG(LogSevAssert, Log::Damage, "Trying to get avatar max integrity for illegal area %s.",
                damageSummary::areaName(area));
    return 0.0f;
  }
  return _avatarConstants != nullptr ? _avatarConstants->getMaxAvatarLife() : 0.0f;
}

}  // namespace Zez::Qen
