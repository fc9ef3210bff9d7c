#include "NetBase/logger/Errors.h"

#include "platform/os/Crt.h"

static_assert(kErrorCount == 592 && kEventCount == 47 && kDBTypeCount == 13);
static_assert(ErrorCode::AimBegin == 300 && ErrorCode::AimEnd == 327);

namespace errors {

const char* valueToText(const char* const* table, int32_t count, int32_t value) {
  if (static_cast<uint32_t>(value) >= static_cast<uint32_t>(count)) return "Error";
  return table[value];
}

int32_t nameToValue(const char* const* table, int32_t count, const char* name) {
  if (!name) return -1;
  for (int32_t i = 0; i < count; ++i)
    if (qplat::_stricmp(table[i], name) == 0) return i;
  return -1;
}

}  // namespace errors

// The unassigned values carry names in angle brackets: no lookup of a real name (an
// identifier) can ever land on them.
const char* const gError_Names[kErrorCount] = {
    "None",  // 0
    "Generic",
    "Active",
    "NoCombatant",
    "NoControlledObject",
    "Dead",
    "TargetNotInRoom",
    "TargetNotInOurRoom",
    "Socket",
    "ServerNotResponding",
    "Login",  // 10
    "LoginAlreadyExists",
    "RpcTable",
    "SharedClassTable",
    "Database",
    "IdInUse",
    "NoSuchTrigger",
    "TriggerNotScore",
    "TriggerNotActive",
    "TriggerIsActive",
    "ConnectErrorSD",  // 20
    "ConnectErrorSDTcpFallback",
    "ConnectErrorUDP",
    "ConnectErrorTCP",
    "ConnectErrorRPC",
    "ConnectErrorClassTable",
    "ConnectErrorLost",
    "ConnectErrorFailed",
    "ConnectErrorNoServer",
    "ConnectWriteTimeout",
    "ConnectWriteQueueLimit",  // 30
    "NotAPlayer",
    "NotAnNPC",
    "InsufficientFunds",
    "InsufficientGoods",
    "NoStore",
    "NoCharacter",
    "InsufficientSpace",
    "NoContainer",
    "Overweight",
    "UnknownType",  // 40
    "NoSupply",
    "NoInventory",
    "InventoryType",
    "InventoryLocked",
    "UnknownShip",
    "AlreadyOwned",
    "AlreadyOwned_Skill",
    "ItemNotOwned",
    "EquippedItemNoMove",
    "InsufficientAmount",  // 50
    "InvalidItem",
    "InvalidOperation",
    "InvalidSplitAmount",
    "CannotSplit",
    "InvalidLocation",
    "InvalidStackSize",
    "InvalidSlot",
    "NotTradable",
    "CannotAuction",
    "TradingItem",  // 60
    "PermanentItem",
    "EquipCategory",
    "NotDocked",
    "NoDestroy",
    "NoDestroyinPvP",
    "<unassigned 66>",    // 66: unassigned
    "<unassigned 67>",    // 67: unassigned
    "<unassigned 68>",    // 68: unassigned
    "<unassigned 69>",    // 69: unassigned
    "IncompatibleTypes",  // 70
    "LocationFull",
    "AlreadyEquipped",
    "SlotBlocked",
    "IncompatibleContainer",
    "ContainerIsParent",
    "LoginNoCharacter",
    "LoginCouldntFindStartZone",
    "LoginNoAccount",
    "LoginUnavailable",
    "LoginBadPlayerID",  // 80
    "LoginFailed",
    "LoginClientAuthFailed",
    "LoginBadLoginMode",
    "LoginUnknownLoginMode",
    "LoginServerAuthFailed",
    "LoginAlreadyUsingAccount",
    "LoginAccountExists",
    "LoginUserBanned",
    "LoginUserInactive",
    "LoginNoNewCharacters",  // 90
    "LoginOnline",
    "LoginMarqueeLostSession",
    "LoginMarqueeConnectionDown",
    "LoginMarqueeUsageLimit",
    "LoginMarqueeLockedOut",
    "LoginMarqueeAnotherServer",
    "LoginMarqueeGeneral",
    "LoginBooted",
    "LoginBootAll",
    "LoginTransferingCharacter",  // 100
    "LoginTransferLostConn",
    "LoginBadRegion",
    "LoginNoSpecialAccess",
    "LoginMustLogout",
    "CannotCreateUntilLoggedIn",
    "CharacterCountExceeded",
    "CharacterSameNation",
    "ZoneServerUnavailable",
    "ZoneServerConnectionLost",
    "ChatServerUnavailable",  // 110
    "FailedAllAttempts",
    "BadZoneName",
    "CorruptZone",
    "TryingToGetZoneServer",
    "TryingToGetIdleServer",
    "WaitingOnMissionServer",
    "ZonePuntedBadLocation",
    "ShipMoveEnterPort",
    "ShipMoveEnterPortNoShip",
    "ShipMoveEnterPortNoAnchorage",  // 120
    "ShipMoveEnterPortNoPort",
    "ShipMoveBlockedFromPort",
    "ShipMoveCannotLeavePort",
    "ShipMoveOnlyGodCanEnter",
    "PortNotFound",
    "CharacterBlockedFromPort",
    "ShopEnterNoPort",
    "ShopEnterNoShop",
    "ShopLeaveNoStre",
    "LocationEnterNoPort",  // 130
    "LocationEnterNoLocation",
    "LocationLeaveNoLocation",
    "UI",
    "InteractNoObject",
    "InteractNoControlled",
    "InteractOutOfRange",
    "InteractOutOfRoom",
    "InteractMoving",
    "Transaction",
    "BankNoPort",  // 140
    "BankInsufficentFunds",
    "UpgradeInvalidClass",
    "UpgradeInvalidField",
    "UpgradeInvalidForShip",
    "UpgradeMakesShipTooPowerful",
    "UpgradeMakesShipTooWeak",
    "UpgradeMakesShipSink",
    "CommodityCantApplyToShip",
    "InvalidCharacter",
    "InvalidShipPackage",  // 150
    "ShipPurchaseNoShop",
    "ShipPurchaseNoSupply",
    "ShipPurchaseInsufficientFunds",
    "ShipPurchaseInvalidLocation",
    "CrewOverload",
    "CrewRatioNotEqual",
    "CrewRatioTooLow",
    "CrewRatioTooHigh",
    "ShipNoCaptain",
    "MissionNoCharacter",  // 160
    "MissionNoLocation",
    "MissionInsufficientFunds",
    "MissionInsufficientReputation",
    "MissionInsufficientCargoSpace",
    "MissionExcessReputation",
    "MissionWrongCareer",
    "MissionSnagged",
    "MissionInvalidId",
    "MissionInvalidConection",
    "MissionPlayerIrresponsible",  // 170
    "MissionUnableToFindTarget",
    "MissionUnableToAddRegistry",
    "MissionUnableToModifyRegistry",
    "MissionUnableToRemoveRegistry",
    "MissionUnableToCreateMission",
    "MissionUnableToRemoveMission",
    "MissionUnableChoosePersona",
    "MissionUnableToFindRole",
    "MissionAlreadyHasRole",
    "MissionCannotAddGenericPersonae",  // 180
    "MissionNoMatchingCastMember",
    "MissionDoNotQualify",
    "MissionTooManyMissions",
    "MissionNoSuchAlias",
    "MissionNoMission",
    "MissionNoGroup",
    "MissionCantCancelMission",
    "MissionNotOwner",
    "MissionActiveCantCancel",
    "MissionGroupMissionNotFound",  // 190
    "MissionGroupMissionSame",
    "MissionGroupAlreadyUnderway",
    "MissionGroupNoGroup",
    "MissionGroupNotLeader",
    "MissionGroupSoloOnly",
    "PrivilegeUnableToFindTarget",
    "AlreadyHasPrivilege",
    "DoesNotHavePrivilege",
    "PrivilegeCantAbdicateNotGod",
    "CannotRemoveBillingPrivilege",  // 200
    "NoPrivilegeSet",
    "NotAuthorizedToAddSet",
    "NotAuthorizedToRemoveSet",
    "NoLandmark",
    "WrongLandmarkState",
    "BattleDoesNotExist",
    "BattleAcceptNotBattleMember",
    "BattleJoinEventClosed",
    "BattleJoinError",
    "BattleNotLoggedIn",  // 210
    "EncounterNoSuchSide",
    "EncounterCantJoinSide",
    "EncounterInvalidType",
    "EncounterInvalidAge",
    "EndlessQuestNoSuchChapter",
    "EndlessQuestAlreadyExists",
    "EndlessQuestDoesNotExist",
    "EndlessQuestPageDoesNotExist",
    "NameInUse",
    "NameNotFound",  // 220
    "NameNotAllowed",
    "FirstNameTooShort",
    "LastNameTooShort",
    "NameTooShort",
    "NameTooLong",
    "NameHasProfanity",
    "NameIllegalChar",
    "NamePunctOnEnd",
    "NamePunctAdjacent",
    "NameDeclensionInvalid",  // 230
    "InvalidArguments",
    "CargoNotOwned",
    "ShipNotOwned",
    "ContainerNotOwned",
    "DerelictNotInRoom",
    "DerelictNeedControlledShip",
    "DerelictNoGoodLocation",
    "DerelictGeneralFailure",
    "TradingInvalidPlayer",
    "TradingPlayerNoShip",  // 240
    "TradingShipsStillSailing",
    "TradingPlayerAlreadyTrading",
    "TradingPlayerDeclined",
    "TradeTooFarAway",
    "TradeDeclined",
    "TradeOver",
    "TradeBasketModified",
    "TraderInShop",
    "TradeInsufficientGold",
    "InsufficientBooty",  // 250
    "OrgFull",
    "OrgAlreadyInvited",
    "OrgAlreadyMember",
    "OrgAlreadyLeader",
    "OrgOtherInvited",
    "OrgOtherMember",
    "OrgNotSelf",
    "OrgNotLeader",
    "OrgNotMember",
    "OrgBadPriv",  // 260
    "OrgForeign",
    "OrgChangerNotMember",
    "OrgNoRoomToPromote",
    "OrgNoRoomToDemote",
    "OrgDemoteNoLeader",
    "<unassigned 266>",  // 266: unassigned
    "OrgDuplicateSocietyName",
    "OrgCannotDemoteExecutive",
    "OrgOnlyPromoteLowerRank",
    "OrgOnlyRemoveLowerRank",  // 270
    "OrgReservedSocietyName",
    "OrgInviteBlocked",
    "OrgInviteSkirmisher",
    "OrgInviteSkirmishing",
    "OrgInvalidRole",
    "OrgOccupiedRole",
    "OrgMaxRoles",
    "OrgMinRoles",
    "OrgBadData",
    "OrgNoFeature",  // 280
    "OrgHasFeature",
    "BankWithdrawInsufficient",
    "BankDepositInsufficient",
    "BankNotInPort",
    "BankNegativeValue",
    "BankSpendingInsufficient",
    "SurrenderBlocked",
    "GrapplingRequiresTarget",
    "GrapplingSelf",
    "GrapplingUnknown",  // 290
    "GrapplingLackShip",
    "GrapplingNotGrappling",
    "BoardingBadActionSubmitted",
    "BoardingActionDoesNotExist",
    "BoardingNoBoardingUnderway",
    "BoardingLackShip",
    "BoardingActionLacksPermission",
    "BoardingCannotBreakGrapple",
    "BoardingFailedToBreakGrapple",
    "AimBegin",  // 300
    "AimUnloaded",
    "AimRunIn",
    "AimBlockedShip",
    "AimBlockedLand",
    "AimOutOfRange",
    "AimOutOfAngle",
    "AimNoTarget",
    "AimSelfTarget",
    "AimInvalidTarget",
    "AimInvalidIsGroup",  // 310
    "AimInvalidSide",
    "AimInvalidBattery",
    "AimUnsuitableBattery",
    "AimTargetInvulnerable",
    "AimNoGuns",
    "AimSelfEffect",
    "AimChanceTooLow",
    "AimInInvalidCombatant",
    "AimTargetDerelict",
    "AimNoCombatant",  // 320
    "AimInSailingMap",
    "AimInvalidAimPoint",
    "AimNoPvP",
    "AimBattleLocked",
    "AimNoCrewDamage",
    "AimHasTarget",
    "AimEnd",
    "AmmoInvalidBattery",
    "NotAmmo",
    "AIWrongState",  // 330
    "AINotArmed",
    "AIArmed",
    "AIUnknownState",
    "AISkillUseDelay",
    "AICantSeeTarget",
    "AIInsufficientHate",
    "AITargetReputationTooHigh",
    "AITargetLevelTooHigh",
    "AIPursuedTooLong",
    "AIPursuedTooRecently",  // 340
    "NotAI",
    "ListAlreadyMember",
    "ListNotSelf",
    "ListNotMember",
    "ListFull",
    "ListNotReady",
    "ChatUnknown",
    "ChatNotAllowed",
    "<unassigned 349>",  // 349: unassigned
    "ChatIgnored",       // 350
    "ChatMuted",
    "ChatInvalidChannel",
    "ChatWindowTitleLooLong",
    "ChatWindowCountExceeded",
    "UChatSameCluster",
    "UChatNoCharacterName",
    "UChatUnknownCharacter",
    "UChatUnknownServer",
    "UChatNoServer",
    "UChatGenericError",  // 360
    "GMUnavailable",
    "RequirementInvalid",
    "ResultInvalid",
    "RequirementMismatch",
    "AttackNotSailingMap",
    "AttackTooFarAway",
    "AttackSameNation",
    "AttackNoPvP",
    "LevelTooLow",
    "TheirLevelTooLow",  // 370
    "LevelTooHigh",
    "TheirLevelTooHigh",
    "LevelTooFar",
    "LevelTooClose",
    "LevelNotEqual",
    "WrongArchetype",
    "MissingSkill",
    "HasSkill",
    "MissingEffect",
    "ProhibitedEffect",  // 380
    "MissingBlockType",
    "HasBlockType",
    "NotEnoughPointsSpent",
    "NotEnoughEnergy",
    "NotNationMember",
    "NotFactionMember",
    "FactionRankTooHigh",
    "FactionRankTooLow",
    "ResetTimeNotOver",
    "CooldownTimeNotOver",  // 390
    "PassiveCantBeUsed",
    "WrongCareer",
    "WrongNation",
    "WrongSailState",
    "OceanDepthWrong",
    "NoShip",
    "NoAvatar",
    "InCombat",
    "NotInCombat",
    "SpeedTooLow",  // 400
    "SpeedTooHigh",
    "WindDirectionTooClose",
    "WindDirectionTooFar",
    "TargetMustBeGroup",
    "TargetMustBeEnemy",
    "TargetMustBeAlly",
    "TargetMustBeDerelict",
    "NotNight",
    "WrongTime",
    "WrongFacingAngle",  // 410
    "TargetNotNPC",
    "TargetNotPC",
    "TargetNotAvatar",
    "NoValidTargets",
    "GarageFull",
    "TargetMissingEffect",
    "TargetProhibitedEffect",
    "DrydockFull",
    "DrydockCurrentShip",
    "DrydockNotInCapital",  // 420
    "DrydockInventoryNotEmpty",
    "DrydockShipNotPresent",
    "DrydockInSkirmish",
    "DrydockNoAccess",
    "MissingDeed",
    "ShipDoesNotMatchLocation",
    "NoDurabilityTransfer",
    "AlreadyCaptured",
    "ShipCaptureRestricted",
    "Claimed",  // 430
    "WrongVisibleAgentCount",
    "WrongControlType",
    "WrongSide",
    "WrongSideCount",
    "WrongCombatPoolValue",
    "WrongBoardingWaveCount",
    "MaxBoarders",
    "IntegrityTooLow",
    "HullWeightTooLow",
    "HullWeightTooHigh",  // 440
    "StructureNoUpkeep",
    "StructureRequired",
    "StructureNotPresent",
    "StructureNotActive",
    "StructureNotEnoughSlots",
    "StructureMaxCount",
    "StructureBuildingBlocked",
    "PortConquerable",
    "PortNotConquerable",
    "PortQualifierPresent",  // 450
    "PortQualifierNotPresent",
    "PortResourceNotPresent",
    "RecipeNotEnoughLabor",
    "RecipeInvalidStructure",
    "PresenceNotInPort",
    "PortStorageNotEmpty",
    "NoDamageDone",
    "NoWeaponEquipped",
    "WrongWeaponEquipped",
    "InvalidCombatant",  // 460
    "NoLineOfSight",
    "AuctionUnitPriceTooHigh",
    "AuctionUnitPriceTooLow",
    "AuctionQuantityTooHigh",
    "AuctionQuantityTooLow",
    "AuctionOfferNotFilled",
    "AuctionCannotFillPartial",
    "AuctionListingLimit",
    "AuctionInvalidItem",
    "AuctionInvalidTotalPrice",  // 470
    "AuctionNotInHouse",
    "AuctionListingMissing",
    "AuctionRelistNotExpired",
    "AuctionBrowseOverflow",
    "AuctionQueryFailure",
    "AuctionPickupCountTooHigh",
    "AuctionPortNoAccess",
    "AuctionNoRemote",
    "<unassigned 479>",  // 479: unassigned
    "BuyOrderNoSource",  // 480
    "SORegisterUnknownClass",
    "SORegisterClassFailed",
    "EOInvalidState",
    "NoFlagSet",
    "FlagSet",
    "FlagUnset",
    "NoSuchObject",
    "LoadingObject",
    "DeletingObject",
    "CorruptedObject",  // 490
    "RequestTimeout",
    "SkillStun",
    "BadClientTooManyMessages",
    "BadClientPacketTooBig",
    "BadClientPacketInvalid",
    "BadClientRPCArgs",
    "MailInboxFull",
    "NoConcurrentClaim",
    "Sinking",
    "TimerRequired",  // 500
    "CannotLogout",
    "BadAvatarDatabase",
    "ADBBadMeshID",
    "ADBBadPrimaryColor",
    "ADBBadSecondaryColor",
    "BadStartLoc",
    "BadStartReturnLoc",
    "BadMissionStartLoc",
    "BadPersistentZoneStartLoc",
    "CannotDeleteUntil",  // 510
    "NoCharacterThieved",
    "CharacterThiefBusy",
    "LoginCharacterShanghaid",
    "CharacterAlreadyStolen",
    "InvalidCharacterName",
    "LoginCharacterThiefSuccess",
    "LoginCharacterReturned",
    "CharacterThiefStealingATransferringCharacter",
    "SkirmishNotInTown",
    "SkirmishAlreadySkirmishing",  // 520
    "SkirmishSamePlayer",
    "SkirmishCannotRespawn",
    "SkirmishStatusMissing",
    "SkirmishFull",
    "SkirmishSideFull",
    "SkirmishPointsExceeded",
    "SkirmishCreatePointsTooLow",
    "SkirmishCreatePointsTooHigh",
    "SkirmishTooFewSides",
    "SkirmishPlayersNotReady",  // 530
    "SkirmishPlayersUnassigned",
    "SkirmishPlayerExcluded",
    "SkirmishShipLevelTooLow",
    "SkirmishShipLevelTooHigh",
    "SkirmishShipTooSmall",
    "SkirmishShipTooLarge",
    "SkirmishNameNotSet",
    "SkirmishNameInvalid",
    "SkirmishBattleActive",
    "SkirmishNotOnSide",  // 540
    "SkirmishNoLobbyJoined",
    "SkirmishNoInstantAction",
    "SkirmishInfiniteRespawnsTimeLimit",
    "SkirmishFinished",
    "SkirmishRespawnsExhausted",
    "SkirmishRespawnDelayed",
    "SkirmishUpdateNotChanged",
    "SkirmishNotOwner",
    "NotDead",
    "NotStuck",  // 550
    "StockpileFull",
    "StockpileLocked",
    "IncorrectFunds",
    "ManeuverResultExpired",
    "WrongMotionType",
    "MissionNotEligible",
    "MissionLogFull",
    "MissionAlreadyCompleted",
    "MissionShareNoPlayersInRange",
    "MissionCannotShare",  // 560
    "MissionAlreadyInJournal",
    "InsufficientInfluence",
    "ElectionCantBidTakeover",
    "ElectionCantBidClosedBidding",
    "ElectionCantBidPostElection",
    "ElectionBidTooLow",
    "ElectionBidTooHigh",
    "InfrastructureNewLevelHigh",
    "InfrastructureNewLevelLow",
    "NoGovernanceConfig",  // 570
    "NoPublicDock",
    "NotGovernor",
    "NoGovernor",
    "InContention",
    "Raided",
    "WrongGender",
    "NationalFactionRepTooLow",
    "RMT_Timeout",
    "RMT_HalvexError",
    "RMT_NoPaymentSources",  // 580
    "RMT_PaymentFailed",
    "RMT_BadConfig",
    "RMT_BadAddress",
    "DateOutOfRange",
    "NotConfigured",
    "Email",
    "GroupStrengthTooFar",
    "GroupStrengthTooClose",
    "Disabled",
    "InvalidParameter",  // 590
    "UnknownFeature",
};

