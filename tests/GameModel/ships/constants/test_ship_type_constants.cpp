// Ship types: the catalogue loaded from the ship and fort folders in listing order, the blocks of
// one type file, the static block's conversions, batteries and hit locations, reloading a type,
// and the look-ups over the catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/ships/constants/ShipTypeFiles.h"

using namespace Zez;
using namespace Zez::Qen;

namespace shipTypeConstantsTest {

// A data root of its own; the global parts, the catalogue and the data root are put back.
class ShipTypes : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    savedRemote = GetRemoteGamePath();
    savedParts = qenShipHitLocation::s_list;
    InitRemotePath(dir.path().c_str());
  }
  void TearDown() override {
    qenCombatant::cleanupShipData();
    InitRemotePath(savedRemote.c_str());
    qenShipHitLocation::s_list = savedParts;
    GameModelTest::TearDown();
  }
  void write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir.file(relative)).parent_path());
    dir.write(relative, text);
  }
  igSmartPointer<igRegistry> registry(const std::string& text) {
    igSmartPointer<igRegistry> r = createInsensitiveRegistry();
    EXPECT_TRUE(r->load(dir.write("one.ini", text).c_str()));
    return r;
  }
  // The global parts: a mast, a solid hull side and a sail under the mast.
  void buildParts() {
    write("data/combat/hitlocations.ini",
          "[Foremast]\ntype = MAST\ndamageArea = DAMAGE_AREA_MAST_FOREMAST\n"
          "[Hull_Port]\ntype = HULL\nside = PORT\ndamageArea = DAMAGE_AREA_HULL_PORT\nsolid = true\n"
          "[ForeSail]\ntype = SAIL\nparentList = Foremast\n"
          "[Jib]\ntype = SAIL\nparentList = Foremast\n");
    igSmartPointer<qenShipHitNugget> nugget = qenShipHitNugget::_instantiateRef();
    ASSERT_TRUE(nugget->buildNuggetFromXML(nullptr)) << log.dump();
  }
  static bool logged(LogItemSeverityLevel severity, const std::string& text) {
    for (const CapturedLine& line : LogCapture::lines()) {
      if (line.severity == severity && line.text == text) return true;
    }
    return false;
  }
  std::vector<std::string> catalogueNames(const qenShipTypeConstantsList* list) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < list->getCount(); ++i) names.push_back(list->get(i)->getName());
    return names;
  }

  TempDir dir;
  std::string savedRemote;
  igSmartPointer<qenShipHitLocationList> savedParts;
};

