#pragma once
// Log severities and categories. The category names are ini keys of the "Logger" section and
// the numbers are used by every log call, so both stay fixed.
#include <cstdint>
#include <string>

// A smaller number is more severe; a category's level is the least severe value it lets through.
enum LogItemSeverityLevel : int32_t {
  LogSevNone = 0,  // never logged; as a level it shuts the category
  LogSevFatal = 1,
  LogSevAssert = 2,
  LogSevError = 3,
  LogSevWarning = 4,
  LogSevInfo = 5,
  LogSevDetail = 6,
};

// The enumerators live in their own namespace so that names shared with other enumerations
// (Generic, PerfCounter, ...) do not collide; write them as Log::Generic.
namespace LogCategory {
enum Value : int32_t {
  Generic,
  Network,
  RPC,
  Startup,
  ServerShutdown,  // 0
  Login,
  Database,
  Configuration,
  Metrics,
  Flog,  // 5
  ClientEvent,
  Texture,
  BigBrother,
  NullClient,
  TestEngine,  // 10
  TestSwarm,
  TestMessage,
  TestBuilder,
  Load,
  ServerFrameRate,  // 15
  Pig,
  DriveMapper,
  PerfCounter,
  Registry,
  SharedObject,  // 20
  SharedObject_Ref,
  SharedObject_Conversion,
  SharedObjectManager,
  TimestampedSharedObject,
  ShipCreation,  // 25
  FortCreation,
  ShipInitialization,
  ShipMove,
  ShipPreprocess,
  Port,  // 30
  Shop,
  Commodity,
  Structures,
  Auction,
  Economy,  // 35
  Map,
  Selection,
  Cannons,
  Trading,
  EconUnrest,  // 40
  Combat,
  Combat_Totals,
  Combat_DamageControl,
  Combat_Performance,
  XML,  // 45
  MergeEncountersTool,
  UI,
  ConsoleCommand,
  Inventory,
  Chat,  // 50
  Chat_Messages,
  UChat,
  Outfitting,
  Sound,
  Particle,  // 55
  Particle_Performance,
  AdHoc,
  Skirmish,
  Landmark,
  Hotspot,  // 60
  PvP,
  PvPTable,
  Alchemy,
  Directory,
  Mission,  // 65
  DailyMissions,
  LandmarkBattle,
  Names,
  Ocean,
  AI,  // 70
  AI_Skills,
  AI_Surrender,
  AI_AttackPositions,
  APF,
  APF_Movement,  // 75
  APF_Target,
  APF_Hostile,
  APF_Friendly,
  APF_Escort,
  APF_Neutral,  // 80
  APF_Boarding,
  APF_Obstruction,
  AI_Spawn,
  AI_Spawn_Perf,
  AI_Prediction,  // 85
  NavMesh,
  Pulse,
  StaggeredPulse,
  Prefs,
  Privileges,  // 90
  Crew,
  Collision,
  Camera,
  Keybinding,
  Group,  // 95
  Society,
  Damage,
  ZoneObject,
  ZoneObjectInstance,
  Cursor,  // 100
  GameEffects,
  DOTEffects,
  Grappling,
  Boarding,
  Money,  // 105
  Room,
  Chamber,
  Encounter,
  EncounterObjective,
  Tweaker,  // 110
  Tweaker_Rules,
  Result,
  Requirement,
  Props,
  Procs,  // 115
  Persona,
  ManagerPerf,
  Avatar,
  AvatarAttachment,
  AvatarMotion,  // 120
  AvatarMotion_NPC,
  AvatarAnimation,
  AvatarActions,
  Tree,
  Characteristics,  // 125
  Faction,
  Clock,
  Animatronics,
  Advancement,
  Skills,  // 130
  Cooldown,
  Garage,
  Career,
  EndlessQuest,
  Physics,  // 135
  Batteries,
  Memory,
  Loot,
  Reward,
  Interact,  // 140
  PlayerCombatant,
  Target,
  EncounterSides,
  CombatantManager,
  Survey,  // 145
  Nuggets,
  Doc,
  PlayerArt,
  Auth,
  Dispatch,  // 150
  Cache,
  Snoop,
  Mail,
  UserBenefits,
  UnknownGameFeature,  // 155
  StringKey,
  Madlib,
  Stat,
  FlagSet,
  SoftEnum,  // 160
  Shader,
  ServerDir,
  CombatPools,
  Connections,
  ClientList,  // 165
  ServerStartup,
  Crawler,
  FileDumper,
  Transfer,
  GroupStrength,  // 170
  ObjectCleanup,
  ShutdownWriting,
  Http,
  SQLBot,
  PC_Spawn,  // 175
  PointOfInterest,
  OpenSea,
  OpenSeaPerf,
  Influence,
  Elections,  // 180
  Governor,
  Purse,
  RMT,
  WebEvents,
  Email,  // 185
  ServiceRequest,
  CustomerService,
  PendingRename,
  SocietyWarehouse,
  MigrationCode,  // 190
};
}  // namespace LogCategory
using Log = LogCategory::Value;

inline constexpr int32_t kLogCategoryCount = LogCategory::MigrationCode + 1;  // 195

extern const char* const gLog_Names[kLogCategoryCount];
extern const char* const gLog_Description[kLogCategoryCount];

// "Error" for a value outside 0-194.
const char* Log_ValueToName(Log value);
// First category whose name equals `name` ignoring ASCII case; -1 when none does.
int32_t Log_NameToValue(const char* name);
// "Error" for a value outside 0-194.
const char* Log_ValueToDescription(Log value);

// Reads "info", "detail", "fatal", "assert", "warning", "error" or "none" (any case); -1 otherwise.
int32_t LogSevNameToLevel(const std::string& name);
// "Fatal" ... "Detail"; 0 and anything outside 1-6 give "Error".
std::string LogSevLevelToName(LogItemSeverityLevel level);
