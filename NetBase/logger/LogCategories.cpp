#include "NetBase/logger/LogCategories.h"

#include "platform/os/Crt.h"

static_assert(kLogCategoryCount == 195);

const char* const gLog_Names[kLogCategoryCount] = {
    "Generic",  // 0
    "Network",
    "RPC",
    "Startup",
    "ServerShutdown",
    "Login",
    "Database",
    "Configuration",
    "Metrics",
    "Flog",
    "ClientEvent",  // 10
    "Texture",
    "BigBrother",
    "NullClient",
    "TestEngine",
    "TestSwarm",
    "TestMessage",
    "TestBuilder",
    "Load",
    "ServerFrameRate",
    "Pig",  // 20
    "DriveMapper",
    "PerfCounter",
    "Registry",
    "SharedObject",
    "SharedObject_Ref",
    "SharedObject_Conversion",
    "SharedObjectManager",
    "TimestampedSharedObject",
    "ShipCreation",
    "FortCreation",  // 30
    "ShipInitialization",
    "ShipMove",
    "ShipPreprocess",
    "Port",
    "Shop",
    "Commodity",
    "Structures",
    "Auction",
    "Economy",
    "Map",  // 40
    "Selection",
    "Cannons",
    "Trading",
    "EconUnrest",
    "Combat",
    "Combat_Totals",
    "Combat_DamageControl",
    "Combat_Performance",
    "XML",
    "MergeEncountersTool",  // 50
    "UI",
    "ConsoleCommand",
    "Inventory",
    "Chat",
    "Chat_Messages",
    "UChat",
    "Outfitting",
    "Sound",
    "Particle",
    "Particle_Performance",  // 60
    "AdHoc",
    "Skirmish",
    "Landmark",
    "Hotspot",
    "PvP",
    "PvPTable",
    "Alchemy",
    "Directory",
    "Mission",
    "DailyMissions",  // 70
    "LandmarkBattle",
    "Names",
    "Ocean",
    "AI",
    "AI_Skills",
    "AI_Surrender",
    "AI_AttackPositions",
    "APF",
    "APF_Movement",
    "APF_Target",  // 80
    "APF_Hostile",
    "APF_Friendly",
    "APF_Escort",
    "APF_Neutral",
    "APF_Boarding",
    "APF_Obstruction",
    "AI_Spawn",
    "AI_Spawn_Perf",
    "AI_Prediction",
    "NavMesh",  // 90
    "Pulse",
    "StaggeredPulse",
    "Prefs",
    "Privileges",
    "Crew",
    "Collision",
    "Camera",
    "Keybinding",
    "Group",
    "Society",  // 100
    "Damage",
    "ZoneObject",
    "ZoneObjectInstance",
    "Cursor",
    "GameEffects",
    "DOTEffects",
    "Grappling",
    "Boarding",
    "Money",
    "Room",  // 110
    "Chamber",
    "Encounter",
    "EncounterObjective",
    "Tweaker",
    "Tweaker_Rules",
    "Result",
    "Requirement",
    "Props",
    "Procs",
    "Persona",  // 120
    "ManagerPerf",
    "Avatar",
    "AvatarAttachment",
    "AvatarMotion",
    "AvatarMotion_NPC",
    "AvatarAnimation",
    "AvatarActions",
    "Tree",
    "Characteristics",
    "Faction",  // 130
    "Clock",
    "Animatronics",
    "Advancement",
    "Skills",
    "Cooldown",
    "Garage",
    "Career",
    "EndlessQuest",
    "Physics",
    "Batteries",  // 140
    "Memory",
    "Loot",
    "Reward",
    "Interact",
    "PlayerCombatant",
    "Target",
    "EncounterSides",
    "CombatantManager",
    "Survey",
    "Nuggets",  // 150
    "Doc",
    "PlayerArt",
    "Auth",
    "Dispatch",
    "Cache",
    "Snoop",
    "Mail",
    "UserBenefits",
    "UnknownGameFeature",
    "StringKey",  // 160
    "Madlib",
    "Stat",
    "FlagSet",
    "SoftEnum",
    "Shader",
    "ServerDir",
    "CombatPools",
    "Connections",
    "ClientList",
    "ServerStartup",  // 170
    "Crawler",
    "FileDumper",
    "Transfer",
    "GroupStrength",
    "ObjectCleanup",
    "ShutdownWriting",
    "Http",
    "SQLBot",
    "PC_Spawn",
    "PointOfInterest",  // 180
    "OpenSea",
    "OpenSeaPerf",
    "Influence",
    "Elections",
    "Governor",
    "Purse",
    "RMT",
    "WebEvents",
    "Email",
    "ServiceRequest",  // 190
    "CustomerService",
    "PendingRename",
    "SocietyWarehouse",
    "MigrationCode",
};