TEST_F(ShipTypes, EveryClassHasItsBaseAndFieldsInOrder) {
  const std::string s = ":igStringMetaField", fl = ":igFloatMetaField", i = ":igIntMetaField", b = ":igBoolMetaField",
                    ref = ":igObjectRefMetaField", e = ":igEnumMetaField", fa = ":igFloatArrayMetaField",
                    u64 = ":igUnsignedLongMetaField";
  const ClassShape shapes[] = {
      {&qenStaticCombatantConstants::getClassMetaSafe,
       "qenStaticCombatantConstants",
       "igObject",
       false,
       {"_shipTypeFriendlyName" + s,
        "_graphicsFileName" + s,
        "_lowResGraphicsFileName" + s,
        "_combatUIFileName" + s,
        "_selectionHeight" + fl,
        "_bowsprayParticle" + s,
        "_bowsprayGeometry" + s,
        "_combatantInfoKey" + s,
        "_alwaysDrawCaptain" + b,
        "_archetype" + e,
        "_batteries" + ref,
        "_hitLocations" + ref,
        "_sailUVScale:igVec2fMetaField",
        "_maxSquareSailRotation" + fl,
        "_hullLength" + fl,
        "_hullBeam" + fl,
        "_heightOffset" + fl,
        "_hullWeight" + fl,
        "_shipRollSpeedLimit" + fl,
        "_rollPeriod" + fl,
        "_rollAmount" + fl,
        "_pitchPeriod" + fl,
        "_pitchAmount" + fl,
        "_maxHeel" + fl,
        "_maxRudderAngle" + fl,
        "_containerDescriptionString" + s,
        "_backwardDragMult" + fl,
        "_sidewaysDragMult" + fl,
        "_inertia:igVec3fMetaField",
        "_collisionMass" + fl,
        "_minFP" + i,
        "_maxFP" + i,
        "_maxGrunts" + i,
        "_explosionParticle" + s,
        "_explosionSound" + s,
        "_sinkingSound" + s,
        "_sinkSoundStopDepthM" + fl,
        "_sinkBilgePumpStopDepthM" + fl,
        "_bowArcDegrees" + i,
        "_sternArcDegrees" + i,
        "_bowArcCos" + fl,
        "_sternArcCos" + fl,
        "_minGunPercent" + fl,
        "_outfittingString" + s,
        "_AIOutfittingString" + s,
        "_outfitting" + ref,
        "_AIOutfitting" + ref,
        "_startingAmmo" + s,
        "_minProductionCost" + u64,
        "_skirmishPointValue:igUnsignedIntMetaField",
        "_physicsHandle" + u64,
        "_physicsCameraHandle" + u64,
        "_collisionSound" + s,
        "_FXCategoryListName" + s,
        "_customizableFlagName" + s,
        "_flagModelName" + s,
        "_firingArcFileName" + s,
        "_firingArcNarrowFileName" + s,
        "_firingArcHeightOffset" + fl,
        "_windIndFileName" + s,
        "_windIndHeightOffset" + fl,
        "_windIndScale" + fl,
        "_windIndOkMinMult" + fl,
        "_windIndGoodMinMult" + fl,
        "_spawnCompiledResultsName" + s,
        "_combatLevel" + i}},
      {&qenShipTypeConstants::getClassMetaSafe,
       "qenShipTypeConstants",
       "igObject",
       false,
       {"_name" + s, "_dynamicMotionConstants" + ref, "_dynamicSailingMapMotionConstants" + ref,
        "_dynamicCombatConstants" + ref, "_staticConstants" + ref}},
      {&qenDynamicCombatConstants::getClassMetaSafe,
       "qenDynamicCombatConstants",
       "qenSharedObject",
       false,
       {"_cargoCapacity" + fl,
        "_maxCrew" + i,
        "_draftEmptyCm" + fl,
        "_draftFullCm" + fl,
        "_navZoneMaxAttackDistMult" + fl,
        "_navZoneMaxAttackDistMod" + fl,
        "_killAILootGainedMult" + fl,
        "_killAILootGainedMod" + fl,
        "_surrenderedGoodsMult" + fl,
        "_grapplingAttackMod" + i,
        "_grapplingDefenseMod" + i,
        "_boarderSpawnLevel" + i,
        "_boardingWaves" + i,
        "_repairTime" + fa,
        "_maxIntegrity" + fa,
        "_damageReduction" + fa,
        "_minAbsorbPercent" + fa,
        "_mastDamageReduction" + fl,
        "_damageAimMults" + fa,
        "_damageNationMults" + fa,
        "_nationReceiveDamageMults" + fa,
        "_damageArchetypeMults" + fa,
        "_archetypeReceiveDamageMults" + fa,
        "_areaReceiveDamageMult" + fa,
        "_typeReceiveDamageMult" + fa,
        "_attackMod" + i,
        "_defenseModSails" + i,
        "_defenseModCrew" + i,
        "_defenseModBow" + i,
        "_defenseModStern" + i,
        "_defenseModSide" + i,
        "_gunneryEfficiency" + fl,
        "_repairEfficiency" + fl,
        "_crewRecoveryMult" + fl,
        "_nationAggroMults" + fa,
        "_aggroRangeMult" + fl,
        "_aggroRangeMod" + fl,
        "_aggroHateMult" + fl,
        "_aggroHateMod" + fl,
        "_damageLongRangeMult" + fl,
        "_damageShortRangeMult" + fl,
        "_accuracyAimMods" + fa,
        "_accuracyShortRangeMod" + fl,
        "_accuracyMidRangeMod" + fl,
        "_accuracyLongRangeMod" + fl,
        "_reloadMult" + fl,
        "_boardingRangeMult" + fl,
        "_capturedShipLives" + i,
        "_cannonMaxRangeMult" + fl,
        "_cannonMaxRangeMod" + fl,
        "_trackingAttackMod" + i,
        "_shipInsuranceMultiplier" + fl,
        "_shipMissionXpMult" + fl,
        "_dummyLastVariable" + b}},
      {&qenMyCombatantConstants::getClassMetaSafe,
       "qenMyCombatantConstants",
       "qenSharedObject",
       false,
       {"_myZoneConsts" + ref, "_mySailingMapConsts" + ref, "_combatConsts" + ref, "_motionConsts" + ref,
        "_shipConstants" + ref, "_name" + s, "_deedName" + s, "_isSailingMap" + b, "_modifiedShipConstants" + ref}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST_F(ShipTypes, AFreshStaticBlockHoldsItsDefaultsAndFreshLists) {
  igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
  ASSERT_NE(type->getDynamicMotionConstants(), nullptr);
  ASSERT_NE(type->getDynamicSailingMapMotionConstants(), nullptr);
  EXPECT_NE(type->getDynamicMotionConstants(), type->getDynamicSailingMapMotionConstants());
  ASSERT_NE(type->getDynamicCombatConstants(), nullptr);
  qenStaticCombatantConstants* statics = type->getStaticConstants();
  ASSERT_NE(statics, nullptr);
  EXPECT_STREQ(statics->getCombatUIFileName(), "ui_battle.xml");
  EXPECT_EQ(statics->getSelectionHeight(), 1300.0f);
  EXPECT_EQ(statics->getArchetype(), qenEnums::ARCH_UNKNOWN);
  EXPECT_EQ(statics->getInertia(), (igVec3f{0.8f, 0.001f, 0.3f}));
  EXPECT_EQ(statics->getCollisionMass(), 150.0f);
  EXPECT_EQ(statics->getSkirmishPointValue(), 1u);
  EXPECT_EQ(statics->getCombatLevel(), -1);
  EXPECT_STREQ(statics->getWindIndFileName(), "XYZ");
  EXPECT_EQ(statics->_physicsHandle, qenStaticCombatantConstants::kMeshNotLoaded);
  EXPECT_EQ(statics->getBatteryCount(), 0);
  EXPECT_NE(statics->getOutfitting(), nullptr);
  EXPECT_EQ(statics->getOutfitSize(), qenEnums::SMALL);
  EXPECT_STREQ(type->getShipTypeFriendlyName(), "");
  EXPECT_FALSE(type->isFort());
  EXPECT_EQ(type->getFullPathName(), "data\\ship\\constants\\.ini");
  EXPECT_EQ(qenShipTypeConstants::PulseShipMotion, 255);
  EXPECT_EQ(qenShipTypeConstants::PulseGroupStrength, 255);
}

TEST_F(ShipTypes, FoldersLoadInListingOrderShipsBeforeForts) {
  buildParts();
  write("data/ship/constants/Frigate.INI", shipTypeFile({"[Static]", "shipTypeFriendlyName = Frigate"}));
  write("data/ship/constants/frigate.txt", "not a ship");
  write("data/ship/constants/brig.ini", shipTypeFile({"[Static]", "shipTypeFriendlyName = Brig"}));
  write("data/ship/constants/General/ShipColors.ini", "[Trim]\n");
  write("data/ship/fortConstants/Tower.ini",
        shipTypeFile({"[Static]", "shipTypeFriendlyName = Tower", "archetype = ARCH_FORT"}));

  igSmartPointer<qenShipTypeConstantsList> list = qenShipTypeConstantsList::_instantiateRef();
  ASSERT_TRUE(list->initialize()) << log.dump();
  EXPECT_EQ(catalogueNames(list.get()), (std::vector<std::string>{"brig", "Frigate", "Tower"}));
  EXPECT_TRUE(list->get(2)->isFort());
  EXPECT_EQ(list->get(2)->getFullPathName(), "data\\ship\\fortConstants\\Tower.ini");
  EXPECT_EQ(list->get(1)->getFullPathName(), "data\\ship\\constants\\Frigate.ini");
  EXPECT_EQ(log.count(LogSevFatal) + log.count(LogSevError), 0) << log.dump();

  // A second load starts from an empty list.
  ASSERT_TRUE(list->initialize());
  EXPECT_EQ(list->getCount(), 3);
}

TEST_F(ShipTypes, AFailedShipFolderStopsTheFortsAndOnlyItsFirstFailureIsFatal) {
  buildParts();
  write("data/ship/constants/Aa.ini", shipTypeFile({"[Static]"}, {"[Combat]", "[CombatArrays]"}));
  write("data/ship/constants/Bb.ini", shipTypeFile({"[Static]"}));
  write("data/ship/constants/Cc.ini", shipTypeFile({"[Static]"}, {"[ShipParts]"}));
  write("data/ship/fortConstants/Tower.ini", shipTypeFile({"[Static]", "archetype = ARCH_FORT"}));

  igSmartPointer<qenShipTypeConstantsList> list = qenShipTypeConstantsList::_instantiateRef();
  EXPECT_FALSE(list->initialize());
  EXPECT_EQ(catalogueNames(list.get()), (std::vector<std::string>{"Bb"}));
  EXPECT_TRUE(log.contains("qenDynamicCombatConstants::initFromRegistry failed to init Combat"));
  EXPECT_TRUE(log.contains("Ship init failed to find the ship parts section"));
  const std::string failed = " (Check log file for compete list)";
  EXPECT_TRUE(logged(LogSevFatal, "Failed to init ship constants for Aa" + failed)) << log.dump();
  EXPECT_TRUE(logged(LogSevError, "Failed to init ship constants for Cc" + failed));

  // Without a ship folder nothing loads at all.
  std::filesystem::remove_all(dir.file("data/ship/constants"));
  EXPECT_FALSE(list->initialize());
  EXPECT_EQ(list->getCount(), 0);
  EXPECT_TRUE(
      logged(LogSevFatal, "Failed to open folder for ship constants: " + GetRemoteFullPath("data\\ship\\constants\\")));
}

TEST_F(ShipTypes, ATypeStopsAtItsFirstMissingBlockKeepingWhatWasRead) {
  buildParts();
  struct Case {
    const char* drop;
    bool motion, combat, statics;
  } cases[] = {
      {"[Dynamic]", false, false, false}, {"[DynamicArrays]", true, false, false}, {"[Combat]", true, false, false},
      {"[Static]", true, true, false},    {"[SailingMap]", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop);
    igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
    igSmartPointer<igRegistry> file =
        registry(shipTypeFile({"[Static]", "shipTypeFriendlyName = Sloop", "hullLength = 12"}, {c.drop}));
    EXPECT_FALSE(type->initFromRegistry(file.get()));
    // The file's values, or the block defaults when the block was never reached.
    EXPECT_EQ(type->getDynamicMotionConstants()->getMaxRudderDrag(), c.motion ? 0.5f : 0.0f);
    EXPECT_EQ(type->getDynamicCombatConstants()->getMaxCrew(), c.combat ? 40 : 0);
    EXPECT_EQ(type->getStaticConstants()->getHullLength(), c.statics ? 12.0f : 0.0f);
    EXPECT_EQ(type->getDynamicSailingMapMotionConstants()->getMaxRudderDrag(), 0.0f);
  }
}

TEST_F(ShipTypes, StaticValuesAreConvertedDefaultsIncluded) {
  buildParts();
  struct Case {
    const char* line;
    float rollAmount;
    float bowArcCos;
  } cases[] = {
      {"rollAmount = 10", 0.17453292f, 0.70710677f},
      {"bowArcDegrees = 180", 0.08726646f, static_cast<float>(std::cos(90.0 * 0.01745329238474369))},
      {"bowArcDegrees = 360", 0.08726646f, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    igSmartPointer<qenStaticCombatantConstants> statics = qenStaticCombatantConstants::_instantiateRef();
    ASSERT_TRUE(statics->initFromRegistry(registry(shipTypeFile({"[Static]", c.line})).get(), "Static"));
    EXPECT_FLOAT_EQ(statics->getRollAmount(), c.rollAmount);
    EXPECT_FLOAT_EQ(statics->getBowArcCos(), c.bowArcCos);
    EXPECT_FLOAT_EQ(statics->getSternArcCos(), 0.70710677f);
    EXPECT_FLOAT_EQ(statics->getShipRollSpeedLimit(), static_cast<float>(6.0 * 0.01745329238474369));
    EXPECT_EQ(statics->getCollisionMass(), static_cast<float>(150.0 * 101604688.0));
    EXPECT_EQ(statics->getRollPeriod(), 5.0f);  // a period is not an angle
  }
  igSmartPointer<qenStaticCombatantConstants> empty = qenStaticCombatantConstants::_instantiateRef();
  EXPECT_FALSE(empty->initFromRegistry(registry("[Other]\n").get(), "Static"));
}

TEST_F(ShipTypes, BatteriesStopAtTheFirstGapAndAreFoundByDeckArcAndStyle) {
  buildParts();
  igSmartPointer<qenStaticCombatantConstants> statics = qenStaticCombatantConstants::_instantiateRef();
  ASSERT_TRUE(statics->initFromRegistry(
      registry(shipTypeFile({"[Static]", "[Battery0]", "deck = TOPDECK", "arc = PORT", "gunstyle = SWIVEL",
                             "maxCannonCount = 4", "[Battery1]", "deck = GUNDECK", "arc = PORT", "gunstyle = CANNON",
                             "maxCannonCount = 12", "[Battery3]", "deck = GUNDECK", "arc = STARBOARD"}))
          .get(),
      "Static"));
  ASSERT_EQ(statics->getBatteryCount(), 2);
  EXPECT_EQ(statics->getBattery(1)->getPosition(), 1);
  EXPECT_EQ(statics->getBattery(2), nullptr);
  EXPECT_EQ(statics->getBattery(-1), nullptr);
  EXPECT_EQ(statics->findBatteryPosition(qenEnums::NODECK, qenEnums::NO_ARC, qenEnums::NO_GUNSTYLE),
            statics->getBattery(0));
  EXPECT_EQ(statics->findBatteryPosition(qenEnums::GUNDECK, qenEnums::PORT, qenEnums::CANNON), statics->getBattery(1));
  EXPECT_EQ(statics->findBatteryPosition(qenEnums::GUNDECK, qenEnums::STARBOARD, qenEnums::NO_GUNSTYLE), nullptr);

  igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
  type->setStaticConstants(statics.get());
  const struct { int32_t index, count; } counts[] = {{-1, 0}, {0, 4}, {1, 12}, {2, 0}};
  for (const auto& c : counts) EXPECT_EQ(type->getMaxCannonCount(c.index), c.count) << c.index;
}

TEST_F(ShipTypes, HitLocationsPutSolidPartsFirstAndLinkTheTypesTree) {
  buildParts();
  igSmartPointer<qenStaticCombatantConstants> statics = qenStaticCombatantConstants::_instantiateRef();
  ASSERT_TRUE(
      statics->initFromRegistry(registry(shipTypeFile({"[Static]", "shipTypeFriendlyName = Sloop"})).get(), "Static"));
  // The file names Foremast, Hull_Port and ForeSail, not Jib.
  ASSERT_EQ(statics->getHitLocationCount(), 3);
  const char* order[] = {"Hull_Port", "Foremast", "ForeSail"};
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_STREQ(statics->getHitLocation(i)->getLocation()->getName(), order[i]);
    EXPECT_EQ(statics->getHitLocation(i)->getId(), i);
  }
  qenCombatantTypeHitLocation* mast = statics->findHitLocation(qenShipHitLocation::findByName("Foremast"));
  qenCombatantTypeHitLocation* sail = statics->findHitLocation(qenShipHitLocation::findByName("ForeSail"));
  ASSERT_EQ(mast->getChildren()->getCount(), 1);
  EXPECT_EQ(mast->getChildren()->get(0), sail);
  ASSERT_EQ(sail->getParents()->getCount(), 1);
  EXPECT_EQ(sail->getParents()->get(0), mast);
  EXPECT_EQ(statics->findHitLocation(qenShipHitLocation::findByName("Jib")), nullptr);
  EXPECT_TRUE(logged(LogSevInfo, "No ship location found corresponding to Jib on ship Sloop"));
}

TEST_F(ShipTypes, OutfitSizesFollowTheContainerWordsPrefix) {
  const struct {
    const char* word;
    qenEnums::OutfitSize size;
  } cases[] = {{"SmallContainer", qenEnums::SMALL},
               {"mediumHold", qenEnums::MEDIUM},
               {"LARGE", qenEnums::LARGE},
               {"VeryLargeHold", qenEnums::VERY_LARGE},
               {"Huge", qenEnums::HUGE},
               {"", qenEnums::HUGE},
               {"Smal", qenEnums::HUGE}};
  for (const auto& c : cases) {
    igSmartPointer<qenStaticCombatantConstants> statics = qenStaticCombatantConstants::_instantiateRef();
    statics->_containerDescriptionString = c.word;
    EXPECT_EQ(statics->getOutfitSize(), c.size) << c.word;
  }
}

TEST_F(ShipTypes, OutfittingTextsBecomeUnitsOnlyOnAServer) {
  buildParts();
  addClass(80, qenInventoryType::getClassMetaSafe());
  igSmartPointer<qenInventoryType> shot = qenInventoryType::_instantiateRef();
  shot->setLocalId(7);
  shot->addToManager(false);
  const std::string text =
      "outfittingString = @qenInventoryType:7, 3|@qenInventoryType:7|@qenInventoryType:9,2||@qenInventoryType:7,5";
  for (bool server : {false, true}) {
    SCOPED_TRACE(server);
    manager.setServer(server);
    LogCapture::lines().clear();
    igSmartPointer<qenStaticCombatantConstants> statics = qenStaticCombatantConstants::_instantiateRef();
    ASSERT_TRUE(statics->initFromRegistry(
        registry(shipTypeFile({"[Static]", "shipTypeFriendlyName = Sloop", text, "AIOutfittingString = "})).get(),
        "Static"));
    EXPECT_TRUE(
        logged(LogSevWarning, "couldn't find amount for outfitting @qenInventoryType:7 for Sloop setting to one"));
    EXPECT_EQ(logged(LogSevError, "couldn't find outfitting @qenInventoryType:9 for Sloop"), server);
    ASSERT_EQ(statics->getOutfitting()->getCount(), server ? 2 : 0);
    EXPECT_EQ(statics->getAIOutfitting()->getCount(), 0);
    if (server) {
      EXPECT_EQ(statics->getOutfitting()->get(0)->getCount(), 3);  // blanks before the amount are skipped
      EXPECT_EQ(statics->getOutfitting()->get(1)->getCount(), 1);
    }
  }
  manager.setServer(false);
}

TEST_F(ShipTypes, ReloadingATypeKeepsItsCountsAndConvertsOnce) {
  buildParts();
  write("data/ship/constants/Sloop.ini",
        shipTypeFile({"[Static]", "shipTypeFriendlyName = Sloop", "[Battery0]", "[Battery1]"}));
  std::filesystem::create_directories(dir.file("data/ship/fortConstants"));
  igSmartPointer<qenShipTypeConstantsList> list = qenShipTypeConstantsList::_instantiateRef();
  ASSERT_TRUE(list->initialize()) << log.dump();
  qenShipTypeConstants* type = list->get(0);
  qenStaticCombatantConstants* statics = type->getStaticConstants();
  const float roll = statics->getRollAmount();
  const float mass = statics->getCollisionMass();
  statics->setRollPeriod(9.0f);
  type->getDynamicCombatConstants()->setAttackMod(77);

  ASSERT_TRUE(type->reload()) << log.dump();
  EXPECT_EQ(type->getStaticConstants(), statics);  // holders keep seeing the same record
  EXPECT_EQ(statics->getBatteryCount(), 2);
  EXPECT_EQ(statics->getHitLocationCount(), 3);
  EXPECT_EQ(statics->getRollAmount(), roll);
  EXPECT_EQ(statics->getCollisionMass(), mass);
  EXPECT_EQ(statics->getRollPeriod(), 5.0f);
  EXPECT_EQ(type->getDynamicCombatConstants()->getAttackMod(), 0);
  EXPECT_FLOAT_EQ(type->getDynamicMotionConstants()->getDetectionRange(), 2000.0f * 100.0f);
}

TEST_F(ShipTypes, CatalogueLookUpsIgnoreCase) {
  igSmartPointer<qenShipTypeConstantsList> list = qenShipTypeConstantsList::_instantiateRef();
  const struct {
    const char* name;
    const char* friendly;
    const char* model;
    const char* lowRes;
  } types[] = {{"Hulk", "Hulk", "", ""},
               {"Frigate", "Frigate", "ships\\frigate\\frigate.igb", "ships\\frigate\\frigate_lo.igb"},
               {"Brig", "Brig", "ships\\brig\\brig.igb", ""}};
  for (const auto& t : types) {
    igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
    type->setName(t.name);
    type->getStaticConstants()->_shipTypeFriendlyName = t.friendly;
    type->getStaticConstants()->_graphicsFileName = t.model;
    type->getStaticConstants()->_lowResGraphicsFileName = t.lowRes;
    list->append(type.get());
  }
  EXPECT_EQ(qenCombatant::getShipTypeFromName("Frigate"), -1);  // nothing published yet
  EXPECT_EQ(qenCombatant::getShipTypeFromFileName("ships\\brig\\brig.igb"), -1);
  qenCombatant::setConstantsList(list.get());

  EXPECT_EQ(qenCombatant::getConstantsByName("FRIGATE"), list->get(1));
  EXPECT_EQ(qenCombatant::getConstantsByName("Frigat"), nullptr);
  EXPECT_EQ(qenCombatant::getShipTypeFromName("frigate"), 1);
  EXPECT_EQ(qenCombatant::getShipTypeFromName("Galleon"), -1);
  const struct {
    const char* path;
    int32_t type;
  } paths[] = {
      {"C:\\Game\\Data\\SHIPS\\FRIGATE\\FRIGATE_LO.IGB", 1},  // only the low-resolution name occurs
      {"data\\ships\\brig\\brig.igb", 2},
      {"data\\ships\\sloop\\sloop.igb", -1},  // the model-less Hulk matches nothing
  };
  for (const auto& p : paths) EXPECT_EQ(qenCombatant::getShipTypeFromFileName(p.path), p.type) << p.path;
  EXPECT_STREQ(list->get(2)->getLowResGraphicsFileName(), "ships\\brig\\brig.igb");
}

}  // namespace shipTypeConstantsTest