const char* const gError_Description[kErrorCount] = {
    "No error at all!",                                                        // 0 None
    "Includes everything that doesn't get it's own code",                      // 1 Generic
    "The object is already active.",                                           // 2 Active
    "There is no combatant to act on.",                                        // 3 NoCombatant
    "There is no controlled object.",                                          // 4 NoControlledObject
    "The object is dead.",                                                     // 5 Dead
    "The target is not in a room.",                                            // 6 TargetNotInRoom
    "The target is not in our room.",                                          // 7 TargetNotInOurRoom
    "Something happened at a network layer",                                   // 8 Socket
    "We attempted to connect, but the connection was refused/timed out.",      // 9 ServerNotResponding
    "Logging in failed.",                                                      // 10 Login
    "That login already exists.",                                              // 11 LoginAlreadyExists
    "The Rpc Table didn't match",                                              // 12 RpcTable
    "The Shared Class table didn't match",                                     // 13 SharedClassTable
    "A database operation failed.",                                            // 14 Database
    "The id is already in use.",                                               // 15 IdInUse
    "There is no such trigger.",                                               // 16 NoSuchTrigger
    "The trigger is not a score trigger.",                                     // 17 TriggerNotScore
    "The trigger is not active.",                                              // 18 TriggerNotActive
    "The trigger is already active.",                                          // 19 TriggerIsActive
    "Could not connect to the server directory.",                              // 20 ConnectErrorSD
    "Could not connect to the server directory, even over the TCP fallback.",  // 21 ConnectErrorSDTcpFallback
    "The UDP connection could not be made.",                                   // 22 ConnectErrorUDP
    "The TCP connection could not be made.",                                   // 23 ConnectErrorTCP
    "Failure initializing RPC table",                                          // 24 ConnectErrorRPC
    "Failure initializing class table",                                        // 25 ConnectErrorClassTable
    "Connection lost",                                                         // 26 ConnectErrorLost
    "The connection failed.",                                                  // 27 ConnectErrorFailed
    "There is no server to connect to.",                                       // 28 ConnectErrorNoServer
    "Connection writing was blocked for too long",                             // 29 ConnectWriteTimeout
    "The write queue on a connection got too big",                             // 30 ConnectWriteQueueLimit
    "The object is not a player.",                                             // 31 NotAPlayer
    "The object is not an NPC.",                                               // 32 NotAnNPC
    "There is not enough money.",                                              // 33 InsufficientFunds
    "There are not enough goods.",                                             // 34 InsufficientGoods
    "There is no store.",                                                      // 35 NoStore
    "There is no character.",                                                  // 36 NoCharacter
    "There is not enough space.",                                              // 37 InsufficientSpace
    "There is no container.",                                                  // 38 NoContainer
    "The load is too heavy.",                                                  // 39 Overweight
    "The type is not known.",                                                  // 40 UnknownType
    "There is no supply.",                                                     // 41 NoSupply
    "There is no inventory.",                                                  // 42 NoInventory
    "The inventory is of the wrong type.",                                     // 43 InventoryType
    "The inventory is locked.",                                                // 44 InventoryLocked
    "The ship is not known.",                                                  // 45 UnknownShip
    "The item is already owned.",                                              // 46 AlreadyOwned
    "The skill is already owned.",                                             // 47 AlreadyOwned_Skill
    "The item is not owned.",                                                  // 48 ItemNotOwned
    "An equipped item cannot be moved.",                                       // 49 EquippedItemNoMove
    "The amount is not enough.",                                               // 50 InsufficientAmount
    "The item is not valid.",                                                  // 51 InvalidItem
    "The operation is not valid.",                                             // 52 InvalidOperation
    "The amount to split off is not valid.",                                   // 53 InvalidSplitAmount
    "The item cannot be split.",                                               // 54 CannotSplit
    "The location is not valid.",                                              // 55 InvalidLocation
    "The stack size is not valid.",                                            // 56 InvalidStackSize
    "The slot is not valid.",                                                  // 57 InvalidSlot
    "The item cannot be traded.",                                              // 58 NotTradable
    "The item cannot be put up for auction.",                                  // 59 CannotAuction
    "The item is being traded.",                                               // 60 TradingItem
    "The item is permanent.",                                                  // 61 PermanentItem
    "The item does not fit that equipment category.",                          // 62 EquipCategory
    "The ship is not docked.",                                                 // 63 NotDocked
    "The item cannot be destroyed.",                                           // 64 NoDestroy
    "The item cannot be destroyed during player combat.",                      // 65 NoDestroyinPvP
    "No result code has this value.",                                          // 66: unassigned
    "No result code has this value.",                                          // 67: unassigned
    "No result code has this value.",                                          // 68: unassigned
    "No result code has this value.",                                          // 69: unassigned
    "The types are not compatible.",                                           // 70 IncompatibleTypes
    "The location is full.",                                                   // 71 LocationFull
    "The item is already equipped.",                                           // 72 AlreadyEquipped
    "The slot is blocked.",                                                    // 73 SlotBlocked
    "The container is not compatible with the item.",                          // 74 IncompatibleContainer
    "A container cannot be put inside itself.",                                // 75 ContainerIsParent
    "The account has no character.",                                           // 76 LoginNoCharacter
    "The character's starting zone could not be found.",                       // 77 LoginCouldntFindStartZone
    "There is no such account.",                                               // 78 LoginNoAccount
    "Logging in is not available right now.",                                  // 79 LoginUnavailable
    "The player id is not valid.",                                             // 80 LoginBadPlayerID
    "The login failed.",                                                       // 81 LoginFailed
    "The client could not be authenticated.",                                  // 82 LoginClientAuthFailed
    "The login mode is not valid.",                                            // 83 LoginBadLoginMode
    "The login mode is not known.",                                            // 84 LoginUnknownLoginMode
    "The server could not be authenticated.",                                  // 85 LoginServerAuthFailed
    "The account is already in use.",                                          // 86 LoginAlreadyUsingAccount
    "The account already exists.",                                             // 87 LoginAccountExists
    "The user is banned.",                                                     // 88 LoginUserBanned
    "The user is inactive.",                                                   // 89 LoginUserInactive
    "No new characters may be created.",                                       // 90 LoginNoNewCharacters
    "The character is already online.",                                        // 91 LoginOnline
    "The login session was lost.",                                             // 92 LoginMarqueeLostSession
    "The login service connection is down.",                                   // 93 LoginMarqueeConnectionDown
    "The usage limit of the account was reached.",                             // 94 LoginMarqueeUsageLimit
    "The account is locked out.",                                              // 95 LoginMarqueeLockedOut
    "The account is logged in on another server.",                             // 96 LoginMarqueeAnotherServer
    "The login service reported a general failure.",                           // 97 LoginMarqueeGeneral
    "The player was booted.",                                                  // 98 LoginBooted
    "All players were booted.",                                                // 99 LoginBootAll
    "The character is being transferred.",                                     // 100 LoginTransferingCharacter
    "The connection was lost during a character transfer.",                    // 101 LoginTransferLostConn
    "The region is not allowed.",                                              // 102 LoginBadRegion
    "Special access is required.",                                             // 103 LoginNoSpecialAccess
    "The player must log out first.",                                          // 104 LoginMustLogout
    "Characters cannot be created until logged in.",                           // 105 CannotCreateUntilLoggedIn
    "The account has too many characters.",                                    // 106 CharacterCountExceeded
    "Characters of the same nation are required.",                             // 107 CharacterSameNation
    "The zone server is not available.",                                       // 108 ZoneServerUnavailable
    "The connection to the zone server was lost.",                             // 109 ZoneServerConnectionLost
    "The chat server is not available.",                                       // 110 ChatServerUnavailable
    "Every attempt failed.",                                                   // 111 FailedAllAttempts
    "The zone name is not valid.",                                             // 112 BadZoneName
    "The zone is corrupt.",                                                    // 113 CorruptZone
    "Waiting for a zone server.",                                              // 114 TryingToGetZoneServer
    "Waiting for an idle server.",                                             // 115 TryingToGetIdleServer
    "Waiting on the mission server.",                                          // 116 WaitingOnMissionServer
    "Moved out of the zone because of a bad location.",                        // 117 ZonePuntedBadLocation
    "The ship could not enter port.",                                          // 118 ShipMoveEnterPort
    "There is no ship to enter port with.",                                    // 119 ShipMoveEnterPortNoShip
    "The port has no anchorage.",                                              // 120 ShipMoveEnterPortNoAnchorage
    "There is no port to enter.",                                              // 121 ShipMoveEnterPortNoPort
    "The ship is blocked from the port.",                                      // 122 ShipMoveBlockedFromPort
    "The ship cannot leave port.",                                             // 123 ShipMoveCannotLeavePort
    "Only a god may enter there.",                                             // 124 ShipMoveOnlyGodCanEnter
    "The port was not found.",                                                 // 125 PortNotFound
    "The character is blocked from the port.",                                 // 126 CharacterBlockedFromPort
    "There is no port to enter the shop from.",                                // 127 ShopEnterNoPort
    "There is no shop to enter.",                                              // 128 ShopEnterNoShop
    "There is no shop to leave.",                                              // 129 ShopLeaveNoStre
    "There is no port to enter the location from.",                            // 130 LocationEnterNoPort
    "There is no location to enter.",                                          // 131 LocationEnterNoLocation
    "There is no location to leave.",                                          // 132 LocationLeaveNoLocation
    "The user interface refused the action.",                                  // 133 UI
    "There is no object to interact with.",                                    // 134 InteractNoObject
    "There is no controlled object to interact with.",                         // 135 InteractNoControlled
    "The object is out of range.",                                             // 136 InteractOutOfRange
    "The object is in another room.",                                          // 137 InteractOutOfRoom
    "Cannot interact while moving.",                                           // 138 InteractMoving
    "The transaction failed.",                                                 // 139 Transaction
    "There is no bank without a port.",                                        // 140 BankNoPort
    "There are not enough funds in the bank.",                                 // 141 BankInsufficentFunds
    "The upgrade class is not valid.",                                         // 142 UpgradeInvalidClass
    "The upgrade field is not valid.",                                         // 143 UpgradeInvalidField
    "The upgrade is not valid for the ship.",                                  // 144 UpgradeInvalidForShip
    "The upgrade would make the ship too powerful.",                           // 145 UpgradeMakesShipTooPowerful
    "The upgrade would make the ship too weak.",                               // 146 UpgradeMakesShipTooWeak
    "The upgrade would sink the ship.",                                        // 147 UpgradeMakesShipSink
    "The commodity cannot be applied to the ship.",                            // 148 CommodityCantApplyToShip
    "The character is not valid.",                                             // 149 InvalidCharacter
    "The ship package is not valid.",                                          // 150 InvalidShipPackage
    "There is no shop to buy a ship from.",                                    // 151 ShipPurchaseNoShop
    "The shop has no ship of that kind.",                                      // 152 ShipPurchaseNoSupply
    "There is not enough money to buy the ship.",                              // 153 ShipPurchaseInsufficientFunds
    "Ships cannot be bought at this location.",                                // 154 ShipPurchaseInvalidLocation
    "The crew is over the ship's capacity.",                                   // 155 CrewOverload
    "The crew ratio is not equal.",                                            // 156 CrewRatioNotEqual
    "The crew ratio is too low.",                                              // 157 CrewRatioTooLow
    "The crew ratio is too high.",                                             // 158 CrewRatioTooHigh
    "The ship has no captain.",                                                // 159 ShipNoCaptain
    "The mission has no character.",                                           // 160 MissionNoCharacter
    "The mission has no location.",                                            // 161 MissionNoLocation
    "There is not enough money for the mission.",                              // 162 MissionInsufficientFunds
    "The reputation is too low for the mission.",                              // 163 MissionInsufficientReputation
    "There is not enough cargo space for the mission.",                        // 164 MissionInsufficientCargoSpace
    "The reputation is too high for the mission.",                             // 165 MissionExcessReputation
    "The mission needs another career.",                                       // 166 MissionWrongCareer
    "The mission got snagged.",                                                // 167 MissionSnagged
    "The mission id is not valid.",                                            // 168 MissionInvalidId
    "The mission connection is not valid.",                                    // 169 MissionInvalidConection
    "The player was irresponsible with the mission.",                          // 170 MissionPlayerIrresponsible
    "The mission target could not be found.",                                  // 171 MissionUnableToFindTarget
    "The mission could not be added to the registry.",                         // 172 MissionUnableToAddRegistry
    "The mission registry could not be changed.",                              // 173 MissionUnableToModifyRegistry
    "The mission could not be removed from the registry.",                     // 174 MissionUnableToRemoveRegistry
    "The mission could not be created.",                                       // 175 MissionUnableToCreateMission
    "The mission could not be removed.",                                       // 176 MissionUnableToRemoveMission
    "No persona could be chosen for the mission.",                             // 177 MissionUnableChoosePersona
    "The mission role could not be found.",                                    // 178 MissionUnableToFindRole
    "The role is already taken.",                                              // 179 MissionAlreadyHasRole
    "Generic personae could not be added to the mission.",                     // 180 MissionCannotAddGenericPersonae
    "No cast member matches.",                                                 // 181 MissionNoMatchingCastMember
    "The player does not qualify for the mission.",                            // 182 MissionDoNotQualify
    "There are too many missions.",                                            // 183 MissionTooManyMissions
    "There is no such alias in the mission.",                                  // 184 MissionNoSuchAlias
    "There is no mission.",                                                    // 185 MissionNoMission
    "The mission has no group.",                                               // 186 MissionNoGroup
    "The mission cannot be cancelled.",                                        // 187 MissionCantCancelMission
    "Only the owner may do that to the mission.",                              // 188 MissionNotOwner
    "An active mission cannot be cancelled.",                                  // 189 MissionActiveCantCancel
    "The group mission was not found.",                                        // 190 MissionGroupMissionNotFound
    "The group already has that mission.",                                     // 191 MissionGroupMissionSame
    "The group mission is already under way.",                                 // 192 MissionGroupAlreadyUnderway
    "The player has no group.",                                                // 193 MissionGroupNoGroup
    "Only the group leader may do that.",                                      // 194 MissionGroupNotLeader
    "The mission is for solo players only.",                                   // 195 MissionGroupSoloOnly
    "The target of the privilege could not be found.",                         // 196 PrivilegeUnableToFindTarget
    "The privilege is already held.",                                          // 197 AlreadyHasPrivilege
    "The privilege is not held.",                                              // 198 DoesNotHavePrivilege
    "Only a god may abdicate that privilege.",                                 // 199 PrivilegeCantAbdicateNotGod
    "The billing privilege cannot be removed.",                                // 200 CannotRemoveBillingPrivilege
    "There is no privilege set.",                                              // 201 NoPrivilegeSet
    "Not authorized to add the privilege set.",                                // 202 NotAuthorizedToAddSet
    "Not authorized to remove the privilege set.",                             // 203 NotAuthorizedToRemoveSet
    "There is no landmark.",                                                   // 204 NoLandmark
    "The landmark is in the wrong state.",                                     // 205 WrongLandmarkState
    "The battle does not exist.",                                              // 206 BattleDoesNotExist
    "Only a member of the battle may accept.",                                 // 207 BattleAcceptNotBattleMember
    "The battle is closed for joining.",                                       // 208 BattleJoinEventClosed
    "The battle could not be joined.",                                         // 209 BattleJoinError
    "Not logged in for the battle.",                                           // 210 BattleNotLoggedIn
    "There is no such side in the encounter.",                                 // 211 EncounterNoSuchSide
    "The encounter side cannot be joined.",                                    // 212 EncounterCantJoinSide
    "The encounter type is not valid.",                                        // 213 EncounterInvalidType
    "The encounter age is not valid.",                                         // 214 EncounterInvalidAge
    "There is no such chapter in the endless quest.",                          // 215 EndlessQuestNoSuchChapter
    "The endless quest already exists.",                                       // 216 EndlessQuestAlreadyExists
    "The endless quest does not exist.",                                       // 217 EndlessQuestDoesNotExist
    "The endless quest page does not exist.",                                  // 218 EndlessQuestPageDoesNotExist
    "The name is already in use.",                                             // 219 NameInUse
    "The name was not found.",                                                 // 220 NameNotFound
    "The name is not allowed.",                                                // 221 NameNotAllowed
    "First name did not meet the minimum length",                              // 222 FirstNameTooShort
    "Last name did not meet the minimum length",                               // 223 LastNameTooShort
    "The name is too short.",                                                  // 224 NameTooShort
    "Name exceeded the maximum length",                                        // 225 NameTooLong
    "Name contains profanity",                                                 // 226 NameHasProfanity
    "Name contains illegal characters",                                        // 227 NameIllegalChar
    "Name has a punctuation character at the start or end",                    // 228 NamePunctOnEnd
    "Name has adjacent punctuation characters",                                // 229 NamePunctAdjacent
    "The declension of the name is not valid.",                                // 230 NameDeclensionInvalid
    "Probably a NULL as an RPC call argument where NULL is not allowed",       // 231 InvalidArguments
    "The cargo is not owned.",                                                 // 232 CargoNotOwned
    "The ship is not owned.",                                                  // 233 ShipNotOwned
    "The container is not owned.",                                             // 234 ContainerNotOwned
    "The derelict is not in the room.",                                        // 235 DerelictNotInRoom
    "A controlled ship is needed for the derelict.",                           // 236 DerelictNeedControlledShip
    "No good location was found for the derelict.",                            // 237 DerelictNoGoodLocation
    "The derelict operation failed.",                                          // 238 DerelictGeneralFailure
    "The trading player is not valid.",                                        // 239 TradingInvalidPlayer
    "The trading player has no ship.",                                         // 240 TradingPlayerNoShip
    "The ships are still sailing.",                                            // 241 TradingShipsStillSailing
    "The player is already trading.",                                          // 242 TradingPlayerAlreadyTrading
    "The player declined to trade.",                                           // 243 TradingPlayerDeclined
    "The trader is too far away.",                                             // 244 TradeTooFarAway
    "The trade was declined.",                                                 // 245 TradeDeclined
    "The trade is over.",                                                      // 246 TradeOver
    "The trade basket was modified.",                                          // 247 TradeBasketModified
    "The trader is in a shop.",                                                // 248 TraderInShop
    "There is not enough gold for the trade.",                                 // 249 TradeInsufficientGold
    "There is not enough booty.",                                              // 250 InsufficientBooty
    "The organization is full.",                                               // 251 OrgFull
    "The player was already invited.",                                         // 252 OrgAlreadyInvited
    "The player is already a member.",                                         // 253 OrgAlreadyMember
    "The player is already a leader.",                                         // 254 OrgAlreadyLeader
    "The other player was invited by another organization.",                   // 255 OrgOtherInvited
    "The other player is a member of another organization.",                   // 256 OrgOtherMember
    "That cannot be done to oneself.",                                         // 257 OrgNotSelf
    "Only a leader may do that.",                                              // 258 OrgNotLeader
    "The player is not a member.",                                             // 259 OrgNotMember
    "The privilege in the organization is not sufficient.",                    // 260 OrgBadPriv
    "The player belongs to a foreign nation.",                                 // 261 OrgForeign
    "The player making the change is not a member.",                           // 262 OrgChangerNotMember
    "There is no room to promote.",                                            // 263 OrgNoRoomToPromote
    "There is no room to demote.",                                             // 264 OrgNoRoomToDemote
    "The organization's last leader cannot be demoted.",                       // 265 OrgDemoteNoLeader
    "No result code has this value.",                                          // 266: unassigned
    "A society of that name already exists.",                                  // 267 OrgDuplicateSocietyName
    "An executive cannot be demoted.",                                         // 268 OrgCannotDemoteExecutive
    "Only members of lower rank may be promoted.",                             // 269 OrgOnlyPromoteLowerRank
    "Only members of lower rank may be removed.",                              // 270 OrgOnlyRemoveLowerRank
    "The society name is reserved.",                                           // 271 OrgReservedSocietyName
    "The invitation is blocked.",                                              // 272 OrgInviteBlocked
    "A skirmisher cannot be invited.",                                         // 273 OrgInviteSkirmisher
    "A player in a skirmish cannot be invited.",                               // 274 OrgInviteSkirmishing
    "The role is not valid.",                                                  // 275 OrgInvalidRole
    "The role is already occupied.",                                           // 276 OrgOccupiedRole
    "The organization has the most roles allowed.",                            // 277 OrgMaxRoles
    "The organization has the fewest roles allowed.",                          // 278 OrgMinRoles
    "The organization data is bad.",                                           // 279 OrgBadData
    "The organization does not have that feature.",                            // 280 OrgNoFeature
    "The organization already has that feature.",                              // 281 OrgHasFeature
    "There is not enough in the bank to withdraw.",                            // 282 BankWithdrawInsufficient
    "There is not enough to deposit.",                                         // 283 BankDepositInsufficient
    "The bank can only be used in port.",                                      // 284 BankNotInPort
    "The amount is negative.",                                                 // 285 BankNegativeValue
    "There is not enough spending money.",                                     // 286 BankSpendingInsufficient
    "Surrender is blocked.",                                                   // 287 SurrenderBlocked
    "Grappling requires a target.",                                            // 288 GrapplingRequiresTarget
    "A ship cannot grapple itself.",                                           // 289 GrapplingSelf
    "The grappling failed for an unknown reason.",                             // 290 GrapplingUnknown
    "There is no ship to grapple with.",                                       // 291 GrapplingLackShip
    "The ship is not grappling.",                                              // 292 GrapplingNotGrappling
    "A bad boarding action was submitted.",                                    // 293 BoardingBadActionSubmitted
    "The boarding action does not exist.",                                     // 294 BoardingActionDoesNotExist
    "No boarding is under way.",                                               // 295 BoardingNoBoardingUnderway
    "There is no ship for boarding.",                                          // 296 BoardingLackShip
    "The boarding action lacks permission.",                                   // 297 BoardingActionLacksPermission
    "The grapple cannot be broken.",                                           // 298 BoardingCannotBreakGrapple
    "Breaking the grapple failed.",                                            // 299 BoardingFailedToBreakGrapple
    "Used for converting from qenEnums::AIM_ERROR to the appropriate error code.  The order of these aim errors, and "
    "that enum must be the same.",                                                  // 300 AimBegin
    "The battery can't fire because it has no loaded guns",                         // 301 AimUnloaded
    "The battery can't fire because it is run in",                                  // 302 AimRunIn
    "The battery can't fire because all guns are blocked by a third ship",          // 303 AimBlockedShip
    "The battery can't fire because all guns are blocked by land",                  // 304 AimBlockedLand
    "The battery can't fire because the target is out of range",                    // 305 AimOutOfRange
    "The battery can't fire because the target is out of the firing arc",           // 306 AimOutOfAngle
    "The battery has no target",                                                    // 307 AimNoTarget
    "Can't fire on yourself",                                                       // 308 AimSelfTarget
    "Can't fire on the target ship (in group, friendly, etc.)",                     // 309 AimInvalidTarget
    "Can't fire at groupmates",                                                     // 310 AimInvalidIsGroup
    "Target belongs to a side you cannot attack",                                   // 311 AimInvalidSide
    "Can't fire because the requested battery is invalid",                          // 312 AimInvalidBattery
    "Can't fire because the angle is in the completely wrong direction",            // 313 AimUnsuitableBattery
    "Can't fire because of an invulnerability effect on the target",                // 314 AimTargetInvulnerable
    "Can't fire because there are no batteries",                                    // 315 AimNoGuns
    "Can't fire because of an effect on the firing combatant.",                     // 316 AimSelfEffect
    "The chance to hit doesn't meet a minimum requirement.",                        // 317 AimChanceTooLow
    "You are not in an appropriate vessel.",                                        // 318 AimInInvalidCombatant
    "You can't do that to a derelict.",                                             // 319 AimTargetDerelict
    "You don't have a vessel.",                                                     // 320 AimNoCombatant
    "You can't fire guns or board in the sailing map.",                             // 321 AimInSailingMap
    "Can't fire at that part of your target.",                                      // 322 AimInvalidAimPoint
    "You can't PvP here.",                                                          // 323 AimNoPvP
    "You are not allowed to enter tha battle.",                                     // 324 AimBattleLocked
    "You cannot currently use anti-personnel ammo against this target.",            // 325 AimNoCrewDamage
    "You can't have a target right now",                                            // 326 AimHasTarget
    "Used for validating the conversion from qenEnums::AIM_ERROR to error value.",  // 327 AimEnd
    "The battery is not valid for that ammunition.",                                // 328 AmmoInvalidBattery
    "The item is not ammunition.",                                                  // 329 NotAmmo
    "The AI is in the wrong state.",                                                // 330 AIWrongState
    "The AI is not armed.",                                                         // 331 AINotArmed
    "The AI is armed.",                                                             // 332 AIArmed
    "The AI state is not known.",                                                   // 333 AIUnknownState
    "The AI must wait before using a skill.",                                       // 334 AISkillUseDelay
    "The AI cannot see its target.",                                                // 335 AICantSeeTarget
    "The AI's hate is not enough.",                                                 // 336 AIInsufficientHate
    "The target's reputation is too high for the AI.",                              // 337 AITargetReputationTooHigh
    "The target's level is too high for the AI.",                                   // 338 AITargetLevelTooHigh
    "The AI pursued for too long.",                                                 // 339 AIPursuedTooLong
    "The AI pursued too recently.",                                                 // 340 AIPursuedTooRecently
    "The object is not an AI.",                                                     // 341 NotAI
    "Already a member of the list.",                                                // 342 ListAlreadyMember
    "That cannot be done to oneself.",                                              // 343 ListNotSelf
    "Not a member of the list.",                                                    // 344 ListNotMember
    "The list is full.",                                                            // 345 ListFull
    "The list is not ready.",                                                       // 346 ListNotReady
    "The chat failed for an unknown reason.",                                       // 347 ChatUnknown
    "Chat is not allowed.",                                                         // 348 ChatNotAllowed
    "No result code has this value.",                                               // 349: unassigned
    "The chat was ignored.",                                                        // 350 ChatIgnored
    "The player is muted.",                                                         // 351 ChatMuted
    "The chat channel is not valid.",                                               // 352 ChatInvalidChannel
    "The chat window title is too long.",                                           // 353 ChatWindowTitleLooLong
    "There are too many chat windows.",                                             // 354 ChatWindowCountExceeded
    "The player is in the same cluster.",                                           // 355 UChatSameCluster
    "No character name was given for the chat.",                                    // 356 UChatNoCharacterName
    "The chat character is not known.",                                             // 357 UChatUnknownCharacter
    "The chat server is not known.",                                                // 358 UChatUnknownServer
    "There is no chat server.",                                                     // 359 UChatNoServer
    "The chat across servers failed.",                                              // 360 UChatGenericError
    "No game master is available.",                                                 // 361 GMUnavailable
    "The requirement is not valid.",                                                // 362 RequirementInvalid
    "The result is not valid.",                                                     // 363 ResultInvalid
    "The requirements do not match.",                                               // 364 RequirementMismatch
    "Attacking is only possible on the sailing map.",                               // 365 AttackNotSailingMap
    "The target is too far away to attack.",                                        // 366 AttackTooFarAway
    "Players of the same nation cannot be attacked.",                               // 367 AttackSameNation
    "Player combat is not allowed.",                                                // 368 AttackNoPvP
    "The level is too low.",                                                        // 369 LevelTooLow
    "Their level is too low.",                                                      // 370 TheirLevelTooLow
    "The level is too high.",                                                       // 371 LevelTooHigh
    "Their level is too high.",                                                     // 372 TheirLevelTooHigh
    "The levels are too far apart.",                                                // 373 LevelTooFar
    "The levels are too close.",                                                    // 374 LevelTooClose
    "The levels are not equal.",                                                    // 375 LevelNotEqual
    "The archetype is wrong.",                                                      // 376 WrongArchetype
    "A skill is missing.",                                                          // 377 MissingSkill
    "The skill is already held.",                                                   // 378 HasSkill
    "An effect is missing.",                                                        // 379 MissingEffect
    "A prohibited effect is present.",                                              // 380 ProhibitedEffect
    "A blocking type is missing.",                                                  // 381 MissingBlockType
    "A blocking type is present.",                                                  // 382 HasBlockType
    "Not enough points were spent.",                                                // 383 NotEnoughPointsSpent
    "There is not enough energy.",                                                  // 384 NotEnoughEnergy
    "Not a member of the nation.",                                                  // 385 NotNationMember
    "Not a member of the faction.",                                                 // 386 NotFactionMember
    "The faction rank is too high.",                                                // 387 FactionRankTooHigh
    "The faction rank is too low.",                                                 // 388 FactionRankTooLow
    "The reset time is not over.",                                                  // 389 ResetTimeNotOver
    "The cooldown time is not over.",                                               // 390 CooldownTimeNotOver
    "A passive skill cannot be used.",                                              // 391 PassiveCantBeUsed
    "The career is wrong.",                                                         // 392 WrongCareer
    "The nation is wrong.",                                                         // 393 WrongNation
    "The sail state is wrong.",                                                     // 394 WrongSailState
    "The ocean depth is wrong.",                                                    // 395 OceanDepthWrong
    "There is no ship.",                                                            // 396 NoShip
    "There is no avatar.",                                                          // 397 NoAvatar
    "Not possible in combat.",                                                      // 398 InCombat
    "Only possible in combat.",                                                     // 399 NotInCombat
    "The speed is too low.",                                                        // 400 SpeedTooLow
    "The speed is too high.",                                                       // 401 SpeedTooHigh
    "The wind direction is too close.",                                             // 402 WindDirectionTooClose
    "The wind direction is too far.",                                               // 403 WindDirectionTooFar
    "The target must be a group.",                                                  // 404 TargetMustBeGroup
    "The target must be an enemy.",                                                 // 405 TargetMustBeEnemy
    "The target must be an ally.",                                                  // 406 TargetMustBeAlly
    "The target must be a derelict.",                                               // 407 TargetMustBeDerelict
    "It is not night.",                                                             // 408 NotNight
    "It is the wrong time.",                                                        // 409 WrongTime
    "The facing angle is wrong.",                                                   // 410 WrongFacingAngle
    "The target is not an NPC.",                                                    // 411 TargetNotNPC
    "The target is not a player character.",                                        // 412 TargetNotPC
    "The target is not an avatar.",                                                 // 413 TargetNotAvatar
    "There are no valid targets.",                                                  // 414 NoValidTargets
    "The garage is full.",                                                          // 415 GarageFull
    "The target is missing an effect.",                                             // 416 TargetMissingEffect
    "The target has a prohibited effect.",                                          // 417 TargetProhibitedEffect
    "The drydock is full.",                                                         // 418 DrydockFull
    "The current ship cannot be put in the drydock.",                               // 419 DrydockCurrentShip
    "The drydock is only available in a capital.",                                  // 420 DrydockNotInCapital
    "The ship's inventory must be empty for the drydock.",                          // 421 DrydockInventoryNotEmpty
    "The ship is not present at the drydock.",                                      // 422 DrydockShipNotPresent
    "The drydock cannot be used during a skirmish.",                                // 423 DrydockInSkirmish
    "There is no access to the drydock.",                                           // 424 DrydockNoAccess
    "The deed is missing.",                                                         // 425 MissingDeed
    "The ship does not match the location.",                                        // 426 ShipDoesNotMatchLocation
    "Durability cannot be transferred.",                                            // 427 NoDurabilityTransfer
    "The ship is already captured.",                                                // 428 AlreadyCaptured
    "Capturing the ship is restricted.",                                            // 429 ShipCaptureRestricted
    "It is already claimed.",                                                       // 430 Claimed
    "The number of visible agents is wrong.",                                       // 431 WrongVisibleAgentCount
    "The control type is wrong.",                                                   // 432 WrongControlType
    "The side is wrong.",                                                           // 433 WrongSide
    "The number of sides is wrong.",                                                // 434 WrongSideCount
    "The combat pool value is wrong.",                                              // 435 WrongCombatPoolValue
    "The number of boarding waves is wrong.",                                       // 436 WrongBoardingWaveCount
    "The most boarders allowed are already aboard.",                                // 437 MaxBoarders
    "The integrity is too low.",                                                    // 438 IntegrityTooLow
    "The hull weight is too low.",                                                  // 439 HullWeightTooLow
    "The hull weight is too high.",                                                 // 440 HullWeightTooHigh
    "The structure has no upkeep.",                                                 // 441 StructureNoUpkeep
    "A structure is required.",                                                     // 442 StructureRequired
    "The structure is not present.",                                                // 443 StructureNotPresent
    "The structure is not active.",                                                 // 444 StructureNotActive
    "The structure does not have enough slots.",                                    // 445 StructureNotEnoughSlots
    "The most structures of that kind are already built.",                          // 446 StructureMaxCount
    "Building the structure is blocked.",                                           // 447 StructureBuildingBlocked
    "The port can be conquered.",                                                   // 448 PortConquerable
    "The port cannot be conquered.",                                                // 449 PortNotConquerable
    "The port qualifier is present.",                                               // 450 PortQualifierPresent
    "The port qualifier is not present.",                                           // 451 PortQualifierNotPresent
    "The port resource is not present.",                                            // 452 PortResourceNotPresent
    "There is not enough labor for the recipe.",                                    // 453 RecipeNotEnoughLabor
    "The structure is not valid for the recipe.",                                   // 454 RecipeInvalidStructure
    "There is no presence in the port.",                                            // 455 PresenceNotInPort
    "The port storage is not empty.",                                               // 456 PortStorageNotEmpty
    "No damage was done.",                                                          // 457 NoDamageDone
    "No weapon is equipped.",                                                       // 458 NoWeaponEquipped
    "The wrong weapon is equipped.",                                                // 459 WrongWeaponEquipped
    "The combatant is not valid.",                                                  // 460 InvalidCombatant
    "There is no line of sight.",                                                   // 461 NoLineOfSight
    "The auction unit price is too high.",                                          // 462 AuctionUnitPriceTooHigh
    "The auction unit price is too low.",                                           // 463 AuctionUnitPriceTooLow
    "The auction quantity is too high.",                                            // 464 AuctionQuantityTooHigh
    "The auction quantity is too low.",                                             // 465 AuctionQuantityTooLow
    "The auction offer was not filled.",                                            // 466 AuctionOfferNotFilled
    "The auction offer cannot be filled in part.",                                  // 467 AuctionCannotFillPartial
    "The auction listing limit was reached.",                                       // 468 AuctionListingLimit
    "The item is not valid for auction.",                                           // 469 AuctionInvalidItem
    "The auction total price is not valid.",                                        // 470 AuctionInvalidTotalPrice
    "Not in the auction house.",                                                    // 471 AuctionNotInHouse
    "The auction listing is missing.",                                              // 472 AuctionListingMissing
    "The auction listing has not expired yet.",                                     // 473 AuctionRelistNotExpired
    "The auction browse results overflowed.",                                       // 474 AuctionBrowseOverflow
    "The auction query failed.",                                                    // 475 AuctionQueryFailure
    "Too many auction items to pick up.",                                           // 476 AuctionPickupCountTooHigh
    "There is no access to the auction house of this port.",                        // 477 AuctionPortNoAccess
    "The auction house cannot be used remotely.",                                   // 478 AuctionNoRemote
    "No result code has this value.",                                               // 479: unassigned
    "The buy order has no source.",                                                 // 480 BuyOrderNoSource
    "The shared-object class to register is not known.",                            // 481 SORegisterUnknownClass
    "Registering the shared-object class failed.",                                  // 482 SORegisterClassFailed
    "The object is in a state that is not valid.",                                  // 483 EOInvalidState
    "There is no flag set.",                                                        // 484 NoFlagSet
    "The flag is set.",                                                             // 485 FlagSet
    "The flag is not set.",                                                         // 486 FlagUnset
    "The object you requested doesn't exist",                                       // 487 NoSuchObject
    "The object you requested is being asynch loaded",                              // 488 LoadingObject
    "The object is being deleted.",                                                 // 489 DeletingObject
    "The object is corrupted.",                                                     // 490 CorruptedObject
    "Your pending object request timed out.",                                       // 491 RequestTimeout
    "Stunned and unable to use skills.",                                            // 492 SkillStun
    "The client has sent too many messages in a given period",                      // 493 BadClientTooManyMessages
    "The client sent a packet that was bigger than the packet size limit",          // 494 BadClientPacketTooBig
    "The client sent a packet that was not valid.",                                 // 495 BadClientPacketInvalid
    "The client sent RPC arguments that were clearly bogus, like an enum out of range.",  // 496 BadClientRPCArgs
    "The mail inbox is full.",                                                            // 497 MailInboxFull
    "The claim cannot be made at the same time as another.",                              // 498 NoConcurrentClaim
    "The ship is sinking.",                                                               // 499 Sinking
    "A timer is required.",                                                               // 500 TimerRequired
    "Cannot log out now.",                                                                // 501 CannotLogout
    "The avatar database is bad.",                                                        // 502 BadAvatarDatabase
    "The avatar mesh id is bad.",                                                         // 503 ADBBadMeshID
    "The avatar primary colour is bad.",                                                  // 504 ADBBadPrimaryColor
    "The avatar secondary colour is bad.",                                                // 505 ADBBadSecondaryColor
    "The start location is bad.",                                                         // 506 BadStartLoc
    "The start return location is bad.",                                                  // 507 BadStartReturnLoc
    "The mission start location is bad.",                                                 // 508 BadMissionStartLoc
    "The persistent zone start location is bad.",                                 // 509 BadPersistentZoneStartLoc
    "The character cannot be deleted yet.",                                       // 510 CannotDeleteUntil
    "No character was stolen.",                                                   // 511 NoCharacterThieved
    "The character thief is busy.",                                               // 512 CharacterThiefBusy
    "The character was shanghaied.",                                              // 513 LoginCharacterShanghaid
    "The character is already stolen.",                                           // 514 CharacterAlreadyStolen
    "The character name is not valid.",                                           // 515 InvalidCharacterName
    "The character thief succeeded.",                                             // 516 LoginCharacterThiefSuccess
    "The character was returned.",                                                // 517 LoginCharacterReturned
    "The character thief tried to steal a character that is being transferred.",  // 518 CharacterThiefStealingATransferringCharacter
    "Skirmishes are only possible in town.",                                      // 519 SkirmishNotInTown
    "Already skirmishing.",                                                       // 520 SkirmishAlreadySkirmishing
    "The same player cannot skirmish twice.",                                     // 521 SkirmishSamePlayer
    "Cannot respawn in the skirmish.",                                            // 522 SkirmishCannotRespawn
    "The skirmish status is missing.",                                            // 523 SkirmishStatusMissing
    "The skirmish is full.",                                                      // 524 SkirmishFull
    "The skirmish side is full.",                                                 // 525 SkirmishSideFull
    "The skirmish points were exceeded.",                                         // 526 SkirmishPointsExceeded
    "Too few points to create the skirmish.",                                     // 527 SkirmishCreatePointsTooLow
    "Too many points to create the skirmish.",                                    // 528 SkirmishCreatePointsTooHigh
    "The skirmish has too few sides.",                                            // 529 SkirmishTooFewSides
    "The skirmish players are not ready.",                                        // 530 SkirmishPlayersNotReady
    "Some skirmish players are not assigned to a side.",                          // 531 SkirmishPlayersUnassigned
    "The player is excluded from the skirmish.",                                  // 532 SkirmishPlayerExcluded
    "The ship level is too low for the skirmish.",                                // 533 SkirmishShipLevelTooLow
    "The ship level is too high for the skirmish.",                               // 534 SkirmishShipLevelTooHigh
    "The ship is too small for the skirmish.",                                    // 535 SkirmishShipTooSmall
    "The ship is too large for the skirmish.",                                    // 536 SkirmishShipTooLarge
    "The skirmish name is not set.",                                              // 537 SkirmishNameNotSet
    "The skirmish name is not valid.",                                            // 538 SkirmishNameInvalid
    "The skirmish battle is active.",                                             // 539 SkirmishBattleActive
    "Not on a side of the skirmish.",                                             // 540 SkirmishNotOnSide
    "No skirmish lobby was joined.",                                              // 541 SkirmishNoLobbyJoined
    "The skirmish has no instant action.",                                        // 542 SkirmishNoInstantAction
    "Infinite respawns need a time limit.",                  // 543 SkirmishInfiniteRespawnsTimeLimit
    "The skirmish is finished.",                             // 544 SkirmishFinished
    "The skirmish respawns are exhausted.",                  // 545 SkirmishRespawnsExhausted
    "The skirmish respawn is delayed.",                      // 546 SkirmishRespawnDelayed
    "The skirmish update changed nothing.",                  // 547 SkirmishUpdateNotChanged
    "Only the owner may change the skirmish.",               // 548 SkirmishNotOwner
    "Not dead.",                                             // 549 NotDead
    "Not stuck.",                                            // 550 NotStuck
    "The stockpile is full.",                                // 551 StockpileFull
    "The stockpile is locked.",                              // 552 StockpileLocked
    "The funds are not correct.",                            // 553 IncorrectFunds
    "The maneuver result expired.",                          // 554 ManeuverResultExpired
    "The motion type is wrong.",                             // 555 WrongMotionType
    "Not eligible for the mission.",                         // 556 MissionNotEligible
    "The mission log is full.",                              // 557 MissionLogFull
    "The mission is already completed.",                     // 558 MissionAlreadyCompleted
    "No players are in range to share the mission with.",    // 559 MissionShareNoPlayersInRange
    "The mission cannot be shared.",                         // 560 MissionCannotShare
    "The mission is already in the journal.",                // 561 MissionAlreadyInJournal
    "There is not enough influence.",                        // 562 InsufficientInfluence
    "A takeover cannot be bid on.",                          // 563 ElectionCantBidTakeover
    "Bidding is closed.",                                    // 564 ElectionCantBidClosedBidding
    "Bidding is over after the election.",                   // 565 ElectionCantBidPostElection
    "The bid is too low.",                                   // 566 ElectionBidTooLow
    "The bid is too high.",                                  // 567 ElectionBidTooHigh
    "The new infrastructure level is too high.",             // 568 InfrastructureNewLevelHigh
    "The new infrastructure level is too low.",              // 569 InfrastructureNewLevelLow
    "There is no governance configuration.",                 // 570 NoGovernanceConfig
    "There is no public dock.",                              // 571 NoPublicDock
    "Not the governor.",                                     // 572 NotGovernor
    "There is no governor.",                                 // 573 NoGovernor
    "The port is in contention.",                            // 574 InContention
    "The port was raided.",                                  // 575 Raided
    "The gender is wrong.",                                  // 576 WrongGender
    "The reputation with the national faction is too low.",  // 577 NationalFactionRepTooLow
    "The payment service timed out.",                        // 578 RMT_Timeout
    "The payment service reported an error.",                // 579 RMT_HalvexError
    "There are no payment sources.",                         // 580 RMT_NoPaymentSources
    "The payment failed.",                                   // 581 RMT_PaymentFailed
    "The payment configuration is bad.",                     // 582 RMT_BadConfig
    "The address is bad.",                                   // 583 RMT_BadAddress
    "The date is out of range.",                             // 584 DateOutOfRange
    "It is not configured.",                                 // 585 NotConfigured
    "Sending the e-mail failed.",                            // 586 Email
    "The group strengths are too far apart.",                // 587 GroupStrengthTooFar
    "The group strengths are too close.",                    // 588 GroupStrengthTooClose
    "It is disabled.",                                       // 589 Disabled
    "A parameter is not valid.",                             // 590 InvalidParameter
    "The feature is not known.",                             // 591 UnknownFeature
};

