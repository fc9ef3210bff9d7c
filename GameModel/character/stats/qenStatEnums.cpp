#include "GameModel/character/stats/qenStatEnums.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// Inside a member the enumerators resolve in the class's scope, so they are listed plainly.
#define QEN_STAT_META_ENUM_(E, ...)                                                                   \
  igMetaEnum* qenStatEnums::get##E##MetaEnum() {                                                      \
    static const int32_t values[] = {__VA_ARGS__};                                                    \
    static igMetaEnum* const metaEnum = ::Zez::Qen::qenEnums::createMetaEnumFromList(                 \
        #E, #__VA_ARGS__, values, static_cast<int32_t>(std::size(values)));                           \
    return metaEnum;                                                                                  \
  }

QEN_STAT_META_ENUM_(STAT_BROAD_TYPE, STAT_PERSONAL_COUNT, STAT_PERSONAL_LEVEL, STAT_SIDE_COUNT, STAT_SIDE_LEVEL,
                    STAT_PERSONAL_COUNT_FAILURE, NUM_SUCCESS_STAT_TYPES, STAT_PERSONAL_LEVEL_FAILURE,
                    STAT_SIDE_COUNT_FAILURE, STAT_SIDE_LEVEL_FAILURE, NUM_STAT_BROAD_TYPES)
QEN_STAT_META_ENUM_(STAT_BROAD_TYPE_RELATIVE_POSITIONS, STAT_COUNT_FROM_LEVEL, STAT_SIDE_COUNT_FROM_PERSONAL_LEVEL,
                    STAT_SIDE_LEVEL_FROM_PERSONAL_LEVEL)
QEN_STAT_META_ENUM_(STAT_DUEL_TYPE, STAT_COUNT, STAT_LEVEL, STAT_COUNT_FAILURE, STAT_LEVEL_FAILURE,
                    NUM_STAT_DUEL_TYPES)
QEN_STAT_META_ENUM_(STAT_VS_PLAYER_COMBAT, STAT_VS_PLAYER_SHIP, STAT_VS_PLAYER_BOARDING, STAT_VS_PLAYER_AVATAR,
                    STAT_VS_PLAYER_SHIP_SKIRMISH, NUM_NON_SKIRMISH_COMBAT, STAT_FIRST_SKIRMISH_COMBAT,
                    STAT_VS_PLAYER_BOARDING_SKIRMISH, STAT_VS_PLAYER_AVATAR_SKIRMISH, NUM_STAT_VS_PLAYER_COMBAT)
QEN_STAT_META_ENUM_(STAT_VS_PLAYER_DUEL, STAT_VS_PLAYER_SHIP_DUEL, STAT_VS_PLAYER_AVATAR_DUEL,
                    NUM_STAT_VS_PLAYER_DUEL)
QEN_STAT_META_ENUM_(STAT_VS_ENVIRONMENT, STAT_VS_ENVIRONMENT_SHIP, STAT_VS_ENVIRONMENT_BOARDING,
                    STAT_VS_ENVIRONMENT_GRUNT, STAT_VS_ENVIRONMENT_LIEUTENANT, STAT_VS_ENVIRONMENT_BOSS,
                    NUM_STAT_VS_ENVIRONMENT)
QEN_STAT_META_ENUM_(STAT_ECONOMY, STAT_ECON_DAMAGE_PERSONAL, STAT_ECON_DAMAGE_SIDE, STAT_ECON_DAMAGE_PERSONAL_FAILURE,
                    NUM_PVP_ECON_SUCCESS_STATS, STAT_ECON_DAMAGE_SIDE_FAILURE, STAT_ECON_LABOR_SECONDS,
                    NUM_PVP_ECON_STATS, FIRST_PVP_ECON_STAT, STAT_ECON_RECIPES_EXECUTED,
                    STAT_ECON_MONEY_SPENT_ON_RECIPES, NUM_STAT_ECONOMY)
QEN_STAT_META_ENUM_(STAT_ECONOMY_TYPE_RELATIVE_POSITIONS, STAT_ECONOMY_SIDE_FROM_PERSONAL)
QEN_STAT_META_ENUM_(STAT_MISSION, STAT_DAILIES_COMPLETED, STAT_PORT_VICTORY, STAT_PORT_DEFEAT, STAT_SERVER_VICTORIES,
                    STAT_UNREST_GENERATED, NUM_STAT_MISSION)
QEN_STAT_META_ENUM_(STAT_MASK_OFFSETS, STAT_ECONOMY_OFFSET, STAT_VS_PLAYER_COMBAT_OFFSET, STAT_VS_PLAYER_DUEL_OFFSET,
                    STAT_VS_ENVIRONMENT_OFFSET, STAT_MISSION_OFFSET, STAT_MISSIONS_COMPLETED_OFFSET)
QEN_STAT_META_ENUM_(STAT_KILL_TYPE, STAT_KILL_AVATAR, STAT_KILL_SHIP, STAT_KILL_BOARDING)
QEN_STAT_META_ENUM_(STAT_TYPE, STAT_TYPE_PVP, STAT_TYPE_PVP_DUEL, STAT_TYPE_PVE, STAT_TYPE_ECONOMY)

#undef QEN_STAT_META_ENUM_

IG_IMPLEMENT_CLASS(qenStatEnums, GameModel, IG_CONCRETE)
void qenStatEnums::arkRegisterInitialize() {
  // Registered in this order with the class.
  getSTAT_BROAD_TYPEMetaEnum();
  getSTAT_BROAD_TYPE_RELATIVE_POSITIONSMetaEnum();
  getSTAT_DUEL_TYPEMetaEnum();
  getSTAT_VS_PLAYER_COMBATMetaEnum();
  getSTAT_VS_PLAYER_DUELMetaEnum();
  getSTAT_VS_ENVIRONMENTMetaEnum();
  getSTAT_ECONOMYMetaEnum();
  getSTAT_ECONOMY_TYPE_RELATIVE_POSITIONSMetaEnum();
  getSTAT_MISSIONMetaEnum();
  getSTAT_MASK_OFFSETSMetaEnum();
  getSTAT_KILL_TYPEMetaEnum();
  getSTAT_TYPEMetaEnum();
}

const char* qenStatEnums::nameOf(igMetaEnum* metaEnum, int32_t value) {
  const char* name = metaEnum != nullptr ? metaEnum->getEnumName(value) : nullptr;
  return name != nullptr ? name : "";
}

}  // namespace Zez::Qen
