#pragma once
// Result codes, shared-object event kinds and database column kinds. Values travel as 32-bit
// integers in remote calls and the names key player-visible texts ("Error_" + name), so the
// numbers, names and order are fixed.
#include <cstdint>

// Each enumeration's names sit in a namespace of their own (several names recur across them);
// write Error::None, Event::Sink, DBType::Int32.
namespace ErrorCode {
// Values 66-69, 266, 349 and 479 are unassigned.
enum Value : int32_t {
  None,
  Generic,
  Active,
  NoCombatant,
  NoControlledObject,  // 0
  Dead,
  TargetNotInRoom,
  TargetNotInOurRoom,
  Socket,
  ServerNotResponding,  // 5
  Login,
  LoginAlreadyExists,
  RpcTable,
  SharedClassTable,
  Database,  // 10
  IdInUse,
  NoSuchTrigger,
  TriggerNotScore,
  TriggerNotActive,
  TriggerIsActive,  // 15
  ConnectErrorSD,
  ConnectErrorSDTcpFallback,
  ConnectErrorUDP,
  ConnectErrorTCP,
  ConnectErrorRPC,  // 20
  ConnectErrorClassTable,
  ConnectErrorLost,
  ConnectErrorFailed,
  ConnectErrorNoServer,
  ConnectWriteTimeout,  // 25
  ConnectWriteQueueLimit,
  NotAPlayer,
  NotAnNPC,
  InsufficientFunds,
  InsufficientGoods,  // 30
  NoStore,
  NoCharacter,
  InsufficientSpace,
  NoContainer,
  Overweight,  // 35
  UnknownType,
  NoSupply,
  NoInventory,
  InventoryType,
  InventoryLocked,  // 40
  UnknownShip,
  AlreadyOwned,
  AlreadyOwned_Skill,
  ItemNotOwned,
  EquippedItemNoMove,  // 45
  InsufficientAmount,
  InvalidItem,
  InvalidOperation,
  InvalidSplitAmount,
  CannotSplit,  // 50
  InvalidLocation,
  InvalidStackSize,
  InvalidSlot,
  NotTradable,
  CannotAuction,  // 55
  TradingItem,
  PermanentItem,
  EquipCategory,
  NotDocked,
  NoDestroy,       // 60
  NoDestroyinPvP,  // 65
  IncompatibleTypes = 70,
  LocationFull,
  AlreadyEquipped,
  SlotBlocked,
  IncompatibleContainer,  // 70
  ContainerIsParent,
  LoginNoCharacter,
  LoginCouldntFindStartZone,
  LoginNoAccount,
  LoginUnavailable,  // 75
  LoginBadPlayerID,
  LoginFailed,
  LoginClientAuthFailed,
  LoginBadLoginMode,
  LoginUnknownLoginMode,  // 80
  LoginServerAuthFailed,
  LoginAlreadyUsingAccount,
  LoginAccountExists,
  LoginUserBanned,
  LoginUserInactive,  // 85
  LoginNoNewCharacters,
  LoginOnline,
  LoginMarqueeLostSession,
  LoginMarqueeConnectionDown,
  LoginMarqueeUsageLimit,  // 90
  LoginMarqueeLockedOut,
  LoginMarqueeAnotherServer,
  LoginMarqueeGeneral,
  LoginBooted,
  LoginBootAll,  // 95
  LoginTransferingCharacter,
  LoginTransferLostConn,
  LoginBadRegion,
  LoginNoSpecialAccess,
  LoginMustLogout,  // 100
  CannotCreateUntilLoggedIn,
  CharacterCountExceeded,
  CharacterSameNation,
  ZoneServerUnavailable,
  ZoneServerConnectionLost,  // 105
  ChatServerUnavailable,
  FailedAllAttempts,
  BadZoneName,
  CorruptZone,
  TryingToGetZoneServer,  // 110
  TryingToGetIdleServer,
  WaitingOnMissionServer,
  ZonePuntedBadLocation,
  ShipMoveEnterPort,
  ShipMoveEnterPortNoShip,  // 115
  ShipMoveEnterPortNoAnchorage,
  ShipMoveEnterPortNoPort,
  ShipMoveBlockedFromPort,
  ShipMoveCannotLeavePort,
  ShipMoveOnlyGodCanEnter,  // 120
  PortNotFound,
  CharacterBlockedFromPort,
  ShopEnterNoPort,
  ShopEnterNoShop,
  ShopLeaveNoStre,  // 125
  LocationEnterNoPort,
  LocationEnterNoLocation,
  LocationLeaveNoLocation,
  UI,
  InteractNoObject,  // 130
  InteractNoControlled,
  InteractOutOfRange,
  InteractOutOfRoom,
  InteractMoving,
  Transaction,  // 135
  BankNoPort,
  BankInsufficentFunds,
  UpgradeInvalidClass,
  UpgradeInvalidField,
  UpgradeInvalidForShip,  // 140
  UpgradeMakesShipTooPowerful,
  UpgradeMakesShipTooWeak,
  UpgradeMakesShipSink,
  CommodityCantApplyToShip,
  InvalidCharacter,  // 145
  InvalidShipPackage,
  ShipPurchaseNoShop,
  ShipPurchaseNoSupply,
  ShipPurchaseInsufficientFunds,
  ShipPurchaseInvalidLocation,  // 150
  CrewOverload,
  CrewRatioNotEqual,
  CrewRatioTooLow,
  CrewRatioTooHigh,
  ShipNoCaptain,  // 155
  MissionNoCharacter,
  MissionNoLocation,
  MissionInsufficientFunds,
  MissionInsufficientReputation,
  MissionInsufficientCargoSpace,  // 160
  MissionExcessReputation,
  MissionWrongCareer,
  MissionSnagged,
  MissionInvalidId,
  MissionInvalidConection,  // 165
  MissionPlayerIrresponsible,
  MissionUnableToFindTarget,
  MissionUnableToAddRegistry,
  MissionUnableToModifyRegistry,
  MissionUnableToRemoveRegistry,  // 170
  MissionUnableToCreateMission,
  MissionUnableToRemoveMission,
  MissionUnableChoosePersona,
  MissionUnableToFindRole,
  MissionAlreadyHasRole,  // 175
  MissionCannotAddGenericPersonae,
  MissionNoMatchingCastMember,
  MissionDoNotQualify,
  MissionTooManyMissions,
  MissionNoSuchAlias,  // 180
  MissionNoMission,
  MissionNoGroup,
  MissionCantCancelMission,
  MissionNotOwner,
  MissionActiveCantCancel,  // 185
  MissionGroupMissionNotFound,
  MissionGroupMissionSame,
  MissionGroupAlreadyUnderway,
  MissionGroupNoGroup,
  MissionGroupNotLeader,  // 190
  MissionGroupSoloOnly,
  PrivilegeUnableToFindTarget,
  AlreadyHasPrivilege,
  DoesNotHavePrivilege,
  PrivilegeCantAbdicateNotGod,  // 195
  CannotRemoveBillingPrivilege,
  NoPrivilegeSet,
  NotAuthorizedToAddSet,
  NotAuthorizedToRemoveSet,
  NoLandmark,  // 200
  WrongLandmarkState,
  BattleDoesNotExist,
  BattleAcceptNotBattleMember,
  BattleJoinEventClosed,
  BattleJoinError,  // 205
  BattleNotLoggedIn,
  EncounterNoSuchSide,
  EncounterCantJoinSide,
  EncounterInvalidType,
  EncounterInvalidAge,  // 210
  EndlessQuestNoSuchChapter,
  EndlessQuestAlreadyExists,
  EndlessQuestDoesNotExist,
  EndlessQuestPageDoesNotExist,
  NameInUse,  // 215
  NameNotFound,
  NameNotAllowed,
  FirstNameTooShort,
  LastNameTooShort,
  NameTooShort,  // 220
  NameTooLong,
  NameHasProfanity,
  NameIllegalChar,
  NamePunctOnEnd,
  NamePunctAdjacent,  // 225
  NameDeclensionInvalid,
  InvalidArguments,
  CargoNotOwned,
  ShipNotOwned,
  ContainerNotOwned,  // 230
  DerelictNotInRoom,
  DerelictNeedControlledShip,
  DerelictNoGoodLocation,
  DerelictGeneralFailure,
  TradingInvalidPlayer,  // 235
  TradingPlayerNoShip,
  TradingShipsStillSailing,
  TradingPlayerAlreadyTrading,
  TradingPlayerDeclined,
  TradeTooFarAway,  // 240
  TradeDeclined,
  TradeOver,
  TradeBasketModified,
  TraderInShop,
  TradeInsufficientGold,  // 245
  InsufficientBooty,
  OrgFull,
  OrgAlreadyInvited,
  OrgAlreadyMember,
  OrgAlreadyLeader,  // 250
  OrgOtherInvited,
  OrgOtherMember,
  OrgNotSelf,
  OrgNotLeader,
  OrgNotMember,  // 255
  OrgBadPriv,
  OrgForeign,
  OrgChangerNotMember,
  OrgNoRoomToPromote,
  OrgNoRoomToDemote,  // 260
  OrgDemoteNoLeader,  // 265
  OrgDuplicateSocietyName = 267,
  OrgCannotDemoteExecutive,
  OrgOnlyPromoteLowerRank,  // 267
  OrgOnlyRemoveLowerRank,
  OrgReservedSocietyName,
  OrgInviteBlocked,
  OrgInviteSkirmisher,
  OrgInviteSkirmishing,  // 270
  OrgInvalidRole,
  OrgOccupiedRole,
  OrgMaxRoles,
  OrgMinRoles,
  OrgBadData,  // 275
  OrgNoFeature,
  OrgHasFeature,
  BankWithdrawInsufficient,
  BankDepositInsufficient,
  BankNotInPort,  // 280
  BankNegativeValue,
  BankSpendingInsufficient,
  SurrenderBlocked,
  GrapplingRequiresTarget,
  GrapplingSelf,  // 285
  GrapplingUnknown,
  GrapplingLackShip,
  GrapplingNotGrappling,
  BoardingBadActionSubmitted,
  BoardingActionDoesNotExist,  // 290
  BoardingNoBoardingUnderway,
  BoardingLackShip,
  BoardingActionLacksPermission,
  BoardingCannotBreakGrapple,
  BoardingFailedToBreakGrapple,  // 295
  AimBegin,
  AimUnloaded,
  AimRunIn,
  AimBlockedShip,
  AimBlockedLand,  // 300
  AimOutOfRange,
  AimOutOfAngle,
  AimNoTarget,
  AimSelfTarget,
  AimInvalidTarget,  // 305
  AimInvalidIsGroup,
  AimInvalidSide,
  AimInvalidBattery,
  AimUnsuitableBattery,
  AimTargetInvulnerable,  // 310
  AimNoGuns,
  AimSelfEffect,
  AimChanceTooLow,
  AimInInvalidCombatant,
  AimTargetDerelict,  // 315
  AimNoCombatant,
  AimInSailingMap,
  AimInvalidAimPoint,
  AimNoPvP,
  AimBattleLocked,  // 320
  AimNoCrewDamage,
  AimHasTarget,
  AimEnd,
  AmmoInvalidBattery,
  NotAmmo,  // 325
  AIWrongState,
  AINotArmed,
  AIArmed,
  AIUnknownState,
  AISkillUseDelay,  // 330
  AICantSeeTarget,
  AIInsufficientHate,
  AITargetReputationTooHigh,
  AITargetLevelTooHigh,
  AIPursuedTooLong,  // 335
  AIPursuedTooRecently,
  NotAI,
  ListAlreadyMember,
  ListNotSelf,
  ListNotMember,  // 340
  ListFull,
  ListNotReady,
  ChatUnknown,
  ChatNotAllowed,  // 345
  ChatIgnored = 350,
  ChatMuted,
  ChatInvalidChannel,
  ChatWindowTitleLooLong,
  ChatWindowCountExceeded,  // 350
  UChatSameCluster,
  UChatNoCharacterName,
  UChatUnknownCharacter,
  UChatUnknownServer,
  UChatNoServer,  // 355
  UChatGenericError,
  GMUnavailable,
  RequirementInvalid,
  ResultInvalid,
  RequirementMismatch,  // 360
  AttackNotSailingMap,
  AttackTooFarAway,
  AttackSameNation,
  AttackNoPvP,
  LevelTooLow,  // 365
  TheirLevelTooLow,
  LevelTooHigh,
  TheirLevelTooHigh,
  LevelTooFar,
  LevelTooClose,  // 370
  LevelNotEqual,
  WrongArchetype,
  MissingSkill,
  HasSkill,
  MissingEffect,  // 375
  ProhibitedEffect,
  MissingBlockType,
  HasBlockType,
  NotEnoughPointsSpent,
  NotEnoughEnergy,  // 380
  NotNationMember,
  NotFactionMember,
  FactionRankTooHigh,
  FactionRankTooLow,
  ResetTimeNotOver,  // 385
  CooldownTimeNotOver,
  PassiveCantBeUsed,
  WrongCareer,
  WrongNation,
  WrongSailState,  // 390
  OceanDepthWrong,
  NoShip,
  NoAvatar,
  InCombat,
  NotInCombat,  // 395
  SpeedTooLow,
  SpeedTooHigh,
  WindDirectionTooClose,
  WindDirectionTooFar,
  TargetMustBeGroup,  // 400
  TargetMustBeEnemy,
  TargetMustBeAlly,
  TargetMustBeDerelict,
  NotNight,
  WrongTime,  // 405
  WrongFacingAngle,
  TargetNotNPC,
  TargetNotPC,
  TargetNotAvatar,
  NoValidTargets,  // 410
  GarageFull,
  TargetMissingEffect,
  TargetProhibitedEffect,
  DrydockFull,
  DrydockCurrentShip,  // 415
  DrydockNotInCapital,
  DrydockInventoryNotEmpty,
  DrydockShipNotPresent,
  DrydockInSkirmish,
  DrydockNoAccess,  // 420
  MissingDeed,
  ShipDoesNotMatchLocation,
  NoDurabilityTransfer,
  AlreadyCaptured,
  ShipCaptureRestricted,  // 425
  Claimed,
  WrongVisibleAgentCount,
  WrongControlType,
  WrongSide,
  WrongSideCount,  // 430
  WrongCombatPoolValue,
  WrongBoardingWaveCount,
  MaxBoarders,
  IntegrityTooLow,
  HullWeightTooLow,  // 435
  HullWeightTooHigh,
  StructureNoUpkeep,
  StructureRequired,
  StructureNotPresent,
  StructureNotActive,  // 440
  StructureNotEnoughSlots,
  StructureMaxCount,
  StructureBuildingBlocked,
  PortConquerable,
  PortNotConquerable,  // 445
  PortQualifierPresent,
  PortQualifierNotPresent,
  PortResourceNotPresent,
  RecipeNotEnoughLabor,
  RecipeInvalidStructure,  // 450
  PresenceNotInPort,
  PortStorageNotEmpty,
  NoDamageDone,
  NoWeaponEquipped,
  WrongWeaponEquipped,  // 455
  InvalidCombatant,
  NoLineOfSight,
  AuctionUnitPriceTooHigh,
  AuctionUnitPriceTooLow,
  AuctionQuantityTooHigh,  // 460
  AuctionQuantityTooLow,
  AuctionOfferNotFilled,
  AuctionCannotFillPartial,
  AuctionListingLimit,
  AuctionInvalidItem,  // 465
  AuctionInvalidTotalPrice,
  AuctionNotInHouse,
  AuctionListingMissing,
  AuctionRelistNotExpired,
  AuctionBrowseOverflow,  // 470
  AuctionQueryFailure,
  AuctionPickupCountTooHigh,
  AuctionPortNoAccess,
  AuctionNoRemote,  // 475
  BuyOrderNoSource = 480,
  SORegisterUnknownClass,
  SORegisterClassFailed,
  EOInvalidState,
  NoFlagSet,  // 480
  FlagSet,
  FlagUnset,
  NoSuchObject,
  LoadingObject,
  DeletingObject,  // 485
  CorruptedObject,
  RequestTimeout,
  SkillStun,
  BadClientTooManyMessages,
  BadClientPacketTooBig,  // 490
  BadClientPacketInvalid,
  BadClientRPCArgs,
  MailInboxFull,
  NoConcurrentClaim,
  Sinking,  // 495
  TimerRequired,
  CannotLogout,
  BadAvatarDatabase,
  ADBBadMeshID,
  ADBBadPrimaryColor,  // 500
  ADBBadSecondaryColor,
  BadStartLoc,
  BadStartReturnLoc,
  BadMissionStartLoc,
  BadPersistentZoneStartLoc,  // 505
  CannotDeleteUntil,
  NoCharacterThieved,
  CharacterThiefBusy,
  LoginCharacterShanghaid,
  CharacterAlreadyStolen,  // 510
  InvalidCharacterName,
  LoginCharacterThiefSuccess,
  LoginCharacterReturned,
  CharacterThiefStealingATransferringCharacter,
  SkirmishNotInTown,  // 515
  SkirmishAlreadySkirmishing,
  SkirmishSamePlayer,
  SkirmishCannotRespawn,
  SkirmishStatusMissing,
  SkirmishFull,  // 520
  SkirmishSideFull,
  SkirmishPointsExceeded,
  SkirmishCreatePointsTooLow,
  SkirmishCreatePointsTooHigh,
  SkirmishTooFewSides,  // 525
  SkirmishPlayersNotReady,
  SkirmishPlayersUnassigned,
  SkirmishPlayerExcluded,
  SkirmishShipLevelTooLow,
  SkirmishShipLevelTooHigh,  // 530
  SkirmishShipTooSmall,
  SkirmishShipTooLarge,
  SkirmishNameNotSet,
  SkirmishNameInvalid,
  SkirmishBattleActive,  // 535
  SkirmishNotOnSide,
  SkirmishNoLobbyJoined,
  SkirmishNoInstantAction,
  SkirmishInfiniteRespawnsTimeLimit,
  SkirmishFinished,  // 540
  SkirmishRespawnsExhausted,
  SkirmishRespawnDelayed,
  SkirmishUpdateNotChanged,
  SkirmishNotOwner,
  NotDead,  // 545
  NotStuck,
  StockpileFull,
  StockpileLocked,
  IncorrectFunds,
  ManeuverResultExpired,  // 550
  WrongMotionType,
  MissionNotEligible,
  MissionLogFull,
  MissionAlreadyCompleted,
  MissionShareNoPlayersInRange,  // 555
  MissionCannotShare,
  MissionAlreadyInJournal,
  InsufficientInfluence,
  ElectionCantBidTakeover,
  ElectionCantBidClosedBidding,  // 560
  ElectionCantBidPostElection,
  ElectionBidTooLow,
  ElectionBidTooHigh,
  InfrastructureNewLevelHigh,
  InfrastructureNewLevelLow,  // 565
  NoGovernanceConfig,
  NoPublicDock,
  NotGovernor,
  NoGovernor,
  InContention,  // 570
  Raided,
  WrongGender,
  NationalFactionRepTooLow,
  RMT_Timeout,
  RMT_HalvexError,  // 575
  RMT_NoPaymentSources,
  RMT_PaymentFailed,
  RMT_BadConfig,
  RMT_BadAddress,
  DateOutOfRange,  // 580
  NotConfigured,
  Email,
  GroupStrengthTooFar,
  GroupStrengthTooClose,
  Disabled,  // 585
  InvalidParameter,
  UnknownFeature,  // 590
};
}  // namespace ErrorCode
using Error = ErrorCode::Value;

