#include "UI/core/qenUIConfig.h"

#include <cfloat>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIConfig, UI, IG_CONCRETE)
void qenUIConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(overrideSubdir).def("vexil");
  IG_F(useHardwareCursor).def(true);
  IG_F(useLuaLogger).def(true);
  IG_F(dragMouseThreshold).def(2);
  IG_F(dragUIThreshold).def(3);
  IG_F(dragItemThreshold).def(20);
  IG_F(buttonUpdateInterval).def(0.5f);
  IG_F(sdc).def(false);
  IG_F(maxLevelDiff_trivial).def(-10);
  IG_F(maxLevelDiff_easy);
  IG_F(maxLevelDiff_moderate).def(5);
  IG_F(maxLevelDiff_hard).def(10);
  IG_F(updateSecondsTimeField).def(0.5f);
  IG_F(updateMinutesTimeField).def(3.0f);
  IG_F(levelColor_you);
  IG_F(levelColor_friend);
  IG_F(levelColor_group);
  IG_F(levelColor_neutral);
  IG_F(levelColor_enemy_trivial);
  IG_F(levelColor_enemy_easy);
  IG_F(levelColor_enemy_moderate);
  IG_F(levelColor_enemy_hard);
  IG_F(levelColor_enemy_harder);
  IG_F(IFFColor_default);
  IG_F(IFFColor_you);
  IG_F(IFFColor_derelict);
  IG_F(IFFColor_NPC_ally);
  IG_F(IFFColor_NPC_neutral);
  IG_F(IFFColor_NPC_hostile);
  IG_F(IFFColor_PC_PVPoff);
  IG_F(IFFColor_PC_PVPoff_group);
  IG_F(IFFColor_PC_PVPon_group);
  IG_F(IFFColor_PC_PVPon_ally);
  IG_F(IFFColor_PC_PVPon_attacker_only);
  IG_F(IFFColor_PC_PVPon_victim_only);
  IG_F(IFFColor_PC_PVPon_enemy);
  IG_F(IFFColor_PC_hated);
  IG_F(IFFIconColor_default);
  IG_F(IFFIconColor_you);
  IG_F(IFFIconColor_derelict);
  IG_F(IFFIconColor_NPC_ally);
  IG_F(IFFIconColor_NPC_neutral);
  IG_F(IFFIconColor_NPC_hostile);
  IG_F(IFFIconColor_PC_PVPoff);
  IG_F(IFFIconColor_PC_PVPoff_group);
  IG_F(IFFIconColor_PC_PVPon_group);
  IG_F(IFFIconColor_PC_PVPon_ally);
  IG_F(IFFIconColor_PC_PVPon_attacker_only);
  IG_F(IFFIconColor_PC_PVPon_victim_only);
  IG_F(IFFIconColor_PC_PVPon_enemy);
  IG_F(IFFIconColor_PC_hated);
  IG_F(skillShopCantPurchaseColor);
  IG_F(skillShopAlreadyOwnedColor);
  IG_F(chatCommandHistoryLimit).def(50);
  IG_F(chatOutputLimit).def(200);
  IG_F(chatOutputFont).def("garamond12");
  IG_F(chatOutputFont1).def("garamond12");
  IG_F(chatOutputFont2).def("garamond15");
  IG_F(chatOutputFont3).def("garamond15");
  IG_F(chatOutputFont4).def("garamond17");
  IG_F(chatOutputFont5).def("garamond17");
  IG_F(chatControlTransparencyMin).def(0.5f);
  IG_F(chatNewWindowOffsetX).def(20);
  IG_F(chatNewWindowOffsetY).def(20);
  IG_F(chatNewWindowSpacing).def(7);
  IG_F(chatWindowTitleMax).def(30);
  IG_F(chatWindowTabNameMax).def(12);
  IG_F(chatWindowCountMax).def(6);
  IG_F(chatReplyMaxCount).def(20);
  IG_F(contextMenuOffsetX).def(5);
  IG_F(contextMenuOffsetY).def(5);
  IG_F(friendsOnlineColor);
  IG_F(friendsOfflineColor);
  IG_F(shipStatsGoodColor);
  IG_F(shipStatsBadColor);
  IG_F(shipStatsNormalColor);
  IG_F(playerStatsGoodColor);
  IG_F(playerStatsBadColor);
  IG_F(playerStatsNormalColor);
  IG_F(recipeCreateLimit).def(20);
  IG_F(recipeCreateMaxLid).def(200);
  IG_F(surrenderNoticeTimeout).def(30);
  IG_F(AFKTimeout).def(300);
  IG_F(AFKIgnoreEventsTimeout).def(5);
  IG_F(playerIdleTimeout).def(900);
  IG_F(quitShutdownTimeout).def(5);
  IG_F(splashPartnerLogos).def("");
  IG_F(placementSpacing).def(15);
  IG_F(messageBoxTopMargin).def(50);
  IG_F(logoutTimerTopMargin).def(50);
  IG_F(worldMapIconColorPirate);
  IG_F(worldMapIconColorSpain);
  IG_F(worldMapIconColorEngland);
  IG_F(worldMapIconColorFrance);
  IG_F(worldMapIconColorDutch);
  IG_F(worldMapIconColorCarib);
  IG_F(worldMapIconColorDenmark);
  IG_F(worldMapIconColorMayan);
  IG_F(worldMapIconColorJesuit);
  IG_F(worldMapIconColorPirateEnemy);
  IG_F(worldMapIconColorSupernatural);
  IG_F(worldMapIconColorNone);
  IG_F(worldMapUnrestRanges);
  IG_F(worldMapUnrestDotSizes);
  IG_F(worldMapUnrestGoodColor);
  IG_F(worldMapUnrestBadColor);
  IG_F(worldMapUnrestNeutralColor);
  IG_F(textFieldSelectionColor);
  IG_F(dialogTitleDefaultFont);
  IG_F(dialogTitleDefaultColor);
  IG_F(dialogTitleDefaultXPos).def(15);
  IG_F(dialogTitleDefaultYPos).def(6);
  IG_F(dialogTitleDefaultHeight).def(28);
  IG_F(dialogTitleDefaultRightMargin).def(3);
  IG_F(inventoryTypeValidColor);
  IG_F(inventoryTypeUncommonColor);
  IG_F(inventoryTypeExceptionalColor);
  IG_F(inventoryTypeUniqueColor);
  IG_F(inventoryTypeSpecialColor);
  IG_F(inventoryTypeInvalidColor);
  IG_F(inventoryTypeOwnedColor);
  IG_F(missionLevelHarderColor);
  IG_F(missionLevelHardColor);
  IG_F(missionLevelModerateColor);
  IG_F(missionLevelEasyColor);
  IG_F(missionLevelTrivialColor);
  IG_F(missionLevelDiffBandCount);
  IG_F(missionLevelDiffBands);
  IG_F(mailValidPostageColor);
  IG_F(mailInvalidPostageColor);
  IG_F(priceValidColor);
  IG_F(priceInvalidColor);
  IG_F(cargoValidColor);
  IG_F(cargoInvalidColor);
  IG_F(defaultDarkBackgroundValidColor);
  IG_F(defaultDarkBackgroundInvalidColor);
  IG_F(defaultLightBackgroundValidColor);
  IG_F(defaultLightBackgroundInvalidColor);
  IG_F(econTooltipValidColor);
  IG_F(econTooltipInvalidColor);
  IG_F(auctionStatusValidColor);
  IG_F(auctionStatusInvalidColor);
  IG_F(auctionListingLocalColor);
  IG_F(auctionListingRemoteColor);
  IG_F(serverStatusOfflineColor);
  IG_F(serverStatusOnlineColor);
  IG_F(serverStatusDownColor);
  IG_F(serverStatusAdminColor);
  IG_F(serverLoad0Color);
  IG_F(serverLoad1Color);
  IG_F(serverLoad2Color);
  IG_F(serverLoad3Color);
  IG_F(serverNamesAreKeys).def(false);
  IG_F(serverStatusButtonVisible).def(true);
  IG_F(serverStatusButtonURL).def("https://status.vexil.invalid/");
  IG_F(webStoreButtonURL).def("store.vexil.invalid");
  IG_F(leaderboardsButtonURL).def("stats.vexil.invalid");
  IG_F(avatarCombatAboutURL).def("www.vexil.invalid/avatarcombat");
  IG_F(autoJoinPromptTimeLimit).def(6);
  IG_F(duelPromptTimeLimit).def(30);
  IG_F(skirmishFreezePromptTimeLimit).def(30);
  IG_F(auctionOfferResponseTimeout).def(60);
  IG_F(auctionOfferWarnPriceFactor).def(5.0f);
  IG_F(auctionOfferWarnNetWorth).def(0.6f);
  IG_F(auctionOfferWarnTotal).def(int64_t{100000});
  IG_F(bubbleMinTime).def(3.0f);
  IG_F(bubbleMaxTime).def(10.0f);
  IG_F(bubbleTimePerWord).def(0.25f);
  IG_F(bubbleInitialTime).def(1.0f);
  IG_F(bubbleMinTextWidth).def(75);
  IG_F(bubbleMaxTextWidth).def(300);
  IG_F(avatarAutoHideNameDistance).def(30.0f);
  IG_F(avatarAlphaOverrideNameDistance).def(5.0f);
  IG_F(shipAutoHideNameDistance).def(600.0f);
  IG_F(shipAlphaOverrideNameDistance).def(50.0f);
  IG_F(openSeaAutoHideNameDistance).def(600.0f);
  IG_F(openSeaAlphaOverrideNameDistance).def(50.0f);
  IG_F(avatarAutoHideBubbleDistance).def(30.0f);
  IG_F(shipAutoHideBubbleDistance).def(600.0f);
  IG_F(openSeaAutoHideBubbleDistance).def(600.0f);
  IG_F(econUnrestItemProgressColorNormal);
  IG_F(econUnrestItemProgressColorPickupFull);
  IG_F(econUnrestItemProgressColorAllFull);
  IG_F(econUnrestItemPickupTextColorNormal);
  IG_F(econUnrestItemPickupTextColorFull);
  IG_F(econUnrestOurProgressColorNormal);
  IG_F(econUnrestOurProgressColorPickupFull);
  IG_F(econUnrestOurProgressColorAllFull);
  IG_F(econUnrestEnemyProgressColorNormal);
  IG_F(econUnrestEnemyProgressColorPickupFull);
  IG_F(econUnrestEnemyProgressColorAllFull);
  IG_F(econUnrestPortStateTextColorNormal);
  IG_F(econUnrestPortStateTextColorDisabled);
  IG_F(econUnrestNextPickupTextColorNormal);
  IG_F(econUnrestNextPickupTextColorWarning);
  IG_F(econUnrestPickupWarningTime).def(300);
  IG_F(loadingScreenCount).def(1);
  IG_F(totalTipCount).def(1);
  IG_F(maxPeacefulUnrest).def(200);
  IG_F(personalUnrestPointsDisplayLimit).def(99999);
  IG_F(conquestStatusWarningUnrest).def(2000);
  IG_F(conquestStatusNormalColor);
  IG_F(conquestStatusWarningColor);
  IG_F(conquestStatusFightingColor);
  IG_F(cargoMoverGoodResult);
  IG_F(cargoMoverBadResult);
  IG_F(dragItemMaxTextWidth).def(200);
  IG_F(battleMarkerCountFullColor);
  IG_F(battleMarkerCountNotFullColor);
  IG_F(tailorInitialViewDistance).def(300.0f);
  IG_F(tailorHeadOffsetHeight).def(160.0f);
  IG_F(tailorBodyOffsetHeight).def(110.0f);
  IG_F(tailorLegsOffsetHeight).def(30.0f);
  IG_F(colorPickerHorizMargin).def(4);
  IG_F(tailorScreenReserved).def(250);
  IG_F(enableAutoButtonActivation).def(true);
  IG_F(enableNextButtonActivation).def(true);
  IG_F(mouseHoverTime).def(0.4f);
  IG_F(skirmishSideRed);
  IG_F(skirmishSideBlack);
  IG_F(skirmishSideBlue);
  IG_F(skirmishSideYellow);
  IG_F(skirmishNameColorNormal);
  IG_F(skirmishNameColorNoJoin);
  IG_F(enableSkirmish).def(false);
  IG_F(missionSharingTimeLimit).def(120);
}

