#pragma once
// The crew of a ship at sea. It holds no numbers of its own: the healthy sailors are the crew pool
// of the view's pool summary, and the crew turns that fractional value into whole sailors.
#include "GameModel/ships/combat/qenCombatPoolSummary.h"

namespace Zez::Qen {

class qenCrew : public igObject {
  IG_DECLARE_CLASS(qenCrew, igObject)

 public:
  IG_FIELD(igSmartPointer<qenCombatPoolSummary>, poolSummary);
  qenCombatPoolSummary* getPoolSummary() const { return _poolSummary.get(); }

  void initialize(qenCombatPoolSummary* summary) { _poolSummary = summary; }

  // 0 (with a warning) before initialize.
  float getValue() const;
  // Whole sailors, rounded up: a pool of 10.2 is 11 sailors.
  int getHealthy() const;
  void setHealthy(float value);
  float getMaxCrew() const;
  // The sailors the change really made, as differences of rounded-up counts; 0 for amounts <= 0.
  int healCrew(float amount);
  int injureCrew(float amount);
  void reCalibratePools();
};

}  // namespace Zez::Qen
