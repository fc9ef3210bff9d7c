#pragma once
// The enumerations that address a player's statistics: families, the counters inside them and
// the flat numbers of the crawler database. Each is a meta enumeration under its own name.
#include <cstdint>

#include "ModelBase/calls/RpcWords.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

class qenStatEnums : public igObject {
  IG_DECLARE_CLASS(qenStatEnums, igObject)

 public:
  enum STAT_BROAD_TYPE : int32_t {
    STAT_PERSONAL_COUNT = 0,
    STAT_PERSONAL_LEVEL = 1,
    STAT_SIDE_COUNT = 2,
    STAT_SIDE_LEVEL = 3,
    STAT_PERSONAL_COUNT_FAILURE = 4,
    NUM_SUCCESS_STAT_TYPES = 4,
    STAT_PERSONAL_LEVEL_FAILURE = 5,
    STAT_SIDE_COUNT_FAILURE = 6,
    STAT_SIDE_LEVEL_FAILURE = 7,
    NUM_STAT_BROAD_TYPES = 8
  };
  enum STAT_BROAD_TYPE_RELATIVE_POSITIONS : int32_t {
    STAT_COUNT_FROM_LEVEL = -1,
    STAT_SIDE_COUNT_FROM_PERSONAL_LEVEL = 1,
    STAT_SIDE_LEVEL_FROM_PERSONAL_LEVEL = 2
  };
  enum STAT_DUEL_TYPE : int32_t {
    STAT_COUNT = 0,
    STAT_LEVEL = 1,
    STAT_COUNT_FAILURE = 2,
    STAT_LEVEL_FAILURE = 3,
    NUM_STAT_DUEL_TYPES = 4
  };
  enum STAT_VS_PLAYER_COMBAT : int32_t {
    STAT_VS_PLAYER_SHIP = 0,
    STAT_VS_PLAYER_BOARDING = 1,
    STAT_VS_PLAYER_AVATAR = 2,
    STAT_VS_PLAYER_SHIP_SKIRMISH = 3,
    NUM_NON_SKIRMISH_COMBAT = 3,
    STAT_FIRST_SKIRMISH_COMBAT = 3,
    STAT_VS_PLAYER_BOARDING_SKIRMISH = 4,
    STAT_VS_PLAYER_AVATAR_SKIRMISH = 5,
    NUM_STAT_VS_PLAYER_COMBAT = 6
  };
  enum STAT_VS_PLAYER_DUEL : int32_t {
    STAT_VS_PLAYER_SHIP_DUEL = 0,
    STAT_VS_PLAYER_AVATAR_DUEL = 1,
    NUM_STAT_VS_PLAYER_DUEL = 2
  };
  enum STAT_VS_ENVIRONMENT : int32_t {
    STAT_VS_ENVIRONMENT_SHIP = 0,
    STAT_VS_ENVIRONMENT_BOARDING = 1,
    STAT_VS_ENVIRONMENT_GRUNT = 2,
    STAT_VS_ENVIRONMENT_LIEUTENANT = 3,
    STAT_VS_ENVIRONMENT_BOSS = 4,
    NUM_STAT_VS_ENVIRONMENT = 5
  };
  enum STAT_ECONOMY : int32_t {
    STAT_ECON_DAMAGE_PERSONAL = 0,
    STAT_ECON_DAMAGE_SIDE = 1,
    STAT_ECON_DAMAGE_PERSONAL_FAILURE = 2,
    NUM_PVP_ECON_SUCCESS_STATS = 2,
    STAT_ECON_DAMAGE_SIDE_FAILURE = 3,
    STAT_ECON_LABOR_SECONDS = 4,
    NUM_PVP_ECON_STATS = 4,
    FIRST_PVP_ECON_STAT = 4,
    STAT_ECON_RECIPES_EXECUTED = 5,
    STAT_ECON_MONEY_SPENT_ON_RECIPES = 6,
    NUM_STAT_ECONOMY = 7
  };
  enum STAT_ECONOMY_TYPE_RELATIVE_POSITIONS : int32_t { STAT_ECONOMY_SIDE_FROM_PERSONAL = 1 };
  enum STAT_MISSION : int32_t {
    STAT_DAILIES_COMPLETED = 0,
    STAT_PORT_VICTORY = 1,
    STAT_PORT_DEFEAT = 2,
    STAT_SERVER_VICTORIES = 3,
    STAT_UNREST_GENERATED = 4,
    NUM_STAT_MISSION = 5
  };
  enum STAT_MASK_OFFSETS : int32_t {
    STAT_ECONOMY_OFFSET = 0,
    STAT_VS_PLAYER_COMBAT_OFFSET = 1,
    STAT_VS_PLAYER_DUEL_OFFSET = 2,
    STAT_VS_ENVIRONMENT_OFFSET = 3,
    STAT_MISSION_OFFSET = 4,
    STAT_MISSIONS_COMPLETED_OFFSET = 5
  };
  enum STAT_KILL_TYPE : int32_t { STAT_KILL_AVATAR = 0, STAT_KILL_SHIP = 1, STAT_KILL_BOARDING = 2 };
  enum STAT_TYPE : int32_t { STAT_TYPE_PVP = 0, STAT_TYPE_PVP_DUEL = 1, STAT_TYPE_PVE = 2, STAT_TYPE_ECONOMY = 3 };

