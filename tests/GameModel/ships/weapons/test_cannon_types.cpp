// Cannon and shot types: the classes and their defaults, loading cannon types from their file,
// the manager's look-ups and free ammunition, the shot type's loading check over contexts,
// selections, gun styles and loaded shots, and the ammunition call its use sends; battery
// positions binding their cannon type, and the firing-arc directions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/ships/constants/qenBatteryPosition.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/weapons/qenBattery.h"
#include "GameModel/ships/weapons/qenBatterySelection.h"
#include "GameModel/ships/weapons/qenCannonType.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "NetBase/rpc/Rpc.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/BaseKit/data/PackedBytes.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/support/ObjectManagerScope.h"

namespace Zez::Qen {
// A vessel at sea with nothing but its batteries.
class qenTestCombatantView : public qenCombatantView {
  IG_DECLARE_CLASS(qenTestCombatantView, qenCombatantView)

 public:
  igVec3f getPosition() const override { return {}; }
  bool isMobile() const override { return true; }
  float getDetectRange(qenZoneObject*) override { return 0.0f; }
};
IG_IMPLEMENT_CLASS(qenTestCombatantView, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestCombatantView)
}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace cannonTypesTest {

std::vector<std::string>& cannonSent() {
  static std::vector<std::string> sent;
  return sent;
}
void cannonCaptureSent(CConnection*, CPackedData& data) { cannonSent().emplace_back(data.data(), data.size()); }

class CannonTypes : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    savedRemote = GetRemoteGamePath();
    savedManager = qenCannonTypeManager::s_manager;
    InitRemotePath(dir.path().c_str());
  }
  void TearDown() override {
    InitRemotePath(savedRemote.c_str());
    qenCannonTypeManager::s_manager = savedManager;
    GameModelTest::TearDown();
  }
  void writeCannonTypes(const std::string& text) {
    std::filesystem::create_directories(dir.file("data/combat"));
    dir.write("data/combat/cannontypes.ini", text);
  }
  igSmartPointer<igRegistry> registry(const std::string& text) {
    igSmartPointer<igRegistry> r = createInsensitiveRegistry();
    EXPECT_TRUE(r->load(dir.write("cannons.ini", text).c_str()));
    return r;
  }
  // A manager holding types of these names, in order.
  static void manage(const std::vector<const char*>& names) {
    qenCannonTypeManager::init(nullptr);
    for (const char* name : names) {
      igSmartPointer<qenCannonType> type = qenCannonType::_instantiateRef();
      type->setName(name);
      qenCannonTypeManager::getInstance()->getTypes()->append(type.get());
    }
  }

  TempDir dir;
  std::string savedRemote;
  igSmartPointer<qenCannonTypeManager> savedManager;
};

