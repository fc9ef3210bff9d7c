// A ship's constants: the combat block read from a type file and its guarded queries, and the
// per-ship bundle: its replicated fields, the motion block in use, the deed-modified copy of the
// type, the static values shared by the type, repair integrity and insurance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/ships/constants/ShipTypeFiles.h"

using namespace Zez;
using namespace Zez::Qen;

namespace myCombatantConstantsTest {

class CombatantConstants : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    libGameModel_arkRegister();
    addClass(70, qenDynamicMotionConstants::getClassMetaSafe());
    addClass(71, qenDynamicCombatConstants::getClassMetaSafe());
    bundleClass = addClass(72, qenMyCombatantConstants::getClassMetaSafe());
  }
  void TearDown() override {
    qenCombatant::cleanupShipData();
    qenEconomyConfig::cleanup();
    GameModelTest::TearDown();
  }
  igSmartPointer<igRegistry> registry(const std::string& text) {
    igSmartPointer<igRegistry> r = createInsensitiveRegistry();
    EXPECT_TRUE(r->load(dir.write("one.ini", text).c_str()));
    return r;
  }
  // A type whose zone and sailing-map blocks tell apart by detection range.
  igSmartPointer<qenShipTypeConstants> shipType(const char* name) {
    igSmartPointer<qenShipTypeConstants> type = qenShipTypeConstants::_instantiateRef();
    type->setName(name);
    type->getDynamicMotionConstants()->_detectionRange = 500.0f;
    type->getDynamicSailingMapMotionConstants()->_detectionRange = 90.0f;
    type->getDynamicCombatConstants()->_maxCrew = 120;
    type->getStaticConstants()->_shipTypeFriendlyName = name;
    return type;
  }
  static bool updateDirty(const qenSharedObject* object) { return object->getFlag(SO_UpdateDirty); }
  static void clean(qenSharedObject* object) {
    object->setFlag(SO_UpdateDirty, false);
    object->setFlag(SO_DBDirty, false);
  }
  static bool logged(LogItemSeverityLevel severity, const std::string& text) {
    for (const CapturedLine& line : LogCapture::lines()) {
      if (line.severity == severity && line.text == text) return true;
    }
    return false;
  }

  TempDir dir;
  qenSharedMeta* bundleClass = nullptr;
};

TEST_F(CombatantConstants, TheBundleReplicatesEveryFieldButTheMotionBlockInUse) {
  // Ship types are not shared objects and never travel: a replica finds its type by name.
  EXPECT_EQ(replicatedFieldsOf(bundleClass),
            (std::vector<std::string>{"_myZoneConsts 1 1 1", "_mySailingMapConsts 1 1 1", "_combatConsts 1 1 1",
                                      "_name 1 1 1", "_deedName 1 1 1", "_isSailingMap 1 1 1"}));
  igSmartPointer<qenMyCombatantConstants> bundle = qenMyCombatantConstants::_instantiateRef();
  EXPECT_NE(bundle->getMyZoneConsts(), nullptr);
  EXPECT_NE(bundle->getMySailingMapConsts(), nullptr);
  EXPECT_NE(bundle->getCombatConsts(), nullptr);
  EXPECT_EQ(bundle->getMotionConsts(), nullptr);
  EXPECT_STREQ(bundle->getDeedName(), "");
  EXPECT_STREQ(bundle->getShipTypeFriendlyName(), "");
}

