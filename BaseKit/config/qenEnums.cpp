#include "BaseKit/config/qenEnums.h"

#include <cctype>
#include <cstddef>

#include "BaseKit/data/qenObjectHelpers.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen::qenEnums {

namespace {
template <size_t N>
igMetaEnum* makeEnumsMetaEnum(const char* name, const char* const (&names)[N],
                              const int32_t (&values)[N]) {
  return igMetaEnum::createMetaEnum(name, names, values, static_cast<int32_t>(N));
}
}  // namespace

igMetaEnum* getProcessTypeMetaEnum() {
  static const char* const names[] = {
      "Unknown_Server", "ServerDir", "BigBrother", "Connection", "Login", "Chat", "Metric",
      "Mission", "Dispatch", "Cache", "Auth", "Crawler", "Transfer", "SQLBot", "Zone", "TestSwarm",
      "Max_Servers", "Client", "NullClient", "ORVEdit", "OpsClient", "TestEngine", "ConvertFlogger",
      "CopyCharacter", "ConvertSODBLogger", "Object", "ProcessTypeMax"};
  static const int32_t values[] = {
      Unknown_Server, ServerDir, BigBrother, Connection, Login, Chat, Metric, Mission, Dispatch,
      Cache, Auth, Crawler, Transfer, SQLBot, Zone, TestSwarm, Max_Servers, Client, NullClient,
      ORVEdit, OpsClient, TestEngine, ConvertFlogger, CopyCharacter, ConvertSODBLogger, Object,
      ProcessTypeMax};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("ProcessType", names, values);
  return metaEnum;
}

igMetaEnum* getMessageExpirationMetaEnum() {
  static const char* const names[] = {
      "NoExpiration", "OnlineExpiration", "LongExpiration"};
  static const int32_t values[] = {
      NoExpiration, OnlineExpiration, LongExpiration};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("MessageExpiration", names, values);
  return metaEnum;
}

igMetaEnum* getPacketTypeMetaEnum() {
  static const char* const names[] = {
      "PACKET_CREATE", "PACKET_UPDATE", "PACKET_DATABASE", "PACKET_EVENT", "PACKET_DESTROY"};
  static const int32_t values[] = {
      PACKET_CREATE, PACKET_UPDATE, PACKET_DATABASE, PACKET_EVENT, PACKET_DESTROY};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("PacketType", names, values);
  return metaEnum;
}

igMetaEnum* getClusterStatusMetaEnum() {
  static const char* const names[] = {
      "CLUSTER_DOWN", "CLUSTER_UP", "CLUSTER_CONVERTING", "CLUSTER_UPGRADE",
      "CLUSTER_CONVERT_SCHEMA", "CLUSTER_CONVERT_LOGIN", "CLUSTER_CONVERT_CHAT",
      "CLUSTER_CONVERT_ZONE", "CLUSTER_CONVERT_MISSION", "CLUSTER_CONVERT_CLASSES",
      "CLUSTER_CONVERT_ERROR", "CLUSTER_DEBUG", "CLUSTER_ADMIN"};
  static const int32_t values[] = {
      CLUSTER_DOWN, CLUSTER_UP, CLUSTER_CONVERTING, CLUSTER_UPGRADE, CLUSTER_CONVERT_SCHEMA,
      CLUSTER_CONVERT_LOGIN, CLUSTER_CONVERT_CHAT, CLUSTER_CONVERT_ZONE, CLUSTER_CONVERT_MISSION,
      CLUSTER_CONVERT_CLASSES, CLUSTER_CONVERT_ERROR, CLUSTER_DEBUG, CLUSTER_ADMIN};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("ClusterStatus", names, values);
  return metaEnum;
}

igMetaEnum* getLOGIN_MODEMetaEnum() {
  static const char* const names[] = {
      "LOGIN_MODE_UNKNOWN", "LOGIN_MODE_INTERNAL", "LOGIN_MODE_AUTH_SERVER", "LOGIN_MODE_MARQUEE"};
  static const int32_t values[] = {
      LOGIN_MODE_UNKNOWN, LOGIN_MODE_INTERNAL, LOGIN_MODE_AUTH_SERVER, LOGIN_MODE_MARQUEE};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("LOGIN_MODE", names, values);
  return metaEnum;
}

igMetaEnum* getQENLANGUAGEMetaEnum() {
  static const char* const names[] = {
      "QENLANG_UNKNOWN", "QENLANG_US_ENGLISH", "QENLANG_WORLD_ENGLISH", "QENLANG_FRENCH",
      "QENLANG_GERMAN", "QENLANG_RUSSIAN", "QENLANG_SPANISH"};
  static const int32_t values[] = {
      QENLANG_UNKNOWN, QENLANG_US_ENGLISH, QENLANG_WORLD_ENGLISH, QENLANG_FRENCH, QENLANG_GERMAN,
      QENLANG_RUSSIAN, QENLANG_SPANISH};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("QENLANGUAGE", names, values);
  return metaEnum;
}

igMetaEnum* getCharDBStatusMetaEnum() {
  static const char* const names[] = {
      "DB_CHAR_ACTIVE", "DB_CHAR_DELETED", "DB_CHAR_TRANSFERED"};
  static const int32_t values[] = {
      DB_CHAR_ACTIVE, DB_CHAR_DELETED, DB_CHAR_TRANSFERED};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("CharDBStatus", names, values);
  return metaEnum;
}

