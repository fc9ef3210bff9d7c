#pragma once
// The enumerations the whole system shares, first half: processes and sessions, zones and
// missions, the economy and equipment, nations, factions and battles. Each exists as a plain
// enumeration for code and as a meta enumeration of the same name, made on its getter's first
// call, through which ini and XML files store the values by name. Values travel between
// processes as 32-bit integers, so no name or value may change. Names that share a value are
// aliases: every one reads, a value writes as its first name.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igCoreFwd.h"

// The C math header defines an obsolete HUGE, which is one of the outfit sizes here; the math
// header is pulled in first so that it cannot define it again after this point.
#include <cmath>
#undef HUGE

namespace Zez::Qen::qenEnums {
// --- processes and sessions ----------------------------------------------------------------------
enum ProcessType : int32_t {
  Unknown_Server = -1, ServerDir = 0, BigBrother = 1, Connection = 2, Login = 3, Chat = 4,
  Metric = 5, Mission = 6, Dispatch = 7, Cache = 8, Auth = 9, Crawler = 10, Transfer = 11,
  SQLBot = 12, Zone = 20, TestSwarm = 31, Max_Servers = 32, Client = 50, NullClient = 51,
  ORVEdit = 100, OpsClient = 101, TestEngine = 102, ConvertFlogger = 103, CopyCharacter = 104,
  ConvertSODBLogger = 105, Object = 200, ProcessTypeMax = 201
};
igMetaEnum* getProcessTypeMetaEnum();
IG_META_ENUM_OF(ProcessType, getProcessTypeMetaEnum)
enum MessageExpiration : int32_t {
  NoExpiration = -1, OnlineExpiration = 0, LongExpiration = 1
};
igMetaEnum* getMessageExpirationMetaEnum();
IG_META_ENUM_OF(MessageExpiration, getMessageExpirationMetaEnum)
enum PacketType : int32_t {
  PACKET_CREATE = 0, PACKET_UPDATE = 1, PACKET_DATABASE = 2, PACKET_EVENT = 3, PACKET_DESTROY = 4
};
igMetaEnum* getPacketTypeMetaEnum();
IG_META_ENUM_OF(PacketType, getPacketTypeMetaEnum)
enum ClusterStatus : int32_t {
  CLUSTER_DOWN = 0, CLUSTER_UP = 1, CLUSTER_CONVERTING = 2, CLUSTER_UPGRADE = 3,
  CLUSTER_CONVERT_SCHEMA = 4, CLUSTER_CONVERT_LOGIN = 5, CLUSTER_CONVERT_CHAT = 6,
  CLUSTER_CONVERT_ZONE = 7, CLUSTER_CONVERT_MISSION = 8, CLUSTER_CONVERT_CLASSES = 9,
  CLUSTER_CONVERT_ERROR = 10, CLUSTER_DEBUG = 11, CLUSTER_ADMIN = 12
};
igMetaEnum* getClusterStatusMetaEnum();
IG_META_ENUM_OF(ClusterStatus, getClusterStatusMetaEnum)
enum LOGIN_MODE : int32_t {
  LOGIN_MODE_UNKNOWN = -1, LOGIN_MODE_INTERNAL = 0, LOGIN_MODE_AUTH_SERVER = 1,
  LOGIN_MODE_MARQUEE = 2
};
igMetaEnum* getLOGIN_MODEMetaEnum();
IG_META_ENUM_OF(LOGIN_MODE, getLOGIN_MODEMetaEnum)
enum QENLANGUAGE : int32_t {
  QENLANG_UNKNOWN = 0, QENLANG_US_ENGLISH = 1, QENLANG_WORLD_ENGLISH = 2, QENLANG_FRENCH = 3,
  QENLANG_GERMAN = 4, QENLANG_RUSSIAN = 5, QENLANG_SPANISH = 6
};
igMetaEnum* getQENLANGUAGEMetaEnum();
IG_META_ENUM_OF(QENLANGUAGE, getQENLANGUAGEMetaEnum)
enum CharDBStatus : int32_t {
  DB_CHAR_ACTIVE = 0, DB_CHAR_DELETED = 1, DB_CHAR_TRANSFERED = 2
};
igMetaEnum* getCharDBStatusMetaEnum();
IG_META_ENUM_OF(CharDBStatus, getCharDBStatusMetaEnum)
enum ChatStatus : int32_t {
  CHAT_OFFLINE = 0, CHAT_AWAY = 1, CHAT_COMBAT = 2, CHAT_READY = 3
};
igMetaEnum* getChatStatusMetaEnum();
IG_META_ENUM_OF(ChatStatus, getChatStatusMetaEnum)
enum OrgType : int32_t {
  ORG_UNKNOWN = -1, ORG_GROUP = 0, ORG_SOCIETY = 1, ORG_TYPE_MAX = 2
};
igMetaEnum* getOrgTypeMetaEnum();
IG_META_ENUM_OF(OrgType, getOrgTypeMetaEnum)
enum MAIL_DESTINATION : int32_t {
  MAILDEST_UNKNOWN = -1, MAILDEST_CHARACTER = 0, MAILDEST_SOCIETY = 1, MAILDEST_SOCIETYOFFICERS = 2,
  MAILDEST_MAX = 3
};
igMetaEnum* getMAIL_DESTINATIONMetaEnum();
IG_META_ENUM_OF(MAIL_DESTINATION, getMAIL_DESTINATIONMetaEnum)
enum LOGOUT_CONTROL : int32_t {
  LOGOUT_CONTROL_UNKNOWN = 0, LOGOUT_OK = 1, LOGOUT_TIMED = 2, LOGOUT_BLOCKED = 3
};
igMetaEnum* getLOGOUT_CONTROLMetaEnum();
IG_META_ENUM_OF(LOGOUT_CONTROL, getLOGOUT_CONTROLMetaEnum)
enum Comparison : int32_t {
  Compare_Equal = 0, Compare_NotEqual = 1, Compare_Less = 2, Compare_Greater = 3,
  Compare_LessOrEqual = 4, Compare_GreaterOrEqual = 5, COMPARE_MAX = 6
};
igMetaEnum* getComparisonMetaEnum();
IG_META_ENUM_OF(Comparison, getComparisonMetaEnum)
enum EXECUTION_STAGE : int32_t {
  EXECUTION_STAGE_BEGIN = 0, EXECUTION_STAGE_END = 1
};
igMetaEnum* getEXECUTION_STAGEMetaEnum();
IG_META_ENUM_OF(EXECUTION_STAGE, getEXECUTION_STAGEMetaEnum)
enum CONTEXT_REFERENCE : int32_t {
  REF_UNKNOWN = -1, PARTICIPANT = 0, PARTICIPANT_TARGET = 1
};
igMetaEnum* getCONTEXT_REFERENCEMetaEnum();
IG_META_ENUM_OF(CONTEXT_REFERENCE, getCONTEXT_REFERENCEMetaEnum)
enum DistanceUnits : int32_t {
  DistanceUnits_YardMeters = 0, DistanceUnits_Miles = 1, DistanceUnits_Max = 2
};
igMetaEnum* getDistanceUnitsMetaEnum();
IG_META_ENUM_OF(DistanceUnits, getDistanceUnitsMetaEnum)
enum RadarRotation : int32_t {
  RADAR_ROTATE_WITH_SHIP = 0, RADAR_ROTATE_WITH_CAMERA = 1, RADAR_ROTATE_NONE = 2
};
igMetaEnum* getRadarRotationMetaEnum();
IG_META_ENUM_OF(RadarRotation, getRadarRotationMetaEnum)
enum AdhocAutoJoin : int32_t {
  AAJ_Always = 0, AAJ_Prompt = 1, AAJ_Never = 2
};
igMetaEnum* getAdhocAutoJoinMetaEnum();
IG_META_ENUM_OF(AdhocAutoJoin, getAdhocAutoJoinMetaEnum)
enum PlayerArtType : int32_t {
  PAT_Unknown = -1, PAT_Flag = 0, PAT_Sail = 1
};
igMetaEnum* getPlayerArtTypeMetaEnum();
IG_META_ENUM_OF(PlayerArtType, getPlayerArtTypeMetaEnum)
enum PlayerArtStatus : int32_t {
  PAS_Unknown = -1, PAS_InVoting = 0, PAS_PendingApproval = 1, PAS_Approved = 2, PAS_Rejected = 3,
  PAS_Expired = 4, PAS_Withdrawn = 5, PAS_ReportedForContent = 6
};
igMetaEnum* getPlayerArtStatusMetaEnum();
IG_META_ENUM_OF(PlayerArtStatus, getPlayerArtStatusMetaEnum)
enum DebugLineType : int32_t {
  LINE_UNKNOWN = -1, LINE_MOVEMENT = 0, LINE_PREDICTION = 1, LINE_CLEARED_GOALS = 2,
  LINE_NEXT_GOAL = 3, LINE_SERVER_POSITION = 4, DEBUG_LINE_MAX = 5
};
igMetaEnum* getDebugLineTypeMetaEnum();
IG_META_ENUM_OF(DebugLineType, getDebugLineTypeMetaEnum)
enum SOUND_TYPE : int32_t {
  ST_UNKNOWN = -1, ST_LOCAL = 0, ST_CHARACTER = 1, ST_PLACER = 2
};
igMetaEnum* getSOUND_TYPEMetaEnum();
IG_META_ENUM_OF(SOUND_TYPE, getSOUND_TYPEMetaEnum)
enum IMAGE_MAPPING : int32_t {
  STRETCH = 0, TILE = 1, DECAL = 2
};
igMetaEnum* getIMAGE_MAPPINGMetaEnum();
IG_META_ENUM_OF(IMAGE_MAPPING, getIMAGE_MAPPINGMetaEnum)

// --- zones, missions and properties --------------------------------------------------------------
enum ZONE_TYPE : int32_t {
  ZONE_UNKNOWN = -1, ZONE_PERSISTENT = 0, ZONE_MISSION = 1, ZONE_ADHOC = 2, ZONE_TEMPLATE = 3,
  ZONE_LANDMARKBATTLE = 4, ZONE_SKIRMISH = 5, ZONE_SINGLEROOM = 6,
  ZONE_FIND_FIRST_ALIAS = 2147483647
};
igMetaEnum* getZONE_TYPEMetaEnum();
IG_META_ENUM_OF(ZONE_TYPE, getZONE_TYPEMetaEnum)
enum SPAWN_TYPE : int32_t {
  SPAWN_UNKNOWN = -1, SPAWN_RESPAWN = 0, SPAWN_TARGET_DEST = 1, SPAWN_AUTOMATIC = 2
};
igMetaEnum* getSPAWN_TYPEMetaEnum();
IG_META_ENUM_OF(SPAWN_TYPE, getSPAWN_TYPEMetaEnum)
enum WAYPOINT_TYPE : int32_t {
  WAYPOINT_UNKNOWN = -1, ENTER_ZONE = 0, ENTER_ROOM = 1, TOUCH_PLACER = 2, PROXIMITY_PLACER = 3,
  TOUCH_PERSONA = 4
};
igMetaEnum* getWAYPOINT_TYPEMetaEnum();
IG_META_ENUM_OF(WAYPOINT_TYPE, getWAYPOINT_TYPEMetaEnum)
enum ACTIVATION_TYPE : int32_t {
  ACTIVATION_UNKNOWN = -1, ACTIVATION_CLICK = 0, ACTIVATION_ENTER = 1, ACTIVATION_EXIT = 2
};
igMetaEnum* getACTIVATION_TYPEMetaEnum();
IG_META_ENUM_OF(ACTIVATION_TYPE, getACTIVATION_TYPEMetaEnum)
enum TIMEOFDAY : int32_t {
  TIME_UNKNOWN = -1, TIME_DAY = 0, TIME_DUSK = 1, TIME_DAWN = 2, TIME_NIGHT = 3, TIME_COUNT = 4
};
igMetaEnum* getTIMEOFDAYMetaEnum();
IG_META_ENUM_OF(TIMEOFDAY, getTIMEOFDAYMetaEnum)
enum EXITRESTRICTION : int32_t {
  EXITRESTRICTION_UNKNOWN = -1, EXITRESTRICTION_SUCCESS_OR_OOC = 0,
  EXITRESTRICTION_RESOLVED_OR_OOC = 1, EXITRESTRICTION_NEVER = 2, EXITRESTRICTION_MAX = 3
};
igMetaEnum* getEXITRESTRICTIONMetaEnum();
IG_META_ENUM_OF(EXITRESTRICTION, getEXITRESTRICTIONMetaEnum)
enum BAILACTION : int32_t {
  BAILACTION_UNKNOWN = -1, BAILACTION_CHECK_RESTART_OR_BAIL = 0, BAILACTION_FORCE_RESTART = 1,
  BAILACTION_FORCE_BAIL = 2, BAILACTION_MAX = 3
};
igMetaEnum* getBAILACTIONMetaEnum();
IG_META_ENUM_OF(BAILACTION, getBAILACTIONMetaEnum)
enum INTERACTION_TYPE : int32_t {
  INTERACTION_NONE = 0, INTERACTION_PLAYER = 1, INTERACTION_AI = 2, INTERACTION_AI_PASSIVE = 3,
  LAST_AI_INTERACTION = 3, INTERACTION_EXIT = 4, MIN_REAL_INTERACTION = 4, INTERACTION_TALK = 5,
  INTERACTION_HOOK = 6, INTERACTION_MISSION = 7, INTERACTION_TRIGGER = 8,
  INTERACTION_EXITSERVICE = 9, INTERACTION_GARAGE = 10, INTERACTION_SHOP = 11,
  INTERACTION_HIDDEN = 12, INTERACTION_MAX = 13
};
igMetaEnum* getINTERACTION_TYPEMetaEnum();
IG_META_ENUM_OF(INTERACTION_TYPE, getINTERACTION_TYPEMetaEnum)
enum MISSIONOFFER_SOURCE : int32_t {
  MISSIONOFFER_UNKNOWN = 0, MISSIONOFFER_PERSONA = 1, MISSIONOFFER_UI = 2, MISSIONOFFER_CARGO = 3,
  MISSIONOFFER_TRIGGER = 4, MISSIONOFFER_SHARE = 5, MISSIONOFFER_MAX = 6
};
igMetaEnum* getMISSIONOFFER_SOURCEMetaEnum();
IG_META_ENUM_OF(MISSIONOFFER_SOURCE, getMISSIONOFFER_SOURCEMetaEnum)
enum PROPREG_TYPE : int32_t {
  PR_UNKNOWN = -1, PR_MISSION = 0, PR_NATION = 1, PR_CONQUEST = 2, PR_LANDMARK = 3,
  PR_LAST_MISSION = 3, PR_PLAYER = 4, PR_CHARACTER = 5, PR_HOUSING = 6, PR_RMT = 7, PR_ACCOUNT = 8,
  PR_SIDE = 9, PR_ZONE = 10
};
igMetaEnum* getPROPREG_TYPEMetaEnum();
IG_META_ENUM_OF(PROPREG_TYPE, getPROPREG_TYPEMetaEnum)
enum XP_SOURCE : int32_t {
  XP_SOURCE_UNKNOWN = -1, XP_SOURCE_KILL = 0, XP_SOURCE_MISSION = 1, XP_SOURCE_RESULT = 2,
  XP_SOURCE_PERCENT_RESULT = 3, XP_SOURCE_ADMIN = 4, XP_SOURCE_MAX = 5
};
igMetaEnum* getXP_SOURCEMetaEnum();
IG_META_ENUM_OF(XP_SOURCE, getXP_SOURCEMetaEnum)

// --- the economy and equipment -------------------------------------------------------------------
enum CURRENCY_TYPE : int32_t {
  SHIP_SKILL_POINTS = 0, AVATAR_SKILL_POINTS = 1, FACTION_POINTS = 2, GOLD = 3, INFLUENCE = 4,
  RMT_POINTS = 5, CURRENCY_TYPE_COUNT = 6
};
igMetaEnum* getCURRENCY_TYPEMetaEnum();
IG_META_ENUM_OF(CURRENCY_TYPE, getCURRENCY_TYPEMetaEnum)
enum InventoryCategory : int32_t {
  UNKNOWN_INVENTORY_CATEGORY = -1, CARGO = 0, PERSONAL = 1, SKILL = 2, RECIPE = 3, BURDEN = 4,
  INSTAUSE = 5, ACCOLADE = 6, RMT = 7, MAX_INVENTORY_CATEGORY = 8
};
igMetaEnum* getInventoryCategoryMetaEnum();
IG_META_ENUM_OF(InventoryCategory, getInventoryCategoryMetaEnum)
enum INV_DESTINATION : int32_t {
  INV_SELF = 0, INV_WAREHOUSE = 1, INV_PICKUP = 2, INV_CONTAINER_DESTINATION_COUNT = 2,
  INV_DESTINATION_COUNT = 3
};
igMetaEnum* getINV_DESTINATIONMetaEnum();
IG_META_ENUM_OF(INV_DESTINATION, getINV_DESTINATIONMetaEnum)
enum CONTAINER_OP : int32_t {
  CONTOP_UNKNOWN = -1, CONTOP_ADDITEM = 0, CONTOP_REMOVEITEM = 1, CONTOP_USEITEM = 2,
  CONTOP_MAX = 3
};
igMetaEnum* getCONTAINER_OPMetaEnum();
IG_META_ENUM_OF(CONTAINER_OP, getCONTAINER_OPMetaEnum)
enum CONTAINER_ACCESS : int32_t {
  CONTAINER_ACCESS_UNKNOWN = -1, CONTAINER_ACCESS_HIDDEN = 0, CONTAINER_ACCESS_VIEW = 1,
  CONTAINER_ACCESS_DEPOSIT = 2, CONTAINER_ACCESS_WITHDRAW = 3, CONTAINER_ACCESS_MODIFY = 4,
  CONTAINER_ACCESS_MAX = 4
};
igMetaEnum* getCONTAINER_ACCESSMetaEnum();
IG_META_ENUM_OF(CONTAINER_ACCESS, getCONTAINER_ACCESSMetaEnum)
enum SHOP_TYPE : int32_t {
  SHOP_UNKNOWN = -1, SHOP_BASIC = 0, SHOP_SKILL = 1, SHOP_RMTSTORE = 2
};
igMetaEnum* getSHOP_TYPEMetaEnum();
IG_META_ENUM_OF(SHOP_TYPE, getSHOP_TYPEMetaEnum)
enum EQUIP_LOCATION : int32_t {
  LOC_UNKNOWN = -1, LOC_GUNS = 0, LOC_SAILS = 1, LOC_MASTS = 2, LOC_HULL = 3, LOC_DECK = 4,
  LOC_RUDDER = 5, LOC_GENERAL = 6, LOC_HULL_SM = 7, LOC_HULL_MD = 8, LOC_HULL_LG = 9,
  LOC_HULL_VLG = 10, LOC_HULL_XL = 11, LOC_SAILS_SM = 12, LOC_SAILS_MD = 13, LOC_SAILS_LG = 14,
  LOC_SAILS_VLG = 15, LOC_SAILS_XL = 16, LOC_GUNS_SM = 17, LOC_GUNS_MD = 18, LOC_GUNS_LG = 19,
  LOC_GUNS_VLG = 20, LOC_GUNS_XL = 21, LOC_LAST_SHIP = 21, LOC_AVATAR_MAINHAND = 22,
  LOC_AVATAR_OFFHAND = 23, LOC_AVATAR_THROWN = 24, LOC_AVATAR_TEMP = 25, LOC_AVATAR_GENERAL = 26,
  LOC_AVATAR_PET = 27, LOC_AVATAR_FOLLOW = 28, LOC_AVATAR_FEET = 29, LOC_AVATAR_HANDS = 30,
  LOC_AVATAR_TORSO = 31, LOC_AVATAR_LEGS = 32, LOC_AVATAR_NECK = 33, LOC_AVATAR_HEAD = 34,
  LOC_AVATAR_BELT = 35, LOC_ACCOLADE = 36, LOC_MAX = 37
};
igMetaEnum* getEQUIP_LOCATIONMetaEnum();
IG_META_ENUM_OF(EQUIP_LOCATION, getEQUIP_LOCATIONMetaEnum)
enum OutfitSize : int32_t {
  SMALL = 0, MEDIUM = 1, LARGE = 2, VERY_LARGE = 3, HUGE = 4, OUTFIT_GENERAL = 5, MAX_OUTFIT = 6
};
igMetaEnum* getOutfitSizeMetaEnum();
IG_META_ENUM_OF(OutfitSize, getOutfitSizeMetaEnum)
enum OutfitType : int32_t {
  OT_SAILS = 0, OT_GUNS = 1, OT_HULL = 2, OT_GENERAL = 3, OT_MAX = 4
};
igMetaEnum* getOutfitTypeMetaEnum();
IG_META_ENUM_OF(OutfitType, getOutfitTypeMetaEnum)

// --- nations, factions and battles ---------------------------------------------------------------
enum Nation : int32_t {
  UNKNOWN_NATION = -1, ENGLAND = 0, PLAYER_NATION_FIRST = 0, SPAIN = 1, FRANCE = 2, PIRATE = 3,
  PLAYER_NATION_LAST = 3, DUTCH = 4, PLAYER_NATION_MAX = 4, CARIB = 5, DENMARK = 6, MAYAN = 7,
  JESUIT = 8, PIRATE_ENEMY = 9, SUPERNATURAL = 10, NATION_NONE = 11, LAST_NATION = 12
};
igMetaEnum* getNationMetaEnum();
IG_META_ENUM_OF(Nation, getNationMetaEnum)
enum FACTION_REP : int32_t {
  FR_UNKNOWN = -1, FR_HATED = 0, FR_LOATHED = 1, FR_MIN_REP_FOR_SOCIETIES = 1,
  FR_MIN_REP_FOR_NON_LOCAL_CHAT = 1, FR_MIN_REP_FOR_REPORTING_TRAITORS = 1,
  FR_MIN_REP_FOR_NOT_USING_HATED_IFF = 1, FR_DISLIKED = 2, FR_MIN_REP_FOR_UNREST = 2,
  FR_MIN_REP_FOR_GROUPS = 2, FR_MIN_REP_FOR_NOT_FORCING_PVP = 2, FR_NEUTRAL = 3, FR_LIKED = 4,
  FR_LOVED = 5, FR_CELEBRATED = 6
};
igMetaEnum* getFACTION_REPMetaEnum();
IG_META_ENUM_OF(FACTION_REP, getFACTION_REPMetaEnum)
enum Occupation : int32_t {
  OCCUPATION_NONE = 0, JOB_PIRATE = 1, TRADER = 2, ADMIRALTY = 3, PRIVATEER = 4, MAX_OCCUPATION = 5
};
igMetaEnum* getOccupationMetaEnum();
IG_META_ENUM_OF(Occupation, getOccupationMetaEnum)
enum CAREER : int32_t {
  CAREER_UNKNOWN = -2, CAREER_NAVY = 0, CAREER_FREETRADER = 1, CAREER_PRIVATEER = 2,
  CAREER_CUTTHROAT = 3, CAREER_BUCCANEER = 4, CAREER_CITIZEN = 5, PLAYER_CAREER_MAX = 5,
  CAREER_MAX = 6
};
igMetaEnum* getCAREERMetaEnum();
IG_META_ENUM_OF(CAREER, getCAREERMetaEnum)
enum PVPState : int32_t {
  PVP_MINUS = -1, PVP_PIRATE_PLUS = 0, PVP_PLUS = 1, PVP_LAST_CONQUEST = 1, PVP_INVALID_PLUS = 2,
  PVP_MISSION_PLUS = 3, PVP_MAX = 4
};
igMetaEnum* getPVPStateMetaEnum();
IG_META_ENUM_OF(PVPState, getPVPStateMetaEnum)
enum BATTLE_STAGE : int32_t {
  BATTLE_PENDING = 0, BATTLE_INVITE = 1, BATTLE_LOBBY = 2, BATTLE_UNDERWAY = 3, BATTLE_RESOLVED = 4
};
igMetaEnum* getBATTLE_STAGEMetaEnum();
IG_META_ENUM_OF(BATTLE_STAGE, getBATTLE_STAGEMetaEnum)
enum BATTLE_RESOLUTION : int32_t {
  BATTLE_RESOLUTION_PENDING = 0, BATTLE_RESOLUTION_WINNER = 1, BATTLE_RESOLUTION_FORFEIT = 2
};
igMetaEnum* getBATTLE_RESOLUTIONMetaEnum();
IG_META_ENUM_OF(BATTLE_RESOLUTION, getBATTLE_RESOLUTIONMetaEnum)
enum BATTLE_TIMER : int32_t {
  BATTLE_TIMER_NONE = 0, BATTLE_TIMER_REMOVAL = 1, BATTLE_TIMER_RESTORE = 2, BATTLE_TIMER_KICK = 3,
  BATTLE_TIMER_PARTICIPANT_CHECK = 4
};
igMetaEnum* getBATTLE_TIMERMetaEnum();
IG_META_ENUM_OF(BATTLE_TIMER, getBATTLE_TIMERMetaEnum)
enum BATTLE_EVENT : int32_t {
  BATTLE_UNKNOWN_EVENT = 0, BATTLE_ATTACK_SUCCESS = 1, BATTLE_ATTACK_FAILURE = 2,
  BATTLE_PLAYER_DEPARTED = 3, BATTLE_PLAYER_ELIMINATED = 4, BATTLE_PLAYER_ENTERROOM = 5
};
igMetaEnum* getBATTLE_EVENTMetaEnum();
IG_META_ENUM_OF(BATTLE_EVENT, getBATTLE_EVENTMetaEnum)
enum BATTLEDEPARTURE_TYPE : int32_t {
  BATTLEDEPARTURE_DEATH = 0, BATTLEDEPARTURE_FORFEIT = 1, BATTLEDEPARTURE_VICTORY = 2,
  BATTLEDEPARTURE_MAX = 3
};
igMetaEnum* getBATTLEDEPARTURE_TYPEMetaEnum();
IG_META_ENUM_OF(BATTLEDEPARTURE_TYPE, getBATTLEDEPARTURE_TYPEMetaEnum)
enum CHARACTER_GOVERNING_STATUS : int32_t {
  CHARACTER_GOVERNING_STATUS_NONE = 0, CHARACTER_GOVERNING_STATUS_CHALLENGER = 1,
  CHARACTER_GOVERNING_STATUS_BIDDER = 2, CHARACTER_GOVERNING_STATUS_GOVERNOR = 3
};
igMetaEnum* getCHARACTER_GOVERNING_STATUSMetaEnum();
IG_META_ENUM_OF(CHARACTER_GOVERNING_STATUS, getCHARACTER_GOVERNING_STATUSMetaEnum)
enum IFF_COLOR_TYPE : int32_t {
  IFF_COLOR_UNKNOWN = -1, IFF_COLOR_DEFAULT = 0, IFF_COLOR_YOU = 1, IFF_COLOR_DERELICT = 2,
  IFF_COLOR_NPC_ALLY = 3, IFF_COLOR_NPC_NEUTRAL = 4, IFF_COLOR_NPC_HOSTILE = 5,
  IFF_COLOR_PC_PVPOFF = 6, IFF_COLOR_PC_PVPOFF_GROUP = 7, IFF_COLOR_PC_PVPON_GROUP = 8,
  IFF_COLOR_PC_PVPON_ALLY = 9, IFF_COLOR_PC_PVPON_ATTACKER_ONLY = 10,
  IFF_COLOR_PC_PVPON_VICTIM_ONLY = 11, IFF_COLOR_PC_PVPON_ENEMY = 12, IFF_COLOR_PC_HATED = 13
};
igMetaEnum* getIFF_COLOR_TYPEMetaEnum();
IG_META_ENUM_OF(IFF_COLOR_TYPE, getIFF_COLOR_TYPEMetaEnum)

// --- helpers ----------------------------------------------------------------------------------

// The name of `value` in the registered meta enumeration called `enumName` (matched ignoring
// case); null when there is no such enumeration. The enumerations most often asked for by name
// are made first, so they are found before anything else requested them.
const char* getEnumName(const char* enumName, int32_t value);
// True for INTERACTION_AI and INTERACTION_AI_PASSIVE.
bool isAiInteraction(INTERACTION_TYPE type);
// The zone kind told by the first letter of a zone's name; ZONE_UNKNOWN for anything else.
ZONE_TYPE determineZoneType(const char* zoneName);
OutfitSize mapEquipLocationToOutfitSize(EQUIP_LOCATION location);
OutfitType mapEquipLocationToOutfitType(EQUIP_LOCATION location);
bool isShipSlot(EQUIP_LOCATION location);

}  // namespace Zez::Qen::qenEnums