TEST_F(CombatantConstants, TheCombatBlockSetsItsFactorsBeforeReadingAndNamesTheArrayThatFails) {
  igSmartPointer<qenDynamicCombatConstants> combat = qenDynamicCombatConstants::_instantiateRef();
  EXPECT_EQ(combat->getDamageNationMult(qenEnums::SPAIN), 0.0f);  // never read: the engine's zeros
  ASSERT_TRUE(combat->initFromRegistry(
      registry(shipTypeFile({"[Combat]", "damageNationMults = 2 2 2", "attackMod = 3"})).get(), "Combat"))
      << log.dump();
  EXPECT_EQ(combat->getDamageNationMult(qenEnums::ENGLAND), 2.0f);
  EXPECT_EQ(combat->getDamageNationMult(qenEnums::NATION_NONE), 1.0f);
  EXPECT_EQ(combat->getAccuracyAimMod(qenEnums::AIM_SAILS), 0.0f);
  EXPECT_EQ(combat->getAreaReceiveDamageMult(qenEnums::DAMAGE_AREA_CREW), 1.0f);
  EXPECT_EQ(combat->getRepairTime(qenEnums::REPAIR_REST), 60.0f);
  EXPECT_EQ(combat->getAttackMod(), 3);
  EXPECT_EQ(combat->getCargoCapacity(), 200.0f);

  const struct {
    const char* key;
    const char* message;
  } arrays[] = {
      {"repairTime_REPAIR_REST", "couldn't init dynamic ship constants because of repair time"},
      {"maxIntegrity_DAMAGE_AREA_MAST_MIZZENMAST", "couldn't init dynamic ship constants because of _maxIntegrity"},
      {"damageReduction_DAMAGE_AREA_HULL_BOW", "couldn't init dynamic ship constants because of _damageReduction"},
      {"minAbsorbPercent_DAMAGE_AREA_HULL_PORT", "couldn't init dynamic ship constants because of _minAbsorbPercenty"},
  };
  for (const auto& a : arrays) {
    std::string text = shipTypeFile({});
    const size_t at = text.find(a.key);
    text.erase(at, text.find('\n', at) + 1 - at);
    LogCapture::lines().clear();
    EXPECT_FALSE(combat->initFromRegistry(registry(text).get(), "Combat")) << a.key;
    EXPECT_TRUE(logged(LogSevError, a.message)) << log.dump();
  }
  LogCapture::lines().clear();
  EXPECT_FALSE(combat->initFromRegistry(registry("[Combat]\n").get(), "Combat"));
  EXPECT_TRUE(logged(LogSevError, "Ship init failed to find the dynamic arrays section"));
  EXPECT_FALSE(combat->initFromRegistry(registry("[Other]\n").get(), "Combat"));
  EXPECT_TRUE(logged(LogSevFatal, "qenDynamicCombatConstants::initFromRegistry failed to init Combat"));
}

TEST_F(CombatantConstants, GuardedQueriesAnswerTheirFallbacksOutsideTheArrays) {
  igSmartPointer<qenDynamicCombatConstants> combat = qenDynamicCombatConstants::_instantiateRef();
  for (float& v : combat->_damageAimMults) v = 7.0f;
  for (float& v : combat->_maxIntegrity) v = 7.0f;
  const auto A = [](int v) { return static_cast<qenEnums::AIM_TARGET>(v); };
  const auto D = [](int v) { return static_cast<qenEnums::DamageArea>(v); };
  const struct {
    const char* what;
    float got;
    float expected;
    const char* message;  // assert-level, or none
  } cases[] = {
      {"aim -1", combat->getDamageAimMult(A(-1)), 1.0f,
       "Invalid taraget type in qenDynamicCombatConstants::getDamageAimMult())"},
      {"aim 2", combat->getDamageAimMult(A(2)), 7.0f, nullptr},
      {"accuracy max", combat->getAccuracyAimMod(A(3)), 0.0f,
       "Invalid target type in qenDynamicCombatConstants::getAccuracyAimMult())"},
      {"area 27", combat->getAreaReceiveDamageMult(D(27)), 0.0f,
       "Invalid damage type in qenDynamicCombatConstants::getAreaReceiveDamageMult())"},
      {"type 8", combat->getTypeReceiveDamageMult(static_cast<qenEnums::DAMAGE_TYPE>(8)), 0.0f,
       "Invalid damage type in qenDynamicCombatConstants::getTypeReceiveDamageMult())"},
      {"archetype -1", combat->getDamageArchetypeMult(qenEnums::ARCH_UNKNOWN), 1.0f,
       "Invalid archetype type in qenDynamicCombatConstants::getDamageArchetypeMult())"},
      {"receive archetype 4", combat->getArchetypeReceiveDamageMult(qenEnums::ARCH_MAX), 1.0f,
       "Invalid archetype type in qenDynamicCombatConstants::getArchetypeReceiveDamageMult())"},
      {"nation last", combat->getDamageNationMult(qenEnums::LAST_NATION), 1.0f, nullptr},
      {"receive nation -1", combat->getNationReceiveDamageMult(qenEnums::UNKNOWN_NATION), 1.0f, nullptr},
      {"aggro nation last", combat->getNationAggroMult(qenEnums::LAST_NATION), 1.0f, nullptr},
      {"integrity 8", combat->getMaxIntegrity(D(8)), 7.0f, nullptr},
      {"integrity 9", combat->getMaxIntegrity(D(9)), 0.0f,
       "Invalid damage area in qenDynamicCombatConstants::getMaxIntegrity()"},
      {"reduction 4", combat->getDamageReduction(D(4)), 0.0f,
       "Invalid damage area in qenDynamicCombatConstants::getDamageReduction()"},
      {"absorb -1", combat->getMinAbsorbPercent(D(-1)), 0.0f,
       "Invalid damage area in qenDynamicCombatConstants::getMinAbsorbPercent()"},
      {"repair time 2", combat->getRepairTime(qenEnums::REPAIR_MAX), 0.0f,
       "Invalid repair mode in qenDynamicCombatConstants::getRepairTime()"},
  };
  int messages = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(c.got, c.expected) << c.what;
    if (c.message != nullptr) {
      ++messages;
      EXPECT_TRUE(logged(LogSevAssert, c.message)) << c.what;
    }
  }
  EXPECT_EQ(log.count(LogSevAssert), messages) << log.dump();
}