namespace uiConfig {

constexpr int32_t kIFFTypeCount = 14;

// The items between commas; none for an empty or absent text.
std::vector<std::string> splitAtCommas(const char* text) {
  std::vector<std::string> items;
  if (!text || !*text) return items;
  std::string_view rest(text);
  for (;;) {
    const size_t comma = rest.find(',');
    items.emplace_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) return items;
    rest.remove_prefix(comma + 1);
  }
}

}  // namespace uiConfig

const igVec4f& qenUIConfig::getIFFColor(qenEnums::IFF_COLOR_TYPE type) const {
  const igVec4f* colours[uiConfig::kIFFTypeCount] = {&_IFFColor_default,
                                                     &_IFFColor_you,
                                                     &_IFFColor_derelict,
                                                     &_IFFColor_NPC_ally,
                                                     &_IFFColor_NPC_neutral,
                                                     &_IFFColor_NPC_hostile,
                                                     &_IFFColor_PC_PVPoff,
                                                     &_IFFColor_PC_PVPoff_group,
                                                     &_IFFColor_PC_PVPon_group,
                                                     &_IFFColor_PC_PVPon_ally,
                                                     &_IFFColor_PC_PVPon_attacker_only,
                                                     &_IFFColor_PC_PVPon_victim_only,
                                                     &_IFFColor_PC_PVPon_enemy,
                                                     &_IFFColor_PC_hated};
  const int32_t index = static_cast<int32_t>(type);
  if (index < 0 || index >= uiConfig::kIFFTypeCount) {
    NETBASE_LOG(LogSevAssert, Log::UI, "Called getIFFColor with invalid type %d", index);
    return _IFFColor_default;
  }
  return *colours[index];
}