const char* const gEvent_Names[kEventCount] = {
    "ConnectionComplete",              // 0
    "ConnectionFailed",                // 1
    "LocationChange",                  // 2
    "Sink",                            // 3
    "Grapple",                         // 4
    "GrappleOver",                     // 5
    "Surrender",                       // 6
    "ShipLost",                        // 7
    "ShipAbandoned",                   // 8
    "Looted",                          // 9
    "ControlsForced",                  // 10
    "EffectAdded",                     // 11
    "EffectRemoved",                   // 12
    "CombatEntered",                   // 13
    "CombatLeft",                      // 14
    "CloseCombatEntered",              // 15
    "CloseCombatLeft",                 // 16
    "GrappleSuccess",                  // 17
    "GrappleFailure",                  // 18
    "ModificationChange",              // 19
    "AvatarDeath",                     // 20
    "AvatarDeath_NoEmote",             // 21
    "AgentCanRespawn",                 // 22
    "AgentNoRespawn",                  // 23
    "AvatarRevive",                    // 24
    "GarageSwitch",                    // 25
    "NearbyEnemiesEliminated",         // 26
    "SkirmishOwnerChange",             // 27
    "SharedTimerCancel",               // 28
    "EndlessQuestCancel",              // 29
    "OrgRankChange",                   // 30
    "OrgRoleChange",                   // 31
    "OrgFeaturesChange",               // 32
    "SocietyPortContainersChange",     // 33
    "ForceLocalUpdate",                // 34
    "ConfirmLeaveBoarding",            // 35
    "BeginBoardingCombat",             // 36
    "MissionPvPInc",                   // 37
    "MissionPvPDec",                   // 38
    "AdHocAutoJoinFinished",           // 39
    "InteractionEffectAdded",          // 40
    "InteractionEffectRemoved",        // 41
    "InteractionTypeChanged",          // 42
    "BlockTypesChanged",               // 43
    "AnimationSuffixOverrideChanged",  // 44
    "IFFColorOverrideChanged",         // 45
    "EquipChange",                     // 46
};