TEST_F(CombatantConstants, DefenceModifiersFollowTheAreaAndAreLoggedOnEveryCall) {
  igSmartPointer<qenDynamicCombatConstants> combat = qenDynamicCombatConstants::_instantiateRef();
  combat->_defenseModSide = 1;
  combat->_defenseModBow = 2;
  combat->_defenseModStern = 3;
  combat->_defenseModSails = 4;
  combat->_defenseModCrew = 5;
  const struct {
    qenEnums::DamageArea area;
    int32_t value;
  } cases[] = {{qenEnums::DAMAGE_AREA_HULL_PORT, 1},     {qenEnums::DAMAGE_AREA_HULL_STARBOARD, 1},
               {qenEnums::DAMAGE_AREA_HULL_BOW, 2},      {qenEnums::DAMAGE_AREA_HULL_STERN, 3},
               {qenEnums::DAMAGE_AREA_MAST_BOWSPRIT, 4}, {qenEnums::DAMAGE_AREA_MAST_MIZZENMAST, 4},
               {qenEnums::DAMAGE_AREA_UNKNOWN_MAST, 4},  {qenEnums::DAMAGE_AREA_CREW, 5},
               {qenEnums::DAMAGE_AREA_STRUCTURE, 0}};
  for (const auto& c : cases) {
    LogCapture::lines().clear();
    EXPECT_EQ(combat->getDefenseMod(c.area), c.value) << c.area;
    EXPECT_TRUE(logged(LogSevInfo, "Defense Mod: " + std::to_string(c.value)));
  }
  EXPECT_TRUE(logged(LogSevError, "Trying to get a defense value for an invalid target - DAMAGE_AREA_STRUCTURE."));
}

TEST_F(CombatantConstants, IntegritySumsAndResetStopAtTheMarker) {
  igSmartPointer<qenDynamicCombatConstants> combat = qenDynamicCombatConstants::_instantiateRef();
  const float integrity[9] = {100, 100, 50, 50, 300, 10, 20, 30, 40};
  for (int i = 0; i < 9; ++i) combat->_maxIntegrity[i] = integrity[i];
  combat->_shipMissionXpMult = 4.0f;
  combat->_dummyLastVariable = true;
  EXPECT_EQ(combat->getMaxHullIntegrity(), 600.0f);
  EXPECT_EQ(combat->getMaxSailIntegrity(), 100.0f);

  igSmartPointer<qenDynamicCombatConstants> copy = qenDynamicCombatConstants::_instantiateRef();
  copy->reset(combat.get());
  EXPECT_EQ(copy->getMaxHullIntegrity(), 600.0f);
  EXPECT_EQ(copy->getShipMissionXpMult(), 4.0f);
  EXPECT_FALSE(copy->_dummyLastVariable);
  copy->reset(nullptr);
  EXPECT_EQ(copy->getShipMissionXpMult(), 4.0f);
}