// A view with one real battery per entry (gun style, loaded shot), a hold with rounds of every shot
// type, and rule parameters controlling the view. The shots are loaded through the battery's own
// loading rules, so a shot the battery could not take would show up as the free one.
class ShotTypeCheck : public CannonTypes {
 protected:
  struct Mount {
    qenEnums::GUNSTYLE style;
    qenCannonShotType* loaded;
  };
  void SetUp() override {
    CannonTypes::SetUp();
    savedMods = qenModManager::s_pInstance;
    qenModManager::s_pInstance = qenModManager::_instantiateRef();
    igSmartPointer<qenCannonShotTypeList> shots = qenCannonShotTypeList::_instantiateRef();
    qenModManager::getInstance()->setShotTypes(shots);
    round = shot(qenEnums::CANNON, 3);
    chain = shot(qenEnums::CANNON, 4);
    grape = shot(qenEnums::SWIVEL, 5);
    // Shot types are found by id as their place in the manager's list.
    for (int i = 0; i < 3; ++i) shots->append(shot(qenEnums::CANNON, static_cast<int8_t>(i)), true);
    for (qenCannonShotType* s : {round.get(), chain.get(), grape.get()}) {
      shots->append(s, true);
      igSmartPointer<qenInventoryUnit> unit = qenInventoryUnit::_instantiateRef();
      unit->setCargoType(s);
      hold->addItem(CContainerFlogHelper("test"), unit.get(), 20);
    }
    view = qenTestCombatantView::_instantiateRef();
    parameters = qenRuleParameters::_instantiateRef();
    parameters->setControlledObj(view);
  }
  void TearDown() override {
    parameters = nullptr;
    view = nullptr;
    qenModManager::s_pInstance = savedMods;
    CannonTypes::TearDown();
  }
  static igSmartPointer<qenCannonShotType> shot(qenEnums::GUNSTYLE style, int8_t id) {
    igSmartPointer<qenCannonShotType> made = qenCannonShotType::_instantiateRef();
    made->_gunStyle = style;
    made->setShotTypeId(id);
    return made;
  }
  void mount(const std::vector<Mount>& mounts) {
    for (const Mount& m : mounts) {
      igSmartPointer<qenCannonType> cannon = qenCannonType::_instantiateRef();
      cannon->_category = m.style == qenEnums::SWIVEL ? qenCannonType::Swivel : qenCannonType::Standard;
      cannon->setMagicShot(shot(m.style, -1));
      igSmartPointer<qenBatteryPosition> position = qenBatteryPosition::_instantiateRef();
      position->setGunstyle(m.style);
      position->_cannonType = cannon;
      igSmartPointer<qenBattery> battery = qenBattery::_instantiateRef();
      battery->setPosition(position);
      battery->init(hold, nullptr, nullptr);
      battery->setAmmoType(m.loaded, false);
      EXPECT_EQ(battery->getLoadedAmmoType(), m.loaded) << "the battery refused its shot";
      view->getBatteries()->append(battery, false);
    }
  }

  igSmartPointer<qenModManager> savedMods;
  igSmartPointer<qenContainer> hold = qenContainer::_instantiateRef();
  igSmartPointer<qenCannonShotType> round, chain, grape;
  igSmartPointer<qenTestCombatantView> view;
  igSmartPointer<qenRuleParameters> parameters;
};