const char* const gEvent_Description[kEventCount] = {
    "Lets the connection classes notify scripts when the connection is ready to be used",  // 0 ConnectionComplete
    "Lets the conneciton classes notify scripts when the conneciton failed",               // 1 ConnectionFailed
    "the object (probably character) has changed location",                                // 2 LocationChange
    "this ship has sunk",                                                                  // 3 Sink
    "this ship has grappled or has been grappled.",                                        // 4 Grapple
    "the boarding action this ship was in is over.",                                       // 5 GrappleOver
    "this ship has surrendered",                                                           // 6 Surrender
    "this character has abandoned his ship",                                               // 7 ShipLost
    "this ship has been abandoned",                                                        // 8 ShipAbandoned
    "this ship is being looted",                                                           // 9 Looted
    "Something on the server has forced the controls for a ship/avatar to change",         // 10 ControlsForced
    "some kind of effect was added",                                                       // 11 EffectAdded
    "some kind of effect was removed or expired",                                          // 12 EffectRemoved
    "the InCombat effect was added",                                                       // 13 CombatEntered
    "the InCombat effect was removed",                                                     // 14 CombatLeft
    "the InCloseCombat effect was added",                                                  // 15 CloseCombatEntered
    "the InCloseCombat effect was removed",                                                // 16 CloseCombatLeft
    "a grapple has been attempted and succeeded",                                          // 17 GrappleSuccess
    "a grapple has been attempted and failed",                                             // 18 GrappleFailure
    "something has happend with mods, and we need to update characteristics",              // 19 ModificationChange
    "an avatar has died",                                                                  // 20 AvatarDeath
    "an avatar has died.  Don't show the death emote.",                                    // 21 AvatarDeath_NoEmote
    "an agent has died, but can now respawn.",                                             // 22 AgentCanRespawn
    "an agent has died, but don't show a respawn dialog",                                  // 23 AgentNoRespawn
    "a PC avatar has been revived.",                                                       // 24 AvatarRevive
    "combatants have been switched in the garage.",                                        // 25 GarageSwitch
    "the last of the nearby enemies has been eliminated.",                                 // 26 NearbyEnemiesEliminated
    "the owner of a skirmish lobby has changed",                                           // 27 SkirmishOwnerChange
    "A shared timer is about to go away",                                                  // 28 SharedTimerCancel
    "An endless quest object is about to go away",                                         // 29 EndlessQuestCancel
    "A member's rank was changed in an organization",                                      // 30 OrgRankChange
    "A member's role was changed in an organization",                                      // 31 OrgRoleChange
    "An organization's features were changed",                                             // 32 OrgFeaturesChange
    "A society's port containers have changed",                                   // 33 SocietyPortContainersChange
    "The local avatar needs to listen to a motion update",                        // 34 ForceLocalUpdate
    "Ask if the player really wants to leave a boarding action",                  // 35 ConfirmLeaveBoarding
    "Somebody on a boarding side made a move.",                                   // 36 BeginBoardingCombat
    "Playered got the mission PvP flag applied to them",                          // 37 MissionPvPInc
    "Playered got the mission PvP flag un-applied to them",                       // 38 MissionPvPDec
    "The AdHocAutoJoinPending effect was removed.",                               // 39 AdHocAutoJoinFinished
    "some kind of effect was added that changes interaction with a zone object",  // 40 InteractionEffectAdded
    "some kind of effect was removed or expired that changes interaction with a zone object",  // 41 InteractionEffectRemoved
    "The interaction type of a zone object changed",           // 42 InteractionTypeChanged
    "A blocking effect has been added or removed",             // 43 BlockTypesChanged
    "An animation suffix effect has been added or removed",    // 44 AnimationSuffixOverrideChanged
    "An IFF color override effect has been added or removed",  // 45 IFFColorOverrideChanged
    "Equipped object has changed in a container",              // 46 EquipChange
};

