#pragma once
// The UI toolkit's one tuning record, read from the ini section "Ui": thresholds, timeouts,
// limits, fonts, the colours of the game windows, name and bubble distances, a few web pages.
// Colours have no default of their own: the shipped section supplies them.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenEnums.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenUIConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenUIConfig, qenCommandLine)

 public:
  IG_FIELD(igStringRef, overrideSubdir);
  IG_FIELD(bool, useHardwareCursor);
  IG_FIELD(bool, useLuaLogger);
  IG_FIELD(int32_t, dragMouseThreshold);
  IG_FIELD(int32_t, dragUIThreshold);
  IG_FIELD(int32_t, dragItemThreshold);
  IG_FIELD(float, buttonUpdateInterval);
  IG_FIELD(bool, sdc);
  IG_FIELD(int32_t, maxLevelDiff_trivial);
  IG_FIELD(int32_t, maxLevelDiff_easy);
  IG_FIELD(int32_t, maxLevelDiff_moderate);
  IG_FIELD(int32_t, maxLevelDiff_hard);
  IG_FIELD(float, updateSecondsTimeField);
  IG_FIELD(float, updateMinutesTimeField);
  IG_FIELD(igVec4f, levelColor_you);
  IG_FIELD(igVec4f, levelColor_friend);
  IG_FIELD(igVec4f, levelColor_group);
  IG_FIELD(igVec4f, levelColor_neutral);
  IG_FIELD(igVec4f, levelColor_enemy_trivial);
  IG_FIELD(igVec4f, levelColor_enemy_easy);
  IG_FIELD(igVec4f, levelColor_enemy_moderate);
  IG_FIELD(igVec4f, levelColor_enemy_hard);
  IG_FIELD(igVec4f, levelColor_enemy_harder);
  IG_FIELD(igVec4f, IFFColor_default);
  IG_FIELD(igVec4f, IFFColor_you);
  IG_FIELD(igVec4f, IFFColor_derelict);
  IG_FIELD(igVec4f, IFFColor_NPC_ally);
  IG_FIELD(igVec4f, IFFColor_NPC_neutral);
  IG_FIELD(igVec4f, IFFColor_NPC_hostile);
  IG_FIELD(igVec4f, IFFColor_PC_PVPoff);
  IG_FIELD(igVec4f, IFFColor_PC_PVPoff_group);
  IG_FIELD(igVec4f, IFFColor_PC_PVPon_group);
  IG_FIELD(igVec4f, IFFColor_PC_PVPon_ally);
  IG_FIELD(igVec4f, IFFColor_PC_PVPon_attacker_only);
  IG_FIELD(igVec4f, IFFColor_PC_PVPon_victim_only);
  IG_FIELD(igVec4f, IFFColor_PC_PVPon_enemy);
  IG_FIELD(igVec4f, IFFColor_PC_hated);
  IG_FIELD(igVec4f, IFFIconColor_default);
  IG_FIELD(igVec4f, IFFIconColor_you);
  IG_FIELD(igVec4f, IFFIconColor_derelict);
  IG_FIELD(igVec4f, IFFIconColor_NPC_ally);
  IG_FIELD(igVec4f, IFFIconColor_NPC_neutral);
  IG_FIELD(igVec4f, IFFIconColor_NPC_hostile);
  IG_FIELD(igVec4f, IFFIconColor_PC_PVPoff);
  IG_FIELD(igVec4f, IFFIconColor_PC_PVPoff_group);
  IG_FIELD(igVec4f, IFFIconColor_PC_PVPon_group);
  IG_FIELD(igVec4f, IFFIconColor_PC_PVPon_ally);
  IG_FIELD(igVec4f, IFFIconColor_PC_PVPon_attacker_only);
  IG_FIELD(igVec4f, IFFIconColor_PC_PVPon_victim_only);
  IG_FIELD(igVec4f, IFFIconColor_PC_PVPon_enemy);
  IG_FIELD(igVec4f, IFFIconColor_PC_hated);
  IG_FIELD(igVec4f, skillShopCantPurchaseColor);
  IG_FIELD(igVec4f, skillShopAlreadyOwnedColor);
  IG_FIELD(int32_t, chatCommandHistoryLimit);
  IG_FIELD(int32_t, chatOutputLimit);
  IG_FIELD(igStringRef, chatOutputFont);
  IG_FIELD(igStringRef, chatOutputFont1);
  IG_FIELD(igStringRef, chatOutputFont2);
  IG_FIELD(igStringRef, chatOutputFont3);
  IG_FIELD(igStringRef, chatOutputFont4);
  IG_FIELD(igStringRef, chatOutputFont5);
  IG_FIELD(float, chatControlTransparencyMin);
  IG_FIELD(int32_t, chatNewWindowOffsetX);
  IG_FIELD(int32_t, chatNewWindowOffsetY);
  IG_FIELD(int32_t, chatNewWindowSpacing);
  IG_FIELD(int32_t, chatWindowTitleMax);
  IG_FIELD(int32_t, chatWindowTabNameMax);
  IG_FIELD(int32_t, chatWindowCountMax);
  IG_FIELD(int32_t, chatReplyMaxCount);
  IG_FIELD(int32_t, contextMenuOffsetX);
  IG_FIELD(int32_t, contextMenuOffsetY);
  IG_FIELD(igVec4f, friendsOnlineColor);
  IG_FIELD(igVec4f, friendsOfflineColor);
  IG_FIELD(igVec4f, shipStatsGoodColor);
  IG_FIELD(igVec4f, shipStatsBadColor);
  IG_FIELD(igVec4f, shipStatsNormalColor);
  IG_FIELD(igVec4f, playerStatsGoodColor);
  IG_FIELD(igVec4f, playerStatsBadColor);
  IG_FIELD(igVec4f, playerStatsNormalColor);
  IG_FIELD(int32_t, recipeCreateLimit);
  IG_FIELD(int32_t, recipeCreateMaxLid);
  IG_FIELD(int32_t, surrenderNoticeTimeout);
  IG_FIELD(int32_t, AFKTimeout);
  IG_FIELD(int32_t, AFKIgnoreEventsTimeout);
  IG_FIELD(int32_t, playerIdleTimeout);
  IG_FIELD(int32_t, quitShutdownTimeout);
  IG_FIELD(igStringRef, splashPartnerLogos);
  IG_FIELD(int32_t, placementSpacing);
  IG_FIELD(int32_t, messageBoxTopMargin);
  IG_FIELD(int32_t, logoutTimerTopMargin);
  IG_FIELD(igVec4f, worldMapIconColorPirate);
  IG_FIELD(igVec4f, worldMapIconColorSpain);
  IG_FIELD(igVec4f, worldMapIconColorEngland);
  IG_FIELD(igVec4f, worldMapIconColorFrance);
  IG_FIELD(igVec4f, worldMapIconColorDutch);
  IG_FIELD(igVec4f, worldMapIconColorCarib);
  IG_FIELD(igVec4f, worldMapIconColorDenmark);
  IG_FIELD(igVec4f, worldMapIconColorMayan);
  IG_FIELD(igVec4f, worldMapIconColorJesuit);
  IG_FIELD(igVec4f, worldMapIconColorPirateEnemy);
  IG_FIELD(igVec4f, worldMapIconColorSupernatural);
  IG_FIELD(igVec4f, worldMapIconColorNone);
  IG_FIELD(igStringRef, worldMapUnrestRanges);
  IG_FIELD(igStringRef, worldMapUnrestDotSizes);
  IG_FIELD(igVec4f, worldMapUnrestGoodColor);
  IG_FIELD(igVec4f, worldMapUnrestBadColor);
  IG_FIELD(igVec4f, worldMapUnrestNeutralColor);
  IG_FIELD(igVec4f, textFieldSelectionColor);
  IG_FIELD(igStringRef, dialogTitleDefaultFont);
  IG_FIELD(igVec4f, dialogTitleDefaultColor);
  IG_FIELD(int32_t, dialogTitleDefaultXPos);
  IG_FIELD(int32_t, dialogTitleDefaultYPos);
  IG_FIELD(int32_t, dialogTitleDefaultHeight);
  IG_FIELD(int32_t, dialogTitleDefaultRightMargin);
  IG_FIELD(igVec4f, inventoryTypeValidColor);
  IG_FIELD(igVec4f, inventoryTypeUncommonColor);
  IG_FIELD(igVec4f, inventoryTypeExceptionalColor);
  IG_FIELD(igVec4f, inventoryTypeUniqueColor);
  IG_FIELD(igVec4f, inventoryTypeSpecialColor);
  IG_FIELD(igVec4f, inventoryTypeInvalidColor);
  IG_FIELD(igVec4f, inventoryTypeOwnedColor);
  IG_FIELD(igVec4f, missionLevelHarderColor);
  IG_FIELD(igVec4f, missionLevelHardColor);
  IG_FIELD(igVec4f, missionLevelModerateColor);
  IG_FIELD(igVec4f, missionLevelEasyColor);
  IG_FIELD(igVec4f, missionLevelTrivialColor);
  IG_FIELD(int32_t, missionLevelDiffBandCount);
  IG_FIELD(igSmartPointer<igIntList>, missionLevelDiffBands);
  IG_FIELD(igVec4f, mailValidPostageColor);
  IG_FIELD(igVec4f, mailInvalidPostageColor);
  IG_FIELD(igVec4f, priceValidColor);
  IG_FIELD(igVec4f, priceInvalidColor);
  IG_FIELD(igVec4f, cargoValidColor);
  IG_FIELD(igVec4f, cargoInvalidColor);
  IG_FIELD(igVec4f, defaultDarkBackgroundValidColor);
  IG_FIELD(igVec4f, defaultDarkBackgroundInvalidColor);
  IG_FIELD(igVec4f, defaultLightBackgroundValidColor);
  IG_FIELD(igVec4f, defaultLightBackgroundInvalidColor);
  IG_FIELD(igVec4f, econTooltipValidColor);
  IG_FIELD(igVec4f, econTooltipInvalidColor);
  IG_FIELD(igVec4f, auctionStatusValidColor);
  IG_FIELD(igVec4f, auctionStatusInvalidColor);
  IG_FIELD(igVec4f, auctionListingLocalColor);
  IG_FIELD(igVec4f, auctionListingRemoteColor);
  IG_FIELD(igVec4f, serverStatusOfflineColor);
  IG_FIELD(igVec4f, serverStatusOnlineColor);
  IG_FIELD(igVec4f, serverStatusDownColor);
  IG_FIELD(igVec4f, serverStatusAdminColor);
  IG_FIELD(igVec4f, serverLoad0Color);
  IG_FIELD(igVec4f, serverLoad1Color);
  IG_FIELD(igVec4f, serverLoad2Color);
  IG_FIELD(igVec4f, serverLoad3Color);
  IG_FIELD(bool, serverNamesAreKeys);
  IG_FIELD(bool, serverStatusButtonVisible);
  IG_FIELD(igStringRef, serverStatusButtonURL);
  IG_FIELD(igStringRef, webStoreButtonURL);
  IG_FIELD(igStringRef, leaderboardsButtonURL);
  IG_FIELD(igStringRef, avatarCombatAboutURL);
  IG_FIELD(int32_t, autoJoinPromptTimeLimit);
  IG_FIELD(int32_t, duelPromptTimeLimit);
  IG_FIELD(int32_t, skirmishFreezePromptTimeLimit);
  IG_FIELD(int32_t, auctionOfferResponseTimeout);
  IG_FIELD(float, auctionOfferWarnPriceFactor);
  IG_FIELD(float, auctionOfferWarnNetWorth);
  IG_FIELD(int64_t, auctionOfferWarnTotal);
  IG_FIELD(float, bubbleMinTime);
  IG_FIELD(float, bubbleMaxTime);
  IG_FIELD(float, bubbleTimePerWord);
  IG_FIELD(float, bubbleInitialTime);
  IG_FIELD(int32_t, bubbleMinTextWidth);
  IG_FIELD(int32_t, bubbleMaxTextWidth);
  IG_FIELD(float, avatarAutoHideNameDistance);
  IG_FIELD(float, avatarAlphaOverrideNameDistance);
  IG_FIELD(float, shipAutoHideNameDistance);
  IG_FIELD(float, shipAlphaOverrideNameDistance);
  IG_FIELD(float, openSeaAutoHideNameDistance);
  IG_FIELD(float, openSeaAlphaOverrideNameDistance);
  IG_FIELD(float, avatarAutoHideBubbleDistance);
  IG_FIELD(float, shipAutoHideBubbleDistance);
  IG_FIELD(float, openSeaAutoHideBubbleDistance);
  IG_FIELD(igVec4f, econUnrestItemProgressColorNormal);
  IG_FIELD(igVec4f, econUnrestItemProgressColorPickupFull);
  IG_FIELD(igVec4f, econUnrestItemProgressColorAllFull);
  IG_FIELD(igVec4f, econUnrestItemPickupTextColorNormal);
  IG_FIELD(igVec4f, econUnrestItemPickupTextColorFull);
  IG_FIELD(igVec4f, econUnrestOurProgressColorNormal);
  IG_FIELD(igVec4f, econUnrestOurProgressColorPickupFull);
  IG_FIELD(igVec4f, econUnrestOurProgressColorAllFull);
  IG_FIELD(igVec4f, econUnrestEnemyProgressColorNormal);
  IG_FIELD(igVec4f, econUnrestEnemyProgressColorPickupFull);
  IG_FIELD(igVec4f, econUnrestEnemyProgressColorAllFull);
  IG_FIELD(igVec4f, econUnrestPortStateTextColorNormal);
  IG_FIELD(igVec4f, econUnrestPortStateTextColorDisabled);
  IG_FIELD(igVec4f, econUnrestNextPickupTextColorNormal);
  IG_FIELD(igVec4f, econUnrestNextPickupTextColorWarning);
  IG_FIELD(int32_t, econUnrestPickupWarningTime);
  IG_FIELD(int32_t, loadingScreenCount);
  IG_FIELD(int32_t, totalTipCount);
  IG_FIELD(int32_t, maxPeacefulUnrest);
  IG_FIELD(int32_t, personalUnrestPointsDisplayLimit);
  IG_FIELD(int32_t, conquestStatusWarningUnrest);
  IG_FIELD(igVec4f, conquestStatusNormalColor);
  IG_FIELD(igVec4f, conquestStatusWarningColor);
  IG_FIELD(igVec4f, conquestStatusFightingColor);
  IG_FIELD(igVec4f, cargoMoverGoodResult);
  IG_FIELD(igVec4f, cargoMoverBadResult);
  IG_FIELD(int32_t, dragItemMaxTextWidth);
  IG_FIELD(igVec4f, battleMarkerCountFullColor);
  IG_FIELD(igVec4f, battleMarkerCountNotFullColor);
  IG_FIELD(float, tailorInitialViewDistance);
  IG_FIELD(float, tailorHeadOffsetHeight);
  IG_FIELD(float, tailorBodyOffsetHeight);
  IG_FIELD(float, tailorLegsOffsetHeight);
  IG_FIELD(int32_t, colorPickerHorizMargin);
  IG_FIELD(int32_t, tailorScreenReserved);
  IG_FIELD(bool, enableAutoButtonActivation);
  IG_FIELD(bool, enableNextButtonActivation);
  IG_FIELD(float, mouseHoverTime);
  IG_FIELD(igVec4f, skirmishSideRed);
  IG_FIELD(igVec4f, skirmishSideBlack);
  IG_FIELD(igVec4f, skirmishSideBlue);
  IG_FIELD(igVec4f, skirmishSideYellow);
  IG_FIELD(igVec4f, skirmishNameColorNormal);
  IG_FIELD(igVec4f, skirmishNameColorNoJoin);
  IG_FIELD(bool, enableSkirmish);
  IG_FIELD(int32_t, missionSharingTimeLimit);

  const char* getOverrideSubdir() const { return _overrideSubdir.c_str(); }
  bool getUseHardwareCursor() const { return _useHardwareCursor; }
  bool getUseLuaLogger() const { return _useLuaLogger; }
  int32_t getDragMouseThreshold() const { return _dragMouseThreshold; }
  int32_t getDragUIThreshold() const { return _dragUIThreshold; }
  int32_t getDragItemThreshold() const { return _dragItemThreshold; }
  float getButtonUpdateInterval() const { return _buttonUpdateInterval; }
  bool getSdc() const { return _sdc; }
  int32_t getMaxLevelDiffTrivial() const { return _maxLevelDiff_trivial; }
  int32_t getMaxLevelDiffEasy() const { return _maxLevelDiff_easy; }
  int32_t getMaxLevelDiffModerate() const { return _maxLevelDiff_moderate; }
  int32_t getMaxLevelDiffHard() const { return _maxLevelDiff_hard; }
  float getUpdateSecondsTimeField() const { return _updateSecondsTimeField; }
  float getUpdateMinutesTimeField() const { return _updateMinutesTimeField; }
  const igVec4f& getLevelColorYou() const { return _levelColor_you; }
  const igVec4f& getLevelColorFriend() const { return _levelColor_friend; }
  const igVec4f& getLevelColorGroup() const { return _levelColor_group; }
  const igVec4f& getLevelColorNeutral() const { return _levelColor_neutral; }
  const igVec4f& getLevelColorEnemyTrivial() const { return _levelColor_enemy_trivial; }
  const igVec4f& getLevelColorEnemyEasy() const { return _levelColor_enemy_easy; }
  const igVec4f& getLevelColorEnemyModerate() const { return _levelColor_enemy_moderate; }
  const igVec4f& getLevelColorEnemyHard() const { return _levelColor_enemy_hard; }
  const igVec4f& getLevelColorEnemyHarder() const { return _levelColor_enemy_harder; }
  const igVec4f& getIFFColorDefault() const { return _IFFColor_default; }
  const igVec4f& getIFFColorYou() const { return _IFFColor_you; }
  const igVec4f& getIFFColorDerelict() const { return _IFFColor_derelict; }
  const igVec4f& getIFFColorNPCAlly() const { return _IFFColor_NPC_ally; }
  const igVec4f& getIFFColorNPCNeutral() const { return _IFFColor_NPC_neutral; }
  const igVec4f& getIFFColorNPCHostile() const { return _IFFColor_NPC_hostile; }
  const igVec4f& getIFFColorPCPVPoff() const { return _IFFColor_PC_PVPoff; }
  const igVec4f& getIFFColorPCPVPoffGroup() const { return _IFFColor_PC_PVPoff_group; }
  const igVec4f& getIFFColorPCPVPonGroup() const { return _IFFColor_PC_PVPon_group; }
  const igVec4f& getIFFColorPCPVPonAlly() const { return _IFFColor_PC_PVPon_ally; }
  const igVec4f& getIFFColorPCPVPonAttackerOnly() const { return _IFFColor_PC_PVPon_attacker_only; }
  const igVec4f& getIFFColorPCPVPonVictimOnly() const { return _IFFColor_PC_PVPon_victim_only; }
  const igVec4f& getIFFColorPCPVPonEnemy() const { return _IFFColor_PC_PVPon_enemy; }
  const igVec4f& getIFFColorPCHated() const { return _IFFColor_PC_hated; }
  const igVec4f& getIFFIconColorDefault() const { return _IFFIconColor_default; }
  const igVec4f& getIFFIconColorYou() const { return _IFFIconColor_you; }
  const igVec4f& getIFFIconColorDerelict() const { return _IFFIconColor_derelict; }
  const igVec4f& getIFFIconColorNPCAlly() const { return _IFFIconColor_NPC_ally; }
  const igVec4f& getIFFIconColorNPCNeutral() const { return _IFFIconColor_NPC_neutral; }
  const igVec4f& getIFFIconColorNPCHostile() const { return _IFFIconColor_NPC_hostile; }
  const igVec4f& getIFFIconColorPCPVPoff() const { return _IFFIconColor_PC_PVPoff; }
  const igVec4f& getIFFIconColorPCPVPoffGroup() const { return _IFFIconColor_PC_PVPoff_group; }
  const igVec4f& getIFFIconColorPCPVPonGroup() const { return _IFFIconColor_PC_PVPon_group; }
  const igVec4f& getIFFIconColorPCPVPonAlly() const { return _IFFIconColor_PC_PVPon_ally; }
  const igVec4f& getIFFIconColorPCPVPonAttackerOnly() const { return _IFFIconColor_PC_PVPon_attacker_only; }
  const igVec4f& getIFFIconColorPCPVPonVictimOnly() const { return _IFFIconColor_PC_PVPon_victim_only; }
  const igVec4f& getIFFIconColorPCPVPonEnemy() const { return _IFFIconColor_PC_PVPon_enemy; }
  const igVec4f& getIFFIconColorPCHated() const { return _IFFIconColor_PC_hated; }
  const igVec4f& getSkillShopCantPurchaseColor() const { return _skillShopCantPurchaseColor; }
  const igVec4f& getSkillShopAlreadyOwnedColor() const { return _skillShopAlreadyOwnedColor; }
  int32_t getChatCommandHistoryLimit() const { return _chatCommandHistoryLimit; }
  int32_t getChatOutputLimit() const { return _chatOutputLimit; }
  const char* getChatOutputFont() const { return _chatOutputFont.c_str(); }
  const char* getChatOutputFont1() const { return _chatOutputFont1.c_str(); }
  const char* getChatOutputFont2() const { return _chatOutputFont2.c_str(); }
  const char* getChatOutputFont3() const { return _chatOutputFont3.c_str(); }
  const char* getChatOutputFont4() const { return _chatOutputFont4.c_str(); }
  const char* getChatOutputFont5() const { return _chatOutputFont5.c_str(); }
  float getChatControlTransparencyMin() const { return _chatControlTransparencyMin; }
  int32_t getChatNewWindowOffsetX() const { return _chatNewWindowOffsetX; }
  int32_t getChatNewWindowOffsetY() const { return _chatNewWindowOffsetY; }
  int32_t getChatNewWindowSpacing() const { return _chatNewWindowSpacing; }
  int32_t getChatWindowTitleMax() const { return _chatWindowTitleMax; }
  int32_t getChatWindowTabNameMax() const { return _chatWindowTabNameMax; }
  int32_t getChatWindowCountMax() const { return _chatWindowCountMax; }
  int32_t getChatReplyMaxCount() const { return _chatReplyMaxCount; }
  int32_t getContextMenuOffsetX() const { return _contextMenuOffsetX; }
  int32_t getContextMenuOffsetY() const { return _contextMenuOffsetY; }
  const igVec4f& getFriendsOnlineColor() const { return _friendsOnlineColor; }
  const igVec4f& getFriendsOfflineColor() const { return _friendsOfflineColor; }
  const igVec4f& getShipStatsGoodColor() const { return _shipStatsGoodColor; }
  const igVec4f& getShipStatsBadColor() const { return _shipStatsBadColor; }
  const igVec4f& getShipStatsNormalColor() const { return _shipStatsNormalColor; }
  const igVec4f& getPlayerStatsGoodColor() const { return _playerStatsGoodColor; }
  const igVec4f& getPlayerStatsBadColor() const { return _playerStatsBadColor; }
  const igVec4f& getPlayerStatsNormalColor() const { return _playerStatsNormalColor; }
  int32_t getRecipeCreateLimit() const { return _recipeCreateLimit; }
  int32_t getRecipeCreateMaxLid() const { return _recipeCreateMaxLid; }
  int32_t getSurrenderNoticeTimeout() const { return _surrenderNoticeTimeout; }
  int32_t getAFKTimeout() const { return _AFKTimeout; }
  int32_t getAFKIgnoreEventsTimeout() const { return _AFKIgnoreEventsTimeout; }
  int32_t getPlayerIdleTimeout() const { return _playerIdleTimeout; }
  int32_t getQuitShutdownTimeout() const { return _quitShutdownTimeout; }
  const char* getSplashPartnerLogos() const { return _splashPartnerLogos.c_str(); }
  int32_t getPlacementSpacing() const { return _placementSpacing; }
  int32_t getMessageBoxTopMargin() const { return _messageBoxTopMargin; }
  int32_t getLogoutTimerTopMargin() const { return _logoutTimerTopMargin; }
  const igVec4f& getWorldMapIconColorPirate() const { return _worldMapIconColorPirate; }
  const igVec4f& getWorldMapIconColorSpain() const { return _worldMapIconColorSpain; }
  const igVec4f& getWorldMapIconColorEngland() const { return _worldMapIconColorEngland; }
  const igVec4f& getWorldMapIconColorFrance() const { return _worldMapIconColorFrance; }
  const igVec4f& getWorldMapIconColorDutch() const { return _worldMapIconColorDutch; }
  const igVec4f& getWorldMapIconColorCarib() const { return _worldMapIconColorCarib; }
  const igVec4f& getWorldMapIconColorDenmark() const { return _worldMapIconColorDenmark; }
  const igVec4f& getWorldMapIconColorMayan() const { return _worldMapIconColorMayan; }
  const igVec4f& getWorldMapIconColorJesuit() const { return _worldMapIconColorJesuit; }
  const igVec4f& getWorldMapIconColorPirateEnemy() const { return _worldMapIconColorPirateEnemy; }
  const igVec4f& getWorldMapIconColorSupernatural() const { return _worldMapIconColorSupernatural; }
  const igVec4f& getWorldMapIconColorNone() const { return _worldMapIconColorNone; }
  const char* getWorldMapUnrestRanges() const { return _worldMapUnrestRanges.c_str(); }
  const char* getWorldMapUnrestDotSizes() const { return _worldMapUnrestDotSizes.c_str(); }
  const igVec4f& getWorldMapUnrestGoodColor() const { return _worldMapUnrestGoodColor; }
  const igVec4f& getWorldMapUnrestBadColor() const { return _worldMapUnrestBadColor; }
  const igVec4f& getWorldMapUnrestNeutralColor() const { return _worldMapUnrestNeutralColor; }
  const igVec4f& getTextFieldSelectionColor() const { return _textFieldSelectionColor; }
  const char* getDialogTitleDefaultFont() const { return _dialogTitleDefaultFont.c_str(); }
  const igVec4f& getDialogTitleDefaultColor() const { return _dialogTitleDefaultColor; }
  int32_t getDialogTitleDefaultXPos() const { return _dialogTitleDefaultXPos; }
  int32_t getDialogTitleDefaultYPos() const { return _dialogTitleDefaultYPos; }
  int32_t getDialogTitleDefaultHeight() const { return _dialogTitleDefaultHeight; }
  int32_t getDialogTitleDefaultRightMargin() const { return _dialogTitleDefaultRightMargin; }
  const igVec4f& getInventoryTypeValidColor() const { return _inventoryTypeValidColor; }
  const igVec4f& getInventoryTypeUncommonColor() const { return _inventoryTypeUncommonColor; }
  const igVec4f& getInventoryTypeExceptionalColor() const { return _inventoryTypeExceptionalColor; }
  const igVec4f& getInventoryTypeUniqueColor() const { return _inventoryTypeUniqueColor; }
  const igVec4f& getInventoryTypeSpecialColor() const { return _inventoryTypeSpecialColor; }
  const igVec4f& getInventoryTypeInvalidColor() const { return _inventoryTypeInvalidColor; }
  const igVec4f& getInventoryTypeOwnedColor() const { return _inventoryTypeOwnedColor; }
  const igVec4f& getMissionLevelHarderColor() const { return _missionLevelHarderColor; }
  const igVec4f& getMissionLevelHardColor() const { return _missionLevelHardColor; }
  const igVec4f& getMissionLevelModerateColor() const { return _missionLevelModerateColor; }
  const igVec4f& getMissionLevelEasyColor() const { return _missionLevelEasyColor; }
  const igVec4f& getMissionLevelTrivialColor() const { return _missionLevelTrivialColor; }
  int32_t getMissionLevelDiffBandCount() const { return _missionLevelDiffBandCount; }
  igIntList* getMissionLevelDiffBands() const { return _missionLevelDiffBands.get(); }
  const igVec4f& getMailValidPostageColor() const { return _mailValidPostageColor; }
  const igVec4f& getMailInvalidPostageColor() const { return _mailInvalidPostageColor; }
  const igVec4f& getPriceValidColor() const { return _priceValidColor; }
  const igVec4f& getPriceInvalidColor() const { return _priceInvalidColor; }
  const igVec4f& getCargoValidColor() const { return _cargoValidColor; }
  const igVec4f& getCargoInvalidColor() const { return _cargoInvalidColor; }
  const igVec4f& getDefaultDarkBackgroundValidColor() const { return _defaultDarkBackgroundValidColor; }
  const igVec4f& getDefaultDarkBackgroundInvalidColor() const { return _defaultDarkBackgroundInvalidColor; }
  const igVec4f& getDefaultLightBackgroundValidColor() const { return _defaultLightBackgroundValidColor; }
  const igVec4f& getDefaultLightBackgroundInvalidColor() const { return _defaultLightBackgroundInvalidColor; }
  const igVec4f& getEconTooltipValidColor() const { return _econTooltipValidColor; }
  const igVec4f& getEconTooltipInvalidColor() const { return _econTooltipInvalidColor; }
  const igVec4f& getAuctionStatusValidColor() const { return _auctionStatusValidColor; }
  const igVec4f& getAuctionStatusInvalidColor() const { return _auctionStatusInvalidColor; }
  const igVec4f& getAuctionListingLocalColor() const { return _auctionListingLocalColor; }
  const igVec4f& getAuctionListingRemoteColor() const { return _auctionListingRemoteColor; }
  const igVec4f& getServerStatusOfflineColor() const { return _serverStatusOfflineColor; }
  const igVec4f& getServerStatusOnlineColor() const { return _serverStatusOnlineColor; }
  const igVec4f& getServerStatusDownColor() const { return _serverStatusDownColor; }
  const igVec4f& getServerStatusAdminColor() const { return _serverStatusAdminColor; }
  const igVec4f& getServerLoad0Color() const { return _serverLoad0Color; }
  const igVec4f& getServerLoad1Color() const { return _serverLoad1Color; }
  const igVec4f& getServerLoad2Color() const { return _serverLoad2Color; }
  const igVec4f& getServerLoad3Color() const { return _serverLoad3Color; }
  bool getServerNamesAreKeys() const { return _serverNamesAreKeys; }
  bool getServerStatusButtonVisible() const { return _serverStatusButtonVisible; }
  const char* getServerStatusButtonURL() const { return _serverStatusButtonURL.c_str(); }
  const char* getWebStoreButtonURL() const { return _webStoreButtonURL.c_str(); }
  const char* getLeaderboardsButtonURL() const { return _leaderboardsButtonURL.c_str(); }
  const char* getAvatarCombatAboutURL() const { return _avatarCombatAboutURL.c_str(); }
  int32_t getAutoJoinPromptTimeLimit() const { return _autoJoinPromptTimeLimit; }
  int32_t getDuelPromptTimeLimit() const { return _duelPromptTimeLimit; }
  int32_t getSkirmishFreezePromptTimeLimit() const { return _skirmishFreezePromptTimeLimit; }
  int32_t getAuctionOfferResponseTimeout() const { return _auctionOfferResponseTimeout; }
  float getAuctionOfferWarnPriceFactor() const { return _auctionOfferWarnPriceFactor; }
  float getAuctionOfferWarnNetWorth() const { return _auctionOfferWarnNetWorth; }
  int64_t getAuctionOfferWarnTotal() const { return _auctionOfferWarnTotal; }
  float getBubbleMinTime() const { return _bubbleMinTime; }
  float getBubbleMaxTime() const { return _bubbleMaxTime; }
  float getBubbleTimePerWord() const { return _bubbleTimePerWord; }
  float getBubbleInitialTime() const { return _bubbleInitialTime; }
  int32_t getBubbleMinTextWidth() const { return _bubbleMinTextWidth; }
  int32_t getBubbleMaxTextWidth() const { return _bubbleMaxTextWidth; }
  float getAvatarAutoHideNameDistance() const { return _avatarAutoHideNameDistance; }
  float getAvatarAlphaOverrideNameDistance() const { return _avatarAlphaOverrideNameDistance; }
  float getShipAutoHideNameDistance() const { return _shipAutoHideNameDistance; }
  float getShipAlphaOverrideNameDistance() const { return _shipAlphaOverrideNameDistance; }
  float getOpenSeaAutoHideNameDistance() const { return _openSeaAutoHideNameDistance; }
  float getOpenSeaAlphaOverrideNameDistance() const { return _openSeaAlphaOverrideNameDistance; }
  float getAvatarAutoHideBubbleDistance() const { return _avatarAutoHideBubbleDistance; }
  float getShipAutoHideBubbleDistance() const { return _shipAutoHideBubbleDistance; }
  float getOpenSeaAutoHideBubbleDistance() const { return _openSeaAutoHideBubbleDistance; }
  const igVec4f& getEconUnrestItemProgressColorNormal() const { return _econUnrestItemProgressColorNormal; }
  const igVec4f& getEconUnrestItemProgressColorPickupFull() const { return _econUnrestItemProgressColorPickupFull; }
  const igVec4f& getEconUnrestItemProgressColorAllFull() const { return _econUnrestItemProgressColorAllFull; }
  const igVec4f& getEconUnrestItemPickupTextColorNormal() const { return _econUnrestItemPickupTextColorNormal; }
  const igVec4f& getEconUnrestItemPickupTextColorFull() const { return _econUnrestItemPickupTextColorFull; }
  const igVec4f& getEconUnrestOurProgressColorNormal() const { return _econUnrestOurProgressColorNormal; }
  const igVec4f& getEconUnrestOurProgressColorPickupFull() const { return _econUnrestOurProgressColorPickupFull; }
  const igVec4f& getEconUnrestOurProgressColorAllFull() const { return _econUnrestOurProgressColorAllFull; }
  const igVec4f& getEconUnrestEnemyProgressColorNormal() const { return _econUnrestEnemyProgressColorNormal; }
  const igVec4f& getEconUnrestEnemyProgressColorPickupFull() const { return _econUnrestEnemyProgressColorPickupFull; }
  const igVec4f& getEconUnrestEnemyProgressColorAllFull() const { return _econUnrestEnemyProgressColorAllFull; }
  const igVec4f& getEconUnrestPortStateTextColorNormal() const { return _econUnrestPortStateTextColorNormal; }
  const igVec4f& getEconUnrestPortStateTextColorDisabled() const { return _econUnrestPortStateTextColorDisabled; }
  const igVec4f& getEconUnrestNextPickupTextColorNormal() const { return _econUnrestNextPickupTextColorNormal; }
  const igVec4f& getEconUnrestNextPickupTextColorWarning() const { return _econUnrestNextPickupTextColorWarning; }
  int32_t getEconUnrestPickupWarningTime() const { return _econUnrestPickupWarningTime; }
  int32_t getLoadingScreenCount() const { return _loadingScreenCount; }
  int32_t getTotalTipCount() const { return _totalTipCount; }
  int32_t getMaxPeacefulUnrest() const { return _maxPeacefulUnrest; }
  int32_t getPersonalUnrestPointsDisplayLimit() const { return _personalUnrestPointsDisplayLimit; }
  int32_t getConquestStatusWarningUnrest() const { return _conquestStatusWarningUnrest; }
  const igVec4f& getConquestStatusNormalColor() const { return _conquestStatusNormalColor; }
  const igVec4f& getConquestStatusWarningColor() const { return _conquestStatusWarningColor; }
  const igVec4f& getConquestStatusFightingColor() const { return _conquestStatusFightingColor; }
  const igVec4f& getCargoMoverGoodResult() const { return _cargoMoverGoodResult; }
  const igVec4f& getCargoMoverBadResult() const { return _cargoMoverBadResult; }
  int32_t getDragItemMaxTextWidth() const { return _dragItemMaxTextWidth; }
  const igVec4f& getBattleMarkerCountFullColor() const { return _battleMarkerCountFullColor; }
  const igVec4f& getBattleMarkerCountNotFullColor() const { return _battleMarkerCountNotFullColor; }
  float getTailorInitialViewDistance() const { return _tailorInitialViewDistance; }
  float getTailorHeadOffsetHeight() const { return _tailorHeadOffsetHeight; }
  float getTailorBodyOffsetHeight() const { return _tailorBodyOffsetHeight; }
  float getTailorLegsOffsetHeight() const { return _tailorLegsOffsetHeight; }
  int32_t getColorPickerHorizMargin() const { return _colorPickerHorizMargin; }
  int32_t getTailorScreenReserved() const { return _tailorScreenReserved; }
  bool getEnableAutoButtonActivation() const { return _enableAutoButtonActivation; }
  bool getEnableNextButtonActivation() const { return _enableNextButtonActivation; }
  float getMouseHoverTime() const { return _mouseHoverTime; }
  const igVec4f& getSkirmishSideRed() const { return _skirmishSideRed; }
  const igVec4f& getSkirmishSideBlack() const { return _skirmishSideBlack; }
  const igVec4f& getSkirmishSideBlue() const { return _skirmishSideBlue; }
  const igVec4f& getSkirmishSideYellow() const { return _skirmishSideYellow; }
  const igVec4f& getSkirmishNameColorNormal() const { return _skirmishNameColorNormal; }
  const igVec4f& getSkirmishNameColorNoJoin() const { return _skirmishNameColorNoJoin; }
  bool getEnableSkirmish() const { return _enableSkirmish; }
  int32_t getMissionSharingTimeLimit() const { return _missionSharingTimeLimit; }

  // The one value changed after start-up: debug and game-master commands are listed while set.
  void setSdc(bool value) { _sdc = value; }

  // The colour of a friend-or-foe class; the default class's for a type outside the table
  // (logged).
  const igVec4f& getIFFColor(qenEnums::IFF_COLOR_TYPE type) const;
  const igVec4f& getIFFIconColor(qenEnums::IFF_COLOR_TYPE type) const;
  // The chat font of a font-size preference 1 to 5; any other preference reads as 2.
  const char* getChatOutputFontFromPref(int32_t preference) const;
  // The dot size of the first unrest threshold that reaches `unrest` (the last size when none
  // does); 0 when the two lists differ in length or are empty.
  int32_t getWorldMapUnrestDotSize(float unrest) const;
  // The size past every threshold.
  int32_t getWorldMapContentionDotSize() const;
};

}  // namespace Zez::Qen