TEST(CannonRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::string f = ":igFloatMetaField", i = ":igIntMetaField", s = ":igStringMetaField", e = ":igEnumMetaField",
                    b = ":igBoolMetaField", ref = ":igObjectRefMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenCannonShotType::getClassMetaSafe,
       "qenCannonShotType",
       "qenInventoryType",
       false,
       {"_shotTypeId:igCharMetaField",
        "_gunStyle" + e,
        "_aimTarget" + e,
        "_miniIcon" + s,
        "_animateCount" + i,
        "_hullDamageType" + s,
        "_sparDamageType" + s,
        "_sailDamageType" + s,
        "_missDamageType" + s,
        "_minArmorMult" + f,
        "_maxArmorMult" + f,
        "_minStructureMult" + f,
        "_maxStructureMult" + f,
        "_minMastMult" + f,
        "_maxMastMult" + f,
        "_minCrewMult" + f,
        "_maxCrewMult" + f,
        "_projectileSpeed" + f,
        "_lobMultiplier" + f,
        "_particleName" + s,
        "_particleImpactName" + s,
        "_reloadTimeMult" + f,
        "_minRangeMult" + f,
        "_midRangeMult" + f,
        "_maxRangeMult" + f,
        "_minRangeAttackMod" + i,
        "_midRangeAttackMod" + i,
        "_maxRangeAttackMod" + i,
        "_AIPower" + i}},
      {&qenCannonShotTypeList::getClassMetaSafe, "qenCannonShotTypeList", "qenSharedStupidObjectList", false, {}},
      {&qenCannonType::getClassMetaSafe,
       "qenCannonType",
       "igObject",
       false,
       {"_name" + s,
        "_shotWeight" + f,
        "_shotWeightKg" + f,
        "_maxYaw" + f,
        "_category" + e,
        "_recoilLength" + f,
        "_graphicsFilename" + s,
        "_muzzleFilename" + s,
        "_singleGunReload" + f,
        "_lastGunReload" + f,
        "_aimTime" + f,
        "_fireSound" + s,
        "_fireVolume" + f,
        "_hullPenetrateSize" + s,
        "_hullPenetrateVolume" + f,
        "_sparHitSize" + s,
        "_sparHitVolume" + f,
        "_missSize" + s,
        "_missVolume" + f,
        "_damage" + f,
        "_muzzleBlastScale" + f,
        "_smokeEffect" + s,
        "_magicShotType" + s,
        "_magicShot" + ref,
        "_minRangeM" + i,
        "_midRangeM" + i,
        "_maxRangeM" + i,
        "_minRangeAttackMod" + i,
        "_midRangeAttackMod" + i,
        "_maxRangeAttackMod" + i,
        "_trackingAttackMod" + i,
        "_penetrationType" + ref,
        "_penetrationFlags:igUnsignedIntMetaField",
        "_targetResistFloor" + f,
        "_targetResistCeiling" + f,
        "_minRangeResistPenetration" + f,
        "_midRangeResistPenetration" + f,
        "_maxRangeResistPenetration" + f}},
      {&qenCannonTypeList::getClassMetaSafe, "qenCannonTypeList", "igObjectList", false, {}},
      {&qenCannonTypeManager::getClassMetaSafe, "qenCannonTypeManager", "igObject", false, {"_types" + ref}},
      {&qenCannonNugget::getClassMetaSafe, "qenCannonNugget", "qenNugget", false, {"_types" + ref}},
      {&qenBatterySelection::getClassMetaSafe,
       "qenBatterySelection",
       "igObject",
       false,
       {"_selectedBatteries:igUnsignedIntMetaField", "_showSyslogs" + b}},
      {&qenBatteryPosition::getClassMetaSafe,
       "qenBatteryPosition",
       "igObject",
       false,
       {"_position:igUnsignedCharMetaField", "_displayName" + s, "_gunPath" + s, "_light" + s, "_gunScale" + f,
        "_arc" + e, "_gunstyle" + e, "_maxFiringYaw" + f, "_cannonTypeName" + s, "_cannonType" + ref,
        "_maxCannonCount:igUnsignedCharMetaField", "_deck" + e}},
      {&qenBatteryPositionList::getClassMetaSafe, "qenBatteryPositionList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
  EXPECT_FALSE(qenCannonTypeManager::getClassMetaSafe()->getMetaField("_types")->isPersistent());
  EXPECT_TRUE(qenCannonNugget::getClassMetaSafe()->getMetaField("_types")->isPersistent());
  EXPECT_FALSE(qenBattery::getClassMetaSafe()->getMetaField("_position")->isPersistent());
  EXPECT_FALSE(qenInventoryType::getClassMetaSafe()->getMetaField("_replacementType")->isPersistent());
}