TEST_F(CombatantConstants, TheMotionBlockInUseFollowsTheSailingMapAndMarksOnlyOnChange) {
  igSmartPointer<qenShipTypeConstants> type = shipType("Sloop");
  igSmartPointer<qenMyCombatantConstants> bundle = qenMyCombatantConstants::_instantiateRef();
  bundle->init(type.get(), "SloopDeed", "", true);
  EXPECT_EQ(bundle->getMotionConsts(), bundle->getMySailingMapConsts());
  EXPECT_EQ(bundle->getDetectionRange(), 90.0f);
  EXPECT_EQ(bundle->getMaxCrew(), 120);
  EXPECT_STREQ(bundle->getName(), "Sloop");
  EXPECT_STREQ(bundle->getDeedName(), "SloopDeed");
  // The bundle's own blocks are copies; the type keeps its values.
  EXPECT_NE(bundle->getCombatConsts(), type->getDynamicCombatConstants());
  EXPECT_TRUE(updateDirty(bundle->getMyZoneConsts()));
  EXPECT_TRUE(updateDirty(bundle->getMySailingMapConsts()));
  EXPECT_FALSE(updateDirty(bundle->getCombatConsts()));

  clean(bundle.get());
  bundle->setIsSailingMap(true);
  EXPECT_FALSE(updateDirty(bundle.get()));
  bundle->setIsSailingMap(false);
  EXPECT_TRUE(updateDirty(bundle.get()));
  EXPECT_EQ(bundle->getDetectionRange(), 500.0f);
  EXPECT_EQ(bundle->getMotionConsts(), bundle->getMyZoneConsts());

  // A received bundle derives its block in use and finds its type by name.
  igSmartPointer<qenShipTypeConstantsList> list = qenShipTypeConstantsList::_instantiateRef();
  list->append(type.get());
  qenCombatant::setConstantsList(list.get());
  igSmartPointer<qenMyCombatantConstants> replica = qenMyCombatantConstants::_instantiateRef();
  replica->_name = "SLOOP";
  replica->_isSailingMap = true;
  replica->postCreate();
  EXPECT_EQ(replica->getShipConstants(), type.get());
  EXPECT_EQ(replica->getMotionConsts(), replica->getMySailingMapConsts());
  EXPECT_EQ(replica->getModifiedShipConstants(), nullptr);
  replica->_isSailingMap = false;
  replica->postUpdate();
  EXPECT_EQ(replica->getMotionConsts(), replica->getMyZoneConsts());
}

TEST_F(CombatantConstants, ADeedsModifierTextMakesACopyOfTheTypeSharingItsStaticBlock) {
  igSmartPointer<qenShipTypeConstants> type = shipType("Brig");
  igSmartPointer<qenCombatantDeed> plain = qenCombatantDeed::_instantiateRef();
  plain->setName("BrigDeed");
  igSmartPointer<qenMyCombatantConstants> bundle = qenMyCombatantConstants::_instantiateRef();
  bundle->init(type.get(), plain.get(), false);
  EXPECT_EQ(bundle->getModifiedShipConstants(), nullptr);
  EXPECT_EQ(bundle->getSharedConstants(), type.get());
  EXPECT_STREQ(bundle->getDeedName(), "BrigDeed");

  igSmartPointer<qenCombatantDeed> modified = qenCombatantDeed::_instantiateRef();
  modified->setName("FastBrigDeed");
  modified->setModifierString("MaxCrew +10");
  bundle->init(type.get(), modified.get(), false);
  qenShipTypeConstants* copy = bundle->getModifiedShipConstants();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, type.get());
  EXPECT_EQ(bundle->getShipConstants(), copy);
  EXPECT_EQ(bundle->getSharedConstants(), copy);
  EXPECT_STREQ(copy->getName(), "Brig");
  EXPECT_EQ(copy->getStaticConstants(), type->getStaticConstants());
  EXPECT_NE(copy->getDynamicCombatConstants(), type->getDynamicCombatConstants());
  EXPECT_EQ(copy->getDynamicCombatConstants()->getMaxCrew(), 120);
  EXPECT_EQ(copy->getDynamicSailingMapMotionConstants()->getDetectionRange(), 90.0f);
  // The catalogue's type is left as it was.
  EXPECT_EQ(type->getDynamicCombatConstants()->getMaxCrew(), 120);
  EXPECT_STREQ(bundle->getShipTypeFriendlyName(), "Brig");

  // Without re-initialising, only the copy is rebuilt; a null deed drops it.
  bundle->initModifiedShipConstants(type.get(), modified.get(), false);
  EXPECT_NE(bundle->getModifiedShipConstants(), copy);
  bundle->initModifiedShipConstants(type.get(), static_cast<const qenCombatantDeed*>(nullptr), false);
  EXPECT_EQ(bundle->getModifiedShipConstants(), nullptr);

  // A null deed leaves the bundle as it was.
  qenShipTypeConstants* before = bundle->getShipConstants();
  bundle->init(shipType("Other").get(), static_cast<const qenCombatantDeed*>(nullptr), true);
  EXPECT_TRUE(logged(LogSevAssert, "Failed to init combatant constants because the deed is NULL"));
  EXPECT_EQ(bundle->getShipConstants(), before);
  EXPECT_FALSE(bundle->getIsSailingMap());
}