  static igMetaEnum* getSTAT_BROAD_TYPEMetaEnum();
  static igMetaEnum* getSTAT_BROAD_TYPE_RELATIVE_POSITIONSMetaEnum();
  static igMetaEnum* getSTAT_DUEL_TYPEMetaEnum();
  static igMetaEnum* getSTAT_VS_PLAYER_COMBATMetaEnum();
  static igMetaEnum* getSTAT_VS_PLAYER_DUELMetaEnum();
  static igMetaEnum* getSTAT_VS_ENVIRONMENTMetaEnum();
  static igMetaEnum* getSTAT_ECONOMYMetaEnum();
  static igMetaEnum* getSTAT_ECONOMY_TYPE_RELATIVE_POSITIONSMetaEnum();
  static igMetaEnum* getSTAT_MISSIONMetaEnum();
  static igMetaEnum* getSTAT_MASK_OFFSETSMetaEnum();
  static igMetaEnum* getSTAT_KILL_TYPEMetaEnum();
  static igMetaEnum* getSTAT_TYPEMetaEnum();

  // The value's first declared name in `metaEnum`, or "" when it has none.
  static const char* nameOf(igMetaEnum* metaEnum, int32_t value);
};

IG_META_ENUM_OF(qenStatEnums::STAT_BROAD_TYPE, qenStatEnums::getSTAT_BROAD_TYPEMetaEnum)
IG_META_ENUM_OF(qenStatEnums::STAT_BROAD_TYPE_RELATIVE_POSITIONS,
                qenStatEnums::getSTAT_BROAD_TYPE_RELATIVE_POSITIONSMetaEnum)
IG_META_ENUM_OF(qenStatEnums::STAT_DUEL_TYPE, qenStatEnums::getSTAT_DUEL_TYPEMetaEnum)
IG_META_ENUM_OF(qenStatEnums::STAT_VS_PLAYER_COMBAT, qenStatEnums::getSTAT_VS_PLAYER_COMBATMetaEnum)
IG_META_ENUM_OF(qenStatEnums::STAT_VS_PLAYER_DUEL, qenStatEnums::getSTAT_VS_PLAYER_DUELMetaEnum)
IG_META_ENUM_OF(qenStatEnums::STAT_VS_ENVIRONMENT, qenStatEnums::getSTAT_VS_ENVIRONMENTMetaEnum)
IG_META_ENUM_OF(qenStatEnums::STAT_ECONOMY, qenStatEnums::getSTAT_ECONOMYMetaEnum)
IG_META_ENUM_OF(qenStatEnums::STAT_ECONOMY_TYPE_RELATIVE_POSITIONS,
                qenStatEnums::getSTAT_ECONOMY_TYPE_RELATIVE_POSITIONSMetaEnum)
IG_META_ENUM_OF(qenStatEnums::STAT_MISSION, qenStatEnums::getSTAT_MISSIONMetaEnum)
IG_META_ENUM_OF(qenStatEnums::STAT_MASK_OFFSETS, qenStatEnums::getSTAT_MASK_OFFSETSMetaEnum)
IG_META_ENUM_OF(qenStatEnums::STAT_KILL_TYPE, qenStatEnums::getSTAT_KILL_TYPEMetaEnum)
IG_META_ENUM_OF(qenStatEnums::STAT_TYPE, qenStatEnums::getSTAT_TYPEMetaEnum)

using w_qenStatEnums_STAT_TYPE = qenRpcEnumWord<qenStatEnums::STAT_TYPE, "qenStatEnums::STAT_TYPE">;

}  // namespace Zez::Qen