igMetaEnum* getChatStatusMetaEnum() {
  static const char* const names[] = {
      "CHAT_OFFLINE", "CHAT_AWAY", "CHAT_COMBAT", "CHAT_READY"};
  static const int32_t values[] = {
      CHAT_OFFLINE, CHAT_AWAY, CHAT_COMBAT, CHAT_READY};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("ChatStatus", names, values);
  return metaEnum;
}

igMetaEnum* getOrgTypeMetaEnum() {
  static const char* const names[] = {
      "ORG_UNKNOWN", "ORG_GROUP", "ORG_SOCIETY", "ORG_TYPE_MAX"};
  static const int32_t values[] = {
      ORG_UNKNOWN, ORG_GROUP, ORG_SOCIETY, ORG_TYPE_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("OrgType", names, values);
  return metaEnum;
}

igMetaEnum* getMAIL_DESTINATIONMetaEnum() {
  static const char* const names[] = {
      "MAILDEST_UNKNOWN", "MAILDEST_CHARACTER", "MAILDEST_SOCIETY", "MAILDEST_SOCIETYOFFICERS",
      "MAILDEST_MAX"};
  static const int32_t values[] = {
      MAILDEST_UNKNOWN, MAILDEST_CHARACTER, MAILDEST_SOCIETY, MAILDEST_SOCIETYOFFICERS,
      MAILDEST_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("MAIL_DESTINATION", names, values);
  return metaEnum;
}

igMetaEnum* getLOGOUT_CONTROLMetaEnum() {
  static const char* const names[] = {
      "LOGOUT_CONTROL_UNKNOWN", "LOGOUT_OK", "LOGOUT_TIMED", "LOGOUT_BLOCKED"};
  static const int32_t values[] = {
      LOGOUT_CONTROL_UNKNOWN, LOGOUT_OK, LOGOUT_TIMED, LOGOUT_BLOCKED};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("LOGOUT_CONTROL", names, values);
  return metaEnum;
}

igMetaEnum* getComparisonMetaEnum() {
  static const char* const names[] = {
      "Compare_Equal", "Compare_NotEqual", "Compare_Less", "Compare_Greater", "Compare_LessOrEqual",
      "Compare_GreaterOrEqual", "COMPARE_MAX"};
  static const int32_t values[] = {
      Compare_Equal, Compare_NotEqual, Compare_Less, Compare_Greater, Compare_LessOrEqual,
      Compare_GreaterOrEqual, COMPARE_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("Comparison", names, values);
  return metaEnum;
}

igMetaEnum* getEXECUTION_STAGEMetaEnum() {
  static const char* const names[] = {
      "EXECUTION_STAGE_BEGIN", "EXECUTION_STAGE_END"};
  static const int32_t values[] = {
      EXECUTION_STAGE_BEGIN, EXECUTION_STAGE_END};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("EXECUTION_STAGE", names, values);
  return metaEnum;
}

igMetaEnum* getCONTEXT_REFERENCEMetaEnum() {
  static const char* const names[] = {
      "REF_UNKNOWN", "PARTICIPANT", "PARTICIPANT_TARGET"};
  static const int32_t values[] = {
      REF_UNKNOWN, PARTICIPANT, PARTICIPANT_TARGET};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("CONTEXT_REFERENCE", names, values);
  return metaEnum;
}

igMetaEnum* getDistanceUnitsMetaEnum() {
  static const char* const names[] = {
      "DistanceUnits_YardMeters", "DistanceUnits_Miles", "DistanceUnits_Max"};
  static const int32_t values[] = {
      DistanceUnits_YardMeters, DistanceUnits_Miles, DistanceUnits_Max};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("DistanceUnits", names, values);
  return metaEnum;
}

igMetaEnum* getRadarRotationMetaEnum() {
  static const char* const names[] = {
      "RADAR_ROTATE_WITH_SHIP", "RADAR_ROTATE_WITH_CAMERA", "RADAR_ROTATE_NONE"};
  static const int32_t values[] = {
      RADAR_ROTATE_WITH_SHIP, RADAR_ROTATE_WITH_CAMERA, RADAR_ROTATE_NONE};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("RadarRotation", names, values);
  return metaEnum;
}

igMetaEnum* getAdhocAutoJoinMetaEnum() {
  static const char* const names[] = {
      "AAJ_Always", "AAJ_Prompt", "AAJ_Never"};
  static const int32_t values[] = {
      AAJ_Always, AAJ_Prompt, AAJ_Never};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("AdhocAutoJoin", names, values);
  return metaEnum;
}

igMetaEnum* getPlayerArtTypeMetaEnum() {
  static const char* const names[] = {
      "PAT_Unknown", "PAT_Flag", "PAT_Sail"};
  static const int32_t values[] = {
      PAT_Unknown, PAT_Flag, PAT_Sail};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("PlayerArtType", names, values);
  return metaEnum;
}

igMetaEnum* getPlayerArtStatusMetaEnum() {
  static const char* const names[] = {
      "PAS_Unknown", "PAS_InVoting", "PAS_PendingApproval", "PAS_Approved", "PAS_Rejected",
      "PAS_Expired", "PAS_Withdrawn", "PAS_ReportedForContent"};
  static const int32_t values[] = {
      PAS_Unknown, PAS_InVoting, PAS_PendingApproval, PAS_Approved, PAS_Rejected, PAS_Expired,
      PAS_Withdrawn, PAS_ReportedForContent};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("PlayerArtStatus", names, values);
  return metaEnum;
}

igMetaEnum* getDebugLineTypeMetaEnum() {
  static const char* const names[] = {
      "LINE_UNKNOWN", "LINE_MOVEMENT", "LINE_PREDICTION", "LINE_CLEARED_GOALS", "LINE_NEXT_GOAL",
      "LINE_SERVER_POSITION", "DEBUG_LINE_MAX"};
  static const int32_t values[] = {
      LINE_UNKNOWN, LINE_MOVEMENT, LINE_PREDICTION, LINE_CLEARED_GOALS, LINE_NEXT_GOAL,
      LINE_SERVER_POSITION, DEBUG_LINE_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("DebugLineType", names, values);
  return metaEnum;
}

igMetaEnum* getSOUND_TYPEMetaEnum() {
  static const char* const names[] = {
      "ST_UNKNOWN", "ST_LOCAL", "ST_CHARACTER", "ST_PLACER"};
  static const int32_t values[] = {
      ST_UNKNOWN, ST_LOCAL, ST_CHARACTER, ST_PLACER};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("SOUND_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getIMAGE_MAPPINGMetaEnum() {
  static const char* const names[] = {
      "STRETCH", "TILE", "DECAL"};
  static const int32_t values[] = {
      STRETCH, TILE, DECAL};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("IMAGE_MAPPING", names, values);
  return metaEnum;
}

igMetaEnum* getZONE_TYPEMetaEnum() {
  static const char* const names[] = {
      "ZONE_UNKNOWN", "ZONE_PERSISTENT", "ZONE_MISSION", "ZONE_ADHOC", "ZONE_TEMPLATE",
      "ZONE_LANDMARKBATTLE", "ZONE_SKIRMISH", "ZONE_SINGLEROOM", "ZONE_FIND_FIRST_ALIAS"};
  static const int32_t values[] = {
      ZONE_UNKNOWN, ZONE_PERSISTENT, ZONE_MISSION, ZONE_ADHOC, ZONE_TEMPLATE, ZONE_LANDMARKBATTLE,
      ZONE_SKIRMISH, ZONE_SINGLEROOM, ZONE_FIND_FIRST_ALIAS};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("ZONE_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getSPAWN_TYPEMetaEnum() {
  static const char* const names[] = {
      "SPAWN_UNKNOWN", "SPAWN_RESPAWN", "SPAWN_TARGET_DEST", "SPAWN_AUTOMATIC"};
  static const int32_t values[] = {
      SPAWN_UNKNOWN, SPAWN_RESPAWN, SPAWN_TARGET_DEST, SPAWN_AUTOMATIC};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("SPAWN_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getWAYPOINT_TYPEMetaEnum() {
  static const char* const names[] = {
      "WAYPOINT_UNKNOWN", "ENTER_ZONE", "ENTER_ROOM", "TOUCH_PLACER", "PROXIMITY_PLACER",
      "TOUCH_PERSONA"};
  static const int32_t values[] = {
      WAYPOINT_UNKNOWN, ENTER_ZONE, ENTER_ROOM, TOUCH_PLACER, PROXIMITY_PLACER, TOUCH_PERSONA};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("WAYPOINT_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getACTIVATION_TYPEMetaEnum() {
  static const char* const names[] = {
      "ACTIVATION_UNKNOWN", "ACTIVATION_CLICK", "ACTIVATION_ENTER", "ACTIVATION_EXIT"};
  static const int32_t values[] = {
      ACTIVATION_UNKNOWN, ACTIVATION_CLICK, ACTIVATION_ENTER, ACTIVATION_EXIT};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("ACTIVATION_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getTIMEOFDAYMetaEnum() {
  static const char* const names[] = {
      "TIME_UNKNOWN", "TIME_DAY", "TIME_DUSK", "TIME_DAWN", "TIME_NIGHT", "TIME_COUNT"};
  static const int32_t values[] = {
      TIME_UNKNOWN, TIME_DAY, TIME_DUSK, TIME_DAWN, TIME_NIGHT, TIME_COUNT};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("TIMEOFDAY", names, values);
  return metaEnum;
}

igMetaEnum* getEXITRESTRICTIONMetaEnum() {
  static const char* const names[] = {
      "EXITRESTRICTION_UNKNOWN", "EXITRESTRICTION_SUCCESS_OR_OOC",
      "EXITRESTRICTION_RESOLVED_OR_OOC", "EXITRESTRICTION_NEVER", "EXITRESTRICTION_MAX"};
  static const int32_t values[] = {
      EXITRESTRICTION_UNKNOWN, EXITRESTRICTION_SUCCESS_OR_OOC, EXITRESTRICTION_RESOLVED_OR_OOC,
      EXITRESTRICTION_NEVER, EXITRESTRICTION_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("EXITRESTRICTION", names, values);
  return metaEnum;
}

igMetaEnum* getBAILACTIONMetaEnum() {
  static const char* const names[] = {
      "BAILACTION_UNKNOWN", "BAILACTION_CHECK_RESTART_OR_BAIL", "BAILACTION_FORCE_RESTART",
      "BAILACTION_FORCE_BAIL", "BAILACTION_MAX"};
  static const int32_t values[] = {
      BAILACTION_UNKNOWN, BAILACTION_CHECK_RESTART_OR_BAIL, BAILACTION_FORCE_RESTART,
      BAILACTION_FORCE_BAIL, BAILACTION_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("BAILACTION", names, values);
  return metaEnum;
}

igMetaEnum* getINTERACTION_TYPEMetaEnum() {
  static const char* const names[] = {
      "INTERACTION_NONE", "INTERACTION_PLAYER", "INTERACTION_AI", "INTERACTION_AI_PASSIVE",
      "LAST_AI_INTERACTION", "INTERACTION_EXIT", "MIN_REAL_INTERACTION", "INTERACTION_TALK",
      "INTERACTION_HOOK", "INTERACTION_MISSION", "INTERACTION_TRIGGER", "INTERACTION_EXITSERVICE",
      "INTERACTION_GARAGE", "INTERACTION_SHOP", "INTERACTION_HIDDEN", "INTERACTION_MAX"};
  static const int32_t values[] = {
      INTERACTION_NONE, INTERACTION_PLAYER, INTERACTION_AI, INTERACTION_AI_PASSIVE,
      LAST_AI_INTERACTION, INTERACTION_EXIT, MIN_REAL_INTERACTION, INTERACTION_TALK,
      INTERACTION_HOOK, INTERACTION_MISSION, INTERACTION_TRIGGER, INTERACTION_EXITSERVICE,
      INTERACTION_GARAGE, INTERACTION_SHOP, INTERACTION_HIDDEN, INTERACTION_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("INTERACTION_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getMISSIONOFFER_SOURCEMetaEnum() {
  static const char* const names[] = {
      "MISSIONOFFER_UNKNOWN", "MISSIONOFFER_PERSONA", "MISSIONOFFER_UI", "MISSIONOFFER_CARGO",
      "MISSIONOFFER_TRIGGER", "MISSIONOFFER_SHARE", "MISSIONOFFER_MAX"};
  static const int32_t values[] = {
      MISSIONOFFER_UNKNOWN, MISSIONOFFER_PERSONA, MISSIONOFFER_UI, MISSIONOFFER_CARGO,
      MISSIONOFFER_TRIGGER, MISSIONOFFER_SHARE, MISSIONOFFER_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("MISSIONOFFER_SOURCE", names, values);
  return metaEnum;
}

igMetaEnum* getPROPREG_TYPEMetaEnum() {
  static const char* const names[] = {
      "PR_UNKNOWN", "PR_MISSION", "PR_NATION", "PR_CONQUEST", "PR_LANDMARK", "PR_LAST_MISSION",
      "PR_PLAYER", "PR_CHARACTER", "PR_HOUSING", "PR_RMT", "PR_ACCOUNT", "PR_SIDE", "PR_ZONE"};
  static const int32_t values[] = {
      PR_UNKNOWN, PR_MISSION, PR_NATION, PR_CONQUEST, PR_LANDMARK, PR_LAST_MISSION, PR_PLAYER,
      PR_CHARACTER, PR_HOUSING, PR_RMT, PR_ACCOUNT, PR_SIDE, PR_ZONE};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("PROPREG_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getXP_SOURCEMetaEnum() {
  static const char* const names[] = {
      "XP_SOURCE_UNKNOWN", "XP_SOURCE_KILL", "XP_SOURCE_MISSION", "XP_SOURCE_RESULT",
      "XP_SOURCE_PERCENT_RESULT", "XP_SOURCE_ADMIN", "XP_SOURCE_MAX"};
  static const int32_t values[] = {
      XP_SOURCE_UNKNOWN, XP_SOURCE_KILL, XP_SOURCE_MISSION, XP_SOURCE_RESULT,
      XP_SOURCE_PERCENT_RESULT, XP_SOURCE_ADMIN, XP_SOURCE_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("XP_SOURCE", names, values);
  return metaEnum;
}

igMetaEnum* getCURRENCY_TYPEMetaEnum() {
  static const char* const names[] = {
      "SHIP_SKILL_POINTS", "AVATAR_SKILL_POINTS", "FACTION_POINTS", "GOLD", "INFLUENCE",
      "RMT_POINTS", "CURRENCY_TYPE_COUNT"};
  static const int32_t values[] = {
      SHIP_SKILL_POINTS, AVATAR_SKILL_POINTS, FACTION_POINTS, GOLD, INFLUENCE, RMT_POINTS,
      CURRENCY_TYPE_COUNT};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("CURRENCY_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getInventoryCategoryMetaEnum() {
  static const char* const names[] = {
      "UNKNOWN_INVENTORY_CATEGORY", "CARGO", "PERSONAL", "SKILL", "RECIPE", "BURDEN", "INSTAUSE",
      "ACCOLADE", "RMT", "MAX_INVENTORY_CATEGORY"};
  static const int32_t values[] = {
      UNKNOWN_INVENTORY_CATEGORY, CARGO, PERSONAL, SKILL, RECIPE, BURDEN, INSTAUSE, ACCOLADE, RMT,
      MAX_INVENTORY_CATEGORY};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("InventoryCategory", names, values);
  return metaEnum;
}

igMetaEnum* getINV_DESTINATIONMetaEnum() {
  static const char* const names[] = {
      "INV_SELF", "INV_WAREHOUSE", "INV_PICKUP", "INV_CONTAINER_DESTINATION_COUNT",
      "INV_DESTINATION_COUNT"};
  static const int32_t values[] = {
      INV_SELF, INV_WAREHOUSE, INV_PICKUP, INV_CONTAINER_DESTINATION_COUNT, INV_DESTINATION_COUNT};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("INV_DESTINATION", names, values);
  return metaEnum;
}

igMetaEnum* getCONTAINER_OPMetaEnum() {
  static const char* const names[] = {
      "CONTOP_UNKNOWN", "CONTOP_ADDITEM", "CONTOP_REMOVEITEM", "CONTOP_USEITEM", "CONTOP_MAX"};
  static const int32_t values[] = {
      CONTOP_UNKNOWN, CONTOP_ADDITEM, CONTOP_REMOVEITEM, CONTOP_USEITEM, CONTOP_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("CONTAINER_OP", names, values);
  return metaEnum;
}

igMetaEnum* getCONTAINER_ACCESSMetaEnum() {
  static const char* const names[] = {
      "CONTAINER_ACCESS_UNKNOWN", "CONTAINER_ACCESS_HIDDEN", "CONTAINER_ACCESS_VIEW",
      "CONTAINER_ACCESS_DEPOSIT", "CONTAINER_ACCESS_WITHDRAW", "CONTAINER_ACCESS_MODIFY",
      "CONTAINER_ACCESS_MAX"};
  static const int32_t values[] = {
      CONTAINER_ACCESS_UNKNOWN, CONTAINER_ACCESS_HIDDEN, CONTAINER_ACCESS_VIEW,
      CONTAINER_ACCESS_DEPOSIT, CONTAINER_ACCESS_WITHDRAW, CONTAINER_ACCESS_MODIFY,
      CONTAINER_ACCESS_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("CONTAINER_ACCESS", names, values);
  return metaEnum;
}

igMetaEnum* getSHOP_TYPEMetaEnum() {
  static const char* const names[] = {
      "SHOP_UNKNOWN", "SHOP_BASIC", "SHOP_SKILL", "SHOP_RMTSTORE"};
  static const int32_t values[] = {
      SHOP_UNKNOWN, SHOP_BASIC, SHOP_SKILL, SHOP_RMTSTORE};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("SHOP_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getEQUIP_LOCATIONMetaEnum() {
  static const char* const names[] = {
      "LOC_UNKNOWN", "LOC_GUNS", "LOC_SAILS", "LOC_MASTS", "LOC_HULL", "LOC_DECK", "LOC_RUDDER",
      "LOC_GENERAL", "LOC_HULL_SM", "LOC_HULL_MD", "LOC_HULL_LG", "LOC_HULL_VLG", "LOC_HULL_XL",
      "LOC_SAILS_SM", "LOC_SAILS_MD", "LOC_SAILS_LG", "LOC_SAILS_VLG", "LOC_SAILS_XL",
      "LOC_GUNS_SM", "LOC_GUNS_MD", "LOC_GUNS_LG", "LOC_GUNS_VLG", "LOC_GUNS_XL", "LOC_LAST_SHIP",
      "LOC_AVATAR_MAINHAND", "LOC_AVATAR_OFFHAND", "LOC_AVATAR_THROWN", "LOC_AVATAR_TEMP",
      "LOC_AVATAR_GENERAL", "LOC_AVATAR_PET", "LOC_AVATAR_FOLLOW", "LOC_AVATAR_FEET",
      "LOC_AVATAR_HANDS", "LOC_AVATAR_TORSO", "LOC_AVATAR_LEGS", "LOC_AVATAR_NECK",
      "LOC_AVATAR_HEAD", "LOC_AVATAR_BELT", "LOC_ACCOLADE", "LOC_MAX"};
  static const int32_t values[] = {
      LOC_UNKNOWN, LOC_GUNS, LOC_SAILS, LOC_MASTS, LOC_HULL, LOC_DECK, LOC_RUDDER, LOC_GENERAL,
      LOC_HULL_SM, LOC_HULL_MD, LOC_HULL_LG, LOC_HULL_VLG, LOC_HULL_XL, LOC_SAILS_SM, LOC_SAILS_MD,
      LOC_SAILS_LG, LOC_SAILS_VLG, LOC_SAILS_XL, LOC_GUNS_SM, LOC_GUNS_MD, LOC_GUNS_LG,
      LOC_GUNS_VLG, LOC_GUNS_XL, LOC_LAST_SHIP, LOC_AVATAR_MAINHAND, LOC_AVATAR_OFFHAND,
      LOC_AVATAR_THROWN, LOC_AVATAR_TEMP, LOC_AVATAR_GENERAL, LOC_AVATAR_PET, LOC_AVATAR_FOLLOW,
      LOC_AVATAR_FEET, LOC_AVATAR_HANDS, LOC_AVATAR_TORSO, LOC_AVATAR_LEGS, LOC_AVATAR_NECK,
      LOC_AVATAR_HEAD, LOC_AVATAR_BELT, LOC_ACCOLADE, LOC_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("EQUIP_LOCATION", names, values);
  return metaEnum;
}

igMetaEnum* getOutfitSizeMetaEnum() {
  static const char* const names[] = {
      "SMALL", "MEDIUM", "LARGE", "VERY_LARGE", "HUGE", "OUTFIT_GENERAL", "MAX_OUTFIT"};
  static const int32_t values[] = {
      SMALL, MEDIUM, LARGE, VERY_LARGE, HUGE, OUTFIT_GENERAL, MAX_OUTFIT};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("OutfitSize", names, values);
  return metaEnum;
}

igMetaEnum* getOutfitTypeMetaEnum() {
  static const char* const names[] = {
      "OT_SAILS", "OT_GUNS", "OT_HULL", "OT_GENERAL", "OT_MAX"};
  static const int32_t values[] = {
      OT_SAILS, OT_GUNS, OT_HULL, OT_GENERAL, OT_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("OutfitType", names, values);
  return metaEnum;
}

igMetaEnum* getNationMetaEnum() {
  static const char* const names[] = {
      "UNKNOWN_NATION", "ENGLAND", "PLAYER_NATION_FIRST", "SPAIN", "FRANCE", "PIRATE",
      "PLAYER_NATION_LAST", "DUTCH", "PLAYER_NATION_MAX", "CARIB", "DENMARK", "MAYAN", "JESUIT",
      "PIRATE_ENEMY", "SUPERNATURAL", "NATION_NONE", "LAST_NATION"};
  static const int32_t values[] = {
      UNKNOWN_NATION, ENGLAND, PLAYER_NATION_FIRST, SPAIN, FRANCE, PIRATE, PLAYER_NATION_LAST,
      DUTCH, PLAYER_NATION_MAX, CARIB, DENMARK, MAYAN, JESUIT, PIRATE_ENEMY, SUPERNATURAL,
      NATION_NONE, LAST_NATION};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("Nation", names, values);
  return metaEnum;
}

igMetaEnum* getFACTION_REPMetaEnum() {
  static const char* const names[] = {
      "FR_UNKNOWN", "FR_HATED", "FR_LOATHED", "FR_MIN_REP_FOR_SOCIETIES",
      "FR_MIN_REP_FOR_NON_LOCAL_CHAT", "FR_MIN_REP_FOR_REPORTING_TRAITORS",
      "FR_MIN_REP_FOR_NOT_USING_HATED_IFF", "FR_DISLIKED", "FR_MIN_REP_FOR_UNREST",
      "FR_MIN_REP_FOR_GROUPS", "FR_MIN_REP_FOR_NOT_FORCING_PVP", "FR_NEUTRAL", "FR_LIKED",
      "FR_LOVED", "FR_CELEBRATED"};
  static const int32_t values[] = {
      FR_UNKNOWN, FR_HATED, FR_LOATHED, FR_MIN_REP_FOR_SOCIETIES, FR_MIN_REP_FOR_NON_LOCAL_CHAT,
      FR_MIN_REP_FOR_REPORTING_TRAITORS, FR_MIN_REP_FOR_NOT_USING_HATED_IFF, FR_DISLIKED,
      FR_MIN_REP_FOR_UNREST, FR_MIN_REP_FOR_GROUPS, FR_MIN_REP_FOR_NOT_FORCING_PVP, FR_NEUTRAL,
      FR_LIKED, FR_LOVED, FR_CELEBRATED};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("FACTION_REP", names, values);
  return metaEnum;
}

igMetaEnum* getOccupationMetaEnum() {
  static const char* const names[] = {
      "OCCUPATION_NONE", "JOB_PIRATE", "TRADER", "ADMIRALTY", "PRIVATEER", "MAX_OCCUPATION"};
  static const int32_t values[] = {
      OCCUPATION_NONE, JOB_PIRATE, TRADER, ADMIRALTY, PRIVATEER, MAX_OCCUPATION};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("Occupation", names, values);
  return metaEnum;
}

igMetaEnum* getCAREERMetaEnum() {
  static const char* const names[] = {
      "CAREER_UNKNOWN", "CAREER_NAVY", "CAREER_FREETRADER", "CAREER_PRIVATEER", "CAREER_CUTTHROAT",
      "CAREER_BUCCANEER", "CAREER_CITIZEN", "PLAYER_CAREER_MAX", "CAREER_MAX"};
  static const int32_t values[] = {
      CAREER_UNKNOWN, CAREER_NAVY, CAREER_FREETRADER, CAREER_PRIVATEER, CAREER_CUTTHROAT,
      CAREER_BUCCANEER, CAREER_CITIZEN, PLAYER_CAREER_MAX, CAREER_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("CAREER", names, values);
  return metaEnum;
}

igMetaEnum* getPVPStateMetaEnum() {
  static const char* const names[] = {
      "PVP_MINUS", "PVP_PIRATE_PLUS", "PVP_PLUS", "PVP_LAST_CONQUEST", "PVP_INVALID_PLUS",
      "PVP_MISSION_PLUS", "PVP_MAX"};
  static const int32_t values[] = {
      PVP_MINUS, PVP_PIRATE_PLUS, PVP_PLUS, PVP_LAST_CONQUEST, PVP_INVALID_PLUS, PVP_MISSION_PLUS,
      PVP_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("PVPState", names, values);
  return metaEnum;
}

igMetaEnum* getBATTLE_STAGEMetaEnum() {
  static const char* const names[] = {
      "BATTLE_PENDING", "BATTLE_INVITE", "BATTLE_LOBBY", "BATTLE_UNDERWAY", "BATTLE_RESOLVED"};
  static const int32_t values[] = {
      BATTLE_PENDING, BATTLE_INVITE, BATTLE_LOBBY, BATTLE_UNDERWAY, BATTLE_RESOLVED};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("BATTLE_STAGE", names, values);
  return metaEnum;
}

igMetaEnum* getBATTLE_RESOLUTIONMetaEnum() {
  static const char* const names[] = {
      "BATTLE_RESOLUTION_PENDING", "BATTLE_RESOLUTION_WINNER", "BATTLE_RESOLUTION_FORFEIT"};
  static const int32_t values[] = {
      BATTLE_RESOLUTION_PENDING, BATTLE_RESOLUTION_WINNER, BATTLE_RESOLUTION_FORFEIT};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("BATTLE_RESOLUTION", names, values);
  return metaEnum;
}

igMetaEnum* getBATTLE_TIMERMetaEnum() {
  static const char* const names[] = {
      "BATTLE_TIMER_NONE", "BATTLE_TIMER_REMOVAL", "BATTLE_TIMER_RESTORE", "BATTLE_TIMER_KICK",
      "BATTLE_TIMER_PARTICIPANT_CHECK"};
  static const int32_t values[] = {
      BATTLE_TIMER_NONE, BATTLE_TIMER_REMOVAL, BATTLE_TIMER_RESTORE, BATTLE_TIMER_KICK,
      BATTLE_TIMER_PARTICIPANT_CHECK};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("BATTLE_TIMER", names, values);
  return metaEnum;
}

igMetaEnum* getBATTLE_EVENTMetaEnum() {
  static const char* const names[] = {
      "BATTLE_UNKNOWN_EVENT", "BATTLE_ATTACK_SUCCESS", "BATTLE_ATTACK_FAILURE",
      "BATTLE_PLAYER_DEPARTED", "BATTLE_PLAYER_ELIMINATED", "BATTLE_PLAYER_ENTERROOM"};
  static const int32_t values[] = {
      BATTLE_UNKNOWN_EVENT, BATTLE_ATTACK_SUCCESS, BATTLE_ATTACK_FAILURE, BATTLE_PLAYER_DEPARTED,
      BATTLE_PLAYER_ELIMINATED, BATTLE_PLAYER_ENTERROOM};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("BATTLE_EVENT", names, values);
  return metaEnum;
}

igMetaEnum* getBATTLEDEPARTURE_TYPEMetaEnum() {
  static const char* const names[] = {
      "BATTLEDEPARTURE_DEATH", "BATTLEDEPARTURE_FORFEIT", "BATTLEDEPARTURE_VICTORY",
      "BATTLEDEPARTURE_MAX"};
  static const int32_t values[] = {
      BATTLEDEPARTURE_DEATH, BATTLEDEPARTURE_FORFEIT, BATTLEDEPARTURE_VICTORY, BATTLEDEPARTURE_MAX};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("BATTLEDEPARTURE_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getCHARACTER_GOVERNING_STATUSMetaEnum() {
  static const char* const names[] = {
      "CHARACTER_GOVERNING_STATUS_NONE", "CHARACTER_GOVERNING_STATUS_CHALLENGER",
      "CHARACTER_GOVERNING_STATUS_BIDDER", "CHARACTER_GOVERNING_STATUS_GOVERNOR"};
  static const int32_t values[] = {
      CHARACTER_GOVERNING_STATUS_NONE, CHARACTER_GOVERNING_STATUS_CHALLENGER,
      CHARACTER_GOVERNING_STATUS_BIDDER, CHARACTER_GOVERNING_STATUS_GOVERNOR};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("CHARACTER_GOVERNING_STATUS", names, values);
  return metaEnum;
}

igMetaEnum* getIFF_COLOR_TYPEMetaEnum() {
  static const char* const names[] = {
      "IFF_COLOR_UNKNOWN", "IFF_COLOR_DEFAULT", "IFF_COLOR_YOU", "IFF_COLOR_DERELICT",
      "IFF_COLOR_NPC_ALLY", "IFF_COLOR_NPC_NEUTRAL", "IFF_COLOR_NPC_HOSTILE", "IFF_COLOR_PC_PVPOFF",
      "IFF_COLOR_PC_PVPOFF_GROUP", "IFF_COLOR_PC_PVPON_GROUP", "IFF_COLOR_PC_PVPON_ALLY",
      "IFF_COLOR_PC_PVPON_ATTACKER_ONLY", "IFF_COLOR_PC_PVPON_VICTIM_ONLY",
      "IFF_COLOR_PC_PVPON_ENEMY", "IFF_COLOR_PC_HATED"};
  static const int32_t values[] = {
      IFF_COLOR_UNKNOWN, IFF_COLOR_DEFAULT, IFF_COLOR_YOU, IFF_COLOR_DERELICT, IFF_COLOR_NPC_ALLY,
      IFF_COLOR_NPC_NEUTRAL, IFF_COLOR_NPC_HOSTILE, IFF_COLOR_PC_PVPOFF, IFF_COLOR_PC_PVPOFF_GROUP,
      IFF_COLOR_PC_PVPON_GROUP, IFF_COLOR_PC_PVPON_ALLY, IFF_COLOR_PC_PVPON_ATTACKER_ONLY,
      IFF_COLOR_PC_PVPON_VICTIM_ONLY, IFF_COLOR_PC_PVPON_ENEMY, IFF_COLOR_PC_HATED};
  static igMetaEnum* const metaEnum = makeEnumsMetaEnum("IFF_COLOR_TYPE", names, values);
  return metaEnum;
}

// --- helpers ----------------------------------------------------------------------------------

const char* getEnumName(const char* enumName, int32_t value) {
  getNationMetaEnum();
  getGENDERMetaEnum();
  getCAREERMetaEnum();
  getSHIP_COLORMetaEnum();
  getSAIL_COLORMetaEnum();
  igMetaEnum* metaEnum = findMetaEnum(enumName);
  return metaEnum ? metaEnum->getEnumName(value) : nullptr;
}

bool isAiInteraction(INTERACTION_TYPE type) {
  return type == INTERACTION_AI || type == INTERACTION_AI_PASSIVE;
}

ZONE_TYPE determineZoneType(const char* zoneName) {
  if (zoneName == nullptr) return ZONE_UNKNOWN;
  switch (std::toupper(static_cast<unsigned char>(zoneName[0]))) {
    case 'A': return ZONE_ADHOC;
    case 'B': return ZONE_LANDMARKBATTLE;
    case 'M': return ZONE_MISSION;
    case 'P': return ZONE_PERSISTENT;
    case 'R': return ZONE_SINGLEROOM;
    case 'S': return ZONE_SKIRMISH;
    case 'T': return ZONE_TEMPLATE;
    default: return ZONE_UNKNOWN;
  }
}

namespace {
struct EquipLocationRow {
  OutfitSize size;
  OutfitType type;
  bool shipSlot;
};
// Indexed by location + 1, from LOC_UNKNOWN to LOC_AVATAR_FOLLOW. The avatar's worn locations
// after it have no outfit: they answer as general, non-ship slots.
constexpr EquipLocationRow kEquipLocationRows[] = {
    {OUTFIT_GENERAL, OT_GENERAL, true},   // LOC_UNKNOWN
    {OUTFIT_GENERAL, OT_GUNS, true},      // LOC_GUNS
    {OUTFIT_GENERAL, OT_SAILS, true},     // LOC_SAILS
    {OUTFIT_GENERAL, OT_GENERAL, true},   // LOC_MASTS
    {OUTFIT_GENERAL, OT_HULL, true},      // LOC_HULL
    {OUTFIT_GENERAL, OT_GENERAL, true},   // LOC_DECK
    {OUTFIT_GENERAL, OT_GENERAL, true},   // LOC_RUDDER
    {OUTFIT_GENERAL, OT_GENERAL, true},   // LOC_GENERAL
    {SMALL, OT_HULL, true},      {MEDIUM, OT_HULL, true},  {LARGE, OT_HULL, true},
    {VERY_LARGE, OT_HULL, true}, {HUGE, OT_HULL, true},    // LOC_HULL_SM .. LOC_HULL_XL
    {SMALL, OT_SAILS, true},     {MEDIUM, OT_SAILS, true}, {LARGE, OT_SAILS, true},
    {VERY_LARGE, OT_SAILS, true}, {HUGE, OT_SAILS, true},  // LOC_SAILS_SM .. LOC_SAILS_XL
    {SMALL, OT_GUNS, true},      {MEDIUM, OT_GUNS, true},  {LARGE, OT_GUNS, true},
    {VERY_LARGE, OT_GUNS, true}, {HUGE, OT_GUNS, true},    // LOC_GUNS_SM .. LOC_GUNS_XL
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_MAINHAND
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_OFFHAND
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_THROWN
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_TEMP
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_GENERAL
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_PET
    {OUTFIT_GENERAL, OT_GENERAL, false},  // LOC_AVATAR_FOLLOW
};
static_assert(std::size(kEquipLocationRows) == LOC_AVATAR_FOLLOW + 2);

EquipLocationRow equipLocationRow(EQUIP_LOCATION location) {
  const int32_t index = static_cast<int32_t>(location) + 1;
  if (index < 0 || index >= static_cast<int32_t>(std::size(kEquipLocationRows)))
    return {OUTFIT_GENERAL, OT_GENERAL, false};
  return kEquipLocationRows[index];
}
}  // namespace

OutfitSize mapEquipLocationToOutfitSize(EQUIP_LOCATION location) {
  return equipLocationRow(location).size;
}

OutfitType mapEquipLocationToOutfitType(EQUIP_LOCATION location) {
  return equipLocationRow(location).type;
}

bool isShipSlot(EQUIP_LOCATION location) { return equipLocationRow(location).shipSlot; }

}  // namespace Zez::Qen::qenEnums