TEST_F(CombatantConstants, StaticValuesAreSharedByEveryShipOfTheType) {
  igSmartPointer<qenShipTypeConstants> type = shipType("Sloop");
  igSmartPointer<qenMyCombatantConstants> one = qenMyCombatantConstants::_instantiateRef();
  igSmartPointer<qenMyCombatantConstants> two = qenMyCombatantConstants::_instantiateRef();
  one->init(type.get(), "", "", false);
  two->init(type.get(), "", "MaxCrew +1", false);
  one->setRollAmount(0.25f);
  EXPECT_EQ(two->getRollAmount(), 0.25f);
  EXPECT_EQ(type->getStaticConstants()->getRollAmount(), 0.25f);

  one->getMyZoneConsts()->_shipDirections[qenEnums::BROAD_REACH] = 0.5f;
  EXPECT_EQ(one->getWindDirection(qenEnums::BROAD_REACH), 0.5f);
  type->getStaticConstants()->setSidewaysDragMult(3.0f);
  EXPECT_EQ(one->getSidewaysDragCoeff(), one->getForwardDragCoeff() * 3.0f);
}

TEST_F(CombatantConstants, RepairIntegrityByAreaAndInsurance) {
  igSmartPointer<qenShipTypeConstants> type = shipType("Sloop");
  qenStaticCombatantConstants* statics = type->getStaticConstants();
  for (uint8_t cannons : {uint8_t{4}, uint8_t{10}}) {
    igSmartPointer<qenBatteryPosition> battery = qenBatteryPosition::_instantiateRef();
    battery->setMaxCannonCount(cannons);
    statics->getBatteries()->append(battery.get());
  }
  const float integrity[9] = {100, 100, 50, 50, 300, 10, 20, 30, 40};
  for (int i = 0; i < 9; ++i) type->getDynamicCombatConstants()->_maxIntegrity[i] = integrity[i];
  statics->setMinProductionCost(1000);
  igSmartPointer<qenMyCombatantConstants> bundle = qenMyCombatantConstants::_instantiateRef();
  bundle->init(type.get(), "", "", false);

  const struct {
    qenEnums::RepairArea area;
    float value;
  } cases[] = {{qenEnums::REPAIR_AREA_HULL, 600.0f},
               {qenEnums::REPAIR_AREA_SAILS, 100.0f},
               {qenEnums::REPAIR_AREA_BATTERIES, 14.0f},
               {qenEnums::REPAIR_AREA_NONE, 0.0f},
               {qenEnums::REPAIR_AREA_MAX, 0.0f}};
  for (const auto& c : cases) EXPECT_EQ(bundle->getMaxIntegrity(c.area), c.value) << c.area;

  EXPECT_EQ(bundle->insuranceValue(), 0u);  // no economy configuration
  igSmartPointer<qenEconomyConfig> economy = qenEconomyConfig::_instantiateRef();
  economy->_globalShipInsuranceMult = 0.9f;
  qenEconomyConfig::initialize(economy.get());
  EXPECT_EQ(bundle->insuranceValue(), 900u);
  bundle->getCombatConsts()->setShipInsuranceMultiplier(0.0015f);  // 1.35 rounds to 1
  EXPECT_EQ(bundle->insuranceValue(), 1u);
  bundle->getCombatConsts()->setShipInsuranceMultiplier(-2.0f);
  EXPECT_EQ(bundle->insuranceValue(), 0u);
}

}  // namespace myCombatantConstantsTest