TEST(CannonRegistration, DefaultsOfTheTypesAndTheirMounts) {
  libGameModel_arkRegister();
  igSmartPointer<qenCannonType> cannon = qenCannonType::_instantiateRef();
  EXPECT_EQ(cannon->getCategory(), qenCannonType::Standard);
  EXPECT_EQ(cannon->getGunStyle(), qenEnums::CANNON);
  EXPECT_FLOAT_EQ(cannon->getRecoilLength(), 200.0f);
  EXPECT_FLOAT_EQ(cannon->getSingleGunReload() + cannon->getLastGunReload() + cannon->getAimTime(), 30.0f);
  EXPECT_STREQ(cannon->getFireSound(), "CannonMedium");
  EXPECT_STREQ(cannon->getHullPenetrateSize(), "Medium");
  EXPECT_STREQ(cannon->getMissSize(), "Small");
  EXPECT_STREQ(cannon->getSmokeEffect(), "SmokeMedium");
  EXPECT_EQ(cannon->getMidRangeM(), 250);
  EXPECT_EQ(cannon->getMaxRangeM(), 500);
  EXPECT_FLOAT_EQ(cannon->getTargetResistCeiling(), 1.0f);
  ASSERT_NE(cannon->getPenetrationType(), nullptr);
  EXPECT_EQ(cannon->getMagicShot(), nullptr);

  igSmartPointer<qenCannonShotType> shot = qenCannonShotType::_instantiateRef();
  EXPECT_EQ(shot->getShotTypeId(), -1);
  EXPECT_EQ(shot->getGunStyle(), qenEnums::CANNON);
  EXPECT_EQ(shot->getAimTarget(), qenEnums::AIM_HULL);
  EXPECT_STREQ(shot->getHullDamageType(), "Round");
  EXPECT_STREQ(shot->getParticleName(), "CannonTrail");
  EXPECT_FLOAT_EQ(shot->getProjectileSpeed(), 30000.0f);
  EXPECT_FLOAT_EQ(shot->getLobMultiplier(), 5.0f);
  EXPECT_EQ(shot->getAnimateCount(), 1);
  EXPECT_EQ(shot->getUseType(), qenInventoryType::InventoryUse);
  // Three inherited fields carry the defaults of ammunition; a plain item keeps none.
  EXPECT_STREQ(shot->_keyTable, "outfitting");
  EXPECT_STREQ(shot->_useNameKey, "ammo_equip_action");
  EXPECT_STREQ(shot->_UIFilter, "filter_outfitting");
  igSmartPointer<qenInventoryType> item = qenInventoryType::_instantiateRef();
  EXPECT_EQ(item->_keyTable.c_str(), nullptr);
  EXPECT_EQ(item->getUseType(), qenInventoryType::InventoryEquip);
  EXPECT_EQ(item->getCategory(), qenEnums::CARGO);
  EXPECT_EQ(item->_priceGold, 1);
  EXPECT_EQ(item->_maxPerStack, 500);
  EXPECT_STREQ(item->_icon, "icon_signal_p");
  EXPECT_EQ(item->getLevel(), 1);
  EXPECT_EQ(item->_career, qenEnums::CAREER_UNKNOWN);
  EXPECT_EQ(item->_cooldownCategoryIndex, -1);
  EXPECT_EQ(item->_addToToolbar, qenEnums::ACTOR_NONE);

  igSmartPointer<qenBatteryPosition> position = qenBatteryPosition::_instantiateRef();
  EXPECT_FLOAT_EQ(position->getGunScale(), 1.0f);
  EXPECT_EQ(position->getArc(), qenEnums::PORT);
  EXPECT_EQ(position->getGunstyle(), qenEnums::CANNON);
  EXPECT_FLOAT_EQ(position->getMaxFiringYaw(), 10.0f);
  EXPECT_EQ(position->getDeck(), qenEnums::TOPDECK);
  EXPECT_STREQ(position->getCannonTypeName(), "");
}

