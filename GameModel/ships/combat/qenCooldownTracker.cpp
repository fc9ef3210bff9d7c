#include "GameModel/ships/combat/qenCooldownTracker.h"

#include "GameModel/character/qenAdvancement.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCooldownTracker, GameModel, IG_CONCRETE, IG_DEPENDS(qenCombatPoolSummary, qenSharedFloatList))
void qenCooldownTracker::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cooldowns).construct();
  IG_F(timeMax).construct();
}

int qenCooldownTracker::getCategoryCount() {
  const qenSoftEnum* categories = qenAdvancementManager::s_cooldownCategories.get();
  return categories ? categories->getEnumCount() : 0;
}

bool qenCooldownTracker::validCategory(int category) const {
  if (_cooldowns && _timeMax && category >= 0 && category < _cooldowns->getPoolCount()) return true;
  NETBASE_LOG(LogSevAssert, Log::Cooldown, "Invalid category %d", category);
  return false;
}

// --- the pools' handler --------------------------------------------------------------------------

float qenCooldownTracker::getCombatPoolStartValue(int) const { return 0.0f; }
float qenCooldownTracker::getCombatPoolValue(int index) const {
  return _cooldowns ? _cooldowns->getPoolValue(index) : 0.0f;
}
float qenCooldownTracker::getCombatPoolValuePct(int index, bool full) const {
  return _cooldowns ? _cooldowns->getPoolValuePct(index, full) : 0.0f;
}
float qenCooldownTracker::getCombatPoolMaxValue(int index, bool) const {
  return _timeMax ? _timeMax->get(index) : 0.0f;
}
float qenCooldownTracker::getCombatPoolRecoveryRate(int) const { return -1.0f; }
void qenCooldownTracker::setCombatPoolValue(int index, float value) {
  if (_cooldowns) _cooldowns->setPoolValue(index, value);
}
float qenCooldownTracker::adjustCombatPoolValue(int index, float delta) {
  return _cooldowns ? _cooldowns->adjustPoolValue(index, delta) : 0.0f;
}
void qenCooldownTracker::reCalibrateCombatPools() {
  if (_cooldowns) _cooldowns->reCalibratePools();
}

// --- cooldowns -----------------------------------------------------------------------------------

void qenCooldownTracker::resetCategory(int category, float seconds) {
  if (!(seconds > 0.0f)) return;
  NETBASE_LOG(LogSevInfo, Log::Cooldown, "Resetting cooldown timer for category %d to %.0f seconds.", category,
              static_cast<double>(seconds));
  if (!validCategory(category)) return;
  // A longer cooldown already running is never shortened.
  if (seconds <= getTimeLeft(category)) return;
  _timeMax->set(category, seconds);
  setCombatPoolValue(category, seconds);
  makeClean(false);
}

void qenCooldownTracker::clearCategory(int category) {
  NETBASE_LOG(LogSevInfo, Log::Cooldown, "Clearing cooldown timer for category %d", category);
  if (!validCategory(category)) return;
  setCombatPoolValue(category, 0.0f);
  makeClean(false);
}

void qenCooldownTracker::resetAllTimes() {
  if (!_cooldowns || !_timeMax) return;
  for (int category = 0; category < _cooldowns->getPoolCount(); ++category) {
    _timeMax->set(category, 0.0f);
    setCombatPoolValue(category, 0.0f);
  }
  makeClean(false);
}

bool qenCooldownTracker::isAvailable(int category) const {
  if (!validCategory(category)) return false;
  return getCombatPoolValue(category) == 0.0f;
}

float qenCooldownTracker::getTimeLeft(int category) const {
  if (!validCategory(category)) return 0.0f;
  return getCombatPoolValue(category);
}

float qenCooldownTracker::getTimeMax(int category) const {
  if (!validCategory(category)) return 0.0f;
  return _timeMax->get(category);
}

float qenCooldownTracker::getProgress(int category) const {
  if (!validCategory(category)) return 0.0f;
  return 1.0f - getCombatPoolValuePct(category, false);
}

// --- life cycle ----------------------------------------------------------------------------------

void qenCooldownTracker::initialize() {
  // A record read without its parts gets new ones.
  if (!_cooldowns) _cooldowns = qenCombatPoolSummary::_instantiateRef();
  if (!_timeMax) _timeMax = qenSharedFloatList::_instantiateRef();
  const int categories = getCategoryCount();
  const int pools = _cooldowns->getPoolCount();
  if (pools == categories) {
    _cooldowns->setHandler(this);
    return;
  }
  // Old pools cannot be mapped to changed categories: every cooldown starts over.
  NETBASE_LOG(LogSevInfo, Log::Cooldown, "Initializing 0x%X.  Max time count: %d.  Pool count: %d.  Enum count %d.",
              static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)), _timeMax->getCount(), pools, categories);
  _timeMax->removeAll();
  _timeMax->setCount(categories, 0.0f);
  _cooldowns->initialize(this, categories, true);
  makeClean(false);
}

void qenCooldownTracker::postCreate() {
  qenCombatPoolHandler::postCreate();
  if (_cooldowns) _cooldowns->setHandler(this);
}

void qenCooldownTracker::preAddToDatabase() {
  qenCombatPoolHandler::preAddToDatabase();
  initialize();
}

void qenCooldownTracker::postReadFromDatabase() {
  qenCombatPoolHandler::postReadFromDatabase();
  initialize();
}

}  // namespace Zez::Qen