const char* const gLog_Description[kLogCategoryCount] = {
    "Includes everything that doesn't get it's own category",  // 0 Generic
    "Network events",                                          // 1 Network
    "RPC Calls",                                               // 2 RPC
    "client/server startup reports",                           // 3 Startup
    "Server shutdown progress",                                // 4 ServerShutdown
    "Login and logout of players",                             // 5 Login
    "Database reads, writes and queries",                      // 6 Database
    "Configuration files and settings",                        // 7 Configuration
    "Gathered metrics",                                        // 8 Metrics
    "Structured event log",                                    // 9 Flog
    "Events reported by the client",                           // 10 ClientEvent
    "Texture loading and management",                          // 11 Texture
    "Monitoring of player behaviour",                          // 12 BigBrother
    "Headless test clients",                                   // 13 NullClient
    "Test engine runs",                                        // 14 TestEngine
    "Swarms of test clients",                                  // 15 TestSwarm
    "Test messages",                                           // 16 TestMessage
    "Test builder tool",                                       // 17 TestBuilder
    "Loading of data and objects",                             // 18 Load
    "Reports about slow server frames.  This is very specific so we can turn it on and off at runtime.",  // 19 ServerFrameRate
    "Resource archives",                                                                                  // 20 Pig
    "Drive mapping",                               // 21 DriveMapper
    "OS-provided performance counters (PerfMon)",  // 22 PerfCounter
    "Used to report ini-file related messages",    // 23 Registry
    "Shared objects",                              // 24 SharedObject
    "Ref/unref messages for shared objects",       // 25 SharedObject_Ref
    "Conversion of shared objects between forms",  // 26 SharedObject_Conversion
    "The shared-object manager",                   // 27 SharedObjectManager
    "Shared objects with time stamps",             // 28 TimestampedSharedObject
    "Creation of ships",                           // 29 ShipCreation
    "Creation of forts",                           // 30 FortCreation
    "Initialisation of ships",                     // 31 ShipInitialization
    "Ship movement",                               // 32 ShipMove
    "Preprocessing of ship data",                  // 33 ShipPreprocess
    "Ports",                                       // 34 Port
    "Shops",                                       // 35 Shop
    "Commodities",                                 // 36 Commodity
    "Port structures",                             // 37 Structures
    "Auction house",                               // 38 Auction
    "The economy",                                 // 39 Economy
    "Maps",                                        // 40 Map
    "Selection of objects",                        // 41 Selection
    "Cannons",                                     // 42 Cannons
    "Trading between players",                     // 43 Trading
    "Economic unrest",                             // 44 EconUnrest
    "Combat",                                      // 45 Combat
    "Combat totals",                               // 46 Combat_Totals
    "Damage control in combat",                    // 47 Combat_DamageControl
    "Performance of combat code",                  // 48 Combat_Performance
    "XML files",                                   // 49 XML
    "The encounter merging tool",                  // 50 MergeEncountersTool
    "User interface",                              // 51 UI
    "Console commands",                            // 52 ConsoleCommand
    "Inventories",                                 // 53 Inventory
    "Chat",                                        // 54 Chat
    "Chat message texts",                          // 55 Chat_Messages
    "Chat across servers",                         // 56 UChat
    "Outfitting of ships",                         // 57 Outfitting
    "Sound",                                       // 58 Sound
    "Particle effects",                            // 59 Particle
    "Performance of particle effects",             // 60 Particle_Performance
    "Ad hoc groups",                               // 61 AdHoc
    "Skirmishes",                                  // 62 Skirmish
    "Landmarks",                                   // 63 Landmark
    "Hotspots",                                    // 64 Hotspot
    "Player against player combat",                // 65 PvP
    "Player against player tables",                // 66 PvPTable
    "Messages of the engine layer",                // 67 Alchemy
    "The server directory",                        // 68 Directory
    "Missions",                                    // 69 Mission
    "Daily missions",                              // 70 DailyMissions
    "Landmark battles",                            // 71 LandmarkBattle
    "Names of characters and objects",             // 72 Names
    "The ocean",                                   // 73 Ocean
    "Artificial intelligence",                     // 74 AI
    "Skill use by the AI",                         // 75 AI_Skills
    "Surrender decisions of the AI",               // 76 AI_Surrender
    "Attack positions chosen by the AI",           // 77 AI_AttackPositions
    "Potential-field steering",                    // 78 APF
    "Movement by potential fields",                // 79 APF_Movement
    "Target fields",                               // 80 APF_Target
    "Hostile fields",                              // 81 APF_Hostile
    "Friendly fields",                             // 82 APF_Friendly
    "Escort fields",                               // 83 APF_Escort
    "Neutral fields",                              // 84 APF_Neutral
    "Boarding fields",                             // 85 APF_Boarding
    "Obstruction fields",                          // 86 APF_Obstruction
    "Spawning of AI agents",                       // 87 AI_Spawn
    "Performance of AI spawning",                  // 88 AI_Spawn_Perf
    "Prediction of movement by the AI",            // 89 AI_Prediction
    "Navigation meshes",                           // 90 NavMesh
    "The pulse manager",                           // 91 Pulse
    "Staggered pulses",                            // 92 StaggeredPulse
    "Preferences",                                 // 93 Prefs
    "Privileges",                                  // 94 Privileges
    "Crew",                                        // 95 Crew
    "Collisions",                                  // 96 Collision
    "The camera",                                  // 97 Camera
    "Key bindings",                                // 98 Keybinding
    "Groups",                                      // 99 Group
    "Societies",                                   // 100 Society
    "Damage",                                      // 101 Damage
    "Zone objects",                                // 102 ZoneObject
    "Zone object instances",                       // 103 ZoneObjectInstance
    "The cursor",                                  // 104 Cursor
    "Game effects",                                // 105 GameEffects
    "Damage over time effects",                    // 106 DOTEffects
    "Grappling",                                   // 107 Grappling
    "Boarding",                                    // 108 Boarding
    "Money",                                       // 109 Money
    "Rooms",                                       // 110 Room
    "Chambers",                                    // 111 Chamber
    "Encounters",                                  // 112 Encounter
    "Encounter objectives",                        // 113 EncounterObjective
    "The tweaker",                                 // 114 Tweaker
    "Tweaker rules",                               // 115 Tweaker_Rules
    "Results",                                     // 116 Result
    "Requirements",                                // 117 Requirement
    "Props",                                       // 118 Props
    "Procs",                                       // 119 Procs
    "Personas",                                    // 120 Persona
    "Performance of managers",                     // 121 ManagerPerf
    "Avatars",                                     // 122 Avatar
    "Avatar attachments",                          // 123 AvatarAttachment
    "Avatar motion",                               // 124 AvatarMotion
    "Motion of NPC avatars",                       // 125 AvatarMotion_NPC
    "Avatar animation",                            // 126 AvatarAnimation
    "Avatar actions",                              // 127 AvatarActions
    "Trees",                                       // 128 Tree
    "Characteristics",                             // 129 Characteristics
    "Factions",                                    // 130 Faction
    "The game clock",                              // 131 Clock
    "Animatronics",                                // 132 Animatronics
    "Advancement",                                 // 133 Advancement
    "Skills",                                      // 134 Skills
    "Cooldowns",                                   // 135 Cooldown
    "The garage",                                  // 136 Garage
    "Careers",                                     // 137 Career
    "Endless quests",                              // 138 EndlessQuest
    "Physics",                                     // 139 Physics
    "Gun batteries",                               // 140 Batteries
    "detailed memory info",                        // 141 Memory
    "Loot",                                        // 142 Loot
    "Rewards",                                     // 143 Reward
    "Interaction with objects",                    // 144 Interact
    "Player combatants",                           // 145 PlayerCombatant
    "Targets",                                     // 146 Target
    "Sides of encounters",                         // 147 EncounterSides
    "The combatant manager",                       // 148 CombatantManager
    "Surveys",                                     // 149 Survey
    "Nuggets of static data",                      // 150 Nuggets
    "Documentation",                               // 151 Doc
    "Player art",                                  // 152 PlayerArt
    "Authentication",                              // 153 Auth
    "Dispatch of messages",                        // 154 Dispatch
    "The data cache",                              // 155 Cache
    "Snooping on traffic",                         // 156 Snoop
    "Mail",                                        // 157 Mail
    "User benefits",                               // 158 UserBenefits
    "Unknown game features",                       // 159 UnknownGameFeature
    "String keys",                                 // 160 StringKey
    "Madlib parameters",                           // 161 Madlib
    "Statistics",                                  // 162 Stat
    "Flag sets",                                   // 163 FlagSet
    "Soft enumerations",                           // 164 SoftEnum
    "Shaders",                                     // 165 Shader
    "The server directory",                        // 166 ServerDir
    "Combat pools",                                // 167 CombatPools
    "CConnections",                                // 168 Connections
    "The client list",                             // 169 ClientList
    "Server startup",                              // 170 ServerStartup
    "The crawler",                                 // 171 Crawler
    "The file dumper",                             // 172 FileDumper
    "Character transfers",                         // 173 Transfer
    "Group strength",                              // 174 GroupStrength
    "Cleanup of objects",                          // 175 ObjectCleanup
    "Writing at shutdown",                         // 176 ShutdownWriting
    "HTTP requests",                               // 177 Http
    "The SQL bot",                                 // 178 SQLBot
    "Spawning of player characters",               // 179 PC_Spawn
    "Points of interest",                          // 180 PointOfInterest
    "The open sea",                                // 181 OpenSea
    "Performance of the open sea",                 // 182 OpenSeaPerf
    "Influence",                                   // 183 Influence
    "Elections",                                   // 184 Elections
    "Governors",                                   // 185 Governor
    "Purses",                                      // 186 Purse
    "Real-money transactions",                     // 187 RMT
    "Web events",                                  // 188 WebEvents
    "E-mail",                                      // 189 Email
    "Service requests",                            // 190 ServiceRequest
    "Customer service",                            // 191 CustomerService
    "Pending renames",                             // 192 PendingRename
    "Society warehouses",                          // 193 SocietyWarehouse
    "Data migration code",                         // 194 MigrationCode
};