const char* const gDBType_Names[kDBTypeCount] = {
    "String",  // 0
    "Text",    // 1
    "Int32",   // 2
    "Int64",   // 3
    "Int16",   // 4
    "Int8",    // 5
    "UInt8",   // 6
    "UInt16",  // 7
    "UInt32",  // 8
    "UInt64",  // 9
    "Float",   // 10
    "Double",  // 11
    "Bool",    // 12
};

// The SQL column type of each kind.
const char* const gDBType_Description[kDBTypeCount] = {
    "char(32)",              // 0 String
    "Text",                  // 1 Text
    "INT(11)",               // 2 Int32
    "BIGINT(21)",            // 3 Int64
    "SMALLINT(6)",           // 4 Int16
    "TINYINT(4)",            // 5 Int8
    "TINYINT(3) UNSIGNED",   // 6 UInt8
    "SMALLINT(5) UNSIGNED",  // 7 UInt16
    "INT(10) UNSIGNED",      // 8 UInt32
    "BIGINT(20) UNSIGNED",   // 9 UInt64
    "FLOAT",                 // 10 Float
    "DOUBLE",                // 11 Double
    "TINYINT(1)",            // 12 Bool
};

const char* Error_ValueToName(Error value) { return errors::valueToText(gError_Names, kErrorCount, value); }
int32_t Error_NameToValue(const char* name) { return errors::nameToValue(gError_Names, kErrorCount, name); }
const char* Error_ValueToDescription(Error value) {
  return errors::valueToText(gError_Description, kErrorCount, value);
}

const char* Event_ValueToName(Event value) { return errors::valueToText(gEvent_Names, kEventCount, value); }
int32_t Event_NameToValue(const char* name) { return errors::nameToValue(gEvent_Names, kEventCount, name); }
const char* Event_ValueToDescription(Event value) {
  return errors::valueToText(gEvent_Description, kEventCount, value);
}

const char* DBType_ValueToName(DBType value) { return errors::valueToText(gDBType_Names, kDBTypeCount, value); }
int32_t DBType_NameToValue(const char* name) { return errors::nameToValue(gDBType_Names, kDBTypeCount, name); }
const char* DBType_ValueToDescription(DBType value) {
  return errors::valueToText(gDBType_Description, kDBTypeCount, value);
}