namespace EventKind {
enum Value : int32_t {
  ConnectionComplete,              // 0
  ConnectionFailed,                // 1
  LocationChange,                  // 2
  Sink,                            // 3
  Grapple,                         // 4
  GrappleOver,                     // 5
  Surrender,                       // 6
  ShipLost,                        // 7
  ShipAbandoned,                   // 8
  Looted,                          // 9
  ControlsForced,                  // 10
  EffectAdded,                     // 11
  EffectRemoved,                   // 12
  CombatEntered,                   // 13
  CombatLeft,                      // 14
  CloseCombatEntered,              // 15
  CloseCombatLeft,                 // 16
  GrappleSuccess,                  // 17
  GrappleFailure,                  // 18
  ModificationChange,              // 19
  AvatarDeath,                     // 20
  AvatarDeath_NoEmote,             // 21
  AgentCanRespawn,                 // 22
  AgentNoRespawn,                  // 23
  AvatarRevive,                    // 24
  GarageSwitch,                    // 25
  NearbyEnemiesEliminated,         // 26
  SkirmishOwnerChange,             // 27
  SharedTimerCancel,               // 28
  EndlessQuestCancel,              // 29
  OrgRankChange,                   // 30
  OrgRoleChange,                   // 31
  OrgFeaturesChange,               // 32
  SocietyPortContainersChange,     // 33
  ForceLocalUpdate,                // 34
  ConfirmLeaveBoarding,            // 35
  BeginBoardingCombat,             // 36
  MissionPvPInc,                   // 37
  MissionPvPDec,                   // 38
  AdHocAutoJoinFinished,           // 39
  InteractionEffectAdded,          // 40
  InteractionEffectRemoved,        // 41
  InteractionTypeChanged,          // 42
  BlockTypesChanged,               // 43
  AnimationSuffixOverrideChanged,  // 44
  IFFColorOverrideChanged,         // 45
  EquipChange,                     // 46
};
}  // namespace EventKind
using Event = EventKind::Value;