TEST_F(CannonTypes, EachSectionBecomesATypeWithItsCategoryWeightAndPenetrations) {
  writeCannonTypes(
      "[Swivel]\ncategory = Swivel\nshotWeight = 22\n"
      "[Carronade]\ncategory = Short\npenetrationType = Armor,Crew\nmaxRangeM = 300\n"
      "[Long9]\ncategory = Long\npenetrationType = armor\n"
      "[Plain]\npenetrationType = Armor,Armor\nmagicShotType = Grape\n"
      "[Mixed]\npenetrationType =  Sails , Structure \n");
  igSmartPointer<qenCannonNugget> nugget = qenCannonNugget::_instantiateRef();
  ASSERT_TRUE(nugget->buildNuggetFromXML(nullptr)) << log.dump();
  EXPECT_TRUE(log.contains("Read 5 cannon types")) << log.dump();
  ASSERT_TRUE(nugget->initFromNugget(nullptr));
  qenCannonTypeManager* manager = qenCannonTypeManager::getInstance();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->getCount(), 5);

  const struct {
    const char* name;
    qenEnums::GUNSTYLE style;
    uint32_t flags;
  } cases[] = {
      {"Swivel", qenEnums::SWIVEL, 0x0}, {"Carronade", qenEnums::CANNON, 0xA}, {"Long9", qenEnums::CANNON, 0x2},
      {"Plain", qenEnums::CANNON, 0x2},  {"Mixed", qenEnums::CANNON, 0x5},
  };
  for (int32_t n = 0; n < 5; ++n) {
    SCOPED_TRACE(cases[n].name);
    qenCannonType* type = manager->getType(n);
    EXPECT_STREQ(type->getName(), cases[n].name);
    EXPECT_EQ(type->getGunStyle(), cases[n].style);
    EXPECT_EQ(type->getPenetrationFlags(), cases[n].flags);
    for (int t = 0; t < qenCannonType::PenetrationType_COUNT; ++t)
      EXPECT_EQ(type->penetratesType(static_cast<qenCannonType::PenetrationType>(t)), ((cases[n].flags >> t) & 1) != 0);
  }
  qenCannonType* swivel = manager->getType(0);
  EXPECT_NEAR(swivel->getShotWeightKg(), 10.0f, 1e-5f);
  EXPECT_EQ(swivel->getShotWeightKg(), 22.0f / 2.2f);
  EXPECT_EQ(manager->getType(1)->getMaxRangeM(), 300);
  EXPECT_EQ(manager->getType(3)->getPenetrationType()->getCount(), 2);
  EXPECT_STREQ(manager->getType(4)->getPenetrationType()->get(0), "Sails");
  // No shot type of that name exists: no free ammunition.
  EXPECT_EQ(manager->getType(3)->getMagicShot(), nullptr);

  nugget->cleanup();
  EXPECT_EQ(qenCannonTypeManager::getInstance(), nullptr);
}

TEST_F(CannonTypes, AnUnknownPenetrationNameDropsOnlyItsTypeWithTwoLines) {
  writeCannonTypes("[Good]\npenetrationType = Crew\n[Bad]\npenetrationType = Armor,Plank\n[Also]\n");
  igSmartPointer<qenCannonNugget> nugget = qenCannonNugget::_instantiateRef();
  ASSERT_TRUE(nugget->buildNuggetFromXML(nullptr));
  ASSERT_EQ(nugget->getTypes()->getCount(), 2);
  EXPECT_STREQ(nugget->getTypes()->get(1)->getName(), "Also");
  EXPECT_TRUE(log.contains("Unknown cannon penetration type: Plank")) << log.dump();
  EXPECT_TRUE(log.contains("Unable to read cannon type Bad"));
  EXPECT_TRUE(log.contains("Read 2 cannon types"));
  EXPECT_EQ(log.count(LogSevAssert) + log.count(LogSevError), 2);
}

