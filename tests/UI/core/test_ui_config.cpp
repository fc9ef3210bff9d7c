// The UI configuration record: its fields in the file's order with their defaults, and what an
// ini section "Ui" does to them.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "UI/UILibrary.h"
#include "UI/core/qenUIConfig.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/support/FieldShape.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {
namespace uiConfigTest {

TEST(UIConfig, ClassShape) {
  expectFieldShape({&qenUIConfig::getClassMetaSafe,
                    "qenUIConfig",
                    "qenCommandLine",
                    false,
                    {"_overrideSubdir:igStringMetaField =vexil",
                     "_useHardwareCursor:igBoolMetaField =true",
                     "_useLuaLogger:igBoolMetaField =true",
                     "_dragMouseThreshold:igIntMetaField =2",
                     "_dragUIThreshold:igIntMetaField =3",
                     "_dragItemThreshold:igIntMetaField =20",
                     "_buttonUpdateInterval:igFloatMetaField =0.5",
                     "_sdc:igBoolMetaField =false",
                     "_maxLevelDiff_trivial:igIntMetaField =-10",
                     "_maxLevelDiff_easy:igIntMetaField",
                     "_maxLevelDiff_moderate:igIntMetaField =5",
                     "_maxLevelDiff_hard:igIntMetaField =10",
                     "_updateSecondsTimeField:igFloatMetaField =0.5",
                     "_updateMinutesTimeField:igFloatMetaField =3",
                     "_levelColor_you:igVec4fMetaField",
                     "_levelColor_friend:igVec4fMetaField",
                     "_levelColor_group:igVec4fMetaField",
                     "_levelColor_neutral:igVec4fMetaField",
                     "_levelColor_enemy_trivial:igVec4fMetaField",
                     "_levelColor_enemy_easy:igVec4fMetaField",
                     "_levelColor_enemy_moderate:igVec4fMetaField",
                     "_levelColor_enemy_hard:igVec4fMetaField",
                     "_levelColor_enemy_harder:igVec4fMetaField",
                     "_IFFColor_default:igVec4fMetaField",
                     "_IFFColor_you:igVec4fMetaField",
                     "_IFFColor_derelict:igVec4fMetaField",
                     "_IFFColor_NPC_ally:igVec4fMetaField",
                     "_IFFColor_NPC_neutral:igVec4fMetaField",
                     "_IFFColor_NPC_hostile:igVec4fMetaField",
                     "_IFFColor_PC_PVPoff:igVec4fMetaField",
                     "_IFFColor_PC_PVPoff_group:igVec4fMetaField",
                     "_IFFColor_PC_PVPon_group:igVec4fMetaField",
                     "_IFFColor_PC_PVPon_ally:igVec4fMetaField",
                     "_IFFColor_PC_PVPon_attacker_only:igVec4fMetaField",
                     "_IFFColor_PC_PVPon_victim_only:igVec4fMetaField",
                     "_IFFColor_PC_PVPon_enemy:igVec4fMetaField",
                     "_IFFColor_PC_hated:igVec4fMetaField",
                     "_IFFIconColor_default:igVec4fMetaField",
                     "_IFFIconColor_you:igVec4fMetaField",
                     "_IFFIconColor_derelict:igVec4fMetaField",
                     "_IFFIconColor_NPC_ally:igVec4fMetaField",
                     "_IFFIconColor_NPC_neutral:igVec4fMetaField",
                     "_IFFIconColor_NPC_hostile:igVec4fMetaField",
                     "_IFFIconColor_PC_PVPoff:igVec4fMetaField",
                     "_IFFIconColor_PC_PVPoff_group:igVec4fMetaField",
                     "_IFFIconColor_PC_PVPon_group:igVec4fMetaField",
                     "_IFFIconColor_PC_PVPon_ally:igVec4fMetaField",
                     "_IFFIconColor_PC_PVPon_attacker_only:igVec4fMetaField",
                     "_IFFIconColor_PC_PVPon_victim_only:igVec4fMetaField",
                     "_IFFIconColor_PC_PVPon_enemy:igVec4fMetaField",
                     "_IFFIconColor_PC_hated:igVec4fMetaField",
                     "_skillShopCantPurchaseColor:igVec4fMetaField",
                     "_skillShopAlreadyOwnedColor:igVec4fMetaField",
                     "_chatCommandHistoryLimit:igIntMetaField =50",
                     "_chatOutputLimit:igIntMetaField =200",
                     "_chatOutputFont:igStringMetaField =garamond12",
                     "_chatOutputFont1:igStringMetaField =garamond12",
                     "_chatOutputFont2:igStringMetaField =garamond15",
                     "_chatOutputFont3:igStringMetaField =garamond15",
                     "_chatOutputFont4:igStringMetaField =garamond17",
                     "_chatOutputFont5:igStringMetaField =garamond17",
                     "_chatControlTransparencyMin:igFloatMetaField =0.5",
                     "_chatNewWindowOffsetX:igIntMetaField =20",
                     "_chatNewWindowOffsetY:igIntMetaField =20",
                     "_chatNewWindowSpacing:igIntMetaField =7",
                     "_chatWindowTitleMax:igIntMetaField =30",
                     "_chatWindowTabNameMax:igIntMetaField =12",
                     "_chatWindowCountMax:igIntMetaField =6",
                     "_chatReplyMaxCount:igIntMetaField =20",
                     "_contextMenuOffsetX:igIntMetaField =5",
                     "_contextMenuOffsetY:igIntMetaField =5",
                     "_friendsOnlineColor:igVec4fMetaField",
                     "_friendsOfflineColor:igVec4fMetaField",
                     "_shipStatsGoodColor:igVec4fMetaField",
                     "_shipStatsBadColor:igVec4fMetaField",
                     "_shipStatsNormalColor:igVec4fMetaField",
                     "_playerStatsGoodColor:igVec4fMetaField",
                     "_playerStatsBadColor:igVec4fMetaField",
                     "_playerStatsNormalColor:igVec4fMetaField",
                     "_recipeCreateLimit:igIntMetaField =20",
                     "_recipeCreateMaxLid:igIntMetaField =200",
                     "_surrenderNoticeTimeout:igIntMetaField =30",
                     "_AFKTimeout:igIntMetaField =300",
                     "_AFKIgnoreEventsTimeout:igIntMetaField =5",
                     "_playerIdleTimeout:igIntMetaField =900",
                     "_quitShutdownTimeout:igIntMetaField =5",
                     "_splashPartnerLogos:igStringMetaField =",
                     "_placementSpacing:igIntMetaField =15",
                     "_messageBoxTopMargin:igIntMetaField =50",
                     "_logoutTimerTopMargin:igIntMetaField =50",
                     "_worldMapIconColorPirate:igVec4fMetaField",
                     "_worldMapIconColorSpain:igVec4fMetaField",
                     "_worldMapIconColorEngland:igVec4fMetaField",
                     "_worldMapIconColorFrance:igVec4fMetaField",
                     "_worldMapIconColorDutch:igVec4fMetaField",
                     "_worldMapIconColorCarib:igVec4fMetaField",
                     "_worldMapIconColorDenmark:igVec4fMetaField",
                     "_worldMapIconColorMayan:igVec4fMetaField",
                     "_worldMapIconColorJesuit:igVec4fMetaField",
                     "_worldMapIconColorPirateEnemy:igVec4fMetaField",
                     "_worldMapIconColorSupernatural:igVec4fMetaField",
                     "_worldMapIconColorNone:igVec4fMetaField",
                     "_worldMapUnrestRanges:igStringMetaField",
                     "_worldMapUnrestDotSizes:igStringMetaField",
                     "_worldMapUnrestGoodColor:igVec4fMetaField",
                     "_worldMapUnrestBadColor:igVec4fMetaField",
                     "_worldMapUnrestNeutralColor:igVec4fMetaField",
                     "_textFieldSelectionColor:igVec4fMetaField",
                     "_dialogTitleDefaultFont:igStringMetaField",
                     "_dialogTitleDefaultColor:igVec4fMetaField",
                     "_dialogTitleDefaultXPos:igIntMetaField =15",
                     "_dialogTitleDefaultYPos:igIntMetaField =6",
                     "_dialogTitleDefaultHeight:igIntMetaField =28",
                     "_dialogTitleDefaultRightMargin:igIntMetaField =3",
                     "_inventoryTypeValidColor:igVec4fMetaField",
                     "_inventoryTypeUncommonColor:igVec4fMetaField",
                     "_inventoryTypeExceptionalColor:igVec4fMetaField",
                     "_inventoryTypeUniqueColor:igVec4fMetaField",
                     "_inventoryTypeSpecialColor:igVec4fMetaField",
                     "_inventoryTypeInvalidColor:igVec4fMetaField",
                     "_inventoryTypeOwnedColor:igVec4fMetaField",
                     "_missionLevelHarderColor:igVec4fMetaField",
                     "_missionLevelHardColor:igVec4fMetaField",
                     "_missionLevelModerateColor:igVec4fMetaField",
                     "_missionLevelEasyColor:igVec4fMetaField",
                     "_missionLevelTrivialColor:igVec4fMetaField",
                     "_missionLevelDiffBandCount:igIntMetaField",
                     refField("_missionLevelDiffBands", "igIntList", "counted"),
                     "_mailValidPostageColor:igVec4fMetaField",
                     "_mailInvalidPostageColor:igVec4fMetaField",
                     "_priceValidColor:igVec4fMetaField",
                     "_priceInvalidColor:igVec4fMetaField",
                     "_cargoValidColor:igVec4fMetaField",
                     "_cargoInvalidColor:igVec4fMetaField",
                     "_defaultDarkBackgroundValidColor:igVec4fMetaField",
                     "_defaultDarkBackgroundInvalidColor:igVec4fMetaField",
                     "_defaultLightBackgroundValidColor:igVec4fMetaField",
                     "_defaultLightBackgroundInvalidColor:igVec4fMetaField",
                     "_econTooltipValidColor:igVec4fMetaField",
                     "_econTooltipInvalidColor:igVec4fMetaField",
                     "_auctionStatusValidColor:igVec4fMetaField",
                     "_auctionStatusInvalidColor:igVec4fMetaField",
                     "_auctionListingLocalColor:igVec4fMetaField",
                     "_auctionListingRemoteColor:igVec4fMetaField",
                     "_serverStatusOfflineColor:igVec4fMetaField",
                     "_serverStatusOnlineColor:igVec4fMetaField",
                     "_serverStatusDownColor:igVec4fMetaField",
                     "_serverStatusAdminColor:igVec4fMetaField",
                     "_serverLoad0Color:igVec4fMetaField",
                     "_serverLoad1Color:igVec4fMetaField",
                     "_serverLoad2Color:igVec4fMetaField",
                     "_serverLoad3Color:igVec4fMetaField",
                     "_serverNamesAreKeys:igBoolMetaField =false",
                     "_serverStatusButtonVisible:igBoolMetaField =true",
                     "_serverStatusButtonURL:igStringMetaField =https://status.vexil.invalid/",
                     "_webStoreButtonURL:igStringMetaField =store.vexil.invalid",
                     "_leaderboardsButtonURL:igStringMetaField =stats.vexil.invalid",
                     "_avatarCombatAboutURL:igStringMetaField =www.vexil.invalid/avatarcombat",
                     "_autoJoinPromptTimeLimit:igIntMetaField =6",
                     "_duelPromptTimeLimit:igIntMetaField =30",
                     "_skirmishFreezePromptTimeLimit:igIntMetaField =30",
                     "_auctionOfferResponseTimeout:igIntMetaField =60",
                     "_auctionOfferWarnPriceFactor:igFloatMetaField =5",
                     "_auctionOfferWarnNetWorth:igFloatMetaField =0.6",
                     "_auctionOfferWarnTotal:igLongMetaField =100000",
                     "_bubbleMinTime:igFloatMetaField =3",
                     "_bubbleMaxTime:igFloatMetaField =10",
                     "_bubbleTimePerWord:igFloatMetaField =0.25",
                     "_bubbleInitialTime:igFloatMetaField =1",
                     "_bubbleMinTextWidth:igIntMetaField =75",
                     "_bubbleMaxTextWidth:igIntMetaField =300",
                     "_avatarAutoHideNameDistance:igFloatMetaField =30",
                     "_avatarAlphaOverrideNameDistance:igFloatMetaField =5",
                     "_shipAutoHideNameDistance:igFloatMetaField =600",
                     "_shipAlphaOverrideNameDistance:igFloatMetaField =50",
                     "_openSeaAutoHideNameDistance:igFloatMetaField =600",
                     "_openSeaAlphaOverrideNameDistance:igFloatMetaField =50",
                     "_avatarAutoHideBubbleDistance:igFloatMetaField =30",
                     "_shipAutoHideBubbleDistance:igFloatMetaField =600",
                     "_openSeaAutoHideBubbleDistance:igFloatMetaField =600",
                     "_econUnrestItemProgressColorNormal:igVec4fMetaField",
                     "_econUnrestItemProgressColorPickupFull:igVec4fMetaField",
                     "_econUnrestItemProgressColorAllFull:igVec4fMetaField",
                     "_econUnrestItemPickupTextColorNormal:igVec4fMetaField",
                     "_econUnrestItemPickupTextColorFull:igVec4fMetaField",
                     "_econUnrestOurProgressColorNormal:igVec4fMetaField",
                     "_econUnrestOurProgressColorPickupFull:igVec4fMetaField",
                     "_econUnrestOurProgressColorAllFull:igVec4fMetaField",
                     "_econUnrestEnemyProgressColorNormal:igVec4fMetaField",
                     "_econUnrestEnemyProgressColorPickupFull:igVec4fMetaField",
                     "_econUnrestEnemyProgressColorAllFull:igVec4fMetaField",
                     "_econUnrestPortStateTextColorNormal:igVec4fMetaField",
                     "_econUnrestPortStateTextColorDisabled:igVec4fMetaField",
                     "_econUnrestNextPickupTextColorNormal:igVec4fMetaField",
                     "_econUnrestNextPickupTextColorWarning:igVec4fMetaField",
                     "_econUnrestPickupWarningTime:igIntMetaField =300",
                     "_loadingScreenCount:igIntMetaField =1",
                     "_totalTipCount:igIntMetaField =1",
                     "_maxPeacefulUnrest:igIntMetaField =200",
                     "_personalUnrestPointsDisplayLimit:igIntMetaField =99999",
                     "_conquestStatusWarningUnrest:igIntMetaField =2000",
                     "_conquestStatusNormalColor:igVec4fMetaField",
                     "_conquestStatusWarningColor:igVec4fMetaField",
                     "_conquestStatusFightingColor:igVec4fMetaField",
                     "_cargoMoverGoodResult:igVec4fMetaField",
                     "_cargoMoverBadResult:igVec4fMetaField",
                     "_dragItemMaxTextWidth:igIntMetaField =200",
                     "_battleMarkerCountFullColor:igVec4fMetaField",
                     "_battleMarkerCountNotFullColor:igVec4fMetaField",
                     "_tailorInitialViewDistance:igFloatMetaField =300",
                     "_tailorHeadOffsetHeight:igFloatMetaField =160",
                     "_tailorBodyOffsetHeight:igFloatMetaField =110",
                     "_tailorLegsOffsetHeight:igFloatMetaField =30",
                     "_colorPickerHorizMargin:igIntMetaField =4",
                     "_tailorScreenReserved:igIntMetaField =250",
                     "_enableAutoButtonActivation:igBoolMetaField =true",
                     "_enableNextButtonActivation:igBoolMetaField =true",
                     "_mouseHoverTime:igFloatMetaField =0.4",
                     "_skirmishSideRed:igVec4fMetaField",
                     "_skirmishSideBlack:igVec4fMetaField",
                     "_skirmishSideBlue:igVec4fMetaField",
                     "_skirmishSideYellow:igVec4fMetaField",
                     "_skirmishNameColorNormal:igVec4fMetaField",
                     "_skirmishNameColorNoJoin:igVec4fMetaField",
                     "_enableSkirmish:igBoolMetaField =false",
                     "_missionSharingTimeLimit:igIntMetaField =120"},
                    {}});
}

bool sameColour(const igVec4f& a, const igVec4f& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// Present keys change their fields (key = field name without the underscore), absent keys keep
// the registered defaults, and colours without a key stay at the unset value.
TEST(UIConfig, ReadsPresentKeysAndKeepsDefaultsOfAbsentOnes) {
  uilib_arkRegister();
  TempDir dir;
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  ASSERT_TRUE(registry->load(dir.write("ui.ini",
                                       "[Ui]\n"
                                       "AFKTimeout = 120\n"
                                       "overrideSubdir = night\n"
                                       "useHardwareCursor = false\n"
                                       "mouseHoverTime = 0.75\n"
                                       "auctionOfferWarnTotal = 5000000000\n"
                                       "levelColor_you = 1 0.5 0 1\n"
                                       "IFFIconColor_PC_hated = 0.25 0.25 0.25 0.5\n"
                                       "maxLevelDiff_easy = -3\n"
                                       "quitShutdownTimeout = 9\n")
                                 .c_str()));
  igSmartPointer<qenUIConfig> config = qenUIConfig::_instantiateRef();
  EXPECT_TRUE(config->readFromRegistry(registry.get(), "Ui", false, false));

  EXPECT_EQ(config->getAFKTimeout(), 120);
  EXPECT_STREQ(config->getOverrideSubdir(), "night");
  EXPECT_FALSE(config->getUseHardwareCursor());
  EXPECT_FLOAT_EQ(config->getMouseHoverTime(), 0.75f);
  EXPECT_EQ(config->getAuctionOfferWarnTotal(), 5000000000LL);
  EXPECT_TRUE(sameColour(config->getLevelColorYou(), igVec4f{1.0f, 0.5f, 0.0f, 1.0f}));
  EXPECT_TRUE(sameColour(config->getIFFIconColorPCHated(), igVec4f{0.25f, 0.25f, 0.25f, 0.5f}));
  EXPECT_EQ(config->getMaxLevelDiffEasy(), -3);
  EXPECT_EQ(config->getQuitShutdownTimeout(), 9);

  // Absent keys.
  EXPECT_EQ(config->getPlayerIdleTimeout(), 900);
  EXPECT_EQ(config->getDragMouseThreshold(), 2);
  EXPECT_STREQ(config->getChatOutputFont2(), "garamond15");
  EXPECT_FALSE(config->getSdc());
  EXPECT_TRUE(sameColour(config->getIFFColorDefault(), igVec4f{0.0f, 0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(config->getMissionLevelDiffBands(), nullptr);
}

// An empty section and a missing one leave every field as registered; only the missing one is
// reported, and only when asked to.
TEST(UIConfig, EmptyOrMissingSectionKeepsEveryDefault) {
  uilib_arkRegister();
  TempDir dir;
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  ASSERT_TRUE(registry->load(dir.write("ui.ini", "[Ui]\n[Other]\nAFKTimeout = 1\n").c_str()));
  igMetaObject* meta = qenUIConfig::getClassMetaSafe();
  for (const char* section : {"Ui", "Missing"}) {
    SCOPED_TRACE(section);
    LogCapture log;
    igSmartPointer<qenUIConfig> config = qenUIConfig::_instantiateRef();
    igSmartPointer<qenUIConfig> fresh = qenUIConfig::_instantiateRef();
    EXPECT_EQ(config->readFromRegistry(registry.get(), section, true, false), std::string(section) == "Ui");
    for (int32_t i = meta->getInheritedFieldCount(); i < meta->getMetaFieldCount(); ++i) {
      igMetaField* field = meta->getIndexedMetaField(i);
      const igStringRef read = field->toText(config.get());
      const igStringRef made = field->toText(fresh.get());
      EXPECT_STREQ(read.c_str() ? read.c_str() : "", made.c_str() ? made.c_str() : "") << field->getName();
    }
    EXPECT_EQ(config->getQuitShutdownTimeout(), 5);
    EXPECT_EQ(config->getAFKTimeout(), 300);
    EXPECT_EQ(log.count("couldn't find the section Missing"), std::string(section) == "Missing" ? 1 : 0);
  }
}

// A record read from ini text given as lines of section "Ui".
igSmartPointer<qenUIConfig> configFrom(const TempDir& dir, const std::string& lines) {
  uilib_arkRegister();
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  EXPECT_TRUE(registry->load(dir.write("ui.ini", "[Ui]\n" + lines).c_str()));
  igSmartPointer<qenUIConfig> config = qenUIConfig::_instantiateRef();
  config->readFromRegistry(registry.get(), "Ui", false, false);
  return config;
}

TEST(UIConfig, IFFColoursByTypeFallBackToTheDefaultWithALine) {
  TempDir dir;
  igSmartPointer<qenUIConfig> config = configFrom(dir,
                                                  "IFFColor_default = 0.1 0 0 1\n"
                                                  "IFFColor_you = 0.2 0 0 1\n"
                                                  "IFFColor_PC_hated = 0.3 0 0 1\n"
                                                  "IFFIconColor_default = 0 0.1 0 1\n"
                                                  "IFFIconColor_NPC_hostile = 0 0.2 0 1\n");
  const std::tuple<int32_t, float, float, bool> cases[] = {
      // type, colour red, icon colour green, logged
      {0, 0.1f, 0.1f, false},  {1, 0.2f, 0.0f, false}, {5, 0.0f, 0.2f, false},
      {13, 0.3f, 0.0f, false}, {14, 0.1f, 0.1f, true}, {-1, 0.1f, 0.1f, true},
  };
  for (const auto& [type, red, green, logged] : cases) {
    SCOPED_TRACE(type);
    LogCapture log;
    const auto iff = static_cast<qenEnums::IFF_COLOR_TYPE>(type);
    EXPECT_FLOAT_EQ(config->getIFFColor(iff).x, red);
    EXPECT_FLOAT_EQ(config->getIFFIconColor(iff).y, green);
    const std::string line = "Called getIFFColor with invalid type " + std::to_string(type);
    EXPECT_EQ(log.count(line.c_str()), logged ? 2 : 0);
    EXPECT_EQ(log.count(LogSevAssert), logged ? 2 : 0);
  }
}

TEST(UIConfig, ChatFontByPreference) {
  TempDir dir;
  igSmartPointer<qenUIConfig> config = configFrom(dir,
                                                  "chatOutputFont1 = one\nchatOutputFont2 = two\n"
                                                  "chatOutputFont3 = three\nchatOutputFont4 = four\n"
                                                  "chatOutputFont5 = five\nchatOutputFont = plain\n");
  const std::pair<int32_t, const char*> cases[] = {{1, "one"},  {2, "two"}, {3, "three"}, {4, "four"},
                                                   {5, "five"}, {0, "two"}, {6, "two"},   {-1, "two"}};
  for (const auto& [preference, font] : cases) EXPECT_STREQ(config->getChatOutputFontFromPref(preference), font);
  igSmartPointer<qenUIConfig> fresh = qenUIConfig::_instantiateRef();
  EXPECT_STREQ(fresh->getChatOutputFontFromPref(0), "garamond15");
}

TEST(UIConfig, DotSizesWalkThresholdsInOrder) {
  struct Case {
    const char* ranges;
    const char* sizes;
    float unrest;
    int32_t size;
    const char* line;  // logged at assert severity, or null
  };
  const Case cases[] = {
      {"10,20,30", "2,4,6", 5.0f, 2, nullptr},
      {"10,20,30", "2,4,6", 10.0f, 2, nullptr},
      {"10,20,30", "2,4,6", 10.5f, 4, nullptr},
      {"10,20,30", "2,4,6", 30.0f, 6, nullptr},
      {"10,20,30", "2,4,6", 99.0f, 6, nullptr},
      {"10,5", "1,2", 7.0f, 1, nullptr},
      {"10,5", "1,2", 12.0f, 2, "worldMapUnrestRanges is not in ASCENDING ORDER!!"},
      {"1,2", "3", 1.0f, 0, "worldMapUnrestRanges has a different number of items than worldMapUnrestDotSizes!"},
      {"", "", 1.0f, 0, nullptr},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ranges) + " / " + c.sizes + " at " + std::to_string(c.unrest));
    igSmartPointer<qenUIConfig> config = configFrom(
        dir, std::string("worldMapUnrestRanges = ") + c.ranges + "\nworldMapUnrestDotSizes = " + c.sizes + "\n");
    LogCapture log;
    EXPECT_EQ(config->getWorldMapUnrestDotSize(c.unrest), c.size);
    EXPECT_EQ(log.count(LogSevAssert), c.line ? 1 : 0);
    if (c.line) EXPECT_TRUE(log.contains(c.line));
  }
  igSmartPointer<qenUIConfig> ordered =
      configFrom(dir, "worldMapUnrestRanges = 10,20,30\nworldMapUnrestDotSizes = 2,4,6\n");
  EXPECT_EQ(ordered->getWorldMapContentionDotSize(), 6);
  igSmartPointer<qenUIConfig> fresh = qenUIConfig::_instantiateRef();
  LogCapture log;
  EXPECT_EQ(fresh->getWorldMapContentionDotSize(), 0);
  EXPECT_EQ(log.count(LogSevAssert), 0);
}

// The shipped section names every field with a value: no line at start-up, and every colour
// (which has no default of its own) is visible.
TEST(UIConfig, TheSampleSectionLoadsWithoutALine) {
  uilib_arkRegister();
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  ASSERT_TRUE(registry->load(VEXIL_SOURCE_DIR "/data/corsa.ini"));
  igSmartPointer<qenUIConfig> config = qenUIConfig::_instantiateRef();
  LogCapture log;
  ASSERT_TRUE(config->readFromRegistry(registry.get(), "Ui", true, true));
  EXPECT_EQ(log.count(LogSevWarning), 0);
  EXPECT_EQ(log.count(LogSevError), 0);
  igMetaObject* meta = qenUIConfig::getClassMetaSafe();
  for (int32_t i = meta->getInheritedFieldCount(); i < meta->getMetaFieldCount(); ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    if (field->getKind() != igFieldKind::Vec4f) continue;
    EXPECT_GT(static_cast<const igVec4f*>(field->addressIn(config.get()))->w, 0.0f) << field->getName();
  }
  EXPECT_GT(config->getWorldMapContentionDotSize(), 0);
}

}  // namespace uiConfigTest
}  // namespace Zez::Qen
