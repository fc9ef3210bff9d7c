#include "GameModel/ships/combatant/qenCrew.h"

#include <cmath>

#include "BaseKit/config/qenEnumsCombat.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCrew, GameModel, IG_CONCRETE, IG_DEPENDS(qenCombatPoolSummary))
void qenCrew::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(poolSummary);
}

float qenCrew::getValue() const {
  if (!_poolSummary) {
    NETBASE_LOG(LogSevWarning, Log::Crew, "Called qenCrew::getValue before crew was initialized.");
    return 0.0f;
  }
  return _poolSummary->getPoolValue(qenEnums::COMBATANT_POOL_CREW);
}

int qenCrew::getHealthy() const { return static_cast<int>(std::ceil(getValue())); }

void qenCrew::setHealthy(float value) {
  if (_poolSummary) _poolSummary->setPoolValue(qenEnums::COMBATANT_POOL_CREW, value);
}

float qenCrew::getMaxCrew() const {
  if (!_poolSummary) {
    NETBASE_LOG(LogSevWarning, Log::Crew, "Called qenCrew::getMaxCrew before crew was initialized.");
    return 0.0f;
  }
  return _poolSummary->getMaxPoolValue(qenEnums::COMBATANT_POOL_CREW, false);
}

int qenCrew::healCrew(float amount) {
  if (!(amount > 0.0f) || !_poolSummary) return 0;
  const int before = getHealthy();
  _poolSummary->adjustPoolValue(qenEnums::COMBATANT_POOL_CREW, amount);
  return getHealthy() - before;
}

int qenCrew::injureCrew(float amount) {
  if (!(amount > 0.0f) || !_poolSummary) return 0;
  const int before = getHealthy();
  _poolSummary->adjustPoolValue(qenEnums::COMBATANT_POOL_CREW, -amount);
  return before - getHealthy();
}

void qenCrew::reCalibratePools() {
  if (_poolSummary) _poolSummary->reCalibratePools();
}

}  // namespace Zez::Qen
