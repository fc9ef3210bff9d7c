#include "GameModel/ships/combat/qenGroupStrength.h"

#include <algorithm>

#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/encounters/qenAdHocInfo.h"
#include "GameModel/encounters/qenBattleParticipants.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igFieldText.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenGroupStrength, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenGroupStrength)

namespace groupStrength {

// The running configuration, or a default one (logged with `missing`) when none runs.
igSmartPointer<qenCombatConfig> configOrDefault(const char* missing) {
  if (qenCombatConfig* running = qenCombatConfig::getInstance()) return running;
  NETBASE_LOG(LogSevError, Log::GroupStrength, "%s", missing);
  return qenCombatConfig::_instantiateRef();
}

}  // namespace groupStrength

// Levels can come from a peer's record: the sum saturates instead of overflowing.
int qenGroupStrength::groupStrengthContribution(int level, int captainLevel) {
  return igFieldText::fromDouble<int32_t>(static_cast<double>(level) + captainLevel);
}

int qenGroupStrength::groupStrengthContribution(const qenZoneObject* ship) {
  const auto* view = ship ? qenCombatantView::dynamicCast(const_cast<qenZoneObject*>(ship)) : nullptr;
  if (view == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::GroupStrength,
                "qenGroupStrength::groupStrengthContribution: Got invalid ship when attempting to calculate group "
                "strength contribution.");
    return kInvalid;
  }
  const qenCombatantDeed* deed = view->getDeed();
  const int shipLevel = deed ? deed->getCombatLevel() : 0;
  const qenCaptainInfo* captain = view->getCaptainInfo();
  if (captain == nullptr) {
    NETBASE_LOG(
        LogSevError, Log::GroupStrength,
        "Could not get captain info from qenCombatantView for ship type '%s'. Calculating with only ship level.",
        deed && deed->getName() ? deed->getName() : "");
    return groupStrengthContribution(shipLevel, 0);
  }
  return groupStrengthContribution(shipLevel, captain->getLevel());
}

int qenGroupStrength::groupStrengthContribution(const qenPlayerLocationMapping* player) {
  if (player == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::GroupStrength,
                "qenGroupStrength::groupStrengthContribution: Got NULL player when attempting to calculate group "
                "strength contribution.");
    return kInvalid;
  }
  return groupStrengthContribution(player->getShipLevel(), player->getLevel());
}

int qenGroupStrength::groupStrengthContribution(const qenAISpawn* spawn) {
  if (spawn == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::GroupStrength,
                "qenGroupStrength::groupStrengthContribution: Got NULL AI Spawn when attempting to calculate group "
                "strength contribution.");
    return kInvalid;
  }
  const igSmartPointer<qenCombatConfig> config = groupStrength::configOrDefault(
      "qenGroupStrength::groupStrengthContribution: Could not find combat config, using default value.");
  // The spawn's captain level does not count.
  return igFieldText::fromDouble<int32_t>(static_cast<float>(groupStrengthContribution(spawn->getShipLevel(), 0)) *
                                          config->getAiGroupStrengthMult());
}

float qenGroupStrength::openSeaEngageMaxGSR(const qenCombatantView* a, const qenCombatantView* b) {
  const int lower = std::min(a ? a->getGroupStrength() : 0, b ? b->getGroupStrength() : 0);
  const igSmartPointer<qenCombatConfig> config = groupStrength::configOrDefault(
      "qenGroupStrength::openSeaEngageMaxGSR: Could not find combat config, using default value.");
  return config->getOpenSeaEngageMaxGSR(lower);
}

bool qenGroupStrength::canOpenSeaEngage(const qenCombatantView* a, const qenCombatantView* b) {
  if (a == nullptr || b == nullptr || !a->isPlayer() || !b->isPlayer()) return true;
  const float first = static_cast<float>(a->getGroupStrength());
  const float second = static_cast<float>(b->getGroupStrength());
  const float smaller = std::min(first, second);
  // A weaker strength of 0 leaves no ratio that allows the fight.
  if (!(smaller > 0.0f)) return false;
  return openSeaEngageMaxGSR(a, b) >= std::max(first, second) / smaller;
}

float qenGroupStrength::adhocReinforceMaxGSR(const qenCombatantView*, const qenAdHocInfo* battle) {
  const igSmartPointer<qenCombatConfig> config = groupStrength::configOrDefault(
      "qenGroupStrength::adhocReinforceMaxGSR: Could not find combat config, using default value.");
  return config->getAdhocReinforcementMaxGSR(battle ? battle->getLowestGroupStrength() : 0);
}

float qenGroupStrength::adhocReinforceGSR(const qenCombatantView* ship, const qenAdHocInfo* battle) {
  if (ship == nullptr || battle == nullptr || battle->getSides() == nullptr) return kInvalid;
  const qenBattleSideList* sides = battle->getSides();
  if (sides->getCount() != 2 || sides->get(0) == nullptr || sides->get(1) == nullptr) return kInvalid;
  float first = static_cast<float>(sides->get(0)->getGroupStrength());
  float second = static_cast<float>(sides->get(1)->getGroupStrength());
  const qenEnums::Nation nation = ship->getCaptainNation();
  const float contribution = static_cast<float>(groupStrengthContribution(ship));
  if (sides->get(0)->getNation() == nation) {
    first += contribution;
  } else if (sides->get(1)->getNation() == nation) {
    second += contribution;
  } else {
    return kInvalid;
  }
  return std::max(first, second) / std::min(first, second);
}

bool qenGroupStrength::canAdhocReinforce(const qenCombatantView* ship, const qenAdHocInfo* battle) {
  if (ship == nullptr || battle == nullptr) return false;
  if (!battle->isPvP()) return true;
  const qenBattleSide* side = battle->getSide(ship->getCaptainNation());
  if (side == nullptr) return true;
  const int total = side->getGroupStrength() + groupStrengthContribution(ship);
  if (battle->battleStartTimerExpired()) return total <= battle->getFinalGSLimit();
  if (total <= battle->getInitialGSLimit()) return true;
  return adhocReinforceMaxGSR(ship, battle) >= adhocReinforceGSR(ship, battle);
}

}  // namespace Zez::Qen
