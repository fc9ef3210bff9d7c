#pragma once
// Group strength: how strong ships, players and AI spawns count, and whether two player ships may
// engage on the open sea or a ship may join an ad hoc battle, by the ratio tables of the combat
// configuration. Bad input answers the sentinel kInvalid, which callers compare against.
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

class qenZoneObject;
class qenCombatantView;
class qenPlayerLocationMapping;
class qenAISpawn;
class qenAdHocInfo;

class qenGroupStrength : public igObject {
  IG_DECLARE_CLASS(qenGroupStrength, igObject)

 public:
  static constexpr int kInvalid = -10000;

  static int groupStrengthContribution(int level, int captainLevel);
  // A combatant view: its deed's combat level plus its captain's level.
  static int groupStrengthContribution(const qenZoneObject* ship);
  static int groupStrengthContribution(const qenPlayerLocationMapping* player);
  static int groupStrengthContribution(const qenAISpawn* spawn);

  static float openSeaEngageMaxGSR(const qenCombatantView* a, const qenCombatantView* b);
  static bool canOpenSeaEngage(const qenCombatantView* a, const qenCombatantView* b);
  static float adhocReinforceMaxGSR(const qenCombatantView* ship, const qenAdHocInfo* battle);
  static float adhocReinforceGSR(const qenCombatantView* ship, const qenAdHocInfo* battle);
  static bool canAdhocReinforce(const qenCombatantView* ship, const qenAdHocInfo* battle);
};

}  // namespace Zez::Qen