const igVec4f& qenUIConfig::getIFFIconColor(qenEnums::IFF_COLOR_TYPE type) const {
  const igVec4f* colours[uiConfig::kIFFTypeCount] = {&_IFFIconColor_default,
                                                     &_IFFIconColor_you,
                                                     &_IFFIconColor_derelict,
                                                     &_IFFIconColor_NPC_ally,
                                                     &_IFFIconColor_NPC_neutral,
                                                     &_IFFIconColor_NPC_hostile,
                                                     &_IFFIconColor_PC_PVPoff,
                                                     &_IFFIconColor_PC_PVPoff_group,
                                                     &_IFFIconColor_PC_PVPon_group,
                                                     &_IFFIconColor_PC_PVPon_ally,
                                                     &_IFFIconColor_PC_PVPon_attacker_only,
                                                     &_IFFIconColor_PC_PVPon_victim_only,
                                                     &_IFFIconColor_PC_PVPon_enemy,
                                                     &_IFFIconColor_PC_hated};
  const int32_t index = static_cast<int32_t>(type);
  if (index < 0 || index >= uiConfig::kIFFTypeCount) {
    NETBASE_LOG(LogSevAssert, Log::UI, "Called getIFFColor with invalid type %d", index);
    return _IFFIconColor_default;
  }
  return *colours[index];
}