namespace DBTypeKind {
enum Value : int32_t {
  String,  // 0
  Text,    // 1
  Int32,   // 2
  Int64,   // 3
  Int16,   // 4
  Int8,    // 5
  UInt8,   // 6
  UInt16,  // 7
  UInt32,  // 8
  UInt64,  // 9
  Float,   // 10
  Double,  // 11
  Bool,    // 12
};
}  // namespace DBTypeKind
using DBType = DBTypeKind::Value;

inline constexpr int32_t kErrorCount = ErrorCode::UnknownFeature + 1;  // 592
inline constexpr int32_t kEventCount = EventKind::EquipChange + 1;     // 47
inline constexpr int32_t kDBTypeCount = DBTypeKind::Bool + 1;          // 13

extern const char* const gError_Names[kErrorCount];
extern const char* const gError_Description[kErrorCount];
extern const char* const gEvent_Names[kEventCount];
extern const char* const gEvent_Description[kEventCount];
extern const char* const gDBType_Names[kDBTypeCount];
extern const char* const gDBType_Description[kDBTypeCount];

// ValueToName / ValueToDescription answer "Error" for a value outside the table (negative
// values included). NameToValue returns the first value whose name equals `name` ignoring
// ASCII case, or -1.
const char* Error_ValueToName(Error value);
int32_t Error_NameToValue(const char* name);
const char* Error_ValueToDescription(Error value);

const char* Event_ValueToName(Event value);
int32_t Event_NameToValue(const char* name);
const char* Event_ValueToDescription(Event value);

const char* DBType_ValueToName(DBType value);
int32_t DBType_NameToValue(const char* name);
const char* DBType_ValueToDescription(DBType value);
