#pragma once
// A character's cooldowns: one pool per cooldown category, started at the cooldown's length in
// seconds and running down one unit per second. Sent only when a cooldown starts or is cleared,
// and stored with the character; running cooldowns survive a save and load.
#include "GameModel/ships/combat/qenCombatPoolSummary.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "ModelBase/shared/qenCombatPoolHandler.h"

namespace Zez::Qen {

class qenCooldownTracker : public qenCombatPoolHandler {
  IG_DECLARE_CLASS(qenCooldownTracker, qenCombatPoolHandler)

 public:
  IG_FIELD(igSmartPointer<qenCombatPoolSummary>, cooldowns);
  // Per category, the length of the cooldown last started (0 when none or all were cleared).
  IG_FIELD(igSmartPointer<qenSharedFloatList>, timeMax);

  qenCombatPoolSummary* getCooldowns() const { return _cooldowns.get(); }
  qenSharedFloatList* getTimeMaxList() const { return _timeMax.get(); }

  // The number of categories of "CooldownCategories" (0 before it is found).
  static int getCategoryCount();

  // Starts a cooldown of `seconds`; a longer one already running is kept.
  void resetCategory(int category, float seconds);
  // Ends the category's cooldown; its last length is kept.
  void clearCategory(int category);
  // Ends every cooldown and forgets their lengths.
  void resetAllTimes();

  // Invalid categories log and answer 0 (false).
  bool isAvailable(int category) const;
  float getTimeLeft(int category) const;
  float getTimeMax(int category) const;
  // 0 just after the start, 1 once over.
  float getProgress(int category) const;

  float getCombatPoolStartValue(int index) const override;
  float getCombatPoolValue(int index) const override;
  float getCombatPoolValuePct(int index, bool full) const override;
  float getCombatPoolMaxValue(int index, bool full) const override;
  float getCombatPoolRecoveryRate(int index) const override;
  void setCombatPoolValue(int index, float value) override;
  float adjustCombatPoolValue(int index, float delta) override;
  void reCalibrateCombatPools() override;

  void postCreate() override;
  void preAddToDatabase() override;
  void postReadFromDatabase() override;

 private:
  // Matches the pools to the categories: rebinds them when the counts agree, else starts over.
  void initialize();
  bool validCategory(int category) const;
};

}  // namespace Zez::Qen