TEST_F(CannonTypes, AMissingOrEmptyFileFailsTheNuggetAndBogusKeysAreReported) {
  igSmartPointer<qenCannonNugget> nugget = qenCannonNugget::_instantiateRef();
  EXPECT_FALSE(nugget->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(log.contains("Unable to load data\\combat\\cannontypes.ini")) << log.dump();
  EXPECT_EQ(log.count(LogSevFatal), 1);
  writeCannonTypes("; no types\n");
  EXPECT_FALSE(nugget->buildNuggetFromXML(nullptr));
  EXPECT_TRUE(log.contains("No cannon types found in file: data\\combat\\cannontypes.ini"));

  igSmartPointer<igRegistry> file = registry("[Odd]\ncategory = Huge\nrange = 4\n");
  igSmartPointer<qenCannonType> type = qenCannonType::_instantiateRef();
  EXPECT_TRUE(type->init(file, 0));
  EXPECT_EQ(type->getCategory(), qenCannonType::Standard);
  EXPECT_TRUE(log.contains("Invalid enum value on field _category reading object from registry: Huge")) << log.dump();
  EXPECT_TRUE(log.contains("readObjectFromRegistry found a bogus field entry named range under section Odd in file " +
                           std::string(getRegFileName(file))));
}

TEST_F(CannonTypes, TheManagerFindsByNameIgnoringCaseAndRefusesIndexesOutsideItsList) {
  EXPECT_EQ(qenCannonTypeManager::getInstance(), nullptr);
  manage({"Long12", "long12", "Short6"});
  qenCannonTypeManager* manager = qenCannonTypeManager::getInstance();
  EXPECT_EQ(manager->findTypeByName("LONG12"), manager->getType(0));
  EXPECT_EQ(manager->findTypeByName("short6"), manager->getType(2));
  EXPECT_EQ(manager->findTypeByName("Short"), nullptr);
  EXPECT_EQ(manager->findTypeByName(nullptr), nullptr);
  EXPECT_EQ(manager->getType(3), nullptr);
  EXPECT_EQ(manager->getType(-1), nullptr);
  EXPECT_EQ(log.count(LogSevAssert), 2);
  // A new manager replaces the old one, empty.
  qenCannonTypeManager::init(nullptr);
  EXPECT_NE(qenCannonTypeManager::getInstance(), manager);
  EXPECT_EQ(qenCannonTypeManager::getInstance()->getCount(), 0);
  EXPECT_EQ(qenCannonTypeManager::getInstance()->getType(0), nullptr);
}

TEST_F(CannonTypes, FreeAmmunitionIsFoundOnlyOnceShotTypesAreSharedObjects) {
  addClass(90, qenCannonShotType::getClassMetaSafe());
  igSmartPointer<qenCannonShotType> grape = qenCannonShotType::_instantiateRef();
  grape->setName("Grape");
  ASSERT_EQ(grape->addToDatabase(-1), ErrorCode::None);
  EXPECT_EQ(qenCannonShotType::findTypeByName("Grape"), grape.get());
  EXPECT_EQ(qenCannonShotType::findTypeById(qenNamedStatic::getLocalIdFromName("Grape")), grape.get());
  EXPECT_EQ(qenCannonShotType::findTypeByName("Chain"), nullptr);

  manage({"Swivel", "Long"});
  qenCannonTypeManager* manager = qenCannonTypeManager::getInstance();
  manager->getType(0)->_magicShotType = "Grape";
  manager->getType(1)->_magicShotType = "Chain";
  manager->getType(1)->setMagicShot(grape);  // replaced even when the name finds nothing

  {
    ObjectManagerScope noObjects(nullptr);
    manager->initShot();
  }
  EXPECT_EQ(manager->getType(0)->getMagicShot(), nullptr);
  EXPECT_EQ(manager->getType(1)->getMagicShot(), grape.get());

  manager->initShot();
  EXPECT_EQ(manager->getType(0)->getMagicShot(), grape.get());
  EXPECT_EQ(manager->getType(1)->getMagicShot(), nullptr);
}

TEST_F(CannonTypes, ABatteryPositionBindsItsCannonTypeOrTheManagersFirst) {
  manage({"Long12", "Short6"});
  const struct {
    const char* name;
    int expected;  // index in the manager
    bool error;
  } cases[] = {{"short6", 1, false}, {"Shrot6", 0, true}, {"", 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture::lines().clear();
    igSmartPointer<qenBatteryPosition> position = qenBatteryPosition::_instantiateRef();
    position->_cannonTypeName = c.name;
    position->init(nullptr);
    EXPECT_EQ(position->getCannonType(), qenCannonTypeManager::getInstance()->getType(c.expected));
    EXPECT_EQ(log.count(LogSevError), c.error ? 1 : 0);
    if (c.error) {
      EXPECT_TRUE(log.contains(std::string("Unable to find cannon type ") + c.name + " for battery"));
    }
  }
  // With no type to fall back on the position has none, and says so.
  manage({});
  LogCapture::lines().clear();
  igSmartPointer<qenBatteryPosition> position = qenBatteryPosition::_instantiateRef();
  position->_cannonTypeName = "Long12";
  position->init(nullptr);
  EXPECT_EQ(position->getCannonType(), nullptr);
  EXPECT_EQ(log.count(LogSevError), 1);
  EXPECT_EQ(log.count(LogSevAssert), 1);
}

TEST(BatteryPositions, EachArcFacesItsWayInTheShipFrameAndItsRightIsFacingCrossUp) {
  using namespace qenEnums;
  const struct {
    FIRING_ARC arc;
    igVec3f facing, right;
  } cases[] = {
      {PORT, {1, 0, 0}, {0, 0, 1}}, {STARBOARD, {-1, 0, 0}, {0, 0, -1}}, {FORE, {0, 0, 1}, {-1, 0, 0}},
      {AFT, {0, 0, -1}, {1, 0, 0}}, {NO_ARC, {0, 1, 0}, {0, 1, 0}},      {FIRING_ARC_MAX, {0, 1, 0}, {0, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arc);
    const igVec3f facing = qenBatteryPosition::getFiringArcFacing3(c.arc);
    const igVec3f right = qenBatteryPosition::getFiringArcRight3(c.arc);
    EXPECT_EQ(facing, c.facing);
    EXPECT_EQ(right, c.right);
    if (c.arc >= PORT && c.arc <= AFT) {
      const igVec3f up{0, 1, 0};
      const igVec3f cross{facing.y * up.z - facing.z * up.y, facing.z * up.x - facing.x * up.z,
                          facing.x * up.y - facing.y * up.x};
      EXPECT_EQ(cross, right);
    }
  }
}

TEST_F(ShotTypeCheck, TheLoadingCheckRunsOverSelectedBatteriesOfTheShotsGunStyle) {
  mount({{qenEnums::CANNON, round.get()},
         {qenEnums::CANNON, nullptr},
         {qenEnums::SWIVEL, grape.get()},
         {qenEnums::CANNON, round.get()}});
  const struct {
    const char* what;
    qenCannonShotType* shot;
    uint32_t selected;
    Error expected;
  } cases[] = {
      {"nothing selected", round.get(), 0x0, ErrorCode::AmmoInvalidBattery},
      {"swivel shot, cannon batteries", grape.get(), 0x3, ErrorCode::AmmoInvalidBattery},
      {"loaded everywhere it fits", round.get(), 0x9, ErrorCode::Active},
      {"loaded, the swivel aside", round.get(), 0xD, ErrorCode::Active},
      {"one battery holds the free shot", round.get(), 0xB, ErrorCode::None},
      {"another shot loaded", chain.get(), 0x1, ErrorCode::None},
      {"swivel loaded", grape.get(), 0x4, ErrorCode::Active},
      {"battery beyond the list", round.get(), 0x10, ErrorCode::AmmoInvalidBattery},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    parameters->getBatterySelection()->setSelectedBatteries(c.selected);
    EXPECT_EQ(c.shot->checkUse(parameters, nullptr, nullptr, nullptr), c.expected);
    EXPECT_EQ(c.shot->canUse(nullptr, parameters), c.expected);
  }
}

TEST_F(ShotTypeCheck, OutsideNormalPlayOnlyTheItemCheckCountsSoAPassingShotIsActive) {
  mount({{qenEnums::CANNON, nullptr}});
  const struct {
    REQ_CONTEXT context;
    uint32_t selected;
    Error round, grape;  // a cannon shot and a swivel shot
  } cases[] = {
      {NORMAL_CONTEXT, 0x0, ErrorCode::AmmoInvalidBattery, ErrorCode::AmmoInvalidBattery},
      {NORMAL_CONTEXT, 0x1, ErrorCode::None, ErrorCode::AmmoInvalidBattery},
      {SHOP_CONTEXT, 0x0, ErrorCode::Active, ErrorCode::Active},
      {HELPDOC_CONTEXT, 0x1, ErrorCode::Active, ErrorCode::Active},
      {AUTO_EQUIP_CONTEXT, 0x0, ErrorCode::Active, ErrorCode::Active},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context);
    parameters->setReqContext(c.context);
    parameters->getBatterySelection()->setSelectedBatteries(c.selected);
    EXPECT_EQ(round->checkUse(parameters, nullptr, nullptr, nullptr), c.round);
    EXPECT_EQ(grape->checkUse(parameters, nullptr, nullptr, nullptr), c.grape);
  }
}

TEST_F(ShotTypeCheck, AFailedLoadingCheckAddsItsDescriptionAndAFalseFlag) {
  igSmartPointer<qenStringKeyDescList> texts = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<igBoolList> met = igBoolList::_instantiateRef();
  EXPECT_EQ(round->checkUse(parameters, nullptr, texts, met), ErrorCode::AmmoInvalidBattery);
  ASSERT_EQ(texts->getCount(), 1);
  EXPECT_STREQ(texts->get(0)->getFormat(), "requirements^checkammo_AmmoInvalidBattery");
  ASSERT_EQ(met->getCount(), 1);
  EXPECT_EQ(met->get(0), 0);

  // Without a vessel under control there is no combatant; the inventory check fails first for a
  // unit outside any container, and keeps its own error.
  igSmartPointer<qenRuleParameters> ashore = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(round->checkUse(ashore, nullptr, texts, met), ErrorCode::NoCombatant);
  EXPECT_STREQ(texts->get(1)->getFormat(), "requirements^checkammo_NoCombatant");
  igSmartPointer<qenInventoryUnit> loose = qenInventoryUnit::_instantiateRef();
  EXPECT_EQ(round->checkUse(ashore, loose, texts, met), ErrorCode::ContainerNotOwned);
  EXPECT_EQ(texts->getCount(), 3);
  EXPECT_EQ(met->getCount(), 3);
}

TEST_F(ShotTypeCheck, UsingAShotSendsTheSelectionMaskAndItsIdWithoutAnObject) {
  mount({{qenEnums::CANNON, nullptr}, {qenEnums::SWIVEL, nullptr}, {qenEnums::CANNON, chain.get()}});
  cannonSent().clear();
  CRpcMgr::Cleanup();
  CRpcMgr::GetInstance();
  CRpcMgr::RegisterSendMessage(&cannonCaptureSent);
  EXPECT_NE(SetBatteryAmmoSO, nullptr);

  parameters->getBatterySelection()->setSelectedBatteries(0x5);
  EXPECT_EQ(round->use(nullptr, parameters), static_cast<int>(ErrorCode::None));
  ASSERT_EQ(cannonSent().size(), 1u);
  // Kind 0, header 1, the function id, the mask as 32 bits and the shot's byte.
  EXPECT_EQ(hexOf(cannonSent()[0].data(), cannonSent()[0].size()), "00 01 DD B4 A3 1C 05 00 00 00 03");

  // A refused use sends nothing and answers the error.
  EXPECT_EQ(chain->use(nullptr, parameters), static_cast<int>(ErrorCode::None));  // battery 0 lacks it
  parameters->getBatterySelection()->setSelectedBatteries(0x4);
  EXPECT_EQ(chain->use(nullptr, parameters), static_cast<int>(ErrorCode::Active));
  EXPECT_EQ(grape->use(nullptr, parameters), static_cast<int>(ErrorCode::AmmoInvalidBattery));
  EXPECT_EQ(cannonSent().size(), 2u);
  EXPECT_EQ(hexOf(cannonSent()[1].data(), cannonSent()[1].size()), "00 01 DD B4 A3 1C 05 00 00 00 04");

  CRpcMgr::RegisterSendMessage(nullptr);
  CRpcMgr::Cleanup();
  cannonSent().clear();
}

TEST(GameModelCalls, TheAmmunitionCallIsRegisteredAsItsTableSays) {
  CRpcMgr::Cleanup();
  CRpc* rpc = CRpcMgr::GetInstance()->FindRpc(0x1CA3B4DDu);
  ASSERT_NE(rpc, nullptr);
  EXPECT_EQ(CRpcMgr::GetInstance()->FindRpc("SetBatteryAmmo"), rpc);
  auto* call = dynamic_cast<CGeneratedRpc*>(rpc);
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->GetProcessType(), 20);
  EXPECT_FALSE(call->isInternal());
  EXPECT_FALSE(call->isClientBound());
  EXPECT_STREQ(call->GetSignature(), "int32, int8");
  EXPECT_STREQ(call->GetPrivilege(), "Normal");
  CRpcMgr::Cleanup();
}

}  // namespace cannonTypesTest