const char* Log_ValueToName(Log value) {
  if (static_cast<uint32_t>(value) >= static_cast<uint32_t>(kLogCategoryCount)) return "Error";
  return gLog_Names[value];
}

int32_t Log_NameToValue(const char* name) {
  if (!name) return -1;
  for (int32_t i = 0; i < kLogCategoryCount; ++i)
    if (qplat::_stricmp(gLog_Names[i], name) == 0) return i;
  return -1;
}

const char* Log_ValueToDescription(Log value) {
  if (static_cast<uint32_t>(value) >= static_cast<uint32_t>(kLogCategoryCount)) return "Error";
  return gLog_Description[value];
}

int32_t LogSevNameToLevel(const std::string& name) {
  // The order of the tests is part of the contract.
  static const struct {
    const char* name;
    LogItemSeverityLevel level;
  } kNames[] = {
      {"info", LogSevInfo},       {"detail", LogSevDetail}, {"fatal", LogSevFatal}, {"assert", LogSevAssert},
      {"warning", LogSevWarning}, {"error", LogSevError},   {"none", LogSevNone},
  };
  for (const auto& entry : kNames)
    if (qplat::_stricmp(name.c_str(), entry.name) == 0) return entry.level;
  return -1;
}

std::string LogSevLevelToName(LogItemSeverityLevel level) {
  switch (level) {
    case LogSevFatal:
      return "Fatal";
    case LogSevAssert:
      return "Assert";
    case LogSevWarning:
      return "Warning";
    case LogSevInfo:
      return "Info";
    case LogSevDetail:
      return "Detail";
    default:
      return "Error";  // LogSevError, and 0 and out-of-range values alike
  }
}