const char* qenUIConfig::getChatOutputFontFromPref(int32_t preference) const {
  switch (preference) {
    case 1:
      return _chatOutputFont1.c_str();
    case 3:
      return _chatOutputFont3.c_str();
    case 4:
      return _chatOutputFont4.c_str();
    case 5:
      return _chatOutputFont5.c_str();
    default:
      return _chatOutputFont2.c_str();
  }
}

int32_t qenUIConfig::getWorldMapUnrestDotSize(float unrest) const {
  const std::vector<std::string> ranges = uiConfig::splitAtCommas(_worldMapUnrestRanges.c_str());
  const std::vector<std::string> sizes = uiConfig::splitAtCommas(_worldMapUnrestDotSizes.c_str());
  if (ranges.size() != sizes.size()) {
    NETBASE_LOG(LogSevAssert, Log::UI,
                "worldMapUnrestRanges has a different number of items than worldMapUnrestDotSizes!");
    return 0;
  }
  float previous = -1.0f;
  int32_t size = 0;
  for (size_t i = 0; i < ranges.size(); ++i) {
    const float threshold = std::strtof(ranges[i].c_str(), nullptr);
    if (previous != -1.0f && threshold < previous)
      NETBASE_LOG(LogSevAssert, Log::UI, "worldMapUnrestRanges is not in ASCENDING ORDER!!");
    size = static_cast<int32_t>(std::strtol(sizes[i].c_str(), nullptr, 10));
    if (threshold >= unrest) return size;
    previous = threshold;
  }
  return size;
}

int32_t qenUIConfig::getWorldMapContentionDotSize() const { return getWorldMapUnrestDotSize(FLT_MAX); }

}  // namespace Zez::Qen
